// Panel windows: drag by the scene, corner kept on the desktop, docking above or below another
// panel (followed when it moves) and snapping after a drag; moved, resized and closed reported.

#include <QtGui/QScreen>
#include <QtTest/QtTest>

#include "qmlui/scene/krdeclarativeview.h"

// Shows KrDeclarativeView windows, sends mouse events to their inner scene widget and checks where
// the windows end up and which view is docked to which. Docking is visible from both sides: the
// panel knows its target and the side it sits on, the target knows its attached view. Expected
// dock positions use pos() and the height of frameGeometry(), so they hold with or without a
// window frame. showAt() waits for exposure, so later steps act on a window that is on screen.
class TestPanelWindow : public QObject
{
    Q_OBJECT

    static void showAt(KrDeclarativeView *view, const QRect &geometry)
    {
        view->setGeometry(geometry);
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view));
    }

private slots:
    void dragMovesTheWindowBeyondThreePixels()
    {
        KrDeclarativeView view;
        view.showWithDrag(true);
        view.setGeometry(100, 100, 200, 150);
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        const QPoint start = view.pos();
        QWidget *scene = view.view();
        QTest::mousePress(scene, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        // From the press at (10, 10) this is 3 pixels in both directions, which still counts as
        // jitter. A move event names no button of its own; the held left button is in the buttons
        // argument.
        QMouseEvent jitter(QEvent::MouseMove, QPoint(13, 7), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(scene, &jitter);
        QCOMPARE(view.pos(), start);
        QMouseEvent drag(QEvent::MouseMove, QPoint(14, 10), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(scene, &drag);
        // Once past the limit the window moves by the whole distance of 4, not just by the part
        // beyond 3.
        QCOMPARE(view.pos(), start + QPoint(4, 0));
        QTest::mouseRelease(scene, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));

        // Without drag the scene gets the move and the window stays.
        view.setDragEnabled(false);
        QTest::mousePress(scene, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        QMouseEvent move(QEvent::MouseMove, QPoint(40, 40), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(scene, &move);
        QCOMPARE(view.pos(), start + QPoint(4, 0));
    }

    void cornerOffEveryScreenComesBackAtItsHeight()
    {
        KrDeclarativeView view;
        showAt(&view, QRect(50, 50, 200, 120));
        int moved = 0;
        connect(&view, &KrDeclarativeView::SignalMoved, this, [&moved] { ++moved; });
        const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
        view.move(desktop.right() + 100, 40);
        // The corner returns to x 0, and the expected y is the window's height of 120, not the 40
        // asked for.
        QCOMPARE(view.pos(), QPoint(0, 120));
        QVERIFY(moved >= 1);
        // The desktop's own edge counts as inside.
        view.move(desktop.right(), desktop.bottom());
        // QRect's right() and bottom() are the last pixels inside the rectangle, so this corner is
        // still on the desktop and is not corrected.
        QCOMPARE(view.pos(), QPoint(desktop.right(), desktop.bottom()));
    }

    void attachToDocksAboveOrBelowAndFollows()
    {
        KrDeclarativeView target, panel;
        showAt(&target, QRect(500, 400, 280, 80));
        showAt(&panel, QRect(10, 10, 300, 100));
        // The last two flags choose the side: true, false docks above the target, false, true
        // below it.
        panel.attachTo(&target, true, true, false);
        QCOMPARE(panel.pos(), target.pos() - QPoint(0, panel.frameGeometry().height()));
        // Docking above takes over the target's width: 300 becomes 280.
        QCOMPARE(panel.width(), 280);
        QCOMPARE(target.attachedView(), &panel);
        QVERIFY(panel.isDockedAbove());

        // The docked panel follows its target.
        target.move(520, 450);
        QCOMPARE(panel.pos(), QPoint(520, 450 - panel.frameGeometry().height()));

        // Docked below a second target: the first one forgets it.
        KrDeclarativeView other;
        showAt(&other, QRect(100, 100, 200, 60));
        panel.attachTo(&other, true, false, true);
        QVERIFY(!target.attachedView());
        QCOMPARE(other.attachedView(), &panel);
        const QPoint under = other.pos() + QPoint(0, other.frameGeometry().height());
        QCOMPARE(panel.pos(), under);
        QVERIFY(panel.isDockedBelow() && !panel.isDockedAbove());
        // Docking below leaves the width alone: the panel stays at 280 although the new target is
        // 200 wide.
        QCOMPARE(panel.width(), 280);
        target.move(600, 500);
        // The old target has moved, but the link to it is gone, so the panel must not follow.
        QCOMPARE(panel.pos(), under);
    }

    void droppedOnAnotherPanelsEdgeItSnaps()
    {
        KrDeclarativeView below, panel;
        showAt(&below, QRect(300, 300, 200, 100));
        showAt(&panel, QRect(100, 100, 200, 100));
        panel.addSnapCandidates({&below, &panel});
        panel.showWithDrag(true);
        // Drag so that the panel's bottom edge ends 8 pixels above the other's top, 15 to the right.
        QWidget *scene = panel.view();
        QTest::mousePress(scene, Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
        // The pointer travels as far as the window should. Without a frame that is (300 + 15 -
        // 100, 300 - 108 - 100) = (215, 92), which puts the panel at (315, 192) with its bottom at
        // 292.
        const QPoint delta = below.pos() + QPoint(15, -8 - panel.frameGeometry().height()) - panel.pos();
        QMouseEvent drag(QEvent::MouseMove, QPoint(50, 50) + delta, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(scene, &drag);
        QTest::mouseRelease(scene, Qt::LeftButton, Qt::NoModifier, QPoint(50, 50) + delta);
        QTRY_VERIFY(panel.isDockedAbove());
        QCOMPARE(panel.dockTarget(), &below);
        // Snapping closes the gap of 8 pixels and also removes the sideways shift of 15.
        QCOMPARE(panel.pos(), below.pos() - QPoint(0, panel.frameGeometry().height()));
    }

    void farFromOtherPanelsItStaysWhereDropped()
    {
        KrDeclarativeView other, panel;
        showAt(&other, QRect(400, 400, 200, 100));
        showAt(&panel, QRect(10, 10, 200, 100));
        panel.addSnapCandidates({&other});
        panel.showWithDrag(true);
        const QPoint start = panel.pos();
        QTest::mousePress(panel.view(), Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
        QMouseEvent drag(QEvent::MouseMove, QPoint(90, 50), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(panel.view(), &drag);
        QTest::mouseRelease(panel.view(), Qt::LeftButton, Qt::NoModifier, QPoint(90, 50));
        // A snap may come after the release has returned, so the test gives it time before
        // checking that none happened.
        QTest::qWait(20);
        QVERIFY(!panel.dockTarget());
        QCOMPARE(panel.pos(), start + QPoint(40, 0));
    }

    void resizeAndCloseAreReported()
    {
        KrDeclarativeView view;
        showAt(&view, QRect(10, 10, 200, 100));
        // The spies start after the window is shown, so the resize events of showing it do not
        // count.
        QSignalSpy resized(&view, &KrDeclarativeView::SignalResized);
        QSignalSpy closed(&view, &KrDeclarativeView::SignalClosed);
        view.resize(250, 120);
        QCOMPARE(resized.count(), 1);
        view.close();
        QCOMPARE(closed.count(), 1);
        QVERIFY(!view.isVisible());
    }
};

QTEST_MAIN(TestPanelWindow)
#include "tst_panelwindow.moc"
