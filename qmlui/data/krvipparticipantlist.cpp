#include "qmlui/data/krvipparticipantlist.h"

#include "meeting/cparticipant.h"
#include "qmlui/data/krscene.h"

namespace KR {

KrVipParticipantList::KrVipParticipantList(QObject *parent)
    : KrParticipantRows(parent, {Field::Name, Field::Role, Field::Time, Field::Guid, Field::IsModerator, Field::IsHandRaised})
{
}

void KrVipParticipantList::init() { followRoster(this); }

bool KrVipParticipantList::shownWithoutSearch(const CParticipant *p) const { return MeetingRosterModel::isVip(p); }

void KrVipParticipantList::rowsEntering(const QVector<CParticipant *> &entering)
{
    for (const CParticipant *p : entering)
        m_unflagged.remove(p);
}

void KrVipParticipantList::rowsChanging(const QVector<CParticipant *> &changing)
{
    // One dropped for losing its flags stays out, and out of searches, through updates that bring
    // none back: its status, a mute.
    for (const CParticipant *p : changing) {
        if (MeetingRosterModel::isVip(p))
            m_unflagged.remove(p);
        else if (isHeld(p))
            m_unflagged.insert(p);
    }
}

void KrVipParticipantList::rowsLeaving(const QVector<CParticipant *> &leaving)
{
    for (const CParticipant *p : leaving)
        m_unflagged.remove(p);
}

// The rows follow the roster's list model; the announcements bring back a stopped search.
void KrVipParticipantList::SlotParticipantAdded(CParticipant *p)
{
    if (p)
        resettle();
}

void KrVipParticipantList::SlotParticipantRemoved(CParticipant *p) { Q_UNUSED(p); }

void KrVipParticipantList::SlotParticipantUpdated(CParticipant *p)
{
    if (p)
        resettle();
}

void KrVipParticipantList::SlotClearList(bool b)
{
    if (!b) {
        clearAll();
        m_unflagged.clear();
    }
}

void KrVipParticipantList::findParticipants(const QString &searchStr) { runSearch(searchStr); }
void KrVipParticipantList::stopFindingParticipants() { stopSearch(); }

} // namespace KR

#include "moc_krvipparticipantlist.cpp"
