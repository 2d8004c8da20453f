#pragma once
// sipx: the client's SIP voice engine on liblinphone. The core is driven by a timer on the GUI
// thread (fast while a call is being set up or torn down, slow when idle); its callbacks run inside
// that timer and hand call events back to the engine as posted sipxevents, so every engine
// operation and every signal runs on the GUI thread in the order the stack reported it.

#include <QtCore/QElapsedTimer>
#include <QtCore/QHash>
#include <QtCore/QMutex>
#include <QtCore/QSet>
#include <QtCore/QTimer>
#include <QtCore/QVector>
#include <QtCore/QWaitCondition>

#include <atomic>
#include <memory>

#include "telephony/sip/sipxenginegate.h"
#include "telephony/sip/sipxevent.h"
#include "telephony/voip.h"

class QSocketNotifier;
class QThread;
struct _LinphoneCore;
struct _LinphoneCall;
struct _LinphoneAccount;
struct _LinphoneCoreCbs;
struct _LinphoneProxyConfig;

class sipx : public voip
{
    Q_OBJECT
public:
    // Call states as the engine reports them (the invite states of a SIP dialog).
    enum SipxCallState { StateNull = 0, StateCalling = 1, StateIncoming = 2, StateEarly = 3, StateConnecting = 4,
                         StateConfirmed = 5, StateDisconnected = 6 };

    struct CallRecord
    {
        int callId = 0;
        int secondId = -1;
        int state = 0;
        QString stateText;
        int lastStatus = 200;
        QString lastStatusText;
        bool outgoing = true;
    };

    sipx();
    ~sipx() override;

    // The engine the stack's callbacks reach; null when none exists.
    static sipx *engine();

    // --- Start-up, account and registration ---
    bool isInitialized() override { return m_initialized; }
    int initialize() override;
    int shutdown() override;
    int setDebugLogging(bool on) override;
    int setAccount(bool outgoing, const QString &user, const QString &password, const QString &display,
                   const QString &callerId, const QString &localAddress, const QString &server) override;
    int requestRestart() override;
    int setRegistration(bool on) override;
    int isRegistered(bool *out) override;
    int reservedOperation1(int, int, int) override;
    int getSourcePort(int *out) override;

    // --- Audio ---
    int rescanDevices(bool refreshSystemLists) override;
    int applyDevices(bool force) override;
    int getMicMute(bool *out) override;
    int getMicGain(int *out) override;
    int setMicLatency(int ms) override;
    int getMicLatency(int *out) override;
    int setRingerMute(bool mute) override;
    int getSpeakerMute(bool *out) override;
    int getSpeakerGain(int *out) override;
    int setSpeakerLatency(int ms) override;
    int getSpeakerLatency(int *out) override;
    int getRingerGain(int *out) override;
    int startRing(int call, ETone tone, bool onSpeaker, bool repeat, int intervalMs, bool playLocally) override;
    int stopRing(int call) override;
    bool canSetMicGain() override;
    bool canSetSpeakerGain() override;

    // --- Calls ---
    bool isCallActive(int call) override;
    int getCallDuration(int call, int *seconds) override;
    int getIncomingCallId(int unused, int *call) override;
    int redial() override;
    int hangUpAll() override;
    int reservedOperation2(int call, int *a, int *b, int *c) override;
    QString lastDialedUri() override { return m_lastDialedUri; }

    // Codec names in the order the engine offers them now (for the log and for tests).
    QStringList enabledCodecs() const;
    // The text of the error shown for a call that ended with a SIP status; empty for success.
    static QString disconnectText(int status);
    // The caller's number (or user name) in the remote address the stack reports for an incoming
    // call: the user part of its last "sip:" address, the whole text when it has none.
    static QString callerOf(const QString &remoteAddress);
    // How long the core is left between two turns, in ms: kSetUpPeriodMs while a call or a
    // registration is negotiated, kCallPeriodMs during a call, and kStreamingPeriodMs while every
    // call's sound flows (its media runs on the media library's own threads; a turn takes only
    // signalling and timers) with the SIP sockets watched and no ICE (whose checks need the library's
    // 20 ms turns). With neither, while whatever can
    // reach the stack arrives on sockets watched here (a request turns the core at once):
    // kQuietPeriodMs when asked to register (the registration's refreshes and keep-alives run on
    // the core's timers) and kDormantPeriodMs when not (no timer of the core has work that cannot
    // wait); otherwise (no socket found) kReachablePeriodMs while registered and kIdlePeriodMs
    // when not.
    int iteratePeriod() const { return m_iterateTimer.interval(); }
    static constexpr int kSetUpPeriodMs = 10;
    static constexpr int kCallPeriodMs = 20;
    static constexpr int kStreamingPeriodMs = 200;
    static constexpr int kReachablePeriodMs = 200;
    static constexpr int kIdlePeriodMs = 1000;
    static constexpr int kQuietPeriodMs = 5000;
    static constexpr int kDormantPeriodMs = 30000;
    // Whether what arrives on the stack's SIP sockets turns the core at once.
    bool isWatchingSipSockets() const;
    // The local SIP port the stack took (0 before start-up).
    int sipPort() const;
    // A running call's audio being moved to other devices, on the device thread.
    bool isSwitchingDevices() const { return m_gate->isLent(); }
    // Uses of the library from a thread that could not have it at that moment (none expected).
    int unguardedEngineUses() const { return m_unguardedUses.load(); }
    // How many device switches were still running after the notice's bound (told to the user).
    int stalledDeviceSwitches() const { return m_stalledSwitches; }

    // Operations that need the core wait this long for a device switch still running; the user
    // is told of a switch still running after kDeviceSwitchNoticeMs.
    static constexpr int kCoreWaitMs = 2000;
    static constexpr int kDeviceSwitchNoticeMs = 5000;

public slots:
    int SlotVoipSetMicMute(bool mute) override;
    int SlotVoipSetMicGain(int volume) override;
    int SlotVoipSetSpeakerMute(bool mute) override;
    int SlotVoipSetSpeakerGain(int volume) override;
    int SlotVoipSetRingerGain(int volume) override;
    int SlotVoipSetNetSpeed(int call, ESpeed speed, int filter, bool outgoing) override;
    int SlotVoipSetSourcePort(int port) override;
    int SlotVoipSetCallState(int call, voip::ECallState state) override;
    int SlotVoipInBusy(int call) override;
    int SlotVoipAccept(int call, ESpeed speed, QString url) override;
    int SlotVoipIgnore(int call) override;
    int SlotVoipReject(int call) override;
    int SlotVoipTransfer(int call, QString destination) override;
    int SlotVoipDial(QString name, QString number, QString host, int filter, ESpeed speed, bool mute) override;
    int SlotVoipHangUp(int call) override;
    int SlotVoipSendTone(int call, ETone tone) override;
    int SlotVoipSendToneDontPlayLocal(int call, ETone tone) override;
    int SlotVoipSendText(int call, QString text) override;
    int SlotVoipSendUrl(int call, QString url) override;

protected:
    void customEvent(QEvent *event) override;

    // Stack callbacks (run inside the iterate timer).
    void onIncomingCall(_LinphoneCall *call);
    void onCallState(_LinphoneCall *call, int linphoneState, const char *message);
    void onCallMediaState(_LinphoneCall *call);
    void onRegistrationState(_LinphoneAccount *account, int state, const char *message);

    int startStack();
    void addOutgoingAccount();
    void addCallAccount(const QString &displayName, const QString &host);
    _LinphoneAccount *addAccount(const QString &identity, const QString &server, bool registerIt,
                                 const char *errorTitle);
    void removeAccount(_LinphoneAccount *&account);
    QString serverUri(const QString &host = QString()) const;
    QString accountUser() const;
    void applyLocalAddress();
    void applyLogLevel();
    QString accountPassword() const;
    int placeCall(const QString &uri);
    _LinphoneProxyConfig *proxyConfigOf(_LinphoneAccount *account) const;
    bool sendDtmf(const QString &digits);
    void connectCallAudio(const SipxCallInfo &info);
    void handleCallEvent(int kind, const SipxCallInfo &info, const QString &text);
    void postToEngine(int kind, const SipxCallInfo &info, const QString &text = QString());
    SipxCallInfo callInfo(_LinphoneCall *call);
    int idOf(_LinphoneCall *call);
    _LinphoneCall *callById(int id) const;
    void releaseCall(_LinphoneCall *call);
    int reportMicMute(bool mute);
    int reportMicLevel(int level);
    int applyGain(bool mic, int level);
    void applyCodecPriorities(int speed);
    void stackLog(int level, const QString &text);
    void iterate();
    void updateIteratePeriod();
    // The stack's SIP sockets (over UDP its one socket; over TCP the listening socket, the
    // connections it accepted, while registered the connection to the registrar and during a call
    // the connection to the server it went through), watched while the core turns at the quiet
    // and streaming paces so that a request (an incoming call, the far end's BYE) is taken at
    // once rather than at the next turn. The sockets are the library's: they are found among the
    // process's descriptors by their local port or their peer and checked again at each quiet
    // turn, since the library may open and close them.
    void watchSipSockets();
    void sipSocketReadable();
    void turnForSipSocket();

    // Restarting a running call's audio on new devices can wait inside the sound library for as
    // long as the sound server does not answer: it runs on the device thread, never on the
    // window's. Meanwhile nothing here touches the library (m_gate): its turns pass; operations
    // that need it first wait for the switch up to waitMs (coreAvailable; false: the operation is
    // not done and the log says so); settings (mute, gains, codecs, account) are kept and applied
    // when the switch is done; questions are answered from what the engine last knew. A switch
    // still running after kDeviceSwitchNoticeMs is told to the user.
    void restartCallAudio(_LinphoneCall *call);
    bool coreAvailable(const char *operation, int waitMs = kCoreWaitMs);
    // No wait: whether the library is this thread's now.
    bool coreFree() const { return m_gate->mayUse(); }
    void deviceSwitchFinished(quint64 serial);
    void replayReports();
    // The library's core, and a call's handle, for code that has made sure it may use them
    // (coreAvailable or coreFree); a use that may not is counted and logged. The engine's own
    // state (its call table, its reports) is the engine thread's alone (engineThreadOnly).
    _LinphoneCore *core() const
    {
        checkEngineUse("core");
        return m_core;
    }
    void checkEngineUse(const char *what, bool engineThreadOnly = false) const;
    // The gains go to the (restarted) audio: with a microphone, with a speaker.
    void reapplyGains(bool mic, bool speaker);

    // Level (0..99) and percent conversions, rounded so that a round trip keeps the value.
    static int levelToPercent(int level) { return (level * 100 + 49) / 99; }
    static int percentToLevel(int percent) { return (percent * 99 + 50) / 100; }

    static bool s_initializing;

    bool m_initialized = false;
    bool m_restartRequested = false;
    bool m_useTcp = false;
    _LinphoneCore *m_core = nullptr;
    _LinphoneCoreCbs *m_cbs = nullptr;
    _LinphoneAccount *m_outgoingAccount = nullptr;
    _LinphoneAccount *m_callAccount = nullptr;
    QTimer m_iterateTimer;
    struct SipWatch
    {
        QSocketNotifier *notifier;
        quint64 inode;
        bool toRegistrar;
        bool connected;
    };
    QVector<SipWatch> m_sipWatches;
    bool m_sipWatchesOn = false;
    // Set while shutdown() takes the core down: its hang-up and the call reports would otherwise
    // watch the library's sockets again just before the library closes them, and the event loop
    // that releasing the sound turns afterwards would poll the closed sockets (Qt warns of each).
    bool m_stopping = false;
    // Turns for the sockets are at least kMinWakeGapMs apart: what the library leaves unread on
    // one can never make the window's thread spin. Short, since a request that comes right after
    // another waits for it before it is answered.
    QElapsedTimer m_lastSocketTurn;
    bool m_socketTurnScheduled = false;
    static constexpr int kMinWakeGapMs = 20;
    // Since an account was last removed (invalid when that is long past): how long the core keeps
    // its fast pace to finish what the removal sends.
    QElapsedTimer m_changedAccounts;
    static constexpr int kAccountSettleMs = 3000;
    // Since a socket last turned the core (invalid when that is past): the fast turns that let the
    // library finish the message it read.
    QElapsedTimer m_socketSettle;
    static constexpr int kSocketSettleMs = 100;
    QString m_lastDialedUri;
    QString m_callServer; // where the last call was placed ("host:port")
    bool m_hungUpAll = false;
    int m_currentCallId = -1;
    std::unique_ptr<CallRecord> m_pendingCall;
    QHash<int, _LinphoneCall *> m_calls;
    QSet<int> m_declinedCalls;
    QSet<int> m_endReported; // calls hung up here whose end the stack has yet to report
    int m_nextCallId = 0;
    bool m_micMuted = true;
    bool m_speakerMuted = true;
    bool m_ringerMuted = false;
    int m_ringerGainPercent = 70;
    int m_micLatency = 300;
    int m_speakerLatency = 300;
    int m_defaultGain = 69;
    QStringList m_stackDeviceIds; // liblinphone's id of each device entry's stack id

    // Shared with the device thread, which may outlive the engine when the sound system never
    // answers (the thread then ends once the library lets it go).
    std::shared_ptr<SipxEngineGate> m_gate = SipxEngineGate::forLibrary();
    mutable std::atomic<int> m_unguardedUses{0};
    QThread *m_deviceThread = nullptr;
    QObject *m_deviceWorker = nullptr; // lives on m_deviceThread
    quint64 m_switchSerial = 0;
    QElapsedTimer m_switchClock;
    int m_stalledSwitches = 0;
    bool m_switchMic = false;
    bool m_switchSpeaker = false;
    // What the engine last knew, for questions asked during a switch, and settings made then.
    int m_durationAtSwitch = 0;
    bool m_lastRegistered = false;
    mutable int m_lastSipPort = 0;
    mutable QStringList m_lastCodecs;
    bool m_accountPending = false;
    bool m_codecsPending = false;
    bool m_logLevelPending = false;
};
