// The stand-ins scripts/run starts play the service by themselves: asked as the client asks them
// (the command API at the service's origin over TLS with the test authority, the file store in
// plain HTTP), planned meetings are added, changed and removed, a recording brings the recorder
// into the room's data server and is listed once stopped, then plays back by its number, the host's
// closeSession ends the meeting for everyone on it, and an uploaded file comes back whole. What
// changes the account needs its e-mail and password, one account makes a bounded number of rooms,
// names reach the console escaped, and nothing of theirs listens beyond loopback.
#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtCore/QSet>
#include <QtCore/QTemporaryDir>
#include <QtCore/QUrlQuery>
#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QNetworkDatagram>
#include <QtNetwork/QNetworkReply>
#include <QtNetwork/QSslCertificate>
#include <QtNetwork/QSslConfiguration>
#include <QtNetwork/QTcpServer>
#include <QtNetwork/QTcpSocket>
#include <QtNetwork/QUdpSocket>
#include <QtTest/QtTest>

namespace {

QString fileText(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The text of one element of a reply, or a null text.
QString field(const QString &xml, const QString &name)
{
    const QRegularExpression re(QStringLiteral("<%1>([^<]*)</%1>").arg(name));
    const QRegularExpressionMatch m = re.match(xml);
    return m.hasMatch() ? m.captured(1) : QString();
}

// The process and every process below it.
QSet<qint64> processTree(qint64 root)
{
    QMultiHash<qint64, qint64> children;
    for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString stat = fileText(QStringLiteral("/proc/%1/stat").arg(entry));
        // pid (comm) state ppid ...
        const QStringList rest = stat.mid(stat.lastIndexOf(QLatin1Char(')')) + 2).split(QLatin1Char(' '));
        if (rest.size() > 1)
            children.insert(rest.at(1).toLongLong(), entry.toLongLong());
    }
    QSet<qint64> tree{root};
    QList<qint64> open{root};
    while (!open.isEmpty())
        for (qint64 child : children.values(open.takeLast()))
            if (!tree.contains(child)) {
                tree.insert(child);
                open.append(child);
            }
    return tree;
}

// The sockets of these processes that take connections or datagrams (TCP sockets that listen,
// bound UDP sockets), with their owner's program; those on an address that is not a loopback one
// also in beyondLoopback.
QStringList listening(const QSet<qint64> &processes, QStringList *beyondLoopback)
{
    QHash<QString, QString> owners; // socket inode -> program
    for (qint64 pid : processes) {
        const QString program = fileText(QStringLiteral("/proc/%1/comm").arg(pid)).trimmed();
        for (const QFileInfo &fd : QDir(QStringLiteral("/proc/%1/fd").arg(pid)).entryInfoList(QDir::System | QDir::NoDotAndDotDot)) {
            const QString target = fd.symLinkTarget().section(QLatin1Char('/'), -1);
            if (target.startsWith(QLatin1String("socket:[")))
                owners.insert(target.mid(8).chopped(1), program);
        }
    }
    QStringList out;
    for (const QString &table : {QStringLiteral("tcp"), QStringLiteral("tcp6"), QStringLiteral("udp"), QStringLiteral("udp6")}) {
        const QStringList lines = fileText(QStringLiteral("/proc/net/") + table).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        for (const QString &line : lines.mid(1)) {
            // sl local rem st tx:rx tr:when retrnsmt uid timeout inode
            const QStringList f = line.simplified().split(QLatin1Char(' '));
            if (f.size() < 10 || !owners.contains(f.at(9)))
                continue;
            const QString address = f.at(1).section(QLatin1Char(':'), 0, 0);
            const bool tcp = table.startsWith(QLatin1String("tcp"));
            if ((tcp && f.at(3) != QLatin1String("0A")) || f.at(1).section(QLatin1Char(':'), 1) == QLatin1String("0000"))
                continue;
            // 127.0.0.0/8 is stored in host order (its last byte first); ::1 and ::ffff:127.x in v6.
            const bool loopback = address.size() == 8 ? address.endsWith(QLatin1String("7F"))
                                                      : address == QLatin1String("00000000000000000000000001000000")
                                                            || (address.startsWith(QLatin1String("0000000000000000FFFF0000"))
                                                                && address.endsWith(QLatin1String("7F")));
            const QString socket = QStringLiteral("%1 %2 (%3)").arg(table, f.at(1), owners.value(f.at(9)));
            out << socket;
            if (!loopback)
                *beyondLoopback << socket;
        }
    }
    return out;
}

// A data-server call set-up from a participant of that name (the rest of the packet as the
// client writes it: its client and session ids, then the name's length and the name).
QByteArray callSetUp(const QUuid &call, const QString &name)
{
    const QByteArray raw = name.toUtf8();
    const int total = 58 + raw.size();
    QByteArray p("RK");
    p += char(1);
    p += char(0);
    p += char(total >> 8);
    p += char(total & 0xFF);
    p += call.toRfc4122() + QUuid::createUuid().toRfc4122() + QUuid::createUuid().toRfc4122() + QByteArray(2, '\0');
    p += char(raw.size() >> 8);
    p += char(raw.size() & 0xFF);
    return p + raw;
}

} // namespace

class TestStandIns : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QProcess m_standins;
    QString m_origin;
    QString m_voiceServer;
    QNetworkAccessManager m_net;
    QSslConfiguration m_tls;

    QByteArray fetch(QNetworkRequest request, const QByteArray &post = QByteArray(), bool isPost = false)
    {
        request.setSslConfiguration(m_tls);
        QNetworkReply *reply = isPost ? m_net.post(request, post) : m_net.get(request);
        QSignalSpy done(reply, &QNetworkReply::finished);
        if (!reply->isFinished() && !done.wait(20000))
            return QByteArray("(no answer)");
        const QByteArray body = reply->readAll();
        reply->deleteLater();
        return body;
    }

    // A command of the web API, as the signed-in demo account (or as nobody) sends it: the
    // account's e-mail in the query and in a header, its password in a header.
    QString command(const QString &name, const QList<QPair<QString, QString>> &parameters = {}, bool signedIn = true)
    {
        return commandAs(name, parameters, signedIn ? QStringLiteral("demo@example.test") : QString(),
                         signedIn ? QStringLiteral("demo-2468") : QString());
    }
    QString commandAs(const QString &name, const QList<QPair<QString, QString>> &parameters, const QString &eMail,
                      const QString &password, const QString &eMailHeader = QStringLiteral("(same)"))
    {
        QUrl url(m_origin + QStringLiteral("/Control"));
        QUrlQuery query;
        query.addQueryItem(QStringLiteral("command"), name);
        if (!eMail.isEmpty())
            query.addQueryItem(QStringLiteral("eMail"), eMail);
        for (const auto &p : parameters)
            query.addQueryItem(p.first, QString::fromUtf8(QUrl::toPercentEncoding(p.second)));
        url.setQuery(query);
        QNetworkRequest request(url);
        const QString header = eMailHeader == QLatin1String("(same)") ? eMail : eMailHeader;
        if (!header.isEmpty())
            request.setRawHeader("X-Quillmark-eMail", header.toUtf8());
        if (!password.isEmpty())
            request.setRawHeader("X-Quillmark-pAssword", password.toUtf8());
        return QString::fromUtf8(fetch(request));
    }

    // The data servers the stand-ins run (the rooms' and the playbacks').
    int dataServers() const
    {
        int n = 0;
        for (qint64 pid : processTree(m_standins.processId())) {
            QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(pid));
            n += cmdline.open(QIODevice::ReadOnly) && cmdline.readAll().contains("/dataserver.py");
        }
        return n;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // A free pair of ports for the origin and the echo endpoint.
        quint16 port = 0;
        for (int attempt = 0; attempt < 50 && port == 0; ++attempt) {
            QTcpServer a, b;
            if (a.listen(QHostAddress::LocalHost, 0) && a.serverPort() < 65535 && b.listen(QHostAddress::LocalHost, a.serverPort() + 1))
                port = a.serverPort();
        }
        QVERIFY(port != 0);
        m_origin = QStringLiteral("https://127.0.0.1:%1").arg(port);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("PYTHONDONTWRITEBYTECODE"), QStringLiteral("1"));
        m_standins.setProcessEnvironment(env);
        m_standins.setProcessChannelMode(QProcess::MergedChannels);
        m_standins.setStandardOutputFile(m_dir.filePath(QStringLiteral("output.txt")));
        m_standins.start(QStringLiteral("python3"),
                         {qEnvironmentVariable("KR_SOURCE_DIR") + QStringLiteral("/simulators/standins/standins.py"), QStringLiteral("--dir"),
                          m_dir.filePath(QStringLiteral("standins")), QStringLiteral("--port"), QString::number(port),
                          QStringLiteral("--lifetime"), QStringLiteral("230")});
        QVERIFY(m_standins.waitForStarted());
        const QString state = m_dir.filePath(QStringLiteral("standins/state.json"));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(state), 60000);
        const QJsonObject s = QJsonDocument::fromJson(fileText(state).toUtf8()).object();
        QCOMPARE(s.value(QStringLiteral("service")).toString(), m_origin);
        m_voiceServer = s.value(QStringLiteral("voice")).toString();
        m_tls = QSslConfiguration::defaultConfiguration();
        m_tls.setCaCertificates(QSslCertificate::fromPath(s.value(QStringLiteral("ca")).toString()));
    }

    void cleanupTestCase()
    {
        m_standins.terminate();
        QVERIFY(m_standins.waitForFinished(10000));
        // Its state goes with it.
        QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("standins/state.json"))));
    }

    void signInOnlyWithTheDemoPassword()
    {
        const QString account = command(QStringLiteral("validateLogin"));
        QCOMPARE(field(account, QStringLiteral("username")), QStringLiteral("demo@example.test"));
        // The client sends back the password the sign-in gives it with each later command.
        QCOMPARE(field(account, QStringLiteral("password")), QStringLiteral("demo-2468"));
        QUrl url(m_origin + QStringLiteral("/Control?command=validateLogin&eMail=demo@example.test"));
        QNetworkRequest wrong(url);
        wrong.setRawHeader("X-Quillmark-pAssword", "guess");
        QVERIFY(QString::fromUtf8(fetch(wrong)).contains(QStringLiteral("<error>")));
        // Nobody signed in has no rooms; a meeting is found by its code all the same.
        QVERIFY(!command(QStringLiteral("getMeetings"), {}, false).contains(QStringLiteral("<r>")));
        QVERIFY(field(command(QStringLiteral("getSessionGuidFromPin"), {{QStringLiteral("pin"), QStringLiteral("135790")}}, false),
                      QStringLiteral("port"))
                    .toInt()
                > 0);
        QVERIFY(command(QStringLiteral("getSessionGuidFromPin"), {{QStringLiteral("pin"), QStringLiteral("999999")}}).contains(QStringLiteral("<error>")));
    }

    // A meeting's record names the voice server and its conference number; a call to that number
    // through the voice server is answered by the conference, with an audio port of its own.
    void meetingVoiceAnsweredByTheConference()
    {
        if (m_voiceServer.isEmpty())
            QSKIP("kamailio or sipp is not installed (scripts/deps/run.txt): the stand-ins have no voice");
        const QString meeting = command(QStringLiteral("getSessionGuidFromPin"), {{QStringLiteral("pin"), QStringLiteral("246802")}});
        QCOMPARE(field(meeting, QStringLiteral("v")), QStringLiteral("1"));
        QCOMPARE(field(meeting, QStringLiteral("voipip")), m_voiceServer);
        const QString number = field(meeting, QStringLiteral("voippin"));
        QVERIFY2(number.startsWith(QLatin1Char('8')) && number.endsWith(QStringLiteral("246802")), qPrintable(meeting));

        QUdpSocket phone;
        QVERIFY(phone.bind(QHostAddress(QHostAddress::LocalHost), 0));
        const QString local = QStringLiteral("127.0.0.1:%1").arg(phone.localPort());
        const QString sdp = QStringLiteral("v=0\r\no=phone 1 1 IN IP4 127.0.0.1\r\ns=-\r\nc=IN IP4 127.0.0.1\r\nt=0 0\r\n"
                                           "m=audio 40000 RTP/AVP 0\r\na=rtpmap:0 PCMU/8000\r\n");
        const QString invite = QStringLiteral("INVITE sip:%1@%2 SIP/2.0\r\n"
                                              "Via: SIP/2.0/UDP %3;branch=z9hG4bK-standins-1;rport\r\n"
                                              "Max-Forwards: 70\r\nFrom: <sip:phone@%3>;tag=p1\r\nTo: <sip:%1@%2>\r\n"
                                              "Call-ID: standins-voice-1\r\nCSeq: 1 INVITE\r\nContact: <sip:phone@%3>\r\n"
                                              "Content-Type: application/sdp\r\nContent-Length: %4\r\n\r\n%5")
                                   .arg(number, m_voiceServer, local)
                                   .arg(sdp.toUtf8().size())
                                   .arg(sdp);
        const QStringList address = m_voiceServer.split(QLatin1Char(':'));
        QVERIFY(phone.writeDatagram(invite.toUtf8(), QHostAddress(address.value(0)), quint16(address.value(1).toUInt())) > 0);
        QString answers;
        QElapsedTimer waited;
        waited.start();
        while (!answers.contains(QStringLiteral("SIP/2.0 200 OK")) && waited.elapsed() < 15000) {
            if (phone.hasPendingDatagrams())
                answers += QString::fromUtf8(phone.receiveDatagram().data());
            else
                QTest::qWait(20);
        }
        QVERIFY2(answers.contains(QStringLiteral("SIP/2.0 200 OK")), qPrintable(answers));
        const QRegularExpression audio(QStringLiteral("m=audio (\\d+) RTP"));
        QVERIFY2(audio.match(answers).captured(1).toInt() > 0, qPrintable(answers));
    }

    // Every socket of the stand-ins and of what they started (the voice server, its conference,
    // the data servers) is on a loopback address.
    void nothingListensBeyondLoopback()
    {
        QStringList beyond;
        const QStringList all = listening(processTree(m_standins.processId()), &beyond);
        QVERIFY2(all.size() >= 4, qPrintable(all.join(QLatin1Char('\n'))));
        QVERIFY2(beyond.isEmpty(), qPrintable(beyond.join(QLatin1Char('\n'))));
    }

    // What changes the account's rooms, recordings and files takes its e-mail and password, as the
    // service checks them on every command; without them nothing changes.
    void accountCommandsNeedTheAccountsPassword()
    {
        const QString account = QStringLiteral("demo@example.test"), password = QStringLiteral("demo-2468");
        const struct
        {
            const char *what;
            QString eMail, password, header;
        } callers[] = {
            {"nobody", QString(), QString(), QString()},
            {"the e-mail alone", account, QString(), account},
            {"a wrong password", account, QStringLiteral("guess"), account},
            {"the password under another e-mail", QStringLiteral("eve@example.test"), password, QStringLiteral("eve@example.test")},
            {"another e-mail in the query than in the header", QStringLiteral("eve@example.test"), password, account},
        };
        const QString meetings = command(QStringLiteral("getMeetings"));
        const QString id = field(meetings, QStringLiteral("i"));
        QVERIFY(!id.isEmpty());
        const QList<QPair<QString, QList<QPair<QString, QString>>>> commands{
            {QStringLiteral("addMeeting"), {{QStringLiteral("n"), QStringLiteral("Intruder")}}},
            {QStringLiteral("updateMeeting"), {{QStringLiteral("i"), id}, {QStringLiteral("n"), QStringLiteral("Intruder")}}},
            {QStringLiteral("removeMeeting"), {{QStringLiteral("i"), id}}},
            {QStringLiteral("recorder.record"), {{QStringLiteral("p"), QStringLiteral("246802")}}},
            {QStringLiteral("file.upload"), {{QStringLiteral("n"), QStringLiteral("x")}, {QStringLiteral("s"), QStringLiteral("1")}}},
            {QStringLiteral("getVideos"), {}},
            {QStringLiteral("file.list"), {}},
        };
        for (const auto &caller : callers)
            for (const auto &c : commands) {
                const QString reply = commandAs(c.first, c.second, caller.eMail, caller.password, caller.header);
                QVERIFY2(field(reply, QStringLiteral("error")) == QLatin1String("not logged in"),
                         qPrintable(QStringLiteral("%1 as %2: %3").arg(c.first, QLatin1String(caller.what), reply)));
            }
        QCOMPARE(command(QStringLiteral("getMeetings")), meetings);
        QVERIFY(!fileText(m_dir.filePath(QStringLiteral("standins/logs/room-102.log"))).contains(QStringLiteral("RECORDER-ENTERED")));
        // A guest naming the account is not its host.
        const QString guest = commandAs(QStringLiteral("getSessionGuidFromPin"),
                                        {{QStringLiteral("pin"), QStringLiteral("246802")}, {QStringLiteral("e"), account}}, account, QString());
        QVERIFY2(field(guest, QStringLiteral("port")).toInt() > 0 && field(guest, QStringLiteral("host")).isNull(), qPrintable(guest));
    }

    // Each room has a data server of its own: one account makes no more than twelve rooms.
    void roomsOfAnAccountAreBounded()
    {
        const int rooms = command(QStringLiteral("getMeetings")).count(QStringLiteral("<r>"));
        const int servers = dataServers();
        QStringList added;
        QString refused;
        for (int i = 0; i < 20 && refused.isEmpty(); ++i) {
            const QString reply = command(QStringLiteral("addMeeting"), {{QStringLiteral("n"), QStringLiteral("Room %1").arg(i)}});
            if (reply.contains(QStringLiteral("<error>")))
                refused = reply;
            else
                added << field(reply, QStringLiteral("id"));
        }
        QVERIFY2(!refused.isEmpty(), "twenty rooms more were made");
        QCOMPARE(rooms + added.size(), 12);
        QCOMPARE(command(QStringLiteral("getMeetings")).count(QStringLiteral("<r>")), 12);
        QCOMPARE(dataServers(), servers + added.size());
        // A removed room's data server ends, and its place is free again.
        for (const QString &id : added)
            QVERIFY(!command(QStringLiteral("removeMeeting"), {{QStringLiteral("i"), id}}).contains(QStringLiteral("<error>")));
        QTRY_COMPARE_WITH_TIMEOUT(dataServers(), servers, 10000);
    }

    // A name with line breaks shows on the console as one quoted, escaped name: no line of the
    // console starts where the name says.
    void namesReachTheConsoleEscaped()
    {
        const QString added = command(QStringLiteral("addMeeting"), {{QStringLiteral("n"), QStringLiteral("Evil\n[stand-ins] Forged one")}});
        const QString id = field(added, QStringLiteral("id"));
        QVERIFY2(!id.isEmpty(), qPrintable(added));
        command(QStringLiteral("updateMeeting"), {{QStringLiteral("i"), id}, {QStringLiteral("n"), QStringLiteral("Evil\r[stand-ins] Forged two\u2028[stand-ins] Forged three \"")}});
        command(QStringLiteral("removeMeeting"), {{QStringLiteral("i"), id}});
        const QString output = fileText(m_dir.filePath(QStringLiteral("output.txt")));
        QVERIFY2(output.contains(QStringLiteral("added: \"Evil\\n[stand-ins] Forged one\", access code")), qPrintable(output));
        QVERIFY2(output.contains(QStringLiteral("changed: \"Evil\\r[stand-ins] Forged two\\u2028[stand-ins] Forged three \\\"\", access code")),
                 qPrintable(output));
        for (const QString &line : output.split(QRegularExpression(QStringLiteral("[\\n\\r\\x{0b}\\x{0c}\\x{85}\\x{2028}\\x{2029}]"))))
            QVERIFY2(!line.startsWith(QLatin1String("[stand-ins] Forged")), qPrintable(output));
    }

    void plannedMeetingsAddedChangedRemoved()
    {
        QVERIFY(command(QStringLiteral("getMeetings")).contains(QStringLiteral("<n>Weekly Review</n><p>135790</p>")));
        const QString added = command(QStringLiteral("addMeeting"), {{QStringLiteral("n"), QStringLiteral("Budget & Plans")}, {QStringLiteral("l"), QStringLiteral("true")}});
        const QString id = field(added, QStringLiteral("id")), pin = field(added, QStringLiteral("pin"));
        QVERIFY2(!id.isEmpty() && pin.size() == 6, qPrintable(added));
        // The account may edit and delete its rooms (the client's "Edit Meeting..." needs it).
        QVERIFY(command(QStringLiteral("getMeetings"))
                    .contains(QStringLiteral("<i>%1</i><n>Budget &amp; Plans</n><p>%2</p><ce>1</ce><cd>1</cd><l>1</l>").arg(id, pin)));
        QVERIFY(command(QStringLiteral("getMeetings")).contains(QStringLiteral("<p>135790</p><ce>1</ce><cd>1</cd>")));
        // The new room has a data server of its own.
        const QString meeting = command(QStringLiteral("getSessionGuidFromPin"), {{QStringLiteral("pin"), pin}});
        QVERIFY2(field(meeting, QStringLiteral("port")).toInt() > 0 && field(meeting, QStringLiteral("host")) == QLatin1String("1"), qPrintable(meeting));
        QCOMPARE(field(command(QStringLiteral("updateMeeting"), {{QStringLiteral("i"), id}, {QStringLiteral("n"), QStringLiteral("Budget")}}), QStringLiteral("pin")), pin);
        QVERIFY(command(QStringLiteral("getMeetings")).contains(QStringLiteral("<n>Budget</n><p>%1</p>").arg(pin)));
        QVERIFY(command(QStringLiteral("updateMeeting"), {{QStringLiteral("i"), QStringLiteral("9999")}}).contains(QStringLiteral("<error>")));
        command(QStringLiteral("removeMeeting"), {{QStringLiteral("i"), id}});
        QVERIFY(!command(QStringLiteral("getMeetings")).contains(pin));
        QVERIFY(command(QStringLiteral("getSessionGuidFromPin"), {{QStringLiteral("pin"), pin}}).contains(QStringLiteral("<error>")));
    }

    void recordingBringsTheRecorderAndIsListed()
    {
        const QString room = m_dir.filePath(QStringLiteral("standins/logs/room-101.log"));
        const QString key = field(command(QStringLiteral("recorder.record"), {{QStringLiteral("p"), QStringLiteral("135790")},
                                                                             {QStringLiteral("n"), QStringLiteral("Quarter  figures")},
                                                                             {QStringLiteral("d"), QStringLiteral("Q3")}}),
                                  QStringLiteral("key"));
        QVERIFY(!key.isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(fileText(room).contains(QStringLiteral("RECORDER-ENTERED ")), 10000);
        // One recording at a time in a room; a stop needs the running one's key.
        QVERIFY(command(QStringLiteral("recorder.record"), {{QStringLiteral("p"), QStringLiteral("135790")}}).contains(QStringLiteral("<error>")));
        QVERIFY(command(QStringLiteral("recorder.record"), {{QStringLiteral("p"), QStringLiteral("135790")}, {QStringLiteral("recordingkey"), QStringLiteral("1")}})
                    .contains(QStringLiteral("<error>")));
        QVERIFY(!command(QStringLiteral("getVideos")).contains(key));
        // The room page's open request for what comes after the room's listed recordings (none
        // yet) is answered once this one is listed, not before: the page does not ask again and again.
        QNetworkRequest waiting(QUrl(m_origin + QStringLiteral("/roomrecordings/135790?known=0&wait=1")));
        waiting.setSslConfiguration(m_tls);
        QNetworkReply *told = m_net.get(waiting);
        QSignalSpy answered(told, &QNetworkReply::finished);
        QVERIFY(!answered.wait(1500));
        QVERIFY(!command(QStringLiteral("recorder.record"), {{QStringLiteral("p"), QStringLiteral("135790")}, {QStringLiteral("recordingkey"), key}})
                     .contains(QStringLiteral("<error>")));
        QVERIFY(answered.count() > 0 || answered.wait(10000));
        QVERIFY(told->readAll().contains(key.toLatin1()));
        told->deleteLater();
        QTRY_VERIFY_WITH_TIMEOUT(fileText(room).contains(QStringLiteral("RECORDER-LEFT ")), 10000);
        const QString videos = command(QStringLiteral("getVideos"));
        QVERIFY2(videos.contains(QStringLiteral("<h>%1</h><n>Quarter  figures</n>").arg(key)) && videos.contains(QStringLiteral("<ac>135790</ac>")),
                 qPrintable(videos));
        // The room page lists it.
        QByteArray listed;
        QTRY_VERIFY_WITH_TIMEOUT((listed = fetch(QNetworkRequest(QUrl(m_origin + QStringLiteral("/roomrecordings/135790"))))).contains(key.toLatin1()),
                                 10000);
        QCOMPARE(QJsonDocument::fromJson(listed).array().first().toObject().value(QStringLiteral("name")).toString(), QStringLiteral("Quarter figures"));

        // Its number plays it back, for whoever has the number: a session of its own on a data
        // server that takes calls, the same one for every viewer.
        const int servers = dataServers();
        const QString meeting = command(QStringLiteral("getSessionGuidFromPin"), {{QStringLiteral("pin"), QStringLiteral("135790")}});
        const QString playback = command(QStringLiteral("getSessionGuidFromPin"), {{QStringLiteral("pin"), key}}, false);
        QVERIFY2(field(playback, QStringLiteral("rec")) == QLatin1String("1") && field(playback, QStringLiteral("pin")) == key
                     && field(playback, QStringLiteral("title")) == QLatin1String("Quarter  figures"),
                 qPrintable(playback));
        const int port = field(playback, QStringLiteral("port")).toInt();
        QVERIFY2(port > 0 && port != field(meeting, QStringLiteral("port")).toInt(), qPrintable(playback + meeting));
        QTcpSocket viewer;
        viewer.connectToHost(QHostAddress::LocalHost, quint16(port));
        QVERIFY(viewer.waitForConnected(5000));
        QCOMPARE(field(command(QStringLiteral("getSessionGuidFromPin"), {{QStringLiteral("pin"), key}}), QStringLiteral("port")).toInt(), port);
        QCOMPARE(dataServers(), servers + 1);
        // Deleted, it plays no more and its data server ends.
        command(QStringLiteral("recorder.deleteRecording"), {{QStringLiteral("k"), key}});
        QVERIFY(command(QStringLiteral("getSessionGuidFromPin"), {{QStringLiteral("pin"), key}}).contains(QStringLiteral("<error>")));
        QTRY_COMPARE_WITH_TIMEOUT(dataServers(), servers, 10000);
    }

    // Each recording played back has a data server of its own: four at a time.
    void playbacksAreBounded()
    {
        const int servers = dataServers();
        QStringList keys, ports;
        for (int i = 0; i < 5; ++i) {
            const QString key = field(command(QStringLiteral("recorder.record"), {{QStringLiteral("p"), QStringLiteral("246802")}}), QStringLiteral("key"));
            QVERIFY(!key.isEmpty());
            QVERIFY(!command(QStringLiteral("recorder.record"), {{QStringLiteral("p"), QStringLiteral("246802")}, {QStringLiteral("recordingkey"), key}})
                         .contains(QStringLiteral("<error>")));
            keys << key;
            ports << field(command(QStringLiteral("getSessionGuidFromPin"), {{QStringLiteral("pin"), key}}), QStringLiteral("port"));
        }
        QVERIFY2(ports.mid(0, 4).filter(QRegularExpression(QStringLiteral("^[1-9]"))).size() == 4 && ports.last().isEmpty(),
                 qPrintable(ports.join(QLatin1Char(' '))));
        QCOMPARE(dataServers(), servers + 4);
        // A place freed, the fifth plays.
        command(QStringLiteral("recorder.deleteRecording"), {{QStringLiteral("k"), keys.first()}});
        QVERIFY(field(command(QStringLiteral("getSessionGuidFromPin"), {{QStringLiteral("pin"), keys.last()}}), QStringLiteral("port")).toInt() > 0);
        for (const QString &key : keys.mid(1))
            command(QStringLiteral("recorder.deleteRecording"), {{QStringLiteral("k"), key}});
        QTRY_COMPARE_WITH_TIMEOUT(dataServers(), servers, 10000);
    }

    // "Leave and End Meeting": the host's client asks to close the meeting and hangs up. The room's
    // data server then tells every other client "end" under the host's call, even though the host
    // has left, and closes their connections. Nobody else may close it, nor a meeting that is not.
    void closeSessionEndsTheMeetingForEveryone()
    {
        const QString pin = QStringLiteral("246802");
        QVERIFY(command(QStringLiteral("closeSession"), {{QStringLiteral("pin"), QStringLiteral("999999")}}).contains(QStringLiteral("<error>")));
        QVERIFY(command(QStringLiteral("closeSession"), {{QStringLiteral("pin"), pin}}, false).contains(QStringLiteral("<error>")));
        const QString meeting = command(QStringLiteral("getSessionGuidFromPin"), {{QStringLiteral("pin"), pin}});
        const quint16 port = quint16(field(meeting, QStringLiteral("port")).toUInt());
        QVERIFY(port != 0);
        const QUuid hostCall = QUuid::createUuid();
        QTcpSocket host, guest;
        QByteArray heard;
        connect(&guest, &QTcpSocket::readyRead, this, [&] { heard += guest.readAll(); });
        for (QTcpSocket *socket : {&host, &guest}) {
            socket->connectToHost(QHostAddress::LocalHost, port);
            QVERIFY(socket->waitForConnected(10000));
        }
        host.write(callSetUp(hostCall, QStringLiteral("Demo Host")));
        QVERIFY(host.waitForReadyRead(10000));
        guest.write(callSetUp(QUuid::createUuid(), QStringLiteral("Gail")));
        QTRY_VERIFY_WITH_TIMEOUT(heard.contains(hostCall.toRfc4122()), 10000); // the host is announced
        host.disconnectFromHost();
        const QByteArray end = hostCall.toRfc4122() + QByteArray("TAHC\0\3end", 9);
        QVERIFY(!heard.contains(end));
        QVERIFY(!command(QStringLiteral("closeSession"), {{QStringLiteral("pin"), pin}, {QStringLiteral("session"), field(meeting, QStringLiteral("guid"))}})
                     .contains(QStringLiteral("<error>")));
        QTRY_VERIFY_WITH_TIMEOUT(heard.contains(end), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(guest.state(), QAbstractSocket::UnconnectedState, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(fileText(m_dir.filePath(QStringLiteral("output.txt"))).contains(QStringLiteral("was ended by its host")), 10000);
    }

    void uploadedFileListedAndDownloadedWhole()
    {
        QByteArray original(50000, Qt::Uninitialized);
        for (int i = 0; i < original.size(); ++i)
            original[i] = char((i * 13 + 5) % 256);
        original.replace(1000, 8, QByteArrayLiteral("\r\n--\r\n\r\n")); // looks like the form's own framing
        const QString ticket = command(QStringLiteral("file.upload"), {{QStringLiteral("n"), QStringLiteral("Report")},
                                                                       {QStringLiteral("fn"), QStringLiteral("report.bin")},
                                                                       {QStringLiteral("s"), QString::number(original.size())}});
        const QString handle = field(ticket, QStringLiteral("handle"));
        const QString store = QStringLiteral("http://127.0.0.1:%1").arg(field(ticket, QStringLiteral("fsPort")));
        QVERIFY2(handle.startsWith(QLatin1Char('/')), qPrintable(ticket));
        // Not listed before it arrived.
        QVERIFY(!command(QStringLiteral("file.list")).contains(handle));
        QNetworkRequest upload(QUrl(store + handle));
        upload.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("multipart/form-data; boundary=xyzzy"));
        const QByteArray form = "--xyzzy\r\nContent-Disposition: form-data; name=\"h\"\r\n\r\n" + handle.toUtf8()
            + "\r\n--xyzzy\r\nContent-Disposition: form-data; name=\"file\"; filename=\"report.bin\"\r\n"
              "Content-Type: application/octet-stream\r\n\r\n"
            + original + "\r\n--xyzzy--\r\n";
        QVERIFY(fetch(upload, form, true).contains("<status>ok</status>"));
        const QString list = command(QStringLiteral("file.list"));
        const QString id = field(list, QStringLiteral("id"));
        QVERIFY2(list.contains(QStringLiteral("<h>%1</h>").arg(handle)) && field(list, QStringLiteral("s")) == QString::number(original.size()),
                 qPrintable(list));
        const QString key = command(QStringLiteral("file.getDownloadKey"), {{QStringLiteral("did"), id}, {QStringLiteral("h"), handle}});
        QCOMPARE(field(key, QStringLiteral("fsPort")), field(ticket, QStringLiteral("fsPort")));
        QCOMPARE(fetch(QNetworkRequest(QUrl(store + QStringLiteral("/file") + handle + QStringLiteral("?k&id=") + id))), original);
        // Deleted, it is listed no more.
        command(QStringLiteral("file.delete"), {{QStringLiteral("did"), id}});
        QVERIFY(!command(QStringLiteral("file.list")).contains(handle));
    }

    // A whiteboard picture's storage slot: uploaded to the slot on the origin, it is fetched whole
    // from the slot's download address, and its check is confirmed; a check of a slot nothing was
    // uploaded to, or of a name that is no slot, is refused.
    void pictureStoredCheckedAndFetched()
    {
        const QString slot = command(QStringLiteral("s3"), {{QStringLiteral("filename"), QStringLiteral("7")},
                                                           {QStringLiteral("mimetype"), QStringLiteral("image/png")},
                                                           {QStringLiteral("size"), QStringLiteral("3000")}});
        const QString up = field(slot, QStringLiteral("url_upload")), down = field(slot, QStringLiteral("url_image"));
        const QRegularExpressionMatch id = QRegularExpression(QStringLiteral("/upload/([0-9a-f-]{36})$")).match(up);
        QVERIFY2(id.hasMatch() && up.startsWith(m_origin), qPrintable(slot));
        QCOMPARE(down, m_origin + QStringLiteral("/asset/") + id.captured(1));
        QVERIFY(QDateTime::fromString(field(slot, QStringLiteral("expire")), QStringLiteral("yyyy-MM-dd HH:mm:ss")) > QDateTime::currentDateTime());
        const auto check = [&](const QString &guid) { return command(QStringLiteral("wbImageCheck"), {{QStringLiteral("guid"), guid}}); };
        QVERIFY(check(id.captured(1)).contains(QStringLiteral("<error>")));
        QByteArray picture(3000, Qt::Uninitialized);
        for (int i = 0; i < picture.size(); ++i)
            picture[i] = char((i * 31 + 7) % 256);
        QNetworkRequest upload{QUrl(up)};
        upload.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("multipart/form-data; boundary=b0undary"));
        const QByteArray form = "--b0undary\r\nContent-Disposition: form-data; name=\"extra\"\r\n\r\n\r\n"
                                "--b0undary\r\nContent-Disposition: form-data; name=\"file\"; filename=\"/tmp/uploadimage_1.png\"\r\n"
                                "Content-Type: image/png\r\nContent-Transfer-Encoding: binary\r\n\r\n"
            + picture + "\r\n--b0undary--";
        QCOMPARE(fetch(upload, form, true), QByteArray("ok"));
        QVERIFY(!check(id.captured(1)).contains(QStringLiteral("<error>")));
        QCOMPARE(fetch(QNetworkRequest(QUrl(down))), picture);
        QVERIFY(check(QStringLiteral("../../etc/passwd")).contains(QStringLiteral("<error>")));
        QVERIFY(fetch(QNetworkRequest(QUrl(m_origin + QStringLiteral("/asset/0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0")))) != picture);
        QTRY_VERIFY_WITH_TIMEOUT(fileText(m_dir.filePath(QStringLiteral("output.txt")))
                                     .contains(QStringLiteral("A picture's upload was checked: %1, stored").arg(id.captured(1))),
                                 10000);
    }
};

QTEST_GUILESS_MAIN(TestStandIns)
#include "tst_standins.moc"
