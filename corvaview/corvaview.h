#pragma once
// Chief header of the sharing library: its interfaces and exports.

#if defined(CORVAVIEW_LIBRARY)
#define CORVAVIEW_EXPORT __attribute__((visibility("default")))
#else
#define CORVAVIEW_EXPORT
#endif

class QImage;

extern "C" CORVAVIEW_EXPORT const char *CorvaViewVersion();
// Grabs one whole screen into image, for the screen annotation. S_OK (0) with an empty image for
// a screen number without a screen; E_FAIL, with image left as it was, when the grab fails.
extern "C" CORVAVIEW_EXPORT long CorvaViewCaptureDesktop(int screen, QImage &image);
