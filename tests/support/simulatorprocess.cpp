/*
 * Runs a Python simulator as a child process and gathers its standard output line by line in
 * m_lines. start launches the script and waits through waitFor until the port line is in; waitFor
 * and lines both pull new output with collect. Lines stay until the next start, so a wait can be
 * met by one printed earlier.
 */
#include "simulatorprocess.h"
#include "loadstretch.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QStandardPaths>

#include <algorithm>

#include <csignal>
#include <sys/prctl.h>

// Runs in the child between fork and exec, and the setting survives the exec. The kernel ties the
// signal to the thread that started the child, so that thread must live as long as the simulator
// is needed.
void SimulatorProcess::Child::setupChildProcess() { prctl(PR_SET_PDEATHSIG, SIGKILL); }

SimulatorProcess::~SimulatorProcess()
{
    stop();
}

QString SimulatorProcess::python()
{
    const QString system = QStringLiteral("/usr/bin/python3");
    return QFile::exists(system) ? system : QStandardPaths::findExecutable(QStringLiteral("python3"));
}

QString SimulatorProcess::path(const QString &relative)
{
    return qEnvironmentVariable("KR_SOURCE_DIR") + QStringLiteral("/simulators/") + relative;
}

bool SimulatorProcess::start(const QString &script, const QStringList &arguments, int timeoutMs)
{
    stop();
    m_lines.clear();
    m_port = 0;
    // Its own pipes, not the test's: a simulator outliving a crashed test must not keep the
    // runner waiting on the test's output.
    m_process.setProcessChannelMode(QProcess::SeparateChannels);
    QStringList args = arguments;
    // indexOf gives -1 when the option is absent, so 0 means none; otherwise this is the index of
    // its value: {"--lifetime", "300"} gives 1, and args[1] becomes "1200".
    const int lifetime = args.indexOf(QStringLiteral("--lifetime")) + 1;
    if (lifetime > 0 && lifetime < args.size())
        args[lifetime] = QString::number(args[lifetime].toDouble() * 4);
    // -u keeps Python from holding the port line back in a block buffer, as it otherwise does on a
    // pipe.
    m_process.start(python(), QStringList{QStringLiteral("-u"), path(script)} + args);
    if (!m_process.waitForStarted(5000) || !waitFor(QStringLiteral("PORT "), timeoutMs)) {
        qWarning("%s did not start: %s", qPrintable(script), m_process.readAllStandardError().constData());
        return false;
    }
    for (const QString &line : qAsConst(m_lines))
        if (line.startsWith(QLatin1String("PORT "))) {
            m_port = quint16(line.mid(5).toUInt());
            break;
        }
    return m_port != 0;
}

void SimulatorProcess::stop()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(3000);
    }
}

bool SimulatorProcess::waitFor(const QString &prefix, int timeoutMs)
{
    const auto seen = [&] {
        collect();
        return std::any_of(m_lines.cbegin(), m_lines.cend(), [&](const QString &line) { return line.startsWith(prefix); });
    };
    // What a loaded machine needs: the wait ends as soon as the line comes.
    const qint64 limit = qint64(timeoutMs * krLoadStretch());
    QElapsedTimer clock;
    clock.start();
    while (!seen()) {
        // seen runs once more because output may have arrived since the last check, even from a
        // process that has ended.
        if (clock.elapsed() >= limit || m_process.state() == QProcess::NotRunning)
            return seen();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        m_process.waitForReadyRead(10);
    }
    return true;
}

bool SimulatorProcess::writeLine(const QString &line)
{
    const QByteArray bytes = line.toUtf8() + '\n';
    return m_process.write(bytes) == bytes.size() && m_process.waitForBytesWritten(3000);
}

QStringList SimulatorProcess::lines()
{
    collect();
    return m_lines;
}

void SimulatorProcess::collect()
{
    while (m_process.canReadLine())
        m_lines << QString::fromUtf8(m_process.readLine()).trimmed();
}
