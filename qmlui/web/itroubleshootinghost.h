#pragma once
// ITroubleShootingHost: what the troubleshooting page's actions need of the client beyond the
// scene host: the user's consent, the packet capture, the capture driver's page, the update
// download and the facts of the information text. The main window installs one
// (TroubleShootingApi::setHost) before the scene makes its facades; the completions come back
// through its signals, which every troubleshooting API made afterwards follows.

#include <QtCore/QObject>
#include <QtCore/QString>

namespace KR {

class ITroubleShootingHost : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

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

signals:
    void SignalCapturingPackets(bool capturing);
    void SignalPacketCaptureStartFailed();
    void SignalUploadStarted(bool started);
    void SignalUploadComplete();
    void SignalDownloadComplete(bool success);
};

} // namespace KR
