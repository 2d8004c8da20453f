// Slide views: set-up, what clicks and keys reach a read-only slide, space-bar panning, the
// scene rect on resizing, and a large slide painted in parts.

#include "slidefixture.h"

#include "whiteboard/commands/addshapecommand.h"
#include "whiteboard/scene/documentview.h"
#include "whiteboard/scene/graphicsview.h"
#include "whiteboard/scene/slidepicture.h"
#include "whiteboard/shapes/ellipse.h"

#include <QtCore/QRandomGenerator>
#include <QtTest/QtTest>
#include <QtWidgets/QGraphicsSceneMouseEvent>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStackedWidget>

#include <limits>

using namespace KR;

namespace {
class RecordingSlide : public TestSlide
{
    Q_OBJECT
public:
    using TestSlide::TestSlide;
    int presses = 0, releases = 0, doubleClicks = 0, moves = 0, keys = 0;

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *e) override { ++presses, e->accept(); }
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *) override { ++releases; }
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *) override { ++doubleClicks; }
    void mouseMoveEvent(QGraphicsSceneMouseEvent *) override { ++moves; }
    void keyPressEvent(QKeyEvent *) override { ++keys; }
};

// Shapes of many colours, half transparent and overlapping: their order shows in the pixels.
TestItem *makeShape(TestSlide *slide, QRandomGenerator &random)
{
    auto *item = new TestItem(Item::NoId, QRectF(0, 0, 4 + random.bounded(40), 4 + random.bounded(30)));
    item->setPos(QPointF(random.bounded(390.0), random.bounded(290.0)));
    item->setPen(QPen(QColor::fromHsv(random.bounded(360), 200, 180), 1.5));
    item->setBrush(QColor::fromHsv(random.bounded(360), 150, 230, 120));
    item->setZValue(slide->nextZValue());
    slide->setNextZValue(slide->nextZValue() + 1);
    return item;
}

// A shape added as the user adds one: by an undoable command, which then owns it.
TestItem *addShape(TestSlide *slide, QRandomGenerator &random)
{
    TestItem *item = makeShape(slide, random);
    pushCommand(std::make_unique<AddShapeCommand>(slide, item, false, -1));
    return item;
}

QImage shot(GraphicsView &view)
{
    return view.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The most the colours of two pixels differ, in levels.
int levelsApart(QRgb a, QRgb b)
{
    return qMax(qMax(qAbs(qRed(a) - qRed(b)), qAbs(qGreen(a) - qGreen(b))), qAbs(qBlue(a) - qBlue(b)));
}

// The view painted in tiles against Qt's one paint: the same but where a translucent fill is
// blended from a tile's edge instead of mid-span, which rounds a level or two differently for
// each layer of them (up to 33 levels on 0.15 % of the pixels zoomed out, in the gcc build).
bool samePicture(const QImage &tiles, const QImage &whole)
{
    if (tiles.size() != whole.size())
        return false;
    int near = 0, worst = 0;
    for (int y = 0; y < tiles.height(); ++y) {
        for (int x = 0; x < tiles.width(); ++x) {
            const int most = levelsApart(tiles.pixel(x, y), whole.pixel(x, y));
            worst = qMax(worst, most);
            near += most > 0;
        }
    }
    return worst <= 48 && near <= tiles.width() * tiles.height() / 100;
}

// The most any colour of a pixel in area differs between the two pictures.
int worstIn(const QImage &a, const QImage &b, const QRect &area)
{
    int worst = 0;
    const QRect inside = area & a.rect() & b.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x)
            worst = qMax(worst, levelsApart(a.pixel(x, y), b.pixel(x, y)));
    }
    return worst;
}

// Counts the slide's activations and deactivations as Qt hands them to each top-level item.
class ActivationItem : public QGraphicsRectItem
{
public:
    int activations = 0, deactivations = 0;

protected:
    bool sceneEvent(QEvent *event) override
    {
        activations += event->type() == QEvent::WindowActivate;
        deactivations += event->type() == QEvent::WindowDeactivate;
        return QGraphicsRectItem::sceneEvent(event);
    }
};

void release(QWidget *w, Qt::Key key, bool autoRepeat)
{
    QKeyEvent e(QEvent::KeyRelease, key, Qt::NoModifier, QString(), autoRepeat);
    QCoreApplication::sendEvent(w, &e);
}
} // namespace

class TestGraphicsView : public QObject
{
    Q_OBJECT
private slots:
    void setUpKeepsTheSlideTopLeftAndItsColours();
    void readOnlySlideGetsNoClicksUnlessThePointerIsOn();
    void doubleClicksNeedEditingOrLinks();
    void readOnlySlideGetsNoKeys();
    void spaceBarPansUntilAnyKeyIsReleased_data();
    void spaceBarPansUntilAnyKeyIsReleased();
    void resizingNeverChangesTheSlideRect();
    void largeSlideIsPaintedInPartsAsQtPaintsIt_data();
    void largeSlideIsPaintedInPartsAsQtPaintsIt();
    void changesDuringAndAfterThePictureReachTheView();
    void shapesOfOneZArePaintedInTheirOrderInParts();
    void shapeJoiningOnTopIsDrawnOverThePicture_data();
    void shapeJoiningOnTopIsDrawnOverThePicture();
    void smallAreaMadeAgainHoldsWhatReachesIntoIt();
    void shapesJoiningDuringAPassAreInThePictureAfterIt();
    void slideFilledInPartsShowsEveryChangeOfAPart();
    void largeSlideStaysActiveWhileSwitchedAway();
};

void TestGraphicsView::setUpKeepsTheSlideTopLeftAndItsColours()
{
    TestWhiteBoard wb;
    TestSlide *slide = wb.addSlide(0);
    GraphicsView view(&wb, &wb.book, slide, QStringLiteral("slide"));
    QCOMPARE(view.alignment(), Qt::AlignLeft | Qt::AlignTop);
    QCOMPARE(view.dragMode(), QGraphicsView::RubberBandDrag);
    QCOMPARE(view.viewportUpdateMode(), QGraphicsView::BoundingRectViewportUpdate);
    QVERIFY(view.renderHints().testFlag(QPainter::SmoothPixmapTransform));
    QVERIFY(view.hasMouseTracking());
    QCOMPARE(view.palette().color(QPalette::Disabled, QPalette::Base),
             view.palette().color(QPalette::Active, QPalette::Base));
    QCOMPARE(view.graphicsScene(), slide);
    QCOMPARE(view.position(), -1);
    QVERIFY(view.isEditable());
    QCOMPARE(slide->firstView(), &view);

    DocumentView docView(&wb, &wb.book, slide, QStringLiteral("slide"));
    QCOMPARE(docView.dragMode(), QGraphicsView::NoDrag);
    QVERIFY(docView.viewport()->hasMouseTracking());
    QCOMPARE(docView.document(), slide);

    QGraphicsScene plain;
    GraphicsView other(&wb, &wb.book, &plain, QStringLiteral("x"));
    QCOMPARE(other.graphicsScene(), nullptr);
}

void TestGraphicsView::readOnlySlideGetsNoClicksUnlessThePointerIsOn()
{
    TestWhiteBoard wb;
    RecordingSlide slide(&wb, &wb.book, 0, QRectF(0, 0, 200, 200));
    GraphicsView view(&wb, &wb.book, &slide, QStringLiteral("slide"));
    view.resize(300, 300);
    view.setEditable(false);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    QMouseEvent move(QEvent::MouseMove, QPointF(30, 30), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(view.viewport(), &move);
    QCOMPARE(slide.presses, 0);
    QCOMPARE(slide.releases, 0);
    QVERIFY(slide.moves > 0);

    wb.setPointerOn(true);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    QCOMPARE(slide.presses, 1);
    QCOMPARE(slide.releases, 1);

    wb.setPointerOn(false);
    view.setEditable(true);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    QCOMPARE(slide.presses, 2);
}

void TestGraphicsView::doubleClicksNeedEditingOrLinks()
{
    TestWhiteBoard wb;
    RecordingSlide slide(&wb, &wb.book, 0, QRectF(0, 0, 200, 200));
    GraphicsView view(&wb, &wb.book, &slide, QStringLiteral("slide"));
    view.resize(300, 300);
    view.setEditable(false);
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    QCOMPARE(slide.doubleClicks, 0);
    view.setLinkDoubleClicks(true);
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    QCOMPARE(slide.doubleClicks, 1);
}

void TestGraphicsView::readOnlySlideGetsNoKeys()
{
    TestWhiteBoard wb;
    RecordingSlide slide(&wb, &wb.book, 0, QRectF(0, 0, 200, 200));
    GraphicsView view(&wb, &wb.book, &slide, QStringLiteral("slide"));
    view.setEditable(false);
    QTest::keyPress(&view, Qt::Key_Space);
    QTest::keyPress(&view, Qt::Key_A);
    QVERIFY(!view.isSpacePanning());
    QCOMPARE(slide.keys, 0);
    view.setEditable(true);
    QTest::keyPress(&view, Qt::Key_A);
    QCOMPARE(slide.keys, 1);
}

void TestGraphicsView::spaceBarPansUntilAnyKeyIsReleased_data()
{
    QTest::addColumn<int>("tool");
    QTest::addColumn<int>("releasedKey");
    QTest::addColumn<int>("dragAfter");
    QTest::newRow("select tool, space") << 17 << int(Qt::Key_Space) << int(QGraphicsView::RubberBandDrag);
    QTest::newRow("drawing tool, space") << 1 << int(Qt::Key_Space) << int(QGraphicsView::NoDrag);
    QTest::newRow("drawing tool, another key") << 5 << int(Qt::Key_Shift) << int(QGraphicsView::NoDrag);
}

void TestGraphicsView::spaceBarPansUntilAnyKeyIsReleased()
{
    QFETCH(int, tool);
    QFETCH(int, releasedKey);
    QFETCH(int, dragAfter);
    TestWhiteBoard wb;
    TestSlide *slide = wb.addSlide(0);
    slide->setCurrentTool(tool, -1);
    GraphicsView view(&wb, &wb.book, slide, QStringLiteral("slide"));
    QTest::keyPress(&view, Qt::Key_Space);
    QCOMPARE(view.dragMode(), QGraphicsView::ScrollHandDrag);
    QVERIFY(view.isSpacePanning());
    QVERIFY(!view.isEditable());

    release(&view, Qt::Key(releasedKey), true); // auto-repeat changes nothing
    QVERIFY(view.isSpacePanning());
    QCOMPARE(view.dragMode(), QGraphicsView::ScrollHandDrag);

    release(&view, Qt::Key(releasedKey), false);
    QVERIFY(!view.isSpacePanning());
    QVERIFY(view.isEditable());
    QCOMPARE(int(view.dragMode()), dragAfter);
}

void TestGraphicsView::resizingNeverChangesTheSlideRect()
{
    TestWhiteBoard wb;
    TestSlide *slide = wb.addSlide(0, QRectF(0, 0, 640, 480));
    GraphicsView view(&wb, &wb.book, slide, QStringLiteral("slide"));
    view.resize(200, 100);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.resize(900, 700);
    QCoreApplication::processEvents();
    QCOMPARE(slide->sceneRect(), QRectF(0, 0, 640, 480));
    QCOMPARE(view.sceneRect(), QRectF(0, 0, 640, 480));
    // The slide rect changes only through the slide; the view follows.
    slide->setBackgroundRect(QRectF(0, 0, 300, 200));
    QCOMPARE(view.sceneRect(), QRectF(0, 0, 300, 200));
}

void TestGraphicsView::largeSlideIsPaintedInPartsAsQtPaintsIt_data()
{
    QTest::addColumn<qreal>("zoom");
    // Shapes crowded into one small spot, as a slide drawn over and over in one place.
    QTest::addColumn<bool>("crowded");
    QTest::newRow("as is") << 1.0 << false;
    QTest::newRow("zoomed in, scrolled") << 1.7 << false;
    QTest::newRow("zoomed out") << 0.6 << false;
    QTest::newRow("crowded") << 1.0 << true;
    QTest::newRow("crowded, zoomed out") << 0.6 << true;
}

void TestGraphicsView::largeSlideIsPaintedInPartsAsQtPaintsIt()
{
    QFETCH(qreal, zoom);
    QFETCH(bool, crowded);
    TestWhiteBoard wb;
    TestSlide *slide = wb.addSlide(0, QRectF(0, 0, 400, 300));
    slide->setGridVisible(true);
    QRandomGenerator random(7);
    for (int i = 0; i < 1500; ++i) {
        TestItem *shape = addShape(slide, random);
        if (crowded)
            shape->setPos(QPointF(150 + random.bounded(6.0), 100 + random.bounded(4.0)));
    }
    GraphicsView plain(&wb, &wb.book, slide, QStringLiteral("plain"));
    GraphicsView parts(&wb, &wb.book, slide, QStringLiteral("parts"));
    parts.setPaintInPartsAbove(100);
    for (GraphicsView *view : {&plain, &parts}) {
        view->resize(470, 350);
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view));
        view->setTransform(QTransform::fromScale(zoom, zoom));
        view->horizontalScrollBar()->setValue(37);
    }
    QVERIFY(parts.picture());
    // Tiles small enough for a few shapes each, as on a slide of a hundred times as many.
    parts.picture()->setPartNs(100 * 1000);
    QTRY_VERIFY(!parts.picture()->isMaking());
    QVERIFY(samePicture(shot(parts), shot(plain)));

    // A paint of the whole view leaves the shapes to the tiles; the picture is whole turns later.
    parts.picture()->drop();
    parts.viewport()->repaint();
    QVERIFY(parts.picture()->isMaking());
    QVERIFY(parts.picture()->done().isEmpty());
    QTRY_VERIFY(!parts.picture()->isMaking());
    QCOMPARE(parts.picture()->done(), QRegion(parts.viewport()->rect()));
    QVERIFY(samePicture(shot(parts), shot(plain)));
}

// Shapes that share one z value (a slide of an older file, say) stack as they joined the slide,
// which Qt alone knew: crowded and overlapping, more of them than Qt's sort was left to, some taken
// off and put back (on top), they are painted in passes, no tile made by Qt's paint, as Qt paints
// them.
void TestGraphicsView::shapesOfOneZArePaintedInTheirOrderInParts()
{
    TestWhiteBoard wb;
    TestSlide *slide = wb.addSlide(0, QRectF(0, 0, 400, 300));
    QRandomGenerator random(5);
    QVector<Ellipse *> shapes;
    for (int i = 0; i < 1500; ++i) {
        const QRectF rect(150 + random.bounded(60.0), 100 + random.bounded(40.0), 6 + random.bounded(40), 6 + random.bounded(30));
        auto *shape = new Ellipse(Item::NoId, Item::FilledStyle, slide, rect);
        shape->setPen(QPen(QColor::fromHsv(random.bounded(360), 200, 180), 1.5));
        shape->setBrush(QColor::fromHsv(random.bounded(360), 150, 230, i % 3 ? 255 : 120));
        pushCommand(std::make_unique<AddShapeCommand>(slide, shape, false, -1));
        shapes << shape;
    }
    for (int i = 0; i < shapes.size(); i += 7) {
        slide->removeItem(shapes.at(i));
        slide->addItem(shapes.at(i));
    }
    GraphicsView plain(&wb, &wb.book, slide, QStringLiteral("plain"));
    GraphicsView parts(&wb, &wb.book, slide, QStringLiteral("parts"));
    parts.setPaintInPartsAbove(100);
    for (GraphicsView *view : {&plain, &parts}) {
        view->resize(470, 350);
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view));
    }
    QVERIFY(parts.picture());
    parts.picture()->setPartNs(100 * 1000);
    int tiles = 0;
    struct TileCounter : QObject
    {
        GraphicsView *view;
        int *tiles;
        bool eventFilter(QObject *, QEvent *event) override
        {
            *tiles += event->type() == QEvent::Paint && view->picture() && view->picture()->isPaintingTile();
            return false;
        }
    } counter;
    counter.view = &parts;
    counter.tiles = &tiles;
    parts.viewport()->installEventFilter(&counter);
    parts.picture()->drop();
    parts.viewport()->repaint();
    QVERIFY(parts.picture()->isMaking());
    QTRY_VERIFY(!parts.picture()->isMaking());
    QCOMPARE(parts.picture()->done(), QRegion(parts.viewport()->rect()));
    QCOMPARE(tiles, 0);
    QVERIFY(samePicture(shot(parts), shot(plain)));
    parts.viewport()->removeEventFilter(&counter);
}

void TestGraphicsView::changesDuringAndAfterThePictureReachTheView()
{
    TestWhiteBoard wb;
    TestSlide *slide = wb.addSlide(0, QRectF(0, 0, 400, 300));
    QRandomGenerator random(11);
    QVector<TestItem *> shapes, loose;
    for (int i = 0; i < 1500; ++i) {
        shapes << addShape(slide, random);
        if (i % 30 == 0) {
            loose << makeShape(slide, random);
            slide->addItem(loose.last());
        }
    }
    GraphicsView plain(&wb, &wb.book, slide, QStringLiteral("plain"));
    GraphicsView parts(&wb, &wb.book, slide, QStringLiteral("parts"));
    parts.setPaintInPartsAbove(100);
    plain.resize(460, 340);
    parts.resize(460, 340);
    parts.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parts));
    QTRY_VERIFY(parts.picture() && !parts.picture()->isMaking());

    // After: a shape moved leaves the picture where it was and is; so small a change is painted
    // at once.
    TestItem *moved = shapes.at(700);
    QPoint from = parts.mapFromScene(moved->sceneBoundingRect().center());
    moved->setPos(moved->pos() + QPointF(30, 15));
    slide->settlePendingChanges();
    QVERIFY(!parts.picture()->done().contains(from));
    QVERIFY(!parts.picture()->done().contains(parts.mapFromScene(moved->sceneBoundingRect().center())));
    QVERIFY(samePicture(shot(parts), shot(plain)));

    // Larger changes than a part wait for their tiles, the picture showing what was there.
    parts.picture()->setPartNs(100 * 1000);
    moved = shapes.at(900);
    from = parts.mapFromScene(moved->sceneBoundingRect().center());
    moved->setPos(moved->pos() + QPointF(60, 25));
    TestItem *added = addShape(slide, random);
    slide->settlePendingChanges();
    QVERIFY(!parts.picture()->done().contains(from));
    QVERIFY(!parts.picture()->done().contains(parts.mapFromScene(added->sceneBoundingRect().center())));
    parts.viewport()->repaint();
    QVERIFY(parts.picture()->isMaking());
    QTRY_VERIFY(!parts.picture()->isMaking());
    QVERIFY(samePicture(shot(parts), shot(plain)));

    // During: shapes removed, deleted and added between the tiles are painted as they are.
    parts.picture()->drop();
    parts.viewport()->repaint();
    QVERIFY(parts.picture()->isMaking());
    for (TestItem *gone : qAsConst(loose)) {
        delete gone;
        slide->removeShape(shapes.takeAt(int(random.bounded(shapes.size()))));
        addShape(slide, random);
        QCoreApplication::processEvents();
    }
    QTRY_VERIFY(!parts.picture()->isMaking());
    QVERIFY(samePicture(shot(parts), shot(plain)));
}

void TestGraphicsView::shapeJoiningOnTopIsDrawnOverThePicture_data()
{
    // What joins in one turn of the event loop: shapes at these places (slide coordinates), those
    // marked below stacked under everything; whether one moves before the turn ends; whether a
    // shape already there changes too. overPicture: the picture keeps the area and draws the
    // new shapes over it rather than making it again.
    QTest::addColumn<QVector<QPointF>>("places");
    QTest::addColumn<bool>("below");
    QTest::addColumn<bool>("moves");
    QTest::addColumn<bool>("otherChanges");
    QTest::addColumn<bool>("overPicture");
    const QPointF a(120, 90), b(260, 190), nearA(130, 96);
    QTest::newRow("on top") << QVector<QPointF>{a} << false << false << false << true;
    QTest::newRow("two apart, on top") << QVector<QPointF>{a, b} << false << false << false << true;
    QTest::newRow("two overlapping, on top") << QVector<QPointF>{a, nearA} << false << false << false << true;
    QTest::newRow("under what it covers") << QVector<QPointF>{a} << true << false << false << false;
    QTest::newRow("moved while joining") << QVector<QPointF>{a} << false << true << false << false;
    QTest::newRow("another shape changed") << QVector<QPointF>{a} << false << false << true << false;
}

void TestGraphicsView::shapeJoiningOnTopIsDrawnOverThePicture()
{
    QFETCH(QVector<QPointF>, places);
    QFETCH(bool, below);
    QFETCH(bool, moves);
    QFETCH(bool, otherChanges);
    QFETCH(bool, overPicture);
    TestWhiteBoard wb;
    TestSlide *slide = wb.addSlide(0, QRectF(0, 0, 400, 300));
    QRandomGenerator random(13);
    QVector<TestItem *> shapes;
    for (int i = 0; i < 1500; ++i)
        shapes << addShape(slide, random);
    GraphicsView plain(&wb, &wb.book, slide, QStringLiteral("plain"));
    GraphicsView parts(&wb, &wb.book, slide, QStringLiteral("parts"));
    parts.setPaintInPartsAbove(100);
    for (GraphicsView *view : {&plain, &parts}) {
        view->resize(460, 340);
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view));
    }
    QTRY_VERIFY(parts.picture() && !parts.picture()->isMaking());
    QCOMPARE(parts.picture()->done(), QRegion(parts.viewport()->rect()));

    QVector<QPoint> centres;
    QRect joined;
    for (const QPointF &place : qAsConst(places)) {
        TestItem *shape = makeShape(slide, random);
        shape->setPos(place);
        if (below)
            shape->setZValue(-1);
        pushCommand(std::make_unique<AddShapeCommand>(slide, shape, false, -1));
        if (moves)
            shape->setPos(place + QPointF(20, 10));
        centres << parts.mapFromScene(shape->sceneBoundingRect().center());
        joined |= parts.mapFromScene(shape->sceneBoundingRect()).boundingRect().adjusted(-2, -2, 2, 2);
    }
    if (otherChanges)
        shapes.at(200)->setPos(shapes.at(200)->pos() + QPointF(5, 5));
    slide->settlePendingChanges();
    for (const QPoint &centre : qAsConst(centres))
        QCOMPARE(parts.picture()->done().contains(centre), overPicture);
    // What the picture dropped is queued by the paint that finds it missing.
    parts.viewport()->repaint();
    QTRY_VERIFY(!parts.picture()->isMaking());
    const QImage inParts = shot(parts), whole = shot(plain);
    QVERIFY(samePicture(inParts, whole));
    // Where the new shapes are, as Qt paints them over what lies under them: a translucent shape
    // drawn twice, or under another, is tens of levels off.
    const int worst = worstIn(inParts, whole, joined);
    QVERIFY2(worst <= 2, qPrintable(QStringLiteral("%1 levels off where the shapes joined").arg(worst)));
}

// A small area the slide changed is made again from the shapes the area index finds there: a
// shape whose part alone (a child far from it) lies there is drawn with it, a hidden one is not,
// and the area looks as Qt paints it.
void TestGraphicsView::smallAreaMadeAgainHoldsWhatReachesIntoIt()
{
    TestWhiteBoard wb;
    TestSlide *slide = wb.addSlide(0, QRectF(0, 0, 400, 300));
    QRandomGenerator random(17);
    for (int i = 0; i < 1500; ++i)
        addShape(slide, random);
    const QPointF spot(300, 220);
    // Its own rect far from the spot, its child over it.
    TestItem *parent = makeShape(slide, random);
    parent->setPos(QPointF(20, 20));
    auto *child = new QGraphicsEllipseItem(QRectF(spot - QPointF(12, 9) - parent->pos(), QSizeF(24, 18)), parent);
    child->setBrush(QColor(20, 160, 60, 200));
    pushCommand(std::make_unique<AddShapeCommand>(slide, parent, false, -1));
    TestItem *hidden = makeShape(slide, random);
    hidden->setPos(spot - QPointF(10, 10));
    hidden->setBrush(Qt::red);
    hidden->hide();
    pushCommand(std::make_unique<AddShapeCommand>(slide, hidden, false, -1));
    TestItem *small = makeShape(slide, random);
    small->setRect(QRectF(0, 0, 6, 6));
    small->setPos(spot);
    slide->addItem(small);
    GraphicsView plain(&wb, &wb.book, slide, QStringLiteral("plain"));
    GraphicsView parts(&wb, &wb.book, slide, QStringLiteral("parts"));
    parts.setPaintInPartsAbove(100);
    for (GraphicsView *view : {&plain, &parts}) {
        view->resize(460, 340);
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view));
    }
    QTRY_VERIFY(parts.picture() && !parts.picture()->isMaking());

    small->setPos(spot + QPointF(3, 2));
    slide->settlePendingChanges();
    const QPoint onView = parts.mapFromScene(spot);
    QVERIFY(!parts.picture()->done().contains(onView));
    parts.viewport()->repaint();
    QTRY_VERIFY(!parts.picture()->isMaking());
    QVERIFY(parts.picture()->done().contains(onView));
    // Shown from the picture.
    parts.viewport()->repaint();
    const QImage inParts = shot(parts), whole = shot(plain);
    QVERIFY(samePicture(inParts, whole));
    const QRect area = parts.mapFromScene(QRectF(spot - QPointF(14, 11), QSizeF(28, 22))).boundingRect();
    const int worst = worstIn(inParts, whole, area);
    QVERIFY2(worst <= 2, qPrintable(QStringLiteral("%1 levels off where the area was made again").arg(worst)));
}

// A large slide filled a part at a time (a slide received whole) is repainted whole after each
// part that goes on with it: shapes added, moved and taken off in such a part all reach the view,
// both painted as Qt paints them and from the picture.
void TestGraphicsView::slideFilledInPartsShowsEveryChangeOfAPart()
{
    TestWhiteBoard wb;
    TestSlide *slide = wb.addSlide(0, QRectF(0, 0, 400, 300));
    for (int i = 0; i <= GraphicsScene::LargeSlideCommands; ++i)
        pushCommand(std::make_unique<LoggingCommand>(slide, QStringLiteral("c"), nullptr));
    QRandomGenerator random(19);
    QVector<TestItem *> shapes;
    for (int i = 0; i < 300; ++i)
        shapes << addShape(slide, random);
    GraphicsView plain(&wb, &wb.book, slide, QStringLiteral("plain"));
    plain.setPaintInPartsAbove(std::numeric_limits<int>::max());
    GraphicsView parts(&wb, &wb.book, slide, QStringLiteral("parts"));
    parts.setPaintInPartsAbove(100);
    for (GraphicsView *view : {&plain, &parts}) {
        view->resize(460, 340);
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view));
    }
    QTRY_VERIFY(parts.picture() && !parts.picture()->isMaking());
    slide->indexFilledPart();

    // The next part.
    slide->beginFilledPart();
    for (int i = 0; i < 300; ++i)
        addShape(slide, random);
    shapes.at(10)->setPos(shapes.at(10)->pos() + QPointF(40, 30));
    slide->removeShape(shapes.at(20));
    shapes.at(30)->hide();
    slide->indexFilledPart();
    slide->settlePendingChanges();
    // What the picture dropped is queued by the paint that finds it missing.
    parts.viewport()->repaint();
    QTRY_VERIFY(!parts.picture()->isMaking());
    plain.viewport()->repaint();
    parts.viewport()->repaint();

    // As a view that paints the slide afresh shows it.
    GraphicsView fresh(&wb, &wb.book, slide, QStringLiteral("fresh"));
    fresh.setPaintInPartsAbove(std::numeric_limits<int>::max());
    fresh.resize(460, 340);
    fresh.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fresh));
    const QImage expected = shot(fresh);
    QCOMPARE(shot(plain), expected);
    QVERIFY(samePicture(shot(parts), expected));
}

// Shapes that join the slide on top while the picture is made in a pass of short parts (the
// user's mouse on the view) are in the picture once it is whole, as Qt paints them.
void TestGraphicsView::shapesJoiningDuringAPassAreInThePictureAfterIt()
{
    TestWhiteBoard wb;
    TestSlide *slide = wb.addSlide(0, QRectF(0, 0, 400, 300));
    QRandomGenerator random(23);
    for (int i = 0; i < 1500; ++i)
        addShape(slide, random);
    GraphicsView plain(&wb, &wb.book, slide, QStringLiteral("plain"));
    GraphicsView parts(&wb, &wb.book, slide, QStringLiteral("parts"));
    parts.setPaintInPartsAbove(100);
    for (GraphicsView *view : {&plain, &parts}) {
        view->resize(460, 340);
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view));
    }
    QVERIFY(parts.picture());
    parts.picture()->setPartNs(100 * 1000);
    parts.picture()->drop();
    parts.viewport()->repaint();
    QVERIFY(parts.picture()->isMaking());
    // The mouse over the view: the pass goes in short parts, a shape joining after each.
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(parts.viewport(), &move);
    struct PaintCounter : QObject
    {
        int paints = 0;
        bool eventFilter(QObject *, QEvent *event) override
        {
            paints += event->type() == QEvent::Paint;
            return false;
        }
    } counter;
    parts.viewport()->installEventFilter(&counter);
    QRect joined;
    int during = 0;
    for (int i = 0; i < 12 && parts.picture()->isMaking(); ++i, ++during) {
        TestItem *shape = addShape(slide, random);
        joined |= parts.mapFromScene(shape->sceneBoundingRect()).boundingRect().adjusted(-2, -2, 2, 2);
        const int paints = counter.paints;
        QTRY_VERIFY(counter.paints > paints || !parts.picture()->isMaking());
    }
    parts.viewport()->removeEventFilter(&counter);
    QVERIFY2(during >= 2, qPrintable(QStringLiteral("%1 shapes joined while the picture was made").arg(during)));
    parts.viewport()->repaint();
    QTRY_VERIFY(!parts.picture()->isMaking());
    QCOMPARE(parts.picture()->done(), QRegion(parts.viewport()->rect()));
    parts.viewport()->repaint();
    const QImage inParts = shot(parts), whole = shot(plain);
    QVERIFY(samePicture(inParts, whole));
    const int worst = worstIn(inParts, whole, joined);
    QVERIFY2(worst <= 2, qPrintable(QStringLiteral("%1 levels off where the shapes joined").arg(worst)));
}

void TestGraphicsView::largeSlideStaysActiveWhileSwitchedAway()
{
    TestWhiteBoard wb;
    TestSlide *large = wb.addSlide(0);
    TestSlide *small = wb.addSlide(1);
    for (int i = 0; i <= GraphicsScene::LargeSlideCommands; ++i)
        pushCommand(std::make_unique<LoggingCommand>(large, QStringLiteral("c"), nullptr));
    auto *largeItem = new ActivationItem;
    auto *smallItem = new ActivationItem;
    large->addItem(largeItem);
    small->addItem(smallItem);
    QStackedWidget stack;
    stack.addWidget(new GraphicsView(&wb, &wb.book, large, QStringLiteral("large")));
    stack.addWidget(new GraphicsView(&wb, &wb.book, small, QStringLiteral("small")));
    stack.show();
    QApplication::setActiveWindow(&stack);
    QVERIFY(QTest::qWaitForWindowActive(&stack));
    QVERIFY(large->isActive());
    const int activations = largeItem->activations;

    // Switched away and back: the large slide is neither deactivated nor activated again; the
    // small one is, as Qt does it.
    stack.setCurrentIndex(1);
    QVERIFY(small->isActive());
    QVERIFY(large->isActive());
    QCOMPARE(largeItem->deactivations, 0);
    stack.setCurrentIndex(0);
    QVERIFY(!small->isActive());
    QCOMPARE(smallItem->deactivations, 1);
    QVERIFY(large->isActive());
    QCOMPARE(largeItem->activations, activations);
}

QTEST_MAIN(TestGraphicsView)
#include "tst_graphicsview.moc"
