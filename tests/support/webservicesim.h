#pragma once
// The web-service simulator (simulators/webservice) for a test, on a free loopback port: writes
// its rules and reads its request log.

#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>
#include <QtCore/QTemporaryDir>

#include "simulatorprocess.h"

class WebServiceSim
{
public:
    // Starts the server; with cert and key it speaks TLS. False when it did not come up.
    bool start(const QJsonArray &rules = QJsonArray(), const QString &cert = QString(), const QString &key = QString(),
               const QString &bindHost = QStringLiteral("127.0.0.1"));
    // Replaces the rules (the simulator reloads the file on the next request).
    void setRules(const QJsonArray &rules);
    quint16 port() const { return m_process.port(); }
    // One object per request, in order (see simulators/webservice/README.md).
    QList<QJsonObject> requests() const;
    // The request's bytes as the server received them: head, counted body and what followed.
    static QByteArray rawHead(const QJsonObject &r);
    static QByteArray body(const QJsonObject &r);
    static QByteArray extra(const QJsonObject &r);
    QString dir() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    SimulatorProcess m_process;
};
