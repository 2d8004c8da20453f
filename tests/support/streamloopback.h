/*
 * Carries packets from one Streamer to another inside a single process. open makes a socket pair
 * through a short-lived server, gives one end to each Streamer and starts both. From then on a
 * packet sent through presenter() passes CallFace::Send to m_presenter, crosses the connection and
 * comes out of m_viewer as Events::OnStreamPacket, which calls the handler. Both Streamers share
 * one context and one packet allocator, which the destructor lets go of after them. Call open at
 * most once per object, as it sets the stream pointers without releasing earlier ones.
 */
#pragma once
// StreamLoopback: a presenter's data stream and a viewer's, two real Streamers joined by a TCP
// connection on the loopback interface. The presenter's face stamps the call's identifier into
// every packet before the Streamer sends it, as the call does; every packet the viewer's Streamer
// reads off the connection goes to a handler. Needs an event loop on the thread that opens it.

#include "corvaview/base/advisesink.h"
#include "corvaview/base/refcountobject.h"
#include "corvaview/engine/engineiids.h"
#include "corvaview/engine/inetworkstream.h"
#include "corvaview/engine/inetworkstreamstatistics.h"
#include "corvaview/engine/ipacket.h"
#include "corvaview/engine/istreamevents.h"
#include "corvaview/engine/networkcontext.h"
#include "corvaview/engine/packetallocator.h"
#include "corvaview/engine/packetformat.h"
#include "corvaview/engine/streamer.h"
#include <QtCore/QUuid>
#include <QtNetwork/QSslSocket>
#include <QtNetwork/QTcpServer>
#include <functional>

class StreamLoopback
{
public:
    using Handler = std::function<void(KR::IPacket *)>;

    explicit StreamLoopback(const QUuid &callId) : m_callId(callId)
    {
        // One reference of our own to each, given back in the destructor, so none of them goes
        // away while others take and drop theirs.
        m_pool->AddRef();
        m_face->AddRef();
        m_events->AddRef();
        m_context.SetAllocator(m_pool);
    }
    ~StreamLoopback()
    {
        // Null when open failed before creating the Streamers. The sink is detached before Close,
        // so that closing does not report to m_events.
        if (m_viewer) {
            KR::UnadviseSink(m_viewer->BaseObject(), KR::IID_IStreamEvents, &m_cookie);
            m_viewer->Close();
            m_viewer->Release();
        }
        if (m_presenter) {
            m_presenter->Close();
            m_presenter->Release();
        }
        m_face->Release();
        m_events->Release();
        // m_context is destroyed after this body, so it must let go of the pool before our
        // reference to the pool is released.
        m_context.SetAllocator(nullptr);
        m_pool->Release();
    }

    // Connects the two Streamers and starts them; false when the connection cannot be made.
    bool open(Handler handler)
    {
        m_events->handler = std::move(handler);
        Server server;
        if (!server.listen(QHostAddress::LocalHost, 0))
            return false;
        auto *outgoing = new QSslSocket;
        outgoing->connectToHost(QHostAddress::LocalHost, server.serverPort());
        // The system completes the connection from the listen queue, so one thread can wait for
        // the client side first and accept afterwards.
        if (!outgoing->waitForConnected(5000) || !server.waitForNewConnection(5000)) {
            delete outgoing;
            return false;
        }
        auto *incoming = qobject_cast<QSslSocket *>(server.nextPendingConnection());
        if (!incoming) {
            delete outgoing;
            return false;
        }
        // The server is the socket's parent and is destroyed when open returns; without this it
        // would take the socket with it.
        incoming->setParent(nullptr);
        m_presenter = new KR::Streamer(QStringLiteral("PresenterStream"));
        m_presenter->AddRef();
        m_viewer = new KR::Streamer(QStringLiteral("ViewerStream"));
        m_viewer->AddRef();
        m_presenter->SetContext(&m_context);
        m_viewer->SetContext(&m_context);
        m_presenter->SetSocket(outgoing, false);
        m_viewer->SetSocket(incoming, false);
        m_face->stream = m_presenter;
        // The sink is attached before either side starts, so that no early packet is missed. The
        // first failure skips the rest, and the Streamers then stay for the destructor to close.
        return KR_SUCCEEDED(KR::AdviseSink(m_viewer->BaseObject(), static_cast<KR::RefCountObject *>(m_events),
                                           KR::IID_IStreamEvents, &m_cookie))
               && KR_SUCCEEDED(m_presenter->Start()) && KR_SUCCEEDED(m_viewer->Start());
    }

    // What the capture thread is given as its call.
    KR::INetworkStream *presenter() { return static_cast<KR::INetworkStream *>(m_face); }
    KR::IPacketAllocator *pool() { return static_cast<KR::IPacketAllocator *>(m_pool); }

private:
    class Server : public QTcpServer
    {
    protected:
        // The base class would queue a plain QTcpSocket, and the qobject_cast in open would then
        // give null.
        void incomingConnection(qintptr descriptor) override
        {
            auto *socket = new QSslSocket(this);
            if (socket->setSocketDescriptor(descriptor))
                addPendingConnection(socket);
            else
                delete socket;
        }
    };

    // The call's face: stamps, then sends through the presenter's Streamer, whose queue it reports.
    class CallFace : public KR::RefCountObject, public KR::INetworkStream, public KR::INetworkStreamStatistics
    {
    public:
        explicit CallFace(const QUuid &id) : KR::RefCountObject(QStringLiteral("CallFace")), m_id(id) {}
        // Each interface is a separate base with its own address in the object, so the cast must
        // match the identifier asked for. The reference added belongs to the caller.
        long QueryInterface(const KR::GUID &iid, void **out) override
        {
            if (iid == KR::IID_INetworkStream)
                *out = static_cast<KR::INetworkStream *>(this);
            else if (iid == KR::IID_INetworkStreamStatistics)
                *out = static_cast<KR::INetworkStreamStatistics *>(this);
            else
                return KR::RefCountObject::QueryInterface(iid, out);
            AddRef();
            return KR_S_OK;
        }
        KR_FORWARD_REFCOUNT
        long Start() override { return KR_S_OK; }
        // Closing the face leaves both Streamers running; StreamLoopback's destructor closes them.
        long Close() override { return KR_S_OK; }
        long ResumeReading(bool) override { return KR_S_OK; }
        long StartClientEncryption(int) override { return KR_E_NOTIMPL; }
        long Send(KR::IPacket *packet) override
        {
            if (!stream)
                return KR_E_UNEXPECTED;
            KR::PacketFormat::StampId(packet, m_id);
            return stream->Send(packet);
        }
        long GetQueuedPackets(int *count) override { return stream ? stream->GetQueuedPackets(count) : KR_E_FAIL; }
        long GetPendingBytes(int *bytes) override { return stream ? stream->GetPendingBytes(bytes) : KR_E_FAIL; }
        long GetSendRate(int *rate) override { return stream ? stream->GetSendRate(rate) : KR_E_FAIL; }
        long GetReceiveRate(int *rate) override { return stream ? stream->GetReceiveRate(rate) : KR_E_FAIL; }
        long GetStalledTime(qint64 *ms) override { return stream ? stream->GetStalledTime(ms) : KR_E_FAIL; }
        // Borrowed: StreamLoopback holds the reference, so sending must end before it is
        // destroyed. Until open sets this, Send returns KR_E_UNEXPECTED and the statistics return
        // KR_E_FAIL.
        KR::Streamer *stream = nullptr;

    private:
        QUuid m_id;
    };

    class Events : public KR::RefCountObject, public KR::IStreamEvents
    {
    public:
        Events() : KR::RefCountObject(QStringLiteral("ViewerStreamEvents")) {}
        long QueryInterface(const KR::GUID &iid, void **out) override
        {
            if (!out)
                return KR_E_POINTER;
            *out = nullptr;
            if (iid != KR::IID_IStreamEvents)
                return KR::RefCountObject::QueryInterface(iid, out);
            *out = static_cast<KR::IStreamEvents *>(this);
            AddRef();
            return KR_S_OK;
        }
        KR_FORWARD_REFCOUNT
        long OnStreamStatus(int) override { return KR_S_OK; }
        long OnStreamPacket(KR::IPacket *packet) override
        {
            // No reference is added for the handler, so one that keeps the packet after returning
            // must take its own or copy the data.
            if (handler)
                handler(packet);
            return KR_S_OK;
        }
        Handler handler;
    };

    QUuid m_callId;
    KR::PacketAllocator *m_pool = new KR::PacketAllocator;
    KR::NetworkContext m_context;
    KR::Streamer *m_presenter = nullptr;
    KR::Streamer *m_viewer = nullptr;
    // Must stay declared after m_callId, which it reads: members are initialised in declaration
    // order.
    CallFace *m_face = new CallFace(m_callId);
    Events *m_events = new Events;
    unsigned m_cookie = 0;
};
