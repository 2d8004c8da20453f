// The audio tuning wizard with the real telephony controller, registered with kamailio, which
// routes the service's two test numbers to sipp: "svraudtst" to a callee whose audio the test
// plays, "svrmictst" to one that sends back what it hears (-rtp_echo). The three tests run on a
// private PulseAudio: the prompt on the speaker, the server's audio, the microphone's echo.
#include <QtTest/QtTest>

#include <QtCore/QRandomGenerator>
#include <QtCore/QtEndian>
#include <QtNetwork/QUdpSocket>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>

#include "app/core/kr.h"
#include "app/core/krdialogseam.h"
#include "service/caccountinfo.h"
#include "telephony/sip/sipx.h"
#include "telephony/tqphone.h"
#include "telephony/ui/dialogvoiptuner.h"
#include "telephony/ui/ivoiptunerhost.h"
#include "telephony/ui/tqphonetunerphone.h"
#include "tests/telephony/sippeers.h"
#include "tests/telephony/sipscenarios.h"

namespace {
const QString kTunerPassword = QStringLiteral("tuner-pw-7");

// The wizard's main window: test calls go through the telephony controller as the window's do.
class PhoneTunerHost : public IVoipTunerHost
{
public:
    // Kept in call order, as the test ends by comparing the whole list: one call to each number
    // and no redial.
    QStringList dialled;
    QList<QVariantMap> reports;
    void dialVoice(const QString &number) override
    {
        dialled << number;
        tqphone::existing()->dial(QString(), number, QString(), 2, false);
    }
    void hangUpAll() override
    {
        // Looks the controller up without creating one, so a hang-up before or after its lifetime
        // does nothing.
        if (tqphone *phone = tqphone::existing())
            phone->hangUp(-1);
    }
    void reportClientEvent(const QVariantMap &details) override { reports << details; }
    bool isConnectedCall() override { return false; }
    void disconnectMeeting() override {}
    void hideForModalDialog(bool) override {}
    void showAllWindows() override {}
    void pressDialPadKey(char) override {}
    void testNetwork() override {}
    void openUrl(const QUrl &) override {}
    void openSoundControlPanel(int) override {}
};

// Answers each message box at once with Ok, since a modal box would block the test with nobody to
// close it. The texts are kept so that the test can check what the user would have read.
class TunerSeam : public KrDialogSeam
{
public:
    QStringList texts;
    int exec(QMessageBox *box) override
    {
        texts << box->text();
        return QMessageBox::Ok;
    }
    void show(QMessageBox *box) override { texts << box->text(); }
    int execDialog(QDialog *) override { return 0; }
};

// The server's audio: loud PCMU every 20 ms to the port of the client's offer.
class ServerAudio
{
public:
    // Keeps a reference to the socket, which must outlive this object. It is the socket whose port
    // the callee's answer names, so the packets come from where the client was told to expect
    // them. The first audio line of the offer gives the destination: "m=audio 40000 RTP" gives
    // 40000, and no match leaves 0, which valid() reports.
    ServerAudio(QUdpSocket &socket, const QString &offer) : m_socket(socket)
    {
        const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("m=audio (\\d+) RTP")).match(offer);
        m_port = m.hasMatch() ? quint16(m.captured(1).toUInt()) : 0;
        // The timer is a member, so the connection ends with the object and the captured pointer
        // cannot dangle. Packets go out only while an event loop runs.
        QObject::connect(&m_timer, &QTimer::timeout, [this] { sendOne(); });
        m_timer.start(20);
    }
    bool valid() const { return m_port != 0; }

private:
    void sendOne()
    {
        // A 12-byte RTP header and 160 one-byte samples, which is 20 ms at 8000 samples a second
        // and so matches the timer.
        QByteArray packet(12 + 160, Qt::Uninitialized);
        packet[0] = char(0x80);
        // Payload type 0 is PCMU. The top bit is the marker, set on the packet with sequence
        // number 0, where the audio starts.
        packet[1] = char(m_sequence == 0 ? 0x80 : 0x00);
        qToBigEndian<quint16>(m_sequence++, packet.data() + 2);
        qToBigEndian<quint32>(m_timestamp, packet.data() + 4);
        // The timestamp counts samples, not packets: sequence numbers 0, 1, 2 go with timestamps
        // 0, 160, 320.
        m_timestamp += 160;
        // The source identifier stays the same in each packet, so that the receiver sees one
        // continuous stream.
        qToBigEndian<quint32>(0x53565231u, packet.data() + 8);
        // PCMU stores its bits inverted, so clearing the low four picks the loudest step of
        // whichever segment the random high bits choose: 0x9c becomes 0x90.
        for (int i = 12; i < packet.size(); ++i)
            packet[i] = char(m_random.bounded(256) & 0xf0);
        m_socket.writeDatagram(packet, QHostAddress(QHostAddress::LocalHost), m_port);
    }
    QUdpSocket &m_socket;
    quint16 m_port = 0;
    quint16 m_sequence = 0;
    quint32 m_timestamp = 0;
    // A fixed seed gives the same noise in each run.
    QRandomGenerator m_random{7};
    QTimer m_timer;
};

// What the speaker plays, tried for a while: the sound server hands audio on in blocks.
double speakerLevel()
{
    double level = 0;
    // Stops at the first reading of 1000 or more, after ten at most. The result is the last
    // reading, not the highest, and the callers put it in their failure message.
    for (int i = 0; i < 10 && level < 1000; ++i)
        level = PulseServer::sinkLevel(QStringLiteral("kr_speaker"), 1500);
    return level;
}

// Compares only the end of each name, so whatever the system puts before the description does not
// matter. Gives the first match, or -1 when there is none.
int deviceIndex(const QStringList &names, const char *description)
{
    for (int i = 0; i < names.size(); ++i)
        if (names.at(i).endsWith(QLatin1String(description)))
            return i;
    return -1;
}
} // namespace

class TestVoipTunerPeers : public QObject
{
    Q_OBJECT
    PulseServer m_pulse;
    Kamailio m_kamailio;
    TunerSeam m_seam;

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
        QVERIFY(m_pulse.start());
    }

    void cleanupTestCase()
    {
        // The controller goes while the sound server, the registrar and the dialog seam, all
        // members of this object, still exist. Without a controller this deletes null, which does
        // nothing.
        delete tqphone::existing();
        Kr::setDialogSeam(nullptr);
    }

    void threeTestsAgainstTheServiceNumbers()
    {
        // The service's numbers: sipp callees on 127.0.0.2, reached through the registrar.
        QUdpSocket serverRtp;
        // Port 0 lets the system choose. The callee's scenario below needs the chosen port, so the
        // bind comes first.
        QVERIFY(serverRtp.bind(QHostAddress(QHostAddress::LocalHost), 0));
        Sipp audio, echo;
        // Both callees start long before they are called. The timed waits below can add up to 85
        // s, without the level measurements.
        const QStringList longer{QStringLiteral("-timeout"), QStringLiteral("180s")};
        QVERIFY(audio.startUas(SipScenarios::answerCall(serverRtp.localPort(), false, 0), longer));
        QString echoScenario = SipScenarios::answerCall(0, false, 0);
        // Here sipp itself must receive the audio to echo it, so its own media port keyword
        // replaces the 0. This relies on the exact text that answerCall() writes for port 0.
        echoScenario.replace(QStringLiteral("m=audio 0 RTP"), QStringLiteral("m=audio [media_port] RTP"));
        QVERIFY(echo.startUas(echoScenario, longer + QStringList{QStringLiteral("-rtp_echo"), QStringLiteral("-mp"),
                                                                 QString::number(SipPeers::freePort())}));
        // The routes need the callees' ports, so both callees are already running here.
        m_kamailio.setRoutes({{QLatin1String(DialogVoipTuner::AudioTestNumber), QStringLiteral("127.0.0.2:%1").arg(audio.port())},
                              {QLatin1String(DialogVoipTuner::EchoTestNumber), QStringLiteral("127.0.0.2:%1").arg(echo.port())}});
        QVERIFY(m_kamailio.start({{QStringLiteral("tuner"), kTunerPassword}}));
        Kr::setSetting(QStringLiteral("pref_voipServerAddress_Tq5"), QStringLiteral("127.0.0.1:%1").arg(m_kamailio.port()));

        tqphone *phone = tqphone::instance();
        QVERIFY(phone);
        phone->setOutgoingOnly(false);
        CAccountInfo account;
        account.validated = true;
        account.voipEnabled = true;
        account.voipUser = QStringLiteral("tuner");
        account.voipPassword = kTunerPassword;
        phone->resetVoipServer(true);
        phone->SlotXpsAccountInfo(account);
        QCOMPARE(phone->setRegistered(true, true), 0);
        auto *engine = qobject_cast<sipx *>(phone->engine());
        QVERIFY(engine);
        bool registered = false;
        // The call stands before the flag in the condition, so each retry tests a fresh value.
        QTRY_VERIFY_WITH_TIMEOUT(engine->isRegistered(&registered) >= 0 && registered, 10000);

        PhoneTunerHost host;
        TqphoneTunerPhone phoneSide;
        // Declared after host and phoneSide, so it is destroyed before them.
        DialogVoipTuner wizard(host, phoneSide);
        QVERIFY(TqphoneTunerPhone::connect(&wizard));
        // The microphone hears the line, where noise plays: the echo has something to send back.
        QVERIFY(m_pulse.playNoise());
        const int lineIn = deviceIndex(phoneSide.micDevices(), "KrLineIn");
        QVERIFY2(lineIn >= 0, qPrintable(phoneSide.micDevices().join(QLatin1Char('|'))));
        phoneSide.selectMicByIndex(lineIn);
        QVERIFY(deviceIndex(phoneSide.speakerDevices(), "KrSpeaker") >= 0);
        phoneSide.selectSpeakerByIndex(deviceIndex(phoneSide.speakerDevices(), "KrSpeaker"));

        // Test 1: the prompt plays on the speaker.
        wizard.on_btnStart_clicked();
        QCOMPARE(wizard.testState(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(PulseServer::playbackSinks().contains(QStringLiteral("kr_speaker")), 10000);
        wizard.on_btnYes_clicked();

        // Test 2: the service's audio number answers through the registrar and is heard.
        QCOMPARE(wizard.testState(), 2);
        QTRY_VERIFY_WITH_TIMEOUT(wizard.isVoiceConnected(), 15000);
        // Asks about the button within its group, leaving out whether the group itself is enabled.
        QVERIFY(wizard.yesButton()->isEnabledTo(wizard.questionGroup()));
        QVERIFY(audio.messages().contains(QStringLiteral("INVITE sip:svraudtst@")));
        // Possible only once the INVITE has arrived, because the client's audio port is read from
        // it.
        ServerAudio server(serverRtp, audio.messages());
        QVERIFY2(server.valid(), qPrintable(audio.messages()));
        const double heard = speakerLevel();
        QVERIFY2(heard >= 1000, qPrintable(QStringLiteral("the server's audio: %1").arg(heard)));
        wizard.on_btnYes_clicked();
        // Leaving the test ends its call.
        QVERIFY(audio.waitForExit(10000));
        // sipp exits with 0 only if its calls ran through the scenario successfully.
        QCOMPARE(audio.exitCode(), 0);

        // Test 3: the echo number plays the microphone back.
        QCOMPARE(wizard.testState(), 3);
        QTRY_VERIFY_WITH_TIMEOUT(echo.messages().contains(QStringLiteral("INVITE sip:svrmictst@")), 15000);
        QTRY_COMPARE_WITH_TIMEOUT(wizard.micResult()->text(), QStringLiteral("Testing..."), 10000);
        QTRY_VERIFY(wizard.yesButton()->isEnabledTo(wizard.questionGroup()));
        const double echoed = speakerLevel();
        QVERIFY2(echoed >= 1000, qPrintable(QStringLiteral("the echo: %1").arg(echoed)));
        // Drops the earlier texts, so the count below covers only boxes raised by the last answer.
        m_seam.texts.clear();
        wizard.on_btnYes_clicked();
        QCOMPARE(wizard.speakerResult()->text(), QStringLiteral("PASSED"));
        QCOMPARE(wizard.serverResult()->text(), QStringLiteral("PASSED"));
        QCOMPARE(wizard.micResult()->text(), QStringLiteral("PASSED"));
        QCOMPARE(m_seam.texts.size(), 1);
        QVERIFY(m_seam.texts.first().startsWith(QStringLiteral("Congratulations!")));
        QVERIFY(echo.waitForExit(10000));
        QCOMPARE(echo.exitCode(), 0);
        QCOMPARE(host.dialled, (QStringList{QStringLiteral("svraudtst"), QStringLiteral("svrmictst")}));
        // The final report must name the microphone chosen above, not a default one.
        QCOMPARE(host.reports.last().value(QStringLiteral("mic")).toString(), phoneSide.micDevices().value(lineIn));
    }
};

// The wizard is made of widgets, so the test needs the full QApplication this macro creates.
QTEST_MAIN(TestVoipTunerPeers)
#include "tst_voiptunerpeers.moc"
