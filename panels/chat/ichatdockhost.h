#pragma once
// IChatDockHost: what the chat dock needs beyond the shared roles: the local commands, the session
// facade and the undocked chat panel. Chat lines come and go through the meeting's conversations.

#include <QtCore/QString>

#include "panels/imeetingroles.h"

class IChatDockHost : public virtual IMeetingRoles
{
public:
    // --- Main window ---
    // Runs a local command; negative on failure; the reply may stay empty.
    virtual long runLocalCommand(const QString &callGuid, const QString &command, QString *reply) = 0;
    // With an empty call GUID the reply is shown in the local chat.
    virtual void sendCommandReply(const QString &callGuid, const QString &reply) = 0;
    virtual bool isMainWindowActive() const = 0;

    // --- Session facade ---
    virtual bool isCurrentSessionOpen() const = 0;

    // --- Undocked text-chat panel ---
    virtual void setChatPanelDragEnabled(bool enabled) = 0;
};
