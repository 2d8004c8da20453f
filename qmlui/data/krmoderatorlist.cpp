/*
 * Narrows the shared participant rows to records with the Moderator flag and sets who may mark
 * moderators from this panel. init() follows the roster through the base class and, if that
 * succeeds, takes the host's participant model, which later turns call GUIDs into client GUIDs.
 * The slots pass on to the base's search, release and clear operations.
 */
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
    if (followRoster(this))
        m_participants = sceneHost()->participants();
}

bool KrModeratorList::holds(const CParticipant *p) const { return p->attribute(Moderator); }

// The rows follow the roster's list model; the announcements bring back a stopped search.
void KrModeratorList::SlotParticipantAdded(CParticipant *p)
{
    if (p)
        resettle();
}

void KrModeratorList::SlotParticipantRemoved(CParticipant *p)
{
    if (p)
        release(p);
}

void KrModeratorList::SlotParticipantUpdated(CParticipant *p)
{
    if (p)
        resettle();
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
    // The participant model looks among its shown rows, so someone its own search hides gives an
    // empty GUID here too.
    return m_participants ? m_participants->clientGuidOfShown(callGuid) : QString();
}

bool KrModeratorList::isTempModerator(const QString &callGuid)
{
    const QString clientGuid = clientGuidOf(callGuid);
    KrSharingLink *s = sharing();
    if (s && mayEditModerators() && callGuid == s->localCallGuid())
        return true; // the host counts as moderator
    // Only a pending grant counts here; the participant model goes on to read the record's flag.
    return m_pending.granted(clientGuid);
}

} // namespace KR

#include "moc_krmoderatorlist.cpp"
