// The window's hot keys and voice reactions during a real call, with the client's own application
// object on a private display with a window manager (openbox) and a tray host (trayer): the hub's
// parts with the SIP engine registered with kamailio, rung by a sipp caller. The keys are pressed
// on the display (xdotool) and reach the application's global grab: Shift+Pause answers the
// ringing call, the status bar counts the call's time, Alt+Pause in the call asks for the
// transfer's number and the engine's refusal is shown, Shift+Pause again leaves the call (the
// caller gets the BYE) and the tray shows "Disconnected"; after the call Alt+Pause opens the
// quick-access page for the caller's number. A presence event reporting a login elsewhere asks
// the user, and No takes the voice account offline. Last, the window docks to the left edge
// through its menu's action and gives the strip back when floating again.
#include <QtTest/QtTest>

#include <QtGui/QDesktopServices>
#include <QtGui/QScreen>
#include <QtWidgets/QSystemTrayIcon>
#include <QtWidgets/QAction>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStatusBar>

#include "partsneighbours.h"
#include "app/core/kr.h"
#include "app/core/pref.h"
#include "app/core/krlog.h"
#include "app/startup/krstateengine.h"
#include "app/startup/tqapp.h"
#include "mainwindow/mainwindowparts.h"
#include "mainwindow/controllers/phonecontroller.h"
#include "mainwindow/tq4.h"
#include "mainwindow/tq4class.h"
#include "platform/krhresult.h"
#include "service/caccountinfo.h"
#include "silentseam.h"
#include "telephony/presence.h"
#include "telephony/sip/sipx.h"
#include "telephony/tqphone.h"
#include "telephony/ui/dialogtransfer.h"
#include "telephony/ui/incomingdialog.h"
#include "widgets/krlineedit.h"
#include "tests/support/privatedisplay.h"
#include "tests/support/testcertificates.h"
#include "tests/support/webservicesim.h"
#include "tests/telephony/sippeers.h"
#include "tests/support/loadstretch.h"

namespace {
const QString kHotKeyPassword = QStringLiteral("bob-hotkeys");

// Calls, is answered, acknowledges, and waits for the callee to hang up.
QString callerWaitingForBye()
{
    return QStringLiteral(R"(<?xml version="1.0" encoding="ISO-8859-1" ?>
<scenario name="caller">
  <send retrans="500"><![CDATA[
INVITE sip:[service]@[remote_ip]:[remote_port] SIP/2.0
Via: SIP/2.0/[transport] [local_ip]:[local_port];branch=[branch]
From: "Peer Caller" <sip:5551234567@[local_ip]:[local_port]>;tag=[pid]SIPpTag00[call_number]
To: <sip:[service]@[remote_ip]:[remote_port]>
Call-ID: [call_id]
CSeq: 1 INVITE
Contact: <sip:5551234567@[local_ip]:[local_port]>
Max-Forwards: 70
Content-Type: application/sdp
Content-Length: [len]

v=0
o=peer 1 1 IN IP4 127.0.0.1
s=-
c=IN IP4 127.0.0.1
t=0 0
m=audio [media_port] RTP/AVP 0
a=rtpmap:0 PCMU/8000

]]></send>
  <recv response="100" optional="true"/>
  <recv response="180" optional="true"/>
  <recv response="200" rrs="true"/>
  <send><![CDATA[
ACK [next_url] SIP/2.0
Via: SIP/2.0/[transport] [local_ip]:[local_port];branch=[branch]
From: "Peer Caller" <sip:5551234567@[local_ip]:[local_port]>;tag=[pid]SIPpTag00[call_number]
[last_To:]
Call-ID: [call_id]
CSeq: 1 ACK
Max-Forwards: 70
Content-Length: 0

]]></send>
  <recv request="BYE"/>
  <send><![CDATA[
SIP/2.0 200 OK
[last_Via:]
[last_From:]
[last_To:]
[last_Call-ID:]
[last_CSeq:]
Content-Length: 0

]]></send>
</scenario>
)");
}

class PageCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl &url) { opened << url; }
};

bool pressOnDisplay(const QString &combination)
{
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), {QStringLiteral("key"), combination});
    return xdotool.waitForFinished(10000) && xdotool.exitCode() == 0;
}

// The texts of the balloons the tray host shows now.
QStringList visibleBalloonTexts()
{
    QStringList texts;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (QLatin1String(w->metaObject()->className()) != QLatin1String("QBalloonTip") || !w->isVisible())
            continue;
        for (QLabel *label : w->findChildren<QLabel *>())
            texts << label->text();
    }
    return texts;
}

// The first desktop's work area as the window manager publishes it on the root window.
QRect publishedWorkArea()
{
    QProcess p;
    p.start(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_WORKAREA")});
    if (!p.waitForFinished(10000))
        return QRect();
    const QStringList values = QString::fromUtf8(p.readAllStandardOutput())
                                   .section(QLatin1Char('='), 1)
                                   .split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (values.size() < 4)
        return QRect();
    return QRect(values[0].trimmed().toInt(), values[1].trimmed().toInt(), values[2].trimmed().toInt(),
                 values[3].trimmed().toInt());
}

QString rectText(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}
} // namespace

class TestHotKeyCallEndToEnd : public QObject
{
    Q_OBJECT
    PulseServer m_pulse;
    Kamailio m_kamailio;
    SilentSeam m_seam;
    WindowManager m_windowManager;
    QProcess m_trayHost;
    QTemporaryDir m_certificates;
    WebServiceSim m_service;
    std::unique_ptr<MainWindowParts> m_parts;

private slots:
    void initTestCase()
    {
        QString missing;
        if (!SipPeers::havePrograms(&missing))
            QSKIP(qPrintable(missing + QStringLiteral(" is not installed (scripts/deps/telephony.txt)")));
        for (const char *program : {"openbox", "trayer", "xdotool", "xprop"}) {
            if (QStandardPaths::findExecutable(QLatin1String(program)).isEmpty())
                QSKIP(qPrintable(QStringLiteral("needs %1 (scripts/deps/test.txt)").arg(QLatin1String(program))));
        }
        QVERIFY2(m_windowManager.start(), "openbox did not start on the private display");
        m_trayHost.start(QStringLiteral("trayer"), {QStringLiteral("--edge"), QStringLiteral("bottom"),
                                                    QStringLiteral("--align"), QStringLiteral("right"),
                                                    QStringLiteral("--widthtype"), QStringLiteral("request"),
                                                    QStringLiteral("--height"), QStringLiteral("24")});
        QVERIFY2(m_trayHost.waitForStarted(), "trayer did not start");
        QTRY_VERIFY_WITH_TIMEOUT(QSystemTrayIcon::isSystemTrayAvailable(), 15000);
        Kr::setDialogSeam(&m_seam);
        Kr::setSetting(QStringLiteral("custom_voipLocalAddress"), QStringLiteral("127.0.0.1"));
        Kr::setSetting(QStringLiteral("pref_voipPort"), SipPeers::freePort());
        Kr::setSetting(QStringLiteral("pref_enablePhone"), true);
        // The account's caller id: an answered call joins its meeting (the service is not there).
        Kr::setScrambledSetting(QStringLiteral("pref_voipCallerid"), QStringLiteral("555"));
        // The installation's servers stay on this machine (a closed port).
        Kr::setSetting(QStringLiteral("file__xps"), QStringLiteral("http://127.0.0.1:9"));
        Kr::setSetting(QStringLiteral("custom_webserver_url"), QStringLiteral("http://127.0.0.1:9"));
        Kr::setSetting(QStringLiteral("custom_testserver_dns"), QStringLiteral("127.0.0.1"));
        QVERIFY(m_pulse.start());
        QVERIFY(m_kamailio.start({{QStringLiteral("bob"), kHotKeyPassword}}));
        Kr::setSetting(QStringLiteral("pref_voipServerAddress_Tq5"), QStringLiteral("127.0.0.1:%1").arg(m_kamailio.port()));
        // The presence service: the web-service simulator over TLS with the test CA, reporting the
        // same account logged in at another place.
        QVERIFY(TestCertificates::make(m_certificates.path()));
        Kr::setSetting(QStringLiteral("custom_sslCaFile"), m_certificates.filePath(QStringLiteral("ca.pem")));
        QVERIFY(m_service.start(
            QJsonArray{QJsonObject{
                {QStringLiteral("match"),
                 QJsonObject{{QStringLiteral("query"), QJsonObject{{QStringLiteral("command"), QStringLiteral("presence.login")}}}}},
                {QStringLiteral("reply"),
                 QJsonObject{{QStringLiteral("body"), QStringLiteral("<rsp><r><seq>1</seq><newLoginLocation><tq4>other-key</tq4>"
                                                                     "<loc>Airport Lounge</loc></newLoginLocation></r></rsp>")}}}}},
            m_certificates.filePath(QStringLiteral("server.pem")), m_certificates.filePath(QStringLiteral("server.key"))));

        // The telephony controller exists before the window's parts, which wire themselves to it
        // and to the application object (its hot keys and application bar).
        QVERIFY(tqphone::instance());
        auto *app = qobject_cast<tqApp *>(QCoreApplication::instance());
        QVERIFY(app);
        KrResult<std::unique_ptr<MainWindowParts>> built = MainWindowParts::build(partsNeighbours(app));
        QVERIFY2(built.ok(), qPrintable(built.errorText()));
        m_parts = std::move(built).value();
        m_parts->initialize(QString(), {}, false);
        QCOMPARE(m_parts->failedConnections(), 0);
    }

    void cleanupTestCase()
    {
        m_parts.reset();
        Kr::setDialogSeam(nullptr);
        KrStateEngine::destroyInstance();
        m_trayHost.terminate();
        m_trayHost.waitForFinished(5000);
    }

    void hotKeysOnTheDisplayDuringACall()
    {
        tqphone *phone = tqphone::instance();
        // Once the window's deferred start has set the voice server up again, the account
        // registers with the registrar.
        QStringList voiceLog;
        KrLog::setReceiver([&voiceLog](const QString &t, int) {
            voiceLog << t;
            return 0;
        });
        QTRY_VERIFY_WITH_TIMEOUT(voiceLog.filter(QStringLiteral("VoIP: Setting server")).size() >= 1
                                     && voiceLog.filter(QStringLiteral("WebView loadFinished")).size() >= 1,
                                 20000);
        QTest::qWait(1000);
        KrLog::setReceiver(nullptr);
        auto *app = qobject_cast<tqApp *>(QCoreApplication::instance());
        QVERIFY2(app->hotKeyManager(), "the application object holds no hot keys");
        phone->setOutgoingOnly(false);
        CAccountInfo account;
        account.validated = true;
        account.voipEnabled = true;
        account.voipUser = QStringLiteral("bob");
        account.voipPassword = kHotKeyPassword;
        phone->resetVoipServer(true);
        phone->SlotXpsAccountInfo(account);
        QCOMPARE(phone->setRegistered(true, true), 0);
        auto *engine = qobject_cast<sipx *>(phone->engine());
        QVERIFY(engine);
        bool registered = false;
        QTRY_VERIFY_WITH_TIMEOUT(engine->isRegistered(&registered) >= 0 && registered, 10000);
        tq4 &window = m_parts->window();
        PhoneController *controller = window.phoneController();
        QVERIFY(controller);
        QSignalSpy connected(phone, &tqphone::SignalVoipConnected);
        QSignalSpy disconnected(phone, &tqphone::SignalVoipDisconnected);

        Sipp caller;
        // The caller reaches the account through the registrar, over whichever transport it registered.
        QVERIFY(caller.startUac(callerWaitingForBye(), QStringLiteral("127.0.0.1:%1").arg(m_kamailio.port()),
                                QStringLiteral("bob"), {QStringLiteral("-timeout"), QStringLiteral("90s")}));
        QTRY_VERIFY_WITH_TIMEOUT(controller->incomingCallDialog()->isVisible(), 20000);

        // Shift+Pause on the display while it rings: answered.
        QVERIFY(pressOnDisplay(QStringLiteral("shift+Pause")));
        QTRY_VERIFY_WITH_TIMEOUT(!connected.isEmpty(), 10000);
        QVERIFY(!controller->incomingCallDialog()->isVisible());
        QVERIFY(phone->isCallActive(-1));

        // The status bar counts the call's time, naming the caller of the call that started it. The
        // scene shows the bar nowhere, and a clock nobody sees rests: the bar is shown to watch it.
        QStatusBar *status = window.form().statusBar;
        QVERIFY(status);
        status->show();
        const QRegularExpression counting(QStringLiteral("^00:00:(\\d\\d)  Call From: \\(555\\) 123-4567$"));
        QRegularExpressionMatch seen;
        QTRY_VERIFY2_WITH_TIMEOUT((seen = counting.match(status->currentMessage())).hasMatch(),
                                  qPrintable(status->currentMessage()), 5000);
        const int firstSecond = seen.captured(1).toInt();
        QTRY_VERIFY2_WITH_TIMEOUT((seen = counting.match(status->currentMessage())).hasMatch()
                                      && seen.captured(1).toInt() >= firstSecond + 2,
                                  qPrintable(status->currentMessage()), 6000);
        status->hide();

        // Alt+Pause in the call asks for the transfer's number; the engine refuses the transfer,
        // the user is told, and the call goes on.
        static int transferAsked = 0;
        DialogTransfer::setExecForTest([](DialogTransfer &d) {
            ++transferAsked;
            d.numberEdit()->setText(QStringLiteral("301"));
            QTest::mouseClick(d.okButton(), Qt::LeftButton);
            return d.result();
        });
        m_seam.asked.clear();
        QVERIFY(pressOnDisplay(QStringLiteral("alt+Pause")));
        QTRY_COMPARE_WITH_TIMEOUT(transferAsked, 1, 5000);
        QTRY_COMPARE(m_seam.asked.filter(QStringLiteral("could not be transferred to 301")).size(), 1);
        QTest::qWait(300);
        QVERIFY(disconnected.isEmpty());
        QVERIFY(phone->isCallActive(-1));

        // Shift+Pause in the call: the call is left, the caller hears the hang-up, and the tray
        // tells the user.
        QVERIFY(pressOnDisplay(QStringLiteral("shift+Pause")));
        QVERIFY(caller.waitForExit(10000));
        QCOMPARE(caller.exitCode(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(!disconnected.isEmpty(), 5000);
        QVERIFY(!phone->isCallActive(-1));
        QStringList balloon;
        QTRY_VERIFY2_WITH_TIMEOUT((balloon = visibleBalloonTexts()).contains(QStringLiteral("Disconnected")),
                                  qPrintable(balloon.join(QLatin1Char('|'))), 10000);
        QVERIFY2(balloon.contains(QStringLiteral("Your Call is Disconnected")), qPrintable(balloon.join(QLatin1Char('|'))));

        // Alt+Pause after the call: the quick-access page for the last caller's number.
        PageCatcher pages;
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &pages, "open");
        Pref::set(QStringLiteral("pref_quickAccessUrl"), QStringLiteral("https://crm.example/find?n=%1"));
        QVERIFY(pressOnDisplay(QStringLiteral("alt+Pause")));
        QTRY_COMPARE(pages.opened.size(), 1);
        QCOMPARE(pages.opened.first().toString(QUrl::FullyEncoded), QStringLiteral("https://crm.example/find?n=5551234567"));
        QCOMPARE(transferAsked, 1);
        DialogTransfer::setExecForTest(nullptr);
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));

        // The presence service reports the account logged in elsewhere: the user is asked, and
        // No (the seam's answer) takes the voice account off the registrar.
        Presence::setLogin(QStringLiteral("https://localhost:%1/").arg(m_service.port()), QStringLiteral("bob@example.org"),
                           QStringLiteral("Elsewhere-Pw-5"), QStringLiteral("LOC-mine"), QStringLiteral("CorvaView/5"));
        m_seam.asked.clear();
        emit window.SignalPresenceLogin(QStringLiteral("Lab"));
        QTRY_VERIFY_WITH_TIMEOUT(
            m_seam.asked.contains(QStringLiteral("You are already logged in at:\n'Airport Lounge'\nLog in from this location instead?")),
            15000);
        QTRY_VERIFY_WITH_TIMEOUT(engine->isRegistered(&registered) >= 0 && !registered, 10000);
        bool loginOverTls = false;
        for (const QJsonObject &r : m_service.requests())
            loginOverTls = loginOverTls
                           || (r.value(QStringLiteral("query")).toObject().value(QStringLiteral("command")).toString()
                                   == QLatin1String("presence.login")
                               && r.value(QStringLiteral("tls")).toBool());
        QVERIFY(loginOverTls);
    }

    // The menu's docking action puts the window on the left edge as an application bar: its frame
    // lies flush on the edge and the window manager's work area loses that strip; floating again
    // gives it back. "Dock Left" sits in the File menu, kept out of sight by the form's tuning, so
    // the test triggers the menu's action itself.
    void dockingThroughTheMenu()
    {
        tq4 &window = m_parts->window();
        tq4Class &form = window.form();
        // The user has the window in front of them to reach its menu.
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(form.menuOptions->actions().contains(form.actionDockLeft));
        QVERIFY(form.menuOptions->actions().contains(form.actionDockFloat));
        const QRect desktop = QGuiApplication::primaryScreen()->geometry();
        QRect before;
        QTRY_VERIFY((before = publishedWorkArea()).isValid());

        form.actionDockLeft->trigger();
        QRect frame, workArea;
        const bool docked = QTest::qWaitFor(
            [&] {
                frame = window.frameGeometry();
                workArea = publishedWorkArea();
                return frame.left() == desktop.left() && workArea.left() == frame.right() + 1
                       && workArea.right() == before.right();
            },
            10000);
        QVERIFY2(docked, qPrintable(QStringLiteral("frame %1, work area %2 (was %3)")
                                        .arg(rectText(frame), rectText(workArea), rectText(before))));
        QCOMPARE(Pref::getInt(QStringLiteral("tq5_pref_dockPostition")), 0);
        QTRY_COMPARE(QGuiApplication::primaryScreen()->availableGeometry().left(), frame.right() + 1);

        form.actionDockFloat->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(publishedWorkArea(), before, 10000);
        QCOMPARE(Pref::getInt(QStringLiteral("tq5_pref_dockPostition")), 5);
    }
};

// The client's own application object on a display of the test's own, more than twice as wide as
// the main window (the window manager reserves at most half the screen for a docked strip).
int main(int argc, char *argv[])
{
    PrivateDisplay display;
    QByteArray why;
    if (!display.start(2400, 1024, 24, &why)) {
        std::printf("SKIP   : TestHotKeyCallEndToEnd needs an X display: %s\n", why.constData());
        return 77;
    }
    if (Kr::initSettings() < 0)
        return 1;
    int rc = 0;
    {
        tqApp app(argc, argv);
        TestHotKeyCallEndToEnd test;
        QTEST_SET_MAIN_SOURCE_PATH
        rc = QTest::qExec(&test, argc, argv);
    }
    Kr::closeSettings();
    return rc;
}

#include "tst_hotkeycallendtoend.moc"
