#include "mainwindow/wiring/wiring.h"

#include "mainwindow/mainwindowparts.h"
#include "mainwindow/meeting/dialcontroller.h"
#include "mainwindow/scene/mainscene.h"
#include "mainwindow/tq4.h"
#include "panels/login/login.h"

void HubWiring::scene(MainWindowParts &parts)
{
    // Closing the login window stores its place and takes the window online.
    check(parts, QObject::connect(&parts.login(), &KR::Login::SignalClosed, &parts.scene(),
                                  &MainScene::loginWindowClosed, Qt::UniqueConnection),
          "KR::Login::SignalClosed");
    // The window's (and the dial controller's, on its behalf) request to repaint the scene.
    check(parts, QObject::connect(&parts.window(), &tq4::SignalQmlViewUpdate, &parts.scene(), &MainScene::updateView,
                                  Qt::UniqueConnection), "tq4::SignalQmlViewUpdate");
    check(parts, QObject::connect(&parts.dial(), &DialController::SignalQmlViewUpdate, &parts.scene(),
                                  &MainScene::updateView, Qt::UniqueConnection), "DialController::SignalQmlViewUpdate");
}
