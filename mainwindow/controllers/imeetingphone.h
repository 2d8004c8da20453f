#pragma once
// IMeetingPhone: the voice side of a meeting as the dial and data-call controllers use it. The
// hub's TqPhoneMeetingPhone answers it over the telephony controller; tests answer it with a
// recorder.
//
// Threads: GUI thread only.

#include <QtCore/QString>

class IMeetingPhone
{
public:
    virtual ~IMeetingPhone() = default;
    virtual bool isInitialized() = 0;
    // A voice call of any line is up or being set up.
    virtual bool isCallActive() = 0;
    // An incoming voice call rings or is in progress.
    virtual bool isIncomingCall() = 0;
    virtual bool isMicMuted() = 0;
    // A voice-only call to the number at the preferred speed, unmuted.
    virtual void dial(const QString &number) = 0;
    // -1 ends every call; the phone reports the end by its own disconnected signal.
    virtual void hangUp(int call) = 0;
    // The short tone a join starts with.
    virtual void playJoinSound() = 0;
};
