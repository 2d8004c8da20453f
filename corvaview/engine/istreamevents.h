#pragma once
// IStreamEvents: what a stream tells its listeners.

#include "corvaview/base/ibaseobject.h"

namespace KR {

class IPacket;

class IStreamEvents : public IBaseObject
{
public:
    enum Status : int {
        Encrypted = 1,
        Disconnected = 0,
        CertificateRefused = -1,
        TlsUnavailable = -2,
        // The stream closed itself: a framing error or a write that could not be completed.
        StreamFailed = -3,
    };
    virtual long OnStreamStatus(int status) = 0;
    virtual long OnStreamPacket(IPacket *packet) = 0;

protected:
    ~IStreamEvents() = default;
};

} // namespace KR
