// The room page's view: which addresses it loads and remembers, the room it follows, re-submits on
// a fake clock (the timer's interval is read and its expiry run by the test), offline mode from the
// disk cache with the server gone, and the login form only on the service's page.
#include <QtNetwork/QTcpServer>
#include <QtCore/QStandardPaths>
#include <sys/stat.h>
#include <QtTest/QtTest>
#include <QtWebKit/QWebElement>

#include "qmlui/web/krnetworkmanager.h"
#include "qmlui/web/krwebcredentials.h"
#include "qmlui/web/krwebview.h"
#include "service/caccountinfo.h"
#include "service/xps.h"
#include "../fakescene.h"
#include "pageserver.h"

using KR::KrWebView;

namespace {
const QString OfflineKey = QStringLiteral("pref_offline_web_url");
}

class TestWebView : public QObject
{
    Q_OBJECT

    PageServer m_server;
    std::unique_ptr<FakeHost> m_host;
    CAccountInfo m_account;
    QString m_portal;

    // The address the view asked for last (the page's URL once a load starts).
    static QString requested(KrWebView &view) { return view.webView()->page()->mainFrame()->requestedUrl().toString(); }

    // The mode bits of a path (links not followed).
    static int modeOf(const QString &path)
    {
        struct stat st;
        return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
    }
    static QString storageFolder()
    {
        return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/storage");
    }

private slots:
    void initTestCase()
    {
        // What an earlier run left with the umask's modes, before the first browser of the process.
        const QString loose = storageFolder() + QStringLiteral("/LocalStorage/https_example_0.localstorage");
        QVERIFY(QDir().mkpath(QFileInfo(loose).absolutePath()));
        QFile file(loose);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QVERIFY(::chmod(QFile::encodeName(loose).constData(), 0644) == 0);
        for (const QString &folder : {QFileInfo(loose).absolutePath(), storageFolder()})
            QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0755) == 0);
        QCOMPARE(Kr::initSettings(), 0);
        QVERIFY(m_server.start());
        KrWebCredentials::setAccountSource([this] { return m_account; });
        KrWebView::setPortalSource([this] { return m_portal; });
    }
    void cleanupTestCase()
    {
        KrWebCredentials::setAccountSource({});
        KrWebView::setPortalSource({});
    }
    void init()
    {
        m_host.reset(new FakeHost);
        m_account = CAccountInfo();
        m_portal = m_server.url("https", "/room/%1");
        Kr::removeSetting(OfflineKey);
    }
    void cleanup() { m_host.reset(); }

    void setUrlLoadsOnlyWithARoomOrOffline()
    {
        KrWebView view(KR::KrScene::instance());
        view.setUrl(m_server.url("https", "/page/a"));
        QVERIFY(!view.isLoading());
        QCOMPARE(view.pendingUrl(), m_server.url("https", "/page/a"));
        QVERIFY(requested(view).isEmpty());

        view.networkManager()->setCacheMode(QNetworkRequest::AlwaysCache);
        view.setUrl(m_server.url("https", "/page/a"));
        QVERIFY(view.isLoading());
        QCOMPARE(requested(view), m_server.url("https", "/page/a"));
    }

    void setUrlFillsTheRoomAndRefusesUndefined_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("loaded");
        QTest::addColumn<QString>("remembered");
        const QString base = m_server.url("https", "");
        QTest::newRow("room filled in") << base + "/room/%1?again=%1" << base + "/room/42?again=42"
                                        << base + "/room/42?again=42";
        QTest::newRow("undefined") << base + "/room/undefined" << QString() << QString();
        QTest::newRow("tq5Auth loaded, not remembered") << base + "/page/x?tq5Auth=abc" << base + "/page/x?tq5Auth=abc"
                                                        << QString();
        QTest::newRow("about:blank not remembered") << "about:blank" << "about:blank" << QString();
    }
    void setUrlFillsTheRoomAndRefusesUndefined()
    {
        QFETCH(QString, url);
        QFETCH(QString, loaded);
        QFETCH(QString, remembered);
        KrWebView view(KR::KrScene::instance());
        view.setCurrentAccessCode(QStringLiteral("42"));
        view.setUrl(url);
        if (loaded != QLatin1String("about:blank")) // that one finishes at once
            QVERIFY(view.isLoading()); // also when nothing was loaded
        QCOMPARE(requested(view), loaded);
        QCOMPARE(Kr::settingString(OfflineKey), remembered);
        // The page's address as it changes is remembered by the same rules.
        QSignalSpy done(view.webView(), &QWebView::loadFinished);
        if (!loaded.isEmpty() && loaded != QLatin1String("about:blank"))
            QVERIFY(done.wait(10000));
        QCOMPARE(Kr::settingString(OfflineKey), remembered);
    }

    void initializeUrlReadsTheRoomNumber_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("current");
        QTest::addColumn<bool>("loads");
        QTest::newRow("leading zeros") << "007" << "7" << true;
        QTest::newRow("plain") << "123456" << "123456" << true;
        // The design read these as room 0 or a wrapped number: now nothing is loaded.
        QTest::newRow("not a number") << "12ab" << "" << false;
        QTest::newRow("script") << "1');alert('x" << "" << false;
        QTest::newRow("overflow") << "99999999999" << "" << false;
        QTest::newRow("negative") << "-5" << "" << false;
    }
    void initializeUrlReadsTheRoomNumber()
    {
        QFETCH(QString, code);
        QFETCH(QString, current);
        QFETCH(bool, loads);
        KrWebView view(KR::KrScene::instance());
        view.initializeUrl(code, false);
        QCOMPARE(view.currentAccessCode(), current);
        QCOMPARE(!requested(view).isEmpty(), loads);
        if (loads)
            QCOMPARE(requested(view), m_server.url("https", "/room/" + current));
    }

    void initializeUrlDoesNothingWhileTheTuningWizardShows()
    {
        KrWebView view(KR::KrScene::instance());
        m_host->tunerVisible = true;
        view.initializeUrl(QStringLiteral("42"), false);
        QVERIFY(view.currentAccessCode().isEmpty());
        QVERIFY(requested(view).isEmpty());
        // blankUrl keeps the page too.
        QWebPage *page = view.webView()->page();
        view.blankUrl();
        QCOMPARE(view.webView()->page(), page);
        m_host->tunerVisible = false;
        view.blankUrl();
        QVERIFY(view.webView()->page() != page);
    }

    void noneWithoutAccountShowsBlankAndStaysFresh()
    {
        KrWebView view(KR::KrScene::instance());
        view.initializeUrl(QStringLiteral("none"), false);
        QCOMPARE(requested(view), QStringLiteral("about:blank"));
        QVERIFY(view.isFreshPage());
        // The next room loads a full address rather than a command to the blank page.
        view.initializeUrl(QStringLiteral("5"), false);
        QCOMPARE(requested(view), m_server.url("https", "/room/5"));
    }

    void aShownRoomPageGetsTheRoomAsACommand()
    {
        KrWebView view(KR::KrScene::instance());
        QSignalSpy done(view.webView(), &QWebView::loadFinished);
        view.initializeUrl(QStringLiteral("5"), false);
        QVERIFY(done.wait(10000));
        QCOMPARE(runJs(view.webView(), "document.getElementById('room').textContent"), QStringLiteral("5"));
        view.initializeUrl(QStringLiteral("0066"), false);
        QCOMPARE(runJs(view.webView(), "document.getElementById('room').textContent"), QStringLiteral("66"));
        // A code from elsewhere (the main window's enterRoom) reaches the page as a JSON string.
        const QString hostile = QStringLiteral("7\x27}); kr.errors.push(1); ({\x27a\x27:\x27");
        view.SlotEnterRoom(hostile);
        QCOMPARE(runJs(view.webView(), "document.getElementById('room').textContent"), hostile);
        QCOMPARE(runJs(view.webView(), "kr.errors.length"), QStringLiteral("0"));
        const QJsonObject last = QJsonDocument::fromJson(
            runJs(view.webView(), "kr.answers[kr.answers.length - 1]").toUtf8()).object();
        QCOMPARE(last.value("accesscode").toString(), hostile);
        QCOMPARE(last.value("action").toString(), QStringLiteral("showRoom"));
    }

    // A sign-in brings the room list's answers and the account's validation (which blanks the
    // page) in any order, a load still under way or finished: each order ends with the chosen
    // room's page shown. The steps: L the room list chose room 5, A the account was validated and
    // asks for room 5, C the validation's blanking, W the page load under way finished, P the
    // service's list of servers answered, naming the page's address (the account names none in
    // the rows that have this step: until it comes, nobody knows where the page is).
    void signInAnswersInAnyOrderShowTheRoom_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::newRow("blanked after the page showed") << "LWCL";
        QTest::newRow("blanked while the page loaded") << "LCL";
        QTest::newRow("two lists over the blanking") << "LWCLL";
        QTest::newRow("blanked between two lists") << "LLCL";
        QTest::newRow("validated, blanked, listed") << "AWCL";
        QTest::newRow("blanked twice") << "LCLWCL";
        QTest::newRow("listed, blanked, validated") << "LWCA";
        QTest::newRow("server list after the sign-in") << "CALP";
        QTest::newRow("server list after the room list") << "CLP";
        QTest::newRow("server list between the answers") << "CLPA";
        QTest::newRow("server list first") << "PCAL";
    }
    void signInAnswersInAnyOrderShowTheRoom()
    {
        QFETCH(QString, steps);
        const bool listLate = steps.contains(QLatin1Char('P'));
        m_account.validated = true;
        m_account.username = QStringLiteral("user@example.test");
        m_account.password = QStringLiteral("secret");
        m_account.sesurl = listLate ? QString() : m_server.url("https", "/room/%1");
        if (listLate)
            m_portal.clear();
        KrWebView view(KR::KrScene::instance());
        QSignalSpy done(view.webView(), &QWebView::loadFinished);
        for (const QChar step : steps) {
            switch (step.toLatin1()) {
            case 'L': view.initializeUrl(QStringLiteral("5"), false); break;
            case 'A': view.initializeUrl(QStringLiteral("5"), true); break;
            case 'C': view.SlotClearUrl(); break;
            case 'W': QVERIFY(done.wait(10000)); break;
            case 'P':
                m_portal = m_server.url("https", "/room/%1");
                emit KR::KrScene::instance()->SignalPortalKnown();
                break;
            }
        }
        const auto shown = [&] { return runJs(view.webView(), "(document.getElementById('room') || {}).textContent"); };
        QTRY_COMPARE_WITH_TIMEOUT(shown(), QStringLiteral("5"), 10000);
        QCOMPARE(view.currentAccessCode(), QStringLiteral("5"));
    }

    // The service's list of servers failed before the sign-in (a request lost on a busy machine)
    // and names the page only when asked again: the waiting page asks, and loads once it comes.
    void aPageWithoutItsAddressAsksForTheListAgain()
    {
        m_account.validated = true;
        m_account.username = QStringLiteral("user@example.test");
        m_account.password = QStringLiteral("secret");
        m_portal.clear();
        int asked = 0;
        KrWebView::setPortalRequest([&] {
            if (++asked == 2) {
                m_portal = m_server.url("https", "/room/%1");
                QTimer::singleShot(0, [] {
                    emit KR::KrScene::instance()->SignalPortalKnown();
                });
            } else {
                QTimer::singleShot(0, [] {
                    emit KR::KrScene::instance()->SignalPortalKnown();
                });
            }
            return true;
        });
        KrWebView view(KR::KrScene::instance());
        view.SlotClearUrl();
        view.initializeUrl(QStringLiteral("5"), true);
        view.initializeUrl(QStringLiteral("5"), false);
        const auto shown = [&] { return runJs(view.webView(), "(document.getElementById('room') || {}).textContent"); };
        QTRY_COMPARE_WITH_TIMEOUT(shown(), QStringLiteral("5"), 20000);
        // Once after 2 s (no answer names the page), again after 4 s; no more once it came.
        QCOMPARE(asked, 2);
        QTest::qWait(100);
        QCOMPARE(asked, 2);
        KrWebView::setPortalRequest({});
    }

    void resubmitsAfterTenThenSixtySeconds()
    {
        KrWebView view(KR::KrScene::instance());
        view.setCurrentAccessCode(QStringLiteral("1"));
        view.setUrl(m_server.url("https", "/room/%1"));
        QVERIFY(view.resubmitTimer()->isActive());
        QCOMPARE(view.resubmitTimer()->interval(), 10000);
        view.SlotTimerWeb(); // the clock reached 10 s
        QCOMPARE(view.resubmitTimer()->interval(), 60000);
        QVERIFY(view.resubmitTimer()->isActive());
        view.SlotTimerWeb();
        QCOMPARE(view.resubmitTimer()->interval(), 60000);
        QSignalSpy done(view.webView(), &QWebView::loadFinished);
        QVERIFY(done.wait(10000));
        QVERIFY(!view.resubmitTimer()->isActive());
        QCOMPARE(view.resubmitInterval(), 10000);
        QVERIFY(!view.isLoading());
    }

    void networkErrorsGoOfflineOnce()
    {
        KrWebView view(KR::KrScene::instance());
        Kr::setSettingString(OfflineKey, m_server.url("https", "/page/remembered"));
        QSignalSpy done(view.webView(), &QWebView::loadFinished);
        // Connection refused: a network-domain error that is not 203.
        quint16 closed = 0;
        {
            QTcpServer probe;
            QVERIFY(probe.listen(QHostAddress::LocalHost));
            closed = probe.serverPort();
        }
        view.webView()->load(QUrl(QStringLiteral("https://127.0.0.1:%1/nothing").arg(closed)));
        QVERIFY(done.wait(10000));
        QVERIFY(view.isOffline());
        QCOMPARE(requested(view), m_server.url("https", "/page/remembered"));
        // Offline already: nothing more happens.
        view.webView()->stop();
        view.SlotOfflineMode();
        QCOMPARE(requested(view), m_server.url("https", "/page/remembered"));
        view.SlotOnlineMode();
        QVERIFY(!view.isOffline());
    }

    void loginFormOnlyOnTheServicePage()
    {
        KrWebView view(KR::KrScene::instance());
        QVERIFY(loadPage(view.webView(), m_server.url("foreign", "/room/1")));
        const int before0 = m_server.lines("LOGIN").size();
        view.submitLoginForm(QStringLiteral("alice"), QStringLiteral("s3cret"));
        QTest::qWait(300);
        QCOMPARE(m_server.lines("LOGIN").size(), before0);
        QVERIFY(loadPage(view.webView(), m_server.url("https", "/room/1")));
        const int before = m_server.lines("LOGIN").size();
        QSignalSpy done(view.webView(), &QWebView::loadFinished);
        view.submitLoginForm(QStringLiteral("alice"), QStringLiteral("s3cret"));
        QVERIFY(done.wait(10000));
        QCOMPARE(m_server.lines("LOGIN").mid(before), QStringList{"LOGIN alice password-given"});
    }

    void localContentReadsNoFilesOrSites()
    {
        KrWebView view(KR::KrScene::instance());
        QTemporaryDir dir;
        QFile secret(dir.filePath("secret.txt"));
        QVERIFY(secret.open(QIODevice::WriteOnly));
        secret.write("secret");
        secret.close();
        QFile page(dir.filePath("page.html"));
        QVERIFY(page.open(QIODevice::WriteOnly));
        page.write("<html><body><script>var r = 'none'; try { var x = new XMLHttpRequest();"
                   "x.open('GET', 'secret.txt', false); x.send(); r = x.responseText; } catch (e) { r = 'blocked'; }"
                   "</script></body></html>");
        page.close();
        QVERIFY(loadPage(view.webView(), QUrl::fromLocalFile(page.fileName()).toString()));
        QVERIFY(runJs(view.webView(), "r") != QLatin1String("secret"));
    }

    // What the pages keep is the user's alone, as the client's other files: the folders 0700, the
    // icon database and what an earlier run left 0600.
    void pageStorageIsTheOwnersAlone()
    {
        KrWebView view(KR::KrScene::instance());
        QVERIFY(view.webView());
        const QString appData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        for (const QString &folder : QStringList{appData, storageFolder(), storageFolder() + QStringLiteral("/LocalStorage"),
                                                 storageFolder() + QStringLiteral("/Databases")})
            QCOMPARE(QString::number(modeOf(folder), 8), QStringLiteral("700"));
        for (const QString &file : {QStringLiteral("/WebpageIcons.db"), QStringLiteral("/LocalStorage/https_example_0.localstorage")})
            QCOMPARE(QString::number(modeOf(storageFolder() + file), 8), QStringLiteral("600"));
    }

    void offlineModeShowsTheCachedPageWithTheServerStopped()
    {
        // Last, as it stops the server.
        KrWebView view(KR::KrScene::instance());
        view.setCurrentAccessCode(QStringLiteral("9"));
        QSignalSpy done(view.webView(), &QWebView::loadFinished);
        view.setUrl(m_server.url("https", "/page/cached?cache=1"));
        QVERIFY(done.wait(10000));
        QVERIFY(done.last().value(0).toBool());
        QCOMPARE(Kr::settingString(OfflineKey), m_server.url("https", "/page/cached?cache=1"));
        view.webView()->setHtml(QStringLiteral("<title>elsewhere</title>"));
        m_server.stop();

        KrWebView later(KR::KrScene::instance()); // a new start: its own manager on the same disk cache
        done.clear();
        QSignalSpy laterDone(later.webView(), &QWebView::loadFinished);
        later.SlotOfflineMode();
        QVERIFY(later.isOffline());
        QVERIFY(laterDone.wait(10000));
        QCOMPARE(runJs(later.webView(), "document.title"), QStringLiteral("cached"));
    }
};

QTEST_MAIN(TestWebView)
#include "tst_webview.moc"
