/*
 * Runs tinyproxy as a child process from a configuration written into a temporary folder. start
 * makes up to five attempts, each with a new port and a rewritten configuration, and returns once
 * a TCP connection to the port succeeds. stop asks the process to end and kills it after three
 * seconds; it serves both the destructor and the clean-up between attempts.
 */
#include "testproxy.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QThread>
#include <QtNetwork/QTcpServer>
#include <QtNetwork/QTcpSocket>

TestProxy::~TestProxy()
{
    stop();
}

void TestProxy::stop()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.terminate();
    if (!m_process.waitForFinished(3000)) {
        m_process.kill();
        m_process.waitForFinished(3000);
    }
}

bool TestProxy::start(const QString &user, const QString &password)
{
    if (!m_dir.isValid())
        return false;
    for (int attempt = 0; attempt < 5; ++attempt) {
        // tinyproxy needs a port number: take one the system just handed out (another program may
        // grab it in between, hence the attempts).
        {
            // Lives only in this block: its destructor closes the listening socket, so the port is
            // free again when tinyproxy binds it.
            QTcpServer probe;
            if (!probe.listen(QHostAddress::LocalHost, 0))
                return false;
            m_port = probe.serverPort();
        }
        // The first arg fills %1 with the port; the second call then fills %2 and %3 together, so
        // a percent sign in the log path is not taken for a placeholder.
        QString conf = QStringLiteral("Port %1\nListen 127.0.0.1\nTimeout 30\nMaxClients 20\nAllow 127.0.0.1\n"
                                      "LogLevel Info\nLogFile \"%2\"\nPidFile \"%3\"\n")
                           .arg(m_port)
                           .arg(m_dir.filePath(QStringLiteral("tinyproxy.log")), m_dir.filePath(QStringLiteral("tinyproxy.pid")));
        if (!user.isEmpty())
            conf += QStringLiteral("BasicAuth %1 %2\n").arg(user, password);
        QFile f(m_dir.filePath(QStringLiteral("tinyproxy.conf")));
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(conf.toUtf8()) < 0)
            return false;
        f.close();
        m_process.start(QStringLiteral("tinyproxy"), {QStringLiteral("-d"), QStringLiteral("-c"), f.fileName()});
        if (!m_process.waitForStarted(5000))
            return false;
        QElapsedTimer t;
        t.start();
        // Ends early when the process exits, for example because the port was taken, and the next
        // attempt follows.
        while (t.elapsed() < 5000 && m_process.state() == QProcess::Running) {
            QTcpSocket s;
            s.connectToHost(QHostAddress::LocalHost, m_port);
            if (s.waitForConnected(200))
                return true;
            QThread::msleep(50);
        }
        stop();
    }
    m_port = 0;
    return false;
}
