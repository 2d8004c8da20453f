#pragma once
// Test helper: starts the web-service simulator (simulators/webservice) on a free loopback port,
// writes its rules and reads its request log; and starts a tinyproxy with basic authentication.

#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>

class WebServiceSim
{
public:
    WebServiceSim();
    ~WebServiceSim();

    // Starts the server; with cert and key it speaks TLS. False when it did not come up.
    bool start(const QJsonArray &rules = QJsonArray(), const QString &cert = QString(), const QString &key = QString(),
               const QString &bindHost = QStringLiteral("127.0.0.1"));
    // Replaces the rules (the simulator reloads the file on the next request).
    void setRules(const QJsonArray &rules);
    quint16 port() const { return m_port; }
    // One object per request, in order (see simulators/webservice/README.md).
    QList<QJsonObject> requests() const;
    // The request's bytes as the server received them: head, counted body and what followed.
    static QByteArray rawHead(const QJsonObject &r);
    static QByteArray body(const QJsonObject &r);
    static QByteArray extra(const QJsonObject &r);
    QString dir() const { return m_dir.path(); }

    // Generates a test CA, a server certificate signed by it and a self-signed one into 'folder'.
    static bool makeCertificates(const QString &folder);
    static QString simulatorPath();

private:
    QTemporaryDir m_dir;
    QProcess m_process;
    quint16 m_port = 0;
};

class TestProxy
{
public:
    ~TestProxy();
    // tinyproxy on 127.0.0.1 with basic authentication when user is not empty.
    bool start(const QString &user = QString(), const QString &password = QString());
    quint16 port() const { return m_port; }

private:
    QTemporaryDir m_dir;
    QProcess m_process;
    quint16 m_port = 0;
};
