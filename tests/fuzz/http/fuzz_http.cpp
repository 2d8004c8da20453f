// Feeds arbitrary bytes, as what a web server or a proxy answers, to the HTTP transport through a
// real local connection: the client sends its request, the answer arrives in reads of a size the
// second input byte picks, then the server closes. The first byte picks the exchange:
//   0  a command answered directly (status line, headers, body: readReply, parseHeaders)
//   1  a download into a file (the same reply, written to disk)
//   2  a raw path through a proxy (the proxy's answer to CONNECT: readTunnelReply, then tunnel bytes)
//   3  an https command through a proxy (the answer to CONNECT, then TLS towards the bytes)
// Each input gets its own connection, its own proxy settings and its own download file.

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtNetwork/QTcpServer>
#include <QtNetwork/QTcpSocket>

#include <cstdint>

#include "platform/krhresult.h"
#include "service/iconnectionnotify.h"
#include "service/krconnection.h"
#include "service/krproxylist.h"
#include "tests/fuzz/support/fuzzsettings.h"

namespace {

// The owner of an exchange: its answer, or the end of a raw path, ends the input.
class Owner : public QObject, public IConnectionNotify
{
    Q_OBJECT
public:
    bool done = false;
    KrConnection *raw = nullptr;

    void connectionReadyRead(KrConnection *connection, QVariant *) override
    {
        char buffer[512];
        qint64 got = 0;
        while (KR_SUCCEEDED(connection->read(buffer, 0, sizeof buffer, &got)) && got > 0) {
        }
    }
    void connectionReadyWrite(KrConnection *connection, QVariant *) override { connection->writeText(QStringLiteral("ping")); }
    void connectionFinished(KrConnection *, QVariant *) override { done = true; }

public slots:
    void SlotConnectionResponse(const KrConnection *, const QString &, const int, const QString &, const int, QObject *,
                                const QVariant &)
    {
        done = true;
    }
};

QTcpServer *g_server = nullptr;
FuzzSettings *g_settings = nullptr;

void setUp()
{
    static int argc = 1;
    static char name[] = "fuzz_http";
    static char *argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    static FuzzSettings settings(QStringLiteral("fuzz_http"));
    static QTcpServer server;
    if (!server.listen(QHostAddress::LocalHost, 0))
        __builtin_trap();
    g_settings = &settings;
    g_server = &server;
    KrConnection::setTimeouts(2000, 2000);
}

// The read size: 1 to 64 bytes one by one, then multiples of 64 up to 12 KiB.
int readSize(uint8_t pick)
{
    return pick < 64 ? pick + 1 : (pick - 63) * 64;
}

void settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (!g_settings)
        setUp();
    if (size < 2)
        return 0;
    const int mode = data[0] % 4;
    const int step = readSize(data[1]);
    const QByteArray answer(reinterpret_cast<const char *>(data) + 2, int(size - 2));

    g_settings->startFresh();
    KrProxyList::clear();
    const quint16 port = g_server->serverPort();
    if (mode >= 2) {
        KrProxyList::setSpecific(2, QStringLiteral("127.0.0.1"), port, QStringLiteral("127.0.0.1"), port);
        KrProxyList::accept(true);
    }
    const QString download = g_settings->filePath(QStringLiteral("download.bin"));
    QFile::remove(download);

    Owner owner;
    KrConnection *connection = nullptr;
    switch (mode) {
    case 0:
        connection = KrConnection::create(&owner, QStringLiteral("127.0.0.1"), port, false, false, nullptr, QVariant(0));
        connection->sendCommand(QStringLiteral("/xps?cmd=get"), 26, nullptr, QVariant());
        break;
    case 1:
        connection = KrConnection::create(&owner, QStringLiteral("127.0.0.1"), port, false, false, nullptr, QVariant(0));
        connection->downloadFile(QStringLiteral("/file/1"), KrConnection::CommandDownload, download, nullptr, nullptr,
                                 QVariant());
        break;
    case 2:
        connection = KrConnection::create(&owner, QStringLiteral("data.invalid"), 443, false, true, &owner, QVariant(0));
        connection->sendWhenConnected();
        break;
    default:
        connection = KrConnection::create(&owner, QStringLiteral("web.invalid"), 443, true, false, nullptr, QVariant(0));
        connection->sendCommand(QStringLiteral("/xps?cmd=get"), 26, nullptr, QVariant());
        break;
    }

    // The server takes the request in whole, then answers part by part.
    QTcpSocket *peer = nullptr;
    QElapsedTimer clock;
    clock.start();
    while (!peer && clock.elapsed() < 5000) {
        settle();
        if (g_server->hasPendingConnections() || g_server->waitForNewConnection(1))
            peer = g_server->nextPendingConnection();
    }
    if (!peer)
        __builtin_trap();
    QByteArray request;
    while (!request.contains("\r\n\r\n") && clock.elapsed() < 5000) {
        settle();
        if (peer->bytesAvailable() > 0 || peer->waitForReadyRead(1))
            request += peer->readAll();
    }
    for (int at = 0; at < answer.size() && peer->state() == QAbstractSocket::ConnectedState && !owner.done; at += step) {
        peer->write(answer.mid(at, step));
        while (peer->bytesToWrite() > 0 && peer->waitForBytesWritten(1000)) {
        }
        settle();
    }
    peer->disconnectFromHost();
    while (!owner.done && clock.elapsed() < 5000) {
        settle();
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 1);
    }
    // A raw path is released by its owner; an answered exchange has released itself already.
    connection->release();
    delete peer;
    KrConnection::deleteRetired();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}

#include "fuzz_http.moc"
