#pragma once
// ILocalCall: the local user's own call as the participant dock drives it: the microphone and the
// state string the others see.

#include <QtCore/QString>

class ILocalCall
{
public:
    virtual ~ILocalCall() = default;

    virtual bool isMicMuted() const = 0;
    virtual void setPhoneMuted(bool muted) = 0;
    // Sends the local state string to that call, or to everybody for an empty target.
    virtual void sendStatus(const QString &targetCallGuid) = 0;
};
