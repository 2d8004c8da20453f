/*
 * Resolves one host name and reports each change of state to its listeners. Lookup moves from Idle
 * to Resolving; an empty name or a literal address is answered within the call, other names later
 * through SlotHostInfo. A m_lookupId other than -1 marks a lookup under way, during which the
 * object holds a reference on itself. m_lock has to be recursive, because Lookup, Answer and
 * Cancel hold it while SetState takes it again.
 */
#include "corvaview/engine/networkaddress.h"
#include "corvaview/base/dispatcher.h"
#include "corvaview/base/lockguard.h"
#include "corvaview/engine/deleteonownthread.h"
#include "corvaview/engine/engineiids.h"
#include "corvaview/engine/inetworkaddressnotification.h"
#include <QtNetwork/QHostAddress>

namespace KR {

NetworkAddress::NetworkAddress(const QString &name) : QObject(nullptr), EventContainer(name), m_hostInfo(-1)
{
    // Lets a QHostInfo travel through queued signal connections.
    qRegisterMetaType<QHostInfo>("QHostInfo");
    AddConnectionPoint(IID_INetworkAddressNotification, &m_addressMap,
                       QStringLiteral("NetworkAddress.m_pNetworkAddressMap"));
}

NetworkAddress::~NetworkAddress()
{
    if (m_lookupId != -1)
        QHostInfo::abortHostLookup(m_lookupId);
    if (m_addressMap)
        RemoveConnectionPoint(IID_INetworkAddressNotification, &m_addressMap);
}

void NetworkAddress::DeleteThis()
{
    // A QObject must not be deleted from another thread while events may be on their way to it.
    DeleteOnOwnThread(this);
}

long NetworkAddress::QueryInterface(const GUID &iid, void **out)
{
    if (!out)
        return KR_E_POINTER;
    *out = nullptr;
    if (iid != IID_INetworkAddress)
        return EventContainer::QueryInterface(iid, out);
    *out = static_cast<INetworkAddress *>(this);
    AddRef();
    return KR_S_OK;
}

// Only stores the name; a lookup under way or finished is not repeated for it.
long NetworkAddress::SetHostName(const QString &name)
{
    LockGuard guard(&m_lock);
    if (name == m_hostName)
        return KR_S_FALSE;
    m_hostName = name;
    return KR_S_OK;
}

long NetworkAddress::GetHostName(QString *name)
{
    if (!name)
        return KR_E_POINTER;
    LockGuard guard(&m_lock);
    *name = m_hostName;
    return KR_S_OK;
}

// The stored information is copied in every state, so the error text of a failed lookup can be
// read although the result is E_FAIL.
long NetworkAddress::GetHostInfo(QHostInfo *info)
{
    if (!info)
        return KR_E_POINTER;
    LockGuard guard(&m_lock);
    *info = m_hostInfo;
    return m_state == Resolved ? KR_S_OK : KR_E_FAIL;
}

long NetworkAddress::GetState(int *state, int *reason)
{
    if (!state || !reason)
        return KR_E_POINTER;
    LockGuard guard(&m_lock);
    *state = m_state;
    *reason = m_reason;
    return KR_S_OK;
}

// Listeners hear only of real changes, first the state and then the addresses or the error. A
// reason of -2 leaves the stored one as it was.
long NetworkAddress::SetState(int state, int reason)
{
    QHostInfo info;
    {
        LockGuard guard(&m_lock);
        if (state == m_state)
            return KR_S_FALSE;
        m_state = state;
        if (reason != -2)
            m_reason = reason;
        // This copy is what listeners receive, so m_hostInfo must be filled in before the state
        // becomes Resolved.
        info = m_hostInfo;
    }
    Dispatcher::Raise<INetworkAddressNotification>(
        BaseObject(), m_addressMap, IID_INetworkAddressNotification, [&](INetworkAddressNotification *sink) {
            sink->OnAddressState(state, reason);
            if (state == Resolved)
                sink->OnHostInfo(info);
            else if (state == Failed)
                sink->OnAddressError(reason);
        });
    return KR_S_OK;
}

// Runs only from Idle. Since Cancel leaves a finished result alone, an object completes one
// resolution at most.
long NetworkAddress::Lookup()
{
    LockGuard guard(&m_lock);
    if (m_state != Idle)
        return KR_E_UNEXPECTED;
    SetState(Resolving);
    if (m_hostName.isEmpty()) {
        m_hostInfo = QHostInfo(-1);
        m_hostInfo.setError(QHostInfo::HostNotFound);
        m_hostInfo.setErrorString(QStringLiteral("No host name"));
        SetState(Failed);
        return KR_E_FAIL;
    }
    QHostAddress literal;
    if (literal.setAddress(m_hostName)) {
        QHostInfo info(-1);
        info.setHostName(m_hostName);
        info.setAddresses({literal});
        Answer(info);
        return KR_S_OK;
    }
    // Keeps the object alive until the answer arrives; SlotHostInfo or Cancel gives this reference
    // back.
    AddRef();
    const int id = QHostInfo::lookupHost(m_hostName, this, &NetworkAddress::SlotHostInfo);
    if (id == -1) {
        Release();
        return KR_E_OUTOFMEMORY;
    }
    // The lock has been held since before the lookup began, so an answer handled on another thread
    // waits until its id is stored.
    m_lookupId = id;
    return KR_S_OK;
}

void NetworkAddress::SlotHostInfo(const QHostInfo &info)
{
    {
        LockGuard guard(&m_lock);
        // An answer to a cancelled lookup (Qt may have posted it already) is not ours any more.
        if (m_lookupId == -1 || info.lookupId() != m_lookupId)
            return;
        m_lookupId = -1;
        Answer(info);
    }
    // Comes after the guard's block has ended, because the last release may destroy the object and
    // its lock.
    Release();
}

void NetworkAddress::Answer(const QHostInfo &info)
{
    LockGuard guard(&m_lock);
    m_hostInfo = info;
    if (m_hostInfo.hostName().isEmpty())
        m_hostInfo.setHostName(m_hostName);
    // An answer without an error but with an empty address list still counts as failed.
    const bool ok = info.error() == QHostInfo::NoError && !info.addresses().isEmpty();
    SetState(ok ? Resolved : Failed);
}

// Returns to Idle, from where Lookup may run again.
long NetworkAddress::Cancel()
{
    LockGuard guard(&m_lock);
    // A finished resolution (resolved or failed) keeps its answer.
    if (m_state == Resolved || m_state == Failed)
        return KR_S_FALSE;
    SetState(Idle);
    // SlotHostInfo drops an answer whose id no longer matches, so the lookup's reference has to be
    // given back here.
    if (m_lookupId != -1) {
        QHostInfo::abortHostLookup(m_lookupId);
        m_lookupId = -1;
        Release();
    }
    return KR_S_OK;
}

} // namespace KR

#include "moc_networkaddress.cpp"
