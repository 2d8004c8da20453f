/*
 * Checks a DesktopOverlay in three ways: by the paths it computes, by the pixels it paints into an
 * image, and by its window mask and flags. The pixel tests size the overlay without showing it,
 * hand it the shared and hidden areas, then draw it through render(). Paths, pixels and mask are
 * compared for the same areas, so a change to one of them must be followed by the others.
 */
#include "corvaview/ui/desktopoverlay.h"
#include <QtGui/QScreen>
#include <QtTest/QtTest>

using namespace KR;

class TestDesktopOverlay : public QObject
{
    Q_OBJECT

    static QImage render(DesktopOverlay &overlay)
    {
        // The image starts fully transparent and the window background is left out of the render
        // flags, so an alpha of 0 means that the overlay painted nothing there.
        QImage image(overlay.size(), QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        overlay.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        return image;
    }

private slots:
    void wholeScreenOutlineRunsInsideItsEdges()
    {
        DesktopOverlay overlay;
        overlay.resize(200, 100);
        overlay.SetHiddenAreas(QRect(0, 0, 200, 100), {});
        // 1 pixel inside at the left and top, 2 at the right and bottom.
        QCOMPARE(overlay.SharedPath().boundingRect(), QRectF(1, 1, 197, 97));
        QVERIFY(overlay.HiddenPath().isEmpty());
        const QImage image = render(overlay);
        QCOMPARE(image.pixel(1, 50), qRgb(0, 255, 0));
        // The bounding rectangle starts at 1 and is 197 wide, so the right edge runs at 1 + 197 =
        // 198.
        QCOMPARE(image.pixel(198, 50), qRgb(0, 255, 0));
        QCOMPARE(qAlpha(image.pixel(100, 50)), 0);
        for (int x = 0; x < 200; ++x)
            QVERIFY(qRed(image.pixel(x, 50)) == 0);
        // The window is its outline only (a see-through window is drawn black where nothing
        // composites it): the middle of the shared area is no part of it.
        QVERIFY(overlay.mask().contains(QPoint(1, 50)) && overlay.mask().contains(QPoint(198, 50)));
        QVERIFY(!overlay.mask().contains(QPoint(100, 50)) && !overlay.mask().contains(QPoint(10, 10)));
    }

    void hiddenAreaCutsAHole()
    {
        DesktopOverlay overlay;
        overlay.resize(200, 100);
        overlay.SetSharedAndHiddenAreas({QStringLiteral("0,0,200,100")}, {QStringLiteral("50,25,20,10")});
        QCOMPARE(overlay.HiddenPath().boundingRect(), QRectF(50, 25, 20, 10));
        // The hidden area covers x 50 to 70 and y 25 to 35, so (60, 30) lies in the hole and (10,
        // 10) outside it.
        QVERIFY(!overlay.SharedPath().contains(QPointF(60, 30)));
        QVERIFY(overlay.SharedPath().contains(QPointF(10, 10)));
        const QImage image = render(overlay);
        QCOMPARE(image.pixel(50, 30), qRgb(255, 0, 0));
        QVERIFY(overlay.mask().contains(QPoint(50, 30)) && !overlay.mask().contains(QPoint(60, 30)));
    }

    void regionTextsNeedFourParts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QRect>("rect");
        QTest::newRow("four numbers") << "10,20,30,40" << QRect(10, 20, 30, 40);
        QTest::newRow("three numbers") << "10,20,30" << QRect();
        QTest::newRow("five parts") << "1,2,3,4,5" << QRect();
        // A part that is no number, or is empty, counts as 0 and the rest is kept; only a wrong
        // number of parts gives the null rectangle.
        QTest::newRow("a part that is no number") << "x,20,30,40" << QRect(0, 20, 30, 40);
        QTest::newRow("empty part") << "10,,30,40" << QRect(10, 0, 30, 40);
    }
    void regionTextsNeedFourParts()
    {
        QFETCH(QString, text);
        QFETCH(QRect, rect);
        QCOMPARE(DesktopOverlay::RegionRect(text), rect);
        DesktopOverlay overlay;
        overlay.SetHiddenAreas(QRect(0, 0, 200, 100), {text});
        // A text that gives no rectangle must add nothing to the hidden path.
        QCOMPARE(overlay.HiddenPath().isEmpty(), rect.isEmpty());
    }

    void overlayLetsInputThrough()
    {
        DesktopOverlay overlay;
        QVERIFY(overlay.testAttribute(Qt::WA_TransparentForMouseEvents));
        QVERIFY(overlay.windowFlags() & Qt::WindowTransparentForInput);
        QVERIFY(overlay.windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(overlay.isWindow());
    }

    void showingSpansEveryScreen()
    {
        DesktopOverlay overlay;
        // Set before show(), since the geometry is compared right after it.
        overlay.SpanScreens = true;
        overlay.show();
        QRect all;
        for (const QScreen *s : QGuiApplication::screens())
            all |= s->geometry();
        QCOMPARE(overlay.geometry(), all);
    }
};

QTEST_MAIN(TestDesktopOverlay)
#include "tst_desktopoverlay.moc"
