// Proxy entries, the proxy list's choice and rotation, discovery with auto-config scripts in their
// sandbox, and the proxy login dialog.

#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>
#include <QtCore/QTemporaryDir>
#include <QtTest/QtTest>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include "app/core/kr.h"
#include "platform/krresult.h"
#include "app/core/logwindow.h"
#include "service/krproxyinfo.h"
#include "service/krproxylist.h"
#include "service/krproxyscript.h"
#include "service/proxylogindialog.h"
#include "tests/support/testcertificates.h"
#include "tests/support/webservicesim.h"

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
