#pragma once
// IListener: waits for calls of other endpoints; IListenerEvents: what it reports.

#include "corvaview/base/ibaseobject.h"
#include <QtCore/QString>

namespace KR {

class INetworkCall;

class IListener : public IBaseObject
{
public:
    virtual long Listen(int port) = 0;
    virtual long StopListening() = 0;
    virtual long Accept(INetworkCall **call) = 0;
    virtual long Reject() = 0;

protected:
    ~IListener() = default;
};

class IListenerEvents : public IBaseObject
{
public:
    virtual long OnIncomingCall(const QUuid &call, const QString &name) = 0;

protected:
    ~IListenerEvents() = default;
};

} // namespace KR
