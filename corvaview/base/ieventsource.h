#pragma once
// IEventSource: one connection point; listeners advise their sink and get a cookie back.

#include "corvaview/base/ibaseobject.h"

namespace KR {

class IEventContainer;

class IEventSource : public IBaseObject
{
public:
    virtual long GetConnectionInterface(GUID *out) = 0;
    virtual long GetConnectionPointContainer(IEventContainer **out) = 0;
    virtual long Advise(IBaseObject *sink, unsigned *cookie) = 0;
    virtual long Unadvise(unsigned cookie) = 0;
    virtual long EnumConnections(void **out) = 0;

protected:
    ~IEventSource() = default;
};

} // namespace KR
