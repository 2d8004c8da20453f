#include "mainwindow/wiring/wiring.h"

#include "app/desktop/hotkeymgr.h"
#include "app/startup/tqapp.h"
#include "mainwindow/mainwindowparts.h"
#include "mainwindow/tq4.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtWidgets/QAction>

// The window's states: the application object's hot keys (queued) and dock rectangle (direct),
// the window's own dock request (queued), the dock-position actions, and every change of the
// desktop's screens, which keeps the window on screen.
void HubWiring::windowStates(MainWindowParts &parts)
{
    tq4 *window = &parts.window();
    tq4Class &ui = window->form();
    if (tqApp *app = parts.neighbours().application) {
        check(parts, QObject::connect(app, &tqApp::SignalHotKey, window, &tq4::SlotHotKey, Qt::QueuedConnection),
              "tqApp::SignalHotKey");
        check(parts, QObject::connect(app, &tqApp::SignalDockPosition, window, &tq4::SlotDockPosition),
              "tqApp::SignalDockPosition");
    }
    check(parts, QObject::connect(window, &tq4::SignalDockWindow, window, &tq4::SlotDockWindow, Qt::QueuedConnection),
          "tq4::SignalDockWindow");
    check(parts, QObject::connect(ui.actionDockLeft, &QAction::triggered, window, &tq4::SlotActionDockLeft),
          "actionDockLeft");
    check(parts, QObject::connect(ui.actionDockRight, &QAction::triggered, window, &tq4::SlotActionDockRight),
          "actionDockRight");
    check(parts, QObject::connect(ui.actionDockFloat, &QAction::triggered, window, &tq4::SlotActionDockFloat),
          "actionDockFloat");
    check(parts, QObject::connect(ui.actionDockFloatOnTop, &QAction::triggered, window, &tq4::SlotActionDockFloatOnTop),
          "actionDockFloatOnTop");
    // QDesktopWidget::resized's successors: any screen's geometry or work area, and screens coming.
    auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    const auto watch = [window](QScreen *screen) {
        QObject::connect(screen, &QScreen::geometryChanged, window, [window] { window->SlotScreenResized(0); });
        QObject::connect(screen, &QScreen::availableGeometryChanged, window, [window] { window->SlotScreenResized(0); });
    };
    for (QScreen *screen : QGuiApplication::screens())
        watch(screen);
    if (app)
        QObject::connect(app, &QGuiApplication::screenAdded, window, watch);
}
