#pragma once
// ChannelMgr: what the chat and whiteboard managers share: the network context they take the
// packet pool from and the sender of the call they are attached to.

#include "corvaview/base/eventcontainer.h"
#include "corvaview/base/refptr.h"

namespace KR {

class INetworkCall;
class INetworkPacketSender;
class IPacketAllocator;
class NetworkContext;

class ChannelMgr : public EventContainer
{
public:
    explicit ChannelMgr(const QString &name);
    ~ChannelMgr() override;

    long SetContext(NetworkContext *context);
    virtual long AttachCall(INetworkCall *call);
    virtual long DetachCall();

protected:
    NetworkContext *m_context = nullptr;
    RefPtr<IPacketAllocator> m_pool;
    RefPtr<INetworkPacketSender> m_sender;
};

} // namespace KR
