#pragma once
// ViewScale: the fit of the remote content into the viewer in the scaled view, with the tile
// sizes as they appear at that scale.

#include <QtCore/QSize>

namespace KR {

class ViewScale
{
public:
    virtual ~ViewScale() = default;

    void Compute(const QSize &content, const QSize &widget, const QSize &tile, const QSize &lastTile, bool scaled);
    bool operator==(const ViewScale &other) const;
    bool operator!=(const ViewScale &other) const { return !(*this == other); }

    bool IsValid() const { return m_valid; }
    double Factor() const { return m_factor; }
    QSize Content() const { return m_content; }
    QSize Widget() const { return m_widget; }
    QSize Tile() const { return m_tile; }

private:
    QSize m_content, m_widget, m_tile, m_lastTile;
    bool m_valid = false;
    double m_factor = 1.0;
};

} // namespace KR
