#include "mainwindow/wiring/wiring.h"

#include "app/startup/tqapp.h"
#include "mainwindow/mainwindowparts.h"
#include "mainwindow/tq4.h"

void HubWiring::application(MainWindowParts &parts)
{
    tqApp *app = parts.neighbours().application;
    if (!app)
        return;
    tq4 *window = &parts.window();
    QObject::connect(app, &QtSingleApplication::messageReceived, window, &tq4::SlotBrowserDial);
    QObject::connect(app, &tqApp::SignalTq4Exit, window, &tq4::SlotActionExit);
}
