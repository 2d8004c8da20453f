/*
 * Turns the text that arrives in a meeting into actions: chat lines, client commands and server
 * commands come in through three slots and are shown, applied through the host interface, or
 * refused. A client command is taken apart by its prefix, then checked by entitled(), which ranks
 * the sender from the participant dock and the roles object, and then carried out. Server commands
 * carry newline-separated fields and drive voice legs, muting and reporting commands. Roles,
 * senders already refused and the state of the PIN entry persist between messages, so callEnded()
 * has to run before the next call. The dock and the roles may be missing; senders then count as
 * unknown or without rank.
 */
#include "mainwindow/meeting/chatcommandcontroller.h"

#include "app/core/kr.h"
#include "app/core/krlog.h"
#include "mainwindow/clientversion.h"
#include "mainwindow/meeting/ichatcommandhost.h"
#include "mainwindow/meeting/localcommandinterpreter.h"
#include "meeting/meetingroles.h"
#include "panels/participants/cparticipant.h"
#include "panels/participants/participantlistdockwidget.h"
#include "platform/krresult.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QUuid>

namespace {

// Prefixes and command words match in any letter case, while values such as "true" and "reject"
// are compared exactly further down: "C:Mute:1" is understood, "reject" written as "Reject" is not
// a rejection.
bool startsWith(const QString &text, const char *prefix) { return text.startsWith(QLatin1String(prefix), Qt::CaseInsensitive); }

bool is(const QString &text, const char *word) { return text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0; }

// The text as it may reach the log: a remote-support PIN, scrambled or not, never does.
QString loggable(const QString &text)
{
    // Everything from the PIN on is cut, not just its digits, since its length or a trailing part
    // would tell something too: "PIN=4711 x" becomes "PIN=***". The 4 is the length of "PIN=".
    const int pin = text.indexOf(QLatin1String("PIN="), 0, Qt::CaseInsensitive);
    return pin < 0 ? text : text.left(pin + 4) + QLatin1String("***");
}
} // namespace

// The host and the interpreter are kept by reference and must outlive the controller;
// MainWindowParts declares both ahead of it. The dock may be null here and come later through
// setParticipantDock().
ChatCommandController::ChatCommandController(IChatCommandHost &host, LocalCommandInterpreter &interpreter,
                                             ParticipantListDockWidget *participants, QObject *parent)
    : QObject(parent), m_host(host), m_interpreter(interpreter), m_participants(participants)
{
}

ChatCommandController::~ChatCommandController() = default;

void ChatCommandController::setParticipantDock(ParticipantListDockWidget *participants) { m_participants = participants; }

// Until roles are set, sender() finds neither hosts nor moderators, so commands that need such a
// rank are refused.
void ChatCommandController::setRoles(MeetingRoles *roles) { m_roles = roles; }

// Forgets what belonged to one call. Without it a host or moderator of the last meeting would keep
// the rank, and a sender refused there would be ignored in the next one without the single log
// line.
void ChatCommandController::callEnded()
{
    if (m_roles)
        m_roles->clear();
    m_refusedSenders.clear();
    m_pinRequester.clear();
}

// --- Parsing ---

QString ChatCommandController::serverCommandField(const QString &text, const QString &name)
{
    // The leading newline and the trailing colon make the name match as a whole field at the start
    // of a line, so "cid" is not found inside another name. A field on the very first line is not
    // found, as that line holds the command word.
    const QString needle = QLatin1Char('\n') + name + QLatin1Char(':');
    const int at = text.indexOf(needle);
    if (at < 0)
        return QString();
    const int start = at + needle.size();
    // The last field has no newline after it; the length -1 then takes the rest of the text. In
    // "enter:\ncname:Ann\ncid:12", "cname" gives "Ann" and "cid" gives "12".
    const int end = text.indexOf(QLatin1Char('\n'), start);
    return text.mid(start, end < 0 ? -1 : end - start).trimmed();
}

CVoiceParticipant ChatCommandController::voiceParticipantFrom(const QString &text)
{
    CVoiceParticipant leg;
    leg.n = serverCommandField(text, QStringLiteral("cname"));
    leg.i = serverCommandField(text, QStringLiteral("cid"));
    leg.c = serverCommandField(text, QStringLiteral("chan"));
    leg.g = QUuid(serverCommandField(text, QStringLiteral("guid")));
    // Just the exact text "true" mutes; a missing field gives an empty string and so an unmuted
    // leg.
    leg.m = serverCommandField(text, QStringLiteral("mute")) == QLatin1String("true");
    // The bridge names a client's own voice leg by the client identifier.
    const QUuid named(leg.n);
    // An explicit guid field wins. Without one, a cname that parses as a guid is moved into g, so
    // that voiceCommand() can match the leg to a client, and the name becomes the marker "$:"
    // instead of showing a raw identifier.
    if (leg.g.isNull() && !named.isNull()) {
        leg.g = named;
        leg.n = QStringLiteral("$:");
    }
    return leg;
}

void ChatCommandController::splitClientCommand(const QString &text, QString *name, QString *value)
{
    // Splits at the first colon, so the value may hold more of them: "remotepin:PIN=a:b" gives
    // "remotepin" and "PIN=a:b". Without a colon both results are the whole text, so "version"
    // arrives with the value "version", not an empty one.
    const int colon = text.indexOf(QLatin1Char(':'));
    if (colon < 0) {
        *name = text;
        *value = text;
        return;
    }
    *name = text.left(colon);
    *value = text.mid(colon + 1);
}

// --- Senders ---

ChatCommandController::Sender ChatCommandController::sender(const QString &callGuid) const
{
    // Starts out unknown and without rank, and stays so for an empty call id, a missing dock, a
    // call not in the list, or the local participant. A command that claims to come from ourselves
    // therefore gains nothing.
    Sender s;
    CParticipant *p = nullptr;
    if (!callGuid.isEmpty() && m_participants && m_participants->findParticipantByCallGuid(callGuid, &p) >= 0 && p
        && !p->isLocal()) {
        s.known = true;
        // The roles the service vouches for; the participant's own marks only show.
        const CParticipant *local = m_participants->localParticipant();
        // While the local participant hosts, nobody else is accepted as host, whatever the roles
        // object says of them.
        const bool localHosts = local && local->attribute(Host);
        s.host = m_roles && !localHosts && m_roles->isHost(callGuid);
        // A participant's own Moderator mark counts just when the sender is already accepted as
        // host; for others the service must have confirmed it.
        s.moderator = m_roles && (m_roles->isConfirmedModerator(callGuid) || (s.host && p->attribute(Moderator)));
        s.displayName = p->displayName();
    }
    return s;
}

bool ChatCommandController::sameCall(const QString &a, const QString &b) const
{
    // Two empty ids are not the same call. Otherwise a sender without an id would match a
    // presenter, controller or recorder that is not set.
    if (a.trimmed().isEmpty() || b.trimmed().isEmpty())
        return false;
    const QUuid x(a.trimmed()), y(b.trimmed());
    // If either side is a guid both are compared as guids, so letter case and braces don't matter,
    // and a guid never equals plain text, which parses to the null guid. Plain text on both sides
    // is compared as text.
    if (!x.isNull() || !y.isNull())
        return x == y;
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

// The one place that decides who may send what; a new command that changes anything locally needs
// its own rule here, because names not listed pass for every sender, even an unknown one.
bool ChatCommandController::entitled(const QString &callGuid, const QString &name, const QString &value) const
{
    const Sender s = sender(callGuid);
    const bool boss = s.known && (s.host || s.moderator);
    if (is(name, "moderator"))
        return s.known && s.host;
    if (is(name, "mute") || is(name, "zap") || is(name, "end"))
        return boss;
    // The value is either "reject", the presenter's answer to our request, or the call that is to
    // get control. An ordinary participant may ask for their own call alone; a host or moderator
    // may name another one.
    if (is(name, "remotecontrol")) {
        if (value == QLatin1String("reject"))
            return boss || sameCall(callGuid, m_host.presenterCallGuid());
        return boss || (s.known && sameCall(value, callGuid));
    }
    // An ordinary participant may give up control just while holding it: the value, the sender and
    // the current controller must all be the same call.
    if (is(name, "revokecontrol"))
        return boss || (s.known && sameCall(value, callGuid) && sameCall(callGuid, m_host.controllerCallGuid()));
    if (is(name, "remotesupport")) {
        if (value == QLatin1String("reject"))
            return m_host.isSupportPartner(callGuid);
        return s.known && s.moderator && sameCall(value, callGuid);
    }
    // Two directions share this name. A value starting with "PIN=" is an answer, accepted while we
    // wait for one and from the call we wait for; any other value is a support partner asking us
    // for a PIN and must name the partner's own call.
    if (is(name, "remotepin")) {
        if (startsWith(value, "PIN="))
            return m_host.isPinWaitOpen() && sameCall(callGuid, m_host.pendingSupportRequester());
        return m_host.isSupportPartner(callGuid) && sameCall(value, callGuid);
    }
    if (is(name, "recorder:duration:"))
        return sameCall(callGuid, m_host.recorderCallGuid()) || sameCall(callGuid, m_host.playbackCallGuid());
    // Harmless or unknown names, such as "version", need no rank; HandleClientCommand() answers
    // them, at worst with "not_supported".
    return true;
}

void ChatCommandController::refuse(const QString &callGuid, const QString &what)
{
    // Notes one refusal per sender until callEnded(), so that repeated commands cannot flood the
    // log. Trimming and upper case make different spellings of an id one key.
    const QString key = callGuid.trimmed().toUpper();
    if (m_refusedSenders.contains(key))
        return;
    m_refusedSenders.insert(key);
    KrLog::log(QStringLiteral("Data: command '%1' from call:%2 ignored: the sender is not entitled to it "
                              "(later ones from this sender are ignored without a note)")
                   .arg(loggable(what).left(64), callLabel(callGuid)),
               1);
}

// Gives the name of a call for the log: "*ME*" for our own, "<null>" for an empty or unparsable
// id, otherwise the id itself.
QString ChatCommandController::callLabel(const QString &callGuid) const
{
    if (QUuid(callGuid).isNull() && callGuid.trimmed().isEmpty())
        return QStringLiteral("<null>");
    if (sameCall(callGuid, m_host.localCallGuid()))
        return QStringLiteral("*ME*");
    if (QUuid(callGuid).isNull())
        return QStringLiteral("<null>");
    return callGuid;
}

void ChatCommandController::logDetail(const QString &text) const
{
    if (m_host.participantDetail())
        KrLog::log(text, 0);
}

// --- Outgoing ---

void ChatCommandController::SendChat(const QString &callGuid, const QString &text) { m_host.sendChatLine(callGuid, text); }

long ChatCommandController::SendCommandReply(const QString &callGuid, const QString &name, const QString &value)
{
    // The "r:" marks an answer. SlotCVClientCommandReceived() drops commands that start with it,
    // which keeps two clients from answering each other without end.
    return m_host.sendClientCommand(callGuid, QStringLiteral("r:") + name, value);
}

long ChatCommandController::SendCommandOutput(const QString &callGuid, const QString &text)
{
    // An empty id means the command was typed here, so the output is shown locally. An id that is
    // the null guid or no guid matches neither branch and the output is dropped; server commands
    // rely on this.
    if (callGuid.isEmpty())
        m_host.showLocalLine(text);
    else if (!QUuid(callGuid).isNull())
        m_host.sendChatLine(callGuid, text);
    return 0;
}

void ChatCommandController::SlotSendStatus(const QString &callGuid, const QString &status)
{
    if (!m_host.hasSharingClient() || status.isEmpty())
        return;
    m_host.sendStatus(callGuid, status);
}

void ChatCommandController::SlotSendVersion(const QString &callGuid)
{
    if (m_host.hasSharingClient())
        m_host.sendVersion(callGuid);
}

// --- Chat lines ---

void ChatCommandController::SlotCVChatReceived(const QString &callGuid, const QString &text, bool isPrivate)
{
    const QString line = text.trimmed();
    // Lines starting with "##" are never shown as chat. "##dbg " and "###dbg " carry a command
    // after 6 or 7 characters; other "##" lines end here silently.
    if (line.startsWith(QLatin1String("##"))) {
        QString command;
        if (startsWith(line, "##dbg "))
            command = line.mid(6).trimmed();
        else if (startsWith(line, "###dbg "))
            command = line.mid(7).trimmed();
        else
            return;
        const Sender s = sender(callGuid);
        QString word, argument;
        LocalCommandInterpreter::split(command, &word, &argument);
        // Rank alone is not enough: a host or moderator can run reporting words and nothing else
        // from afar. The refusal logs the word without its argument.
        if (!s.known || !(s.host || s.moderator) || !LocalCommandInterpreter::isReportingWord(word)) {
            refuse(callGuid, QStringLiteral("##dbg ") + word);
            return;
        }
        QString output;
        const long result =
            m_interpreter.RunLocalCommand(callGuid, command, &output, LocalCommandInterpreter::Source::Remote);
        // A failed command (negative result) sends nothing back to the sender, not even output it
        // had already produced.
        if (result >= 0 && !output.isEmpty())
            SendCommandOutput(callGuid, output);
        return;
    }
    if (is(line, ".emoticons on") || is(line, ".emoticons off")) {
        m_host.setEmoticonsEnabled(is(line, ".emoticons on"));
        return;
    }
    m_host.drawAttention();
    // Passes on the text as received; the trimmed copy serves the comparisons above.
    m_host.showChatLine(callGuid, text, isPrivate);
}

// --- Client commands ---

void ChatCommandController::SlotCVClientCommandReceived(const QString &callGuid, const QString &text, bool isPrivate)
{
    logDetail(QStringLiteral("Data: Client Command Received(%1, call:%2) '%3'")
                  .arg(isPrivate ? QStringLiteral("PRIVATE") : QStringLiteral("public"), callLabel(callGuid),
                       loggable(text)));
    // These two are bare words without prefix, so they must match the whole text; they are tested
    // before the prefixed forms.
    if (is(text, "zap") || is(text, "end")) {
        if (!entitled(callGuid, text, QString())) {
            refuse(callGuid, text);
            return;
        }
        // Before the box: the server may close the call while the box waits for its OK.
        m_host.endAnnounced(text);
        m_host.showInfo(is(text, "zap") ? QStringLiteral("E0010302: ") + QCoreApplication::translate("tq4", "You were disconnected by a moderator")
                                        : QStringLiteral("E0010303: ") + QCoreApplication::translate("tq4", "The meeting was ended by a moderator"));
        return;
    }
    if (startsWith(text, "recorder:duration:")) {
        if (!entitled(callGuid, QStringLiteral("recorder:duration:"), QString())) {
            refuse(callGuid, QStringLiteral("recorder:duration:"));
            return;
        }
        // The duration follows the 18 characters of the prefix: "recorder:duration:90" sets 90.
        // Text that is not a number sets 0.
        bool ok = false;
        const qint64 seconds = text.mid(18).toLongLong(&ok);
        m_host.setPlaybackDuration(ok ? seconds : 0);
        return;
    }
    if (startsWith(text, "s:")) {
        applyStatus(callGuid, text.mid(2));
        return;
    }
    if (startsWith(text, "v:")) {
        setVersion(callGuid, text.mid(2));
        return;
    }
    // Takes off "c:" and, unless the rest is an answer, splits it: "c:mute:1" reaches
    // HandleClientCommand() as "mute" and "1". Text that fits none of the prefixes is ignored.
    if (startsWith(text, "c:")) {
        const QString rest = text.mid(2);
        if (startsWith(rest, "r:"))
            return; // an answer is never answered
        QString name, value;
        splitClientCommand(rest, &name, &value);
        HandleClientCommand(callGuid, name, value, isPrivate);
    }
}

void ChatCommandController::applyStatus(const QString &callGuid, const QString &status)
{
    if (!m_participants)
        return;
    // The dock goes first, since the Host mark read below is taken from the participant it has
    // just updated.
    m_participants->applyParticipantStatus(callGuid, status);
    CParticipant *p = nullptr;
    // Host claims are weighed for a remote participant whose own call id equals the sender's; a
    // looser match by the dock's search must not give the rank to another call.
    if (!m_roles || m_participants->findParticipantByCallGuid(callGuid, &p) < 0 || !p || p->isLocal()
        || QUuid(p->callGuid()) != QUuid(callGuid.trimmed()))
        return;
    const CParticipant *local = m_participants->localParticipant();
    // The lambda answers whether a call is still listed. It holds the dock through a guarded
    // pointer, so if the dock is gone the answer is no instead of a dangling access.
    QPointer<ParticipantListDockWidget> dock = m_participants;
    m_roles->claimHost(callGuid, p->attribute(Host), local && local->attribute(Host), [dock](const QString &call) {
        CParticipant *q = nullptr;
        return dock && dock->findParticipantByCallGuid(call, &q) >= 0 && q;
    });
}

void ChatCommandController::setVersion(const QString &callGuid, const QString &rest)
{
    CParticipant *p = nullptr;
    if (!m_participants || m_participants->findParticipantByCallGuid(callGuid, &p) < 0 || !p)
        return;
    // Empty parts are kept so that positions hold: "7.1::x" sets the first text, empties the
    // second and sets the third. Texts without a part keep their old value, and parts beyond the
    // fourth are ignored.
    const QStringList parts = rest.trimmed().split(QLatin1Char(':'), Qt::KeepEmptyParts);
    if (parts.size() > 0)
        p->setInfoText1(parts.at(0).trimmed());
    if (parts.size() > 1)
        p->setInfoText2(parts.at(1));
    if (parts.size() > 2)
        p->setInfoText3(parts.at(2));
    if (parts.size() > 3)
        p->setInfoText4(parts.at(3));
}

long ChatCommandController::HandleClientCommand(const QString &callGuid, const QString &name, const QString &value,
                                                bool isPrivate)
{
    KrLog::log(QStringLiteral("Incoming Command: call:%1  private:%2  '%3' = '%4'")
                   .arg(callLabel(callGuid), isPrivate ? QStringLiteral("true") : QStringLiteral("false"), name,
                        loggable(value)),
               99);
    // The check comes before any branch, so the handlers below can take the sender's right for
    // granted and look at the value alone.
    if (!entitled(callGuid, name, value)) {
        refuse(callGuid, name);
        return KR_E_FAIL;
    }
    if (is(name, "moderator"))
        return m_host.setLocalModeratorStatus(value == QLatin1String("true"));
    // Recognised but not acted on; returning here keeps the sender from getting "not_supported".
    if (is(name, "hand"))
        return KR_E_FAIL;
    if (is(name, "mute"))
        return m_host.applyLocalMute(value == QLatin1String("1"));
    if (is(name, "version"))
        return SendCommandReply(callGuid, QStringLiteral("version"), ClientVersionDescription());
    if (is(name, "remotesupport")) {
        remoteSupport(callGuid, value);
        return 0;
    }
    if (is(name, "remotepin"))
        return remotePin(callGuid, value);
    if (is(name, "remotecontrol"))
        return remoteControl(callGuid, value);
    if (is(name, "revokecontrol"))
        return m_host.grantControl(value, false);
    return SendCommandReply(callGuid, name, QStringLiteral("not_supported"));
}

void ChatCommandController::remoteSupport(const QString &callGuid, const QString &value)
{
    if (value == QLatin1String("reject")) {
        // Closing the box with this code makes the waiting runPinEntry() in remotePin() return it,
        // and that method then sends no PIN. The open flag is left for remotePin() to reset.
        if (m_pinEntryOpen)
            m_host.closePinEntry(kPinEntryClosedByReject);
        m_host.withdrawSupport(callGuid);
        KrLog::log(QStringLiteral("Remote support request declined by the remote user."), 3);
        m_host.showInfo(QStringLiteral("E0010304: ") + QCoreApplication::translate("tq4", "Your remote support request was declined."));
        return;
    }
    KrLog::log(QStringLiteral("Remote support request ACCEPTED by the remote user."), 3);
    m_host.acceptSupportOffer(value);
}

long ChatCommandController::remotePin(const QString &callGuid, const QString &value)
{
    if (startsWith(value, "PIN="))
        return m_host.checkSupportPin(callGuid, value);
    // Stored before the check for an open box: a second request opens no second box but redirects
    // the answer, so the PIN goes to whoever asked last.
    m_pinRequester = value;
    if (m_pinEntryOpen)
        return 0;
    m_pinEntryOpen = true;
    // Messages are still handled while the box is open, and the controller may be deleted
    // meanwhile. After the wait no member may be touched until this pointer has been tested.
    QPointer<ChatCommandController> alive(this);
    QString pin;
    const int result = m_host.runPinEntry(&pin);
    if (!alive)
        return KR_E_FAIL;
    m_pinEntryOpen = false;
    if (result == kPinEntryClosedByReject)
        return 0;
    // Result 1 sends the scrambled PIN. Other results send "PIN=" with nothing after it, so the
    // requester gets an answer and need not wait on.
    const QString text = QCoreApplication::translate("tq4", "PIN=%1").arg(result == 1 ? Kr::scramble(pin) : QString());
    return m_host.sendClientCommand(m_pinRequester, QStringLiteral("remotepin"), text);
}

long ChatCommandController::remoteControl(const QString &callGuid, const QString &value)
{
    Q_UNUSED(callGuid);
    if (value == QLatin1String("reject")) {
        KrLog::log(QStringLiteral("Remote support KR_COMMAND_REJECT."), 3);
        m_host.controlRejected();
        return 0;
    }
    CParticipant *p = nullptr;
    // A call not in the list is turned down without asking the user, who could not be told a name.
    if (!m_participants || m_participants->findParticipantByCallGuid(value, &p) < 0 || !p)
        return KR_E_FAIL;
    if (m_host.allowRemoteControl(p->displayName())) {
        KrLog::log(QStringLiteral("Remote support ACCEPTED by local user."), 3);
        return m_host.grantControl(value, true);
    }
    KrLog::log(QStringLiteral("Remote support REJECTED by local user."), 3);
    // The refusal goes to the call named in the value, not to the sender, as a moderator may have
    // asked on behalf of someone else.
    return m_host.sendClientCommand(value, QStringLiteral("remotecontrol"), QStringLiteral("reject"));
}

// --- Server commands ---

void ChatCommandController::SlotCVServerCommandReceived(const QString &text, bool isPrivate)
{
    const QString privacy = isPrivate ? QStringLiteral("PRIVATE") : QStringLiteral("public");
    if (startsWith(text, "enter:") || startsWith(text, "state:") || startsWith(text, "leave:")) {
        voiceCommand(text, isPrivate);
        return;
    }
    if (startsWith(text, "muteall:")) {
        const bool mute = serverCommandField(text, QStringLiteral("b")) == QLatin1String("true");
        const bool moderatorsToo = serverCommandField(text, QStringLiteral("mod")) == QLatin1String("true");
        // "mod" tells whether moderators are included: with b "true" and mod "false" everyone but
        // moderators is muted. With b other than "true" the same path unmutes.
        if (!moderatorsToo && m_host.isLocalModerator())
            return;
        logDetail(QStringLiteral("Data: Server Command Received(%1) '%2'").arg(privacy, text));
        if (m_participants && m_participants->localParticipant())
            m_host.applyLocalMute(mute);
        return;
    }
    if (startsWith(text, "cmd:")) {
        // The output goes nowhere: the null call.
        QString output;
        const QString command = text.mid(4).trimmed();
        QString word, argument;
        LocalCommandInterpreter::split(command, &word, &argument);
        if (!LocalCommandInterpreter::isReportingWord(word)) {
            // Server refusals are booked under the null guid, so they share one log line per call.
            // As in chat, reporting words alone may run.
            refuse(QUuid().toString(), QStringLiteral("cmd: ") + word);
            return;
        }
        m_interpreter.RunLocalCommand(QUuid().toString(), command, &output, LocalCommandInterpreter::Source::Remote);
    }
}

void ChatCommandController::voiceCommand(const QString &text, bool isPrivate)
{
    const CVoiceParticipant leg = voiceParticipantFrom(text);
    const QString record = leg.toString();
    // A leg is known by its caller id, its channel or its client; a command naming none of them
    // would only make up a participant nobody can find again.
    if (leg.i.isEmpty() && leg.c.isEmpty() && leg.g.isNull()) {
        logDetail(QStringLiteral("Voice: Server Command without a participant ignored: '%1'").arg(record));
        return;
    }
    logDetail(QStringLiteral("Data: Server Command Received: %1: '%2'")
                  .arg(isPrivate ? QStringLiteral("PRIVATE") : QStringLiteral("public"), record));
    if (startsWith(text, "enter:")) {
        logDetail(QStringLiteral("Voice: Participant Enter: %1").arg(record));
        // A leg that names the data participant who just left is that participant's own leg on
        // its way out. Without a departed participant every leg is new.
        const QString left = m_host.lastLeftClientGuid();
        // The caller id is compared with the guid of the data participant who left last; adding
        // such a leg would bring the departed person back into the list as a voice-only entry.
        if (!left.isEmpty() && leg.i.compare(left, Qt::CaseInsensitive) == 0) {
            logDetail(QStringLiteral("Voice: Participant Enter after Data Leave: %1").arg(record));
            return;
        }
        CParticipant *added = nullptr;
        if (m_participants)
            m_participants->addVoiceParticipant(false, leg, &added);
        return;
    }
    if (startsWith(text, "state:")) {
        logDetail(QStringLiteral("Voice: Participant State: %1").arg(record));
        if (m_participants)
            m_participants->voiceParticipantEnter(leg);
        return;
    }
    // SlotCVServerCommandReceived() passes on three kinds, so what remains here is "leave:".
    const CParticipant *local = m_participants ? m_participants->localParticipant() : nullptr;
    const QString me = local ? local->clientGuid() : QString();
    logDetail(QStringLiteral("Voice: Participant Leave: %1 me:%2").arg(record, me));
    if (m_participants)
        m_participants->voiceParticipantLeave(leg);
    // Our own voice leg has dropped while the data side still lists us, so the phone is dialled
    // again. The leg's guid may stem from its cname, see voiceParticipantFrom(); a null guid is
    // ruled out first so that it cannot match a local client without an id.
    if (!leg.g.isNull() && local && leg.g == local->clientUuid() && m_host.hasTelephony()) {
        logDetail(QStringLiteral("Voice: Participant Left, requires redial: %1").arg(me));
        m_host.scheduleRedial(1000);
    }
}

#include "moc_chatcommandcontroller.cpp"
