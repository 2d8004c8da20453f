#pragma once
// DriverPresence: the two probes behind "is the mirror driver installed" and "may this user
// install it". No mirror display driver exists on this platform, so no device ever lists its
// hardware id; an administrator is a process running with effective user id 0.

#include <QtCore/QString>

namespace KR {

class DriverPresence
{
public:
    // A present device lists that hardware id (compared exactly, case-sensitive).
    static bool IsDevicePresent(quintptr parentWindow, const QString &hardwareId);
    // Always true; *administrator becomes true for an administrator and is left alone otherwise.
    static bool IsAdministrator(bool *administrator);
};

} // namespace KR
