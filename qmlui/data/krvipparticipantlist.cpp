#include "qmlui/data/krvipparticipantlist.h"

#include "meeting/cparticipant.h"
#include "qmlui/data/krscene.h"

namespace KR {

KrVipParticipantList::KrVipParticipantList(QObject *parent) : KrVipParticipantList(nullptr, parent) {}

KrVipParticipantList::KrVipParticipantList(KrScene *scene, QObject *parent)
    : KrParticipantRows(scene, parent, {Field::Name, Field::Role, Field::Time, Field::Guid, Field::IsModerator, Field::IsHandRaised})
{
}

void KrVipParticipantList::init() { followRoster(this); }

bool KrVipParticipantList::shownWithoutSearch(const CParticipant *p) const { return MeetingRosterModel::isVip(p); }

void KrVipParticipantList::rowChanging(const CParticipant *p)
{
    // One dropped for losing its flags stays out, and out of searches, through updates that bring
    // none back: its status, a mute.
    if (MeetingRosterModel::isVip(p))
        m_unflagged.remove(p);
    else if (isHeld(p))
        m_unflagged.insert(p);
}

// The rows follow the roster's list model; the announcements bring back a stopped search.
void KrVipParticipantList::SlotParticipantAdded(CParticipant *p)
{
    if (p)
        resettle();
}

void KrVipParticipantList::SlotParticipantRemoved(CParticipant *p)
{
    if (p)
        release(p);
}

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
