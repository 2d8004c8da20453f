// Text on the shared board as a user writes it, between two whole programs on a private X display:
// the host shares the board, picks the text tool and writes with a click (a word, two words) and
// in a frame dragged across the slide, then writes on the first text again. Each text is committed
// with a click on the middle of the editor's Done button. A click's text stays on one line, on the
// host and on the guest; the frame's wraps at the frame's width. At each edit the Text Formatting
// bar lies directly above (or below) its editor, and its last button, Alignment, is there to be
// clicked: its menu opens. Observed through what the windows are, what both clients logged and
// what the screen shows (KR_E2E_SHOTS keeps the pictures).
#include "tq4e2e.h"
#include "wbe2elayout.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QPixmap>
#include <QtGui/QScreen>

namespace {

// A client's log line of a committed text: "WB: text <id> committed: <n> characters in <lines>
// lines at width <width>" (the host's), or the guest's note of a command on it.
struct TextSeen
{
    int id = -1;
    int lines = 0;
    double width = 0;
    QSize picture;
};

bool hostCommitted(const Client &host, int characters, TextSeen *seen, int after)
{
    const QRegularExpression line(QStringLiteral("WB: text (\\d+) committed: %1 characters in (\\d+) lines at width ([-0-9.]+)")
                                      .arg(characters));
    const QStringList lines = host.logLines(QStringLiteral("WB: text "));
    for (int i = lines.size() - 1; i >= after; --i) {
        const QRegularExpressionMatch m = line.match(lines.at(i));
        if (m.hasMatch()) {
            seen->id = m.captured(1).toInt();
            seen->lines = m.captured(2).toInt();
            seen->width = m.captured(3).toDouble();
            return true;
        }
    }
    return false;
}

bool guestSaw(const Client &guest, int command, int id, TextSeen *seen)
{
    const QRegularExpression line(
        QStringLiteral("command %1 on shape %2 \\(type 4, pen #[0-9a-f]+, (\\d+) lines at width ([-0-9.]+), picture (\\d+)x(\\d+)\\)")
            .arg(command)
            .arg(id));
    const QStringList lines = guest.logLines(QStringLiteral("WB receiver: Shared Slide "));
    for (int i = lines.size() - 1; i >= 0; --i) {
        const QRegularExpressionMatch m = line.match(lines.at(i));
        if (m.hasMatch()) {
            seen->id = id;
            seen->lines = m.captured(1).toInt();
            seen->width = m.captured(2).toDouble();
            seen->picture = QSize(m.captured(3).toInt(), m.captured(4).toInt());
            return true;
        }
    }
    return false;
}

// Where a point of a window is on the screen: the pointer is taken there and asked where it is.
QPoint onScreen(const QString &window, const QPoint &p)
{
    xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), window, QString::number(p.x()), QString::number(p.y())});
    const QString where = xdotool({QStringLiteral("getmouselocation"), QStringLiteral("--shell")});
    const QRegularExpressionMatch x = QRegularExpression(QStringLiteral("X=(-?\\d+)")).match(where);
    const QRegularExpressionMatch y = QRegularExpression(QStringLiteral("Y=(-?\\d+)")).match(where);
    return x.hasMatch() && y.hasMatch() ? QPoint(x.captured(1).toInt(), y.captured(1).toInt()) : QPoint(-1000, -1000);
}

QString describe(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

class TestWbTextEndToEnd : public QObject
{
    Q_OBJECT

    std::unique_ptr<WindowManager> m_windowManager;

private slots:
    void initTestCase() { E2E_START_DESKTOP(m_windowManager); }
    void cleanupTestCase() { m_windowManager.reset(); }

    void textAsTheUserWritesIt()
    {
        E2eMeeting m;
        const auto report = [&] { m.report(); };
        m.accountFields = QStringLiteral("<wb>1</wb>");
        m.sessionFields = QStringLiteral("<mod>1</mod><pu>1</pu><pr>1</pr>");
        E2E_VERIFY(m.bothInMeeting());
        Client &host = m.host, &guest = m.guest;

        QSize size;
        QString window;
        E2E_VERIFY(waitUntil([&] { return !(window = whiteboardE2eMainWindow(host, &size)).isEmpty(); }, 20000));
        MainWindowUser user(window);
        for (const QString &notice : host.windowsTitled(QStringLiteral("^Connected$")))
            LoginWindowUser(notice).key(QStringLiteral("Return"));
        const QString shared = e2eHostSharesTheBoard(m, user, size);
        if (!shared.isEmpty())
            std::fprintf(stderr, "--- %s\n", qPrintable(shared));
        E2E_VERIFY(shared.isEmpty());
        QString guestWindow;
        QSize guestSize;
        E2E_VERIFY(waitUntil([&] { return !(guestWindow = whiteboardE2eMainWindow(guest, &guestSize)).isEmpty(); }, 20000));

        // The text tool (the ninth of the paint tools).
        E2E_VERIFY(user.click(Layout::paintTool(8)));
        saveE2eShot(QStringLiteral("text-tool"));

        const QPoint slide = Layout::boardOrigin + QPoint(35 + 80, Layout::paintTop + 60);
        struct Edit
        {
            const char *name;
            QPoint from, to; // a click where they are the same
            QString typed;
            int lines; // 0: more than one
            double width;
        };
        const Edit edits[] = {
            {"click-word", slide, slide, QStringLiteral("Sprache"), 1, -1},
            {"click-words", slide + QPoint(0, 80), slide + QPoint(0, 80), QStringLiteral("Board text"), 1, -1},
            {"frame", slide + QPoint(0, 160), slide + QPoint(90, 200), QStringLiteral("Board text wraps in its frame"), 0, 90},
        };
        TextSeen first;
        for (const Edit &e : edits) {
            const QString name = QString::fromLatin1(e.name);
            const int before = host.logLines(QStringLiteral("WB: text ")).size();
            E2E_VERIFY(user.activate());
            const QPoint begun = onScreen(window, e.from);
            if (e.from == e.to)
                E2E_VERIFY(user.click(e.from));
            else
                E2E_VERIFY(user.drag(e.from, e.to));
            QString editor;
            E2E_VERIFY(waitUntil([&] { return !(editor = e2eWindowTitled(host, QStringLiteral("Text Editor"))).isEmpty(); }, 10000));
            QTest::qWait(400);
            // The placeholder is selected: what is typed replaces it.
            E2E_VERIFY(user.type(e.typed));
            QTest::qWait(500);
            E2E_VERIFY(overItsText(editor, begun));
            E2E_VERIFY(barBesideItsEditorAndWhole(host, editor, name));
            saveE2eShot(name + QStringLiteral("-typed"));

            E2E_VERIFY(clickDone(editor));
            E2E_VERIFY(waitUntil([&] { return e2eWindowTitled(host, QStringLiteral("Text Editor")).isEmpty(); }, 5000));
            TextSeen onHost, onGuest;
            E2E_VERIFY(waitUntil([&] { return hostCommitted(host, e.typed.size(), &onHost, before); }, 10000));
            std::fprintf(stderr, "--- %s: host %d lines at width %g\n", e.name, onHost.lines, onHost.width);
            E2E_VERIFY(e.lines ? onHost.lines == e.lines : onHost.lines > 1);
            E2E_VERIFY(onHost.width == e.width);
            E2E_VERIFY(waitUntil([&] { return guestSaw(guest, 1, onHost.id, &onGuest); }, 20000));
            std::fprintf(stderr, "--- %s: guest %d lines at width %g, picture %dx%d\n", e.name, onGuest.lines,
                         onGuest.width, onGuest.picture.width(), onGuest.picture.height());
            E2E_VERIFY(onGuest.lines == onHost.lines && onGuest.width == onHost.width);
            if (first.id < 0)
                first = onGuest;
            saveE2eShot(name + QStringLiteral("-host"));
            xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), guestWindow});
            QTest::qWait(500);
            saveE2eShot(name + QStringLiteral("-guest"));
        }
        // The pictures the guest shows: one line's height for the click's texts, more for the frame's.
        E2E_VERIFY(first.picture.height() > 0);

        // Written on again: a double-click on the first text opens it with the cursor at its end;
        // it grows and stays on one line.
        const int before = host.logLines(QStringLiteral("WB: text ")).size();
        E2E_VERIFY(user.activate());
        const QPoint begun = onScreen(window, slide);
        xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), window, QString::number(slide.x() + 12),
                 QString::number(slide.y() + 8), QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("2"),
                 QStringLiteral("--delay"), QStringLiteral("80"), QStringLiteral("1")});
        QString editor;
        E2E_VERIFY(waitUntil([&] { return !(editor = e2eWindowTitled(host, QStringLiteral("Text Editor"))).isEmpty(); }, 10000));
        QTest::qWait(400);
        E2E_VERIFY(user.type(QStringLiteral(" und Board text")));
        QTest::qWait(500);
        E2E_VERIFY(overItsText(editor, begun));
        E2E_VERIFY(barBesideItsEditorAndWhole(host, editor, QStringLiteral("again")));
        saveE2eShot(QStringLiteral("again-typed"));
        E2E_VERIFY(clickDone(editor));
        TextSeen onHost, onGuest;
        E2E_VERIFY(waitUntil([&] { return hostCommitted(host, 22, &onHost, before); }, 10000));
        E2E_VERIFY(onHost.id == first.id && onHost.lines == 1 && onHost.width == -1);
        // The text and then its width, as one more command each (3 sets a text, 5 its rect).
        E2E_VERIFY(waitUntil([&] { return guestSaw(guest, 5, onHost.id, &onGuest); }, 20000));
        E2E_VERIFY(onGuest.lines == 1 && onGuest.width == -1);
        xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), guestWindow});
        QTest::qWait(500);
        saveE2eShot(QStringLiteral("again-guest"));

        E2E_VERIFY(guest.terminate());
        E2E_VERIFY(host.terminate());
    }

private:
    // The Text Formatting bar directly above or below its editor, starting where it starts (or
    // kept on the screen), and whole: a click on its last button, Alignment, opens its menu.
    bool barBesideItsEditorAndWhole(const Client &host, const QString &editor, const QString &name)
    {
        const QString barId = e2eWindowTitled(host, QStringLiteral("Text Formatting"));
        const QRect bar = e2eWindowGeometry(barId), at = e2eWindowGeometry(editor);
        std::fprintf(stderr, "--- %s: editor at %s, bar at %s\n", qPrintable(name), qPrintable(describe(at)),
                     qPrintable(describe(bar)));
        if (barId.isEmpty() || bar.isEmpty() || at.isEmpty())
            return false;
        const bool above = qAbs(bar.bottom() + 1 - at.top()) <= 2, below = qAbs(bar.top() - at.bottom() - 1) <= 2;
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        const bool aligned = qAbs(bar.left() - at.left()) <= 2 || bar.right() >= screen.right() - 2;
        if (!(above || below) || !aligned)
            return false;
        // Nothing cut at its right edge: the bar's margin there holds only its background.
        const QImage shot = QGuiApplication::primaryScreen()->grabWindow(0, bar.x(), bar.y(), bar.width(), bar.height()).toImage();
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = shot.width() - 2; x < shot.width(); ++x) {
                if (shot.pixel(x, y) != shot.pixel(shot.width() - 1, 0)) {
                    std::fprintf(stderr, "--- %s: the bar is cut at its right edge (row %d)\n", qPrintable(name), y);
                    saveE2eShot(name + QStringLiteral("-bar-cut"));
                    return false;
                }
            }
        }
        const int windowsBefore = e2eOwnWindows(host, QStringLiteral(".*")).size();
        // The Alignment button: 30 x 26, the last of the second row, 2 pixels in from the edges.
        xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), barId, QString::number(bar.width() - 2 - 15),
                 QString::number(bar.height() - 2 - 13), QStringLiteral("click"), QStringLiteral("1")});
        QTest::qWait(600);
        saveE2eShot(name + QStringLiteral("-alignment-menu"));
        const bool opened = waitUntil([&] { return e2eOwnWindows(host, QStringLiteral(".*")).size() > windowsBefore; }, 3000);
        std::fprintf(stderr, "--- %s: the Alignment menu %s\n", qPrintable(name), opened ? "opened" : "did not open");
        xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
        QTest::qWait(300);
        return opened;
    }

    // The editor where its text is: its corner at the point the text was begun at, give or take
    // its frame and margins.
    static bool overItsText(const QString &editor, const QPoint &begun)
    {
        const QRect at = e2eWindowGeometry(editor);
        const bool over = (at.topLeft() - begun).manhattanLength() <= 12;
        if (!over)
            std::fprintf(stderr, "--- the editor at %s, its text begun at %d,%d\n", qPrintable(describe(at)), begun.x(),
                         begun.y());
        return over;
    }

    // A click on the middle of Done: the right half of the 60 x 26 button row at the editor's foot.
    static bool clickDone(const QString &editor)
    {
        const QRect at = e2eWindowGeometry(editor);
        return !xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), editor, QString::number(45),
                         QString::number(at.height() - 13), QStringLiteral("click"), QStringLiteral("1")})
                    .isEmpty();
    }
};

int main(int argc, char *argv[])
{
    PrivateDisplay display;
    QByteArray why;
    if (!display.start(1280, 1024, 24, &why)) {
        std::printf("SKIP   : TestWbTextEndToEnd needs an X display: %s\n", why.constData());
        return 77;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication app(argc, argv);
    TestWbTextEndToEnd test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_wbtextendtoend.moc"
