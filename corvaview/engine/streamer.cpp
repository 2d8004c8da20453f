#include "corvaview/engine/streamer.h"
#include "corvaview/base/dispatcher.h"
#include "corvaview/base/lockguard.h"
#include "corvaview/base/refptr.h"
#include "corvaview/engine/deleteonownthread.h"
#include "corvaview/engine/engineiids.h"
#include "corvaview/engine/ipacket.h"
#include "corvaview/engine/ipacketallocator.h"
#include "corvaview/engine/istreamevents.h"
#include "corvaview/engine/networkcontext.h"
#include "corvaview/engine/packet.h"
#include "corvaview/engine/packetallocator.h"
#include "corvaview/engine/packetformat.h"
#include "corvaview/engine/socketdrain.h"
#include "corvaview/engine/tlssettings.h"
#include <QtCore/QCoreApplication>
#include <QtCore/QMutex>
#include <QtCore/QPointer>
#include <QtCore/QThread>
#include <QtCore/QTimer>
#include <QtCore/QtEndian>
#include <climits>
#include <cstring>

namespace KR {

namespace {
// One read takes up to this much of what the socket holds.
constexpr int kStagingSize = 64 * 1024;
constexpr int kRetryMs = 20;
constexpr int kLingerMs = 5000;

// Sockets that still send their last bytes after their stream closed belong to no stream any
// more. The application takes them when it ends, as its event loop, which would free them, is
// gone by then.
QMutex g_lingerLock;
QList<QPointer<QSslSocket>> g_lingering;

void CloseLingeringSockets()
{
    QList<QPointer<QSslSocket>> sockets;
    {
        QMutexLocker guard(&g_lingerLock);
        sockets.swap(g_lingering);
    }
    for (const QPointer<QSslSocket> &socket : sockets)
        if (socket && socket->thread() == QThread::currentThread())
            delete socket.data();
}

void Linger(QSslSocket *socket)
{
    QMutexLocker guard(&g_lingerLock);
    if (g_lingering.isEmpty())
        qAddPostRoutine(CloseLingeringSockets);
    g_lingering.removeAll(nullptr);
    g_lingering.append(socket);
    // The timer goes with the socket, whichever ends the wait.
    auto *timer = new QTimer(socket);
    timer->setSingleShot(true);
    QObject::connect(timer, &QTimer::timeout, socket, &QObject::deleteLater);
    timer->start(kLingerMs);
}
} // namespace

Streamer::Streamer(const QString &name) : QObject(nullptr), EventContainer(name)
{
    qRegisterMetaType<QSslSocket::SslMode>("QSslSocket::SslMode");
    qRegisterMetaType<QSslError>("QSslError");
    qRegisterMetaType<QList<QSslError>>("QList<QSslError>");
    qRegisterMetaType<QAbstractSocket::SocketError>("QAbstractSocket::SocketError");
    AddConnectionPoint(IID_IStreamEvents, &m_streamMap, QStringLiteral("Streamer.m_pNetworkStreamMap"));
    m_clock.start();
    m_drainCheck = new QTimer(this);
    m_drainCheck->setObjectName(QStringLiteral("drainCheck"));
    m_drainCheck->setInterval(kDrainCheckMs);
    connect(m_drainCheck, &QTimer::timeout, this, &Streamer::CheckDrain);
}

Streamer::~Streamer()
{
    Close();
    if (m_streamMap)
        RemoveConnectionPoint(IID_IStreamEvents, &m_streamMap);
}

void Streamer::DeleteThis()
{
    DeleteOnOwnThread(this);
}

long Streamer::QueryInterface(const GUID &iid, void **out)
{
    if (!out)
        return KR_E_POINTER;
    *out = nullptr;
    if (iid == IID_INetworkStream)
        *out = static_cast<INetworkStream *>(this);
    else if (iid == IID_INetworkStreamStatistics)
        *out = static_cast<INetworkStreamStatistics *>(this);
    else
        return EventContainer::QueryInterface(iid, out);
    AddRef();
    return KR_S_OK;
}

long Streamer::SetContext(NetworkContext *context)
{
    if (!context)
        return KR_E_POINTER;
    if (context == m_context)
        return KR_S_FALSE;
    m_context = context;
    return KR_S_OK;
}

long Streamer::SetSocket(QSslSocket *socket, bool control)
{
    QSslSocket *previous = Socket();
    if (!socket || socket == previous)
        return KR_E_POINTER;
    if (previous)
        previous->deleteLater();
    m_socket.store(socket, std::memory_order_release);
    m_control = control;
    return KR_S_OK;
}

bool Streamer::IsOpen()
{
    return m_open.load(std::memory_order_acquire);
}

long Streamer::Start()
{
    m_pool.reset();
    QSslSocket *socket = Socket();
    if (!socket) {
        Close();
        return KR_E_UNEXPECTED;
    }
    long hr = m_context ? m_context->GetAllocator(m_pool.put()) : KR_E_FAIL;
    if (KR_FAILED(hr)) {
        m_pool.detach(); // a failed call hands out no reference
        Close();
        return hr;
    }
    m_ownPool = dynamic_cast<PacketAllocator *>(m_pool.get()) != nullptr;
    // Progress and arrivals are handled on the stream's thread in the order the socket signals
    // them. When the socket signals on that thread already, posting each signal to the stream
    // would only add an event (and a wake-up of the event loop) per signal, so they are handled
    // as they are signalled; from any other thread they are queued.
    connect(socket, &QIODevice::bytesWritten, this, &Streamer::SlotSocketBytesWritten, Qt::AutoConnection);
    connect(socket, &QIODevice::readyRead, this, &Streamer::SlotSocketReadyRead, Qt::AutoConnection);
    connect(socket, &QIODevice::aboutToClose, this, &Streamer::SlotSocketAboutToClose, Qt::QueuedConnection);
    connect(socket, &QAbstractSocket::disconnected, this, &Streamer::SlotSocketDisconnected, Qt::QueuedConnection);
    connect(socket, QOverload<const QList<QSslError> &>::of(&QSslSocket::sslErrors), this,
            &Streamer::SlotSocketSslErrors, Qt::DirectConnection);
    connect(socket, &QSslSocket::peerVerifyError, this, &Streamer::SlotSocketPeerVerifyError, Qt::DirectConnection);
    connect(this, &Streamer::SignalEncryptClient, socket, &QSslSocket::startClientEncryption, Qt::QueuedConnection);
    connect(this, &Streamer::SignalEncryptServer, socket, &QSslSocket::startServerEncryption, Qt::QueuedConnection);
    {
        LockGuard guard(&m_receiveLock);
        hr = PrepareIncoming();
    }
    if (KR_FAILED(hr)) {
        Close();
        return hr;
    }
    m_sendWindow.Reset();
    m_unreportedBytes.store(0, std::memory_order_relaxed);
    m_pendingBytes.store(0, std::memory_order_relaxed);
    m_stalledSinceMs.store(-1, std::memory_order_relaxed);
    m_open.store(true, std::memory_order_release);
    if (QThread::currentThread() == thread())
        ArmDrainCheck();
    else
        QMetaObject::invokeMethod(this, &Streamer::ArmDrainCheck, Qt::QueuedConnection);
    // Bytes, or the end, that came before the stream existed have been signalled already.
    if (socket->bytesAvailable() > 0)
        QMetaObject::invokeMethod(this, &Streamer::SlotSocketReadyRead, Qt::QueuedConnection);
    if (socket->state() == QAbstractSocket::UnconnectedState)
        QMetaObject::invokeMethod(this, &Streamer::SlotSocketDisconnected, Qt::QueuedConnection);
    return KR_S_OK;
}

long Streamer::Close()
{
    m_open.store(false, std::memory_order_release);
    QSslSocket *socket = nullptr;
    {
        // The read pass and the pump use the socket and the pool under their locks (taken in this
        // order): whichever thread closes, it lets go of them under both.
        LockGuard receive(&m_receiveLock);
        LockGuard send(&m_sendLock);
        socket = m_socket.exchange(nullptr, std::memory_order_acq_rel);
        if (socket) {
            // No signal of the socket reaches the stream any more.
            socket->disconnect(this);
            disconnect(this, nullptr, socket, nullptr);
        }
        m_sendWindow.Reset();
        m_unwindowedBytes = 0;
        ReleaseOutgoing();
        for (IPacket *packet : m_sending)
            packet->Release();
        m_sending.clear();
        ReleaseIncoming();
        m_stagedBegin = m_stagedEnd = 0;
        {
            LockGuard queue(&m_queueLock);
            for (IPacket *packet : m_queue)
                packet->Release();
            m_queue.clear();
            m_queuedPackets.store(0, std::memory_order_relaxed);
        }
        m_unreportedBytes.store(0, std::memory_order_relaxed);
        m_pendingBytes.store(0, std::memory_order_relaxed);
        m_stalledSinceMs.store(-1, std::memory_order_relaxed);
        m_pool.reset();
    }
    // From another thread the timer stops at its next look.
    if (QThread::currentThread() == thread())
        m_drainCheck->stop();
    if (socket) {
        // What was handed to the socket still leaves before the socket closes; it then deletes
        // itself from the event loop (Close may run inside one of the socket's own signals). A
        // socket is used on its own thread only: from another one this is posted there.
        const auto closeSocket = [socket] {
            QObject::connect(socket, &QAbstractSocket::disconnected, socket, &QObject::deleteLater);
            socket->disconnectFromHost();
            if (socket->state() == QAbstractSocket::UnconnectedState)
                socket->deleteLater();
            else
                Linger(socket);
        };
        if (socket->thread() == QThread::currentThread())
            closeSocket();
        else
            QMetaObject::invokeMethod(socket, closeSocket, Qt::QueuedConnection);
    }
    return KR_S_OK;
}

long Streamer::ResumeReading(bool)
{
    LockGuard guard(&m_receiveLock);
    m_readSuspended = false;
    return KR_S_FALSE;
}

long Streamer::Send(IPacket *packet)
{
    if (!packet)
        return KR_E_POINTER;
    if (!IsOpen())
        return KR_E_FAIL;
    uchar *data = nullptr;
    int length = 0;
    packet->GetData(&data, &length);
    packet->AddRef();
    m_pendingBytes.fetch_add(qMax(0, length), std::memory_order_relaxed);
    // Closed from another thread since the check above.
    const auto refused = [this, packet, length] {
        m_pendingBytes.fetch_sub(qMax(0, length), std::memory_order_relaxed);
        packet->Release();
        return KR_E_FAIL;
    };
    if (QThread::currentThread() != thread()) {
        if (!Enqueue(packet))
            return refused();
        SchedulePump();
        return KR_S_FALSE;
    }
    // On the stream's own thread the pump runs at once; the socket's progress runs it again.
    QSslSocket *socket = Socket();
    const qint64 backlog = socket ? socket->bytesToWrite() : 0;
    if (backlog >= kSocketBacklog) {
        // The socket holds all it may: the pump would take nothing from the queue now.
        return Enqueue(packet) ? KR_S_FALSE : refused();
    }
    if (m_queuedPackets.load(std::memory_order_acquire) == 0) {
        // Nothing waits before it: the packet goes to the pump without passing through the queue.
        LockGuard guard(&m_sendLock);
        if (!m_outPacket && m_sending.empty() && IsOpen()) {
            m_sending.push_back(packet);
            return Pump();
        }
    }
    if (!Enqueue(packet))
        return refused();
    return Pump();
}

bool Streamer::Enqueue(IPacket *packet)
{
    LockGuard guard(&m_queueLock);
    // Close empties the queue under this lock after it has marked the stream closed.
    if (!IsOpen())
        return false;
    m_queue.push_back(packet);
    m_queuedPackets.store(m_queuedPackets.load(std::memory_order_relaxed) + 1, std::memory_order_release);
    return true;
}

void Streamer::SchedulePump()
{
    // One posted pump at a time is enough: it writes everything queued so far, in order.
    if (m_pumpPosted.testAndSetOrdered(0, 1)) {
        // The posted pump holds the stream until it has run.
        QMetaObject::invokeMethod(
            this,
            [this, held = RefPtr<Streamer>(this)] {
                m_pumpPosted.storeRelease(0);
                if (IsOpen())
                    Pump();
            },
            Qt::QueuedConnection);
    }
}

long Streamer::StartClientEncryption(int)
{
    QSslSocket *socket = Socket();
    if (!QSslSocket::supportsSsl() || !socket) {
        if (IsOpen())
            RaiseStatus(IStreamEvents::TlsUnavailable);
        return KR_E_FAIL;
    }
    connect(socket, &QSslSocket::modeChanged, this, &Streamer::SlotSocketModeChanged, Qt::QueuedConnection);
    connect(socket, &QSslSocket::encrypted, this, &Streamer::SlotSocketEncrypted, Qt::QueuedConnection);
    socket->setSslConfiguration(TlsSettings::ClientConfiguration());
    m_certificateRefused = false;
    socket->startClientEncryption();
    return KR_S_OK;
}

long Streamer::GetQueuedPackets(int *count)
{
    if (!count)
        return KR_E_POINTER;
    *count = m_queuedPackets.load(std::memory_order_relaxed);
    return KR_S_OK;
}

long Streamer::GetPendingBytes(int *bytes)
{
    if (!bytes)
        return KR_E_POINTER;
    // Asked before every packet a sender makes: read without a lock.
    *bytes = int(qBound<qint64>(0, m_pendingBytes.load(std::memory_order_relaxed), INT_MAX));
    return KR_S_OK;
}

long Streamer::GetStalledTime(qint64 *ms)
{
    if (!ms)
        return KR_E_POINTER;
    const qint64 since = m_stalledSinceMs.load(std::memory_order_relaxed);
    *ms = since < 0 ? -1 : qMax<qint64>(0, m_clock.elapsed() - since);
    return KR_S_OK;
}

void Streamer::ArmDrainCheck()
{
    if (IsOpen() && !m_drainCheck->isActive()) {
        // The kernel's count starts where the connection stands now.
        m_reportedSeen = m_reportedBytes.load(std::memory_order_relaxed);
        SocketDrain kernel;
        QSslSocket *socket = Socket();
        m_acknowledgedSeen = socket && ReadSocketDrain(socket->socketDescriptor(), &kernel) ? kernel.acknowledged : 0;
        m_drainCheck->start();
    }
}

void Streamer::CheckDrain()
{
    QSslSocket *socket = Socket();
    if (!IsOpen() || !socket) {
        m_drainCheck->stop();
        m_stalledSinceMs.store(-1, std::memory_order_relaxed);
        return;
    }
    // Waiting: what the socket has not reported written, and what the kernel holds that the peer
    // has not acknowledged. Taken: any report of the socket, any acknowledgement of the peer's
    // (its TCP takes what it reads into its buffer, answered or not).
    qint64 waiting = m_pendingBytes.load(std::memory_order_relaxed);
    const qint64 reported = m_reportedBytes.load(std::memory_order_relaxed);
    bool taken = reported != m_reportedSeen;
    m_reportedSeen = reported;
    SocketDrain kernel;
    if (ReadSocketDrain(socket->socketDescriptor(), &kernel)) {
        waiting += kernel.waiting;
        taken = taken || kernel.acknowledged != m_acknowledgedSeen;
        m_acknowledgedSeen = kernel.acknowledged;
    }
    if (waiting <= 0) {
        // Nothing left to drain: the check sleeps until the next write arms it again, so an idle
        // connection does not wake its thread every second.
        m_stalledSinceMs.store(-1, std::memory_order_relaxed);
        m_drainCheck->stop();
    } else if (taken || m_stalledSinceMs.load(std::memory_order_relaxed) < 0)
        m_stalledSinceMs.store(m_clock.elapsed(), std::memory_order_relaxed);
}

long Streamer::GetSendRate(int *rate)
{
    if (!rate)
        return KR_E_POINTER;
    *rate = m_sendWindow.Rate();
    return KR_S_OK;
}

long Streamer::GetReceiveRate(int *rate)
{
    if (!rate)
        return KR_E_POINTER;
    *rate = m_receiveWindow.Rate();
    return KR_S_OK;
}

// ---- reading ----

void Streamer::ReleaseIncoming()
{
    m_inPacket.reset();
    m_inFill = nullptr;
    m_inBuffer = nullptr;
    m_inCapacity = 0;
}

long Streamer::PrepareIncoming()
{
    if (!m_pool)
        return KR_E_FAIL;
    ReleaseIncoming();
    RefPtr<IPacket> packet;
    long hr = m_pool->Allocate(packet.put());
    if (KR_FAILED(hr))
        return hr;
    if (m_ownPool) {
        // Its packets are Packets; one without a buffer fails as GetReadBuffer would.
        auto *own = static_cast<Packet *>(packet.get());
        if (own->Capacity() <= 0)
            return KR_E_UNEXPECTED;
        m_inPacket = std::move(packet);
        m_inFill = own;
        m_inCapacity = own->Capacity();
        return KR_S_OK;
    }
    hr = packet->GetReadBuffer(&m_inBuffer, &m_inCapacity);
    if (KR_FAILED(hr)) {
        m_inBuffer = nullptr;
        m_inCapacity = 0;
        return hr;
    }
    m_inPacket = std::move(packet);
    return KR_S_OK;
}

long Streamer::ReadPass()
{
    // A listener may let go of the stream while a packet is delivered.
    const RefPtr<Streamer> held(this);
    long hr = KR_S_OK;
    bool broken = false, readFailed = false;
    qint64 received = 0;
    {
        Dispatcher::Batch<IStreamEvents> listeners(m_streamMap, IID_IStreamEvents);
        LockGuard guard(&m_receiveLock);
        if (m_staging.empty())
            m_staging.resize(kStagingSize);
        while (IsOpen() && !m_readSuspended) {
            if (!m_inPacket) {
                // The pool was exhausted after the last delivery: try again shortly rather than go deaf.
                hr = PrepareIncoming();
                if (KR_FAILED(hr)) {
                    if (!m_retryPosted) {
                        m_retryPosted = true;
                        QTimer::singleShot(kRetryMs, this, [this, held = RefPtr<Streamer>(this)] {
                            m_retryPosted = false;
                            SlotSocketReadyRead();
                        });
                    }
                    break;
                }
            }
            const int staged = m_stagedEnd - m_stagedBegin;
            const uchar *next = m_staging.data() + m_stagedBegin;
            if (staged >= PacketFormat::HeaderSize) {
                const int magic = qFromLittleEndian<quint16>(next);
                const int total = qFromBigEndian<quint16>(next + 4);
                if (magic != PacketFormat::MagicValue || total > m_inCapacity || total < PacketFormat::HeaderSize) {
                    // A framing error: the stream cannot find the next packet again.
                    hr = KR_E_FAIL;
                    broken = true;
                    break;
                }
                if (staged >= total) {
                    // A whole packet: hand it on, then start the next one.
                    if (m_inFill)
                        m_inFill->Fill(next, total);
                    else
                        std::memcpy(m_inBuffer, next, size_t(total));
                    m_stagedBegin += total;
                    // The stream's reference goes with the packet: a listener that closes the
                    // stream meanwhile cannot take the packet from under the others.
                    RefPtr<IPacket> packet = std::move(m_inPacket);
                    Packet *const own = m_inFill;
                    m_inFill = nullptr;
                    m_inBuffer = nullptr;
                    m_inCapacity = 0;
                    hr = listeners.Raise([p = packet.get()](IStreamEvents *sink) { sink->OnStreamPacket(p); });
                    long prepared = KR_S_OK;
                    if (KR_SUCCEEDED(hr) && IsOpen()) {
                        if (own && !m_inPacket && own->Reclaim()) {
                            // No listener kept the packet: the next one is filled into it rather
                            // than into one more taken from the pool, whose lock and colder buffer
                            // (the pool hands out its oldest) a packet would cost.
                            m_inPacket = std::move(packet);
                            m_inFill = own;
                            m_inCapacity = own->Capacity();
                        } else {
                            // The next buffer is taken before this one goes back: while the stream
                            // reads, the pool always has a packet in use and keeps its own reference.
                            prepared = PrepareIncoming();
                        }
                    }
                    if (KR_FAILED(hr) || !IsOpen())
                        break;
                    hr = prepared;
                    continue; // a failure is retried at the top of the loop
                }
            }
            // The next packet is not whole yet: what is left moves to the front, and the socket
            // fills the rest.
            if (m_stagedBegin > 0) {
                std::memmove(m_staging.data(), next, size_t(staged));
                m_stagedBegin = 0;
                m_stagedEnd = staged;
            }
            QSslSocket *socket = Socket();
            const qint64 n = socket ? socket->read(reinterpret_cast<char *>(m_staging.data()) + m_stagedEnd,
                                                   qint64(m_staging.size()) - m_stagedEnd)
                                    : -1;
            if (n <= 0) {
                hr = n < 0 ? KR_E_FAIL : KR_S_FALSE;
                broken = readFailed = n < 0;
                break;
            }
            m_stagedEnd += int(n);
            received += n;
        }
    }
    if (received > 0)
        m_receiveWindow.Add(received, m_clock.elapsed());
    if (broken && IsOpen()) {
        QSslSocket *socket = Socket();
        if (readFailed && socket && socket->state() != QAbstractSocket::ConnectedState) {
            // The read ran into the end of a socket that has closed: every packet that came
            // before the end has been delivered, and the end is the peer's ordinary close.
            EndOfSocket();
        } else {
            // A framing error or a failed read: the stream cannot find the next packet again.
            Fail(IStreamEvents::StreamFailed);
        }
    }
    return hr;
}

// ---- writing ----

void Streamer::ReleaseOutgoing()
{
    m_outPacket.reset();
    m_outData = nullptr;
    m_outLength = m_outOffset = 0;
    m_outFlush = false;
}

long Streamer::Pump()
{
    // Writing to the socket signals nothing at once; a flush and a failure may reach listeners,
    // and one of them may let go of the stream: it is held from then on.
    RefPtr<Streamer> held;
    long hr = KR_S_FALSE;
    qint64 windowBytes = 0;
    {
        LockGuard guard(&m_sendLock);
        QSslSocket *socket = nullptr;
        while (IsOpen() && (socket = Socket())) {
            if (!m_outPacket) {
                // Waiting for the socket to make progress keeps the queue (and its statistics)
                // meaningful: packets are taken only while the socket holds less than its backlog.
                qint64 room = 0;
                if (m_sending.empty() && m_queuedPackets.load(std::memory_order_acquire) > 0
                    && (room = kSocketBacklog - socket->bytesToWrite()) > 0) {
                    LockGuard queue(&m_queueLock);
                    int queued = m_queuedPackets.load(std::memory_order_relaxed);
                    while (room > 0 && !m_queue.empty()) {
                        IPacket *packet = m_queue.front();
                        m_queue.pop_front();
                        --queued;
                        uchar *data = nullptr;
                        int length = 0;
                        packet->GetData(&data, &length);
                        room -= qMax(1, length);
                        m_sending.push_back(packet);
                    }
                    m_queuedPackets.store(queued, std::memory_order_relaxed);
                }
                if (m_sending.empty()) {
                    hr = KR_S_FALSE;
                    break;
                }
                // The queue's reference goes with the packet.
                RefPtr<IPacket> packet = RefPtr<IPacket>::adopt(m_sending.front());
                m_sending.pop_front();
                uchar *data = nullptr;
                int length = 0;
                if (packet->GetData(&data, &length) != KR_S_OK || !data || length <= 0) {
                    m_pendingBytes.fetch_sub(qMax(0, length), std::memory_order_relaxed);
                    continue;
                }
                m_outPacket = std::move(packet);
                m_outData = data;
                m_outLength = length;
                m_outOffset = 0;
                m_outPacket->GetFlush(&m_outFlush);
            }
            const qint64 n = socket->write(reinterpret_cast<const char *>(m_outData + m_outOffset),
                                           m_outLength - m_outOffset);
            if (n <= 0) {
                hr = n < 0 ? KR_E_FAIL : KR_S_FALSE;
                break;
            }
            hr = KR_S_OK;
            // Bytes handed to the socket stay pending until it reports them written (a flush may
            // report them at once).
            m_unreportedBytes.store(m_unreportedBytes.load(std::memory_order_relaxed) + n, std::memory_order_relaxed);
            windowBytes += n;
            m_outOffset += int(n);
            if (m_outOffset < m_outLength)
                continue;
            const bool flush = m_outFlush;
            ReleaseOutgoing();
            // Inside the socket's own bytesWritten the socket is draining already, and what a
            // flush wrote there would never be reported (the socket does not signal recursively).
            if (flush && !m_inBytesWritten) {
                if (!held)
                    held.reset(this);
                socket->flush();
            }
        }
        // The clock is read when the socket reports progress rather than once per packet sent: a
        // window is at least a second long, and every write is followed by such a report.
        m_unwindowedBytes += windowBytes;
        if (m_inBytesWritten && m_unwindowedBytes > 0) {
            m_sendWindow.Add(m_unwindowedBytes, m_clock.elapsed());
            m_unwindowedBytes = 0;
        }
    }
    // Bytes handed to the socket are watched until they drain.
    if (windowBytes > 0)
        ArmDrainCheck();
    if (KR_FAILED(hr) || (hr == KR_S_FALSE && m_outPacket)) {
        // Part of a packet could not be handed to the socket: the peer would lose its place
        // in the stream, so the stream ends here.
        if (IsOpen()) {
            if (!held)
                held.reset(this);
            Fail(IStreamEvents::StreamFailed);
        }
        hr = KR_E_FAIL;
    }
    return hr;
}

// ---- socket signals ----

void Streamer::SlotSocketReadyRead()
{
    if (IsOpen())
        ReadPass();
}

void Streamer::SlotSocketBytesWritten(qint64 bytes)
{
    const qint64 unreported = m_unreportedBytes.load(std::memory_order_relaxed);
    const qint64 reported = qBound<qint64>(0, bytes, unreported);
    m_unreportedBytes.store(unreported - reported, std::memory_order_relaxed);
    m_pendingBytes.fetch_sub(reported, std::memory_order_relaxed);
    m_reportedBytes.fetch_add(reported, std::memory_order_relaxed);
    if (IsOpen()) {
        // A failure the pump reports may let a listener drop the last reference: the flag is
        // set back on a stream that still exists.
        const RefPtr<Streamer> held(this);
        const bool outer = m_inBytesWritten;
        m_inBytesWritten = true;
        Pump();
        m_inBytesWritten = outer;
    }
}

bool Streamer::FromOwnSocket() const
{
    // Signals a socket queued before Close (or before it was replaced) are stale.
    QSslSocket *socket = Socket();
    return socket && (!sender() || sender() == socket);
}

void Streamer::SlotSocketEncrypted()
{
    if (!FromOwnSocket())
        return;
    RaiseStatus(IStreamEvents::Encrypted);
    // Packets queued while the handshake ran may go now.
    if (IsOpen())
        Pump();
}

void Streamer::SlotSocketAboutToClose()
{
    if (!FromOwnSocket())
        return;
    if (QSslSocket *socket = Socket()) {
        disconnect(socket, &QIODevice::aboutToClose, this, &Streamer::SlotSocketAboutToClose);
        disconnect(socket, &QAbstractSocket::disconnected, this, &Streamer::SlotSocketDisconnected);
    }
}

void Streamer::SlotSocketDisconnected()
{
    if (!FromOwnSocket())
        return;
    if (QSslSocket *socket = Socket()) {
        disconnect(socket, &QIODevice::aboutToClose, this, &Streamer::SlotSocketAboutToClose);
        disconnect(socket, &QAbstractSocket::disconnected, this, &Streamer::SlotSocketDisconnected);
    }
    EndOfSocket();
}

void Streamer::EndOfSocket()
{
    // Nothing more can pass: the stream closes (queued packets are released) and says why.
    Fail(m_certificateRefused ? IStreamEvents::CertificateRefused : IStreamEvents::Disconnected);
}

void Streamer::SlotSocketModeChanged(QSslSocket::SslMode) {}

void Streamer::SlotSocketSslErrors(const QList<QSslError> &errors)
{
    // Nothing is ignored: the socket refuses the handshake and disconnects, which is then
    // reported as a refused certificate.
    if (!errors.isEmpty())
        m_certificateRefused = true;
}

void Streamer::SlotSocketPeerVerifyError(const QSslError &)
{
    m_certificateRefused = true;
}

// ---- events ----

void Streamer::Fail(int status)
{
    Close();
    RaiseStatus(status);
}

void Streamer::RaiseStatus(int status)
{
    Dispatcher::Raise<IStreamEvents>(BaseObject(), m_streamMap, IID_IStreamEvents,
                                     [status](IStreamEvents *sink) { sink->OnStreamStatus(status); });
}

} // namespace KR

#include "moc_streamer.cpp"
