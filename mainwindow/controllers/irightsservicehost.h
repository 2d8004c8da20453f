#pragma once
// IRightsServiceHost: the web service's part in the rights and moderation controllers' work: the
// meeting lock and the voice bridge's mutes. Answered by the hub's RightsWindowHost; the answers
// (lock and unlock) come back to RightsController as the service's signals.
//
// Threads: GUI thread only.

#include <QtCore/QString>

#include "app/core/krresult.h"

class IRightsServiceHost
{
public:
    virtual ~IRightsServiceHost() = default;

    virtual void lockMeeting(bool lock) = 0;
    // The voice-bridge leg of that channel is muted or unmuted.
    virtual void bridgeMute(const QString &accessCode, const QString &channel, bool mute) = 0;
    // Answers whether the request went out.
    virtual KrResult<void> muteAll(const QString &accessCode, bool mute, bool moderators) = 0;
};
