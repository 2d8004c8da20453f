/*
 * Decode sorts each packet by its first byte and its flags: display, region and end messages are
 * handled at once, while full-frame records and tile items go through parse. There m_state carries
 * an unfinished item from one packet to the next. A tile's compressed bytes gather in m_assembly,
 * are decoded into m_tilePixels by decodeTile, and reach the viewer and the shadow frame through
 * showTile. A display message has to come first, because parse refuses both kinds of item while no
 * frame buffer exists. m_display only borrows m_frameBuffer, so it is pointed at the buffer again
 * whenever that may have moved.
 */
#include "corvaview/capture/fullframezipdecoder.h"
#include "corvaview/capture/desktopgeometry.h"
#include "corvaview/capture/pixelconverter.h"

namespace KR {

namespace {

// Reads a big-endian number: the bytes 1 and 2 give 258. The caller checks that both bytes are
// there.
quint32 readU16(const uchar *p)
{
    return quint32(p[0]) << 8 | p[1];
}

} // namespace

// Both interfaces are kept as plain pointers and not owned, so they must outlive the decoder.
// Either may be null, which is checked before each use.
FullFrameZipDecoder::FullFrameZipDecoder(IRemoteDrawEvent *draw, IDecoderError *errors, const QString &name,
                                         QObject *parent)
    : QObject(parent), DebugObject(name), m_draw(draw), m_errors(errors), m_zlib(ZlibCodec::Mode::Decompress)
{
}

FullFrameZipDecoder::~FullFrameZipDecoder() = default;

// Reset frees m_assembly, so the room for the largest item is reserved after it. That Reserve
// alone decides the result.
long FullFrameZipDecoder::Init()
{
    Reset();
    return m_assembly.Reserve(MaxItemBytes);
}

// The geometry lets go of the frame buffer before the buffer is freed, so it never points at
// released memory. The two report flags are left as they are, so a reset does not make a problem
// reportable again.
long FullFrameZipDecoder::Reset()
{
    m_display.BorrowBuffer(nullptr, 0);
    m_frameBuffer.Free();
    m_tilePixels.Free();
    m_assembly.Free();
    m_frameSize = QSize();
    m_frameDepth = 0;
    m_expectedLength = 0;
    m_state = ExpectHead;
    m_synced = false;
    return KR_S_FALSE;
}

// The flag is set before the callback, so a call that comes back into the decoder cannot report a
// second time.
void FullFrameZipDecoder::unrecognised()
{
    if (m_unrecognisedReported)
        return;
    m_unrecognisedReported = true;
    if (m_errors)
        m_errors->UnrecognizedMedia();
}

void FullFrameZipDecoder::corrupt(const QString &text)
{
    if (m_corruptReported)
        return;
    m_corruptReported = true;
    if (m_errors)
        m_errors->CorruptMedia(text);
}

long FullFrameZipDecoder::Decode(const uchar *data, quint32 length, int flags)
{
    if (!data || !length)
        return KR_E_INVALIDARG;
    // Without FlagFirst the packet carries on the item in progress, so its first byte may be
    // compressed data and must not be taken for a message type.
    if (!(flags & FlagFirst)) {
        // A payload given up half read leaves its item's rest, and whatever follows it, to the
        // packets after it: they are dropped until a packet starts with a head again.
        if (!m_synced)
            return KR_E_FAIL;
        return parse(data, length);
    }
    switch (data[0]) {
    case 0:
    case 1:
        m_zlib.Reset();
        m_synced = true;
        return parse(data, length);
    case 2:
    case 3:
    case 4:
        // A packet that starts with a tile head ends whatever item was half collected. Without
        // this, parse would append the new head to the old tile's bytes.
        m_state = ExpectHead;
        m_lastFlag = false;
        m_codec = 2;
        m_synced = true;
        return parse(data, length);
    case 10:
        return displayInfo(data, length);
    case 11: {
        if (length < 9)
            return KR_E_FAIL;
        // The message holds left, top, right and bottom, while QRect wants a size: 100, 50, 300,
        // 250 becomes a rectangle of 200 by 200 at (100, 50).
        const int left = int(readU16(data + 1)), top = int(readU16(data + 3));
        const QRect rect(left, top, int(readU16(data + 5)) - left, int(readU16(data + 7)) - top);
        return m_draw ? m_draw->EventRemoteROI(rect) : KR_S_FALSE;
    }
    case 12:
        return m_draw ? m_draw->EventRemoteEnd() : KR_S_FALSE;
    default:
        unrecognised();
        return KR_E_FAIL;
    }
}

long FullFrameZipDecoder::displayInfo(const uchar *data, quint32 length)
{
    // The length alone tells the two forms apart: exactly 6 bytes is the short one, 16 or more the
    // full one, and anything else is refused before a field is read.
    const bool shortForm = length < 7;
    if (shortForm && length < 6)
        return KR_E_FAIL;
    if (!shortForm && length < 16)
        return KR_E_FAIL;
    long hr = m_display.SetGeometryFromDisplayInfo(data, length);
    if (KR_FAILED(hr)) {
        // A size no display has: nothing is drawn until a sound one arrives.
        m_display.BorrowBuffer(nullptr, 0);
        // An invalid size makes hasFrame false, so parse turns down items until a display message
        // succeeds.
        m_frameSize = QSize();
        return hr;
    }
    const QSize size(int(m_display.Width), int(m_display.Height));
    const int depth = int(m_display.BitsPerPixel);
    quint64 bytes = m_display.FrameBytes;
    bool resize = size != m_frameSize || depth != m_frameDepth;
    if (shortForm) {
        QRect desktop;
        DesktopGeometry::GetDesktopRect(&desktop);
        // A frame wider than the local desktop gets room for four times its width and height;
        // without a local desktop to measure, the frame's own size.
        const quint64 local = quint64(4 * qMax(0, desktop.width())) * quint64(4 * qMax(0, desktop.height())) * quint32(depth) / 8;
        if (m_display.Width > quint32(qMax(0, desktop.width())) && local) {
            // On a 1920 by 1080 desktop at 32 bits the cap is 7680 * 4320 * 4 = 132710400 bytes; a
            // frame that needs less keeps its own size.
            bytes = qMin<quint64>(local, m_display.FrameBytes);
            resize = true;
        }
    }
    if (resize) {
        if (!bytes || KR_FAILED(m_frameBuffer.Reserve(quint32(bytes)))) {
            m_frameBuffer.Free();
            m_frameSize = QSize();
            m_frameDepth = 0;
            return KR_E_OUTOFMEMORY;
        }
        m_frameBuffer.SetLength(quint32(bytes));
        m_frameSize = size;
        m_frameDepth = depth;
    }
    // Done even when nothing was resized, since SetGeometryFromDisplayInfo has just rewritten
    // m_display and Reserve may have moved the buffer.
    m_display.BorrowBuffer(m_frameBuffer.Data(), m_frameBuffer.Length());
    hr = KR_S_FALSE;
    if (m_draw)
        hr = m_draw->EventRemoteDisplay(size, depth, int(m_display.TileColumns), int(m_display.TileRows),
                                        int(m_display.TileWidth), int(m_display.TileHeight),
                                        int(m_display.LastTileWidth), int(m_display.LastTileHeight));
    return shortForm ? KR_E_FAIL : hr;
}

// Walks the packet as a state machine, one head or one piece of payload a turn, and leaves m_state
// where the packet ends so that the next one can go on from there. Errors that lose the place in
// the stream clear m_synced, which makes Decode drop continuing packets. The result is that of the
// last item finished in this packet.
long FullFrameZipDecoder::parse(const uchar *data, quint32 length)
{
    long hr = KR_S_OK;
    quint32 at = 0;
    while (at < length) {
        const uchar *p = data + at;
        const quint32 left = length - at;
        if (m_state == ExpectHead) {
            if (p[0] == 0) {
                // The record is the type byte and the whole tile map, and it cannot be split: at
                // least 1 + MapBytes bytes must be left in this packet.
                if (left <= DisplayContext::MapBytes || !hasFrame()) {
                    m_synced = false;
                    return KR_E_FAIL;
                }
                m_display.AttachTileMapRecord(p, left);
                m_display.BorrowBuffer(m_frameBuffer.Data(), m_frameBuffer.Length());
                at += 1 + DisplayContext::MapBytes;
                // With no changed tiles there is nothing to inflate, so the rest of the packet is
                // ignored and the state stays at ExpectHead.
                const quint32 bytes = m_display.GetChangedTileBytes();
                if (!bytes || KR_FAILED(m_tilePixels.Reserve(bytes)))
                    return KR_S_FALSE;
                // The length set here is the room offered to the inflater in the FullFrame state,
                // which may only be reached with the next packet.
                m_tilePixels.SetLength(bytes);
                m_state = FullFrame;
            } else if (p[0] >= 2 && p[0] <= 4) {
                if (left < 5 || !hasFrame()) {
                    m_synced = false;
                    return KR_E_FAIL;
                }
                // The top bit marks the last tile and the other fifteen are its number. A head of
                // 2, 0x80, 0x05, 0x01, 0x00 means codec 2, last tile, number 5, and 256 bytes of
                // payload.
                const quint32 word = readU16(p + 1);
                const quint32 number = word & 0x7FFF;
                if (number >= DisplayContext::MaxTiles) {
                    m_synced = false;
                    corrupt(QStringLiteral("Invalid tile number"));
                    return KR_E_FAIL;
                }
                m_codec = p[0];
                m_lastFlag = (word & 0x8000) != 0;
                m_tileNumber = int(number);
                // Tiles are numbered row by row: with four columns, number 5 is column 1 of row 1.
                m_column = number % m_display.TileColumns;
                m_row = number / m_display.TileColumns;
                const QSize size = m_display.GetTileSize(m_column, m_row);
                m_tileWidth = quint32(size.width());
                m_tileHeight = quint32(size.height());
                m_tileBytesPerLine = PixelConverter::RowBytes(m_tileWidth, int(m_display.BitsPerPixel));
                m_expectedLength = readU16(p + 3);
                // Reset frees this buffer and only Init reserves it again, so the room may be
                // missing here.
                if (m_assembly.Capacity() < MaxItemBytes)
                    m_assembly.Reserve(MaxItemBytes);
                m_assembly.Reset();
                // A failed Reserve is not noticed here but in decodeTile, which compares the
                // capacity with the tile's size.
                const quint32 tileBytes = m_tileBytesPerLine * m_tileHeight;
                if (tileBytes)
                    m_tilePixels.Reserve(tileBytes);
                at += 5;
                m_state = Collecting;
                // An empty payload has no byte that would bring the loop to the collecting branch,
                // so the tile is finished at once.
                if (m_expectedLength == 0) {
                    hr = decodeTile();
                    m_state = ExpectHead;
                }
            } else {
                m_synced = false;
                unrecognised();
                return KR_E_FAIL;
            }
        } else if (m_state == FullFrame) {
            // The compressed frame is the whole rest of the packet, so the next byte to arrive is
            // a head whether or not this one inflates.
            m_state = ExpectHead;
            quint32 produced = m_tilePixels.Length();
            hr = m_zlib.Decode(p, left, m_tilePixels.Data(), &produced);
            if (KR_FAILED(hr) || KR_FAILED(m_display.ScatterChangedTiles(m_tilePixels.Data(), produced))) {
                corrupt(QStringLiteral("Error while inflating ZIP stream"));
                hr = KR_E_ABORT;
            } else {
                m_lastFlag = true;
            }
            return hr;
        } else {
            // A payload of 1000 bytes with 600 in this packet takes the other 400 from the next,
            // and what follows them there is read as a new head. The count wanted is never zero,
            // as empty payloads were dealt with at the head, so each turn moves forward.
            const quint32 wanted = m_expectedLength - m_assembly.Length();
            const quint32 piece = qMin(left, wanted);
            if (KR_FAILED(m_assembly.Append(p, piece))) {
                m_state = ExpectHead;
                m_synced = false;
                corrupt(QString());
                return KR_E_FAIL;
            }
            at += piece;
            if (m_assembly.Length() == m_expectedLength) {
                // A tile that fails to decode does not clear m_synced: its length was known, so
                // the next head is still found.
                hr = decodeTile();
                m_state = ExpectHead;
            }
        }
    }
    return hr;
}

// Decodes the collected item with the codec named in its head and passes the pixels to showTile.
// It also ends the item: m_assembly and m_lastFlag are cleared on success and failure alike, and a
// failure is reported here.
long FullFrameZipDecoder::decodeTile()
{
    const quint32 tileBytes = m_tileBytesPerLine * m_tileHeight;
    long hr;
    quint32 produced = tileBytes;
    if (!tileBytes) {
        // A cell of a frame narrower than its grid has no pixels: nothing to draw.
        hr = KR_S_FALSE;
    } else if (m_tilePixels.Capacity() < tileBytes || !m_assembly.Length() || !cellUnchanged()) {
        // Reached when the tile buffer could not be reserved, the payload is empty, or the grid
        // changed while the item was being collected.
        hr = KR_E_ABORT;
    } else {
        switch (m_codec) {
        case 2:
            hr = m_zlib.Decode(m_assembly.Data(), m_assembly.Length(), m_tilePixels.Data(), &produced);
            if (KR_SUCCEEDED(hr) && produced != tileBytes)
                hr = KR_E_ABORT;
            break;
        case 3:
            hr = m_jpeg.DecodeImage(m_assembly.Data(), m_assembly.Length(), m_tilePixels.Data(), &produced,
                                    int(m_display.BitsPerPixel), m_tileWidth, m_tileHeight, m_tileBytesPerLine);
            break;
        case 4:
            hr = m_gip.Decode(m_tilePixels.Data(), &produced, int(m_display.BitsPerPixel), m_tileWidth, m_tileHeight,
                              m_tileBytesPerLine, m_assembly.Data(), m_assembly.Length());
            break;
        default:
            hr = KR_E_NOTIMPL;
            break;
        }
        // Only KR_S_OK draws: another success code from a codec shows nothing and is not reported
        // as corrupt.
        if (hr == KR_S_OK)
            hr = showTile(produced);
    }
    // Emptied only now, because showTile passes the payload's length on to the viewer.
    m_assembly.Reset();
    if (hr == KR_E_NOTIMPL)
        unrecognised();
    else if (KR_FAILED(hr))
        corrupt(QString());
    m_lastFlag = false;
    return hr;
}

bool FullFrameZipDecoder::cellUnchanged() const
{
    // A new display size or depth between an item's head and its last byte leaves a tile cut for
    // the old grid: it fits no cell of the new one.
    return m_display.GetTileSize(m_column, m_row) == QSize(int(m_tileWidth), int(m_tileHeight))
           && PixelConverter::RowBytes(m_tileWidth, int(m_display.BitsPerPixel)) == m_tileBytesPerLine;
}

// Converts the decoded tile to a 32-bit image for the viewer, then stores the unconverted pixels
// in the shadow frame, which keeps the remote depth.
long FullFrameZipDecoder::showTile(quint32 produced)
{
    // Codecs report how much they wrote; anything but a full tile would leave pixels of an earlier
    // tile in the picture.
    if (produced != m_tileBytesPerLine * m_tileHeight)
        return KR_E_ABORT;
    m_tilePixels.SetLength(produced);
    QImage image(int(m_tileWidth), int(m_tileHeight), QImage::Format_RGB32);
    if (image.isNull())
        return KR_E_FAIL;
    long hr = PixelConverter::ConvertPixels(m_tileWidth, m_tileHeight, m_tilePixels.Data(), int(m_display.BitsPerPixel),
                                            m_tileBytesPerLine, image.bits(), 32, quint32(image.bytesPerLine()));
    if (KR_FAILED(hr))
        return hr;
    // The position uses the grid's nominal tile size and the extent the tile's own. With tiles 64
    // wide, column 3 starts at 192 even if that last column is only 20 wide.
    const QRect rect(int(m_column * m_display.TileWidth), int(m_row * m_display.TileHeight), int(m_tileWidth),
                     int(m_tileHeight));
    if (m_draw)
        m_draw->EventRemoteTile(m_tileNumber, rect, m_lastFlag, image, int(m_assembly.Length()));
    // A frame kept smaller than the presenter's (see displayInfo) has no room for the far tiles:
    // they are shown, just not kept.
    m_display.WriteTile(m_tilePixels.Data(), m_tilePixels.Length(), m_column, m_row);
    return KR_S_OK;
}

} // namespace KR

#include "moc_fullframezipdecoder.cpp"
