#pragma once
// KrParticipantItem: one row of the participant, moderator and VIP models: the participant's texts
// and flags as they were when the row was built from its record.

#include <QtCore/QString>

class CParticipant;

namespace KR {

struct KrParticipantItem
{
    QString guid; // call GUID, brace text: the row's key
    QString clientGuid;
    QString name;
    QString role;
    QString time; // join time, Qt::TextDate
    bool isModerator = false;
    bool isHandRaised = false;
    bool isSelected = false;
    bool isHost = false;
    bool isVip = false; // moderator, presenter, sharing, hand raised or accepted
    quint64 order = 0; // arrival in the model's full list: rows keep that order

    static KrParticipantItem from(const CParticipant *p);
    // The chat conversations are participant records without rows.
    static bool isChatPseudoParticipant(const CParticipant *p);

    // Takes other's values but keeps this row's selection and arrival; true when anything changed.
    bool mergeKeepingSelection(const KrParticipantItem &other);
};

} // namespace KR
