#pragma once
// ParticipantTableModel: the table of the roster's listed participants, as the participant dock's
// view (and the scene, which shows that view) reads it. A row is a listed record and a few marks;
// every cell is worked out from the record when the view asks, so a participant costs the table a
// pointer and a byte instead of a row of items holding copies of its texts.
//
// It is the dock's view of the roster's one list model (MeetingRosterModel, MeetingRoster::model)
// it is given by setRoster: a row arrives there, gets one here; one that goes there loses it here
// before its record goes; a new call empties both; a change of a participant repaints the cells
// that show it. What the table keeps is its own: the order the view sorted the rows in (rows keep
// the order they were listed in until the view sorts them; a sort moves rows, and new rows go after
// the last one), the rows' marks and tips.

#include <QtCore/QAbstractTableModel>
#include <QtCore/QHash>
#include <QtCore/QVector>
#include <QtGui/QBrush>
#include <QtGui/QFont>
#include <QtGui/QIcon>

class CParticipant;
class MeetingRoster;

class ParticipantTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column { ColumnVoice, ColumnName, ColumnRole, ColumnJoined, ColumnSortKey, ColumnCount };

    // What a row shows beyond its record. A row starts in the view's font and colours; the dock
    // marks it once a change of the record gives it its own.
    enum Mark : quint8 {
        VoiceColoured = 0x01, // the voice cell's colour follows voice and text chat
        NameStyled = 0x02,    // the name's font follows presenter and moderator
        RoleShown = 0x04,     // the name shows the role picture
        Highlighted = 0x08,   // the name in red
        Unhighlighted = 0x10, // the name in black, after a highlight was taken away
        HighlightMarks = Highlighted | Unhighlighted
    };

    explicit ParticipantTableModel(QObject *parent = nullptr);
    ~ParticipantTableModel() override;

    // The roster whose listed participants are the rows (none: no rows). The table is emptied and
    // fills with what the roster lists from then on. A roster that goes takes its rows along.
    void setRoster(MeetingRoster *roster);
    MeetingRoster *roster() const { return m_roster; }
    // Whether names show their role picture and tip (the maker's staff with role information on).
    void setRolesShown(bool shown) { m_rolesShown = shown; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    // Stable, as the view has always sorted: equal keys keep their order.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    // False when the record has a row already.
    bool append(CParticipant *participant, quint8 marks = 0);
    // False when the record has no row.
    bool remove(CParticipant *participant);
    // Every row goes (one reset).
    void clear();
    // The row of a record, -1 when it has none.
    int rowOf(CParticipant *participant) const;
    CParticipant *participantAt(int row) const;

    // Sets and clears marks of a row (see rowOf); the row is not repainted (see cellChanged).
    void setMarks(int row, quint8 set, quint8 cleared = 0);
    // Marks every row, then announces the name cells of all of them as changed.
    void setMarksOfAll(quint8 set, quint8 cleared);
    // The name's tool tip of a row, kept as given until the next one; an empty text keeps the row's.
    void setToolTip(int row, const QString &tip);

    // A cell of a row shows something new.
    void cellChanged(int row, int column);

    // The picture of a path, read once for all rows.
    QIcon icon(const QString &path) const;

signals:
    // A listed participant got its row, or lost it (before its record goes).
    void participantShown(CParticipant *participant);
    void participantHidden(CParticipant *participant);

private:
    void listed(CParticipant *participant);
    void unlisted(CParticipant *participant);
    void renamed(CParticipant *participant);
    void attributeChanged(CParticipant *participant, int attribute);
    void showRole(int row, CParticipant *participant);

    struct Row
    {
        CParticipant *participant;
        quint8 marks;
    };
    int findRow(CParticipant *participant) const;
    bool lessThan(const Row &a, const Row &b, int column) const;

    MeetingRoster *m_roster = nullptr;
    QList<QMetaObject::Connection> m_followed;
    bool m_rolesShown = false;
    QVector<Row> m_rows;
    // Where each record's row was last seen. Rows only move up when one above goes, so a stale
    // place is found again by looking upwards from it; a sort writes them all anew.
    mutable QHash<CParticipant *, int> m_places;
    QHash<CParticipant *, QString> m_toolTips;
    mutable QHash<QString, QIcon> m_icons;
    // The name's fonts (by presenter * 2 + moderator) and the voice cell's colours (by text chat * 2
    // + voice): the rows share these few values.
    QFont m_nameFonts[4];
    QBrush m_voiceBrushes[4];
    QBrush m_highlight;
    QBrush m_plain;
};
