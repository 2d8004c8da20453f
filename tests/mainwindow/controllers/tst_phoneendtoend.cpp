/*
 * Runs one real incoming call through the phone engine, the controller, the incoming-call dialog
 * and the phone dock. initTestCase() starts a sound server, a SIP registrar and a simulated web
 * service, and points the settings at them. The test then registers the engine, lets sipp call it,
 * and follows the call from ringing through the directory lookup, answering, a dialled digit and a
 * refused transfer to the caller's hang-up. The steps share one call and have to fit in the time
 * the caller stays on the line, so their order and time limits depend on each other.
 */
#include <QtTest/QtTest>

#include <QtNetwork/QUdpSocket>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include "app/core/kr.h"
#include "mainwindow/hosts/incomingcallhost.h"
#include "mainwindow/hosts/phoneformhost.h"
#include "mainwindow/hosts/tqphonevoice.h"
#include "mainwindow/controllers/phonecontroller.h"
#include "meeting/meetingsession.h"
#include "platform/krhresult.h"
#include "service/caccountinfo.h"
#include "../silentseam.h"
#include "telephony/sip/sipx.h"
#include "telephony/tqphone.h"
#include "telephony/ui/iincomingcallhost.h"
#include "telephony/ui/incomingdialog.h"
#include "telephony/ui/phonedockwidget.h"
#include "service/xps.h"
#include "tests/support/testcertificates.h"
#include "tests/support/webservicesim.h"
#include "tests/telephony/sippeers.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include "tests/support/loadstretch.h"

namespace {
// A caller that offers telephone events on an RTP port of the test's, stays holdMs and hangs up.
QString callerWithTelephoneEvents(quint16 rtpPort, int holdMs)
{
    // %1 is the RTP port and %2 the pause in milliseconds; the words in square brackets are filled
    // in by sipp. The blank line after the INVITE headers separates them from the session
    // description, so it must stay. Payload type 101 is declared for telephone events here, and
    // the test's packet filter looks for the same number. The provisional replies are optional,
    // but the scenario cannot go on to its ACK without the 200.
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
m=audio %1 RTP/AVP 0 101
a=rtpmap:0 PCMU/8000
a=rtpmap:101 telephone-event/8000
a=fmtp:101 0-15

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
  <pause milliseconds="%2"/>
  <send retrans="500"><![CDATA[
BYE [next_url] SIP/2.0
Via: SIP/2.0/[transport] [local_ip]:[local_port];branch=[branch]
From: "Peer Caller" <sip:5551234567@[local_ip]:[local_port]>;tag=[pid]SIPpTag00[call_number]
[last_To:]
Call-ID: [call_id]
CSeq: 2 BYE
Max-Forwards: 70
Content-Length: 0

]]></send>
  <recv response="200"/>
</scenario>
)").arg(rtpPort).arg(holdMs);
}

// Gives fixed answers where the other side of the test is real: an enabled phone, an account with
// its rights, and a join address made from the access code.
class WindowHost : public IPhoneWindowHost, public IPhoneSetupHost
{
public:
    QWidget main;
    QStringList fronts;
    QWidget *window() override { return &main; }
    QWidget *dialogParent() override { return &main; }
    void showAndActivate() override { fronts << QStringLiteral("front"); }
    QString meetingJoinUrl(const QString &code) override { return QStringLiteral("https://w/join?p=") + code; }
    void enableLoginInputs() override {}
    void refreshLogInfo() override {}
    void reportClientEvent(const QVariantMap &) override {}
    void setCallStatusText(const QString &) override {}
    void setLocalMuted(bool) override {}
    PhoneAccount account() override { return PhoneAccount{true, true, true, false}; }
    bool isPhoneEnabled() override { return true; }
    bool isSpeakerPhoneConfigured() override { return speakerPhoneConfigured; }
    bool speakerPhoneConfigured = false;
    KrResult<bool> setPhoneEnabled(bool) override { return true; }
    KrResult<void> validateAccountAtStartup() override { return {}; }
    void applyAudioDevices() override {}
    void scheduleNetworkInit() override {}
    void showAudioTuningWizard() override {}
    // Always an answer, never a cancel, so TransferCall() gets as far as the engine, whose refusal
    // is what the test wants to see.
    QString askTransferNumber() override { return QStringLiteral("301"); }
    QString dialNumberOf(const QString &text) override { return text; }
};

// Given to both the registrar and the account; if the two differed, registration would not
// succeed.
const QString kPassword = QStringLiteral("alice-e2e");
} // namespace

// The window's phone side against a real engine: registered with kamailio, rung by sipp.
class TestPhoneEndToEnd : public QObject
{
    Q_OBJECT
    PulseServer m_pulse;
    Kamailio m_kamailio;
    SilentSeam m_seam;
    // QTemporaryDir deletes its directory when destroyed, so it is a member: the CA and server
    // files have to last as long as the tests that use TLS.
    QTemporaryDir m_certificates;
    WebServiceSim m_service;

private slots:
    void initTestCase()
    {
        QString missing;
        // Skipping inside initTestCase() skips the whole class, so a machine without the SIP
        // programs reports a skip and not a failure.
        if (!SipPeers::havePrograms(&missing))
            QSKIP(qPrintable(missing + QStringLiteral(" is not installed (scripts/deps/telephony.txt)")));
        QVERIFY(Kr::initSettings() >= 0);
        Kr::setDialogSeam(&m_seam);
        Kr::setSetting(QStringLiteral("custom_voipLocalAddress"), QStringLiteral("127.0.0.1"));
        // A media port of its own: other engines on the machine bind the library's 7078.
        Kr::setSetting(QStringLiteral("pref_voipPort"), SipPeers::freePort());
        Kr::setSetting(QStringLiteral("pref_enablePhone"), true);
        // Without a caller id, accepting a call only brings the window forward, and the later
        // checks for an answered call and a joined meeting could not pass.
        Kr::setScrambledSetting(QStringLiteral("pref_voipCallerid"), QStringLiteral("555"));
        QVERIFY(m_pulse.start());
        QVERIFY(m_kamailio.start({{QStringLiteral("alice"), kPassword}}));
        // The registrar's port is asked for after it has started, and the address must be stored
        // before the engine registers.
        Kr::setSetting(QStringLiteral("pref_voipServerAddress_Tq5"),
                       QStringLiteral("127.0.0.1:%1").arg(m_kamailio.port()));
        // The directory lookups go to the web-service simulator (its own directory entry) over TLS
        // with the test CA.
        QVERIFY(TestCertificates::make(m_certificates.path()));
        // Lets the client verify the simulator's certificate, which the test CA signed; the
        // lookups would fail in the TLS handshake otherwise.
        Kr::setSetting(QStringLiteral("custom_sslCaFile"), m_certificates.filePath(QStringLiteral("ca.pem")));
        QFile catalogue(SimulatorProcess::path(QStringLiteral("webservice/xps_catalogue.json")));
        QVERIFY(catalogue.open(QIODevice::ReadOnly));
        // A missing or malformed "rules" entry yields an empty array here and no error, so a
        // damaged catalogue would show up later, as a name that never arrives.
        const QJsonArray rules =
            QJsonDocument::fromJson(catalogue.readAll()).object().value(QStringLiteral("rules")).toArray();
        QVERIFY(m_service.start(rules, m_certificates.filePath(QStringLiteral("server.pem")),
                                m_certificates.filePath(QStringLiteral("server.key"))));
        QVERIFY(Xps::instance());
        Xps::instance()->setLocationKey(QStringLiteral("LK-phone"));
        // TLS checks the certificate against the host name in this address, so changing localhost
        // means changing the certificate too.
        Xps::instance()->setWebServerUrl(QUrl(QStringLiteral("https://localhost:%1").arg(m_service.port())));
    }

    void cleanupTestCase()
    {
        // The phone goes first, while the dialog seam and the servers held as members still exist.
        // delete accepts a null pointer.
        delete tqphone::existing();
        Kr::setDialogSeam(nullptr);
    }

    // One long sequence, because each step needs the state left by the one before. A failed check
    // returns at once, so the first failure is the one to look at.
    void ringAnswerToneTransferHangUp()
    {
        tqphone *phone = tqphone::instance();
        QVERIFY(phone);
        phone->setOutgoingOnly(false);
        // Filled in by hand and handed to the slot that takes account data, so the phone gets its
        // SIP user without a login.
        CAccountInfo account;
        account.validated = true;
        account.voipEnabled = true;
        account.voipUser = QStringLiteral("alice");
        account.voipPassword = kPassword;
        account.alias = QStringLiteral("Alice");
        phone->resetVoipServer(true);
        phone->SlotXpsAccountInfo(account);
        QCOMPARE(phone->setRegistered(true, true), 0);
        // The cast gives null for any other kind of engine; the test needs this one for its
        // registration state and its SIP port.
        auto *engine = qobject_cast<sipx *>(phone->engine());
        QVERIFY(engine);
        bool registered = false;
        // Registration finishes in the background. The call reports success by its return value
        // and the state through the pointer, so both are tested while the macro keeps the event
        // loop running.
        QTRY_VERIFY_WITH_TIMEOUT(engine->isRegistered(&registered) >= 0 && registered, 10000);

        // The objects from here to the session are declared before the controller that uses them,
        // so they are destroyed after it.
        TqPhoneVoice voice(phone);
        WindowHost host;
        InComingCallHost directory(Xps::instance(), phone);
        QPushButton accept;
        PhoneFormHost form;
        PhoneFormHost::Controls controls;
        controls.accept = &accept;
        form.setControls(controls);
        MeetingSession session; // no meeting runs
        PhoneController controller(host, host, voice, form, session);
        controller.setInComingCallHost(&directory);
        controller.attachForm();
        connect(phone, &tqphone::SignalVoipInRinging, &controller, &PhoneController::SlotVoipInRinging);
        connect(phone, &tqphone::SignalVoipDisconnected, &controller, &PhoneController::SlotVoipDisconnected);
        // What the dialog offered first, before the directory's reply replaced it.
        QString offered;
        // Qt runs slots in the order they were connected, so the controller has already written
        // the dialog's text when this one reads it. Only the first text is kept, as the
        // directory's reply changes it later.
        connect(phone, &tqphone::SignalVoipInRinging, &controller, [&](int, bool ringing) {
            if (ringing && offered.isEmpty())
                offered = controller.incomingCallDialog()->text();
        });
        QSignalSpy connected(phone, &tqphone::SignalVoipConnected);
        QSignalSpy disconnected(phone, &tqphone::SignalVoipDisconnected);
        QSignalSpy callNow(&controller, &PhoneController::SignalCallNow);

        QUdpSocket rtp;
        // Port 0 lets the system pick a free one. It must be bound before the scenario is built,
        // since the port number is written into the caller's offer.
        QVERIFY(rtp.bind(QHostAddress(QHostAddress::LocalHost), 0));
        Sipp caller;
        // The caller hangs up 4000 ms after its ACK. The digit, with up to 3000 ms of waiting, and
        // the transfer must both finish within that time.
        QVERIFY(caller.startUac(callerWithTelephoneEvents(rtp.localPort(), 4000),
                                QStringLiteral("127.0.0.1:%1").arg(engine->sipPort()), QStringLiteral("alice")));

        // The dialog shows the caller, then the name from the service's directory.
        InComingDialog *dialog = controller.incomingCallDialog();
        QTRY_VERIFY_WITH_TIMEOUT(dialog->isVisible(), 20000);
        QVERIFY2(offered.contains(QLatin1String("InComing Call:  from")), qPrintable(offered));
        QVERIFY2(offered.endsWith(QLatin1String("[caller-id 5551234567]")), qPrintable(offered));
        QVERIFY(accept.isEnabled());
        // The name comes with an asynchronous reply, so the text is polled until it matches.
        QTRY_COMPARE(dialog->text(),
                     QStringLiteral("%1 InComing call from 'Ann Lee, Acme Corporation'").arg(dialog->schemePrefix()));
        // Both lookups, quick and full, went to the service over TLS.
        QStringList lookups;
        for (const QJsonObject &r : m_service.requests()) {
            const QJsonObject query = r.value(QStringLiteral("query")).toObject();
            if (query.value(QStringLiteral("command")).toString() == QLatin1String("four11.lookup")) {
                QVERIFY(r.value(QStringLiteral("tls")).toBool());
                lookups << query.value(QStringLiteral("number")).toString() + QLatin1Char('/')
                        + query.value(QStringLiteral("quick")).toString();
            }
        }
        // The two requests may arrive in either order; sorting puts the full lookup, ending in /0,
        // before the quick one, ending in /1.
        lookups.sort();
        QCOMPARE(lookups, (QStringList{QStringLiteral("5551234567/0"), QStringLiteral("5551234567/1")}));

        // Answer connects, and the meeting of the caller id is joined.
        QTest::mouseClick(dialog->answerButton(), Qt::LeftButton);
        // Checked without waiting: the click is handled before mouseClick() returns, and the
        // dialog must be closed by then. The connection itself depends on the caller and is waited
        // for.
        QVERIFY(!dialog->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!connected.isEmpty(), 10000);
        QCOMPARE(callNow.size(), 1);

        // A digit typed in the phone dock reaches the caller as an RFC 2833 event.
        PhoneDockWidget dock;
        dock.setHost(&controller);
        // Delivered straight to the dock, so the test does not depend on keyboard focus or an
        // active window.
        QKeyEvent five(QEvent::KeyPress, Qt::Key_5, Qt::NoModifier, QStringLiteral("5"));
        QCoreApplication::sendEvent(&dock, &five);
        // A set, because one key press is sent as several packets carrying the same event; 5 must
        // appear once however many arrive.
        QSet<int> events;
        QElapsedTimer t;
        t.start();
        while (events.isEmpty() && t.elapsed() < 3000) {
            // Waits by running the event loop, so timers and sockets in this thread keep working
            // between polls.
            QTest::qWait(20);
            while (rtp.hasPendingDatagrams()) {
                QByteArray d(int(rtp.pendingDatagramSize()), 0);
                rtp.readDatagram(d.data(), d.size());
                // An RTP header takes 12 bytes and a telephone event 4, hence 16. The mask drops
                // the marker bit from the payload type: 0xE5 becomes 0x65, which is 101. Byte 12
                // is then the event code, 5 for the digit 5, and longer audio packets are passed
                // over.
                if (d.size() == 16 && (quint8(d[1]) & 0x7f) == 101)
                    events.insert(quint8(d[12]));
            }
        }
        QCOMPARE(events, QSet<int>{5});

        // The engine refuses the transfer: the user is told, the call stays.
        m_seam.asked.clear();
        // The answer is 301 from the host, and the messages were cleared just before, so the one
        // counted next can only come from this refusal.
        QVERIFY(!controller.TransferCall(0).ok());
        QCOMPARE(m_seam.asked.size(), 1);
        QVERIFY(m_seam.asked.at(0).contains(QLatin1String("301")));
        // Must be reached before the caller's pause runs out, or its normal hang-up would look
        // like a call lost through the transfer.
        QVERIFY(disconnected.isEmpty());

        // The caller hangs up.
        QVERIFY(caller.waitForExit(10000));
        // Zero means that sipp completed the scenario, including the 200 it expects for its BYE.
        QCOMPARE(caller.exitCode(), 0);
        // sipp may exit before the engine's signal has been delivered here, so the signal is
        // waited for; the controller's slot then disables Accept.
        QTRY_VERIFY_WITH_TIMEOUT(!disconnected.isEmpty(), 5000);
        QVERIFY(!accept.isEnabled());
    }
};

QTEST_MAIN(TestPhoneEndToEnd)
#include "tst_phoneendtoend.moc"
