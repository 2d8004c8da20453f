#pragma once
// DialogRecord: the client's recorder and playback controller for the current meeting. Its form
// (RecorderForm) never stays on screen; the scene's recording facades, the main window and the
// embedded pages read its state and signals, and "Recording Info" asks for a recording's name. It starts and stops recordings through the web service, starts playback
// of a stored recording (into the meeting when a call is up, otherwise by dialling its number),
// drives the meeting recorder through the sharing client and keeps the position of the playback.

#include <QtCore/QPointer>
#include <QtCore/QRect>
#include <QtCore/QSize>
#include <QtCore/QTimer>

#include "qmlui/data/krrecorderlink.h"
#include "service/cactivesession.h"
#include "service/caccountinfo.h"
#include "service/crecordedsession.h"
#include "sessions/dialogrecordinfo.h"
#include "sessions/irecordedsessionlist.h"
#include "sessions/recorderform.h"
#include "sessions/recorderplaybackcontrol.h"

class CorvaViewClient;
class ISessionsHost;
class QCompleter;
class QSettings;
class QStandardItemModel;
class RecordedTableView;

class DialogRecord : public KR::KrRecorderLink, public IRecordedSessionList
{
    Q_OBJECT
public:
    // client may be null (no sharing library yet): recorder commands then answer E_UNEXPECTED.
    DialogRecord(ISessionsHost &host, CorvaViewClient *client, QObject *parent = nullptr);
    ~DialogRecord() override;

    // The page command that tells every embedded page about a recording stopped here. The key is
    // put in as digits when it is digits, otherwise as a JSON string, so it can never end the
    // object literal early.
    static QString addRecordingCommand(const QString &key);

    bool canStartRecording() const;
    bool canStopRecording() const;
    bool isRecordingAllowed() const;
    bool isRecording() const { return m_recording; }
    bool isPlaying() const { return m_playing; }
    bool isPlayRequested() const { return m_playRequested; }
    bool isPlayIntoMeeting() const { return m_playIntoMeeting; }
    bool isPaused() const { return m_paused; }
    bool isFastPlay() const { return m_fastPlay; }
    bool isSliderHeld() const { return m_sliderHeld; }
    // The picture the play button shows (play, pause, or the green play of a paused playback).
    QString playButtonIcon() const { return QLatin1String(m_playIcon); }
    QString recordStatus() const { return m_recordStatus; }
    QString playStatus() const { return m_playStatus; }
    QString playNumber() const { return m_playNumber; }
    void setPlayNumber(const QString &number) { m_playNumber = number; }
    const RecorderPlaybackControl &playback() const { return m_playback; }
    void setClient(CorvaViewClient *client);
    // Where the recent numbers are kept; null takes the client's settings store.
    void setSettingsStore(QSettings *store) { m_store = store; }

    // The form (never on screen) and the "Recording Info" question; both live as long as this.
    RecorderForm *form() const { return m_form; }
    DialogRecordInfo *recordInfo() const { return m_info; }
    bool isExpanded() const { return m_expanded; }
    // One-time set-up (recent numbers, completer, geometry, first refresh), then shown; the form
    // hides itself again. 0, or E_FAIL when the recent numbers could not be read the first time.
    long initialize();
    // The texts of the form and of "Recording Info" again (a language change).
    void retranslate();
    // 1 without doing anything when not forced and the form is shown, or nothing is stored.
    long restoreSavedGeometry(bool force);
    // Stores the form's geometry and hides it; 1 when it was not visible (hidden only when forced).
    long saveGeometryAndHide(bool force);
    // Runs "Recording Info" on the recording (with the hide box when showHide); 0 when saved.
    long askRecordingInfo(bool showHide, bool *hide, CRecordedSession &recording);
    // IRecordedSessionList, the recordings table's edit and delete: rename through "Recording
    // Info", delete after a confirmation (1 when the user said no).
    long editRecording(const CRecordedSession &recording) override;
    long removeRecording(const CRecordedSession &recording) override;
    // Makes this the table's owner, sets its columns up on the recorder's model (header shown) and
    // takes its selection, playback, rename and delete signals; E_FAIL without a table.
    long attachTable(RecordedTableView *table);
    RecordedTableView *table() const;

    long startRecording(bool askInfo);
    // Stops the recording (asks about sharing one started here); the request's result.
    long requestStopRecording();
    long setPlaybackDuration(qint64 seconds);

    // KrRecorderLink
    bool playbackPaused() const override { return m_paused; }
    bool recordStartConfirmed() const override { return m_recording; }
    void setSelectedKey(const QString &key) override;
    void recordStart(bool start) override;
    void stopRecording() override { requestStopRecording(); }
    void playStart() override { SlotBtnPlayStart(); }
    void playStop() override { SlotBtnPlayStop(); }
    void stopPlayback() override { SlotStopPlayback(); }
    void pausePlayback() override;
    void playbackStartGo() override { SlotPlaybackStartGo(); }
    void setViewerWasRecorded(bool recorded, bool flag) override;
    void setViewerConnected(bool connected, bool flag) override;
    void playGotoBegin() override;
    void playStepBack() override;
    void playStepForward() override;
    void manageMyLibrary() override;
    void editSession(CRecordedSession &recording) override;
    void refresh(bool reload) override;
    bool copyRecording(const QString &key, CRecordedSession &out) const override;

public slots:
    long SlotRecordStartConfirmed(bool value, bool startup = false);
    long SlotPlayStartConfirmed(bool value, bool startup = false);
    void SlotCVConnected(const QString &call, bool encrypted);
    long SlotCVDisconnected();
    void SlotXpsAccountInfo(const CAccountInfo &account);
    void SlotXpsGetRecordings(bool ok, const CRecordedSessionVector &recordings);
    void SlotXpsStartRecording(bool ok, const CRecordedSession &recording);
    void SlotXpsStopRecording(bool ok, const CRecordedSession &recording);
    void SlotXpsUpdateRecording(bool ok, const CRecordedSession &recording);
    void SlotXpsUpdateRecordingDurations(bool ok, bool all);
    void SlotXpsDeleteRecording(bool ok, const CRecordedSession &recording);
    void SlotXpsPlayRecordingIntoSession(bool ok, const QString &meeting, const QString &key);
    long SlotSelectSession(const CRecordedSession &recording);
    long SlotJoinSession(const CRecordedSession &recording);
    long SlotEditSession(const CRecordedSession &recording) { return editRecording(recording); }
    long SlotRemoveSession(const CRecordedSession &recording) { return removeRecording(recording); }
    long SlotBtnRecordStart(bool checked);
    void SlotMore();
    void SlotShrink();
    void SlotRefresh(bool noRequest = false);
    void SlotRecordTimer();
    void SlotPlayTimer();
    void SlotPlayGo();
    long SlotBtnPlayStart();
    long SlotBtnPlayPause();
    long SlotBtnPlayStop();
    long SlotStopPlayback();
    long SlotBtnPlayGotoBegin();
    long SlotBtnPlayGotoEnd();
    long SlotBtnPlayStepForward();
    long SlotBtnPlayStepBack();
    long SlotBtnPlayFastForward();
    long SlotBtnPlayFastBack() { return 0; }
    void SlotSliderPlayPressed();
    long SlotSliderPlayReleased();
    void SlotSliderPlayMoved(int value);
    long SlotSliderPlayAction(int action);
    void SlotDownArrow();
    void SlotFilterAutoCompletion();
    void SlotPlaybackStartGo();

signals:
    // Script text that every embedded page evaluates.
    void SignalCallJS(const QString &script);

private:
    bool inCall() const;
    bool isHostOrModerator() const;
    void setRecordStatus(const QString &text);
    void setPlayStatus(const QString &text);
    QSettings *store() const;
    void scheduleRefresh();
    // The record button's look: the tool tip is kept untranslated so a language change can
    // set it again.
    void setRecordButton(bool checked, bool enabled, const char *tip);
    void updateRecordButtonForAccount();
    // The form's position slider shows the playback's range and value.
    void syncSlider();
    void setPlayButton(const char *icon, const char *tip);
    // Empties the table; announce: every listed recording is reported removed first.
    void clearTable(bool announce);

    ISessionsHost &m_host;
    QPointer<CorvaViewClient> m_client;
    QSettings *m_store = nullptr;
    CAccountInfo m_account;
    CRecordedSession m_selected;
    CRecordedSession m_newRecording;
    CActiveSession m_activeSession;
    QString m_recordingKey;
    QString m_recordStatus;
    QString m_playStatus;
    QString m_playNumber;
    RecorderPlaybackControl m_playback;
    qint64 m_recordSeconds = 0;
    int m_playTicks = 0;
    int m_recordTicks = 0;
    QTimer m_playTimer;
    QTimer m_recordTimer;
    bool m_connected = false;
    bool m_sliderHeld = false;
    bool m_playRequested = false;
    bool m_playing = false;
    bool m_paused = false;
    bool m_playIntoMeeting = false;
    bool m_fastPlay = false;
    bool m_requestPending = false;
    bool m_recording = false;
    bool m_startedHere = false;
    bool m_finishPending = false;
    bool m_initialized = false;
    bool m_expanded = true;
    QPointer<RecorderForm> m_form;
    QPointer<DialogRecordInfo> m_info;
    QStandardItemModel *m_model = nullptr;
    QCompleter *m_completer = nullptr;
    const char *m_recordTip = nullptr;
    const char *m_playTip = nullptr;
    const char *m_playIcon = "";
    QSize m_tableSize;
    QSize m_tableMinimum;
    QSize m_tableMaximum;
    QRect m_geometry;
};
