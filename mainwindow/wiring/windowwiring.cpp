#include "mainwindow/wiring/wiring.h"

#include "app/startup/krevent.h"
#include "app/startup/krstateengine.h"
#include "mainwindow/mainwindowparts.h"
#include "mainwindow/tq4.h"
#include "preferences/setup.h"
#include "service/xps.h"
#include "sharingclient/corvaviewclient.h"
#include "telephony/presence.h"

// The call-state reactions' rows (the store's, the timers', the status bar's) are in
// callstatewiring.cpp, the account's in accountwiring.cpp. Elsewhere: the planned meetings reach the
// session dock and the room list from the web-service client directly; its recorder time-out is in
// sessionswiring.cpp, its S3 and image-check results and the upload timer belong to the whiteboard
// relay (whiteboardwiring.cpp); the state store's bitmap goes to "What Am I Sending"
// (rightswiring.cpp); a participant's status, version and leave travel between the data-call and
// chat-command controllers (chatwiring.cpp, meetingwiring.cpp); the annotation tool's capture
// request and confirmation run through AnnotationRelay; the network monitor reports to the phone
// side from its creation (tq4::startNetMonitor).

void HubWiring::webService(MainWindowParts &parts)
{
    Xps *xps = Xps::instance();
    if (!xps)
        return;
    check(parts, QObject::connect(xps, &Xps::SignalXpsVoiceQueues, &parts.window(), &tq4::SlotXpsVoiceQueues,
                                  Qt::QueuedConnection), "Xps::SignalXpsVoiceQueues");
}

void HubWiring::stateStoreWindow(MainWindowParts &parts)
{
    KrStateEngine *store = KrStateEngine::existing();
    KrEvent *event = store ? store->event() : nullptr;
    if (!event)
        return;
    tq4 *window = &parts.window();
    const auto queued = Qt::QueuedConnection;
    check(parts, QObject::connect(event, &KrEvent::SignalSessionAccessCode, window, &tq4::SlotSessionAccessCode, queued),
          "KrEvent::SignalSessionAccessCode");
    check(parts, QObject::connect(event, &KrEvent::SignalSessionTitle, window, &tq4::SlotSessionTitle, queued),
          "KrEvent::SignalSessionTitle");
    check(parts, QObject::connect(event, &KrEvent::SignalSessionDialInNumbers, window, &tq4::SlotSessionDialInNumbers,
                                  queued), "KrEvent::SignalSessionDialInNumbers");
    check(parts, QObject::connect(event, &KrEvent::SignalTryCloseWindow, window, &tq4::SlotTryCloseWindow, queued),
          "KrEvent::SignalTryCloseWindow");
}

void HubWiring::windowSelf(MainWindowParts &parts)
{
    tq4 *window = &parts.window();
    check(parts, QObject::connect(window, &tq4::SignalRestoreWindow, window, &tq4::SlotRestoreWindow),
          "tq4::SignalRestoreWindow");
    check(parts, QObject::connect(window, &tq4::SignalPromptForAccountInfo, &parts.setup(),
                                  &Setup::SlotPromptForAccountInfo), "tq4::SignalPromptForAccountInfo");
}

void HubWiring::neighbours(MainWindowParts &parts)
{
    check(parts, QObject::connect(&parts.setup(), &Setup::SignalSetupChanged, &parts.window(), &tq4::SlotSetupChanged,
                                  Qt::QueuedConnection), "Setup::SignalSetupChanged");
    check(parts, QObject::connect(&parts.setup(), &Setup::SignalGotHVUrl, &parts.window(), &tq4::SlotGotVHUrl),
          "Setup::SignalGotHVUrl");
    if (CorvaViewClient *sharing = parts.neighbours().withSharingClient ? CorvaViewClient::existing() : nullptr)
        check(parts, QObject::connect(sharing, &CorvaViewClient::SignalResolving, &parts.window(), &tq4::SlotCVResolving),
              "CorvaViewClient::SignalResolving");
}

void HubWiring::presence(MainWindowParts &parts)
{
    tq4 *window = &parts.window();
    Presence *presence = window->presence();
    if (!presence)
        return;
    // The window's five presence signals to the client's slots, and its reports (a login at another
    // location, the voice queues) back to the window.
    presence->connectToWindow(window);
}
