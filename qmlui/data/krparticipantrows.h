#pragma once
// KrParticipantRows: what the participant, moderator and VIP models share: the full list of the
// participants of the meeting's roster each of them holds, the shown rows (each model's filter),
// the text search over names and role texts, and the roles a view reads (each model names the
// fields it shows, in the order of its role numbers). The items themselves are kept once in a
// store the scene's three models share (see shareItemsWith); a model keeps pointers to them.

#include "meeting/meetingroster.h"
#include "meeting/meetingsession.h"
#include "qmlui/data/krparticipantitem.h"
#include "qmlui/data/krparticipantstore.h"
#include "qmlui/data/krrowmodel.h"
#include "qmlui/data/krscene.h"

#include <QtCore/QPointer>

#include <algorithm>
#include <memory>
#include <utility>

namespace KR {

// One shown row: the participant's entry in the store, the entry's revision the row last showed
// and the row's selection.
struct KrParticipantRow
{
    KrParticipantStore::Entry *entry = nullptr;
    quint32 shown = 0;
    bool isSelected = false;
};

class KrParticipantRows : public KrRowModel<KrParticipantRow>
{
public:
    using Entry = KrParticipantStore::Entry;

    // The item fields a model can show; a model's roles are its fields in the order it gives them,
    // numbered from 33.
    enum class Field { Name, Role, Time, Guid, IsModerator, IsHandRaised, IsSelected, IsHost };

    // A model of the given scene (null: of none; it follows nothing then).
    KrParticipantRows(KrScene *scene, QObject *parent, QVector<Field> fields)
        : KrRowModel(parent), m_scene(scene), m_store(KrParticipantStore::create(&m_place)), m_fields(std::move(fields))
    {
    }
    ~KrParticipantRows() override { m_store->freePlace(m_place); }

    QHash<int, QByteArray> roleNames() const override
    {
        static const char *const names[] = {"name",        "role",         "time",       "guid",
                                            "isModerator", "isHandRaised", "isSelected", "isHost"};
        QHash<int, QByteArray> roles;
        for (int i = 0; i < m_fields.size(); ++i)
            roles.insert(FirstRole + i, names[int(m_fields.at(i))]);
        return roles;
    }

    // Keeps this model's items in other's store from now, as the scene's models do (they follow
    // the same roster). Only while this model holds nobody and that store has a free place; false
    // otherwise (the model keeps its own store).
    bool shareItemsWith(KrParticipantRows *other)
    {
        if (!other || other->m_store == m_store || heldCount() != 0)
            return false;
        const int place = other->m_store->takePlace();
        if (place < 0)
            return false;
        m_store->freePlace(m_place);
        m_store = other->m_store;
        m_place = place;
        return true;
    }

protected:
    static constexpr int FirstRole = 33;

    QVariant itemData(const KrParticipantRow &row, int role) const override
    {
        const int i = role - FirstRole;
        if (i < 0 || i >= m_fields.size())
            return QVariant();
        const KrParticipantItem &item = row.entry->item;
        switch (m_fields.at(i)) {
        case Field::Name: return item.name;
        case Field::Role: return item.role;
        case Field::Time: return item.time;
        case Field::Guid: return item.guid;
        case Field::IsModerator: return item.isModerator;
        case Field::IsHandRaised: return item.isHandRaised;
        case Field::IsSelected: return row.isSelected;
        case Field::IsHost: return item.isHost;
        }
        return QVariant();
    }

    // The scene's seams and answers; null (or nothing) without a scene or its host.
    IKrSceneHost *sceneHost() const { return m_scene ? m_scene->host() : nullptr; }
    IKrSceneSharingHost *sceneSharingHost() const { return m_scene ? m_scene->sharingHost() : nullptr; }
    bool sceneInCall() const { return m_scene && m_scene->inCall(); }
    bool localUserMay(MeetingCapabilities::Action action) const { return m_scene && m_scene->localUserMay(action); }

    // Follows the meeting's roster (the scene host's): entries, leaves and updates go to the
    // model's slots, and a change of the session's call clears the model. False without a host.
    template <class Model>
    bool followRoster(Model *model)
    {
        if (!sceneHost())
            return false;
        m_roster = sceneHost()->roster();
        if (m_roster) {
            QObject::connect(m_roster, &MeetingRoster::localParticipantEntered, model, &Model::SlotParticipantAdded);
            QObject::connect(m_roster, &MeetingRoster::participantEntered, model, &Model::SlotParticipantAdded);
            QObject::connect(m_roster, &MeetingRoster::participantLeaving, model, &Model::SlotParticipantRemoved);
            QObject::connect(m_roster, &MeetingRoster::participantUpdated, model, &Model::SlotParticipantUpdated);
        }
        if (MeetingSession *session = sceneHost()->session())
            QObject::connect(session, &MeetingSession::inCallChanged, model, &Model::SlotClearList);
        return true;
    }

    // Which items the empty search shows (all unless a model says otherwise).
    virtual bool showsAllWithoutSearch() const { return true; }
    virtual bool shownWithoutSearch(const KrParticipantItem &item) const
    {
        Q_UNUSED(item);
        return true;
    }

    // The full list and the shown rows keep the order of arrival in this model: finding a
    // participant is one hash and a binary search, adding one touches nobody else, so a meeting of
    // thousands fills in time linear in its announcements.

    // The participant's entry when this model holds it; null otherwise.
    Entry *fullItem(const QString &guid) const
    {
        Entry *entry = m_store->find(guid);
        return entry && entry->arrival[m_place] != 0 ? entry : nullptr;
    }
    quint32 arrival(const Entry &entry) const { return entry.arrival[m_place]; }
    // The participant's shown row, -1 when it has none.
    int shownIndex(const QString &guid) const
    {
        const Entry *entry = fullItem(guid);
        return entry ? shownRow(arrival(*entry)) : -1;
    }
    // The shown row of the held entry with that arrival, -1 when it has none.
    int shownRow(quint32 order) const
    {
        // One announcement asks for the same row more than once (its update, then its settling),
        // and a walk over everybody (muting all) asks for the rows in their order: the row found
        // last and the one after it are tried before searching, and a newcomer, after the last
        // row, needs no search either.
        const int size = m_rows.size();
        for (const int guess : {m_lastShown, m_lastShown + 1}) {
            if (guess >= 0 && guess < size && arrival(*m_rows.at(guess).entry) == order) {
                m_lastShown = guess;
                return guess;
            }
        }
        if (size == 0 || arrival(*m_rows.at(size - 1).entry) < order)
            return -1;
        const int place = rowPlace(order);
        if (place == size || arrival(*m_rows.at(place).entry) != order)
            return -1;
        m_lastShown = place;
        return place;
    }

    // How many participants the full list holds.
    int heldCount() const { return m_all.size() - m_dropped; }
    // Adds a participant this model does not hold yet at the end of its full list; the shared
    // entry takes the item's values.
    Entry &appendToAll(const KrParticipantItem &item)
    {
        Entry &entry = m_store->hold(m_place, item, ++m_lastOrder);
        m_all.append({m_lastOrder, &entry});
        return entry;
    }
    // Replaces a held entry's values, keeping its arrival.
    static void replaceInAll(Entry &entry, const KrParticipantItem &item) { KrParticipantStore::assign(entry, item); }
    // A shown row for the entry at the place of its arrival.
    void showAt(int row, Entry &entry) { insertRowAt(row, rowOf(entry)); }
    void appendShown(Entry &entry) { showAt(m_rows.size(), entry); }
    // Announces the row's change when its entry changed since the row last showed it.
    void refreshRow(int row)
    {
        KrParticipantRow &r = m_rows[row];
        if (r.shown != r.entry->revision) {
            r.shown = r.entry->revision;
            rowChanged(row);
        }
    }

    // Brings the shown rows up to date after one held participant (entry) changed, as running the
    // search again would. Without a search the rows are what shownWithoutSearch admits, a question
    // about each participant alone, so only this one is looked at: a meeting that fills costs one
    // participant per announcement. A search (a user's, short-lived) runs again in full.
    void settle(Entry &entry)
    {
        if (m_searching || !m_searchText.isEmpty()) {
            runSearch(m_searchText); // also brings a stopped search back with the next announcement
            return;
        }
        const bool pass = shownWithoutSearch(entry.item);
        const int row = shownRow(arrival(entry));
        if (pass && row < 0)
            showAt(rowPlace(arrival(entry)), entry);
        else if (!pass && row >= 0)
            removeRowAt(row);
        else if (pass)
            refreshRow(row);
    }
    // What a change of nobody's record leaves to do: a stopped search returns.
    void resettle()
    {
        if (m_searching || !m_searchText.isEmpty())
            runSearch(m_searchText);
    }

    // A non-empty text shows, in full-list order, every item whose name or role contains it
    // (ignoring case); the empty text shows what shownWithoutSearch admits.
    void runSearch(const QString &text)
    {
        m_searchText = text;
        m_searching = !text.isEmpty();
        // Shown rows are a subsequence of the full list: as many rows as items means all of them,
        // which is what the empty search shows when it admits everything. Skips the rebuild that
        // would otherwise follow every participant's every update.
        if (!m_searching && showsAllWithoutSearch() && m_rows.size() == heldCount())
            return;
        QVector<KrParticipantRow> wanted;
        for (const Held &held : qAsConst(m_all)) {
            if (!held.entry)
                continue;
            Entry *entry = held.entry;
            const KrParticipantItem &item = entry->item;
            const bool pass = m_searching ? item.name.contains(text, Qt::CaseInsensitive) ||
                                                item.role.contains(text, Qt::CaseInsensitive)
                                          : shownWithoutSearch(item);
            if (pass)
                wanted.append(rowOf(*entry));
        }
        syncRows(
            wanted, [](const KrParticipantRow &r) { return r.entry->item.guid; },
            [](KrParticipantRow &kept, const KrParticipantRow &w) {
                // The same entry: the row changes when it showed another revision.
                if (kept.shown == w.entry->revision)
                    return false;
                kept.shown = w.entry->revision;
                return true;
            });
    }
    void stopSearch()
    {
        const QString text = m_searchText;
        runSearch(QString());
        m_searchText = text; // the next announcement filters with it again
    }
    // Drops the participant from the full list and, when shown, its row; the row goes before the
    // entry is let go, so a view reading it while it goes still finds it.
    void removeGuid(const QString &guid)
    {
        Entry *entry = fullItem(guid);
        if (!entry)
            return;
        const quint32 order = arrival(*entry);
        const int row = shownRow(order);
        dropHeld(order);
        if (row >= 0)
            removeRowAt(row);
        m_store->release(m_place, entry);
    }
    void clearAll()
    {
        resetRows();
        const QVector<Held> all = std::exchange(m_all, {});
        m_dropped = 0;
        for (const Held &held : all) {
            if (held.entry)
                m_store->release(m_place, held.entry);
        }
    }
    void selectRows(int startIndex, int endIndex)
    {
        if (startIndex < 0 || startIndex >= m_rows.size() || endIndex < 0 || endIndex >= m_rows.size())
            return;
        for (int i = startIndex; i <= endIndex; ++i)
            setSelected(i, true);
    }
    void clearRowSelection()
    {
        for (int i = 0; i < m_rows.size(); ++i)
            setSelected(i, false);
    }
    void setSelected(int row, bool on)
    {
        if (m_rows.at(row).isSelected != on) {
            m_rows[row].isSelected = on;
            rowChanged(row);
        }
    }

    QPointer<MeetingRoster> m_roster;
    bool m_searching = false;
    QString m_searchText;

private:
    // The full list: what this model holds, by arrival. A participant that goes leaves a gap (a
    // null entry) rather than moving everybody after it, as muting everybody in a meeting of
    // thousands would take them out of the VIP model's list from its start; the gaps go when they
    // are half the list.
    struct Held
    {
        quint32 arrival;
        Entry *entry;
    };
    void dropHeld(quint32 order)
    {
        const auto place = std::lower_bound(m_all.begin(), m_all.end(), order,
                                            [](const Held &h, quint32 o) { return h.arrival < o; });
        if (place == m_all.end() || place->arrival != order || !place->entry)
            return;
        place->entry = nullptr;
        if (++m_dropped > 16 && m_dropped * 2 > m_all.size()) {
            m_all.erase(std::remove_if(m_all.begin(), m_all.end(), [](const Held &h) { return !h.entry; }),
                        m_all.end());
            m_dropped = 0;
        }
    }

    static KrParticipantRow rowOf(Entry &entry) { return KrParticipantRow{&entry, entry.revision, false}; }
    // Where a row of that arrival stands or would stand among the shown rows.
    int rowPlace(quint32 order) const
    {
        const auto place = std::lower_bound(m_rows.cbegin(), m_rows.cend(), order,
                                            [this](const KrParticipantRow &r, quint32 o) { return arrival(*r.entry) < o; });
        return int(place - m_rows.cbegin());
    }

    KrScene *m_scene; // outlives its models
    int m_place = 0; // set by the store's creation below: declared first
    std::shared_ptr<KrParticipantStore> m_store; // shared with the scene's other participant models
    const QVector<Field> m_fields;
    QVector<Held> m_all;
    int m_dropped = 0; // gaps in m_all
    quint32 m_lastOrder = 0;
    mutable int m_lastShown = 0; // a guess only: shownRow checks it
};

} // namespace KR
