#pragma once
// Test peers of the web-service client: the web-service simulator loaded with the command
// catalogue (a test's own rules first), and the raw echo endpoint of the connectivity test.

#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>

#include "tests/support/simulatorprocess.h"
#include "tests/support/webservicesim.h"

class XpsTestPeer
{
public:
    bool start(const QString &cert = QString(), const QString &key = QString());
    // Rules tried before the catalogue's; an empty list leaves the catalogue alone.
    void setRules(const QJsonArray &rules);
    quint16 port() const { return m_sim.port(); }
    QList<QJsonObject> requests() const { return m_sim.requests(); }
    void clearRequests();

private:
    WebServiceSim m_sim;
    QJsonArray m_catalogue;
};

// echo_sim.py: "echo" returns the bytes, "silent" nothing, "garble" other bytes, "pieces" the
// bytes one at a time, "short" the first two and closes.
class XpsEchoPeer
{
public:
    bool start(const QString &mode);
    quint16 port() const { return m_process.port(); }

private:
    SimulatorProcess m_process;
};
