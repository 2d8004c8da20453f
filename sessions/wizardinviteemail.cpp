/*
 * Takes a comma-separated address list and has the web service send the invitation. SlotEmail()
 * checks the list and starts the request; SlotXpsSendEmailInvite() takes the outcome, and is also
 * called directly when the request cannot be started. The field's content carries the state: an
 * empty field or the untouched sample means nothing is pending, and anything else makes
 * validatePage() refuse. The field is therefore cleared only after a confirmed sending.
 */
#include "sessions/wizardinviteemail.h"

#include <QtCore/QRegExp>
#include <QtGui/QRegExpValidator>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "app/core/kr.h"
#include "platform/krhresult.h"
#include "service/xps.h"
#include "sessions/isessionshost.h"
#include "sessions/wizardinvite.h"

QString WizardInviteEMail::addressListPattern()
{
    // Must hold no round bracket: SlotEmail() takes the part of the list pattern before the first
    // one as the pattern of a single address.
    const QString address = QStringLiteral(
        "[a-zA-Z0-9][\\w\\.-]*[a-zA-Z0-9]@[a-zA-Z0-9][\\w\\.-]*[a-zA-Z0-9]\\.[a-zA-Z][a-zA-Z\\.]*[a-zA-Z]");
    // One arg() call fills both %1. The list is one address, then any number of further ones, each
    // right after its comma: a space after a comma does not match.
    return QStringLiteral("^%1(,%1)*$").arg(address);
}

WizardInviteEMail::WizardInviteEMail(WizardInvite *wizard)
    : QWizardPage(wizard), m_wizard(wizard), m_instructions(new QLabel(this))
{
    chkPrompt = new QCheckBox(this);
    chkSupport = new QCheckBox(this);
    chkConference = new QCheckBox(this);
    editEmail = new QLineEdit(this);
    btnSend = new QPushButton(this);
    lblStatus = new QLabel(this);
    m_instructions->setWordWrap(true);
    lblStatus->setWordWrap(true);
    // QRegExpValidator: its cursor report places the caret at the first bad address.
    m_validator = new QRegExpValidator(QRegExp(addressListPattern(), Qt::CaseSensitive), this);
    // While typing, the validator also lets unfinished input stand, and setText() is not held back
    // by it, so SlotEmail() has to check the whole list itself.
    editEmail->setValidator(m_validator);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_instructions);
    layout->addWidget(chkPrompt);
    layout->addWidget(chkSupport);
    layout->addWidget(chkConference);
    auto *row = new QHBoxLayout;
    row->addWidget(editEmail, 1);
    row->addWidget(btnSend);
    layout->addLayout(row);
    layout->addStretch();
    layout->addWidget(lblStatus);
    connect(btnSend, &QPushButton::clicked, this, &WizardInviteEMail::SlotEmail);
    // textEdited comes only from the user's typing, not from setText() or clear(). The "sent"
    // message therefore survives the clearing of the field.
    connect(editEmail, &QLineEdit::textEdited, this, &WizardInviteEMail::SlotEdited);
    connect(editEmail, &QLineEdit::returnPressed, this, &WizardInviteEMail::SlotEmailReturnPressed);
}

// Runs when the page is entered and from WizardInvite::retranslate(). Both put the sample back in
// the field and the boxes into their starting state.
void WizardInviteEMail::initializePage()
{
    setTitle(tr("Invite Others By Email"));
    setSubTitle(m_wizard->pageSubTitle(tr("Please follow these Instructions"),
                                       tr("Please follow these Instructions to Invite Others to the Session %1")));
    m_instructions->setText(
        tr("Please enter the guest email addresses (separated by commas) and click <b>Send Email</b>"));
    btnSend->setText(tr("Send Email"));
    chkPrompt->setText(tr("Prompt guest for name and email"));
    chkSupport->setText(tr("Provide remote support"));
    chkConference->setText(tr("Use teleconferencing"));
    // Kept as translated, because SlotEmail() and validatePage() compare the field with it to tell
    // an untouched sample from a real address.
    m_sample = tr("guest@example.com");
    editEmail->setText(m_sample);
    // Teleconferencing can be offered only when the meeting has a number to dial.
    const bool conference = !m_wizard->dialInText().isEmpty();
    chkConference->setChecked(conference);
    chkConference->setEnabled(conference);
    chkPrompt->setChecked(true);
}

void WizardInviteEMail::showStatus(const QString &text)
{
    // The label shows rich text, so the message is escaped to keep its own characters from being
    // read as markup.
    lblStatus->setText(QStringLiteral("<font color=\"red\"><b>%1</b></font>").arg(text.toHtmlEscaped()));
}

void WizardInviteEMail::SlotEmail()
{
    const QString text = editEmail->text().trimmed();
    if (text.isEmpty() || text == m_sample) {
        const QString message = tr("Please enter one or more e-mail addresses separated by a comma");
        showStatus(message);
        Kr::errorDialog(QStringLiteral("E0010201: ") + message, this);
        editEmail->setFocus();
        editEmail->selectAll();
        return;
    }
    // validate() takes its text by reference and may change it, so it is given a copy.
    QString checked = text;
    int pos = 0;
    if (m_validator->validate(checked, pos) != QValidator::Acceptable) {
        // The caret goes to the first address that does not match.
        const QRegExp one(addressListPattern().section(QLatin1Char('('), 0, 0).mid(1), Qt::CaseSensitive);
        pos = 0;
        for (const QString &address : text.split(QLatin1Char(','))) {
            if (!one.exactMatch(address))
                break;
            pos += address.size() + 1;
        }
        // Counting a comma after the last address too can lead one past the end.
        pos = qMin(pos, text.size());
        const QString message = tr("Please fix the invalid email address in the list");
        showStatus(message);
        Kr::errorDialog(QStringLiteral("E0010202: ") + message, this);
        editEmail->setFocus();
        editEmail->setCursorPosition(pos);
        return;
    }
    Xps *xps = m_wizard->host() ? m_wizard->host()->xps() : nullptr;
    // Without a host or a service object the request counts as failed and takes the same way as a
    // refusal by the service.
    const long hr = xps ? xps->emailInvite(m_wizard->meetingKey(), text, chkPrompt->isChecked(),
                                           chkConference->isChecked(), chkSupport->isChecked(), this)
                        : KR_E_FAIL;
    if (KR_FAILED(hr)) {
        SlotXpsSendEmailInvite(false);
        return;
    }
    // "Sent" waits for the service's answer; the addresses stay until it confirmed them.
    m_sending = true;
    // Keeps the same list from being sent twice while the answer is awaited;
    // SlotXpsSendEmailInvite() enables the button again either way.
    btnSend->setEnabled(false);
    showStatus(tr("Sending the email invitation..."));
}

void WizardInviteEMail::SlotXpsSendEmailInvite(bool ok)
{
    m_sending = false;
    btnSend->setEnabled(true);
    if (!ok) {
        const QString message = tr("The email invitation could not be sent. Please try again.");
        showStatus(message);
        // The addresses stay in the field for another try.
        editEmail->setFocus();
        return;
    }
    // With the field empty, validatePage() lets the wizard finish, so the focus can go to the
    // finish button.
    editEmail->clear();
    showStatus(tr("Email invitation was sent"));
    if (QAbstractButton *done = m_wizard->button(QWizard::FinishButton))
        done->setFocus();
}

void WizardInviteEMail::SlotEdited() { lblStatus->clear(); }

// With a validator set, Qt sends returnPressed only when the text is acceptable, so Enter in an
// unfinished list does not get here.
void WizardInviteEMail::SlotEmailReturnPressed() { btnSend->setFocus(); }

// Refuses to leave the page while the field holds addresses that are unsent or still waiting for
// the service's answer. Someone who never touched the sample can go on.
bool WizardInviteEMail::validatePage()
{
    const QString text = editEmail->text().trimmed();
    if (text.isEmpty() || text == m_sample)
        return true;
    showStatus(tr("Error:  Please send email first or cancel"));
    return false;
}
