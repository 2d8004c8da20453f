/*
 * Drives the update window through two stages, fetching the installer and then starting it, with
 * one button serving both. A click only emits a signal; the download runs elsewhere and reports
 * back through SlotProgress, whose last byte counts SlotReadyToInstall uses to accept or reject
 * the result. m_readyToInstall decides what the next click means. Cancelling, closing and errors
 * all emit SignalUpdateCancelled and enable the start button again.
 */
#include "preferences/updater/updater.h"

#include <QtGui/QCloseEvent>

#include "app/core/kr.h"
#include "preferences/updater/krupdater.h"
#include "preferences/updater/krupdaterhost.h"
#include "ui_updater.h"

updater::updater(QWidget *parent) : QWidget(parent, Qt::WindowStaysOnTopHint), m_ui(new Ui::updaterClass)
{
    m_ui->setupUi(this);
    m_ui->barDownloadProgress->setRange(0, 100);
    hide();
}

// Defined here because unique_ptr needs the complete Ui::updaterClass to delete it.
updater::~updater() = default;

void updater::SlotNewUpdate(bool autoStart)
{
    SlotProgress(0, 0);
    // Turns the widget into a window of its own; setParent also hides it, so show() has to follow.
    setParent(nullptr, windowFlags() | Qt::Window);
    show();
    activateWindow();
    setFocus();
    m_readyToInstall = false;
    m_ui->lblNewClient->setText(KrUpdater::instance()->updateRequiredFlag()
                                 ? tr("A required update must be installed before you can continue.")
                                 : tr("A new version of the client software is available for download."));
    m_ui->btnDownloadStart->setText(tr("&Start Download"));
    if (!autoStart && !KrUpdater::instance()->updateRequiredFlag()) {
        m_ui->btnDownloadStart->setEnabled(true);
        m_ui->btnDownloadCancel->setEnabled(false);
    } else if (m_ui->btnDownloadStart->isEnabled()) {
        // Takes the same path as a click, which starts a download only because m_readyToInstall
        // was cleared above. A disabled button means a start is already under way, so it is not
        // repeated.
        on_btnDownloadStart_clicked();
    }
}

void updater::SlotProgress(qint64 llReceived, qint64 llTotal)
{
    m_received = llReceived;
    m_total = llTotal;
    // Multiplying first keeps the integer division from giving 0: 512 of 2048 becomes 51200 / 2048
    // = 25. An unknown total of 0 shows 0%.
    m_percent = llTotal != 0 ? int(llReceived * 100 / llTotal) : 0;
    m_ui->barDownloadProgress->setValue(m_percent);
    setWindowTitle(QStringLiteral("%1% Downloaded").arg(m_percent));
}

void updater::on_btnDownloadStart_clicked()
{
    if (!m_readyToInstall) {
        m_ui->btnDownloadStart->setEnabled(false);
        m_ui->btnDownloadCancel->setEnabled(true);
        emit SignalUpdateStarted();
        return;
    }
    m_ui->btnDownloadCancel->setEnabled(false);
    // If the user refuses, the start button stays enabled and the install can be tried again.
    if (KrUpdater::host()->promptDisconnectAndClose()) {
        m_ui->btnDownloadStart->setEnabled(false);
        emit SignalInstallStarted();
    }
}

void updater::SlotReadyToInstall()
{
    // With 1000 bytes expected, 1000 offers the install, 1001 is a size error and 900 is
    // incomplete, which is reported only if the user did not cancel.
    if (m_received == m_total) {
        m_readyToInstall = true;
        m_ui->btnDownloadStart->setText(tr("&Start Install"));
        m_ui->btnDownloadStart->setEnabled(true);
        m_ui->btnDownloadCancel->setEnabled(false);
    } else if (m_received > m_total) {
        Kr::errorDialog(QStringLiteral("E3010708: ")
                            + tr("Download size error.  Expected %1 bytes, but received %2 bytes.  Please try again")
                                  .arg(m_total)
                                  .arg(m_received),
                        this);
        emit SignalUpdateCancelled();
        m_ui->btnDownloadStart->setEnabled(true);
        close();
    } else if (!KrUpdater::instance()->isCancelled()) {
        SlotError(QStringLiteral("E3010707: ") + tr("Incomplete download.  Please try again"));
    }
}

void updater::SlotError(QString errorMessage)
{
    Kr::errorDialog(errorMessage, this);
    emit SignalUpdateCancelled();
    m_ui->btnDownloadStart->setEnabled(true);
    close();
}

void updater::on_btnDownloadCancel_clicked()
{
    emit SignalUpdateCancelled();
    m_ui->btnDownloadStart->setEnabled(true);
    close();
}

// Closing the window always cancels the update.
void updater::closeEvent(QCloseEvent *event)
{
    event->accept();
    emit SignalUpdateCancelled();
    m_ui->btnDownloadStart->setEnabled(true);
    QWidget::closeEvent(event);
}

#include "moc_updater.cpp"
