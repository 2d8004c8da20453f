// Slide views: set-up, what clicks and keys reach a read-only slide, space-bar panning and the
// scene rect on resizing.

#include "slidefixture.h"

#include "whiteboard/scene/documentview.h"
#include "whiteboard/scene/graphicsview.h"

#include <QtTest/QtTest>
#include <QtWidgets/QGraphicsSceneMouseEvent>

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

QTEST_MAIN(TestGraphicsView)
#include "tst_graphicsview.moc"
