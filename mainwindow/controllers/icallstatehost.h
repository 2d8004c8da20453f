#pragma once
// ICallStateHost: what the call-state reactions (CallStateController) ask of the window itself:
// balloons and boxes, the status line, the docks and actions a call start and end rearrange, the
// chat dock's notices, the call-information dialog and the participant list's hint, and the
// scene's session facade. The meeting's call (the sharing client, the call-state store, the
// rights, the dial and data-call controllers, the recorder dialog) is ICallStateMeetingHost, the
// phone, the account and the web service's settings ICallStateServicesHost. The hub's adaptor
// (hosts/callstatewindowhost.h) answers all three; tests answer them with a recorder.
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
    // Offers to join that meeting again in one step (a box that does not wait for an answer).
    virtual void offerRejoin(const QString &accessCode) = 0;

    // --- Docks and actions ---
    // The chat dock and its action follow whether chat is allowed.
    virtual void setChatAllowed(bool allowed) = 0;
    // The leave action and the participant list's tool tip learn that the meeting connected or
    // ended; at its end the participants, hands and chat recipients go.
    virtual void setMeetingConnected(bool connected, bool localModerator) = 0;
    // A data call started: the previous call's participants, hands and chat recipients go, before
    // the sharing client announces this call's.
    virtual void clearMeetingLists() = 0;
    virtual bool isPhoneDockShown() = 0;
    // Call start: the sessions, recordings and videos docks step aside. Call end: the chat,
    // hand-raise and participant docks step aside, the phone dock comes back when it was shown,
    // and the videos, recordings and sessions docks come back.
    virtual void arrangeDocksForCall(bool connected, bool restorePhoneDock) = 0;
    virtual void setAudioWizardEnabled(bool enabled) = 0;
    virtual void hideCallInfoDialog() = 0;
    virtual void setRunAsAdminShown(bool admin) = 0;
    virtual void setSessionConnectingCleared() = 0;
    virtual void showParticipantListHelp() = 0;

    // --- Chat dock ---
    virtual void showChatNotice(const QString &callGuid, const QString &text) = 0;
    virtual void showChatNoticeWithoutSender(const QString &text) = 0;
    virtual void clearChatView() = 0;

    virtual bool isQuitting() = 0;
};
