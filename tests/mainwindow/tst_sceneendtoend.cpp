// The main scene with a shared screen, the whole program twice on a private X display: a guest,
// given the presentation right, shares a desktop that shows the test's pattern, and the board; the
// signed-in user's presentation area shows the screen beside the board with the splitter where
// the split rule puts it, saves a capture of it, zooms in and saves another, in which the pattern
// is larger; the presenter, in the mini tool bar since its sharing started, goes on presenting and
// stops sharing from the mini tool bar's sharing menu. Every observation is what the peers
// recorded, the programs' logs, the saved captures and the windows.
#include "tq4e2e.h"

#include <QtGui/QPainter>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <algorithm>

namespace {

// The test's pattern: blocks of flat colour (which a lossy codec keeps), on the presenter's
// desktop near its top-left corner (the zoomed viewer keeps the top-left of the screen in view),
// below the mini tool bar's place.
constexpr int kBlock = 80;
const QPoint kPatternAt(0, 120);
const QColor kPatternColours[3][4] = {{Qt::red, Qt::green, Qt::blue, Qt::yellow},
                                      {Qt::cyan, Qt::magenta, Qt::white, Qt::darkGray},
                                      {Qt::darkRed, Qt::darkGreen, Qt::darkBlue, Qt::darkYellow}};

class ScenePatternWindow : public QWidget
{
public:
    ScenePatternWindow()
    {
        setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::X11BypassWindowManagerHint);
        setGeometry(QRect(kPatternAt, QSize(4 * kBlock, 3 * kBlock)));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 4; ++column)
                painter.fillRect(column * kBlock, row * kBlock, kBlock, kBlock, kPatternColours[row][column]);
    }
};

bool nearColour(QRgb p, const QColor &c)
{
    return qAbs(qRed(p) - c.red()) <= 40 && qAbs(qGreen(p) - c.green()) <= 40 && qAbs(qBlue(p) - c.blue()) <= 40;
}

// The pattern as a picture shows it: where its middle row's cyan, magenta and white blocks
// stand side by side, the longest such magenta run; its left end is where the cyan block starts.
struct PatternSeen {
    int block = 0;      // the magenta block's width in the picture
    QPoint cyanStart;   // where the cyan block starts on that line
};
PatternSeen findPattern(const QImage &picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    PatternSeen best;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        int x = 0;
        while (x < image.width()) {
            if (!nearColour(line[x], Qt::magenta)) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < image.width() && nearColour(line[x], Qt::magenta))
                ++x;
            const int length = x - start;
            if (length < 8 || length <= best.block)
                continue;
            // A cyan run of about the same length ends at the start, a white one follows the end
            // (a few pixels of blur allowed between them).
            const auto runOf = [&](int from, int step, const QColor &colour) {
                int at = from, n = 0, gap = 0;
                while (at >= 0 && at < image.width() && gap <= 3) {
                    if (nearColour(line[at], colour))
                        ++n, gap = 0;
                    else if (n == 0 || gap < 3)
                        ++gap;
                    else
                        break;
                    at += step;
                }
                return std::pair<int, int>(n, at - step);
            };
            const auto cyan = runOf(start - 1, -1, Qt::cyan);
            const auto white = runOf(x, 1, Qt::white);
            if (cyan.first >= length * 3 / 4 && white.first >= length * 3 / 4) {
                best.block = length;
                best.cyanStart = QPoint(cyan.second, y);
            }
        }
    }
    return best;
}

// The client's visible window with this title (xdotool's own search by name also gives others).
QString windowTitled(const Client &client, const QString &title)
{
    for (const QString &id : client.windows(QStringLiteral(".")))
        if (xdotool({QStringLiteral("getwindowname"), id}).trimmed() == title)
            return id;
    return QString();
}

// The client's main window: titled like the login window, and at least 800 pixels wide.
QString mainWindowOf(const Client &client)
{
    for (const QString &id : client.windows(QStringLiteral("^TQ [0-9]")))
        if (e2eWindowGeometry(id).width() >= 800)
            return id;
    return QString();
}

// The call identifier of the client's call set-up with the data server.
QString callIdOf(DataServerSim &data, const QString &name)
{
    const QStringList tags = setUpsOf(data, name);
    if (tags.isEmpty())
        return QString();
    const QString prefix = QStringLiteral("RECV %1 type=1 ").arg(tags.first());
    for (const QString &line : data.lines())
        if (line.startsWith(prefix))
            return line.section(QStringLiteral("id="), 1, 1).section(QLatin1Char(' '), 0, 0);
    return QString();
}

// The data server's packets of screen data (channel data and fragments) from the call.
int packetsOf(DataServerSim &data, const QString &callId)
{
    int n = 0;
    for (const QString &line : data.lines())
        if ((line.contains(QLatin1String(" type=16 ")) || line.contains(QLatin1String(" type=18 ")))
            && line.endsWith(QStringLiteral("id=") + callId))
            ++n;
    return n;
}

// The client's visible windows titled "TQ5": the mini tool bar and the share outline (which is
// as large as the shared region).
QStringList tq5WindowsOf(const Client &client)
{
    QStringList ids;
    for (const QString &id : client.windows(QStringLiteral(".")))
        if (xdotool({QStringLiteral("getwindowname"), id}).trimmed() == QLatin1String("TQ5"))
            ids << id;
    return ids;
}

// The middle of the floating view tool bar's buttons in the main window (below its menu bar).
constexpr int kToolBarY = 110;

} // namespace

class TestSceneEndToEnd : public QObject
{
    Q_OBJECT

    std::unique_ptr<WindowManager> m_windowManager;

private slots:
    void initTestCase() { E2E_START_DESKTOP(m_windowManager); }
    void cleanupTestCase() { m_windowManager.reset(); }

    void shareZoomCaptureAndStop()
    {
        E2eMeeting m;
        const auto report = [&] {
            saveE2eShot(QStringLiteral("failed"));
            m.report();
        };
        // The host's account may use the whiteboard: its presentation area offers the split view.
        m.accountFields = QStringLiteral("<wb>1</wb>");
        E2E_VERIFY(m.bothInMeeting());
        // The pattern goes on the (shared) display once both are in, above every window.
        ScenePatternWindow pattern;
        pattern.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pattern));
        saveE2eShot(QStringLiteral("01-joined"));
        Client &presenter = m.guest, &viewer = m.host;
        const QString presenterName = kGuestName;

        // The server gives the presenter the presentation right, as the meeting's host would.
        const QString callId = callIdOf(m.data, presenterName);
        E2E_VERIFY(!callId.isEmpty());
        E2E_VERIFY(m.data.command(QStringLiteral("GRANT %1 KMRP 0").arg(callId)));
        E2E_VERIFY(m.data.waitFor(QStringLiteral("GRANTED ")));
        QTest::qWait(2000);
        saveE2eShot(QStringLiteral("02-granted"));

        // The right brings up the share settings on the presenter's screen; the presenter starts
        // sharing the whole desktop: its screen data reach the data server.
        QString settings;
        E2E_VERIFY(waitUntil([&] { return !(settings = windowTitled(presenter, QStringLiteral("Share Screen Settings"))).isEmpty(); },
                             20000));
        const QRect sw = e2eWindowGeometry(settings);
        LoginWindowUser presenterUser(settings);
        const int screenPackets = packetsOf(m.data, callId);
        E2E_VERIFY(presenterUser.click(sw.width() - 58, 58));
        E2E_VERIFY(waitUntil([&] { return windowTitled(presenter, QStringLiteral("Share Screen Settings")).isEmpty(); }, 10000));
        E2E_VERIFY(waitUntil([&] { return packetsOf(m.data, callId) > screenPackets + 20; }, 20000));
        // The presenter shares the board as well (the server grants it the whiteboard, as the
        // meeting's host would): the viewer's client opens the presenter's slide.
        E2E_VERIFY(m.data.command(QStringLiteral("GRANT %1 KRWB 0").arg(callId)));
        E2E_VERIFY(waitUntil([&] { return viewer.logged(QStringLiteral("WB: Shared Slide ")); }, 20000));
        pattern.raise();
        QTest::qWait(3000);
        saveE2eShot(QStringLiteral("03-shared"));

        // The viewer asks for the screen beside the board, saves a capture, zooms in and saves
        // another. Each capture's box is answered with Return.
        const QString viewerWindow = mainWindowOf(viewer);
        E2E_VERIFY(!viewerWindow.isEmpty());
        const int right = e2eWindowGeometry(viewerWindow).width() - 240;
        LoginWindowUser viewerUser(viewerWindow);
        E2E_VERIFY(viewerUser.click(right - 266, kToolBarY));
        QTest::qWait(1500);
        pattern.raise();
        saveE2eShot(QStringLiteral("04-split"));
        const QString folder = viewer.environment().value(QStringLiteral("HOME"))
            + QStringLiteral("/Documents/tq5/Weekly Review (%1)/").arg(kAccessCode);
        const auto capture = [&](const QString &file) {
            if (!viewerUser.click(right - 70, kToolBarY))
                return false;
            QString box;
            if (!waitUntil([&] { return !(box = windowTitled(viewer, QStringLiteral("Presentation Capture Success"))).isEmpty(); },
                           10000))
                return false;
            saveE2eShot(QStringLiteral("05-box-") + file);
            LoginWindowUser(box).key(QStringLiteral("Return"));
            return waitUntil([&] { return windowTitled(viewer, QStringLiteral("Presentation Capture Success")).isEmpty(); }, 10000)
                && QFileInfo::exists(folder + file);
        };
        E2E_VERIFY(capture(QStringLiteral("capture.png")));
        E2E_VERIFY(viewerUser.click(right - 104, kToolBarY));
        QTest::qWait(1500);
        pattern.raise();
        E2E_VERIFY(capture(QStringLiteral("capture1.png")));
        const QImage fitted(folder + QStringLiteral("capture.png")), zoomed(folder + QStringLiteral("capture1.png"));
        const PatternSeen before = findPattern(fitted), after = findPattern(zoomed);
        qInfo("capture %dx%d: block %d at %d,%d; zoomed %dx%d: block %d at %d,%d", fitted.width(), fitted.height(), before.block,
              before.cyanStart.x(), before.cyanStart.y(), zoomed.width(), zoomed.height(), after.block, after.cyanStart.x(),
              after.cyanStart.y());
        // With the board shared too, the screen goes beside the board: a region at least half the
        // area wide puts the splitter at the area's width times the split ratio (0.5 at first);
        // the screen fills what is right of the 10-pixel splitter, fitted; the pattern's blocks
        // at that scale, starting at the splitter's right edge; zoomed in, 25 points larger.
        const int screenLeft = fitted.width() / 2 + 10;
        const double fit = qMin((fitted.width() - screenLeft) / 1280.0, fitted.height() / 1024.0);
        E2E_VERIFY(before.block > 0 && qAbs(before.block - kBlock * fit) <= 3);
        E2E_VERIFY(before.cyanStart.x() >= screenLeft - 4 && before.cyanStart.x() <= screenLeft + 2);
        E2E_VERIFY(zoomed.size() == fitted.size());
        E2E_VERIFY(qAbs(after.block - kBlock * (int(fit * 100) + 25) / 100.0) <= 3);
        E2E_VERIFY(after.cyanStart.x() >= screenLeft - 4 && after.cyanStart.x() <= screenLeft + 2);

        // Starting to share (without Shift held) put the presenter in the mini tool bar: its
        // "TQ5" window shows (beside the shared area's outline, which covers the screen) while it
        // goes on presenting.
        QString mini;
        E2E_VERIFY(waitUntil([&] {
            for (const QString &id : tq5WindowsOf(presenter))
                if (e2eWindowGeometry(id).width() < 1000)
                    mini = id;
            return !mini.isEmpty();
        }, 10000));
        saveE2eShot(QStringLiteral("05-mini"));
        const int presenting = packetsOf(m.data, callId);
        pattern.hide();
        E2E_VERIFY(waitUntil([&] { return packetsOf(m.data, callId) > presenting; }, 10000));

        // From the mini tool bar the presenter stops sharing: the arrow beside its Share Screen
        // button opens the sharing menu, whose "Stop Presenting" ends the
        // presentation. The data server gets the presenter's revoke and no screen data after it.
        const QString connection = setUpsOf(m.data, presenterName).value(0);
        const auto revokes = [&] {
            return m.data.lines().filter(QRegularExpression(QStringLiteral("^RECV %1 type=35 .*id=%2$").arg(connection, callId))).size();
        };
        const int revokesBefore = revokes();
        E2E_VERIFY(!xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), mini, QStringLiteral("105"),
                             QStringLiteral("31"), QStringLiteral("click"), QStringLiteral("1")}).isNull());
        QTest::qWait(1000);
        saveE2eShot(QStringLiteral("06-mini-menu"));
        E2E_VERIFY(!xdotool({QStringLiteral("key"), QStringLiteral("Down")}).isNull());
        E2E_VERIFY(!xdotool({QStringLiteral("key"), QStringLiteral("Return")}).isNull());
        E2E_VERIFY(waitUntil([&] { return revokes() > revokesBefore; }, 10000));
        QTest::qWait(2000);
        const int stopped = packetsOf(m.data, callId);
        QTest::qWait(3000);
        saveE2eShot(QStringLiteral("07-stopped"));
        E2E_VERIFY(packetsOf(m.data, callId) == stopped);

        E2E_VERIFY(presenter.terminate());
        E2E_VERIFY(viewer.terminate());
    }
};

int main(int argc, char *argv[])
{
    PrivateDisplay display;
    QByteArray why;
    if (!display.start(1280, 1024, 24, &why)) {
        std::printf("SKIP   : TestSceneEndToEnd needs an X display: %s\n", why.constData());
        return 77;
    }
    // The pattern is a window of the test's own on that display.
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("QT_XCB_GL_INTEGRATION", "none");
    QApplication app(argc, argv);
    TestSceneEndToEnd test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_sceneendtoend.moc"
