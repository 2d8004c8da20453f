#pragma once
// MainWindowParts: every object that lives as long as the main window, built in dependency order
// and destroyed in reverse. Each part gets what it uses by constructor; nothing here is reached
// through a static instance(). The process-wide objects start-up makes (application, proxy list,
// web-service client, state store, telephony) are neighbours: handed in, never owned.
//
// Order of building: meeting state; the window (starts the state store's thread, owns the log
// window, installs the Qt message handler); the tray; the presenter installer and the sharing
// client; the preferences dialog (the window answers its ISetupMainWindow, SetupPhoneLink its
// ISetupPhone); the login window with its adaptor; the updater's adaptor; the scene (list models, the scene's host, given the window's
// docks, the meeting state, the login window and the sharing client's and preferences dialog's
// adaptors); the meeting's host adaptor, phone, dial and data-call controllers (the sharing client and the participant dock
// join them by attachMeeting after the window's initialisation); the wiring to the proxy list and
// the state store; the call-state reactions and the account's part with their adaptors; with the
// sharing client, the scene's sharing adaptor and the data call's life (its start and end from
// the client through the meeting to each consumer in turn, HubWiring::callLife).
// initialize() then initialises the window, which calls back into
// the wiring at each of its stages and into setUpScene (the form's widgets handed to the scene,
// the login window placed, the scene loaded), and starts the updater.
//
// Teardown, backwards: the meeting's controllers; the window's own objects (settings written,
// network monitor, annotation tool, buttons); the updater, the login window, the scene's sharing
// adaptor, the preferences dialog, the sharing client, the presenter installer,
// the log window and the telephony controller; the tray forgotten; the preference registrations; the scene (its
// views first) and then the form widgets it hosted; the window; adaptors; meeting state.
//
// Threads: GUI thread only.

#include "app/core/krresult.h"
#include "mainwindow/hosts/hostneighbours.h"

#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <memory>

class AccountController;
class AnnotationRelay;
class AccountWindowHost;
class CallStateController;
class CallStateWindowHost;
class ChatCommandController;
class ChatCommandWindowHost;
class CorvaViewClient;
class CorvaViewClientWindowHost;
class DataCallController;
class DesktopIdleSource;
class DiagnosticsController;
class DiagnosticsWindowHost;
class DialogAbout;
class DialogSupport;
class XpsSupportService;
class InComingCallHost;
class PhoneController;
class PhoneFormHost;
class PhoneWindowHost;
class DialogVoipTuner;
class TqphoneTunerPhone;
class VoipTunerWindowHost;
class TqPhoneVoice;
class LocalCommandInterpreter;
class LocalSendingView;
class DialController;
class ClientXpsHost;
class KrProxyList;
class KrStateEngine;
class KrUpdater;
class Skin;
class Xps;
class tqphone;
class KrSystemTray;
class LoginWindowHost;
class MainScene;
class MeetingCallWindowHost;
class MeetingCapabilities;
class PageBridgeHost;
class ModerationController;
class ParticipantDockHost;
class ParticipantListDockWidget;
class RightsController;
class RightsWindowHost;
class SharingClientWindowHost;
class TqPhoneMeetingPhone;
class MainWindowUpdaterHost;
class MeetingConversations;
class MeetingRoster;
class MeetingSession;
class Setup;
class SetupPhoneLink;
class SetupSharingLink;
class SceneSharingLink;
class SessionsWindowHost;
class WhiteboardRelay;
class WhiteboardRelayClient;
class SceneAccountSetupLink;
class SceneWhiteboardLink;
class tq4;
class TroubleShootingHost;
class ScenePageLink;
class tqApp;
enum class Tq4WiringStage;
namespace KR {
class Login;
class WbImageUpload;
class WhiteBoardWindow;
} // namespace KR
namespace Annotation {
class AnnotationToolbar;
}

// The process-wide objects the window's parts talk to; any may be null (tests).
struct MainWindowNeighbours
{
    tqApp *application = nullptr;
    KrProxyList *proxyList = nullptr;
    // The sharing client (and its library) is made with the window; tests of the form alone go
    // without it.
    bool withSharingClient = true;
    // Start-up makes these before the window and deletes them after it (the telephony controller
    // goes with the window's teardown). The window's adaptors are handed them here and hold them
    // guarded; each may be null, and then what needs it does nothing.
    Xps *service = nullptr;
    KrStateEngine *store = nullptr;
    tqphone *phone = nullptr;
    Skin *skin = nullptr;
    CrashReport *crashReport = nullptr;
    // The web-service client's host: given the updater and the sharing client while they exist.
    ClientXpsHost *serviceHost = nullptr;
};

class MainWindowParts
{
public:
    // Fails when a main window exists already (it would not be ours to delete) or cannot be made.
    static KrResult<std::unique_ptr<MainWindowParts>> build(const MainWindowNeighbours &neighbours);
    ~MainWindowParts();
    MainWindowParts(const MainWindowParts &) = delete;
    MainWindowParts &operator=(const MainWindowParts &) = delete;

    // Second stage of set-up: dial message, argument list, restarted.
    void initialize(const QString &message, const QStringList &arguments, bool restarted);

    const MainWindowNeighbours &neighbours() const { return m_neighbours; }
    MeetingSession &session() const { return *m_session; }
    MeetingRoster &roster() const { return *m_roster; }
    tq4 &window() const;
    Setup &setup() const;
    KrSystemTray *tray() const;
    KR::Login &login() const;
    // The window's QtQuick scene (its central widget once initialize() loaded it).
    MainScene &scene() const { return *m_scene; }

    // Connections that failed while the window started (each also logged); none is expected.
    int failedConnections() const { return m_failedConnections; }
    void countFailedConnection() { ++m_failedConnections; }
    // --- meeting: dialling, joining, leaving and the data call's events ---
    MeetingCallWindowHost &callHost() const { return *m_callHost; }
    DialController &dial() const { return *m_dial; }
    DataCallController &dataCalls() const { return *m_dataCalls; }
    // --- meeting: rights (presenting, control, remote support, lock) and moderation ---
    RightsController &rights() const { return *m_rights; }
    ModerationController &moderation() const { return *m_moderation; }
    RightsWindowHost &rightsHost() const { return *m_rightsHost; }
    // --- call-state reactions and the account ---
    CallStateController &callState() const { return *m_callState; }
    CallStateWindowHost &callStateHost() const { return *m_callStateHost; }
    AccountController &account() const { return *m_account; }
    AccountWindowHost &accountHost() const { return *m_accountHost; }
    // --- voice: calls, dial pad, gains and voice mail in the window ---
    PhoneController &voice() const { return *m_voice; }
    PhoneWindowHost &voiceHost() const { return *m_voiceHost; }
    PhoneFormHost &voiceForm() const { return *m_voiceForm; }
    // The audio tuning wizard (the window's child).
    DialogVoipTuner *audioTuner() const;
    // Between the whiteboard window and the data call.
    WhiteboardRelay &whiteboardRelay() const { return *m_wbRelay; }
    // The whiteboard window: made after the login window's first paint, or here when asked for
    // earlier; null only without a scene (before it is set up, after it is torn down).
    KR::WhiteBoardWindow *whiteboardWindow();
    // The whiteboard window's picture uploads (made with the window).
    KR::WbImageUpload *whiteboardImageUpload();
    // The text channel: chat lines, client and server commands, the local command words.
    ChatCommandWindowHost &chatHost() const { return *m_chatHost; }
    // --- diagnostics, support and languages ---
    DiagnosticsController &diagnostics() const { return *m_diagnostics; }
    DialogAbout *aboutDialog() const;
    DialogSupport *supportDialog() const { return m_support.get(); }
    // --- planned meetings: the session list, the join dialogs and the host and invite wizards ---
    SessionsWindowHost &sessions() const { return *m_sessions; }
    // The sharing client and the participant dock reach the controllers once they exist; the
    // client's events are wired then (once).
    void attachMeeting(CorvaViewClient *client, ParticipantListDockWidget *participants);
    // The hub's own adaptors, controllers and window parts that exist now, and the meeting records it owns (roster, session):
    // every signal of theirs is meant to reach a receiver (a test holds the few that need none,
    // each with its reason).
    QList<QObject *> signalSources() const;

private:
    void answerCallHost();
    explicit MainWindowParts(const MainWindowNeighbours &neighbours);
    KrResult<void> buildParts();
    // The window's scene step: hands the form's widgets to the scene and loads it.
    bool setUpScene(tq4 &window);
    // Makes the whiteboard window, binds it to the relay and the scene's link and hands its pieces
    // to the scene's widget registry (mainwindowpartswhiteboard.cpp).
    void setUpWhiteboard();
    // After the scene: the pieces it showed are parked by then, and the window deletes them once.
    void tearDownWhiteboard();
    // The annotation tool's captures and visibility through the annotation relay, once the tool
    // is made (after the login window's first paint, or at first use).
    void setUpAnnotation(Annotation::AnnotationToolbar &tool);
    void wire(Tq4WiringStage stage);

    MainWindowNeighbours m_neighbours;
    // What the larger adaptors reach beyond the parts, filled as it comes; outlives them.
    HostNeighbours m_hostNeighbours;
    std::unique_ptr<MeetingSession> m_session;
    std::unique_ptr<MeetingRoster> m_roster; // the participants; the docks and lists show it
    std::unique_ptr<MeetingConversations> m_conversations; // the chat's lines; the chat panel shows them
    // What each participant may do: the one answer the scene and the dial, rights and moderation
    // controllers ask.
    std::unique_ptr<MeetingCapabilities> m_capabilities;
    QPointer<tq4> m_window;
    QPointer<KrSystemTray> m_tray; // a child of the window
    QPointer<Setup> m_setup; // a child of the window, so that it is modal to it
    std::unique_ptr<SetupSharingLink> m_setupSharing;
    std::unique_ptr<SetupPhoneLink> m_setupPhone;
    std::unique_ptr<LoginWindowHost> m_loginHost;
    QPointer<KR::Login> m_login; // a window of its own: no parent
    std::unique_ptr<MainWindowUpdaterHost> m_updaterHost;
    std::unique_ptr<TroubleShootingHost> m_troubleShooting; // before the scene: its facades follow it
    std::unique_ptr<ScenePageLink> m_pageLink;
    int m_failedConnections = 0;
    // Goes before the window: its views first, then the form widgets it shows.
    std::unique_ptr<MainScene> m_scene;
    std::unique_ptr<SceneSharingLink> m_sceneSharing; // with the sharing client
    std::unique_ptr<SceneAccountSetupLink> m_sceneAccount; // goes after the scene
    std::unique_ptr<MeetingCallWindowHost> m_callHost;
    std::unique_ptr<TqPhoneMeetingPhone> m_phone;
    std::unique_ptr<DialController> m_dial;
    std::unique_ptr<DataCallController> m_dataCalls;
    std::unique_ptr<WhiteboardRelayClient> m_wbRelayClient;
    std::unique_ptr<WhiteboardRelay> m_wbRelay;
    // Made after the login window's first paint (or at first use); goes after the scene, before
    // the main window it pops up over.
    std::unique_ptr<KR::WbImageUpload> m_wbUpload;
    std::unique_ptr<KR::WhiteBoardWindow> m_whiteboard;
    std::unique_ptr<SceneWhiteboardLink> m_wbLink; // the scene's view of the window; goes first
    QStringList m_wbPieceNames; // registered with the scene's widget registry
    std::unique_ptr<AnnotationRelay> m_annotationRelay; // made with the annotation tool, goes first
    std::unique_ptr<PageBridgeHost> m_pageBridge; // goes before the dial controller
    std::unique_ptr<RightsWindowHost> m_rightsHost;
    std::unique_ptr<RightsController> m_rights;
    std::unique_ptr<ModerationController> m_moderation;
    std::unique_ptr<ParticipantDockHost> m_dockHost;
    std::unique_ptr<SharingClientWindowHost> m_sharingHost;
    std::unique_ptr<DesktopIdleSource> m_idleSource;
    std::unique_ptr<CallStateWindowHost> m_callStateHost;
    std::unique_ptr<CallStateController> m_callState;
    std::unique_ptr<AccountWindowHost> m_accountHost;
    std::unique_ptr<AccountController> m_account;
    std::unique_ptr<CorvaViewClientWindowHost> m_clientHost; // outlives the sharing client
    QPointer<CorvaViewClient> m_client; // made here, deleted in the teardown
    QPointer<KrUpdater> m_updater; // made here, deleted in the teardown
    std::unique_ptr<TqPhoneVoice> m_voicePhone;
    std::unique_ptr<InComingCallHost> m_inComingHost;
    std::unique_ptr<PhoneWindowHost> m_voiceHost;
    std::unique_ptr<PhoneFormHost> m_voiceForm;
    std::unique_ptr<PhoneController> m_voice;
    // The audio tuning wizard is the window's child; its controller and host outlive the window.
    std::unique_ptr<TqphoneTunerPhone> m_tunerPhone;
    std::unique_ptr<VoipTunerWindowHost> m_tunerHost;
    QPointer<DialogVoipTuner> m_tuner;
    std::unique_ptr<ChatCommandWindowHost> m_chatHost;
    std::unique_ptr<LocalCommandInterpreter> m_localCommands;
    std::unique_ptr<ChatCommandController> m_chatCommands;
    std::unique_ptr<XpsSupportService> m_supportService;
    QPointer<DialogAbout> m_about; // a child of the window
    std::unique_ptr<DialogSupport> m_support; // a window of its own
    std::unique_ptr<DiagnosticsWindowHost> m_diagnosticsHost;
    std::unique_ptr<DiagnosticsController> m_diagnostics;
    std::unique_ptr<SessionsWindowHost> m_sessions; // the meeting dialogs and wizards
    std::unique_ptr<LocalSendingView> m_localView; // "What Am I Sending"
    bool m_meetingWired = false;
};
