#include "qmlui/data/krvipparticipantlist.h"

#include "meeting/cparticipant.h"
#include "qmlui/data/krparticipantlist.h"
#include "qmlui/data/krscene.h"

namespace KR {

KrVipParticipantList::KrVipParticipantList(QObject *parent) : KrVipParticipantList(nullptr, parent) {}

KrVipParticipantList::KrVipParticipantList(KrScene *scene, QObject *parent)
    : KrParticipantRows(scene, parent, {Field::Name, Field::Role, Field::Time, Field::Guid, Field::IsModerator, Field::IsHandRaised})
{
}

void KrVipParticipantList::init()
{
    if (followRoster(this))
        shareItemsWith(sceneHost()->participants());
}

void KrVipParticipantList::SlotParticipantAdded(CParticipant *p)
{
    if (!p || KrParticipantItem::isChatPseudoParticipant(p))
        return;
    const KrParticipantItem item = KrParticipantItem::from(p);
    m_unflagged.remove(item.guid);
    addItem(item);
}

void KrVipParticipantList::addItem(const KrParticipantItem &item)
{
    if (!fullItem(item.guid))
        settle(appendToAll(item)); // short-listed, or matching the search
    else
        resettle();
}

void KrVipParticipantList::SlotParticipantRemoved(CParticipant *p)
{
    if (!p)
        return;
    m_unflagged.remove(p->callGuid());
    removeGuid(p->callGuid());
}

void KrVipParticipantList::SlotParticipantUpdated(CParticipant *p)
{
    if (!p || KrParticipantItem::isChatPseudoParticipant(p))
        return;
    const KrParticipantItem item = KrParticipantItem::from(p);
    Entry *slot = fullItem(item.guid);
    if (!slot) {
        // One dropped for losing its flags stays out, and out of searches, through updates that
        // bring none back: its status, a mute.
        if (!item.isVip && m_unflagged.contains(item.guid))
            return;
        m_unflagged.remove(item.guid);
        addItem(item);
        return;
    }
    if (!item.isVip) {
        removeGuid(item.guid);
        m_unflagged.insert(item.guid);
        return;
    }
    replaceInAll(*slot, item);
    const int row = shownRow(arrival(*slot));
    if (row >= 0) {
        refreshRow(row); // no search runs for a shown row
    } else {
        settle(*slot);
    }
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
