/*
 * Copies a participant record into a plain value that can outlive it and be compared with another
 * copy, and tells chat conversations from people.
 */
#include "qmlui/data/krparticipantitem.h"

#include "meeting/cparticipant.h"
#include "meeting/meetingroster.h"

namespace KR {

KrParticipantItem KrParticipantItem::from(const CParticipant *p)
{
    KrParticipantItem item;
    item.guid = p->callGuid();
    item.clientUuid = p->clientUuid();
    item.name = p->displayName();
    item.role = p->roleText();
    item.time = p->joinTimeText();
    item.isModerator = p->attribute(Moderator);
    item.isHandRaised = p->attribute(HandRaised);
    item.isHost = p->attribute(Host);
    // One of these is enough: a raised hand alone makes isVip true while isModerator stays false.
    item.isVip = p->attribute(Moderator) || p->attribute(Presenter) || p->isSharing() || p->attribute(HandRaised) ||
                 p->attribute(HandRaiseAccepted);
    return item;
}

bool KrParticipantItem::isChatPseudoParticipant(const CParticipant *p)
{
    // Known by its call id: its name is in the user's language.
    if (MeetingRoster::isChatGuid(p->callGuid()))
        return true;
    // Catches chat records whose call id is not a chat GUID; the match is exact, including case.
    const QString name = p->displayName();
    return name == QLatin1String("Public Chat") || name == QLatin1String("Private Chat") ||
           name == QLatin1String("All Moderators");
}

bool KrParticipantItem::operator==(const KrParticipantItem &o) const
{
    // Covers all the struct's fields; one added later must be compared here too, or its changes go
    // unnoticed.
    return guid == o.guid && clientUuid == o.clientUuid && name == o.name && role == o.role && time == o.time &&
           isModerator == o.isModerator && isHandRaised == o.isHandRaised && isHost == o.isHost && isVip == o.isVip;
}

} // namespace KR
