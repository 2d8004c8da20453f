/*
 * Mirrors the roster's list model as a sortable table whose cells are worked out from the records
 * when the view asks. setRoster connects to the roster: listed and unlisted add and drop rows,
 * while renamed and attributeChanged set marks and announce single cells as changed. Rows live in
 * m_rows, and m_places remembers for each record where its row was last seen; append, remove,
 * clear and sort keep the two in step. The model holds bare record pointers, so a row has to go
 * before its record does.
 */
#include "panels/participants/participanttablemodel.h"

#include <algorithm>
#include <numeric>

#include "app/core/kr.h"
#include "meeting/cparticipant.h"
#include "meeting/meetingroster.h"

// Fonts and brushes are made once here, because data() hands them out for each cell it is asked
// about.
ParticipantTableModel::ParticipantTableModel(QObject *parent)
    : QAbstractTableModel(parent)
    , m_highlight(QColor(Qt::red))
    , m_plain(QColor(Qt::black))
{
    // A presenter's name is bold, a moderator's italic.
    for (int presenter = 0; presenter < 2; ++presenter) {
        // The index is presenter * 2 + moderator: a presenter who is no moderator gets 1 * 2 + 0 =
        // 2, bold and upright.
        for (int moderator = 0; moderator < 2; ++moderator)
            m_nameFonts[presenter * 2 + moderator] =
                QFont(QStringLiteral("Sans Serif"), 8, presenter ? QFont::Bold : QFont::Normal, moderator);
    }
    // Neither gives gray (0), voice alone magenta (1), text chat alone black (2), both blue (3).
    const Qt::GlobalColor voiceColours[4] = {Qt::gray, Qt::magenta, Qt::black, Qt::blue}; // text chat * 2 + voice
    for (int i = 0; i < 4; ++i)
        m_voiceBrushes[i] = QColor(voiceColours[i]);
}

ParticipantTableModel::~ParticipantTableModel()
{
    // Cut while the rows and hashes still exist: QObject's own destructor would do it only after
    // these members are gone.
    for (const QMetaObject::Connection &c : qAsConst(m_followed))
        disconnect(c);
}

void ParticipantTableModel::setRoster(MeetingRoster *roster)
{
    // Giving the same roster again keeps the rows, their order and their marks.
    if (roster == m_roster)
        return;
    // The old roster is cut off before the table is emptied, so it can add no row afterwards.
    for (const QMetaObject::Connection &c : qAsConst(m_followed))
        disconnect(c);
    m_followed.clear();
    clear();
    m_roster = roster;
    if (!roster)
        return;
    // The rows are the roster's list model's, in the order this view sorts them; which cells a
    // change repaints is the roster's announcement of the attribute that changed.
    const MeetingRosterModel *listed = roster->model();
    m_followed = {
        connect(listed, &QAbstractItemModel::rowsInserted, this,
                [this, listed](const QModelIndex &, int first, int last) {
                    // Ascending, so new rows keep the roster's order at the end of this table.
                    for (int row = first; row <= last; ++row)
                        this->listed(listed->participantAt(row));
                }),
        connect(listed, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                [this, listed](const QModelIndex &, int first, int last) {
                    // The roster's rows are still there at this signal, so participantAt answers.
                    // Going from the last to the first leaves the remembered places of the others
                    // in the range valid while the table is unsorted.
                    for (int row = last; row >= first; --row)
                        unlisted(listed->participantAt(row));
                }),
        connect(listed, &QAbstractItemModel::modelReset, this, &ParticipantTableModel::clear),
        connect(roster, &MeetingRoster::participantRenamed, this, &ParticipantTableModel::renamed),
        connect(roster, &MeetingRoster::attributeChanged, this, &ParticipantTableModel::attributeChanged),
        // Its records go with it: no row may point to them.
        connect(roster, &QObject::destroyed, this, [this] { setRoster(nullptr); }),
    };
}

void ParticipantTableModel::showRole(int row, CParticipant *p)
{
    if (!m_rolesShown)
        return;
    setMarks(row, RoleShown);
    setToolTip(row, Kr::plainText(QStringLiteral("%1 [%2]").arg(p->shownName(), p->roleText())));
}

// A null record or one that already has a row is passed over without a signal. Otherwise append
// has put it last, which is why the row is size - 1.
void ParticipantTableModel::listed(CParticipant *p)
{
    // The row arrives whole: the view lays out and paints the one new row.
    if (!append(p))
        return;
    showRole(m_rows.size() - 1, p);
    emit participantShown(p);
}

// participantHidden goes out when the row is already gone but the record still lives, so a
// receiver may read the record, while rowOf answers -1 for it.
void ParticipantTableModel::unlisted(CParticipant *p)
{
    if (remove(p))
        emit participantHidden(p);
}

// A record without a row gives -1, which cellChanged ignores.
void ParticipantTableModel::renamed(CParticipant *p) { cellChanged(rowOf(p), ColumnName); }

void ParticipantTableModel::attributeChanged(CParticipant *p, int attribute)
{
    const int row = rowOf(p);
    if (row < 0)
        return;
    // The cells read the record when they are painted: a change repaints the cells that show the
    // attribute, each on its own (the table repaints all its rows for a change of several cells).
    // The name's font and the voice cell's colour are the view's until a change of their attributes.
    bool voiceCell = false, nameCell = false, roleCells = false;
    switch (attribute) {
    case Voice:
    case TextChat:
        setMarks(row, VoiceColoured);
        voiceCell = true;
        break;
    case Muted:
    case HandRaised:
    case HandRaiseAccepted:
        voiceCell = true;
        break;
    case Presenter:
    case Moderator:
    case Controller:
    case Host:
    case RemoteSupport:
    case CanPresent:
    case Support:
        setMarks(row, NameStyled);
        nameCell = roleCells = true;
        break;
    default:
        break;
    }
    // With roles shown, a change of any attribute renews the picture mark and the tip: Muted then
    // repaints the voice cell and the name cell.
    if (m_rolesShown) {
        showRole(row, p);
        nameCell = true;
    }
    if (voiceCell)
        cellChanged(row, ColumnVoice);
    if (nameCell)
        cellChanged(row, ColumnName);
    if (roleCells) {
        cellChanged(row, ColumnRole);
        cellChanged(row, ColumnSortKey);
    }
}

// The table is flat: a valid parent is a cell, and cells have no children.
int ParticipantTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows.size();
}

int ParticipantTableModel::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : ColumnCount; }

Qt::ItemFlags ParticipantTableModel::flags(const QModelIndex &) const
{
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}

// Roles without an answer fall through to an empty QVariant, which leaves the view its own
// default. That is how an unmarked row keeps the view's font and colours.
QVariant ParticipantTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size() || index.column() >= ColumnCount)
        return QVariant();
    const Row &row = m_rows.at(index.row());
    const CParticipant *p = row.participant;
    const bool text = role == Qt::DisplayRole || role == Qt::EditRole;
    switch (index.column()) {
    case ColumnVoice:
        if (text)
            return QString();
        if (role == Qt::DecorationRole)
            return icon(p->voiceIcon());
        // The array has four brushes, so both attributes must come as 0 or 1.
        if (role == Qt::ForegroundRole && (row.marks & VoiceColoured))
            return m_voiceBrushes[p->attribute(TextChat) * 2 + p->attribute(Voice)];
        break;
    case ColumnName:
        if (text)
            return p->shownName();
        if (role == Qt::DecorationRole && (row.marks & RoleShown))
            return icon(p->roleIcon());
        if (role == Qt::FontRole && (row.marks & NameStyled))
            return m_nameFonts[p->attribute(Presenter) * 2 + p->attribute(Moderator)];
        // Highlighted wins when both marks are set; with neither, the view's own text colour
        // stays.
        if (role == Qt::ForegroundRole && (row.marks & HighlightMarks))
            return row.marks & Highlighted ? m_highlight : m_plain;
        if (role == Qt::ToolTipRole) {
            auto tip = m_toolTips.constFind(row.participant);
            if (tip != m_toolTips.constEnd())
                return *tip;
        }
        break;
    case ColumnRole:
        if (text)
            return p->roleText();
        break;
    case ColumnJoined:
        if (text)
            return p->joinTimeText();
        break;
    case ColumnSortKey:
        if (text)
            return p->sortKey();
        break;
    default:
        break;
    }
    return QVariant();
}

// A strict "less than", as std::stable_sort requires: equal rows answer false both ways round.
// Names are ordered by displayName, whereas the cell shows shownName.
bool ParticipantTableModel::lessThan(const Row &a, const Row &b, int column) const
{
    const CParticipant *l = a.participant;
    const CParticipant *r = b.participant;
    switch (column) {
    case ColumnName:
        return l->displayName().compare(r->displayName()) < 0;
    case ColumnRole:
        return l->roleText().compare(r->roleText()) < 0;
    case ColumnJoined:
        return l->joinTimeText().compare(r->joinTimeText()) < 0;
    case ColumnSortKey:
        return l->sortKey() < r->sortKey();
    default:
        return false; // the voice cells have no text: all equal
    }
}

// Sorts row numbers instead of rows, so that the same permutation can then move the views'
// persistent indexes, such as the selection.
void ParticipantTableModel::sort(int column, Qt::SortOrder order)
{
    if (column < 0 || column >= ColumnCount || m_rows.isEmpty())
        return;
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    QVector<int> from(m_rows.size());
    std::iota(from.begin(), from.end(), 0);
    std::stable_sort(from.begin(), from.end(), [&](int a, int b) {
        // Descending swaps the operands rather than negating the result, so equal rows keep their
        // order in both directions.
        return order == Qt::AscendingOrder ? lessThan(m_rows.at(a), m_rows.at(b), column)
                                           : lessThan(m_rows.at(b), m_rows.at(a), column);
    });
    // from maps new to old and to maps old to new. Rows C, A, B sorted by name give from = {1, 2,
    // 0} and to = {2, 0, 1}: C, once row 0, is now row 2.
    QVector<Row> sorted(m_rows.size());
    QVector<int> to(m_rows.size());
    for (int i = 0; i < from.size(); ++i) {
        sorted[i] = m_rows.at(from.at(i));
        to[from.at(i)] = i;
        m_places.insert(sorted.at(i).participant, i);
    }
    m_rows = sorted;
    // Read only after layoutAboutToBeChanged, since views may create persistent indexes in answer
    // to that signal.
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex &index : before)
        after << this->index(to.at(index.row()), index.column());
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

// The place is stored before endInsertRows, so whoever reacts to rowsInserted can already find the
// record.
bool ParticipantTableModel::append(CParticipant *participant, quint8 marks)
{
    if (!participant || m_places.contains(participant))
        return false;
    const int row = m_rows.size();
    beginInsertRows(QModelIndex(), row, row);
    m_rows.append(Row{participant, marks});
    m_places.insert(participant, row);
    endInsertRows();
    return true;
}

// The rows below move up by one while their remembered places stay as they were; findRow corrects
// each when it is next asked for.
bool ParticipantTableModel::remove(CParticipant *participant)
{
    const int row = findRow(participant);
    if (row < 0)
        return false;
    beginRemoveRows(QModelIndex(), row, row);
    m_rows.remove(row);
    m_places.remove(participant);
    m_toolTips.remove(participant);
    endRemoveRows();
    return true;
}

// Emits the reset only, no participantHidden for the single records. The pictures in m_icons stay.
void ParticipantTableModel::clear()
{
    beginResetModel();
    m_rows.clear();
    m_places.clear();
    m_toolTips.clear();
    endResetModel();
}

// A record at place 5 sits in row 4 once row 2 is removed: the search tries 5, then 4, and
// remembers 4. Starting no lower than the last row covers a place that now lies beyond the end.
int ParticipantTableModel::findRow(CParticipant *participant) const
{
    auto place = m_places.find(participant);
    if (place == m_places.end())
        return -1;
    for (int row = std::min(*place, int(m_rows.size()) - 1); row >= 0; --row) {
        if (m_rows.at(row).participant == participant) {
            *place = row;
            return row;
        }
    }
    return -1; // not reached: every placed record has a row at or above its place
}

int ParticipantTableModel::rowOf(CParticipant *participant) const { return findRow(participant); }

CParticipant *ParticipantTableModel::participantAt(int row) const
{
    return row >= 0 && row < m_rows.size() ? m_rows.at(row).participant : nullptr;
}

// Clears first and then sets, so a bit given in both ends up set. Marks 0x09 with set 0x10 and
// cleared 0x08 become 0x11.
void ParticipantTableModel::setMarks(int row, quint8 set, quint8 cleared)
{
    if (row >= 0 && row < m_rows.size()) {
        Row &r = m_rows[row];
        r.marks = quint8((r.marks & ~cleared) | set);
    }
}

void ParticipantTableModel::setMarksOfAll(quint8 set, quint8 cleared)
{
    // Without rows there is no last index to announce.
    if (m_rows.isEmpty())
        return;
    for (Row &r : m_rows)
        r.marks = quint8((r.marks & ~cleared) | set);
    emit dataChanged(index(0, ColumnName), index(m_rows.size() - 1, ColumnName));
}

// Tips are kept by record, not by row, so a sort needs no change to them.
void ParticipantTableModel::setToolTip(int row, const QString &tip)
{
    if (!tip.isEmpty() && row >= 0 && row < m_rows.size())
        m_toolTips.insert(m_rows.at(row).participant, tip);
}

// A row out of range, -1 included, is ignored, so callers can pass rowOf's answer unchecked.
void ParticipantTableModel::cellChanged(int row, int column)
{
    if (row >= 0 && row < m_rows.size()) {
        const QModelIndex cell = index(row, column);
        emit dataChanged(cell, cell);
    }
}

QIcon ParticipantTableModel::icon(const QString &path) const
{
    // A handful of pictures serve every row: reading the file again for each row painted would
    // cost a meeting of thousands seconds.
    auto found = m_icons.find(path);
    if (found == m_icons.end())
        found = m_icons.insert(path, QIcon(path));
    return *found;
}

#include "moc_participanttablemodel.cpp"
