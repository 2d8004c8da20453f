// The shape base (defaults, old position, handle squares, mirroring by rotation, joining a slide,
// the hit outline, fitting point sets, the selection animation) and the item handles.

#include "../scene/slidefixture.h"

#include "whiteboard/shapes/documentitem.h"
#include "whiteboard/shapes/itemhandle.h"

#include <QtGui/QPainter>
#include <QtTest/QtTest>
#include <QtWidgets/QGraphicsSceneMouseEvent>
#include <QtWidgets/QStyleOptionGraphicsItem>

using namespace KR;

namespace {
// A shape whose selection rect is given.
class FramedShape : public DocumentItem
{
public:
    // Every geometry answer comes from this one rect, so the numbers expected below can be worked
    // out by hand. The id and slide pass unchanged to the base, which lets a case build a loose
    // shape (id -1, no slide) or one tied to a slide from the start.
    explicit FramedShape(const QRectF &selection, int id = -1, GraphicsScene *document = nullptr)
        : DocumentItem(id, OutlineStyle, document)
        , m_selection(selection)
    {}
    QRectF rect() const override { return m_selection; }
    QRectF selectionRect() const override { return m_selection; }
    QRectF boundingRect() const override { return m_selection; }

private:
    QRectF m_selection;
};

// Reports kind 1. addToDocument() is expected to turn such a slide down and to leave the shape
// without a scene and without an id.
class DiagramSlide : public GraphicsScene
{
public:
    using GraphicsScene::GraphicsScene;
    int slideKind() const override { return 1; }
};

// Calls paint() directly, with no scene or view, so item coordinates are pixel coordinates: a
// handle placed at (10, 10) shows up at pixel (10, 10). The handle's own rotation is not applied
// here.
QImage paintedHandle(ItemHandle &handle)
{
    QImage image(60, 60, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so without the fill inkedPixels() would count garbage.
    image.fill(Qt::white);
    QPainter painter(&image);
    QStyleOptionGraphicsItem option;
    handle.paint(&painter, &option, nullptr);
    return image;
}

// Counts the pixels that are not opaque white, so the grey edge pixels of antialiased drawing
// count as ink too.
int inkedPixels(const QImage &image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixel(x, y) != qRgb(255, 255, 255);
    return n;
}

// Delivers one mouse event to the scene by hand. A release still names the left button in button()
// but reports none held in buttons(), as Qt does for a real release.
void sendMouse(QGraphicsScene &scene, QEvent::Type type, const QPointF &at)
{
    QGraphicsSceneMouseEvent event(type);
    event.setScenePos(at);
    event.setButton(Qt::LeftButton);
    event.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : Qt::LeftButton);
    // sendEvent() returns after the scene has handled the event, so the caller can check its
    // counters at once without running the event loop.
    QCoreApplication::sendEvent(&scene, &event);
}
} // namespace

// QtTest runs each private slot as a case, and a slot ending in _data only fills the table for the
// slot of the same name. The cases build their own boards and shapes and hand nothing on to the
// next one.
class TestDocumentItem : public QObject
{
    Q_OBJECT
private slots:
    void newShapeHasTheShapeDefaults();
    void oldPosFollowsOnlySetPos();
    void handleSquaresLieJustOutsideTheSelection();
    void mirroringTurnsTheRotation();
    void onlyANormalSlideTakesTheShapeAndGivesAnId();
    void hitOutlineIsThePenWidthPlusFive();
    void fittingKeepsTheSharedCorner_data();
    void fittingKeepsTheSharedCorner();
    void selectionFrameMarchesWhileFewItemsAreSelected();
    void selectionFramesOfEachSlideMarchOnTheirOwn();
    void selectionFrameStopsOffTheSlideAndAmongMany();
    void handleIsASevenUnitSquareTurnedAboutItsCentre();
    void handleReportsTheMouseAndStaysPut();
    void handleDrawsByKindAndAnchor();
};

void TestDocumentItem::newShapeHasTheShapeDefaults()
{
    // The braces matter: with round brackets this line would declare a function taking a function
    // instead of a shape.
    FramedShape shape{QRectF()};
    const QPen pen = shape.pen();
    QCOMPARE(pen.widthF(), 2.0);
    QCOMPARE(pen.color(), QColor(Qt::black));
    QCOMPARE(pen.capStyle(), Qt::RoundCap);
    QCOMPARE(pen.joinStyle(), Qt::RoundJoin);
    QCOMPARE(shape.brush(), QBrush(Qt::white, Qt::SolidPattern));
    QCOMPARE(shape.pos(), QPointF(0, 0));
    QCOMPARE(shape.oldPos().toPointF(), QPointF(0, 0));
    QCOMPARE(shape.style(), Item::OutlineStyle);
    // The flags are compared as a whole, so an extra flag fails as well as a missing one. Without
    // ItemSendsGeometryChanges Qt would not report position changes to itemChange().
    QCOMPARE(int(shape.flags()), int(QGraphicsItem::ItemIsMovable | QGraphicsItem::ItemIsSelectable |
                                     QGraphicsItem::ItemSendsGeometryChanges));
    QCOMPARE(shape.id(), -1);
    // Both bases have a type() and they answer differently, so the cast picks which one is asked.
    QCOMPARE(static_cast<Item &>(shape).type(), -1);
    QCOMPARE(static_cast<QGraphicsItem &>(shape).type(), int(QGraphicsItem::UserType));
}

void TestDocumentItem::oldPosFollowsOnlySetPos()
{
    FramedShape shape{QRectF()};
    static_cast<Item &>(shape).setPos(QPointF(10, 20));
    QCOMPARE(shape.oldPos().toPointF(), QPointF(10, 20));
    // QGraphicsItem::setPos() is not virtual and bypasses the recording. Qt's own dragging moves
    // items this way, so oldPos() still holds the place from before a drag.
    static_cast<QGraphicsItem &>(shape).setPos(QPointF(30, 40));
    QCOMPARE(shape.pos(), QPointF(30, 40));
    QCOMPARE(shape.oldPos().toPointF(), QPointF(10, 20));
}

void TestDocumentItem::handleSquaresLieJustOutsideTheSelection()
{
    FramedShape shape(QRectF(0, 0, 100, 50));
    // Clockwise from the top left, each square 7.5 wide and touching the selection from outside.
    // The top middle one starts at 100 / 2 - 7.5 / 2 = 46.25, and the right middle one at 50 / 2 -
    // 3.75 = 21.25.
    const QList<QPointF> corners = {{-7.5, -7.5}, {46.25, -7.5}, {100, -7.5}, {100, 21.25},
                                    {100, 50},    {46.25, 50},   {-7.5, 50},  {-7.5, 21.25}};
    const QList<QRectF> squares = shape.handleRects();
    QCOMPARE(squares.size(), 8);
    for (int i = 0; i < 8; ++i)
        QCOMPARE(squares.at(i), QRectF(corners.at(i), QSizeF(7.5, 7.5)));
    // Centred like the top middle square but higher: it spans -20 to -12.5, which leaves a gap of
    // 5 above that square's top edge at -7.5.
    QCOMPARE(shape.rotationHandleRect(), QRectF(46.25, -20, 7.5, 7.5));
}

void TestDocumentItem::mirroringTurnsTheRotation()
{
    FramedShape shape(QRectF(0, 0, 100, 50));
    shape.setRotation(30);
    // The new angle is 360 minus the old one, here 360 - 30 = 330.
    shape.mirrorHorizontal();
    QCOMPARE(shape.rotation(), 330.0);
    // About the centre of the rect.
    QCOMPARE(shape.transformOriginPoint(), QPointF(50, 25));
    shape.setRotation(0);
    shape.mirrorVertical();
    // The result is not reduced to 0: mirroring an unturned shape gives 360 - 0 = 360. That is the
    // same direction but a different number, which matters to code that compares rotations.
    QCOMPARE(shape.rotation(), 360.0);
}

void TestDocumentItem::onlyANormalSlideTakesTheShapeAndGivesAnId()
{
    // The board is declared before the shapes, so the shapes are destroyed first and leave their
    // scene. In the other order the scene would delete items that live on the stack.
    TestWhiteBoard board;
    TestSlide *slide = board.addSlide(1);
    DiagramSlide diagram(&board, &board.book, 2, QRectF(0, 0, 100, 100));

    FramedShape loose(QRectF(0, 0, 10, 10));
    // A refused slide must not use up or assign an id, neither this one nor the null one that
    // follows; the normal slide then hands out its first id, 0.
    loose.addToDocument(&diagram);
    QVERIFY(!loose.scene());
    QCOMPARE(loose.id(), -1);
    loose.addToDocument(nullptr);
    QCOMPARE(loose.id(), -1);
    loose.addToDocument(slide);
    QCOMPARE(loose.scene(), slide);
    QCOMPARE(loose.id(), 0);

    // An id passed in is kept and does not move the slide's counter: after 0 for the loose shape
    // and 5 for this one, the next counted id is 1, not 6.
    FramedShape given(QRectF(), 5, slide);
    QCOMPARE(given.id(), 5);
    FramedShape counted(QRectF(), -1, slide);
    QCOMPARE(counted.id(), 1);

    loose.removeFromScene(&diagram); // not its scene: nothing happens
    QCOMPARE(loose.scene(), slide);
    loose.removeFromScene(slide);
    QVERIFY(!loose.scene());
}

void TestDocumentItem::hitOutlineIsThePenWidthPlusFive()
{
    // An empty path gives an empty outline whatever the pen is.
    QVERIFY(DocumentItem::shapeFromPath(QPainterPath(), QPen()).isEmpty());
    QPainterPath line(QPointF(0, 0));
    line.lineTo(100, 0);
    QPen pen(Qt::black, 2);
    // Pen width 2 plus 5 gives a band 7 high, 3.5 on each side of the line. So a point 3.4 away is
    // a hit and one 3.6 away is not.
    QCOMPARE(DocumentItem::shapeFromPath(line, pen).boundingRect().height(), 7.0);
    QVERIFY(DocumentItem::shapeFromPath(line, pen).contains(QPointF(50, 3.4)));
    QVERIFY(!DocumentItem::shapeFromPath(line, pen).contains(QPointF(50, 3.6)));
    // Width 0 is a case of its own: the 5 is not added, and the outline collapses to practically
    // the line itself.
    pen.setWidth(0);
    QVERIFY(DocumentItem::shapeFromPath(line, pen).boundingRect().height() < 1e-6);
}

void TestDocumentItem::fittingKeepsTheSharedCorner_data()
{
    QTest::addColumn<QRectF>("target");
    QTest::addColumn<QPolygonF>("expected");
    // The points span (10, 10, 100, 50).
    QTest::newRow("same rect") << QRectF(10, 10, 100, 50)
                               << QPolygonF({QPointF(10, 10), QPointF(110, 10), QPointF(110, 60)});
    // Both factors are 2 and (10, 10) stays fixed: x 110 becomes 10 + 100 * 2 = 210, y 60 becomes
    // 10 + 50 * 2 = 110.
    QTest::newRow("top-left kept") << QRectF(10, 10, 200, 100)
                                   << QPolygonF({QPointF(10, 10), QPointF(210, 10), QPointF(210, 110)});
    // Now (110, 60) stays fixed, so x 10 becomes 110 - 100 * 2 = -90 and y 10 becomes 60 - 50 * 2
    // = -40.
    QTest::newRow("bottom-right kept") << QRectF(-90, -40, 200, 100)
                                       << QPolygonF({QPointF(-90, -40), QPointF(110, -40), QPointF(110, 60)});
    // With no corner in common the points are just multiplied by 2, so (10, 10) lands on (20, 20)
    // and the result does not fill the target rect.
    QTest::newRow("no shared corner: about the origin")
        << QRectF(0, 0, 200, 100) << QPolygonF({QPointF(20, 20), QPointF(220, 20), QPointF(220, 120)});
    // The width factor would be 10 / 100 = 0.1; the points come back unchanged instead of being
    // squashed.
    QTest::newRow("a tenth as wide: ignored")
        << QRectF(10, 10, 10, 50) << QPolygonF({QPointF(10, 10), QPointF(110, 10), QPointF(110, 60)});
}

void TestDocumentItem::fittingKeepsTheSharedCorner()
{
    QFETCH(QRectF, target);
    QFETCH(QPolygonF, expected);
    const QPolygonF points({QPointF(10, 10), QPointF(110, 10), QPointF(110, 60)});
    QCOMPARE(DocumentItem::fittedPoints(points, points.boundingRect(), target), expected);
}

void TestDocumentItem::selectionFrameMarchesWhileFewItemsAreSelected()
{
    TestWhiteBoard board;
    TestSlide *slide = board.addSlide(1);
    // Allocated with new because the slide owns its items and deletes them when it goes.
    auto *one = new FramedShape(QRectF(0, 0, 10, 10));
    one->addToDocument(slide);
    QVERIFY(!one->isSelectionAnimated());
    one->setSelected(true);
    QVERIFY(one->isSelectionAnimated());
    const int first = one->selectionDashOffset();
    // The offset is advanced by a timer, so the event loop has to run, which the QTRY macros see
    // to. Waiting first for a change and then for the starting value shows that the offset runs in
    // a cycle.
    QTRY_VERIFY_WITH_TIMEOUT(one->selectionDashOffset() != first, 1000);
    QTRY_VERIFY_WITH_TIMEOUT(one->selectionDashOffset() == first, 1000);
    one->setSelected(false);
    QVERIFY(!one->isSelectionAnimated());

    // Nine at once: they stand still.
    QList<FramedShape *> many;
    for (int i = 0; i < 9; ++i) {
        many << new FramedShape(QRectF(0, 0, 10, 10));
        many.last()->addToDocument(slide);
    }
    // The shapes are selected one after another, so the early ones may march until there are too
    // many. That is why the check that follows waits.
    for (FramedShape *s : many)
        s->setSelected(true);
    QTRY_VERIFY_WITH_TIMEOUT(
        std::none_of(many.begin(), many.end(), [](FramedShape *s) { return s->isSelectionAnimated(); }), 1000);
    const int still = many.first()->selectionDashOffset();
    // Two tick lengths are enough for a running timer to have moved the offset.
    QTest::qWait(2 * DocumentItem::SelectionTickMs);
    QCOMPARE(many.first()->selectionDashOffset(), still);
}

// The frames share one timer: a slide with many selected items stops its own frames only, and a
// selected shape that is destroyed leaves the others marching.
void TestDocumentItem::selectionFramesOfEachSlideMarchOnTheirOwn()
{
    TestWhiteBoard board;
    TestSlide *crowded = board.addSlide(1);
    TestSlide *quiet = board.addSlide(2);
    auto *alone = new FramedShape(QRectF(0, 0, 10, 10));
    alone->addToDocument(quiet);
    alone->setSelected(true);
    auto *doomed = new FramedShape(QRectF(0, 0, 10, 10));
    doomed->addToDocument(quiet);
    doomed->setSelected(true);
    QList<FramedShape *> many;
    // One more than the limit, taken from the constant so that the case follows a change of it.
    for (int i = 0; i < DocumentItem::MaxAnimatedSelection + 1; ++i) {
        many << new FramedShape(QRectF(0, 0, 10, 10));
        many.last()->addToDocument(crowded);
        many.last()->setSelected(true);
    }
    // Destroyed while selected: if the shared timer still held this shape, its next tick would
    // touch freed memory.
    delete doomed;
    QTRY_VERIFY_WITH_TIMEOUT(
        std::none_of(many.begin(), many.end(), [](FramedShape *s) { return s->isSelectionAnimated(); }), 1000);
    QVERIFY(alone->isSelectionAnimated());
    const int first = alone->selectionDashOffset();
    QTRY_VERIFY_WITH_TIMEOUT(alone->selectionDashOffset() != first, 1000);
    QTRY_VERIFY_WITH_TIMEOUT(alone->selectionDashOffset() == first, 1000);
    delete alone; // selected and marching
    // Lets the timer's moment pass after the last marching shape is gone. There is nothing left to
    // compare; the case passes by not crashing.
    QTest::qWait(2 * DocumentItem::SelectionTickMs);
}

// A selected shape taken off its slide (deleted) stops marching and marches again when it comes
// back selected; on a slide with many selected none is listed at all, and one deselected there
// lets the frames march again once few are selected.
void TestDocumentItem::selectionFrameStopsOffTheSlideAndAmongMany()
{
    TestWhiteBoard board;
    TestSlide *slide = board.addSlide(1);
    auto *one = new FramedShape(QRectF(0, 0, 10, 10));
    one->addToDocument(slide);
    one->setSelected(true);
    QVERIFY(one->isSelectionAnimated());
    // removeItem() hands ownership to the caller, and addItem() further down gives it back to the
    // slide.
    slide->removeItem(one);
    QVERIFY(!one->isSelectionAnimated());
    const int offSlide = one->selectionDashOffset();
    QTest::qWait(2 * DocumentItem::SelectionTickMs);
    QCOMPARE(one->selectionDashOffset(), offSlide);
    // The shape kept its selected state while it was away, so marching resumes without another
    // setSelected().
    slide->addItem(one);
    QVERIFY(one->isSelected());
    QVERIFY(one->isSelectionAnimated());
    QTRY_VERIFY_WITH_TIMEOUT(one->selectionDashOffset() != offSlide, 1000);

    QList<FramedShape *> many;
    for (int i = 0; i < 100; ++i) {
        many << new FramedShape(QRectF(0, 0, 10, 10));
        many.last()->addToDocument(slide);
        many.last()->setSelected(true);
    }
    // No waiting here: once the last shape is selected, all 101 frames must already stand still,
    // the first one included.
    QVERIFY(std::none_of(many.begin(), many.end(), [](FramedShape *s) { return s->isSelectionAnimated(); }));
    QVERIFY(!one->isSelectionAnimated());
    for (FramedShape *s : many)
        s->setSelected(false);
    // One shape was left selected, so this makes two, few enough to march at once.
    many.first()->setSelected(true);
    QVERIFY(many.first()->isSelectionAnimated());
}

void TestDocumentItem::handleIsASevenUnitSquareTurnedAboutItsCentre()
{
    ItemHandle handle(nullptr, ItemHandle::TopLeftHandle, ItemHandle::SquareKind);
    // QGraphicsItem::UserType is 65536, so this is UserType + 2.
    QCOMPARE(handle.type(), 65538);
    QCOMPARE(handle.zValue(), 10000.0);
    QCOMPARE(handle.flags(), QGraphicsItem::ItemIgnoresParentOpacity);
    QCOMPARE(handle.cursor().shape(), Qt::SizeFDiagCursor);
    handle.placeAt(QRectF(10, 10, 7.5, 7.5), 0);
    // The drawn square is 7 wide and centred in the 7.5 place given: (7.5 - 7) / 2 = 0.25 on each
    // side, hence 10.25. The centre is 10 + 3.75 = 13.75.
    QCOMPARE(handle.rect(), QRectF(10.25, 10.25, 7, 7));
    handle.placeAt(QRectF(10, 10, 7.5, 7.5), 30);
    QCOMPARE(handle.rotation(), 30.0);
    QCOMPARE(handle.transformOriginPoint(), QPointF(13.75, 13.75));
    // Turned about its own centre, the centre stays where it was.
    QCOMPARE(handle.mapToScene(QPointF(13.75, 13.75)), QPointF(13.75, 13.75));
}

void TestDocumentItem::handleReportsTheMouseAndStaysPut()
{
    QGraphicsScene scene(0, 0, 100, 100);
    auto *handle = new ItemHandle(&scene, ItemHandle::RightMiddleHandle, ItemHandle::SquareKind);
    QCOMPARE(handle->scene(), &scene);
    handle->placeAt(QRectF(40, 40, 7.5, 7.5), 0);
    int clicked = 0;
    int moved = 0;
    int released = 0;
    connect(handle, &ItemHandle::handleClicked, [&](QGraphicsSceneMouseEvent *) { ++clicked; });
    connect(handle, &ItemHandle::handleMoved, [&](QGraphicsSceneMouseEvent *) { ++moved; });
    connect(handle, &ItemHandle::handleReleased, [&](QGraphicsSceneMouseEvent *) { ++released; });
    sendMouse(scene, QEvent::GraphicsSceneMousePress, QPointF(43.75, 43.75));
    // Both moves lie outside the handle, which covers 40.25 to 47.25. They still reach it because
    // taking the press made it the mouse grabber.
    sendMouse(scene, QEvent::GraphicsSceneMouseMove, QPointF(60, 60));
    sendMouse(scene, QEvent::GraphicsSceneMouseMove, QPointF(70, 70));
    sendMouse(scene, QEvent::GraphicsSceneMouseRelease, QPointF(70, 70));
    QCOMPARE(clicked, 1);
    QCOMPARE(moved, 2);
    QCOMPARE(released, 1);
    // The handle only reports the drag. Its position stays put until a listener places it again.
    QCOMPARE(handle->pos(), QPointF(0, 0));
    QVERIFY(!handle->isSelected());
}

void TestDocumentItem::handleDrawsByKindAndAnchor()
{
    ItemHandle nothing(nullptr, ItemHandle::VertexHandle, 0);
    nothing.placeAt(QRectF(10, 10, 7.5, 7.5), 0);
    QCOMPARE(inkedPixels(paintedHandle(nothing)), 0);

    // A square fills its corners; a circle leaves them white.
    ItemHandle square(nullptr, ItemHandle::VertexHandle, ItemHandle::SquareKind);
    square.placeAt(QRectF(10, 10, 7.5, 7.5), 0);
    QCOMPARE(paintedHandle(square).pixel(10, 10), qRgb(0, 0, 0));
    ItemHandle circle(nullptr, ItemHandle::VertexHandle, ItemHandle::CircleKind);
    circle.placeAt(QRectF(10, 10, 7.5, 7.5), 0);
    QCOMPARE(paintedHandle(circle).pixel(10, 10), qRgb(255, 255, 255));

    ItemHandle rotation(nullptr, ItemHandle::RotationHandle, ItemHandle::CircleKind);
    rotation.placeAt(QRectF(10, 10, 7.5, 7.5), 0);
    const int alone = inkedPixels(paintedHandle(rotation));
    // A rotation handle with an anchor also draws a line to it. The midpoint is ((13.75 + 20) / 2,
    // (13.75 + 40) / 2) = (16.875, 26.875), so in row 26 the line may colour column 16 or 17.
    rotation.setAnchorPoint(QPointF(20, 40));
    const QImage anchored = paintedHandle(rotation);
    QVERIFY(inkedPixels(anchored) > alone);
    // Half way from the centre (13.75, 13.75) to the anchor.
    QVERIFY(anchored.pixel(16, 26) == qRgb(0, 0, 0) || anchored.pixel(17, 26) == qRgb(0, 0, 0));
}

// Creates the application object that painting, timers and scenes need, then runs the slots. The
// .moc include after it is required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestDocumentItem)
#include "tst_documentitem.moc"
