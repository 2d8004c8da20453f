// Feeds arbitrary bytes, as what a caller sends on an accepted data-server connection, through a
// real socket into the stream framing and the first-packet dispatch: the bytes arrive in reads
// of a size the first input byte picks, are cut into packets by the stream, the first packet
// must be a call set-up or a channel open, and every later packet goes through every reader.
// Each input gets its own packet pool, connection and socket pair, so a run depends on its input
// only: the next read starts only once the previous one has been taken in whole.

#include "corvaview/base/advisesink.h"
#include "corvaview/engine/engineiids.h"
#include "corvaview/engine/iconnectionevents.h"
#include "corvaview/engine/iconnector.h"
#include "corvaview/engine/ipacket.h"
#include "corvaview/engine/iserverconnectionevents.h"
#include "corvaview/engine/networkcontext.h"
#include "corvaview/engine/packetallocator.h"
#include "corvaview/engine/packetformat.h"
#include "corvaview/engine/packetreader.h"
#include "corvaview/engine/serverconnection.h"
#include "corvaview/engine/streamer.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtNetwork/QSslSocket>
#include <QtNetwork/QTcpServer>
#include <cstdint>
#include <sys/ioctl.h>

using namespace KR;

namespace {

// Bytes that arrived on the socket and wait in the kernel, not yet read by Qt.
int kernelHolds(const QAbstractSocket &socket)
{
    int pending = 0;
    if (::ioctl(int(socket.socketDescriptor()), FIONREAD, &pending) != 0)
        return 0;
    return pending;
}

void readEverything(IPacket *packet)
{
    PacketFormat::CallSetupData setup;
    PacketFormat::CallAnswerData answer;
    PacketFormat::Endpoint endpoint;
    QUuid id;
    int value = 0;
    quint32 word = 0;
    QString text;
    bool flag = false;
    PacketFormat::ParseCallSetup(packet, &setup);
    PacketFormat::ParseCallAnswer(packet, &answer);
    PacketFormat::ParseChannelOpen(packet, &id, &value);
    PacketFormat::ParseChannelAnswer(packet, &value);
    PacketFormat::ParseRateControl(packet, &word);
    PacketFormat::ParseParticipantEnter(packet, &endpoint);
    PacketFormat::ChannelTagOf(packet, &word);
    PacketFormat::ParseChat(packet, &text, &flag);
    PacketReader reader(packet);
    QByteArray bytes;
    reader.Bytes(22, reader.Length() - 22, &bytes);
}

// Listens to the accepted connection the way the meeting host does.
class Sink : public RefCountObject, public IConnectionEvents, public IServerConnectionEvents
{
public:
    Sink() : RefCountObject(QStringLiteral("FuzzSink")) {}
    long QueryInterface(const GUID &iid, void **out) override
    {
        if (!out)
            return KR_E_POINTER;
        *out = nullptr;
        if (iid == IID_IConnectionEvents)
            *out = static_cast<IConnectionEvents *>(this);
        else if (iid == IID_IServerConnectionEvents)
            *out = static_cast<IServerConnectionEvents *>(this);
        else
            return RefCountObject::QueryInterface(iid, out);
        AddRef();
        return KR_S_OK;
    }
    unsigned AddRef() override { return RefCountObject::AddRef(); }
    unsigned Release() override { return RefCountObject::Release(); }
    long OnConnectionState(int, int) override { return KR_S_OK; }
    long OnConnectionPacket(IPacket *packet) override
    {
        readEverything(packet);
        return KR_S_OK;
    }
    long OnCallRequest(const QUuid &, const QUuid &, const QUuid &, int, const QString &) override { return KR_S_OK; }
    long OnChannelOpen(const QUuid &, int) override { return KR_S_OK; }
};

// Hands the accepted socket to a stream, as the listening endpoint does.
class Connector : public RefCountObject, public IConnector
{
public:
    Connector(QSslSocket *socket, NetworkContext *context)
        : RefCountObject(QStringLiteral("FuzzConnector")), m_socket(socket), m_context(context)
    {
    }
    long QueryInterface(const GUID &iid, void **out) override { return RefCountObject::QueryInterface(iid, out); }
    unsigned AddRef() override { return RefCountObject::AddRef(); }
    unsigned Release() override { return RefCountObject::Release(); }
    long GetState(int *state, int *reason) override
    {
        *state = m_socket ? Connected : Idle;
        *reason = 0;
        return KR_S_OK;
    }
    long Start() override { return KR_S_OK; }
    long Stop() override { return KR_S_OK; }
    long Close() override { return KR_S_OK; }
    long CreateStream(INetworkStream **stream, bool control) override
    {
        if (!m_socket)
            return KR_E_UNEXPECTED;
        auto *streamer = new Streamer;
        streamer->AddRef();
        streamer->SetContext(m_context);
        streamer->SetSocket(m_socket, control);
        m_socket = nullptr;
        *stream = streamer;
        return KR_S_OK;
    }

private:
    QSslSocket *m_socket;
    NetworkContext *m_context;
};

QTcpServer *listener()
{
    static int argc = 1;
    static char name[] = "fuzz_dataserver";
    static char *argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    static QTcpServer server;
    if (!server.isListening() && !server.listen(QHostAddress::LocalHost, 0))
        __builtin_trap();
    return &server;
}

// The read size: 1 to 64 bytes one by one, then multiples of 64 up to 12 KiB.
int readSize(uint8_t pick)
{
    return pick < 64 ? pick + 1 : (pick - 63) * 64;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QTcpServer *server = listener();
    if (size < 1)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char *>(data) + 1, int(size - 1));
    const int step = readSize(data[0]);

    auto *pool = new PacketAllocator;
    pool->AddRef();
    NetworkContext context;
    context.SetAllocator(pool);

    auto *socket = new QSslSocket;
    QPointer<QSslSocket> watched = socket;
    socket->connectToHost(QHostAddress::LocalHost, server->serverPort());
    if (!socket->waitForConnected(5000) || !server->waitForNewConnection(5000))
        __builtin_trap();
    QTcpSocket *peer = server->nextPendingConnection();

    auto *connector = new Connector(socket, &context);
    connector->AddRef();
    auto *connection = new ServerConnection;
    connection->AddRef();
    connection->SetContext(&context);
    auto *sink = new Sink;
    sink->AddRef();
    unsigned c1 = 0, c2 = 0;
    AdviseSink(connection->BaseObject(), static_cast<RefCountObject *>(sink), IID_IConnectionEvents, &c1);
    AdviseSink(connection->BaseObject(), static_cast<RefCountObject *>(sink), IID_IServerConnectionEvents, &c2);
    connection->SetInitiator(connector);
    connection->Open(true);

    // One read at a time: the next part is sent once the stream's socket has taken the whole of
    // this one from the kernel (the stream may already have read it out of the socket, so what the
    // socket holds says nothing), or holds as much as it buffers (14600 bytes; the rest waits in
    // the kernel for the next pass).
    for (int at = 0; at < bytes.size() && watched && watched->state() == QAbstractSocket::ConnectedState; at += step) {
        peer->write(bytes.mid(at, step));
        while (peer->bytesToWrite() > 0 && peer->waitForBytesWritten(5000)) {
        }
        while (watched && watched->state() == QAbstractSocket::ConnectedState && kernelHolds(*watched) > 0
               && watched->bytesAvailable() < 14600 && watched->waitForReadyRead(5000)) {
        }
        QCoreApplication::processEvents();
    }
    // The caller hangs up: the stream sees its end.
    peer->disconnectFromHost();
    for (int i = 0; i < 100 && watched && watched->state() == QAbstractSocket::ConnectedState; ++i) {
        watched->waitForDisconnected(50);
        QCoreApplication::processEvents();
    }
    QCoreApplication::processEvents();

    UnadviseSink(connection->BaseObject(), IID_IConnectionEvents, &c1);
    UnadviseSink(connection->BaseObject(), IID_IServerConnectionEvents, &c2);
    connection->Close();
    connection->Release();
    connector->Release();
    sink->Release();
    delete peer;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Every packet the stream took from the pool has come back.
    context.SetAllocator(nullptr);
    if (pool->InUseCount() != 0)
        __builtin_trap();
    pool->Release();
    return 0;
}
