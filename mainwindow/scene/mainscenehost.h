#pragma once
// MainSceneHost: the main window as the scene's data sees it (KR::IKrSceneHost and the scene's
// call, audio, account and sharing seams beside it, all installed in KR::KrScene). It answers what
// the scene owns (the window, the list models, the translator, the objects found in the scene, the
// login window), what the window's parts it is given answer (the dial controller, the docks, the
// meeting state, the login window, telephony's microphone, the sharing client's and the preferences
// dialog's adaptors), and hands every other question to the window's other parts (`others`:
// recorder, session table, whiteboard, viewer, presenting, account),
// answering "none" while those are not given. Without others, the
// web service is the client's one web-service client it is given (none without one), with the
// skin it is given for its web host, and the audio sliders work on the telephony controller it is
// given (none without one).
// Installed in KR::KrScene by MainScene for the scene's life.

#include <QtCore/QPointer>

#include <functional>
#include <memory>

#include "qmlui/data/krrecorderlink.h"
#include "qmlui/data/krrecorderterminallink.h"
#include "qmlui/data/krscene.h"
#include "qmlui/data/krsessiontablelink.h"
#include "qmlui/data/krsharinglink.h"
#include "qmlui/data/krwhiteboardlink.h"

class DialogVoipTuner;
class KrPhoneAudioControl;
class Setup;
class SceneViewerLink;
class Skin;
class Xps;
class tqphone;
namespace KR {
class KrXpsLink;
}
class DialController;
class MainScene;
class MeetingCapabilities;
class MeetingRoster;
class MeetingSession;
class QWidget;
class tq4;
namespace KR {
class Login;
}

// The window's parts the scene's host answers from directly (any may be null).
struct MainSceneNeighbours
{
    tq4 *window = nullptr; // its participant dock's highlight, its restore from the tray
    MeetingSession *session = nullptr; // the call's state, the local presenter, for the scene
    MeetingRoster *roster = nullptr; // the meeting's participants
    MeetingCapabilities *capabilities = nullptr; // what each participant may do
    KR::Login *login = nullptr; // its inputs and join page
    KR::KrSharingLink *sharing = nullptr; // the sharing client's adaptor
    // The sharing client's recorder terminal: the same adaptor as sharing, answered while it lives.
    KR::KrRecorderTerminalLink *recorderTerminal = nullptr;
    KR::KrAccountSetupLink *setup = nullptr; // the preferences dialog's account adaptor; outlives the scene
    Setup *preferences = nullptr; // the preferences dialog: its speakerphone and visibility
    DialogVoipTuner *audioTuner = nullptr; // the audio tuning wizard the scene's buttons open
    Xps *service = nullptr; // the web-service client the scene's web-service link forwards to
    // Start-up's telephony controller: the audio sliders, the ringer and the microphone's state.
    tqphone *phone = nullptr;
    Skin *skin = nullptr; // the brand in force: the scene's web host, whether it offers the whiteboard
};

class ModerationController;
class PhoneController;
class RightsController;
class MainSceneHost : public KR::IKrSceneHost,
                      public KR::IKrSceneCallHost,
                      public KR::IKrSceneAudioHost,
                      public KR::IKrSceneAccountHost,
                      public KR::IKrSceneSharingHost
{
public:
    MainSceneHost(MainScene &scene, QWidget *window);
    ~MainSceneHost() override;

    // The window's other parts: one object answering all of the scene's seams; not owned, may be null.
    template<class Others>
    void setOthers(Others *others) { m_others = KR::KrSceneHosts::of(others); }
    // The recorder dialog answers before the other adaptor; not owned.
    void setRecordDialog(KR::KrRecorderLink *recorder) { m_recorder = recorder; }
    // The session list's announcements of the planned meetings (before the scene loads).
    void setSessionTable(KR::KrSessionTableLink *table) { m_sessionTable = table; }
    // The dial controller answers the scene's dialling and leaving (before the other adaptor).
    void setDialController(DialController *dial);
    // The phone side keeps whether the audio tuning wizard is open (the slider items set it).
    void setPhoneController(PhoneController *phone);
    // The rights and moderation controllers answer presenting, the automatic support mode and the
    // microphone once they exist.
    void setMeetingRights(RightsController *rights, ModerationController *moderation);
    // The window's docks, meeting state and login window answer before the other adaptor.
    void setNeighbours(const MainSceneNeighbours &neighbours);
    // The window's logout (the account's part), before the other adaptor.
    void setLogout(std::function<void()> logout) { m_logout = std::move(logout); }
    // The whiteboard window's link answers before the other adaptor; not owned. Given before the
    // scene loads: the session facade connects to its announcements when it is made.
    void setWhiteboardWindow(KR::KrWhiteboardLink *whiteboard) { m_whiteboard = whiteboard; }
    // The sharing library's shared-screen viewer (null: none). The scene's viewer link follows
    // its playback reports; a new viewer announces the scene as loaded again, so that the items
    // waiting for a viewer find it. Returns whether the viewer changed.
    bool setSharedScreenViewer(QObject *viewer);

    // KR::IKrSceneHost
    QWidget *window() override;
    MeetingRoster *roster() override;
    MeetingSession *session() override;
    MeetingCapabilities *capabilities() override;
    KR::KrParticipantList *participants() override;
    KR::KrSessionList *roomList() override;
    KR::KrRecordedVideoList *recordedVideos() override;
    KR::KrNotifications *notifications() override;
    KR::KrTranslator *translator() override;
    KR::KrAccountInfo *accountInfo() override;
    QObject *mainScene() override;
    bool shiftDown() override;
    bool ctrlDown() override;
    bool shouldShowMainWindow() override;
    void restoreFromMinimized() override;
    void setToolTipsDisabled(bool disabled) override;
    void showAllWindows() override;
    void switchToNormalWindowMode() override;
    void highlightParticipant(CParticipant *participant) override;

    // KR::IKrSceneCallHost
    void dial(const QString &code, bool voice, bool data, bool remember) override;
    void hangUp(int call, bool askStopRecording) override;
    void setPendingDial(const QString &code) override;
    void dialNow() override;
    void enableAutoRemote(const QString &code) override;
    void refreshWebView() override;
    QString lastDialedNumber() override;
    bool scheduleInitialDial() override;
    void actionDisconnect() override;
    void actionDisconnectAll(bool end) override;
    void leavePromptForEnd() override;
    void actionStartPresentation() override;
    void actionPausePresentation() override;
    void actionStopPresentation() override;
    bool hasPresenter() override;
    bool isGuestParticipantListAllowed() override;

    // KR::IKrSceneAudioHost
    KrAudioControl *audio() override;
    bool isMicMuted() override;
    void setLocalParticipantMuted(bool muted) override;
    bool isAudioTunerVisible() override;
    void setAudioTunerOpen(bool open) override;
    void showAudioTuningWizard() override;
    void hideAudioTuningWizard() override;
    void toggleSpeakerPhone() override;
    bool isSpeakerPhoneConfiguredAndVoipEnabled() override;

    // KR::IKrSceneAccountHost
    KR::KrServiceLink *service() override;
    KR::KrAccountSetupLink *setup() override;
    bool skinAllowsWhiteboard() override;
    void actionLogout() override;
    void showLoginWindow() override;
    void hideLoginWindow() override;
    void hideLoginAfterLoginIfRequested() override;
    void enableLoginInputs() override;
    void closeLogin() override;
    void showJoinMeeting() override;
    void closeSplashScreen() override;
    void showPreferencesDialog() override;
    bool isPreferencesDialogVisible() override;
    void showSupportDialog() override;

    // KR::IKrSceneSharingHost
    KR::KrSharingLink *sharingClient() override;
    KR::KrRecorderLink *recordDialog() override;
    KR::KrRecorderTerminalLink *recorderTerminal() override;
    KR::KrSessionTableLink *sessionTable() override;
    KR::KrWhiteboardLink *whiteboard() override;
    KR::KrViewerLink *viewer() override;
    bool isRecordingSession() override;
    bool whiteboardAllowed() override;
    void setWhiteboardAllowed(bool allowed) override;
    void showMeetingsWindow(KR::KrMeetingsWindow which) override;
    bool canEditChosenMeeting() override;
    void showFileManager() override;
    void showCallInfoDialog() override;
    void playRecording() override;
    void showAnnotationToolBar(bool show, bool force) override;

private:
    MainScene &m_scene;
    QPointer<QWidget> m_window;
    KR::KrSceneHosts m_others;
    bool m_whiteboardAllowed = false;
    QPointer<KR::KrRecorderLink> m_recorder;
    QPointer<KR::KrSessionTableLink> m_sessionTable;
    QPointer<DialController> m_dial;
    QPointer<PhoneController> m_phone;
    QPointer<RightsController> m_rights;
    QPointer<ModerationController> m_moderation;
    QPointer<tq4> m_tq4;
    QPointer<MeetingSession> m_session;
    QPointer<MeetingRoster> m_roster;
    QPointer<MeetingCapabilities> m_capabilities;
    QPointer<KR::Login> m_login;
    QPointer<KR::KrSharingLink> m_sharing;
    KR::KrRecorderTerminalLink *m_recorderTerminal = nullptr; // lives with m_sharing
    KR::KrAccountSetupLink *m_setup = nullptr;
    QPointer<Setup> m_preferences;
    QPointer<DialogVoipTuner> m_tuner;
    QPointer<Xps> m_xps;
    QPointer<tqphone> m_telephony;
    QPointer<Skin> m_skin;
    std::function<void()> m_logout;
    QPointer<KR::KrWhiteboardLink> m_whiteboard;
    std::unique_ptr<SceneViewerLink> m_viewer;
    bool m_installed = false;
    std::unique_ptr<KrPhoneAudioControl> m_audio;
    std::unique_ptr<KR::KrXpsLink> m_service;
};
