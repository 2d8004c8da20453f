#pragma once
// MeetingClock: the time the meeting's controllers read (the status line's clock, the idle check,
// the redial, the offline guard) and the one place they wait. Tests hand in their own clock and
// move it forward, so nothing waits for real seconds; the real one reads the system clock and
// waits with single-shot timers.
//
// Threads: GUI thread only.

#include <QtCore/QPointer>
#include <QtCore/QTime>

#include <functional>

class QObject;

class MeetingClock
{
public:
    virtual ~MeetingClock() = default;
    // Milliseconds of a monotonic clock.
    virtual qint64 nowMs() const;
    // The wall-clock time of day the status line shows.
    virtual QTime currentTime() const;
    // Calls done once, ms milliseconds from now, unless context has gone by then.
    virtual void after(int ms, QObject *context, std::function<void()> done);

    // The process's real clock.
    static MeetingClock &system();
};
