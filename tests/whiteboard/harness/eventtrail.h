#pragma once
// What ran while a whiteboard window stayed away from its event loop: the events it handled, each
// with the thread's processor time until the next began.

#include <QtCore/QEvent>
#include <QtCore/QObject>
#include <QtCore/QStringList>
#include <QtCore/QVector>

#include <ctime>

namespace WbHarness {

// The calling thread's processor time: what a loaded machine's waits for a processor leave out.
inline qint64 threadNs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// Names the events the application handles (receiver's class, its parent's, the event's type),
// the first dozen since the last take.
class EventTrail : public QObject
{
public:
    bool eventFilter(QObject *receiver, QEvent *event) override
    {
        if (m_events.size() < 12) {
            const QObject *parent = receiver->parent();
            m_events << QStringLiteral("%1<%2>:%3")
                            .arg(QLatin1String(receiver->metaObject()->className()),
                                 parent ? QLatin1String(parent->metaObject()->className()) : QLatin1String("-"))
                            .arg(int(event->type()));
            m_startedNs << threadNs();
        }
        return false;
    }
    // The events since the last take, each with the processor time until the next began (the
    // last one's until endNs).
    QString take(qint64 endNs)
    {
        QStringList out;
        for (int i = 0; i < m_events.size(); ++i)
            out << QStringLiteral("%1 %2 ms")
                       .arg(m_events.at(i))
                       .arg(((i + 1 < m_startedNs.size() ? m_startedNs.at(i + 1) : endNs) - m_startedNs.at(i)) / 1e6,
                            0, 'f', 1);
        m_events.clear();
        m_startedNs.clear();
        return out.join(QStringLiteral(", "));
    }

private:
    QStringList m_events;
    QVector<qint64> m_startedNs;
};

} // namespace WbHarness
