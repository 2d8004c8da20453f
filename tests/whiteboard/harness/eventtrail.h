#pragma once
// What ran while a whiteboard window stayed away from its event loop: the events it handled, each
// with the thread's processor time until the next began.

#include <QtCore/QEvent>
#include <QtCore/QObject>
#include <QtCore/QStringList>
#include <QtCore/QVector>

#include <algorithm>
#include <ctime>

namespace WbHarness {

// The calling thread's processor time: what a loaded machine's waits for a processor leave out.
inline qint64 threadNs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// Names the events the application handles (receiver's class, its parent's, the event's type)
// since the last take, each with the thread's processor time until the next began: the dozen that
// took longest, in the order they came, and how many others there were.
class EventTrail : public QObject
{
public:
    bool eventFilter(QObject *receiver, QEvent *event) override
    {
        const qint64 now = threadNs();
        finishLast(now);
        const QObject *parent = receiver->parent();
        m_last = {QStringLiteral("%1<%2>:%3")
                      .arg(QLatin1String(receiver->metaObject()->className()),
                           parent ? QLatin1String(parent->metaObject()->className()) : QLatin1String("-"))
                      .arg(int(event->type())),
                  now, 0, m_count++};
        m_open = true;
        return false;
    }
    // The events since the last take; the last one's time runs until endNs.
    QString take(qint64 endNs)
    {
        finishLast(endNs);
        std::sort(m_kept.begin(), m_kept.end(), [](const Event &a, const Event &b) { return a.order < b.order; });
        QStringList out;
        for (const Event &e : m_kept)
            out << QStringLiteral("%1 %2 ms").arg(e.name).arg(e.ns / 1e6, 0, 'f', 1);
        if (m_count > m_kept.size())
            out << QStringLiteral("%1 other events").arg(m_count - m_kept.size());
        m_kept.clear();
        m_count = 0;
        return out.join(QStringLiteral(", "));
    }

private:
    struct Event
    {
        QString name;
        qint64 startedNs = 0, ns = 0;
        int order = 0;
    };
    void finishLast(qint64 now)
    {
        if (!m_open)
            return;
        m_open = false;
        m_last.ns = now - m_last.startedNs;
        if (m_kept.size() < Kept) {
            m_kept << m_last;
            return;
        }
        auto shortest = std::min_element(m_kept.begin(), m_kept.end(),
                                         [](const Event &a, const Event &b) { return a.ns < b.ns; });
        if (shortest->ns < m_last.ns)
            *shortest = m_last;
    }
    static constexpr int Kept = 12;
    QVector<Event> m_kept;
    Event m_last;
    bool m_open = false;
    int m_count = 0;
};

} // namespace WbHarness
