#pragma once
// StrokeItem: what the brush and highlighter strokes share: a free painter path in item
// coordinates that the drawing tool grows while the mouse moves, saved as a flat list of points
// and mirrored about the centre of its bounds. The bounds are kept with the path, so growing a
// stroke by one point costs the same however long the stroke already is.

#include "documentitem.h"

#include <QtGui/QPainterPath>

namespace KR {

class StrokeItem : public DocumentItem
{
public:
    void setPath(const QPainterPath &path);
    QPainterPath path() const { return m_path; }
    // Grows the stroke: the first point of an empty path starts it, each further one adds a line
    // to it. The path is changed in place, not copied.
    void addPoint(const QPointF &point);
    // The bounding rect of the path.
    QRectF pathBounds() const { return m_bounds; }

    void mirrorHorizontal() override;
    void mirrorVertical() override;
    QVariantMap save() const override;
    // Several saved subpaths come back as one that joins them.
    void load(const QVariantMap &map) override;
    QPolygonF outlinePolygon() const override { return m_path.toFillPolygon(); }

protected:
    StrokeItem(int id, EItemStyle style, GraphicsScene *document);

private:
    void mirror(const QTransform &flip);

    QPainterPath m_path;
    QRectF m_bounds;
};

} // namespace KR
