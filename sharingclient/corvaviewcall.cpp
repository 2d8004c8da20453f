// From an access code to a running meeting: the session lookup, the data call and the voice legs
// that go with it, the call time-out, and the dial-string and join-link helpers.
#include "sharingclient/corvaviewcall.h"

#include <QtCore/QUrl>
#include <QtCore/QUrlQuery>

#include "app/core/kr.h"
#include "app/core/krlog.h"
#include "app/core/pref.h"
#include "app/startup/krstateengine.h"
#include "corvaview/icorvaview.h"
#include "platform/krhresult.h"
#include "service/chatcommandtable.h"
#include "sharingclient/corvaviewcallstate.h"
#include "sharingclient/corvaviewclienthost.h"
#include "sharingclient/corvavieweventbridge.h"
#include "sharingclient/corvaviewpresentation.h"

namespace {
const QString kTestSessionGuid = QStringLiteral("{00000000-0000-0000-0000-000000000002}");
// Also serves as a marker: startSession keeps a client GUID equal to this text and does not take
// the one from the reply.
const QString kTestClientGuid = QStringLiteral("{22000000-0000-0000-0000-000000000002}");
const quint16 kTestDataPort = 3699;

void log(const QString &text) { KrLog::log(text, 0); }
} // namespace

// Both references must outlive this object, and state.xps must already be set, since the
// initializer list reads the account through it.
CorvaViewCall::CorvaViewCall(CorvaViewCallState &state, CorvaViewPresentation &presentation, QObject *parent)
    : QObject(parent)
    , m_state(state)
    , m_presentation(presentation)
    , m_accountAtStart(state.xps->account())
{
    m_callTimer.setSingleShot(true);
    connect(&m_callTimer, &QTimer::timeout, this, &CorvaViewCall::SlotCallTimedOut, Qt::QueuedConnection);
}

CorvaViewCall::~CorvaViewCall() = default;

void CorvaViewCall::setCallTimeout(int milliseconds) { m_callTimeoutMs = milliseconds; }

// Puts the join back to its defaults, including the access code and the one-time password. The
// flags about a lost meeting or a failed join are left alone, because they are read after the call
// has been reset. Callers that need a value across the reset must save it first, as SlotCallNow
// does with the password.
long CorvaViewCall::resetCallState()
{
    // The IP fall-back chosen after a failed name resolution stays until a data call uses it.
    m_voiceInCall = false;
    m_sessionFlagL = m_sessionFlagPr = m_sessionFlagPu = false;
    m_speed = 2;
    m_callTimer.stop();
    m_sessionRequestPending = false;
    m_dataConnecting = false;
    m_voiceDialled = false;
    m_meetingLocked = false;
    m_pointToPoint = false;
    m_recordedSession = false;
    m_useAudio = true;
    m_voiceServer.clear();
    m_accessCode.clear();
    m_oneTimePassword.clear();
    m_state.resetCall();
    m_presentation.reset();
    return 0;
}

// Either leg counts, so a pure voice call is also a call. For data both flags are needed:
// dataCallStarted is already set while the connection is still being made.
bool CorvaViewCall::isInCall() const
{
    return (m_state.dataCallStarted && m_state.dataConnected) || m_state.host->isCallActive(-1);
}

bool CorvaViewCall::isDataConnected() const { return m_state.dataCallStarted && m_state.dataConnected; }

QString CorvaViewCall::localCallGuid() const { return m_state.localCallGuid; }

const CActiveSession &CorvaViewCall::session() const { return m_state.session; }

bool CorvaViewCall::prefBool(const QString &key, bool def)
{
    // A value in the preferences wins; the plain setting and then def are used when the key is not
    // there.
    return Pref::find(key) ? Pref::getBool(key) : Kr::settingBool(key, def);
}

// Starts a join by asking the web service for the session. The data and voice legs follow from
// SlotXpsSessionGuid when the answer comes. The refusals for an empty code, a join under way and a
// running meeting change no state.
long CorvaViewCall::SlotCallNow(const QString &accessCode, bool useAudio)
{
    if (m_state.host->isUpdateRequired()) {
        postConnectionFailed(Tq4UpdateRequired, QString());
        return KR_E_FAIL;
    }
    if (accessCode.isEmpty())
        return KR_E_FAIL;
    if (m_sessionRequestPending || m_dataConnecting) {
        log(QStringLiteral("Data: Join of '%1' not started: the join of '%2' is under way").arg(accessCode, m_accessCode));
        return KR_E_FAIL;
    }
    // A meeting in progress is never ended by a join: starting over would tear its call down
    // under the user (the main window tells the user why nothing happens).
    if (isDataConnected()) {
        log(QStringLiteral("Data: Join of '%1' refused: a meeting is in progress").arg(accessCode));
        return KR_E_FAIL;
    }
    // Forgets how the previous call ended, so a voice call of this join is not mistaken for one
    // left over from it.
    m_lastEndLost = false;
    m_lostVoiceDialled = false;
    m_failedVoiceDialled = false;
    m_endAnnounced = false;
    m_lostAccessCode.clear();
    // HandleDialString may have stored a password for this very join, and resetCallState would
    // erase it.
    const QString oneTimePassword = m_oneTimePassword;
    resetCallState();
    m_oneTimePassword = oneTimePassword;
    m_accessCode = m_joinAccessCode = accessCode;
    m_state.stateEngine->setSessionAccessCode(accessCode);
    // Must be set before the request is sent, as SlotXpsSessionGuid drops an answer that finds it
    // unset. The timer covers the lookup and the data connection together and is stopped when the
    // data call connects.
    m_sessionRequestPending = true;
    m_useAudio = useAudio;
    m_callTimer.start(m_callTimeoutMs);
    return m_state.xps->getSessionGuidFromPin(m_accessCode, m_oneTimePassword, this);
}

// Takes the web service's answer and picks the next step. Code 0 starts the session, 100 turns the
// join into a voice call, and the others report a failure and forget the access code.
long CorvaViewCall::SlotXpsSessionGuid(const Xps::EXpsRsp code, const QString &errorText,
                                         const CActiveSession &session)
{
    // An answer that comes after the time-out (or for an earlier join) starts nothing: the user
    // was already told that the join failed.
    if (!m_sessionRequestPending || session.accessCode != m_accessCode) {
        log(QStringLiteral("Xps: Late Session Details Ignored"));
        return KR_S_FALSE;
    }
    const ETq4Result result = ETq4Result(Xps::mapServerCode(int(code)));
    // m_lastSessionReply keeps the answer as it came, while startSession and startVoiceOnlyCall go
    // on to alter m_state.session.
    m_lastSessionReply = m_state.session = session;
    m_state.sessionGuid = session.guid;
    log(QStringLiteral("++++++++++"));
    const QString details = QStringLiteral("\"%1\" (%2)").arg(session.title, session.pin);
    log(code == Xps::RspOk ? QStringLiteral("Xps: Session Details: %1").arg(details)
                           : QStringLiteral("Xps: Session Details: %1 [Error: %2]").arg(details).arg(int(code)));
    m_sessionRequestPending = false;
    m_voiceServer = session.voipip;
    // A code that begins with '!' goes to the voice server named in the settings, if there is one.
    if (session.accessCode.startsWith(QLatin1Char('!'))) {
        const QString testServer = Kr::settingString(QStringLiteral("custom_voipTestServerAddress"));
        if (!testServer.isEmpty())
            m_voiceServer = testServer;
    }
    long hr = KR_S_OK;
    switch (int(code)) {
    case 0:
        hr = startSession();
        // The title and dial-in numbers are passed on after the start succeeded, so a failed join
        // leaves neither behind in the state engine.
        if (KR_SUCCEEDED(hr)) {
            m_state.stateEngine->setSessionTitle(m_state.session.title);
            m_state.stateEngine->setSessionDialInNumbers(m_state.session.cvn, m_state.session.cvn2);
        }
        break;
    case 100:
        m_state.stateEngine->clearSessionAccessCode();
        hr = startVoiceOnlyCall();
        if (KR_SUCCEEDED(hr)) {
            m_state.stateEngine->setSessionTitle(tr("Voice Call"));
            if (m_state.view)
                m_state.view->SetTitle(tr("Voice Call"));
        }
        break;
    case 411:
        // The password itself stays out of the log.
        log(QStringLiteral("Xps: Invalid OTP '***' for Session '%1'").arg(m_accessCode));
        m_state.stateEngine->clearSessionAccessCode();
        postConnectionFailed(result, errorText);
        break;
    case 412:
        m_state.xps->promptEnroll(false);
        m_state.stateEngine->clearSessionAccessCode();
        postConnectionFailed(result, errorText);
        break;
    default:
        m_state.stateEngine->clearSessionAccessCode();
        // No answer from the web service is told by its code's own text.
        postConnectionFailed(result, result == Tq4NoAnswer ? QString() : errorText);
        break;
    }
    // The password serves one answer; the next join must bring its own.
    m_oneTimePassword.clear();
    return hr;
}

// Copies the reply into the call state, settles the user's name and client GUID, and then starts
// the legs. The state has to be complete before any leg starts, because dialling and connecting
// read it and emitActiveSession reports it.
long CorvaViewCall::startSession()
{
    CActiveSession &s = m_state.session;
    // Without a phone the join is data only. With one, a premium account gets voice in a session
    // that has it off, provided the session has a dial-in number.
    if (!m_state.host->isPhoneEnabled()) {
        m_useAudio = false;
        s.v = false;
    } else if (m_useAudio && !s.v && (!s.cvn.isEmpty() || !s.cvn2.isEmpty()) && m_accountAtStart.premium) {
        s.v = true;
    }
    m_pointToPoint = s.cid;
    m_recordedSession = s.rec;
    m_state.accountType = EAccountType(s.userType);
    m_state.isHost = s.host;
    m_state.isLocalModerator = s.mod;
    m_voiceInCall = s.v;
    m_state.dataCallStarted = true;
    m_sessionFlagL = s.l;
    m_sessionFlagPr = s.pr;
    m_sessionFlagPu = s.pu;
    // The lower of the local network speed and the session's own limit.
    m_speed = qMin(m_state.host->networkSpeed(), s.s);

    const QString aliasKey = QStringLiteral("pref_acctAlias");
    if (s.alias.isEmpty()) {
        s.alias = Pref::getString(aliasKey);
        if (s.alias.isEmpty()) {
            // This call already goes out under the name the next one gets.
            s.alias = QStringLiteral("Guest");
            Pref::set(aliasKey, s.alias, true);
        }
    } else {
        Pref::set(aliasKey, s.alias, true);
    }

    if (!s.clientGuid.isEmpty()) {
        if (m_state.clientGuid != kTestClientGuid) {
            const QUuid id(s.clientGuid);
            // Text that does not parse as a GUID is kept as it came; a valid one is brought into
            // the common spelling.
            m_state.clientGuid = id.isNull() ? s.clientGuid : CorvaViewCallState::guidToText(id);
        }
        if (m_state.isHost || m_state.isLocalModerator)
            m_presentation.SlotXpsModeratorStatus(true, m_state.clientGuid, true);
    }

    // startDataCall reports a missing server itself. Comparing the count before and after keeps
    // the user from being told twice: if it goes from 3 to 4 on the way, the general failure below
    // is skipped.
    const int toldBefore = m_failuresPosted;
    long hr;
    // Three ways to start. Without voice just the data call is placed. With cid set just the
    // point-to-point voice call is dialled, and the timer stops as no data connection will stop
    // it. Otherwise the conference voice leg is dialled first and the data call follows; if that
    // leg cannot be dialled, the data call is not tried.
    if (!m_useAudio || !s.v) {
        hr = startDataCall();
    } else if (s.cid) {
        m_callTimer.stop();
        hr = startPointToPointVoice();
    } else {
        hr = startConferenceVoice(m_state.host->networkSpeed());
        if (KR_FAILED(hr)) {
            postConnectionFailed(Tq4CallSetUpFailed, QString());
            return hr;
        }
        hr = startDataCall();
    }
    if (KR_FAILED(hr) && m_failuresPosted == toldBefore)
        postConnectionFailed(Tq4CallSetUpFailed, QString());
    return hr;
}

// Configures the view with the server, identity and session and connects it. Success means that
// the attempt was started; the outcome arrives in onConnected or onConnectionFailed.
long CorvaViewCall::startDataCall()
{
    const CActiveSession &s = m_state.session;
    log((s.cid ? QStringLiteral("Data: Point-To-Point Call to '%1'") : QStringLiteral("Data: Conference Call to '%1'"))
            .arg(s.pin));
    if (!m_state.view)
        return KR_E_FAIL;
    // The numeric address is a one-time fall-back: the flag is dropped once an address was found,
    // so the next data call uses the name again. With an empty address the flag stays.
    const QString server = m_useIpAddress ? s.ip : s.ipdns;
    if (!server.isEmpty())
        m_useIpAddress = false;
    if (server.isEmpty()) {
        const QString text = QStringLiteral("Data: Error: No Data Server Specified!");
        postConnectionFailed(Tq4DataServerError, text);
        log(text);
        return KR_E_FAIL;
    }
    const QString custom = Kr::settingString(QStringLiteral("custom_dataGuid"));
    // A single character replaces the last place of the session GUID: "7" gives a GUID of zeros
    // that ends in 7. Longer or empty settings are ignored.
    if (custom.size() == 1) {
        m_state.sessionGuid = QStringLiteral("{00000000-0000-0000-0000-00000000000%1}").arg(custom);
        m_state.clientGuid = kTestClientGuid;
        log(QStringLiteral("Data: Using Custom Data Session: %1").arg(m_state.sessionGuid));
    } else if (m_state.clientGuid.isEmpty()) {
        m_state.clientGuid = CorvaViewCallState::guidToText(QUuid::createUuid());
    }
    m_state.view->SetServerAddress(server);
    m_state.view->SetServerPort(quint16(s.port));
    m_state.view->SetUseSsl(s.encrypted);
    m_state.view->SetUserName(s.alias);
    m_state.view->SetProductName(QStringLiteral("TQ5"));
    m_state.view->SetClientGuid(QUuid(m_state.clientGuid));
    m_state.view->SetSessionGuid(QUuid(m_state.sessionGuid));
    m_state.view->SetScaled(prefBool(QStringLiteral("pref_scale"), false));
    m_state.view->SetWasRecorded(s.rec);
    m_state.view->SetPlaybackDuration(qint64(s.recduration));
    log(QStringLiteral("Data: Connecting to Data Server '%1:%2' Session:%3").arg(server).arg(s.port).arg(m_state.sessionGuid));
    // Set before Connect, because onConnected hangs up a connection that finds this flag unset. If
    // Connect fails it stays set until the failure posted by the caller reaches
    // onConnectionFailed.
    m_dataConnecting = true;
    m_state.stateEngine->setConnecting(KrStateEngine::Data);
    const long rc = m_state.view->Connect();
    if (KR_SUCCEEDED(rc)) {
        m_state.dataCallStarted = true;
        m_state.view->SetTitle(tr("Presenter View: %1").arg(s.title));
        emitActiveSession();
    }
    return rc;
}

// Success means that the number was handed to the phone, not that anyone answered.
// m_dataConnecting is cleared so that a join link can still add data to this call.
long CorvaViewCall::startPointToPointVoice()
{
    if (!m_state.host->isPhoneEnabled())
        return KR_E_FAIL;
    log(QStringLiteral("VoIP: Point-To-Point Call to '%1'").arg(m_state.session.pin));
    m_dataConnecting = false;
    m_voiceDialled = true;
    m_state.host->dial(m_state.localCallGuid, m_state.session.voippin, m_voiceServer, m_speed, false);
    emitActiveSession();
    return 0;
}

// Dials the voice leg of a meeting. It fails without dialling if the session has no voice or the
// phone is off.
long CorvaViewCall::startConferenceVoice(ESpeed speed)
{
    const CActiveSession &s = m_state.session;
    if (!s.v || !m_state.host->isPhoneEnabled())
        return KR_E_FAIL;
    log(QStringLiteral("VoIP: Conference/MEETME Call to '%1'").arg(s.voippin));
    m_pointToPoint = false;
    m_speed = qMin(speed, s.s);
    m_voiceDialled = true;
    m_state.stateEngine->setConnecting(KrStateEngine::Voice);
    // The last argument is true for a moj session when the local user is not its host.
    m_state.host->dial(s.clientGuid, s.voippin, m_voiceServer, m_speed, s.moj && !s.host);
    emitActiveSession();
    return 0;
}

// Turns the answered lookup into a plain phone call. Everything that belongs to a meeting, such as
// servers, GUIDs, title and dial-in numbers, is emptied, so that later code cannot mistake the
// call for a data session.
long CorvaViewCall::startVoiceOnlyCall()
{
    m_dataConnecting = false;
    m_state.dataCallStarted = false;
    m_callTimer.stop();
    if (!m_useAudio || !m_state.host->isPhoneEnabled()) {
        postConnectionFailed(Tq4CallSetUpFailed, QString());
        return KR_E_FAIL;
    }
    CActiveSession &s = m_state.session;
    m_voiceInCall = true;
    m_sessionFlagL = m_sessionFlagPr = m_sessionFlagPu = true;
    m_speed = m_state.host->networkSpeed();
    m_pointToPoint = true;
    m_useAudio = true;
    m_voiceServer.clear();
    m_oneTimePassword.clear();
    m_state.localCallGuid.clear();
    m_state.clientGuid.clear();
    m_state.sessionGuid.clear();
    m_presentation.clearRights();
    m_accessCode = s.pin;
    m_state.accountType = AccountUnknown;
    m_state.isHost = true;
    m_state.isLocalModerator = false;
    // The code as the user entered it decides below how to dial; m_accessCode now holds the
    // session's pin.
    const QString requested = s.accessCode;
    s.voippin = m_accessCode;
    s.title.clear();
    s.cid = m_pointToPoint;
    s.rec = m_recordedSession;
    s.voipip.clear();
    s.ipdns.clear();
    s.ip.clear();
    s.ip2.clear();
    s.port = 0;
    s.cvn.clear();
    s.cvn2.clear();
    s.guid = m_state.sessionGuid;
    s.clientGuid = m_state.clientGuid;
    s.host = true;
    s.v = true;
    s.userType = 0;

    long hr;
    bool hasDigit = false;
    for (const QChar c : requested)
        hasDigit = hasDigit || (c >= QLatin1Char('0') && c <= QLatin1Char('9'));
    // A leading backquote forces dialling of what follows: "`12" calls 12. Without it, more than 7
    // characters or no digit at all counts as something to dial, so "alice" and a ten-digit number
    // go out. "12345" is taken for a mistyped access code and is refused.
    if (requested.startsWith(QLatin1Char('`'))) {
        s.voippin = requested.mid(1);
        hr = startPointToPointVoice();
    } else if (requested.size() > 7 || !hasDigit) {
        hr = startPointToPointVoice();
    } else {
        // With a call already in progress the refusal is silent; the caller still gets the failure
        // code.
        if (!m_state.host->isCallInProgress())
            postConnectionFailed(Tq4InvalidAccessCode, QString());
        return KR_E_FAIL;
    }
    if (KR_FAILED(hr))
        postConnectionFailed(Tq4CallSetUpFailed, QString());
    return hr;
}

// Completes the data leg. Stopping the timer comes first, so the join can no longer time out, and
// the state is filled in before SignalConnected is announced.
void CorvaViewCall::onConnected(const QString &call, bool encrypted)
{
    if (!m_dataConnecting) {
        // A connect that the time-out or a failure already gave up: the user was told it failed.
        log(QStringLiteral("Data: Late Connection Closed"));
        if (m_state.view)
            m_state.view->HangUp();
        return;
    }
    m_callTimer.stop();
    m_state.dataConnected = true;
    m_state.localCallGuid = call;
    m_state.encrypted = encrypted;
    m_state.xps->setSendCurrentAccount(true);
    m_state.stateEngine->setConnected(KrStateEngine::Data, m_state.dataConnected, m_outgoingFlag, m_state.encrypted);
    m_state.announce([this, call, encrypted] { emit SignalConnected(call, encrypted); });
    m_dataConnecting = false;
    // The host of a meeting starts sharing by itself two seconds later unless the preference is
    // off. With this object as the timer's context, the call is dropped if the object is gone by
    // then.
    if (!m_pointToPoint && m_state.isHost && prefBool(QStringLiteral("pref_autoShare_tq5"), true))
        QTimer::singleShot(2000, this, [this] { m_presentation.SlotExecAutoShare(); });
}

// Ends a join that did not come about. The failure is announced with its own copies of the result
// and text, so the reset at the end does not affect them.
void CorvaViewCall::onConnectionFailed(ETq4Result result, const QString &text)
{
    m_callTimer.stop();
    m_dataConnecting = m_state.dataConnected = m_state.encrypted = false;
    m_state.announce([this, result, text] { emit SignalConnectionFailed(result, text); });
    m_state.xps->setSendCurrentAccount(false);
    m_state.stateEngine->setConnected(KrStateEngine::Data, false, m_outgoingFlag, false);
    // The voice call this join dialled may still connect (the phone had not set it up when the
    // failure hung up): it belongs to no meeting then.
    m_failedVoiceDialled = m_voiceDialled;
    // Comes last because it clears m_voiceDialled, which has just been saved.
    resetCallState();
}

// Hands the failure to the bridge instead of calling onConnectionFailed directly, which would
// reset the call state under a caller that is still using it. The count goes up in any case, and
// startSession relies on that.
void CorvaViewCall::postConnectionFailed(ETq4Result result, const QString &text)
{
    ++m_failuresPosted;
    if (m_state.bridge)
        m_state.bridge->post([this, result, text] { onConnectionFailed(result, text); });
}

void CorvaViewCall::onLibraryConnectionFailed(int code)
{
    // A result that maps to Tq4Unknown gets a text with the raw code, so the number is not lost.
    // Known results go out with an empty text.
    const ETq4Result result = mapLibraryResult(code);
    const QString text =
        result == Tq4Unknown ? tr("Unknown Data Server Error (%1).  Please try again.").arg(code) : QString();
    onConnectionFailed(result, text);
}

// Works out how the meeting ended before anything is cleared, then reports the end and resets. The
// order matters, since resetCallState wipes the access code and the voice flag that are saved
// here.
void CorvaViewCall::onDisconnected()
{
    // Hanging up clears the connected flag before the library reports the end; still set, the
    // end came from the other side.
    m_lastEndLost = m_state.dataConnected && !m_endAnnounced;
    m_lostVoiceDialled = m_lastEndLost && m_voiceDialled;
    m_endAnnounced = false;
    m_lostAccessCode = m_lastEndLost ? m_accessCode : QString();
    if (m_lastEndLost)
        log(QStringLiteral("Data: Connection to the data server lost (meeting '%1')").arg(m_accessCode));
    // The session record is cleared before the end is reported.
    m_state.session.clear();
    m_callTimer.stop();
    m_state.dataConnected = false;
    m_state.xps->setSendCurrentAccount(false);
    m_state.stateEngine->setConnected(KrStateEngine::Data, m_state.dataConnected, m_outgoingFlag, m_state.encrypted);
    m_outgoingFlag = false;
    m_state.encrypted = false;
    // The presentation is wound down before receivers hear of the end; the call's own state is
    // reset after they were told.
    m_presentation.onDisconnected();
    m_state.announce([this] { emit SignalDisconnected(); });
    m_presentation.updatePresentationInformation();
    resetCallState();
    m_presentation.deleteSharingOptionWidgets();
}

// Runs a server command if this class is its owner and returns false otherwise, so the caller can
// offer the text elsewhere.
bool CorvaViewCall::takeServerCommand(const QString &text)
{
    using Taker = void (CorvaViewCall::*)(const ChatCommand &);
// Each owner in the command table needs a macro of this form. Rows of this class yield a member
// pointer and the others null, so their handler names need not exist here. A new owner without its
// macro does not compile.
#define KR_CALL_TAKER_Call(handler) &CorvaViewCall::handler,
#define KR_CALL_TAKER_Hub(handler) nullptr,
#define KR_CALL_TAKER_Dock(handler) nullptr,
#define KR_CALL_TAKER(id, kind, word, match, sender, refusal, owner, handler) KR_CALL_TAKER_##owner(handler)
    static const Taker takers[] = {KR_CHAT_COMMANDS(KR_CALL_TAKER)};
#undef KR_CALL_TAKER
#undef KR_CALL_TAKER_Dock
#undef KR_CALL_TAKER_Hub
#undef KR_CALL_TAKER_Call
    const ChatCommand *row = ChatCommandTable::find(ChatCommandKind::ServerCommand, text);
    // The array has one entry per table row, in table order, so the ids must count up from zero in
    // that same order.
    const Taker taker = row ? takers[int(row->id)] : nullptr;
    if (!taker)
        return false;
    (this->*taker)(*row);
    return true;
}

// Marks the coming disconnect as intended, so onDisconnected does not report the meeting as lost.
void CorvaViewCall::takeZap(const ChatCommand &) { m_endAnnounced = true; }

// Serves both the lock and the unlock row: an id other than ServerLock means unlocked. The value
// is captured, so the signal reports this command's state.
void CorvaViewCall::takeLock(const ChatCommand &row)
{
    m_meetingLocked = row.id == ChatCommandId::ServerLock;
    m_state.announce([this, locked = m_meetingLocked] { emit SignalLockStatus(locked); });
}

void CorvaViewCall::SlotCallTimedOut()
{
    // Saved first, since the flag is cleared below but still decides which text the user gets and
    // whether there is a connection to hang up.
    const bool connecting = m_dataConnecting;
    // Once the data call was placed the web service had answered: the meeting's server is the
    // one that does not.
    postConnectionFailed(Tq4NoAnswer, connecting ? serverNoAnswerText() : QString());
    // Nothing of this join may still start: a lookup answer is dropped and a connect in progress
    // is hung up.
    m_sessionRequestPending = false;
    m_dataConnecting = false;
    if (connecting && m_state.view)
        m_state.view->HangUp();
}

// Dials the conference voice for a meeting that has voice but no active call. The prefix tells the
// roles apart: with access code 1234567 a host or moderator dials 8891234567 and the others
// 8881234567.
long CorvaViewCall::SlotAddVoiceToDataCall()
{
    if (!m_voiceInCall || m_state.host->isCallActive(-1) || m_pointToPoint)
        return KR_E_FAIL;
    const QString number =
        ((m_state.isHost || m_state.isLocalModerator) ? QStringLiteral("889") : QStringLiteral("888")) + m_accessCode;
    m_state.host->dial(m_state.clientGuid, number, m_voiceServer, m_speed, m_state.session.moj && !m_state.session.host);
    m_state.host->setLocalParticipantAttribute(CorvaViewClientHost::AttributeVoice, true);
    return 0;
}

// True for a data call that was started without voice although the session came with a number to
// dial.
bool CorvaViewCall::canAddVoice() const
{
    return m_state.dataCallStarted && !m_voiceInCall && !m_state.session.v && !m_state.session.voippin.isEmpty();
}

long CorvaViewCall::SetPin(const QString &accessCode, bool voice)
{
    // A voice call dialled by the user is the user's, not a lost meeting's or a failed join's.
    m_lostVoiceDialled = false;
    m_failedVoiceDialled = false;
    m_accessCode = accessCode;
    m_voiceInCall = voice;
    return 0;
}

// Returns 1 when the text was not used and 0 once the user agreed to the join. The 0 does not tell
// whether SlotCallNow accepted it, as its result is not passed on.
long CorvaViewCall::SlotCheckForSessionInformation(const QString &text)
{
    // A link from a peer or a page: only a join link of the service this client uses, and only
    // after the user said yes.
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return 1;
    // A client that is connected or connecting ignores links, so the user is not asked about a
    // join that would be refused.
    if (!url.path().endsWith(QLatin1String("/join")) || m_state.dataConnected || m_dataConnecting)
        return 1;
    const QString service = m_state.xps->webServerUrl().host();
    if (service.isEmpty() || url.host().compare(service, Qt::CaseInsensitive) != 0) {
        log(QStringLiteral("Data: Join Link of Another Server Ignored: %1").arg(url.host()));
        return 1;
    }
    const QString code = QUrlQuery(url).queryItemValue(QStringLiteral("p"), QUrl::FullyDecoded).trimmed();
    if (code.isEmpty())
        return 1;
    if (!Kr::confirmYesNo(tr("Join the meeting with the access code %1?").arg(code), m_state.parentWidget))
        return 1;
    log(QStringLiteral("Data: Adding Data to Point-To-Point Voice Session: %1").arg(code));
    m_state.dataCallStarted = true;
    // Joins without audio, because the voice call this link adds data to is already running.
    SlotCallNow(code, false);
    return 0;
}

// Splits typed input into what is dialled and what is shown. Formatting is dropped if the digits
// look like a phone number: "(555) 555-0123" has ten digits, gets a leading 1 and becomes
// 15555550123. Input over 30 characters fails with both outputs untouched; later failures leave
// them equal to the input.
long CorvaViewCall::HandleDialString(const QString &input, QString &number, QString &display, bool digitsOnly)
{
    if (input.size() > 30)
        return KR_E_FAIL;
    number = display = input;
    // Input after a backquote is dialled exactly as typed, while the display keeps the mark.
    if (input.startsWith(QChar(0x60))) {
        number = input.mid(1);
        return 0;
    }
    QString copy = input;
    // The '!' is taken off so that it does not disturb the parsing, and is put back on both
    // outputs at the end.
    const bool test = copy.startsWith(QLatin1Char('!'));
    if (test)
        copy.remove(0, 1);
    copy = copy.trimmed();

    QString prefix;
    const int colon = copy.indexOf(QLatin1Char(':'));
    // A prefix of 15 or more characters, or a second colon, is refused. The program's own scheme
    // name is dropped; any other prefix stays in the display but is not dialled.
    if (colon >= 15)
        return KR_E_FAIL;
    if (colon >= 0) {
        prefix = copy.left(colon + 1);
        copy = copy.mid(colon + 1);
        if (copy.contains(QLatin1Char(':')))
            return KR_E_FAIL;
        if (prefix.compare(QLatin1String("corvaview:"), Qt::CaseInsensitive) == 0)
            prefix.clear();
    }
    const int semicolon = copy.indexOf(QLatin1Char(';'));
    // The part after the semicolon becomes the password of the next join: "1234567;99" dials
    // 1234567 and stores 99, which SlotCallNow carries over its reset.
    if (semicolon >= 0) {
        m_oneTimePassword = copy.mid(semicolon + 1);
        copy = copy.left(semicolon);
    }
    QString digits;
    for (const QChar c : qAsConst(copy)) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digits += c;
    }
    const bool withSign = copy.startsWith(QLatin1Char('+'));
    // Ten digits without a plus sign are taken as a national number and get the country code 1. A
    // number with a plus already has its code.
    if (!withSign && digits.size() == 10)
        digits.prepend(QLatin1Char('1'));
    // Fewer than 4 or more than 15 digits are no phone number. Then "123" stays as typed, or
    // becomes empty when digitsOnly is set.
    if (digits.size() > 15 || digits.size() < 4)
        digits.clear();
    if (digitsOnly || !digits.isEmpty())
        copy = (withSign ? QStringLiteral("+") : QString()) + digits;
    number = copy;
    display = prefix + copy;
    if (test) {
        number.prepend(QLatin1Char('!'));
        display.prepend(QLatin1Char('!'));
    }
    return 0;
}

// Builds the link that others use to join, for the given code or else the current one. Without
// either it returns an empty string.
QString CorvaViewCall::MeetingJoinUrl(bool member, bool support, bool, const QString &accessCode)
{
    const QString code = accessCode.isEmpty() ? m_accessCode : accessCode;
    if (code.isEmpty())
        return QString();
    QUrl server = m_state.xps->webServerUrl();
    // Removes the default web port so that it does not show up in the link.
    if (server.port() == 80)
        server.setPort(-1);
    // The code is percent-encoded, because characters such as '&' or '#' would otherwise cut the
    // parameter short.
    QString link = QStringLiteral("%1/join?p=%2")
                       .arg(server.toString(QUrl::StripTrailingSlash), QString::fromLatin1(QUrl::toPercentEncoding(code)));
    if (support)
        link += QLatin1String("&support");
    if (!member)
        link += QLatin1String("&guest");
    log(QStringLiteral("Data: Data Url: '%1'").arg(link));
    return link;
}

// Places a data call without a lookup, so it fills in by hand what the reply and startSession
// would have set. The user is host and moderator, and there is no voice.
long CorvaViewCall::dialLocalTest()
{
    CActiveSession &s = m_state.session;
    // Both address fields get the same value, so startDataCall finds it whichever one it picks.
    s.ip = s.ipdns = Kr::settingString(QStringLiteral("custom_dataIp"));
    s.port = kTestDataPort;
    m_state.sessionGuid = kTestSessionGuid;
    m_state.clientGuid = kTestClientGuid;
    s.rec = true;
    m_useAudio = false;
    s.v = false;
    m_state.dataCallStarted = true;
    m_pointToPoint = false;
    m_recordedSession = true;
    m_state.accountType = EAccountType(s.userType);
    m_state.isHost = m_state.isLocalModerator = true;
    m_voiceInCall = false;
    m_sessionFlagL = m_sessionFlagPr = m_sessionFlagPu = true;
    m_presentation.SlotXpsModeratorStatus(true, m_state.clientGuid, true);
    const long hr = startDataCall();
    if (KR_FAILED(hr))
        postConnectionFailed(Tq4CallSetUpFailed, QString());
    return hr;
}

void CorvaViewCall::emitActiveSession()
{
    // The values are copied at this moment, so a reset before the signal is emitted does not
    // change what receivers are told.
    m_state.announce([this, type = m_state.accountType, host = m_state.isHost, moderator = m_state.isLocalModerator,
                      pointToPoint = m_pointToPoint, voice = m_voiceInCall, data = m_state.dataCallStarted,
                      l = m_sessionFlagL, pr = m_sessionFlagPr, pu = m_sessionFlagPu, speed = m_speed] {
        emit SignalActiveSession(type, host, moderator, pointToPoint, voice, data, l, pr, pu, speed);
    });
}

// Depends on startVoiceOnlyCall clearing dataCallStarted. A point-to-point call begun by
// startSession leaves that flag set and does not count here.
bool CorvaViewCall::isVoiceOnlyCall() const { return m_voiceInCall && !m_state.dataCallStarted; }

#include "moc_corvaviewcall.cpp"
