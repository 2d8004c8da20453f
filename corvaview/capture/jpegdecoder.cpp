/*
 * Decodes a JPEG whose size must match the tile's into the caller's pixels, blue first. At 24 and
 * 32 bits each row goes straight to the destination; at 4, 8 and 16 the whole tile is gathered at
 * 24 bits and PixelConverter makes the final pixels from it. One libjpeg object serves successive
 * calls, so a decode that fails aborts it, which leaves it ready for the next image.
 */
#include "corvaview/capture/jpegdecoder.h"
#include "corvaview/capture/jpegcommon.h"
#include "corvaview/capture/pixelconverter.h"

namespace KR {

struct JpegDecoder::State {
    jpeg_decompress_struct info{};
    JpegErrorManager errors{};
    bool created = false;
    ByteBuffer row;
    ByteBuffer wide;
};

namespace {

struct Target {
    uchar *destination;
    int bits;
    quint32 width;
    quint32 height;
    quint32 bytesPerLine;
    uchar *row;  // one decoded RGB row
    uchar *wide; // the tile at 24 bits, for the depths the converter makes from it
};

// Plain C frames only between setjmp and longjmp.
long decompress(jpeg_decompress_struct *info, JpegErrorManager *errors, const uchar *source, quint32 length,
                const Target &t)
{
    // Armed anew for each decode, because the jump point set in the constructor died with that
    // frame. Warnings land here too, so data libjpeg would patch up and carry on with fails the
    // tile instead.
    if (setjmp(errors->jump)) {
        jpeg_abort_decompress(info);
        return KR_E_ABORT;
    }
    jpeg_mem_src(info, source, length);
    // The row and wide buffers are sized from the caller's width and height, so a differing image
    // must be turned away before any row is read. One component is accepted because libjpeg
    // expands grey to RGB.
    if (jpeg_read_header(info, TRUE) != JPEG_HEADER_OK || info->progressive_mode || info->image_width != t.width
        || info->image_height != t.height || (info->num_components != 3 && info->num_components != 1)) {
        jpeg_abort_decompress(info);
        return KR_E_ABORT;
    }
    info->out_color_space = JCS_RGB;
    jpeg_start_decompress(info);
    if (info->output_width != t.width || info->output_height != t.height || info->output_components != 3) {
        jpeg_abort_decompress(info);
        return KR_E_ABORT;
    }
    while (info->output_scanline < info->output_height) {
        const quint32 y = info->output_scanline;
        JSAMPROW row = t.row;
        if (jpeg_read_scanlines(info, &row, 1) != 1) {
            jpeg_abort_decompress(info);
            return KR_E_ABORT;
        }
        const uchar *s = t.row;
        if (t.bits == 32 || t.bits == 24) {
            uchar *d = t.destination + quint64(y) * t.bytesPerLine;
            for (quint32 x = 0; x < t.width; ++x, s += 3) {
                *d++ = s[2];
                *d++ = s[1];
                *d++ = s[0];
                if (t.bits == 32)
                    *d++ = 0;
            }
        } else {
            // Rows are packed without padding, matching the stride of width * 3 given to
            // ConvertPixels.
            uchar *d = t.wide + quint64(y) * t.width * 3;
            for (quint32 x = 0; x < t.width; ++x, s += 3, d += 3) {
                d[0] = s[2];
                d[1] = s[1];
                d[2] = s[0];
            }
        }
    }
    jpeg_finish_decompress(info);
    return KR_S_OK;
}

} // namespace

JpegDecoder::JpegDecoder() : m_state(new State)
{
    // Installed before the create call, which already reports its own errors through info.err.
    m_state->info.err = jpegInstallErrors(&m_state->errors, true);
    if (setjmp(m_state->errors.jump)) {
        SetStatus(KR_E_ABORT);
        return;
    }
    jpeg_create_decompress(&m_state->info);
    m_state->created = true;
}

JpegDecoder::~JpegDecoder()
{
    if (m_state->created)
        jpeg_destroy_decompress(&m_state->info);
}

long JpegDecoder::DecodeImage(const uchar *source, quint32 sourceLength, uchar *destination, quint32 *length,
                              int bitsPerPixel, quint32 width, quint32 height, quint32 bytesPerLine)
{
    if (!m_state->created)
        return KR_E_ABORT;
    if (!source || !sourceLength || !destination || !length || !width || !height || !bytesPerLine)
        return KR_E_INVALIDARG;
    if (bitsPerPixel != 4 && bitsPerPixel != 8 && bitsPerPixel != 16 && bitsPerPixel != 24 && bitsPerPixel != 32)
        return KR_E_NOTIMPL;
    // The last row counts at full stride: 64 rows of 256 bytes need *length to be at least 16384.
    if (width > 0xFFFF || height > 0xFFFF || bytesPerLine < PixelConverter::RowBytes(width, bitsPerPixel)
        || quint64(bytesPerLine) * height > *length)
        return KR_E_INVALIDARG;
    long hr = m_state->row.Reserve(width * 3);
    if (KR_FAILED(hr))
        return hr;
    const bool wide = bitsPerPixel < 24;
    if (wide) {
        hr = m_state->wide.Reserve(width * height * 3);
        if (KR_FAILED(hr))
            return hr;
    }
    const Target target{destination, bitsPerPixel, width, height, bytesPerLine, m_state->row.Data(),
                        wide ? m_state->wide.Data() : nullptr};
    hr = decompress(&m_state->info, &m_state->errors, source, sourceLength, target);
    if (KR_FAILED(hr))
        return hr;
    // Reached only after a complete decode, so at these depths a corrupt image leaves the
    // destination untouched; at 24 and 32 bits the rows before the error are already in it.
    if (wide) {
        hr = PixelConverter::ConvertPixels(width, height, m_state->wide.Data(), 24, width * 3, destination,
                                           bitsPerPixel, bytesPerLine);
        if (KR_FAILED(hr))
            return hr;
    }
    *length = PixelConverter::RowBytes(width, bitsPerPixel) * height;
    return KR_S_OK;
}

} // namespace KR
