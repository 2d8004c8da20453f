/*
 * Runs two outside programs for network tests, the Python web-service simulator and tinyproxy,
 * each as a child process with its files in a temporary folder. The simulator is steered through
 * files: rules are written to script.json, requests are read back from log.jsonl, and the port it
 * chose comes from its first line of output. The proxy is given a port instead, and counts as up
 * once a connection to it succeeds. port() has a meaning after a successful start(), and the
 * destructors end the child processes.
 */
#include "webservicesim.h"

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QJsonDocument>
#include <QtCore/QThread>
#include <QtNetwork/QTcpServer>
#include <QtNetwork/QTcpSocket>

WebServiceSim::WebServiceSim() = default;

WebServiceSim::~WebServiceSim()
{
    // The child is stopped and waited for here, while m_dir with the script and log still exists;
    // m_dir is destroyed after this body.
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(3000);
    }
}

QString WebServiceSim::simulatorPath()
{
    // Needs KR_SOURCE_DIR in the environment; when it is unset the path starts at /simulators.
    return QString::fromLocal8Bit(qgetenv("KR_SOURCE_DIR")) + QStringLiteral("/simulators/webservice/webservice_sim.py");
}

bool WebServiceSim::makeCertificates(const QString &folder)
{
    QProcess p;
    p.start(QStringLiteral("python3"), {simulatorPath(), QStringLiteral("--make-certs"), folder});
    return p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

void WebServiceSim::setRules(const QJsonArray &rules)
{
    QFile f(m_dir.filePath(QStringLiteral("script.json")));
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(QJsonDocument(QJsonObject{{QStringLiteral("rules"), rules}}).toJson());
    f.close();
    // The simulator notices a change by the file's modification time.
    QThread::msleep(20);
}

bool WebServiceSim::start(const QJsonArray &rules, const QString &cert, const QString &key, const QString &bindHost)
{
    // The rules file has to exist before the child is given its path.
    setRules(rules);
    QStringList args{simulatorPath(), QStringLiteral("--host"), bindHost, QStringLiteral("--script"),
                     m_dir.filePath(QStringLiteral("script.json")), QStringLiteral("--log"),
                     m_dir.filePath(QStringLiteral("log.jsonl")), QStringLiteral("--lifetime"), QStringLiteral("300")};
    if (!cert.isEmpty())
        args << QStringLiteral("--cert") << cert << QStringLiteral("--key") << key;
    m_process.setProcessChannelMode(QProcess::SeparateChannels);
    m_process.start(QStringLiteral("python3"), args);
    if (!m_process.waitForStarted(10000))
        return false;
    QElapsedTimer t;
    t.start();
    QByteArray out;
    // Output can come in pieces, so it is gathered until a line end or for 15 seconds. "PORT
    // 40123\n" gives 40123; text that is no number gives 0 and so a failed start.
    while (t.elapsed() < 15000 && !out.contains('\n')) {
        m_process.waitForReadyRead(200);
        out += m_process.readAllStandardOutput();
    }
    if (!out.startsWith("PORT "))
        return false;
    m_port = quint16(out.mid(5).trimmed().toUInt());
    return m_port != 0;
}

QList<QJsonObject> WebServiceSim::requests() const
{
    QList<QJsonObject> list;
    QFile f(m_dir.filePath(QStringLiteral("log.jsonl")));
    // No log file counts as no requests so far, not as an error.
    if (!f.open(QIODevice::ReadOnly))
        return list;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (!line.trimmed().isEmpty())
            list.append(QJsonDocument::fromJson(line).object());
    return list;
}

QByteArray WebServiceSim::rawHead(const QJsonObject &r)
{
    // Base64 carries the raw bytes through JSON unchanged; a missing field gives an empty array.
    return QByteArray::fromBase64(r.value(QStringLiteral("head_b64")).toString().toLatin1());
}

QByteArray WebServiceSim::body(const QJsonObject &r)
{
    return QByteArray::fromBase64(r.value(QStringLiteral("body_b64")).toString().toLatin1());
}

QByteArray WebServiceSim::extra(const QJsonObject &r)
{
    return QByteArray::fromBase64(r.value(QStringLiteral("extra_b64")).toString().toLatin1());
}

TestProxy::~TestProxy()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.terminate();
        if (!m_process.waitForFinished(3000)) {
            m_process.kill();
            m_process.waitForFinished(3000);
        }
    }
}

bool TestProxy::start(const QString &user, const QString &password)
{
    for (int attempt = 0; attempt < 5; ++attempt) {
        // tinyproxy needs a port number: take one the system just handed out.
        {
            // The probe closes at the end of this block, which frees the port for tinyproxy.
            // Another process can take it in between, hence the five attempts.
            QTcpServer probe;
            if (!probe.listen(QHostAddress::LocalHost, 0))
                return false;
            m_port = probe.serverPort();
        }
        QString conf = QStringLiteral("Port %1\nListen 127.0.0.1\nTimeout 30\nMaxClients 20\nAllow 127.0.0.1\n"
                                      "LogLevel Info\nLogFile \"%2\"\nPidFile \"%3\"\n")
                           .arg(m_port)
                           .arg(m_dir.filePath(QStringLiteral("tinyproxy.log")), m_dir.filePath(QStringLiteral("tinyproxy.pid")));
        if (!user.isEmpty())
            conf += QStringLiteral("BasicAuth %1 %2\n").arg(user, password);
        QFile f(m_dir.filePath(QStringLiteral("tinyproxy.conf")));
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(conf.toUtf8());
        f.close();
        // -d keeps tinyproxy in the foreground, so m_process stays its parent and can stop it.
        m_process.start(QStringLiteral("tinyproxy"), {QStringLiteral("-d"), QStringLiteral("-c"), f.fileName()});
        if (!m_process.waitForStarted(5000))
            return false;
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 5000 && m_process.state() == QProcess::Running) {
            QTcpSocket s;
            s.connectToHost(QHostAddress::LocalHost, m_port);
            if (s.waitForConnected(200))
                return true;
            QThread::msleep(50);
        }
        // A QProcess cannot be started again while it still runs.
        m_process.kill();
        m_process.waitForFinished(2000);
    }
    return false;
}
