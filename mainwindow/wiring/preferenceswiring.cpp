#include "mainwindow/wiring/wiring.h"

#include "mainwindow/mainwindowparts.h"
#include "mainwindow/tq4.h"
#include "panels/participants/participantlistdockwidget.h"
#include "service/xps.h"

// The preferences dialog's other rows: its change and welcome-screen address to the window
// (windowwiring.cpp), its audio devices to the phone side and the tuning wizard
// (telephonywiring.cpp, audiotunerwiring.cpp), its profiles to the account (accountwiring.cpp), its
// speakerphone, changes and visibility to the scene's window manager (formwiring.cpp); the skin's
// change goes to diagnostics (diagnosticswiring.cpp).
void HubWiring::preferences(MainWindowParts &parts)
{
    // The participant dock learns the account (its host flag) from the web-service client.
    if (Xps *xps = Xps::instance())
        check(parts, QObject::connect(xps, &Xps::SignalXpsAccountInfo, parts.window().form().dockParticipants,
                                      &ParticipantListDockWidget::SlotXpsAccountInfo, Qt::QueuedConnection),
              "Xps::SignalXpsAccountInfo");
}
