#include <QtTest/QtTest>
#include "corvaview/capture/captureconfig.h"
#include "corvaview/capture/desktopgeometry.h"
#include "corvaview/capture/displaycontext.h"
#include "corvaview/capture/layoutmgr.h"
#include "corvaview/capture/pixelconverter.h"
#include <cstring>

using namespace KR;

// The tracker's bookkeeping and its masks from configured regions; the window side runs under
// a window manager in test_capturex11.
namespace {

struct Frame {
    DisplayContext display;
    Frame()
    {
        display.SetGeometry(24, quint32(DesktopGeometry::GetDesktopWidth()), quint32(DesktopGeometry::GetDesktopHeight()),
                            32, 32);
        display.AllocateBuffer();
        std::memset(display.Buffer, 0x11, display.FrameBytes);
    }
    quint32 at(int x, int y) const
    {
        const uchar *p = display.Buffer + quint64(y) * PixelConverter::RowBytes(display.Width, 24) + quint64(x) * 3;
        return quint32(p[2]) << 16 | quint32(p[1]) << 8 | p[0];
    }
};

const quint32 kUntouched = 0x111111;

} // namespace

class TestLayoutMgr : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(KR_SUCCEEDED(DesktopGeometry::UpdateDesktopGeometry(-1, nullptr)));
        QVERIFY(DesktopGeometry::GetDesktopWidth() >= 400 && DesktopGeometry::GetDesktopHeight() >= 300);
    }

    void layoutEvents_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("hiddenSet");
        QTest::addColumn<int>("tracked"); // -1 not tracked, 0 shown, 1 hidden
        QTest::newRow("1 shown") << 1 << false << 0;
        QTest::newRow("3 shown again") << 3 << false << 0;
        QTest::newRow("5 hidden") << 5 << true << 1;
        QTest::newRow("7 hidden again") << 7 << true << 1;
        QTest::newRow("5 without hidden sets") << 5 << false << 0;
        for (int code : {2, 4, 6, 8, 9, 0})
            QTest::newRow(qPrintable(QStringLiteral("%1 ignored").arg(code))) << code << false << -1;
    }
    void layoutEvents()
    {
        QFETCH(int, code);
        QFETCH(bool, hiddenSet);
        QFETCH(int, tracked);
        CaptureConfig config;
        if (hiddenSet)
            config.HideProcess(4242);
        LayoutMgr layout(&config);
        QCOMPARE(layout.HandleLayoutEvent(code, 0x1234), KR_S_OK);
        QCOMPARE(layout.HandleLayoutEvent(code, 0), KR_S_OK);
        bool hidden = false;
        QCOMPARE(layout.IsTracked(0x1234, &hidden) ? int(hidden) : -1, tracked);
        QCOMPARE(layout.WindowCount(), tracked < 0 ? 0 : 1);
    }

    void sharedDesktopPaintsNothingAndAnswersTheDesktop()
    {
        CaptureConfig config;
        config.ApplyShareDesktop(true);
        LayoutMgr layout(&config);
        layout.Reset(); // takes the desktop rectangle; there is no window hook without a display
        Frame frame;
        QRect rect;
        QCOMPARE(layout.ApplyLayout(&frame.display, &rect), KR_S_OK);
        QCOMPARE(rect, QRect(0, 0, DesktopGeometry::GetDesktopWidth(), DesktopGeometry::GetDesktopHeight()));
        QCOMPARE(frame.at(0, 0), kUntouched);
        QCOMPARE(frame.at(int(frame.display.Width) - 1, int(frame.display.Height) - 1), kUntouched);
    }

    void applicationsWithoutVisibleWindowsGreyEverything()
    {
        CaptureConfig config;
        config.ApplyShareDesktop(false);
        config.ShareProcess(4242);
        LayoutMgr layout(&config);
        layout.Reset(); // takes the desktop rectangle; there is no window hook without a display
        Frame frame;
        QRect rect;
        QCOMPARE(layout.ApplyLayout(&frame.display, &rect), KR_S_OK);
        for (const QPoint &p : {QPoint(0, 0), QPoint(123, 77), QPoint(int(frame.display.Width) - 1, int(frame.display.Height) - 1)})
            QCOMPARE(frame.at(p.x(), p.y()), quint32(LayoutMgr::NotSharedColour));
    }

    // A shared region is left exactly as it is, up to its last column and row; a hidden region
    // reaching outside the shared box is clipped to it; nothing inside the box counts as covered.
    void regionsAreMaskedExactly()
    {
        CaptureConfig config;
        config.ApplyShareDesktop(false);
        config.AddSharedRegion(QRect(100, 50, 200, 100));
        config.AddHiddenRegion(QRect(250, 120, 100, 100));
        LayoutMgr layout(&config);
        layout.Reset(); // takes the desktop rectangle; there is no window hook without a display
        Frame frame;
        QRect rect;
        QCOMPARE(layout.ApplyLayout(&frame.display, &rect), KR_S_OK);
        struct Case {
            int x, y;
            quint32 colour;
        };
        const Case cases[] = {
            {100, 50, kUntouched},
            {299, 50, kUntouched},
            {100, 149, kUntouched},
            {249, 149, kUntouched},
            {99, 50, LayoutMgr::NotSharedColour},
            {300, 50, LayoutMgr::NotSharedColour},
            {100, 150, LayoutMgr::NotSharedColour},
            {100, 49, LayoutMgr::NotSharedColour},
            {250, 120, LayoutMgr::HiddenColour},
            {299, 149, LayoutMgr::HiddenColour},
            {300, 149, LayoutMgr::NotSharedColour},
            {299, 150, LayoutMgr::NotSharedColour},
        };
        for (const Case &c : cases)
            QVERIFY2(frame.at(c.x, c.y) == c.colour,
                     qPrintable(QStringLiteral("(%1, %2): %3").arg(c.x).arg(c.y).arg(frame.at(c.x, c.y), 6, 16)));
    }

    void frameThatCannotBeMaskedIsRefused()
    {
        CaptureConfig config;
        config.ApplyShareDesktop(false);
        config.ShareProcess(4242);
        LayoutMgr layout(&config);
        layout.Reset(); // takes the desktop rectangle; there is no window hook without a display
        DisplayContext display; // no frame buffer to paint into
        QVERIFY(KR_SUCCEEDED(display.SetGeometry(24, 64, 64, 0, 0)));
        QRect rect(1, 2, 3, 4);
        QVERIFY(KR_FAILED(layout.ApplyLayout(&display, &rect)));
        QCOMPARE(rect, QRect(1, 2, 3, 4));
    }
};

QTEST_MAIN(TestLayoutMgr)
#include "tst_layoutmgr.moc"
