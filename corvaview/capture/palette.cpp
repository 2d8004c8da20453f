/*
 * Keeps colours in insertion order and finds them again in one of two ways: through a hash table
 * when they must match exactly, or through buckets of colour-cube cells when a tolerance is set.
 * Clear chooses the way and drops the kind and fixed type, so these are set after it. Rebuild and
 * MapToFixed leave their result in the source's output indices. WritePalette and ReadPalette carry
 * a palette as a kind byte followed by a fixed number or the entries.
 */
#include "corvaview/capture/palette.h"
#include "corvaview/capture/fixedpalettes.h"
#include "platform/krhresult.h"
#include <cstdlib>
#include <cstring>

namespace KR {

namespace {

constexpr int kHashSlots = 65536;
constexpr int kProbes = 257;
constexpr int kBucketBits = 12;
constexpr int kBuckets = 1 << kBucketBits;

inline int maxDifference(const PaletteEntry &e, int c0, int c1, int c2)
{
    return qMax(qMax(std::abs(e.c0 - c0), std::abs(e.c1 - c1)), std::abs(e.c2 - c2));
}

} // namespace

// Per bucket a list of entry positions in ascending order; only the buckets in use are cleared.
struct Palette::Buckets {
    qint16 head[kBuckets];
    qint16 tail[kBuckets];
    qint16 next[MaxEntries];
    quint16 used[MaxEntries];
    int usedCount = 0;
    Buckets()
    {
        // All bits set makes every 16-bit head -1, the mark of an empty bucket.
        std::memset(head, 0xFF, sizeof head);
    }
    void clear()
    {
        for (int i = 0; i < usedCount; ++i)
            head[used[i]] = -1;
        usedCount = 0;
    }
    // Entries must come in rising order, because FindWithin stops walking a list once it passes
    // its best match. The tail is read only when the head is set, so it needs no clearing.
    void add(int bucket, int entry)
    {
        next[entry] = -1;
        if (head[bucket] < 0) {
            head[bucket] = qint16(entry);
            used[usedCount++] = quint16(bucket);
        } else {
            next[tail[bucket]] = qint16(entry);
        }
        tail[bucket] = qint16(entry);
    }
};

Palette::Palette() = default;
Palette::~Palette() = default;

// Different cells may share a bucket, so a hit here is only a candidate and the caller must still
// compare colours.
int Palette::bucketOf(int x, int y, int z) const
{
    const quint32 h = quint32(x) * 73856093u ^ quint32(y) * 19349663u ^ quint32(z) * 83492791u;
    return int(h & (kBuckets - 1));
}

void Palette::clearHash()
{
    if (!m_hash)
        return;
    // Frees only the slots that were taken, found through m_slotOf, instead of wiping all 65536.
    for (int i = 0; i < m_nextIndex; ++i)
        m_hash[m_slotOf[i]].key = 0;
    m_nextIndex = 0;
}

void Palette::Clear(int tolerance)
{
    clearHash();
    if (m_buckets)
        m_buckets->clear();
    m_count = 0;
    m_tolerance = tolerance;
    // With cells one wider than the tolerance, components that match are at most one cell apart:
    // at tolerance 7 the cells are 8 wide, and 7 and 14 fall in cells 0 and 1.
    m_cellSize = tolerance > 0 ? tolerance + 1 : 1;
    m_kind = 0;
    m_fixedType = -1;
    m_status = 0;
}

int Palette::append(int c0, int c1, int c2)
{
    if (m_count >= MaxEntries) {
        m_status = KR_E_ABORT;
        return -1;
    }
    const int i = m_count++;
    m_entries[i] = PaletteEntry{uchar(c0), uchar(c1), uchar(c2), 1, quint16(i)};
    if (m_tolerance > 0) {
        if (!m_buckets)
            m_buckets.reset(new Buckets);
        m_buckets->add(bucketOf(cellOf(c0), cellOf(c1), cellOf(c2)), i);
    }
    return i;
}

int Palette::FindWithin(int c0, int c1, int c2) const
{
    if (m_tolerance < 0 || !m_count)
        return -1;
    if (m_tolerance == 0 || !m_buckets) {
        for (int i = 0; i < m_count; ++i) {
            if (maxDifference(m_entries[i], c0, c1, c2) <= m_tolerance)
                return i;
        }
        return -1;
    }
    // A colour within the tolerance lies in the same cell or a neighbouring one.
    int best = -1;
    const int x = cellOf(c0), y = cellOf(c1), z = cellOf(c2);
    // Cell 0 has no lower neighbour. Up to 27 cells are searched.
    for (int dx = x ? -1 : 0; dx <= 1; ++dx) {
        for (int dy = y ? -1 : 0; dy <= 1; ++dy) {
            for (int dz = z ? -1 : 0; dz <= 1; ++dz) {
                // The lowest matching index must win, as in the plain scan above, so a list is
                // left as soon as its entries can no longer beat the best found.
                for (int i = m_buckets->head[bucketOf(x + dx, y + dy, z + dz)]; i >= 0 && (best < 0 || i < best);
                     i = m_buckets->next[i]) {
                    if (maxDifference(m_entries[i], c0, c1, c2) <= m_tolerance) {
                        best = i;
                        break;
                    }
                }
            }
        }
    }
    return best;
}

int Palette::AddColour(int c0, int c1, int c2)
{
    // A negative tolerance also takes this branch; FindWithin then finds nothing and each call
    // appends.
    if (m_tolerance != 0) {
        const int found = FindWithin(c0, c1, c2);
        if (found >= 0) {
            ++m_entries[found].useCount;
            return found;
        }
        return append(c0, c1, c2);
    }
    if (!m_hash) {
        m_hash.reset(new HashSlot[kHashSlots]);
        std::memset(m_hash.get(), 0, sizeof(HashSlot) * kHashSlots);
        m_slotOf.reset(new quint16[kHashSlots]);
    }
    // The top bit keeps black's key from being 0, which marks a free slot.
    const quint32 key = 0x80000000u | quint32(c0) << 16 | quint32(c1) << 8 | quint32(c2);
    int h = (c0 << 7) | (c1 << 2) | (c2 >> 3);
    // The odd step of 15 visits a different slot on each probe and wraps at 65536. When all 257
    // probes hit other colours, the colour is refused even if the palette has room.
    for (int probe = 0; probe < kProbes; ++probe, h = (h - 15) & 0xFFFF) {
        HashSlot &slot = m_hash[h];
        if (slot.key == key) {
            ++slot.count;
            return slot.index;
        }
        if (slot.key == 0) {
            // Checked before the slot is claimed, so a refused colour leaves no key behind.
            if (m_nextIndex >= 0xFFFF || m_count >= MaxEntries) {
                m_status = KR_E_ABORT;
                return -1;
            }
            slot.key = key;
            slot.index = quint16(m_nextIndex);
            slot.count = 1;
            m_slotOf[m_nextIndex++] = quint16(h);
            return append(c0, c1, c2);
        }
    }
    m_status = KR_E_ABORT;
    return -1;
}

// The source must be another palette, since this one is emptied first. Colours are compared with
// the entry that was stored, not with an average: at tolerance 4, greys 10, 14 and 18 give the
// entries 10 and 18. A limit of 16 gives up when the 17th entry is added.
long Palette::Rebuild(Palette &source, int tolerance, int limit)
{
    Clear(tolerance);
    m_kind = source.m_kind;
    for (int i = 0; i < source.m_count; ++i) {
        const PaletteEntry &e = source.m_entries[i];
        const int index = AddColour(e.c0, e.c1, e.c2);
        if (index < 0)
            return m_status ? m_status : KR_E_ABORT;
        source.m_entries[i].outputIndex = quint16(index);
        if (limit >= 0 && m_count > limit)
            return KR_S_FALSE;
    }
    return KR_S_OK;
}

long Palette::LoadFixed(int number)
{
    if (m_fixedType == number && number >= 0 && number <= 3)
        return KR_S_FALSE;
    int count = 0;
    const PaletteColour *table = FixedPalette(number, &count);
    // An unknown number is refused before Clear, so the current palette survives.
    if (!table)
        return KR_E_NOTIMPL;
    Clear(0);
    m_fixedType = number;
    m_kind = number <= 1 ? KindFixed : KindFixed | KindNibbles;
    for (int i = 0; i < count; ++i)
        append(table[i].c0, table[i].c1, table[i].c2);
    return KR_S_OK;
}

int Palette::NearestFixed(int c0, int c1, int c2) const
{
    // Palette 0 is computed as a cube of six levels, 51 apart, with c2 varying fastest. Adding 25
    // rounds to the nearest level: 255, 128, 0 gives levels 5, 3, 0 and index 180 + 18 + 0 = 198.
    if (m_fixedType == 0)
        return (c2 + 25) / 51 + (c1 + 25) / 51 * 6 + (c0 + 25) / 51 * 36;
    int best = 0;
    int bestDifference = 0x7FFFFFFF;
    for (int i = 0; i < m_count; ++i) {
        const int d = maxDifference(m_entries[i], c0, c1, c2);
        if (d < bestDifference) {
            bestDifference = d;
            best = i;
        }
    }
    return best;
}

long Palette::MapToFixed(Palette &source) const
{
    if (!m_count) {
        source.Clear(0);
        return KR_E_ABORT;
    }
    for (int i = 0; i < source.m_count; ++i) {
        const PaletteEntry &e = source.m_entries[i];
        source.m_entries[i].outputIndex = quint16(NearestFixed(e.c0, e.c1, e.c2));
    }
    // With the kind and type copied, the source's own WritePalette writes the short fixed form.
    source.m_kind = m_kind;
    source.m_fixedType = m_fixedType;
    return KR_S_OK;
}

// Position and room move only on success. A palette whose kind names no form, as after Clear, is
// refused.
long Palette::WritePalette(uchar **position, quint32 *room, quint32 *written) const
{
    uchar *p = *position;
    quint32 need;
    if (m_kind & KindFixed) {
        need = 3;
        if (*room < need)
            return KR_E_ABORT;
        p[0] = uchar(m_kind);
        p[1] = uchar(m_fixedType);
        p[2] = 0;
    } else if (m_kind & KindEntries24) {
        need = 3 + 3 * quint32(m_count);
        if (*room < need)
            return KR_E_ABORT;
        p[0] = uchar(m_kind);
        p[1] = uchar(m_count >> 8);
        p[2] = uchar(m_count);
        uchar *d = p + 3;
        for (int i = 0; i < m_count; ++i) {
            *d++ = m_entries[i].c0;
            *d++ = m_entries[i].c1;
            *d++ = m_entries[i].c2;
        }
    } else if (m_kind & KindEntries16) {
        need = 3 + 2 * quint32(m_count);
        if (*room < need)
            return KR_E_ABORT;
        p[0] = uchar(m_kind);
        p[1] = uchar(m_count >> 8);
        p[2] = uchar(m_count);
        uchar *d = p + 3;
        // Five bits of each component go into a word, high byte first: 255, 128, 8 becomes 7E 01,
        // which ReadPalette turns back into 248, 128, 8.
        for (int i = 0; i < m_count; ++i) {
            const PaletteEntry &e = m_entries[i];
            *d++ = uchar(((e.c0 >> 1) & 0x7C) | (e.c1 >> 6));
            *d++ = uchar(((e.c1 << 2) & 0xE0) | (e.c2 >> 3));
        }
    } else {
        return KR_E_NOTIMPL;
    }
    *position += need;
    *room -= need;
    if (written)
        *written = need;
    return KR_S_OK;
}

long Palette::ReadPalette(const uchar **position, quint32 *left, quint32 *read)
{
    const uchar *p = *position;
    if (*left < 1)
        return KR_E_ABORT;
    const int kind = p[0];
    quint32 used = 1;
    if (kind & KindFixed) {
        if (*left < 3)
            return KR_E_ABORT;
        const int number = p[1];
        used = 3;
        if (number != m_fixedType) {
            const long hr = LoadFixed(number);
            if (KR_FAILED(hr))
                return hr;
        }
    } else if (kind & (KindEntries16 | KindEntries24)) {
        const int size = (kind & KindEntries16) ? 2 : 3;
        // From here on a failure leaves this palette empty, while the caller's position and count
        // stay put.
        Clear(0);
        if (*left < 3)
            return KR_E_ABORT;
        const int count = p[1] << 8 | p[2];
        if (count == 0 || count > MaxEntries || *left - 3 < quint32(count) * quint32(size))
            return KR_E_ABORT;
        const uchar *s = p + 3;
        // Uses append, not AddColour, so equal colours keep separate entries and the positions
        // stay those of the writer.
        for (int i = 0; i < count; ++i, s += size) {
            if (size == 2)
                append((s[0] & 0x7C) << 1, ((s[1] >> 2) & 0x38) | ((s[0] << 6) & 0xFF), (s[1] << 3) & 0xFF);
            else
                append(s[0], s[1], s[2]);
        }
        used = 3 + quint32(count) * quint32(size);
    } else {
        Clear(0);
        return KR_E_NOTIMPL;
    }
    m_kind = kind;
    *position += used;
    *left -= used;
    if (read)
        *read = used;
    return KR_S_OK;
}

} // namespace KR
