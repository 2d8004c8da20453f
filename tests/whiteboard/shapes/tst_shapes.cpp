// The shapes' geometry (rects by pen width, handle squares, arrow heads, regular polygons,
// mirroring, resizing), their save maps through the message stream and back, clones, loading of
// what participants send, hit outlines and painting.

#include "shapefixture.h"

#include <QtTest/QtTest>
#include <QtWidgets/QGraphicsScene>

using namespace KR;

namespace {
// The parentheses of the call shield the commas of the braced list from macros such as QCOMPARE,
// so point lists can stand inside them.
QPolygonF poly(std::initializer_list<QPointF> points)
{
    return QPolygonF(QVector<QPointF>(points));
}

// addPolygon moves to the first point and draws lines to the rest without closing, so kCorner
// gives an open three-point stroke, not a triangle.
QPainterPath pathThrough(const QPolygonF &points)
{
    QPainterPath path;
    path.addPolygon(points);
    return path;
}

// An open corner bounded by (0,0,10,10), and a 100 by 50 box whose last vertex does not repeat the
// first. The expected numbers in the tables below derive from these two, so changing a coordinate
// here means recalculating them.
const QPolygonF kCorner({QPointF(0, 0), QPointF(10, 0), QPointF(10, 10)});
const QPolygonF kBox({QPointF(0, 0), QPointF(100, 0), QPointF(100, 50), QPointF(0, 50)});

// The shapes the tables name, each with pen width w.
DocumentItem *makeShape(const QString &name, int w = 2)
{
    // Stays null for a name that no branch matches, and the tests dereference the result at once,
    // so a new table name needs its branch here first. The caller owns the shape.
    DocumentItem *shape = nullptr;
    if (name == "polygon")
        shape = new Polygon(-1, Item::FilledStyle, nullptr, kBox);
    else if (name == "ellipse")
        shape = new Ellipse(-1, Item::FilledStyle, nullptr, QRectF(0, 0, 100, 50));
    else if (name == "brush")
        shape = new Brush(-1, Item::OutlineStyle, nullptr, pathThrough(kCorner));
    else if (name == "highlighter")
        shape = new HighLighter(-1, Item::HighlighterBrushStyle, nullptr, pathThrough(kCorner));
    else if (name == "line")
        shape = new Line(-1, Item::LineStyle, nullptr, QLineF(10, 10, 110, 60));
    else if (name == "reversed line")
        shape = new Line(-1, Item::LineStyle, nullptr, QLineF(110, 60, 10, 10));
    else if (name == "arrow line") {
        // This constructor takes no geometry, so the line is set afterwards, through a variable
        // that still has the ArrowLine type.
        auto *arrow = new ArrowLine(-1, Item::ArrowStyle, nullptr);
        arrow->setLine(QLineF(0, 0, 100, 0));
        shape = arrow;
    }
    // The qualified call goes straight to Qt's setter and passes by the shapes' own setPen, which
    // changes some pens (see penAndBrushRules). The shape gets exactly this width, cap and join.
    if (shape)
        shape->QAbstractGraphicsShapeItem::setPen(
            QPen(QBrush(Qt::black), w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    return shape;
}

bool near(const QPointF &a, const QPointF &b)
{
    return qAbs(a.x() - b.x()) < 0.01 && qAbs(a.y() - b.y()) < 0.01;
}

// Counts pixels whose red, green and blue are each below 160. Pure red is left out by its red
// channel of 255 and light grey by its 192, while black still counts when antialiasing leaves it
// about half covered, near 128.
int darkPixels(const QImage &image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += qRed(image.pixel(x, y)) < 160 && qGreen(image.pixel(x, y)) < 160 && qBlue(image.pixel(x, y)) < 160;
    return n;
}

// Used only for the messages of QVERIFY2, to show the computed polygon when a vertex is off.
QString points(const QPolygonF &p)
{
    QStringList s;
    for (const QPointF &q : p)
        s << QString::asprintf("(%.2f, %.2f)", q.x(), q.y());
    return s.join(' ');
}
} // namespace

// Holds no members, so each test builds its own items and the tests can run in any order or alone.
class TestShapes : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test pairs slots by name: the slot ending in _data fills a table, and its namesake then
    // runs once for each row. Renaming one without the other breaks the pair.
    void rectsFollowThePenWidth_data();
    void rectsFollowThePenWidth();
    void growingAStrokeKeepsItsBounds();
    void typeIdsAndNames();
    void handlesByShape();
    void arrowHeadIsAnEquilateralTriangleAtTheTip_data();
    void arrowHeadIsAnEquilateralTriangleAtTheTip();
    void arrowHeadFollowsThePenAndANullLineDrawsNothing();
    void regularPolygonStandsOnAFlatBase_data();
    void regularPolygonStandsOnAFlatBase();
    void mirroring();
    void resizing();
    void penAndBrushRules();
    void saveThroughTheStreamLoadsAnEqualItem_data();
    void saveThroughTheStreamLoadsAnEqualItem();
    void severalSubpathsLoadAsOne();
    void loadedRotationTurnsAboutTheLoadedGeometry_data();
    void loadedRotationTurnsAboutTheLoadedGeometry();
    void loadNeverFailsAndKeepsParticipantsValuesInReach();
    void hitOutlines();
    void polygonPaintsByStyleAndClosedFlag_data();
    void polygonPaintsByStyleAndClosedFlag();
    void everyShapePaintsItselfAndItsSelectionFrame();
    void highlighterDarkensWhatLiesUnderIt();
};

void TestShapes::rectsFollowThePenWidth_data()
{
    QTest::addColumn<QString>("shape");
    QTest::addColumn<int>("width");
    QTest::addColumn<QRectF>("rect");
    QTest::addColumn<QRectF>("selection");
    QTest::addColumn<QRectF>("bounding");
    // The rect is the bare geometry; the selection and bounding rects grow by half the pen, here 1
    // on each side: 100 + 2 by 50 + 2.
    QTest::newRow("polygon") << "polygon" << 2 << QRectF(0, 0, 100, 50) << QRectF(-1, -1, 102, 52)
                             << QRectF(-1, -1, 102, 52);
    // An ellipse's bounding rect grows by the whole pen width, 4 on each side, while its selection
    // rect grows by half of it, 2.
    QTest::newRow("ellipse") << "ellipse" << 4 << QRectF(0, 0, 100, 50) << QRectF(-2, -2, 104, 54)
                             << QRectF(-4, -4, 108, 58);
    // A brush has no bare rect: the path bounds (0,0,10,10) grown by half the pen, 2, serve as all
    // three.
    QTest::newRow("brush") << "brush" << 4 << QRectF(-2, -2, 14, 14) << QRectF(-2, -2, 14, 14)
                           << QRectF(-2, -2, 14, 14);
    // Here the rect itself carries the full pen width, 10 + 2 * 4 = 18, and only the selection
    // rect stays at half.
    QTest::newRow("highlighter") << "highlighter" << 4 << QRectF(-4, -4, 18, 18) << QRectF(-2, -2, 14, 14)
                                 << QRectF(-4, -4, 18, 18);
    // The ends (10,10) and (110,60) span 100 by 50. A margin of the full pen, 2, gives 104 by 54
    // from (8,8); half the pen gives the selection rect.
    QTest::newRow("line") << "line" << 2 << QRectF(8, 8, 104, 54) << QRectF(9, 9, 102, 52) << QRectF(8, 8, 104, 54);
    // Drawn from bottom right to top left, the line must give the same rects as its forward twin,
    // not ones with negative width and height.
    QTest::newRow("reversed line") << "reversed line" << 2 << QRectF(8, 8, 104, 54) << QRectF(9, 9, 102, 52)
                                   << QRectF(8, 8, 104, 54);
}

void TestShapes::rectsFollowThePenWidth()
{
    QFETCH(QString, shape);
    QFETCH(int, width);
    QScopedPointer<DocumentItem> item(makeShape(shape, width));
    // QTEST compares with the named column of the current row, so these strings must match the
    // addColumn names.
    QTEST(item->rect(), "rect");
    QTEST(item->selectionRect(), "selection");
    QTEST(item->boundingRect(), "bounding");
}

void TestShapes::growingAStrokeKeepsItsBounds()
{
    // Starts from an empty path, so the first addPoint must set up the bounds as well as the path.
    Brush stroke(-1, Item::OutlineStyle, nullptr, QPainterPath());
    stroke.QAbstractGraphicsShapeItem::setPen(QPen(Qt::black, 4));
    // A straight stroke has bounds without height; they still grow with it.
    const QPolygonF points = poly({QPointF(5, 5), QPointF(25, 5), QPointF(45, 5), QPointF(30, -10)});
    for (const QPointF &p : points) {
        stroke.addPoint(p);
        // Checked after each point, not just at the end, so bounds that lag behind the path show
        // at once. The first point alone has a box of no size, which QRectF::united would ignore
        // as null, so growing bounds by union would lose it.
        QCOMPARE(stroke.pathBounds(), stroke.path().boundingRect());
    }
    // The points span x 5 to 45 and y -10 to 5; half the pen of 4 adds 2 on each side, giving
    // (3,-12) and 44 by 19.
    QCOMPARE(stroke.rect(), QRectF(3, -12, 44, 19));
    // value(0) returns an empty polygon when the path has no subpath, so the comparison fails
    // instead of indexing past the end.
    QCOMPARE(stroke.path().toSubpathPolygons().value(0), points);
}

void TestShapes::typeIdsAndNames()
{
    const QList<QPair<DocumentItem *, QString>> shapes = {
        {makeShape("ellipse"), "Ellipse"},
        {makeShape("line"), "Line"},
        {makeShape("arrow line"), "ArrowLine"},
        {makeShape("brush"), "Brush"},
        {makeShape("polygon"), "Polygon"},
        {makeShape("highlighter"), "HighLighter"},
        {new Image(-1, QPixmap(), 0, nullptr), "Image"},
    };
    // Matched to the list above by index, so both must keep the same order. The numbers also
    // travel in the saved map, where the receiving side picks the class to build from them, so
    // changing one breaks the exchange.
    const QList<int> types = {1, 5, 6, 7, 8, 10, 3};
    for (int i = 0; i < shapes.size(); ++i) {
        QScopedPointer<DocumentItem> item(shapes.at(i).first);
        QCOMPARE(item->typeName(), shapes.at(i).second);
        QCOMPARE(item->type(), types.at(i));
        QCOMPARE(item->save().value("type").toInt(), types.at(i));
        // Only a picture has a graphics type of its own; none is mistaken for a Qt item class.
        QCOMPARE(static_cast<QGraphicsItem *>(item.data())->type(),
                 QGraphicsItem::UserType + (types.at(i) == 3 ? 3 : 0));
    }
    Line dashed(-1, Item::DashedLineStyle, nullptr, QLineF());
    QCOMPARE(dashed.typeName(), QString("Dashed Line"));
    // A number outside the known styles must fall back to the plain name, not give an empty one or
    // keep the dashed one.
    dashed.setStyle(Item::EItemStyle(42));
    QCOMPARE(dashed.typeName(), QString("Line"));
}

void TestShapes::handlesByShape()
{
    QScopedPointer<DocumentItem> ellipse(makeShape("ellipse", 4));
    QCOMPARE(ellipse->handleRects().size(), 8);
    // The handle sits outside the selection rect and touches its corner: the pen of 4 puts that
    // corner at (-2,-2), and -9.5 + 7.5 = -2.
    QCOMPARE(ellipse->handleRects().first(), QRectF(-9.5, -9.5, 7.5, 7.5));
    QVERIFY(ellipse->vertexHandleRects().isEmpty());

    QScopedPointer<DocumentItem> polygon(makeShape("polygon"));
    QCOMPARE(polygon->handleRects().size(), 8);
    // Vertex handles are centred on the vertices and ignore the pen: half of 7.5 is 3.75, so the
    // vertex at x = 100 has its handle start at 96.25.
    QCOMPARE(polygon->vertexHandleRects(),
             QList<QRectF>({QRectF(-3.75, -3.75, 7.5, 7.5), QRectF(96.25, -3.75, 7.5, 7.5),
                            QRectF(96.25, 46.25, 7.5, 7.5), QRectF(-3.75, 46.25, 7.5, 7.5)}));

    // Line and ArrowLine share this expectation: a handle centred on each end and none around the
    // rect.
    const QList<QRectF> ends = {QRectF(-3.75, -3.75, 7.5, 7.5), QRectF(96.25, -3.75, 7.5, 7.5)};
    QScopedPointer<DocumentItem> arrow(makeShape("arrow line"));
    QVERIFY(arrow->handleRects().isEmpty());
    QCOMPARE(arrow->vertexHandleRects(), ends);
    Line line(-1, Item::LineStyle, nullptr, QLineF(0, 0, 100, 0));
    QVERIFY(line.handleRects().isEmpty());
    QCOMPARE(line.vertexHandleRects(), ends);

    QScopedPointer<DocumentItem> brush(makeShape("brush"));
    QVERIFY(brush->handleRects().isEmpty());
    // A highlighter rectangle (a closed four-corner path) resizes; a stroke does not.
    QPainterPath box;
    box.addRect(0, 0, 100, 20);
    HighLighter marker(-1, Item::HighlighterRectangleStyle, nullptr, box);
    QCOMPARE(marker.handleRects().size(), 8);
    QScopedPointer<DocumentItem> stroke(makeShape("highlighter"));
    QVERIFY(stroke->handleRects().isEmpty());
}

void TestShapes::arrowHeadIsAnEquilateralTriangleAtTheTip_data()
{
    QTest::addColumn<QLineF>("line");
    QTest::addColumn<int>("width");
    QTest::addColumn<QPointF>("p1");
    QTest::addColumn<QPointF>("p2");
    QTest::addColumn<QPointF>("base");
    // The side of the head is 20 plus the pen width, here 22. Half of it, 11, lies on either side
    // of the line, and the height 22 * 0.866 = 19.05 puts the base at 100 - 19.05 = 80.95.
    QTest::newRow("right") << QLineF(0, 0, 100, 0) << 2 << QPointF(80.95, -11) << QPointF(80.95, 11)
                           << QPointF(80.95, 0);
    // P1 lies to the left when looking along the line towards the tip, which on a downward line is
    // the larger x.
    QTest::newRow("down") << QLineF(0, 0, 0, 100) << 2 << QPointF(11, 80.95) << QPointF(-11, 80.95)
                          << QPointF(0, 80.95);
    // The side is 20 + 8 = 28 and the height 24.25, or 17.15 along each axis, so the base is at
    // 82.85. Half the side, 14, is 9.90 along each axis, giving 92.75 and 72.95.
    QTest::newRow("diagonal, width 8") << QLineF(0, 0, 100, 100) << 8 << QPointF(92.75, 72.95) << QPointF(72.95, 92.75)
                                       << QPointF(82.85, 82.85);
}

void TestShapes::arrowHeadIsAnEquilateralTriangleAtTheTip()
{
    QFETCH(QLineF, line);
    QFETCH(int, width);
    QFETCH(QPointF, p1);
    QFETCH(QPointF, p2);
    QFETCH(QPointF, base);
    ArrowLine arrow(-1, Item::ArrowStyle, nullptr);
    arrow.QAbstractGraphicsShapeItem::setPen(QPen(Qt::black, width));
    arrow.setLine(line);
    // The drawn polygon: start, base, P1, tip, P2, base, and back to the start.
    const QPolygonF drawn = arrow.arrowPath().toFillPolygon();
    // Checked first because the next check indexes up to element 5.
    QCOMPARE(drawn.size(), 7);
    QVERIFY2(near(drawn.at(0), line.p1()) && near(drawn.at(1), base) && near(drawn.at(2), p1) &&
                 near(drawn.at(3), line.p2()) && near(drawn.at(4), p2) && near(drawn.at(5), base),
             qPrintable(points(drawn)));
}

void TestShapes::arrowHeadFollowsThePenAndANullLineDrawsNothing()
{
    QScopedPointer<DocumentItem> arrow(makeShape("arrow line"));
    arrow->setPen(QPen(Qt::black, 10));
    const QPolygonF drawn = static_cast<ArrowLine *>(arrow.data())->arrowPath().toFillPolygon();
    // Points 2 and 3 are P1 and the tip, so this is one side of the head: 20 + 10. It shows that
    // setPen on an existing arrow resizes the head.
    QCOMPARE(QLineF(drawn.at(2), drawn.at(3)).length(), 30.0);
    // The rects include half the widened stroke around the path.
    QCOMPARE(arrow->rect(), arrow->selectionRect());
    // The head reaches half its side, 15, above and below the line.
    QVERIFY(arrow->rect().contains(QRectF(0, -15, 100, 30)));
    QCOMPARE(arrow->brush().style(), Qt::NoBrush);

    ArrowLine dot(-1, Item::ArrowStyle, nullptr);
    // A line of no length has no direction to point a head in.
    dot.setLine(QLineF(5, 5, 5, 5));
    QVERIFY(dot.arrowPath().isEmpty());
    QVERIFY(dot.outlinePolygon().isEmpty());
    // isNull needs both width and height to be zero, so no pen margin may be added around the
    // missing path.
    QVERIFY(dot.boundingRect().isNull());
}

void TestShapes::regularPolygonStandsOnAFlatBase_data()
{
    QTest::addColumn<QRectF>("rect");
    QTest::addColumn<int>("sides");
    QTest::addColumn<QPolygonF>("expected");
    // Vertices lie on a circle about the rect's centre, starting at 90 - 180 / sides degrees below
    // the horizontal and going clockwise on screen. For four sides that is 45 degrees: 50 + 50 *
    // 0.7071 = 85.36.
    QTest::newRow("square") << QRectF(0, 0, 100, 100) << 4
                            << poly({QPointF(85.36, 85.36), QPointF(14.64, 85.36), QPointF(14.64, 14.64),
                                     QPointF(85.36, 14.64)});
    // Starts at 30 degrees: x = 50 + 50 * 0.866 = 93.3 and y = 50 + 50 * 0.5 = 75, with the apex
    // at the top.
    QTest::newRow("triangle") << QRectF(0, 0, 100, 100) << 3
                              << poly({QPointF(93.3, 75), QPointF(6.7, 75), QPointF(50, 0)});
    // The radius is half the width, however low the rect.
    QTest::newRow("triangle in a low rect")
        << QRectF(0, 0, 100, 60) << 3 << poly({QPointF(93.3, 55), QPointF(6.7, 55), QPointF(50, -20)});
    // Starts at 60 degrees, so the first two vertices share y = 93.3 and form the base.
    QTest::newRow("hexagon, as built") << QRectF(0, 0, 100, 100) << 6
                                       << poly({QPointF(75, 93.3), QPointF(25, 93.3), QPointF(0, 50), QPointF(25, 6.7),
                                                QPointF(75, 6.7), QPointF(100, 50)});
}

void TestShapes::regularPolygonStandsOnAFlatBase()
{
    QFETCH(QRectF, rect);
    QFETCH(int, sides);
    QFETCH(QPolygonF, expected);
    const QPolygonF vertices = Polygon::regularPolygon(rect, sides);
    // Comes before the loop, which indexes expected by the positions of vertices.
    QCOMPARE(vertices.size(), expected.size());
    for (int i = 0; i < vertices.size(); ++i)
        QVERIFY2(qAbs(vertices.at(i).x() - expected.at(i).x()) < 0.01 &&
                     qAbs(vertices.at(i).y() - expected.at(i).y()) < 0.01,
                 qPrintable(points(vertices)));
}

void TestShapes::mirroring()
{
    Polygon triangle(-1, Item::FilledStyle, nullptr, poly({QPointF(0, 0), QPointF(10, 0), QPointF(0, 10)}));
    triangle.setRotation(30);
    triangle.mirrorHorizontal();
    // Each x becomes 10 - x, about the middle of the bounds, and the vertices keep their order.
    QCOMPARE(triangle.polygon(), poly({QPointF(10, 0), QPointF(0, 0), QPointF(10, 10)}));
    // Mirroring turns the rotation the other way, stored as 360 - 30.
    QCOMPARE(triangle.rotation(), 330.0);

    // Lines flip about their middle and keep their rotation.
    QScopedPointer<DocumentItem> arrow(makeShape("arrow line"));
    arrow->setRotation(20);
    arrow->mirrorHorizontal();
    QCOMPARE(static_cast<ArrowLine *>(arrow.data())->line(), QLineF(100, 0, 0, 0));
    QCOMPARE(arrow->rotation(), 20.0);
    Line line(-1, Item::LineStyle, nullptr, QLineF(0, 0, 100, 50));
    line.setRotation(20);
    line.mirrorHorizontal();
    QCOMPARE(line.line(), QLineF(100, 0, 0, 50));
    line.mirrorVertical();
    // After both flips the line covers its first segment again with its ends swapped.
    QCOMPARE(line.line(), QLineF(100, 50, 0, 0));
    QCOMPARE(line.rotation(), 20.0);

    QScopedPointer<DocumentItem> ellipse(makeShape("ellipse"));
    ellipse->setRotation(10);
    ellipse->mirrorVertical();
    QCOMPARE(ellipse->rect(), QRectF(0, 0, 100, 50));
    QCOMPARE(ellipse->rotation(), 350.0);

    QScopedPointer<DocumentItem> brush(makeShape("brush"));
    brush->mirrorVertical();
    // toFillPolygon repeats the first point to close the open stroke; mid drops that fourth point.
    QCOMPARE(static_cast<Brush *>(brush.data())->path().toFillPolygon().mid(0, 3),
             poly({QPointF(0, 10), QPointF(10, 10), QPointF(10, 0)}));
    // 360 - 0 is kept as 360 and not brought back to 0.
    QCOMPARE(brush->rotation(), 360.0);
}

void TestShapes::resizing()
{
    QScopedPointer<DocumentItem> polygon(makeShape("polygon"));
    // Both factors are 2, so each vertex is scaled along with the rect.
    polygon->setRect(QRectF(0, 0, 200, 100));
    QCOMPARE(static_cast<Polygon *>(polygon.data())->polygon(),
             poly({QPointF(0, 0), QPointF(200, 0), QPointF(200, 100), QPointF(0, 100)}));
    polygon->setRect(QRectF(0, 0, 10, 100)); // a twentieth as wide: ignored
    QCOMPARE(polygon->rect(), QRectF(0, 0, 200, 100));

    // A polygon without height gives no factor to scale by and stays as it is.
    Polygon flat(-1, Item::OutlineStyle, nullptr, poly({QPointF(0, 5), QPointF(100, 5)}));
    // The height would need a factor of 5 / 0 or the like, so the width is not stretched either.
    flat.setRect(QRectF(0, 5, 200, 10));
    QCOMPARE(flat.polygon(), poly({QPointF(0, 5), QPointF(100, 5)}));

    QPainterPath box;
    box.addRect(0, 0, 100, 20);
    HighLighter marker(-1, Item::HighlighterRectangleStyle, nullptr, box);
    // A highlighter's rect includes its pen width; a width of 0 makes it equal the box, so the
    // numbers below need no margin.
    marker.QAbstractGraphicsShapeItem::setPen(QPen(Qt::yellow, 0));
    marker.setRect(QRectF(0, 0, 200, 20));
    QCOMPARE(marker.rect(), QRectF(0, 0, 200, 20));
    // Ignored like the polygon above, since 10 / 200 shrinks it to a twentieth.
    marker.setRect(QRectF(0, 0, 10, 20));
    QCOMPARE(marker.rect(), QRectF(0, 0, 200, 20));

    QScopedPointer<DocumentItem> ellipse(makeShape("ellipse"));
    // An ellipse has no such limit on shrinking: a hundredth of the width is accepted.
    ellipse->setRect(QRectF(0, 0, 1, 1));
    QCOMPARE(ellipse->rect(), QRectF(0, 0, 1, 1));
    // Lines, arrow lines and brush strokes have no rect to set.
    Line line(-1, Item::LineStyle, nullptr, QLineF(0, 0, 10, 10));
    line.setRect(QRectF(0, 0, 100, 100));
    QCOMPARE(line.line(), QLineF(0, 0, 10, 10));
}

void TestShapes::penAndBrushRules()
{
    QScopedPointer<DocumentItem> marker(makeShape("highlighter"));
    // The cap and join asked for are replaced by round ones.
    marker->setPen(QPen(QBrush(Qt::yellow), 8, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    QCOMPARE(marker->pen().capStyle(), Qt::RoundCap);
    QCOMPARE(marker->pen().joinStyle(), Qt::RoundJoin);
    marker->setBrush(QBrush(Qt::red, Qt::SolidPattern));
    // The brush takes the pen's colour, whatever colour setBrush was given.
    QCOMPARE(marker->brush(), QBrush(Qt::yellow, Qt::SolidPattern));

    Line line(-1, Item::DashedLineStyle, nullptr, QLineF(0, 0, 10, 10));
    line.setPen(QPen(QBrush(Qt::red), 3.7, Qt::DotLine, Qt::FlatCap, Qt::MiterJoin));
    // Width 3.7 becomes 4, and the dotted pattern is dropped even for a dashed line, so the dashes
    // come from the item's style and not from its pen.
    QCOMPARE(line.pen(), QPen(QBrush(Qt::red), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    line.setBrush(QBrush(Qt::red));
    QCOMPARE(line.brush().style(), Qt::NoBrush);
}

void TestShapes::saveThroughTheStreamLoadsAnEqualItem_data()
{
    QTest::addColumn<QString>("shape");
    for (const char *name : {"polygon", "ellipse", "brush", "highlighter", "line", "arrow line"})
        QTest::newRow(name) << QString(name);
}

void TestShapes::saveThroughTheStreamLoadsAnEqualItem()
{
    QFETCH(QString, shape);
    QScopedPointer<DocumentItem> item(makeShape(shape, 6));
    item->setPen(QPen(QColor(10, 20, 30), 6));
    item->setBrush(QBrush(QColor(200, 100, 50), Qt::Dense3Pattern));
    // This and the other fractions set here are exact in binary, so plain equality holds after the
    // round trip.
    item->setPos(QPointF(12.5, -7.25));
    item->setRotation(33.5);
    item->setOpacity(0.625);
    item->setZValue(4.5);
    item->setStyle(shape == "line" ? Item::DashedLineStyle : Item::OutlineStyle);
    // Only the polygon has a closed flag, so the cast is valid for that row alone.
    if (shape == "polygon")
        static_cast<Polygon *>(item.data())->setClosed(true);

    const QVariantMap sent = throughStream(item->save());
    QVERIFY(!sent.isEmpty());
    QScopedPointer<DocumentItem> received(shapeOfType(sent.value("type").toInt()));
    QVERIFY(received);
    received->load(sent);
    // Both sides of the comparison have passed through the stream, so a value whose type changes
    // on the way does not count as a difference.
    QCOMPARE(throughStream(received->save()), sent);
    QCOMPARE(received->pos(), item->pos());
    QCOMPARE(received->rotation(), item->rotation());
    QCOMPARE(received->rect(), item->rect());
    QCOMPARE(received->outlinePolygon(), item->outlinePolygon());
    // Where the item lands on the slide, rotation included.
    QCOMPARE(received->sceneBoundingRect(), item->sceneBoundingRect());
    // The position on the wire is not one set for undo.
    QCOMPARE(received->oldPos().toPointF(), QPointF(0, 0));

    // Unlike a loaded item, a clone keeps the id and takes the current position as its old
    // position.
    QScopedPointer<Item> copy(item->clone());
    QCOMPARE(copy->id(), item->id());
    QCOMPARE(throughStream(copy->save()), sent);
    QCOMPARE(copy->oldPos().toPointF(), item->pos());
}

void TestShapes::severalSubpathsLoadAsOne()
{
    QPainterPath two = pathThrough(kCorner);
    two.addPolygon(poly({QPointF(50, 50), QPointF(60, 50), QPointF(60, 60)}));
    Brush brush(-1, Item::OutlineStyle, nullptr, two);
    const QVariantMap sent = throughStream(brush.save());
    // The three points of each subpath are saved as one flat list that has no mark where the
    // second begins.
    QCOMPARE(sent.value("ph").toList().size(), 6);
    Brush received(-1, Item::OutlineStyle, nullptr, QPainterPath());
    received.load(sent);
    // The loaded path therefore draws a line from (10,10) to (50,50), where the original had a
    // gap.
    QCOMPARE(received.path().toSubpathPolygons().size(), 1);
    QCOMPARE(received.path().toSubpathPolygons().first().size(), 6);
}

void TestShapes::loadedRotationTurnsAboutTheLoadedGeometry_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("brush") << Brush::TypeId;
    QTest::newRow("highlighter") << HighLighter::TypeId;
    QTest::newRow("picture") << Image::TypeId;
}

void TestShapes::loadedRotationTurnsAboutTheLoadedGeometry()
{
    // Maps apply the rotation before the geometry; a received item must still land where the
    // rotated original stands.
    QFETCH(int, type);
    QScopedPointer<DocumentItem> original;
    if (type == Image::TypeId) {
        QPixmap picture(120, 40);
        picture.fill(Qt::red);
        original.reset(new Image(-1, picture, 7, nullptr));
    } else {
        original.reset(shapeOfType(type));
        // Brush and HighLighter share the StrokeItem base. The path lies away from (0,0), so
        // turning about a stale origin would land the item somewhere else.
        static_cast<StrokeItem *>(original.data())
            ->setPath(pathThrough(poly({QPointF(100, 100), QPointF(220, 100), QPointF(220, 140)})));
    }
    if (type == Image::TypeId)
        original->setRect(QRectF(100, 100, 120, 40));
    original->setPos(QPointF(30, 40));
    original->setRotation(90);
    QScopedPointer<DocumentItem> received(shapeOfType(type));
    received->load(throughStream(original->save()));
    QCOMPARE(received->transformOriginPoint(), original->transformOriginPoint());
    QCOMPARE(received->sceneBoundingRect(), original->sceneBoundingRect());
}

void TestShapes::loadNeverFailsAndKeepsParticipantsValuesInReach()
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Mixes values that are not finite, finite ones far out of range such as 1e300, a negative, an
    // unknown number and text of the wrong kind. One map serves for each type.
    const QVariantMap hostile{
        {"o", nan},
        {"ro", inf},
        {"z", nan},
        {"p", QPointF(inf, -inf)},
        {"w", -5},
        {"bs", 999},
        {"r", QRectF(0, 0, 1e300, nan)},
        {"l", QLineF(nan, 0, 1e300, 5)},
        {"st", "x"},
        {"ph", QVariantList{QPointF(nan, 1), QPointF(1e300, 2), QPointF(3, 4)}},
    };
    for (int type : {1, 3, 5, 6, 7, 8, 10}) {
        // An empty map must load too, so each missing key needs a default.
        for (const QVariantMap &map : {QVariantMap(), hostile}) {
            QScopedPointer<DocumentItem> item(shapeOfType(type));
            item->load(throughStream(map));
            const QRectF r = item->boundingRect();
            QVERIFY(qIsFinite(r.left()) && qIsFinite(r.width()) && qIsFinite(r.height()));
            // Twice the limit leaves room for a left edge and a width that each reach it.
            QVERIFY(qAbs(r.right()) <= 2 * DocumentItem::MaxCoordinate &&
                    qAbs(r.bottom()) <= 2 * DocumentItem::MaxCoordinate);
            QVERIFY(qIsFinite(item->pos().x()) && qIsFinite(item->rotation()) && qIsFinite(item->zValue()));
            QVERIFY(item->brush().style() <= Qt::ConicalGradientPattern);
            // Painting and saving have no result to compare; they must just finish with the values
            // that load kept.
            painted(item.data());
            throughStream(item->save());
        }
    }
    Line line(-1, Item::DashedLineStyle, nullptr, QLineF());
    line.load(QVariantMap());
    // A map without a style resets the item to the plain line instead of leaving it dashed.
    QCOMPARE(line.style(), Item::LineStyle);
}

void TestShapes::hitOutlines()
{
    // A brush stroke is hit inside the area it encloses; a highlighter only near its path.
    const QPolygonF loop({QPointF(0, 0), QPointF(100, 0), QPointF(100, 100), QPointF(0, 100)});
    Brush brush(-1, Item::OutlineStyle, nullptr, pathThrough(loop));
    // The loop has no left edge, yet its middle is hit, because an area test closes the outline.
    QVERIFY(brush.contains(QPointF(50, 50)));
    HighLighter marker(-1, Item::HighlighterBrushStyle, nullptr, pathThrough(poly({QPointF(0, 0), QPointF(100, 0)})));
    marker.setPen(QPen(Qt::yellow, 10));
    // The reach ends between 7 and 8, beyond the pen's own half width of 5, so a near miss still
    // hits.
    QVERIFY(marker.contains(QPointF(50, 7)));
    QVERIFY(!marker.contains(QPointF(50, 8)));

    Line line(-1, Item::LineStyle, nullptr, QLineF(0, 0, 100, 0));
    // The reach ends between 3.4 and 3.6 from the line, which makes a thin line easier to pick.
    QVERIFY(line.contains(QPointF(50, 3.4)));
    QVERIFY(!line.contains(QPointF(50, 3.6)));
}

void TestShapes::polygonPaintsByStyleAndClosedFlag_data()
{
    QTest::addColumn<bool>("closed");
    QTest::addColumn<int>("style");
    QTest::addColumn<QRgb>("inside");
    QTest::addColumn<QRgb>("closingEdge");
    QTest::addColumn<QRgb>("topEdge");
    const QRgb white = qRgb(255, 255, 255), blue = qRgb(0, 0, 255), green = qRgb(0, 128, 0);
    QTest::newRow("closed outline") << true << 2 << white << blue << blue;
    QTest::newRow("closed filled") << true << 0 << green << blue << blue;
    // The solid style fills with the pen's blue and not with the brush's green.
    QTest::newRow("closed solid") << true << 1 << blue << blue << blue;
    // Without the closing line the fill reaches the left edge, so that pixel is green.
    QTest::newRow("open filled: no closing line") << false << 0 << green << green << blue;
    QTest::newRow("open outline: polyline") << false << 2 << white << white << blue;
    // Only the line from the last vertex to the first is drawn, so the top edge stays white.
    QTest::newRow("dashed: first to last only") << true << 10 << white << blue << white;
}

void TestShapes::polygonPaintsByStyleAndClosedFlag()
{
    QFETCH(bool, closed);
    QFETCH(int, style);
    // Vertices clockwise from the top-left; the closing edge is the left one.
    Polygon box(-1, Item::EItemStyle(style), nullptr,
                poly({QPointF(20, 20), QPointF(180, 20), QPointF(180, 180), QPointF(20, 180)}));
    box.setClosed(closed);
    // The pen of 4 covers 2 on each side of an edge, so a pixel on the edge shows the pure pen
    // colour.
    box.QAbstractGraphicsShapeItem::setPen(QPen(QColor(0, 0, 255), 4));
    box.QAbstractGraphicsShapeItem::setBrush(QBrush(QColor(0, 128, 0)));
    const QImage image = painted(&box);
    QTEST(image.pixel(100, 100), "inside");
    // Within the first dash of a dashed edge.
    QTEST(image.pixel(20, 28), "closingEdge");
    QTEST(image.pixel(101, 20), "topEdge");
}

void TestShapes::everyShapePaintsItselfAndItsSelectionFrame()
{
    QGraphicsScene scene(0, 0, 200, 200);
    for (int type : {1, 3, 5, 6, 7, 8, 10}) {
        DocumentItem *item = nullptr;
        if (type == Image::TypeId) {
            QPixmap picture(50, 50);
            picture.fill(Qt::red);
            item = new Image(-1, picture, 1, nullptr);
        } else {
            // The list is indexed by type number; the empty strings fill numbers that the loop
            // does not ask for here.
            item = makeShape(
                QStringList{"", "ellipse", "", "", "", "line", "arrow line", "brush", "polygon", "", "highlighter"}.at(
                    type));
        }
        item->QAbstractGraphicsShapeItem::setPen(QPen(Qt::red, 4));
        // The scene takes ownership and deletes the items, so they are not held by scoped
        // pointers.
        scene.addItem(item);
        const QImage plain = painted(item);
        QVERIFY2(countPixels(plain, qRgb(255, 255, 255)) < 200 * 200, qPrintable(item->typeName()));
        // With a red pen nothing counts as dark before selection, so dark pixels found afterwards
        // must come from the frame.
        QCOMPARE(darkPixels(plain), 0);
        item->setSelected(true);
        // The frame is black, around the selection rect.
        QVERIFY2(darkPixels(painted(item)) > 0, qPrintable(item->typeName()));
    }
    // A picture not yet received shows the grey placeholder over its rect.
    Image waiting(-1, QPixmap(), 1, nullptr);
    waiting.setRect(QRectF(0, 0, 40, 40));
    QVERIFY(countPixels(painted(&waiting), QColor(Qt::lightGray).rgb()) > 0);
}

void TestShapes::highlighterDarkensWhatLiesUnderIt()
{
    QImage image(100, 40, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    // The left half is black and the right half stays white, so one stroke crosses both
    // backgrounds.
    painter.fillRect(QRect(0, 0, 50, 40), Qt::black);
    QPainterPath box;
    box.addRect(10, 10, 80, 20);
    HighLighter marker(-1, Item::HighlighterRectangleStyle, nullptr, box);
    marker.setPen(QPen(Qt::yellow, 10));
    QStyleOptionGraphicsItem option;
    marker.paint(&painter, &option, nullptr);
    painter.end();
    // Black stays black and white turns yellow, as when the darker value of each channel wins.
    // Ordinary painting would lay yellow over the black half.
    QCOMPARE(image.pixel(20, 20), qRgb(0, 0, 0));
    QCOMPARE(image.pixel(70, 20), qRgb(255, 255, 0));
}

// Supplies a main that creates the application object, which the pixmaps need. The moc file is
// included after it because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(TestShapes)
#include "tst_shapes.moc"
