#pragma once
// ICaptureEvent: where a capture back end delivers its notices.

#include <QtGui/QImage>

namespace KR {

class ICaptureEvent
{
public:
    // A local snapshot of the shared area, 32 bits with alpha.
    virtual long LocalBitmap(const QImage &image) = 0;

protected:
    ~ICaptureEvent() = default;
};

} // namespace KR
