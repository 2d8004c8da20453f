// sipx: calls, DTMF and the hand-over of the stack's call reports to the engine's event queue.

#include "telephony/sip/sipx.h"

#include <QtCore/QCoreApplication>

#include <bctoolbox/logging.h>
#include <linphone/core.h>
#include <linphone/factory.h>
#include <mediastreamer2/mediastream.h>
#include <ortp/telephonyevents.h>

#include "app/core/krlog.h"
#include "app/core/pref.h"
#include "app/startup/krstateengine.h"
#include "platform/krhresult.h"

// liblinphone exports the media stream of a call without declaring it in its public headers; the
// engine needs it to tell whether the far end took RTP telephone events.
extern "C" MediaStream *linphone_call_get_stream(LinphoneCall *call, LinphoneStreamType type);

namespace {
// Folds the library's finer call states into the few the engine knows: outgoing ringing and early
// media in either direction all become StateEarly. A state not listed, such as a call paused from
// this side, comes out as StateNull. The result is also the index into the table of stateText, so
// the two have to keep the same numbering.
int mapState(LinphoneCallState s)
{
    switch (s) {
    case LinphoneCallOutgoingInit:
    case LinphoneCallOutgoingProgress:
        return sipx::StateCalling;
    case LinphoneCallIncomingReceived:
        return sipx::StateIncoming;
    case LinphoneCallOutgoingRinging:
    case LinphoneCallOutgoingEarlyMedia:
    case LinphoneCallIncomingEarlyMedia:
        return sipx::StateEarly;
    case LinphoneCallConnected:
    case LinphoneCallStreamsRunning:
    case LinphoneCallPausedByRemote:
    case LinphoneCallUpdatedByRemote:
    case LinphoneCallUpdating:
        return sipx::StateConfirmed;
    case LinphoneCallEnd:
    case LinphoneCallError:
    case LinphoneCallReleased:
        return sipx::StateDisconnected;
    default:
        return sipx::StateNull;
    }
}

// The names are string literals, so the pointer stays valid and is never freed. A number outside 0
// to 6 reads as "NULL" instead of running past the table.
const char *stateText(int state)
{
    static const char *const names[] = {"NULL", "CALLING", "INCOMING", "EARLY", "CONNECTING", "CONFIRMED",
                                        "DISCONNCTD"};
    return (state >= 0 && state <= 6) ? names[state] : "NULL";
}
} // namespace

// Looks up the engine's number for a call, and on first sight also registers the call: it gets the
// next number and m_calls takes a reference. releaseCall is the counterpart that gives the
// reference back.
int sipx::idOf(LinphoneCall *call)
{
    // The number is kept in the call's user data plus one, because unset user data is null and
    // must differ from call 0. Call 0 is stored as 1 and read back as 1 - 1 = 0.
    const intptr_t stored = reinterpret_cast<intptr_t>(linphone_call_get_user_data(call));
    if (stored > 0)
        return int(stored - 1);
    const int id = m_nextCallId++;
    linphone_call_set_user_data(call, reinterpret_cast<void *>(intptr_t(id) + 1));
    // The reference keeps the object valid for as long as m_calls lists it, even if the library
    // drops its own.
    m_calls.insert(id, linphone_call_ref(call));
    return id;
}

// The pointer is borrowed from m_calls: the caller must not unref it, and an unknown number gives
// null.
LinphoneCall *sipx::callById(int id) const
{
    checkEngineUse("call");
    return m_calls.value(id, nullptr);
}

// Reads the user data itself instead of asking idOf, which would register an unknown call just to
// drop it. The user data is left as it is, but take() finds nothing a second time, so the
// reference is given back only once.
void sipx::releaseCall(LinphoneCall *call)
{
    const intptr_t stored = reinterpret_cast<intptr_t>(linphone_call_get_user_data(call));
    if (stored <= 0)
        return;
    // The busy mark has to last until here, since the end of a declined call is reported before
    // its release and is filtered by this mark.
    m_declinedCalls.remove(int(stored - 1));
    if (LinphoneCall *held = m_calls.take(int(stored - 1)))
        linphone_call_unref(held);
}

// Copies what the engine needs into plain values, so a queued event doesn't depend on the call
// still existing when it is handled. It goes through idOf and therefore registers a call not seen
// before.
SipxCallInfo sipx::callInfo(LinphoneCall *call)
{
    SipxCallInfo info;
    info.id = idOf(call);
    const LinphoneCallState s = linphone_call_get_state(call);
    info.state = mapState(s);
    info.stateText = QLatin1String(stateText(info.state));
    const LinphoneErrorInfo *error = linphone_call_get_error_info(call);
    const int code = error ? linphone_error_info_get_protocol_code(error) : 0;
    // A call that ended well reports no code: that is the 200 of the call's dialog.
    info.lastStatus = code > 0 ? code : 200;
    info.lastStatusText = error && code > 0 ? QString::fromUtf8(linphone_error_info_get_phrase(error)) : QStringLiteral("OK");
    // Being put on hold by the far end still counts as active media, so the mute settings are
    // applied in that state too.
    info.mediaActive = s == LinphoneCallStreamsRunning || s == LinphoneCallPausedByRemote;
    const LinphoneAddress *remoteAddress = linphone_call_get_remote_address(call);
    if (char *remote = remoteAddress ? linphone_address_as_string(remoteAddress) : nullptr) {
        info.remoteInfo = QString::fromUtf8(remote);
        // The library allocates this string for the caller, who has to free it.
        bctbx_free(remote);
    }
    info.connectSeconds = linphone_call_get_duration(call);
    return info;
}

// Puts the report in Qt's queue instead of acting on it, so handleCallEvent and its signals run in
// a later turn of the event loop and not inside the library's callback. Qt deletes the event after
// delivery. Without an engine the report is dropped.
void sipx::postToEngine(int kind, const SipxCallInfo &info, const QString &text)
{
    if (sipx *e = engine())
        QCoreApplication::postEvent(e, new sipxevent(kind, info, text));
}

// Takes each state report from the library, keeps the call list and the pending record up to date
// at once, and leaves signals and hang-ups to the queued event. Incoming calls and releases branch
// off early, the rest share one snapshot.
void sipx::onCallState(LinphoneCall *call, int linphoneState, const char *message)
{
    checkEngineUse("call report", true);
    const LinphoneCallState s = LinphoneCallState(linphoneState);
    // A call's first report (inside the dial, or in the turn that took an INVITE) counts for the
    // pace: joined to the call list before the pace is chosen, it is set for the call rather than
    // for no call, which a turn of the timer would keep for as long as that pace lasts.
    if (s != LinphoneCallReleased)
        idOf(call);
    updateIteratePeriod();
    if (s == LinphoneCallIncomingReceived) {
        onIncomingCall(call);
        return;
    }
    // Handled before callInfo, whose idOf would enter an unknown call into the list at its very
    // end. The pace is worked out again because the list has just become shorter.
    if (s == LinphoneCallReleased) {
        releaseCall(call);
        updateIteratePeriod();
        return;
    }
    const SipxCallInfo info = callInfo(call);
    if (m_declinedCalls.contains(info.id))
        return; // a caller turned away as busy is never reported
    // An outgoing call gets its record with its first report, inside the dial. A later report that
    // also maps to StateCalling finds the record present and only refreshes it below.
    if (!m_pendingCall && info.state == StateCalling) {
        m_pendingCall.reset(new CallRecord);
        m_pendingCall->callId = info.id;
        m_pendingCall->outgoing = true;
        m_currentCallId = info.id;
    }
    // The number is compared so that late reports of an earlier call don't overwrite the record of
    // the present one.
    if (m_pendingCall && m_pendingCall->callId == info.id) {
        m_pendingCall->state = info.state;
        m_pendingCall->stateText = info.stateText;
        m_pendingCall->lastStatus = info.lastStatus;
        m_pendingCall->lastStatusText = info.lastStatusText;
    }
    // Switches on the library's state and not on the mapped one: OutgoingInit and OutgoingProgress
    // are both StateCalling, but only the first posts Calling.
    switch (s) {
    case LinphoneCallOutgoingInit:
        stackLog(3, QStringLiteral("Call %1 state changed to %2").arg(info.id).arg(info.stateText));
        postToEngine(sipxevent::Calling, info);
        break;
    case LinphoneCallOutgoingRinging:
    case LinphoneCallOutgoingEarlyMedia:
        stackLog(3, QStringLiteral("Call %1 state changed to %2 (%3)").arg(info.id).arg(info.stateText)
                        .arg(QString::fromUtf8(message ? message : "")));
        break;
    case LinphoneCallConnected:
        stackLog(3, QStringLiteral("Call %1 state changed to %2").arg(info.id).arg(info.stateText));
        postToEngine(sipxevent::Confirmed, info);
        break;
    case LinphoneCallStreamsRunning:
    case LinphoneCallPausedByRemote:
        onCallMediaState(call);
        break;
    case LinphoneCallEnd:
    case LinphoneCallError:
        stackLog(3, QStringLiteral("Call %1 is DISCONNECTED [reason = %2 (%3)]")
                        .arg(info.id).arg(info.lastStatus).arg(info.lastStatusText));
        postToEngine(sipxevent::Disconnected, info);
        break;
    default:
        break;
    }
}

void sipx::onIncomingCall(LinphoneCall *call)
{
    const SipxCallInfo info = callInfo(call);
    stackLog(3, QStringLiteral("Incoming call from %1!!").arg(info.remoteInfo));
    // This call is in m_calls already, entered by onCallState, so a size of 1 means it is alone
    // and 2 means another call exists. A call that has ended but isn't released yet still counts.
    if (m_pendingCall || m_calls.size() > 1) {
        // One call at a time: a further caller hears that we are busy everywhere.
        // Marked first: the decline ends the call at once, and its end must not touch the call we have.
        m_declinedCalls.insert(info.id);
        LinphoneErrorInfo *error = linphone_factory_create_error_info(linphone_factory_get());
        linphone_error_info_set(error, "SIP", LinphoneReasonBusy, 600, "Busy Everywhere", nullptr);
        linphone_call_decline_with_error_info(call, error);
        linphone_error_info_unref(error);
        return;
    }
    // The record is made here and not when the queued event is handled, so a second caller
    // arriving in between is already turned away.
    m_pendingCall.reset(new CallRecord);
    m_pendingCall->callId = info.id;
    m_pendingCall->state = info.state;
    m_pendingCall->stateText = info.stateText;
    m_pendingCall->lastStatus = info.lastStatus;
    m_pendingCall->lastStatusText = info.lastStatusText;
    m_pendingCall->outgoing = false;
    m_currentCallId = info.id;
    // The library has answered 180 already.
    postToEngine(sipxevent::Incoming, info, info.remoteInfo);
}

void sipx::onCallMediaState(LinphoneCall *call) { postToEngine(sipxevent::MediaState, callInfo(call)); }

// Types 2002 to 2007 belong to sipxevent, and the cast below relies on nothing else being posted
// under these numbers. Other events go to the base class.
void sipx::customEvent(QEvent *event)
{
    if (event->type() < QEvent::Type(2002) || event->type() > QEvent::Type(2007)) {
        voip::customEvent(event);
        return;
    }
    const sipxevent *e = static_cast<const sipxevent *>(event);
    if (e->kind == sipxevent::MediaState)
        connectCallAudio(e->info);
    else
        handleCallEvent(e->kind, e->info, e->text);
}

// The snapshot may be older than the call's present state, so the list is asked again: a call
// released while the event waited is skipped.
void sipx::connectCallAudio(const SipxCallInfo &info)
{
    // During a device switch the call takes them when the switch is done.
    if (!info.mediaActive || !m_calls.contains(info.id) || !coreFree())
        return;
    LinphoneCall *call = callById(info.id);
    // Only the directions that are not muted are connected.
    linphone_call_set_microphone_muted(call, m_micMuted);
    linphone_call_set_speaker_muted(call, m_speakerMuted);
}

// An empty result means there is no error to show, which is the case for 200, the status callInfo
// fills in when the library gives no code. A status without its own sentence is shown as the bare
// number, so 486 ends the message with "486".
QString sipx::disconnectText(int status)
{
    QString detail;
    switch (status) {
    case 200:
        return QString();
    case 401:
        detail = QStringLiteral("You are not authorized to connect to this meeting (401).");
        break;
    case 403:
        detail = QStringLiteral("You are forbidden to access this meeting (403).");
        break;
    case 404:
        detail = QStringLiteral("The meeting does not exist (404).");
        break;
    case 407:
        detail = QStringLiteral("Proxy authentication required (407).");
        break;
    case 408:
        detail = QStringLiteral("The connection timed out (408).");
        break;
    default:
        detail = QString::number(status);
        break;
    }
    return tr("There was an error connecting to the voice server: %1").arg(detail);
}

// Runs from the event queue, after onCallState has updated the record, and turns a report into
// signals. By then a hang-up from this side may have removed the record already.
void sipx::handleCallEvent(int kind, const SipxCallInfo &info, const QString &text)
{
    m_currentCallId = info.id;
    // Without a record the direction is no longer known and the call is taken as outgoing.
    const bool outgoing = m_pendingCall ? m_pendingCall->outgoing : true;
    switch (kind) {
    case sipxevent::Calling:
    case sipxevent::Connecting:
        return;
    case sipxevent::Confirmed:
        KrLog::log(QStringLiteral("VoIP: Call %1 Connected").arg(m_currentCallId), 0);
        stopRing(m_currentCallId);
        emit SignalVoipConnected(m_currentCallId, outgoing, false);
        return;
    // Three cases: an end already reported by SlotVoipHangUp stays silent, an incoming call has
    // its ringing taken down, and any other end is reported as a disconnect, followed by an error
    // text unless the status was 200. After hangUpAll an incoming call takes the last path too.
    case sipxevent::Disconnected: {
        KrLog::log(QStringLiteral("VoIP: Call %1 Local Hangup").arg(m_currentCallId), 0);
        if (m_endReported.remove(info.id)) {
            // Hung up here: its end was reported by the hang-up already.
        } else if (!outgoing && !m_hungUpAll) {
            emit SignalVoipInRinging(m_currentCallId, false, QString(), QString(), QString(), QString());
        } else {
            emit SignalVoipDisconnected(m_currentCallId, outgoing);
            // Reported once: the hang-up below must not report this call again.
            if (m_pendingCall && m_pendingCall->callId == info.id)
                m_pendingCall.reset();
            const QString error = disconnectText(info.lastStatus);
            if (!error.isEmpty())
                emit SignalVoipErrorConnecting(m_currentCallId, error);
        }
        // For an incoming call the record is still pending here, so it is SlotVoipHangUp that
        // emits SignalVoipDisconnected. For an outgoing one the record was reset above, and the
        // hang-up only clears up. After hangUpAll a restart is requested in its place.
        if (m_hungUpAll)
            requestRestart();
        else
            SlotVoipHangUp(-1);
        // The hang-up just above can have marked this very call, so the mark is taken off again
        // here.
        m_endReported.remove(info.id); // the stack reports a call's end once
        // Cleared last, since both decisions above read it.
        m_hungUpAll = false;
        return;
    }
    // The ring is started only when neither voice nor data is connected, and a missing state
    // engine counts as not connected. The signal is emitted in either case.
    case sipxevent::Incoming: {
        KrStateEngine *state = KrStateEngine::existing();
        const bool connected = state && (state->isConnected(KrStateEngine::Voice) || state->isConnected(KrStateEngine::Data));
        if (!connected)
            startRing(m_currentCallId, 0, Pref::getBool(QStringLiteral("pref_voiceRingPcSpeaker")), true, 0, true);
        KrLog::log(QStringLiteral("VoIP: Call In Ringing"), 0);
        emit SignalVoipInRinging(m_currentCallId, true, QString(), callerOf(text), QString(), QString());
        return;
    }
    default:
        return;
    }
}

// Cuts the user part out of a SIP address: "Desk" <sip:1001@host> becomes 1001@host> and then
// 1001. The last "sip:" is used, so one inside the display name isn't taken for the address. Text
// with neither mark is returned unchanged.
QString sipx::callerOf(const QString &remoteAddress)
{
    QString caller = remoteAddress;
    const int sip = caller.lastIndexOf(QLatin1String("sip:"));
    if (sip >= 0)
        caller = caller.mid(sip + 4);
    const int at = caller.indexOf(QLatin1Char('@'));
    if (at >= 0)
        caller = caller.left(at);
    return caller;
}

// The call parameters name an account through its proxy configuration in this library version.
LinphoneProxyConfig *sipx::proxyConfigOf(LinphoneAccount *account) const
{
    if (!account || !m_core)
        return nullptr;
    const LinphoneAddress *identity = linphone_account_params_get_identity_address(linphone_account_get_params(account));
    for (const bctbx_list_t *it = linphone_core_get_proxy_config_list(core()); it; it = bctbx_list_next(it)) {
        auto *cfg = static_cast<LinphoneProxyConfig *>(bctbx_list_get_data(it));
        const LinphoneAddress *a = linphone_proxy_config_get_identity_address(cfg);
        // Address and display name both have to match, and the first hit wins. A missing name
        // compares equal to an empty one, because QByteArray treats a null pointer as empty. The
        // result is borrowed from the library's list.
        if (a && identity && linphone_address_equal(a, identity) &&
            QByteArray(linphone_address_get_display_name(a)) == QByteArray(linphone_address_get_display_name(identity)))
            return cfg;
    }
    return nullptr;
}

// Makes the call parameters, sends the invite and registers the call. The caller has to choose the
// devices first, as the direction of the audio depends on m_mic.
int sipx::placeCall(const QString &uri)
{
    if (!coreAvailable("call"))
        return KR_E_FAIL;
    LinphoneAddress *address = m_core ? linphone_core_interpret_url(core(), uri.toUtf8().constData()) : nullptr;
    LinphoneCall *call = nullptr;
    if (address) {
        LinphoneCallParams *params = linphone_core_create_call_params(core(), nullptr);
        if (LinphoneProxyConfig *cfg = proxyConfigOf(m_callAccount))
            linphone_call_params_set_proxy_config(params, cfg);
        // Without a microphone the call is placed listen-only: playback works without capture.
        if (m_mic.chosenIndex == -1)
            linphone_call_params_set_audio_direction(params, LinphoneMediaDirectionRecvOnly);
        // The library reports OutgoingInit from inside this call, so onCallState usually has the
        // call registered before it returns.
        call = linphone_core_invite_address_with_params(core(), address, params);
        linphone_call_params_unref(params);
        linphone_address_unref(address);
    }
    // One exit for all failures: no core, an address the library can't read, or an invite it
    // refused.
    if (!call) {
        stackLog(1, QStringLiteral("sipx: Error making call"));
        emit SignalVoipErrorEvent(QStringLiteral("error_making_call"), QString::number(-1));
        return KR_E_FAIL;
    }
    // Normally just finds the number given during the invite. The call itself isn't unreferenced
    // here, as m_calls holds its own reference.
    idOf(call);
    updateIteratePeriod();
    return KR_S_OK;
}

// Prepares account, mute, speed and devices before the invite goes out. On success it returns the
// code of ensureInitialized and not a fixed KR_S_OK.
int sipx::SlotVoipDial(QString name, QString number, QString host, int filter, ESpeed speed, bool mute)
{
    const int hr = ensureInitialized();
    if (hr < 0)
        return hr;
    // Everything below uses the library: not while a device switch holds it.
    if (!coreAvailable("call"))
        return KR_E_FAIL;
    addCallAccount(name, host);
    SlotVoipSetMicMute(mute);
    SlotVoipSetSpeakerMute(false);
    // Ends the present call and removes its record. With a record left over, onCallState would
    // make none for the new call, because it does so only when there is none.
    SlotVoipHangUp(-1);
    SlotVoipSetNetSpeed(0, speed, filter, true);
    m_displayName = Pref::getString(QStringLiteral("pref_acctAlias"));
    // An empty host falls back to m_serverAddress. With number 1001, host "voice" and TCP the
    // result is sip:1001@voice;transport=tcp.
    const QString server = host.isEmpty() ? m_serverAddress : host;
    QString uri = QStringLiteral("sip:") + number + QLatin1Char('@') + server;
    if (m_useTcp)
        uri += QStringLiteral(";transport=tcp");
    // Stored before the call is placed, so redial can try again after a failed attempt.
    m_lastDialedUri = uri;
    m_callServer = server;
    applyDevices(true);
    if (placeCall(uri) < 0)
        return KR_E_FAIL;
    return hr;
}

// Uses the stored address as it was built, transport included, and doesn't hang up first as
// SlotVoipDial does. With nothing dialled yet it succeeds without placing a call.
int sipx::redial()
{
    if (m_lastDialedUri.isEmpty())
        return KR_S_OK;
    applyDevices(true);
    return placeCall(m_lastDialedUri) < 0 ? int(KR_E_FAIL) : int(KR_S_OK);
}

// The flag is set before the calls are ended, because handleCallEvent reads it when their end
// arrives and then requests a restart. The pending record is left in place: the end is reported
// from there and not here.
int sipx::hangUpAll()
{
    m_hungUpAll = true;
    stopRing(m_currentCallId);
    if (m_core && coreAvailable("hang-up"))
        linphone_core_terminate_all_calls(core());
    return KR_S_OK;
}

// Ends all calls, whatever number is passed, and reports the pending one right away without
// waiting for the far end.
int sipx::SlotVoipHangUp(int)
{
    stopRing(m_currentCallId);
    if (!coreAvailable("hang-up"))
        return KR_E_FAIL;
    // Counted before the calls are terminated, as the return value tells whether there was
    // anything to end.
    const bool hadCalls = m_core && linphone_core_get_calls_nb(core()) > 0;
    if (m_core)
        linphone_core_terminate_all_calls(core());
    const bool hadPending = bool(m_pendingCall);
    if (m_pendingCall) {
        // Moved out of the member before the signal, so a slot that hangs up again finds no record
        // and the end isn't reported twice.
        std::unique_ptr<CallRecord> pending = std::move(m_pendingCall);
        // The stack reports the end of this call afterwards; that report must not repeat this one.
        if (m_calls.contains(pending->callId))
            m_endReported.insert(pending->callId);
        emit SignalVoipDisconnected(m_currentCallId, pending->outgoing);
    }
    // Reset only after the signal, which still carries the number.
    m_currentCallId = -1;
    updateIteratePeriod();
    return (hadCalls || hadPending) ? KR_S_OK : KR_S_FALSE;
}

// The call answered is m_currentCallId. The argument serves the ring, the speed setting and the
// text.
int sipx::SlotVoipAccept(int call, ESpeed speed, QString url)
{
    stopRing(call);
    if (!coreAvailable("answer"))
        return KR_E_FAIL;
    SlotVoipSetNetSpeed(call, speed, -1, false);
    if (m_currentCallId != -1) {
        if (LinphoneCall *c = callById(m_currentCallId))
            linphone_call_accept(c);
        SlotVoipSetMicMute(false);
        SlotVoipSetSpeakerMute(false);
    }
    // Takes the ringing display down even when there was no current call to answer.
    emit SignalVoipInRinging(m_currentCallId, false, QString(), QString(), QString(), QString());
    if (!url.isEmpty())
        SlotVoipSendText(call, url);
    updateIteratePeriod();
    return KR_S_OK;
}

// Only silences the ring here. The call itself isn't touched and can still be accepted or
// rejected.
int sipx::SlotVoipIgnore(int call)
{
    stopRing(call);
    return KR_S_OK;
}

// Declines with the same 600 that a second caller gets, but without the mark in m_declinedCalls,
// so the end is reported and handleCallEvent takes the ringing down. A negative or unknown number
// counts as success.
int sipx::SlotVoipReject(int call)
{
    if (call < 0)
        return KR_S_OK;
    stopRing(call);
    if (!coreAvailable("reject"))
        return KR_E_FAIL;
    if (LinphoneCall *c = callById(call)) {
        LinphoneErrorInfo *error = linphone_factory_create_error_info(linphone_factory_get());
        linphone_error_info_set(error, "SIP", LinphoneReasonBusy, 600, "Busy Everywhere", nullptr);
        linphone_call_decline_with_error_info(c, error);
        linphone_error_info_unref(error);
    }
    return KR_S_OK;
}

int sipx::SlotVoipInBusy(int call) { return SlotVoipReject(call); }

// Differs from SlotVoipSendToneDontPlayLocal only in the last argument of startRing, and like it
// needs an active call.
int sipx::SlotVoipSendTone(int call, ETone tone)
{
    if (!isCallActive(call))
        return KR_E_FAIL;
    return startRing(call, tone, false, false, 0, true);
}

int sipx::SlotVoipSendToneDontPlayLocal(int call, ETone tone)
{
    if (!isCallActive(call))
        return KR_E_FAIL;
    return startRing(call, tone, false, false, 0, false);
}

// Answers for m_currentCallId whatever the argument. The list is checked first because that needs
// no library call, so it also works while a device switch holds the core.
bool sipx::isCallActive(int)
{
    if (m_currentCallId < 0 || !m_calls.contains(m_currentCallId))
        return false;
    // A device switch restarts a running call's audio, and nothing can end the call meanwhile.
    if (!coreFree())
        return true;
    const LinphoneCallState s = linphone_call_get_state(callById(m_currentCallId));
    return s != LinphoneCallEnd && s != LinphoneCallError && s != LinphoneCallReleased;
}

// During a device switch the library can't be asked, so the time is the duration at its start plus
// the whole seconds since: 40 seconds and 3500 ms give 43. Without a known call the result is -1.
int sipx::getCallDuration(int, int *seconds)
{
    const bool known = m_currentCallId >= 0 && m_calls.contains(m_currentCallId);
    if (!seconds)
        return KR_S_OK;
    if (!known)
        *seconds = -1;
    else if (!coreFree()) // counted on from the switch's start
        *seconds = m_durationAtSwitch + int(m_switchClock.elapsed() / 1000);
    else
        *seconds = linphone_call_get_duration(callById(m_currentCallId));
    return KR_S_OK;
}

// The record of an incoming call stays after it is answered, so its number is still returned until
// the call ends. With no call or an outgoing one the result is -1.
int sipx::getIncomingCallId(int, int *call)
{
    if (call)
        *call = (m_pendingCall && !m_pendingCall->outgoing) ? m_pendingCall->callId : -1;
    return KR_S_OK;
}

bool sipx::sendDtmf(const QString &digits)
{
    if (!coreAvailable("tone"))
        return false;
    LinphoneCall *call = m_currentCallId >= 0 ? callById(m_currentCallId) : nullptr;
    if (!call)
        return false;
    // RTP telephone events when the far end took them in the offer/answer.
    MediaStream *stream = linphone_call_get_stream(call, LinphoneStreamTypeAudio);
    // The function returns a payload type number or a negative value, so 0 would count as support.
    if (stream && stream->sessions.rtp_session &&
        rtp_session_send_telephone_events_supported(stream->sessions.rtp_session) >= 0) {
        bool sent = true;
        // The send stands before "&& sent" so that it runs for each digit. The other way round,
        // one failure would skip all the digits after it.
        for (const QChar c : digits)
            sent = linphone_call_send_dtmf(call, c.toLatin1()) == 0 && sent;
        if (sent)
            return true;
    }
    // Otherwise one SIP INFO per digit.
    for (const QChar c : digits) {
        LinphoneInfoMessage *info = linphone_core_create_info_message(core());
        LinphoneContent *content = linphone_core_create_content(core());
        linphone_content_set_type(content, "application");
        linphone_content_set_subtype(content, "dtmf-relay");
        // For the digit 5 the body is the two lines Signal=5 and Duration=300.
        const QByteArray body = QStringLiteral("Signal=%1\r\nDuration=300").arg(c).toUtf8();
        linphone_content_set_utf8_text(content, body.constData());
        linphone_info_message_set_content(info, content);
        const int status = linphone_call_send_info_message(call, info);
        linphone_content_unref(content);
        linphone_info_message_unref(info);
        // Stops at the first digit that fails. The log names the whole string, not the digit.
        if (status != 0) {
            stackLog(3, QStringLiteral("Error sending DTMF %1!!").arg(digits));
            return false;
        }
    }
    return true;
}

// These four do nothing and fail at once. SlotVoipAccept calls SlotVoipSendText for its url and
// doesn't look at the result.
int sipx::SlotVoipSetCallState(int, voip::ECallState) { return KR_E_FAIL; }
int sipx::SlotVoipTransfer(int, QString) { return KR_E_FAIL; }
int sipx::SlotVoipSendText(int, QString) { return KR_E_FAIL; }
int sipx::SlotVoipSendUrl(int, QString) { return KR_E_FAIL; }

// Fills the results although it fails, so a caller that ignores the code still reads defined
// values. Null pointers are skipped.
int sipx::reservedOperation2(int, int *a, int *b, int *c)
{
    if (a)
        *a = 0;
    if (b)
        *b = 0;
    if (c)
        *c = -1;
    return KR_E_FAIL;
}
