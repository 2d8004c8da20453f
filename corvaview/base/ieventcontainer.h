#pragma once
// IEventContainer: an object that publishes events through one connection point per event interface.

#include "corvaview/base/ibaseobject.h"

namespace KR {

class IEventSource;

class IEventContainer : public IBaseObject
{
public:
    virtual long EnumConnectionPoints(void **out) = 0;
    virtual long FindConnectionPoint(const GUID &iid, IEventSource **out) = 0;

protected:
    ~IEventContainer() = default;
};

} // namespace KR
