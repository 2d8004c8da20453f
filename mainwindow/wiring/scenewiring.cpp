#include "mainwindow/wiring/wiring.h"

#include "mainwindow/mainwindowparts.h"
#include "mainwindow/scene/mainscene.h"
#include "panels/login/login.h"

void HubWiring::scene(MainWindowParts &parts)
{
    // Closing the login window stores its place and takes the window online.
    check(parts, QObject::connect(&parts.login(), &KR::Login::SignalClosed, &parts.scene(),
                                  &MainScene::loginWindowClosed, Qt::UniqueConnection),
          "KR::Login::SignalClosed");
}
