#pragma once
// IRightsHost: what the rights and moderation controllers need from the sharing client, the
// web service, the telephony controller and the window around them. The hub's adaptor
// (hosts/rightswindowhost.h) answers it; tests answer it with a recorder, so every request that
// leaves for the library, the service or the phone is one line of a list.
//
// Threads: GUI thread only.

#include <QtCore/QString>

class QWidget;

using kruint32 = quint32;

class IRightsHost
{
public:
    virtual ~IRightsHost() = default;

    // --- Sharing client: presence and flags ---
    virtual bool hasSharingClient() = 0;
    // The local participant holds the presentation right (the sharing client's flag).
    virtual bool holdsPresentationRight() = 0;
    // Somebody in the meeting holds the presentation right.
    virtual bool presentationGranted() = 0;
    // The library captures and shares now (refreshes the client's cached value).
    virtual bool isPresenting() = 0;
    // The presentation window is visible and not minimised; true without the sharing client.
    virtual bool isPresentationVisible() = 0;
    virtual bool isMeetingLocked() = 0;
    // The data call is in use and connected.
    virtual bool isDataCallConnected() = 0;
    virtual bool isPeerToPeer() = 0;
    // The access code led to a voice conference without a data server.
    virtual bool isVoiceOnlyCall() = 0;
    // The sharing client's own local host and moderator flags.
    virtual bool clientIsHost() = 0;
    virtual bool clientIsModerator() = 0;
    virtual QString accessCode() = 0;

    // --- Sharing client: requests that leave for the library ---
    virtual void grantPresentation(const QString &call, bool grant) = 0;
    virtual void requestPresentation() = 0;
    virtual void stopAndWithdrawPresentation() = 0;
    // Opens the share dialog, or shares at once with autoShare.
    virtual long showShareDialog(bool autoShare) = 0;
    virtual void startPresentation(bool autoShare) = 0;
    virtual void pausePresentation() = 0; // stops the capture, the right stays
    virtual void showPresentation(bool show) = 0;
    virtual void grantControl(const QString &call, bool grant) = 0;
    virtual void requestControl(bool request) = 0;
    virtual void startControl() = 0;
    virtual void requestMedia(kruint32 code, bool request) = 0;
    virtual void grantMedia(const QString &call, kruint32 code, bool grant) = 0;
    virtual void setShareClipboard(bool on) = 0;
    virtual void setAutoRemote(bool on) = 0;
    virtual void setHideMe(bool on) = 0;
    virtual void restartCapture() = 0;
    // An empty call addresses everybody.
    virtual void sendClientCommand(const QString &call, const QString &name, const QString &value) = 0;
    virtual void addModerator(const QString &clientGuid) = 0;
    virtual void removeModerator(const QString &clientGuid) = 0;

    // --- Web service ---
    virtual void lockMeeting(bool lock) = 0;
    // The voice-bridge leg of that channel is muted or unmuted.
    virtual void bridgeMute(const QString &accessCode, const QString &channel, bool mute) = 0;
    // Answers the request's result.
    virtual long muteAll(const QString &accessCode, bool mute, bool moderators) = 0;

    // --- Telephony ---
    virtual bool hasPhone() = 0;
    virtual bool isVoiceCallActive() = 0;
    virtual bool isMicMuted() = 0;
    virtual long setMicMute(bool mute) = 0;
    virtual void hangUpVoice() = 0;

    // --- Window ---
    // The login window while it is visible, else the main window.
    virtual QWidget *dialogParent() = 0;
    // Asks a line of text (the PIN questions); false when the user cancelled.
    virtual bool askText(const QString &title, const QString &label, QString *text) = 0;
    // Asks the access code and PIN of the automatic support mode outside a call.
    virtual bool askAccessCodeAndPin(QString *accessCode, QString *pin) = 0;
    virtual void warn(const QString &title, const QString &text) = 0;
    // The box that waits for the supporter's PIN: shown modeless; the controller closes it.
    virtual void showPinWaitBox(const QString &text) = 0;
    virtual void closePinWaitBox() = 0;
    // The automatic mode's notice (modeless; its exit button calls RightsController::AutoRemoteClosed).
    virtual void showAutoRemoteNotice() = 0;
    virtual void closeAutoRemoteNotice() = 0;
    virtual void setAutoSupportActionChecked(bool checked) = 0;
    // The lock action's and button's icon and the button's text.
    virtual void showLockButton(const QString &icon, const QString &text) = 0;
    virtual void setViewPresentationText(const QString &text) = 0;
    virtual void dialMeeting(const QString &accessCode) = 0;
    // Flashes the window's task-bar entry (a question waits for the user).
    virtual void alert() = 0;
    // A notice in the chat dock in the participant's name.
    virtual void showNotice(const QString &call, const QString &text) = 0;
    virtual void updateChatPresenter(const QString &call, bool granted) = 0;
    virtual void updateActionsWidget() = 0;
    virtual void setSceneRaiseHand(bool raised) = 0;
    virtual void emitSessionLockedChanged() = 0;
    // The start option s: every control request and support acceptance is granted.
    virtual bool autoAccept() = 0;
    // The auto-share preference (pref_autoShare_tq5).
    virtual bool autoSharePreferred() = 0;
};
