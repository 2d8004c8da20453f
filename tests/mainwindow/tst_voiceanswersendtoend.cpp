// How soon the running client answers its calls' SIP messages: the whole program, signed in with a
// phone account that registers with the voice server (kamailio), is rung by a caller who gives up
// before an answer, then joins a meeting whose voice conference (sipp behind kamailio) answers the
// client's call and later hangs up on it. What passes between the client and the voice server is
// captured on loopback: every answer the client owes (the 180 to the INVITE, the 487 after the
// CANCEL, the acknowledgement of the conference's 200, the 200 to its BYE) must leave within
// 100 ms of what asked for it reaching the client (longer on a loaded machine).
#include "tq4e2e.h"

#include <QtWidgets/QApplication>

#include "tests/support/sanitizerslowdown.h"
#include "tests/telephony/sippeers.h"
#include "tests/telephony/sipscenarios.h"

namespace {

const QString kConferenceNumber = QStringLiteral("8135790");
const QString kPhoneUser = QStringLiteral("ann-phone");
const QString kPhonePassword = QStringLiteral("ph0ne-Pa55");

// The SIP messages between the client and the voice server, captured on loopback (tcpdump; the
// client's SIP runs over TCP to the server's port): when each passed and which way.
class SipCapture
{
public:
    ~SipCapture()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.terminate();
            if (!m_process.waitForFinished(3000))
                m_process.kill();
            m_process.waitForFinished(3000);
        }
    }
    // False (with tcpdump's words in why) when no capture could be started.
    bool start(quint16 serverPort, QString *why)
    {
        m_serverPort = serverPort;
        m_process.setProcessChannelMode(QProcess::SeparateChannels);
        m_process.start(QStringLiteral("tcpdump"), {QStringLiteral("-i"), QStringLiteral("lo"), QStringLiteral("-nn"),
                                                   QStringLiteral("-tt"), QStringLiteral("-l"), QStringLiteral("-U"),
                                                   QStringLiteral("-A"), QStringLiteral("-s"), QStringLiteral("0"),
                                                   QStringLiteral("tcp port %1").arg(serverPort)});
        QByteArray err;
        const bool listening = waitUntil([&] {
            err += m_process.readAllStandardError();
            return err.contains("listening on") || m_process.state() == QProcess::NotRunning;
        }, 10000) && m_process.state() == QProcess::Running;
        if (!listening)
            *why = QString::fromLocal8Bit(err).trimmed();
        return listening;
    }
    struct Message
    {
        qint64 atUs = 0;
        bool toClient = false;
        QString startLine;
    };
    // Every SIP message captured so far, in order (a segment may carry several).
    QVector<Message> messages()
    {
        m_text += QString::fromLatin1(m_process.readAllStandardOutput());
        QVector<Message> out;
        static const QRegularExpression header(
            QStringLiteral("^(\\d+)\\.(\\d{6}) IP [\\d.]+\\.(\\d+) > [\\d.]+\\.(\\d+):"), QRegularExpression::MultilineOption);
        static const QRegularExpression start(
            QStringLiteral("(?:(?:INVITE|ACK|BYE|CANCEL|REGISTER|OPTIONS|INFO|UPDATE|PRACK|NOTIFY|SUBSCRIBE|MESSAGE|REFER) "
                           "sip:\\S+ SIP/2\\.0|SIP/2\\.0 \\d{3}[^\\r\\n.]*)"));
        QVector<QRegularExpressionMatch> packets;
        for (auto it = header.globalMatch(m_text); it.hasNext();)
            packets.append(it.next());
        for (int i = 0; i < packets.size(); ++i) {
            const QRegularExpressionMatch &p = packets.at(i);
            const int end = i + 1 < packets.size() ? packets.at(i + 1).capturedStart() : m_text.size();
            const QString payload = m_text.mid(p.capturedEnd(), end - p.capturedEnd());
            for (auto it = start.globalMatch(payload); it.hasNext();) {
                Message m;
                m.atUs = p.captured(1).toLongLong() * 1000000 + p.captured(2).toLongLong();
                m.toClient = p.captured(3).toUInt() == m_serverPort;
                m.startLine = it.next().captured(0).trimmed();
                out.append(m);
            }
        }
        return out;
    }

private:
    QProcess m_process;
    QString m_text;
    quint16 m_serverPort = 0;
};

// Milliseconds from the first message to the client that starts with 'ask' to the client's first
// later message that starts with 'answer'; -1 when either is missing.
double clientAnswered(const QVector<SipCapture::Message> &messages, const QString &ask, const QString &answer)
{
    for (int i = 0; i < messages.size(); ++i) {
        if (!messages.at(i).toClient || !messages.at(i).startLine.startsWith(ask))
            continue;
        for (int j = i + 1; j < messages.size(); ++j)
            if (!messages.at(j).toClient && messages.at(j).startLine.startsWith(answer))
                return (messages.at(j).atUs - messages.at(i).atUs) / 1000.0;
        return -1;
    }
    return -1;
}

} // namespace

class TestVoiceAnswersEndToEnd : public QObject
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
        QVERIFY(m_pulse.start());
    }
    void cleanupTestCase() { m_windowManager.reset(); }

    void everyAnswerLeavesAtOnce()
    {
        Sipp conference;
        QVERIFY(conference.startUas(SipScenarios::answerThenAsk(3000, 0),
                                    {QStringLiteral("-m"), QStringLiteral("1"), QStringLiteral("-timeout"),
                                     QStringLiteral("600s")}));
        Kamailio voiceServer;
        voiceServer.setRoutes({{kConferenceNumber, QStringLiteral("127.0.0.2:%1").arg(conference.port())}});
        QVERIFY(voiceServer.start({{kPhoneUser, kPhonePassword}}));
        const QString voiceServerAddress = QStringLiteral("127.0.0.1:%1").arg(voiceServer.port());
        SipCapture capture;
        QString why;
        if (!capture.start(voiceServer.port(), &why))
            QSKIP(qPrintable(QStringLiteral("no capture on loopback: ") + why));

        E2eMeeting m;
        const auto report = [&] {
            std::fprintf(stderr, "--- conference:\n%s\n", qPrintable(conference.messages().right(8000)));
            m.report();
        };
        // The account has a phone of its own on the voice server: the client registers it.
        m.accountFields = QStringLiteral("<voipEnabled>1</voipEnabled><voipUser>%1</voipUser><voipPassword>%2</voipPassword>")
                              .arg(kPhoneUser, kPhonePassword);
        E2E_VERIFY(m.startServers());
        QString record = m.meetingRecord(kAccessCode, QStringLiteral("Weekly Review"),
                                         QStringLiteral("<voipip>%1</voipip><voippin>%2</voippin>")
                                             .arg(voiceServerAddress, kConferenceNumber));
        record.replace(QStringLiteral("<v>0</v>"), QStringLiteral("<v>1</v>"));
        m.addRulesFirst({commandRule(QStringLiteral("getSessionGuidFromPin"),
                                     record + QStringLiteral("<host>1</host><mod>1</mod><userType>2</userType>"),
                                     {{QStringLiteral("pin"), kAccessCode}})});
        Client &host = m.host;
        E2E_VERIFY(host.setSetting(QStringLiteral("pref_enablePhone"), true));
        E2E_VERIFY(host.setSetting(QStringLiteral("pref_voipServerAddress_Tq5"), voiceServerAddress));
        E2E_VERIFY(host.setSetting(QStringLiteral("pref_voipTcp"), true));
        E2E_VERIFY(host.setSetting(QStringLiteral("custom_voipLocalAddress"), QStringLiteral("127.0.0.1")));
        E2E_VERIFY(host.setSetting(QStringLiteral("pref_voipPort"), SipPeers::freePort()));
        E2E_VERIFY(m.hostSignsIn());
        E2E_VERIFY(waitUntil([&] { return host.logged(QStringLiteral("VoIP: Registered")); }, 20000));

        // 1. A caller rings the client's own number through the voice server and hangs up before
        // anybody answers: the client rings back, and ends the call once the caller gives up.
        Sipp caller;
        E2E_VERIFY(caller.startUac(SipScenarios::ringThenCancel(1500), voiceServerAddress, kPhoneUser));
        E2E_VERIFY(caller.waitForExit(30000));
        if (caller.exitCode() != 0)
            std::fprintf(stderr, "--- caller:\n%s\n", qPrintable(caller.messages().right(8000)));
        E2E_VERIFY(caller.exitCode() == 0);

        // 2. The host joins the meeting and the client dials its conference, which answers; after
        // a while the conference hangs up.
        E2E_VERIFY(m.hostJoins());
        E2E_VERIFY(waitUntil([&] { return !host.logLines(QStringLiteral("VoIP: Call ")).filter(QStringLiteral(" Connected")).isEmpty(); },
                             30000));
        E2E_VERIFY(conference.waitForExit(30000));
        E2E_VERIFY(conference.exitCode() == 0);

        // Each answer of the client, from the moment what asked for it reached the client (the
        // acknowledged 200 is the first after the client's INVITE to the conference: an earlier
        // one answered its registration).
        double ringing = -1, cancelled = -1, ack = -1, byeAnswer = -1;
        waitUntil([&] {
            const QVector<SipCapture::Message> messages = capture.messages();
            const int dialled = int(std::find_if(messages.cbegin(), messages.cend(), [](const SipCapture::Message &c) {
                                        return !c.toClient && c.startLine.startsWith(QLatin1String("INVITE sip:8"));
                                    }) - messages.cbegin());
            ringing = clientAnswered(messages, QStringLiteral("INVITE sip:%1@").arg(kPhoneUser), QStringLiteral("SIP/2.0 180"));
            cancelled = clientAnswered(messages, QStringLiteral("CANCEL "), QStringLiteral("SIP/2.0 487"));
            ack = clientAnswered(messages.mid(dialled), QStringLiteral("SIP/2.0 200"), QStringLiteral("ACK "));
            byeAnswer = clientAnswered(messages, QStringLiteral("BYE "), QStringLiteral("SIP/2.0 200"));
            return ringing >= 0 && cancelled >= 0 && ack >= 0 && byeAnswer >= 0;
        }, 5000);
        qInfo("the client's answers (ms): 180 to INVITE %.1f, 487 after CANCEL %.1f, ACK to 200 %.1f, 200 to BYE %.1f "
              "(load per core %.2f)",
              ringing, cancelled, ack, byeAnswer, krLoadStretch());
        // On a loaded machine an answer is late twice over: the window's thread waits longer for
        // a core, and the stack's work in its turn is spread over more slices. The bound stays
        // well below the seconds of a stack left unturned.
        const double bound = 100 * krLoadStretch() * krLoadStretch() * krSanitizerSlowdown();
        for (const double delay : {ringing, cancelled, ack, byeAnswer}) {
            if (delay < 0 || delay > bound) {
                for (const SipCapture::Message &c : capture.messages())
                    std::fprintf(stderr, "capture %lld %s %s\n", c.atUs, c.toClient ? "->client" : "client->", qPrintable(c.startLine));
                report();
            }
            QVERIFY2(delay >= 0 && delay <= bound, qPrintable(QStringLiteral("an answer took %1 ms").arg(delay)));
        }
        E2E_VERIFY(host.terminate());
    }
};

int main(int argc, char *argv[])
{
    PrivateDisplay display;
    QByteArray why;
    if (!display.start(1280, 1024, 24, &why)) {
        std::printf("SKIP   : TestVoiceAnswersEndToEnd needs an X display: %s\n", why.constData());
        return 77;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("QT_XCB_GL_INTEGRATION", "none");
    QApplication app(argc, argv);
    TestVoiceAnswersEndToEnd test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_voiceanswersendtoend.moc"
