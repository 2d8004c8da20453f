/*
 * Takes a command line apart into a word and one argument and carries it out as a settings write
 * or a host call. The source is checked first: a remote command gets past that gate only with a
 * word that reports the version. The word is then tried against the commands that accept any
 * argument; only when none of them claims it does the presence of an argument decide which of two
 * further lists is searched. Words match as a whole and without regard to case, and a word that no
 * list knows ends as NotFound.
 */
#include "mainwindow/meeting/localcommandinterpreter.h"

#include "app/core/kr.h"
#include "app/core/krlog.h"
#include "app/core/krsecretstore.h"
#include "app/core/pref.h"
#include "mainwindow/clientversion.h"
#include "mainwindow/meeting/ichatcommandhost.h"

namespace {
bool isCommandWord(const QString &word, const char *name) { return word.compare(QLatin1String(name), Qt::CaseInsensitive) == 0; }

// A decimal number, 0 when the text is not one.
int number(const QString &text)
{
    // toInt() refuses trailing text and values beyond int, so "40ms" gives 0, while "-5" stays -5.
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? value : 0;
}

// The settings store, the preferences and the sharing client answer HRESULT-style codes.
KrResult<void> applied(long code, const QString &what)
{
    // Only negative codes are failures; a positive one, such as 1, still counts as applied.
    if (code >= 0)
        return {};
    return KrError(KrError::Failed, QStringLiteral("'%1' not applied").arg(what));
}

// NotFound sets an unknown word apart from Failed, which a refused source or a rejected settings
// write gives.
KrResult<void> unknownWord(const QString &word)
{
    return KrError(KrError::NotFound, QStringLiteral("no command '%1' here").arg(word));
}

// Command word, then the settings key it writes. The argument is stored as typed, so the word
// alone hands the key an empty string.
const char *const kVoiceSettings[][2] = {
    {"customvoipip", "custom_voipServerAddress"},
    {"customvoipuser", "custom_voipUser"},
    {"customvoipcallid", "custom_voipCallerid"},
};
} // namespace

LocalCommandInterpreter::LocalCommandInterpreter(ILocalCommandHost &host) : m_host(host) {}

void LocalCommandInterpreter::split(const QString &command, QString *word, QString *argument)
{
    // "inlatency  40 ms" gives "inlatency" and "40": trimming drops the second blank, and
    // section() keeps only the first word of the rest.
    const int blank = command.indexOf(QLatin1Char(' '));
    if (blank < 0) {
        *word = command;
        // Cleared because the caller's string may hold old text, and an empty argument later
        // selects runWithoutArgument().
        argument->clear();
        return;
    }
    *word = command.left(blank);
    *argument = command.mid(blank + 1).trimmed().section(QLatin1Char(' '), 0, 0);
}

bool LocalCommandInterpreter::isReportingWord(const QString &word)
{
    return isCommandWord(word, "version") || isCommandWord(word, "info") || isCommandWord(word, "stats");
}

KrResult<void> LocalCommandInterpreter::RunLocalCommand(const QString &callGuid, const QString &command, QString *output,
                                                        Source source)
{
    // A caller that passes no output gets a local dummy, so the code below can write without
    // testing for null.
    QString ignored;
    QString &out = output ? *output : ignored;
    out.clear();
    QString word, argument;
    split(command, &word, &argument);
    // Tested on the word alone and before any lookup: a remote "version x" passes, and a remote
    // unknown word answers Failed, not NotFound.
    if (source != Source::Local && !isReportingWord(word))
        return KrError(KrError::Failed, QStringLiteral("'%1' runs only when typed here").arg(word));
    bool matched = false;
    // matched tells a known word whose operation failed from a word not listed there. Going by the
    // result alone would send a failed "mute" on into the next list.
    KrResult<void> result = runWithAnyArgument(callGuid, word, argument, &out, &matched);
    if (matched)
        return result;
    // A word used in the wrong form ends as unknown: "debug" without a value, or "dump now".
    return argument.isEmpty() ? runWithoutArgument(callGuid, word) : runWithArgument(word, argument);
}

KrResult<void> LocalCommandInterpreter::runWithAnyArgument(const QString &callGuid, const QString &word,
                                                           const QString &argument, QString *output, bool *matched)
{
    Q_UNUSED(callGuid);
    *matched = true;
    if (isReportingWord(word)) {
        *output = ClientVersionDescription();
        return {};
    }
    if (isCommandWord(word, "open")) {
        m_host.restoreWindow();
        return {};
    }
    if (isCommandWord(word, "upgrade"))
        return {};
    if (isCommandWord(word, "mute") || isCommandWord(word, "unmute"))
        return m_host.applyLocalMute(isCommandWord(word, "mute"));
    for (const auto &entry : kVoiceSettings) {
        if (isCommandWord(word, entry[0]))
            return applied(Kr::setSettingString(QLatin1String(entry[1]), argument), word);
    }
    if (isCommandWord(word, "customvoippwd"))
        return setCustomVoipPassword(argument);
    if (isCommandWord(word, "testserver") || isCommandWord(word, "testsvr")) {
        Pref::set(QStringLiteral("custom_voipTestServerAddress"), argument, true, -1, false);
        return {};
    }
    if (isCommandWord(word, "uploadlogs")) {
        m_host.uploadLogsLater();
        return {};
    }
    if (isCommandWord(word, "uploadscreenshot")) {
        m_host.uploadScreenshotLater();
        return {};
    }
    // ".emoticons on" and ".emoticons off": the word and its argument.
    if (isCommandWord(word, ".emoticons") && (argument.compare(QLatin1String("on"), Qt::CaseInsensitive) == 0
                                   || argument.compare(QLatin1String("off"), Qt::CaseInsensitive) == 0)) {
        // Only "on" or "off" gets here, so one comparison is enough; any other argument leaves the
        // word unmatched.
        m_host.setEmoticonsEnabled(argument.compare(QLatin1String("on"), Qt::CaseInsensitive) == 0);
        return {};
    }
    *matched = false;
    // RunLocalCommand() drops this result while matched is false and goes on searching.
    return unknownWord(word);
}

KrResult<void> LocalCommandInterpreter::runWithArgument(const QString &word, const QString &argument)
{
    // Exact and case-sensitive, unlike the command word: "debug ON" and "debug 1" both write
    // false.
    const bool on = argument == QLatin1String("on");
    if (isCommandWord(word, "debug"))
        return applied(Pref::set(QStringLiteral("custom_debug"), on, true, -1, false), word);
    if (isCommandWord(word, "debug-console"))
        return applied(Pref::set(QStringLiteral("custom_debug_console"), on, true, -1, false), word);
    if (isCommandWord(word, "debug-to-log"))
        return applied(Pref::set(QStringLiteral("custom_debug_to_log"), on, true, -1, false), word);
    if (isCommandWord(word, "inlatency"))
        return m_host.setAudioInLatency(number(argument));
    if (isCommandWord(word, "outlatency"))
        return m_host.setAudioOutLatency(number(argument));
    if (isCommandWord(word, "colortolerance")) {
        m_host.setGipTolerance(number(argument));
        return {};
    }
    if (isCommandWord(word, "usegip")) {
        m_host.setUseGip(number(argument) != 0);
        return {};
    }
    if (isCommandWord(word, "usejp2k")) {
        m_host.setUseJp2k(number(argument) != 0);
        return {};
    }
    if (isCommandWord(word, "usedriver")) {
        m_host.setUseDriver(number(argument) != 0);
        return {};
    }
    // The reverse of "usedriver" on the same switch: "usegdi 1" turns the driver off, "usegdi 0"
    // turns it on.
    if (isCommandWord(word, "usegdi")) {
        m_host.setUseDriver(number(argument) == 0);
        return {};
    }
    return unknownWord(word);
}

KrResult<void> LocalCommandInterpreter::runWithoutArgument(const QString &callGuid, const QString &word)
{
    // The option is glued to its two-character prefix: "c:s" hands over "s". With a blank inside,
    // the text counts as word and argument and never arrives here.
    if (word.startsWith(QLatin1String("c:"), Qt::CaseInsensitive)
        || word.startsWith(QLatin1String("c="), Qt::CaseInsensitive)) {
        m_host.handleStartOption(word.mid(2));
        return {};
    }
    if (isCommandWord(word, "nc")) {
        m_host.sendChatLine(callGuid, QStringLiteral("Could not find updated exe"));
        return {};
    }
    if (isCommandWord(word, "dump")) {
        m_host.generateCrashReport();
        return {};
    }
    if (isCommandWord(word, "crash")) {
        // The reporter writes a report of the running process; the process goes on.
        KrLog::log(QStringLiteral("Local command: crash report test requested"), 3);
        m_host.generateCrashReport();
        return {};
    }
    return unknownWord(word);
}

KrResult<void> LocalCommandInterpreter::setCustomVoipPassword(const QString &password)
{
    const QString key = QStringLiteral("custom_voipPassword");
    const QString secret = password.trimmed();
    KrSecretStore *store = Kr::secretStore();
    // Tested before the store, so that a password can be removed even when no store is available.
    if (secret.isEmpty())
        return applied(Kr::removeSetting(key), QStringLiteral("customvoippwd")); // also removes the stored secret
    const QString name = KrSecretStore::nameOf(Kr::settingsApplicationName(), key);
    // The tests run left to right, so write() is reached only on an available store. Failing here
    // leaves the setting untouched.
    if (!store || !store->isAvailable() || !store->write(name, secret)) {
        KrLog::log(QStringLiteral("Local command: the custom voice password was not kept: no secret store answers"), 1);
        return KrError(KrError::NotReady, QStringLiteral("no secret store for the custom voice password"));
    }
    // The marker is written after the secret, so it is never set for a password that the store
    // refused.
    return applied(Kr::setSettingString(key, Kr::secretMarker()), QStringLiteral("customvoippwd"));
}
