#pragma once
// CaptureFactory: the one place the capture engine gets its back end from. When the
// configuration asks for the mirror display driver, the driver is looked for first; it does not
// exist on this platform, so the lookup fails and the screen-grabbing back end is used, as it is
// whenever the driver is missing. The using-driver flag therefore always comes back false.

#include "platform/krhresult.h"
#include <functional>

namespace KR {

class CaptureConfig;
class ICapture;
class ICaptureEvent;

class CaptureFactory
{
public:
    using Factory = std::function<long(CaptureConfig *config, ICaptureEvent *sink, ICapture **out, int *columns,
                                       int *rows)>;

    // Clears *out and *usingDriver, tries the driver when the configuration asks for it, then
    // makes the screen-grabbing back end (or the replacement set below).
    static long CreateCapture(CaptureConfig *config, ICaptureEvent *sink, ICapture **out, bool *usingDriver,
                              int *columns, int *rows);
    // Replaces the screen-grabbing back end, for runs without a display; an empty one restores it.
    static void SetBackEndFactory(const Factory &factory);

    // The driver's hardware id.
    static const char *DriverHardwareId;
    // How many driver lookups ran in this process.
    static int DriverLookups();
};

} // namespace KR
