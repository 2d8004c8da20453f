/*
 * Feeds the simulator the rules of a catalogue file, keeping them so that a test's own rules can
 * be put in front later, and starts the echo script in a chosen mode.
 */
#include "xpstestpeer.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QJsonDocument>

bool XpsTestPeer::start(const QString &cert, const QString &key)
{
    QFile catalogue(SimulatorProcess::path(QStringLiteral("webservice/xps_catalogue.json")));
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
    // Removing the log empties requests(), which reads a missing file as no requests.
    QFile::remove(QDir(m_sim.dir()).filePath(QStringLiteral("log.jsonl")));
}

bool XpsEchoPeer::start(const QString &mode)
{
    return m_process.start(QStringLiteral("webservice/echo_sim.py"),
                           {QStringLiteral("--mode"), mode, QStringLiteral("--lifetime"), QStringLiteral("300")});
}
