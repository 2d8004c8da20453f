/*
 * Reports from a worker thread whether the kernel's routing table has an IPv4 default route. run()
 * calls watch(), which subscribes to netlink, reports the present state and then sits in the event
 * loop. Each wake-up drains the socket and reads the table again, and report() lets through just
 * the first value and real changes.
 */
#include "service/netmonitor.h"
#include "app/core/kr.h"
#include "app/core/krwin.h"
#include <QtCore/QFile>
#include <QtCore/QSocketNotifier>
#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <sys/socket.h>
#include <unistd.h>

NetMonitor::NetMonitor() : KR::RefCountObject(QString())
{
    setObjectName(QStringLiteral("QThread: NetMonitor"));
}

NetMonitor::~NetMonitor()
{
    stopMonitor();
    wait();
}

long NetMonitor::startMonitor()
{
    if (isRunning())
        return KR_E_FAIL;
    start(QThread::InheritPriority);
    return KR_S_OK;
}

long NetMonitor::stopMonitor()
{
    if (!isRunning())
        return KR_S_FALSE;
    quit();
    return KR_S_OK;
}

long NetMonitor::report(bool available)
{
    // m_lastReported starts as false, so without m_firstReport a machine that starts offline would
    // not be reported.
    if (m_firstReport || available != m_lastReported)
        emit SignalInternetAvailable(available);
    m_lastReported = available;
    m_firstReport = false;
    return KR_S_FALSE;
}

bool NetMonitor::hasDefaultRoute()
{
    // Columns: Iface Destination Gateway Flags RefCnt Use Metric Mask ...; values in hex.
    QFile table(QStringLiteral("/proc/net/route"));
    return table.open(QIODevice::ReadOnly | QIODevice::Text) && hasDefaultRoute(table);
}

bool NetMonitor::hasDefaultRoute(QIODevice &table)
{
    table.readLine(1024); // the heading
    for (int lines = 0; lines < 100000 && !table.atEnd(); ++lines) {
        const QList<QByteArray> fields = table.readLine(1024).simplified().split(' ');
        if (fields.size() < 8)
            continue;
        bool ok = false;
        const uint flags = fields[3].toUInt(&ok, 16);
        // Destination and mask must both be zero: flags 0003 with mask 00000000 match, as 0x3 &
        // 0x1 is 1, while mask 00FFFFFF does not.
        if (ok && fields[1] == "00000000" && fields[7] == "00000000" && (flags & 0x1))
            return true;
    }
    return false;
}

int NetMonitor::dropMessages(int fd)
{
    // A message longer than the buffer is cut (the rest is dropped by the kernel), never read past.
    char buffer[8192];
    int count = 0;
    while (::recv(fd, buffer, sizeof buffer, MSG_DONTWAIT) > 0)
        ++count;
    return count;
}

long NetMonitor::watch()
{
    KrWin::setThreadName("KR Network Monitor Thread");
    const int fd = ::socket(AF_NETLINK, SOCK_RAW | SOCK_CLOEXEC | SOCK_NONBLOCK, NETLINK_ROUTE);
    if (fd < 0)
        return KR_E_FAIL;
    sockaddr_nl address = {};
    address.nl_family = AF_NETLINK;
    address.nl_groups = RTMGRP_LINK | RTMGRP_IPV4_IFADDR | RTMGRP_IPV4_ROUTE;
    if (::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0) {
        ::close(fd);
        return KR_E_FAIL;
    }
    // Read after bind(), so a change during the read leaves a message that wakes the notifier.
    report(hasDefaultRoute());
    {
        // The inner block destroys the notifier before its descriptor is closed.
        QSocketNotifier notifier(fd, QSocketNotifier::Read);
        // With the notifier as context the lambda runs on this thread; the NetMonitor object
        // itself belongs to the thread that created it.
        connect(&notifier, &QSocketNotifier::activated, &notifier, [this, fd] {
            // The messages only say that something changed; the routing table says what holds now.
            dropMessages(fd);
            report(hasDefaultRoute());
        });
        exec();
    }
    ::close(fd);
    return KR_S_OK;
}

void NetMonitor::run()
{
    if (!Kr::settingBool(QStringLiteral("custom_netMonitor"), true))
        return;
    setTerminationEnabled(false);
    if (KR_FAILED(watch())) {
        report(true);
        // Keeps the thread running until stopMonitor() calls quit().
        exec();
    }
}

#include "moc_netmonitor.cpp"
