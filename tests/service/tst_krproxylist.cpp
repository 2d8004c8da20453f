// Proxy entries, the proxy list's choice and rotation, discovery with auto-config scripts in their
// sandbox, and the proxy login dialog.

#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>
#include <QtCore/QTemporaryDir>
#include <QtNetwork/QHostInfo>
#include <QtTest/QtTest>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include "app/core/kr.h"
#include "platform/krhresult.h"
#include "app/core/logwindow.h"
#include "service/krproxyinfo.h"
#include "service/krproxylist.h"
#include "service/krproxyscript.h"
#include "service/proxylogindialog.h"
#include "tests/support/testcertificates.h"
#include "tests/support/webservicesim.h"

namespace {
QString standInResolver(const QString &host)
{
    if (host == QHostInfo::localHostName())
        return QStringLiteral("10.9.8.7");
    return host == QLatin1String("intranet.corp.example") ? QStringLiteral("10.1.2.3") : QString();
}
} // namespace

class TestKrProxyList : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        for (const char *v : {"http_proxy", "https_proxy", "HTTP_PROXY", "HTTPS_PROXY", "no_proxy"})
            qunsetenv(v);
        QVERIFY(KR_SUCCEEDED(Kr::initSettings()));
    }
    void cleanup()
    {
        KrProxyList::clear();
        KrProxyInfo::resetRemembered();
        Kr::removeSetting(QStringLiteral("custom_proxyAutoConfigUrl"));
    }

    void entryParsing_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("https");
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("port");
        QTest::addColumn<QString>("key");
        QTest::newRow("host:port") << "p:8080" << false << "p" << 8080 << "Http Proxy p:8080 for http";
        QTest::newRow("no port") << "p" << true << "p" << 0 << "Http Proxy p for https";
        QTest::newRow("port 0 plain") << "p:0" << false << "p" << 80 << "Http Proxy p:80 for http";
        QTest::newRow("port 0 https") << "p:0" << true << "p" << 443 << "Http Proxy p:443 for https";
        QTest::newRow("leading colon") << ":81" << false << ":81" << 0 << "Http Proxy :81 for http";
    }
    void entryParsing()
    {
        QFETCH(QString, text);
        QFETCH(bool, https);
        KrProxyInfo e(KrProxyInfo::Http, text, https);
        QTEST(e.effectiveHost(), "host");
        QTEST(int(e.effectivePort()), "port");
        QTEST(e.key(), "key");
    }

    void keysOverridesAndCredentials()
    {
        KrProxyInfo direct(KrProxyInfo::Direct, QStringLiteral("ignored:1"), false);
        QCOMPARE(direct.key(), QStringLiteral("DIRECT for http"));
        QCOMPARE(direct.effectiveHost(), QString());
        KrProxyInfo e(KrProxyInfo::Http, QStringLiteral("p:80"), false);
        QCOMPARE(e.setPending(QStringLiteral("q"), 3128), KR_S_OK);
        QCOMPARE(e.key(), QStringLiteral("Http Proxy q:3128 for http"));
        QCOMPARE(e.commitPending(false), KR_S_FALSE);
        QCOMPARE(e.key(), QStringLiteral("Http Proxy p:80 for http"));
        QCOMPARE(e.setPending(QString(), 0), KR_S_FALSE);
        QCOMPARE(e.key(), QStringLiteral("DIRECT for http"));
        QCOMPARE(e.commitPending(true), KR_S_OK);
        QCOMPARE(e.effectiveType(), int(KrProxyInfo::Direct));

        // Credentials are taken only by the proxy they were typed for, and are part of its key.
        KrProxyInfo a(KrProxyInfo::Http, QStringLiteral("a:8080"), false);
        KrProxyInfo b(KrProxyInfo::Http, QStringLiteral("b:8080"), false);
        QVERIFY(!b.setCredentialsFor(QStringLiteral("a:8080"), QStringLiteral("u"), QStringLiteral("pw")));
        QVERIFY(a.setCredentialsFor(QStringLiteral("a:8080"), QStringLiteral("u"), QStringLiteral("pw")));
        QCOMPARE(a.key(), QStringLiteral("Http Proxy a:8080 for http u:pw"));
        QCOMPARE(a.logKey(), QStringLiteral("Http Proxy a:8080 for http"));
        QCOMPARE(b.userName(), QString());
        // Another entry for the same proxy (the other kind) learns them from the remembered ones.
        KrProxyInfo a2(KrProxyInfo::Http, QStringLiteral("a:8080"), true);
        QCOMPARE(a2.userName(), QStringLiteral("u"));
        QCOMPARE(a2.password(), QStringLiteral("pw"));
        // Stored scrambled, never as typed.
        QVERIFY(Kr::settingString(QStringLiteral("mem_proxyPassword")) != QStringLiteral("pw"));
        KrProxyInfo::resetRemembered();
        QCOMPARE(KrProxyInfo::rememberedPassword(QStringLiteral("a:8080")), QStringLiteral("pw"));
    }

    void candidatesRotatePerKindAndSpecificModeOverrides()
    {
        KrProxyList::setSpecific(1, QString(), 0, QString(), 0);
        KrProxyList::addCandidate(new KrProxyInfo(KrProxyInfo::Http, QStringLiteral("p1:1"), false));
        KrProxyList::addCandidate(new KrProxyInfo(KrProxyInfo::Http, QStringLiteral("h1:1"), true));
        KrProxyList::addCandidate(new KrProxyInfo(KrProxyInfo::Http, QStringLiteral("p2:1"), false));
        QCOMPARE(KrProxyList::addCandidate(new KrProxyInfo(KrProxyInfo::Http, QStringLiteral("p2:1"), false)), KR_S_FALSE);
        QCOMPARE(KrProxyList::candidateCount(), 3);
        auto host = [](bool https) {
            KrProxyInfo *e = nullptr;
            KrProxyList::proxyFor(https, &e);
            return e->effectiveHost();
        };
        QCOMPARE(host(false), QStringLiteral("p1"));
        QCOMPARE(host(true), QStringLiteral("h1"));
        KrProxyInfo *next = nullptr;
        KrProxyList::nextProxyFor(false, &next);
        QCOMPARE(host(false), QStringLiteral("p2"));
        KrProxyList::nextProxyFor(false, &next);
        QCOMPARE(host(false), QStringLiteral("p1"));
        QCOMPARE(host(true), QStringLiteral("h1"));

        // Specific mode; an empty https address means direct from that moment.
        KrProxyList::setSpecific(2, QStringLiteral("sp"), 3128, QString(), 0);
        QCOMPARE(host(false), QStringLiteral("sp"));
        QCOMPARE(host(true), QString());
        QCOMPARE(KrProxyList::accept(false), KR_S_OK);
        int mode = -1;
        KrProxyList::proxyMode(&mode);
        QCOMPARE(mode, 1);

        // A kind without any candidate goes direct, every time, also after a failure.
        KrProxyList::clear();
        KrProxyList::setSpecific(1, QString(), 0, QString(), 0);
        KrProxyList::addCandidate(new KrProxyInfo(KrProxyInfo::Http, QStringLiteral("h9:1"), true));
        QCOMPARE(host(false), QString());
        QCOMPARE(host(false), QString());
        KrProxyList::nextProxyFor(false, &next);
        QCOMPARE(host(false), QString());
        QCOMPARE(host(true), QStringLiteral("h9"));
    }

    void acceptAnnouncesTheChange()
    {
        QCOMPARE(KrProxyList::connectListener(nullptr), KR_E_INVALIDARG);
        QSignalSpy spy(KrProxyList::instance(), &KrProxyList::SignalNetworkProxyUpdated);
        QCOMPARE(KrProxyList::accept(true), KR_E_UNEXPECTED);
        KrProxyList::setSpecific(2, QStringLiteral("sp"), 1, QString(), 0);
        QCOMPARE(KrProxyList::accept(true), KR_S_OK);
        QCOMPARE(spy.count(), 1);
    }

    void saveAndLoad()
    {
        KrProxyList::setSpecific(2, QStringLiteral("sp"), 3128, QStringLiteral("sq"), 443);
        KrProxyList::accept(true);
        KrProxyList::addCandidate(new KrProxyInfo(KrProxyInfo::Http, QStringLiteral("c:1"), true));
        QCOMPARE(KrProxyList::save(), KR_S_OK);
        KrProxyList::clear();
        KrProxyList::load(2);
        KrProxyInfo *e = nullptr;
        QCOMPARE(KrProxyList::specificProxy(true, &e), KR_S_OK);
        QCOMPARE(e->key(), QStringLiteral("Http Proxy sq:443 for https"));
        QCOMPARE(KrProxyList::candidateCount(), 1);
        QCOMPARE(KrProxyList::candidate(0)->key(), QStringLiteral("Http Proxy c:1 for https"));
    }

    // Desktop-style manual text (from the environment here) and the log without credentials.
    void environmentDiscovery()
    {
        LogWindow::instance();
        qputenv("http_proxy", "http://bob:hunter2@p:80/");
        qputenv("https_proxy", "q:443");
        KrProxyList::detectProxies(QStringLiteral("web.example"));
        KrProxyList::detectProxies(QStringLiteral("web.example"));
        qunsetenv("http_proxy");
        qunsetenv("https_proxy");
        QStringList keys;
        for (int i = 0; i < KrProxyList::candidateCount(); ++i)
            keys << KrProxyList::candidate(i)->key();
        QCOMPARE(keys, QStringList({"Http Proxy p:80 for http", "DIRECT for http", "Http Proxy q:443 for https", "DIRECT for https"}));
        QTest::qWait(100); // log lines reach the window through its event queue
        QVERIFY(LogWindow::instance()->messages().contains(QStringLiteral("Environment = ")));
        QVERIFY(!LogWindow::instance()->messages().contains(QStringLiteral("hunter2")));
    }

    // KDE's manual settings, one proxy for each kind.
    void desktopDiscovery()
    {
        const QString path = QDir(QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME"))).filePath(QStringLiteral("kioslaverc"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("[Proxy Settings]\nProxyType=1\nhttpProxy=http://kp 3128\nhttpsProxy=http://ks 3129\n");
        f.close();
        KrProxyList::detectProxies(QStringLiteral("web.example"));
        QFile::remove(path);
        QStringList keys;
        for (int i = 0; i < KrProxyList::candidateCount(); ++i)
            keys << KrProxyList::candidate(i)->key();
        QCOMPARE(keys, QStringList({"Http Proxy kp:3128 for http", "DIRECT for http", "Http Proxy ks:3129 for https", "DIRECT for https"}));
    }

    // The script chooses per URL; only the standard helpers exist; a runaway script is stopped.
    void autoConfigScript()
    {
        const QByteArray pac =
            "function FindProxyForURL(url, host) {\n"
            "  if (shExpMatch(url, 'https://*') && dnsDomainIs(host, '.corp.example')) return 'PROXY sec:8443';\n"
            "  if (dnsDomainIs(host, '.corp.example')) return 'PROXY p:8080; DIRECT';\n"
            "  if (isInNet(dnsResolve(host), '127.0.0.0', '255.0.0.0')) return 'DIRECT';\n"
            "  if (isPlainHostName(host)) return 'SOCKS s:1080';\n"
            "  return 'PROXY far:3128';\n"
            "}\n";
        struct Case { const char *url; const char *host; const char *answer; };
        const Case cases[] = {{"http://a.corp.example", "a.corp.example", "PROXY p:8080; DIRECT"},
                              {"https://a.corp.example", "a.corp.example", "PROXY sec:8443"},
                              {"http://127.0.0.1", "127.0.0.1", "DIRECT"},
                              {"http://intranet", "intranet", "SOCKS s:1080"},
                              {"http://web.example", "web.example", "PROXY far:3128"}};
        for (const Case &k : cases) {
            QString answer, error;
            QVERIFY2(KrProxyScript::evaluate(pac, QLatin1String(k.url), QLatin1String(k.host), &answer, &error), qPrintable(error));
            QCOMPARE(answer, QLatin1String(k.answer));
        }
        QString answer, error;
        QElapsedTimer t;
        t.start();
        QVERIFY(!KrProxyScript::evaluate("function FindProxyForURL(u,h){ for(;;){} }", "http://x", "x", &answer, &error, 500));
        QVERIFY(t.elapsed() < 2500);
        for (const char *escape : {"print('x')", "gc()", "importExtension('qt.core')", "new XMLHttpRequest()", "load('/etc/passwd')"}) {
            const QByteArray script = QByteArray("function FindProxyForURL(u,h){ ") + escape + "; return 'DIRECT'; }";
            QVERIFY2(!KrProxyScript::evaluate(script, "http://x", "x", &answer, &error), escape);
        }

        // Discovery fetches the script from the location set for the client and adds what it says.
        WebServiceSim sim;
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("proxy.pac"));
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(pac);
        f.close();
        QVERIFY(sim.start({QJsonObject{{"match", QJsonObject{{"path", "/proxy.pac"}}},
                                       {"reply", QJsonObject{{"body_file", file}, {"content_type", "application/x-ns-proxy-autoconfig"}}}}}));
        Kr::setSetting(QStringLiteral("custom_proxyAutoConfigUrl"), QStringLiteral("http://127.0.0.1:%1/proxy.pac").arg(sim.port()));
        KrProxyList::detectProxies(QStringLiteral("a.corp.example"));
        QStringList keys;
        for (int i = 0; i < KrProxyList::candidateCount(); ++i)
            keys << KrProxyList::candidate(i)->key();
        QCOMPARE(keys, QStringList({"Http Proxy p:8080 for http", "DIRECT for http", "Http Proxy sec:8443 for https", "DIRECT for https"}));

        // A location with a password: fetched with it, logged without it, also when it fails.
        LogWindow::instance();
        KrProxyList::clear();
        Kr::setSetting(QStringLiteral("custom_proxyAutoConfigUrl"),
                       QStringLiteral("http://pacuser:pac-secret@127.0.0.1:%1/proxy.pac").arg(sim.port()));
        KrProxyList::detectProxies(QStringLiteral("a.corp.example"));
        QCOMPARE(KrProxyList::candidateCount(), 4);
        Kr::setSetting(QStringLiteral("custom_proxyAutoConfigUrl"),
                       QStringLiteral("http://pacuser:pac-secret@127.0.0.1:%1/missing.pac").arg(sim.port()));
        KrProxyList::detectProxies(QStringLiteral("a.corp.example"));
        Kr::removeSetting(QStringLiteral("custom_proxyAutoConfigUrl"));
        QTest::qWait(100); // log lines reach the window through its event queue
        const QString log = LogWindow::instance()->messages();
        QVERIFY(log.contains(QStringLiteral("pacuser@127.0.0.1")));
        QVERIFY(log.contains(QStringLiteral("ScriptDownload return code")));
        QVERIFY(!log.contains(QStringLiteral("pac-secret")));
    }

    // Each standard helper answers as auto-config scripts expect; names resolve through a stand-in
    // resolver so that nothing leaves the machine.
    void autoConfigHelpers_data()
    {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QString>("expected");
        const struct { const char *expression, *expected; } rows[] = {
            {"isPlainHostName('www')", "true"},
            {"isPlainHostName('www.corp.example')", "false"},
            {"dnsDomainIs('www.corp.example', '.corp.example')", "true"},
            {"dnsDomainIs('corp.example', '.corp.example')", "false"},
            {"localHostOrDomainIs('www', 'www.corp.example')", "true"},
            {"localHostOrDomainIs('www.corp.example', 'www.corp.example')", "true"},
            {"localHostOrDomainIs('www.other.example', 'www.corp.example')", "false"},
            {"dnsDomainLevels('www')", "0"},
            {"dnsDomainLevels('a.b.example')", "2"},
            {"dnsResolve('intranet.corp.example')", "10.1.2.3"},
            {"dnsResolve('192.0.2.7')", "192.0.2.7"},
            {"dnsResolve('nowhere.invalid')", "null"},
            {"dnsResolve('::1')", "null"},
            {"isResolvable('intranet.corp.example')", "true"},
            {"isResolvable('nowhere.invalid')", "false"},
            {"myIpAddress()", "10.9.8.7"},
            {"isInNet('intranet.corp.example', '10.0.0.0', '255.0.0.0')", "true"},
            {"isInNet('10.1.2.3', '10.1.3.0', '255.255.255.0')", "false"},
            {"isInNet('10.1.2.3', '10.1.0.0', '255.255.0.0')", "true"},
            {"isInNet('nowhere.invalid', '10.0.0.0', '255.0.0.0')", "false"},
            {"isInNet('192.168.1.300', '192.168.1.0', '255.255.255.0')", "false"},
            {"shExpMatch('http://a.example/x.pac', '*.pac')", "true"},
            {"shExpMatch('a.example', 'a?example')", "true"},
            {"shExpMatch('aXexample', 'a.example')", "false"},
            {"shExpMatch('a+b(c)', 'a+b(c)')", "true"},
            {"weekdayRange('SUN', 'SAT')", "true"},
            {"weekdayRange('XYZ')", "false"},
            {"timeRange(0, 23)", "true"},
            {"timeRange(0, 0, 23, 59)", "true"},
            {"timeRange(1, 2, 3)", "false"},
            {"dateRange('JAN', 'DEC')", "true"},
            {"dateRange(1, 31)", "true"},
            {"typeof native + typeof NativeHelpers", "undefinedundefined"},
        };
        for (const auto &row : rows)
            QTest::newRow(row.expression) << QString::fromLatin1(row.expression) << QString::fromLatin1(row.expected);
        // The clock helpers against today, in GMT: the range that holds today and the one that
        // leaves it out.
        const QDateTime now = QDateTime::currentDateTimeUtc();
        const char *days[] = {"SUN", "MON", "TUE", "WED", "THU", "FRI", "SAT"};
        const char *months[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
        const int day = now.date().dayOfWeek() % 7;
        const auto clock = [](const QString &expression, const char *expected) {
            QTest::newRow(qPrintable(QStringLiteral("today: ") + expression)) << expression << QString::fromLatin1(expected);
        };
        clock(QStringLiteral("weekdayRange('%1', 'GMT')").arg(days[day]), "true");
        clock(QStringLiteral("weekdayRange('%1', '%2', 'GMT')").arg(days[(day + 1) % 7], days[(day + 6) % 7]), "false");
        clock(QStringLiteral("timeRange(%1, 'GMT')").arg(now.time().hour()), "true");
        clock(QStringLiteral("timeRange(%1, %2, 'GMT')").arg((now.time().hour() + 1) % 24).arg((now.time().hour() + 23) % 24),
              "false");
        clock(QStringLiteral("dateRange(%1, 'GMT')").arg(now.date().day()), "true");
        clock(QStringLiteral("dateRange('%1', 'GMT')").arg(months[now.date().month() - 1]), "true");
        clock(QStringLiteral("dateRange(%1, 'GMT')").arg(now.date().year()), "true");
        clock(QStringLiteral("dateRange(%1, 'GMT')").arg(now.date().year() + 1), "false");
    }
    void autoConfigHelpers()
    {
        QFETCH(QString, expression);
        QFETCH(QString, expected);
        const QDateTime before = QDateTime::currentDateTimeUtc();
        KrProxyScript::setResolver(&standInResolver);
        QString answer, error;
        const bool ok = KrProxyScript::evaluate(
            QStringLiteral("function FindProxyForURL(url, host) { return String(%1); }").arg(expression).toUtf8(),
            QStringLiteral("http://x/"), QStringLiteral("x"), &answer, &error);
        KrProxyScript::setResolver(nullptr);
        QVERIFY2(ok, qPrintable(error));
        if (QString::fromLatin1(QTest::currentDataTag()).startsWith(QLatin1String("today"))
            && before.toString(QStringLiteral("yyyyMMddhh")) != QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddhh")))
            QSKIP("the hour turned while the script ran");
        QCOMPARE(answer, expected);
    }

    // Scripts that must end in an error, never in an answer or a hang: whatever they throw, run
    // for ever (also inside try/catch) or reach for objects outside the language.
    void autoConfigFailures_data()
    {
        QTest::addColumn<QByteArray>("script");
        QTest::addColumn<int>("timeLimitMs");
        // The time runs out before the engine is ready: nothing runs, and the error says why.
        QTest::newRow("no time at all") << QByteArray("function FindProxyForURL(u, h) { return 'DIRECT'; }") << 0;
        const struct { const char *tag, *script; } rows[] = {
            {"thrown text", "function FindProxyForURL(u, h) { throw 'PROXY evil:1'; }"},
            {"thrown at load", "function FindProxyForURL(u, h) { return 'DIRECT'; }\nthrow 'x';"},
            {"no entry point", "function findProxy(u, h) { return 'DIRECT'; }"},
            {"entry point not callable", "var FindProxyForURL = 'DIRECT';"},
            {"number", "function FindProxyForURL(u, h) { return 8080; }"},
            {"text object", "function FindProxyForURL(u, h) { return new String('DIRECT'); }"},
            {"syntax error", "function FindProxyForURL(u, h) { return 'DIRECT';"},
            {"not UTF-8", "function FindProxyForURL(u, h) { return '\xff\xfe'; } \xc0"},
            {"endless recursion", "function f(n) { return f(n + 1); }\nfunction FindProxyForURL(u, h) { return f(0); }"},
            {"endless at load", "for (;;) {}\nfunction FindProxyForURL(u, h) { return 'DIRECT'; }"},
            {"endless, caught", "function FindProxyForURL(u, h) {\n  for (;;) { try { for (;;) {} } catch (e) {} }\n}"},
        };
        for (const auto &row : rows)
            QTest::newRow(row.tag) << QByteArray(row.script) << 500;
        for (const char *outside : {"Qt.quit()", "console.log('x')", "qsTr('x')", "require('fs')"})
            QTest::newRow(outside) << QByteArray("function FindProxyForURL(u, h) { ") + outside + "; return 'DIRECT'; }" << 500;
    }
    void autoConfigFailures()
    {
        QFETCH(QByteArray, script);
        QFETCH(int, timeLimitMs);
        QString answer, error;
        QElapsedTimer t;
        t.start();
        const bool ok = KrProxyScript::evaluate(script, "http://x", "x", &answer, &error, timeLimitMs);
        QVERIFY2(!ok, qPrintable(answer));
        QVERIFY(answer.isEmpty());
        QVERIFY(!error.isEmpty());
        QVERIFY(t.elapsed() < 2500);
    }

    // The script is fetched over https like any connection: the server is verified against the
    // authorities the client trusts, the one added through "custom_sslCaFile" among them.
    void scriptDownloadTls()
    {
        QTemporaryDir certs;
        QVERIFY(TestCertificates::make(certs.path()));
        const QString pac = QStringLiteral("function FindProxyForURL(u, h) { return 'DIRECT'; }");
        WebServiceSim sim;
        QVERIFY(sim.start({QJsonObject{{"match", QJsonObject{{"path", "/proxy.pac"}}}, {"reply", QJsonObject{{"body", pac}}}}},
                          certs.filePath(QStringLiteral("server.pem")), certs.filePath(QStringLiteral("server.key"))));
        const QString url = QStringLiteral("https://127.0.0.1:%1/proxy.pac").arg(sim.port());
        QByteArray script;
        QString error;
        QVERIFY(!KrProxyScript::fetch(url, &script, &error));
        Kr::setSetting(QStringLiteral("custom_sslCaFile"), certs.filePath(QStringLiteral("ca.pem")));
        const bool fetched = KrProxyScript::fetch(url, &script, &error);
        Kr::removeSetting(QStringLiteral("custom_sslCaFile"));
        QVERIFY2(fetched, qPrintable(error));
        QCOMPARE(script, pac.toUtf8());
    }

    void loginDialog()
    {
        ProxyLoginDialog d;
        QCOMPARE(d.windowTitle(), QStringLiteral("Web Proxy Login"));
        QCOMPARE(d.minimumSize(), QSize(254, 110));
        QCOMPARE(d.maximumSize(), QSize(254, 110));
        QVERIFY(d.findChild<QPushButton *>(QStringLiteral("btnOK"))->isDefault());
        QCOMPARE(d.findChild<QLineEdit *>(QStringLiteral("editPassword"))->echoMode(), QLineEdit::Password);
        // Enter in a field saves; empty fields still give 1 and empty texts.
        int result = -1;
        ProxyLoginDialog::setRunSeam([&](ProxyLoginDialog *dlg) {
            QTest::keyClick(dlg->findChild<QLineEdit *>(QStringLiteral("editPassword")), Qt::Key_Return);
            return dlg->result();
        });
        result = d.ask(QString(), QString());
        QCOMPARE(result, 1);
        QCOMPARE(d.userName(), QString());
        ProxyLoginDialog::setRunSeam([](ProxyLoginDialog *dlg) {
            QTest::mouseClick(dlg->findChild<QPushButton *>(QStringLiteral("btnCancel")), Qt::LeftButton);
            return dlg->result();
        });
        QCOMPARE(d.ask(QStringLiteral("u"), QStringLiteral("p")), 0);
        QCOMPARE(d.userName(), QStringLiteral("u"));
        ProxyLoginDialog::setRunSeam(nullptr);
    }
};

QTEST_MAIN(TestKrProxyList)
#include "tst_krproxylist.moc"
