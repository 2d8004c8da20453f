// Whiteboard workbooks through the whole program on a private X display: a signed-in user in a
// meeting draws on two slides of the board (the second made smaller), saves the workbook through
// the board's File menu and the save dialog, draws more on both, and the program is killed
// (SIGKILL) as its next autosave writes. Started again, the user opens the saved file: the newer
// autosave is offered ("Autosave found."); declined, the saved file opens whole; accepted, the
// autosave opens with the later drawing. The saved workbook exported through the save dialog's
// PDF filter gives one page per slide of the slide's size (pdfinfo). Each step is a user's
// (xdotool on the windows); each observation is the client's log and the files on disk.
// A host presenting the board is autosaved as well: killed while presenting, the newest autosave
// opens with the strokes.
#include "wbe2elayout.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>

#include <csignal>
#include <unistd.h>

namespace {

// The client's main window: titled like the login window, and at least 800 pixels wide.
QString wbFilesMainWindow(const Client &client)
{
    for (const QString &id : client.windows(QStringLiteral("^TQ [0-9]"))) {
        const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Geometry: (\\d+)x"))
                                              .match(xdotool({QStringLiteral("getwindowgeometry"), id}));
        if (m.hasMatch() && m.captured(1).toInt() >= 800)
            return id;
    }
    return QString();
}

int wbFilesWindowWidth(const QString &window)
{
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Geometry: (\\d+)x"))
                                          .match(xdotool({QStringLiteral("getwindowgeometry"), window}));
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

// The client's visible window with exactly this title.
QString wbFilesWindowTitled(const Client &client, const QString &title)
{
    for (const QString &id : client.windows(QStringLiteral(".")))
        if (xdotool({QStringLiteral("getwindowname"), id}).trimmed() == title)
            return id;
    return QString();
}

// Every page's size in pixels at the display's resolution (the export's), from pdfinfo.
QList<QSize> wbFilesPdfPages(const QString &path)
{
    QProcess pdfinfo;
    pdfinfo.start(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                              QStringLiteral("99"), path});
    if (!pdfinfo.waitForFinished(20000))
        return {};
    const double toPixels = QGuiApplication::primaryScreen()->logicalDotsPerInchY() / 72.0;
    QList<QSize> pages;
    const QRegularExpression line(QStringLiteral("Page\\s+\\d+ size:\\s+([\\d.]+) x ([\\d.]+) pts"));
    auto it = line.globalMatch(QString::fromUtf8(pdfinfo.readAllStandardOutput()));
    while (it.hasNext()) {
        const auto m = it.next();
        pages << QSize(qRound(m.captured(1).toDouble() * toPixels), qRound(m.captured(2).toDouble() * toPixels));
    }
    return pages;
}

// The notice that the data session is up goes away with OK (Return).
void dismissConnected(const Client &client)
{
    for (const QString &notice : client.windowsTitled(QStringLiteral("^Connected$")))
        LoginWindowUser(notice).key(QStringLiteral("Return")); // it does not take the keyboard by itself
}

// Where the board is in the main window: the scene lies below the window's 20-pixel menu margin;
// the whiteboard area starts below the 70-pixel top bar, 4 + 1 pixels in and 30 down, with its
// menu bar (22), the tool-bar block (95), the session tool bar (110) and then the paint tool bar
// down its left edge (35 wide, one tool a row).
namespace Board {
const QPoint origin(5, 20 + 70 + 4 + 30);
const int paintTop = 22 + 95 + 110;
QPoint paintTool(int row) { return origin + QPoint(17, paintTop + 6 + row * 32 + 14); }
const QPoint fileMenu = origin + QPoint(18, 12);
const QPoint objectsMenu = origin + QPoint(157, 12);
const QPoint slide = origin + QPoint(35 + 120, paintTop + 120);
// The slides' tabs below the board.
QPoint slideTab(int index) { return QPoint(74 + 64 * index, 683); }
} // namespace Board

} // namespace

class TestWbFilesEndToEnd : public QObject
{
    Q_OBJECT

    std::unique_ptr<WindowManager> m_windowManager;

private slots:
    void initTestCase() { E2E_START_DESKTOP(m_windowManager); }
    void cleanupTestCase() { m_windowManager.reset(); }

    void savedWorkbookSurvivesAKilledAutosave()
    {
        E2eMeeting m;
        const auto report = [&] {
            saveE2eShot(QStringLiteral("failed"));
            m.report();
        };
        Client &user = m.host;
        // The account may use the whiteboard; the user's settings autosave every 2 seconds.
        m.accountFields = QStringLiteral("<wb>1</wb>");
        m.sessionFields = QStringLiteral("<mod>1</mod>");
        E2E_VERIFY(m.startServers());
        const QString home = user.environment().value(QStringLiteral("HOME"));
        {
            QSettings store(home + QStringLiteral("/.config/Quillmark/CorvaView.conf"), QSettings::IniFormat);
            store.setValue(QStringLiteral("custom_wbAutosaveSeconds"), 2);
        }
        const QString saved = home + QStringLiteral("/Documents/plans.krd");
        const QString pdf = home + QStringLiteral("/Documents/plans.pdf");
        const QString autosaveFolder = home + QStringLiteral("/Documents/tq5/Autosave");

        E2E_VERIFY(m.hostSignsIn() && m.hostJoins());
        QString window;
        E2E_VERIFY(waitUntil([&] { return !(window = wbFilesMainWindow(user)).isEmpty(); }, 20000));
        MainWindowUser hand(window);
        dismissConnected(user);
        saveE2eShot(QStringLiteral("01-joined"));
        // The board comes up when the user shares it ("Share Board"; the data server, the meeting's
        // moderation master, grants it) and stays after the user stops sharing it ("Stop
        // Presenting Board" in the menu beside the button; the server revokes it).
        const int width = wbFilesWindowWidth(window);
        E2E_VERIFY(hand.click(QPoint(width - 133, 53)));
        const QString connection = setUpsOf(m.data, kHostName).value(0);
        const auto rightRequests = [&] {
            QStringList ids;
            for (const QString &line : m.data.lines())
                if (line.startsWith(QStringLiteral("RECV %1 type=35 ").arg(connection)))
                    ids << line.section(QStringLiteral(" id="), 1).section(QLatin1Char(' '), 0, 0);
            return ids;
        };
        E2E_VERIFY(waitUntil([&] { return rightRequests().size() == 1; }, 10000));
        const QString callId = rightRequests().first();
        E2E_VERIFY(m.data.command(QStringLiteral("GRANT %1 KRWB 0").arg(callId)));
        E2E_VERIFY(m.data.waitFor(QStringLiteral("GRANTED ")));
        QTest::qWait(1500);
        saveE2eShot(QStringLiteral("01a-shared"));
        E2E_VERIFY(hand.click(QPoint(width - 93, 53)));
        QTest::qWait(800);
        saveE2eShot(QStringLiteral("01b-board-menu"));
        E2E_VERIFY(hand.keys({QStringLiteral("Down"), QStringLiteral("Down"), QStringLiteral("Return")}));
        E2E_VERIFY(waitUntil([&] { return rightRequests().size() == 2; }, 10000));
        E2E_VERIFY(m.data.command(QStringLiteral("GRANT %1 KRWB 1").arg(callId)));
        QTest::qWait(1500);
        saveE2eShot(QStringLiteral("01c-stopped"));

        // Two rectangles on the first slide.
        E2E_VERIFY(hand.click(Board::paintTool(2)));
        E2E_VERIFY(hand.drag(Board::slide, Board::slide + QPoint(120, 80)));
        E2E_VERIFY(hand.drag(Board::slide + QPoint(200, 0), Board::slide + QPoint(300, 60)));
        saveE2eShot(QStringLiteral("02-drawn"));
        // A new slide (File, "New Slide"), made 800 x 600 ("Canvas Size..." in Objects), one rectangle.
        E2E_VERIFY(hand.click(Board::fileMenu) && hand.keys({QStringLiteral("e")}));
        QTest::qWait(1000);
        const auto resizeSlide = [&] {
            QString resize;
            if (!hand.click(Board::objectsMenu) || !hand.keys({QStringLiteral("c")})
                || !waitUntil([&] { return !(resize = wbFilesWindowTitled(user, QStringLiteral("Resize Canvas"))).isEmpty(); }, 10000))
                return false;
            saveE2eShot(QStringLiteral("03-resize"));
            MainWindowUser dialog(resize);
            if (!dialog.click(QPoint(150, 100)) || !dialog.keys({QStringLiteral("Escape"), QStringLiteral("8")}))
                return false;
            saveE2eShot(QStringLiteral("04-800"));
            return dialog.keys({QStringLiteral("Return")})
                && waitUntil([&] { return wbFilesWindowTitled(user, QStringLiteral("Resize Canvas")).isEmpty(); }, 10000);
        };
        // The new size is in the client's history once an autosave round writes it (command 18).
        // Keys sent to a box that a loaded machine is still showing may come to nothing: as a user
        // would, the test sizes the slide again when the size did not change.
        const auto slideResized = [&] { return user.logged(QStringLiteral("workbook saving: command id: 18, stack pos: 1")); };
        E2E_VERIFY(resizeSlide());
        if (!waitUntil(slideResized, 15000)) {
            qInfo("the slide kept its size; sized again");
            E2E_VERIFY(resizeSlide());
        }
        E2E_VERIFY(waitUntil(slideResized, 30000));
        E2E_VERIFY(hand.click(Board::paintTool(2)));
        E2E_VERIFY(hand.drag(Board::slide, Board::slide + QPoint(100, 100)));
        // The rectangle is in the history once an autosave round writes it right after the new
        // size. A loaded machine may still be laying the resized slide out when the drag comes, and
        // the drag then draws nothing: the test draws again when no rectangle came of it.
        const auto secondSlideDrawn = [&] {
            const QStringList lines = user.logLines(QStringLiteral("workbook saving: command id: "));
            for (int i = 1; i < lines.size(); ++i)
                if (lines.at(i - 1).contains(QLatin1String("command id: 18, stack pos: 1"))
                    && lines.at(i).contains(QLatin1String("command id: 1, stack pos: 2")))
                    return true;
            return false;
        };
        if (!waitUntil(secondSlideDrawn, 15000)) {
            qInfo("the first drag on the resized slide drew nothing; drawn again");
            E2E_VERIFY(hand.drag(Board::slide, Board::slide + QPoint(100, 100)));
        }
        E2E_VERIFY(waitUntil(secondSlideDrawn, 30000));
        saveE2eShot(QStringLiteral("05-second"));

        // File, "Save Workbook": the save dialog asks for the place.
        E2E_VERIFY(hand.click(Board::fileMenu) && hand.keys({QStringLiteral("s")}));
        QString saveDialog;
        E2E_VERIFY(waitUntil([&] { return !(saveDialog = wbFilesWindowTitled(user, QStringLiteral("Save Document"))).isEmpty(); }, 10000));
        saveE2eShot(QStringLiteral("06-save-dialog"));
        E2E_VERIFY(MainWindowUser(saveDialog).activate() && hand.keys({QStringLiteral("ctrl+a"), QStringLiteral("BackSpace")})
                   && hand.type(saved) && hand.keys({QStringLiteral("Return")}));
        E2E_VERIFY(waitUntil([&] { return user.logged(QStringLiteral("WB: File saved successfully: ") + saved); }, 10000));
        E2E_VERIFY(QFileInfo::exists(saved));
        const QDateTime savedAt = QFileInfo(saved).lastModified();
        saveE2eShot(QStringLiteral("07-saved"));

        // More on each slide: the second (shown), then the first (its tab below the board). Each
        // step is awaited in the client's history (an autosave round lists each sheet's steps),
        // and given again, as a user would, when a loaded machine let it come to nothing.
        const auto sheetHasThirdStep = [&](const QString &sheet) {
            QString current;
            for (const QString &line : user.logLines(QStringLiteral("workbook saving: "))) {
                if (line.contains(QLatin1String("workbook saving: sheet id = ")))
                    current = line.section(QStringLiteral("sheet id = "), 1).trimmed();
                else if (current == sheet && line.contains(QLatin1String("stack pos: 3")))
                    return true;
            }
            return false;
        };
        const auto drawOnSecond = [&] { return hand.drag(Board::slide + QPoint(200, 0), Board::slide + QPoint(260, 90)); };
        const auto drawOnFirst = [&] {
            if (!hand.click(Board::slideTab(0)))
                return false;
            QTest::qWait(500);
            return hand.drag(Board::slide + QPoint(0, 150), Board::slide + QPoint(90, 200));
        };
        E2E_VERIFY(drawOnSecond());
        if (!waitUntil([&] { return sheetHasThirdStep(QStringLiteral("1")); }, 15000)) {
            qInfo("the later drag on the second slide drew nothing; drawn again");
            E2E_VERIFY(drawOnSecond());
        }
        E2E_VERIFY(waitUntil([&] { return sheetHasThirdStep(QStringLiteral("1")); }, 30000));
        E2E_VERIFY(drawOnFirst());
        if (!waitUntil([&] { return sheetHasThirdStep(QStringLiteral("0")); }, 15000)) {
            qInfo("the drag on the first slide drew nothing; its tab chosen and drawn again");
            E2E_VERIFY(drawOnFirst());
        }
        E2E_VERIFY(waitUntil([&] { return sheetHasThirdStep(QStringLiteral("0")); }, 30000));
        const QDateTime drawnAt = QDateTime::currentDateTime();
        saveE2eShot(QStringLiteral("08-more"));

        // An autosave of the later drawing lands (newer than the saved file); at the next round
        // the program is killed, as soon as the test sees the round's file being written (its
        // temporary file beside the autosave) or, failing that, its log line.
        const auto autosaveFiles = [&](bool whole) {
            QStringList names;
            for (const QString &name : QDir(autosaveFolder).entryList(QDir::Files))
                if (name.startsWith(QLatin1String("plans-")) && name.endsWith(QLatin1String(".krd.autosave")) == whole)
                    names << name;
            return names;
        };
        QString autosave;
        E2E_VERIFY(waitUntil([&] {
            const QStringList names = autosaveFiles(true);
            if (names.size() != 1)
                return false;
            autosave = autosaveFolder + QLatin1Char('/') + names.first();
            return QFileInfo(autosave).lastModified() > drawnAt;
        }, 20000));
        const int rounds = user.logLines(QStringLiteral("WB: Autosaving: ") + saved).size();
        bool duringWrite = false;
        QElapsedTimer clock;
        clock.start();
        for (int polls = 0; clock.elapsed() < 20000; ++polls) {
            if (!autosaveFiles(false).isEmpty()) {
                duringWrite = true;
                break;
            }
            if (polls % 50 == 0 && user.logLines(QStringLiteral("WB: Autosaving: ") + saved).size() > rounds)
                break;
            usleep(400);
        }
        E2E_VERIFY(::kill(pid_t(user.pid()), SIGKILL) == 0);
        user.stop();
        qInfo("killed %s the autosave's write", duringWrite ? "during" : "at the start of");
        // The saved file is the one the save wrote; the last whole autosave is still in place.
        E2E_VERIFY(QFileInfo(saved).lastModified() == savedAt);
        E2E_VERIFY(QFileInfo::exists(autosave));

        // Started again with the saved file (as the desktop starts it for a workbook), the program
        // offers the newer autosave and, taken, opens it as an unsaved workbook with the later
        // drawing; it signs the remembered account in by itself.
        const auto openedLines = [&] { return user.logLines(QStringLiteral("WB: Workbook opened: ")); };
        const auto answerAutosaveFound = [&](const QString &key) {
            QString box;
            if (!waitUntil([&] { return !(box = wbFilesWindowTitled(user, QStringLiteral("Autosave found."))).isEmpty(); }, 20000))
                return false;
            saveE2eShot(QStringLiteral("09-autosave-found-") + key);
            // A box still settling after its first show (a loaded machine) can lose the key to the
            // window behind it; as a user would, the key is given again while the box stays.
            for (int attempt = 0; attempt < 3; ++attempt) {
                if (!MainWindowUser(box).activate() || !MainWindowUser(box).keys({key}))
                    return false;
                if (waitUntil([&] { return wbFilesWindowTitled(user, QStringLiteral("Autosave found.")).isEmpty(); }, 5000))
                    return true;
            }
            return false;
        };
        const int validations = requestsOf(m.service, QStringLiteral("validateLogin")).size();
        E2E_VERIFY(user.start({saved}));
        E2E_VERIFY(answerAutosaveFound(QStringLiteral("y")));
        E2E_VERIFY(waitUntil([&] { return openedLines().size() == 1; }, 20000));
        E2E_VERIFY(waitUntil([&] { return requestsOf(m.service, QStringLiteral("validateLogin")).size() > validations; }, 30000));
        E2E_VERIFY(waitUntil([&] { return !wbFilesMainWindow(user).isEmpty(); }, 20000));
        // Opened once more from the desktop (a later start hands the file to the running program)
        // and the autosave declined, the saved file itself opens, whole: both slides with the
        // steps they had when saved (two rectangles; the new size and a rectangle), the second of
        // 800 x 600; the autosave has one step more on each.
        E2E_VERIFY(user.startAgain({saved}));
        E2E_VERIFY(answerAutosaveFound(QStringLiteral("n")));
        E2E_VERIFY(waitUntil([&] { return openedLines().size() == 2; }, 20000));
        const QRegularExpression summary(QStringLiteral("WB: Workbook opened: (.*) \\(2 slides: (\\d+)x(\\d+) with (\\d+) steps, 800x600 with (\\d+) steps\\)"));
        const QRegularExpressionMatch fromAutosave = summary.match(openedLines().at(0));
        const QRegularExpressionMatch fromFile = summary.match(openedLines().at(1));
        qInfo("%s\n%s", qPrintable(openedLines().at(0)), qPrintable(openedLines().at(1)));
        E2E_VERIFY(fromAutosave.hasMatch() && fromAutosave.captured(1) == autosave);
        E2E_VERIFY(fromFile.hasMatch() && fromFile.captured(1) == saved);
        const QSize first(fromFile.captured(2).toInt(), fromFile.captured(3).toInt());
        E2E_VERIFY(first != QSize(800, 600));
        E2E_VERIFY(fromFile.captured(4).toInt() == 2 && fromFile.captured(5).toInt() == 2);
        E2E_VERIFY(fromAutosave.captured(2).toInt() == first.width() && fromAutosave.captured(3).toInt() == first.height());
        E2E_VERIFY(fromAutosave.captured(4).toInt() == 3 && fromAutosave.captured(5).toInt() == 3);
        saveE2eShot(QStringLiteral("10-opened"));

        // The saved workbook, now the current one, goes out as a PDF ("Save Workbook As..." with a
        // ".pdf" name): one page per slide, each of its slide's size.
        QString board;
        E2E_VERIFY(waitUntil([&] { return !(board = wbFilesMainWindow(user)).isEmpty(); }, 20000));
        MainWindowUser again(board);
        E2E_VERIFY(again.click(Board::fileMenu) && again.keys({QStringLiteral("a")}));
        E2E_VERIFY(waitUntil([&] { return !(saveDialog = wbFilesWindowTitled(user, QStringLiteral("Save Document"))).isEmpty(); }, 10000));
        E2E_VERIFY(MainWindowUser(saveDialog).activate() && again.keys({QStringLiteral("ctrl+a"), QStringLiteral("BackSpace")})
                   && again.type(pdf) && again.keys({QStringLiteral("Return")}));
        E2E_VERIFY(waitUntil([&] { return user.logged(QStringLiteral("WB: File saved successfully: ") + pdf); }, 20000));
        const QList<QSize> pages = wbFilesPdfPages(pdf);
        // (A page's size is kept in whole points: a pixel either way.)
        const auto near = [](const QSize &a, const QSize &b) {
            return qAbs(a.width() - b.width()) <= 1 && qAbs(a.height() - b.height()) <= 1;
        };
        E2E_VERIFY(pages.size() == 2 && near(pages.at(0), first) && near(pages.at(1), QSize(800, 600)));
        E2E_VERIFY(user.terminate());
    }

    void presentingHostsBoardIsAutosaved()
    {
        E2eMeeting m;
        const auto report = [&] {
            saveE2eShot(QStringLiteral("presenter-failed"));
            m.report();
        };
        Client &user = m.host;
        m.accountFields = QStringLiteral("<wb>1</wb>");
        m.sessionFields = QStringLiteral("<mod>1</mod>");
        E2E_VERIFY(m.startServers());
        const QString home = user.environment().value(QStringLiteral("HOME"));
        {
            QSettings store(home + QStringLiteral("/.config/Quillmark/CorvaView.conf"), QSettings::IniFormat);
            store.setValue(QStringLiteral("custom_wbAutosaveSeconds"), 2);
        }
        const QString autosaveFolder = home + QStringLiteral("/Documents/tq5/Autosave");
        E2E_VERIFY(m.hostSignsIn() && m.hostJoins());
        QString window;
        E2E_VERIFY(waitUntil([&] { return !(window = wbFilesMainWindow(user)).isEmpty(); }, 60000));
        MainWindowUser hand(window);
        dismissConnected(user);

        // "Share Board", granted by the data server: the host presents from here on.
        const int width = wbFilesWindowWidth(window);
        E2E_VERIFY(hand.click(QPoint(width - 133, 53)));
        const QString connection = setUpsOf(m.data, kHostName).value(0);
        QString callId;
        E2E_VERIFY(waitUntil([&] {
            for (const QString &line : m.data.lines())
                if (line.startsWith(QStringLiteral("RECV %1 type=35 ").arg(connection)))
                    callId = line.section(QStringLiteral(" id="), 1).section(QLatin1Char(' '), 0, 0);
            return !callId.isEmpty();
        }, 60000));
        E2E_VERIFY(m.data.command(QStringLiteral("GRANT %1 KRWB 0").arg(callId)));
        E2E_VERIFY(m.data.waitFor(QStringLiteral("GRANTED ")));
        QTest::qWait(1500);

        // Three rectangles, each sent to the meeting as it is drawn.
        E2E_VERIFY(hand.click(Board::paintTool(2)));
        for (int i = 0; i < 3; ++i)
            E2E_VERIFY(hand.drag(Board::slide + QPoint(i * 110, 0), Board::slide + QPoint(i * 110 + 90, 70)));
        // The drags are done once the client's history holds all three (a loaded machine takes them
        // in later than xdotool sends them): an autosave round writing it says so.
        E2E_VERIFY(waitUntil([&] { return user.logged(QStringLiteral("workbook saving: command id: 1, stack pos: 3")); },
                             60000));
        const QDateTime drawnAt = QDateTime::currentDateTime();
        saveE2eShot(QStringLiteral("presenter-01-drawn"));

        // A whole autosave newer than the last stroke, written while still presenting (the share
        // was never stopped); then the program is killed outright.
        QString autosave;
        E2E_VERIFY(waitUntil([&] {
            for (const QString &name : QDir(autosaveFolder).entryList({QStringLiteral("*.krd.autosave")}, QDir::Files)) {
                const QString path = autosaveFolder + QLatin1Char('/') + name;
                if (QFileInfo(path).lastModified() > drawnAt) {
                    autosave = path;
                    return true;
                }
            }
            return false;
        }, 60000));
        E2E_VERIFY(::kill(pid_t(user.pid()), SIGKILL) == 0);
        user.stop();

        // Started with that autosave (as the desktop opens a file), it opens with the three strokes.
        E2E_VERIFY(user.start({autosave}));
        const QRegularExpression summary(QStringLiteral("WB: Workbook opened: (.*) \\(1 slides: \\d+x\\d+ with (\\d+) steps\\)"));
        QRegularExpressionMatch opened;
        E2E_VERIFY(waitUntil([&] {
            const QStringList lines = user.logLines(QStringLiteral("WB: Workbook opened: "));
            opened = summary.match(lines.value(0));
            return opened.hasMatch();
        }, 90000));
        qInfo("%s", qPrintable(opened.captured(0)));
        E2E_VERIFY(opened.captured(1) == autosave && opened.captured(2).toInt() == 3);
        E2E_VERIFY(user.terminate());
    }
};

// A display of the test's own; a GUI application so that a failed step can show the screen.
int main(int argc, char *argv[])
{
    PrivateDisplay display;
    QByteArray why;
    if (!display.start(1280, 1024, 24, &why)) {
        std::printf("SKIP   : TestWbFilesEndToEnd needs an X display: %s\n", why.constData());
        return 77;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication app(argc, argv);
    TestWbFilesEndToEnd test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_wbfilesendtoend.moc"
