#pragma once
// CorvaViewEventBridge: the sharing library's event sink. The library raises its callbacks on its
// own threads (network, rendering, capture) and inside ICorvaView calls; the bridge hands each one
// to a target ICorvaViewEvents on the thread the bridge lives on (the GUI thread), as the
// callback list says:
//   Queued  the arguments are copied and the target's callback runs later, from the event loop,
//           in the order the library raised them;
//   Direct  the target's callback runs at once on the calling thread (callbacks that fill in an
//           answer or hand over a widget made on the GUI thread, and notices for thread-safe
//           stores). The target must take these on any thread.
// Queued callbacks still pending when the bridge is destroyed are dropped. The target is not
// owned and must outlive the bridge.

#include <QtCore/QObject>

#include "corvaview/icorvaview.h"

class CorvaViewEventBridge final : public QObject, public ICorvaViewEvents
{
public:
    explicit CorvaViewEventBridge(ICorvaViewEvents *target, QObject *parent = nullptr);

    KR_ICORVAVIEW_EVENTS(KR_ICORVAVIEW_EVENTS_DECLARE_OVERRIDE)
    // Direct, like the show question.
    void EventQueryEntitledToGrant(const QUuid &call, quint32 tag, bool *answer) override;
    void EventServerSilent(bool silent) override;

private:
    ICorvaViewEvents *m_target;
};
