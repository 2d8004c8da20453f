#include "sharingclient/corvavieweventbridge.h"

#include <QtGui/QImage>
#include <QtWidgets/QWidget>

CorvaViewEventBridge::CorvaViewEventBridge(ICorvaViewEvents *target, QObject *parent)
    : QObject(parent)
    , m_target(target)
{
}

// The lambda copies every argument (references included), so nothing of the library's call
// frame is read once it has returned.
#define KR_BRIDGE_HAND_OVER_Queued(name, args)                                                                        \
    QMetaObject::invokeMethod(                                                                                         \
        this, [=] { m_target->name args; }, Qt::QueuedConnection)
#define KR_BRIDGE_HAND_OVER_Direct(name, args) m_target->name args
#define KR_BRIDGE_EVENT(handOver, relay, name, params, args)                                                           \
    void CorvaViewEventBridge::name params { KR_BRIDGE_HAND_OVER_##handOver(name, args); }
KR_ICORVAVIEW_EVENTS(KR_BRIDGE_EVENT)
#undef KR_BRIDGE_EVENT
#undef KR_BRIDGE_HAND_OVER_Direct
#undef KR_BRIDGE_HAND_OVER_Queued

void CorvaViewEventBridge::EventQueryEntitledToGrant(const QUuid &call, quint32 tag, bool *answer)
{
    m_target->EventQueryEntitledToGrant(call, tag, answer);
}

void CorvaViewEventBridge::EventServerSilent(bool silent)
{
    QMetaObject::invokeMethod(
        this, [=] { m_target->EventServerSilent(silent); }, Qt::QueuedConnection);
}
