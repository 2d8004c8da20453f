#pragma once
// ITroubleShootingHost: what the troubleshooting page's actions need of the client beyond the
// scene host: the user's consent, the packet capture, the capture driver's page, the update
// download and the facts of the information text. The main window installs one
// (TroubleShootingApi::setHost); the completions come back to the API's slots.

#include <QtCore/QString>

namespace KR {

class ITroubleShootingHost
{
public:
    virtual ~ITroubleShootingHost() = default;

    // A modal question to the user; true for yes.
    virtual bool confirm(const QString &title, const QString &question) = 0;
    virtual void startPacketCapture() = 0;
    virtual void stopPacketCapture() = 0;
    virtual void uploadPacketCapture() = 0;
    // Opens the capture driver's download page in the browser; false when that failed.
    virtual bool openCaptureDriverPage() = 0;
    // Shows the offered update and downloads it (the updater's showNewUpdate).
    virtual void downloadUpdate() = 0;
    virtual QString clientVersion() = 0;
    // The public address the web service reported.
    virtual QString publicIp() = 0;
};

} // namespace KR
