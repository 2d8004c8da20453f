#pragma once
// ModerationSlave: the role of an endpoint in a call through a data server or in a call it
// answered. It asks for rights and follows the grants it receives from those entitled to give
// them: the server (or the master that called it), the meeting's host and moderators (asked of the
// call's listeners), and for control the presenter. A presentation or control grant from a
// participant is followed only when it names this endpoint or a participant of the meeting, and a
// presentation grant only when it does not take the presentation from a presenter that holds it and
// has not asked to stop; the server's own grants are followed as they come.

#include "corvaview/base/simplelock.h"
#include "corvaview/engine/moderation.h"
#include <QtCore/QList>
#include <QtCore/QSet>

namespace KR {

class ModerationSlave : public Moderation
{
public:
    explicit ModerationSlave(Call *call, const QString &name = QStringLiteral("ModerationSlave"));

    long Deactivate() override;
    long OnRightRequest(const QUuid &sender, unsigned tag, unsigned short withdraw) override;
    long OnRightGrant(const QUuid &subject, unsigned tag, unsigned short revoke) override;
    long RequestPresentation(bool request) override;
    long GrantPresentation(const QUuid &call, bool grant) override;
    long RequestControl(bool request) override;
    long GrantControl(const QUuid &call, bool grant) override;
    long RequestMedia(unsigned tag, bool request) override;
    long GrantMedia(const QUuid &call, unsigned tag, bool grant) override;

    // The queue of control requesters, in arrival order without repeats.
    long AddRequester(const QUuid &call);
    long RemoveRequester(const QUuid &call);
    QList<QUuid> Requesters();
    // A media right this endpoint asked for and has had no answer to yet.
    bool HasOutstandingRequest(unsigned tag);

protected:
    bool AcceptsGrantFrom(const QUuid &sender, unsigned tag) const override;
    bool FollowsGrant(const RightGrant &grant, QString *why) const override;

private:
    void ClearRequesters();
    // The server's own packets: the null id, or in a call this endpoint answered the remote endpoint.
    bool IsServer(const QUuid &sender) const;

    SimpleLock m_lock;
    QList<QUuid> m_requesters;
    // The presenter that asked to give the presentation up (its withdrawal), until another presents.
    QUuid m_presenterStopping;
    // A request is asked once until it is answered (a grant or revoke naming this endpoint) or
    // withdrawn: a server that passes requests back to their sender must not make it ask again.
    QSet<unsigned> m_outstanding;
};

} // namespace KR
