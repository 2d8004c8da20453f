#pragma once
// IRightsHost: what the rights and moderation controllers need from the window itself: its
// questions and warnings, the PIN wait box and the automatic support mode's notice, its actions
// and buttons, the chat dock's notices, the scene's hand and lock, and the start option and
// preference that accept or share on their own. The sharing client's state and requests are
// IRightsSharingStateHost and IRightsSharingHost, the web service IRightsServiceHost and the
// telephony controller IRightsPhoneHost. The hub's adaptor (hosts/rightswindowhost.h) answers all
// five; tests answer them with a recorder, so every request that leaves for the library, the
// service or the phone is one line of a list.
//
// Threads: GUI thread only.

#include <QtCore/QString>

class QWidget;

class IRightsHost
{
public:
    virtual ~IRightsHost() = default;

    // --- Dialogs ---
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

    // --- Actions, buttons, chat dock and scene ---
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

    // --- Start option and preference ---
    // The start option s: every support, remote-control and presentation request is granted unasked.
    virtual bool autoAcceptRequests() = 0;
    // The auto-share preference (pref_autoShare_tq5).
    virtual bool autoSharePreferred() = 0;
};
