// The HTTP transport against the web-service simulator and a real tinyproxy, all on loopback.

#include <QtCore/QElapsedTimer>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>
#include <QtCore/QTemporaryDir>
#include <QtNetwork/QTcpServer>
#include <QtTest/QtTest>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMessageBox>

#include "app/core/kr.h"
#include "app/core/krdialogseam.h"
#include "platform/krhresult.h"
#include "service/iconnectionnotify.h"
#include "service/iprogressupdate.h"
#include "service/krconnection.h"
#include "service/krproxyinfo.h"
#include "service/krproxylist.h"
#include "service/krsocket.h"
#include "service/proxylogindialog.h"
#include "tests/support/testcertificates.h"
#include "tests/support/testproxy.h"
#include "tests/support/webservicesim.h"

// Runs KrConnection over real loopback sockets and checks both the bytes that reach the other end
// and the answers that come back. A test sets the proxy mode first, starts a simulator with rules,
// creates a connection for an Owner and then runs the event loop until enough Response records are
// in. Transfers also report to a Progress observer, and dialogs are answered through seams so that
// nothing blocks. Settings, time-outs and the proxy list are process-wide, so cleanup() puts them
// back after each test function and data row; the shutdown test must stay last.
struct Response
{
    QString url;
    int status = 0;
    QString body;
    int command = 0;
    QVariant data;
    // Milliseconds since the Owner was made, not since the request went out, so set-up between the
    // two counts as well.
    qint64 atMs = 0;
};

class Owner : public QObject
{
    Q_OBJECT
public:
    QList<Response> responses;
    QElapsedTimer clock;
    Owner() { clock.start(); }

    // Returns as soon as the count is reached, so it can't show that nothing more follows. Tests
    // that care about a surplus response wait a while longer and then compare the exact size.
    bool waitFor(int count, int ms = 10000)
    {
        return QTest::qWaitFor([&] { return responses.size() >= count; }, ms);
    }

public slots:
    void SlotConnectionResponse(const KrConnection *, const QString &url, const int status, const QString &body,
                                const int command, QObject *, const QVariant &data)
    {
        responses.append({url, status, body, command, data, clock.elapsed()});
    }
};

class Progress : public IProgressUpdate
{
public:
    qint64 started = -1;
    qint64 moved = 0;
    QList<int> statuses;
    QString finished;
    // Makes transferMore ask for a stop from its first call on. The piece just reported is still
    // counted in moved, so a stopped transfer shows mores 1 and the bytes of that one piece.
    bool cancelAfterFirst = false;
    int mores = 0;
    void transferStarted(qint64 total, const QString *, const QString *) override { started = total; }
    void transferProgress(qint64) override {}
    void transferStatus(int status) override { statuses << status; }
    bool transferMore(qint64 bytes) override
    {
        moved += bytes;
        ++mores;
        return !cancelAfterFirst;
    }
    void transferFinished(const QString *result) override { finished = *result; }
};

// Takes the place of message boxes: the text is kept for the test to compare and the call returns
// at once. A real modal box would wait for a user and hang the run.
class AnswerAtOnce : public KrDialogSeam
{
public:
    QStringList texts;
    int exec(QMessageBox *box) override;
    void show(QMessageBox *) override {}
};

int AnswerAtOnce::exec(QMessageBox *box)
{
    texts << box->text();
    return QMessageBox::Ok;
}

// Builds one simulator rule. An empty match is used where any request should get the same reply;
// otherwise the match names a path or a method.
static QJsonObject rule(const QJsonObject &match, const QJsonObject &reply)
{
    return QJsonObject{{"match", match}, {"reply", reply}};
}

// Gives 3, 10, 17 and so on, and starts over after 251 bytes. Since 251 is prime, each run holds
// the values 0 to 250 once, so a lost or repeated piece shows as a shift unless its size is a
// multiple of 251. The simulator's body_pattern must follow the same formula, because downloads
// are compared with this result.
static QByteArray patternBytes(int size)
{
    QByteArray b(size, 0);
    for (int i = 0; i < size; ++i)
        b[i] = char((i * 7 + 3) % 251);
    return b;
}

class TestKrConnection : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_certs;
    QString m_host = QStringLiteral("127.0.0.1");

    // An empty proxy list makes connections go straight to the server. Tests that expect this call
    // it before create(), which is where the proxy is chosen.
    void direct() { KrProxyList::clear(); }
    // Gives the same proxy twice, so that http and https connections both go through it. Mode 2
    // uses the given proxy; rotationOnFailure passes 1 for the automatic mode.
    void specific(quint16 proxyPort)
    {
        KrProxyList::clear();
        KrProxyList::setSpecific(2, QStringLiteral("127.0.0.1"), proxyPort, QStringLiteral("127.0.0.1"), proxyPort);
        KrProxyList::accept(true);
    }

private slots:
    void initTestCase()
    {
        // Proxy variables set in the environment of the machine could otherwise steer requests
        // away from the loopback servers.
        for (const char *v : {"http_proxy", "https_proxy", "HTTP_PROXY", "HTTPS_PROXY", "no_proxy"})
            qunsetenv(v);
        QVERIFY(KR_SUCCEEDED(Kr::initSettings()));
        QVERIFY(TestCertificates::make(m_certs.path()));
        KrConnection::setTimeouts(20000, 45000, 120000);
    }

    // Runs after each test function and each data row, also when a check failed and the function
    // returned early. That is why the shared state is restored here and not at the end of the
    // tests: a trusted CA file, short time-outs or remembered proxy credentials would change the
    // outcome of whatever runs next.
    void cleanup()
    {
        Kr::removeSetting(QStringLiteral("custom_sslCaFile"));
        KrConnection::setTimeouts(20000, 45000, 120000);
        KrSocket::setConnectTimeout(10000);
        KrProxyInfo::resetRemembered();
        Kr::removeSetting(QStringLiteral("mem_proxyCredentialsAddress"));
        KrProxyList::clear();
        ProxyLoginDialog::setRunSeam(nullptr);
        KrConnection::deleteRetired();
    }

    void getRequest_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("target");
        QTest::newRow("leading slash, space") << "/Control?cmdseq=1&command=a b" << QByteArray("/Control?cmdseq=1&command=a+b");
        QTest::newRow("no slash, trimmed") << "  Control?cmdseq=2&command=x  " << QByteArray("/Control?cmdseq=2&command=x");
    }
    // Compares the whole request head byte for byte, so the order and spelling of the headers are
    // part of the contract. The path is trimmed, its blanks become plus signs and a missing
    // leading slash is added: "  Control?cmdseq=2&command=x  " is requested as
    // /Control?cmdseq=2&command=x.
    void getRequest()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, target);
        direct();
        WebServiceSim sim;
        QVERIFY(sim.start({rule({}, {{"body", "<quillmark><ok/></quillmark>"}})}));
        Owner owner;
        KrConnection *c = KrConnection::create(&owner, m_host, sim.port(), false, false, nullptr, QVariant(7));
        QVERIFY(c);
        // Without this call the two account headers are left out, as the expected heads of the
        // upload and JSON tests show.
        c->setAccountHeaders(QStringLiteral("me@example.org"), QStringLiteral("pw"));
        c->sendCommand(path, 5, nullptr, QVariant(QStringLiteral("d")));
        QVERIFY(owner.waitFor(1));
        const QByteArray expected = "GET " + target + " HTTP/1.0\r\nAccept: */*\r\nConnection: Close\r\nHost: 127.0.0.1\r\n"
                                    "User-Agent: " + KrConnection::userAgent().toUtf8() +
                                    "\r\nX-Quillmark-eMail: me@example.org\r\nX-Quillmark-pAssword: pw\r\n\r\n";
        const QList<QJsonObject> reqs = sim.requests();
        QCOMPARE(reqs.size(), 1);
        QCOMPARE(WebServiceSim::rawHead(reqs[0]), expected);
        QCOMPARE(owner.responses[0].status, 200);
        QCOMPARE(owner.responses[0].body, QStringLiteral("<quillmark><ok/></quillmark>"));
        QCOMPARE(owner.responses[0].command, 5);
        // The data given to sendCommand comes back with the response, not the 7 given to create().
        QCOMPARE(owner.responses[0].data, QVariant(QStringLiteral("d")));
        // The URL reported to the owner keeps the path as the caller passed it, apart from
        // trimming and plus signs. The slash added for the second row appears in the request line,
        // not here.
        QCOMPARE(owner.responses[0].url,
                 QStringLiteral("http://127.0.0.1:%1").arg(sim.port()) + path.trimmed().replace(QLatin1Char(' '), QLatin1Char('+')));
        QVERIFY(KrConnection::userAgent().startsWith(QStringLiteral("TQ5 (")));
    }

    void multipartUpload_data()
    {
        QTest::addColumn<int>("size");
        // Bytes added to (or cut from) the file once the upload has started.
        QTest::addColumn<int>("change");
        QTest::newRow("empty file") << 0 << 0;
        QTest::newRow("several pieces") << 2500 << 0;
        QTest::newRow("file grows while sent") << 2500 << 700;
        QTest::newRow("file shrinks while sent") << 2500 << -1500;
    }
    // Checks a whole multipart body, and that the length announced at the start holds whatever
    // happens to the file afterwards. Of a file that grows from 2500 to 3200 bytes the first 2500
    // are sent; one cut to 1000 bytes can't fill the announced length, so the exchange fails.
    void multipartUpload()
    {
        QFETCH(int, size);
        QFETCH(int, change);
        direct();
        WebServiceSim sim;
        QVERIFY(sim.start({rule({{"method", "POST"}}, {{"body", "<quillmark>stored</quillmark>"}, {"content_length", false}})}));
        QTemporaryDir dir;
        const QString local = dir.filePath(QStringLiteral("my file.dat"));
        QFile f(local);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(patternBytes(size));
        f.close();
        // Read-only on disk: the upload must not ask for more.
        QFile::setPermissions(local, QFile::ReadOwner);
        Owner owner;
        Progress progress;
        KrConnection *c = KrConnection::create(&owner, m_host, sim.port(), false, false, nullptr, QVariant());
        // Command 29 is turned down at once, while 30 is the one uploadFile takes. The refusal
        // leaves the connection usable, as the next line starts the real upload on the same
        // object.
        QCOMPARE(c->uploadFile(29, QStringLiteral("x"), local, &progress, nullptr, QVariant()), KR_E_FAIL);
        QCOMPARE(c->uploadFile(30, QStringLiteral("/upload?h=1"), local, &progress, nullptr, QVariant()), KR_S_OK);
        // The file is changed before the event loop runs again, so no piece has been read yet. The
        // shrinking row depends on this: it expects 1000 bytes moved, less than one full piece of
        // 1023.
        if (change) {
            QFile::setPermissions(local, QFile::ReadOwner | QFile::WriteOwner);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(change > 0 ? f.seek(size) && f.write(QByteArray(change, 'X')) == change : f.resize(size + change));
            f.close();
        }
        QVERIFY(owner.waitFor(1));
        if (change < 0) {
            // The announced length can no longer be filled: a failed exchange, not a stored file.
            QCOMPARE(owner.responses[0].status, -1);
            QCOMPARE(progress.moved, qint64(size + change));
            return;
        }
        // The fixed boundary has 24 characters. With the 111 bytes of part header, the opening
        // line takes 2 + 24 + 2 = 28 bytes and the closing one 2 + 2 + 24 + 2 + 2 = 32, which
        // makes the 171 added to the file size. An empty file thus announces 171 and one of 2500
        // bytes 2671. The file name sent is always upload.bin, not the local "my file.dat".
        const QByteArray boundary = "__--__7d7fab2e00de__--__";
        const QByteArray partHeader = "Content-Disposition: form-data; name=\"FILE1\"; filename=\"upload.bin\"\r\n"
                                      "Content-Type: application/octet-stream\r\n\r\n";
        QCOMPARE(partHeader.size(), 111);
        const QByteArray expectedHead = "POST /upload?h=1 HTTP/1.0\r\nAccept: */*\r\nContent-Length: " +
                                        QByteArray::number(size + 171) +
                                        "\r\nContent-Type: multipart/form-data; boundary=" + boundary +
                                        "\r\nConnection: Close\r\nHost: 127.0.0.1\r\nUser-Agent: " +
                                        KrConnection::userAgent().toUtf8() + "\r\n\r\n";
        const QByteArray expectedBody = "--" + boundary + "\r\n" + partHeader + patternBytes(size) + "\r\n--" + boundary + "--\r\n";
        const QList<QJsonObject> reqs = sim.requests();
        QCOMPARE(reqs.size(), 1);
        QCOMPARE(WebServiceSim::rawHead(reqs[0]), expectedHead);
        QCOMPARE(WebServiceSim::body(reqs[0]), expectedBody);
        // Nothing may follow the closing boundary, unlike the JSON post, which has four bytes
        // after its body.
        QCOMPARE(WebServiceSim::extra(reqs[0]), QByteArray());
        QCOMPARE(owner.responses[0].status, 200);
        QCOMPARE(owner.responses[0].body, QStringLiteral("<quillmark>stored</quillmark>"));
        // Start and progress count bytes of the file alone; the 171 bytes of multipart framing are
        // not reported to the observer.
        QCOMPARE(progress.started, qint64(size));
        QCOMPARE(progress.moved, qint64(size));
        QCOMPARE(progress.finished, QStringLiteral("<quillmark>stored</quillmark>"));
    }

    // The observer stops an upload after its first piece: the socket closes, the owner gets -1.
    void uploadCancelledByObserver()
    {
        direct();
        WebServiceSim sim;
        QVERIFY(sim.start({rule({}, {{"body", "<quillmark/>"}})}));
        QTemporaryDir dir;
        const QString local = dir.filePath(QStringLiteral("big.bin"));
        QFile f(local);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(patternBytes(20000));
        f.close();
        Owner owner;
        Progress progress;
        progress.cancelAfterFirst = true;
        KrConnection::create(&owner, m_host, sim.port(), false, false, nullptr, QVariant())
            ->uploadFile(30, QStringLiteral("/up"), local, &progress, nullptr, QVariant());
        QVERIFY(owner.waitFor(1));
        QCOMPARE(owner.responses[0].status, -1);
        QCOMPARE(progress.mores, 1);
        // One piece is 1023 bytes, and the stop takes effect before a second of the 20000 bytes is
        // reported.
        QCOMPARE(progress.moved, qint64(1023));
    }

    // Here the data argument becomes the body of a POST, while the string passed with command 5 in
    // getRequest is handed back with the response and the request stays a GET.
    void jsonPost()
    {
        direct();
        WebServiceSim sim;
        QVERIFY(sim.start({rule({{"method", "POST"}}, {{"body", "<quillmark/>"}})}));
        Owner owner;
        const QString json = QStringLiteral("{\"reason\":\"caf\u00e9 \u20ac\"}");
        KrConnection *c = KrConnection::create(&owner, m_host, sim.port(), false, false, nullptr, QVariant());
        c->sendCommand(QStringLiteral("/Control?cmdseq=3&command=client.event"), 48, nullptr, json);
        QVERIFY(owner.waitFor(1));
        const QByteArray utf8 = json.toUtf8();
        // The length counts UTF-8 bytes, not characters: the text has 19 characters, but the
        // accented letter takes two bytes and the euro sign three, which gives 22.
        QCOMPARE(utf8.size(), 22);
        const QByteArray expectedHead = "POST /Control?cmdseq=3&command=client.event HTTP/1.0\r\nAccept: */*\r\nContent-Length: 22"
                                        "\r\nContent-Type: application/json\r\nConnection: Close\r\nHost: 127.0.0.1\r\nUser-Agent: " +
                                        KrConnection::userAgent().toUtf8() + "\r\n\r\n";
        const QList<QJsonObject> reqs = sim.requests();
        QCOMPARE(reqs.size(), 1);
        QCOMPARE(WebServiceSim::rawHead(reqs[0]), expectedHead);
        QCOMPARE(WebServiceSim::body(reqs[0]), utf8);
        // An empty line pair follows the body on the wire and is not counted in the Content-Length
        // of 22.
        QCOMPARE(WebServiceSim::extra(reqs[0]), QByteArray("\r\n\r\n"));
    }

    // Without a length the end marker completes the reply while the server still holds the line;
    // with a length only the close does, even when every byte is there; an upload never ends by marker.
    void completionRules_data()
    {
        QTest::addColumn<bool>("withLength");
        QTest::addColumn<int>("command");
        QTest::addColumn<bool>("early");
        QTest::newRow("marker, no length") << false << 5 << true;
        QTest::newRow("length: on close") << true << 5 << false;
        QTest::newRow("upload: on close") << false << 30 << false;
    }
    // The server sends its whole reply and then keeps the line open for 1500 ms, so the arrival
    // time tells which rule ended the exchange. Below 1200 ms it was the marker; from 1400 ms on
    // it was the close, with 100 ms allowed for timer slack.
    void completionRules()
    {
        QFETCH(bool, withLength);
        QFETCH(int, command);
        QFETCH(bool, early);
        direct();
        WebServiceSim sim;
        QVERIFY(sim.start({rule({}, {{"body", "<quillmark><x/></quillmark>\r\n"}, {"content_length", withLength}, {"hold_open_ms", 1500}})}));
        QTemporaryDir dir;
        const QString local = dir.filePath(QStringLiteral("u.bin"));
        QFile f(local);
        f.open(QIODevice::WriteOnly);
        f.write("abc");
        f.close();
        Owner owner;
        KrConnection *c = KrConnection::create(&owner, m_host, sim.port(), false, false, nullptr, QVariant());
        if (command == 30)
            c->uploadFile(30, QStringLiteral("/up"), local, nullptr, nullptr, QVariant());
        else
            c->sendCommand(QStringLiteral("/Control"), command, nullptr, QVariant());
        QVERIFY(owner.waitFor(1));
        QCOMPARE(owner.responses.size(), 1);
        QCOMPARE(owner.responses[0].status, 200);
        QVERIFY(owner.responses[0].body.contains(QStringLiteral("<x/>")));
        if (early)
            QVERIFY2(owner.responses[0].atMs < 1200, qPrintable(QString::number(owner.responses[0].atMs)));
        else
            QVERIFY2(owner.responses[0].atMs >= 1400, qPrintable(QString::number(owner.responses[0].atMs)));
        // Waits a little longer to catch a second response for the same exchange, for instance one
        // sent again when the socket closes.
        QTest::qWait(300);
        QCOMPARE(owner.responses.size(), 1);
    }

    // A character split between two reads, headers split over reads, a length beyond 2 GB.
    void replyReading()
    {
        direct();
        const QByteArray body = QString(QStringLiteral("<quillmark>gr\u00fc\u00dfe \u20ac</quillmark>")).toUtf8();
        const QByteArray head = "HTTP/1.0 200 OK\r\nContent-Type: text/xml; charset=utf-8\r\n\r\n";
        // Puts the cut inside the euro sign. The head has 58 bytes and the sign starts at byte 19
        // of the body, so 58 + 19 + 1 = 78 leaves its first byte in one read and the other two in
        // the next. The head above must equal what the simulator sends, or the cut lands elsewhere
        // and the test no longer covers a split character.
        const int euro = head.size() + body.indexOf("\xe2\x82\xac") + 1;
        WebServiceSim sim;
        // The other cut, at 10, falls inside the status line, after "HTTP/1.0 2". The 150 ms pause
        // keeps the parts from arriving in a single read. The length of 3000000000 is above
        // 2147483647, the largest signed 32-bit value, and would turn negative in such a variable.
        QVERIFY(sim.start({rule({{"path", "/split"}}, {{"body", QString::fromUtf8(body)}, {"content_length", false},
                                                       {"split_at", QJsonArray{10, euro}}, {"split_delay_ms", 150}}),
                           rule({{"path", "/huge"}}, {{"body", "<quillmark>partial"}, {"content_length", "3000000000"}})}));
        Owner owner;
        KrConnection::create(&owner, m_host, sim.port(), false, false, nullptr, QVariant())
            ->sendCommand(QStringLiteral("/split"), 5, nullptr, QVariant());
        QVERIFY(owner.waitFor(1));
        QCOMPARE(owner.responses[0].status, 200);
        QCOMPARE(owner.responses[0].body, QString::fromUtf8(body));
        KrConnection::create(&owner, m_host, sim.port(), false, false, nullptr, QVariant())
            ->sendCommand(QStringLiteral("/huge"), 5, nullptr, QVariant());
        QVERIFY(owner.waitFor(2));
        // The length is kept whole (no overflow into a "complete" reply), so the closed connection
        // shows the reply was cut short: a failed exchange, not a shorter result.
        QCOMPARE(owner.responses[1].status, -1);
        QCOMPARE(owner.responses[1].body, QString());
    }

    void downloadsLeaveOnlyCompleteFiles()
    {
        direct();
        // Large enough to reach the disk in several pieces while it arrives.
        constexpr int okSize = 2500000;
        WebServiceSim sim;
        QVERIFY(sim.start({rule({{"path", "/ok"}}, {{"body_pattern", okSize}, {"content_type", "application/octet-stream"}}),
                           rule({{"path", "/cut"}}, {{"body_pattern", 100000}, {"close_after_bytes", 30000}}),
                           rule({{"path", "/huge"}}, {{"body", "abc"}, {"content_length", "3000000000"}}),
                           rule({{"path", "/missing"}}, {{"status", 404}, {"html", "Not Found"}})}));
        QTemporaryDir dir;
        // The last case is stopped by its observer after the first piece.
        struct Case { QString path; bool ok; bool cancel; };
        // The order matters: the first case leaves ok.bin in the folder and the file count below
        // relies on it. The stopped case asks for the same path but saves as ok-stopped.bin, so
        // that the earlier file can't hide a leftover.
        const QList<Case> cases{{"/ok", true, false}, {"/cut", false, false}, {"/huge", false, false},
                                {"/missing", false, false}, {"/ok", false, true}};
        for (const Case &k : cases) {
            Owner owner;
            Progress progress;
            progress.cancelAfterFirst = k.cancel;
            const QString local = dir.filePath(k.path.mid(1) + (k.cancel ? QStringLiteral("-stopped") : QString()) +
                                               QStringLiteral(".bin"));
            KrConnection *c = KrConnection::create(&owner, m_host, sim.port(), false, false, nullptr, QVariant());
            QCOMPARE(c->downloadFile(k.path, 28, local, &progress, nullptr, QVariant()), KR_S_OK);
            QVERIFY(owner.waitFor(1));
            // The owner and the observer both get a fixed text for success or failure. The body of
            // the 404 page is not passed on.
            QCOMPARE(owner.responses[0].body, k.ok ? QStringLiteral("<status>ok</status>") : QStringLiteral("<error>error</error>"));
            QCOMPARE(progress.finished, owner.responses[0].body);
            if (k.cancel)
                QCOMPARE(owner.responses[0].status, -1);
            // The target name exists after a complete download and not after a failed one, whether
            // it was cut short, too long to fill, answered 404 or stopped.
            QCOMPARE(QFile::exists(local), k.ok);
            // Nothing half-written is left beside the target either.
            QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), k.ok ? 1 : (QFile::exists(dir.filePath("ok.bin")) ? 1 : 0));
            if (k.ok) {
                QFile f(local);
                QVERIFY(f.open(QIODevice::ReadOnly));
                QCOMPARE(f.readAll(), patternBytes(okSize));
                QCOMPARE(progress.moved, qint64(okSize));
            }
        }
        // A download answered 404 over an earlier copy leaves that copy alone.
        Owner owner;
        const QString earlier = dir.filePath(QStringLiteral("ok.bin"));
        KrConnection::create(&owner, m_host, sim.port(), false, false, nullptr, QVariant())
            ->downloadFile(QStringLiteral("/missing"), 28, earlier, nullptr, nullptr, QVariant());
        QVERIFY(owner.waitFor(1));
        QFile f(earlier);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.size(), qint64(okSize));
        // A new file is made as any other (the usual permissions); a complete download over an
        // earlier copy replaces it.
        QFile probe(dir.filePath(QStringLiteral("probe")));
        QVERIFY(probe.open(QIODevice::WriteOnly));
        // Compared with a file made the ordinary way, because the usual permissions depend on the
        // umask of the process.
        QCOMPARE(QFileInfo(earlier).permissions(), probe.permissions());
        QFile old(dir.filePath(QStringLiteral("old.bin")));
        QVERIFY(old.open(QIODevice::WriteOnly) && old.write("old") == 3);
        old.close();
        Owner replacing;
        KrConnection::create(&replacing, m_host, sim.port(), false, false, nullptr, QVariant())
            ->downloadFile(QStringLiteral("/ok"), 28, old.fileName(), nullptr, nullptr, QVariant());
        QVERIFY(replacing.waitFor(1));
        QCOMPARE(replacing.responses[0].body, QStringLiteral("<status>ok</status>"));
        // Opening by name again reads whatever now stands at that path, so this also holds if the
        // download replaced the old file instead of writing into it.
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), patternBytes(okSize));
    }

    // A file that cannot be opened: the coded error, then the exchange ends as after a time-out.
    void transferFileCannotOpen()
    {
        direct();
        WebServiceSim sim;
        QVERIFY(sim.start());
        AnswerAtOnce seam;
        // Without the seam the error would open a modal box and the test would wait for someone to
        // close it. It is taken out again because the object lives on this stack frame.
        Kr::setDialogSeam(&seam);
        Owner owner;
        Progress progress;
        const QString missing = QStringLiteral("/nonexistent-folder/x.bin");
        KrConnection *c = KrConnection::create(&owner, m_host, sim.port(), false, false, nullptr, QVariant());
        QCOMPARE(c->downloadFile(QStringLiteral("/f"), 28, missing, &progress, nullptr, QVariant()), KR_E_FAIL);
        Kr::setDialogSeam(nullptr);
        QCOMPARE(seam.texts.size(), 1);
        QVERIFY(seam.texts[0].startsWith(QStringLiteral("E3010012: Could not open /nonexistent-folder/x.bin for writing")));
        // Both responses are in before downloadFile returns, as no event loop has run since the
        // call.
        QCOMPARE(owner.responses.size(), 2);
        QCOMPARE(owner.responses[1].status, -1);
        // For downloads 28 is accepted and 27 is refused. The wait that follows shows that neither
        // failed call sent the server anything.
        QCOMPARE(c->downloadFile(QStringLiteral("/f"), 27, QStringLiteral("/tmp/y"), nullptr, nullptr, QVariant()), KR_E_FAIL);
        QTest::qWait(300);
        QVERIFY(sim.requests().isEmpty());
    }

    // Each time-out fires once: a connection that never gets through reports -1 twice, one that
    // connects and hears nothing too, the second time with the description; nothing follows.
    void timeOuts()
    {
        direct();
        KrConnection::setTimeouts(400, 600);
        KrSocket::setConnectTimeout(400);
        WebServiceSim sim;
        QVERIFY(sim.start({rule({}, {{"stall_ms", 4000}, {"body", "<quillmark/>"}})}));
        Owner owner;
        KrConnection *c = KrConnection::create(&owner, m_host, sim.port(), false, false, nullptr, QVariant(1));
        c->sendCommand(QStringLiteral("/Control"), 5, nullptr, QVariant(1));
        QVERIFY(owner.waitFor(2));
        QTest::qWait(1500);
        QCOMPARE(owner.responses.size(), 2);
        QCOMPARE(owner.responses[0].status, -1);
        QCOMPARE(owner.responses[1].status, -1);
        QCOMPARE(owner.responses[1].url, c->description());
        // The second report carries no data, although the command was sent with a value.
        QVERIFY(!owner.responses[1].data.isValid());

        // TLS to a peer that accepts but never completes a handshake.
        QTcpServer silent;
        QVERIFY(silent.listen(QHostAddress::LocalHost, 0));
        Owner owner2;
        KrConnection::create(&owner2, m_host, silent.serverPort(), true, false, nullptr, QVariant())
            ->sendCommand(QStringLiteral("/Control"), 5, nullptr, QVariant());
        QVERIFY(owner2.waitFor(2));
        QTest::qWait(1500);
        QCOMPARE(owner2.responses.size(), 2);
        QCOMPARE(owner2.responses[0].status, -1);
        QCOMPARE(owner2.responses[1].status, -1);

        // Refused: one response, no time-out after it; a transfer's observer hears of the failure.
        quint16 closedPort = 0;
        {
            QTcpServer probe;
            probe.listen(QHostAddress::LocalHost, 0);
            closedPort = probe.serverPort();
        }
        QTemporaryDir dir;
        const QString local = dir.filePath(QStringLiteral("never.bin"));
        Progress progress;
        Owner owner3;
        KrConnection::create(&owner3, m_host, closedPort, false, false, nullptr, QVariant())
            ->downloadFile(QStringLiteral("/f"), 28, local, &progress, nullptr, QVariant());
        QVERIFY(owner3.waitFor(1));
        QTest::qWait(1500);
        QCOMPARE(owner3.responses.size(), 1);
        QCOMPARE(owner3.responses[0].status, -1);
        // The observer gets a single status, 1, and then the same error text that a failed
        // download gives the owner.
        QCOMPARE(progress.statuses, QList<int>{1});
        QCOMPARE(progress.finished, QStringLiteral("<error>error</error>"));
        QVERIFY(!QFile::exists(local));
    }

    // What did not arrive whole is no answer: a head that a server keeps adding lines to ends at the
    // exchange's deadline, however steadily they come; a body that stops coming ends at the
    // no-progress time-out; a head cut off by the close ends there. A file's bytes are not held
    // to the deadline, only to the no-progress time-out.
    void unfinishedRepliesFail()
    {
        direct();
        // The second value is the no-progress time-out and the third the deadline of the exchange.
        // Against these, /trickle would need 25 × 200 = 5000 ms for its extra lines and /stall
        // pauses for 2500 ms.
        KrConnection::setTimeouts(0, 1000, 1500);
        const QString xml = QStringLiteral("<quillmark>late but whole</quillmark>");
        WebServiceSim sim;
        QVERIFY(sim.start({rule({{"path", "/trickle"}}, {{"body", xml}, {"trickle_ms", 200}, {"trickle_lines", 25}}),
                           rule({{"path", "/stall"}}, {{"body", xml}, {"content_length", false}, {"split_at", QJsonArray{70}},
                                                       {"split_delay_ms", 2500}}),
                           rule({{"path", "/cut"}}, {{"body", xml}, {"close_after_bytes", 20}}),
                           rule({{"path", "/file"}}, {{"body_pattern", 5000}, {"split_at", QJsonArray{1000, 2000, 3000, 4000}},
                                                      {"split_delay_ms", 500}})}));
        for (const char *path : {"/trickle", "/stall", "/cut"}) {
            Owner owner;
            KrConnection::create(&owner, m_host, sim.port(), false, false, nullptr, QVariant())
                ->sendCommand(QLatin1String(path), 5, nullptr, QVariant());
            QVERIFY2(owner.waitFor(1, 8000), path);
            // The status matters as much as the time: if /stall were waited for, its whole body
            // would be in after about 2500 ms, still below this limit, but with status 200.
            QVERIFY2(owner.responses[0].atMs < 3000, qPrintable(QString::number(owner.responses[0].atMs)));
            QCOMPARE(owner.responses[0].status, -1);
            QCOMPARE(owner.responses[0].body, QString());
        }
        QTemporaryDir dir;
        Owner owner;
        Progress progress;
        // Five pieces with four pauses of 500 ms take 2000 ms, longer than the deadline of 1500,
        // yet no single pause reaches the 1000 ms of the no-progress time-out. The download
        // therefore has to succeed.
        KrConnection::create(&owner, m_host, sim.port(), false, false, nullptr, QVariant())
            ->downloadFile(QStringLiteral("/file"), 28, dir.filePath(QStringLiteral("f.bin")), &progress, nullptr, QVariant());
        QVERIFY(owner.waitFor(1));
        QCOMPARE(owner.responses[0].body, QStringLiteral("<status>ok</status>"));
        QCOMPARE(progress.moved, qint64(5000));
    }

    // The server is verified: unknown issuer and wrong name are refused before any request;
    // the test authority, trusted through the setting, is accepted.
    void serverCertificateIsVerifiedBeforeAnyRequest_data()
    {
        QTest::addColumn<QString>("cert");
        QTest::addColumn<QString>("bind");
        QTest::addColumn<bool>("trustCa");
        QTest::addColumn<bool>("ok");
        QTest::newRow("CA not trusted") << "server" << "127.0.0.1" << false << false;
        QTest::newRow("CA trusted") << "server" << "127.0.0.1" << true << true;
        QTest::newRow("self-signed") << "selfsigned" << "127.0.0.1" << true << false;
        QTest::newRow("wrong host name") << "server" << "127.0.0.3" << true << false;
    }
    void serverCertificateIsVerifiedBeforeAnyRequest()
    {
        QFETCH(QString, cert);
        QFETCH(QString, bind);
        QFETCH(bool, trustCa);
        QFETCH(bool, ok);
        direct();
        // Set before the connection is made and removed by cleanup(), so one row's trust does not
        // carry over to the next.
        if (trustCa)
            Kr::setSetting(QStringLiteral("custom_sslCaFile"), m_certs.filePath(QStringLiteral("ca.pem")));
        WebServiceSim sim;
        QVERIFY(sim.start({rule({}, {{"body", "<quillmark>secret</quillmark>"}})}, m_certs.filePath(cert + ".pem"),
                          m_certs.filePath(cert + ".key"), bind));
        Owner owner;
        KrConnection::create(&owner, bind, sim.port(), true, false, nullptr, QVariant())
            ->sendCommand(QStringLiteral("/Control?x=1"), 5, nullptr, QVariant());
        QVERIFY(owner.waitFor(1));
        QCOMPARE(owner.responses[0].status, ok ? 200 : -1);
        int served = 0;
        // Counts just the records that hold a request line. A refused handshake may leave a record
        // of its own, but nothing must have been asked over it.
        for (const QJsonObject &r : sim.requests())
            served += r.contains(QStringLiteral("request_line")) ? 1 : 0;
        QCOMPARE(served, ok ? 1 : 0);
    }

    // Through a plain proxy the absolute form goes out with the proxy's credentials; the server
    // simulator stands in for the proxy so that the bytes can be checked.
    void absoluteFormThroughProxy()
    {
        WebServiceSim proxy;
        QVERIFY(proxy.start({rule({}, {{"body", "<quillmark/>"}})}));
        specific(proxy.port());
        KrProxyInfo *entry = nullptr;
        QVERIFY(KR_SUCCEEDED(KrProxyList::specificProxy(false, &entry)));
        // The credentials are tied to the address of this proxy. With an empty password the header
        // is still sent, since the Basic scheme joins name and password with a colon.
        entry->setCredentialsFor(entry->address(), QStringLiteral("user"), QString());
        Owner owner;
        // The host name is not looked up here: the socket goes to the proxy, which receives the
        // name in the request line and in the Host header.
        KrConnection *c = KrConnection::create(&owner, QStringLiteral("web.example"), 80, false, false, nullptr, QVariant());
        QVERIFY(c->isViaProxy());
        c->sendCommand(QStringLiteral("Control?a=1"), 5, nullptr, QVariant());
        QVERIFY(owner.waitFor(1));
        const QByteArray expected = "GET http://web.example:80/Control?a=1 HTTP/1.0\r\nAccept: */*\r\nConnection: Close\r\n"
                                    "Host: web.example\r\nUser-Agent: " + KrConnection::userAgent().toUtf8() +
                                    "\r\nProxy-Connection: Keep-Alive\r\nProxy-Authorization: Basic dXNlcjo=\r\n\r\n";
        QCOMPARE(WebServiceSim::rawHead(proxy.requests().value(0)), expected);
        // The reported URL names the proxy in brackets and again keeps the path as passed, without
        // the slash that the request line gained.
        QCOMPARE(owner.responses[0].url, QStringLiteral("[proxy 127.0.0.1:%1] http://web.example:80Control?a=1").arg(proxy.port()));
    }

    // https through a proxy goes only through a CONNECT tunnel; a refused tunnel sends nothing more.
    void httpsThroughProxy()
    {
        WebServiceSim refusing;
        QVERIFY(refusing.start({rule({{"method", "CONNECT"}}, {{"status", 403}, {"html", "Forbidden"}})}));
        specific(refusing.port());
        Owner owner;
        KrConnection::create(&owner, QStringLiteral("web.example"), 443, true, false, nullptr, QVariant())
            ->sendCommand(QStringLiteral("/Control?secret=1"), 5, nullptr, QVariant());
        QVERIFY(owner.waitFor(1));
        // The proxy's own 403 reaches the owner as the status. The single CONNECT recorded below
        // shows that the path and its query never left the client.
        QCOMPARE(owner.responses[0].status, 403);
        const QList<QJsonObject> reqs = refusing.requests();
        QCOMPARE(reqs.size(), 1);
        QCOMPARE(WebServiceSim::rawHead(reqs[0]), QByteArray("CONNECT web.example:443 HTTP/1.0\r\nHost: web.example:443\r\n\r\n"));

        // Through tinyproxy to the TLS simulator; the request arrives encrypted, in origin form.
        Kr::setSetting(QStringLiteral("custom_sslCaFile"), m_certs.filePath(QStringLiteral("ca.pem")));
        WebServiceSim server;
        QVERIFY(server.start({rule({}, {{"body", "<quillmark>tunnelled</quillmark>"}})}, m_certs.filePath("server.pem"),
                             m_certs.filePath("server.key"), QStringLiteral("127.0.0.2")));
        TestProxy tiny;
        QVERIFY(tiny.start());
        specific(tiny.port());
        Owner owner2;
        KrConnection::create(&owner2, QStringLiteral("127.0.0.2"), server.port(), true, false, nullptr, QVariant())
            ->sendCommand(QStringLiteral("/Control?x=2"), 5, nullptr, QVariant());
        QVERIFY(owner2.waitFor(1));
        QCOMPARE(owner2.responses[0].status, 200);
        QCOMPARE(owner2.responses[0].body, QStringLiteral("<quillmark>tunnelled</quillmark>"));
        const QList<QJsonObject> served = server.requests();
        QCOMPARE(served.size(), 1);
        // Inside the tunnel the request has the plain origin form, not the absolute one that a
        // proxied http request uses.
        QCOMPARE(served[0].value("request_line").toString(), QStringLiteral("GET /Control?x=2 HTTP/1.0"));
        QVERIFY(served[0].value("tls").toBool());
    }

    // 407 from tinyproxy: the prompt runs (through the dialog's seam), the credentials go to that
    // proxy, and the retry - a download - gets through.
    void proxyLoginAndRetry()
    {
        WebServiceSim sim;
        QVERIFY(sim.start({rule({{"path", "/Control"}}, {{"body", "<quillmark>hello</quillmark>"}, {"content_length", false}}),
                           rule({{"path", "/file"}}, {{"body_pattern", 50000}})},
                          QString(), QString(), QStringLiteral("127.0.0.2")));
        TestProxy tiny;
        QVERIFY(tiny.start(QStringLiteral("alice"), QStringLiteral("s3cret")));
        specific(tiny.port());
        KrProxyList::addCandidate(new KrProxyInfo(KrProxyInfo::Http, QStringLiteral("other-proxy.test:3128"), false));

        int prompts = 0;
        // Types into the real input fields, found by object name, so renaming these widgets breaks
        // the test. The returned 1 is what ask() gives back, and the handler takes it as accepted.
        ProxyLoginDialog::setRunSeam([](ProxyLoginDialog *d) {
            QTest::keyClicks(d->findChild<QLineEdit *>(QStringLiteral("editUserName")), QStringLiteral("alice"));
            QTest::keyClicks(d->findChild<QLineEdit *>(QStringLiteral("editPassword")), QStringLiteral("s3cret"));
            return 1;
        });
        // What the preferences object does on a prompt.
        QMetaObject::Connection link = connect(KrProxyList::instance(), &KrProxyList::SignalPromptForCredentials, this, [&] {
            ++prompts;
            ProxyLoginDialog dialog;
            if (dialog.ask(QString(), QString()) == 1)
                KrProxyList::instance()->SlotPromptHasNewCredentials(dialog.userName(), dialog.password());
        });
        Owner owner;
        KrConnection::create(&owner, QStringLiteral("127.0.0.2"), sim.port(), false, false, nullptr, QVariant())
            ->sendCommand(QStringLiteral("/Control?cmdseq=1"), 5, nullptr, QVariant());
        QVERIFY(owner.waitFor(1));
        QCOMPARE(owner.responses[0].status, 407);
        QCOMPARE(prompts, 1);
        const QString address = QStringLiteral("127.0.0.1:%1").arg(tiny.port());
        QCOMPARE(KrProxyList::credentialsRequestedBy(), address);
        QCOMPARE(KrProxyInfo::rememberedUserName(address), QStringLiteral("alice"));
        // Another proxy never learns them.
        QCOMPARE(KrProxyList::candidate(0)->userName(), QString());
        QCOMPARE(KrProxyInfo::rememberedPassword(QStringLiteral("other-proxy.test:3128")), QString());

        Owner retry;
        KrConnection::create(&retry, QStringLiteral("127.0.0.2"), sim.port(), false, false, nullptr, QVariant())
            ->sendCommand(QStringLiteral("/Control?cmdseq=2"), 5, nullptr, QVariant());
        QVERIFY(retry.waitFor(1));
        QCOMPARE(retry.responses[0].status, 200);
        QCOMPARE(retry.responses[0].body, QStringLiteral("<quillmark>hello</quillmark>"));

        QTemporaryDir dir;
        const QString local = dir.filePath(QStringLiteral("d.bin"));
        Owner download;
        KrConnection::create(&download, QStringLiteral("127.0.0.2"), sim.port(), false, false, nullptr, QVariant())
            ->downloadFile(QStringLiteral("/file"), 28, local, nullptr, nullptr, QVariant());
        QVERIFY(download.waitFor(1));
        QCOMPARE(download.responses[0].body, QStringLiteral("<status>ok</status>"));
        QFile f(local);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), patternBytes(50000));
        // The tunnel for https carries the credentials on its CONNECT, not inside.
        Kr::setSetting(QStringLiteral("custom_sslCaFile"), m_certs.filePath(QStringLiteral("ca.pem")));
        WebServiceSim secure;
        QVERIFY(secure.start({rule({}, {{"body", "<quillmark>tls</quillmark>"}})}, m_certs.filePath("server.pem"),
                             m_certs.filePath("server.key"), QStringLiteral("127.0.0.2")));
        Owner tunnel;
        KrConnection::create(&tunnel, QStringLiteral("127.0.0.2"), secure.port(), true, false, nullptr, QVariant())
            ->sendCommand(QStringLiteral("/Control?cmdseq=3"), 5, nullptr, QVariant());
        QVERIFY(tunnel.waitFor(1));
        QCOMPARE(tunnel.responses[0].status, 200);
        QCOMPARE(secure.requests().size(), 1);
        const QJsonArray headers = secure.requests().value(0).value("headers").toArray();
        for (const QJsonValue &pair : headers)
            QVERIFY(!pair.toArray().at(0).toString().startsWith(QStringLiteral("Proxy-"), Qt::CaseInsensitive));
        // Still one prompt after the retry, the download and the tunnel: stored credentials are
        // used without asking again.
        QCOMPARE(prompts, 1);
        disconnect(link);
    }

    // Automatic mode: a failed proxy moves the rotation on, so the next connection of the kind
    // uses the next candidate; the https kind keeps its own.
    void rotationOnFailure()
    {
        WebServiceSim sim;
        QVERIFY(sim.start({rule({}, {{"body", "<quillmark>via</quillmark>"}})}, QString(), QString(), QStringLiteral("127.0.0.2")));
        TestProxy tiny;
        QVERIFY(tiny.start());
        quint16 dead = 0;
        {
            QTcpServer probe;
            probe.listen(QHostAddress::LocalHost, 0);
            dead = probe.serverPort();
        }
        KrProxyList::clear();
        KrProxyList::setSpecific(1, QString(), 0, QString(), 0);
        KrProxyList::addCandidate(new KrProxyInfo(KrProxyInfo::Http, QStringLiteral("127.0.0.1:%1").arg(dead), false));
        // Placed between the two http candidates, so the rotation has to step over it to reach
        // tinyproxy. Port 9 is not contacted; the last check just reads it to see that the https
        // choice has not moved.
        KrProxyList::addCandidate(new KrProxyInfo(KrProxyInfo::Http, QStringLiteral("127.0.0.1:9"), true));
        KrProxyList::addCandidate(new KrProxyInfo(KrProxyInfo::Http, QStringLiteral("127.0.0.1:%1").arg(tiny.port()), false));
        Owner first;
        KrConnection *c1 = KrConnection::create(&first, QStringLiteral("127.0.0.2"), sim.port(), false, false, nullptr, QVariant());
        QCOMPARE(c1->proxyPort(), dead);
        c1->sendCommand(QStringLiteral("/Control"), 5, nullptr, QVariant());
        QVERIFY(first.waitFor(1));
        QCOMPARE(first.responses[0].status, -1);
        Owner second;
        KrConnection *c2 = KrConnection::create(&second, QStringLiteral("127.0.0.2"), sim.port(), false, false, nullptr, QVariant());
        QCOMPARE(c2->proxyPort(), tiny.port());
        c2->sendCommand(QStringLiteral("/Control"), 5, nullptr, QVariant());
        QVERIFY(second.waitFor(1));
        QCOMPARE(second.responses[0].status, 200);
        QCOMPARE(second.responses[0].body, QStringLiteral("<quillmark>via</quillmark>"));
        KrProxyInfo *https = nullptr;
        KrProxyList::proxyFor(true, &https);
        QCOMPARE(https->effectivePort(), quint16(9));
    }

    // Raw path through a proxy: CONNECT, the proxy's 200 checked, then the owner's own bytes.
    void rawTunnel()
    {
        WebServiceSim sim;
        QVERIFY(sim.start({rule({}, {{"body", "<quillmark>echo</quillmark>"}})}, QString(), QString(), QStringLiteral("127.0.0.2")));
        TestProxy tiny;
        QVERIFY(tiny.start());
        specific(tiny.port());
        // The observer drives the exchange: it writes when the tunnel is ready, reads until a call
        // fails or yields no bytes, and releases the connection when it finishes. It lives on the
        // stack, so the test waits for the finish before leaving.
        struct Raw : IConnectionNotify
        {
            QByteArray got;
            bool finished = false;
            void connectionReadyWrite(KrConnection *c, QVariant *) override { c->writeText(QStringLiteral("GET /raw HTTP/1.0\r\n\r\n")); }
            void connectionReadyRead(KrConnection *c, QVariant *) override
            {
                char buf[512];
                qint64 n = 0;
                while (KR_SUCCEEDED(c->read(buf, 0, sizeof buf, &n)) && n > 0)
                    got.append(buf, int(n));
            }
            void connectionFinished(KrConnection *c, QVariant *) override
            {
                finished = true;
                c->release();
            }
        } raw;
        Owner owner;
        KrConnection *c = KrConnection::create(&owner, QStringLiteral("127.0.0.2"), sim.port(), false, true, &raw, QVariant());
        c->sendWhenConnected();
        QVERIFY(QTest::qWaitFor([&] { return raw.finished; }, 10000));
        // On the raw path the status line and headers are part of what is read, since no reply
        // parsing is done for the owner.
        QVERIFY(raw.got.startsWith("HTTP/1.0 200"));
        QVERIFY(raw.got.endsWith("<quillmark>echo</quillmark>"));
        QCOMPARE(sim.requests().value(0).value("request_line").toString(), QStringLiteral("GET /raw HTTP/1.0"));
    }

    // Shutdown (kept last: the pool stays shut down): open connections are closed and deleted, and
    // one released afterwards is deleted once its slots are done rather than left behind.
    void closeAllDeletesOpenAndLaterReleasedConnections()
    {
        direct();
        WebServiceSim sim;
        QVERIFY(sim.start({rule({}, {{"body", "<quillmark/>"}})}));
        Owner owner;
        QPointer<KrConnection> open = KrConnection::create(&owner, m_host, sim.port(), false, false, nullptr, QVariant());
        // The first call finds an open connection and returns false; the second finds none left
        // and returns true. The pointer is null straight after the first, so the deletion does not
        // wait for the event loop.
        QVERIFY(!KrConnection::closeAll());
        QVERIFY(open.isNull());
        QVERIFY(KrConnection::closeAll());
        // A connection made after the shutdown still completes its exchange. Its deletion comes
        // later, through the event loop, which is why the test waits for the pointer to clear.
        QPointer<KrConnection> late = KrConnection::create(&owner, m_host, sim.port(), false, false, nullptr, QVariant());
        late->sendCommand(QStringLiteral("/Control"), 5, nullptr, QVariant());
        QVERIFY(owner.waitFor(1));
        QCOMPARE(owner.responses[0].status, 200);
        QVERIFY(QTest::qWaitFor([&] { return late.isNull(); }, 2000));
    }
};

// The login test builds a real dialog, which needs a QApplication; QTEST_MAIN creates one when Qt
// Widgets is in use. Test functions run in the order they are declared, which keeps the shutdown
// test at the end.
QTEST_MAIN(TestKrConnection)
#include "tst_krconnection.moc"
