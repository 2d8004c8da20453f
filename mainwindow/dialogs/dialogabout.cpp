/*
 * Runs a support dialog that records network traffic into a file and uploads it, and that uploads
 * or deletes crash reports left on disk. A capture goes through detect, start, stop and send; the
 * enabled state of the buttons carries that order, and captureThreadEnded reads it too. Crash
 * reports go up one at a time: SlotCrashSend issues one upload and returns, and SlotFileComplete
 * queues the next pass once the progress bar reports the end. Both kinds of upload share the
 * progress bar and SlotFileComplete, which tells them apart by file name.
 */
#include "mainwindow/dialogs/dialogabout.h"

#include "app/core/kr.h"
#include "app/core/krdialogseam.h"
#include "app/core/krlog.h"
#include "app/core/skin.h"
#include "app/diagnostics/crashreport.h"
#include "app/diagnostics/packetcapture.h"
#include "mainwindow/clientversion.h"
#include "mainwindow/dialogs/isupportservice.h"
#include "mainwindow/dialogs/supportdialoghead.h"
#include "widgets/krprogressbar.h"

#include <QtCore/QDir>
#include <QtCore/QEvent>
#include <QtCore/QFileInfo>
#include <QtCore/QUrl>
#include <QtGui/QDesktopServices>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace {
// The version the support pages know the capture help under; not the client's own version.
const char *const HelpPageVersion = "5.0.62.20";
// Matched without regard to case in isCrashReport, and shown to the user in the question about
// found reports.
const char *const ReportPrefix = "TQ5";
} // namespace

DialogAbout::DialogAbout(ISupportService &service, QWidget *parent)
    : QDialog(parent)
    , m_service(service)
    , m_crashAnswer(QMessageBox::Cancel)
{
    buildForm();
    m_progress = new KrProgressBar(this);
    layout()->addWidget(m_progress);
    m_progress->hide();
    connect(m_progress, &KrProgressBar::SignalFileComplete, this, &DialogAbout::SlotFileComplete);
    connect(btnCaptureDetect, &QPushButton::clicked, this, &DialogAbout::SlotCaptureDetect);
    connect(btnCaptureStart, &QPushButton::clicked, this, &DialogAbout::SlotCaptureStart);
    connect(btnCaptureStop, &QPushButton::clicked, this, &DialogAbout::SlotCaptureStop);
    connect(btnCaptureSend, &QPushButton::clicked, this, &DialogAbout::SlotCaptureSend);
    // Queued, so that SlotFileComplete returns to the progress bar before the next pass starts
    // another transfer on the same bar, and startCrashSend returns before any question appears.
    connect(this, &DialogAbout::SignalCrashSend, this, &DialogAbout::SlotCrashSend, Qt::QueuedConnection);
    lblCaptured->installEventFilter(this);
    btnCaptureStart->setEnabled(false);
    btnCaptureStop->setEnabled(false);
    btnCaptureSend->setEnabled(false);
    retranslate();
    hide();
    // The bypass flag keeps the dialog a window of its own even when its parent is embedded in a
    // graphics scene.
    setWindowFlags((windowFlags() | Qt::BypassGraphicsProxyWidget) & ~Qt::WindowContextHelpButtonHint);
}

DialogAbout::~DialogAbout()
{
    // The capture has no parent, so it is deleted by hand. Its signals are cut first, and
    // unloadLibrary, the call that also ends a capture in SlotCaptureStop, precedes the delete
    // because a QThread must not be destroyed while it runs.
    if (m_capture) {
        disconnect(m_capture, nullptr, this, nullptr);
        m_capture->unloadLibrary();
        delete m_capture;
    }
}

void DialogAbout::buildForm()
{
    setObjectName(QStringLiteral("DialogAboutClass"));
    setWindowIcon(QIcon(QStringLiteral(":/Images/Resources/quillmark-new-logo.png")));
    resize(300, 300);
    setMinimumSize(300, 300);
    auto *top = new QVBoxLayout(this);
    top->setContentsMargins(4, 4, 4, 4);
    // Never smaller than its contents need: squeezed, the buttons overlap and the last lines are
    // cut off (more so in longer languages and larger fonts).
    top->setSizeConstraint(QLayout::SetMinimumSize);
    lblVersion = SupportDialogHead::addHead(this, top);
    lblAccountType = new QLabel(this);
    lblAccountType->setTextFormat(Qt::PlainText); // names the service gives
    top->addWidget(lblAccountType);
    auto *group = new QGroupBox(this);
    // retranslate finds the group by this name to set its title; change both together.
    group->setObjectName(QStringLiteral("grpPacketCapture"));
    group->setAlignment(Qt::AlignLeft);
    auto *inner = new QVBoxLayout(group);
    lblCaptureInfo = new QLabel(group);
    lblCaptureInfo->setFrameShape(QFrame::Panel);
    lblCaptureInfo->setFrameShadow(QFrame::Sunken);
    lblCaptureInfo->setOpenExternalLinks(true);
    lblCaptureInfo->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse
                                            | Qt::LinksAccessibleByKeyboard);
    btnCaptureDetect = new QPushButton(group);
    btnCaptureStart = new QPushButton(group);
    btnCaptureStop = new QPushButton(group);
    btnCaptureStart->setMinimumHeight(32);
    btnCaptureStop->setMinimumHeight(32);
    btnCaptureSend = new QPushButton(group);
    lblCaptured = new QLabel(group);
    lblCount = new QLabel(group);
    lblCount->setFrameShape(QFrame::StyledPanel);
    inner->addWidget(lblCaptureInfo);
    inner->addWidget(btnCaptureDetect);
    auto *startStop = new QHBoxLayout;
    startStop->addWidget(btnCaptureStart);
    startStop->addWidget(btnCaptureStop);
    inner->addLayout(startStop);
    inner->addWidget(btnCaptureSend);
    auto *counter = new QHBoxLayout;
    counter->addWidget(lblCaptured);
    counter->addWidget(lblCount, 1);
    inner->addLayout(counter);
    top->addWidget(group);
    lblUrl = SupportDialogHead::addFoot(this, top);
    lblUrl->setFrameShape(QFrame::Panel);
    lblUrl->setFrameShadow(QFrame::Sunken);
    btnOk = new QPushButton(this);
    auto *bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(btnOk);
    top->addLayout(bottom);
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    setTabOrder(lblCaptureInfo, btnCaptureDetect);
    setTabOrder(btnCaptureDetect, btnCaptureStart);
    setTabOrder(btnCaptureStart, btnCaptureStop);
    setTabOrder(btnCaptureStop, btnCaptureSend);
    setTabOrder(btnCaptureSend, lblUrl);
    setTabOrder(lblUrl, btnOk);
}

void DialogAbout::retranslate()
{
    setWindowTitle(tr("Packet Capture"));
    lblVersion->setText(QStringLiteral("$version$"));
    lblAccountType->setText(tr("Account Details"));
    if (auto *group = findChild<QGroupBox *>(QStringLiteral("grpPacketCapture")))
        group->setTitle(tr("    Packet Capture Options    "));
    btnCaptureDetect->setText(tr("Detect Packet Capture Driver"));
    btnCaptureStart->setText(tr("Start Capture"));
    btnCaptureStop->setText(tr("Stop Capture"));
    btnCaptureSend->setText(tr("Send Capture to Support Team"));
    lblCaptured->setText(tr("Packets Captured"));
    // Runs again whenever account details arrive, so a count already shown is left alone.
    if (lblCount->text().isEmpty())
        lblCount->setText(QStringLiteral("0"));
    btnOk->setText(tr("Hide Dialog"));

    const QString base = m_service.webServerBaseUrl();
    // The skin name is percent-encoded, since a space or an ampersand in it would break the query.
    const QString query = QStringLiteral("?client=tq5&version=%1&skin=%2")
                              .arg(QLatin1String(HelpPageVersion),
                                   QString::fromLatin1(QUrl::toPercentEncoding(Skin::currentSkin())));
    m_helpAddress = QStringLiteral("%1/capture%2").arg(base, query);
    // The address is escaped for the label's HTML, while m_helpAddress stays plain for
    // openCaptureHelpPage. Both texts go in through one arg() call: filled one after the other, an
    // encoded comma (%2C) in the address would be taken for the marker %2.
    lblCaptureInfo->setText(QStringLiteral("<a href=\"%1\">%2</a>")
                                .arg(m_helpAddress.toHtmlEscaped(), tr("Get more details")));
    SupportDialogHead::retranslate(this, lblVersion, lblUrl, base);
}

void DialogAbout::SlotXpsAccountInfo(const CAccountInfo &account)
{
    m_account = account;
    // Comes before showAccount, because retranslate puts the general caption back into
    // lblAccountType and would wipe the details.
    retranslate();
    SupportDialogHead::showAccount(lblAccountType, account);
}

QString DialogAbout::dataFolder() const { return m_dataFolder.isEmpty() ? Kr::userDataDir() : m_dataFolder; }

bool DialogAbout::isCaptureDriverInstalled()
{
    // A separate object does the probing, so asking never disturbs a capture held in m_capture.
    PacketCapture probe;
    const bool loaded = probe.loadLibrary() >= 0;
    probe.unloadLibrary();
    return loaded;
}

QString DialogAbout::captureFileName(const QString &version, const QDateTime &at)
{
    QString v = version;
    v.replace(QLatin1Char('.'), QLatin1Char('_'));
    return QStringLiteral("tq5-%1-%2-%3.cap")
        .arg(v, at.date().toString(QStringLiteral("yyyy_MM_dd")), at.time().toString(QStringLiteral("hh_mm_ss")));
}

QString DialogAbout::captureFilter() const
{
    // Two valid addresses A and B give "host A or host B"; with no valid address the filter is an
    // empty string.
    QStringList hosts;
    for (const QString &address : m_service.serverAddresses()) {
        // Only addresses go into the filter's text: a name or anything else from the service is left out.
        const QHostAddress parsed(address.trimmed());
        if (!parsed.isNull())
            hosts << QStringLiteral("host ") + parsed.toString();
    }
    return hosts.join(QStringLiteral(" or "));
}

bool DialogAbout::openCaptureHelpPage() { return QDesktopServices::openUrl(QUrl(m_helpAddress)); }

void DialogAbout::showAsWindowOf(QWidget *dialog, QWidget *parent)
{
    if (!dialog)
        return;
    // Passing the flags keeps the dialog's own ones, which the one-argument setParent would reset,
    // and Qt::Window stops it from being drawn inside the parent. setParent hides the widget, so
    // it has to be shown again afterwards.
    dialog->setParent(parent, dialog->windowFlags() | Qt::Window);
    dialog->setVisible(true);
    dialog->activateWindow();
    dialog->setFocus(Qt::OtherFocusReason);
}

// --- Packet capture --------------------------------------------------------------------------

void DialogAbout::SlotCaptureDetect()
{
    // Each detection starts with a new capture object. The running flag is cleared by hand, as the
    // old object's stop can no longer be delivered once it is disconnected.
    if (m_capture) {
        disconnect(m_capture, nullptr, this, nullptr);
        m_capture->unloadLibrary();
        delete m_capture;
        m_capture = nullptr;
        m_captureRunning = false;
    }
    m_capture = new PacketCapture;
    // The signal is emitted from the capture thread, whereas captureThreadEnded touches widgets
    // and must run in the GUI thread.
    connect(m_capture, &QThread::finished, this, &DialogAbout::captureThreadEnded, Qt::QueuedConnection);
    const bool present = m_capture->loadLibrary() >= 0;
    // Detect stays available while no driver is found, so the user can install one and try again.
    btnCaptureDetect->setEnabled(!present);
    btnCaptureStart->setEnabled(present);
    if (!present)
        Kr::errorDialog(tr("Please click on \"Get more details\" for instruction on how to install the required "
                           "Packet Capture Driver"),
                        this);
}

// A capture that cannot start says so at once (SignalPacketCaptureStartFailed), so that whoever
// asked for it, the troubleshooting page among them, need not wait for its time-out.
void DialogAbout::SlotCaptureStart()
{
    // Sending uses m_capturePath, which a new start replaces; only SlotCaptureStop enables the
    // button again.
    btnCaptureSend->setEnabled(false);
    const QHostAddress local = m_service.lastLocalAddress();
    if (!m_capture || local.isNull()) {
        KrLog::log(m_capture ? QStringLiteral("Packet capture not started: no connection to the service yet")
                             : QStringLiteral("Packet capture not started: the capture driver was not detected"),
                   2);
        emit SignalPacketCaptureStartFailed();
        return;
    }
    const QDateTime now = m_clock ? m_clock() : QDateTime::currentDateTime();
    m_captureName = captureFileName(ClientVersion(), now);
    const QString folder = dataFolder();
    QDir().mkpath(folder);
    m_capturePath = QDir(folder).filePath(m_captureName);
    // Cleared before the thread starts: if it is still false when the thread ends,
    // captureThreadEnded may be looking at a capture that never began.
    m_captureRunning = false;
    const QString filter = captureFilter();
    KrLog::log(QStringLiteral("Packet capture into %1 (filter \"%2\")").arg(m_capturePath, filter), 3);
    // On a negative result Stop is still disabled, so captureThreadEnded stays silent and the
    // failure is signalled once.
    if (m_capture->start(local, filter, m_capturePath, 0, this) < 0) {
        emit SignalPacketCaptureStartFailed();
        return;
    }
    lblCount->setText(QStringLiteral("0"));
    btnCaptureStart->setEnabled(false);
    btnCaptureStop->setEnabled(true);
}

void DialogAbout::SlotCaptureStop()
{
    if (!m_capture)
        return;
    m_capture->unloadLibrary();
    // The thread's finished signal arrives queued, after this line, so captureThreadEnded sees
    // Stop disabled and does not treat the user's stop as a failed start.
    btnCaptureStop->setEnabled(false);
    btnCaptureSend->setEnabled(true);
    btnCaptureStart->setEnabled(true);
}

void DialogAbout::SlotCaptureSend()
{
    btnCaptureSend->setEnabled(false);
    // A new start would change m_captureName and m_capturePath during the upload; SlotFileComplete
    // enables the button again.
    btnCaptureStart->setEnabled(false);
    m_progress->show();
    m_progress->startTransfer(tr("Uploading %1").arg(m_captureName), m_capturePath, true, nullptr);
    const long issued = m_service.uploadForSupport(m_captureName, QStringLiteral("Packet Capture"), QString(),
                                                   m_capturePath, m_progress);
    // A negative number means the upload was not issued, which listeners learn as false.
    emit SignalUploadStarted(issued >= 0);
}

void DialogAbout::SlotPacketCaptureStart(kruint32)
{
    m_captureRunning = true;
    emit SignalCapturingPackets(true);
}

void DialogAbout::SlotPacketCaptureStop(kruint32, kruint32)
{
    m_captureRunning = false;
    emit SignalCapturingPackets(false);
}

void DialogAbout::SlotPacketCaptureProgress(kruint32 count) { lblCount->setText(QString::number(count)); }

// The capture thread ended. One that never started (no privilege, no device, a refused filter)
// says why; the buttons go back to where a new start is possible.
void DialogAbout::captureThreadEnded()
{
    // Stop still enabled means that the user did not end the capture, and a false m_captureRunning
    // that no start is in effect. An end without an error text is then passed over too, so only a
    // real failure reaches the message.
    if (!m_capture || m_captureRunning || btnCaptureStop->isEnabled() == false)
        return;
    const QString why = m_capture->lastError();
    if (why.isEmpty())
        return;
    btnCaptureStop->setEnabled(false);
    btnCaptureStart->setEnabled(true);
    btnCaptureSend->setEnabled(false);
    emit SignalPacketCaptureStartFailed();
    Kr::errorDialog(tr("The packet capture could not start: %1").arg(why), this);
}

// --- Crash reports --------------------------------------------------------------------------

bool DialogAbout::isCrashReport(const QString &path)
{
    // The suffix matters as much as the prefix: capture files begin with "tq5", which matches
    // "TQ5" here, and only "zip" against "cap" keeps SlotFileComplete from deleting an uploaded
    // capture as a crash report.
    const QFileInfo info(path);
    return info.baseName().startsWith(QLatin1String(ReportPrefix), Qt::CaseInsensitive)
        && info.suffix().compare(QLatin1String("zip"), Qt::CaseInsensitive) == 0;
}

void DialogAbout::startCrashSend()
{
    // Forgetting the failed reports gives those kept from an earlier round another try.
    m_sentReports.clear();
    m_failedReports.clear();
    emit SignalCrashSend();
}

void DialogAbout::SlotCrashSend()
{
    // The folder is read anew on each pass. With reports A, B and C and the answer Save, A is
    // uploaded and deleted, and the next pass finds B and C; if B fails it stays on disk, is
    // skipped through m_failedReports, and C follows.
    const QStringList reports = CrashReport::pendingReports(dataFolder());
    for (const QString &report : reports) {
        if (m_failedReports.contains(report))
            continue;
        // Cancel stands for "not asked yet". The box offers only Save and Discard, and the answer
        // is kept, so one question covers all the reports, later passes included.
        if (m_crashAnswer == QMessageBox::Cancel) {
            QMessageBox box(QMessageBox::Question, QString(),
                            tr("%1 Crash Reports found on your system.\nPress 'Save' to upload reports to "
                               "Quillmark, or press 'Discard' to delete the reports.")
                                .arg(QLatin1String(ReportPrefix)),
                            QMessageBox::Save | QMessageBox::Discard, this);
            m_crashAnswer = Kr::dialogSeam()->exec(&box);
        }
        if (m_crashAnswer == QMessageBox::Save) {
            const QString name = QFileInfo(report).fileName();
            m_progress->show();
            m_progress->startTransfer(tr("Uploading %1").arg(name), report, true, nullptr);
            if (m_service.uploadForSupport(name, QStringLiteral("Crash Report"),
                                           QStringLiteral("Zip containing crash details"), report, m_progress)
                < 0) {
                // Not even sent: kept, and not offered again in this round.
                m_failedReports.insert(report);
                // No upload is under way, so no completion would call this slot again; the loop
                // itself has to move on.
                continue;
            }
            m_service.reportClientEvent(
                {{QStringLiteral("reason"), QStringLiteral("crashdump")},
                 {QStringLiteral("message"), QStringLiteral("upload_initiated")}});
            return; // the next report follows when this upload has ended
        }
        if (m_crashAnswer == QMessageBox::Discard) {
            m_service.reportClientEvent(
                {{QStringLiteral("reason"), QStringLiteral("crashdump")}, {QStringLiteral("message"), QStringLiteral("discarded")}});
            QFile::remove(report);
        }
    }
    // Reached when no report is left to upload, also when none was found; the list names files
    // that are already deleted.
    emit SignalCrashSendComplete(m_sentReports);
}

void DialogAbout::SlotFileComplete(bool ok, const QString &, const QString &file, bool)
{
    if (isCrashReport(file)) {
        // Only a report the service took is deleted; a failed upload leaves it for a later run.
        if (ok) {
            m_sentReports << file;
            QFile::remove(file);
        } else {
            m_failedReports.insert(file);
            KrLog::log(QStringLiteral("Crash report upload failed, kept: %1").arg(file), 0);
        }
        // Sent after success and failure alike, otherwise one failed upload would strand the
        // reports behind it.
        emit SignalCrashSend();
    }
    btnCaptureStart->setEnabled(true);
    emit SignalUploadComplete();
}

bool DialogAbout::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lblCaptured) {
        // A double click with the right button on the caption opens the latest capture file;
        // before the first start the path is empty and the click is only swallowed.
        if (event->type() == QEvent::MouseButtonDblClick
            && static_cast<QMouseEvent *>(event)->button() == Qt::RightButton) {
            if (!m_capturePath.isEmpty())
                Kr::shellOpen(m_capturePath);
            return true;
        }
        return false;
    }
    return QDialog::eventFilter(watched, event);
}
