/*
 * Answers both driver probes from a constant and the effective user id.
 */
#include "corvaview/capture/driverpresence.h"
#include <unistd.h>

namespace KR {

bool DriverPresence::IsDevicePresent(quintptr, const QString &)
{
    return false;
}

bool DriverPresence::IsAdministrator(bool *administrator)
{
    // Never writes false, so the flag must start out false; null is skipped.
    if (administrator && geteuid() == 0)
        *administrator = true;
    return true;
}

} // namespace KR
