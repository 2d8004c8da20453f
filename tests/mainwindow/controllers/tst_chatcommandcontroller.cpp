// The chat channel's lines and commands and the local command words, against a recorder standing
// in for the sharing client and the window, with a real participant list holding the senders.

#include <QtTest/QtTest>

#include "app/core/kr.h"
#include "app/core/krlog.h"
#include "app/core/krsecretstore.h"
#include "mainwindow/clientversion.h"
#include "mainwindow/controllers/chatcommandcontroller.h"
#include "mainwindow/controllers/localcommandinterpreter.h"
#include "meeting/meetingroles.h"
#include "meeting/meetingsession.h"
#include "meeting/cparticipant.h"
#include "meeting/meetingconversations.h"
#include "meeting/meetingroster.h"
#include "platform/krhresult.h"

#include "chatcommandfixture.h"

namespace {
// kLocal is this client's call in the roster and session, while kLocalClient is its client
// identifier, which the voice commands use. kOther is a bystander with no role and serves as the
// third party that commands name. kRecorder must stay equal to the "recorder" row of kSenders:
// init() enters the recorder under this constant, and the sender tests take the call from the
// table.
const QString kLocal = QStringLiteral("{0000000A-0000-0000-0000-000000000001}");
const QString kLocalClient = QStringLiteral("{0000000A-0000-0000-0000-0000000000C1}");
const QString kOther = QStringLiteral("{0000000B-0000-0000-0000-000000000002}");
const QString kRecorder = QStringLiteral("{0000000C-0000-0000-0000-000000000003}");

// One row per kind of sender. The tables name senders by role, and callOf() turns that into the
// call, so a test never repeats an identifier.
struct SenderRole
{
    // Key for callOf() and for the "entitled" lists; a list entry spelled differently from this
    // simply never matches, and the row then expects no effect from that sender.
    const char *role;
    const char *call;
    // Fills %n in the expected text, so it has to equal the name init() enters. The recorder gets
    // no name there, and the roster is expected to show it as "Recorder".
    const char *name;
};
// Ordinary participant, the session's limited moderator (may present, may be made moderator, is
// none), moderator, host, the supporter this client waits for, the recorder's call.
const SenderRole kSenders[] = {
    {"ordinary", "{00000001-0000-0000-0000-000000000011}", "Olga"},
    {"limited", "{00000002-0000-0000-0000-000000000012}", "Lena"},
    {"moderator", "{00000003-0000-0000-0000-000000000013}", "Mona"},
    {"host", "{00000004-0000-0000-0000-000000000014}", "Hugo"},
    {"supporter", "{00000005-0000-0000-0000-000000000015}", "Sam"},
    {"recorder", "{0000000C-0000-0000-0000-000000000003}", "Recorder"},
};

// Keeps secrets in a map in place of the platform's store. It is installed once for the whole run
// and init() does not empty it, so a test that writes a secret has to remove it again:
// sendersAgainstCommands() requires the map to be empty.
class MemorySecrets : public KrSecretStore
{
public:
    // Setting this to false makes write() fail as on a system without a secret store. read() and
    // remove() do not look at it.
    bool available = true;
    QMap<QString, QString> secrets;
    bool isAvailable() override { return available; }
    bool write(const QString &name, const QString &secret) override
    {
        // Refused before the map is touched, so a failed write leaves an earlier secret of that
        // name as it was.
        if (!available)
            return false;
        secrets[name] = secret;
        return true;
    }
    // A missing name and a stored empty secret both return an empty string, and *ok tells them
    // apart. The pointer is written without a check, so the caller must pass a valid one.
    QString read(const QString &name, bool *ok) override
    {
        *ok = secrets.contains(name);
        return secrets.value(name);
    }
    // QMap::remove() returns how many entries went, so removing a name that was not there reports
    // false.
    bool remove(const QString &name) override { return secrets.remove(name) > 0; }
};

// Turns the recorded events into one string, which compares order and count together with the
// content. An empty list gives an empty string, so an expected "" in the tables means that nothing
// happened.
QString joined(const QStringList &list) { return list.join(QLatin1String(" | ")); }
} // namespace

// Qt Test runs initTestCase() once and then init() and cleanup() around each test function and
// each row of its data table. Every row therefore starts with a new recorder, interpreter, roster
// and controller, while the roles, session, log, secrets and settings live on and have to be reset
// by hand. A test feeds a line to a controller slot or the interpreter and compares what the
// recorder wrote down in m_host->events.
class TestChatCommandController : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void sendersAgainstCommands_data();
    void sendersAgainstCommands();
    void refusalsAreLoggedOncePerSenderWithoutSecrets();
    void ownStatusMarksGrantNoRole();
    void hostClaims_data();
    void hostClaims();
    void endFromWhoLeft();
    void senderIdInAnySpelling_data();
    void senderIdInAnySpelling();
    void chatLines_data();
    void chatLines();
    void clientTexts_data();
    void clientTexts();
    void versionRecord();
    void remoteSupportPin();
    void remoteControlAnswers();
    void serverFields_data();
    void serverFields();
    void voiceAndMuteAll();
    void voiceCommandWithoutParticipant_data();
    void voiceCommandWithoutParticipant();
    void commandOutput();
    void clientVersionOverride();

    void localWords_data();
    void localWords();
    void localSettings();
    void localCommandRowsReachable();
    void customVoicePasswordGoesToSecretStore();

private:
    QString callOf(const char *role) const;
    void enter(const QString &call, const QString &name, QList<int> attributes);

    // Made in init() and deleted in cleanup(), like the three pointers below. It answers the
    // controller's questions through its public fields and appends what it is told to do to its
    // events.
    RecordingChatHost *m_host = nullptr;
    LocalCommandInterpreter *m_interpreter = nullptr;
    MeetingRoster *m_roster = nullptr;
    ChatCommandController *m_controller = nullptr;
    // The controller gets a pointer to this, so a right confirmed or withdrawn in the middle of a
    // test takes effect with the next command, without another setRoles().
    MeetingRoles m_roles;
    MeetingSession m_session;
    // Filled by the receiver installed in initTestCase(), across the whole test object. init()
    // empties it before its own setup, so lines logged during that setup are already in it when a
    // test begins.
    QStringList m_log;
    MemorySecrets m_secrets;
};

// Installs the process-wide hooks before the first init(). The receiver and the secret store both
// refer to members of this object, so they must be taken out again before it goes away.
void TestChatCommandController::initTestCase()
{
    // A settings name of its own keeps the keys written and removed by these tests apart from
    // those of the real program.
    QVERIFY(Kr::openSettings(QStringLiteral("CorvaViewChatTest")) >= 0);
    Kr::setSecretStore(&m_secrets);
    KrLog::setReceiver([this](const QString &text, int) {
        m_log << text;
        return 0;
    });
}

// Undoes the two hooks while the object still exists. The receiver captures this and the store is
// a member, so leaving either in place would let later logging or settings code reach a destroyed
// object.
void TestChatCommandController::cleanupTestCase()
{
    KrLog::setReceiver(nullptr);
    Kr::setSecretStore(nullptr);
}

// Puts one participant into the roster with a random client identifier and sets its attributes.
// The attributes are marks in the roster and give no rights by themselves; the rights come from
// the status line and the confirmation at the end of init().
void TestChatCommandController::enter(const QString &call, const QString &name, QList<int> attributes)
{
    // QVERIFY returns from this helper alone when it fails. init() carries on after that, but the
    // failure is recorded and Qt Test then skips the test function.
    QVERIFY(m_roster->participantEnter(call, QUuid::createUuid().toString(), 1, name) >= 0);
    for (int attribute : attributes)
        QVERIFY(m_roster->setParticipantAttributeByGuid(call, attribute, true) >= 0);
}

// Looks the role up in kSenders. An unknown role gives an empty call without failing, so a
// misspelled one would send a command from nobody, and a row expecting no effect could pass for
// the wrong reason.
QString TestChatCommandController::callOf(const char *role) const
{
    for (const SenderRole &s : kSenders)
        if (qstrcmp(s.role, role) == 0)
            return QLatin1String(s.call);
    return QString();
}

// Builds the fixture from the inside out: the recorder first, because the interpreter and
// controller hold references to it, then the roster with its participants, then the controller
// with roles and session. The tests rely on this starting state: Hugo is host, Mona is confirmed
// moderator, and everyone in kSenders is present.
void TestChatCommandController::init()
{
    m_log.clear();
    m_host = new RecordingChatHost;
    m_host->recorderCall = kRecorder;
    // The same call is the partner whose support this client awaits and the requester it has
    // pending, so both directions of the PIN exchange can be tested with one sender.
    m_host->supportPartner = callOf("supporter");
    m_host->pendingRequester = callOf("supporter");
    // The PIN an answer is compared with: 4321 sent scrambled ends the wait with pinWait(1), and
    // 4322 ends it with pinWait(0).
    m_host->localPin = QStringLiteral("4321");
    m_interpreter = new LocalCommandInterpreter(*m_host);
    m_roster = new MeetingRoster;
    QVERIFY(m_roster->localParticipantEnter(kLocal, kLocalClient, QStringLiteral("Me")) >= 0);
    enter(callOf("ordinary"), QStringLiteral("Olga"), {TextChat});
    enter(callOf("limited"), QStringLiteral("Lena"), {TextChat, CanPresent, CanModerate, Presenter});
    enter(callOf("moderator"), QStringLiteral("Mona"), {TextChat, Moderator});
    enter(callOf("host"), QStringLiteral("Hugo"), {TextChat, Host});
    enter(callOf("supporter"), QStringLiteral("Sam"), {TextChat});
    enter(kOther, QStringLiteral("Xavier"), {TextChat});
    QVERIFY(m_roster->recorderEnter(kRecorder) >= 0);
    // One recorder stands behind all three interfaces and the interpreter, so calls made through
    // different interfaces land in one list in the order they happened.
    m_controller = new ChatCommandController(*m_host, *m_host, *m_host, *m_interpreter, m_roster);
    // The roles as the service vouches for them: the host said so first (its status line), the
    // service confirmed the moderator.
    m_roles.clear();
    m_controller->setRoles(&m_roles);
    m_session.setLocalCallGuid(kLocal);
    m_controller->setSession(&m_session);
    // This claim makes Hugo the host as far as the controller is concerned; the Host attribute set
    // above would not do it. hostClaims() calls callEnded() first to get rid of it.
    m_controller->SlotCVClientCommandReceived(callOf("host"), QStringLiteral("s:0100001"), false);
    m_roles.setConfirmedModerator(callOf("moderator"), true);
    // Settings outlive a test, so a value left by an earlier one could hide or fake a write.
    // custom_voipTestServerAddress is not in this list, and localSettings() therefore removes it
    // itself.
    for (const char *key : {"custom_voipServerAddress", "custom_debug", "custom_voipPassword", "version"})
        Kr::removeSetting(QLatin1String(key));
}

// Deletes in reverse order of need: the controller refers to the other three and goes first, and
// the recorder, to which the interpreter also refers, goes last.
void TestChatCommandController::cleanup()
{
    delete m_controller;
    delete m_roster;
    delete m_interpreter;
    delete m_host;
}

// Every client command and "##dbg" word from each kind of sender: the entitled ones act, the
// others change nothing and answer nothing. %s is the sender's call, %o another participant's,
// %n the sender's name, %d the version description.
void TestChatCommandController::sendersAgainstCommands_data()
{
    // True sends the text as a chat line, false as a client command. The two ways have different
    // rules: "c:version:" is answered for every sender, "##dbg version" for the moderator and the
    // host alone.
    QTest::addColumn<bool>("chat");
    QTest::addColumn<QString>("text");
    // Holds roles from kSenders. Every sender not listed must cause no event at all, so an empty
    // list with an empty effect means the text is refused even from the host.
    QTest::addColumn<QStringList>("entitled");
    QTest::addColumn<QString>("effect");
    const QStringList all = {"ordinary", "limited", "moderator", "host", "supporter", "recorder"};
    const QStringList bosses = {"moderator", "host"};
    // Scrambled form of the PIN that init() gives the recorder, so the "remotepin answer" row
    // carries the right PIN and differs between senders by who sends it alone.
    const QString pin = Kr::scramble(QStringLiteral("4321"));
    QTest::newRow("moderator") << false << "c:moderator:true" << QStringList{"host"} << "moderator(1)";
    QTest::newRow("mute") << false << "c:mute:1" << bosses << "mute(1)";
    QTest::newRow("zap") << false << "zap" << bosses << "endAnnounced(zap) | info:E0010302: You were disconnected by a moderator";
    QTest::newRow("end") << false << "end" << bosses << "endAnnounced(end) | info:E0010303: The meeting was ended by a moderator";
    // Anyone may ask for control on their own behalf, since the local user is asked first; asking
    // or revoking for someone else takes a moderator or the host.
    QTest::newRow("remotecontrol self") << false << "c:remotecontrol:%s" << all << "askControl(%n) | grantControl(%s,1)";
    QTest::newRow("remotecontrol other") << false << "c:remotecontrol:%o" << bosses
                                         << "askControl(Xavier) | grantControl(%o,1)";
    QTest::newRow("revokecontrol other") << false << "c:revokecontrol:%o" << bosses << "grantControl(%o,0)";
    // Of the six senders just the confirmed moderator may offer support. The host is not in the
    // list although it may mute and disconnect, so this right does not follow from being host.
    QTest::newRow("remotesupport offer") << false << "c:remotesupport:%s" << QStringList{"moderator"}
                                         << "acceptSupport(%s)";
    QTest::newRow("remotesupport reject") << false << "c:remotesupport:reject" << QStringList{"supporter"}
                                          << "withdrawSupport(%s) | info:E0010304: Your remote support request was declined.";
    // 1234 is what the recorder's PIN entry returns when a test has queued nothing else. The PIN
    // travels scrambled, and it goes back to the sender named in the request.
    QTest::newRow("remotepin request") << false << "c:remotepin:%s" << QStringList{"supporter"}
                                       << "pinEntry | command(%s,remotepin,PIN=" + Kr::scramble("1234") + ")";
    QTest::newRow("remotepin answer") << false << "c:remotepin:PIN=" + pin << QStringList{"supporter"} << "pinWait(1)";
    QTest::newRow("recorder duration") << false << "recorder:duration:90" << QStringList{"recorder"} << "duration(90)";
    QTest::newRow("version") << false << "c:version:" << all << "command(%s,r:version,%d)";
    QTest::newRow("##dbg version") << true << "##dbg version" << bosses << "chat(%s,%d)";
    // A third "#", two blanks and a trailing word are all tolerated, and "stats" gets the same
    // description as "version".
    QTest::newRow("###dbg stats") << true << "###dbg  stats now" << bosses << "chat(%s,%d)";
    // Words the interpreter may know when typed locally, such as mute, open, crash and debug on,
    // which localWords() and localSettings() run with success. Here they arrive from a peer and
    // must do nothing whatever its role.
    for (const char *word : {"customvoipip 10.9.9.9", "customvoippwd secret", "c:uninstall", "debug on", "inlatency 9",
                             "usegdi 1", "uploadlogs", "testserver evil.example", "mute", "dump", "crash", "open"})
        QTest::newRow(qPrintable(QStringLiteral("##dbg ") + word)) << true << QStringLiteral("##dbg ") + word
                                                                   << QStringList() << QString();
}

// Sends the row's text from each sender in turn to the same controller. In the "mute" row Olga's
// turn must leave "" and Mona's "mute(1)". Moderator and host follow one another, so an "end"
// obeyed from Mona must not stop the controller from obeying Hugo's.
void TestChatCommandController::sendersAgainstCommands()
{
    QFETCH(bool, chat);
    QFETCH(QString, text);
    QFETCH(QStringList, entitled);
    QFETCH(QString, effect);
    for (const SenderRole &s : kSenders) {
        const QString call = QLatin1String(s.call);
        // Takes its argument by value because QString::replace() changes the string in place; text
        // and effect are used again for the next sender.
        auto fill = [&](QString t) {
            return t.replace(QLatin1String("%s"), call)
                .replace(QLatin1String("%o"), kOther)
                .replace(QLatin1String("%n"), QLatin1String(s.name))
                .replace(QLatin1String("%d"), ClientVersionDescription());
        };
        // Reset for every sender: the events would otherwise add up, and an accepted or wrong PIN
        // ends the wait, so a later sender would be refused for the closed box and not for its
        // role.
        m_host->events.clear();
        m_host->pinWaitOpen = true;
        const QString sent = fill(text);
        if (chat)
            m_controller->SlotCVChatReceived(call, sent, false);
        else
            m_controller->SlotCVClientCommandReceived(call, sent, true);
        // An entitled role expects the filled-in effect, any other an empty string, which stands
        // for no event.
        const QString expected = entitled.contains(QLatin1String(s.role)) ? fill(effect) : QString();
        // All six senders share one data row, so the message has to say which of them failed; the
        // row's tag alone would not.
        QVERIFY2(joined(m_host->events) == expected,
                 qPrintable(QStringLiteral("%1 sent '%2': got '%3', expected '%4'")
                                .arg(QLatin1String(s.role), sent, joined(m_host->events), expected)));
    }
    // Nothing reached the settings, whoever sent it.
    for (const char *key : {"custom_voipServerAddress", "custom_debug", "custom_voipPassword",
                            "custom_voipTestServerAddress"})
        QVERIFY2(Kr::settingString(QLatin1String(key)).isEmpty(), key);
    // Completes the settings check: the "customvoippwd" row would put its password into the secret
    // store, where settingString() does not show it as text.
    QVERIFY(m_secrets.secrets.isEmpty());
}

// Checks both halves of the refusal log: enough to see who tried what, but one line per sender and
// call, so a peer repeating commands cannot flood it, and without the PIN text it sent.
void TestChatCommandController::refusalsAreLoggedOncePerSenderWithoutSecrets()
{
    const QString ordinary = callOf("ordinary");
    m_host->pinWaitOpen = true;
    m_controller->SlotCVClientCommandReceived(ordinary, QStringLiteral("c:mute:1"), false);
    m_controller->SlotCVClientCommandReceived(ordinary, QStringLiteral("c:moderator:true"), false);
    m_controller->SlotCVClientCommandReceived(ordinary, QStringLiteral("c:remotepin:PIN=c2VjcmV0"), false);
    m_controller->SlotCVChatReceived(callOf("limited"), QStringLiteral("##dbg customvoipip 1.2.3.4"), false);
    QCOMPARE(m_host->events, QStringList());
    QStringList refusals;
    for (const QString &line : qAsConst(m_log))
        if (line.contains(QLatin1String("not entitled")))
            refusals << line;
    // Four refused texts give two lines: Olga's three commands make one, Lena's chat line makes
    // the other.
    QCOMPARE(refusals.size(), 2);
    // The line names the first refused command, mute; the two that followed from Olga add nothing.
    QVERIFY(refusals.at(0).contains(ordinary) && refusals.at(0).contains(QLatin1String("'mute'")));
    QVERIFY(refusals.at(1).contains(callOf("limited")));
    for (const QString &line : qAsConst(m_log))
        QVERIFY2(!line.contains(QLatin1String("c2VjcmV0")), qPrintable(line));
    // A new call logs again.
    m_controller->callEnded();
    m_controller->SlotCVClientCommandReceived(ordinary, QStringLiteral("end"), false);
    // Counts over the whole log: the two lines from before and one more for Olga, whose earlier
    // refusal no longer silences her after callEnded().
    QCOMPARE(m_log.filter(QStringLiteral("not entitled")).size(), 3);
}

// A participant's own status marks (Host, Moderator) show, but give no role: only a participant
// saying it hosts while nobody else does is the host, never while the service says the local user
// hosts, and moderators are the ones the service confirmed.
void TestChatCommandController::ownStatusMarksGrantNoRole()
{
    // Walks one meeting through changing roles, so the order of the blocks matters: each step
    // starts from the rights the step before it left behind.
    const QString olga = callOf("ordinary"), hugo = callOf("host"), mona = callOf("moderator");
    const QStringList commands = {"c:mute:1", "c:moderator:true", "zap", "end", "c:revokecontrol:" + kOther};
    // How many of the commands and "##dbg version" acted.
    const auto obeyed = [&](const QString &sender) {
        // Events are cleared before each text, so a command counts once however many events it
        // causes. With five commands and the chat word the highest result is 6.
        int n = 0;
        for (const QString &command : commands) {
            m_host->events.clear();
            m_controller->SlotCVClientCommandReceived(sender, command, false);
            n += !m_host->events.isEmpty();
        }
        m_host->events.clear();
        m_controller->SlotCVChatReceived(sender, QStringLiteral("##dbg version"), false);
        return n + int(!m_host->events.isEmpty());
    };
    // Olga says she moderates: marked so, refused all the same, once in the log.
    m_controller->SlotCVClientCommandReceived(olga, QStringLiteral("s:0100100"), false);
    CParticipant *p = nullptr;
    QVERIFY(m_roster->findParticipantByCallGuid(olga, &p) >= 0 && p);
    // The mark is in the roster, so the refusals that follow show that the controller does not
    // take rights from this attribute.
    QVERIFY(p->attribute(Moderator));
    QCOMPARE(obeyed(olga), 0);
    // obeyed() sent six texts from Olga, and a single line came of it.
    QCOMPARE(m_log.filter(QStringLiteral("not entitled")).filter(olga).size(), 1);
    // The host and the confirmed moderator keep every command.
    QCOMPARE(obeyed(hugo), commands.size() + 1);
    QCOMPARE(obeyed(mona), commands.size() - 1 + 1); // "moderator" is the host's alone
    // The service takes Mona's right away; the host leaves, and the next to say so hosts.
    m_roles.setConfirmedModerator(mona, false);
    QCOMPARE(obeyed(mona), 0);
    QVERIFY(m_roster->participantLeave(hugo) >= 0);
    QCOMPARE(obeyed(hugo), 1); // the meeting's end at its word, which the service sends after it left
    // The claim succeeds now because Hugo has left. With him still present it would be a second
    // claim, which hostClaims() shows to leave neither as host.
    m_controller->SlotCVClientCommandReceived(olga, QStringLiteral("s:0100101"), false);
    QCOMPARE(obeyed(olga), commands.size() + 1);
    // A departed host's "end" worked a moment ago; now that Olga is host, Hugo's word no longer
    // counts.
    QCOMPARE(obeyed(hugo), 0);
    // Where the service says the local user hosts, nobody else does, whoever said it first.
    m_controller->callEnded();
    // Set after callEnded(), which drops the earlier claims. The local participant's own Host
    // attribute is what blocks Olga's claim here, unlike the marks of the other participants.
    m_roster->setParticipantAttribute(m_roster->localParticipant(), Host, true);
    m_controller->SlotCVClientCommandReceived(olga, QStringLiteral("s:0100101"), false);
    QCOMPARE(obeyed(olga), 0);
}

// Who may mute, disconnect and make this client a moderator after the host claims of the real
// host (Hugo) and of Olga, sent in the given order ("-olga": Olga leaves, "!olga": she says she
// hosts no more, "vouch host": the service confirms his moderator right). Two claims at once honour neither unless
// the service vouches for one; at the host's own client nobody else hosts, and its own role stays.
void TestChatCommandController::hostClaims_data()
{
    // Steps run from left to right. "obeyed" names those whose mute, zap and moderator commands
    // must all act; for the other one all three must be refused.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("localHosts");
    QTest::addColumn<QStringList>("obeyed");
    const QStringList nobody;
    QTest::newRow("olga alone") << QStringList{"olga"} << false << QStringList{"olga"};
    QTest::newRow("host alone") << QStringList{"host"} << false << QStringList{"host"};
    QTest::newRow("olga first, then the host") << QStringList{"olga", "host"} << false << nobody;
    QTest::newRow("host first, then olga") << QStringList{"host", "olga"} << false << nobody;
    QTest::newRow("olga, the host, olga says it again") << QStringList{"olga", "host", "olga", "host"} << false << nobody;
    // Withdrawing does not settle a dispute: once both have claimed, the host stays unheard even
    // when Olga takes her claim back. The next row differs in that Olga is gone before the second
    // claim is made, so there is no dispute.
    QTest::newRow("olga withdraws after the host claimed") << QStringList{"olga", "host", "!olga"} << false << nobody;
    QTest::newRow("olga left before the host claimed") << QStringList{"olga", "-olga", "host"} << false << QStringList{"host"};
    QTest::newRow("service vouches for the host") << QStringList{"olga", "host", "vouch host"} << false << QStringList{"host"};
    // The confirmation counts whether it comes before or after the claims. Without it these same
    // two claims would honour nobody, as in "olga first, then the host".
    QTest::newRow("service vouches before the claims") << QStringList{"vouch host", "olga", "host"} << false << QStringList{"host"};
    QTest::newRow("local host's client: olga alone") << QStringList{"olga"} << true << nobody;
    QTest::newRow("local host's client: olga and hugo") << QStringList{"olga", "host", "olga"} << true << nobody;
}

// Plays the steps, then tries three commands from both claimants. For "olga", "host", "vouch host"
// the result must be three refusals for Olga and three effects for Hugo.
void TestChatCommandController::hostClaims()
{
    QFETCH(QStringList, steps);
    QFETCH(bool, localHosts);
    QFETCH(QStringList, obeyed);
    const QMap<QString, QString> calls = {{"olga", callOf("ordinary")}, {"host", callOf("host")}};
    // A new call: nobody has claimed anything yet.
    m_controller->callEnded();
    // init() already sent a claim for Hugo. Clearing the log keeps that line from satisfying the
    // check below, which wants each claim made in the steps to be logged.
    m_log.clear();
    CParticipant *local = m_roster->localParticipant();
    // Set in both directions, so the attribute has the row's value before the first claim arrives.
    m_roster->setParticipantAttribute(local, Host, localHosts);
    QSet<QString> claimed;
    for (const QString &step : steps) {
        // The prefixes are tested before the plain names, and mid() cuts them off: "vouch host"
        // leaves "host" after 6 characters, "-olga" leaves "olga" after 1.
        if (step.startsWith(QLatin1String("vouch "))) {
            m_roles.setConfirmedModerator(calls.value(step.mid(6)), true);
        } else if (step.startsWith(QLatin1Char('-'))) {
            QVERIFY(m_roster->participantLeave(calls.value(step.mid(1))) >= 0);
        } else if (step.startsWith(QLatin1Char('!'))) {
            m_controller->SlotCVClientCommandReceived(calls.value(step.mid(1)), QStringLiteral("s:0100000"), false);
        } else {
            m_controller->SlotCVClientCommandReceived(calls.value(step), QStringLiteral("s:0100101"), false);
            // Kept in braces and upper case, the form kSenders uses, because QUuid::toString()
            // gives lower case and the filter on the log compares case-sensitively. The set folds
            // repeated claims into one.
            claimed.insert(QUuid(calls.value(step)).toString().toUpper());
        }
    }
    for (const QString &who : calls.keys()) {
        // "moderator" is the host's alone: a confirmed moderator sends it only as a vouched host.
        for (const QString &command : {QStringLiteral("c:mute:1"), QStringLiteral("zap"), QStringLiteral("c:moderator:true")}) {
            m_host->events.clear();
            m_controller->SlotCVClientCommandReceived(calls.value(who), command, false);
            // Passes when exactly one side is true: no events and not in the list, or events and
            // in the list. Olga refused in the "host alone" row gives true != false.
            QVERIFY2(m_host->events.isEmpty() != obeyed.contains(who),
                     qPrintable(QStringLiteral("%1 sent %2: %3").arg(who, command, joined(m_host->events))));
        }
    }
    // Every claim is in the log; the host's own client keeps its role.
    for (const QString &call : qAsConst(claimed))
        QVERIFY2(!m_log.filter(QStringLiteral("hosts the meeting")).filter(call).isEmpty(), qPrintable(joined(m_log)));
    // Neither claims nor refused commands may have changed the local participant's own role.
    QCOMPARE(m_roster->localParticipant()->attribute(Host), localHosts);
}

// "Leave and End Meeting": the host's client hangs up and the service then tells everyone "end"
// under the host's call. The meeting's host and a confirmed moderator who left still end it; a
// departed ordinary participant does not, nor does a departed host's other command, nor anyone's
// "end" once the call has ended.
void TestChatCommandController::endFromWhoLeft()
{
    // All three leave before the first command, so the roster can no longer say what they were;
    // the difference between Hugo, Mona and Olga has to come from what was known of them while
    // they were there.
    const QString hugo = callOf("host"), mona = callOf("moderator"), olga = callOf("ordinary");
    const QString ended = QStringLiteral("endAnnounced(end) | info:E0010303: The meeting was ended by a moderator");
    for (const QString &call : {hugo, mona, olga})
        QVERIFY(m_roster->participantLeave(call) >= 0);
    // Sends one command and returns what it caused as text, starting from an empty list so that
    // one call's result does not show up in the next.
    const auto effect = [&](const QString &call, const QString &text) {
        m_host->events.clear();
        m_controller->SlotCVClientCommandReceived(call, text, false);
        return joined(m_host->events);
    };
    QCOMPARE(effect(hugo, QStringLiteral("end")), ended);
    QCOMPARE(effect(mona, QStringLiteral("end")), ended);
    QCOMPARE(effect(olga, QStringLiteral("end")), QString());
    QCOMPARE(effect(hugo, QStringLiteral("zap")), QString());
    QCOMPARE(effect(hugo, QStringLiteral("c:mute:1")), QString());
    m_controller->callEnded();
    QCOMPARE(effect(hugo, QStringLiteral("end")), QString());
    QCOMPARE(effect(mona, QStringLiteral("end")), QString());
}

// The service and the peers spell a call's identifier as they like: in either case, with or without
// braces. Each spelling of the host's and the moderator's call is the same sender for every
// command, not only for the "end" that reaches the roles after the sender left.
void TestChatCommandController::senderIdInAnySpelling_data()
{
    QTest::addColumn<QString>("role");
    QTest::addColumn<QString>("spelling");
    // Builds one spelling from the canonical call. QUuid gives lower case, so the upper forms need
    // toUpper(). Any word other than the four tested falls through to the padded form, the bare
    // upper-case identifier with a blank on each side.
    const auto spell = [](const QString &call, const QString &how) -> QString {
        const QString bare = QUuid(call).toString(QUuid::WithoutBraces);
        if (how == QLatin1String("upper braces"))
            return QUuid(call).toString().toUpper();
        if (how == QLatin1String("lower braces"))
            return QUuid(call).toString();
        if (how == QLatin1String("upper bare"))
            return bare.toUpper();
        if (how == QLatin1String("lower bare"))
            return bare;
        return QStringLiteral(" ") + bare.toUpper() + QStringLiteral(" ");
    };
    // Two roles by five spellings make ten rows, each with its own fresh controller.
    for (const char *role : {"host", "moderator"})
        for (const char *how : {"upper braces", "lower braces", "upper bare", "lower bare", "padded"})
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(role), QLatin1String(how))))
                << QString::fromLatin1(role) << spell(callOf(role), QLatin1String(how));
}

void TestChatCommandController::senderIdInAnySpelling()
{
    QFETCH(QString, role);
    QFETCH(QString, spelling);
    const QString call = callOf(qPrintable(role));
    // What each command does from the sender's id as the roster spells it.
    const QStringList commands = {"c:mute:1", "c:moderator:true", "zap", "end", "c:revokecontrol:" + kOther};
    // The effects of the roster's spelling serve as the expectation for the other spelling, so the
    // test needs no list of effects of its own.
    QStringList expected, got;
    for (const QString &command : commands) {
        m_host->events.clear();
        m_controller->SlotCVClientCommandReceived(call, command, false);
        expected << joined(m_host->events);
        m_host->events.clear();
        m_controller->SlotCVClientCommandReceived(spelling, command, false);
        got << joined(m_host->events);
    }
    QCOMPARE(got, expected);
    // Without this the comparison above would also pass if both spellings were refused everything.
    // It counts the commands that did nothing: none for the host, and one for the moderator,
    // "c:moderator:true".
    QCOMPARE(expected.filter(QRegularExpression(QStringLiteral("^$"))).size(), role == QLatin1String("host") ? 0 : 1);
    // The roster finds the one participant under every spelling.
    CParticipant *byCanonical = nullptr, *bySpelling = nullptr;
    // Both ways of looking a participant up, by out parameter and by return value, have to lead to
    // the same object.
    QVERIFY(m_roster->findParticipantByCallGuid(call, &byCanonical) >= 0);
    QVERIFY(m_roster->findParticipantByCallGuid(spelling, &bySpelling) >= 0);
    QCOMPARE(bySpelling, byCanonical);
    QCOMPARE(m_roster->participant(spelling), byCanonical);
}

void TestChatCommandController::chatLines_data()
{
    // %s in the expected text is the sender and %d the version description. An empty expectation
    // means the line was neither shown as chat nor answered.
    QTest::addColumn<QString>("sender");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    const QString mod = callOf("moderator");
    QTest::newRow("blanks around ##dbg version") << mod << "   ##dbg version   " << "chat(%s,%d)";
    QTest::newRow("prefix in capitals") << mod << "##DBG version" << "chat(%s,%d)";
    // A line beginning with "##" is swallowed even when its word is unknown, so a mistyped command
    // does not appear in the conversation; the next row shows the same without "dbg".
    QTest::newRow("##dbg with an unknown word") << mod << "##dbg frobnicate" << "";
    QTest::newRow("## and another word") << mod << "##hello there" << "";
    QTest::newRow("emoticons off, mixed case") << callOf("ordinary") << ".EmotIcons Off" << "emoticons(0)";
    QTest::newRow("emoticons on") << callOf("ordinary") << " .emoticons on " << "emoticons(1)";
    // Shown with its outer blanks kept: trimming serves to recognise commands and does not alter
    // an ordinary line. The final 1 is the flag that chatLines() passes to receive().
    QTest::newRow("ordinary line, as received") << callOf("ordinary") << " hello #dbg " << "show(%s, hello #dbg ,1)";
    QTest::newRow("##dbg inside a line") << callOf("moderator") << "see ##dbg version" << "show(%s,see ##dbg version,1)";
    // The emoticons command has to be the whole line. With another word after it the text is
    // ordinary chat, whereas "##dbg" takes everything behind it.
    QTest::newRow("emoticons with more words") << callOf("ordinary") << ".emoticons on please" << "show(%s,.emoticons on please,1)";
}

// A line takes the program's road: the conversations hand the command lines to the controller
// and keep the others.
void TestChatCommandController::chatLines()
{
    QFETCH(QString, sender);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    MeetingConversations conversations;
    connect(&conversations, &MeetingConversations::commandReceived, m_controller, &ChatCommandController::SlotCVChatReceived);
    // Records shown lines in the same list as the controller's effects, so a line that was both
    // shown and obeyed would fail the comparison. The bool is written as 1 or 0.
    connect(&conversations, &MeetingConversations::lineReceived, this, [this](const QString &call, const QString &line, bool priv) {
        m_host->events << QStringLiteral("show(%1,%2,%3)").arg(call, line).arg(priv);
    });
    conversations.receive(sender, text, true);
    // Copies the expectation first, because replace() works in place and the fetched value should
    // stay as the table has it.
    QCOMPARE(joined(m_host->events),
             QString(expected).replace(QLatin1String("%s"), sender).replace(QLatin1String("%d"), ClientVersionDescription()));
}

void TestChatCommandController::clientTexts_data()
{
    QTest::addColumn<QString>("sender");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    const QString mod = callOf("moderator");
    const QString ordinary = callOf("ordinary");
    // A missing value counts as off, and so does anything but "1": the row "c:mute:true" gives
    // mute(0), although "true" is the word that "c:moderator" understands.
    QTest::newRow("mute without a value unmutes") << mod << "c:mute" << "mute(0)";
    QTest::newRow("name in capitals") << mod << "c:MUTE:1" << "mute(1)";
    QTest::newRow("value other than 1") << mod << "c:mute:true" << "mute(0)";
    // An unknown name is answered with "r:" before it, even to an ordinary participant. The answer
    // itself must stay unanswered, as the next two rows check in both cases, or two clients could
    // go on replying to each other.
    QTest::newRow("unknown name answered") << ordinary << "c:frobnicate:1" << "command(%s,r:frobnicate,not_supported)";
    QTest::newRow("an answer is not answered") << ordinary << "c:r:version:TQ" << "";
    QTest::newRow("answer in capitals") << ordinary << "C:R:frobnicate:not_supported" << "";
    // Case is ignored, but the word must match in full: one trailing blank is enough to make it no
    // command.
    QTest::newRow("zap and a blank") << mod << "zap " << "";
    QTest::newRow("zap in capitals") << mod << "ZAP" << "endAnnounced(ZAP) | info:E0010302: You were disconnected by a moderator";
    QTest::newRow("hand done") << ordinary << "c:hand:done" << "";
    QTest::newRow("other text") << mod << "x:mute:1" << "";
    QTest::newRow("duration not a number") << kRecorder << "recorder:duration:abc" << "duration(0)";
    // 8589934592 is 2 to the 33rd. Cut to 32 bits it would become 0, the same result as the
    // unreadable number in the row above.
    QTest::newRow("duration 64-bit") << kRecorder << "RECORDER:DURATION:8589934592" << "duration(8589934592)";
    QTest::newRow("moderator gives up the right") << callOf("host") << "c:moderator:false" << "moderator(0)";
    // A call that belongs to nobody in the roster ends the command before the local user is asked.
    QTest::newRow("remotecontrol naming nobody") << mod << "c:remotecontrol:{00000000-0000-0000-0000-0000000000FF}" << "";
    QTest::newRow("remotecontrol reject from a moderator") << mod << "c:remotecontrol:reject" << "controlRejected";
    // "reject" is matched in lower case. Any other text is taken as a call identifier, and
    // "Reject" names no participant.
    QTest::newRow("remotecontrol Reject is a call") << mod << "c:remotecontrol:Reject" << "";
    // An offer counts when it names its own sender. Mona may offer support, as the sender table
    // shows, but not in the name of another call.
    QTest::newRow("remotesupport offer for another call") << mod << "c:remotesupport:" + kOther << "";
}

void TestChatCommandController::clientTexts()
{
    QFETCH(QString, sender);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    m_controller->SlotCVClientCommandReceived(sender, text, false);
    QCOMPARE(joined(m_host->events), QString(expected).replace(QLatin1String("%s"), sender));
}

// Follows the "v:" line into the participant's four info texts. Parts are split at colons and
// trimmed, a part that is missing leaves its text alone, an empty part clears it, and anything
// after the fourth is dropped.
void TestChatCommandController::versionRecord()
{
    const QString call = callOf("ordinary");
    CParticipant *p = nullptr;
    QVERIFY(m_roster->findParticipantByCallGuid(call, &p) >= 0 && p);
    // Filled beforehand so that the two-part line can be seen to leave the third and fourth text
    // untouched.
    p->setInfoText3(QStringLiteral("three"));
    p->setInfoText4(QStringLiteral("four"));
    m_controller->SlotCVClientCommandReceived(call, QStringLiteral("v: 5.0.1 :Debian 12"), false);
    QCOMPARE(p->infoText1(), QStringLiteral("5.0.1"));
    QCOMPARE(p->infoText2(), QStringLiteral("Debian 12"));
    QCOMPARE(p->infoText3(), QStringLiteral("three"));
    QCOMPARE(p->infoText4(), QStringLiteral("four"));
    // Splits into 6, empty, x, y and z: the empty part overwrites "Debian 12", and z has no text
    // to go to.
    m_controller->SlotCVClientCommandReceived(call, QStringLiteral("v:6::x:y:z"), false);
    QCOMPARE(QStringList({p->infoText1(), p->infoText2(), p->infoText3(), p->infoText4()}),
             QStringList({"6", "", "x", "y"}));
    // A call without a participant is ignored.
    m_controller->SlotCVClientCommandReceived(kOther.left(10), QStringLiteral("v:7"), false);
    QCOMPARE(m_host->events, QStringList());
}

// Covers both ends of the PIN exchange: first this client being asked to type a PIN, then this
// client waiting for one. The recorder runs duringPinEntry while its entry is open, so the command
// inside it re-enters the controller before the outer one has returned.
void TestChatCommandController::remoteSupportPin()
{
    const QString supporter = callOf("supporter");
    // A reject while this client's user types the PIN closes the entry; nothing is sent.
    m_host->duringPinEntry = [&] {
        m_controller->SlotCVClientCommandReceived(supporter, QStringLiteral("c:remotesupport:reject"), false);
    };
    m_controller->SlotCVClientCommandReceived(supporter, "c:remotepin:" + supporter, false);
    // The order shows the nesting: the entry opens, the inner reject closes it and withdraws the
    // request, and the outer command then finds the entry closed and sends no PIN.
    QCOMPARE(joined(m_host->events), "pinEntry | closePinEntry(999) | withdrawSupport(" + supporter
                                         + ") | info:E0010304: Your remote support request was declined.");
    // Cancel sends an empty PIN; a second request while the entry is open only renames the
    // requester (here: the same supporter).
    m_host->events.clear();
    m_host->duringPinEntry = [&] {
        m_controller->SlotCVClientCommandReceived(supporter, "c:remotepin:" + supporter, false);
    };
    // Queues a cancelled entry that still contains text. The answer must be an empty "PIN=", so
    // what the user typed before cancelling is not sent.
    m_host->pinEntries.enqueue(qMakePair(0, QStringLiteral("typed")));
    m_controller->SlotCVClientCommandReceived(supporter, "c:remotepin:" + supporter, false);
    // A single pinEntry although two requests came in: the inner one did not open a second box.
    QCOMPARE(joined(m_host->events), "pinEntry | command(" + supporter + ",remotepin,PIN=)");
    m_host->duringPinEntry = nullptr;

    // The waiting side: one attempt; a wrong PIN closes the box refused, a second is ignored.
    m_host->events.clear();
    m_host->pinWaitOpen = true;
    // The key "pin=" is accepted in lower case too. 4322 is wrong and ends the wait, so the right
    // PIN in the next command arrives too late and causes no second event.
    m_controller->SlotCVClientCommandReceived(supporter, "c:remotepin:pin=" + Kr::scramble("4322"), false);
    m_controller->SlotCVClientCommandReceived(supporter, "c:remotepin:PIN=" + Kr::scramble("4321"), false);
    QCOMPARE(joined(m_host->events), QStringLiteral("pinWait(0)"));
    // An unsolicited PIN does nothing, nor one from another participant while the box is open.
    m_host->events.clear();
    m_controller->SlotCVClientCommandReceived(supporter, "c:remotepin:PIN=" + Kr::scramble("4321"), false);
    // Opened again so that the host's PIN is refused for its sender. With the box closed it would
    // be ignored anyway and prove nothing.
    m_host->pinWaitOpen = true;
    m_controller->SlotCVClientCommandReceived(callOf("host"), "c:remotepin:PIN=" + Kr::scramble("4321"), false);
    QCOMPARE(m_host->events, QStringList());
    // The PIN request must name the sender: the PIN goes to nobody else.
    m_host->events.clear();
    m_controller->SlotCVClientCommandReceived(supporter, "c:remotepin:" + kOther, false);
    QCOMPARE(m_host->events, QStringList());
}

void TestChatCommandController::remoteControlAnswers()
{
    const QString ordinary = callOf("ordinary");
    m_host->allowControl = false;
    m_controller->SlotCVClientCommandReceived(callOf("host"), "c:remotecontrol:" + kOther, false);
    // The rejection goes to the participant named in the command, who would have got control, and
    // not to the host that sent it.
    QCOMPARE(joined(m_host->events), "askControl(Xavier) | command(" + kOther + ",remotecontrol,reject)");
    // The presenter that was asked may answer "reject" though it is no moderator.
    m_host->events.clear();
    // Two participants answer "reject" and one event results: Lena is marked as a presenter in the
    // roster, but she is not the one that was asked.
    m_host->presenterCall = ordinary;
    m_controller->SlotCVClientCommandReceived(ordinary, QStringLiteral("c:remotecontrol:reject"), false);
    m_controller->SlotCVClientCommandReceived(callOf("limited"), QStringLiteral("c:remotecontrol:reject"), false);
    QCOMPARE(joined(m_host->events), QStringLiteral("controlRejected"));
    // The controller gives control back for itself, nobody else's.
    m_host->events.clear();
    // Three attempts, one event: Olga may not revoke for another, Lena holds no control to give
    // back, and Olga's own call is accepted.
    m_host->controllerCall = ordinary;
    m_controller->SlotCVClientCommandReceived(ordinary, "c:revokecontrol:" + kOther, false);
    m_controller->SlotCVClientCommandReceived(callOf("limited"), "c:revokecontrol:" + callOf("limited"), false);
    m_controller->SlotCVClientCommandReceived(ordinary, "c:revokecontrol:" + ordinary, false);
    QCOMPARE(joined(m_host->events), "grantControl(" + ordinary + ",0)");
    // The question names the participant as it is drawn: a name that turns text around is
    // shown with its control spelled out.
    m_host->events.clear();
    CParticipant *other = m_roster->participant(kOther);
    QVERIFY(other);
    QCOMPARE(m_roster->renameParticipant(other, QString::fromUtf8("Eve\u202Egnp.exe")), 0L);
    m_controller->SlotCVClientCommandReceived(callOf("host"), "c:remotecontrol:" + kOther, false);
    // Looks at the first event alone, as the answer that follows is not the point here. value()
    // gives an empty string if there is none, so a missing question fails the comparison and does
    // not crash the test.
    QCOMPARE(m_host->events.value(0), QStringLiteral("askControl(Eve\\u202Egnp.exe)"));
}

void TestChatCommandController::serverFields_data()
{
    // The first line is the command word and is not searched; each later line is a name, a colon
    // and a value. A field that is absent gives the same empty string as one without a value.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    QTest::newRow("field") << "enter:\ncname:Bob\ncid:123" << "cid" << "123";
    QTest::newRow("trimmed, CRLF") << "enter:\r\ncname:  Bob  \r\ncid:1" << "cname" << "Bob";
    QTest::newRow("missing") << "enter:\ncname:Bob" << "chan" << "";
    QTest::newRow("case-sensitive") << "enter:\nCID:9" << "cid" << "";
    QTest::newRow("not on the first line") << "cid:5\nx:1" << "cid" << "";
    QTest::newRow("empty at the end") << "enter:\ncid:" << "cid" << "";
    // The name ends at the first colon, and the rest of the line belongs to the value, further
    // colons included.
    QTest::newRow("value with colons") << "muteall:\nb:true:x" << "b" << "true:x";
    // The name has to match in full. A search for text starting with "cid" would stop at "cidx"
    // and return the wrong line.
    QTest::newRow("prefix of another name") << "enter:\ncidx:1\ncid:2" << "cid" << "2";
}

// The field reader is static and works on the text alone, so the fixture plays no part in these
// rows.
void TestChatCommandController::serverFields()
{
    QFETCH(QString, text);
    QFETCH(QString, name);
    QFETCH(QString, value);
    QCOMPARE(ChatCommandController::serverCommandField(text, name), value);
}

void TestChatCommandController::voiceAndMuteAll()
{
    // A leg named by a client identifier is that client's own leg.
    const CVoiceParticipant own = ChatCommandController::voiceParticipantFrom(
        "state:\ncname:" + kLocalClient + "\ncid:77\nchan:SIP/9\nmute:true");
    QCOMPARE(own.n, QStringLiteral("$:"));
    QCOMPARE(own.g, QUuid(kLocalClient));
    QVERIFY(own.m);
    QCOMPARE(own.c, QStringLiteral("SIP/9"));

    // Counted relative to what init() entered, so adding a participant to the fixture does not
    // upset the numbers.
    int count = m_roster->listedCount();
    // A voice "enter" carrying the identifier of whoever left last must not list that participant
    // again, so the count stays. The phone number in the next command is new and adds one.
    m_host->lastLeft = QStringLiteral("{0000000D-0000-0000-0000-0000000000DD}");
    m_controller->SlotCVServerCommandReceived("ENTER:\ncname:Dora\ncid:" + m_host->lastLeft + "\nchan:SIP/1", false);
    int after = m_roster->listedCount();
    QCOMPARE(after, count);
    m_controller->SlotCVServerCommandReceived(QStringLiteral("enter:\ncname:Phone\ncid:5550100\nchan:SIP/2"), false);
    after = m_roster->listedCount();
    QCOMPARE(after, count + 1);

    // The bridge dropped this client's own leg: one redial, a second later.
    m_controller->SlotCVServerCommandReceived("leave:\ncname:x\nguid:" + kLocalClient + "\nchan:SIP/3", false);
    m_controller->SlotCVServerCommandReceived("leave:\ncname:y\nguid:" + kOther + "\nchan:SIP/4", false);
    // Two legs left and one redial was asked for: the leg that belongs to kOther is not this
    // client's business.
    QCOMPARE(joined(m_host->events), QStringLiteral("redial(1000)"));

    m_host->events.clear();
    // While the local user moderates, the two "muteall" lines differ in their "mod" field, and
    // just one of them mutes. The third, sent once the local user is no moderator, unmutes.
    m_host->localModerator = true;
    m_controller->SlotCVServerCommandReceived(QStringLiteral("muteall:\nb:true\nmod:false"), false);
    m_controller->SlotCVServerCommandReceived(QStringLiteral("MUTEALL:\nb:true\nmod:true"), false);
    m_host->localModerator = false;
    m_controller->SlotCVServerCommandReceived(QStringLiteral("muteall:\nb:false\nmod:false"), false);
    m_controller->SlotCVServerCommandReceived(QStringLiteral("recorder:duration:5"), false);
    m_controller->SlotCVServerCommandReceived(QStringLiteral("cmd: version"), false);
    m_controller->SlotCVServerCommandReceived(QStringLiteral("cmd: customvoipip 6.6.6.6"), false);
    m_controller->SlotCVServerCommandReceived(QStringLiteral("cmd: c:uninstall"), false);
    // The "recorder:" line and the three "cmd:" lines leave no event. The same duration text works
    // as a client command from the recorder, but not over the server's channel.
    QCOMPARE(joined(m_host->events), QStringLiteral("mute(1) | mute(0)"));
    QVERIFY(Kr::settingString(QStringLiteral("custom_voipServerAddress")).isEmpty());
}

void TestChatCommandController::voiceCommandWithoutParticipant_data()
{
    // Each row lacks a usable identifier in its own way. The one with blank fields also carries
    // "mute:true", to show that the flag is not applied when no leg is named.
    QTest::addColumn<QString>("text");
    QTest::newRow("empty state") << QStringLiteral("state:");
    QTest::newRow("state with blank fields") << QStringLiteral("state:\ncname:\ncid:\nchan:\nguid:\nmute:true");
    QTest::newRow("state with a name only") << QStringLiteral("state:\ncname:Dora");
    QTest::newRow("empty enter") << QStringLiteral("enter:");
    QTest::newRow("empty leave") << QStringLiteral("leave:");
    QTest::newRow("null guid") << QStringLiteral("state:\nguid:{00000000-0000-0000-0000-000000000000}");
}

// A voice command that names no leg changes nothing: no made-up participant with the null
// client, no mute, no redial.
void TestChatCommandController::voiceCommandWithoutParticipant()
{
    QFETCH(QString, text);
    int count = m_roster->listedCount();
    CParticipant *p = nullptr;
    // Absent may mean a failing result or a null pointer, and either is accepted. Checked before
    // the command as well, so the same check afterwards says something about the command.
    QVERIFY(m_roster->findParticipantByClientGuid(QUuid().toString(), &p) < 0 || !p);
    m_controller->SlotCVServerCommandReceived(text, false);
    int after = m_roster->listedCount();
    QCOMPARE(after, count);
    p = nullptr;
    QVERIFY(m_roster->findParticipantByClientGuid(QUuid().toString(), &p) < 0 || !p);
    QVERIFY(m_host->events.isEmpty());
}

// Shows where output goes by its destination: an empty call means the local user, a known call
// gets a chat line, and text that is no identifier or is the null one is dropped.
void TestChatCommandController::commandOutput()
{
    QVERIFY(m_controller->SendCommandOutput(QString(), QStringLiteral("a")).ok());
    m_controller->SendCommandOutput(kOther, QStringLiteral("b"));
    m_controller->SendCommandOutput(QStringLiteral("nonsense"), QStringLiteral("c"));
    m_controller->SendCommandOutput(QUuid().toString(), QStringLiteral("d"));
    m_controller->SendCommandReply(kOther, QStringLiteral("version"), QStringLiteral("v"));
    m_controller->SlotSendStatus(QString(), QString());
    m_controller->SlotSendStatus(kOther, QStringLiteral("0101"));
    m_controller->SlotSendVersion(kOther);
    // With sharing off, neither status nor version may be sent, so the two calls below add nothing
    // to the five events expected.
    m_host->sharing = false;
    m_controller->SlotSendStatus(kOther, QStringLiteral("0101"));
    m_controller->SlotSendVersion(kOther);
    QCOMPARE(joined(m_host->events), "local:a | chat(" + kOther + ",b) | command(" + kOther + ",r:version,v) | status("
                                         + kOther + ",0101) | version(" + kOther + ")");
}

void TestChatCommandController::clientVersionOverride()
{
    // The override holds for the whole run and is gone from the settings; the description keeps
    // the built-in version.
    Kr::setSettingString(QStringLiteral("version"), QStringLiteral("9.9.9.9"));
    // The first read takes the override out of the settings and remembers it, which is why the
    // second read still finds it after the key has gone.
    QCOMPARE(ClientVersion(), QStringLiteral("9.9.9.9"));
    QVERIFY(Kr::settingString(QStringLiteral("version")).isEmpty());
    QCOMPARE(ClientVersion(), QStringLiteral("9.9.9.9"));
    QVERIFY(ClientVersionDescription().startsWith(QLatin1String("TQ5.0.62.20 on ")));
    // The name is recognised in any case, and the answer spells it in lower case. The reply
    // carries the description and so does not reveal the override.
    m_controller->SlotCVClientCommandReceived(kOther, QStringLiteral("c:Version:"), false);
    QCOMPARE(joined(m_host->events), "command(" + kOther + ",r:version," + ClientVersionDescription() + ")");
}

void TestChatCommandController::localWords_data()
{
    // The "output" column does double duty: it says whether the local run returns the version
    // description, and also whether the same word may be run from a remote source.
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("events");
    QTest::addColumn<bool>("output");
    QTest::newRow("VERSION") << "VERSION" << true << "" << true;
    QTest::newRow("version and a word") << "version please" << true << "" << true;
    QTest::newRow("info") << "info" << true << "" << true;
    // The interpreter does not trim its input: a leading blank makes the word unknown, although
    // chat lines with blanks around them are accepted by the controller.
    QTest::newRow("leading blank") << " version" << false << "" << false;
    QTest::newRow("mute") << "mute" << true << "mute(1)" << false;
    QTest::newRow("unmute") << "Unmute now" << true << "mute(0)" << false;
    QTest::newRow("open") << "open" << true << "restore" << false;
    QTest::newRow("upgrade") << "upgrade" << true << "" << false;
    // The value is turned round on its way: "usegdi 1" switches the driver off and "usegdi 0"
    // switches it on, whereas "usedriver 2" further down switches it on directly.
    QTest::newRow("usegdi 1") << "usegdi 1" << true << "useDriver(0)" << false;
    QTest::newRow("usegdi 0") << "usegdi 0" << true << "useDriver(1)" << false;
    QTest::newRow("usegip not a number") << "usegip x" << true << "useGip(0)" << false;
    QTest::newRow("usejp2k") << "usejp2k 3" << true << "useJp2k(1)" << false;
    // Any number of blanks separates the words, and the first argument is taken: 12 is used and 13
    // is ignored.
    QTest::newRow("colortolerance") << "colortolerance  12  13" << true << "gipTolerance(12)" << false;
    QTest::newRow("inlatency") << "inlatency 40" << true << "inLatency(40)" << false;
    QTest::newRow("outlatency") << "OUTLATENCY 60" << true << "outLatency(60)" << false;
    QTest::newRow("debug alone") << "debug" << false << "" << false;
    // Here the word is a prefix and the option follows without a blank, after "c:" or "C=". A
    // separate argument makes the command fail, as it does for dump and crash.
    QTest::newRow("start option c:") << "c:s" << true << "option(s)" << false;
    QTest::newRow("start option C=") << "C=rs123" << true << "option(rs123)" << false;
    QTest::newRow("start option with an argument") << "c:s more" << false << "" << false;
    QTest::newRow("dump") << "dump" << true << "crashReport" << false;
    QTest::newRow("crash") << "crash" << true << "crashReport" << false;
    QTest::newRow("dump with an argument") << "dump now" << false << "" << false;
    QTest::newRow("crash with an argument") << "crash now" << false << "" << false;
    QTest::newRow("nc") << "nc" << true << "chat(" + kOther + ",Could not find updated exe)" << false;
    QTest::newRow("uploadlogs") << "uploadlogs" << true << "uploadLogs" << false;
    QTest::newRow("uploadscreenshot") << "uploadscreenshot x" << true << "uploadScreenshot" << false;
    QTest::newRow("emoticons off") << ".emoticons off" << true << "emoticons(0)" << false;
    QTest::newRow("emoticons ON") << ".Emoticons ON" << true << "emoticons(1)" << false;
    QTest::newRow("emoticons other") << ".emoticons maybe" << false << "" << false;
    QTest::newRow("usedriver") << "usedriver 2" << true << "useDriver(1)" << false;
    QTest::newRow("unknown") << "frobnicate" << false << "" << false;
    QTest::newRow("empty") << "" << false << "" << false;
}

// Runs each word twice, as typed locally and as sent by a peer. Local success and remote success
// are separate questions: "mute" gives true in the first run and false in the second.
void TestChatCommandController::localWords()
{
    QFETCH(QString, command);
    QFETCH(bool, ok);
    QFETCH(QString, events);
    QFETCH(bool, output);
    // Starts with text in it, so that a command without output, or one that fails, is seen to
    // empty the string.
    QString out = QStringLiteral("stale");
    QCOMPARE(m_interpreter->RunLocalCommand(kOther, command, &out, LocalCommandInterpreter::Source::Local).ok(), ok);
    QCOMPARE(joined(m_host->events), events);
    QCOMPARE(out, output ? ClientVersionDescription() : QString());
    // From a peer or the server only the version words run.
    m_host->events.clear();
    // The events were cleared before this, so a refused word must also have had no effect; a
    // failing result alone would not show that.
    const KrResult<void> remote =
        m_interpreter->RunLocalCommand(kOther, command, &out, LocalCommandInterpreter::Source::Remote);
    QCOMPARE(remote.ok(), output);
    QCOMPARE(m_host->events, QStringList());
}

void TestChatCommandController::localSettings()
{
    // Passes no call and no output string; these commands have nothing to return, and a null
    // output pointer is accepted for them.
    const auto run = [this](const char *command) {
        return m_interpreter->RunLocalCommand(QString(), QLatin1String(command), nullptr, LocalCommandInterpreter::Source::Local);
    };
    QVERIFY(run("customvoipip 10.1.1.1 ignored").ok());
    QCOMPARE(Kr::settingString(QStringLiteral("custom_voipServerAddress")), QStringLiteral("10.1.1.1"));
    // Without an argument the command removes the key. contains() is asked because a stored empty
    // string would read the same as a missing one.
    QVERIFY(run("customvoipip").ok());
    QVERIFY(!Kr::settingsStore()->contains(QStringLiteral("custom_voipServerAddress")));
    QVERIFY(run("debug on").ok());
    QCOMPARE(Kr::settingBool(QStringLiteral("custom_debug")), true);
    QVERIFY(run("debug ON").ok());
    // The argument is matched in lower case, so "ON" switches debugging off. Reading with a
    // default of true shows that false was really stored: a missing key would give true.
    QCOMPARE(Kr::settingBool(QStringLiteral("custom_debug"), true), false);
    QVERIFY(run("testsvr test.example").ok());
    QCOMPARE(Kr::settingString(QStringLiteral("custom_voipTestServerAddress")), QStringLiteral("test.example"));
    // init() does not remove this key, and sendersAgainstCommands() expects it to be empty, also
    // in the next run.
    Kr::removeSetting(QStringLiteral("custom_voipTestServerAddress"));
}

// Every word of the table is reached by a command made of it: no row hides behind an earlier one.
void TestChatCommandController::localCommandRowsReachable()
{
    int count = 0;
    const LocalCommand *rows = LocalCommandTable::rows(&count);
    for (int i = 0; i < count; ++i) {
        const LocalCommand &row = rows[i];
        QString word = QLatin1String(row.word);
        // A prefix row needs something behind its word to match, so "c:" is tried as "c:x".
        if (row.match == LocalCommandMatch::Prefix)
            word += QLatin1Char('x');
        const QString argument = row.argument == LocalCommandArgument::None ? QString() : QStringLiteral("on");
        // Compares addresses, so another row with equal contents would not do. The word is looked
        // up in upper case, which also checks that case is ignored for every row.
        QCOMPARE(LocalCommandTable::find(word.toUpper(), argument), &row);
        const QString command = argument.isEmpty() ? word : word + QLatin1Char(' ') + argument;
        // The permission for remote senders must agree with the row's sender field, so a word
        // added to the table is covered here without a new test.
        QCOMPARE(LocalCommandInterpreter::remoteMayRun(command), row.sender == LocalCommandSender::AnySource);
    }
}

// Follows the password through its three places: the secret store holds the text, the settings
// hold a marker in its stead, and the log must hold neither it nor a trace of the command's
// argument.
void TestChatCommandController::customVoicePasswordGoesToSecretStore()
{
    const auto run = [this](const char *command) {
        return m_interpreter->RunLocalCommand(QString(), QLatin1String(command), nullptr, LocalCommandInterpreter::Source::Local);
    };
    const QString key = QStringLiteral("custom_voipPassword");
    const QString name = KrSecretStore::nameOf(Kr::settingsApplicationName(), key);
    QVERIFY(run("customvoippwd s3cret").ok());
    QCOMPARE(m_secrets.secrets.value(name), QStringLiteral("s3cret"));
    // The plain setting shows the marker; scrambledSettingString() below follows it to the store
    // and returns the password itself.
    QCOMPARE(Kr::settingString(key), Kr::secretMarker());
    QCOMPARE(Kr::scrambledSettingString(key), QStringLiteral("s3cret"));
    QVERIFY(run("customvoippwd").ok());
    // Clearing must remove both halves. A marker left alone would point to a secret that no longer
    // exists.
    QVERIFY(m_secrets.secrets.isEmpty());
    QVERIFY(!Kr::settingsStore()->contains(key));
    // Without a secret store the password is not kept anywhere.
    m_secrets.available = false;
    // Fails as not ready and does not fall back to writing the password into the settings, which
    // the checks below confirm.
    QCOMPARE(run("customvoippwd s3cret").code(), int(KrError::NotReady));
    m_secrets.available = true;
    QVERIFY(!Kr::settingsStore()->contains(key));
    QVERIFY(m_secrets.secrets.isEmpty());
    for (const QString &line : qAsConst(m_log))
        QVERIFY2(!line.contains(QLatin1String("s3cret")), qPrintable(line));
}

QTEST_MAIN(TestChatCommandController)
#include "tst_chatcommandcontroller.moc"
