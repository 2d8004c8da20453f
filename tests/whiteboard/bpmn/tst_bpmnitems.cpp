// Diagram items on their own: ids and defaults, handle squares, mirroring, each flow object's and
// artifact's outline, label and save map, the connector's routes and arrow heads, and what items
// and connectors do to each other when one of them goes.

#include "bpmnfixture.h"

#include "whiteboard/bpmn/activityrect.h"
#include "whiteboard/bpmn/artefact.h"
#include "whiteboard/bpmn/connectorshape.h"
#include "whiteboard/bpmn/diagramtextitem.h"
#include "whiteboard/bpmn/eventcircle.h"
#include "whiteboard/bpmn/gatewaydiamond.h"

#include <QtTest/QtTest>
#include <QtWidgets/QGraphicsSceneMouseEvent>
#include <memory>

using namespace KR;

namespace {
// A rectangular item: an annotation's outline is its rect.
std::unique_ptr<Artefact> box(const QRectF &r, const QPointF &pos = QPointF())
{
    // Every box has id 1 and no scene. The rect stays in the item's own coordinates and pos shifts
    // it, so a box can be placed without changing its outline.
    auto a = std::make_unique<Artefact>(1, Item::ArtifactAnnotationStyle, nullptr, r);
    a->setPos(pos);
    return a;
}

// Expected points are written to three decimals, such as 46.667 for 46.6666..., so an exact
// comparison would fail on rounding alone.
bool near(const QPointF &a, const QPointF &b)
{
    return QLineF(a, b).length() < 1e-3;
}

// Compares point by point in order: the same shape begun at another corner or drawn the other way
// round counts as different.
bool near(const QPolygonF &a, const QPolygonF &b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        if (!near(a.at(i), b.at(i)))
            return false;
    }
    return true;
}

// Prints three decimals like the expected tables, so the route in a failure message can be held
// against its row directly.
QString show(const QPolygonF &p)
{
    QStringList out;
    for (const QPointF &x : p)
        out << QStringLiteral("(%1, %2)").arg(x.x(), 0, 'f', 3).arg(x.y(), 0, 'f', 3);
    return out.join(QStringLiteral(", "));
}

// A connector joined as the scene joins one: registered with both items, then routed.
std::unique_ptr<ConnectorShape> join(BpmnItem *from, BpmnItem *to, int style = Item::SequenceFlowStyle)
{
    // The caller owns the connector while both items keep plain pointers to it. When from and to
    // are the same item, it is registered there twice.
    auto c = std::make_unique<ConnectorShape>(5, Item::EItemStyle(style), from, to, nullptr);
    from->addConnector(c.get());
    to->addConnector(c.get());
    c->updatePosition();
    return c;
}

// Takes plain numbers because the data rows hold the type and style as int. A type outside the
// three cases gives an Artefact, so a wrong number in a row does not fail here. The items have no
// scene.
std::unique_ptr<BpmnItem> make(int type, int style, const QRectF &r)
{
    switch (type) {
    case Item::EventCircleItem:
        return std::make_unique<EventCircle>(1, Item::EItemStyle(style), nullptr, r);
    case Item::ActivityRectItem:
        return std::make_unique<ActivityRect>(1, Item::EItemStyle(style), nullptr, r);
    case Item::GatewayDiamondItem:
        return std::make_unique<GatewayDiamond>(1, Item::EItemStyle(style), nullptr, r);
    default:
        return std::make_unique<Artefact>(1, Item::EItemStyle(style), nullptr, r);
    }
}
} // namespace

// The class has no members: each slot builds its own items, so slots can run singly. A slot ending
// in _data supplies the rows for the slot of the same name.
class TestBpmnItems : public QObject
{
    Q_OBJECT
private slots:
    void idsComeFromTheDiagramSlideOnly()
    {
        TestWhiteBoard window;
        BpmnToolBar bar(nullptr);
        BpmnScene diagram(&window, &window.book, 0, QRectF(0, 0, 400, 300), &bar);
        // With 6 as the last id, the item drawn without an id gets 7. The one given 9 keeps it and
        // does not move the counter, which is why the next new item below gets 8.
        diagram.setLastItemId(6);
        EventCircle drawn(Item::NoId, Item::StartEventStyle, &diagram, QRectF());
        QCOMPARE(drawn.id(), 7);
        GatewayDiamond given(9, Item::EItemStyle(-1), &diagram, QRectF());
        QCOMPARE(given.id(), 9);

        // Without a slide there is nothing to number the item, so it keeps NoId. An ordinary slide
        // neither takes it in nor gives it an id; the diagram slide does both.
        auto loose = std::make_unique<ActivityRect>(Item::NoId, Item::TaskActivityStyle, nullptr, QRectF());
        QCOMPARE(loose->id(), Item::NoId);
        TestSlide *drawing = window.addSlide(1);
        loose->addToDocument(drawing);
        QVERIFY(!loose->scene());
        QCOMPARE(loose->id(), Item::NoId);
        loose->addToDocument(&diagram);
        QCOMPARE(loose->scene(), &diagram);
        QCOMPARE(loose->id(), 8);

        // The look and flags every new item starts from; later tests rely on the pen width of 2
        // when they work out selection and bounding rects.
        QCOMPARE(loose->pen(), QPen(QBrush(Qt::black), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        QCOMPARE(loose->brush(), QBrush(Qt::white, Qt::SolidPattern));
        QCOMPARE(int(loose->flags()), int(QGraphicsItem::ItemIsMovable | QGraphicsItem::ItemIsSelectable |
                                          QGraphicsItem::ItemSendsGeometryChanges));
        // The unique_ptr owns the item, so it is taken off the slide before being deleted.
        loose->removeFromScene(&diagram);
    }

    void handleSquaresSitJustOutsideTheSelectionRect()
    {
        // A 2-pixel pen grows the selection rect by 1: (0, 0)-(100, 50).
        GatewayDiamond a(1, Item::EItemStyle(-1), nullptr, QRectF(1, 1, 98, 48));
        QCOMPARE(a.selectionRect(), QRectF(0, 0, 100, 50));
        // Clockwise from the top left. Squares are 7.5 wide, so a centre 3.75 beyond the rect
        // makes the square touch it from outside: the first spans -7.5 to 0 on both axes.
        const QList<QPointF> centres{{-3.75, -3.75}, {50, -3.75},    {103.75, -3.75}, {103.75, 25},
                                     {103.75, 53.75}, {50, 53.75},   {-3.75, 53.75},  {-3.75, 25}};
        const QList<QRectF> rects = a.handleRects();
        QCOMPARE(rects.size(), 8);
        for (int i = 0; i < 8; ++i) {
            QCOMPARE(rects.at(i).center(), centres.at(i));
            // Normalized because a handle rect may be built with a negative width or height; the
            // area it covers is what counts.
            QCOMPARE(rects.at(i).normalized().size(), QSizeF(7.5, 7.5));
        }
        // A connector's shape follows from its two items, so it offers no handles to resize it by.
        ConnectorShape c(2, Item::SequenceFlowStyle, &a, &a, nullptr);
        QVERIFY(c.handleRects().isEmpty());
    }

    void mirroringTurnsTheRotationOnly()
    {
        GatewayDiamond g(1, Item::EItemStyle(-1), nullptr, QRectF(0, 0, 60, 60));
        const QPainterPath outline = g.path();
        // Either mirror replaces the rotation r by 360 - r: 0 becomes 360, 30 becomes 330 and 330
        // becomes 30 again. The result is not reduced, hence 360 rather than 0.
        g.mirrorHorizontal();
        QCOMPARE(g.rotation(), 360.0);
        g.setRotation(30);
        g.mirrorVertical();
        QCOMPARE(g.rotation(), 330.0);
        g.mirrorHorizontal();
        QCOMPARE(g.rotation(), 30.0);
        // The path is still the one taken before the three mirrors, so code that needs the
        // mirrored look must go through the rotation.
        QCOMPARE(g.path(), outline);
        g.setPos(QPointF(10, 20));
        QCOMPARE(g.oldPos().toPointF(), QPointF(10, 20));
    }

    // The type and style columns are the numbers of the Item enums. itemRect is what the item
    // makes of rect, and an empty outline means that the row leaves the outline unchecked.
    void outlinesAndLabels_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("style");
        QTest::addColumn<QRectF>("rect");
        QTest::addColumn<QRectF>("itemRect");
        QTest::addColumn<QList<QPolygonF>>("outline");
        QTest::addColumn<QVariant>("labelAt"); // null: no label

        // An invalid QVariant stands for no label, as a QPointF could not: (0, 0) is a possible
        // position.
        const QVariant none;
        QTest::newRow("gateway diamond")
            << 14 << -1 << QRectF(0, 0, 60, 60) << QRectF(0, 0, 60, 60)
            << QList<QPolygonF>{QPolygonF(QVector<QPointF>{{30, 0}, {60, 30}, {30, 60}, {0, 30}, {30, 0}})} << none;
        // The fold takes 20 off the top right corner: a closed triangle from x = 80 to 100, then
        // the page as an open line that ends where the fold does. The label sits at the bottom
        // left, under the page.
        QTest::newRow("data object page and fold")
            << 16 << 23 << QRectF(0, 0, 100, 80) << QRectF(0, 0, 100, 80)
            << QList<QPolygonF>{QPolygonF(QVector<QPointF>{{80, 0}, {80, 20}, {100, 20}, {80, 0}}),
                                QPolygonF(QVector<QPointF>{{80, 0}, {0, 0}, {0, 80}, {100, 80}, {100, 20}})}
            << QVariant(QPointF(0, 80));
        // The second point lies left of and above the first, giving a width of -40 and a height of
        // -60. The item must turn this into the rect (10, 30) with size 40 x 60 before it builds
        // the outline and places the label.
        QTest::newRow("annotation drawn upwards")
            << 16 << 25 << QRectF(QPointF(50, 90), QPointF(10, 30)) << QRectF(10, 30, 40, 60)
            << QList<QPolygonF>{QPolygonF(QVector<QPointF>{{10, 30}, {50, 30}, {50, 90}, {10, 90}, {10, 30}})}
            << QVariant(QPointF(10, 30));
        // Large enough for a label by the size rule the other artefacts follow, so the missing
        // label comes from the style.
        QTest::newRow("group never labelled") << 16 << 24 << QRectF(0, 0, 200, 200) << QRectF(0, 0, 200, 200)
                                              << QList<QPolygonF>() << none;
        QTest::newRow("activity label inset") << 13 << 17 << QRectF(0, 0, 100, 60) << QRectF(0, 0, 100, 60)
                                              << QList<QPolygonF>() << QVariant(QPointF(4, 4));
        // A side of 10 is still too small for a label; the test of the shrinking shape below shows
        // that 11 is enough.
        QTest::newRow("activity 10 by 10 unlabelled") << 13 << 17 << QRectF(0, 0, 10, 10) << QRectF(0, 0, 10, 10)
                                                      << QList<QPolygonF>() << none;
        QTest::newRow("artefact 10 by 10 unlabelled") << 16 << 25 << QRectF(0, 0, 10, 10) << QRectF(0, 0, 10, 10)
                                                      << QList<QPolygonF>() << none;
        // Starts at the lower right corner with negative sizes: 100 - 50 and 100 - 40 give the
        // corner (50, 60).
        QTest::newRow("event normalized") << 12 << 14 << QRectF(100, 100, -50, -40) << QRectF(50, 60, 50, 40)
                                          << QList<QPolygonF>() << none;
    }
    void outlinesAndLabels()
    {
        QFETCH(int, type);
        QFETCH(int, style);
        QFETCH(QRectF, rect);
        QFETCH(QRectF, itemRect);
        QFETCH(QList<QPolygonF>, outline);
        QFETCH(QVariant, labelAt);
        std::unique_ptr<BpmnItem> item = make(type, style, rect);
        QCOMPARE(item->rect(), itemRect);
        // The selection rect grows by half the pen width and the bounding rect by the full width:
        // 1 and 2 for the default pen.
        const double half = item->pen().widthF() / 2;
        QCOMPARE(item->selectionRect(), itemRect.adjusted(-half, -half, half, half));
        QCOMPARE(item->boundingRect(), itemRect.adjusted(-2 * half, -2 * half, 2 * half, 2 * half));
        if (!outline.isEmpty()) {
            // The cast is unchecked, so a row may give an outline only for a type that derives
            // from BpmnPathItem.
            const QList<QPolygonF> got = static_cast<BpmnPathItem *>(item.get())->path().toSubpathPolygons();
            QCOMPARE(got.size(), outline.size());
            for (int i = 0; i < got.size(); ++i)
                QVERIFY2(near(got.at(i), outline.at(i)), qPrintable(show(got.at(i))));
        }
        // Checks both directions: a label where none is expected fails just like a missing one.
        QCOMPARE(item->label() != nullptr, labelAt.isValid());
        if (item->label()) {
            QCOMPARE(item->label()->pos(), labelAt.toPointF());
            QCOMPARE(item->label()->toPlainText(), QStringLiteral("Enter text"));
            // Text editing adds input methods to the two flags the shape gives.
            QCOMPARE(int(item->label()->flags() & ~QGraphicsItem::ItemAcceptsInputMethod),
                     int(QGraphicsItem::ItemIsFocusable | QGraphicsItem::ItemIsPanel));
            QCOMPARE(item->label()->textInteractionFlags(), Qt::TextEditorInteraction);
            QCOMPARE(item->label()->parentItem(), item.get());
        }
    }

    void labelIsMadeOnceAndStaysWhenTheShapeShrinks()
    {
        // An empty rect brings no label. At 11 x 11 it appears, 4 inside the corner: 20 + 4 = 24.
        // Going down to 5 x 5 neither deletes nor moves it, so text already typed is not lost with
        // the size.
        ActivityRect a(1, Item::TaskActivityStyle, nullptr, QRectF());
        QVERIFY(!a.label());
        a.setRect(QRectF(20, 20, 11, 11));
        DiagramTextItem *label = a.label();
        QVERIFY(label);
        QCOMPARE(label->pos(), QPointF(24, 24));
        a.setRect(QRectF(0, 0, 5, 5));
        QCOMPARE(a.label(), label);
        QCOMPARE(label->pos(), QPointF(24, 24));
    }

    void subProcessPlusBoxAndEventPens()
    {
        ActivityRect a(1, Item::SubProcessActivityStyle, nullptr, QRectF(0, 0, 100, 60));
        // The box is 15 square, centred across and resting on the bottom edge: (100 - 15) / 2 =
        // 42.5 and 60 - 15 = 45.
        QCOMPARE(a.plusBox(), QRectF(42.5, 45, 15, 15));
        // The width has to exceed the box's 15: exactly 15 gives none, 16 does.
        a.setRect(QRectF(0, 0, 15, 40));
        QVERIFY(a.plusBox().isNull());
        a.setRect(QRectF(0, 0, 16, 40));
        QVERIFY(!a.plusBox().isNull());

        // The end event is drawn with a pen of 4, whose outer half of 2 just fits into the
        // bounding rect.
        EventCircle end(1, Item::EndEventStyle, nullptr, QRectF(0, 0, 50, 50));
        QCOMPARE(end.drawingPen().width(), 4);
        QCOMPARE(end.boundingRect(), QRectF(-2, -2, 54, 54));

        // The bracket's arms are 40 long, however much wider the rect is: at 41 they still stop at
        // 40, and at 100 starting from x = 10 they stop at 50. The right side stays open.
        Artefact small(1, Item::ArtifactAnnotationStyle, nullptr, QRectF(0, 0, 40, 30));
        QCOMPARE(small.drawnPolylines(), (QList<QPolygonF>{QPolygonF(QVector<QPointF>{{40, 0}, {0, 0}, {0, 30}, {40, 30}})}));
        Artefact bracket(1, Item::ArtifactAnnotationStyle, nullptr, QRectF(0, 0, 41, 30));
        QCOMPARE(bracket.drawnPolylines(), (QList<QPolygonF>{QPolygonF(QVector<QPointF>{{40, 0}, {0, 0}, {0, 30}, {40, 30}})}));
        Artefact wide(1, Item::ArtifactAnnotationStyle, nullptr, QRectF(10, 0, 100, 30));
        QCOMPARE(wide.drawnPolylines(), (QList<QPolygonF>{QPolygonF(QVector<QPointF>{{50, 0}, {10, 0}, {10, 30}, {50, 30}})}));
        Artefact group(1, Item::GroupStyle, nullptr, QRectF(0, 0, 40, 30));
        // The dashes belong to the pen used for drawing.
        QCOMPARE(group.drawingPen().style(), Qt::DashDotLine);
    }

    void saveMaps_data()
    {
        // points is the expected length of the "ph" list. -1 leaves it unchecked, and the event
        // has no such list since it stores its rect under "r" instead.
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("style");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<int>("points");
        const QStringList common{"bc", "bs", "c", "o", "p", "ro", "st", "type", "w", "z"};
        QTest::newRow("event") << 12 << 15 << (common + QStringList{"r"}) << 0;
        QTest::newRow("activity") << 13 << 18 << (common + QStringList{"ph"}) << -1;
        // The diamond's four corners and the first one again, which closes it.
        QTest::newRow("gateway") << 14 << -1 << (common + QStringList{"ph"}) << 5;
        // Both parts of the outline go into one flat list: 4 points of the fold and 5 of the page.
        QTest::newRow("data object") << 16 << 23 << (common + QStringList{"ph"}) << 9;
        QTest::newRow("group") << 16 << 24 << (common + QStringList{"ph"}) << -1;
    }
    void saveMaps()
    {
        QFETCH(int, type);
        QFETCH(int, style);
        QFETCH(QStringList, keys);
        QFETCH(int, points);
        std::unique_ptr<BpmnItem> item = make(type, style, QRectF(0, 0, 100, 80));
        // Values unlike the defaults, so that a field lost in saving or loading shows up in the
        // comparison of the two maps.
        item->setPos(QPointF(7, 8));
        item->setOpacity(0.5);
        item->setPen(QPen(QBrush(Qt::red), 3));
        item->setZValue(2);
        const QVariantMap map = item->save();
        QStringList got = map.keys();
        // QMap returns its keys in ascending order, so the expected ones have to be sorted too.
        keys.sort();
        QCOMPARE(got, keys);
        QCOMPARE(map.value("type").toInt(), type);
        QCOMPARE(map.value("st").toInt(), style);
        QCOMPARE(map.value("p").toPointF(), QPointF(7, 8));
        QCOMPARE(map.value("w").toInt(), 3);
        QCOMPARE(map.value("c").value<QColor>(), QColor(Qt::red));
        if (points >= 0 && map.contains("ph"))
            QCOMPARE(map.value("ph").toList().size(), points);
        if (type == Item::EventCircleItem)
            QCOMPARE(map.value("r").toRectF(), QRectF(0, 0, 100, 80));

        // Read back into a fresh item: the same map, one polygon through the points, no label.
        std::unique_ptr<BpmnItem> copy = make(type, style, QRectF());
        // The flat list no longer tells where one part ended and the next began, so the data
        // object's two parts come back joined into one polygon.
        copy->load(map);
        QCOMPARE(copy->save(), map);
        QVERIFY(!copy->label());
        if (auto *path = dynamic_cast<BpmnPathItem *>(copy.get()))
            QCOMPARE(path->path().toSubpathPolygons().size(), 1);
    }

    void loadingAnEventDoesNotRerouteItsConnectors()
    {
        auto start = box(QRectF(0, 0, 100, 60));
        EventCircle end(1, Item::StartEventStyle, nullptr, QRectF(300, 0, 60, 60));
        auto c = join(start.get(), &end);
        const QPolygonF before = c->route();
        QVariantMap map = end.save();
        // Only the rect in the map changes. Loading moves the circle from y = 0 to 300 but does
        // not tell the connector, whose route still ends at the old place until it is routed
        // again.
        map["r"] = QRectF(300, 300, 60, 60);
        end.load(map);
        QCOMPARE(end.rect(), QRectF(300, 300, 60, 60));
        QCOMPARE(c->route(), before);
    }

    void connectorRoutes_data()
    {
        // Anchors lie where the line between the two centres crosses each rect's edge. In the
        // first row the centres are (50, 30) and (350, 130), a slope of 1/3, so the line leaves at
        // x = 100 with y = 30 + 50/3 = 46.667 and enters at x = 300 with y = 130 - 50/3 = 113.333.
        // The route goes 20 out before it turns.
        QTest::addColumn<QRectF>("endRect");
        QTest::addColumn<QPointF>("endPos");
        QTest::addColumn<QPolygonF>("route");
        // The head is a triangle with sides of 17 and its tip on the last point: 8.5 to either
        // side and 17 x 0.866 = 14.722 back, so a tip at x = 300 has its base at 285.278.
        QTest::addColumn<QPolygonF>("head");
        // The start is the rect (0, 0)-(100, 60) at (0, 0), centre (50, 30).
        QTest::newRow("right and down, direct entry")
            << QRectF(0, 0, 100, 60) << QPointF(300, 100)
            << QPolygonF(QVector<QPointF>{{100, 46.667}, {120, 46.667}, {120, 113.333}, {300, 113.333}})
            << QPolygonF(QVector<QPointF>{{285.278, 104.833}, {300, 113.333}, {285.278, 121.833}, {285.278, 104.833}});
        // The end's centre is (150, 230), so the line crosses y = 60 at x = 65 and y = 200 at x =
        // 135. The sideways run lies 20 above the end, at y = 180. The anchor appears twice
        // because the first segment has no length.
        QTest::newRow("below, from the bottom edge, approach from above")
            << QRectF(0, 0, 100, 60) << QPointF(100, 200)
            << QPolygonF(QVector<QPointF>{{65, 60}, {65, 60}, {65, 180}, {135, 180}, {135, 200}})
            << QPolygonF(QVector<QPointF>{{143.5, 185.278}, {135, 200}, {126.5, 185.278}, {143.5, 185.278}});
        // The mirror case: centre (-250, -170), leaving the top edge at x = 50 - 45 = 5 and
        // entering the bottom edge at x = -250 + 45 = -205, with the sideways run 20 below it at y
        // = -120.
        QTest::newRow("upper left, approach from below")
            << QRectF(0, 0, 100, 60) << QPointF(-300, -200)
            << QPolygonF(QVector<QPointF>{{5, 0}, {5, 0}, {5, -120}, {-205, -120}, {-205, -140}})
            << QPolygonF(QVector<QPointF>{{-213.5, -125.278}, {-205, -140}, {-196.5, -125.278}, {-213.5, -125.278}});
        // Both rects cover the same area, so the line between the centres has no direction and
        // crosses no edge. Both anchors fall back to the centre, and the route is a 20 x 20 loop.
        QTest::newRow("equal centres take the first case")
            << QRectF(-50, -30, 100, 60) << QPointF(50, 30)
            << QPolygonF(QVector<QPointF>{{50, 30}, {70, 30}, {70, 10}, {50, 10}, {50, 30}})
            << QPolygonF(QVector<QPointF>{{58.5, 15.278}, {50, 30}, {41.5, 15.278}, {58.5, 15.278}});
        // Straight below with the end's left side within 2: the last segment has no length, so
        // the head follows the one before it.
        QTest::newRow("zero-length last segment")
            << QRectF(0, 0, 4, 60) << QPointF(48, 200) << QPolygonF(QVector<QPointF>{{50, 60}, {50, 60}, {50, 200}, {50, 200}})
            << QPolygonF(QVector<QPointF>{{58.5, 185.278}, {50, 200}, {41.5, 185.278}, {58.5, 185.278}});
    }
    void connectorRoutes()
    {
        QFETCH(QRectF, endRect);
        QFETCH(QPointF, endPos);
        QFETCH(QPolygonF, route);
        QFETCH(QPolygonF, head);
        auto start = box(QRectF(0, 0, 100, 60));
        auto end = box(endRect, endPos);
        auto c = join(start.get(), end.get());
        QVERIFY2(near(c->route(), route), qPrintable(show(c->route())));
        QVERIFY2(near(c->arrowHead(), head), qPrintable(show(c->arrowHead())));
        // The head is kept apart from the path, which for this style holds the route alone.
        QCOMPARE(c->path().toSubpathPolygons().size(), 1);
        // Routes are in scene coordinates, so the connector itself has to stay at the origin.
        QCOMPARE(c->pos(), QPointF());
    }

    void connectorStylesMarkTheirEnds()
    {
        auto start = box(QRectF(0, 0, 100, 60));
        auto end = box(QRectF(0, 0, 100, 60), QPointF(300, 100));
        auto message = join(start.get(), end.get(), Item::MessageFlowStyle);
        // Four points are a closed triangle, the three of the association below an open arrow, and
        // the annotation has no head.
        QCOMPARE(message->arrowHead().size(), 4);
        // The route and the start circle of radius 5 around the start anchor.
        const QList<QPolygonF> parts = message->path().toSubpathPolygons();
        QCOMPARE(parts.size(), 2);
        // The same two boxes as in the first route row, so the start anchor is the same (100,
        // 46.667).
        QVERIFY(near(parts.at(1).boundingRect().center(), QPointF(100, 46.667)));
        QCOMPARE(parts.at(1).boundingRect().width(), 10.0);
        auto association = join(start.get(), end.get(), Item::AssociationFlowStyle);
        QCOMPARE(association->arrowHead().size(), 3);
        auto annotation = join(start.get(), end.get(), Item::ConnectorAnnotationStyle);
        QVERIFY(annotation->arrowHead().isEmpty());
        QCOMPARE(annotation->path().toSubpathPolygons().size(), 1);
        QCOMPARE(start->connectors().size(), 3);
    }

    void connectorEndingOnAConnectorAnchorsOnItsRoute()
    {
        auto a = box(QRectF(0, 0, 100, 60));
        auto b = box(QRectF(0, 0, 100, 60), QPointF(300, 0));
        // A connector is itself a BpmnItem with its own list of connectors, so it can serve as the
        // end of another one.
        auto flow = join(a.get(), b.get());
        auto d = box(QRectF(0, 0, 100, 60), QPointF(150, 200));
        auto onFlow = join(d.get(), flow.get(), Item::ConnectorAnnotationStyle);
        const QPointF e = onFlow->route().last();
        bool onRoute = false;
        const QPolygonF r = flow->route();
        for (int i = 0; i + 1 < r.size(); ++i) {
            const QLineF seg(r.at(i), r.at(i + 1));
            const QLineF toE(r.at(i), e);
            // The point lies on the segment exactly when its distances to both ends add up to the
            // segment's length; off the segment the sum is greater.
            if (qAbs(seg.length() - toE.length() - QLineF(e, r.at(i + 1)).length()) < 1e-6)
                onRoute = true;
        }
        QVERIFY2(onRoute, qPrintable(show(onFlow->route())));
    }

    void connectorToItselfStaysUnrouted()
    {
        auto a = box(QRectF(0, 0, 100, 60));
        auto self = join(a.get(), a.get());
        QVERIFY(self->path().isEmpty());
        QVERIFY(self->arrowHead().isEmpty());
        // Registered once as start and once as end. Each removal takes out a single entry, so
        // detaching such a connector fully needs two.
        QCOMPARE(a->connectors(), (QList<ConnectorShape *>{self.get(), self.get()}));
        a->removeConnector(self.get());
        QCOMPARE(a->connectors().size(), 1);
    }

    void connectorSavesNothingAndClonesUnattached()
    {
        auto a = box(QRectF(0, 0, 100, 60));
        auto b = box(QRectF(0, 0, 100, 60), QPointF(300, 0));
        auto c = join(a.get(), b.get(), Item::MessageFlowStyle);
        // What a connector looks like follows from its items, so it saves nothing and ignores even
        // a map with points and a position.
        QVERIFY(c->save().isEmpty());
        const QPainterPath before = c->path();
        c->load({{"ph", QVariantList{QPointF(1, 1)}}, {"p", QPointF(9, 9)}});
        QCOMPARE(c->path(), before);
        QCOMPARE(c->pos(), QPointF());
        QCOMPARE(c->brush().style(), Qt::NoBrush);
        // The copy knows its items but is not in their lists and has no route: moving an item will
        // not reach it until it is registered and routed as join() does.
        std::unique_ptr<ConnectorShape> copy(static_cast<ConnectorShape *>(c->clone()));
        QCOMPARE(copy->startItem(), a.get());
        QCOMPARE(copy->style(), Item::MessageFlowStyle);
        QVERIFY(copy->path().isEmpty());
        QCOMPARE(a->connectors(), QList<ConnectorShape *>{c.get()});
    }

    void clonesKeepGeometryButNoLabel()
    {
        ActivityRect a(4, Item::SubProcessActivityStyle, nullptr, QRectF(0, 0, 100, 60));
        a.setPos(QPointF(5, 6));
        a.setRotation(30);
        std::unique_ptr<Item> copy(a.clone());
        auto *c = dynamic_cast<ActivityRect *>(copy.get());
        QVERIFY(c);
        // The clone has the same id as the original, so the two are not to be told apart by id.
        QCOMPARE(c->id(), 4);
        QCOMPARE(c->save(), a.save());
        // A shape of 100 x 60 would normally have a label, so the clone takes its geometry over
        // without the step that makes one.
        QVERIFY(!c->label());
        EventCircle e(4, Item::IntermediateEventStyle, nullptr, QRectF(0, 0, 100, 100));
        std::unique_ptr<Item> eventCopy(e.clone());
        QCOMPARE(eventCopy->save(), e.save());
    }

    // Undo commands own items and connectors, and discard them in any order: whichever goes
    // first must leave nothing behind that points at it.
    void destroyingAnItemDetachesItsConnectors()
    {
        auto a = box(QRectF(0, 0, 100, 60));
        auto b = box(QRectF(0, 0, 100, 60), QPointF(300, 0));
        auto c = join(a.get(), b.get());
        const QPolygonF route = c->route();
        // Losing one end clears both: the connector also leaves the list of the item that lives
        // on. The connector itself is not deleted, as its owner still holds it.
        b.reset();
        QVERIFY(!c->startItem());
        QVERIFY(!c->endItem());
        QVERIFY(a->connectors().isEmpty());
        a->setPos(QPointF(0, 500)); // nothing to reroute, nothing reached through a freed item
        QCOMPARE(c->route(), route);
    }

    void destroyingAConnectorLeavesBothLists()
    {
        auto a = box(QRectF(0, 0, 100, 60));
        auto b = box(QRectF(0, 0, 100, 60), QPointF(300, 0));
        auto c1 = join(a.get(), b.get());
        auto c2 = join(b.get(), a.get());
        // Ends on c1, so it depends on a connector and not just on items.
        auto onC1 = join(a.get(), c1.get());
        c1.reset();
        // The list of a held c1, c2 and onC1. The first goes because it is destroyed, the last
        // because it has lost its end, and only c2 remains.
        QCOMPARE(a->connectors(), (QList<ConnectorShape *>{c2.get()}));
        QCOMPARE(b->connectors(), (QList<ConnectorShape *>{c2.get()}));
        QVERIFY(!onC1->startItem());
        const QPolygonF before = c2->route();
        // The surviving connector must still be wired up: moving b has to reroute it.
        b->setPos(QPointF(400, 10));
        QVERIFY(c2->route() != before);
    }

    void removeConnectorsDetachesEveryConnector()
    {
        TestWhiteBoard window;
        BpmnToolBar bar(nullptr);
        BpmnScene diagram(&window, &window.book, 0, QRectF(0, 0, 400, 300), &bar);
        auto a = box(QRectF(0, 0, 100, 60));
        auto b = box(QRectF(0, 0, 100, 60), QPointF(300, 0));
        diagram.addItem(a.get());
        diagram.addItem(b.get());
        auto c = join(a.get(), b.get());
        // In the list of a twice, so the call below must cope with entries vanishing in pairs
        // while it empties the list.
        auto self = join(a.get(), a.get());
        diagram.addItem(c.get());
        a->removeConnectors();
        QVERIFY(a->connectors().isEmpty());
        QVERIFY(b->connectors().isEmpty());
        // Detaching also takes the connector off the slide, but leaves deleting it to its owner.
        QVERIFY(!c->scene());
        QVERIFY(!c->startItem() && !self->startItem());
        // The items themselves are still on the slide and are taken off before their unique_ptrs
        // delete them.
        diagram.removeItem(a.get());
        diagram.removeItem(b.get());
    }

    void doubleClickTurnsEditingOn()
    {
        QGraphicsScene s;
        // The scene passed in owns the label and deletes it. Unlike a shape's own label, this one
        // can be moved and selected and does not start out editable.
        auto *label = new DiagramTextItem(QStringLiteral("x"), nullptr, &s);
        QCOMPARE(int(label->flags()), int(QGraphicsItem::ItemIsMovable | QGraphicsItem::ItemIsSelectable |
                                          QGraphicsItem::ItemIsFocusable));
        QCOMPARE(label->textInteractionFlags(), Qt::NoTextInteraction);
        QGraphicsSceneMouseEvent e(QEvent::GraphicsSceneMouseDoubleClick);
        // The scene finds the item under the event by this position. The label has not been moved,
        // so the centre of its own rect is valid as a scene point too.
        e.setScenePos(label->boundingRect().center());
        e.setButton(Qt::LeftButton);
        e.setButtons(Qt::LeftButton);
        QApplication::sendEvent(&s, &e);
        QCOMPARE(label->textInteractionFlags(), Qt::TextEditorInteraction);
    }
};

// The scenes, tool bars and text labels need a full QApplication, so the variant without a GUI
// would not do.
QTEST_MAIN(TestBpmnItems)
#include "tst_bpmnitems.moc"
