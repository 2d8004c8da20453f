#pragma once
// EventContainer: base of objects that raise events. Owners add one connection point per event
// interface in their constructor, keep its dispatcher for raising, and remove it in their destructor.

#include "corvaview/base/ieventcontainer.h"
#include "corvaview/base/refcountobject.h"
#include "corvaview/base/refptr.h"
#include <map>

namespace KR {

class Dispatcher;
class EventSource;

class EventContainer : public RefCountObject, public IEventContainer
{
public:
    explicit EventContainer(const QString &name);
    ~EventContainer() override;

    // E_FAIL when iid already has a connection point (the first one stays).
    long AddConnectionPoint(const QUuid &iid, Dispatcher **out, const QString &name);
    long GetDispatcher(const QUuid &iid, Dispatcher **out);
    long RemoveConnectionPoint(const QUuid &iid, Dispatcher **held);

    long QueryInterface(const GUID &iid, void **out) override;
    KR_FORWARD_REFCOUNT
    long EnumConnectionPoints(void **out) override;
    long FindConnectionPoint(const GUID &iid, IEventSource **out) override;

    IBaseObject *BaseObject() { return static_cast<RefCountObject *>(this); }

private:
    std::map<QUuid, RefPtr<EventSource>> m_sources;
};

} // namespace KR
