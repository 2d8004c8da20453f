/*
 * Owns the participant records and keeps them findable by display name, drawn name, voice channel,
 * call GUID and client GUID. Data calls and voice-bridge legs enter by separate methods and meet
 * in one record when an identifier matches; updateFromEntry and updateFromVoice then move the
 * index entries and set the attributes. Counters, presenter and controller follow the flags in
 * setParticipantAttribute. m_lock guards the indexes and is released before the roster emits a
 * signal, so listeners may look participants up. Player and recorder live in slots outside the
 * indexes, and deleteParticipant detaches a record from everything before freeing it.
 */
#include "meeting/meetingroster.h"

#include <algorithm>

#include <QtCore/QReadLocker>
#include <QtCore/QStringList>
#include <QtCore/QWriteLocker>

#include "app/core/krbidi.h"
#include "app/core/krlog.h"
#include "meeting/imeetingrosterhost.h"
#include "platform/krhresult.h"

namespace {

// The key of the GUID indexes: the brace text in lower case, as a record keeps it, so that an
// index shares its record's text instead of holding a copy of its own.
QString rosterKey(const QUuid &id) { return id.toString(); }

// A call GUID as the indexes know it, whatever its spelling (either case, with or without braces,
// padded): the same identifier is the same participant everywhere. A text that is no identifier
// is kept in lower case.
QString callKey(const QString &callGuid)
{
    const QString trimmed = callGuid.trimmed();
    const QUuid id(trimmed);
    return id.isNull() ? trimmed.toLower() : rosterKey(id);
}

// An empty call GUID names nobody.
bool sameCall(const QString &a, const QString &b) { return !a.trimmed().isEmpty() && callKey(a) == callKey(b); }

// Tests the beginning in any case, so makeUniqueDisplayName also refuses a longer name that merely
// starts with one of these words, while a name that has the word further on passes.
bool startsWithReservedName(const QString &name)
{
    return name.startsWith(QLatin1String("tolvenway"), Qt::CaseInsensitive)
           || name.startsWith(QLatin1String("zavidavura"), Qt::CaseInsensitive);
}

// Rights come before roles, so a status that takes a right away and gives the role ends with the role.
const int kStatusOrder[] = {4, 6, 10, 3, 5, 9, 11, 1, 0, 2, 7, 8, 13, 14, 15};

} // namespace

bool MeetingRoster::isChatGuid(const QString &callGuid)
{
    // The two chat conversations are records like the participants, told apart only by their fixed
    // call GUIDs. insertParticipant and addVoiceParticipant use this to leave them out of the
    // list.
    return sameCall(callGuid, PublicChatGuid) || sameCall(callGuid, AllModeratorsGuid);
}

MeetingRoster::MeetingRoster(QObject *parent) : QObject(parent), m_model(new MeetingRosterModel(this)) {}

MeetingRoster::~MeetingRoster()
{
    // The views over the list model let its rows go while their records are still there.
    m_model->clear();
    m_local = nullptr;
    // The slots are emptied first and their records passed on as already seen, so no record ends
    // up twice in the list that is freed.
    QList<CParticipant *> records = takeTerminals();
    records.append(takeRecords(records));
    qDeleteAll(records);
}

QList<CParticipant *> MeetingRoster::takeTerminals()
{
    QList<CParticipant *> out;
    // Walks the addresses of the slots, so that writing through the pointer empties the member
    // itself and the caller becomes the owner.
    for (CParticipant **slot : {&m_recorder, &m_player}) {
        if (*slot)
            out.append(*slot);
        *slot = nullptr;
    }
    return out;
}

QList<CParticipant *> MeetingRoster::takeRecords(const QList<CParticipant *> &terminals)
{
    QList<CParticipant *> records;
    QWriteLocker lock(&m_lock);
    // In the order of the display names, as the log and the host have always seen them.
    QStringList names = m_byName.keys();
    std::sort(names.begin(), names.end());
    records.reserve(names.size());
    // Each record once, whatever names and keys point at it; a terminal's record is the slot's to
    // free (takeTerminals), never the indexes'.
    QSet<CParticipant *> seen(terminals.cbegin(), terminals.cend());
    for (const QString &name : qAsConst(names)) {
        CParticipant *p = m_byName.value(name);
        if (p && !seen.contains(p)) {
            seen.insert(p);
            records.append(p);
        }
    }
    // The caller owns the records from here on. They were collected through m_byName alone, so a
    // record missing from that index would be freed neither by clear nor by the destructor; each
    // new participant must be entered there.
    m_byName.clear();
    m_byDrawnName.clear();
    m_byChannel.clear();
    m_byCallGuid.clear();
    m_byClientGuid.clear();
    return records;
}

void MeetingRoster::logLine(const QString &text) const
{
    if (m_logging)
        KrLog::log(text, 0);
}

void MeetingRoster::leaveLine(CParticipant *p) const
{
    logLine(QStringLiteral("Data: Participant Leave: %1 (%2:%3)").arg(p->displayName(), p->callGuid(), p->clientGuid()));
}

// --- Lookups ---

long MeetingRoster::findParticipantByCallGuid(const QString &callGuid, CParticipant **out) const
{
    *out = nullptr;
    if (callGuid.isEmpty())
        return KR_E_FAIL;
    const QString key = callKey(callGuid);
    // The terminals are in no index and have to be asked for here. A find among them returns 1,
    // any other find 0 and a miss a negative value, so callers that test for >= 0 accept both
    // kinds.
    if (m_player && m_player->callGuid() == key) {
        *out = m_player;
        return 1;
    }
    if (m_recorder && m_recorder->callGuid() == key) {
        *out = m_recorder;
        return 1;
    }
    // The containment test lets a longer text that embeds the local call GUID find the local
    // record. participant() checks again with sameCall where only the same identifier will do.
    if (m_local && (m_local->callGuid() == key || callGuid.contains(m_local->callGuid(), Qt::CaseInsensitive))) {
        *out = m_local;
        return 0;
    }
    // value() returns null for an unknown key without adding an entry, so the shared read lock is
    // enough.
    QReadLocker lock(&m_lock);
    *out = m_byCallGuid.value(key);
    return *out ? 0 : KR_E_FAIL;
}

long MeetingRoster::findParticipantByCallGuid(const QUuid &callGuid, CParticipant **out) const
{
    // A null QUuid would otherwise turn into the text of an all-zero GUID; as an empty string it
    // fails at once.
    return findParticipantByCallGuid(callGuid.isNull() ? QString() : callGuid.toString(), out);
}

long MeetingRoster::findParticipantByClientGuid(const QString &clientGuid, CParticipant **out) const
{
    // The brace text alone, in any case, as the records have always been found.
    const QUuid id = clientGuid.size() == 38 && clientGuid.startsWith(QLatin1Char('{')) ? QUuid(clientGuid) : QUuid();
    // Text of any other form leaves id null, and a null id is answered without asking the index,
    // so a participant that has no client GUID is not found by the lack of one.
    QReadLocker lock(&m_lock);
    *out = id.isNull() ? nullptr : m_byClientGuid.value(id);
    return *out ? 0 : KR_E_FAIL;
}

long MeetingRoster::findParticipantByClientGuid(const QUuid &clientGuid, CParticipant **out) const
{
    QReadLocker lock(&m_lock);
    *out = clientGuid.isNull() ? nullptr : m_byClientGuid.value(clientGuid);
    return *out ? 0 : KR_E_FAIL;
}

long MeetingRoster::findParticipantByChannel(const QString &channel, CParticipant **out) const
{
    // updateFromVoice stores channels in upper case, so the lookup has to raise its argument too.
    QReadLocker lock(&m_lock);
    *out = m_byChannel.value(channel.toUpper());
    return *out ? 0 : KR_E_FAIL;
}

long MeetingRoster::findParticipantByName(const QString &displayName, CParticipant **out) const
{
    QReadLocker lock(&m_lock);
    *out = m_byName.value(displayName);
    return *out ? 0 : KR_E_FAIL;
}

long MeetingRoster::findParticipantByShownName(const QString &shownName, CParticipant **out) const
{
    QReadLocker lock(&m_lock);
    *out = m_byDrawnName.value(shownName.normalized(QString::NormalizationForm_C));
    return *out ? 0 : KR_E_FAIL;
}

long MeetingRoster::findVoiceParticipant(const CVoiceParticipant &leg, CParticipant **out) const
{
    // The client GUID links a leg to the record of a data participant. The channel is the fallback
    // for a leg whose GUID is null or not known yet.
    const long hr = findParticipantByClientGuid(leg.g, out);
    if (hr >= 0)
        return hr;
    return findParticipantByChannel(leg.c, out);
}

long MeetingRoster::getLocalParticipantFlags(QString *out) const
{
    // Before the local participant has entered, out is left untouched.
    if (!m_local)
        return KR_E_FAIL;
    *out = m_local->stateString();
    return 0;
}

CParticipant *MeetingRoster::participant(const QString &callGuid) const
{
    CParticipant *p = nullptr;
    // The call GUID lookup also matches texts that merely contain the local one: insist on it.
    if (findParticipantByCallGuid(callGuid, &p) >= 0 && p && sameCall(p->callGuid(), callGuid))
        return p;
    return nullptr;
}

QList<CParticipant *> MeetingRoster::listed() const
{
    // The list is a copy, so a caller can walk it while rows come and go. The records are not
    // copied, and a pointer in it dangles once its participant is removed.
    const QVector<CParticipant *> &rows = m_model->participants();
    return QList<CParticipant *>(rows.cbegin(), rows.cend());
}

// --- Names ---

long MeetingRoster::makeUniqueDisplayName(const QString &name, QString *out)
{
    if (name.isEmpty() || startsWithReservedName(name))
        return KR_E_FAIL;
    // The name is found here but not entered anywhere: the caller puts it into m_byName and
    // m_byDrawnName itself, under the write lock.
    QReadLocker lock(&m_lock);
    // A name drawn like one already there ("Anna" and "Anna" with a zero-width space, a letter
    // composed and decomposed) is numbered as an equal one is, so that the user can tell them apart.
    QString candidate = name;
    // With "Anna" and "Anna (1)" taken, the first pass builds "Anna (1)", finds it in use, and the
    // second builds "Anna (2)". The number is put after the original name each time, so suffixes
    // do not pile up.
    for (int n = 1; m_byName.contains(candidate) || m_byDrawnName.contains(KrBidi::drawnKey(candidate)); ++n)
        candidate = QStringLiteral("%1 (%2)").arg(name).arg(n);
    *out = candidate;
    return 0;
}

long MeetingRoster::renameParticipant(CParticipant *participant, const QString &name)
{
    // A terminal keeps its name: a name would index its record, which only its slot owns.
    if (!participant || participant == m_player || participant == m_recorder)
        return KR_E_FAIL;
    // The comparison is with the name as given, not with the numbered one on display. A record
    // named "Anna" and shown as "Anna (1)" is therefore left alone when "Anna" arrives again,
    // instead of being renumbered on each update.
    if (participant->name().compare(name, Qt::CaseInsensitive) == 0)
        return 1;
    participant->setName(name);
    QString unique;
    // An empty or reserved name still returns 0, but the record goes on showing its old display
    // name, stays indexed under it, and no rename is announced.
    if (makeUniqueDisplayName(participant->name(), &unique) < 0)
        return 0;
    const QString old = participant->displayName();
    logLine(QStringLiteral("VoIP: Participant Rename: '%1' to '%2'").arg(old, unique));
    participant->setDisplayName(unique);
    {
        QWriteLocker lock(&m_lock);
        // An old entry is removed only while it points to this record, so an entry that another
        // participant holds under the same key survives.
        if (m_byName.value(old) == participant)
            m_byName.remove(old);
        if (m_byDrawnName.value(KrBidi::drawnKey(old)) == participant)
            m_byDrawnName.remove(KrBidi::drawnKey(old));
        m_byName.insert(unique, participant);
        m_byDrawnName.insert(KrBidi::drawnKey(unique), participant);
    }
    // Emitted outside the locked block, because a listener that looks somebody up takes m_lock
    // itself.
    emit participantRenamed(participant);
    return 0;
}

// --- Data participants ---

long MeetingRoster::participantEnter(const QString &callGuid, const QString &clientGuid, int type, const QString &name)
{
    // QUuid turns text it cannot parse into a null GUID, so a malformed identifier enters as an
    // absent one.
    CDataParticipant entry;
    entry.name = name;
    entry.terminalType = static_cast<ETerminalType>(type);
    entry.clientGuid = QUuid(clientGuid);
    entry.callGuid = QUuid(callGuid);
    CParticipant *record = nullptr;
    return insertParticipant(false, entry, &record);
}

long MeetingRoster::insertParticipant(bool local, const CDataParticipant &entry, CParticipant **out)
{
    *out = nullptr;
    if (m_logging && m_host && (m_host->isLocalModerator() || m_host->activeSession().l))
        logLine(QStringLiteral("Data: Participant Enter: %1").arg(entry.toString()));
    // The playback and recorder terminals keep their own records: an entry with one's call is no
    // participant, and merging it would give the terminal's record a second owner.
    if (const char *terminal = terminalOf(entry.callGuid.isNull() ? QString() : entry.callGuid.toString())) {
        KrLog::log(QStringLiteral("Data: Participant Enter refused: call %1 is the %2's")
                       .arg(entry.callGuid.toString(), QLatin1String(terminal)),
                   0);
        return KR_E_FAIL;
    }
    CParticipant *found = nullptr;
    // The client GUID is tried first, then the call GUID. Somebody already known through a voice
    // leg with the same client GUID thus gets the data call merged into that record instead of a
    // second one.
    if (findParticipantByClientGuid(entry.clientGuid, &found) < 0)
        findParticipantByCallGuid(entry.callGuid, &found);
    if (found) {
        *out = found;
        return updateFromEntry(found, entry);
    }
    QString display;
    if (makeUniqueDisplayName(entry.name, &display) < 0)
        return KR_E_FAIL;
    auto *record = new CParticipant(local, entry.name, display);
    {
        QWriteLocker lock(&m_lock);
        m_byName.insert(display, record);
        m_byDrawnName.insert(KrBidi::drawnKey(display), record);
    }
    // The new record already carries this name, so the rename step does nothing here; the call
    // matters for the terminal type and for filling the two GUID indexes.
    updateFromEntry(record, entry);
    if (!isChatGuid(record->callGuid()))
        list(record);
    *out = record;
    // The local participant is announced by localParticipantEnter instead, once its roles and
    // rights are set.
    if (!local)
        emit participantEntered(record);
    return 0;
}

bool MeetingRoster::setClientGuid(CParticipant *p, const QUuid &guid)
{
    if (p->clientUuid() == guid)
        return false;
    QWriteLocker lock(&m_lock);
    // The old key goes while the record still knows it. After setClientGuid it could no longer be
    // read from the record, and a stale entry would go on pointing here.
    if (!p->clientUuid().isNull())
        m_byClientGuid.remove(p->clientUuid());
    p->setClientGuid(guid.toString());
    // A null GUID is not indexed, since all participants without one would share that key.
    if (!guid.isNull())
        m_byClientGuid.insert(p->clientUuid(), p);
    return true;
}

long MeetingRoster::updateFromEntry(CParticipant *p, const CDataParticipant &entry)
{
    // 1 means nothing changed. A different terminal type, client GUID or call GUID turns it into
    // 0; a rename alone does not.
    long result = 1;
    if (!entry.name.isEmpty())
        renameParticipant(p, entry.name);
    if (p->terminalType() != entry.terminalType) {
        p->setTerminalType(entry.terminalType);
        result = 0;
    }
    if (setClientGuid(p, entry.clientGuid))
        result = 0;
    bool voiceJoinedData = false;
    if (p->callUuid() != entry.callGuid) {
        QWriteLocker lock(&m_lock);
        if (!p->callUuid().isNull())
            m_byCallGuid.remove(rosterKey(p->callUuid()));
        p->setCallGuid(entry.callGuid.toString());
        if (!entry.callGuid.isNull()) {
            m_byCallGuid.insert(p->callGuid(), p);
            // True when somebody known so far by a voice channel gains a data call. The terminal
            // type was brought up to date above, so this test reads the new one, and the record
            // must already be in m_byChannel.
            voiceJoinedData = p->terminalType() == TerminalData && !p->isLocal()
                              && m_byChannel.contains(p->voiceChannel().toUpper());
        }
        result = 0;
    }
    if (voiceJoinedData) {
        // A voice-bridge participant whose data call just arrived is listed now.
        list(p);
        emit participantUpdated(p);
    }
    if (p->isLocal()) {
        // The local user counts as being in the presentation only with both identifiers. Losing
        // either one clears TextChat, which also lowers m_inPresentation.
        const bool textChat = !entry.callGuid.isNull() && !entry.clientGuid.isNull();
        if (p->attribute(TextChat) != textChat)
            setParticipantAttribute(p, TextChat, textChat);
    }
    return result;
}

long MeetingRoster::localParticipantEnter(const QString &callGuid, const QString &clientGuid, const QString &name)
{
    // There is one local participant at a time: a second entry fails until the first is removed or
    // the roster is cleared.
    if (m_local)
        return KR_E_FAIL;
    CDataParticipant entry;
    entry.name = name;
    entry.terminalType = TerminalData;
    entry.clientGuid = QUuid(clientGuid);
    entry.callGuid = QUuid(callGuid);
    CParticipant *record = nullptr;
    const long hr = insertParticipant(true, entry, &record);
    if (hr < 0)
        return hr;
    // Set only after the insertion, so the TextChat change made in there sends no status to the
    // other clients. The changes below are made with m_local in place and do send it.
    m_local = record;
    logLine(QStringLiteral("Data: Participant Enter: %1").arg(entry.toString()));
    setParticipantAttribute(record, Moderator, m_host && m_host->isLocalModerator());
    setParticipantAttribute(record, Host, m_host && m_host->isLocalHost());
    setParticipantAttribute(record, CanPresent, m_host && m_host->canPresent());
    setParticipantAttribute(record, CanModerate, true);
    setParticipantAttribute(record, CanControl, true);
    emit initialized();
    // restoreChat uses up the kept chat whether or not it finds the chat records, so one that does
    // not exist by now stays without its earlier lines.
    restoreChat();
    if (m_host)
        m_host->setWhiteboardLocalUser(record->displayName(), record->callGuid());
    emit localParticipantEntered(record);
    return 0;
}

long MeetingRoster::participantLeave(const QString &callGuid)
{
    CParticipant *p = nullptr;
    const long hr = findParticipantByCallGuid(callGuid, &p);
    if (hr < 0)
        return hr;
    return removeParticipant(p);
}

long MeetingRoster::removeParticipant(CParticipant *participant)
{
    if (!participant)
        return KR_E_FAIL;
    // Listeners hear of the leave while the record is still complete and indexed. The next call
    // frees it, so the caller's pointer is dead when this method returns.
    emit participantLeaving(participant);
    deleteParticipant(participant);
    return 0;
}

void MeetingRoster::deleteParticipant(CParticipant *p)
{
    // A hand that leaves with its participant leaves the queue: nobody is left to answer.
    if (m_hands.contains(p))
        dequeueHand(p);
    // The signal goes out while listing() still holds the row's number, which unlist then sets to
    // 0.
    if (p->listing() != 0) {
        emit participantUnlisted(p);
        unlist(p);
    }
    {
        QWriteLocker lock(&m_lock);
        // Each entry is checked against p before it goes, as a key may by now belong to another
        // record. The keys are built exactly as they were on insertion: drawnKey for the drawn
        // name, upper case for the channel, rosterKey for the call.
        if (m_byName.value(p->displayName()) == p)
            m_byName.remove(p->displayName());
        if (m_byDrawnName.value(KrBidi::drawnKey(p->displayName())) == p)
            m_byDrawnName.remove(KrBidi::drawnKey(p->displayName()));
        if (!p->voiceChannel().isEmpty() && m_byChannel.value(p->voiceChannel().toUpper()) == p)
            m_byChannel.remove(p->voiceChannel().toUpper());
        if (!p->callUuid().isNull() && m_byCallGuid.value(rosterKey(p->callUuid())) == p)
            m_byCallGuid.remove(rosterKey(p->callUuid()));
        if (!p->clientUuid().isNull() && m_byClientGuid.value(p->clientUuid()) == p)
            m_byClientGuid.remove(p->clientUuid());
    }
    if (m_local == p)
        m_local = nullptr;
    // A presenter that leaves ends its presentation, and the empty call GUID tells listeners that
    // nobody presents now.
    if (sameCall(p->callGuid(), m_flaggedPresenterCallGuid)) {
        m_flaggedPresenterCallGuid.clear();
        emit flaggedPresenterChanged(QString());
    }
    if (m_player == p)
        m_player = nullptr;
    if (m_recorder == p)
        m_recorder = nullptr;
    // The counters are lowered straight from the flags, because the flags of a leaving record are
    // not switched off through setParticipantAttribute.
    if (p->attribute(TextChat))
        --m_inPresentation;
    if (p->attribute(Voice))
        --m_onVoiceBridge;
    emit countsChanged();
    // Freed last, after the indexes, slots, queue and presenter have let go of it.
    delete p;
}

long MeetingRoster::list(CParticipant *p)
{
    // A voice leg named after its client or its channel is the data participant's own leg.
    if (p->displayName() == p->clientGuid().toUpper() || p->voiceChannel().contains(p->name(), Qt::CaseInsensitive))
        return KR_E_FAIL;
    // There is no second row for a record already listed, but the counts are announced again even
    // so.
    if (p->listing() != 0) {
        emit countsChanged();
        return KR_E_FAIL;
    }
    // Later entries get higher numbers, so the numbers keep the order of listing. 0 is kept for a
    // record that is not listed, which the check above relies on.
    p->setListing(++m_lastListed);
    emit participantListed(p);
    emit countsChanged();
    return 0;
}

void MeetingRoster::unlist(CParticipant *p)
{
    p->setListing(0);
}

// --- Attributes ---

long MeetingRoster::setParticipantAttribute(CParticipant *p, int attribute, bool value)
{
    if (!p)
        return KR_E_FAIL;
    // Only a result of 0 goes on. The counters below move by one per call, so going on for a flag
    // that did not change would make them drift.
    const long changed = p->setAttribute(attribute, value);
    if (changed != 0)
        return changed;
    if (attribute == Voice || attribute == TextChat) {
        int &counter = attribute == Voice ? m_onVoiceBridge : m_inPresentation;
        counter += value ? 1 : -1;
        emit countsChanged();
    }
    // The presenter is known before anybody hears of the change, so a listener of the record's
    // update already reads the new holder.
    const QString previousPresenter = m_flaggedPresenterCallGuid;
    if (attribute == Presenter && value)
        m_flaggedPresenterCallGuid = p->callGuid();
    else if (!p->attribute(Presenter) && sameCall(p->callGuid(), m_flaggedPresenterCallGuid))
        m_flaggedPresenterCallGuid.clear(); // stopped presenting, or lost the right to (CanPresent)
    emit participantUpdated(p);
    emit attributeChanged(p, attribute);
    if (m_flaggedPresenterCallGuid != previousPresenter)
        emit flaggedPresenterChanged(m_flaggedPresenterCallGuid);
    long result = 0;
    // If A presents and B gets the flag, the stored holder is already B when the nested call
    // clears A's flag. A's call GUID no longer matches the stored one there, so B is kept. The
    // nested call passes false and cannot start another handover.
    if ((attribute == Presenter || attribute == Controller) && value) {
        QString previous;
        // The stored presenter was overwritten above, so its former value comes from the copy. The
        // controller is swapped only here.
        if (attribute == Presenter) {
            previous = previousPresenter;
        } else {
            previous = m_controllerCallGuid;
            m_controllerCallGuid = p->callGuid();
        }
        // At most one presenter and one controller: the previous holder loses the role.
        if (!previous.isEmpty() && !sameCall(previous, p->callGuid())) {
            CParticipant *other = nullptr;
            if (findParticipantByCallGuid(previous, &other) >= 0 && other != p)
                result = setParticipantAttribute(other, attribute, false) < 0 ? KR_E_FAIL : 0;
        }
    }
    // Sent after the previous holder has lost the role. In a handover it therefore comes twice,
    // once from the nested call and once from this one.
    emit stateSettled();
    // Each changed attribute of the local participant sends the status once. The five set in
    // localParticipantEnter can thus send it up to five times.
    if (m_local && m_host && p->callGuid().compare(m_local->callGuid(), Qt::CaseInsensitive) == 0)
        m_host->sendLocalStatus();
    return result;
}

long MeetingRoster::setParticipantAttributeByGuid(const QString &callGuid, int attribute, bool value)
{
    // An empty call GUID gives a different error from an unknown one, so a caller can tell them
    // apart.
    if (callGuid.isEmpty())
        return KR_E_UNEXPECTED;
    CParticipant *p = nullptr;
    const long hr = findParticipantByCallGuid(callGuid, &p);
    if (hr < 0)
        return hr;
    return setParticipantAttribute(p, attribute, value);
}

long MeetingRoster::applyParticipantStatus(const QString &callGuid, const QString &status)
{
    CParticipant *p = nullptr;
    const long hr = findParticipantByCallGuid(callGuid, &p);
    if (hr < 0)
        return hr;
    // Playback (12) is set only when the player enters.
    for (int position : kStatusOrder) {
        // Each character stands for the attribute whose number is its position; '1' sets it and
        // anything else clears it. The status "0001" sets attribute 3, clears 0, 1 and 2, and
        // leaves those from 4 on as they were, because the text is too short to speak of them.
        if (position < status.size())
            setParticipantAttribute(p, position, status.at(position) == QLatin1Char('1'));
    }
    return 0;
}

// --- Hands ---

long MeetingRoster::queueHand(CParticipant *participant)
{
    if (!participant)
        return KR_E_FAIL;
    // A hand raised again keeps its place and is not announced twice. The queue holds plain
    // pointers, so a record must leave it before it is freed, as deleteParticipant and clear see
    // to.
    if (!m_hands.contains(participant)) {
        m_hands.append(participant);
        emit handQueued(participant);
    }
    return 0;
}

long MeetingRoster::dequeueHand(CParticipant *participant)
{
    if (!participant)
        return KR_E_FAIL;
    m_hands.removeOne(participant);
    emit handDequeued(participant);
    return 0;
}

void MeetingRoster::clearHands()
{
    m_hands.clear();
    emit handsCleared();
}

// --- Chat rules ---

bool MeetingRoster::setChatRules(bool privateToGuests, bool publicAllowed)
{
    if (privateToGuests == m_chatPrivateToGuests && publicAllowed == m_chatPublicAllowed)
        return false;
    // Both rules are stored before the signal, so a listener that reads them back gets the new
    // pair.
    m_chatPrivateToGuests = privateToGuests;
    m_chatPublicAllowed = publicAllowed;
    emit chatRulesChanged(privateToGuests, publicAllowed);
    return true;
}

// --- Player and Recorder ---

const char *MeetingRoster::terminalOf(const QString &callGuid) const
{
    // sameCall matches nothing to an empty text, so an entry without a call GUID is not taken for
    // a terminal.
    if (m_player && sameCall(m_player->callGuid(), callGuid))
        return "Player";
    if (m_recorder && sameCall(m_recorder->callGuid(), callGuid))
        return "Recorder";
    return nullptr;
}

long MeetingRoster::pseudoEnter(CParticipant *&slot, const QString &callGuid, const char *name, int attribute)
{
    // The same call entering again is no error: 1 says that the terminal is already there.
    if (slot && sameCall(slot->callGuid(), callGuid))
        return 1;
    // One call, one record: a terminal may not take the call of a participant or of the other terminal.
    if (callGuid.trimmed().isEmpty() || terminalOf(callGuid) || participant(callGuid)) {
        KrLog::log(QStringLiteral("Data: %1 Enter refused: call '%2' is taken").arg(QLatin1String(name), callGuid), 0);
        return KR_E_FAIL;
    }
    // slot is a reference to m_player or m_recorder, so deleteParticipant finds the record in that
    // member and sets it to null before the new one is stored.
    if (slot)
        deleteParticipant(slot); // clears the slot
    logLine(QStringLiteral("Data: Participant Enter: %1 %2)").arg(QLatin1String(name), callGuid));
    // The record is put into no index and is not announced; lookups by call GUID reach it through
    // its slot.
    slot = new CParticipant(false, QLatin1String(name));
    slot->setCallGuid(callGuid);
    slot->setClientGuid(callGuid);
    // Set on the record directly, so neither participantUpdated nor attributeChanged goes out for
    // a terminal.
    return slot->setAttribute(attribute, true);
}

long MeetingRoster::pseudoLeave(CParticipant *&slot, const QString &callGuid, const char *name)
{
    // A late leave for a call that has since been replaced fails here and does not remove the
    // successor.
    if (!slot || !sameCall(slot->callGuid(), callGuid))
        return KR_E_FAIL;
    logLine(QStringLiteral("Data: Participant Leave: %1 %2)").arg(QLatin1String(name), callGuid));
    // Unannounced, as it came, but whoever kept it (a raised hand, a count, the presenter) lets it
    // go first.
    deleteParticipant(slot); // clears the slot
    return 0;
}

long MeetingRoster::recorderEnter(const QString &callGuid) { return pseudoEnter(m_recorder, callGuid, "Recorder", Recorder); }

long MeetingRoster::playerEnter(const QString &callGuid) { return pseudoEnter(m_player, callGuid, "Player", Playback); }

long MeetingRoster::recorderLeave(const QString &callGuid) { return pseudoLeave(m_recorder, callGuid, "Recorder"); }

long MeetingRoster::playerLeave(const QString &callGuid) { return pseudoLeave(m_player, callGuid, "Player"); }

// --- Voice-bridge legs ---

long MeetingRoster::voiceParticipantEnter(const CVoiceParticipant &leg)
{
    CParticipant *p = nullptr;
    // A known leg only updates its record. addVoiceParticipant looks it up again, so it makes no
    // duplicate when it is called on its own.
    if (findVoiceParticipant(leg, &p) >= 0)
        return updateFromVoice(p, leg);
    return addVoiceParticipant(false, leg, &p);
}

long MeetingRoster::addVoiceParticipant(bool local, const CVoiceParticipant &leg, CParticipant **out)
{
    *out = nullptr;
    CParticipant *found = nullptr;
    const long lookup = findVoiceParticipant(leg, &found);
    if (found) {
        *out = found;
        return updateFromVoice(found, leg);
    }
    static const char *const ignored[] = {"TQ4", "zavidavura", "tolvenway"};
    // A leg with one of these names, or with the caller ID "none" below, makes no record. lookup
    // still holds the failed search, so the caller gets an error code and a null out.
    for (const char *n : ignored) {
        if (leg.n.compare(QLatin1String(n), Qt::CaseInsensitive) == 0)
            return lookup;
    }
    if (leg.i.compare(QLatin1String("none"), Qt::CaseInsensitive) == 0)
        return lookup;
    // The caller ID serves as the name. Without one, a channel that starts with "sip" gives
    // "Phone" and any other the general voice name, so two nameless phones show as "Phone" and
    // "Phone (1)".
    QString name = leg.i.trimmed();
    if (name.isEmpty())
        name = leg.c.startsWith(QLatin1String("sip"), Qt::CaseInsensitive) ? QStringLiteral("Phone")
                                                                             : QStringLiteral("TQ5 Voice");
    QString display;
    if (makeUniqueDisplayName(name, &display) < 0)
        return KR_E_UNEXPECTED;
    auto *record = new CParticipant(local, name, display);
    {
        QWriteLocker lock(&m_lock);
        m_byName.insert(display, record);
        m_byDrawnName.insert(KrBidi::drawnKey(display), record);
    }
    // Enters the channel and the client GUID into their indexes and sets Voice and Muted, which
    // has to happen before the directory is asked below.
    updateFromVoice(record, leg);
    if (!isChatGuid(leg.g.toString())) {
        list(record);
        // The channel goes along as the context, by which applyDirectoryRecord finds this record
        // again. Nobody is looked up who has TextChat, and no caller ID that is empty or longer
        // than 20 characters.
        if (!leg.i.isEmpty() && !record->attribute(TextChat) && leg.i.size() <= 20 && m_host)
            m_host->directoryLookup(leg.i, leg.c.toUpper());
    }
    *out = record;
    emit participantEntered(record);
    return 0;
}

long MeetingRoster::updateFromVoice(CParticipant *p, const CVoiceParticipant &leg)
{
    long result = 1;
    // A difference in case alone is no change, as the index is in upper case anyway. The old key
    // is taken out before the record gets the new channel, and an empty channel is not indexed.
    if (p->voiceChannel().compare(leg.c, Qt::CaseInsensitive) != 0) {
        QWriteLocker lock(&m_lock);
        if (!p->voiceChannel().isEmpty() && m_byChannel.value(p->voiceChannel().toUpper()) == p)
            m_byChannel.remove(p->voiceChannel().toUpper());
        p->setVoiceChannel(leg.c);
        if (!leg.c.isEmpty())
            m_byChannel.insert(leg.c.toUpper(), p);
        result = 0;
    }
    if (p->callerId().compare(leg.i, Qt::CaseInsensitive) != 0) {
        p->setCallerId(leg.i);
        result = 0;
    }
    if (setClientGuid(p, leg.g))
        result = 0;
    // Having a channel is what puts somebody on the voice bridge; an empty one switches Voice off
    // and lowers m_onVoiceBridge.
    const bool voice = !leg.c.isEmpty();
    if (p->attribute(Voice) != voice && setParticipantAttribute(p, Voice, voice) == 0)
        result = 0;
    const bool wasMuted = p->attribute(Muted);
    // For the local user the host hears of it when either the microphone or the record disagrees
    // with the bridge. With the record unmuted, the microphone muted and leg.m false,
    // setPhoneMuted(false) is called although the Muted flag below does not change.
    if (p == m_local && m_host && (leg.m != m_host->isMicMuted() || leg.m != wasMuted))
        m_host->setPhoneMuted(leg.m);
    if (wasMuted != leg.m && setParticipantAttribute(p, Muted, leg.m) == 0)
        result = 0;
    return result;
}

long MeetingRoster::voiceParticipantLeave(const CVoiceParticipant &leg)
{
    CParticipant *p = nullptr;
    const long hr = findVoiceParticipant(leg, &p);
    if (hr < 0)
        return hr;
    setParticipantAttribute(p, Muted, true);
    const long result = setParticipantAttribute(p, Voice, false);
    // Somebody who still has a data call stays in the roster without voice. Otherwise the record
    // is freed here, which is why the result was taken before.
    if (!p->attribute(TextChat))
        removeParticipant(p);
    return result;
}

long MeetingRoster::applyDirectoryRecord(bool ok, const QString &context, const CFour11 &record, CParticipant **out)
{
    CParticipant *p = nullptr;
    *out = nullptr;
    const long hr = findParticipantByChannel(context, &p);
    // A failed directory answer for a known channel returns 0 with out still null, so callers must
    // check out and not just the code.
    if (hr < 0 || !ok)
        return hr;
    *out = p;
    p->setDirectoryRecord(record);
    // A participant with a data call keeps the name it has; the directory record is stored but
    // renames nobody, and 1 says so.
    if (p->attribute(TextChat) && !p->displayName().isEmpty())
        return 1;
    QString name = record.cnam;
    if (name.isEmpty())
        name = QStringList({record.fname, record.lname}).join(QLatin1Char(' ')).trimmed();
    // Without cnam, the names "Ann" and "Lee" give "Ann Lee". A number of 555 makes that "Ann Lee
    // (555)"; only without a number is the company added, and only without a company the country.
    if (!name.isEmpty()) {
        if (!record.number.isEmpty())
            name += QStringLiteral(" (") + record.number + QLatin1Char(')');
        else if (!record.company.isEmpty())
            name += QLatin1Char(' ') + tr("at") + QLatin1Char(' ') + record.company;
        else if (!record.country.isEmpty())
            name += QLatin1Char(' ') + tr("in") + QLatin1Char(' ') + record.country;
        renameParticipant(p, name);
    }
    return 0;
}

// --- New call ---

void MeetingRoster::keepChat()
{
    CParticipant *publicChat = nullptr, *moderators = nullptr;
    {
        QReadLocker lock(&m_lock);
        // The constants are used as keys without callKey, so they must be spelled the way
        // rosterKey spells a GUID.
        publicChat = m_byCallGuid.value(PublicChatGuid);
        moderators = m_byCallGuid.value(AllModeratorsGuid);
    }
    // After a clear m_chatMeeting is empty, so a second clear in a row returns here and what the
    // first one kept survives.
    if (m_chatMeeting.isEmpty() || (!publicChat && !moderators))
        return;
    m_keptChat.meeting = m_chatMeeting;
    m_keptChat.publicHistory = publicChat ? publicChat->privateChatHistory() : QString();
    m_keptChat.moderatorsHistory = moderators ? moderators->privateChatHistory() : QString();
}

void MeetingRoster::restoreChat()
{
    const CActiveSession session = m_host ? m_host->activeSession() : CActiveSession();
    // The access code identifies the meeting, or the PIN where there is none. keepChat later
    // stores the histories under this same text.
    m_chatMeeting = session.accessCode.isEmpty() ? session.pin : session.accessCode;
    const KeptChat kept = m_keptChat;
    // The kept chat is good for one entry only: joining a different meeting drops it.
    m_keptChat = KeptChat();
    if (m_chatMeeting.isEmpty() || kept.meeting.compare(m_chatMeeting, Qt::CaseInsensitive) != 0)
        return;
    CParticipant *publicChat = nullptr, *moderators = nullptr;
    {
        QReadLocker lock(&m_lock);
        publicChat = m_byCallGuid.value(PublicChatGuid);
        moderators = m_byCallGuid.value(AllModeratorsGuid);
    }
    // Lines that came in since go after the kept ones.
    if (publicChat)
        publicChat->privateChatHistory().prepend(kept.publicHistory);
    if (moderators)
        moderators->privateChatHistory().prepend(kept.moderatorsHistory);
    KrLog::log(QStringLiteral("Chat: the conversations of meeting %1 are kept from before").arg(m_chatMeeting), 0);
    // A view already showing one of them showed it without what came before.
    for (CParticipant *conversation : {publicChat, moderators}) {
        if (conversation)
            emit conversationRestored(conversation);
    }
}

void MeetingRoster::clear(bool connected)
{
    // Must come first, as it needs m_chatMeeting and the chat records, both of which are gone
    // further down.
    keepChat();
    m_chatMeeting.clear();
    m_inPresentation = m_onVoiceBridge = 0;
    // The rows go while their records are still there to be read.
    const QVector<CParticipant *> listedRecords = m_model->participants();
    m_model->clear();
    for (CParticipant *p : listedRecords)
        p->setListing(0);
    // Emptied without handsCleared; the cleared signal below covers it.
    m_hands.clear();
    m_local = nullptr;
    const QList<CParticipant *> terminals = takeTerminals();
    // The terminals' leave lines are written in any case, those of the other records only when
    // connected is true.
    for (CParticipant *p : terminals)
        leaveLine(p);
    const QList<CParticipant *> records = takeRecords(terminals);
    // No leave signals: the listeners clear themselves on cleared().
    for (CParticipant *p : qAsConst(records)) {
        if (connected)
            leaveLine(p);
        if (!p->callUuid().isNull() && m_host)
            m_host->removeRemotePointer(p->callGuid());
    }
    // The indexes are empty by now, so lookups find nobody, but the records live until the end of
    // this method and pointers that listeners still hold stay valid during the signal.
    emit cleared(connected);
    if (!m_flaggedPresenterCallGuid.isEmpty()) {
        m_flaggedPresenterCallGuid.clear();
        emit flaggedPresenterChanged(QString());
    }
    qDeleteAll(records);
    qDeleteAll(terminals);
}

long MeetingRoster::reannounceParticipants()
{
    QList<CParticipant *> records;
    CParticipant *publicChat = nullptr, *moderators = nullptr;
    {
        // The records are collected under the lock and announced after it is released. Only those
        // with a call GUID are in this index, so somebody who is present by voice alone is not
        // announced again.
        QReadLocker lock(&m_lock);
        // In the order of the call GUIDs' text, as listeners have always seen it.
        QStringList guids = m_byCallGuid.keys();
        std::sort(guids.begin(), guids.end());
        for (const QString &guid : qAsConst(guids))
            records.append(m_byCallGuid.value(guid));
        publicChat = m_byCallGuid.value(PublicChatGuid);
        moderators = m_byCallGuid.value(AllModeratorsGuid);
    }
    // All leaves come before the first entry, and then the two chat records enter ahead of the
    // rest. No record is freed or taken out of an index, so the pointers stay valid through both
    // rounds.
    for (CParticipant *p : qAsConst(records))
        emit participantLeaving(p);
    if (publicChat)
        emit participantEntered(publicChat);
    if (moderators)
        emit participantEntered(moderators);
    for (CParticipant *p : qAsConst(records)) {
        if (p != publicChat && p != moderators)
            emit participantEntered(p);
    }
    return 0;
}

#include "moc_meetingroster.cpp"
