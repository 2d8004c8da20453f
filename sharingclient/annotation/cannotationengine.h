#pragma once
// CAnnotationEngine: the annotation tool's only view of the client. The main window implements it;
// this base answers false or null, so the tool also runs without a client (nothing is remembered
// and no window is shared).

#include <QtCore/QHash>
#include <QtCore/QMetaType>
#include <QtGui/QPixmap>
#include <QtGui/qwindowdefs.h>

class QSettings;

// One still image per screen number.
typedef QHash<int, QPixmap> AnnotateScreenCaptureHash;
Q_DECLARE_METATYPE(AnnotateScreenCaptureHash)

class CAnnotationEngine
{
public:
    virtual ~CAnnotationEngine();
    // Adds the window to (true) or removes it from (false) the windows that viewers see while the
    // user presents chosen applications. A null id is passed on unchanged.
    virtual bool shareWindow(WId window, bool share);
    // Keeps the window out of (true) or back in (false) the shared picture.
    virtual bool hideWindow(WId window, bool hide);
    // The client's settings store, or null.
    virtual QSettings *settings();
};

// Registers AnnotateScreenCaptureHash under its name for queued connections; idempotent.
void registerAnnotateScreenCaptureHash();
