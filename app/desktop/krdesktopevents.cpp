/*
 * Turns three outside sources into Qt signals: SIGTERM through a socket pair, logind's sleep
 * notice through D-Bus, and kernel device messages through a netlink socket. Each source is set up
 * on its own in the constructor, and one that fails leaves the others working. The two sockets are
 * watched by notifiers, so their data is read in the event loop. The SIGTERM state is global to
 * the process, and one instance at a time owns it.
 */
#include "app/desktop/krdesktopevents.h"

#include <QtCore/QSocketNotifier>
#include <QtDBus/QDBusConnection>

#include <csignal>
#include <linux/netlink.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {
// The handler writes to end 1 and the notifier watches end 0. These live at file scope because a
// signal handler receives no object pointer; -1 means not open.
int s_termPipe[2] = {-1, -1};
KrDesktopEvents *s_owner = nullptr;

void onTerm(int)
{
    // write() may be called from a signal handler, while emitting a Qt signal may not. The socket
    // is non-blocking, so a full buffer cannot stall the handler.
    const char byte = 1;
    if (s_termPipe[1] >= 0) {
        const ssize_t ignored = ::write(s_termPipe[1], &byte, 1);
        (void)ignored;
    }
}
} // namespace

KrDesktopEvents::KrDesktopEvents(QObject *parent) : QObject(parent)
{
    watchTermination();
    watchSleep();
    watchDevices();
}

KrDesktopEvents::~KrDesktopEvents()
{
    if (s_owner == this) {
        // The default action comes back before the sockets close, so a late SIGTERM does not run
        // onTerm() on a closed descriptor.
        std::signal(SIGTERM, SIG_DFL);
        delete m_termNotifier;
        ::close(s_termPipe[0]);
        ::close(s_termPipe[1]);
        s_termPipe[0] = s_termPipe[1] = -1;
        s_owner = nullptr;
    }
    // Deleted by hand because child objects are destroyed only after this body, when the
    // descriptor would already be closed.
    delete m_deviceNotifier;
    if (m_ueventFd >= 0)
        ::close(m_ueventFd);
}

void KrDesktopEvents::watchTermination()
{
    // The handler only writes a byte; the event loop turns it into a signal on the GUI thread.
    if (s_owner || ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, s_termPipe) != 0)
        return;
    s_owner = this;
    m_termNotifier = new QSocketNotifier(s_termPipe[0], QSocketNotifier::Read, this);
    connect(m_termNotifier, &QSocketNotifier::activated, this, &KrDesktopEvents::readTermination);
    struct sigaction sa = {};
    sa.sa_handler = onTerm;
    sigemptyset(&sa.sa_mask);
    // SA_RESTART lets many interrupted system calls resume instead of failing with EINTR.
    sa.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &sa, nullptr);
}

void KrDesktopEvents::readTermination()
{
    // Empties the socket, otherwise the notifier would fire again at once. Several SIGTERMs
    // waiting together give one signal.
    char buffer[16];
    while (::read(s_termPipe[0], buffer, sizeof buffer) > 0) {
    }
    emit terminateRequested();
}

void KrDesktopEvents::watchSleep()
{
    // Where logind runs; without a system bus there is simply no notice.
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected())
        return;
    // The slot is found by name at run time, so renaming it or changing its bool parameter breaks
    // this without a compile error.
    bus.connect(QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
                QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("PrepareForSleep"), this,
                SLOT(onPrepareForSleep(bool)));
}

void KrDesktopEvents::onPrepareForSleep(bool sleeping)
{
    // logind sends true before the system sleeps and false after it wakes.
    emit prepareForSleep(sleeping);
}

void KrDesktopEvents::watchDevices()
{
    m_ueventFd = ::socket(AF_NETLINK, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, NETLINK_KOBJECT_UEVENT);
    if (m_ueventFd < 0)
        return;
    struct sockaddr_nl addr = {};
    addr.nl_family = AF_NETLINK;
    addr.nl_groups = 1; // the kernel's own broadcasts
    if (::bind(m_ueventFd, reinterpret_cast<sockaddr *>(&addr), sizeof addr) != 0) {
        ::close(m_ueventFd);
        // Tells the destructor that there is nothing left to close.
        m_ueventFd = -1;
        return;
    }
    m_deviceNotifier = new QSocketNotifier(m_ueventFd, QSocketNotifier::Read, this);
    connect(m_deviceNotifier, &QSocketNotifier::activated, this, &KrDesktopEvents::readDevices);
}

void KrDesktopEvents::readDevices()
{
    char buffer[8192];
    // Each recvfrom() takes one datagram; the non-blocking socket ends the loop with -1 once the
    // queue is empty.
    for (;;) {
        struct sockaddr_nl from = {};
        socklen_t fromLen = sizeof from;
        const ssize_t n = ::recvfrom(m_ueventFd, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr *>(&from), &fromLen);
        if (n <= 0)
            return;
        // Only the kernel (port 0) speaks on this group; anything else is not trusted.
        if (from.nl_pid != 0)
            continue;
        if (isSoundDeviceChange(QByteArray(buffer, int(n))))
            emit soundDeviceChanged();
    }
}

// The fields may come in either order, so both are collected before deciding. "ACTION=add" with
// "SUBSYSTEM=sound" gives true; "ACTION=change" with the same subsystem gives false.
bool KrDesktopEvents::isSoundDeviceChange(const QByteArray &datagram)
{
    QByteArray action;
    bool sound = false;
    const QList<QByteArray> fields = datagram.split('\0');
    for (int i = 1; i < fields.size(); ++i) { // the first field is the "action@devpath" header
        const QByteArray &f = fields.at(i);
        if (f.startsWith("ACTION="))
            action = f.mid(7);
        else if (f == "SUBSYSTEM=sound")
            sound = true;
    }
    return sound && (action == "add" || action == "remove");
}

#include "moc_krdesktopevents.cpp"
