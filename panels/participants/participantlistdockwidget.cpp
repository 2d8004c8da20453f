/*
 * Shows a MeetingRoster as table rows and passes the roster's announcements on as the dock's own
 * signals. The table model and the dock each follow the roster; the model reports rows shown,
 * hidden or reset, and the dock turns those reports into its list signals. Title and tooltip
 * counts are taken again when the roster is swapped or announces new counts. The view and the host
 * are optional: steps that need one are skipped while it is unset. Chat and whiteboard requests
 * leave through the host.
 */
#include "panels/participants/participantlistdockwidget.h"

#include <QtWidgets/QHeaderView>

#include "app/core/kr.h"
#include "panels/participants/iparticipantdockhost.h"
#include "panels/participants/participantlistview.h"
#include "platform/krhresult.h"

ParticipantListDockWidget::ParticipantListDockWidget(QWidget *parent)
    : KrDockWidget(parent, QStringLiteral("plist"))
    , m_model(new ParticipantTableModel(this))
    , m_title(tr("Participant List"))
    , m_roleInfo(Kr::settingBool(QStringLiteral("debug_role"), false, false))
{
    setWindowTitle(m_title);
    connect(this, &QDockWidget::topLevelChanged, this, &ParticipantListDockWidget::SlotDockFloat);
    connect(m_model, &ParticipantTableModel::participantShown, this, &ParticipantListDockWidget::rowAdded);
    connect(m_model, &ParticipantTableModel::participantHidden, this,
            [this](CParticipant *p) { emit SignalParticipantRemovedFromList(p->callGuid()); });
    // Every row went at once (a new call, another roster): the title keeps its counts until the
    // next change, as it always has.
    connect(m_model, &QAbstractItemModel::modelReset, this, &ParticipantListDockWidget::SignalListCleared);
}

ParticipantListDockWidget::~ParticipantListDockWidget()
{
    // Qt would drop these connections only in the QObject base destructor, after this class's
    // members are gone; a roster signal in between would run on a half-destroyed dock.
    for (const QMetaObject::Connection &c : qAsConst(m_followed))
        disconnect(c);
}

void ParticipantListDockWidget::setRoster(MeetingRoster *roster)
{
    // Setting the same roster again must not connect its signals twice, or each announcement would
    // be relayed twice.
    if (roster == m_roster)
        return;
    // The stored handles undo exactly the connections made here, leaving alone whatever others
    // connected between the same two objects.
    for (const QMetaObject::Connection &c : qAsConst(m_followed))
        disconnect(c);
    m_followed.clear();
    // The table follows the roster first: a listener of the dock's signals finds the row there.
    m_model->setRoster(roster);
    m_roster = roster;
    if (roster) {
        m_followed = {
            connect(roster, &MeetingRoster::participantEntered, this,
                    &ParticipantListDockWidget::SignalParticipantEnter),
            connect(roster, &MeetingRoster::localParticipantEntered, this,
                    &ParticipantListDockWidget::SignalLocalParticipantEnter),
            connect(roster, &MeetingRoster::participantUpdated, this,
                    &ParticipantListDockWidget::SignalParticipantUpdate),
            connect(roster, &MeetingRoster::participantLeaving, this,
                    &ParticipantListDockWidget::SignalParticipantLeave),
            connect(roster, &MeetingRoster::initialized, this, [this] { emit SignalInit(this); }),
            connect(roster, &MeetingRoster::stateSettled, this, [this] { emit SignalUpdateActionsWidget(false); }),
            connect(roster, &MeetingRoster::countsChanged, this, &ParticipantListDockWidget::updateCounts),
            connect(roster, &QObject::destroyed, this, [this] { setRoster(nullptr); }),
        };
    }
    // Runs for a null roster too, so the title then shows 0 for the presentation and voice bridge
    // counts.
    updateCounts();
}

void ParticipantListDockWidget::setView(ParticipantListView *view)
{
    m_view = view;
    if (!view)
        return;
    view->setParticipantList(this);
    view->setModel(m_model);
    view->setIconSize(QSize(12, 12));
    view->horizontalHeader()->hide();
    view->verticalHeader()->hide();
    // Every row is 14 high: one default instead of a height per row keeps adding a row O(1).
    view->horizontalHeader()->setMinimumSectionSize(1);
    view->verticalHeader()->setMinimumSectionSize(1);
    view->verticalHeader()->setDefaultSectionSize(14);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
}

void ParticipantListDockWidget::resizeEvent(QResizeEvent *event)
{
    KrDockWidget::resizeEvent(event);
    fitColumns();
}

void ParticipantListDockWidget::fitColumns()
{
    if (!m_view)
        return;
    // The name column takes the width left by the 20-pixel first column, less 3: in a view 200
    // wide it gets 177, so columns 2 and 3 start 3 pixels from the right edge.
    m_view->setColumnWidth(0, 20);
    m_view->setColumnWidth(1, m_view->width() - 23);
    m_view->resizeColumnToContents(2);
    // Hidden but still a sort key: the view's "Sort by Role" sorts on column 4.
    m_view->setColumnHidden(4, true);
    m_view->resizeColumnToContents(3);
}

void ParticipantListDockWidget::SlotDockFloat(bool floating)
{
    if (m_view)
        m_view->setFloating(floating);
}

void ParticipantListDockWidget::SlotXpsAccountInfo(const CAccountInfo &account)
{
    m_account = account;
    // Roles show only if the account has ge set and debug_role was on when the dock was
    // constructed; a later change of the setting has no effect on this dock.
    m_model->setRolesShown(m_account.ge && m_roleInfo);
}

// --- Rows ---

long ParticipantListDockWidget::getCount(int *count)
{
    *count = 0;
    if (!m_model)
        return KR_E_FAIL;
    *count = m_model->rowCount();
    return 0;
}

long ParticipantListDockWidget::getParticipantAt(int row, CParticipant **out)
{
    *out = m_model ? m_model->participantAt(row) : nullptr;
    return *out ? 0 : KR_E_FAIL;
}

int ParticipantListDockWidget::rowOf(CParticipant *participant) const { return m_model->rowOf(participant); }

void ParticipantListDockWidget::rowAdded(CParticipant *p)
{
    // Only the two computed widths are set again for a new row; columns 2 and 3 are measured by
    // their contents in fitColumns, on a resize.
    if (m_view) {
        m_view->setColumnWidth(0, 20);
        m_view->setColumnWidth(1, m_view->width() - 23);
    }
    emit SignalParticipantAddedToList(p->callGuid(), p->displayName(), p->isLocal());
}

void ParticipantListDockWidget::updateCounts()
{
    // totalCount() returns this stored number, not the live row count, so it moves only when this
    // method runs.
    m_total = m_model ? m_model->rowCount() : 0;
    const int inPresentation = m_roster ? m_roster->inPresentationCount() : 0;
    const int onVoiceBridge = m_roster ? m_roster->onVoiceBridgeCount() : 0;
    // With 5 rows, 3 in the presentation and 2 on the voice bridge, the title reads "Participant
    // List 5/3/2".
    setWindowTitle(QStringLiteral("%1 %2/%3/%4").arg(m_title).arg(m_total).arg(inPresentation).arg(onVoiceBridge));
    setToolTip(tr("%1: %2 Total").arg(m_title).arg(m_total) + QStringLiteral(", ")
               + tr("%1 in Presentation").arg(inPresentation) + QStringLiteral(", ")
               + tr("%1 on Voice Bridge").arg(onVoiceBridge));
}

long ParticipantListDockWidget::SlotXpsFour11(bool ok, const QString &context, const CFour11 &record)
{
    if (!m_roster)
        return KR_E_FAIL;
    CParticipant *p = nullptr;
    const long hr = m_roster->applyDirectoryRecord(ok, context, record, &p);
    // The result is passed on unchanged, so a failed lookup (ok false) can still return a
    // non-negative value when the roster accepted the call.
    if (hr < 0 || !ok || !p)
        return hr;
    if (hr == 1)
        return 0; // a participant of the presentation keeps its name and its tip
    const QString tip = record.toText(QStringLiteral(":"), QStringLiteral("\n"));
    // An empty record leaves the row's present tip alone instead of blanking it.
    if (!tip.isEmpty()) {
        const int row = m_model->rowOf(p);
        m_model->setToolTip(row, Kr::plainText(tip));
        m_model->cellChanged(row, ParticipantTableModel::ColumnName);
    }
    return 0;
}

// --- New call ---

void ParticipantListDockWidget::SlotConnectedCall(bool connected)
{
    // The rows are not touched here: the model follows the roster, and its reset comes back as
    // SignalListCleared.
    if (m_roster)
        m_roster->clear(connected);
}

// --- Actions ---

long ParticipantListDockWidget::sendChatToAll(const QString &text)
{
    if (!m_model)
        return KR_E_FAIL;
    // Sends one message per listed row, the local participant's included. The result is 0 even
    // when there is no host or no row and nothing was sent.
    for (int row = 0; row < m_model->rowCount(); ++row) {
        CParticipant *p = nullptr;
        if (getParticipantAt(row, &p) >= 0 && m_host)
            m_host->sendChat(p->callGuid(), text);
    }
    return 0;
}

long ParticipantListDockWidget::sendChatToModerators(const QString &text)
{
    if (!m_model)
        return KR_E_FAIL;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        CParticipant *p = nullptr;
        // Unlike sendChatToAll this skips the local participant, so a moderator does not write to
        // himself; finding no other moderator still returns 0.
        if (getParticipantAt(row, &p) >= 0 && p->attribute(Moderator) && !p->isLocal() && m_host)
            m_host->sendChat(p->callGuid(), text);
    }
    return 0;
}

void ParticipantListDockWidget::setHighlightedParticipant(CParticipant *p)
{
    if (!p) {
        m_model->setMarksOfAll(ParticipantTableModel::Unhighlighted, ParticipantTableModel::Highlighted);
        return;
    }
    const int row = m_model->rowOf(p);
    m_model->setMarks(row, ParticipantTableModel::Highlighted, ParticipantTableModel::Unhighlighted);
    m_model->cellChanged(row, ParticipantTableModel::ColumnName);
    const bool plain = !p->attribute(Moderator) && !p->attribute(Host);
    CParticipant *local = m_roster ? m_roster->localParticipant() : nullptr;
    // The whiteboard is flagged only for someone else, and a moderator or host counts only if the
    // local user is a host. A local moderator who is no host flags it for a plain participant but
    // not for another moderator.
    if (p != local && (plain || (local && local->attribute(Host))) && m_host)
        m_host->flagWhiteboard(true);
}

#include "moc_participantlistdockwidget.cpp"
