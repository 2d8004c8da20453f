/*
 * Each class owns one child process, makes its port public once it runs, and kills it on
 * destruction, so a test holds the object for as long as it needs the server. The simulator
 * reports its own port in a "PORT " line, which start() finds in the collected output. The proxy
 * is given a port that a short-lived listener found free, and counts as up once a connection to it
 * succeeds. In both, port is meaningful only after start() has returned true.
 */
#pragma once
// Runs the data-server simulator (and, for proxy tests, tinyproxy) for a test, on loopback.

#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtNetwork/QTcpServer>
#include <QtNetwork/QTcpSocket>
#include <QtTest/QtTest>

class DataServerSim
{
public:
    ~DataServerSim() { stop(); }

    static QString script()
    {
        return qEnvironmentVariable("KR_SOURCE_DIR") + QStringLiteral("/simulators/dataserver/dataserver.py");
    }
    static QString python()
    {
        const QString system = QStringLiteral("/usr/bin/python3");
        return QFile::exists(system) ? system : QStandardPaths::findExecutable(QStringLiteral("python3"));
    }
    // Writes a fresh test certificate authority and server certificates into folder.
    static bool makeCertificates(const QString &folder)
    {
        return QProcess::execute(python(), {script(), QStringLiteral("--make-certs"), folder}) == 0;
    }

    bool start(const QStringList &arguments)
    {
        m_process.setProcessChannelMode(QProcess::SeparateChannels);
        // With -u Python does not buffer its output; into a pipe the port line could otherwise sit
        // unseen until the wait runs out.
        m_process.start(python(), QStringList{QStringLiteral("-u"), script()} + arguments);
        if (!m_process.waitForStarted(5000))
            return false;
        if (!waitFor(QStringLiteral("PORT "), 10000))
            return false;
        // "PORT 40123" loses its five leading characters and gives 40123; text that is no number
        // gives 0, reported as failure.
        port = quint16(m_lines.first().mid(5).toUInt());
        return port != 0;
    }
    void stop()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(3000);
        }
    }
    // True once a line starting with prefix has been printed (events keep flowing meanwhile).
    bool waitFor(const QString &prefix, int ms = 5000)
    {
        QElapsedTimer clock;
        clock.start();
        do {
            collect();
            // The search covers all lines kept so far, so a line printed before the call also
            // counts.
            for (const QString &line : qAsConst(m_lines))
                if (line.startsWith(prefix))
                    return true;
            // The test's own sockets and timers live on this thread's event loop; without this
            // they would stall while the simulator waits for them.
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            m_process.waitForReadyRead(10);
        } while (clock.elapsed() < ms);
        return false;
    }
    QStringList lines()
    {
        collect();
        return m_lines;
    }

    quint16 port = 0;

private:
    void collect()
    {
        // Only whole lines are taken; a partial one stays in the process buffer until its newline
        // arrives.
        while (m_process.canReadLine())
            m_lines << QString::fromUtf8(m_process.readLine()).trimmed();
    }
    QProcess m_process;
    QStringList m_lines;
};

// tinyproxy with basic authentication, on a free loopback port, with a config file of its own.
class TinyProxy
{
public:
    ~TinyProxy()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(3000);
        }
    }
    bool start(const QString &user, const QString &password)
    {
        // Another program can grab the port between closing the probe and tinyproxy binding it, so
        // each attempt picks a new one.
        for (int attempt = 0; attempt < 5; ++attempt) {
            QTcpServer probe;
            if (!probe.listen(QHostAddress::LocalHost, 0))
                return false;
            port = probe.serverPort();
            probe.close();
            QFile config(m_dir.filePath(QStringLiteral("tinyproxy.conf")));
            if (!config.open(QIODevice::WriteOnly | QIODevice::Truncate))
                return false;
            config.write(QStringLiteral("Port %1\nListen 127.0.0.1\nTimeout 30\nMaxClients 20\nAllow 127.0.0.1\n"
                                        "BasicAuth %2 %3\nLogLevel Info\n")
                             .arg(port)
                             .arg(user, password)
                             .toUtf8());
            config.close();
            m_process.setProcessChannelMode(QProcess::MergedChannels);
            // -d keeps tinyproxy in the foreground, so m_process stays tied to the proxy itself
            // and can kill it.
            m_process.start(QStringLiteral("tinyproxy"), {QStringLiteral("-d"), QStringLiteral("-c"), config.fileName()});
            if (!m_process.waitForStarted(5000))
                return false;
            for (int i = 0; i < 100 && m_process.state() == QProcess::Running; ++i) {
                QTcpSocket socket;
                socket.connectToHost(QHostAddress::LocalHost, port);
                if (socket.waitForConnected(100))
                    return true;
                QThread::msleep(20);
            }
            m_process.kill();
            m_process.waitForFinished(3000);
        }
        return false;
    }
    quint16 port = 0;

private:
    QTemporaryDir m_dir;
    QProcess m_process;
};
