#pragma once
// KrSceneHost: the main window as the scene's data sees it. The main window installs one (the
// program's single main-window link); the facades and list models take it at construction or init
// and reach the docks, the sharing client, the web service, the recorder, the whiteboard window and
// each other through it. Its signals are the main window's meeting events.

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QString>

class HandRaiseDockWidget;
class ParticipantListDockWidget;
class QWidget;

namespace KR {

class KrAccountSetupLink;
class KrNotifications;
class KrParticipantList;
class KrRecordedVideoList;
class KrRecorderLink;
class KrRecordingOptions;
class KrServiceLink;
class KrSessionList;
class KrSessionOptions;
class KrSharingLink;

class KrSceneHost : public QObject
{
    Q_OBJECT
public:
    explicit KrSceneHost(QObject *parent = nullptr);
    ~KrSceneHost() override;

    // The installed main-window link, or null.
    static KrSceneHost *instance();

    // --- What the main window owns (null until set) ---
    ParticipantListDockWidget *participantListDock() const;
    HandRaiseDockWidget *handRaiseDock() const;
    KrSharingLink *sharingClient() const;
    KrServiceLink *service() const;
    KrRecorderLink *recordDialog() const;
    KrAccountSetupLink *setup() const;
    // Signal sources connected by signature: the planned-meeting table (SignalSessionAdded(QString,
    // QString,int,bool,int,bool,bool), SignalSessionUpdated(...), SignalSessionRemoved(QString),
    // SignalListLoadingFinished()), the recordings table (SignalSessionAdded(const CRecordedSession*),
    // SignalSessionUpdated(const CRecordedSession*), SignalSessionRemoved(QString), SignalListLoaded()),
    // the whiteboard window (SignalPresenterChanged(bool), SignalWhiteboardPresentationStarted(bool),
    // SignalPresentationPausedChanged()) and the shared-screen viewer (SignalPlaybackResume()).
    QObject *sessionTableView() const;
    QObject *recordedTableView() const;
    QObject *whiteboardWindow() const;
    QObject *sharedScreenViewer() const;
    KrParticipantList *participants() const;
    KrSessionList *roomList() const;
    KrRecordedVideoList *recordedVideos() const;
    KrNotifications *notifications() const;

    void setParticipantListDock(ParticipantListDockWidget *dock);
    void setHandRaiseDock(HandRaiseDockWidget *dock);
    void setSharingClient(KrSharingLink *link);
    void setService(KrServiceLink *link);
    void setRecordDialog(KrRecorderLink *link);
    void setSetup(KrAccountSetupLink *setup);
    void setSessionTableView(QObject *view);
    void setRecordedTableView(QObject *view);
    void setWhiteboardWindow(QObject *window);
    void setSharedScreenViewer(QObject *viewer);
    void setParticipants(KrParticipantList *model);
    void setRoomList(KrSessionList *model);
    void setRecordedVideos(KrRecordedVideoList *model);
    void setNotifications(KrNotifications *hub);

    // The first facade of each kind registers itself; later ones keep working unregistered.
    KrSessionOptions *sessionOptions() const;
    KrRecordingOptions *recordingOptions() const;
    void registerSessionOptions(KrSessionOptions *facade);
    void registerRecordingOptions(KrRecordingOptions *facade);

    // --- Calls and dialling ---
    virtual bool isConnectedCall() const = 0;
    virtual void dial(const QString &code, bool voice, bool data, bool remember) = 0;
    virtual void hangUp(int call, bool askStopRecording) = 0; // -1: every call
    virtual void setPendingDial(const QString &code) = 0;
    virtual void dialNow() = 0;
    virtual void enableAutoRemote(const QString &code) = 0;
    virtual void refreshWebView() = 0;
    virtual QString lastDialedNumber() = 0;
    // True while a start-up dial is pending (the first call arms it).
    virtual bool scheduleInitialDial() = 0;
    virtual void actionDisconnect() = 0;
    virtual void actionDisconnectAll(bool end) = 0;
    virtual void actionStartPresentation() = 0;
    virtual void actionPausePresentation() = 0;
    virtual void actionStopPresentation() = 0;
    virtual void actionLogout() = 0;

    // --- The local user ---
    virtual bool isLocalPresenter() const = 0;
    // A presentation runs and is shown to the local user, or the local user presents.
    virtual bool hasPresenter() const = 0;
    virtual bool isGuestParticipantListAllowed() const = 0;
    virtual void applyLocalParticipantMute(bool mute) = 0; // tells the others
    virtual bool isRecordingSession() const = 0; // the recorder's confirmed start
    virtual bool whiteboardAllowed() const = 0;
    virtual void setWhiteboardAllowed(bool allowed) = 0;
    virtual bool shiftDown() const = 0;
    virtual bool ctrlDown() const = 0;

    // --- Windows ---
    virtual QWidget *dialogParent() = 0;
    virtual void enableLoginInputs() = 0;
    virtual void hideLoginAfterLoginIfRequested() = 0;
    virtual void closeLogin() = 0;
    virtual void showJoinMeeting() = 0;
    virtual void closeSplashScreen() = 0;
    virtual bool audioTuningWizardVisible() const = 0;
    virtual void showAllWindows() = 0; // the window manager
    virtual void switchToNormalWindowMode() = 0;

    // --- Whiteboard window ---
    virtual bool isWbPresentationPaused() const = 0;
    virtual QString wbPresenterCallGuid() const = 0;

signals:
    void SignalConnectedCall(bool connected);
    void SignalConnectFail(int code, const QString &message);
    void SignalLocalMuted(bool muted);
    void SignalControlRejected();
    void SignalControlAccepted();
    void SignalControlGranted(bool granted);
    void SignalRequestedPresentation(bool requested);
    void SignalLocalParticipantHandGranted(bool granted);
    void SignalLocalParticipantHandRaised(bool raised);
    void SignalValidateSuccess();
    void SignalValidateFail();
    void SignalAccountInfoBeforeValidation();
    void SignalAccountInfoClearFailSwitch();
    void SignalQmlViewFinishedLoaded();

private:
    QPointer<ParticipantListDockWidget> m_participantDock;
    QPointer<HandRaiseDockWidget> m_handRaiseDock;
    QPointer<KrSharingLink> m_sharing;
    QPointer<KrServiceLink> m_service;
    QPointer<KrRecorderLink> m_recorder;
    KrAccountSetupLink *m_setup = nullptr;
    QPointer<QObject> m_sessionTable;
    QPointer<QObject> m_recordedTable;
    QPointer<QObject> m_whiteboard;
    QPointer<QObject> m_viewer;
    QPointer<KrParticipantList> m_participants;
    QPointer<KrSessionList> m_roomList;
    QPointer<KrRecordedVideoList> m_recordedVideos;
    QPointer<KrNotifications> m_notifications;
    QPointer<KrSessionOptions> m_sessionOptions;
    QPointer<KrRecordingOptions> m_recordingOptions;
};

} // namespace KR
