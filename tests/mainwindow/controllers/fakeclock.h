#pragma once
// A clock the test moves by hand: waits fire when the time passes them, in the order they are due.

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QVector>

#include <algorithm>

#include "mainwindow/controllers/meetingclock.h"
#include "mainwindow/controllers/useridlesource.h"

class FakeClock : public MeetingClock
{
public:
    qint64 now = 100000;
    QTime time = QTime(14, 5);
    qint64 nowMs() const override { return now; }
    QTime currentTime() const override { return time; }
    void after(int ms, QObject *context, std::function<void()> done) override
    {
        m_waits.append({now + ms, QPointer<QObject>(context), std::move(done)});
    }
    // The delays of the waits still pending, from now.
    QVector<qint64> pending() const
    {
        QVector<qint64> out;
        for (const Wait &w : m_waits)
            out << w.due - now;
        return out;
    }
    void advance(qint64 ms)
    {
        now += ms;
        std::stable_sort(m_waits.begin(), m_waits.end(), [](const Wait &a, const Wait &b) { return a.due < b.due; });
        while (!m_waits.isEmpty() && m_waits.first().due <= now) {
            Wait w = m_waits.takeFirst();
            if (w.context)
                w.done();
        }
    }

private:
    struct Wait
    {
        qint64 due;
        QPointer<QObject> context;
        std::function<void()> done;
    };
    QVector<Wait> m_waits;
};

class FakeIdleSource : public UserIdleSource
{
public:
    quint32 seconds = 0;
    quint32 idleSeconds() override { return seconds; }
};
