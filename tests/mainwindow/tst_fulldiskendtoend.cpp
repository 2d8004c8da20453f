// Saving onto a full disk, the whole program as the user meets it: the host saves the meeting's
// chat over a file it saved before, on a disk that is full (a small tmpfs of the test's own,
// which the client started from it sees). The user is told that the disk is full, the file is
// the old one byte for byte and nothing is left beside it; once there is room again the same save
// writes the conversation.
// A settings file with a line in it that is no setting: the client starts with what it could read
// and tells the user so in a notice over the login window and above it, also once the login
// window is brought forward; answered, it goes.
#include "tq4e2e.h"

#include "tests/support/privatemounts.h"

#include <QtWidgets/QApplication>

namespace {

QByteArray fullDiskRead(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestFullDiskEndToEnd : public QObject
{
    Q_OBJECT

    std::unique_ptr<WindowManager> m_windowManager;

private slots:
    void initTestCase() { E2E_START_DESKTOP(m_windowManager); }
    void cleanupTestCase() { m_windowManager.reset(); }

    void chatSavedOntoAFullDiskKeepsTheOldFile()
    {
        if (!PrivateMounts::available())
            QSKIP("no private mount namespace here");
        E2eMeeting m;
        const auto report = [&] { m.report(); };
        E2E_VERIFY(m.startServers() && m.hostSignsIn() && m.hostJoins());
        PrivateMounts mounts;
        const QString folder = m.host.home() + QStringLiteral("/full");
        E2E_VERIFY(mounts.mountTmpfs(folder, "size=256k"));
        const QString path = folder + QStringLiteral("/chat.txt");
        const QByteArray before("a conversation saved before\n");
        {
            QFile old(path);
            E2E_VERIFY(old.open(QIODevice::WriteOnly) && old.write(before) == before.size() && old.flush());
        }
        PrivateMounts::leaveRoom(folder, 0);

        // A line of the meeting's chat to save.
        E2E_VERIFY(m.data.command(QStringLiteral("PEER Carol")));
        E2E_VERIFY(m.data.waitFor(QStringLiteral("PEER ")));
        E2E_VERIFY(m.data.command(QStringLiteral("CHAT Carol * the line to keep")));
        E2E_VERIFY(waitUntil([&] { return m.host.logged(QStringLiteral("Chat: public line received from 'Carol'")); }, 10000));
        for (const QString &notice : m.host.windowsTitled(QStringLiteral("^Connected$")))
            LoginWindowUser(notice).key(QStringLiteral("Return"));

        E2E_VERIFY(e2eSaveChatAs(m.host, path));
        E2E_VERIFY(waitUntil([&] { return m.host.logged(QStringLiteral("Storage: The disk is full: %1 could not be written").arg(path)); },
                             30000));
        E2E_VERIFY(waitUntil([&] { return !m.host.windowsTitled(QStringLiteral("^TQ5$")).isEmpty(); }, 30000));
        saveE2eShot(QStringLiteral("fulldisk-01-told"));
        E2E_VERIFY(fullDiskRead(path) == before);
        E2E_VERIFY(QDir(folder).entryList(QDir::Files | QDir::Hidden) == (QStringList{QStringLiteral("chat.txt"), QStringLiteral("filler")}));
        for (const QString &notice : m.host.windowsTitled(QStringLiteral("^TQ5$")))
            LoginWindowUser(notice).key(QStringLiteral("Return"));

        // Room again: the same save replaces the file with the conversation.
        E2E_VERIFY(QFile::remove(folder + QStringLiteral("/filler")));
        E2E_VERIFY(e2eSaveChatAs(m.host, path));
        E2E_VERIFY(waitUntil([&] { return fullDiskRead(path).contains("the line to keep"); }, 30000));
        E2E_VERIFY(QDir(folder).entryList(QDir::Files | QDir::Hidden) == QStringList{QStringLiteral("chat.txt")});
        E2E_VERIFY(m.host.terminate());
    }

    void damagedSettingsNoticeStandsAboveTheLoginWindow()
    {
        E2eMeeting m;
        const auto report = [&] { m.report(); };
        E2E_VERIFY(m.startServers());
        Client &user = m.host;
        {
            QFile settings(user.home() + QStringLiteral("/.config/Quillmark/CorvaView.conf"));
            E2E_VERIFY(settings.open(QIODevice::Append) && settings.write("this line is no setting\n") > 0);
        }
        E2E_VERIFY(user.start({}));
        QString login, notice;
        E2E_VERIFY(waitUntil([&] { return !(login = user.loginWindow()).isEmpty(); }, 30000));
        E2E_VERIFY(waitUntil([&] { return !(notice = user.windowsTitled(QStringLiteral("^TQ5$")).value(0)).isEmpty(); }, 30000));
        // The log reaches its file by a queued call: it may follow the box.
        E2E_VERIFY(waitUntil([&] { return user.logged(QStringLiteral("Storage: Your settings file was damaged")); }, 10000));
        // Above every other window of the client, once the window manager has placed them all.
        const auto onTop = [&] {
            const QStringList others = user.windowsTitled(QStringLiteral("^TQ [0-9]"));
            return !others.isEmpty()
                && std::all_of(others.cbegin(), others.cend(), [&](const QString &other) { return e2eStackedAbove(notice, other); });
        };
        E2E_VERIFY(waitUntil(onTop, 10000));
        QTest::qWait(1000);
        E2E_VERIFY(onTop());
        // Over the login window, not in a corner of the screen.
        E2E_VERIFY(e2eWindowGeometry(login).contains(e2eWindowGeometry(notice).center()));
        saveE2eShot(QStringLiteral("damagedsettings-01-notice"));
        // The user brings the login window forward: the notice stays above it.
        E2E_VERIFY(!xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), login}).isNull());
        QTest::qWait(500);
        E2E_VERIFY(onTop());
        saveE2eShot(QStringLiteral("damagedsettings-02-login-forward"));
        // The user clicks its OK button (at its lower right).
        const QRect box = e2eWindowGeometry(notice);
        E2E_VERIFY(!box.isEmpty() && LoginWindowUser(notice).click(box.width() - 50, box.height() - 22));
        E2E_VERIFY(waitUntil([&] { return user.windowsTitled(QStringLiteral("^TQ5$")).isEmpty(); }, 10000));
        E2E_VERIFY(!user.loginWindow().isEmpty());
        E2E_VERIFY(user.terminate());
    }
};

int main(int argc, char *argv[])
{
    // The test's own file systems: entered before anything starts a thread.
    PrivateMounts::enter();
    PrivateDisplay display;
    QByteArray why;
    if (!display.start(1280, 1024, 24, &why)) {
        std::printf("SKIP   : TestFullDiskEndToEnd needs an X display: %s\n", why.constData());
        return 77;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("QT_XCB_GL_INTEGRATION", "none");
    QApplication app(argc, argv);
    TestFullDiskEndToEnd test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_fulldiskendtoend.moc"
