#pragma once
// ISetupSharing: what the preferences ask of the sharing client (capture options, call state).

class ISetupSharing
{
public:
    virtual ~ISetupSharing() = default;

    virtual void SetUseGip(bool on) = 0;
    virtual void SetUseJp2k(bool on) = 0;
    virtual void SetUseDriver(bool on) = 0;
    virtual void SetScaled(bool on) = 0;
    // A data call is connected or being set up.
    virtual bool isCallBusy() = 0;
};
