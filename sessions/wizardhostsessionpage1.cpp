/*
 * Offers the planned meetings in a combo box and shows the settings of the chosen one. The combo
 * box works on m_model, a copy of the session list's model moved down by one row, and the source's
 * signals insert, refresh or remove the matching range in it. A new current row runs
 * SlotSelectedSessionChanged(), which hands the code and the choices to the wizard and then fills
 * the labels from the dock's record. validatePage() runs that slot once more, so that the wizard
 * dials with the latest choices. Without a host or a dock only the first row is there.
 */
#include "sessions/wizardhostsessionpage1.h"

#include <QtCore/QTimer>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>

#include "app/core/kr.h"
#include "app/core/pref.h"
#include "panels/participants/krlistmodel.h"
#include "platform/krhresult.h"
#include "sessions/isessionshost.h"
#include "sessions/sessionlistdockwidget.h"
#include "sessions/wizardhostsession.h"

namespace {

// Not translated: the answers read the same in every language.
QString yesNo(bool on) { return on ? QStringLiteral("Yes") : QStringLiteral("No"); }

// Matched by position with values[] in the constructor: entry 2, "Dial using VoIP:", stands beside
// chkVoip. A new row needs an entry at the same place in both, and a higher count in the loop
// there. The macro only marks the texts for translation; retranslate() looks them up.
const char *const kRowLabels[] = {
    QT_TRANSLATE_NOOP("WizardHostSessionPage1", "Available Meetings:"),
    QT_TRANSLATE_NOOP("WizardHostSessionPage1", "Access Code:"),
    QT_TRANSLATE_NOOP("WizardHostSessionPage1", "Dial using VoIP:"),
    QT_TRANSLATE_NOOP("WizardHostSessionPage1", "Start sharing immediately:"),
    QT_TRANSLATE_NOOP("WizardHostSessionPage1", "Guests will see participant list:"),
    QT_TRANSLATE_NOOP("WizardHostSessionPage1", "Guests can public chat:"),
    QT_TRANSLATE_NOOP("WizardHostSessionPage1", "Guest-to-Guest private chat:"),
    QT_TRANSLATE_NOOP("WizardHostSessionPage1", "Mute Guests when they Join:"),
    QT_TRANSLATE_NOOP("WizardHostSessionPage1", "Guests can UnMute themselves:"),
    QT_TRANSLATE_NOOP("WizardHostSessionPage1", "Voice dial-in number:"),
    QT_TRANSLATE_NOOP("WizardHostSessionPage1", "Moderator access code:"),
    QT_TRANSLATE_NOOP("WizardHostSessionPage1", "Guest access code:"),
};

} // namespace

// In m_model, column 0 holds a meeting's name and icon and column 1 its access code. Row 0 is the
// "Select..." entry, so source row r is row r + 1 here.
WizardHostSessionPage1::WizardHostSessionPage1(ISessionsHost *host, WizardHostSession *wizard)
    : QWizardPage(wizard), m_host(host), m_wizard(wizard), m_model(new KrListModel(2, Qt::ItemIsSelectable | Qt::ItemIsEnabled, this))
{
    comboSessions = new QComboBox(this);
    lblAccessCode = new QLabel(this);
    chkVoip = new QCheckBox(this);
    chkShare = new QCheckBox(this);
    lblSeeList = new QLabel(this);
    lblPublicChat = new QLabel(this);
    lblPrivateChat = new QLabel(this);
    lblMute = new QLabel(this);
    lblUnmute = new QLabel(this);
    lblDialIn = new QLabel(this);
    lblModerator = new QLabel(this);
    lblGuest = new QLabel(this);
    // The session's code, numbers and texts come from the service.
    for (QLabel *label : {lblAccessCode, lblDialIn, lblModerator, lblGuest})
        label->setTextFormat(Qt::PlainText);
    m_selectText = tr("Select...");
    // Connected before setModel(), which can already select a row and so run the slot. The widgets
    // the slot uses must exist by then.
    connect(comboSessions, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &WizardHostSessionPage1::SlotSelectedSessionChanged);

    SessionListDockWidget *dock = m_host ? m_host->sessionList() : nullptr;
    m_source = dock ? dock->model() : nullptr;
    const int n = m_source ? m_source->rowCount() : 0;
    m_model->setRowCount(0);
    // One row for "Select..." and one for each meeting. The rows must be there before refill(),
    // which stops at the last row the model has.
    m_model->insertRows(0, n + 1);
    m_model->setData(m_model->index(0, 0), m_selectText);
    refill(1, n);
    comboSessions->setModel(m_model);
    comboSessions->setMaxVisibleItems(n + 1);
    comboSessions->setIconSize(QSize(12, 12));
    connect(comboSessions, qOverload<int>(&QComboBox::activated), this, &WizardHostSessionPage1::SlotComboBoxSelect);
    if (m_source) {
        connect(m_source, &QAbstractItemModel::rowsInserted, this, &WizardHostSessionPage1::SlotRowsInserted);
        // Only the rows that changed are copied again.
        connect(m_source, &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex &from, const QModelIndex &to) { refill(from.row() + 1, to.row() + 1); });
        // Moved down by one like the rest: source rows 2 to 4 gone means three rows removed from
        // row 3 on.
        connect(m_source, &QAbstractItemModel::rowsRemoved, this,
                [this](const QModelIndex &, int first, int last) { m_model->removeRows(first + 1, last - first + 1); });
        // Row 0 stays, as it has no counterpart in the source.
        connect(m_source, &QAbstractItemModel::modelReset, this, [this] {
            m_model->removeRows(1, m_model->rowCount() - 1);
        });
    }
    chkShare->setChecked(Pref::getBool(QStringLiteral("pref_autoShare_tq5"), true));

    auto *grid = new QGridLayout(this);
    QWidget *values[] = {comboSessions, lblAccessCode, chkVoip, chkShare, lblSeeList, lblPublicChat,
                         lblPrivateChat, lblMute, lblUnmute, lblDialIn, lblModerator, lblGuest};
    for (int row = 0; row < 12; ++row) {
        auto *label = new QLabel(this);
        grid->addWidget(label, row, 0);
        grid->addWidget(values[row], row, 1);
        m_rowLabels << label;
    }
    m_rowLabels.first()->setBuddy(comboSessions);
    // Needs m_rowLabels filled, because it sets the text of each label in it.
    retranslate();
    // Run again because an earlier run, from setModel(), came before chkShare took the stored
    // preference. This one hands the preference to the wizard.
    SlotSelectedSessionChanged(-1);
    // The timer fires from the event loop, when the wizard's constructor has added this page and
    // set up its buttons.
    QTimer::singleShot(10, this, &WizardHostSessionPage1::SlotFixGui);
}

void WizardHostSessionPage1::retranslate()
{
    setTitle(tr("Host A Meeting"));
    setSubTitle(tr("Selected Planned Session or Create New Meeting"));
    for (int i = 0; i < m_rowLabels.size(); ++i)
        m_rowLabels[i]->setText(tr(kRowLabels[i]));
    m_selectText = tr("Select...");
    m_model->setData(m_model->index(0, 0), m_selectText);
    // Visibility stays as it was; the call is made to set the custom buttons' texts in the new
    // language.
    setVisible(m_visible);
}

// Copies the rows first to last, counted as in m_model, from the source rows one above them. Row 0
// is never overwritten, and a range past the end is cut: with 4 rows in m_model, refill(0, 9)
// copies rows 1 to 3 from source rows 0 to 2.
void WizardHostSessionPage1::refill(int first, int last)
{
    if (!m_source)
        return;
    last = qMin(last, m_model->rowCount() - 1);
    for (int row = qMax(first, 1); row <= last; ++row) {
        const QModelIndex name = m_source->index(row - 1, 1);
        // Name and icon are set in one call; the access code comes from the source's column 2.
        m_model->setItemData(m_model->index(row, 0),
                             {{Qt::DisplayRole, name.data(Qt::DisplayRole)},
                              {Qt::DecorationRole, name.data(Qt::DecorationRole)}});
        m_model->setData(m_model->index(row, 1), m_source->index(row - 1, 2).data());
    }
}

void WizardHostSessionPage1::SlotFixGui()
{
    if (QAbstractButton *finish = m_wizard->button(QWizard::FinishButton))
        finish->setEnabled(m_selectionValid);
}

void WizardHostSessionPage1::SlotComboBoxSelect(int index)
{
    // Row 0 is "Select..." and stands for no meeting, so Finish is enabled from row 1 on.
    m_selectionValid = index > 0;
    QTimer::singleShot(10, this, &WizardHostSessionPage1::SlotFixGui);
}

// Index -1 means the combo box's current row. Callers use it to read the page again when no
// selection signal has come.
void WizardHostSessionPage1::SlotSelectedSessionChanged(int index)
{
    if (index == -1)
        index = comboSessions->currentIndex();
    // Only column 0 of the "Select..." row is set by this page, so that row yields no code from
    // here.
    const QString code = m_model->index(index, 1).data().toString();
    // A ticked box that is disabled (VoIP not available) never asks for voice.
    m_wizard->setChoice(code, chkVoip->isEnabled() && chkVoip->isChecked(), chkShare->isChecked());
    lblAccessCode->setText(code);
    // A dock is only found through m_host, so m_host needs no check of its own further down.
    SessionListDockWidget *dock = m_host ? m_host->sessionList() : nullptr;
    CPlannedSession s;
    if (!dock || KR_FAILED(dock->sessionByAccessCode(code, &s)))
        return;
    lblDialIn->setText(s.dialInText);
    lblModerator->setText(s.moderatorAccessPin.isEmpty()
                              ? s.moderatorAccessText
                              : tr("%1 with PIN %2").arg(s.moderatorAccessText, s.moderatorAccessPin));
    lblGuest->setText(s.cvg);
    const bool voip = m_host->currentAccount().voipEnabled && (s.v || s.dialInAvailable);
    chkVoip->setEnabled(voip);
    chkVoip->setText(voip ? QStringLiteral(" ") : tr("  (VoIP not available)"));
    // m_lastIndex is -1 until a meeting has been found. The first one ticks the box; later ones
    // leave the user's answer alone.
    if (m_lastIndex == -1)
        chkVoip->setChecked(true);
    m_lastIndex = index;
    lblSeeList->setText(yesNo(s.l));
    lblPublicChat->setText(yesNo(s.pu));
    lblPrivateChat->setText(yesNo(s.pr));
    lblMute->setText(yesNo(s.muteOnEntry()));
    lblUnmute->setText(yesNo(s.unmuteSelf));
}

void WizardHostSessionPage1::SlotDataChanged() { refill(1, m_model->rowCount() - 1); }

// Opens the same gap in the copy before filling it: source rows 3 to 5 become rows 4 to 6,
// inserted at 4 with a count of 3.
void WizardHostSessionPage1::SlotRowsInserted(const QModelIndex &, int start, int end)
{
    m_model->insertRows(start + 1, end - start + 1);
    // Rows whose cells were set before insertion carry their data already.
    refill(start + 1, end + 1);
    comboSessions->setMaxVisibleItems(m_model->rowCount());
    // Selects the first new meeting. This must follow refill(), since the selection slot reads the
    // access code from that row.
    comboSessions->setCurrentIndex(start + 1);
}

// Ties the wizard's two custom buttons to this page: they are there and connected while it is
// shown, and taken away when it is hidden. retranslate() calls this with an unchanged state, so a
// repeated call must do no harm.
void WizardHostSessionPage1::setVisible(bool visible)
{
    m_visible = visible;
    if (visible) {
        QWizard::WizardOptions options = m_wizard->options() | QWizard::HaveCustomButton1;
        if (!comboSessions->currentText().isEmpty())
            options |= QWizard::HaveCustomButton2;
        m_wizard->setOptions(options);
        m_wizard->setButtonText(QWizard::CustomButton1, tr("Create Meeting"));
        m_wizard->setButtonText(QWizard::CustomButton2, tr("Edit Meeting"));
        // Connected once only: a second connection would run SlotCustomButton() twice for each
        // click.
        if (!m_customConnection)
            m_customConnection =
                connect(m_wizard, &QWizard::customButtonClicked, this, &WizardHostSessionPage1::SlotCustomButton);
    } else {
        m_wizard->setOptions(m_wizard->options() & ~(QWizard::HaveCustomButton1 | QWizard::HaveCustomButton2));
        // On the first hide there is no connection yet, and disconnecting an empty one does
        // nothing. Clearing the member lets the next show connect again.
        disconnect(m_customConnection);
        m_customConnection = {};
    }
    QWizardPage::setVisible(visible);
}

void WizardHostSessionPage1::SlotCustomButton(int which)
{
    SessionListDockWidget *dock = m_host ? m_host->sessionList() : nullptr;
    if (!dock)
        return;
    if (which == QWizard::CustomButton1) {
        dock->addSession(this);
    } else if (which == QWizard::CustomButton2) {
        const QString code = m_model->index(comboSessions->currentIndex(), 1).data().toString();
        CPlannedSession s;
        if (KR_SUCCEEDED(dock->sessionByAccessCode(code, &s))) {
            dock->editSession(&s, this);
            // The current row has not changed, so the combo box sends no signal; the labels are
            // refreshed by calling the slot directly.
            SlotSelectedSessionChanged(comboSessions->currentIndex());
        }
    }
}

bool WizardHostSessionPage1::validatePage()
{
    // The check boxes are not connected to any slot here, so this is where their final state
    // reaches the wizard, before WizardHostSession::accept() dials.
    SlotSelectedSessionChanged(-1);
    SlotDataChanged();
    if (comboSessions->currentText().isEmpty()) {
        Kr::errorDialog(QStringLiteral("E0010206: ") + tr("Please create a new session first"), this);
        return false;
    }
    return QWizardPage::validatePage();
}
