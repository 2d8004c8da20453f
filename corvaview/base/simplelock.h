#pragma once
// SimpleLock: a recursive lock, so an object's own operations may nest while holding it.

#include "platform/krresult.h"
#include "corvaview/base/ilock.h"
#include <QtCore/QMutex>

namespace KR {

class SimpleLock : public ILock
{
public:
    SimpleLock();
    long Lock() override;
    long Unlock() override;

private:
    QMutex m_mutex;
};

} // namespace KR
