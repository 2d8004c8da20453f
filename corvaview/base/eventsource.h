#pragma once
// EventSource: the connection point of one event interface of an event container.

#include "corvaview/base/dispatcher.h"
#include "corvaview/base/ieventsource.h"

namespace KR {

class EventContainer;

class EventSource : public RefCountObject, public IEventSource
{
public:
    EventSource(const QUuid &iid, EventContainer *container, const QString &name);
    ~EventSource() override;

    long QueryInterface(const GUID &iid, void **out) override;
    KR_FORWARD_REFCOUNT

    long GetConnectionInterface(GUID *out) override;
    long GetConnectionPointContainer(IEventContainer **out) override;
    // Cookies start at 1 and are never reused.
    long Advise(IBaseObject *sink, unsigned *cookie) override;
    // Cookie 0 or one not registered gives E_POINTER.
    long Unadvise(unsigned cookie) override;
    long EnumConnections(void **out) override;
    int Dump(int level) override;

    Dispatcher *GetDispatcher() { return &m_dispatcher; }
    // Called by the container when it lets go of this source; a holder of the source then finds
    // no container instead of one that is gone.
    void DetachContainer();

private:
    QUuid m_iid;
    EventContainer *m_container;
    unsigned m_lastCookie = 0;
    Dispatcher m_dispatcher;
};

} // namespace KR
