#pragma once
// WizardInviteEMail: sends invitations by e-mail through the web service. The addresses are a
// comma-separated list without blanks; "sent" is shown only when the service confirmed it, and a
// refused request keeps the addresses for another try.

#include <QtWidgets/QWizardPage>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRegExpValidator;
class WizardInvite;

class WizardInviteEMail : public QWizardPage
{
    Q_OBJECT
public:
    explicit WizardInviteEMail(WizardInvite *wizard);
    void initializePage() override;
    bool validatePage() override;
    int nextId() const override { return -1; }
    void showStatus(const QString &text);
    static QString addressListPattern();

    QCheckBox *chkPrompt = nullptr;
    QCheckBox *chkSupport = nullptr;
    QCheckBox *chkConference = nullptr;
    QLineEdit *editEmail = nullptr;
    QPushButton *btnSend = nullptr;
    QLabel *lblStatus = nullptr;

public slots:
    void SlotEmail();
    void SlotEdited();
    void SlotEmailReturnPressed();
    // The web service's answer to the invitation.
    void SlotXpsSendEmailInvite(bool ok);

private:
    WizardInvite *m_wizard;
    QLabel *m_instructions;
    QRegExpValidator *m_validator;
    QString m_sample;
    bool m_sending = false;
};
