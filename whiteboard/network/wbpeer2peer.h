#pragma once
// WbPeer2Peer: the sender that is never connected; everything handed to it is dropped.

#include "wbnetworkimpl.h"

#include <QtCore/QObject>

namespace KR {

class WbPeer2Peer : public QObject, public WbNetworkImpl
{
    Q_OBJECT
public:
    explicit WbPeer2Peer(SharedWhiteBoard *owner);
    ~WbPeer2Peer() override;

    bool isConnected() const override;
    bool callbackSet() override;
    bool sink(const QByteArray &block) override;

public slots:
    void ConnectedToServer();
    void ConnectionFromClient();
    void ReadFromSocket();

private:
    bool m_connected = false;
};

} // namespace KR
