/*
 * Keeps a queue of raised hands: the roster's handQueued appends a row, handDequeued takes it
 * away, and inCallChanged(false) empties the model. init() makes these connections, so the scene
 * needs its host by then; without one the list follows nothing. A row is a copy of the texts taken
 * when the hand went up, and later lookups compare its call GUID alone. Both hand slots also tell
 * the scene's notification hub when there is one.
 */
#include "qmlui/data/krhandraiselist.h"

#include "meeting/cparticipant.h"
#include "meeting/meetingroster.h"
#include "meeting/meetingsession.h"
#include "qmlui/data/krnotifications.h"
#include "qmlui/data/krscene.h"

namespace KR {

KrHandRaiseList::KrHandRaiseList(KrScene *scene, QObject *parent) : KrRowModel(parent), m_scene(scene) {}

void KrHandRaiseList::init()
{
    // To be called once per list: the connections are not made unique, so a second call would
    // announce a lowered hand twice.
    if (!m_scene->host())
        return;
    m_roster = m_scene->host()->roster();
    if (m_roster) {
        connect(m_roster, &MeetingRoster::handQueued, this, &KrHandRaiseList::SlotHandRaiseItemAdded);
        connect(m_roster, &MeetingRoster::handDequeued, this, &KrHandRaiseList::SlotHandRaiseItemRemoved);
    }
    if (MeetingSession *session = m_scene->host()->session())
        connect(session, &MeetingSession::inCallChanged, this, &KrHandRaiseList::SlotClearList);
}

QHash<int, QByteArray> KrHandRaiseList::roleNames() const
{
    return {{NameRole, "name"}, {RoleRole, "role"}, {TimeRole, "time"}};
}

QVariant KrHandRaiseList::itemData(const KrHandRaiseItem &item, int role) const
{
    switch (role) {
    case NameRole: return item.name;
    case RoleRole: return item.role;
    case TimeRole: return item.time;
    default: return QVariant();
    }
}

void KrHandRaiseList::SlotHandRaiseItemAdded(CParticipant *p)
{
    if (!p || p->clientKind() == -1)
        return; // a participant whose kind was never computed gets no row
    const KrHandRaiseItem item{p->callGuid(), p->shownName(), p->roleText(),
                               p->joinTimeText()};
    if (indexOf(m_rows, [&](const KrHandRaiseItem &i) { return i.guid == item.guid; }) >= 0)
        return; // the hand is already up: keep its place in the queue
    appendRow(item);
    if (KrNotifications *hub = m_scene->host() ? m_scene->host()->notifications() : nullptr)
        hub->emitParticipantRaisedHand();
}

void KrHandRaiseList::SlotHandRaiseItemRemoved(CParticipant *p)
{
    if (!p)
        return;
    const QString guid = p->callGuid();
    const int row = indexOf(m_rows, [&](const KrHandRaiseItem &i) { return i.guid == guid; });
    if (row >= 0)
        removeRowAt(row);
    // Sent even when no row matched, unlike the raised-hand notice, which goes out only with a new
    // row.
    if (KrNotifications *hub = m_scene->host() ? m_scene->host()->notifications() : nullptr)
        hub->emitParticipantLoweredHand();
}

void KrHandRaiseList::SlotClearList(bool b)
{
    if (!b)
        resetRows();
}

} // namespace KR

#include "moc_krhandraiselist.cpp"
