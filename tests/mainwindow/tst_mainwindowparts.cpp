#include <QtTest/QtTest>

#include "app/core/kr.h"
#include "app/core/logwindow.h"
#include "app/core/pref.h"
#include "app/startup/krstateengine.h"
#include "mainwindow/clientversion.h"
#include "mainwindow/mainwindowparts.h"
#include "mainwindow/meeting/meetingsession.h"
#include "mainwindow/tq4.h"
#include "panels/login/login.h"
#include "preferences/setup.h"

// The window's objects come up in dependency order, are wired to their neighbours, and leave in
// reverse, taking the window-wide registrations with them.
class TestMainWindowParts : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { Kr::initSettings(); }

    void cleanupTestCase()
    {
        KrStateEngine::destroyInstance();
        Kr::closeSettings();
    }

    void buildsWiresAndTearsDownInReverse()
    {
        KrResult<std::unique_ptr<MainWindowParts>> built = MainWindowParts::build({});
        QVERIFY2(built.ok(), qPrintable(built.errorText()));
        std::unique_ptr<MainWindowParts> parts = std::move(built).value();

        tq4 *window = &parts->window();
        QCOMPARE(tq4::existing(), window);
        QCOMPARE(parts->setup().parentWidget(), static_cast<QWidget *>(window));
        QVERIFY(!parts->login().parentWidget()); // a window of its own
        QVERIFY(LogWindow::existing());
        QVERIFY(!Pref::keys().isEmpty());

        // The state store's call state reaches the meeting state from the store's thread.
        QVERIFY(!parts->session().isInCall());
        KrStateEngine::instance()->setConnected(KrStateEngine::Data, true, true, false);
        QTRY_VERIFY(parts->session().isInCall());
        KrStateEngine::instance()->setConnected(KrStateEngine::Data, false, true, false);
        QTRY_VERIFY(!parts->session().isInCall());

        // A second set of parts would own a window that is not its own.
        const KrResult<std::unique_ptr<MainWindowParts>> second = MainWindowParts::build({});
        QVERIFY(!second);
        QCOMPARE(second.code(), int(KrError::Failed));
        QCOMPARE(tq4::existing(), window);

        QStringList gone;
        auto record = [&gone](QObject *o, const QString &name) {
            connect(o, &QObject::destroyed, [&gone, name] { gone << name; });
        };
        record(&parts->login(), QStringLiteral("login"));
        record(&parts->setup(), QStringLiteral("setup"));
        record(window, QStringLiteral("window"));
        record(&parts->session(), QStringLiteral("session"));
        parts.reset();
        QCOMPARE(gone, (QStringList{"login", "setup", "window", "session"}));
        QVERIFY(!tq4::existing());
        QVERIFY(!LogWindow::existing());
        QVERIFY(Pref::keys().isEmpty());

        // Once gone, the parts can be built again.
        built = MainWindowParts::build({});
        QVERIFY(built.ok());
    }

    // The login window's requests reach the hub: the preferences open as the window's child (they
    // go with it), and a validated sign-in names the version in the window's title.
    void loginWindowReachesTheHub()
    {
        KrResult<std::unique_ptr<MainWindowParts>> built = MainWindowParts::build({});
        QVERIFY2(built.ok(), qPrintable(built.errorText()));
        std::unique_ptr<MainWindowParts> parts = std::move(built).value();
        parts->window().setWindowTitle(QString());
        parts->login().SlotPref();
        QVERIFY(parts->setup().isVisible());
        QCOMPARE(parts->setup().parentWidget(), static_cast<QWidget *>(&parts->window()));
        CAccountInfo account;
        account.validated = true;
        account.username = QStringLiteral("ann@example.org");
        parts->login().SlotXpsValidateAccount(200, 0, account, QStringLiteral("gui"));
        QCOMPARE(parts->window().windowTitle(), QStringLiteral("TQ %1").arg(ClientVersion()));
    }
};

QTEST_MAIN(TestMainWindowParts)
#include "tst_mainwindowparts.moc"
