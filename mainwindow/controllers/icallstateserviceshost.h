#pragma once
// ICallStateServicesHost: what the call-state reactions (CallStateController) ask of the services
// beside the window: the phone (its calls, registration and sounds, the phone dock and the voice
// action), the account and the web service's settings. Answered by the hub's CallStateWindowHost
// (with ICallStateHost and ICallStateMeetingHost).
//
// Threads: GUI thread only.

#include <QtCore/QString>

class ICallStateServicesHost
{
public:
    virtual ~ICallStateServicesHost() = default;

    // --- Voice ---
    virtual bool isIncomingVoiceCall() = 0;
    virtual QString callerNumber() = 0;
    // The number the presence client reports with a channel change.
    virtual QString presenceNumber() = 0;
    virtual void setVoipRegistered(bool registered, bool force) = 0;
    // Plays a sound once at 10 percent, on the speaker or the ringer device.
    virtual void playSound(const QString &path, bool onSpeaker) = 0;
    virtual void showPhonePanel(bool focusNumber) = 0;
    virtual void updateVoipAction() = 0;

    // --- Account and web service ---
    virtual bool isGuestAccount() = 0;
    virtual QString accountUserName() = 0;
    virtual void sslAvailabilityChanged(bool available, bool changed) = 0;
    virtual QString webServerUrl() = 0;
};
