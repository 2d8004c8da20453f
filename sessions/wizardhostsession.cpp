/*
 * Wraps a single page in a wizard and, on finishing, dials with the code and choices that the page
 * left through setChoice().
 */
#include "sessions/wizardhostsession.h"

#include "app/core/pref.h"
#include "sessions/isessionshost.h"
#include "sessions/wizardhostsessionpage1.h"

// The page's constructor already calls setChoice(). That works because m_page is declared, and so
// initialised, after the three members setChoice() writes.
WizardHostSession::WizardHostSession(ISessionsHost *host, QWidget *parent)
    : QWizard(parent), m_host(host), m_page(new WizardHostSessionPage1(host, this))
{
    addPage(m_page);
    retranslate();
    showWithParent(nullptr);
    setMinimumSize(500, 400);
}

void WizardHostSession::retranslate()
{
    setWindowTitle(tr("Host A Session Wizard"));
    setButtonText(QWizard::FinishButton, tr("Host Now"));
    m_page->retranslate();
}

void WizardHostSession::showWithParent(QWidget *parent)
{
    // setParent() hides the window and replaces its flags, hence the flags passed along and the
    // show() below.
    setParent(parent, windowFlags() | Qt::Window);
    if (windowModality() == Qt::ApplicationModal)
        setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    show();
    activateWindow();
    setFocus(Qt::ActiveWindowFocusReason);
}

void WizardHostSession::setChoice(const QString &code, bool useVoip, bool shareNow)
{
    m_accessCode = code;
    m_useVoip = useVoip;
    m_shareNow = shareNow;
}

void WizardHostSession::accept()
{
    // Must come before the members are used: the page's validatePage() calls setChoice() again
    // with the check boxes as they stand now.
    if (!currentPage() || !currentPage()->validatePage())
        return;
    QWizard::accept();
    Pref::set(QStringLiteral("pref_autoShare_tq5"), m_shareNow, true);
    if (m_host)
        m_host->dial(m_accessCode, m_useVoip, true, true);
}
