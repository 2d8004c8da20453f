#include "qmlui/data/krvipparticipantlist.h"

#include "meeting/cparticipant.h"
#include "panels/participants/participantlistdockwidget.h"
#include "qmlui/data/krparticipantlist.h"
#include "qmlui/data/krscene.h"

namespace KR {

KrVipParticipantList::KrVipParticipantList(QObject *parent)
    : KrParticipantRows(parent, {Field::Name, Field::Role, Field::Time, Field::Guid, Field::IsModerator, Field::IsHandRaised})
{
}

void KrVipParticipantList::init()
{
    if (followDock(this))
        shareItemsWith(sceneHost()->participants());
}

void KrVipParticipantList::SlotParticipantAdded(CParticipant *p)
{
    if (!p || KrParticipantItem::isChatPseudoParticipant(p))
        return;
    addItem(KrParticipantItem::from(p));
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
    if (p)
        removeGuid(p->callGuid());
}

void KrVipParticipantList::SlotParticipantUpdated(CParticipant *p)
{
    if (!p || KrParticipantItem::isChatPseudoParticipant(p))
        return;
    const KrParticipantItem item = KrParticipantItem::from(p);
    Entry *slot = fullItem(item.guid);
    if (!slot) {
        addItem(item);
        return;
    }
    if (!item.isVip) {
        removeGuid(item.guid); // back with its next update that carries a short-list flag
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
    if (!b)
        clearAll();
}

void KrVipParticipantList::findParticipants(const QString &searchStr) { runSearch(searchStr); }
void KrVipParticipantList::stopFindingParticipants() { stopSearch(); }

} // namespace KR

#include "moc_krvipparticipantlist.cpp"
