#pragma once
// SimpleLock: a recursive lock, so an object's own operations may nest while holding it.

#include "platform/krresult.h"
#include "corvaview/base/ilock.h"
#include <mutex>

namespace KR {

class SimpleLock : public ILock
{
public:
    SimpleLock();
    long Lock() override;
    long Unlock() override;

private:
    // The C library's recursive mutex takes one atomic exchange when free; it sits on the
    // packet path several times a packet.
    std::recursive_mutex m_mutex;
};

} // namespace KR
