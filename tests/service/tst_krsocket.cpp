// KrSocket against local peers: repeated connect, write pacing, read bounds, line decoding,
// closing, and the cipher line logged once per run.

#include <QtCore/QTemporaryDir>
#include <QtNetwork/QHostAddress>
#include <QtNetwork/QTcpServer>
#include <QtNetwork/QTcpSocket>
#include <QtTest/QtTest>

#include "app/core/kr.h"
#include "platform/krhresult.h"
#include "app/core/logwindow.h"
#include "service/krsocket.h"
#include "tests/support/testcertificates.h"
#include "tests/support/webservicesim.h"

// Runs KrSocket against peers in the same process: a bare QTcpServer for plain traffic and a
// simulated web service for encryption. SocketOwner is handed to each socket as its owner and does
// nothing but count what reaches its slots. The tests spin the event loop with qWaitFor before
// they look at a counter or at received data. The steps of plainPeer share one connection, so each
// relies on the previous one having consumed its bytes.
class SocketOwner : public QObject
{
    Q_OBJECT
public:
    int connected = 0, readyRead = 0, readyWrite = 0, disconnected = 0;
    QList<int> errors;
public slots:
    void SlotConnected() { ++connected; }
    void SlotReadyRead() { ++readyRead; }
    void SlotReadyWrite() { ++readyWrite; }
    void SlotDisconnected() { ++disconnected; }
    void SlotError(const QAbstractSocket::SocketError code) { errors << int(code); }
};

class TestKrSocket : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(KR_SUCCEEDED(Kr::initSettings())); }

    void plainPeer()
    {
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost, 0));
        SocketOwner owner;
        KrSocket socket(&owner, QStringLiteral("127.0.0.1"), server.serverPort(), false);
        char buf[8];
        // Starts at a non-zero value, so the 0 checked below proves that the refused read set the
        // count itself.
        qint64 got = 7;
        QCOMPARE(socket.read(buf, 0, sizeof buf, &got), KR_E_UNEXPECTED);
        QCOMPARE(got, qint64(0));
        QCOMPARE(socket.write("x", 1), KR_E_UNEXPECTED);
        QCOMPARE(socket.connectToHost(), KR_S_OK);
        QVERIFY(QTest::qWaitFor([&] { return owner.connected == 1; }, 5000));
        QVERIFY(QTest::qWaitFor([&] { return server.hasPendingConnections(); }, 5000));
        QTcpSocket *peer = server.nextPendingConnection();
        QHostAddress local;
        QCOMPARE(KrSocket::lastLocalAddress(&local), KR_S_OK);
        QCOMPARE(local, QHostAddress(QHostAddress::LocalHost));

        // Connected already: told again, not reconnected.
        QCOMPARE(socket.connectToHost(), KR_S_FALSE);
        QVERIFY(QTest::qWaitFor([&] { return owner.connected == 2; }, 5000));
        // The only expected connection was taken from the server above, so a pending one here
        // could only come from a second connect.
        QVERIFY(!server.hasPendingConnections());

        // Two writes, one ready-to-write once both have left.
        const QByteArray a(100, 'a'), b(50, 'b');
        QCOMPARE(socket.write(a.constData(), a.size()), KR_S_OK);
        QCOMPARE(socket.write(b.constData(), b.size()), KR_S_OK);
        QVERIFY(QTest::qWaitFor([&] { return peer->bytesAvailable() >= 150; }, 5000));
        // The 150 bytes have arrived; this pause gives a surplus ready-to-write notification time
        // to show up before the count is compared with 1.
        QTest::qWait(200);
        QCOMPARE(owner.readyWrite, 1);

        // Reads stay inside the buffer: a full buffer gets no terminator, a short read gets one.
        peer->write(QByteArray(4096, 'z'));
        peer->flush();
        QVERIFY(QTest::qWaitFor([&] { return socket.bytesAvailable() >= 4096; }, 5000));
        // One byte longer than the read allows: the '#' at index 4096 would be overwritten by an
        // overrun or by a terminator.
        QByteArray big(4097, '#');
        QCOMPARE(socket.read(big.data(), 0, 4096, &got), KR_S_OK);
        QCOMPARE(got, qint64(4096));
        QCOMPARE(big.at(4096), '#');
        QCOMPARE(socket.read(nullptr, 0, 10, &got), KR_E_INVALIDARG);
        QCOMPARE(socket.read(big.data(), 0, 0, &got), KR_E_INVALIDARG);

        const QByteArray text = QString(QStringLiteral("Gr\u00fc\u00dfe \u20ac\r\n12345")).toUtf8();
        peer->write(text);
        peer->flush();
        // The size is counted in UTF-8 bytes: the seven characters of the first line take 11, the
        // line end 2 and the digits 5, so 18.
        QVERIFY(QTest::qWaitFor([&] { return socket.bytesAvailable() >= text.size(); }, 5000));
        QString line;
        QCOMPARE(socket.readLine(&line), KR_S_OK);
        QCOMPARE(line, QStringLiteral("Gr\u00fc\u00dfe \u20ac"));
        char small[10];
        memset(small, '#', sizeof small);
        // The read starts at offset 2: the five digits fill indexes 2 to 6 and the terminator goes
        // to index 7.
        QCOMPARE(socket.read(small, 2, sizeof small, &got), KR_S_OK);
        QCOMPARE(got, qint64(5));
        QCOMPARE(QByteArray(small + 2, 5), QByteArray("12345"));
        QCOMPARE(small[7], '\0');
        // Nothing is left to read. The call fails and also empties the string, which still held
        // the previous line.
        QCOMPARE(socket.readLine(&line), KR_E_FAIL);
        QCOMPARE(line, QString());

        QCOMPARE(socket.close(), KR_S_OK);
        QCOMPARE(socket.close(), KR_S_FALSE);
    }

    void cipherLoggedOnce()
    {
        QTemporaryDir certs;
        QVERIFY(TestCertificates::make(certs.path()));
        Kr::setSetting(QStringLiteral("custom_sslCaFile"), certs.filePath(QStringLiteral("ca.pem")));
        WebServiceSim sim;
        QVERIFY(sim.start({}, certs.filePath(QStringLiteral("server.pem")), certs.filePath(QStringLiteral("server.key"))));
        LogWindow *log = LogWindow::instance();
        // Each pass has its own owner and socket, so the single log line expected below has to
        // hold across sockets.
        for (int i = 0; i < 2; ++i) {
            SocketOwner owner;
            KrSocket socket(&owner, QStringLiteral("localhost"), sim.port(), true);
            QCOMPARE(socket.connectToHost(), KR_S_OK);
            QVERIFY(QTest::qWaitFor([&] { return owner.connected == 1; }, 10000));
            QVERIFY(socket.isEncrypted());
        }
        QTest::qWait(100);
        QCOMPARE(log->messages().count(QStringLiteral("TCP: Connection Encrypted: ")), 1);
        QVERIFY(log->messages().contains(QStringLiteral("'TLSv1.3'")) || log->messages().contains(QStringLiteral("'TLSv1.2'")));
    }
};

QTEST_MAIN(TestKrSocket)
#include "tst_krsocket.moc"
