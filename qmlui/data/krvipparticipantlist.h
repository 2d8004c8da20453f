#pragma once
// KrVipParticipantList: the short list of participants that matter when handing over the
// presentation or control: moderators, presenters, sharers and raised or accepted hands. A search
// looks through every participant it holds, short-listed or not.

#include <QtCore/QPointer>
#include <QtCore/QSet>

#include "qmlui/data/krparticipantrows.h"

class CParticipant;

namespace KR {

class KrVipParticipantList : public KrParticipantRows
{
    Q_OBJECT
public:
    enum Roles { NameRole = 33, RoleRole, TimeRole, GuidRole, IsModeratorRole, IsHandRaisedRole };

    // A model of no scene: it follows nothing.
    explicit KrVipParticipantList(QObject *parent = nullptr);
    // The model of the given scene.
    explicit KrVipParticipantList(KrScene *scene, QObject *parent = nullptr);

    void init();

public slots:
    void findParticipants(const QString &searchStr);
    void stopFindingParticipants();
    void SlotParticipantAdded(CParticipant *p);
    void SlotParticipantRemoved(CParticipant *p);
    void SlotParticipantUpdated(CParticipant *p);
    void SlotClearList(bool b);

protected:
    bool showsAllWithoutSearch() const override { return false; }
    bool shownWithoutSearch(const KrParticipantItem &item) const override { return item.isVip; }

private:
    void addItem(const KrParticipantItem &item);

    // Call GUIDs dropped by an update without a short-list flag: such a participant is held again
    // only from an update that carries one (or when it enters again).
    QSet<QString> m_unflagged;
};

} // namespace KR
