// The web-service client against the web-service simulator over real loopback sockets: the
// request line of every command, the records of every reply kind, the two-step transfers, the
// errors, and that each request ends in exactly one signal.

#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>
#include <QtCore/QTemporaryDir>
#include <QtGui/QPixmap>
#include <QtWidgets/QMessageBox>
#include <QtNetwork/QTcpServer>
#include <QtTest/QtTest>

#include <functional>

#include "app/core/kr.h"
#include "app/core/krdialogseam.h"
#include "platform/krhresult.h"
#include "app/core/logwindow.h"
#include "service/iprogressupdate.h"
#include "service/krconnection.h"
#include "service/xps.h"
#include "service/xpshost.h"
#include "tests/support/testcertificates.h"
#include "xpstestpeer.h"

namespace {
// The plus sign must reach the wire as %2B. common() spells the encoded form LK%2Bkey out by hand,
// and the log test searches for the same text, so changing this value means changing those places
// too.
const QString kKey = QStringLiteral("LK+key");
// The at sign arrives as %40 in request lines, and the default eMail argument of common() is this
// address encoded by hand. The account header checked in signInStoresAccount carries it unencoded.
const QString kUser = QStringLiteral("ann@example.org");

// Everything the later subsystems would answer, fixed; dialogs and pages are recorded.
class TestHost : public XpsHost
{
public:
    // Fixed, unlike accountSkin(), which returns a field that a test may change.
    QString currentSkin() override { return QStringLiteral("tq"); }
    // sequenceAndRefusals switches this to "hvk" for one createMeeting call, and init() puts "tq"
    // back before each test.
    QString accountSkin() override { return skin; }
    QString brandName(const QString &s) override
    {
        // An empty skin and "tq" both give the brand TQ5, and another skin is its own brand. The
        // empty case is what lets serverRepliesFailing expect the skin "tq" from an empty skin
        // element.
        return s.isEmpty() || s == QLatin1String("tq") ? QStringLiteral("TQ5") : s;
    }
    // common() uses the same text as its default version. The getModuleDetails row passes 9.9 of
    // its own and expects that in the request instead.
    QString clientVersion() override { return QStringLiteral("5.0.1"); }
    bool isPhoneEnabled() override { return true; }
    // Shows up as pin=123456 in the lock, unlock and closeSession rows, and as the session of the
    // zap row whose id, c2, has no braces.
    QString accessCode() override { return QStringLiteral("123456"); }
    // The braces are encoded, so rows expect %7Bsess-1%7D. The zap row for {c1}, an id with
    // braces, expects this session rather than the access code.
    QString sessionGuid() override { return QStringLiteral("{sess-1}"); }
    QString currentMicDevice() override { return QStringLiteral("Mic 1"); }
    // The accented letter is two bytes in UTF-8, so the request must contain %C3%A9. An encoder
    // working on Latin-1 would give %E9 and fail the row as well as the log check.
    QString currentSpeakerDevice() override { return QString::fromUtf8("Speaker é"); }
    // init() does not clear this list, so the emptiness check in authUrlRedirect covers whatever
    // ran before it, and the later check there expects exactly one entry.
    void setCustomWebServerUrl(const QString &url) override { customUrls << url; }
    void setTestServer(const QString &, const QString &, quint16) override {}
    void setFileServer(const QString &, const QString &, quint16) override {}
    // The prefixes put dialogs, notices, opened pages and slot calls into one list, which lets a
    // test compare the order between different kinds of event and not just their number.
    void errorDialog(const QString &text) override { events << QStringLiteral("dialog:") + text; }
    void errorDialogOnce(const QString &text) override { events << QStringLiteral("once:") + text; }
    void importantNotice(const QString &text) override
    {
        // The text is recorded before the callback runs, so the notice stands in the list ahead of
        // anything that happens while it is open.
        events << QStringLiteral("notice:") + text;
        // A real notice is modal and runs the event loop while it is open.
        if (whileNoticeOpen)
            whileNoticeOpen();
    }
    void openUrl(const QString &url) override { events << QStringLiteral("open:") + url; }
    // Kept apart from events, so a warning about a plain-http address does not disturb the tests
    // that compare the event list entry by entry.
    void warnUnencrypted(const QString &text) override { unencrypted << text; }

    QString skin = QStringLiteral("tq");
    QStringList customUrls;
    QStringList events;
    QStringList unencrypted;
    // Empty by default, which importantNotice tests before calling. A test that stores a lambda
    // capturing its own locals must empty it again before those locals go away.
    std::function<void()> whileNoticeOpen;
};

// Lets Requester::hit write into the same event list as the host. It is set in initTestCase and
// null again after cleanupTestCase, which is why hit checks it.
TestHost *g_host = nullptr;

// Stands in for a progress display and keeps just the status values. emptyUploadRefused reads them
// to see that an upload refused before any traffic is still reported, as -1.
class Progress : public IProgressUpdate
{
public:
    void transferStarted(qint64, const QString *, const QString *) override {}
    void transferProgress(qint64) override {}
    void transferStatus(int status) override { statuses << status; }
    bool transferMore(qint64) override { return true; }
    void transferFinished(const QString *) override {}
    QList<int> statuses;
};
} // namespace

// Answers the transport's error boxes at once and keeps their texts.
class AnswerDialogs : public KrDialogSeam
{
public:
    QStringList texts;
    // Returning Ok without showing the box keeps a modal dialog from blocking the test. The texts
    // are kept so that the number of boxes can be checked.
    int exec(QMessageBox *box) override
    {
        texts << box->text();
        return QMessageBox::Ok;
    }
    void show(QMessageBox *) override {}
};

// Receives results directly, as the panels and dialogs that ask do; counts every call by name.
class Requester : public QObject
{
    Q_OBJECT
public:
    QStringList calls;
    QVariantList last;
    // Adds the name to calls and overwrites last, so arguments are available for the newest call
    // only. The extra "slot:" entry in the host's events is what shows whether a notice came
    // before or after the requester was told.
    void hit(const char *name, const QVariantList &args)
    {
        calls << QLatin1String(name);
        last = args;
        if (g_host)
            g_host->events << QStringLiteral("slot:") + QLatin1String(name);
    }
public slots:
    // Record types are wrapped with QVariant::fromValue so that one list can hold the arguments of
    // differently shaped slots. The first two arguments are the http status and the service code,
    // for example 200 and 0 after a good sign-in.
    void SlotXpsValidateAccount(const int s, const int c, const CAccountInfo &a, const QString &ctx)
    { hit("ValidateAccount", {s, c, QVariant::fromValue(a), ctx}); }
    void SlotXpsSetMyInfo(const bool ok) { hit("SetMyInfo", {ok}); }
    void SlotXpsFour11(const bool ok, const QString &d, const CFour11 &f)
    {
        hit("Four11", {ok, d, QVariant::fromValue(f)});
    }
    void SlotXpsModuleInfo(const bool ok, const CFileInfo &f) { hit("ModuleInfo", {ok, QVariant::fromValue(f)}); }
    // Only the success flag is kept. Tests that need the server list, the context or the error
    // text read them from the signal through a spy.
    void SlotXpsGetClosestServers(const bool ok, const CServerList &, const QString &, const QString &)
    {
        hit("GetClosestServers", {ok});
    }
    void SlotXpsSendEmailInvite(const bool ok) { hit("SendEmailInvite", {ok}); }
    // The enum is stored as a plain int, so last can be read with toInt().
    void SlotXpsSessionGuid(const Xps::EXpsRsp c, const QString &e, const CActiveSession &s)
    { hit("SessionGuid", {int(c), e, QVariant::fromValue(s)}); }
    void SlotXpsVoiceParticipants(const bool ok, const CVoiceParticipantList &l)
    {
        hit("VoiceParticipants", {ok, QVariant::fromValue(l)});
    }
    void SlotXpsModeratorStatus(const bool ok, const QString &id, const bool added)
    {
        hit("ModeratorStatus", {ok, id, added});
    }
    void SlotXpsMute(const bool ok, const bool m) { hit("Mute", {ok, m}); }
    void SlotXpsMuteAll(const bool ok, const bool m) { hit("MuteAll", {ok, m}); }
    void SlotXpsZap(const bool ok, const QString &id) { hit("Zap", {ok, id}); }
    void SlotXpsLock(const bool ok, const QString &ac) { hit("Lock", {ok, ac}); }
    void SlotXpsUnLock(const bool ok, const QString &ac) { hit("UnLock", {ok, ac}); }
    void SlotXpsEndSession(const bool ok, const QString &ac) { hit("EndSession", {ok, ac}); }
    void SlotXpsGetSessions(const bool ok, const CPlannedSessionVector &v)
    {
        hit("GetSessions", {ok, QVariant::fromValue(v)});
    }
    void SlotXpsUpdateSession(const bool ok, const CPlannedSession &m)
    {
        hit("UpdateSession", {ok, QVariant::fromValue(m)});
    }
    void SlotXpsAddSession(const bool ok, const CPlannedSession &m) { hit("AddSession", {ok, QVariant::fromValue(m)}); }
    void SlotXpsRemoveSession(const bool ok, const CPlannedSession &m)
    {
        hit("RemoveSession", {ok, QVariant::fromValue(m)});
    }
    void SlotXpsDownloadFile(const bool ok, const CProgressInfo &i)
    {
        hit("DownloadFile", {ok, QVariant::fromValue(i)});
    }
    void SlotXpsUploadFile(const bool ok, const CProgressInfo &i) { hit("UploadFile", {ok, QVariant::fromValue(i)}); }
    void SlotXpsUploadFileSuccess(const bool ok, const CProgressInfo &i)
    {
        hit("UploadFileSuccess", {ok, QVariant::fromValue(i)});
    }
    void SlotXpsFileVisibleTo(const bool ok, const CArchiveList &l)
    {
        hit("FileVisibleTo", {ok, QVariant::fromValue(l)});
    }
    void SlotXpsFileHiddenFrom(const bool ok, const CArchiveList &l)
    {
        hit("FileHiddenFrom", {ok, QVariant::fromValue(l)});
    }
    void SlotXpsListMyFiles(const bool ok, const CArchiveList &l) { hit("ListMyFiles", {ok, QVariant::fromValue(l)}); }
    void SlotXpsFileDelete(const bool ok, const CArchiveList &l) { hit("FileDelete", {ok, QVariant::fromValue(l)}); }
    void SlotXpsFileArchive(const bool ok, const CArchiveList &l) { hit("FileArchive", {ok, QVariant::fromValue(l)}); }
    void SlotXpsFileEditInfo(const bool ok, const CArchive &a) { hit("FileEditInfo", {ok, QVariant::fromValue(a)}); }
    void SlotXpsGetVideos(const bool ok, const CRecordedSessionVector &v)
    {
        hit("GetVideos", {ok, QVariant::fromValue(v)});
    }
    void SlotXpsStartRecording(const bool ok, const CRecordedSession &r)
    {
        hit("StartRecording", {ok, QVariant::fromValue(r)});
    }
    void SlotXpsStopRecording(const bool ok, const CRecordedSession &r)
    {
        hit("StopRecording", {ok, QVariant::fromValue(r)});
    }
    void SlotXpsDeleteRecording(const bool ok, const CRecordedSession &r)
    {
        hit("DeleteRecording", {ok, QVariant::fromValue(r)});
    }
    void SlotXpsUpdateRecording(const bool ok, const CRecordedSession &r)
    {
        hit("UpdateRecording", {ok, QVariant::fromValue(r)});
    }
    void SlotXpsUpdateRecordingDurations(const bool ok, const bool all) { hit("UpdateRecordingDurations", {ok, all}); }
    void SlotXpsPlayRecordingIntoSession(const bool ok, const QString &ac, const QString &k)
    {
        hit("PlayRecordingIntoSession", {ok, ac, k});
    }
    void SlotXpsSupportRequest(const bool ok, const QString &t) { hit("SupportRequest", {ok, t}); }
    void SlotXpsS3(const bool ok, const QString &, const QString &, const QString &, const QVariant &)
    {
        hit("S3", {ok});
    }
    void SlotXpsImageCheck(const bool ok, const QVariantMap &) { hit("ImageCheck", {ok}); }
    // The last parameter is a reference through which the receiver answers its caller, so the slot
    // must run inside the call for the value to get back. It is set to false before the result is
    // recorded.
    void SlotXpsTestNetwork(const bool passed, const QString &message, const QString &name, bool &keep)
    { keep = false; hit("TestNetwork", {passed, message, name}); }
};

// One peer and one client serve the whole run, and Qt Test calls the slots in the order declared
// here. init() resets the rules, recorded requests, events, skin, address and key. The signed-in
// account, the chosen data server, the connection timeouts and the settings carry over, so a test
// that changes those has to put them back or set up what it needs.
class TestXpsService : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void everyCommandSendsItsQueryAndSignalsItsReply();
    void sequenceAndRefusals();
    void signInStoresAccount();
    void rejectedSignIn();
    void authUrlRedirect();
    void accessCode_data();
    void accessCode();
    void errorsAndNotices();
    void requesterGoneBeforeAnswer();
    void listsParse();
    void serverRepliesFailing();
    void downloadAndUpload();
    void fileServerUnreachable();
    void emptyUploadRefused();
    void timeoutDeliveredOnceAndRedacted();
    void httpsNeverFallsBackToHttp();
    void connectivityTest_data();
    void connectivityTest();
    void webServerDefaultsToHttps();
    void plainHttpSignInWarnsOnce();
    void deeplyNestedSignInReply();

private:
    // Valid only after m_peer has started, because the port is known from then on. There is no
    // trailing slash; sequenceAndRefusals uses the form with a slash as a different address.
    QUrl webUrl() const { return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(m_peer.port())); }
    // Gives the part of the request line that commands share; a row's own parameters are appended
    // to it. The e-mail argument is expected in encoded form.
    QString common(quint64 seq, const QString &command, const QString &eMail = QStringLiteral("ann%40example.org"),
                   const QString &version = QStringLiteral("5.0.1")) const;
    QJsonObject rule(const QJsonObject &match, const QJsonObject &reply) const;
    QJsonObject commandRule(const QString &command, const QString &body, int status = 200) const;
    QString fileServerXml() const;
    bool signIn();
    bool waitForRequests(int n, int ms = 5000);

    TestHost m_host;
    XpsTestPeer m_peer;
    // Owned by the test and deleted in cleanupTestCase, while m_host and m_peer, which are
    // members, still exist.
    Xps *m_xps = nullptr;
    QTemporaryDir m_files;
};

// The comparison is on the literal text, so the parameter order matters as well as the values. For
// number 7 and the command lock the result is
// /Control?cmdseq=7&command=lock&skin=tq&version=5.0.1&locationkey=LK%2Bkey&eMail=ann%40example.org.
QString TestXpsService::common(quint64 seq, const QString &command, const QString &eMail, const QString &version) const
{
    // The key is appended after the arg() calls because its %2B would otherwise be read as the
    // place marker %2. Command and version go into one two-argument arg() call, which fills both
    // markers in a single pass, so a percent sequence inside the encoded command cannot be taken
    // for a marker either.
    QString q = QStringLiteral("/Control?cmdseq=%1&command=%2&skin=tq&version=%3")
                    .arg(seq)
                    .arg(Xps::percentEncode(command), version)
        + QStringLiteral("&locationkey=LK%2Bkey");
    // An empty address leaves the parameter out altogether instead of sending eMail= with no
    // value.
    if (!eMail.isEmpty())
        q += QStringLiteral("&eMail=") + eMail;
    return q;
}

QJsonObject TestXpsService::rule(const QJsonObject &match, const QJsonObject &reply) const
{
    // The match part selects requests and the reply part says what the peer answers. Where a test
    // has no matching rule the peer uses its own standard replies, which is what the tests with an
    // empty rule list depend on.
    return QJsonObject{{QStringLiteral("match"), match}, {QStringLiteral("reply"), reply}};
}

QJsonObject TestXpsService::commandRule(const QString &command, const QString &body, int status) const
{
    // Matches on the command parameter alone and wraps the body in the corvaview root element. An
    // error such as 403 Forbidden therefore still travels with http status 200 unless a status is
    // given.
    return rule(QJsonObject{{QStringLiteral("query"), QJsonObject{{QStringLiteral("command"), command}}}},
                QJsonObject{{QStringLiteral("status"), status},
                            {QStringLiteral("body"), QStringLiteral("<corvaview>%1</corvaview>").arg(body)}});
}

QString TestXpsService::fileServerXml() const
{
    // Names the peer itself as file server, so the second step of a transfer comes back to the
    // same peer and is counted in the same request list as the first. The fsIp element is present
    // but empty.
    return QStringLiteral("<fsDns>127.0.0.1</fsDns><fsIp></fsIp><fsPort>%1</fsPort>").arg(m_peer.port());
}

bool TestXpsService::waitForRequests(int n, int ms)
{
    // qWait keeps the event loop running between looks at the list, so pending events are
    // delivered meanwhile. More than n requests also count as success; callers that need an exact
    // number compare it afterwards.
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        if (m_peer.requests().size() >= n)
            return true;
        QTest::qWait(20);
    }
    // One last look, for a request that came in during the final 20 ms sleep.
    return m_peer.requests().size() >= n;
}

bool TestXpsService::signIn()
{
    // The spy exists before the request is made, so the answer cannot slip past it.
    QSignalSpy spy(m_xps, &Xps::SignalXpsValidateAccount);
    if (KR_FAILED(m_xps->validateLogin(kUser, QStringLiteral("pw 1"), nullptr, QStringLiteral("ctx"))))
        return false;
    // The second signal argument is the service code, where 0 means accepted. A sign-in that was
    // answered with an error thus returns false, just like one without an answer.
    return spy.wait(5000) && spy.at(0).at(1).toInt() == 0;
}

void TestXpsService::initTestCase()
{
    Kr::initSettings();
    Kr::setSetting(QStringLiteral("custom_fileserver_dns"), QStringLiteral("127.0.0.1"));
    // The transfer tests expect their second step at the port named in the peer's reply, not at
    // this one.
    Kr::setSetting(QStringLiteral("custom_fileserver_port"), 1);
    Kr::setSetting(QStringLiteral("custom_testserver_dns"), QStringLiteral("127.0.0.1"));
    LogWindow::instance();
    // Shorter than the 5000 ms most tests wait, so a request that gets no answer ends in its
    // failure signal while the test is still waiting for it.
    KrConnection::setTimeouts(3000, 3000);
    g_host = &m_host;
    // The host is in place before the client is first asked for, and the peer is started before
    // webUrl() is used, because its port goes into the address.
    Xps::setHost(&m_host);
    QVERIFY(m_peer.start());
    m_xps = Xps::instance();
    m_xps->setLocationKey(kKey);
    m_xps->setWebServerUrl(webUrl());
}

// Runs before each test function and each data row. Clearing the rules brings back the peer's
// standard replies, and clearing the requests lets tests address them by position from 0.
void TestXpsService::init()
{
    m_peer.setRules(QJsonArray());
    m_peer.clearRequests();
    m_host.events.clear();
    m_host.skin = QStringLiteral("tq");
    // httpsNeverFallsBackToHttp switches this off and leaves it off; later tests rely on it being
    // on again.
    m_xps->SlotSslEnabled(true);
    // Several tests end with another address set, such as https on port 1 or h.example. Without
    // this line the next test would not talk to the peer.
    m_xps->setWebServerUrl(webUrl());
    m_xps->setLocationKey(kKey);
}

void TestXpsService::cleanupTestCase()
{
    // The client is deleted while its host is still set, and the host pointers are cleared
    // afterwards.
    delete m_xps;
    Xps::setHost(nullptr);
    g_host = nullptr;
}

// One row per operation: what it must put on the wire and the one signal it must end in.
struct CommandRow
{
    // Printed when a check fails. It is a label and need not equal the command: two rows test zap
    // and two test file.share.
    const char *name;
    // Written unencoded, since common() encodes it.
    QString command;
    // Already encoded and compared as literal text, so a row fixes the order of its parameters
    // too.
    QString params;
    const char *signal;     // null: the command produces no signal
    const char *slot;       // null: the requester is not told
    // Returns the operation's result code, which must be a success code for the row to go on.
    // Operations without a return value are wrapped in a lambda that returns KR_S_OK.
    std::function<long(Xps *, QObject *)> call;
    int requests = 1;       // exchanges the operation causes (transfers and follow-ups)
    // Rows that stop before one of these fields take the default given here, so just the rows that
    // differ need to spell out the version or the method.
    QString eMail = QStringLiteral("ann%40example.org");
    QString version = QStringLiteral("5.0.1");
    QString method = QStringLiteral("GET");
};

// Each row runs the same steps: clear the records, note the next sequence number, make the call,
// wait for the traffic and the signal, then compare the first request line and count signals and
// slot calls. A new operation needs a row in the table and, if it transfers a file, a rule for its
// second step.
void TestXpsService::everyCommandSendsItsQueryAndSignalsItsReply()
{
    const QDate d1(2026, 1, 2), d2(2026, 2, 3);
    CPlannedSession m;
    m.i = 101;
    m.vtn = 2;
    m.pr = true;
    m.s = 3;
    m.n = QStringLiteral("Board & Co");
    m.vp = QStringLiteral("p");
    m.vn = QStringLiteral("n n");
    m.vg = QStringLiteral("g");
    m.vf = QStringLiteral("f");
    // Encoded form of the record above. Values that are not set there, such as unmuteSelf=1 and
    // l=0, come from the record's defaults. The number 101 is left out because addMeeting must not
    // send it, while the updateMeeting row puts &i=101 in front.
    const QString mp
        = QStringLiteral("&vtn=2&unmuteSelf=1&l=0&pr=1&pu=0&s=3&n=Board%20%26%20Co&vp=p&vn=n%20n&vg=g&vf=f");
    CRecordedSession rec;
    rec.ac = QStringLiteral("5551");
    rec.d = QStringLiteral("desc");
    rec.n = QStringLiteral("Kick off");
    // The same value is sent under different names: recordingkey when stopping, key when sharing,
    // and k when deleting, updating or playing.
    rec.h = QStringLiteral("rk 1");
    const QString local = m_files.filePath(QStringLiteral("download.bin"));
    const QString upload = m_files.filePath(QStringLiteral("upload.txt"));
    {
        QFile f(upload);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // These 11 bytes are the s=11 of the upload rows. The inner block closes the file, so the
        // content is on disk before a row opens it.
        f.write("hello world");
    }
    const QString fs = fileServerXml();
    // The first three rules hand out the ticket for a transfer and the two path rules serve its
    // second step. Commands without a rule get the peer's standard reply.
    m_peer.setRules(QJsonArray {
        commandRule(QStringLiteral("file.getDownloadKey"),
                    fs + QStringLiteral("<did>42</did><h>h 1</h><key>k-42</key>")),
        commandRule(QStringLiteral("file.upload"), fs + QStringLiteral("<handle>/upload/file-1</handle>")),
        commandRule(QStringLiteral("file.uploadForSupport"), fs + QStringLiteral("<handle>/upload/support-1</handle>")),
        rule(QJsonObject {{QStringLiteral("path_prefix"), QStringLiteral("/file/")}},
             QJsonObject {{QStringLiteral("body_pattern"), 1000},
                          {QStringLiteral("content_type"), QStringLiteral("application/octet-stream")}}),
        rule(QJsonObject {{QStringLiteral("path_prefix"), QStringLiteral("/upload/")}},
             QJsonObject {{QStringLiteral("body"), QStringLiteral("<corvaview><ok>1</ok></corvaview>")}}),
    });

    // validateLogin has to stay first. The account it stores supplies fn=Annie in the next row and
    // the eMail parameter that the following rows expect.
    const QList<CommandRow> rows = {
        {"validateLogin", "validateLogin", "&voip=1", "SignalXpsValidateAccount", "ValidateAccount",
         [](Xps *x, QObject *r) { return x->validateLogin(kUser, QStringLiteral("pw 1"), r, QStringLiteral("ctx")); }},
        {"getSessionGuidFromPin", "getSessionGuidFromPin",
         "&pin=123%20456&fn=Annie&e=ann%40example.org&otp=otp%201&mic=Mic%201&speaker=Speaker%20%C3%A9",
         "SignalXpsSessionGuid", "SessionGuid",
         [](Xps *x, QObject *r) {
             // The leading exclamation mark is not sent: "!123 456" goes out as pin=123%20456. The
             // name, address, microphone and speaker are filled in by the client and are not
             // arguments.
             return x->getSessionGuidFromPin(QStringLiteral("!123 456"), QStringLiteral("otp 1"), r);
         }},
        {"setMyInfo", "setMyInfo",
         "&fn=Ann&ln=Lee&a=Annie%20L&c=Acme%20%26%20Co&p=%2B1%20555&t=Boss&us=18446744073709551615&pr=1&pu=0&l=1&OS_ID="
         "2&fs=0",
         "SignalXpsSetMyInfo", "SetMyInfo",
         [](Xps *x, QObject *r) {
             // 18446744073709551615 is the largest unsigned 64-bit number, so a conversion through
             // a signed type would show up as us=-1. The flags do not travel in argument order:
             // false, true, true becomes pr=1, pu=0, l=1.
             return x->setMyInfo(QStringLiteral("Ann"), QStringLiteral("Lee"), QStringLiteral("Annie L"),
                                 QStringLiteral("Acme & Co"), QStringLiteral("+1 555"), QStringLiteral("Boss"),
                                 Q_UINT64_C(18446744073709551615), false, true, true, 2, false, r);
         }},
        {"four11Lookup", "four11.lookup", "&number=%2B1%20555%20%26%20co&quick=1", "SignalXpsFour11", "Four11",
         [](Xps *x, QObject *r) {
             // An unencoded ampersand in the number would start a new parameter and cut the value
             // short. The context "d" is not part of the request.
             return x->four11Lookup(QStringLiteral("+1 555 & co"), true, QStringLiteral("d"), r);
         }},
        {"getModuleDetails", "getModuleDetails", "&module=presenter%20module&skin=tq&host=1&preview=0",
         "SignalXpsModuleInfo", "ModuleInfo",
         [](Xps *x, QObject *r) {
             // The last argument replaces the client's version in the shared part of the request
             // line, which is why this row gives 9.9 as its version.
             return x->getModuleDetails(QStringLiteral("presenter module"), QStringLiteral("tq"), r,
                                        QStringLiteral("9.9"));
         },
         1, QStringLiteral("ann%40example.org"), QStringLiteral("9.9")},
        {"getNearestServer", "getNearestServer", "&server=east", "SignalXpsGetClosestServers", nullptr,
         [](Xps *x, QObject *) { return x->getNearestServer(QStringLiteral("east"), QStringLiteral("t")); }},
        {"emailInvite", "emailInvite", "&ac=123456&e=a%40b.c%2C%20d%40e.f&ask=1&conf=0&support=1",
         "SignalXpsSendEmailInvite", "SendEmailInvite",
         [](Xps *x, QObject *r) {
             return x->emailInvite(QStringLiteral("123456"), QStringLiteral("a@b.c, d@e.f"), true, false, true, r);
         }},
        {"getVoiceParticipants", "asterisk.getParticipants", "&pin=123456", "SignalXpsVoiceParticipants",
         "VoiceParticipants", [](Xps *x, QObject *r) { return x->getVoiceParticipants(QStringLiteral("123456"), r); }},
        {"addModerator", "addModerator", "&guid=%7Bc1%7D&session=s%201", "SignalXpsModeratorStatus", "ModeratorStatus",
         [](Xps *x, QObject *r) { return x->addModerator(QStringLiteral("{c1}"), QStringLiteral("s 1"), r); }},
        {"removeModerator", "removeModerator", "&guid=%7Bc1%7D&session=s%201", "SignalXpsModeratorStatus",
         "ModeratorStatus",
         [](Xps *x, QObject *r) { return x->removeModerator(QStringLiteral("{c1}"), QStringLiteral("s 1"), r); }},
        {"mute", "mute", "&guid=%7Bc1%7D&session=s1&b=1", "SignalXpsMute", "Mute",
         [](Xps *x, QObject *r) { return x->mute(QStringLiteral("s1"), QStringLiteral("{c1}"), true, r); }},
        {"muteAll", "muteAll", "&session=s1&b=1&moderators=0&exclude=a%2Cb", "SignalXpsMuteAll", "MuteAll",
         [](Xps *x, QObject *r) {
             // The excluded ids are joined into one value with an encoded comma, a%2Cb. File and
             // member ids elsewhere are sent as repeated parameters instead, as in did=7&did=8.
             return x->muteAll(QStringLiteral("s1"), true, false, {QStringLiteral("a"), QStringLiteral("b")}, r);
         }},
        {"zap", "zap", "&guid=%7Bc1%7D&session=%7Bsess-1%7D", "SignalXpsZap", nullptr,
         [](Xps *x, QObject *r) { return x->zap(QStringLiteral("{c1}"), r); }},
        {"zap by access code", "zap", "&guid=c2&session=123456", "SignalXpsZap", nullptr,
         [](Xps *x, QObject *r) { return x->zap(QStringLiteral("c2"), r); }},
        {"lock", "lock", "&session=%7Bsess-1%7D&pin=123456", "SignalXpsLock", "Lock",
         [](Xps *x, QObject *r) { return x->lock(r); }},
        {"unlock", "unlock", "&session=%7Bsess-1%7D&pin=123456", "SignalXpsUnLock", "UnLock",
         [](Xps *x, QObject *r) { return x->unlock(r); }},
        {"closeSession", "closeSession", "&session=%7Bsess-1%7D&pin=123456", "SignalXpsEndSession", "EndSession",
         [](Xps *x, QObject *r) { return x->closeSession(r); }},
        {"getMeetings", "getMeetings", "", "SignalXpsGetSessions", "GetSessions",
         [](Xps *x, QObject *r) { return x->getMeetings(r); }},
        {"updateMeeting", "updateMeeting", "&i=101" + mp, "SignalXpsUpdateSession", "UpdateSession",
         [m](Xps *x, QObject *r) { return x->updateMeeting(m, r); }},
        {"addMeeting", "addMeeting", mp, "SignalXpsAddSession", "AddSession",
         [m](Xps *x, QObject *r) { return x->addMeeting(m, r); }, 2},
        {"createMeeting", "createMeeting", "&n=Room%201", "SignalXpsAddSession", nullptr,
         [](Xps *x, QObject *) { return x->createMeeting(QStringLiteral("Room 1")); }, 2},
        {"removeMeeting", "removeMeeting", "&i=101", "SignalXpsRemoveSession", "RemoveSession",
         [m](Xps *x, QObject *r) { return x->removeMeeting(m, r); }},
        {"joinVoiceQueue", "asterisk.joinQ", "&q=sales%20q", nullptr, nullptr,
         [](Xps *x, QObject *r) { return x->joinVoiceQueue(QStringLiteral("sales q"), r); }},
        {"leaveVoiceQueue", "asterisk.leaveQ", "&q=sales%20q", nullptr, nullptr,
         [](Xps *x, QObject *r) { return x->leaveVoiceQueue(QStringLiteral("sales q"), r); }},
        {"getDownloadKey", "file.getDownloadKey", "&did=42&h=h%201", "SignalXpsDownloadFile", "DownloadFile",
         [local](Xps *x, QObject *r) { return x->getDownloadKey(42, QStringLiteral("h 1"), local, nullptr, r); }, 2},
        {"getModule", "getModule", "&module=presenter%20module&skin=tq&host=1&preview=0", "SignalXpsDownloadFile",
         "DownloadFile",
         [local](Xps *x, QObject *r) {
             // Just one exchange: the module comes back as the reply to the command itself, with
             // no ticket step as in the getDownloadKey row before it.
             return x->getModule(QStringLiteral("presenter module"), QStringLiteral("tq"), local, nullptr, r);
         }},
        {"uploadFile", "file.upload", "&n=upload.txt&fn=upload.txt&s=11&desc=my%20desc&mid=m1&mid=m%202",
         "SignalXpsUploadFile", nullptr,
         [upload](Xps *x, QObject *) {
             // With an empty title the name of the local file is used, so n and fn are both
             // upload.txt. The member ids become one mid parameter each.
             return x->uploadFile(QString(), QStringLiteral("my desc"), {QStringLiteral("m1"), QStringLiteral("m 2")},
                                  upload, nullptr);
         },
         2},
        {"uploadForSupport", "file.uploadForSupport", "&n=LogWindow&fn=log%201.txt&s=11&desc=d", "SignalXpsUploadFile",
         nullptr,
         [upload](Xps *x, QObject *) {
             // The file name comes first in the arguments but second on the wire. The name sent is
             // the one given here, "log 1.txt", and not that of the local file.
             return x->uploadForSupport(QStringLiteral("log 1.txt"), QStringLiteral("LogWindow"), QStringLiteral("d"),
                                        upload, nullptr);
         },
         2},
        {"uploadFileForSupport", "file.uploadForSupport", "&n=LogWindow&fn=notes.txt&s=12&desc=d",
         "SignalXpsUploadFile", nullptr,
         [](Xps *x, QObject *) {
             // The text has 11 characters, but its umlaut takes two bytes in UTF-8, so s must be
             // 12. A size counted in characters would fail here.
             return x->uploadFileForSupport(QStringLiteral("notes.txt"), QStringLiteral("LogWindow"),
                                            QStringLiteral("d"), QString::fromUtf8("hello wörld"), nullptr);
         },
         2},
        {"uploadSuccess", "file.uploadSuccess", "&l=0&h=h%201&b=1", "SignalXpsUploadFileSuccess", "UploadFileSuccess",
         [](Xps *x, QObject *r) { return x->uploadSuccess(QStringLiteral("h 1"), true, r); }},
        {"shareFiles", "file.share", "&t=1&a=2&df=Fri%20Jan%202%202026&dt=Tue%20Feb%203%202026&did=7&did=8&mid=m%201",
         "SignalXpsFileVisibleTo", "FileVisibleTo",
         [d1, d2](Xps *x, QObject *r) {
             // This command writes its dates as words, Fri%20Jan%202%202026, unlike its
             // counterparts below that use 2026-01-02. With null dates it leaves out df and dt, as
             // the next row shows.
             return x->shareFiles(1, 2, d1, d2, {QStringLiteral("7"), QStringLiteral("8")}, {QStringLiteral("m 1")}, r);
         }},
        {"shareFiles without dates", "file.share", "&t=1&a=2&did=7", "SignalXpsFileVisibleTo", "FileVisibleTo",
         [](Xps *x, QObject *r) { return x->shareFiles(1, 2, QDate(), QDate(), {QStringLiteral("7")}, {}, r); }},
        {"unshareFiles", "file.unshare", "&t=1&a=2&df=2026-01-02&dt=2026-02-03&did=7&mid=m1", "SignalXpsFileHiddenFrom",
         "FileHiddenFrom",
         [d1, d2](Xps *x, QObject *r) {
             // Dates go out in ISO form here. The listFiles row shows yet another rule: with null
             // dates it still sends df= and dt= with empty values.
             return x->unshareFiles(1, 2, d1, d2, {QStringLiteral("7")}, {QStringLiteral("m1")}, r);
         }},
        {"listFiles", "file.list", "&t=0&a=0&df=&dt=", "SignalXpsListMyFiles", "ListMyFiles",
         [](Xps *x, QObject *r) { return x->listFiles(0, 0, QDate(), QDate(), r); }},
        {"deleteFiles", "file.delete", "&t=1&a=0&df=2026-01-02&dt=2026-02-03&did=7", "SignalXpsFileDelete",
         "FileDelete", [d1, d2](Xps *x, QObject *r) { return x->deleteFiles(1, 0, d1, d2, {QStringLiteral("7")}, r); }},
        {"archiveFiles", "file.archive", "&t=1&a=0&df=2026-01-02&dt=2026-02-03&b=1&did=7&did=8", "SignalXpsFileArchive",
         "FileArchive",
         [d1, d2](Xps *x, QObject *r) {
             return x->archiveFiles(1, 0, d1, d2, true, {QStringLiteral("7"), QStringLiteral("8")}, r);
         }},
        {"editFile", "file.edit", "&did=7&h=h7&n=New%20name&desc=d", "SignalXpsFileEditInfo", "FileEditInfo",
         [](Xps *x, QObject *r) {
             return x->editFile(7, QStringLiteral("h7"), QStringLiteral("New name"), QStringLiteral("d"), r);
         }},
        {"getVideos", "getVideos", "", "SignalXpsGetVideos", "GetVideos",
         [](Xps *x, QObject *r) { return x->getVideos(r); }},
        {"startRecording", "recorder.record", "&p=5551&d=desc&n=Kick%20off", "SignalXpsStartRecording",
         "StartRecording", [rec](Xps *x, QObject *r) { return x->startRecording(rec, r); }},
        {"stopRecording", "recorder.record", "&p=5551&recordingkey=rk%201", "SignalXpsStopRecording", "StopRecording",
         [rec](Xps *x, QObject *r) { return x->stopRecording(rec, r); }},
        {"deleteRecording", "recorder.deleteRecording", "&k=rk%201", "SignalXpsDeleteRecording", "DeleteRecording",
         [rec](Xps *x, QObject *r) { return x->deleteRecording(rec, r); }},
        {"undeleteRecording", "recorder.deleteRecording", "&bDelete=false&k=rk%201", "SignalXpsDeleteRecording",
         nullptr, [rec](Xps *x, QObject *) { return x->undeleteRecording(rec); }},
        {"updateRecording", "recorder.updateRecording", "&k=rk%201&n=Kick%20off&d=desc", "SignalXpsUpdateRecording",
         "UpdateRecording", [rec](Xps *x, QObject *r) { return x->updateRecording(rec, r); }},
        {"updateRecordingDurations", "recorder.updateDurations", "&all=true", "SignalXpsUpdateRecordingDurations",
         "UpdateRecordingDurations", [](Xps *x, QObject *r) { return x->updateRecordingDurations(true, r); }},
        {"playRecording", "recorder.play", "&p=5551&k=rk%201", "SignalXpsPlayRecordingIntoSession",
         "PlayRecordingIntoSession",
         [](Xps *x, QObject *r) { return x->playRecording(QStringLiteral("5551"), QStringLiteral("rk 1"), r); }},
        {"supportRequest", "supportRequest", "&t=1&e=a%40b.c&s=Subj%201&d=Desc&logs=1&screenshot=0&logname=log.txt",
         "SignalXpsSupportRequest", nullptr,
         [](Xps *x, QObject *) {
             // The call returns nothing, so the lambda reports success for it. The last argument,
             // "s", does not appear in the request line.
             x->supportRequest(1, QStringLiteral("a@b.c"), QStringLiteral("Subj 1"), QStringLiteral("Desc"), true,
                               false, QStringLiteral("log.txt"), QStringLiteral("s"));
             return KR_S_OK;
         }},
        {"shareRecording", "recorder.shareRecording", "&ac=5551&key=rk%201&b=true", nullptr, nullptr,
         [](Xps *x, QObject *) { return x->shareRecording(QStringLiteral("5551"), QStringLiteral("rk 1"), true); }},
        {"sendEvent", "onEvent", "", nullptr, nullptr,
         [](Xps *x, QObject *) { return x->sendEvent(QStringLiteral("{\"e\":1}")); }, 1,
         QStringLiteral("ann%40example.org"), QStringLiteral("5.0.1"), QStringLiteral("POST")},
        {"requestUploadUrls", "s3", "&filename=a%20b.png&mimetype=image%2Fpng&size=1234&guid=%7Bg-1%7D", "SignalXpsS3",
         nullptr,
         [](Xps *x, QObject *r) {
             // The requester is passed in, yet the row expects no slot call, so the result has to
             // be taken from the signal. The zap rows expect the same.
             return x->requestUploadUrls(QStringLiteral("a b.png"), QStringLiteral("image/png"), 1234, r,
                                         QStringLiteral("d"), QStringLiteral("{g-1}"));
         }},
        {"wbImageCheck", "wbImageCheck", "&guid=%7Bg-1%7D", "SignalXpsImageCheck", nullptr,
         [](Xps *x, QObject *) {
             // The map given here is not sent; the request names just the guid.
             x->SlotwbImageCheck(QStringLiteral("{g-1}"), QVariantMap{{QStringLiteral("k"), 1}});
             return KR_S_OK;
         }},
    };

    Requester requester;
    for (const CommandRow &row : rows) {
        m_peer.clearRequests();
        requester.calls.clear();
        // Read before the call, this is the number the first request must carry. Requests that
        // follow from the same operation are counted, but their numbers are not compared here.
        const quint64 seq = m_xps->sequenceNumber();
        std::unique_ptr<QSignalSpy> spy;
        if (row.signal) {
            QMetaMethod method;
            // The table holds signal names as text, so the signature is looked up at run time. A
            // misspelt name leaves the method invalid and fails the row with its label.
            for (int i = 0; i < m_xps->metaObject()->methodCount(); ++i)
                if (m_xps->metaObject()->method(i).name() == row.signal)
                    method = m_xps->metaObject()->method(i);
            QVERIFY2(method.isValid(), row.name);
            // The leading "2" is the marker that Qt's SIGNAL macro puts before a signature.
            // QSignalSpy needs it when the signal is given as a string.
            spy.reset(new QSignalSpy(m_xps, QByteArray(QByteArray("2") + method.methodSignature()).constData()));
        }
        const long hr = row.call(m_xps, &requester);
        QVERIFY2(KR_SUCCEEDED(hr), row.name);
        QVERIFY2(waitForRequests(row.requests), row.name);
        // The signal may already have arrived during waitForRequests, in which case wait() would
        // wait for a second one and fail. Hence the count is looked at first.
        if (spy)
            QVERIFY2(spy->count() == 1 || spy->wait(5000), row.name);
        // Gives a surplus request or a second signal time to appear before they are counted.
        // Operations with several exchanges get longer, because their later requests and replies
        // may still be under way.
        QTest::qWait(row.requests > 1 ? 300 : 60);
        const QList<QJsonObject> requests = m_peer.requests();
        // waitForRequests guarantees just a minimum; this is the check that nothing extra was
        // sent.
        QVERIFY2(requests.size() == row.requests, row.name);
        const QString target = requests.at(0).value(QStringLiteral("target")).toString();
        const QString expected = common(seq, row.command, row.eMail, row.version) + row.params;
        QVERIFY2(target == expected,
                 qPrintable(QStringLiteral("%1:\n got  %2\n want %3").arg(QLatin1String(row.name), target, expected)));
        QCOMPARE(requests.at(0).value(QStringLiteral("method")).toString(), row.method);
        // The peer hands over bodies in base64 so that arbitrary bytes survive JSON. The one POST
        // row must deliver its event text unchanged.
        if (row.method == QLatin1String("POST"))
            QCOMPARE(QByteArray::fromBase64(requests.at(0).value(QStringLiteral("body_b64")).toString().toLatin1()),
                     QByteArray("{\"e\":1}"));
        if (spy)
            QVERIFY2(spy->count() == 1, row.name);
        // A null slot in the row is a real expectation, namely that the requester hears nothing.
        QVERIFY2(requester.calls.size() == (row.slot ? 1 : 0), row.name);
        if (row.slot)
            QCOMPARE(requester.calls.at(0), QString::fromLatin1(row.slot));
        // The success flag is checked for single GET exchanges whose signal starts with a bool.
        // Sign-in and session answers start with a number instead, and transfers have tests of
        // their own. The spy exists here because row.signal is set.
        if (row.signal && row.requests == 1 && row.method == QLatin1String("GET") && spy->at(0).size() > 0
            && spy->at(0).at(0).userType() == QMetaType::Bool)
            QVERIFY2(spy->at(0).at(0).toBool(), row.name);
    }
    // Both transfers really moved the bytes.
    QCOMPARE(QFileInfo(local).size() > 0, true);
}

// The sequence number is the main evidence here: a refused call must neither use one up nor send
// anything, since a gap would show in the next request's cmdseq.
void TestXpsService::sequenceAndRefusals()
{
    QVERIFY(signIn());
    // The sign-in has already used numbers. Changing the address, here just by a trailing slash,
    // starts the count at 0 again, and the second call returns to the usual address.
    m_xps->setWebServerUrl(QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(m_peer.port())));
    m_xps->setWebServerUrl(webUrl());
    QCOMPARE(m_xps->sequenceNumber(), quint64(0));
    m_peer.clearRequests();

    // Refused by the argument checks: no number used, nothing sent.
    QCOMPARE(m_xps->four11Lookup(QString(), false, QVariant(), nullptr), KR_E_INVALIDARG);
    QCOMPARE(m_xps->getSessionGuidFromPin(QString(), QString(), nullptr), KR_E_INVALIDARG);
    QCOMPARE(m_xps->mute(QString(), QStringLiteral("c"), true, nullptr), KR_E_INVALIDARG);
    QCOMPARE(m_xps->playRecording(QStringLiteral("1"), QString(), nullptr), KR_E_INVALIDARG);
    QCOMPARE(m_xps->deleteRecording(CRecordedSession(), nullptr), KR_E_INVALIDARG);
    QCOMPARE(m_xps->sendEvent(QString()), KR_E_INVALIDARG);
    // With no ids there is nothing to do, and this counts as success, not as an error. shareFiles
    // answers KR_S_FALSE, while the three calls below answer KR_S_OK.
    QCOMPARE(m_xps->shareFiles(0, 0, QDate(), QDate(), {}, {}, nullptr), KR_S_FALSE);
    QCOMPARE(m_xps->unshareFiles(0, 0, QDate(), QDate(), {}, {}, nullptr), KR_S_OK);
    QCOMPARE(m_xps->deleteFiles(0, 0, QDate(), QDate(), {}, nullptr), KR_S_OK);
    QCOMPARE(m_xps->archiveFiles(0, 0, QDate(), QDate(), true, {}, nullptr), KR_S_OK);
    // With this account skin createMeeting reports success but sends nothing, as the number and
    // request checks further down confirm.
    m_host.skin = QStringLiteral("hvk");
    QVERIFY(KR_SUCCEEDED(m_xps->createMeeting(QStringLiteral("x"))));
    m_host.skin = QStringLiteral("tq");
    // No list command exists: the answer is an empty list, after the call returns, and nothing is sent.
    QSignalSpy recordings(m_xps, &Xps::SignalXpsGetRecordings);
    QCOMPARE(m_xps->getRecordings(nullptr), KR_S_OK);
    // The signal must not be raised from inside getRecordings, so that a caller can finish its own
    // work first. It is still missing here and arrives once the event loop runs.
    QCOMPARE(recordings.size(), 0);
    QTRY_COMPARE(recordings.size(), 1);
    QCOMPARE(recordings.first().at(0).toBool(), true);
    QVERIFY(recordings.first().at(1).value<CRecordedSessionVector>().isEmpty());
    // Without a location key a command fails before it takes a number.
    m_xps->setLocationKey(QString());
    QCOMPARE(m_xps->getMeetings(nullptr), KR_E_FAIL);
    m_xps->setLocationKey(kKey);
    QCOMPARE(m_xps->sequenceNumber(), quint64(0));
    // A request sent by mistake needs a moment to reach the peer; without this wait the count
    // below could be 0 too early.
    QTest::qWait(100);
    QCOMPARE(m_peer.requests().size(), 0);

    // The same user information is sent once, and again after the account is reloaded.
    QSignalSpy info(m_xps, &Xps::SignalXpsSetMyInfo);
    // Each call passes identical values, so a repeated call differs from the first in nothing but
    // the client's memory of what it has sent.
    const auto setInfo = [this] {
        return m_xps->setMyInfo(QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QString(), QString(),
                                QString(), 1, false, false, false, 0, false, nullptr);
    };
    QVERIFY(KR_SUCCEEDED(setInfo()));
    QVERIFY(info.wait(5000));
    // KR_S_FALSE is still a success code, so a caller that waits for the signal has to tell it
    // apart: for this call no signal comes.
    QCOMPARE(setInfo(), KR_S_FALSE);
    // reloadAccount takes the user from the settings, so the name is stored in its scrambled form
    // first. After the reload the same information counts as not yet sent.
    Kr::setScrambledSetting(QStringLiteral("pref_acctUsername"), kUser);
    m_xps->reloadAccount();
    QVERIFY(m_xps->isAccountSet());
    QVERIFY(KR_SUCCEEDED(setInfo()));
    QVERIFY(info.wait(5000));
    QTest::qWait(100);
    // Three calls gave two requests. Their numbers are 0 and 1, so the skipped call in the middle
    // did not consume one.
    QCOMPARE(m_peer.requests().size(), 2);
    QCOMPARE(
        m_peer.requests().at(0).value(QStringLiteral("query")).toObject().value(QStringLiteral("cmdseq")).toString(),
        QStringLiteral("0"));
    QCOMPARE(
        m_peer.requests().at(1).value(QStringLiteral("query")).toObject().value(QStringLiteral("cmdseq")).toString(),
        QStringLiteral("1"));
}

// Uses the peer's standard sign-in reply and follows it to the places it must reach: the
// requester, the account record, the voice queues, the settings and the request headers.
void TestXpsService::signInStoresAccount()
{
    Requester requester;
    QSignalSpy queues(m_xps, &Xps::SignalXpsVoiceQueues);
    QSignalSpy info(m_xps, &Xps::SignalXpsAccountInfo);
    QVERIFY(KR_SUCCEEDED(m_xps->validateLogin(kUser, QStringLiteral("pw 1"), &requester, QStringLiteral("ctx"))));
    // By the time the account information is announced, the requester must have been told and the
    // queues reported, since both are checked below without further waiting.
    QTRY_COMPARE_WITH_TIMEOUT(info.count(), 1, 5000);
    QCOMPARE(requester.calls, QStringList{QStringLiteral("ValidateAccount")});
    QCOMPARE(requester.last.at(0).toInt(), 200);
    QCOMPARE(requester.last.at(1).toInt(), 0);
    QCOMPARE(requester.last.at(3).toString(), QStringLiteral("ctx"));
    const CAccountInfo a = m_xps->account();
    QVERIFY(a.validated);
    QCOMPARE(a.username, kUser);
    QCOMPARE(a.email, kUser);
    QCOMPARE(a.alias, QStringLiteral("Annie"));
    QVERIFY(a.isHost && a.premium && a.wb && a.voipEnabled);
    QCOMPARE(a.server, webUrl().toString());
    QCOMPARE(queues.count(), 1);
    QCOMPARE(queues.at(0).at(1).value<CVoipQueueList>().size(), 1);
    QCOMPARE(m_xps->account().queueCount, 1);
    // The text starts with the brand, which the host derives from the skin, and then lists the
    // type, seats, VoIP and queues. The word Queues stays plural for a single queue.
    QCOMPARE(a.accountTypeText(), QStringLiteral("TQ5 Host [Premium], 10 Seats, VoIP, 1 Queues"));
    // The account's service values reached the settings.
    QVERIFY(Kr::settingBool(QStringLiteral("file__host")));
    QVERIFY(Kr::settingBool(QStringLiteral("pref_couldWb")));
    // Telephone credentials are read back through the scrambled accessors, while the server
    // address and skin are plain settings.
    QCOMPARE(Kr::scrambledSettingString(QStringLiteral("pref_voipUser")), QStringLiteral("sipuser"));
    QCOMPARE(Kr::scrambledSettingString(QStringLiteral("pref_voipCallerid")), QStringLiteral("555"));
    QCOMPARE(Kr::settingString(QStringLiteral("pref_voipServerAddress_Tq5")), QStringLiteral("sip.dunmere.com"));
    QCOMPARE(Kr::settingString(QStringLiteral("file__skin")), QStringLiteral("tq"));
    // Credentials travel in the account headers of the exchange.
    const QString head = QString::fromUtf8(QByteArray::fromBase64(
        m_peer.requests().at(0).value(QStringLiteral("head_b64")).toString().toLatin1()));
    // The address appears in its plain form here, in contrast to the %40 of the request line.
    QVERIFY(head.contains(QStringLiteral("X-Quillmark-eMail: ann@example.org")));

    // A blank user signs out without asking the service.
    m_peer.clearRequests();
    // Spaces alone count as blank. The requester is told before the call returns, so the count of
    // 2 can be compared at once, and the stored account is gone.
    QCOMPARE(m_xps->validateLogin(QStringLiteral("  "), QString(), &requester, QStringLiteral("c2")), KR_S_OK);
    QCOMPARE(requester.calls.size(), 2);
    QVERIFY(!m_xps->isAccountSet());
    QCOMPARE(m_peer.requests().size(), 0);
}

// Separates two kinds of failure: a broken or missing answer leaves the signed-in account alone,
// while a refusal by the service clears it. Mixing them up would sign users out whenever the
// server has trouble.
void TestXpsService::rejectedSignIn()
{
    // Failures that are not the service's verdict on the credentials keep the account.
    const QList<QJsonObject> transient = {
        rule(QJsonObject {{QStringLiteral("query"),
                           QJsonObject {{QStringLiteral("command"), QStringLiteral("validateLogin")}}}},
             QJsonObject {{QStringLiteral("status"), 500},
                          {QStringLiteral("html"), QStringLiteral("Internal Server Error")}}),
        rule(QJsonObject {{QStringLiteral("query"), QJsonObject {{QStringLiteral("command"), QStringLiteral("lock")}}}},
             QJsonObject {
                 {QStringLiteral("body"), QStringLiteral("<corvaview><error>not logged in</error></corvaview>")}}),
        // A reply that ends before its announced length is no answer, not an account of fewer fields.
        rule(QJsonObject {{QStringLiteral("query"),
                           QJsonObject {{QStringLiteral("command"), QStringLiteral("validateLogin")}}}},
             QJsonObject {{QStringLiteral("body"), QStringLiteral("<corvaview><username>someone.else@example.com"
                                                                  "</username><voipUser>v</voipUser></corvaview>")},
                          {QStringLiteral("content_length"), QStringLiteral("5000")}}),
    };
    // Each round signs in again with the standard replies and then installs one failing rule, so
    // the account is known to be valid before the failure.
    for (const QJsonObject &r : transient) {
        m_peer.setRules(QJsonArray());
        QVERIFY(signIn());
        m_peer.setRules(QJsonArray{r});
        Requester requester;
        QSignalSpy validate(m_xps, &Xps::SignalXpsValidateAccount);
        QSignalSpy lock(m_xps, &Xps::SignalXpsLock);
        // The command in the rule decides which call is made, so a case can be added to the list
        // without touching the loop, as long as it is about lock or validateLogin.
        if (r.value(QStringLiteral("match"))
                .toObject()
                .value(QStringLiteral("query"))
                .toObject()
                .value(QStringLiteral("command"))
            == QLatin1String("lock"))
            m_xps->lock(&requester);
        else
            m_xps->validateLogin(kUser, QStringLiteral("pw"), &requester, QString());
        QVERIFY(validate.wait(5000));
        QTest::qWait(100);
        QCOMPARE(validate.count(), 1);
        // A lock answered with "not logged in" is reported as a sign-in result in place of a lock
        // result. That holds for the signal and for the requester, which receives ValidateAccount.
        QCOMPARE(lock.count(), 0);
        // The cases end in different codes, none of which is a refusal of the credentials. The
        // test accepts this set and does not tie a code to a case.
        QVERIFY(QList<int>({99, 421, -1}).contains(validate.at(0).at(1).toInt()));
        QCOMPARE(requester.calls, QStringList{QStringLiteral("ValidateAccount")});
        QVERIFY(m_xps->account().validated);
        QCOMPARE(m_xps->account().username, kUser);
    }
    // The service refusing the credentials forgets them.
    m_peer.setRules(
        QJsonArray {commandRule(QStringLiteral("validateLogin"), QStringLiteral("<error>403 Wrong password</error>"))});
    QSignalSpy validate(m_xps, &Xps::SignalXpsValidateAccount);
    m_xps->validateLogin(kUser, QStringLiteral("bad"), nullptr, QString());
    QVERIFY(validate.wait(5000));
    // The code is the number at the start of the error text, here 403 from "403 Wrong password".
    QCOMPARE(validate.at(0).at(1).toInt(), 403);
    QVERIFY(!m_xps->account().validated);
    QVERIFY(m_xps->account().username.isEmpty());
    QCOMPARE(m_xps->lastErrorCode(), 403);
}

void TestXpsService::authUrlRedirect()
{
    // A count of 0 leaves the times entry out, so the rule goes on answering. A count of 1 makes
    // the peer use it once and then fall through to the next matching rule.
    const auto validation = [this](const QString &authurl, int times) {
        QJsonObject r
            = commandRule(QStringLiteral("validateLogin"),
                          QStringLiteral("<authurl>%1</authurl><username>ann@example.org</username>").arg(authurl));
        if (times > 0)
            r.insert(QStringLiteral("times"), times);
        return r;
    };
    // Plain http: the sign-in server is not changed on the service's word.
    m_peer.setRules(QJsonArray{validation(QStringLiteral("127.0.0.1/auth"), 0)});
    QSignalSpy validate(m_xps, &Xps::SignalXpsValidateAccount);
    m_xps->validateLogin(kUser, QStringLiteral("pw"), nullptr, QString());
    QVERIFY(validate.wait(5000));
    // Allows time for a second request, which would mean the redirect had been followed. The
    // sign-in itself still succeeds with code 0.
    QTest::qWait(200);
    QCOMPARE(m_peer.requests().size(), 1);
    QCOMPARE(validate.at(0).at(1).toInt(), 0);
    QCOMPARE(m_xps->webServerUrl(), webUrl());
    QVERIFY(m_host.customUrls.isEmpty());

    // https on the same service: followed once, and a second redirect is not followed.
    QTemporaryDir certs;
    QVERIFY(TestCertificates::make(certs.path()));
    XpsTestPeer tls;
    QVERIFY(tls.start(certs.filePath(QStringLiteral("server.pem")), certs.filePath(QStringLiteral("server.key"))));
    // Makes the client accept the freshly made server certificate, which is signed by a test
    // authority that no system store knows.
    Kr::setSetting(QStringLiteral("custom_sslCaFile"), certs.filePath(QStringLiteral("ca.pem")));
    // The first answer redirects to /first and is used up. The repeated sign-in then gets the
    // second one, which points to /second and must be ignored, otherwise the client could be sent
    // on without end.
    tls.setRules(QJsonArray {validation(QStringLiteral("localhost/first"), 1),
                             validation(QStringLiteral("localhost/second"), 0)});
    // Uses the name localhost because the redirects name that host too; to count as the same
    // service the two have to agree.
    const QUrl start(QStringLiteral("https://localhost:%1").arg(tls.port()));
    m_xps->setWebServerUrl(start);
    validate.clear();
    m_xps->validateLogin(kUser, QStringLiteral("pw"), nullptr, QString());
    QVERIFY(validate.wait(10000));
    QTest::qWait(300);
    QCOMPARE(validate.count(), 1);
    QCOMPARE(validate.at(0).at(1).toInt(), 0);
    const QList<QJsonObject> requests = tls.requests();
    QCOMPARE(requests.size(), 2);
    // The new address starts its own count, hence cmdseq=0 for the repeated sign-in.
    QVERIFY(requests.at(1)
                .value(QStringLiteral("target"))
                .toString()
                .startsWith(QStringLiteral("/first/Control?cmdseq=0&")));
    // The redirect named no port, so the port of the old address is kept and just the path is new.
    // The host hears of the change once.
    QCOMPARE(m_host.customUrls, QStringList{QStringLiteral("https://localhost:%1/first").arg(tls.port())});
    QCOMPARE(m_xps->webServerUrl().path(), QStringLiteral("/first"));

    // Another service entirely: not followed.
    tls.setRules(QJsonArray{validation(QStringLiteral("sign-in.example.net"), 0)});
    tls.clearRequests();
    validate.clear();
    m_xps->validateLogin(kUser, QStringLiteral("pw"), nullptr, QString());
    QVERIFY(validate.wait(10000));
    QTest::qWait(200);
    QCOMPARE(tls.requests().size(), 1);
    QCOMPARE(m_xps->webServerUrl().host(), QStringLiteral("localhost"));
    // The certificate folder is deleted when this function ends, so the setting must not keep
    // pointing into it.
    Kr::removeSetting(QStringLiteral("custom_sslCaFile"));
}

// Each row gives a reply and what must come of it: the code in the signal, the number
// mapServerCode turns it into, the pin left in the session and the error text. The request is made
// for "!777" each time.
void TestXpsService::accessCode_data()
{
    QTest::addColumn<QJsonObject>("reply");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("mapped");
    QTest::addColumn<QString>("pin");
    QTest::addColumn<QString>("error");
    const auto body = [](const QString &inner) {
        return QJsonObject{{QStringLiteral("body"), QStringLiteral("<corvaview>%1</corvaview>").arg(inner)}};
    };
    QTest::newRow("joined") << body(QStringLiteral("<pin>777</pin><guid>g1</guid><port>4433</port><msg>Be nice</msg>"))
                            << 0 << 0 << "777" << "";
    // The leading number becomes the code and is cut from the text: "410 No data servers" gives
    // 410 and "No data servers". The pin is dropped.
    QTest::newRow("coded error") << body(QStringLiteral("<error>410 No data servers</error>")) << 410 << 706 << ""
                                 << "No data servers";
    // Code 100 is an exception among the service errors: the pin 777 is kept although the reply
    // does not contain it.
    QTest::newRow("not started keeps the pin") << body(QStringLiteral("<error>100 Not started</error>")) << 100 << 701
                                               << "777" << "Not started";
    // Text without a leading number gets the code 99, because 0 would mean success.
    QTest::newRow("error without code") << body(QStringLiteral("<error>Forbidden</error>")) << 99 << 900 << ""
                                        << "Forbidden";
    // A written zero must not pass for success either, so it becomes 99 too. As no usable code was
    // found, the text keeps its digits.
    QTest::newRow("zero code") << body(QStringLiteral("<error>000 zero</error>")) << 99 << 900 << "" << "000 zero";
    // A page that is not the service's xml gives 99 and a message made up by the client, with the
    // code filled in.
    QTest::newRow("html error page") << QJsonObject {{QStringLiteral("status"), 500},
                                                     {QStringLiteral("html"), QStringLiteral("Internal Server Error")}}
                                     << 99 << 900 << ""
                                     << "Unknown Server Response (99).  Please try again.";
    // The connection is closed without a byte. This is -1, a failure of the line and not of the
    // service, so the pin is kept and the error text is empty.
    QTest::newRow("no answer") << QJsonObject {{QStringLiteral("close_without_reply"), true}} << -1 << 700 << "777"
                               << "";
}

void TestXpsService::accessCode()
{
    QFETCH(QJsonObject, reply);
    QFETCH(int, code);
    QFETCH(int, mapped);
    QFETCH(QString, pin);
    QFETCH(QString, error);
    m_peer.setRules(QJsonArray {
        rule(QJsonObject {{QStringLiteral("query"),
                           QJsonObject {{QStringLiteral("command"), QStringLiteral("getSessionGuidFromPin")}}}},
             reply)});
    Requester requester;
    QSignalSpy spy(m_xps, &Xps::SignalXpsSessionGuid);
    QVERIFY(KR_SUCCEEDED(m_xps->getSessionGuidFromPin(QStringLiteral("!777"), QString(), &requester)));
    QVERIFY(spy.wait(8000));
    // Leaves room for a second delivery, so that the count of 1 means something.
    QTest::qWait(100);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(requester.calls, QStringList{QStringLiteral("SessionGuid")});
    QCOMPARE(spy.at(0).at(0).toInt(), code);
    QCOMPARE(Xps::mapServerCode(code), mapped);
    const CActiveSession s = spy.at(0).at(2).value<CActiveSession>();
    QCOMPARE(s.pin, pin);
    // The session keeps the code as it was entered, with its exclamation mark, while the pin is
    // the bare number.
    QCOMPARE(s.accessCode, QStringLiteral("!777"));
    // The client's own active session must agree with the copy sent in the signal.
    QCOMPARE(m_xps->activeSession().pin, pin);
    if (code == 0) {
        QCOMPARE(spy.at(0).at(1).toString(), QString());
        QCOMPARE(s.guid, QStringLiteral("g1"));
        QCOMPARE(s.port, 4433);
        // Elements the reply leaves out keep the record's defaults.
        QCOMPARE(s.s, 2);
        QCOMPARE(s.recduration, -1);
        // The reply holds no client id, so the client has to supply one itself, and it must parse
        // as a proper uuid.
        QVERIFY(!QUuid::fromString(s.clientGuid).isNull());
        // The notice is shown before the requester hears the result.
        QCOMPARE(m_host.events.indexOf(QStringLiteral("notice:Be nice")) + 1,
                 m_host.events.indexOf(QStringLiteral("slot:SessionGuid")));
    } else {
        QCOMPARE(spy.at(0).at(1).toString(), error);
    }
}

void TestXpsService::errorsAndNotices()
{
    // While the important notice of one access code is open, the answer for another one arrives
    // and is handled completely; each signal still carries its own meeting.
    const auto pinRule = [this](const QString &pin, const QString &inner, int stallMs) {
        // Matches on the pin as well as the command, so that two requests of the same kind get
        // different answers at different times.
        return rule(QJsonObject {{QStringLiteral("query"),
                                  QJsonObject {{QStringLiteral("command"), QStringLiteral("getSessionGuidFromPin")},
                                               {QStringLiteral("pin"), pin}}}},
                    QJsonObject {{QStringLiteral("body"), QStringLiteral("<corvaview>%1</corvaview>").arg(inner)},
                                 {QStringLiteral("stall_ms"), stallMs}});
    };
    // The answer for 222 is held back by 300 ms, so it arrives while the notice that came with 111
    // is still open.
    m_peer.setRules(QJsonArray {pinRule(QStringLiteral("111"), QStringLiteral("<pin>111</pin><msg>Hi</msg>"), 0),
                                pinRule(QStringLiteral("222"), QStringLiteral("<pin>222</pin>"), 300)});
    QSignalSpy answers(m_xps, &Xps::SignalXpsSessionGuid);
    // Runs inside the notice and turns the event loop until one session signal has been raised.
    // That can only be the one for 222, because 111 is waiting for its notice to close.
    m_host.whileNoticeOpen = [&answers] { QTRY_COMPARE_WITH_TIMEOUT(answers.count(), 1, 5000); };
    QVERIFY(KR_SUCCEEDED(m_xps->getSessionGuidFromPin(QStringLiteral("111"), QString(), nullptr)));
    QVERIFY(KR_SUCCEEDED(m_xps->getSessionGuidFromPin(QStringLiteral("222"), QString(), nullptr)));
    QTRY_COMPARE_WITH_TIMEOUT(answers.count(), 2, 8000);
    // The lambda refers to the local spy, so it has to go before this function returns.
    m_host.whileNoticeOpen = nullptr;
    // 222 finishes first although it was asked second. Had the client kept the current request in
    // one shared place, 111 would now carry the data of 222.
    QCOMPARE(answers.at(0).at(2).value<CActiveSession>().accessCode, QStringLiteral("222"));
    QCOMPARE(answers.at(1).at(2).value<CActiveSession>().accessCode, QStringLiteral("111"));
    QCOMPARE(answers.at(1).at(2).value<CActiveSession>().pin, QStringLiteral("111"));

    Requester requester;
    // A coded service error.
    m_peer.setRules(QJsonArray{commandRule(QStringLiteral("lock"), QStringLiteral("<error>403 Forbidden</error>"))});
    QSignalSpy lock(m_xps, &Xps::SignalXpsLock);
    m_xps->lock(&requester);
    QVERIFY(lock.wait(5000));
    QVERIFY(!lock.at(0).at(0).toBool());
    QCOMPARE(m_xps->lastErrorCode(), 403);

    // Notices show before the requester's slot is called.
    m_peer.setRules(QJsonArray {commandRule(
        QStringLiteral("mute"),
        QStringLiteral("<iNbOuNdMsgOnce>hi &amp; all</iNbOuNdMsgOnce><iNbOuNdMsgAlways>there</iNbOuNdMsgAlways>"))});
    // The order of entries is compared exactly, so events left from the sign-in answers above have
    // to go. The Once element leads to the dialog shown once and the Always element to the
    // ordinary one, and &amp; has become a plain ampersand.
    m_host.events.clear();
    QSignalSpy mute(m_xps, &Xps::SignalXpsMute);
    m_xps->mute(QStringLiteral("s"), QStringLiteral("c"), false, &requester);
    QVERIFY(mute.wait(5000));
    QCOMPARE(m_host.events,
             (QStringList {QStringLiteral("once:E2010505: hi & all"), QStringLiteral("dialog:E2010505: there"),
                           QStringLiteral("slot:Mute")}));

    // An expired account prompts to enrol, once, and signals nothing.
    m_xps->clearEnrollPromptShown();
    m_peer.setRules(QJsonArray{commandRule(QStringLiteral("getMeetings"),
                                           QStringLiteral("<errorType>AuthenticationExpiredAccount</errorType>"))});
    m_host.events.clear();
    QSignalSpy sessions(m_xps, &Xps::SignalXpsGetSessions);
    m_xps->getMeetings(&requester);
    // Two expired answers, but a single prompt: the two events below are one dialog and one opened
    // page, not two of each.
    m_xps->getMeetings(&requester);
    QVERIFY(waitForRequests(2));
    QTest::qWait(300);
    QCOMPARE(sessions.count(), 0);
    QCOMPARE(m_host.events.size(), 2);
    QVERIFY(m_host.events.at(0).startsWith(QStringLiteral("dialog:E0010104: Your account is not active.")));
    QVERIFY(m_host.events.at(1).startsWith(
        QStringLiteral("open:http://127.0.0.1:%1/enroll?tq4=true&locale=").arg(m_peer.port())));

    // Code 412 forces the prompt and fails the request.
    m_peer.setRules(
        QJsonArray {commandRule(QStringLiteral("getMeetings"), QStringLiteral("<error>412 Expired</error>"))});
    // The prompt has already been shown and the memory of it is not cleared here. The two events
    // at the end therefore prove that code 412 overrides it.
    m_host.events.clear();
    m_xps->getMeetings(nullptr);
    // The spy is still empty from the first half, so its first entry belongs to this request.
    QVERIFY(sessions.wait(5000));
    QVERIFY(!sessions.at(0).at(0).toBool());
    QCOMPARE(m_host.events.size(), 2);
}

void TestXpsService::requesterGoneBeforeAnswer()
{
    // Just the lock answer is delayed; unlock gets the standard reply. The requester is deleted
    // before the event loop runs again, so both answers come after its end.
    m_peer.setRules(QJsonArray {rule(
        QJsonObject {{QStringLiteral("query"), QJsonObject {{QStringLiteral("command"), QStringLiteral("lock")}}}},
        QJsonObject {{QStringLiteral("stall_ms"), 300}, {QStringLiteral("body"), QStringLiteral("<corvaview/>")}})});
    auto *requester = new Requester;
    QSignalSpy lock(m_xps, &Xps::SignalXpsLock);
    QSignalSpy unlock(m_xps, &Xps::SignalXpsUnLock);
    // Two answers outstanding for the one requester: neither may reach it once it is gone.
    m_xps->lock(requester);
    m_xps->unlock(requester);
    // The client must not use this pointer any more. Its own signals are still raised with
    // success, since other listeners may be waiting for them.
    delete requester;
    QVERIFY(lock.wait(5000));
    QVERIFY(lock.at(0).at(0).toBool());
    QTRY_COMPARE_WITH_TIMEOUT(unlock.count(), 1, 5000);
    QVERIFY(unlock.at(0).at(0).toBool());
}

// Reads the peer's standard lists back as records, then tries text beyond ASCII, an empty list and
// the server reply, and finishes with the effect of the server list on sign-in.
void TestXpsService::listsParse()
{
    QSignalSpy meetings(m_xps, &Xps::SignalXpsGetSessions);
    m_xps->getMeetings(nullptr);
    QVERIFY(meetings.wait(5000));
    const CPlannedSessionVector list = meetings.at(0).at(1).value<CPlannedSessionVector>();
    QCOMPARE(list.size(), 2);
    QCOMPARE(list.at(0).i, quint64(101));
    QCOMPARE(list.at(0).n, QStringLiteral("Board"));
    QCOMPARE(list.at(0).dialInText, QStringLiteral("555-1"));
    QCOMPARE(list.at(1).p, QStringLiteral("333444"));

    QSignalSpy files(m_xps, &Xps::SignalXpsListMyFiles);
    m_xps->listFiles(0, 0, QDate(), QDate(), nullptr);
    QVERIFY(files.wait(5000));
    const CArchiveList archives = files.at(0).at(1).value<CArchiveList>();
    QCOMPARE(archives.size(), 1);
    QCOMPARE(archives.at(0).fn, QStringLiteral("report.pdf"));
    // The size is compared as a 64-bit number, the type the record uses for it.
    QCOMPARE(archives.at(0).s, Q_INT64_C(2048));
    QCOMPARE(archives.at(0).ms, QStringList{QStringLiteral("m1")});

    QSignalSpy videos(m_xps, &Xps::SignalXpsGetVideos);
    m_xps->getVideos(nullptr);
    QVERIFY(videos.wait(5000));
    const CRecordedSessionVector recs = videos.at(0).at(1).value<CRecordedSessionVector>();
    QCOMPARE(recs.size(), 1);
    QCOMPARE(recs.at(0).h, QStringLiteral("rec1"));
    QCOMPARE(recs.at(0).shares, (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    QVERIFY(recs.at(0).hd && recs.at(0).hv);

    // Text beyond ASCII survives the wire and the entity decoding.
    m_peer.setRules(QJsonArray{commandRule(QStringLiteral("getMeetings"),
                                           QString::fromUtf8("<r><i>5</i><n>Caf\u00e9 &amp; \u2615</n></r>"))});
    // Drops the earlier result so that index 0 means the new answer.
    meetings.clear();
    m_xps->getMeetings(nullptr);
    QVERIFY(meetings.wait(5000));
    QCOMPARE(meetings.at(0).at(1).value<CPlannedSessionVector>().at(0).n, QString::fromUtf8("Caf\u00e9 & \u2615"));

    // An empty list is still a success.
    m_peer.setRules(QJsonArray{commandRule(QStringLiteral("file.list"), QStringLiteral("<records></records>"))});
    files.clear();
    m_xps->listFiles(0, 0, QDate(), QDate(), nullptr);
    QVERIFY(files.wait(5000));
    // The success flag and the list are checked separately, because an empty list alone would look
    // the same after a failure.
    QVERIFY(files.at(0).at(0).toBool());
    QVERIFY(files.at(0).at(1).value<CArchiveList>().isEmpty());

    QSignalSpy servers(m_xps, &Xps::SignalXpsGetClosestServers);
    m_xps->getNearestServer(QStringLiteral("east"), QStringLiteral("why"));
    QVERIFY(servers.wait(5000));
    QCOMPARE(servers.at(0).at(1).value<CServerList>().size(), 2);
    // The context text is handed back with the answer and is not sent to the service.
    QCOMPARE(servers.at(0).at(2).toString(), QStringLiteral("why"));
    // These values come from the same reply but are kept in the client, not passed in the signal.
    QCOMPARE(m_xps->serverAddresses(), (QStringList{QStringLiteral("10.9.9.1"), QStringLiteral("10.9.9.2")}));
    QCOMPARE(m_xps->supportOptions().value(1), QStringLiteral("Call me"));
    QCOMPARE(m_xps->publicIp(), QStringLiteral("203.0.113.5"));
    QCOMPARE(m_xps->dataServerPort(), quint16(4433));

    // Signing in now chooses the account's data server, which every request then names.
    QVERIFY(signIn());
    QCOMPARE(m_xps->getDataServer().name, QStringLiteral("east"));
    m_peer.clearRequests();
    m_xps->getVideos(nullptr);
    QVERIFY(waitForRequests(1));
    QVERIFY(m_peer.requests().at(0).value(QStringLiteral("target")).toString().contains(
        QStringLiteral("&locationkey=LK%2Bkey&server=east&eMail=")));
    QTest::qWait(100);
    // The choice outlives the test and init() does not undo it. Left in place, later requests
    // would go on naming server=east.
    m_xps->setDataServer(CServer());
}

void TestXpsService::serverRepliesFailing()
{
    // The spy may be created after the call because the answer is delivered by the event loop,
    // which first runs in wait().
    m_xps->getNearestServer(QStringLiteral("east"), QString());
    QSignalSpy servers(m_xps, &Xps::SignalXpsGetClosestServers);
    QVERIFY(servers.wait(5000));
    // Kept as the reference for the failures below, which must leave this list as it is.
    const QStringList addresses = m_xps->serverAddresses();
    QCOMPARE(m_xps->dataServers().size(), 2);

    // A failing answer keeps every server value and says why.
    m_peer.setRules(
        QJsonArray {commandRule(QStringLiteral("getNearestServer"), QStringLiteral("<error>410 None</error>"))});
    servers.clear();
    m_xps->getNearestServer(QStringLiteral("east"), QString());
    QVERIFY(servers.wait(5000));
    QVERIFY(!servers.at(0).at(0).toBool());
    // The fourth argument is the client's own wording for code 410, not the word None from the
    // reply.
    QCOMPARE(servers.at(0).at(3).toString(), QStringLiteral("No Data Servers Available"));
    QCOMPARE(m_xps->dataServers().size(), 2);
    QCOMPARE(m_xps->serverAddresses(), addresses);
    m_peer.setRules(
        QJsonArray {rule(QJsonObject {{QStringLiteral("query"),
                                       QJsonObject {{QStringLiteral("command"), QStringLiteral("getNearestServer")}}}},
                         QJsonObject {{QStringLiteral("status"), 500},
                                      {QStringLiteral("html"), QStringLiteral("Internal Server Error")}})});
    servers.clear();
    m_xps->getNearestServer(QStringLiteral("east"), QString());
    QVERIFY(servers.wait(5000));
    // An error page is reported like a server that cannot be reached, with the address on a second
    // line so that the user can see what was tried.
    QCOMPARE(servers.at(0).at(3).toString(),
             QStringLiteral("Could Not Connect to the Web Server\n'http://127.0.0.1:%1'").arg(m_peer.port()));

    // Options without an id share the entry 0 (the later one wins); an ips element that holds no
    // ip item empties the address list.
    m_peer.setRules(QJsonArray {commandRule(
        QStringLiteral("getNearestServer"),
        QStringLiteral("<supportOptions><supportOption><reason>A</reason></supportOption><supportOption>"
                       "<reason>B</reason></supportOption></supportOptions><ips><none/></ips>"))});
    servers.clear();
    m_xps->getNearestServer(QStringLiteral("east"), QString());
    QVERIFY(servers.wait(5000));
    QVERIFY(servers.at(0).at(0).toBool());
    QCOMPARE(m_xps->supportOptions().size(), 1);
    // Both options lack an id and land on 0, so the second overwrites the first: "A" is replaced
    // by "B".
    QCOMPARE(m_xps->supportOptions().value(0), QStringLiteral("B"));
    QVERIFY(m_xps->serverAddresses().isEmpty());
    // Fetches the standard lists again, since the reply above emptied the addresses and left a
    // single support option.
    m_peer.setRules(QJsonArray());
    servers.clear();
    m_xps->getNearestServer(QStringLiteral("east"), QString());
    QVERIFY(servers.wait(5000));

    // An empty skin element whose brand is TQ5 still gives the skin "tq".
    m_peer.setRules(QJsonArray {
        commandRule(QStringLiteral("validateLogin"), QStringLiteral("<skin></skin><username>u</username>"))});
    QVERIFY(signIn());
    QCOMPARE(m_xps->account().skin, QStringLiteral("tq"));

    // Choosing the server already chosen changes nothing.
    CServer east;
    east.id = 2;
    east.name = QStringLiteral("east");
    QCOMPARE(m_xps->setDataServer(east), KR_S_OK);
    // KR_S_FALSE tells the caller that nothing changed, and it is still a success code.
    QCOMPARE(m_xps->setDataServer(east), KR_S_FALSE);
    m_xps->setDataServer(CServer());
}

// Follows transfers down to the bytes: a download, a text sent as a file, and a picture. In each
// case the command returns a ticket first, and a second request to the named file server moves the
// data.
void TestXpsService::downloadAndUpload()
{
    const QString fs = fileServerXml();
    m_peer.setRules(QJsonArray {
        commandRule(QStringLiteral("file.getDownloadKey"), fs + QStringLiteral("<did>9</did><h>hh</h><key>kk</key>")),
        commandRule(QStringLiteral("file.uploadForSupport"), fs + QStringLiteral("<handle>/upload/s-1</handle>")),
        rule(QJsonObject {{QStringLiteral("path"), QStringLiteral("/file/hh")}},
             QJsonObject {{QStringLiteral("body_pattern"), 5000},
                          {QStringLiteral("content_type"), QStringLiteral("application/octet-stream")}}),
        rule(QJsonObject {{QStringLiteral("path"), QStringLiteral("/upload/s-1")},
                          {QStringLiteral("method"), QStringLiteral("POST")}},
             QJsonObject {{QStringLiteral("body"), QStringLiteral("<corvaview/>")}}),
    });
    const QString local = m_files.filePath(QStringLiteral("got.bin"));
    Requester requester;
    QSignalSpy download(m_xps, &Xps::SignalXpsDownloadFile);
    QVERIFY(KR_SUCCEEDED(m_xps->getDownloadKey(9, QStringLiteral("hh"), local, nullptr, &requester)));
    QVERIFY(download.wait(8000));
    QVERIFY(download.at(0).at(0).toBool());
    QCOMPARE(requester.calls, QStringList{QStringLiteral("DownloadFile")});
    QFile got(local);
    QVERIFY(got.open(QIODevice::ReadOnly));
    const QByteArray bytes = got.readAll();
    QCOMPARE(bytes.size(), 5000);
    // The peer fills the body by position: byte 0 is 3, byte 1 is 10, and byte 36 is 255 modulo
    // 251, which is 4. As the pattern repeats every 251 bytes, a 1024-byte block that is lost or
    // doubled shifts it and is noticed. The cast is needed because char may be signed.
    for (int i = 0; i < bytes.size(); ++i)
        QCOMPARE(uchar(bytes.at(i)), uchar((i * 7 + 3) % 251));
    // The path is built from the ticket: h gives /file/hh, the key follows the question mark
    // without a name, and did becomes id=9.
    QCOMPARE(m_peer.requests().at(1).value(QStringLiteral("target")).toString(), QStringLiteral("/file/hh?kk&id=9"));

    // A text upload goes through a temporary file that is gone afterwards.
    m_peer.clearRequests();
    QSignalSpy upload(m_xps, &Xps::SignalXpsUploadFile);
    QVERIFY(KR_SUCCEEDED(m_xps->uploadFileForSupport(QStringLiteral("log.txt"), QStringLiteral("LogWindow"),
                                                     QStringLiteral("d"), QStringLiteral("line one\r\n"), nullptr)));
    QVERIFY(upload.wait(8000));
    QVERIFY(upload.at(0).at(0).toBool());
    const CProgressInfo info = upload.at(0).at(1).value<CProgressInfo>();
    QCOMPARE(info.handle, QStringLiteral("/upload/s-1"));
    QCOMPARE(info.text3, QStringLiteral("LogWindow"));
    // Eight letters and spaces plus carriage return and line feed make 10 bytes, so line ends must
    // not be converted on the way into the temporary file.
    QCOMPARE(info.size, qint64(10));
    // The mark that the local file belongs to the client. It is what separates the temporary copy
    // from a user's own file, which must survive its upload.
    QVERIFY(info.deleteAfter);
    QVERIFY(info.startTime > 0);
    // The file has to be gone by the time the signal is seen, with no further waiting.
    QVERIFY(!QFile::exists(info.localFile));
    const QList<QJsonObject> requests = m_peer.requests();
    QCOMPARE(requests.size(), 2);
    QCOMPARE(requests.at(1).value(QStringLiteral("method")).toString(), QStringLiteral("POST"));
    // Looks for the text inside the body instead of comparing the whole, so whatever the transport
    // puts around the content does not matter.
    QVERIFY(QByteArray::fromBase64(requests.at(1).value(QStringLiteral("body_b64")).toString().toLatin1())
                .contains("line one\r\n"));

    // A picture goes up as PNG.
    m_peer.clearRequests();
    upload.clear();
    QPixmap picture(8, 8);
    picture.fill(Qt::red);
    QVERIFY(KR_SUCCEEDED(m_xps->uploadPixmapForSupport(QStringLiteral("shot.png"), QStringLiteral("Screenshot"),
                                                       QString(), picture, nullptr)));
    QVERIFY(upload.wait(8000));
    QVERIFY(upload.at(0).at(0).toBool());
    QVERIFY(!QFile::exists(upload.at(0).at(1).value<CProgressInfo>().localFile));
    // The first four bytes of every PNG file. The escape ends before the P because P is not a
    // hexadecimal digit.
    QVERIFY(QByteArray::fromBase64(m_peer.requests().at(1).value(QStringLiteral("body_b64")).toString().toLatin1())
                .contains("\x89PNG"));
}

// Takes a transfer through its points of failure after the command was accepted: no file server,
// an unwritable target, a vanished source and a ticket without a key. Two layers could each report
// such an error, so the tests insist on a single signal.
void TestXpsService::fileServerUnreachable()
{
    quint16 closed = 0;
    {
        // Listening on port 0 makes the system pick a free port, and leaving the block closes it
        // again. The result is a port where a connection is refused at once.
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
        closed = probe.serverPort();
    }
    m_peer.setRules(QJsonArray{commandRule(
        QStringLiteral("file.getDownloadKey"),
        QStringLiteral("<fsDns>127.0.0.1</fsDns><fsPort>%1</fsPort><did>9</did><h>hh</h><key>kk</key>").arg(closed))});
    Requester requester;
    QSignalSpy download(m_xps, &Xps::SignalXpsDownloadFile);
    m_xps->getDownloadKey(9, QStringLiteral("hh"), m_files.filePath(QStringLiteral("never.bin")), nullptr, &requester);
    QVERIFY(download.wait(8000));
    // A second report would come shortly after the first, so the count is taken a little later.
    QTest::qWait(300);
    QCOMPARE(download.count(), 1);
    QVERIFY(!download.at(0).at(0).toBool());
    QCOMPARE(requester.calls, QStringList{QStringLiteral("DownloadFile")});

    // The local file cannot be written: the transport ends the download, and that is the one signal.
    m_peer.setRules(QJsonArray{commandRule(QStringLiteral("file.getDownloadKey"),
                                           fileServerXml() + QStringLiteral("<did>9</did><h>hh</h><key>kk</key>"))});
    download.clear();
    requester.calls.clear();
    AnswerDialogs dialogs;
    // The transport shows an error box in this case, which would otherwise wait for a click. The
    // seam is removed again below because the object is local.
    Kr::setDialogSeam(&dialogs);
    m_xps->getDownloadKey(9, QStringLiteral("hh"), QStringLiteral("/nonexistent-folder/x.bin"), nullptr, &requester);
    QVERIFY(download.wait(5000));
    QTest::qWait(300);
    Kr::setDialogSeam(nullptr);
    QCOMPARE(download.count(), 1);
    QVERIFY(!download.at(0).at(0).toBool());
    QCOMPARE(requester.calls, QStringList{QStringLiteral("DownloadFile")});
    QCOMPARE(dialogs.texts.size(), 1);

    // The file to upload is gone when the ticket arrives: one failure, not two.
    const QString doomed = m_files.filePath(QStringLiteral("doomed.txt"));
    {
        QFile f(doomed);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("bytes");
    }
    // The ticket is delayed by 300 ms so that the file can be removed between the check at the
    // start and the moment it is opened for sending.
    m_peer.setRules(QJsonArray{rule(
        QJsonObject{{QStringLiteral("query"), QJsonObject{{QStringLiteral("command"), QStringLiteral("file.upload")}}}},
        QJsonObject{{QStringLiteral("stall_ms"), 300},
                    {QStringLiteral("body"),
                     QStringLiteral("<corvaview>%1<handle>/upload/u-1</handle></corvaview>").arg(fileServerXml())}})});
    QSignalSpy upload(m_xps, &Xps::SignalXpsUploadFile);
    Kr::setDialogSeam(&dialogs);
    // Succeeds because the file still exists here; its loss can only be reported through the
    // signal.
    QVERIFY(KR_SUCCEEDED(m_xps->uploadFile(QString(), QString(), {}, doomed, nullptr)));
    QVERIFY(QFile::remove(doomed));
    QVERIFY(upload.wait(5000));
    QTest::qWait(300);
    Kr::setDialogSeam(nullptr);
    QCOMPARE(upload.count(), 1);
    QVERIFY(!upload.at(0).at(0).toBool());

    // No key: nothing to fetch, a failure.
    m_peer.setRules(QJsonArray{commandRule(QStringLiteral("file.getDownloadKey"), QStringLiteral("<did>9</did>"))});
    download.clear();
    m_xps->getDownloadKey(9, QStringLiteral("hh"), m_files.filePath(QStringLiteral("never.bin")), nullptr, nullptr);
    QVERIFY(download.wait(5000));
    QVERIFY(!download.at(0).at(0).toBool());
}

// Covers the sources an upload can have: a missing file, an empty file, an empty text and a null
// picture. Each is refused in the call itself, with -1 to the progress object and no request.
void TestXpsService::emptyUploadRefused()
{
    const QString empty = m_files.filePath(QStringLiteral("empty.txt"));
    {
        QFile f(empty);
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    Progress progress;
    m_host.events.clear();
    QCOMPARE(m_xps->uploadFile(QString(), QString(), {}, m_files.filePath(QStringLiteral("missing.txt")), &progress),
             KR_E_FAIL);
    QCOMPARE(m_xps->uploadForSupport(QStringLiteral("e"), QStringLiteral("f"), QString(), empty, &progress), KR_E_FAIL);
    QCOMPARE(m_xps->uploadFileForSupport(QStringLiteral("e"), QStringLiteral("f"), QString(), QString(), &progress),
             KR_E_FAIL);
    QCOMPARE(m_xps->uploadPixmapForSupport(QStringLiteral("e"), QStringLiteral("f"), QString(), QPixmap(), &progress),
             KR_E_FAIL);
    QCOMPARE(progress.statuses, (QList<int>{-1, -1, -1, -1}));
    // The message names the file without its folder.
    QCOMPARE(m_host.events.at(0),
             QStringLiteral("dialog:E1010203: Invalid or empty file cannot be uploaded: 'missing.txt'"));
    QTest::qWait(100);
    QCOMPARE(m_peer.requests().size(), 0);
}

void TestXpsService::timeoutDeliveredOnceAndRedacted()
{
    // Below the 2500 ms for which the peer holds its answers back, so these requests run out of
    // time first.
    KrConnection::setTimeouts(1000, 1000);
    m_peer.setRules(QJsonArray {
        rule(
            QJsonObject {{QStringLiteral("query"),
                          QJsonObject {{QStringLiteral("command"), QStringLiteral("getSessionGuidFromPin")}}}},
            QJsonObject {{QStringLiteral("stall_ms"), 2500}, {QStringLiteral("body"), QStringLiteral("<corvaview/>")}}),
        rule(
            QJsonObject {{QStringLiteral("query"),
                          QJsonObject {{QStringLiteral("command"), QStringLiteral("recorder.record")}}}},
            QJsonObject {{QStringLiteral("stall_ms"), 2500}, {QStringLiteral("body"), QStringLiteral("<corvaview/>")}}),
    });
    Requester requester;
    QSignalSpy guid(m_xps, &Xps::SignalXpsSessionGuid);
    m_xps->getSessionGuidFromPin(QStringLiteral("777"), QStringLiteral("otp-secret"), &requester);
    QVERIFY(guid.wait(5000));
    // The timeout came after about 1000 ms and the peer answers at 2500 ms. This wait reaches past
    // that point, so a late reply that was still processed would show as a second signal.
    QTest::qWait(2500);
    QCOMPARE(guid.count(), 1);
    QCOMPARE(guid.at(0).at(0).toInt(), -1);
    QCOMPARE(requester.calls, QStringList{QStringLiteral("SessionGuid")});

    CRecordedSession rec;
    rec.ac = QStringLiteral("1");
    // A recorder command that times out raises this signal in addition to its usual result, each
    // of them once.
    QSignalSpy timedOut(m_xps, &Xps::SignalXPSRecorderCommandTimeOut);
    QSignalSpy started(m_xps, &Xps::SignalXpsStartRecording);
    m_xps->startRecording(rec, nullptr);
    QVERIFY(started.wait(5000));
    QTest::qWait(2500);
    QCOMPARE(timedOut.count(), 1);
    QCOMPARE(started.count(), 1);
    QVERIFY(!started.at(0).at(0).toBool());
    // Timeouts apply to all connections and init() does not set them, so the usual values are
    // restored here.
    KrConnection::setTimeouts(3000, 3000);

    QTest::qWait(100);
    const QString log = LogWindow::instance()->messages();
    QVERIFY(log.contains(QStringLiteral("Xps: Timeout(")));
    QVERIFY(log.contains(QStringLiteral("locationkey=***")));
    // Only the value is masked: the parameter's name and its neighbours stay readable, which keeps
    // the log useful. The next two checks search for the secrets themselves.
    QVERIFY(log.contains(QStringLiteral("&otp=***&mic=Mic%201&speaker=Speaker%20%C3%A9'")));
    QVERIFY(!log.contains(QStringLiteral("LK%2Bkey")));
    QVERIFY(!log.contains(QStringLiteral("otp-secret")));
}

void TestXpsService::httpsNeverFallsBackToHttp()
{
    m_xps->setWebServerUrl(QUrl(QStringLiteral("https://127.0.0.1:%1").arg(m_peer.port())));
    // With encryption switched off an https address cannot be served, and the request has to fail
    // instead of going out in plain form.
    m_xps->SlotSslEnabled(false);
    const quint64 seq = m_xps->sequenceNumber();
    QCOMPARE(m_xps->getMeetings(nullptr), KR_E_FAIL);
    // The number is used up although nothing was sent. This differs from the calls refused in
    // sequenceAndRefusals, which fail before one is taken.
    QCOMPARE(m_xps->sequenceNumber(), seq + 1);
    // Nor is a request handed to a raw tcp connection, where nothing would write or answer it.
    m_xps->setWebServerUrl(QUrl(QStringLiteral("tcp://127.0.0.1:%1").arg(m_peer.port())));
    // Compared again after the failed call, to show that no connection object is left behind for
    // an unsuitable scheme.
    const int open = KrConnection::activeCount();
    QCOMPARE(m_xps->getMeetings(nullptr), KR_E_FAIL);
    QCOMPARE(KrConnection::activeCount(), open);
    m_xps->setWebServerUrl(QUrl(QStringLiteral("https://127.0.0.1:%1").arg(m_peer.port())));
    QTest::qWait(200);
    QCOMPARE(m_peer.requests().size(), 0);
    // A support text that cannot be sent leaves no temporary copy of itself behind.
    const QByteArray oldTmp = qgetenv("TMPDIR");
    const QString tmp = m_files.filePath(QStringLiteral("tmp"));
    QVERIFY(QDir().mkpath(tmp));
    qputenv("TMPDIR", tmp.toLocal8Bit());
    const long hr = m_xps->uploadFileForSupport(QStringLiteral("log.txt"), QStringLiteral("LogWindow"), QString(),
                                                QStringLiteral("private log"), nullptr);
    qputenv("TMPDIR", oldTmp);
    // The address is https and encryption is still off, so the call itself reports the failure.
    QVERIFY(KR_FAILED(hr));
    QCOMPARE(QDir(tmp).entryList(QDir::Files), QStringList());

    // Base URLs leave out only the scheme's own port.
    QString base;
    // 443 is the usual port of https and disappears from the base address. The next two cases keep
    // port 80 with https and drop it with http.
    m_xps->setWebServerUrl(QUrl(QStringLiteral("https://h.example:443/p")));
    m_xps->getWebServerBaseUrl(base);
    QCOMPARE(base, QStringLiteral("https://h.example/p"));
    m_xps->setWebServerUrl(QUrl(QStringLiteral("https://h.example:80")));
    m_xps->getWebServerBaseUrl(base);
    QCOMPARE(base, QStringLiteral("https://h.example:80"));
    m_xps->setWebServerUrl(QUrl(QStringLiteral("http://h.example:80")));
    m_xps->getWebServerBaseUrl(base);
    QCOMPARE(base, QStringLiteral("http://h.example"));

    // The service's pages carry the language and the user, encoded.
    m_host.events.clear();
    m_xps->openRecordingsPage();
    m_xps->openAccountPage();
    // Takes whoever is signed in at this point, so the test does not depend on which sign-in came
    // last.
    const QString user = Xps::percentEncode(m_xps->account().username);
    QCOMPARE(m_host.events, (QStringList{
        QStringLiteral("open:http://h.example:80/recordings?tq4=true&locale=en&eMail=") + user,
        QStringLiteral("open:http://h.example:80/account?tq4=true&locale=en&eMail=") + user}));
}

// The mode is handed to the echo peer, and an empty one stands for no listener at all. An echo
// that arrives in pieces must pass, so the client has to collect bytes until it has as many as it
// sent.
void TestXpsService::connectivityTest_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("passed");
    QTest::newRow("echo") << "echo" << true;
    QTest::newRow("nothing comes back") << "silent" << false;
    QTest::newRow("other bytes come back") << "garble" << false;
    QTest::newRow("echo in pieces") << "pieces" << true;
    QTest::newRow("part of the echo, then closed") << "short" << false;
    QTest::newRow("nobody listens") << "" << false;
}

// The call itself succeeds in each case, even with nobody listening; the outcome comes later
// through the receiver's slot.
void TestXpsService::connectivityTest()
{
    QFETCH(QString, mode);
    QFETCH(bool, passed);
    XpsEchoPeer echo;
    quint16 port = 0;
    if (mode.isEmpty()) {
        // The probe closes at the end of this block, which leaves a port number without a
        // listener.
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
        port = probe.serverPort();
    } else {
        QVERIFY(echo.start(mode));
        port = echo.port();
    }
    Kr::setSetting(QStringLiteral("custom_testserver_echoport"), int(port));
    Requester receiver;
    QCOMPARE(m_xps->startConnectivityTest(QStringLiteral("probe"), &receiver), KR_S_OK);
    QTRY_COMPARE_WITH_TIMEOUT(receiver.calls.size(), 1, 8000);
    // Catches a second result, for instance one from a timer that was not stopped after the first.
    QTest::qWait(200);
    QCOMPARE(receiver.calls.size(), 1);
    QCOMPARE(receiver.last.at(0).toBool(), passed);
    // A message is present exactly when the test failed, so the two values must be equal.
    QCOMPARE(receiver.last.at(1).toString().isEmpty(), passed);
    QCOMPARE(receiver.last.at(2).toString(), QStringLiteral("probe"));
    Kr::removeSetting(QStringLiteral("custom_testserver_echoport"));
}

// Without a scheme the web server is spoken to over https; plain http only when written so.
void TestXpsService::webServerDefaultsToHttps()
{
    // A value left under one of these keys would hide the default, so they are removed before the
    // test and again after it.
    const QStringList keys{QStringLiteral("custom_webserver_url"), QStringLiteral("pref_acctServer"),
                           QStringLiteral("file__xps")};
    for (const QString &k : keys)
        Kr::removeSetting(k);
    QCOMPARE(Xps::configuredWebServerUrl(), QUrl(QStringLiteral("https://www.dunmere.com:443")));
    Kr::setSetting(QStringLiteral("file__xps"), QStringLiteral("web.example.org:8443/base"));
    // An address without a scheme gets https, and its port and path are kept.
    QCOMPARE(Xps::configuredWebServerUrl(), QUrl(QStringLiteral("https://web.example.org:8443/base")));
    Kr::setSetting(QStringLiteral("custom_webserver_url"), QStringLiteral("http://plain.example.org"));
    // file__xps is still set here, so this also shows that custom_webserver_url goes first. The
    // port that was left out is filled in as 80.
    QCOMPARE(Xps::configuredWebServerUrl(), QUrl(QStringLiteral("http://plain.example.org:80")));
    for (const QString &k : keys)
        Kr::removeSetting(k);
}

// Credentials sent to a plain-http server: the user is told once for that address, and the log
// says so; an https server gives no warning.
void TestXpsService::plainHttpSignInWarnsOnce()
{
    // Earlier tests have signed in at the peer's address already. Moving to another address and
    // back makes it count as newly set, so the warning is due again.
    m_xps->setWebServerUrl(QUrl(QStringLiteral("https://127.0.0.1:1")));
    m_xps->setWebServerUrl(webUrl());
    m_host.unencrypted.clear();
    QVERIFY(signIn());
    QVERIFY(signIn());
    // Two sign-ins, one warning: it belongs to the address and not to the single request.
    QCOMPARE(m_host.unencrypted.size(), 1);
    const QString expected = QStringLiteral("The web server http://127.0.0.1:%1 is reached over plain http: your "
                                            "password and location key travel unencrypted.")
                                 .arg(m_peer.port());
    // Compares just the beginning, so the text may go on after this sentence.
    QVERIFY2(m_host.unencrypted.at(0).startsWith(expected), qPrintable(m_host.unencrypted.at(0)));
    QTest::qWait(100); // log lines reach the window through its event queue
    QVERIFY(LogWindow::instance()->messages().contains(QStringLiteral("Xps: Warning: ") + expected));

    m_xps->setWebServerUrl(QUrl(QStringLiteral("https://127.0.0.1:1")));
    QSignalSpy refused(m_xps, &Xps::SignalXpsValidateAccount);
    m_xps->validateLogin(kUser, QStringLiteral("pw 1"), nullptr, QString());
    // Nothing is expected to listen on port 1, so the sign-in ends in an error. The signal marks
    // the point by which a warning would have been given.
    QVERIFY(refused.wait(5000));
    QCOMPARE(m_host.unencrypted.size(), 1);
    // Set again, the plain address warns again.
    m_xps->setWebServerUrl(webUrl());
    QVERIFY(signIn());
    QCOMPARE(m_host.unencrypted.size(), 2);
}

// A sign-in reply nested 40,000 levels deep (a hostile server or a man in the middle) is read
// without running out of stack: the account's fields outside the nesting still arrive.
void TestXpsService::deeplyNestedSignInReply()
{
    const int depth = 40000;
    // 40,000 opening tags of 3 characters and as many closing tags of 4 make 280,000 characters. A
    // reader that calls itself once per level would need as many stack frames as there are levels.
    const QString nested = QStringLiteral("<a>").repeated(depth) + QStringLiteral("</a>").repeated(depth);
    // The marker %1 occurs twice and arg() replaces both, so the nesting appears once inside
    // urlsync_snr, followed by an x, and once directly under the root.
    m_peer.setRules(QJsonArray{commandRule(
        QStringLiteral("validateLogin"),
        QStringLiteral("<username>ann@example.org</username><alias>Deep</alias><urlsync_snr>%1x</urlsync_snr>%1")
            .arg(nested))});
    QSignalSpy validate(m_xps, &Xps::SignalXpsValidateAccount);
    QVERIFY(KR_SUCCEEDED(m_xps->validateLogin(kUser, QStringLiteral("pw 1"), nullptr, QString())));
    QVERIFY(validate.wait(10000));
    QCOMPARE(validate.at(0).at(1).toInt(), 0);
    QCOMPARE(m_xps->account().alias, QStringLiteral("Deep"));
    // Just the element's own text counts. The nested tags in front of it add nothing, which leaves
    // the single x.
    QCOMPARE(m_xps->account().urlsync_snr, QStringLiteral("x"));
}

// Creates the application object, which QPixmap needs, and runs the private slots. The moc include
// below is required because classes with Q_OBJECT are defined in this source file and not in a
// header.
QTEST_MAIN(TestXpsService)
#include "tst_xps_service.moc"
