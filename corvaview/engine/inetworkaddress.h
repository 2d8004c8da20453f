/*
 * Lets a caller name a host, start or cancel its lookup, and read back the state and the resulting
 * QHostInfo.
 */
#pragma once
// INetworkAddress: a host name and its resolution.

#include "corvaview/base/ibaseobject.h"
#include <QtCore/QString>

class QHostInfo;

namespace KR {

class INetworkAddress : public IBaseObject
{
public:
    enum State : int { Idle = 0, Resolving = 1, Resolved = 2, Failed = 3 };
    virtual long SetHostName(const QString &name) = 0;
    virtual long GetHostName(QString *name) = 0;
    virtual long GetHostInfo(QHostInfo *info) = 0;
    virtual long GetState(int *state, int *reason) = 0;
    virtual long Lookup() = 0;
    virtual long Cancel() = 0;

protected:
    // Protected, so holders cannot delete through the interface and have to release their
    // reference.
    ~INetworkAddress() = default;
};

} // namespace KR
