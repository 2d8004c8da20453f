#include "corvaview/capture/jpegscanencoder.h"
#include "corvaview/capture/cpufeatures.h"
#include "corvaview/capture/huffmancodelengths.h"
#include <QtCore/QtEndian>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>
#include <vector>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define KR_SCAN_WIDE 1
// Functions of eight-lane vectors, for processors that have AVX2. Without FMA, so that every
// product and sum is rounded on its own as in the four-lane forms: both give the same bytes.
#define KR_SCAN_AVX2 __attribute__((target("avx2")))
#endif

// The arithmetic is written on four-lane vectors of the compiler's vector extension (GCC and
// Clang): on x86-64 they are SSE registers, elsewhere the compiler splits them as it must. Only
// the rounding to integers and the zero mask have SSE2 forms of their own. Where the processor
// has AVX2, the colour conversion and the transform take eight lanes at a time (a whole row of
// a block); the choice is made once per image.

namespace KR {

namespace {

typedef float ScanF4 __attribute__((vector_size(16)));
typedef int ScanI4 __attribute__((vector_size(16)));

// Coefficients in coding order: zigzag position -> row * 8 + column.
constexpr quint8 kScanZigzag[64] = {0,  1,  8,  16, 9,  2,  3,  10, 17, 24, 32, 25, 18, 11, 4,  5,
                                    12, 19, 26, 33, 40, 48, 41, 34, 27, 20, 13, 6,  7,  14, 21, 28,
                                    35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23, 30, 37, 44, 51,
                                    58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63};

// The transform leaves its coefficients column by column (index column * 8 + row).
constexpr quint8 scanTransposed(int natural)
{
    return quint8((natural % 8) * 8 + natural / 8);
}

struct ScanOrder {
    quint8 of[64];
};
// Coding order -> the transform's order.
constexpr ScanOrder scanCodingOrder()
{
    ScanOrder order{};
    for (int k = 0; k < 64; ++k)
        order.of[k] = scanTransposed(kScanZigzag[k]);
    return order;
}
constexpr ScanOrder kScanCodingOrder = scanCodingOrder();

// What coding needs of a value from -2047 to 2047 (a DC difference or an AC coefficient): its
// size (the bits of its magnitude) times 16 in the low byte, above it the bits that follow the
// size's code (the value itself, or one less when negative).
constexpr int kScanLargest = 2047;
struct ScanValueBits {
    quint32 of[2 * kScanLargest + 1];
};
constexpr ScanValueBits scanValueBits()
{
    ScanValueBits table{};
    for (int value = -kScanLargest; value <= kScanLargest; ++value) {
        const int magnitude = value < 0 ? -value : value;
        int size = 0;
        while ((magnitude >> size) != 0)
            ++size;
        const quint32 bits = quint32(value - (value < 0 ? 1 : 0)) & ((1u << size) - 1);
        table.of[value + kScanLargest] = bits << 8 | quint32(size) << 4;
    }
    return table;
}
constexpr ScanValueBits kScanValueBits = scanValueBits();
// Where sixteen zeros in a row (run 15, size 0) are in a component's AC codes.
constexpr int kScanZeroRun = 15;

// The most one MCU (six blocks) can take: 27 bits for DC and 26 for each AC coefficient per
// block, every byte possibly followed by a stuffed zero, plus the accumulator's pending word.
constexpr quint32 kScanMcuWorst = 6 * 2 * ((27 + 63 * 26 + 7) / 8) + 16;
constexpr quint32 kScanMaxSide = 65535;

// Frame and Huffman segment markers, and the others the headers may hold.
constexpr int kScanSof0 = 0xC0, kScanDht = 0xC4, kScanDqt = 0xDB, kScanSos = 0xDA;

inline ScanF4 scanLoad(const float *at)
{
    ScanF4 v;
    std::memcpy(&v, at, sizeof v);
    return v;
}

inline void scanStore(float *at, ScanF4 v)
{
    std::memcpy(at, &v, sizeof v);
}

// Samples are whole numbers, as the format's 8-bit precision has them: fractions would only add
// fine detail that costs bits (and time) at every quality.
inline ScanF4 scanRound(ScanF4 v)
{
#if defined(__SSE2__)
    return _mm_cvtepi32_ps(_mm_cvtps_epi32(v));
#else
    ScanF4 out;
    for (int i = 0; i < 4; ++i)
        out[i] = std::nearbyint(v[i]);
    return out;
#endif
}

// Four pixels of blue, green, red, [unused] as floats.
inline void scanPixels(const uchar *at, ScanF4 &r, ScanF4 &g, ScanF4 &b)
{
    ScanI4 v;
    std::memcpy(&v, at, sizeof v);
    b = __builtin_convertvector(v & 255, ScanF4);
    g = __builtin_convertvector((v >> 8) & 255, ScanF4);
    r = __builtin_convertvector((v >> 16) & 255, ScanF4);
}

// JFIF's conversion; luma is centred on zero here, as the transform wants it.
inline ScanF4 scanLuma(ScanF4 r, ScanF4 g, ScanF4 b)
{
    return r * 0.299f + g * 0.587f + b * 0.114f - 128.0f;
}
inline ScanF4 scanBlueDiff(ScanF4 r, ScanF4 g, ScanF4 b)
{
    return r * -0.168736f + g * -0.331264f + b * 0.5f;
}
inline ScanF4 scanRedDiff(ScanF4 r, ScanF4 g, ScanF4 b)
{
    return r * 0.5f + g * -0.418688f + b * -0.081312f;
}

// One-dimensional forward DCT of eight values step apart (Arai, Agui and Nakajima's flow): the
// outputs are the coefficients scaled by 8 * s(k), s(0) = 1, s(k) = sqrt(2) cos(k pi / 16);
// the quantisation reciprocals take the scale out.
template <typename T>
__attribute__((always_inline)) inline void scanDct8(T *d, int step)
{
    const T t0 = d[0] + d[7 * step], t7 = d[0] - d[7 * step];
    const T t1 = d[step] + d[6 * step], t6 = d[step] - d[6 * step];
    const T t2 = d[2 * step] + d[5 * step], t5 = d[2 * step] - d[5 * step];
    const T t3 = d[3 * step] + d[4 * step], t4 = d[3 * step] - d[4 * step];
    // Even part.
    const T e10 = t0 + t3, e13 = t0 - t3, e11 = t1 + t2, e12 = t1 - t2;
    d[0] = e10 + e11;
    d[4 * step] = e10 - e11;
    const T z1 = (e12 + e13) * 0.707106781f;
    d[2 * step] = e13 + z1;
    d[6 * step] = e13 - z1;
    // Odd part.
    const T o10 = t4 + t5, o11 = t5 + t6, o12 = t6 + t7;
    const T z5 = (o10 - o12) * 0.382683433f;
    const T z2 = o10 * 0.541196100f + z5;
    const T z4 = o12 * 1.306562965f + z5;
    const T z3 = o11 * 0.707106781f;
    const T z11 = t7 + z3, z13 = t7 - z3;
    d[5 * step] = z13 + z2;
    d[3 * step] = z13 - z2;
    d[step] = z11 + z4;
    d[7 * step] = z11 - z4;
}

inline void scanTranspose4(ScanF4 &a, ScanF4 &b, ScanF4 &c, ScanF4 &d)
{
    const ScanF4 t0 = __builtin_shufflevector(a, b, 0, 4, 1, 5);
    const ScanF4 t1 = __builtin_shufflevector(a, b, 2, 6, 3, 7);
    const ScanF4 t2 = __builtin_shufflevector(c, d, 0, 4, 1, 5);
    const ScanF4 t3 = __builtin_shufflevector(c, d, 2, 6, 3, 7);
    a = __builtin_shufflevector(t0, t2, 0, 1, 4, 5);
    b = __builtin_shufflevector(t0, t2, 2, 3, 6, 7);
    c = __builtin_shufflevector(t1, t3, 0, 1, 4, 5);
    d = __builtin_shufflevector(t1, t3, 2, 3, 6, 7);
}

// Bits into bytes, most significant first, a zero stuffed after every 0xFF.
struct ScanBits {
    quint64 accumulator = 0;
    int count = 0; // bits held in the accumulator's low end
    uchar *at = nullptr;

    inline void Put(quint32 bits, int length)
    {
        if (count + length < 64) {
            accumulator = accumulator << length | bits;
            count += length;
            return;
        }
        // The accumulator is filled with the bits' first part and written; the rest stays.
        const int room = 64 - count;
        count = length - room;
        Word(accumulator << room | quint64(bits) >> count);
        accumulator = bits;
    }
    inline void Word(quint64 w)
    {
        const quint64 inverse = ~w;
        if (((inverse - 0x0101010101010101ull) & ~inverse & 0x8080808080808080ull) == 0) {
            const quint64 big = qToBigEndian(w);
            std::memcpy(at, &big, sizeof big);
            at += 8;
            return;
        }
        for (int shift = 56; shift >= 0; shift -= 8) {
            const uchar byte = uchar(w >> shift);
            *at++ = byte;
            if (byte == 0xFF)
                *at++ = 0;
        }
    }
    // Pads the last byte with ones and writes what is held.
    inline void Finish()
    {
        const int pad = (8 - count % 8) % 8;
        if (pad)
            Put((1u << pad) - 1, pad);
        while (count >= 8) {
            count -= 8;
            const uchar byte = uchar(accumulator >> count);
            *at++ = byte;
            if (byte == 0xFF)
                *at++ = 0;
        }
    }
};

bool scanHasWide()
{
#if defined(KR_SCAN_WIDE)
    return ProcessorHasAvx2();
#else
    return false;
#endif
}

} // namespace

struct JpegScanEncoder::Work {
    std::vector<quint32> lines[2]; // rows widened to blue, green, red, [unused] and padded
    std::vector<float> planes; // one strip of MCUs: luma, then blue and red difference
    uchar stage[kScanMcuWorst];
    std::vector<quint32> symbols; // an image's symbols before its own tables are made
    std::vector<uchar> aside; // its data where the room may be short
    std::vector<uchar> ownTry; // an image with its own tables, while the one with standard tables stands
    std::vector<uchar> standardTry; // the standard form where the room may be too small for it
    // Whether the last image coded with tables where smaller had data under the threshold.
    bool lastUnder = true;
    // Whether the eight-lane forms convert and transform.
    bool wide = false;
};

JpegScanEncoder::JpegScanEncoder() : m_work(new Work)
{
    m_work->wide = scanHasWide();
}

JpegScanEncoder::~JpegScanEncoder() = default;

bool JpegScanEncoder::HasWideVectors()
{
    return scanHasWide();
}

void JpegScanEncoder::SetWideVectors(bool on)
{
    m_work->wide = on && scanHasWide();
}

std::unique_ptr<JpegScanEncoder::Tables> JpegScanEncoder::Prepare(const uchar *h, quint32 length)
{
    if (!h || length < 4 || h[0] != 0xFF || h[1] != 0xD8)
        return nullptr;
    quint16 quant[4][64] = {};
    bool haveQuant[4] = {};
    quint32 huffman[2][4][256] = {}; // [DC, AC][table][symbol]
    bool haveHuffman[2][4] = {};
    int frameQuant[3] = {}, frameId[3] = {}, frameSampling[3] = {};
    bool frame = false, scan = false;
    int scanDc[3] = {}, scanAc[3] = {};
    quint32 at = 2;
    while (!scan) {
        if (at + 4 > length || h[at] != 0xFF)
            return nullptr;
        const int marker = h[at + 1];
        const quint32 segment = quint32(h[at + 2]) << 8 | h[at + 3];
        if (segment < 2 || segment > length - at - 2)
            return nullptr;
        const uchar *s = h + at + 4;
        quint32 left = segment - 2;
        if (marker == kScanDqt) {
            while (left) {
                const int precision = s[0] >> 4, table = s[0] & 15;
                const quint32 size = 1 + 64 * quint32(precision + 1);
                if (precision > 1 || table > 3 || left < size)
                    return nullptr;
                for (int k = 0; k < 64; ++k) {
                    const int value = precision ? s[1 + 2 * k] << 8 | s[2 + 2 * k] : s[1 + k];
                    if (!value)
                        return nullptr;
                    quant[table][kScanZigzag[k]] = quint16(value);
                }
                haveQuant[table] = true;
                s += size;
                left -= size;
            }
        } else if (marker == kScanSof0) {
            if (frame || left != 6 + 3 * 3 || s[0] != 8 || s[5] != 3)
                return nullptr;
            for (int c = 0; c < 3; ++c) {
                frameId[c] = s[6 + 3 * c];
                frameSampling[c] = s[7 + 3 * c];
                frameQuant[c] = s[8 + 3 * c];
                if (frameQuant[c] > 3)
                    return nullptr;
            }
            frame = true;
        } else if (marker == kScanDht) {
            while (left) {
                if (left < 17)
                    return nullptr;
                const int kind = s[0] >> 4, table = s[0] & 15;
                if (kind > 1 || table > 3)
                    return nullptr;
                quint32 symbols = 0;
                for (int i = 1; i <= 16; ++i)
                    symbols += s[i];
                if (symbols > 256 || left < 17 + symbols)
                    return nullptr;
                // Codes by length, each length's codes counting on from the last (canonical codes).
                quint32 *codes = huffman[kind][table];
                std::memset(codes, 0, sizeof huffman[kind][table]);
                quint32 code = 0, k = 0;
                for (int size = 1; size <= 16; ++size) {
                    for (int i = 0; i < s[size]; ++i, ++k, ++code) {
                        if (code >= (1u << size))
                            return nullptr;
                        codes[s[17 + k]] = code << 8 | quint32(size);
                    }
                    code <<= 1;
                }
                haveHuffman[kind][table] = true;
                s += 17 + symbols;
                left -= 17 + symbols;
            }
        } else if (marker == kScanSos) {
            if (!frame || left != 1 + 2 * 3 + 3 || s[0] != 3)
                return nullptr;
            for (int c = 0; c < 3; ++c) {
                if (s[1 + 2 * c] != frameId[c])
                    return nullptr;
                scanDc[c] = s[2 + 2 * c] >> 4;
                scanAc[c] = s[2 + 2 * c] & 15;
                if (scanDc[c] > 3 || scanAc[c] > 3)
                    return nullptr;
            }
            if (s[7] != 0 || s[8] != 63 || s[9] != 0)
                return nullptr;
            scan = true;
        } else if (!((marker >= 0xE0 && marker <= 0xEF) || marker == 0xFE)) {
            return nullptr;
        }
        at += 2 + segment;
    }
    if ((frameSampling[0] != 0x11 && frameSampling[0] != 0x22) || frameSampling[1] != 0x11 ||
        frameSampling[2] != 0x11)
        return nullptr;
    std::unique_ptr<Tables> tables(new Tables);
    tables->factor = frameSampling[0] == 0x22 ? 2 : 1;
    for (int c = 0; c < 3; ++c)
        tables->ids[c] = quint8(frameId[c]);
    double scale[8];
    for (int k = 0; k < 8; ++k)
        scale[k] = k ? std::cos(k * M_PI / 16) * M_SQRT2 : 1.0;
    for (int c = 0; c < 3; ++c) {
        Tables::Component &component = tables->components[c];
        if (!haveQuant[frameQuant[c]] || !haveHuffman[0][scanDc[c]] || !haveHuffman[1][scanAc[c]])
            return nullptr;
        for (int n = 0; n < 64; ++n)
            component.reciprocal[scanTransposed(n)] =
                float(1.0 / (quant[frameQuant[c]][n] * 8.0 * scale[n % 8] * scale[n / 8]));
        // Every symbol 8-bit samples can need must have a code.
        const quint32 *dc = huffman[0][scanDc[c]], *ac = huffman[1][scanAc[c]];
        for (int size = 0; size < 12; ++size)
            if (!dc[size])
                return nullptr;
        if (!ac[0x00] || !ac[0xF0])
            return nullptr;
        for (int run = 0; run < 16; ++run)
            for (int size = 1; size <= 10; ++size)
                if (!ac[run << 4 | size])
                    return nullptr;
        const auto withValue = [](quint32 code, int size) {
            return ((code >> 8) << size) << 5 | ((code & 255) + quint32(size));
        };
        for (int size = 0; size < 12; ++size)
            component.dc[size] = withValue(dc[size], size);
        for (int symbol = 0; symbol < 256; ++symbol)
            component.ac[(symbol & 15) << 4 | symbol >> 4] = ac[symbol] ? withValue(ac[symbol], symbol & 15) : 0;
    }
    return tables;
}

namespace {

// Transform, quantisation and coding of one block of eight rows of eight floats, stride apart.
template <std::size_t... K>
inline void scanReorder(qint16 *z, const qint16 *q, std::index_sequence<K...>)
{
    ((z[K] = q[kScanCodingOrder.of[K]]), ...);
}

// Transform and quantisation of one block of eight rows of eight floats, stride apart: the
// coefficients in the transform's order into q, the DC into dc.
void scanTransform4(const float *at, quint32 stride, const float *reciprocal, qint16 *q, int &dc)
{
    ScanF4 m[16];
    for (int y = 0; y < 8; ++y) {
        m[2 * y] = scanLoad(at + y * stride);
        m[2 * y + 1] = scanLoad(at + y * stride + 4);
    }
    // Columns, then (after a transpose) rows.
    scanDct8(m, 2);
    scanDct8(m + 1, 2);
    ScanF4 t[16];
    for (int by = 0; by < 2; ++by) {
        for (int bx = 0; bx < 2; ++bx) {
            ScanF4 r0 = m[(by * 4) * 2 + bx], r1 = m[(by * 4 + 1) * 2 + bx], r2 = m[(by * 4 + 2) * 2 + bx],
                   r3 = m[(by * 4 + 3) * 2 + bx];
            scanTranspose4(r0, r1, r2, r3);
            t[(bx * 4) * 2 + by] = r0;
            t[(bx * 4 + 1) * 2 + by] = r1;
            t[(bx * 4 + 2) * 2 + by] = r2;
            t[(bx * 4 + 3) * 2 + by] = r3;
        }
    }
    scanDct8(t, 2);
    scanDct8(t + 1, 2);

    // Quantised to the nearest integer; AC coefficients are kept within what baseline codes
    // (sizes up to 10 bits); DC is at most 1,024 away from zero either way.
#if defined(__SSE2__)
    const __m128i acHigh = _mm_set1_epi16(1023), acLow = _mm_set1_epi16(-1023);
    for (int i = 0; i < 8; ++i) {
        const __m128i a = _mm_cvtps_epi32(t[2 * i] * scanLoad(reciprocal + 8 * i));
        const __m128i b = _mm_cvtps_epi32(t[2 * i + 1] * scanLoad(reciprocal + 8 * i + 4));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(q + 8 * i),
                         _mm_max_epi16(_mm_min_epi16(_mm_packs_epi32(a, b), acHigh), acLow));
    }
    dc = qBound(-1024, _mm_cvtss_si32(t[0] * scanLoad(reciprocal)), 1023);
#else
    float f[64];
    std::memcpy(f, t, sizeof f);
    for (int i = 0; i < 64; ++i)
        q[i] = qint16(qBound(-1023L, std::lrint(f[i] * reciprocal[i]), 1023L));
    dc = int(qBound(-1024L, std::lrint(f[0] * reciprocal[0]), 1023L));
#endif
}

#if defined(KR_SCAN_WIDE)
// The same with a row of the block in each vector: the same operations on every value, so the
// same results.
KR_SCAN_AVX2 void scanTransform8(const float *at, quint32 stride, const float *reciprocal, qint16 *q, int &dc)
{
    __m256 m[8];
    for (int y = 0; y < 8; ++y)
        m[y] = _mm256_loadu_ps(at + y * stride);
    scanDct8(m, 1);
    const __m256 u0 = _mm256_unpacklo_ps(m[0], m[1]), u1 = _mm256_unpackhi_ps(m[0], m[1]);
    const __m256 u2 = _mm256_unpacklo_ps(m[2], m[3]), u3 = _mm256_unpackhi_ps(m[2], m[3]);
    const __m256 u4 = _mm256_unpacklo_ps(m[4], m[5]), u5 = _mm256_unpackhi_ps(m[4], m[5]);
    const __m256 u6 = _mm256_unpacklo_ps(m[6], m[7]), u7 = _mm256_unpackhi_ps(m[6], m[7]);
    const __m256 s0 = _mm256_shuffle_ps(u0, u2, _MM_SHUFFLE(1, 0, 1, 0));
    const __m256 s1 = _mm256_shuffle_ps(u0, u2, _MM_SHUFFLE(3, 2, 3, 2));
    const __m256 s2 = _mm256_shuffle_ps(u1, u3, _MM_SHUFFLE(1, 0, 1, 0));
    const __m256 s3 = _mm256_shuffle_ps(u1, u3, _MM_SHUFFLE(3, 2, 3, 2));
    const __m256 s4 = _mm256_shuffle_ps(u4, u6, _MM_SHUFFLE(1, 0, 1, 0));
    const __m256 s5 = _mm256_shuffle_ps(u4, u6, _MM_SHUFFLE(3, 2, 3, 2));
    const __m256 s6 = _mm256_shuffle_ps(u5, u7, _MM_SHUFFLE(1, 0, 1, 0));
    const __m256 s7 = _mm256_shuffle_ps(u5, u7, _MM_SHUFFLE(3, 2, 3, 2));
    __m256 t[8] = {_mm256_permute2f128_ps(s0, s4, 0x20), _mm256_permute2f128_ps(s1, s5, 0x20),
                   _mm256_permute2f128_ps(s2, s6, 0x20), _mm256_permute2f128_ps(s3, s7, 0x20),
                   _mm256_permute2f128_ps(s0, s4, 0x31), _mm256_permute2f128_ps(s1, s5, 0x31),
                   _mm256_permute2f128_ps(s2, s6, 0x31), _mm256_permute2f128_ps(s3, s7, 0x31)};
    scanDct8(t, 1);
    const __m256i acHigh = _mm256_set1_epi16(1023), acLow = _mm256_set1_epi16(-1023);
    for (int i = 0; i < 4; ++i) {
        const __m256i a = _mm256_cvtps_epi32(_mm256_mul_ps(t[2 * i], _mm256_loadu_ps(reciprocal + 16 * i)));
        const __m256i b = _mm256_cvtps_epi32(_mm256_mul_ps(t[2 * i + 1], _mm256_loadu_ps(reciprocal + 16 * i + 8)));
        // The pack interleaves the halves of a and b; the permute puts them back in order.
        const __m256i packed = _mm256_permute4x64_epi64(_mm256_packs_epi32(a, b), 0xD8);
        _mm256_storeu_si256(reinterpret_cast<__m256i *>(q + 16 * i),
                            _mm256_max_epi16(_mm256_min_epi16(packed, acHigh), acLow));
    }
    dc = qBound(-1024, _mm_cvtss_si32(_mm256_castps256_ps128(_mm256_mul_ps(t[0], _mm256_loadu_ps(reciprocal)))),
                1023);
}
#endif

// The transform of one block (scanTransform4 or scanTransform8).
typedef void (*ScanTransform)(const float *at, quint32 stride, const float *reciprocal, qint16 *q, int &dc);

// Transform and quantisation of one block: the coefficients in coding order into z, the DC
// into dc, and the mask of the AC coefficients that are not zero (bit k for z[k]).
inline quint64 scanQuantise(ScanTransform transform, const float *at, quint32 stride, const float *reciprocal,
                            qint16 *z, int &dc)
{
    alignas(16) qint16 q[64];
    transform(at, stride, reciprocal, q, dc);
    // Coding order, and which of the 63 AC coefficients are not zero.
    scanReorder(z, q, std::make_index_sequence<64>());
    quint64 zeros = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    for (int i = 0; i < 4; ++i) {
        const __m128i a = _mm_cmpeq_epi16(_mm_load_si128(reinterpret_cast<const __m128i *>(z + 16 * i)), zero);
        const __m128i b = _mm_cmpeq_epi16(_mm_load_si128(reinterpret_cast<const __m128i *>(z + 16 * i + 8)), zero);
        zeros |= quint64(quint32(_mm_movemask_epi8(_mm_packs_epi16(a, b)))) << (16 * i);
    }
#else
    for (int k = 0; k < 64; ++k)
        zeros |= quint64(z[k] == 0) << k;
#endif
    return ~zeros & ~quint64(1);
}

// The symbols of a scan before their codes are known: one word each, the symbol in the low
// byte, above it which of the four tables codes it (luma DC, luma AC, chroma DC, chroma AC),
// and from bit 12 the bits of the value that follow the code (as many as the symbol's size).
enum ScanTableIndex { kScanLumaDc = 0, kScanLumaAc = 1, kScanChromaDc = 2, kScanChromaAc = 3 };

// The symbols' counts per table.
struct ScanTally {
    quint32 counts[4][256];
};

// With Collect, every symbol also goes to the symbol list (see ScanTableIndex) and is counted,
// for tables of the image's own (dcTable: the component's DC table in the list's terms).
template <bool Collect>
inline void scanBlock(ScanBits &sink, ScanTransform transform, const float *at, quint32 stride,
                      const JpegScanEncoder::Tables::Component &c, int &lastDc, quint32 *&out, ScanTally *tally,
                      quint32 dcTable)
{
    const quint32 acTable = dcTable + 1;
    // A copy of the writer that nothing else can reach, so that it stays in registers while the
    // bytes go out.
    ScanBits bits = sink;
    alignas(16) qint16 z[64];
    int dc;
    quint64 nonZero = scanQuantise(transform, at, stride, c.reciprocal, z, dc);
    const quint32 dcBits = kScanValueBits.of[dc - lastDc + kScanLargest];
    lastDc = dc;
    const quint32 dcCode = c.dc[dcBits >> 4 & 15];
    bits.Put(dcCode >> 5 | dcBits >> 8, int(dcCode & 31));
    if (Collect) {
        *out++ = (dcBits >> 8) << 12 | dcTable << 8 | (dcBits >> 4 & 15);
        ++tally->counts[dcTable][dcBits >> 4 & 15];
    }
    if ((nonZero >> 48) == 0xFFFF) {
        // The highest frequencies are all coded, so nearly every coefficient is (noise at fine
        // quantisation): a plain walk, whose test for zero almost always goes the same way,
        // costs less than finding each run.
        int run = 0;
        for (int k = 1; k < 64; ++k) {
            const int coefficient = z[k];
            if (!coefficient) {
                ++run;
                continue;
            }
            for (; run >= 16; run -= 16) {
                bits.Put(c.ac[kScanZeroRun] >> 5, int(c.ac[kScanZeroRun] & 31));
                if (Collect) {
                    *out++ = acTable << 8 | 0xF0;
                    ++tally->counts[acTable][0xF0];
                }
            }
            const quint32 value = kScanValueBits.of[coefficient + kScanLargest];
            const quint32 code = c.ac[(value & 0xF0) | quint32(run)];
            bits.Put(code >> 5 | value >> 8, int(code & 31));
            if (Collect) {
                const quint32 symbol = quint32(run) << 4 | (value >> 4 & 15);
                *out++ = (value >> 8) << 12 | acTable << 8 | symbol;
                ++tally->counts[acTable][symbol];
            }
            run = 0;
        }
        if (run) {
            bits.Put(c.ac[0x00] >> 5, int(c.ac[0x00] & 31));
            if (Collect) {
                *out++ = acTable << 8;
                ++tally->counts[acTable][0x00];
            }
        }
        sink = bits;
        return;
    }
    // Each coefficient coded leaves the mask: its position is the count of the mask's trailing
    // zeros, its run the distance from the one before. Clearing the lowest bit is all the walk
    // carries from one coefficient to the next, so the next position need not wait for the run.
    int last = 0;
    while (nonZero) {
        const int k = __builtin_ctzll(nonZero);
        nonZero &= nonZero - 1;
        int run = k - last - 1;
        last = k;
        for (; run >= 16; run -= 16) {
            bits.Put(c.ac[kScanZeroRun] >> 5, int(c.ac[kScanZeroRun] & 31));
            if (Collect) {
                *out++ = acTable << 8 | 0xF0;
                ++tally->counts[acTable][0xF0];
            }
        }
        const quint32 value = kScanValueBits.of[z[k] + kScanLargest];
        const quint32 code = c.ac[(value & 0xF0) | quint32(run)];
        bits.Put(code >> 5 | value >> 8, int(code & 31));
        if (Collect) {
            const quint32 symbol = quint32(run) << 4 | (value >> 4 & 15);
            *out++ = (value >> 8) << 12 | acTable << 8 | symbol;
            ++tally->counts[acTable][symbol];
        }
    }
    if (last != 63) {
        bits.Put(c.ac[0x00] >> 5, int(c.ac[0x00] & 31));
        if (Collect) {
            *out++ = acTable << 8;
            ++tally->counts[acTable][0x00];
        }
    }
    sink = bits;
}

// A block the MCU grid needs beyond the component's own blocks (luma's right column or bottom
// row when chroma is halved and the image is no multiple of 16): decoders drop it, so it takes
// the least the format allows, the last DC again and no AC.
inline void scanDummyBlock(ScanBits &bits, const JpegScanEncoder::Tables::Component &c)
{
    bits.Put((c.dc[0] >> 5) << (c.ac[0x00] & 31) | c.ac[0x00] >> 5, int(c.dc[0] & 31) + int(c.ac[0x00] & 31));
}

// Pixels of blue, green, red from x on to the row's width as 32-bit words: four bytes at a time
// where a fourth byte is still in the row, the last pixel by bytes.
void scanWidenFrom(quint32 *line, const uchar *row, quint32 x, quint32 width)
{
    const quint32 last = width - 1;
    for (row += 3 * x; x < last; ++x, row += 3) {
        quint32 pixel;
        std::memcpy(&pixel, row, 4);
        line[x] = qFromLittleEndian(pixel) & 0xFFFFFF;
    }
    line[last] = quint32(row[0]) | quint32(row[1]) << 8 | quint32(row[2]) << 16;
}

void scanWiden4(quint32 *line, const uchar *row, quint32 width)
{
    scanWidenFrom(line, row, 0, width);
}

#if defined(KR_SCAN_WIDE)
// Eight pixels at a time, by byte shuffles of two 16-byte loads, while both loads stay in the row.
KR_SCAN_AVX2 void scanWiden8(quint32 *line, const uchar *row, quint32 width)
{
    const __m128i spread = _mm_setr_epi8(0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1);
    quint32 x = 0;
    for (; x + 10 <= width; x += 8) {
        const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i *>(row + 3 * x));
        const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i *>(row + 3 * x + 12));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(line + x), _mm_shuffle_epi8(low, spread));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(line + x + 4), _mm_shuffle_epi8(high, spread));
    }
    scanWidenFrom(line, row, x, width);
}
#endif

// Rows of blue, green, red into 32-bit words (scanWiden4 or scanWiden8).
typedef void (*ScanWiden)(quint32 *line, const uchar *row, quint32 width);

// A row of pixels as 32-bit blue, green, red, [unused], its last pixel repeated up to padded.
const uchar *scanRow(std::vector<quint32> &line, const uchar *row, JpegScanEncoder::Layout layout, quint32 width,
                     quint32 padded, ScanWiden widen)
{
    if (layout == JpegScanEncoder::Layout::Bgrx) {
        if (width == padded)
            return row;
        std::memcpy(line.data(), row, width * 4);
    } else if (layout == JpegScanEncoder::Layout::Bgr) {
        widen(line.data(), row, width);
    } else {
        for (quint32 x = 0; x < width; ++x, row += 3)
            line[x] = quint32(row[2]) | quint32(row[1]) << 8 | quint32(row[0]) << 16;
    }
    for (quint32 x = width; x < padded; ++x)
        line[x] = line[width - 1];
    return reinterpret_cast<const uchar *>(line.data());
}

} // namespace

namespace {

// A row of padded pixels in YCbCr (padded a multiple of 8).
void scanConvertRow4(const uchar *row, float *yOut, float *bOut, float *rOut, quint32 padded)
{
    for (quint32 x = 0; x < padded; x += 4) {
        ScanF4 r, g, b;
        scanPixels(row + 4 * x, r, g, b);
        scanStore(yOut + x, scanRound(scanLuma(r, g, b)));
        scanStore(bOut + x, scanRound(scanBlueDiff(r, g, b)));
        scanStore(rOut + x, scanRound(scanRedDiff(r, g, b)));
    }
}

// Two rows of padded pixels (a multiple of 16) in luma, into yUpper and the row after it, and
// their chroma halved both ways: each 2 x 2 square's from its mean colour.
void scanConvertPair4(const uchar *upper, const uchar *lower, float *yUpper, float *bOut, float *rOut,
                      quint32 padded)
{
    float *const yLower = yUpper + padded;
    for (quint32 x = 0; x < padded; x += 8) {
        ScanF4 r0, g0, b0, r1, g1, b1, r2, g2, b2, r3, g3, b3;
        scanPixels(upper + 4 * x, r0, g0, b0);
        scanPixels(upper + 4 * x + 16, r1, g1, b1);
        scanPixels(lower + 4 * x, r2, g2, b2);
        scanPixels(lower + 4 * x + 16, r3, g3, b3);
        scanStore(yUpper + x, scanRound(scanLuma(r0, g0, b0)));
        scanStore(yUpper + x + 4, scanRound(scanLuma(r1, g1, b1)));
        scanStore(yLower + x, scanRound(scanLuma(r2, g2, b2)));
        scanStore(yLower + x + 4, scanRound(scanLuma(r3, g3, b3)));
        const ScanF4 ra = r0 + r2, rb = r1 + r3, ga = g0 + g2, gb = g1 + g3, ba = b0 + b2, bb = b1 + b3;
        const ScanF4 r = (__builtin_shufflevector(ra, rb, 0, 2, 4, 6) +
                          __builtin_shufflevector(ra, rb, 1, 3, 5, 7)) * 0.25f;
        const ScanF4 g = (__builtin_shufflevector(ga, gb, 0, 2, 4, 6) +
                          __builtin_shufflevector(ga, gb, 1, 3, 5, 7)) * 0.25f;
        const ScanF4 b = (__builtin_shufflevector(ba, bb, 0, 2, 4, 6) +
                          __builtin_shufflevector(ba, bb, 1, 3, 5, 7)) * 0.25f;
        scanStore(bOut + x / 2, scanRound(scanBlueDiff(r, g, b)));
        scanStore(rOut + x / 2, scanRound(scanRedDiff(r, g, b)));
    }
}

#if defined(KR_SCAN_WIDE)
typedef float ScanF8 __attribute__((vector_size(32)));
typedef int ScanI8 __attribute__((vector_size(32)));

// The eight-lane forms of the conversion above: the same operations in the same order.
KR_SCAN_AVX2 inline void scanPixels8(const uchar *at, ScanF8 &r, ScanF8 &g, ScanF8 &b)
{
    ScanI8 v;
    std::memcpy(&v, at, sizeof v);
    b = __builtin_convertvector(v & 255, ScanF8);
    g = __builtin_convertvector((v >> 8) & 255, ScanF8);
    r = __builtin_convertvector((v >> 16) & 255, ScanF8);
}
KR_SCAN_AVX2 inline void scanStore8(float *at, ScanF8 v)
{
    _mm256_storeu_ps(at, _mm256_cvtepi32_ps(_mm256_cvtps_epi32(v)));
}
KR_SCAN_AVX2 inline ScanF8 scanLuma8(ScanF8 r, ScanF8 g, ScanF8 b)
{
    return r * 0.299f + g * 0.587f + b * 0.114f - 128.0f;
}
KR_SCAN_AVX2 inline ScanF8 scanBlueDiff8(ScanF8 r, ScanF8 g, ScanF8 b)
{
    return r * -0.168736f + g * -0.331264f + b * 0.5f;
}
KR_SCAN_AVX2 inline ScanF8 scanRedDiff8(ScanF8 r, ScanF8 g, ScanF8 b)
{
    return r * 0.5f + g * -0.418688f + b * -0.081312f;
}
// Pairs of neighbours summed and averaged with the pair in the other row's sums.
KR_SCAN_AVX2 inline ScanF8 scanHalve8(ScanF8 a, ScanF8 b)
{
    return (__builtin_shufflevector(a, b, 0, 2, 4, 6, 8, 10, 12, 14) +
            __builtin_shufflevector(a, b, 1, 3, 5, 7, 9, 11, 13, 15)) * 0.25f;
}

KR_SCAN_AVX2 void scanConvertRow8(const uchar *row, float *yOut, float *bOut, float *rOut, quint32 padded)
{
    for (quint32 x = 0; x < padded; x += 8) {
        ScanF8 r, g, b;
        scanPixels8(row + 4 * x, r, g, b);
        scanStore8(yOut + x, scanLuma8(r, g, b));
        scanStore8(bOut + x, scanBlueDiff8(r, g, b));
        scanStore8(rOut + x, scanRedDiff8(r, g, b));
    }
}

KR_SCAN_AVX2 void scanConvertPair8(const uchar *upper, const uchar *lower, float *yUpper, float *bOut, float *rOut,
                                   quint32 padded)
{
    float *const yLower = yUpper + padded;
    for (quint32 x = 0; x < padded; x += 16) {
        ScanF8 r0, g0, b0, r1, g1, b1, r2, g2, b2, r3, g3, b3;
        scanPixels8(upper + 4 * x, r0, g0, b0);
        scanPixels8(upper + 4 * x + 32, r1, g1, b1);
        scanPixels8(lower + 4 * x, r2, g2, b2);
        scanPixels8(lower + 4 * x + 32, r3, g3, b3);
        scanStore8(yUpper + x, scanLuma8(r0, g0, b0));
        scanStore8(yUpper + x + 8, scanLuma8(r1, g1, b1));
        scanStore8(yLower + x, scanLuma8(r2, g2, b2));
        scanStore8(yLower + x + 8, scanLuma8(r3, g3, b3));
        const ScanF8 r = scanHalve8(r0 + r2, r1 + r3), g = scanHalve8(g0 + g2, g1 + g3),
                     b = scanHalve8(b0 + b2, b1 + b3);
        scanStore8(bOut + x / 2, scanBlueDiff8(r, g, b));
        scanStore8(rOut + x / 2, scanRedDiff8(r, g, b));
    }
}
#endif

// What converts and transforms an image's pixels: four-lane or eight-lane forms.
struct ScanKernels {
    void (*row)(const uchar *row, float *yOut, float *bOut, float *rOut, quint32 padded);
    void (*pair)(const uchar *upper, const uchar *lower, float *yUpper, float *bOut, float *rOut, quint32 padded);
    ScanTransform transform;
    ScanWiden widen;
};
constexpr ScanKernels kScanKernels4 = {scanConvertRow4, scanConvertPair4, scanTransform4, scanWiden4};
#if defined(KR_SCAN_WIDE)
constexpr ScanKernels kScanKernels8 = {scanConvertRow8, scanConvertPair8, scanTransform8, scanWiden8};
#else
constexpr ScanKernels kScanKernels8 = kScanKernels4;
#endif

// Converts the image a strip of MCUs at a time and hands each MCU to the coder:
// coder.Mcu(luma, padded, blue, red, chromaWidth, mx, my) with the strip's planes, false to stop.
// Returns false when the coder stopped.
template <class Coder>
bool scanWalk(JpegScanEncoder::Work &work, int factor, const uchar *pixels, JpegScanEncoder::Layout layout,
              quint32 width, quint32 height, quint32 bytesPerLine, Coder &coder)
{
    const quint32 mcuSide = 8 * quint32(factor);
    const quint32 mcusX = (width + mcuSide - 1) / mcuSide, mcusY = (height + mcuSide - 1) / mcuSide;
    const quint32 padded = mcusX * mcuSide;
    const quint32 chromaWidth = padded / quint32(factor);
    for (std::vector<quint32> &line : work.lines)
        if (line.size() < padded)
            line.resize(padded);
    const size_t lumaSize = size_t(mcuSide) * padded, chromaSize = size_t(8) * chromaWidth;
    if (work.planes.size() < lumaSize + 2 * chromaSize)
        work.planes.resize(lumaSize + 2 * chromaSize);
    float *const luma = work.planes.data();
    float *const blue = luma + lumaSize;
    float *const red = blue + chromaSize;
    const ScanKernels &kernels = work.wide ? kScanKernels8 : kScanKernels4;
    coder.transform = kernels.transform;
    for (quint32 my = 0; my < mcusY; ++my) {
        // The strip's pixels in YCbCr, rows past the bottom repeating the last one.
        const quint32 top = my * mcuSide;
        auto rowAt = [&](quint32 y, int which) {
            return scanRow(work.lines[which], pixels + size_t(qMin(y, height - 1)) * bytesPerLine, layout, width,
                           padded, kernels.widen);
        };
        if (factor == 1) {
            for (quint32 i = 0; i < 8; ++i)
                kernels.row(rowAt(top + i, 0), luma + i * padded, blue + i * padded, red + i * padded, padded);
        } else {
            for (quint32 i = 0; i < 8; ++i)
                kernels.pair(rowAt(top + 2 * i, 0), rowAt(top + 2 * i + 1, 1), luma + 2 * i * padded,
                             blue + i * chromaWidth, red + i * chromaWidth, padded);
        }
        for (quint32 mx = 0; mx < mcusX; ++mx)
            if (!coder.Mcu(luma, padded, blue, red, chromaWidth, mx, my))
                return false;
    }
    return true;
}

// Codes each MCU at once with the tables of the headers.
// With a tally, the symbols go to out as well (see scanBlock) while the data written since
// collectFrom is shorter than collectBelow bytes; past that, the tally is dropped.
struct ScanDirectCoder {
    const JpegScanEncoder::Tables &tables;
    JpegScanEncoder::Work &work;
    ScanBits bits;
    uchar *end;
    quint32 lumaColumns, lumaRows;
    quint32 *out = nullptr;
    ScanTally *tally = nullptr;
    const uchar *collectFrom = nullptr;
    quint32 collectBelow = 0;
    int lastDc[3] = {};
    ScanTransform transform = scanTransform4; // set by scanWalk

    bool Mcu(const float *luma, quint32 padded, const float *blue, const float *red, quint32 chromaWidth, quint32 mx,
             quint32 my)
    {
        if (!tally)
            return McuOf<false>(luma, padded, blue, red, chromaWidth, mx, my);
        if (quint32(bits.at - collectFrom) >= collectBelow) {
            tally = nullptr;
            return McuOf<false>(luma, padded, blue, red, chromaWidth, mx, my);
        }
        return McuOf<true>(luma, padded, blue, red, chromaWidth, mx, my);
    }

    template <bool Collect>
    bool McuOf(const float *luma, quint32 padded, const float *blue, const float *red, quint32 chromaWidth,
               quint32 mx, quint32 my)
    {
        const int factor = tables.factor;
        // Near the end of the room an MCU is coded aside and copied only if it fits.
        uchar *const direct = bits.at;
        const bool aside = quint32(end - direct) < kScanMcuWorst;
        if (aside)
            bits.at = work.stage;
        for (quint32 by = 0; by < quint32(factor); ++by) {
            for (quint32 bx = 0; bx < quint32(factor); ++bx) {
                const quint32 column = mx * quint32(factor) + bx;
                if (column < lumaColumns && my * quint32(factor) + by < lumaRows) {
                    scanBlock<Collect>(bits, transform, luma + size_t(by) * 8 * padded + column * 8, padded,
                                       tables.components[0], lastDc[0], out, tally, kScanLumaDc);
                } else {
                    scanDummyBlock(bits, tables.components[0]);
                    if (Collect) {
                        *out++ = kScanLumaDc << 8;
                        *out++ = kScanLumaAc << 8;
                        ++tally->counts[kScanLumaDc][0];
                        ++tally->counts[kScanLumaAc][0];
                    }
                }
            }
        }
        scanBlock<Collect>(bits, transform, blue + mx * 8, chromaWidth, tables.components[1], lastDc[1], out, tally,
                           kScanChromaDc);
        scanBlock<Collect>(bits, transform, red + mx * 8, chromaWidth, tables.components[2], lastDc[2], out, tally,
                           kScanChromaDc);
        if (aside) {
            const quint32 written = quint32(bits.at - work.stage);
            if (written > quint32(end - direct))
                return false;
            std::memcpy(direct, work.stage, written);
            bits.at = direct + written;
        }
        return true;
    }
};

// The last bits, padded with ones, and EOI, if they fit before end. Returns the end of the
// output, or null.
uchar *scanFinish(ScanBits &bits, uchar *end)
{
    uchar tail[24];
    uchar *const direct = bits.at;
    bits.at = tail;
    bits.Finish();
    *bits.at++ = 0xFF;
    *bits.at++ = 0xD9;
    const quint32 written = quint32(bits.at - tail);
    if (written > quint32(end - direct))
        return nullptr;
    std::memcpy(direct, tail, written);
    return direct + written;
}


inline quint32 *scanCollectBlock(quint32 *out, ScanTransform transform, const float *at, quint32 stride,
                                 const float *reciprocal, int &lastDc, quint32 dcTable, ScanTally &tally)
{
    alignas(16) qint16 z[64];
    int dc;
    quint64 nonZero = scanQuantise(transform, at, stride, reciprocal, z, dc);
    const quint32 dcBits = kScanValueBits.of[dc - lastDc + kScanLargest];
    lastDc = dc;
    const quint32 dcSize = dcBits >> 4 & 15;
    *out++ = (dcBits >> 8) << 12 | dcTable << 8 | dcSize;
    ++tally.counts[dcTable][dcSize];
    const quint32 acTable = dcTable + 1;
    // The mask walked as scanBlock walks it.
    int last = 0;
    while (nonZero) {
        const int k = __builtin_ctzll(nonZero);
        nonZero &= nonZero - 1;
        int run = k - last - 1;
        last = k;
        for (; run >= 16; run -= 16) {
            *out++ = acTable << 8 | 0xF0;
            ++tally.counts[acTable][0xF0];
        }
        const quint32 value = kScanValueBits.of[z[k] + kScanLargest];
        const quint32 symbol = quint32(run) << 4 | (value >> 4 & 15);
        *out++ = (value >> 8) << 12 | acTable << 8 | symbol;
        ++tally.counts[acTable][symbol];
    }
    if (last != 63) {
        *out++ = acTable << 8 | 0x00;
        ++tally.counts[acTable][0x00];
    }
    return out;
}

// Gathers the symbols of every MCU and counts them per table.
struct ScanCollector {
    const JpegScanEncoder::Tables &tables;
    quint32 *out;
    ScanTally tally;
    quint32 lumaColumns, lumaRows;
    int lastDc[3] = {};
    ScanTransform transform = scanTransform4; // set by scanWalk

    bool Mcu(const float *luma, quint32 padded, const float *blue, const float *red, quint32 chromaWidth, quint32 mx,
             quint32 my)
    {
        const int factor = tables.factor;
        for (quint32 by = 0; by < quint32(factor); ++by) {
            for (quint32 bx = 0; bx < quint32(factor); ++bx) {
                const quint32 column = mx * quint32(factor) + bx;
                if (column < lumaColumns && my * quint32(factor) + by < lumaRows) {
                    out = scanCollectBlock(out, transform, luma + size_t(by) * 8 * padded + column * 8, padded,
                                           tables.components[0].reciprocal, lastDc[0], kScanLumaDc, tally);
                } else {
                    // Past the image (see scanDummyBlock): the last DC again and no AC.
                    *out++ = kScanLumaDc << 8;
                    *out++ = kScanLumaAc << 8;
                    ++tally.counts[kScanLumaDc][0];
                    ++tally.counts[kScanLumaAc][0];
                }
            }
        }
        out = scanCollectBlock(out, transform, blue + mx * 8, chromaWidth, tables.components[1].reciprocal, lastDc[1],
                               kScanChromaDc, tally);
        out = scanCollectBlock(out, transform, red + mx * 8, chromaWidth, tables.components[2].reciprocal, lastDc[2],
                               kScanChromaDc, tally);
        return true;
    }
};

// An optimal Huffman table for symbol counts, of codes at most 16 bits long, none of them all
// ones (as baseline JPEG asks): lengths[n] codes of length n + 1, then the symbols in the order
// of their codes. The code of a symbol, as the coder wants it, is (code << size) << 5 | (length +
// size) with size its low four bits.
struct ScanHuffmanTable {
    quint8 lengths[16];
    quint8 symbols[256];
    int used = 0;
    quint64 codeBits = 0; // the bits of all codes for the counts it was made for
    quint32 SegmentBytes() const { return 17 + quint32(used); }
};

void scanOptimalTable(const quint32 *counts, int range, ScanHuffmanTable &table)
{
    // Leaves sorted by count (a reserved symbol of count 1 first, so that it takes one of the
    // longest codes and can be dropped to leave no code of all ones), merged by two queues.
    quint64 keys[257];
    int leaves = 0;
    keys[leaves++] = quint64(1) << 9 | 0;
    for (int symbol = 0; symbol < range; ++symbol)
        if (counts[symbol])
            keys[leaves++] = quint64(counts[symbol]) << 9 | quint64(symbol + 1);
    table.used = 0;
    table.codeBits = 0;
    if (leaves == 1) {
        std::memset(table.lengths, 0, sizeof table.lengths);
        return;
    }
    std::sort(keys + 1, keys + leaves);
    // The reserved leaf's count 1 is the least any leaf has; it stays first.
    quint64 weight[257];
    for (int i = 0; i < leaves; ++i)
        weight[i] = keys[i] >> 9;
    int depth[257];
    int bitsOf[258];
    const int longest = huffmanCodeLengths(weight, leaves, 16, depth, bitsOf);
    // The reserved leaf must have one of the longest codes (it is the one dropped below).
    if (depth[0] < longest) {
        for (int i = 1; i < leaves; ++i) {
            if (depth[i] == longest) {
                std::swap(depth[0], depth[i]);
                break;
            }
        }
    }
    int last = qMin(longest, 16);
    while (bitsOf[last] == 0)
        --last;
    --bitsOf[last]; // the reserved leaf's code
    // Symbols in the order of their first lengths, by value within a length (the reserved one,
    // valued 256, last), take the shortened lengths in turn.
    int order[257];
    int startOf[258] = {};
    for (int i = 0; i < leaves; ++i)
        ++startOf[depth[i] + 1];
    for (int length = 1; length <= longest + 1; ++length)
        startOf[length] += startOf[length - 1];
    // Leaves by value: the sorted keys carry value + 1 in their low bits.
    int byValue[257];
    {
        int slot[257];
        int n = 0;
        for (int symbol = 0; symbol < range; ++symbol)
            if (counts[symbol])
                slot[symbol] = n++;
        for (int i = 1; i < leaves; ++i)
            byValue[slot[int(keys[i] & 511) - 1]] = i;
        byValue[leaves - 1] = 0;
    }
    for (int n = 0; n < leaves; ++n) {
        const int leaf = byValue[n];
        order[startOf[depth[leaf]]++] = leaf;
    }
    table.used = leaves - 1;
    int k = 0;
    for (int length = 1; length <= 16; ++length) {
        table.lengths[length - 1] = quint8(bitsOf[length]);
        for (int i = 0; i < bitsOf[length]; ++i, ++k) {
            const int leaf = order[k];
            const int symbol = int(keys[leaf] & 511) - 1;
            table.symbols[k] = quint8(symbol);
            table.codeBits += quint64(counts[symbol]) * quint32(length);
        }
    }
}

// The AC symbols a shared table must hold before tables for luma and chroma apart are tried.
constexpr int kScanApartFrom = 32;

// Canonical codes of a table, in the coder's form, into codes (by symbol).
void scanTableCodes(const ScanHuffmanTable &table, quint32 *codes)
{
    quint32 code = 0;
    int k = 0;
    for (int length = 1; length <= 16; ++length) {
        for (int i = 0; i < table.lengths[length - 1]; ++i, ++k, ++code) {
            const quint32 size = table.symbols[k] & 15;
            codes[table.symbols[k]] = ((code << size) << 5) | (quint32(length) + size);
        }
        code <<= 1;
    }
}

uchar *scanPutTable(uchar *at, int kind, int id, const ScanHuffmanTable &table)
{
    *at++ = uchar(kind << 4 | id);
    std::memcpy(at, table.lengths, 16);
    std::memcpy(at + 16, table.symbols, size_t(table.used));
    return at + 16 + table.used;
}

// What every entry point asks of its pixels and output before it touches them.
bool scanInputUsable(const uchar *pixels, const uchar *output, JpegScanEncoder::Layout layout, quint32 width,
                     quint32 height, quint32 bytesPerLine)
{
    const quint32 pixelBytes = layout == JpegScanEncoder::Layout::Bgrx ? 4 : 3;
    return pixels && output && width && height && width <= kScanMaxSide && height <= kScanMaxSide &&
           bytesPerLine >= width * pixelBytes;
}

} // namespace

quint32 JpegScanEncoder::Encode(const Tables &tables, const uchar *pixels, Layout layout, quint32 width,
                                quint32 height, quint32 bytesPerLine, uchar *output, quint32 room)
{
    if (!scanInputUsable(pixels, output, layout, width, height, bytesPerLine))
        return 0;
    ScanDirectCoder coder{tables, *m_work, ScanBits(), output + room, (width + 7) / 8, (height + 7) / 8};
    coder.bits.at = output;
    if (!scanWalk(*m_work, tables.factor, pixels, layout, width, height, bytesPerLine, coder))
        return 0;
    uchar *const end = scanFinish(coder.bits, output + room);
    return end ? quint32(end - output) : 0;
}

namespace {

// The image's own Huffman tables made from the symbols' counts, written with the scan header
// and the symbols' codes (symbols up to symbolsEnd in work.symbols) and EOI into output; the
// bytes written, or 0 when they would be more than room (found before any coding where the
// data alone is more).
quint32 scanCodeWithOwnTables(JpegScanEncoder::Work &work, const JpegScanEncoder::Tables &tables,
                              const ScanTally &tally, const quint32 *symbolsEnd, uchar *output, quint32 room)
{
    // One table for luma and chroma, or a table each, whichever costs fewer bits with its
    // segment bytes. A second AC table pays for its own segment only where the shared one is
    // large (dense content such as noise); below that only the shared one is made.
    ScanHuffmanTable made[2][3]; // [DC, AC][luma, chroma, both]
    bool shared[2];
    quint64 bits = 0;
    quint32 tableBytes = 0;
    for (int kind = 0; kind < 2; ++kind) {
        const int range = kind ? 256 : 12;
        const quint32 *luma = tally.counts[kScanLumaDc + kind],
                      *chroma = tally.counts[kScanChromaDc + kind];
        quint32 both[256];
        for (int symbol = 0; symbol < range; ++symbol)
            both[symbol] = luma[symbol] + chroma[symbol];
        scanOptimalTable(both, range, made[kind][2]);
        shared[kind] = true;
        if (kind == 0 || made[kind][2].used >= kScanApartFrom) {
            scanOptimalTable(luma, range, made[kind][0]);
            scanOptimalTable(chroma, range, made[kind][1]);
            const quint64 apart = quint64(made[kind][0].codeBits) + made[kind][1].codeBits +
                                  8 * (made[kind][0].SegmentBytes() + made[kind][1].SegmentBytes());
            const quint64 together = quint64(made[kind][2].codeBits) + 8 * made[kind][2].SegmentBytes();
            shared[kind] = together <= apart;
        }
        bits += shared[kind] ? made[kind][2].codeBits : quint64(made[kind][0].codeBits) + made[kind][1].codeBits;
        tableBytes += shared[kind] ? made[kind][2].SegmentBytes()
                                   : made[kind][0].SegmentBytes() + made[kind][1].SegmentBytes();
        // The bits of the values after the codes.
        for (int symbol = 0; symbol < range; ++symbol)
            bits += quint64(both[symbol]) * quint32(symbol & 15);
    }
    // DHT with every table, SOS, the data (before stuffing) and EOI: a try whose data alone
    // cannot fit stops here, before any coding.
    const quint32 headerBytes = 4 + tableBytes + 14;
    const quint64 least = headerBytes + (bits + 7) / 8 + 2;
    if (least > room)
        return 0;
    uchar *at = output;
    *at++ = 0xFF;
    *at++ = uchar(kScanDht);
    *at++ = uchar((2 + tableBytes) >> 8);
    *at++ = uchar(2 + tableBytes);
    for (int kind = 0; kind < 2; ++kind) {
        if (shared[kind]) {
            at = scanPutTable(at, kind, 0, made[kind][2]);
        } else {
            at = scanPutTable(at, kind, 0, made[kind][0]);
            at = scanPutTable(at, kind, 1, made[kind][1]);
        }
    }
    const int chromaDc = shared[0] ? 0 : 1, chromaAc = shared[1] ? 0 : 1;
    const uchar scanHeader[14] = {0xFF, uchar(kScanSos), 0, 12, 3, tables.ids[0], 0x00, tables.ids[1],
                                  uchar(chromaDc << 4 | chromaAc), tables.ids[2], uchar(chromaDc << 4 | chromaAc),
                                  0, 63, 0};
    std::memcpy(at, scanHeader, sizeof scanHeader);
    at += sizeof scanHeader;

    quint32 codes[4][256];
    scanTableCodes(made[0][shared[0] ? 2 : 0], codes[kScanLumaDc]);
    scanTableCodes(made[1][shared[1] ? 2 : 0], codes[kScanLumaAc]);
    scanTableCodes(made[0][shared[0] ? 2 : 1], codes[kScanChromaDc]);
    scanTableCodes(made[1][shared[1] ? 2 : 1], codes[kScanChromaAc]);
    const quint32 *const flat = codes[0];
    // With stuffing the data takes at most twice its bytes: where the room may be short of that,
    // it is coded aside and copied only if it fits.
    const quint32 worst = quint32(2 * ((bits + 7) / 8) + 16);
    uchar *const direct = at;
    const bool aside = quint32(output + room - direct) < worst;
    if (aside) {
        if (work.aside.size() < worst)
            work.aside.resize(worst);
        at = work.aside.data();
    }
    ScanBits coded;
    coded.at = at;
    for (const quint32 *symbol = work.symbols.data(); symbol != symbolsEnd; ++symbol) {
        const quint32 entry = *symbol;
        const quint32 code = flat[entry & 1023]; // the table and the symbol together
        coded.Put(code >> 5 | entry >> 12, int(code & 31));
    }
    uchar tail[24];
    uchar *const dataEnd = coded.at;
    coded.at = tail;
    coded.Finish();
    *coded.at++ = 0xFF;
    *coded.at++ = 0xD9;
    const quint32 tailBytes = quint32(coded.at - tail);
    std::memcpy(dataEnd, tail, tailBytes);
    const quint32 data = quint32(dataEnd + tailBytes - at);
    if (data > quint32(output + room - direct))
        return 0;
    if (aside)
        std::memcpy(direct, at, data);
    return quint32(direct + data - output);
}

// Room for every symbol of a width x height tile: each block gives at most 64 (a DC and 63 AC,
// or fewer with runs and the end).
void scanReserveSymbols(JpegScanEncoder::Work &work, const JpegScanEncoder::Tables &tables, quint32 width,
                        quint32 height)
{
    const quint32 mcuSide = 8 * quint32(tables.factor);
    const size_t blocks = size_t((width + mcuSide - 1) / mcuSide) * ((height + mcuSide - 1) / mcuSide) *
                          size_t(tables.factor * tables.factor + 2);
    if (work.symbols.size() < blocks * 64)
        work.symbols.resize(blocks * 64);
}

} // namespace

quint32 JpegScanEncoder::EncodeWithOwnTables(const Tables &tables, const uchar *pixels, Layout layout, quint32 width,
                                             quint32 height, quint32 bytesPerLine, uchar *output, quint32 room)
{
    if (!scanInputUsable(pixels, output, layout, width, height, bytesPerLine))
        return 0;
    Work &work = *m_work;
    scanReserveSymbols(work, tables, width, height);
    ScanCollector collector{tables, work.symbols.data(), {}, (width + 7) / 8, (height + 7) / 8};
    scanWalk(work, tables.factor, pixels, layout, width, height, bytesPerLine, collector);
    return scanCodeWithOwnTables(work, tables, collector.tally, collector.out, output, room);
}

quint32 JpegScanEncoder::EncodeWithTablesWhereSmaller(const Tables &tables, const uchar *pixels, Layout layout,
                                                      quint32 width, quint32 height, quint32 bytesPerLine,
                                                      const uchar *standard, quint32 standardLength,
                                                      quint32 ownBelow, uchar *output, quint32 room)
{
    if (!standard || !scanInputUsable(pixels, output, layout, width, height, bytesPerLine))
        return 0;
    Work &work = *m_work;
    scanReserveSymbols(work, tables, width, height);
    // The standard form goes straight into the output where a room too small for it also leaves
    // no room for the other form (its data would be more than ownBelow); otherwise it is coded
    // aside, up to ownBelow bytes of data, since the other form may fit where it does not.
    const quint64 standardRoom = quint64(standardLength) + ownBelow + 16;
    const bool straight = room >= standardRoom;
    uchar *target = output;
    if (!straight) {
        if (work.standardTry.size() < standardRoom)
            work.standardTry.resize(standardRoom);
        target = work.standardTry.data();
    }
    uchar *const targetEnd = target + (straight ? room : quint32(standardRoom));
    std::memcpy(target, standard, standardLength);
    // Symbols are gathered for own tables only while the data may stay under ownBelow. An image
    // after one whose data did not stay under it is coded without gathering (its neighbours tend
    // to be as dense), and once more with it where its data turns out short after all.
    ScanTally tally;
    bool collect = work.lastUnder;
    quint32 written;
    const quint32 *symbolsEnd = nullptr; // with the tally still held: the end of the symbols
    for (;;) {
        ScanDirectCoder coder{tables, work, ScanBits(), targetEnd, (width + 7) / 8, (height + 7) / 8};
        coder.bits.at = target + standardLength;
        if (collect) {
            std::memset(&tally, 0, sizeof tally);
            coder.out = work.symbols.data();
            coder.tally = &tally;
            coder.collectFrom = target + standardLength;
            coder.collectBelow = ownBelow;
        }
        uchar *const end = scanWalk(work, tables.factor, pixels, layout, width, height, bytesPerLine, coder)
                               ? scanFinish(coder.bits, targetEnd)
                               : nullptr;
        if (!end) {
            work.lastUnder = false;
            return 0;
        }
        written = quint32(end - target);
        work.lastUnder = written - standardLength < ownBelow;
        if (collect || !work.lastUnder) {
            symbolsEnd = coder.tally ? coder.out : nullptr;
            break;
        }
        collect = true;
    }
    if (symbolsEnd && written - standardLength < ownBelow) {
        // The same symbols with tables of their own, kept where that is shorter and fits.
        const quint32 ownRoom = qMin(written - 1, room);
        if (work.ownTry.size() < ownRoom)
            work.ownTry.resize(ownRoom);
        const quint32 own = scanCodeWithOwnTables(work, tables, tally, symbolsEnd, work.ownTry.data(), ownRoom);
        if (own) {
            std::memcpy(output, work.ownTry.data(), own);
            return own;
        }
    }
    if (written > room)
        return 0;
    if (!straight)
        std::memcpy(output, target, written);
    return written;
}

} // namespace KR

// The file may share a translation unit with others (unity builds).
#undef KR_SCAN_AVX2
#undef KR_SCAN_WIDE
