#pragma once
// IParticipantMenuHost: what the participant table's click actions and "Participant Options" menu
// need beyond the shared roles and participant actions.

#include "panels/imeetingroles.h"
#include "panels/participants/iparticipantactions.h"

class QWidget;

class IParticipantMenuHost : public virtual IMeetingRoles, public virtual IParticipantActions
{
public:
    // The parent of the menu and of its information box.
    virtual QWidget *menuParent() = 0;
};
