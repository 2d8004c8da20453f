#include "xpstestpeer.h"

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QJsonDocument>

QString XpsTestPeer::simulatorFolder()
{
    return QString::fromLocal8Bit(qgetenv("KR_SOURCE_DIR")) + QStringLiteral("/simulators/webservice/");
}

bool XpsTestPeer::start(const QString &cert, const QString &key)
{
    QFile catalogue(simulatorFolder() + QStringLiteral("xps_catalogue.json"));
    if (!catalogue.open(QIODevice::ReadOnly))
        return false;
    m_catalogue = QJsonDocument::fromJson(catalogue.readAll()).object().value(QStringLiteral("rules")).toArray();
    return m_sim.start(m_catalogue, cert, key);
}

void XpsTestPeer::setRules(const QJsonArray &rules)
{
    QJsonArray all = rules;
    for (const QJsonValue &rule : qAsConst(m_catalogue))
        all.append(rule);
    m_sim.setRules(all);
}

void XpsTestPeer::clearRequests()
{
    QFile::remove(QDir(m_sim.dir()).filePath(QStringLiteral("log.jsonl")));
}

XpsEchoPeer::~XpsEchoPeer()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(3000);
    }
}

bool XpsEchoPeer::start(const QString &mode)
{
    m_process.start(QStringLiteral("python3"), {XpsTestPeer::simulatorFolder() + QStringLiteral("echo_sim.py"),
                                                QStringLiteral("--mode"), mode, QStringLiteral("--lifetime"),
                                                QStringLiteral("300")});
    if (!m_process.waitForStarted(10000))
        return false;
    QElapsedTimer t;
    t.start();
    QByteArray out;
    while (t.elapsed() < 15000 && !out.contains('\n')) {
        m_process.waitForReadyRead(200);
        out += m_process.readAllStandardOutput();
    }
    m_port = out.startsWith("PORT ") ? quint16(out.mid(5).trimmed().toUInt()) : 0;
    return m_port != 0;
}
