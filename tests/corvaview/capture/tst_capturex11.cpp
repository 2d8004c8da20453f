/*
 * Checks the X11 screen capture end to end against a private 640 x 480 display whose contents the
 * tests draw themselves. One helper paints and labels windows over its own X connection, another
 * builds the screen back end and hands out frames, and the slots compare frame bytes or single
 * pixels with what was drawn. Order matters: the setup slot maps a full-screen pattern that the
 * exact-copy and desktop-capture slots read, and the window manager slot unmaps it for good before
 * it brings in its own windows.
 */
#include <QtTest/QtTest>
#include "corvaview/capture/captureconfig.h"
#include "corvaview/capture/captureengine.h"
#include "corvaview/capture/captureiids.h"
#include "corvaview/capture/capturemirror.h"
#include "corvaview/capture/desktopgeometry.h"
#include "corvaview/capture/displaycontext.h"
#include "corvaview/capture/icaptureevent.h"
#include "corvaview/capture/layoutmgr.h"
#include "corvaview/capture/monitors.h"
#include "corvaview/capture/pixelconverter.h"
#include "corvaview/capture/sharetargets.h"
#include "corvaview/corvaview.h"
#include "platform/paneward/paneward.h"
#include "tests/support/privatedisplay.h"
#include <X11/Xutil.h>

using namespace KR;

namespace {

// Colours every depth keeps exactly: each channel 0 or 255.
const QRgb kColours[] = {0xFF000000, 0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFF00, 0xFF00FFFF, 0xFFFF00FF, 0xFFFFFFFF};

// Paints blocks 13 wide and 7 high and a white diagonal over them, so a frame shifted by a single
// pixel no longer matches. For example (20, 8) gives 1 + 1 * 3 = 4, which is yellow.
QImage pattern(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, x == y ? 0xFFFFFFFF : kColours[((x / 13) + (y / 7) * 3) % 8]);
    return image;
}

// The test's own X connection: windows with contents, properties and the stacking it asks for.
class Windows
{
public:
    Windows() : d(XOpenDisplay(nullptr)) {}
    ~Windows()
    {
        if (d)
            XCloseDisplay(d);
    }

    // Scales each channel to the width of its mask in the default visual, so the drawing works at
    // different server depths. With mask 0xF800 the shift is 11 and the maximum 31, so 255 becomes
    // 31 << 11 = 0xF800.
    unsigned long pixel(QRgb rgb) const
    {
        Visual *visual = DefaultVisual(d, DefaultScreen(d));
        auto scale = [](int value, unsigned long mask) {
            int shift = 0;
            // Finds the lowest set bit, so the mask must not be zero; this holds for visuals that
            // keep red, green and blue in the pixel value.
            while (!((mask >> shift) & 1))
                ++shift;
            return (static_cast<unsigned long>(value) * (mask >> shift) / 255) << shift;
        };
        return scale(qRed(rgb), visual->red_mask) | scale(qGreen(rgb), visual->green_mask)
               | scale(qBlue(rgb), visual->blue_mask);
    }

    // A window painted with the image (by its background, so the server keeps it painted).
    Window create(const QRect &rect, const QImage &contents, bool overrideRedirect = false)
    {
        const int screen = DefaultScreen(d);
        XSetWindowAttributes attributes{};
        // Override-redirect windows bypass the window manager, so they keep exactly the requested
        // place and get no decorations.
        attributes.override_redirect = overrideRedirect;
        const Window w = XCreateWindow(d, DefaultRootWindow(d), rect.x(), rect.y(), uint(rect.width()),
                                       uint(rect.height()), 0, CopyFromParent, InputOutput, CopyFromParent,
                                       CWOverrideRedirect, &attributes);
        const Pixmap pixmap = XCreatePixmap(d, w, uint(rect.width()), uint(rect.height()), uint(DefaultDepth(d, screen)));
        // Reading the blank pixmap back is a way to get an XImage already in the server's own
        // pixel layout; its contents are then overwritten one by one.
        XImage *image = XGetImage(d, pixmap, 0, 0, uint(rect.width()), uint(rect.height()), AllPlanes, ZPixmap);
        for (int y = 0; y < rect.height(); ++y)
            for (int x = 0; x < rect.width(); ++x)
                XPutPixel(image, x, y, pixel(contents.pixel(x * contents.width() / rect.width(), y * contents.height() / rect.height())));
        GC gc = XCreateGC(d, pixmap, 0, nullptr);
        XPutImage(d, pixmap, gc, image, 0, 0, 0, 0, uint(rect.width()), uint(rect.height()));
        XFreeGC(d, gc);
        XDestroyImage(image);
        XSetWindowBackgroundPixmap(d, w, pixmap);
        // The server keeps the pixmap alive while the window uses it as background, so the
        // client's handle can go at once.
        XFreePixmap(d, pixmap);
        XSizeHints hints{};
        // The user and program position flags ask a window manager to honour the given place
        // instead of choosing its own. They are set here because the manager reads them when the
        // window is mapped.
        hints.flags = USPosition | USSize | PPosition | PSize;
        hints.x = rect.x();
        hints.y = rect.y();
        hints.width = rect.width();
        hints.height = rect.height();
        XSetWMNormalHints(d, w, &hints);
        return w;
    }
    void setCardinals(Window w, const char *name, Atom type, const QVector<unsigned long> &values)
    {
        // Xlib takes format 32 properties as an array of long, even where long has 64 bits, hence
        // the unsigned long elements. The length counts elements, not bytes.
        XChangeProperty(d, w, XInternAtom(d, name, False), type, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char *>(values.constData()), values.size());
    }
    void setTitle(Window w, const QString &title)
    {
        const QByteArray utf8 = title.toUtf8();
        XChangeProperty(d, w, XInternAtom(d, "_NET_WM_NAME", False), XInternAtom(d, "UTF8_STRING", False), 8,
                        PropModeReplace, reinterpret_cast<const unsigned char *>(utf8.constData()), utf8.size());
    }
    void setPid(Window w, quint32 pid) { setCardinals(w, "_NET_WM_PID", XA_CARDINAL, {pid}); }
    void show(Window w)
    {
        XMapRaised(d, w);
        // Waits until the server has handled the map request. Under a window manager that request
        // is redirected, so the window may still become visible later and callers have to poll.
        XSync(d, False);
    }

    Display *d;
};

// Counts what the engine sends out, so that a test can prove that nothing was sent.
struct Sink : ICaptureEvent {
    int tiles = 0;
    int descriptions = 0;
    long LocalBitmap(const QImage &) override { return 0; }
    long DisplayInfo(const DisplayContext *) override
    {
        ++descriptions;
        return 0;
    }
    long TileReady(Tile *) override
    {
        ++tiles;
        return 0;
    }
};

// The screen back end with its frame, made as the engine makes it.
struct Grabber {
    CaptureConfig *config;
    ICapture *capture = nullptr;
    ICaptureSource *source = nullptr;
    // The same object as capture under its concrete type; it holds no reference of its own and is
    // valid as long as capture is.
    CaptureMirror *mirror = nullptr;

    explicit Grabber(CaptureConfig *c) : config(c)
    {
        int columns = 0, rows = 0;
        // If creation fails, the three pointers stay null, so tests check source before they use
        // the rest.
        if (KR_SUCCEEDED(CaptureMirror::Create(config, nullptr, &capture, &columns, &rows))) {
            capture->QueryInterface(IID_ICaptureSource, reinterpret_cast<void **>(&source));
            mirror = static_cast<CaptureMirror *>(capture);
        }
    }
    ~Grabber()
    {
        // Uninit comes first, while both references are still held; then the queried interface and
        // the created one are each released once.
        if (capture)
            capture->Uninit();
        if (source)
            source->Release();
        if (capture)
            capture->Release();
    }
    // Needs a non-null source. Returns null when the capture fails, and the frame it returns is
    // not the caller's to free.
    DisplayContext *frame()
    {
        DisplayContext *display = nullptr;
        QRect rect;
        return KR_SUCCEEDED(source->CaptureFrame(&display, &rect)) ? display : nullptr;
    }
};

// The frame's pixel at (x, y) as 0xRRGGBB, at 24 bits.
quint32 pixelAt(const DisplayContext *display, int x, int y)
{
    // Pixels lie blue, green, red in memory. At a width of 640 a row has 1920 bytes, so (10, 2)
    // starts at byte 3870.
    const uchar *p = display->Buffer + quint64(y) * PixelConverter::RowBytes(display->Width, 24) + quint64(x) * 3;
    return quint32(p[2]) << 16 | quint32(p[1]) << 8 | p[0];
}

} // namespace

// Qt Test runs the private slots in the order of declaration, and these rely on it: the pattern
// window is on screen until the last slot takes it away. A new test that needs the pattern belongs
// before that slot.
class TestCaptureX11 : public QObject
{
    Q_OBJECT

private:
    Windows m_windows;
    QImage m_pattern;
    Window m_patternWindow = 0;

private slots:
    void initTestCase()
    {
        QVERIFY(m_windows.d);
        QVERIFY(KR_SUCCEEDED(DesktopGeometry::UpdateDesktopGeometry(-1, nullptr)));
        // The expected images and pixel positions below are written for this screen size.
        QCOMPARE(DesktopGeometry::GetDesktopWidth(), 640);
        m_pattern = pattern(640, 480);
        m_patternWindow = m_windows.create(QRect(0, 0, 640, 480), m_pattern, true);
        m_windows.show(m_patternWindow);
    }

    void grabsTheScreenExactly_data()
    {
        QTest::addColumn<int>("quality");
        QTest::addColumn<int>("depth");
        QTest::newRow("frame at 24 bits") << 8 << 24;
        QTest::newRow("frame at 16 bits") << 4 << 16;
    }
    void grabsTheScreenExactly()
    {
        QFETCH(int, quality);
        QFETCH(int, depth);
        CaptureConfig config;
        config.SetQuality(quality);
        // Ties the quality setting to the depth the row expects, so the byte comparison below uses
        // the right layout.
        QCOMPARE(config.GetColorDepth(), depth);
        Grabber grabber(&config);
        QVERIFY(grabber.source);
        QCOMPARE(grabber.capture->Init(0, 0, 0, 0), KR_S_OK);
        QCOMPARE(grabber.capture->Start(), KR_S_OK);
        const DisplayContext *display = grabber.frame();
        QVERIFY(display);
        QVERIFY(grabber.mirror->UsedSharedMemory());
        // The first frame after Start reports the full 32 x 32 grid as changed, as there is no
        // earlier frame to compare it with.
        QCOMPARE(display->CountChangedTiles(), 1024u);
        const quint32 stride = PixelConverter::RowBytes(640, depth);
        QByteArray expected(int(stride * 480), 0);
        // The expected bytes come from the same converter the product uses. As each channel is 0
        // or 255, going down to 16 bits loses nothing and the comparison can be byte for byte.
        QCOMPARE(PixelConverter::ConvertPixels(640, 480, m_pattern.constBits(), 32, quint32(m_pattern.bytesPerLine()),
                                               reinterpret_cast<uchar *>(expected.data()), depth, stride),
                 KR_S_OK);
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(display->Buffer), int(stride * 480)), expected);
    }

    void backEndListsTheScreen()
    {
        CaptureConfig config;
        Grabber grabber(&config);
        Monitors *monitors = new Monitors(&config); // replaced by a fresh list
        // The pointer is passed by address and comes back naming another list, which the test then
        // owns and deletes.
        QCOMPARE(grabber.source->CreateMonitors(&monitors), KR_S_OK);
        QVERIFY(monitors);
        QCOMPARE(monitors->List().size(), 1);
        const Monitor *monitor = monitors->List().first();
        QCOMPARE(monitor->Name, QStringLiteral("Monitor #1"));
        QCOMPARE(monitor->ScreenRect, QRect(0, 0, 640, 480));
        QVERIFY(monitor->Primary && monitor->Shared);
        delete monitors;
    }

    void captureDesktopReturnsTheScreen()
    {
        // Starts with a different size, so that the checks fail if the call leaves the pixmap
        // alone.
        QPixmap pixmap(3, 3);
        QCOMPARE(CorvaViewCaptureDesktop(0, pixmap), KR_S_OK);
        QCOMPARE(pixmap.size(), QSize(640, 480));
        QCOMPARE(pixmap.toImage().convertToFormat(QImage::Format_RGB32), m_pattern);
        // The second screen does not exist, yet the call reports success and hands back a null
        // pixmap; callers have to test the pixmap, not just the result.
        QCOMPARE(CorvaViewCaptureDesktop(1, pixmap), KR_S_OK);
        QVERIFY(pixmap.isNull());
    }

    // Under a window manager: a shared application's window partly covered by another
    // application's window, and a hidden window. Unshared areas turn grey, the covered part of
    // the shared window red, the hidden window green; the share-target list names the windows.
    void masksAndTargetsUnderAWindowManager()
    {
        // Takes the full-screen pattern away before the window manager starts; it would otherwise
        // share the screen with the windows under test.
        XUnmapWindow(m_windows.d, m_patternWindow);
        XSync(m_windows.d, False);
        WindowManager wm;
        if (!wm.start())
            QSKIP("openbox could not be started (scripts/deps/test.txt installs it)");
        const quint32 ownPid = quint32(QCoreApplication::applicationPid());
        // Merely has to differ from the test's own process id, so that these windows count as
        // another application's.
        const quint32 otherPid = 1;
        QImage blue(1, 1, QImage::Format_RGB32);
        blue.fill(0xFF0000FF);
        QImage yellow(1, 1, QImage::Format_RGB32);
        yellow.fill(0xFFFFFF00);
        const Window shared = m_windows.create(QRect(40, 60, 240, 180), blue);
        m_windows.setTitle(shared, QStringLiteral("Shared window"));
        m_windows.setPid(shared, ownPid);
        // Icons 16 and 32 pixels wide, in that order.
        QVector<unsigned long> icons{16, 16};
        // A width and a height precede the pixels of each icon: 16 x 16 gives 256 green ones here,
        // 32 x 32 gives 1024 red ones below.
        for (int i = 0; i < 256; ++i)
            icons << 0xFF00FF00;
        icons << 32 << 32;
        for (int i = 0; i < 1024; ++i)
            icons << 0xFFFF0000;
        m_windows.setCardinals(shared, "_NET_WM_ICON", XA_CARDINAL, icons);
        const Window cover = m_windows.create(QRect(200, 160, 200, 150), yellow);
        m_windows.setTitle(cover, QStringLiteral("Covering window"));
        m_windows.setPid(cover, otherPid);
        const Window hidden = m_windows.create(QRect(440, 60, 120, 100), yellow);
        m_windows.setTitle(hidden, QStringLiteral("Hidden window"));
        m_windows.setPid(hidden, otherPid);
        // Has a process but no title, so it must be missing from the list of targets although the
        // window manager knows it.
        const Window untitled = m_windows.create(QRect(440, 300, 60, 60), yellow);
        m_windows.setPid(untitled, otherPid);
        // Mapping raises each window, so the order puts the covering window above the shared one.
        for (Window w : {shared, cover, hidden, untitled})
            m_windows.show(w);

        CaptureConfig config;
        config.SetQuality(8);
        Grabber grabber(&config); // installs the window queries into the configuration
        // With the desktop itself unshared, what stays visible is the windows of the shared
        // process.
        config.ApplyShareDesktop(false);
        config.ShareProcess(ownPid);
        config.HideWindow(hidden, true);

        // The list of share targets.
        QTRY_VERIFY_WITH_TIMEOUT(paneward::ClientWindows().size() >= 4, 5000);
        ShareTargets targets(&config);
        QCOMPARE(targets.Refresh(), KR_S_OK);
        // Sorted by title, which makes the comparison independent of stacking order. The entries
        // still belong to targets.
        QMap<QString, WindowTarget *> byTitle;
        for (WindowTarget *item : targets.Items())
            byTitle.insert(item->GetTitle(), item);
        QCOMPARE(byTitle.keys(), QStringList({"Covering window", "Hidden window", "Shared window"}));
        QCOMPARE(byTitle["Shared window"]->GetProcessId(), ownPid);
        QCOMPARE(byTitle["Covering window"]->GetProcessId(), otherPid);
        QVERIFY(byTitle["Shared window"]->IsShared());
        QVERIFY(!byTitle["Covering window"]->IsShared());
        QVERIFY(!byTitle["Shared window"]->IsDesktop());
        // The two icons differ in colour, so the green pixel proves that the 16-wide one was
        // picked as the small icon.
        QCOMPARE(byTitle["Shared window"]->GetSmallIcon().pixmap(16).toImage().pixel(4, 4), 0xFF00FF00u);
        QCOMPARE(byTitle["Shared window"]->GetLargeIcon().availableSizes().value(0), QSize(32, 32));
        QCOMPARE(targets.FindProcess(ownPid), KR_S_OK);

        // The masks.
        QCOMPARE(grabber.capture->Init(0, 0, 0, 0), KR_S_OK);
        QCOMPARE(grabber.capture->Start(), KR_S_OK);
        LayoutMgr *layout = grabber.mirror->Layout();
        QTRY_VERIFY_WITH_TIMEOUT(layout->IsTracked(shared) && layout->IsTracked(hidden), 5000);
        bool isHidden = false;
        QVERIFY(layout->IsTracked(hidden, &isHidden) && isHidden);
        // A window that is neither shared nor hidden is not tracked; it matters just as something
        // that may cover a shared one.
        QVERIFY(!layout->IsTracked(cover));
        QRect sharedRect, coverRect, hiddenRect;
        // Decorations may have moved the windows from the places asked for, so the checks use the
        // real rectangles.
        QVERIFY(paneward::GetWindowRect(shared, &sharedRect));
        QVERIFY(paneward::GetWindowRect(cover, &coverRect));
        QVERIFY(paneward::GetWindowRect(hidden, &hiddenRect));
        QVERIFY(sharedRect.intersects(coverRect));
        const DisplayContext *display = grabber.frame();
        QVERIFY(display);
        QCOMPARE(int(display->BitsPerPixel), 24);
        // Grows the covering window by 10 pixels at the sides and bottom and 30 at the top, as
        // room for its frame and title bar.
        const QRect uncovered = QRegion(sharedRect).subtracted(QRegion(coverRect.adjusted(-10, -30, 10, 10))).boundingRect();
        const QPoint open = sharedRect.topLeft() + QPoint(10, 10);
        // If the windows kept their requested places, the overlap is x 200 to 279 and y 160 to
        // 239, with its centre at (239, 199).
        const QPoint covered = (sharedRect & coverRect).center();
        QVERIFY(uncovered.contains(open));
        QCOMPARE(pixelAt(display, open.x(), open.y()), 0x0000FFu);
        QCOMPARE(pixelAt(display, covered.x(), covered.y()), quint32(LayoutMgr::ObscuredColour));
        QCOMPARE(pixelAt(display, hiddenRect.center().x(), hiddenRect.center().y()), quint32(LayoutMgr::HiddenColour));
        // Bare desktop, right of and below the windows.
        QCOMPARE(pixelAt(display, 620, 460), quint32(LayoutMgr::NotSharedColour));
        // The covering window is red where it lies over the shared one and grey elsewhere, like
        // the rest of the unshared screen.
        QCOMPARE(pixelAt(display, coverRect.right() - 5, coverRect.bottom() - 5), quint32(LayoutMgr::NotSharedColour));

        // A frame whose masks cannot be painted (no fill exists at 32 bits) is not sent at all.
        Sink sink;
        CaptureEngine *engine = new CaptureEngine(&config, &sink);
        engine->AddRef();
        QCOMPARE(engine->Init(0, 0, 0, 0), KR_S_OK);
        QCOMPARE(engine->Start(), KR_S_OK);
        // Lives on the stack while the engine uses it, so the engine is released before the scope
        // ends.
        DisplayContext wide;
        QCOMPARE(wide.SetGeometry(32, 640, 480, 32, 32), KR_S_OK);
        engine->SetDisplay(&wide);
        // The configuration still hides and masks windows, so the cycle has something to paint; it
        // must fail before a tile or a description reaches the sink.
        QVERIFY(KR_FAILED(engine->CaptureCycle()));
        QCOMPARE(sink.tiles, 0);
        QCOMPARE(sink.descriptions, 0);
        engine->Release();

        for (Window w : {shared, cover, hidden, untitled})
            XDestroyWindow(m_windows.d, w);
        XSync(m_windows.d, False);
    }
};

// The display has to be in place before the test object is built, because its window helper
// connects in its constructor.
KR_PRIVATE_DISPLAY_TEST_MAIN(TestCaptureX11)
#include "tst_capturex11.moc"
