/*
 * Runs real SIP and sound programs as child processes for the telephony tests. The SIP peers share
 * one path: pick a free port, write a configuration or scenario into a temporary folder, start the
 * child, then wait until that very process holds the port, with up to three attempts because the
 * port may be lost in between. The sound server is ready when its socket file appears, and its
 * address then goes into this process's environment for later clients. Waits on a peer's progress
 * process events, so the test's own objects keep working, and their limits grow with the machine's
 * load.
 */
#include "sippeers.h"

#include "tests/support/loadstretch.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QEventLoop>
#include <QtCore/QTimer>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QSet>
#include <QtCore/QStandardPaths>
#include <QtNetwork/QTcpServer>
#include <QtNetwork/QUdpSocket>

#include <QtCore/QThread>

#include <csignal>
#include <functional>
#include <sys/prctl.h>
#include <unistd.h>

namespace {
// Truncates, so a retried start replaces the configuration of the attempt before, old port
// included.
void writeFile(const QString &path, const QByteArray &data)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(data);
}

// The peers' waits end on their success; a loaded machine brings it later, so they stretch.
bool waitUntil(const std::function<bool()> &done, int timeoutMs)
{
    // With a stretch of 2, a timeout of 5000 becomes 10000 ms.
    const qint64 limit = qint64(timeoutMs * krLoadStretch());
    QElapsedTimer t;
    t.start();
    // The condition is tested before the clock, so it gets a last look even when the limit has
    // passed, and a timeout of 0 still tests it once.
    while (!done()) {
        if (t.elapsed() > limit)
            return false;
        // QProcess learns of output and exits through the event loop; without this call a
        // condition on a child's state might not change. The sleep after it keeps the loop from
        // taking a whole core.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return true;
}

// Null until showLogsWhen() sets it; until then no logs are printed.
bool (*g_failed)() = nullptr;

void showLogIfFailed(const char *peer, const QString &log)
{
    if (g_failed && g_failed())
        qWarning("%s's log:\n%s", peer, qPrintable(log));
}
} // namespace

void SipPeers::showLogsWhen(bool (*failed)()) { g_failed = failed; }

// Returns 0 when no port was found. The port is released again on return, so a caller can lose it
// before its peer binds it, which is why the starts below retry.
quint16 SipPeers::freePort()
{
    for (int attempt = 0; attempt < 50; ++attempt) {
        // Listening on port 0 lets the kernel choose. The TCP socket stays open while UDP tries
        // the same number, so the port is known to be free for both at once. A port of 60000 or
        // above is turned down and the loop asks for another.
        QTcpServer tcp;
        if (!tcp.listen(QHostAddress::LocalHost, 0))
            continue;
        const quint16 port = tcp.serverPort();
        QUdpSocket udp;
        if (udp.bind(QHostAddress::LocalHost, port) && port < 60000)
            return port;
    }
    return 0;
}

bool SipPeers::havePrograms(QString *missing)
{
    // Stops at the first program not found and names it in missing, which is left untouched on
    // success. /usr/sbin is tried as well because an ordinary user's PATH often lacks it.
    for (const char *p : {"kamailio", "sipp", "pulseaudio", "linphonec"}) {
        if (QStandardPaths::findExecutable(QLatin1String(p)).isEmpty() &&
            !QFile::exists(QStringLiteral("/usr/sbin/") + QLatin1String(p))) {
            *missing = QLatin1String(p);
            return false;
        }
    }
    return true;
}

// A process group of its own: kamailio forks workers, and a stop that has to kill the main process
// ends them with it instead of leaving them behind.
void PeerChild::setupChildProcess()
{
    // Runs in the child between fork and exec. The group's id becomes the child's own pid, which
    // is what lets PeerProcess::stop() signal the group through the negative pid.
    setpgid(0, 0);
    // The setting survives exec but isn't inherited by processes the child forks. The kernel ties
    // it to the thread that started the child, so peers must be started from a thread that
    // outlives them.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
}

// Covers owners that don't stop the child themselves. In the peer classes the temporary folder is
// declared before the process, so it is removed only after this has run.
PeerProcess::~PeerProcess() { stop(); }

bool PeerProcess::start(const QString &program, const QStringList &args, const QString &workDir,
                        const QProcessEnvironment &env)
{
    // Standard error joins standard output, so output() and waitForOutput() see both.
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    m_process.setProcessEnvironment(env);
    if (!workDir.isEmpty())
        m_process.setWorkingDirectory(workDir);
    m_process.start(program, args);
    // True means only that the program was launched; whether it is ready is for the caller to find
    // out.
    return m_process.waitForStarted(5000);
}

void PeerProcess::stop()
{
    if (m_process.state() != QProcess::NotRunning) {
        // A polite SIGTERM first, so the peer can finish its files. After 1.5 seconds the whole
        // group gets SIGKILL, or the single process if the group can't be signalled. The last wait
        // reaps the child.
        m_process.terminate();
        if (!m_process.waitForFinished(1500)) {
            // Not yet reaped, so the group is still its own.
            if (::kill(-pid_t(m_process.processId()), SIGKILL) != 0)
                m_process.kill();
            m_process.waitForFinished(2000);
        }
    }
}

QString PeerProcess::output()
{
    // readAll() empties QProcess's buffer, so the text is gathered here. It is not cleared by a
    // new start(): a position taken from its size stays valid, and a log after retries also holds
    // the earlier attempts.
    m_output += QString::fromLocal8Bit(m_process.readAll());
    return m_output;
}

bool PeerProcess::waitForOutput(const QString &text, int timeoutMs, int from)
{
    const qint64 limit = qint64(timeoutMs * krLoadStretch());
    QElapsedTimer t;
    t.start();
    while (output().indexOf(text, from) < 0) {
        // What is left of the whole limit, so that many short waits together don't exceed it.
        const qint64 left = limit - t.elapsed();
        if (left <= 0)
            return false;
        QCoreApplication::processEvents();
        // Slices of at most 10 ms let events be processed in between. When the child has ended no
        // more will come, so the text is looked for one last time in what it wrote before going.
        if (!m_process.waitForReadyRead(int(qMin<qint64>(left, 10))) && !running())
            return output().indexOf(text, from) >= 0;
    }
    return true;
}

bool PeerProcess::waitForExit(int timeoutMs)
{
    // True at once for a process that was never started, as its state is NotRunning too.
    return waitUntil([&] { return m_process.state() == QProcess::NotRunning; }, timeoutMs);
}

void PeerProcess::write(const QString &line)
{
    m_process.write(line.toUtf8() + '\n');
    // QProcess buffers writes until events are processed or a wait like this one runs; this pushes
    // the line out before the caller goes on.
    m_process.waitForBytesWritten(1000);
}

namespace {
// Whether process pid itself holds a UDP socket on the port, read from the kernel's table: binding
// a probe to find out would hold the port for a moment, and a peer binding it then gives up. A
// port found free a moment before may have been taken by any other program since (on a busy
// machine the kernel hands it out again for outgoing traffic): the port being bound says nothing
// about who bound it.
bool udpPortBoundBy(quint16 port, qint64 pid)
{
    QFile table(QStringLiteral("/proc/net/udp"));
    // QProcess gives 0 as the pid when no process is running.
    if (pid <= 0 || !table.open(QIODevice::ReadOnly))
        return false;
    // The table shows ports as four upper-case hex digits after the address: 5060 becomes ":13C4"
    // and 80 becomes ":0050".
    const QByteArray suffix = ':' + QByteArray::number(port, 16).toUpper().rightJustified(4, '0');
    QSet<QString> sockets;
    // The first line holds the column titles.
    table.readLine();
    while (!table.atEnd()) {
        const QList<QByteArray> fields = table.readLine().simplified().split(' ');
        // Field 1 is the local address with its port and field 9 the socket's inode, which appears
        // again in the process's descriptor links as "socket:[inode]".
        if (fields.size() > 9 && fields.at(1).endsWith(suffix))
            sockets.insert(QStringLiteral("socket:[%1]").arg(QString::fromLatin1(fields.at(9))));
    }
    if (sockets.isEmpty())
        return false;
    const QDir fds(QStringLiteral("/proc/%1/fd").arg(pid));
    // The links point at no real file, and QDir lists such links only with the System filter.
    for (const QString &fd : fds.entryList(QDir::System | QDir::NoDotAndDotDot)) {
        // symLinkTarget() makes the target an absolute path, such as "/proc/123/fd/socket:[4567]";
        // the part after the last slash is the name to compare.
        if (sockets.contains(QFile::symLinkTarget(fds.filePath(fd)).section(QLatin1Char('/'), -1)))
            return true;
    }
    return false;
}
} // namespace

// Takes the log while kamailio may still be running; the destructor of m_process stops it
// afterwards.
Kamailio::~Kamailio() { showLogIfFailed("kamailio", m_process.output()); }

bool Kamailio::start(const QMap<QString, QString> &users)
{
    // A port another program took between choosing and binding it: again with another port.
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (startOnce(users))
            return true;
        // The failed attempt may have left a process that runs but never got its port, so it goes
        // before the next one starts.
        m_process.stop();
    }
    return false;
}

// Users and routes are pasted into the script as plain text, so they must not contain double
// quotes. A user with an empty password is answered like an unknown one, since the script takes an
// empty $var(pw) to mean no match.
bool Kamailio::startOnce(const QMap<QString, QString> &users)
{
    m_port = SipPeers::freePort();
    QByteArray passwords;
    for (auto it = users.cbegin(); it != users.cend(); ++it)
        passwords += "    if ($fU == \"" + it.key().toUtf8() + "\") { $var(pw) = \"" + it.value().toUtf8() + "\"; }\n";
    const QByteArray port = QByteArray::number(m_port);
    QByteArray routes;
    for (auto it = m_routes.cbegin(); it != m_routes.cend(); ++it)
        routes += "  if ($rU == \"" + it.key().toUtf8() + "\") { $du = \"sip:" + it.value().toUtf8() + "\"; t_relay(); exit; }\n";
    // Requests inside a dialog leave the script early, along the recorded route where there is
    // one. REGISTER refuses "blocked" before looking at passwords, then challenges until the
    // digest fits and saves the contact. What remains goes by fixed route or by the saved
    // contacts, and an INVITE is record-routed first so that later requests of the call pass
    // through here too.
    const QByteArray cfg =
        "#!KAMAILIO\n"
        "debug=1\nlog_stderror=yes\nchildren=2\ntcp_children=2\ndns=no\nrev_dns=no\nauto_aliases=no\n"
        "listen=udp:127.0.0.1:" + port + "\nlisten=tcp:127.0.0.1:" + port + "\n"
        "alias=\"127.0.0.1:" + port + "\"\n"
        "mpath=\"/usr/lib/x86_64-linux-gnu/kamailio/modules/\"\n"
        "loadmodule \"tm.so\"\nloadmodule \"sl.so\"\nloadmodule \"rr.so\"\nloadmodule \"pv.so\"\n"
        "loadmodule \"maxfwd.so\"\nloadmodule \"usrloc.so\"\nloadmodule \"registrar.so\"\nloadmodule \"auth.so\"\n"
        "loadmodule \"siputils.so\"\nloadmodule \"textops.so\"\n"
        "modparam(\"usrloc\", \"db_mode\", 0)\n"
        // No GRUUs: one names the registrar's host without its port, so a phone answering with it
        // as its contact would get its ACK and BYE sent to port 5060.
        "modparam(\"registrar\", \"gruu_enabled\", 0)\n"
        "request_route {\n"
        "  if (!mf_process_maxfwd_header(\"10\")) { sl_send_reply(\"483\", \"Too Many Hops\"); exit; }\n"
        "  if (has_totag()) {\n"
        "    if (loose_route()) { t_relay(); exit; }\n"
        "    if (is_method(\"ACK\")) { if (t_check_trans()) { t_relay(); } exit; }\n"
        "    t_relay(); exit;\n"
        "  }\n"
        "  if (is_method(\"CANCEL\")) { if (t_check_trans()) { t_relay(); } exit; }\n"
        "  if (is_method(\"REGISTER\")) {\n"
        "    if ($fU == \"blocked\") { sl_send_reply(\"403\", \"Forbidden\"); exit; }\n"
        "    $var(pw) = \"\";\n" + passwords +
        "    if ($var(pw) == \"\") { sl_send_reply(\"404\", \"Not Found\"); exit; }\n"
        "    if (!pv_www_authenticate(\"$td\", \"$var(pw)\", \"0\")) { www_challenge(\"$td\", \"0\"); exit; }\n"
        "    save(\"location\"); exit;\n"
        "  }\n"
        "  if (is_method(\"INVITE\")) { record_route(); }\n" + routes +
        "  if (!lookup(\"location\")) { sl_send_reply(\"404\", \"Not Found\"); exit; }\n"
        "  t_relay();\n"
        "}\n";
    writeFile(m_dir.filePath(QStringLiteral("kamailio.cfg")), cfg);
    // -DD keeps the main process in the foreground, so the pid QProcess knows stays the right one
    // for the port check and for stop().
    if (!m_process.start(QStringLiteral("/usr/sbin/kamailio"),
                         {QStringLiteral("-f"), m_dir.filePath(QStringLiteral("kamailio.cfg")), QStringLiteral("-DD"),
                          QStringLiteral("-E"), QStringLiteral("-Y"), m_dir.path(), QStringLiteral("-P"),
                          m_dir.filePath(QStringLiteral("kamailio.pid")), QStringLiteral("-m"), QStringLiteral("32"),
                          QStringLiteral("-M"), QStringLiteral("8")},
                         m_dir.path()))
        return false;
    // Ready once it holds its port.
    const bool up = waitUntil([&] {
        // An exit also ends the wait, to save the rest of the ten seconds; the running() test
        // after the wait then turns that into a failure.
        return udpPortBoundBy(m_port, m_process.pid()) || !m_process.running();
    }, 10000) && m_process.running();
    if (!up)
        qWarning("kamailio: %s", qPrintable(m_process.output()));
    return up;
}

Sipp::~Sipp()
{
    // Stopped before the log is read, so that its last output and messages are included.
    m_process.stop();
    showLogIfFailed("sipp", output() + QStringLiteral("\nsipp's messages:\n") + messages());
}

bool Sipp::run(const QString &scenarioXml, const QStringList &args, const QString &address)
{
    // The scenario doesn't depend on the port, so one copy serves all attempts.
    writeFile(m_dir.filePath(QStringLiteral("scenario.xml")), scenarioXml.toUtf8());
    // The port is free when chosen but not held: another program may take it before sipp binds it,
    // and sipp then gives up at once. Again with another port.
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (runOnce(args, address))
            return true;
        m_process.stop();
    }
    qWarning("sipp could not start: %s", qPrintable(output()));
    return false;
}

bool Sipp::runOnce(const QStringList &args, const QString &address)
{
    m_port = SipPeers::freePort();
    // A log left by an earlier attempt would count below as proof that this one ran.
    QFile::remove(m_dir.filePath(QStringLiteral("messages.log")));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TERM"), QStringLiteral("dumb"));
    // -m 1 makes sipp quit after one call, which is what waitForExit() and exitCode() build on. At
    // a stretch of 2 the time limit reads "60s".
    QStringList all{QStringLiteral("-sf"), m_dir.filePath(QStringLiteral("scenario.xml")), QStringLiteral("-i"),
                    address, QStringLiteral("-p"), QString::number(m_port), QStringLiteral("-m"),
                    QStringLiteral("1"), QStringLiteral("-nostdin"), QStringLiteral("-trace_msg"),
                    QStringLiteral("-message_file"), m_dir.filePath(QStringLiteral("messages.log")),
                    // Its whole run, call set-up included, which a busy machine slows.
                    QStringLiteral("-timeout"), QString::number(qRound(30 * krLoadStretch())) + QLatin1Char('s'),
                    QStringLiteral("-mi"), address};
    // The caller's arguments go last because startUac() ends them with the target address.
    all += args;
    if (!m_process.start(QStringLiteral("/usr/bin/sipp"), all, m_dir.path(), env))
        return false;
    // Started once it holds its port itself. A caller answered at once may have played its whole
    // scenario before it was seen there: what it exchanged shows that it ran.
    bool bound = false;
    waitUntil([&] {
        bound = udpPortBoundBy(m_port, m_process.pid());
        return bound || !m_process.running();
    }, 5000);
    // A caller done within milliseconds leaves bound false but has a message log, so it counts as
    // started. A true result doesn't say that the scenario passed; the exit code does.
    return bound || (!m_process.running() && !messages().isEmpty());
}

bool Sipp::startUas(const QString &scenarioXml, const QStringList &extra)
{
    return run(scenarioXml, extra, QStringLiteral("127.0.0.2"));
}

bool Sipp::startUac(const QString &scenarioXml, const QString &target, const QString &service, const QStringList &extra)
{
    // Extra options go between the service name and the target, which stays the last argument.
    return run(scenarioXml, QStringList{QStringLiteral("-s"), service} + extra + QStringList{target},
               QStringLiteral("127.0.0.1"));
}

QString Sipp::messages() const
{
    QFile f(m_dir.filePath(QStringLiteral("messages.log")));
    // Empty as long as sipp hasn't created the file.
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

Linphonec::~Linphonec()
{
    m_process.stop();
    showLogIfFailed("linphonec", m_process.output());
}

// An attempt fails on a missing registration as well as on a lost port, so a registrar that
// refuses the user is tried up to three times before this returns false.
bool Linphonec::start(bool autoAnswer, const QString &user, const QString &password, quint16 registrarPort)
{
    // As with sipp, a port taken between choosing and binding it: again with others.
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (startOnce(autoAnswer, user, password, registrarPort))
            return true;
        m_process.stop();
    }
    qWarning("linphonec could not start: %s", qPrintable(m_process.output()));
    return false;
}

bool Linphonec::startOnce(bool autoAnswer, const QString &user, const QString &password, quint16 registrarPort)
{
    m_port = SipPeers::freePort();
    const quint16 rtpPort = SipPeers::freePort();
    // Without its database folder the phone stops short of opening its SIP port.
    QDir(m_dir.path()).mkpath(QStringLiteral(".local/share/linphone"));
    // default_proxy=0 points at the [proxy_0] section, so it is written only when a user brings
    // that section along.
    QByteArray rc = "[sip]\nsip_port=" + QByteArray::number(m_port) +
                    "\nsip_tcp_port=0\nsip_tls_port=0\nguess_hostname=0\nipv6_enabled=0\nbind_address=127.0.0.1\n" +
                    (user.isEmpty() ? QByteArray() : QByteArray("default_proxy=0\n")) +
                    "[rtp]\naudio_rtp_port=" + QByteArray::number(rtpPort) +
                    "\n[sound]\nechocancellation=0\n[video]\ncapture=0\ndisplay=0\n";
    if (!user.isEmpty()) {
        const QByteArray registrar = "127.0.0.1:" + QByteArray::number(registrarPort);
        // No realm: the credential answers the realm the registrar names.
        rc += "[proxy_0]\nreg_proxy=sip:" + registrar + "\nreg_identity=sip:" + user.toUtf8() + '@' +
              registrar + "\nreg_expires=300\nreg_sendregister=1\npublish=0\n"
              "[auth_info_0]\nusername=" + user.toUtf8() + "\npasswd=" + password.toUtf8() + '\n';
    }
    writeFile(m_dir.filePath(QStringLiteral("linphonerc")), rc);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The XDG variables are set along with HOME because values inherited from the test's
    // environment would take precedence over it. XDG_DATA_HOME must match the folder created
    // above.
    env.insert(QStringLiteral("HOME"), m_dir.path());
    env.insert(QStringLiteral("XDG_DATA_HOME"), m_dir.filePath(QStringLiteral(".local/share")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.filePath(QStringLiteral(".config")));
    QStringList args{QStringLiteral("-c"), m_dir.filePath(QStringLiteral("linphonerc"))};
    if (autoAnswer)
        args << QStringLiteral("-a");
    // The prompt shows that the phone takes commands, the port that it can be called. The port
    // wait ends on an exit too, so the last test sorts out a phone that died meanwhile.
    if (!m_process.start(QStringLiteral("/usr/bin/linphonec"), args, m_dir.path(), env)
        || !m_process.waitForOutput(QStringLiteral("linphonec>"), 10000)
        || !waitUntil([&] { return udpPortBoundBy(m_port, m_process.pid()) || !m_process.running(); }, 5000)
        || !m_process.running())
        return false;
    if (user.isEmpty())
        return true;
    for (int attempt = 0; attempt < 50; ++attempt) {
        // Only text after this point counts, so the answer has to come after this round's query
        // was sent. Fifty rounds of 200 ms give the registration about ten seconds, before load
        // stretching.
        const int from = m_process.output().size();
        m_process.write(QStringLiteral("status register"));
        if (m_process.waitForOutput(QStringLiteral("registered, identity="), 200, from))
            return true;
    }
    qWarning("linphonec did not register: %s", qPrintable(m_process.output()));
    return false;
}

PulseServer::PulseServer()
    : m_process([]() -> PeerProcess & {
        // Held where the leak checker still sees it at exit.
        static QList<PeerProcess *> *const kept = new QList<PeerProcess *>;
        // The process object is on the heap and nothing deletes it, so its destructor, and with it
        // stop(), doesn't run for the daemon. Each PulseServer adds one entry.
        kept->append(new PeerProcess);
        return *kept->last();
    }())
{
}

bool PulseServer::start()
{
    // The socket path must agree with server() and with the file that the wait below looks for.
    const QByteArray script = "load-module module-native-protocol-unix auth-anonymous=1 socket=" +
                              QFile::encodeName(m_dir.path()) + "/native\n"
                              "load-module module-null-sink sink_name=kr_speaker sink_properties=device.description=KrSpeaker\n"
                              "load-module module-null-sink sink_name=kr_ringer sink_properties=device.description=KrRinger\n"
                              "load-module module-null-source source_name=kr_mic description=KrMic\n"
                              "load-module module-null-sink sink_name=kr_line sink_properties=device.description=KrLine\n"
                              // The line's monitor as a source of its own: monitors are not offered as microphones.
                              "load-module module-remap-source master=kr_line.monitor source_name=kr_line_in "
                              "source_properties=device.description=KrLineIn\n"
                              "set-default-sink kr_speaker\nset-default-source kr_mic\n";
    writeFile(m_dir.filePath(QStringLiteral("pa.pa")), script);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), m_dir.path());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.path());
    env.insert(QStringLiteral("PULSE_RUNTIME_PATH"), m_dir.path());
    // -n skips the system's startup script, so only the modules in pa.pa are loaded. The idle time
    // of -1 keeps the daemon up while no client is connected.
    if (!m_process.start(QStringLiteral("/usr/bin/pulseaudio"),
                         {QStringLiteral("-n"), QStringLiteral("-F"), m_dir.filePath(QStringLiteral("pa.pa")),
                          QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
                          QStringLiteral("--use-pid-file=no"), QStringLiteral("--disallow-exit"),
                          QStringLiteral("--log-target=stderr")},
                         m_dir.path(), env))
        return false;
    if (!waitUntil([&] { return QFile::exists(m_dir.filePath(QStringLiteral("native"))) || !m_process.running(); }, 5000))
        return false;
    // Children started later inherit this, which is how pactl, parec and pacat reach this daemon.
    // A sound client in this process has to connect after it to be led here.
    qputenv("PULSE_SERVER", server().toUtf8());
    return m_process.running();
}

// Two listings are joined, because a stream names its sink only by index. A sink playing two
// streams of this process appears twice, and one missing from the first listing appears as an
// empty name.
QStringList PulseServer::playbackSinks()
{
    const auto pactl = [](const QStringList &args) {
        QProcess p;
        p.start(QStringLiteral("/usr/bin/pactl"), args);
        p.waitForFinished(5000);
        return QString::fromUtf8(p.readAllStandardOutput());
    };
    QMap<QString, QString> sinkNames; // index to name
    for (const QString &line : pactl({QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("sinks")})
                                   .split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList fields = line.split(QLatin1Char('\t'));
        if (fields.size() > 1)
            sinkNames.insert(fields[0], fields[1]);
    }
    // Each "Sink Input #n" block names its sink and the process that plays.
    QStringList sinks;
    // The closing quote is part of the search text, so process 123 doesn't match 1234.
    const QString own = QStringLiteral("application.process.id = \"%1\"").arg(QCoreApplication::applicationPid());
    const QString all = pactl({QStringLiteral("list"), QStringLiteral("sink-inputs")});
    for (const QString &block : all.split(QStringLiteral("Sink Input #"), Qt::SkipEmptyParts)) {
        // A block with the line "Sink: 2" yields "2", which sinkNames turns into a name such as
        // "kr_ringer". Matching from the line break keeps the word elsewhere in the block from
        // counting.
        const QRegularExpressionMatch sink = QRegularExpression(QStringLiteral("\\n\\s*Sink: (\\d+)")).match(block);
        if (block.contains(own) && sink.hasMatch())
            sinks << sinkNames.value(sink.captured(1));
    }
    return sinks;
}

double PulseServer::sinkLevel(const QString &sink, int ms)
{
    QProcess record;
    // Raw 16-bit mono at 8000 Hz, so one second comes to 16000 bytes or 8000 samples.
    record.start(QStringLiteral("/usr/bin/parec"),
                 {QStringLiteral("--device=%1.monitor").arg(sink), QStringLiteral("--raw"),
                  QStringLiteral("--format=s16le"), QStringLiteral("--rate=8000"), QStringLiteral("--channels=1"),
                  QStringLiteral("--latency-msec=20")});
    if (!record.waitForStarted(5000))
        return -1;
    // The event loop keeps running meanwhile: whatever feeds the call goes on.
    QEventLoop wait;
    QTimer::singleShot(ms, &wait, &QEventLoop::quit);
    wait.exec();
    // parec records until told to stop. Waiting for its end collects what was still in the pipe
    // before the data is read.
    record.terminate();
    record.waitForFinished(5000);
    const QByteArray pcm = record.readAllStandardOutput();
    const int samples = pcm.size() / 2;
    if (samples == 0)
        return -1;
    // Samples are widened to int before qAbs(), since 32768, the magnitude of the lowest sample,
    // doesn't fit in 16 bits. Samples of 100 and -300 average to 200; silence gives 0, which is
    // distinct from the -1 for no data.
    qint64 sum = 0;
    const auto *data = reinterpret_cast<const qint16 *>(pcm.constData());
    for (int i = 0; i < samples; ++i)
        sum += qAbs(int(data[i]));
    return double(sum) / samples;
}

bool PulseServer::playNoise()
{
    // A second call keeps the stream that is already playing. The source has no end, so the noise
    // lasts until m_noise is destroyed.
    if (m_noise.running())
        return true;
    // Needs start() first, which creates kr_line and sets the server address. True means that
    // pacat was launched, not that noise has reached the line yet.
    return m_noise.start(QStringLiteral("/usr/bin/pacat"),
                         {QStringLiteral("--playback"), QStringLiteral("--device=kr_line"), QStringLiteral("--raw"),
                          QStringLiteral("--format=s16le"), QStringLiteral("--rate=8000"), QStringLiteral("--channels=1"),
                          QStringLiteral("/dev/urandom")});
}
