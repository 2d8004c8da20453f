#include "corvaview/capture/tileencoder.h"
#include "corvaview/capture/captureconfig.h"

namespace KR {

TileEncoder::TileEncoder(CaptureConfig *config) : m_config(config), m_zlib(ZlibCodec::Mode::Compress) {}
TileEncoder::~TileEncoder() = default;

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

long TileEncoder::tryZlib(const TileImage &tile, quint32 budget)
{
    const quint32 bytes = tile.Bytes();
    long hr = Prepare(bytes);
    if (KR_FAILED(hr))
        return hr;
    // A stream over the budget is refused anyway, so the compressor gets no more room.
    quint32 length = qMin(m_zlib.Capacity(), budget);
    m_zlib.SetLength(0);
    if (!length)
        return KR_E_ABORT;
    hr = m_zlib.Encode(tile.pixels, bytes, m_zlib.Data(), &length);
    if (KR_FAILED(hr))
        return hr;
    m_zlib.SetLength(length);
    return KR_S_OK;
}

long TileEncoder::tryJpeg(const TileImage &tile, quint32 budget)
{
    // The result must stay strictly under the budget.
    if (budget < 2)
        return KR_E_ABORT;
    long hr = Prepare(tile.Bytes());
    if (KR_SUCCEEDED(hr))
        hr = m_jpeg.PrepareRgb(tile);
    if (KR_FAILED(hr))
        return hr;
    for (int q = JpegQuality(m_config->GetQuality()); q > 9; q -= 10) {
        if (KR_SUCCEEDED(m_jpeg.EncodeRgb(q, budget - 1)) && m_jpeg.Length() < budget)
            return KR_S_OK;
    }
    return KR_E_OUTOFMEMORY;
}

long TileEncoder::tryGip(const TileImage &tile, quint32 budget)
{
    long hr = m_builder.IndexTile(tile.pixels, tile.bitsPerPixel, tile.width, tile.height, tile.bytesPerLine,
                                  m_config->GetGipBits());
    if (KR_FAILED(hr))
        return hr;
    const int palette = m_config->GetGipPalette();
    const int depth = m_config->GetGipDepth();
    if (palette == -1) {
        int count = m_builder.Count();
        int t = m_config->GetGipTolerance();
        int chosen = t;
        bool rebuilt = false;
        while (count > 255 && quint32(t) < 128) {
            // A merge that keeps more than 255 colours is only counted, unless it is the last one
            // tried: the next merge replaces everything it would have set.
            const bool lastTry = quint32(t) + 4 >= 128;
            if (KR_FAILED(m_tolerancePalette.Rebuild(m_builder, t, lastTry ? -1 : 255))) {
                rebuilt = false;
                break;
            }
            count = m_tolerancePalette.Count();
            chosen = t;
            rebuilt = true;
            t += 4;
        }
        hr = m_gip.Encode(tile, chosen, depth, m_builder, rebuilt ? &m_tolerancePalette : nullptr);
    } else {
        hr = m_fixedPalette.LoadFixed(palette);
        if (KR_SUCCEEDED(hr))
            hr = m_fixedPalette.MapToFixed(m_builder);
        if (KR_SUCCEEDED(hr))
            hr = m_gip.Encode(tile, 0, depth, m_builder);
    }
    if (KR_FAILED(hr))
        return hr;
    return m_gip.Length() <= budget ? KR_S_OK : KR_E_ABORT;
}

long TileEncoder::EncodeTile(const TileImage &tile, int number, quint32 budget, int *codec, quint32 *size,
                             const uchar **data)
{
    Q_UNUSED(number);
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
        if (KR_SUCCEEDED(tryZlib(tile, budget)))
            return take(CodecZlib, m_zlib);
        if (KR_SUCCEEDED(tryJpeg(tile, budget)))
            return take(CodecJpeg, m_jpeg);
        return KR_E_OUTOFMEMORY;
    }
    if (m_config->GetUseGip() && KR_SUCCEEDED(tryGip(tile, budget)))
        return take(CodecGip, m_gip);
    if (KR_SUCCEEDED(tryJpeg(tile, budget)))
        return take(CodecJpeg, m_jpeg);
    if (KR_SUCCEEDED(tryZlib(tile, budget)))
        return take(CodecZlib, m_zlib);
    return KR_E_OUTOFMEMORY;
}

} // namespace KR
