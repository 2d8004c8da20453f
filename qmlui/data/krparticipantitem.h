#pragma once
// KrParticipantItem: what the participant, moderator and VIP models show of a participant: its
// texts and flags as they were when the item was taken from its record.

#include <QtCore/QString>
#include <QtCore/QUuid>

class CParticipant;

namespace KR {

struct KrParticipantItem
{
    QString guid; // call GUID, brace text: the row's key
    QUuid clientUuid; // its text is made when asked (clientGuid)
    QString name;
    QString role;
    QString time; // join time, Qt::TextDate
    bool isModerator = false;
    bool isHandRaised = false;
    bool isHost = false;
    bool isVip = false; // moderator, presenter, sharing, hand raised or accepted

    QString clientGuid() const { return clientUuid.toString(); }

    static KrParticipantItem from(const CParticipant *p);
    // The chat conversations are participant records without rows.
    static bool isChatPseudoParticipant(const CParticipant *p);

    bool operator==(const KrParticipantItem &o) const;
};

} // namespace KR
