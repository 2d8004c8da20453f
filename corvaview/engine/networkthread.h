#pragma once
// NetworkThread: creates and destroys the network manager for the presentation. No worker thread
// runs for the network: Start and Stop run their hooks on the caller's thread, so the manager and
// everything it owns belong to that thread.

#include "corvaview/base/namedthread.h"
#include "corvaview/base/refptr.h"
#include <QtNetwork/QNetworkProxy>

namespace KR {

class INetworkCall;
class NetworkContext;
class NetworkMgr;

class NetworkThread : public NamedThread
{
    Q_OBJECT
public:
    explicit NetworkThread(const QString &name = QString());
    ~NetworkThread() override;

    long Start() override;
    long Stop() override;
    long OnThreadStart() override;
    long OnThreadStop() override;

    NetworkContext *GetContext();
    NetworkMgr *GetManager() const { return m_manager.get(); }
    long Listen(int port);
    long StopListening();
    long GetProxy(QNetworkProxy *proxy);
    long SetProxy(const QNetworkProxy &proxy);
    long Connect(const QString &host, ushort port, bool useSsl, const QString &passPhrase);
    long WaitForCall(bool accept);
    long HangUp();
    long GetCall(INetworkCall **call);

private:
    RefPtr<NetworkMgr> m_manager;
};

} // namespace KR
