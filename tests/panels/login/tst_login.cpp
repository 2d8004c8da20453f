// The login and join window: its form and pages, the Login button, the server choices, joining
// with remembered access codes, and the outcome of a validation answered by the web-service
// simulator (accepted, refused, unanswered).

#include "../../qmlui/fakescene.h"

#include "app/core/kr.h"
#include "app/core/pref.h"
#include "panels/login/iloginaccounthost.h"
#include "panels/login/iloginhost.h"
#include "panels/login/login.h"
#include "qmlui/data/kraccountinfo.h"
#include "qmlui/data/krsessionoptions.h"
#include "service/krconnection.h"
#include "service/xps.h"
#include "service/xpshost.h"
#include "tests/support/simulatorprocess.h"
#include "tests/support/webservicesim.h"

#include <QtCore/QDir>
#include <QtCore/QJsonDocument>
#include <QtCore/QTranslator>
#include <QtNetwork/QTcpServer>
#include <QtTest/QtTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QCompleter>
#include <QtWidgets/QInputDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QStyle>

#include <functional>

using KR::Login;

namespace {

const QString kUser = QStringLiteral("ann@example.org");

// The main window as the login window sees it: every call recorded.
class RecordingLoginHost : public ILoginHost
{
public:
    double scale = 1.0;
    bool webViewOffline = false;
    bool preferencesVisible = false;
    QString webServer;
    QStringList calls;
    double dpiScaleFactor() override { return scale; }
    void showVersionTitle() override { calls << QStringLiteral("title"); }
    void openInOfflineMode() override { calls << QStringLiteral("offline"); }
    void actionLogout() override { calls << QStringLiteral("logout"); }
    void actionExit() override { calls << QStringLiteral("exit"); }
    bool isWebViewOffline() override { return webViewOffline; }
    QString webServerUrl() override { return webServer; }
    bool isPreferencesDialogVisible() override { return preferencesVisible; }
    void showAudioTuningWizardDialog() override { calls << QStringLiteral("tuning"); }
    void showSupportDialog() override { calls << QStringLiteral("support"); }
    void showPreferencesDialog() override { calls << QStringLiteral("preferences"); }
};

// The scene's real account and session facades, as the hub hands them to the window.
class FacadeAccount : public ILoginAccountHost
{
public:
    KrAccountInfo *account = nullptr;
    KrSessionOptions *session = nullptr;
    QString accountUserName() const override { return account->userName(); }
    QString accountPassword() const override { return account->account().password; }
    QString accountServer() const override { return account->authServer(); }
    bool isAccountValidated() const override { return account->isValidated(); }
    void setEnteredUserName(const QString &name) override { account->setUserName(name); }
    void setEnteredPassword(const QString &password) override { account->setPassword(password); }
    void setEnteredServer(const QString &server) override { account->setAuthServer(server); }
    void applyEnteredServer() override { account->applyAuthServer(); }
    void validateAccount() override { account->validateAccount(); }
    void clearAccount() override { account->clearAccount(); }
    void startGuestSession(const QString &code, const QString &name, const QString &email) override
    {
        session->startGuestSession(code, name, email);
    }
    void startSession(const QString &code) override { session->startSession(code); }
};

// The preferences dialog's account link asking the real web-service client.
class ServiceSetup : public FakeSetup
{
public:
    using FakeSetup::FakeSetup;
    std::function<void()> onValidate;
    void validateAccount() override
    {
        FakeSetup::validateAccount();
        if (onValidate)
            onValidate();
    }
};

class SceneHost : public FakeHost
{
public:
    ServiceSetup link{&log};
    KrAccountSetupLink *setup() override { return &link; }
};

// Answers the server question with the queued text (accepted) or, when none is queued, cancels it.
class ServerQuestionSeam : public AnswerSeam
{
public:
    using AnswerSeam::AnswerSeam;
    QStringList texts;
    QStringList labels;
    int execDialog(QDialog *dialog) override
    {
        auto *input = qobject_cast<QInputDialog *>(dialog);
        if (!input)
            return QDialog::Rejected;
        labels << input->windowTitle() + QLatin1Char('|') + input->labelText() + QLatin1Char('|') + input->textValue();
        if (texts.isEmpty())
            return QDialog::Rejected;
        input->setTextValue(texts.takeFirst());
        return QDialog::Accepted;
    }
};

class QuietXpsHost : public XpsHost
{
public:
    void warnUnencrypted(const QString &) override {}
};

QJsonObject validateRule(const QString &error)
{
    return QJsonObject{
        {QStringLiteral("match"),
         QJsonObject{{QStringLiteral("query"), QJsonObject{{QStringLiteral("command"), QStringLiteral("validateLogin")}}}}},
        {QStringLiteral("reply"),
         QJsonObject{{QStringLiteral("body"), QStringLiteral("<corvaview><error>%1</error></corvaview>").arg(error)}}}};
}

QString closedPortUrl()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return QStringLiteral("http://127.0.0.1:%1").arg(probe.serverPort());
}

} // namespace

class TestLogin : public QObject
{
    Q_OBJECT

    QuietXpsHost m_xpsHost;
    WebServiceSim m_sim;
    QJsonArray m_catalogue;
    std::unique_ptr<SceneHost> m_scene;
    std::unique_ptr<ServerQuestionSeam> m_seam;
    std::unique_ptr<KrAccountInfo> m_account;
    std::unique_ptr<KrSessionOptions> m_options;
    FacadeAccount m_facades;
    RecordingLoginHost m_host;
    QString m_webServer;
    std::unique_ptr<Login> m_login;

    template <typename T> T *child(const char *name) const
    {
        T *w = m_login->findChild<T *>(QLatin1String(name));
        if (!w)
            qFatal("no child %s", name);
        return w;
    }
    QLabel *invalidLabel() const { return child<QLabel>("lblInvalidAccount"); }
    QLineEdit *user() const { return child<QLineEdit>("txtUsername"); }
    QLineEdit *password() const { return child<QLineEdit>("txtPassword"); }
    QStackedWidget *pages() const { return child<QStackedWidget>("stackedWidget"); }
    QPushButton *button(const char *name) const { return child<QPushButton>(name); }

    void makeLogin(double scale = 1.0)
    {
        m_login.reset();
        m_host = RecordingLoginHost();
        m_host.scale = scale;
        m_host.webServer = m_webServer;
        m_login = std::make_unique<Login>(m_host);
        m_facades.account = m_account.get();
        m_facades.session = m_options.get();
        m_login->setAccount(&m_facades);
        m_scene->log.take();
    }
    // The service client talks to url (the simulator unless a test says otherwise); it is the
    // preferences' web server too.
    void useServer(const QString &url)
    {
        m_webServer = url;
        m_host.webServer = url;
        Kr::setSetting(QStringLiteral("file__xps"), url);
        Xps::instance()->setWebServerUrl(Xps::configuredWebServerUrl());
        Xps::instance()->setLocationKey(QStringLiteral("location-1"));
    }
    QString simulatorUrl() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_sim.port()); }
    // The account facade learns the account record the service client holds.
    void loadAccount(const QString &userName, const QString &pass, const QString &server)
    {
        m_scene->xps.accountRecord.username = userName;
        m_scene->xps.accountRecord.password = pass;
        m_scene->xps.accountRecord.server = server;
        m_account->SlotInfoLoadedBeforeValidation();
    }
    // Signs in through the window's Login button and waits for the service's answer.
    bool signIn(const QString &name, const QString &pass)
    {
        QSignalSpy answers(Xps::instance(), &Xps::SignalXpsValidateAccount);
        user()->setText(name);
        password()->setText(pass);
        QTest::keyClick(password(), Qt::Key_Return);
        return answers.count() > 0 || answers.wait(15000);
    }

private slots:
    void initTestCase()
    {
        Xps::setHost(&m_xpsHost);
        QCOMPARE(Kr::initSettings(), KR_S_OK);
        KrConnection::setTimeouts(3000, 3000);
        QFile file(SimulatorProcess::path(QStringLiteral("webservice/xps_catalogue.json")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        m_catalogue = QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("rules")).toArray();
        QVERIFY(m_sim.start(m_catalogue));
    }

    void init()
    {
        m_scene = std::make_unique<SceneHost>();
        m_seam = std::make_unique<ServerQuestionSeam>(&m_scene->log);
        m_account = std::make_unique<KrAccountInfo>(KR::KrScene::instance());
        m_scene->account = m_account.get();
        m_options = std::make_unique<KrSessionOptions>(KrScene::instance());
        m_scene->link.onValidate = [this] {
            Xps::instance()->validateLogin(m_login->getUsername(), password()->text(), nullptr, QStringLiteral("gui"));
        };
        m_sim.setRules(m_catalogue);
        useServer(simulatorUrl());
        makeLogin();
    }

    void cleanup()
    {
        m_login.reset();
        m_options.reset();
        m_account.reset();
        m_seam.reset();
        m_scene.reset();
        delete Xps::instance();
        Kr::settingsStore()->clear();
    }

    void cleanupTestCase()
    {
        Xps::setHost(nullptr);
        Kr::closeSettings();
    }

    // The window opens on the join page with only the Login button, disabled; the Login and
    // Logout buttons share one place; the tab order runs through all three input pages.
    void formAsBuilt()
    {
        QCOMPARE(m_login->objectName(), QStringLiteral("Login"));
        QCOMPARE(m_login->size(), QSize(463, 265));
        QCOMPARE(m_login->minimumSize(), QSize(463, 212));
        QCOMPARE(m_login->maximumSize(), QSize(463, 265));
        QVERIFY(!m_login->windowIcon().isNull());
        QCOMPARE(pages()->currentIndex(), 1);
        QVERIFY(button("joinTabButton")->isChecked());
        QCOMPARE(button("joinTabButton")->text(), QStringLiteral("Join a Meeting or\n Play a Recording"));
        for (const char *name : {"btnOfflineMode", "btnLogout", "btnServerJoinAMeeting"})
            QVERIFY2(button(name)->isHidden(), name);
        QVERIFY(invalidLabel()->isHidden());
        QVERIFY(!button("btnLogin")->isHidden());
        QVERIFY(!button("btnLogin")->isEnabled());
        QCOMPARE(button("btnLogout")->geometry(), button("btnLogin")->geometry());
        for (const char *name : {"loginTabButton", "joinTabButton", "testTabButton", "configureTabButton",
                                 "btnAudioTuning", "btnPreferences", "btnSupport", "btnPlayTestRecording"})
            QVERIFY2(!button(name)->icon().pixmap(16).isNull(), name);
        QCOMPARE(password()->echoMode(), QLineEdit::Password);
        QCOMPARE(user()->maxLength(), 60);
        QCOMPARE(password()->maxLength(), 40);

        const char *const order[] = {"txtUsername", "txtPassword", "btnClear", "btnServer", "btnLogin",
                                     "btnAudioTuning", "btnPreferences", "btnSupport", "btnPlayTestRecording",
                                     "btnAudioTuningWizard", "txtAccessCode", "txtName", "txtEmail",
                                     "btnServerJoinAMeeting", "btnJoin", "btnOfflineMode"};
        for (size_t i = 0; i + 1 < std::size(order); ++i)
            QCOMPARE(child<QWidget>(order[i])->nextInFocusChain()->objectName(), QLatin1String(order[i + 1]));

        auto *servers = child<QComboBox>("changeServer");
        QCOMPARE(servers->count(), 2);
        QCOMPARE(servers->itemText(0), QStringLiteral("Dunmere"));
        QCOMPARE(servers->itemData(0).toString(), Login::serviceServerUrl());
        QCOMPARE(servers->itemText(1), QStringLiteral("Brevlow"));
        QCOMPARE(servers->itemData(1).toString(), Login::learningPlatformServerUrl());
        // Choosing an entry never moves the credentials onto plain http.
        for (int i = 0; i < 2; ++i)
            QVERIFY(servers->itemData(i).toString().startsWith(QLatin1String("https://")));
    }

    // Each tab button shows its page; the test page's buttons show only there (the auto-login
    // page leaves them as they were). The buttons forward to the main window's dialogs.
    void tabButtonsAndPages()
    {
        m_login->show();
        const char *const tabs[] = {"loginTabButton", "joinTabButton", "testTabButton", "configureTabButton"};
        auto testButtonsShown = [this] {
            return !button("btnPlayTestRecording")->isHidden() && !button("btnAudioTuningWizard")->isHidden();
        };
        for (int page : {2, 3, 0, 2, 1, 3}) {
            QTest::mouseClick(button(tabs[page]), Qt::LeftButton);
            QCOMPARE(pages()->currentIndex(), page);
            for (int other = 0; other < 4; ++other)
                QCOMPARE(button(tabs[other])->isChecked(), other == page);
        }
        // Reached from page 1, the auto-login page leaves them hidden; from page 2, shown.
        QVERIFY(!testButtonsShown());
        m_login->SlotTabButtonToggled(button("btnJoin")); // not a tab: nothing
        QCOMPARE(pages()->currentIndex(), 3);
        QTest::mouseClick(button("testTabButton"), Qt::LeftButton);
        QVERIFY(testButtonsShown());
        QTest::mouseClick(button("configureTabButton"), Qt::LeftButton);
        QVERIFY(testButtonsShown());

        QTest::mouseClick(button("testTabButton"), Qt::LeftButton);
        QTest::mouseClick(button("btnAudioTuningWizard"), Qt::LeftButton);
        QTest::mouseClick(button("btnPlayTestRecording"), Qt::LeftButton);
        QTest::mouseClick(button("loginTabButton"), Qt::LeftButton);
        for (const char *name : {"btnAudioTuning", "btnPreferences", "btnSupport"})
            QTest::mouseClick(button(name), Qt::LeftButton);
        QCOMPARE(m_host.calls, (QStringList{"tuning", "tuning", "preferences", "support"}));
        // The instructions recording is dialled like any room.
        QCOMPARE(m_scene->log.take(),
                 QStringList{QStringLiteral("dial:%1:111").arg(QLatin1String(Login::TestRecordingAccessCode))});
        QCOMPARE(QString::fromLatin1(Login::TestRecordingAccessCode).size(), 8);
    }

    // With the auto-login tab four buttons, without it three, share the column; the window is
    // 212 high either way.
    // The sign-in page's buttons, the icon row at its foot included, lie inside the window.
    void signInPageFitsTheWindow()
    {
        m_login->setAutoLoginAvailable(false);
        QCOMPARE(m_login->height(), 212);
        for (const char *name : {"btnLogin", "btnClear", "btnAudioTuning", "btnPreferences", "btnSupport"}) {
            QPushButton *b = button(name);
            QVERIFY2(b, name);
            const QRect at(b->mapTo(m_login.get(), QPoint(0, 0)), b->size());
            QVERIFY2(m_login->rect().contains(at),
                     qPrintable(QStringLiteral("%1 at %2,%3 %4x%5").arg(QLatin1String(name)).arg(at.x()).arg(at.y())
                                    .arg(at.width()).arg(at.height())));
        }
    }

    void autoLoginTabLayout_data()
    {
        QTest::addColumn<bool>("available");
        QTest::addColumn<int>("height");
        QTest::newRow("offered") << true << 48;
        QTest::newRow("not offered") << false << 63;
    }
    void autoLoginTabLayout()
    {
        QFETCH(bool, available);
        QFETCH(int, height);
        const int top = button("loginTabButton")->y();
        m_login->setAutoLoginAvailable(available);
        QCOMPARE(m_login->height(), 212);
        QCOMPARE(button("configureTabButton")->isHidden(), !available);
        const char *const tabs[] = {"loginTabButton", "joinTabButton", "testTabButton", "configureTabButton"};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(button(tabs[i])->geometry(), QRect(0, top + i * height, 160, height));
            const QString sheet = button(tabs[i])->styleSheet();
            QVERIFY(sheet.startsWith(QStringLiteral("QPushButton#%1 {border-image: url(:/Images/Resources/default.png)")
                                         .arg(QLatin1String(tabs[i]))));
            // Qt's style sheets know no background-size: naming it only prints a warning per button.
            QVERIFY(!sheet.contains(QLatin1String("background-size")));
            QVERIFY(sheet.contains(QStringLiteral("QPushButton#%1:checked {border-image: url(:/Images/Resources/toggled.png)")
                                       .arg(QLatin1String(tabs[i]))));
            QCOMPARE(sheet.count(QLatin1Char('\n')), 4);
            QVERIFY(sheet.endsWith(QLatin1String("background-repeat:no-repeat;}")));
            QVERIFY(sheet.contains(QLatin1String("font-size: 10pt ;")));
        }
        m_login->showAutoLoginPage(false);
        QCOMPARE(pages()->currentIndex(), 1);
        m_login->showAutoLoginPage(true);
        QCOMPARE(pages()->currentIndex(), 3);
        QVERIFY(button("configureTabButton")->isChecked());
    }

    // The Login button follows the text that changed; typing in either credential field hides a
    // refusal; return in the password field with no user name only hides it.
    void loginButtonAndRefusalLabel()
    {
        m_login->showLoginPage();
        user()->setText(QStringLiteral("a"));
        QVERIFY(button("btnLogin")->isEnabled());
        user()->clear();
        QVERIFY(!button("btnLogin")->isEnabled());
        password()->setText(QStringLiteral("p"));
        QVERIFY(button("btnLogin")->isEnabled());

        m_login->showInvalidAccount();
        QVERIFY(invalidLabel()->isVisible());
        QTest::keyClick(password(), Qt::Key_Return);
        QVERIFY(invalidLabel()->isHidden());
        QVERIFY(password()->isEnabled()); // no sign-in started
        QVERIFY(m_scene->log.take().filter(QStringLiteral("setup:validate")).isEmpty());

        for (QLineEdit *field : {user(), password()}) {
            m_login->showInvalidAccount();
            QCOMPARE(field->styleSheet(), QStringLiteral("QLineEdit { border: 2px solid red;}"));
            QTest::keyClick(field, Qt::Key_X);
            QVERIFY(invalidLabel()->isHidden());
            QVERIFY(field->styleSheet().isEmpty());
        }
        // Away from the login page the label tells the server the user is logged out of.
        loadAccount(QString(), QString(), QStringLiteral("https://a.example"));
        m_login->UpdateAccountInfo();
        m_login->showJoinMeetingPage();
        m_login->showInvalidAccount();
        QCOMPARE(invalidLabel()->text(), QStringLiteral("You are logged out, server is set to\nhttps://a.example"));
        QVERIFY(user()->styleSheet().isEmpty());
    }

    // The entry follows the account's server: the learning platform's markers pick its entry,
    // in the letter case they are written in only.
    void serverPicksComboEntry_data()
    {
        QTest::addColumn<QString>("server");
        QTest::addColumn<int>("entry");
        QTest::newRow("service") << "https://www.dunmere.com" << 0;
        QTest::newRow("platform") << "http://learn.brevlow.com" << 1;
        QTest::newRow("school") << "https://ashgrove.example.edu" << 1;
        QTest::newRow("other case") << "https://learn.BREVLOW.com" << 0;
        QTest::newRow("none: the preferences' server") << "" << 0;
    }
    void serverPicksComboEntry()
    {
        QFETCH(QString, server);
        QFETCH(int, entry);
        auto *servers = child<QComboBox>("changeServer");
        servers->setCurrentIndex(1 - entry);
        loadAccount(QString(), QString(), server);
        m_login->UpdateAccountInfo();
        QCOMPARE(servers->currentIndex(), entry);
        QCOMPARE(m_login->server(), server.isEmpty() ? QStringLiteral("http://127.0.0.1:%1").arg(m_sim.port()) : server);
    }

    // Changing the server: on the login page to what was typed; on the join page it logs out and
    // keeps the credentials, unless nothing changed; on the combo box a change in letter case only
    // does nothing.
    void serverChanges()
    {
        loadAccount(kUser, QStringLiteral("pw"), QStringLiteral("https://www.dunmere.com"));
        m_login->UpdateAccountInfo();
        m_scene->log.take();

        m_seam->texts = QStringList{QStringLiteral("https://one.example")};
        QTest::mouseClick(button("btnServer"), Qt::LeftButton);
        QCOMPARE(m_seam->labels.takeFirst(), QStringLiteral("Change Server|Server:|https://www.dunmere.com"));
        QCOMPARE(m_login->server(), QStringLiteral("https://one.example"));
        QCOMPARE(m_scene->log.take(), QStringList{QStringLiteral("setup:server:https://one.example")});
        QVERIFY(m_host.calls.isEmpty());
        QTest::mouseClick(button("btnServer"), Qt::LeftButton); // cancelled
        QCOMPARE(m_login->server(), QStringLiteral("https://one.example"));

        // Join page: the same text does nothing; another logs out and puts the credentials back.
        m_seam->texts = QStringList{QStringLiteral("https://one.example")};
        m_login->SlotSetServerJoinAMeeting();
        QVERIFY(m_host.calls.isEmpty());
        QVERIFY(m_scene->log.take().isEmpty());
        user()->clear();
        password()->clear();
        m_seam->texts = QStringList{QStringLiteral("https://two.example")};
        m_login->SlotSetServerJoinAMeeting();
        QCOMPARE(m_seam->labels.last(),
                 QStringLiteral("Change Server|Server (Changing your server will log you out):|https://one.example"));
        QCOMPARE(m_host.calls, QStringList{QStringLiteral("logout")});
        QCOMPARE(m_login->server(), QStringLiteral("https://two.example"));
        QCOMPARE(m_scene->log.take(), QStringList{QStringLiteral("setup:server:https://two.example")});
        QCOMPARE(user()->text(), kUser);
        QCOMPARE(password()->text(), QStringLiteral("pw"));
        m_host.calls.clear();

        // Combo box: a validated account is logged out first.
        auto *servers = child<QComboBox>("changeServer");
        loadAccount(kUser, QStringLiteral("pw"), Login::serviceServerUrl().toUpper());
        m_login->UpdateAccountInfo();
        QCOMPARE(servers->currentIndex(), 0);
        m_scene->log.take();
        m_host.calls.clear();
        m_login->SlotServerChanged(0); // the same address in other letters
        QVERIFY(m_host.calls.isEmpty());
        QCOMPARE(m_login->server(), Login::serviceServerUrl().toUpper());
        emit KrScene::instance()->SignalValidateSuccess();
        QVERIFY(m_account->isValidated());
        servers->setCurrentIndex(1);
        QCOMPARE(m_host.calls, QStringList{QStringLiteral("logout")});
        QCOMPARE(m_login->server(), Login::learningPlatformServerUrl());
    }

    // Joining remembers each access code once, in the order of first use, case-sensitively; the
    // completer offers them whatever the letter case; a join without a code does nothing.
    void joinRemembersAccessCodes()
    {
        auto *code = child<QLineEdit>("txtAccessCode");
        m_login->showJoinMeetingPage();
        QTest::keyClick(code, Qt::Key_Return);
        QVERIFY(code->isEnabled());
        QVERIFY(m_scene->log.take().isEmpty());

        child<QLineEdit>("txtName")->setText(QStringLiteral("Bea"));
        child<QLineEdit>("txtEmail")->setText(QStringLiteral("bea@example.org"));
        for (const char *entered : {"1234567", "ABCD1234", "1234567", "abcd1234"}) {
            m_login->showJoinMeetingPage();
            code->setText(QLatin1String(entered));
            QTest::mouseClick(button("btnJoin"), Qt::LeftButton);
            QVERIFY(!code->isEnabled());
        }
        const QStringList codes{"1234567", "ABCD1234", "abcd1234"};
        QCOMPARE(m_login->rememberedAccessCodes(), codes);
        QCOMPARE(Kr::settingString(QStringLiteral("mem_login_access_codes")), codes.join(QLatin1Char(',')));
        QCOMPARE(Kr::settingString(QStringLiteral("mem_last_name_joined")), QStringLiteral("Bea"));
        QCOMPARE(Kr::settingString(QStringLiteral("mem_last_email_joined")), QStringLiteral("bea@example.org"));
        QCOMPARE(m_scene->log.take().filter(QStringLiteral("pending:")),
                 (QStringList{"pending:1234567", "pending:ABCD1234", "pending:1234567", "pending:abcd1234"}));

        QCompleter *completer = code->completer();
        QVERIFY(completer);
        QCOMPARE(completer->caseSensitivity(), Qt::CaseInsensitive);
        completer->setCompletionPrefix(QStringLiteral("abc"));
        QCOMPARE(completer->completionCount(), 2);

        // A new window takes the stored list, empty parts and all, and the last name and e-mail.
        makeLogin();
        QCOMPARE(child<QLineEdit>("txtName")->text(), QStringLiteral("Bea"));
        m_login->setRememberedAccessCodes(QStringLiteral("11,,22"));
        QCOMPARE(m_login->rememberedAccessCodes(), (QStringList{"11", "", "22"}));
        m_login->setRememberedAccessCodes(QStringList{"33", "44"});
        QCOMPARE(m_login->rememberedAccessCodes(), (QStringList{"33", "44"}));
        QVERIFY(child<QLineEdit>("txtAccessCode")->completer());
    }

    // The service's answer to a sign-in: accepted, refused (403 and 421 in red, others quietly),
    // or not answered.
    void validationOutcome_data()
    {
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<bool>("validated");
        QTest::addColumn<bool>("redText");
        QTest::newRow("accepted") << QString() << true << false;
        QTest::newRow("403") << "403 Wrong password" << false << true;
        QTest::newRow("421") << "421 Not logged in" << false << true;
        QTest::newRow("other refusal") << "404 No such account" << false << false;
    }
    void validationOutcome()
    {
        QFETCH(QString, refusal);
        QFETCH(bool, validated);
        QFETCH(bool, redText);
        if (!refusal.isEmpty())
            m_sim.setRules(QJsonArray{validateRule(refusal)} + m_catalogue);
        loadAccount(QString(), QString(), simulatorUrl());
        m_login->UpdateAccountInfo();
        m_login->showLoginPage();
        QVERIFY(signIn(kUser, QStringLiteral("pw 1")));
        QCOMPARE(button("btnLogout")->isVisible(), validated);
        QCOMPARE(button("btnLogin")->isVisible(), !validated);
        QCOMPARE(invalidLabel()->isVisible(), redText);
        QCOMPARE(m_host.calls, validated ? QStringList{QStringLiteral("title")} : QStringList());
        if (validated) // the record's credentials (the simulator names its own password)
            QCOMPARE(password()->text(), QStringLiteral("secret"));
        if (redText) {
            QCOMPARE(invalidLabel()->text(), QStringLiteral("Invalid username or password on\n%1").arg(simulatorUrl()));
            QCOMPARE(password()->styleSheet(), QStringLiteral("QLineEdit { border: 2px solid red;}"));
        }
        // The facade stored the credentials with the login window's server before asking.
        QVERIFY(m_scene->log.calls.contains(QStringLiteral("setup:server:%1").arg(simulatorUrl())));
        QCOMPARE(Pref::getString(QStringLiteral("pref_acctUsername"), false), kUser);
    }

    // No answer: a user the service client knows is offered offline mode; not after a logout,
    // not while the account is edited in the preferences, not for a user it never knew.
    void unansweredValidation_data()
    {
        QTest::addColumn<bool>("known");
        QTest::addColumn<bool>("loggedOut");
        QTest::addColumn<bool>("preferencesOpen");
        QTest::addColumn<bool>("offline");
        QTest::newRow("known user") << true << false << false << true;
        QTest::newRow("after logout") << true << true << false << false;
        QTest::newRow("preferences open") << true << false << true << false;
        QTest::newRow("unknown user") << false << false << false << false;
    }
    void unansweredValidation()
    {
        QFETCH(bool, known);
        QFETCH(bool, loggedOut);
        QFETCH(bool, preferencesOpen);
        QFETCH(bool, offline);
        m_login->showLoginPage();
        if (known)
            QVERIFY(signIn(kUser, QStringLiteral("pw 1")));
        m_host.calls.clear();
        if (loggedOut)
            m_login->markLoggedOut();
        m_host.preferencesVisible = preferencesOpen;
        useServer(closedPortUrl());
        QSignalSpy answers(Xps::instance(), &Xps::SignalXpsValidateAccount);
        m_login->enableInputs();
        QVERIFY(signIn(known ? kUser : QStringLiteral("bob@example.org"), QStringLiteral("pw 1")));
        QVERIFY(answers.value(0).value(0).toInt() <= 0);
        QCOMPARE(m_host.calls.contains(QStringLiteral("offline")), offline);
        QVERIFY(invalidLabel()->isHidden());
    }

    // A failed validation asks the window to hide after the next sign-in, shows it (unless the
    // room page works offline) and gives the inputs back; a success hides it when asked to.
    void hideAfterLoginAndFailures()
    {
        m_login->showLoginPage();
        user()->setText(kUser);
        password()->setText(QStringLiteral("pw"));
        m_login->disableInputs();
        m_host.webViewOffline = true;
        m_login->hide();
        m_login->ValidateFail();
        QVERIFY(m_login->isHidden());
        QVERIFY(user()->isEnabled());
        QVERIFY(button("btnLogin")->isEnabled());
        m_host.webViewOffline = false;
        m_login->ValidateFail();
        QVERIFY(m_login->isVisible());
        QVERIFY(m_login->isHideOnRequest());

        // The stored account brings the login page forward only while no hide was asked for.
        m_login->showJoinMeetingPage();
        loadAccount(kUser, QStringLiteral("pw"), QStringLiteral("https://www.dunmere.com"));
        m_login->UpdateAccountInfo();
        QCOMPARE(pages()->currentIndex(), 1);
        makeLogin();
        m_login->UpdateAccountInfo();
        QCOMPARE(pages()->currentIndex(), 0);
        QCOMPARE(user()->text(), kUser);

        m_login->show();
        m_login->hideAfterLoginIfRequested();
        QVERIFY(m_login->isVisible());
        m_login->SlotHideAfterLogin();
        QVERIFY(m_login->isHidden());
        m_login->show();
        m_login->hideAfterLoginIfRequested();
        QVERIFY(m_login->isHidden());

        // A validated account keeps its fields and the login page's server button locked.
        emit KrScene::instance()->SignalValidateSuccess();
        m_login->ValidateSuccess();
        QVERIFY(!user()->isEnabled());
        QVERIFY(!button("btnServer")->isEnabled());
        QVERIFY(button("btnJoin")->isEnabled());
    }

    // Exit (and closing) tell the main window; exit also ends the program, hiding the window first
    // when it was asked to hide.
    void exitAndClose()
    {
        QSignalSpy closed(m_login.get(), &Login::SignalClosed);
        m_login->show();
        QTest::mouseClick(button("exitButton"), Qt::LeftButton);
        QCOMPARE(closed.count(), 1);
        QCOMPARE(m_host.calls, QStringList{QStringLiteral("exit")});
        QVERIFY(m_login->isVisible());
        m_login->SlotHideAfterLogin();
        m_login->show();
        m_login->SlotExit();
        QVERIFY(m_login->isHidden());
        QCOMPARE(closed.count(), 2);
        m_login->show();
        m_login->close();
        QCOMPARE(closed.count(), 3);
        QCOMPARE(m_host.calls.size(), 2);

        // Logout: Login back in place, then the main window logs out.
        button("btnLogout")->show();
        button("btnLogin")->hide();
        QTest::mousePress(button("btnLogout"), Qt::LeftButton);
        QCOMPARE(m_host.calls.last(), QStringLiteral("logout"));
        QVERIFY(button("btnLogout")->isHidden());
        QVERIFY(!button("btnLogin")->isHidden());
    }

    // Retranslation puts the form's texts back; a scaled screen gets the compact texts and fonts.
    void retranslateResetsTexts_data()
    {
        QTest::addColumn<double>("scale");
        QTest::addColumn<bool>("compact");
        QTest::newRow("1.0") << 1.0 << false;
        QTest::newRow("1.25") << 1.25 << true;
    }
    void retranslateResetsTexts()
    {
        QFETCH(double, scale);
        QFETCH(bool, compact);
        makeLogin(scale);
        QCOMPARE(button("btnPlayTestRecording")->styleSheet().contains(QLatin1String("6pt")), compact);
        auto *heading = child<QLabel>("label_2");
        heading->setText(QStringLiteral("changed"));
        button("btnJoin")->setText(QStringLiteral("changed"));
        child<QLineEdit>("txtAccessCode")->setPlaceholderText(QStringLiteral("changed"));
        m_login->retranslate();
        QCOMPARE(button("btnJoin")->text(), QStringLiteral("Join"));
        QCOMPARE(child<QLineEdit>("txtAccessCode")->placeholderText(), QStringLiteral("Access Code..."));
        QCOMPARE(heading->text(), compact ? QStringLiteral("Login Info") : QStringLiteral("Login Information"));
        QCOMPARE(button("joinTabButton")->text(),
                 compact ? QStringLiteral("Join Meeting") : QStringLiteral("Join a Meeting or\n Play a Recording"));
        QCOMPARE(button("testTabButton")->text(), compact ? QStringLiteral("Test Setup") : QStringLiteral("Test My Setup"));
        QCOMPARE(child<QLabel>("autoText")->font().pointSize(), compact ? 8 : 9);
        m_login->setAutoLoginAvailable(true);
        QVERIFY(button("loginTabButton")->styleSheet().contains(compact ? QLatin1String("font-size: 9pt ;")
                                                                        : QLatin1String("font-size: 10pt ;")));
    }

    // The window's size is fixed: in every language it ships, on a screen of either scale, each
    // page's headings, buttons and tabs fit their place (what each needs, its size hint, is no
    // larger than what it has), and every tab lies inside the window.
    void textsFitInEveryLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<double>("scale");
        QStringList languages{QStringLiteral("en")};
        for (const QString &file : QDir(QStringLiteral(":/")).entryList({QStringLiteral("lang_*.qm")}, QDir::Files, QDir::Name))
            languages << file.mid(5, file.size() - 8);
        QCOMPARE(languages.size(), 10);
        for (const QString &language : qAsConst(languages))
            for (double scale : {1.0, 1.25})
                QTest::newRow(qPrintable(QStringLiteral("%1 at %2").arg(language).arg(scale))) << language << scale;
    }
    void textsFitInEveryLanguage()
    {
        QFETCH(QString, language);
        QFETCH(double, scale);
        QTranslator translator;
        if (language != QLatin1String("en")) {
            QVERIFY(translator.load(QStringLiteral(":/lang_%1.qm").arg(language)));
            QCoreApplication::installTranslator(&translator);
        }
        makeLogin(scale);
        m_login->retranslate();
        for (bool autoLogin : {true, false}) {
            m_login->setAutoLoginAvailable(autoLogin);
            m_login->show();
            QStringList cut;
            for (int page = 0; page < pages()->count(); ++page) {
                pages()->setCurrentIndex(page);
                QCoreApplication::processEvents();
                QList<QWidget *> widgets;
                for (QLabel *label : m_login->findChildren<QLabel *>())
                    if (!label->text().isEmpty() && label->pixmap(Qt::ReturnByValue).isNull())
                        widgets << label;
                for (QPushButton *button : m_login->findChildren<QPushButton *>())
                    if (!button->text().isEmpty())
                        widgets << button;
                for (QWidget *w : qAsConst(widgets)) {
                    if (!w->isVisibleTo(m_login.get()))
                        continue;
                    const auto *label = qobject_cast<QLabel *>(w);
                    const QSize hint = w->sizeHint();
                    const bool wraps = label && label->wordWrap();
                    const int needed = wraps ? label->heightForWidth(w->width()) : hint.height();
                    // Where the text is drawn: the tabs' from their left, the others' as aligned.
                    const bool tab = w->objectName().endsWith(QLatin1String("TabButton"));
                    const Qt::Alignment alignment = tab ? Qt::AlignLeft | Qt::AlignVCenter
                                                        : label ? label->alignment() : Qt::Alignment(Qt::AlignCenter);
                    const QRect drawn = QStyle::alignedRect(Qt::LeftToRight, alignment,
                                                            QSize(wraps ? w->width() : hint.width(), needed).boundedTo(w->size()),
                                                            w->rect());
                    const QRect at(w->mapTo(m_login.get(), drawn.topLeft()), drawn.size());
                    if ((!wraps && hint.width() > w->width()) || needed > w->height() || !m_login->rect().contains(at))
                        cut << QStringLiteral("page %1 %2 \"%3\": %4x%5 at %6,%7, needs %8x%9")
                                   .arg(page)
                                   .arg(w->objectName(), label ? label->text() : static_cast<QPushButton *>(w)->text())
                                   .arg(w->width())
                                   .arg(w->height())
                                   .arg(at.x())
                                   .arg(at.y())
                                   .arg(wraps ? w->width() : hint.width())
                                   .arg(needed);
                }
            }
            cut.removeDuplicates();
            QVERIFY2(cut.isEmpty(), qPrintable(QStringLiteral("auto-login %1:\n").arg(autoLogin) + cut.join(QLatin1Char('\n'))));
        }
        QCoreApplication::removeTranslator(&translator);
    }

    // The account's clear button empties the fields and every stored account key.
    void clearAccount()
    {
        Pref::set(QStringLiteral("pref_acctUsername"), kUser, true, -1, false);
        Pref::set(QStringLiteral("pref_acctAlias"), QStringLiteral("Annie"), true, -1, false);
        Pref::set(QStringLiteral("_accountProfileCurrent"), 2, true, -1, false);
        user()->setText(kUser);
        password()->setText(QStringLiteral("pw"));
        m_login->SlotClearAccount();
        QVERIFY(user()->text().isEmpty());
        QVERIFY(password()->text().isEmpty());
        QVERIFY(m_scene->log.take().contains(QStringLiteral("setup:clear")));
        QVERIFY(Pref::getString(QStringLiteral("pref_acctUsername"), false).isEmpty());
        QVERIFY(Pref::getString(QStringLiteral("pref_acctAlias"), false).isEmpty());
        QCOMPARE(Pref::getInt(QStringLiteral("_accountProfileCurrent"), false), -1);
    }
};

QTEST_MAIN(TestLogin)
#include "tst_login.moc"
