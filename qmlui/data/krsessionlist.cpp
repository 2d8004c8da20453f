/*
 * Holds the meeting rooms as rows of a list model and keeps track of the current and the connected
 * room. Rows come from two sources: the session table's signals change one room at a time, while
 * updateSessionList asks the web service and SlotGetSessions takes the whole reply. m_rowOfCode
 * maps an access code to its row and serves the lookups by code, so whatever adds, removes or
 * reorders rows must bring it up to date. The scene has to be known before init, which makes the
 * connections that feed the list.
 */
#include "qmlui/data/krsessionlist.h"
#include "app/core/krfilewriter.h"

#include <algorithm>

#include <QtCore/QSettings>

#include "app/core/skin.h"
#include "qmlui/data/krscene.h"
#include "qmlui/data/krservicelink.h"
#include "qmlui/data/krsessionoptions.h"
#include "qmlui/data/krsessiontablelink.h"
#include "qmlui/data/krsharinglink.h"

namespace KR {

KrSessionList::KrSessionList(QObject *parent) : KrRowModel(parent) {}

KrSessionList::KrSessionList(KrScene *scene, QObject *parent) : KrRowModel(parent), m_scene(scene) {}

// A scene handed over by the constructor is kept; otherwise the one attached to the engine is
// taken, which is possible here because the engine already knows the object.
void KrSessionList::classBegin()
{
    if (!m_scene)
        m_scene = KrScene::of(this);
}

// To be called once, after the scene has its host: without one it connects nothing, and a second
// call would connect each slot again and run it twice per signal.
void KrSessionList::init()
{
    // The window seam stands for all of them, since a host installs every seam together;
    // sharingHost() and accountHost() below are therefore not null.
    if (!m_scene || !m_scene->host())
        return;
    if (KrSessionTableLink *table = m_scene->sharingHost()->sessionTable()) {
        connect(table, &KrSessionTableLink::SignalSessionAdded, this, &KrSessionList::SlotSessionAdded);
        connect(table, &KrSessionTableLink::SignalSessionRemoved, this, &KrSessionList::SlotSessionRemoved);
        connect(table, &KrSessionTableLink::SignalSessionUpdated, this, &KrSessionList::SlotSessionUpdated);
        connect(table, &KrSessionTableLink::SignalListLoadingFinished, this, &KrSessionList::SlotListLoaded);
    }
    // Either outcome of a validation empties the list and lets updateSessionList ask again.
    connect(m_scene, &KrScene::SignalValidateFail, this, &KrSessionList::SlotClearList);
    connect(m_scene, &KrScene::SignalValidateSuccess, this, &KrSessionList::SlotClearList);
    if (KrServiceLink *service = m_scene->accountHost()->service())
        connect(service, &KrServiceLink::SignalXpsGetSessions, this, &KrSessionList::SlotGetSessions);
}

QHash<int, QByteArray> KrSessionList::roleNames() const
{
    return {{NameRole, "name"},
            {AccessCodeRole, "accessCode"},
            {SeatCountRole, "seatCount"},
            {IsRecordingRole, "isRecording"},
            {ModeratorCountRole, "moderatorCount"},
            {IsVisibleRole, "isVisible"},
            {IsOpenRole, "isOpen"},
            {IsConnectedRole, "isConnected"}};
}

QVariant KrSessionList::itemData(const KrSessionItem &item, int role) const
{
    switch (role) {
    case NameRole: return item.name;
    case AccessCodeRole: return item.accessCode;
    case SeatCountRole: return item.seatCount;
    case IsRecordingRole: return item.isRecording;
    case ModeratorCountRole: return item.moderatorCount;
    case IsVisibleRole: return item.isVisible;
    case IsOpenRole: return item.isOpen;
    case IsConnectedRole: return item.isConnected;
    case HasVoipRole: return item.hasVoip;
    default: return QVariant();
    }
}

// The list is flat: a valid parent is a row, and rows have no children.
int KrSessionList::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : m_rows.size(); }
int KrSessionList::rowCount() const { return m_rows.size(); }

// While the index points at no row, as after the list was emptied, the last remembered code
// answers instead.
QString KrSessionList::currentAccessCode() const
{
    if (m_currentIndex >= 0 && m_currentIndex < m_rows.size())
        return m_rows.at(m_currentIndex).accessCode;
    return m_currentAccessCode;
}

int KrSessionList::indexOfAccessCode(const QString &accessCode) const { return m_rowOfCode.value(accessCode, -1); }

void KrSessionList::reindex()
{
    m_rowOfCode.clear();
    // Going from the end, a later insert overwrites an earlier one: for the codes A, B, A the map
    // gets A=2, B=1 and finally A=0.
    m_rowOfCode.reserve(m_rows.size());
    // The first row of a code is the one found, as a search from the top would find it.
    for (int i = m_rows.size() - 1; i >= 0; --i)
        m_rowOfCode.insert(m_rows.at(i).accessCode, i);
}

void KrSessionList::addItem(const KrSessionItem &item)
{
    if (indexOfAccessCode(item.accessCode) >= 0)
        return;
    // The size before the append is the new row's index: with three rows the new one is row 3.
    // Entered first, the code can already be looked up when the append is announced.
    m_rowOfCode.insert(item.accessCode, m_rows.size());
    appendRow(item);
}

void KrSessionList::SlotSessionAdded(const QString &name, const QString &accessCode, int seatCount,
                                     bool isRecording, int moderatorCount, bool bOpen, bool bHasVoip)
{
    addItem({name, accessCode, seatCount, isRecording, moderatorCount, bOpen, false, false, bHasVoip});
}

void KrSessionList::SlotSessionRemoved(const QString &accessCode)
{
    const int row = indexOfAccessCode(accessCode);
    if (row >= 0) {
        removeRowAt(row);
        // Each row below the removed one has moved up by one, so their entries in the map are all
        // out of date.
        reindex();
    }
    // The facade is told even when the list had no such room.
    if (KrSessionOptions *facade = m_scene ? m_scene->sessionOptions() : nullptr)
        facade->emitSessionRemoved();
}

void KrSessionList::SlotSessionUpdated(const QString &name, const QString &accessCode, int seatCount,
                                       bool isRecording, int moderatorCount, bool bOpen, bool bHasVoip)
{
    const int row = indexOfAccessCode(accessCode);
    if (row < 0)
        return;
    // The whole row is replaced, so its connected mark is false until checkConnectedSession sets
    // it again. The code is the same, so the map stays valid.
    m_rows[row] = {name, accessCode, seatCount, isRecording, moderatorCount, bOpen, false, false, bHasVoip};
    rowChanged(row);
}

void KrSessionList::SlotClearList()
{
    // Cleared even when there are no rows, or a failed reply to an empty list would block every
    // later request.
    m_requestOutstanding = false;
    // An empty list stays as it is: no reset for the view to rebuild.
    if (!m_rows.isEmpty()) {
        resetRows();
        m_rowOfCode.clear();
    }
}

void KrSessionList::SlotListLoaded() { emit listLoaded(); }

void KrSessionList::updateSessionList()
{
    KrServiceLink *service = m_scene && m_scene->accountHost() ? m_scene->accountHost()->service() : nullptr;
    // One request at a time: calls made before the reply are dropped, not queued.
    if (m_requestOutstanding || !service || !service->account().validated)
        return;
    service->getMeetings();
    m_requestOutstanding = true;
}

void KrSessionList::SlotGetSessions(bool bSuccess, const CPlannedSessionVector &rSessions)
{
    if (!bSuccess) {
        SlotClearList();
        return;
    }
    // The full reply is kept for plannedSession, since the rows carry only some of its fields.
    m_lastSessions = rSessions;
    m_requestOutstanding = false;
    QVector<KrSessionItem> rows;
    rows.reserve(rSessions.size());
    QSet<QString> codes;
    QString newRoom;
    KrServiceLink *service = m_scene && m_scene->accountHost() ? m_scene->accountHost()->service() : nullptr;
    for (const CPlannedSession &s : rSessions) {
        bool ok = false;
        int moderators = s.curMod.toInt(&ok, 10);
        if (!ok)
            moderators = 0;
        const KrSessionItem item{s.n, s.p, s.curSeat, s.curRec, moderators, s.open, false, false, s.v};
        // The first room with a code wins, the same rule as in addItem and reindex.
        if (!codes.contains(item.accessCode)) {
            codes.insert(item.accessCode);
            rows.append(item);
        }
        // Recognises the room this client has just created by its name. Taking the name back makes
        // the match happen once, so a second room of that name is not chosen; the empty check
        // keeps a nameless room from matching when nothing is awaited.
        if (service && !service->createdMeetingName().isEmpty() && item.name == service->createdMeetingName()) {
            service->setCreatedMeetingName(QString());
            newRoom = item.accessCode;
            QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Quillmark"),
                               QStringLiteral("CorvaView"));
            settings.setValue(QStringLiteral("qml_last_session_on_startup"), 1);
            KrFileWriter::syncSettings(settings);
        }
    }
    // A reply with the rooms the list shows already keeps its rows (and their join areas): a reset
    // makes the room list's view destroy every row and make it again, a sign-in brings several
    // equal replies within a second, and the view was seen to crash in its layout pass after such
    // runs of resets. Otherwise one reset for the whole reply instead of one insertion per room.
    const auto sameRoom = [](const KrSessionItem &a, const KrSessionItem &b) {
        // isVisible and isConnected are left out: they are set on the rows here, not by the
        // service, and comparing them would make a list with a marked row differ from an equal
        // reply.
        return a.name == b.name && a.accessCode == b.accessCode && a.seatCount == b.seatCount
               && a.isRecording == b.isRecording && a.moderatorCount == b.moderatorCount && a.isOpen == b.isOpen
               && a.hasVoip == b.hasVoip;
    };
    // Length and order count too: the same rooms in another order are a change and cause a reset.
    if (!std::equal(rows.cbegin(), rows.cend(), m_rows.cbegin(), m_rows.cend(), sameRoom)) {
        beginResetModel();
        m_rows = rows;
        // Done before the reset ends, so that slots reacting to it find the new rows by code.
        reindex();
        endResetModel();
    }
    // Set before listLoaded so that its listeners already see the new room as current, and set
    // again afterwards in case one of them chose another.
    if (!newRoom.isEmpty())
        setCurrentRoomAccessCode(newRoom);
    emit listLoaded();
    if (!newRoom.isEmpty()) {
        setCurrentRoomAccessCode(newRoom);
        const int row = indexOfAccessCode(newRoom);
        if (row >= 0)
            rowChanged(row);
        if (KrSessionOptions *facade = m_scene ? m_scene->sessionOptions() : nullptr)
            facade->emitSessionAdded();
    }
    m_requestOutstanding = false;
}

// An index outside the list is stored too, but the remembered code then stays: after -1
// currentItem gives null while currentAccessCode still gives the last code.
void KrSessionList::setCurrentIndex(int i)
{
    m_currentIndex = i;
    if (i >= 0 && i < m_rows.size())
        m_currentAccessCode = m_rows.at(i).accessCode;
}

// The pointer leads into the row storage and is good only until the rows next change; do not keep
// it.
const KrSessionItem *KrSessionList::currentItem() const
{
    if (m_currentIndex < 0 || m_currentIndex >= m_rows.size())
        return nullptr;
    return &m_rows.at(m_currentIndex);
}

// The code is remembered even when no row has it; the index moves only to a row that was found.
void KrSessionList::setCurrentRoomAccessCode(const QString &accessCode)
{
    m_currentAccessCode = accessCode;
    const int row = indexOfAccessCode(accessCode);
    if (row >= 0)
        m_currentIndex = row;
}

// Not a plain query: the first call to the host arms the start-up dial. False without a host.
bool KrSessionList::hideList()
{
    return m_scene && m_scene->callHost() && m_scene->callHost()->scheduleInitialDial();
}

void KrSessionList::setIsVisible(int index, bool isVisible)
{
    if (index < 0 || index >= m_rows.size() || m_rows.at(index).isVisible == isVisible)
        return;
    m_rows[index].isVisible = isVisible;
    rowChanged(index);
}

QString KrSessionList::getAccessCode(int index) const
{
    return index >= 0 && index < m_rows.size() ? m_rows.at(index).accessCode : QString();
}

QString KrSessionList::getName(int index) const
{
    return index >= 0 && index < m_rows.size() ? m_rows.at(index).name : QString();
}

void KrSessionList::checkConnectedSession()
{
    KrSharingLink *sharing = m_scene && m_scene->sharingHost() ? m_scene->sharingHost()->sharingClient() : nullptr;
    KrSessionOptions *facade = m_scene ? m_scene->sessionOptions() : nullptr;
    const QString code = sharing ? sharing->sessionAccessCode() : QString();
    const bool inProgress = facade && facade->isSessionInProgress();
    // Only the rows whose mark changes are announced: a list of thousands of rooms is looked at
    // after every load.
    for (int i = 0; i < m_rows.size(); ++i) {
        // Without a sharing client or a session in progress every mark is cleared. When the call
        // moves from room A to room B, A turns false and B true, and just those two rows are
        // announced.
        const bool connected = sharing && inProgress && m_rows.at(i).accessCode == code;
        if (m_rows.at(i).isConnected == connected)
            continue;
        m_rows[i].isConnected = connected;
        rowChanged(i);
    }
}

// Searches the last successful reply, not the rows, so emptying the list does not affect it. An
// empty code matches nothing, out may be null when only the answer matters, and it is left
// untouched on false.
bool KrSessionList::plannedSession(const QString &accessCode, CPlannedSession *out) const
{
    for (const CPlannedSession &session : m_lastSessions) {
        if (!accessCode.isEmpty() && session.p == accessCode) {
            if (out)
                *out = session;
            return true;
        }
    }
    return false;
}

} // namespace KR

#include "moc_krsessionlist.cpp"
