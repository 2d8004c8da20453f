#pragma once
// KrModeratorList: the meeting's moderators for the moderator panel. Follows the participant dock
// like the participant model but keeps only participants with the Moderator flag; the host alone
// may mark and apply moderator changes here.

#include <QtCore/QPointer>
#include <QtCore/QStringList>

#include "qmlui/data/krparticipantrows.h"
#include "qmlui/data/krpendingmoderators.h"

class CParticipant;
class ParticipantListDockWidget;

namespace KR {

class KrParticipantList;
class KrSharingLink;

class KrModeratorList : public KrParticipantRows
{
    Q_OBJECT
public:
    enum Roles { NameRole = 33, RoleRole, TimeRole, GuidRole, IsModeratorRole, IsHostRole };

    explicit KrModeratorList(QObject *parent = nullptr);

    void init();
    QHash<int, QByteArray> roleNames() const override;

public slots:
    void findParticipants(const QString &searchStr);
    void stopFindingParticipants();
    void selectItems(int startIndex, int endIndex);
    void clearSelection();
    void grantSelectedItemsModeratorRights(bool b);
    void addTempModerator(const QString &callGuid);
    void removeTempModerator(const QString &callGuid);
    void applyModeratorRights();
    void clearModeratorList();
    bool isTempModerator(const QString &callGuid);
    void SlotParticipantAdded(CParticipant *p);
    void SlotParticipantRemoved(CParticipant *p);
    void SlotParticipantUpdated(CParticipant *p);
    void SlotClearList(bool b);

protected:
    QVariant itemData(const KrParticipantItem &item, int role) const override;

private:
    void addItem(const KrParticipantItem &item);
    bool isHost() const;
    QString clientGuidOf(const QString &callGuid) const;
    KrSharingLink *sharing() const;

    QPointer<KrParticipantList> m_participants;
    KrPendingModerators m_pending;
};

} // namespace KR
