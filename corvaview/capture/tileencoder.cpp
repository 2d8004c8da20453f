#include "corvaview/capture/tileencoder.h"
#include "corvaview/capture/captureconfig.h"
#include "corvaview/capture/repeatshare.h"
#include <cstring>

namespace KR {

namespace {

// A many-colour tile is merged only when its 256th colour turned up late: such a tile has
// only a few colours more than a palette takes, and merging them costs little colour. Merges
// are tried from the level's tolerance up in steps of 4 until one keeps at most 255 colours: a
// tile of 1,024 colours that needs five steps comes out at half the bytes of its JPEG and 10 dB
// closer, where stopping after two tries sent the JPEG. A level of exact colours (tolerance 0)
// merges such a tile too, from the first step that merges anything.
constexpr quint32 kMergeWhenSeen = 2; // at least 1/2 of the pixels before the 256th colour
// Colours above which a tile counts as a picture where the palette is lossy anyway: more than a
// palette of nibbles holds.
constexpr int kPictureColours = 16;
// A JPEG tile that fills this much of its budget takes its step without a try of the step above.
constexpr quint64 kFullNumerator = 9, kFullDenominator = 10;

// Mean spread of chroma inside a 2 x 2 block (red and blue against green, in levels) above
// which halving chroma loses more than keeping it whole costs: photos and real video stay at a
// few levels, independent colour noise is near 70. Such tiles keep chroma whole at every level:
// halved, a frame of colour noise at level 4 takes about 0.6 of the bytes and half the time but
// falls from about 22 to 12.5 dB, below what the level promises for it.
constexpr int kBusyChroma = 24;

// Whether the tile's colour changes within 2 x 2 blocks, so that JPEG's halved chroma would
// smear it. Every other block row and column is enough to tell.
bool busyChroma(const TileImage &tile)
{
    if ((tile.bitsPerPixel != 24 && tile.bitsPerPixel != 32) || tile.width < 2 || tile.height < 2)
        return false;
    const int step = tile.bitsPerPixel / 8;
    quint64 spread = 0, blocks = 0;
    for (quint32 y = 0; y + 1 < tile.height; y += 4) {
        const uchar *r0 = tile.pixels + quint64(y) * tile.bytesPerLine;
        const uchar *r1 = r0 + tile.bytesPerLine;
        for (quint32 x = 0; x + 1 < tile.width; x += 4, ++blocks) {
            const uchar *p[4] = {r0 + x * step, r0 + (x + 1) * step, r1 + x * step, r1 + (x + 1) * step};
            int rg[4], bg[4], srg = 0, sbg = 0;
            for (int i = 0; i < 4; ++i) {
                rg[i] = int(p[i][2]) - p[i][1];
                bg[i] = int(p[i][0]) - p[i][1];
                srg += rg[i];
                sbg += bg[i];
            }
            for (int i = 0; i < 4; ++i)
                spread += quint64(qAbs(4 * rg[i] - srg) + qAbs(4 * bg[i] - sbg));
        }
    }
    // spread sums 4 x the deviation over 4 pixels and 2 differences per block.
    return blocks && spread > quint64(kBusyChroma) * 32 * blocks;
}

int maskOf(int bits)
{
    return bits >= 8 ? 0xFF : (0xFF << (8 - qMax(0, bits))) & 0xFF;
}

} // namespace

TileEncoder::TileEncoder(CaptureConfig *config)
    : m_config(config), m_zlib(ZlibCodec::Mode::Compress)
{
}
TileEncoder::~TileEncoder() = default;

TileEncoder::Settings TileEncoder::ReadSettings(CaptureConfig *config)
{
    Settings s;
    if (!config)
        return s;
    s.useGip = config->GetUseGip();
    s.quality = config->GetQuality();
    s.gipPalette = config->GetGipPalette();
    s.gipDepth = config->GetGipDepth();
    s.gipBits = config->GetGipBits();
    s.gipTolerance = config->GetGipTolerance();
    return s;
}

int TileEncoder::JpegQuality(int level)
{
    switch (level) {
    case 8:
        return 100;
    case 4:
        return 75;
    case 2:
        return 50;
    default:
        return 25;
    }
}

long TileEncoder::Prepare(quint32 maxTileBytes)
{
    if (!maxTileBytes)
        return KR_E_INVALIDARG;
    const quint32 room = qMax(2 * maxTileBytes, ZlibCodec::CompressBound(maxTileBytes));
    long hr = m_zlib.Reserve(room);
    if (KR_SUCCEEDED(hr))
        hr = m_jpeg.Reserve(qMax(room, 1024u));
    return KR_FAILED(hr) ? hr : KR_S_OK;
}

long TileEncoder::tryZlib(const TileImage &tile, quint32 budget, RawCoding coding)
{
    const quint32 bytes = tile.Bytes();
    long hr = Prepare(bytes);
    if (KR_FAILED(hr))
        return hr;
    // The compressor gets all the room a stream can need (it wants slack behind the stream);
    // one over the budget is refused afterwards.
    quint32 length = m_zlib.Capacity();
    m_zlib.SetLength(0);
    if (!budget)
        return KR_E_ABORT;
    // A raw tile is its rows one behind the other: rows that lie in the frame are packed first.
    const uchar *raw = tile.pixels;
    if (!tile.Packed()) {
        const quint32 row = tile.RowLength();
        if (row > tile.bytesPerLine)
            return KR_E_INVALIDARG;
        hr = m_packed.Reserve(bytes);
        if (KR_FAILED(hr))
            return hr;
        for (quint32 y = 0; y < tile.height; ++y)
            std::memcpy(m_packed.Data() + quint64(y) * row, tile.pixels + quint64(y) * tile.bytesPerLine, row);
        raw = m_packed.Data();
    }
    if (coding == RawCoding::ByContent) {
        // Flat rows through the own codes' match search (faster there, and fewer bytes, than
        // libdeflate), noise with literals only, photos through libdeflate's match finder.
        // Tiles of 4 and 8 bits (the levels that trade colours for speed) take the fixed codes:
        // codes made for the tile saved about a fifth of the bytes on text and photos and a
        // twentieth on noise, for about twice the time (making the codes costs more than the
        // bytes they save). 16-bit noise keeps codes of its own: in the fixed ones its tiles
        // pass the budget.
        const quint32 share = RepeatShare(raw, bytes, tile.bitsPerPixel == 16 ? 2 : 1);
        if (tile.bitsPerPixel <= 8)
            coding = share >= NoiseRepeats ? RawCoding::FixedMatches : RawCoding::FixedLiterals;
        else
            coding = share >= FlatRepeats   ? RawCoding::OwnCodes
                     : share >= NoiseRepeats ? RawCoding::General
                                             : RawCoding::LiteralsOnly;
    }
    if (coding == RawCoding::FixedMatches) {
        // The fixed codes want room for their longest stream, which may pass the budget; a
        // stream that does is made again with the own codes, which stop exactly at the budget.
        hr = m_zlib.EncodeFixedCodes(raw, bytes, m_zlib.Data(), &length, true);
        if (KR_SUCCEEDED(hr) && length <= budget) {
            m_zlib.SetLength(length);
            return KR_S_OK;
        }
        length = m_zlib.Capacity();
        coding = RawCoding::OwnCodes;
    }
    // The own codes need no slack: they stop before writing a stream over the budget.
    if (coding != RawCoding::General)
        length = qMin(length, budget);
    switch (coding) {
    case RawCoding::OwnCodes:
        hr = m_zlib.EncodeOwnCodes(raw, bytes, m_zlib.Data(), &length);
        break;
    case RawCoding::FixedLiterals:
        // The fixed codes want room for their longest stream; with less, the own codes stop
        // exactly at the room.
        hr = m_zlib.EncodeFixedCodes(raw, bytes, m_zlib.Data(), &length, false);
        if (hr != KR_E_ABORT)
            break;
        Q_FALLTHROUGH();
    case RawCoding::LiteralsOnly:
        hr = m_zlib.EncodeOwnCodes(raw, bytes, m_zlib.Data(), &length, 0);
        break;
    default:
        hr = m_zlib.Encode(raw, bytes, m_zlib.Data(), &length);
        break;
    }
    if (KR_FAILED(hr))
        return hr;
    if (length > budget)
        return KR_E_ABORT;
    m_zlib.SetLength(length);
    return KR_S_OK;
}

long TileEncoder::tryJpeg(const Settings &settings, const TileImage &tile, quint32 budget)
{
    // The result must stay strictly under the budget.
    if (budget < 2)
        return KR_E_ABORT;
    const long hr = Prepare(tile.Bytes());
    if (KR_FAILED(hr))
        return hr;
    // Rows of 24 and 32 bits go in as they are; the smaller depths are converted once.
    const bool direct = tile.bitsPerPixel == 24 || tile.bitsPerPixel == 32;
    if (!direct && KR_FAILED(m_jpeg.PrepareRgb(tile)))
        return KR_E_INVALIDARG;
    m_jpeg.SetFullChroma(busyChroma(tile));
    // The qualities on offer run from the level's start down in steps of 10 while above 9;
    // step k is quality start - 10 k. The tile takes the first step that fits.
    const int start = JpegQuality(settings.quality);
    const int steps = (start - 10) / 10 + 1;
    auto fits = [&](int step) {
        const int q = start - 10 * step;
        const long attempt = direct ? m_jpeg.EncodeTileImage(tile, q, budget - 1) : m_jpeg.EncodeRgb(q, budget - 1);
        return KR_SUCCEEDED(attempt) && m_jpeg.Length() < budget;
    };
    auto firstFrom = [&](int step) {
        for (; step < steps; ++step) {
            if (fits(step)) {
                m_jpegStep = step;
                return KR_S_OK;
            }
        }
        return KR_E_OUTOFMEMORY;
    };
    // A tile's size falls as its quality falls, and neighbouring tiles (noise, video) tend to
    // need the same step. So the search starts at the step the last stepped-down tile took, and
    // a tile that fits there takes it without a try of the step above when that try cannot pay:
    // the tile fills nine tenths of its budget (ten quality points add more than a tenth), or
    // the step above was over the budget for an earlier tile at most a tenth larger at the hint.
    // Otherwise the step above is tried (an attempt over the budget stops early): when that one
    // fits, the content got easier and the search starts again from the top. When the hint does
    // not fit, the steps below it follow.
    const int hint = qBound(0, m_jpegStep, steps - 1);
    if (hint == 0 || start != m_jpegStart) {
        m_jpegStart = start;
        m_jpegAboveFailed = 0;
        return firstFrom(0);
    }
    if (!fits(hint)) {
        m_jpegAboveFailed = 0;
        return firstFrom(hint + 1);
    }
    const quint64 size = m_jpeg.Length();
    if (size * kFullDenominator >= quint64(budget) * kFullNumerator ||
        (m_jpegAboveFailed && size * kFullDenominator >= quint64(m_jpegAboveFailed) * kFullNumerator))
        return KR_S_OK;
    // The tile at the hint is kept aside while the step above is tried.
    m_jpegKept.Reset();
    if (KR_FAILED(m_jpegKept.Reserve(m_jpeg.Length())) ||
        KR_FAILED(m_jpegKept.Append(m_jpeg.Data(), m_jpeg.Length())))
        return KR_S_OK;
    if (fits(hint - 1)) {
        m_jpegAboveFailed = 0;
        // The content got easier: the search starts again from the top, down to the step just
        // made, which is kept aside rather than made again when none above it fits.
        const int made = hint - 1;
        if (made == 0) {
            m_jpegStep = 0;
            return KR_S_OK;
        }
        m_jpegKept.Reset();
        if (KR_FAILED(m_jpegKept.Reserve(m_jpeg.Length())) ||
            KR_FAILED(m_jpegKept.Append(m_jpeg.Data(), m_jpeg.Length())))
            return firstFrom(0);
        for (int step = 0; step < made; ++step) {
            if (fits(step)) {
                m_jpegStep = step;
                return KR_S_OK;
            }
        }
        m_jpegStep = made;
        m_jpeg.Reset();
        return m_jpeg.Append(m_jpegKept.Data(), m_jpegKept.Length());
    }
    m_jpegAboveFailed = quint32(size);
    m_jpeg.Reset();
    return m_jpeg.Append(m_jpegKept.Data(), m_jpegKept.Length());
}

long TileEncoder::tryFixedGip(const Settings &settings, const TileImage &tile, quint32 budget)
{
    long hr = m_fixedPalette.LoadFixed(settings.gipPalette);
    if (KR_FAILED(hr))
        return hr;
    // The levels' palettes (the web cube, the greys) map each pixel directly; others go
    // through the tile's colours.
    hr = m_gip.EncodeFixed(tile, settings.gipBits, m_fixedPalette);
    if (hr != KR_E_NOTIMPL)
        return KR_SUCCEEDED(hr) && m_gip.Length() <= budget ? KR_S_OK : KR_E_ABORT;
    hr = m_builder.IndexTile(tile.pixels, tile.bitsPerPixel, tile.width, tile.height, tile.bytesPerLine,
                             settings.gipBits);
    if (KR_SUCCEEDED(hr))
        hr = m_fixedPalette.MapToFixed(m_builder);
    if (KR_SUCCEEDED(hr))
        hr = m_gip.Encode(tile, 0, settings.gipDepth, m_builder);
    if (KR_FAILED(hr))
        return hr;
    return m_gip.Length() <= budget ? KR_S_OK : KR_E_ABORT;
}

long TileEncoder::tryMergedGip(const Settings &settings, const TileImage &tile, quint32 budget)
{
    long hr = m_builder.IndexTile(tile.pixels, tile.bitsPerPixel, tile.width, tile.height, tile.bytesPerLine,
                                  settings.gipBits);
    if (KR_FAILED(hr))
        return hr;
    // Colours kept to fewer bits lie at least a step apart: a tolerance under that step merges
    // nothing, so the tries start at the first tolerance of the level's series that can.
    const int step = settings.gipBits >= 8 ? 1 : 1 << (8 - qMax(1, settings.gipBits));
    int t = settings.gipTolerance;
    while (t < step)
        t += 4;
    for (; t < 128; t += 4) {
        // A merge that keeps more than 255 colours is given up as soon as it has that many.
        if (m_tolerancePalette.Rebuild(m_builder, t, ColourCounter::MaxColours) != KR_S_OK)
            continue;
        hr = m_gip.Encode(tile, t, settings.gipDepth, m_builder, &m_tolerancePalette);
        if (KR_FAILED(hr))
            return hr;
        return m_gip.Length() <= budget ? KR_S_OK : KR_E_ABORT;
    }
    return KR_E_ABORT;
}

long TileEncoder::EncodeTile(const TileImage &tile, int number, quint32 budget, int *codec, quint32 *size,
                             const uchar **data)
{
    Q_UNUSED(number);
    return EncodeTile(ReadSettings(m_config), tile, budget, codec, size, data);
}

long TileEncoder::EncodeTile(const Settings &settings, const TileImage &tile, quint32 budget, int *codec,
                             quint32 *size, const uchar **data)
{
    *codec = 0;
    *size = 0xFFFFFFFFu;
    *data = nullptr;
    if (!tile.pixels || !tile.width || !tile.height || !tile.bytesPerLine)
        return KR_E_INVALIDARG;
    auto take = [&](int code, const ByteBuffer &buffer) {
        *codec = code;
        *size = buffer.Length();
        *data = buffer.Data();
        return KR_S_OK;
    };
    if (tile.bitsPerPixel < 24) {
        if (KR_SUCCEEDED(tryZlib(tile, budget, RawCoding::ByContent)))
            return take(CodecZlib, m_zlib);
        if (KR_SUCCEEDED(tryJpeg(settings, tile, budget)))
            return take(CodecJpeg, m_jpeg);
        return KR_E_OUTOFMEMORY;
    }
    const bool fixedPalette = settings.useGip && settings.gipPalette != -1;
    bool jpegTried = false;
    if (fixedPalette) {
        if (KR_SUCCEEDED(tryFixedGip(settings, tile, budget)))
            return take(CodecGip, m_gip);
    } else {
        const int mask = settings.useGip ? maskOf(settings.gipBits) : 0xFF;
        // Where the palette keeps fewer bits than the frame (the level is lossy anyway), a tile
        // of more colours than a palette of nibbles holds is a picture: JPEG at the level's start
        // quality makes it smaller and closer than its palette does, in less time.
        const bool lossyPalette = settings.useGip && settings.gipBits < 8;
        // A sparse sample tells most pictures apart in a fraction of a full count.
        int colours = lossyPalette && m_counter.SampleExceeds(tile, mask, kPictureColours)
            ? kPictureColours + 1
            : m_counter.Count(tile, mask, lossyPalette ? kPictureColours : int(ColourCounter::MaxColours));
        if (lossyPalette && colours > kPictureColours) {
            // A tile whose 256th colour turns up only in its second half is a palette tile with
            // a few colours too many, not a picture: merged, it is smaller and closer than its
            // JPEG. A picture passes that many colours in its first rows or never: every other
            // row of its first half tells the first, and only a tile that passes late has its
            // colours counted.
            const quint64 pixels = quint64(tile.width) * tile.height;
            const quint32 at = settings.gipTolerance > 0 ? m_counter.ManyColoursAt(tile, mask, tile.height / 2) : 0;
            bool late = false;
            if (at && at * kMergeWhenSeen >= pixels) {
                colours = m_counter.Count(tile, mask);
                late = colours > ColourCounter::MaxColours && m_counter.PixelsSeen() * kMergeWhenSeen >= pixels;
            }
            if (late && KR_SUCCEEDED(tryMergedGip(settings, tile, budget)))
                return take(CodecGip, m_gip);
            if (KR_SUCCEEDED(tryJpeg(settings, tile, budget)))
                return take(CodecJpeg, m_jpeg);
            jpegTried = true;
            colours = late ? -1 : m_counter.Count(tile, mask); // -1: merged already
        }
        if (colours >= 1 && colours <= ColourCounter::MaxColours) {
            if (settings.useGip) {
                if (KR_SUCCEEDED(m_gip.EncodeExact(m_counter, settings.gipDepth)) && m_gip.Length() <= budget)
                    return take(CodecGip, m_gip);
            } else if (KR_SUCCEEDED(tryZlib(tile, budget,
                                            colours <= GipEncoder::FewColours ? RawCoding::OwnCodes
                                                                              : RawCoding::General))) {
                return take(CodecZlib, m_zlib);
            }
        } else if (colours > ColourCounter::MaxColours && settings.useGip &&
                   m_counter.PixelsSeen() * kMergeWhenSeen >= m_counter.Pixels() &&
                   KR_SUCCEEDED(tryMergedGip(settings, tile, budget))) {
            return take(CodecGip, m_gip);
        }
    }
    if (!jpegTried && KR_SUCCEEDED(tryJpeg(settings, tile, budget)))
        return take(CodecJpeg, m_jpeg);
    if (KR_SUCCEEDED(tryZlib(tile, budget)))
        return take(CodecZlib, m_zlib);
    return KR_E_OUTOFMEMORY;
}

} // namespace KR
