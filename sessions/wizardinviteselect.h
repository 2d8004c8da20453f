/*
 * Declares a page whose choice is held in two places: m_key for the session's access code and
 * m_group for the way of inviting.
 */
#pragma once
// WizardInviteSelect: the invite wizard's first page: the meeting (from the session list) and the
// way of inviting.

#include <QtWidgets/QWizardPage>

class KrListModel;
class QButtonGroup;
class QComboBox;
class QLabel;
class QRadioButton;
class WizardInvite;

class WizardInviteSelect : public QWizardPage
{
    Q_OBJECT
public:
    WizardInviteSelect(WizardInvite *wizard, const QString &key);

    void initializePage() override;
    bool validatePage() override;
    int nextId() const override;
    void retranslate();

    QComboBox *comboSessions = nullptr;
    QRadioButton *radioPhone = nullptr;
    QRadioButton *radioIM = nullptr;
    QRadioButton *radioEMail = nullptr;
    bool nextAllowed() const { return m_nextAllowed; }

public slots:
    void CheckNextButton();
    void SlotComboBoxSelect(int index);
    void SlotFixGui();
    void SlotSelectedSessionChanged(int index);

private:
    void fillList();

    WizardInvite *m_wizard;
    // Access code of the session to preselect, later of the one last picked; may be empty.
    QString m_key;
    QString m_placeholder;
    // Column 0 is the shown name, column 1 the access code.
    KrListModel *m_model;
    QButtonGroup *m_group;
    QLabel *m_lblAvailable;
    // SlotFixGui() copies this to the Next button.
    bool m_nextAllowed = false;
};
