#pragma once
// KrParticipantRows: what the participant, moderator and VIP models share: the full list of every
// participant of the meeting's roster they hold, the shown rows (each model's filter), the text
// search over names and role texts, and the roles a view reads (each model names the fields it
// shows, in the order of its role numbers).

#include "meeting/meetingroster.h"
#include "panels/participants/participantlistdockwidget.h"
#include "qmlui/data/krparticipantitem.h"
#include "qmlui/data/krrowmodel.h"
#include "qmlui/data/krscene.h"

#include <QtCore/QHash>
#include <QtCore/QPointer>

#include <algorithm>
#include <utility>
#include <map>

namespace KR {

class KrParticipantRows : public KrRowModel<KrParticipantItem>
{
public:
    // The item fields a model can show; a model's roles are its fields in the order it gives them,
    // numbered from 33.
    enum class Field { Name, Role, Time, Guid, IsModerator, IsHandRaised, IsSelected, IsHost };

    KrParticipantRows(QObject *parent, QVector<Field> fields) : KrRowModel(parent), m_fields(std::move(fields)) {}

    QHash<int, QByteArray> roleNames() const override
    {
        static const char *const names[] = {"name",        "role",         "time",       "guid",
                                            "isModerator", "isHandRaised", "isSelected", "isHost"};
        QHash<int, QByteArray> roles;
        for (int i = 0; i < m_fields.size(); ++i)
            roles.insert(FirstRole + i, names[int(m_fields.at(i))]);
        return roles;
    }

protected:
    static constexpr int FirstRole = 33;

    QVariant itemData(const KrParticipantItem &item, int role) const override
    {
        const int i = role - FirstRole;
        if (i < 0 || i >= m_fields.size())
            return QVariant();
        switch (m_fields.at(i)) {
        case Field::Name: return item.name;
        case Field::Role: return item.role;
        case Field::Time: return item.time;
        case Field::Guid: return item.guid;
        case Field::IsModerator: return item.isModerator;
        case Field::IsHandRaised: return item.isHandRaised;
        case Field::IsSelected: return item.isSelected;
        case Field::IsHost: return item.isHost;
        }
        return QVariant();
    }

    // Follows the meeting's roster (the one the scene host's participant dock shows): entries,
    // leaves and updates go to the model's slots and a new call clears the model. False without a
    // host.
    template <class Model>
    bool followDock(Model *model)
    {
        if (!sceneHost())
            return false;
        ParticipantListDockWidget *dock = sceneHost()->participantListDock();
        m_roster = dock ? dock->roster() : nullptr;
        if (m_roster) {
            QObject::connect(m_roster, &MeetingRoster::localParticipantEntered, model, &Model::SlotParticipantAdded);
            QObject::connect(m_roster, &MeetingRoster::participantEntered, model, &Model::SlotParticipantAdded);
            QObject::connect(m_roster, &MeetingRoster::participantLeaving, model, &Model::SlotParticipantRemoved);
            QObject::connect(m_roster, &MeetingRoster::participantUpdated, model, &Model::SlotParticipantUpdated);
        }
        QObject::connect(KrScene::instance(), &KrScene::SignalConnectedCall, model, &Model::SlotClearList);
        return true;
    }

    // Which items the empty search shows (all unless a model says otherwise).
    virtual bool showsAllWithoutSearch() const { return true; }
    virtual bool shownWithoutSearch(const KrParticipantItem &item) const
    {
        Q_UNUSED(item);
        return true;
    }

    // The full list is keyed by arrival, and the shown rows keep that order too: finding a
    // participant is one hash and a binary search, adding or dropping one touches nobody else, so
    // a meeting of thousands fills in time linear in its announcements.
    using FullList = std::map<quint64, KrParticipantItem>;

    // The participant's item in the full list; null when it is not there.
    KrParticipantItem *fullItem(const QString &guid)
    {
        const auto found = m_order.constFind(guid);
        return found == m_order.constEnd() ? nullptr : &(*found)->second;
    }
    // The participant's shown row, -1 when it has none.
    int shownIndex(const QString &guid) const
    {
        const auto found = m_order.constFind(guid);
        return found == m_order.constEnd() ? -1 : shownRow((*found)->first);
    }
    // The shown row of the full-list item with that arrival, -1 when it has none.
    int shownRow(quint64 order) const
    {
        // One announcement asks for the same row more than once (its update, then its settling),
        // and a walk over everybody (muting all) asks for the rows in their order: the row found
        // last and the one after it are tried before searching, and a newcomer, after the last
        // row, needs no search either.
        const int size = m_rows.size();
        for (const int guess : {m_lastShown, m_lastShown + 1}) {
            if (guess >= 0 && guess < size && m_rows.at(guess).order == order) {
                m_lastShown = guess;
                return guess;
            }
        }
        if (size == 0 || m_rows.at(size - 1).order < order)
            return -1;
        const auto place = std::lower_bound(m_rows.cbegin(), m_rows.cend(), order,
                                            [](const KrParticipantItem &i, quint64 o) { return i.order < o; });
        if (place == m_rows.cend() || place->order != order)
            return -1;
        m_lastShown = int(place - m_rows.cbegin());
        return m_lastShown;
    }

    // Adds a participant not in the full list yet at its end.
    KrParticipantItem &appendToAll(KrParticipantItem item)
    {
        item.order = ++m_lastOrder;
        const auto added = m_all.emplace_hint(m_all.end(), item.order, item);
        m_order.insert(item.guid, added);
        return added->second;
    }
    // Replaces a full-list item's values, keeping its arrival.
    static void replaceInAll(KrParticipantItem &slot, KrParticipantItem item)
    {
        item.order = slot.order;
        slot = item;
    }
    // Ask for the participant's row first: its arrival number goes with it.
    void removeFromAll(const QString &guid)
    {
        const auto found = m_order.find(guid);
        if (found == m_order.end())
            return;
        m_all.erase(*found);
        m_order.erase(found);
    }

    // Brings the shown rows up to date after one participant of the full list (item) changed, as running
    // the search again would. Without a search the rows are what shownWithoutSearch admits, a
    // question about each participant alone, so only this one is looked at: a meeting that fills
    // costs one participant per announcement. A search (a user's, short-lived) runs again in full.
    void settle(const KrParticipantItem &item)
    {
        if (m_searching || !m_searchText.isEmpty()) {
            runSearch(m_searchText); // also brings a stopped search back with the next announcement
            return;
        }
        const bool pass = shownWithoutSearch(item);
        const int row = shownRow(item.order);
        if (pass && row < 0) {
            const auto place = std::lower_bound(m_rows.cbegin(), m_rows.cend(), item.order,
                                                [](const KrParticipantItem &i, quint64 o) { return i.order < o; });
            insertRowAt(int(place - m_rows.cbegin()), item);
        } else if (!pass && row >= 0) {
            removeRowAt(row);
        } else if (pass && m_rows[row].mergeKeepingSelection(item)) {
            rowChanged(row);
        }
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
        if (!m_searching && showsAllWithoutSearch() && size_t(m_rows.size()) == m_all.size())
            return;
        QVector<KrParticipantItem> wanted;
        for (const auto &[order, item] : m_all) {
            const bool pass = m_searching ? item.name.contains(text, Qt::CaseInsensitive) ||
                                                item.role.contains(text, Qt::CaseInsensitive)
                                          : shownWithoutSearch(item);
            if (pass)
                wanted.append(item);
        }
        syncRows(
            wanted, [](const KrParticipantItem &i) { return i.guid; },
            [](KrParticipantItem &kept, const KrParticipantItem &w) { return kept.mergeKeepingSelection(w); });
    }
    void stopSearch()
    {
        const QString text = m_searchText;
        runSearch(QString());
        m_searchText = text; // the next announcement filters with it again
    }
    // Drops the participant from the full list and, when shown, its row.
    void removeGuid(const QString &guid)
    {
        if (!fullItem(guid))
            return;
        const int row = shownIndex(guid);
        removeFromAll(guid);
        if (row >= 0)
            removeRowAt(row);
    }
    void clearAll()
    {
        resetRows();
        m_all.clear();
        m_order.clear();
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
    FullList m_all; // by arrival
    bool m_searching = false;
    QString m_searchText;

private:
    const QVector<Field> m_fields;
    QHash<QString, FullList::iterator> m_order; // call GUID -> item, for everybody in m_all
    quint64 m_lastOrder = 0;
    mutable int m_lastShown = 0; // a guess only: shownIndex checks it
};

} // namespace KR
