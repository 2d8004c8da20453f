#pragma once
// IPhoneDockHost: where the phone dock's keys go: the main window's dial pad. The hub answers it
// with its telephony controller; tests answer it with a recorder.
//
// Threads: GUI thread only.

class IPhoneDockHost
{
public:
    virtual ~IPhoneDockHost() = default;
    // key is one of "0123456789*#ABCD"; playLocally plays the tone here too. Negative when the
    // key is not a dial-pad key.
    virtual int pressDialPadKey(char key, bool playLocally) = 0;
};
