// Streams 4096-byte data-server packets over loopback through two streams (one sending, one
// receiving) and makes and moves the same messages over a plain TCP socket pair in the same run.
// Prints MB/s and packets/s of both (the median of five rounds, each measuring both in turn);
// the last line is the median of the rounds' ratios stream / plain, in processor time (the
// thread does all the work, its system calls included) and in elapsed time. On a machine shared
// with other work the elapsed time mostly says how often the thread had to wait for a processor,
// so the processor time comes first. KR_BENCH_STREAM_ONLY=1 (or KR_BENCH_PLAIN_ONLY=1) in the
// environment runs the streams (or the plain sockets) alone, for a profiler or strace.

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QtEndian>
#include <QtNetwork/QSslSocket>
#include <QtNetwork/QTcpServer>
#include "corvaview/base/advisesink.h"
#include "corvaview/engine/engineiids.h"
#include "corvaview/engine/ipacket.h"
#include "corvaview/engine/istreamevents.h"
#include "corvaview/engine/networkcontext.h"
#include "corvaview/engine/packetallocator.h"
#include "corvaview/engine/packetwriter.h"
#include "corvaview/engine/streamer.h"
#include "tests/support/streamsink/countingstreamsink.h"
#include <algorithm>
#include <cstring>
#include <ctime>
#include <cstdio>
#include <vector>

using namespace KR;

namespace {

constexpr int kPacketSize = 4096;
constexpr int kHeaderSize = 22;
constexpr qint64 kBacklog = 256 * 1024;

// Accepted connections come as QSslSocket, the socket type a stream takes.
class Server : public QTcpServer
{
protected:
    void incomingConnection(qintptr descriptor) override
    {
        auto *socket = new QSslSocket(this);
        if (socket->setSocketDescriptor(descriptor))
            addPendingConnection(socket);
        else
            delete socket;
    }
};

struct Pair {
    Server server;
    QSslSocket *client = new QSslSocket;
    QTcpSocket *accepted = nullptr;
    bool connect()
    {
        if (!server.listen(QHostAddress::LocalHost, 0))
            return false;
        client->connectToHost(QHostAddress::LocalHost, server.serverPort());
        if (!client->waitForConnected(5000) || !server.waitForNewConnection(5000))
            return false;
        accepted = server.nextPendingConnection();
        return accepted != nullptr;
    }
};

// Elapsed and processor seconds of one transfer; negative when it did not complete.
struct Seconds {
    double elapsed = -1;
    double processor = -1;
};

double threadSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec + t.tv_nsec / 1e9;
}

// Moves count packets through a sending and a receiving stream.
Seconds runStreams(int count)
{
    Pair pair;
    if (!pair.connect())
        return {};
    auto *receiverSocket = static_cast<QSslSocket *>(pair.accepted);
    receiverSocket->setParent(nullptr); // the stream owns it now

    auto *sendPool = new PacketAllocator;
    auto *receivePool = new PacketAllocator;
    sendPool->AddRef();
    receivePool->AddRef();
    NetworkContext sendContext, receiveContext;
    sendContext.SetAllocator(sendPool);
    receiveContext.SetAllocator(receivePool);

    auto *sender = new Streamer;
    auto *receiver = new Streamer;
    sender->AddRef();
    receiver->AddRef();
    sender->SetContext(&sendContext);
    receiver->SetContext(&receiveContext);
    sender->SetSocket(pair.client, true);
    receiver->SetSocket(receiverSocket, true);
    auto *sink = new CountingStreamSink;
    sink->AddRef();
    unsigned cookie = 0;
    AdviseSink(receiver->BaseObject(), static_cast<RefCountObject *>(sink), IID_IStreamEvents, &cookie);
    sender->Start();
    receiver->Start();

    // One payload buffer for every packet: only its first byte changes.
    QByteArray payload(kPacketSize - kHeaderSize, 0);
    QElapsedTimer clock;
    clock.start();
    const double processorStart = threadSeconds();
    int sent = 0;
    while (sink->packetCount < count && clock.elapsed() < 120000) {
        int pending = 0;
        sender->GetPendingBytes(&pending);
        while (sent < count && pending < kBacklog) {
            PacketWriter writer;
            IPacket *packet = nullptr;
            if (writer.Begin(sendPool, 16, 0x0C) != KR_S_OK)
                break;
            payload[0] = char(sent);
            writer.PutBytes(payload);
            if (writer.Finish(&packet) != KR_S_OK)
                break;
            sender->Send(packet);
            packet->Release();
            ++sent;
            sender->GetPendingBytes(&pending);
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    const Seconds seconds{clock.nsecsElapsed() / 1e9, threadSeconds() - processorStart};
    const bool complete = sink->packetCount == count && sink->byteCount == qint64(count) * kPacketSize;
    UnadviseSink(receiver->BaseObject(), IID_IStreamEvents, &cookie);
    sender->Close();
    receiver->Close();
    sender->Release();
    receiver->Release();
    sink->Release();
    sendContext.SetAllocator(nullptr);
    receiveContext.SetAllocator(nullptr);
    sendPool->Release();
    receivePool->Release();
    QCoreApplication::processEvents(); // the streams' sockets go through the event loop
    return complete ? seconds : Seconds();
}

// The same bytes in 4096-byte writes over a plain socket pair. Each message is made before it is
// written, as the streams' sender makes each packet (a header, then the payload copied in after
// it): a plain sender has its messages to make too, and without that the streams alone would pay
// for a copy of every byte sent.
Seconds runPlain(int count)
{
    Pair pair;
    if (!pair.connect())
        return {};
    QByteArray payload(kPacketSize - kHeaderSize, 0);
    QByteArray message(kPacketSize, 0);
    const qint64 total = qint64(count) * kPacketSize;
    qint64 received = 0;
    int written = 0;
    char buffer[64 * 1024];
    QElapsedTimer clock;
    clock.start();
    const double processorStart = threadSeconds();
    while (received < total && clock.elapsed() < 120000) {
        while (written < count && pair.client->bytesToWrite() < kBacklog) {
            payload[0] = char(written);
            char *data = message.data();
            data[0] = 'R';
            data[1] = 'K';
            data[2] = 16;
            data[3] = 0x0C;
            std::memset(data + 4, 0, kHeaderSize - 4);
            std::memcpy(data + kHeaderSize, payload.constData(), size_t(payload.size()));
            qToBigEndian(quint16(kPacketSize), data + 4);
            pair.client->write(data, kPacketSize);
            ++written;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        qint64 n;
        while ((n = pair.accepted->read(buffer, sizeof buffer)) > 0)
            received += n;
    }
    const Seconds seconds{clock.nsecsElapsed() / 1e9, threadSeconds() - processorStart};
    delete pair.client;
    return received == total ? seconds : Seconds();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int count = argc > 1 ? qMax(100, atoi(argv[1])) : 50000;
    const double mb = double(count) * kPacketSize / 1e6;
    runStreams(qMin(count, 2000)); // warm-up
    if (qEnvironmentVariableIntValue("KR_BENCH_PLAIN_ONLY")) {
        const Seconds plain = runPlain(count);
        std::printf("plain: %.2f us\n", plain.processor * 1e6 / count);
        return 0;
    }
    if (qEnvironmentVariableIntValue("KR_BENCH_STREAM_ONLY")) {
        const Seconds stream = runStreams(count);
        std::printf("stream: %.2f us of processor time a packet\n", stream.processor * 1e6 / count);
        return stream.elapsed > 0 ? 0 : 1;
    }
    constexpr int kRounds = 5;
    std::vector<double> streams, plains, streamCpu, plainCpu, ratios, cpuRatios;
    for (int r = 0; r < kRounds; ++r) {
        const Seconds stream = runStreams(count);
        const Seconds plain = runPlain(count);
        if (stream.elapsed <= 0 || plain.elapsed <= 0) {
            std::printf("transfer incomplete (stream %.3f s, plain %.3f s)\n", stream.elapsed, plain.elapsed);
            return 1;
        }
        streams.push_back(stream.elapsed);
        plains.push_back(plain.elapsed);
        streamCpu.push_back(stream.processor);
        plainCpu.push_back(plain.processor);
        ratios.push_back(plain.elapsed / stream.elapsed);
        cpuRatios.push_back(plain.processor / stream.processor);
    }
    const auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    const double stream = median(streams), plain = median(plains);
    std::printf("packets: %d of %d bytes (%.1f MB), median of %d rounds\n", count, kPacketSize, mb, kRounds);
    std::printf("stream: %.1f MB/s, %.0f packets/s, %.2f us of processor time a packet\n", mb / stream,
                count / stream, median(streamCpu) * 1e6 / count);
    std::printf("plain TCP: %.1f MB/s, %.0f writes/s, %.2f us of processor time a write\n", mb / plain,
                count / plain, median(plainCpu) * 1e6 / count);
    std::printf("ratio stream/plain: %.2f processor time, %.2f elapsed\n", median(cpuRatios), median(ratios));
    return 0;
}
