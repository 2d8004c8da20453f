#pragma once
// IMeetingCallHost: what the dial and data-call controllers need from the window itself: the
// dialogs' parent, the login window, the tray, the phone and session docks, the participant dock,
// the join dialog and guest prompt, the window's boxes, the survey window and the clipboard. The
// account, the preferences and the web service are IMeetingCallServiceHost, the window's other
// parts (the scene, the recorder, the whiteboard, the audio tuner, the phone's records, the chat
// channel, the viewer, the log window) IMeetingCallPartsHost; the voice side is IMeetingPhone
// (imeetingphone.h). The hub's adaptor (hosts/meetingcallwindowhost.h) answers the three host
// seams; tests answer them with a recorder.
//
// Threads: GUI thread only.

#include <QtCore/QString>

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

    // --- Docks ---
    // The phone dock, when telephony is possible; focusNumber also puts the cursor in the number.
    virtual void showPhonePanel(bool focusNumber) = 0;
    virtual void setSessionDockTemporarilyHidden(bool hidden) = 0;
    virtual void setEncryptionShown(bool encrypted) = 0;
    // The local participant's presenting state in the participant dock.
    virtual void setLocalPresenting(bool presenting, bool desktop) = 0;
    // Whether the hand-raise panel's "Auto Accept" box may be switched (its check stays).
    virtual void setHandAutoAcceptEnabled(bool enabled) = 0;

    // --- Dialogs and boxes ---
    // Runs the join dialog; its access code, empty when it was cancelled.
    virtual QString askJoinAccessCode() = 0;
    virtual void cancelGuestPrompt() = 0;
    // The server will not have the join: go offline instead (the message says why).
    virtual void offerOfflineMode(const QString &message) = 0;
    // The join window holds this access code when it shows next (a join that failed, a meeting
    // whose connection was lost), so that joining again is one key.
    virtual void keepJoinAccessCode(const QString &accessCode) = 0;
    // The data server is not answering (a notice that stays while it lasts), or answers again.
    virtual void showServerSilent(bool silent) = 0;
    // The survey window after the meeting, at its size.
    virtual void showSurvey(const QString &url, int width, int height) = 0;
    // The meeting's join link on the clipboard (start option c).
    virtual void copyJoinLink(const QString &url) = 0;
};
