#pragma once
// IPacketAllocator: the pool that every packet of a network manager comes from.

#include "corvaview/base/ibaseobject.h"
#include <QtCore/QtGlobal>

namespace KR {

class IPacket;

class IPacketAllocator : public IBaseObject
{
public:
    virtual long Shutdown() = 0;
    // A packet with one reference for the caller; E_OUTOFMEMORY when the pool is exhausted.
    virtual long Allocate(IPacket **packet) = 0;
    // (500 - packets in use) * 100 / 500.
    virtual long GetFreePercent(uchar *percent) = 0;

protected:
    ~IPacketAllocator() = default;
};

} // namespace KR
