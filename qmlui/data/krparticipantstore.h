#pragma once
// KrParticipantStore: the participant items of the participant, moderator and VIP models of one
// scene, kept once. An entry holds a participant's values and, for each model that lists it, its
// arrival in that model; the models keep only pointers to entries (their full lists and shown
// rows). A meeting of thousands so costs one item per participant however many models list it.
// Each model takes one place of the store; a store has room for the scene's three.
//
// Values are the record's as the last model that took them saw it: the models follow the same
// announcements one after another, so each of them finds the values it would have taken itself.
// Every change of values gives the entry a new revision; a row remembers the revision it showed,
// so each model still announces the change of its own row once.

#include "qmlui/data/krparticipantitem.h"

#include <QtCore/QHash>
#include <QtCore/QString>

#include <memory>

namespace KR {

class KrParticipantStore
{
public:
    static constexpr int Places = 3;

    struct Entry
    {
        KrParticipantItem item;
        quint32 revision = 1;
        // Arrival in the model at each place; 0 when that model does not hold the entry.
        quint32 arrival[Places] = {};
    };

    // A new store with the first place taken (*place).
    static std::shared_ptr<KrParticipantStore> create(int *place);
    // Another place in this store; -1 when all are taken.
    int takePlace();
    // Releases every entry the place holds and frees it.
    void freePlace(int place);

    Entry *find(const QString &guid)
    {
        const auto found = m_entries.find(guid);
        return found == m_entries.end() ? nullptr : &found.value();
    }
    const Entry *find(const QString &guid) const
    {
        const auto found = m_entries.constFind(guid);
        return found == m_entries.constEnd() ? nullptr : &found.value();
    }
    // The place holds the entry of item.guid from now with that arrival (non-zero); the entry takes
    // item's values. Entries stay where they are until the last holder lets them go.
    Entry &hold(int place, const KrParticipantItem &item, quint32 arrival);
    // The place lets the entry go; erased when nobody holds it any more.
    void release(int place, Entry *entry);
    // Takes item's values; true (and a new revision) when any differed.
    static bool assign(Entry &entry, const KrParticipantItem &item);

    int size() const { return m_entries.size(); }

private:
    QHash<QString, Entry> m_entries; // by call GUID; Qt's hash keeps a value's address until erased
    unsigned m_taken = 0;            // one bit per place
};

} // namespace KR
