#pragma once
// tqphone: the telephony controller, the one object through which the rest of the client uses voice
// over IP. It owns the voice engine (created again whenever the voice server changes), keeps the
// account values the engine registers with and a small record of the current call. Requests reach
// the engine as queued signals (the microphone mute directly); the engine's reports come back
// re-emitted under the same names or through three slots that update the call record first.

#include <QtCore/QMap>
#include <QtCore/QObject>
#include <QtCore/QVariant>

#include <functional>

#include "service/caccountinfo.h"
#include "telephony/telephonytypes.h"
#include "telephony/voip.h"

class Xps;

class tqphone : public QObject
{
    Q_OBJECT
public:
    // Creates the process-wide controller on first call; null when it cannot be created.
    static tqphone *instance();
    // The controller if it exists; never creates one.
    static tqphone *existing();
    ~tqphone() override;

    // Seams: how a new engine is made (by default the SIP engine, from its library: sipengine.h)
    // and what re-applies the telephone-enabled preference (set by the preferences, which are
    // built after telephony).
    static void setEngineFactory(std::function<voip *()> factory);

    voip *engine() const { return m_voip; }

    // Makes a new engine in place of the current one. Without one (its library cannot be loaded)
    // the controller runs without voice and answers KR_E_FAIL; the user is told once.
    int resetVoipServer(bool applyAccount);
    void dial(const QString &id, const QString &user, const QString &server, int speed, bool mute);
    void hangUp(int call);
    bool acceptCall(int call, const QString &url);
    void ignoreCall(int call);
    void rejectCall(int call);
    void rejectBusy(int call);
    // The engine's answer: negative when it refused the transfer (the refusal is logged).
    int transferCall(int call, const QString &destination);
    void sendTone(int call, ETone tone);
    void sendToneSilently(int call, ETone tone);
    int setMicMute(bool mute);
    int setMicGain(int volume);
    int setSpeakerGain(int volume);
    int getMicGain();
    int getSpeakerGain();
    bool isMicMuted() const { return m_micMuted; }
    int setSpeakerMute(bool mute);
    int setRingerMute(bool mute);
    bool isSpeakerMuted();
    bool canSetMicGain();
    bool canSetSpeakerGain();
    bool isInitialized();
    bool isCallActive(int call);
    bool isIncomingCall() const { return !m_outgoing; }
    bool isCallConnected() const { return m_callConnected; }
    QString callerNumber() const { return m_callerNumber; }
    bool isOutgoingOnly() const { return m_outgoingOnly; }
    void setOutgoingOnly(bool on) { m_outgoingOnly = on; }
    void setPreferredSpeed(int speed);
    void setSourcePort(int port);
    int setRegistered(bool reg, bool force);
    void setDebugLogging(bool on);
    int setSpeakerLatency(int ms);
    int rescanDevices(bool refresh);
    QStringList micDevices();
    QStringList speakerDevices();
    int micDeviceCount();
    int speakerDeviceCount();
    QString currentMicDeviceName() const;
    QString currentSpeakerDeviceName() const;
    int currentMicDeviceIndex();
    int currentSpeakerDeviceIndex();
    int setMicDevice(const QString &name, bool approximate);
    int setSpeakerDevice(const QString &name, bool approximate);
    int selectMicByIndex(int position);
    int selectSpeakerByIndex(int position);
    int selectDevices(const QString &mic, const QString &speaker, const QString &ringer);
    int preferredDevices(QString *mic, QString *speaker, QString *ringer) const;
    int setPreferredDevices(const QString &mic, const QString &speaker, const QString &ringer);
    int playSoundFile(const QString &path, int count, bool onSpeaker, int volumePercent, int *handle);
    int stopSound(int handle);
    void redial();
    int redialDelay() const { return m_redialDelay; }

    static QString formatPhoneNumber(const QString &text);
    // The lower of the requested and the preferred class (a request outside 0..2 takes the preferred).
    static int dialSpeed(int requested, int preferred);

signals:
    void SignalVoipSubsystemFailure();
    void SignalVoipSetNetSpeed(int call, ESpeed speed, int filter, bool outgoing);
    void SignalVoipSetSourcePort(int port);
    void SignalVoipSetDevices(int mic, int speaker, int ringer);
    void SignalVoipDeviceListsChanged();
    void SignalVoipDevicesChanged(QString mic, QString speaker, QString ringer);
    void SignalVoipDial(QString name, QString number, QString host, int filter, ESpeed speed, bool mute);
    void SignalVoipHangUp(int call);
    void SignalVoipAccept(int call, ESpeed speed, QString url);
    void SignalVoipIgnore(int call);
    void SignalVoipReject(int call);
    // A transfer was asked for (the engine is asked directly, for its answer).
    void SignalVoipTransfer(int call, QString destination);
    void SignalVoipInBusy(int call);
    void SignalVoipMail(int, int);
    void SignalVoipConnected(int call, bool outgoing, bool encrypted);
    void SignalVoipDisconnected(int call, bool outgoing);
    void SignalVoipInRinging(int call, bool ringing, QString remoteName, QString remoteId, QString localName,
                             QString localId);
    void SignalVoipOutRinging(int call);
    void SignalVoipOutBlocked(int call);
    void SignalVoipRecvUrl(int call, QString url);
    void SignalVoipRecvText(int call, QString text);
    void SignalVoipSendTone(int call, ETone tone);
    void SignalVoipSendToneDontPlayLocal(int call, ETone tone);
    void SignalVoipSendUrl(int call, QString url);
    void SignalVoipSendText(int call, QString text);
    void SignalVoipSetMicMute(bool mute);
    void SignalVoipMicMuteChanged(bool mute);
    void SignalVoipMicGainChanged(int gain);
    void SignalVoipMicLevelChanged(int level);
    void SignalVoipSetMicGain(int gain);
    void SignalVoipSetSpeakerMute(bool mute);
    void SignalVoipSpeakerMuteChanged(bool mute);
    void SignalVoipSpeakerGainChanged(int gain);
    void SignalVoipSpeakerLevelChanged(int level);
    void SignalVoipSetSpeakerGain(int gain);
    void SignalVoipErrorConnecting(int call, QString reason);
    void SignalVoipEvent(QMap<QString, QVariant> event);
    void SignalVoipErrorEvent(QString key, QString detail);

public slots:
    void SlotXpsAccountInfo(const CAccountInfo &account);
    void checkReDial();
    void SlotVoipConnected(int call, bool outgoing, bool encrypted);
    void SlotVoipDisconnected(int call, bool outgoing);
    void SlotVoipInRinging(int call, bool ringing, QString remoteName, QString remoteId, QString localName,
                           QString localId);

private:
    tqphone();
    void wireEngine(bool on);
    void readVoiceServer();

    int m_redialDelay = 30000;
    Xps *m_xps = nullptr;
    CAccountInfo m_account;
    voip *m_voip = nullptr;
    int m_preferredSpeed = -1;
    int m_micVolume = 0;
    int m_speakerVolume = 0;
    bool m_micMuted = true;
    bool m_outgoingOnly = true;
    bool m_incomingRinging = false;
    QString m_callerNumber;
    bool m_callConnected = false;
    bool m_outgoing = true;
    bool m_encrypted = false;
    QString m_voipUser;
    QString m_voipPassword;
    QString m_callerId;
    QString m_displayName;
    QString m_voiceServer;
    QString m_localAddress;
    bool m_lastRegistration = false;
};
