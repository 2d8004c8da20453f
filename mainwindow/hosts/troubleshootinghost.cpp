#include "mainwindow/hosts/troubleshootinghost.h"

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtNetwork/QHostAddress>

#include "app/core/kr.h"
#include "app/core/krlog.h"
#include "app/diagnostics/packetcapture.h"
#include "mainwindow/clientversion.h"
#include "platform/krresult.h"
#include "preferences/updater/krupdater.h"
#include "service/krsocket.h"
#include "service/xps.h"

TroubleShootingHost::TroubleShootingHost(QWidget *window) : m_window(window)
{
    connect(KrUpdater::instance(), &KrUpdater::SignalDownloadComplete, this,
            &KR::ITroubleShootingHost::SignalDownloadComplete);
}

TroubleShootingHost::~TroubleShootingHost()
{
    if (m_capture)
        m_capture->unloadLibrary();
}

bool TroubleShootingHost::confirm(const QString &title, const QString &question)
{
    return Kr::confirmYesNo(title + QStringLiteral("\n\n") + question, m_window, true);
}

void TroubleShootingHost::startPacketCapture()
{
    if (!m_capture)
        m_capture = std::make_unique<PacketCapture>();
    QHostAddress local;
    KrSocket::lastLocalAddress(&local);
    const QString folder = Kr::userDataPath();
    QDir().mkpath(folder);
    m_captureFile = folder + QStringLiteral("/capture-%1.pcap")
                                 .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss")));
    if (KR_FAILED(m_capture->start(local, QString(), m_captureFile, CapturePacketLimit, this))) {
        KrLog::log(QStringLiteral("Troubleshooting: packet capture did not start: ") + m_capture->lastError(), 3);
        emit SignalPacketCaptureStartFailed();
    }
}

void TroubleShootingHost::stopPacketCapture()
{
    if (m_capture)
        m_capture->unloadLibrary();
}

void TroubleShootingHost::uploadPacketCapture()
{
    // Sending captures belongs to the diagnostics dialog, which this client does not have yet.
    KrLog::log(QStringLiteral("Troubleshooting: no capture upload available"), 3);
    emit SignalUploadStarted(false);
}

bool TroubleShootingHost::openCaptureDriverPage()
{
    // The capture library comes with the system here: there is no driver page to open.
    return false;
}

void TroubleShootingHost::downloadUpdate() { KrUpdater::instance()->showNewUpdate(); }

QString TroubleShootingHost::clientVersion() { return ClientVersion(); }

QString TroubleShootingHost::publicIp() { return Xps::instance()->publicIp(); }

void TroubleShootingHost::SlotPacketCaptureStart(kruint32) { emit SignalCapturingPackets(true); }

void TroubleShootingHost::SlotPacketCaptureStop(kruint32, kruint32 count)
{
    KrLog::log(QStringLiteral("Troubleshooting: capture of %1 packets in %2").arg(count).arg(m_captureFile), 3);
    emit SignalCapturingPackets(false);
}

void TroubleShootingHost::SlotPacketCaptureProgress(kruint32) {}
