#pragma once
// Annotation::ShapeItem: one shape of a canvas's drawing history, in the order of creation.

#include <QtCore/QList>
#include <QtCore/QPoint>
#include <QtCore/QRectF>
#include <QtCore/QSharedPointer>
#include <QtGui/QPainterPath>
#include <QtGui/QPen>
#include <QtGui/QTextDocument>

namespace Annotation {

// The kinds are the canvas's tool codes.
enum ShapeKind {
    KindFreeHand = 1,
    KindEllipse = 2,
    KindLine = 3,
    KindRectangle = 5,
    KindOctagon = 8,
    KindText = 10,
    KindHighlighter = 11,
    KindArrow = 12,
};

struct ShapeItem
{
    int kind = 0;
    QPen pen;
    // Text entries only: a copy of the placed text's document and the placed text's number.
    QSharedPointer<QTextDocument> document;
    int key = 0;
    QPainterPath path;
    // Every mouse position of a free-hand stroke; start and end of a line, arrow, ellipse or
    // rectangle; the first position of a highlighter stroke; the placed text's top-left corner.
    QList<QPoint> points;
    QRectF firstHandle;
    QRectF secondHandle;
    // The outline's bounding rectangle; a text entry's placed geometry.
    QRectF bounds;
    QPainterPath outline;
};

} // namespace Annotation
