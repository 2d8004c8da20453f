// The whole program, twice, on a private X display: the first client signs in through its login
// window (which closes then), is given its rooms and joins a meeting by access code from a link
// handed to it by a second start; a second client, started with a
// "corvaview:" link by someone without an account, joins the same meeting as a guest. Each lists
// both participants, and the guest's leave shows on the first. The service and the data server are
// the project's simulators on loopback; every observation is what the peers recorded, the
// programs' log files and their windows.
#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>
#include <QtCore/QProcess>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtTest/QtTest>

#include <functional>
#include <memory>

#include <csignal>
#include <sys/prctl.h>

#include "../corvaview/engine/dataserversim.h"
#include "tests/support/localservers.h"
#include "tests/support/privatedisplay.h"
#include "tests/support/testcertificates.h"
#include "tests/support/webservicesim.h"

// On failure the peers' records and both clients' logs (the test's report()) go to the output first.
#define E2E_VERIFY(condition)                                                                           \
    do {                                                                                                \
        if (!(condition)) {                                                                             \
            report();                                                                                   \
            QFAIL(#condition);                                                                          \
        }                                                                                               \
    } while (false)

namespace {

const QString kAccessCode = QStringLiteral("135790");
const QString kUser = QStringLiteral("ann@example.test");
const QString kPassword = QStringLiteral("s3cret-Pa55");
const QString kHostName = QStringLiteral("Ann Host");
// Someone without an account joins under the name a guest gets.
const QString kGuestName = QStringLiteral("Guest");

// Polls until done() holds or the time is up; the test's own events keep running meanwhile.
bool waitUntil(const std::function<bool()> &done, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeoutMs)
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

// xdotool on the private display; the standard output, or a null text when it failed.
QString xdotool(const QStringList &arguments)
{
    QProcess p;
    p.start(QStringLiteral("xdotool"), arguments);
    if (!p.waitForFinished(10000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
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
        return m_process.waitForStarted(10000);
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
        if (!second.waitForFinished(20000)) {
            second.kill();
            second.waitForFinished(5000);
            return false;
        }
        return second.exitStatus() == QProcess::NormalExit && second.exitCode() == 0;
    }

    static QString program() { return QString::fromLocal8Bit(qgetenv("KR_BINARY_DIR")) + QStringLiteral("/bin/tq4"); }

    QProcessEnvironment environment() const
    {
        const QString home = m_home.path();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home);
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home + QStringLiteral("/runtime"));
        // No session bus: no secret store either, as for the other tests.
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=%1/runtime/no-bus").arg(home));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("QT_XCB_GL_INTEGRATION"), QStringLiteral("none"));
        env.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
        env.insert(QStringLiteral("KR_SAVE_LOGS"), QStringLiteral("1"));
        return env;
    }

    // SIGTERM is the session's end: the client leaves its meeting and exits with 0.
    bool terminate()
    {
        if (m_process.state() == QProcess::NotRunning)
            return false;
        m_process.terminate();
        const bool ended = m_process.waitForFinished(20000);
        if (!ended)
            stop();
        return ended && m_process.exitStatus() == QProcess::NormalExit && m_process.exitCode() == 0;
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
        return QStringLiteral("--- %1 (%2) log:\n%3\n--- %1 output:\n%4\n")
            .arg(m_name, isRunning() ? QStringLiteral("running") : QStringLiteral("ended"), log().right(8000),
                 QString::fromLocal8Bit(output.isOpen() ? output.readAll().right(3000) : QByteArray()));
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
    // form (the main window is at least 800 by 600).
    QString loginWindow() const
    {
        for (const QString &id : windows(QStringLiteral("^TQ [0-9]"))) {
            const QString geometry = xdotool({QStringLiteral("getwindowgeometry"), id});
            const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Geometry: (\\d+)x(\\d+)")).match(geometry);
            if (m.hasMatch() && m.captured(1).toInt() < 800)
                return id;
        }
        return QString();
    }

private:
    QString m_name;
    QTemporaryDir m_home;
    ChildProcess m_process;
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

} // namespace

class TestTq4EndToEnd : public QObject
{
    Q_OBJECT

    std::unique_ptr<WindowManager> m_windowManager;

    // The service's requests of one command, in order.
    static QList<QJsonObject> requestsOf(const WebServiceSim &service, const QString &command)
    {
        QList<QJsonObject> out;
        for (const QJsonObject &r : service.requests())
            if (r.value(QStringLiteral("query")).toObject().value(QStringLiteral("command")).toString() == command)
                out << r;
        return out;
    }
    static QString queryValue(const QJsonObject &request, const QString &name)
    {
        return request.value(QStringLiteral("query")).toObject().value(name).toString();
    }
    // The data server's connection tag of each call set-up by the name it carried.
    static QStringList setUpsOf(DataServerSim &data, const QString &name)
    {
        QStringList tags;
        for (const QString &line : data.lines()) {
            if (line.startsWith(QLatin1String("SETUP ")) && line.contains(QStringLiteral(" name=%1 phrase=").arg(name)))
                tags << line.section(QLatin1Char(' '), 1, 1);
        }
        return tags;
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(QFileInfo::exists(qEnvironmentVariable("KR_BINARY_DIR") + QStringLiteral("/bin/tq4")),
                 "the program tq4 is built");
        if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()
            || QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty())
            QSKIP("needs xdotool and openbox (scripts/deps/test.txt)");
        // Windows are brought forward and focused the way a desktop does it.
        m_windowManager = std::make_unique<WindowManager>();
        QVERIFY2(m_windowManager->start(), "openbox did not start on the private display");
    }
    void cleanupTestCase() { m_windowManager.reset(); }

    void signInJoinAndSeeEachOther()
    {
        QTemporaryDir certificates;
        QVERIFY(certificates.isValid());
        QVERIFY2(TestCertificates::make(certificates.path()), "the test authority could not be made (openssl)");
        const QString ca = certificates.filePath(QStringLiteral("ca.pem"));
        SimulatorProcess echo;
        QVERIFY(echo.start(QStringLiteral("webservice/echo_sim.py"),
                           {QStringLiteral("--mode"), QStringLiteral("echo"), QStringLiteral("--lifetime"), QStringLiteral("300")}));
        DataServerSim data;
        QVERIFY(data.start({QStringLiteral("--lifetime"), QStringLiteral("300")}));
        const QString session = QStringLiteral(
                                    "<pin>%1</pin><title>Weekly Review</title>"
                                    "<guid>{5e551000-0000-0000-0000-0000000000e2}</guid><ipdns>127.0.0.1</ipdns>"
                                    "<ip>127.0.0.1</ip><port>%2</port><l>1</l><v>0</v>")
                                    .arg(kAccessCode)
                                    .arg(data.port);
        const QString account = QStringLiteral("<username>%1</username><alias>%2</alias><firstname>Ann</firstname>"
                                               "<lastname>Host</lastname><id>4711</id><isActive>1</isActive>")
                                    .arg(kUser, kHostName);
        const QString rooms = QStringLiteral("<r><i>1</i><n>Weekly Review</n><p>%1</p></r>"
                                             "<r><i>2</i><n>Design Corner</n><p>246802</p></r>")
                                  .arg(kAccessCode);
        WebServiceSim service;
        QVERIFY(service.start(QJsonArray{
            // The account's record answers only its own user name and password.
            commandRule(QStringLiteral("validateLogin"), account, {{QStringLiteral("eMail"), kUser}},
                        {{QStringLiteral("X-Quillmark-pAssword"), kPassword}}),
            commandRule(QStringLiteral("validateLogin"), QStringLiteral("<error>not logged in</error>")),
            commandRule(QStringLiteral("getMeetings"), rooms),
            commandRule(QStringLiteral("getSessionGuidFromPin"), session, {{QStringLiteral("pin"), kAccessCode}}),
            // Everything else: an answer without data.
            QJsonObject{{QStringLiteral("match"), QJsonObject()},
                        {QStringLiteral("reply"), QJsonObject{{QStringLiteral("body"), QStringLiteral("<corvaview></corvaview>")}}}},
        }, certificates.filePath(QStringLiteral("server.pem")), certificates.filePath(QStringLiteral("server.key"))));

        Client host(QStringLiteral("host")), guest(QStringLiteral("guest"));
        const auto report = [&] {
            QString peers = QStringLiteral("--- data server:\n") + data.lines().join(QLatin1Char('\n'))
                + QStringLiteral("\n--- service:\n");
            for (const QJsonObject &r : service.requests())
                peers += r.value(QStringLiteral("request_line")).toString() + QLatin1Char('\n');
            std::fprintf(stderr, "%s\n", (host.describe() + guest.describe() + peers).toLocal8Bit().constData());
        };

        // The host signs in at the login window.
        QVERIFY(host.prepare(service.port(), echo.port(), ca));
        QVERIFY(host.start({}));
        QString loginWindow;
        E2E_VERIFY(waitUntil([&] { return !(loginWindow = host.loginWindow()).isEmpty(); }, 30000));
        LoginWindowUser user(loginWindow);
        // The typed user name and password reached the service, and its account record answered.
        const auto answeredBy = [&](const QString &command, int rule) {
            for (const QJsonObject &r : requestsOf(service, command))
                if (r.value(QStringLiteral("rule")).toInt(-2) == rule)
                    return true;
            return false;
        };
        // The client's own start-up ends with an account record of nobody, which selects the user
        // name field again: keys typed in that moment replace what was typed before. A user who
        // sees the service refuse a garbled name, or nothing happen, types it again; so does the test,
        // twice at most.
        bool signedIn = false;
        for (int attempt = 0; attempt < 3 && !signedIn; ++attempt) {
            const int sent = requestsOf(service, QStringLiteral("validateLogin")).size();
            E2E_VERIFY(user.click(LoginForm::loginTab.x(), LoginForm::loginTab.y()));
            E2E_VERIFY(user.fill(LoginForm::userName.x(), LoginForm::userName.y(), kUser));
            E2E_VERIFY(user.fill(LoginForm::password.x(), LoginForm::password.y(), kPassword));
            E2E_VERIFY(user.key(QStringLiteral("Return")));
            // Keys typed while a slow start still settles the window can be lost whole: type again.
            if (!waitUntil([&] { return requestsOf(service, QStringLiteral("validateLogin")).size() > sent; }, 20000))
                continue;
            signedIn = waitUntil([&] { return answeredBy(QStringLiteral("validateLogin"), 0); }, 2000);
        }
        E2E_VERIFY(signedIn);
        // The validated account's rooms are asked for, and the list takes the answer.
        E2E_VERIFY(waitUntil([&] { return answeredBy(QStringLiteral("getMeetings"), 2)
                                     && host.logged(QStringLiteral("Received SessionList")); },
                           20000));
        // The password went to the service only; the log never shows it.
        E2E_VERIFY(!host.logged(kPassword));

        // Signing in closed the login window, and the client goes on running.
        E2E_VERIFY(waitUntil([&] { return !host.windows(QStringLiteral("^TQ [0-9]")).contains(loginWindow); }, 10000));
        QTest::qWait(1000);
        E2E_VERIFY(host.isRunning());

        // The host joins by access code: a link opened on the desktop starts the program again,
        // which hands it to the running client.
        E2E_VERIFY(host.startAgain({QStringLiteral("corvaview:%1").arg(kAccessCode)}));
        E2E_VERIFY(waitUntil([&] { return setUpsOf(data, kHostName).size() == 1; }, 30000));
        QCOMPARE(queryValue(requestsOf(service, QStringLiteral("getSessionGuidFromPin")).value(0), QStringLiteral("pin")),
                 kAccessCode);

        // A guest without an account follows a link to the same meeting.
        QVERIFY(guest.prepare(service.port(), echo.port(), ca));
        QVERIFY(guest.start({QStringLiteral("corvaview:%1").arg(kAccessCode)}));
        E2E_VERIFY(waitUntil([&] { return setUpsOf(data, kGuestName).size() == 1; }, 30000));

        // Each lists both: a client records itself with its name and client identifier when it has
        // joined, and the scene's participant list takes in every participant by that identifier.
        QString hostId, guestId;
        E2E_VERIFY(waitUntil([&] { return !(hostId = host.ownClientId(kHostName)).isEmpty(); }, 20000));
        E2E_VERIFY(waitUntil([&] { return !(guestId = guest.ownClientId(kGuestName)).isEmpty(); }, 20000));
        QVERIFY(hostId != guestId);
        for (const Client *c : {&host, &guest})
            E2E_VERIFY(waitUntil([&] { return c->lists(hostId) && c->lists(guestId); }, 20000));

        // The guest leaves: the host's list lets it go and keeps the host, and the data server saw
        // the guest's connections end.
        const QStringList guestConnections = setUpsOf(data, kGuestName);
        E2E_VERIFY(guest.terminate());
        E2E_VERIFY(waitUntil([&] { return host.removed(guestId); }, 20000));
        E2E_VERIFY(!host.removed(hostId));
        E2E_VERIFY(waitUntil([&] { return data.lines().contains(QStringLiteral("CLOSED %1").arg(guestConnections.first())); },
                           10000));
        E2E_VERIFY(guest.logged(QStringLiteral("Exit Application: SIGTERM")));

        E2E_VERIFY(host.terminate());
        E2E_VERIFY(!host.logged(kPassword));
    }
};

// A display of the test's own, larger than the client's smallest main window.
int main(int argc, char *argv[])
{
    PrivateDisplay display;
    QByteArray why;
    if (!display.start(1280, 1024, 24, &why)) {
        std::printf("SKIP   : TestTq4EndToEnd needs an X display: %s\n", why.constData());
        return 77;
    }
    QCoreApplication app(argc, argv);
    TestTq4EndToEnd test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_tq4endtoend.moc"
