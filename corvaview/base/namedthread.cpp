/*
 * Runs a worker thread whose Start blocks until the worker reports the result of its start hook.
 * The done flag and the result cross between the threads under the handshake mutex. After a
 * successful hook the worker runs its event loop until it is told to quit; after a failed one it
 * skips the loop. Both paths end with the stop hook.
 */
#include "corvaview/base/namedthread.h"
#include "corvaview/base/threaddebugname.h"
#include <QtCore/QEvent>

namespace KR {

NamedThread::NamedThread(const QString &name) : QThread(nullptr), RefCountObject(name), m_threadName(name) {}

NamedThread::~NamedThread()
{
    NamedThread::Stop();
}

long NamedThread::Start()
{
    if (m_started)
        return KR_S_FALSE;
    m_started = true;
    {
        QMutexLocker locker(&m_handshakeLock);
        // Cleared before the thread starts, or a restart would read the result of the previous
        // run.
        m_hookDone = false;
    }
    start(QThread::InheritPriority);
    if (!isRunning() && !isFinished()) {
        // The system refused the thread: no start hook will ever signal.
        m_started = false;
        return KR_E_FAIL;
    }
    long result;
    {
        QMutexLocker locker(&m_handshakeLock);
        // The flag covers a worker that signalled before this wait began, as well as spurious
        // wakeups.
        while (!m_hookDone)
            m_handshake.wait(&m_handshakeLock);
        result = m_hookResult;
    }
    if (KR_FAILED(result)) {
        // The worker runs its stop hook and ends by itself.
        wait();
        m_started = false;
    }
    return result;
}

long NamedThread::Stop()
{
    if (!m_started)
        return KR_S_FALSE;
    m_started = false;
    quit();
    wait();
    return KR_S_OK;
}

long NamedThread::OnThreadStart()
{
    return KR_S_FALSE;
}

long NamedThread::OnThreadStop()
{
    return KR_S_FALSE;
}

long NamedThread::OnRequest(int)
{
    return KR_S_FALSE;
}

void NamedThread::run()
{
    // Keeps terminate() from killing the worker before it has signalled Start.
    QThread::setTerminationEnabled(false);
    if (!m_threadName.isEmpty())
        SetThreadDebugName(this, m_threadName.toLatin1().constData());
    const long hr = OnThreadStart();
    {
        QMutexLocker locker(&m_handshakeLock);
        m_hookResult = hr;
        m_hookDone = true;
        m_handshake.wakeAll();
    }
    if (KR_SUCCEEDED(hr)) {
        QThread::setTerminationEnabled(true);
        exec();
    }
    OnThreadStop();
}

void NamedThread::customEvent(QEvent *event)
{
    if (event)
        OnRequest(int(event->type()));
}

} // namespace KR

#include "moc_namedthread.cpp"
