#pragma once
// WizardInviteIM: builds the invite message and keeps it on the clipboard for an instant messenger.

#include <QtWidgets/QWizardPage>

class QCheckBox;
class QLabel;
class WizardInvite;

class WizardInviteIM : public QWizardPage
{
    Q_OBJECT
public:
    explicit WizardInviteIM(WizardInvite *wizard);
    void initializePage() override;
    int nextId() const override { return -1; }
    // Builds the message, shows it and copies it to the clipboard; returns it.
    QString updateMessage();

    QCheckBox *chkPrompt = nullptr;
    QCheckBox *chkSupport = nullptr;
    QCheckBox *chkConference = nullptr;
    QLabel *lblMessage = nullptr;

public slots:
    void SlotClicked();

private:
    WizardInvite *m_wizard;
    QLabel *m_instructions;
};
