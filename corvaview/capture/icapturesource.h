#pragma once
// ICaptureSource: frame capture of a back end and the factories of its enumeration objects.

#include "corvaview/base/ibaseobject.h"
#include <QtCore/QRect>

namespace KR {

class DisplayContext;

class ICaptureSource : public IBaseObject
{
public:
    virtual long CaptureFrame(DisplayContext **display, QRect *rect) = 0;
    virtual long PaintSnapshot() = 0;
    virtual long CreateShareTargets(IBaseObject **inOut) = 0;
    virtual long CreateMonitors(IBaseObject **inOut) = 0;

protected:
    ~ICaptureSource() = default;
};

} // namespace KR
