/*
 * Brings up a bus daemon, then a keyring daemon pointed at that bus, and returns only when the
 * secret service name is registered there or a step has failed. The address the bus prints links
 * the steps: it goes into the keyring's environment and is used for the watch connection. Failures
 * after the daemons are found go through one helper that records the reason and stops whatever is
 * already running.
 */
#include "privatekeyring.h"

#include <QtCore/QDeadlineTimer>
#include <QtCore/QFile>
#include <QtCore/QStandardPaths>
#include <QtCore/QThread>
#include <QtDBus/QDBusConnection>
#include <QtDBus/QDBusConnectionInterface>

#include <csignal>
#include <sys/prctl.h>
#include <sys/un.h>

// Runs in the child between fork and exec. Linux ties this signal to the thread that started the
// child, so that thread must live as long as the daemons are needed.
void PrivateKeyring::Daemon::setupChildProcess() { prctl(PR_SET_PDEATHSIG, SIGTERM); }

// The daemons must end here, before the members go: m_runtime is destroyed ahead of both processes
// and removes the keyring's folder.
PrivateKeyring::~PrivateKeyring() { stop(); }

const char *PrivateKeyring::missingReason()
{
    return "dbus-daemon and gnome-keyring-daemon are needed (scripts/deps/secrets.txt)";
}

PrivateKeyring::Status PrivateKeyring::fail(const QString &why)
{
    m_error = why;
    stop();
    return Failed;
}

PrivateKeyring::Status PrivateKeyring::start(Scope scope)
{
    const QString busDaemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    const QString keyring = QStandardPaths::findExecutable(QStringLiteral("gnome-keyring-daemon"));
    if (busDaemon.isEmpty() || keyring.isEmpty())
        return Missing;

    // Without forking, the daemon stays the direct child that stop() and the death signal reach.
    m_bus.start(busDaemon, {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
    if (!m_bus.waitForStarted(5000))
        return fail(QStringLiteral("dbus-daemon did not start: ") + m_bus.errorString());
    QDeadlineTimer deadline(10000);
    while (!m_bus.canReadLine() && !deadline.hasExpired() && m_bus.state() == QProcess::Running)
        m_bus.waitForReadyRead(100);
    // Empty when the wait ended by timeout or by the daemon's exit with nothing printed.
    m_address = QString::fromUtf8(m_bus.readLine()).trimmed();
    if (m_address.isEmpty())
        return fail(QStringLiteral("dbus-daemon printed no address"));
    if (scope == SessionBusOfThisProcess)
        qputenv("DBUS_SESSION_BUS_ADDRESS", m_address.toUtf8());

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_address);
    // The keyring's control socket lies in its runtime folder; from a build folder with a long path
    // it would not fit in a socket address, and the keyring would not start: it gets a short one.
    const QString runtime = env.value(QStringLiteral("XDG_RUNTIME_DIR"));
    // With the 108 bytes Linux gives sun_path, a 91-byte folder makes a 107-byte path and leaves
    // room for the final null; 92 bytes is too long.
    if (QFile::encodeName(runtime + QStringLiteral("/keyring/control")).size() >= int(sizeof(sockaddr_un::sun_path))) {
        m_runtime.reset(new QTemporaryDir(QStringLiteral("/tmp/kr-keyring-XXXXXX")));
        if (!m_runtime->isValid())
            return fail(QStringLiteral("no short runtime folder for the keyring"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime->path());
    }
    m_keyring.setProcessEnvironment(env);
    m_keyring.start(keyring, {QStringLiteral("--foreground"), QStringLiteral("--unlock"),
                              QStringLiteral("--components=secrets")});
    if (!m_keyring.waitForStarted(5000))
        return fail(QStringLiteral("gnome-keyring-daemon did not start: ") + m_keyring.errorString());
    // --unlock reads the new keyring's password from standard input.
    m_keyring.write("test-keyring-password");
    m_keyring.waitForBytesWritten(5000); // no event loop runs here to send it
    // End of input ends the password, which has no newline.
    m_keyring.closeWriteChannel();

    // Watched on a connection of its own, so this process's session bus is left alone.
    const QString name = QStringLiteral("kr-private-keyring-watch");
    bool registered = false;
    {
        QDBusConnection bus = QDBusConnection::connectToBus(m_address, name);
        if (bus.isConnected()) {
            deadline.setRemainingTime(10000);
            // The check comes before the deadline test, so the name is asked for at least once.
            while (!(registered = bus.interface()->isServiceRegistered(QStringLiteral("org.freedesktop.secrets")).value())
                   && !deadline.hasExpired() && m_keyring.state() == QProcess::Running) {
                QThread::msleep(50);
            }
        }
    }
    QDBusConnection::disconnectFromBus(name);
    if (!registered)
        return fail(QStringLiteral("the secret service did not appear on the private bus"));
    return Running;
}

void PrivateKeyring::stop()
{
    // The keyring goes first, while its bus still runs.
    for (QProcess *p : {static_cast<QProcess *>(&m_keyring), static_cast<QProcess *>(&m_bus)}) {
        if (p->state() == QProcess::NotRunning)
            continue;
        p->terminate();
        if (!p->waitForFinished(5000)) {
            p->kill();
            p->waitForFinished(5000);
        }
    }
}
