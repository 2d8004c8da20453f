/*
 * Asks the kernel for a socket's unacknowledged bytes and its acknowledged total, and fills the
 * result only when both queries succeed.
 */
#include "corvaview/engine/socketdrain.h"

#include <cstddef>
#include <cstring>
#include <linux/sockios.h>
#include <linux/tcp.h>
#include <netinet/in.h>
#include <sys/ioctl.h>
#include <sys/socket.h>

namespace KR {

bool ReadSocketDrain(qintptr descriptor, SocketDrain *out)
{
    if (!out || descriptor < 0)
        return false;
    int waiting = 0;
    if (::ioctl(int(descriptor), SIOCOUTQ, &waiting) != 0)
        return false;
    tcp_info info;
    std::memset(&info, 0, sizeof info);
    socklen_t length = sizeof info;
    // A kernel may fill less of tcp_info than the header declares; without the length check, the
    // zeroed field would pass for a real count.
    if (::getsockopt(int(descriptor), IPPROTO_TCP, TCP_INFO, &info, &length) != 0
        || length < socklen_t(offsetof(tcp_info, tcpi_bytes_acked) + sizeof info.tcpi_bytes_acked))
        return false;
    out->waiting = qMax(0, waiting);
    out->acknowledged = info.tcpi_bytes_acked;
    return true;
}

} // namespace KR
