#pragma once
// ServerConnection: a connection accepted by a listening endpoint. Its first packet must be a
// call set-up or a channel open; later packets are handed on.

#include "corvaview/engine/baseconnection.h"

namespace KR {

class ServerConnection : public BaseConnection
{
    Q_OBJECT
public:
    explicit ServerConnection(const QString &name = QStringLiteral("ServerConnection"));

    long SetInitiator(IConnector *initiator);
    long Open(bool control) override;
    long OnStreamPacket(IPacket *packet) override;
};

} // namespace KR
