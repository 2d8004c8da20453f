// The account validation and the network test of the preferences dialog against the web-service
// simulator, its echo endpoint and an authenticating proxy: the start-up chain, refused
// credentials, an unreachable server, the proxy login, automatic configuration and requests that
// race or cannot be sent.

#include "app/core/kr.h"
#include "app/core/logwindow.h"
#include "app/core/pref.h"
#include "platform/krhresult.h"
#include "preferences/setup.h"
#include "preferences/setupform.h"
#include "service/krconnection.h"
#include "service/krproxylist.h"
#include "service/proxylogindialog.h"
#include "service/xps.h"
#include "service/xpshost.h"
#include "setupfakes.h"
#include "tests/support/simulatorprocess.h"
#include "tests/support/testproxy.h"
#include "tests/support/webservicesim.h"

#include <QtCore/QJsonDocument>
#include <QtNetwork/QTcpServer>
#include <QtTest/QtTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

namespace {

// Runs a real preferences dialog against local server processes and checks the commands sent, the
// messages shown and the settings stored. The two long-lived servers start once. Before each test
// the settings, the simulator's rules, its request log and the fakes are reset; the test then
// stores what the dialog should find, builds the dialog with makeSetup and triggers a validation
// or a network test. Answers arrive through the event loop, so tests wait on the list of states
// kept by the fake main window before they compare. Cleanup destroys the dialog and the static
// state, which would otherwise leak into the next test.
const QString kUser = QStringLiteral("ann@example.org");

// The rule matches on the command value of the query alone. A positive count is written into the
// rule as its limit and zero leaves the key out. With a count of 1, as in laterValidationWins, the
// first validateLogin takes this reply and the second falls through to the catalogue.
QJsonObject commandRule(const QString &command, const QJsonObject &reply, int times = 0)
{
    QJsonObject rule{{QStringLiteral("match"),
                      QJsonObject{{QStringLiteral("query"), QJsonObject{{QStringLiteral("command"), command}}}}},
                     {QStringLiteral("reply"), reply}};
    if (times > 0)
        rule.insert(QStringLiteral("times"), times);
    return rule;
}

// The inner text is inserted as it is, so it must already be well-formed markup: "<error>403 Wrong
// password</error>" becomes the single child of the root element.
QJsonObject body(const QString &inner)
{
    return QJsonObject{{QStringLiteral("body"), QStringLiteral("<corvaview>%1</corvaview>").arg(inner)}};
}

// The simulator answering from the command catalogue, a test's own rules first.
class Service
{
public:
    // Only a file that cannot be opened fails here; text that is not valid JSON gives an empty
    // rule list and the simulator still starts. The host is kept because url() needs it later.
    bool start(const QString &host = QStringLiteral("127.0.0.1"))
    {
        QFile file(SimulatorProcess::path(QStringLiteral("webservice/xps_catalogue.json")));
        if (!file.open(QIODevice::ReadOnly))
            return false;
        m_catalogue = QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("rules")).toArray();
        m_host = host;
        return m_sim.start(m_catalogue, QString(), QString(), host);
    }
    // Order decides precedence, so the catalogue goes behind the given rules and answers whatever
    // they do not match. An empty array brings back the plain catalogue, which is how init()
    // undoes the previous test's rules.
    void setRules(const QJsonArray &rules)
    {
        QJsonArray all = rules;
        for (const QJsonValue &r : qAsConst(m_catalogue))
            all.append(r);
        m_sim.setRules(all);
    }
    // Lists the command of each logged request in log order. A request without one adds an empty
    // string, so an exact comparison of the list also notices requests of another kind.
    QStringList commands() const
    {
        QStringList out;
        for (const QJsonObject &r : m_sim.requests())
            out << r.value(QStringLiteral("query")).toObject().value(QStringLiteral("command")).toString();
        return out;
    }
    // Deletes the log file in the simulator's directory, so that commands() reports only what is
    // sent from here on.
    void clearRequests() { QFile::remove(QDir(m_sim.dir()).filePath(QStringLiteral("log.jsonl"))); }
    QString url() const { return QStringLiteral("http://%1:%2").arg(m_host).arg(m_sim.port()); }

private:
    WebServiceSim m_sim;
    QJsonArray m_catalogue;
    QString m_host;
};

// The simulator speaks plain http: the client's warning about that is not what these tests watch.
class QuietHost : public XpsHost
{
public:
    void warnUnencrypted(const QString &) override {}
};

} // namespace

class TestSetupAccount : public QObject
{
    Q_OBJECT

    FakeDialogs m_dialogs;
    FakeMainWindow m_window;
    QuietHost m_host;
    Service m_service;
    // Plays the echo endpoint in a process of its own. Its requests therefore do not show up in
    // m_service.commands().
    SimulatorProcess m_echo;
    // Owned by the running test: makeSetup creates it and cleanup deletes it. makeSetup does not
    // delete an earlier dialog, so a test calls it once.
    Setup *m_setup = nullptr;
    SetupForm *ui() const { return m_setup->form(); }

    // The server address goes into the settings first, because the client's address is then
    // derived from them. Anything the dialog should find at start, such as a stored account, has
    // to be stored before this call.
    void makeSetup(const QString &server)
    {
        Kr::setSetting(QStringLiteral("file__xps"), server);
        Xps::instance()->setWebServerUrl(Xps::configuredWebServerUrl());
        m_setup = new Setup;
        m_setup->setMainWindow(&m_window);
        m_setup->initializeDialog();
        m_setup->show();
    }
    void storeAccount(const QString &user, const QString &password)
    {
        Kr::setScrambledSetting(QStringLiteral("pref_acctUsername"), user);
        Kr::setScrambledSetting(QStringLiteral("pref_acctPassword"), password);
    }
    // Waits until the main window has been told n states since init(). qWait runs the event loop,
    // without which no reply would be delivered. The count is read again at the end, so a reply
    // during the last pause still counts. More than n states also pass, which is why tests compare
    // the whole list afterwards.
    bool waitForReplies(int n, int ms = 8000)
    {
        QElapsedTimer t;
        t.start();
        while (m_window.states.size() < n && t.elapsed() < ms)
            QTest::qWait(20);
        return m_window.states.size() >= n;
    }

private slots:
    void initTestCase()
    {
        Kr::setDialogSeam(&m_dialogs);
        Xps::setHost(&m_host);
        QCOMPARE(Kr::initSettings(), KR_S_OK);
        LogWindow::instance();
        KrConnection::setTimeouts(3000, 3000);
        QVERIFY(m_service.start());
        QVERIFY(m_echo.start(QStringLiteral("webservice/echo_sim.py"),
                             {QStringLiteral("--mode"), QStringLiteral("echo"), QStringLiteral("--lifetime"),
                              QStringLiteral("300")}));
    }
    void init()
    {
        Kr::settingsStore()->clear();
        // Must follow the clear() above, which would erase the port again.
        Kr::setSetting(QStringLiteral("custom_testserver_echoport"), int(m_echo.port()));
        m_service.setRules(QJsonArray());
        m_service.clearRequests();
        m_dialogs.texts.clear();
        // Questions are declined unless a test sets another answer.
        m_dialogs.answer = QMessageBox::No;
        m_window = FakeMainWindow();
    }
    void cleanup()
    {
        delete m_setup;
        m_setup = nullptr;
        Pref::clearAll();
        Setup::currentAccount().clear();
        KrProxyList::clear();
        // The function installed by proxyLoginThenTest refers to a local counter of that test, so
        // it must not outlive it.
        ProxyLoginDialog::setRunSeam(nullptr);
        // The next test then sets its server address on a new client, with no account or address
        // left from this one.
        delete Xps::instance();
    }
    void cleanupTestCase()
    {
        // The fakes are members of this object; the pointers to them are taken back before it is
        // destroyed.
        Kr::setDialogSeam(nullptr);
        Xps::setHost(nullptr);
        Kr::closeSettings();
    }

    // Start-up: proxies, nearest server (which fills the locations), the echo test, then the
    // stored account's validation.
    void startupChainValidatesTheStoredAccount()
    {
        storeAccount(kUser, QStringLiteral("pw 1"));
        makeSetup(m_service.url());
        // Attached before the chain starts, so that the signal cannot be missed.
        QSignalSpy hv(m_setup, &Setup::SignalGotHVUrl);
        m_setup->scheduleNetworkInit(false, 10);
        QVERIFY(waitForReplies(1));
        // The exact list fixes the order and shows that nothing else was asked. The echo test
        // between the two commands goes to the other process and leaves no trace here.
        QCOMPARE(m_service.commands(), (QStringList{QStringLiteral("getNearestServer"), QStringLiteral("validateLogin")}));
        QVERIFY(m_setup->lastTestResult());
        QCOMPARE(m_window.states, QList<bool>{true});
        QVERIFY(Setup::currentAccount().validated);
        QCOMPARE(hv.count(), 1);
        // "Automatic" takes index 0, so three entries mean two locations, and index 1 is the first
        // of them.
        QCOMPARE(ui()->cmbDataServer->count(), 3);
        QCOMPARE(ui()->cmbDataServer->itemText(1), QStringLiteral("US East"));
        QVERIFY(ui()->txtAccountType->text().contains(QStringLiteral("Host [Premium]")));
        // The reply's details were stored; a start-up validation shows no message.
        QCOMPARE(Kr::scrambledSettingString(QStringLiteral("pref_acctFirstname")), QStringLiteral("Ann"));
        QCOMPARE(Kr::scrambledSettingString(QStringLiteral("pref_acctAlias")), QStringLiteral("Annie"));
        QCOMPARE(Kr::settingString(QStringLiteral("pref_acctServer")), Xps::instance()->webServerUrl().toString());
        QVERIFY2(m_dialogs.texts.isEmpty(), qPrintable(m_dialogs.texts.join(QLatin1Char('|'))));
    }

    // A start-up test that fails retries once with proxy discovery; when that fails too, the
    // message is shown and a "test" validation follows.
    void failedStartupTestRetriesWithProxyDiscovery()
    {
        // Listening on port 0 lets the system pick a free port. Once the probe is closed nobody
        // listens there and a connection is refused. The number has to be read before close(),
        // since a server that is not listening reports port 0.
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
        Kr::setSetting(QStringLiteral("custom_testserver_echoport"), int(probe.serverPort()));
        probe.close();
        storeAccount(kUser, QStringLiteral("pw 1"));
        makeSetup(m_service.url());
        m_setup->scheduleNetworkInit(false, 10);
        // Two attempts have to fail before the validation starts, hence the longer limit.
        QVERIFY(waitForReplies(1, 15000));
        // The retry leaves the proxy mode it switched to in the settings.
        QCOMPARE(Kr::settingInt(QStringLiteral("pref_proxyConfig")), 1);
        // The retry runs the chain again from the nearest server, so the command appears once for
        // each attempt, while the message below appears only once in total.
        QCOMPARE(m_service.commands().count(QStringLiteral("getNearestServer")), 2);
        QCOMPARE(m_dialogs.texts.filter(QStringLiteral("E2010503: Failed Initial Connectivity Test to Server")).size(), 1);
        QVERIFY(!m_setup->lastTestResult());
        QCOMPARE(m_window.states, QList<bool>{true}); // the validation that follows the failed test
    }

    // Details such as the names are sent to the service when the dialog is applied.
    void appliedDetailsReachTheService()
    {
        storeAccount(kUser, QStringLiteral("pw 1"));
        makeSetup(m_service.url());
        m_setup->SlotValidateAccount();
        QVERIFY(waitForReplies(1));
        // Forgets the validation's request, so the wait below sees only what SlotOk causes.
        m_service.clearRequests();
        ui()->editFirstname->setText(QStringLiteral("Annabel"));
        m_setup->SlotOk();
        // The dialog hides at once, but the request is sent and logged later, so the next line has
        // to wait for it.
        QVERIFY(m_setup->isHidden());
        QTRY_VERIFY_WITH_TIMEOUT(m_service.commands().contains(QStringLiteral("setMyInfo")), 5000);
        QCOMPARE(Kr::scrambledSettingString(QStringLiteral("pref_acctFirstname")), QStringLiteral("Annabel"));
    }

    // Each row pairs the error text of the service's reply with the one message the user must see.
    void refusedCredentials_data()
    {
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("message");
        QTest::newRow("403") << "403 Wrong password" << "E1010100: Invalid User Name or Password";
        QTest::newRow("421") << "421 Not logged in"
                             << "E1010100: Invalid Credentials. Please enter your User Name and Password again.";
    }
    void refusedCredentials()
    {
        QFETCH(QString, error);
        QFETCH(QString, message);
        // The rule has no count, so it refuses each validateLogin of this test.
        m_service.setRules(QJsonArray{
            commandRule(QStringLiteral("validateLogin"), body(QStringLiteral("<error>%1</error>").arg(error)))});
        makeSetup(m_service.url());
        ui()->editUserName->setText(kUser);
        ui()->editPassword->setText(QStringLiteral("bad"));
        m_setup->SlotValidateAccount();
        // The busy state is set inside SlotValidateAccount itself. It has to be checked before
        // waitForReplies, because the reply ends it.
        QVERIFY(!m_window.loginEnabled);
        QVERIFY(!ui()->btnValidateAccount->isEnabled());
        QVERIFY(waitForReplies(1));
        // Compares the whole list, so a second message would fail the test as well.
        QVERIFY2(m_dialogs.texts == QStringList{message}, qPrintable(m_dialogs.texts.join(QLatin1Char('|'))));
        QCOMPARE(m_window.states, QList<bool>{false});
        QVERIFY(m_window.loginEnabled);
        QVERIFY(ui()->btnValidateAccount->isEnabled());
        // The credentials stay in the fields but are not stored.
        QCOMPARE(ui()->editPassword->text(), QStringLiteral("bad"));
        QVERIFY(!Kr::settingsStore()->contains(QStringLiteral("pref_acctPassword")));
    }

    void unreachableServerGoesOffline()
    {
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
        // Read while the probe still listens; after close() this is an address that refuses
        // connections.
        const QString closed = QStringLiteral("http://127.0.0.1:%1").arg(probe.serverPort());
        probe.close();
        makeSetup(closed);
        ui()->editUserName->setText(kUser);
        ui()->editPassword->setText(QStringLiteral("pw"));
        m_setup->SlotValidateAccount();
        QVERIFY(waitForReplies(1));
        QCOMPARE(m_window.states, QList<bool>{false});
        // The failure is reported through the main window's offline state and not in a message
        // box, as the last check confirms.
        QCOMPARE(m_window.offline.size(), 1);
        // Only the fixed start and end are compared; the text between the quotes is left open.
        QVERIFY(m_window.offline.at(0).startsWith(QStringLiteral("E2010504: Could Not Connect to Server\n'")));
        QVERIFY(m_window.offline.at(0).endsWith(
            QStringLiteral("'\n\nYou may be offline or blocked by a firewall or content filter..")));
        QVERIFY(m_dialogs.texts.isEmpty());
    }

    // A 407 opens the proxy login once; the new credentials test again, and the proxy settings
    // are stored only when that test passes.
    void proxyLoginThenTest()
    {
        // A second simulator with an empty log of its own, bound to another loopback address. The
        // machine must allow listening on 127.0.0.2.
        Service behind;
        QVERIFY(behind.start(QStringLiteral("127.0.0.2")));
        TestProxy tiny;
        QVERIFY(tiny.start(QStringLiteral("alice"), QStringLiteral("s3cret")));
        makeSetup(behind.url());
        // These two connections close the circle: the proxy list asks for credentials, the dialog
        // opens the login, and what was entered goes back to the list, which can then try again.
        // Without either one the 407 would stay unanswered.
        connect(KrProxyList::instance(), &KrProxyList::SignalPromptForCredentials, m_setup,
                &Setup::SlotPromptForCredentials);
        connect(m_setup, &Setup::SignalPromptHasNewCredentials, KrProxyList::instance(),
                &KrProxyList::SlotPromptHasNewCredentials);
        int prompts = 0;
        // Stands in for running the login dialog: it fills in the fields and returns 1, the value
        // of QDialog::Accepted.
        ProxyLoginDialog::setRunSeam([&prompts](ProxyLoginDialog *d) {
            ++prompts;
            d->findChild<QLineEdit *>(QStringLiteral("editUserName"))->setText(QStringLiteral("alice"));
            d->findChild<QLineEdit *>(QStringLiteral("editPassword"))->setText(QStringLiteral("s3cret"));
            return 1;
        });
        // Index 2 is the mode with addresses given by hand. The two proxies are entered in
        // different forms: the first as a URL that carries its port, the second as a host with the
        // port in its own field.
        ui()->cmbProxyType->setCurrentIndex(2);
        ui()->editProxyHttpAddress->setText(QStringLiteral("http://127.0.0.1:%1/").arg(tiny.port()));
        ui()->editProxyHttpsAddress->setText(QStringLiteral("127.0.0.1"));
        ui()->editProxyHttpsPort->setText(QString::number(tiny.port()));
        m_dialogs.answer = QMessageBox::Yes;
        m_setup->SlotApply(); // asks to test first, and tests
        // Nothing has been tested yet. The key may be absent or hold another mode, and either is
        // right; only mode 2 would mean it was stored too early.
        QVERIFY(!Kr::settingsStore()->contains(QStringLiteral("pref_proxyConfig")) || Kr::settingInt(QStringLiteral("pref_proxyConfig")) != 2);
        QTRY_VERIFY_WITH_TIMEOUT(m_dialogs.texts.contains(QStringLiteral("Your connection was successful")), 15000);
        QCOMPARE(prompts, 1);
        QVERIFY(m_setup->lastTestResult());
        QCOMPARE(Kr::settingInt(QStringLiteral("pref_proxyConfig")), 2);
        QCOMPARE(Kr::settingString(QStringLiteral("pref_proxyHttpAddress")),
                 QStringLiteral("http://127.0.0.1:%1/").arg(tiny.port()));
        // The request reached the service behind the proxy, and the login did not make it arrive
        // twice.
        QCOMPARE(behind.commands().count(QStringLiteral("getNearestServer")), 1);
    }

    // A "config" dial string replaces the stored account only when the user agrees.
    void automaticConfigurationAsksFirst()
    {
        storeAccount(QStringLiteral("old@example.org"), QStringLiteral("old pw"));
        makeSetup(m_service.url());
        m_dialogs.answer = QMessageBox::No;
        // A declined question returns 1 and leaves the stored account as it was.
        QCOMPARE(m_setup->validateStoredAccount(QStringLiteral("CODE1")), 1L);
        QCOMPARE(m_dialogs.texts.size(), 1);
        QVERIFY(m_dialogs.texts.at(0).contains(QStringLiteral("127.0.0.1")));
        QCOMPARE(Kr::scrambledSettingString(QStringLiteral("pref_acctUsername")), QStringLiteral("old@example.org"));
        // Gives a request sent by mistake time to reach the log before the log is checked to be
        // empty.
        QTest::qWait(200);
        QVERIFY(m_service.commands().isEmpty());

        m_dialogs.answer = QMessageBox::Yes;
        QVERIFY(KR_SUCCEEDED(m_setup->validateStoredAccount(QStringLiteral("CODE1"))));
        QVERIFY(waitForReplies(1));
        QCOMPARE(m_service.commands(), QStringList{QStringLiteral("validateLogin")});
        QVERIFY(Setup::currentAccount().validated);
        // The stored user name is now the literal "config", no longer the old address.
        QCOMPARE(Kr::scrambledSettingString(QStringLiteral("pref_acctUsername")), QStringLiteral("config"));
    }

    // Two validations: the later one's reply counts, the earlier one's is dropped.
    void laterValidationWins()
    {
        // The refusal is held back for 800 ms and given once. The second validation, about 200 ms
        // later, gets the catalogue's prompt answer and overtakes it.
        QJsonObject slow = body(QStringLiteral("<error>403 Wrong password</error>"));
        slow.insert(QStringLiteral("stall_ms"), 800);
        m_service.setRules(QJsonArray{commandRule(QStringLiteral("validateLogin"), slow, 1)});
        makeSetup(m_service.url());
        ui()->editUserName->setText(kUser);
        ui()->editPassword->setText(QStringLiteral("first"));
        m_setup->SlotValidateAccount();
        QTest::qWait(200);
        ui()->editPassword->setText(QStringLiteral("second"));
        m_setup->SlotValidateAccount();
        QVERIFY(waitForReplies(1));
        // Waits past the 800 ms stall, so the refusal has had time to arrive. A state list still
        // holding a single entry then shows that it was dropped.
        QTest::qWait(1200);
        QCOMPARE(m_window.states, QList<bool>{true});
        QVERIFY(Setup::currentAccount().validated);
        QVERIFY(m_dialogs.texts.filter(QStringLiteral("E1010100")).isEmpty());
    }

    // Requests that cannot be sent end the busy state at once.
    void unsentRequestsEndTheBusyState()
    {
        makeSetup(m_service.url());
        // An HTTP client cannot send to this scheme. It is set after makeSetup, which would
        // overwrite it with the configured address.
        Xps::instance()->setWebServerUrl(QUrl(QStringLiteral("tcp://127.0.0.1:1")));
        ui()->editUserName->setText(kUser);
        ui()->editPassword->setText(QStringLiteral("pw"));
        m_setup->SlotValidateAccount();
        // Nothing waits between the call and these checks, so the busy state must have ended
        // before SlotValidateAccount returned.
        QVERIFY(m_window.loginEnabled);
        QVERIFY(ui()->btnValidateAccount->isEnabled());
        QVERIFY(ui()->btnClearAccount->isEnabled());
        QVERIFY(KR_FAILED(m_setup->runConnectivityTest()));
        QVERIFY(!m_setup->isTestInProgress());
        QVERIFY(ui()->btnTestNetwork->isEnabled());
    }

    // Clearing the account forgets its rights, the whiteboard permission included.
    void clearingTheAccountKeepsNoRights()
    {
        storeAccount(kUser, QStringLiteral("pw 1"));
        makeSetup(m_service.url());
        m_setup->SlotValidateAccount();
        QVERIFY(waitForReplies(1));
        // Makes sure the right was granted first; otherwise the checks after clearing would prove
        // nothing.
        QVERIFY(Setup::currentAccount().wb);
        QVERIFY(Kr::settingBool(QStringLiteral("pref_couldWb")));
        m_setup->SlotClearAccount();
        // The right is held in three places, the current account, the stored setting and the
        // web-service client, and each has to lose it.
        QVERIFY(!Setup::currentAccount().wb);
        QVERIFY(!Setup::currentAccount().validated);
        QVERIFY(!Kr::settingBool(QStringLiteral("pref_couldWb")));
        QVERIFY(!Xps::instance()->account().wb);
        QVERIFY(!Kr::settingsStore()->contains(QStringLiteral("pref_acctPassword")));
    }
};

// Supplies main(). The moc output is included below because the Q_OBJECT class is defined in this
// source file and not in a header.
QTEST_MAIN(TestSetupAccount)
#include "tst_setupaccount.moc"
