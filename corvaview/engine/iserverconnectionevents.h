#pragma once
// What a connection accepted by a listening endpoint reports about its first packet.

#include "corvaview/base/ibaseobject.h"
#include <QtCore/QString>

namespace KR {

class IServerConnectionEvents : public IBaseObject
{
public:
    virtual long OnCallRequest(const QUuid &call, const QUuid &client, const QUuid &session, int terminalType,
                               const QString &name) = 0;
    virtual long OnChannelOpen(const QUuid &call, int channel) = 0;

protected:
    ~IServerConnectionEvents() = default;
};

} // namespace KR
