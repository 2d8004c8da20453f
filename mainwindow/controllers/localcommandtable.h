#pragma once
// LocalCommandTable: the words of the short diagnostic and tuning commands in one table: the word,
// how a command's word matches it, which argument it takes, who may send it, the setting it writes
// and the interpreter's handler. A command is a word and at most one argument (see
// LocalCommandInterpreter::split); it comes typed into the local chat panel, in a host's or
// moderator's "##dbg" line, or in the data server's "cmd:". LocalCommandInterpreter runs the rows
// through a handler table built from this list, so a new word is one row below plus its handler
// there (the build fails without it).
//
// Matches: Exact is the whole word, Prefix its start ("c:option"); both ignore case. Rows are
// tried in order, the first that matches both word and argument answers.
//
// Arguments (the first word after the command word):
//   Any       with or without one
//   Required  only with one
//   None      only without one
//   OnOff     only "on" or "off", in any case
//
// Senders: the trust rule, applied by remoteMayRun() alone.
//   AnySource  also from a peer's "##dbg" line or the server's "cmd:": the words that report the version
//   LocalOnly  only typed here; from elsewhere the command is refused, as an unknown word is
//
// Setting: the key the word writes, or null.

#include <QtCore/QString>

// X(id, word, match, argument, sender, setting, handler)
#define KR_LOCAL_COMMANDS(X)                                                                                     \
    X(Version, "version", Exact, Any, AnySource, nullptr, reportVersion)                                        \
    X(Info, "info", Exact, Any, AnySource, nullptr, reportVersion)                                              \
    X(Stats, "stats", Exact, Any, AnySource, nullptr, reportVersion)                                            \
    X(Open, "open", Exact, Any, LocalOnly, nullptr, restoreWindow)                                              \
    X(Upgrade, "upgrade", Exact, Any, LocalOnly, nullptr, ignore)                                               \
    X(Mute, "mute", Exact, Any, LocalOnly, nullptr, muteLocal)                                                  \
    X(Unmute, "unmute", Exact, Any, LocalOnly, nullptr, muteLocal)                                              \
    X(VoiceServer, "customvoipip", Exact, Any, LocalOnly, "custom_voipServerAddress", setVoiceSetting)          \
    X(VoiceUser, "customvoipuser", Exact, Any, LocalOnly, "custom_voipUser", setVoiceSetting)                   \
    X(VoiceCallerId, "customvoipcallid", Exact, Any, LocalOnly, "custom_voipCallerid", setVoiceSetting)         \
    X(VoicePassword, "customvoippwd", Exact, Any, LocalOnly, "custom_voipPassword", setVoicePassword)           \
    X(TestServer, "testserver", Exact, Any, LocalOnly, "custom_voipTestServerAddress", setTestServer)          \
    X(TestSvr, "testsvr", Exact, Any, LocalOnly, "custom_voipTestServerAddress", setTestServer)                \
    X(UploadLogs, "uploadlogs", Exact, Any, LocalOnly, nullptr, uploadLogs)                                     \
    X(UploadScreenshot, "uploadscreenshot", Exact, Any, LocalOnly, nullptr, uploadScreenshot)                   \
    X(Emoticons, ".emoticons", Exact, OnOff, LocalOnly, nullptr, setEmoticons)                                  \
    X(Debug, "debug", Exact, Required, LocalOnly, "custom_debug", setDebugOption)                               \
    X(DebugConsole, "debug-console", Exact, Required, LocalOnly, "custom_debug_console", setDebugOption)        \
    X(DebugToLog, "debug-to-log", Exact, Required, LocalOnly, "custom_debug_to_log", setDebugOption)            \
    X(InLatency, "inlatency", Exact, Required, LocalOnly, nullptr, setLatency)                                  \
    X(OutLatency, "outlatency", Exact, Required, LocalOnly, nullptr, setLatency)                                \
    X(ColorTolerance, "colortolerance", Exact, Required, LocalOnly, nullptr, setColorTolerance)                 \
    X(UseGip, "usegip", Exact, Required, LocalOnly, nullptr, setUseGip)                                         \
    X(UseJp2k, "usejp2k", Exact, Required, LocalOnly, nullptr, setUseJp2k)                                      \
    X(UseDriver, "usedriver", Exact, Required, LocalOnly, nullptr, setCaptureDriver)                            \
    X(UseGdi, "usegdi", Exact, Required, LocalOnly, nullptr, setCaptureDriver)                                  \
    X(StartOption, "c:", Prefix, None, LocalOnly, nullptr, runStartOption)                                      \
    X(StartOptionEquals, "c=", Prefix, None, LocalOnly, nullptr, runStartOption)                                \
    X(NoUpdate, "nc", Exact, None, LocalOnly, nullptr, sayNoUpdate)                                             \
    X(Dump, "dump", Exact, None, LocalOnly, nullptr, crashReport)                                               \
    X(Crash, "crash", Exact, None, LocalOnly, nullptr, crashReport)

enum class LocalCommandMatch { Exact, Prefix };
enum class LocalCommandArgument { Any, Required, None, OnOff };
enum class LocalCommandSender { AnySource, LocalOnly };
enum class LocalCommandSource {
    Local, // typed by the local user: every word
    Remote // a peer's "##dbg" line or the server's "cmd:"
};

#define KR_LOCAL_COMMAND_ID(id, word, match, argument, sender, setting, handler) id,
enum class LocalCommandId { KR_LOCAL_COMMANDS(KR_LOCAL_COMMAND_ID) };
#undef KR_LOCAL_COMMAND_ID

struct LocalCommand
{
    LocalCommandId id;
    const char *word;
    LocalCommandMatch match;
    LocalCommandArgument argument;
    LocalCommandSender sender;
    const char *setting;
};

class LocalCommandTable
{
public:
    // Every row, in the table's order.
    static const LocalCommand *rows(int *count);
    // The first row that matches the command's word and argument, null for none.
    static const LocalCommand *find(const QString &word, const QString &argument);
    // Whether a command from a peer or the server may run that row (null: no row).
    static bool remoteMayRun(const LocalCommand *row);
    // What follows the row's word in the command's word (empty for the exact matches).
    static QString wordRest(const LocalCommand &row, const QString &word);
};
