#include "corvaview/capture/jpegencoder.h"
#include "corvaview/capture/jpegcommon.h"
#include "corvaview/capture/pixelconverter.h"

namespace KR {

struct JpegEncoder::State {
    jpeg_compress_struct info{};
    JpegErrorManager errors{};
    jpeg_destination_mgr destination{};
    uchar *output = nullptr;
    quint32 room = 0;
    bool created = false;
    ByteBuffer rgb;
    quint32 width = 0;
    quint32 height = 0;
    // The colour space and quality the parameters were last set for: they are set again only
    // when one of them changes.
    int space = -1;
    int quality = -1;
    // Chroma at full resolution (4:4:4) instead of halved both ways (4:2:0): asked for, and as
    // last set.
    bool fullChroma = false;
    int chromaSet = -1;
    JSAMPROW rows[64];
};

namespace {

void initDestination(j_compress_ptr) {}

// The output may not grow past its room: a try that reaches it has already lost.
boolean emptyOutput(j_compress_ptr info)
{
    std::longjmp(reinterpret_cast<JpegErrorManager *>(info->err)->jump, 2);
}

void termDestination(j_compress_ptr) {}

// Rows of RGB from the frame layouts: 32 and 24 bits are blue, green, red; 16 bits a 5-5-5
// word; 8 and 4 bits palette indices, which the converter expands to red, green, blue.
bool toRgb(const uchar *pixels, int bits, quint32 width, quint32 height, quint32 bytesPerLine, uchar *rgb)
{
    for (quint32 y = 0; y < height; ++y) {
        const uchar *s = pixels + quint64(y) * bytesPerLine;
        uchar *d = rgb + quint64(y) * width * 3;
        switch (bits) {
        case 32:
        case 24: {
            const int step = bits / 8;
            for (quint32 x = 0; x < width; ++x, s += step, d += 3) {
                d[0] = s[2];
                d[1] = s[1];
                d[2] = s[0];
            }
            break;
        }
        case 16:
            for (quint32 x = 0; x < width; ++x, s += 2, d += 3) {
                d[0] = uchar((s[1] & 0x7C) << 1);
                d[1] = uchar(((s[0] >> 2) & 0x38) | (s[1] << 6));
                d[2] = uchar(s[0] << 3);
            }
            break;
        case 8:
        case 4:
            if (KR_FAILED(PixelConverter::ConvertPixels(width, 1, s, bits, bytesPerLine, d, 24, width * 3)))
                return false;
            break;
        default:
            return false;
        }
    }
    return true;
}

// Parameters for input in that colour space at that quality, kept for the tiles that follow.
void configure(JpegEncoder::State *state, J_COLOR_SPACE space, int components, int quality)
{
    jpeg_compress_struct *info = &state->info;
    const int chroma = state->fullChroma ? 1 : 0;
    if (state->space == int(space) && state->quality == quality && state->chromaSet == chroma)
        return;
    info->in_color_space = space;
    info->input_components = components;
    if (state->space != int(space)) {
        jpeg_set_defaults(info);
        state->chromaSet = -1;
    }
    if (state->quality != quality || state->space != int(space))
        jpeg_set_quality(info, quality, TRUE);
    if (state->chromaSet != chroma) {
        // Luma's factors set the chroma planes' size: 1 keeps them whole, 2 halves them.
        info->comp_info[0].h_samp_factor = info->comp_info[0].v_samp_factor = state->fullChroma ? 1 : 2;
        state->chromaSet = chroma;
    }
    state->space = int(space);
    state->quality = quality;
}

// Plain C frames only between setjmp and longjmp. Rows are handed to the library as they lie,
// bytesPerLine apart, in the colour space given.
long compress(JpegEncoder::State *state, J_COLOR_SPACE space, int components, const uchar *rows, quint32 width,
              quint32 height, quint32 bytesPerLine, int quality)
{
    jpeg_compress_struct *info = &state->info;
    if (setjmp(state->errors.jump)) {
        jpeg_abort_compress(info);
        // Parameters half set by a failed call are set afresh next time.
        state->space = -1;
        state->quality = -1;
        state->chromaSet = -1;
        return KR_E_ABORT;
    }
    configure(state, space, components, quality);
    info->image_width = width;
    info->image_height = height;
    jpeg_start_compress(info, TRUE);
    while (info->next_scanline < info->image_height) {
        const quint32 first = info->next_scanline;
        const quint32 count = qMin<quint32>(height - first, 64);
        for (quint32 i = 0; i < count; ++i)
            state->rows[i] = const_cast<uchar *>(rows) + quint64(first + i) * bytesPerLine;
        jpeg_write_scanlines(info, state->rows, count);
    }
    jpeg_finish_compress(info);
    return KR_S_OK;
}

} // namespace

JpegEncoder::JpegEncoder() : m_state(new State)
{
    m_state->info.err = jpegInstallErrors(&m_state->errors, false);
    if (setjmp(m_state->errors.jump)) {
        SetStatus(KR_E_ABORT);
        return;
    }
    jpeg_create_compress(&m_state->info);
    m_state->created = true;
    m_state->destination.init_destination = initDestination;
    m_state->destination.empty_output_buffer = emptyOutput;
    m_state->destination.term_destination = termDestination;
    m_state->info.dest = &m_state->destination;
}

JpegEncoder::~JpegEncoder()
{
    if (m_state->created)
        jpeg_destroy_compress(&m_state->info);
}

void JpegEncoder::SetFullChroma(bool on)
{
    m_state->fullChroma = on;
}

long JpegEncoder::PrepareRgb(const TileImage &tile)
{
    if (!tile.pixels || !tile.width || !tile.height || !tile.bytesPerLine)
        return KR_E_INVALIDARG;
    if (quint64(tile.width) * tile.height > 0x10000000u)
        return KR_E_INVALIDARG;
    const long hr = m_state->rgb.Reserve(tile.width * tile.height * 3);
    if (KR_FAILED(hr))
        return hr;
    if (!toRgb(tile.pixels, tile.bitsPerPixel, tile.width, tile.height, tile.bytesPerLine, m_state->rgb.Data()))
        return KR_E_INVALIDARG;
    m_state->width = tile.width;
    m_state->height = tile.height;
    return KR_S_OK;
}

long JpegEncoder::EncodeRgb(int quality, quint32 limit)
{
    if (!m_state->created)
        return KR_E_ABORT;
    if (!m_state->width || !Data())
        return KR_E_FAIL;
    SetLength(0);
    const quint32 room = limit && limit < Capacity() ? limit : Capacity();
    m_state->destination.next_output_byte = Data();
    m_state->destination.free_in_buffer = room;
    const long hr = compress(m_state.get(), JCS_RGB, 3, m_state->rgb.Data(), m_state->width, m_state->height,
                             m_state->width * 3, quality);
    if (KR_FAILED(hr))
        return hr;
    SetLength(quint32(room - m_state->destination.free_in_buffer));
    return KR_S_OK;
}

long JpegEncoder::EncodeTileImage(const TileImage &tile, int quality, quint32 limit)
{
    if (tile.bitsPerPixel != 24 && tile.bitsPerPixel != 32) {
        const long hr = PrepareRgb(tile);
        return KR_FAILED(hr) ? hr : EncodeRgb(quality, limit);
    }
    if (!m_state->created)
        return KR_E_ABORT;
    if (!tile.pixels || !tile.width || !tile.height || tile.bytesPerLine < tile.width * quint32(tile.bitsPerPixel / 8))
        return KR_E_INVALIDARG;
    if (!Data() || !Capacity())
        return KR_E_FAIL;
    // The frame's own byte order (blue, green, red, [unused]) goes in without a conversion.
    const bool wide = tile.bitsPerPixel == 32;
    SetLength(0);
    const quint32 room = limit && limit < Capacity() ? limit : Capacity();
    m_state->destination.next_output_byte = Data();
    m_state->destination.free_in_buffer = room;
    const long hr = compress(m_state.get(), wide ? JCS_EXT_BGRX : JCS_EXT_BGR, wide ? 4 : 3, tile.pixels, tile.width,
                             tile.height, tile.bytesPerLine, quality);
    if (KR_FAILED(hr))
        return hr;
    SetLength(quint32(room - m_state->destination.free_in_buffer));
    return KR_S_OK;
}

long JpegEncoder::EncodeImage(const uchar *pixels, int bitsPerPixel, quint32 width, quint32 height,
                              quint32 bytesPerLine, uchar *destination, quint32 *length, int quality)
{
    if (!destination || !length || !*length)
        return KR_E_INVALIDARG;
    TileImage tile;
    tile.pixels = pixels;
    tile.bitsPerPixel = bitsPerPixel;
    tile.width = width;
    tile.height = height;
    tile.bytesPerLine = bytesPerLine;
    long hr = PrepareRgb(tile);
    if (KR_FAILED(hr))
        return hr;
    m_state->destination.next_output_byte = destination;
    m_state->destination.free_in_buffer = *length;
    hr = compress(m_state.get(), JCS_RGB, 3, m_state->rgb.Data(), width, height, width * 3, quality);
    if (KR_SUCCEEDED(hr))
        *length -= quint32(m_state->destination.free_in_buffer);
    return hr;
}

} // namespace KR
