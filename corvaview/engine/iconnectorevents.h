/*
 * Callback interface through which a connector reports its state and the reason.
 */
#pragma once

#include "corvaview/base/ibaseobject.h"

namespace KR {

class IConnectorEvents : public IBaseObject
{
public:
    virtual long OnConnectorState(int state, int reason) = 0;

protected:
    ~IConnectorEvents() = default;
};

} // namespace KR
