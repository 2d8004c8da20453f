#pragma once
// IPhoneSetupHost: the phone side's settings: the account values it reads, whether the phone is
// on, the speakerphone's devices and the preferences' network and account steps it runs again.
// The account part and the preferences dialog keep them; the hub's PhoneWindowHost answers it;
// tests answer it with their window host's fake.
//
// Threads: GUI thread only.

#include "app/core/krresult.h"

// The account values the phone side reads (the account part keeps the record).
struct PhoneAccount
{
    bool validated = false;
    bool voipEnabled = false;
    bool staff = false; // the account's staff flag ("qe")
    bool guest = false;
};

class IPhoneSetupHost
{
public:
    virtual ~IPhoneSetupHost() = default;
    virtual PhoneAccount account() = 0;
    virtual bool isPhoneEnabled() = 0;
    // The preferences name a speakerphone device pair apart from the headset's.
    virtual bool isSpeakerPhoneConfigured() = 0;
    // Whether the setting changed (false: it already was so).
    virtual KrResult<bool> setPhoneEnabled(bool on) = 0;
    virtual KrResult<void> validateAccountAtStartup() = 0;
    // The preferences' device set for the speakerphone state, handed to the controller.
    virtual void applyAudioDevices() = 0;
    // The network initialisation of the preferences again, 10 ms later.
    virtual void scheduleNetworkInit() = 0;
};
