/*
 * Lets the user pick a session and one of three ways to invite, and steers the wizard from there.
 * fillList() copies the dock's sessions into a two-column model on construction, and
 * initializePage() preselects the matching row. A change of row passes its access code to the
 * wizard through SlotSelectedSessionChanged(), while the user's choices also run
 * CheckNextButton(), which keeps the Next button off until a real session is chosen.
 * validatePage() hands over the code a last time, and nextId() turns the chosen radio button into
 * the next page.
 */
#include "sessions/wizardinviteselect.h"

#include <QtCore/QTimer>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

#include "panels/participants/krlistmodel.h"
#include "sessions/isessionshost.h"
#include "sessions/sessionlistdockwidget.h"
#include "sessions/wizardinvite.h"

WizardInviteSelect::WizardInviteSelect(WizardInvite *wizard, const QString &key)
    : QWizardPage(wizard)
    , m_wizard(wizard)
    , m_key(key)
    , m_model(new KrListModel(2, Qt::ItemIsSelectable | Qt::ItemIsEnabled, this))
    , m_group(new QButtonGroup(this))
    , m_lblAvailable(new QLabel(this))
{
    comboSessions = new QComboBox(this);
    comboSessions->setIconSize(QSize(12, 12));
    radioPhone = new QRadioButton(this);
    radioIM = new QRadioButton(this);
    radioEMail = new QRadioButton(this);
    // These ids are what nextId() switches on.
    m_group->addButton(radioPhone, 1);
    m_group->addButton(radioIM, 2);
    m_group->addButton(radioEMail, 3);
    auto *layout = new QVBoxLayout(this);
    auto *row = new QHBoxLayout;
    row->addWidget(m_lblAvailable);
    row->addWidget(comboSessions, 1);
    layout->addLayout(row);
    layout->addWidget(new QLabel(this));
    layout->addWidget(radioPhone);
    layout->addWidget(radioIM);
    layout->addWidget(radioEMail);
    // currentIndexChanged also fires on setCurrentIndex(), activated only on the user's choice.
    connect(comboSessions, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &WizardInviteSelect::SlotSelectedSessionChanged);
    connect(comboSessions, qOverload<int>(&QComboBox::activated), this, &WizardInviteSelect::SlotComboBoxSelect);
    // Queued, so the check runs after the click has been fully handled.
    connect(m_group, qOverload<QAbstractButton *>(&QButtonGroup::buttonClicked), this,
            &WizardInviteSelect::CheckNextButton, Qt::QueuedConnection);
    m_placeholder = tr("Select...");
    fillList();
}

void WizardInviteSelect::fillList()
{
    m_model->setRowCount(0);
    SessionListDockWidget *dock = m_wizard->host() ? m_wizard->host()->sessionList() : nullptr;
    QStandardItemModel *source = dock ? dock->model() : nullptr;
    const int n = source ? source->rowCount() : 0;
    // Row 0 holds the placeholder, so session i sits in row i + 1, and three sessions make four
    // rows. Column 1 keeps the access code next to the name.
    m_model->insertRows(0, n + 1);
    m_model->setData(m_model->index(0, 0), m_placeholder);
    for (int i = 0; i < n; ++i) {
        const QModelIndex name = source->index(i, 1);
        m_model->setItemData(m_model->index(i + 1, 0), {{Qt::DisplayRole, name.data(Qt::DisplayRole)},
                                                        {Qt::DecorationRole, name.data(Qt::DecorationRole)}});
        m_model->setData(m_model->index(i + 1, 1), source->index(i, 2).data());
    }
    // Without the blocker setModel() could report an index change as if a session had been picked.
    const QSignalBlocker block(comboSessions);
    comboSessions->setModel(m_model);
    comboSessions->setMaxVisibleItems(n + 1);
}

void WizardInviteSelect::initializePage()
{
    // During a call the running session replaces the key given to the constructor.
    if (m_wizard->host() && m_wizard->host()->isInCall())
        m_key = m_wizard->host()->activeSession().accessCode;
    retranslate();
    int selected = -1;
    for (int row = 1; row < m_model->rowCount(); ++row) {
        if (!m_key.isEmpty() && m_model->index(row, 1).data().toString() == m_key) {
            selected = row;
            break;
        }
    }
    comboSessions->setCurrentIndex(selected > 0 ? selected : 0);
    for (QAbstractButton *b : m_group->buttons())
        b->setEnabled(true);
    radioPhone->setChecked(true);
    m_nextAllowed = selected > 0;
    // QWizard sets its buttons itself while entering a page; the late call puts m_nextAllowed on
    // top of that.
    QTimer::singleShot(250, this, &WizardInviteSelect::SlotFixGui);
}

void WizardInviteSelect::retranslate()
{
    setTitle(tr("Invite Others"));
    setSubTitle(m_wizard->meetingText().isEmpty()
                    ? tr("How would You like to Invite Others")
                    : tr("How would You like to Invite Others to the Session %1").arg(m_wizard->meetingText()));
    m_lblAvailable->setText(tr("Available Sessions:"));
    radioPhone->setText(tr("Invite Someone over the &Telephone"));
    radioIM->setText(tr("Invite Someone by &Instant Messenger"));
    radioEMail->setText(tr("Invite Someone by &Email"));
}

void WizardInviteSelect::SlotComboBoxSelect(int) { CheckNextButton(); }

void WizardInviteSelect::CheckNextButton()
{
    m_nextAllowed = comboSessions->currentIndex() >= 1;
    SlotFixGui();
    QTimer::singleShot(10, this, &WizardInviteSelect::SlotFixGui);
}

void WizardInviteSelect::SlotFixGui()
{
    if (QAbstractButton *next = m_wizard->button(QWizard::NextButton))
        next->setEnabled(m_nextAllowed);
}

void WizardInviteSelect::SlotSelectedSessionChanged(int index)
{
    if (comboSessions->isHidden() && !comboSessions->isVisibleTo(this))
        return;
    // validatePage() passes -1 to mean the row now shown.
    if (index == -1)
        index = comboSessions->currentIndex();
    const QString code = m_model->index(index, 1).data().toString();
    // The placeholder has no code, so it leaves the earlier key and session in place.
    if (code.isEmpty())
        return;
    m_key = code;
    m_wizard->setSession(code);
    retranslate();
}

bool WizardInviteSelect::validatePage()
{
    // The change slot does nothing while the combo box is hidden, so a preselected session may not
    // have reached the wizard yet; this call hands it over.
    SlotSelectedSessionChanged(-1);
    return true;
}

int WizardInviteSelect::nextId() const
{
    switch (m_group->checkedId()) {
    case 1:
        return WizardInvite::PagePhone;
    case 2:
        return WizardInvite::PageIM;
    case 3:
        return WizardInvite::PageEMail;
    default:
        return QWizardPage::nextId();
    }
}
