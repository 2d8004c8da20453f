// The recorder's form and its "Recording Info" question: what the user names a recording is what
// the web service is asked to record or rename, and the record button and status line follow the
// record states.

#include <QtTest/QSignalSpy>
#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSlider>

#include "fakesessionshost.h"
#include "sessions/dialogrecordinfo.h"
#include "sessions/recorderdialog.h"
#include "sessions/recordedtableview.h"
#include "sessions/recorderform.h"
#include "widgets/krlineedit.h"
#include "../widgets/widgetpeer.h"

namespace {
constexpr long kFail = KR_E_FAIL;

CRecordedSession recording(const QString &key, qint64 seconds)
{
    CRecordedSession r;
    r.h = key;
    r.n = QStringLiteral("Name ") + key;
    r.t = seconds;
    r.hv = r.hd = true;
    return r;
}
} // namespace

class TestRecorderForm : public QObject
{
    Q_OBJECT
    WidgetPeer m_peer;

    // A host in a meeting it hosts, with the web service of the simulator.
    void inMeeting(FakeSessionsHost &host)
    {
        host.xpsClient = m_peer.xps;
        host.inCall = true;
        host.active.host = true;
        host.active.title = QStringLiteral("Weekly");
        host.sharingCode = QStringLiteral("5551");
        host.active.accessCode = host.sharingCode;
        host.account.isHost = true;
        host.account.validated = true;
    }

    // The info dialog is answered with these texts (untrimmed, as typed).
    void answerInfo(const QString &name, const QString &description, bool hide, bool save)
    {
        m_peer.dialogs.answer = [=](QDialog *dialog) {
            auto *info = qobject_cast<DialogRecordInfo *>(dialog);
            if (!info)
                return int(QDialog::Rejected);
            info->editName->setText(name);
            info->editDescription->setText(description);
            info->chkHide->setChecked(hide);
            if (!save) {
                info->SlotBtnCancel();
                return int(QDialog::Rejected);
            }
            info->SlotBtnSave();
            return int(QDialog::Accepted);
        };
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_peer.start());
        m_peer.sim.setRules(QJsonArray{
            WidgetPeer::commandRule(QStringLiteral("recorder.record"), QStringLiteral("<key>87654321</key>")),
            WidgetPeer::commandRule(QStringLiteral("recorder.updateRecording"), QString())});
    }
    void cleanupTestCase() { m_peer.stop(); }
    void init()
    {
        m_peer.dialogs.texts.clear();
        m_peer.dialogs.answer = nullptr;
        m_peer.clearRequests();
    }

    // The name and description typed into "Recording Info" (trimmed) are what the service is
    // asked to record under; the hide choice is remembered. Cancelling sends nothing.
    void recordingInfoNameReachesTheStart()
    {
        FakeSessionsHost host;
        inMeeting(host);
        DialogRecord recorder(host, nullptr);
        QVERIFY(recorder.canStartRecording());
        QCOMPARE(recorder.recordInfo()->windowTitle(), QStringLiteral("Recording Info"));

        QSignalSpy changed(&recorder, &DialogRecord::SignalRecordStartConfirmedChanged);
        answerInfo(QStringLiteral("x"), QString(), true, false);
        QCOMPARE(recorder.startRecording(true), kFail);
        QCOMPARE(changed.count(), 1);
        QVERIFY(recorder.canStartRecording()); // nothing pending

        answerInfo(QStringLiteral("  Board review "), QStringLiteral(" Q4 figures "), false, true);
        QVERIFY(recorder.startRecording(true) >= 0);
        QTRY_COMPARE(m_peer.commands(QStringLiteral("recorder.record")).size(), 1);
        const QJsonObject request = m_peer.commands(QStringLiteral("recorder.record")).at(0);
        QCOMPARE(WidgetPeer::parameter(request, QStringLiteral("n")), QStringLiteral("Board review"));
        QCOMPARE(WidgetPeer::parameter(request, QStringLiteral("d")), QStringLiteral("Q4 figures"));
        QCOMPARE(WidgetPeer::parameter(request, QStringLiteral("p")), QStringLiteral("5551"));
        QCOMPARE(Kr::settingBool(QStringLiteral("pref_hide_start_record"), true), false);

        // Confirmed by the call, the status line names the recording as it was entered.
        QTRY_COMPARE(changed.count(), 3); // cancelled, requested, answered
        recorder.SlotRecordStartConfirmed(true, false);
        recorder.SlotRecordTimer();
        QVERIFY2(recorder.recordStatus().startsWith(QStringLiteral("Recording 'Board review': ")),
                 qPrintable(recorder.recordStatus()));
        Kr::setSetting(QStringLiteral("pref_hide_start_record"), true);
    }

    // Renaming a recording asks "Recording Info" without the hide box and sends the new name.
    void renameGoesThroughRecordingInfo()
    {
        FakeSessionsHost host;
        inMeeting(host);
        DialogRecord recorder(host, nullptr);
        bool hideShown = true;
        QString shownName;
        m_peer.dialogs.answer = [&hideShown, &shownName](QDialog *dialog) {
            auto *info = qobject_cast<DialogRecordInfo *>(dialog);
            hideShown = info && !info->chkHide->isHidden();
            if (info) {
                shownName = info->editName->text();
                info->editName->setText(QStringLiteral(" Renamed "));
                info->SlotBtnSave();
            }
            return int(QDialog::Accepted);
        };
        QVERIFY(recorder.SlotEditSession(recording(QStringLiteral("12345678"), 60)) >= 0);
        QVERIFY(!hideShown);
        QCOMPARE(shownName, QStringLiteral("Name 12345678"));
        QTRY_COMPARE(m_peer.commands(QStringLiteral("recorder.updateRecording")).size(), 1);
        const QJsonObject request = m_peer.commands(QStringLiteral("recorder.updateRecording")).at(0);
        QCOMPARE(WidgetPeer::parameter(request, QStringLiteral("k")), QStringLiteral("12345678"));
        QCOMPARE(WidgetPeer::parameter(request, QStringLiteral("n")), QStringLiteral("Renamed"));
    }

    // The record button and the status line in each record state; a language change keeps the
    // state's tool tip.
    void recordButtonStates_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("tip");
        QTest::addColumn<QString>("status");
        QTest::newRow("outside a call") << "disconnected" << false << false << "Can Not Start Recording"
                                        << "Disconnected";
        QTest::newRow("call connected") << "connected" << false << false << "Can Not Start Recording"
                                        << "Can Not Record a Recording";
        QTest::newRow("recording stopped: idle") << "idle" << false << true << "Start Recording" << "Not Recording";
        QTest::newRow("someone else records, host account")
            << "otherRecords" << true << true << "Stop Recording" << "";
        QTest::newRow("someone else records, after the first second")
            << "otherRecordsTick" << true << false << "Stop Recording" << "Recording In Progress";
        QTest::newRow("someone else records, guest account")
            << "otherRecordsGuest" << true << false << "Can Not Stop Recording" << "";
        QTest::newRow("stopping") << "stopping" << true << true << "Stopping Recording" << "Stopping Recording";
        QTest::newRow("playing a recording") << "playback" << false << false << "Can Not Start Recording"
                                             << "Can Not Record a Recording";
    }
    void recordButtonStates()
    {
        QFETCH(QString, state);
        FakeSessionsHost host;
        if (state != QLatin1String("disconnected"))
            inMeeting(host);
        if (state == QLatin1String("otherRecordsGuest"))
            host.account.isHost = false;
        if (state == QLatin1String("playback"))
            host.active.rec = true;
        DialogRecord recorder(host, nullptr);
        if (state != QLatin1String("disconnected"))
            recorder.SlotCVConnected(QString(), false);
        if (state == QLatin1String("idle")) {
            recorder.SlotRecordStartConfirmed(true, false);
            recorder.SlotRecordStartConfirmed(false, false);
        } else if (state.startsWith(QLatin1String("otherRecords")) || state == QLatin1String("stopping")) {
            recorder.SlotRecordStartConfirmed(true, false);
            if (state == QLatin1String("otherRecordsTick"))
                recorder.SlotRecordTimer();
            if (state == QLatin1String("stopping"))
                recorder.requestStopRecording();
        }
        QPushButton *button = recorder.form()->btnRecordStart;
        QTEST(button->isChecked(), "checked");
        QTEST(button->isEnabled(), "enabled");
        QTEST(button->toolTip(), "tip");
        QFETCH(QString, status);
        if (!status.isEmpty()) {
            QCOMPARE(recorder.recordStatus(), status);
            QCOMPARE(recorder.form()->lblRecord->text(), status);
        }
        recorder.retranslate();
        QTEST(button->toolTip(), "tip");
        if (state == QLatin1String("playback")) {
            QVERIFY(!recorder.form()->editName->isEnabled());
            QCOMPARE(recorder.form()->editName->text(), QStringLiteral("5551"));
        }
    }

    // Only host accounts see the record and manage buttons; an account that is no longer
    // validated hides both and empties the table.
    void accountDecidesTheHostButtons()
    {
        FakeSessionsHost host;
        inMeeting(host);
        host.account.isHost = false;
        DialogRecord recorder(host, nullptr);
        RecorderForm *form = recorder.form();
        QVERIFY(form->btnRecordStart->isHidden() && form->btnManage->isHidden());
        CAccountInfo account;
        account.validated = true;
        account.isHost = true;
        recorder.SlotXpsAccountInfo(account);
        QVERIFY(!form->btnRecordStart->isHidden() && !form->btnManage->isHidden());
        recorder.SlotXpsGetRecordings(true, {recording(QStringLiteral("11111111"), 90),
                                             recording(QStringLiteral("22222222"), -1)});
        QCOMPARE(form->tblRecorded->model()->rowCount(), 2);
        QCOMPARE(form->tblRecorded->model()->index(0, 4).data().toString(), Kr::durationText(90));
        QCOMPARE(form->tblRecorded->model()->index(1, 4).data().toString(), QStringLiteral("unknown"));
        account.validated = false;
        recorder.SlotXpsAccountInfo(account);
        QVERIFY(form->btnRecordStart->isHidden() && form->btnManage->isHidden());
        QCOMPARE(form->tblRecorded->model()->rowCount(), 0);
    }

    // The form never stays on screen; "Show More" collapses and expands the table, with the
    // refresh button only while the table shows.
    void formNeverShowsAndCollapses()
    {
        FakeSessionsHost host;
        DialogRecord recorder(host, nullptr);
        RecorderForm *form = recorder.form();
        QCOMPARE(form->windowTitle(), QStringLiteral("Recorder"));
        QVERIFY(form->btnPlayFastBack->isHidden() && form->btnPlayFastForward->isHidden()
                && form->btnPlayGotoEnd->isHidden());
        QCOMPARE(recorder.initialize(), 0L);
        QTRY_VERIFY(!form->isVisible());
        QCOMPARE(recorder.saveGeometryAndHide(false), 1L); // not visible: nothing stored

        QVERIFY(recorder.isExpanded());
        recorder.SlotMore();
        QVERIFY(!recorder.isExpanded());
        QVERIFY(form->tblRecorded->isHidden());
        QVERIFY(!form->btnRefresh->isEnabled());
        recorder.SlotMore();
        QVERIFY(recorder.isExpanded());
        QVERIFY(!form->tblRecorded->isHidden());
        QVERIFY(form->btnRefresh->isEnabled());
    }

    // The recorder's list is a recordings table it owns: the list reply fills it (each recording
    // announced to the scene), a key listed twice keeps the newer copy, the table's play request
    // reaches the recorder, and a delete reply takes every row of the key.
    void tableBelongsToTheRecorder()
    {
        FakeSessionsHost host;
        DialogRecord recorder(host, nullptr);
        RecordedTableView *table = recorder.form()->tblRecorded;
        QCOMPARE(table->owner(), static_cast<IRecordedSessionList *>(&recorder));
        QVERIFY(!table->horizontalHeader()->isHidden());
        QVERIFY(table->isColumnHidden(RecordedTableView::ColumnKey));
        QSignalSpy added(&recorder, &DialogRecord::SignalSessionAdded);
        QSignalSpy removed(&recorder, &DialogRecord::SignalSessionRemoved);
        CRecordedSession newer = recording(QStringLiteral("22222222"), 30);
        newer.n = QStringLiteral("Newer");
        recorder.SlotXpsGetRecordings(true, {recording(QStringLiteral("11111111"), 90),
                                             recording(QStringLiteral("22222222"), -1), newer});
        QCOMPARE(table->model()->rowCount(), 3);
        QCOMPARE(added.count(), 3);
        CRecordedSession listed;
        QVERIFY(recorder.copyRecording(QStringLiteral("22222222"), listed));
        QCOMPARE(listed.n, QStringLiteral("Newer"));

        emit table->SignalJoinSession(listed); // a double click or the menu's play entry
        QTRY_COMPARE(host.calls, QStringList{QStringLiteral("dial 22222222 1 1 1")});

        recorder.SlotXpsDeleteRecording(true, listed);
        QCOMPARE(table->model()->rowCount(), 1);
        QVERIFY(!recorder.copyRecording(QStringLiteral("22222222"), listed));
        QVERIFY(removed.count() >= 1);
        QCOMPARE(removed.at(0).at(0).toString(), QStringLiteral("22222222"));
    }

    // The playback controls: enabled only while playing, the play button pauses, resumes and
    // blinks while paused; the slider follows the position (an unknown length grows the range by
    // half), a held knob stays, a release or a slider action jumps only when the second changed;
    // steps move 30 seconds; the end of the call leaves the slider at its end.
    void playbackControls()
    {
        FakeSessionsHost host;
        host.inCall = true;
        DialogRecord recorder(host, nullptr);
        RecorderForm *form = recorder.form();
        QSlider *slider = form->sliderPlayback;
        const QList<QPushButton *> playingOnly{form->btnPlayStepBack, form->btnPlayStop, form->btnPlayStepForward,
                                               form->btnPlayGotoBegin};
        for (QPushButton *b : playingOnly)
            QVERIFY2(!b->isEnabled(), qPrintable(b->objectName()));
        QVERIFY(form->btnPlayStart->isEnabled());
        QCOMPARE(form->btnPlayStart->toolTip(), QStringLiteral("Start Play"));

        recorder.setPlayNumber(QStringLiteral("12345678"));
        recorder.SlotPlayGo(); // into the meeting
        recorder.SlotPlayStartConfirmed(true, false);
        for (QPushButton *b : playingOnly)
            QVERIFY2(b->isEnabled(), qPrintable(b->objectName()));
        QCOMPARE(form->btnPlayStart->toolTip(), QStringLiteral("Pause Play"));
        QCOMPARE(recorder.playButtonIcon(), QStringLiteral(":/Images/Resources/media_pause.png"));

        for (int i = 0; i < 101; ++i)
            recorder.SlotPlayTimer();
        QCOMPARE(slider->maximum(), 151);
        QCOMPARE(slider->value(), 101);
        recorder.SlotSliderPlayPressed();
        recorder.SlotPlayTimer();
        QCOMPARE(recorder.playback().position(), qint64(102));
        QCOMPARE(slider->value(), 101); // held
        slider->setValue(40);
        QCOMPARE(recorder.SlotSliderPlayReleased(), KR_E_UNEXPECTED); // the jump (no sharing library here)
        QVERIFY(!recorder.isSliderHeld());
        QCOMPARE(recorder.playback().position(), qint64(40));
        QCOMPARE(slider->toolTip(), QStringLiteral("Playback Position"));
        QCOMPARE(recorder.SlotSliderPlayAction(QAbstractSlider::SliderMove), 1L); // unchanged: no jump
        slider->setSliderPosition(70);
        QCOMPARE(recorder.SlotSliderPlayAction(QAbstractSlider::SliderMove), KR_E_UNEXPECTED);
        QCOMPARE(recorder.playback().position(), qint64(70));
        QCOMPARE(recorder.SlotSliderPlayAction(QAbstractSlider::SliderNoAction), 1L);
        recorder.SlotSliderPlayMoved(90);
        QCOMPARE(slider->toolTip(), QStringLiteral("Playing: ") + Kr::durationText(90) + QStringLiteral(" - ")
                                        + Kr::durationText(0));
        recorder.SlotBtnPlayStepForward();
        QCOMPARE(recorder.playback().position(), qint64(100));
        recorder.SlotBtnPlayStepBack();
        QCOMPARE(recorder.playback().position(), qint64(70));

        recorder.SlotBtnPlayStart(); // pauses
        QVERIFY(recorder.isPaused());
        QCOMPARE(form->btnPlayStart->toolTip(), QStringLiteral("Resume Play"));
        recorder.SlotPlayTimer();
        QCOMPARE(recorder.playButtonIcon(), QStringLiteral(":/Images/Resources/media_play.png"));
        QCOMPARE(recorder.playStatus(), QStringLiteral("Paused: ") + Kr::durationText(70));
        recorder.SlotPlayTimer();
        QCOMPARE(recorder.playButtonIcon(), QStringLiteral(":/Images/Resources/media_play_green.png"));
        QCOMPARE(recorder.playback().position(), qint64(70));
        recorder.retranslate();
        QCOMPARE(form->btnPlayStart->toolTip(), QStringLiteral("Resume Play"));
        recorder.SlotBtnPlayStart(); // resumes
        QVERIFY(!recorder.isPaused());
        QCOMPARE(form->btnPlayStart->toolTip(), QStringLiteral("Pause Play"));

        recorder.setPlaybackDuration(0);
        QCOMPARE(slider->maximum(), 151);
        recorder.setPlaybackDuration(600);
        QCOMPARE(slider->maximum(), 600);
        recorder.SlotBtnPlayFastForward();
        QVERIFY(recorder.isFastPlay());

        recorder.SlotCVDisconnected();
        QCOMPARE(slider->value(), 600);
        QVERIFY(!recorder.isFastPlay());
        for (QPushButton *b : playingOnly)
            QVERIFY2(!b->isEnabled(), qPrintable(b->objectName()));
        QCOMPARE(form->btnPlayStart->toolTip(), QStringLiteral("Start Play"));
    }

    // Deleting asks first; "No" sends nothing.
    void removeAsksFirst()
    {
        FakeSessionsHost host;
        inMeeting(host);
        DialogRecord recorder(host, nullptr);
        // The peer's boxes answer Ok, which is no "Yes".
        QCOMPARE(recorder.SlotRemoveSession(recording(QStringLiteral("12345678"), 60)), 1L);
        QCOMPARE(m_peer.dialogs.texts.value(0),
                 QStringLiteral("Are you sure you want to delete recording\n\"Name 12345678\" (12345678)?"));
    }
};

QTEST_MAIN(TestRecorderForm)
#include "tst_recorderform.moc"
