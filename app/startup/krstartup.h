#pragma once
// KrStartup: the client's start-up and shutdown sequence. main supplies the process-wide objects
// (KrStartupServices); this class fixes the order in which they are created and deleted and
// the exit codes.

#include "app/startup/krstartupservices.h"

class KrStartup
{
public:
    // Returns the process exit code: the event loop's result, 0 after a hand-off to a running
    // instance, -1 when start-up stopped before the event loop.
    static int run(int argc, char **argv, const KrStartupServices &services);
};
