#pragma once
// INetworkMgr: the one object through which the presentation reaches the transport;
// INetworkNotification: what it passes on from the listener, the current call and its moderation.

#include "corvaview/base/ibaseobject.h"
#include <QtCore/QString>
#include <QtNetwork/QNetworkProxy>

namespace KR {

class INetworkCall;
class IPacket;

class INetworkMgr : public IBaseObject
{
public:
    virtual long Start() = 0;
    virtual long Stop() = 0;
    virtual long Listen(int port) = 0;
    virtual long StopListening() = 0;
    virtual long GetProxy(QNetworkProxy *proxy) = 0;
    virtual long SetProxy(const QNetworkProxy &proxy) = 0;
    virtual long Connect(const QString &host, ushort port, bool useSsl, const QString &passPhrase) = 0;
    virtual long WaitForCall(bool accept) = 0;
    virtual long HangUp() = 0;
    virtual long GetCall(INetworkCall **call) = 0;

protected:
    ~INetworkMgr() = default;
};

class INetworkNotification : public IBaseObject
{
public:
    virtual long OnIncomingCall(const QUuid &call, const QString &name) = 0;
    virtual long OnCallState(int state, int reason) = 0;
    virtual long OnChannelData(int channel, IPacket *packet) = 0;
    virtual long OnRightRequested(const QUuid &client, unsigned right, bool requested) = 0;
    virtual long OnRightGranted(const QUuid &client, unsigned right, bool granted) = 0;
    virtual long OnRateControl(unsigned rate) = 0;
    virtual long OnParticipantEnter(const QUuid &call, const QUuid &client, int terminalType, const QString &name) = 0;
    virtual long OnParticipantLeave(const QUuid &call) = 0;
    // The call's question whether sender may grant the presentation or control right (see
    // INetworkModerationNotification::IsEntitledToGrant); refused unless a listener knows better.
    virtual bool IsEntitledToGrant(const QUuid &sender, unsigned tag)
    {
        Q_UNUSED(sender)
        Q_UNUSED(tag)
        return false;
    }
    // See INetworkModerationNotification::OnGrantRefused.
    virtual void OnGrantRefused(const QString &text) { Q_UNUSED(text) }

protected:
    ~INetworkNotification() = default;
};

} // namespace KR
