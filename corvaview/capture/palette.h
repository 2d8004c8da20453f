#pragma once
// Palette: the colours of the palette codec, in order of insertion, each with a use count and
// the index written for pixels of that colour. Exact colours (tolerance 0) are found through a
// hash; with a tolerance a colour joins the first entry whose components each lie within it.
// A palette holds at most 4096 colours; a colour beyond that sets the status to E_ABORT.

#include <QtCore/QtGlobal>
#include <memory>

namespace KR {

struct PaletteEntry {
    uchar c0, c1, c2;
    quint16 useCount;
    quint16 outputIndex;
};

class Palette
{
public:
    enum : int {
        MaxEntries = 4096,
        KindFixed = 0x01,
        KindEntries16 = 0x02,
        KindEntries24 = 0x04,
        KindNibbles = 0x08,
        KindBytes = 0x10,
        KindVariable = 0x20,
    };

    Palette();
    virtual ~Palette();

    // Empties the palette with the given tolerance.
    void Clear(int tolerance = 0);
    // The colour's palette index, or -1 when it cannot be added (the status tells why).
    int AddColour(int c0, int c1, int c2);
    // The first entry within the tolerance, or -1.
    int FindWithin(int c0, int c1, int c2) const;
    // Fills this palette from the source's colours merged at tolerance t and sets the source's
    // output indices to them. With a limit, gives up (S_FALSE) as soon as the palette holds more
    // colours than that, leaving both palettes half done.
    long Rebuild(Palette &source, int tolerance, int limit = -1);
    // Fixed palette 0-3; S_FALSE when it is loaded already, E_NOTIMPL for another number.
    long LoadFixed(int number);
    // The index of the nearest colour of a loaded fixed palette.
    int NearestFixed(int c0, int c1, int c2) const;
    // Output indices of the source's colours := the nearest of this fixed palette.
    long MapToFixed(Palette &source) const;
    long WritePalette(uchar **position, quint32 *room, quint32 *written) const;
    long ReadPalette(const uchar **position, quint32 *left, quint32 *read);

    int Count() const { return m_count; }
    const PaletteEntry &Entry(int i) const { return m_entries[i]; }
    int Kind() const { return m_kind; }
    void SetKind(int kind) { m_kind = kind; }
    int FixedType() const { return m_fixedType; }
    long Status() const { return m_status; }
    void SetStatus(long status) { m_status = status; }

    Palette(const Palette &) = delete;
    Palette &operator=(const Palette &) = delete;

protected:
    // Appends a colour; -1 when the palette is full.
    int append(int c0, int c1, int c2);

private:
    struct HashSlot {
        quint32 key;
        quint16 index;
        quint16 count;
    };
    struct Buckets;
    void clearHash();
    int cellOf(int c) const { return c / m_cellSize; }
    int bucketOf(int x, int y, int z) const;

    PaletteEntry m_entries[MaxEntries];
    int m_count = 0;
    int m_tolerance = 0;
    int m_kind = 0;
    int m_fixedType = -1;
    long m_status = 0;
    std::unique_ptr<HashSlot[]> m_hash;
    std::unique_ptr<quint16[]> m_slotOf;
    int m_nextIndex = 0;
    // Colours by cell of the colour cube, so a tolerance lookup looks at neighbouring cells only.
    std::unique_ptr<Buckets> m_buckets;
    int m_cellSize = 1;
};

} // namespace KR
