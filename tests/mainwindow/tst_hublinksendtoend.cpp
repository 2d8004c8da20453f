// The whole program on a private X display against the project's simulators: a signed-in user
// who opens the link "corvaview:host" joins the first room the room list shows, and the service
// and the data server see that meeting looked up and joined.
#include "tq4e2e.h"

class TestHubLinksEndToEnd : public QObject
{
    Q_OBJECT

    std::unique_ptr<WindowManager> m_windowManager;

private slots:
    void initTestCase() { E2E_START_DESKTOP(m_windowManager); }
    void cleanupTestCase() { m_windowManager.reset(); }

    void hostLinkJoinsTheFirstPlannedMeeting()
    {
        E2eMeeting m;
        const auto report = [&] { m.report(); };
        const QString firstShown = QStringLiteral("246802"); // "Design Corner", first by name
        E2E_VERIFY(m.startServers());
        m.addRulesFirst({commandRule(QStringLiteral("getSessionGuidFromPin"),
                                     m.meetingRecord(firstShown, QStringLiteral("Design Corner")),
                                     {{QStringLiteral("pin"), firstShown}})});
        E2E_VERIFY(m.hostSignsIn());
        E2E_VERIFY(requestsOf(m.service, QStringLiteral("getSessionGuidFromPin")).isEmpty());
        E2E_VERIFY(m.host.startAgain({QStringLiteral("corvaview:host")}));
        E2E_VERIFY(waitUntil([&] { return setUpsOf(m.data, kHostName).size() == 1; }, 30000));
        const QList<QJsonObject> asked = requestsOf(m.service, QStringLiteral("getSessionGuidFromPin"));
        E2E_VERIFY(asked.size() == 1);
        E2E_VERIFY(queryValue(asked.first(), QStringLiteral("pin")) == firstShown);
        E2E_VERIFY(m.host.terminate());
    }
};

int main(int argc, char *argv[])
{
    PrivateDisplay display;
    QByteArray why;
    if (!display.start(1280, 1024, 24, &why)) {
        std::printf("SKIP   : TestHubLinksEndToEnd needs an X display: %s\n", why.constData());
        return 77;
    }
    QCoreApplication app(argc, argv);
    TestHubLinksEndToEnd test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_hublinksendtoend.moc"
