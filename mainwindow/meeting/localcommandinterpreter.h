#pragma once
// LocalCommandInterpreter: the short diagnostic and tuning commands ("version", "mute",
// "customvoipip …", "debug on", "usegdi 1", "c:<option>", "dump" …): a word and at most one
// argument. Commands reach it from the local chat panel, from a moderator's "##dbg" chat line and
// from the data server's "cmd:"; the caller says how far it trusts the source. Only the words
// typed locally reach the settings, the capture options, uploads, start options and the crash
// reporter; a command from elsewhere runs only the words that report the version.
//
// "customvoippwd" keeps the password in the system secret store: the settings hold only the
// store's marker, and without a store the password is not kept at all.
//
// Threads: GUI thread only.

#include <QtCore/QString>

#include "app/core/krresult.h"

class ILocalCommandHost;

class LocalCommandInterpreter
{
public:
    enum class Source {
        Local, // typed by the local user: every word
        Remote // a peer's "##dbg" line or the server's "cmd:": only version, info and stats
    };

    explicit LocalCommandInterpreter(ILocalCommandHost &host);

    // Fails for a word it does not know (NotFound) or may not run for this source, else as the
    // operation the word calls. output is emptied first and is filled only by "version", "info"
    // and "stats". The text is not trimmed again: a leading blank fails.
    KrResult<void> RunLocalCommand(const QString &callGuid, const QString &command, QString *output, Source source);

    // The command word and its argument (the first blank-separated word after it).
    static void split(const QString &command, QString *word, QString *argument);
    // Words a remote source may run.
    static bool isReportingWord(const QString &word);

private:
    KrResult<void> runWithAnyArgument(const QString &callGuid, const QString &word, const QString &argument,
                                      QString *output, bool *matched);
    KrResult<void> runWithArgument(const QString &word, const QString &argument);
    KrResult<void> runWithoutArgument(const QString &callGuid, const QString &word);
    KrResult<void> setCustomVoipPassword(const QString &password);

    ILocalCommandHost &m_host;
};
