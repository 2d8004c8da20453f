/*
 * Shows a numbered list of steps for the host to pass on by voice. The constructor builds one
 * rich-text label, and initializePage() fills it anew on each entry from the wizard's meeting key
 * and dial-in text and the host's web address.
 */
#include "sessions/wizardinvitephone.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

#include "sessions/isessionshost.h"
#include "sessions/wizardinvite.h"

WizardInvitePhone::WizardInvitePhone(WizardInvite *wizard)
    : QWizardPage(wizard), m_wizard(wizard), m_label(new QLabel(this))
{
    m_label->setTextFormat(Qt::RichText);
    m_label->setWordWrap(true);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_label);
}

void WizardInvitePhone::initializePage()
{
    setTitle(tr("Invite Others By Telephone"));
    setSubTitle(m_wizard->pageSubTitle(tr("Please follow these Instructions"),
                                       tr("Please follow these Instructions to Invite Others to the Session %1")));
    const QString dialIn = m_wizard->dialInText();
    // A dial-in text adds a seventh step; without one the list ends after six.
    const QString extra = dialIn.isEmpty() ? QString() : QStringLiteral("<li><p>%1</p></li>").arg(dialIn);
    // Without a host the address is empty, and the steps are still shown.
    const QString web = m_wizard->host() ? m_wizard->host()->publicWebAddress() : QString();
    // %1 stands twice, as link target and as link text, and one value fills both.
    m_label->setText(
        tr("Please ask your guests to:<ol><li><p>Open their web browser and go to <a href=\"%1\">%1</a></p></li>"
           "<li><p>Now Click on \"Join a Meeting\"</p></li><li><p>Enter the Access Code: <b>%2</b></p></li>"
           "<li><p>Enter their Name as they would like it to show in the Participant List and Email Address</p></li>"
           "<li><p>Check \"Remember Me\" if they want to avoid retyping this information in future</p></li>"
           "<li><p>Now Click on the \"Join\" or \"Get Remote Support\" button to connect to your Session</p></li>%3</ol>")
            .arg(web, m_wizard->meetingKey(), extra));
}
