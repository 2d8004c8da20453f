#pragma once
// TroubleShootingHost: the troubleshooting page's actions as the main window answers them: the
// user's consent through the client's message box, the packet capture run by the client's one
// capture owner (the About dialog, reached through the diagnostics controller), the updater's
// download of the offered update, and the version and public address of the information text.
// The main window owns one for its life and installs it (KR::TroubleShootingApi::setHost) before
// the scene makes its facades; the capture owner is given once the dialogs exist.

#include <QtCore/QPointer>

#include "qmlui/web/itroubleshootinghost.h"

class DiagnosticsController;
class KrUpdater;
class Xps;
class QWidget;

class TroubleShootingHost : public KR::ITroubleShootingHost
{
    Q_OBJECT
public:
    TroubleShootingHost(QWidget *window, KrUpdater *updater, Xps *service);
    ~TroubleShootingHost() override;

    // The capture requests go to the controller; its reports come back as this host's signals.
    void setCaptureOwner(DiagnosticsController *diagnostics);

    bool confirm(const QString &title, const QString &question) override;
    void startPacketCapture() override;
    void stopPacketCapture() override;
    void uploadPacketCapture() override;
    bool openCaptureDriverPage() override;
    void downloadUpdate() override;
    QString clientVersion() override;
    QString publicIp() override;

private:
    QPointer<QWidget> m_window;
    QPointer<KrUpdater> m_updater;
    QPointer<Xps> m_service;
    QPointer<DiagnosticsController> m_diagnostics;
};
