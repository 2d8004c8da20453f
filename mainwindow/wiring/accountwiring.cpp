#include "mainwindow/wiring/wiring.h"

#include "mainwindow/hosts/accountwindowhost.h"
#include "mainwindow/mainwindowparts.h"
#include "mainwindow/controllers/accountcontroller.h"
#include "mainwindow/scene/mainscene.h"
#include "mainwindow/tq4.h"
#include "panels/login/login.h"
#include "preferences/setup.h"
#include "qmlui/data/krscene.h"
#include "qmlui/data/krsessionlist.h"
#include "qmlui/web/krwebview.h"
#include "service/xps.h"

#include <QtWidgets/QAction>

// The account's part and the scene: each record tells the scene's account facade, the login
// window (through the scene's account element) and the room list whether the account is
// validated, after the window took the record, so that closing the login window on a validated
// account keeps the window. A validated account's rooms are asked for at once, so that the room
// list holds them when it opens; the reply fills the list model (KrSessionList::SlotGetSessions).
void HubWiring::account(MainWindowParts &parts)
{
    AccountController *account = &parts.account();
    KR::KrScene *hub = KR::KrScene::instance();
    MainScene *scene = &parts.scene();
    check(parts, QObject::connect(account, &AccountController::SignalValidateFail, hub, &KR::KrScene::SignalValidateFail,
                                  Qt::UniqueConnection),
          "AccountController::SignalValidateFail");
    check(parts, QObject::connect(account, &AccountController::SignalValidateSuccess, hub,
                                  [hub, scene] {
                                      emit hub->SignalValidateSuccess();
                                      // After the list emptied itself for the new account.
                                      if (KR::KrSessionList *rooms = scene->roomList())
                                          rooms->updateSessionList();
                                  }),
          "AccountController::SignalValidateSuccess");
    check(parts, QObject::connect(account, &AccountController::SignalAccountInfoClearFailSwitch, hub,
                                  &KR::KrScene::SignalAccountInfoClearFailSwitch, Qt::UniqueConnection),
          "AccountController::SignalAccountInfoClearFailSwitch");
    // Staying offline turns the room page to its offline page.
    check(parts, QObject::connect(account, &AccountController::SignalOfflineMode, scene,
                                  [scene] {
                                      if (auto *page = qobject_cast<KR::KrWebView *>(scene->webView()))
                                          page->SlotOfflineMode();
                                  }),
          "AccountController::SignalOfflineMode");
}

void HubWiring::accountWindow(MainWindowParts &parts)
{
    tq4 *window = &parts.window();
    tq4Class &form = window->form();
    AccountController *account = &parts.account();
    Setup *setup = &parts.setup();
    // Queued, as the window takes the record: the web-service client's own receivers (the login
    // window, the preferences dialog) have seen the answer first.
    if (Xps *xps = Xps::instance())
        check(parts, QObject::connect(xps, &Xps::SignalXpsAccountInfo, account, &AccountController::SlotXpsAccountInfo,
                                      Qt::QueuedConnection),
              "Xps::SignalXpsAccountInfo (account)");
    // Out through the window's signals: the presence client and the tray listen there.
    check(parts, QObject::connect(account, &AccountController::SignalPresenceLogin, window, &tq4::SignalPresenceLogin),
          "AccountController::SignalPresenceLogin");
    check(parts, QObject::connect(account, &AccountController::SignalPresenceClearLogin, window,
                                  &tq4::SignalPresenceClearLogin),
          "AccountController::SignalPresenceClearLogin");
    check(parts, QObject::connect(account, &AccountController::SignalAccountValidation, window,
                                  &tq4::SignalAccountValidation),
          "AccountController::SignalAccountValidation");
    check(parts, QObject::connect(account, &AccountController::SignalPromptForAccountInfo, setup,
                                  &Setup::SlotPromptForAccountInfo),
          "AccountController::SignalPromptForAccountInfo");
    // The form's account actions.
    check(parts, QObject::connect(form.actionLogout, &QAction::triggered, account, &AccountController::SlotActionLogout),
          "actionLogout");
    check(parts, QObject::connect(form.actionValidateAccount, &QAction::triggered, setup, &Setup::SlotValidateAccount),
          "actionValidateAccount");
    check(parts, QObject::connect(form.actionPreferences, &QAction::triggered, setup,
                                  [setup] {
                                      setup->fillAudioDeviceLists(false);
                                      setup->showDialog();
                                  }),
          "actionPreferences");
    KR::Login *login = &parts.login();
    check(parts, QObject::connect(form.actionGo_Online, &QAction::triggered, login, &KR::Login::SlotLogin),
          "actionGo_Online");
    check(parts, QObject::connect(form.actionEnterLoginCredentials, &QAction::triggered, login,
                                  &KR::Login::showLoginPage),
          "actionEnterLoginCredentials");
    // Profiles: the preferences dialog's list fills the menu; its items come back.
    check(parts, QObject::connect(setup, &Setup::SignalAccountProfiles, account, &AccountController::SlotAccountProfiles),
          "Setup::SignalAccountProfiles");
    check(parts, QObject::connect(&parts.accountHost(), &AccountWindowHost::SignalProfileTriggered, account,
                                  &AccountController::SlotAccountProfileTrigger),
          "AccountWindowHost::SignalProfileTriggered");
}
