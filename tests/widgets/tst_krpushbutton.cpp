/*
 * Presses, clicks and hovers a tool button in a real window and checks what it sends out: a menu
 * request after a hold or at once on the arrow, an ordinary click, or a trigger report that tells
 * shift or another mouse button apart. Each test builds its own Fixture, which waits until the
 * window is exposed before any mouse event is sent. The position decides the outcome: (10, 10)
 * lies on the plain part, arrowPoint on the arrow at the right edge.
 */
#include <QtTest/QtTest>

#include "tests/support/privatedisplay.h"
#include "widgets/krpushbutton.h"

// The tool button under a real X server: press-and-hold timing, where the menu is asked for,
// the arrow, and what a release reports.
class TestKrPushButton : public QObject
{
    Q_OBJECT

    struct Fixture
    {
        // Declared before the button, whose constructor takes its address; as the parent it also
        // deletes the button.
        QWidget window;
        KrPushButton *button;
        explicit Fixture(bool hasMenu = true, bool emitsTriggered = true)
            : button(new KrPushButton(&window, 80, 40, QIcon(), hasMenu, emitsTriggered, QStringLiteral("Call")))
        {
            // Button and window are both moved off the origin, so button, window and screen
            // coordinates differ and a position left unmapped shows up in the tests.
            button->move(30, 20);
            window.resize(200, 100);
            window.move(100, 100);
            window.show();
            // Inside a constructor the macro returns from the constructor alone: the test is
            // marked as failed, but its body still runs.
            QVERIFY(QTest::qWaitForWindowExposed(&window));
        }
        // For the 80 by 40 button this is (75, 20).
        QPoint arrowPoint() const { return QPoint(button->width() - 5, button->height() / 2); }
    };

private slots:
    void fixedSize()
    {
        Fixture f;
        QCOMPARE(f.button->size(), QSize(80, 40));
        // Equal limits keep a layout from stretching or shrinking the button.
        QCOMPARE(f.button->minimumSize(), f.button->maximumSize());
    }

    void holdingAsksForTheMenuBelowTheButton()
    {
        Fixture f;
        QSignalSpy menu(f.button, &KrPushButton::SignalMenuSelected);
        QElapsedTimer clock;
        QTest::mousePress(f.button, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        clock.start();
        // Stops 300 ms short of the hold time, a margin for a slow machine, to show that the
        // request does not come early.
        QTest::qWait(KrPushButton::HoldMs - 300);
        QCOMPARE(menu.size(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(menu.size(), 1, 2000);
        // The clock starts just after the press and timers may be coarse, so the measured time can
        // fall a little short of HoldMs; 50 ms are allowed for that.
        QVERIFY(clock.elapsed() >= KrPushButton::HoldMs - 50);
        // The request carries the button itself and the place for the menu, (2, 38) within a
        // button 40 high.
        QCOMPARE(menu.first().at(0).value<QPushButton *>(), static_cast<QPushButton *>(f.button));
        // The lower-left corner, on the screen.
        QCOMPARE(menu.first().at(1).toPoint(), f.button->mapToGlobal(QPoint(2, f.button->height() - 2)));
        QTest::mouseRelease(f.button, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    }

    void shortClickAsksForNoMenu()
    {
        Fixture f;
        QSignalSpy menu(f.button, &KrPushButton::SignalMenuSelected);
        QSignalSpy clicked(f.button, &QPushButton::clicked);
        QTest::mouseClick(f.button, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        // Waits beyond the hold time, when a timer still running after the release would have
        // fired.
        QTest::qWait(KrPushButton::HoldMs + 200);
        QCOMPARE(menu.size(), 0);
        QCOMPARE(clicked.size(), 1);
    }

    void arrowAsksAtTheClickWithoutAClick()
    {
        Fixture f;
        QSignalSpy menu(f.button, &KrPushButton::SignalMenuSelected);
        QSignalSpy clicked(f.button, &QPushButton::clicked);
        QSignalSpy triggered(f.button, &KrPushButton::SignalTriggered);
        const QPoint at = f.arrowPoint();
        QVERIFY(f.button->isOnArrow(at));
        QTest::mouseClick(f.button, Qt::LeftButton, Qt::NoModifier, at);
        // Checked without waiting, so the arrow does not go through the hold time. The place sent
        // is the clicked point and not the corner used after a hold.
        QCOMPARE(menu.size(), 1);
        QCOMPARE(menu.first().at(1).toPoint(), f.button->mapToGlobal(at));
        QCOMPARE(clicked.size(), 0);
        QCOMPARE(triggered.size(), 0);

        // Without a menu, or disabled, the same place is the plain button.
        f.button->setHasMenu(false);
        QVERIFY(!f.button->isOnArrow(at));
        QTest::mouseClick(f.button, Qt::LeftButton, Qt::NoModifier, at);
        // The menu count stays at the 1 from the first click, while the ordinary click is now
        // counted.
        QCOMPARE(menu.size(), 1);
        QCOMPARE(clicked.size(), 1);
    }

    void releaseReportsShiftOrOtherButton_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("alternate");
        // Qt clicks a button with the left mouse button only, so a right or middle release is
        // reported once as alternate with no click, while shift and left gives both.
        QTest::addColumn<int>("clicks");
        QTest::newRow("left") << int(Qt::LeftButton) << 0 << false << 1;
        QTest::newRow("shift and left") << int(Qt::LeftButton) << int(Qt::ShiftModifier) << true << 1;
        QTest::newRow("right") << int(Qt::RightButton) << 0 << true << 0;
        QTest::newRow("middle") << int(Qt::MiddleButton) << 0 << true << 0;
    }
    void releaseReportsShiftOrOtherButton()
    {
        QFETCH(int, button);
        QFETCH(int, modifiers);
        QFETCH(bool, alternate);
        QFETCH(int, clicks);
        Fixture f;
        QSignalSpy triggered(f.button, &KrPushButton::SignalTriggered);
        QSignalSpy clicked(f.button, &QPushButton::clicked);
        QTest::mouseClick(f.button, Qt::MouseButton(button), Qt::KeyboardModifiers(modifiers), QPoint(10, 10));
        QCOMPARE(triggered.size(), 1);
        QCOMPARE(triggered.first().first().toBool(), alternate);
        QCOMPARE(clicked.size(), clicks);

        Fixture quiet(true, false); // a button that does not report releases
        QSignalSpy none(quiet.button, &KrPushButton::SignalTriggered);
        QTest::mouseClick(quiet.button, Qt::MouseButton(button), Qt::KeyboardModifiers(modifiers), QPoint(10, 10));
        QCOMPARE(none.size(), 0);
    }

    void arrowHoverPaintsTheArrowRed()
    {
        Fixture f;
        const QRgb red = QColor(255, 18, 18).rgb();
        const auto arrowColour = [&f] {
            // RGB32 makes the pixels opaque, so they compare equal to QColor::rgb(). At 80 by 40
            // and a display scale of 1 the sampled point is (67, 29).
            const QImage image = f.button->grab().toImage().convertToFormat(QImage::Format_RGB32);
            // Inside the triangle: a little right of and below its top-left corner.
            return image.pixel(f.button->width() - 15 - 3 + 5, f.button->height() - 10 - 3 + 2);
        };
        QCOMPARE(arrowColour(), QColor(194, 190, 190).rgb());
        QTest::mouseMove(f.button, f.arrowPoint());
        // The move comes back as an event from the display, so the hover state is waited for.
        QTRY_VERIFY(f.button->isArrowHovered());
        QCOMPARE(arrowColour(), red);
        // Still inside the button: leaving the arrow alone must bring the grey back.
        QTest::mouseMove(f.button, QPoint(10, 10));
        QTRY_VERIFY(!f.button->isArrowHovered());
        QCOMPARE(arrowColour(), QColor(194, 190, 190).rgb());
    }
};

// A display of its own: the hover follows the real pointer, which other tests on a shared display move.
KR_PRIVATE_DISPLAY_TEST_MAIN(TestKrPushButton)
#include "tst_krpushbutton.moc"
