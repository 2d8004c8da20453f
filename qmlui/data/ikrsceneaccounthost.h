#pragma once
// IKrSceneAccountHost: the account as the QtQuick scene and its data see it: the web service, the
// preferences dialog's account page, the login window and the dialogs around signing in. Answered
// by the main window's scene host (the login window, the preferences dialog and the account's
// logout) and installed with it in KrScene (see ikrscenehost.h).

namespace KR {

class KrAccountSetupLink;
class KrServiceLink;

class IKrSceneAccountHost
{
public:
    virtual ~IKrSceneAccountHost() = default;

    virtual KrServiceLink *service() = 0;
    // The preferences dialog's account page.
    virtual KrAccountSetupLink *setup() = 0;
    // The brand in force offers the whiteboard whatever the account's right (false without a skin).
    virtual bool skinAllowsWhiteboard() = 0;
    virtual void actionLogout() = 0;

    // --- The login window ---
    virtual void showLoginWindow() = 0;
    virtual void hideLoginWindow() = 0;
    // The login window hides itself when it was asked to after signing in.
    virtual void hideLoginAfterLoginIfRequested() = 0;
    virtual void enableLoginInputs() = 0;
    virtual void closeLogin() = 0;
    virtual void showJoinMeeting() = 0;
    virtual void closeSplashScreen() = 0;

    // --- The preferences and support dialogs, opened as the main window's own menus open them ---
    virtual void showPreferencesDialog() = 0;
    virtual bool isPreferencesDialogVisible() = 0;
    virtual void showSupportDialog() = 0;
};

} // namespace KR
