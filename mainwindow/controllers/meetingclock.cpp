/*
 * Measures time from the first reading, so only differences between readings mean anything, and
 * defers work with single-shot timers that are dropped along with their context object.
 */
#include "mainwindow/controllers/meetingclock.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QTimer>

qint64 MeetingClock::nowMs() const
{
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    return clock.elapsed();
}

QTime MeetingClock::currentTime() const { return QTime::currentTime(); }

void MeetingClock::after(int ms, QObject *context, std::function<void()> done)
{
    QTimer::singleShot(ms, context, std::move(done));
}

MeetingClock &MeetingClock::system()
{
    static MeetingClock clock;
    return clock;
}
