#pragma once
// NamedThread: a worker thread with a name, a start handshake and hooks for start, stop and
// posted requests. Start returns once the worker has run its start hook; the event loop runs
// only when that hook succeeded, and the stop hook runs on the worker as its last step.
// Subclasses that override the hooks call Stop in their own destructor, while their hooks still exist.

#include "corvaview/base/refcountobject.h"
#include <QtCore/QMutex>
#include <QtCore/QThread>
#include <QtCore/QWaitCondition>

namespace KR {

class NamedThread : public QThread, public RefCountObject
{
    Q_OBJECT
public:
    explicit NamedThread(const QString &name);
    ~NamedThread() override;

    // S_FALSE when already started; S_OK once the start hook succeeded on the worker;
    // the hook's failure (and the worker ended, stopped again) when it failed; E_FAIL when the
    // system could not create the thread.
    virtual long Start();
    // S_FALSE when not started; otherwise quits the worker's event loop and waits for its end.
    virtual long Stop();
    virtual long OnThreadStart();
    virtual long OnThreadStop();
    virtual long OnRequest(int type);

    bool IsStarted() const { return m_started; }

protected:
    void run() override;
    void customEvent(QEvent *event) override;

private:
    QString m_threadName;
    QMutex m_handshakeLock;
    QWaitCondition m_handshake;
    bool m_started = false;
    // Guarded by the handshake lock: the start hook has run, and its result.
    bool m_hookDone = false;
    long m_hookResult = KR_S_OK;
};

} // namespace KR
