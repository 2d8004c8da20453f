#pragma once
// DisplayContext: one frame of the shared screen: its size and depth, its grid of tiles (32 x 32
// by default; tile number = row x columns + column), the map of changed tiles (one bit a tile,
// most significant bit first) and the frame buffer, owned or borrowed from a record.
//
// Every copy into or out of the frame is checked against the buffer it touches: the viewer side
// fills frames from what a peer sends.

#include "corvaview/base/debugobject.h"
#include "platform/krhresult.h"
#include <QtCore/QRect>
#include <QtCore/QSize>
#include <QtGui/QRegion>

namespace KR {

class DisplayContext : public DebugObject
{
public:
    enum : quint32 {
        MapBytes = 128,
        MaxTiles = 1024,
        // Larger frames than any display this system serves are refused.
        MaxDimension = 16384,
        MaxPixels = 8192u * 8192u,
    };

    DisplayContext();
    ~DisplayContext() override;

    // Zero columns or rows pick 32, zero bits the current depth, zero width or height the
    // desktop's. E_INVALIDARG for an unknown depth, more than 1024 tiles or a frame above the caps.
    long SetGeometry(quint32 bits, quint32 width, quint32 height, quint32 columns, quint32 rows);
    // A mirror-driver record: width at byte 4, height at 8, depth at 12, tile map at 16, pixels at 144.
    long AttachDriverFrame(const uchar *record, quint32 recordBytes);
    // Tile map from bytes 1 to 128; the borrowed buffer starts at byte 129.
    long AttachTileMapRecord(const uchar *record, quint32 recordBytes);
    // The borrowed buffer starts at byte 5; the tile map is kept.
    long AttachPixelRecord(const uchar *record, quint32 recordBytes);
    // Depth in byte 1, big-endian width at byte 2 and height at byte 4, then a 32 x 32 grid.
    long SetGeometryFromDisplayInfo(const uchar *record, quint32 recordBytes);
    long AllocateBuffer();
    long ReleaseBuffer();
    // Points the context at a buffer it does not own.
    void BorrowBuffer(uchar *buffer, quint32 bytes);
    long CopyGeometry(const DisplayContext &other);
    DisplayContext &operator=(const DisplayContext &other);

    bool IsTileChanged(quint32 k) const;
    void SetTileChanged(quint32 k, bool changed);
    void ClearTileMap();
    // Copies tile (c, r) out packed (rows of PixelConverter::RowBytes) into destination, which
    // holds destinationBytes; the bytes copied, 0 when there is no buffer, the tile is empty, lies
    // outside it or does not fit destination.
    quint32 ReadTile(quint32 c, quint32 r, uchar *destination, quint32 destinationBytes) const;
    // Where tile (c, r) lies in the frame: its first byte, the bytes of each of its rows and the
    // frame's bytes per line; null when there is no buffer, the tile is empty or lies outside it.
    const uchar *TilePixels(quint32 c, quint32 r, quint32 *rowLength, quint32 *rows, quint32 *stride) const;
    // Copies packed tile rows in from source, which holds sourceBytes; E_FAIL without a buffer,
    // when the tile lies outside it or when source holds fewer bytes than the tile's geometry
    // asks (what a peer sent decides the length, never the grid alone).
    long WriteTile(const uchar *source, quint32 sourceBytes, quint32 c, quint32 r);
    QSize GetTileSize(quint32 c, quint32 r) const;
    // Right and bottom inclusive, as the frames count them.
    QRect GetTileRect(quint32 c, quint32 r) const;
    quint32 GetTileBytes(quint32 c, quint32 r) const;
    quint32 CountChangedTiles() const;
    quint32 GetChangedTileBytes() const;
    // Copies the changed tiles out of a stream packed column by column; E_FAIL when the stream
    // ends early or the frame does not hold the tiles.
    long ScatterChangedTiles(const uchar *stream, quint32 length);
    // Paints a region with one colour (lowest byte c0, then c1, c2); right and bottom edges of
    // the rectangles inclusive; clipped to the frame. E_FAIL at 32 bits, without rectangles or
    // without a buffer.
    long FillRegion(const QString &name, const QRegion &region, quint32 colour);

    quint32 TileCount = 0;
    quint32 TileColumns = 0;
    quint32 TileRows = 0;
    quint32 BitsPerPixel = 0;
    quint32 Width = 0;
    quint32 Height = 0;
    quint32 TileWidth = 0;
    quint32 LastTileWidth = 0;
    quint32 TileHeight = 0;
    quint32 LastTileHeight = 0;
    quint32 FrameBytes = 0;
    quint32 MaxTileBytes = 0;
    quint32 TileBytes = 0;
    quint32 LastColumnTileBytes = 0;
    quint32 LastRowTileBytes = 0;
    quint32 CornerTileBytes = 0;
    uchar *Buffer = nullptr;
    quint32 BufferBytes = 0;
    quint32 OwnedBytes = 0;
    uchar TileMap[MapBytes];

    DisplayContext(const DisplayContext &) = delete;

private:
    void freeOwned();
    quint32 rowBytes(quint32 pixels) const;
    // Offset of tile (c, r) and its row length; false when the tile does not lie in the buffer.
    bool tilePlace(quint32 c, quint32 r, quint64 *offset, quint32 *rowLength, quint32 *rows) const;
};

} // namespace KR
