/*
 * Sends synthetic Qt events to a hidden customframe and its titlebar, then checks cursor shape,
 * geometry, maximized state, menu entries and button layout. Each test function calls place()
 * first, which builds a fresh frame, so no state passes from one test or data row to the next.
 * Border events go to the frame itself, while title drags and double-clicks go to the bar, which
 * in turn moves or resizes the frame.
 */
#include "corvaview/ui/customframe.h"
#include "corvaview/ui/titlebar.h"
#include <QtTest/QtTest>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QMenu>
#include <QtWidgets/QToolButton>

using namespace KR;

namespace {

void mouse(QWidget *w, QEvent::Type type, const QPoint &pos, const QPoint &global, Qt::MouseButton button = Qt::LeftButton)
{
    // Qt reports the buttons still held after the event, so a release carries none. A move made
    // here is a plain hover; a test that drags must build its own move with the left button held.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease || type == QEvent::MouseMove ? Qt::NoButton : button;
    QMouseEvent e(type, pos, global, type == QEvent::MouseMove ? Qt::NoButton : button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

} // namespace

class TestViewerFrame : public QObject
{
    Q_OBJECT

    QScopedPointer<customframe> m_frame;

    // A frame of 400 x 300 at (200, 200), kept hidden so geometry changes apply at once.
    void place(const QRect &bounds = QRect())
    {
        // reset() deletes the frame of the previous data row, so pointers taken from titleBar()
        // are good only until the next place().
        m_frame.reset(new customframe(30, 20));
        // A default QRect is invalid, so rows that pass QRect() never call setBounds() and
        // exercise the unbounded case.
        if (bounds.isValid())
            m_frame->setBounds(bounds);
        m_frame->setGeometry(200, 200, 400, 300);
    }

private slots:
    void borderZonesChooseTheCursor_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<int>("shape");
        QTest::newRow("top-left") << QPoint(10, 10) << int(Qt::SizeFDiagCursor);
        // The frame's last column is 399 and its last row 299, so this point is 4 pixels from both
        // edges.
        QTest::newRow("bottom-right") << QPoint(395, 295) << int(Qt::SizeFDiagCursor);
        QTest::newRow("bottom-left") << QPoint(3, 290) << int(Qt::SizeBDiagCursor);
        QTest::newRow("top-right") << QPoint(390, 2) << int(Qt::SizeBDiagCursor);
        QTest::newRow("left") << QPoint(4, 150) << int(Qt::SizeHorCursor);
        // Row 289 is 10 above the last row, 299, and still counts as border. On the left, 10 is
        // inside and 11 is already outside, as the last row of this table shows.
        QTest::newRow("bottom") << QPoint(200, 289) << int(Qt::SizeVerCursor);
        QTest::newRow("11 from the left") << QPoint(11, 150) << int(Qt::ArrowCursor);
    }
    void borderZonesChooseTheCursor()
    {
        QFETCH(QPoint, point);
        QFETCH(int, shape);
        place();
        // The frame stands at (200, 200), so adding that offset turns the local point into its
        // screen position.
        mouse(m_frame.data(), QEvent::MouseMove, point, point + QPoint(200, 200));
        QCOMPARE(int(m_frame->cursor().shape()), shape);
    }

    void borderResizeStaysInBounds_data()
    {
        QTest::addColumn<QPoint>("grab");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<QRect>("bounds");
        QTest::addColumn<QRect>("geometry");
        // The pointer travels -302, which would put the left edge at 200 - 302 = -102; the bounds
        // stop it at 100. The right edge must stay at 200 + 400 - 1 = 599, so the frame widens and
        // does not slide.
        QTest::newRow("left past the bounds") << QPoint(2, 150) << QPoint(-300, 150) << QRect(100, 100, 800, 600)
                                              << QRect(QPoint(100, 200), QPoint(599, 499));
        QTest::newRow("left without bounds") << QPoint(2, 150) << QPoint(-300, 150) << QRect()
                                             << QRect(QPoint(-102, 200), QPoint(599, 499));
        // The pointer moves by (50, 20), so 400 x 300 becomes 450 x 320 with the top-left corner
        // fixed.
        QTest::newRow("bottom-right grows") << QPoint(398, 298) << QPoint(448, 318) << QRect(100, 100, 800, 600)
                                            << QRect(200, 200, 450, 320);
        // The bounds end at row 100 + 600 - 1 = 699, which caps the bottom edge although the
        // pointer goes 602 down.
        QTest::newRow("bottom past the bounds") << QPoint(200, 298) << QPoint(200, 900) << QRect(100, 100, 800, 600)
                                                << QRect(QPoint(200, 200), QPoint(599, 699));
    }
    void borderResizeStaysInBounds()
    {
        QFETCH(QPoint, grab);
        QFETCH(QPoint, to);
        QFETCH(QRect, bounds);
        QFETCH(QRect, geometry);
        place(bounds);
        // Read before the drag: resizing by the left edge moves the frame, and later screen
        // positions must still be counted from where it began.
        const QPoint origin = m_frame->pos();
        mouse(m_frame.data(), QEvent::MouseMove, grab, origin + grab);
        mouse(m_frame.data(), QEvent::MouseButtonPress, grab, origin + grab);
        QMouseEvent move(QEvent::MouseMove, to, origin + to, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(m_frame.data(), &move);
        mouse(m_frame.data(), QEvent::MouseButtonRelease, to, origin + to);
        QCOMPARE(m_frame->geometry(), geometry);
        // The arrow is expected even where the release falls in the border zone, as with (448,
        // 318) in the enlarged 450 x 320 frame.
        QCOMPARE(int(m_frame->cursor().shape()), int(Qt::ArrowCursor));
    }

    void titleDragStaysInBounds_data()
    {
        QTest::addColumn<QRect>("bounds");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<QPoint>("position");
        // The press is (10, 10) into the frame, so the pointer at (5000, 300) asks for (4990,
        // 290). Only x is limited: 979 is 20 short of the last column, 999, which keeps a strip of
        // the frame inside the bounds.
        QTest::newRow("far right") << QRect(0, 0, 1000, 800) << QPoint(5000, 300) << QPoint(979, 290);
        QTest::newRow("far up") << QRect(0, 0, 1000, 800) << QPoint(300, -500) << QPoint(290, 0);
        QTest::newRow("no bounds") << QRect() << QPoint(5000, -500) << QPoint(4990, -510);
    }
    void titleDragStaysInBounds()
    {
        QFETCH(QRect, bounds);
        QFETCH(QPoint, to);
        QFETCH(QPoint, position);
        place(bounds);
        titlebar *bar = m_frame->titleBar();
        // Fixes the bar's offset so the numbers agree: 200 + 5 + 5 = 210, the screen position of
        // the press below.
        bar->setGeometry(5, 5, 390, 24);
        mouse(bar, QEvent::MouseButtonPress, QPoint(5, 5), QPoint(210, 210));
        // The local position is left at (0, 0) and does not match the screen position; the
        // expected results follow from the screen position alone.
        QMouseEvent move(QEvent::MouseMove, QPoint(), to, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(bar, &move);
        QCOMPARE(m_frame->pos(), position);
    }

    void maximizeAndRestoreArePairs()
    {
        place(QRect(0, 0, 1000, 800));
        titlebar *bar = m_frame->titleBar();
        // One event object serves both double-clicks: the first has to maximize to the bounds, the
        // second has to bring back 400 x 300.
        QMouseEvent twice(QEvent::MouseButtonDblClick, QPoint(50, 5), QPoint(250, 205), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(bar, &twice);
        QVERIFY(bar->isMaximized());
        QCOMPARE(m_frame->size(), QSize(1000, 800));
        QCoreApplication::sendEvent(bar, &twice);
        QVERIFY(!bar->isMaximized());
        QCOMPARE(m_frame->size(), QSize(400, 300));
        // Maximized, then made smaller by its border: the menu offers "Maximize" again.
        bar->SlotBtnRestore();
        // The slot call above starts from a restored frame, so it is used here to maximize. The
        // resize then takes the width below that of the bounds.
        m_frame->resize(900, 800);
        // A hidden frame gets its resize event when shown; here it is delivered at once.
        QResizeEvent resized(QSize(900, 800), QSize(1000, 800));
        QCoreApplication::sendEvent(m_frame.data(), &resized);
        QVERIFY(!bar->isMaximized());
        // The runner takes the place of showing the menu, so nothing waits for a user; returning
        // null means no entry was chosen.
        bar->setMenuRunner([](QMenu *) { return nullptr; });
        bar->SlotBtnMenu();
        QVERIFY(bar->lastMenuTexts().contains(QStringLiteral("Maximize")));
    }

    void draggingAMaximizedFrameFirstRestoresIt()
    {
        place(QRect(0, 0, 1000, 800));
        titlebar *bar = m_frame->titleBar();
        bar->SlotBtnRestore();
        // Taken after the slot call, so it is the position of the frame in its maximized state.
        const QPoint before = m_frame->pos();
        mouse(bar, QEvent::MouseButtonPress, QPoint(5, 5), before + QPoint(10, 10));
        QMouseEvent move(QEvent::MouseMove, QPoint(50, 5), before + QPoint(300, 300), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(bar, &move);
        QVERIFY(!bar->isMaximized());
        // The first move is spent on restoring: the pointer is far from the press point, yet the
        // frame has not moved.
        QCOMPARE(m_frame->pos(), before);
        // The same event again, now on a restored frame, has to drag it.
        QCoreApplication::sendEvent(bar, &move);
        QVERIFY(m_frame->pos() != before);
    }

    void menuWithoutReceiverListsTitleAndToolTip()
    {
        place();
        m_frame->setTitle(QStringLiteral("Weekly"));
        m_frame->setTitleToolTip(QStringLiteral("Ann"));
        titlebar *bar = m_frame->titleBar();
        QAction *chosen = nullptr;
        // The action returned here is treated as the user's choice, which is why the bar is
        // maximized afterwards. Its index, 4, depends on the title and tooltip taking the first
        // two places.
        bar->setMenuRunner([&](QMenu *menu) {
            chosen = menu->actions().value(4); // "Maximize"
            return chosen;
        });
        bar->SlotBtnMenu();
        QCOMPARE(bar->lastMenuTexts(), QStringList({"Weekly", "Ann", "", "Minimize", "Maximize", "Close"}));
        QVERIFY(bar->isMaximized());
        QCOMPARE(m_frame->windowTitle(), QStringLiteral("Weekly"));
    }

    void activationChangesTheTitleBarLook()
    {
        place();
        // The frame is never shown, so the window system would not activate it; both events are
        // delivered by hand.
        QEvent on(QEvent::WindowActivate), off(QEvent::WindowDeactivate);
        QCoreApplication::sendEvent(m_frame.data(), &on);
        QCOMPARE(m_frame->titleBar()->backgroundRole(), QPalette::Highlight);
        QCoreApplication::sendEvent(m_frame.data(), &off);
        QCOMPARE(m_frame->titleBar()->backgroundRole(), QPalette::Dark);
    }

    void spacerSitsBeforeTheMinimizeButton()
    {
        place();
        titlebar *bar = m_frame->titleBar();
        int index = -1;
        QHBoxLayout *layout = bar->ownerLayout(&index);
        // ownerLayout() also reports a position through its argument; the spacer is looked for at
        // that same index below.
        QCOMPARE(index, 1);
        const int count = layout->count();
        bar->setButtonSpacer(true);
        QCOMPARE(layout->count(), count + 1);
        QVERIFY(layout->itemAt(1)->spacerItem());
        // A repeated request must not add a second spacer, and one setButtonSpacer(false) must be
        // enough to return to the first count.
        bar->setButtonSpacer(true);
        QCOMPARE(layout->count(), count + 1);
        bar->setButtonSpacer(false);
        QCOMPARE(layout->count(), count);
    }
};

// Supplies main() with the application object that widgets need. The moc include has to follow
// because the Q_OBJECT class is defined in a .cpp.
QTEST_MAIN(TestViewerFrame)
#include "tst_viewerframe.moc"
