#define CORVAVIEW_LIBRARY
#include "corvaview/corvaview.h"

extern "C" const char *CorvaViewVersion()
{
    return "4.0.0";
}
