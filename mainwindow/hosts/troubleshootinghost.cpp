/*
 * Serves the troubleshooting page by passing its requests to the diagnostics controller, the
 * updater and the web service, and relaying their reports as this host's own signals. The updater
 * is connected at construction, the capture owner later through setCaptureOwner. Until then a
 * capture or upload request is answered at once with a failure signal, so the page isn't left
 * waiting. All collaborators are guarded pointers and may be destroyed first.
 */
#include "mainwindow/hosts/troubleshootinghost.h"

#include "app/core/kr.h"
#include "app/core/krlog.h"
#include "mainwindow/clientversion.h"
#include "mainwindow/controllers/diagnosticscontroller.h"
#include "preferences/updater/krupdater.h"
#include "service/xps.h"

TroubleShootingHost::TroubleShootingHost(QWidget *window, KrUpdater *updater, Xps *service)
    : m_window(window), m_updater(updater), m_service(service)
{
    if (updater)
        connect(updater, &KrUpdater::SignalDownloadComplete, this, &KR::ITroubleShootingHost::SignalDownloadComplete);
}

TroubleShootingHost::~TroubleShootingHost() = default;

void TroubleShootingHost::setCaptureOwner(DiagnosticsController *diagnostics)
{
    // The former owner's signals are cut first, so it can't report here any more and setting the
    // same owner twice doesn't deliver each report twice.
    if (m_diagnostics)
        disconnect(m_diagnostics, nullptr, this, nullptr);
    m_diagnostics = diagnostics;
    // Passing null just detaches the former owner; later capture requests take the failure paths.
    if (!diagnostics)
        return;
    connect(diagnostics, &DiagnosticsController::SignalCapturingPackets, this,
            &KR::ITroubleShootingHost::SignalCapturingPackets);
    connect(diagnostics, &DiagnosticsController::SignalPacketCaptureStartFailed, this,
            &KR::ITroubleShootingHost::SignalPacketCaptureStartFailed);
    connect(diagnostics, &DiagnosticsController::SignalUploadStarted, this,
            &KR::ITroubleShootingHost::SignalUploadStarted);
    connect(diagnostics, &DiagnosticsController::SignalUploadComplete, this,
            &KR::ITroubleShootingHost::SignalUploadComplete);
}

bool TroubleShootingHost::confirm(const QString &title, const QString &question)
{
    return Kr::confirmYesNo(title + QStringLiteral("\n\n") + question, m_window, true);
}

void TroubleShootingHost::startPacketCapture()
{
    if (!m_diagnostics) {
        KrLog::log(QStringLiteral("Troubleshooting: no packet capture available"), 3);
        emit SignalPacketCaptureStartFailed();
        return;
    }
    m_diagnostics->StartPacketCapture();
}

void TroubleShootingHost::stopPacketCapture()
{
    // Stopping without an owner stays silent, since no capture can have been started through this
    // host.
    if (m_diagnostics)
        m_diagnostics->StopPacketCapture();
}

void TroubleShootingHost::uploadPacketCapture()
{
    if (!m_diagnostics) {
        // False tells the page that the upload did not start; no SignalUploadComplete follows from
        // here.
        emit SignalUploadStarted(false);
        return;
    }
    m_diagnostics->UploadPacketCapture();
}

bool TroubleShootingHost::openCaptureDriverPage()
{
    // The About dialog's capture help page tells how to get the capture library.
    return m_diagnostics && m_diagnostics->OpenCaptureHelpPage();
}

void TroubleShootingHost::downloadUpdate()
{
    if (m_updater)
        m_updater->showNewUpdate();
}

QString TroubleShootingHost::clientVersion() { return ClientVersion(); }

QString TroubleShootingHost::publicIp()
{
    return m_service ? m_service->publicIp() : QString();
}
