#pragma once
// What a call tells its listeners: its state and channel data, and the moderation events.

#include "corvaview/base/ibaseobject.h"
#include <QtCore/QString>

namespace KR {

class IPacket;

class INetworkCallNotification : public IBaseObject
{
public:
    virtual long OnCallState(int state, int reason) = 0;
    virtual long OnChannelData(int connection, IPacket *packet) = 0;

protected:
    ~INetworkCallNotification() = default;
};

class INetworkModerationNotification : public IBaseObject
{
public:
    virtual long OnRightRequested(const QUuid &call, unsigned tag, bool requested) = 0;
    virtual long OnRightGranted(const QUuid &call, unsigned tag, bool granted) = 0;
    virtual long OnRateControl(unsigned rate) = 0;
    virtual long OnParticipantEnter(const QUuid &call, const QUuid &client, int terminalType, const QString &name) = 0;
    virtual long OnParticipantLeave(const QUuid &call) = 0;
    // Whether the meeting entitles the participant on call sender to give out the presentation or
    // control right (its host or a moderator, as the client's participant list knows it). Asked on
    // the call's thread when such a grant arrives from someone other than the server or the master;
    // a listener that cannot tell refuses.
    virtual bool IsEntitledToGrant(const QUuid &sender, unsigned tag)
    {
        Q_UNUSED(sender)
        Q_UNUSED(tag)
        return false;
    }
    // A grant was refused (the text says which and why); once per kind and sender.
    virtual void OnGrantRefused(const QString &text) { Q_UNUSED(text) }

protected:
    ~INetworkModerationNotification() = default;
};

} // namespace KR
