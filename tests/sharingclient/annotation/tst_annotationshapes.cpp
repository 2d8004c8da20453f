// Shapes drawn with the mouse on a canvas: what each kind keeps, what it draws, arrow heads and
// the rectangle of a drag up and to the left.

#include "annotationfakes.h"

#include "sharingclient/annotation/annotationtoolbar.h"
#include "sharingclient/annotation/shapeitem.h"
#include "sharingclient/annotation/shapemaker.h"
#include "sharingclient/annotation/whiteboard.h"

#include <QtTest/QtTest>

#include <cmath>

using namespace Annotation;

// Each test picks a tool and pen with setUpCanvas(), sends mouse events to the canvas and then
// looks at two results: the list of kept shapes, and the drawing that holds their pixels. Several
// tests also have the drawing rebuilt from the list, since both have to show the same. The canvas
// fills the one fake screen, and a plain white background makes "not white" mean "drawn on".
class TestAnnotationShapes : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<FakeEnvironment> m_env;
    std::unique_ptr<AnnotationToolbar> m_toolbar;
    // Belongs to the toolbar and is set by setUpCanvas(). A test that uses it has to call that
    // first, because the pointer from the test before is no longer valid.
    WhiteBoard *m_canvas = nullptr;

    // A canvas shown over white with a blue pen of the given width and the given tool.
    void setUpCanvas(int tool, int width)
    {
        m_canvas = m_toolbar->primaryCanvas();
        m_canvas->SlotBackgroundPlain();
        // repaint() paints before it returns, where update() would only ask for it, so the canvas
        // has been painted once before a test draws on it.
        m_canvas->repaint();
        m_canvas->SetPenColor(QColor(0, 0, 255));
        m_canvas->SlotSetPenWidth(width);
        m_canvas->setTool(tool);
    }

private slots:
    void init()
    {
        m_env = std::make_unique<FakeEnvironment>();
        // Replaced before the toolbar is built, so that it finds a single screen from the start.
        m_env->screens = {QRect(0, 0, 800, 600)};
        m_toolbar = std::make_unique<AnnotationToolbar>(nullptr);
    }

    void cleanup()
    {
        m_toolbar.reset();
        m_env.reset();
    }

    void clickWithoutMovementKeepsWhatEachKindKeeps_data()
    {
        QTest::addColumn<int>("tool");
        QTest::addColumn<int>("shapesLeft");
        QTest::addColumn<int>("pathElements");
        QTest::newRow("free-hand: a point") << int(KindFreeHand) << 1 << 1;
        // The release adds a line to where the stroke already is, which Qt's path leaves out.
        QTest::newRow("highlighter: a point") << int(KindHighlighter) << 1 << 1;
        // For rows that keep no shape the last column is a filler: the test reads it only when a
        // shape is left.
        QTest::newRow("line: nothing") << int(KindLine) << 0 << 0;
        QTest::newRow("arrow: nothing") << int(KindArrow) << 0 << 0;
        QTest::newRow("ellipse: nothing") << int(KindEllipse) << 0 << 0;
        QTest::newRow("rectangle: nothing") << int(KindRectangle) << 0 << 0;
    }

    void clickWithoutMovementKeepsWhatEachKindKeeps()
    {
        QFETCH(int, tool);
        QFETCH(int, shapesLeft);
        QFETCH(int, pathElements);
        setUpCanvas(tool, 6);
        drag(m_canvas, QPoint(200, 200), QPoint(200, 200));
        QCOMPARE(m_canvas->shapes()->size(), shapesLeft);
        QVERIFY(!m_canvas->shapeMaker()->currentShape());
        // The override cursor is global to the application, so one left behind by the drag would
        // carry over into the next tests.
        QVERIFY(!QApplication::overrideCursor());
        if (shapesLeft) {
            const ShapeItem *shape = m_canvas->shapes()->first();
            QCOMPARE(shape->points.size(), 1);
            QCOMPARE(shape->path.elementCount(), pathElements);
            // Drawn as a point, also when the drawing is rebuilt from the shapes.
            m_canvas->redrawShapes();
            // Compared with white and not with the pen colour, because the highlighter mixes its
            // colour with the background.
            QVERIFY(m_canvas->drawing().pixelColor(200, 200) != QColor(Qt::white));
        } else {
            QCOMPARE(m_canvas->drawing().pixelColor(200, 200), QColor(Qt::white));
        }
    }

    void draggedShapesAreKeptAndDrawn_data()
    {
        QTest::addColumn<int>("tool");
        QTest::addColumn<QPoint>("onStroke");
        // Half-way along the drag from (100, 100) to (200, 100). The probe at (150, 150) lies 50
        // pixels below it, far beyond the 3 pixels the pen reaches to either side.
        QTest::newRow("free-hand") << int(KindFreeHand) << QPoint(150, 100);
        QTest::newRow("line") << int(KindLine) << QPoint(150, 100);
        QTest::newRow("arrow") << int(KindArrow) << QPoint(150, 100);
        QTest::newRow("highlighter") << int(KindHighlighter) << QPoint(150, 100);
    }

    void draggedShapesAreKeptAndDrawn()
    {
        QFETCH(int, tool);
        QFETCH(QPoint, onStroke);
        setUpCanvas(tool, 6);
        drag(m_canvas, QPoint(100, 100), QPoint(200, 100));
        QCOMPARE(m_canvas->shapes()->size(), 1);
        const ShapeItem *shape = m_canvas->shapes()->first();
        QCOMPARE(shape->kind, tool);
        QVERIFY(shape->bounds.contains(onStroke));
        QVERIFY(shape->outline.contains(QPointF(onStroke)));
        QVERIFY(m_canvas->drawing().pixelColor(onStroke) != QColor(Qt::white));
        QCOMPARE(m_canvas->drawing().pixelColor(150, 150), QColor(Qt::white));
        // The rebuilt drawing shows the same stroke.
        m_canvas->redrawShapes();
        QVERIFY(m_canvas->drawing().pixelColor(onStroke) != QColor(Qt::white));
    }

    void rectangleDraggedUpAndLeftHasNegativeSize()
    {
        // The size is plain end minus start: 50 - 100 = -50 and 60 - 100 = -40. As QRect defines
        // right as left + width - 1, an end of exactly (50, 60) needs a top left of (101, 101),
        // one more than the start.
        const QRect rect = ShapeMaker::shapeRect(QPoint(100, 100), QPoint(50, 60));
        QCOMPARE(rect.width(), -50);
        QCOMPARE(rect.height(), -40);
        QCOMPARE(rect.bottomRight(), QPoint(50, 60));

        setUpCanvas(KindRectangle, 2);
        drag(m_canvas, QPoint(100, 100), QPoint(50, 60));
        QCOMPARE(m_canvas->shapes()->size(), 1);
        const ShapeItem *shape = m_canvas->shapes()->first();
        // The points keep the order of the drag, start first, and are not sorted into corners.
        QCOMPARE(shape->points, QList<QPoint>({QPoint(100, 100), QPoint(50, 60)}));
        const QRectF bounds = shape->path.boundingRect();
        // Turned the right way round, the rectangle of (101, 101) with size -50 by -40 runs from
        // 101 - 50 = 51 and 101 - 40 = 61. The one-pixel shift against the end point (50, 60) is
        // thus expected.
        QCOMPARE(bounds, QRectF(51, 61, 50, 40));
        // The frame is drawn, its inside is not.
        QVERIFY(m_canvas->drawing().pixelColor(51, 80) != QColor(Qt::white));
        QCOMPARE(m_canvas->drawing().pixelColor(75, 80), QColor(Qt::white));
    }

    void arrowHeadGrowsWithThePen_data()
    {
        QTest::addColumn<int>("penWidth");
        QTest::addColumn<double>("strokeLength");
        QTest::addColumn<double>("angle");
        QTest::newRow("width 8") << 8 << 30.0 << 15.0;
        // Four times the width for the length and twice for the angle: 48 and 24. Width 25 would
        // give 100 and 50 by that rule and is held at 80 and 40, while width 8 is expected at 30
        // and 15, a little under 32 and 16.
        QTest::newRow("width 12") << 12 << 48.0 << 24.0;
        QTest::newRow("width 25 (capped)") << 25 << 80.0 << 40.0;
    }

    void arrowHeadGrowsWithThePen()
    {
        QFETCH(int, penWidth);
        QFETCH(double, strokeLength);
        QFETCH(double, angle);
        // Shafts in the four quadrants: the head always sits at the end and points back along it.
        const QList<QPoint> ends{QPoint(400, 300), QPoint(100, 300), QPoint(250, 100), QPoint(400, 450)};
        const QPoint start(250, 300);
        for (const QPoint &end : ends) {
            const QList<QLineF> strokes = ShapeMaker::arrowHeadStrokes(start, end, penWidth);
            QCOMPARE(strokes.size(), 2);
            // Runs from the tip back to the start, so the angle of a head stroke against it is its
            // opening to one side of the shaft.
            const QLineF back(end, start);
            for (const QLineF &stroke : strokes) {
                QCOMPARE(stroke.p1(), QPointF(end));
                QVERIFY(qAbs(stroke.length() - strokeLength) < 1e-6);
                // angleTo() goes one way round, from 0 to 360, so strokes on either side of the
                // shaft give 15 and 345. Measuring both ways and taking the smaller gives 15 for
                // both.
                const double between = qMin(stroke.angleTo(back), back.angleTo(stroke));
                QVERIFY2(qAbs(between - angle) < 1e-6, qPrintable(QString::number(between)));
            }
        }
        // A shaft without length has no direction to lay a head along, so no strokes are returned.
        QVERIFY(ShapeMaker::arrowHeadStrokes(start, start, penWidth).isEmpty());
    }

    void arrowDrawnWithTheMouseHasItsHead()
    {
        setUpCanvas(KindArrow, 25);
        drag(m_canvas, QPoint(100, 300), QPoint(500, 300));
        QCOMPARE(m_canvas->shapes()->size(), 1);
        // Half-way along each 80-pixel stroke, 40 degrees off the shaft.
        const double rad = 40.0 * M_PI / 180.0;
        // cos 40° is about 0.766 and sin 40° about 0.643, which gives (469, 274) here and (469,
        // 326) below. Screen y grows downwards, so subtracting goes up.
        const QPoint up(qRound(500 - 40 * std::cos(rad)), qRound(300 - 40 * std::sin(rad)));
        const QPoint down(qRound(500 - 40 * std::cos(rad)), qRound(300 + 40 * std::sin(rad)));
        QCOMPARE(m_canvas->drawing().pixelColor(up), QColor(0, 0, 255));
        QCOMPARE(m_canvas->drawing().pixelColor(down), QColor(0, 0, 255));
        // Straight above the tip by 100 pixels, while the head rises only about 80 * sin 40° = 51
        // plus half the pen.
        QCOMPARE(m_canvas->drawing().pixelColor(500, 200), QColor(Qt::white));
        // The completed path ends in the closed head triangle.
        const ShapeItem *shape = m_canvas->shapes()->first();
        QCOMPARE(shape->path.elementCount(), 5);
        // Index 4 is the last of the five elements, so the outline comes back to the tip where the
        // drag ended.
        QCOMPARE(QPointF(shape->path.elementAt(4)), QPointF(500, 300));
    }

    void rightButtonStartsAndCompletesNothing()
    {
        setUpCanvas(KindFreeHand, 4);
        drag(m_canvas, QPoint(100, 100), QPoint(200, 200), Qt::RightButton);
        QVERIFY(m_canvas->shapes()->isEmpty());
        // A right release in the middle of a left drag does not end it.
        sendMouse(m_canvas, QEvent::MouseButtonPress, QPoint(10, 10));
        sendMouse(m_canvas, QEvent::MouseButtonRelease, QPoint(20, 20), Qt::RightButton);
        QCoreApplication::processEvents();
        // The shape in progress has to survive the right release, and the left release that
        // follows must complete this same one, leaving a single entry.
        QVERIFY(m_canvas->shapeMaker()->currentShape());
        sendMouse(m_canvas, QEvent::MouseButtonRelease, QPoint(30, 30));
        QCoreApplication::processEvents();
        QCOMPARE(m_canvas->shapes()->size(), 1);
    }

    void highlighterOverItselfKeepsHalfAlpha()
    {
        setUpCanvas(KindHighlighter, 10);
        sendMouse(m_canvas, QEvent::MouseButtonPress, QPoint(100, 100));
        sendMouse(m_canvas, QEvent::MouseMove, QPoint(300, 100));
        // Runs back over the first line, then up and down across it: x 120 is passed once, x 250
        // twice, and x 200 also by the upright part. Painted piece by piece, the half-transparent
        // colour would get darker with each pass.
        sendMouse(m_canvas, QEvent::MouseMove, QPoint(200, 100));
        sendMouse(m_canvas, QEvent::MouseMove, QPoint(200, 50));
        sendMouse(m_canvas, QEvent::MouseButtonRelease, QPoint(200, 150));
        QCoreApplication::processEvents();
        // The pen was set to opaque blue, so the half alpha comes from the highlighter itself.
        QCOMPARE(m_canvas->shapes()->first()->pen.color().alpha(), 127);
        const QColor once = m_canvas->drawing().pixelColor(120, 100);
        const QColor twice = m_canvas->drawing().pixelColor(250, 100);
        const QColor thrice = m_canvas->drawing().pixelColor(200, 100);
        // Shows that something was painted, and not opaquely. Without this, three untouched white
        // pixels would count as equal.
        QVERIFY(once != QColor(Qt::white) && once != QColor(0, 0, 255));
        QCOMPARE(twice, once);
        QCOMPARE(thrice, once);
        // Blue has no red, so white keeps 255 * (1 - 127 / 255) = 128 of it. The tolerance of 2
        // allows for rounding while blending.
        QVERIFY(qAbs(once.red() - 128) <= 2);
    }

    void dragShowsTheShapeWithoutChangingTheDrawing()
    {
        setUpCanvas(KindRectangle, 4);
        sendMouse(m_canvas, QEvent::MouseButtonPress, QPoint(100, 100));
        sendMouse(m_canvas, QEvent::MouseMove, QPoint(300, 200));
        // grab() paints the widget as the user sees it, including the shape still being dragged,
        // while drawing() holds completed shapes only. The rectangle must therefore be in the one
        // and not yet in the other.
        const QImage shown = m_canvas->grab().toImage();
        QVERIFY(shown.pixelColor(100, 150) != QColor(Qt::white));
        QCOMPARE(m_canvas->drawing().pixelColor(100, 150), QColor(Qt::white));
        sendMouse(m_canvas, QEvent::MouseButtonRelease, QPoint(300, 200));
        QCoreApplication::processEvents();
        QVERIFY(m_canvas->drawing().pixelColor(100, 150) != QColor(Qt::white));
    }
};

QTEST_MAIN(TestAnnotationShapes)
#include "tst_annotationshapes.moc"
