/*
 * Describes a frame cut into a grid of tiles, with one changed bit for each tile, over a pixel
 * buffer that is either owned or borrowed. SetGeometry or CopyGeometry fixes the sizes and drops
 * the buffer, so a buffer must be allocated, borrowed or attached afterwards. Tile reads and
 * writes go through tilePlace, which turns a column and row into a byte offset and checks it
 * against BufferBytes. OwnedBytes alone tells whether Buffer has to be freed.
 */
#include "corvaview/capture/displaycontext.h"
#include "corvaview/capture/desktopgeometry.h"
#include "corvaview/capture/pixelconverter.h"
#include <cstdlib>
#include <cstring>

namespace KR {

namespace {

// Put together byte by byte, so the record needs no alignment and the host's byte order does not
// matter.
quint32 readU32Le(const uchar *p)
{
    return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
}

bool isDepth(quint32 bits)
{
    return bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
}

} // namespace

DisplayContext::DisplayContext() : DebugObject(QStringLiteral("DisplayContext"))
{
    std::memset(TileMap, 0, sizeof TileMap);
}

DisplayContext::~DisplayContext()
{
    freeOwned();
}

// A borrowed buffer is merely forgotten. All three fields are reset, so a second call does
// nothing.
void DisplayContext::freeOwned()
{
    if (OwnedBytes)
        std::free(Buffer);
    Buffer = nullptr;
    BufferBytes = 0;
    OwnedBytes = 0;
}

quint32 DisplayContext::rowBytes(quint32 pixels) const
{
    return PixelConverter::RowBytes(pixels, int(BitsPerPixel));
}

// Zero arguments take defaults: 32 columns, 32 rows, the present depth, the cached desktop size.
// The buffer is dropped before the checks, so a rejected call keeps the old geometry but leaves no
// buffer.
long DisplayContext::SetGeometry(quint32 bits, quint32 width, quint32 height, quint32 columns, quint32 rows)
{
    freeOwned();
    columns = columns ? columns : 32;
    rows = rows ? rows : 32;
    bits = bits ? bits : BitsPerPixel;
    width = width ? width : quint32(qMax(0, DesktopGeometry::GetDesktopWidth()));
    height = height ? height : quint32(qMax(0, DesktopGeometry::GetDesktopHeight()));
    if (!isDepth(bits) || quint64(columns) * rows > MaxTiles || width > MaxDimension || height > MaxDimension
        || quint64(width) * height > MaxPixels)
        return KR_E_INVALIDARG;
    TileColumns = columns;
    TileRows = rows;
    TileCount = columns * rows;
    BitsPerPixel = bits;
    Width = width;
    Height = height;
    FrameBytes = quint32(quint64(rowBytes(Width)) * Height);
    // The 32 by 32 grid rounds tile sizes down, and the last column and row take the remainder.
    // The width is also made even, so that at 4 bits, two pixels a byte, each tile starts on a
    // whole byte. 1366x768 gives tiles 42 wide with a last one of 1366 - 31 * 42 = 64, and 24 high
    // throughout.
    if (columns == 32 && rows == 32) {
        TileWidth = (Width >> 5) & 0xFFFE;
        TileHeight = Height / 32;
        LastTileWidth = Width - 31 * TileWidth;
        LastTileHeight = Height - 31 * TileHeight;
    } else {
        // Other grids round up, so the last tile is usually the smaller one: 1000 pixels in 16
        // columns give 63 and a last 55. Where the tiles before it already cover the frame, as
        // with 10 pixels in 8 columns of 2, the unsigned subtraction would wrap, so the plain size
        // is kept.
        TileWidth = (Width + columns - 1) / columns;
        TileHeight = (Height + rows - 1) / rows;
        LastTileWidth = (columns - 1) * TileWidth < Width ? Width - (columns - 1) * TileWidth : TileWidth;
        LastTileHeight = (rows - 1) * TileHeight < Height ? Height - (rows - 1) * TileHeight : TileHeight;
    }
    auto bytes = [this](quint32 w, quint32 h) { return quint32(quint64(h) * rowBytes(w)); };
    // The last tile may be larger or smaller than the others depending on the grid, hence the
    // maximum of both.
    MaxTileBytes = bytes(qMax(TileWidth, LastTileWidth), qMax(TileHeight, LastTileHeight));
    TileBytes = bytes(TileWidth, TileHeight);
    LastColumnTileBytes = bytes(LastTileWidth, TileHeight);
    LastRowTileBytes = bytes(TileWidth, LastTileHeight);
    CornerTileBytes = bytes(LastTileWidth, LastTileHeight);
    // Old bits number the tiles of the previous grid and mean nothing in the new one.
    ClearTileMap();
    return KR_S_OK;
}

// The record holds the width at byte 4, the height at 8, the depth at 12, the tile map from 16 and
// the pixels from 144. Buffer points into the record, so the record must outlive its use here, and
// WriteTile or FillRegion would change it.
long DisplayContext::AttachDriverFrame(const uchar *record, quint32 recordBytes)
{
    freeOwned();
    if (!record)
        return KR_E_POINTER;
    if (recordBytes < 144)
        return KR_E_INVALIDARG;
    const long hr = SetGeometry(readU32Le(record + 12), readU32Le(record + 4), readU32Le(record + 8), 32, 32);
    if (KR_FAILED(hr))
        return hr;
    // A record too short for the frame it declares leaves the new geometry set but no buffer
    // attached.
    if (recordBytes - 144 < FrameBytes)
        return KR_E_INVALIDARG;
    Buffer = const_cast<uchar *>(record) + 144;
    BufferBytes = FrameBytes;
    // Copied after SetGeometry, which clears the map.
    std::memcpy(TileMap, record + 16, MapBytes);
    return hr;
}

// Skips one byte, copies the map and borrows what follows it. The geometry is not touched, so it
// must already match the record.
long DisplayContext::AttachTileMapRecord(const uchar *record, quint32 recordBytes)
{
    freeOwned();
    if (!record)
        return KR_E_POINTER;
    if (recordBytes < 1 + MapBytes)
        return KR_E_INVALIDARG;
    Buffer = const_cast<uchar *>(record) + 1 + MapBytes;
    BufferBytes = recordBytes - 1 - MapBytes;
    std::memcpy(TileMap, record + 1, MapBytes);
    return KR_S_OK;
}

// Borrows everything behind a five-byte prefix; both the geometry and the tile map stay as they
// were.
long DisplayContext::AttachPixelRecord(const uchar *record, quint32 recordBytes)
{
    freeOwned();
    if (!record)
        return KR_E_POINTER;
    if (recordBytes < 5)
        return KR_E_INVALIDARG;
    Buffer = const_cast<uchar *>(record) + 5;
    BufferBytes = recordBytes - 5;
    return KR_S_OK;
}

long DisplayContext::SetGeometryFromDisplayInfo(const uchar *record, quint32 recordBytes)
{
    if (!record)
        return KR_E_POINTER;
    if (recordBytes < 6)
        return KR_E_INVALIDARG;
    // These sizes are big-endian, unlike the driver frame's: bytes 07 80 give 1920.
    const quint32 width = quint32(record[2]) << 8 | record[3];
    const quint32 height = quint32(record[4]) << 8 | record[5];
    // A peer's zero size is not the local desktop's.
    if (!record[1] || !width || !height)
        return KR_E_INVALIDARG;
    return SetGeometry(record[1], width, height, 32, 32);
}

long DisplayContext::AllocateBuffer()
{
    if (FrameBytes == 0)
        return KR_E_FAIL;
    // An owned buffer of the right size is kept with its contents. A new one is not initialised,
    // and a borrowed one is dropped in its favour.
    if (OwnedBytes && FrameBytes == OwnedBytes)
        return KR_S_FALSE;
    freeOwned();
    Buffer = static_cast<uchar *>(std::malloc(FrameBytes));
    if (!Buffer)
        return KR_E_FAIL;
    BufferBytes = FrameBytes;
    OwnedBytes = FrameBytes;
    return KR_S_OK;
}

long DisplayContext::ReleaseBuffer()
{
    // Ownership has to be read before freeOwned resets it. The result is 1 when there was no
    // buffer or only a borrowed one.
    const bool owned = OwnedBytes != 0;
    freeOwned();
    return owned ? 0 : 1;
}

// The caller keeps ownership and must keep the memory alive. It must not pass this object's own
// allocated Buffer, which is freed first.
void DisplayContext::BorrowBuffer(uchar *buffer, quint32 bytes)
{
    freeOwned();
    Buffer = buffer;
    BufferBytes = buffer ? bytes : 0;
}

long DisplayContext::CopyGeometry(const DisplayContext &other)
{
    // Without this test, copying onto itself would drop the buffer and clear the map.
    if (&other == this)
        return KR_S_FALSE;
    freeOwned();
    TileCount = other.TileCount;
    TileColumns = other.TileColumns;
    TileRows = other.TileRows;
    BitsPerPixel = other.BitsPerPixel;
    Width = other.Width;
    Height = other.Height;
    TileWidth = other.TileWidth;
    LastTileWidth = other.LastTileWidth;
    TileHeight = other.TileHeight;
    LastTileHeight = other.LastTileHeight;
    FrameBytes = other.FrameBytes;
    MaxTileBytes = other.MaxTileBytes;
    TileBytes = other.TileBytes;
    LastColumnTileBytes = other.LastColumnTileBytes;
    LastRowTileBytes = other.LastRowTileBytes;
    CornerTileBytes = other.CornerTileBytes;
    ClearTileMap();
    return KR_S_OK;
}

// Assignment carries over the geometry alone: no pixels, no buffer and no changed bits.
DisplayContext &DisplayContext::operator=(const DisplayContext &other)
{
    CopyGeometry(other);
    return *this;
}

// Bits run from the most significant down: tile 10 is bit 0x20 of byte 1. Numbers past the map
// read as unchanged, and SetTileChanged ignores them.
bool DisplayContext::IsTileChanged(quint32 k) const
{
    return k < MaxTiles && (TileMap[k / 8] & (0x80 >> (k % 8)));
}

void DisplayContext::SetTileChanged(quint32 k, bool changed)
{
    if (k >= MaxTiles)
        return;
    if (changed)
        TileMap[k / 8] |= uchar(0x80 >> (k % 8));
    else
        TileMap[k / 8] &= uchar(~(0x80 >> (k % 8)));
}

void DisplayContext::ClearTileMap()
{
    std::memset(TileMap, 0, sizeof TileMap);
}

QSize DisplayContext::GetTileSize(quint32 c, quint32 r) const
{
    // Columns and rows past the grid also get the last size, so this is no range check; tilePlace
    // makes its own.
    return QSize(int(c + 1 >= TileColumns ? LastTileWidth : TileWidth), int(r + 1 >= TileRows ? LastTileHeight : TileHeight));
}

QRect DisplayContext::GetTileRect(quint32 c, quint32 r) const
{
    const QSize size = GetTileSize(c, r);
    // Only the last column and row differ in size, so every tile starts at a multiple of the plain
    // one.
    return QRect(int(c * TileWidth), int(r * TileHeight), size.width(), size.height());
}

quint32 DisplayContext::GetTileBytes(quint32 c, quint32 r) const
{
    const QSize size = GetTileSize(c, r);
    return quint32(quint64(size.height()) * rowBytes(quint32(size.width())));
}

// Finds a tile's first byte, its packed row length and its row count, and fails unless the whole
// tile lies inside the buffer. The outputs may be written even when it returns false.
bool DisplayContext::tilePlace(quint32 c, quint32 r, quint64 *offset, quint32 *rowLength, quint32 *rows) const
{
    if (!Buffer || !BufferBytes || c >= TileColumns || r >= TileRows)
        return false;
    const QSize size = GetTileSize(c, r);
    *rowLength = rowBytes(quint32(size.width()));
    *rows = quint32(size.height());
    if (!*rowLength || !*rows)
        return false;
    const quint32 stride = rowBytes(Width);
    *offset = quint64(r) * TileHeight * stride + rowBytes(c * TileWidth);
    // The last row needs just its own bytes, not a full stride: a tile of 33 rows ends 32 strides
    // and one row length after its offset. The sum is in 64 bits so that it cannot wrap before the
    // comparison.
    const quint64 end = *offset + quint64(*rows - 1) * stride + *rowLength;
    return end <= BufferBytes;
}

// Packs the tile's rows one behind the other without the frame's stride. Returns the bytes
// written, or 0 with the destination untouched when the tile or the room does not fit.
quint32 DisplayContext::ReadTile(quint32 c, quint32 r, uchar *destination, quint32 destinationBytes) const
{
    quint64 offset;
    quint32 rowLength, rows;
    if (!destination || !tilePlace(c, r, &offset, &rowLength, &rows)
        || quint64(rowLength) * rows > destinationBytes)
        return 0;
    const quint32 stride = rowBytes(Width);
    const uchar *s = Buffer + offset;
    for (quint32 y = 0; y < rows; ++y, s += stride, destination += rowLength)
        std::memcpy(destination, s, rowLength);
    return rowLength * rows;
}

// Gives access without a copy: rows lie stride bytes apart, and the pointer holds only as long as
// the current buffer. The outputs are set on success only.
const uchar *DisplayContext::TilePixels(quint32 c, quint32 r, quint32 *rowLength, quint32 *rows,
                                        quint32 *stride) const
{
    quint64 offset;
    quint32 length, count;
    if (!rowLength || !rows || !stride || !tilePlace(c, r, &offset, &length, &count))
        return nullptr;
    *rowLength = length;
    *rows = count;
    *stride = rowBytes(Width);
    return Buffer + offset;
}

// The reverse of ReadTile. The source may be longer than the tile, which lets ScatterChangedTiles
// pass all that is left of its stream.
long DisplayContext::WriteTile(const uchar *source, quint32 sourceBytes, quint32 c, quint32 r)
{
    quint64 offset;
    quint32 rowLength, rows;
    if (!source || !tilePlace(c, r, &offset, &rowLength, &rows) || quint64(rowLength) * rows > sourceBytes)
        return KR_E_FAIL;
    const quint32 stride = rowBytes(Width);
    uchar *d = Buffer + offset;
    for (quint32 y = 0; y < rows; ++y, d += stride, source += rowLength)
        std::memcpy(d, source, rowLength);
    return KR_S_OK;
}

quint32 DisplayContext::CountChangedTiles() const
{
    quint32 n = 0;
    for (quint32 k = 0; k < TileCount; ++k)
        n += IsTileChanged(k) ? 1 : 0;
    return n;
}

quint32 DisplayContext::GetChangedTileBytes() const
{
    // Summed in 64 bits and capped, so a large total cannot wrap to a small one.
    quint64 total = 0;
    for (quint32 k = 0; k < TileCount; ++k) {
        if (IsTileChanged(k))
            total += GetTileBytes(k % TileColumns, k / TileColumns);
    }
    return quint32(qMin<quint64>(total, 0xFFFFFFFFu));
}

// Unpacks tiles stored back to back into the frame. A failure midway leaves the earlier tiles
// written, and bytes left over at the end are ignored.
long DisplayContext::ScatterChangedTiles(const uchar *stream, quint32 length)
{
    if (!stream && length)
        return KR_E_POINTER;
    quint32 used = 0;
    // The stream goes down each column in turn while the map is numbered along rows: with 32
    // columns the bits are tested in the order 0, 32, 64. Swapping the loops would put tiles in
    // the wrong places.
    for (quint32 c = 0; c < TileColumns; ++c) {
        for (quint32 r = 0; r < TileRows; ++r) {
            if (!IsTileChanged(r * TileColumns + c))
                continue;
            const quint32 bytes = GetTileBytes(c, r);
            // An empty tile takes no bytes from the stream, and WriteTile would report it as a
            // failure.
            if (!bytes)
                continue;
            // used never exceeds length, so the subtraction cannot wrap.
            if (length - used < bytes || KR_FAILED(WriteTile(stream + used, length - used, c, r)))
                return KR_E_FAIL;
            used += bytes;
        }
    }
    return KR_S_OK;
}

long DisplayContext::FillRegion(const QString &name, const QRegion &region, quint32 colour)
{
    Q_UNUSED(name);
    if (region.isEmpty())
        return KR_E_FAIL;
    // Rectangles are clipped to the frame and not to the buffer, so the buffer has to hold a whole
    // frame.
    if (!Buffer || BufferBytes < FrameBytes)
        return KR_E_FAIL;
    const int c0 = colour & 0xFF, c1 = (colour >> 8) & 0xFF, c2 = (colour >> 16) & 0xFF;
    const quint32 stride = rowBytes(Width);
    const QRect frame(0, 0, int(Width), int(Height));
    switch (BitsPerPixel) {
    case 4: {
        const uchar i = uchar(PixelConverter::NearestColor16(c0, c1, c2));
        for (const QRect &rect : region) {
            const QRect r = rect & frame;
            for (int y = r.top(); y <= r.bottom() && !r.isEmpty(); ++y) {
                uchar *row = Buffer + quint64(y) * stride;
                // The left pixel of a pair is the high half of its byte. An odd left edge and an
                // even right edge each share a byte with a pixel outside, so they are merged
                // singly and the rest is filled bytewise. For pixels 3 to 8, byte 1 gets its low
                // half, byte 4 its high half, and bytes 2 and 3 are filled.
                int left = r.left(), right = r.right();
                if (left & 1) {
                    row[left / 2] = uchar((row[left / 2] & 0xF0) | i);
                    ++left;
                }
                if (!(right & 1) && right >= left) {
                    row[right / 2] = uchar((row[right / 2] & 0x0F) | (i << 4));
                    --right;
                }
                // Multiplying by 17 puts the index in both halves: 5 becomes 0x55.
                if (right > left)
                    std::memset(row + left / 2, i * 17, size_t((right + 1 - left) / 2));
            }
        }
        break;
    }
    case 8: {
        // At 8 bits a pixel is one palette index, so each row is a single memset.
        const uchar i = uchar(PixelConverter::NearestColor256(c0, c1, c2));
        for (const QRect &rect : region) {
            const QRect r = rect & frame;
            for (int y = r.top(); y <= r.bottom() && !r.isEmpty(); ++y)
                std::memset(Buffer + quint64(y) * stride + r.left(), i, size_t(r.width()));
        }
        break;
    }
    case 16: {
        // Five bits a component, low byte first, with c0 on top and c2 at the bottom; c1 is split
        // over both bytes. Colour 0x0000FF gives b0 = 0 and b1 = 0x7C, the value 0x7C00.
        const uchar b0 = uchar((((c1 >> 3) & 7) << 5) | (c2 >> 3));
        const uchar b1 = uchar(((c0 >> 3) << 2) | (c1 >> 6));
        for (const QRect &rect : region) {
            const QRect r = rect & frame;
            for (int y = r.top(); y <= r.bottom() && !r.isEmpty(); ++y) {
                uchar *p = Buffer + quint64(y) * stride + quint64(r.left()) * 2;
                for (int x = 0; x < r.width(); ++x, p += 2) {
                    p[0] = b0;
                    p[1] = b1;
                }
            }
        }
        break;
    }
    case 24:
        for (const QRect &rect : region) {
            const QRect r = rect & frame;
            for (int y = r.top(); y <= r.bottom() && !r.isEmpty(); ++y) {
                uchar *p = Buffer + quint64(y) * stride + quint64(r.left()) * 3;
                for (int x = 0; x < r.width(); ++x, p += 3) {
                    // The lowest byte of colour goes first in memory.
                    p[0] = uchar(c0);
                    p[1] = uchar(c1);
                    p[2] = uchar(c2);
                }
            }
        }
        break;
    default:
        return KR_E_FAIL;
    }
    return KR_S_OK;
}

} // namespace KR
