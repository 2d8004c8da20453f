#pragma once
// IAccountHost: what the account handling (AccountController) asks of the window itself: the
// form's account actions and menus, its boxes, the skin and the scene. Where the account signs in
// and out (presence, login window, stored account) is IAccountSignInHost, what it changes in the
// calls IAccountCallHost. The hub's adaptor (hosts/accountwindowhost.h) answers all three; tests
// answer them with a recorder.
//
// Threads: GUI thread only.

#include <QtCore/QList>
#include <QtCore/QString>

class QMessageBox;
class QWidget;

// What an item of the account-profile menu chooses: a stored profile by its index (0 on), or one
// of the two items that name no profile. It travels as the item's data.
using AccountProfileChoice = int;
constexpr AccountProfileChoice RevertAccountProfile = -1;
constexpr AccountProfileChoice ManageAccountProfiles = -2;

// One item of the account-profile menu.
struct AccountProfileItem
{
    QString text;
    AccountProfileChoice choice = 0;
    bool separatorBefore = false;
    bool checked = false; // checkable and checked
    bool operator==(const AccountProfileItem &o) const
    {
        return text == o.text && choice == o.choice && separatorBefore == o.separatorBefore && checked == o.checked;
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
    // The log window's information is brought up to date.
    virtual void refreshLogInfo() = 0;
};
