#pragma once
// ChatCommandController: what the main window does with the commands of the data call's text
// channel. The sharing client hands over each client command from a participant and each server
// command, the meeting's conversations (MeetingConversations) the chat lines that are commands;
// the words that are commands, who may send each and which handler answers it are rows of the
// chat-command table (service/chatcommandtable.h), and this controller holds the handlers of the
// rows the hub owns. It also sends the status, the version and the answers of this client.
//
// Client commands act only for a sender entitled to them, judged by the roles the service vouches
// for (MeetingRoles: the meeting's host and the moderators the service confirmed; a participant's
// own status marks never count) and the call roles this client knows (recorder, playback,
// presenter, controller, support partner), never by the text itself. The host also has every
// moderator's right when its own status says it moderates. A refused command changes nothing and
// is never answered; it is logged once per sender and call. "##dbg"/"###dbg" lines from a host or
// moderator and the server's "cmd:" run only the words that report the version; from anybody else
// they are dropped. The first PIN from the pending supporter answers the PIN box, right or wrong,
// and the PIN the box takes goes back to the participant that asked for it only.
//
// Threads: GUI thread only; the sharing client's events arrive on it, after the library's call has
// returned. The PIN entry runs a nested event loop, so another command can arrive while it is open.

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QSet>
#include <QtCore/QString>

#include "app/core/krresult.h"
#include "service/chatcommandtable.h"
#include "service/cvoiceparticipant.h"

class IChatCommandHost;
class IChatReactionHost;
class IChatSupportHost;
class LocalCommandInterpreter;
class MeetingRoles;
class MeetingSession;
class MeetingRoster;

class ChatCommandController : public QObject
{
    Q_OBJECT
public:
    // The media code of remote support: the letters S, U, P, T from the lowest byte up.
    static constexpr quint32 kSupportCode = 0x54505553u;
    // The PIN entry's result when a "remotesupport" "reject" closed it.
    static constexpr int kPinEntryClosedByReject = 999;

    ChatCommandController(IChatCommandHost &host, IChatSupportHost &support, IChatReactionHost &reactions,
                          LocalCommandInterpreter &interpreter, MeetingRoster *roster, QObject *parent = nullptr);
    ~ChatCommandController() override;
    void setRoster(MeetingRoster *roster);
    // Without roles no other participant holds one.
    void setRoles(MeetingRoles *roles);
    // The meeting as the local user is in it (its call); without it no call is this client's.
    void setSession(const MeetingSession *session);

    // --- Outgoing ---
    // An empty identifier addresses everybody.
    void SendChat(const QString &callGuid, const QString &text);
    // The answer to a client command: the command "r:<name>" with the value.
    KrResult<void> SendCommandReply(const QString &callGuid, const QString &name, const QString &value);
    // A local command's output: shown locally for an empty identifier, a chat line to a call
    // that parses as a UUID, dropped otherwise. Always succeeds.
    KrResult<void> SendCommandOutput(const QString &callGuid, const QString &text);

    KrResult<void> HandleClientCommand(const QString &callGuid, const QString &name, const QString &value, bool isPrivate);

    // --- Parsing, exposed for tests and the fuzz target ---
    // The value of a server command's field: after a line break, the name and a colon, up to the
    // next line break, trimmed; empty when missing.
    static QString serverCommandField(const QString &text, const QString &name);
    static CVoiceParticipant voiceParticipantFrom(const QString &text);
    // Splits "<name>:<value>" (a text without a colon is both).
    static void splitClientCommand(const QString &text, QString *name, QString *value);

    // The call ended: the senders refused so far may be logged again in the next call.
    void callEnded();

public slots:
    // A chat line: only the rows of the table are handled; any other line is left alone.
    void SlotCVChatReceived(const QString &callGuid, const QString &text, bool isPrivate);
    void SlotCVClientCommandReceived(const QString &callGuid, const QString &text, bool isPrivate);
    void SlotCVServerCommandReceived(const QString &text, bool isPrivate);
    void SlotSendStatus(const QString &callGuid, const QString &status);
    void SlotSendVersion(const QString &callGuid);

private:
    struct Sender
    {
        bool known = false;
        bool host = false;
        bool moderator = false;
        QString displayName;
    };
    // A text that matched a row of the table.
    struct Incoming
    {
        const ChatCommand *row = nullptr;
        QString callGuid;
        QString text; // as received (trimmed for a chat line); the name of a named command
        QString argument; // what follows the row's word; the value of a named command
        bool isPrivate = false;
    };
    using Handler = KrResult<void> (ChatCommandController::*)(const Incoming &);
    // The handler of a row the hub owns, null for the others.
    static Handler handlerOf(ChatCommandId id);
    // Runs the row's handler for an entitled sender; refuses the others (an error).
    KrResult<void> dispatch(const Incoming &in);
    bool entitled(const Incoming &in) const;
    Sender sender(const QString &callGuid) const;
    // A host or confirmed moderator of this call who is no longer in it.
    bool departedBoss(const QString &callGuid) const;
    bool sameCall(const QString &a, const QString &b) const;
    // Logs a refusal once per sender.
    void refuse(const QString &callGuid, const QString &what);
    QString callLabel(const QString &callGuid) const;
    void logDetail(const QString &text) const;

    // --- The handlers, one or more rows each ---
    KrResult<void> runPeerCommand(const Incoming &in);
    KrResult<void> dropLine(const Incoming &in);
    KrResult<void> setEmoticons(const Incoming &in);
    KrResult<void> announceEnd(const Incoming &in);
    KrResult<void> setPlaybackDuration(const Incoming &in);
    KrResult<void> applyStatus(const Incoming &in);
    KrResult<void> setVersion(const Incoming &in);
    KrResult<void> ignoreReply(const Incoming &in);
    KrResult<void> namedCommand(const Incoming &in);
    KrResult<void> setModerator(const Incoming &in);
    KrResult<void> refuseHand(const Incoming &in);
    KrResult<void> mute(const Incoming &in);
    KrResult<void> replyVersion(const Incoming &in);
    KrResult<void> remoteSupport(const Incoming &in);
    KrResult<void> remotePin(const Incoming &in);
    KrResult<void> remoteControl(const Incoming &in);
    KrResult<void> revokeControl(const Incoming &in);
    KrResult<void> notSupported(const Incoming &in);
    KrResult<void> voiceEnter(const Incoming &in);
    KrResult<void> voiceState(const Incoming &in);
    KrResult<void> voiceLeave(const Incoming &in);
    KrResult<void> muteAll(const Incoming &in);
    KrResult<void> runServerCommand(const Incoming &in);
    // The voice leg a voice command names; false, after logging, when it names none.
    bool voiceLeg(const Incoming &in, CVoiceParticipant *leg);

    IChatCommandHost &m_host;
    IChatSupportHost &m_support;
    IChatReactionHost &m_reactions;
    LocalCommandInterpreter &m_interpreter;
    QPointer<MeetingRoster> m_participants; // the meeting's roster
    MeetingRoles *m_roles = nullptr;
    QPointer<const MeetingSession> m_session;
    QSet<QString> m_refusedSenders;
    QString m_pinRequester;
    bool m_pinEntryOpen = false;
};
