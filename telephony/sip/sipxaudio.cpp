// sipx: audio devices, mute, levels, latencies, codec choice and ring tones.

#include "telephony/sip/sipx.h"

#include <QtCore/QPointer>
#include <QtCore/QThread>
#include <QtMultimedia/QAudioOutput>
#include <QtWidgets/QMessageBox>

#include <cmath>

#include <linphone/core.h>

#include "app/core/kr.h"
#include "app/core/krlog.h"
#include "platform/krhresult.h"
#include "telephony/cringer.h"

namespace {
// Gains cross the library in decibels; levels and percents are linear.
float percentToDb(int percent) { return percent <= 0 ? -100.0f : float(20.0 * std::log10(percent / 100.0)); }
// Inverse of percentToDb, with the two ends closed by hand: 0 percent has no logarithm and goes
// out as -100 dB, so anything at or below -99 dB comes back as 0. Between them 70 percent becomes
// about -3.1 dB, and the rounding brings it back to exactly 70.
int dbToPercent(float db) { return db <= -99.0f ? 0 : int(std::lround(100.0 * std::pow(10.0, db / 20.0))); }
} // namespace

// Rebuilds the device table from the library's list and picks a default microphone, speaker and
// ringer. Nothing is switched here: the choices take effect in applyDevices, which compares them
// with the applied indexes.
int sipx::rescanDevices(bool refresh)
{
    const int hr = ensureInitialized();
    if (hr < 0)
        return hr;
    // Asked before the tables are cleared, so a library still busy with a device switch leaves the
    // old list usable instead of an empty one.
    if (!coreAvailable("device list"))
        return KR_E_FAIL;
    {
        // The lock covers the clearing and later the refill, but not the system refresh and
        // library reload between them, which can be slow. A reader arriving in between finds an
        // empty list and chosen indexes of -1.
        QMutexLocker lock(&m_deviceLock);
        m_devices.clear();
        m_stackDeviceIds.clear();
        m_mic.chosenIndex = m_speaker.chosenIndex = m_ringer.chosenIndex = -1;
    }
    refreshAudioDeviceInfo(refresh);
    if (refresh && m_core)
        linphone_core_reload_sound_devices(core());
    {
        QMutexLocker lock(&m_deviceLock);
        bctbx_list_t *list = m_core ? linphone_core_get_extended_audio_devices(core()) : nullptr;
        int stackIndex = 0;
        for (bctbx_list_t *it = list; it; it = bctbx_list_next(it), ++stackIndex) {
            auto *device = static_cast<LinphoneAudioDevice *>(bctbx_list_get_data(it));
            int kind = 0;
            if (linphone_audio_device_has_capability(device, LinphoneAudioDeviceCapabilityRecord))
                kind |= KindCapture;
            // A playback device can serve both as speaker and as ringer; the library's capability
            // does not tell them apart.
            if (linphone_audio_device_has_capability(device, LinphoneAudioDeviceCapabilityPlay))
                kind |= KindSpeaker | KindRinger;
            if (!kind)
                continue;
            // The library's id ("PulseAudio: ...", "ALSA: ...") is what it takes back, so it is the name.
            const QString id = QString::fromUtf8(linphone_audio_device_get_id(device));
            const QString deviceName = QString::fromUtf8(linphone_audio_device_get_device_name(device));
            // The placeholder entries are left out by either text, before an id is handed out, so
            // the ids of the kept devices have no gaps.
            if (deviceName.compare(QLatin1String("None"), Qt::CaseInsensitive) == 0 ||
                deviceName.compare(QLatin1String("Default"), Qt::CaseInsensitive) == 0 ||
                id.compare(QLatin1String("None"), Qt::CaseInsensitive) == 0 ||
                id.compare(QLatin1String("Default"), Qt::CaseInsensitive) == 0)
                continue;
            DeviceEntry e;
            e.name = id;
            e.driver = QString::fromUtf8(linphone_audio_device_get_driver_name(device));
            // Bit values rather than kinds: canSetMicGain tests 8 and canSetSpeakerGain tests 16.
            e.kind = kind;
            // Gains are applied in the library's software path, so every device takes them.
            e.caps = 8 | 16;
            // The id is the position the library's id is about to take in m_stackDeviceIds, so the
            // append must follow directly. The third device kept gets id 2, and applyDevices finds
            // its library id again with value(2).
            e.id = int(m_stackDeviceIds.size());
            m_stackDeviceIds.append(id);
            m_devices.push_back(e);
            const int index = int(m_devices.size()) - 1;
            // The index still being -1 marks the choice as open, so the first recording device in
            // the library's order wins and later ones leave it alone.
            if ((kind & KindCapture) && m_mic.chosenIndex == -1) {
                m_mic.chosenIndex = index;
                m_mic.chosenName = e.name;
            } else if ((kind & KindSpeaker) && m_speaker.chosenIndex == -1) {
                // Ringer and speaker start on the same device, so turning the speakerphone on
                // changes nothing until another ringer is chosen.
                m_speaker.chosenIndex = m_ringer.chosenIndex = index;
                m_speaker.chosenName = m_ringer.chosenName = e.name;
            }
        }
        // The list holds a reference on each device; this drops them along with the list. The
        // entries keep copies of the texts, not device pointers.
        if (list)
            bctbx_list_free_with_data(list, (bctbx_list_free_func)linphone_audio_device_unref);
        m_deviceCount = int(m_devices.size());
    }
    // Emitted with the lock released, so a directly connected slot can read the device table
    // without blocking on it.
    emit SignalVoipDeviceListsChanged();
    return hr;
}

// Makes the chosen devices the applied ones: first as the library's defaults, then on a running
// call. If the call's audio has to be restarted, that happens on the device thread and the gains
// follow in deviceSwitchFinished; otherwise the gains are set before this returns.
int sipx::applyDevices(bool force)
{
    const int hr = ensureInitialized();
    if (hr < 0)
        return hr;
    if (!coreAvailable("device switch"))
        return KR_E_FAIL;
    // The speakerphone is just a different output: the ringer's device takes the speaker's place,
    // and the applied index records which of the two is in use.
    const int output = m_speakerphone ? m_ringer.chosenIndex : m_speaker.chosenIndex;
    if (!force && output == m_speaker.appliedIndex && m_mic.chosenIndex == m_mic.appliedIndex)
        return KR_S_FALSE;
    m_speaker.appliedIndex = output;
    m_mic.appliedIndex = m_mic.chosenIndex;
    const int micId = deviceIdForApplied(m_mic.appliedIndex);
    const int speakerId = deviceIdForApplied(m_speaker.appliedIndex);
    // An id of -1 means no device. QStringList::value answers an index out of range with an empty
    // string, so no check is needed here; the ids are tested before the names are used.
    const QString micName = m_stackDeviceIds.value(micId);
    const QString speakerName = m_stackDeviceIds.value(speakerId);
    // Stays null unless a call with running streams really changed device. It decides below who
    // applies the gains: this method now, or deviceSwitchFinished later.
    LinphoneCall *restart = nullptr;
    if (m_core) {
        if (micId >= 0)
            linphone_core_set_capture_device(core(), micName.toUtf8().constData());
        if (speakerId >= 0) {
            linphone_core_set_playback_device(core(), speakerName.toUtf8().constData());
            linphone_core_set_ringer_device(core(), speakerName.toUtf8().constData());
        }
        // A running call takes the new devices too (the speakerphone switch happens during calls).
        if (LinphoneCall *call = linphone_core_get_current_call(core())) {
            // A call may have no device yet, in which case the library's getter gives null.
            // Devices are compared by id text, since the list fetched below holds its own device
            // objects.
            const auto idOf = [](const LinphoneAudioDevice *device) {
                return device ? QString::fromUtf8(linphone_audio_device_get_id(device)) : QString();
            };
            bool moved = false;
            bctbx_list_t *list = linphone_core_get_extended_audio_devices(core());
            for (bctbx_list_t *it = list; it; it = bctbx_list_next(it)) {
                auto *device = static_cast<LinphoneAudioDevice *>(bctbx_list_get_data(it));
                const QString id = QString::fromUtf8(linphone_audio_device_get_id(device));
                if (speakerId >= 0 && id == speakerName
                    && (linphone_audio_device_get_capabilities(device) & LinphoneAudioDeviceCapabilityPlay)) {
                    // Compared before the setter on the next line, after which the getter could
                    // already name the new device and the restart would be missed. Once true,
                    // moved stays true for the rest of the loop.
                    moved = moved || idOf(linphone_call_get_output_audio_device(call)) != id;
                    linphone_call_set_output_audio_device(call, device);
                }
                if (micId >= 0 && id == micName
                    && (linphone_audio_device_get_capabilities(device) & LinphoneAudioDeviceCapabilityRecord)) {
                    moved = moved || idOf(linphone_call_get_input_audio_device(call)) != id;
                    linphone_call_set_input_audio_device(call, device);
                }
            }
            bctbx_list_free_with_data(list, (bctbx_list_free_func)linphone_audio_device_unref);
            // Where the sound system cannot switch a running stream's device in place (PulseAudio
            // cannot), the engine only marks the call's audio for a restart and the sound stays on
            // the old device, or stops. Updating the call without new parameters restarts its audio
            // on the new devices; nothing is sent to the far end.
            if (moved && linphone_call_get_state(call) == LinphoneCallStreamsRunning)
                restart = call;
        }
    }
    // A missing speaker is told to the user but does not undo the microphone's switch, which has
    // already been made above.
    if (speakerId == -1)
        Kr::productInfoDialog(QStringLiteral("E3010600: ") +
                              tr("Could not detect a sound output device.  Please connect a speaker or headset and "
                                 "try again."));
    // The gains go to the audio once it runs on the new devices.
    if (restart) {
        // Recorded for deviceSwitchFinished, which reapplies the gains of these sides. applyGain
        // may turn either flag on as well, if a level is set while the switch runs.
        m_switchMic = micId >= 0;
        m_switchSpeaker = speakerId >= 0;
        // After this call the library belongs to the device thread, so nothing further down may
        // call core() when restart is set.
        restartCallAudio(restart);
    } else if (micId >= 0) {
        reapplyGains(true, false);
    }
    if (speakerId == -1) {
        KrLog::log(QStringLiteral("Invalid speaker id!"), 99);
        return KR_S_OK;
    }
    KrLog::log(QStringLiteral("--sipx device list--"), 99);
    {
        QMutexLocker lock(&m_deviceLock);
        for (const DeviceEntry &e : m_devices)
            KrLog::log(QStringLiteral("sipx speaker: deviceId=%1, name=%2").arg(e.id).arg(e.name), 99);
    }
    KrLog::log(QStringLiteral("sipx speaker index=%1").arg(speakerId), 99);
    // With a restart under way the speaker's gain waits for deviceSwitchFinished, like the
    // microphone's.
    if (!restart)
        reapplyGains(false, true);
    return KR_S_OK;
}

// Sends the remembered levels to the library again. Clearing lastVolume to -1 first makes
// applyGain see a change, so the gain signal goes out again too. If no level was ever set, the -1
// passed on is out of range and applyGain uses the default.
void sipx::reapplyGains(bool mic, bool speaker)
{
    if (mic) {
        const int previous = m_mic.lastVolume;
        m_mic.lastVolume = -1;
        SlotVoipSetMicGain(previous);
    }
    if (speaker) {
        const int previous = m_speaker.lastVolume;
        m_speaker.lastVolume = -1;
        SlotVoipSetSpeakerGain(previous);
    }
}

// Lends the library to the device thread for one linphone_call_update and returns at once. The way
// back is a queued call to deviceSwitchFinished on the GUI thread. The caller must have the
// library at this moment, and must not use it afterwards.
void sipx::restartCallAudio(LinphoneCall *call)
{
    // The thread and its worker are made on the first restart and reused. The worker is an empty
    // object that gives queued calls a thread to run on; it is deleted when the thread finishes.
    if (!m_deviceThread) {
        m_deviceThread = new QThread;
        m_deviceThread->setObjectName(QStringLiteral("KR Voice Device Thread"));
        m_deviceWorker = new QObject;
        m_deviceWorker->moveToThread(m_deviceThread);
        connect(m_deviceThread, &QThread::finished, m_deviceWorker, &QObject::deleteLater);
        m_deviceThread->start();
    }
    // Numbers the switches, so that a completion or a notice belonging to an earlier one can be
    // told from the current one.
    const quint64 serial = ++m_switchSerial;
    // The lambda's own share keeps the gate alive on the device thread even when the engine is
    // destroyed before the library returns.
    const std::shared_ptr<SipxEngineGate> gate = m_gate;
    // Read while the library can still be asked; once it is lent, questions about the duration
    // have to be answered from this value.
    m_durationAtSwitch = linphone_call_get_duration(call);
    // Keeps the call object alive until the device thread has finished with it, even if the call
    // ends meanwhile. The matching unref is in the lambda, while that thread still holds the
    // library.
    linphone_call_ref(call);
    // From here on the library is the device thread's until it gives it back.
    gate->lend(this);
    m_switchClock.start();
    const QPointer<sipx> self(this);
    // A plain address that serves as the key for the engine's reports in the gate. It is never
    // dereferenced, since the engine may be gone by the time it is used.
    const void *owner = this;
    QMetaObject::invokeMethod(
        m_deviceWorker,
        [gate, call, self, owner, serial] {
            {
                // The inner braces end the holder before giveBack, so the library is not handed
                // over while this thread still counts as its user.
                const SipxEngineGate::Holder holder(gate.get());
                SipxEngineGate::runRestartHook();
                linphone_call_update(call, nullptr);
                linphone_call_unref(call);
            }
            gate->giveBack();
            // Back on the engine's thread, where the engine is known to be alive or not.
            if (QCoreApplication *app = QCoreApplication::instance())
                QMetaObject::invokeMethod(
                    app,
                    [self, owner, gate, serial] {
                        // The application object receives the call because it does not depend on
                        // the engine's life. An engine destroyed meanwhile has cleared the
                        // QPointer, and the reports collected for it are released without being
                        // replayed.
                        if (self)
                            self->deviceSwitchFinished(serial);
                        else
                            SipxEngineGate::release(gate->takeReports(owner));
                    },
                    Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
    // Tied to the engine as context, so the timer dies with it. A switch that has finished, or
    // been followed by another, makes the notice say nothing.
    QTimer::singleShot(kDeviceSwitchNoticeMs, this, [this, serial] {
        if (serial != m_switchSerial || !m_gate->isLent())
            return;
        ++m_stalledSwitches;
        KrLog::log(QStringLiteral("VoIP: the call's audio is still being moved to the new device after %1 ms")
                       .arg(m_switchClock.elapsed()),
                   0);
        Kr::showMessageBox(QStringLiteral("TQ5"),
                           tr("The sound device could not be switched: the sound system does not answer. The call "
                              "keeps its devices until it does."),
                           nullptr, false, QMessageBox::Warning, QMessageBox::Ok, true);
    });
}

// Waits until the library is back, then catches up on what it reported meanwhile. That replay can
// change the call table and the registration, so callers should look up a call after this returns,
// not before.
bool sipx::coreAvailable(const char *operation, int waitMs)
{
    if (!m_gate->waitReturned(waitMs)) {
        KrLog::log(QStringLiteral("VoIP: %1 not done: the sound system does not answer").arg(QLatin1String(operation)),
                   0);
        return false;
    }
    // What the library reported on the device thread comes first.
    replayReports();
    return true;
}

void sipx::replayReports()
{
    // Taken out of the gate in one go and handled in the order stored, through the same handlers
    // the library's callbacks use.
    const QVector<SipxEngineGate::Report> reports = m_gate->takeReports(this);
    for (const SipxEngineGate::Report &report : reports) {
        if (report.call)
            onCallState(report.call, report.state, report.message.constData());
        else if (report.account)
            onRegistrationState(report.account, report.state, report.message.constData());
    }
    // Released after the loop, because the handlers above still use the call and account pointers
    // of the reports.
    SipxEngineGate::release(reports);
}

void sipx::deviceSwitchFinished(quint64 serial)
{
    const qint64 took = m_switchClock.elapsed();
    if (took >= kDeviceSwitchNoticeMs)
        KrLog::log(QStringLiteral("VoIP: the call's audio moved to the new device after %1 ms").arg(took), 0);
    // Another switch can start before this queued call arrives: with switch 2 running, the
    // completion of switch 1 has serial 1 against 2 and leaves here. The pending flags stay set
    // and are handled when switch 2 completes.
    if (serial != m_switchSerial || m_gate->isLent())
        return;
    replayReports();
    // What was set while the switch ran.
    if (m_accountPending && m_core) {
        // Account, codecs and log level each clear their flag before the work, so a setting that
        // has to be put off again can set it anew. applyCodecPriorities does just that when the
        // library is lent.
        m_accountPending = false;
        applyLocalAddress();
        addOutgoingAccount();
    }
    if (m_codecsPending) {
        m_codecsPending = false;
        applyCodecPriorities(m_netSpeed);
    }
    if (m_logLevelPending) {
        m_logLevelPending = false;
        applyLogLevel();
    }
    reapplyGains(m_switchMic, m_switchSpeaker);
    // Comes after the replay, which may have ended the call, and after the gains. The mute slots
    // stored the wanted state without touching the library during the switch; here it reaches the
    // call.
    if (isCallActive(-1)) {
        LinphoneCall *call = callById(m_currentCallId);
        linphone_call_set_microphone_muted(call, m_micMuted);
        linphone_call_set_speaker_muted(call, m_speakerMuted);
    }
    updateIteratePeriod();
}

// Tells listeners about a change once. lastMute is what they were last told, while m_micMuted is
// the wanted state, which can change without a signal when no call is active.
int sipx::reportMicMute(bool mute)
{
    if (mute == m_mic.lastMute)
        return KR_S_FALSE;
    m_mic.lastMute = mute;
    emit SignalVoipMicMuteChanged(mute);
    return KR_S_OK;
}

int sipx::reportMicLevel(int level)
{
    if (level == m_mic.lastLevel)
        return KR_S_FALSE;
    m_mic.lastLevel = level;
    emit SignalVoipMicLevelChanged(level);
    return KR_S_OK;
}

int sipx::SlotVoipSetMicMute(bool mute)
{
    // Without an active call the wish is just remembered: no signal goes out and the library is
    // not asked. The same goes for a repeated value.
    if (mute == m_micMuted || !isCallActive(-1)) {
        m_micMuted = mute;
        return KR_S_OK;
    }
    const int hr = ensureInitialized();
    if (hr < 0)
        return hr;
    // During a device switch the call takes it when the switch is done.
    if (coreFree())
        linphone_call_set_microphone_muted(callById(m_currentCallId), mute);
    // Must be stored before the gain call below: applyGain holds the gain back from the library
    // while m_micMuted is set, so an unmute would otherwise leave the old gain in place.
    m_micMuted = mute;
    const int result = reportMicMute(mute);
    // A muted microphone shows level 0. Unmuting sends the last volume, which may have been
    // changed while the mute kept it from the library.
    if (mute)
        reportMicLevel(0);
    else
        SlotVoipSetMicGain(m_mic.lastVolume);
    return result;
}

int sipx::SlotVoipSetSpeakerMute(bool mute)
{
    if (mute == m_speakerMuted || !isCallActive(-1)) {
        m_speakerMuted = mute;
        return KR_S_OK;
    }
    const int hr = ensureInitialized();
    if (hr < 0)
        return hr;
    // During a device switch the call takes it when the switch is done.
    if (coreFree())
        linphone_call_set_speaker_muted(callById(m_currentCallId), mute);
    m_speakerMuted = mute;
    int result = KR_S_FALSE;
    // The call's mute has been handled by now; this decides about the signal and the result alone,
    // KR_S_FALSE meaning that listeners already knew.
    if (mute != m_speaker.lastMute) {
        m_speaker.lastMute = mute;
        emit SignalVoipSpeakerMuteChanged(mute);
        result = KR_S_OK;
    }
    if (mute) {
        if (m_speaker.lastLevel != 0) {
            m_speaker.lastLevel = 0;
            emit SignalVoipSpeakerLevelChanged(0);
        }
    } else {
        SlotVoipSetSpeakerGain(m_speaker.lastVolume);
    }
    return result;
}

// The ringer is the local ring and tone playback: muting it silences those, never the call.
int sipx::setRingerMute(bool mute)
{
    if (mute == m_ringerMuted)
        return KR_S_FALSE;
    m_ringerMuted = mute;
    // m_ringing is set for sounds startRing plays on the ringer, so a sound it plays with
    // onSpeaker is not cut off here.
    if (mute && m_ringing)
        stopSound(0);
    return KR_S_OK;
}

// Answers from the engine's own state without asking the library, so it works during a device
// switch too.
int sipx::getMicMute(bool *out)
{
    if (out)
        *out = m_micMuted;
    return KR_S_OK;
}

int sipx::getSpeakerMute(bool *out)
{
    if (out)
        *out = m_speakerMuted;
    return KR_S_OK;
}

// Shared by both gain slots. The level is remembered and announced even when the library cannot
// take it yet; lastVolume is then the source from which the gain is set later.
int sipx::applyGain(bool mic, int level)
{
    const int hr = ensureInitialized();
    if (hr < 0)
        return hr;
    int percent;
    int stored;
    // Levels run from 0 to 99 and percents from 0 to 100. Level 69 gives (6900 + 49) / 99 = 70
    // percent, and 70 percent gives (6930 + 50) / 100 = 69 again, so the fallback pair of 70 and
    // the initial m_defaultGain of 69 agree.
    if (level >= 0 && level <= 99) {
        percent = levelToPercent(level);
        stored = level;
    } else {
        percent = 70;
        stored = m_defaultGain;
    }
    if (!m_core)
        return KR_E_FAIL;
    if (!coreFree()) {
        // The restarted audio takes it when the device switch is done.
        (mic ? m_switchMic : m_switchSpeaker) = true;
    } else if (mic && m_micMuted && isCallActive(-1)) {
        // The library's gain would open a muted microphone: it is set when the call unmutes.
    } else if (mic) {
        linphone_core_set_mic_gain_db(core(), percentToDb(percent));
    } else {
        linphone_core_set_playback_gain_db(core(), percentToDb(percent));
    }
    DeviceBlock &block = mic ? m_mic : m_speaker;
    // Reached after the library has been given the gain, so a repeated level is still sent; what
    // is spared is the signal.
    if (stored == block.lastVolume)
        return KR_S_FALSE;
    block.lastVolume = stored;
    if (mic)
        emit SignalVoipMicGainChanged(stored);
    else
        emit SignalVoipSpeakerGainChanged(stored);
    return KR_S_OK;
}

int sipx::SlotVoipSetMicGain(int level) { return applyGain(true, level); }
int sipx::SlotVoipSetSpeakerGain(int level) { return applyGain(false, level); }

// The ringer's level scales the local ring and tone playback.
int sipx::SlotVoipSetRingerGain(int level)
{
    const int hr = ensureInitialized();
    if (hr < 0)
        return hr;
    const bool valid = level >= 0 && level <= 99;
    const int stored = valid ? level : m_defaultGain;
    // Kept as a percent for the next startRing, which sets it on the output it opens.
    m_ringerGainPercent = valid ? levelToPercent(level) : 70;
    {
        // m_output is shared with the playback code and may be replaced or gone, hence the lock
        // and the null test. The volume changes at once just for a ring in progress.
        QMutexLocker lock(&m_soundLock);
        if (m_output && m_ringing)
            m_output->setVolume(m_ringerGainPercent / 100.0);
    }
    if (stored == m_ringer.lastVolume)
        return KR_S_FALSE;
    m_ringer.lastVolume = stored;
    emit SignalVoipRingerGainChanged(stored);
    return KR_S_OK;
}

int sipx::getMicGain(int *out)
{
    *out = 69;
    const int hr = ensureInitialized();
    if (hr < 0)
        return hr;
    // Without an applied microphone or a core the caller gets the preset 69 along with the result
    // of the initialization.
    if (deviceIdForApplied(m_mic.appliedIndex) == -1 || !m_core)
        return hr;
    // As last set during a device switch, and while a muted call keeps it from the library.
    if (!coreFree() || (m_micMuted && isCallActive(-1))) {
        *out = m_mic.lastVolume >= 0 && m_mic.lastVolume <= 99 ? m_mic.lastVolume : 69;
        return KR_S_OK;
    }
    // 100 percent is 0 dB. A gain above that has no level on the 0..99 scale: +1 dB reads as 112,
    // so *out keeps 69 and the answer is KR_S_FALSE.
    const int v = dbToPercent(linphone_core_get_mic_gain_db(core()));
    if (v > 100)
        return KR_S_FALSE;
    *out = percentToLevel(v);
    return KR_S_OK;
}

int sipx::getSpeakerGain(int *out)
{
    *out = 69;
    const int hr = ensureInitialized();
    if (hr < 0)
        return hr;
    if (deviceIdForApplied(m_speaker.appliedIndex) == -1 || !m_core)
        return hr;
    if (!coreFree()) { // as last set, during a device switch
        *out = m_speaker.lastVolume >= 0 && m_speaker.lastVolume <= 99 ? m_speaker.lastVolume : 69;
        return KR_S_OK;
    }
    // Same conversion and limit as in getMicGain. A muted speaker needs no special case, since
    // applyGain sends the playback gain to the library whether or not the speaker is muted.
    const int v = dbToPercent(linphone_core_get_playback_gain_db(core()));
    if (v > 100)
        return KR_S_FALSE;
    *out = percentToLevel(v);
    return KR_S_OK;
}

int sipx::getRingerGain(int *out)
{
    *out = 69;
    const int hr = ensureInitialized();
    if (hr < 0)
        return hr;
    *out = percentToLevel(m_ringerGainPercent);
    return KR_S_OK;
}

bool sipx::canSetMicGain()
{
    DeviceEntry e;
    return entryOrFirst(m_mic.appliedIndex, &e) && (e.caps & 8);
}

bool sipx::canSetSpeakerGain()
{
    DeviceEntry e;
    return entryOrFirst(m_speaker.appliedIndex, &e) && (e.caps & 16);
}

// Remembers the value for getMicLatency; the library is not told here. KR_S_FALSE means it was
// already set.
int sipx::setMicLatency(int ms)
{
    const int hr = ensureInitialized();
    if (hr < 0)
        return hr;
    if (ms == m_micLatency)
        return KR_S_FALSE;
    m_micLatency = ms;
    return KR_S_OK;
}

int sipx::setSpeakerLatency(int ms)
{
    const int hr = ensureInitialized();
    if (hr < 0)
        return hr;
    if (ms == m_speakerLatency)
        return KR_S_FALSE;
    m_speakerLatency = ms;
    return KR_S_OK;
}

// KR_S_FALSE is the normal answer here and comes with *out filled in. On a negative result *out is
// left untouched.
int sipx::getMicLatency(int *out)
{
    const int hr = ensureInitialized();
    if (hr < 0)
        return hr;
    *out = m_micLatency;
    return KR_S_FALSE;
}

int sipx::getSpeakerLatency(int *out)
{
    const int hr = ensureInitialized();
    if (hr < 0)
        return hr;
    *out = m_speakerLatency;
    return KR_S_FALSE;
}

// Lists the codecs as name and clock rate, such as "PCMA/8000", in the library's current order,
// which applyCodecPriorities sets. Empty without a core.
QStringList sipx::enabledCodecs() const
{
    QStringList out;
    if (!m_core)
        return out;
    if (!coreFree()) // as last seen, during a device switch
        return m_lastCodecs;
    bctbx_list_t *list = linphone_core_get_audio_payload_types(core());
    for (bctbx_list_t *it = list; it; it = bctbx_list_next(it)) {
        auto *pt = static_cast<LinphonePayloadType *>(bctbx_list_get_data(it));
        if (linphone_payload_type_enabled(pt))
            out.append(QStringLiteral("%1/%2").arg(QString::fromUtf8(linphone_payload_type_get_mime_type(pt)))
                           .arg(linphone_payload_type_get_clock_rate(pt)));
    }
    bctbx_list_free_with_data(list, (bctbx_list_free_func)linphone_payload_type_unref);
    // Kept for calls that come while the library is lent; the member is mutable because this
    // method is const.
    m_lastCodecs = out;
    return out;
}

// Priorities per speed class; 0 disables. iLBC is not in the library's build and is skipped;
// codecs the table does not name are switched off so that each class offers only its own.
void sipx::applyCodecPriorities(int speed)
{
    // The three columns belong to speeds 0, 1 and 2. A row of zeros, as for gsm, keeps that codec
    // off in each class.
    struct Entry { const char *prefix; int low, normal, high; };
    static const Entry table[] = {
        {"G722/8000", 0, 0, 131},   {"speex/16000", 0, 0, 132}, {"speex/8000", 129, 0, 0},
        {"iLBC/8000", 130, 0, 0},   {"gsm/8000", 0, 0, 0},      {"PCMA/8000", 0, 131, 130},
        {"PCMU/8000", 0, 131, 130},
    };
    if (!m_core)
        return;
    if (!coreFree()) { // taken when the device switch is done
        m_codecsPending = true;
        return;
    }
    bctbx_list_t *list = linphone_core_get_audio_payload_types(core());
    // Sort keys paired with the codecs: priority times 1000 minus the list position. At normal
    // speed PCMU at position 0 gets 131000 and PCMA at position 8 gets 130992, so PCMU leads. The
    // factor keeps a position from outweighing a priority step, and codecs that are off have keys
    // of 0 or less and go last.
    QList<QPair<int, LinphonePayloadType *>> ranked;
    int order = 0;
    for (bctbx_list_t *it = list; it; it = bctbx_list_next(it), ++order) {
        auto *pt = static_cast<LinphonePayloadType *>(bctbx_list_get_data(it));
        const QString name = QStringLiteral("%1/%2").arg(QString::fromUtf8(linphone_payload_type_get_mime_type(pt)))
                                 .arg(linphone_payload_type_get_clock_rate(pt));
        // Stays 0 for a codec without a row in the table, which switches it off below.
        int priority = 0;
        for (const Entry &e : table) {
            if (name.startsWith(QLatin1String(e.prefix), Qt::CaseInsensitive))
                priority = speed == 0 ? e.low : (speed == 1 ? e.normal : e.high);
        }
        linphone_payload_type_enable(pt, priority > 0);
        // Higher priority first; the library's order breaks ties.
        ranked.append(qMakePair(priority * 1000 - order, pt));
    }
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    bctbx_list_t *ordered = nullptr;
    for (const auto &r : qAsConst(ranked))
        ordered = bctbx_list_append(ordered, r.second);
    linphone_core_set_audio_payload_types(core(), ordered);
    // Frees the list cells alone: the codecs in it are borrowed from the first list, whose
    // references are dropped on the next line, after the library has been given the new order.
    bctbx_list_free(ordered);
    bctbx_list_free_with_data(list, (bctbx_list_free_func)linphone_payload_type_unref);
}

int sipx::SlotVoipSetNetSpeed(int, ESpeed speed, int, bool)
{
    // A repeated speed is skipped during a call; without one the priorities are applied again.
    if (speed == m_netSpeed && isCallActive(-1))
        return KR_S_OK;
    // No preference keeps the codec priorities as they are.
    if (speed < 0 || speed > 2)
        return KR_S_OK;
    // Stored even if the codecs have to wait for a device switch, because deviceSwitchFinished
    // applies whatever m_netSpeed says by then.
    m_netSpeed = speed;
    static const char *const names[] = {"LOW", "NORMAL", "HIGH"};
    KrLog::log(QStringLiteral("VoIP: Using Audio Codec: %1").arg(QLatin1String(names[speed])), 0);
    applyCodecPriorities(speed);
    return KR_S_OK;
}

// Stops any earlier ring, then, with a current call, sends the tone as DTMF if it has a key and
// plays it locally if asked. Without a current call it does nothing beyond stopping.
int sipx::startRing(int call, ETone tone, bool onSpeaker, bool repeat, int intervalMs, bool playLocally)
{
    Q_UNUSED(repeat)
    Q_UNUSED(intervalMs)
    int hr = stopRing(call);
    if (hr < 0)
        return KR_E_FAIL;
    if (m_currentCallId != -1) {
        const char key = CRinger::keyForTone(tone);
        if (key && sendDtmf(QString(QLatin1Char(key))))
            hr = KR_S_OK;
        // Tone 0 is the one a muted ringer suppresses here; other tones still play locally.
        if (playLocally && !(tone == 0 && m_ringerMuted)) {
            // The ring tone may be rebuilt by the lookup below: nothing may still play from it.
            stopSound(0);
            if (const CToneBuffer *buffer = m_ringerThread.tone(tone)) {
                hr = playSound(buffer->samples.data(), buffer->count, onSpeaker, nullptr);
                // Set just for sounds on the ringer, so that setRingerMute, SlotVoipSetRingerGain
                // and stopRing act on those and leave a sound on the speaker alone.
                m_ringing = hr >= 0 && !onSpeaker;
                // Taken after playSound has returned, to set the volume on the output now in
                // place; the null test covers a playback that opened none.
                QMutexLocker lock(&m_soundLock);
                if (m_output && !onSpeaker)
                    m_output->setVolume(m_ringerGainPercent / 100.0);
            }
        }
    }
    return hr < 0 ? int(KR_E_FAIL) : hr;
}

int sipx::stopRing(int)
{
    const int hr = ensureInitialized();
    if (hr < 0)
        return hr;
    // A current call id without an entry in m_calls has no library call behind it.
    if (m_currentCallId != -1 && !m_calls.contains(m_currentCallId))
        m_ringerThread.stopSpeaker();
    // A ring still sounding locally ends with it.
    if (m_ringing) {
        m_ringing = false;
        stopSound(0);
    }
    return hr;
}
