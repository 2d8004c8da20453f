/*
 * Shows the roster's raised hands as rows of icon and name, and ties the auto-accept box to the
 * roster. Requests to add or remove a hand go to the roster; the rows change when its signals come
 * back to appendRow, removeRow and clearRows. Those three keep m_shown and the model in step, so
 * that row n of one is row n of the other. setView supplies the widgets and setParticipantList the
 * roster; most methods test for either being absent.
 */
#include "panels/participants/handraisedockwidget.h"

#include <QtGui/QIcon>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QHeaderView>

#include "app/core/kr.h"
#include "meeting/cparticipant.h"
#include "panels/participants/iparticipantdockhost.h"
#include "panels/participants/krlistmodel.h"
#include "panels/participants/participantlistdockwidget.h"
#include "panels/participants/participantlistview.h"
#include "meeting/meetingroster.h"
#include "platform/krhresult.h"

HandRaiseDockWidget::HandRaiseDockWidget(QWidget *parent)
    : KrDockWidget(parent, QStringLiteral("hand"))
    , m_model(new KrListModel(2, Qt::ItemIsEnabled, this))
{
    connect(this, &QDockWidget::topLevelChanged, this, &HandRaiseDockWidget::SlotDockFloat);
}

void HandRaiseDockWidget::setView(ParticipantListView *view, QCheckBox *autoAccept)
{
    m_view = view;
    m_autoAcceptBox = autoAccept;
    if (autoAccept) {
        // Both calls come before the connection below, so loading the saved choice does not run
        // SlotAutoAcceptStateChange, which would store the setting and unmute people.
        autoAccept->setChecked(false);
        autoAccept->setChecked(autoAcceptHandsChoice());
        connect(autoAccept, &QCheckBox::stateChanged, this, &HandRaiseDockWidget::SlotAutoAcceptStateChange);
    }
    if (!view)
        return;
    view->setParticipantList(this);
    view->setAutoScroll(false);
    view->setIconSize(QSize(12, 12));
    view->setModel(m_model);
    view->horizontalHeader()->hide();
    view->verticalHeader()->hide();
    // A header makes no section smaller than its minimum, which otherwise comes from the style;
    // lowering it lets the 14-pixel rows and the 20-pixel icon column take effect.
    view->horizontalHeader()->setMinimumSectionSize(1);
    view->verticalHeader()->setMinimumSectionSize(1);
    view->verticalHeader()->setDefaultSectionSize(14);
    // The view is shown in the scene, which sizes it without this dock: the names' column
    // follows the view's own width, so that no name is cut while there is room for it.
    view->installEventFilter(this);
    fitColumns();
}

void HandRaiseDockWidget::fitColumns()
{
    if (!m_view)
        return;
    m_view->setColumnWidth(0, 20);
    // The icon column's 20 pixels and 3 to spare: a view 200 wide gives the names 177.
    m_view->setColumnWidth(1, m_view->width() - 23);
}

void HandRaiseDockWidget::resizeEvent(QResizeEvent *event)
{
    KrDockWidget::resizeEvent(event);
    fitColumns();
}

bool HandRaiseDockWidget::eventFilter(QObject *watched, QEvent *event)
{
    // The base watches objects of its own while this dock's members are still being made: only
    // the view's resizes are read, and the view only after they exist.
    if (event->type() == QEvent::Resize && qobject_cast<ParticipantListView *>(watched))
        fitColumns();
    return KrDockWidget::eventFilter(watched, event);
}

void HandRaiseDockWidget::SlotDockFloat(bool floating)
{
    if (m_view)
        m_view->setFloating(floating);
}

void HandRaiseDockWidget::setAutoAcceptEnabled(bool on)
{
    if (m_autoAcceptBox)
        m_autoAcceptBox->setEnabled(on);
}

void HandRaiseDockWidget::setAutoAcceptChecked(bool on)
{
    if (m_autoAcceptBox)
        m_autoAcceptBox->setChecked(on);
}

bool HandRaiseDockWidget::isAutoAcceptChecked() const { return m_autoAcceptBox && m_autoAcceptBox->isChecked(); }

bool HandRaiseDockWidget::autoAcceptHandsChoice() const { return m_roster && m_roster->autoAcceptHandsChoice(); }

void HandRaiseDockWidget::setParticipantList(ParticipantListDockWidget *participants)
{
    m_participants = participants;
    // Without this, the roster followed before would go on changing the rows, and setting the same
    // one twice would add each hand twice.
    for (const QMetaObject::Connection &c : qAsConst(m_followed))
        disconnect(c);
    m_followed.clear();
    clearRows();
    m_roster = participants ? participants->roster() : nullptr;
    if (!m_roster)
        return;
    m_followed = {
        connect(m_roster, &MeetingRoster::handQueued, this, &HandRaiseDockWidget::appendRow),
        connect(m_roster, &MeetingRoster::handDequeued, this, &HandRaiseDockWidget::removeRow),
        connect(m_roster, &MeetingRoster::handsCleared, this, &HandRaiseDockWidget::clearRows),
        connect(m_roster, &MeetingRoster::cleared, this, &HandRaiseDockWidget::clearRows),
        connect(m_roster, &QObject::destroyed, this, &HandRaiseDockWidget::clearRows),
    };
    m_roster->setAutoAcceptHands(isAutoAcceptChecked());
    // Hands queued before the connections were made sent no signal here, so their rows are added
    // now, in the queue's order.
    for (CParticipant *p : m_roster->raisedHands())
        appendRow(p);
}

QString HandRaiseDockWidget::rowText(CParticipant *p) const
{
    const bool local = m_roster && p == m_roster->localParticipant();
    //: The local participant's own row; %1 is the display name.
    const QString name = p->shownName();
    return local ? tr("%1 (me)").arg(name) : name;
}

long HandRaiseDockWidget::addParticipant(CParticipant *p)
{
    if (!p || !m_roster)
        return KR_E_FAIL;
    // No row is added here: appendRow does that on handQueued.
    return m_roster->queueHand(p);
}

long HandRaiseDockWidget::removeParticipant(CParticipant *p)
{
    if (!m_roster || !p)
        return KR_E_FAIL;
    return m_roster->dequeueHand(p);
}

void HandRaiseDockWidget::appendRow(CParticipant *p)
{
    // Taken before the append, so it is the new row's index: with two hands shown it is 2, and
    // m_shown must hold two entries as well.
    const int row = m_model->rowCount();
    m_model->appendRow({new QStandardItem(QIcon(QStringLiteral(":/Images/Resources/hand_stop.png")), QString()),
                        new QStandardItem(rowText(p))});
    Q_ASSERT(m_shown.size() == row);
    m_shown.append(p);
    // Sent once both lists hold the row, so a receiver can already find it through
    // getParticipantAt.
    emit SignalParticipantAdded(p);
}

void HandRaiseDockWidget::removeRow(CParticipant *p)
{
    // The index is -1 for a participant without a row; then nothing is removed, but the signal
    // still goes out. Removing B from A, B, C takes out row 1 of both lists, and C becomes row 1.
    const int row = int(m_shown.indexOf(p));
    if (row >= 0) {
        m_shown.removeAt(row);
        m_model->removeRow(row);
    }
    emit SignalParticipantRemoved(p);
}

// Empties both lists without sending SignalParticipantRemoved for the rows that go.
void HandRaiseDockWidget::clearRows()
{
    m_shown.clear();
    if (m_model)
        m_model->removeRows(0, m_model->rowCount());
}

long HandRaiseDockWidget::getCount(int *count)
{
    *count = m_model ? m_model->rowCount() : 0;
    return m_model ? 0 : KR_E_FAIL;
}

long HandRaiseDockWidget::getParticipantAt(int row, CParticipant **out)
{
    *out = row >= 0 && row < m_shown.size() ? m_shown.at(row) : nullptr;
    // With three rows, row 3 or -1 gives null and KR_E_FAIL.
    return *out ? 0 : KR_E_FAIL;
}

void HandRaiseDockWidget::SlotAutoAcceptStateChange(int state)
{
    // The box as it stands, enabled or not: a hand that goes up is answered by what it shows.
    if (m_roster)
        m_roster->setAutoAcceptHands(state == Qt::Checked);
    // A disabled box stops here: its state has reached the roster, but the saved choice stays and
    // nobody already waiting is unmuted.
    if (!m_autoAcceptBox || !m_autoAcceptBox->isEnabled())
        return;
    if (state == Qt::Unchecked) {
        if (m_roster)
            m_roster->setAutoAcceptHandsChoice(false);
    } else if (state == Qt::Checked) {
        if (m_roster)
            m_roster->setAutoAcceptHandsChoice(true);
        IParticipantDockHost *host = m_participants ? m_participants->mainWindow() : nullptr;
        // Answers the hands that were already up when the box was checked.
        for (int row = 0; row < m_model->rowCount(); ++row) {
            CParticipant *p = nullptr;
            if (getParticipantAt(row, &p) >= 0 && p && host)
                host->muteParticipant(p, false);
        }
    }
    Kr::setSetting(QStringLiteral("mem_handRaise_autoAccept"), autoAcceptHandsChoice());
}

void HandRaiseDockWidget::SlotConnectedCall(bool)
{
    // The slot ignores its argument, so both values reset the dock. Unchecking a checked box runs
    // SlotAutoAcceptStateChange, which also stores the choice as false if the box is enabled.
    if (m_autoAcceptBox)
        m_autoAcceptBox->setChecked(false);
    if (m_roster)
        m_roster->clearHands();
    clearRows();
}

#include "moc_handraisedockwidget.cpp"
