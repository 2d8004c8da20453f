#pragma once
// tinyproxy for a test: 127.0.0.1 on a free port, with a config, log and pid file of its own.

#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>

class TestProxy
{
public:
    TestProxy() = default;
    ~TestProxy();
    TestProxy(const TestProxy &) = delete;
    TestProxy &operator=(const TestProxy &) = delete;

    // Starts it, with basic authentication when user is not empty; false when it did not come up.
    bool start(const QString &user = QString(), const QString &password = QString());
    quint16 port() const { return m_port; }

private:
    void stop();

    QTemporaryDir m_dir;
    QProcess m_process;
    quint16 m_port = 0;
};
