/*
 * Keeps the settings and thread id of a logger that discards its messages. Configure stores the
 * settings and then runs Initialise, which records the calling thread if logging is enabled. Log
 * tries the same step while no thread is recorded, and still answers failure.
 */
#include "corvaview/base/logger.h"
#include "platform/krhresult.h"
#include <QtCore/QThread>

namespace KR {

Logger::Logger(const QString &name) : m_name(name)
{
    m_started.start();
}

Logger::~Logger() = default;

long Logger::Initialise()
{
    QMutexLocker locker(&m_lock);
    if (!m_enabled)
        return KR_E_FAIL;
    m_threadId = quintptr(QThread::currentThreadId());
    return KR_S_OK;
}

long Logger::Apply(int value)
{
    QMutexLocker locker(&m_lock);
    m_value = value;
    return KR_S_OK;
}

long Logger::Assign(const Logger &other)
{
    if (&other == this)
        return KR_S_FALSE;
    CopyFrom(other);
    return KR_S_OK;
}

long Logger::Configure(const QString &text, bool enabled, int mask)
{
    {
        QMutexLocker locker(&m_lock);
        m_text = text;
        m_enabled = enabled;
        m_levelMask = mask;
    }
    // Called after the block ends, because Initialise takes the same non-recursive mutex.
    return Initialise();
}

long Logger::ConfigureFrom(const LogSettings &settings)
{
    return Configure(settings.Text(), settings.IsEnabled(), settings.LevelMask());
}

long Logger::Log(int, const QString &)
{
    bool unset;
    {
        QMutexLocker locker(&m_lock);
        unset = m_threadId == 0;
    }
    if (unset)
        Initialise();
    return KR_E_FAIL;
}

quintptr Logger::ThreadId() const
{
    QMutexLocker locker(&m_lock);
    return m_threadId;
}

Logger *defaultLogger()
{
    // A function-level static is constructed once, even when several threads make the first call
    // together.
    static Logger logger(QStringLiteral("Default"));
    return &logger;
}

} // namespace KR
