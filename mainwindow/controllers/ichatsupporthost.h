#pragma once
// IChatSupportHost: remote support and remote control as the chat-command controller runs them:
// the support partner and the pending supporter, the PIN box and the PIN entry, the question
// whether a participant may take control. The rights controller, the sharing client and the
// window's boxes answer it, through the hub's ChatCommandWindowHost; tests answer it with their
// chat recorder.
//
// Threads: GUI thread only.

#include <QtCore/QString>

#include "app/core/krresult.h"

class IChatSupportHost
{
public:
    virtual ~IChatSupportHost() = default;

    // The participant this client offered support to, while that dialogue runs.
    virtual bool isSupportPartner(const QString &callGuid) = 0;
    virtual QString pendingSupportRequester() = 0;
    // A supporter accepted: it becomes the pending requester; quality 2 and clipboard sharing.
    virtual void acceptSupportOffer(const QString &callGuid) = 0;
    // The supported participant declined: clipboard sharing off, its presentation and support
    // rights withdrawn.
    virtual void withdrawSupport(const QString &callGuid) = 0;
    // The box that waits for the supporter's PIN, owned by the rights side.
    virtual bool isPinWaitOpen() = 0;
    // The supporter's answer ("PIN=" and the scrambled PIN) to the waiting box: the owner of the
    // local PIN compares it (in constant time; no PIN, no match) and closes the box, accepted or
    // not. One answer per box.
    virtual KrResult<void> checkSupportPin(const QString &callGuid, const QString &value) = 0;
    // The PIN entry of this client's user, run modally; 999 when closed by closePinEntry, else
    // 1 for Ok (pin filled) and 0 for Cancel.
    virtual int runPinEntry(QString *pin) = 0;
    virtual void closePinEntry(int result) = 0;
    // Remote control of the local presentation handed to a participant: whether the user (or
    // the auto-accept option) allows it; shownName is the participant's name as it is drawn
    // (CParticipant::shownName).
    virtual bool allowRemoteControl(const QString &shownName) = 0;
    virtual void controlRejected() = 0;
};
