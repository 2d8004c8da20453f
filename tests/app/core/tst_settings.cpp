#include <QtTest/QtTest>
#include "app/core/kr.h"
#include "platform/krhresult.h"
#include "app/core/krkeychainstore.h"
#include "app/core/krsecretstore.h"
#include "app/core/logwindow.h"

#include <sys/stat.h>

// A secret service in memory; "running" decides whether it answers.
class FakeSecretStore : public KrSecretStore
{
public:
    bool isAvailable() override { return running; }
    bool write(const QString &name, const QString &secret) override
    {
        if (!running)
            return false;
        secrets[name] = secret;
        return true;
    }
    QString read(const QString &name, bool *ok) override
    {
        *ok = running && secrets.contains(name);
        return secrets.value(name);
    }
    bool remove(const QString &name) override { return secrets.remove(name) > 0; }

    bool running = true;
    QMap<QString, QString> secrets;
};

class TestSettings : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        Kr::setSettingsProbeFailsForTest(false);
        QCOMPARE(Kr::initSettings(), KR_S_OK);
        Kr::settingsStore()->clear();
    }
    void cleanup()
    {
        Kr::closeSettings();
        Kr::setSecretStore(nullptr);
    }

    // Without a session bus the system store is not used and passwords stay scrambled.
    void systemStoreWithoutSessionBus()
    {
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus");
        KrKeychainStore store;
        QVERIFY(!store.isAvailable());
        QCOMPARE(Kr::setScrambledSetting(QStringLiteral("pref_voipPassword"), QStringLiteral("pw")), KR_S_OK);
        QCOMPARE(Kr::settingString(QStringLiteral("pref_voipPassword")), Kr::scramble(QStringLiteral("pw")));
        QCOMPARE(Kr::scrambledSettingString(QStringLiteral("pref_voipPassword")), QStringLiteral("pw"));
    }

    void secretKeys_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("secret");
        QTest::newRow("account") << QStringLiteral("pref_acctPassword") << true;
        QTest::newRow("voice") << QStringLiteral(" pref_voipPassword ") << true;
        QTest::newRow("remembered proxy") << QStringLiteral("mem_proxyPassword") << true;
        QTest::newRow("proxy entry") << QStringLiteral("proxies/2/proxyPassword") << true;
        QTest::newRow("proxy, no scheme") << QStringLiteral("proxyPassword0") << true;
        QTest::newRow("proxy for http") << QStringLiteral("proxyPasswordHttp") << true;
        QTest::newRow("proxy for https") << QStringLiteral("proxyPasswordHttps") << true;
        QTest::newRow("remote-support PIN") << QStringLiteral("pref_autoRemotePin") << true;
        QTest::newRow("user name") << QStringLiteral("pref_acctUsername") << false;
        QTest::newRow("group named like one") << QStringLiteral("pref_acctPassword/x") << false;
    }
    void secretKeys()
    {
        QFETCH(QString, key);
        QFETCH(bool, secret);
        QCOMPARE(Kr::isSecretKey(key), secret);
    }

    // With a secret service the password leaves the settings; without one it is stored scrambled
    // with a warning in the log. Reading works the same either way.
    void passwordStorage_data()
    {
        QTest::addColumn<bool>("running");
        QTest::addColumn<QString>("key");
        QTest::newRow("secret store") << true << QStringLiteral("pref_acctPassword");
        QTest::newRow("no secret store") << false << QStringLiteral("pref_acctPassword");
        QTest::newRow("not a password") << true << QStringLiteral("pref_acctUsername");
    }
    void passwordStorage()
    {
        QFETCH(bool, running);
        QFETCH(QString, key);
        FakeSecretStore store;
        store.running = running;
        Kr::setSecretStore(&store);
        LogWindow *log = LogWindow::instance();
        const QString secret = QStringLiteral("s3cr\u00e9t pass");

        QCOMPARE(Kr::setScrambledSetting(key, QStringLiteral("  ") + secret), KR_S_OK);
        const QString stored = Kr::settingsStore()->value(key).toString();
        const bool inStore = running && Kr::isSecretKey(key);
        QCOMPARE(stored, inStore ? Kr::secretMarker() : Kr::scramble(secret));
        QCOMPARE(store.secrets.value(QStringLiteral("CorvaView/") + key), inStore ? secret : QString());
        QCOMPARE(Kr::scrambledSettingString(key, QStringLiteral("def")), secret);
        QCoreApplication::processEvents();
        QVERIFY(!log->messages().contains(secret));
        QCOMPARE(log->messages().contains(QStringLiteral("kept scrambled")), !running);

        // Clearing takes the secret out of the store too.
        QCOMPARE(Kr::setScrambledSetting(key, QString()), KR_S_OK);
        QCOMPARE(Kr::scrambledSettingString(key, QStringLiteral("def")), QString());
        QVERIFY(store.secrets.isEmpty());
        delete log;
    }

    void secretLostFromStore()
    {
        FakeSecretStore store;
        Kr::setSecretStore(&store);
        Kr::setScrambledSetting(QStringLiteral("mem_proxyPassword"), QStringLiteral("pw"));
        store.running = false;
        QCOMPARE(Kr::scrambledSettingString(QStringLiteral("mem_proxyPassword"), QStringLiteral(" d ")),
                 QStringLiteral("d"));
        store.running = true;
        QCOMPARE(Kr::removeSetting(QStringLiteral("mem_proxyPassword")), KR_S_OK);
        QVERIFY(store.secrets.isEmpty());
    }

    // The store holds scrambled passwords: its file and folder are the user's alone, also when an
    // older run left them readable by others.
    void storeIsTheUsersAlone()
    {
        const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
            | QFile::WriteOther | QFile::ExeOther;
        const QString file = Kr::settingsStore()->fileName();
        const QString folder = QFileInfo(file).absolutePath();
        Kr::closeSettings();
        QFile::setPermissions(file, QFile::Permissions(0x6644)); // 0644
        QFile::setPermissions(folder, QFile::Permissions(0x7755)); // 0755
        QCOMPARE(Kr::initSettings(), KR_S_OK);
        QCOMPARE(QFile::permissions(file) & others, QFile::Permissions());
        QCOMPARE(QFile::permissions(folder) & others, QFile::Permissions());

        // A store that does not exist yet is created so.
        const QString name = Kr::settingsApplicationName();
        QCOMPARE(Kr::openSettings(QStringLiteral("CorvaView-private")), KR_S_OK);
        const QString created = Kr::settingsStore()->fileName();
        QFile::remove(created);
        QCOMPARE(Kr::openSettings(QStringLiteral("CorvaView-private")), KR_S_OK);
        QCOMPARE(Kr::setScrambledSetting(QStringLiteral("pref_acctUsername"), QStringLiteral("u")), KR_S_OK);
        QVERIFY(QFile::permissions(created) & QFile::ReadOwner);
        QCOMPARE(QFile::permissions(created) & others, QFile::Permissions());
        QFile::remove(created);
        QCOMPARE(Kr::openSettings(name), KR_S_OK);
    }

    void keysAreTrimmed()
    {
        QCOMPARE(Kr::setSetting(QStringLiteral("  pref_x "), 5), KR_S_OK);
        QCOMPARE(Kr::settingInt(QStringLiteral("pref_x"), 0), 5);
        QCOMPARE(Kr::removeSetting(QStringLiteral("pref_x  ")), KR_S_OK);
        QVERIFY(!Kr::settingsStore()->contains(QStringLiteral("pref_x")));
    }

    void writeBackStoresDefaultOnlyWhenAsked()
    {
        QCOMPARE(Kr::settingString(QStringLiteral("a"), QStringLiteral(" d "), false), QStringLiteral("d"));
        QVERIFY(!Kr::settingsStore()->contains(QStringLiteral("a")));
        QCOMPARE(Kr::settingString(QStringLiteral("a"), QStringLiteral(" d "), true), QStringLiteral("d"));
        QVERIFY(Kr::settingsStore()->contains(QStringLiteral("a")));
    }

    // A write of what the store holds leaves the file alone (each rewrite is flushed to disk, and a
    // start repeats a dozen of them); a value another writer changed in between is still written.
    void unchangedValuesAreNotWrittenAgain()
    {
        QSettings *store = Kr::settingsStore();
        const QString path = store->fileName();
        QCOMPARE(Kr::setSetting(QStringLiteral("n"), 5), KR_S_OK);
        QCOMPARE(Kr::setSetting(QStringLiteral("flag"), true), KR_S_OK);
        QCOMPARE(Kr::setSetting(QStringLiteral("group/inner"), QStringLiteral("x")), KR_S_OK);
        const auto inode = [&path] {
            struct stat st {};
            return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : ino_t(0);
        };
        const ino_t written = inode();
        QVERIFY(written != 0);
        // Read back from the file as another run would: numbers and booleans come back as text.
        QCOMPARE(Kr::openSettings(QStringLiteral("CorvaView")), KR_S_OK);
        QCOMPARE(Kr::setSetting(QStringLiteral(" n "), 5), KR_S_OK);
        QCOMPARE(Kr::setSetting(QStringLiteral("flag"), true), KR_S_OK);
        QCOMPARE(Kr::settingInt(QStringLiteral("n"), 5, true), 5);
        QCOMPARE(Kr::removeSetting(QStringLiteral("absent")), KR_S_OK);
        QCOMPARE(inode(), written);

        QSettings other(path, QSettings::IniFormat);
        other.setValue(QStringLiteral("n"), 6);
        other.sync();
        QCOMPARE(Kr::setSetting(QStringLiteral("n"), 5), KR_S_OK);
        QCOMPARE(Kr::removeSetting(QStringLiteral("group")), KR_S_OK);
        other.sync();
        QCOMPARE(other.value(QStringLiteral("n")).toInt(), 5);
        QVERIFY(!other.contains(QStringLiteral("group/inner")));
    }

    // An empty lock is what a run killed while taking it leaves: an old one is cleared at open, so
    // writes do not wait for it to go stale; a fresh one may be a live writer's and stays.
    void leftoverLockIsCleared()
    {
        const QString lock = Kr::settingsStore()->fileName() + QStringLiteral(".lock");
        QCOMPARE(Kr::syncSettings(), KR_S_OK); // nothing left to write while the lock is there
        for (const bool old : {false, true}) {
            QFile file(lock);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            if (old)
                QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime));
            file.close();
            QCOMPARE(Kr::openSettings(QStringLiteral("CorvaView")), KR_S_OK);
            QCOMPARE(QFileInfo::exists(lock), !old);
        }
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(Kr::setSetting(QStringLiteral("after"), 1), KR_S_OK);
        QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(QSettings(Kr::settingsStore()->fileName(), QSettings::IniFormat).value(QStringLiteral("after")).toInt(), 1);
    }

    void blankTextRemovesButBlankSecretIsStoredEmpty()
    {
        Kr::setSetting(QStringLiteral("k"), QStringLiteral("v"));
        QCOMPARE(Kr::setSettingString(QStringLiteral("k"), QStringLiteral("   ")), KR_S_OK);
        QVERIFY(!Kr::settingsStore()->contains(QStringLiteral("k")));
        QCOMPARE(Kr::setScrambledSetting(QStringLiteral("k"), QStringLiteral("   ")), KR_S_OK);
        QVERIFY(Kr::settingsStore()->contains(QStringLiteral("k")));
        QCOMPARE(Kr::settingsStore()->value(QStringLiteral("k")).toString(), QString());
        QCOMPARE(Kr::scrambledSettingString(QStringLiteral("k"), QStringLiteral("def")), QString());
        QCOMPARE(Kr::scrambledSettingString(QStringLiteral("missing"), QStringLiteral("  def ")), QStringLiteral("def"));
    }

    void scrambleRoundTrip_data()
    {
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QString>("stored");
        // Stored forms computed by hand: UTF-8 bytes xor 0x5A, then Base64.
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("blanks") << QStringLiteral("   ") << QString();
        QTest::newRow("ascii") << QStringLiteral("abc") << QStringLiteral("Ozg5");
        QTest::newRow("trimmed") << QStringLiteral("  abc ") << QStringLiteral("Ozg5");
        QTest::newRow("umlaut") << QString::fromUtf8("\xc3\xa4") << QStringLiteral("mf4=");
        // "Pass word!": 50 61 73 73 20 77 6f 72 64 21 xor 5A = 0A 3B 29 29 7A 2D 35 28 3E 7B.
        QTest::newRow("blank inside") << QStringLiteral("Pass word!") << QStringLiteral("CjspKXotNSg+ew==");
        // "a", a zero byte, "b": 61 00 62 xor 5A = 3B 5A 38; the text goes on past the zero.
        QTest::newRow("zero byte inside") << QString::fromUtf8("a\0b", 3) << QStringLiteral("O1o4");
    }
    void scrambleRoundTrip()
    {
        QFETCH(QString, plain);
        QFETCH(QString, stored);
        QCOMPARE(Kr::scramble(plain), stored);
        QCOMPARE(Kr::unscramble(stored), plain.trimmed());
    }

    // Stored values that picked up stray characters still decode: they are skipped.
    void unscrambleSkipsForeignCharacters()
    {
        QCOMPARE(Kr::unscramble(QStringLiteral("Ozg5\r\n")), QStringLiteral("abc"));
        QCOMPARE(Kr::unscramble(QStringLiteral("Oz g5")), QStringLiteral("abc"));
    }

    void failedProbeSwitchesToIniForLaterOpens()
    {
        Kr::closeSettings();
        Kr::setSettingsProbeFailsForTest(true);
        QCOMPARE(Kr::initSettings(), KR_S_OK);
        QVERIFY(Kr::settingsUseIniFormat());
        QCOMPARE(Kr::openSettings(QStringLiteral("CorvaView-bob")), KR_S_OK);
        QCOMPARE(Kr::settingsStore()->format(), QSettings::IniFormat);
        Kr::openSettings(QStringLiteral("CorvaView"));
    }

    // A store whose file cannot be written keeps values only in memory: every write says so, and
    // the log tells the user once.
    void unwritableStoreReportsFailedWrites()
    {
        QCOMPARE(Kr::openSettings(QStringLiteral("CorvaView-unwritable")), KR_S_OK);
        const QString path = Kr::settingsStore()->fileName();
        QFile::remove(path);
        QVERIFY(QDir().mkpath(path)); // a folder where the file belongs cannot be replaced, not even by root
        LogWindow *log = LogWindow::instance();
        QCOMPARE(Kr::setSetting(QStringLiteral("a"), 1), KR_E_FAIL);
        QCOMPARE(Kr::setSettingString(QStringLiteral("b"), QStringLiteral("text")), KR_E_FAIL);
        QCOMPARE(Kr::removeSetting(QStringLiteral("a")), KR_E_FAIL);
        QCOMPARE(Kr::syncSettings(), KR_E_FAIL);
        QCoreApplication::processEvents();
        QCOMPARE(log->messages().count(QStringLiteral("cannot write '%1'").arg(path)), 1);
        delete log;
        QDir(path).removeRecursively();
        QCOMPARE(Kr::openSettings(QStringLiteral("CorvaView")), KR_S_OK);
        QCOMPARE(Kr::setSetting(QStringLiteral("a"), 1), KR_S_OK);
        QFile::remove(path);
    }

    void closeTwice()
    {
        QCOMPARE(Kr::closeSettings(), 0);
        QCOMPARE(Kr::closeSettings(), 1);
        QCOMPARE(Kr::setSetting(QStringLiteral("x"), 1), KR_E_FAIL);
        QCOMPARE(Kr::syncSettings(), KR_E_FAIL);
    }
};

QTEST_MAIN(TestSettings)
#include "tst_settings.moc"
