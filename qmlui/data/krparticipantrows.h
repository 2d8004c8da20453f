#pragma once
// KrParticipantRows: what the participant, moderator and VIP lists share. Each is a proxy over the
// roster's one list model (MeetingRosterModel, which the participant dock's table reads too): it
// holds the roster's listed participants its rule admits (its full list), shows those its filter
// passes (a text search over names and role texts, or without one what the list shows of its
// own), and names the roles a view reads (each list gives the fields it shows, in the order of its
// role numbers, from 33). Every value is read from the participant's record; what a list keeps is
// its own: the search, the selection, and where the list was emptied (see clearAll).
//
// Two proxies: the held participants (the full list, whose size is the participant list's count),
// and over them this one, the shown rows. Both keep the roster's order.

#include <QtCore/QPointer>
#include <QtCore/QSet>
#include <QtCore/QSortFilterProxyModel>

#include "meeting/meetingroster.h"
#include "meeting/meetingsession.h"
#include "qmlui/data/krscene.h"

namespace KR {

class KrParticipantRows;

// The participants a list holds: the roster's rows its rule admits.
class KrHeldParticipants : public QSortFilterProxyModel
{
public:
    explicit KrHeldParticipants(KrParticipantRows *rows);
    CParticipant *participantAt(int row) const;
    // Runs the rule again for every row.
    void refilter() { invalidateFilter(); }
    // Every row goes in one reset (the rule changed for all of them).
    template <class Change>
    void resetWith(Change change)
    {
        beginResetModel();
        change();
        endResetModel();
    }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    KrParticipantRows *m_rows;
};

class KrParticipantRows : public QSortFilterProxyModel
{
public:
    // The record fields a list can show; a list's roles are its fields in the order it gives them,
    // numbered from 33.
    enum class Field { Name, Role, Time, Guid, IsModerator, IsHandRaised, IsSelected, IsHost };

    KrParticipantRows(QObject *parent, QVector<Field> fields);
    ~KrParticipantRows() override;

    QHash<int, QByteArray> roleNames() const override;
    QVariant data(const QModelIndex &index, int role) const override;

    // The record of a shown row; null outside the rows.
    CParticipant *participantAt(int row) const;

    // The chat conversations are participant records without rows.
    static bool isChatPseudoParticipant(const CParticipant *p);

    // The list model the list reads (the roster's; init takes the scene host's); every row it has
    // is the list's from now.
    void setRosterModel(MeetingRosterModel *model);

protected:
    static constexpr int FirstRole = 33;

    // Reads the meeting's roster (the scene host's) through its list model and hands the roster's
    // announcements to the list's slots; a change of the session's call clears the list. False
    // without a host.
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
            setRosterModel(m_roster->model());
        }
        if (MeetingSession *session = sceneHost()->session())
            QObject::connect(session, &MeetingSession::inCallChanged, model, &Model::SlotClearList);
        return true;
    }
    // Whether the list holds a listed participant (beyond the chat conversations, which none
    // holds); all unless a list says otherwise.
    virtual bool holds(const CParticipant *p) const
    {
        Q_UNUSED(p);
        return true;
    }
    // What the empty search shows of the held participants (all unless a list says otherwise).
    virtual bool shownWithoutSearch(const CParticipant *p) const
    {
        Q_UNUSED(p);
        return true;
    }
    // The roster's rows changed, before the held participants follow: a list whose rule depends on
    // what happened (not only on the record as it is now) takes note here.
    virtual void rowsEntering(const QVector<CParticipant *> &entering) { Q_UNUSED(entering); }
    virtual void rowsChanging(const QVector<CParticipant *> &changing) { Q_UNUSED(changing); }
    virtual void rowsLeaving(const QVector<CParticipant *> &leaving) { Q_UNUSED(leaving); }

    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    // Whether the filter passes a held participant (the search, or what the list shows without one).
    bool shownByFilter(const CParticipant *p) const;

    // How many participants the full list holds.
    int heldCount() const;
    // Whether the list holds / shows the record.
    bool isHeld(const CParticipant *p) const;
    bool isShown(const CParticipant *p) const;
    KrHeldParticipants *held() const { return m_held; }
    // The shown record with that call GUID; null when none.
    CParticipant *shownParticipant(const QString &callGuid) const;
    // Runs the list's rule again for everybody it could hold.
    void refilterHeld() { m_held->refilter(); }

    // A non-empty text shows every held participant whose name or role contains it (ignoring
    // case); the empty text shows what shownWithoutSearch admits.
    void runSearch(const QString &text);
    // Shows what the empty search shows; the next change of the roster filters with the text again.
    void stopSearch();
    // Brings a stopped search back (a change of the roster came in).
    void resettle();
    // The list lets go of everybody it holds now (one reset): a participant listed from now on is
    // held again by its rule; those listed before stay out.
    void clearAll();

    void selectRows(int startIndex, int endIndex);
    void clearRowSelection();
    bool isSelected(const CParticipant *p) const { return m_selected.contains(p); }

    QPointer<MeetingRoster> m_roster;
    bool m_searching = false;
    QString m_searchText;

private:
    friend class KrHeldParticipants;
    bool admits(const CParticipant *p) const;
    void setSelected(int row, bool on);

    const QVector<Field> m_fields;
    KrHeldParticipants *m_held;
    QPointer<MeetingRosterModel> m_source;
    // Listing numbers up to this one were let go by clearAll.
    quint32 m_clearedUpTo = 0;
    // The selected shown rows' records (a row that stops being shown loses its selection).
    QSet<const CParticipant *> m_selected;
};

} // namespace KR
