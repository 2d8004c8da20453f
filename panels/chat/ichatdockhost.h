#pragma once
// IChatDockHost: what the chat dock needs of the main window, the sharing client, the session
// facade, the undocked chat panel and the notifier.

#include <QtCore/QString>

#include "service/cactivesession.h"

class IChatDockHost
{
public:
    virtual ~IChatDockHost() = default;

    // --- Main window ---
    // An empty call GUID sends to everyone.
    virtual void sendChat(const QString &callGuid, const QString &text) = 0;
    // Runs a local command; negative on failure; the reply may stay empty.
    virtual long runLocalCommand(const QString &callGuid, const QString &command, QString *reply) = 0;
    // With an empty call GUID the reply is shown in the local chat.
    virtual void sendCommandReply(const QString &callGuid, const QString &reply) = 0;
    virtual bool isMainWindowActive() const = 0;

    // --- Sharing client and session facade ---
    virtual CActiveSession activeSession() const = 0;
    virtual bool isCurrentSessionOpen() const = 0;

    // --- Undocked text-chat panel ---
    virtual void setChatPanelDragEnabled(bool enabled) = 0;

    // --- Notifier (nothing happens without one) ---
    virtual void textChatReceived() = 0;
    virtual void textChatReceivedWhileNotVisible() = 0;
};
