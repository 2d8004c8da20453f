#pragma once
// IRightsSharingHost: the requests the rights and moderation controllers send through the sharing
// client: the presentation, remote-control and media rights, the capture's options, client
// commands to the other participants and the moderator right. Answered by the hub's
// RightsWindowHost, which drops a request while there is no sharing client.
//
// Threads: GUI thread only.

#include <QtCore/QString>

#include "app/core/krresult.h"

using kruint32 = quint32;

class IRightsSharingHost
{
public:
    virtual ~IRightsSharingHost() = default;

    // --- Presentation ---
    virtual void grantPresentation(const QString &call, bool grant) = 0;
    virtual void requestPresentation() = 0;
    virtual void stopAndWithdrawPresentation() = 0;
    // Opens the share dialog, or shares at once with autoShare.
    virtual KrResult<void> showShareDialog(bool autoShare) = 0;
    virtual void startPresentation(bool autoShare) = 0;
    virtual void pausePresentation() = 0; // stops the capture, the right stays
    virtual void showPresentation(bool show) = 0;

    // --- Remote control and media rights ---
    virtual void grantControl(const QString &call, bool grant) = 0;
    virtual void requestControl(bool request) = 0;
    virtual void startControl() = 0;
    virtual void requestMedia(kruint32 code, bool request) = 0;
    virtual void grantMedia(const QString &call, kruint32 code, bool grant) = 0;

    // --- Capture options ---
    virtual void setShareClipboard(bool on) = 0;
    virtual void setAutoRemote(bool on) = 0;
    virtual void setHideMe(bool on) = 0;
    virtual void restartCapture() = 0;

    // --- Other clients and moderators ---
    // An empty call addresses everybody.
    virtual void sendClientCommand(const QString &call, const QString &name, const QString &value) = 0;
    virtual void addModerator(const QString &clientGuid) = 0;
    virtual void removeModerator(const QString &clientGuid) = 0;
};
