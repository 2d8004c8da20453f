#include "corvaview/capture/jpegencoder.h"
#include "corvaview/capture/jpegcommon.h"
#include "corvaview/capture/jpegscanencoder.h"
#include "corvaview/capture/pixelconverter.h"
#include <cstring>
#include <vector>

namespace KR {

namespace {
// Qualities run 1 to 100; chroma is halved (0) or whole (1).
constexpr int kJpegQualities = 101;
// Room for one image's headers with every table (about 620 bytes with libjpeg's tables).
constexpr quint32 kJpegHeaderRoom = 4096;
// The largest image (in pixels) coded with Huffman tables of its own.
constexpr quint64 kJpegOwnTablesArea = 256 * 256;
// Data of the standard Huffman tables under which a tile is coded again with its own tables:
// there the standard tables (420 bytes) are a large part of the tile, and the tile's symbols are
// few enough that coding them again costs little. Denser tiles (fine photos, video, noise) keep
// the standard form: own tables would save a fifth to a seventh of their bytes for a third to
// two thirds more processor time.
constexpr quint32 kJpegOwnTablesBelow = 512;
} // namespace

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
    // The headers of a whole image (SOI, JFIF, quantisation tables, frame, Huffman tables,
    // scan) for each quality and chroma choice, as libjpeg writes them for an image of 16 x 16;
    // empty until first needed. sofAt is where the frame header starts.
    struct Header {
        std::vector<uchar> bytes;
        quint32 sofAt = 0;
        quint32 tablesAfterSof = 0; // the Huffman tables between the frame and the scan header
        quint32 tablesBeforeSof = 0; // the quantisation tables before the frame header
    };
    Header headers[2][kJpegQualities];
    uchar scratch[kJpegHeaderRoom];
    // Set when libjpeg's abbreviated headers did not look as expected: tiles then get their
    // tables from the library, as before.
    bool ownTablesOnly = false;
    // The scan data is coded here rather than by libjpeg, whose set-up of every image (its
    // modules, quantisation divisors and Huffman lookup tables) costs about as much as a small
    // tile's coding: libjpeg makes each quality and chroma choice's headers once, and the tables
    // the encoder needs are read from them and kept. A choice whose headers the encoder cannot
    // code with goes on through libjpeg.
    struct Scan {
        std::vector<uchar> headers;
        quint32 sofAt = 0;
        quint32 sofEnd = 0;
        std::unique_ptr<JpegScanEncoder::Tables> tables;
        bool tried = false;
    };
    Scan scans[2][kJpegQualities];
    JpegScanEncoder scanEncoder;
    // Tiles whose data with the standard Huffman tables is shorter than this many bytes carry
    // tables made for their own data where that is shorter (~0u: always, without the standard
    // form first; 0: never).
    quint32 ownTablesBelow = kJpegOwnTablesBelow;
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
        for (auto &byChroma : state->headers)
            for (JpegEncoder::State::Header &header : byChroma)
                header.bytes.clear();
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

quint32 jpegSegmentLength(const uchar *at)
{
    return quint32(at[2]) << 8 | at[3];
}

// Makes the headers of the current parameters: libjpeg writes an image of 16 x 16 with every
// table into state->scratch, and the headers are its bytes up to the scan's data. Their layout is
// checked: SOI, JFIF, quantisation tables, the frame, Huffman tables, the scan header. Errors
// jump out.
bool buildJpegHeader(JpegEncoder::State *state, JpegEncoder::State::Header *header)
{
    jpeg_compress_struct *info = &state->info;
    const JDIMENSION width = info->image_width, height = info->image_height;
    static const uchar blackRow[16 * 4] = {};
    info->image_width = 16;
    info->image_height = 16;
    state->destination.next_output_byte = state->scratch;
    state->destination.free_in_buffer = sizeof state->scratch;
    jpeg_start_compress(info, TRUE);
    for (int i = 0; i < 16; ++i)
        state->rows[i] = const_cast<uchar *>(blackRow);
    jpeg_write_scanlines(info, state->rows, 16);
    jpeg_finish_compress(info);
    const quint32 length = quint32(sizeof state->scratch - state->destination.free_in_buffer);
    info->image_width = width;
    info->image_height = height;
    const uchar *b = state->scratch;
    if (length < 4 || b[0] != 0xFF || b[1] != 0xD8)
        return false;
    // Segments after SOI: APPn first, then DQT, SOF0, DHT, and SOS, whose data follows.
    quint32 at = 2, sofAt = 0, dqtAt = 0, sosEnd = 0, dhtBytes = 0;
    while (!sosEnd && at + 4 <= length && b[at] == 0xFF) {
        const int marker = b[at + 1];
        const quint32 next = at + 2 + jpegSegmentLength(b + at);
        if (next > length)
            return false;
        if (marker == 0xDB) {
            if (sofAt)
                return false;
            if (!dqtAt)
                dqtAt = at;
        } else if (marker == 0xC0) {
            if (sofAt || !dqtAt)
                return false;
            sofAt = at;
        } else if (marker == 0xC4) {
            if (!sofAt)
                return false;
            dhtBytes += next - at;
        } else if (marker == 0xDA) {
            if (!sofAt)
                return false;
            sosEnd = next;
        } else if (marker < 0xE0 || marker > 0xEF || dqtAt) {
            return false;
        }
        at = next;
    }
    if (!sosEnd)
        return false;
    const quint32 sofEnd = sofAt + 2 + jpegSegmentLength(b + sofAt);
    const quint32 sosAt = sofEnd + dhtBytes;
    if (sosAt + 2 > sosEnd || b[sosAt] != 0xFF || b[sosAt + 1] != 0xDA || sofEnd - sofAt < 10)
        return false;
    header->bytes.assign(b, b + sosEnd);
    header->sofAt = sofAt;
    header->tablesBeforeSof = sofAt - dqtAt;
    header->tablesAfterSof = dhtBytes;
    return true;
}

// Puts the quantisation tables of libjpeg's DQT segments (one a table) into one segment, as
// the format allows: 4 bytes less in every tile for each segment saved. The headers' segments
// are checked as buildJpegHeader left them; sofAt moves with the bytes saved.
void joinQuantisationTables(JpegEncoder::State::Header *header)
{
    std::vector<uchar> &b = header->bytes;
    const quint32 first = header->sofAt - header->tablesBeforeSof;
    quint32 at = first, payload = 0;
    int segments = 0;
    while (at < header->sofAt) {
        if (at + 4 > header->sofAt || b[at] != 0xFF || b[at + 1] != 0xDB)
            return;
        const quint32 length = jpegSegmentLength(b.data() + at);
        if (length < 2 || at + 2 + length > header->sofAt)
            return;
        payload += length - 2;
        at += 2 + length;
        ++segments;
    }
    if (segments < 2 || payload + 2 > 0xFFFF)
        return;
    std::vector<uchar> joined(b.begin(), b.begin() + first);
    joined.insert(joined.end(), {0xFF, 0xDB, uchar((payload + 2) >> 8), uchar(payload + 2)});
    for (at = first; at < header->sofAt; at += 2 + jpegSegmentLength(b.data() + at))
        joined.insert(joined.end(), b.begin() + at + 4, b.begin() + at + 2 + jpegSegmentLength(b.data() + at));
    joined.insert(joined.end(), b.begin() + header->sofAt, b.end());
    const quint32 saved = quint32(b.size() - joined.size());
    b.swap(joined);
    header->sofAt -= saved;
    header->tablesBeforeSof -= saved;
}

// Plain C frames only between setjmp and longjmp. Rows are handed to the library as they lie,
// bytesPerLine apart, in the colour space given.
//
// The tables are the same for every tile of a quality and chroma choice, so libjpeg writes only
// the image's own headers (the abbreviated form: SOI and JFIF, then the frame and the scan
// header right before the data) and the headers made once, tables and all, are put in their
// place: each tile is still a complete image with its tables, byte for byte what libjpeg writes
// with them, without the cost of having the library write its tables for every tile.
long compress(JpegEncoder::State *state, J_COLOR_SPACE space, int components, const uchar *rows, quint32 width,
              quint32 height, quint32 bytesPerLine, int quality)
{
    jpeg_compress_struct *info = &state->info;
    uchar *const output = state->destination.next_output_byte;
    const quint32 room = quint32(state->destination.free_in_buffer);
    switch (setjmp(state->errors.jump)) {
    case 0:
        break;
    case 2:
        // The output reached its room: the parameters stand for the next try.
        jpeg_abort_compress(info);
        return KR_E_ABORT;
    default:
        jpeg_abort_compress(info);
        // Parameters half set by a failed call are set afresh next time.
        state->space = -1;
        state->quality = -1;
        state->chromaSet = -1;
        return KR_E_ABORT;
    }
    if (quality >= 1 && quality < kJpegQualities) {
        JpegEncoder::State::Scan &scan = state->scans[state->fullChroma ? 1 : 0][quality];
        if (!scan.tried) {
            scan.tried = true;
            configure(state, space, components, quality);
            JpegEncoder::State::Header header;
            if (buildJpegHeader(state, &header)) {
                joinQuantisationTables(&header);
                scan.tables = JpegScanEncoder::Prepare(header.bytes.data(), quint32(header.bytes.size()));
                scan.headers = std::move(header.bytes);
                scan.sofAt = header.sofAt;
                scan.sofEnd = header.sofAt + 2 + jpegSegmentLength(scan.headers.data() + header.sofAt);
            }
        }
        if (scan.tables && width <= 0xFFFF && height <= 0xFFFF) {
            // Own tables hold every symbol of the image until they are made, so they are for
            // tiles, not for images of any size.
            const bool own = state->ownTablesBelow && quint64(width) * height <= kJpegOwnTablesArea;
            // With own tables the headers copied end with the frame; the tables and the scan
            // header are written with the data.
            const quint32 full = own ? scan.sofEnd : quint32(scan.headers.size());
            // As with libjpeg's own writing, output that reaches the room has lost.
            if (full >= room)
                return KR_E_ABORT;
            std::memcpy(output, scan.headers.data(), full);
            uchar *size = output + scan.sofAt + 5;
            size[0] = uchar(height >> 8);
            size[1] = uchar(height);
            size[2] = uchar(width >> 8);
            size[3] = uchar(width);
            const JpegScanEncoder::Layout layout = space == JCS_EXT_BGRX ? JpegScanEncoder::Layout::Bgrx
                                                   : space == JCS_EXT_BGR ? JpegScanEncoder::Layout::Bgr
                                                                          : JpegScanEncoder::Layout::Rgb;
            quint32 data;
            if (!own)
                data = state->scanEncoder.Encode(*scan.tables, rows, layout, width, height, bytesPerLine,
                                                 output + full, room - full - 1);
            else if (state->ownTablesBelow == ~0u)
                data = state->scanEncoder.EncodeWithOwnTables(*scan.tables, rows, layout, width, height,
                                                              bytesPerLine, output + full, room - full - 1);
            else
                data = state->scanEncoder.EncodeWithTablesWhereSmaller(
                    *scan.tables, rows, layout, width, height, bytesPerLine, scan.headers.data() + scan.sofEnd,
                    quint32(scan.headers.size()) - scan.sofEnd, state->ownTablesBelow, output + full,
                    room - full - 1);
            if (!data)
                return KR_E_ABORT;
            state->destination.next_output_byte = output + full + data;
            state->destination.free_in_buffer = room - full - data;
            return KR_S_OK;
        }
    }
    configure(state, space, components, quality);
    for (;;) {
        info->image_width = width;
        info->image_height = height;
        JpegEncoder::State::Header *header = nullptr;
        if (!state->ownTablesOnly && quality >= 1 && quality < kJpegQualities) {
            header = &state->headers[state->chromaSet == 1 ? 1 : 0][quality];
            if (header->bytes.empty() && !buildJpegHeader(state, header)) {
                header->bytes.clear();
                state->ownTablesOnly = true;
                header = nullptr;
            }
        }
        state->destination.next_output_byte = output;
        state->destination.free_in_buffer = room;
        const uchar *h = header ? header->bytes.data() : nullptr;
        const quint32 full = header ? quint32(header->bytes.size()) : 0;
        const quint32 sofAt = header ? header->sofAt : 0;
        const quint32 sofLength = header ? 2 + jpegSegmentLength(h + sofAt) : 0;
        const quint32 fileHeader = header ? sofAt - header->tablesBeforeSof : 0;
        // The frame and the scan header that libjpeg writes right before the data.
        const quint32 ownPart = header ? sofLength + (full - sofAt - sofLength - header->tablesAfterSof) : 0;
        if (header) {
            jpeg_suppress_tables(info, TRUE);
            jpeg_start_compress(info, FALSE);
            // SOI and JFIF are written at once, the same as in the headers made once.
            if (room - quint32(state->destination.free_in_buffer) != fileHeader ||
                std::memcmp(output, h, fileHeader) != 0) {
                jpeg_abort_compress(info);
                state->ownTablesOnly = true;
                continue;
            }
            // As with libjpeg's own writing, output that reaches the room has lost (the library
            // must never be left with no room at all).
            if (full >= room)
                std::longjmp(state->errors.jump, 2);
            // The frame and scan headers go where they end the headers, the data after them.
            state->destination.next_output_byte = output + full - ownPart;
            state->destination.free_in_buffer = room - (full - ownPart);
        } else {
            jpeg_start_compress(info, TRUE);
        }
        while (info->next_scanline < info->image_height) {
            const quint32 first = info->next_scanline;
            const quint32 count = qMin<quint32>(height - first, 64);
            for (quint32 i = 0; i < count; ++i)
                state->rows[i] = const_cast<uchar *>(rows) + quint64(first + i) * bytesPerLine;
            jpeg_write_scanlines(info, state->rows, count);
        }
        jpeg_finish_compress(info);
        if (!header)
            return KR_S_OK;
        // libjpeg's frame header must differ from the one made once only in the image's size,
        // its scan header not at all; then the headers with the tables go in front of the data.
        const uchar *own = output + full - ownPart;
        if (std::memcmp(own, h + sofAt, 5) == 0 && std::memcmp(own + 9, h + sofAt + 9, sofLength - 9) == 0 &&
            std::memcmp(own + sofLength, h + full - (ownPart - sofLength), ownPart - sofLength) == 0) {
            uchar size[4];
            std::memcpy(size, own + 5, 4);
            std::memcpy(output, h, full);
            std::memcpy(output + sofAt + 5, size, 4);
            return KR_S_OK;
        }
        // Not the layout the headers were made for: tiles write their tables themselves.
        state->ownTablesOnly = true;
    }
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

void JpegEncoder::SetOwnHuffmanTables(bool on)
{
    m_state->ownTablesBelow = on ? ~0u : 0;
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
