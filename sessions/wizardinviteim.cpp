/*
 * Composes a ready-made invitation text and puts it on the clipboard. The constructor only creates
 * and places the widgets; initializePage() sets their texts and starting ticks on each entry, then
 * lets updateMessage() build, show and copy the text. Each click on a box runs updateMessage()
 * again, so clipboard and label follow the ticks.
 */
#include "sessions/wizardinviteim.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

#include "sessions/wizardinvite.h"

WizardInviteIM::WizardInviteIM(WizardInvite *wizard)
    : QWizardPage(wizard), m_wizard(wizard), m_instructions(new QLabel(this))
{
    chkPrompt = new QCheckBox(this);
    chkSupport = new QCheckBox(this);
    chkConference = new QCheckBox(this);
    lblMessage = new QLabel(this);
    m_instructions->setWordWrap(true);
    lblMessage->setWordWrap(true);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_instructions);
    layout->addWidget(chkPrompt);
    layout->addWidget(chkSupport);
    layout->addWidget(chkConference);
    layout->addStretch();
    layout->addWidget(lblMessage);
    // setChecked() does not emit clicked, so the calls in initializePage() do not rebuild the
    // message one by one.
    for (QCheckBox *box : {chkPrompt, chkSupport, chkConference})
        connect(box, &QCheckBox::clicked, this, &WizardInviteIM::SlotClicked);
}

void WizardInviteIM::initializePage()
{
    setTitle(tr("Invite Others By Instant Messenger"));
    setSubTitle(m_wizard->pageSubTitle(tr("Please follow these Instructions"),
                                       tr("Please follow these Instructions to Invite Others to the Session %1")));
    m_instructions->setText(tr("Open your Instant Messenger and PASTE the <b>Invite Message</b> from your clipboard."));
    chkPrompt->setText(tr("Prompt guest for name and email"));
    chkSupport->setText(tr("Provide remote support"));
    chkConference->setText(tr("Use teleconferencing"));
    // Without dial-in text the box is cleared and locked, so the user cannot ask for
    // teleconferencing.
    const bool conference = !m_wizard->dialInText().isEmpty();
    chkConference->setChecked(conference);
    chkConference->setEnabled(conference);
    chkPrompt->setChecked(true);
    chkSupport->setChecked(false);
    updateMessage();
}

QString WizardInviteIM::updateMessage()
{
    const QString link = m_wizard->joinUrl(chkPrompt->isChecked(), chkSupport->isChecked());
    QString second = chkConference->isChecked() ? m_wizard->dialInText() : QStringLiteral(" ");
    if (!second.isEmpty())
        second = QStringLiteral("<br />") + second;
    // Both values go in at once, so percent sequences in the link, such as %20, are not taken for
    // place markers.
    const QString message = tr("Please join me at %1%2").arg(link, second);
    lblMessage->setText(tr("<b>Invite Message</b> is already in your clipboard:<br />%1").arg(message));
    WizardInvite::copyToClipboard(message);
    return message;
}

void WizardInviteIM::SlotClicked() { updateMessage(); }
