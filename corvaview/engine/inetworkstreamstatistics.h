#pragma once
// INetworkStreamStatistics: queue depth and rates of a stream (kilobit per second).

#include "corvaview/base/ibaseobject.h"

namespace KR {

class INetworkStreamStatistics : public IBaseObject
{
public:
    virtual long GetQueuedPackets(int *count) = 0;
    virtual long GetPendingBytes(int *bytes) = 0;
    virtual long GetSendRate(int *rate) = 0;
    virtual long GetReceiveRate(int *rate) = 0;

protected:
    ~INetworkStreamStatistics() = default;
};

} // namespace KR
