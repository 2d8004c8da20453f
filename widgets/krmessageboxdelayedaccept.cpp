/*
 * Shows a notice whose OK button stays disabled until timer ticks have added up to the requested
 * delay. setAcceptDelay must be called to start the timer: without it OK stays disabled, and as
 * reject does nothing, the user has no way to close the dialog. Activated links go through
 * openLink, which checks them before handing them to the desktop.
 */
#include "widgets/krmessageboxdelayedaccept.h"

#include <QtCore/QTimer>
#include <QtCore/QUrl>

#include "app/core/kr.h"
#include "app/core/krdialogseam.h"
#include "app/core/krlog.h"
#include "ui_krmessageboxdelayedaccept.h"

KrMessageBoxDelayedAccept::KrMessageBoxDelayedAccept(QWidget *parent, const QString &text)
    : QDialog(parent)
    , m_ui(new Ui::KrMessageBoxDelayedAccept)
    , m_timer(new QTimer(this))
    , m_message(text)
{
    m_ui->setupUi(this);
    connect(m_timer, &QTimer::timeout, this, &KrMessageBoxDelayedAccept::SlotTimerAcceptButtonTimeout);
    connect(m_ui->btnOk, &QPushButton::clicked, this, &QDialog::accept);
    // The service's notice may carry links and styles, never a picture it would load.
    m_ui->lblMessage->setText(Kr::richTextWithoutPictures(text));
    // The label does not open links itself: each one is checked first.
    m_ui->lblMessage->setOpenExternalLinks(false);
    m_ui->lblMessage->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    connect(m_ui->lblMessage, &QLabel::linkActivated, this, [](const QString &link) { openLink(QUrl(link)); });
    m_ui->btnOk->setEnabled(false);
    // A title bar without a close button (where a window manager honours the hints).
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
}

KrMessageBoxDelayedAccept::~KrMessageBoxDelayedAccept() = default;

QString KrMessageBoxDelayedAccept::text() const
{
    return m_message;
}

int KrMessageBoxDelayedAccept::showImportantNotice(QWidget *parent, const QString &text)
{
    KrLog::log(QStringLiteral("Gui: Important Notice: %1").arg(text), 3);
    KrMessageBoxDelayedAccept box(parent, text);
    box.setWindowTitle(tr("Important Notice"));
    box.setAcceptDelay(ImportantNoticeDelayMs);
    return Kr::dialogSeam()->execDialog(&box);
}

bool KrMessageBoxDelayedAccept::openLink(const QUrl &link)
{
    const QString scheme = link.scheme().toLower();
    const bool web = scheme == QLatin1String("http") || scheme == QLatin1String("https");
    if (!link.isValid() || !(web || scheme == QLatin1String("mailto"))) {
        KrLog::log(QStringLiteral("Gui: notice link not opened: '%1'").arg(link.toString()), 0);
        return false;
    }
    // A result above 32 counts as success, the convention of ShellExecute.
    return Kr::shellOpen(link.toString(QUrl::FullyEncoded)) > 32;
}

void KrMessageBoxDelayedAccept::setAcceptDelay(int ms)
{
    m_delayMs = ms;
    m_timer->start(TickMs);
    m_ui->btnOk->setText(tr("OK (%1)").arg(ms / 1000));
}

void KrMessageBoxDelayedAccept::SlotTimerAcceptButtonTimeout()
{
    // Adds the nominal interval, not measured time. With 5000 ms the label starts at 5, and the
    // fifth tick reaches the delay and enables OK. A delay of 2500 ms is met only at the third
    // tick, after 3000 ms.
    m_elapsedMs += m_timer->interval();
    m_ui->btnOk->setText(tr("OK (%1)").arg((m_delayMs - m_elapsedMs) / 1000));
    if (m_elapsedMs >= m_delayMs) {
        m_timer->stop();
        m_ui->btnOk->setEnabled(true);
        m_ui->btnOk->setText(tr("OK"));
    }
}

// QDialog routes Escape and close requests through reject, so leaving out the base call keeps the
// dialog open. accept does not come this way, which is why OK still works.
void KrMessageBoxDelayedAccept::reject()
{
}

#include "moc_krmessageboxdelayedaccept.cpp"
