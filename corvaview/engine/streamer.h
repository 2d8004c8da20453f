#pragma once
// Streamer: turns one connected socket into a stream of data-server packets. Each read pass takes
// what the socket holds, cuts as many packets out of it as are whole, copies each into a pooled
// buffer and hands it to the listeners; outgoing packets are queued and written on the socket's
// own thread, in order, with their flushes.
// A framing error or a write that cannot be completed closes the stream and is reported
// (StreamFailed), so the peer is never left out of step and the stream never goes silently deaf;
// a disconnection (or a refused certificate) closes it too.

#include "corvaview/base/eventcontainer.h"
#include "corvaview/base/refptr.h"
#include "corvaview/engine/inetworkstream.h"
#include "corvaview/engine/inetworkstreamstatistics.h"
#include "corvaview/engine/ratewindow.h"
#include <QtCore/QAtomicInt>
#include <QtCore/QElapsedTimer>
#include <QtCore/QObject>
#include <QtNetwork/QSslError>
#include <QtNetwork/QSslSocket>
#include <atomic>
#include <deque>
#include <vector>

class QTimer;

namespace KR {

class Dispatcher;
class IPacket;
class IPacketAllocator;
class Packet;
class NetworkContext;

class Streamer : public QObject, public EventContainer, public INetworkStream, public INetworkStreamStatistics
{
    Q_OBJECT
public:
    explicit Streamer(const QString &name = QStringLiteral("Streamer"));
    ~Streamer() override;

    long QueryInterface(const GUID &iid, void **out) override;
    KR_FORWARD_REFCOUNT

    long SetContext(NetworkContext *context);
    // Takes ownership of the connected socket.
    long SetSocket(QSslSocket *socket, bool control);

    long Start() override;
    long Close() override;
    long ResumeReading(bool resume) override;
    long Send(IPacket *packet) override;
    long StartClientEncryption(int version) override;

    long GetQueuedPackets(int *count) override;
    long GetPendingBytes(int *bytes) override;
    long GetSendRate(int *rate) override;
    long GetReceiveRate(int *rate) override;
    long GetStalledTime(qint64 *ms) override;

    bool IsOpen();
    // Bytes the socket may hold unsent before the pump waits for progress.
    static constexpr qint64 kSocketBacklog = 64 * 1024;
    // How often an open stream looks whether what it sent is being taken.
    static constexpr int kDrainCheckMs = 1000;

signals:
    void SignalEncryptClient();
    void SignalEncryptServer();

public slots:
    void SlotSocketBytesWritten(qint64 bytes);
    void SlotSocketReadyRead();
    void SlotSocketEncrypted();
    void SlotSocketAboutToClose();
    void SlotSocketDisconnected();
    void SlotSocketModeChanged(QSslSocket::SslMode mode);
    void SlotSocketSslErrors(const QList<QSslError> &errors);
    void SlotSocketPeerVerifyError(const QSslError &error);

protected:
    void DeleteThis() override;

private:
    // Both with m_receiveLock held.
    long PrepareIncoming();
    void ReleaseIncoming();
    long ReadPass();
    long Pump();
    void SchedulePump();
    void Fail(int status);
    void EndOfSocket();
    void RaiseStatus(int status);
    void ReleaseOutgoing();
    // False when the stream has closed meanwhile: the packet is not taken.
    bool Enqueue(IPacket *packet);
    bool FromOwnSocket() const;
    // On the stream's thread: starts the look at the drain while bytes are handed to the socket,
    // and takes one; the look stops once nothing waits.
    void ArmDrainCheck();
    void CheckDrain();

    // The socket, null once closed. Close may run on any thread: it lets go of the socket under
    // the receive and send locks; outside them the stream's own thread reads it once and uses what
    // it read (a socket let go of is torn down later on that thread's event loop).
    QSslSocket *Socket() const { return m_socket.load(std::memory_order_acquire); }

    RefPtr<IPacketAllocator> m_pool;
    NetworkContext *m_context = nullptr;
    std::atomic<QSslSocket *> m_socket{nullptr};
    bool m_control = false;
    Dispatcher *m_streamMap = nullptr;
    std::atomic<bool> m_open{false};
    bool m_readSuspended = false;
    bool m_certificateRefused = false;
    SimpleLock m_sendLock, m_receiveLock, m_queueLock;
    std::deque<IPacket *> m_queue;
    // Taken from the queue by the pump, not yet begun.
    std::deque<IPacket *> m_sending;
    // The packet being written.
    RefPtr<IPacket> m_outPacket;
    const uchar *m_outData = nullptr;
    int m_outLength = 0;
    int m_outOffset = 0;
    bool m_outFlush = false;
    // Changed under m_queueLock, read without it.
    std::atomic<int> m_queuedPackets{0};
    // Bytes sent and not yet handed to the socket, plus bytes handed to the socket and not yet
    // reported written by it (m_unreportedBytes, changed by the stream's thread).
    std::atomic<qint64> m_pendingBytes{0};
    std::atomic<qint64> m_unreportedBytes{0};
    QAtomicInt m_pumpPosted{0};
    // Set while the socket's bytesWritten runs the pump (on the stream's thread).
    bool m_inBytesWritten = false;
    // The next packet to be delivered. A packet of the engine's own pool is filled by the packet
    // itself (m_inFill), which spares zeroing what the copy overwrites; otherwise the bytes go to
    // the buffer it lent (m_inBuffer).
    RefPtr<IPacket> m_inPacket;
    Packet *m_inFill = nullptr;
    uchar *m_inBuffer = nullptr;
    int m_inCapacity = 0;
    // Whether the pool is the engine's own (found at Start).
    bool m_ownPool = false;
    // Bytes read from the socket and not yet delivered: [m_stagedBegin, m_stagedEnd).
    std::vector<uchar> m_staging;
    int m_stagedBegin = 0;
    int m_stagedEnd = 0;
    bool m_retryPosted = false;
    // Rates in both directions.
    QElapsedTimer m_clock;
    RateWindow m_receiveWindow{0};
    RateWindow m_sendWindow{1000};
    // Written since the send window last saw the clock.
    qint64 m_unwindowedBytes = 0;
    // The drain: since when (clock ms) bytes have waited with none of them taken, -1 while none
    // wait or they drain; looked at by m_drainCheck on the stream's thread from what the socket
    // reported written and what the kernel says the peer acknowledged.
    QTimer *m_drainCheck = nullptr;
    std::atomic<qint64> m_stalledSinceMs{-1};
    std::atomic<qint64> m_reportedBytes{0};
    qint64 m_reportedSeen = 0;
    quint64 m_acknowledgedSeen = 0;
};

} // namespace KR
