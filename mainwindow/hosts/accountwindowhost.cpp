/*
 * Turns the account handling's requests into calls on the window, its menus and the objects around
 * it. The window, preferences, dial controller and call state are references and must outlive this
 * host; the service, phone, sharing client, skin, login window and diagnostics are guarded
 * pointers tested before use. Login, scene and diagnostics arrive later through setters, and until
 * then the requests that need them do nothing. Choices in the profile menu travel the other way,
 * as SignalProfileTriggered.
 */
#include "mainwindow/hosts/accountwindowhost.h"

#include "mainwindow/controllers/diagnosticscontroller.h"

#include "app/core/logwindow.h"
#include "app/core/skin.h"
#include "mainwindow/controllers/callstatecontroller.h"
#include "mainwindow/controllers/phonecontroller.h"
#include "mainwindow/controllers/dialcontroller.h"
#include "mainwindow/scene/mainscene.h"
#include "mainwindow/tq4.h"
#include "panels/login/login.h"
#include "preferences/setup.h"
#include "qmlui/data/krnotifications.h"
#include "qmlui/web/krsplashscreen.h"
#include "qmlui/scene/krwindowmanager.h"
#include "service/krconnection.h"
#include "service/xps.h"
#include "sharingclient/corvaviewclient.h"
#include "telephony/presence.h"
#include "telephony/tqphone.h"
#include "widgets/krmessageboxdelayedaccept.h"

#include <QtWidgets/QAction>
#include <QtWidgets/QMenu>

namespace {
// The form's actions and menus exist once the window has built its form.
void show(QAction *action, bool visible)
{
    if (action)
        action->setVisible(visible);
}
} // namespace

// The neighbours are copied into guarded pointers, so the struct itself need not live on, and a
// neighbour that is deleted later reads as null.
AccountWindowHost::AccountWindowHost(tq4 &window, Setup &setup, DialController &dial, CallStateController &callState,
                                     const Neighbours &neighbours)
    : m_window(window), m_setup(setup), m_dial(dial), m_callState(callState), m_service(neighbours.service),
      m_phone(neighbours.phone), m_sharing(neighbours.sharing), m_skin(neighbours.skin)
{
}

void AccountWindowHost::setLogin(KR::Login *login) { m_login = login; }

QWidget *AccountWindowHost::dialogParent() { return m_window.errorParent(); }

void AccountWindowHost::setWindowTitle(const QString &title) { m_window.setWindowTitle(title); }

void AccountWindowHost::setWebWhiteboardActionsVisible(bool visible)
{
    show(m_window.form().actionUse_Web_Whiteboard, visible);
    show(m_window.form().actionReload_Web_Whiteboard, visible);
}

void AccountWindowHost::setEnterLoginCredentialsVisible(bool visible)
{
    show(m_window.form().actionEnterLoginCredentials, visible);
}

void AccountWindowHost::setClearWebCacheEnabled(bool enabled)
{
    // Tested here because the show helper covers visibility only.
    if (QAction *action = m_window.form().actionClear_Web_Cache)
        action->setEnabled(enabled);
}

void AccountWindowHost::setSupportVisible(bool visible) { show(m_window.form().actionSupport, visible); }

void AccountWindowHost::addLocalTestCallItem(const QString &text)
{
    if (!m_window.form().menuHelp)
        return;
    // Owned by the Help menu. Each call makes a further item, since no earlier one is looked for.
    QAction *item = new QAction(text, m_window.form().menuHelp);
    item->setObjectName(QStringLiteral("localTestCallAction"));
    m_window.form().menuHelp->addAction(item);
    // Goes straight to the dial controller, not through SignalProfileTriggered.
    connect(item, &QAction::triggered, &m_dial, &DialController::SlotDialLocalTest);
}

void AccountWindowHost::addFilesItemToHelpMenu()
{
    QMenu *help = m_window.form().menuHelp;
    if (!help)
        return;
    // Taking the action out and adding it again moves it to the end, for instance below a local
    // test call item added before. A repeated call still leaves a single entry.
    help->removeAction(m_window.form().actionFiles);
    help->addAction(m_window.form().actionFiles);
}

void AccountWindowHost::setProfileMenu(const QList<AccountProfileItem> &items)
{
    QMenu *menu = m_window.form().menuProfileManage;
    if (!menu)
        return;
    menu->setEnabled(true);
    // The list replaces the whole menu: after three entries, a call with two leaves two. The old
    // items belong to the menu, so clearing deletes them and their connections with them.
    menu->clear();
    for (const AccountProfileItem &entry : items) {
        if (entry.separatorBefore)
            menu->addSeparator();
        QAction *item = menu->addAction(entry.text);
        item->setData(entry.choice);
        // Only a ticked entry is made checkable; the others stay plain items. The tick moves when
        // the menu is built again.
        if (entry.checked) {
            item->setCheckable(true);
            item->setChecked(true);
        }
        // Copied for the lambda, because the entry refers into the caller's list, which may be
        // gone when the item is chosen.
        const AccountProfileChoice choice = entry.choice;
        connect(item, &QAction::triggered, this, [this, choice] { emit SignalProfileTriggered(choice); });
    }
}

void AccountWindowHost::showImportantNotice(const QString &text)
{
    KrMessageBoxDelayedAccept::showImportantNotice(dialogParent(), text);
}

void AccountWindowHost::showSplashScreenIfWanted()
{
    // The welcome window comes after a sign-in while its "Show At Start" box is ticked, once a run
    // (not again once it was up, from here or the Help menu); an "hvk" client has none.
    if (currentSkin() == QLatin1String("hvk"))
        return;
    // The box writes its choice as it changes: unticked, the window (and the web engine its page
    // starts) is not made for the question.
    if (!KrSplashScreen::showsAtStart())
        return;
    KrSplashScreen *splash = m_window.splashScreen();
    if (!splash || splash->wasShown() || !splash->isShowAtStart())
        return;
    // Also brings the window back if it was minimized; raising it alone would not.
    splash->showNormal();
    splash->raise();
}

void AccountWindowHost::newSkin()
{
    // The skin's rules follow every account record: a guest account and its skin may change them
    // without a new skin key.
    if (m_diagnostics)
        m_diagnostics->SlotNewSkin();
}

QString AccountWindowHost::currentSkin() { return Skin::currentSkin(); }

bool AccountWindowHost::skinAllowsWebWhiteboard()
{
    // Either flag is enough; with no skin the answer is no.
    return m_skin && (m_skin->current().flag(10) || m_skin->current().flag(11));
}

void AccountWindowHost::enterOfflineMode()
{
    // The scene is held by a plain pointer, unlike the other late arrivals, so setScene must be
    // given null before the scene is destroyed. The null test here covers only a scene that is not
    // set.
    if (KrWindowManager *manager = m_scene ? m_scene->windowManager() : nullptr)
        manager->showAll();
}

void AccountWindowHost::sendSceneCommand(const QString &json)
{
    if (KR::KrNotifications *notifications = m_scene ? m_scene->notifications() : nullptr)
        notifications->emitGenericCmd(json);
}

void AccountWindowHost::setPresenceLogin(const QString &userName, const QString &password)
{
    // The location key is empty when the service has gone; the login is still passed on.
    const Xps *xps = m_service.data();
    Presence::setLogin(Setup::getWebServerUrlString(), userName, password, xps ? xps->locationKey() : QString(),
                       KrConnection::userAgent());
}

void AccountWindowHost::clearPresenceLogin()
{
    // The running presence client, if there is one, is cleared first. The static call after it
    // then overwrites the login with an empty name and password, while server address, location
    // key and user agent are passed as in setPresenceLogin.
    if (Presence *presence = m_window.presence())
        presence->SlotPresenceClearLogin();
    // Nothing of a signed-out account stays with the presence client.
    const Xps *xps = m_service.data();
    Presence::setLogin(Setup::getWebServerUrlString(), QString(), QString(), xps ? xps->locationKey() : QString(),
                       KrConnection::userAgent());
}

bool AccountWindowHost::isOutgoingOnly()
{
    // Without a phone the answer is no, so a caller cannot tell that case from a phone that also
    // takes incoming calls.
    return m_phone && m_phone->isOutgoingOnly();
}

void AccountWindowHost::setVoipRegistered(bool registered, bool force)
{
    if (m_phone)
        m_phone->setRegistered(registered, force);
}

void AccountWindowHost::updateVoipAction()
{
    // The window is asked for its controller each time, so one made after this host is found too.
    if (PhoneController *voice = m_window.phoneController())
        voice->UpdateVoipAction();
}

void AccountWindowHost::setStatusBaseText(const QString &text) { m_callState.SetStatusBaseText(text); }

void AccountWindowHost::setAllowRecord(bool allowed)
{
    if (m_sharing)
        m_sharing->SetAllowRecord(allowed);
}

void AccountWindowHost::updateCallControls() { m_dial.UpdateCallControls(); }

void AccountWindowHost::leaveMeeting() { m_dial.SlotActionDisconnect(); }

QString AccountWindowHost::publicIp()
{
    // Empty when the service is missing.
    return m_service ? m_service->publicIp() : QString();
}

void AccountWindowHost::refreshLogInfo() { LogWindow::refreshInfoLater(); }

void AccountWindowHost::showLoginButton()
{
    if (m_login) {
        // The login is marked as signed out before its button is shown; showLoginWindow only
        // brings the window up and leaves that state alone.
        m_login->markLoggedOut();
        m_login->showLoginButton();
    }
}

void AccountWindowHost::showLoginWindow()
{
    if (m_login) {
        m_login->show();
        m_login->raise();
    }
}

void AccountWindowHost::hideAllWindows()
{
    // The counterpart of enterOfflineMode, which shows all windows through the same manager.
    if (KrWindowManager *manager = m_scene ? m_scene->windowManager() : nullptr)
        manager->hideAll();
}

void AccountWindowHost::updateAutoLoginPage() { m_window.updateAutoLoginPage(true); }

void AccountWindowHost::clearStoredAccount() { m_setup.SlotClearAccount(); }

void AccountWindowHost::selectAccountProfile(int index) { m_setup.selectAccountProfile(index); }

#include "moc_accountwindowhost.cpp"

void AccountWindowHost::showSessionButtonHelp()
{
    // Does nothing until setDiagnostics has been called, or once the controller is gone; newSkin
    // follows the same rule.
    if (m_diagnostics)
        m_diagnostics->SlotShowHelp_SessionButton();
}

// Not owned. Null is allowed and switches off both newSkin and showSessionButtonHelp.
void AccountWindowHost::setDiagnostics(DiagnosticsController *diagnostics) { m_diagnostics = diagnostics; }
