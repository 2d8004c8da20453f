#pragma once
// What the shape tests share: a map sent through the whiteboard message stream and read back (so
// whole numbers come back as 64-bit integers, as from a participant), every shape class by its
// type id, and a small picture of a painted item.

#include "../network/wbrecorder.h"

#include "whiteboard/network/wbsave2array.h"
#include "whiteboard/shapes/arrowline.h"
#include "whiteboard/shapes/brush.h"
#include "whiteboard/shapes/ellipse.h"
#include "whiteboard/shapes/highlighter.h"
#include "whiteboard/shapes/image.h"
#include "whiteboard/shapes/line.h"
#include "whiteboard/shapes/polygon.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtWidgets/QStyleOptionGraphicsItem>

inline QVariantMap throughStream(const QVariantMap &map)
{
    KR::WbSave2Array writer(nullptr);
    writer.sendCommand(1, 2, 3, 4, map);
    WbRecorder recorder;
    KR::WbSave2Array reader(nullptr, writer.data());
    reader.setReadCallback(&recorder);
    reader.read();
    return recorder.calls.size() == 1 ? recorder.calls.first().value(5).toMap() : QVariantMap();
}

// A new, empty item of the class that a message map's "type" names, as a receiver makes it.
inline KR::DocumentItem *shapeOfType(int type)
{
    using namespace KR;
    switch (type) {
    case Ellipse::TypeId:
        return new Ellipse(-1, Item::FilledStyle, nullptr, QRectF());
    case Image::TypeId:
        return new Image(-1, QPixmap(), -1, nullptr);
    case Line::TypeId:
        return new Line(-1, Item::LineStyle, nullptr, QLineF());
    case ArrowLine::TypeId:
        return new ArrowLine(-1, Item::ArrowStyle, nullptr);
    case Brush::TypeId:
        return new Brush(-1, Item::FilledStyle, nullptr, QPainterPath());
    case Polygon::TypeId:
        return new Polygon(-1, Item::FilledStyle, nullptr, QPolygonF());
    case HighLighter::TypeId:
        return new HighLighter(-1, Item::HighlighterBrushStyle, nullptr, QPainterPath());
    default:
        return nullptr;
    }
}

// The item painted alone on white, with its position as the picture's origin.
inline QImage painted(QGraphicsItem *item, const QSize &size = QSize(200, 200))
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QStyleOptionGraphicsItem option;
    item->paint(&painter, &option, nullptr);
    painter.end();
    return image;
}

inline int countPixels(const QImage &image, QRgb colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            n += (line[x] & 0xFFFFFF) == (colour & 0xFFFFFF);
    }
    return n;
}
