// Feeds arbitrary bytes to the network monitor's reading of route changes. The input is cut at
// bytes 0x01: the first part is a routing table in the kernel's text form (what /proc/net/route
// holds), each further part one message on the route socket, which the monitor drops unread
// (the table says what holds now). Messages go over a datagram socket pair standing in for the
// netlink socket, which only the kernel writes to.

#include <QtCore/QBuffer>

#include <cstdint>
#include <cstdlib>
#include <sys/socket.h>
#include <unistd.h>

#include "service/netmonitor.h"

namespace {
int g_pair[2] = {-1, -1};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (g_pair[0] < 0) {
        if (::socketpair(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0, g_pair) != 0)
            std::abort();
        // Room for every message of one input: a full socket would refuse the rest.
        const int room = 4 * 1024 * 1024;
        ::setsockopt(g_pair[0], SOL_SOCKET, SO_SNDBUF, &room, sizeof room);
        ::setsockopt(g_pair[1], SOL_SOCKET, SO_RCVBUF, &room, sizeof room);
    }
    const QList<QByteArray> parts = QByteArray(reinterpret_cast<const char *>(data), int(size)).split('\x01');
    int sent = 0;
    for (int i = 1; i < parts.size(); ++i) {
        // An empty datagram ends the drain early, as it would on the route socket.
        if (::send(g_pair[0], parts.at(i).constData(), size_t(parts.at(i).size()), MSG_DONTWAIT) > 0)
            ++sent;
        else
            break;
    }
    if (NetMonitor::dropMessages(g_pair[1]) != sent)
        std::abort();
    // Nothing may be left for the next input.
    NetMonitor::dropMessages(g_pair[1]);
    QByteArray table = parts.at(0);
    QBuffer device(&table);
    device.open(QIODevice::ReadOnly | QIODevice::Text);
    NetMonitor::hasDefaultRoute(device);
    return 0;
}
