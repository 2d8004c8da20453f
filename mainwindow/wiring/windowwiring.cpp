#include "mainwindow/wiring/wiring.h"

#include "app/startup/krevent.h"
#include "app/startup/krstateengine.h"
#include "mainwindow/mainwindowparts.h"
#include "mainwindow/tq4.h"
#include "preferences/setup.h"
#include "service/xps.h"
#include "sharingclient/corvaviewclient.h"
#include "telephony/presence.h"

// Not connected yet (their slots or senders come with later parts): the web-service client's
// account, sessions (account), recorder time-out (diagnostics), S3 and image-check (whiteboard
// relay) rows; the state store's running-as-admin, SSL, connection, media, driver and chat-reset
// rows (call-state reactions) and its bitmap row (presenting); the window's SignalUserIdleSeconds
// -> SlotUserIdleSeconds, SignalPlaybackStarted and SignalRecordStarted (call-state reactions),
// SignalParticipantStatus and SignalParticipantLeave (the window emits them with the chat part),
// SignalSendStatus and SignalSendVersion (chat), SignalDockWindow (window states),
// SignalCaptureRequestInternal and SignalCaptureConfirm (whiteboard relay); the idle timer ->
// SlotCheckUserIdle, the status-bar timer -> SlotStatusBarTimer, the status bar's messageChanged
// -> SlotStatusBarMsgChanged, the 300 ms timer -> SlotShowTime (call-state reactions), the upload
// timer -> SlotUploadTimer (whiteboard relay); the presence client's SignalNewLoginLocation ->
// SlotNewLoginLocation and SignalQueueInfo -> SlotQueueInfo (account); the network monitor's
// reports -> SlotInternetAvailable (telephony).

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
    if (CorvaViewClient *sharing = parts.neighbours().withSharingClient ? CorvaViewClient::existing() : nullptr)
        check(parts, QObject::connect(sharing, &CorvaViewClient::SignalResolving, &parts.window(), &tq4::SlotCVResolving,
                                      Qt::QueuedConnection), "CorvaViewClient::SignalResolving");
}

void HubWiring::presence(MainWindowParts &parts)
{
    tq4 *window = &parts.window();
    Presence *presence = window->presence();
    if (!presence)
        return;
    check(parts, QObject::connect(window, &tq4::SignalPresenceLogin, presence, &Presence::SlotPresenceLogin),
          "tq4::SignalPresenceLogin");
    check(parts, QObject::connect(window, &tq4::SignalPresenceClearLogin, presence, &Presence::SlotPresenceClearLogin),
          "tq4::SignalPresenceClearLogin");
    check(parts, QObject::connect(window, &tq4::SignalPresenceRunning, presence, &Presence::SlotPresenceRunning),
          "tq4::SignalPresenceRunning");
    check(parts, QObject::connect(window, &tq4::SignalPresenceCallStatus, presence, &Presence::SlotPresenceCallStatus),
          "tq4::SignalPresenceCallStatus");
    check(parts, QObject::connect(window, &tq4::SignalPresenceAtKeyboard, presence, &Presence::SlotPresenceAtKeyboard),
          "tq4::SignalPresenceAtKeyboard");
}
