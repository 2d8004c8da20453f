#pragma once
// WizardHostSessionPage1: the host wizard's page. Its meeting list mirrors the session list's
// model behind a first "Select..." row; it follows inserted and changed rows of that model one
// range at a time, so a long list filling while the wizard is open costs no more per row.

#include <QtCore/QPointer>
#include <QtWidgets/QWizardPage>

#include "service/cplannedsession.h"

class ISessionsHost;
class KrListModel;
class QAbstractItemModel;
class QCheckBox;
class QComboBox;
class QLabel;
class WizardHostSession;

class WizardHostSessionPage1 : public QWizardPage
{
    Q_OBJECT
public:
    WizardHostSessionPage1(ISessionsHost *host, WizardHostSession *wizard);

    void setVisible(bool visible) override;
    bool validatePage() override;
    void retranslate();

    QComboBox *comboSessions = nullptr;
    QLabel *lblAccessCode = nullptr;
    QCheckBox *chkVoip = nullptr;
    QCheckBox *chkShare = nullptr;
    QLabel *lblSeeList = nullptr;
    QLabel *lblPublicChat = nullptr;
    QLabel *lblPrivateChat = nullptr;
    QLabel *lblMute = nullptr;
    QLabel *lblUnmute = nullptr;
    QLabel *lblDialIn = nullptr;
    QLabel *lblModerator = nullptr;
    QLabel *lblGuest = nullptr;

public slots:
    void SlotFixGui();
    void SlotComboBoxSelect(int index);
    void SlotSelectedSessionChanged(int index);
    void SlotCustomButton(int which);
    void SlotRowsInserted(const QModelIndex &parent, int start, int end);
    void SlotDataChanged();

private:
    void refill(int first, int last);
    QLabel *addRow(int row, const char *label, QWidget *value);

    ISessionsHost *m_host;
    WizardHostSession *m_wizard;
    QPointer<QAbstractItemModel> m_source;
    KrListModel *m_model;
    bool m_visible = false;
    int m_lastIndex = -1;
    bool m_selectionValid = false;
    QString m_selectText;
    QList<QLabel *> m_rowLabels;
    QMetaObject::Connection m_customConnection;
};
