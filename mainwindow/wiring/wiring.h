#pragma once
// The hub's connections, one function (and file) per neighbour, each over the parts it joins.
// New-syntax connects only; a part that goes takes its connections along.

class CorvaViewClient;
class DataCallController;
class DialController;
class MainWindowParts;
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
} // namespace HubWiring
