#pragma once
// NetworkAddress: a host name and its asynchronous resolution. A literal IP address resolves
// at once; other names go through Qt's host-information service.

#include "corvaview/base/eventcontainer.h"
#include "corvaview/engine/inetworkaddress.h"
#include <QtCore/QObject>
#include <QtNetwork/QHostInfo>

namespace KR {

class Dispatcher;

class NetworkAddress : public QObject, public EventContainer, public INetworkAddress
{
    Q_OBJECT
public:
    explicit NetworkAddress(const QString &name = QStringLiteral("NetworkAddress"));
    ~NetworkAddress() override;

    long QueryInterface(const GUID &iid, void **out) override;
    KR_FORWARD_REFCOUNT

    long SetHostName(const QString &name) override;
    long GetHostName(QString *name) override;
    long GetHostInfo(QHostInfo *info) override;
    long GetState(int *state, int *reason) override;
    long Lookup() override;
    long Cancel() override;

public slots:
    void SlotHostInfo(const QHostInfo &info);

protected:
    void DeleteThis() override;

private:
    long SetState(int state, int reason = -2);
    void Answer(const QHostInfo &info);

    int m_state = 0;
    int m_reason = -2;
    QString m_hostName;
    QHostInfo m_hostInfo;
    int m_lookupId = -1;
    SimpleLock m_lock;
    Dispatcher *m_addressMap = nullptr;
};

} // namespace KR
