/*
 * Handles device choice, account values and short local sounds for a voice engine whose remaining
 * operations a derived class supplies. A device name travels through selectKind and findDevice to
 * storeChoice, which records and announces it; applyDevices in the derived class is a separate
 * step. The device table is guarded by m_deviceLock, and a lookup made while m_deviceCount is -1
 * asks for a rescan first. Sounds go through playOn, which searches the output list taken by
 * refreshAudioDeviceInfo and keeps one output and one source under m_soundLock until stopSound
 * ends them.
 */
#include "telephony/voip.h"

#include <QtCore/QUrl>
#include <QtMultimedia/QAudioFormat>
#include <QtMultimedia/QAudioOutput>

#include "app/core/kr.h"
#include "app/core/krlog.h"
#include "app/core/pref.h"
#include "platform/krhresult.h"
#include "telephony/krsoundiodevice.h"

voip::voip(QObject *parent) : QObject(parent), m_ringerThread(this)
{
    // Queued connections need their argument types registered; playOn, for one, receives
    // QAudio::State that way.
    qRegisterMetaType<ESpeed>("ESpeed");
    qRegisterMetaType<ETone>("ETone");
    qRegisterMetaType<voip::ECallState>("voip::ECallState");
    qRegisterMetaType<QMap<QString, QVariant>>("QMap<QString,QVariant>");
    qRegisterMetaType<QAudio::State>("QAudio::State");
    const QStringList addresses = Kr::localIpv4Addresses();
    if (!addresses.isEmpty())
        m_localAddress = addresses.first();
}

// The derived part is already gone here, so the virtual stopSound that releaseEngine calls is this
// class's own.
voip::~voip() { releaseEngine(); }

int voip::ensureInitialized() { return initialize(); }

// Calls a slot that is pure virtual in this class, so it must not run from this constructor.
// m_prepared is set last; until then SlotVoipUpdateDevices and SlotVoipSetDevices do nothing.
int voip::prepareEngine()
{
    m_mic.preferredName = Pref::getString(QStringLiteral("pref_voiceInputdevice"));
    m_speaker.preferredName = Pref::getString(QStringLiteral("pref_voiceOutputdevice"));
    m_ringer.preferredName = Pref::getString(QStringLiteral("pref_voiceRingdevice"));
    m_ringerThread.startRinger();
    SlotVoipSetSourcePort(Pref::getInt(QStringLiteral("pref_voipPort"), false));
    m_prepared = true;
    return KR_S_OK;
}

// Ends the sound and waits for the ringer thread before emptying the table. The count of -1 makes
// the next lookup rescan, while the chosen and preferred names are kept.
int voip::releaseEngine()
{
    stopSound(0);
    m_ringerThread.quit();
    m_ringerThread.wait();
    {
        QMutexLocker lock(&m_deviceLock);
        m_devices.clear();
        m_deviceCount = -1;
        m_mic.appliedIndex = m_speaker.appliedIndex = m_ringer.appliedIndex = -1;
    }
    m_prepared = false;
    return KR_S_OK;
}

int voip::storeAccount(bool outgoing, const QString &user, const QString &password, const QString &display,
                       const QString &callerId, const QString &localAddress, const QString &server)
{
    // A non-empty setting wins over the value passed in; an empty one, also after the secret store
    // was asked, lets the given value through.
    auto pick = [](const char *key, const QString &given) {
        QString v = Kr::settingString(QLatin1String(key));
        // A password kept in the secret store leaves only the store's marker in the settings.
        if (v == Kr::secretMarker() && Kr::isSecretKey(QLatin1String(key)))
            v = Kr::scrambledSettingString(QLatin1String(key));
        return v.isEmpty() ? given : v;
    };
    const QString u = pick("custom_voipUser", user);
    const QString p = pick("custom_voipPassword", password);
    const QString d = pick("custom_voipDisplay", display);
    const QString c = pick("custom_voipCallerid", callerId);
    const QString l = pick("custom_voipLocalAddress", localAddress);
    const QString s = pick("custom_voipServerAddress", server);
    // The two addresses are compared without case, the other values exactly. A server changed from
    // "HOST1" to "host1" therefore counts as no change, and the old spelling stays.
    if (outgoing == m_outgoing && u == m_user && p == m_password && d == m_displayName && c == m_callerId &&
        l.compare(m_localAddress, Qt::CaseInsensitive) == 0 && s.compare(m_serverAddress, Qt::CaseInsensitive) == 0)
        return KR_S_FALSE;
    m_outgoing = outgoing;
    m_user = u;
    m_password = p;
    m_displayName = d;
    m_callerId = c;
    m_localAddress = l;
    m_serverAddress = s;
    return KR_S_OK;
}

int voip::storeDebugLogging(bool on)
{
    if (on == m_debugLogging)
        return KR_S_FALSE;
    m_debugLogging = on;
    return KR_S_OK;
}

// playOn searches the output list taken here, not the live system list, so it misses an output
// added since.
int voip::refreshAudioDeviceInfo(bool refresh)
{
    if (!refresh)
        return KR_S_FALSE;
    m_qtInputs = QAudioDeviceInfo::availableDevices(QAudio::AudioInput);
    m_qtOutputs = QAudioDeviceInfo::availableDevices(QAudio::AudioOutput);
    return KR_S_OK;
}

// Returns a position in m_devices or -1, and leaves *outName alone when nothing is found. An
// approximate search takes the first entry where either name begins with the other, even if an
// exact match sits further on: with "Speakers" before "Speakers (USB)", asking for the second
// returns the first. That is why selectKind tries the exact search by itself beforehand.
int voip::findDevice(int kind, const QString &name, bool approximate, QString *outName)
{
    bool scanned;
    {
        QMutexLocker lock(&m_deviceLock);
        scanned = m_deviceCount != -1;
    }
    // The lock is given up before this call because QMutex is not recursive: a rescan that takes
    // it would deadlock.
    if (!scanned)
        rescanDevices(true);
    QMutexLocker lock(&m_deviceLock);
    int exact = -1;
    for (size_t i = 0; i < m_devices.size(); ++i) {
        const DeviceEntry &e = m_devices[i];
        // All requested kind bits must be present, so an entry of kind 3 (capture and speaker) is
        // found for 1 and for 2.
        if ((e.kind & kind) == kind && e.name == name) {
            exact = int(i);
            break;
        }
    }
    if (exact >= 0 && outName)
        *outName = m_devices[size_t(exact)].name;
    if (!approximate)
        return exact;
    for (size_t i = 0; i < m_devices.size(); ++i) {
        const DeviceEntry &e = m_devices[i];
        if ((e.kind & kind) != kind)
            continue;
        if (e.name.startsWith(name, Qt::CaseInsensitive) || name.startsWith(e.name, Qt::CaseInsensitive)) {
            if (outName)
                *outName = e.name;
            return int(i);
        }
    }
    return exact;
}

// Clears *outName at the start, so unlike with findDevice a failed search leaves it empty.
int voip::firstDevice(int kind, QString *outName)
{
    if (outName)
        outName->clear();
    bool scanned;
    {
        QMutexLocker lock(&m_deviceLock);
        scanned = m_deviceCount != -1;
    }
    if (!scanned)
        rescanDevices(true);
    QMutexLocker lock(&m_deviceLock);
    for (size_t i = 0; i < m_devices.size(); ++i) {
        if ((m_devices[i].kind & kind) == kind) {
            if (outName)
                *outName = m_devices[i].name;
            return int(i);
        }
    }
    return -1;
}

int voip::SetMicInternal(const QString &name, int index) { return storeChoice(m_mic, name, index); }

int voip::SetSpeakerInternal(const QString &name, int index)
{
    return storeChoice(m_speaker, name, index, [&] {
        KrLog::log(QStringLiteral("SetSpeakerInternal: index=%1, speaker=%2").arg(index).arg(name), 99);
    });
}

int voip::SetRingerInternal(const QString &name, int index) { return storeChoice(m_ringer, name, index); }

int voip::storeChoice(DeviceBlock &block, const QString &name, int index, const std::function<void()> &onChange)
{
    // Both index and name must match: a device that moved in the table after a rescan is stored
    // again under its new index.
    if (index == block.chosenIndex && name.compare(block.chosenName, Qt::CaseInsensitive) == 0)
        return KR_S_FALSE;
    block.chosenName = name;
    block.chosenIndex = index;
    if (onChange)
        onChange();
    emit SignalVoipDevicesChanged(m_mic.chosenName, m_speaker.chosenName, m_ringer.chosenName);
    return KR_S_OK;
}

// Tries the exact name, then with approximate a name sharing its beginning, then the first device
// of the kind. What gets stored is the name found, which can differ from the one asked for.
int voip::selectKind(int kind, DeviceBlock &block, const QString &name, bool approximate, const char *reason,
                     int (voip::*store)(const QString &, int))
{
    const QString previous = block.chosenName;
    QString found;
    int index = findDevice(kind, name, false, &found);
    if (index < 0 && approximate) {
        index = findDevice(kind, name, true, &found);
        if (index < 0)
            index = firstDevice(kind, &found);
    }
    // When nothing was found the earlier choice stays in place.
    const int result = index < 0 ? int(KR_E_FAIL) : (this->*store)(found, index);
    // No event for a first choice, where previous is empty, or for the ringer, which passes no
    // reason. The names are percent-encoded, so "USB Mic" is sent as "USB%20Mic".
    if (reason && name != previous && !previous.isEmpty()) {
        QMap<QString, QVariant> event;
        event.insert(QStringLiteral("reason"), QLatin1String(reason));
        event.insert(QStringLiteral("mic"), QString::fromLatin1(QUrl::toPercentEncoding(m_mic.chosenName)));
        event.insert(QStringLiteral("speaker"), QString::fromLatin1(QUrl::toPercentEncoding(m_speaker.chosenName)));
        emit SignalVoipEvent(event);
    }
    return result;
}

int voip::selectMic(const QString &name, bool approximate)
{
    return selectKind(KindCapture, m_mic, name, approximate, "micchanged", &voip::SetMicInternal);
}

int voip::selectSpeaker(const QString &name, bool approximate)
{
    return selectKind(KindSpeaker, m_speaker, name, approximate, "speakerchanged", &voip::SetSpeakerInternal);
}

int voip::selectRinger(const QString &name, bool approximate)
{
    return selectKind(KindSpeaker, m_ringer, name, approximate, nullptr, &voip::SetRingerInternal);
}

// Here 1 means that at least one choice changed and 0 that none did, the reverse of the single
// select operations.
int voip::selectDevices(const QString &mic, const QString &speaker, const QString &ringer, bool approximate)
{
    bool changed = selectMic(mic, approximate) == KR_S_OK;
    // The call stands before the ||, so it runs even when the microphone has already changed.
    changed = (selectSpeaker(speaker, approximate) == KR_S_OK) || changed;
    changed = (selectRinger(ringer, approximate) == KR_S_OK) || changed;
    applyDevices(false);
    return changed ? 1 : 0;
}

int voip::selectMicByIndex(int position)
{
    const QStringList names = micDeviceNames();
    if (names.isEmpty())
        return KR_E_FAIL;
    // The position counts within the microphones, not the whole table: after one speaker entry,
    // position 1 is the second microphone, at table index 2. A position out of range, negative
    // ones included, takes the first. The choice is stored but not applied here.
    return selectMic(names.value(position, names.first()), false);
}

int voip::selectSpeakerByIndex(int position)
{
    const QStringList names = speakerDeviceNames();
    if (names.isEmpty())
        return KR_E_FAIL;
    return selectSpeaker(names.value(position, names.first()), false);
}

QStringList voip::deviceNames(int kind)
{
    bool scanned;
    {
        QMutexLocker lock(&m_deviceLock);
        scanned = m_deviceCount != -1;
    }
    if (!scanned)
        rescanDevices(true);
    QMutexLocker lock(&m_deviceLock);
    QStringList names;
    for (const DeviceEntry &e : m_devices) {
        if ((e.kind & kind) == kind)
            names.append(e.name);
    }
    return names;
}

// An empty name keeps the preference already held.
void voip::setPreferredNames(const QString &mic, const QString &speaker, const QString &ringer)
{
    if (!mic.isEmpty())
        m_mic.preferredName = mic;
    if (!speaker.isEmpty())
        m_speaker.preferredName = speaker;
    if (!ringer.isEmpty())
        m_ringer.preferredName = ringer;
}

int voip::deviceIdForApplied(int appliedIndex)
{
    QMutexLocker lock(&m_deviceLock);
    if (appliedIndex == -1)
        return -1;
    // An index left over from a longer table falls through to the first entry: 5 with three
    // entries gives the first one's id.
    if (appliedIndex >= 0 && size_t(appliedIndex) < m_devices.size())
        return m_devices[size_t(appliedIndex)].id;
    return m_devices.empty() ? -1 : m_devices.front().id;
}

// Hands out a copy, so the caller can use it after the lock is released.
bool voip::entryOrFirst(int index, DeviceEntry *out)
{
    QMutexLocker lock(&m_deviceLock);
    if (m_devices.empty())
        return false;
    *out = (index >= 0 && size_t(index) < m_devices.size()) ? m_devices[size_t(index)] : m_devices.front();
    return true;
}

bool voip::canSetMicGain() { return false; }
bool voip::canSetSpeakerGain() { return false; }

int voip::setSpeakerphoneMode(bool on)
{
    const int hr = ensureInitialized();
    if (hr < 0)
        return hr;
    // Set after initialization succeeded and before applyDevices, which can then read the new
    // value.
    m_speakerphone = on;
    return applyDevices(true);
}

int voip::speakerphoneMode(bool *out)
{
    if (out)
        *out = m_speakerphone;
    return m_speakerphone ? KR_S_OK : KR_S_FALSE;
}

void voip::SlotVoipUpdateDevices()
{
    if (m_prepared)
        rescanDevices(true);
}

void voip::SlotVoipSetDevices(int mic, int speaker, int ringer)
{
    if (!m_prepared)
        return;
    // Values below 1 select the default: 0 with a default index of 2 gives 2.
    m_mic.chosenIndex = mic < 1 ? m_mic.defaultIndex : mic;
    m_speaker.chosenIndex = speaker < 1 ? m_speaker.defaultIndex : speaker;
    m_ringer.chosenIndex = ringer < 1 ? m_ringer.defaultIndex : ringer;
    applyDevices(false);
    emit SignalVoipDevicesChanged(m_mic.chosenName, m_speaker.chosenName, m_ringer.chosenName);
}

// Qt reports the idle state when the source has no more data, which is how a sound that played out
// gets released.
void voip::SlotFinishedPlaying(QAudio::State state)
{
    if (state == QAudio::IdleState)
        stopSound(0);
}

int voip::playSound(const qint16 *samples, qint64 count, bool onSpeaker, int *handle)
{
    // The handle is 0 for every sound, as one plays at a time and stopSound ignores its argument.
    if (handle)
        *handle = 0;
    return playOn(new Kr_SoundIodevice(samples, count), onSpeaker);
}

int voip::playSoundOnDevice(const QString &path, int volumePercent, int, bool onSpeaker, int, int *handle)
{
    if (handle)
        *handle = 0;
    return playOn(new Kr_SoundIodevice(path, volumePercent), onSpeaker);
}

// Takes the source; plays it on the Qt output that matches the chosen speaker (or ringer).
int voip::playOn(Kr_SoundIodevice *source, bool onSpeaker)
{
    // Frees the source on each failing return, until release() below hands it to m_source.
    std::unique_ptr<Kr_SoundIodevice> owned(source);
    const QString target = onSpeaker ? m_speaker.chosenName : m_ringer.chosenName;
    for (const QAudioDeviceInfo &device : qAsConst(m_qtOutputs)) {
        const QString name = device.deviceName();
        const bool primary = target.compare(QLatin1String("Primary Sound Driver"), Qt::CaseInsensitive) == 0 &&
                             name.compare(QLatin1String("default"), Qt::CaseInsensitive) == 0;
        // Qt's name may be a shortened form of the chosen one, so "Speakers (US" matches "Speakers
        // (USB Audio)". An empty name is ruled out because it would begin any target.
        if (!primary && !(!name.isEmpty() && target.startsWith(name, Qt::CaseInsensitive)))
            continue;
        QAudioFormat format;
        // Signed 16-bit mono at 8000 Hz, so 8000 samples last one second and take 16000 bytes.
        format.setSampleRate(8000);
        format.setChannelCount(1);
        format.setSampleSize(16);
        format.setCodec(QStringLiteral("audio/pcm"));
        format.setByteOrder(QAudioFormat::LittleEndian);
        format.setSampleType(QAudioFormat::SignedInt);
        // The first matching output decides; later ones are not tried.
        if (!device.isFormatSupported(format))
            return KR_E_FAIL;
        // Stopped only after a device and its format were accepted, so a failed request leaves the
        // current sound playing.
        stopSound(0);
        QMutexLocker lock(&m_soundLock);
        m_output = new QAudioOutput(device, format, this);
        // Queued because the slot deletes the output, which must not happen while the output is
        // still emitting this signal.
        connect(m_output, &QAudioOutput::stateChanged, this, &voip::SlotFinishedPlaying, Qt::QueuedConnection);
        m_source = owned.release();
        m_source->open(QIODevice::ReadOnly | QIODevice::Unbuffered);
        m_output->start(m_source);
        return KR_S_OK;
    }
    return KR_E_FAIL;
}

int voip::stopSound(int)
{
    // The lock is held while the output is deleted, and a sound started from the event loop
    // meanwhile takes it again on the same thread; this needs the recursive mutex.
    QMutexLocker lock(&m_soundLock);
    // Both are taken first: Qt's sound output runs the event loop while it is deleted, where a
    // queued ring or prompt can start the next sound, whose output and source are not ours to end.
    QAudioOutput *output = m_output;
    Kr_SoundIodevice *source = m_source;
    m_output = nullptr;
    m_source = nullptr;
    if (output) {
        // Disconnected first, so the state changes caused by the calls below do not reach
        // SlotFinishedPlaying.
        output->disconnect(this);
        output->suspend();
        output->reset();
        output->stop();
        delete output;
    }
    // The source goes after the output, which reads from it until it is stopped.
    if (source) {
        source->close();
        delete source;
    }
    return KR_S_OK;
}

#include "moc_voip.cpp"
