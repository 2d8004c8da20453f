#pragma once
// The SIP test peers, each a Debian program started by the test on 127.0.0.1 with free ports and
// killed when the object goes: kamailio as registrar and proxy with digest authentication, sipp
// scenarios, linphone-cli as a second phone and a private PulseAudio with virtual devices.

#include <QtCore/QMap>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>

namespace SipPeers {
// A free port on 127.0.0.1 for UDP and TCP alike.
quint16 freePort();
bool havePrograms(QString *missing);
// With failed set (a test program sets QTest::currentTestFailed), a peer that goes while it says
// true prints what it wrote and what it exchanged, so that a failed step shows the far end's side.
void showLogsWhen(bool (*failed)());
}

// A child that dies with the test, even when the test crashes.
class PeerChild : public QProcess
{
protected:
    void setupChildProcess() override;
};

class PeerProcess
{
public:
    ~PeerProcess();
    bool start(const QString &program, const QStringList &args, const QString &workDir = QString(),
               const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment());
    void stop();
    // Waits for text in the output at or after position from; reads as soon as the child writes.
    // Both waits take timeoutMs times the machine's load stretch.
    bool waitForOutput(const QString &text, int timeoutMs, int from = 0);
    bool waitForExit(int timeoutMs);
    int exitCode() const { return m_process.exitCode(); }
    QString output();
    void write(const QString &line);
    bool running() const { return m_process.state() == QProcess::Running; }
    qint64 pid() const { return m_process.processId(); }

private:
    PeerChild m_process;
    QString m_output;
};

class Kamailio
{
public:
    ~Kamailio();
    // users: user name to password; "blocked" is refused with 403, unknown users get 404.
    bool start(const QMap<QString, QString> &users);
    quint16 port() const { return m_port; }
    QString output() { return m_process.output(); }
    // Before start: calls to a user name go to a fixed address ("127.0.0.2:port"), as a service
    // routes its own numbers to its servers.
    void setRoutes(const QMap<QString, QString> &routes) { m_routes = routes; }

private:
    bool startOnce(const QMap<QString, QString> &users);
    QMap<QString, QString> m_routes;

    QTemporaryDir m_dir;
    PeerProcess m_process;
    quint16 m_port = 0;
};

class Sipp
{
public:
    ~Sipp();
    // A scenario as UAS on 127.0.0.2 (a host of its own, apart from the registrar's); every message
    // is in messages(). Both starts are true once sipp holds its port (or has already played its
    // scenario through); false, with sipp's output as a warning, when it could not start.
    bool startUas(const QString &scenarioXml, const QStringList &extra = QStringList());
    // A scenario as UAC towards target ("127.0.0.1:port"), calling 'service'.
    bool startUac(const QString &scenarioXml, const QString &target, const QString &service,
                  const QStringList &extra = QStringList());
    quint16 port() const { return m_port; }
    bool waitForExit(int timeoutMs) { return m_process.waitForExit(timeoutMs); }
    int exitCode() const { return m_process.exitCode(); }
    QString messages() const;
    QString output() { return m_process.output(); }

private:
    bool run(const QString &scenarioXml, const QStringList &args, const QString &address);
    bool runOnce(const QStringList &args, const QString &address);
    QTemporaryDir m_dir;
    PeerProcess m_process;
    quint16 m_port = 0;
};

// linphone-cli as a second phone, driven by commands on its standard input, with a folder of its
// own as home so nothing of the user's is read or written.
class Linphonec
{
public:
    ~Linphonec();
    // With a user it registers at the registrar on 127.0.0.1:registrarPort first and start() waits
    // for the registrar's answer; autoAnswer takes every incoming call.
    bool start(bool autoAnswer, const QString &user = QString(), const QString &password = QString(),
               quint16 registrarPort = 0);
    quint16 port() const { return m_port; }
    void command(const QString &line) { m_process.write(line); }
    bool waitForOutput(const QString &text, int timeoutMs, int from = 0)
    {
        return m_process.waitForOutput(text, timeoutMs, from);
    }
    QString output() { return m_process.output(); }
    qint64 pid() const { return m_process.pid(); }

private:
    bool startOnce(bool autoAnswer, const QString &user, const QString &password, quint16 registrarPort);
    QTemporaryDir m_dir;
    PeerProcess m_process;
    quint16 m_port = 0;
};

class PulseServer
{
public:
    PulseServer();
    // Starts the daemon with three null sinks (speaker, ringer and a line), a silent microphone as
    // the default and one that hears the line ("KrLineIn"), and points this process's PulseAudio
    // clients at it.
    bool start();
    // Plays noise into the line, so that KrLineIn hears something.
    bool playNoise();
    // Names of the sinks this process plays to now, from the server's own list.
    static QStringList playbackSinks();
    // Mean magnitude (16-bit samples) of what a sink plays during the next ms milliseconds, read
    // from its monitor; -1 when nothing could be read.
    static double sinkLevel(const QString &sink, int ms);
    QString server() const { return QStringLiteral("unix:") + m_dir.path() + QStringLiteral("/native"); }
    // The daemon's process (to stop and continue it, as a sound server that hangs).
    qint64 pid() const { return m_process.pid(); }

private:
    QTemporaryDir m_dir;
    // Never stopped here: the daemon must outlast this process's own sound client, which the
    // engine's sound library closes only in an exit handler. With the server gone first, the
    // library's client thread tears the connection down while that handler does the same, and
    // PulseAudio aborts the process ("q->length == 0" in pa_queue_free). The daemon still dies
    // with the process (PeerChild), after the exit handlers.
    PeerProcess &m_process;
    PeerProcess m_noise;
};
