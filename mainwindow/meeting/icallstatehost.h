#pragma once
// ICallStateHost: what the call-state reactions (CallStateController) ask of the window and the
// subsystems around it: balloons and boxes, the docks and actions a call start and end rearrange,
// the sharing client's and the phone's answers, the recorder dialog and the chat dock. The hub's
// adaptor (hosts/callstatewindowhost.h) answers it; tests answer it with a recorder.
//
// Threads: GUI thread only.

#include <QtCore/QString>

class ICallStateHost
{
public:
    virtual ~ICallStateHost() = default;

    // --- Notices ---
    // A tray balloon (a box where no tray runs).
    virtual void showBalloon(const QString &title, const QString &text) = 0;
    // A coded error box, parented to the login window while it shows.
    virtual void showErrorDialog(const QString &text) = 0;
    virtual void showStatusMessage(const QString &text) = 0;
    // The duration line on the presenter's pull-down panels.
    virtual void setPresentationBarsText(const QString &text) = 0;

    // --- Docks and actions ---
    // The chat dock and its action follow whether chat is allowed.
    virtual void setChatAllowed(bool allowed) = 0;
    // The docks, the leave action and the participant list's tool tip learn that the meeting
    // connected or ended.
    virtual void setMeetingConnected(bool connected, bool localModerator) = 0;
    virtual bool isPhoneDockShown() = 0;
    // Call start: the sessions, recordings and videos docks step aside. Call end: the chat,
    // hand-raise and participant docks step aside, the phone dock comes back when it was shown,
    // and the videos, recordings and sessions docks come back.
    virtual void arrangeDocksForCall(bool connected, bool restorePhoneDock) = 0;
    virtual void setAudioWizardEnabled(bool enabled) = 0;
    virtual void hideCallInfoDialog() = 0;
    virtual void setRunAsAdminShown(bool admin) = 0;
    virtual void setSessionConnectingCleared() = 0;

    // --- Meeting ---
    virtual bool isLocalModerator() = 0;
    virtual bool isGuestAccount() = 0;
    virtual QString accountUserName() = 0;
    virtual QString accessCode() = 0;
    virtual bool isChannelConnected(int channel) = 0;
    // The data call is peer to peer with voice.
    virtual bool isPeerToPeerVoice() = 0;
    virtual bool isRecordingSession() = 0;
    virtual void setAllowRecord(bool allowed) = 0;
    virtual bool isAutoRemoteMode() = 0;
    virtual void startAutoRemote() = 0;
    // Sets the automatic remote-support notice's text; false when the notice does not exist.
    virtual bool setAutoRemoteNoticeText(const QString &text) = 0;
    virtual void redial() = 0;
    // The last data call ended without the user (the server went away or the connection broke),
    // and the access code of its meeting.
    virtual bool lastCallLost() = 0;
    virtual QString lostAccessCode() = 0;
    // Offers to join that meeting again in one step (a box that does not wait for an answer).
    virtual void offerRejoin(const QString &accessCode) = 0;
    virtual void showParticipantListHelp() = 0;
    virtual void showPhonePanel(bool focusNumber) = 0;
    virtual void updateVoipAction() = 0;
    virtual QString recorderCallGuid() = 0;
    virtual void setPlaybackCallGuid(const QString &callGuid) = 0;

    // --- Voice ---
    virtual bool isIncomingVoiceCall() = 0;
    virtual QString callerNumber() = 0;
    // The number the presence client reports with a channel change.
    virtual QString presenceNumber() = 0;
    virtual void setVoipRegistered(bool registered, bool force) = 0;
    // Plays a sound once at 10 percent, on the speaker or the ringer device.
    virtual void playSound(const QString &path, bool onSpeaker) = 0;

    // --- Recorder dialog and chat dock ---
    virtual void confirmRecordStarted(bool started) = 0;
    // The dialog's answer, or E_FAIL without a dialog.
    virtual long confirmPlaybackStarted(bool started) = 0;
    virtual void showChatNotice(const QString &callGuid, const QString &text) = 0;
    virtual void showPublicChatNotice(const QString &text) = 0;
    virtual void clearChatView() = 0;

    // --- Environment ---
    virtual void sslAvailabilityChanged(bool available, bool changed) = 0;
    virtual QString webServerUrl() = 0;
    virtual bool isQuitting() = 0;
};
