#pragma once
// RightsController: the main window's side of the rights that move between participants in a
// data call: presenting, remote control, and the media rights remote support (SUPT), hand raise
// (HAND, handed to the moderation controller) and whiteboard sharing (KRWB); the presentation
// actions; remote support with its PIN and the automatic support mode; the meeting lock.
//
// Remote support, A needs help and B (a moderator) helps: B grants A the presentation and SUPT
// rights; once A presents B sends "remotesupport" with its own call, which makes B A's pending
// supporter (setPendingSupportRequester); the presentation grant to A then accepts B at once
// (start option s), after B's PIN (automatic mode), or after A's own yes. The PIN wait is
// modeless and ends one way only: the right PIN from that supporter, A's own Ok or No in the
// box, or the time-out (60 s on the injectable clock), whichever comes first.
//
// Automatic support mode fails closed: it is on only with a PIN of at least 4 characters. The PIN
// is never logged and compared in constant time; it travels scrambled after "PIN=" as peers expect.
//
// Threads: GUI thread only; the sharing client's signals arrive from the event loop, never inside
// a call the controller makes into the client.

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QSet>
#include <QtCore/QString>

#include <functional>

#include "app/core/krresult.h"
#include "meeting/meetingcapabilities.h"

class CParticipant;
class IRightsHost;
class IRightsPhoneHost;
class IRightsServiceHost;
class IRightsSharingHost;
class IRightsSharingStateHost;
class MeetingSession;
class ModerationController;
class MeetingRoster;

using kruint32 = quint32;

class RightsController : public QObject
{
    Q_OBJECT
public:
    // Media-right codes as the library carries them.
    static constexpr kruint32 SUPT = 0x54505553; // S, U, P, T from the lowest byte
    static constexpr kruint32 HAND = 0x444E4148; // H, A, N, D from the lowest byte
    static constexpr kruint32 KRWB = 0x4B525742; // K in the highest byte
    static constexpr int PinTimeoutMs = 60000;
    static constexpr int MinimumPinLength = 4;
    // Results the PIN wait box closes with.
    enum PinWaitResult { PinRefused = 0, PinAccepted = 1024 };

    // Runs fire once after ms milliseconds (QTimer by default; tests advance their own clock).
    using Scheduler = std::function<void(int ms, std::function<void()> fire)>;

    RightsController(IRightsHost &host, IRightsSharingStateHost &state, IRightsSharingHost &sharing,
                     IRightsServiceHost &service, IRightsPhoneHost &phone, MeetingSession &session,
                     const MeetingCapabilities &may, MeetingRoster *roster, QObject *parent = nullptr);
    ~RightsController() override;

    void setRoster(MeetingRoster *roster);
    void setModeration(ModerationController *moderation) { m_moderation = moderation; }
    void setScheduler(Scheduler scheduler) { m_schedule = std::move(scheduler); }
    // The playback and recorder terminals of the call (the data-call controller knows them).
    void setTerminalCalls(std::function<QString()> playback, std::function<QString()> recorder);

    // --- State other parts read ---
    bool isLocalPresenter() const;
    bool hasPresenter() const;
    bool isPresenting() const;
    bool autoRemoteMode() const { return m_autoRemoteMode; }
    QString autoRemoteAccessCode() const { return m_autoRemoteAccessCode; }
    bool hasAutoRemotePin() const { return m_autoRemotePin.size() >= MinimumPinLength; }
    bool isPinWaitOpen() const { return m_pinWait.open; }
    bool remoteControlActive() const { return m_remoteControlActive; }
    bool isLocked() const { return m_locked; }
    // The participant who offered support to the local user (A's side), empty when none.
    QString pendingSupportRequester() const { return m_pendingSupportRequester; }
    // The client command "remotesupport" with a call: that call becomes the pending supporter.
    void setPendingSupportRequester(const QString &call);
    // The participant the local moderator agreed to support (B's side) until the SUPT right of
    // that call is revoked or the call ends; "remotepin" requests and "remotesupport" "reject"
    // are taken only from it.
    QString supportPartnerCallGuid() const { return m_supportPartner; }
    // The local moderator offered that call support from its participant row (or stopped it):
    // like a yes to the call's own request, the call becomes (or stops being) the support partner.
    // The offer itself already told the call, so no second "remotesupport" follows.
    void SupportOffered(const QString &call, bool offered);

    // --- Remote-support PIN (A's side) ---
    // The client command "remotepin" with "PIN=" and the scrambled PIN. Acts only while the box
    // is open, only for the supporter it was sent to, once; the right PIN accepts, any other
    // refuses. Fails when ignored (InvalidArgument: no "PIN=" answer).
    KrResult<void> CheckRemotePin(const QString &senderCall, const QString &value);
    // The wait box ends with that result (PinAccepted or anything else: refused); fails when no
    // box waits.
    KrResult<void> ClosePinWaitBox(int result);
    // The user's button in the wait box: Ok accepts the support without a PIN.
    void PinWaitBoxAnswered(bool accepted);
    // The 60 s time-out: the wait ends refused.
    void SlotKillPin();

    // --- Automatic remote-support mode ---
    // Reads the stored mode; a stored PIN shorter than 4 characters switches it off. Answers
    // whether the start-up should dial the stored access code.
    bool loadAutoRemote();
    // Switches the mode on for that access code; refused (false, mode off) without a valid PIN.
    bool EnableAutoRemote(const QString &accessCode);
    // The guest join with "rs": asks the user for a PIN first; on with a valid one, off (false)
    // when the user declines.
    bool EnableAutoRemoteAskingPin(const QString &accessCode);
    void ShowAutoRemoteNotice();
    void AutoRemoteClosed();

public slots:
    void SlotCVPresentationRequested(const QString &call, bool requested);
    void SlotCVPresentationGranted(const QString &call, bool granted);
    void SlotCVControlRequested(const QString &call, bool requested);
    void SlotCVControlGranted(const QString &call, bool granted);
    void SlotCVMediaRequested(const QString &call, kruint32 code, bool requested);
    void SlotCVMediaGranted(const QString &call, kruint32 code, bool granted);
    // A call ended: the call's rights, the supporter and the PIN wait are forgotten.
    void SlotCallEnded();

    // Presentation actions.
    // Both fail without a sharing client. Stopping answers whether a right was given up (false:
    // the local user held none).
    KrResult<void> SlotActionStartPresentation();
    KrResult<bool> SlotActionStopPresentation();
    void SlotActionPausePresentation();
    void SlotActionStartStopPresentation();
    void SlotActionViewPresentation();
    void SlotActionRemoteControl();
    void SlotActionAuto_Support_Mode(bool checked);

    // Meeting lock.
    void SlotActionLock();
    void SlotXpsLock(bool ok, const QString &text);
    void SlotXpsUnLock(bool ok, const QString &text);
    void SlotCVLockStatus(bool locked) { ShowLockState(locked); }
    bool ShowLockState(bool locked);
    void SlotWbSharingStartedTimerTimeout() { m_wbSharingJustStarted = false; }

signals:
    void SignalPresentationGranted(bool granted);
    void SignalControlGranted(bool granted);
    void SignalControlAccepted();
    void SignalRequestedPresentation(bool requested);
    void SignalWhiteboardRequestPresenterResponse(bool granted);
    void SignalWhiteboardCallState(bool connected, bool moderator, bool granted, bool local);
    // The whiteboard's sharing participant and presenter name (empty name: nobody).
    void SignalWhiteboardSharing(const QString &call, const QString &presenterName, bool granted);
    void SignalPlaybackStarted(bool started);
    void SignalRecordStarted(bool started);
    void SignalCVHangUp();
    // The participant the local moderator agreed to support (the data-call controller sends it
    // "remotesupport" once it presents).
    void SignalSupportTarget(const QString &call);

private:
    CParticipant *find(const QString &call) const;
    QString nameOf(const QString &call) const;
    // The participant's name as a question to the user draws it.
    QString shownNameOf(const QString &call) const;
    bool localMayModerate() const;
    void acceptSupport(bool accepted, const QString &supporter);
    void startPinWait(const QString &supporter);
    void finishPinWait(bool accepted);
    void switchAutoRemoteOff();
    bool askPinAndStore();
    void log(const QString &text, int level) const;
    void logRefused(const QString &what, const QString &sender);

    IRightsHost &m_host;
    IRightsSharingStateHost &m_state;
    IRightsSharingHost &m_sharing;
    IRightsServiceHost &m_service;
    IRightsPhoneHost &m_phone;
    MeetingSession &m_session;
    // What the local user may do: the window's one answer, which the scene asks too.
    const MeetingCapabilities &m_may;
    QPointer<MeetingRoster> m_roster;
    ModerationController *m_moderation = nullptr;
    Scheduler m_schedule;
    std::function<QString()> m_playbackCall;
    std::function<QString()> m_recorderCall;

    bool m_autoRemoteMode = false;
    QString m_autoRemoteAccessCode;
    QString m_autoRemotePin;
    bool m_presentationRequestPending = false;
    bool m_wbSharingJustStarted = false;
    bool m_remoteControlActive = false;
    bool m_autoShareDone = false;
    // The call the presentation right was last granted to (empty once revoked).
    QString m_presentationRightCall;
    // The calls the chat was told hold the presentation right (lower case): a notice tells a
    // change, never a confirmation of a grant or the revoke of a right that was never held.
    QSet<QString> m_noticedPresenters;
    bool m_locked = false;
    QString m_pendingSupportRequester;
    QString m_supportPartner;
    struct PinWait
    {
        bool open = false;
        QString supporter;
        int attempt = 0; // counts waits, so that an old time-out does not end a newer one
    } m_pinWait;
    QSet<QString> m_refusedSenders;
};
