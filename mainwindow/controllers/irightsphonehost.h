#pragma once
// IRightsPhoneHost: the telephony controller as the rights and moderation controllers use it: the
// local microphone and the voice call. Answered by the hub's RightsWindowHost; without a phone
// nothing is active and a mute fails.
//
// Threads: GUI thread only.

#include "app/core/krresult.h"

class IRightsPhoneHost
{
public:
    virtual ~IRightsPhoneHost() = default;

    virtual bool hasPhone() = 0;
    virtual bool isVoiceCallActive() = 0;
    virtual bool isMicMuted() = 0;
    virtual KrResult<void> setMicMute(bool mute) = 0;
    virtual void hangUpVoice() = 0;
};
