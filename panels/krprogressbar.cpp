/*
 * Shows one file transfer, driven from outside: startTransfer resets the state and opens the
 * dialog, transferStarted brings the size and paths, transferMore counts bytes, and transferStatus
 * or transferFinished ends it. Both endings meet in finish().
 */
#include "panels/krprogressbar.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

KrProgressBar::KrProgressBar(QWidget *owner)
    : QDialog(owner)
    , m_text(new QLabel(this))
    , m_bar(new QProgressBar(this))
    , m_cancel(new QPushButton(tr("Cancel"), this))
{
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_text);
    layout->addWidget(m_bar);
    layout->addWidget(m_cancel, 0, Qt::AlignRight);
    m_bar->setRange(0, 100);
    connect(m_cancel, &QPushButton::clicked, this, [this] { m_cancelled = true; });
}

void KrProgressBar::startTransfer(const QString &title, const QString &fileText, bool upload, int flags)
{
    Q_UNUSED(flags);
    setWindowTitle(title);
    m_text->setText(fileText);
    m_upload = upload;
    m_total = 0;
    m_done = 0;
    m_cancelled = false;
    m_running = true;
    m_source.clear();
    m_target.clear();
    m_bar->setValue(0);
    m_cancel->setEnabled(true);
    show();
}

void KrProgressBar::transferStarted(qint64 total, const QString *source, const QString *target)
{
    m_total = qMax<qint64>(total, 0);
    m_done = 0;
    m_source = source ? *source : QString();
    m_target = target ? *target : QString();
    m_bar->setValue(0);
}

void KrProgressBar::transferProgress(qint64 total)
{
    if (total > 0)
        m_total = total;
}

void KrProgressBar::transferStatus(int status)
{
    if (status != 0)
        finish(false, status < 0 ? tr("Nothing to send") : tr("Transfer failed"));
}

// Cancel only sets a flag; the caller learns of it here, by the answer false after its next block
// of bytes.
bool KrProgressBar::transferMore(qint64 bytes)
{
    if (bytes > 0)
        m_done += bytes;
    m_bar->setValue(percent());
    return !m_cancelled;
}

void KrProgressBar::transferFinished(const QString *result)
{
    // The transport ends a refused exchange (a status other than 200, a download cut short) with
    // this answer instead of the server's.
    if (result && result->contains(QLatin1String("<error>error</error>"))) {
        finish(false, tr("Transfer failed"));
        return;
    }
    m_done = m_total;
    m_bar->setValue(100);
    finish(true, tr("Done"));
}

int KrProgressBar::percent() const
{
    if (m_total <= 0)
        return 0;
    // 50 of 200 bytes give 5000 / 200 = 25; more bytes than announced stay at 100.
    return int(qBound<qint64>(0, m_done * 100 / m_total, 100));
}

// The first ending wins: m_running falls before the signal goes out, so a later one changes no
// text and emits nothing. Downloads end without the signal.
void KrProgressBar::finish(bool ok, const QString &text)
{
    if (!m_running)
        return;
    m_running = false;
    m_text->setText(text);
    m_cancel->setEnabled(false);
    if (m_upload)
        emit SignalFileComplete(ok, m_source, m_target, false);
}

#include "moc_krprogressbar.cpp"
