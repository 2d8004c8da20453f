#pragma once
// MeetingRosterModel: the roster's listed participants as the one list model every view of them
// reads: the participant dock's table and the scene's participant lists are views of it. A row
// is a listed record, in the order the records were listed; every value is read from the record
// when asked, so the model holds a pointer per participant and no copy of its texts.
//
// The roster owns it (MeetingRoster::model), and it is the first to hear the roster's
// announcements: a row arrives when a record is listed and goes, before the record, when it is
// unlisted; a change of a listed record (its update, its new name) is a change of its row. A new
// call empties it (one reset), which the roster does itself while the records are still there.

#include <QtCore/QAbstractListModel>
#include <QtCore/QVector>

class CParticipant;
class MeetingRoster;

class MeetingRosterModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role {
        ParticipantRole = Qt::UserRole + 1, // the record (CParticipant *)
        NameRole,                           // display name
        RoleTextRole,
        JoinTimeRole, // as text (Qt::TextDate)
        CallGuidRole,
        ClientGuidRole,
        IsModeratorRole,
        IsHandRaisedRole,
        IsHostRole,
        // Moderator, presenter, sharing, hand raised or accepted: who matters when the
        // presentation or control is handed over.
        IsVipRole,
        ListingRole // the roster's listing number (the rows' order)
    };

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The record of a row; null outside the rows.
    CParticipant *participantAt(int row) const;
    // The row of a listed record, -1 for one not listed here.
    int rowOf(const CParticipant *participant) const;
    const QVector<CParticipant *> &participants() const { return m_rows; }

    // Whether the record is one the lists hand the presentation or control to (IsVipRole).
    static bool isVip(const CParticipant *participant);

private:
    friend class MeetingRoster;
    explicit MeetingRosterModel(MeetingRoster *roster);

    // The record was just given the highest listing number.
    void append(CParticipant *participant);
    // Before the record loses its listing number.
    void remove(CParticipant *participant);
    // The roster's side: every row goes.
    void clear();
    void changed(CParticipant *participant);

    // In the order of the records' listing numbers: a record's row is found by its number.
    QVector<CParticipant *> m_rows;
};
