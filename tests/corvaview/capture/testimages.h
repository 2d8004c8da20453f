#pragma once
// Tile pictures for the codec and stream tests, and the measures they are compared by.

#include <QtCore/QByteArray>
#include <QtCore/QtMath>
#include <zlib.h>

namespace testimages {

enum Kind { Text, Gradient, Noise, Flat, Photo, Desktop };

// A tile of width x height pixels at bits per pixel, rows packed. Text: a few colours in
// strokes; Gradient: smooth, many colours; Noise: every pixel random; Flat: one colour; Photo:
// smooth shapes with fine grain; Desktop: a title bar, a panel with a framed button and lines of
// small type on white.
inline QByteArray tile(int bits, int width, int height, Kind kind, quint32 seed = 1)
{
    const int rowBytes = (width * bits + 7) / 8;
    QByteArray out(rowBytes * height, '\0');
    quint32 state = seed * 2654435761u + 1;
    auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        return state >> 8;
    };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            int r, g, b;
            switch (kind) {
            case Text: {
                const bool ink = ((x / 3 + y / 5) % 4 == 0) || (y % 7 == 0 && x % 2 == 0);
                r = ink ? 20 : 250;
                g = ink ? 20 : 250;
                b = ink ? 120 : 245;
                break;
            }
            case Gradient:
                r = (x * 255) / qMax(1, width - 1);
                g = (y * 255) / qMax(1, height - 1);
                b = (x + y) & 0xFF;
                break;
            case Noise: {
                const quint32 v = next();
                r = v & 0xFF;
                g = (v >> 8) & 0xFF;
                b = (v >> 16) & 0xFF;
                break;
            }
            case Photo: {
                const double shade = std::sin((x + int(seed % 17)) / 6.0) * std::cos(y / 4.5);
                const int grain = int(next() % 13) - 6;
                r = qBound(0, int(140 + 70 * shade) + grain, 255);
                g = qBound(0, int(110 + 50 * std::sin((x + y) / 9.0)) + grain, 255);
                b = qBound(0, int(90 - 60 * shade + 20 * std::cos(x / 11.0)) + grain, 255);
                break;
            }
            case Desktop: {
                if (y < 6) { // title bar, a gradient of blue
                    r = 30 + x;
                    g = 60 + x / 2;
                    b = 160;
                } else if (x < 14) { // panel with a framed button
                    const bool frame = (y == 10 || y == 20) && x > 2 && x < 12;
                    r = g = b = frame ? 90 : 212;
                } else { // white page with lines of small type
                    const bool ink = (y % 8 > 1 && y % 8 < 6) && ((x * 7 + y * 3) % 5 < 2);
                    r = g = b = ink ? 25 : 255;
                }
                break;
            }
            default:
                r = 10;
                g = 200;
                b = 30;
                break;
            }
            uchar *p = reinterpret_cast<uchar *>(out.data()) + y * rowBytes;
            switch (bits) {
            case 32:
                p += x * 4;
                p[0] = uchar(b);
                p[1] = uchar(g);
                p[2] = uchar(r);
                p[3] = 0;
                break;
            case 24:
                p += x * 3;
                p[0] = uchar(b);
                p[1] = uchar(g);
                p[2] = uchar(r);
                break;
            case 16: {
                const int word = (r >> 3) << 10 | (g >> 3) << 5 | (b >> 3);
                p[x * 2] = uchar(word);
                p[x * 2 + 1] = uchar(word >> 8);
                break;
            }
            case 8:
                p[x] = uchar((r + g * 3 + b) & 0xFF);
                break;
            case 4:
                p[x / 2] |= uchar(((r + g + b) & 0xF) << ((x & 1) ? 0 : 4));
                break;
            }
        }
    }
    return out;
}

// Peak signal-to-noise ratio over the first three bytes of each pixel of two 32-bit images.
inline double psnr32(const uchar *a, const uchar *b, int pixels)
{
    double sum = 0;
    for (int i = 0; i < pixels; ++i) {
        for (int c = 0; c < 3; ++c) {
            const double d = double(a[i * 4 + c]) - double(b[i * 4 + c]);
            sum += d * d;
        }
    }
    if (sum == 0)
        return 99.0;
    return 10.0 * std::log10(255.0 * 255.0 * pixels * 3 / sum);
}

inline QByteArray inflated(const uchar *data, int length, int room = 1 << 20)
{
    QByteArray out(room, '\0');
    uLongf size = uLongf(room);
    if (uncompress(reinterpret_cast<Bytef *>(out.data()), &size, data, uLong(length)) != Z_OK)
        return QByteArray("inflate failed");
    out.resize(int(size));
    return out;
}

inline QByteArray deflated(const QByteArray &data)
{
    QByteArray out(int(compressBound(uLong(data.size()))), '\0');
    uLongf size = uLongf(out.size());
    compress2(reinterpret_cast<Bytef *>(out.data()), &size, reinterpret_cast<const Bytef *>(data.constData()),
              uLong(data.size()), 9);
    out.resize(int(size));
    return out;
}

} // namespace testimages
