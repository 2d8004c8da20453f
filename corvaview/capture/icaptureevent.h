#pragma once
// ICaptureEvent: where a capture back end and the capture engine deliver their notices: the
// driver notices, the local snapshot, and per frame the display description, the region of
// interest and the encoded tiles. A sink that does not care for a notice leaves its default.

#include "platform/krhresult.h"
#include <QtCore/QRect>
#include <QtCore/QString>
#include <QtGui/QImage>

namespace KR {

class DisplayContext;
class Tile;

class ICaptureEvent
{
public:
    virtual long ReBootRequired(const QString &) { return KR_E_NOTIMPL; }
    virtual long DriverDisabled(const QString &) { return KR_E_NOTIMPL; }
    virtual long DriverNotFound(const QString &) { return KR_E_NOTIMPL; }
    virtual long UsingDriver(bool) { return KR_E_NOTIMPL; }
    // A local snapshot of the shared area, 32 bits with alpha.
    virtual long LocalBitmap(const QImage &image) = 0;
    virtual long DisplayInfo(const DisplayContext *) { return KR_E_NOTIMPL; }
    virtual long RegionOfInterest(const QRect &) { return KR_E_NOTIMPL; }
    // The sink takes its own reference when it keeps the tile.
    virtual long TileReady(Tile *) { return KR_E_NOTIMPL; }

protected:
    ~ICaptureEvent() = default;
};

} // namespace KR
