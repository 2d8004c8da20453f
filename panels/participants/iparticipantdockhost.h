#pragma once
// IParticipantDockHost: what the participant and hand-raise docks need of the meeting around them.
// The shared capabilities (roles, the local call, chat, participant actions) are virtual bases, so
// one host serving several docks answers each once; what is the docks' own follows.

#include <QtCore/QString>

#include "panels/chat/ichatsender.h"
#include "panels/ilocalcall.h"
#include "panels/imeetingroles.h"
#include "panels/participants/iparticipantactions.h"

class QObject;

class IParticipantDockHost : public virtual IMeetingRoles,
                             public virtual ILocalCall,
                             public virtual IChatSender,
                             public virtual IParticipantActions
{
public:
    // --- Whiteboard (through the main window) ---
    virtual void setWhiteboardLocalUser(const QString &displayName, const QString &callGuid) = 0;
    virtual void flagWhiteboard(bool flag) = 0;
    virtual void removeRemotePointer(const QString &callGuid) = 0;

    // --- Web service: the answer reaches receiver's SlotXpsFour11(bool, QString, CFour11) ---
    virtual long four11Lookup(const QString &number, bool quick, const QString &context, QObject *receiver) = 0;
};
