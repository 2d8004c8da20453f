#pragma once
// ICapture: run state and set-up of a capture back end (and of the capture engine).

#include "corvaview/base/ibaseobject.h"

namespace KR {

class DisplayContext;

class ICapture : public IBaseObject
{
public:
    // Zero values pick the display context's defaults.
    virtual long Init(quint32 columns, quint32 rows, quint32 width, quint32 height) = 0;
    virtual long Uninit() = 0;
    virtual long EnsureInit(int first, int second) = 0;
    virtual long Start() = 0;
    virtual long Pause() = 0;
    virtual long Stop() = 0;
    virtual long Reserved9() = 0;
    virtual long SetDisplay(const DisplayContext *display) = 0;
    virtual long GetDisplayContext(DisplayContext **out) = 0;
    virtual long CaptureLater(int milliseconds) = 0;
    virtual long RequestSnapshot() = 0;

protected:
    ~ICapture() = default;
};

} // namespace KR
