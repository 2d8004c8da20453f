#pragma once
// INetworkStream: a packet stream over one connected socket.

#include "corvaview/base/ibaseobject.h"

namespace KR {

class IPacket;

class INetworkStream : public IBaseObject
{
public:
    virtual long Start() = 0;
    virtual long Close() = 0;
    virtual long ResumeReading(bool resume) = 0;
    // May be called from any thread; the bytes reach the socket on its own thread, in order.
    virtual long Send(IPacket *packet) = 0;
    virtual long StartClientEncryption(int version) = 0;

protected:
    ~INetworkStream() = default;
};

} // namespace KR
