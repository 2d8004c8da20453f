#pragma once
// IMeetingRoles: the local user's roles in the meeting and the session it belongs to, as the
// docks and the participant menu ask them. One capability shared by IParticipantDockHost,
// IParticipantMenuHost and IChatDockHost (inherited virtually), so a host answers each question
// once however many docks it serves.

#include <QtCore/QString>

#include "service/cactivesession.h"

class IMeetingRoles
{
public:
    virtual ~IMeetingRoles() = default;

    virtual CActiveSession activeSession() const = 0;
    virtual bool isLocalModerator() const = 0;
    virtual bool isLocalHost() const = 0;
    virtual bool isLocalPresenter() const = 0;
    virtual bool isPresentationGranted() const = 0;
    // The account may present in this meeting at all.
    virtual bool canPresent() const = 0;
    virtual QString localCallGuid() const = 0;
    // Whom the presentation grant names (remote-control requests go there); empty while none stands.
    virtual QString grantedPresenterCallGuid() const = 0;
};
