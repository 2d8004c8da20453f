// "Remove preferences" against a real secret service (gnome-keyring on a private session bus):
// the client's passwords kept there go with the preferences.

#include <QtDBus/QDBusConnection>
#include <QtDBus/QDBusConnectionInterface>
#include <QtTest/QtTest>

#include "app/core/kr.h"
#include "app/core/krsecretstore.h"
#include "uninstall/uninstaller.h"

namespace {

class YesToPreferences : public UninstallPrompts
{
public:
    Answer askTerminate() override { return Cancel; }
    Answer askRemovePreferences() override { return Yes; }
};

QString stored(const QString &name, bool *ok)
{
    return Kr::secretStore()->read(name, ok);
}

} // namespace

class TestUninstallSecrets : public QObject
{
    Q_OBJECT

    QProcess m_bus;
    QProcess m_keyring;

private slots:
    void initTestCase()
    {
        const QString busDaemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        const QString keyring = QStandardPaths::findExecutable(QStringLiteral("gnome-keyring-daemon"));
        if (busDaemon.isEmpty() || keyring.isEmpty())
            QSKIP("dbus-daemon and gnome-keyring-daemon are needed (scripts/deps/secrets.txt)");
        m_bus.start(busDaemon, {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
        QVERIFY(m_bus.waitForStarted(5000));
        QTRY_VERIFY_WITH_TIMEOUT(m_bus.canReadLine(), 10000);
        const QByteArray address = m_bus.readLine().trimmed();
        QVERIFY(!address.isEmpty());
        // Before anything of this process asks for the session bus.
        qputenv("DBUS_SESSION_BUS_ADDRESS", address);
        m_keyring.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
        m_keyring.start(keyring, {QStringLiteral("--foreground"), QStringLiteral("--unlock"),
                                  QStringLiteral("--components=secrets")});
        QVERIFY(m_keyring.waitForStarted(5000));
        m_keyring.write("test-keyring-password");
        m_keyring.closeWriteChannel();
        QTRY_VERIFY_WITH_TIMEOUT(
            QDBusConnection::sessionBus().interface()->isServiceRegistered(QStringLiteral("org.freedesktop.secrets")).value(),
            10000);
        QVERIFY(Kr::secretStore()->isAvailable());
    }

    void cleanupTestCase()
    {
        for (QProcess *p : {&m_keyring, &m_bus}) {
            if (p->state() == QProcess::NotRunning)
                continue;
            p->terminate();
            if (!p->waitForFinished(5000))
                p->kill();
        }
    }

    void removingPreferencesRemovesTheStoredPasswords()
    {
        const QString pid = QString::number(QCoreApplication::applicationPid());
        const QStringList keys{QStringLiteral("pref_acctPassword"), QStringLiteral("_accountProfilePassword0"),
                               QStringLiteral("proxyPasswordHttps")};
        QVERIFY(Kr::initSettings() >= 0);
        for (const QString &key : keys) {
            Kr::setScrambledSetting(key, key + pid);
            QCOMPARE(Kr::settingString(key), Kr::secretMarker());
        }
        Kr::setSetting(QStringLiteral("pref_loginGuid"), QStringLiteral("guid-1"));
        Kr::closeSettings();
        // Another profile's store stays, and so does its password.
        const QString otherProfile = KrSecretStore::nameOf(QStringLiteral("CorvaView-work"), QStringLiteral("pref_acctPassword"));
        QVERIFY(Kr::secretStore()->write(otherProfile, QStringLiteral("work-") + pid));

        QTemporaryDir folder(QDir::homePath() + QStringLiteral("/install-XXXXXX"));
        YesToPreferences prompts;
        Uninstaller uninstaller(folder.path(), &prompts);
        QCOMPARE(uninstaller.run({QStringLiteral("Uninstall")}), int(Uninstaller::ClientNotFound));

        for (const QString &key : keys) {
            bool ok = true;
            const QString left = stored(KrSecretStore::nameOf(QStringLiteral("CorvaView"), key), &ok);
            QVERIFY2(!ok && left.isEmpty(), qPrintable(key));
        }
        bool ok = false;
        QCOMPARE(stored(otherProfile, &ok), QStringLiteral("work-") + pid);
        QVERIFY(ok);
        QSettings store(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Quillmark"),
                        QStringLiteral("CorvaView"));
        QCOMPARE(store.allKeys(), QStringList{QStringLiteral("pref_loginGuid")});
        Kr::secretStore()->remove(otherProfile);
    }
};

QTEST_GUILESS_MAIN(TestUninstallSecrets)
#include "tst_uninstallsecrets.moc"
