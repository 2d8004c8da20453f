// The presenter driver installer: where it cannot run it says so at once, otherwise it runs the
// installer through the runner seam on its own thread and reports the installer's real outcome,
// which the sharing client takes on the GUI thread.
#include <QtCore/QSemaphore>
#include <QtTest/QtTest>

#include "app/core/kr.h"
#include "app/startup/krstateengine.h"
#include "fakecorvaview.h"
#include "platform/krhresult.h"
#include "service/xps.h"
#include "sharingclient/corvapresenter.h"
#include "sharingclient/corvaviewclient.h"
#include "sharingclient/programrunner.h"
#include "testhost.h"

namespace {
// Takes the place of the real installer run: it returns the status a test chose and, if told to
// block, holds the installer thread until the test lets it go.
class FakeRunner : public ProgramRunner
{
public:
    bool installable = true;
    int status = 0;
    // Starts at 0, so a blocked run waits for one release(). A test that sets block must release
    // before cleanup(), whose wait() would otherwise never return.
    QSemaphore release;
    bool block = false;
    QStringList runs;
    QThread *thread = nullptr;
    bool canInstallDriver() override { return installable; }
    int run(const QString &, const QString &program, const QStringList &arguments) override
    {
        // The directory is not recorded, only the program and its arguments.
        runs << program + QLatin1Char(' ') + arguments.join(QLatin1Char(' '));
        thread = QThread::currentThread();
        if (block)
            release.acquire();
        return status;
    }
};
} // namespace

class TestCorvaPresenter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void notInstallableHereReportsFalseAtOnce();
    void installedUnsupportedOrBypassedStartsNothing();
    void installerOutcomeReported_data();
    void installerOutcomeReported();
    void presentationCheckStartsPresentationAfterInstall();
    void realRunnerChecksExitStatus();

private:
    FakeCorvaView *m_fake = nullptr;
    QWidget *m_viewer = nullptr;
    TestHost *m_host = nullptr;
    CorvaPresenter *m_presenter = nullptr;
    CorvaViewClient *m_client = nullptr;
    FakeRunner *m_runner = nullptr;
};

void TestCorvaPresenter::initTestCase()
{
    Kr::initSettings();
    KrStateEngine::instance()->startThread();
    // An address on this machine, so the tests ask nothing of an outside server.
    Xps::instance()->setWebServerUrl(QUrl(QStringLiteral("http://127.0.0.1:9")));
}

void TestCorvaPresenter::cleanupTestCase() { KrStateEngine::destroyInstance(); }

void TestCorvaPresenter::init()
{
    m_fake = new FakeCorvaView;
    // Together with the answers left unset, which read as false, this describes a machine where
    // the driver is missing but can be installed.
    m_fake->answers.insert(QStringLiteral("IsOsSupported"), true);
    m_fake->answers.insert(QStringLiteral("CanInstallDriver"), true);
    m_viewer = new QWidget;
    m_host = new TestHost;
    m_runner = new FakeRunner;
    m_presenter = new CorvaPresenter;
    m_presenter->setRunner(m_runner);
    m_presenter->setSettleTime(0);
    CorvaViewClient::Seams seams;
    seams.host = m_host;
    seams.presenter = m_presenter;
    seams.library = fakeLibrary(m_fake, m_viewer);
    m_client = new CorvaViewClient(nullptr, seams);
    // Handles whatever was posted during construction, so that it does not arrive in the middle of
    // a test.
    QCoreApplication::processEvents();
    // Settings outlive a single test, and a bypass left over from an earlier one would keep the
    // installer from starting.
    Kr::removeSetting(QStringLiteral("driverDetectionBypass"));
}

void TestCorvaPresenter::cleanup()
{
    // The installer thread uses the runner, so it must have ended before anything is deleted. The
    // client goes next, while the host, the presenter and the library it was given still exist.
    m_presenter->wait();
    delete m_client;
    delete m_presenter;
    delete m_runner;
    delete m_host;
    delete m_viewer;
    delete m_fake;
}

void TestCorvaPresenter::notInstallableHereReportsFalseAtOnce()
{
    m_presenter->setRunner(nullptr); // the real one: a Windows installer cannot run here
    QSignalSpy done(m_presenter, &CorvaPresenter::SignalCorvaPresenterInstallerCompleted);
    QCOMPARE(m_presenter->installIfNeeded(), KR_E_FAIL);
    // No event loop has run since the call, so the signal was raised before installIfNeeded()
    // returned.
    QCOMPARE(done.size(), 1);
    QCOMPARE(done.at(0).at(0).toBool(), false);
    QVERIFY(!m_presenter->isRunning());
    // The client's slot takes the failure path.
    QCOMPARE(m_client->SlotCorvaPresenterInstallerCompleted(false), KR_E_FAIL);
}

void TestCorvaPresenter::installedUnsupportedOrBypassedStartsNothing()
{
    QSignalSpy done(m_presenter, &CorvaPresenter::SignalCorvaPresenterInstallerCompleted);
    // A driver already in place and one that cannot be installed both report false at once, which
    // makes two signals.
    m_fake->answers.insert(QStringLiteral("IsMirrorDriverInstalled"), true);
    m_presenter->installIfNeeded();
    m_fake->answers.insert(QStringLiteral("IsMirrorDriverInstalled"), false);
    m_fake->answers.insert(QStringLiteral("CanInstallDriver"), false);
    m_presenter->installIfNeeded();
    QCOMPARE(done.size(), 2);
    QVERIFY(!done.at(0).at(0).toBool() && !done.at(1).at(0).toBool());
    Kr::setSetting(QStringLiteral("driverDetectionBypass"), true);
    // Makes the driver installable again, so the bypass alone explains why nothing starts. Unlike
    // the other two cases it raises no signal, and the count stays 2.
    m_fake->answers.insert(QStringLiteral("CanInstallDriver"), true);
    m_presenter->installIfNeeded();
    QCOMPARE(done.size(), 2);
    QVERIFY(m_runner->runs.isEmpty());
}

void TestCorvaPresenter::installerOutcomeReported_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("success");
    QTest::newRow("installed") << 0 << true;
    QTest::newRow("installer failed") << 3 << false;
    // -1 is the runner's status for a program that could not be started; like any other status but
    // 0 it counts as a failure.
    QTest::newRow("did not start") << -1 << false;
}

void TestCorvaPresenter::installerOutcomeReported()
{
    QFETCH(int, status);
    QFETCH(bool, success);
    m_runner->status = status;
    // Holds the first run open, so that the second installIfNeeded() is sure to meet it.
    m_runner->block = true;
    QSignalSpy done(m_presenter, &CorvaPresenter::SignalCorvaPresenterInstallerCompleted);
    // The call fails even though the installer starts: the driver is not there yet, and the
    // outcome comes later through the signal.
    QCOMPARE(m_presenter->installIfNeeded(), KR_E_FAIL);
    QCOMPARE(m_presenter->installIfNeeded(), KR_E_FAIL); // while one runs: nothing more
    // The marker is set while the installer runs and must be gone once it has finished, as the
    // last line of this test checks.
    QTRY_COMPARE(Kr::settingInt(QStringLiteral("driverInstallStarted")), 1);
    m_runner->release.release();
    QTRY_COMPARE(done.size(), 1);
    QCOMPARE(done.at(0).at(0).toBool(), success);
    // The runner's fields are written on the installer thread; after wait() that thread has ended
    // and they can be read.
    m_presenter->wait();
    // A single entry, although installIfNeeded() was called twice.
    QCOMPARE(m_runner->runs, QStringList {QStringLiteral("setup-corvapresenter.exe /S /v /qn")});
    QVERIFY(m_runner->thread != QCoreApplication::instance()->thread());
    QVERIFY(!Kr::settingsStore() || !Kr::settingsStore()->contains(QStringLiteral("driverInstallStarted")));
}

void TestCorvaPresenter::presentationCheckStartsPresentationAfterInstall()
{
    m_runner->block = true;
    QCOMPARE(m_client->presentation()->SlotStartPresentation(false), KR_E_FAIL); // cannot present: the installer starts
    QTRY_COMPARE(m_runner->runs.size(), 1);
    m_fake->answers.insert(QStringLiteral("CanPresent"), true); // the driver is in place now
    // Drops the calls made by the refused attempt, so only what follows the installation is
    // compared.
    m_fake->clearCalls();
    m_runner->release.release();
    // The test does not ask a second time: the start follows from the installer's completion
    // reaching the client, which needs the event loop that this comparison keeps running.
    QTRY_COMPARE(m_fake->callsOf({QStringLiteral("StartPresentation")}),
                 QStringList {QStringLiteral("StartPresentation(true)")});
}

void TestCorvaPresenter::realRunnerChecksExitStatus()
{
    ProgramRunner runner;
    QVERIFY(!runner.canInstallDriver());
    // The exit status comes back unchanged, 0 here and 1 on the next line, and not just as success
    // or failure.
    QCOMPARE(runner.run(QStringLiteral("/bin"), QStringLiteral("true"), {}), 0);
    QCOMPARE(runner.run(QStringLiteral("/bin"), QStringLiteral("false"), {}), 1);
    // Arguments are passed as they are, never through a shell.
    QCOMPARE(runner.run(QStringLiteral("/bin"), QStringLiteral("test"), {QStringLiteral("a;b"), QStringLiteral("="), QStringLiteral("x")}),
             1);
    // A program that is not found gives -1, which keeps it apart from one that ran and failed.
    QCOMPARE(runner.run(QStringLiteral("/nonexistent"), QStringLiteral("setup-corvapresenter.exe"), {}), -1);
}

QTEST_MAIN(TestCorvaPresenter)
#include "tst_corvapresenter.moc"
