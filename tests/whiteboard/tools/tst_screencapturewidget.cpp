// The screen-capture viewfinder on a real display: it grabs what lies under it once it has
// hidden itself, and its grips, keys and buttons finish or reshape it.

#include "../../support/privatedisplay.h"
#include "whiteboard/window/tools/resizehandle.h"
#include "whiteboard/window/tools/screencapturewidget.h"

#include <QtCore/QElapsedTimer>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>

using namespace KR;

namespace {

const QColor Known(200, 40, 90);

// The screen's background of one colour, painted by the X server itself wherever a window goes
// away (a window of the test would have to repaint, which a busy machine delays past the grab).
bool paintRoot(const QColor &color)
{
    ::Display *display = XOpenDisplay(nullptr);
    if (!display)
        return false;
    const Window root = DefaultRootWindow(display);
    XSetWindowBackground(display, root, (unsigned long)(color.red() << 16 | color.green() << 8 | color.blue()));
    XClearWindow(display, root);
    XSync(display, False);
    XCloseDisplay(display);
    return true;
}

// Every pixel of the picture has the colour; the first one that differs is reported.
bool allOf(const QPixmap &picture, const QColor &color, QString *why)
{
    const QImage image = picture.toImage().convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != color.rgb()) {
                *why = QStringLiteral("pixel (%1, %2) is %3").arg(x).arg(y).arg(QColor(image.pixel(x, y)).name());
                return false;
            }
        }
    }
    return true;
}

} // namespace

class TestScreenCaptureWidget : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(paintRoot(Known));
        QString why;
        QTRY_VERIFY2(allOf(QGuiApplication::primaryScreen()->grabWindow(0, 100, 120, 450, 450), Known, &why),
                     qPrintable(why));
    }
    // Accepting without moving grabs the 450 x 450 area under the start position, and only
    // after the viewfinder has been hidden for the capture delay.
    void acceptGrabsWhatLiesUnder()
    {
        ScreenCaptureWidget widget(nullptr, QPoint(100, 120));
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        QCOMPARE(widget.sizeText(), QStringLiteral("450x450"));
        QCOMPARE(widget.sizeLabelRect(), QRect(250, 2, 60, 18));
        QSignalSpy closing(&widget, &ScreenCaptureWidget::closing);
        QElapsedTimer clock;
        clock.start();
        widget.accept();
        QVERIFY(!widget.isVisible());
        QVERIFY(closing.wait(2000));
        QVERIFY(clock.elapsed() >= ScreenCaptureWidget::CaptureDelay);
        const QPixmap picture = widget.capturedPixmap();
        QCOMPARE(picture.size(), QSize(450, 450));
        QString why;
        QVERIFY2(allOf(picture, Known, &why), qPrintable(why));
    }

    // Return accepts, Shift+Return saves into a new workbook, Escape cancels (at once, with no
    // picture), a double click anywhere accepts, the background button saves as background.
    void keysAndClicksFinish_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("signal");
        QTest::addColumn<bool>("picture");
        QTest::newRow("Return") << "return" << "closing" << true;
        QTest::newRow("Shift+Return") << "shift+return" << "workbook" << true;
        QTest::newRow("Escape") << "escape" << "closing" << false;
        QTest::newRow("double click") << "double" << "closing" << true;
        QTest::newRow("background button") << "background" << "background" << true;
    }
    void keysAndClicksFinish()
    {
        QFETCH(QString, how);
        QFETCH(QString, signal);
        QFETCH(bool, picture);
        ScreenCaptureWidget widget(nullptr, QPoint(100, 120));
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        widget.activateWindow();
        QApplication::setActiveWindow(&widget);
        QSignalSpy closing(&widget, &ScreenCaptureWidget::closing);
        QSignalSpy workbook(&widget, &ScreenCaptureWidget::SignalSaveInNewWorkbook);
        QSignalSpy background(&widget, &ScreenCaptureWidget::SignalSaveAsBackground);
        if (how == QLatin1String("return"))
            QTest::keyClick(&widget, Qt::Key_Return);
        else if (how == QLatin1String("shift+return"))
            QTest::keyClick(&widget, Qt::Key_Return, Qt::ShiftModifier);
        else if (how == QLatin1String("escape"))
            QTest::keyClick(&widget, Qt::Key_Escape);
        else if (how == QLatin1String("double"))
            QTest::mouseDClick(&widget, Qt::LeftButton, Qt::NoModifier, QPoint(200, 300));
        else
            widget.saveAsBackgroundButton()->click();
        QSignalSpy &expected = signal == QLatin1String("closing") ? closing
                             : signal == QLatin1String("workbook") ? workbook
                                                                   : background;
        QTRY_COMPARE_WITH_TIMEOUT(expected.count(), 1, 2000);
        QTest::qWait(2 * ScreenCaptureWidget::CaptureDelay);
        QCOMPARE(closing.count() + workbook.count() + background.count(), 1);
        QVERIFY(!widget.isVisible());
        QCOMPARE(!widget.capturedPixmap().isNull(), picture);
    }

    // The grips never make the viewfinder smaller than 30 x 30; the grips and buttons follow.
    void gripsStopAtTheMinimum_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QPoint>("cursor");
        QTest::addColumn<QRect>("geometry");
        // The viewfinder starts at (100, 120), 450 x 450; the grips are pressed at their (4, 4).
        QTest::newRow("bottom-right inwards past the top-left")
            << int(ResizeHandle::BottomRight) << QPoint(50, 50) << QRect(100, 120, 30, 30);
        QTest::newRow("top-left inwards past the bottom-right")
            << int(ResizeHandle::TopLeft) << QPoint(700, 800) << QRect(696, 796, 30, 30);
        QTest::newRow("bottom-right outwards") << int(ResizeHandle::BottomRight) << QPoint(700, 800)
                                               << QRect(QPoint(100, 120), QPoint(704, 804));
        QTest::newRow("right edge inwards") << int(ResizeHandle::Right) << QPoint(110, 300) << QRect(100, 120, 30, 450);
        QTest::newRow("top edge down") << int(ResizeHandle::Top) << QPoint(300, 220) << QRect(100, 216, 450, 354);
    }
    void gripsStopAtTheMinimum()
    {
        QFETCH(int, index);
        QFETCH(QPoint, cursor);
        QFETCH(QRect, geometry);
        ScreenCaptureWidget widget(nullptr, QPoint(100, 120));
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        emit widget.handle(index)->handleMoved(cursor, QPoint(4, 4));
        QCOMPARE(widget.geometry(), geometry);
        QCOMPARE(widget.sizeText(), QStringLiteral("%1x%2").arg(geometry.width()).arg(geometry.height()));
        const QRect inner = widget.rect();
        QCOMPARE(widget.handle(ResizeHandle::BottomRight)->geometry().bottomRight(), inner.bottomRight());
        QCOMPARE(widget.acceptButton()->pos(), inner.topRight() - QPoint(35, 0));
    }

    // Shown where no screen is, the viewfinder comes to (25, 25); the restore button reports and
    // leaves it open; hiding takes the controls away, showing brings them back.
    void showOffScreenAndRestoreWindows()
    {
        QRect desktop;
        for (QScreen *screen : QGuiApplication::screens())
            desktop |= screen->geometry();
        ScreenCaptureWidget widget(nullptr, desktop.bottomRight() + QPoint(500, 500));
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        QTRY_COMPARE(widget.pos(), QPoint(25, 25));
        QVERIFY(widget.acceptButton()->isVisible());
        QSignalSpy restore(&widget, &ScreenCaptureWidget::SignalRestoreWindows);
        widget.restoreWindowsButton()->click();
        QCOMPARE(restore.count(), 1);
        QVERIFY(widget.isVisible());
        widget.hide();
        QVERIFY(widget.handle(ResizeHandle::TopLeft)->isHidden());
        QVERIFY(widget.acceptButton()->isHidden());
        widget.show();
        QVERIFY(!widget.handle(ResizeHandle::TopLeft)->isHidden());
    }
};

// A display of its own: the viewfinder grabs the whole screen and takes the pointer, so on a
// display shared with other tests it would grab their windows and they would lose their hovers.
int main(int argc, char *argv[])
{
    PrivateDisplay display;
    QByteArray why;
    if (!display.start(1280, 1024, 24, &why)) {
        std::printf("SKIP   : TestScreenCaptureWidget needs an X display: %s\n", why.constData());
        return 77;
    }
    QTEST_MAIN_IMPL(TestScreenCaptureWidget)
}
#include "tst_screencapturewidget.moc"
