#include "mainwindow/wiring/wiring.h"

#include "app/startup/krevent.h"
#include "app/startup/krstateengine.h"
#include "mainwindow/mainwindowparts.h"
#include "mainwindow/controllers/callstatecontroller.h"
#include "meeting/meetingsession.h"

void HubWiring::stateStore(MainWindowParts &parts)
{
    // The window started the store's thread, so its event object exists.
    KrStateEngine *store = KrStateEngine::existing();
    KrEvent *event = store ? store->event() : nullptr;
    if (!event)
        return;
    // The state as it is now; each later report of the call and of its channels goes to the
    // call-state controller, which writes it into the session as it reacts, so the session's answer
    // and signal and the hub's reactions tell the same moment. Setting up, which nothing reacts
    // to, goes to the session itself, in the same queue.
    MeetingSession *session = &parts.session();
    session->setInCall(store->isConnected(-1));
    session->setDataConnected(store->isConnected(KrStateEngine::Data));
    session->setVoiceConnected(store->isConnected(KrStateEngine::Voice));
    session->setConnecting(store->isConnecting());
    check(parts, QObject::connect(event, &KrEvent::SignalConnecting, session, &MeetingSession::setConnecting,
                                  Qt::QueuedConnection),
          "KrEvent::SignalConnecting");
    CallStateController *calls = &parts.callState();
    check(parts, QObject::connect(event, &KrEvent::SignalConnectedData, calls, &CallStateController::SlotConnectedData,
                                  Qt::QueuedConnection),
          "KrEvent::SignalConnectedData");
    check(parts, QObject::connect(event, &KrEvent::SignalConnectedCall, calls, &CallStateController::SlotConnectedCall,
                                  Qt::QueuedConnection),
          "KrEvent::SignalConnectedCall");
}
