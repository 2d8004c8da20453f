#pragma once
// One simulator from simulators/ (a Python 3 script) running for a test. Every simulator prints
// "PORT <n>" as its first line once it listens; later lines stay readable for tests that follow
// what the peer received.

#include <QtCore/QProcess>
#include <QtCore/QStringList>

class SimulatorProcess
{
public:
    SimulatorProcess() = default;
    ~SimulatorProcess();
    SimulatorProcess(const SimulatorProcess &) = delete;
    SimulatorProcess &operator=(const SimulatorProcess &) = delete;

    // Starts simulators/<script> with the arguments and waits until it prints its port. A
    // "--lifetime" among them is taken four times over: it only guards against a simulator left
    // behind and must not end one before its test, which may run four times its need.
    bool start(const QString &script, const QStringList &arguments, int timeoutMs = 15000);
    void stop();
    quint16 port() const { return m_port; }
    // The simulator's process (for signals such as SIGSTOP), 0 when it does not run.
    qint64 pid() const { return m_process.processId(); }

    // True once a line starting with prefix has been printed (events keep flowing meanwhile).
    bool waitFor(const QString &prefix, int timeoutMs = 5000);
    // Writes one line to the simulator's standard input (simulators that take commands).
    bool writeLine(const QString &line);
    // Every line printed so far, the "PORT" line included.
    QStringList lines();

    // The Python interpreter and the path of a file below simulators/.
    static QString python();
    static QString path(const QString &relative);

private:
    void collect();

    // Killed with the test, however the test ends (a crash runs no destructor).
    class Child : public QProcess
    {
    protected:
        void setupChildProcess() override;
    };

    Child m_process;
    QStringList m_lines;
    quint16 m_port = 0;
};
