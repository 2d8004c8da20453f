/*
 * Runs the engine's client and accepting connections over real sockets on the local machine,
 * against a simulated data server, a test proxy or the engine's own acceptor. A recording sink is
 * subscribed to a connection before it opens, then requests are sent, and the recorded states,
 * answers and texts are compared with what is expected. Reference counts are handled by hand
 * throughout: what is created gets an AddRef and is given back by a matching Release. The packet
 * pool and the network context are shared by the test functions, so they are set up once before
 * the first and let go after the last. The QTRY checks run the event loop while they wait, and
 * that is when network events reach the sinks.
 */
#include <QtTest/QtTest>
#include <QtNetwork/QNetworkProxy>
#include <QtNetwork/QTcpServer>
#include "corvaview/base/advisesink.h"
#include "corvaview/engine/acceptor.h"
#include "corvaview/engine/clientconnection.h"
#include "corvaview/engine/connector.h"
#include "corvaview/engine/engineiids.h"
#include "corvaview/engine/iconnectionevents.h"
#include "corvaview/engine/ipacket.h"
#include "corvaview/engine/iserverconnectionevents.h"
#include "corvaview/engine/networkaddress.h"
#include "corvaview/engine/networkcontext.h"
#include "corvaview/engine/packetallocator.h"
#include "corvaview/engine/packetformat.h"
#include "corvaview/engine/serverconnection.h"
#include "corvaview/engine/tlssettings.h"
#include "dataserversim.h"
#include "tests/support/testcertificates.h"
#include "tests/support/testproxy.h"

using namespace KR;

namespace {

// Listens to one connection: its states and a copy of every packet.
class ConnectionSink : public RefCountObject, public IConnectionEvents, public IServerConnectionEvents
{
public:
    // The count starts under the control of whoever creates the sink, so each creator below calls
    // AddRef at once and Release when done.
    ConnectionSink() : RefCountObject(QStringLiteral("ConnectionSink")) {}
    long QueryInterface(const GUID &iid, void **out) override
    {
        // The out pointer is cleared before the lookup, so a caller never keeps a stale pointer
        // when the interface is not found.
        if (!out)
            return KR_E_POINTER;
        *out = nullptr;
        // Each interface is a separate base of this object, so the cast has to name the right one:
        // the pointer's value can differ between bases, and a plain this stored in a void pointer
        // would call through the wrong table.
        if (iid == IID_IConnectionEvents)
            *out = static_cast<IConnectionEvents *>(this);
        else if (iid == IID_IServerConnectionEvents)
            *out = static_cast<IServerConnectionEvents *>(this);
        else
            return RefCountObject::QueryInterface(iid, out);
        // Reached for the two event interfaces only. Other ids return earlier, through the base
        // class, which does its own counting.
        AddRef();
        return KR_S_OK;
    }
    // AddRef and Release are forwarded so that calls through either event interface work on the
    // one count kept by RefCountObject.
    unsigned AddRef() override { return RefCountObject::AddRef(); }
    unsigned Release() override { return RefCountObject::Release(); }
    // States are appended and never overwritten, so a test can check the whole path a connection
    // took as well as where it ended. Only the latest reason is kept.
    long OnConnectionState(int state, int reason) override
    {
        states << state;
        lastReason = reason;
        return KR_S_OK;
    }
    // Copies out what the tests need during the call and keeps no reference to the packet. The
    // type is noted before parsing, so a packet whose body fails to parse still shows in types but
    // adds nothing to answers or texts.
    long OnConnectionPacket(IPacket *packet) override
    {
        int type = 0;
        packet->GetType(&type);
        types << type;
        if (type == PacketFormat::CallAnswer) {
            PacketFormat::CallAnswerData answer;
            if (PacketFormat::ParseCallAnswer(packet, &answer) == KR_S_OK)
                answers << answer.status;
        } else if (type == PacketFormat::ChannelAnswer) {
            // Channel answers go into the same list as call answers. This lets openOverTls check
            // control and data connections with the same comparison.
            int code = -1;
            if (PacketFormat::ParseChannelAnswer(packet, &code) == KR_S_OK)
                answers << code;
        } else if (type == PacketFormat::ChannelData) {
            QString text;
            bool isPrivate = false;
            if (PacketFormat::ParseChat(packet, &text, &isPrivate) == KR_S_OK)
                texts << text;
        }
        return KR_S_OK;
    }
    long OnCallRequest(const QUuid &call, const QUuid &client, const QUuid &, int terminalType,
                       const QString &name) override
    {
        // The request is flattened to one line of text, for example "call {1111...} 1 Ann", so
        // that one string comparison covers client id, terminal type and name.
        requests << QStringLiteral("call %1 %2 %3").arg(client.toString()).arg(terminalType).arg(name);
        lastCall = call;
        return KR_S_OK;
    }
    long OnChannelOpen(const QUuid &, int channel) override
    {
        requests << QStringLiteral("channel %1").arg(channel);
        return KR_S_OK;
    }
    // Goes through RefCountObject because the sink has several bases, and the cast settles which
    // of them supplies the IBaseObject pointer.
    IBaseObject *base() { return static_cast<RefCountObject *>(this); }
    // Gives 0 until the first state arrives, so it can be polled before the connection has
    // reported anything.
    int state() const { return states.isEmpty() ? 0 : states.last(); }

    QList<int> states, types, answers;
    QStringList texts, requests;
    QUuid lastCall;
    // Starts at -2, which is not a QAbstractSocket error value (those begin at -1), so a reason
    // that was really reported can be told from none at all.
    int lastReason = -2;
};

// Fixed ids, so the text that a sink records for a request can be predicted exactly.
const QUuid kClient = QUuid(QStringLiteral("{11111111-2222-3333-4444-555555555555}"));
const QUuid kSession = QUuid(QStringLiteral("{66666666-7777-8888-9999-aaaaaaaaaaaa}"));

} // namespace

class TestConnections : public QObject
{
    Q_OBJECT

    QTemporaryDir m_certs;
    // Holds one reference from initTestCase to cleanupTestCase. The packet builders take this
    // pointer directly, while the context is given it through SetAllocator.
    PacketAllocator *m_pool = nullptr;
    NetworkContext m_context;

    // A client connection with its listener, released at the end of the scope.
    struct Client {
        ClientConnection *connection = nullptr;
        ConnectionSink *sink = nullptr;
        // Filled in by AdviseSink and needed again to end the same subscription.
        unsigned cookie = 0;
        // The subscription ends before Close, so the sink hears nothing of the teardown. Both
        // pointers may be null, when a test returns before the client was opened. A client
        // declared after the simulated server is destroyed before it, as locals go in reverse
        // order.
        ~Client()
        {
            if (connection) {
                UnadviseSink(connection->BaseObject(), IID_IConnectionEvents, &cookie);
                connection->Close();
                connection->Release();
            }
            if (sink)
                sink->Release();
        }
    };

    // Builds a complete client from nothing: context, address, port, proxy and sink, and only then
    // opens it. Checks that fail in here return from this helper alone, not from the test that
    // called it.
    void open(Client &c, const QString &host, quint16 port, bool control,
              const QNetworkProxy &proxy = QNetworkProxy(QNetworkProxy::NoProxy))
    {
        c.connection = new ClientConnection;
        c.connection->AddRef();
        c.connection->SetContext(&m_context);
        auto *address = new NetworkAddress;
        address->AddRef();
        address->SetHostName(host);
        c.connection->SetAddress(address);
        // Gives back the reference this helper took; the address is not touched here again.
        address->Release();
        c.connection->SetPort(port);
        c.connection->SetProxy(proxy);
        c.sink = new ConnectionSink;
        c.sink->AddRef();
        // The sink has to be subscribed before Open, because some states are reported while Open
        // is still running: with a literal address three of them arrive that way, and a later
        // subscription would miss them.
        QCOMPARE(AdviseSink(c.connection->BaseObject(), c.sink->base(), IID_IConnectionEvents, &c.cookie), KR_S_OK);
        c.connection->Open(control);
    }

    // Builds a packet with the given function, sends it and drops the local reference whether or
    // not the send worked. When building fails, nothing is sent and the builder's code is
    // returned; otherwise the result is that of Send.
    long send(Client &c, long (*build)(PacketAllocator *, IPacket **))
    {
        IPacket *packet = nullptr;
        long hr = build(m_pool, &packet);
        if (KR_SUCCEEDED(hr)) {
            hr = c.connection->Send(packet);
            packet->Release();
        }
        return hr;
    }
    // The 1 and the name are what the accepting end reports as "call ... 1 Ann" in the acceptor
    // test.
    static long setup(PacketAllocator *pool, IPacket **out)
    {
        return PacketFormat::BuildCallSetup(pool, kClient, kSession, 1, QStringLiteral("Ann"), QString(), false, out);
    }
    // The same request as setup except for the pass phrase, so a different answer can only come
    // from the phrase.
    static long setupWithPhrase(PacketAllocator *pool, IPacket **out)
    {
        return PacketFormat::BuildCallSetup(pool, kClient, kSession, 1, QStringLiteral("Ann"), QStringLiteral("secret"),
                                            false, out);
    }
    static long channelOpen(PacketAllocator *pool, IPacket **out) { return PacketFormat::BuildChannelOpen(pool, 1, out); }

    // Opens a connection to a server that asks for TLS in band: its first call set-up (control) or
    // channel open (data) is answered with the TLS code, the stream switches, and the same request
    // is then accepted.
    void openOverTls(Client &c, quint16 port, bool control,
                     const QNetworkProxy &proxy = QNetworkProxy(QNetworkProxy::NoProxy))
    {
        // Both builders have the same signature, so the steps below are shared and only the
        // request and the expected code differ.
        const auto request = control ? setup : channelOpen;
        const int tlsCode = control ? int(PacketFormat::TlsRequired) : int(PacketFormat::ChannelTlsRequired);
        open(c, QStringLiteral("localhost"), port, control, proxy);
        // On failure this macro returns from the helper only. A caller with more to do therefore
        // asks currentTestFailed() afterwards.
        QTRY_COMPARE(c.sink->state(), int(IConnection::StreamOpen));
        send(c, request);
        // The whole list is compared, so a second or unexpected answer fails the check as surely
        // as a missing one.
        QTRY_COMPARE(c.sink->answers, QList<int>({tlsCode}));
        // Encryption starts only after the server's answer has been seen, since both ends must
        // switch at the same point in the stream.
        QCOMPARE(c.connection->StartEncryption(0), KR_S_OK);
        QTRY_COMPARE(c.sink->state(), int(IConnection::Encrypted));
        // The first request was turned down, so it is repeated on the encrypted stream. The list
        // then reads the TLS code followed by 0.
        send(c, request);
        QTRY_COMPARE(c.sink->answers, QList<int>({tlsCode, 0}));
    }

private slots:
    void initTestCase()
    {
        // Without TLS support in Qt the encrypted tests could not work, so the run stops here with
        // a clear failure.
        QVERIFY(QSslSocket::supportsSsl());
        QVERIFY(TestCertificates::make(m_certs.path()));
        // Streams trust the test authority through the setting, as a test server's users would.
        QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Quillmark"), QStringLiteral("CorvaView"))
            .setValue(TlsSettings::CaFileKey(), m_certs.filePath(QStringLiteral("ca.pem")));
        m_pool = new PacketAllocator;
        m_pool->AddRef();
        m_context.SetAllocator(m_pool);
    }
    void cleanupTestCase()
    {
        // Waiting runs the event loop, which gives work still queued by the last test a turn while
        // the pool exists.
        QTest::qWait(20);
        // The context lets go of the pool before the test's own reference is released.
        m_context.SetAllocator(nullptr);
        m_pool->Release();
    }

    void literalAddressResolvesWithinOpen()
    {
        DataServerSim sim;
        QVERIFY(sim.start({}));
        Client c;
        open(c, QStringLiteral("127.0.0.1"), sim.port, true);
        // No event loop runs between Open and this check, so the three states must have been
        // reported from within Open itself.
        QCOMPARE(c.sink->states, QList<int>({1, 2, 3}));
        // Opening again while connecting starts nothing new.
        QCOMPARE(c.connection->Open(true), KR_S_FALSE);
        QCOMPARE(c.sink->states, QList<int>({1, 2, 3}));
        QTRY_COMPARE(c.sink->state(), int(IConnection::StreamOpen));
        QCOMPARE(c.sink->states, QList<int>({1, 2, 3, 4}));
        // KR_S_FALSE is a success code here: the packet is still delivered, as the answer and the
        // server's log line below show.
        QCOMPARE(send(c, setup), KR_S_FALSE);
        QTRY_COMPARE(c.sink->answers, QList<int>({0}));
        QVERIFY(sim.waitFor(QStringLiteral("SETUP c1 name=Ann")));
    }

    void resolvedAddressIsSharedAndLookupsCancel()
    {
        DataServerSim sim;
        QVERIFY(sim.start({}));
        auto *address = new NetworkAddress;
        address->AddRef();
        address->SetHostName(QStringLiteral("localhost"));
        Client first, second;
        // The open helper would give each client an address of its own, so the set-up is repeated
        // here with one address object for both.
        for (Client *c : {&first, &second}) {
            c->connection = new ClientConnection;
            c->connection->AddRef();
            c->connection->SetContext(&m_context);
            c->connection->SetAddress(address);
            c->connection->SetPort(sim.port);
            c->sink = new ConnectionSink;
            c->sink->AddRef();
            AdviseSink(c->connection->BaseObject(), c->sink->base(), IID_IConnectionEvents, &c->cookie);
        }
        first.connection->Open(true);
        // Unlike a literal address, a host name leaves Open with the lookup still running; the
        // result comes later through the event loop.
        QCOMPARE(first.sink->states, QList<int>({int(IConnection::Resolving)}));
        QTRY_COMPARE(first.sink->state(), int(IConnection::StreamOpen));
        // The second connection finds the name resolved and connects at once.
        second.connection->Open(true);
        // Resolving is absent from the list, which shows that no second lookup was made.
        QCOMPARE(second.sink->states, QList<int>({int(IConnection::Resolved), int(IConnection::Connecting)}));
        QTRY_COMPARE(second.sink->state(), int(IConnection::StreamOpen));
        int state = 0, reason = 0;
        // The lookup is already finished, so there is nothing to cancel, and this is reported as
        // KR_S_FALSE and not as an error.
        QCOMPARE(address->Cancel(), KR_S_FALSE);
        address->Release();

        // A lookup cancelled before its answer stays cancelled.
        auto *pending = new NetworkAddress;
        pending->AddRef();
        pending->SetHostName(QStringLiteral("localhost"));
        QCOMPARE(pending->Lookup(), KR_S_OK);
        // While one lookup is under way a second one is turned down; the first goes on and can
        // still be cancelled.
        QCOMPARE(pending->Lookup(), KR_E_UNEXPECTED);
        QCOMPARE(pending->Cancel(), KR_S_OK);
        // Gives a late answer 200 ms to turn up. If it did get through, the state would no longer
        // be Idle.
        QTest::qWait(200);
        pending->GetState(&state, &reason);
        QCOMPARE(state, int(INetworkAddress::Idle));
        // Only the test's own reference is left, so the cancelled lookup holds none on the
        // address.
        QCOMPARE(pending->RefCount(), 1u);
        pending->Release();
    }

    void callAnswerStatuses_data()
    {
        QTest::addColumn<int>("status");
        // Statuses 0 and 4 are not in this list but appear in other tests: 0 when a call is
        // accepted, 4 when a pass phrase is asked for.
        for (int status : {1, 2, 3, 5, 7, 8, 9, 10, 12})
            QTest::newRow(qPrintable(QString::number(status))) << status;
    }
    void callAnswerStatuses()
    {
        QFETCH(int, status);
        DataServerSim sim;
        QVERIFY(sim.start({QStringLiteral("--status"), QString::number(status)}));
        Client c;
        open(c, QStringLiteral("localhost"), sim.port, true);
        QTRY_COMPARE(c.sink->state(), int(IConnection::StreamOpen));
        send(c, setup);
        // The status must arrive unchanged: the row for 7 starts the server with "--status 7" and
        // expects the list {7}.
        QTRY_COMPARE(c.sink->answers, QList<int>({status}));
    }

    void passPhraseIsAskedFor()
    {
        DataServerSim sim;
        QVERIFY(sim.start({QStringLiteral("--passphrase"), QStringLiteral("secret")}));
        Client c;
        open(c, QStringLiteral("127.0.0.1"), sim.port, true);
        QTRY_COMPARE(c.sink->state(), int(IConnection::StreamOpen));
        send(c, setup);
        // Status 4 does not end the connection. The second set-up goes out on the same stream,
        // which is why the answers add up to {4, 0}.
        QTRY_COMPARE(c.sink->answers, QList<int>({4}));
        send(c, setupWithPhrase);
        QTRY_COMPARE(c.sink->answers, QList<int>({4, 0}));
        QVERIFY(sim.waitFor(QStringLiteral("SETUP c1 name=Ann phrase=secret")));
    }

    void tlsInBandOnBothConnections()
    {
        DataServerSim sim;
        QVERIFY(sim.start({QStringLiteral("--require-tls"), QStringLiteral("--cert"),
                           m_certs.filePath(QStringLiteral("server.pem")), QStringLiteral("--key"),
                           m_certs.filePath(QStringLiteral("server.key"))}));
        Client control;
        openOverTls(control, sim.port, true);
        // A failed check inside openOverTls does not stop this function, so it is asked for here
        // before going on.
        if (QTest::currentTestFailed())
            return;
        QVERIFY(sim.waitFor(QStringLiteral("TLS c1 TLSv1.")));

        // The control connection is still open at this point, so the server handles both at once.
        Client data;
        openOverTls(data, sim.port, false);
    }

    void badCertificatesAreRefused_data()
    {
        QTest::addColumn<QString>("certificate");
        QTest::addColumn<QString>("host");
        // The first column is the base name of the certificate and key files: "selfsigned" gives
        // selfsigned.pem and selfsigned.key. Both rows connect to the same host, so only the
        // certificate makes the difference.
        QTest::newRow("not signed by a trusted authority") << QStringLiteral("selfsigned") << QStringLiteral("localhost");
        QTest::newRow("issued for another host") << QStringLiteral("other") << QStringLiteral("localhost");
    }
    void badCertificatesAreRefused()
    {
        QFETCH(QString, certificate);
        QFETCH(QString, host);
        DataServerSim sim;
        QVERIFY(sim.start({QStringLiteral("--require-tls"), QStringLiteral("--cert"),
                           m_certs.filePath(certificate + QStringLiteral(".pem")), QStringLiteral("--key"),
                           m_certs.filePath(certificate + QStringLiteral(".key"))}));
        Client c;
        open(c, host, sim.port, true);
        QTRY_COMPARE(c.sink->state(), int(IConnection::StreamOpen));
        send(c, setup);
        // Only the arrival of one answer matters here, as the cue to start encryption.
        QTRY_COMPARE(c.sink->answers.size(), 1);
        QCOMPARE(c.connection->StartEncryption(0), KR_S_OK);
        QTRY_COMPARE(c.sink->state(), int(IConnection::CertificateRefused));
        // The full history is searched, because a brief Encrypted state before the refusal would
        // not show in the last state.
        QVERIFY(!c.sink->states.contains(IConnection::Encrypted));
        // After the refusal the connection takes no more packets, so the call set-up cannot go out
        // on it unencrypted.
        QCOMPARE(send(c, setup), KR_E_FAIL);
    }

    void failuresEndInStateNine()
    {
        Client empty;
        open(empty, QString(), 1, true);
        // Checked without waiting: an empty host name has to fail within Open.
        QCOMPARE(empty.sink->state(), int(IConnection::Failed));

        // A port nobody listens on.
        QTcpServer probe;
        // Port 0 lets the system pick a free port. Closing the probe leaves a port number on which
        // nothing is expected to answer.
        QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
        const quint16 closed = probe.serverPort();
        probe.close();
        Client refused;
        open(refused, QStringLiteral("127.0.0.1"), closed, true);
        QTRY_COMPARE(refused.sink->state(), int(IConnection::Failed));
        // The reason that comes with the state is the socket's own error code.
        QCOMPARE(refused.sink->lastReason, int(QAbstractSocket::ConnectionRefusedError));

        Client unknown;
        // The .invalid domain is reserved and never resolves, so the failure comes from the lookup
        // and port 1 is not reached.
        open(unknown, QStringLiteral("no-such-host.invalid"), 1, true);
        QTRY_COMPARE(unknown.sink->state(), int(IConnection::Failed));
        QCOMPARE(unknown.sink->states.first(), int(IConnection::Resolving));
    }

    void relayKeepAliveAndRate()
    {
        DataServerSim sim;
        QVERIFY(sim.start({QStringLiteral("--rate"), QStringLiteral("2048"), QStringLiteral("--keepalive-ms"),
                           QStringLiteral("100")}));
        Client a, b;
        open(a, QStringLiteral("127.0.0.1"), sim.port, true);
        open(b, QStringLiteral("127.0.0.1"), sim.port, true);
        QTRY_COMPARE(a.sink->state(), int(IConnection::StreamOpen));
        QTRY_COMPARE(b.sink->state(), int(IConnection::StreamOpen));
        send(a, setup);
        send(b, setup);
        // Both calls must be accepted before the chat is sent, so that the server has a second
        // party to pass it on to.
        QTRY_COMPARE(a.sink->answers, QList<int>({0}));
        QTRY_COMPARE(b.sink->answers, QList<int>({0}));
        // These packets come unasked from the server at times of its choosing, so the test looks
        // for their types anywhere in the list.
        QTRY_VERIFY(a.sink->types.contains(PacketFormat::RateControl));
        QTRY_VERIFY(a.sink->types.contains(PacketFormat::KeepAlive));

        IPacket *chat = nullptr;
        // Built directly and not through send, whose builders take no text. The leading space is
        // part of the check: it must survive the trip.
        QCOMPARE(PacketFormat::BuildChat(m_pool, QStringLiteral(" hello"), nullptr, &chat), KR_S_OK);
        a.connection->Send(chat);
        chat->Release();
        QTRY_COMPARE(b.sink->texts, QStringList({QStringLiteral(" hello")}));
        // The sender gets no copy of its own chat; the other client has it by now.
        QVERIFY(a.sink->texts.isEmpty());
    }

    void throughAnAuthenticatingProxy()
    {
        TestProxy proxy;
        // The proxy gets its user name and password at start, and the two proxy settings below are
        // matched against them.
        QVERIFY2(proxy.start(QStringLiteral("kruser"), QStringLiteral("krpass")), "tinyproxy did not start");
        DataServerSim sim;
        QVERIFY(sim.start({QStringLiteral("--require-tls"), QStringLiteral("--cert"),
                           m_certs.filePath(QStringLiteral("server.pem")), QStringLiteral("--key"),
                           m_certs.filePath(QStringLiteral("server.key"))}));
        const QNetworkProxy good(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), proxy.port(),
                                 QStringLiteral("kruser"), QStringLiteral("krpass"));
        // Both connections: TLS inside the proxy's tunnel, checked against the data server's name.
        Client control, data;
        openOverTls(control, sim.port, true, good);
        if (QTest::currentTestFailed())
            return;
        openOverTls(data, sim.port, false, good);
        if (QTest::currentTestFailed())
            return;

        // The user name is right and only the password differs, so the failure is down to the
        // proxy's check of the password.
        const QNetworkProxy wrong(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), proxy.port(),
                                  QStringLiteral("kruser"), QStringLiteral("nope"));
        Client refused;
        open(refused, QStringLiteral("localhost"), sim.port, true, wrong);
        QTRY_COMPARE(refused.sink->state(), int(IConnection::Failed));
        // The stream must never have counted as open, not even for a moment before the failure.
        QVERIFY(!refused.sink->states.contains(IConnection::StreamOpen));
    }

    void acceptedConnectionsAndTheirFirstPacket()
    {
        auto *acceptor = new Acceptor;
        acceptor->AddRef();
        acceptor->SetContext(&m_context);
        QCOMPARE(acceptor->Start(), KR_S_OK);
        QVERIFY(acceptor->ListeningPort() != 0);
        QCOMPARE(acceptor->Start(), KR_E_FAIL); // a second start stops it
        QCOMPARE(acceptor->Start(), KR_S_OK);
        int state = 0, reason = 0;
        INetworkStream *none = nullptr;
        // No caller has connected yet, so there is no stream to hand out.
        QCOMPARE(acceptor->CreateStream(&none, true), KR_E_UNEXPECTED);

        // A port someone else listens on: the start fails and leaves the acceptor stopped.
        {
            // The holder keeps its port busy until the end of this block, which covers the whole
            // life of the second acceptor.
            QTcpServer holder;
            QVERIFY(holder.listen(QHostAddress::Any, 0));
            auto *busy = new Acceptor;
            busy->AddRef();
            busy->SetPort(holder.serverPort());
            QCOMPARE(busy->Start(), KR_E_FAIL);
            QCOMPARE(busy->ListeningPort(), quint16(0));
            busy->GetState(&state, &reason);
            QCOMPARE(state, int(IConnector::Idle));
            busy->Release();
        }

        Client caller;
        open(caller, QStringLiteral("127.0.0.1"), acceptor->ListeningPort(), true);
        // GetState is part of the condition so that state is read afresh on each poll.
        QTRY_VERIFY(acceptor->GetState(&state, &reason) == KR_S_OK && state == IConnector::Connected);

        auto *server = new ServerConnection;
        server->AddRef();
        server->SetContext(&m_context);
        auto *serverSink = new ConnectionSink;
        serverSink->AddRef();
        // One cookie for each interface: the same sink is subscribed twice, once for states and
        // packets and once for incoming requests.
        unsigned c1 = 0, c2 = 0;
        AdviseSink(server->BaseObject(), serverSink->base(), IID_IConnectionEvents, &c1);
        AdviseSink(server->BaseObject(), serverSink->base(), IID_IServerConnectionEvents, &c2);
        // Takes over the caller the acceptor is holding. Connecting is reported during this call,
        // so both subscriptions have to be in place before it.
        QCOMPARE(server->SetInitiator(acceptor), KR_S_OK);
        QCOMPARE(serverSink->state(), int(IConnection::Connecting));
        QCOMPARE(server->Open(true), KR_S_OK);
        acceptor->GetState(&state, &reason);
        // With its caller handed over, the acceptor is listening again and free for the next one.
        QCOMPARE(state, int(IConnector::Listening));

        QTRY_COMPARE(caller.sink->state(), int(IConnection::StreamOpen));
        // A first packet that is neither a call set-up nor a channel open is dropped, and so is a
        // call set-up whose name length says 985; the connection keeps waiting.
        IPacket *early = nullptr;
        PacketFormat::BuildChat(m_pool, QStringLiteral("early"), nullptr, &early);
        caller.connection->Send(early);
        early->Release();
        IPacket *bad = nullptr;
        PacketFormat::BuildCallSetup(m_pool, kClient, kSession, 1, QStringLiteral("Ann"), QString(), false, &bad);
        uchar *data = nullptr;
        int length = 0;
        bad->GetData(&data, &length);
        // Bytes 56 and 57 hold the name length, high byte first: 0x03 * 256 + 0xD9 is 768 + 217 =
        // 985, far more than the three letters of "Ann". The rest of the packet stays as built.
        data[56] = 0x03;
        data[57] = 0xD9;
        caller.connection->Send(bad);
        bad->Release();
        // That nothing happens can only be checked after giving it time: 100 ms for both packets
        // to arrive and be dropped.
        QTest::qWait(100);
        QCOMPARE(serverSink->state(), int(IConnection::Connecting));
        QVERIFY(serverSink->requests.isEmpty());
        QVERIFY(serverSink->texts.isEmpty());

        send(caller, setup);
        // The same connection now accepts a proper set-up, so the two dropped packets did it no
        // harm.
        QTRY_COMPARE(serverSink->state(), int(IConnection::RequestHandedOn));
        QCOMPARE(serverSink->requests,
                 QStringList({QStringLiteral("call %1 1 Ann").arg(kClient.toString())}));
        // From now on packets are handed on.
        IPacket *chat = nullptr;
        PacketFormat::BuildChat(m_pool, QStringLiteral("x"), nullptr, &chat);
        caller.connection->Send(chat);
        chat->Release();
        // The list holds "x" alone, which also shows that the early chat was dropped and not kept
        // for later.
        QTRY_COMPARE(serverSink->texts, QStringList({QStringLiteral("x")}));

        // The next caller is accepted by the same acceptor.
        Client second;
        // This caller sends nothing and is never given to a ServerConnection, so the acceptor goes
        // on holding its socket.
        open(second, QStringLiteral("127.0.0.1"), acceptor->ListeningPort(), false);
        QTRY_VERIFY(acceptor->GetState(&state, &reason) == KR_S_OK && state == IConnector::Connected);

        // Both subscriptions end before Close, so the sink gets no further calls while the
        // connection is taken down.
        UnadviseSink(server->BaseObject(), IID_IConnectionEvents, &c1);
        UnadviseSink(server->BaseObject(), IID_IServerConnectionEvents, &c2);
        server->Close();
        server->Release();
        serverSink->Release();
        // Stopping the acceptor closes the socket it still holds: the second caller sees the end.
        acceptor->Stop();
        QTRY_COMPARE(second.sink->state(), int(IConnection::Disconnected));
        // The first caller's other end was the server connection closed above, not the acceptor.
        QTRY_COMPARE(caller.sink->state(), int(IConnection::Disconnected));
        acceptor->Release();
    }
};

// Supplies a main with a QCoreApplication, whose event loop the sockets need, and no GUI. The moc
// file is included below because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestConnections)
#include "tst_connections.moc"
