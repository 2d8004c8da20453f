#include "mainwindow/wiring/wiring.h"

#include "app/startup/krevent.h"
#include "app/startup/krstateengine.h"
#include "mainwindow/mainwindowparts.h"
#include "mainwindow/tq4.h"
#include "preferences/setup.h"
#include "service/xps.h"
#include "sharingclient/corvaviewclient.h"
#include "telephony/presence.h"

// Not connected yet (their slots come with later parts): the web-service client's account,
// sessions, recorder time-out, S3 and image-check rows; the state store's connection, media,
// driver, bitmap and chat-reset rows; the window's SignalUserIdleSeconds -> SlotUserIdleSeconds,
// SignalParticipantStatus, SignalParticipantLeave, SignalSendStatus, SignalSendVersion,
// SignalDockWindow, SignalPlaybackStarted, SignalRecordStarted, SignalQmlViewUpdate ->
// SlotUpdateQmlView, SignalCaptureRequestInternal and SignalCaptureConfirm; the presence client's
// SignalNewLoginLocation -> SlotNewLoginLocation and SignalQueueInfo -> SlotQueueInfo.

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
