#pragma once
// IBaseObject: reference counting and interface lookup by 128-bit id, the first three slots of
// every interface that has an id.

#include "platform/krhresult.h"
#include <QtCore/QUuid>

namespace KR {

// Interface ids travel as QUuid, which has the layout of a 128-bit GUID.
using GUID = QUuid;

class IBaseObject
{
public:
    virtual long QueryInterface(const GUID &iid, void **out) = 0;
    virtual unsigned AddRef() = 0;
    virtual unsigned Release() = 0;

protected:
    ~IBaseObject() = default;
};

} // namespace KR
