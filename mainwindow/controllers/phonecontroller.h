#pragma once
// PhoneController: the window's voice side. It answers the telephony controller's reports
// (incoming and outgoing ringing, connect, disconnect, errors, voice mail, microphone mute and
// gains, engine events) and drives the controller from the phone dock (number field, dial pad,
// Accept), the sliders, the speakerphone, VoIP and voice-mail actions and automatic answering.
// It keeps the last dialled and last incoming numbers, the recent numbers of the number field and
// the count of new voice-mail messages, and shows its state on the window's phone controls through
// IPhoneFormHost; the incoming-call dialog is its own.
//
// An incoming call during a data meeting is refused as busy; otherwise it is answered at once
// when "pref_autoAnswer" is on, or offered in the incoming-call dialog (made on first use).
// The gain caches keep slider and engine from echoing each other's values.
//
// Dialling, leaving and the call controls belong to the dial controller: this one asks for them
// by signal (SignalCallNow, SignalDial, SignalDisconnect, SignalUpdateCallControls,
// SignalShowPhonePanel, SignalNumberText).
//
// Threads: GUI thread only.

#include <QtCore/QMap>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QStringList>
#include <QtCore/QVariant>

#include <functional>

#include "mainwindow/controllers/iphoneformhost.h"
#include "mainwindow/controllers/iphonehost.h"
#include "mainwindow/controllers/iphonesetuphost.h"
#include "telephony/ui/iphonedockhost.h"

class IInComingCallHost;
class InComingDialog;
class MeetingSession;
class QAction;
class QMenu;

class PhoneController : public QObject, public IPhoneDockHost
{
    Q_OBJECT
public:
    // The voice-mail access number.
    static constexpr const char *voiceMailNumber = "8500";

    // session: whether a data meeting or any call runs.
    PhoneController(IPhoneWindowHost &host, IPhoneSetupHost &setup, IPhoneVoice &voice, IPhoneFormHost &form,
                    const MeetingSession &session, QObject *parent = nullptr);
    ~PhoneController() override;

    // The form's number field completes from the stored recent numbers from now on.
    void attachForm();
    // What the incoming-call dialog uses for lookups, the browser and Reject/Ignore.
    void setInComingCallHost(IInComingCallHost *host) { m_inComingHost = host; }

    // The dial-pad tone id of a key ("123A456B789C*0#D" -> 4..19), or -1.
    static int toneId(char key);
    // True: the tone went to the current call; false: typed into the number field (or read-only:
    // nothing). Fails (InvalidArgument) for no dial-pad key.
    KrResult<bool> PressDialPadKey(char key, bool playLocally);
    // The dock's seam keeps the codes: 0 tone sent, 1 typed, negative for no key.
    int pressDialPadKey(char key, bool playLocally) override;

    InComingDialog *incomingCallDialog();
    bool isSpeakerPhoneChecked() const;
    KrResult<void> SetVoipRegistered(bool registered, bool force);
    KrResult<void> UpdateVoipAction();
    // The speakerphone action is offered only with telephony on and a speakerphone configured.
    void UpdateSpeakerPhoneAction();

    void RememberLastOutgoing(const QString &number, const QString &desc);
    void RememberLastIncoming(const QString &number, const QString &desc);
    QString lastIncomingNumber();
    QString lastIncomingDesc() const { return m_lastIncomingDesc; }
    bool incomingCallSeen() const { return m_incomingCallSeen; }
    // Fails without a number field or without a settings store.
    KrResult<void> AddRecentDialNumber(const QString &number);
    QStringList recentDialList() const { return m_recentDialList; }
    int newVoicemailCount() const { return m_newVoicemailCount; }
    bool isAudioTunerOpen() const { return m_audioTunerOpen; }
    void SetAudioTunerOpen(bool open) { m_audioTunerOpen = open; }
    // The voice-mail status text for the counts ("%1 new %2", "%1 new and %2 old %3").
    QString voiceMailText(int oldCount, int newCount) const;

    // Asks for a number and transfers the current call to it; the engine's refusal is logged and
    // shown. Fails when nothing was transferred.
    KrResult<void> TransferCall(int call);

    // Runs the voice-mail menu; tests replace how a menu runs (null: modal at the cursor).
    using MenuRunner = std::function<QAction *(QMenu &menu)>;
    void setMenuRunner(MenuRunner runner) { m_menuRunner = std::move(runner); }

public slots:
    void SlotVoipInRinging(int call, bool ringing, const QString &remoteName, const QString &remoteId,
                           const QString &localName, const QString &localId);
    void SlotActionAcceptCall(int call);
    void on_btnAccept_pressed();
    void SlotVoipOutRinging(int call);
    void SlotVoipConnected(int call, bool outgoing, bool encrypted);
    void SlotVoipDisconnected(int call, bool outgoing);
    void SlotVoipErrorConnecting(int call, const QString &message);
    void SlotVoipOutBlocked(int call);
    void SlotVoipSubsystemFailure();
    void SlotVoipRecvText(int call, const QString &text);
    void SlotVoipRecvUrl(int call, const QString &url);
    void SlotVoipMicMuteChanged(bool muted);
    void SlotVoipSetMicGain(int value);
    void SlotVoipSetSpeakerGain(int value);
    void SlotVoipMicGainChanged(int value);
    void SlotVoipSpeakerGainChanged(int value);
    void SlotAudioDevicesChanged();
    void SlotVoipMail(int oldCount, int newCount);
    void SlotVoipPhoneEvent(const QMap<QString, QVariant> &event);
    void SlotVoipError(const QString &message, const QString &detail);
    void SlotInternetAvailable(bool available);
    void SlotActionSpeakerPhone();
    void SetSpeakerPhoneEnabled(bool on);
    void SlotActionSpeakerPhoneOff();
    void SlotActionPhone();
    void SlotActionAudioWizard();
    void SlotActionEnableVoip();
    void SlotReInitializeVoIP();
    // The dial-pad buttons.
    void pressButtonKey(char key) { PressDialPadKey(key, true); }

signals:
    void SignalCallNow(const QString &number);
    // A voice-only call, not remembered (voice mail).
    void SignalDial(const QString &number);
    void SignalDisconnect();
    void SignalUpdateCallControls();
    void SignalShowPhonePanel(bool focusNumber);
    void SignalNumberText(const QString &text);
    void SignalCVHangUp();
    // An incoming call rang since the last dial (redial offers its number then).
    void SignalIncomingCallSeen();
    void SignalCVCheckForSessionInformation(const QString &text);
    // The voice queue the user joined (or left, joined false).
    void SignalVoiceQueue(const QString &queue, bool joined);

private:
    void errorDialog(const QString &text);

    IPhoneWindowHost &m_host;
    IPhoneSetupHost &m_setup;
    IPhoneVoice &m_voice;
    IPhoneFormHost &m_form;
    const MeetingSession &m_session;
    IInComingCallHost *m_inComingHost = nullptr;
    QPointer<InComingDialog> m_incomingDialog;
    MenuRunner m_menuRunner;
    int m_micGainCache = -1;
    int m_speakerGainCache = -1;
    int m_newVoicemailCount = 0;
    QString m_lastNumber;
    QString m_lastOutgoingDesc;
    QString m_lastIncomingNumber;
    QString m_lastIncomingDesc;
    bool m_incomingCallSeen = false;
    bool m_internetAvailable = true;
    bool m_recentLoaded = false;
    QStringList m_recentDialList;
    bool m_audioTunerOpen = false;
};
