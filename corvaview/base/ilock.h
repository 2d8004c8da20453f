/*
 * Interface of a lock that LockGuard takes and gives back.
 */
#pragma once

namespace KR {

class ILock
{
public:
    virtual long Lock() = 0;
    virtual long Unlock() = 0;
    virtual ~ILock() = default;
};

} // namespace KR
