// The whole program, twice, in one meeting with a hostile third participant: the host signs in and
// joins by access code, a guest joins by a link, and a scripted raw participant of the data-server
// simulator (no moderator, no host) sends both every client command that changes something, "##dbg"
// words that would change settings, uninstall or crash, and a forged remote-support PIN. Neither
// client answers anything but the version, sends a new status (muted, moderator, hand), touches its
// microphone, asks the service to mute anybody, opens a window or changes a setting; each notes the
// refusal once. The server's own "muteall:" then does reach the guest's microphone, so the same
// observation would have seen a forged command that got through.
#include "tq4e2e.h"

namespace {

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
};

int main(int argc, char *argv[])
{
    PrivateDisplay display;
    QByteArray why;
    if (!display.start(1280, 1024, 24, &why)) {
        std::printf("SKIP   : TestHostileParticipantEndToEnd needs an X display: %s\n", why.constData());
        return 77;
    }
    QCoreApplication app(argc, argv);
    TestHostileParticipantEndToEnd test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_hostileparticipantendtoend.moc"
