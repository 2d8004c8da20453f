#pragma once
// WizardInvitePhone: what the host reads out on the telephone to bring a guest in.

#include <QtWidgets/QWizardPage>

class QLabel;
class WizardInvite;

class WizardInvitePhone : public QWizardPage
{
    Q_OBJECT
public:
    explicit WizardInvitePhone(WizardInvite *wizard);
    void initializePage() override;
    int nextId() const override { return -1; }
    QLabel *label() const { return m_label; }

private:
    WizardInvite *m_wizard;
    QLabel *m_label;
};
