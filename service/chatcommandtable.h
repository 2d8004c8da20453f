#pragma once
// ChatCommandTable: every word of the meeting's text channel that is a command rather than a
// line to show, in one table: the word, how a text matches it, its kind, who may send it and
// who answers it with which handler. The sharing client, the chat panel and the main window's
// chat-command controller look words up here and never parse them themselves; each of them
// runs the rows it owns through a handler table built from this list, so a new command is one
// row below plus its handler in the owner the row names (the build fails without it).
//
// It lives beside the service's records because the three readers sit on different floors and
// this is the lowest one they all reach.
//
// Kinds:
//   ChatLine       a chat line from another participant (matched on the trimmed line)
//   ClientCommand  a command from another participant: a bare text ("zap", "s:<status>" …) or a
//                  named one, "c:<name>:<value>" (Named rows, matched on the name)
//   ServerCommand  a command of the data server
//   LocalCommand   a line the local user typed into the chat panel
// Matches: Exact and Prefix ignore case, ExactCase does not; rows are tried in order, the first
// that matches answers.
//
// Senders: the owner judges them; the roles come from what the service vouches for.
//   Anyone              whoever sent it
//   Host                the meeting's host
//   HostOrModerator     the host or a confirmed moderator
//   RecorderOrPlayback  the recorder's or the playback's call
//   SupportParty        "reject": the participant offered support; else a moderator naming its own call
//   PinParty            "PIN=…": the pending supporter while the PIN box is open; else the
//                       participant offered support, naming its own call
//   ControlParty        the host or a moderator, a participant for itself; "reject" also the
//                       presenter that was asked
//   ControlHolder       the host or a moderator, or the controller for itself
//   ModeratorReporting  the host or a moderator, and only the words that report the version
//   Server              the data server
//   ServerReporting     the data server, and only the words that report the version
//   LocalModerator      the local user while a moderator (else the line is swallowed)
//
// A refusal is logged under the row's refusal text ("%1": the command's first word), or, without
// one, under the text as received (Exact, ExactCase), the row's word (Prefix) or the name (Named).

#include <QtCore/QString>

// X(id, kind, word, match, sender, refusal, owner, handler)
#define KR_CHAT_COMMANDS(X)                                                                                      \
    X(ChatDebug, ChatLine, "##dbg ", Prefix, ModeratorReporting, "##dbg %1", Hub, runPeerCommand)                \
    X(ChatDebugLong, ChatLine, "###dbg ", Prefix, ModeratorReporting, "##dbg %1", Hub, runPeerCommand)           \
    X(ChatHashes, ChatLine, "##", Prefix, Anyone, nullptr, Hub, dropLine)                                        \
    X(ChatEmoticonsOn, ChatLine, ".emoticons on", Exact, Anyone, nullptr, Hub, setEmoticons)                     \
    X(ChatEmoticonsOff, ChatLine, ".emoticons off", Exact, Anyone, nullptr, Hub, setEmoticons)                   \
    X(Zap, ClientCommand, "zap", Exact, HostOrModerator, nullptr, Hub, announceEnd)                              \
    X(End, ClientCommand, "end", Exact, HostOrModerator, nullptr, Hub, announceEnd)                              \
    X(RecorderDuration, ClientCommand, "recorder:duration:", Prefix, RecorderOrPlayback, nullptr, Hub,           \
      setPlaybackDuration)                                                                                       \
    X(Status, ClientCommand, "s:", Prefix, Anyone, nullptr, Hub, applyStatus)                                    \
    X(Version, ClientCommand, "v:", Prefix, Anyone, nullptr, Hub, setVersion)                                    \
    X(Reply, ClientCommand, "c:r:", Prefix, Anyone, nullptr, Hub, ignoreReply)                                   \
    X(Named, ClientCommand, "c:", Prefix, Anyone, nullptr, Hub, namedCommand)                                    \
    X(SetModerator, ClientCommand, "moderator", Named, Host, nullptr, Hub, setModerator)                         \
    X(Hand, ClientCommand, "hand", Named, Anyone, nullptr, Hub, refuseHand)                                      \
    X(Mute, ClientCommand, "mute", Named, HostOrModerator, nullptr, Hub, mute)                                   \
    X(AskVersion, ClientCommand, "version", Named, Anyone, nullptr, Hub, replyVersion)                           \
    X(RemoteSupport, ClientCommand, "remotesupport", Named, SupportParty, nullptr, Hub, remoteSupport)           \
    X(RemotePin, ClientCommand, "remotepin", Named, PinParty, nullptr, Hub, remotePin)                           \
    X(RemoteControl, ClientCommand, "remotecontrol", Named, ControlParty, nullptr, Hub, remoteControl)           \
    X(RevokeControl, ClientCommand, "revokecontrol", Named, ControlHolder, nullptr, Hub, revokeControl)          \
    X(NamedZap, ClientCommand, "zap", Named, HostOrModerator, nullptr, Hub, notSupported)                        \
    X(NamedEnd, ClientCommand, "end", Named, HostOrModerator, nullptr, Hub, notSupported)                        \
    X(ServerZap, ServerCommand, "zap", ExactCase, Server, nullptr, Call, takeZap)                                \
    X(ServerLock, ServerCommand, "lock", ExactCase, Server, nullptr, Call, takeLock)                             \
    X(ServerUnlock, ServerCommand, "unlock", ExactCase, Server, nullptr, Call, takeLock)                         \
    X(VoiceEnter, ServerCommand, "enter:", Prefix, Server, nullptr, Hub, voiceEnter)                             \
    X(VoiceState, ServerCommand, "state:", Prefix, Server, nullptr, Hub, voiceState)                             \
    X(VoiceLeave, ServerCommand, "leave:", Prefix, Server, nullptr, Hub, voiceLeave)                             \
    X(MuteAll, ServerCommand, "muteall:", Prefix, Server, nullptr, Hub, muteAll)                                 \
    X(ServerDebug, ServerCommand, "cmd:", Prefix, ServerReporting, "cmd: %1", Hub, runServerCommand)             \
    X(TypedEmoticonsOn, LocalCommand, ".emoticons on", Exact, LocalModerator, nullptr, Dock, typedEmoticons)     \
    X(TypedEmoticonsOff, LocalCommand, ".emoticons off", Exact, LocalModerator, nullptr, Dock, typedEmoticons)   \
    X(TypedDebug, LocalCommand, "##dbg ", Prefix, LocalModerator, nullptr, Dock, typedDebug)                     \
    X(TypedVersion, LocalCommand, "?version", Exact, LocalModerator, nullptr, Dock, typedVersion)

enum class ChatCommandKind { ChatLine, ClientCommand, ServerCommand, LocalCommand };
enum class ChatCommandMatch { Exact, ExactCase, Prefix, Named };
enum class ChatCommandSender {
    Anyone,
    Host,
    HostOrModerator,
    RecorderOrPlayback,
    SupportParty,
    PinParty,
    ControlParty,
    ControlHolder,
    ModeratorReporting,
    Server,
    ServerReporting,
    LocalModerator
};

#define KR_CHAT_COMMAND_ID(id, kind, word, match, sender, refusal, owner, handler) id,
enum class ChatCommandId { KR_CHAT_COMMANDS(KR_CHAT_COMMAND_ID) };
#undef KR_CHAT_COMMAND_ID

struct ChatCommand
{
    ChatCommandId id;
    ChatCommandKind kind;
    const char *word;
    ChatCommandMatch match;
    ChatCommandSender sender;
    const char *refusal;
};

class ChatCommandTable
{
public:
    // Every row, in the table's order.
    static const ChatCommand *rows(int *count);
    // The first row of the kind that matches the text (Named rows left out), null for none.
    static const ChatCommand *find(ChatCommandKind kind, const QString &text);
    // The named client command of that name, null for none.
    static const ChatCommand *findNamed(const QString &name);
    // What follows the row's word in a text it matched (empty for the exact matches), untrimmed.
    static QString argument(const ChatCommand &row, const QString &text);
    // The text a refusal of the row is logged under; word is the command's first word for a row
    // whose refusal text names one.
    static QString refusalText(const ChatCommand &row, const QString &text, const QString &word);
};
