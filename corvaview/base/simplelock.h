#pragma once
// SimpleLock: a recursive lock, so an object's own operations may nest while holding it.

#include "platform/krhresult.h"
#include "corvaview/base/ilock.h"
#include <mutex>

namespace KR {

class SimpleLock : public ILock
{
public:
    SimpleLock() = default;
    long Lock() override
    {
        m_mutex.lock();
        return KR_S_OK;
    }
    long Unlock() override
    {
        m_mutex.unlock();
        return KR_S_OK;
    }

private:
    // The C library's recursive mutex takes one atomic exchange when free; it sits on the
    // packet path several times a packet.
    std::recursive_mutex m_mutex;
};

} // namespace KR
