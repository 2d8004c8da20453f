/*
 * Keeps one entry per GUID for up to three places: hold writes a place's arrival number into the
 * entry, release and freePlace set it back to 0, and the entry is erased once its arrivals are all
 * 0.
 */
#include "qmlui/data/krparticipantstore.h"

namespace KR {

std::shared_ptr<KrParticipantStore> KrParticipantStore::create(int *place)
{
    auto store = std::make_shared<KrParticipantStore>();
    *place = store->takePlace();
    return store;
}

int KrParticipantStore::takePlace()
{
    for (int p = 0; p < Places; ++p) {
        // With places 0 and 2 taken m_taken is 5 (binary 101), so place 1 is returned and m_taken
        // becomes 7.
        if (!(m_taken & (1u << p))) {
            m_taken |= 1u << p;
            return p;
        }
    }
    return -1;
}

void KrParticipantStore::freePlace(int place)
{
    if (place < 0 || place >= Places)
        return;
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        it.value().arrival[place] = 0;
        bool held = false;
        for (quint32 a : it.value().arrival)
            held = held || a != 0;
        it = held ? std::next(it) : m_entries.erase(it);
    }
    m_taken &= ~(1u << place);
}

KrParticipantStore::Entry &KrParticipantStore::hold(int place, const KrParticipantItem &item, quint32 arrival)
{
    auto found = m_entries.find(item.guid);
    if (found == m_entries.end()) {
        found = m_entries.insert(item.guid, Entry());
        // A new entry takes the values directly and keeps revision 1; going through assign would
        // compare them with a blank item and raise it to 2.
        found.value().item = item;
    } else {
        assign(found.value(), item);
    }
    found.value().arrival[place] = arrival;
    return found.value();
}

void KrParticipantStore::release(int place, Entry *entry)
{
    if (!entry)
        return;
    entry->arrival[place] = 0;
    for (quint32 a : entry->arrival) {
        if (a != 0)
            return;
    }
    // The key is the entry's own GUID text: copy it before the entry goes.
    const QString guid = entry->item.guid;
    m_entries.remove(guid);
}

bool KrParticipantStore::assign(Entry &entry, const KrParticipantItem &item)
{
    if (entry.item == item)
        return false;
    entry.item = item;
    ++entry.revision;
    return true;
}

} // namespace KR
