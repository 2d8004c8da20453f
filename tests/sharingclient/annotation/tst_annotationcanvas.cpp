// The canvas: Clear All's guard time, the Delete rules, pen width and the backgrounds.

#include "annotationfakes.h"

#include "sharingclient/annotation/annotationtoolbar.h"
#include "sharingclient/annotation/shapeitem.h"
#include "sharingclient/annotation/shapemaker.h"
#include "sharingclient/annotation/whiteboard.h"

#include <QtTest/QtTest>

using namespace Annotation;

// Each test gets a new environment and toolbar and works on the toolbar's primary canvas. The
// canvas pointer comes from the toolbar and is valid only until cleanup() resets it.
class TestAnnotationCanvas : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<FakeEnvironment> m_env;
    std::unique_ptr<AnnotationToolbar> m_toolbar;
    WhiteBoard *m_canvas = nullptr;

    // Draws level strokes from x 100 to 300, 20 pixels apart: three of them lie at y 100, 120 and
    // 140, which the colour checks rely on.
    void strokes(int count)
    {
        for (int i = 0; i < count; ++i)
            drag(m_canvas, QPoint(100, 100 + 20 * i), QPoint(300, 100 + 20 * i));
    }

private slots:
    void init()
    {
        // The environment must stand, with its screen and clock set, before the toolbar is built,
        // because the canvas takes its guard start time from it.
        m_env = std::make_unique<FakeEnvironment>();
        m_env->screens = {QRect(0, 0, 800, 600)};
        m_env->clock = 10000;
        m_toolbar = std::make_unique<AnnotationToolbar>(nullptr);
        m_canvas = m_toolbar->primaryCanvas();
        // Choosing the plain background shows the canvas; a second choice would hide it again.
        m_canvas->SlotBackgroundPlain();
        m_canvas->repaint();
    }

    void cleanup()
    {
        // The toolbar goes first, while the environment it may still ask is registered.
        m_toolbar.reset();
        m_env.reset();
    }

    void clearAllWithinTheGuardTimeOnlyShowsTheCanvas()
    {
        // Constructed at 10000 ms; each press restarts the guard.
        struct Press { qint64 at; bool clears; };
        // The gaps to the previous press are 1000, 1500, 1501, 999 and 2000 ms. Exactly 1500 is
        // still refused and 1501 clears, and refused presses count as the start of the next gap
        // too.
        const QList<Press> presses{{11000, false}, {12500, false}, {14001, true}, {15000, false}, {17000, true}};
        for (const Press &press : presses) {
            strokes(1);
            // Hidden on purpose, so that a refused press can be seen to show the canvas again.
            m_canvas->hide();
            m_env->clock = press.at;
            const int before = m_canvas->shapes()->size();
            m_canvas->SlotClearAll();
            QCOMPARE(m_canvas->shapes()->isEmpty(), press.clears);
            if (!press.clears)
                QVERIFY2(m_canvas->isVisible(), qPrintable(QString::number(press.at)));
            if (!press.clears)
                QCOMPARE(m_canvas->shapes()->size(), before);
        }
    }

    void deleteRemovesTheLastShapeOncePerRepaint()
    {
        strokes(3);
        // Copies the pointers, not the shapes. Those of deleted shapes may only be compared, not
        // followed.
        QList<ShapeItem *> shapes = *m_canvas->shapes();
        m_canvas->SlotDeleteShape();
        QCOMPARE(*m_canvas->shapes(), shapes.mid(0, 2));
        QCOMPARE(m_canvas->editState(), int(WhiteBoard::EditDeleted));
        QVERIFY(!m_canvas->shapeMaker()->isListening());
        // A second Delete before the repaint does nothing.
        m_canvas->SlotDeleteShape();
        QCOMPARE(m_canvas->shapes()->size(), 2);
        // The repaint ends the deleted state: drawing resumes with the freehand tool and the next
        // Delete is accepted.
        m_canvas->repaint();
        QCOMPARE(m_canvas->editState(), int(WhiteBoard::EditDrawing));
        QCOMPARE(m_canvas->tool(), int(KindFreeHand));
        QVERIFY(m_canvas->shapeMaker()->isListening());
        // The deleted stroke is gone from the rebuilt drawing, the others stay.
        QCOMPARE(m_canvas->drawing().pixelColor(200, 140), QColor(Qt::white));
        QVERIFY(m_canvas->drawing().pixelColor(200, 120) != QColor(Qt::white));
        m_canvas->SlotDeleteShape();
        QCOMPARE(*m_canvas->shapes(), shapes.mid(0, 1));
    }

    void deleteInEditModeWithoutSelectionRemovesNothing()
    {
        strokes(2);
        m_canvas->SetEditMode();
        // While drawing, Delete takes the last shape; in edit mode it needs a selection, and
        // repeating it changes nothing.
        m_canvas->SlotDeleteShape();
        QCOMPARE(m_canvas->shapes()->size(), 2);
        QCOMPARE(m_canvas->editState(), int(WhiteBoard::EditSelecting));
        m_canvas->SlotDeleteShape();
        QCOMPARE(m_canvas->shapes()->size(), 2);
    }

    void deleteOfAShapeStillWaitingForCompletionIsSafe()
    {
        // The events are sent singly because drag() would run the event loop and complete the
        // shape before Delete.
        sendMouse(m_canvas, QEvent::MouseButtonPress, QPoint(10, 10));
        sendMouse(m_canvas, QEvent::MouseMove, QPoint(50, 50));
        sendMouse(m_canvas, QEvent::MouseButtonRelease, QPoint(60, 60));
        // The completion is still queued.
        m_canvas->SlotDeleteShape();
        // The clock has not moved since init(), so this press falls within the guard time and
        // clears nothing itself.
        m_canvas->SlotClearAll();
        // Delivers the queued completion, which must not bring the deleted shape back.
        QCoreApplication::processEvents();
        QVERIFY(m_canvas->shapes()->isEmpty());
    }

    void penWidthZeroIsIgnored()
    {
        m_canvas->SlotSetPenWidth(9);
        m_canvas->SlotSetPenWidth(0);
        // Canvas, toolbar and shape maker each report a width, and all three must still say 9.
        QCOMPARE(m_canvas->pen().width(), 9);
        QCOMPARE(m_toolbar->penWidth(), 9);
        QCOMPARE(m_canvas->shapeMaker()->pen().width(), 9);
    }

    void plainBackgroundTogglesAndKeepsTheShapes()
    {
        strokes(1);
        QCOMPARE(m_canvas->backgroundKind(), int(WhiteBoard::BackgroundPlain));
        m_canvas->SlotBackgroundPlain();
        QVERIFY(!m_canvas->isVisible());
        m_canvas->SlotBackgroundPlain();
        QVERIFY(m_canvas->isVisible());
        QCOMPARE(m_canvas->shapes()->size(), 1);
    }

    void captureTimeoutShowsTheCanvasOnWhite()
    {
        QSignalSpy request(m_canvas, &WhiteBoard::SignalCaptureRequest);
        m_canvas->resetCanvas(true);
        // After a reset the canvas has no background image, so showing it first asks for a capture
        // and waits.
        m_canvas->showCanvas(true);
        QCOMPARE(request.count(), 1);
        QVERIFY(m_canvas->isWaitingForCapture());
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        // Called directly, so the test need not sit out a real timeout.
        m_canvas->SlotCaptureTimeout();
        // A null pointer means that no override is left; each cursor set needs its own restore.
        QVERIFY(!QApplication::overrideCursor());
        QVERIFY(m_canvas->isVisible());
        QCOMPARE(m_canvas->backgroundKind(), int(WhiteBoard::BackgroundPlain));
    }

    void captureShowsTheScreenImage()
    {
        // The same size as the single screen that init() sets up.
        QPixmap screen(800, 600);
        screen.fill(Qt::darkGreen);
        m_canvas->resetCanvas(true);
        m_canvas->showCanvas(true);
        m_canvas->SlotCaptureConfirm(screen);
        QVERIFY(!m_canvas->isWaitingForCapture());
        QVERIFY(!QApplication::overrideCursor());
        QVERIFY(m_canvas->isVisible());
        // Polled, since the drawing may be rebuilt only once events are processed.
        QTRY_COMPARE(m_canvas->drawing().pixelColor(400, 300), QColor(Qt::darkGreen));
    }
};

QTEST_MAIN(TestAnnotationCanvas)
#include "tst_annotationcanvas.moc"
