#pragma once
// IKrSceneHost: the main window as the QtQuick scene and its data see it. The main window installs
// one implementation in KrScene (KrScene::setHost); the scene's items, facades and list models ask it
// for the main window's parts and questions and call it for the main window's actions. Its
// announcements reach them as KrScene's signals. Every caller copes with no host being installed
// and with a part being null.

#include <QtCore/QString>

class HandRaiseDockWidget;
class KrAudioControl;
class ParticipantListDockWidget;
class QObject;
class QWidget;

namespace KR {

class KrAccountInfo;
class KrAccountSetupLink;
class KrNotifications;
class KrParticipantList;
class KrRecordedVideoList;
class KrRecorderLink;
class KrServiceLink;
class KrSessionList;
class KrSessionTableLink;
class KrSharingLink;
class KrTranslator;
class KrViewerLink;
class KrWhiteboardLink;

// The meetings and recordings windows that the scene's room menus open.
enum class KrMeetingsWindow {
    HostWizard, // the host-a-meeting wizard
    EditMeeting, // the session dialog for the room chosen in the room list
    InviteWizard,
    MeetingList, // the planned meetings ("My Sessions")
    Recordings,
    HowToVideos,
};

class IKrSceneHost
{
public:
    virtual ~IKrSceneHost() = default;

    // --- The main window's parts (null while it has none) ---
    // The main window itself; also the parent of the dialogs the scene's data opens.
    virtual QWidget *window() = 0;
    virtual ParticipantListDockWidget *participantListDock() = 0;
    virtual HandRaiseDockWidget *handRaiseDock() = 0;
    virtual KrSharingLink *sharingClient() = 0;
    virtual KrServiceLink *service() = 0;
    // The recorder dialog with its recordings table.
    virtual KrRecorderLink *recordDialog() = 0;
    // The preferences dialog's account page.
    virtual KrAccountSetupLink *setup() = 0;
    // The planned-meeting table of the sessions window.
    virtual KrSessionTableLink *sessionTable() = 0;
    virtual KrWhiteboardLink *whiteboard() = 0;
    // The shared-screen viewer of the sharing library.
    virtual KrViewerLink *viewer() = 0;
    // The telephony operations of the audio sliders.
    virtual KrAudioControl *audio() = 0;
    // The list models and the objects the main window creates or finds in the main scene.
    virtual KrParticipantList *participants() = 0;
    virtual KrSessionList *roomList() = 0;
    virtual KrRecordedVideoList *recordedVideos() = 0;
    virtual KrNotifications *notifications() = 0;
    virtual KrTranslator *translator() = 0;
    virtual KrAccountInfo *accountInfo() = 0;
    // The root object of the loaded main scene, whose elements are found by object name.
    virtual QObject *mainScene() = 0;

    // --- Calls and dialling ---
    virtual bool isConnectedCall() = 0;
    virtual void dial(const QString &code, bool voice, bool data, bool remember) = 0;
    // call -1 hangs up every call; askStopRecording false hangs up without asking about the recording.
    virtual void hangUp(int call, bool askStopRecording) = 0;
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
    virtual bool isLocalPresenter() = 0;
    // A presentation runs and is shown to the local user, or the local user presents.
    virtual bool hasPresenter() = 0;
    virtual bool isGuestParticipantListAllowed() = 0;
    virtual bool isMicMuted() = 0;
    // Mutes or unmutes the local participant and tells the others.
    virtual void setLocalParticipantMuted(bool muted) = 0;
    virtual bool isRecordingSession() = 0; // the recorder's confirmed start
    virtual bool whiteboardAllowed() = 0;
    virtual void setWhiteboardAllowed(bool allowed) = 0;
    virtual bool shiftDown() = 0;
    virtual bool ctrlDown() = 0;

    // --- Windows ---
    // The account is signed in, a call is in progress, or the room page works offline: the main
    // window is shown rather than the login window.
    virtual bool shouldShowMainWindow() = 0;
    virtual void showLoginWindow() = 0;
    virtual void hideLoginWindow() = 0;
    // The login window hides itself when it was asked to after signing in.
    virtual void hideLoginAfterLoginIfRequested() = 0;
    virtual void enableLoginInputs() = 0;
    virtual void closeLogin() = 0;
    virtual void showJoinMeeting() = 0;
    // Opens one of the meetings and recordings windows; a host without them does nothing.
    virtual void showMeetingsWindow(KrMeetingsWindow which) { (void)which; }
    // The room chosen in the room list is a planned meeting the account may edit.
    virtual bool canEditChosenMeeting() { return false; }
    virtual void closeSplashScreen() = 0;
    virtual bool isAudioTunerVisible() = 0;
    virtual void setAudioTunerOpen(bool open) = 0;
    // Leaves the minimized state (does something only while minimized).
    virtual void restoreFromMinimized() = 0;
    virtual void setToolTipsDisabled(bool disabled) = 0;
    // The window manager's showAll and switchToNormalWindowMode.
    virtual void showAllWindows() = 0;
    virtual void switchToNormalWindowMode() = 0;

    // --- The main window's dialogs and tools, opened as its own menus open them ---
    virtual void showPreferencesDialog() = 0;
    virtual bool isPreferencesDialogVisible() = 0;
    virtual void showSupportDialog() = 0;
    virtual void showFileManager() = 0;
    virtual void showCallInfoDialog() = 0;
    // The prompt for a recording's playback number, which then joins it as a guest.
    virtual void playRecording() = 0;
    // The audio tuning wizard (in a meeting it first asks whether to leave it) and its hiding.
    virtual void showAudioTuningWizard() = 0;
    virtual void hideAudioTuningWizard() = 0;
    // The desktop annotation tool bar shown or hidden; force: also where it would stay hidden
    // for the window's own reasons (the main window's button passes true, the mini tool bar false).
    virtual void showAnnotationToolBar(bool show, bool force) = 0;
    // The speakerphone: switched from the scene's button, and whether it is offered at all
    // (voice enabled and a speakerphone configured).
    virtual void toggleSpeakerPhone() = 0;
    virtual bool isSpeakerPhoneConfiguredAndVoipEnabled() = 0;
};

} // namespace KR
