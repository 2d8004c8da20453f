/*
 * Sits between a stream built by an initiator and the sinks that listen for connection events.
 * OpenStream has the initiator create the stream, subscribes to it and starts it; after that,
 * stream statuses become connection states through SetState, and packets go on unchanged through
 * RaisePacket. Calls in the other direction reach the stream under m_lock and return
 * KR_E_UNEXPECTED while there is none. CloseStream undoes OpenStream and also serves Close and the
 * destructor.
 */
#include "corvaview/engine/baseconnection.h"
#include "corvaview/base/advisesink.h"
#include "corvaview/base/dispatcher.h"
#include "corvaview/base/lockguard.h"
#include "corvaview/engine/deleteonownthread.h"
#include "corvaview/engine/engineiids.h"
#include "corvaview/engine/iconnectionevents.h"
#include "corvaview/engine/iconnector.h"
#include "corvaview/engine/inetworkaddress.h"
#include "corvaview/engine/inetworkstream.h"
#include "corvaview/engine/iserverconnectionevents.h"

namespace KR {

BaseConnection::BaseConnection(const QString &name) : QObject(nullptr), EventContainer(name)
{
    AddConnectionPoint(IID_IConnectionEvents, &m_connectionMap, QStringLiteral("BaseConnection.m_pConnectionMap"));
    AddConnectionPoint(IID_IServerConnectionEvents, &m_serverConnectionMap,
                       QStringLiteral("BaseConnection.m_pServerConnectionMap"));
}

BaseConnection::~BaseConnection()
{
    // The stream is unsubscribed and closed while both event maps still exist.
    CloseStream();
    if (m_connectionMap)
        RemoveConnectionPoint(IID_IConnectionEvents, &m_connectionMap);
    if (m_serverConnectionMap)
        RemoveConnectionPoint(IID_IServerConnectionEvents, &m_serverConnectionMap);
}

void BaseConnection::DeleteThis()
{
    // A QObject has to be destroyed on the thread it lives on, whichever thread drops the last
    // reference.
    DeleteOnOwnThread(this);
}

long BaseConnection::QueryInterface(const GUID &iid, void **out)
{
    if (!out)
        return KR_E_POINTER;
    *out = nullptr;
    // Each interface is a separate base with its own address inside the object, so the cast must
    // name the one asked for.
    if (iid == IID_IConnection)
        *out = static_cast<IConnection *>(this);
    else if (iid == IID_IStreamEvents)
        *out = static_cast<IStreamEvents *>(this);
    else if (iid == IID_INetworkStreamStatistics)
        *out = static_cast<INetworkStreamStatistics *>(this);
    else
        return EventContainer::QueryInterface(iid, out);
    AddRef();
    return KR_S_OK;
}

long BaseConnection::SetContext(NetworkContext *context)
{
    if (context == m_context)
        return KR_S_FALSE;
    // A plain pointer with no reference taken: the context must outlive its use here.
    m_context = context;
    return KR_S_OK;
}

// Raises an event only when the state changes. A repeated state with a new reason returns
// KR_S_FALSE and the old reason stays.
long BaseConnection::SetState(int state, int reason)
{
    if (state == m_state)
        return KR_S_FALSE;
    m_state = state;
    m_reason = reason;
    // The new values are stored before this, so a sink that calls GetState sees them.
    Dispatcher::Raise<IConnectionEvents>(BaseObject(), m_connectionMap, IID_IConnectionEvents,
                                         [state, reason](IConnectionEvents *sink) { sink->OnConnectionState(state, reason); });
    return KR_S_OK;
}

long BaseConnection::GetAddress(INetworkAddress **address)
{
    if (!address)
        return KR_E_POINTER;
    // A copy of the holder hands its reference on.
    *address = decltype(m_address)(m_address).detach();
    return *address ? KR_S_OK : KR_E_FAIL;
}

long BaseConnection::GetState(int *state, int *reason)
{
    if (!state || !reason)
        return KR_E_POINTER;
    *state = m_state;
    *reason = m_reason;
    return KR_S_OK;
}

// Only records the flag that OpenStream later gives to CreateStream. As m_control starts false,
// Open(false) on a new connection returns KR_S_FALSE.
long BaseConnection::Open(bool control)
{
    if (control == m_control)
        return KR_S_FALSE;
    m_control = control;
    return KR_S_OK;
}

long BaseConnection::Close()
{
    return CloseStream();
}

long BaseConnection::ResumeReading(bool resume)
{
    // Held across the stream call, so that CloseStream on another thread cannot take the stream
    // away halfway through.
    LockGuard guard(&m_lock);
    return m_stream ? m_stream->ResumeReading(resume) : KR_E_UNEXPECTED;
}

long BaseConnection::Send(IPacket *packet)
{
    LockGuard guard(&m_lock);
    return m_stream ? m_stream->Send(packet) : KR_E_UNEXPECTED;
}

long BaseConnection::StartEncryption(int version)
{
    LockGuard guard(&m_lock);
    return m_stream ? m_stream->StartClientEncryption(version) : KR_E_UNEXPECTED;
}

// Runs fn on the stream's statistics under m_lock. The output is set to none first, so the caller
// reads a defined value even without a stream.
template <class Fn, class T>
long BaseConnection::Statistic(Fn fn, T *out, T none)
{
    if (!out)
        return KR_E_POINTER;
    LockGuard guard(&m_lock);
    *out = none;
    return m_statistics ? fn(m_statistics.get()) : KR_E_UNEXPECTED;
}

long BaseConnection::GetQueuedPackets(int *count)
{
    return Statistic([count](INetworkStreamStatistics *s) { return s->GetQueuedPackets(count); }, count);
}

long BaseConnection::GetPendingBytes(int *bytes)
{
    return Statistic([bytes](INetworkStreamStatistics *s) { return s->GetPendingBytes(bytes); }, bytes);
}

long BaseConnection::GetSendRate(int *rate)
{
    return Statistic([rate](INetworkStreamStatistics *s) { return s->GetSendRate(rate); }, rate);
}

long BaseConnection::GetReceiveRate(int *rate)
{
    return Statistic([rate](INetworkStreamStatistics *s) { return s->GetReceiveRate(rate); }, rate);
}

long BaseConnection::GetStalledTime(qint64 *ms)
{
    // Here -1 stands for no value, because 0 ms is a real answer.
    return Statistic([ms](INetworkStreamStatistics *s) { return s->GetStalledTime(ms); }, ms, qint64(-1));
}

long BaseConnection::OnStreamStatus(int status)
{
    // A status without a case below counts as a failure.
    int state = IConnection::Failed;
    switch (status) {
    case IStreamEvents::Disconnected: state = IConnection::Disconnected; break;
    case IStreamEvents::Encrypted: state = IConnection::Encrypted; break;
    case IStreamEvents::TlsUnavailable: state = IConnection::TlsUnavailable; break;
    case IStreamEvents::CertificateRefused: state = IConnection::CertificateRefused; break;
    default: break;
    }
    SetState(state, NoReason);
    return KR_S_OK;
}

long BaseConnection::OnStreamPacket(IPacket *packet)
{
    return RaisePacket(packet);
}

long BaseConnection::RaisePacket(IPacket *packet)
{
    return Dispatcher::Raise<IConnectionEvents>(BaseObject(), m_connectionMap, IID_IConnectionEvents,
                                                [packet](IConnectionEvents *sink) { sink->OnConnectionPacket(packet); });
}

long BaseConnection::CloseStream()
{
    RefPtr<INetworkStream> stream;
    {
        LockGuard guard(&m_lock);
        // Moved out under the lock and closed after it, so a second call finds nothing and returns
        // KR_S_FALSE.
        stream = std::move(m_stream);
        m_statistics.reset();
    }
    if (!stream)
        return KR_S_FALSE;
    // Unsubscribed before closing, so the stream's own closing is not reported as a new connection
    // state.
    UnadviseSink(stream.get(), IID_IStreamEvents, &m_streamCookie);
    stream->Close();
    return KR_S_OK;
}

long BaseConnection::OpenStream()
{
    CloseStream();
    long hr = KR_E_UNEXPECTED;
    {
        RefPtr<INetworkStream> stream;
        if (m_initiator)
            hr = m_initiator->CreateStream(stream.put(), m_control);
        RefPtr<INetworkStreamStatistics> statistics;
        // The statistics interface is required: a stream without it makes the opening fail.
        if (KR_SUCCEEDED(hr))
            hr = stream->QueryInterface(IID_INetworkStreamStatistics, reinterpret_cast<void **>(statistics.put()));
        if (KR_SUCCEEDED(hr)) {
            LockGuard guard(&m_lock);
            m_stream = std::move(stream);
            m_statistics = std::move(statistics);
            // Subscribed before Start, so that the first status is not missed.
            hr = AdviseSink(m_stream.get(), BaseObject(), IID_IStreamEvents, &m_streamCookie);
            if (KR_SUCCEEDED(hr))
                hr = m_stream->Start();
        }
    }
    // The guard above has been released by now, and CloseStream takes m_lock again.
    if (KR_FAILED(hr))
        Close();
    return hr;
}

} // namespace KR

#include "moc_baseconnection.cpp"
