#pragma once
// KrPendingModerators: the moderator rights a host has ticked in a list and not yet applied: the
// participants (by client id) to make moderators and those to make ordinary participants again;
// a participant stands in at most one of the two.

#include "qmlui/data/krsharinglink.h"

#include <QtCore/QStringList>

namespace KR {

class KrPendingModerators
{
public:
    void grant(const QString &clientGuid) { mark(clientGuid, m_granted, m_revoked); }
    void revoke(const QString &clientGuid) { mark(clientGuid, m_revoked, m_granted); }
    void clear()
    {
        m_granted.clear();
        m_revoked.clear();
    }
    bool granted(const QString &clientGuid) const { return m_granted.contains(clientGuid, Qt::CaseInsensitive); }
    bool revoked(const QString &clientGuid) const { return m_revoked.contains(clientGuid, Qt::CaseInsensitive); }

    // The local user's own rights are never changed from here.
    void apply(KrSharingLink *sharing) const
    {
        const QString local = sharing->localClientGuid();
        for (const QString &g : m_granted) {
            if (!local.contains(g, Qt::CaseInsensitive))
                sharing->addModerator(g);
        }
        for (const QString &g : m_revoked) {
            if (!local.contains(g, Qt::CaseInsensitive))
                sharing->removeModerator(g);
        }
    }

private:
    static void mark(const QString &clientGuid, QStringList &into, QStringList &outOf)
    {
        if (clientGuid.isEmpty())
            return;
        if (!into.contains(clientGuid))
            into.append(clientGuid);
        outOf.removeAll(clientGuid);
    }

    QStringList m_granted;
    QStringList m_revoked;
};

} // namespace KR
