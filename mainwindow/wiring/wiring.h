#pragma once
// The hub's connections, one function (and file) per neighbour, each over the parts it joins.
// New-syntax connects only; a part that goes takes its connections along. A connection that
// fails is a start-up error: it is logged and counted (MainWindowParts::failedConnections).

#include <QtCore/QObject>

class CallStateController;
class ChatCommandController;
class DialogRecord;
class ChatCommandWindowHost;
class ChatDockWidget;
class CorvaViewClient;
class DataCallController;
class DialController;
namespace KR {
class KrNotifications;
class KrSessionOptions;
class WbImageUpload;
class WhiteBoardWindow;
} // namespace KR
namespace Annotation {
class AnnotationToolbar;
}
class MainScene;
class MainWindowParts;
class MeetingCallWindowHost;
class MeetingConversations;
class MeetingRoster;
class MeetingSession;
class ModerationController;
class ParticipantListDockWidget;
class QAction;
class QPushButton;
class LocalSendingView;
class RightsController;
class RightsWindowHost;
class SceneSharingLink;
class SceneWhiteboardLink;
class WhiteboardRelay;

namespace HubWiring {
// Checks one connection: a failed one is logged with its name and counted.
bool check(MainWindowParts &parts, const QMetaObject::Connection &connection, const char *name);
// Puts the client out of the way of a screen capture: the window manager's panels and window, or
// the main window alone without a window manager.
void hideClient(MainWindowParts &parts);

// The application object: a second start's message and the exit request reach the window; the
// browser bridge's dial strings too.
void application(MainWindowParts &parts);
// The window's states: hot keys, dock rectangle and position, the desktop's changes.
void windowStates(MainWindowParts &parts);
// The audio tuning wizard: opened by the window's parts, told of device changes by the preferences,
// fed by the telephony controller; its opening and closing announced to the scene.
void audioTuner(MainWindowParts &parts);
// The proxy list asks the preferences dialog for credentials and takes its answer.
void proxyList(MainWindowParts &parts);
// The state store's call state feeds the meeting state (queued: the store has its own thread).
void stateStore(MainWindowParts &parts);
// The docks of the form among themselves and to the window.
void docks(MainWindowParts &parts);
// The form's actions to the window's slots.
void formActions(MainWindowParts &parts);
// The Host, Invite and Add Meeting buttons to the meeting wizards and the session list.
void sessions(MainWindowParts &parts);
// The recorder's scripts to the scene's pages, once the scene is loaded.
void sessionsScene(MainWindowParts &parts);
// The telephony controller's levels to the form's volume sliders.
void telephony(MainWindowParts &parts);
// The preferences dialog and the window.
void preferences(MainWindowParts &parts);
// The sharing client's events and the window's requests to it (presentation information, active
// session, lock status, incoming, resolving, connecting, connected, failures, participants, rights,
// chat, commands, whiteboard data, the viewer; SignalCV* to its Slot*) are connected by the
// dialling and data-call controllers, which own their slots.
// The phone dock's number field and buttons, and the controls a call's rights show, to the dial
// controller.
void phonePanel(MainWindowParts &parts);
// The scene and the login window it places.
void scene(MainWindowParts &parts);
// The sharing library's viewer into the scene's shared-screen item; the scene's requests to the
// sharing client (scaling, viewer size) and to moderation (mute all).
void sceneRequests(CorvaViewClient *client, RightsController *rights, ModerationController *moderation);
// The sharing library's viewer (now and each new one) to the scene's host: its playback reports
// reach the scene, the client's scaling follows "pref_scale", and the scene is announced again.
void sceneViewer(MainScene &scene, CorvaViewClient *client);
// The web-service client's account record to the scene: validated or not, and the rooms of a
// validated account.
void account(MainWindowParts &parts);
// What the form connects after the scene: the Audio menu, the chat shortcuts, the leave-meeting
// action to the scene's session options, the sharing client's hide-all to the window manager.
void lateForm(MainWindowParts &parts);
// The desktop annotation tool's rows to the window and the window manager, when it is made.
void annotationTool(MainWindowParts &parts, Annotation::AnnotationToolbar *annotation);
// The web-service client's rows to the window.
void webService(MainWindowParts &parts);
// The state store's event rows to the window (queued: the store has its own thread).
void stateStoreWindow(MainWindowParts &parts);
// The state store's call-state rows, the window's timers and status bar to the call-state
// reactions, and their signals out through the window's (queued where the store sends).
void callState(MainWindowParts &parts);
// The window's 300 ms status-line refresh (made after the neighbours' stage).
void callStateLate(MainWindowParts &parts);
// The account's part: the web-service client's account record, the form's account actions, the
// preferences dialog's profiles, and its signals out through the window's and the scene's.
void accountWindow(MainWindowParts &parts);
// The window's own signals to itself and to the preferences dialog.
void windowSelf(MainWindowParts &parts);
// The preferences dialog and the sharing client to the window.
void neighbours(MainWindowParts &parts);
// The window's presence signals to its presence client.
void presence(MainWindowParts &parts);
// The sharing client and the meeting's dial and data-call controllers (also used by tests and
// benchmarks that build the controllers without a window).
void meeting(DialController *dial, DataCallController *calls, CorvaViewClient *client, MeetingRoster *roster);
// The data call's life: the sharing client's start and end into the meeting, and the meeting's
// callStarted/callEnded to every consumer in the order they run (calllifewiring.cpp lists it).
// Any part but the meeting may be null (tests and benchmarks without a window).
struct CallLifeWiring
{
    MeetingSession *session = nullptr;
    CorvaViewClient *client = nullptr;
    SceneSharingLink *sceneLink = nullptr;
    DialogRecord *recorder = nullptr;
    DataCallController *calls = nullptr;
    ChatCommandController *commands = nullptr;
    CallStateController *callState = nullptr;
};
void callLife(const CallLifeWiring &life);
// The whiteboard relay: packets and the whiteboard right from the sharing client, storage slots
// from the web-service client.
void whiteboardRelay(WhiteboardRelay *relay, CorvaViewClient *client);
// The whiteboard window and its picture upload to the relay (beside the window's own by-name
// binding in WhiteBoardWindow::setClient): the local call id, the upload's progress, the window's
// open state and its grants.
void whiteboardWindow(MainWindowParts &parts, WhiteboardRelay *relay, KR::WhiteBoardWindow *window,
                      KR::WbImageUpload *upload, MeetingSession *session);
// The relay and the loaded scene: the window's open state as the scene's generic command; a
// guest's lost right to the whiteboard link (the markups copy). Either of the last two may be null.
void whiteboardScene(MainWindowParts &parts, WhiteboardRelay *relay, SceneWhiteboardLink *link,
                     KR::KrNotifications *notifications);
// The account's credentials to the relay (for the whiteboard's picture storage), emptied when
// nobody is signed in.
void whiteboardAccount(MainWindowParts &parts, WhiteboardRelay *relay);
// The text channel's parts; any may be null.
struct ChatWiring
{
    ChatCommandController *commands = nullptr;
    ChatCommandWindowHost *host = nullptr;
    CorvaViewClient *client = nullptr;
    DataCallController *calls = nullptr;
    MeetingCallWindowHost *callHost = nullptr;
    DialController *dial = nullptr;
    MeetingRoster *roster = nullptr;
    MeetingConversations *conversations = nullptr;
    ChatDockWidget *dock = nullptr;
    KR::KrNotifications *notifications = nullptr;
};
// The sharing client's chat lines to the meeting's conversations, which hand the command lines to
// the chat-command controller and the others to the window's attention and the chat panel, and
// tell the scene's notifier; the client and server commands to the controller; the lines the
// panel writes and the commands' output out to the sharing client; the version and status a
// participant's entry asks for; the redial after the bridge dropped the own voice leg (also used
// by tests and benchmarks without a window).
void chat(const ChatWiring &chat);
// The meeting's controllers and the window: a dial string brings it forward.
void meetingWindow(MainWindowParts &parts);
// What the meeting's controllers ask of the window's other parts: the phone's mute on joining, the
// survey, the offline offer, the encryption key, the session dock, the guest prompt, the local
// presenting flags, the automatic recording, the viewer's scaling and stopping a recording.
void meetingParts(MainWindowParts &parts);
// The meeting's host and the scene's session facade and notifications (either may be null): the
// connecting state, the end of a failed join, a new room, the session list's commands, a workbook.
void meetingScene(MeetingCallWindowHost &host, KR::KrSessionOptions *options, KR::KrNotifications *notifications);
// The sharing client's rights events to the rights controller (direct: the client hands them over
// once, see CorvaViewEventBridge), the supporter's target to the data-call controller, the end of
// a call, the web service's lock answers.
void rights(RightsController *rights, ModerationController *moderation, CorvaViewClient *client,
            DataCallController *calls, MeetingSession *session);
// The local participant's Moderator mark shows the session's moderator right, the one it has.
void localRoles(MeetingSession &session, MeetingRoster &roster);
// The form's lock, automatic-support, remote-control, mute, hand-raise and moderators actions.
void rightsWindow(MainWindowParts &parts, RightsController *rights, ModerationController *moderation,
                  RightsWindowHost *host, QAction *lock, QAction *autoSupport, QAction *remoteControl, QPushButton *mute,
                  QAction *handRaise, QAction *moderators);
// The lock state and the raised hand to the scene's session facade.
void rightsScene(RightsWindowHost &host, ModerationController &moderation, KR::KrSessionOptions *options);
// "What Am I Sending": the action asks for a snapshot, the state store's snapshots (queued) fill
// the view, and every refresh of the call controls tears the view down.
void localSendingView(MainWindowParts &parts, LocalSendingView &view, QAction *showSending);
// Diagnostics, support and languages: the form's actions, the skin, the About and support dialogs.
void diagnostics(MainWindowParts &parts);
} // namespace HubWiring
