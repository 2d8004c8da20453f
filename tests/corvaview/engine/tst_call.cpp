#include <QtNetwork/QTcpServer>
#include <QtNetwork/QTcpSocket>
#include <QtTest/QtTest>
#include "corvaview/engine/moderationslave.h"
#include "corvaview/engine/networkcontext.h"
#include "corvaview/engine/packetallocator.h"
#include "corvaview/engine/packetwriter.h"
#include "corvaview/engine/endpointdescriptor.h"
#include "corvaview/engine/packetformat.h"
#include "corvaview/engine/streamer.h"
#include "corvaview/engine/tlssettings.h"
#include "dataserversim.h"
#include "networkpeer.h"
#include "tests/support/testcertificates.h"

using namespace KR;

namespace {

QSettings settings()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Quillmark"),
                     QStringLiteral("CorvaView"));
}

} // namespace

class TestCall : public QObject
{
    Q_OBJECT

    QTemporaryDir m_certs;

    QStringList tlsArguments()
    {
        return {QStringLiteral("--cert"), m_certs.filePath(QStringLiteral("server.pem")), QStringLiteral("--key"),
                m_certs.filePath(QStringLiteral("server.key"))};
    }
    static void inCall(NetworkPeer &peer, quint16 port, const QString &passPhrase = QString())
    {
        QVERIFY(KR_SUCCEEDED(peer.manager->Connect(QStringLiteral("127.0.0.1"), port, false, passPhrase)));
        QTRY_COMPARE(peer.recorder->state(), int(INetworkCall::InCall));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(TestCertificates::make(m_certs.path()));
        settings().setValue(TlsSettings::CaFileKey(), m_certs.filePath(QStringLiteral("ca.pem")));
    }
    void cleanup() { settings().remove(Call::PassPhraseKey()); }

    void answerStatusMapsToCallState_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("state");
        QTest::newRow("accepted") << 0 << int(INetworkCall::InCall);
        QTest::newRow("refused") << 1 << int(INetworkCall::Rejected);
        QTest::newRow("meeting full") << 2 << int(INetworkCall::MeetingFull);
        QTest::newRow("meeting locked") << 3 << int(INetworkCall::MeetingLocked);
        QTest::newRow("phrase needed, none set") << 4 << int(INetworkCall::PassPhraseRequired);
        QTest::newRow("wrong phrase") << 5 << int(INetworkCall::InvalidPassPhrase);
        QTest::newRow("other 6") << 6 << int(INetworkCall::Failed);
        QTest::newRow("unknown session") << 7 << int(INetworkCall::InvalidSession);
        QTest::newRow("server full") << 8 << int(INetworkCall::ServerFull);
        QTest::newRow("upstream 9") << 9 << int(INetworkCall::TopProviderUnreachable);
        QTest::newRow("upstream 10") << 10 << int(INetworkCall::TopProviderUnreachable);
        QTest::newRow("other 12") << 12 << int(INetworkCall::Failed);
    }
    void answerStatusMapsToCallState()
    {
        QFETCH(int, status);
        QFETCH(int, state);
        DataServerSim sim;
        QVERIFY(sim.start({QStringLiteral("--status"), QString::number(status)}));
        NetworkPeer peer(QStringLiteral("Ann"));
        QCOMPARE(peer.manager->Connect(QStringLiteral("127.0.0.1"), sim.port, false, QString()), KR_S_OK);
        QTRY_COMPARE(peer.recorder->state(), state);
        if (status == 0) {
            QCOMPARE(peer.recorder->states, QList<int>({1, 2, 3, 4, 5, 6, 7}));
            QString remote;
            peer.call()->GetRemoteName(&remote);
            QCOMPARE(remote, QStringLiteral("Data Server"));
            QVERIFY(sim.waitFor(QStringLiteral("CHANNEL c2 channel=1")));
        } else {
            QCOMPARE(peer.recorder->states, QList<int>({1, 2, 3, 4, state}));
            // A failure state is raised once, also when the hang-up follows.
            peer.manager->HangUp();
            QCOMPARE(peer.recorder->states, QList<int>({1, 2, 3, 4, state, int(INetworkCall::Ended)}));
            QCOMPARE(peer.manager->HangUp(), KR_S_OK);
            QCOMPARE(peer.recorder->states.size(), 6);
        }
    }

    void acceptedAnswerWithTooLongANameFails()
    {
        DataServerSim sim;
        QVERIFY(sim.start({QStringLiteral("--server-name"), QString(985, QLatin1Char('n'))}));
        NetworkPeer peer(QStringLiteral("Ann"));
        peer.manager->Connect(QStringLiteral("127.0.0.1"), sim.port, false, QString());
        QTRY_COMPARE(peer.recorder->state(), int(INetworkCall::Failed));
        QCOMPARE(peer.recorder->states, QList<int>({1, 2, 3, 4, int(INetworkCall::Failed)}));
    }

    void passPhraseIsSentOnlyWhenSupplied_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("setting");
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("secondSetup");
        QTest::newRow("none") << QString() << QString() << int(INetworkCall::PassPhraseRequired) << QString();
        QTest::newRow("by the caller") << "secret" << QString() << int(INetworkCall::InCall) << "phrase=secret";
        QTest::newRow("by the settings") << QString() << "secret" << int(INetworkCall::InCall) << "phrase=secret";
        QTest::newRow("wrong") << "guess" << QString() << int(INetworkCall::InvalidPassPhrase) << "phrase=guess";
    }
    void passPhraseIsSentOnlyWhenSupplied()
    {
        QFETCH(QString, given);
        QFETCH(QString, setting);
        QFETCH(int, state);
        QFETCH(QString, secondSetup);
        if (!setting.isEmpty())
            settings().setValue(Call::PassPhraseKey(), setting);
        DataServerSim sim;
        QVERIFY(sim.start({QStringLiteral("--passphrase"), QStringLiteral("secret")}));
        NetworkPeer peer(QStringLiteral("Ann"));
        peer.manager->Connect(QStringLiteral("127.0.0.1"), sim.port, false, given);
        QTRY_COMPARE(peer.recorder->state(), state);
        const QStringList setups = sim.lines().filter(QStringLiteral("SETUP "));
        // The first set-up never carries a phrase; a second one follows only when there is one.
        QCOMPARE(setups.value(0), QStringLiteral("SETUP c1 name=Ann phrase= tlsflag=0"));
        QCOMPARE(setups.size(), secondSetup.isEmpty() ? 1 : 2);
        if (!secondSetup.isEmpty())
            QVERIFY(setups.value(1).contains(secondSetup));
    }

    void tlsIsTakenUpInBandOnBothConnections()
    {
        DataServerSim sim;
        QVERIFY(sim.start(QStringList{QStringLiteral("--require-tls")} + tlsArguments()));
        NetworkPeer peer(QStringLiteral("Ann"));
        QCOMPARE(peer.manager->Connect(QStringLiteral("localhost"), sim.port, true, QString()), KR_S_OK);
        QTRY_COMPARE_WITH_TIMEOUT(peer.recorder->state(), int(INetworkCall::InCallEncrypted), 10000);
        QCOMPARE(sim.lines().filter(QStringLiteral("TLS ")).size(), 2);
        QVERIFY(sim.lines().filter(QStringLiteral("SETUP ")).last().endsWith(QLatin1String("tlsflag=1")));
    }

    void untrustedCertificateEndsTheCall()
    {
        DataServerSim sim;
        QVERIFY(sim.start({QStringLiteral("--require-tls"), QStringLiteral("--cert"),
                           m_certs.filePath(QStringLiteral("selfsigned.pem")), QStringLiteral("--key"),
                           m_certs.filePath(QStringLiteral("selfsigned.key"))}));
        NetworkPeer peer(QStringLiteral("Ann"));
        peer.manager->Connect(QStringLiteral("localhost"), sim.port, true, QString());
        QTRY_COMPARE_WITH_TIMEOUT(peer.recorder->state(), int(INetworkCall::InvalidCertificate), 10000);
    }

    void connectReplacesTheCallWithAFreshId()
    {
        DataServerSim sim;
        QVERIFY(sim.start({}));
        NetworkPeer peer(QStringLiteral("Ann"));
        inCall(peer, sim.port);
        const QUuid first = peer.callId();
        QCOMPARE(peer.call()->Connect(), KR_S_OK); // not in state 0: nothing happens
        inCall(peer, sim.port);
        QVERIFY(!peer.callId().isNull());
        QVERIFY(peer.callId() != first);
        QTRY_VERIFY(sim.lines().contains(QStringLiteral("CLOSED c1")));
    }

    void serverMessagesReachTheListeners()
    {
        DataServerSim sim;
        QVERIFY(sim.start({QStringLiteral("--rate"), QStringLiteral("64000"), QStringLiteral("--notice"),
                           QStringLiteral("--keepalive-ms"), QStringLiteral("50")}));
        NetworkPeer peer(QStringLiteral("Ann"));
        inCall(peer, sim.port);
        QTRY_COMPARE(peer.recorder->rate, 64000u);
        // The notice and the keep-alives travel on as channel data of their connections.
        QTRY_VERIFY(peer.recorder->channelData.contains(QStringLiteral("0:37")));
        QTRY_VERIFY(peer.recorder->channelData.contains(QStringLiteral("1:17")));
        QCOMPARE(static_cast<INetworkCallKeepAlive *>(peer.concrete())->SendKeepAlive(), KR_S_FALSE);
        QVERIFY(sim.waitFor(QStringLiteral("RECV c2 type=17 flags=12 len=22")));
    }

    // A server that speaks as soon as a connection is made, before the client has sent anything:
    // a chat before its answer on each connection, then the answer. The client reads them
    // (nothing waits for its own first packet) and hands the chats on once the call is up.
    void aServerThatSpeaksFirstIsHeard()
    {
        const RefPtr<PacketAllocator> pool(new PacketAllocator);
        const auto bytes = [](IPacket *packet) {
            uchar *data = nullptr;
            int length = 0;
            packet->GetData(&data, &length);
            const QByteArray out(reinterpret_cast<const char *>(data), length);
            packet->Release();
            return out;
        };
        const auto chat = [&](const QString &text) {
            IPacket *packet = nullptr;
            PacketFormat::BuildChat(pool.get(), text, nullptr, &packet);
            return bytes(packet);
        };
        PacketFormat::Endpoint server;
        server.callId = QUuid::createUuid();
        server.clientId = QUuid::createUuid();
        server.sessionId = QUuid::createUuid();
        server.terminalType = 3;
        server.name = QStringLiteral("Data Server");
        IPacket *answer = nullptr;
        QCOMPARE(PacketFormat::BuildCallAnswer(pool.get(), PacketFormat::Accepted, server, &answer), KR_S_OK);
        IPacket *channelAnswer = nullptr;
        QCOMPARE(PacketFormat::BuildChannelAnswer(pool.get(), PacketFormat::ChannelAccepted, &channelAnswer), KR_S_OK);
        const QList<QByteArray> firstWords = {chat(QStringLiteral(" before the answer")) + bytes(answer),
                                              chat(QStringLiteral(" data first")) + bytes(channelAnswer)};
        QTcpServer listener;
        QVERIFY(listener.listen(QHostAddress::LocalHost));
        QList<QTcpSocket *> accepted;
        QByteArray heard;
        connect(&listener, &QTcpServer::newConnection, this, [&] {
            while (QTcpSocket *socket = listener.nextPendingConnection()) {
                socket->write(firstWords.value(accepted.size()));
                connect(socket, &QIODevice::readyRead, socket, [&heard, socket] { heard += socket->readAll(); });
                accepted << socket;
            }
        });

        // Delivered on the network thread.
        QMutex textsLock;
        QStringList delivered;
        const auto texts = [&] {
            QMutexLocker lock(&textsLock);
            return delivered;
        };
        NetworkPeer peer(QStringLiteral("Ann"));
        peer.recorder->onData = [&](int channel, IPacket *packet) {
            QString text;
            bool priv = false;
            if (KR_SUCCEEDED(PacketFormat::ParseChat(packet, &text, &priv))) {
                QMutexLocker lock(&textsLock);
                delivered << QStringLiteral("%1:%2").arg(channel).arg(text);
            }
        };
        QVERIFY(KR_SUCCEEDED(peer.manager->Connect(QStringLiteral("127.0.0.1"), listener.serverPort(), false, QString())));
        QTRY_COMPARE_WITH_TIMEOUT(peer.recorder->state(), int(INetworkCall::InCall), 30000);
        QCOMPARE(accepted.size(), 2);
        QTRY_COMPARE_WITH_TIMEOUT(texts(), (QStringList{QStringLiteral("0: before the answer"), QStringLiteral("1: data first")}),
                                  30000);
        QVERIFY(!heard.isEmpty()); // the client did send its own set-up meanwhile
        peer.manager->HangUp();
        qDeleteAll(accepted);
    }

    // Packets that arrive before the call is up wait and are handed on in order, before the next.
    void earlyPacketsAreQueuedAndDeliveredInOrder()
    {
        NetworkContext context;
        const RefPtr<PacketAllocator> pool(new PacketAllocator);
        context.SetAllocator(pool.get());
        const RefPtr<Call> call(new Call);
        call->SetNetworkMgr(&context);
        call->SetLocalDescriptor(*context.GetDescriptor());
        QStringList texts;
        const auto chat = [&](const QString &text) {
            IPacket *packet = nullptr;
            PacketFormat::BuildChat(pool.get(), text, nullptr, &packet);
            return RefPtr<IPacket>::adopt(packet);
        };
        struct Sink : RefCountObject, INetworkCallNotification {
            QStringList *texts;
            explicit Sink(QStringList *t) : RefCountObject(QStringLiteral("Sink")), texts(t) {}
            long QueryInterface(const GUID &iid, void **out) override
            {
                *out = nullptr;
                if (iid != IID_INetworkCallNotification)
                    return RefCountObject::QueryInterface(iid, out);
                *out = static_cast<INetworkCallNotification *>(this);
                AddRef();
                return KR_S_OK;
            }
            KR_FORWARD_REFCOUNT
            long OnCallState(int, int) override { return KR_S_OK; }
            long OnChannelData(int connection, IPacket *packet) override
            {
                QString text;
                bool priv = false;
                PacketFormat::ParseChat(packet, &text, &priv);
                *texts << QStringLiteral("%1:%2").arg(connection).arg(text);
                return KR_S_OK;
            }
        };
        const RefPtr<Sink> sink(new Sink(&texts));
        unsigned cookie = 0;
        QCOMPARE(AdviseSink(call->BaseObject(), static_cast<RefCountObject *>(sink.get()),
                            IID_INetworkCallNotification, &cookie),
                 KR_S_OK);
        QCOMPARE(call->OnControlPacket(chat(QStringLiteral("one")).get()), KR_S_FALSE);
        QCOMPARE(call->OnDataPacket(chat(QStringLiteral("frame")).get()), KR_S_FALSE);
        QCOMPARE(call->OnControlPacket(chat(QStringLiteral("two")).get()), KR_S_FALSE);
        QVERIFY(texts.isEmpty());
        call->ChannelOpened();
        QVERIFY(dynamic_cast<ModerationSlave *>(call->GetModeration()));
        call->OnControlPacket(chat(QStringLiteral("three")).get());
        call->OnDataPacket(chat(QStringLiteral("frame 2")).get());
        // What waited is delivered as the call comes up, each connection in its order.
        QCOMPARE(texts, QStringList({"0:one", "0:two", "1:frame", "0:three", "1:frame 2"}));
        QCOMPARE(call->Send(2, chat(QStringLiteral("x")).get()), KR_E_UNEXPECTED);
        UnadviseSink(call->BaseObject(), IID_INetworkCallNotification, &cookie);
        call->HangUp();

        // More than the reading pool can spare before the call is up: the first wait, the rest go,
        // so that the pool keeps room for the server's answer.
        texts.clear();
        const RefPtr<Call> talkative(new Call);
        talkative->SetNetworkMgr(&context);
        talkative->SetLocalDescriptor(*context.GetDescriptor());
        QCOMPARE(AdviseSink(talkative->BaseObject(), static_cast<RefCountObject *>(sink.get()),
                            IID_INetworkCallNotification, &cookie),
                 KR_S_OK);
        const int inUse = pool->InUseCount();
        for (int i = 0; i < 200; ++i)
            talkative->OnControlPacket(chat(QString::number(i)).get());
        QCOMPARE(pool->InUseCount() - inUse, PacketAllocator::kDefaultLimit / 4);
        talkative->ChannelOpened();
        QCOMPARE(texts.size(), PacketAllocator::kDefaultLimit / 4);
        QCOMPARE(texts.first(), QStringLiteral("0:0"));
        QCOMPARE(texts.last(), QStringLiteral("0:%1").arg(PacketAllocator::kDefaultLimit / 4 - 1));
        UnadviseSink(talkative->BaseObject(), IID_INetworkCallNotification, &cookie);
        talkative->HangUp();
        context.SetAllocator(nullptr);
    }

    // Who may hand out the presentation and control rights to a participant of a meeting: the server
    // (no sender), the master of a call this endpoint answered, a participant the client knows as
    // host or moderator, and for control the presenter; an ordinary or unknown participant may not.
    // Even the entitled may not name a call that is not in the meeting, nor take the presentation
    // from a presenter that has not asked to stop; the server may.
    void grantsAreFollowedOnlyFromTheEntitled_data()
    {
        QTest::addColumn<QString>("sender");
        QTest::addColumn<bool>("control");
        QTest::addColumn<bool>("revoke");
        QTest::addColumn<bool>("followed");
        QTest::addColumn<bool>("presenterStops");
        QTest::addColumn<bool>("subjectInMeeting");
        const auto row = [](const char *name, const char *sender, bool control, bool revoke, bool followed,
                            bool presenterStops = true, bool subjectInMeeting = true) {
            QTest::newRow(name) << QString::fromLatin1(sender) << control << revoke << followed << presenterStops
                                << subjectInMeeting;
        };
        row("server presentation", "server", false, false, true);
        row("server control", "server", true, false, true);
        row("master presentation", "master", false, false, true);
        row("host presentation", "host", false, false, true);
        row("host revokes presentation", "host", false, true, true);
        row("host control", "host", true, false, true);
        row("moderator presentation", "moderator", false, false, true);
        row("moderator revokes presentation", "moderator", false, true, true);
        row("moderator control", "moderator", true, false, true);
        row("ordinary presentation", "ordinary", false, false, false);
        row("ordinary revokes presentation", "ordinary", false, true, false);
        row("ordinary control", "ordinary", true, false, false);
        row("unknown presentation", "unknown", false, false, false);
        row("unknown control", "unknown", true, false, false);
        row("presenter hands control on", "presenter", true, false, true);
        row("presenter takes control back", "presenter", true, true, true);
        row("presenter cannot pass presentation", "presenter", false, false, false);
        // "subject" sends about itself: it may give up the presentation it holds, not take it.
        row("presenter gives its presentation up", "subject", false, true, true);
        row("participant cannot take presentation", "subject", false, false, false);
        row("host takes presentation from a presenter presenting", "host", false, false, false, false);
        row("moderator takes presentation from a presenter presenting", "moderator", false, false, false, false);
        row("server takes presentation from a presenter presenting", "server", false, false, true, false);
        row("host may revoke a presenter presenting", "host", false, true, true, false);
        row("host presentation to a call not in the meeting", "host", false, false, false, true, false);
        row("host control to a call not in the meeting", "host", true, false, false, true, false);
        row("presenter control to a call not in the meeting", "presenter", true, false, false, true, false);
        row("server presentation to a call not in the meeting", "server", false, false, true, true, false);
    }
    void grantsAreFollowedOnlyFromTheEntitled()
    {
        QFETCH(QString, sender);
        QFETCH(bool, control);
        QFETCH(bool, revoke);
        QFETCH(bool, followed);
        QFETCH(bool, presenterStops);
        QFETCH(bool, subjectInMeeting);

        NetworkContext context;
        const RefPtr<PacketAllocator> pool(new PacketAllocator);
        context.SetAllocator(pool.get());
        const QUuid own = QUuid::createUuid(), master = QUuid::createUuid(), host = QUuid::createUuid(),
                    moderator = QUuid::createUuid(), ordinary = QUuid::createUuid(), presenter = QUuid::createUuid(),
                    subject = QUuid::createUuid();
        const QMap<QString, QUuid> senders{{"server", QUuid()},       {"master", master},
                                           {"host", host},            {"moderator", moderator},
                                           {"ordinary", ordinary},    {"unknown", QUuid::createUuid()},
                                           {"presenter", presenter},  {"subject", subject}};
        context.GetDescriptor()->SetCallId(own);
        const RefPtr<Call> call(new Call);
        call->SetNetworkMgr(&context);
        call->SetLocalDescriptor(*context.GetDescriptor());
        EndpointDescriptor remote;
        remote.SetCallId(master);
        call->SetRemoteDescriptor(remote);

        // The client's participant list: who is host or moderator, and what was asked.
        struct Listener : RefCountObject, INetworkModerationNotification {
            QSet<QUuid> entitled;
            QList<QUuid> asked;
            Listener() : RefCountObject(QStringLiteral("Listener")) {}
            long QueryInterface(const GUID &iid, void **out) override
            {
                *out = nullptr;
                if (iid != IID_INetworkModerationNotification)
                    return RefCountObject::QueryInterface(iid, out);
                *out = static_cast<INetworkModerationNotification *>(this);
                AddRef();
                return KR_S_OK;
            }
            KR_FORWARD_REFCOUNT
            long OnRightRequested(const QUuid &, unsigned, bool) override { return KR_S_OK; }
            long OnRightGranted(const QUuid &, unsigned, bool) override { return KR_S_OK; }
            long OnRateControl(unsigned) override { return KR_S_OK; }
            long OnParticipantEnter(const QUuid &, const QUuid &, int, const QString &) override { return KR_S_OK; }
            long OnParticipantLeave(const QUuid &) override { return KR_S_OK; }
            bool IsEntitledToGrant(const QUuid &sender, unsigned) override
            {
                asked << sender;
                return entitled.contains(sender);
            }
        };
        const RefPtr<Listener> listener(new Listener);
        listener->entitled = {host, moderator};
        unsigned cookie = 0;
        QCOMPARE(AdviseSink(call->BaseObject(), static_cast<RefCountObject *>(listener.get()),
                            IID_INetworkModerationNotification, &cookie),
                 KR_S_OK);
        call->ChannelOpened();
        auto *moderation = dynamic_cast<ModerationSlave *>(call->GetModeration());
        QVERIFY(moderation);

        // A grant packet as the data server passes it on: the sender's call in the header.
        const auto grant = [&](const QUuid &from, const QUuid &who, unsigned tag, bool off) {
            PacketWriter writer;
            writer.Begin(pool.get(), PacketFormat::RightGrant, PacketFormat::FlagPlain);
            writer.PutId(who);
            writer.PutU32(tag);
            writer.PutU16(off ? 1 : 0);
            IPacket *packet = nullptr;
            writer.Finish(&packet);
            uchar *data = nullptr;
            int length = 0;
            packet->GetData(&data, &length);
            const QByteArray id = from.toRfc4122();
            memcpy(data + 6, id.constData(), 16);
            return RefPtr<IPacket>::adopt(packet);
        };
        // A packet as the server announces a participant, or passes a participant's request on.
        const auto withSender = [](IPacket *packet, const QUuid &from) {
            uchar *data = nullptr;
            int length = 0;
            packet->GetData(&data, &length);
            const QByteArray id = from.toRfc4122();
            memcpy(data + 6, id.constData(), 16);
            return RefPtr<IPacket>::adopt(packet);
        };
        const auto enter = [&](const QUuid &who) {
            PacketWriter writer;
            writer.Begin(pool.get(), PacketFormat::ParticipantEnter, 0);
            writer.PutId(QUuid::createUuid());
            writer.PutU16(1);
            writer.PutU16(0);
            IPacket *packet = nullptr;
            writer.Finish(&packet);
            return withSender(packet, who);
        };
        const auto withdraw = [&](const QUuid &from) {
            PacketWriter writer;
            writer.Begin(pool.get(), PacketFormat::RightRequest, PacketFormat::FlagPlain);
            writer.PutU32(Moderation::TagPresentation);
            writer.PutU16(1);
            IPacket *packet = nullptr;
            writer.Finish(&packet);
            return withSender(packet, from);
        };
        for (const QUuid &who : {host, moderator, ordinary, presenter})
            call->OnControlPacket(enter(who).get());
        if (subjectInMeeting)
            call->OnControlPacket(enter(subject).get());
        // The presenter is in place (the server made it so), and for a revoke the subject holds the right.
        QCOMPARE(call->OnControlPacket(grant(QUuid(), presenter, Moderation::TagPresentation, false).get()), KR_S_OK);
        QCOMPARE(moderation->Presenter(), presenter);
        // The presenter asked to give its presentation up ("Stop Presenting" of a presenter's own).
        if (presenterStops)
            call->OnControlPacket(withdraw(presenter).get());
        const unsigned tag = control ? Moderation::TagControl : Moderation::TagPresentation;
        if (revoke)
            QCOMPARE(call->OnControlPacket(grant(QUuid(), subject, tag, false).get()), KR_S_OK);
        const QUuid presenterBefore = moderation->Presenter(), controllerBefore = moderation->Controller();
        listener->asked.clear();

        call->OnControlPacket(grant(senders.value(sender), subject, tag, revoke).get());
        const QUuid after = control ? moderation->Controller() : moderation->Presenter();
        const QUuid expected = followed ? (revoke ? QUuid() : subject) : (control ? controllerBefore : presenterBefore);
        QCOMPARE(after, expected);
        QCOMPARE(moderation->RefusedGrants(), followed ? 0 : 1);
        // Neither the server nor the master is asked about; a participant is asked once at most.
        QVERIFY(listener->asked.size() <= 1);
        if (sender == QLatin1String("server") || sender == QLatin1String("master"))
            QVERIFY(listener->asked.isEmpty());

        UnadviseSink(call->BaseObject(), IID_INetworkModerationNotification, &cookie);
        call->HangUp();
        context.SetAllocator(nullptr);
    }

    // Two clients of one meeting through the server: the server makes one presenter, the other
    // asks the presenter for control and gets it, and grants from anyone else are refused.
    void slavesFollowGrantsOnlyFromThoseEntitled()
    {
        DataServerSim sim;
        QVERIFY(sim.start({}));
        NetworkPeer ann(QStringLiteral("Ann")), bob(QStringLiteral("Bob")), eve(QStringLiteral("Eve"));
        inCall(ann, sim.port);
        inCall(bob, sim.port);
        inCall(eve, sim.port);
        for (NetworkPeer *p : {&ann, &bob, &eve}) {
            p->know(ann, QStringLiteral("Ann"));
            p->know(bob, QStringLiteral("Bob"));
            p->know(eve, QStringLiteral("Eve"));
        }
        QTRY_COMPARE(ann.recorder->named(ann.recorder->participants), QStringList({"+Bob/1", "+Eve/1"}));

        QVERIFY(sim.command(QStringLiteral("GRANT %1 KMRP 0").arg(ann.callId().toString(QUuid::WithoutBraces))));
        const QStringList annPresents{"Ann present 1", "Ann control 1"};
        QTRY_COMPARE(ann.recorder->named(ann.recorder->grants), annPresents);
        QTRY_COMPARE(bob.recorder->named(bob.recorder->grants), annPresents);

        // Bob asks the presenter; Ann hands control on.
        auto *bobModeration = static_cast<INetworkModeration *>(bob.concrete());
        auto *annModeration = static_cast<INetworkModeration *>(ann.concrete());
        QCOMPARE(bobModeration->RequestControl(true), KR_S_FALSE);
        QTRY_COMPARE(ann.recorder->named(ann.recorder->requests), QStringList({"Bob control 1"}));
        QCOMPARE(annModeration->GrantControl(bob.callId(), true), KR_S_OK);
        QCOMPARE(ann.recorder->named(ann.recorder->requests), QStringList({"Bob control 1", "Bob control 0"}));
        QTRY_COMPARE(bob.recorder->named(bob.recorder->grants), annPresents + QStringList({"Ann control 0", "Bob control 1"}));
        QCOMPARE(bob.moderation()->Controller(), bob.callId());

        // Eve is neither the server nor the presenter: her grants change nobody's view.
        Moderation *forger = eve.moderation();
        QVERIFY(forger);
        forger->SendRightGrant(eve.callId(), Moderation::TagPresentation, false, false);
        forger->SendRightGrant(eve.callId(), Moderation::TagControl, false, false);
        forger->SendRightGrant(bob.callId(), Moderation::TagControl, true, true);
        QTRY_COMPARE(bob.moderation()->RefusedGrants(), 3);
        QTRY_COMPARE(ann.moderation()->RefusedGrants(), 3);
        QCOMPARE(bob.moderation()->Presenter(), ann.callId());
        QCOMPARE(bob.moderation()->Controller(), bob.callId());
        QCOMPARE(ann.moderation()->Presenter(), ann.callId());

        // The presenter takes control back; the server ends the presentation.
        QCOMPARE(annModeration->GrantControl(bob.callId(), false), Moderation::NotSent);
        QTRY_COMPARE(bob.moderation()->Controller(), QUuid());
        QVERIFY(sim.command(QStringLiteral("GRANT %1 KMRP 1").arg(ann.callId().toString(QUuid::WithoutBraces))));
        QTRY_COMPARE(bob.moderation()->Presenter(), QUuid());
        QTRY_COMPARE(ann.moderation()->Presenter(), QUuid());
        QCOMPARE(ann.moderation()->Controller(), QUuid());

        // A client that leaves is announced to the others.
        eve.manager->HangUp();
        QTRY_VERIFY(ann.recorder->named(ann.recorder->participants).contains(QStringLiteral("-Eve")));
    }

    // The call times the other side's keep-alives and knows how long nothing has arrived: a
    // server that sends them and then falls silent can be told from a quiet meeting.
    void silenceIsMeasuredAgainstTheKeepAlives()
    {
        DataServerSim sim;
        QVERIFY(sim.start({QStringLiteral("--keepalive-ms"), QStringLiteral("150")}));
        NetworkPeer ann(QStringLiteral("Ann"));
        inCall(ann, sim.port);
        auto *keepAlive = static_cast<INetworkCallKeepAlive *>(ann.concrete());
        qint64 silent = -1, interval = 0;
        QTRY_VERIFY((keepAlive->GetSilence(&silent, &interval), interval > 0));
        QVERIFY2(interval >= 100 && interval < 2000, qPrintable(QString::number(interval)));
        QVERIFY(silent >= 0 && silent < 2000);
        QCOMPARE(keepAlive->GetSilence(nullptr, &interval), KR_E_POINTER);
        // The server goes: the silence grows past the keep-alives' interval.
        sim.stop();
        QTest::qWait(600);
        QVERIFY(KR_SUCCEEDED(keepAlive->GetSilence(&silent, &interval)));
        QVERIFY2(silent >= 500, qPrintable(QString::number(silent)));
    }

    // What a participant sends is passed on to the others and never answered: chat lines, screen
    // data and keep-alives into a quiet meeting are taken by the server, and the call is not
    // stalled however long nothing comes back. A server that stops reading leaves what is sent
    // waiting: the call is stalled once more is sent than its socket takes in, and no longer once
    // it reads again.
    void stalledOnlyWhileTheServerTakesNothing()
    {
        DataServerSim sim;
        QVERIFY(sim.start({}));
        NetworkPeer ann(QStringLiteral("Ann")), bob(QStringLiteral("Bob"));
        inCall(ann, sim.port);
        inCall(bob, sim.port);
        auto *keepAlive = static_cast<INetworkCallKeepAlive *>(ann.concrete());
        qint64 stalled = 0;
        QCOMPARE(keepAlive->GetStalled(nullptr), KR_E_POINTER);
        QVERIFY(KR_SUCCEEDED(keepAlive->GetStalled(&stalled)));
        QCOMPARE(stalled, qint64(-1));

        RefPtr<IPacketAllocator> pool;
        QVERIFY(KR_SUCCEEDED(ann.manager->GetContext()->GetAllocator(pool.put())));
        const auto chat = [&](const QString &text) {
            RefPtr<IPacket> packet;
            QVERIFY(KR_SUCCEEDED(PacketFormat::BuildChat(pool.get(), text, nullptr, packet.put())));
            QVERIFY(KR_SUCCEEDED(ann.concrete()->Send(INetworkPacketSender::Control, packet.get())));
        };
        // Screen data: channel data on the data connection, as much as the pool lends at once.
        const auto screen = [&](int packets) {
            for (int i = 0; i < packets; ++i) {
                IPacket *packet = nullptr;
                PacketWriter writer;
                QCOMPARE(writer.Begin(pool.get(), PacketFormat::ChannelData, 0x0C), KR_S_OK);
                writer.PutBytes(QByteArray(4000, char('a' + i % 26)));
                QCOMPARE(writer.Finish(&packet), KR_S_OK);
                packet->SetFlush(true);
                QVERIFY(KR_SUCCEEDED(ann.concrete()->Send(INetworkPacketSender::Data, packet)));
                packet->Release();
            }
        };
        chat(QStringLiteral(" into a quiet meeting"));
        QVERIFY(sim.waitFor(QStringLiteral("TEXT ")));
        screen(40);
        QVERIFY(KR_SUCCEEDED(keepAlive->SendKeepAlive()));
        // Three looks at the drain, and nothing came back from the server: all of it was taken
        // (a server slow to read under load may hold it a moment).
        QTest::qWait(3 * Streamer::kDrainCheckMs + 500);
        QTRY_VERIFY_WITH_TIMEOUT((keepAlive->GetStalled(&stalled), stalled == -1), 10000);

        // The server stalls: the first packet after it is held, and what follows stays unread.
        QVERIFY(sim.command(QStringLiteral("SILENCE 1")));
        QVERIFY(sim.waitFor(QStringLiteral("SILENCE 1")));
        chat(QStringLiteral(" held"));
        QElapsedTimer sending;
        sending.start();
        while (sending.elapsed() < 30000 && (keepAlive->GetStalled(&stalled), stalled < 2 * Streamer::kDrainCheckMs)) {
            int pending = 0, queued = 0;
            ann.concrete()->GetDataStatistics(&queued, &pending);
            // The presenter's pacing: more only while little waits in the stream.
            if (pending < 1024 * 1024)
                screen(20);
            QTest::qWait(200);
        }
        QVERIFY2(stalled >= 2 * Streamer::kDrainCheckMs, qPrintable(QString::number(stalled)));
        QVERIFY(KR_SUCCEEDED(bob.concrete()->GetStalled(&stalled)));
        QCOMPARE(stalled, qint64(-1));
        // The server reads again.
        QVERIFY(sim.command(QStringLiteral("SILENCE 0")));
        QTRY_VERIFY_WITH_TIMEOUT((keepAlive->GetStalled(&stalled), stalled == -1), 20000);
    }

    // A data server that passes a request back to its sender: the client hears its own request
    // (that is how it learns its hand is up) but asks only once until it is answered or withdraws,
    // and whatever it is told to send, one right leaves at a few packets a second.
    void mediaRequestsAreAskedOnceAndRightsCannotFlood()
    {
        DataServerSim sim;
        QVERIFY(sim.start({QStringLiteral("--request-echo")}));
        NetworkPeer ann(QStringLiteral("Ann")), bob(QStringLiteral("Bob"));
        inCall(ann, sim.port);
        inCall(bob, sim.port);
        ann.know(ann, QStringLiteral("Ann"));
        const unsigned board = 0x4B525742;
        auto *moderation = static_cast<INetworkModeration *>(ann.concrete());
        auto *slave = dynamic_cast<ModerationSlave *>(ann.moderation());
        QVERIFY(slave);
        const auto sent = [&](const QString &what) {
            return sim.lines().filter(QRegularExpression(QStringLiteral("^RIGHT \\S+ %1").arg(what))).size();
        };

        const auto wentOut = [](long hr) { return KR_SUCCEEDED(hr) && hr != Moderation::NotSent && hr != Moderation::HeldBack; };
        QVERIFY(wentOut(moderation->RequestMedia(board, true)));
        QTRY_COMPARE(ann.recorder->named(ann.recorder->requests), QStringList({"Ann 4b525742 1"}));
        QCOMPARE(moderation->RequestMedia(board, true), Moderation::NotSent);
        QVERIFY(slave->HasOutstandingRequest(board));
        // Answered: the next request goes out again.
        QVERIFY(sim.command(QStringLiteral("GRANT %1 KRWB 0").arg(ann.callId().toString(QUuid::WithoutBraces))));
        QTRY_VERIFY(!slave->HasOutstandingRequest(board));
        QVERIFY(wentOut(moderation->RequestMedia(board, true)));
        // Withdrawn: asked again at once.
        QVERIFY(wentOut(moderation->RequestMedia(board, false)));
        QVERIFY(wentOut(moderation->RequestMedia(board, true)));
        QTRY_COMPARE(sent(QStringLiteral("request tag=KRWB code=0")), 3);
        QTRY_COMPARE(sent(QStringLiteral("request tag=KRWB code=1")), 1);

        // A hundred grants in a row: a burst leaves, the rest is held back; a second later the
        // right has a few packets again. Other rights keep their own rate.
        const int held = slave->HeldBackRightPackets();
        QElapsedTimer clock;
        clock.start();
        int accepted = 0;
        for (int i = 0; i < 100; ++i)
            accepted += wentOut(moderation->GrantMedia(bob.callId(), board, i % 2 == 0));
        const qint64 tookMs = clock.elapsed();
        QVERIFY2(accepted <= Moderation::RightPacketBurst + 1 + int(tookMs * Moderation::RightPacketsPerSecond / 1000),
                 qPrintable(QString::number(accepted)));
        QCOMPARE(slave->HeldBackRightPackets() - held, 100 - accepted);
        QVERIFY(wentOut(moderation->GrantMedia(bob.callId(), 0x444E4148, true)));
        QTest::qWait(1000);
        QVERIFY(wentOut(moderation->GrantMedia(bob.callId(), board, true)));
        // The latest of the held-back grants went out once the rate allowed, then this one.
        QTRY_COMPARE(sent(QStringLiteral("grant subject=\\S+ tag=KRWB")), accepted + 2);
    }

    // Quick toggles of a right: the rate limit holds back what goes over it, yet the server ends
    // with the state last asked for, whatever the sequence (a: ask or grant, w: withdraw or revoke).
    void lastRightStateReachesTheServer_data()
    {
        QTest::addColumn<bool>("grant");
        QTest::addColumn<QString>("toggles");
        QTest::newRow("hand: nine toggles ending on asked") << false << "awawawawa";
        QTest::newRow("hand: ten toggles ending withdrawn") << false << "awawawawaw";
        QTest::newRow("hand: twenty-one toggles") << false << QString("aw").repeated(10) + "a";
        QTest::newRow("hand: held ask, asked again") << false << "awawawawaaa";
        QTest::newRow("hand: withdrawn thrice after the burst") << false << "awawawawwww";
        QTest::newRow("hand: one ask") << false << "a";
        QTest::newRow("grant: nine toggles ending granted") << true << "awawawawa";
        QTest::newRow("grant: twelve toggles ending revoked") << true << QString("aw").repeated(6);
    }
    void lastRightStateReachesTheServer()
    {
        QFETCH(bool, grant);
        QFETCH(QString, toggles);
        DataServerSim sim;
        QVERIFY(sim.start({}));
        NetworkPeer ann(QStringLiteral("Ann")), bob(QStringLiteral("Bob"));
        inCall(ann, sim.port);
        inCall(bob, sim.port);
        auto *moderation = static_cast<INetworkModeration *>(ann.concrete());
        const unsigned hand = 0x444E4148; // "HAND" as the client writes it
        const unsigned board = 0x4B525742;
        const QRegularExpression line(grant ? QStringLiteral("^RIGHT \\S+ grant subject=\\S+ tag=KRWB code=(\\d)")
                                            : QStringLiteral("^RIGHT \\S+ request tag=HAND code=(\\d)"));
        const auto codes = [&] {
            QString out;
            for (const QString &l : sim.lines()) {
                const QRegularExpressionMatch m = line.match(l);
                if (m.hasMatch())
                    out += m.captured(1);
            }
            return out;
        };

        QElapsedTimer clock;
        clock.start();
        for (const QChar c : toggles) {
            const bool on = c == QLatin1Char('a');
            const long hr = grant ? moderation->GrantMedia(bob.callId(), board, on) : moderation->RequestMedia(hand, on);
            QVERIFY2(KR_SUCCEEDED(hr), qPrintable(QString::number(hr)));
        }
        // Code 0 asks (or grants), 1 withdraws (or revokes).
        const QString last = toggles.endsWith(QLatin1Char('a')) ? QStringLiteral("0") : QStringLiteral("1");
        QTRY_VERIFY2_WITH_TIMEOUT(codes().endsWith(last), qPrintable(codes()), 5000);
        // Nothing held back comes after it, and the right kept its rate.
        QTest::qWait(1000);
        const QString sent = codes();
        QVERIFY2(sent.endsWith(last), qPrintable(sent));
        QVERIFY2(sent.size() <= Moderation::RightPacketBurst + 1 + int(clock.elapsed() * Moderation::RightPacketsPerSecond / 1000),
                 qPrintable(sent));
    }
};

QTEST_MAIN(TestCall)
#include "tst_call.moc"
