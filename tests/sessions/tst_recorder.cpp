// The recorder: which numbers play, how playback is started and tracked, the recent numbers, and
// what a stopped recording tells the embedded pages.

#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>
#include <QtTest/QtTest>

#include "fakesessionshost.h"
#include "platform/krhresult.h"
#include "service/xps.h"
#include "sessions/recorderdialog.h"
#include "sessions/recorderplaybackcontrol.h"

// Covers the playback control on its own, then the whole dialog against a fake host whose flags
// describe the call and whose call list notes what was dialled. The dialog gets no sharing client,
// so the tests call slots such as SlotPlayStartConfirmed() themselves where a call would report
// something.
class TestRecorder : public QObject
{
    Q_OBJECT
    RecordingDialogs m_dialogs;
    // Holds the ini files of the tests and is deleted with the test object, so the recent numbers
    // never mix with the application's own settings.
    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        Kr::setDialogSeam(&m_dialogs);
        Kr::initSettings();
    }
    // Message texts pile up in the shared seam; emptying them makes texts.value(0) the first
    // message of the current test or row.
    void init() { m_dialogs.texts.clear(); }

    void playbackNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("number");
        QTest::newRow("eight digits") << "12345678" << "12345678";
        QTest::newRow("seven") << "1234567" << "";
        // A longer run of digits is refused, not cut down to eight.
        QTest::newRow("nine") << "123456789" << "";
        // A leading zero does not count, and 1234567 is one digit short.
        QTest::newRow("leading zero leaves seven") << "01234567" << "";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("letters only") << "abcdefgh" << "";
        // Digits are not collected across the whole text: the 1 in alert(1) would make nine. Only
        // the run of eight comes back, without the text around it.
        QTest::newRow("digits inside other text") << "x12345678');alert(1)//" << "12345678";
    }
    void playbackNumber()
    {
        QFETCH(QString, text);
        QFETCH(QString, number);
        QCOMPARE(RecorderPlaybackControl::playbackNumber(text), number);
    }

    void durationAndSliderGrowth()
    {
        RecorderPlaybackControl p;
        // A negative length means unknown: the duration reads 0 and the slider starts with a
        // provisional maximum of 100.
        p.startPlayback(-1);
        QCOMPARE(p.duration(), qint64(0));
        QCOMPARE(p.sliderMaximum(), 100);
        // Zero and negative lengths are refused and leave the provisional maximum alone.
        QVERIFY(!p.setDuration(0));
        QVERIFY(!p.setDuration(-5));
        QCOMPARE(p.sliderMaximum(), 100);
        // Reaching the maximum is not enough to grow it; the position has to pass it, which the
        // next tick does.
        for (int i = 0; i < 100; ++i)
            p.tick(false);
        QCOMPARE(p.sliderMaximum(), 100);
        p.tick(false); // 101 passes 100: 101 + 50
        QCOMPARE(p.sliderMaximum(), 151);
        QCOMPARE(p.sliderValue(), 101);
        // Position 152 is the first beyond 151, so the maximum grows by half the position again,
        // to 228. The position keeps counting while the knob is held; only the slider value waits
        // at 101.
        while (p.position() < 152)
            p.tick(true); // held: the value stays
        QCOMPARE(p.sliderMaximum(), 152 + 76);
        QCOMPARE(p.sliderValue(), 101);
        QCOMPARE(p.positionText(QStringLiteral("Playing")), QStringLiteral("Playing: ") + Kr::durationText(152));

        // A real length replaces the grown maximum of 228, and the position text gains its second
        // part.
        QVERIFY(p.setDuration(600));
        QCOMPARE(p.sliderMaximum(), 600);
        p.tick(false);
        QCOMPARE(p.sliderMaximum(), 600); // a known length never grows
        QCOMPARE(p.positionText(QStringLiteral("Playing")),
                 QStringLiteral("Playing: %1 - %2").arg(Kr::durationText(153), Kr::durationText(600)));
    }

    void stepsAndSliderMoves()
    {
        RecorderPlaybackControl p;
        // A step is 30 seconds: two forward reach 60, one back returns to 30.
        p.startPlayback(600);
        p.step(true);
        p.step(true);
        QCOMPARE(p.position(), qint64(60));
        p.step(false);
        QCOMPARE(p.position(), qint64(30));
        QVERIFY(!p.moveTo(30)); // unchanged: no jump
        QVERIFY(p.moveTo(200));
        QCOMPARE(p.position(), qint64(200));
        p.gotoBeginning();
        QCOMPARE(p.position(), qint64(0));
    }

    void recentNumbers()
    {
        QSettings store(m_dir.filePath(QStringLiteral("recent.ini")), QSettings::IniFormat);
        // Without a store the call fails with an error code and does not touch the pointer.
        QCOMPARE(RecorderPlaybackControl::addRecentNumber(nullptr, QStringLiteral("12345678")), KR_E_FAIL);
        QCOMPARE(RecorderPlaybackControl::addRecentNumber(&store, QStringLiteral("11111111")), 0L);
        QCOMPARE(RecorderPlaybackControl::addRecentNumber(&store, QStringLiteral("22222222")), 0L);
        // A known number returns 1 and keeps its place, so 22222222, added last, stays in front.
        QCOMPARE(RecorderPlaybackControl::addRecentNumber(&store, QStringLiteral("11111111")), 1L);
        QCOMPARE(RecorderPlaybackControl::loadRecentNumbers(&store),
                 (QStringList{QStringLiteral("22222222"), QStringLiteral("11111111")}));
        // The word is a command here, not a number: it empties the list and is not stored.
        QCOMPARE(RecorderPlaybackControl::addRecentNumber(&store, QStringLiteral("clear")), 0L);
        QVERIFY(RecorderPlaybackControl::loadRecentNumbers(&store).isEmpty());
    }

    void addRecordingCommand_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("command");
        // A key of digits only goes between single quotes; other keys become an escaped string in
        // double quotes.
        QTest::newRow("digits") << "12345678" << "Ext.app.onCmd( { 'action':'addRecording', 'number':'12345678'} )";
        // Inside double quotes the single quote cannot end the string, so the rest of the key
        // stays data.
        QTest::newRow("quote and script") << "1'});evil('" << "Ext.app.onCmd( { 'action':'addRecording', 'number':\"1'});evil('\"} )";
        // After C++ unescaping, the command holds a backslash before the quote, and a backslash
        // and n in place of the line break.
        QTest::newRow("double quote and newline") << "a\"\nb" << "Ext.app.onCmd( { 'action':'addRecording', 'number':\"a\\\"\\nb\"} )";
    }
    void addRecordingCommand()
    {
        QFETCH(QString, key);
        QFETCH(QString, command);
        QCOMPARE(DialogRecord::addRecordingCommand(key), command);
    }

    // Starting playback outside a call dials the number; only the 8 matched digits are dialled,
    // and a selected recording lends its length and its voice and data flags.
    void playOutsideCall_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<bool>("selectIt");
        QTest::addColumn<bool>("phone");
        QTest::addColumn<bool>("hasVoice");
        // After the number come three flags. The first is 1 only if the phone is on and the
        // recording has voice; the second is 1 for typed numbers and 0 for the selected recording,
        // whose hd is false; the third is 1 in all rows that dial.
        QTest::addColumn<QString>("dialled");
        QTest::addColumn<int>("sliderMaximum");
        QTest::newRow("typed number") << "12345678" << false << true << true << "dial 12345678 1 1 1" << 100;
        QTest::newRow("text around digits") << " 12345678;x" << false << true << true << "dial 12345678 1 1 1" << 100;
        QTest::newRow("selected with voice") << "23456789" << true << true << true << "dial 23456789 1 0 1" << 900;
        QTest::newRow("selected, phone off") << "23456789" << true << false << true << "dial 23456789 0 0 1" << 900;
        QTest::newRow("selected without voice") << "23456789" << true << true << false << "dial 23456789 0 0 1" << 900;
        QTest::newRow("refused") << "0123456" << false << true << true << "" << 100;
    }
    void playOutsideCall()
    {
        QFETCH(QString, number);
        QFETCH(bool, selectIt);
        QFETCH(bool, phone);
        QFETCH(bool, hasVoice);
        QFETCH(QString, dialled);
        QFETCH(int, sliderMaximum);
        FakeSessionsHost host;
        host.phone = phone;
        QSettings store(m_dir.filePath(QStringLiteral("play.ini")), QSettings::IniFormat);
        // The rows share one file, and the last check expects exactly one recent number.
        store.clear();
        DialogRecord recorder(host, nullptr);
        recorder.setSettingsStore(&store);
        if (selectIt) {
            CRecordedSession r;
            r.h = number;
            r.t = 900;
            r.hv = hasVoice;
            r.hd = false;
            QCOMPARE(recorder.SlotSelectSession(r), 0L);
        }
        // Setting the number of the selected recording again keeps the selection, which is why its
        // length of 900 still reaches the slider.
        recorder.setPlayNumber(number);
        recorder.SlotBtnPlayStart();
        // Waits for whichever comes first, a dial or a message, as either may need the event loop.
        QTRY_VERIFY(!host.calls.isEmpty() || !m_dialogs.texts.isEmpty());
        if (dialled.isEmpty()) {
            // Ten characters cover the error code, the colon and the space, so the wording after
            // them may change freely.
            QCOMPARE(m_dialogs.texts.value(0).left(10), QStringLiteral("E0010205: "));
            QVERIFY(!recorder.isPlayRequested());
            QVERIFY(RecorderPlaybackControl::loadRecentNumbers(&store).isEmpty());
            return;
        }
        QCOMPARE(host.calls, QStringList{dialled});
        QVERIFY(recorder.isPlayRequested());
        QVERIFY(!recorder.isPlayIntoMeeting());
        QCOMPARE(recorder.playback().sliderMaximum(), sliderMaximum);
        // Skips the five characters of "dial " and takes the eight digits, so " 12345678;x" has to
        // be stored as 12345678.
        QCOMPARE(RecorderPlaybackControl::loadRecentNumbers(&store), QStringList{dialled.mid(5, 8)});
    }

    // A recording not playable in meetings: not selectable while the data call is up, refused when
    // a call came up after it was selected. Then the play timer counts the position.
    void playInCall()
    {
        FakeSessionsHost host;
        DialogRecord recorder(host, nullptr);
        CRecordedSession r;
        r.h = QStringLiteral("34567890");
        // Marks the recording as not playable in meetings; both refusals below depend on it.
        r.mp = false;
        QCOMPARE(recorder.SlotSelectSession(r), 0L); // no data call: selectable
        QCOMPARE(recorder.playNumber(), r.h);
        // The call comes up only after the selection was accepted, so starting playback has to
        // check again.
        host.inCall = true;
        recorder.SlotPlayGo();
        QCOMPARE(m_dialogs.texts.value(0).left(10), QStringLiteral("E0010103: "));
        QVERIFY(host.calls.isEmpty());

        QSignalSpy playing(&recorder, &DialogRecord::SignalIsPlayingRecordingChanged);
        QSignalSpy paused(&recorder, &DialogRecord::SignalPaused);
        // Stands in for the call's report that playback began; the refused start above left
        // nothing playing.
        recorder.SlotPlayStartConfirmed(true, false);
        QCOMPARE(playing.count(), 1);
        QVERIFY(recorder.isPlaying());
        recorder.SlotPlayTimer();
        recorder.SlotPlayTimer();
        QCOMPARE(recorder.playback().position(), qint64(2));
        // The timer signals the pause state on every tick, even when it has not changed.
        QCOMPARE(paused.count(), 2);
        QVERIFY(!paused.at(1).at(0).toBool());

        recorder.SlotStopPlayback(); // no library: nothing else happens
        recorder.SlotPlayStartConfirmed(false, false);
        QCOMPARE(recorder.playStatus(), QStringLiteral("Not Playing"));
        QCOMPARE(playing.count(), 2);

        // Reports the data call as up, after which selecting the same recording gives 1 and
        // empties the number.
        recorder.SlotCVConnected(QString(), false);
        QCOMPARE(recorder.SlotSelectSession(r), 1L);
        QVERIFY(recorder.playNumber().isEmpty());
    }

    void pauseAndResume()
    {
        FakeSessionsHost host;
        // In a call, playback goes into the meeting instead of being dialled.
        host.inCall = true;
        DialogRecord recorder(host, nullptr);
        QCOMPARE(recorder.SlotBtnPlayPause(), 0L); // nothing playing: nothing paused
        QVERIFY(!recorder.isPaused());
        recorder.setPlayNumber(QStringLiteral("12345678"));
        recorder.SlotPlayGo(); // into the meeting (no web service here)
        QVERIFY(recorder.isPlayRequested());
        QVERIFY(recorder.isPlayIntoMeeting());
        recorder.SlotPlayStartConfirmed(true, false);
        recorder.SlotBtnPlayStart(); // requested: pauses
        QVERIFY(recorder.isPaused());
        QSignalSpy paused(&recorder, &DialogRecord::SignalPaused);
        const qint64 at = recorder.playback().position();
        recorder.SlotPlayTimer();
        // A tick during a pause leaves the position alone but still signals, now with true.
        QCOMPARE(recorder.playback().position(), at);
        QVERIFY(paused.at(0).at(0).toBool());
        recorder.SlotBtnPlayStart(); // resumes
        QVERIFY(!recorder.isPaused());
    }

    // A recording someone else started: stopping it tells no page; one started here is announced.
    void stopRecordingAnnouncesOnlyOwn()
    {
        FakeSessionsHost host;
        host.inCall = true;
        // Recording needs a call in which the user is host, plus a validated host account.
        host.active.host = true;
        host.sharingCode = QStringLiteral("5551");
        host.account.isHost = true;
        host.account.validated = true;
        Xps *xps = Xps::instance();
        // Nothing has to answer at this address: the test delivers the replies itself through the
        // SlotXps slots.
        xps->setWebServerUrl(QUrl(QStringLiteral("http://127.0.0.1:1/")));
        xps->setLocationKey(QStringLiteral("test-key"));
        host.xpsClient = xps;
        DialogRecord recorder(host, nullptr);
        QSignalSpy js(&recorder, &DialogRecord::SignalCallJS);

        // Confirmed without a start request from this dialog, so it counts as someone else's
        // recording.
        recorder.SlotRecordStartConfirmed(true, false);
        QVERIFY(recorder.isRecording());
        recorder.requestStopRecording();
        QCOMPARE(js.count(), 0);
        recorder.SlotXpsStopRecording(true, CRecordedSession());
        QVERIFY(!recorder.isRecording());

        QVERIFY(recorder.canStartRecording());
        QVERIFY(recorder.startRecording(false) >= 0);
        // The start reply brings the key in h, and the page command later names the recording by
        // it.
        recorder.SlotXpsStartRecording(true, [] {
            CRecordedSession r;
            r.h = QStringLiteral("87654321");
            return r;
        }());
        recorder.SlotRecordStartConfirmed(true, false);
        recorder.requestStopRecording();
        // The pages are told on the stop request itself, before any stop reply has arrived.
        QCOMPARE(js.count(), 1);
        QCOMPARE(js.at(0).at(0).toString(), DialogRecord::addRecordingCommand(QStringLiteral("87654321")));
    }

    // The service has no list command: every refresh is answered at once with an empty list, so
    // recording can start again after it (a list that never came kept the request pending).
    void refreshLeavesRecordingPossible()
    {
        FakeSessionsHost host;
        host.inCall = true;
        host.active.host = true;
        host.account.isHost = true;
        host.account.validated = true;
        // The instance is shared by the whole process, so it is set up again here and the test
        // also works when run alone.
        Xps *xps = Xps::instance();
        xps->setWebServerUrl(QUrl(QStringLiteral("http://127.0.0.1:1/")));
        xps->setLocationKey(QStringLiteral("test-key"));
        host.xpsClient = xps;
        DialogRecord recorder(host, nullptr);
        QSignalSpy loaded(&recorder, &DialogRecord::SignalListLoaded);
        // The second round shows that the first left no request pending.
        for (int round = 1; round <= 2; ++round) {
            recorder.refresh(true);
            QVERIFY(!recorder.canStartRecording()); // waiting for the list
            // The empty list arrives through the event loop, not inside refresh(), so the waiting
            // state above can be seen.
            QTRY_COMPARE(loaded.count(), round);
            QVERIFY(recorder.canStartRecording());
        }
    }

    // While a playback is requested a recording can be neither selected nor joined: the refusal
    // must not read as success and start another playback.
    void joinRefusedWhilePlaybackRequested()
    {
        FakeSessionsHost host;
        DialogRecord recorder(host, nullptr);
        recorder.setPlayNumber(QStringLiteral("12345678"));
        // With no call up this dials at once, and the request stays open because no confirmation
        // follows.
        recorder.SlotPlayGo();
        QCOMPARE(host.calls, QStringList{QStringLiteral("dial 12345678 1 1 1")});
        CRecordedSession other;
        other.h = QStringLiteral("87654321");
        QVERIFY(recorder.SlotJoinSession(other) < 0);
        // Gives a wrongly started playback time to dial before the calls are counted.
        QTest::qWait(50);
        QCOMPARE(host.calls.size(), 1);
        QCOMPARE(recorder.playNumber(), QStringLiteral("12345678"));
    }

    void startRecordingOutsideCallRefused()
    {
        FakeSessionsHost host;
        DialogRecord recorder(host, nullptr);
        QCOMPARE(recorder.startRecording(false), KR_E_FAIL);
        // A fresh fake host is not in a call, so the user gets a message as well as the error
        // code.
        QCOMPARE(m_dialogs.texts.value(0).left(10), QStringLiteral("E0010204: "));
        QCOMPARE(recorder.recordStatus(), QStringLiteral("Disconnected"));
    }
};

// Creates the QApplication that the dialogs need and then runs the private slots in order of
// declaration, with initTestCase() first.
QTEST_MAIN(TestRecorder)
#include "tst_recorder.moc"
