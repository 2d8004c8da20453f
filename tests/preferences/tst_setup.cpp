#include "app/core/kr.h"
#include "platform/krresult.h"
#include "app/core/krwin.h"
#include "app/core/pref.h"
#include "app/core/skin.h"
#include "preferences/setup.h"
#include "service/proxylogindialog.h"
#include "service/xps.h"

#include <QtTest/QtTest>
#include <QtWidgets/QLineEdit>

namespace {

QString home() { return QDir::homePath(); }
QString link(const char *folder) { return home() + QLatin1Char('/') + QLatin1String(folder); }

} // namespace

class TestSetup : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        for (const char *dir : { "Desktop", ".local/share", "system" })
            QDir(home() + QLatin1Char('/') + QLatin1String(dir)).removeRecursively();
        QFile::remove(home() + QStringLiteral("/.config/autostart/TQ5.desktop"));
    }
    void init()
    {
        QCOMPARE(Kr::initSettings(), KR_S_OK);
        Kr::settingsStore()->clear();
    }
    void cleanup()
    {
        Pref::clearAll();
        delete Xps::instance();
        Skin::deleteInstance();
        Kr::closeSettings();
    }

    void webServerUrl_data()
    {
        QTest::addColumn<QString>("custom");
        QTest::addColumn<QString>("account");
        QTest::addColumn<QString>("installed");
        QTest::addColumn<QString>("url");
        QTest::newRow("default host") << QString() << QString() << QString()
                                      << QStringLiteral("https://www.dunmere.com:443");
        QTest::newRow("installed") << QString() << QString() << QStringLiteral("web.example.org")
                                   << QStringLiteral("https://web.example.org:443");
        QTest::newRow("account beats installed") << QString() << QStringLiteral("https://acct.example.org")
                                                 << QStringLiteral("web.example.org")
                                                 << QStringLiteral("https://acct.example.org:443");
        QTest::newRow("custom beats all") << QStringLiteral("custom.example.org:8080/base")
                                          << QStringLiteral("acct.example.org") << QString()
                                          << QStringLiteral("https://custom.example.org:8080/base");
        QTest::newRow("plain http as written") << QStringLiteral("http://custom.example.org")
                                               << QString() << QString()
                                               << QStringLiteral("http://custom.example.org:80");
    }
    void webServerUrl()
    {
        QFETCH(QString, custom);
        QFETCH(QString, account);
        QFETCH(QString, installed);
        QFETCH(QString, url);
        Kr::setSettingString(QStringLiteral("custom_webserver_url"), custom);
        Kr::setSettingString(QStringLiteral("pref_acctServer"), account);
        Kr::setSettingString(QStringLiteral("file__xps"), installed);
        QCOMPARE(Setup::getWebServerUrl().toString(), url);
    }

    void customWebServerUrl()
    {
        Setup::setCustomWebServerUrl(QStringLiteral(" https://x.example.org/p "));
        QCOMPARE(Kr::settingString(QStringLiteral("custom_webserver_url")), QStringLiteral("https://x.example.org/p"));
        QCOMPARE(Kr::settingString(QStringLiteral("custom_webserver_dns")), QStringLiteral("x.example.org"));
        QString base;
        Xps::instance()->getWebServerBaseUrl(base);
        QCOMPARE(base, QStringLiteral("https://x.example.org/p"));
        Setup::setCustomWebServerUrl(QString());
        QVERIFY(!Kr::settingsStore()->contains(QStringLiteral("custom_webserver_url")));
        QVERIFY(!Kr::settingsStore()->contains(QStringLiteral("custom_webserver_dns")));
    }

    // Registered defaults answer before anything is stored, and saving them stores nothing.
    void registeredDefaults()
    {
        Setup::registerPreferences();
        QCOMPARE(Pref::getInt(QStringLiteral("pref_miscLogLevel")), 99);
        QCOMPARE(Pref::getInt(QStringLiteral("pref_crashReport2")), 1);
        QCOMPARE(Pref::getString(QStringLiteral("pref_acctAlias")), QStringLiteral("Guest"));
        QCOMPARE(Pref::getInt(QStringLiteral("pref_miscUpdateLevel2")), 1);
        QVERIFY(!Setup::encryption());
        QVERIFY(Setup::isPhoneEnabled());
        const QString guid = Setup::loginGuid();
        QVERIFY(!QUuid(guid).isNull());
        const int key = Setup::loginKey();
        QVERIFY(key > 0);
        QCOMPARE(Xps::instance()->loginKey(), key);
        QCOMPARE(Xps::instance()->locationKey(), guid);
        QCOMPARE(Kr::settingString(QStringLiteral("pref_proxyConfig")), QStringLiteral("-1"));
        Pref::set(QStringLiteral("pref_proxyConfig"), 0, true);
        Pref::saveAll();
        QCOMPARE(Kr::settingsStore()->allKeys(),
                 QStringList({ QStringLiteral("pref_loginGuid"), QStringLiteral("pref_loginKey") }));
        // A second start keeps the installation's identity.
        Setup::registerPreferences();
        QCOMPARE(Setup::loginGuid(), guid);
        QCOMPARE(Setup::loginKey(), key);
    }

    void serverSettings()
    {
        QCOMPARE(Setup::fileServerPort(), 80);
        QCOMPARE(Setup::testServerPort(), 443);
        QCOMPARE(Setup::setFileServerPort(80), 1);
        QVERIFY(!Kr::settingsStore()->contains(QStringLiteral("custom_fileserver_port")));
        QCOMPARE(Setup::setFileServerPort(8080), 0);
        QCOMPARE(Setup::fileServerPort(), 8080);
        QCOMPARE(Setup::setTestServerDns(Setup::testServerDns()), 1);
        QCOMPARE(Setup::setTestServerIp(QStringLiteral("127.0.0.1")), 0);
        QCOMPARE(Setup::setTestServerIp(QStringLiteral("127.0.0.1")), 1);
        QCOMPARE(Setup::testServerIp(), QStringLiteral("127.0.0.1"));

        // A store that cannot keep the value says so instead of "written".
        QCOMPARE(Kr::openSettings(QStringLiteral("CorvaView-unwritable")), KR_S_OK);
        const QString path = Kr::settingsStore()->fileName();
        QFile::remove(path);
        QVERIFY(QDir().mkpath(path));
        QCOMPARE(Setup::setFileServerPort(8081), int(KR_E_FAIL));
        QDir(path).removeRecursively();
        Kr::closeSettings();
        QFile::remove(path);
    }

    // Shortcuts follow the link preferences; the URL scheme is registered for the program.
    void shortcutLinks_data()
    {
        QTest::addColumn<bool>("host");
        QTest::addColumn<bool>("autoStart");
        QTest::newRow("guest install") << false << true;
        QTest::newRow("host install") << true << false;
    }
    void shortcutLinks()
    {
        QFETCH(bool, host);
        QFETCH(bool, autoStart);
        Kr::setSetting(QStringLiteral("file__host"), host);
        Setup::setProgramPath(QStringLiteral("/opt/tq/tq4"));
        Setup::registerPreferences();
        Pref::set(QStringLiteral("pref_link_autoStart"), autoStart);
        Setup::applyShortcutLinks();
        QCOMPARE(QFileInfo::exists(link(".config/autostart/TQ5.desktop")), autoStart);
        QCOMPARE(QFileInfo::exists(link("Desktop/TQ5.desktop")), host);
        QCOMPARE(QFileInfo::exists(link(".local/share/applications/TQ5.desktop")), host);
        QVERIFY(QFileInfo::exists(KrWin::protocolDesktopFile(QStringLiteral("corvaview"))));
    }

    void removeLegacy()
    {
        Setup::setProgramPath(QStringLiteral("/opt/tq/tq4"));
        for (const char *folder : { "Startup", "Desktop", "Programs" })
            QCOMPARE(KrWin::linkInFolder(QStringLiteral("/opt/tq/tq4"), QLatin1String(folder), QStringLiteral("TQ4"),
                                         true, false),
                     0L);
        Setup::applyShortcutLinks();
        Setup::removeLegacyShortcuts();
        for (const char *f : { ".config/autostart/TQ4.desktop", "Desktop/TQ4.desktop",
                               ".local/share/applications/TQ4.desktop" })
            QVERIFY2(!QFileInfo::exists(link(f)), f);
        QVERIFY(!QFileInfo::exists(KrWin::protocolDesktopFile(QStringLiteral("corvaview"))));
    }

    void proxyPromptAsksOnceAndHandsOverWhatWasSaved_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("save") << 1;
        QTest::newRow("cancel") << 0;
    }
    void proxyPromptAsksOnceAndHandsOverWhatWasSaved()
    {
        QFETCH(int, answer);
        Setup setup;
        QSignalSpy handed(&setup, &Setup::SignalPromptHasNewCredentials);
        int asked = 0;
        bool startedEmpty = false;
        ProxyLoginDialog::setRunSeam([&](ProxyLoginDialog *d) -> int {
            ++asked;
            startedEmpty = d->userName().isEmpty() && d->password().isEmpty();
            d->findChild<QLineEdit *>(QStringLiteral("editUserName"))->setText(QStringLiteral("ann"));
            d->findChild<QLineEdit *>(QStringLiteral("editPassword"))->setText(QStringLiteral("s3cret"));
            // Another connection running into the 407 meanwhile does not open a second prompt.
            setup.SlotPromptForCredentials();
            return answer;
        });
        setup.SlotPromptForCredentials();
        ProxyLoginDialog::setRunSeam(nullptr);
        QCOMPARE(asked, 1);
        QVERIFY(startedEmpty);
        QCOMPARE(handed.count(), answer);
        if (answer)
            QCOMPARE(handed.at(0), (QVariantList{ QStringLiteral("ann"), QStringLiteral("s3cret") }));
    }
};

QTEST_MAIN(TestSetup)
#include "tst_setup.moc"
