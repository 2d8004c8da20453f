// The page bridge with the real engine: what each call from a trusted page does and answers, and
// that pages of other origins, plain http and refused certificates get no bridge and no credentials.
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtTest/QtTest>

#include "qmlui/data/krscene.h"
#include "qmlui/web/ikrpagebridgehost.h"
#include "qmlui/web/krwebcredentials.h"
#include "qmlui/web/krwebview.h"
#include "qmlui/web/webviewbridgeobject.h"
#include "service/caccountinfo.h"
#include "service/cplannedsession.h"
#include "pageserver.h"

using KR::KrWebView;

// Recording host for the bridge. Methods that act or ask append a short text to calls, so one list
// comparison covers which calls came, their order and their arguments. The two pure queries,
// isConnectedCall and plannedSession, leave no entry, so a test can't tell from the list whether
// they were asked.
class FakeBridgeHost : public IKrPageBridgeHost
{
public:
    QStringList calls;
    // The three flags are the answers the host gives. They start as no call running and the user
    // agreeing to everything, so a test changes just the flag it is about.
    bool connected = false;
    bool leave = true;
    bool yes = true;
    // Room 77 is the sole known one; a row that names 78 therefore takes the unknown-room path.
    QStringList rooms{QStringLiteral("77")};

    bool isConnectedCall() override { return connected; }
    bool leaveMeetingAsking() override
    {
        calls << QStringLiteral("askLeave");
        return leave;
    }
    void browserDial(const QString &text) override { calls << QStringLiteral("dial:") + text; }
    void enterRoom(const QString &code) override { calls << QStringLiteral("enterRoom:") + code; }
    bool askYesNo(const QString &title, const QString &text) override
    {
        calls << QStringLiteral("ask:%1:%2").arg(title, text);
        return yes;
    }
    // out is left as the caller passed it, so the session that reaches removeMeeting carries
    // nothing from here. That is why its entry is a bare "remove" with no room code.
    bool plannedSession(const QString &code, CPlannedSession *out) override
    {
        Q_UNUSED(out)
        return rooms.contains(code);
    }
    void removeMeeting(const CPlannedSession &) override { calls << QStringLiteral("remove"); }
    void revalidateAccount() override { calls << QStringLiteral("revalidate"); }
    void showCallInfo() override { calls << QStringLiteral("callInfo"); }
    void showAudioTuningWizard() override { calls << QStringLiteral("tuningWizard"); }
    void openUrl(const QUrl &url) override { calls << QStringLiteral("open:") + url.toString(); }
    void genericCmd(const QString &cmd) override { calls << QStringLiteral("cmd:") + cmd; }
};

class TestPageBridge : public QObject
{
    Q_OBJECT

    PageServer m_server;
    // The bridge holds the address of this object from initTestCase on, so it has to stay the same
    // object for the whole run.
    FakeBridgeHost m_host;
    CAccountInfo m_account;

    // Hands over the recorded calls and leaves an empty list behind, so a second check in the same
    // test sees only what happened since the first.
    QStringList takeCalls() { return std::exchange(m_host.calls, {}); }
    // Reads the answers the page collected, joined with a bar. A second, unexpected answer would
    // show up as "a|b" and fail a row that expects one.
    QString answers(QWebView *view) { return runJs(view, QStringLiteral("kr.answers.join('|')")); }

private slots:
    void initTestCase()
    {
        QCOMPARE(Kr::initSettings(), 0);
        QVERIFY(m_server.start());
        WebViewBridgeObject::setHost(&m_host);
        // The lambda reads m_account each time credentials are requested, so a test may fill in
        // the account after this registration and still have it used.
        KrWebCredentials::setAccountSource([this] { return m_account; });
    }
    void cleanupTestCase()
    {
        // Both hooks point into this test object. They are cleared here so that nothing can call
        // through them once it is destroyed.
        WebViewBridgeObject::setHost(nullptr);
        KrWebCredentials::setAccountSource({});
    }
    // Qt Test runs this before each test function and each data row. Assigning new values in place
    // resets flags and recorded calls while the addresses given out in initTestCase stay valid.
    void init()
    {
        m_host = FakeBridgeHost();
        m_account = CAccountInfo();
    }

    // Each row gives a script to run in the page, the host calls it must cause in this order, and
    // the answers the page must get back.
    void callsFromTheServicePage_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<QString>("answers");
        const QString none;
        QTest::newRow("revalidate") << "kr.call('doRevalidate')" << QStringList{"revalidate"} << none;
        // The host reports no running call by default, so the dial goes straight through with no
        // "askLeave" before it.
        QTest::newRow("dial outside a call") << "kr.call('dialAccessCode', '123456s')" << QStringList{"dial:123456s"}
                                             << none;
        // One page call leads to two host calls, first the room and then a command. The name
        // arrives percent-encoded, so My%20Room must come out as "My Room". The command is
        // compared as text, which also fixes its key order: ac, action, name.
        QTest::newRow("enter room") << "kr.call('enterRoom', '123456', 'My%20Room')"
                                    << QStringList{"enterRoom:123456",
                                                   "cmd:{\"ac\":\"123456\",\"action\":\"hideList\",\"name\":\"My Room\"}"}
                                    << none;
        // A quote or backslash in the name stays inside the JSON string.
        QTest::newRow("enter room, quote in name")
            << "kr.call('enterRoom', '5', 'a%22b%5Cc')"
            << QStringList{"enterRoom:5", "cmd:{\"ac\":\"5\",\"action\":\"hideList\",\"name\":\"a\\\"b\\\\c\"}"} << none;
        QTest::newRow("open https") << "kr.call('openUrl', 'https://example.invalid/a?b=c')"
                                    << QStringList{"open:https://example.invalid/a?b=c"} << none;
        // A refused address never reaches the host. The page learns of it through an answer that
        // names the action and the reason.
        QTest::newRow("open file refused")
            << "kr.call('openUrl', 'file:///etc/passwd')" << QStringList{}
            << "{\"action\":\"openUrl\",\"error\":\"only http and https addresses open\"}";
        QTest::newRow("open script refused") << "kr.call('openUrl', 'javascript:alert(1)')" << QStringList{}
                                             << "{\"action\":\"openUrl\",\"error\":\"only http and https addresses open\"}";
        // The room code serves as the title of the question. Removal follows because the user says
        // yes and the room is known.
        QTest::newRow("delete room, yes") << "kr.call('confirmDeleteRoom', '77')"
                                          << QStringList{"ask:77:Do you want to delete this room?", "remove"} << none;
        // The user is still asked and still says yes, but the lookup of 78 fails, so no "remove"
        // follows.
        QTest::newRow("delete unknown room") << "kr.call('confirmDeleteRoom', '78')"
                                             << QStringList{"ask:78:Do you want to delete this room?"} << none;
        QTest::newRow("call info") << "kr.call('showCallInfo')" << QStringList{"callInfo"} << none;
        QTest::newRow("tuning wizard") << "kr.call('showAudioTuningWizard')" << QStringList{"tuningWizard"} << none;
        QTest::newRow("command") << "kr.call('genericCmd', '{\"action\":\"showChat\",\"x\":[1,2]}')"
                                 << QStringList{"cmd:{\"action\":\"showChat\",\"x\":[1,2]}"} << none;
        // Page text is never run: a script literal is refused with an error answer.
        QTest::newRow("script literal") << "kr.call('genericCmd', \"{action:'showChat'}\")" << QStringList{}
                                        << "{\"action\":\"genericCmd\",\"error\":\"the command is not a JSON object\"}";
        // The text starts with a valid object, yet the whole string has to parse as JSON; a good
        // beginning followed by ");alert(1)" is not enough.
        QTest::newRow("command with trailing script")
            << "kr.call('genericCmd', '{\"action\":\"a\"});alert(1)')" << QStringList{}
            << "{\"action\":\"genericCmd\",\"error\":\"the command is not a JSON object\"}";
    }
    // Loads the bridge page in a new view for each row, runs the script and compares both sides,
    // the host's record and the page's answers. The script returns "ok" even for refused calls, so
    // a refusal is visible only in the answers.
    void callsFromTheServicePage()
    {
        QFETCH(QString, script);
        QFETCH(QStringList, calls);
        QFETCH(QString, answers);
        KrWebView view(KR::KrScene::instance());
        QVERIFY(loadPage(view.webView(), m_server.url("https", "/page/bridge")));
        QCOMPARE(runJs(view.webView(), script), QStringLiteral("ok"));
        QCOMPARE(takeCalls(), calls);
        // The fetched column hides the method of the same name, so this-> is needed to reach it.
        QCOMPARE(this->answers(view.webView()), answers);
    }

    // With a call running, the bridge must ask before dialing. Declining gives just "askLeave";
    // agreeing gives "askLeave" and then "dial:42".
    void dialInACallAsksFirst()
    {
        KrWebView view(KR::KrScene::instance());
        QVERIFY(loadPage(view.webView(), m_server.url("https", "/page/bridge")));
        m_host.connected = true;
        m_host.leave = false;
        runJs(view.webView(), "kr.call('dialAccessCode', '42')");
        QCOMPARE(takeCalls(), QStringList{"askLeave"});
        m_host.leave = true;
        runJs(view.webView(), "kr.call('dialAccessCode', '42')");
        QCOMPARE(takeCalls(), (QStringList{"askLeave", "dial:42"}));
    }

    // The room is a known one here, so the user's no is the only thing that can keep "remove" out
    // of the list.
    void deleteRoomDeclinedSendsNothing()
    {
        KrWebView view(KR::KrScene::instance());
        QVERIFY(loadPage(view.webView(), m_server.url("https", "/page/bridge")));
        m_host.yes = false;
        runJs(view.webView(), "kr.call('confirmDeleteRoom', '77')");
        QCOMPARE(takeCalls(), QStringList{"ask:77:Do you want to delete this room?"});
    }

    void clipboardGetsThePageText()
    {
        KrWebView view(KR::KrScene::instance());
        QVERIFY(loadPage(view.webView(), m_server.url("https", "/page/bridge")));
        // The doubled backslash leaves the escape for JavaScript to decode. The page thus passes
        // one accented letter, which the expected text spells as its two UTF-8 bytes.
        runJs(view.webView(), "kr.call('copyToClipboard', 'room 123 \\u00e9')");
        QCOMPARE(QGuiApplication::clipboard()->text(QClipboard::Clipboard), QString::fromUtf8("room 123 \xc3\xa9"));
    }

    void doneLoadingStopsTheResubmitTimerAndIsForwarded()
    {
        KrWebView view(KR::KrScene::instance());
        QVERIFY(loadPage(view.webView(), m_server.url("https", "/page/bridge")));
        // Ten seconds is far longer than the script takes, so an inactive timer afterwards means
        // it was stopped and did not simply run out.
        view.resubmitTimer()->start(10000);
        runJs(view.webView(), "kr.call('genericCmd', '{\"action\":\"DONELOADING\"}')");
        QVERIFY(!view.resubmitTimer()->isActive());
        QCOMPARE(takeCalls(), QStringList{"cmd:{\"action\":\"DONELOADING\"}"});
    }

    void pageCannotDeleteTheBridge()
    {
        KrWebView view(KR::KrScene::instance());
        QVERIFY(loadPage(view.webView(), m_server.url("https", "/page/bridge")));
        // A QPointer turns null when its object is destroyed, so it can be tested even if the
        // deletion went through.
        QPointer<WebViewBridgeObject> bridge = view.bridge();
        runJs(view.webView(), "window.webviewbridgeobject.deleteLater()");
        // deleteLater only posts an event, and processEvents does not deliver that kind. Sending
        // it explicitly makes a pending deletion happen now; without this line the test would pass
        // even if the page had succeeded.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        QVERIFY(bridge);
        // Being alive is not enough: the bridge must also still carry calls from the page.
        runJs(view.webView(), "kr.call('showCallInfo')");
        QCOMPARE(takeCalls(), QStringList{"callInfo"});
    }

    // The last two rows start at the service's https address and end elsewhere, so the bridge has
    // to be decided by where the load ends up, not by the address first asked for.
    void otherPagesGetNoBridge_data()
    {
        QTest::addColumn<QString>("url");
        QTest::newRow("other origin") << m_server.url("foreign", "/page/foreign");
        QTest::newRow("plain http, same host") << m_server.url("http", "/page/plain");
        QTest::newRow("redirected to another origin") << m_server.url("https", "/redirect/foreign");
        QTest::newRow("redirected to http") << m_server.url("https", "/redirect/tohttp");
    }
    void otherPagesGetNoBridge()
    {
        QFETCH(QString, url);
        KrWebView view(KR::KrScene::instance());
        QVERIFY(loadPage(view.webView(), url));
        QCOMPARE(runJs(view.webView(), "kr.call('doRevalidate')"), QStringLiteral("no bridge"));
        QVERIFY(takeCalls().isEmpty());
    }

    void redirectsWithinTheServiceKeepTheBridge_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("relative") << "relative";
        QTest::newRow("absolute") << "absolute";
    }
    void redirectsWithinTheServiceKeepTheBridge()
    {
        QFETCH(QString, kind);
        KrWebView view(KR::KrScene::instance());
        QVERIFY(loadPage(view.webView(), m_server.url("https", "/redirect/" + kind)));
        // The title shows that the redirect was followed, so the bridge call below is made from
        // the target page.
        QCOMPARE(runJs(view.webView(), "document.title"), QStringLiteral("target"));
        QCOMPARE(runJs(view.webView(), "kr.call('showCallInfo')"), QStringLiteral("ok"));
    }

    // Loads directly and watches the signal, because the load is expected to end with false. The
    // spy is created before the load so that an early signal is not missed.
    void loopingRedirectEnds()
    {
        KrWebView view(KR::KrScene::instance());
        QSignalSpy done(view.webView(), &QWebView::loadFinished);
        view.webView()->load(QUrl(m_server.url("https", "/redirect/loop")));
        QVERIFY(done.wait(15000));
        QCOMPARE(done.last().value(0).toBool(), false);
    }

    // The methods are called from C++, past the script engine, so hiding the object from the new
    // page would not help. Each call has to check the current page itself. With no call running, a
    // missing check would record "dial:42" at once.
    void aCallKeptFromBeforeANavigationDoesNothing()
    {
        KrWebView view(KR::KrScene::instance());
        QVERIFY(loadPage(view.webView(), m_server.url("https", "/page/bridge")));
        WebViewBridgeObject *bridge = view.bridge();
        QVERIFY(loadPage(view.webView(), m_server.url("foreign", "/page/foreign")));
        // What a queued or stored call would run now, after the page changed origin.
        bridge->dialAccessCode(QStringLiteral("42"));
        bridge->genericCmd(QStringLiteral("{\"action\":\"x\"}"));
        bridge->openUrl(QStringLiteral("https://example.invalid/"));
        QVERIFY(takeCalls().isEmpty());
    }

    void foreignFrameInsideTheServicePageCannotReachTheBridge()
    {
        KrWebView view(KR::KrScene::instance());
        QVERIFY(loadPage(view.webView(), m_server.url("https", "/page/bridge")));
        const QString foreign = m_server.url("foreign", "/page/inner");
        // Created after the first page has loaded, so the signal it waits for belongs to the load
        // of the added frame.
        QSignalSpy done(view.webView(), &QWebView::loadFinished);
        runJs(view.webView(), QStringLiteral("var f = document.createElement('iframe'); f.src = '%1';"
                                             "document.body.appendChild(f);").arg(foreign));
        QVERIFY(done.wait(10000));
        // value(0) gives null when there is no child frame, which the next check reports instead
        // of a crash.
        QWebFrame *inner = view.webView()->page()->mainFrame()->childFrames().value(0);
        QVERIFY(inner);
        QCOMPARE(inner->evaluateJavaScript("kr.call('doRevalidate')").toString(), QStringLiteral("no bridge"));
        // Reaching into the parent from another origin may throw, and the script swallows that.
        // The proof is the host's empty record, not the script's result.
        inner->evaluateJavaScript("try { parent.webviewbridgeobject.doRevalidate(); } catch (e) {}");
        QVERIFY(takeCalls().isEmpty());
    }

    void selfSignedServerIsRefused()
    {
        KrWebView view(KR::KrScene::instance());
        QSignalSpy done(view.webView(), &QWebView::loadFinished);
        view.webView()->load(QUrl(m_server.url("selfsigned", "/page/self")));
        QVERIFY(done.wait(10000));
        QCOMPARE(done.last().value(0).toBool(), false);
        // No request was logged, so the connection ended before any HTTP was sent. The server's
        // log covers the whole run, so no other test may load pages from "selfsigned".
        QVERIFY(m_server.lines("REQ selfsigned").isEmpty());
    }

    // An expected line names the server, the user name it was given ("-" for none) and the
    // outcome.
    void credentialsOnlyForTheServiceOverHttps_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<QString>("expected");
        QTest::newRow("service") << "https" << true << "AUTH https alice ok";
        QTest::newRow("not signed in") << "https" << false << "AUTH https - refused";
        QTest::newRow("other origin") << "foreign" << true << "AUTH foreign - refused";
        QTest::newRow("plain http") << "http" << true << "AUTH http - refused";
    }
    void credentialsOnlyForTheServiceOverHttps()
    {
        QFETCH(QString, which);
        QFETCH(bool, signedIn);
        QFETCH(QString, expected);
        m_account.validated = signedIn;
        m_account.username = QStringLiteral("alice");
        m_account.password = QStringLiteral("s3cret");
        // The log keeps growing over the run. Remembering its length lets mid(before) pick out the
        // lines of this row alone.
        const int before = m_server.lines("AUTH").size();
        KrWebView view(KR::KrScene::instance());
        QSignalSpy done(view.webView(), &QWebView::loadFinished);
        // The row's name becomes part of the path, for example "not signed in" gives
        // /auth/not-signed-in, so each row requests a path of its own.
        view.webView()->load(QUrl(m_server.url(which, "/auth/" + QString(QTest::currentDataTag()).replace(' ', '-'))));
        QVERIFY(done.wait(10000));
        QVERIFY(m_server.waitFor("AUTH"));
        const QStringList auth = m_server.lines("AUTH").mid(before);
        QVERIFY(!auth.isEmpty());
        // The last line counts, since a request without credentials can be logged before the one
        // that answers the challenge.
        QCOMPARE(auth.last(), expected);
        // Only a challenge from the service ever sees the account's name.
        if (which != QLatin1String("https"))
            QVERIFY(!auth.join('\n').contains("alice"));
    }

    // The server refuses this password each time, so only the limit on attempts ends the exchange.
    void rejectedCredentialsAreNotRepeatedWithoutEnd()
    {
        m_account.validated = true;
        m_account.username = QStringLiteral("alice");
        m_account.password = QStringLiteral("wrong");
        const int before = m_server.lines("AUTH").size();
        KrWebView view(KR::KrScene::instance());
        QSignalSpy done(view.webView(), &QWebView::loadFinished);
        view.webView()->load(QUrl(m_server.url("https", "/auth/wrong")));
        QVERIFY(done.wait(10000));
        // Leaves time for further attempts to arrive, so that they are counted too.
        QTest::qWait(200);
        // count matches whole lines, so requests sent without a name are left out. At least one
        // match proves the credentials were really offered; the upper bound proves that offering
        // them stops.
        const int given = m_server.lines("AUTH").mid(before).count("AUTH https alice refused");
        QVERIFY(given >= 1);
        QVERIFY(given <= KrWebCredentials::MaxAttempts);
    }
};

QTEST_MAIN(TestPageBridge)
#include "tst_pagebridge.moc"
