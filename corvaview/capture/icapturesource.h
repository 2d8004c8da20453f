#pragma once
// ICaptureSource: frame capture of a back end and the factories of its enumeration objects: each
// destroys the object passed in, makes a fresh one and refreshes it; the caller owns the result.

#include "corvaview/base/ibaseobject.h"
#include <QtCore/QRect>

namespace KR {

class DisplayContext;
class Monitors;
class ShareTargets;

class ICaptureSource : public IBaseObject
{
public:
    virtual long CaptureFrame(DisplayContext **display, QRect *rect) = 0;
    virtual long PaintSnapshot() = 0;
    virtual long CreateShareTargets(ShareTargets **inOut) = 0;
    virtual long CreateMonitors(Monitors **inOut) = 0;

protected:
    ~ICaptureSource() = default;
};

} // namespace KR
