/*
 * Holds a lock from construction to destruction; a null lock is skipped.
 */
#include "corvaview/base/lockguard.h"
#include "corvaview/base/ilock.h"

namespace KR {

LockGuard::LockGuard(ILock *lock) : m_lock(lock)
{
    if (m_lock)
        m_lock->Lock();
}

LockGuard::~LockGuard()
{
    if (m_lock)
        m_lock->Unlock();
}

} // namespace KR
