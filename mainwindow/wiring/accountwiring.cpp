#include "mainwindow/wiring/wiring.h"

#include "mainwindow/mainwindowparts.h"
#include "mainwindow/scene/mainscene.h"
#include "mainwindow/tq4.h"
#include "qmlui/data/krscene.h"
#include "qmlui/data/krsessionlist.h"
#include "service/xps.h"

// The web-service client's account record and the scene: each record tells the scene's account
// facade, the login window (through the scene's account element) and the room list whether the
// account is validated. A validated account's rooms are asked for at once, so that the room list
// holds them when it opens; the reply fills the list model (KrSessionList::SlotGetSessions).
// Queued, as the window takes the record: the web-service client's own receivers (the login
// window, the preferences dialog) have seen the answer first.
void HubWiring::account(MainWindowParts &parts)
{
    Xps *xps = Xps::instance();
    if (!xps)
        return;
    MainScene *scene = &parts.scene();
    check(parts, QObject::connect(xps, &Xps::SignalXpsAccountInfo, &parts.window(),
                                  [scene](const CAccountInfo &info) {
                                      KR::KrScene *hub = KR::KrScene::instance();
                                      if (!info.validated) {
                                          emit hub->SignalValidateFail();
                                          return;
                                      }
                                      emit hub->SignalValidateSuccess();
                                      // After the list emptied itself for the new account.
                                      if (KR::KrSessionList *rooms = scene->roomList())
                                          rooms->updateSessionList();
                                  },
                                  Qt::QueuedConnection),
          "Xps::SignalXpsAccountInfo (scene)");
}
