#pragma once
// BaseConnection: one connection of a call. It owns an initiator that produces a connected
// socket and then the stream built on it, passes the stream's packets on and turns stream
// statuses into connection states.

#include "corvaview/base/eventcontainer.h"
#include "corvaview/base/refptr.h"
#include "corvaview/engine/iconnection.h"
#include "corvaview/engine/inetworkstreamstatistics.h"
#include "corvaview/engine/istreamevents.h"
#include <QtCore/QObject>

namespace KR {

class Dispatcher;
class IConnector;
class INetworkStream;
class NetworkContext;

class BaseConnection : public QObject,
                       public EventContainer,
                       public IStreamEvents,
                       public INetworkStreamStatistics,
                       public IConnection
{
    Q_OBJECT
public:
    explicit BaseConnection(const QString &name);
    ~BaseConnection() override;

    long QueryInterface(const GUID &iid, void **out) override;
    KR_FORWARD_REFCOUNT

    long SetContext(NetworkContext *context);

    long GetAddress(INetworkAddress **address) override;
    long GetState(int *state, int *reason) override;
    long Open(bool control) override;
    long Close() override;
    long ResumeReading(bool resume) override;
    long Send(IPacket *packet) override;
    long StartEncryption(int version) override;

    long GetQueuedPackets(int *count) override;
    long GetPendingBytes(int *bytes) override;
    long GetSendRate(int *rate) override;
    long GetReceiveRate(int *rate) override;
    long GetStalledTime(qint64 *ms) override;

    long OnStreamStatus(int status) override;
    long OnStreamPacket(IPacket *packet) override;

protected:
    void DeleteThis() override;
    long SetState(int state, int reason = -2);
    long CloseStream();
    // Builds the stream on the initiator's socket; closes the connection when that fails.
    long OpenStream();
    long RaisePacket(IPacket *packet);
    template <class Fn, class T>
    long Statistic(Fn fn, T *out, T none = T(0));

    NetworkContext *m_context = nullptr;
    SimpleLock m_lock;
    RefPtr<INetworkStream> m_stream;
    RefPtr<INetworkStreamStatistics> m_statistics;
    RefPtr<IConnector> m_initiator;
    RefPtr<INetworkAddress> m_address;
    unsigned m_streamCookie = 0;
    int m_state = 0;
    int m_reason = -2;
    bool m_control = false;
    Dispatcher *m_connectionMap = nullptr;
    Dispatcher *m_serverConnectionMap = nullptr;
};

} // namespace KR
