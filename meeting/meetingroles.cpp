/*
 * Keeps the moderator rights the service confirmed and at most one uncontested host claim, all
 * under a normalised call identifier. The first claim is taken; a claim from another call while
 * the holder is present starts a contest, in which a claimant is host only if it is also a
 * confirmed moderator. Only clear ends a contest.
 */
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

void MeetingRoles::refuseOnce(const QString &k, const QString &reason)
{
    if (m_refusedHosts.contains(k))
        return;
    m_refusedHosts.insert(k);
    KrLog::log(QStringLiteral("Data: call:%1 says it hosts the meeting: not taken, %2").arg(k, reason), 1);
}

bool MeetingRoles::claimHost(const QString &callGuid, bool claims, bool localIsHost,
                             const std::function<bool(const QString &)> &present)
{
    const QString k = key(callGuid);
    if (k.isEmpty())
        return false;
    if (!claims) {
        // Withdrawing gives up this call's own hold but leaves m_contested set, so a remaining
        // claimant still needs the service's confirmation.
        if (m_host == k)
            m_host.clear();
        m_claimants.remove(k);
        return false;
    }
    if (localIsHost) {
        // Drops whoever held the role, not just this claimant.
        m_host.clear();
        refuseOnce(k, QStringLiteral("the service says the local user hosts it"));
        return false;
    }
    if (m_contested) {
        m_claimants.insert(k);
        const bool vouched = isHost(k);
        if (!vouched)
            refuseOnce(k, QStringLiteral("another participant said so too; the service vouches for neither"));
        return vouched;
    }
    if (m_host == k)
        return true;
    // A host that left holds the role no more.
    if (!m_host.isEmpty() && present && !present(m_host))
        m_host.clear();
    if (m_host.isEmpty()) {
        m_host = k;
        KrLog::log(QStringLiteral("Data: call:%1 hosts the meeting, as it said first").arg(k), 1);
        return true;
    }
    // Two say they host: one of them does not, and nothing here tells which. Neither keeps the
    // role for what needs it; the service's word for one of them still counts.
    m_contested = true;
    // If A held the role and B now claims it, both are claimants. With only B confirmed as
    // moderator, B is host and A is not; with both confirmed, isHost is true for each.
    m_claimants = {m_host, k};
    KrLog::log(QStringLiteral("Data: call:%1 hosts the meeting no more: call:%2 says it hosts it too; neither is "
                              "taken unless the service vouches for it")
                   .arg(m_host, k),
               1);
    // The loss was logged just above, so the former holder is only marked and its next claim adds
    // no line.
    m_refusedHosts.insert(m_host);
    m_host.clear();
    const bool vouched = isHost(k);
    if (!vouched)
        refuseOnce(k, QStringLiteral("another participant said so first; the service vouches for neither"));
    return vouched;
}

bool MeetingRoles::isHost(const QString &callGuid) const
{
    const QString k = key(callGuid);
    if (k.isEmpty())
        return false;
    if (m_contested)
        return m_claimants.contains(k) && m_moderators.contains(k);
    // k is not empty here, so an unheld role matches nobody.
    return m_host == k;
}

void MeetingRoles::clear()
{
    m_moderators.clear();
    m_host.clear();
    m_contested = false;
    m_claimants.clear();
    m_refusedHosts.clear();
}
