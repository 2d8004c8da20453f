#include "xpstestpeer.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QJsonDocument>
#include <QtCore/QThread>

bool startPortPrinter(QProcess &process, const QStringList &arguments, quint16 &port)
{
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start(QStringLiteral("python3"), arguments);
    if (!process.waitForStarted(10000))
        return false;
    QElapsedTimer t;
    t.start();
    QByteArray out;
    while (t.elapsed() < 15000 && !out.contains('\n')) {
        process.waitForReadyRead(200);
        out += process.readAllStandardOutput();
    }
    if (!out.startsWith("PORT "))
        return false;
    port = quint16(out.mid(5).trimmed().toUInt());
    return port != 0;
}

static void stop(QProcess &process)
{
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished(3000);
    }
}

XpsTestPeer::~XpsTestPeer()
{
    stop(m_process);
}

QString XpsTestPeer::simulatorFolder()
{
    return QString::fromLocal8Bit(qgetenv("KR_SOURCE_DIR")) + QStringLiteral("/simulators/webservice/");
}

bool XpsTestPeer::makeCertificates(const QString &folder)
{
    QProcess p;
    p.start(QStringLiteral("python3"),
            {simulatorFolder() + QStringLiteral("webservice_sim.py"), QStringLiteral("--make-certs"), folder});
    return p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

bool XpsTestPeer::start(const QString &cert, const QString &key)
{
    QFile catalogue(simulatorFolder() + QStringLiteral("xps_catalogue.json"));
    if (!catalogue.open(QIODevice::ReadOnly))
        return false;
    m_catalogue = QJsonDocument::fromJson(catalogue.readAll()).object().value(QStringLiteral("rules")).toArray();
    setRules(QJsonArray());
    QStringList args{simulatorFolder() + QStringLiteral("webservice_sim.py"), QStringLiteral("--script"),
                     m_dir.filePath(QStringLiteral("script.json")), QStringLiteral("--log"),
                     m_dir.filePath(QStringLiteral("log.jsonl")), QStringLiteral("--lifetime"), QStringLiteral("300")};
    if (!cert.isEmpty())
        args << QStringLiteral("--cert") << cert << QStringLiteral("--key") << key;
    return startPortPrinter(m_process, args, m_port);
}

void XpsTestPeer::setRules(const QJsonArray &rules)
{
    QJsonArray all = rules;
    for (const QJsonValue &rule : qAsConst(m_catalogue))
        all.append(rule);
    QFile f(m_dir.filePath(QStringLiteral("script.json")));
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(QJsonDocument(QJsonObject{{QStringLiteral("rules"), all}}).toJson(QJsonDocument::Compact));
    f.close();
    // The simulator notices a change by the file's modification time.
    QThread::msleep(20);
}

QList<QJsonObject> XpsTestPeer::requests() const
{
    QList<QJsonObject> list;
    QFile f(m_dir.filePath(QStringLiteral("log.jsonl")));
    if (!f.open(QIODevice::ReadOnly))
        return list;
    const QList<QByteArray> lines = f.readAll().split('\n');
    for (const QByteArray &line : lines)
        if (!line.trimmed().isEmpty())
            list.append(QJsonDocument::fromJson(line).object());
    return list;
}

void XpsTestPeer::clearRequests()
{
    QFile::remove(m_dir.filePath(QStringLiteral("log.jsonl")));
}

XpsEchoPeer::~XpsEchoPeer()
{
    stop(m_process);
}

bool XpsEchoPeer::start(const QString &mode)
{
    return startPortPrinter(m_process,
                            {XpsTestPeer::simulatorFolder() + QStringLiteral("echo_sim.py"), QStringLiteral("--mode"),
                             mode, QStringLiteral("--lifetime"), QStringLiteral("300")},
                            m_port);
}
