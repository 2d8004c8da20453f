#pragma once
// LockGuard: holds the lock of the object whose state the scope touches.

#include "corvaview/base/simplelock.h"

namespace KR {

class LockGuard
{
public:
    explicit LockGuard(ILock *lock) : m_lock(lock)
    {
        if (m_lock)
            m_lock->Lock();
    }
    // The engine's own locks are taken without a virtual call: several sit on the packet path.
    explicit LockGuard(SimpleLock *lock) : m_lock(lock), m_simple(lock)
    {
        if (m_simple)
            m_simple->SimpleLock::Lock();
    }
    ~LockGuard()
    {
        if (m_simple)
            m_simple->SimpleLock::Unlock();
        else if (m_lock)
            m_lock->Unlock();
    }
    LockGuard(const LockGuard &) = delete;
    LockGuard &operator=(const LockGuard &) = delete;

private:
    ILock *m_lock;
    SimpleLock *m_simple = nullptr;
};

} // namespace KR
