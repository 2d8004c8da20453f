#include "panels/participants/participantlistdockwidget.h"

#include <QtWidgets/QHeaderView>

#include "app/core/kr.h"
#include "panels/participants/iparticipantdockhost.h"
#include "panels/participants/participantlistview.h"
#include "platform/krhresult.h"

ParticipantListDockWidget::ParticipantListDockWidget(QWidget *parent)
    : KrDockWidget(parent, QStringLiteral("plist"))
    , m_ownRoster(std::make_unique<MeetingRoster>())
    , m_model(new ParticipantTableModel(this))
    , m_title(tr("Participant List"))
    , m_roleInfo(Kr::settingBool(QStringLiteral("debug_role"), false, false))
{
    setWindowTitle(m_title);
    connect(this, &QDockWidget::topLevelChanged, this, &ParticipantListDockWidget::SlotDockFloat);
    // The dock's own roster, followed until it is given the meeting's (then nothing changes it).
    m_ownRoster->setObjectName(QStringLiteral("standbyRoster"));
    follow(m_ownRoster.get());
}

ParticipantListDockWidget::~ParticipantListDockWidget()
{
    for (const QMetaObject::Connection &c : qAsConst(m_followed))
        disconnect(c);
    if (m_roster && m_roster->host() == &m_rosterHost)
        m_roster->setHost(nullptr);
}

void ParticipantListDockWidget::setRoster(MeetingRoster *roster)
{
    follow(roster ? roster : m_ownRoster.get());
}

void ParticipantListDockWidget::follow(MeetingRoster *roster)
{
    if (roster == m_roster)
        return;
    for (const QMetaObject::Connection &c : qAsConst(m_followed))
        disconnect(c);
    m_followed.clear();
    if (m_roster && m_roster->host() == &m_rosterHost)
        m_roster->setHost(nullptr);
    clearRows();
    m_roster = roster;
    // A roster given to the dock has its owner's host; the dock's own asks the dock's host.
    if (roster == m_ownRoster.get())
        roster->setHost(&m_rosterHost);
    m_followed = {
        connect(roster, &MeetingRoster::participantEntered, this, &ParticipantListDockWidget::SignalParticipantEnter),
        connect(roster, &MeetingRoster::localParticipantEntered, this,
                &ParticipantListDockWidget::SignalLocalParticipantEnter),
        connect(roster, &MeetingRoster::participantUpdated, this, &ParticipantListDockWidget::SignalParticipantUpdate),
        connect(roster, &MeetingRoster::participantLeaving, this, &ParticipantListDockWidget::SignalParticipantLeave),
        connect(roster, &MeetingRoster::initialized, this, [this] { emit SignalInit(this); }),
        connect(roster, &MeetingRoster::participantListed, this, &ParticipantListDockWidget::addRow),
        connect(roster, &MeetingRoster::participantUnlisted, this, &ParticipantListDockWidget::removeRow),
        connect(roster, &MeetingRoster::participantRenamed, this, &ParticipantListDockWidget::renameRow),
        connect(roster, &MeetingRoster::attributeChanged, this, &ParticipantListDockWidget::updateRow),
        connect(roster, &MeetingRoster::stateSettled, this, [this] { emit SignalUpdateActionsWidget(false); }),
        connect(roster, &MeetingRoster::countsChanged, this, &ParticipantListDockWidget::updateCounts),
        connect(roster, &MeetingRoster::cleared, this, &ParticipantListDockWidget::clearRows),
        // A roster that goes before the dock leaves it its own.
        connect(roster, &QObject::destroyed, this,
                [this] {
                    m_roster = nullptr;
                    follow(m_ownRoster.get());
                }),
    };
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
    m_view->setColumnWidth(0, 20);
    m_view->setColumnWidth(1, m_view->width() - 23);
    m_view->resizeColumnToContents(2);
    m_view->setColumnHidden(4, true);
    m_view->resizeColumnToContents(3);
}

void ParticipantListDockWidget::SlotDockFloat(bool floating)
{
    if (m_view)
        m_view->setFloating(floating);
}

void ParticipantListDockWidget::SlotXpsAccountInfo(const CAccountInfo &account) { m_account = account; }

// --- Rosters' host ---

bool ParticipantListDockWidget::RosterHost::isLocalModerator() const
{
    return m_dock.m_host && m_dock.m_host->isLocalModerator();
}

bool ParticipantListDockWidget::RosterHost::isLocalHost() const { return m_dock.m_host && m_dock.m_host->isLocalHost(); }

bool ParticipantListDockWidget::RosterHost::canPresent() const { return m_dock.m_host && m_dock.m_host->canPresent(); }

CActiveSession ParticipantListDockWidget::RosterHost::activeSession() const
{
    return m_dock.m_host ? m_dock.m_host->activeSession() : CActiveSession();
}

bool ParticipantListDockWidget::RosterHost::isMicMuted() const { return m_dock.m_host && m_dock.m_host->isMicMuted(); }

void ParticipantListDockWidget::RosterHost::sendLocalStatus()
{
    if (m_dock.m_host)
        m_dock.m_host->sendStatus(QString());
}

void ParticipantListDockWidget::RosterHost::setPhoneMuted(bool mute)
{
    if (m_dock.m_host)
        m_dock.m_host->setPhoneMuted(mute);
}

void ParticipantListDockWidget::RosterHost::setWhiteboardLocalUser(const QString &displayName, const QString &callGuid)
{
    if (m_dock.m_host)
        m_dock.m_host->setWhiteboardLocalUser(displayName, callGuid);
}

void ParticipantListDockWidget::RosterHost::removeRemotePointer(const QString &callGuid)
{
    if (m_dock.m_host)
        m_dock.m_host->removeRemotePointer(callGuid);
}

void ParticipantListDockWidget::RosterHost::directoryLookup(const QString &number, const QString &context)
{
    // The answer reaches the dock's SlotXpsFour11, which passes it to the roster and shows it.
    if (m_dock.m_host)
        m_dock.m_host->four11Lookup(number, false, context, &m_dock);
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

void ParticipantListDockWidget::showRole(int row, CParticipant *p)
{
    if (!m_account.ge || !m_roleInfo)
        return;
    m_model->setMarks(row, ParticipantTableModel::RoleShown);
    m_model->setToolTip(row, Kr::plainText(QStringLiteral("%1 [%2]").arg(p->displayName(), p->roleText())));
}

void ParticipantListDockWidget::addRow(CParticipant *p)
{
    // The row arrives whole: the view lays out and paints the one new row.
    if (!m_model->append(p))
        return;
    showRole(m_model->rowCount() - 1, p);
    if (m_view) {
        m_view->setColumnWidth(0, 20);
        m_view->setColumnWidth(1, m_view->width() - 23);
    }
    emit SignalParticipantAddedToList(p->callGuid(), p->displayName(), p->isLocal());
}

void ParticipantListDockWidget::removeRow(CParticipant *p)
{
    if (m_model->remove(p))
        emit SignalParticipantRemovedFromList(p->callGuid());
}

void ParticipantListDockWidget::renameRow(CParticipant *p)
{
    m_model->cellChanged(m_model->rowOf(p), ParticipantTableModel::ColumnName);
}

void ParticipantListDockWidget::clearRows()
{
    // The title keeps its counts until the next change, as it always has.
    if (m_model)
        m_model->clear();
    emit SignalListCleared();
}

void ParticipantListDockWidget::updateCounts()
{
    m_total = m_model ? m_model->rowCount() : 0;
    const int inPresentation = m_roster ? m_roster->inPresentationCount() : 0;
    const int onVoiceBridge = m_roster ? m_roster->onVoiceBridgeCount() : 0;
    setWindowTitle(QStringLiteral("%1 %2/%3/%4").arg(m_title).arg(m_total).arg(inPresentation).arg(onVoiceBridge));
    setToolTip(tr("%1: %2 Total").arg(m_title).arg(m_total) + QStringLiteral(", ")
               + tr("%1 in Presentation").arg(inPresentation) + QStringLiteral(", ")
               + tr("%1 on Voice Bridge").arg(onVoiceBridge));
}

void ParticipantListDockWidget::updateRow(CParticipant *p, int attribute)
{
    using M = ParticipantTableModel;
    const int row = m_model->rowOf(p);
    if (row < 0)
        return;
    // The cells read the record when they are painted: a change repaints the cells that show the
    // attribute, each on its own (the table repaints all its rows for a change of several cells).
    // The name's font and the voice cell's colour are the view's until a change of their attributes.
    bool voiceCell = false, nameCell = false, roleCells = false;
    switch (attribute) {
    case Voice:
    case TextChat:
        m_model->setMarks(row, M::VoiceColoured);
        voiceCell = true;
        break;
    case Muted:
    case HandRaised:
    case HandRaiseAccepted:
        voiceCell = true;
        break;
    case Presenter:
    case Moderator:
    case Controller:
    case Host:
    case RemoteSupport:
    case CanPresent:
    case Support:
        m_model->setMarks(row, M::NameStyled);
        nameCell = roleCells = true;
        break;
    default:
        break;
    }
    if (m_account.ge && m_roleInfo) {
        showRole(row, p);
        nameCell = true;
    }
    if (voiceCell)
        m_model->cellChanged(row, M::ColumnVoice);
    if (nameCell)
        m_model->cellChanged(row, M::ColumnName);
    if (roleCells) {
        m_model->cellChanged(row, M::ColumnRole);
        m_model->cellChanged(row, M::ColumnSortKey);
    }
}

long ParticipantListDockWidget::SlotXpsFour11(bool ok, const QString &context, const CFour11 &record)
{
    CParticipant *p = nullptr;
    const long hr = m_roster->applyDirectoryRecord(ok, context, record, &p);
    if (hr < 0 || !ok || !p)
        return hr;
    if (hr == 1)
        return 0; // a participant of the presentation keeps its name and its tip
    const QString tip = record.toText(QStringLiteral(":"), QStringLiteral("\n"));
    if (!tip.isEmpty()) {
        const int row = m_model->rowOf(p);
        m_model->setToolTip(row, Kr::plainText(tip));
        m_model->cellChanged(row, ParticipantTableModel::ColumnName);
    }
    return 0;
}

// --- New call ---

void ParticipantListDockWidget::SlotConnectedCall(bool connected) { m_roster->clear(connected); }

// --- Actions ---

long ParticipantListDockWidget::sendChatToAll(const QString &text)
{
    if (!m_model)
        return KR_E_FAIL;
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
    CParticipant *local = localParticipant();
    if (p != local && (plain || (local && local->attribute(Host))) && m_host)
        m_host->flagWhiteboard(true);
}

#include "moc_participantlistdockwidget.cpp"
