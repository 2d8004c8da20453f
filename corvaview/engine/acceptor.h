#pragma once
// Acceptor: listens for incoming connections and hands each accepted socket, one at a time,
// to a stream. Each accepted operating-system socket has exactly one socket object as owner.

#include "corvaview/engine/connectioninitiator.h"

class QTcpServer;

namespace KR {

class Acceptor : public ConnectionInitiator
{
    Q_OBJECT
public:
    explicit Acceptor(const QString &name = QStringLiteral("Acceptor"));
    ~Acceptor() override;

    long SetPort(quint16 port);
    // The port listened on (the one chosen by the system when 0 was asked for), 0 when not listening.
    quint16 ListeningPort() const;
    long Start() override;
    long Stop() override;
    long CreateStream(INetworkStream **stream, bool control) override;

public slots:
    void SlotNewConnection();

private:
    QTcpServer *m_server = nullptr;
    quint16 m_port = 0;
};

} // namespace KR
