#pragma once
// IConnection: the control or the data connection of a call. Owners Close a connection before
// they release it: until then its stream holds the connection as its listener.

#include "corvaview/base/ibaseobject.h"

namespace KR {

class INetworkAddress;
class IPacket;

class IConnection : public IBaseObject
{
public:
    enum State : int {
        Idle = 0,
        Resolving = 1,
        Resolved = 2,
        Connecting = 3,
        StreamOpen = 4,
        Encrypted = 5,
        FirstPacketAccepted = 6,
        RequestHandedOn = 7,
        Disconnected = 8,
        Failed = 9,
        Reserved = 10,
        CertificateRefused = 11,
        TlsUnavailable = 12,
    };
    static constexpr int NoReason = -2;

    virtual long GetAddress(INetworkAddress **address) = 0;
    virtual long GetState(int *state, int *reason) = 0;
    virtual long Open(bool control) = 0;
    virtual long Close() = 0;
    virtual long ResumeReading(bool resume) = 0;
    // May be called from any thread.
    virtual long Send(IPacket *packet) = 0;
    virtual long StartEncryption(int version) = 0;

protected:
    ~IConnection() = default;
};

} // namespace KR
