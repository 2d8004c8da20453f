#pragma once
// The interfaces of a call: the call itself, its keep-alive, its moderation operations, the
// packet sender that the channels write through, and its statistics.

#include "corvaview/base/ibaseobject.h"
#include <QtCore/QString>

namespace KR {

class INetworkAddress;
class IPacket;

class INetworkCall : public IBaseObject
{
public:
    enum State : int {
        Constructed = 0,
        Resolving = 1,
        Resolved = 2,
        Connecting = 3,
        SetupSent = 4,
        Accepted = 5,
        ChannelRequested = 6,
        InCall = 7,
        InCallEncrypted = 8,
        Ended = 9,
        CouldNotConnect = 100,
        Rejected = 101,
        InvalidSession = 102,
        ServerFull = 103,
        MeetingFull = 104,
        MeetingLocked = 105,
        PassPhraseRequired = 106,
        InvalidPassPhrase = 107,
        TopProviderUnreachable = 108,
        InvalidCertificate = 109,
        EncryptionUnavailable = 110,
        Failed = 200,
    };
    virtual long GetRemoteName(QString *name) = 0;
    virtual long GetRemoteAddress(INetworkAddress **address) = 0;
    virtual long GetState(int *state, int *reason) = 0;
    virtual long Connect() = 0;
    virtual long HangUp() = 0;
    virtual long Disconnect() = 0;
    virtual long GetCallId(QUuid *id) = 0;
    virtual long IsRemoteTypeTwo(bool *yes) = 0;

protected:
    ~INetworkCall() = default;
};

class INetworkCallKeepAlive : public IBaseObject
{
public:
    virtual long SendKeepAlive() = 0;
    // How long nothing has arrived from the other side (-1 before anything did), and the
    // interval of its keep-alives as last measured (0 while fewer than two arrived): a server
    // that sends keep-alives and falls silent for several of them is not answering.
    virtual long GetSilence(qint64 *silentMs, qint64 *keepAliveMs) = 0;
    // How long what this side sent has waited on either connection without the other side taking
    // any of it (-1 while nothing waits or it drains): the sign of a server that stopped reading
    // or is gone. Most of what a participant sends (screen, board, chat) is passed on and never
    // answered, so a missing answer says nothing; bytes that do not drain do.
    virtual long GetStalled(qint64 *stalledMs) = 0;

protected:
    ~INetworkCallKeepAlive() = default;
};

class INetworkModeration : public IBaseObject
{
public:
    virtual long RequestPresentation(bool request) = 0;
    virtual long GrantPresentation(const QUuid &call, bool grant) = 0;
    virtual long RequestControl(bool request) = 0;
    virtual long GrantControl(const QUuid &call, bool grant) = 0;
    virtual long RequestMedia(unsigned fourCC, bool request) = 0;
    virtual long GrantMedia(const QUuid &call, unsigned fourCC, bool grant) = 0;

protected:
    ~INetworkModeration() = default;
};

class INetworkPacketSender : public IBaseObject
{
public:
    enum : int { Control = 0, Data = 1 };
    // Stamps the call's own id into the packet and sends it on the connection (0 control, 1 data).
    virtual long Send(int connection, IPacket *packet) = 0;

protected:
    ~INetworkPacketSender() = default;
};

class INetworkCallStatistics : public IBaseObject
{
public:
    virtual long GetControlStatistics(int *queued, int *pending) = 0;
    virtual long GetDataStatistics(int *queued, int *pending) = 0;

protected:
    ~INetworkCallStatistics() = default;
};

} // namespace KR
