// What a user sees of the account and the skin as the client starts and signs in: the welcome
// window after signing in with "Show At Start" ticked (a fresh profile) and none with it unticked;
// the skin's rules at start and after signing in with a guest account of the "hvk" skin; and a
// guest started by a link whose code the join dialogs offer. The real tq4 on a private display
// against the simulators, with the tracker preloaded (tests/support/signaltracker) to read the
// windows' state.
#include "tq4e2e.h"
#include "trackerclient.h"

class TestWelcomeSkinEndToEnd : public QObject
{
    Q_OBJECT

    std::unique_ptr<WindowManager> m_windowManager;
    E2eMeeting *m_meeting = nullptr;

    void report()
    {
        if (m_meeting)
            m_meeting->report();
    }

private slots:
    void initTestCase() { E2E_START_DESKTOP(m_windowManager); }
    void cleanupTestCase() { m_windowManager.reset(); }

    void welcomeWindowAfterSigningIn_data()
    {
        QTest::addColumn<bool>("freshProfile");
        QTest::addRow("fresh profile") << true;
        QTest::addRow("Show At Start unticked") << false;
    }
    void welcomeWindowAfterSigningIn()
    {
        QFETCH(bool, freshProfile);
        E2eMeeting m;
        m_meeting = &m;
        TrackerClient tracker;
        QVERIFY(tracker.isValid());
        E2E_VERIFY(m.startServers());
        tracker.attachTo(m.host, QStringLiteral(KR_SIGNAL_TRACKER));
        // The stories' homes have the box unticked; a fresh profile has no such setting.
        if (freshProfile)
            E2E_VERIFY(m.host.removeSetting(QStringLiteral("pref_splashShowAtStart")));
        E2E_VERIFY(m.hostSignsIn());
        // The account record that closed the login window decided about the welcome window.
        const auto shown = [&] { return tracker.property(QStringLiteral("KrSplashScreen"), QStringLiteral("visible")); };
        if (freshProfile) {
            E2E_VERIFY(waitUntil([&] { return shown() == QLatin1String("true"); }, 20000));
            E2E_VERIFY(tracker.property(QStringLiteral("QCheckBox@KrSplashScreen"), QStringLiteral("checked"))
                       == QLatin1String("true"));
        } else {
            // The tracker answers between two events: the record's handling is over.
            E2E_VERIFY(shown() != QLatin1String("true"));
        }
        E2E_VERIFY(m.host.terminate());
        m_meeting = nullptr;
    }

    // A guest account of the "hvk" skin on an installation with the phone off. Before anyone signs
    // in the client counts as a guest, and a guest always has telephony: once the start's account
    // record is handled the phone is switched on and the skin's rule shows the phone action (that
    // it hides it while the phone is off is the controller's test). The account page shows; once
    // signed in it is gone, and so it is at the next start, before and after the stored account
    // signs in again.
    void skinRulesAtStartAndAfterSigningIn()
    {
        E2eMeeting m;
        m_meeting = &m;
        TrackerClient tracker;
        QVERIFY(tracker.isValid());
        m.accountFields = QStringLiteral("<guestaccount>1</guestaccount><skin>hvk</skin>");
        E2E_VERIFY(m.startServers());
        tracker.attachTo(m.host, QStringLiteral(KR_SIGNAL_TRACKER));
        E2E_VERIFY(m.host.start({}));
        const auto tabs = [&] {
            return tracker.property(QStringLiteral("QTabWidget#setupTabWidget"), QStringLiteral("count")).toInt();
        };
        const auto phoneShown = [&] {
            return tracker.property(QStringLiteral("QAction#actionPhone"), QStringLiteral("visible")) == QLatin1String("true");
        };
        // The preferences' form is made once the login window was painted.
        int withAccountPage = 0;
        E2E_VERIFY(waitUntil([&] { return (withAccountPage = tabs()) > 0; }, 30000));
        E2E_VERIFY(waitUntil(phoneShown, 20000));
        E2E_VERIFY(tracker.property(QStringLiteral("QAction#actionHandRaise"), QStringLiteral("visible"))
                   == QLatin1String("true"));

        E2E_VERIFY(m.hostSignsIn(true));
        // The rule that took the account page away showed the phone of the (guest) account too.
        E2E_VERIFY(waitUntil([&] { return tabs() == withAccountPage - 1; }, 20000));
        E2E_VERIFY(phoneShown());
        E2E_VERIFY(m.host.terminate());

        // The next start knows the account's skin before anything signs in.
        const auto roomLists = [&] { return m.host.log().count(QStringLiteral("Received SessionList")); };
        const int listsBefore = roomLists();
        E2E_VERIFY(m.host.start({}));
        E2E_VERIFY(waitUntil([&] { return tabs() > 0; }, 30000));
        E2E_VERIFY(tabs() == withAccountPage - 1);
        // The stored account signs in again (its rooms follow its record).
        E2E_VERIFY(waitUntil([&] { return roomLists() > listsBefore; }, 30000));
        E2E_VERIFY(tabs() == withAccountPage - 1);
        E2E_VERIFY(m.host.terminate());
        m_meeting = nullptr;
    }

    // A guest started by a link to a meeting the service does not know: both join dialogs offer
    // the link's code from the start on.
    void guestOfferedTheLinksCode()
    {
        E2eMeeting m;
        m_meeting = &m;
        TrackerClient tracker;
        QVERIFY(tracker.isValid());
        E2E_VERIFY(m.startServers());
        tracker.attachTo(m.guest, QStringLiteral(KR_SIGNAL_TRACKER));
        const QString code = QStringLiteral("975310");
        E2E_VERIFY(m.guest.start({QStringLiteral("corvaview:") + code}));
        E2E_VERIFY(waitUntil([&] { return tracker.exists(QStringLiteral("DialogGuestPrompt")); }, 30000));

        const struct
        {
            QString open;   // target and method that opens the dialog
            QString dialog; // the dialog's class
        } dialogs[] = {{QStringLiteral("tq4 SlotGuestPrompt"), QStringLiteral("DialogGuestPrompt")},
                       {QStringLiteral("DialController SlotActionJoinSession"), QStringLiteral("DialogBeGuest")}};
        for (const auto &d : dialogs) {
            E2E_VERIFY(tracker.invoke(d.open.section(QLatin1Char(' '), 0, 0), d.open.section(QLatin1Char(' '), 1)));
            E2E_VERIFY(waitUntil([&] { return tracker.property(d.dialog, QStringLiteral("visible")) == QLatin1String("true"); },
                                 20000));
            const QString offered = tracker.property(QStringLiteral("KrLineEdit#editAccessCode@") + d.dialog, QStringLiteral("text"));
            if (offered != code)
                std::fprintf(stderr, "--- %s offers '%s'\n", qPrintable(d.dialog), qPrintable(offered));
            E2E_VERIFY(offered == code);
            E2E_VERIFY(tracker.invoke(d.dialog, QStringLiteral("on_btnCancel_clicked")));
            E2E_VERIFY(waitUntil([&] { return tracker.property(d.dialog, QStringLiteral("visible")) == QLatin1String("false"); },
                                 20000));
        }
        E2E_VERIFY(m.guest.terminate());
        m_meeting = nullptr;
    }
};

int main(int argc, char *argv[])
{
    PrivateDisplay display;
    QByteArray why;
    if (!display.start(1280, 1024, 24, &why)) {
        std::printf("SKIP   : TestWelcomeSkinEndToEnd needs an X display: %s\n", why.constData());
        return 77;
    }
    QGuiApplication app(argc, argv);
    TestWelcomeSkinEndToEnd test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_welcomeskinendtoend.moc"
