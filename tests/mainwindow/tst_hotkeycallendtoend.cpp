// The window's hot keys during a real call: the hub's parts with the SIP engine registered with
// kamailio, rung by a sipp caller. Shift+Pause answers the ringing call, Alt+Pause in the call asks
// for the transfer's number, Shift+Pause again leaves the call (the caller gets the BYE); after the
// call Alt+Pause opens the quick-access page for the caller's number. The keys' grab on the display
// is the desktop library's (test_desktopx11); here the window's answers to them are driven.
#include <QtTest/QtTest>

#include <QtGui/QDesktopServices>

#include "app/core/kr.h"
#include "app/core/pref.h"
#include "app/core/krlog.h"
#include "app/startup/krstateengine.h"
#include "mainwindow/mainwindowparts.h"
#include "mainwindow/meeting/phonecontroller.h"
#include "mainwindow/tq4.h"
#include "platform/krresult.h"
#include "service/caccountinfo.h"
#include "silentseam.h"
#include "telephony/sipx.h"
#include "telephony/tqphone.h"
#include "telephony/ui/dialogtransfer.h"
#include "telephony/ui/incomingdialog.h"
#include "tests/telephony/sippeers.h"

namespace {
const QString kHotKeyPassword = QStringLiteral("bob-hotkeys");
enum { ShiftPauseKey = 4, AltPauseKey = 5 };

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
} // namespace

class TestHotKeyCallEndToEnd : public QObject
{
    Q_OBJECT
    PulseServer m_pulse;
    Kamailio m_kamailio;
    SilentSeam m_seam;

private slots:
    void initTestCase()
    {
        QString missing;
        if (!SipPeers::havePrograms(&missing))
            QSKIP(qPrintable(missing + QStringLiteral(" is not installed (scripts/deps/telephony.txt)")));
        QVERIFY(Kr::initSettings() >= 0);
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
    }

    void cleanupTestCase()
    {
        Kr::setDialogSeam(nullptr);
        KrStateEngine::destroyInstance();
    }

    void shiftPauseAnswersAndLeavesAltPauseTransfers()
    {
        // The telephony controller exists before the window's parts, which wire themselves to it.
        tqphone *phone = tqphone::instance();
        QVERIFY(phone);
        KrResult<std::unique_ptr<MainWindowParts>> built = MainWindowParts::build({nullptr, nullptr, false});
        QVERIFY2(built.ok(), qPrintable(built.errorText()));
        std::unique_ptr<MainWindowParts> parts = std::move(built).value();
        parts->initialize(QString(), {}, false);
        QCOMPARE(parts->failedConnections(), 0);
        // Then, once the window's deferred start has set the voice server up again, the account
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
        tq4 &window = parts->window();
        PhoneController *controller = window.phoneController();
        QVERIFY(controller);
        QSignalSpy connected(phone, &tqphone::SignalVoipConnected);
        QSignalSpy disconnected(phone, &tqphone::SignalVoipDisconnected);

        Sipp caller;
        // The caller reaches the account through the registrar, over whichever transport it registered.
        QVERIFY(caller.startUac(callerWaitingForBye(), QStringLiteral("127.0.0.1:%1").arg(m_kamailio.port()),
                                QStringLiteral("bob"), {QStringLiteral("-timeout"), QStringLiteral("90s")}));
        QTRY_VERIFY_WITH_TIMEOUT(controller->incomingCallDialog()->isVisible(), 20000);

        // Shift+Pause while it rings: answered.
        window.SlotHotKey(ShiftPauseKey);
        QTRY_VERIFY_WITH_TIMEOUT(!connected.isEmpty(), 10000);
        QVERIFY(!controller->incomingCallDialog()->isVisible());
        QVERIFY(phone->isCallActive(-1));

        // Alt+Pause in the call: the transfer's number is asked for; cancelled, the call goes on.
        static int transferAsked = 0;
        DialogTransfer::setExecForTest([](DialogTransfer &) {
            ++transferAsked;
            return int(QDialog::Rejected);
        });
        window.SlotHotKey(AltPauseKey);
        QCOMPARE(transferAsked, 1);
        QTest::qWait(300);
        QVERIFY(disconnected.isEmpty());
        QVERIFY(phone->isCallActive(-1));

        // Shift+Pause in the call: the call is left, and the caller hears the hang-up.
        window.SlotHotKey(ShiftPauseKey);
        QVERIFY(caller.waitForExit(10000));
        QCOMPARE(caller.exitCode(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(!disconnected.isEmpty(), 5000);
        QVERIFY(!phone->isCallActive(-1));

        // Alt+Pause after the call: the quick-access page for the last caller's number.
        PageCatcher pages;
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &pages, "open");
        Pref::set(QStringLiteral("pref_quickAccessUrl"), QStringLiteral("https://crm.example/find?n=%1"));
        window.SlotHotKey(AltPauseKey);
        QTRY_COMPARE(pages.opened.size(), 1);
        QCOMPARE(pages.opened.first().toString(QUrl::FullyEncoded), QStringLiteral("https://crm.example/find?n=5551234567"));
        QCOMPARE(transferAsked, 1);
        DialogTransfer::setExecForTest(nullptr);
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        parts.reset();
    }
};

QTEST_MAIN(TestHotKeyCallEndToEnd)
#include "tst_hotkeycallendtoend.moc"
