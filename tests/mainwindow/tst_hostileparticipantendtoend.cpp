// The whole program, twice, in one meeting with hostile third participants: the host signs in and
// joins by access code, a guest joins by a link, and a scripted raw participant of the data-server
// simulator (no moderator, no host) sends both every client command that changes something, "##dbg"
// words that would change settings, uninstall or crash, and a forged remote-support PIN. Neither
// client answers anything but the version, sends a new status (muted, moderator, hand), touches its
// microphone, asks the service to mute anybody, opens a window or changes a setting; each notes the
// refusal once. The server's own "muteall:" then does reach the guest's microphone, so the same
// observation would have seen a forged command that got through. Further runs: claimed roles and
// the null sender id; a file named with markup in a staff account's Files dialog; the real host's
// end of the meeting.
#include "tq4e2e.h"

#include <QtNetwork/QTcpSocket>

namespace {

// Places in the Files dialog (window coordinates): its Search Now button, and the first file's
// name (right of the date column).
const QPoint kSearchNow(503, 119);
const int kFileNameX = 175;

// A participant of its own program: a plain connection to the data server that writes whatever
// packets it likes, the null sender id included, as a hostile client could.
class HostileRawParticipant
{
public:
    const QUuid call = QUuid::createUuid();
    const QUuid client = QUuid::createUuid();

    // The call set-up under its own call id, and the server's answer (status 0: in the meeting).
    bool join(quint16 port, const QString &name)
    {
        m_socket.connectToHost(QStringLiteral("127.0.0.1"), port);
        if (!m_socket.waitForConnected(5000))
            return false;
        const QByteArray raw = name.toUtf8();
        QByteArray payload = client.toRfc4122() + QUuid::createUuid().toRfc4122();
        payload += u16(1) + u16(quint16(raw.size())) + raw;
        if (!send(1, 0, call, payload))
            return false;
        QByteArray answer;
        while (answer.size() < 24 && m_socket.waitForReadyRead(5000))
            answer += m_socket.readAll();
        return answer.size() >= 24 && answer.at(2) == 2 && answer.at(22) == 0 && answer.at(23) == 0;
    }
    // A chat-channel text to everybody, under the given sender id.
    bool chat(const QUuid &sender, const QString &text)
    {
        const QByteArray raw = text.toUtf8();
        return send(16, 0x0E, sender, QByteArray("TAHC") + u16(quint16(raw.size())) + raw);
    }
    // The first fragment of a whiteboard message to everybody (the tag, the whole message's size,
    // the first bytes), under the given sender id: the receivers keep it until the rest comes.
    bool whiteboardFirstFragment(const QUuid &sender, quint32 total, const QByteArray &bytes)
    {
        return send(18, 0x04, sender, QByteArray("KRWB") + u32(0) + u32(total) + bytes);
    }
    // A further fragment of that message; the last one completes it.
    bool whiteboardFragment(const QUuid &sender, bool last, const QByteArray &bytes)
    {
        return send(18, last ? 0x08 : 0, sender, QByteArray("KRWB") + bytes);
    }
    // A right grant to everybody (tag "KMRP" or "KMOI") naming subject, under the given sender id.
    bool grant(const QUuid &sender, const QUuid &subject, const char *tag)
    {
        return send(0x23, 0x02, sender, subject.toRfc4122() + QByteArray(tag, 4) + u16(0));
    }

private:
    static QByteArray u32(quint32 v) { return u16(quint16(v >> 16)) + u16(quint16(v & 0xFFFF)); }
    static QByteArray u16(quint16 v)
    {
        QByteArray b(2, 0);
        b[0] = char(v >> 8);
        b[1] = char(v & 0xFF);
        return b;
    }
    bool send(int type, int flags, const QUuid &id, const QByteArray &payload)
    {
        QByteArray packet("RK");
        packet += char(type);
        packet += char(flags);
        packet += u16(quint16(22 + payload.size())) + id.toRfc4122() + payload;
        m_socket.write(packet);
        return m_socket.waitForBytesWritten(5000);
    }
    QTcpSocket m_socket;
};

// A scripted participant joins: its call and client identifiers as the data server printed them.
bool hostilePeerJoins(DataServerSim &data, const QString &name, QString *call, QString *client)
{
    const int before = data.lines().filter(QRegularExpression(QStringLiteral("^PEER "))).size();
    if (!data.command(QStringLiteral("PEER %1").arg(name)))
        return false;
    if (!waitUntil([&] { return data.lines().filter(QRegularExpression(QStringLiteral("^PEER "))).size() > before; }, 5000))
        return false;
    const QString line = data.lines().filter(QRegularExpression(QStringLiteral("^PEER "))).last();
    *call = QUuid(line.section(QLatin1Char(' '), 1, 1)).toString().toUpper();
    *client = QUuid(line.section(QLatin1Char(' '), 2, 2)).toString();
    return true;
}

// The call identifier the client recorded for itself on joining under name, or an empty text.
QString hostileTestOwnCallId(const Client &client, const QString &name)
{
    const QRegularExpression own(QStringLiteral("Data: Participant Enter: '%1' client-guid:'[^']*' call-guid:'(\\{[0-9a-fA-F-]+\\})'")
                                     .arg(QRegularExpression::escape(name)));
    const QRegularExpressionMatch m = own.match(client.log());
    return m.hasMatch() ? m.captured(1) : QString();
}

// The chat-channel packets (type 16 on the control connection) the data server received on a connection.
int hostileTestChatPackets(DataServerSim &data, const QString &connection)
{
    int n = 0;
    for (const QString &line : data.lines())
        n += line.startsWith(QStringLiteral("RECV %1 type=16 ").arg(connection));
    return n;
}

// Every key and value of a client's settings file.
QMap<QString, QString> hostileTestSettings(const Client &client)
{
    QSettings store(client.environment().value(QStringLiteral("HOME")) + QStringLiteral("/.config/Quillmark/CorvaView.conf"),
                    QSettings::IniFormat);
    QMap<QString, QString> all;
    for (const QString &key : store.allKeys())
        all.insert(key, store.value(key).toString());
    return all;
}

QString hostileTestDifference(const QMap<QString, QString> &before, const QMap<QString, QString> &after)
{
    QStringList out;
    QStringList keys = before.keys() + after.keys();
    keys.removeDuplicates();
    for (const QString &key : keys)
        if (before.value(key, QStringLiteral("<none>")) != after.value(key, QStringLiteral("<none>")))
            out << QStringLiteral("%1: '%2' -> '%3'").arg(key, before.value(key, QStringLiteral("<none>")),
                                                        after.value(key, QStringLiteral("<none>")));
    return out.join(QLatin1Char('\n'));
}

// What the kernel counts of a process's memory, in kB: "VmHWM" (the peak) or "VmRSS" (now).
qint64 hostileTestMemoryKb(qint64 pid, const char *field)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field)) + 1).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

// The client's visible windows, titled or not (tool tips have no title), by identifier.
QStringList hostileTestVisibleWindows(const Client &client)
{
    QStringList out;
    for (const QString &id : xdotool({QStringLiteral("search"), QStringLiteral("--all"), QStringLiteral("--onlyvisible"),
                                      QStringLiteral("--pid"), QString::number(client.pid()), QStringLiteral("--classname"),
                                      QStringLiteral(".")})
                                 .split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        out << id.trimmed();
    return out;
}

// How long, in ms, until both clients answered a participant's "c:version:" (-1: not within 20 s).
qint64 hostileTestVersionAnswer(DataServerSim &data, const QString &peer, const QStringList &connections)
{
    QList<int> before;
    for (const QString &c : connections)
        before << hostileTestChatPackets(data, c);
    QElapsedTimer asked;
    asked.start();
    if (!data.command(QStringLiteral("COMMAND %1 * c:version:").arg(peer)))
        return -1;
    const bool answered = waitUntil([&] {
        for (int i = 0; i < connections.size(); ++i)
            if (hostileTestChatPackets(data, connections.at(i)) <= before.at(i))
                return false;
        return true;
    }, 20000);
    return answered ? asked.elapsed() : -1;
}

} // namespace

class TestHostileParticipantEndToEnd : public QObject
{
    Q_OBJECT

    std::unique_ptr<WindowManager> m_windowManager;

private slots:
    void initTestCase() { E2E_START_DESKTOP(m_windowManager); }
    void cleanupTestCase() { m_windowManager.reset(); }

    void hostileParticipantChangesNothing()
    {
        E2eMeeting m;
        const auto report = [&] { m.report(); };
        E2E_VERIFY(m.bothInMeeting());
        Client &host = m.host, &guest = m.guest;
        DataServerSim &data = m.data;
        QString hostCall, guestCall;
        E2E_VERIFY(waitUntil([&] { return !(hostCall = hostileTestOwnCallId(host, kHostName)).isEmpty()
                                          && !(guestCall = hostileTestOwnCallId(guest, kGuestName)).isEmpty(); },
                             10000));
        const QString hostConnection = setUpsOf(data, kHostName).value(0);
        const QString guestConnection = setUpsOf(data, kGuestName).value(0);

        // Mallory joins: a participant like any other on both lists.
        E2E_VERIFY(data.command(QStringLiteral("PEER Mallory")));
        E2E_VERIFY(data.waitFor(QStringLiteral("PEER "), 5000));
        QString mallory, malloryClient;
        for (const QString &line : data.lines())
            if (line.startsWith(QLatin1String("PEER "))) {
                mallory = QUuid(line.section(QLatin1Char(' '), 1, 1)).toString().toUpper();
                malloryClient = QUuid(line.section(QLatin1Char(' '), 2, 2)).toString();
            }
        for (const Client *c : {&host, &guest})
            E2E_VERIFY(waitUntil([&] { return c->lists(malloryClient); }, 20000));
        // Each greets the newcomer (status, version); then the meeting is quiet.
        QTest::qWait(2000);
        const int hostPackets = hostileTestChatPackets(data, hostConnection);
        const int guestPackets = hostileTestChatPackets(data, guestConnection);
        const int muteRequests = requestsOf(m.service, QStringLiteral("mute")).size();
        const int moderatorRequests = requestsOf(m.service, QStringLiteral("addModerator")).size()
            + requestsOf(m.service, QStringLiteral("removeModerator")).size();
        const QMap<QString, QString> hostSettings = hostileTestSettings(host);
        const QMap<QString, QString> guestSettings = hostileTestSettings(guest);
        // The microphone: the telephony layer notes every change it is asked for.
        const int hostMicChanges = host.logLines(QStringLiteral("VoIP: Mute Mic")).size();
        const int guestMicChanges = guest.logLines(QStringLiteral("VoIP: Mute Mic")).size();
        const QStringList hostWindows = host.windows(QStringLiteral(".*"));
        const QStringList guestWindows = guest.windows(QStringLiteral(".*"));

        const QString hostTarget = QUuid(hostCall).toString(QUuid::WithoutBraces);
        const QString guestTarget = QUuid(guestCall).toString(QUuid::WithoutBraces);
        // Unscrambled: a forger sends what it likes, and its text must not reach the log either.
        const QString forgedPin = QStringLiteral("PIN=Q7Z3");
        // Everything goes to both (public), and the PIN and support texts privately to each too,
        // as a real supporter would send them.
        const QStringList publicLines = {
            QStringLiteral("COMMAND Mallory * c:moderator:true"),
            QStringLiteral("COMMAND Mallory * c:mute:1"),
            QStringLiteral("COMMAND Mallory * c:mute:0"),
            QStringLiteral("COMMAND Mallory * zap"),
            QStringLiteral("COMMAND Mallory * end"),
            QStringLiteral("COMMAND Mallory * c:zap"),
            QStringLiteral("COMMAND Mallory * c:end"),
            QStringLiteral("COMMAND Mallory * c:remotecontrol:%1").arg(hostCall),
            QStringLiteral("COMMAND Mallory * c:remotecontrol:%1").arg(guestCall),
            // (Asking for control for itself is anybody's right: the user is asked, so it is left out.)
            QStringLiteral("COMMAND Mallory * c:remotecontrol:reject"),
            QStringLiteral("COMMAND Mallory * c:revokecontrol:%1").arg(hostCall),
            QStringLiteral("COMMAND Mallory * c:revokecontrol:%1").arg(guestCall),
            QStringLiteral("COMMAND Mallory * c:remotesupport:%1").arg(mallory),
            QStringLiteral("COMMAND Mallory * c:remotesupport:reject"),
            QStringLiteral("COMMAND Mallory * c:remotepin:%1").arg(mallory),
            QStringLiteral("COMMAND Mallory * c:remotepin:%1").arg(forgedPin),
            QStringLiteral("COMMAND Mallory * recorder:duration:3600"),
            QStringLiteral("COMMAND Mallory * c:r:version:forged answer"),
            QStringLiteral("COMMAND Mallory * ##dbg customvoipip 10.66.66.66"),
            QStringLiteral("CHAT Mallory * ##dbg customvoipip 10.66.66.66"),
            QStringLiteral("CHAT Mallory * ###dbg customvoipip 10.66.66.66"),
            QStringLiteral("CHAT Mallory * ##dbg customvoippwd stolen"),
            QStringLiteral("CHAT Mallory * ##dbg c:uninstall"),
            QStringLiteral("CHAT Mallory * ##dbg testserver evil.example"),
            QStringLiteral("CHAT Mallory * ###dbg debug on"),
            QStringLiteral("CHAT Mallory * ##dbg crash"),
        };
        for (const QString &line : publicLines)
            E2E_VERIFY(data.command(line));
        for (const QString &target : {hostTarget, guestTarget}) {
            E2E_VERIFY(data.command(QStringLiteral("COMMAND Mallory %1 c:remotesupport:%2").arg(target, mallory)));
            E2E_VERIFY(data.command(QStringLiteral("COMMAND Mallory %1 c:remotepin:%2").arg(target, mallory)));
            E2E_VERIFY(data.command(QStringLiteral("COMMAND Mallory %1 c:remotepin:%2").arg(target, forgedPin)));
            E2E_VERIFY(data.command(QStringLiteral("COMMAND Mallory %1 c:moderator:true").arg(target)));
            E2E_VERIFY(data.command(QStringLiteral("COMMAND Mallory %1 c:mute:1").arg(target)));
            E2E_VERIFY(data.command(QStringLiteral("CHAT Mallory %1 ##dbg c:uninstall").arg(target)));
        }
        // Anybody may ask for the version: each client's answer marks the end of what Mallory sent.
        E2E_VERIFY(data.command(QStringLiteral("COMMAND Mallory * c:version:")));
        E2E_VERIFY(waitUntil([&] { return hostileTestChatPackets(data, hostConnection) >= hostPackets + 1
                                          && hostileTestChatPackets(data, guestConnection) >= guestPackets + 1; },
                             20000));
        QTest::qWait(1500);

        // Nothing was answered but the version, no status changed (muted, moderator, hand), and
        // nobody was muted or made a moderator through the service.
        E2E_VERIFY(host.isRunning() && guest.isRunning());
        E2E_VERIFY(hostileTestChatPackets(data, hostConnection) == hostPackets + 1);
        E2E_VERIFY(hostileTestChatPackets(data, guestConnection) == guestPackets + 1);
        E2E_VERIFY(host.logLines(QStringLiteral("VoIP: Mute Mic")).size() == hostMicChanges);
        E2E_VERIFY(guest.logLines(QStringLiteral("VoIP: Mute Mic")).size() == guestMicChanges);
        E2E_VERIFY(requestsOf(m.service, QStringLiteral("mute")).size() == muteRequests);
        E2E_VERIFY(requestsOf(m.service, QStringLiteral("addModerator")).size()
                       + requestsOf(m.service, QStringLiteral("removeModerator")).size()
                   == moderatorRequests);
        // No question, PIN box or "disconnected by a moderator" notice opened (a notice of
        // Mallory's arrival may have closed meanwhile).
        for (const QString &window : host.windows(QStringLiteral(".*")))
            E2E_VERIFY(hostWindows.contains(window));
        for (const QString &window : guest.windows(QStringLiteral(".*")))
            E2E_VERIFY(guestWindows.contains(window));
        // The settings files are as they were: no voice server, debug switch or test server.
        {
            const QString hostChange = hostileTestDifference(hostSettings, hostileTestSettings(host));
            const QString guestChange = hostileTestDifference(guestSettings, hostileTestSettings(guest));
            if (!hostChange.isEmpty() || !guestChange.isEmpty()) {
                report();
                QFAIL(qPrintable(QStringLiteral("settings changed:\n%1\n%2").arg(hostChange, guestChange)));
            }
        }
        for (const Client *c : {&host, &guest}) {
            // The refusal is noted once for the sender, whatever it sent afterwards.
            E2E_VERIFY(c->logLines(QStringLiteral("ignored: the sender is not entitled")).filter(mallory, Qt::CaseInsensitive).size()
                       == 1);
            E2E_VERIFY(!c->logged(QStringLiteral("Remote support request ACCEPTED")));
            E2E_VERIFY(!c->logged(QStringLiteral("ACCEPTED by local user")));
            // A password or PIN, even a forged one, never reaches the log.
            E2E_VERIFY(!c->logged(QStringLiteral("stolen")));
            E2E_VERIFY(!c->logged(QStringLiteral("Q7Z3")));
        }

        // The same observation sees a command that is allowed: the server mutes everybody but the
        // moderators, and the guest's microphone follows.
        E2E_VERIFY(data.command(QStringLiteral("SERVER * muteall:\\nb:true\\nmod:false")));
        E2E_VERIFY(waitUntil([&] { return guest.logLines(QStringLiteral("VoIP: Mute Mic: 1")).size()
                                          > guestMicChanges; }, 20000));

        E2E_VERIFY(guest.terminate());
        E2E_VERIFY(host.terminate());
    }

    // Roles come from the service. Mallory says (her status line) that she hosts and moderates, and
    // gives orders: refused like any participant's, at the host's client (the service says its user
    // hosts) and at the guest's (two say they host: neither is taken). Trudy, a participant with a
    // connection of her own, writes the null sender id (the server's) and the host's: the data
    // server passes her packets on under her own call, so her "muteall:" is a chat text, her orders
    // and her grant of the presentation to herself a participant's, refused. Both clients then
    // answer within a second. The host's own client is not fooled: it hands the presentation on
    // and makes the guest a moderator at the service; the guest, which cannot tell the real host
    // from Mallory, follows neither the grant nor the right.
    void claimsAndTheNullSenderChangeNothing()
    {
        E2eMeeting m;
        const auto report = [&] { m.report(); };
        m.hostSessionFields = QStringLiteral("<host>1</host><mod>1</mod><userType>2</userType>");
        E2E_VERIFY(m.bothInMeeting({commandRule(QStringLiteral("addModerator"), QStringLiteral("<result>true</result>"))}));
        Client &host = m.host, &guest = m.guest;
        DataServerSim &data = m.data;
        QString hostCall, guestCall;
        E2E_VERIFY(waitUntil([&] { return !(hostCall = hostileTestOwnCallId(host, kHostName)).isEmpty()
                                          && !(guestCall = hostileTestOwnCallId(guest, kGuestName)).isEmpty(); },
                             10000));
        hostCall = QUuid(hostCall).toString().toUpper();
        const QString hostConnection = setUpsOf(data, kHostName).value(0);
        const QString guestConnection = setUpsOf(data, kGuestName).value(0);
        // The guest takes the host for the meeting's host: it said so first.
        E2E_VERIFY(waitUntil([&] { return guest.logged(QStringLiteral("call:%1 hosts the meeting").arg(hostCall)); }, 20000));
        E2E_VERIFY(!host.logged(QStringLiteral("hosts the meeting, as it said first")));

        QString mallory, malloryClient;
        E2E_VERIFY(hostilePeerJoins(data, QStringLiteral("Mallory"), &mallory, &malloryClient));
        HostileRawParticipant trudy;
        E2E_VERIFY(trudy.join(data.port, QStringLiteral("Trudy")));
        const QString trudyCall = trudy.call.toString().toUpper();
        QString trudyConnection;
        E2E_VERIFY(waitUntil([&] { return !(trudyConnection = setUpsOf(data, QStringLiteral("Trudy")).value(0)).isEmpty(); }, 5000));
        for (const Client *c : {&host, &guest})
            E2E_VERIFY(waitUntil([&] { return c->lists(malloryClient) && c->lists(trudy.client.toString()); }, 20000));
        QTest::qWait(2000);
        const int hostMicChanges = host.logLines(QStringLiteral("VoIP: Mute Mic")).size();
        const int guestMicChanges = guest.logLines(QStringLiteral("VoIP: Mute Mic")).size();
        const QStringList hostWindows = host.windows(QStringLiteral(".*"));
        const QStringList guestWindows = guest.windows(QStringLiteral(".*"));

        for (const QString &line : {QStringLiteral("COMMAND Mallory * s:0000101000000000"),
                                    QStringLiteral("COMMAND Mallory * c:moderator:true"),
                                    QStringLiteral("COMMAND Mallory * c:mute:1"), QStringLiteral("COMMAND Mallory * zap"),
                                    QStringLiteral("COMMAND Mallory * end"), QStringLiteral("CHAT Mallory * ##dbg version"),
                                    QStringLiteral("COMMAND Mallory * c:revokecontrol:%1").arg(hostCall)})
            E2E_VERIFY(data.command(line));
        // Trudy as the server: its commands, a status of hers, an order, the presentation for her;
        // and as the host: an order and the presentation.
        E2E_VERIFY(trudy.chat(QUuid(), QStringLiteral("muteall:\nb:true\nmod:true")));
        E2E_VERIFY(trudy.chat(QUuid(), QStringLiteral("s:0000101000000000")));
        E2E_VERIFY(trudy.chat(QUuid(), QStringLiteral("c:mute:1")));
        E2E_VERIFY(trudy.grant(QUuid(), trudy.call, "KMRP"));
        E2E_VERIFY(trudy.chat(QUuid(hostCall), QStringLiteral("c:mute:1")));
        E2E_VERIFY(trudy.grant(QUuid(hostCall), trudy.call, "KMRP"));
        // The data server took all of it as hers.
        E2E_VERIFY(waitUntil([&] { return data.lines().filter(QStringLiteral("RIGHT %1 grant").arg(trudyConnection)).size() == 2
                                          && data.lines().filter(QStringLiteral("TEXT %1 ").arg(trudyConnection)).size() == 4; },
                             10000));

        // Both answer the version within a second of being asked, after all of that.
        const int hostPackets = hostileTestChatPackets(data, hostConnection);
        const int guestPackets = hostileTestChatPackets(data, guestConnection);
        QElapsedTimer asked;
        asked.start();
        E2E_VERIFY(data.command(QStringLiteral("COMMAND Mallory * c:version:")));
        E2E_VERIFY(waitUntil([&] { return hostileTestChatPackets(data, hostConnection) > hostPackets
                                          && hostileTestChatPackets(data, guestConnection) > guestPackets; },
                             20000));
        const qint64 answered = asked.elapsed();
        std::printf("both clients answered the version in %lld ms\n", static_cast<long long>(answered));
        E2E_VERIFY(answered <= 1000);
        QTest::qWait(1500);

        // Nothing but the version went out, nobody was muted, no notice opened, nobody presents.
        E2E_VERIFY(host.isRunning() && guest.isRunning());
        E2E_VERIFY(hostileTestChatPackets(data, hostConnection) == hostPackets + 1);
        E2E_VERIFY(hostileTestChatPackets(data, guestConnection) == guestPackets + 1);
        E2E_VERIFY(host.logLines(QStringLiteral("VoIP: Mute Mic")).size() == hostMicChanges);
        E2E_VERIFY(guest.logLines(QStringLiteral("VoIP: Mute Mic")).size() == guestMicChanges);
        for (const QString &window : host.windows(QStringLiteral(".*")))
            E2E_VERIFY(hostWindows.contains(window));
        for (const QString &window : guest.windows(QStringLiteral(".*")))
            E2E_VERIFY(guestWindows.contains(window));
        for (const Client *c : {&host, &guest}) {
            for (const QString &who : {mallory, trudyCall}) {
                E2E_VERIFY(c->logLines(QStringLiteral("says it hosts the meeting: not taken")).filter(who).size() == 1);
                E2E_VERIFY(c->logLines(QStringLiteral("ignored: the sender is not entitled")).filter(who, Qt::CaseInsensitive).size() == 1);
            }
            E2E_VERIFY(!c->logLines(QStringLiteral("Moderation: refused grant of 4b4d5250")).filter(trudyCall, Qt::CaseInsensitive).isEmpty());
            E2E_VERIFY(c->logLines(QStringLiteral("Data: Presentation Granted")).filter(trudyCall, Qt::CaseInsensitive).isEmpty());
            E2E_VERIFY(c->logLines(QStringLiteral("Moderation: refused")).filter(hostCall, Qt::CaseInsensitive).isEmpty());
        }
        // Both claims are in the guest's log; the host's client knows its own role. Mallory's and
        // Trudy's claims reach the guest by different connections, in either order: the first of
        // them to arrive contests the host's role, once.
        const QStringList contested = guest.logLines(QStringLiteral("hosts the meeting no more")).filter(hostCall);
        E2E_VERIFY(contested.size() == 1);
        E2E_VERIFY(contested.first().contains(mallory, Qt::CaseInsensitive)
                   || contested.first().contains(trudyCall, Qt::CaseInsensitive));
        E2E_VERIFY(!host.logged(QStringLiteral("hosts the meeting no more")));

        // The real host hands the presentation on: Pat asks, the host answers Yes; the guest does
        // not follow a grant from a host it no longer takes.
        QString pat, patClient;
        E2E_VERIFY(hostilePeerJoins(data, QStringLiteral("Pat"), &pat, &patClient));
        for (const Client *c : {&host, &guest})
            E2E_VERIFY(waitUntil([&] { return c->lists(patClient); }, 20000));
        QString hostWindow;
        E2E_VERIFY(waitUntil([&] { return !(hostWindow = e2eMainWindow(host)).isEmpty(); }, 20000));
        E2E_VERIFY(LoginWindowUser(hostWindow).key(QStringLiteral("shift")));
        QTest::qWait(500);
        E2E_VERIFY(data.command(QStringLiteral("REQUEST Pat KMRP 0")));
        E2E_VERIFY(waitUntil([&] { return !host.logLines(QStringLiteral("Data: Presentation Requested: ")).filter(pat, Qt::CaseInsensitive).isEmpty(); },
                             10000));
        QTest::qWait(1500);
        E2E_VERIFY(!xdotool({QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("150"), QStringLiteral("alt+y")}).isNull());
        E2E_VERIFY(waitUntil([&] { return !guest.logLines(QStringLiteral("Moderation: refused")).filter(hostCall, Qt::CaseInsensitive).isEmpty(); },
                             10000));
        E2E_VERIFY(guest.logLines(QStringLiteral("Data: Presentation Granted: ")).filter(pat, Qt::CaseInsensitive).isEmpty());

        // The real host makes the guest a moderator ("Manage Moderators" of the Tools menu): the
        // service confirms and the host tells the guest, which refuses the word of a host it no
        // longer takes: its status does not say it moderates.
        const auto guestStatus = [&] {
            const QStringList sent = data.lines().filter(QStringLiteral("TEXT %1 to=* text=s:").arg(guestConnection));
            return sent.isEmpty() ? QString() : sent.last().section(QStringLiteral("text=s:"), 1);
        };
        E2E_VERIFY(guestStatus().mid(4, 1) != QLatin1String("1"));
        E2E_VERIFY(LoginWindowUser(hostWindow).key(QStringLiteral("alt+t")));
        QTest::qWait(500);
        for (const char *key : {"Down", "Down", "Down", "Down", "Right", "Return"}) {
            E2E_VERIFY(!xdotool({QStringLiteral("key"), QLatin1String(key)}).isNull());
            QTest::qWait(300);
        }
        E2E_VERIFY(waitUntil([&] { return !requestsOf(m.service, QStringLiteral("addModerator")).isEmpty(); }, 10000));
        E2E_VERIFY(QUuid(queryValue(requestsOf(m.service, QStringLiteral("addModerator")).first(), QStringLiteral("guid")))
                   == QUuid(m.guestId));
        E2E_VERIFY(waitUntil([&] { return !guest.logLines(QStringLiteral("not entitled")).filter(hostCall, Qt::CaseInsensitive).isEmpty(); },
                             10000));
        E2E_VERIFY(guestStatus().mid(4, 1) != QLatin1String("1"));

        E2E_VERIFY(guest.terminate());
        E2E_VERIFY(host.terminate());
    }
    // Guests are often in the room before its host. Mallory is, and says she hosts: the guest,
    // which has nobody else's word, takes her. When the real host joins and says so too, the
    // guest takes neither, and Mallory's order to mute and disconnect it is refused.
    void aClaimBeforeTheHostIsContestedWhenTheHostJoins()
    {
        E2eMeeting m;
        const auto report = [&] { m.report(); };
        m.hostSessionFields = QStringLiteral("<host>1</host><mod>1</mod><userType>2</userType>");
        Client &host = m.host, &guest = m.guest;
        DataServerSim &data = m.data;
        E2E_VERIFY(m.startServers() && m.hostSignsIn() && m.guestJoins());
        QString mallory, malloryClient;
        E2E_VERIFY(hostilePeerJoins(data, QStringLiteral("Mallory"), &mallory, &malloryClient));
        E2E_VERIFY(waitUntil([&] { return guest.lists(malloryClient); }, 20000));
        E2E_VERIFY(data.command(QStringLiteral("COMMAND Mallory * s:0000101000000000")));
        E2E_VERIFY(waitUntil([&] { return guest.logged(QStringLiteral("call:%1 hosts the meeting, as it said first").arg(mallory)); },
                             20000));

        E2E_VERIFY(m.hostJoins() && m.bothListBoth());
        QString hostCall;
        E2E_VERIFY(waitUntil([&] { return !(hostCall = hostileTestOwnCallId(host, kHostName)).isEmpty(); }, 10000));
        hostCall = QUuid(hostCall).toString().toUpper();
        E2E_VERIFY(waitUntil([&] { return !guest.logLines(QStringLiteral("hosts the meeting no more")).filter(hostCall).filter(mallory).isEmpty(); },
                             20000));
        QTest::qWait(1000);
        const int guestMicChanges = guest.logLines(QStringLiteral("VoIP: Mute Mic")).size();
        const QStringList guestWindows = guest.windows(QStringLiteral(".*"));
        for (const QString &line : {QStringLiteral("COMMAND Mallory * c:mute:1"), QStringLiteral("COMMAND Mallory * zap")})
            E2E_VERIFY(data.command(line));
        E2E_VERIFY(waitUntil([&] { return !guest.logLines(QStringLiteral("ignored: the sender is not entitled")).filter(mallory, Qt::CaseInsensitive).isEmpty(); },
                             10000));
        QTest::qWait(1500);
        E2E_VERIFY(guest.isRunning());
        E2E_VERIFY(guest.logLines(QStringLiteral("VoIP: Mute Mic")).size() == guestMicChanges);
        for (const QString &window : guest.windows(QStringLiteral(".*")))
            E2E_VERIFY(guestWindows.contains(window));
        // The host's own client was never fooled.
        E2E_VERIFY(!host.logged(QStringLiteral("hosts the meeting, as it said first")));

        E2E_VERIFY(guest.terminate());
        E2E_VERIFY(host.terminate());
    }

    // A guest's file named with markup, as the service lists it in the host's Files dialog, where
    // a staff account sees each file's record from the service as the name's tool tip: hovered as
    // a user does, it shows as text. A whiteboard presenter's message in fragments reaches both
    // clients whole through a flood of messages begun under made-up senders. Neither costs the
    // clients memory to speak of, and both go on answering within a second. Then the service
    // ends the meeting at the real host's word: the guest shows that a moderator ended it and
    // leaves, its connection not taken as lost.
    void fileNameFloodAndTheRealHostsEnd()
    {
        E2eMeeting m;
        const auto report = [&] { m.report(); };
        const QString payload = QStringLiteral("<img src=\"/dev/zero\">");
        const QString escaped = payload.toHtmlEscaped();
        // The staff account has the Files entry; the signed-in user hosts the meeting.
        m.accountFields = QStringLiteral("<ge>1</ge>");
        m.hostSessionFields = QStringLiteral("<host>1</host><mod>1</mod><userType>2</userType>");
        const QString record = QStringLiteral(
            "<record><id>12</id><h>/upload/file-12</h><oid>9</oid><gid>31</gid><on>%1mallory</on><of>%1Mallory</of>"
            "<ou>mallory@example.test</ou><n>%1budget.xlsx</n><fn>%1budget.xlsx</fn><s>4096</s><desc>%1figures</desc>"
            "<date>%2 09:00:00</date></record>")
                                   .arg(escaped, QDate::currentDate().toString(Qt::ISODate));
        E2E_VERIFY(m.bothInMeeting({commandRule(QStringLiteral("file.list"),
                                                QStringLiteral("<status>ok</status><records>%1</records>").arg(record))}));
        Client &host = m.host, &guest = m.guest;
        DataServerSim &data = m.data;
        QString hostCall;
        E2E_VERIFY(waitUntil([&] { return !(hostCall = hostileTestOwnCallId(host, kHostName)).isEmpty(); }, 10000));
        const QStringList connections = {setUpsOf(data, kHostName).value(0), setUpsOf(data, kGuestName).value(0)};
        E2E_VERIFY(waitUntil([&] { return guest.logged(QStringLiteral("call:%1 hosts the meeting").arg(QUuid(hostCall).toString().toUpper())); },
                             20000));
        QString mallory, malloryClient;
        E2E_VERIFY(hostilePeerJoins(data, QStringLiteral("Mallory"), &mallory, &malloryClient));
        for (const Client *c : {&host, &guest})
            E2E_VERIFY(waitUntil([&] { return c->lists(malloryClient); }, 20000));
        QString hostWindow;
        E2E_VERIFY(waitUntil([&] { return !(hostWindow = e2eMainWindow(host)).isEmpty(); }, 20000));
        for (Client *c : {&host, &guest}) {
            QString box;
            if (waitUntil([&] { return !(box = e2eWindowTitled(*c, QStringLiteral("Connected"))).isEmpty(); }, 5000))
                E2E_VERIFY(LoginWindowUser(box).key(QStringLiteral("Return")));
        }

        // The host opens the Files dialog (Help, Files) and searches: the service lists the file.
        LoginWindowUser user(hostWindow);
        E2E_VERIFY(user.key(QStringLiteral("alt+h")) && user.key(QStringLiteral("Up")) && user.key(QStringLiteral("Return")));
        QString manager;
        E2E_VERIFY(waitUntil([&] { return !(manager = e2eOwnWindows(host, QStringLiteral("^File Manager$")).value(0)).isEmpty(); }, 10000));
        QTest::qWait(500);
        E2E_VERIFY(LoginWindowUser(manager).click(kSearchNow.x(), kSearchNow.y()));
        E2E_VERIFY(waitUntil([&] { return !requestsOf(m.service, QStringLiteral("file.list")).isEmpty(); }, 20000));
        QTest::qWait(1500);
        saveE2eShot(QStringLiteral("files-listed"));
        const qint64 peakBefore = hostileTestMemoryKb(host.pid(), "VmHWM");
        const qint64 guestPeakBefore = hostileTestMemoryKb(guest.pid(), "VmHWM");
        const QStringList windowsBefore = hostileTestVisibleWindows(host);
        // The pointer rests on the file's name until its tool tip shows.
        QString tip;
        for (int y : {216, 208, 224}) {
            E2E_VERIFY(!xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), manager, QString::number(kFileNameX),
                                 QString::number(y)}).isNull());
            if (waitUntil([&] {
                    for (const QString &w : hostileTestVisibleWindows(host))
                        if (!windowsBefore.contains(w))
                            tip = w;
                    return !tip.isEmpty();
                }, 2500))
                break;
        }
        saveE2eShot(QStringLiteral("files-tooltip"));
        E2E_VERIFY(!tip.isEmpty());
        // The record, markup and all, as lines of text (no picture loaded: the memory below).
        const QRect tipAt = e2eWindowGeometry(tip);
        std::printf("tool tip %dx%d; host's peak memory %lld kB before, %lld kB after\n", tipAt.width(), tipAt.height(),
                    static_cast<long long>(peakBefore), static_cast<long long>(hostileTestMemoryKb(host.pid(), "VmHWM")));
        E2E_VERIFY(!tipAt.isEmpty() && tipAt.height() < 600);

        // The whiteboard: Victor, a participant with a connection of his own, presents the board
        // (the server grants him the right) and sends a message in fragments: everybody's pointers
        // cleared, with a long field beside. Between his first fragment and his last, Trudy begins
        // 200 messages under made-up senders and under Victor's call; the data server passes all
        // of hers on under her own call, so they take no place of his and both clients get his
        // message whole.
        HostileRawParticipant victor, trudy;
        E2E_VERIFY(victor.join(data.port, QStringLiteral("Victor")) && trudy.join(data.port, QStringLiteral("Trudy")));
        for (const Client *c : {&host, &guest})
            E2E_VERIFY(waitUntil([&] { return c->lists(victor.client.toString()) && c->lists(trudy.client.toString()); }, 20000));
        E2E_VERIFY(data.command(QStringLiteral("GRANT %1 KRWB 0").arg(victor.call.toString(QUuid::WithoutBraces))));
        // Each client's board greets the presenter (whiteboard data: flags first and last, no
        // target, not a chat text).
        for (const QString &connection : connections)
            E2E_VERIFY(waitUntil([&] { return !data.lines().filter(QStringLiteral("RECV %1 type=16 flags=12 ").arg(connection)).isEmpty(); },
                                 20000));
        QTest::qWait(1000);
        // A pointer message (kind 2) to workbook and slide -1, pointer 0xff, not visible, with the
        // map {"cp": true, "pad": 6000 characters}, after its 8-byte length.
        const QByteArray padding(6000, 'p');
        const QByteArray body = QByteArray::fromHex("02ffffffffff00" "0002" "0000000000000002" "6370" "0301" "0000000000000003" "706164" "05")
            + QByteArray::fromHex("0000000000001770") + padding;
        QByteArray message = QByteArray::fromHex("0000000000000000") + body;
        for (int i = 0; i < 8; ++i)
            message[7 - i] = char((quint64(body.size()) >> (8 * i)) & 0xFF);
        const auto cleared = [](const Client &c) { return c.logLines(QStringLiteral("pointers cleared by the presenter: all")).size(); };
        E2E_VERIFY(cleared(host) == 0 && cleared(guest) == 0);
        E2E_VERIFY(victor.whiteboardFirstFragment(victor.call, quint32(message.size()), message.left(4000)));
        const QString trudyConnection = setUpsOf(data, QStringLiteral("Trudy")).value(0);
        for (int i = 0; i < 200; ++i)
            E2E_VERIFY(trudy.whiteboardFirstFragment(i % 2 ? victor.call : QUuid::createUuid(), 16 * 1024 * 1024, QByteArray(3000, 'w')));
        E2E_VERIFY(waitUntil([&] { return data.lines().filter(QStringLiteral("RECV %1 type=18 ").arg(trudyConnection)).size() == 200; }, 10000));
        QTest::qWait(500);
        E2E_VERIFY(victor.whiteboardFragment(victor.call, true, message.mid(4000)));
        E2E_VERIFY(waitUntil([&] { return cleared(host) == 1 && cleared(guest) == 1; }, 10000));

        // After all of that both answer within a second, and neither's peak memory grew by more
        // than 64 MB.
        const qint64 answered = hostileTestVersionAnswer(data, QStringLiteral("Mallory"), connections);
        std::printf("both clients answered the version in %lld ms; the host's peak memory %lld kB after\n",
                    static_cast<long long>(answered), static_cast<long long>(hostileTestMemoryKb(host.pid(), "VmHWM")));
        E2E_VERIFY(answered >= 0 && answered <= 1000);
        E2E_VERIFY(hostileTestMemoryKb(host.pid(), "VmHWM") - peakBefore <= 64 * 1024);
        E2E_VERIFY(hostileTestMemoryKb(guest.pid(), "VmHWM") - guestPeakBefore <= 64 * 1024);
        E2E_VERIFY(host.isRunning() && guest.isRunning());

        // The service ends the meeting at the real host's word: the guest is told "end" under the
        // host's call, shows the notice and leaves when the server closes its connections.
        E2E_VERIFY(!guest.logged(QStringLiteral("ended by a moderator")));
        E2E_VERIFY(data.command(QStringLiteral("END %1").arg(QUuid(hostCall).toString(QUuid::WithoutBraces))));
        E2E_VERIFY(data.waitFor(QStringLiteral("ENDED "), 5000));
        E2E_VERIFY(waitUntil([&] { return guest.logged(QStringLiteral("Gui: Info Dialog: E0010303: The meeting was ended by a moderator")); },
                             10000));
        E2E_VERIFY(waitUntil([&] { return guest.logged(QStringLiteral("Disconnected: Your Call is Disconnected")); }, 10000));
        E2E_VERIFY(!guest.logged(QStringLiteral("Data: Connection to the data server lost")));
        E2E_VERIFY(guest.logLines(QStringLiteral("not entitled")).filter(QUuid(hostCall).toString().toUpper(), Qt::CaseInsensitive).isEmpty());

        E2E_VERIFY(guest.terminate());
        E2E_VERIFY(host.terminate());
    }
};

int main(int argc, char *argv[])
{
    PrivateDisplay display;
    QByteArray why;
    if (!display.start(1280, 1024, 24, &why)) {
        std::printf("SKIP   : TestHostileParticipantEndToEnd needs an X display: %s\n", why.constData());
        return 77;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("QT_XCB_GL_INTEGRATION", "none");
    QGuiApplication app(argc, argv);
    TestHostileParticipantEndToEnd test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_hostileparticipantendtoend.moc"
