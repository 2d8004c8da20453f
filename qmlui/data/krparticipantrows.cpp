#include "qmlui/data/krparticipantrows.h"

#include "meeting/cparticipant.h"

namespace KR {

namespace {
QVector<CParticipant *> recordsOf(const MeetingRosterModel *model, int first, int last)
{
    QVector<CParticipant *> records;
    for (int row = first; row <= last; ++row) {
        if (CParticipant *p = model->participantAt(row))
            records.append(p);
    }
    return records;
}
} // namespace

// --- The held participants ---

KrHeldParticipants::KrHeldParticipants(KrParticipantRows *rows) : QSortFilterProxyModel(rows), m_rows(rows) {}

CParticipant *KrHeldParticipants::participantAt(int row) const
{
    const auto *roster = qobject_cast<const MeetingRosterModel *>(sourceModel());
    if (!roster || row < 0 || row >= rowCount())
        return nullptr;
    return roster->participantAt(mapToSource(index(row, 0)).row());
}

bool KrHeldParticipants::filterAcceptsRow(int sourceRow, const QModelIndex &) const
{
    const auto *roster = qobject_cast<const MeetingRosterModel *>(sourceModel());
    return roster && m_rows->admits(roster->participantAt(sourceRow));
}

// --- The shown rows ---

KrParticipantRows::KrParticipantRows(QObject *parent, QVector<Field> fields)
    : QSortFilterProxyModel(parent), m_fields(std::move(fields)), m_held(new KrHeldParticipants(this))
{
    setSourceModel(m_held);
    // A row that stops being shown loses its selection; one that comes back comes unselected.
    connect(this, &QAbstractItemModel::rowsAboutToBeRemoved, this, [this](const QModelIndex &, int first, int last) {
        for (int row = first; row <= last; ++row)
            m_selected.remove(participantAt(row));
    });
    connect(this, &QAbstractItemModel::modelAboutToBeReset, this, [this] { m_selected.clear(); });
}

KrParticipantRows::~KrParticipantRows() = default;

void KrParticipantRows::setRosterModel(MeetingRosterModel *model)
{
    if (m_source)
        disconnect(m_source, nullptr, this, nullptr);
    m_source = model;
    if (model) {
        // Before the held participants follow the rows (connected first, so heard first).
        connect(model, &QAbstractItemModel::rowsInserted, this, [this, model](const QModelIndex &, int first, int last) {
            rowsEntering(recordsOf(model, first, last));
        });
        connect(model, &QAbstractItemModel::dataChanged, this,
                [this, model](const QModelIndex &from, const QModelIndex &to) {
                    rowsChanging(recordsOf(model, from.row(), to.row()));
                });
        connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                [this, model](const QModelIndex &, int first, int last) { rowsLeaving(recordsOf(model, first, last)); });
        connect(model, &QAbstractItemModel::modelAboutToBeReset, this,
                [this, model] { rowsLeaving(model->participants()); });
    }
    m_held->setSourceModel(model);
    // The proxies map their rows when first asked: asked now, every later row arrives as itself
    // (a mapping made later would announce everybody already there as arriving).
    m_held->rowCount();
    rowCount();
}

QHash<int, QByteArray> KrParticipantRows::roleNames() const
{
    static const char *const names[] = {"name",        "role",         "time",       "guid",
                                        "isModerator", "isHandRaised", "isSelected", "isHost"};
    QHash<int, QByteArray> roles;
    for (int i = 0; i < m_fields.size(); ++i)
        roles.insert(FirstRole + i, names[int(m_fields.at(i))]);
    return roles;
}

QVariant KrParticipantRows::data(const QModelIndex &index, int role) const
{
    const int i = role - FirstRole;
    if (!index.isValid() || i < 0 || i >= m_fields.size())
        return QVariant();
    const CParticipant *p = participantAt(index.row());
    if (!p)
        return QVariant();
    switch (m_fields.at(i)) {
    case Field::Name: return p->displayName();
    case Field::Role: return p->roleText();
    case Field::Time: return p->joinTimeText();
    case Field::Guid: return p->callGuid();
    case Field::IsModerator: return p->attribute(Moderator);
    case Field::IsHandRaised: return p->attribute(HandRaised);
    case Field::IsSelected: return m_selected.contains(p);
    case Field::IsHost: return p->attribute(Host);
    }
    return QVariant();
}

CParticipant *KrParticipantRows::participantAt(int row) const
{
    if (row < 0 || row >= rowCount())
        return nullptr;
    return m_held->participantAt(mapToSource(index(row, 0)).row());
}

bool KrParticipantRows::isChatPseudoParticipant(const CParticipant *p)
{
    // Known by its call id: its name is in the user's language.
    if (MeetingRoster::isChatGuid(p->callGuid()))
        return true;
    const QString name = p->displayName();
    return name == QLatin1String("Public Chat") || name == QLatin1String("Private Chat") ||
           name == QLatin1String("All Moderators");
}

bool KrParticipantRows::admits(const CParticipant *p) const
{
    return p && p->listing() > m_clearedUpTo && !isChatPseudoParticipant(p) && holds(p);
}

bool KrParticipantRows::filterAcceptsRow(int sourceRow, const QModelIndex &) const
{
    const CParticipant *p = m_held->participantAt(sourceRow);
    return p && shownByFilter(p);
}

bool KrParticipantRows::shownByFilter(const CParticipant *p) const
{
    if (m_searching)
        return p->displayName().contains(m_searchText, Qt::CaseInsensitive) ||
               p->roleText().contains(m_searchText, Qt::CaseInsensitive);
    return shownWithoutSearch(p);
}

int KrParticipantRows::heldCount() const { return m_held->rowCount(); }

bool KrParticipantRows::isHeld(const CParticipant *p) const
{
    const int row = m_source ? m_source->rowOf(p) : -1;
    return row >= 0 && m_held->mapFromSource(m_source->index(row, 0)).isValid();
}

bool KrParticipantRows::isShown(const CParticipant *p) const
{
    const int row = m_source ? m_source->rowOf(p) : -1;
    return row >= 0 && mapFromSource(m_held->mapFromSource(m_source->index(row, 0))).isValid();
}

CParticipant *KrParticipantRows::shownParticipant(const QString &callGuid) const
{
    // The list model's roster finds the record (the roster owns its model).
    const MeetingRoster *roster = m_source ? qobject_cast<const MeetingRoster *>(m_source->parent()) : nullptr;
    CParticipant *p = roster && !callGuid.isEmpty() ? roster->participant(callGuid) : nullptr;
    return p && p->callGuid() == callGuid && isShown(p) ? p : nullptr;
}

void KrParticipantRows::runSearch(const QString &text)
{
    m_searchText = text;
    m_searching = !text.isEmpty();
    invalidateFilter();
}

void KrParticipantRows::stopSearch()
{
    if (!m_searching)
        return;
    m_searching = false;
    invalidateFilter();
}

void KrParticipantRows::resettle()
{
    if (!m_searching && !m_searchText.isEmpty())
        runSearch(m_searchText);
}

void KrParticipantRows::clearAll()
{
    const QVector<CParticipant *> rows = m_source ? m_source->participants() : QVector<CParticipant *>();
    m_held->resetWith([&] {
        if (!rows.isEmpty())
            m_clearedUpTo = rows.last()->listing();
    });
}

void KrParticipantRows::selectRows(int startIndex, int endIndex)
{
    const int size = rowCount();
    if (startIndex < 0 || startIndex >= size || endIndex < 0 || endIndex >= size)
        return;
    for (int i = startIndex; i <= endIndex; ++i)
        setSelected(i, true);
}

void KrParticipantRows::clearRowSelection()
{
    for (int i = 0; i < rowCount(); ++i)
        setSelected(i, false);
}

void KrParticipantRows::setSelected(int row, bool on)
{
    const CParticipant *p = participantAt(row);
    if (!p || m_selected.contains(p) == on)
        return;
    if (on)
        m_selected.insert(p);
    else
        m_selected.remove(p);
    emit dataChanged(index(row, 0), index(row, 0));
}

} // namespace KR
