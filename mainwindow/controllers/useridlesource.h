#pragma once
// UserIdleSource: how long the session's user has given no keyboard or mouse input. On an X
// display the screen-saver extension answers; where there is none (offscreen, another platform,
// a server without the extension) no input has been seen since the source was made, so the
// answer is the time since then. Tests hand the idle check a source of their own.
//
// Threads: GUI thread only.

#include <QtCore/QtGlobal>

class MeetingClock;

class UserIdleSource
{
public:
    virtual ~UserIdleSource() = default;
    virtual quint32 idleSeconds() = 0;
};

class DesktopIdleSource : public UserIdleSource
{
public:
    explicit DesktopIdleSource(const MeetingClock &clock);
    quint32 idleSeconds() override;
    // Whether the X screen-saver extension answers (false: time since start).
    bool usesScreenSaverExtension() const { return m_extension; }

private:
    const MeetingClock &m_clock;
    qint64 m_startMs;
    bool m_extension = false;
};
