#pragma once
// The hub's connections, one function (and file) per neighbour, each over the parts it joins.
// New-syntax connects only; a part that goes takes its connections along.

class CorvaViewClient;
class DataCallController;
class DialController;
namespace KR {
class KrNotifications;
class KrSessionOptions;
} // namespace KR
class MainWindowParts;
class MeetingCallWindowHost;
class ParticipantListDockWidget;

namespace HubWiring {
// The application object: a second start's message and the exit request reach the window.
void application(MainWindowParts &parts);
// The proxy list asks the preferences dialog for credentials and takes its answer.
void proxyList(MainWindowParts &parts);
// The state store's call state feeds the meeting state (queued: the store has its own thread).
void stateStore(MainWindowParts &parts);
// The sharing client and the meeting's dial and data-call controllers (also used by tests and
// benchmarks that build the controllers without a window).
void meeting(DialController *dial, DataCallController *calls, CorvaViewClient *client,
             ParticipantListDockWidget *participants);
// The meeting's controllers and the window: a dial string brings it forward.
void meetingWindow(MainWindowParts &parts);
// The meeting's host and the scene's session facade and notifications (either may be null): the
// connecting state, the end of a failed join, a new room, the session list's commands, a workbook.
void meetingScene(MeetingCallWindowHost &host, KR::KrSessionOptions *options, KR::KrNotifications *notifications);
} // namespace HubWiring
