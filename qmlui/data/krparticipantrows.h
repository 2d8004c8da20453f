#pragma once
// KrParticipantRows: what the participant, moderator and VIP lists share. Each is a view of the
// roster's one list model (MeetingRosterModel, which the participant dock's table reads too): it
// holds the roster's listed participants its rule admits (its full list), shows those its filter
// passes (a text search over names and role texts, or without one what the list shows of its
// own), and names the roles a view reads (each list gives the fields it shows, in the order of its
// role numbers, from 33). Every value is read from the participant's record when asked; what a
// list keeps is its own: which records it holds and shows (pointers, in the roster's order), the
// search, the selection, and where the list was emptied (see clearAll).
//
// The roster's rows arrive at its end and keep their order, so a record's place in either list
// is found by its listing number (a binary search) and a newcomer is appended: a meeting of
// thousands fills in time linear in its announcements.

#include <QtCore/QAbstractListModel>
#include <QtCore/QPointer>
#include <QtCore/QSet>
#include <QtCore/QVector>

#include "meeting/meetingroster.h"
#include "meeting/meetingsession.h"
#include "qmlui/data/krscene.h"

namespace KR {

class KrParticipantRows : public QAbstractListModel
{
public:
    // The record fields a list can show; a list's roles are its fields in the order it gives them,
    // numbered from 33.
    enum class Field { Name, Role, Time, Guid, IsModerator, IsHandRaised, IsSelected, IsHost };

    // A list of the given scene (null: of none; it follows nothing then).
    KrParticipantRows(KrScene *scene, QObject *parent, QVector<Field> fields);
    ~KrParticipantRows() override;

    // A list: rows have no children.
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QHash<int, QByteArray> roleNames() const override;
    QVariant data(const QModelIndex &index, int role) const override;

    // The record of a shown row; null outside the rows.
    CParticipant *participantAt(int row) const;

    // The chat conversations are participant records without rows.
    static bool isChatPseudoParticipant(const CParticipant *p);

    // The list model the list reads (the roster's; init takes the scene host's). The list holds
    // what its rule admits of the model's rows from now (one reset).
    void setRosterModel(MeetingRosterModel *model);
    MeetingRosterModel *rosterModel() const { return m_source; }

protected:
    static constexpr int FirstRole = 33;

    // The scene's seams and answers; null (or nothing) without a scene or its host.
    IKrSceneHost *sceneHost() const { return m_scene ? m_scene->host() : nullptr; }
    IKrSceneSharingHost *sceneSharingHost() const { return m_scene ? m_scene->sharingHost() : nullptr; }
    bool sceneInCall() const { return m_scene && m_scene->inCall(); }
    bool localUserMay(MeetingCapabilities::Action action) const { return m_scene && m_scene->localUserMay(action); }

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
    // A changed row of the roster, before the list looks at it again: a list whose rule depends on
    // what happened (not only on the record as it is now) takes note here.
    virtual void rowChanging(const CParticipant *p) { Q_UNUSED(p); }
    // A row of the roster goes (its record with it), whether the list held it or not.
    virtual void rowLeaving(const CParticipant *p) { Q_UNUSED(p); }
    // A participant came to be held (its row, when shown, is there), or was let go (its row gone).
    virtual void heldArrived(const CParticipant *p) { Q_UNUSED(p); }
    virtual void heldLeft(const CParticipant *p, bool wasShown)
    {
        Q_UNUSED(p);
        Q_UNUSED(wasShown);
    }

    // Lets a leaving participant go now (its row, when shown, with it), as the roster's list model
    // does right after announcing the leave; nothing when the list does not hold it.
    void release(const CParticipant *p);

    // Whether the filter passes a held participant (the search, or what the list shows without one).
    bool shownByFilter(const CParticipant *p) const;
    // How many participants the full list holds.
    int heldCount() const { return m_held.size(); }
    bool isHeld(const CParticipant *p) const { return placeIn(m_held, p) >= 0; }
    // The shown row of the record, -1 when none.
    int shownRow(const CParticipant *p) const { return placeIn(m_shown, p); }
    // The shown record with that call GUID; null when none.
    CParticipant *shownParticipant(const QString &callGuid) const;

    // A non-empty text shows every held participant whose name or role contains it (ignoring
    // case); the empty text shows what shownWithoutSearch admits. Rows that stay keep their
    // selection.
    void runSearch(const QString &text);
    // Shows what the empty search shows; the next change of the roster filters with the text again.
    void stopSearch();
    // Brings a stopped search back (a change of the roster came in).
    void resettle();
    // The list lets go of everybody it holds now (one reset): a participant listed from now on is
    // held by the list's rule; those listed before stay out.
    void clearAll();

    void selectRows(int startIndex, int endIndex);
    void clearRowSelection();
    bool isSelected(const CParticipant *p) const { return m_selected.contains(p); }

    QPointer<MeetingRoster> m_roster;
    bool m_searching = false;
    QString m_searchText;

private:
    using Records = QVector<CParticipant *>;
    bool admits(const CParticipant *p) const;
    // Where the record stands in a list ordered by listing numbers; -1 when not there.
    static int placeIn(const Records &list, const CParticipant *p);
    static int insertionPlace(const Records &list, const CParticipant *p);

    void entered(int first, int last);
    void changed(int first, int last);
    void leaving(int first, int last);
    // Holds, or lets go of, the record as the rule says now; shows or hides its row as the filter says.
    void settle(CParticipant *p);
    void letGo(int heldPlace);
    void showAt(int row, CParticipant *p);
    void hideAt(int row);
    // The shown rows brought to what the filter passes now.
    void refilter();
    void rebuild();
    void setSelected(int row, bool on);

    KrScene *m_scene; // outlives its lists
    const QVector<Field> m_fields;
    QPointer<MeetingRosterModel> m_source;
    Records m_held;  // the full list
    Records m_shown; // the rows, a part of the full list
    // Listing numbers up to this one were let go by clearAll.
    quint32 m_clearedUpTo = 0;
    // The selected shown rows' records (a row that stops being shown loses its selection).
    QSet<const CParticipant *> m_selected;
};

} // namespace KR
