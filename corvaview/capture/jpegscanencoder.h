#pragma once
// JpegScanEncoder: the entropy-coded data of a baseline JPEG image (8-bit samples, Huffman, one
// interleaved scan of Y, Cb, Cr) and its EOI, for headers made elsewhere.
//
// The tables come from the headers each image carries (quantisation, frame, Huffman and scan
// segments), so what a tile says about its tables is what was used to code it. They are turned
// once into what coding needs (quantisation reciprocals folded with the transform's scale,
// Huffman codes by symbol) and kept for every tile that uses those headers.
//
// Pixels go in as the frame holds them (blue, green, red, [unused] in 32 bits; blue, green, red
// in 24) or as red, green, blue rows; colour conversion to YCbCr is done a strip of blocks at a
// time, right before the blocks are transformed. Chroma is whole (4:4:4) or halved both ways
// (4:2:0), as the frame header says. Blocks past the image's right and bottom edges repeat the
// edge pixels.

#include <QtCore/QtGlobal>
#include <memory>

namespace KR {

class JpegScanEncoder
{
public:
    enum class Layout { Bgrx, Bgr, Rgb };

    // What coding needs of one set of headers; made by Prepare.
    struct Tables {
        int factor = 1; // luma blocks per MCU side: 1 with whole chroma, 2 with halved
        quint8 ids[3] = {}; // the components' identifiers in the frame header
        struct Component {
            float reciprocal[64]; // quantisation, in the transform's order (column * 8 + row)
            // Huffman codes with room for the value's bits after them: (code << size) << 5 | (its
            // length + size), by size for DC and by size << 4 | run for AC.
            quint32 dc[12];
            quint32 ac[256];
        } components[3];
    };

    JpegScanEncoder();
    ~JpegScanEncoder();
    JpegScanEncoder(const JpegScanEncoder &) = delete;
    JpegScanEncoder &operator=(const JpegScanEncoder &) = delete;

    // Reads the tables from complete headers (SOI up to and including SOS). Null when the
    // headers are not a baseline image of three components this encoder codes (8-bit
    // precision, Y at 1x1 or 2x2 with chroma at 1x1, every Huffman symbol baseline data needs).
    static std::unique_ptr<Tables> Prepare(const uchar *headers, quint32 length);

    // Writes the scan data of a width x height image and EOI to output. Returns the bytes
    // written, or 0 when they would be more than room (output beyond what was returned is then
    // undefined) or an argument is out of range.
    quint32 Encode(const Tables &tables, const uchar *pixels, Layout layout, quint32 width, quint32 height,
                   quint32 bytesPerLine, uchar *output, quint32 room);

    // The same image with Huffman tables of its own instead of the headers' (optimal for its
    // symbols, one table pair shared by all three components where that is smaller): writes the
    // Huffman tables (DHT), the scan header (SOS), the scan data and EOI, for headers up to and
    // including the frame header. The headers' quantisation tables and frame are used as they
    // are. Returns the bytes written, or 0 as Encode does; a try whose data cannot fit fails
    // before it is coded.
    quint32 EncodeWithOwnTables(const Tables &tables, const uchar *pixels, Layout layout, quint32 width,
                                quint32 height, quint32 bytesPerLine, uchar *output, quint32 room);

    // The image with the headers' tables first: the standard tables and scan header given
    // (everything after the frame header) and the scan data. Where that data is shorter than
    // ownBelow bytes, the same symbols are coded once more with tables of their own (as
    // EncodeWithOwnTables makes them), and that form is kept when it is shorter. Returns the
    // bytes written, or 0 when the form kept would be more than room.
    quint32 EncodeWithTablesWhereSmaller(const Tables &tables, const uchar *pixels, Layout layout, quint32 width,
                                         quint32 height, quint32 bytesPerLine, const uchar *standard,
                                         quint32 standardLength, quint32 ownBelow, uchar *output, quint32 room);

    // Whether the processor has the eight-lane vectors (AVX2) that convert and transform twice
    // as many values at a time. Encoders use them where it has; both forms give the same bytes.
    static bool HasWideVectors();
    // Off: the four-lane forms, as on processors without them (on: where the processor has them).
    void SetWideVectors(bool on);

    struct Work;

private:
    std::unique_ptr<Work> m_work;
};

} // namespace KR
