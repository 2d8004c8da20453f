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
//
// The bridge is also the sharing client's one hand-over to the window: what the client announces
// (its signals) is handed to announce() and goes out in the order it was raised, at the end of the
// queued callback or posted work that raised it, or, raised inside a call the window made into
// the client, from one posted event. So the window's receivers take the client's signals directly:
// each event crosses to the window thread once, in the library's order, after the client's own
// handling of it has returned, and never inside the window's own call into the client.

#include <QtCore/QObject>

#include <deque>
#include <functional>

#include "corvaview/icorvaview.h"

class CorvaViewEventBridge final : public QObject, public ICorvaViewEvents
{
public:
    explicit CorvaViewEventBridge(ICorvaViewEvents *target, QObject *parent = nullptr);

    KR_ICORVAVIEW_EVENTS(KR_ICORVAVIEW_EVENTS_DECLARE_OVERRIDE)
    // Direct, like the show question.
    void EventQueryEntitledToGrant(const QUuid &call, quint32 tag, bool *answer) override;
    void EventServerSilent(bool silent) override;

    // GUI thread. One announcement (an emit): delivered after the ones before it, at the end of
    // the queued callback or posted work under way, else from one posted event.
    void announce(std::function<void()> emission);
    // GUI thread. The client's own work that runs later from the event loop, as a queued callback
    // does (a failure it found itself is reported as the library's are).
    void post(std::function<void()> work);

private:
    void deliver(const std::function<void()> &event);
    void deliverAnnouncements();

    ICorvaViewEvents *m_target;
    std::deque<std::function<void()>> m_announcements;
    // Queued callbacks (or posted work) running now: their announcements go out when they return.
    int m_delivering = 0;
    bool m_announcementsPosted = false;
};
