/*
 * Checks Setup from the outside: a test seeds keys in the settings store, makes a Setup or calls
 * its static methods, then reads the result back from the store, the Pref registry, the
 * web-service client, the form's widgets or the shortcut files. Much of that state is shared by
 * the whole process, so init starts with an emptied store and cleanup takes down the registry, the
 * account, the client, the skin and the store. Files below the home directory are not covered by
 * this and last from one test to the next.
 */
#include "app/core/kr.h"
#include "platform/krhresult.h"
#include "app/core/krwin.h"
#include "app/core/pref.h"
#include "app/core/skin.h"
#include "preferences/setup.h"
#include "preferences/setupform.h"
#include "service/proxylogindialog.h"
#include "service/xps.h"

#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>

namespace {

QString home() { return QDir::homePath(); }
// Takes a path relative to the home directory, a file as well as a folder: "Desktop/TQ5.desktop"
// becomes the full path of that shortcut.
QString link(const char *folder) { return home() + QLatin1Char('/') + QLatin1String(folder); }

} // namespace

// Qt Test runs the private slots in the order of declaration. initTestCase runs once; init and
// cleanup run around each test, and for a test with a _data function around each of its rows.
class TestSetup : public QObject
{
    Q_OBJECT
private slots:
    // Deletes these folders below the home directory with all they contain, so the run needs a
    // home directory of its own. Without this, shortcuts left by an earlier run could pass for the
    // ones the tests expect. Of .config just the one autostart file goes.
    void initTestCase()
    {
        for (const char *dir : { "Desktop", ".local/share", "system" })
            QDir(home() + QLatin1Char('/') + QLatin1String(dir)).removeRecursively();
        QFile::remove(home() + QStringLiteral("/.config/autostart/TQ5.desktop"));
    }
    // The store is kept in a file, so opening it can bring back values of an earlier test; clear()
    // gives each row an empty one. If the comparison fails, Qt Test skips the test body.
    void init()
    {
        QCOMPARE(Kr::initSettings(), KR_S_OK);
        Kr::settingsStore()->clear();
    }
    // Runs after a failed test too, so one failure does not leak registrations or a client with a
    // custom address into the next. The store is closed last and is still open while the others
    // are taken down.
    void cleanup()
    {
        Pref::clearAll();
        Setup::currentAccount().clear();
        delete Xps::instance();
        Skin::deleteInstance();
        Kr::closeSettings();
    }

    // The rows fix the order of precedence: custom address, then the account's server, then the
    // installed one, then the default host. A missing scheme becomes https, and the port is
    // written out even where it is the scheme's usual one.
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
        // A scheme that was typed in wins over https, and the port follows it: http gives 80.
        QTest::newRow("plain http as written") << QStringLiteral("http://custom.example.org")
                                               << QString() << QString()
                                               << QStringLiteral("http://custom.example.org:80");
        QTest::newRow("scheme in capitals kept") << QStringLiteral("HTTPS://custom.example.org") << QString()
                                                 << QString() << QStringLiteral("https://custom.example.org:443");
    }
    void webServerUrl()
    {
        QFETCH(QString, custom);
        QFETCH(QString, account);
        QFETCH(QString, installed);
        QFETCH(QString, url);
        // An empty column stands for a source that is not configured and must be passed over, not
        // taken as an empty address.
        Kr::setSettingString(QStringLiteral("custom_webserver_url"), custom);
        Kr::setSettingString(QStringLiteral("pref_acctServer"), account);
        Kr::setSettingString(QStringLiteral("file__xps"), installed);
        QCOMPARE(Setup::getWebServerUrl().toString(), url);
        QVERIFY(!Setup::getWebServerUrlString().startsWith(QLatin1String("http://HTTPS")));
    }

    // A custom address reaches the web-service client at once; clearing it returns to the
    // configured server (the account's), not to the address that was cleared.
    void customWebServerUrl()
    {
        Setup setup;
        // Written after the Setup was made, so the fallback checked at the end has to come from
        // the setting as it is by then, not from a value remembered at construction.
        Kr::setSettingString(QStringLiteral("pref_acctServer"), QStringLiteral("https://acct.example.org"));
        // The result is 0 when the address was changed and 1 when it was already in force. The
        // blanks around the text must be gone before it is stored.
        QCOMPARE(setup.setCustomWebServerUrl(QStringLiteral(" https://x.example.org/p ")), 0);
        QCOMPARE(Kr::settingString(QStringLiteral("custom_webserver_url")), QStringLiteral("https://x.example.org/p"));
        // The host is kept under a key of its own, derived from the address; both keys have to
        // change together.
        QCOMPARE(Kr::settingString(QStringLiteral("custom_webserver_dns")), QStringLiteral("x.example.org"));
        QCOMPARE(setup.form()->editAuthenticationServer->text(),
                 QStringLiteral("https://x.example.org/p"));
        QString base;
        Xps::instance()->getWebServerBaseUrl(base);
        QCOMPARE(base, QStringLiteral("https://x.example.org/p"));
        // Same address without the blanks: the comparison is made with the trimmed text, so this
        // counts as unchanged.
        QCOMPARE(setup.setCustomWebServerUrl(QStringLiteral("https://x.example.org/p")), 1);
        QCOMPARE(setup.setCustomWebServerUrl(QString()), 0);
        // Clearing removes both keys instead of storing empty texts.
        QVERIFY(!Kr::settingsStore()->contains(QStringLiteral("custom_webserver_url")));
        QVERIFY(!Kr::settingsStore()->contains(QStringLiteral("custom_webserver_dns")));
        QCOMPARE(Xps::instance()->webServerUrl().host(), QStringLiteral("acct.example.org"));
        QCOMPARE(setup.setCustomWebServerUrl(QString()), 1);
    }

    // Every registration: key (exact spelling), default with its type, group, editor and
    // whether it is kept scrambled.
    void registrations()
    {
        // One row per preference. A null editor means that no widget is tied to it; otherwise it
        // is the widget's object name, so renaming a widget in the form breaks its row.
        struct Expected {
            const char *key;
            QVariant def;
            int group;
            const char *editor;
            bool scrambled;
        };
        const QString web = QStringLiteral("https://www.dunmere.com");
        const QList<Expected> table{
            {"pref_acctEMail", QString(), 0, nullptr, true},
            {"pref_voipTcp", true, 0, nullptr, false},
            {"pref_voipServerAddress_Tq5", QStringLiteral("voice.dunmere.com"), 0, nullptr, false},
            {"pref_voipCallerid", QString(), 0, nullptr, true},
            {"custom_debug", false, 0, nullptr, false},
            {"custom_debug_console", false, 0, nullptr, false},
            {"custom_debug_to_log", false, 0, nullptr, false},
            {"pref_crashReport2", 1, 0, nullptr, false},
            {"pref_crashEmail", QStringLiteral("crash@dunmere.com"), 0, nullptr, false},
            {"pref_crashFile", 1, 0, nullptr, false},
            {"tq5_pref_dockPostition", 5, 0, nullptr, false},
            {"custom_colorTolerance", 0, 0, nullptr, false},
            {"pref_useHighQuality", true, 0, nullptr, false},
            {"pref_useGoodQuality", true, 0, nullptr, false},
            {"pref_useMediumQuality", true, 0, nullptr, false},
            {"pref_useLowQuality", true, 0, nullptr, false},
            {"pref_miscUpdateLevel2", 1, 0, "cmbUpdateLevel", false},
            {"pref_miscLogLevel", 99, 0, "cmbLogLevel", false},
            {"pref_watchdog", 0, 0, "cmbWatchdog", false},
            {"pref_calleridLookupUrl", QStringLiteral("http://lookup.dunmere.com/?number=%1"), 0, "editCalleridUrl",
             false},
            {"pref_quickAccessUrl", QString(), 0, "editQuickAccess", false},
            {"pref_startMinimized", false, 0, "chkStartMinimized", false},
            {"pref_closeOption", 1, 0, nullptr, false},
            {"pref_closeAsk", true, 0, "chkExitAsk", false},
            {"pref_autoShare_tq5", false, 0, "chkAutoShare", false},
            {"pref_encryption", false, 0, "chkEncrypt", false},
            {"pref_autoShareRecordings_tq5", false, 0, "chkAutoShareRecording", false},
            {"pref_privChatMix", true, 0, "chkPrivateChatWithPublicChat", false},
            {"pref_saveLogs", false, 0, "chkSaveLogs", false},
            {"pref_acctUsername", QString(), 1, "editUserName", true},
            {"pref_acctPassword", QString(), 1, "editPassword", true},
            {"custom_webserver_url", web, 1, "editAuthenticationServer", false},
            {"pref_acctFirstname", QString(), 1, "editFirstname", true},
            {"pref_acctLastname", QString(), 1, "editLastname", true},
            {"pref_acctAlias", QStringLiteral("Guest"), 1, "editAlias", true},
            {"pref_acctCompany", QString(), 1, "editCompany", true},
            {"pref_acctTitle", QString(), 1, "editTitle", true},
            {"pref_acctPhone", QString(), 1, "editPhone", true},
            {"pref_locationDescription", QString(), 1, "editLocation", true},
            {"pref_voipRegister", true, 0, "chkInComingCalls", false},
            {"pref_voiceInputdevice", QString(), 0, "cmbMic", false},
            {"pref_voiceInputdeviceSP", QString(), 0, "cmbMicSP", false},
            {"pref_voiceOutputdevice", QString(), 0, "cmbSpeaker", false},
            {"pref_voiceOutputdeviceSP", QString(), 0, "cmbSpeakerSP", false},
            {"pref_voiceRingdevice", QString(), 0, "cmbRinger", false},
            {"pref_voiceRingPcSpeaker", true, 0, "chkRingSpeaker", false},
            {"pref_proxyConfig", 0, 2, "cmbProxyType", false},
            {"pref_proxyHttpAddress", QString(), 2, "editProxyHttpAddress", false},
            {"pref_proxyHttpPort", 0, 2, "editProxyHttpPort", false},
            {"pref_proxyHttpsAddress", QString(), 2, "editProxyHttpsAddress", false},
            {"pref_proxyHttpsPort", 0, 2, "editProxyHttpsPort", false},
            {"pref_voipPort", 0, 0, "editUdpPort", false},
            {"pref_networkSpeedIndex", 0, 0, "cmbNetSpeed", false},
            {"pref_location", QString(), 0, "cmbDataServer", false},
            {"pref_locationId", 0, 0, nullptr, true},
            {"pref_locationDesc", QString(), 0, nullptr, false},
            {"pref_locationForce", false, 0, "chkDataServerForce", false},
            // Registered when the dialog is initialised and when the voice page is.
            {"pref_link_autoStart", false, 0, "chkLinkStart", false},
            {"pref_link_autoDesktop2", false, 0, "chkLinkDesktop", false},
            {"pref_link_autoPrograms", false, 0, "chkLinkPrograms", false},
            {"pref_audioOutlatency", 300, 0, "sliderOutlatency", false},
        };
        Setup setup;
        // The constructor registers 57 preferences; the two calls below add the table's last four
        // rows, which makes 61. A new preference needs a row in the table and, if the constructor
        // registers it, a higher count here.
        QCOMPARE(Pref::keys().size(), 57);
        setup.initializeDialog();
        setup.initializeVoice();
        QStringList keys;
        for (const Expected &e : table) {
            const QString k = QLatin1String(e.key);
            keys << k;
            const Pref *p = Pref::find(k);
            // Stops with the key's name if it is not registered, before p is used.
            QVERIFY2(p, e.key);
            // The type is compared on its own because QVariant equality converts between numeric
            // types: an int 1 and a bool true could pass as equal, though pref_crashReport2 must
            // be an int and pref_voipTcp a bool.
            QCOMPARE(p->defaultValue().userType(), e.def.userType());
            QCOMPARE(p->defaultValue(), e.def);
            QCOMPARE(p->group(), e.group);
            QCOMPARE(p->isScrambled(), e.scrambled);
            QCOMPARE(p->editor() ? p->editor()->objectName() : QString(), QLatin1String(e.editor));
        }
        // The loop finds rows that are not registered; this comparison finds the reverse, a
        // registered key without a row. Pref::keys() is expected in sorted order, hence the sort.
        keys.sort();
        QCOMPARE(Pref::keys(), keys);
    }

    // First start in an empty store: the first-run keys, and nothing else of the defaults.
    void firstStart()
    {
        {
            // The inner block destroys this Setup before the second one is made below, as between
            // two starts of the program.
            Setup setup;
            // The dialog's widgets wait for their first need.
            QVERIFY(!setup.hasForm());
            // The registered default is 0, so the -1 in the store is written by the first start
            // itself and marks a mode nobody has chosen yet.
            QCOMPARE(Kr::settingString(QStringLiteral("pref_proxyConfig")), QStringLiteral("-1"));
            // loginGuid() gives the readable form, which must parse as a GUID; the text under the
            // key in the store must differ from it.
            QVERIFY(!QUuid(Setup::loginGuid()).isNull());
            QVERIFY(Kr::settingString(QStringLiteral("pref_loginGuid")) != Setup::loginGuid()); // scrambled
            QVERIFY(Setup::loginKey() > 0);
            // The constructor also hands the identity to the client: the login key under the same
            // name, the GUID as its location key.
            QCOMPARE(Xps::instance()->loginKey(), Setup::loginKey());
            QCOMPARE(Xps::instance()->locationKey(), Setup::loginGuid());
            QCOMPARE(Kr::settingString(QStringLiteral("custom_webserver_url")), QStringLiteral("https://www.dunmere.com"));
            QCOMPARE(Kr::settingInt(QStringLiteral("pref_captureDelay")), 200);
            QCOMPARE(Pref::getInt(QStringLiteral("pref_miscLogLevel")), 99);
            // Initialising the dialog does not build the widgets either; the call of form() on a
            // later line does.
            setup.initializeDialog();
            QVERIFY(!setup.hasForm());
            // -1 is a combo box without a selection, which is what the form shows while the level
            // is 99.
            QCOMPARE(setup.form()->cmbLogLevel->currentIndex(), -1);
            // The never-chosen proxy mode becomes "No Proxies" in the editor only.
            QCOMPARE(setup.form()->cmbProxyType->currentIndex(), 0);
        }
        // Noted before the registry is cleared, to compare with what the second Setup reads from
        // the same store.
        const QString guid = Setup::loginGuid();
        const int key = Setup::loginKey();
        QCOMPARE(Kr::settingsStore()->value(QStringLiteral("pref_saveLogs")), QVariant(false));
        // The next start keeps the identity, and a ticked "Save Logs to File" starts unticked again.
        Pref::clearAll();
        // Stands for the user's tick in the last session. It goes straight into the store because
        // clearAll has just dropped the registrations, which the next constructor makes again.
        Kr::setSetting(QStringLiteral("pref_saveLogs"), true);
        Setup again;
        QCOMPARE(Setup::loginGuid(), guid);
        QCOMPARE(Setup::loginKey(), key);
        QVERIFY(!Pref::getBool(QStringLiteral("pref_saveLogs")));
        QVERIFY(!again.form()->chkSaveLogs->isChecked());
        // The settings file is its owner's alone.
        QCOMPARE(QFileInfo(Kr::settingsStore()->fileName()).permissions() & 0x0077, QFileDevice::Permissions());
    }

    // The setters share one convention: 0 for written, 1 for no change, an error code when the
    // store fails. Setup's static methods are used throughout, so no Setup object is needed.
    void serverSettings()
    {
        QCOMPARE(Setup::getFileServerPort(), 80);
        QCOMPARE(Setup::getTestServerPort(), 443);
        QCOMPARE(Setup::setTestServerPort(443), 1);
        QCOMPARE(Setup::setFileServerPort(80), 1);
        // Setting a port to the value it already has by default must not leave a key behind; 80
        // was answered with 1 and nothing was stored.
        QVERIFY(!Kr::settingsStore()->contains(QStringLiteral("custom_fileserver_port")));
        QCOMPARE(Setup::setFileServerPort(8080), 0);
        QCOMPARE(Setup::getFileServerPort(), 8080);
        QCOMPARE(Setup::setTestServerDns(Setup::getTestServerDns()), 1);
        QCOMPARE(Setup::setTestServerIp(QStringLiteral("127.0.0.1")), 0);
        QCOMPARE(Setup::setTestServerIp(QStringLiteral("127.0.0.1")), 1);
        QCOMPARE(Setup::getTestServerIp(), QStringLiteral("127.0.0.1"));
        QCOMPARE(Setup::setTestServerDns(QStringLiteral("t.example.org")), 0);
        // An empty name is a change here, since a custom one was set just before. It removes the
        // key, and the default name applies again.
        QCOMPARE(Setup::setTestServerDns(QString()), 0);
        QVERIFY(!Kr::settingsStore()->contains(QStringLiteral("custom_testserver_dns")));
        // An IP address is still set at this point, yet the URL is built from the name, back at
        // its default, and the port.
        QCOMPARE(Setup::testServerUrl().toString(), QStringLiteral("tcp://ds.dunmere.com:443"));

        // A store that cannot keep the value says so instead of "written".
        QCOMPARE(Kr::openSettings(QStringLiteral("CorvaView-unwritable")), KR_S_OK);
        const QString path = Kr::settingsStore()->fileName();
        QFile::remove(path);
        // A directory in place of the settings file makes writing fail even for a user whose
        // rights override file permissions, such as root in a container.
        QVERIFY(QDir().mkpath(path));
        // 8081 is not the port in force, so the setter has to try the write and cannot answer 1.
        QCOMPARE(Setup::setFileServerPort(8081), int(KR_E_FAIL));
        QDir(path).removeRecursively();
        Kr::closeSettings();
        // Removed again after closing: with the directory gone, the unsaved value may still be
        // written to the file on close. cleanup calls closeSettings once more, so a second call
        // must do no harm.
        QFile::remove(path);
    }

    void captureDriver()
    {
        QVERIFY(Setup::useCaptureDriver());
        // The setting is worded the other way round: GDI capture switched on means no capture
        // driver, and an empty store means the driver is used.
        Kr::setSetting(QStringLiteral("pref_useGdiCapture2"), true);
        QVERIFY(!Setup::useCaptureDriver());
    }

    // A chosen index from 1 to 3 gives the class one below it; index 0 derives the class from the
    // measured upload rate. The rate is in bytes per second, and 128 of them make 1 kbps.
    void speedClass_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<qint64>("bytesPerSecond");
        QTest::addColumn<int>("speed");
        QTest::newRow("dial-up") << 1 << qint64(0) << 0;
        QTest::newRow("low dsl") << 2 << qint64(0) << 1;
        // 1000 bytes per second is about 7 kbps, which would be class 0 if measured; the chosen
        // index has to win.
        QTest::newRow("high dsl") << 3 << qint64(1000) << 2;
        // No measurement counts as fast, not as a rate of zero, which would be class 0.
        QTest::newRow("automatic, no measurement") << 0 << qint64(0) << 2;
        // The limits are tested from both sides or on the spot: 55 * 128 = 7040 is still class 0,
        // 56 * 128 = 7168 is class 1, and 128 * 128 = 16384 is class 2.
        QTest::newRow("automatic, 55 kbps") << 0 << qint64(55 * 128) << 0;
        QTest::newRow("automatic, 56 kbps") << 0 << qint64(56 * 128) << 1;
        QTest::newRow("automatic, 128 kbps") << 0 << qint64(128 * 128) << 2;
        // 2^39 / 128 = 2^32, which cut to 32 bits would be 0. The row requires that so high a rate
        // still ends in the top class.
        QTest::newRow("automatic, 2^32 kbps") << 0 << (qint64(1) << 39) << 2;
    }
    void speedClass()
    {
        QFETCH(int, index);
        QFETCH(qint64, bytesPerSecond);
        QFETCH(int, speed);
        Kr::setSetting(QStringLiteral("pref_networkUploadSpeed"), bytesPerSecond);
        Setup setup;
        QCOMPARE(setup.speedClass(index), speed);
    }

    void splitProxyAddress_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("port");
        QTest::newRow("scheme, slashes, port") << QStringLiteral("http://proxy.example.org:8080/")
                                               << QStringLiteral("proxy.example.org") << 8080;
        QTest::newRow("https in capitals") << QStringLiteral("HTTPS://p:3128") << QStringLiteral("p") << 3128;
        // Without a colon the port passed in stays as it was, here the 77 set by the test.
        QTest::newRow("bare host keeps the port") << QStringLiteral("proxy") << QStringLiteral("proxy") << 77;
        // A colon with something other than a number after it gives 0, not the old port.
        QTest::newRow("port not a number") << QStringLiteral("proxy:abc") << QStringLiteral("proxy") << 0;
        // After C++ escaping the text is \\proxy\:81; the backslashes go on both sides of the
        // host, and the port is still found.
        QTest::newRow("backslashes") << QStringLiteral("\\\\proxy\\:81") << QStringLiteral("proxy") << 81;
    }
    void splitProxyAddress()
    {
        QFETCH(QString, text);
        QFETCH(QString, host);
        QFETCH(int, port);
        // A value that no row uses as a port in its text, so that "left alone" can be told from
        // "set to 0".
        int p = 77;
        // Both arguments are changed in place: text goes in as the whole address and comes out as
        // the host.
        Setup::splitProxyAddress(text, p);
        QCOMPARE(text, host);
        QCOMPARE(p, port);
    }

    void howToUrl_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("link");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        // Once a size is found the whole query goes, x=1 included, and the link ends before the
        // question mark.
        QTest::newRow("size and more") << QStringLiteral("https://v.example.org/hv?w=640&h=480&x=1")
                                       << QStringLiteral("https://v.example.org/hv") << 640 << 480;
        QTest::newRow("size last") << QStringLiteral("https://v.example.org/hv?w=640&h=480")
                                   << QStringLiteral("https://v.example.org/hv") << 640 << 480;
        // The width is its own parameter's, not the first "w=" in the text.
        QTest::newRow("w= elsewhere") << QStringLiteral("https://w=9.example.org/hv?w=320&h=200")
                                      << QStringLiteral("https://w=9.example.org/hv") << 320 << 200;
        // Without a size the query is not touched: id=3 stays in the link, and both measures are
        // reported as 0.
        QTest::newRow("no size") << QStringLiteral("https://v.example.org/hv?id=3")
                                 << QStringLiteral("https://v.example.org/hv?id=3") << 0 << 0;
    }
    void howToUrl()
    {
        QFETCH(QString, text);
        QFETCH(QString, link);
        QFETCH(int, width);
        QFETCH(int, height);
        QString l;
        // Starts at -1 so that the 0 expected for a missing size must have been written by the
        // call.
        int w = -1;
        int h = -1;
        Setup::splitHowToUrl(text, l, w, h);
        QCOMPARE(l, link);
        QCOMPARE(w, width);
        QCOMPARE(h, height);
    }

    // Shortcuts follow the link preferences; the URL scheme is registered for the program.
    void shortcutLinks_data()
    {
        QTest::addColumn<bool>("host");
        QTest::addColumn<bool>("autoStart");
        QTest::newRow("guest install") << false << true;
        // The files of the guest row are still there when this row runs, so an autostart entry
        // exists and applyShortcutLinks has to remove it, not just refrain from making one.
        QTest::newRow("host install") << true << false;
    }
    void shortcutLinks()
    {
        QFETCH(bool, host);
        QFETCH(bool, autoStart);
        // Must be in the store before initializeDialog registers the link preferences. The test
        // sets neither the desktop nor the programs one, so their defaults have to follow this
        // flag.
        Kr::setSetting(QStringLiteral("file__host"), host);
        Setup::setProgramPath(QStringLiteral("/opt/tq/tq4"));
        Setup setup;
        setup.initializeDialog();
        // Comes after initializeDialog, which registers this preference, and overrides its
        // default.
        Pref::set(QStringLiteral("pref_link_autoStart"), autoStart);
        Setup::applyShortcutLinks();
        QCOMPARE(QFileInfo::exists(link(".config/autostart/TQ5.desktop")), autoStart);
        QCOMPARE(QFileInfo::exists(link("Desktop/TQ5.desktop")), host);
        QCOMPARE(QFileInfo::exists(link(".local/share/applications/TQ5.desktop")), host);
        // Expected in both rows, since the scheme does not depend on the link preferences.
        QVERIFY(QFileInfo::exists(KrWin::protocolDesktopFile(QStringLiteral("corvaview"))));
    }

    void removeLegacy()
    {
        Setup::setProgramPath(QStringLiteral("/opt/tq/tq4"));
        // Makes the three old TQ4 shortcuts first, 0 meaning success; without them the checks for
        // absence below would prove nothing.
        for (const char *folder : { "Startup", "Desktop", "Programs" })
            QCOMPARE(KrWin::linkInFolder(QStringLiteral("/opt/tq/tq4"), QLatin1String(folder), QStringLiteral("TQ4"),
                                         true, false),
                     0L);
        // Registers the URL scheme, as shortcutLinks shows, so that the last check sees a
        // registration really taken away.
        Setup::applyShortcutLinks();
        Setup::removeLegacyShortcuts();
        // The same three places under their paths on disk: Startup is .config/autostart, Programs
        // is .local/share/applications.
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
        // Takes the place of running the dialog: the lambda fills in the fields as a user would,
        // and its result stands for the button, 1 for save and 0 for cancel.
        ProxyLoginDialog::setRunSeam([&](ProxyLoginDialog *d) -> int {
            // The nested request further down would come through here again if it opened a prompt,
            // and raise the count above 1.
            ++asked;
            // Has to be read before the fields are filled in, or it would see the test's own
            // texts.
            startedEmpty = d->userName().isEmpty() && d->password().isEmpty();
            // Found by object name, so the dialog's line edits must keep these names; findChild
            // returns null for an unknown one.
            d->findChild<QLineEdit *>(QStringLiteral("editUserName"))->setText(QStringLiteral("ann"));
            d->findChild<QLineEdit *>(QStringLiteral("editPassword"))->setText(QStringLiteral("s3cret"));
            // Another connection running into the 407 meanwhile does not open a second prompt.
            setup.SlotPromptForCredentials();
            return answer;
        });
        setup.SlotPromptForCredentials();
        // The seam is static while the lambda refers to local variables, so it must be taken out
        // before they go out of scope.
        ProxyLoginDialog::setRunSeam(nullptr);
        QCOMPARE(asked, 1);
        QVERIFY(startedEmpty);
        // The answer doubles as the expected count: one signal after save, none after cancel,
        // although the fields were filled in both times.
        QCOMPARE(handed.count(), answer);
        if (answer)
            QCOMPARE(handed.at(0), (QVariantList{ QStringLiteral("ann"), QStringLiteral("s3cret") }));
    }
};

// The form and the dialogs need a QApplication, which QTEST_MAIN creates in a program built with
// Qt Widgets. The .moc include is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestSetup)
#include "tst_setup.moc"
