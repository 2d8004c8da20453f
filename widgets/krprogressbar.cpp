#include "widgets/krprogressbar.h"

#include <QtCore/QFileInfo>
#include <QtGui/QCloseEvent>

#include "app/core/kr.h"
#include "app/core/krlog.h"
#include "service/xps.h"
#include "ui_krprogressbar.h"

namespace {
const QLatin1String kReplyOk("<status>ok</status>");
// What the transport hands over instead of the server's reply when the exchange failed (a status
// other than 200, a download cut short or not saved).
const QLatin1String kTransportError("<error>error</error>");
}

// With an owner it is a part of the owner's window (shown, hidden and closed with it); a window of
// its own that stays on top of the others without one. As a window of the owner's, kept on top,
// it stayed after the owner closed, and after the meeting and the session ended.
KrProgressBar::KrProgressBar(QWidget *owner)
    : QWidget(owner, owner ? Qt::WindowFlags() : Qt::Window | Qt::WindowStaysOnTopHint)
    , m_ui(new Ui::KrProgressBarClass)
    , m_owner(owner)
{
    m_ui->setupUi(this);
    m_ui->barProgress->setRange(0, 100);
    if (m_owner) {
        m_ui->btnOK->hide();
        m_ui->btnOpen->hide();
        m_ui->lblInfo->hide();
        m_ui->barProgress->setValue(0);
    }
    m_ui->btnOpen->hide();
}

KrProgressBar::~KrProgressBar() = default;

void KrProgressBar::startTransfer(const QString &text, const QString &file, bool upload, QWidget *parent)
{
    m_ui->lblInfo->setText(text);
    m_fileToOpen = file;
    m_upload = upload;
    m_total = 0;
    m_done = 0;
    m_cancelled = false;
    m_percent = 0;
    m_localFile.clear();
    m_remoteName.clear();
    m_finished = false;
    m_announcedLength = 0;
    m_reply.clear();
    m_ended = false;
    m_uploadResult = false;
    m_shownPercent = -1;
    transferMore(0);
    m_ui->btnCancel->setEnabled(true);
    m_ui->btnOpen->setEnabled(false);
    m_ui->btnOpen->setVisible(!upload);
    m_ui->btnOK->setEnabled(false);
    if (parent) {
        if (parent != parentWidget()) {
            if (isWindow() && windowModality() == Qt::ApplicationModal)
                setParent(parent, windowFlags());
            else
                setParent(parent);
        }
    } else {
        show();
        activateWindow();
        setFocus();
    }
}

void KrProgressBar::setPercent(int value)
{
    m_ui->barProgress->setValue(value);
    m_shownPercent = -1;
}

bool KrProgressBar::isInProgress() const
{
    const int value = m_ui->barProgress->value();
    return value >= 1 && value <= 99;
}

void KrProgressBar::transferStarted(qint64 total, const QString *local, const QString *remote)
{
    m_total = total;
    m_localFile = local ? *local : QString();
    m_remoteName = remote ? *remote : QString();
}

void KrProgressBar::transferProgress(qint64 length)
{
    m_announcedLength = length;
    transferMore(0);
}

void KrProgressBar::transferFinished(const QString *reply)
{
    m_reply = reply ? *reply : QString();
    // A transfer the user stopped has ended already; its cut-off exchange is no failure to report.
    if (m_cancelled)
        return;
    // A failed exchange ends here: the transport reports no failure code for it.
    if (m_reply == kTransportError) {
        transferStatus(1);
        return;
    }
    // A confirmed reply whose length was never announced is complete with what has moved;
    // otherwise such a transfer could never end.
    if (m_reply.contains(kReplyOk) && m_announcedLength <= 0 && m_done > 0) {
        m_announcedLength = m_done;
        if (m_total == 0)
            m_total = m_done;
    }
    transferMore(0);
}

bool KrProgressBar::transferMore(qint64 bytes)
{
    if (m_cancelled)
        return false;
    m_done += bytes;
    // Until the reply announced its length there is nothing to measure against.
    if (m_announcedLength <= 0 && m_done != 0)
        return true;
    if (m_total != 0) {
        m_percent = int(qBound<qint64>(0, m_done * 100 / m_total, 100));
        if (m_done == m_total) {
            if (!m_reply.contains(kReplyOk))
                return true;
            m_ui->btnCancel->setEnabled(false);
            m_ui->btnOpen->setEnabled(true);
            m_ui->btnOK->setEnabled(true);
            finishTransfer(true);
        }
    }
    refresh();
    return true;
}

void KrProgressBar::refresh()
{
    if (m_percent == m_shownPercent)
        return;
    m_shownPercent = m_percent;
    m_ui->barProgress->setValue(m_percent);
    setWindowTitle(QStringLiteral("%1% %2").arg(m_percent).arg(m_upload ? tr("Uploaded") : tr("Downloaded")));
}

void KrProgressBar::transferStatus(int code)
{
    if (code <= 0) {
        close();
        return;
    }
    if (!m_finished) {
        m_ui->btnCancel->setEnabled(false);
        m_ui->btnOK->setEnabled(true);
        m_cancelled = true;
        finishTransfer(false);
        close();
    }
    const QString title = m_upload ? tr("Upload Failed") : tr("Download Failed");
    setWindowTitle(title);
    m_shownPercent = -1;
    Kr::errorDialog(QStringLiteral("E3010706: ") + title);
}

void KrProgressBar::finishTransfer(bool result)
{
    // A transfer ends once: a window closed after the last byte, or a failure reported after a
    // stop, must not confirm an upload a second time with another result.
    if (m_ended)
        return;
    m_ended = true;
    if (m_upload) {
        m_uploadResult = result;
        Xps::instance()->uploadSuccess(m_remoteName, result, this);
        return;
    }
    m_finished = result;
    emit SignalFileComplete(result, m_remoteName, m_fileToOpen, false);
}

void KrProgressBar::SlotXpsUploadFileSuccess(bool ok, const CProgressInfo &)
{
    // The service accepting the confirmation of a stopped or failed upload does not make the
    // upload a success.
    m_finished = ok && m_uploadResult;
    if (m_upload)
        emit SignalFileComplete(m_finished, m_remoteName, m_fileToOpen, true);
}

void KrProgressBar::stopAction()
{
    if (m_finished)
        return;
    m_ui->btnCancel->setEnabled(false);
    m_ui->btnOK->setEnabled(true);
    m_cancelled = true;
    finishTransfer(false);
    close();
}

void KrProgressBar::on_btnCancel_clicked()
{
    stopAction();
}

void KrProgressBar::on_btnOpen_clicked()
{
    // Only what this window's download wrote, and only once it is complete: the file to open is
    // the caller's, and when the transport named the file it saved, it must be that one.
    const QFileInfo file(m_fileToOpen);
    const bool written = !m_upload && m_finished && !m_fileToOpen.isEmpty() && file.isFile()
        && (m_localFile.isEmpty() || file.absoluteFilePath() == QFileInfo(m_localFile).absoluteFilePath());
    if (written)
        Kr::shellOpen(file.absoluteFilePath());
    else
        KrLog::log(QStringLiteral("Progress: not opened: '%1'").arg(m_fileToOpen), 0);
    close();
}

void KrProgressBar::on_btnOK_clicked()
{
    close();
}

void KrProgressBar::closeEvent(QCloseEvent *event)
{
    event->accept();
    stopAction();
}

#include "moc_krprogressbar.cpp"
