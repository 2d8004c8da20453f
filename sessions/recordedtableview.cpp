/*
 * Keeps a map from key to full recording in step with the model's rows, whose hidden first column
 * holds the same key. Adding, updating and removing work on both and then emit a signal, so a
 * listener can mirror the list. Reading runs the other way, from row to key to map entry, and
 * hands out a copy. Presses, keys and menu choices end as select, join, edit or remove signals;
 * the table itself changes no recording on their account. setupColumns has to come first, because
 * without a model a recording enters the map but gets no row.
 */
#include "sessions/recordedtableview.h"

#include <QtGui/QStandardItemModel>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QMenu>
#include <QtWidgets/QToolTip>

#include "app/core/kr.h"
#include "platform/krhresult.h"
#include "sessions/isessionshost.h"
#include "sessions/numericsortitem.h"

namespace {

// Rows whose o flag is off are in italics; in a host's menu the same flag enables renaming and
// deleting.
QFont recordedCellFont(const CRecordedSession &r)
{
    QFont font(QStringLiteral("Sans Serif"), 8);
    font.setWeight(QFont::Normal);
    font.setItalic(!r.o);
    return font;
}

// A value of 4294967297 (2^32 + 1) keeps only its low 32 bits and is shown as 1 second.
QString durationCell(qint64 seconds)
{
    // The service sends 64 bits; the text takes the low 32 as the duration in seconds.
    return seconds < 0 ? RecordedTableView::tr("unknown") : Kr::durationText(int(quint32(quint64(seconds))));
}

// Qt menus read a single & as a shortcut marker, so "A & B" must be passed as "A && B" to show
// one.
QString doubledAmpersands(QString text) { return text.replace(QLatin1Char('&'), QStringLiteral("&&")); }

} // namespace

QString RecordedTableView::displayText(const CRecordedSession &r)
{
    // Both markers are filled in one pass, so a name that itself contains "%2" stays as it is.
    return QStringLiteral("\"%1\" (%2)").arg(r.d.isEmpty() ? r.n : r.d, r.h);
}

// A press counts only its own button; the press timer's time-out is handled at once. Sorted by
// "Date Created", newest first, once sorting is on.
RecordedTableView::RecordedTableView(QWidget *parent)
    : KeyedTableView(parent, false, false, ColumnCreated, Qt::DescendingOrder)
{
    // Lets recordings travel as arguments of queued signals, which copy them by type.
    qRegisterMetaType<CRecordedSession>();
    m_mouseTip = tr("Double-Click to Play the Recording,\n Right-Click for more Options\n");
    m_keyTip = tr("Press Enter to Play the Recording,\n Alt-Enter for more Options\n");
    setIconSize(QSize(12, 12));
    enableSorting(false);
    // Queued, so the menu opens after the handler that asked for it has returned.
    connect(this, qOverload<int>(&RecordedTableView::SignalShowMenu), this, &RecordedTableView::SlotShowMenu,
            Qt::QueuedConnection);
}

RecordedTableView::~RecordedTableView() = default;

void RecordedTableView::setupColumns(QStandardItemModel *model, bool headerVisible)
{
    if (!model)
        return;
    // The headings follow the order of the Column enum, since cells are addressed by those values.
    setUpColumns(model,
                 {QStringLiteral("key"), tr("Name"), tr("Description"), tr("Number"), tr("Duration"), tr("Date Created")},
                 headerVisible);
    setShowGrid(true);
}

// Returns the result of the last recording added, or 1 for an empty list. An empty list clears the
// table without emitting SignalListLoaded.
long RecordedTableView::setRecordings(const CRecordedSessionVector &list)
{
    clearRecordings();
    beginFill();
    long result = 1;
    for (const CRecordedSession &r : list)
        result = addRecording(r);
    endFill({ColumnDescription, ColumnNumber, ColumnDuration, ColumnCreated, ColumnName});
    if (!list.isEmpty())
        emit SignalListLoaded();
    return result;
}

long RecordedTableView::addRecording(const CRecordedSession &r)
{
    // insert() replaces an entry with the same key, yet a row is appended below in either case: a
    // key listed twice has one map entry and two rows.
    const auto stored = m_recordings.insert(r.h, r);
    if (!m_model)
        return KR_E_FAIL;
    const QFont font = recordedCellFont(r);
    const QString tip = Kr::plainText(m_mouseTip + displayText(r));
    QList<QStandardItem *> cells;
    cells << new QStandardItem(r.h) << new QStandardItem(r.n) << new QStandardItem(r.d) << new QStandardItem(r.h)
          << new NumericSortItem(durationCell(r.t), r.t) << new QStandardItem(r.cr);
    for (int c = ColumnName; c < ColumnCount; ++c) {
        cells[c]->setFont(font);
        cells[c]->setToolTip(tip);
    }
    cells[ColumnName]->setIcon(voiceIcon(r.hv));
    if (appendCells(cells) < 0)
        return KR_E_FAIL;
    // The pointer leads into m_recordings and holds only while the entry does, so receivers must
    // copy what they keep.
    emit SignalSessionAdded(&stored.value());
    return KR_S_OK;
}

// Touches the name cell alone; the other cells of the row stay as they are.
void RecordedTableView::fillNameCell(int row, const CRecordedSession &r)
{
    QStandardItem *cell = m_model->item(row, ColumnName);
    if (!cell)
        return;
    cell->setFont(recordedCellFont(r));
    cell->setText(r.n);
    cell->setIcon(voiceIcon(r.hv));
    cell->setToolTip(Kr::plainText(m_mouseTip + displayText(r)));
}

long RecordedTableView::updateRecording(const CRecordedSession &r)
{
    const int row = r.h.isEmpty() ? -1 : rowOfKey(r.h); // a recording without a key has no row
    const auto stored = m_recordings.insert(r.h, r);
    if (row >= 0)
        fillNameCell(row, r);
    emit SignalSessionUpdated(&stored.value());
    return KR_S_OK;
}

// Removes one row per call and reports success by the row alone. With two rows for a key, calls
// one and two succeed and the third fails, so a caller can loop until failure. The signal goes out
// on each call, the failing one included.
long RecordedTableView::removeRecordingByKey(const QString &key)
{
    const int row = key.isEmpty() ? -1 : rowOfKey(key);
    if (row >= 0)
        m_model->removeRow(row);
    m_recordings.remove(key);
    emit SignalSessionRemoved(key);
    return row >= 0 ? KR_S_OK : KR_E_FAIL;
}

long RecordedTableView::clearRecordings()
{
    const long result = clearModelRows() ? KR_S_OK : KR_E_FAIL;
    m_recordings.clear();
    emit SignalClearSessions();
    return result;
}

// On failure out is left untouched.
long RecordedTableView::findRecording(const QString &key, CRecordedSession &out) const
{
    const auto it = m_recordings.constFind(key);
    if (key.isEmpty() || it == m_recordings.constEnd())
        return KR_E_FAIL;
    out = it.value();
    return KR_S_OK;
}

long RecordedTableView::recordingAt(int row, CRecordedSession &out) const
{
    if (!m_model)
        return KR_E_FAIL;
    return findRecording(keyAt(row), out);
}

bool RecordedTableView::isPhoneEnabled() const { return m_host && m_host->isPhoneEnabled(); }

void RecordedTableView::announceRow(int row)
{
    CRecordedSession r;
    if (KR_SUCCEEDED(recordingAt(row, r)))
        emit SignalSelectSession(r);
}

void RecordedTableView::joinRow(int row)
{
    CRecordedSession r;
    if (KR_SUCCEEDED(recordingAt(row, r))) {
        // Only this copy loses its hv flag; the map entry keeps it.
        r.hv = r.hv && isPhoneEnabled();
        emit SignalJoinSession(r);
    }
}

void RecordedTableView::keyboardCurrent(int row)
{
    CRecordedSession r;
    if (KR_SUCCEEDED(recordingAt(row, r))) {
        emit SignalSelectSession(r);
        QToolTip::showText(mapToGlobal(pos()) + QPoint(80, -70), Kr::plainText(m_keyTip + displayText(r)), this);
    }
}

// The menu is always for the row under the last press, whatever row the signal named.
void RecordedTableView::SlotShowMenu(int)
{
    stopPressTimer();
    const CAccountInfo account = m_host ? m_host->serviceAccount() : CAccountInfo();
    const QModelIndex index = indexAt(pressPos());
    if (!index.isValid())
        return;
    selectRow(index.row());
    CRecordedSession r;
    if (KR_FAILED(recordingAt(index.row(), r)))
        return;
    const QString text = doubledAmpersands(displayText(r));
    QMenu menu(m_host ? m_host->mainWindow() : nullptr);
    menu.setTitle(text);
    // Sent before the menu runs, so the owner knows the selection even if no entry is chosen.
    emit SignalSelectSession(r);

    MenuChoices choices(menu);
    const auto add = [&choices](const QString &icon, const QString &label, std::function<void()> f) {
        return choices.add(icon, label, std::move(f));
    };
    // The entries hold their own copy of the recording, so a list reloaded while the menu is open
    // does not affect them.
    const auto play = [this, r](bool voice) {
        CRecordedSession copy = r;
        copy.hv = voice;
        emit SignalJoinSession(copy);
    };
    const QString film = QStringLiteral("film.png");
    if (account.isHost) {
        if (isPhoneEnabled() && r.hv) {
            add(film, tr("Play %1 (use VoIP for me)").arg(text), [play] { play(true); });
            add(film, tr("Play %1 (disable VoIP for me)").arg(text), [play] { play(false); });
        } else {
            add(film, tr("Play %1").arg(text), [play] { play(false); });
        }
        add(QStringLiteral("freehand.png"), tr("Rename Recording"), [this, r] { emit SignalEditSession(r); })
            ->setEnabled(r.o);
        menu.addSeparator();
        add(QStringLiteral("delete2.png"), tr("Delete Recording"), [this, r] { emit SignalRemoveSession(r); })
            ->setEnabled(r.o);
    } else {
        // Passing true does not force voice: DialogRecord still combines the flag with the phone
        // preference.
        add(film, tr("Play %1").arg(text), [play] { play(true); });
    }
    const int column = index.column();
    // The column indexes the labels directly: a press on column 4 offers "Sort by Duration". The
    // range check keeps out the null label of the key column.
    if (m_sortingEnabled && column >= ColumnName && column <= ColumnCreated) {
        static const char *const labels[] = {nullptr, QT_TR_NOOP("Sort by Name"), QT_TR_NOOP("Sort by Description"),
                                             QT_TR_NOOP("Sort by Number"), QT_TR_NOOP("Sort by Duration"),
                                             QT_TR_NOOP("Sort by Date Created")};
        menu.addSeparator();
        add(QString(), tr(labels[column]), [this, column] { sortBy(column); });
    }
    choices.run(globalPressPos());
}
