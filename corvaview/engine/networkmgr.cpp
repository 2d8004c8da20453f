/*
 * Ties the listener, the current call and the manager's own listeners together. Start creates the
 * pool and the listener, and Listen then waits for callers. Connect or WaitForCall puts a call
 * into m_call, and AdviseCall subscribes the manager to its events. Those events come in through
 * the On... methods and go out through Raise. HangUp runs before a call is replaced, and the
 * cookies remember the subscriptions that have to be undone.
 */
#include "corvaview/engine/networkmgr.h"
#include "corvaview/base/advisesink.h"
#include "corvaview/base/dispatcher.h"
#include "corvaview/engine/call.h"
#include "corvaview/engine/listener.h"
#include "corvaview/engine/networkiids.h"
#include "corvaview/engine/packetallocator.h"
#include <new>

namespace KR {

NetworkMgr::NetworkMgr(const QString &name) : QObject(nullptr), EventContainer(name)
{
    AddConnectionPoint(IID_INetworkNotification, &m_networkMap, QStringLiteral("NetworkMgr.m_pNetworkMap"));
}

NetworkMgr::~NetworkMgr()
{
    // Disconnecting may still raise events, so the call and the listener go first and the
    // connection point through which events leave goes last.
    HangUp();
    if (m_listener) {
        StopListening();
        m_listener.reset();
    }
    if (m_networkMap)
        RemoveConnectionPoint(IID_INetworkNotification, &m_networkMap);
}

// With several base classes each interface has its own address inside the object, so every id
// needs its own cast. The reference added belongs to the caller.
long NetworkMgr::QueryInterface(const GUID &iid, void **out)
{
    if (!out)
        return KR_E_POINTER;
    *out = nullptr;
    if (iid == IID_INetworkMgr)
        *out = static_cast<INetworkMgr *>(this);
    else if (iid == IID_IListenerEvents)
        *out = static_cast<IListenerEvents *>(this);
    else if (iid == IID_INetworkCallNotification)
        *out = static_cast<INetworkCallNotification *>(this);
    else if (iid == IID_INetworkModerationNotification)
        *out = static_cast<INetworkModerationNotification *>(this);
    else
        return EventContainer::QueryInterface(iid, out);
    AddRef();
    return KR_S_OK;
}

quint16 NetworkMgr::ListeningPort() const
{
    return m_listener ? m_listener->ListeningPort() : 0;
}

// Ends the current call and drops the old pool before building new ones. The listener must exist
// before Listen or WaitForCall can work.
long NetworkMgr::Start()
{
    Stop();
    auto *pool = new (std::nothrow) PacketAllocator(QStringLiteral("PacketAllocator"));
    auto *listener = new (std::nothrow) Listener(QStringLiteral("Listener"));
    // Either allocation may have failed alone; deleting the null one does nothing.
    if (!pool || !listener) {
        delete pool;
        delete listener;
        Stop();
        return KR_E_FAIL;
    }
    // Holds the pool until the end of this method; after that the context's reference keeps it.
    const RefPtr<PacketAllocator> heldPool(pool);
    m_context.SetAllocator(pool);
    m_listener.reset(listener);
    listener->SetContext(&m_context);
    listener->SetProxy(m_proxy);
    return KR_S_OK;
}

// Ends the call before its pool is dropped from the context. The listener stays, and StopListening
// is what ends listening.
long NetworkMgr::Stop()
{
    HangUp();
    m_context.SetAllocator(nullptr);
    return KR_S_OK;
}

// A non-zero cookie means that listening is already on, which gives S_FALSE.
long NetworkMgr::Listen(int port)
{
    if (!m_listener)
        return KR_E_UNEXPECTED;
    if (m_listenerCookie)
        return KR_S_FALSE;
    StopListening();
    // Subscribing before the port opens means that the first caller cannot be missed.
    long hr = AdviseSink(m_listener->BaseObject(), BaseObject(), IID_IListenerEvents, &m_listenerCookie);
    if (KR_SUCCEEDED(hr))
        hr = m_listener->Listen(port);
    if (KR_FAILED(hr))
        StopListening();
    return hr;
}

long NetworkMgr::StopListening()
{
    if (!m_listener)
        return KR_S_FALSE;
    m_listener->StopListening();
    return UnadviseSink(m_listener->BaseObject(), IID_IListenerEvents, &m_listenerCookie);
}

long NetworkMgr::GetProxy(QNetworkProxy *proxy)
{
    if (!proxy)
        return KR_E_POINTER;
    *proxy = m_proxy;
    return KR_S_OK;
}

// Takes effect later: the listener receives the proxy in Start and a call in Connect, so those
// that already exist keep theirs.
long NetworkMgr::SetProxy(const QNetworkProxy &proxy)
{
    m_proxy = proxy;
    return KR_S_OK;
}

// Needs m_call to be set. If the second subscription fails the first remains, and the caller's
// HangUp undoes it.
long NetworkMgr::AdviseCall()
{
    long hr = AdviseSink(m_call.get(), BaseObject(), IID_INetworkCallNotification, &m_callCookie);
    if (KR_SUCCEEDED(hr))
        hr = AdviseSink(m_call.get(), BaseObject(), IID_INetworkModerationNotification, &m_moderationCookie);
    return hr;
}

// Ends the current call first, even if the new one then fails. Every setting is handed over before
// the call connects.
long NetworkMgr::Connect(const QString &host, ushort port, bool useSsl, const QString &passPhrase)
{
    HangUp();
    m_host = host;
    m_port = port;
    m_useTls = useSsl;
    auto *created = new (std::nothrow) Call(QStringLiteral("Call"));
    if (!created)
        return KR_E_OUTOFMEMORY;
    // Gives access to the concrete class's setters, and keeps the call alive to the end even if a
    // listener hangs up during Connect.
    const RefPtr<Call> call(created);
    m_call.reset(static_cast<INetworkCall *>(created));
    // Despite the setter's name, the call receives the context and not this manager.
    call->SetNetworkMgr(&m_context);
    call->SetHost(host);
    call->SetPort(port);
    call->SetUseTls(useSsl);
    // Without a pass phrase from the caller the call keeps the one the settings supply, if any.
    if (!passPhrase.isEmpty())
        call->SetPassPhrase(passPhrase);
    call->SetProxy(m_proxy);
    // Every call gets a fresh call id.
    m_context.GetDescriptor()->SetCallId(QUuid());
    // Has to follow the change of call id, or the call would be given the previous one.
    call->SetLocalDescriptor(*m_context.GetDescriptor());
    // The subscription comes before Connect so that the first state changes reach the listeners.
    long hr = AdviseCall();
    if (KR_SUCCEEDED(hr))
        hr = call->Connect();
    if (KR_FAILED(hr))
        HangUp();
    return hr;
}

// Rejecting leaves the current call alone; accepting ends it before the listener supplies the new
// one.
long NetworkMgr::WaitForCall(bool accept)
{
    if (!m_listener)
        return KR_E_UNEXPECTED;
    if (!accept)
        return m_listener->Reject();
    HangUp();
    long hr = m_listener->Accept(m_call.put());
    if (KR_SUCCEEDED(hr))
        hr = AdviseCall();
    if (KR_FAILED(hr))
        HangUp();
    return hr;
}

// Also serves as the clean-up after a failed Connect or WaitForCall, and does nothing without a
// call.
long NetworkMgr::HangUp()
{
    if (!m_call)
        return KR_S_OK;
    // Emptying m_call first makes a HangUp from within a callback return at once, while the local
    // reference keeps the call alive until it is unsubscribed.
    const RefPtr<INetworkCall> call = std::move(m_call);
    // Comes before the unsubscribing, so the change of state it causes is still passed on.
    call->Disconnect();
    UnadviseSink(call.get(), IID_INetworkCallNotification, &m_callCookie);
    UnadviseSink(call.get(), IID_INetworkModerationNotification, &m_moderationCookie);
    return KR_S_OK;
}

// The caller receives a reference of its own, or null with E_UNEXPECTED when there is no call.
long NetworkMgr::GetCall(INetworkCall **call)
{
    if (!call)
        return KR_E_POINTER;
    // A copy of the holder hands its reference on.
    *call = decltype(m_call)(m_call).detach();
    return *call ? KR_S_OK : KR_E_UNEXPECTED;
}

// Runs fn on each subscribed listener. The calls must be finished on return, as fn is held by
// reference and IsEntitledToGrant reads its result straight afterwards.
template <class Fn>
long NetworkMgr::Raise(Fn &&fn)
{
    return Dispatcher::Raise<INetworkNotification>(BaseObject(), m_networkMap, IID_INetworkNotification,
                                                   [&fn](INetworkNotification *sink) { fn(sink); });
}

long NetworkMgr::OnIncomingCall(const QUuid &call, const QString &name)
{
    return Raise([&](INetworkNotification *sink) { sink->OnIncomingCall(call, name); });
}

long NetworkMgr::OnCallState(int state, int reason)
{
    return Raise([&](INetworkNotification *sink) { sink->OnCallState(state, reason); });
}

long NetworkMgr::OnChannelData(int channel, IPacket *packet)
{
    return Raise([&](INetworkNotification *sink) { sink->OnChannelData(channel, packet); });
}

long NetworkMgr::OnRightRequested(const QUuid &client, unsigned right, bool requested)
{
    return Raise([&](INetworkNotification *sink) { sink->OnRightRequested(client, right, requested); });
}

long NetworkMgr::OnRightGranted(const QUuid &client, unsigned right, bool granted)
{
    return Raise([&](INetworkNotification *sink) { sink->OnRightGranted(client, right, granted); });
}

long NetworkMgr::OnRateControl(unsigned rate)
{
    return Raise([&](INetworkNotification *sink) { sink->OnRateControl(rate); });
}

long NetworkMgr::OnParticipantEnter(const QUuid &call, const QUuid &client, int terminalType, const QString &name)
{
    return Raise([&](INetworkNotification *sink) { sink->OnParticipantEnter(call, client, terminalType, name); });
}

long NetworkMgr::OnParticipantLeave(const QUuid &call)
{
    return Raise([&](INetworkNotification *sink) { sink->OnParticipantLeave(call); });
}

void NetworkMgr::OnGrantRefused(const QString &text)
{
    Raise([&](INetworkNotification *sink) { sink->OnGrantRefused(text); });
}

// One listener's yes is enough, and the rest are then not asked. With no listeners the answer is
// no.
bool NetworkMgr::IsEntitledToGrant(const QUuid &sender, unsigned tag)
{
    bool entitled = false;
    Raise([&](INetworkNotification *sink) { entitled = entitled || sink->IsEntitledToGrant(sender, tag); });
    return entitled;
}

} // namespace KR

#include "moc_networkmgr.cpp"
