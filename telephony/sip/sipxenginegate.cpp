/*
 * Keeps the lent flag, the owner and the pending reports of the gate under m_lock, and marks the
 * holding thread through a thread-local pointer. A switch runs lend(), then a Holder scope on the
 * other thread, then giveBack(), which wakes waitReturned(). Reports kept meanwhile carry a
 * library reference until takeReports() hands them over and release() drops it.
 */
#include "telephony/sip/sipxenginegate.h"

#include <QtCore/QElapsedTimer>

#include <linphone/core.h>

namespace {
thread_local SipxEngineGate *t_heldGate = nullptr;

QMutex &restartHookLock()
{
    static QMutex lock;
    return lock;
}

std::function<void()> &restartHook()
{
    static std::function<void()> hook;
    return hook;
}
} // namespace

// Saving the earlier pointer lets Holders nest: the inner destructor puts the outer gate back
// instead of clearing it.
SipxEngineGate::Holder::Holder(SipxEngineGate *gate) : m_previous(t_heldGate) { t_heldGate = gate; }

SipxEngineGate::Holder::~Holder() { t_heldGate = m_previous; }

std::shared_ptr<SipxEngineGate> SipxEngineGate::forLibrary()
{
    static const std::shared_ptr<SipxEngineGate> gate = std::make_shared<SipxEngineGate>();
    return gate;
}

SipxEngineGate *SipxEngineGate::heldByThisThread() { return t_heldGate; }

void SipxEngineGate::lend(const void *owner)
{
    QMutexLocker lock(&m_lock);
    m_owner = owner;
    m_lent = true;
}

void SipxEngineGate::giveBack()
{
    QMutexLocker lock(&m_lock);
    m_lent = false;
    m_returned.wakeAll();
}

bool SipxEngineGate::waitReturned(int waitMs)
{
    if (!m_lent)
        return true;
    QElapsedTimer waited;
    waited.start();
    QMutexLocker lock(&m_lock);
    // The loop absorbs spurious wakeups and waits only for the remainder: with waitMs 200 and a
    // wakeup after 150 ms, the next wait is at most 50 ms.
    while (m_lent) {
        const qint64 left = waitMs - waited.elapsed();
        if (left <= 0 || !m_returned.wait(&m_lock, ulong(left)))
            break;
    }
    return !m_lent;
}

void SipxEngineGate::keepCallReport(LinphoneCall *call, int state, const char *message)
{
    Report report;
    report.call = linphone_call_ref(call);
    report.state = state;
    report.message = message;
    QMutexLocker lock(&m_lock);
    // The owner is read under the same lock as the append, so a report cannot be filed under a
    // half-changed loan.
    report.owner = m_owner;
    m_reports.append(report);
}

void SipxEngineGate::keepAccountReport(LinphoneAccount *account, int state, const char *message)
{
    Report report;
    report.account = linphone_account_ref(account);
    report.state = state;
    report.message = message;
    QMutexLocker lock(&m_lock);
    report.owner = m_owner;
    m_reports.append(report);
}

QVector<SipxEngineGate::Report> SipxEngineGate::takeReports(const void *owner)
{
    QMutexLocker lock(&m_lock);
    QVector<Report> taken;
    QVector<Report> kept;
    for (const Report &report : qAsConst(m_reports))
        (report.owner == owner ? taken : kept).append(report);
    m_reports.swap(kept);
    return taken;
}

void SipxEngineGate::release(const QVector<Report> &reports)
{
    for (const Report &report : reports) {
        if (report.call)
            linphone_call_unref(report.call);
        if (report.account)
            linphone_account_unref(report.account);
    }
}

void SipxEngineGate::setRestartHook(std::function<void()> hook)
{
    QMutexLocker lock(&restartHookLock());
    restartHook() = std::move(hook);
}

void SipxEngineGate::runRestartHook()
{
    // The hook is copied and run outside the lock, because it may block and setRestartHook() needs
    // that lock.
    std::function<void()> hook;
    {
        QMutexLocker lock(&restartHookLock());
        hook = restartHook();
    }
    if (hook)
        hook();
}
