/*
 * Takes the chat lines, client commands and server commands that arrive during a meeting and runs
 * the handler that ChatCommandTable gives for each one it knows. The three receiving slots pack
 * the sender's call, the text and its argument into an Incoming and pass it to dispatch, which
 * checks the sender's rights before it calls the handler. Named client commands go round twice:
 * namedCommand splits off the name, and HandleClientCommand looks it up and dispatches again under
 * the inner row's own rule. Handlers act through the host, support and reaction interfaces and the
 * roster. What is remembered about senders lasts for one call, so callEnded must run between
 * calls.
 */
#include "mainwindow/controllers/chatcommandcontroller.h"

#include "app/core/kr.h"
#include "app/core/krlog.h"
#include "mainwindow/clientversion.h"
#include "mainwindow/controllers/diagnosticscontroller.h"
#include "mainwindow/controllers/ichatcommandhost.h"
#include "mainwindow/controllers/ichatreactionhost.h"
#include "mainwindow/controllers/ichatsupporthost.h"
#include "mainwindow/controllers/localcommandinterpreter.h"
#include "meeting/cparticipant.h"
#include "meeting/meetingroles.h"
#include "meeting/meetingroster.h"
#include "meeting/meetingsession.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QUuid>

namespace {

// Ignores case, so "pin=" counts as "PIN=" here just as it does in loggable.
bool startsWith(const QString &text, const char *prefix) { return text.startsWith(QLatin1String(prefix), Qt::CaseInsensitive); }

// The text as it may reach the log: a remote-support PIN, scrambled or not, never does.
QString loggable(const QString &text)
{
    // Everything after the marker goes, not just the digits: "remotepin:PIN=1234 x" is logged as
    // "remotepin:PIN=***". The 4 is the length of "PIN=", which stays visible.
    const int pin = text.indexOf(QLatin1String("PIN="), 0, Qt::CaseInsensitive);
    return pin < 0 ? text : text.left(pin + 4) + QLatin1String("***");
}
} // namespace

// The roster may be null here and can be set later; the handlers check it before each use.
ChatCommandController::ChatCommandController(IChatCommandHost &host, IChatSupportHost &support,
                                             IChatReactionHost &reactions, LocalCommandInterpreter &interpreter,
                                             MeetingRoster *roster, QObject *parent)
    : QObject(parent), m_host(host), m_support(support), m_reactions(reactions), m_interpreter(interpreter),
      m_participants(roster)
{
}

ChatCommandController::~ChatCommandController() = default;

void ChatCommandController::setRoster(MeetingRoster *roster) { m_participants = roster; }

// Without roles no remote sender counts as host or moderator, so commands that need either are
// refused.
void ChatCommandController::setRoles(MeetingRoles *roles) { m_roles = roles; }

// The session serves only to recognise the local call when callLabel writes a log line.
void ChatCommandController::setSession(const MeetingSession *session) { m_session = session; }

void ChatCommandController::callEnded()
{
    // Roles are dropped here and not when a participant leaves, because departedBoss still needs
    // them after the leave. Clearing the refused senders lets the next call note a refusal again.
    // m_pinEntryOpen is left alone: a PIN box still on screen resets it when runPinEntry returns
    // in remotePin.
    if (m_roles)
        m_roles->clear();
    m_refusedSenders.clear();
    m_pinRequester.clear();
}

// --- Parsing ---

QString ChatCommandController::serverCommandField(const QString &text, const QString &name)
{
    return DiagnosticsController::TextLineValue(text, name);
}

CVoiceParticipant ChatCommandController::voiceParticipantFrom(const QString &text)
{
    CVoiceParticipant leg;
    leg.n = serverCommandField(text, QStringLiteral("cname"));
    leg.i = serverCommandField(text, QStringLiteral("cid"));
    leg.c = serverCommandField(text, QStringLiteral("chan"));
    // QUuid turns missing or malformed text into the null UUID, so both cases reach the fallback
    // below in the same way.
    leg.g = QUuid(serverCommandField(text, QStringLiteral("guid")));
    leg.m = DiagnosticsController::TextLineIsTrue(text, QStringLiteral("mute"));
    // The bridge names a client's own voice leg by the client identifier.
    const QUuid named(leg.n);
    // Only a missing guid is filled in from cname, and only when cname itself parses as a UUID; an
    // ordinary name is kept as it is. voiceLeave relies on this to recognise the local client's
    // own leg.
    if (leg.g.isNull() && !named.isNull()) {
        leg.g = named;
        leg.n = QStringLiteral("$:");
    }
    return leg;
}

void ChatCommandController::splitClientCommand(const QString &text, QString *name, QString *value)
{
    // Only the first colon splits: "mute:1" gives "mute" and "1", and "a:b:c" gives "a" and "b:c".
    // Without a colon the whole text serves as both name and value, so "version" gives "version"
    // twice.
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
    Sender s;
    CParticipant *p = nullptr;
    // An unknown call and the local participant's own call both leave s.known unset, and the rules
    // in entitled that ask for a known sender then refuse.
    if (!callGuid.isEmpty() && m_participants && m_participants->findParticipantByCallGuid(callGuid, &p) >= 0 && p
        && !p->isLocal()) {
        s.known = true;
        // The roles the service vouches for; the participant's own marks only show.
        const CParticipant *local = m_participants->localParticipant();
        // A meeting has one host: while the local user holds that role, no remote call is accepted
        // as host, whatever the roles say.
        const bool localHosts = local && local->attribute(Host);
        s.host = m_roles && !localHosts && m_roles->isHost(callGuid);
        // A moderator mark in the roster is not enough by itself. It counts only for a sender
        // already accepted as host; anyone else must be a confirmed moderator.
        s.moderator = m_roles && (m_roles->isConfirmedModerator(callGuid) || (s.host && p->attribute(Moderator)));
        s.displayName = p->displayName();
    }
    return s;
}

// The service ends a meeting at its host's or a moderator's word, and that client has usually
// hung up before the service's "end" reaches the others: the roles outlive the participant's
// leave until this call ends, so its "end" still counts.
bool ChatCommandController::departedBoss(const QString &callGuid) const
{
    // A sender still in the roster is judged by sender alone, so this answers only for calls that
    // have left.
    if (!m_roles || sender(callGuid).known)
        return false;
    const CParticipant *local = m_participants ? m_participants->localParticipant() : nullptr;
    const bool localHosts = local && local->attribute(Host);
    // The participant's marks went with the participant, so only the roles can answer; a local
    // host rules out a remote one, as in sender.
    return m_roles->isConfirmedModerator(callGuid) || (!localHosts && m_roles->isHost(callGuid));
}

bool ChatCommandController::sameCall(const QString &a, const QString &b) const
{
    // An empty identifier matches nothing, not even another empty one. Otherwise an unset recorder
    // or controller call would match a sender without a call.
    if (a.trimmed().isEmpty() || b.trimmed().isEmpty())
        return false;
    const QUuid x(a.trimmed()), y(b.trimmed());
    // If either side is a UUID the comparison is by value, so letter case and braces do not
    // matter, and a UUID never equals text that is not one. Plain text is compared only when
    // neither side gives a UUID.
    if (!x.isNull() || !y.isNull())
        return x == y;
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

bool ChatCommandController::entitled(const Incoming &in) const
{
    const QString &call = in.callGuid;
    const QString &value = in.argument;
    // A command to run, for the rules that allow only what a peer or the server may run.
    auto reporting = [&in] { return LocalCommandInterpreter::remoteMayRun(in.argument.trimmed()); };
    // Asks the roster and roles afresh when called, so the rules that do not need it skip the
    // lookup.
    auto boss = [this, &call] {
        const Sender s = sender(call);
        return s.known && (s.host || s.moderator);
    };
    switch (in.row->sender) {
    case ChatCommandSender::Anyone:
    case ChatCommandSender::Server:
        return true;
    case ChatCommandSender::Host: {
        const Sender s = sender(call);
        return s.known && s.host;
    }
    case ChatCommandSender::HostOrModerator:
        // Departed hosts and moderators keep a say in End alone; any other command needs the
        // sender to be present.
        return boss() || (in.row->id == ChatCommandId::End && departedBoss(call));
    case ChatCommandSender::RecorderOrPlayback:
        return sameCall(call, m_host.recorderCallGuid()) || sameCall(call, m_host.playbackCallGuid());
    case ChatCommandSender::SupportParty: {
        // A rejection carries no call to compare, so it must come from the current support
        // partner. Any other value must be the sender's own call, which keeps one moderator from
        // offering support in another's name.
        if (value == QLatin1String("reject"))
            return m_support.isSupportPartner(call);
        const Sender s = sender(call);
        return s.known && s.moderator && sameCall(value, call);
    }
    case ChatCommandSender::PinParty:
        // Two messages share this command. "PIN=..." answers a request and counts only while a PIN
        // is awaited, from the call it was asked of; anything else is a request for a PIN and must
        // name the partner's own call.
        if (startsWith(value, "PIN="))
            return m_support.isPinWaitOpen() && sameCall(call, m_support.pendingSupportRequester());
        return m_support.isSupportPartner(call) && sameCall(value, call);
    case ChatCommandSender::ControlParty:
        // Hosts and moderators may name any call here. Others may ask only for themselves, and a
        // rejection from them counts only if they are the presenter that was granted.
        if (value == QLatin1String("reject"))
            return boss() || sameCall(call, m_host.grantedPresenterCallGuid());
        return boss() || (sender(call).known && sameCall(value, call));
    case ChatCommandSender::ControlHolder:
        // Stricter than asking for control: someone who is neither host nor moderator must hold
        // control at this moment and may give up only their own.
        return boss() || (sender(call).known && sameCall(value, call) && sameCall(call, m_host.controllerCallGuid()));
    case ChatCommandSender::ModeratorReporting:
        return boss() && reporting();
    case ChatCommandSender::ServerReporting:
        return reporting();
    case ChatCommandSender::LocalModerator:
        return false; // typed here, never received
    }
    // Reached only by a value outside the enumeration, which is refused.
    return false;
}

ChatCommandController::Handler ChatCommandController::handlerOf(ChatCommandId id)
{
// The owner column of each table row is pasted onto the macro name and picks the expansion: Hub
// rows give a member function of this class, Call and Dock rows give null. A new owner needs its
// own macro here.
#define KR_HUB_HANDLER_Hub(handler) &ChatCommandController::handler,
#define KR_HUB_HANDLER_Call(handler) nullptr,
#define KR_HUB_HANDLER_Dock(handler) nullptr,
#define KR_HUB_HANDLER(id, kind, word, match, sender, refusal, owner, handler) KR_HUB_HANDLER_##owner(handler)
    static const Handler handlers[] = {KR_CHAT_COMMANDS(KR_HUB_HANDLER)};
#undef KR_HUB_HANDLER
#undef KR_HUB_HANDLER_Dock
#undef KR_HUB_HANDLER_Call
#undef KR_HUB_HANDLER_Hub
    // The array follows the order of the rows in KR_CHAT_COMMANDS, so the ChatCommandId values
    // must run from 0 in that same order, or commands would reach the wrong handler.
    return handlers[int(id)];
}

KrResult<void> ChatCommandController::dispatch(const Incoming &in)
{
    const Handler handler = handlerOf(in.row->id);
    // Tested before the sender's rights, so a command answered elsewhere is neither refused nor
    // noted as refused here.
    if (!handler)
        return KrError(KrError::NotFound, QStringLiteral("another part of the client answers it"));
    if (!entitled(in)) {
        QString word, argument;
        LocalCommandInterpreter::split(in.argument.trimmed(), &word, &argument);
        // The first word of the argument goes along so that the note can name the command inside
        // the command.
        refuse(in.callGuid, ChatCommandTable::refusalText(*in.row, in.text, word));
        return KrError(KrError::Failed, QStringLiteral("the sender is not entitled to it"));
    }
    return (this->*handler)(in);
}

void ChatCommandController::refuse(const QString &callGuid, const QString &what)
{
    // Trimmed and upper-cased so that one call written in two ways is noted once. Server commands
    // all carry the null call, so they share a single note per call.
    const QString key = callGuid.trimmed().toUpper();
    if (m_refusedSenders.contains(key))
        return;
    m_refusedSenders.insert(key);
    KrLog::log(QStringLiteral("Data: command '%1' from call:%2 ignored: the sender is not entitled to it "
                              "(later ones from this sender are ignored without a note)")
                   .arg(loggable(what).left(64), callLabel(callGuid)),
               1);
}

QString ChatCommandController::callLabel(const QString &callGuid) const
{
    if (QUuid(callGuid).isNull() && callGuid.trimmed().isEmpty())
        return QStringLiteral("<null>");
    // Comes before the UUID test below because sameCall also matches plain text: a local call that
    // is not a UUID still shows as "*ME*", while any other such text shows as "<null>".
    if (m_session && sameCall(callGuid, m_session->localCallGuid()))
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

KrResult<void> ChatCommandController::SendCommandReply(const QString &callGuid, const QString &name, const QString &value)
{
    // The "r:" marks an answer: a reply to "version" goes out as "r:version".
    return m_host.sendClientCommand(callGuid, QStringLiteral("r:") + name, value);
}

KrResult<void> ChatCommandController::SendCommandOutput(const QString &callGuid, const QString &text)
{
    // Three targets: an empty call is the local user, a real UUID gets a chat line, and the null
    // or an unreadable UUID drops the text. All three report success.
    if (callGuid.isEmpty())
        m_reactions.showLocalLine(text);
    else if (!QUuid(callGuid).isNull())
        m_host.sendChatLine(callGuid, text);
    return {};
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
    // Any other line is the conversations' (MeetingConversations), which hand on only these.
    const QString line = text.trimmed();
    // The line is trimmed before the lookup, so leading blanks do not hide a command. The result
    // of dispatch is not used here; a refusal shows only in the log.
    if (const ChatCommand *row = ChatCommandTable::find(ChatCommandKind::ChatLine, line))
        dispatch({row, callGuid, line, ChatCommandTable::argument(*row, line), isPrivate});
}

KrResult<void> ChatCommandController::runPeerCommand(const Incoming &in)
{
    QString output;
    KrResult<void> result =
        m_interpreter.RunLocalCommand(in.callGuid, in.argument.trimmed(), &output, LocalCommandInterpreter::Source::Remote);
    // Output goes back to the sender only when the command succeeded; a failure is returned
    // without a reply.
    if (result && !output.isEmpty())
        SendCommandOutput(in.callGuid, output);
    return result;
}

// Other "##" lines are nobody's to see.
KrResult<void> ChatCommandController::dropLine(const Incoming &) { return {}; }

KrResult<void> ChatCommandController::setEmoticons(const Incoming &in)
{
    // Serves two rows: the "on" row switches emoticons on, any other row that leads here switches
    // them off.
    m_reactions.setEmoticonsEnabled(in.row->id == ChatCommandId::ChatEmoticonsOn);
    return {};
}

// --- Client commands ---

void ChatCommandController::SlotCVClientCommandReceived(const QString &callGuid, const QString &text, bool isPrivate)
{
    // Logged before the lookup, so commands the table does not know show up as well.
    logDetail(QStringLiteral("Data: Client Command Received(%1, call:%2) '%3'")
                  .arg(isPrivate ? QStringLiteral("PRIVATE") : QStringLiteral("public"), callLabel(callGuid),
                       loggable(text)));
    if (const ChatCommand *row = ChatCommandTable::find(ChatCommandKind::ClientCommand, text))
        dispatch({row, callGuid, text, ChatCommandTable::argument(*row, text), isPrivate});
}

KrResult<void> ChatCommandController::announceEnd(const Incoming &in)
{
    // Before the box: the server may close the call while the box waits for its OK.
    m_host.endAnnounced(in.text);
    // Only a Zap concerns this user alone; any other row handled here is worded as the end of the
    // whole meeting.
    m_reactions.showInfo(in.row->id == ChatCommandId::Zap
                        ? QStringLiteral("E0010302: ") + QCoreApplication::translate("tq4", "You were disconnected by a moderator")
                        : QStringLiteral("E0010303: ") + QCoreApplication::translate("tq4", "The meeting was ended by a moderator"));
    return {};
}

KrResult<void> ChatCommandController::setPlaybackDuration(const Incoming &in)
{
    bool ok = false;
    const qint64 seconds = in.argument.toLongLong(&ok);
    // Text that is not a whole number counts as 0: "90" sets 90, "abc" sets 0.
    m_host.setPlaybackDuration(ok ? seconds : 0);
    return {};
}

KrResult<void> ChatCommandController::applyStatus(const Incoming &in)
{
    const QString &callGuid = in.callGuid;
    if (!m_participants)
        return {};
    // Must come first: the host claim below reads the Host attribute that this status may just
    // have changed.
    m_participants->applyParticipantStatus(callGuid, in.argument);
    CParticipant *p = nullptr;
    // The participant found must carry exactly this call, since the claim is recorded under
    // callGuid. The local user's status never makes a claim.
    if (!m_roles || m_participants->findParticipantByCallGuid(callGuid, &p) < 0 || !p || p->isLocal()
        || QUuid(p->callGuid()) != QUuid(callGuid.trimmed()))
        return {};
    const CParticipant *local = m_participants->localParticipant();
    QPointer<MeetingRoster> roster = m_participants;
    // The callback tells the roles whether a given call is still in the roster. The QPointer makes
    // it answer no once the roster is gone, instead of using a dangling pointer.
    m_roles->claimHost(callGuid, p->attribute(Host), local && local->attribute(Host), [roster](const QString &call) {
        CParticipant *q = nullptr;
        return roster && roster->findParticipantByCallGuid(call, &q) >= 0 && q;
    });
    return {};
}

KrResult<void> ChatCommandController::setVersion(const Incoming &in)
{
    CParticipant *p = nullptr;
    if (!m_participants || m_participants->findParticipantByCallGuid(in.callGuid, &p) < 0 || !p)
        return {};
    // Empty parts are kept so that each text stays in its place: "5::x" sets the first to "5", the
    // second to empty and the third to "x". Fields beyond the last part keep their old text, and
    // parts after the fourth are ignored.
    const QStringList parts = in.argument.trimmed().split(QLatin1Char(':'), Qt::KeepEmptyParts);
    if (parts.size() > 0)
        p->setInfoText1(parts.at(0).trimmed());
    if (parts.size() > 1)
        p->setInfoText2(parts.at(1));
    if (parts.size() > 2)
        p->setInfoText3(parts.at(2));
    if (parts.size() > 3)
        p->setInfoText4(parts.at(3));
    return {};
}

// An answer is never answered.
KrResult<void> ChatCommandController::ignoreReply(const Incoming &) { return {}; }

KrResult<void> ChatCommandController::namedCommand(const Incoming &in)
{
    QString name, value;
    splitClientCommand(in.argument, &name, &value);
    // The inner command meets its own sender rule in the second dispatch; passing the outer row's
    // rule does not carry over.
    return HandleClientCommand(in.callGuid, name, value, in.isPrivate);
}

KrResult<void> ChatCommandController::HandleClientCommand(const QString &callGuid, const QString &name,
                                                          const QString &value, bool isPrivate)
{
    KrLog::log(QStringLiteral("Incoming Command: call:%1  private:%2  '%3' = '%4'")
                   .arg(callLabel(callGuid), isPrivate ? QStringLiteral("true") : QStringLiteral("false"), name,
                        loggable(value)),
               99);
    const ChatCommand *row = ChatCommandTable::findNamed(name);
    // An unknown name is answered whoever sent it, as there is no row whose sender rule could
    // apply.
    if (!row)
        return SendCommandReply(callGuid, name, QStringLiteral("not_supported"));
    // From here on in.text is the bare name and in.argument the value, unlike in a direct client
    // command, where in.text is the whole text.
    return dispatch({row, callGuid, name, value, isPrivate});
}

KrResult<void> ChatCommandController::setModerator(const Incoming &in)
{
    // Exactly "true" gives the status; any other value, "True" included, takes it away.
    return m_host.setLocalModeratorStatus(in.argument == QLatin1String("true"));
}

// Hands are raised through the participant's status, never by a command.
KrResult<void> ChatCommandController::refuseHand(const Incoming &)
{
    return KrError(KrError::Failed, QStringLiteral("hands are raised through the status"));
}

// Only "1" mutes; every other value unmutes.
KrResult<void> ChatCommandController::mute(const Incoming &in) { return m_reactions.applyLocalMute(in.argument == QLatin1String("1")); }

KrResult<void> ChatCommandController::replyVersion(const Incoming &in)
{
    return SendCommandReply(in.callGuid, QStringLiteral("version"), ClientVersionDescription());
}

KrResult<void> ChatCommandController::notSupported(const Incoming &in)
{
    // For a named command in.text is just the name, so the answer repeats what was asked.
    return SendCommandReply(in.callGuid, in.text, QStringLiteral("not_supported"));
}

KrResult<void> ChatCommandController::remoteSupport(const Incoming &in)
{
    if (in.argument == QLatin1String("reject")) {
        // The special code makes the waiting runPinEntry return in remotePin, which then sends no
        // PIN for a request that no longer stands.
        if (m_pinEntryOpen)
            m_support.closePinEntry(kPinEntryClosedByReject);
        m_support.withdrawSupport(in.callGuid);
        KrLog::log(QStringLiteral("Remote support request declined by the remote user."), 3);
        m_reactions.showInfo(QStringLiteral("E0010304: ") + QCoreApplication::translate("tq4", "Your remote support request was declined."));
        return {};
    }
    KrLog::log(QStringLiteral("Remote support request ACCEPTED by the remote user."), 3);
    // The argument is the sender's own call here; entitled has already compared the two.
    m_support.acceptSupportOffer(in.argument);
    return {};
}

KrResult<void> ChatCommandController::remotePin(const Incoming &in)
{
    const QString &value = in.argument;
    // This side asked for the PIN and now checks the answer; below, this side is the one being
    // asked.
    if (startsWith(value, "PIN="))
        return m_support.checkSupportPin(in.callGuid, value);
    // Stored before the test, so a second request while the box is open only changes where the PIN
    // goes and opens no second box.
    m_pinRequester = value;
    if (m_pinEntryOpen)
        return {};
    // Set before the box runs, because further commands can arrive while it waits.
    m_pinEntryOpen = true;
    QPointer<ChatCommandController> alive(this);
    QString pin;
    const int result = m_support.runPinEntry(&pin);
    // The controller may be destroyed while the box is open; no member may be touched before this
    // test.
    if (!alive)
        return KrError(KrError::Cancelled, QStringLiteral("closed during the PIN entry"));
    m_pinEntryOpen = false;
    if (result == kPinEntryClosedByReject)
        return {};
    // Only result 1 carries the PIN, scrambled. Any other outcome sends a bare "PIN=", so the
    // requester gets an answer either way. The receiver looks for the prefix "PIN=", so a
    // translation must keep it in front.
    const QString text = QCoreApplication::translate("tq4", "PIN=%1").arg(result == 1 ? Kr::scramble(pin) : QString());
    return m_host.sendClientCommand(m_pinRequester, QStringLiteral("remotepin"), text);
}

KrResult<void> ChatCommandController::remoteControl(const Incoming &in)
{
    const QString &value = in.argument;
    if (value == QLatin1String("reject")) {
        KrLog::log(QStringLiteral("Remote support KR_COMMAND_REJECT."), 3);
        m_support.controlRejected();
        return {};
    }
    CParticipant *p = nullptr;
    // The participant is looked up by the argument, not the sender: a host or moderator may ask on
    // behalf of someone else, and the question must show who would get control.
    if (!m_participants || m_participants->findParticipantByCallGuid(value, &p) < 0 || !p)
        return KrError(KrError::NotFound, QStringLiteral("no such participant"));
    if (m_support.allowRemoteControl(p->shownName())) {
        KrLog::log(QStringLiteral("Remote support ACCEPTED by local user."), 3);
        return m_host.grantControl(value, true);
    }
    KrLog::log(QStringLiteral("Remote support REJECTED by local user."), 3);
    // The refusal goes to the call that would have received control, which may differ from the
    // sender.
    return m_host.sendClientCommand(value, QStringLiteral("remotecontrol"), QStringLiteral("reject"));
}

// The opposite of the grant in remoteControl, through the same host call; entitled has already
// settled whose control the sender may end.
KrResult<void> ChatCommandController::revokeControl(const Incoming &in) { return m_host.grantControl(in.argument, false); }

// --- Server commands ---

void ChatCommandController::SlotCVServerCommandReceived(const QString &text, bool isPrivate)
{
    // A server command has no sender call: the null one stands for it.
    if (const ChatCommand *row = ChatCommandTable::find(ChatCommandKind::ServerCommand, text))
        dispatch({row, QUuid().toString(), text, ChatCommandTable::argument(*row, text), isPrivate});
}

KrResult<void> ChatCommandController::muteAll(const Incoming &in)
{
    const bool mute = DiagnosticsController::TextLineIsTrue(in.text, QStringLiteral("b"));
    const bool moderatorsToo = DiagnosticsController::TextLineIsTrue(in.text, QStringLiteral("mod"));
    // Moderators are left out of unmuting as well as muting: with "mod" false, a local moderator
    // keeps the present state whatever "b" says. This also skips the log line.
    if (!moderatorsToo && m_host.isLocalModerator())
        return {};
    logDetail(QStringLiteral("Data: Server Command Received(%1) '%2'")
                  .arg(in.isPrivate ? QStringLiteral("PRIVATE") : QStringLiteral("public"), in.text));
    if (m_participants && m_participants->localParticipant())
        m_reactions.applyLocalMute(mute);
    return {};
}

KrResult<void> ChatCommandController::runServerCommand(const Incoming &in)
{
    // The output goes nowhere: the null call.
    QString output;
    // Run as a remote source, just like a peer's command, so the server gets no local privileges.
    return m_interpreter.RunLocalCommand(QUuid().toString(), in.argument.trimmed(), &output,
                                         LocalCommandInterpreter::Source::Remote);
}

// First step of the three voice handlers. On false they do nothing and still report success,
// because an empty leg is ignored and not treated as an error.
bool ChatCommandController::voiceLeg(const Incoming &in, CVoiceParticipant *leg)
{
    *leg = voiceParticipantFrom(in.text);
    const QString record = leg->toString();
    // A leg is known by its caller id, its channel or its client; a command naming none of them
    // would only make up a participant nobody can find again.
    if (leg->i.isEmpty() && leg->c.isEmpty() && leg->g.isNull()) {
        logDetail(QStringLiteral("Voice: Server Command without a participant ignored: '%1'").arg(record));
        return false;
    }
    logDetail(QStringLiteral("Data: Server Command Received: %1: '%2'")
                  .arg(in.isPrivate ? QStringLiteral("PRIVATE") : QStringLiteral("public"), record));
    return true;
}

KrResult<void> ChatCommandController::voiceEnter(const Incoming &in)
{
    CVoiceParticipant leg;
    if (!voiceLeg(in, &leg))
        return {};
    const QString record = leg.toString();
    logDetail(QStringLiteral("Voice: Participant Enter: %1").arg(record));
    // A leg that names the data participant who just left is that participant's own leg on its
    // way out. Without a departed participant every leg is new.
    const QString left = m_host.lastLeftClientGuid();
    // Checked before the roster is touched, so the departed participant is not added again as a
    // voice-only one. An empty identifier must not count as a match, hence the first test.
    if (!left.isEmpty() && leg.i.compare(left, Qt::CaseInsensitive) == 0) {
        logDetail(QStringLiteral("Voice: Participant Enter after Data Leave: %1").arg(record));
        return {};
    }
    CParticipant *added = nullptr;
    if (m_participants)
        m_participants->addVoiceParticipant(false, leg, &added);
    return {};
}

KrResult<void> ChatCommandController::voiceState(const Incoming &in)
{
    CVoiceParticipant leg;
    if (!voiceLeg(in, &leg))
        return {};
    logDetail(QStringLiteral("Voice: Participant State: %1").arg(leg.toString()));
    // Unlike voiceEnter, this has no test for a participant who just left.
    if (m_participants)
        m_participants->voiceParticipantEnter(leg);
    return {};
}

KrResult<void> ChatCommandController::voiceLeave(const Incoming &in)
{
    CVoiceParticipant leg;
    if (!voiceLeg(in, &leg))
        return {};
    const CParticipant *local = m_participants ? m_participants->localParticipant() : nullptr;
    const QString me = local ? local->clientGuid() : QString();
    logDetail(QStringLiteral("Voice: Participant Leave: %1 me:%2").arg(leg.toString(), me));
    if (m_participants)
        m_participants->voiceParticipantLeave(leg);
    // Only the local client's own leg leads to a redial, and only with telephony present. The null
    // test comes first because a leg without a client identifier would otherwise equal a local
    // participant that has none either.
    if (!leg.g.isNull() && local && leg.g == local->clientUuid() && m_reactions.hasTelephony()) {
        logDetail(QStringLiteral("Voice: Participant Left, requires redial: %1").arg(me));
        m_reactions.scheduleRedial(1000);
    }
    return {};
}

#include "moc_chatcommandcontroller.cpp"
