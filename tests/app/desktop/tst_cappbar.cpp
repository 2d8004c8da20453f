/*
 * Drives CAppBar against a shell held in memory, so the docking arithmetic and the order of shell
 * calls are checked without touching the desktop. The bar is attached to a 300 x 200 window before
 * each test, and the tests then dock, undock or fire a shell notification. What the bar did is
 * read back from the fake's call log, from the strips it announced and from the window's geometry.
 * The log holds the arguments as text, so one list comparison covers calls, values and order.
 * Tests empty the log just before the step they are about, otherwise calls from the setup would
 * count.
 */
#include <QtTest/QtTest>

#include "app/desktop/cappbar.h"
#include "app/desktop/cappbarshell.h"
#include "platform/krhresult.h"

namespace {
// One text form for logged and expected rectangles, such as "0,0 300x1000", lets them be compared
// as strings and read in a failure message.
QString r2s(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Records what the bar asks of the shell. Another bar may hold the top 30 pixels of the screen.
class FakeShell : public CAppBarShell
{
public:
    bool newBar(WId) override { calls << "new"; return acceptNew; }
    void removeBar(WId) override { calls << "remove"; }
    // Moves a top strip down by topTaken and keeps its size: with 30 taken, 0,0 1280x200 comes
    // back as 0,30 1280x200. Other edges are granted as proposed.
    QRect queryPos(WId, int edge, const QRect &proposed) override
    {
        calls << QStringLiteral("query %1 %2").arg(edge).arg(r2s(proposed));
        QRect r = proposed;
        if (edge == ShellTop)
            r.translate(0, topTaken);
        return r;
    }
    QRect setPos(WId, int edge, const QRect &rect) override
    {
        calls << QStringLiteral("set %1 %2").arg(edge).arg(r2s(rect));
        return rect;
    }
    int getState() override { calls << "state"; return 0; }
    void activate(WId) override { calls << "activate"; }
    void windowPosChanged(WId) override { calls << "moved"; }
    QRect workArea() const override { return area; }
    // Plays the desktop's part: the base class's notify() carries the code to the bar before
    // fire() returns, so tests can check the outcome on the next line.
    void fire(int code, bool flag) { notify(code, flag); }

    QStringList calls;
    // QRect's right() and bottom() are inclusive, so the last column here is 1279 and the last row
    // 999.
    QRect area{0, 0, 1280, 1000};
    int topTaken = 0;
    // Set to false, newBar() still logs the request but turns it down.
    bool acceptNew = true;
};

class RecordingBar : public CAppBar
{
public:
    // The bar takes ownership of the shell. The pointer the test keeps is for scripting and
    // reading the fake, and is valid only while the bar lives.
    explicit RecordingBar(FakeShell *shell) : CAppBar(std::unique_ptr<CAppBarShell>(shell)) {}
    int dockPositionChanged(const QRect &rect) override
    {
        announced << r2s(rect);
        return 0;
    }
    QStringList announced;
};
} // namespace

class TestCAppBar : public QObject
{
    Q_OBJECT
    FakeShell *shell = nullptr;
    std::unique_ptr<RecordingBar> bar;
    std::unique_ptr<QWidget> window;

private slots:
    void init()
    {
        shell = new FakeShell;
        bar = std::make_unique<RecordingBar>(shell);
        window = std::make_unique<QWidget>();
        window->setGeometry(100, 100, 300, 200);
        // Asking for the id creates the native window without showing it, so the bar has a WId to
        // pass to the shell.
        window->winId();
        QCOMPARE(bar->setWidget(window.get()), 0);
        // Drops whatever attaching the widget logged, so the expected lists start with docking.
        shell->calls.clear();
    }
    void cleanup()
    {
        // The bar goes first, so that the window's destruction finds no bar left to undock. The
        // other order has its own test below.
        bar.reset();
        window.reset();
    }

    void dockToEachEdge_data()
    {
        QTest::addColumn<int>("edge");
        QTest::newRow("left") << int(CAppBar::Left);
        QTest::newRow("top") << int(CAppBar::Top);
        QTest::newRow("right") << int(CAppBar::Right);
        QTest::newRow("bottom") << int(CAppBar::Bottom);
    }
    // The strip is the window's frame size along the edge of the work area (1280x1000); the window
    // gets the strip less its frame margins.
    void dockToEachEdge()
    {
        QFETCH(int, edge);
        const QRect frame = window->frameGeometry();
        // Left and top are geometry minus frame, right and bottom frame minus geometry, so that no
        // margin comes out negative. Without a frame all four are 0 and the window fills the
        // strip.
        const QMargins m(window->geometry().left() - frame.left(), window->geometry().top() - frame.top(),
                         frame.right() - window->geometry().right(), frame.bottom() - window->geometry().bottom());
        QRect strip;
        switch (edge) {
        case CAppBar::Left: strip = QRect(0, 0, frame.width(), 1000); break;
        case CAppBar::Top: strip = QRect(0, 0, 1280, frame.height()); break;
        // A frame 300 wide starts at 1280 - 300 = 980 and ends on column 1279.
        case CAppBar::Right: strip = QRect(1280 - frame.width(), 0, frame.width(), 1000); break;
        case CAppBar::Bottom: strip = QRect(0, 1000 - frame.height(), 1280, frame.height()); break;
        }
        QRect rect;
        QCOMPARE(bar->setDockEdge(edge, rect), 0);
        QCOMPARE(bar->dockRect(), strip);
        QCOMPARE(window->geometry(), strip.marginsRemoved(m));
        // The returned rectangle mixes two things: the strip's corner, and the size left for the
        // window inside its frame. It equals the window's geometry only when the left and top
        // margins are 0.
        QCOMPARE(rect, QRect(strip.topLeft(), strip.size().shrunkBy(m)));
        QCOMPARE(bar->announced, QStringList{r2s(strip)});
        // The bar registers first, then asks, then sets. The set repeats the queried strip because
        // the fake granted it unchanged.
        QCOMPARE(shell->calls,
                 (QStringList{"new", QStringLiteral("query %1 %2").arg(edge).arg(r2s(strip)),
                              QStringLiteral("set %1 %2").arg(edge).arg(r2s(strip))}));
        QVERIFY(bar->isRegistered());

        shell->calls.clear();
        QCOMPARE(bar->setDockEdge(edge, rect), 1); // already there: nothing reaches the shell
        QVERIFY(shell->calls.isEmpty());
    }

    void shellAnswerIsFittedAgain()
    {
        shell->topTaken = 30;
        QRect rect;
        QCOMPARE(bar->setDockEdge(CAppBar::Top, rect), 0);
        // The moved strip must keep its full depth: 200 rows from row 30, not the 170 that would
        // remain if only its top edge were moved.
        QCOMPARE(bar->dockRect(), QRect(0, 30, 1280, window->frameGeometry().height()));
    }

    void undockReleasesCollapsedStripAndKeepsWindow()
    {
        QRect rect;
        bar->setDockEdge(CAppBar::Bottom, rect);
        const QRect docked = window->geometry();
        shell->calls.clear();
        QCOMPARE(bar->undock(), 0);
        const QRect strip = bar->dockRect();
        // Edge 3 is the bottom. The strip is first shrunk to height 0 at y 1000, just past the
        // last row, and only then is the bar removed.
        QCOMPARE(shell->calls, (QStringList{"query 3 " + r2s(strip), "set 3 0,1000 1280x0", "remove"}));
        QCOMPARE(window->geometry(), docked);
        QVERIFY(!bar->isRegistered());
        QVERIFY(!bar->isDocked());
        shell->calls.clear();
        // With nothing docked the answer is 1, and the shell hears nothing.
        QCOMPARE(bar->undock(), 1);
        QVERIFY(shell->calls.isEmpty());
    }

    void destroyedWindowUndocksAndTheNextOneDocks()
    {
        QRect rect;
        bar->setDockEdge(CAppBar::Top, rect);
        shell->calls.clear();
        // No undock() is called here: the bar must notice the widget's destruction by itself and
        // give up its registration.
        window.reset();
        QCOMPARE(shell->calls.last(), QStringLiteral("remove"));
        QVERIFY(!bar->isRegistered());
        QVERIFY(!bar->isDocked());

        window = std::make_unique<QWidget>();
        window->setGeometry(0, 0, 200, 100);
        window->winId();
        shell->calls.clear();
        QCOMPARE(bar->setWidget(window.get()), 0);
        QCOMPARE(bar->setDockEdge(CAppBar::Top, rect), 0);
        // The old registration ended with the old window, so docking the next one has to register
        // again.
        QCOMPARE(shell->calls.first(), QStringLiteral("new"));
        QVERIFY(bar->isRegistered());
        QCOMPARE(bar->dockRect(), QRect(0, 0, 1280, window->frameGeometry().height()));
    }

    void moveFromEdgeToEdgeKeepsOneRegistration()
    {
        QRect rect;
        bar->setDockEdge(CAppBar::Left, rect);
        shell->calls.clear();
        QCOMPARE(bar->setDockEdge(CAppBar::Right, rect), 0);
        QVERIFY(!shell->calls.contains("new"));
        QCOMPARE(bar->dockRect().right(), 1279);
    }

    void shellNotificationsHideShowAndKeepTheDockedWindow()
    {
        QRect rect;
        bar->setDockEdge(CAppBar::Left, rect);
        // A widget that was never shown already counts as hidden, so without this the first check
        // would pass even if the notification did nothing.
        window->show();
        shell->fire(CAppBarShell::WindowArrange, true);
        QVERIFY(window->isHidden());
        shell->fire(CAppBarShell::WindowArrange, false);
        QVERIFY(!window->isHidden());

        // The work area no longer holds our own strip: the strip stays where it is and the window
        // keeps its size, however often the shell reports it.
        const QRect docked = window->geometry();
        const QRect strip = bar->dockRect();
        // With a strip 300 wide the area becomes 300,0 980x1000. Fitting to that as it stands
        // would put the strip at x 300, and a second report could shift it further, hence the two
        // rounds.
        shell->area = QRect(strip.width(), 0, 1280 - strip.width(), 1000);
        shell->calls.clear();
        for (int i = 0; i < 2; ++i) {
            shell->fire(CAppBarShell::PosChanged, false);
            QCOMPARE(bar->dockRect(), strip);
            QCOMPARE(window->geometry(), docked);
        }
        QVERIFY(shell->calls.contains("moved"));
    }

    void errorsWithoutWidgetOrEdge()
    {
        QRect rect;
        QCOMPARE(bar->setPosition(-1, rect, false), KR_E_FAIL);
        QCOMPARE(bar->fitToEdge(4, rect), KR_E_FAIL);
        CAppBar bare{std::unique_ptr<CAppBarShell>(new FakeShell)};
        // Two kinds of refusal: attaching no widget, or docking without one, returns 1, while the
        // steps that need a widget's frame or strip return KR_E_FAIL.
        QCOMPARE(bare.setWidget(nullptr), 1);
        QCOMPARE(bare.setDockEdge(CAppBar::Left, rect), 1);
        QCOMPARE(bare.measureFrame(), KR_E_FAIL);
        QCOMPARE(bare.applyDockRect(rect, true), KR_E_FAIL);
        QCOMPARE(bare.refresh(), KR_E_FAIL);
    }

    void refusedRegistrationStaysUnregistered()
    {
        shell->acceptNew = false;
        QRect rect;
        // Docking still returns 0 when the shell refuses the bar, so a caller learns of the
        // refusal only from isRegistered().
        QCOMPARE(bar->setDockEdge(CAppBar::Left, rect), 0);
        QVERIFY(!bar->isRegistered());
        shell->calls.clear();
        bar->undock();
        QVERIFY(shell->calls.isEmpty());
    }
};

QTEST_MAIN(TestCAppBar)
#include "tst_cappbar.moc"
