#pragma once
// TroubleShootingHost: the troubleshooting page's actions as the main window answers them: the
// user's consent through the client's message box, a packet capture of the client's network
// device, the updater's download of the offered update, and the version and public address of
// the information text. The main window owns one for its life and installs it
// (KR::TroubleShootingApi::setHost) before the scene makes its facades.

#include <QtCore/QPointer>

#include <memory>

#include "app/diagnostics/ipacketcapturereceiver.h"
#include "qmlui/web/itroubleshootinghost.h"

class PacketCapture;
class QWidget;

class TroubleShootingHost : public KR::ITroubleShootingHost, public IPacketCaptureReceiver
{
    Q_OBJECT
public:
    // A capture ends by itself after this many packets.
    static constexpr kruint32 CapturePacketLimit = 100000;

    explicit TroubleShootingHost(QWidget *window);
    ~TroubleShootingHost() override;

    bool confirm(const QString &title, const QString &question) override;
    void startPacketCapture() override;
    void stopPacketCapture() override;
    void uploadPacketCapture() override;
    bool openCaptureDriverPage() override;
    void downloadUpdate() override;
    QString clientVersion() override;
    QString publicIp() override;

    // IPacketCaptureReceiver
    QObject *packetCaptureContext() override { return this; }
    void SlotPacketCaptureStart(kruint32 limit) override;
    void SlotPacketCaptureStop(kruint32 limit, kruint32 count) override;
    void SlotPacketCaptureProgress(kruint32 count) override;

private:
    QPointer<QWidget> m_window;
    std::unique_ptr<PacketCapture> m_capture;
    QString m_captureFile;
};
