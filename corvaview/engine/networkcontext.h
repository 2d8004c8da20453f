#pragma once
// NetworkContext: what every object that writes packets is given: the packet pool and the
// description of the local endpoint.

#include "corvaview/base/debugobject.h"
#include "corvaview/base/refptr.h"
#include "corvaview/engine/endpointdescriptor.h"

namespace KR {

class IPacketAllocator;

class NetworkContext : public DebugObject
{
public:
    explicit NetworkContext(const QString &name = QStringLiteral("NetworkContext"));
    ~NetworkContext() override;

    // The pool with a reference; E_FAIL when there is none.
    long GetAllocator(IPacketAllocator **out);
    // S_FALSE when unchanged or null; the context keeps one reference on the pool.
    long SetAllocator(IPacketAllocator *allocator);
    EndpointDescriptor *GetDescriptor() { return &m_local; }

    NetworkContext(const NetworkContext &) = delete;
    NetworkContext &operator=(const NetworkContext &) = delete;

private:
    RefPtr<IPacketAllocator> m_allocator;
    EndpointDescriptor m_local;
};

} // namespace KR
