// The presenter's typing as the guest sees it, between two whole programs on a private X display:
// the host shares the board, drags a text frame with the text tool away from the slide's corner
// and types; while the host's editor is open, the guest's "Shared Slide" shows the words where the
// host writes them. Each step is a user's (xdotool on the windows); the observation is the screen:
// where the host's slide and the guest's slide lie (the host's red sharing frame, the guest's white
// slide) and where the guest's slide shows dark text.
#include "tq4e2e.h"
#include "wbe2elayout.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QPixmap>
#include <QtGui/QScreen>

namespace {

QImage wholeScreen()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32) : QImage();
}

// The top-left corner of the first area of pixels of the kind at least `width` wide and `height`
// high (a run of that width whose first column goes on that far down); a null point when none.
template<typename Kind>
QPoint firstBlock(const QImage &image, const QRect &area, int width, int height, Kind kind)
{
    const QRect inside = area & image.rect();
    const auto tall = [&](int x, int y) {
        for (int below = y; below < y + height; ++below)
            if (below > inside.bottom() || !kind(image.pixel(x, below)))
                return false;
        return true;
    };
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        int run = 0;
        for (int x = inside.left(); x <= inside.right(); ++x) {
            run = kind(image.pixel(x, y)) ? run + 1 : 0;
            if (run >= width && tall(x - run + 1, y))
                return QPoint(x - run + 1, y);
        }
    }
    return QPoint();
}

// The bounding box of the dark pixels (text) in the area.
QRect darkBox(const QImage &image, const QRect &area)
{
    QRect box;
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qRed(p) < 100 && qGreen(p) < 100 && qBlue(p) < 100)
                box |= QRect(x, y, 1, 1);
        }
    return box;
}

} // namespace

class TestWbLiveTextEndToEnd : public QObject
{
    Q_OBJECT

    std::unique_ptr<WindowManager> m_windowManager;

private slots:
    void initTestCase() { E2E_START_DESKTOP(m_windowManager); }
    void cleanupTestCase() { m_windowManager.reset(); }

    void guestSeesTheHostsTypingWhereTheHostWrites()
    {
        E2eMeeting m;
        QString why;
        const auto report = [&] {
            m.report();
            if (!why.isEmpty())
                std::fprintf(stderr, "--- %s\n", qPrintable(why));
        };
        m.accountFields = QStringLiteral("<wb>1</wb>");
        m.sessionFields = QStringLiteral("<mod>1</mod><pu>1</pu><pr>1</pr>");
        E2E_VERIFY(m.bothInMeeting());
        Client &host = m.host, &guest = m.guest;
        QSize size;
        QString window;
        E2E_VERIFY(waitUntil([&] { return !(window = whiteboardE2eMainWindow(host, &size)).isEmpty(); }, 20000));
        MainWindowUser user(window);
        for (const QString &notice : host.windowsTitled(QStringLiteral("^Connected$")))
            LoginWindowUser(notice).key(QStringLiteral("Return")); // it does not take the keyboard by itself
        why = e2eHostSharesTheBoard(m, user, size);
        E2E_VERIFY(why.isEmpty());
        QSize guestSize;
        QString guestWindow;
        E2E_VERIFY(waitUntil([&] { return !(guestWindow = whiteboardE2eMainWindow(guest, &guestSize)).isEmpty(); }, 20000));

        // The text tool (the paint tool bar's "Aa"), a frame dragged well inside the slide, words.
        const QPoint press = Layout::boardOrigin + QPoint(35 + 250, Layout::paintTop + 150);
        E2E_VERIFY(user.click(Layout::paintTool(0) + QPoint(0, 241)));
        E2E_VERIFY(user.drag(press, press + QPoint(220, 60)));
        E2E_VERIFY(waitUntil([&] { return !e2eOwnWindows(host, QStringLiteral("^Text Editor$")).isEmpty(); }, 10000));
        QTest::qWait(500);
        E2E_VERIFY(user.type(QStringLiteral("WWW Board")));
        QTest::qWait(1500);
        saveE2eShot(QStringLiteral("host-typing"));

        // Where the host writes, on its slide: the press point from the slide's corner, the
        // corner being the red sharing frame's.
        const QImage hostScreen = wholeScreen();
        const QRect hostAt = e2eWindowGeometry(window);
        E2E_VERIFY(!hostAt.isEmpty());
        const QPoint hostSlide = firstBlock(hostScreen, hostAt, 200, 1, [](QRgb p) {
            return qRed(p) > 200 && qGreen(p) < 60 && qBlue(p) < 60;
        });
        E2E_VERIFY(!hostSlide.isNull());
        // The press point on the screen: where the pointer stood for it.
        xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), window, QString::number(press.x()),
                 QString::number(press.y())});
        const QRegularExpressionMatch pointer = QRegularExpression(QStringLiteral("x:(\\d+) y:(\\d+)"))
                                                    .match(xdotool({QStringLiteral("getmouselocation")}));
        E2E_VERIFY(pointer.hasMatch());
        const QPoint written = QPoint(pointer.captured(1).toInt(), pointer.captured(2).toInt()) - hostSlide;
        why = QStringLiteral("host's slide at %1,%2, written at %3,%4 of it")
                  .arg(hostSlide.x()).arg(hostSlide.y()).arg(written.x()).arg(written.y());
        E2E_VERIFY(written.x() > 150 && written.y() > 100);

        // The guest's window in front (the host's editor stays open): its slide shows the words
        // at that point of the slide, not at its corner.
        xdotool({QStringLiteral("windowraise"), guestWindow});
        // The raise, the guest's repaint and the words' arrival are not ordered: look again until
        // its slide shows a line of text, the same in two looks in a row (while the raise is under
        // way, what lay over the guest's window may still show there), or the time is up.
        QPoint guestSlide;
        QRect text;
        QRect lastText;
        const auto guestShowsText = [&] {
            const QImage guestScreen = wholeScreen();
            const QRect guestAt = e2eWindowGeometry(guestWindow);
            guestSlide = firstBlock(guestScreen, guestAt, 400, 300, [](QRgb p) {
                return qRed(p) == 255 && qGreen(p) == 255 && qBlue(p) == 255;
            });
            const QRect seen = guestSlide.isNull() ? QRect() : darkBox(guestScreen, QRect(guestSlide, QSize(500, 300)));
            const bool settled = !seen.isEmpty() && seen.height() < 60 && seen == lastText;
            lastText = seen;
            text = seen;
            return settled;
        };
        const bool shows = waitUntil(guestShowsText, 15000);
        saveE2eShot(QStringLiteral("guest-sees-typing"));
        E2E_VERIFY(!guestSlide.isNull());
        why += QStringLiteral("; guest's slide at %1,%2, its text at %3,%4 %5x%6 of it")
                   .arg(guestSlide.x()).arg(guestSlide.y())
                   .arg(text.x() - guestSlide.x()).arg(text.y() - guestSlide.y())
                   .arg(text.width()).arg(text.height());
        qInfo("%s", qPrintable(why));
        E2E_VERIFY(shows);
        const QPoint shown = text.topLeft() - guestSlide;
        // The words begin just inside the text's margin from the press point.
        const QPoint inside = shown - written;
        E2E_VERIFY(inside.x() >= -2 && inside.x() <= 15 && inside.y() >= -2 && inside.y() <= 15);

        E2E_VERIFY(guest.terminate());
        E2E_VERIFY(host.terminate());
    }
};

int main(int argc, char *argv[])
{
    PrivateDisplay display;
    QByteArray why;
    if (!display.start(1280, 1024, 24, &why)) {
        std::printf("SKIP   : TestWbLiveTextEndToEnd needs an X display: %s\n", why.constData());
        return 77;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication app(argc, argv);
    TestWbLiveTextEndToEnd test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_wblivetextendtoend.moc"
