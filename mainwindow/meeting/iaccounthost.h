#pragma once
// IAccountHost: what the account handling (AccountController) asks of the window and the
// subsystems around it: the form's account actions and menus, the presence client's login, the
// telephony registration, the status text, the login window and the preferences dialog. The hub's
// adaptor (hosts/accountwindowhost.h) answers it; tests answer it with a recorder.
//
// Threads: GUI thread only.

#include <QtCore/QList>
#include <QtCore/QString>

class QMessageBox;
class QWidget;

// One item of the account-profile menu.
struct AccountProfileItem
{
    QString text;
    int data = 0; // the profile's index; -1 revert; -2 manage
    bool separatorBefore = false;
    bool checked = false; // checkable and checked
    bool operator==(const AccountProfileItem &o) const
    {
        return text == o.text && data == o.data && separatorBefore == o.separatorBefore && checked == o.checked;
    }
};

class IAccountHost
{
public:
    virtual ~IAccountHost() = default;

    // --- Window ---
    // Parent of the account's boxes: the login window while it shows, else the window.
    virtual QWidget *dialogParent() = 0;
    virtual void setWindowTitle(const QString &title) = 0;
    virtual void setWebWhiteboardActionsVisible(bool visible) = 0;
    virtual void setEnterLoginCredentialsVisible(bool visible) = 0;
    virtual void setClearWebCacheEnabled(bool enabled) = 0;
    virtual void setSupportVisible(bool visible) = 0;
    // The Help menu gets the local test call item (made once by the caller).
    virtual void addLocalTestCallItem(const QString &text) = 0;
    // The files item is (re)added to the Help menu.
    virtual void addFilesItemToHelpMenu() = 0;
    virtual void setProfileMenu(const QList<AccountProfileItem> &items) = 0;
    virtual void showImportantNotice(const QString &text) = 0;
    virtual void showSessionButtonHelp() = 0;
    virtual void showSplashScreenIfWanted() = 0;
    virtual void newSkin() = 0;
    virtual QString currentSkin() = 0;
    // Either of the skin's two whiteboard switches.
    virtual bool skinAllowsWebWhiteboard() = 0;
    // Offline: the scene's pages and panels follow.
    virtual void enterOfflineMode() = 0;
    virtual void sendSceneCommand(const QString &json) = 0;

    // --- Presence, telephony, meeting ---
    virtual void setPresenceLogin(const QString &userName, const QString &password) = 0;
    virtual void clearPresenceLogin() = 0;
    virtual bool isOutgoingOnly() = 0;
    virtual void setVoipRegistered(bool registered, bool force) = 0;
    virtual bool isAnyChannelConnected() = 0;
    virtual void setStatusBaseText(const QString &text) = 0;
    virtual void updateVoipAction() = 0;
    virtual void setAllowRecord(bool allowed) = 0;
    virtual void updateCallControls() = 0;
    virtual void dial(const QString &number) = 0;
    virtual void leaveMeeting() = 0;
    virtual QString publicIp() = 0;
    virtual void refreshLogInfo() = 0;

    // --- Login window and preferences ---
    virtual void showLoginButton() = 0;
    virtual void showLoginWindow() = 0;
    virtual void hideAllWindows() = 0;
    virtual void updateAutoLoginPage() = 0;
    // Forgets the stored user name, password (also in the secret store) and server.
    virtual void clearStoredAccount() = 0;
    virtual void selectAccountProfile(int index) = 0;
};
