#pragma once
// LockGuard: holds the lock of the object whose state the scope touches.

namespace KR {

class ILock;

class LockGuard
{
public:
    explicit LockGuard(ILock *lock);
    virtual ~LockGuard();
    LockGuard(const LockGuard &) = delete;
    LockGuard &operator=(const LockGuard &) = delete;

private:
    ILock *m_lock;
};

} // namespace KR
