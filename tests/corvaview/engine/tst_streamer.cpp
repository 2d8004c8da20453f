#include <QtTest/QtTest>
#include <QtNetwork/QSslSocket>
#include <QtNetwork/QTcpServer>
#include "corvaview/base/advisesink.h"
#include "corvaview/engine/engineiids.h"
#include "corvaview/engine/ipacket.h"
#include "corvaview/engine/istreamevents.h"
#include "corvaview/engine/networkcontext.h"
#include "corvaview/engine/packetallocator.h"
#include "corvaview/engine/packetformat.h"
#include "corvaview/engine/packetwriter.h"
#include "corvaview/engine/ratewindow.h"
#include "corvaview/engine/streamer.h"
#include "tests/support/streamsink/countingstreamsink.h"

using namespace KR;

namespace {

// A stream listener that keeps a copy of every packet and status.
class StreamSink : public CountingStreamSink
{
public:
    StreamSink() : CountingStreamSink(QStringLiteral("StreamSink")) {}
    void releaseHeld()
    {
        for (IPacket *p : held)
            p->Release();
        held.clear();
    }
    QList<QByteArray> packets;
    // Keeps delivered packets, as a slow consumer (the rendering thread) does; holdEvery keeps
    // only every n-th one.
    bool holdPackets = false;
    int holdEvery = 1;
    QList<IPacket *> held;
    // Packets whose buffer held something other than zero past their end.
    int dirtyTails = 0;

protected:
    void onPacket(IPacket *packet, const uchar *data, int length) override
    {
        if (holdPackets && packets.size() % holdEvery == 0) {
            packet->AddRef();
            held << packet;
        }
        packets << QByteArray(reinterpret_cast<const char *>(data), length);
        for (int i = length; i < PacketFormat::MaxReadLength; ++i) {
            if (data[i] != 0) {
                ++dirtyTails;
                break;
            }
        }
    }
};

QByteArray rawPacket(int type, int payloadSize, char fill)
{
    const int total = 22 + payloadSize;
    QByteArray bytes("RK");
    bytes += char(type);
    bytes += char(0x0C);
    bytes += char(total >> 8);
    bytes += char(total & 0xFF);
    bytes += QByteArray(16, '\0');
    bytes += QByteArray(payloadSize, fill);
    return bytes;
}

// Reads whole packets off a plain socket, the way a peer would.
QList<QByteArray> cutPackets(QByteArray &buffer)
{
    QList<QByteArray> out;
    while (buffer.size() >= 22) {
        const int total = (uchar(buffer[4]) << 8) | uchar(buffer[5]);
        if (buffer.size() < total)
            break;
        out << buffer.left(total);
        buffer.remove(0, total);
    }
    return out;
}

} // namespace

class TestStreamer : public QObject
{
    Q_OBJECT

    NetworkContext *m_context = nullptr;
    PacketAllocator *m_pool = nullptr;
    QTcpServer *m_server = nullptr;
    QTcpSocket *m_peer = nullptr;
    Streamer *m_stream = nullptr;
    QPointer<QSslSocket> m_socket;
    StreamSink *m_sink = nullptr;
    unsigned m_cookie = 0;

    void writeToStream(const QByteArray &bytes)
    {
        m_peer->write(bytes);
        QVERIFY(m_peer->waitForBytesWritten(5000));
    }

private slots:
    void init()
    {
        m_pool = new PacketAllocator;
        m_pool->AddRef();
        m_context = new NetworkContext;
        m_context->SetAllocator(m_pool);
        m_server = new QTcpServer;
        QVERIFY(m_server->listen(QHostAddress::LocalHost, 0));
        auto *socket = new QSslSocket;
        m_socket = socket;
        socket->connectToHost(QHostAddress::LocalHost, m_server->serverPort());
        QVERIFY(socket->waitForConnected(5000));
        QVERIFY(m_server->waitForNewConnection(5000));
        m_peer = m_server->nextPendingConnection();

        m_stream = new Streamer;
        m_stream->AddRef();
        QCOMPARE(m_stream->SetContext(m_context), KR_S_OK);
        QCOMPARE(m_stream->SetSocket(socket, true), KR_S_OK);
        m_sink = new StreamSink;
        m_sink->AddRef();
        QCOMPARE(AdviseSink(m_stream->BaseObject(), static_cast<RefCountObject *>(m_sink), IID_IStreamEvents, &m_cookie), KR_S_OK);
        QCOMPARE(m_stream->Start(), KR_S_OK);
    }
    void cleanup()
    {
        m_sink->releaseHeld();
        UnadviseSink(m_stream->BaseObject(), IID_IStreamEvents, &m_cookie);
        m_stream->Close();
        m_stream->Release();
        m_sink->Release();
        delete m_server;
        QTest::qWait(10); // sockets go through the event loop
        m_context->SetAllocator(nullptr);
        QCOMPARE(m_pool->InUseCount(), 0);
        m_pool->Release();
        delete m_context;
    }

    void bytesArrivingOneAtATime()
    {
        const QByteArray bytes = rawPacket(16, 40, 'a') + rawPacket(17, 0, 0);
        for (char c : bytes) {
            writeToStream(QByteArray(1, c));
            QTest::qWait(1);
        }
        QTRY_COMPARE(m_sink->packets.size(), 2);
        QCOMPARE(m_sink->packets.at(0), rawPacket(16, 40, 'a'));
        QCOMPARE(m_sink->packets.at(1), rawPacket(17, 0, 0));
        QVERIFY(m_sink->statuses.isEmpty());
    }

    void manyPacketsCoalesced()
    {
        QByteArray bytes;
        QList<QByteArray> sent;
        for (int i = 0; i < 60; ++i) {
            // Sizes across the buffer boundaries: empty payloads, a full buffer of 5120.
            const int payload = (i % 3 == 0) ? 0 : (i % 3 == 1) ? 5098 : 300 + i;
            sent << rawPacket(16, payload, char('A' + i % 26));
            bytes += sent.last();
        }
        writeToStream(bytes);
        QTRY_COMPARE(m_sink->packets.size(), 60);
        QCOMPARE(m_sink->packets, sent);
        QCOMPARE(m_pool->InUseCount(), 1); // only the buffer waiting for the next packet
    }

    void framingErrorsCloseTheStream_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QByteArray tooLong = rawPacket(16, 5099, 'x');
        QTest::newRow("length 5121") << tooLong;
        QByteArray shortLength = rawPacket(16, 10, 'x');
        shortLength[5] = 21;
        QTest::newRow("length 21") << shortLength;
        QByteArray badMagic = rawPacket(16, 10, 'x');
        badMagic[0] = 'K';
        badMagic[1] = 'R';
        QTest::newRow("wrong magic") << badMagic;
    }
    void framingErrorsCloseTheStream()
    {
        QFETCH(QByteArray, bytes);
        // A good packet first: it is delivered, the bad one is not, and the stream reports its end.
        writeToStream(rawPacket(17, 0, 0) + bytes + rawPacket(17, 0, 0));
        QTRY_COMPARE(m_sink->statuses, QList<int>({IStreamEvents::StreamFailed}));
        QCOMPARE(m_sink->packets.size(), 1);
        QVERIFY(!m_stream->IsOpen());
        // The peer sees the connection end rather than a deaf stream.
        QTRY_COMPARE(m_peer->state(), QAbstractSocket::UnconnectedState);
        QTRY_VERIFY(m_socket.isNull());
    }

    void sendsFromTwoThreadsKeepTheirOrder()
    {
        auto sendSeries = [this](char series, int count) {
            for (int i = 0; i < count; ++i) {
                IPacket *packet = nullptr;
                PacketWriter writer;
                if (writer.Begin(m_pool, 16, 0x0C) != KR_S_OK)
                    return;
                writer.PutU8(quint8(series));
                writer.PutU32(quint32(i));
                writer.PutBytes(QByteArray(4000, series));
                if (writer.Finish(&packet) != KR_S_OK)
                    return;
                packet->SetFlush(i % 7 == 0);
                m_stream->Send(packet);
                packet->Release();
            }
        };
        QThread *capture = QThread::create(sendSeries, 'C', 150);
        capture->start();
        sendSeries('G', 150);

        QByteArray buffer;
        QList<QByteArray> got;
        QElapsedTimer clock;
        clock.start();
        while (got.size() < 300 && clock.elapsed() < 20000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            m_peer->waitForReadyRead(10);
            buffer += m_peer->readAll();
            got += cutPackets(buffer);
        }
        QVERIFY(capture->wait(5000));
        delete capture;
        QCOMPARE(got.size(), 300);
        QMap<char, int> next;
        for (const QByteArray &p : got) {
            QCOMPARE(p.size(), 22 + 5 + 4000);
            const char series = p.at(22);
            const int seq = int(qFromBigEndian<quint32>(reinterpret_cast<const uchar *>(p.constData()) + 23));
            QCOMPARE(seq, next[series]);
            next[series] = seq + 1;
        }
        QTRY_COMPARE(m_pool->InUseCount(), 1);
        int pending = -1;
        QTRY_VERIFY(m_stream->GetPendingBytes(&pending) == KR_S_OK && pending == 0);
    }

    void statisticsAndClose()
    {
        IPacket *packet = nullptr;
        PacketWriter writer;
        QCOMPARE(writer.Begin(m_pool, 16, 0x0C), KR_S_OK);
        writer.PutBytes(QByteArray(4096 - 22, 'z'));
        QCOMPARE(writer.Finish(&packet), KR_S_OK);
        QCOMPARE(m_stream->Send(packet), KR_S_FALSE);
        int pending = 0, queued = -1;
        QCOMPARE(m_stream->GetPendingBytes(&pending), KR_S_OK);
        QCOMPARE(pending, 4096);
        QCOMPARE(m_stream->GetQueuedPackets(&queued), KR_S_OK);
        QCOMPARE(queued, 0);
        QTRY_VERIFY(m_stream->GetPendingBytes(&pending) == KR_S_OK && pending == 0);

        QCOMPARE(m_stream->Close(), KR_S_OK);
        QCOMPARE(m_stream->Send(packet), KR_E_FAIL);
        QCOMPARE(m_stream->Send(nullptr), KR_E_POINTER);
        packet->Release();
        QTRY_VERIFY(m_socket.isNull());
        // The packet sent before Close reached the peer whole.
        QByteArray received;
        QTRY_VERIFY((received += m_peer->readAll()).size() == 4096);
    }

    // What the peer's TCP takes has drained, whether or not the program behind it reads or
    // answers: a little sent to a peer that reads nothing is no stall. More than its socket
    // takes in is, from the first look that finds nothing taken, until the peer reads again.
    // The look runs only while something waits: an idle connection does not wake its thread.
    void stalledWhileThePeerTakesNothing()
    {
        qint64 stalled = 0;
        const QTimer *look = m_stream->findChild<QTimer *>(QStringLiteral("drainCheck"));
        QVERIFY(look);
        QTRY_VERIFY_WITH_TIMEOUT(!look->isActive(), 3 * Streamer::kDrainCheckMs);
        QCOMPARE(m_stream->GetStalledTime(nullptr), KR_E_POINTER);
        // The peer's program reads nothing (its socket takes no more than this off the kernel).
        m_peer->setReadBufferSize(1);
        const auto send = [this](int packets) {
            for (int i = 0; i < packets; ++i) {
                IPacket *packet = nullptr;
                PacketWriter writer;
                QCOMPARE(writer.Begin(m_pool, 16, 0x0C), KR_S_OK);
                writer.PutBytes(QByteArray(4000, char('a' + i % 26)));
                QCOMPARE(writer.Finish(&packet), KR_S_OK);
                packet->SetFlush(true);
                m_stream->Send(packet);
                packet->Release();
            }
        };
        send(4);
        QVERIFY(look->isActive());
        QTest::qWait(2 * Streamer::kDrainCheckMs + 500);
        QCOMPARE(m_stream->GetStalledTime(&stalled), KR_S_OK);
        QCOMPARE(stalled, qint64(-1));
        QVERIFY(!look->isActive());

        send(200);
        QVERIFY(look->isActive());
        QTRY_VERIFY_WITH_TIMEOUT((m_stream->GetStalledTime(&stalled), stalled >= Streamer::kDrainCheckMs), 15000);
        QVERIFY(m_stream->IsOpen());
        // The peer reads it all.
        m_peer->setReadBufferSize(0);
        qint64 received = 0;
        QTRY_VERIFY_WITH_TIMEOUT((received += m_peer->readAll().size(), received == 204 * 4022), 15000);
        QTRY_VERIFY_WITH_TIMEOUT((m_stream->GetStalledTime(&stalled), stalled == -1), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(!look->isActive(), 3 * Streamer::kDrainCheckMs);
    }

    void unwritablePacketsAreDroppedInOrder_data()
    {
        QTest::addColumn<int>("declaredLength");
        QTest::addColumn<bool>("fromOtherThread");
        QTest::newRow("empty") << 0 << false;
        QTest::newRow("longer than its buffer") << 0xFFFF << false;
        QTest::newRow("longer than its buffer, queued from another thread") << 0xFFFF << true;
    }
    void unwritablePacketsAreDroppedInOrder()
    {
        // A packet whose header gives no length it can be written with is dropped where it
        // stands: the packets around it still go, in order, and the pending count comes back
        // to zero.
        QFETCH(int, declaredLength);
        QFETCH(bool, fromOtherThread);
        const auto sendAll = [this, declaredLength] {
            for (int i = 0; i < 3; ++i) {
                IPacket *packet = nullptr;
                if (i == 1) {
                    uchar *data = nullptr;
                    int size = 0;
                    if (m_pool->Allocate(&packet) != KR_S_OK || packet->GetWriteBuffer(&data, &size) != KR_S_OK)
                        return;
                    data[0] = 'R';
                    data[1] = 'K';
                    data[2] = 16;
                    qToBigEndian(quint16(declaredLength), data + 4);
                } else {
                    PacketWriter writer;
                    if (writer.Begin(m_pool, 16, 0x0C) != KR_S_OK)
                        return;
                    writer.PutU8(quint8(i));
                    if (writer.Finish(&packet) != KR_S_OK)
                        return;
                }
                m_stream->Send(packet);
                packet->Release();
            }
        };
        if (fromOtherThread) {
            QScopedPointer<QThread> sender(QThread::create(sendAll));
            sender->start();
            QVERIFY(sender->wait(5000));
        } else {
            sendAll();
        }
        QByteArray buffer;
        QList<QByteArray> got;
        QTRY_VERIFY((buffer += m_peer->readAll(), got += cutPackets(buffer), got.size() == 2));
        QCOMPARE(got.at(0).at(22), char(0));
        QCOMPARE(got.at(1).at(22), char(2));
        int pending = -1;
        QTRY_VERIFY(m_stream->GetPendingBytes(&pending) == KR_S_OK && pending == 0);
        QVERIFY(m_stream->IsOpen());
        QVERIFY(m_sink->statuses.isEmpty());
    }

    void closeFromAnotherThreadWhileSending()
    {
        // The stream's thread keeps sending (every packet flushed, so the pump writes on the
        // socket) while another thread closes the stream. The socket must be let go of without
        // racing the pump and torn down on its own thread: a socket used from another thread
        // makes Qt warn, and races inside it.
        static QAtomicInt crossThreadWarnings;
        crossThreadWarnings.storeRelaxed(0);
        static QtMessageHandler previous = nullptr;
        previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &text) {
            if (text.contains(QLatin1String("another thread")) || text.contains(QLatin1String("different thread")))
                crossThreadWarnings.ref();
            previous(type, context, text);
        });
        QAtomicInt sent;
        QThread *closer = QThread::create([this, &sent] {
            while (sent.loadAcquire() < 50)
                QThread::yieldCurrentThread();
            m_stream->Close();
        });
        closer->start();
        QByteArray received;
        for (int i = 0; m_stream->IsOpen() && i < 200000; ++i) {
            IPacket *packet = nullptr;
            PacketWriter writer;
            QCOMPARE(writer.Begin(m_pool, 16, 0x0C), KR_S_OK);
            writer.PutBytes(QByteArray(1000, char(i)));
            QCOMPARE(writer.Finish(&packet), KR_S_OK);
            packet->SetFlush(true);
            m_stream->Send(packet);
            packet->Release();
            sent.ref();
            if (i % 16 == 0) {
                QCoreApplication::processEvents();
                received += m_peer->readAll();
            }
        }
        QVERIFY(closer->wait(5000));
        delete closer;
        QVERIFY(!m_stream->IsOpen());
        // The socket goes on its own thread; what it was handed still reaches the peer whole.
        QTRY_VERIFY(m_socket.isNull());
        QTRY_COMPARE(m_peer->state(), QAbstractSocket::UnconnectedState);
        received += m_peer->readAll();
        QCOMPARE(received.size() % 1022, 0);
        QCOMPARE(m_pool->InUseCount(), 0);
        qInstallMessageHandler(previous);
        QCOMPARE(crossThreadWarnings.loadRelaxed(), 0);
    }

    void writeFailureClosesTheStream()
    {
        // The socket goes away under the stream: the packet cannot be written whole, so the
        // stream ends (and says so) rather than go on with the peer out of step.
        m_socket->abort();
        IPacket *packet = nullptr;
        PacketWriter writer;
        QCOMPARE(writer.Begin(m_pool, 17, 0x0C), KR_S_OK);
        QCOMPARE(writer.Finish(&packet), KR_S_OK);
        QCOMPARE(m_stream->Send(packet), KR_E_FAIL);
        packet->Release();
        QCOMPARE(m_sink->statuses, QList<int>({IStreamEvents::StreamFailed}));
        QVERIFY(!m_stream->IsOpen());
        QTest::qWait(20);
        QCOMPARE(m_sink->statuses.size(), 1);
    }

    void listenerMayDropTheStreamWhenAWriteFailsOnProgress()
    {
        // The socket breaks while it reports progress, with packets still queued: the pump run
        // from that report fails, and the listener told so lets go of the stream's last
        // reference. Nothing may touch the stream after that (the sanitizer build would see it).
        struct Dropper : CountingStreamSink {
            Streamer *stream = nullptr;
            long OnStreamStatus(int status) override
            {
                CountingStreamSink::OnStreamStatus(status);
                if (stream)
                    std::exchange(stream, nullptr)->Release();
                return KR_S_OK;
            }
        };
        auto *socket = new QSslSocket;
        socket->connectToHost(QHostAddress::LocalHost, m_server->serverPort());
        QVERIFY(socket->waitForConnected(5000));
        QVERIFY(m_server->waitForNewConnection(5000));
        QTcpSocket *peer = m_server->nextPendingConnection();
        // Connected before the stream's own handler, so it runs first.
        connect(socket, &QIODevice::bytesWritten, socket, [socket] { socket->abort(); });
        auto *stream = new Streamer;
        stream->AddRef();
        stream->SetContext(m_context);
        stream->SetSocket(socket, true);
        Dropper dropper;
        dropper.AddRef();
        unsigned cookie = 0;
        QCOMPARE(AdviseSink(stream->BaseObject(), static_cast<RefCountObject *>(&dropper), IID_IStreamEvents, &cookie),
                 KR_S_OK);
        QCOMPARE(stream->Start(), KR_S_OK);
        // More than the socket may hold at once: the rest waits for the socket's progress.
        for (int i = 0; i < 40; ++i) {
            IPacket *packet = nullptr;
            PacketWriter writer;
            QCOMPARE(writer.Begin(m_pool, 16, 0x0C), KR_S_OK);
            writer.PutBytes(QByteArray(4000, char(i)));
            QCOMPARE(writer.Finish(&packet), KR_S_OK);
            QVERIFY(KR_SUCCEEDED(stream->Send(packet)));
            packet->Release();
        }
        dropper.stream = stream; // the test's reference goes to the listener
        QTRY_COMPARE(dropper.statuses, QList<int>({IStreamEvents::StreamFailed}));
        QVERIFY(!dropper.stream);
        // Only the fixture's stream still holds a packet (the one it reads into).
        QTRY_COMPARE(m_pool->InUseCount(), 1);
        delete peer;
    }

    void exhaustedPoolPausesReadingOnly()
    {
        m_pool->SetLimit(20);
        m_sink->holdPackets = true;
        QByteArray bytes;
        for (int i = 0; i < 30; ++i)
            bytes += rawPacket(16, 10, char('a' + i % 26));
        writeToStream(bytes);
        // All 20 packets of the pool are held: no buffer is left for the next packet.
        QTRY_COMPARE(m_sink->packets.size(), 20);
        QTest::qWait(100);
        QCOMPARE(m_sink->packets.size(), 20);
        // Once the consumer lets go, the stream reads on by itself.
        m_sink->holdPackets = false;
        m_sink->releaseHeld();
        QTRY_COMPARE(m_sink->packets.size(), 30);
        QVERIFY(m_sink->statuses.isEmpty());
        QCOMPARE(m_sink->packets.last(), rawPacket(16, 10, char('a' + 29 % 26)));
    }

    void heldPacketsKeepTheirBytesWhileLaterOnesArrive()
    {
        // Long and short packets in turn, every third held by the listener: the ones it holds are
        // never filled again, and a buffer filled again shows nothing of its last packet past the
        // new one's end.
        m_sink->holdPackets = true;
        m_sink->holdEvery = 3;
        QByteArray bytes;
        QList<QByteArray> sent;
        for (int i = 0; i < 40; ++i) {
            sent << rawPacket(16, i % 2 ? 5098 : i % 7, char('a' + i % 26));
            bytes += sent.last();
        }
        writeToStream(bytes);
        QTRY_COMPARE(m_sink->packets.size(), 40);
        QCOMPARE(m_sink->packets, sent);
        QCOMPARE(m_sink->dirtyTails, 0);
        QCOMPARE(m_sink->held.size(), 14);
        for (int i = 0; i < m_sink->held.size(); ++i) {
            uchar *data = nullptr;
            int length = 0;
            QCOMPARE(m_sink->held.at(i)->GetData(&data, &length), KR_S_OK);
            QCOMPARE(QByteArray(reinterpret_cast<const char *>(data), length), sent.at(i * 3));
        }
        QCOMPARE(m_pool->InUseCount(), 15); // the held ones and the buffer for the next packet
    }

    void rateWindows()
    {
        // 2000 bytes written over 1500 ms give 2000 * 8 / 1500 = 10 kbit/s.
        RateWindow send(1000);
        send.Add(1000, 5000);
        send.Add(1000, 6500);
        QCOMPARE(send.Rate(), 10);
        // 900 bytes in 1500 ms leave a send window open; a receive window closes.
        RateWindow small(1000), receive(0);
        small.Add(900, 0);
        small.Add(0, 1500);
        QCOMPARE(small.Rate(), 0);
        small.Add(200, 1600);
        QCOMPARE(small.Rate(), 1100 * 8 / 1600);
        receive.Add(900, 0);
        receive.Add(0, 1500);
        QCOMPARE(receive.Rate(), 4);
    }

    void peerDisconnectIsReported()
    {
        m_peer->disconnectFromHost();
        QTRY_COMPARE(m_sink->statuses, QList<int>({IStreamEvents::Disconnected}));
    }

    void lastPacketsBeforePeerCloseAreDeliveredThenDisconnected()
    {
        // The peer's last packets and its close arrive together: every packet is delivered and
        // the end is an ordinary disconnection, not a failed stream.
        m_peer->write(rawPacket(16, 300, 'q') + rawPacket(17, 0, 0));
        m_peer->disconnectFromHost();
        QVERIFY(m_peer->state() == QAbstractSocket::UnconnectedState || m_peer->waitForDisconnected(5000));
        // The socket takes in the bytes and the close before the stream reads any of them.
        QVERIFY(m_socket->waitForDisconnected(5000));
        QTRY_COMPARE(m_sink->statuses, QList<int>({IStreamEvents::Disconnected}));
        QCOMPARE(m_sink->packets, QList<QByteArray>({rawPacket(16, 300, 'q'), rawPacket(17, 0, 0)}));
    }

    void encryptionWithoutTlsPeerIsRefused()
    {
        // The peer speaks no TLS: the handshake fails and the stream ends without a packet.
        QCOMPARE(m_stream->StartClientEncryption(0), KR_S_OK);
        writeToStream(rawPacket(17, 0, 0));
        QTRY_VERIFY(!m_sink->statuses.isEmpty());
        QVERIFY(!m_sink->statuses.contains(IStreamEvents::Encrypted));
        QVERIFY(m_sink->packets.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestStreamer)
#include "tst_streamer.moc"
