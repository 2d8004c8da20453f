/*
 * Fits the content into the widget with one factor for both directions and resizes the tile sizes
 * by it; when no usable scale comes out, the tiles keep their unscaled sizes and the result is
 * marked invalid.
 */
#include "corvaview/ui/viewscale.h"
#include <QtCore/QtMath>

namespace KR {

void ViewScale::Compute(const QSize &content, const QSize &widget, const QSize &tile, const QSize &lastTile, bool scaled)
{
    m_content = content;
    m_widget = widget;
    m_tile = tile;
    m_lastTile = lastTile;
    m_factor = 1.0;
    m_valid = false;
    if (content.isEmpty() || widget.isEmpty() || tile.isEmpty() || lastTile.isEmpty() || !scaled)
        return;
    // The smaller ratio keeps the whole content visible: 2000x1000 in 1000x800 gives min(0.5, 0.8)
    // = 0.5.
    m_factor = qMin(double(widget.width()) / content.width(), double(widget.height()) / content.height());
    if (m_factor <= 0.001)
        return;
    const auto scale = [this](const QSize &s) { return QSize(int(s.width() * m_factor), int(s.height() * m_factor)); };
    const QSize t = scale(tile), l = scale(lastTile);
    // Fractions are cut off, so a last tile 3 wide at 0.25 becomes 0 and the scale is dropped.
    if (!t.isEmpty() && !l.isEmpty()) {
        m_tile = t;
        m_lastTile = l;
        m_valid = true;
    } else {
        m_factor = 1.0;
    }
}

bool ViewScale::operator==(const ViewScale &o) const
{
    return m_content == o.m_content && m_widget == o.m_widget && m_tile == o.m_tile && m_lastTile == o.m_lastTile
        && m_valid == o.m_valid && qAbs(m_factor - o.m_factor) < 0.001;
}

} // namespace KR
