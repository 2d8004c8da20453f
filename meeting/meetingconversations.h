#pragma once
// MeetingConversations: the meeting's text chat as one road. A chat line that arrives on the data
// call comes here first: a word of the chat-command table (service/chatcommandtable.h, kind
// ChatLine) goes on to the hub's chat-command controller (commandReceived), which owns those rows;
// every other line is a line of the conversations (lineReceived), which the chat panel formats and
// keeps and for which the window draws attention. The lines the user writes leave through send
// (lineSent, the sharing client's chat). Once the panel has taken an arriving line it says whether
// the window was active and the line on view (delivered); the scene's notifier follows
// textChatReceived and textChatReceivedWhileNotVisible.
//
// The conversations themselves are the roster's records: Public Chat and All Moderators are the
// two chat records, each participant's record holds the private conversation with it. Their
// histories are finished lines separated by lineEnd(); append and history read and write them.
//
// Threads: GUI thread only; the sharing client's events arrive already on it.

#include <QtCore/QObject>
#include <QtCore/QString>

class CParticipant;

class MeetingConversations : public QObject
{
    Q_OBJECT
public:
    explicit MeetingConversations(QObject *parent = nullptr);
    ~MeetingConversations() override;

    // What ends each line of a conversation's history.
    static const QString &lineEnd();
    // Appends a finished line to the conversation's history; no conversation: nothing.
    static void append(CParticipant *conversation, const QString &line);
    // The conversation's history, empty for none.
    static QString history(const CParticipant *conversation);

public slots:
    // A chat line from a participant, as the data call carried it.
    void receive(const QString &callGuid, const QString &text, bool isPrivate);
    // A line the local user writes; an empty call GUID writes to everybody.
    void send(const QString &callGuid, const QString &text);
    // The chat panel took an arriving line: whether the main window was the active window and the
    // line was shown in the conversation on view.
    void delivered(bool windowActive, bool shown);

signals:
    // A line that is a row of the chat-command table, as received.
    void commandReceived(const QString &callGuid, const QString &text, bool isPrivate);
    // A line of the conversations, as received.
    void lineReceived(const QString &callGuid, const QString &text, bool isPrivate);
    void lineSent(const QString &callGuid, const QString &text);
    // An arriving line reached the chat panel while the main window was active.
    void textChatReceived();
    // An arriving line reached the chat panel while the main window was not active, or it was not
    // the conversation on view.
    void textChatReceivedWhileNotVisible();
};
