// A meeting whose data server goes away or stalls, the whole program twice: the host signs in and
// joins by access code, a guest follows a link.
// - The server stops and comes back: each client says the connection was lost (not the notice of
//   a user's own leaving); the host rejoins the same meeting with one key in the box it offers,
//   the guest (whose link asks to reconnect always) redials by itself; both keep the chat.
//   The chat view shows the conversation from before at once, and "Save to File..." writes it.
// - The server stalls (SIGSTOP) for 20 s: each client shows that the meeting is not answering,
//   without taking the keys from the host's half-typed chat line, which goes out whole; the
//   notice goes when the server's keep-alives come again.
// - A server that never sends keep-alives stops reading with its connections open: the host,
//   presenting, sees what it sends no longer drain and is told within three of its own
//   keep-alive intervals; once the server reads again the share goes on and the notice goes.
#include "tq4e2e.h"

#include <QtCore/QRandomGenerator>
#include <QtCore/QTimer>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <csignal>

namespace {

bool serverLossClosed(DataServerSim &data, const QString &connection)
{
    return data.lines().contains(QStringLiteral("CLOSED %1").arg(connection));
}

// Answers the client's visible boxes with this title by Return, each brought forward first; a
// box that another window took the focus from before the key came is answered again.
bool serverLossAnswer(const Client &client, const QString &title)
{
    const QString pattern = QStringLiteral("^%1$").arg(title);
    for (int attempt = 0; attempt < 5; ++attempt) {
        const QStringList boxes = client.windowsTitled(pattern);
        if (boxes.isEmpty())
            return true;
        for (const QString &box : boxes)
            LoginWindowUser(box).key(QStringLiteral("Return"));
        waitUntil([&] { return client.windowsTitled(pattern).isEmpty(); }, 2000);
    }
    return client.windowsTitled(pattern).isEmpty();
}

// The text chat's input line, at the foot of the main window's side column (window coordinates).
QPoint serverLossChatInput(const QRect &window) { return QPoint(window.width() - 131, window.height() - 50); }

// What "Save to File..." in the chat view writes into a new file of the client's home; null when
// no file was written.
QString serverLossSavedChat(const Client &client, const QString &name)
{
    const QString path = client.home() + QLatin1Char('/') + name;
    if (!e2eSaveChatAs(client, path))
        return QString();
    QFile file(path);
    waitUntil([&] { return file.exists() && file.size() > 0; }, 10000);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// A corner of the desktop that never rests: noise, new five times a second, which no codec
// makes small, so that a presenter of the desktop always has something to send.
class ServerLossNoise : public QWidget
{
public:
    ServerLossNoise()
    {
        setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::X11BypassWindowManagerHint);
        setGeometry(QRect(QPoint(0, 0), QSize(320, 240)));
        connect(&m_tick, &QTimer::timeout, this, [this] { update(); });
        m_tick.start(200);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QImage noise(size(), QImage::Format_RGB32);
        for (int y = 0; y < noise.height(); ++y) {
            auto *line = reinterpret_cast<quint32 *>(noise.scanLine(y));
            QRandomGenerator::global()->fillRange(line, noise.width());
        }
        QPainter(this).drawImage(0, 0, noise);
    }

private:
    QTimer m_tick;
};

} // namespace

class TestServerLossEndToEnd : public QObject
{
    Q_OBJECT

    std::unique_ptr<WindowManager> m_windowManager;

private slots:
    void initTestCase() { E2E_START_DESKTOP(m_windowManager); }
    void cleanupTestCase() { m_windowManager.reset(); }

    // The host has no redial rule and rejoins with one key; the guest's link carries the
    // reconnect-always letter and redials by itself. Both keep the chat from before.
    void lostServerIsToldAndRejoined()
    {
        E2eMeeting m;
        const auto report = [&] { m.report(); };
        E2E_VERIFY(m.startServers() && m.hostSignsIn() && m.hostJoins());
        E2E_VERIFY(m.guest.start({QStringLiteral("corvaview:%1|r").arg(kAccessCode)}));
        E2E_VERIFY(waitUntil([&] { return !(m.guestId = m.guest.ownClientId(kGuestName)).isEmpty(); }, 30000));
        E2E_VERIFY(m.bothListBoth());
        // A line of the meeting's chat that both saw.
        E2E_VERIFY(m.data.command(QStringLiteral("PEER Carol")));
        E2E_VERIFY(m.data.waitFor(QStringLiteral("PEER ")));
        E2E_VERIFY(m.data.command(QStringLiteral("CHAT Carol * hello before")));
        for (Client *c : {&m.host, &m.guest})
            E2E_VERIFY(waitUntil([&] { return c->logged(QStringLiteral("Chat: public line received from 'Carol'")); }, 10000));

        const quint16 port = m.data.port;
        m.data.stop();
        for (Client *c : {&m.host, &m.guest}) {
            E2E_VERIFY(waitUntil([&] { return c->logged(QStringLiteral("Data: Connection to the data server lost")); }, 20000));
            // Not the notice of a user's own leaving.
            E2E_VERIFY(waitUntil([&] { return c->logged(QStringLiteral("Connection Lost: The connection to the meeting was lost.")); }, 10000));
            E2E_VERIFY(!c->logged(QStringLiteral("Disconnected: Your Call is Disconnected")));
        }
        // Without a redial rule the host is offered to rejoin; the guest redials by itself.
        E2E_VERIFY(waitUntil([&] { return !m.host.windowsTitled(QStringLiteral("^Rejoin Meeting$")).isEmpty(); }, 20000));
        E2E_VERIFY(waitUntil([&] { return m.guest.logged(QStringLiteral("Redial: try 1 in 30000 ms")); }, 10000));
        E2E_VERIFY(m.guest.windowsTitled(QStringLiteral("^Rejoin Meeting$")).isEmpty());

        // The server comes back on its port: one key in the box rejoins the host, the guest is
        // back within a minute of the server's return.
        QTest::qWait(3000);
        E2E_VERIFY(m.data.start({QStringLiteral("--port"), QString::number(port), QStringLiteral("--lifetime"),
                                 QStringLiteral("600")}));
        QElapsedTimer back;
        back.start();
        E2E_VERIFY(serverLossAnswer(m.host, QStringLiteral("Rejoin Meeting")));
        E2E_VERIFY(waitUntil([&] { return setUpsOf(m.data, kHostName).size() == 1; }, 30000));
        E2E_VERIFY(m.host.logged(QStringLiteral("Rejoining meeting '%1'").arg(kAccessCode)));
        E2E_VERIFY(waitUntil([&] { return setUpsOf(m.data, kGuestName).size() == 1; }, 60000));
        std::fprintf(stderr, "the guest was back %lld ms after the server\n", back.elapsed());
        // The chat shows what it showed before, at once: the conversation on view holds the line,
        // and "Save to File..." writes it.
        for (Client *c : {&m.host, &m.guest})
            E2E_VERIFY(waitUntil([&] { return c->logged(QStringLiteral("Chat: the conversations of meeting %1 are kept from before").arg(kAccessCode)); },
                                 20000));
        for (Client *c : {&m.host, &m.guest}) {
            for (const QString &notice : c->windowsTitled(QStringLiteral("^Connected$")))
                LoginWindowUser(notice).key(QStringLiteral("Return"));
            const QString saved = serverLossSavedChat(*c, QStringLiteral("chat-after-rejoin.txt"));
            std::fprintf(stderr, "saved after the rejoin:\n%s\n", qPrintable(saved));
            E2E_VERIFY(saved.contains(QStringLiteral("hello before")));
        }
        E2E_VERIFY(m.guest.terminate());
        E2E_VERIFY(m.host.terminate());
    }

    void stalledServerIsNoticed()
    {
        E2eMeeting m;
        const auto report = [&] { m.report(); };
        m.dataServerOptions = QStringList{QStringLiteral("--keepalive-ms"), QStringLiteral("1000")};
        // The meeting allows public chat.
        m.sessionFields = QStringLiteral("<pu>1</pu><pr>1</pr>");
        E2E_VERIFY(m.bothInMeeting());
        const qint64 server = m.data.pid();
        E2E_VERIFY(server > 0);
        // The host starts a chat line.
        const QString window = e2eMainWindow(m.host);
        const QRect geometry = e2eWindowGeometry(window);
        E2E_VERIFY(!window.isEmpty() && !geometry.isEmpty());
        for (const QString &notice : m.host.windowsTitled(QStringLiteral("^Connected$")))
            LoginWindowUser(notice).key(QStringLiteral("Return"));
        LoginWindowUser typist(window);
        const QPoint input = serverLossChatInput(geometry);
        E2E_VERIFY(typist.click(input.x(), input.y()) && typist.type(QStringLiteral("typed before ")));
        // The clients time the server's keep-alives (two on a connection give the interval).
        QTest::qWait(3000);
        QElapsedTimer stalled;
        stalled.start();
        E2E_VERIFY(::kill(pid_t(server), SIGSTOP) == 0);
        // Three keep-alive intervals, at least 5 s, then the next check of the second.
        bool noticed = true;
        for (Client *c : {&m.host, &m.guest})
            noticed = noticed && waitUntil([&] { return !c->windowsTitled(QStringLiteral("^Meeting Not Answering$")).isEmpty(); }, 19000);
        // The notice came by itself: the host types on where the keys went, and ends the line with
        // Return, which neither the notice takes nor closes it.
        const bool typedOn = !xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"),
                                       QStringLiteral("and after")}).isNull()
            && !xdotool({QStringLiteral("key"), QStringLiteral("Return")}).isNull();
        QTest::qWait(500);
        const bool noticeStayed = !m.host.windowsTitled(QStringLiteral("^Meeting Not Answering$")).isEmpty();
        QTest::qWait(int(qMax<qint64>(0, 20000 - stalled.elapsed())));
        ::kill(pid_t(server), SIGCONT);
        E2E_VERIFY(noticed);
        E2E_VERIFY(typedOn && noticeStayed);
        // The line reaches the server whole once it answers again.
        const QString hostConnection = setUpsOf(m.data, kHostName).value(0);
        E2E_VERIFY(waitUntil([&] {
            for (const QString &line : m.data.lines())
                if (line.startsWith(QStringLiteral("TEXT %1 ").arg(hostConnection)) && line.contains(QStringLiteral("typed before and after")))
                    return true;
            return false;
        }, 20000));
        for (Client *c : {&m.host, &m.guest}) {
            E2E_VERIFY(waitUntil([&] { return c->windowsTitled(QStringLiteral("^Meeting Not Answering$")).isEmpty(); }, 15000));
            E2E_VERIFY(waitUntil([&] { return c->logged(QStringLiteral("Data: Meeting answering again")); }, 10000));
        }
        // The meeting went on: both are still connected.
        E2E_VERIFY(!serverLossClosed(m.data, setUpsOf(m.data, kHostName).value(0)));
        E2E_VERIFY(!serverLossClosed(m.data, setUpsOf(m.data, kGuestName).value(0)));
        E2E_VERIFY(m.guest.terminate());
        E2E_VERIFY(m.host.terminate());
    }

    // A server that never sends keep-alives stops reading and keeps the connections open. Only a
    // client that sends more than the server's socket takes in can see it: the host, presenting a
    // desktop that changes all the time, is told within three of its own keep-alive intervals
    // (90 s) of what it sent no longer draining. Once the server reads again, what waited reaches
    // it, the share goes on and the notice goes.
    void stallWithoutKeepAlivesIsNoticed()
    {
        E2eMeeting m;
        const auto report = [&] { m.report(); };
        m.sessionFields = QStringLiteral("<pu>1</pu><pr>1</pr>");
        // A server whose sockets hold little of what it does not read: on a busy machine the share
        // changes slowly, and megabytes of a grown loopback buffer would take it minutes to fill
        // before anything waits at all.
        m.dataServerOptions << QStringLiteral("--receive-buffer") << QStringLiteral("65536");
        E2E_VERIFY(m.bothInMeeting());
        for (const QString &notice : m.host.windowsTitled(QStringLiteral("^Connected$")))
            LoginWindowUser(notice).key(QStringLiteral("Return"));
        const QString hostConnection = setUpsOf(m.data, kHostName).value(0);

        // The host is made the presenter and shares its desktop, a corner of which never rests.
        ServerLossNoise noise;
        noise.show();
        E2E_VERIFY(QTest::qWaitForWindowExposed(&noise));
        const QString hostCall = e2eCallIdOf(m.data, hostConnection);
        E2E_VERIFY(!hostCall.isEmpty());
        E2E_VERIFY(m.data.command(QStringLiteral("GRANT %1 KMRP 0").arg(hostCall)));
        QString settings;
        E2E_VERIFY(waitUntil([&] { return !(settings = e2eWindowTitled(m.host, QStringLiteral("Share Screen Settings"))).isEmpty(); },
                             20000));
        E2E_VERIFY(LoginWindowUser(settings).click(e2eWindowGeometry(settings).width() - 58, 58));
        E2E_VERIFY(waitUntil([&] { return e2eScreenPackets(m.data, hostCall) > 20; }, 20000));

        E2E_VERIFY(m.data.command(QStringLiteral("SILENCE 1")));
        E2E_VERIFY(m.data.waitFor(QStringLiteral("SILENCE 1")));
        QElapsedTimer unread;
        unread.start();
        const QString notAnswering = QStringLiteral("^Meeting Not Answering$");
        E2E_VERIFY(waitUntil([&] { return !m.host.windowsTitled(notAnswering).isEmpty(); }, 130000));
        std::fprintf(stderr, "the host was told %lld ms after the server stopped reading\n", unread.elapsed());
        E2E_VERIFY(unread.elapsed() >= 85000);
        E2E_VERIFY(m.host.logged(QStringLiteral("Data: Meeting not answering")));
        saveE2eShot(QStringLiteral("stall-told"));

        // The server reads again: the share goes on, and the notice goes.
        const int screenHeld = e2eScreenPackets(m.data, hostCall);
        E2E_VERIFY(m.data.command(QStringLiteral("SILENCE 0")));
        E2E_VERIFY(waitUntil([&] { return e2eScreenPackets(m.data, hostCall) > screenHeld + 20; }, 30000));
        E2E_VERIFY(waitUntil([&] { return m.host.windowsTitled(notAnswering).isEmpty(); }, 20000));
        E2E_VERIFY(waitUntil([&] { return m.host.logged(QStringLiteral("Data: Meeting answering again")); }, 10000));
        E2E_VERIFY(!serverLossClosed(m.data, hostConnection));
        E2E_VERIFY(m.guest.terminate());
        E2E_VERIFY(m.host.terminate());
    }
};

int main(int argc, char *argv[])
{
    PrivateDisplay display;
    QByteArray why;
    if (!display.start(1280, 1024, 24, &why)) {
        std::printf("SKIP   : TestServerLossEndToEnd needs an X display: %s\n", why.constData());
        return 77;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("QT_XCB_GL_INTEGRATION", "none");
    QApplication app(argc, argv);
    TestServerLossEndToEnd test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_serverlossendtoend.moc"
