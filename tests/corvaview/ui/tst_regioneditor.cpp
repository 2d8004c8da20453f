/*
 * Drives a ScreenRegionWidget with synthetic mouse and key events and compares the region and mask
 * lists it keeps. Each test gets a new editor that is already on the screen; drag() builds a whole
 * gesture out of send(), and rects() reduces the resulting lists to plain rectangles. Signal spies
 * check what the editor reports along the way. The two box tests need no gesture, as they call
 * static placement functions.
 */
#include "corvaview/ui/krhoveringnotifypushbutton.h"
#include "corvaview/ui/resizerhandle.h"
#include "corvaview/ui/screenregionwidget.h"
#include <QtGui/QScreen>
#include <QtTest/QtTest>

using namespace KR;

namespace {

void send(QWidget *w, QEvent::Type type, const QPoint &pos, Qt::MouseButton button,
          Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // Follows Qt's convention for mouse events: a release no longer counts its button among those
    // held, while a move names no button of its own but lists the held one.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent e(type, pos, w->mapToGlobal(pos), type == QEvent::MouseMove ? Qt::NoButton : button, held, modifiers);
    QCoreApplication::sendEvent(w, &e);
}

// Press, move and release, as a user drags.
void drag(QWidget *w, const QPoint &from, const QPoint &to, Qt::MouseButton button = Qt::LeftButton,
          Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    send(w, QEvent::MouseButtonPress, from, button, modifiers);
    // A stop halfway, so the editor handles more than one move per drag. From (300, 200) to (100,
    // 120) it is at (200, 160), and it must leave no trace in the final rectangle.
    send(w, QEvent::MouseMove, (from + to) / 2, button, modifiers);
    send(w, QEvent::MouseMove, to, button, modifiers);
    send(w, QEvent::MouseButtonRelease, to, button, modifiers);
}

// Drops the other members of KrRect, such as the enabled flag, so that a whole list can be
// compared with literal rectangles.
QList<QRect> rects(const QList<KrRect> &list)
{
    QList<QRect> out;
    for (const KrRect &r : list)
        out << r.rect;
    return out;
}

} // namespace

class TestRegionEditor : public QObject
{
    Q_OBJECT

    QScopedPointer<ScreenRegionWidget> m_editor;

private slots:
    void init()
    {
        m_editor.reset(new ScreenRegionWidget);
        m_editor->SetPrimary(true);
        m_editor->show();
        // A failed check in init() makes Qt Test skip the test function, so no gesture is sent to
        // an editor that is not on the screen.
        QVERIFY(QTest::qWaitForWindowExposed(m_editor.data()));
    }
    void cleanup() { m_editor.reset(); }

    // The hint box goes below right of the cursor, on the other side near an edge, and never
    // leaves the screen.
    void hintBoxStaysOnTheScreen_data()
    {
        QTest::addColumn<QPoint>("cursor");
        QTest::addColumn<QRect>("box");
        const QSize size(215, 98);
        // Here the offset from the cursor is 20 to the right and 53 down: 100 + 20 = 120 and 100 +
        // 53 = 153.
        QTest::newRow("room below right") << QPoint(100, 100) << QRect(QPoint(120, 153), size);
        // To the right the box would reach 1200 + 20 + 215 = 1435, past the 1280 of the screen, so
        // it flips. The + 1 is there because QRect counts its right edge as inside: the left edge
        // is 966 and the right one 1180, again 20 from the cursor.
        QTest::newRow("near the right edge") << QPoint(1200, 100) << QRect(QPoint(1200 - 20 - 215 + 1, 153), size);
        // Only the vertical side flips: 1000 + 53 + 98 is beyond 1024, so the top goes to 883 and
        // the bottom edge to 980, 20 above the cursor.
        QTest::newRow("near the bottom") << QPoint(100, 1000) << QRect(QPoint(120, 1000 - 20 - 98 + 1), size);
        QTest::newRow("in the corner") << QPoint(1270, 1015) << QRect(QPoint(1270 - 20 - 215 + 1, 1015 - 20 - 98 + 1), size);
    }
    void hintBoxStaysOnTheScreen()
    {
        QFETCH(QPoint, cursor);
        QFETCH(QRect, box);
        const QRect screen(0, 0, 1280, 1024);
        const QRect placed = ScreenRegionWidget::HintBox(cursor, QSize(215, 98), screen);
        QCOMPARE(placed, box);
        QVERIFY(screen.contains(placed));
    }

    // The coordinates beside the cursor fit their box on a wide desktop and in a large font.
    void positionBoxHoldsItsText_data()
    {
        QTest::addColumn<QPoint>("cursor");
        QTest::addColumn<int>("pointSize");
        QTest::newRow("small desktop") << QPoint(8, 6) << 9;
        QTest::newRow("three digits each") << QPoint(894, 600) << 11;
        QTest::newRow("four digits each") << QPoint(3839, 2159) << 11;
        QTest::newRow("large font") << QPoint(1894, 1600) << 16;
    }
    void positionBoxHoldsItsText()
    {
        QFETCH(QPoint, cursor);
        QFETCH(int, pointSize);
        QFont font;
        font.setPointSize(pointSize);
        const QFontMetrics metrics(font);
        const QRect box = ScreenRegionWidget::PositionBox(cursor, metrics);
        // The text has a margin of 7 pixels on each side. boundingRect() may return more than the
        // rectangle it is given, which is how a box that is too small shows up.
        const QRect text = metrics.boundingRect(box.adjusted(7, 7, -7, -7), 0, ScreenRegionWidget::PositionText(cursor));
        QVERIFY2(box.adjusted(7, 7, -7, -7).contains(text), qPrintable(QStringLiteral("%1 wide, %2 needed")
                                                                       .arg(box.width() - 14).arg(text.width())));
        QCOMPARE(box.topLeft(), cursor + QPoint(20, 20));
        // The box grows with the text but keeps a minimum of 73 x 28, however short the
        // coordinates are.
        QVERIFY(box.width() >= 73 && box.height() >= 28);
    }

    void dragsDrawRegionsAndMasks_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("region");
        QTest::newRow("left drag draws a region") << int(Qt::LeftButton) << 0 << true;
        QTest::newRow("right drag draws a mask") << int(Qt::RightButton) << 0 << false;
        QTest::newRow("Ctrl and left drag draws a mask") << int(Qt::LeftButton) << int(Qt::ControlModifier) << false;
    }
    void dragsDrawRegionsAndMasks()
    {
        QFETCH(int, button);
        QFETCH(int, modifiers);
        QFETCH(bool, region);
        QSignalSpy empty(m_editor.data(), &ScreenRegionWidget::emptyRegions);
        QSignalSpy modes(m_editor.data(), &ScreenRegionWidget::SignalDrawingModeChanged);
        // Drawn from bottom-right to top-left: the rectangle is normalised.
        drag(m_editor.data(), QPoint(300, 200), QPoint(100, 120), Qt::MouseButton(button), Qt::KeyboardModifiers(modifiers));
        // The size is the plain difference of the two points, 300 - 100 = 200 and 200 - 120 = 80,
        // so the pixel at the larger corner is not part of the rectangle.
        const QList<QRect> drawn{QRect(100, 120, 200, 80)};
        QCOMPARE(rects(m_editor->Regions()), region ? drawn : QList<QRect>());
        QCOMPARE(rects(m_editor->Masks()), region ? QList<QRect>() : drawn);
        // Drawing a mask leaves the regions as they were, so emptyRegions is expected for a region
        // only.
        QCOMPARE(empty.count(), region ? 1 : 0);
        QCOMPARE(modes.last(), (QList<QVariant>{false, false}));
        QCOMPARE(m_editor->IsRegionSelected(), region);
        // The index counts within the list of the selected kind, so the first mask has index 0
        // just as the first region has.
        QCOMPARE(m_editor->SelectedIndex(), 0);
        QVERIFY(m_editor->HandlesVisible());
        QVERIFY(m_editor->DrawingRect().isNull());
    }

    void dragEndingWhereItStartedAddsNothing()
    {
        QSignalSpy modes(m_editor.data(), &ScreenRegionWidget::SignalDrawingModeChanged);
        // Press and release at one point span no area. The drawing mode must still be reported as
        // ended, or listeners would believe that a drag is going on.
        drag(m_editor.data(), QPoint(50, 50), QPoint(50, 50));
        QVERIFY(m_editor->Regions().isEmpty());
        QCOMPARE(modes.last(), (QList<QVariant>{false, false}));
    }

    void pressSelectsMasksBeforeRegionsAndTheLatestFirst()
    {
        drag(m_editor.data(), QPoint(10, 10), QPoint(200, 200));
        // Starts at (300, 300), outside the first region, because a left press inside a region
        // would move that one instead of drawing. The two overlap from 100 to 199.
        drag(m_editor.data(), QPoint(300, 300), QPoint(100, 100));
        // A right drag draws a mask even when it starts on a region.
        drag(m_editor.data(), QPoint(150, 150), QPoint(170, 170), Qt::RightButton);
        // Inside the mask and both regions: the mask.
        send(m_editor.data(), QEvent::MouseButtonPress, QPoint(160, 160), Qt::LeftButton);
        QVERIFY(m_editor->IsMaskSelected());
        send(m_editor.data(), QEvent::MouseButtonRelease, QPoint(160, 160), Qt::LeftButton);
        // Inside both regions only: the one drawn later.
        send(m_editor.data(), QEvent::MouseButtonPress, QPoint(120, 120), Qt::LeftButton);
        QVERIFY(m_editor->IsRegionSelected());
        // Both regions contain (120, 120). Index 1 is the second one drawn, so the search has to
        // run from the end of the list.
        QCOMPARE(m_editor->SelectedIndex(), 1);
        send(m_editor.data(), QEvent::MouseButtonRelease, QPoint(120, 120), Qt::LeftButton);
    }

    void dragOnARegionMovesIt()
    {
        drag(m_editor.data(), QPoint(10, 10), QPoint(110, 60));
        // The drag goes 200 right and 100 down, so the corner moves from (10, 10) to (210, 110)
        // and the size stays 100 x 50. Applying the full distance again at each of the two moves
        // would overshoot.
        drag(m_editor.data(), QPoint(20, 20), QPoint(220, 120));
        QCOMPARE(rects(m_editor->Regions()), QList<QRect>{QRect(210, 110, 100, 50)});
    }

    void handleResizesTheSelection()
    {
        drag(m_editor.data(), QPoint(100, 100), QPoint(200, 150));
        ResizeRHandle *corner = m_editor->Handle(ResizeRHandle::BottomRight);
        QVERIFY(corner->isVisible());
        // Grabbed at (12, 12) inside the handle and let go at (300, 250) on the editor.
        QMouseEvent press(QEvent::MouseButtonPress, QPoint(12, 12), corner->mapToGlobal(QPoint(12, 12)), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(corner, &press);
        const QPoint to = m_editor->mapToGlobal(QPoint(300, 250));
        // The handle receives positions in its own coordinates, so the target on the editor is
        // converted through global ones.
        QMouseEvent move(QEvent::MouseMove, corner->mapFromGlobal(to), to, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(corner, &move);
        // The corner stays 4 pixels short of the pointer, 300 to 296 and 250 to 246, while the
        // opposite corner keeps its place. No release was sent: the move alone changes the region.
        QCOMPARE(rects(m_editor->Regions()), QList<QRect>{QRect(QPoint(100, 100), QPoint(296, 246))});
    }

    void keysDeleteAndClear()
    {
        QSignalSpy empty(m_editor.data(), &ScreenRegionWidget::emptyRegions);
        drag(m_editor.data(), QPoint(10, 10), QPoint(50, 50));
        drag(m_editor.data(), QPoint(100, 100), QPoint(150, 150), Qt::RightButton);
        // The mask was drawn last and is selected: Delete removes it.
        QTest::keyClick(m_editor.data(), Qt::Key_Delete);
        QCOMPARE(m_editor->Masks().size(), 0);
        QCOMPARE(m_editor->Regions().size(), 1);
        // Nothing selected now: Delete changes nothing but reports the regions.
        empty.clear();
        QTest::keyClick(m_editor.data(), Qt::Key_Delete);
        QCOMPARE(m_editor->Regions().size(), 1);
        QCOMPARE(empty.count(), 1);
        QCOMPARE(empty.last(), QList<QVariant>{false});
        drag(m_editor.data(), QPoint(100, 100), QPoint(150, 150), Qt::RightButton);
        // With Shift, Delete clears both lists, whatever is selected. Here the mask is selected
        // and the region goes as well.
        QTest::keyClick(m_editor.data(), Qt::Key_Delete, Qt::ShiftModifier);
        QVERIFY(m_editor->Regions().isEmpty());
        QVERIFY(m_editor->Masks().isEmpty());
        QCOMPARE(empty.last(), QList<QVariant>{true});
    }

    void deleteButtonRemovesTheSelection()
    {
        drag(m_editor.data(), QPoint(10, 10), QPoint(200, 200));
        QTest::mouseClick(m_editor->DeleteButton(), Qt::LeftButton);
        QVERIFY(m_editor->Regions().isEmpty());
        QVERIFY(!m_editor->HandlesVisible());
    }

    void screensAreChosenOnce()
    {
        QSignalSpy changed(m_editor.data(), &ScreenRegionWidget::SignalRegionsChanged);
        m_editor->ChooseScreen(0);
        // The second call finds the screen already chosen. It must neither add the rectangle again
        // nor report a change.
        m_editor->ChooseScreen(0);
        // The same inset as the overlay's outline: 1 pixel at the left and top, 2 at the right and
        // bottom, so a screen of 1280 x 1024 gives 1277 x 1021.
        const QRect full = QGuiApplication::primaryScreen()->geometry().adjusted(1, 1, -2, -2);
        QCOMPARE(rects(m_editor->Regions()), QList<QRect>{full});
        QCOMPARE(changed.count(), 1);
        QVERIFY(m_editor->IsScreenChosen(0));
        m_editor->UnchooseScreen(0);
        QVERIFY(m_editor->Regions().isEmpty());
        // Unchoosing takes the rectangle out of the regions, but the screen itself stays on offer.
        QCOMPARE(m_editor->ScreenRects(), QList<QRect>{full});
        // An index beyond the attached screens must be ignored.
        m_editor->ChooseScreen(7);
        QVERIFY(m_editor->Regions().isEmpty());
    }

    void disabledRegionsAreNeitherSelectedNorMoved()
    {
        drag(m_editor.data(), QPoint(10, 10), QPoint(200, 200));
        // The region is looked up by its rectangle, which must match exactly: the drag from 10 to
        // 200 gave a size of 190. Disabling it also ends its selection, so the handles go.
        m_editor->SetRegionEnabled(QRect(10, 10, 190, 190), false);
        QVERIFY(!m_editor->HandlesVisible());
        send(m_editor.data(), QEvent::MouseButtonPress, QPoint(50, 50), Qt::LeftButton);
        QVERIFY(!m_editor->IsRegionSelected());
        send(m_editor.data(), QEvent::MouseButtonRelease, QPoint(50, 50), Qt::LeftButton);
        QCOMPARE(m_editor->Regions().size(), 1);
        QVERIFY(!m_editor->Regions()[0].enabled);
    }

    void highlightGoesAfterASecond()
    {
        m_editor->HighlightRect(QRect(10, 10, 100, 100));
        QCOMPARE(m_editor->Highlighted(), QRect(10, 10, 100, 100));
        // Together with the timeout below this brackets the second: still there after 500 ms, gone
        // at the latest 2000 ms after the call.
        QTest::qWait(500);
        QCOMPARE(m_editor->Highlighted(), QRect(10, 10, 100, 100));
        QTRY_VERIFY_WITH_TIMEOUT(m_editor->Highlighted().isNull(), 1500);
    }

    void layoutChangeEmptiesTheLists()
    {
        drag(m_editor.data(), QPoint(10, 10), QPoint(200, 200));
        // Created after the drag, so that the report it sees comes from the reset.
        QSignalSpy empty(m_editor.data(), &ScreenRegionWidget::emptyRegions);
        m_editor->ResetForLayoutChange();
        QVERIFY(m_editor->Regions().isEmpty());
        QCOMPARE(empty.last(), QList<QVariant>{true});
    }
};

QTEST_MAIN(TestRegionEditor)
#include "tst_regioneditor.moc"
