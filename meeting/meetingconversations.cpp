/*
 * Sorts each arriving chat line by the chat-command table: a match leaves as commandReceived,
 * anything else as lineReceived, with the text unchanged in both cases. Outgoing lines pass
 * straight on as a signal. The object holds no text itself, since the histories live in the
 * participant records.
 */
#include "meeting/meetingconversations.h"

#include "meeting/cparticipant.h"
#include "service/chatcommandtable.h"

MeetingConversations::MeetingConversations(QObject *parent) : QObject(parent) {}

MeetingConversations::~MeetingConversations() = default;

const QString &MeetingConversations::lineEnd()
{
    static const QString end = QStringLiteral("<br />\r\n");
    return end;
}

void MeetingConversations::append(CParticipant *conversation, const QString &line)
{
    if (conversation)
        conversation->privateChatHistory() += line + lineEnd();
}

QString MeetingConversations::history(const CParticipant *conversation)
{
    return conversation ? conversation->privateChatHistory() : QString();
}

void MeetingConversations::receive(const QString &callGuid, const QString &text, bool isPrivate)
{
    // The words are matched on the trimmed line; a line to show stays as it was sent.
    if (ChatCommandTable::find(ChatCommandKind::ChatLine, text.trimmed()))
        emit commandReceived(callGuid, text, isPrivate);
    else
        emit lineReceived(callGuid, text, isPrivate);
}

void MeetingConversations::send(const QString &callGuid, const QString &text) { emit lineSent(callGuid, text); }

void MeetingConversations::delivered(bool windowActive, bool shown)
{
    // One line can raise both signals: with the window active but another conversation on view,
    // textChatReceived goes out first and textChatReceivedWhileNotVisible follows.
    if (windowActive)
        emit textChatReceived();
    if (!windowActive || !shown)
        emit textChatReceivedWhileNotVisible();
}

#include "moc_meetingconversations.cpp"
