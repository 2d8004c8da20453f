// The user's idle time from the X screen-saver extension on the test's display: it grows while
// nobody touches the display and starts again at the next input.

#include <QtCore/QProcess>
#include <QtTest/QtTest>

#include "fakeclock.h"
#include "mainwindow/controllers/useridlesource.h"
#include "tests/support/x11testmain.h"

class TestUserIdleSource : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb")); }

    void idleTimeFromTheDisplay()
    {
        FakeClock clock;
        DesktopIdleSource idle(clock);
        QVERIFY(idle.usesScreenSaverExtension());
        // The display's time, not the source's own clock.
        clock.advance(3600 * 1000);
        QVERIFY(idle.idleSeconds() < 3600);
        QTRY_VERIFY_WITH_TIMEOUT(idle.idleSeconds() >= 2, 8000);
        QCOMPARE(QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("mousemove_relative"), QStringLiteral("--"),
                                                               QStringLiteral("1"), QStringLiteral("1")}),
                 0);
        QVERIFY(idle.idleSeconds() <= 1);
    }
};

KR_X11_TEST_MAIN(TestUserIdleSource)
#include "tst_useridlesource.moc"
