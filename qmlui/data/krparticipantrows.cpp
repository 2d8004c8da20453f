/*
 * Turns the roster's list model into a filtered one in two stages: admits() decides which records
 * are held in m_held, and shownByFilter() which of those get a row in m_shown. Both lists must
 * stay sorted by listing(), since the lookups are binary searches. Signals of the source model
 * lead through entered(), changed() and leaving() to settle() or letGo(), which tell derived
 * classes of arrivals and departures. The lists hold pointers, so a record has to leave them
 * before it is deleted.
 */
#include "qmlui/data/krparticipantrows.h"

#include <algorithm>

#include "meeting/cparticipant.h"

namespace KR {

KrParticipantRows::KrParticipantRows(KrScene *scene, QObject *parent, QVector<Field> fields)
    : QAbstractListModel(parent), m_scene(scene), m_fields(std::move(fields))
{
}

KrParticipantRows::~KrParticipantRows() = default;

void KrParticipantRows::setRosterModel(MeetingRosterModel *model)
{
    // Without this, signals of the previous source would go on changing rows that now belong to
    // another model.
    if (m_source)
        disconnect(m_source, nullptr, this, nullptr);
    m_source = model;
    if (model) {
        connect(model, &QAbstractItemModel::rowsInserted, this,
                [this](const QModelIndex &, int first, int last) { entered(first, last); });
        connect(model, &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex &from, const QModelIndex &to) { changed(from.row(), to.row()); });
        connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                [this](const QModelIndex &, int first, int last) { leaving(first, last); });
        // The roster empties its model while its records are still there: the rows go with it.
        connect(model, &QAbstractItemModel::modelAboutToBeReset, this, [this] {
            for (const CParticipant *p : m_source->participants())
                rowLeaving(p);
            // Left open until the source's modelReset, so views see one reset spanning the
            // source's own. heldLeft() is not called for the records dropped here.
            beginResetModel();
            m_held.clear();
            m_shown.clear();
            m_selected.clear();
        });
        connect(model, &QAbstractItemModel::modelReset, this, [this] { endResetModel(); });
    }
    rebuild();
}

// Takes the records in the source's order without sorting, so that order must already rise by
// listing(). Nothing counts as arrived: heldArrived() is not called.
void KrParticipantRows::rebuild()
{
    beginResetModel();
    m_held.clear();
    m_shown.clear();
    m_selected.clear();
    if (m_source) {
        for (CParticipant *p : m_source->participants()) {
            if (admits(p)) {
                m_held.append(p);
                if (shownByFilter(p))
                    m_shown.append(p);
            }
        }
    }
    endResetModel();
}

int KrParticipantRows::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : m_shown.size(); }

QHash<int, QByteArray> KrParticipantRows::roleNames() const
{
    static const char *const names[] = {"name",        "role",         "time",       "guid",
                                        "isModerator", "isHandRaised", "isSelected", "isHost"};
    QHash<int, QByteArray> roles;
    // The role number comes from the position in m_fields, the name from the Field value. With
    // Name, Role, Time, Guid, IsModerator, IsHost, "isHost" gets FirstRole + 5, so a derived
    // class's Roles must keep the order of its fields.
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
    case Field::Name: return p->shownName(); // shown: found and sorted by the record's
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
    return row >= 0 && row < m_shown.size() ? m_shown.at(row) : nullptr;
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
    // After clearAll() at a last listing of 7, records up to 7 stay out and number 8 gets in. The
    // null test comes first because the others read the record.
    return p && p->listing() > m_clearedUpTo && !isChatPseudoParticipant(p) && holds(p);
}

bool KrParticipantRows::shownByFilter(const CParticipant *p) const
{
    // While a search runs, its text alone decides, by name or role; shownWithoutSearch() is not
    // asked.
    if (m_searching)
        return p->displayName().contains(m_searchText, Qt::CaseInsensitive) ||
               p->roleText().contains(m_searchText, Qt::CaseInsensitive);
    return shownWithoutSearch(p);
}

int KrParticipantRows::insertionPlace(const Records &list, const CParticipant *p)
{
    // A newcomer goes last: no search.
    const quint32 number = p->listing();
    if (list.isEmpty() || list.last()->listing() < number)
        return list.size();
    // Finds the first place whose number is not below the record's: among 2, 5 and 9, a record
    // numbered 7 gets place 2.
    const auto place = std::lower_bound(list.cbegin(), list.cend(), number,
                                        [](const CParticipant *r, quint32 n) { return r->listing() < n; });
    return int(place - list.cbegin());
}

int KrParticipantRows::placeIn(const Records &list, const CParticipant *p)
{
    // A record without a listing number has no place, so it must be let go while it still carries
    // its number.
    if (!p || p->listing() == 0)
        return -1;
    const int place = insertionPlace(list, p);
    // The place found may belong to another record: asking for 7 among 2, 5 and 9 lands on 9, and
    // the pointer test turns that into -1.
    return place < list.size() && list.at(place) == p ? place : -1;
}

CParticipant *KrParticipantRows::shownParticipant(const QString &callGuid) const
{
    // The list model's roster finds the record (the roster owns its model).
    const MeetingRoster *roster = m_source ? qobject_cast<const MeetingRoster *>(m_source->parent()) : nullptr;
    CParticipant *p = roster && !callGuid.isEmpty() ? roster->participant(callGuid) : nullptr;
    // The GUID must be spelled exactly as asked, and the record must have a row; one held but
    // filtered out gives null.
    return p && p->callGuid() == callGuid && shownRow(p) >= 0 ? p : nullptr;
}

// --- Following the roster's list model ---

void KrParticipantRows::entered(int first, int last)
{
    for (int row = first; row <= last; ++row) {
        if (CParticipant *p = m_source->participantAt(row))
            settle(p);
    }
}

void KrParticipantRows::changed(int first, int last)
{
    for (int row = first; row <= last; ++row) {
        if (CParticipant *p = m_source->participantAt(row)) {
            rowChanging(p);
            settle(p);
        }
    }
}

void KrParticipantRows::leaving(int first, int last)
{
    // Runs before the source removes its rows, while participantAt() can still deliver the
    // records.
    for (int row = last; row >= first; --row) {
        const CParticipant *p = m_source->participantAt(row);
        rowLeaving(p);
        const int place = placeIn(m_held, p);
        if (place >= 0)
            letGo(place);
    }
}

void KrParticipantRows::release(const CParticipant *p)
{
    const int place = placeIn(m_held, p);
    if (place >= 0)
        letGo(place);
}

// Brings one record in line with the current rules and can be repeated freely: a refused record is
// let go, a new one is held, and its row is added, removed or refreshed.
void KrParticipantRows::settle(CParticipant *p)
{
    const int place = placeIn(m_held, p);
    if (!admits(p)) {
        if (place >= 0)
            letGo(place);
        return;
    }
    const bool arrived = place < 0;
    if (arrived)
        m_held.insert(insertionPlace(m_held, p), p);
    const int row = shownRow(p);
    const bool pass = shownByFilter(p);
    if (pass && row < 0)
        showAt(insertionPlace(m_shown, p), p);
    else if (!pass && row >= 0)
        hideAt(row);
    else if (pass)
        emit dataChanged(index(row, 0), index(row, 0));
    // Told last, so that a derived class already finds the newcomer in m_held and, if it passes
    // the filter, among the rows.
    if (arrived)
        heldArrived(p);
}

void KrParticipantRows::letGo(int heldPlace)
{
    CParticipant *p = m_held.at(heldPlace);
    // Looked up before the row goes, since heldLeft() is to learn whether there was one.
    const int row = shownRow(p);
    if (row >= 0)
        hideAt(row);
    m_held.remove(heldPlace);
    heldLeft(p, row >= 0);
}

void KrParticipantRows::showAt(int row, CParticipant *p)
{
    beginInsertRows(QModelIndex(), row, row);
    m_shown.insert(row, p);
    endInsertRows();
}

void KrParticipantRows::hideAt(int row)
{
    beginRemoveRows(QModelIndex(), row, row);
    // Selection ends with the row: a participant hidden by a search comes back unselected.
    m_selected.remove(m_shown.at(row));
    m_shown.remove(row);
    endRemoveRows();
}

void KrParticipantRows::refilter()
{
    // Goes from the end, so a removal does not shift the rows still to be tested.
    for (int row = m_shown.size() - 1; row >= 0; --row) {
        if (!shownByFilter(m_shown.at(row)))
            hideAt(row);
    }
    // The rows are a part of the full list in its order: walk both.
    int row = 0;
    // With A, B and C held, only B shown and all passing, A goes in at row 0, B is met at row 1
    // and C goes in at row 2.
    for (CParticipant *p : qAsConst(m_held)) {
        if (row < m_shown.size() && m_shown.at(row) == p)
            ++row;
        else if (shownByFilter(p))
            showAt(row++, p);
    }
}

// --- The list's own state ---

void KrParticipantRows::runSearch(const QString &text)
{
    m_searchText = text;
    // An empty text ends the search and, unlike stopSearch(), leaves nothing for resettle() to
    // bring back.
    m_searching = !text.isEmpty();
    refilter();
}

void KrParticipantRows::stopSearch()
{
    if (!m_searching)
        return;
    // The text is kept on purpose: resettle() uses it to run the same search again.
    m_searching = false;
    refilter();
}

void KrParticipantRows::resettle()
{
    if (!m_searching && !m_searchText.isEmpty())
        runSearch(m_searchText);
}

void KrParticipantRows::clearAll()
{
    beginResetModel();
    // The source may still list these records, so the last one's number becomes a floor for
    // admits(); otherwise their next change would bring them back through settle().
    if (m_source && !m_source->participants().isEmpty())
        m_clearedUpTo = m_source->participants().last()->listing();
    m_held.clear();
    m_shown.clear();
    m_selected.clear();
    endResetModel();
}

void KrParticipantRows::selectRows(int startIndex, int endIndex)
{
    const int size = m_shown.size();
    // Both ends must be existing rows or nothing is selected. The range includes them, so 2 to 4
    // adds three rows to the selection; a start beyond the end adds none.
    if (startIndex < 0 || startIndex >= size || endIndex < 0 || endIndex >= size)
        return;
    for (int i = startIndex; i <= endIndex; ++i)
        setSelected(i, true);
}

void KrParticipantRows::clearRowSelection()
{
    for (int i = 0; i < m_shown.size(); ++i)
        setSelected(i, false);
}

void KrParticipantRows::setSelected(int row, bool on)
{
    const CParticipant *p = participantAt(row);
    // A row already in the wanted state sends no dataChanged.
    if (!p || m_selected.contains(p) == on)
        return;
    if (on)
        m_selected.insert(p);
    else
        m_selected.remove(p);
    emit dataChanged(index(row, 0), index(row, 0));
}

} // namespace KR
