/*
 * A sender with no transport behind it: blocks are refused, and the socket slots do nothing.
 */
#include "wbpeer2peer.h"

namespace KR {

WbPeer2Peer::WbPeer2Peer(SharedWhiteBoard *owner)
    : WbNetworkImpl(owner)
{
}

WbPeer2Peer::~WbPeer2Peer() = default;

bool WbPeer2Peer::isConnected() const
{
    // Stays false, since no method here assigns the member.
    return m_connected;
}

bool WbPeer2Peer::callbackSet()
{
    return false;
}

bool WbPeer2Peer::sink(const QByteArray &)
{
    // The block is neither kept nor sent.
    return false;
}

void WbPeer2Peer::ConnectedToServer()
{
}

void WbPeer2Peer::ConnectionFromClient()
{
}

void WbPeer2Peer::ReadFromSocket()
{
}

} // namespace KR

#include "moc_wbpeer2peer.cpp"
