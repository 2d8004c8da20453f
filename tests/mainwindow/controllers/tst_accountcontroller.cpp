// The window's account handling: menus by account type and test location, the caller-id text,
// the notice, a login at another location, the offline question and its guard, logout during a
// meeting, and the profile menu. A recording host, a hand-moved clock and a dialog seam that
// answers from a queue stand in for the window.

#include <QtTest/QtTest>

#include "app/core/kr.h"
#include "app/core/krdialogseam.h"
#include "fakeclock.h"
#include "mainwindow/controllers/accountcontroller.h"
#include "mainwindow/controllers/iaccountcallhost.h"
#include "mainwindow/controllers/iaccounthost.h"
#include "mainwindow/controllers/iaccountsigninhost.h"
#include "meeting/meetingsession.h"

namespace {

class RecordingAccountHost : public IAccountHost, public IAccountSignInHost, public IAccountCallHost
{
public:
    QStringList events;
    bool webWhiteboard = false;
    bool enterCredentials = false;
    int testCallItems = 0;
    int filesItems = 0;
    bool outgoingOnly = false;
    QString statusBase = QStringLiteral("unset");
    QString title;
    QString ip;
    QList<AccountProfileItem> profileMenu;

    QWidget *dialogParent() override { return nullptr; }
    void setWindowTitle(const QString &t) override { title = t; }
    void setWebWhiteboardActionsVisible(bool visible) override { webWhiteboard = visible; }
    void setEnterLoginCredentialsVisible(bool visible) override { enterCredentials = visible; }
    void setClearWebCacheEnabled(bool) override {}
    void setSupportVisible(bool) override {}
    void addLocalTestCallItem(const QString &) override { ++testCallItems; }
    void addFilesItemToHelpMenu() override { ++filesItems; }
    void setProfileMenu(const QList<AccountProfileItem> &items) override { profileMenu = items; }
    void showImportantNotice(const QString &text) override { events << QStringLiteral("notice:") + text; }
    void showSessionButtonHelp() override {}
    void showSplashScreenIfWanted() override {}
    void newSkin() override {}
    QString currentSkin() override { return QStringLiteral("tq"); }
    bool skinAllowsWebWhiteboard() override { return true; }
    void enterOfflineMode() override { events << QStringLiteral("offlineMode"); }
    void sendSceneCommand(const QString &json) override { events << QStringLiteral("scene:") + json; }
    void setPresenceLogin(const QString &user, const QString &) override { events << QStringLiteral("presence:") + user; }
    void clearPresenceLogin() override { events << QStringLiteral("presenceCleared"); }
    bool isOutgoingOnly() override { return outgoingOnly; }
    void setVoipRegistered(bool registered, bool) override { events << QStringLiteral("registered(%1)").arg(registered); }
    void setStatusBaseText(const QString &text) override { statusBase = text; }
    void updateVoipAction() override {}
    void setAllowRecord(bool) override {}
    void updateCallControls() override {}
    void leaveMeeting() override { events << QStringLiteral("leaveMeeting"); }
    QString publicIp() override { return ip; }
    void refreshLogInfo() override {}
    void showLoginButton() override { events << QStringLiteral("loginButton"); }
    void showLoginWindow() override { events << QStringLiteral("showLogin"); }
    void hideAllWindows() override { events << QStringLiteral("hideAll"); }
    void updateAutoLoginPage() override {}
    void clearStoredAccount() override { events << QStringLiteral("clearAccount"); }
    void selectAccountProfile(int index) override { events << QStringLiteral("profile(%1)").arg(index); }
};

// Answers questions from a queue (Yes when empty); shown boxes are counted.
class AnsweringSeam : public KrDialogSeam
{
public:
    QList<int> answers;
    QStringList asked;
    int shown = 0;
    std::function<void()> whileAsking;
    int exec(QMessageBox *box) override
    {
        asked << box->text();
        if (whileAsking)
            std::exchange(whileAsking, nullptr)();
        asked << box->text();
        return answers.isEmpty() ? int(QMessageBox::Yes) : answers.takeFirst();
    }
    void show(QMessageBox *) override { ++shown; }
};

struct Fixture
{
    Fixture() { Kr::setDialogSeam(&seam); }
    ~Fixture() { Kr::setDialogSeam(nullptr); }
    RecordingAccountHost host;
    FakeClock clock;
    AnsweringSeam seam;
    MeetingSession session;
    AccountController account{host, host, host, session, clock, nullptr};
};

CAccountInfo validatedAccount(bool staff)
{
    CAccountInfo info;
    info.validated = true;
    info.username = QStringLiteral("ann@example.test");
    info.ge = staff;
    info.isHost = true;
    return info;
}

} // namespace

class TestAccountController : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { Kr::initSettings(); }
    void init()
    {
        Kr::removeSetting(QStringLiteral("pref_locationDescription"));
        Kr::removeSetting(QStringLiteral("custom_dataIp"));
    }

    // Staff accounts see the login-credentials and web-whiteboard items and the Files item; a test
    // location adds the local test call once, and a data-server address after its colon is kept.
    void menusByAccountType_data()
    {
        QTest::addColumn<bool>("staff");
        QTest::addColumn<QString>("location");
        QTest::addColumn<bool>("staffItems");
        QTest::addColumn<int>("testCallItems");
        QTest::addColumn<QString>("dataIp");
        QTest::newRow("non-staff at a test location") << false << "broxtest:10.0.0.9" << false << 0 << "";
        QTest::newRow("staff at an office") << true << "Office" << true << 0 << "";
        QTest::newRow("staff at a test location") << true << "broxtest" << true << 1 << "";
        QTest::newRow("staff, test location and address") << true << "broxtest:10.0.0.9:8443" << true << 1
                                                          << "10.0.0.9:8443";
        QTest::newRow("letter case counts") << true << "BroxTest:10.0.0.9" << true << 0 << "";
    }
    void menusByAccountType()
    {
        QFETCH(bool, staff);
        QFETCH(QString, location);
        QFETCH(bool, staffItems);
        QFETCH(int, testCallItems);
        QFETCH(QString, dataIp);
        Kr::setSetting(QStringLiteral("pref_locationDescription"), location);
        Fixture f;
        QSignalSpy presence(&f.account, &AccountController::SignalPresenceLogin);
        // The account arrives again (a profile switch, a new validation): still one item.
        f.account.SlotXpsAccountInfo(validatedAccount(staff));
        f.account.SlotXpsAccountInfo(validatedAccount(staff));
        QCOMPARE(f.host.enterCredentials, staffItems);
        QCOMPARE(f.host.webWhiteboard, staffItems);
        QCOMPARE(f.host.filesItems, staffItems ? 2 : 0);
        QCOMPARE(f.host.testCallItems, testCallItems);
        QCOMPARE(Kr::settingString(QStringLiteral("custom_dataIp")), dataIp);
        QCOMPARE(presence.size(), 2);
        QCOMPARE(presence.first().first().toString(), location);
        QVERIFY(f.account.isValidated());
    }

    // A validated account registers its voice account and shows its number when it has one; a
    // running call keeps its status text; a refused one shows the login items and clears presence.
    void voiceAndStatusText()
    {
        Fixture f;
        CAccountInfo info = validatedAccount(false);
        f.account.SlotXpsAccountInfo(info);
        QCOMPARE(f.host.statusBase, QString());
        QVERIFY(!f.host.events.contains(QStringLiteral("registered(1)")));

        info.voipEnabled = true;
        info.voipCallerid = QStringLiteral("+1 555 0100");
        info.msg = QStringLiteral("Maintenance tonight");
        f.account.SlotXpsAccountInfo(info);
        QCOMPARE(f.host.statusBase, QStringLiteral("My Number: +1 555 0100"));
        QVERIFY(f.host.events.contains(QStringLiteral("registered(1)")));
        QVERIFY(f.host.events.contains(QStringLiteral("notice:Maintenance tonight")));

        f.host.statusBase = QStringLiteral("Meeting: 1");
        f.session.setInCall(true);
        f.account.SlotXpsAccountInfo(info);
        QCOMPARE(f.host.statusBase, QStringLiteral("Meeting: 1"));

        QSignalSpy fail(&f.account, &AccountController::SignalValidateFail);
        f.account.SlotXpsAccountInfo(CAccountInfo());
        QCOMPARE(fail.size(), 1);
        QVERIFY(f.host.enterCredentials);
        QVERIFY(f.host.events.contains(QStringLiteral("presenceCleared")));
        QVERIFY(!f.account.isValidated());
    }

    // Yes moves the login here (named by the public address and the description); No goes offline.
    // A second event while the question is open only updates its text.
    void loginAtAnotherLocation_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("ip");
        QTest::addColumn<QString>("here"); // empty: the login is cleared
        QTest::newRow("yes, description and address") << int(QMessageBox::Yes) << "Home" << "203.0.113.5"
                                                       << "203.0.113.5: Home";
        QTest::newRow("yes, address only") << int(QMessageBox::Yes) << "" << "203.0.113.5" << "203.0.113.5";
        QTest::newRow("yes, description only") << int(QMessageBox::Yes) << "Home" << "" << "Home";
        QTest::newRow("no") << int(QMessageBox::No) << "Home" << "203.0.113.5" << "";
    }
    void loginAtAnotherLocation()
    {
        QFETCH(int, answer);
        QFETCH(QString, description);
        QFETCH(QString, ip);
        QFETCH(QString, here);
        Kr::setSetting(QStringLiteral("pref_locationDescription"), description);
        Fixture f;
        f.host.ip = ip;
        f.seam.answers << answer;
        QSignalSpy login(&f.account, &AccountController::SignalPresenceLogin);
        QSignalSpy cleared(&f.account, &AccountController::SignalPresenceClearLogin);
        f.seam.whileAsking = [&] { f.account.SlotXpsPresenceEventLogin(QString(), QStringLiteral("Airport")); };
        f.account.SlotXpsPresenceEventLogin(QStringLiteral("{c1}"), QStringLiteral("Office"));
        QCOMPARE(f.seam.asked,
                 (QStringList{"You are already logged in at:\n'Office'\nLog in from this location instead?",
                              "You are already logged in at:\n'Airport'\nLog in from this location instead?"}));
        if (here.isEmpty()) {
            QCOMPARE(login.size(), 0);
            QCOMPARE(cleared.size(), 1);
            QCOMPARE(f.host.events, QStringList{"registered(0)"});
        } else {
            QCOMPARE(login.size(), 1);
            QCOMPARE(login.first().first().toString(), here);
            QCOMPARE(f.host.events, QStringList{"registered(1)"});
        }
    }

    // Two unforced prompts within 20 s show one question; a forced one does not wait; Stay
    // Offline enters offline mode, and the next validated account leaves it.
    void offlineQuestion()
    {
        Fixture f;
        f.account.OpenInOfflineMode();
        QCOMPARE(f.seam.shown, 1);
        QVERIFY(f.host.events.contains(QStringLiteral("scene:{\"action\":\"showOffline\"}")));
        f.account.SlotOfflineMessageBoxResult(QMessageBox::Cancel); // Go Online
        QVERIFY(!f.account.isOfflineMode());
        f.clock.advance(19999);
        f.account.OpenInOfflineMode();
        QCOMPARE(f.seam.shown, 1);
        f.account.ShowOfflinePrompt(QStringLiteral("E2010504: Could Not Connect"), true);
        QCOMPARE(f.seam.shown, 2);
        QCOMPARE(f.account.offlineBox()->text(), QStringLiteral("E2010504: Could Not Connect"));
        f.account.SlotOfflineMessageBoxResult(AccountController::StayOfflineButton);
        QVERIFY(f.account.isOfflineMode());
        QVERIFY(f.host.events.contains(QStringLiteral("offlineMode")));
        QVERIFY(f.host.title.endsWith(QStringLiteral(" (Offline Mode)")));
        QVERIFY(f.account.offlineBox()->text().isEmpty());
        f.clock.advance(1);
        f.account.OpenInOfflineMode();
        QCOMPARE(f.seam.shown, 3);
        // While a question is up, an unforced prompt adds nothing.
        f.clock.advance(AccountController::OfflineGuardMs);
        f.account.OpenInOfflineMode();
        QCOMPARE(f.seam.shown, 3);
        f.account.SlotXpsAccountInfo(validatedAccount(false));
        QVERIFY(!f.account.isOfflineMode());
    }

    // Logging out leaves the meeting before the stored account is forgotten.
    void logoutLeavesTheMeetingFirst()
    {
        Fixture f;
        f.account.SlotXpsAccountInfo(validatedAccount(false));
        f.host.events.clear();
        f.account.SlotActionLogout();
        QCOMPARE(f.host.events,
                 (QStringList{"loginButton", "leaveMeeting", "clearAccount", "hideAll", "showLogin"}));
        QVERIFY(!f.account.isValidated());
    }

    // Profiles: names with the current one checked, or only Revert while the profile is modified;
    // Manage always; its item asks for the account, the others select a profile or revert.
    void profileMenu()
    {
        Fixture f;
        f.account.SlotAccountProfiles({QStringLiteral("Work"), QStringLiteral("Home")}, 1, false);
        QCOMPARE(f.host.profileMenu, (QList<AccountProfileItem>{{"Work", 0, false, false},
                                                                {"Home", 1, false, true},
                                                                {"Manage Account Profiles", -2, true, false}}));
        f.account.SlotAccountProfiles({QStringLiteral("Work")}, 0, true);
        QCOMPARE(f.host.profileMenu, (QList<AccountProfileItem>{{"Revert", -1, true, false},
                                                                {"Manage Account Profiles", -2, true, false}}));
        QSignalSpy prompt(&f.account, &AccountController::SignalPromptForAccountInfo);
        f.account.SlotAccountProfileTrigger(-2);
        f.account.SlotAccountProfileTrigger(-1);
        f.account.SlotAccountProfileTrigger(1);
        QCOMPARE(prompt.size(), 1);
        QCOMPARE(f.host.events, (QStringList{"profile(-1)", "profile(1)"}));
    }
};

QTEST_MAIN(TestAccountController)
#include "tst_accountcontroller.moc"
