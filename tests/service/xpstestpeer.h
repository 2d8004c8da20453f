#pragma once
// Test peers of the web-service client: the web-service simulator loaded with the command
// catalogue (per-test rules first), and the raw echo endpoint of the connectivity test.

#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>

class XpsTestPeer
{
public:
    ~XpsTestPeer();
    bool start(const QString &cert = QString(), const QString &key = QString());
    // Rules tried before the catalogue's; an empty list leaves the catalogue alone.
    void setRules(const QJsonArray &rules);
    quint16 port() const { return m_port; }
    QList<QJsonObject> requests() const;
    void clearRequests();
    QString dir() const { return m_dir.path(); }

    static QString simulatorFolder();
    static bool makeCertificates(const QString &folder);

private:
    QTemporaryDir m_dir;
    QProcess m_process;
    QJsonArray m_catalogue;
    quint16 m_port = 0;
};

class XpsEchoPeer
{
public:
    ~XpsEchoPeer();
    bool start(const QString &mode);
    quint16 port() const { return m_port; }

private:
    QProcess m_process;
    quint16 m_port = 0;
};

// Starts a python helper and reads the "PORT n" line it prints when listening.
bool startPortPrinter(QProcess &process, const QStringList &arguments, quint16 &port);
