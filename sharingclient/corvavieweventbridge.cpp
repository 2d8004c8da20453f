#include "sharingclient/corvavieweventbridge.h"

#include <QtCore/QPointer>
#include <QtCore/QThread>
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
        this, [=] { deliver([&] { m_target->name args; }); }, Qt::QueuedConnection)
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
        this, [=] { deliver([&] { m_target->EventServerSilent(silent); }); }, Qt::QueuedConnection);
}

void CorvaViewEventBridge::post(std::function<void()> work)
{
    QMetaObject::invokeMethod(
        this, [this, work = std::move(work)] { deliver(work); }, Qt::QueuedConnection);
}

void CorvaViewEventBridge::deliver(const std::function<void()> &event)
{
    ++m_delivering;
    event();
    --m_delivering;
    deliverAnnouncements();
}

void CorvaViewEventBridge::announce(std::function<void()> emission)
{
    Q_ASSERT(QThread::currentThread() == thread());
    m_announcements.push_back(std::move(emission));
    // Inside a delivery they go out when it returns. Raised elsewhere (inside the window's call
    // into the client, a timer, a reply of the web service) one posted event takes them, and
    // every announcement raised before it runs.
    if (m_delivering > 0 || m_announcementsPosted)
        return;
    m_announcementsPosted = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_announcementsPosted = false;
            deliverAnnouncements();
        },
        Qt::QueuedConnection);
}

// One at a time from the front: what a receiver's call into the client announces joins the end,
// and an event loop a receiver runs (a modal question) goes on delivering from where it stands.
void CorvaViewEventBridge::deliverAnnouncements()
{
    const QPointer<CorvaViewEventBridge> alive(this);
    while (alive && !m_announcements.empty()) {
        const std::function<void()> next = std::move(m_announcements.front());
        m_announcements.pop_front();
        next();
    }
}
