#pragma once
// RecentValues: the last few values made, each under the key it was made from, handed out again
// when the same key comes back. A workbook's thousands of items ask for a handful of pens,
// brushes and texts over and over; implicitly shared Qt values handed out again share one copy.

#include <QtCore/QtGlobal>

namespace KR {

template <typename Key, typename Value, int Size = 8>
class RecentValues
{
public:
    // The value made for an equal key, else make() kept in place of the oldest.
    template <typename Make>
    Value value(const Key &key, Make make)
    {
        for (int i = 0; i < m_used; ++i) {
            if (m_keys[i] == key)
                return m_values[i];
        }
        const int slot = m_next;
        m_next = (m_next + 1) % Size;
        m_used = qMax(m_used, slot + 1);
        m_keys[slot] = key;
        m_values[slot] = make();
        return m_values[slot];
    }

private:
    Key m_keys[Size];
    Value m_values[Size];
    int m_used = 0;
    int m_next = 0;
};

} // namespace KR
