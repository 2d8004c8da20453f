#pragma once
// DialogAbout: the about box and the network-diagnostics tool in one dialog: product, version and
// account; a packet capture of the client's traffic with the service into a file in the user's
// data folder (owner-only), sent to the support team on request; and the crash reports the crash
// reporter left in that folder, uploaded or deleted after asking once per session.
//
// A crash report is deleted only once its upload succeeded; a failed one stays for a later run.
// A capture that could not run (no privilege, no device) says why in an error box.
//
// Threads: GUI thread only; the capture object reports back queued.

#include "app/diagnostics/ipacketcapturereceiver.h"
#include "service/caccountinfo.h"

#include <QtCore/QDateTime>
#include <QtCore/QSet>
#include <QtWidgets/QDialog>

#include <functional>

class ISupportService;
class KrProgressBar;
class PacketCapture;
class QGroupBox;
class QLabel;
class QPushButton;

class DialogAbout : public QDialog, public IPacketCaptureReceiver
{
    Q_OBJECT
public:
    DialogAbout(ISupportService &service, QWidget *parent = nullptr);
    ~DialogAbout() override;

    // The clock the capture's file name is taken from (the system's by default).
    void setClock(std::function<QDateTime()> clock) { m_clock = std::move(clock); }
    // Where crash reports and captures live (Kr::userDataDir by default).
    void setDataFolder(const QString &folder) { m_dataFolder = folder; }
    QString dataFolder() const;

    static bool isCaptureDriverInstalled();
    // "tq5-<version with _>-<yyyy_MM_dd>-<hh_mm_ss>.cap"
    static QString captureFileName(const QString &version, const QDateTime &at);
    // "host a or host b ..." over the service's server addresses; empty when none is known.
    QString captureFilter() const;
    // Opens the capture help page in the desktop's browser; false when none would open it.
    bool openCaptureHelpPage();
    static void showAsWindowOf(QWidget *dialog, QWidget *parent);
    void retranslate();
    void startCrashSend();

    QString capturePath() const { return m_capturePath; }
    QString captureName() const { return m_captureName; }
    PacketCapture *capture() const { return m_capture; }
    KrProgressBar *progress() const { return m_progress; }

    // The form, for the window and tests.
    QLabel *lblVersion = nullptr;
    QLabel *lblAccountType = nullptr;
    QLabel *lblCaptureInfo = nullptr;
    QPushButton *btnCaptureDetect = nullptr;
    QPushButton *btnCaptureStart = nullptr;
    QPushButton *btnCaptureStop = nullptr;
    QPushButton *btnCaptureSend = nullptr;
    QLabel *lblCaptured = nullptr;
    QLabel *lblCount = nullptr;
    QLabel *lblUrl = nullptr;
    QPushButton *btnOk = nullptr;

    // IPacketCaptureReceiver
    QObject *packetCaptureContext() override { return this; }
    void SlotPacketCaptureStart(kruint32 limit) override;
    void SlotPacketCaptureStop(kruint32 limit, kruint32 count) override;
    void SlotPacketCaptureProgress(kruint32 count) override;

signals:
    void SignalCapturingPackets(bool capturing);
    void SignalCrashSend();
    void SignalCrashSendComplete(const QStringList &files);
    void SignalUploadComplete();
    void SignalPacketCaptureStartFailed();
    void SignalUploadStarted(bool started);

public slots:
    void SlotXpsAccountInfo(const CAccountInfo &account);
    void SlotCaptureDetect();
    void SlotCaptureStart();
    void SlotCaptureStop();
    void SlotCaptureSend();
    void SlotCrashSend();
    void SlotFileComplete(bool ok, const QString &remote, const QString &file, bool upload);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildForm();
    void captureThreadEnded();
    static bool isCrashReport(const QString &path);

    ISupportService &m_service;
    CAccountInfo m_account;
    PacketCapture *m_capture = nullptr;
    KrProgressBar *m_progress = nullptr;
    QString m_captureName;
    QString m_capturePath;
    QStringList m_sentReports;
    // Reports whose upload failed in this round: kept on disk, not offered again until the next round.
    QSet<QString> m_failedReports;
    int m_crashAnswer;
    QString m_helpAddress;
    QString m_dataFolder;
    std::function<QDateTime()> m_clock;
    bool m_captureRunning = false;
};
