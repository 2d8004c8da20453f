#include "mainwindow/wiring/wiring.h"

#include "mainwindow/controllers/callstatecontroller.h"
#include "mainwindow/hosts/scenesharinglink.h"
#include "mainwindow/controllers/chatcommandcontroller.h"
#include "mainwindow/controllers/datacallcontroller.h"
#include "meeting/meetingsession.h"
#include "sessions/recorderdialog.h"
#include "sharingclient/corvaviewcall.h"
#include "sharingclient/corvaviewclient.h"

#include <QtCore/QPointer>

// The data call's life. The sharing client reports the start and the end to the meeting through its
// one hand-over to this thread (CorvaViewEventBridge): after its own handling of the library's
// report has returned, before the participants' entries that follow the start and in order with
// the presentation information that follows the end. Everything else takes the meeting's
// callStarted/callEnded, directly, in this order:
//
// started: 1. the recorder, at once (its record button follows the session's rights);
//          2. the call-state controller, at once: the roster, the hands and the chat recipients
//             are cleared (the client announces this call's participants after its start, so they
//             land in empty lists; the state store's report of the call comes from its own
//             thread, in no order with them);
//          3. the data-call controller (the local participant in the dock, muting on join, the
//             feedback page, the whiteboard).
// ended:   1. the scene's sharing adaptor, at once: the lock and the presenter are forgotten
//             before the client announces the presentation information that follows the end;
//          2. the recorder, at once (playback and recording stopped);
//          3. the data-call controller (the voice calls hung up, the call controls, the survey,
//             the whiteboard);
//          4. the text channel's roles and refused senders, right after it, unless an incoming
//             voice call outlived the data call (the controller then leaves the meeting's end
//             alone, and so does the text channel).
void HubWiring::callLife(const CallLifeWiring &life)
{
    MeetingSession *session = life.session;
    if (!session)
        return;
    if (CorvaViewClient *client = life.client) {
        QObject::connect(client->call(), &CorvaViewCall::SignalConnected, session, &MeetingSession::startCall);
        QObject::connect(client->call(), &CorvaViewCall::SignalDisconnected, session, &MeetingSession::endCall);
    }
    if (SceneSharingLink *link = life.sceneLink)
        QObject::connect(session, &MeetingSession::callEnded, link, &SceneSharingLink::callEnded);
    if (DialogRecord *recorder = life.recorder) {
        QObject::connect(session, &MeetingSession::callStarted, recorder, &DialogRecord::SlotCVConnected);
        QObject::connect(session, &MeetingSession::callEnded, recorder, &DialogRecord::SlotCVDisconnected);
    }
    if (CallStateController *callState = life.callState)
        QObject::connect(session, &MeetingSession::callStarted, callState, &CallStateController::SlotDataCallStarted);
    DataCallController *calls = life.calls;
    if (calls)
        QObject::connect(session, &MeetingSession::callStarted, calls, &DataCallController::SlotCallStarted);
    // One handler for steps 3 and 4, so the text channel follows the controller's answer.
    QPointer<DataCallController> guardedCalls = calls;
    QPointer<ChatCommandController> commands = life.commands;
    QObject *context = calls ? static_cast<QObject *>(calls) : life.commands;
    if (context)
        QObject::connect(
            session, &MeetingSession::callEnded, context,
            [guardedCalls, commands] {
                const bool ended = guardedCalls ? guardedCalls->SlotCallEnded() : true;
                if (ended && commands)
                    commands->callEnded();
            });
}
