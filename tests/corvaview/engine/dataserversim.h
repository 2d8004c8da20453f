#pragma once
// Runs the data-server simulator (simulators/dataserver) for a test, on loopback.

#include "tests/support/simulatorprocess.h"

class DataServerSim
{
public:
    bool start(const QStringList &arguments)
    {
        const bool started = m_process.start(QStringLiteral("dataserver/dataserver.py"), arguments, 10000);
        port = m_process.port();
        return started;
    }
    // True once a line starting with prefix has been printed (events keep flowing meanwhile).
    bool waitFor(const QString &prefix, int ms = 5000) { return m_process.waitFor(prefix, ms); }
    QStringList lines() { return m_process.lines(); }
    // A command on the simulator's standard input ("GRANT <call id> KMRP 0").
    bool command(const QString &line) { return m_process.writeLine(line); }
    // Ends the simulator: every connection to it closes.
    void stop() { m_process.stop(); }
    qint64 pid() const { return m_process.pid(); }

    quint16 port = 0;

private:
    SimulatorProcess m_process;
};
