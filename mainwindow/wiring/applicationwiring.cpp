#include "mainwindow/wiring/wiring.h"

#include "app/core/krmac.h"
#include "app/startup/tqapp.h"
#include "mainwindow/mainwindowparts.h"
#include "mainwindow/tq4.h"
#include "preferences/setup.h"

// The hot keys, the dock rectangle and the desktop's changes are in windowstatewiring.cpp.
void HubWiring::application(MainWindowParts &parts)
{
    tq4 *window = &parts.window();
    // Two senders reach SlotBrowserDial: a second start's message and the browser bridge.
    if (tqApp *app = parts.neighbours().application) {
        check(parts, QObject::connect(app, &QtSingleApplication::messageReceived, window, &tq4::SlotBrowserDial),
              "tqApp::messageReceived");
        check(parts, QObject::connect(app, &tqApp::SignalTq4Exit, window, &tq4::SlotActionExit), "tqApp::SignalTq4Exit");
        check(parts, QObject::connect(app, &tqApp::SignalTq4Restore, window, &tq4::SlotRestoreWindow, Qt::QueuedConnection),
              "tqApp::SignalTq4Restore");
        // A device plugged in or out: the preferences' device lists are scanned again.
        Setup *setup = &parts.setup();
        check(parts, QObject::connect(app, &tqApp::SignalMediaDeviceChanged, setup,
                                      [setup] { setup->fillAudioDeviceLists(true); }, Qt::QueuedConnection),
              "tqApp::SignalMediaDeviceChanged");
    }
    check(parts, QObject::connect(KrMac::instance(), &KrMac::SignalBrowserDial, window, &tq4::SlotBrowserDial),
          "KrMac::SignalBrowserDial");
}
