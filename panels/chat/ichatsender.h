#pragma once
// IChatSender: sends a chat line; shared by the chat dock's host and the participant dock's host.

#include <QtCore/QString>

class IChatSender
{
public:
    virtual ~IChatSender() = default;

    // An empty call GUID sends to everybody.
    virtual void sendChat(const QString &callGuid, const QString &text) = 0;
};
