// scripts/run as a user tries it: started without flags on a private display, it starts the
// service's stand-ins and the client in a profile of its own and prints how to get in; the user
// signs in with the printed account, opens the meeting's link, and a second scripts/run --guest
// with a printed access code joins it. Both list each other, a chat line crosses, a recording the
// host starts and stops is listed on the room page (which the host's client tells of it) and its
// stop told under nobody's name, the guest plays it back by its number, System Information shows
// the client's own text, a picture pasted onto the shared board is stored and checked with the
// stand-ins and its link sent, the board's text windows close with the edit, "Leave and End
// Meeting" sends the guest out with the meeting's end notice and a logout leaves the login window
// alone; where kamailio and sipp are installed, each client's voice call to the meeting's
// conference is answered. When the first client ends, every process its scripts/run started (the
// voice server and its conference too) has ended, and nothing was written outside the run folder
// and the build folder. Two runs at once, a port taken and a guest without stand-ins are refused
// cleanly.
#include "tq4e2e.h"
#include "tests/telephony/sippeers.h"

#include <QtCore/QDirIterator>
#include <QtCore/QSettings>

#include <algorithm>
#include <QtCore/QUuid>
#include <QtGui/QImage>
#include <QtNetwork/QTcpServer>

namespace {

const QString kRecordingName = QStringLiteral("Quarter figures");
// The scene's record button, in the session tool bar above the participant list.
const QPoint kRecordButton(804, 105);
// The top bar's Share Board button, and the board's text and select tools in its tool bar at the
// left.
const QPoint kShareBoardButton(890, 52);
const QPoint kTextTool(17, 612);
const QPoint kSelectTool(22, 366);
// The menu bar's File menu and its Logout item.
const QPoint kFileMenu(19, 7);
const QPoint kLogoutItem(56, 265);

void runShot(const QString &name) { saveE2eShot(name); }

QString readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Two free consecutive ports on 127.0.0.1 (the stand-ins' origin and echo endpoint).
quint16 freePortPair()
{
    for (int attempt = 0; attempt < 50; ++attempt) {
        QTcpServer first;
        if (!first.listen(QHostAddress::LocalHost, 0) || first.serverPort() >= 65535)
            continue;
        QTcpServer second;
        if (second.listen(QHostAddress::LocalHost, first.serverPort() + 1))
            return first.serverPort();
    }
    return 0;
}

// The processes whose environment holds this mark: everything one scripts/run started carries it.
QList<qint64> processesMarked(const QString &mark)
{
    QList<qint64> out;
    const QByteArray needle = "KR_RUN_E2E_MARK=" + mark.toLatin1();
    for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool number = false;
        const qint64 pid = entry.toLongLong(&number);
        if (!number || pid == QCoreApplication::applicationPid())
            continue;
        QFile environ(QStringLiteral("/proc/%1/environ").arg(entry));
        if (!environ.open(QIODevice::ReadOnly))
            continue;
        // A zombie (ended, not yet reaped) has an empty environment.
        if (environ.readAll().split('\0').contains(needle))
            out << pid;
    }
    return out;
}

// The child of a process that runs the program (or script) of this name, or 0: by its command
// line, since a program may rename its main thread, which renames the process's comm.
qint64 childNamed(qint64 parent, const QString &name)
{
    for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString stat = readAll(QStringLiteral("/proc/%1/stat").arg(entry));
        // pid (comm) state ppid ...
        const int close = stat.lastIndexOf(QLatin1Char(')'));
        const QStringList rest = close < 0 ? QStringList() : stat.mid(close + 2).split(QLatin1Char(' '));
        if (rest.size() < 2 || rest.at(1).toLongLong() != parent)
            continue;
        // The program, or the script its interpreter runs.
        QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(entry));
        const QList<QByteArray> command = cmdline.open(QIODevice::ReadOnly) ? cmdline.readAll().split('\0') : QList<QByteArray>();
        for (int i = 0; i < qMin(2, command.size()); ++i)
            if (QFileInfo(QString::fromLocal8Bit(command.at(i))).fileName() == name)
                return entry.toLongLong();
    }
    return 0;
}

// The processes with this mark that run the program of this name.
QList<qint64> markedRunning(const QString &mark, const QString &name)
{
    QList<qint64> out;
    for (qint64 pid : processesMarked(mark)) {
        QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(pid));
        const QByteArray program = cmdline.open(QIODevice::ReadOnly) ? cmdline.readAll().split('\0').value(0) : QByteArray();
        if (QFileInfo(QString::fromLocal8Bit(program)).fileName() == name)
            out << pid;
    }
    return out;
}

// Files below dir changed since the time, leaving out the folders named.
QStringList changedSince(const QString &dir, const QDateTime &since, const QStringList &leaveOut = QStringList())
{
    QStringList out;
    QDirIterator it(dir, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        bool skipped = false;
        for (const QString &prefix : leaveOut)
            skipped = skipped || path == prefix || path.startsWith(prefix + QLatin1Char('/'));
        if (skipped)
            continue;
        const QFileInfo info = it.fileInfo();
        if (!info.isDir() && info.lastModified() >= since)
            out << path;
    }
    return out;
}

// One scripts/run, started the way a user starts it in a terminal, with the test's home, temporary
// folder, run folder and ports; its output (standard output and errors) is kept.
class RunScript
{
public:
    RunScript(const QString &folder, const QString &name) : m_folder(folder), m_name(name)
    {
        m_mark = QUuid::createUuid().toString(QUuid::WithoutBraces);
    }
    ~RunScript() { stop(); }

    bool start(const QStringList &arguments, const QProcessEnvironment &base)
    {
        QProcessEnvironment env = base;
        env.insert(QStringLiteral("KR_RUN_E2E_MARK"), m_mark);
        m_process.setProcessEnvironment(env);
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.setStandardOutputFile(outputPath());
        m_process.start(QStringLiteral("bash"), QStringList{qEnvironmentVariable("KR_SOURCE_DIR") + QStringLiteral("/scripts/run")} + arguments);
        return m_process.waitForStarted(10000);
    }
    QString output() const { return readAll(outputPath()); }
    QString outputPath() const { return m_folder + QStringLiteral("/%1-output.txt").arg(m_name); }
    bool ended(int timeoutMs) { return m_process.state() == QProcess::NotRunning || m_process.waitForFinished(timeoutMs); }
    int exitCode() const { return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1; }
    qint64 pid() const { return m_process.processId(); }
    qint64 client() const { return m_process.state() == QProcess::Running ? childNamed(pid(), QStringLiteral("tq4")) : 0; }
    QString mark() const { return m_mark; }
    void stop()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.terminate();
            if (!m_process.waitForFinished(30000)) {
                m_process.kill();
                m_process.waitForFinished(5000);
            }
        }
        // Whatever it left behind goes with the test.
        for (qint64 pid : processesMarked(m_mark))
            ::kill(pid_t(pid), SIGKILL);
    }
    // Its output, and the processes of its own still running (a run that ends leaves none).
    QString describe() const
    {
        QString left;
        for (qint64 pid : processesMarked(m_mark)) {
            QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(pid));
            if (cmdline.open(QIODevice::ReadOnly))
                left += QStringLiteral("  %1 %2\n").arg(pid).arg(QString::fromLocal8Bit(cmdline.readAll().replace('\0', ' ')));
        }
        return QStringLiteral("--- %1 output:\n%2\n").arg(m_name, output().right(4000))
               + (left.isEmpty() ? QString() : QStringLiteral("--- %1's processes still running:\n%2").arg(m_name, left));
    }

private:
    QString m_folder, m_name, m_mark;
    ChildProcess m_process;
};

// A profile of scripts/run: its client's logs.
struct RunProfile
{
    QString dir;
    QString log() const
    {
        QString all;
        const QDir logs(dir + QStringLiteral("/Documents/tq5/logs"));
        for (const QString &name : logs.entryList({QStringLiteral("*.log")}, QDir::Files, QDir::Name))
            all += readAll(logs.filePath(name));
        return all;
    }
    bool logged(const QString &text) const { return log().contains(text); }
    bool voiceConnected() const
    {
        return !log().split(QLatin1Char('\n')).filter(QStringLiteral("VoIP: Call ")).filter(QStringLiteral(" Connected")).isEmpty();
    }
    QString ownClientId(const QString &name) const
    {
        const QRegularExpression own(QStringLiteral("Data: Participant Enter: '%1' client-guid:'(\\{[0-9a-f-]+\\})'")
                                         .arg(QRegularExpression::escape(name)));
        return own.match(log()).captured(1);
    }
    bool lists(const QString &clientId) const
    {
        return !clientId.isEmpty() && logged(QStringLiteral("KrParticipantList: Participant added with guid: %1").arg(clientId));
    }
    // The environment scripts/run gives its client (a link opened on the desktop starts the program
    // with it, and the running client takes the link).
    QProcessEnvironment environment(const QProcessEnvironment &base) const
    {
        QProcessEnvironment env = withPrivateHome(base, dir);
        env.insert(QStringLiteral("TMPDIR"), dir + QStringLiteral("/tmp"));
        env.insert(QStringLiteral("KR_SAVE_LOGS"), QStringLiteral("1"));
        return env;
    }
};

// The visible windows of a process whose titles match.
QStringList windowsOf(qint64 pid, const QString &title)
{
    QStringList out;
    for (const QString &id : xdotool({QStringLiteral("search"), QStringLiteral("--all"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                                      QString::number(pid), QStringLiteral("--name"), title})
                                 .split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        out << id.trimmed();
    return out;
}

// The login window (narrower than the main window, wider than a tray icon), or the main window.
QString clientWindow(qint64 pid, bool main)
{
    for (const QString &id : windowsOf(pid, QStringLiteral("^TQ [0-9]"))) {
        const int width = e2eWindowGeometry(id).width();
        if (main ? width >= 800 : (width > 100 && width < 800))
            return id;
    }
    return QString();
}

// The login window's join page: its tab and its access-code field.
const QPoint kJoinTab(80, 100);
const QPoint kJoinAccessCode(300, 60);

QString activeWindowTitle() { return xdotool({QStringLiteral("getactivewindow"), QStringLiteral("getwindowname")}).trimmed(); }

} // namespace

class TestRunScriptEndToEnd : public QObject
{
    Q_OBJECT

    std::unique_ptr<WindowManager> m_windowManager;
    QTemporaryDir m_dir;
    QProcessEnvironment m_env;
    // The clients' sound, when the stand-ins have voice: a private sound server with silent devices.
    PulseServer m_pulse;
    bool m_voice = false;

    // The user's environment: a home and a temporary folder of the test's, the run folder and
    // ports of the test's, the client the test build made (the script builds none then).
    QProcessEnvironment userEnvironment(const QString &runDir, quint16 port) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR", "XAUTHORITY"})
            env.remove(QString::fromLatin1(name));
        env.insert(QStringLiteral("HOME"), m_dir.filePath(QStringLiteral("home")));
        env.insert(QStringLiteral("TMPDIR"), m_dir.filePath(QStringLiteral("tmp")));
        env.insert(QStringLiteral("KR_RUN_DIR"), runDir);
        env.insert(QStringLiteral("KR_RUN_PORT"), QString::number(port));
        // Nothing chooses the client's rendering for it: it finds out itself, as at a user's.
        env.remove(QStringLiteral("QT_XCB_GL_INTEGRATION"));
        env.remove(QStringLiteral("QT_QUICK_BACKEND"));
        return env;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("home"))) && QDir().mkpath(m_dir.filePath(QStringLiteral("tmp"))));
        QVERIFY2(QFileInfo::exists(qEnvironmentVariable("KR_SOURCE_DIR") + QStringLiteral("/scripts/run")), "KR_SOURCE_DIR names the sources");
        QString missing;
        m_voice = SipPeers::havePrograms(&missing);
        if (m_voice)
            QVERIFY(m_pulse.start());
        else
            qInfo("%s is not installed: the meeting is checked without voice", qPrintable(missing));
    }

    // A second scripts/run while one runs, one whose port is taken and a guest without stand-ins
    // each say so and end with 1, leaving no process behind; the first run goes on and stops all
    // it started when it is ended. The client here is a stand-in that waits to be ended.
    void refusedStartsEndCleanly()
    {
        const QString bin = m_dir.filePath(QStringLiteral("fakebin"));
        QVERIFY(QDir().mkpath(bin));
        {
            QFile fake(bin + QStringLiteral("/tq4"));
            QVERIFY(fake.open(QIODevice::WriteOnly));
            // It keeps its name while it waits, and ends with what it started on SIGTERM.
            fake.write("#!/bin/sh\ntrap 'kill $!; exit 0' TERM\nsleep 600 &\nwait\n");
            fake.close();
            QVERIFY(fake.setPermissions(fake.permissions() | QFile::ExeOwner));
        }
        const quint16 port = freePortPair();
        QVERIFY(port != 0);
        QProcessEnvironment env = userEnvironment(m_dir.filePath(QStringLiteral("refused-run")), port);
        env.insert(QStringLiteral("KR_RUN_BIN"), bin);

        RunScript lonelyGuest(m_dir.path(), QStringLiteral("lonely-guest"));
        QVERIFY(lonelyGuest.start({QStringLiteral("--guest"), QStringLiteral("135790")}, env));
        QVERIFY(lonelyGuest.ended(30000));
        QCOMPARE(lonelyGuest.exitCode(), 1);
        QVERIFY2(lonelyGuest.output().contains(QStringLiteral("stand-ins are not running")), qPrintable(lonelyGuest.describe()));

        RunScript first(m_dir.path(), QStringLiteral("first"));
        QVERIFY(first.start({}, env));
        // A loaded machine takes its time to start Python programs.
        QVERIFY2(waitUntil([&] { return first.client() != 0; }, 90000), qPrintable(first.describe()));

        RunScript second(m_dir.path(), QStringLiteral("second"));
        QVERIFY(second.start({}, env));
        QVERIFY(second.ended(30000));
        QCOMPARE(second.exitCode(), 1);
        QVERIFY2(second.output().contains(QStringLiteral("running already")), qPrintable(second.describe()));
        QVERIFY(processesMarked(second.mark()).isEmpty());

        // The first run's ports are taken for a run in another folder.
        QProcessEnvironment elsewhere = env;
        elsewhere.insert(QStringLiteral("KR_RUN_DIR"), m_dir.filePath(QStringLiteral("other-run")));
        RunScript third(m_dir.path(), QStringLiteral("third"));
        QVERIFY(third.start({}, elsewhere));
        QVERIFY(third.ended(30000));
        QCOMPARE(third.exitCode(), 1);
        QVERIFY2(third.output().contains(QStringLiteral("Port %1 on 127.0.0.1 is taken").arg(port)), qPrintable(third.describe()));
        QVERIFY(processesMarked(third.mark()).isEmpty());

        // The first goes on; a signal to it ends its client and its stand-ins.
        QVERIFY(first.client() != 0);
        ::kill(pid_t(first.pid()), SIGTERM);
        QVERIFY(first.ended(30000));
        QVERIFY2(waitUntil([&] { return processesMarked(first.mark()).isEmpty(); }, 10000), qPrintable(first.describe()));
        QVERIFY2(first.output().contains(QStringLiteral("stand-ins have stopped")), qPrintable(first.describe()));
    }

    void meetingOnOneMachine()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()
            || QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty())
            QSKIP("needs xdotool and openbox (scripts/deps/test.txt)");
        QVERIFY2(QFileInfo::exists(qEnvironmentVariable("KR_BINARY_DIR") + QStringLiteral("/bin/tq4")), "the program tq4 is built");
        m_windowManager = std::make_unique<WindowManager>();
        QVERIFY2(m_windowManager->start(), "openbox did not start on the private display");

        const QDateTime started = QDateTime::currentDateTime().addSecs(-1);
        const quint16 port = freePortPair();
        QVERIFY(port != 0);
        const QString runDir = m_dir.filePath(QStringLiteral("run"));
        QProcessEnvironment env = userEnvironment(runDir, port);
        env.insert(QStringLiteral("KR_RUN_BIN"), qEnvironmentVariable("KR_BINARY_DIR") + QStringLiteral("/bin"));
        const RunProfile host{runDir + QStringLiteral("/host")}, guest{runDir + QStringLiteral("/guest")};
        const QString standins = runDir + QStringLiteral("/standins/logs");
        RunScript first(m_dir.path(), QStringLiteral("host")), second(m_dir.path(), QStringLiteral("guest"));
        QString why;
        // What the room pages recorded, without the page server's request lines.
        const auto pageRecords = [&] {
            QStringList lines = readAll(standins + QStringLiteral("/pages.log")).split(QLatin1Char('\n'));
            lines.erase(std::remove_if(lines.begin(), lines.end(), [](const QString &l) { return l.startsWith(QLatin1String("REQ ")); }),
                        lines.end());
            return lines.join(QLatin1Char('\n'));
        };
        const auto report = [&] {
            std::fprintf(stderr, "--- room:\n%s\n", qPrintable(readAll(standins + QStringLiteral("/room-101.log")).right(3000)));
            std::fprintf(stderr, "%s%s--- host log:\n%s\n--- guest log:\n%s\n--- pages:\n%s\n--- step: %s\n", qPrintable(first.describe()),
                         qPrintable(second.describe()), qPrintable(host.log().right(6000)), qPrintable(guest.log().right(6000)),
                         qPrintable(pageRecords().right(3000)), qPrintable(why));
        };
#define STEP(condition, what)                                                                                          \
    do {                                                                                                               \
        why = QStringLiteral(what);                                                                                    \
        E2E_VERIFY(condition);                                                                                         \
    } while (false)

        // No flags: the stand-ins start and the output says how to get in.
        STEP(first.start({}, env), "scripts/run did not start");
        const QRegularExpression account(QStringLiteral("account (\\S+) and the password (\\S+),"));
        const QRegularExpression guestLine(QStringLiteral("scripts/run --guest (\\d+)"));
        STEP(waitUntil([&] { return guestLine.match(first.output()).hasMatch(); }, 90000), "no sign-in help printed");
        const QString user = account.match(first.output()).captured(1), password = account.match(first.output()).captured(2);
        const QString code = guestLine.match(first.output()).captured(1);
        STEP(!user.isEmpty() && !password.isEmpty(), "no account printed");
        qint64 hostPid = 0;
        STEP(waitUntil([&] { return (hostPid = first.client()) != 0; }, 30000), "scripts/run started no client");

        // The user signs in at the login window with the printed account (typed again when a slow
        // start lost the keys).
        QString login;
        STEP(waitUntil([&] { return !(login = clientWindow(hostPid, false)).isEmpty(); }, 60000), "no login window");
        LoginWindowUser loginUser(login);
        bool signedIn = false;
        for (int attempt = 0; attempt < 3 && !signedIn; ++attempt) {
            STEP(loginUser.click(LoginForm::loginTab.x(), LoginForm::loginTab.y())
                     && loginUser.fill(LoginForm::userName.x(), LoginForm::userName.y(), user)
                     && loginUser.fill(LoginForm::password.x(), LoginForm::password.y(), password)
                     && loginUser.key(QStringLiteral("Return")),
                 "xdotool could not reach the login window");
            signedIn = waitUntil([&] { return host.logged(QStringLiteral("Received SessionList")); }, 20000);
        }
        STEP(signedIn, "the printed account did not sign in (no rooms received)");
        STEP(waitUntil([&] { return !windowsOf(hostPid, QStringLiteral("^TQ [0-9]")).contains(login); }, 20000),
             "the login window stayed open");
        runShot(QStringLiteral("01-signed-in"));

        // The host opens the meeting's link; the running client takes it.
        {
            ChildProcess link;
            link.setProcessEnvironment(host.environment(env));
            link.setProcessChannelMode(QProcess::MergedChannels);
            link.setStandardOutputFile(m_dir.filePath(QStringLiteral("link-output.txt")));
            link.start(qEnvironmentVariable("KR_BINARY_DIR") + QStringLiteral("/bin/tq4"), {QStringLiteral("corvaview:%1").arg(code)});
            STEP(link.waitForFinished(60000) && link.exitCode() == 0, "the link's start did not hand over and end");
        }
        QString hostId, guestId;
        STEP(waitUntil([&] { return !(hostId = host.ownClientId(QStringLiteral("Demo Host"))).isEmpty(); }, 60000),
             "the host did not join the meeting");

        // The guest: scripts/run --guest with the printed code.
        STEP(second.start({QStringLiteral("--guest"), code}, env), "scripts/run --guest did not start");
        STEP(waitUntil([&] { return !(guestId = guest.ownClientId(kGuestName)).isEmpty(); }, 90000), "the guest did not join");
        STEP(waitUntil([&] { return host.lists(hostId) && host.lists(guestId) && guest.lists(hostId) && guest.lists(guestId); }, 30000),
             "the two do not list each other");
        // The meeting's voice: each client dialled the meeting's conference through the voice
        // server (where the client registered), and the conference answered.
        QString number;
        if (m_voice) {
            const QRegularExpression dialled(QStringLiteral("VoIP: Conference/MEETME Call to '(8\\d+)'"));
            for (const RunProfile *p : {&host, &guest}) {
                STEP(waitUntil([&] { return !(number = dialled.match(p->log()).captured(1)).isEmpty(); }, 30000),
                     "the meeting's conference was not dialled");
                STEP(number.endsWith(code), "the conference dialled is not the meeting's");
                STEP(waitUntil([&] { return p->voiceConnected(); }, 30000), "the meeting's voice call was not answered");
            }
            STEP(waitUntil([&] { return readAll(runDir + QStringLiteral("/standins/voice/conference-messages.log"))
                                            .count(QStringLiteral("INVITE sip:%1@").arg(number)) >= 2; }, 10000),
                 "the conference did not get both calls");
            STEP(!markedRunning(first.mark(), QStringLiteral("kamailio")).isEmpty() && !markedRunning(first.mark(), QStringLiteral("sipp")).isEmpty(),
                 "the voice server or its conference is not running");
        }
        // The notice that the data session is up (and the one that its voice joined) is a box
        // without a notification area: OK (Return) closes it, before the user types anywhere else.
        for (qint64 pid : {hostPid, second.client()}) {
            QStringList notices;
            waitUntil([&] { return !(notices = windowsOf(pid, QStringLiteral("^Connected$"))).isEmpty(); }, 10000);
            for (int round = 0; round < 3 && !notices.isEmpty(); ++round) {
                for (const QString &notice : notices)
                    LoginWindowUser(notice).key(QStringLiteral("Return"));
                waitUntil([&] { return (notices = windowsOf(pid, QStringLiteral("^Connected$"))).isEmpty(); }, 2000);
            }
        }
        runShot(QStringLiteral("02-both-in"));
        const QString window = clientWindow(hostPid, true);
        STEP(!window.isEmpty(), "no main window");
        LoginWindowUser hostUser(window);

        // A chat line from the host reaches the guest.
        const QString line = QStringLiteral("Hello from the host");
        const QRect geometry = e2eWindowGeometry(window);
        // The side column's chat input, above the line that names whom the chat goes to.
        const QPoint chatInput(geometry.width() - 132, geometry.height() - 44);
        bool crossed = false;
        for (int attempt = 0; attempt < 3 && !crossed; ++attempt) {
            STEP(hostUser.click(chatInput.x(), chatInput.y()) && hostUser.type(line) && hostUser.key(QStringLiteral("Return")),
                 "xdotool could not type into the chat");
            crossed = waitUntil([&] { return guest.logged(QStringLiteral("Chat: public line received from 'Demo Host'")); }, 10000);
        }
        runShot(QStringLiteral("03-chat"));
        STEP(crossed, "the chat line did not reach the guest");
        // The stand-ins copy the data server's lines to its log from a thread of their own, so
        // the log can lag behind what the server already passed on.
        STEP(waitUntil([&] { return readAll(standins + QStringLiteral("/room-101.log")).contains(line); }, 10000),
             "the room's data server did not pass the line on");

        // The host records and stops: the recorder joins and leaves, the recording is listed on
        // the room page.
        STEP(hostUser.click(kRecordButton.x(), kRecordButton.y()), "no record button");
        QString info;
        STEP(waitUntil([&] { return !(info = windowsOf(hostPid, QStringLiteral("^Recording Info$")).value(0)).isEmpty(); }, 15000),
             "no Recording Info window");
        LoginWindowUser infoUser(info);
        STEP(infoUser.key(QStringLiteral("alt+n")) && infoUser.key(QStringLiteral("ctrl+a")) && infoUser.type(kRecordingName)
                 && infoUser.key(QStringLiteral("Return")),
             "could not name the recording");
        for (const RunProfile *p : {&host, &guest})
            STEP(waitUntil([&] { return p->logged(QStringLiteral("Data: Participant Enter: Recorder")); }, 20000),
                 "the recorder did not join");
        runShot(QStringLiteral("04-recording"));
        STEP(hostUser.click(kRecordButton.x(), kRecordButton.y()), "no record button to stop");
        // A question whether to share the recording is answered Yes.
        if (waitUntil([] { return activeWindowTitle() == QLatin1String("TQ5"); }, 3000))
            xdotool({QStringLiteral("key"), QStringLiteral("alt+y")});
        const QRegularExpression listed(QStringLiteral("RECORD recording (\\d+) at "));
        STEP(waitUntil([&] { return listed.match(pageRecords()).hasMatch(); }, 30000),
             "the stopped recording is not listed on the room page");
        // The stand-ins list the recording on the page before they say so.
        STEP(waitUntil([&] { return first.output().contains(QStringLiteral("the recorder left")); }, 10000),
             "the recorder did not leave");
        // The host's room page is told of the recording stopped here, by its number.
        const QString stoppedKey =
            QRegularExpression(QStringLiteral("Recording (\\d{8}) in .* stopped")).match(first.output()).captured(1);
        STEP(waitUntil([&] { return !stoppedKey.isEmpty() && pageRecords().contains(QStringLiteral("RECORD adds ") + stoppedKey); }, 10000),
             "the room page did not hear of the recording stopped here");
        runShot(QStringLiteral("05-listed"));
        // The recorder had left when the stop was told: each client says so once, in the public
        // chat under nobody's name (never "Public Chat: [Recording Stopped]").
        for (const RunProfile *p : {&host, &guest}) {
            STEP(waitUntil([&] { return p->logged(QStringLiteral("Chat: Notice '[Recording Stopped]' without a sender")); }, 10000),
                 "the recording's stop was not told");
            STEP(p->log().count(QStringLiteral("Chat: Notice '[Recording Stopped]'")) == 1, "the recording's stop was told twice or under a name");
        }

        // Help › System Information without a system tool: the client's own text in a window of a
        // readable size, which Escape closes.
        STEP(hostUser.key(QStringLiteral("alt+h")) && hostUser.key(QStringLiteral("i")), "no Help menu");
        QString systemInfo;
        STEP(waitUntil([&] { return !(systemInfo = windowsOf(hostPid, QStringLiteral("^System Information$")).value(0)).isEmpty(); }, 15000),
             "no System Information window");
        runShot(QStringLiteral("06-system-information"));
        const QRect infoAt = e2eWindowGeometry(systemInfo);
        why = QStringLiteral("System Information is %1x%2").arg(infoAt.width()).arg(infoAt.height());
        E2E_VERIFY(infoAt.width() >= 300 && infoAt.width() <= 1000 && infoAt.height() >= 150 && infoAt.height() <= 750);
        STEP(LoginWindowUser(systemInfo).key(QStringLiteral("Escape")), "could not close System Information");
        STEP(waitUntil([&] { return windowsOf(hostPid, QStringLiteral("^System Information$")).isEmpty(); }, 10000),
             "System Information stayed open");

        // The host shares its board and writes with the text tool: the text windows open; the
        // select tool ends the edit and closes them. A second edit is left open for the meeting's
        // end below, which closes it too.
        const QRect hostAt = e2eWindowGeometry(window);
        const auto textWindows = [&] {
            return windowsOf(hostPid, QStringLiteral("^Text Editor$")) + windowsOf(hostPid, QStringLiteral("^Text Formatting$"));
        };
        const auto writeAt = [&](const QPoint &from) {
            const QPoint tool = kTextTool, at = from;
            return hostUser.click(tool.x(), tool.y())
                && !xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), window, QString::number(at.x()), QString::number(at.y()),
                             QStringLiteral("mousedown"), QStringLiteral("1"), QStringLiteral("mousemove"), QStringLiteral("--window"), window,
                             QString::number(at.x() + 200), QString::number(at.y() + 50), QStringLiteral("mouseup"), QStringLiteral("1")})
                        .isNull();
        };
        const QPoint shareBoard = kShareBoardButton;
        STEP(hostUser.click(shareBoard.x(), shareBoard.y()), "no Share Board button");
        QTest::qWait(3000);
        // A picture pasted onto the shared board (Ctrl+V on the slide, the picture on the
        // clipboard) is stored where the stand-ins say, they confirm its check, and the host tells
        // the participants where it lies.
        QTemporaryDir pictureDir;
        const QString picture = pictureDir.filePath(QStringLiteral("picture.png"));
        QImage drawn(80, 60, QImage::Format_RGB32);
        drawn.fill(QColor(40, 120, 200));
        QProcess xclip;
        xclip.setStandardOutputFile(QProcess::nullDevice());
        xclip.setStandardErrorFile(QProcess::nullDevice());
        STEP(drawn.save(picture), "could not draw the picture");
        xclip.start(QStringLiteral("xclip"), {QStringLiteral("-selection"), QStringLiteral("clipboard"), QStringLiteral("-t"),
                                             QStringLiteral("image/png"), QStringLiteral("-i"), picture});
        STEP(xclip.waitForFinished(20000) && xclip.exitCode() == 0, "xclip did not take the picture");
        STEP(hostUser.click(kSelectTool.x(), kSelectTool.y()) && hostUser.click(480, 420)
                 && !xdotool({QStringLiteral("key"), QStringLiteral("ctrl+v")}).isNull(),
             "could not paste onto the board");
        STEP(waitUntil([&] { return first.output().contains(QRegularExpression(QStringLiteral("A picture's upload was checked: [0-9a-f-]{36}, stored"))); },
                       20000),
             "the stand-ins checked no stored picture");
        STEP(waitUntil([&] { return host.logged(QStringLiteral("Image upload verified to https://127.0.0.1:")); }, 20000),
             "the host did not tell the participants where the picture lies");
        runShot(QStringLiteral("06-picture"));
        STEP(writeAt(QPoint(320, 310)), "could not use the text tool");
        STEP(waitUntil([&] { return textWindows().size() == 2; }, 10000), "the text tool opened no text windows");
        runShot(QStringLiteral("06a-text-tool"));
        const QPoint select = kSelectTool;
        STEP(hostUser.click(select.x(), select.y()), "no select tool");
        STEP(waitUntil([&] { return textWindows().isEmpty(); }, 10000), "the text windows stayed open after the select tool");
        STEP(writeAt(QPoint(320, 460)), "could not use the text tool again");
        STEP(waitUntil([&] { return textWindows().size() == 2; }, 10000), "the text tool opened no text windows again");
        runShot(QStringLiteral("06b-text-open"));

        // The host leaves with "Leave and End Meeting" (the top bar's Leave button, then the
        // question's first button): within a few seconds the guest is out with the meeting's end
        // notice, not told of a lost connection, and the stand-ins played the end.
        STEP(hostUser.click(hostAt.width() - 306, 60), "no Leave button");
        QString question;
        const auto unnamedBox = [&] { return windowsOf(hostPid, QStringLiteral("^$")).value(0); };
        STEP(waitUntil([&] { return !(question = unnamedBox()).isEmpty(); }, 10000), "Leave asked nothing");
        runShot(QStringLiteral("07-leave-question"));
        QElapsedTimer sinceEnd;
        STEP(LoginWindowUser(question).key(QStringLiteral("shift+Tab")) && LoginWindowUser(question).key(QStringLiteral("shift+Tab"))
                 && LoginWindowUser(question).key(QStringLiteral("space")),
             "could not answer Leave and End Meeting");
        sinceEnd.start();
        STEP(waitUntil([&] { return first.output().contains(QStringLiteral("was ended by its host")); }, 10000),
             "the stand-ins did not end the meeting");
        STEP(waitUntil([&] { return guest.logged(QStringLiteral("Gui: Info Dialog: E0010303: The meeting was ended by a moderator")); }, 15000),
             "the guest was not told that the meeting ended");
        std::printf("the guest was told of the meeting's end %lld ms after the host's answer\n", static_cast<long long>(sinceEnd.elapsed()));
        STEP(waitUntil([&] { return guest.logged(QStringLiteral("Disconnected: Your Call is Disconnected")); }, 15000),
             "the guest's call did not end");
        STEP(!guest.logged(QStringLiteral("Connection to the data server lost")), "the guest was told of a lost connection");
        runShot(QStringLiteral("08-meeting-ended"));
        // The guest's notice (a box titled with the program's name) is the one window beside its
        // main window; OK closes it.
        const qint64 guestClient = second.client();
        QString ended;
        STEP(waitUntil([&] { return !(ended = windowsOf(guestClient, QStringLiteral("^TQ5$")).value(0)).isEmpty(); }, 10000),
             "the guest shows no end notice");
        STEP(LoginWindowUser(ended).key(QStringLiteral("Return")), "could not close the end notice");
        // Left open: the main window, a guest's login window (to join again) and the call's
        // notices (boxes where the desktop has no notification area); nothing else.
        const auto othersThanMain = [&](qint64 pid) {
            QStringList out;
            const QString main = clientWindow(pid, true), login = clientWindow(pid, false);
            const QRegularExpression notice(QStringLiteral("^(Connected|Disconnecting|Disconnected)$"));
            for (const QString &id : windowsOf(pid, QStringLiteral("."))) {
                const QString title = xdotool({QStringLiteral("getwindowname"), id}).trimmed();
                if (id != main && id != login && e2eWindowGeometry(id).width() > 100 && !notice.match(title).hasMatch())
                    out << title;
            }
            return out;
        };
        QStringList guestLeft, hostLeft;
        const bool closed = waitUntil([&] { return (guestLeft = othersThanMain(guestClient)).isEmpty() && (hostLeft = othersThanMain(hostPid)).isEmpty(); },
                                      10000);
        why = QStringLiteral("windows open after the meeting's end: guest: %1; host: %2").arg(guestLeft.join(QStringLiteral(", ")), hostLeft.join(QStringLiteral(", ")));
        E2E_VERIFY(closed);
        // The host logs out (File › Logout): its login window shows, and nothing of the board or
        // the meeting stays beside it.
        STEP(hostUser.click(kFileMenu.x(), kFileMenu.y()), "no File menu");
        QTest::qWait(1000);
        STEP(!xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), window, QString::number(kLogoutItem.x()),
                       QString::number(kLogoutItem.y()), QStringLiteral("click"), QStringLiteral("1")})
                  .isNull(),
             "no Logout in the File menu");
        STEP(waitUntil([&] { return !clientWindow(hostPid, false).isEmpty(); }, 15000), "no login window after the logout");
        runShot(QStringLiteral("09-logged-out"));
        STEP(textWindows().isEmpty(), "text windows outlived the logout");
        why = QStringLiteral("windows beside the login window: ") + othersThanMain(hostPid).join(QStringLiteral(", "));
        E2E_VERIFY(othersThanMain(hostPid).isEmpty());
        // Nothing on either terminal from the scene or a widget of the client's making.
        QStringList warnings;
        for (const RunScript *run : {&first, &second})
            for (const QString &line : run->output().split(QLatin1Char('\n')))
                if (line.contains(QLatin1String(".qml:")) || line.startsWith(QLatin1String("QObject::"))
                    || line.startsWith(QLatin1String("QWidget::")))
                    warnings << line;
        why = QStringLiteral("warnings on the terminal: ") + warnings.join(QLatin1Char('\n'));
        E2E_VERIFY(warnings.isEmpty());

        // The guest, out of the ended meeting, is left with its login window: it plays the
        // recording back by typing its number on the join page, where an access code goes; the
        // playback's own data server takes the guest's call.
        const QString playbackNumber =
            QRegularExpression(QStringLiteral("Recording (\\d{8}) in .* stopped")).match(first.output()).captured(1);
        STEP(!playbackNumber.isEmpty(), "the stand-ins named no recording number");
        QString guestLogin;
        STEP(waitUntil([&] { return !(guestLogin = clientWindow(guestClient, false)).isEmpty(); }, 15000),
             "no login window of the guest");
        LoginWindowUser guestUser(guestLogin);
        STEP(guestUser.click(kJoinTab.x(), kJoinTab.y()), "no join page");
        QTest::qWait(500);
        runShot(QStringLiteral("10-playback-number"));
        STEP(guestUser.fill(kJoinAccessCode.x(), kJoinAccessCode.y(), playbackNumber) && guestUser.key(QStringLiteral("Return")),
             "could not type the number");
        const QString playbackLog = standins + QStringLiteral("/playback-%1.log").arg(playbackNumber);
        STEP(waitUntil([&] { return readAll(playbackLog).contains(QStringLiteral("SETUP ")); }, 30000),
             "the recording's playback took no call");
        runShot(QStringLiteral("11-playback"));

        // The first client ends (as at the session's end): its scripts/run stops everything it
        // started. Then the guest's.
        ::kill(pid_t(hostPid), SIGTERM);
        STEP(first.ended(60000) && first.exitCode() == 0, "scripts/run did not end with its client");
        STEP(waitUntil([&] { return processesMarked(first.mark()).isEmpty(); }, 10000), "a process of scripts/run outlived it");
        STEP(markedRunning(first.mark(), QStringLiteral("kamailio")).isEmpty() && markedRunning(first.mark(), QStringLiteral("sipp")).isEmpty(),
             "the voice server or its conference outlived scripts/run");
        const qint64 guestPid = second.client();
        STEP(guestPid != 0, "the guest's client ended before it was ended");
        ::kill(pid_t(guestPid), SIGTERM);
        STEP(second.ended(60000), "scripts/run --guest did not end with its client");
        STEP(waitUntil([&] { return processesMarked(second.mark()).isEmpty(); }, 10000), "a process of scripts/run --guest outlived it");
        // Neither terminal, to the clients' ends, shows a socket watched after it was closed (the
        // voice engine's, at its shutdown) or a font read from an empty description.
        for (const RunScript *run : {&first, &second}) {
            QStringList bad;
            for (const QString &line : run->output().split(QLatin1Char('\n')))
                if (line.contains(QLatin1String("QSocketNotifier: Invalid socket")) || line.contains(QLatin1String("QFont::fromString")))
                    bad << line;
            why = QStringLiteral("on the terminal at the end: ") + bad.join(QLatin1Char('\n'));
            E2E_VERIFY(bad.isEmpty());
        }

        // The install record the client wrote names an uninstaller that is there to run.
        QSettings record(runDir + QStringLiteral("/host/.local/share/Quillmark/CorvaView/install-corvaview.ini"),
                         QSettings::IniFormat);
        const QFileInfo uninstaller(record.value(QStringLiteral("UninstallString")).toString());
        why = QStringLiteral("the install record names no uninstaller: ") + uninstaller.filePath();
        E2E_VERIFY(uninstaller.isFile() && uninstaller.isExecutable());

        // Nothing written outside the run folder and the build folder: not in the user's home,
        // not in the temporary folder, not in the sources.
        const QString source = qEnvironmentVariable("KR_SOURCE_DIR");
        const QStringList stray = changedSince(m_dir.filePath(QStringLiteral("home")), started)
            + changedSince(m_dir.filePath(QStringLiteral("tmp")), started)
            + changedSince(source, started,
                           {source + QStringLiteral("/.git"), source + QStringLiteral("/build"), qEnvironmentVariable("KR_BINARY_DIR")});
        why = QStringLiteral("written outside: ") + stray.join(QLatin1Char(' '));
        E2E_VERIFY(stray.isEmpty());
#undef STEP
    }

    void cleanupTestCase() { m_windowManager.reset(); }
};

int main(int argc, char *argv[])
{
    PrivateDisplay display;
    QByteArray why;
    if (!display.start(1280, 1024, 24, &why)) {
        std::printf("SKIP   : TestRunScriptEndToEnd needs an X display: %s\n", why.constData());
        return 77;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("QT_XCB_GL_INTEGRATION", "none");
    QGuiApplication app(argc, argv);
    TestRunScriptEndToEnd test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_runscriptendtoend.moc"
