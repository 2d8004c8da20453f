#pragma once
// IAccountCallHost: what the account changes in the calls: the telephony registration and its
// action, the status line's base text, the sharing client's record right, the call controls and
// leaving the meeting. The hub's AccountWindowHost answers it; tests answer it with their account
// recorder. Whether a call is up, the controller reads on the meeting session.
//
// Threads: GUI thread only.

#include <QtCore/QString>

class IAccountCallHost
{
public:
    virtual ~IAccountCallHost() = default;

    // --- Telephony ---
    virtual bool isOutgoingOnly() = 0;
    virtual void setVoipRegistered(bool registered, bool force) = 0;
    virtual void updateVoipAction() = 0;

    // --- Meeting ---
    virtual void setStatusBaseText(const QString &text) = 0;
    virtual void setAllowRecord(bool allowed) = 0;
    virtual void updateCallControls() = 0;
    virtual void leaveMeeting() = 0;
};
