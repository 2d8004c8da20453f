// Feeds arbitrary texts to the main window's text channel as they arrive from the sharing client,
// in a meeting whose roles the input sets up first. The first byte picks the kind (chat line,
// client-channel text, server command) and the sender (an ordinary participant, a moderator, a
// host, a call nobody knows); the second is up to four host claims before the text (two bits
// each: none, Olga, Hugo, the unknown call); the third whether the local user hosts by its record,
// which participants the service confirmed as moderators, and whether Hugo left or Olga withdrew
// her claim before the text; the rest is the text.
// Every input gets a fresh controller, participant list, roles and host: nothing an input claims
// (roles, participants, boxes) outlives it, so every finding reproduces on its own.
// Handling must end, and whatever the text says:
//   - nothing from the channel reaches the settings, uploads, start options or the crash reporter;
//   - a sender the roles did not vouch for (neither the host they took nor a confirmed
//     moderator) changes no right, mute or box of this client;
//   - the roles stay consistent: nobody else hosts where the local user does, and while two claims
//     contest the role only a confirmed moderator holds it.

#include "mainwindow/controllers/chatcommandcontroller.h"
#include "mainwindow/controllers/localcommandinterpreter.h"
#include "meeting/cparticipant.h"
#include "meeting/meetingconversations.h"
#include "meeting/meetingroles.h"
#include "meeting/meetingsession.h"
#include "meeting/meetingroster.h"
#include "../../mainwindow/controllers/chatcommandfixture.h"

#include <QtWidgets/QApplication>

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {
const QString kCalls[] = {
    QStringLiteral("{00000001-0000-0000-0000-000000000011}"), // ordinary
    QStringLiteral("{00000003-0000-0000-0000-000000000013}"), // moderator
    QStringLiteral("{00000004-0000-0000-0000-000000000014}"), // host
    QStringLiteral("{0000000F-0000-0000-0000-0000000000FF}"), // nobody
};

struct Fixture
{
    RecordingChatHost host;
    MeetingSession session;
    MeetingRoles roles;
    LocalCommandInterpreter interpreter {host};
    MeetingRoster roster;
    ChatCommandController controller {host, host, host, interpreter, &roster};
    // Chat lines arrive here first, as in the program: the command lines go on to the controller.
    MeetingConversations conversations;
    Fixture()
    {
        QObject::connect(&conversations, &MeetingConversations::commandReceived, &controller,
                         &ChatCommandController::SlotCVChatReceived);
        session.setLocalCallGuid(QStringLiteral("{0000000A-0000-0000-0000-000000000001}"));
        controller.setSession(&session);
        controller.setRoles(&roles);
        roster.localParticipantEnter(session.localCallGuid(), QStringLiteral("{0000000A-0000-0000-0000-0000000000C1}"),
                                     QStringLiteral("Me"));
        const char *names[] = {"Olga", "Mona", "Hugo"};
        for (int i = 0; i < 3; ++i)
            roster.participantEnter(kCalls[i], QUuid::createUuid().toString(), 1, QLatin1String(names[i]));
        roster.setParticipantAttributeByGuid(kCalls[1], Moderator, true);
        roster.setParticipantAttributeByGuid(kCalls[2], Host, true);
    }
};

bool any(const QStringList &events, std::initializer_list<const char *> prefixes)
{
    for (const QString &e : events)
        for (const char *p : prefixes)
            if (e.startsWith(QLatin1String(p)))
                return true;
    return false;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Kept for the whole run and never destroyed: its platform objects are not leaks.
    static QApplication *app = new QApplication(*argc, *argv);
    Q_UNUSED(app);
    return 0;
}

namespace {
// The roles of the meeting before the text, as the second and third bytes of the input say.
void setUpRoles(Fixture &f, uint8_t claims, uint8_t flags)
{
    if (flags & 0x01)
        f.roster.setParticipantAttribute(f.roster.localParticipant(), Host, true);
    for (int i = 0; i < 3; ++i)
        if (flags & (0x02 << i))
            f.roles.setConfirmedModerator(kCalls[i], true);
    const QString claimers[] = {kCalls[0], kCalls[2], kCalls[3]};
    for (int step = 0; step < 4; ++step) {
        const int who = (claims >> (2 * step)) & 3;
        if (who)
            f.controller.SlotCVClientCommandReceived(claimers[who - 1], QStringLiteral("s:0100101"), false);
    }
    if (flags & 0x10)
        f.roster.participantLeave(kCalls[2]);
    if (flags & 0x20)
        f.controller.SlotCVClientCommandReceived(kCalls[0], QStringLiteral("s:0100000"), false);
    f.host.events.clear();
}

// Nobody else hosts where the local user does; while the role is contested only a confirmed
// moderator holds it; otherwise at most one participant does.
bool rolesConsistent(Fixture &f)
{
    const CParticipant *local = f.roster.localParticipant();
    int hosts = 0;
    for (const QString &call : kCalls) {
        if (!f.roles.isHost(call))
            continue;
        ++hosts;
        if (f.roles.isHostContested() && !f.roles.isConfirmedModerator(call))
            return false;
    }
    if (local && local->attribute(Host) && hosts > 0)
        return false;
    return f.roles.isHostContested() || hosts <= 1;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 3)
        return 0;
    std::unique_ptr<Fixture> f(new Fixture);
    const int kind = data[0] % 3;
    const int sender = (data[0] >> 2) % 4;
    setUpRoles(*f, data[1], data[2]);
    if (!rolesConsistent(*f))
        std::abort();
    const CParticipant *local = f->roster.localParticipant();
    // The host's role counts only at a client whose own record does not name the local user.
    const bool vouched = f->roles.isConfirmedModerator(kCalls[sender])
        || (f->roles.isHost(kCalls[sender]) && !(local && local->attribute(Host)));
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data + 3), int(size - 3));
    f->host.pinWaitOpen = data[0] & 0x80;
    if (kind == 0)
        f->conversations.receive(kCalls[sender], text, data[0] & 0x40);
    else if (kind == 1)
        f->controller.SlotCVClientCommandReceived(kCalls[sender], text, data[0] & 0x40);
    else
        f->controller.SlotCVServerCommandReceived(text, data[0] & 0x40);
    if (any(f->host.events, {"option(", "crashReport", "uploadLogs", "uploadScreenshot", "useDriver(", "useGip(",
                             "useJp2k(", "gipTolerance(", "inLatency(", "outLatency(", "restore"}))
        std::abort();
    const bool plain = !vouched;
    if (!rolesConsistent(*f))
        std::abort();
    if (kind == 1 && plain
        && any(f->host.events, {"moderator(", "mute(", "info:", "duration(", "pinWait", "acceptSupport",
                                "withdrawSupport", "pinEntry"}))
        std::abort();
    // Remote control goes only to the participant that asked for itself.
    for (const QString &e : qAsConst(f->host.events))
        if (kind == 1 && plain && e.startsWith(QLatin1String("grantControl(")) && !e.startsWith("grantControl(" + kCalls[sender]))
            std::abort();
    ChatCommandController::serverCommandField(text, text.left(4));
    ChatCommandController::voiceParticipantFrom(text);
    f.reset();
    // What the widgets handed to deleteLater goes now, not at the end of the run.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
