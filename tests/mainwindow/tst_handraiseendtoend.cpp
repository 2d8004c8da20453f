// A raised hand in a meeting with voice, the whole program twice: the host (a moderator) signs in
// and joins by access code, a guest follows a link, and both join with their voice through the
// service's voice server (kamailio as the proxy, a sipp conference answering both calls); the
// guest is muted on joining. The host, whose
// window shows the hand-raise list by itself once voice is connected, ticks "Auto Accept"; the guest raises
// its hand with the scene's button: the request reaches the host through the data server, the
// host's client accepts it at once (the service is asked to unmute the guest's voice leg, the
// right to speak is granted to the guest's call and the guest is told "mute" "0"), and the
// guest's microphone opens while its hand button goes down. The guest mutes itself again, which
// gives the right back and tells everybody the hand is done. The service's voice bridge (which
// names each client's voice leg to the data server) is played by the test.
#include "tq4e2e.h"

#include <QtCore/QtEndian>
#include <QtCore/QRegularExpression>
#include <QtCore/QTimer>
#include <QtNetwork/QUdpSocket>
#include <QtWidgets/QApplication>

#include "tests/telephony/sippeers.h"

namespace {

// The number the meeting's voice conference answers on the voice server.
const QString kConferenceNumber = QStringLiteral("8135790");

// The conference behind the voice server: answers each call (the route the proxy recorded goes
// back, so the caller's acknowledgement and hang-up come the same way; on a loaded machine the
// answer may go out again before the acknowledgement arrives, and each repeated answer is
// acknowledged again) and waits for the hang-up.
QString conferenceAnswering(int rtpPort)
{
    return QStringLiteral(R"(<?xml version="1.0" encoding="ISO-8859-1" ?>
<scenario name="conference">
  <recv request="INVITE" rrs="true"/>
  <send retrans="500"><![CDATA[
SIP/2.0 200 OK
[last_Via:]
[last_Record-Route:]
[last_From:]
[last_To:];tag=[pid]SIPpTag01[call_number]
[last_Call-ID:]
[last_CSeq:]
Contact: <sip:[local_ip]:[local_port];transport=[transport]>
Content-Type: application/sdp
Content-Length: [len]

v=0
o=conference 1 1 IN IP4 127.0.0.1
s=-
c=IN IP4 127.0.0.1
t=0 0
m=audio %1 RTP/AVP 0
a=rtpmap:0 PCMU/8000

]]></send>
  <recv request="ACK"/>
  <label id="1"/>
  <recv request="ACK" optional="true" next="1"/>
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
)").arg(rtpPort);
}

// The conference's sound: like a real bridge it sends audio (PCMU silence, a packet every 20 ms)
// to every caller's offered media port from its own; a call that receives none is ended by the
// phone after its no-media time-out (about 30 s), which a loaded machine's slower story outlasts.
class ConferenceMedia
{
public:
    explicit ConferenceMedia(const Sipp &conference)
        : m_conference(conference)
    {
        m_socket.bind(QHostAddress(QHostAddress::LocalHost), 0);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { tick(); });
        m_timer.start(20);
    }
    quint16 port() const { return m_socket.localPort(); }

private:
    void tick()
    {
        // The callers' offers, read again now and then (a call may join at any time); the
        // conference's own answers name its own port.
        if (m_ticks++ % 25 == 0) {
            static const QRegularExpression audio(QStringLiteral("m=audio (\\d+) RTP"));
            auto it = audio.globalMatch(m_conference.messages());
            while (it.hasNext()) {
                const quint16 callerPort = quint16(it.next().captured(1).toUInt());
                if (callerPort != 0 && callerPort != port() && !m_callers.contains(callerPort))
                    m_callers.insert(callerPort, 0);
            }
        }
        for (auto caller = m_callers.begin(); caller != m_callers.end(); ++caller) {
            QByteArray packet(12 + 160, char(0xff));
            packet[0] = char(0x80);
            packet[1] = char(caller.value() == 0 ? 0x80 : 0x00); // PCMU, the marker on the first
            qToBigEndian<quint16>(quint16(caller.value()), packet.data() + 2);
            qToBigEndian<quint32>(quint32(caller.value()) * 160, packet.data() + 4);
            qToBigEndian<quint32>(0x4b524346u ^ caller.key(), packet.data() + 8);
            ++caller.value();
            m_socket.writeDatagram(packet, QHostAddress(QHostAddress::LocalHost), caller.key());
        }
    }

    const Sipp &m_conference;
    QUdpSocket m_socket;
    QTimer m_timer;
    QMap<quint16, int> m_callers;
    int m_ticks = 0;
};

// Places in a main window (window coordinates): the side column's buttons are laid out from its
// right edge.
struct HandRaisePlaces
{
    int width = 1024;
    QPoint micButton() const { return {width - 106, 67}; }
    // The session tool bar's "Raise or Lower Your Hand".
    QPoint raiseHand() const { return {width - 141, 105}; }
    // The hand-raise list's "Auto Accept" box, below the participant list.
    QPoint autoAccept() const { return {width - 223, 460}; }
    // The participant list's first two rows' microphone icons (the host lists itself first).
    QRect firstRowIcon() const { return {width - 226, 157, 13, 13}; }
    QRect secondRowIcon() const { return {width - 226, 171, 13, 13}; }
    // The hand-raise list's first row, around its picture.
    QRect handListFirstRow() const { return {width - 236, 325, 40, 34}; }
    QRect button(const QPoint &at) const { return {at.x() - 14, at.y() - 12, 28, 24}; }
};

// A region of a window as it shows now (the window is expected in front).
QImage handRaiseGrab(const QString &window, const QRect &region)
{
    return QGuiApplication::primaryScreen()
        ->grabWindow(WId(window.trimmed().toULongLong()), region.x(), region.y(), region.width(), region.height())
        .toImage();
}

// Whether picture shows somewhere within region (both grabbed from the screen).
bool handRaiseContains(const QImage &region, const QImage &picture)
{
    const QImage big = region.convertToFormat(QImage::Format_RGB32);
    const QImage small = picture.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y + small.height() <= big.height(); ++y)
        for (int x = 0; x + small.width() <= big.width(); ++x)
            if (big.copy(x, y, small.width(), small.height()) == small)
                return true;
    return false;
}

// The call identifier a connection's client set itself up with.
QString handRaiseCallIdOf(DataServerSim &data, const QString &connection)
{
    const QString prefix = QStringLiteral("RECV %1 type=1 ").arg(connection);
    for (const QString &line : data.lines())
        if (line.startsWith(prefix))
            return line.section(QStringLiteral("id="), 1, 1).section(QLatin1Char(' '), 0, 0);
    return QString();
}

// The data server's chat lines and client commands one connection passed on.
QStringList handRaiseTexts(DataServerSim &data, const QString &connection)
{
    QStringList out;
    for (const QString &line : data.lines())
        if (line.startsWith(QStringLiteral("TEXT %1 ").arg(connection)))
            out << line;
    return out;
}

} // namespace

class TestHandRaiseEndToEnd : public QObject
{
    Q_OBJECT

    std::unique_ptr<WindowManager> m_windowManager;
    PulseServer m_pulse;

private slots:
    void initTestCase()
    {
        E2E_START_DESKTOP(m_windowManager);
        QString missing;
        if (!SipPeers::havePrograms(&missing))
            QSKIP(qPrintable(missing + QStringLiteral(" is not installed (scripts/deps/telephony.txt)")));
        // The clients' sound goes to a private sound server with virtual devices.
        QVERIFY(m_pulse.start());
    }
    void cleanupTestCase() { m_windowManager.reset(); }

    void raisedHandIsAcceptedAutomatically()
    {
        // The meeting's conference on the voice server: kamailio passes calls to its number on
        // to the conference (sipp answering both, for as long as the test runs).
        Sipp conference;
        ConferenceMedia media(conference);
        QVERIFY(conference.startUas(conferenceAnswering(media.port()),
                                    {QStringLiteral("-m"), QStringLiteral("2"), QStringLiteral("-timeout"),
                                     QStringLiteral("600s")}));
        Kamailio voiceServer;
        voiceServer.setRoutes({{kConferenceNumber, QStringLiteral("127.0.0.2:%1").arg(conference.port())}});
        QVERIFY(voiceServer.start({}));
        const QString voiceServerAddress = QStringLiteral("127.0.0.1:%1").arg(voiceServer.port());

        E2eMeeting m;
        const auto report = [&] {
            saveE2eShot(QStringLiteral("failed"));
            std::fprintf(stderr, "--- conference:\n%s\n", qPrintable(conference.messages().right(6000)));
            m.report();
        };
        // The data server passes a request to everybody back to its sender too, as the service's
        // does: a client learns that its own hand is up from its request coming back.
        m.dataServerOptions = QStringList{QStringLiteral("--request-echo")};
        E2E_VERIFY(m.startServers({commandRule(QStringLiteral("mute"), QStringLiteral("<result>true</result>"))}));
        // The meeting has voice on that server; a guest joins muted, the signed-in user hosts it
        // (a moderator with the full menu).
        QString record = m.meetingRecord(kAccessCode, QStringLiteral("Weekly Review"),
                                         QStringLiteral("<voipip>%1</voipip><voippin>%2</voippin><moj>1</moj>")
                                             .arg(voiceServerAddress, kConferenceNumber));
        record.replace(QStringLiteral("<v>0</v>"), QStringLiteral("<v>1</v>"));
        m.addRulesFirst({commandRule(QStringLiteral("getSessionGuidFromPin"),
                                     record + QStringLiteral("<host>1</host><mod>1</mod><userType>2</userType>"),
                                     {{QStringLiteral("pin"), kAccessCode}, {QStringLiteral("eMail"), kUser}}),
                         commandRule(QStringLiteral("getSessionGuidFromPin"), record,
                                     {{QStringLiteral("pin"), kAccessCode}})});
        // Both installations have telephony, with the service's voice server.
        for (Client *c : {&m.host, &m.guest}) {
            E2E_VERIFY(c->setSetting(QStringLiteral("pref_enablePhone"), true));
            E2E_VERIFY(c->setSetting(QStringLiteral("pref_voipServerAddress_Tq5"), voiceServerAddress));
            E2E_VERIFY(c->setSetting(QStringLiteral("custom_voipLocalAddress"), QStringLiteral("127.0.0.1")));
            E2E_VERIFY(c->setSetting(QStringLiteral("pref_voipPort"), SipPeers::freePort()));
        }
        E2E_VERIFY(m.hostSignsIn() && m.hostJoins() && m.guestJoins() && m.bothListBoth());
        Client &host = m.host, &guest = m.guest;
        DataServerSim &data = m.data;

        // Each dialled the conference and is connected; the guest's microphone is muted.
        for (const Client *c : {&host, &guest}) {
            E2E_VERIFY(waitUntil([&] { return c->logged(QStringLiteral("VoIP: Conference/MEETME Call to '%1'").arg(kConferenceNumber)); },
                                 20000));
            E2E_VERIFY(waitUntil([&] { return !c->logLines(QStringLiteral("VoIP: Call ")).filter(QStringLiteral(" Connected")).isEmpty(); },
                                 20000));
        }
        E2E_VERIFY(conference.messages().count(QStringLiteral("INVITE sip:%1@").arg(kConferenceNumber)) >= 2);
        E2E_VERIFY(guest.logged(QStringLiteral("VoIP: Mute Mic: 1")));

        QString hostWindow, guestWindow;
        E2E_VERIFY(waitUntil([&] { return !(hostWindow = e2eMainWindow(host)).isEmpty()
                                          && !(guestWindow = e2eMainWindow(guest)).isEmpty(); }, 20000));
        LoginWindowUser hostUser(hostWindow), guestUser(guestWindow);
        // Each is told it is connected, and again when its voice joins the meeting; Return closes
        // each notice.
        for (Client *c : {&host, &guest}) {
            QString box;
            for (int notices = 0; notices < 2
                                  && waitUntil([&] { return !(box = e2eWindowTitled(*c, QStringLiteral("Connected"))).isEmpty(); },
                                               notices == 0 ? 10000 : 3000);
                 ++notices) {
                E2E_VERIFY(LoginWindowUser(box).key(QStringLiteral("Return")));
                E2E_VERIFY(waitUntil([&] { return e2eWindowTitled(*c, QStringLiteral("Connected")) != box; }, 5000));
            }
        }
        const HandRaisePlaces places{e2eWindowGeometry(hostWindow).width()};
        const QString hostConnection = setUpsOf(data, kHostName).value(0);
        const QString guestConnection = setUpsOf(data, kGuestName).value(0);
        const QString guestCall = handRaiseCallIdOf(data, guestConnection);
        E2E_VERIFY(!guestCall.isEmpty());
        // A window as the user sees it: brought forward, the pointer resting away from its buttons
        // (which it would light up, or show a tip for).
        const auto look = [&](LoginWindowUser &user, const QString &window, const QRect &region) {
            user.key(QStringLiteral("shift"));
            xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), window, QStringLiteral("300"),
                     QStringLiteral("400")});
            QTest::qWait(400);
            return handRaiseGrab(window, region);
        };
        const auto hostSeesGuestLikeHost = [&] {
            return look(hostUser, hostWindow, places.firstRowIcon()) == look(hostUser, hostWindow, places.secondRowIcon());
        };
        // The service's requests to mute (b "1") or unmute (b "0") the guest's voice leg, from the
        // host's client (signed in: its requests name the account) or the guest's.
        const auto mutes = [&](const QString &b, const QString &account) {
            int n = 0;
            for (const QJsonObject &r : requestsOf(m.service, QStringLiteral("mute")))
                n += queryValue(r, QStringLiteral("guid")) == QLatin1String("SIP/conf-guest")
                     && queryValue(r, QStringLiteral("session")) == kAccessCode && queryValue(r, QStringLiteral("b")) == b
                     && queryValue(r, QStringLiteral("eMail")) == account;
            return n;
        };
        const auto rights = [&](const QString &connection, const QString &what) {
            return data.lines().filter(QStringLiteral("RIGHT %1 %2").arg(connection, what)).size();
        };

        // The voice bridge names each client's leg to the data server, which tells every client:
        // the host's list shows the guest's microphone muted and its own open.
        E2E_VERIFY(data.command(QStringLiteral("SERVER * enter:\\ncname:%1\\nchan:SIP/conf-host\\nmute:false").arg(m.hostId)));
        E2E_VERIFY(data.command(QStringLiteral("SERVER * enter:\\ncname:%1\\nchan:SIP/conf-guest\\nmute:true").arg(m.guestId)));
        E2E_VERIFY(waitUntil([&] { return !hostSeesGuestLikeHost(); }, 10000));
        saveE2eShot(QStringLiteral("01-voice"));

        // 1. The host, a moderator with voice, sees the hand-raise list below the participant list
        // without asking for it, and ticks "Auto Accept" there; the choice is kept in the
        // settings. The guest, no moderator, has no such list.
        E2E_VERIFY(waitUntil([&] { return host.logged(QStringLiteral("Moderation: Hand Raise List: shown")); }, 10000));
        E2E_VERIFY(!guest.logged(QStringLiteral("Moderation: Hand Raise List: shown")));
        QTest::qWait(800);
        E2E_VERIFY(hostUser.click(places.autoAccept().x(), places.autoAccept().y()));
        const auto hostSetting = [&](const QString &key) {
            return QSettings(host.home() + QStringLiteral("/.config/Quillmark/CorvaView.conf"), QSettings::IniFormat).value(key);
        };
        E2E_VERIFY(waitUntil([&] { return hostSetting(QStringLiteral("mem_handRaise_autoAccept")).toBool(); }, 10000));
        saveE2eShot(QStringLiteral("02-autoaccept"));

        // 2. The guest, muted, raises its hand with the tool bar's button: the request to speak
        // reaches the host, whose client accepts it at once: the service is asked to open the
        // guest's voice leg, the right to speak is granted to the guest's call and the guest is
        // told "mute" "0". The guest's microphone opens, its hand goes down (its request is
        // withdrawn, which takes it off the host's list) and its microphone button is free again.
        const QImage handIdle = look(guestUser, guestWindow, places.button(places.raiseHand()));
        const QImage micMuted = look(guestUser, guestWindow, places.button(places.micButton()));
        const int unmutedBefore = guest.logLines(QStringLiteral("VoIP: Mute Mic: 0")).size();
        E2E_VERIFY(guestUser.click(places.raiseHand().x(), places.raiseHand().y()));
        E2E_VERIFY(waitUntil([&] { return rights(guestConnection, QStringLiteral("request tag=HAND code=0")) == 1; }, 10000));
        E2E_VERIFY(waitUntil([&] { return host.logged(QStringLiteral("Moderation: Hand Raised: 'Guest' (accepted automatically)")); },
                             10000));
        E2E_VERIFY(waitUntil([&] { return mutes(QStringLiteral("0"), kUser) == 1; }, 10000));
        E2E_VERIFY(waitUntil([&] { return rights(hostConnection, QStringLiteral("grant subject=%1 tag=HAND code=0").arg(guestCall)) == 1; },
                             10000));
        E2E_VERIFY(waitUntil([&] { return !handRaiseTexts(data, hostConnection)
                                               .filter(QStringLiteral("to=%1 text=c:mute:0").arg(guestCall))
                                               .isEmpty(); },
                             10000));
        E2E_VERIFY(waitUntil([&] { return guest.logLines(QStringLiteral("VoIP: Mute Mic: 0")).size() > unmutedBefore; }, 10000));
        E2E_VERIFY(waitUntil([&] { return rights(guestConnection, QStringLiteral("request tag=HAND code=1")) >= 2; }, 10000));
        E2E_VERIFY(waitUntil([&] { return host.logLines(QStringLiteral("Moderation: Hand Lowered: 'Guest'")).size() >= 2; }, 10000));
        E2E_VERIFY(waitUntil([&] { return hostSeesGuestLikeHost(); }, 10000));
        E2E_VERIFY(waitUntil([&] { return look(guestUser, guestWindow, places.button(places.raiseHand())) == handIdle; }, 10000));
        const QImage micOpen = look(guestUser, guestWindow, places.button(places.micButton()));
        E2E_VERIFY(micOpen != micMuted);
        saveE2eShot(QStringLiteral("03-accepted"));
        // Accepted once: the guest asked once, the host asked the service once and granted once
        // (the accepted hand reaches the guest's scene without going back to the data server).
        QTest::qWait(1500);
        E2E_VERIFY(rights(guestConnection, QStringLiteral("request tag=HAND code=0")) == 1);
        E2E_VERIFY(rights(hostConnection, QStringLiteral("grant subject=%1 tag=HAND code=0").arg(guestCall)) == 1);
        E2E_VERIFY(host.logLines(QStringLiteral("Moderation: Hand Raised:")).size() == 1);

        // 3. The guest mutes itself with its microphone button: the microphone closes, the service
        // is asked to mute its leg, the guest gives the right to speak back and tells everybody
        // its hand is done; the host's list shows the guest muted again.
        const int mutedBefore = guest.logLines(QStringLiteral("VoIP: Mute Mic: 1")).size();
        E2E_VERIFY(guestUser.click(places.micButton().x(), places.micButton().y()));
        E2E_VERIFY(waitUntil([&] { return guest.logLines(QStringLiteral("VoIP: Mute Mic: 1")).size() > mutedBefore; }, 10000));
        E2E_VERIFY(waitUntil([&] { return mutes(QStringLiteral("1"), QString()) >= 1; }, 10000));
        E2E_VERIFY(waitUntil([&] { return rights(guestConnection, QStringLiteral("grant subject=%1 tag=HAND code=1").arg(guestCall)) >= 2; },
                             10000));
        E2E_VERIFY(waitUntil([&] { return handRaiseTexts(data, guestConnection).filter(QStringLiteral("to=* text=c:hand:done")).size() >= 2; },
                             10000));
        E2E_VERIFY(waitUntil([&] { return !hostSeesGuestLikeHost(); }, 10000));
        E2E_VERIFY(waitUntil([&] { return look(guestUser, guestWindow, places.button(places.micButton())) == micMuted; }, 10000));
        saveE2eShot(QStringLiteral("04-mutedagain"));

        // 4. The host unticks "Auto Accept" and the guest raises its hand once more: the hand waits.
        // The host's participant list shows it on the guest's row (a picture of its own, neither
        // the muted nor the open microphone), and the hand-raise list has a row with that picture.
        const QImage guestMuted = look(hostUser, hostWindow, places.secondRowIcon());
        E2E_VERIFY(hostUser.click(places.autoAccept().x(), places.autoAccept().y()));
        E2E_VERIFY(waitUntil([&] { return !hostSetting(QStringLiteral("mem_handRaise_autoAccept")).toBool(); }, 10000));
        E2E_VERIFY(guestUser.click(places.raiseHand().x(), places.raiseHand().y()));
        E2E_VERIFY(waitUntil([&] { return host.logLines(QStringLiteral("Moderation: Hand Raised: 'Guest'")).size() == 2; }, 10000));
        QImage guestHand;
        E2E_VERIFY(waitUntil([&] {
            guestHand = look(hostUser, hostWindow, places.secondRowIcon());
            return guestHand != guestMuted && guestHand != look(hostUser, hostWindow, places.firstRowIcon());
        }, 10000));
        E2E_VERIFY(handRaiseContains(look(hostUser, hostWindow, places.handListFirstRow()), guestHand));
        E2E_VERIFY(host.logLines(QStringLiteral("(accepted automatically)")).size() == 1);
        saveE2eShot(QStringLiteral("05-handwaits"));

        // Both leave: the conference gets both hang-ups.
        E2E_VERIFY(guest.terminate());
        E2E_VERIFY(host.terminate());
        E2E_VERIFY(conference.waitForExit(15000));
        E2E_VERIFY(conference.exitCode() == 0);
    }
};

int main(int argc, char *argv[])
{
    PrivateDisplay display;
    QByteArray why;
    if (!display.start(1280, 1024, 24, &why)) {
        std::printf("SKIP   : TestHandRaiseEndToEnd needs an X display: %s\n", why.constData());
        return 77;
    }
    // The test looks at the windows on that display.
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("QT_XCB_GL_INTEGRATION", "none");
    QApplication app(argc, argv);
    TestHandRaiseEndToEnd test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_handraiseendtoend.moc"
