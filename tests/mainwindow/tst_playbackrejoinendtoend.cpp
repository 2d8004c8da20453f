// A recording played in the middle of a meeting, the whole program twice on a private X display
// against the simulators: the host signs in, joins, a guest follows a link, the host shares its
// board and the guest presents its screen for a while; the host then plays a recording by its
// number (File › "Play Recording..."), which leaves the meeting for the playback's session of its
// own, and ends the playback with the top bar's Leave: its stop shows in the playback's chat at
// once, and not in the meeting the host joins again with Join. There the host shares its screen
// with the scene's Share Screen button, as on a first join, and the guest's viewer shows the
// host's screen across its presentation area. Each step is a user's (xdotool on the windows);
// each observation is what the peers recorded, the programs' logs, their windows and the chat
// the host saves.
#include "wbe2elayout.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

namespace {

// A recording's playback number as the service gives it out, and its title.
const QString kPlaybackNumber = QStringLiteral("24681357");
const QString kRecordingTitle = QStringLiteral("Quarter Figures");

// The host's desktop shows blocks of flat colour (which the screen codec keeps) near its top-left
// corner, above every window: on the guest's viewer their size tells the viewer's scale.
constexpr int kBlock = 80;
const QPoint kPatternAt(0, 120);
const QColor kPatternColours[2][3] = {{Qt::red, Qt::green, Qt::blue}, {Qt::cyan, Qt::magenta, Qt::yellow}};

class PatternWindow : public QWidget
{
public:
    PatternWindow()
    {
        setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::X11BypassWindowManagerHint);
        setGeometry(QRect(kPatternAt, QSize(3 * kBlock, 2 * kBlock)));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        for (int row = 0; row < 2; ++row)
            for (int column = 0; column < 3; ++column)
                painter.fillRect(column * kBlock, row * kBlock, kBlock, kBlock, kPatternColours[row][column]);
    }
};

// The widest run of pure-looking cyan in a picture (the pattern's second row starts with it): the
// block's size as the picture shows it, 0 when it shows none.
int cyanRun(const QImage &picture)
{
    int widest = 0;
    for (int y = 0; y < picture.height(); ++y) {
        int run = 0;
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb p = picture.pixel(x, y);
            run = qRed(p) < 60 && qGreen(p) > 200 && qBlue(p) > 200 ? run + 1 : 0;
            widest = qMax(widest, run);
        }
    }
    return widest;
}

// The red of the chat's notices in the chat view of a main window (the side column, between the
// participant list and the input line).
int redInChatView(const QString &window)
{
    const QRect at = e2eWindowGeometry(window);
    if (window.isEmpty() || at.isEmpty())
        return 0;
    const QImage view =
        QGuiApplication::primaryScreen()->grabWindow(WId(window.toULongLong()), at.width() - 222, 432, 205, 150).toImage();
    int red = 0;
    for (int y = 0; y < view.height(); ++y)
        for (int x = 0; x < view.width(); ++x) {
            const QRgb p = view.pixel(x, y);
            red += qRed(p) > 180 && qGreen(p) < 90 && qBlue(p) < 90;
        }
    return red;
}

// The question box that has the keyboard: a window without a title of its own, not the main window.
QString activeQuestionBox(const QString &mainWindow)
{
    const QString active = xdotool({QStringLiteral("getactivewindow")}).trimmed();
    const QString name = xdotool({QStringLiteral("getwindowname"), active}).trimmed();
    return active != mainWindow && (name.isEmpty() || name == QLatin1String("TQ5")) ? active : QString();
}

void dismissNotices(const Client &client)
{
    for (const QString &notice : e2eOwnWindows(client, QStringLiteral("^(Connected|Disconnected)$")))
        LoginWindowUser(notice).key(QStringLiteral("Return"));
}

QString readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The scene's top bar: its Join button (Leave in a meeting) left of the 240-pixel side column,
// and the side column's Share Screen button, first of its sharing buttons.
QPoint joinButton(const QSize &window) { return {window.width() - 240 - 41 - 25, 55}; }
QPoint shareScreenButton(const QSize &window) { return {window.width() - 240 + 2 + 26, Layout::kSceneTop + 3 + 30}; }

} // namespace

class TestPlaybackRejoinEndToEnd : public QObject
{
    Q_OBJECT

    std::unique_ptr<WindowManager> m_windowManager;

private slots:
    void initTestCase() { E2E_START_DESKTOP(m_windowManager); }
    void cleanupTestCase() { m_windowManager.reset(); }

    void playbackInTheMiddleOfAMeeting()
    {
        E2eMeeting m;
        // The service's playback of a recording: a session of its own with a playback terminal.
        DataServerSim playback;
        const auto report = [&] {
            saveE2eShot(QStringLiteral("failed"));
            m.report();
            std::fprintf(stderr, "--- playback server:\n%s\n", qPrintable(playback.lines().join(QLatin1Char('\n'))));
        };
        QVERIFY(playback.start({QStringLiteral("--recorder"), QStringLiteral("Playback"), QStringLiteral("--lifetime"),
                                QStringLiteral("600")}));
        m.accountFields = QStringLiteral("<wb>1</wb>");
        // As the stand-ins hold a room: public and private chat, and the signed-in user its host
        // and moderator.
        m.sessionFields = QStringLiteral("<pu>1</pu><pr>1</pr>");
        m.hostSessionFields = QStringLiteral("<host>1</host><mod>1</mod>");
        m.dataServerOptions = QStringList{QStringLiteral("--grant-echo"), QStringLiteral("--request-echo")};
        E2E_VERIFY(m.startServers(
            {commandRule(QStringLiteral("getSessionGuidFromPin"),
                         QStringLiteral("<pin>%1</pin><title>%2</title><guid>{5e551000-0000-0000-0000-0000000000f1}</guid>"
                                        "<ipdns>127.0.0.1</ipdns><ip>127.0.0.1</ip><port>%3</port><l>1</l><v>0</v><rec>1</rec>")
                             .arg(kPlaybackNumber, kRecordingTitle)
                             .arg(playback.port),
                         {{QStringLiteral("pin"), kPlaybackNumber}})}));
        E2E_VERIFY(m.hostSignsIn() && m.hostJoins() && m.guestJoins() && m.bothListBoth());
        Client &host = m.host, &guest = m.guest;
        QString window;
        E2E_VERIFY(waitUntil([&] { return !(window = e2eMainWindow(host)).isEmpty(); }, 20000));
        const QSize size = e2eWindowGeometry(window).size();
        QTest::qWait(1500);
        dismissNotices(host);
        dismissNotices(guest);
        MainWindowUser user(window);

        // The host shares its board; the guest opens the host's slide.
        m.why = e2eHostSharesTheBoard(m, user, size);
        E2E_VERIFY(m.why.isEmpty());
        QTest::qWait(1500);
        saveE2eShot(QStringLiteral("01-board-shared"));
        // The guest presents its screen for a while (the server gives it the presentation right
        // and takes it back, as the host would): the host's viewer shows it, then no more.
        const QString guestCall = e2eCallIdOf(m.data, setUpsOf(m.data, kGuestName).value(0));
        E2E_VERIFY(!guestCall.isEmpty());
        E2E_VERIFY(m.data.command(QStringLiteral("GRANT %1 KMRP 0").arg(guestCall)));
        QString guestSettings;
        E2E_VERIFY(waitUntil([&] { return !(guestSettings = e2eWindowTitled(guest, QStringLiteral("Share Screen Settings"))).isEmpty(); },
                             20000));
        E2E_VERIFY(LoginWindowUser(guestSettings).click(e2eWindowGeometry(guestSettings).width() - 58, 58));
        E2E_VERIFY(waitUntil([&] { return e2eScreenPackets(m.data, guestCall) > 20; }, 20000));
        QTest::qWait(2000);
        saveE2eShot(QStringLiteral("01a-guest-presents"));
        E2E_VERIFY(m.data.command(QStringLiteral("GRANT %1 KMRP 1").arg(guestCall)));
        E2E_VERIFY(waitUntil([&] { return host.logged(QStringLiteral("Data: Presentation Revoked")); }, 10000));
        QTest::qWait(1500);
        saveE2eShot(QStringLiteral("01b-guest-stopped"));

        // File › "Play Recording..." (its fourth entry with a key: "Floating Window", "Floating
        // Window On Top", "Select Language", "Select Account Profile" greyed) asks for the number;
        // the host leaves the meeting for it (Yes).
        const auto lookups = [&] {
            int n = 0;
            for (const QJsonObject &r : requestsOf(m.service, QStringLiteral("getSessionGuidFromPin")))
                n += queryValue(r, QStringLiteral("pin")) == kPlaybackNumber;
            return n;
        };
        E2E_VERIFY(user.activate() && LoginWindowUser(window).key(QStringLiteral("alt+f")));
        QTest::qWait(500);
        E2E_VERIFY(user.keys({QStringLiteral("Down"), QStringLiteral("Down"), QStringLiteral("Down"), QStringLiteral("Return")}));
        QString box;
        E2E_VERIFY(waitUntil([&] { return !(box = e2eWindowTitled(host, QStringLiteral("Playback Recording"))).isEmpty(); }, 10000));
        E2E_VERIFY(LoginWindowUser(box).type(kPlaybackNumber) && LoginWindowUser(box).key(QStringLiteral("Return")));
        QString question;
        E2E_VERIFY(waitUntil([&] { return lookups() > 0 || !(question = activeQuestionBox(window)).isEmpty(); }, 10000));
        saveE2eShot(QStringLiteral("02-leave-for-playback"));
        if (!question.isEmpty())
            E2E_VERIFY(LoginWindowUser(question).key(QStringLiteral("alt+y")));
        E2E_VERIFY(waitUntil([&] { return lookups() > 0; }, 20000));
        E2E_VERIFY(waitUntil([&] { return !playback.lines().filter(QRegularExpression(QStringLiteral("^SETUP "))).isEmpty(); }, 30000));
        E2E_VERIFY(waitUntil([&] { return host.logged(QStringLiteral("Data: Participant Enter: Player")); }, 20000));
        E2E_VERIFY(waitUntil([&] { return host.logged(QStringLiteral("Chat: Notice '[Playback Started]' without a sender")); }, 10000));
        // The guest saw the host, and the board with it, leave.
        E2E_VERIFY(waitUntil([&] { return guest.removed(m.hostId); }, 20000));
        QTest::qWait(1500);
        dismissNotices(host);
        saveE2eShot(QStringLiteral("03-playing"));

        // The host ends the playback with the top bar's Leave (Yes to "Would you like to end the
        // playback?", the box's other button than the default No). The stop is on the screen at
        // once, in the playback's chat that is still shown; the chat saved says it, once.
        const int redBefore = redInChatView(window);
        E2E_VERIFY(user.click(joinButton(size)));
        E2E_VERIFY(waitUntil([&] { return !(question = activeQuestionBox(window)).isEmpty(); }, 10000));
        saveE2eShot(QStringLiteral("04-end-playback"));
        E2E_VERIFY(LoginWindowUser(question).key(QStringLiteral("Tab")) && LoginWindowUser(question).key(QStringLiteral("space")));
        E2E_VERIFY(waitUntil([&] { return host.log().count(QStringLiteral("Disconnected: Your Call is Disconnected")) == 2; }, 15000));
        E2E_VERIFY(waitUntil([&] { return host.logged(QStringLiteral("Chat: Notice '[Playback Stopped]' without a sender")); }, 10000));
        E2E_VERIFY(waitUntil([&] { return redInChatView(window) > redBefore + 20; }, 10000));
        saveE2eShot(QStringLiteral("05-playback-stopped"));
        dismissNotices(host);
        const QString stoppedChat = host.home() + QStringLiteral("/chat-at-the-stop.txt");
        E2E_VERIFY(e2eSaveChatAs(host, stoppedChat));
        const QString atTheStop = readAll(stoppedChat);
        std::fprintf(stderr, "the host's chat at the playback's stop:\n%s\n", qPrintable(atTheStop));
        E2E_VERIFY(atTheStop.count(QStringLiteral("[Playback Stopped]")) == 1);

        // The host joins the meeting again with the top bar's Join, the room list still choosing
        // the meeting (under the account's user name, which the playback's join as a guest left
        // as the name): the meeting's chat does not tell of the playback.
        E2E_VERIFY(user.click(joinButton(size)));
        QString hostConnection;
        E2E_VERIFY(waitUntil([&] { return !(hostConnection = setUpsOf(m.data, kUser).value(0)).isEmpty(); }, 30000));
        E2E_VERIFY(waitUntil([&] { return host.log().count(QStringLiteral("Connected: You are now Connected to your Data Session")) == 3; }, 20000));
        QTest::qWait(2000);
        dismissNotices(host);
        saveE2eShot(QStringLiteral("06-rejoined"));
        // The meeting's public chat is on view, empty: no red notice in it.
        E2E_VERIFY(redInChatView(window) == 0);
        E2E_VERIFY(host.log().count(QStringLiteral("Chat: Notice '[Playback Stopped]'")) == 1);

        // The host shares its screen with the scene's Share Screen button, as on a first join:
        // the share settings come, and its screen reaches the data server.
        PatternWindow pattern;
        pattern.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pattern));
        E2E_VERIFY(user.click(shareScreenButton(size)));
        QString settings;
        E2E_VERIFY(waitUntil([&] { return !(settings = e2eWindowTitled(host, QStringLiteral("Share Screen Settings"))).isEmpty(); },
                             20000));
        saveE2eShot(QStringLiteral("07-share-settings"));
        const QString hostCall = e2eCallIdOf(m.data, hostConnection);
        E2E_VERIFY(!hostCall.isEmpty());
        E2E_VERIFY(LoginWindowUser(settings).click(e2eWindowGeometry(settings).width() - 58, 58));
        E2E_VERIFY(waitUntil([&] { return e2eWindowTitled(host, QStringLiteral("Share Screen Settings")).isEmpty(); }, 10000));
        E2E_VERIFY(waitUntil([&] { return e2eScreenPackets(m.data, hostCall) > 20; }, 20000));
        pattern.raise();
        QTest::qWait(3000);
        saveE2eShot(QStringLiteral("08-shared"));

        // The guest's viewer shows the host's screen across its presentation area, not beside a
        // board the host no longer shares: the pattern's blocks near the scale that fits the
        // 1280 x 1024 screen into the area (the window less its 240-pixel side column, and the
        // menu bar, the top bar and the view's tool bar above the area).
        const QString guestWindow = e2eMainWindow(guest);
        E2E_VERIFY(!guestWindow.isEmpty());
        const QRect guestAt = e2eWindowGeometry(guestWindow);
        const double fit = qMin((guestAt.width() - 250) / 1280.0, (guestAt.height() - 130) / 1024.0);
        int block = 0;
        waitUntil([&] {
            pattern.raise();
            const QImage guestView = QGuiApplication::primaryScreen()->grabWindow(WId(guestWindow.toULongLong())).toImage();
            block = cyanRun(guestView.copy(0, 0, guestAt.width() - 240, guestAt.height()));
            return block >= 0.75 * kBlock * fit;
        }, 10000);
        std::fprintf(stderr, "the guest's window %dx%d shows the pattern's blocks %d pixels wide (%.0f fill the area)\n",
                     guestAt.width(), guestAt.height(), block, kBlock * fit);
        saveE2eShot(QStringLiteral("09-guest-view"));
        E2E_VERIFY(block >= 0.75 * kBlock * fit);
        E2E_VERIFY(block <= 1.1 * kBlock * fit);

        E2E_VERIFY(guest.terminate());
        E2E_VERIFY(host.terminate());
    }
};

int main(int argc, char *argv[])
{
    PrivateDisplay display;
    QByteArray why;
    if (!display.start(1280, 1024, 24, &why)) {
        std::printf("SKIP   : TestPlaybackRejoinEndToEnd needs an X display: %s\n", why.constData());
        return 77;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("QT_XCB_GL_INTEGRATION", "none");
    QApplication app(argc, argv);
    TestPlaybackRejoinEndToEnd test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_playbackrejoinendtoend.moc"
