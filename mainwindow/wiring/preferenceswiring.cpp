#include "mainwindow/wiring/wiring.h"

#include "mainwindow/mainwindowparts.h"
#include "mainwindow/tq4.h"
#include "panels/participants/participantlistdockwidget.h"
#include "service/xps.h"

// Not connected yet: the preferences dialog's SignalSetupChanged, SignalAudioDevicesChanged and
// SignalGotHVUrl, the skin's SignalNewSkin and the web-service client's sessions, voice-queue, recorder time-out, S3 and image-check results go to the
// window's account, diagnostics and whiteboard slots when those join the hub.
void HubWiring::preferences(MainWindowParts &parts)
{
    // The participant dock learns the account (its host flag) from the web-service client.
    if (Xps *xps = Xps::instance())
        check(parts, QObject::connect(xps, &Xps::SignalXpsAccountInfo, parts.window().form().dockParticipants,
                                      &ParticipantListDockWidget::SlotXpsAccountInfo, Qt::QueuedConnection),
              "Xps::SignalXpsAccountInfo");
}
