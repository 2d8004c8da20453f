/*
 * Stands between the client and a replaceable voice engine: one tqphone object owns the engine,
 * passes requests to it and relays its signals. Dialling, answering and gain changes leave as
 * queued signals, while queries, device selection and registration call the engine directly and
 * return a failure or an empty value when there is none. Call events from the engine go through
 * slots here, which update the call record before passing the event on. Account data arrives from
 * Xps and is kept in the object, so that resetVoipServer(), the one place here that creates an
 * engine, can hand it to a new one.
 */
#include "telephony/tqphone.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QTimer>
#include <QtNetwork/QHostAddress>

#include <new>

#include "app/core/kr.h"
#include "app/core/krlog.h"
#include "app/core/pref.h"
#include "app/startup/krstateengine.h"
#include "platform/krhresult.h"
#include "service/krsocket.h"
#include "service/xps.h"
#include "service/xpshost.h"
#include "telephony/sipengine.h"

namespace {
tqphone *g_phone = nullptr;
std::function<voip *()> g_engineFactory;
std::function<void()> g_phoneEnabledReapply;
// Kept outside the object, so it outlasts a deleted tqphone. It starts false, so a first account
// with voice enabled runs g_phoneEnabledReapply and a first account without voice does not.
bool g_lastVoipEnabled = false;
// Set at the first failed engine creation and not cleared again here, which limits the dialog to
// one per process.
bool g_noEngineReported = false;

void setVoiceConnecting()
{
    if (KrStateEngine *state = KrStateEngine::existing())
        state->setConnecting(KrStateEngine::Voice);
}
} // namespace

tqphone::tqphone()
{
    // Only m_account is taken over here. The user, password, caller id and display name passed to
    // setAccount() are filled by SlotXpsAccountInfo(), which runs later from the event loop
    // because the connection is queued.
    m_xps = Xps::instance();
    if (m_xps) {
        m_account = m_xps->account();
        connect(m_xps, &Xps::SignalXpsAccountInfo, this, &tqphone::SlotXpsAccountInfo, Qt::QueuedConnection);
    }
}

tqphone::~tqphone()
{
    // The engine is unwired before it is deleted, so signals it emits while shutting down are not
    // posted to an object that is itself being destroyed.
    if (m_voip) {
        wireEngine(false);
        delete m_voip;
        m_voip = nullptr;
    }
    // An object other than the shared one leaves the shared pointer alone. Once the pointer is
    // cleared, existing() returns null and the next instance() call builds a new object.
    if (g_phone == this)
        g_phone = nullptr;
}

tqphone *tqphone::instance()
{
    if (!g_phone)
        g_phone = new (std::nothrow) tqphone;
    // Null when the allocation failed, since nothrow new reports that by its result and not by an
    // exception.
    return g_phone;
}

tqphone *tqphone::existing() { return g_phone; }

void tqphone::setEngineFactory(std::function<voip *()> factory) { g_engineFactory = std::move(factory); }

// Connects or disconnects the current engine in both directions. Switching on must happen once per
// engine: a second pass would add every connection again and deliver each signal twice. Without an
// engine it does nothing, so the caller assigns m_voip first.
void tqphone::wireEngine(bool on)
{
    voip *e = m_voip;
    if (!e)
        return;
    if (!on) {
        disconnect(e, nullptr, this, nullptr);
        disconnect(this, nullptr, e, nullptr);
        return;
    }
    const auto q = Qt::QueuedConnection;
    // Relayed engine signals.
    connect(e, &voip::SignalVoipSubsystemFailure, this, &tqphone::SignalVoipSubsystemFailure, q);
    connect(e, &voip::SignalVoipDeviceListsChanged, this, &tqphone::SignalVoipDeviceListsChanged, q);
    connect(e, &voip::SignalVoipDevicesChanged, this, &tqphone::SignalVoipDevicesChanged, q);
    connect(e, &voip::SignalVoipMail, this, &tqphone::SignalVoipMail, q);
    connect(e, &voip::SignalVoipOutRinging, this, &tqphone::SignalVoipOutRinging, q);
    connect(e, &voip::SignalVoipOutBlocked, this, &tqphone::SignalVoipOutBlocked, q);
    connect(e, &voip::SignalVoipRecvUrl, this, &tqphone::SignalVoipRecvUrl, q);
    connect(e, &voip::SignalVoipRecvText, this, &tqphone::SignalVoipRecvText, q);
    connect(e, &voip::SignalVoipMicMuteChanged, this, &tqphone::SignalVoipMicMuteChanged, q);
    connect(e, &voip::SignalVoipMicGainChanged, this, &tqphone::SignalVoipMicGainChanged, q);
    connect(e, &voip::SignalVoipMicLevelChanged, this, &tqphone::SignalVoipMicLevelChanged, q);
    connect(e, &voip::SignalVoipSpeakerMuteChanged, this, &tqphone::SignalVoipSpeakerMuteChanged, q);
    connect(e, &voip::SignalVoipSpeakerGainChanged, this, &tqphone::SignalVoipSpeakerGainChanged, q);
    connect(e, &voip::SignalVoipSpeakerLevelChanged, this, &tqphone::SignalVoipSpeakerLevelChanged, q);
    connect(e, &voip::SignalVoipErrorConnecting, this, &tqphone::SignalVoipErrorConnecting, q);
    connect(e, &voip::SignalVoipEvent, this, &tqphone::SignalVoipEvent, q);
    connect(e, &voip::SignalVoipErrorEvent, this, &tqphone::SignalVoipErrorEvent, q);
    // Call reports update the call record first.
    connect(e, &voip::SignalVoipConnected, this, &tqphone::SlotVoipConnected, q);
    connect(e, &voip::SignalVoipDisconnected, this, &tqphone::SlotVoipDisconnected, q);
    connect(e, &voip::SignalVoipInRinging, this, &tqphone::SlotVoipInRinging, q);
    // Requests to the engine; the microphone mute takes effect before setMicMute returns.
    connect(this, &tqphone::SignalVoipSetNetSpeed, e, &voip::SlotVoipSetNetSpeed, q);
    connect(this, &tqphone::SignalVoipSetSourcePort, e, &voip::SlotVoipSetSourcePort, q);
    connect(this, &tqphone::SignalVoipSetDevices, e, &voip::SlotVoipSetDevices, q);
    connect(this, &tqphone::SignalVoipDial, e, &voip::SlotVoipDial, q);
    connect(this, &tqphone::SignalVoipHangUp, e, &voip::SlotVoipHangUp, q);
    connect(this, &tqphone::SignalVoipAccept, e, &voip::SlotVoipAccept, q);
    connect(this, &tqphone::SignalVoipIgnore, e, &voip::SlotVoipIgnore, q);
    connect(this, &tqphone::SignalVoipReject, e, &voip::SlotVoipReject, q);
    connect(this, &tqphone::SignalVoipInBusy, e, &voip::SlotVoipInBusy, q);
    connect(this, &tqphone::SignalVoipSendTone, e, &voip::SlotVoipSendTone, q);
    connect(this, &tqphone::SignalVoipSendToneDontPlayLocal, e, &voip::SlotVoipSendToneDontPlayLocal, q);
    connect(this, &tqphone::SignalVoipSendUrl, e, &voip::SlotVoipSendUrl, q);
    connect(this, &tqphone::SignalVoipSendText, e, &voip::SlotVoipSendText, q);
    connect(this, &tqphone::SignalVoipSetMicMute, e, &voip::SlotVoipSetMicMute, Qt::DirectConnection);
    connect(this, &tqphone::SignalVoipSetMicGain, e, &voip::SlotVoipSetMicGain, q);
    connect(this, &tqphone::SignalVoipSetSpeakerMute, e, &voip::SlotVoipSetSpeakerMute, q);
    connect(this, &tqphone::SignalVoipSetSpeakerGain, e, &voip::SlotVoipSetSpeakerGain, q);
}

void tqphone::readVoiceServer()
{
    QHostAddress address;
    // The local address becomes an empty string both when the lookup returns a negative value and
    // when it yields a null address.
    m_localAddress = KrSocket::lastLocalAddress(&address) >= 0 && !address.isNull() ? address.toString() : QString();
    m_voiceServer = Pref::getString(QStringLiteral("pref_voipServerAddress_Tq5"), false);
}

int tqphone::resetVoipServer(bool applyAccount)
{
    // The old engine is unwired and deleted before the new one is created, so this object never
    // owns two at a time. Calls held by the old engine are not carried over.
    if (m_voip) {
        wireEngine(false);
        delete m_voip;
        m_voip = nullptr;
    }
    QString failure;
    // A factory that was set replaces the library loader entirely. In that case failure stays
    // empty, and so does the reason in the log line below.
    m_voip = g_engineFactory ? g_engineFactory() : SipEngine::create(&failure);
    if (!m_voip) {
        // The client goes on without voice; the user is told once, not at every reset. The
        // loader's reason (the system's words) goes to the log.
        KrLog::log(QStringLiteral("VoIP: no voice engine: %1").arg(failure), 0);
        if (!g_noEngineReported) {
            g_noEngineReported = true;
            Kr::productInfoDialog(QStringLiteral("E3010608: ")
                                  + tr("The voice engine %1 could not be loaded, so calls are not available. "
                                       "Installing the client again may repair it.")
                                        .arg(SipEngine::libraryPath()));
        }
        // m_voip stays null from here on, which the other methods check for; a later
        // resetVoipServer() tries again.
        return int(KR_E_FAIL);
    }
    wireEngine(true);
    // The result is kept for the caller but does not stop the setup: debug logging and the account
    // are still passed to an engine whose initialize() failed.
    const int hr = m_voip->initialize();
    m_voip->setDebugLogging(Pref::getBool(QStringLiteral("custom_debug"), false));
    if (applyAccount) {
        readVoiceServer();
        KrLog::log(QStringLiteral("VoIP: Re-Setting server to %1").arg(m_voiceServer), 0);
        m_voip->setAccount(m_outgoingOnly, m_voipUser, m_voipPassword, m_displayName, m_callerId, m_localAddress,
                           m_voiceServer);
    }
    return hr;
}

void tqphone::SlotXpsAccountInfo(const CAccountInfo &account)
{
    m_account = account;
    m_voipUser = account.voipUser;
    m_voipPassword = account.voipPassword;
    m_callerId = account.voipCallerid;
    m_displayName = account.alias;
    // The callback runs only when the flag changes, not at each account update. The new value is
    // stored first, so a nested update with the same flag does not run it again.
    if (account.voipEnabled != g_lastVoipEnabled) {
        g_lastVoipEnabled = account.voipEnabled;
        if (g_phoneEnabledReapply)
            g_phoneEnabledReapply();
    }
    readVoiceServer();
    // Without an engine the values are only stored; resetVoipServer() passes them on when it is
    // called with applyAccount set.
    if (m_voip) {
        KrLog::log(QStringLiteral("VoIP: Setting server to %1").arg(m_voiceServer), 0);
        m_voip->setAccount(m_outgoingOnly, m_voipUser, m_voipPassword, m_displayName, m_callerId, m_localAddress,
                           m_voiceServer);
    }
}

// Picks the quality class for a call: a request outside 0 to 2 is replaced by the preference, and
// a preference other than -1 is also the upper limit. Requested 2 with preferred 1 gives 1,
// requested 0 with preferred 2 stays 0, and requested 2 with preferred -1 stays 2. The result is
// -1 when the request is out of range and there is no preference.
int tqphone::dialSpeed(int requested, int preferred)
{
    int speed = (requested < 0 || requested > 2) ? preferred : requested;
    if (preferred != -1 && preferred < speed)
        speed = preferred;
    return speed;
}

void tqphone::dial(const QString &id, const QString &user, const QString &server, int speed, bool mute)
{
    const int chosen = dialSpeed(speed, m_preferredSpeed);
    // m_voiceServer is the copy made by the last readVoiceServer(), so a preference changed since
    // then does not count yet. Returning here leaves the call record and the microphone untouched.
    if (m_voiceServer.isEmpty()) {
        KrLog::log(QStringLiteral("VoIP: Invalid Server Address"), 0);
        return;
    }
    m_outgoing = true;
    setVoiceConnecting();
    emit SignalVoipDial(id, user, server, 0, chosen, mute);
    KrLog::log(QStringLiteral("VoIP Dial() muting"), 99);
    // The dial signal is queued but the mute is a direct connection, so a changed mute state
    // reaches the engine before it handles the dial.
    setMicMute(mute);
}

void tqphone::hangUp(int call)
{
    // True is also the resting value of m_outgoing; it makes acceptCall() refuse until the next
    // incoming ring.
    m_outgoing = true;
    m_callerNumber.clear();
    emit SignalVoipHangUp(call);
}

bool tqphone::acceptCall(int call, const QString &url)
{
    // SlotVoipInRinging() sets m_outgoing to false, so only a call that rang in gets past this
    // test. Hanging up, rejecting, dialling or a disconnect sets it to true again.
    if (m_outgoing)
        return false;
    KrLog::log(QStringLiteral("VoIP: Call Answered"), 0);
    emit SignalVoipAccept(call, m_preferredSpeed, url);
    m_incomingRinging = false;
    return true;
}

void tqphone::ignoreCall(int call)
{
    KrLog::log(QStringLiteral("VoIP: Call Ignored"), 0);
    emit SignalVoipIgnore(call);
}

void tqphone::rejectCall(int call)
{
    KrLog::log(QStringLiteral("VoIP: Call Rejected"), 0);
    // Both signals are queued to the same engine, which therefore handles the reject before the
    // hang-up.
    emit SignalVoipReject(call);
    m_outgoing = true;
    m_callerNumber.clear();
    emit SignalVoipHangUp(call);
}

void tqphone::rejectBusy(int call) { emit SignalVoipInBusy(call); }

int tqphone::transferCall(int call, const QString &destination)
{
    // The engine lives on this thread: asked directly, its answer reaches the caller, who tells
    // the user when the transfer was refused.
    emit SignalVoipTransfer(call, destination);
    // SignalVoipTransfer is not among the connections made in wireEngine(), so the engine receives
    // the request once, through this call. A negative result means refusal; any other value is
    // logged as a transfer.
    const int hr = m_voip ? m_voip->SlotVoipTransfer(call, destination) : int(KR_E_FAIL);
    if (hr < 0)
        KrLog::log(QStringLiteral("VoIP: Call Transfer to '%1' refused (%2)").arg(destination).arg(hr), 2);
    else
        KrLog::log(QStringLiteral("VoIP: Call Transfered to '%1'").arg(destination), 0);
    return hr;
}

void tqphone::sendTone(int call, ETone tone) { emit SignalVoipSendTone(call, tone); }
void tqphone::sendToneSilently(int call, ETone tone) { emit SignalVoipSendToneDontPlayLocal(call, tone); }

int tqphone::setMicMute(bool mute)
{
    KrLog::log(QStringLiteral("VoIP: Mute Mic: %1").arg(mute ? 1 : 0), 0);
    // An unchanged state is not sent again. dial() and SlotVoipInRinging() rely on this, as they
    // call here whether or not the state differs.
    if (mute == m_micMuted)
        return KR_S_OK;
    m_micMuted = mute;
    emit SignalVoipSetMicMute(mute);
    return KR_S_OK;
}

int tqphone::setMicGain(int volume)
{
    // KR_S_FALSE tells the caller that nothing was sent because the volume equals the remembered
    // one. getMicGain() refreshes that memory from the engine, so the comparison follows what was
    // last read as well as what was last set.
    if (volume == m_micVolume)
        return KR_S_FALSE;
    m_micVolume = volume;
    emit SignalVoipSetMicGain(volume);
    return KR_S_OK;
}

int tqphone::setSpeakerGain(int volume)
{
    if (volume == m_speakerVolume)
        return KR_S_FALSE;
    m_speakerVolume = volume;
    emit SignalVoipSetSpeakerGain(volume);
    return KR_S_OK;
}

int tqphone::getMicGain()
{
    // The engine writes straight into the remembered volume; without an engine the last known
    // value is returned.
    if (m_voip)
        m_voip->getMicGain(&m_micVolume);
    return m_micVolume;
}

int tqphone::getSpeakerGain()
{
    if (m_voip)
        m_voip->getSpeakerGain(&m_speakerVolume);
    return m_speakerVolume;
}

// Unlike setMicMute(), this keeps no copy of the state: the engine is called directly, its result
// goes back to the caller, and isSpeakerMuted() asks the engine again.
int tqphone::setSpeakerMute(bool mute) { return m_voip ? m_voip->SlotVoipSetSpeakerMute(mute) : int(KR_E_FAIL); }
int tqphone::setRingerMute(bool mute) { return m_voip ? m_voip->setRingerMute(mute) : int(KR_E_FAIL); }

bool tqphone::isSpeakerMuted()
{
    bool muted = false;
    if (m_voip)
        m_voip->getSpeakerMute(&muted);
    return muted;
}

bool tqphone::canSetMicGain() { return m_voip && m_voip->canSetMicGain(); }
bool tqphone::canSetSpeakerGain() { return m_voip && m_voip->canSetSpeakerGain(); }
bool tqphone::isInitialized() { return m_voip && m_voip->isInitialized(); }
bool tqphone::isCallActive(int call) { return m_voip && m_voip->isCallActive(call); }

void tqphone::setPreferredSpeed(int speed)
{
    // The preference is stored even when no engine is connected to receive the signal, and dial()
    // and acceptCall() use the stored value for later calls.
    if (speed == m_preferredSpeed)
        return;
    KrLog::log(QStringLiteral("VoIP: Preferred Quality: %1").arg(speed), 0);
    m_preferredSpeed = speed;
    emit SignalVoipSetNetSpeed(0, speed, 0, m_outgoingOnly);
}

void tqphone::setSourcePort(int port) { emit SignalVoipSetSourcePort(port); }

int tqphone::setRegistered(bool reg, bool force)
{
    // Without a voice server there is nowhere to register: the request counts as a sign-out.
    const bool haveServer = !Pref::getString(QStringLiteral("pref_voipServerAddress_Tq5"), false).isEmpty();
    // Registration needs all five conditions. A request to register while the account has voice
    // disabled, for example, becomes false, and if the last effective value was false too, the
    // method returns KR_S_FALSE without calling the engine.
    const bool effective =
        reg && haveServer && !m_outgoingOnly && m_account.voipEnabled && Xps::host()->isPhoneEnabled();
    if (!force && effective == m_lastRegistration)
        return KR_S_FALSE;
    // The effective value is remembered, not the requested one. resetVoipServer() does not clear
    // it, so registering a newly made engine with the same value needs force.
    m_lastRegistration = effective;
    return m_voip ? m_voip->setRegistration(effective) : int(KR_E_FAIL);
}

void tqphone::setDebugLogging(bool on)
{
    if (m_voip)
        m_voip->setDebugLogging(on);
}

int tqphone::setSpeakerLatency(int ms) { return m_voip ? m_voip->setSpeakerLatency(ms) : int(KR_E_FAIL); }
int tqphone::rescanDevices(bool refresh) { return m_voip ? m_voip->rescanDevices(refresh) : int(KR_E_FAIL); }
QStringList tqphone::micDevices() { return m_voip ? m_voip->micDeviceNames() : QStringList(); }
QStringList tqphone::speakerDevices() { return m_voip ? m_voip->speakerDeviceNames() : QStringList(); }
int tqphone::micDeviceCount() { return m_voip ? m_voip->micDeviceCount() : 0; }
int tqphone::speakerDeviceCount() { return m_voip ? m_voip->speakerDeviceCount() : 0; }
QString tqphone::currentMicDeviceName() const { return m_voip ? m_voip->currentMicName() : QString(); }
QString tqphone::currentSpeakerDeviceName() const { return m_voip ? m_voip->currentSpeakerName() : QString(); }

// indexOf() gives -1 for a name that is not in the list, and qMax turns that into 0. A result of 0
// can therefore mean the first device, an unknown one or no engine at all.
int tqphone::currentMicDeviceIndex() { return qMax(0, micDevices().indexOf(currentMicDeviceName())); }
int tqphone::currentSpeakerDeviceIndex() { return qMax(0, speakerDevices().indexOf(currentSpeakerDeviceName())); }

int tqphone::setMicDevice(const QString &name, bool approximate)
{
    if (!m_voip)
        return KR_E_FAIL;
    const int hr = m_voip->selectMic(name, approximate);
    // Every code other than KR_S_OK, including other success codes, is returned as it is and no
    // device signal follows. The other selection methods below work the same way.
    if (hr != KR_S_OK)
        return hr;
    // The selection above changes the engine's indexes; this queued signal then sends the whole
    // set of microphone, speaker and ringer, so the two devices not chosen here are passed with
    // their current values.
    emit SignalVoipSetDevices(m_voip->currentMicIndex(), m_voip->currentSpeakerIndex(), m_voip->currentRingerIndex());
    return KR_S_OK;
}

int tqphone::setSpeakerDevice(const QString &name, bool approximate)
{
    if (!m_voip)
        return KR_E_FAIL;
    const int hr = m_voip->selectSpeaker(name, approximate);
    if (hr != KR_S_OK)
        return hr;
    emit SignalVoipSetDevices(m_voip->currentMicIndex(), m_voip->currentSpeakerIndex(), m_voip->currentRingerIndex());
    return KR_S_OK;
}

int tqphone::selectMicByIndex(int position)
{
    if (!m_voip)
        return KR_E_FAIL;
    const int hr = m_voip->selectMicByIndex(position);
    if (hr != KR_S_OK)
        return hr;
    emit SignalVoipSetDevices(m_voip->currentMicIndex(), m_voip->currentSpeakerIndex(), m_voip->currentRingerIndex());
    return KR_S_OK;
}

int tqphone::selectSpeakerByIndex(int position)
{
    if (!m_voip)
        return KR_E_FAIL;
    const int hr = m_voip->selectSpeakerByIndex(position);
    if (hr != KR_S_OK)
        return hr;
    emit SignalVoipSetDevices(m_voip->currentMicIndex(), m_voip->currentSpeakerIndex(), m_voip->currentRingerIndex());
    return KR_S_OK;
}

int tqphone::selectDevices(const QString &mic, const QString &speaker, const QString &ringer)
{
    if (!m_voip)
        return KR_E_FAIL;
    const int hr = m_voip->selectDevices(mic, speaker, ringer, false);
    if (hr != 0)
        return hr;
    // One signal covers all three devices, so the engine gets a single SlotVoipSetDevices call and
    // not one for each device.
    emit SignalVoipSetDevices(m_voip->currentMicIndex(), m_voip->currentSpeakerIndex(), m_voip->currentRingerIndex());
    return KR_S_OK;
}

int tqphone::preferredDevices(QString *mic, QString *speaker, QString *ringer) const
{
    // The three output strings are left unchanged on this return. Otherwise each is written
    // without a null check, so the caller must pass valid pointers.
    if (!m_voip)
        return KR_E_FAIL;
    *mic = m_voip->preferredMicName();
    *speaker = m_voip->preferredSpeakerName();
    *ringer = m_voip->preferredRingerName();
    return (mic->isEmpty() && speaker->isEmpty() && ringer->isEmpty()) ? KR_S_FALSE : KR_S_OK;
}

int tqphone::setPreferredDevices(const QString &mic, const QString &speaker, const QString &ringer)
{
    if (!m_voip)
        return KR_E_FAIL;
    m_voip->setPreferredNames(mic, speaker, ringer);
    // The names are stored even when all three are empty; KR_S_FALSE then only tells the caller
    // that no preference remains.
    return (mic.isEmpty() && speaker.isEmpty() && ringer.isEmpty()) ? KR_S_FALSE : KR_S_OK;
}

int tqphone::playSoundFile(const QString &path, int count, bool onSpeaker, int volumePercent, int *handle)
{
    if (path.isEmpty() || !m_voip)
        return KR_E_FAIL;
    return m_voip->playSoundOnDevice(path, volumePercent, count, onSpeaker, volumePercent, handle);
}

int tqphone::stopSound(int handle) { return m_voip ? m_voip->stopSound(handle) : int(KR_E_FAIL); }

void tqphone::redial()
{
    KrLog::log(QStringLiteral("VoIP tqphone: ReDial()"), 0);
    if (m_voip)
        m_voip->redial();
    // The timer is bound to this object, so it does not fire after the object is deleted. Each
    // redial() call arms a timer of its own.
    QTimer::singleShot(m_redialDelay, this, &tqphone::checkReDial);
    // The delay, in milliseconds, grows in steps of 30000 and stops at 120000: a value of 90000
    // still passes the test and is raised once more. checkReDial() sets it back to 30000.
    if (m_redialDelay <= 90000)
        m_redialDelay += 30000;
}

void tqphone::checkReDial()
{
    if (!m_voip)
        return;
    // An active call ends the retries: no further timer is started, and the delay is reset for the
    // next redial().
    if (m_voip->isCallActive(-1)) {
        m_redialDelay = 30000;
        return;
    }
    // Attempts still pending are dropped before the next one starts, so that retries do not pile
    // up in the engine.
    m_voip->hangUpAll();
    m_redialDelay = 30000;
    redial();
}

// Reduces the text to its digits and formats ten of them as a North American number. "+1 (555)
// 010-1234" gives 15550101234, loses the leading 1 and becomes "(555) 010-1234". Other lengths
// come back as bare digits, so "ext. 204" gives "204", and text without digits gives an empty
// string.
QString tqphone::formatPhoneNumber(const QString &text)
{
    QString digits;
    for (const QChar c : text)
        if (c.isDigit() && c.unicode() < 128)
            digits += c;
    if (digits.size() == 11 && digits.startsWith(QLatin1Char('1')))
        digits.remove(0, 1);
    if (digits.size() == 10)
        return QStringLiteral("(%1) %2-%3").arg(digits.left(3), digits.mid(3, 3), digits.right(4));
    return digits;
}

void tqphone::SlotVoipConnected(int call, bool outgoing, bool encrypted)
{
    m_callConnected = true;
    m_outgoing = outgoing;
    m_encrypted = encrypted;
    if (KrStateEngine *state = KrStateEngine::existing())
        state->setConnected(KrStateEngine::Voice, true, outgoing, encrypted);
    // The latency preference is read at each connect, so a changed setting applies from the next
    // call on.
    if (m_voip)
        m_voip->setSpeakerLatency(Pref::getInt(QStringLiteral("pref_audioOutlatency")));
    emit SignalVoipConnected(call, outgoing, encrypted);
}

void tqphone::SlotVoipDisconnected(int call, bool)
{
    // The direction passed on is the one recorded when the call connected or rang.
    const bool outgoing = m_outgoing;
    m_callConnected = false;
    // The state engine is told before the record is reset, because it needs the direction and
    // encryption of the call that has just ended.
    if (KrStateEngine *state = KrStateEngine::existing())
        state->setConnected(KrStateEngine::Voice, false, m_outgoing, m_encrypted);
    // Back to the resting state: acceptCall() refuses again until another call rings in.
    m_outgoing = true;
    m_encrypted = false;
    emit SignalVoipDisconnected(call, outgoing);
}

void tqphone::SlotVoipInRinging(int call, bool ringing, QString remoteName, QString remoteId, QString localName,
                                QString localId)
{
    // Runs for the start and the end of ringing. Only the start changes the direction and caller
    // number; when ringing stops, m_outgoing stays false until the call connects, ends or is hung
    // up.
    m_incomingRinging = ringing;
    if (ringing) {
        // This is what allows acceptCall() to answer, so it is set before SignalVoipInRinging
        // tells listeners about the call.
        m_outgoing = false;
        setVoiceConnecting();
        m_callerNumber = formatPhoneNumber(remoteId);
        QString line = tr("VoIP: In Coming Call");
        // Each part of the log line appears only when its text is present: a caller with an id but
        // no name is logged as "from [caller-id ...]", without empty quotes.
        if (!remoteName.isEmpty() || !remoteId.isEmpty()) {
            line += QLatin1Char(' ') + tr("from");
            if (!remoteName.isEmpty())
                line += QStringLiteral(" '") + remoteName + QLatin1Char('\'');
            if (!remoteId.isEmpty())
                line += QStringLiteral(" [") + tr("caller-id") + QLatin1Char(' ') + remoteId + QLatin1Char(']');
        }
        if (!localName.isEmpty() || !localId.isEmpty()) {
            line += QLatin1Char(' ') + tr("to");
            if (!localName.isEmpty())
                line += QStringLiteral(" '") + localName + QLatin1Char('\'');
            if (!localId.isEmpty())
                line += QStringLiteral(" [") + localId + QLatin1Char(']');
        }
        KrLog::log(line, 0);
    }
    KrLog::log(QStringLiteral("VoIP VoipInRinging() muting"), 99);
    // The argument is false, so the microphone is unmuted here, at the start and at the end of
    // ringing alike. A mute left from an earlier call does not carry over into this one.
    setMicMute(false);
    emit SignalVoipInRinging(call, ringing, remoteName, remoteId, localName, localId);
}

#include "moc_tqphone.cpp"
