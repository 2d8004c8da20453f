#pragma once
// KrVipParticipantList: the short list of participants that matter when handing over the
// presentation or control: moderators, presenters, sharers and raised or accepted hands, read from
// the roster's list model. A search looks through every participant it holds, short-listed or
// not.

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
    bool holds(const CParticipant *p) const override { return !m_unflagged.contains(p); }
    bool shownWithoutSearch(const CParticipant *p) const override;
    void rowChanging(const CParticipant *p) override;
    void rowLeaving(const CParticipant *p) override { m_unflagged.remove(p); }

private:
    // Participants dropped by an update without a short-list flag: such a participant is held
    // again only from an update that carries one (or when it enters again).
    QSet<const CParticipant *> m_unflagged;
};

} // namespace KR
