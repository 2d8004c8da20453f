#include "meeting/meetingroles.h"

#include "app/core/krlog.h"

#include <QtCore/QUuid>

QString MeetingRoles::key(const QString &callGuid)
{
    const QUuid id(callGuid.trimmed());
    return id.isNull() ? QString() : id.toString().toUpper();
}

void MeetingRoles::setConfirmedModerator(const QString &callGuid, bool moderator)
{
    const QString k = key(callGuid);
    if (k.isEmpty())
        return;
    if (moderator)
        m_moderators.insert(k);
    else
        m_moderators.remove(k);
}

bool MeetingRoles::isConfirmedModerator(const QString &callGuid) const
{
    const QString k = key(callGuid);
    return !k.isEmpty() && m_moderators.contains(k);
}

bool MeetingRoles::claimHost(const QString &callGuid, bool claims, bool localIsHost,
                             const std::function<bool(const QString &)> &present)
{
    const QString k = key(callGuid);
    if (k.isEmpty())
        return false;
    if (!claims) {
        if (m_host == k)
            m_host.clear();
        return false;
    }
    if (localIsHost)
        m_host.clear();
    if (m_host == k)
        return true;
    // A host that left holds the role no more.
    if (!m_host.isEmpty() && present && !present(m_host))
        m_host.clear();
    if (!localIsHost && m_host.isEmpty()) {
        m_host = k;
        KrLog::log(QStringLiteral("Data: call:%1 hosts the meeting, as it said first").arg(k), 1);
        return true;
    }
    if (!m_refusedHosts.contains(k)) {
        m_refusedHosts.insert(k);
        KrLog::log(QStringLiteral("Data: call:%1 says it hosts the meeting: not taken, %2")
                       .arg(k, localIsHost ? QStringLiteral("the service says the local user hosts it")
                                           : QStringLiteral("call:%1 said so first").arg(m_host)),
                   1);
    }
    return false;
}

bool MeetingRoles::isHost(const QString &callGuid) const
{
    const QString k = key(callGuid);
    return !k.isEmpty() && m_host == k;
}

void MeetingRoles::clear()
{
    m_moderators.clear();
    m_host.clear();
    m_refusedHosts.clear();
}
