#pragma once
// IConnector: an initiator that produces one connected socket (by connecting or by accepting)
// and then hands it to a stream.

#include "corvaview/base/ibaseobject.h"

namespace KR {

class INetworkStream;

class IConnector : public IBaseObject
{
public:
    enum State : int {
        Idle = 0,
        ResolutionRequested = 1,
        LookupRunning = 2,
        Resolved = 3,
        Listening = 4,
        Connecting = 5,
        Connected = 6,
        SocketDisconnected = 7,
        Reserved = 8, // entered by no connector; a connection answers it with its own reserved state
        Failed = 9,
    };
    virtual long GetState(int *state, int *reason) = 0;
    virtual long Start() = 0;
    virtual long Stop() = 0;
    virtual long Close() = 0;
    virtual long CreateStream(INetworkStream **stream, bool control) = 0;

protected:
    ~IConnector() = default;
};

} // namespace KR
