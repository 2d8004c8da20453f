// Docking under a real window manager (openbox on a private display of 640 x 480): the docked
// strip leaves the desktop's work area, a maximised window of another kind stays out of it, and
// undocking gives the strip back.
#include <QtTest/QtTest>
#include <QtGui/QScreen>
#include <QtWidgets/QWidget>

#include "app/desktop/cappbar.h"
#include "app/desktop/x11appbarshell.h"
#include "tests/support/privatedisplay.h"

namespace {
// The first desktop's work area as the window manager publishes it on the root window.
QRect publishedWorkArea()
{
    QProcess p;
    p.start(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_WORKAREA")});
    if (!p.waitForFinished(10000))
        return QRect();
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    const QStringList values = text.section(QLatin1Char('='), 1).split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (values.size() < 4)
        return QRect();
    return QRect(values[0].trimmed().toInt(), values[1].trimmed().toInt(), values[2].trimmed().toInt(),
                 values[3].trimmed().toInt());
}
} // namespace

class TestAppBarWorkArea : public QObject
{
    Q_OBJECT
    WindowManager m_wm;

private slots:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty()
            || QStandardPaths::findExecutable(QStringLiteral("xprop")).isEmpty())
            QSKIP("needs openbox and xprop (scripts/deps/test.txt)");
        QVERIFY2(m_wm.start(), "openbox did not start on the private display");
        QTRY_COMPARE(publishedWorkArea(), QRect(0, 0, 640, 480));
    }

    void dockedStripLeavesTheWorkArea_data()
    {
        QTest::addColumn<int>("edge");
        QTest::newRow("left") << int(CAppBar::Left);
        QTest::newRow("top") << int(CAppBar::Top);
        QTest::newRow("right") << int(CAppBar::Right);
        QTest::newRow("bottom") << int(CAppBar::Bottom);
    }

    void dockedStripLeavesTheWorkArea()
    {
        QFETCH(int, edge);
        const QRect screen(0, 0, 640, 480);
        QWidget docked;
        docked.setWindowTitle(QStringLiteral("docked"));
        docked.setGeometry(200, 200, 300, 200);
        docked.show();
        QVERIFY(QTest::qWaitForWindowExposed(&docked));
        CAppBar bar;
        QVERIFY(dynamic_cast<X11AppBarShell *>(bar.shell()));
        QCOMPARE(bar.setWidget(&docked), 0);
        QRect rect;
        QCOMPARE(bar.setDockEdge(edge, rect), 0);

        // The docked window (with its frame) lies flush on its edge, about as deep as the window
        // was, and the window manager takes that strip out of the work area, which the
        // application sees.
        const auto strip = [&] {
            const QRect f = docked.frameGeometry();
            switch (edge) {
            case CAppBar::Left:
                return f.left() == 0 ? QRect(f.right() + 1, 0, screen.width() - f.right() - 1, screen.height()) : QRect();
            case CAppBar::Top:
                return f.top() == 0 ? QRect(0, f.bottom() + 1, screen.width(), screen.height() - f.bottom() - 1) : QRect();
            case CAppBar::Right:
                return f.right() == screen.right() ? QRect(0, 0, f.left(), screen.height()) : QRect();
            default:
                return f.bottom() == screen.bottom() ? QRect(0, 0, screen.width(), f.top()) : QRect();
            }
        };
        QRect workArea;
        const auto text = [](const QRect &r) {
            return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
        };
        const bool settled = QTest::qWaitFor([&] { return (workArea = strip()).isValid() && publishedWorkArea() == workArea; },
                                             10000);
        QVERIFY2(settled, qPrintable(QStringLiteral("docked frame %1, work area %2")
                                         .arg(text(docked.frameGeometry()), text(publishedWorkArea()))));
        const int depth = (edge == CAppBar::Left || edge == CAppBar::Right) ? screen.width() - workArea.width()
                                                                            : screen.height() - workArea.height();
        const int asked = (edge == CAppBar::Left || edge == CAppBar::Right) ? 300 : 200;
        // The window manager's frame (border, and title bar on a horizontal strip) is part of it.
        QVERIFY2(depth >= asked && depth <= asked + 40, qPrintable(QString::number(depth)));
        QTRY_COMPARE(QGuiApplication::primaryScreen()->availableGeometry(), workArea);

        // Another window maximised takes the work area and leaves the docked window uncovered.
        QWidget other;
        other.setWindowTitle(QStringLiteral("other"));
        other.showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(&other));
        QTRY_VERIFY(workArea.contains(other.frameGeometry()) && other.frameGeometry().width() > workArea.width() / 2);
        QVERIFY(!other.frameGeometry().intersects(docked.frameGeometry()));
        other.hide();

        // Undocked, the strip is the desktop's again.
        QCOMPARE(bar.undock(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(publishedWorkArea(), QRect(0, 0, 640, 480), 10000);
        QTRY_COMPARE(QGuiApplication::primaryScreen()->availableGeometry(), QRect(0, 0, 640, 480));
    }
};

KR_PRIVATE_DISPLAY_TEST_MAIN(TestAppBarWorkArea)
#include "tst_appbarworkarea.moc"
