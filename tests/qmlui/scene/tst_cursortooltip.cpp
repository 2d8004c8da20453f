// The cursor area sets and restores the application's cursor; the floating tool tip shows near a
// point or an item of the scene, follows it, and hides when clicked.

#include <QtGui/QGuiApplication>
#include <QtTest/QtTest>

#include <memory>

#include "../fakescene.h"
#include "qmlui/scene/krcursorarea.h"
#include "qmlui/scene/krfloatingtooltip.h"
#include "scenehelpers.h"

// Sends synthetic hover events to a cursor area and scene signals to a floating tool tip, then
// checks Qt's application-wide stack of override cursors and the tip's window. The tests share
// that stack, so cleanup() empties it after every test function and data row. The tool tip test is
// one long sequence: the tip has no window until the scene reports that it has loaded, and some
// checks compare with the position an earlier call left behind.
class TestCursorToolTip : public QObject
{
    Q_OBJECT

    static void hover(KrCursorArea *area, QEvent::Type type)
    {
        QHoverEvent e(type, QPointF(1, 1), QPointF(1, 1));
        QCoreApplication::sendEvent(area, &e);
    }

    // Qt offers no count of override cursors, so the stack is emptied while counting and then
    // rebuilt.
    static int overrideDepth()
    {
        int depth = 0;
        QList<QCursor> popped;
        while (QGuiApplication::overrideCursor()) {
            // Restoring frees the cursor behind this pointer, so it is copied first. Prepending
            // puts the oldest cursor in front, so the loop below pushes the former top last.
            popped.prepend(*QGuiApplication::overrideCursor());
            QGuiApplication::restoreOverrideCursor();
            ++depth;
        }
        for (const QCursor &c : qAsConst(popped))
            QGuiApplication::setOverrideCursor(c);
        return depth;
    }

    static void clearOverrides()
    {
        while (QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
    }

private slots:
    void cleanup() { clearOverrides(); }

    void enteringPushesOrPopsTheOverrideCursor_data()
    {
        QTest::addColumn<int>("active");
        QTest::addColumn<int>("shape");
        QTest::addColumn<int>("depthAfterEnter");
        QTest::newRow("none active: push") << -1 << int(Qt::PointingHandCursor) << 1;
        // Entering takes the active arrow off instead of adding a second one: the depth goes from
        // 1 to 0.
        QTest::newRow("same shape active: pop") << int(Qt::ArrowCursor) << int(Qt::ArrowCursor) << 0;
        QTest::newRow("other shape active: push") << int(Qt::ArrowCursor) << int(Qt::PointingHandCursor) << 2;
    }

    void enteringPushesOrPopsTheOverrideCursor()
    {
        QFETCH(int, active);
        QFETCH(int, shape);
        QFETCH(int, depthAfterEnter);
        // -1 stands for no active cursor; Qt::ArrowCursor is 0, so zero has to count as a shape.
        if (active >= 0)
            QGuiApplication::setOverrideCursor(QCursor(Qt::CursorShape(active)));
        KrCursorArea area;
        area.setShape(Qt::CursorShape(shape));
        QCOMPARE(area.shape(), Qt::CursorShape(shape));
        hover(&area, QEvent::HoverEnter);
        QCOMPARE(overrideDepth(), depthAfterEnter);
        if (depthAfterEnter > 0)
            QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::CursorShape(shape));
        hover(&area, QEvent::HoverLeave);
        // Leaving takes one cursor off: 2 becomes 1, the arrow set at the start. After the pop
        // nothing is left to take, and qMax keeps the expected depth from becoming -1.
        QCOMPARE(overrideDepth(), qMax(0, depthAfterEnter - 1));
    }

    void imageShapeFallsBackToTheResource()
    {
        KrCursorArea area;
        area.setImageShape(QStringLiteral("./test/cursor.png"));
        QCOMPARE(area.imageShape(), QStringLiteral("./test/cursor.png"));
        QCOMPARE(area.cursor().shape(), Qt::BitmapCursor);
        QCOMPARE(area.cursor().pixmap().size(), QSize(16, 16));
        QCOMPARE(QPoint(area.hotX(), area.hotY()), QPoint(8, 8));
        area.setHotX(2);
        QCOMPARE(QPoint(area.hotX(), area.hotY()), QPoint(2, 8));

        // The same image already active is not pushed again.
        hover(&area, QEvent::HoverEnter);
        QCOMPARE(overrideDepth(), 1);
        KrCursorArea twin;
        twin.setCursor(area.cursor());
        hover(&twin, QEvent::HoverEnter);
        // The depth stays at 1 for an equal image, while an equal standard shape in the table
        // above drops it to 0.
        QCOMPARE(overrideDepth(), 1);

        // A path that loads neither way changes nothing; hot spots of a shape cursor are ignored.
        area.setImageShape(QStringLiteral("./no/such.png"));
        QCOMPARE(area.imageShape(), QStringLiteral("./test/cursor.png"));
        KrCursorArea plain;
        plain.setShape(Qt::IBeamCursor);
        plain.setHotX(5);
        // A cursor rebuilt from a pixmap to carry the hot spot would report Qt::BitmapCursor here.
        QCOMPARE(plain.cursor().shape(), Qt::IBeamCursor);
    }

    void floatingToolTipFollowsAndHidesOnClick()
    {
        registerSceneTypes();
        FakeHost main; // installed as the scene's host while it lives
        main.widget.setGeometry(100, 80, 400, 300);
        KrFloatingToolTip tip(KR::KrScene::instance());
        tip.setText(QStringLiteral("early"));
        QCOMPARE(tip.text(), QString());
        tip.showFloatingToolTip(); // before the scene loaded: nothing to show
        QVERIFY(!tip.window());

        emit KrScene::instance()->SignalQmlViewFinishedLoaded();
        QVERIFY(tip.window());
        QCOMPARE(tip.window()->status(), QQuickWidget::Ready);
        tip.setText(QStringLiteral("Raise your hand"));
        QCOMPARE(tip.text(), QStringLiteral("Raise your hand"));
        QCOMPARE(tip.window()->rootObject()->property("floatingText").toString(), QStringLiteral("Raise your hand"));

        tip.showFloatingToolTip();
        QVERIFY(tip.window()->isVisible());
        QCOMPARE(tip.window()->pos(), main.widget.mapToGlobal(QPoint(-2, -16)));
        tip.showFloatingToolTip(300, 200, true);
        QCOMPARE(tip.window()->pos(), QPoint(300, 200));

        // Near an item: only while the main window is the active window.
        main.widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main.widget));
        KrWidgetHost scene(&main.widget);
        QVERIFY(loadScene(&scene, QStringLiteral("qrc:/test/chatscene.qml"), QSize(400, 300)));
        QQuickItem *item = sceneItem(&scene, "browser");
        main.widget.hide();
        tip.showFloatingToolTip(10, 0, item);
        // A hidden main window cannot be the active one, so the tip is still where the previous
        // call put it.
        QCOMPARE(tip.window()->pos(), QPoint(300, 200));
        main.widget.show();
        QApplication::setActiveWindow(&main.widget);
        QVERIFY(main.widget.isActiveWindow());
        tip.showFloatingToolTip(10, 0, item);
        // The corner (-2, -16) plus (20, 102) gives (18, 86) in the main widget's coordinates; the
        // arguments of the call supply only (10, 0) of that.
        QCOMPARE(tip.window()->pos(), main.widget.mapToGlobal(QPoint(-2, -16)) + QPoint(10 + 10, 80 + 22));

        QSignalSpy clicked(&tip, &KrFloatingToolTip::clicked);
        QTest::mouseClick(tip.window()->view(), Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
        QCOMPARE(clicked.count(), 1);
        QVERIFY(!tip.window()->isVisible());

        // The click hid the tip, so it must be shown again for the minimize check to prove
        // anything.
        tip.showFloatingToolTip(300, 200, true);
        emit KrScene::instance()->SignalIsMinimized(true);
        QVERIFY(!tip.window()->isVisible());
    }
};

QTEST_MAIN(TestCursorToolTip)
#include "tst_cursortooltip.moc"
