/*
 * Runs the invitation wizard and gives its pages what they share: the meeting's key and text, its
 * voice numbers, the join address and a plain-text clipboard copy. A running call decides the
 * meeting at construction; otherwise the caller's key is used, and setSession() can replace it.
 * The pages are built after the key is settled, and retranslate() then fills them by calling their
 * initializePage(). Voice details are looked up anew at each request, so they follow the current
 * call or key.
 */
#include "sessions/wizardinvite.h"

#include <QtCore/QUrl>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>

#include "platform/krhresult.h"
#include "service/cplannedsession.h"
#include "sessions/isessionshost.h"
#include "sessions/sessionlistdockwidget.h"
#include "sessions/wizardinviteemail.h"
#include "sessions/wizardinviteim.h"
#include "sessions/wizardinvitephone.h"
#include "sessions/wizardinviteselect.h"

namespace {

// Both values go in with one arg() call, so a percent sign in the title is not taken for a place
// marker. Title Budget with code 1234 gives "Budget" (1234).
QString activeDisplayText(const CActiveSession &s) { return QStringLiteral("\"%1\" (%2)").arg(s.title, s.accessCode); }

} // namespace

WizardInvite::WizardInvite(ISessionsHost *host, QWidget *parent, const QString &key, const QString &text)
    : QWizard(parent), m_host(host), m_key(key), m_text(text)
{
    if (m_host && m_host->isInCall()) {
        const CActiveSession active = m_host->activeSession();
        m_key = active.accessCode;
        m_text = activeDisplayText(active);
    }
    // The select page takes the key at construction, so this must stay below the check for a
    // running call.
    m_select = new WizardInviteSelect(this, m_key);
    m_phone = new WizardInvitePhone(this);
    m_im = new WizardInviteIM(this);
    m_email = new WizardInviteEMail(this);
    setPage(PageSelect, m_select);
    setPage(PagePhone, m_phone);
    setPage(PageIM, m_im);
    setPage(PageEMail, m_email);
    setStartId(PageSelect);
    retranslate();
    showWithParent(nullptr);
}

void WizardInvite::retranslate()
{
    setWindowTitle(tr("Invite Wizard"));
    setButtonText(QWizard::FinishButton, tr("Done"));
    m_select->retranslate();
    m_phone->initializePage();
    m_email->initializePage();
    // Building the message again also puts it on the clipboard.
    m_im->initializePage();
}

void WizardInvite::showWithParent(QWidget *parent)
{
    // setParent() hides the window, so it has to be shown again below; Qt::Window keeps it a
    // window of its own even with a parent.
    setParent(parent, windowFlags() | Qt::Window);
    if (windowModality() == Qt::ApplicationModal)
        setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    show();
    activateWindow();
    setFocus(Qt::ActiveWindowFocusReason);
}

void WizardInvite::accept()
{
    // A page can keep the wizard open: the e-mail page refuses while addresses stand in its field
    // that were not confirmed as sent.
    if (currentPage() && !currentPage()->validatePage())
        return;
    QWizard::accept();
}

void WizardInvite::setSession(const QString &key)
{
    m_key = key;
    SessionListDockWidget *dock = m_host ? m_host->sessionList() : nullptr;
    CPlannedSession s;
    if (dock && KR_SUCCEEDED(dock->sessionByAccessCode(key, &s)))
        m_text = s.displayText();
}

// The running call's record comes first, whatever m_key says. Otherwise a record is put together
// from the planned session with that key, and m_key stands in where it gives no cvg.
CActiveSession WizardInvite::meetingRecord() const
{
    if (m_host && m_host->isInCall())
        return m_host->activeSession();
    CActiveSession record;
    SessionListDockWidget *dock = m_host ? m_host->sessionList() : nullptr;
    CPlannedSession s;
    if (dock && KR_SUCCEEDED(dock->sessionByAccessCode(m_key, &s))) {
        CPlannedSession::updateDialInText(s, m_host->currentAccount());
        record.cvn = s.dialInText;
        record.cvg = s.vg;
    }
    if (record.cvg.isEmpty())
        record.cvg = m_key;
    return record;
}

QString WizardInvite::dialInText() const
{
    const CActiveSession record = meetingRecord();
    // No number to dial means no voice text; the e-mail page then switches its teleconferencing
    // box off.
    if (record.cvn.isEmpty())
        return QString();
    return tr("For voice teleconferencing, please dial <b>%1</b> and enter PIN: <b>%2</b>").arg(record.cvn, record.cvg);
}

// Falls back to the host's current access code, and returns an empty string when there is none
// either. Key "12 34" with support set and prompt not set gives the server's address followed by
// /join?p=12%2034&support&guest.
QString WizardInvite::joinUrl(bool prompt, bool support) const
{
    QString key = m_key;
    if (key.isEmpty() && m_host)
        key = m_host->currentAccessCode();
    if (key.isEmpty())
        return QString();
    // The key is percent-encoded so that a character such as & in it cannot end the parameter. One
    // arg() call fills both places, so the encoded percent signs are not read as place markers.
    QString url = QStringLiteral("%1/join?p=%2")
                      .arg(m_host ? m_host->webServerAddress() : QString(),
                           QString::fromLatin1(QUrl::toPercentEncoding(key)));
    if (support)
        url += QStringLiteral("&support");
    if (!prompt)
        url += QStringLiteral("&guest");
    return url;
}

// Turns the two spellings of the line-break tag into line breaks and drops the bold tags. Other
// tags and HTML entities go to the clipboard as they are.
void WizardInvite::copyToClipboard(const QString &text)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return;
    QString plain = text;
    plain.replace(QStringLiteral("<br/>"), QStringLiteral("\n"));
    plain.replace(QStringLiteral("<br />"), QStringLiteral("\n"));
    plain.remove(QStringLiteral("<b>"));
    plain.remove(QStringLiteral("</b>"));
    clipboard->setText(plain);
}

QString WizardInvite::pageSubTitle(const QString &plain, const QString &withMeeting) const
{
    // withMeeting must hold %1, where the meeting's text goes.
    return m_text.isEmpty() ? plain : withMeeting.arg(m_text);
}
