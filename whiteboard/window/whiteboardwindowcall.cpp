// The window's side of the client: the client object, the meeting transport and the call state.

#include "whiteboardwindow.h"

#include "whiteboard/network/wbnetworking.h"
#include "whiteboard/network/wbpeer2peer.h"

namespace KR {

void WhiteBoardWindow::setClient(QObject *client)
{
    m_client = client;
}

WbNetworkImpl *WhiteBoardWindow::activeNetwork() const
{
    if (m_networking && m_networking->isConnected())
        return m_networking.get();
    if (m_peerToPeer)
        return m_peerToPeer.get();
    return m_networking.get();
}

} // namespace KR
