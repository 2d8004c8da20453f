/*
 * Holds the network manager between start and stop and passes the network calls on to it. Outside
 * that span there is no manager: the forwarding calls then answer KR_E_FAIL and GetContext answers
 * null, so a caller must test the result.
 */
#include "corvaview/engine/networkthread.h"
#include "corvaview/engine/networkmgr.h"
#include <new>

namespace KR {

// The argument is ignored: the thread gets the same fixed name whatever the caller passes.
NetworkThread::NetworkThread(const QString &) : NamedThread(QStringLiteral("KR CVNetwork Thread")) {}

NetworkThread::~NetworkThread()
{
    // Members are destroyed after this body, so m_manager can still be shut down here.
    Stop();
}

long NetworkThread::Start()
{
    return OnThreadStart();
}

long NetworkThread::Stop()
{
    return OnThreadStop();
}

long NetworkThread::OnThreadStart()
{
    auto *manager = new (std::nothrow) NetworkMgr(QStringLiteral("NetworkMgr"));
    if (!manager)
        return KR_E_FAIL;
    // Stored before it starts, so a call that reaches this object during the manager's Start
    // already finds it.
    m_manager.reset(manager);
    manager->Start();
    return KR_S_OK;
}

long NetworkThread::OnThreadStop()
{
    if (m_manager) {
        // This local reference keeps the manager alive until both calls below have returned;
        // listening ends before the manager itself stops.
        const RefPtr<NetworkMgr> manager = std::move(m_manager);
        manager->StopListening();
        manager->Stop();
    }
    return KR_S_OK;
}

NetworkContext *NetworkThread::GetContext()
{
    return m_manager ? m_manager->GetContext() : nullptr;
}

long NetworkThread::Listen(int port)
{
    return m_manager ? m_manager->Listen(port) : KR_E_FAIL;
}

long NetworkThread::StopListening()
{
    return m_manager ? m_manager->StopListening() : KR_E_FAIL;
}

long NetworkThread::GetProxy(QNetworkProxy *proxy)
{
    return m_manager ? m_manager->GetProxy(proxy) : KR_E_FAIL;
}

long NetworkThread::SetProxy(const QNetworkProxy &proxy)
{
    return m_manager ? m_manager->SetProxy(proxy) : KR_E_FAIL;
}

long NetworkThread::Connect(const QString &host, ushort port, bool useSsl, const QString &passPhrase)
{
    return m_manager ? m_manager->Connect(host, port, useSsl, passPhrase) : KR_E_FAIL;
}

long NetworkThread::WaitForCall(bool accept)
{
    return m_manager ? m_manager->WaitForCall(accept) : KR_E_FAIL;
}

long NetworkThread::HangUp()
{
    return m_manager ? m_manager->HangUp() : KR_E_FAIL;
}

long NetworkThread::GetCall(INetworkCall **call)
{
    return m_manager ? m_manager->GetCall(call) : KR_E_FAIL;
}

} // namespace KR

#include "moc_networkthread.cpp"
