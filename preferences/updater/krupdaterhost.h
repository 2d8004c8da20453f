#pragma once
// KrUpdaterHost: what the updater needs from the parts of the client built after it (the main
// window, the sharing client, telephony and the tray). The main window installs its own with
// KrUpdater::setHost; the default one knows of no call, agrees to close, has no window and only
// logs the tray balloon.

#include <QtCore/QString>

class QWidget;

class KrUpdaterHost
{
public:
    virtual ~KrUpdaterHost() = default;
    // The version this client reports (the setting "version" or the built-in one).
    virtual QString clientVersion();
    // A data call is connected or a voice call is active.
    virtual bool isInCall();
    // Asks to leave a running call and close; true when the client may close.
    virtual bool promptDisconnectAndClose();
    // Parent of the updater's messages; may be null.
    virtual QWidget *mainWindow();
    // The tray balloon offering the update; clicking it calls KrUpdater::showNewUpdate.
    virtual void showUpdateInfo(const QString &title, const QString &text);
};
