#pragma once
// KrHandRaiseList: the raised hands in the order they went up. Follows the roster's queue and
// tells the scene through the notification hub. Rows are keyed by the participant's call GUID, so a
// role change while the hand is up does not strand its row and a participant has at most one row.

#include <QtCore/QPointer>

#include "qmlui/data/krrowmodel.h"

class CParticipant;
class MeetingRoster;

namespace KR {

class KrScene;


struct KrHandRaiseItem
{
    QString guid; // call GUID: the row's key
    QString name;
    QString role; // when the hand went up
    QString time; // join time, Qt::TextDate
};

class KrHandRaiseList : public KrRowModel<KrHandRaiseItem>
{
    Q_OBJECT
public:
    enum Roles { NameRole = 33, RoleRole, TimeRole };

    // The list of the given scene (its main-window part makes it; no document declares one).
    explicit KrHandRaiseList(KrScene *scene, QObject *parent = nullptr);

    void init();
    QHash<int, QByteArray> roleNames() const override;

public slots:
    void SlotHandRaiseItemAdded(CParticipant *p);
    void SlotHandRaiseItemRemoved(CParticipant *p);
    void SlotClearList(bool b);

protected:
    QVariant itemData(const KrHandRaiseItem &item, int role) const override;

private:
    QPointer<KrScene> m_scene;
    QPointer<MeetingRoster> m_roster;
};

} // namespace KR
