#include "mainwindow/wiring/wiring.h"

#include "app/startup/krevent.h"
#include "app/startup/krstateengine.h"
#include "mainwindow/mainwindowparts.h"
#include "meeting/meetingsession.h"

void HubWiring::stateStore(MainWindowParts &parts)
{
    // The window started the store's thread, so its event object exists.
    KrStateEngine *store = KrStateEngine::existing();
    KrEvent *event = store ? store->event() : nullptr;
    if (!event)
        return;
    MeetingSession *session = &parts.session();
    session->setInCall(store->isConnected(-1));
    session->setDataConnected(store->isConnected(KrStateEngine::Data));
    QObject::connect(event, &KrEvent::SignalConnectedCall, session, &MeetingSession::setInCall,
                     Qt::QueuedConnection);
    QObject::connect(
        event, &KrEvent::SignalConnectedData, session,
        [session](bool connected, bool, bool) { session->setDataConnected(connected); }, Qt::QueuedConnection);
}
