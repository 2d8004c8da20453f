/*
 * Runs one typed or received text command at a time. The text is split into a word and an
 * argument, the pair is matched to a table row, the row is checked against the command's source,
 * and the row's id picks the handler. Handlers get the row and the texts by reference and act
 * through the host, the settings store or the preferences. The object itself holds nothing but the
 * host reference, so one command leaves no state here for the next.
 */
#include "mainwindow/controllers/localcommandinterpreter.h"

#include "app/core/kr.h"
#include "app/core/krlog.h"
#include "app/core/krsecretstore.h"
#include "app/core/pref.h"
#include "mainwindow/clientversion.h"
#include "mainwindow/controllers/ichatcommandhost.h"

namespace {
// A decimal number, 0 when the text is not one.
int number(const QString &text)
{
    // "12" gives 12, while "12ms" or "on" gives 0, so callers cannot tell bad text from a typed 0.
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? value : 0;
}

// The settings store, the preferences and the sharing client answer HRESULT-style codes.
KrResult<void> applied(long code, const QString &what)
{
    // Zero and positive codes count as success; only a negative one becomes an error.
    if (code >= 0)
        return {};
    return KrError(KrError::Failed, QStringLiteral("'%1' not applied").arg(what));
}
} // namespace

// The host is kept by reference and must outlive the interpreter.
LocalCommandInterpreter::LocalCommandInterpreter(ILocalCommandHost &host) : m_host(host) {}

void LocalCommandInterpreter::split(const QString &command, QString *word, QString *argument)
{
    // "debug  on now" gives the word "debug" and the argument "on": the extra blank is trimmed and
    // "now" is dropped. A leading blank is found at position 0 and leaves an empty word, which
    // matches no row.
    const int blank = command.indexOf(QLatin1Char(' '));
    if (blank < 0) {
        *word = command;
        argument->clear();
        return;
    }
    *word = command.left(blank);
    *argument = command.mid(blank + 1).trimmed().section(QLatin1Char(' '), 0, 0);
}

bool LocalCommandInterpreter::remoteMayRun(const QString &command)
{
    // Splits and looks up exactly as RunLocalCommand does, so both reach the same verdict on a
    // command.
    QString word, argument;
    split(command, &word, &argument);
    return LocalCommandTable::remoteMayRun(LocalCommandTable::find(word, argument));
}

LocalCommandInterpreter::Handler LocalCommandInterpreter::handlerOf(LocalCommandId id)
{
#define KR_LOCAL_COMMAND_HANDLER(id, word, match, argument, sender, setting, handler) &LocalCommandInterpreter::handler,
    // Built from the same list as LocalCommandId, so a row's id is also its index here. Adding a
    // row extends both together.
    static const Handler handlers[] = {KR_LOCAL_COMMANDS(KR_LOCAL_COMMAND_HANDLER)};
#undef KR_LOCAL_COMMAND_HANDLER
    return handlers[int(id)];
}

KrResult<void> LocalCommandInterpreter::RunLocalCommand(const QString &callGuid, const QString &command, QString *output,
                                                        Source source)
{
    // A caller that passes no output still gives the handlers a string to write to.
    QString ignored;
    QString &out = output ? *output : ignored;
    out.clear();
    QString word, argument;
    split(command, &word, &argument);
    const LocalCommand *row = LocalCommandTable::find(word, argument);
    // This check comes before the one for a missing row. Since a null row also fails it, a remote
    // sender gets the same refusal for an unknown word and for a local-only one.
    if (source != Source::Local && !LocalCommandTable::remoteMayRun(row))
        return KrError(KrError::Failed, QStringLiteral("'%1' runs only when typed here").arg(word));
    if (!row)
        return KrError(KrError::NotFound, QStringLiteral("no command '%1' here").arg(word));
    // The call holds references to the locals above, so a handler must not keep it for work done
    // after it returns.
    return (this->*handlerOf(row->id))({*row, callGuid, word, argument, out});
}

KrResult<void> LocalCommandInterpreter::reportVersion(const Call &call)
{
    call.output = ClientVersionDescription();
    return {};
}

KrResult<void> LocalCommandInterpreter::restoreWindow(const Call &)
{
    m_host.restoreWindow();
    return {};
}

KrResult<void> LocalCommandInterpreter::ignore(const Call &) { return {}; }

KrResult<void> LocalCommandInterpreter::muteLocal(const Call &call)
{
    // "mute" and "unmute" share this handler; only the row's id tells them apart.
    return m_host.applyLocalMute(call.row.id == LocalCommandId::Mute);
}

// An empty argument removes the setting.
KrResult<void> LocalCommandInterpreter::setVoiceSetting(const Call &call)
{
    return applied(Kr::setSettingString(QLatin1String(call.row.setting), call.argument), call.word);
}

// The password goes to the system secret store: the settings hold only the store's marker, and
// without a store it is not kept at all.
KrResult<void> LocalCommandInterpreter::setVoicePassword(const Call &call)
{
    const QString key = QLatin1String(call.row.setting);
    const QString what = QLatin1String(call.row.word);
    const QString secret = call.argument.trimmed();
    KrSecretStore *store = Kr::secretStore();
    if (secret.isEmpty())
        return applied(Kr::removeSetting(key), what); // also removes the stored secret
    const QString name = KrSecretStore::nameOf(Kr::settingsApplicationName(), key);
    // The secret is written before the marker below. If the store fails, the function returns here
    // and the setting keeps its earlier value.
    if (!store || !store->isAvailable() || !store->write(name, secret)) {
        KrLog::log(QStringLiteral("Local command: the custom voice password was not kept: no secret store answers"), 1);
        return KrError(KrError::NotReady, QStringLiteral("no secret store for the custom voice password"));
    }
    return applied(Kr::setSettingString(key, Kr::secretMarker()), what);
}

KrResult<void> LocalCommandInterpreter::setTestServer(const Call &call)
{
    // "testserver" and "testsvr" both arrive here, and their rows name the same setting.
    Pref::set(QLatin1String(call.row.setting), call.argument, true, -1, false);
    return {};
}

KrResult<void> LocalCommandInterpreter::uploadLogs(const Call &)
{
    // Success means that the request was handed to the host, not that an upload is finished.
    m_host.uploadLogsLater();
    return {};
}

KrResult<void> LocalCommandInterpreter::uploadScreenshot(const Call &)
{
    m_host.uploadScreenshotLater();
    return {};
}

KrResult<void> LocalCommandInterpreter::setEmoticons(const Call &call)
{
    // The row admits only "on" and "off", so whatever is not "on" here is "off".
    m_host.setEmoticonsEnabled(call.argument.compare(QLatin1String("on"), Qt::CaseInsensitive) == 0);
    return {};
}

// Only "on" itself switches the option on.
KrResult<void> LocalCommandInterpreter::setDebugOption(const Call &call)
{
    // Case counts here: "debug ON" writes false.
    const bool on = call.argument == QLatin1String("on");
    return applied(Pref::set(QLatin1String(call.row.setting), on, true, -1, false), call.word);
}

KrResult<void> LocalCommandInterpreter::setLatency(const Call &call)
{
    const int latency = number(call.argument);
    return call.row.id == LocalCommandId::InLatency ? m_host.setAudioInLatency(latency)
                                                    : m_host.setAudioOutLatency(latency);
}

KrResult<void> LocalCommandInterpreter::setColorTolerance(const Call &call)
{
    m_host.setGipTolerance(number(call.argument));
    return {};
}

KrResult<void> LocalCommandInterpreter::setUseGip(const Call &call)
{
    // The argument is read as a number: "usegip 1" switches it on, "usegip 0" off.
    m_host.setUseGip(number(call.argument) != 0);
    return {};
}

KrResult<void> LocalCommandInterpreter::setUseJp2k(const Call &call)
{
    m_host.setUseJp2k(number(call.argument) != 0);
    return {};
}

// "usedriver 1" and "usegdi 0" switch the capture driver on.
KrResult<void> LocalCommandInterpreter::setCaptureDriver(const Call &call)
{
    const bool nonZero = number(call.argument) != 0;
    m_host.setUseDriver(call.row.id == LocalCommandId::UseDriver ? nonZero : !nonZero);
    return {};
}

KrResult<void> LocalCommandInterpreter::runStartOption(const Call &call)
{
    // "c:abc" hands over "abc". The row takes no argument, so an option that contains a blank
    // finds no row.
    m_host.handleStartOption(LocalCommandTable::wordRest(call.row, call.word));
    return {};
}

KrResult<void> LocalCommandInterpreter::sayNoUpdate(const Call &call)
{
    m_host.sendChatLine(call.callGuid, QStringLiteral("Could not find updated exe"));
    return {};
}

KrResult<void> LocalCommandInterpreter::crashReport(const Call &call)
{
    // The reporter writes a report of the running process; the process goes on.
    if (call.row.id == LocalCommandId::Crash)
        KrLog::log(QStringLiteral("Local command: crash report test requested"), 3);
    // Both "dump" and "crash" end here; "crash" only adds a log line first.
    m_host.generateCrashReport();
    return {};
}
