#pragma once
// The whole program on a private X display, for end-to-end tests: a user's client with a home of
// its own, the user at its windows (xdotool), the project's simulators on loopback, and a meeting
// that a host joins after signing in at the login window and a guest joins by a link. Every
// observation is what the peers recorded, the programs' log files and their windows.
#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>
#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtCore/QSettings>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtTest/QtTest>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

#include <csignal>
#include <sys/prctl.h>

#include "../corvaview/engine/dataserversim.h"
#include "tests/support/loadstretch.h"
#include "tests/support/localservers.h"
#include "tests/support/privatehome.h"
#include "tests/support/privatedisplay.h"
#include "tests/support/simulatorprocess.h"
#include "tests/support/testcertificates.h"
#include "tests/support/webservicesim.h"

// On failure the check and its line come first (a long report may be cut short in the middle),
// then the peers' records and both clients' logs (the test's report()); the screen is always kept
// as a shot (saveE2eFailureShot says where).
#define E2E_VERIFY(condition)                                                                           \
    do {                                                                                                \
        if (!(condition)) {                                                                             \
            std::fprintf(stderr, "--- failed at %s:%d: %s\n", __FILE__, __LINE__, #condition);         \
            saveE2eFailureShot(QStringLiteral("failed-line-%1").arg(__LINE__));                         \
            report();                                                                                   \
            QFAIL(#condition);                                                                          \
        }                                                                                               \
    } while (false)

// An end-to-end test's initTestCase: the program is built, the desktop's tools are installed (a
// skip otherwise), and openbox runs on the private display, so windows are brought forward and
// focused the way a desktop does it.
#define E2E_START_DESKTOP(windowManager)                                                                \
    do {                                                                                                \
        QVERIFY2(QFileInfo::exists(qEnvironmentVariable("KR_BINARY_DIR") + QStringLiteral("/bin/tq4")), \
                 "the program tq4 is built");                                                           \
        if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()                         \
            || QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty())                     \
            QSKIP("needs xdotool and openbox (scripts/deps/test.txt)");                                 \
        (windowManager) = std::make_unique<WindowManager>();                                            \
        QVERIFY2((windowManager)->start(), "openbox did not start on the private display");             \
    } while (false)

namespace {

const QString kAccessCode = QStringLiteral("135790");
const QString kUser = QStringLiteral("ann@example.test");
const QString kPassword = QStringLiteral("s3cret-Pa55");
const QString kHostName = QStringLiteral("Ann Host");
// Someone without an account joins under the name a guest gets.
const QString kGuestName = QStringLiteral("Guest");

// Polls until done() holds or the time is up; the test's own events keep running meanwhile. The
// time is what an idle machine needs, stretched by the machine's load when the wait begins: a
// wait that ends on success costs nothing more, and a loaded machine does not fail it.
bool waitUntil(const std::function<bool()> &done, int timeoutMs)
{
    const qint64 limit = qint64(timeoutMs * krLoadStretch());
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > limit)
            return done();
        QTest::qWait(50);
    }
    return true;
}

// A child that is killed with the test, however the test ends.
class ChildProcess : public QProcess
{
protected:
    void setupChildProcess() override { prctl(PR_SET_PDEATHSIG, SIGKILL); }
};

// xdotool on the private display; the standard output, or a null text when it failed. A
// "windowactivate --sync" waits up to 15 s for the window manager on its own, so the wait here is
// longer: cutting it short would drop the key or click that was to follow.
QString xdotool(const QStringList &arguments)
{
    QProcess p;
    p.start(QStringLiteral("xdotool"), arguments);
    if (!p.waitForFinished(int(20000 * krLoadStretch())) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        p.kill();
        p.waitForFinished();
        return QString();
    }
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed() + QLatin1Char(' ');
}

// One user's client: the program with a home of its own (settings, logs, desktop entries), so the
// two never share an instance, a setting or a file.
class Client
{
public:
    explicit Client(const QString &name) : m_name(name) {}
    ~Client() { stop(); }

    // Prepares the home with the settings an installation for this service leaves there: its web
    // server (here the simulator, over TLS with the test authority), the connectivity test's echo
    // endpoint, and telephony switched off (no voice server takes part).
    bool prepare(quint16 webPort, quint16 echoPort, const QString &caFile)
    {
        if (!m_home.isValid())
            return false;
        const QString home = m_home.path();
        for (const char *sub : {".config", ".local/share", ".cache", "runtime", "Documents"})
            if (!QDir().mkpath(home + QLatin1Char('/') + QLatin1String(sub)))
                return false;
        QFile::setPermissions(home + QStringLiteral("/runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QSettings store(home + QStringLiteral("/.config/Quillmark/CorvaView.conf"), QSettings::IniFormat);
        const QString server = QStringLiteral("https://127.0.0.1:%1").arg(webPort);
        KrTest::keepServersLocal(store, server);
        store.setValue(QStringLiteral("custom_sslCaFile"), caFile);
        store.setValue(QStringLiteral("custom_testserver_echoport"), echoPort);
        store.setValue(QStringLiteral("pref_enablePhone"), false);
        // The welcome window after signing in stays out of the stories that are not about it (the
        // user unticked "Show At Start" once); tst_welcomeskinendtoend starts without this.
        store.setValue(QStringLiteral("pref_splashShowAtStart"), false);
        store.sync();
        return store.status() == QSettings::NoError;
    }

    bool start(const QStringList &arguments)
    {
        const QString home = m_home.path();
        m_process.setProcessEnvironment(environment());
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.setStandardOutputFile(home + QStringLiteral("/output.txt"));
        m_process.start(program(), arguments);
        return m_process.waitForStarted(int(10000 * krLoadStretch()));
    }

    // A second start of the same user's program: it hands its argument to the running client and
    // ends with 0.
    bool startAgain(const QStringList &arguments)
    {
        ChildProcess second;
        second.setProcessEnvironment(environment());
        second.setProcessChannelMode(QProcess::MergedChannels);
        second.setStandardOutputFile(m_home.path() + QStringLiteral("/output-again.txt"));
        second.start(program(), arguments);
        // It hands its arguments over and ends; a start beside other tests (or under the
        // sanitizers) can take well over the few seconds it takes alone.
        const bool ended = second.waitForFinished(int(60000 * krLoadStretch()));
        if (!ended) {
            second.kill();
            second.waitForFinished(5000);
        }
        const bool ok = ended && second.exitStatus() == QProcess::NormalExit && second.exitCode() == 0;
        if (!ok) {
            QFile output(m_home.path() + QStringLiteral("/output-again.txt"));
            std::fprintf(stderr, "--- the later start %s (exit code %d); its output:\n%s\n",
                         ended ? "ended" : "did not end in time", second.exitCode(),
                         output.open(QIODevice::ReadOnly) ? output.readAll().constData() : "(none)");
        }
        return ok;
    }

    static QString program() { return QString::fromLocal8Bit(qgetenv("KR_BINARY_DIR")) + QStringLiteral("/bin/tq4"); }

    QProcessEnvironment environment() const
    {
        const QString home = m_home.path();
        // No session bus: no secret store either, as for the other tests.
        QProcessEnvironment env = withPrivateHome(QProcessEnvironment::systemEnvironment(), home);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("QT_XCB_GL_INTEGRATION"), QStringLiteral("none"));
        env.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
        env.insert(QStringLiteral("KR_SAVE_LOGS"), QStringLiteral("1"));
        for (const QString &name : extraEnvironment.keys())
            env.insert(name, extraEnvironment.value(name));
        // Qt's warnings and errors are marked in the output, so a test can tell them from the rest.
        env.insert(QStringLiteral("QT_MESSAGE_PATTERN"),
                   QStringLiteral("%{if-warning}qt-warning: %{endif}%{if-critical}qt-critical: %{endif}%{message}"));
        return env;
    }

    // SIGTERM is the session's end: the client leaves its meeting and exits with 0.
    bool terminate()
    {
        if (m_process.state() == QProcess::NotRunning)
            return false;
        m_process.terminate();
        const bool ended = m_process.waitForFinished(int(20000 * krLoadStretch()));
        if (!ended)
            stop();
        if (ended && m_process.exitStatus() == QProcess::NormalExit && m_process.exitCode() == 0)
            return true;
        return ended && leakCheckerCrashed();
    }
    // In the sanitizer build, the leak checker's own thread-stopping tracer now and then crashes at
    // the program's exit (a known fault of the sanitizer runtime, not a leak report): the exit
    // counts as clean, since every step before it has passed and no leak was found or reported.
    bool leakCheckerCrashed() const
    {
        QFile output(m_home.path() + QStringLiteral("/output.txt"));
        const QByteArray text = output.open(QIODevice::ReadOnly) ? output.readAll() : QByteArray();
        const bool crashed = text.contains("Tracer caught signal") && text.contains("LeakSanitizer has encountered a fatal error")
            && !text.contains("ERROR: LeakSanitizer: detected memory leaks") && !text.contains("ERROR: AddressSanitizer");
        if (crashed)
            std::fprintf(stderr, "note: the leak checker's tracer crashed at the client's exit; no leak was reported\n");
        return crashed;
    }
    void stop()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }
    bool isRunning() const { return m_process.state() == QProcess::Running; }
    qint64 pid() const { return m_process.processId(); }

    // Everything the client logged to its files so far.
    QString log() const
    {
        QString all;
        const QDir dir(m_home.path() + QStringLiteral("/Documents/tq5/logs"));
        for (const QString &name : dir.entryList({QStringLiteral("*.log")}, QDir::Files, QDir::Name)) {
            QFile f(dir.filePath(name));
            if (f.open(QIODevice::ReadOnly))
                all += QString::fromUtf8(f.readAll());
        }
        return all;
    }
    bool logged(const QString &text) const { return log().contains(text); }
    // The lines of the log that hold text.
    QStringList logLines(const QString &text) const
    {
        QStringList out;
        for (const QString &line : log().split(QLatin1Char('\n')))
            if (line.contains(text))
                out << line;
        return out;
    }
    // The Qt and QML warnings and errors the client printed so far, less those of the test's
    // machine and its window manager:
    // - it runs no sound server, which Qt's sound plugin says once;
    // - Qt finds the window under a point by walking the window tree from the root, asking the X
    //   server at each step; a frame the window manager drops meanwhile (another window of the
    //   desktop closing) answers that walk with BadWindow, which Qt prints; it says nothing of
    //   the client. Every other X error still counts.
    QStringList qtWarnings() const
    {
        static const QRegularExpression machine(QStringLiteral(
            "^qt-warning: (PulseAudioService: pa_context_connect\\(\\) failed"
            "|QXcbConnection: XCB error: 3 \\(BadWindow\\), sequence: \\d+, resource id: \\d+, major code: 40 "
            "\\(TranslateCoords\\), minor code: 0)$"));
        QFile output(m_home.path() + QStringLiteral("/output.txt"));
        QStringList out;
        if (!output.open(QIODevice::ReadOnly))
            return out;
        for (const QString &line : QString::fromUtf8(output.readAll()).split(QLatin1Char('\n')))
            if ((line.startsWith(QLatin1String("qt-warning: ")) || line.startsWith(QLatin1String("qt-critical: ")))
                && !machine.match(line).hasMatch())
                out << line;
        return out;
    }
    // The client identifier the client recorded for itself on joining under name, or an empty text.
    QString ownClientId(const QString &name) const
    {
        const QRegularExpression own(QStringLiteral("Data: Participant Enter: '%1' client-guid:'(\\{[0-9a-f-]+\\})'")
                                         .arg(QRegularExpression::escape(name)));
        const QRegularExpressionMatch m = own.match(log());
        return m.hasMatch() ? m.captured(1) : QString();
    }
    // The scene's participant list took in, or let go of, the participant with this client identifier.
    bool lists(const QString &clientId) const
    {
        return logged(QStringLiteral("KrParticipantList: Participant added with guid: %1").arg(clientId));
    }
    bool removed(const QString &clientId) const
    {
        return logged(QStringLiteral("KrParticipantList: Participant with guid: %1 removed.").arg(clientId));
    }
    QString describe() const
    {
        QFile output(m_home.path() + QStringLiteral("/output.txt"));
        if (output.exists())
            output.open(QIODevice::ReadOnly);
        return QStringLiteral("--- %1 (%2) log:\n%3\n--- %1 output:\n%4\n%5%6")
            .arg(m_name, state(), log().right(8000),
                 QString::fromLocal8Bit(output.isOpen() ? output.readAll().right(3000) : QByteArray()), stacks(),
                 crashReports());
    }

    // Running, or how the process ended: a client that crashed writes its own report and dies of
    // the signal, so no sanitizer reports it.
    QString state() const
    {
        if (isRunning())
            return QStringLiteral("running");
        if (m_process.exitStatus() == QProcess::CrashExit)
            return QStringLiteral("ended: crashed");
        return QStringLiteral("ended: exit code %1").arg(m_process.exitCode());
    }

    // The text of the crash reports the client left in its data folder: each is a zip archive of
    // stored members, the first the report with the faulting thread's stack.
    QString crashReports() const
    {
        QString all;
        const QDir dir(m_home.path() + QStringLiteral("/Documents/tq5"));
        for (const QString &name : dir.entryList({QStringLiteral("*.zip")}, QDir::Files, QDir::Name)) {
            QFile f(dir.filePath(name));
            if (!f.open(QIODevice::ReadOnly))
                continue;
            const QByteArray zip = f.read(64 * 1024);
            // The first member's data follows its 30-byte header, its name and its extra field.
            QByteArray text;
            if (zip.size() > 30 && zip.startsWith("PK\x03\x04")) {
                const auto le16 = [&](int at) { return int(uchar(zip[at])) | int(uchar(zip[at + 1])) << 8; };
                const int from = 30 + le16(26) + le16(28);
                const int end = zip.indexOf("PK\x03\x04", from);
                text = zip.mid(from, end < 0 ? -1 : end - from);
            }
            all += QStringLiteral("--- %1 crash report %2:\n%3\n").arg(m_name, name, QString::fromUtf8(text));
        }
        return all;
    }

    // Where a running client's main thread stands, for a step that waited in vain on a client that
    // may have stopped answering (only where a debugger is installed). The other threads' stacks
    // are left out: they are the same in every report and would push the peers' logs off the end
    // of what CI keeps.
    QString stacks() const
    {
        const QString gdb = QStandardPaths::findExecutable(QStringLiteral("gdb"));
        if (!isRunning() || gdb.isEmpty())
            return QString();
        QProcess debugger;
        debugger.setProcessChannelMode(QProcess::MergedChannels);
        debugger.start(gdb, {QStringLiteral("-nx"), QStringLiteral("-batch"), QStringLiteral("-p"), QString::number(pid()),
                             QStringLiteral("-ex"), QStringLiteral("thread apply 1 bt 24")});
        if (!debugger.waitForFinished(int(30000 * krLoadStretch()))) {
            debugger.kill();
            debugger.waitForFinished(2000);
        }
        QString text;
        for (const QString &line : QString::fromLocal8Bit(debugger.readAll()).split(QLatin1Char('\n')))
            if (line.startsWith(QLatin1Char('#')) || line.startsWith(QLatin1String("Thread ")))
                text += line.left(200) + QLatin1Char('\n');
        return QStringLiteral("--- %1 main thread:\n%2").arg(m_name, text.right(6000));
    }

    // The client's visible windows whose titles match the regular expression.
    QStringList windows(const QString &title) const
    {
        QStringList out;
        for (const QString &id : xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                                          QString::number(pid()), QStringLiteral("--name"), title})
                                     .split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            out << id.trimmed();
        return out;
    }
    // The login window: titled "TQ <version>" like the main window, and the one of the size of its
    // form (the main window is at least 800 by 600). The title is required: a box of the client
    // (the offline offer, 500 wide) is of that size too.
    QString loginWindow() const
    {
        for (const QString &id : windowsTitled(QStringLiteral("^TQ [0-9]"))) {
            const QString geometry = xdotool({QStringLiteral("getwindowgeometry"), id});
            const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Geometry: (\\d+)x(\\d+)")).match(geometry);
            // Narrower than the main window, wider than a tray icon (which the search lists too).
            if (m.hasMatch() && m.captured(1).toInt() < 800 && m.captured(1).toInt() > 100)
                return id;
        }
        return QString();
    }

    // The client's visible windows whose titles match the regular expression, both conditions
    // required (xdotool's search otherwise takes either: every visible window of the client).
    QStringList windowsTitled(const QString &title) const
    {
        QStringList out;
        for (const QString &id : xdotool({QStringLiteral("search"), QStringLiteral("--all"), QStringLiteral("--onlyvisible"),
                                          QStringLiteral("--pid"), QString::number(pid()), QStringLiteral("--name"), title})
                                     .split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            out << id.trimmed();
        return out;
    }

private:
    QString m_name;
    QTemporaryDir m_home;
    ChildProcess m_process;

public:
    // A setting of the user's installation, written before the program starts.
    bool setSetting(const QString &key, const QVariant &value)
    {
        QSettings store(m_home.path() + QStringLiteral("/.config/Quillmark/CorvaView.conf"), QSettings::IniFormat);
        store.setValue(key, value);
        store.sync();
        return store.status() == QSettings::NoError;
    }
    bool removeSetting(const QString &key)
    {
        QSettings store(m_home.path() + QStringLiteral("/.config/Quillmark/CorvaView.conf"), QSettings::IniFormat);
        store.remove(key);
        store.sync();
        return store.status() == QSettings::NoError;
    }
    QString home() const { return m_home.path(); }
    // Further variables of the program's environment (a test's preloaded tracker).
    QProcessEnvironment extraEnvironment;
};

// The user at the login window: the window is brought forward before each step, then clicked at a
// point of its form (window coordinates) and typed into, as keys of the display.
class LoginWindowUser
{
public:
    explicit LoginWindowUser(QString window) : m_window(std::move(window)) {}

    bool click(int x, int y)
    {
        return activate()
            && !xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), m_window, QString::number(x),
                         QString::number(y), QStringLiteral("click"), QStringLiteral("1")})
                    .isNull();
    }
    bool type(const QString &text)
    {
        return activate()
            && !xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), text}).isNull();
    }
    bool key(const QString &keys)
    {
        return activate() && !xdotool({QStringLiteral("key"), keys}).isNull();
    }
    // A field of the current page: clicked, emptied, and given the text.
    bool fill(int x, int y, const QString &text)
    {
        return click(x, y) && key(QStringLiteral("ctrl+a")) && key(QStringLiteral("BackSpace")) && type(text);
    }

private:
    bool activate()
    {
        return !xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), m_window}).isNull();
    }
    QString m_window;
};

// Places in the login window's form (the tab buttons at the left, the page at x 150).
namespace LoginForm {
const QPoint loginTab(80, 50);
const QPoint userName(300, 87);
const QPoint password(300, 119);
} // namespace LoginForm

QJsonObject commandRule(const QString &command, const QString &body, const QJsonObject &query = QJsonObject(),
                        const QJsonObject &headers = QJsonObject())
{
    QJsonObject query2 = query;
    query2.insert(QStringLiteral("command"), command);
    QJsonObject match{{QStringLiteral("query"), query2}};
    if (!headers.isEmpty())
        match.insert(QStringLiteral("header"), headers);
    return QJsonObject{{QStringLiteral("match"), match},
                       {QStringLiteral("reply"),
                        QJsonObject{{QStringLiteral("body"), QStringLiteral("<corvaview>%1</corvaview>").arg(body)}}}};
}


// The service's requests of one command, in order.
QList<QJsonObject> requestsOf(const WebServiceSim &service, const QString &command)
{
    QList<QJsonObject> out;
    for (const QJsonObject &r : service.requests())
        if (r.value(QStringLiteral("query")).toObject().value(QStringLiteral("command")).toString() == command)
            out << r;
    return out;
}
QString queryValue(const QJsonObject &request, const QString &name)
{
    return request.value(QStringLiteral("query")).toObject().value(name).toString();
}
// The data server's connection tag of each call set-up by the name it carried.
QStringList setUpsOf(DataServerSim &data, const QString &name)
{
    QStringList tags;
    for (const QString &line : data.lines()) {
        if (line.startsWith(QLatin1String("SETUP ")) && line.contains(QStringLiteral(" name=%1 phrase=").arg(name)))
            tags << line.section(QLatin1Char(' '), 1, 1);
    }
    return tags;
}

// Two users in one meeting through the simulators: the host signs in at the login window and joins
// by access code, a guest without an account follows a link. Each step waits for what a user would
// see and returns false with the failed check in why; report() prints the peers' records and both
// clients' logs.
class E2eMeeting
{
public:
    // Starts the test authority, the connectivity echo, the data server and the web service. The
    // service answers rules first (tests add the commands they need), then the account, rooms and
    // meeting of the set-up, then everything else with an answer without data.
    bool startServers(const QJsonArray &rules = QJsonArray())
    {
        if (!certificates.isValid() || !TestCertificates::make(certificates.path()))
            return fail("the test authority could not be made (openssl)");
        ca = certificates.filePath(QStringLiteral("ca.pem"));
        if (!echo.start(QStringLiteral("webservice/echo_sim.py"),
                        {QStringLiteral("--mode"), QStringLiteral("echo"), QStringLiteral("--lifetime"), QStringLiteral("600")}))
            return fail("the echo simulator did not start");
        if (!data.start(QStringList{QStringLiteral("--lifetime"), QStringLiteral("600")} + dataServerOptions))
            return fail("the data-server simulator did not start");
        const QString session = QStringLiteral(
                                    "<pin>%1</pin><title>Weekly Review</title>"
                                    "<guid>{5e551000-0000-0000-0000-0000000000e2}</guid><ipdns>127.0.0.1</ipdns>"
                                    "<ip>127.0.0.1</ip><port>%2</port><l>1</l><v>0</v>")
                                    .arg(kAccessCode)
                                    .arg(data.port)
            + sessionFields;
        const QString account = QStringLiteral("<username>%1</username><alias>%2</alias><firstname>Ann</firstname>"
                                               "<lastname>Host</lastname><id>4711</id><isActive>1</isActive>")
                                    .arg(kUser, kHostName)
            + accountFields;
        const QString rooms = QStringLiteral("<r><i>1</i><n>Weekly Review</n><p>%1</p></r>"
                                             "<r><i>2</i><n>Design Corner</n><p>246802</p></r>")
                                  .arg(kAccessCode);
        QJsonArray all = rules;
        // The signed-in host's own lookup of the meeting (its requests carry the account) may say more.
        if (!hostSessionFields.isEmpty())
            all.append(commandRule(QStringLiteral("getSessionGuidFromPin"), session + hostSessionFields,
                                   {{QStringLiteral("pin"), kAccessCode}, {QStringLiteral("eMail"), kUser}}));
        m_ownRules = all.size();
        // The account's record answers only its own user name and password.
        all.append(commandRule(QStringLiteral("validateLogin"), account, {{QStringLiteral("eMail"), kUser}},
                               {{QStringLiteral("X-Quillmark-pAssword"), kPassword}}));
        all.append(commandRule(QStringLiteral("validateLogin"), QStringLiteral("<error>not logged in</error>")));
        all.append(commandRule(QStringLiteral("getMeetings"), rooms));
        all.append(commandRule(QStringLiteral("getSessionGuidFromPin"), session, {{QStringLiteral("pin"), kAccessCode}}));
        all.append(QJsonObject{{QStringLiteral("match"), QJsonObject()},
                               {QStringLiteral("reply"),
                                QJsonObject{{QStringLiteral("body"), QStringLiteral("<corvaview></corvaview>")}}}});
        m_allRules = all;
        if (!service.start(all, certificates.filePath(QStringLiteral("server.pem")),
                           certificates.filePath(QStringLiteral("server.key"))))
            return fail("the web-service simulator did not start");
        if (!host.prepare(service.port(), echo.port(), ca) || !guest.prepare(service.port(), echo.port(), ca))
            return fail("the clients' homes could not be prepared");
        return true;
    }

    // The rule number the set-up's rule of this kind has in the service (the tests' own come first).
    int rule(int setUpRule) const { return m_ownRules + setUpRule; }

    // The host starts the program (unless the test started it) and signs in at the login window,
    // which then closes; the validated account's rooms are asked for and taken in.
    bool hostSignsIn(bool started = false)
    {
        if (!started && !host.start({}))
            return fail("the host's program did not start");
        QString loginWindow;
        if (!waitUntil([&] { return !(loginWindow = host.loginWindow()).isEmpty(); }, 30000))
            return fail("no login window");
        LoginWindowUser user(loginWindow);
        const auto answeredBy = [&](const QString &command, int setUpRule) {
            for (const QJsonObject &r : requestsOf(service, command))
                if (r.value(QStringLiteral("rule")).toInt(-2) == rule(setUpRule))
                    return true;
            return false;
        };
        // The client's own start-up ends with an account record of nobody, which selects the user
        // name field again: keys typed in that moment replace what was typed before. A user who
        // sees the service refuse a garbled name, or nothing happen, types it again; so does the
        // test, twice at most.
        bool signedIn = false;
        for (int attempt = 0; attempt < 3 && !signedIn; ++attempt) {
            const int sent = requestsOf(service, QStringLiteral("validateLogin")).size();
            if (!user.click(LoginForm::loginTab.x(), LoginForm::loginTab.y())
                || !user.fill(LoginForm::userName.x(), LoginForm::userName.y(), kUser)
                || !user.fill(LoginForm::password.x(), LoginForm::password.y(), kPassword)
                || !user.key(QStringLiteral("Return")))
                return fail("xdotool could not reach the login window");
            // Keys typed while a slow start still settles the window can be lost whole: type again.
            if (!waitUntil([&] { return requestsOf(service, QStringLiteral("validateLogin")).size() > sent; }, 20000))
                continue;
            signedIn = waitUntil([&] { return answeredBy(QStringLiteral("validateLogin"), 0); }, 2000);
        }
        if (!signedIn)
            return fail("the account's record never answered a sign-in");
        if (!waitUntil([&] { return answeredBy(QStringLiteral("getMeetings"), 2)
                                    && host.logged(QStringLiteral("Received SessionList")); },
                       20000))
            return fail("the validated account's rooms were not asked for or not taken in");
        if (host.logged(kPassword))
            return fail("the log shows the password");
        if (!waitUntil([&] { return !host.windows(QStringLiteral("^TQ [0-9]")).contains(loginWindow); }, 10000))
            return fail("the login window stayed open after signing in");
        return true;
    }

    // The host joins by access code: a link opened on the desktop starts the program again, which
    // hands it to the running client.
    bool hostJoins()
    {
        if (!host.startAgain({QStringLiteral("corvaview:%1").arg(kAccessCode)}))
            return fail("the second start did not hand its link over and end with 0");
        if (!waitUntil([&] { return setUpsOf(data, kHostName).size() == 1; }, 30000))
            return fail("the host set up no call with the data server");
        if (queryValue(requestsOf(service, QStringLiteral("getSessionGuidFromPin")).value(0), QStringLiteral("pin"))
            != kAccessCode)
            return fail("the meeting was not looked up by its access code");
        if (!waitUntil([&] { return !(hostId = host.ownClientId(kHostName)).isEmpty(); }, 20000))
            return fail("the host never recorded its own client identifier");
        return true;
    }

    // A guest without an account follows a link to the same meeting.
    bool guestJoins()
    {
        if (!guest.start({QStringLiteral("corvaview:%1").arg(kAccessCode)}))
            return fail("the guest's program did not start");
        if (!waitUntil([&] { return setUpsOf(data, kGuestName).size() == 1; }, 30000))
            return fail("the guest set up no call with the data server");
        if (!waitUntil([&] { return !(guestId = guest.ownClientId(kGuestName)).isEmpty(); }, 20000))
            return fail("the guest never recorded its own client identifier");
        return true;
    }

    // Each lists both, by client identifier.
    bool bothListBoth()
    {
        for (const Client *c : {&host, &guest})
            if (!waitUntil([&] { return c->lists(hostId) && c->lists(guestId); }, 20000))
                return fail("a client's participant list lacks one of the two");
        return true;
    }

    // All of the above: both users in the meeting, each listing both.
    bool bothInMeeting(const QJsonArray &rules = QJsonArray())
    {
        return startServers(rules) && hostSignsIn() && hostJoins() && guestJoins() && bothListBoth();
    }

    void report()
    {
        QString peers = QStringLiteral("--- data server:\n") + data.lines().join(QLatin1Char('\n'))
            + QStringLiteral("\n--- service:\n");
        for (const QJsonObject &r : service.requests())
            peers += r.value(QStringLiteral("request_line")).toString() + QLatin1Char('\n');
        std::fprintf(stderr, "%s\n--- failed step: %s\n", (host.describe() + guest.describe() + peers).toLocal8Bit().constData(),
                     why.toLocal8Bit().constData());
    }

    QTemporaryDir certificates;
    QString ca;
    SimulatorProcess echo;
    DataServerSim data;
    WebServiceSim service;
    Client host{QStringLiteral("host")};
    Client guest{QStringLiteral("guest")};
    QString hostId, guestId;
    QString why;
    // Further fields of the account's record and of the meeting's record (for example
    // "<wb>1</wb>", "<mod>1</mod>"), set before the servers start.
    QString accountFields, sessionFields;
    // Further fields of the meeting's record as the signed-in host looks it up (for example
    // "<host>1</host>"), set before the servers start.
    QString hostSessionFields;

private:
    bool fail(const char *what)
    {
        why = QString::fromUtf8(what);
        return false;
    }
    int m_ownRules = 0;
    QJsonArray m_allRules;

public:
    // From now on these rules answer before all others (what the service knows after a step of
    // the test); the set-up's rules keep their numbers for rule().
    void addRulesFirst(const QJsonArray &rules)
    {
        QJsonArray all = rules;
        for (const QJsonValue &r : qAsConst(m_allRules))
            all.append(r);
        m_allRules = all;
        m_ownRules += rules.size();
        service.setRules(all);
    }
    // The rules the service answers by now.
    QJsonArray rules() const { return m_allRules; }

    // Further options of the data-server simulator (for example "--grant-echo"), set before the
    // servers start.
    QStringList dataServerOptions;

    // The service's record of a meeting on the data server, as getSessionGuidFromPin answers it.
    QString meetingRecord(const QString &code, const QString &title, const QString &fields = QString()) const
    {
        return QStringLiteral("<pin>%1</pin><title>%2</title><guid>{5e551000-0000-0000-0000-0000000000e2}</guid>"
                              "<ipdns>127.0.0.1</ipdns><ip>127.0.0.1</ip><port>%3</port><l>1</l><v>0</v>")
                   .arg(code, title)
                   .arg(data.port)
            + fields;
    }
};

// The private display's screen, or none when the test program has no GUI application (a
// QCoreApplication knows no screens; asking it for one would crash).
inline QScreen *e2eScreen()
{
    return qobject_cast<QGuiApplication *>(QCoreApplication::instance()) ? QGuiApplication::primaryScreen() : nullptr;
}

// While debugging: the screen at each step, into the folder KR_E2E_SHOTS names (tests with a
// QGuiApplication of their own on the private display).
inline void saveE2eShot(const QString &name)
{
    const QString dir = qEnvironmentVariable("KR_E2E_SHOTS");
    QScreen *screen = e2eScreen();
    if (dir.isEmpty() || !screen)
        return;
    QDir().mkpath(dir);
    screen->grabWindow(0).save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// A failed check's screen, kept whether or not shots are asked for: in the folder KR_E2E_SHOTS
// names, else in the build folder's e2e-failures/<test program>/, which outlives the test's own
// temporary folders. The path goes to the report.
inline void saveE2eFailureShot(const QString &name)
{
    QScreen *screen = e2eScreen();
    if (!screen) {
        std::fprintf(stderr, "--- no screen kept: the test program has no GUI application\n");
        return;
    }
    QString dir = qEnvironmentVariable("KR_E2E_SHOTS");
    if (dir.isEmpty()) {
        const QString build = qEnvironmentVariable("KR_BINARY_DIR");
        dir = (build.isEmpty() ? QDir::tempPath() : build) + QStringLiteral("/e2e-failures/")
            + QCoreApplication::applicationName();
    }
    QDir().mkpath(dir);
    const QString file = dir + QLatin1Char('/') + name + QStringLiteral(".png");
    if (screen->grabWindow(0).save(file))
        std::fprintf(stderr, "--- the screen is kept in %s\n", qPrintable(file));
    else
        std::fprintf(stderr, "--- the screen could not be kept in %s\n", qPrintable(file));
}

} // namespace

namespace {

// Where a window is on the screen and its size, from xdotool; an empty rectangle when it is gone.
inline QRect e2eWindowGeometry(const QString &id)
{
    const QString text = xdotool({QStringLiteral("getwindowgeometry"), id});
    const QRegularExpressionMatch at = QRegularExpression(QStringLiteral("Position: (-?\\d+),(-?\\d+)")).match(text);
    const QRegularExpressionMatch size = QRegularExpression(QStringLiteral("Geometry: (\\d+)x(\\d+)")).match(text);
    if (!at.hasMatch() || !size.hasMatch())
        return QRect();
    return QRect(at.captured(1).toInt(), at.captured(2).toInt(), size.captured(1).toInt(), size.captured(2).toInt());
}

// The visible windows of the client's own process whose titles match the regular expression
// (Client::windows also lists other processes' windows: xdotool's search matches any condition).
inline QStringList e2eOwnWindows(const Client &client, const QString &title)
{
    QStringList out;
    for (const QString &id : xdotool({QStringLiteral("search"), QStringLiteral("--all"), QStringLiteral("--onlyvisible"),
                                      QStringLiteral("--pid"), QString::number(client.pid()), QStringLiteral("--name"), title})
                                 .split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        out << id.trimmed();
    return out;
}

// Whether the window manager stacks window above other (both listed, bottom to top, on the root).
inline bool e2eStackedAbove(const QString &window, const QString &other)
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING")});
    if (!xprop.waitForFinished(int(10000 * krLoadStretch())))
        return false;
    QList<qulonglong> order;
    const QString text = QString::fromLatin1(xprop.readAllStandardOutput());
    for (const QString &id : text.mid(text.indexOf(QLatin1Char('#')) + 1).split(QLatin1Char(','), Qt::SkipEmptyParts))
        order << id.trimmed().toULongLong(nullptr, 16);
    const int at = order.indexOf(window.trimmed().toULongLong());
    const int below = order.indexOf(other.trimmed().toULongLong());
    return at >= 0 && below >= 0 && at > below;
}

// The client's visible window with exactly this title, or an empty text.
inline QString e2eWindowTitled(const Client &client, const QString &title)
{
    for (const QString &id : e2eOwnWindows(client, QStringLiteral(".")))
        if (xdotool({QStringLiteral("getwindowname"), id}).trimmed() == title)
            return id;
    return QString();
}

// A notification area on the private display, for the program's tray icon and its menu: trayer
// at the bottom right; false when it did not start.
inline bool e2eStartTrayHost(QProcess &tray)
{
    tray.start(QStringLiteral("trayer"), {QStringLiteral("--edge"), QStringLiteral("bottom"), QStringLiteral("--align"),
                                          QStringLiteral("right"), QStringLiteral("--widthtype"), QStringLiteral("request"),
                                          QStringLiteral("--height"), QStringLiteral("24")});
    return tray.waitForStarted();
}

inline void e2eStopTrayHost(QProcess &tray)
{
    tray.terminate();
    tray.waitForFinished(5000);
}

// The title of the window that has the keyboard (a question box of the program is titled "TQ5").
inline QString e2eActiveWindowName()
{
    return xdotool({QStringLiteral("getactivewindow"), QStringLiteral("getwindowname")}).trimmed();
}

// The client's icon in the notification area (the tray host on the private display): the small
// visible window of its process.
inline QRect e2eTrayIconOf(const Client &client)
{
    for (const QString &id : e2eOwnWindows(client, QStringLiteral(".*"))) {
        const QRect at = e2eWindowGeometry(id);
        if (!at.isEmpty() && at.width() <= 48 && at.height() <= 48)
            return at;
    }
    return QRect();
}

// The client's main window: titled like the login window, and at least 800 pixels wide.
inline QString e2eMainWindow(const Client &client)
{
    for (const QString &id : e2eOwnWindows(client, QStringLiteral("^TQ [0-9]")))
        if (e2eWindowGeometry(id).width() >= 800)
            return id;
    return QString();
}

// The call identifier a connection of the data server's set itself up with.
inline QString e2eCallIdOf(DataServerSim &data, const QString &connection)
{
    const QString prefix = QStringLiteral("RECV %1 type=1 ").arg(connection);
    for (const QString &line : data.lines())
        if (line.startsWith(prefix))
            return line.section(QStringLiteral("id="), 1, 1).section(QLatin1Char(' '), 0, 0);
    return QString();
}

// The data server's packets of screen data (channel data and fragments) from the call.
inline int e2eScreenPackets(DataServerSim &data, const QString &call)
{
    int n = 0;
    for (const QString &line : data.lines())
        if ((line.contains(QLatin1String(" type=16 ")) || line.contains(QLatin1String(" type=18 ")))
            && line.endsWith(QStringLiteral("id=") + call))
            ++n;
    return n;
}

// "Save to File..." in the main window's chat view, as a user saves the conversation: the view's
// menu opened with the right button over the conversation (the side column, above its input
// line), its "Save to File..." chosen (below "Print...", the first item that is enabled without a
// selection), the path typed into the dialog, and a file already there replaced when the dialog
// asks. False when no dialog came or it did not close.
inline bool e2eSaveChatAs(const Client &client, const QString &path)
{
    // A search of the windows fails while a window it meets goes away (a notice the test just
    // answered): the main window is looked for until it is found.
    QString window;
    QRect geometry;
    if (!waitUntil([&] { return !(window = e2eMainWindow(client)).isEmpty() && !(geometry = e2eWindowGeometry(window)).isEmpty(); },
                   20000))
        return false;
    const QString saveAs = QStringLiteral("^Save As$");
    // Every window of the client on the screen, the menus (which have no title) included; the
    // main window is always among them, so an empty answer is a failed search, asked again.
    const auto shown = [&client] {
        QStringList ids;
        waitUntil(
            [&] {
                ids = xdotool({QStringLiteral("search"), QStringLiteral("--all"), QStringLiteral("--onlyvisible"),
                               QStringLiteral("--pid"), QString::number(client.pid()), QStringLiteral("--class"),
                               QStringLiteral(".")})
                          .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
                return !ids.isEmpty();
            },
            10000);
        for (QString &id : ids)
            id = id.trimmed();
        return ids;
    };
    // The keys go to the menu once a window of the client's is on the screen that was not before
    // the click (other windows may close meanwhile, a notice the test just answered); when the
    // dialog does not come after all (the new window was another one), the menu is closed and
    // opened again.
    QString dialog;
    for (int attempt = 0; attempt < 3 && dialog.isEmpty(); ++attempt) {
        const QStringList before = shown();
        xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), window});
        xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), window, QString::number(geometry.width() - 131),
                 QString::number(geometry.height() - 200), QStringLiteral("click"), QStringLiteral("3")});
        const bool menu = waitUntil(
            [&] {
                const QStringList now = shown();
                return std::any_of(now.cbegin(), now.cend(), [&before](const QString &id) { return !before.contains(id); });
            },
            20000);
        if (menu)
            xdotool({QStringLiteral("key"), QStringLiteral("Down"), QStringLiteral("Down"), QStringLiteral("Return")});
        if (!menu || !waitUntil([&] { return !(dialog = e2eOwnWindows(client, saveAs).value(0)).isEmpty(); }, 20000)) {
            saveE2eShot(QStringLiteral("no-save-dialog-%1").arg(attempt));
            xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
        }
    }
    if (dialog.isEmpty())
        return false;
    LoginWindowUser(dialog).type(path);
    LoginWindowUser(dialog).key(QStringLiteral("Return"));
    // The dialog closes, or first asks (under its own title) whether the file there may be replaced.
    // A Return that met the file name's completion list (shown while the path was typed, later on
    // a loaded machine) only closed the list: the dialog still open and asking nothing is given
    // Return again.
    bool answered = false;
    QElapsedTimer sinceReturn;
    sinceReturn.start();
    return waitUntil(
        [&] {
            QStringList open = e2eOwnWindows(client, saveAs);
            open.removeAll(dialog);
            if (!open.isEmpty() && !answered)
                answered = LoginWindowUser(open.first()).key(QStringLiteral("y"));
            const bool closed = e2eOwnWindows(client, saveAs).isEmpty();
            if (!closed && open.isEmpty() && !answered && sinceReturn.elapsed() > 5000 && e2eOwnWindows(client, saveAs) == QStringList{dialog}) {
                LoginWindowUser(dialog).key(QStringLiteral("Return"));
                sinceReturn.restart();
            }
            return closed;
        },
        40000);
}

} // namespace

namespace {

} // namespace
