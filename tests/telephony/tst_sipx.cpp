// The SIP engine against real peers on loopback: kamailio as registrar and proxy, sipp scenarios,
// and a private PulseAudio with virtual devices.

#include <QtCore/QDateTime>
#include <QtCore/QRandomGenerator>
#include <QtCore/QRegularExpression>
#include <QtCore/QSocketNotifier>
#include <array>
#include <QtCore/QtEndian>
#include <QtNetwork/QNetworkDatagram>
#include <QtNetwork/QTcpSocket>
#include <QtNetwork/QUdpSocket>
#include <QtTest/QtTest>
#include <QtWidgets/QMessageBox>

#include <atomic>
#include <chrono>
#include <functional>
#include <csignal>
#include <thread>

#include "app/core/kr.h"
#include "app/core/krdialogseam.h"
#include "platform/krhresult.h"
#include "sippeers.h"
#include "sipscenarios.h"
#include "telephony/krsoundiodevice.h"
#include "telephony/sip/sipx.h"
#include "telephony/sip/sipxenginegate.h"
#include "tests/support/loadstretch.h"
#include "tests/support/sanitizerslowdown.h"

namespace {
const QString kAlicePassword = QStringLiteral("alice-%1").arg(QCoreApplication::applicationPid());
const QString kBobPassword = QStringLiteral("bob-%1").arg(QCoreApplication::applicationPid());

// The cases that run over both of the engine's transports.
void transportRows()
{
    QTest::addColumn<bool>("tcp");
    QTest::newRow("udp") << false;
    QTest::newRow("tcp") << true;
}

// Opens the engine's hands on what a test must arrange that no device set-up can: a machine
// without a microphone.
class TestEngine : public sipx
{
public:
    void dropMicrophone() { m_mic.chosenIndex = -1; }
    // A sound plays from a source that is still open.
    bool soundPlaying() const { return m_output && m_source && m_source->isOpen(); }
};

// Mean magnitude of the next second of PCMU audio that reaches rtp (-1 when it does not come within
// 8 s: the sound server may hand the microphone over in blocks of up to two seconds).
double rtpLevel(QUdpSocket &rtp)
{
    while (rtp.hasPendingDatagrams()) // only what is sent from now on
        rtp.receiveDatagram();
    qint64 sum = 0;
    qint64 samples = 0;
    QElapsedTimer t;
    t.start();
    while (samples < 8000 && t.elapsed() < 8000) {
        QTest::qWait(20);
        while (rtp.hasPendingDatagrams()) {
            const QByteArray d = rtp.receiveDatagram().data();
            if (d.size() <= 12 || (quint8(d[1]) & 0x7f) != 0)
                continue;
            for (int i = 12; i < d.size(); ++i) {
                // G.711 mu-law expansion
                const quint8 u = quint8(~quint8(d[i]));
                sum += ((((u & 0x0f) << 3) + 0x84) << ((u & 0x70) >> 4)) - 0x84;
                ++samples;
            }
        }
    }
    return samples >= 8000 ? double(sum) / samples : -1;
}

// Plays loud PCMU noise to the engine as the callee would: one RTP packet every 20 ms from the
// callee's media socket to the media port the engine offered, for as long as it lives.
class RtpNoise
{
public:
    RtpNoise(QUdpSocket &socket, const QString &offer)
        : m_socket(socket)
    {
        const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("m=audio (\\d+) RTP")).match(offer);
        m_port = m.hasMatch() ? quint16(m.captured(1).toUInt()) : 0;
        QObject::connect(&m_timer, &QTimer::timeout, [this] { sendOne(); });
        m_timer.start(20);
    }
    bool valid() const { return m_port != 0; }

private:
    void sendOne()
    {
        QByteArray packet(12 + 160, Qt::Uninitialized);
        packet[0] = char(0x80);
        packet[1] = char(m_sequence == 0 ? 0x80 : 0x00); // PCMU, the marker on the first
        qToBigEndian<quint16>(m_sequence++, packet.data() + 2);
        qToBigEndian<quint32>(m_timestamp, packet.data() + 4);
        m_timestamp += 160;
        qToBigEndian<quint32>(0x4b523430u, packet.data() + 8);
        for (int i = 12; i < packet.size(); ++i)
            packet[i] = char(m_random.bounded(256) & 0xf0); // large magnitudes only
        m_socket.writeDatagram(packet, QHostAddress(QHostAddress::LocalHost), m_port);
    }

    QUdpSocket &m_socket;
    quint16 m_port = 0;
    quint16 m_sequence = 0;
    quint32 m_timestamp = 0;
    QRandomGenerator m_random{42};
    QTimer m_timer;
};

// The engine's name of a device of the test's sound server.
QString deviceNamed(const QStringList &names, const char *description)
{
    for (const QString &name : names) {
        if (name.endsWith(QLatin1String(description)))
            return name;
    }
    return QString();
}

// The INFO requests in a message trace, one per transaction (keyed by CSeq number): a request the
// engine sent again because the answer was slow to come is the same request.
QMap<int, QString> infoRequests(const QString &trace)
{
    QMap<int, QString> requests;
    static const QRegularExpression start(QStringLiteral("^INFO sip:"), QRegularExpression::MultilineOption);
    static const QRegularExpression cseq(QStringLiteral("^CSeq:\\s*(\\d+)\\s+INFO"),
                                         QRegularExpression::MultilineOption | QRegularExpression::CaseInsensitiveOption);
    QRegularExpressionMatchIterator it = start.globalMatch(trace);
    while (it.hasNext()) {
        const int at = it.next().capturedStart();
        // The request runs to the next trace entry (sipp separates them with a line of dashes).
        int end = trace.indexOf(QStringLiteral("\n---"), at);
        if (end < 0)
            end = trace.size();
        const QString request = trace.mid(at, end - at);
        const QRegularExpressionMatch number = cseq.match(request);
        if (number.hasMatch())
            requests.insert(number.captured(1).toInt(), request);
    }
    return requests;
}

// Mappings of memory this process shares with the sound server (PulseAudio's memfd or POSIX
// shared memory segments).
QStringList pulseSharedMemory()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {QStringLiteral("unreadable /proc/self/maps")};
    QStringList found;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        if (line.contains("memfd:pulseaudio") || line.contains("pulse-shm-"))
            found << QString::fromUtf8(line);
    }
    return found;
}

// From sipp's message log: the milliseconds from each request it sent that starts with 'ask' to
// the first later answer it received that starts with 'answer' (-1 for one never answered).
QVector<double> sippAnswerTimes(const QString &log, const QString &ask, const QString &answer)
{
    struct Message
    {
        QDateTime at;
        bool sent;
        QString firstLine;
    };
    static const QRegularExpression block(QStringLiteral(
        "^-+ (\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3})\\d*\\s*\\n(?:UDP|TCP) message (sent|received)[^\\n]*\\n\\s*([^\\n]*)"),
        QRegularExpression::MultilineOption);
    QVector<Message> messages;
    for (auto it = block.globalMatch(log); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        messages.append({QDateTime::fromString(m.captured(1), QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")),
                         m.captured(2) == QLatin1String("sent"), m.captured(3).trimmed()});
    }
    QVector<double> times;
    bool awaiting = false; // an ask went out and its answer has not come
    for (int i = 0; i < messages.size(); ++i) {
        if (!messages.at(i).sent && messages.at(i).firstLine.startsWith(answer))
            awaiting = false;
        if (!messages.at(i).sent || !messages.at(i).firstLine.startsWith(ask))
            continue;
        // The same ask sent again before its answer came is the far end's retransmission: the
        // answer is timed from the first send.
        if (awaiting)
            continue;
        awaiting = true;
        double took = -1;
        for (int j = i + 1; j < messages.size() && took < 0; ++j)
            if (!messages.at(j).sent && messages.at(j).firstLine.startsWith(answer))
                took = messages.at(i).at.msecsTo(messages.at(j).at);
        times.append(took);
    }
    return times;
}

QString local(quint16 port) { return QStringLiteral("127.0.0.1:%1").arg(port); }
QString uas(quint16 port) { return QStringLiteral("127.0.0.2:%1").arg(port); }
} // namespace

class TestSipx : public QObject
{
    Q_OBJECT
private:
    Kamailio m_kamailio;
    PulseServer m_pulse;
    std::unique_ptr<TestEngine> m_engine;
    // Where the engine's log and the registrar's output stood when the test function began.
    qint64 m_engineLogFrom = 0;
    int m_kamailioFrom = 0;

    static QString engineLogPath() { return Kr::userDataDir() + QStringLiteral("/tq5Voip.log"); }

    // Dials a sipp that answers; returns the connected call id or -1.
    int dialSipp(Sipp &sipp)
    {
        QSignalSpy connected(m_engine.get(), &voip::SignalVoipConnected);
        if (m_engine->SlotVoipDial(QStringLiteral("Alice"), QStringLiteral("meeting"), uas(sipp.port()), 0, 1, false) < 0)
            return -1;
        if (!connected.wait(20000) && connected.isEmpty()) {
            qWarning("no connection: %s", qPrintable(sipp.messages() + sipp.output()));
            return -1;
        }
        return connected.first().at(0).toInt();
    }

private slots:
    void initTestCase()
    {
        QString missing;
        if (!SipPeers::havePrograms(&missing))
            QSKIP(qPrintable(missing + QStringLiteral(" is not installed (scripts/deps/telephony.txt)")));
        // A failed test shows what its peers wrote and exchanged.
        SipPeers::showLogsWhen(&QTest::currentTestFailed);
        Kr::initSettings();
        // Media stays on loopback from the first moment.
        Kr::setSetting(QStringLiteral("custom_voipLocalAddress"), QStringLiteral("127.0.0.1"));
        QVERIFY(m_pulse.start());
        QVERIFY(m_kamailio.start({{QStringLiteral("alice"), kAlicePassword}, {QStringLiteral("bob"), kBobPassword}}));
    }

    // A started engine with alice's account, over TCP or UDP.
    void startEngine(bool tcp)
    {
        m_engine.reset();
        if (tcp)
            Kr::setSetting(QStringLiteral("pref_voipTcp"), true);
        m_engine.reset(new TestEngine);
        Kr::removeSetting(QStringLiteral("pref_voipTcp"));
        QCOMPARE(m_engine->initialize(), 0);
        QCOMPARE(m_engine->initialize(), 1);
        m_engine->setAccount(false, QStringLiteral("alice"), kAlicePassword, QStringLiteral("Alice"), QString(),
                             QStringLiteral("127.0.0.1"), local(m_kamailio.port()));
    }

    void init()
    {
        // A media port of its own: unset, every engine on the machine takes the library's 7078,
        // and the stack binds it shared, so another test's engine could get this call's audio.
        Kr::setSetting(QStringLiteral("pref_voipPort"), SipPeers::freePort());
        m_engineLogFrom = QFileInfo(engineLogPath()).size();
        m_kamailioFrom = m_kamailio.output().size();
        startEngine(false);
    }

    void cleanup()
    {
        m_engine.reset();
        if (!QTest::currentTestFailed())
            return;
        qWarning("kamailio's log:\n%s", qPrintable(m_kamailio.output().mid(m_kamailioFrom)));
        QFile log(engineLogPath());
        if (log.open(QIODevice::ReadOnly)) {
            // A log that was started afresh meanwhile is shown whole.
            if (log.size() >= m_engineLogFrom)
                log.seek(m_engineLogFrom);
            qWarning("the engine's log:\n%s", log.readAll().constData());
        }
    }

    void registersWithTheRegistrarWhenAsked()
    {
        bool registered = true;
        QCOMPARE(m_engine->isRegistered(&registered), 1);
        QCOMPARE(m_engine->setRegistration(true), 0);
        QCOMPARE(m_engine->setRegistration(true), 1);
        QTRY_COMPARE_WITH_TIMEOUT(m_engine->isRegistered(&registered), 0, 5000);
        QVERIFY(registered);
        QCOMPARE(m_engine->setRegistration(false), 0);
        QCOMPARE(m_engine->isRegistered(&registered), 1);
    }

    void turnsTheStackAsOftenAsItsWorkNeeds_data() { transportRows(); }

    // The stack is turned only as often as its work needs: rarely with nothing to do (what comes
    // in on its sockets turns it at once), hardly at all while nothing is registered, fast while a
    // registration is negotiated or a signing-out finishes.
    void turnsTheStackAsOftenAsItsWorkNeeds()
    {
        QFETCH(bool, tcp);
        if (tcp)
            startEngine(true);
        QTRY_COMPARE_WITH_TIMEOUT(m_engine->iteratePeriod(), sipx::kDormantPeriodMs, 5000);
        QVERIFY(m_engine->isWatchingSipSockets());
        QCOMPARE(m_engine->setRegistration(true), 0);
        QCOMPARE(m_engine->iteratePeriod(), sipx::kSetUpPeriodMs);
        QVERIFY(!m_engine->isWatchingSipSockets());
        QTRY_COMPARE_WITH_TIMEOUT(m_engine->isRegistered(nullptr), 0, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(m_engine->iteratePeriod(), sipx::kQuietPeriodMs, 10000);
        QVERIFY(m_engine->isWatchingSipSockets());
        QCOMPARE(m_engine->setRegistration(false), 0);
        QCOMPARE(m_engine->iteratePeriod(), sipx::kSetUpPeriodMs);
        QTRY_COMPARE_WITH_TIMEOUT(m_engine->iteratePeriod(), sipx::kDormantPeriodMs, 10000);
    }

    void aRequestIsAnsweredAtOnceAtTheSlowestPace_data() { transportRows(); }

    // At the slowest pace (nothing registered) a request is still answered at once (over TCP on a
    // connection accepted meanwhile): each of a few requests sent at random moments gets its answer
    // long before the next timed turn could have given it.
    void aRequestIsAnsweredAtOnceAtTheSlowestPace()
    {
        QFETCH(bool, tcp);
        if (tcp)
            startEngine(true);
        QTRY_COMPARE_WITH_TIMEOUT(m_engine->iteratePeriod(), sipx::kDormantPeriodMs, 5000);
        QVERIFY(m_engine->isWatchingSipSockets());
        const quint16 enginePort = quint16(m_engine->sipPort());
        QUdpSocket udp;
        QTcpSocket stream;
        QByteArray via = "SIP/2.0/UDP 127.0.0.1:";
        if (tcp) {
            stream.connectToHost(QHostAddress(QHostAddress::LocalHost), enginePort);
            QVERIFY(stream.waitForConnected(5000));
            via = "SIP/2.0/TCP 127.0.0.1:" + QByteArray::number(stream.localPort());
        } else {
            QVERIFY(udp.bind(QHostAddress(QHostAddress::LocalHost), 0));
            via += QByteArray::number(udp.localPort());
        }
        for (int round = 0; round < 4; ++round) {
            QTest::qWait(int(QRandomGenerator::global()->bounded(200, 1200)));
            const QByteArray id = QByteArray::number(QRandomGenerator::global()->generate());
            const QByteArray request = "OPTIONS sip:alice@127.0.0.1:" + QByteArray::number(enginePort) + " SIP/2.0\r\n"
                                       "Via: " + via + ";branch=z9hG4bK" + id + ";rport\r\n"
                                       "Max-Forwards: 70\r\nFrom: <sip:probe@127.0.0.1>;tag=" + id + "\r\n"
                                       "To: <sip:alice@127.0.0.1>\r\nCall-ID: " + id + "@127.0.0.1\r\n"
                                       "CSeq: 1 OPTIONS\r\nContent-Length: 0\r\n\r\n";
            QElapsedTimer answered;
            answered.start();
            if (tcp) {
                QCOMPARE(stream.write(request), qint64(request.size()));
                QTRY_VERIFY_WITH_TIMEOUT(stream.canReadLine(), 2 * sipx::kQuietPeriodMs);
            } else {
                QCOMPARE(udp.writeDatagram(request, QHostAddress::LocalHost, enginePort), qint64(request.size()));
                QTRY_VERIFY_WITH_TIMEOUT(udp.hasPendingDatagrams(), 2 * sipx::kQuietPeriodMs);
            }
            QVERIFY2(answered.elapsed() < sipx::kQuietPeriodMs / 3, qPrintable(QString::number(answered.elapsed())));
            QVERIFY(tcp ? stream.readLine().startsWith("SIP/2.0 ") : udp.receiveDatagram().data().startsWith("SIP/2.0 "));
            if (tcp) {
                // The rest of the answer: its header up to the blank line, then its body.
                int body = 0;
                for (QByteArray line; line != "\r\n";) {
                    QTRY_VERIFY_WITH_TIMEOUT(stream.canReadLine(), 5000);
                    line = stream.readLine();
                    if (line.toLower().startsWith("content-length:"))
                        body = line.mid(15).trimmed().toInt();
                }
                QTRY_VERIFY_WITH_TIMEOUT(stream.bytesAvailable() >= body, 5000);
                stream.read(body);
            }
            // The core turns fast for a moment to finish what it read, then rests again.
            QTRY_COMPARE_WITH_TIMEOUT(m_engine->iteratePeriod(), sipx::kDormantPeriodMs, 2000);
        }
    }

    void noSocketIsWatchedPastTheShutdown_data() { transportRows(); }

    // Taking the engine down (as the program's end does) leaves no watch on the library's sockets,
    // which go with its core: the hang-up on the way down used to watch them again, and the event
    // loop that releasing the sound turns then polled closed sockets ("QSocketNotifier: Invalid
    // socket").
    void noSocketIsWatchedPastTheShutdown()
    {
        QFETCH(bool, tcp);
        if (tcp)
            startEngine(true);
        QTRY_COMPARE_WITH_TIMEOUT(m_engine->iteratePeriod(), sipx::kDormantPeriodMs, 5000);
        QVERIFY(m_engine->isWatchingSipSockets());
        static QStringList notifierWarnings;
        notifierWarnings.clear();
        const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &text) {
            if (text.contains(QLatin1String("QSocketNotifier")))
                notifierWarnings << text;
        });
        QCOMPARE(m_engine->shutdown(), 0);
        QTest::qWait(200);
        qInstallMessageHandler(previous);
        QVERIFY(!m_engine->isWatchingSipSockets());
        QVERIFY(m_engine->findChildren<QSocketNotifier *>().isEmpty());
        QVERIFY2(notifierWarnings.isEmpty(), qPrintable(notifierWarnings.join(QLatin1Char('\n'))));
    }

    // The account's password reaches the engine in memory only: after a run that registered (with
    // the engine's debug log on) and after one that only held the account, no file of the user
    // holds it, and the saved credentials of an older run are gone. The engine's log is the
    // user's alone.
    void credentialsStayOutOfEveryFile()
    {
        m_engine.reset();
        const QString voipDir = Kr::userDataDir() + QStringLiteral("/voip");
        QVERIFY(QDir().mkpath(voipDir));
        const QByteArray oldPassword = "saved-" + QByteArray::number(QCoreApplication::applicationPid());
        QFile old(voipDir + QStringLiteral("/linphonerc"));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("[auth_info_0]\nusername=alice\npasswd=" + oldPassword + "\n");
        old.close();
        QFile::setPermissions(Kr::userDataDir(), QFile::permissions(Kr::userDataDir()) | QFile::ReadOther
                                                     | QFile::ExeOther);
        const auto filesHolding = [](const QList<QByteArray> &secrets) {
            QStringList found;
            QDirIterator files(QDir::homePath(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
            while (files.hasNext()) {
                QFile f(files.next());
                if (!f.open(QIODevice::ReadOnly))
                    continue;
                const QByteArray content = f.readAll();
                for (const QByteArray &secret : secrets)
                    if (content.contains(secret))
                        found << f.fileName();
            }
            return found;
        };
        const QList<QByteArray> secrets{kAlicePassword.toUtf8(), oldPassword};

        init();
        m_engine->setDebugLogging(true);
        QCOMPARE(m_engine->setRegistration(true), 0);
        bool registered = false;
        QTRY_VERIFY_WITH_TIMEOUT(m_engine->isRegistered(&registered) == 0, 5000);
        m_engine.reset();
        QCOMPARE(filesHolding(secrets), QStringList());

        init();
        QTest::qWait(200);
        m_engine.reset();
        QCOMPARE(filesHolding(secrets), QStringList());

        const QString log = Kr::userDataDir() + QStringLiteral("/tq5Voip.log");
        QVERIFY(QFileInfo(log).size() > 0);
        QCOMPARE(int(QFile::permissions(log)), int(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser
                                                   | QFile::WriteUser));
        QCOMPARE(int(QFile::permissions(Kr::userDataDir())),
                 int(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadUser | QFile::WriteUser
                     | QFile::ExeUser));
    }

    void registrationFailureReportsTheRegistrarsCode_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("code");
        QTest::newRow("wrong password") << "alice" << "wrong" << "401";
        QTest::newRow("refused user") << "blocked" << "x" << "403";
        QTest::newRow("unknown user") << "nobody" << "x" << "404";
    }
    void registrationFailureReportsTheRegistrarsCode()
    {
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(QString, code);
        QSignalSpy errors(m_engine.get(), &voip::SignalVoipErrorEvent);
        m_engine->setAccount(false, user, password, QString(), QString(), QStringLiteral("127.0.0.1"),
                             local(m_kamailio.port()));
        m_engine->setRegistration(true);
        QTRY_VERIFY_WITH_TIMEOUT(!errors.isEmpty(), 8000);
        QCOMPARE(errors.first().at(0).toString(), QStringLiteral("registration_failed"));
        QCOMPARE(errors.first().at(1).toString(), code);
        bool registered = true;
        QCOMPARE(m_engine->isRegistered(&registered), 1);
        QVERIFY(!registered);
    }

    void failedCallsShowTheStatusText_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        QTest::newRow("401") << 401 << "You are not authorized to connect to this meeting (401).";
        QTest::newRow("403") << 403 << "You are forbidden to access this meeting (403).";
        QTest::newRow("404") << 404 << "The meeting does not exist (404).";
        QTest::newRow("407") << 407 << "Proxy authentication required (407).";
        QTest::newRow("408") << 408 << "The connection timed out (408).";
        QTest::newRow("486") << 486 << "486";
    }
    void failedCallsShowTheStatusText()
    {
        QFETCH(int, code);
        QFETCH(QString, text);
        Sipp sipp;
        QVERIFY(sipp.startUas(SipScenarios::answerWithCode(code, QStringLiteral("Refused"))));
        QSignalSpy errors(m_engine.get(), &voip::SignalVoipErrorConnecting);
        QSignalSpy disconnected(m_engine.get(), &voip::SignalVoipDisconnected);
        // 1: done, the engine was running already.
        QCOMPARE(m_engine->SlotVoipDial(QStringLiteral("Alice"), QStringLiteral("meeting"), uas(sipp.port()), 0, 1,
                                        false), 1);
        // Generous: a loaded machine may lose the first datagrams to a peer still starting, and the
        // stack then waits for its transaction timer (32 s).
        QTRY_VERIFY_WITH_TIMEOUT(!errors.isEmpty(), 40000);
        QCOMPARE(errors.first().at(1).toString(),
                 QString(QStringLiteral("There was an error connecting to the voice server: ") + text));
        QTest::qWait(300);
        QCOMPARE(disconnected.size(), 1); // reported once, not again by the hang-up that follows
        QCOMPARE(disconnected.first().at(1).toBool(), true);
        QCOMPARE(m_engine->lastDialedUri(), QStringLiteral("sip:meeting@") + uas(sipp.port()));
    }

    void answersAnIncomingCall()
    {
        Sipp caller;
        QSignalSpy ringing(m_engine.get(), &voip::SignalVoipInRinging);
        QSignalSpy connected(m_engine.get(), &voip::SignalVoipConnected);
        QSignalSpy disconnected(m_engine.get(), &voip::SignalVoipDisconnected);
        QVERIFY(caller.startUac(SipScenarios::placeCall(200, 8000), local(quint16(m_engine->sipPort())),
                                QStringLiteral("alice")));
        QTRY_VERIFY_WITH_TIMEOUT(!ringing.isEmpty(), 20000);
        const int call = ringing.first().at(0).toInt();
        QCOMPARE(ringing.first().at(1).toBool(), true);
        QCOMPARE(ringing.first().at(3).toString(), QStringLiteral("5551234567"));
        int incoming = -1;
        m_engine->getIncomingCallId(0, &incoming);
        QCOMPARE(incoming, call);
        m_engine->SlotVoipAccept(call, -1, QString());
        QVERIFY(connected.wait(5000));
        QCOMPARE(connected.first().at(1).toBool(), false);
        // While its sound flows the stack is turned at the streaming pace, its socket watched: the
        // caller's BYE still ends the call at once.
        bool streamingPace = false;
        QTRY_VERIFY_WITH_TIMEOUT((streamingPace = m_engine->iteratePeriod() == sipx::kStreamingPeriodMs
                                                  && m_engine->isWatchingSipSockets())
                                     || !m_engine->isCallActive(-1),
                                 5000);
        QVERIFY2(streamingPace, qPrintable(QString::number(m_engine->iteratePeriod())));
        QVERIFY(caller.waitForExit(15000));
        QCOMPARE(caller.exitCode(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(disconnected.size(), 1, 3000);
        QCOMPARE(disconnected.first().at(1).toBool(), false);
        // An incoming call's end is first reported as ringing stopped.
        QCOMPARE(ringing.last().at(1).toBool(), false);
    }

    void dialsALinphoneCalleeThroughTheRegistrar()
    {
        Linphonec callee;
        QVERIFY(callee.start(true, QStringLiteral("bob"), kBobPassword, m_kamailio.port()));
        QSignalSpy connected(m_engine.get(), &voip::SignalVoipConnected);
        QSignalSpy disconnected(m_engine.get(), &voip::SignalVoipDisconnected);
        QVERIFY(m_engine->SlotVoipDial(QStringLiteral("Alice"), QStringLiteral("bob"), local(m_kamailio.port()), 0, 1,
                                       false) >= 0);
        QVERIFY2(connected.wait(30000), qPrintable(callee.output()));
        QCOMPARE(connected.first().at(1).toBool(), true);
        // Success-path waits: long enough for a peer under the sanitizers on a busy machine.
        QVERIFY(callee.waitForOutput(QStringLiteral("connected."), 20000));
        m_engine->SlotVoipHangUp(-1);
        QVERIFY2(callee.waitForOutput(QStringLiteral("ended"), 20000), qPrintable(callee.output()));
        QTest::qWait(300);
        QCOMPARE(disconnected.size(), 1); // reported by the hang-up, not again by the stack
        QCOMPARE(disconnected.first().at(1).toBool(), true);
    }

    void aRegisteredAccountIsReachedThroughTheRegistrar_data() { transportRows(); }

    // Also while the registered engine rests at the quiet pace.
    void aRegisteredAccountIsReachedThroughTheRegistrar()
    {
        QFETCH(bool, tcp);
        if (tcp)
            startEngine(true);
        QCOMPARE(m_engine->setRegistration(true), 0);
        bool registered = false;
        QTRY_VERIFY_WITH_TIMEOUT(m_engine->isRegistered(&registered) == 0, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(m_engine->iteratePeriod(), sipx::kQuietPeriodMs, 10000);
        Linphonec caller;
        QVERIFY(caller.start(false));
        QSignalSpy ringing(m_engine.get(), &voip::SignalVoipInRinging);
        QSignalSpy connected(m_engine.get(), &voip::SignalVoipConnected);
        caller.command(QStringLiteral("call sip:alice@") + local(m_kamailio.port()));
        QTRY_VERIFY_WITH_TIMEOUT(!ringing.isEmpty(), 20000);
        m_engine->SlotVoipAccept(ringing.first().at(0).toInt(), -1, QString());
        QVERIFY(connected.wait(5000));
        QVERIFY(caller.waitForOutput(QStringLiteral("connected."), 5000));
        caller.command(QStringLiteral("terminate"));
        QTRY_VERIFY_WITH_TIMEOUT(!m_engine->isCallActive(-1), 5000);
    }

    // A call over TCP placed through a proxy without any registration: the far end's requests come
    // on the connection the call went out on, watched while its sound flows, so they (sent at
    // random moments) are answered at once rather than at the stack's next timed turn, which would
    // hold most of them for a good part of the streaming pace. A few held up by a busy machine
    // are let pass.
    void aCallsRequestsAreAnsweredAtOnceWhileItsSoundFlows()
    {
        Sipp callee;
        QVERIFY(callee.startUas(SipScenarios::answerThenAsk(1500, 12)));
        Kamailio proxy;
        proxy.setRoutes({{QStringLiteral("8135790"), uas(callee.port())}});
        QVERIFY(proxy.start({}));
        startEngine(true);
        m_engine->setAccount(false, QStringLiteral("alice"), kAlicePassword, QStringLiteral("Alice"), QString(),
                             QStringLiteral("127.0.0.1"), local(proxy.port()));
        QSignalSpy connected(m_engine.get(), &voip::SignalVoipConnected);
        QVERIFY(m_engine->SlotVoipDial(QStringLiteral("Alice"), QStringLiteral("8135790"), local(proxy.port()), 0, 1, false) >= 0);
        QVERIFY2(connected.wait(20000) || !connected.isEmpty(), qPrintable(callee.messages()));
        QTRY_COMPARE_WITH_TIMEOUT(m_engine->iteratePeriod(), sipx::kStreamingPeriodMs, 5000);
        QVERIFY(callee.waitForExit(30000));
        QVERIFY2(callee.exitCode() == 0, qPrintable(callee.messages()));
        const QVector<double> answers = sippAnswerTimes(callee.messages(), QStringLiteral("OPTIONS "), QStringLiteral("SIP/2.0 200"));
        QCOMPARE(answers.size(), 12);
        QStringList times;
        for (const double took : answers)
            times << QString::number(took);
        const double late = sipx::kStreamingPeriodMs / 4 * krLoadStretch() * krSanitizerSlowdown();
        QVERIFY2(*std::min_element(answers.cbegin(), answers.cend()) >= 0
                     && std::count_if(answers.cbegin(), answers.cend(), [late](double took) { return took > late; }) <= 3,
                 qPrintable(QStringLiteral("answered after (ms): ") + times.join(QLatin1Char(' '))));
    }

    void rejectsAnIncomingCallWithBusyEverywhere()
    {
        Sipp caller;
        QSignalSpy ringing(m_engine.get(), &voip::SignalVoipInRinging);
        QVERIFY(caller.startUac(SipScenarios::placeCall(600, 0), local(quint16(m_engine->sipPort())),
                                QStringLiteral("alice")));
        QTRY_VERIFY_WITH_TIMEOUT(!ringing.isEmpty(), 20000);
        m_engine->SlotVoipReject(ringing.first().at(0).toInt());
        QVERIFY(caller.waitForExit(5000));
        QVERIFY2(caller.exitCode() == 0, qPrintable(caller.messages()));
        QVERIFY(caller.messages().contains(QStringLiteral("SIP/2.0 600")));
    }

    void ringToneChangedWhileRingingPlaysTheNewTone()
    {
        Sipp caller;
        QSignalSpy ringing(m_engine.get(), &voip::SignalVoipInRinging);
        QVERIFY(caller.startUac(SipScenarios::placeCall(600, 0), local(quint16(m_engine->sipPort())),
                                QStringLiteral("alice")));
        QTRY_VERIFY_WITH_TIMEOUT(!ringing.isEmpty(), 20000); // ringing here now
        const int call = ringing.first().at(0).toInt();
        QTest::qWait(200);
        // The old tone is rebuilt while its sound plays: the sound must stop first (the sanitizer
        // build sees a read of the freed tone otherwise).
        Kr::setSetting(QStringLiteral("custom_ringTone"), QStringLiteral("x:d=4,o=5,b=120:c,e,g"));
        QVERIFY(m_engine->startRing(call, 0, false, true, 0, true) >= 0);
        QTest::qWait(300);
        Kr::removeSetting(QStringLiteral("custom_ringTone"));
        m_engine->SlotVoipReject(call);
        QVERIFY(caller.waitForExit(5000));
    }

    // Stopping a sound lets Qt's output run the event loop, where a queued ring or prompt starts
    // the next one: that one plays on, with its own source.
    void aSoundStartedWhileTheLastStopsPlaysOn()
    {
        QVector<qint16> tone(8000 * 2);
        for (int i = 0; i < tone.size(); ++i)
            tone[i] = qint16(i % 40 < 20 ? 6000 : -6000);
        QVERIFY(m_engine->playSound(tone.constData(), tone.size(), true, nullptr) >= 0);
        QVERIFY(m_engine->soundPlaying());
        QTest::qWait(100);
        QMetaObject::invokeMethod(
            m_engine.get(), [&] { m_engine->playSound(tone.constData(), tone.size(), true, nullptr); },
            Qt::QueuedConnection);
        m_engine->stopSound(0);
        if (!m_engine->soundPlaying()) { // the output ran no events: the queued sound comes now
            QTest::qWait(50);
            QVERIFY(m_engine->soundPlaying());
        }
        QTest::qWait(500); // the output reads its source meanwhile
        QVERIFY(m_engine->soundPlaying());
        m_engine->stopSound(0);
        QVERIFY(!m_engine->soundPlaying());
    }

    void secondIncomingCallGetsBusyEverywhere()
    {
        Sipp first;
        Sipp second;
        QSignalSpy ringing(m_engine.get(), &voip::SignalVoipInRinging);
        QSignalSpy connected(m_engine.get(), &voip::SignalVoipConnected);
        QVERIFY(first.startUac(SipScenarios::placeCall(200, 2500), local(quint16(m_engine->sipPort())),
                               QStringLiteral("alice")));
        QTRY_VERIFY_WITH_TIMEOUT(!ringing.isEmpty(), 20000);
        m_engine->SlotVoipAccept(ringing.first().at(0).toInt(), -1, QString());
        QVERIFY(connected.wait(5000));
        QVERIFY(second.startUac(SipScenarios::placeCall(600, 0), local(quint16(m_engine->sipPort())),
                                QStringLiteral("alice")));
        QVERIFY(second.waitForExit(5000));
        QVERIFY2(second.exitCode() == 0, qPrintable(second.messages() + second.output()));
        QVERIFY(m_engine->isCallActive(-1)); // the first call goes on
        // The busy caller never rang here.
        for (const QList<QVariant> &r : qAsConst(ringing))
            QCOMPARE(r.at(0).toInt(), ringing.first().at(0).toInt());
    }

    void dtmfGoesAsTelephoneEventsWhenTheFarEndTakesThem()
    {
        QUdpSocket rtp;
        QVERIFY(rtp.bind(QHostAddress(QHostAddress::LocalHost), 0));
        Sipp callee;
        QVERIFY(callee.startUas(SipScenarios::answerCall(rtp.localPort(), true, 0)));
        const int call = dialSipp(callee);
        QVERIFY(call >= 0);
        for (ETone tone : {4, 5, 18}) { // key presses, a moment apart
            QCOMPARE(m_engine->SlotVoipSendToneDontPlayLocal(call, tone), 0);
            QTest::qWait(300);
        }
        // RFC 2833 packets: a 4-byte payload of a telephone-event type, the event code first.
        QSet<int> events;
        QElapsedTimer t;
        t.start();
        while (events.size() < 3 && t.elapsed() < 5000) {
            QTest::qWait(20);
            while (rtp.hasPendingDatagrams()) {
                QByteArray d(int(rtp.pendingDatagramSize()), 0);
                rtp.readDatagram(d.data(), d.size());
                const int type = quint8(d[1]) & 0x7f;
                if (d.size() == 16 && type >= 96)
                    events.insert(quint8(d[12]));
            }
        }
        QVERIFY2(events == (QSet<int>{1, 2, 11}), qPrintable(QString::number(events.size())));
        QVERIFY(!callee.messages().contains(QStringLiteral("INFO sip")));
        m_engine->SlotVoipHangUp(-1);
        QVERIFY(callee.waitForExit(5000));
    }

    void dtmfGoesAsInfoWithTheRelayBodyOtherwise()
    {
        QUdpSocket rtp;
        QVERIFY(rtp.bind(QHostAddress(QHostAddress::LocalHost), 0));
        Sipp callee;
        QVERIFY(callee.startUas(SipScenarios::answerCall(rtp.localPort(), false, 3)));
        const int call = dialSipp(callee);
        QVERIFY(call >= 0);
        for (ETone tone : {4, 5, 18}) { // key presses, a moment apart
            QCOMPARE(m_engine->SlotVoipSendToneDontPlayLocal(call, tone), 0);
            QTest::qWait(300);
        }
        // One request per key, in the order pressed; a slow answer may bring a request twice. Each
        // request is a transaction of its own, which a busy machine (or a sanitizer build) slows.
        QTRY_VERIFY2_WITH_TIMEOUT(infoRequests(callee.messages()).size() >= 3,
                                  qPrintable(callee.messages() + callee.output()), 30000);
        const QMap<int, QString> requests = infoRequests(callee.messages());
        QCOMPARE(requests.size(), 3);
        int key = 0;
        for (const QString &request : requests) {
            const char *digit = std::array<const char *, 3>{"1", "2", "#"}[key++];
            QVERIFY2(request.contains(QStringLiteral("Signal=%1\r\nDuration=300").arg(QLatin1String(digit))),
                     qPrintable(request));
            QVERIFY2(request.contains(QStringLiteral("Content-Type: application/dtmf-relay")), qPrintable(request));
        }
        m_engine->SlotVoipHangUp(-1);
        QVERIFY(callee.waitForExit(5000));
        QCOMPARE(callee.exitCode(), 0);
    }

    void codecOrderFollowsTheSpeedClass_data()
    {
        QTest::addColumn<int>("speed");
        QTest::addColumn<QStringList>("codecs");
        QTest::newRow("low") << 0 << QStringList{QStringLiteral("speex/8000")};
        QTest::newRow("normal") << 1 << QStringList{QStringLiteral("PCMU/8000"), QStringLiteral("PCMA/8000")};
        QTest::newRow("high") << 2
                              << QStringList{QStringLiteral("speex/16000"), QStringLiteral("G722/8000"),
                                             QStringLiteral("PCMU/8000"), QStringLiteral("PCMA/8000")};
    }
    void codecOrderFollowsTheSpeedClass()
    {
        QFETCH(int, speed);
        QFETCH(QStringList, codecs);
        m_engine->SlotVoipSetNetSpeed(0, speed, 0, true);
        QCOMPARE(m_engine->enabledCodecs(), codecs);
        // No preference keeps what was chosen.
        m_engine->SlotVoipSetNetSpeed(0, -1, 0, true);
        QCOMPARE(m_engine->enabledCodecs(), codecs);
    }

    void offerCarriesTheChosenCodecs()
    {
        QUdpSocket rtp;
        QVERIFY(rtp.bind(QHostAddress(QHostAddress::LocalHost), 0));
        Sipp callee;
        QVERIFY(callee.startUas(SipScenarios::answerCall(rtp.localPort(), true, 0)));
        QVERIFY(dialSipp(callee) >= 0); // dialled with the normal class
        const QString messages = callee.messages();
        const QRegularExpression m(QStringLiteral("m=audio (\\d+) RTP/AVP ([0-9 ]+)"));
        const QRegularExpressionMatch hit = m.match(messages);
        QVERIFY(hit.hasMatch());
        QCOMPARE(hit.captured(2).trimmed().section(QLatin1Char(' '), 0, 1), QStringLiteral("0 8"));
        // On the media port the engine was given, not the library's shared default.
        int port = 0;
        QCOMPARE(m_engine->getSourcePort(&port), 0);
        QCOMPARE(hit.captured(1).toInt(), port);
        m_engine->SlotVoipHangUp(-1);
        QVERIFY(callee.waitForExit(5000));
    }

    void listenOnlyCallWhenThereIsNoMicrophone()
    {
        m_engine->dropMicrophone();
        QUdpSocket rtp;
        QVERIFY(rtp.bind(QHostAddress(QHostAddress::LocalHost), 0));
        Sipp callee;
        QVERIFY(callee.startUas(SipScenarios::answerCall(rtp.localPort(), true, 0)));
        QVERIFY(dialSipp(callee) >= 0);
        QVERIFY(callee.messages().contains(QStringLiteral("a=recvonly")));
        m_engine->SlotVoipHangUp(-1);
        QVERIFY(callee.waitForExit(5000));
    }

    void microphoneMuteSilencesWhatTheCallSends()
    {
        QVERIFY(m_pulse.playNoise());
        QCOMPARE(m_engine->selectMic(deviceNamed(m_engine->micDeviceNames(), "KrLineIn"), false), 0);
        QUdpSocket rtp;
        QVERIFY(rtp.bind(QHostAddress(QHostAddress::LocalHost), 0));
        Sipp callee;
        QVERIFY(callee.startUas(SipScenarios::answerCall(rtp.localPort(), true, 0)));
        QVERIFY(dialSipp(callee) >= 0); // dialled unmuted
        const double open = rtpLevel(rtp);
        QVERIFY2(open > 1000, qPrintable(QString::number(open)));
        m_engine->SlotVoipSetMicMute(true);
        const double muted = rtpLevel(rtp);
        QVERIFY2(muted >= 0 && muted < 50, qPrintable(QString::number(muted))); // silence, still sent
        // A gain set meanwhile keeps it muted (and is what the call sends with once unmuted).
        m_engine->SlotVoipSetMicGain(99);
        const double stillMuted = rtpLevel(rtp);
        QVERIFY2(stillMuted >= 0 && stillMuted < 50, qPrintable(QString::number(stillMuted)));
        m_engine->SlotVoipSetMicMute(false);
        const double reopened = rtpLevel(rtp);
        QVERIFY2(reopened > 1000, qPrintable(QString::number(reopened)));
        m_engine->SlotVoipHangUp(-1);
        QVERIFY(callee.waitForExit(5000));
    }

    // Both ways, during a call: what the far end sends is heard on the ringer device with the
    // speakerphone on and on the speaker again with it off, each time on that device only.
    void speakerphoneMovesARunningCallToTheRingerDeviceAndBack()
    {
        const QStringList speakers = m_engine->speakerDeviceNames();
        QVERIFY(m_engine->selectSpeaker(deviceNamed(speakers, "KrSpeaker"), false) >= 0);
        QCOMPARE(m_engine->selectRinger(deviceNamed(speakers, "KrRinger"), false), 0);
        QUdpSocket rtp;
        QVERIFY(rtp.bind(QHostAddress(QHostAddress::LocalHost), 0));
        Sipp callee;
        QVERIFY(callee.startUas(SipScenarios::answerCall(rtp.localPort(), true, 0)));
        QVERIFY(dialSipp(callee) >= 0);
        RtpNoise noise(rtp, callee.messages());
        QVERIFY2(noise.valid(), qPrintable(callee.messages()));
        const auto heardOn = [](const char *sink) {
            QTRY_COMPARE_WITH_TIMEOUT(PulseServer::playbackSinks(), QStringList{QLatin1String(sink)}, 30000);
            const QString other = QLatin1String(sink) == QLatin1String("kr_speaker") ? QStringLiteral("kr_ringer")
                                                                                     : QStringLiteral("kr_speaker");
            // The sound server hands audio on in blocks, and a busy machine delays the restarted
            // stream: tries for up to 15 s before calling it silence (a heard try ends at once).
            double level = 0;
            for (int i = 0; i < 10 && level < 1000; ++i)
                level = PulseServer::sinkLevel(QLatin1String(sink), 1500);
            QVERIFY2(level >= 1000, qPrintable(QStringLiteral("%1 hears %2").arg(QLatin1String(sink)).arg(level)));
            const double elsewhere = PulseServer::sinkLevel(other, 1000);
            QVERIFY2(elsewhere < 50, qPrintable(QStringLiteral("%1 hears %2").arg(other).arg(elsewhere)));
        };
        heardOn("kr_speaker");
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(m_engine->setSpeakerphoneMode(true), 0);
        heardOn("kr_ringer");
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(m_engine->setSpeakerphoneMode(false), 0);
        heardOn("kr_speaker");
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(m_engine->setSpeakerphoneMode(true), 0);
        heardOn("kr_ringer");
        if (QTest::currentTestFailed())
            return;
        // The switches are local: the far end got the one INVITE of the call.
        QCOMPARE(callee.messages().count(QStringLiteral("INVITE sip:")), 1);
        m_engine->SlotVoipHangUp(-1);
        QVERIFY(callee.waitForExit(5000));
    }

    // Many switches in one call, with sound going both ways: each restarts the call's audio on
    // the device thread while the sound library's own threads carry the running streams; the
    // process lives through all of them and the call still sounds on the last device. The sound
    // comes and goes without memory shared with the sound server: the voice library frees a
    // stopped capture stream without its connection's lock, which with shared memory sends on
    // the connection from the stopping thread while the connection's own thread writes to it
    // (PulseAudio then aborts the process, now and then, on a busy machine).
    void speakerphoneSwitchedOverAndOverDuringACall()
    {
        QVERIFY(m_pulse.playNoise());
        QCOMPARE(m_engine->selectMic(deviceNamed(m_engine->micDeviceNames(), "KrLineIn"), false), 0);
        const QStringList speakers = m_engine->speakerDeviceNames();
        QVERIFY(m_engine->selectSpeaker(deviceNamed(speakers, "KrSpeaker"), false) >= 0);
        QCOMPARE(m_engine->selectRinger(deviceNamed(speakers, "KrRinger"), false), 0);
        QUdpSocket rtp;
        QVERIFY(rtp.bind(QHostAddress(QHostAddress::LocalHost), 0));
        Sipp callee;
        QVERIFY(callee.startUas(SipScenarios::answerCall(rtp.localPort(), true, 0)));
        QVERIFY(dialSipp(callee) >= 0);
        RtpNoise noise(rtp, callee.messages());
        QVERIFY2(noise.valid(), qPrintable(callee.messages()));
        QTRY_COMPARE_WITH_TIMEOUT(PulseServer::playbackSinks(), QStringList{QStringLiteral("kr_speaker")}, 30000);
        constexpr int kRounds = 16;
        for (int round = 1; round <= kRounds; ++round) {
            const bool on = round % 2 == 1;
            QCOMPARE(m_engine->setSpeakerphoneMode(on), 0);
            QTRY_VERIFY_WITH_TIMEOUT(!m_engine->isSwitchingDevices(), 30000);
            // A few turns of the running call between two switches.
            QTest::qWait(20);
        }
        QCOMPARE(m_engine->unguardedEngineUses(), 0);
        QCOMPARE(m_engine->stalledDeviceSwitches(), 0);
        QCOMPARE(pulseSharedMemory(), QStringList());
        QTRY_COMPARE_WITH_TIMEOUT(PulseServer::playbackSinks(), QStringList{QStringLiteral("kr_speaker")}, 30000);
        double level = 0;
        for (int i = 0; i < 10 && level < 1000; ++i)
            level = PulseServer::sinkLevel(QStringLiteral("kr_speaker"), 1500);
        QVERIFY2(level >= 1000, qPrintable(QString::number(level)));
        m_engine->SlotVoipHangUp(-1);
        QVERIFY(callee.waitForExit(5000));
    }

    // A sound server that does not answer (stopped) while the speakerphone is switched during a
    // call: the switch returns at once and the engine's thread keeps running; the user is told once
    // the switch has waited past its bound, and the call carries on with the voice engine (its
    // hang-up waits a bounded time, then says it could not be done). Once the server answers
    // again, the call's sound is heard on the new device.
    void aDeviceSwitchNeverStopsTheEnginesThread()
    {
        struct Boxes : KrDialogSeam {
            QStringList texts;
            int exec(QMessageBox *box) override { texts << box->text(); return QMessageBox::Ok; }
            void show(QMessageBox *box) override { texts << box->text(); box->deleteLater(); }
        } boxes;
        Kr::setDialogSeam(&boxes);
        const auto noSeam = qScopeGuard([] { Kr::setDialogSeam(nullptr); });
        const QStringList speakers = m_engine->speakerDeviceNames();
        QVERIFY(m_engine->selectSpeaker(deviceNamed(speakers, "KrSpeaker"), false) >= 0);
        QVERIFY(m_engine->selectRinger(deviceNamed(speakers, "KrRinger"), false) >= 0);
        QUdpSocket rtp;
        QVERIFY(rtp.bind(QHostAddress(QHostAddress::LocalHost), 0));
        Sipp callee;
        QVERIFY(callee.startUas(SipScenarios::answerCall(rtp.localPort(), true, 0)));
        QVERIFY(dialSipp(callee) >= 0);
        RtpNoise noise(rtp, callee.messages());
        QTRY_COMPARE_WITH_TIMEOUT(PulseServer::playbackSinks(), QStringList{QStringLiteral("kr_speaker")}, 30000);

        // The thread's own clock: how long it went without a turn while the server hung.
        QElapsedTimer sinceTurn;
        qint64 longestGap = 0;
        QTimer turns;
        QObject::connect(&turns, &QTimer::timeout, [&] {
            longestGap = qMax(longestGap, sinceTurn.restart());
        });
        QVERIFY(::kill(pid_t(m_pulse.pid()), SIGSTOP) == 0);
        // A switch that waited on this thread would wait for good: the server answers again after
        // 20 s whatever happens, and the switch is then seen to have taken that long.
        const pid_t server = pid_t(m_pulse.pid());
        std::atomic<bool> resumed{false};
        std::thread watchdog([server, &resumed] {
            for (int i = 0; i < 200 && !resumed; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            ::kill(server, SIGCONT);
        });
        const auto resume = qScopeGuard([&] {
            resumed = true;
            ::kill(server, SIGCONT);
            watchdog.join();
        });
        sinceTurn.start();
        turns.start(20);
        QElapsedTimer call;
        call.start();
        QCOMPARE(m_engine->setSpeakerphoneMode(true), 0);
        const qint64 switchReturned = call.elapsed();
        QTRY_VERIFY_WITH_TIMEOUT(!boxes.texts.isEmpty() || !m_engine->isSwitchingDevices(), 30000);
        const bool stalled = m_engine->isSwitchingDevices();
        qInfo("the switch returned after %lld ms; %s; the longest gap between turns was %lld ms", switchReturned,
              stalled ? "it waited on the sound server" : "it ended by itself", longestGap);
        QVERIFY2(switchReturned < 1000, qPrintable(QString::number(switchReturned)));
        // What the thread must do meanwhile is bounded: the engine's operations wait at most
        // kCoreWaitMs for the switch, and nothing else waits on the sound server (a loaded machine
        // may hold the thread back a little longer; the server is stopped for far longer).
        QVERIFY2(longestGap < 1000 * krLoadStretch(), qPrintable(QString::number(longestGap)));
        if (stalled) {
            QCOMPARE(m_engine->stalledDeviceSwitches(), 1);
            QCOMPARE(boxes.texts.size(), 1);
            QVERIFY(boxes.texts.first().contains(QStringLiteral("could not be switched")));
            QElapsedTimer hangUp;
            hangUp.start();
            QCOMPARE(m_engine->SlotVoipHangUp(-1), int(KR_E_FAIL));
            QVERIFY(hangUp.elapsed() < sipx::kCoreWaitMs + 1000);
        }
        ::kill(pid_t(m_pulse.pid()), SIGCONT);
        QTRY_VERIFY_WITH_TIMEOUT(!m_engine->isSwitchingDevices(), 60000);
        QTRY_COMPARE_WITH_TIMEOUT(PulseServer::playbackSinks(), QStringList{QStringLiteral("kr_ringer")}, 30000);
        double level = 0;
        for (int i = 0; i < 10 && level < 1000; ++i)
            level = PulseServer::sinkLevel(QStringLiteral("kr_ringer"), 1500);
        QVERIFY2(level >= 1000, qPrintable(QString::number(level)));
        m_engine->SlotVoipHangUp(-1);
        QVERIFY(callee.waitForExit(10000));
    }

    // While a device switch has the voice library (held open here, as a sound server that does
    // not answer would), the window thread leaves all of it alone: settings are kept and reach
    // the call once the switch is done, operations wait their bound and say they were not done,
    // questions are answered at once from what the engine knew, the stack's turns pass. What the
    // library reported on the device thread reaches the engine on its own thread afterwards.
    void theWindowThreadLeavesTheLibraryAloneDuringADeviceSwitch()
    {
        struct Boxes : KrDialogSeam {
            QStringList texts;
            int exec(QMessageBox *box) override { texts << box->text(); return QMessageBox::Ok; }
            void show(QMessageBox *box) override { texts << box->text(); box->deleteLater(); }
        } boxes;
        Kr::setDialogSeam(&boxes);
        const auto noSeam = qScopeGuard([] { Kr::setDialogSeam(nullptr); });
        QVERIFY(m_pulse.playNoise());
        QCOMPARE(m_engine->selectMic(deviceNamed(m_engine->micDeviceNames(), "KrLineIn"), false), 0);
        const QStringList speakers = m_engine->speakerDeviceNames();
        QVERIFY(m_engine->selectSpeaker(deviceNamed(speakers, "KrSpeaker"), false) >= 0);
        QVERIFY(m_engine->selectRinger(deviceNamed(speakers, "KrRinger"), false) >= 0);
        QUdpSocket rtp;
        QVERIFY(rtp.bind(QHostAddress(QHostAddress::LocalHost), 0));
        Sipp callee;
        QVERIFY(callee.startUas(SipScenarios::answerCall(rtp.localPort(), true, 0)));
        const int call = dialSipp(callee); // unmuted, normal codecs
        QVERIFY(call >= 0);
        const double open = rtpLevel(rtp);
        QVERIFY2(open > 1000, qPrintable(QString::number(open)));
        const QStringList codecs = m_engine->enabledCodecs();
        const int port = m_engine->sipPort();

        QSemaphore entered;
        QSemaphore released;
        SipxEngineGate::setRestartHook([&] {
            entered.release();
            released.tryAcquire(1, 60000);
        });
        const auto unhook = qScopeGuard([&] {
            released.release();
            SipxEngineGate::setRestartHook(nullptr);
            QTRY_VERIFY_WITH_TIMEOUT(!m_engine->isSwitchingDevices(), 30000);
        });
        QCOMPARE(m_engine->setSpeakerphoneMode(true), 0);
        QVERIFY(entered.tryAcquire(1, 10000));
        QVERIFY(m_engine->isSwitchingDevices());

        QSignalSpy micGain(m_engine.get(), &voip::SignalVoipMicGainChanged);
        struct Step
        {
            const char *what;
            std::function<int()> run;
            int expected; // done: any success
            bool waits;   // an operation waits for the switch up to its bound
        };
        const int failed = int(KR_E_FAIL);
        const int done = INT_MIN;
        const std::vector<Step> steps{
            // settings: kept for the call
            {"microphone mute", [&] { return m_engine->SlotVoipSetMicMute(true); }, done, false},
            {"speaker mute", [&] { return m_engine->SlotVoipSetSpeakerMute(true); }, done, false},
            {"speaker unmute", [&] { return m_engine->SlotVoipSetSpeakerMute(false); }, done, false},
            {"microphone gain", [&] { return m_engine->SlotVoipSetMicGain(30); }, done, false},
            {"speaker gain", [&] { return m_engine->SlotVoipSetSpeakerGain(40); }, done, false},
            {"codec class", [&] { return m_engine->SlotVoipSetNetSpeed(0, 2, 0, true); }, done, false},
            {"library log", [&] { return m_engine->setDebugLogging(true); }, done, false},
            {"account", [&] {
                 return m_engine->setAccount(false, QStringLiteral("alice"), kAlicePassword, QStringLiteral("Alice B"),
                                             QString(), QStringLiteral("127.0.0.1"), local(m_kamailio.port()));
             }, done, false},
            // questions: as last known
            {"call active", [&] { return int(m_engine->isCallActive(call)); }, 1, false},
            {"call duration", [&] { int s = -1; m_engine->getCallDuration(call, &s); return int(s >= 0); }, 1, false},
            {"microphone gain read", [&] { int v = -1; m_engine->getMicGain(&v); return v; }, 30, false},
            {"speaker gain read", [&] { int v = -1; m_engine->getSpeakerGain(&v); return v; }, 40, false},
            {"registered", [&] { return m_engine->isRegistered(nullptr); }, 1, false},
            {"codecs read", [&] { return int(m_engine->enabledCodecs() == codecs); }, 1, false},
            {"SIP port", [&] { return int(m_engine->sipPort() == port); }, 1, false},
            // operations: refused after their bound
            {"hang-up", [&] { return m_engine->SlotVoipHangUp(-1); }, failed, true},
            {"tone", [&] { return m_engine->SlotVoipSendToneDontPlayLocal(call, ETone(5)); }, 1, true},
            {"device list", [&] { return m_engine->rescanDevices(true); }, failed, true},
            {"registration", [&] { return m_engine->setRegistration(true); }, failed, true},
            {"dial", [&] {
                 return m_engine->SlotVoipDial(QStringLiteral("Alice"), QStringLiteral("other"), uas(callee.port()), 0,
                                               1, false);
             }, failed, true},
        };
        for (const Step &step : steps) {
            QElapsedTimer took;
            took.start();
            const int got = step.run();
            const qint64 ms = took.elapsed();
            QVERIFY2(step.expected == done ? got >= 0 : got == step.expected,
                     qPrintable(QStringLiteral("%1: %2, not %3").arg(QLatin1String(step.what)).arg(got).arg(step.expected)));
            // A wait is its bound (plus what the load adds); no wait is well below it.
            if (step.waits)
                QVERIFY2(ms >= sipx::kCoreWaitMs - 50 && ms < sipx::kCoreWaitMs + 1000 * krLoadStretch(),
                         qPrintable(QStringLiteral("%1: %2 ms").arg(QLatin1String(step.what)).arg(ms)));
            else
                QVERIFY2(ms < sipx::kCoreWaitMs / 2,
                         qPrintable(QStringLiteral("%1: %2 ms").arg(QLatin1String(step.what)).arg(ms)));
        }
        bool micMuted = false;
        m_engine->getMicMute(&micMuted);
        QVERIFY(micMuted);
        QCOMPARE(micGain.count(), 1);
        QTest::qWait(300); // the stack's turns
        QCOMPARE(m_engine->unguardedEngineUses(), 0);

        released.release();
        QTRY_VERIFY_WITH_TIMEOUT(!m_engine->isSwitchingDevices(), 30000);
        // Held past the notice's bound: the user was told, once.
        QCOMPARE(m_engine->stalledDeviceSwitches(), 1);
        QCOMPARE(boxes.texts.size(), 1);
        // The kept settings reached the call and the core. The restarted microphone may still
        // hand on what it took before (in blocks): silence within a few seconds.
        double muted = -1;
        for (int i = 0; i < 5 && !(muted >= 0 && muted < 50); ++i) {
            muted = rtpLevel(rtp);
            qInfo("after the switch: %.0f", muted);
        }
        QVERIFY2(muted >= 0 && muted < 50, qPrintable(QString::number(muted)));
        int gain = -1;
        QCOMPARE(m_engine->getMicGain(&gain), 0);
        QCOMPARE(gain, 30);
        QCOMPARE(m_engine->getSpeakerGain(&gain), 0);
        QCOMPARE(gain, 40);
        QCOMPARE(m_engine->enabledCodecs(),
                 (QStringList{QStringLiteral("speex/16000"), QStringLiteral("G722/8000"), QStringLiteral("PCMU/8000"),
                              QStringLiteral("PCMA/8000")}));
        QVERIFY(m_engine->isCallActive(call));
        QCOMPARE(m_engine->unguardedEngineUses(), 0);
        // The far end saw none of it: one INVITE, and the call is still up until hung up now.
        QCOMPARE(callee.messages().count(QStringLiteral("INVITE sip:")), 1);
        QCOMPARE(m_engine->SlotVoipHangUp(-1), 0);
        QVERIFY(callee.waitForExit(10000));
    }

    void devicesOfTheSoundServerAreListed()
    {
        const QStringList mics = m_engine->micDeviceNames();
        const QStringList speakers = m_engine->speakerDeviceNames();
        QVERIFY2(speakers.size() >= 2, qPrintable(speakers.join(QLatin1Char('|'))));
        QVERIFY(!mics.isEmpty());
        for (const QString &name : speakers + mics)
            QVERIFY(name.compare(QLatin1String("default"), Qt::CaseInsensitive) != 0);
        // Choosing by a prefix of the name finds the device.
        QCOMPARE(m_engine->selectSpeaker(speakers.last().left(speakers.last().size() - 2), true), 0);
        QCOMPARE(m_engine->currentSpeakerName(), speakers.last());
        QCOMPARE(m_engine->applyDevices(false), 0);
        QCOMPARE(m_engine->applyDevices(false), 1);
    }

    void gainsRoundTripWithoutDrift_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("readBack");
        QTest::newRow("full") << 99 << 99;
        QTest::newRow("silent") << 0 << 0;
        QTest::newRow("half") << 49 << 49;
        QTest::newRow("one") << 1 << 1;
        QTest::newRow("out of range") << 150 << 69;
    }
    void gainsRoundTripWithoutDrift()
    {
        QFETCH(int, level);
        QFETCH(int, readBack);
        int out = -1;
        m_engine->applyDevices(true);
        m_engine->SlotVoipSetMicGain(level);
        QCOMPARE(m_engine->getMicGain(&out), 0);
        QCOMPARE(out, readBack);
        for (int i = 0; i < 3; ++i) { // a read value written back stays put
            m_engine->SlotVoipSetSpeakerGain(out);
            QCOMPARE(m_engine->getSpeakerGain(&out), 0);
        }
        QCOMPARE(out, readBack);
        m_engine->SlotVoipSetRingerGain(level);
        QCOMPARE(m_engine->getRingerGain(&out), 0);
        QCOMPARE(out, readBack);
    }

    void muteDuringACallIsReportedAndBeforeACallOnlyStored()
    {
        QSignalSpy micMute(m_engine.get(), &voip::SignalVoipMicMuteChanged);
        QSignalSpy micLevel(m_engine.get(), &voip::SignalVoipMicLevelChanged);
        QSignalSpy speakerMute(m_engine.get(), &voip::SignalVoipSpeakerMuteChanged);
        m_engine->SlotVoipSetMicMute(false);
        m_engine->SlotVoipSetMicMute(true);
        QVERIFY(micMute.isEmpty()); // no call: only stored
        bool muted = false;
        m_engine->getMicMute(&muted);
        QVERIFY(muted);

        QUdpSocket rtp;
        QVERIFY(rtp.bind(QHostAddress(QHostAddress::LocalHost), 0));
        Sipp callee;
        QVERIFY(callee.startUas(SipScenarios::answerCall(rtp.localPort(), true, 0)));
        QVERIFY(dialSipp(callee) >= 0); // dialled unmuted
        m_engine->SlotVoipSetMicMute(true);
        QCOMPARE(m_engine->SlotVoipSetMicMute(false), 0);
        QCOMPARE(micMute.last().at(0).toBool(), false);
        QCOMPARE(m_engine->SlotVoipSetMicMute(true), 0);
        QCOMPARE(micMute.last().at(0).toBool(), true);
        QCOMPARE(micLevel.last().at(0).toInt(), 0);
        m_engine->SlotVoipSetSpeakerMute(true);
        QCOMPARE(m_engine->SlotVoipSetSpeakerMute(false), 0);
        QCOMPARE(m_engine->SlotVoipSetSpeakerMute(true), 0);
        QCOMPARE(speakerMute.last().at(0).toBool(), true);
        // The ringer is not the call: muting it leaves the call's audio alone.
        QCOMPARE(m_engine->setRingerMute(true), 0);
        m_engine->getSpeakerMute(&muted);
        QVERIFY(muted);
        QCOMPARE(m_engine->SlotVoipSetSpeakerMute(false), 0);
        QCOMPARE(m_engine->setRingerMute(false), 0);
        m_engine->getSpeakerMute(&muted);
        QVERIFY(!muted);
        m_engine->SlotVoipHangUp(-1);
        QVERIFY(callee.waitForExit(5000));
    }
};

QTEST_MAIN(TestSipx)
#include "tst_sipx.moc"
