#pragma once
// Chief header of the sharing library: its interfaces and exports.

#if defined(CORVAVIEW_LIBRARY)
#define CORVAVIEW_EXPORT __attribute__((visibility("default")))
#else
#define CORVAVIEW_EXPORT
#endif

extern "C" CORVAVIEW_EXPORT const char *CorvaViewVersion();
