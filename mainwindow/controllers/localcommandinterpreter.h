#pragma once
// LocalCommandInterpreter: the short diagnostic and tuning commands ("version", "mute",
// "customvoipip …", "debug on", "usegdi 1", "c:<option>", "dump" …): a word and at most one
// argument. Commands reach it from the local chat panel, from a moderator's "##dbg" chat line and
// from the data server's "cmd:"; the caller says how far it trusts the source. Only the words
// typed locally reach the settings, the capture options, uploads, start options and the crash
// reporter; a command from elsewhere runs only the words that report the version. The words, and
// who may send each, are the rows of localcommandtable.h; this class holds their handlers.
//
// "customvoippwd" keeps the password in the system secret store: the settings hold only the
// store's marker, and without a store the password is not kept at all.
//
// Threads: GUI thread only.

#include <QtCore/QString>

#include "app/core/krresult.h"
#include "mainwindow/controllers/localcommandtable.h"

class ILocalCommandHost;

class LocalCommandInterpreter
{
public:
    using Source = LocalCommandSource;

    explicit LocalCommandInterpreter(ILocalCommandHost &host);

    // Fails for a word it does not know (NotFound) or may not run for this source, else as the
    // operation the word calls. output is emptied first and is filled only by "version", "info"
    // and "stats". The text is not trimmed again: a leading blank fails.
    KrResult<void> RunLocalCommand(const QString &callGuid, const QString &command, QString *output, Source source);

    // The command word and its argument (the first blank-separated word after it).
    static void split(const QString &command, QString *word, QString *argument);
    // Whether a peer or the server may run the command (untrimmed, as RunLocalCommand takes it).
    static bool remoteMayRun(const QString &command);

private:
    // A command matched to its row.
    struct Call
    {
        const LocalCommand &row;
        const QString &callGuid;
        const QString &word;
        const QString &argument;
        QString &output;
    };
    using Handler = KrResult<void> (LocalCommandInterpreter::*)(const Call &);
    static Handler handlerOf(LocalCommandId id);

    // The handlers the table's rows name.
    KrResult<void> reportVersion(const Call &call);
    KrResult<void> restoreWindow(const Call &call);
    KrResult<void> ignore(const Call &call);
    KrResult<void> muteLocal(const Call &call);
    KrResult<void> setVoiceSetting(const Call &call);
    KrResult<void> setVoicePassword(const Call &call);
    KrResult<void> setTestServer(const Call &call);
    KrResult<void> uploadLogs(const Call &call);
    KrResult<void> uploadScreenshot(const Call &call);
    KrResult<void> setEmoticons(const Call &call);
    KrResult<void> setDebugOption(const Call &call);
    KrResult<void> setLatency(const Call &call);
    KrResult<void> setColorTolerance(const Call &call);
    KrResult<void> setUseGip(const Call &call);
    KrResult<void> setUseJp2k(const Call &call);
    KrResult<void> setCaptureDriver(const Call &call);
    KrResult<void> runStartOption(const Call &call);
    KrResult<void> sayNoUpdate(const Call &call);
    KrResult<void> crashReport(const Call &call);

    ILocalCommandHost &m_host;
};
