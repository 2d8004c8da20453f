#pragma once
// voip: the client's abstract voice engine. It fixes the operations, signals and slots through
// which the rest of the client drives voice calls, and implements what does not depend on the SIP
// stack: the audio device table with the choice of microphone, speaker and ringer by name, the
// speakerphone switch, the account values with their settings overrides and the local playback of
// short sounds through Qt's audio output. The SIP engine derives from it.
//
// Results: 0 done, 1 done without change (or "no" for a query), negative on failure.

#include <QtCore/QMap>
#include <QtCore/QMutex>
#include <QtCore/QObject>
#include <QtCore/QRecursiveMutex>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariant>
#include <QtMultimedia/QAudio>
#include <QtMultimedia/QAudioDeviceInfo>

#include <functional>
#include <vector>

#include "telephony/cringerthread.h"
#include "telephony/telephonytypes.h"

class QAudioOutput;
class Kr_SoundIodevice;

class voip : public QObject
{
    Q_OBJECT
public:
    enum ECallState { CallIdle = 0, CallConnecting, CallConnected, CallDisconnected };
    Q_ENUM(ECallState)

    // Kind bits of a device entry.
    enum { KindCapture = 1, KindSpeaker = 2, KindRinger = 4 };

    struct DeviceEntry
    {
        QString name;
        QString driver;
        int kind = 0;
        int caps = 0;
        int id = -1;
    };

    // The SIP engine is built as a library of its own against this class (telephony/sipengine.h):
    // raise this whenever the class's members or virtual functions change, so that an engine
    // library of an earlier build is refused rather than used with the wrong layout.
    static constexpr int kInterfaceVersion = 1;

    explicit voip(QObject *parent = nullptr);
    ~voip() override;

    // --- Engine operations (the SIP engine implements the abstract ones) ---
    virtual bool isInitialized() = 0;
    virtual int initialize() = 0;
    virtual int shutdown() = 0;
    virtual int setDebugLogging(bool on) = 0;
    virtual int setAccount(bool outgoing, const QString &user, const QString &password, const QString &display,
                           const QString &callerId, const QString &localAddress, const QString &server) = 0;
    virtual int rescanDevices(bool refreshSystemLists) = 0;
    virtual int applyDevices(bool force) = 0;
    virtual int getMicMute(bool *out) = 0;
    virtual int getMicGain(int *out) = 0;
    virtual int setMicLatency(int ms) = 0;
    virtual int getMicLatency(int *out) = 0;
    virtual int setRingerMute(bool mute) = 0;
    virtual int getSpeakerMute(bool *out) = 0;
    virtual int getSpeakerGain(int *out) = 0;
    virtual int setSpeakerLatency(int ms) = 0;
    virtual int getSpeakerLatency(int *out) = 0;
    virtual int setSpeakerphoneMode(bool on);
    // *out: whether the speakerphone is on; KR_S_OK when on, KR_S_FALSE when off.
    virtual int speakerphoneMode(bool *out);
    virtual int getRingerGain(int *out) = 0;
    virtual int playSound(const qint16 *samples, qint64 count, bool onSpeaker, int *handle);
    virtual int playSoundOnDevice(const QString &path, int volumePercent, int unused1, bool onSpeaker, int unused2,
                                  int *handle);
    virtual int stopSound(int handle);
    virtual int startRing(int call, ETone tone, bool onSpeaker, bool repeat, int intervalMs, bool playLocally) = 0;
    virtual int stopRing(int call) = 0;
    virtual bool canSetMicGain();
    virtual bool canSetSpeakerGain();
    virtual int requestRestart() = 0;
    virtual bool isCallActive(int call) = 0;
    virtual int getCallDuration(int call, int *seconds) = 0;
    virtual int setRegistration(bool on) = 0;
    virtual int isRegistered(bool *out) = 0;
    virtual int reservedOperation1(int, int, int) = 0;
    virtual int getSourcePort(int *out) = 0;
    virtual int getIncomingCallId(int unused, int *call) = 0;
    virtual int redial() = 0;
    virtual int hangUpAll() = 0;
    virtual int reservedOperation2(int call, int *a, int *b, int *c) = 0;
    virtual QString lastDialedUri() = 0;
    virtual int ensureInitialized();

    // --- Base operations used by the engine and the telephony controller ---
    int prepareEngine();
    int releaseEngine();
    int storeAccount(bool outgoing, const QString &user, const QString &password, const QString &display,
                     const QString &callerId, const QString &localAddress, const QString &server);
    int storeDebugLogging(bool on);
    int refreshAudioDeviceInfo(bool refresh);
    int findDevice(int kind, const QString &name, bool approximate, QString *outName);
    int firstDevice(int kind, QString *outName);
    int SetMicInternal(const QString &name, int index);
    int SetSpeakerInternal(const QString &name, int index);
    int SetRingerInternal(const QString &name, int index);
    int selectMic(const QString &name, bool approximate);
    int selectSpeaker(const QString &name, bool approximate);
    int selectRinger(const QString &name, bool approximate);
    int selectDevices(const QString &mic, const QString &speaker, const QString &ringer, bool approximate);
    int selectMicByIndex(int position);
    int selectSpeakerByIndex(int position);
    QStringList deviceNames(int kind);
    QStringList micDeviceNames() { return deviceNames(KindCapture); }
    QStringList speakerDeviceNames() { return deviceNames(KindSpeaker); }
    int micDeviceCount() { return micDeviceNames().size(); }
    int speakerDeviceCount() { return speakerDeviceNames().size(); }
    QString currentMicName() const { return m_mic.chosenName; }
    QString currentSpeakerName() const { return m_speaker.chosenName; }
    QString currentRingerName() const { return m_ringer.chosenName; }
    int currentMicIndex() const { return m_mic.chosenIndex; }
    int currentSpeakerIndex() const { return m_speaker.chosenIndex; }
    int currentRingerIndex() const { return m_ringer.chosenIndex; }
    QString preferredMicName() const { return m_mic.preferredName; }
    QString preferredSpeakerName() const { return m_speaker.preferredName; }
    QString preferredRingerName() const { return m_ringer.preferredName; }
    void setPreferredNames(const QString &mic, const QString &speaker, const QString &ringer);

signals:
    void SignalVoipSubsystemFailure();
    void SignalVoipDeviceListsChanged();
    void SignalVoipDevicesChanged(QString mic, QString speaker, QString ringer);
    void SignalRingThreadStart();
    void SignalVoipMail(int, int);
    void SignalVoipConnected(int call, bool outgoing, bool encrypted);
    void SignalVoipErrorConnecting(int call, QString reason);
    void SignalVoipOutBlocked(int call);
    void SignalVoipDisconnected(int call, bool outgoing);
    void SignalVoipOutRinging(int call);
    void SignalVoipInRinging(int call, bool ringing, QString remoteName, QString remoteId, QString localName,
                             QString localId);
    void SignalVoipRecvText(int call, QString text);
    void SignalVoipRecvUrl(int call, QString url);
    void SignalVoipMicMuteChanged(bool mute);
    void SignalVoipMicGainChanged(int gain);
    void SignalVoipMicLevelChanged(int level);
    void SignalVoipSpeakerMuteChanged(bool mute);
    void SignalVoipSpeakerLevelChanged(int level);
    void SignalVoipSpeakerGainChanged(int gain);
    void SignalVoipRingerGainChanged(int gain);
    void SignalVoipEvent(QMap<QString, QVariant> event);
    void SignalVoipErrorEvent(QString key, QString detail);

public slots:
    virtual int SlotVoipSetMicMute(bool mute) = 0;
    virtual int SlotVoipSetMicGain(int volume) = 0;
    virtual int SlotVoipSetSpeakerMute(bool mute) = 0;
    virtual int SlotVoipSetSpeakerGain(int volume) = 0;
    virtual int SlotVoipSetRingerGain(int volume) = 0;
    virtual int SlotVoipSetNetSpeed(int call, ESpeed speed, int filter, bool outgoing) = 0;
    virtual int SlotVoipSetSourcePort(int port) = 0;
    virtual int SlotVoipSetCallState(int call, voip::ECallState state) = 0;
    virtual int SlotVoipInBusy(int call) = 0;
    virtual int SlotVoipAccept(int call, ESpeed speed, QString url) = 0;
    virtual int SlotVoipIgnore(int call) = 0;
    virtual int SlotVoipReject(int call) = 0;
    virtual int SlotVoipTransfer(int call, QString destination) = 0;
    virtual int SlotVoipDial(QString name, QString number, QString host, int filter, ESpeed speed, bool mute) = 0;
    virtual int SlotVoipHangUp(int call) = 0;
    virtual int SlotVoipSendTone(int call, ETone tone) = 0;
    virtual int SlotVoipSendToneDontPlayLocal(int call, ETone tone) = 0;
    virtual int SlotVoipSendText(int call, QString text) = 0;
    virtual int SlotVoipSendUrl(int call, QString url) = 0;

    // Once prepared, the device lists are read again from the system.
    void SlotVoipUpdateDevices();
    void SlotVoipSetDevices(int mic, int speaker, int ringer);
    void SlotFinishedPlaying(QAudio::State state);

protected:
    struct DeviceBlock
    {
        QString chosenName;
        QString preferredName;
        int chosenIndex = -1;
        int appliedIndex = -1;
        int defaultIndex = -1;
        bool lastMute = true;
        int lastVolume = 50;
        int lastLevel = -1;
    };

    // The stack's device id for an applied index (-1 none; out of range: the first entry's).
    int deviceIdForApplied(int appliedIndex);
    // The entry at an index, or the first one when the index is not valid; false without entries.
    bool entryOrFirst(int index, DeviceEntry *out);
    // Stores a kind's choice (the Set*Internal operations): 1 when it is the one already chosen,
    // else 0 after onChange (when given) and the devices' announcement.
    int storeChoice(DeviceBlock &block, const QString &name, int index, const std::function<void()> &onChange = {});
    int selectKind(int kind, DeviceBlock &block, const QString &name, bool approximate, const char *reason,
                   int (voip::*store)(const QString &, int));
    int playOn(Kr_SoundIodevice *source, bool onSpeaker);

    bool m_prepared = false;
    bool m_debugLogging = false;
    bool m_outgoing = false;
    bool m_registered = false;
    QMutex m_deviceLock;
    std::vector<DeviceEntry> m_devices;
    int m_deviceCount = -1;
    DeviceBlock m_mic;
    DeviceBlock m_speaker;
    DeviceBlock m_ringer;
    bool m_speakerphone = false;
    bool m_ringing = false; // the flag beside the speakerphone flag: a ring is under way
    int m_netSpeed = -2;
    QString m_user;
    QString m_password;
    QString m_displayName;
    QString m_callerId;
    QString m_localAddress;
    QString m_serverAddress;
    int m_sourcePort = -99;
    QList<QAudioDeviceInfo> m_qtInputs;
    QList<QAudioDeviceInfo> m_qtOutputs;
    QAudioOutput *m_output = nullptr;
    Kr_SoundIodevice *m_source = nullptr;
    QRecursiveMutex m_soundLock;
    CRingerThread m_ringerThread;
};
