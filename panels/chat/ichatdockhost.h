#pragma once
// IChatDockHost: what the chat dock needs beyond the shared roles and chat sending: the local
// commands, the session facade, the undocked chat panel and the notifier.

#include <QtCore/QString>

#include "panels/chat/ichatsender.h"
#include "panels/imeetingroles.h"

class IChatDockHost : public virtual IMeetingRoles, public virtual IChatSender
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

    // --- Notifier (nothing happens without one) ---
    virtual void textChatReceived() = 0;
    virtual void textChatReceivedWhileNotVisible() = 0;
};
