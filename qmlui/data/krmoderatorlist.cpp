#include "qmlui/data/krmoderatorlist.h"

#include "meeting/cparticipant.h"
#include "panels/participants/participantlistdockwidget.h"
#include "qmlui/data/krparticipantlist.h"
#include "qmlui/data/krscene.h"
#include "qmlui/data/krsharinglink.h"

namespace KR {

KrModeratorList::KrModeratorList(QObject *parent) : KrParticipantRows(parent) {}

void KrModeratorList::init()
{
    if (followDock(this))
        m_participants = sceneHost()->participants();
}

QHash<int, QByteArray> KrModeratorList::roleNames() const
{
    return {{NameRole, "name"}, {RoleRole, "role"},
            {TimeRole, "time"}, {GuidRole, "guid"},
            {IsModeratorRole, "isModerator"}, {IsHostRole, "isHost"}};
}

QVariant KrModeratorList::itemData(const KrParticipantItem &item, int role) const
{
    switch (role) {
    case NameRole: return item.name;
    case RoleRole: return item.role;
    case TimeRole: return item.time;
    case GuidRole: return item.guid;
    case IsModeratorRole: return item.isModerator;
    case IsHostRole: return item.isHost;
    default: return QVariant();
    }
}

KrSharingLink *KrModeratorList::sharing() const
{
    return sceneSharingHost() ? sceneSharingHost()->sharingClient() : nullptr;
}

void KrModeratorList::SlotParticipantAdded(CParticipant *p)
{
    if (!p || KrParticipantItem::isChatPseudoParticipant(p) || !p->attribute(Moderator))
        return;
    addItem(KrParticipantItem::from(p));
}

void KrModeratorList::addItem(const KrParticipantItem &item)
{
    if (!fullItem(item.guid)) {
        const KrParticipantItem &added = appendToAll(item);
        if (!m_searching)
            appendRow(added);
        settle(added);
    } else {
        resettle();
    }
}

void KrModeratorList::SlotParticipantRemoved(CParticipant *p)
{
    if (p)
        removeGuid(p->callGuid());
}

void KrModeratorList::SlotParticipantUpdated(CParticipant *p)
{
    if (!p || KrParticipantItem::isChatPseudoParticipant(p))
        return;
    const KrParticipantItem item = KrParticipantItem::from(p);
    KrParticipantItem *slot = fullItem(item.guid);
    if (!slot) {
        if (p->attribute(Moderator))
            addItem(item);
        else
            resettle();
        return;
    }
    if (!p->attribute(Moderator)) {
        removeGuid(item.guid);
        resettle();
        return;
    }
    replaceInAll(*slot, item);
    settle(*slot);
}

void KrModeratorList::SlotClearList(bool b)
{
    if (!b)
        clearAll();
}

void KrModeratorList::findParticipants(const QString &searchStr) { runSearch(searchStr); }
void KrModeratorList::stopFindingParticipants() { stopSearch(); }
void KrModeratorList::selectItems(int startIndex, int endIndex) { selectRows(startIndex, endIndex); }
void KrModeratorList::clearSelection() { clearRowSelection(); }

bool KrModeratorList::isHost() const { return sharing() && sharing()->isLocalHost(); }

QString KrModeratorList::clientGuidOf(const QString &callGuid) const
{
    return m_participants ? m_participants->clientGuidOfShown(callGuid) : QString();
}

void KrModeratorList::grantSelectedItemsModeratorRights(bool b)
{
    for (int i = 0; i < m_rows.size(); ++i) {
        if (!m_rows.at(i).isSelected || !isHost())
            continue;
        if (b)
            sharing()->addModerator(m_rows.at(i).clientGuid);
        else
            sharing()->removeModerator(m_rows.at(i).clientGuid);
    }
}

void KrModeratorList::addTempModerator(const QString &callGuid)
{
    if (isHost())
        m_pending.grant(clientGuidOf(callGuid));
}

void KrModeratorList::removeTempModerator(const QString &callGuid)
{
    if (isHost())
        m_pending.revoke(clientGuidOf(callGuid));
}

void KrModeratorList::clearModeratorList()
{
    if (isHost())
        m_pending.clear();
}

void KrModeratorList::applyModeratorRights()
{
    if (isHost())
        m_pending.apply(sharing());
}

bool KrModeratorList::isTempModerator(const QString &callGuid)
{
    const QString clientGuid = clientGuidOf(callGuid);
    if (isHost() && callGuid == sharing()->localCallGuid())
        return true; // the host counts as moderator
    return m_pending.granted(clientGuid);
}

} // namespace KR

#include "moc_krmoderatorlist.cpp"
