#pragma once
// Chief header of the sharing library: its exports. The client links against the library and
// imports them by their C++ names.

#include "corvaview/icorvaview.h"

#if defined(CORVAVIEW_LIBRARY)
#define CORVAVIEW_EXPORT __attribute__((visibility("default")))
#else
#define CORVAVIEW_EXPORT
#endif

class QPixmap;
class QWidget;

// Builds the library's object and starts it; hands the viewer widget to events through
// EventViewerInit before it returns, and view holds the client's one reference.
// E_OUTOFMEMORY with view untouched when the object cannot be built.
CORVAVIEW_EXPORT long CorvaViewCreate(QWidget *parent, ICorvaView *&view, ICorvaViewEvents *events);
// Releases the client's reference and nulls view; E_FAIL for a null view.
CORVAVIEW_EXPORT long CorvaViewDestroy(ICorvaView *&view);
// Grabs one whole screen into out, for the screen annotation. S_OK with a null pixmap for a
// screen number without a screen; E_FAIL, with out left as it was, when the grab fails.
CORVAVIEW_EXPORT long CorvaViewCaptureDesktop(int screen, QPixmap &out);
