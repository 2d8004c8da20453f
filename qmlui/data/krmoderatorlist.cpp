#include "qmlui/data/krmoderatorlist.h"

#include "meeting/cparticipant.h"
#include "qmlui/data/krparticipantlist.h"
#include "qmlui/data/krscene.h"
#include "qmlui/data/krsharinglink.h"

namespace KR {

KrModeratorList::KrModeratorList(QObject *parent) : KrModeratorList(nullptr, parent) {}

KrModeratorList::KrModeratorList(KrScene *scene, QObject *parent)
    : KrModeratorMarkRows(scene, parent, {Field::Name, Field::Role, Field::Time, Field::Guid, Field::IsModerator, Field::IsHost})
{
}

void KrModeratorList::init()
{
    if (followRoster(this)) {
        m_participants = sceneHost()->participants();
        shareItemsWith(m_participants);
    }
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
        Entry &added = appendToAll(item);
        if (!m_searching)
            appendShown(added);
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
    Entry *slot = fullItem(item.guid);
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

bool KrModeratorList::mayEditModerators() const
{
    return localUserMay(MeetingCapabilities::Action::GrantModerator);
}

QString KrModeratorList::clientGuidOf(const QString &callGuid) const
{
    return m_participants ? m_participants->clientGuidOfShown(callGuid) : QString();
}

bool KrModeratorList::isTempModerator(const QString &callGuid)
{
    const QString clientGuid = clientGuidOf(callGuid);
    KrSharingLink *s = sharing();
    if (s && mayEditModerators() && callGuid == s->localCallGuid())
        return true; // the host counts as moderator
    return m_pending.granted(clientGuid);
}

} // namespace KR

#include "moc_krmoderatorlist.cpp"
