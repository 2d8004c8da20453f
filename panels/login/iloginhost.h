#pragma once
// ILoginHost: what the login window asks of the main window. The hub answers it (mainwindow/hosts/);
// the window never includes the hub.

#include <QtCore/QString>

class ILoginHost
{
public:
    virtual ~ILoginHost() = default;

    // The main window's screen scale from its logical resolution: 1.0, 1.25, 1.5 or 2.0.
    virtual double dpiScaleFactor() = 0;
    // A validated sign-in: the main window's title names the client and its version.
    virtual void showVersionTitle() = 0;
    // The service could not be reached for a known user: offer to work offline.
    virtual void openInOfflineMode() = 0;
    // The main window's logout and exit actions.
    virtual void actionLogout() = 0;
    virtual void actionExit() = 0;
    // The room page shows its offline copy.
    virtual bool isWebViewOffline() = 0;
    // The web server the preferences name, for a window that has no server of its own yet.
    virtual QString webServerUrl() = 0;
    // The preferences dialog is open (its account page is being edited).
    virtual bool isPreferencesDialogVisible() = 0;
    // The dialogs the window's buttons open.
    virtual void showAudioTuningWizardDialog() = 0;
    virtual void showSupportDialog() = 0;
    virtual void showPreferencesDialog() = 0;
};
