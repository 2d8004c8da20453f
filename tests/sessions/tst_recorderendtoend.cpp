// Recording and playback through the recorder with the real sharing library on a private X display:
// a host joins a meeting by its access code (the web-service simulator finds the data-server
// simulator, which has a recorder terminal), records it, stops and shares the recording, then plays
// it back into the meeting; pause, resume, a 30-second jump, a slider jump and stop reach the
// recorder terminal as its commands. Every observation is what the two peers recorded.

#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>
#include <QtCore/QRegularExpression>
#include <QtTest/QSignalSpy>
#include <QtTest/QtTest>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QSlider>

#include <memory>

#include "../corvaview/engine/dataserversim.h"
#include "../sharingclient/testhost.h"
#include "../widgets/widgetpeer.h"
#include "app/core/pref.h"
#include "app/startup/krstateengine.h"
#include "fakesessionshost.h"
#include "sessions/recorderdialog.h"
#include "sessions/recorderform.h"
#include "sharingclient/corvapresenter.h"
#include "sharingclient/corvaviewcall.h"
#include "sharingclient/corvaviewclient.h"
#include "tests/support/privatedisplay.h"

namespace {

const QString kAccessCode = QStringLiteral("246813");
const QString kRecordingKey = QStringLiteral("87654321");

QJsonObject meetingLookup(quint16 dataPort)
{
    const QString record = QStringLiteral("<pin>%1</pin><title>Review</title>"
                                          "<guid>{5e551000-0000-0000-0000-0000000000e3}</guid><ipdns>127.0.0.1</ipdns>"
                                          "<ip>127.0.0.1</ip><port>%2</port><s>2</s>"
                                          "<clientGuid>{c11e0000-0000-0000-0000-00000000a003}</clientGuid>"
                                          "<alias>Ann</alias>")
                               .arg(kAccessCode)
                               .arg(dataPort);
    return WidgetPeer::rule(QJsonObject{{QStringLiteral("query"),
                                         QJsonObject{{QStringLiteral("command"), QStringLiteral("getSessionGuidFromPin")},
                                                     {QStringLiteral("pin"), kAccessCode}}}},
                            QJsonObject{{QStringLiteral("body"), QStringLiteral("<corvaview>%1</corvaview>").arg(record)}});
}

// Every question is answered Yes (sharing the stopped recording), every other box Ok.
class YesDialogs : public AnsweringDialogs
{
public:
    int exec(QMessageBox *box) override
    {
        texts << box->text();
        return (box->standardButtons() & QMessageBox::Yes) ? int(QMessageBox::Yes) : int(QMessageBox::Ok);
    }
};

} // namespace

class TestRecorderEndToEnd : public QObject
{
    Q_OBJECT
    WidgetPeer m_peer;
    YesDialogs m_yes;

    // The recorder terminal's lines that carry a command text.
    QStringList recorderTexts(DataServerSim &server) const
    {
        QStringList out;
        static const QRegularExpression text(QStringLiteral("^RECORDER \\S+ text=(\\S+)"));
        for (const QString &line : server.lines()) {
            const QRegularExpressionMatch m = text.match(line);
            if (m.hasMatch())
                out << m.captured(1);
        }
        return out;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_peer.start());
        Kr::setDialogSeam(&m_yes);
        KrStateEngine::instance()->startThread();
        KrConnection::setTimeouts(20000, 20000);
    }
    void cleanupTestCase()
    {
        m_peer.stop();
        KrStateEngine::destroyInstance();
    }

    void recordShareAndPlayBack()
    {
        DataServerSim dataServer;
        QVERIFY(dataServer.start({QStringLiteral("--recorder"), QStringLiteral("Rec")}));
        const QString key = QStringLiteral("<key>%1</key>").arg(kRecordingKey);
        m_peer.sim.setRules(QJsonArray{meetingLookup(dataServer.port),
                                       WidgetPeer::commandRule(QStringLiteral("recorder.record"), key),
                                       WidgetPeer::commandRule(QStringLiteral("recorder.shareRecording"), QString()),
                                       WidgetPeer::commandRule(QStringLiteral("recorder.play"), key),
                                       WidgetPeer::commandRule(QStringLiteral("recorder.updateDurations"), QString())});
        Pref::set(QStringLiteral("pref_autoShareRecordings_tq5"), true);

        TestHost clientHost;
        CorvaPresenter presenter;
        CorvaViewClient::Seams seams;
        seams.host = &clientHost;
        seams.presenter = &presenter;
        auto client = std::make_unique<CorvaViewClient>(nullptr, seams);
        client->call()->setCallTimeout(60000);

        // The meeting's host, with a host account.
        FakeSessionsHost host;
        host.xpsClient = m_peer.xps;
        host.account.isHost = host.account.validated = true;
        host.active.host = true;
        host.active.title = QStringLiteral("Review");
        host.active.accessCode = kAccessCode;
        host.sharingCode = kAccessCode;
        DialogRecord recorder(host, client.get());
        connect(client->call(), &CorvaViewCall::SignalConnected, &recorder, &DialogRecord::SlotCVConnected);
        connect(client->call(), &CorvaViewCall::SignalDisconnected, &recorder, &DialogRecord::SlotCVDisconnected);
        QSignalSpy enters(client.get(), &CorvaViewClient::SignalParticipantEnter);
        QVERIFY(!recorder.canStartRecording());

        QVERIFY(KR_SUCCEEDED(client->call()->SlotCallNow(kAccessCode, false)));
        QTRY_VERIFY_WITH_TIMEOUT(client->call()->isInCall(), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(recorder.canStartRecording(), 20000);
        const auto recorderAnnounced = [&] {
            for (const QList<QVariant> &enter : qAsConst(enters))
                if (enter.at(2).toInt() == 3 && enter.at(3).toString() == QLatin1String("Rec"))
                    return true;
            return false;
        };
        QTRY_VERIFY_WITH_TIMEOUT(recorderAnnounced(), 20000);

        // Record: the service is asked to record the meeting; the call confirms it.
        QSignalSpy recordState(&recorder, &DialogRecord::SignalRecordStartConfirmedChanged);
        QVERIFY(recorder.startRecording(false) >= 0);
        QTRY_COMPARE_WITH_TIMEOUT(recordState.count(), 2, 20000); // requested, answered
        const QList<QJsonObject> started = m_peer.commands(QStringLiteral("recorder.record"));
        QCOMPARE(started.size(), 1);
        QCOMPARE(WidgetPeer::parameter(started.at(0), QStringLiteral("p")), kAccessCode);
        recorder.SlotRecordStartConfirmed(true, false);
        // The start reply refreshes the list (the first refresh asks for the durations first);
        // stopping waits for that to settle.
        QTRY_VERIFY_WITH_TIMEOUT(recorder.canStopRecording(), 20000);

        // Stop and share: the stop names the recording, the sharing offer is accepted, and the
        // embedded pages hear of the new recording.
        QSignalSpy pages(&recorder, &DialogRecord::SignalCallJS);
        QVERIFY(recorder.requestStopRecording() >= 0);
        QTRY_COMPARE_WITH_TIMEOUT(m_peer.commands(QStringLiteral("recorder.record")).size(), 2, 20000);
        const QJsonObject stop = m_peer.commands(QStringLiteral("recorder.record")).at(1);
        QCOMPARE(WidgetPeer::parameter(stop, QStringLiteral("recordingkey")), kRecordingKey);
        QTRY_COMPARE_WITH_TIMEOUT(m_peer.commands(QStringLiteral("recorder.shareRecording")).size(), 1, 20000);
        const QJsonObject share = m_peer.commands(QStringLiteral("recorder.shareRecording")).at(0);
        QCOMPARE(WidgetPeer::parameter(share, QStringLiteral("ac")), kAccessCode);
        QCOMPARE(WidgetPeer::parameter(share, QStringLiteral("key")), kRecordingKey);
        QCOMPARE(pages.count(), 1);
        QCOMPARE(pages.at(0).at(0).toString(), DialogRecord::addRecordingCommand(kRecordingKey));
        QTRY_VERIFY_WITH_TIMEOUT(!recorder.isRecording() && recorder.canStartRecording(), 20000);

        // Play it back into the meeting, as the scene's recordings list does.
        recorder.setPlayNumber(kRecordingKey);
        recorder.playStart();
        QTRY_COMPARE_WITH_TIMEOUT(m_peer.commands(QStringLiteral("recorder.play")).size(), 1, 20000);
        const QJsonObject play = m_peer.commands(QStringLiteral("recorder.play")).at(0);
        QCOMPARE(WidgetPeer::parameter(play, QStringLiteral("p")), kAccessCode);
        QCOMPARE(WidgetPeer::parameter(play, QStringLiteral("k")), kRecordingKey);
        QTRY_COMPARE_WITH_TIMEOUT(recorder.playStatus(),
                                  QStringLiteral("Playback of %1 into %2 starting...").arg(kRecordingKey, kAccessCode),
                                  20000);
        QVERIFY(recorder.isPlayIntoMeeting());
        QVERIFY(recorder.SlotPlayStartConfirmed(true, false) >= 0); // the call reports the playback
        recorder.setPlaybackDuration(600);

        // Pause and resume, a 30-second jump, a slider jump, stop.
        recorder.playStart();
        QVERIFY(recorder.isPaused());
        recorder.playStart();
        QVERIFY(!recorder.isPaused());
        recorder.SlotBtnPlayStepForward(); // the dialog's own step button
        QCOMPARE(recorder.playback().position(), qint64(30));
        QSlider *slider = recorder.form()->sliderPlayback;
        QCOMPARE(slider->maximum(), 600);
        // The knob dragged to 2:00 and let go: one jump, to where it was let go.
        slider->setSliderDown(true);
        slider->setSliderPosition(120);
        slider->setSliderDown(false);
        QCOMPARE(recorder.playback().position(), qint64(120));
        recorder.playStop();
        const QStringList expected{QStringLiteral("recorder:playchat:0"), QStringLiteral("recorder:getduration"),
                                   QStringLiteral("recorder:pause"),      QStringLiteral("recorder:unpause"),
                                   QStringLiteral("recorder:jumpforward"), QStringLiteral("recorder:jumpto:120"),
                                   QStringLiteral("recorder:stop")};
        QTRY_COMPARE_WITH_TIMEOUT(recorderTexts(dataServer), expected, 20000);

        // Leaving the meeting ends the playback.
        QVERIFY(KR_SUCCEEDED(client->HangUpIfConnected()));
        QTRY_VERIFY_WITH_TIMEOUT(!recorder.isPlaying() && !recorder.isPlayRequested(), 20000);
    }
};

int main(int argc, char *argv[])
{
    PrivateDisplay display;
    QByteArray why;
    if (!display.start(1024, 768, 24, &why)) {
        std::printf("SKIP   : TestRecorderEndToEnd needs an X display: %s\n", why.constData());
        return 77;
    }
    QTEST_MAIN_IMPL(TestRecorderEndToEnd)
}

#include "tst_recorderendtoend.moc"
