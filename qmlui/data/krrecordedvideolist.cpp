/*
 * Holds the recordings twice: m_all has each one announced, trashed ones included, and m_rows has
 * copies of those the view shows. Signals of the recorder link and the service change m_all first;
 * viewRows then derives the rows from m_view, m_viewCode and m_search, and showRows merges them
 * into m_rows by key so that the selection survives. A newly announced recording is the exception:
 * it waits in m_all until the next filterList or rebuild. Selection lives in m_rows alone.
 * Deleting, restoring, recording and playback are requests passed on to the service, the recorder
 * link or the terminal.
 */
#include "qmlui/data/krrecordedvideolist.h"

#include <QtCore/QDateTime>
#include <QtCore/QTimer>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>

#include "app/core/kr.h"
#include "app/core/pref.h"
#include "qmlui/data/krparticipantlist.h"
#include "qmlui/data/krrecorderlink.h"
#include "qmlui/data/krrecorderterminallink.h"
#include "qmlui/data/krscene.h"
#include "qmlui/data/krservicelink.h"
#include "qmlui/data/krsessionlist.h"
#include "qmlui/data/krsessionoptions.h"
#include "qmlui/data/krsharinglink.h"

namespace KR {

namespace {
// createdDate is text, parsed with this format to order arrivals and to match date searches. Text
// in another form gives an invalid date, which no date search matches.
const QString kDateFormat = QStringLiteral("yyyy-MM-dd hh:mm:ss.z");

// Delete and undelete requests take a whole session record; only h, the key, is filled in here.
CRecordedSession keyOnly(const QString &key)
{
    CRecordedSession r;
    r.h = key;
    return r;
}

// Used by showRows for a row that stays. The incoming copy from viewRows is never toggled, so the
// shown row's own toggle is put back after the overwrite. The comparison has to come before the
// overwrite, and it leaves out the toggle, so a difference in selection alone does not count as a
// change.
bool mergeKeepingToggle(KrRecordedVideoItem &kept, const KrRecordedVideoItem &w)
{
    const bool changed = kept.name != w.name || kept.description != w.description || kept.number != w.number ||
                         kept.duration != w.duration || kept.createdDate != w.createdDate ||
                         kept.isRecording != w.isRecording || kept.isInTrashCan != w.isInTrashCan ||
                         kept.isLocked != w.isLocked || kept.isMine != w.isMine || kept.shares != w.shares ||
                         kept.isSharedToCurrentSession != w.isSharedToCurrentSession;
    const bool toggled = kept.isToggled;
    kept = w;
    kept.isToggled = toggled;
    return changed;
}
} // namespace

KrRecordedVideoList::KrRecordedVideoList(KrScene *scene, QObject *parent) : KrRowModel(parent), m_scene(scene) {}

void KrRecordedVideoList::init()
{
    // Without a scene host nothing is connected, and the list stays empty unless its slots are
    // called directly.
    if (!m_scene->host())
        return;
    if (KrRecorderLink *table = m_scene->sharingHost()->recordDialog()) {
        connect(table, &KrRecorderLink::SignalSessionAdded, this, &KrRecordedVideoList::SlotSessionAdded);
        connect(table, &KrRecorderLink::SignalSessionUpdated, this, &KrRecordedVideoList::SlotSessionUpdated);
        connect(table, &KrRecorderLink::SignalSessionRemoved, this, &KrRecordedVideoList::SlotSessionRemoved);
        connect(table, &KrRecorderLink::SignalListLoaded, this, &KrRecordedVideoList::SlotListLoaded);
    }
    connect(m_scene, &KrScene::SignalValidateSuccess, this, &KrRecordedVideoList::SlotRefreshList);
    if (KrServiceLink *s = service()) {
        connect(s, &KrServiceLink::SignalXpsStartRecording, this, &KrRecordedVideoList::SlotStartRecording);
        connect(s, &KrServiceLink::SignalXpsStopRecording, this, &KrRecordedVideoList::SlotStopRecording);
    }
    // Read once, here; the delayed start of playback does nothing unless it is true.
    m_hasRecorder = m_scene->sharingHost()->recorderTerminal() && m_scene->sharingHost()->recorderTerminal()->hasRecorder();
}

QHash<int, QByteArray> KrRecordedVideoList::roleNames() const
{
    return {{KeyRole, "key"},
            {NameRole, "name"},
            {DescriptionRole, "description"},
            {NumberRole, "number"},
            {DurationRole, "duration"},
            {CreatedDateRole, "createdDate"},
            {IsRecordingRole, "isRecording"},
            {IsInTrashCanRole, "isInTrashCan"},
            {IsLockedRole, "isLocked"},
            {IsToggledRole, "isToggled"},
            {IsSharedToCurrentSessionRole, "isSharedToCurrentSession"},
            {IsMineRole, "isMine"}};
}

QVariant KrRecordedVideoList::itemData(const KrRecordedVideoItem &item, int role) const
{
    // The item's shares have no role: a view learns of them only through isSharedToCurrentSession.
    switch (role) {
    case KeyRole: return item.key;
    case NameRole: return item.name;
    case DescriptionRole: return item.description;
    case NumberRole: return item.number;
    case DurationRole: return item.duration;
    case CreatedDateRole: return item.createdDate;
    case IsRecordingRole: return item.isRecording;
    case IsInTrashCanRole: return item.isInTrashCan;
    case IsLockedRole: return item.isLocked;
    case IsToggledRole: return item.isToggled;
    case IsSharedToCurrentSessionRole: return item.isSharedToCurrentSession;
    case IsMineRole: return item.isMine;
    default: return QVariant();
    }
}

KrRecorderLink *KrRecordedVideoList::recorder() const
{
    // Looked up at each use and null without a sharing host or its record dialog, so callers test
    // the result.
    return m_scene->sharingHost() ? m_scene->sharingHost()->recordDialog() : nullptr;
}
KrServiceLink *KrRecordedVideoList::service() const
{
    return m_scene->accountHost() ? m_scene->accountHost()->service() : nullptr;
}

// Leaves isSharedToCurrentSession and isToggled at the item's defaults, because a session record
// carries neither. Callers that replace a held item must carry the shared mark over themselves.
KrRecordedVideoItem KrRecordedVideoList::itemFrom(const CRecordedSession &s) const
{
    KrRecordedVideoItem item;
    item.key = s.h;
    item.name = s.n;
    item.description = s.d;
    item.number = s.ac;
    // Clamped before the cast to int, which could not hold a larger value: -5 becomes 0 and
    // 3000000000 becomes 2147483647.
    item.duration = Kr::durationText(int(qBound<qint64>(0, s.t, INT_MAX)));
    item.createdDate = s.cr;
    // Derived from m_recordingKey, not from the session. That key is empty after a stop, so
    // without the first test a session with an empty key would count as recording.
    item.isRecording = !s.h.isEmpty() && s.h == m_recordingKey;
    item.isInTrashCan = s.trash;
    item.isLocked = s.locked;
    item.isMine = s.o;
    item.shares = s.shares;
    return item;
}

QString KrRecordedVideoList::currentRoomCode() const
{
    KrSessionList *rooms = m_scene->host() ? m_scene->host()->roomList() : nullptr;
    return rooms ? rooms->currentAccessCode() : QString();
}

// The sharing client's code wins; when it is empty, or there is no client, the room list's current
// code stands in. The result can still be empty.
QString KrRecordedVideoList::meetingCode() const
{
    KrSharingLink *sharing = m_scene->sharingHost() ? m_scene->sharingHost()->sharingClient() : nullptr;
    const QString code = sharing ? sharing->sessionAccessCode() : QString();
    return code.isEmpty() ? currentRoomCode() : code;
}

int KrRecordedVideoList::fullIndex(const QString &key) const
{
    return indexOf(m_all, [&](const KrRecordedVideoItem &i) { return i.key == key; });
}

// --- Arrivals and changes -------------------------------------------------------------------------

void KrRecordedVideoList::SlotSessionAdded(const CRecordedSession *rSession)
{
    if (!rSession)
        return;
    KrRecordedVideoItem item = itemFrom(*rSession);
    const int at = fullIndex(item.key);
    // A key not held yet. It is marked against the current room and placed in m_all only.
    if (at < 0) {
        const QString room = currentRoomCode();
        item.isSharedToCurrentSession = !room.isEmpty() && item.shares.contains(room);
        const QDateTime created = QDateTime::fromString(item.createdDate, kDateFormat);
        // Only a recording strictly newer than the first goes to the front; any other goes to the
        // end, without being sorted in. With the first created on 2 May, one of 3 May is
        // prepended, and one of 1 May or with the very same time is appended.
        if (!m_all.isEmpty() && created > QDateTime::fromString(m_all.first().createdDate, kDateFormat))
            m_all.prepend(item);
        else
            m_all.append(item);
        return; // the view shows it when loading finishes and the panel filters again
    }
    // A repeated announcement of a held key is ignored unless it is the key a restore call put
    // into m_restoredKey.
    if (!m_restoredKey.isEmpty() && item.key == m_restoredKey) {
        item.isRecording = false;
        item.isInTrashCan = false;
        m_all[at] = item;
        const bool shown = indexOf(m_rows, [&](const KrRecordedVideoItem &i) { return i.key == item.key; }) >= 0;
        // m_trashOnly is set by filterList(bool), whichever its argument, so a restored recording
        // is not added to the rows then. Otherwise it is appended at once, unless a row with its
        // key is there already.
        if (!m_trashOnly && !shown)
            appendRow(item);
    }
}

void KrRecordedVideoList::updateShownRows(const KrRecordedVideoItem &item)
{
    int last = -1;
    for (int i = 0; i < m_rows.size(); ++i) {
        if (m_rows.at(i).key == item.key) {
            // The incoming item comes from a session record and knows nothing of the selection, so
            // the row's toggle is saved across the overwrite.
            const bool toggled = m_rows.at(i).isToggled;
            m_rows[i] = item;
            m_rows[i].isToggled = toggled;
            last = i;
        }
    }
    if (last >= 0)
        rowChanged(last);
}

void KrRecordedVideoList::SlotSessionUpdated(const CRecordedSession *rSession)
{
    if (!rSession)
        return;
    const int at = fullIndex(rSession->h);
    if (at < 0)
        return;
    KrRecordedVideoItem item = itemFrom(*rSession);
    // itemFrom does not set the shared mark, so it is taken from the held copy before that is
    // overwritten.
    item.isSharedToCurrentSession = m_all.at(at).isSharedToCurrentSession;
    m_all[at] = item;
    updateShownRows(item);
    showRows(viewRows()); // the view the user chose, not the everything view
}

void KrRecordedVideoList::SlotSessionRemoved(const QString &strKey)
{
    const int at = fullIndex(strKey);
    if (at < 0)
        return;
    // A removed recording stays in m_all, flagged as trashed, so the trash view can show it
    // without a reload. Its row goes, whichever view is shown.
    KrRecordedVideoItem &item = m_all[at];
    item.isRecording = false;
    item.isInTrashCan = true;
    item.isToggled = false;
    // Runs from the end, because a removal shifts the rows after it and a forward loop would skip
    // one.
    for (int i = m_rows.size() - 1; i >= 0; --i) {
        if (m_rows.at(i).key == strKey) {
            removeRowAt(i);
            m_suppressNextListLoaded = true;
        }
    }
}

void KrRecordedVideoList::SlotListLoaded()
{
    // SlotSessionRemoved sets this flag when it takes a shown row away. The next load report is
    // then swallowed once, and the one after it is passed on again.
    if (m_suppressNextListLoaded) {
        m_suppressNextListLoaded = false;
        return;
    }
    emit listLoaded();
}

void KrRecordedVideoList::SlotStartRecording(bool b, const CRecordedSession &session)
{
    // A start report with b false is handled as a stop.
    if (!b) {
        SlotStopRecording(false, session);
        return;
    }
    m_recordingStarted = true;
    m_recordingStopped = false;
    const int at = fullIndex(session.h);
    if (at < 0)
        return;
    // Must be set before itemFrom, which compares the session's key with it to fill in
    // isRecording.
    m_recordingKey = session.h;
    KrRecordedVideoItem item = itemFrom(session);
    item.isSharedToCurrentSession = m_all.at(at).isSharedToCurrentSession;
    m_all[at] = item;
    updateShownRows(item);
    showRows(viewRows());
}

void KrRecordedVideoList::SlotStopRecording(bool, const CRecordedSession &session)
{
    // Cleared before the lookup, so later updates through itemFrom no longer mark a recording as
    // running even when this session is not held.
    m_recordingKey.clear();
    m_recordingStopped = true;
    const int at = fullIndex(session.h);
    if (at < 0)
        return;
    // Only the trash, lock and share values are taken from the stop report; name, number, duration
    // and the rest stay as held until an update arrives.
    KrRecordedVideoItem &item = m_all[at];
    item.isInTrashCan = session.trash;
    item.isLocked = session.locked;
    item.shares = session.shares;
    item.isRecording = false;
    updateShownRows(item);
    showRows(viewRows());
}

// --- Clearing, reloading, views -------------------------------------------------------------------

void KrRecordedVideoList::SlotClearSessions()
{
    // Empties both lists but leaves m_view, m_viewCode and m_search alone, so a later rebuild
    // still follows the view the user chose.
    m_all.clear();
    while (!m_rows.isEmpty())
        removeRowAt(m_rows.size() - 1);
}

void KrRecordedVideoList::refreshList()
{
    // The lists must be emptied before the reload: SlotSessionAdded ignores keys it already holds,
    // so the fresh values would otherwise be dropped.
    SlotClearSessions();
    if (KrRecorderLink *r = recorder())
        r->refresh(true);
}

void KrRecordedVideoList::SlotRefreshList() { refreshList(); }

QVector<KrRecordedVideoItem> KrRecordedVideoList::viewRows() const
{
    QVector<KrRecordedVideoItem> rows;
    const QString room = currentRoomCode();
    const QString meeting = meetingCode();
    // Each item is copied, so the marks set below for the current view do not reach m_all.
    for (KrRecordedVideoItem item : m_all) {
        bool pass = false;
        switch (m_view) {
        case View::Room:
            // In effect: not trashed, and either shared to the code or the user's own with a
            // number containing it. For code "123" an own recording numbered "91234" passes, while
            // somebody else's with that number passes only if its shares list "123" itself.
            pass = !item.isInTrashCan &&
                   (item.number.contains(m_viewCode, Qt::CaseInsensitive) || item.shares.contains(m_viewCode)) &&
                   (item.shares.contains(m_viewCode) || item.isMine);
            item.isSharedToCurrentSession = item.shares.contains(m_viewCode);
            break;
        case View::Everything: {
            const bool sharedHere = !room.isEmpty() && item.shares.contains(room);
            // The user's own recordings pass, and those of others once they are shared to at least
            // one room.
            pass = !item.isInTrashCan && (item.isMine || !item.shares.isEmpty() || sharedHere);
            item.isSharedToCurrentSession = item.shares.contains(room);
            break;
        }
        case View::Trash:
            pass = item.isInTrashCan;
            // In the trash the mark refers to the meeting's code, which can differ from the room
            // list's current one used above.
            item.isSharedToCurrentSession = item.shares.contains(meeting);
            break;
        // Passes nothing, so showing this view empties the rows.
        case View::None: break;
        }
        // The search narrows what the view has passed. The mark is set against the meeting's code,
        // as filterCurrentList does, so rebuilt rows agree with those the search first showed.
        if (pass && !m_search.isEmpty()) {
            pass = matchesSearch(item, m_search);
            item.isSharedToCurrentSession = item.shares.contains(meeting);
        }
        if (pass) {
            // A row new to the view starts unselected; one already shown keeps its toggle through
            // mergeKeepingToggle.
            item.isToggled = false;
            rows.append(item);
        }
    }
    return rows;
}

void KrRecordedVideoList::showRows(const QVector<KrRecordedVideoItem> &rows)
{
    syncRows(rows, [](const KrRecordedVideoItem &i) { return i.key; }, mergeKeepingToggle);
}

// An empty code chooses the view of everything, any other the view of that room. The search is
// dropped first, since viewRows would go on applying it.
void KrRecordedVideoList::filterList(const QString &accessCode)
{
    m_trashOnly = false;
    m_view = accessCode.isEmpty() ? View::Everything : View::Room;
    m_viewCode = accessCode;
    m_search.clear();
    showRows(viewRows());
}

// With true the trash is shown, with false nothing at all. m_viewCode may stay as it was, because
// only the room view reads it.
void KrRecordedVideoList::filterList(bool bShowTrashOnly)
{
    m_trashOnly = true;
    m_view = bShowTrashOnly ? View::Trash : View::None;
    m_search.clear();
    showRows(viewRows());
}

void KrRecordedVideoList::filterCurrentList(const QString &strSearch)
{
    // Narrows the rows shown now; remembered so that changes keep the search.
    const QString meeting = meetingCode();
    // Starts from the shown rows, not from m_all, so a wider text does not bring back rows an
    // earlier search took out; calling filterList first restores the whole view. An empty text
    // matches each row and ends the remembered search.
    QVector<KrRecordedVideoItem> rows;
    for (KrRecordedVideoItem item : qAsConst(m_rows)) {
        if (matchesSearch(item, strSearch)) {
            item.isSharedToCurrentSession = item.shares.contains(meeting);
            rows.append(item);
        }
    }
    m_search = strSearch;
    showRows(rows);
}

bool KrRecordedVideoList::matchesSearch(const KrRecordedVideoItem &item, const QString &text)
{
    if (item.name.contains(text, Qt::CaseInsensitive) || item.number.contains(text, Qt::CaseInsensitive) ||
        item.key.contains(text, Qt::CaseInsensitive))
        return true;
    // Text found in neither name, number nor key may still be a whole date, month first or year
    // first, with one of three separators. "05/02/2024" and "2024-05-02" both find the recordings
    // made on 2 May 2024, at whatever time; "05/02" is no date and finds none.
    QDate date;
    for (const QString &sep : {QStringLiteral("/"), QStringLiteral(" "), QStringLiteral("-")}) {
        date = QDate::fromString(text, QStringLiteral("MM%1dd%1yyyy").arg(sep));
        if (!date.isValid())
            date = QDate::fromString(text, QStringLiteral("yyyy%1MM%1dd").arg(sep));
        if (date.isValid())
            break;
    }
    return date.isValid() && date == QDateTime::fromString(item.createdDate, kDateFormat).date();
}

// --- Selection ------------------------------------------------------------------------------------

void KrRecordedVideoList::invert(int row)
{
    // The row must exist; callers check the range or loop within it.
    m_rows[row].isToggled = !m_rows.at(row).isToggled;
    rowChanged(row);
}

void KrRecordedVideoList::toggle(int i)
{
    if (i < 0 || i >= m_rows.size())
        return;
    const bool shift = m_scene->host() && m_scene->host()->shiftDown();
    const bool ctrl = m_scene->host() && m_scene->host()->ctrlDown();
    if (shift) {
        // Without an anchor a shift click inverts just the clicked row. With a selected anchor it
        // inverts the rows after the anchor up to and including the clicked one: anchor 2 and a
        // click on 5 invert 3, 4 and 5, so one already selected among them is deselected. An
        // anchor that is not selected changes no row.
        if (m_anchor == -1) {
            invert(i);
        } else if (m_anchor >= 0 && m_anchor < m_rows.size() && m_rows.at(m_anchor).isToggled) {
            if (m_anchor < i) {
                for (int r = m_anchor + 1; r <= i; ++r)
                    invert(r);
            } else {
                for (int r = m_anchor - 1; r >= i; --r)
                    invert(r);
            }
        }
    } else if (ctrl) {
        invert(i);
    } else {
        // Clearing first means a plain click leaves exactly this row selected, even if it was
        // selected before.
        clearSelection();
        invert(i);
    }
    // Set last, because clearSelection resets the anchor to -1. It moves to the clicked row even
    // when a shift click inverted nothing.
    m_anchor = i;
}

void KrRecordedVideoList::clearSelection()
{
    m_anchor = -1;
    for (int i = 0; i < m_rows.size(); ++i) {
        if (m_rows.at(i).isToggled)
            invert(i);
    }
    // Emitted even when no row was selected, and so on every plain click too.
    emit selectionCleared();
}

QString KrRecordedVideoList::currentKey()
{
    // Not a plain getter: an index of -1 or past the end becomes 0, and when the current row is
    // not selected, the first selected row becomes the current one. stopRecording reads the index
    // left here.
    if (m_currentIndex == -1 || m_currentIndex >= m_rows.size())
        m_currentIndex = 0;
    if (m_currentIndex >= 0 && m_currentIndex < m_rows.size() && m_rows.at(m_currentIndex).isToggled)
        return m_rows.at(m_currentIndex).key;
    for (int i = 0; i < m_rows.size(); ++i) {
        if (m_rows.at(i).isToggled) {
            m_currentIndex = i;
            return m_rows.at(i).key;
        }
    }
    // A null string says that nothing is selected; renameCurrent tests for it.
    return QString();
}

// --- Deleting, restoring, sharing -----------------------------------------------------------------

void KrRecordedVideoList::removeRecording(const QString &strKey)
{
    if (strKey.isEmpty())
        return;
    // Only sends the request. The lists change when SlotSessionRemoved is called.
    if (Kr::confirmYesNo(tr("Are you sure you want to delete recording\n%1?").arg(strKey)) && service())
        service()->deleteRecording(keyOnly(strKey));
}

void KrRecordedVideoList::removeSelected()
{
    if (!Kr::confirmYesNo(tr("Are you sure you want to delete the selected recordings?")) || !service())
        return;
    // Loops over a copy, so rows that change while the requests go out cannot disturb the
    // iteration.
    const QVector<KrRecordedVideoItem> rows = m_rows;
    for (const KrRecordedVideoItem &item : rows) {
        if (item.isToggled)
            service()->deleteRecording(keyOnly(item.key));
    }
}

void KrRecordedVideoList::restoreFromTrash(const QString &recordingKey)
{
    if (recordingKey.isEmpty() || !service())
        return;
    // Set before the request, so that SlotSessionAdded recognises the recording even if it is
    // announced during the call.
    m_restoredKey = recordingKey;
    service()->undeleteRecording(keyOnly(recordingKey));
}

void KrRecordedVideoList::restoreSelected()
{
    if (!service())
        return;
    const QVector<KrRecordedVideoItem> rows = m_rows;
    for (const KrRecordedVideoItem &item : rows) {
        m_restoredKey = item.key;
        service()->undeleteRecording(keyOnly(item.key));
    }
}

bool KrRecordedVideoList::isRecordingSharedTo(const QString &accessCode)
{
    // Asks about the held recordings as a whole, not a single one: those not shown and those in
    // the trash count too. The code must match a share exactly.
    for (const KrRecordedVideoItem &item : qAsConst(m_all)) {
        if (item.shares.contains(accessCode))
            return true;
    }
    return false;
}

void KrRecordedVideoList::shareRecordingTo(const QString &recordingKey, const QString &accessCode, bool bShare)
{
    if (service())
        service()->shareRecording(accessCode, recordingKey, bShare);
    // m_all and m_rows hold separate copies, so the change is made in both; with the row alone
    // changed, the next rebuild would bring the old shares back. It does not wait for an answer
    // from the service. A code shared twice stands twice in the shares, and removeAll takes out
    // both.
    auto apply = [&](KrRecordedVideoItem &item) {
        item.isSharedToCurrentSession = bShare;
        if (bShare)
            item.shares.append(accessCode);
        else
            item.shares.removeAll(accessCode);
    };
    const int at = fullIndex(recordingKey);
    if (at < 0)
        return;
    apply(m_all[at]);
    const int row = indexOf(m_rows, [&](const KrRecordedVideoItem &i) { return i.key == recordingKey; });
    if (row >= 0) {
        apply(m_rows[row]);
        rowChanged(row);
    }
}

void KrRecordedVideoList::shareLink(const QString &recordingKey)
{
    const QString link =
        QStringLiteral("http://%1/play?%2").arg(service() ? service()->webHost() : QString(), recordingKey);
    if (Kr::confirmYesNo(
            tr("You can share this recorded session via the following link: %1\n\nCopy the Link to the Clipboard?")
                .arg(link)))
        QGuiApplication::clipboard()->setText(link);
}

// --- Recording and playback -----------------------------------------------------------------------

void KrRecordedVideoList::recordSession()
{
    if (KrRecorderLink *r = recorder())
        r->recordStart(true);
    // A user recording alone is heard.
    KrParticipantList *participants = m_scene->host() ? m_scene->host()->participants() : nullptr;
    KrSessionOptions *facade = m_scene->sessionOptions();
    if (participants && facade && participants->count() == 1)
        facade->unmuteMyVoip();
}

void KrRecordedVideoList::stopRecording()
{
    KrRecorderLink *r = recorder();
    // Has to be read before the recorder is told to stop, because a stop report clears isRecording
    // in the row.
    const bool currentIsRecording = m_currentIndex >= 0 && m_currentIndex < m_rows.size() &&
                                    m_rows.at(m_currentIndex).isRecording;
    if (!currentIsRecording) {
        if (r)
            r->stopPlayback();
    } else if (Pref::getBool(QStringLiteral("pref_autoShareRecordings_tq5")) &&
               Kr::confirmYesNo(tr("Do you want to share the recording in this meeting?"),
                                m_scene->host() ? m_scene->host()->window() : nullptr)) {
        // Copied before the call, which changes the row's shares and shared mark. The copy still
        // has the old shares, so appending the number below adds it just once.
        const KrRecordedVideoItem before = m_rows.at(m_currentIndex);
        shareRecordingTo(before.key, before.number, true);
        // The row keeps its shared mark as it was; only the number joins its shares.
        if (m_currentIndex < m_rows.size() && m_rows.at(m_currentIndex).key == before.key) {
            KrRecordedVideoItem restored = before;
            restored.shares.append(before.number);
            m_rows[m_currentIndex] = restored;
            rowChanged(m_currentIndex);
        }
    }
    // Reached in each case: after ending a playback, after sharing and after a refusal to share.
    if (r)
        r->stopRecording();
    if (KrRecorderTerminalLink *terminal = m_scene->sharingHost() ? m_scene->sharingHost()->recorderTerminal() : nullptr)
        terminal->recorderPlay(false);
    if (r) {
        r->setViewerWasRecorded(false, false);
        r->setViewerConnected(m_scene->inCall(), true);
    }
}

void KrRecordedVideoList::playCurrent()
{
    KrRecorderLink *r = recorder();
    if (!r)
        return;
    r->setSelectedKey(currentKey());
    r->playStart();
    // Outside a call playStart is the whole job; what follows brings the playback into the
    // meeting.
    if (!m_scene->inCall())
        return;
    // For a paused playback neither the terminal nor the delayed start is used.
    if (r->playbackPaused()) {
        r->pausePlayback();
        return;
    }
    r->setViewerWasRecorded(true, false);
    r->setViewerConnected(true, true);
    if (KrRecorderTerminalLink *terminal = m_scene->sharingHost()->recorderTerminal()) {
        terminal->recorderJumpTo(1);
        terminal->recorderPause(false);
    }
    // Waits 2.5 seconds before the second step. With this object as the context, the timer does
    // not fire once the list is destroyed.
    QTimer::singleShot(2500, this, &KrRecordedVideoList::SlotDelayedPlayRecordingIntoSession);
}

void KrRecordedVideoList::SlotDelayedPlayRecordingIntoSession()
{
    KrRecorderTerminalLink *terminal = m_scene->sharingHost() ? m_scene->sharingHost()->recorderTerminal() : nullptr;
    KrRecorderLink *r = recorder();
    // The links are looked up again, because they may have gone during the delay.
    if (!m_hasRecorder || !terminal || !r)
        return;
    terminal->recorderJumpTo(0);
    r->setViewerWasRecorded(true, false);
    r->setViewerConnected(true, true);
    terminal->recorderPause(false);
    r->playbackStartGo();
}

void KrRecordedVideoList::stopAndDisconnectPlayback()
{
    if (KrRecorderLink *r = recorder()) {
        r->playStop();
        r->stopPlayback();
    }
}

void KrRecordedVideoList::gotoBeginning()
{
    // Without a recorder link this does nothing, as do the step and library calls below.
    if (KrRecorderLink *r = recorder())
        r->playGotoBegin();
}

void KrRecordedVideoList::lastSection()
{
    if (KrRecorderLink *r = recorder())
        r->playStepBack();
}

void KrRecordedVideoList::nextSection()
{
    if (KrRecorderLink *r = recorder())
        r->playStepForward();
}

void KrRecordedVideoList::manageOnline()
{
    if (KrRecorderLink *r = recorder())
        r->manageMyLibrary();
}

void KrRecordedVideoList::getRecordingsForSession(const QString &accessCode)
{
    if (service())
        service()->getRecordings(accessCode);
}

void KrRecordedVideoList::renameCurrent()
{
    KrRecorderLink *r = recorder();
    // Also moves m_currentIndex to the first selected row when the current one is not selected.
    const QString key = currentKey();
    if (!r || key.isNull())
        return;
    CRecordedSession recording;
    // The editor gets a copy filled in by the recorder link, and is not opened when that fails.
    // The rows here change only when an update is announced.
    if (r->copyRecording(key, recording))
        r->editSession(recording);
}

} // namespace KR

#include "moc_krrecordedvideolist.cpp"
