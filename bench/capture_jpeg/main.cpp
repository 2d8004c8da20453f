// JPEG tiles as the screen encoder makes them (60 x 34 at 32 bits, a photo and video-like noise,
// chroma halved and whole, qualities 100, 75 and 25), one encoder for all of them, against
// libjpeg writing each tile on its own with a compressor it keeps: with its standard Huffman
// tables, and with tables made for the tile's own data (optimize_coding, what ours does).
// Prints microseconds and bytes per tile for each case and, on the last line, the time of ours
// over libjpeg's with its own tables for all cases. Ours takes its own tables where a tile's data
// is short (its default); KR_BENCH_STANDARD_TABLES=1 has it use the standard tables only,
// KR_BENCH_OWN_TABLES=1 its own tables for every tile.
// Before the last lines, a 1920 x 1080 frame of each kind cut into the screen encoder's grid of
// 1,024 tiles (60 x 33, the last row 57 high), coded by ours and by libjpeg, against libjpeg
// coding the frame as one image, as a peer that sends large rectangles does: what the tile grid
// itself costs (blocks padded to the tiles' edges, headers and tables in every tile).

#include "corvaview/capture/jpegencoder.h"
#include "corvaview/capture/tileimage.h"
#include <QtCore/QByteArray>
#include <QtCore/QElapsedTimer>
#include <QtCore/QtMath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <jpeglib.h>
#include <vector>

using namespace KR;

namespace {

constexpr int kWidth = 60, kHeight = 34, kTiles = 16;
constexpr int kFrameWidth = 1920, kFrameHeight = 1080, kGrid = 32;

// Photo: smooth shapes with fine grain; noise: every pixel random.
QByteArray jpegBenchTile(bool noise, quint32 seed, int width = kWidth, int height = kHeight)
{
    QByteArray out(width * height * 4, '\0');
    quint32 state = seed * 2654435761u + 1;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            state = state * 1664525u + 1013904223u;
            const quint32 v = state >> 8;
            int r, g, b;
            if (noise) {
                r = v & 255;
                g = (v >> 8) & 255;
                b = (v >> 16) & 255;
            } else {
                const double shade = std::sin((x + int(seed % 17)) / 6.0) * std::cos(y / 4.5);
                const int grain = int(v % 13) - 6;
                r = qBound(0, int(140 + 70 * shade) + grain, 255);
                g = qBound(0, int(110 + 50 * std::sin((x + y) / 9.0)) + grain, 255);
                b = qBound(0, int(90 - 60 * shade + 20 * std::cos(x / 11.0)) + grain, 255);
            }
            uchar *p = reinterpret_cast<uchar *>(out.data()) + (y * width + x) * 4;
            p[0] = uchar(b);
            p[1] = uchar(g);
            p[2] = uchar(r);
        }
    }
    return out;
}

struct Libjpeg {
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    // Room for the largest frame (noise at quality 100 codes to more than its own pixels).
    std::vector<uchar> out = std::vector<uchar>(kFrameWidth * kFrameHeight * 8);
    Libjpeg()
    {
        info.err = jpeg_std_error(&errors);
        jpeg_create_compress(&info);
    }
    ~Libjpeg() { jpeg_destroy_compress(&info); }
    size_t Encode(const QByteArray &pixels, int quality, bool fullChroma, bool optimize)
    {
        return Encode(reinterpret_cast<const uchar *>(pixels.constData()), kWidth, kHeight, kWidth * 4, quality,
                      fullChroma, optimize);
    }
    size_t Encode(const uchar *pixels, int width, int height, int bytesPerLine, int quality, bool fullChroma,
                  bool optimize)
    {
        unsigned char *buffer = out.data();
        unsigned long size = out.size();
        jpeg_mem_dest(&info, &buffer, &size);
        info.image_width = JDIMENSION(width);
        info.image_height = JDIMENSION(height);
        info.in_color_space = JCS_EXT_BGRX;
        info.input_components = 4;
        jpeg_set_defaults(&info);
        jpeg_set_quality(&info, quality, TRUE);
        info.comp_info[0].h_samp_factor = info.comp_info[0].v_samp_factor = fullChroma ? 1 : 2;
        info.optimize_coding = optimize ? TRUE : FALSE;
        jpeg_start_compress(&info, TRUE);
        while (info.next_scanline < info.image_height) {
            JSAMPROW row = const_cast<JSAMPROW>(pixels) + info.next_scanline * bytesPerLine;
            jpeg_write_scanlines(&info, &row, 1);
        }
        jpeg_finish_compress(&info);
        return size;
    }
};

double threadMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// Each kind of frame as the grid's tiles (ours, libjpeg) and as one image (libjpeg): the best
// processor time of three rounds and the bytes.
void compareWithOneImage()
{
    // The grid's rule: even tile widths, the last column and row take what is left.
    const int tileWidth = (kFrameWidth / kGrid) & ~1, tileHeight = kFrameHeight / kGrid;
    auto widthOf = [&](int c) { return c == kGrid - 1 ? kFrameWidth - (kGrid - 1) * tileWidth : tileWidth; };
    auto heightOf = [&](int r) { return r == kGrid - 1 ? kFrameHeight - (kGrid - 1) * tileHeight : tileHeight; };
    std::printf("\n%-6s %4s %-7s %12s %8s %12s %8s %12s %8s\n", "frame", "q", "chroma", "ours tiles ms", "KB",
                "libjpeg tiles", "KB", "one image ms", "KB");
    JpegEncoder ours;
    ours.Reserve(100000);
    Libjpeg peer;
    for (int kind = 0; kind < 2; ++kind) {
        const QByteArray frame = jpegBenchTile(kind == 1, 7, kFrameWidth, kFrameHeight);
        const uchar *pixels = reinterpret_cast<const uchar *>(frame.constData());
        const int line = kFrameWidth * 4;
        for (int quality : {100, 75}) {
            for (bool fullChroma : {false, true}) {
                ours.SetFullChroma(fullChroma);
                double best[3] = {1e9, 1e9, 1e9};
                quint64 bytes[3] = {};
                for (int round = 0; round < 3; ++round) {
                    quint64 sum[2] = {};
                    double start = threadMs();
                    for (int r = 0; r < kGrid; ++r) {
                        for (int c = 0; c < kGrid; ++c) {
                            TileImage tile;
                            tile.bitsPerPixel = 32;
                            tile.width = quint32(widthOf(c));
                            tile.height = quint32(heightOf(r));
                            tile.bytesPerLine = quint32(line);
                            tile.pixels = pixels + r * tileHeight * line + c * tileWidth * 4;
                            if (ours.EncodeTileImage(tile, quality) != KR_S_OK) {
                                std::printf("our encoder failed\n");
                                std::exit(1);
                            }
                            sum[0] += ours.Length();
                        }
                    }
                    best[0] = qMin(best[0], threadMs() - start);
                    start = threadMs();
                    for (int r = 0; r < kGrid; ++r)
                        for (int c = 0; c < kGrid; ++c)
                            sum[1] += peer.Encode(pixels + r * tileHeight * line + c * tileWidth * 4, widthOf(c),
                                                  heightOf(r), line, quality, fullChroma, false);
                    best[1] = qMin(best[1], threadMs() - start);
                    start = threadMs();
                    bytes[2] = peer.Encode(pixels, kFrameWidth, kFrameHeight, line, quality, fullChroma, false);
                    best[2] = qMin(best[2], threadMs() - start);
                    bytes[0] = sum[0];
                    bytes[1] = sum[1];
                }
                std::printf("%-6s %4d %-7s %12.1f %8llu %12.1f %8llu %12.1f %8llu\n", kind ? "noise" : "photo", quality,
                            fullChroma ? "whole" : "halved", best[0], bytes[0] / 1024, best[1], bytes[1] / 1024,
                            best[2], bytes[2] / 1024);
            }
        }
    }
}

} // namespace

int main()
{
    std::vector<QByteArray> tiles[2];
    for (int kind = 0; kind < 2; ++kind)
        for (int i = 0; i < kTiles; ++i)
            tiles[kind].push_back(jpegBenchTile(kind == 1, quint32(i + 1)));
    JpegEncoder ours;
    ours.Reserve(100000);
    if (qEnvironmentVariableIsSet("KR_BENCH_STANDARD_TABLES"))
        ours.SetOwnHuffmanTables(false);
    else if (qEnvironmentVariableIsSet("KR_BENCH_OWN_TABLES"))
        ours.SetOwnHuffmanTables(true);
    // One compressor each: tables made for one image stay in a compressor's state.
    Libjpeg peer, optimising;
    const int rounds = 400;
    double oursTotal = 0, peerTotal = 0, optimisedTotal = 0;
    std::printf("%-6s %4s %-7s %10s %10s %10s %10s %10s %10s\n", "tile", "q", "chroma", "ours us", "bytes",
                "libjpeg us", "bytes", "own tb us", "bytes");
    for (int kind = 0; kind < 2; ++kind) {
        for (int quality : {100, 75, 25}) {
            for (bool fullChroma : {false, true}) {
                ours.SetFullChroma(fullChroma);
                TileImage tile;
                tile.bitsPerPixel = 32;
                tile.width = kWidth;
                tile.height = kHeight;
                tile.bytesPerLine = kWidth * 4;
                quint64 oursBytes = 0, peerBytes = 0, optimisedBytes = 0;
                // One untimed tile each: the encoder's headers and tables are made once.
                tile.pixels = reinterpret_cast<const uchar *>(tiles[kind][0].constData());
                ours.EncodeTileImage(tile, quality);
                peer.Encode(tiles[kind][0], quality, fullChroma, false);
                optimising.Encode(tiles[kind][0], quality, fullChroma, true);
                QElapsedTimer timer;
                timer.start();
                for (int i = 0; i < rounds; ++i) {
                    tile.pixels = reinterpret_cast<const uchar *>(tiles[kind][i % kTiles].constData());
                    if (ours.EncodeTileImage(tile, quality) != KR_S_OK) {
                        std::printf("our encoder failed\n");
                        return 1;
                    }
                    oursBytes += ours.Length();
                }
                const double oursUs = timer.nsecsElapsed() / 1000.0 / rounds;
                timer.restart();
                for (int i = 0; i < rounds; ++i)
                    peerBytes += peer.Encode(tiles[kind][i % kTiles], quality, fullChroma, false);
                const double peerUs = timer.nsecsElapsed() / 1000.0 / rounds;
                timer.restart();
                for (int i = 0; i < rounds; ++i)
                    optimisedBytes += optimising.Encode(tiles[kind][i % kTiles], quality, fullChroma, true);
                const double optimisedUs = timer.nsecsElapsed() / 1000.0 / rounds;
                std::printf("%-6s %4d %-7s %10.2f %10.0f %10.2f %10.0f %10.2f %10.0f\n", kind ? "noise" : "photo",
                            quality, fullChroma ? "whole" : "halved", oursUs, double(oursBytes) / rounds, peerUs,
                            double(peerBytes) / rounds, optimisedUs, double(optimisedBytes) / rounds);
                oursTotal += oursUs;
                peerTotal += peerUs;
                optimisedTotal += optimisedUs;
            }
        }
    }
    compareWithOneImage();
    std::printf("against libjpeg with the standard tables: time %.2f\n", oursTotal / peerTotal);
    std::printf("time %.2f\n", oursTotal / optimisedTotal);
    return 0;
}
