#pragma once
// KrModeratorList: the meeting's moderators for the moderator panel. Reads the roster's list model
// like the participant list but holds only participants with the Moderator flag; the host alone
// may mark and apply moderator changes here.

#include <QtCore/QPointer>
#include <QtCore/QStringList>

#include "qmlui/data/krmoderatormarkrows.h"

class CParticipant;

namespace KR {

class KrParticipantList;
class KrSharingLink;

class KrModeratorList : public KrModeratorMarkRows
{
    Q_OBJECT
public:
    enum Roles { NameRole = 33, RoleRole, TimeRole, GuidRole, IsModeratorRole, IsHostRole };

    // A model of no scene: it follows nothing.
    explicit KrModeratorList(QObject *parent = nullptr);
    // The model of the given scene.
    explicit KrModeratorList(KrScene *scene, QObject *parent = nullptr);

    void init();

public slots:
    void findParticipants(const QString &searchStr);
    void stopFindingParticipants();
    bool isTempModerator(const QString &callGuid);
    void SlotParticipantAdded(CParticipant *p);
    void SlotParticipantRemoved(CParticipant *p);
    void SlotParticipantUpdated(CParticipant *p);
    void SlotClearList(bool b);

protected:
    // The host alone.
    bool mayEditModerators() const override;
    // As the participant model shows it.
    QString clientGuidOf(const QString &callGuid) const override;
    bool holds(const CParticipant *p) const override;

private:
    QPointer<KrParticipantList> m_participants;
};

} // namespace KR
