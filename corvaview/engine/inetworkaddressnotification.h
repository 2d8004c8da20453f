/*
 * Callback interface that receives the progress of a host lookup, its QHostInfo result, or the
 * reason it failed.
 */
#pragma once

#include "corvaview/base/ibaseobject.h"

class QHostInfo;

namespace KR {

class INetworkAddressNotification : public IBaseObject
{
public:
    virtual long OnAddressState(int state, int reason) = 0;
    virtual long OnHostInfo(const QHostInfo &info) = 0;
    virtual long OnAddressError(int reason) = 0;

protected:
    ~INetworkAddressNotification() = default;
};

} // namespace KR
