/*
 * Wraps a recursive mutex; each Lock needs an Unlock on the same thread.
 */
#include "corvaview/base/simplelock.h"

namespace KR {

SimpleLock::SimpleLock() = default;

long SimpleLock::Lock()
{
    m_mutex.lock();
    return KR_S_OK;
}

long SimpleLock::Unlock()
{
    m_mutex.unlock();
    return KR_S_OK;
}

} // namespace KR
