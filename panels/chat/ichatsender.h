#pragma once
// IChatSender: sends a chat line; the participant dock's host answers it.

#include <QtCore/QString>

class IChatSender
{
public:
    virtual ~IChatSender() = default;

    // An empty call GUID sends to everybody.
    virtual void sendChat(const QString &callGuid, const QString &text) = 0;
};
