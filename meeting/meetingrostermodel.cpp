/*
 * Serves the listed participants as a flat, one-column Qt list, one row per record. The roster's
 * signals drive it: being listed appends a row, being unlisted removes it, and an update or rename
 * makes the views read the row again. Rows are bare pointers to records the roster owns, and
 * values are read from the record on demand, so nothing here needs refreshing when a record
 * changes. The rows stay in ascending order of listing number, which the row search relies on.
 */
#include "meeting/meetingrostermodel.h"

#include <algorithm>

#include "meeting/cparticipant.h"
#include "meeting/meetingroster.h"

MeetingRosterModel::MeetingRosterModel(MeetingRoster *roster) : QAbstractListModel(roster)
{
    // Made with the roster: the rows change before any other listener hears of the record.
    connect(roster, &MeetingRoster::participantListed, this, &MeetingRosterModel::append);
    connect(roster, &MeetingRoster::participantUnlisted, this, &MeetingRosterModel::remove);
    connect(roster, &MeetingRoster::participantUpdated, this, &MeetingRosterModel::changed);
    connect(roster, &MeetingRoster::participantRenamed, this, &MeetingRosterModel::changed);
}

// A valid parent means a row of this flat list, and rows have no children.
int MeetingRosterModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : m_rows.size(); }

QHash<int, QByteArray> MeetingRosterModel::roleNames() const
{
    return {{ParticipantRole, "participant"}, {NameRole, "name"},
            {RoleTextRole, "role"},           {JoinTimeRole, "time"},
            {CallGuidRole, "guid"},           {ClientGuidRole, "clientGuid"},
            {IsModeratorRole, "isModerator"}, {IsHandRaisedRole, "isHandRaised"},
            {IsHostRole, "isHost"},           {IsVipRole, "isVip"},
            {ListingRole, "listing"}};
}

bool MeetingRosterModel::isVip(const CParticipant *p)
{
    return p->attribute(Moderator) || p->attribute(Presenter) || p->isSharing() || p->attribute(HandRaised) ||
           p->attribute(HandRaiseAccepted);
}

// An invalid index, another column or a row out of range gives an empty QVariant, as does an
// unknown role.
QVariant MeetingRosterModel::data(const QModelIndex &index, int role) const
{
    const CParticipant *p = index.isValid() && index.column() == 0 ? participantAt(index.row()) : nullptr;
    if (!p)
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
    case NameRole: return p->displayName();
    case ParticipantRole: return QVariant::fromValue(const_cast<CParticipant *>(p));
    case RoleTextRole: return p->roleText();
    case JoinTimeRole: return p->joinTimeText();
    case CallGuidRole: return p->callGuid();
    case ClientGuidRole: return p->clientGuid();
    case IsModeratorRole: return p->attribute(Moderator);
    case IsHandRaisedRole: return p->attribute(HandRaised);
    case IsHostRole: return p->attribute(Host);
    case IsVipRole: return isVip(p);
    case ListingRole: return p->listing();
    default: return QVariant();
    }
}

CParticipant *MeetingRosterModel::participantAt(int row) const
{
    return row >= 0 && row < m_rows.size() ? m_rows.at(row) : nullptr;
}

// Binary search by listing number; 0 counts as not listed. With rows numbered 3, 5 and 9, number 5
// gives row 1, while 6 stops at the record numbered 9, which is another participant, and gives -1.
int MeetingRosterModel::rowOf(const CParticipant *participant) const
{
    if (!participant || participant->listing() == 0)
        return -1;
    const quint32 number = participant->listing();
    const auto place = std::lower_bound(m_rows.cbegin(), m_rows.cend(), number,
                                        [](const CParticipant *p, quint32 n) { return p->listing() < n; });
    return place != m_rows.cend() && *place == participant ? int(place - m_rows.cbegin()) : -1;
}

// The new record must carry a higher listing number than the last row, or rowOf misses rows.
void MeetingRosterModel::append(CParticipant *participant)
{
    const int row = m_rows.size();
    beginInsertRows(QModelIndex(), row, row);
    m_rows.append(participant);
    endInsertRows();
}

// The record must still carry its listing number here, since rowOf finds the row by it; with 0 the
// row would stay behind with its pointer.
void MeetingRosterModel::remove(CParticipant *participant)
{
    const int row = rowOf(participant);
    if (row < 0)
        return;
    beginRemoveRows(QModelIndex(), row, row);
    m_rows.remove(row);
    endRemoveRows();
}

// Drops the pointers without deleting the records; views forget their rows and persistent indexes
// in one reset.
void MeetingRosterModel::clear()
{
    beginResetModel();
    m_rows.clear();
    endResetModel();
}

void MeetingRosterModel::changed(CParticipant *participant)
{
    const int row = rowOf(participant);
    if (row >= 0) {
        // No roles are named, so views take all of them as changed.
        const QModelIndex cell = index(row, 0);
        emit dataChanged(cell, cell);
    }
}

#include "moc_meetingrostermodel.cpp"
