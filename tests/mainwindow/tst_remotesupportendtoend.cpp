// Remote support, the whole program twice, every step the users' own input. The guest (A) has a
// screen of its own (a second private display), so the supporter's injected input lands there
// and nowhere else. A joins at its login window with the access code followed by "rs" and declines
// the PIN it is asked for: it joins without the automatic mode (the service is not told of a
// supported guest). In the meeting A switches the automatic mode on from the Tools menu, with a
// PIN too short first (refused with a warning), then a valid one. The host (B, the meeting's
// moderator) offers A support from A's row in the participant list: A's client asks B's for the
// PIN, B types a wrong one and A refuses the support (A does not present, B is told); B offers
// again and types the right PIN: A presents, hands B remote control, and B's pointer over A's
// shared screen moves the pointer on A's display.
#include "tq4e2e.h"

#include <QtGui/QImage>
#include <QtWidgets/QApplication>

#include <X11/Xutil.h>

namespace {

const QString kSupportPin = QStringLiteral("27418536");

// The environment's display while the test acts on the guest's screen: xdotool and the programs
// started meanwhile run there.
class SupportDisplayScope
{
public:
    explicit SupportDisplayScope(const QByteArray &display) : m_previous(qgetenv("DISPLAY"))
    {
        qputenv("DISPLAY", display);
    }
    ~SupportDisplayScope() { qputenv("DISPLAY", m_previous); }

private:
    QByteArray m_previous;
};

// Where the pointer of the current display is, from xdotool; (-1, -1) when it cannot be read.
QPoint supportPointer()
{
    const QString text = xdotool({QStringLiteral("getmouselocation")});
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("x:(-?\\d+) y:(-?\\d+)")).match(text);
    return m.hasMatch() ? QPoint(m.captured(1).toInt(), m.captured(2).toInt()) : QPoint(-1, -1);
}

// Keys to whatever has the focus on the current display (a menu or a dialog already open).
bool supportKeys(const QStringList &keys)
{
    for (const QString &k : keys) {
        if (xdotool({QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("100"), k}).isNull())
            return false;
        QTest::qWait(250);
    }
    return true;
}

// The title of the window that has the keyboard on the current display.
QString supportFocusName()
{
    const QString id = xdotool({QStringLiteral("getwindowfocus")}).trimmed();
    return id.isEmpty() ? QString() : xdotool({QStringLiteral("getwindowname"), id}).trimmed();
}

// Text typed to whatever has the keyboard.
bool supportType(const QString &text)
{
    return !xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("60"), text}).isNull();
}

// While debugging: the whole of the current display into the folder KR_E2E_SHOTS names (the test's
// own application sees only its own display).
void supportShot(const QString &name)
{
    const QString dir = qEnvironmentVariable("KR_E2E_SHOTS");
    if (dir.isEmpty())
        return;
    Display *display = XOpenDisplay(nullptr);
    if (!display)
        return;
    const Window root = DefaultRootWindow(display);
    XWindowAttributes a{};
    XGetWindowAttributes(display, root, &a);
    if (XImage *image = XGetImage(display, root, 0, 0, a.width, a.height, AllPlanes, ZPixmap)) {
        QImage out(a.width, a.height, QImage::Format_RGB32);
        for (int y = 0; y < a.height; ++y)
            for (int x = 0; x < a.width; ++x)
                out.setPixel(x, y, QRgb(XGetPixel(image, x, y)));
        XDestroyImage(image);
        QDir().mkpath(dir);
        out.save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
    }
    XCloseDisplay(display);
}

// The data server's chat lines and client commands one connection passed on.
QStringList supportTexts(DataServerSim &data, const QString &connection)
{
    QStringList out;
    for (const QString &line : data.lines())
        if (line.startsWith(QStringLiteral("TEXT %1 ").arg(connection)))
            out << line;
    return out;
}

// The call identifier the data server saw a connection's call set up with.
QString supportCallId(DataServerSim &data, const QString &connection)
{
    const QString prefix = QStringLiteral("RECV %1 type=1 ").arg(connection);
    for (const QString &line : data.lines())
        if (line.startsWith(prefix))
            return line.section(QStringLiteral("id="), 1, 1).section(QLatin1Char(' '), 0, 0);
    return QString();
}

// The data server's packets of screen data (channel data and fragments) from the call: those of
// its channel connection, not the chat texts of its call's own connection.
int supportScreenPackets(DataServerSim &data, const QString &callId, const QString &callConnection)
{
    int n = 0;
    for (const QString &line : data.lines())
        if (line.startsWith(QLatin1String("RECV ")) && !line.startsWith(QStringLiteral("RECV %1 ").arg(callConnection))
            && (line.contains(QLatin1String(" type=16 ")) || line.contains(QLatin1String(" type=18 ")))
            && line.endsWith(QStringLiteral("id=") + callId))
            ++n;
    return n;
}

// The guest's lookups of the meeting (the signed-in host's carry its account).
QList<QJsonObject> guestLookups(const WebServiceSim &service)
{
    QList<QJsonObject> out;
    for (const QJsonObject &r : requestsOf(service, QStringLiteral("getSessionGuidFromPin")))
        if (queryValue(r, QStringLiteral("e")) != kUser)
            out << r;
    return out;
}

// The login window's join page (window coordinates).
const QPoint kSupportJoinTab(80, 100);
const QPoint kSupportJoinAccessCode(300, 60);
// In the host's main window: the guest's row in the participant list (below the host's own), and
// two points of the presentation area.
const QPoint kHostGuestRow(836, 178);
const QPoint kHostViewerFirst(250, 300);
const QPoint kHostViewerSecond(450, 500);

} // namespace

class TestRemoteSupportEndToEnd : public QObject
{
    Q_OBJECT

    std::unique_ptr<WindowManager> m_windowManager;
    // The guest's screen and its window manager.
    PrivateDisplay m_guestScreen;
    QByteArray m_guestDisplay;
    std::unique_ptr<WindowManager> m_guestWindowManager;

private slots:
    void initTestCase()
    {
        E2E_START_DESKTOP(m_windowManager);
        const QByteArray own = qgetenv("DISPLAY");
        QByteArray why;
        QVERIFY2(m_guestScreen.start(1024, 768, 24, &why), why.constData());
        m_guestDisplay = qgetenv("DISPLAY");
        m_guestWindowManager = std::make_unique<WindowManager>();
        const bool managed = m_guestWindowManager->start();
        qputenv("DISPLAY", own);
        QVERIFY2(managed, "openbox did not start on the guest's display");
    }
    void cleanupTestCase()
    {
        m_guestWindowManager.reset();
        m_guestScreen.stop();
        m_windowManager.reset();
    }

    void supporterTakesOverAfterThePin()
    {
        E2eMeeting m;
        const auto report = [&] {
            saveE2eShot(QStringLiteral("failed-host"));
            {
                SupportDisplayScope onGuest(m_guestDisplay);
                supportShot(QStringLiteral("failed-guest"));
            }
            m.report();
        };
        // The signed-in user hosts and moderates the meeting.
        m.hostSessionFields = QStringLiteral("<host>1</host><mod>1</mod><userType>2</userType>");
        // The host learns that the guest presents from its own grant coming back, as from the
        // service's data server; only then does it take control from the presenter.
        m.dataServerOptions = QStringList{QStringLiteral("--grant-echo")};
        E2E_VERIFY(m.startServers() && m.hostSignsIn() && m.hostJoins());
        Client &host = m.host, &guest = m.guest;
        DataServerSim &data = m.data;

        // 1. The guest joins at its login window with the access code and "rs" (a link for a
        // supported guest): it is asked for a PIN first, declines, and joins without the
        // automatic mode.
        {
            SupportDisplayScope onGuest(m_guestDisplay);
            E2E_VERIFY(guest.start({}));
            QString login;
            E2E_VERIFY(waitUntil([&] { return !(login = guest.loginWindow()).isEmpty(); }, 30000));
            LoginWindowUser user(login);
            QString pinQuestion;
            for (int attempt = 0; attempt < 3 && pinQuestion.isEmpty(); ++attempt) {
                E2E_VERIFY(user.click(kSupportJoinTab.x(), kSupportJoinTab.y()));
                QTest::qWait(500);
                E2E_VERIFY(user.fill(kSupportJoinAccessCode.x(), kSupportJoinAccessCode.y(), kAccessCode + QStringLiteral("rs"))
                           && user.key(QStringLiteral("Return")));
                waitUntil([&] { return !(pinQuestion = e2eWindowTitled(guest, QStringLiteral("Remote Support"))).isEmpty(); },
                          10000);
            }
            supportShot(QStringLiteral("01-guest-pin-question"));
            E2E_VERIFY(!pinQuestion.isEmpty());
            // A key sent while the question is still being mapped reaches nothing: the user
            // presses Escape again until it is gone.
            bool declined = false;
            for (int attempt = 0; attempt < 3 && !declined; ++attempt) {
                E2E_VERIFY(LoginWindowUser(pinQuestion).key(QStringLiteral("Escape")));
                declined = waitUntil([&] { return e2eWindowTitled(guest, QStringLiteral("Remote Support")).isEmpty(); }, 5000);
            }
            E2E_VERIFY(declined);
            E2E_VERIFY(waitUntil([&] { return setUpsOf(data, kGuestName).size() == 1; }, 30000));
            E2E_VERIFY(waitUntil([&] { return !(m.guestId = guest.ownClientId(kGuestName)).isEmpty(); }, 20000));
        }
        E2E_VERIFY(m.bothListBoth());
        // The meeting was looked up by its code without "rs", and not as a supported guest's.
        E2E_VERIFY(guestLookups(m.service).size() == 1);
        E2E_VERIFY(queryValue(guestLookups(m.service).first(), QStringLiteral("pin")) == kAccessCode);
        E2E_VERIFY(queryValue(guestLookups(m.service).first(), QStringLiteral("slavemode")).isEmpty());
        const QString guestSettings = guest.home() + QStringLiteral("/.config/Quillmark/CorvaView.conf");
        E2E_VERIFY(!QSettings(guestSettings, QSettings::IniFormat).value(QStringLiteral("pref_autoRemote")).toBool());

        // Each is told it is connected; Return closes the notice.
        QString hostWindow, guestWindow;
        E2E_VERIFY(waitUntil([&] { return !(hostWindow = e2eMainWindow(host)).isEmpty(); }, 20000));
        {
            QString box;
            if (waitUntil([&] { return !(box = e2eWindowTitled(host, QStringLiteral("Connected"))).isEmpty(); }, 10000))
                E2E_VERIFY(LoginWindowUser(box).key(QStringLiteral("Return")));
        }
        {
            SupportDisplayScope onGuest(m_guestDisplay);
            E2E_VERIFY(waitUntil([&] { return !(guestWindow = e2eMainWindow(guest)).isEmpty(); }, 20000));
            QString box;
            if (waitUntil([&] { return !(box = e2eWindowTitled(guest, QStringLiteral("Connected"))).isEmpty(); }, 10000))
                E2E_VERIFY(LoginWindowUser(box).key(QStringLiteral("Return")));
            supportShot(QStringLiteral("02-guest-joined"));
        }
        saveE2eShot(QStringLiteral("02-host-joined"));

        // 2. The guest switches the automatic mode on (Tools, "Set Automatic Remote Support"): a
        // PIN of two characters is refused with a warning and the question comes again; a valid
        // one switches the mode on, and its notice shows.
        {
            SupportDisplayScope onGuest(m_guestDisplay);
            LoginWindowUser user(guestWindow);
            E2E_VERIFY(user.key(QStringLiteral("alt+t")));
            QTest::qWait(600);
            supportShot(QStringLiteral("03-guest-tools"));
            // (The menu opens on its first entry.)
            E2E_VERIFY(supportKeys({QStringLiteral("Return")}));
            QString question;
            E2E_VERIFY(waitUntil([&] { return !(question = e2eWindowTitled(guest, QStringLiteral("Remote Support"))).isEmpty(); },
                                 10000));
            E2E_VERIFY(LoginWindowUser(question).type(QStringLiteral("12")) && LoginWindowUser(question).key(QStringLiteral("Return")));
            QString warning;
            E2E_VERIFY(waitUntil([&] { return !(warning = e2eWindowTitled(guest, QStringLiteral("Automatic Remote Support"))).isEmpty(); },
                                 10000));
            supportShot(QStringLiteral("05-guest-short-pin"));
            E2E_VERIFY(LoginWindowUser(warning).key(QStringLiteral("Return")));
            E2E_VERIFY(waitUntil([&] { return !(question = e2eWindowTitled(guest, QStringLiteral("Remote Support"))).isEmpty(); },
                                 10000));
            LoginWindowUser again(question);
            E2E_VERIFY(again.key(QStringLiteral("ctrl+a")) && again.type(kSupportPin) && again.key(QStringLiteral("Return")));
            E2E_VERIFY(waitUntil([&] { return !e2eWindowTitled(guest, QStringLiteral("Automatic Remote Support Mode")).isEmpty(); },
                                 10000));
            supportShot(QStringLiteral("06-guest-auto-mode"));
        }
        {
            const QSettings stored(guestSettings, QSettings::IniFormat);
            E2E_VERIFY(stored.value(QStringLiteral("pref_autoRemote")).toBool());
            E2E_VERIFY(stored.value(QStringLiteral("pref_autoRemoteAC")).toString() == kAccessCode);
        }
        QFile settingsFile(guestSettings);
        E2E_VERIFY(settingsFile.open(QIODevice::ReadOnly));
        E2E_VERIFY(!settingsFile.readAll().contains(kSupportPin.toUtf8()));
        settingsFile.close();

        const QString hostConnection = setUpsOf(data, kHostName).value(0);
        const QString guestConnection = setUpsOf(data, kGuestName).value(0);
        const QString guestCall = supportCallId(data, guestConnection);
        E2E_VERIFY(!guestCall.isEmpty());

        // The host offers the guest support from the guest's row in the participant list; the
        // guest's client asks the host's for the PIN, and the host types it into the box that
        // asks for it.
        const auto offerSupport = [&](const QString &pin) {
            const int pinRequests = supportTexts(data, guestConnection).filter(QStringLiteral("c:remotepin:{")).size();
            // A right click on the row opens its menu.
            if (xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), hostWindow}).isNull()
                || xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), hostWindow, QString::number(kHostGuestRow.x()),
                            QString::number(kHostGuestRow.y()), QStringLiteral("click"), QStringLiteral("3")})
                       .isNull())
                return false;
            QTest::qWait(800);
            saveE2eShot(QStringLiteral("07-host-row-menu"));
            // From the bottom: the three sort entries, "Disconnect", "Grant Moderator Rights", then
            // "Provide Remote Support".
            if (!supportKeys({QStringLiteral("Up"), QStringLiteral("Up"), QStringLiteral("Up"), QStringLiteral("Up"),
                              QStringLiteral("Up"), QStringLiteral("Up"), QStringLiteral("Return")}))
                return false;
            // The offer goes to the guest alone, naming the host's call.
            if (!waitUntil([&] { return supportTexts(data, hostConnection)
                                            .filter(QStringLiteral("to=%1 text=c:remotesupport:").arg(guestCall))
                                            .size() > 0; },
                           10000))
                return false;
            if (!waitUntil([&] { return supportTexts(data, guestConnection).filter(QStringLiteral("c:remotepin:{")).size() > pinRequests; },
                           20000))
                return false;
            // The box that asks for the PIN takes the keyboard (xdotool's search does not list the
            // main window's dialogs here, so the keys go to the focus).
            QString entry;
            if (!waitUntil([&] { return (entry = supportFocusName()) == QLatin1String("TQ5"); }, 10000))
                return false;
            saveE2eShot(QStringLiteral("08-host-pin-entry"));
            return supportType(pin) && supportKeys({QStringLiteral("Return")});
        };

        // 3. A wrong PIN: the guest refuses the support, does not present, and tells the host,
        // who is told that the request was declined.
        const QString wrongPin = QStringLiteral("94061725");
        E2E_VERIFY(offerSupport(wrongPin));
        E2E_VERIFY(waitUntil([&] { return guest.logged(QStringLiteral("Remote support PIN refused.")); }, 20000));
        E2E_VERIFY(waitUntil([&] { return supportTexts(data, guestConnection)
                                          .filter(QStringLiteral("to=%1 text=c:remotesupport:reject").arg(supportCallId(data, hostConnection)))
                                          .size() == 1; },
                             10000));
        // The PIN went scrambled, never as typed, and neither client logged it.
        const QStringList pins = supportTexts(data, hostConnection).filter(QStringLiteral("c:remotepin:PIN="));
        E2E_VERIFY(pins.size() == 1);
        E2E_VERIFY(!pins.first().contains(QStringLiteral("PIN=") + wrongPin));
        E2E_VERIFY(!host.logged(wrongPin) && !guest.logged(wrongPin));
        E2E_VERIFY(waitUntil([&] { return host.logged(QStringLiteral("Remote support request declined by the remote user.")); }, 10000));
        // The host reads why and closes the notice.
        E2E_VERIFY(waitUntil([&] { return supportFocusName() == QLatin1String("TQ5"); }, 10000));
        saveE2eShot(QStringLiteral("09-host-declined"));
        E2E_VERIFY(supportKeys({QStringLiteral("Return")}));
        QTest::qWait(3000);
        E2E_VERIFY(supportScreenPackets(data, guestCall, guestConnection) == 0);
        {
            SupportDisplayScope onGuest(m_guestDisplay);
            supportShot(QStringLiteral("10-guest-refused"));
        }

        // 4. The right PIN: the guest presents and hands the host remote control.
        E2E_VERIFY(offerSupport(kSupportPin));
        E2E_VERIFY(waitUntil([&] { return guest.logged(QStringLiteral("Remote support PIN accepted.")); }, 20000));
        E2E_VERIFY(waitUntil([&] { return supportScreenPackets(data, guestCall, guestConnection) >= 5; }, 30000));
        E2E_VERIFY(!host.logged(kSupportPin) && !guest.logged(kSupportPin));
        // The host is told it is doing remote control now, and closes the notice.
        E2E_VERIFY(waitUntil([&] { return supportFocusName() == QLatin1String("TQ5"); }, 20000));
        saveE2eShot(QStringLiteral("11-host-in-control"));
        E2E_VERIFY(supportKeys({QStringLiteral("Return")}));
        {
            SupportDisplayScope onGuest(m_guestDisplay);
            supportShot(QStringLiteral("12-guest-presenting"));
        }

        // 5. The host's pointer over the guest's shared screen moves the pointer on the guest's
        // display: to the right and down as the host's moves to the right and down.
        QTest::qWait(3000);
        saveE2eShot(QStringLiteral("13-host-viewing"));
        const auto guestPointer = [&] {
            SupportDisplayScope onGuest(m_guestDisplay);
            return supportPointer();
        };
        const auto hostPointsAt = [&](const QPoint &at) {
            return !xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), hostWindow, QString::number(at.x()),
                             QString::number(at.y())})
                        .isNull();
        };
        // A user whose first motion is lost moves the mouse again: each try nudges by a pixel.
        const auto hostMovesTo = [&](const QPoint &at, const QPoint &from, QPoint *seen) {
            int nudge = 0;
            return waitUntil([&] {
                if (!hostPointsAt(at + QPoint(nudge, nudge)))
                    return false;
                nudge = 1 - nudge;
                QTest::qWait(300);
                return (*seen = guestPointer()) != from;
            }, 15000);
        };
        const QPoint before = guestPointer();
        QPoint first;
        E2E_VERIFY(hostMovesTo(kHostViewerFirst, before, &first));
        QPoint second;
        E2E_VERIFY(hostMovesTo(kHostViewerSecond, first, &second));
        E2E_VERIFY(second.x() > first.x() && second.y() > first.y());

        // 6. The guest ends the support with "Stop Remote Support", the bar at the top left of its
        // screen while it presents under remote control: its client asks the presenter's call
        // (its own) to revoke control from the call that holds it, the host's.
        const QString hostCall = supportCallId(data, hostConnection);
        E2E_VERIFY(!hostCall.isEmpty());
        {
            SupportDisplayScope onGuest(m_guestDisplay);
            supportShot(QStringLiteral("14-guest-support-bar"));
            E2E_VERIFY(!xdotool({QStringLiteral("mousemove"), QStringLiteral("90"), QStringLiteral("14"), QStringLiteral("click"),
                                 QStringLiteral("1")})
                            .isNull());
        }
        const QString revoke = QStringLiteral("to=%1 text=c:revokecontrol:").arg(guestCall);
        QString revoked;
        E2E_VERIFY(waitUntil([&] {
            for (const QString &line : supportTexts(data, guestConnection))
                if (line.contains(revoke)) {
                    revoked = line.section(revoke, 1);
                    return true;
                }
            return false;
        }, 10000));
        const auto bare = [](QString id) { return id.remove(QLatin1Char('{')).remove(QLatin1Char('}')).toUpper(); };
        std::fprintf(stderr, "revokecontrol named '%s'; the host's call is '%s'\n", qPrintable(revoked), qPrintable(hostCall));
        E2E_VERIFY(bare(revoked) == bare(hostCall));

        E2E_VERIFY(guest.terminate());
        E2E_VERIFY(host.terminate());
    }
};

int main(int argc, char *argv[])
{
    PrivateDisplay display;
    QByteArray why;
    if (!display.start(1280, 1024, 24, &why)) {
        std::printf("SKIP   : TestRemoteSupportEndToEnd needs an X display: %s\n", why.constData());
        return 77;
    }
    // The test looks at the windows on that display.
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("QT_XCB_GL_INTEGRATION", "none");
    QApplication app(argc, argv);
    TestRemoteSupportEndToEnd test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_remotesupportendtoend.moc"
