#pragma once
// SocketDrain: what the kernel says of a connected TCP socket's outgoing bytes. Bytes the other
// side's TCP acknowledges have left for good, whether or not the program behind it ever answers:
// a peer that stops reading (its window full) or is gone (nothing acknowledged) shows as bytes
// that wait and an acknowledged count that stands still.

#include <QtCore/QtGlobal>

namespace KR {

struct SocketDrain
{
    // Bytes handed to the kernel and not yet acknowledged by the peer (sent or not).
    qint64 waiting = 0;
    // Bytes the peer has acknowledged since the connection began.
    quint64 acknowledged = 0;
};

// False when the descriptor is not a TCP socket the kernel reports on.
bool ReadSocketDrain(qintptr descriptor, SocketDrain *out);

} // namespace KR
