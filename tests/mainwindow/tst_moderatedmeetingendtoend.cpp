// A moderated meeting, the whole program twice: the host signs in and joins by access code, a
// guest joins by a link, and every step is the users' own input on their windows (the scene's
// buttons and menus, the menu bar, the dialogs by keyboard). The host mutes everyone from the
// microphone's menu (the guest's microphone follows the service's "muteall:", the host's does
// not), locks the meeting with the lock button and unlocks it (the service's requests name the
// meeting; the button follows the server's "lock" and "unlock"), makes the guest the presenter
// from the guest's row and takes the right back (the guest's client follows the host's grant,
// which the data server passes on under the host's call), answers a participant's request for
// the presentation ("Make Mallory the presenter"), and makes the guest a moderator
// from "Manage Moderators" (the service is asked for the guest's client, the guest is told
// privately, and its window gains the moderators' lock button). The service's fan-out to the data
// server is played by the test, as the simulators are not connected.
#include "tq4e2e.h"

#include <QtWidgets/QApplication>

namespace {

// Places in a main window (window coordinates): the side column's buttons are laid out from its
// right edge.
struct MainWindowPlaces
{
    int width = 1024;
    QPoint micMenu() const { return {width - 80, 68}; }
    QPoint lockButton() const { return {width - 33, 68}; }
    // The participant list's second row (the host lists itself first, then the guest), away
    // from the row's quick-action corner at its left edge.
    QPoint guestRow() const { return {width - 150, 177}; }
    // A row's menu opens at the pointer: "Make Presenter" (or "Stop Presenting") is its fifth entry,
    // after the name, the version, the microphone and remote control.
    QPoint makePresenter = {60, 114};
};

// The same user at a menu or a dialog that is already open: keys and clicks go to the display
// without bringing the main window forward (which would close a menu).
bool moderatedPress(const QString &keys)
{
    return !xdotool({QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("150"), keys}).isNull();
}

bool moderatedKeys(const QStringList &keys)
{
    for (const QString &k : keys) {
        if (!moderatedPress(k))
            return false;
        QTest::qWait(250);
    }
    return true;
}

// A region of a window as it shows now (the window is expected in front).
QImage moderatedGrab(const QString &window, const QRect &region)
{
    return QGuiApplication::primaryScreen()
        ->grabWindow(WId(window.trimmed().toULongLong()), region.x(), region.y(), region.width(), region.height())
        .toImage();
}

// The data server's chat lines and client commands one connection passed on.
QStringList moderatedTexts(DataServerSim &data, const QString &connection)
{
    QStringList out;
    for (const QString &line : data.lines())
        if (line.startsWith(QStringLiteral("TEXT %1 ").arg(connection)))
            out << line;
    return out;
}

// A participant row's menu (right button on the row in the window), and a click on the entry at
// entry's offset from where the menu opened.
bool moderatedRowMenu(const QString &window, const QPoint &row, const QPoint &entry)
{
    // The window comes forward first (a key that does nothing).
    if (!LoginWindowUser(window).key(QStringLiteral("shift")))
        return false;
    QTest::qWait(300);
    if (xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), window, QString::number(row.x()),
                 QString::number(row.y()), QStringLiteral("click"), QStringLiteral("3")})
            .isNull())
        return false;
    QTest::qWait(800);
    saveE2eShot(QStringLiteral("row-menu"));
    return !xdotool({QStringLiteral("mousemove_relative"), QStringLiteral("--"), QString::number(entry.x()),
                     QString::number(entry.y()), QStringLiteral("click"), QStringLiteral("1")})
                .isNull();
}

} // namespace

class TestModeratedMeetingEndToEnd : public QObject
{
    Q_OBJECT

    std::unique_ptr<WindowManager> m_windowManager;

private slots:
    void initTestCase() { E2E_START_DESKTOP(m_windowManager); }
    void cleanupTestCase() { m_windowManager.reset(); }

    void hostModeratesTheGuest()
    {
        E2eMeeting m;
        const auto report = [&] {
            saveE2eShot(QStringLiteral("failed"));
            m.report();
        };
        // The signed-in user hosts the meeting: a moderator with the full menu.
        m.hostSessionFields = QStringLiteral("<host>1</host><mod>1</mod><userType>2</userType>");
        const QJsonArray rules = {
            commandRule(QStringLiteral("addModerator"), QStringLiteral("<result>true</result>")),
            commandRule(QStringLiteral("removeModerator"), QStringLiteral("<result>true</result>")),
            commandRule(QStringLiteral("lock"), QStringLiteral("<result>true</result>")),
            commandRule(QStringLiteral("unlock"), QStringLiteral("<result>true</result>")),
            commandRule(QStringLiteral("muteAll"), QStringLiteral("<result>true</result>")),
        };
        E2E_VERIFY(m.bothInMeeting(rules));
        Client &host = m.host, &guest = m.guest;
        DataServerSim &data = m.data;
        QString hostWindow, guestWindow;
        E2E_VERIFY(waitUntil([&] { return !(hostWindow = e2eMainWindow(host)).isEmpty()
                                          && !(guestWindow = e2eMainWindow(guest)).isEmpty(); }, 20000));
        LoginWindowUser hostUser(hostWindow), guestUser(guestWindow);
        // Each is told it is connected; Return closes the notice.
        for (Client *c : {&host, &guest}) {
            QString box;
            if (waitUntil([&] { return !(box = e2eWindowTitled(*c, QStringLiteral("Connected"))).isEmpty(); }, 10000))
                E2E_VERIFY(LoginWindowUser(box).key(QStringLiteral("Return")));
        }
        const MainWindowPlaces places{e2eWindowGeometry(hostWindow).width()};
        const QString hostConnection = setUpsOf(data, kHostName).value(0);
        saveE2eShot(QStringLiteral("01-joined"));

        // 1. The host mutes everyone from the microphone's menu: the service is asked to mute all
        // but the moderators, and sends every client the server command, which mutes the guest's
        // microphone and spares the host's.
        const int guestMuted = guest.logLines(QStringLiteral("VoIP: Mute Mic: 1")).size();
        const int hostMicChanges = host.logLines(QStringLiteral("VoIP: Mute Mic")).size();
        E2E_VERIFY(hostUser.click(places.micMenu().x(), places.micMenu().y()));
        QTest::qWait(800);
        saveE2eShot(QStringLiteral("02-micmenu"));
        E2E_VERIFY(moderatedKeys({QStringLiteral("Down"), QStringLiteral("Down"), QStringLiteral("Return")}));
        E2E_VERIFY(waitUntil([&] { return !requestsOf(m.service, QStringLiteral("muteAll")).isEmpty(); }, 10000));
        const QJsonObject muteAll = requestsOf(m.service, QStringLiteral("muteAll")).first();
        E2E_VERIFY(queryValue(muteAll, QStringLiteral("b")) == QLatin1String("1"));
        E2E_VERIFY(queryValue(muteAll, QStringLiteral("moderators")) == QLatin1String("0"));
        E2E_VERIFY(queryValue(muteAll, QStringLiteral("session")) == kAccessCode);
        E2E_VERIFY(data.command(QStringLiteral("SERVER * muteall:\\nb:true\\nmod:false")));
        E2E_VERIFY(waitUntil([&] { return guest.logLines(QStringLiteral("VoIP: Mute Mic: 1")).size() > guestMuted; }, 10000));
        QTest::qWait(500);
        E2E_VERIFY(host.logLines(QStringLiteral("VoIP: Mute Mic")).size() == hostMicChanges);

        // 2. The host locks the meeting with the lock button (and confirms), then unlocks it.
        E2E_VERIFY(hostUser.click(places.lockButton().x(), places.lockButton().y()));
        // The question has the focus.
        QTest::qWait(1500);
        saveE2eShot(QStringLiteral("03-lock"));
        E2E_VERIFY(moderatedPress(QStringLiteral("alt+y")));
        E2E_VERIFY(waitUntil([&] { return requestsOf(m.service, QStringLiteral("lock")).size() == 1; }, 10000));
        // The request names the running meeting.
        E2E_VERIFY(queryValue(requestsOf(m.service, QStringLiteral("lock")).first(), QStringLiteral("pin")) == kAccessCode);
        E2E_VERIFY(QUuid(queryValue(requestsOf(m.service, QStringLiteral("lock")).first(), QStringLiteral("session")))
                   == QUuid(QStringLiteral("{5e551000-0000-0000-0000-0000000000e2}")));
        // The service has the data server tell every client; the host's button shows the lock closed.
        // (The pointer rests away from the button, which it would light up.)
        const QRect lockRegion(places.lockButton() - QPoint(12, 10), QSize(24, 20));
        const auto lockLook = [&] {
            xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), hostWindow, QStringLiteral("300"),
                     QStringLiteral("400")});
            QTest::qWait(300);
            return moderatedGrab(hostWindow, lockRegion);
        };
        const QImage openLock = lockLook();
        E2E_VERIFY(data.command(QStringLiteral("SERVER * lock")));
        E2E_VERIFY(waitUntil([&] { return lockLook() != openLock; }, 10000));
        saveE2eShot(QStringLiteral("04-locked"));
        // Pressed again, it unlocks without a question.
        E2E_VERIFY(hostUser.click(places.lockButton().x(), places.lockButton().y()));
        E2E_VERIFY(waitUntil([&] { return requestsOf(m.service, QStringLiteral("unlock")).size() == 1; }, 10000));
        E2E_VERIFY(data.command(QStringLiteral("SERVER * unlock")));
        E2E_VERIFY(waitUntil([&] { return lockLook() == openLock; }, 10000));
        E2E_VERIFY(requestsOf(m.service, QStringLiteral("lock")).size() == 1);

        // 3. The host makes the guest the presenter from the guest's row in the participant list
        // ("Make Presenter"): the host's grant goes through the data server under the host's call,
        // the guest's client follows it (the host is the meeting's host), its share settings open
        // and the guest shares; the data server gets its screen data. The same entry, now "Stop
        // Presenting", takes the right back and the screen data stop.
        const QString guestConnection = setUpsOf(data, kGuestName).value(0);
        const QString hostCall = e2eCallIdOf(data, hostConnection);
        const QString guestCall = e2eCallIdOf(data, guestConnection);
        E2E_VERIFY(!hostCall.isEmpty() && !guestCall.isEmpty());
        const auto hostGrants = [&] {
            return data.lines().filter(QRegularExpression(QStringLiteral("^RECV %1 type=35 .*id=%2$").arg(hostConnection, hostCall))).size();
        };
        const int grantsBefore = hostGrants();
        const int guestGranted = guest.logLines(QStringLiteral("Data: Presentation Granted: *ME*")).size();
        E2E_VERIFY(moderatedRowMenu(hostWindow, places.guestRow(), places.makePresenter));
        E2E_VERIFY(waitUntil([&] { return hostGrants() > grantsBefore; }, 10000));
        E2E_VERIFY(waitUntil([&] { return guest.logLines(QStringLiteral("Data: Presentation Granted: *ME*")).size() > guestGranted; },
                             10000));
        E2E_VERIFY(!guest.logged(QStringLiteral("Moderation: refused")));
        QString settings;
        E2E_VERIFY(waitUntil([&] { return !(settings = e2eWindowTitled(guest, QStringLiteral("Share Screen Settings"))).isEmpty(); },
                             20000));
        saveE2eShot(QStringLiteral("07-guestpresenter"));
        const int screenBefore = e2eScreenPackets(data, guestCall);
        E2E_VERIFY(LoginWindowUser(settings).click(e2eWindowGeometry(settings).width() - 58, 58));
        E2E_VERIFY(waitUntil([&] { return e2eWindowTitled(guest, QStringLiteral("Share Screen Settings")).isEmpty(); }, 10000));
        E2E_VERIFY(waitUntil([&] { return e2eScreenPackets(data, guestCall) > screenBefore + 20; }, 20000));
        saveE2eShot(QStringLiteral("08-guestshares"));
        const int revokedBefore = guest.logLines(QStringLiteral("Data: Presentation Revoked: *ME*")).size();
        const int grantsBeforeRevoke = hostGrants();
        E2E_VERIFY(moderatedRowMenu(hostWindow, places.guestRow(), places.makePresenter));
        E2E_VERIFY(waitUntil([&] { return hostGrants() > grantsBeforeRevoke; }, 10000));
        E2E_VERIFY(waitUntil([&] { return guest.logLines(QStringLiteral("Data: Presentation Revoked: *ME*")).size() > revokedBefore; },
                             10000));
        QTest::qWait(2000);
        const int stopped = e2eScreenPackets(data, guestCall);
        QTest::qWait(2000);
        E2E_VERIFY(e2eScreenPackets(data, guestCall) == stopped);
        saveE2eShot(QStringLiteral("09-revoked"));

        // 4. A participant asks for the presentation: the request a client's "Request presentation?"
        // sends when answered Yes (the scripted participant Mallory sends it, as no control of an
        // ordinary participant leads to that question). The host's client, a moderator's, notes the
        // request and asks "Make Mallory the presenter"; Yes grants it, and the guest's client
        // follows the host's grant. The guest, an ordinary participant, is not asked.
        E2E_VERIFY(data.command(QStringLiteral("PEER Mallory")));
        E2E_VERIFY(data.waitFor(QStringLiteral("PEER "), 5000));
        QString mallory, malloryClient;
        for (const QString &line : data.lines())
            if (line.startsWith(QLatin1String("PEER "))) {
                mallory = QUuid(line.section(QLatin1Char(' '), 1, 1)).toString();
                malloryClient = QUuid(line.section(QLatin1Char(' '), 2, 2)).toString();
            }
        for (const Client *c : {&host, &guest})
            E2E_VERIFY(waitUntil([&] { return c->lists(malloryClient); }, 20000));
        QTest::qWait(1000);
        const auto presentationLines = [](const Client &c, const char *what, const QString &call) {
            int n = 0;
            for (const QString &line : c.logLines(QStringLiteral("Data: Presentation %1: ").arg(QLatin1String(what))))
                n += QUuid(line.section(QStringLiteral("Data: Presentation %1: ").arg(QLatin1String(what)), 1).trimmed()) == QUuid(call);
            return n;
        };
        E2E_VERIFY(hostUser.key(QStringLiteral("shift")));
        const int grantsBeforeRequest = hostGrants();
        E2E_VERIFY(data.command(QStringLiteral("REQUEST Mallory KMRP 0")));
        E2E_VERIFY(waitUntil([&] { return presentationLines(host, "Requested", mallory) == 1; }, 10000));
        QTest::qWait(1500);
        saveE2eShot(QStringLiteral("10-request"));
        E2E_VERIFY(moderatedPress(QStringLiteral("alt+y")));
        E2E_VERIFY(waitUntil([&] { return hostGrants() > grantsBeforeRequest; }, 10000));
        E2E_VERIFY(waitUntil([&] { return presentationLines(guest, "Granted", mallory) == 1; }, 10000));
        E2E_VERIFY(presentationLines(guest, "Requested", mallory) == 0);
        QTest::qWait(1000);
        // (Mallory's row offers no "Stop Presenting": a scripted participant announces no rights of
        // its own.) The server ends Mallory's presentation.
        E2E_VERIFY(data.command(QStringLiteral("GRANT %1 KMRP 1").arg(QUuid(mallory).toString(QUuid::WithoutBraces))));
        E2E_VERIFY(waitUntil([&] { return presentationLines(guest, "Revoked", mallory) == 1; }, 10000));
        saveE2eShot(QStringLiteral("11-requestdone"));

        // 5. The host makes the guest a moderator from "Manage Moderators" (Tools): the service is
        // asked for the guest's client, the host's client tells the guest privately, and the
        // guest's window gains the moderators' lock button.
        E2E_VERIFY(guestUser.key(QStringLiteral("shift")));
        QTest::qWait(500);
        const QRect guestLock(places.lockButton() - QPoint(12, 10), QSize(24, 20));
        const QImage ordinaryLook = moderatedGrab(guestWindow, guestLock);
        const int hostTexts = moderatedTexts(data, hostConnection).size();
        E2E_VERIFY(hostUser.key(QStringLiteral("alt+t")));
        QTest::qWait(500);
        E2E_VERIFY(moderatedKeys({QStringLiteral("Down"), QStringLiteral("Down"), QStringLiteral("Down"), QStringLiteral("Down"),
                                  QStringLiteral("Right")}));
        QTest::qWait(500);
        saveE2eShot(QStringLiteral("05-moderators"));
        E2E_VERIFY(moderatedPress(QStringLiteral("Return")));
        E2E_VERIFY(waitUntil([&] { return !requestsOf(m.service, QStringLiteral("addModerator")).isEmpty(); }, 10000));
        E2E_VERIFY(QUuid(queryValue(requestsOf(m.service, QStringLiteral("addModerator")).first(), QStringLiteral("guid")))
                   == QUuid(m.guestId));
        E2E_VERIFY(waitUntil([&] { return guest.logged(QStringLiteral("'moderator' = 'true'")); }, 10000));
        // (The command went privately to the guest's call.)
        E2E_VERIFY(waitUntil([&] { return !moderatedTexts(data, hostConnection).mid(hostTexts).filter(QStringLiteral("moderator")).isEmpty(); },
                             5000));
        E2E_VERIFY(moderatedTexts(data, hostConnection).mid(hostTexts).filter(QStringLiteral("to=* ")).filter(QStringLiteral("moderator")).isEmpty());
        E2E_VERIFY(guestUser.key(QStringLiteral("shift")));
        QTest::qWait(1500);
        saveE2eShot(QStringLiteral("06-guestmoderator"));
        E2E_VERIFY(moderatedGrab(guestWindow, guestLock) != ordinaryLook);


        E2E_VERIFY(guest.terminate());
        E2E_VERIFY(host.terminate());
    }
};

int main(int argc, char *argv[])
{
    PrivateDisplay display;
    QByteArray why;
    if (!display.start(1280, 1024, 24, &why)) {
        std::printf("SKIP   : TestModeratedMeetingEndToEnd needs an X display: %s\n", why.constData());
        return 77;
    }
    // The test looks at the windows on that display.
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("QT_XCB_GL_INTEGRATION", "none");
    QApplication app(argc, argv);
    TestModeratedMeetingEndToEnd test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_moderatedmeetingendtoend.moc"
