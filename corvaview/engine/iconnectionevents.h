/*
 * Callback interface through which a connection reports its state changes and hands over packets
 * to a listener.
 */
#pragma once

#include "corvaview/base/ibaseobject.h"

namespace KR {

class IPacket;

class IConnectionEvents : public IBaseObject
{
public:
    virtual long OnConnectionState(int state, int reason) = 0;
    virtual long OnConnectionPacket(IPacket *packet) = 0;

protected:
    ~IConnectionEvents() = default;
};

} // namespace KR
