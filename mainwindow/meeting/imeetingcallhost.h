#pragma once
// IMeetingCallHost: what the dial and data-call controllers need from the window and the
// subsystems around it that are not theirs: dialogs' parent, the login window, the account, the
// planned sessions, the scene's facades, the web service's session calls, the docks. The hub's
// adaptor (hosts/meetingcallwindowhost.h) answers it; tests answer it with a recorder. The voice
// side is IMeetingPhone (imeetingphone.h).
//
// Threads: GUI thread only.

#include <QtCore/QString>
#include <QtCore/QVariantMap>

class QWidget;

class IMeetingCallHost
{
public:
    virtual ~IMeetingCallHost() = default;

    // --- Window ---
    // The login window while it is visible, else the main window.
    virtual QWidget *dialogParent() = 0;
    virtual bool isLoginWindowVisible() = 0;
    virtual void raiseLoginWindow() = 0;
    // Brings a minimised or hidden window back.
    virtual void restoreWindow() = 0;
    virtual bool isMinimizedToTray() = 0;
    // The phone dock, when telephony is possible; focusNumber also puts the cursor in the number.
    virtual void showPhonePanel(bool focusNumber) = 0;
    virtual void setSessionDockTemporarilyHidden(bool hidden) = 0;
    virtual void setEncryptionShown(bool encrypted) = 0;
    virtual void refreshLogInfo() = 0;

    // --- Account and preferences ---
    // An update must be installed before any meeting.
    virtual bool isUpdateRequired() = 0;
    virtual bool isAccountInfoLoaded() = 0;
    virtual bool isAccountValidated() = 0;
    virtual QString accountAlias() = 0;
    virtual bool isPhoneEnabled() = 0;
    virtual bool startsMinimized() = 0;
    // Registers (or signs out) the voice account.
    virtual void setVoipRegistered(bool registered) = 0;
    virtual void validateStoredAccount(const QString &autoconfig) = 0;
    // The number and its display text become the last outgoing call and a recent number.
    virtual void rememberLastOutgoing(const QString &number, const QString &display) = 0;
    // The user's own meeting: the first planned session's number, empty before the list came.
    virtual QString firstPlannedSessionNumber() = 0;

    // --- Neighbours of a dial ---
    // Runs the join dialog; its access code, empty when it was cancelled.
    virtual QString askJoinAccessCode() = 0;
    // One client event report to the web service.
    virtual void reportClientEvent(const QVariantMap &details) = 0;
    // The web server's address, for help links.
    virtual QString webServerUrl() = 0;
    // Opens a workbook file locally, unshared: it reaches a meeting only when the user shares it.
    virtual void openWorkbook(const QString &path) = 0;
    virtual void showAudioTuningWizard() = 0;
    virtual void cancelGuestPrompt() = 0;
    virtual bool isTuningWizardTestCallUp() = 0;
    // The scene's session facade and its notifications.
    virtual void setSessionConnecting(bool connecting) = 0;
    virtual void emitSessionConnectedChanged() = 0;
    virtual void setNewRoom() = 0;
    // Null-safe: nothing happens without the scene's notification object.
    virtual bool hasSceneNotifications() = 0;
    virtual void sendSceneCommand(const QString &json) = 0;

    // --- Leaving ---
    // A recording of the meeting runs that the user may be asked to stop.
    virtual bool isRecordingToStop() = 0;
    virtual void stopRecording() = 0;
    // Saves the shared slide of the whiteboard before a moderator leaves a live meeting.
    virtual void saveSharedSlide() = 0;
    // The service ends the running meeting for everyone.
    virtual void closeSession() = 0;

    // --- Data-call events ---
    virtual void setPhoneMuted(bool muted) = 0;
    virtual void requestVoiceParticipants(const QString &accessCode) = 0;
    virtual void broadcastLocalStatus(const QString &callGuid) = 0;
    // The server will not have the join: go offline instead (the message says why).
    virtual void offerOfflineMode(const QString &message) = 0;
    // The data server is not answering (a notice that stays while it lasts), or answers again.
    virtual void showServerSilent(bool silent) = 0;
    // The meeting's feedback page in the scene, at its height.
    virtual void showFeedback(const QString &url, int height) = 0;
    // The survey window after the meeting, at its size.
    virtual void showSurvey(const QString &url, int width, int height) = 0;
    // The meeting's join link on the clipboard (start option c).
    virtual void copyJoinLink(const QString &url) = 0;
    // The local participant's presenting state in the participant dock; recording that starts
    // with a presentation; the viewer's scaling kept for the next meeting.
    virtual void setLocalPresenting(bool presenting, bool desktop) = 0;
    virtual void startAutoRecording() = 0;
    virtual void keepViewerScale() = 0;
};
