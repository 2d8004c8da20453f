#pragma once
// INetworkStreamStatistics: queue depth and rates of a stream (kilobit per second), and whether
// what it sent is being taken by the other side.

#include "corvaview/base/ibaseobject.h"

namespace KR {

class INetworkStreamStatistics : public IBaseObject
{
public:
    virtual long GetQueuedPackets(int *count) = 0;
    virtual long GetPendingBytes(int *bytes) = 0;
    virtual long GetSendRate(int *rate) = 0;
    virtual long GetReceiveRate(int *rate) = 0;
    // How long bytes sent on the stream have waited without any of them being taken by the other
    // side (-1 while nothing waits or they drain): the sign of a peer that stopped reading or is
    // gone. What the peer takes and never answers is taken all the same.
    virtual long GetStalledTime(qint64 *ms) = 0;

protected:
    ~INetworkStreamStatistics() = default;
};

} // namespace KR
