#pragma once
// ModerationMaster: the role of an endpoint that called another endpoint directly. It decides the
// rights of both endpoints itself and starts as presenter and controller.

#include "corvaview/engine/moderation.h"

namespace KR {

class ModerationMaster : public Moderation
{
public:
    explicit ModerationMaster(Call *call, const QString &name = QStringLiteral("ModerationMaster"));

    long Activate() override;
    long Deactivate() override;
    long OnRightRequest(const QUuid &sender, unsigned tag, unsigned short withdraw) override;
    long OnRightGrant(const QUuid &subject, unsigned tag, unsigned short revoke) override;
    long RequestPresentation(bool request) override;
    long GrantPresentation(const QUuid &call, bool grant) override;
    long RequestControl(bool request) override;
    long GrantControl(const QUuid &call, bool grant) override;
    long RequestMedia(unsigned tag, bool request) override;
    long GrantMedia(const QUuid &call, unsigned tag, bool grant) override;

private:
    bool IsOwnOrPeer(const QUuid &call) const { return call == m_own || call == m_peer; }

    QUuid m_peer;
    bool m_presentationRequested = false;
    bool m_controlRequested = false;
};

} // namespace KR
