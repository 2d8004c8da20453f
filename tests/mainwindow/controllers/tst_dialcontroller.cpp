// The dial controller: every entry into a meeting and the way out. What a dial does is compared
// as one ordered list of what the controller asked of its neighbours (host, phone, message boxes)
// and what it sent the sharing client; the sharing client is a real one over a stand-in library,
// for the normalisation of numbers.
#include <QtCore/QTemporaryDir>
#include <QtTest/QtTest>
#include <QtWebKitWidgets/QWebFrame>
#include <QtWebKitWidgets/QWebPage>

#include "../../sharingclient/fakecorvaview.h"
#include "../../sharingclient/testhost.h"
#include "app/core/kr.h"
#include "app/core/krlog.h"
#include "app/core/krwin.h"
#include "app/startup/krstate.h"
#include "app/startup/krstateengine.h"
#include "app/startup/options.h"
#include "mainwindow/controllers/dialcontroller.h"
#include "meeting/meetingsession.h"
#include "qmlui/web/ikrpagebridgehost.h"
#include "qmlui/web/krpagescript.h"
#include "qmlui/web/webviewbridgeobject.h"
#include "service/cplannedsession.h"
#include "meetingfixture.h"
#include "sharingclient/corvaviewclient.h"

namespace {
// Filled by the log receiver that initTestCase installs and emptied by init. It stands at
// namespace scope because the receiver is a lambda without captures and so cannot reach a member.
QStringList g_log;
// The setting that a start option such as "c=testsvr" fills. It lives in the settings store, not
// in the controller, so init blanks it; otherwise a value stored by one row would make the next
// row look as if it had forced the server too.
const QString kDataIp = QStringLiteral("custom_dataIp");
} // namespace

// Qt Test runs init and cleanup around each data row, so each row gets a fresh controller with
// fresh neighbours. The recording host, the recording phone, the queued answers and the lambdas on
// the controller's signals write into the one list m_events, which is why a row can compare the
// order of calls across them. A test sets the fakes and the session first, then calls one entry
// point of the controller, then compares the list.
class TestDialController : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    // Runs once after the last test and takes down the engine whose thread initTestCase started.
    void cleanupTestCase() { KrStateEngine::destroyInstance(); }

    void dialTable_data();
    void dialTable();
    void startOptionsByOrigin_data();
    void startOptionsByOrigin();
    void automaticAcceptFromOutside_data();
    void automaticAcceptFromOutside();
    // Qt Test finds a table by the test's name plus "_data", so this forwarder gives the page test
    // the same rows as the outside test. A row added there is run over both roads.
    void automaticAcceptFromAPage_data() { automaticAcceptFromOutside_data(); }
    void automaticAcceptFromAPage();
    void workbookArgument_data();
    void workbookArgument();
    void startAccessCodeShownBeforeTheWindow_data();
    void startAccessCodeShownBeforeTheWindow();
    void dialStringsRestoreAndSchedule_data();
    void dialStringsRestoreAndSchedule();
    void accountArrivalDialsTheWaitingNumber();
    void plannedSessionsUpdateRetriesTheWaitingHostDial();
    void guestPromptMakesNextGuiDialVoiceless();
    void initialDialWindowOpensOnce();
    void leaving_data();
    void leaving();
    void leavePromptForEnd_data();
    void leavePromptForEnd();
    void hangUpEndsDataCallWithoutPhone();
    void joinAnotherMeeting_data();
    void joinAnotherMeeting();
    void droppedVoiceGivesHelpLinkWithoutRedial();
    void plannedMeetingDialsWithItsVoiceFlag();
    void startArgumentLettersAreSettledOnce();
    void phonePanelOnlyWhenVoiceIsPossible_data();
    void phonePanelOnlyWhenVoiceIsPossible();

private:
    void dialStringEvents();
    // Takes the way of dialling as a function, so that the browser slot and the page bridge are
    // held to the same checks. It fetches its columns from the current row itself and therefore
    // only works in a test with the automaticAcceptFromOutside table.
    void checkAutomaticAccept(const std::function<void(const QString &)> &dial);

    // Held by value and handed to the recorders in init. It has to outlive them, and a new test
    // assigns an empty value to this same object, so the place they write to stays the same.
    MeetingEvents m_events;
    QueuedAnswers *m_answers = nullptr;
    RecordingHost *m_host = nullptr;
    RecordingPhone *m_phone = nullptr;
    MeetingSession *m_session = nullptr;
    MeetingCapabilities *m_may = nullptr;
    FakeCorvaView *m_fake = nullptr;
    QWidget *m_viewer = nullptr;
    TestHost *m_clientHost = nullptr;
    CorvaViewClient *m_client = nullptr;
    DialController *m_dial = nullptr;
};

void TestDialController::initTestCase()
{
    Kr::initSettings();
    KrStateEngine::instance()->startThread();
    KrLog::setReceiver([](const QString &text, int) {
        g_log << text;
        return 0;
    });
}

void TestDialController::init()
{
    KrState::resetForTest();
    Kr::setSetting(kDataIp, QString());
    g_log.clear();
    m_events = MeetingEvents();
    m_answers = new QueuedAnswers(m_events);
    // From here on the message boxes take their results from the queue and leave "ask:", "info:"
    // or "error:" entries in the list, so no test stops at a real dialog.
    Kr::setDialogSeam(m_answers);
    m_host = new RecordingHost(m_events);
    m_phone = new RecordingPhone(m_events);
    m_session = new MeetingSession;
    m_may = new MeetingCapabilities(*m_session, m_session->roles());
    m_fake = new FakeCorvaView;
    m_viewer = new QWidget;
    m_clientHost = new TestHost;
    CorvaViewClient::Seams seams;
    seams.host = m_clientHost;
    seams.library = fakeLibrary(m_fake, m_viewer);
    m_client = new CorvaViewClient(nullptr, seams);
    // The recording host is passed three times because it plays three of the controller's
    // neighbours at once. Their calls thus land in one list in the order they were made.
    m_dial = new DialController(*m_host, *m_host, *m_host, *m_session, *m_may, m_client, m_phone);
    // Short delays keep the tests quick, but some waits depend on them:
    // dialStringsRestoreAndSchedule waits 550 ms to get past dialLater (500), and
    // initialDialWindowOpensOnce waits 150 ms to get past initialDial (100). Raise a delay and its
    // wait has to grow too.
    DialController::Delays delays;
    delays.dialNow = 0;
    delays.dialLater = 500;
    delays.initialDial = 100;
    delays.prepare = 0;
    delays.restoreFirst = 0;
    delays.restoreSecond = 20;
    m_dial->setDelays(delays);
    // The controller's signals go into the same list as the calls on its neighbours. A bool is
    // written as 1 or 0, so a voice call to 4711 reads "callNow(4711,1)".
    connect(m_dial, &DialController::SignalCVCallNow, this,
            [this](const QString &n, bool voice) { m_events.add(QStringLiteral("callNow(%1,%2)").arg(n).arg(voice)); });
    connect(m_dial, &DialController::SignalCVHangUp, this, [this] { m_events.add(QStringLiteral("hangUpData")); });
    connect(m_dial, &DialController::SignalDialBusy, this,
            [this](bool busy) { m_events.add(QStringLiteral("busy(%1)").arg(busy)); });
    connect(m_dial, &DialController::SignalRestoreWindow, this, [this] { m_events.add(QStringLiteral("restoreSignal")); });
}

void TestDialController::cleanup()
{
    // The exact reverse of init. The controller goes first since it holds references to the
    // others, and the client goes before the host, viewer and library it was built over.
    delete m_dial;
    delete m_client;
    delete m_clientHost;
    delete m_viewer;
    delete m_fake;
    delete m_may;
    delete m_session;
    delete m_phone;
    delete m_host;
    // The seam is taken out before the answers are deleted, so that no message box can reach a
    // freed object between two tests.
    Kr::setDialogSeam(nullptr);
    delete m_answers;
    KrState::resetForTest();
}

// Flags: update (a required update), uninit (voice stack down), phoneOff, noAccount, v- (start
// option), inMeeting (a voice call runs), planned:<n> (the user's own meeting number).
void TestDialController::dialTable_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<bool>("voice");
    QTest::addColumn<bool>("data");
    QTest::addColumn<QString>("flags");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("awaiting");

    // Both errors are expected as the only event of their rows: the dial is turned away before
    // busy(1), so there is no busy(0) to send, and the number field stays empty.
    const QString update = QStringLiteral("error:E3010701: A required update must be installed before you can continue.");
    const QString stack = QStringLiteral("error:E9010602: VoIP stack not properly initialized.");
    const QString busy = QStringLiteral("busy(1)");
    QTest::newRow("data call") << "4711" << true << true << ""
                               << QStringList {busy, "remember(4711,4711)", "callNow(4711,1)"} << "4711" << "";
    // With neither kind asked for, the dial falls back to a data call, and voice stays off as it
    // was passed.
    QTest::newRow("both flags off is a data call without voice")
        << "4711" << false << false << "" << QStringList {busy, "remember(4711,4711)", "callNow(4711,0)"} << "4711" << "";
    // The one row that goes through the phone instead of the sharing client: no callNow is
    // expected, but phone.dial, then connecting(1), then the phone panel hidden.
    QTest::newRow("voice only") << "4711" << true << false << ""
                                << QStringList {busy, "remember(4711,4711)", "phone.dial(4711)", "connecting(1)",
                                                "phonePanel(0)"}
                                << "4711" << "";
    QTest::newRow("a guest's join shows its code at the login window")
        << "4711" << true << true << "guest"
        << QStringList {busy, "remember(4711,4711)", "keepCode:4711", "callNow(4711,1)"} << "4711" << "";
    QTest::newRow("telephony off drops voice") << "4711" << true << true << "phoneOff"
                                               << QStringList {busy, "remember(4711,4711)", "callNow(4711,0)"} << "4711" << "";
    QTest::newRow("start option v- drops voice") << "4711" << true << true << "v-"
                                                 << QStringList {busy, "remember(4711,4711)", "callNow(4711,0)"} << "4711" << "";
    // The dashes go first and the digits are counted after: 555-123-4567 becomes 5551234567, which
    // is ten digits, and then 15551234567. The normalised form is also what is remembered and
    // shown in the field.
    QTest::newRow("ten digits get a leading 1")
        << "555-123-4567" << true << true << ""
        << QStringList {busy, "remember(15551234567,15551234567)", "callNow(15551234567,1)"} << "15551234567" << "";
    QTest::newRow("required update") << "4711" << true << true << "update" << QStringList {update} << "" << "";
    QTest::newRow("voice stack down") << "4711" << true << true << "uninit" << QStringList {stack} << "" << "";
    // A voice stack that is down blocks a dial only if voice would be used. Here telephony is off,
    // so voice is dropped first and the same state that gives the error one row above lets a data
    // call through.
    QTest::newRow("voice stack down, telephony off: data call without voice")
        << "4711" << true << true << "uninit,phoneOff"
        << QStringList {busy, "remember(4711,4711)", "callNow(4711,0)"} << "4711" << "";
    QTest::newRow("voice stack not needed for data only")
        << "4711" << false << true << "uninit" << QStringList {busy, "remember(4711,4711)", "callNow(4711,0)"} << "4711" << "";
    // The prefix is recognised in either case and cut off, so only "abc" goes to validation.
    // Nothing is remembered, the field stays empty and busy is never raised.
    QTest::newRow("autoconfig in capitals") << "CONFIGabc" << true << true << "" << QStringList {"validate(abc)"} << "" << "";
    QTest::newRow("autoconfig during a meeting")
        << "configabc" << true << true << "inMeeting"
        << QStringList {"info:You need to disconnect from the current meeting before you can use an autoconfig link. "
                        "Please disconnect from the meeting and try again."}
        << "" << "";
    // The number is remembered and shown, then parked in numberAwaitingAccount instead of being
    // called. No busy(0) follows: the dial still counts as running until the account arrives.
    QTest::newRow("before the account arrived") << "4711" << true << true << "noAccount"
                                                << QStringList {busy, "remember(4711,4711)"} << "4711" << "4711";
    // The word is dialled first and resolved on the way, which starts a second dial with the
    // number found. That is why busy and remember come twice, once for "host" and once for 8080.
    QTest::newRow("own meeting")
        << "host" << true << true << "planned:8080"
        << QStringList {busy, "remember(host,host)", busy, "remember(8080,8080)", "callNow(8080,1)"} << "8080" << "";
    // With no planned meeting to resolve to, the button is released by busy(0) and the word is
    // parked. The field keeps the spelling as typed, HOST, while the parked form is lower case.
    QTest::newRow("own meeting before the list") << "HOST" << true << true << ""
                                                 << QStringList {busy, "remember(HOST,HOST)", "busy(0)"} << "HOST" << "host";
}

void TestDialController::dialTable()
{
    QFETCH(QString, number);
    QFETCH(bool, voice);
    QFETCH(bool, data);
    QFETCH(QString, flags);
    QFETCH(QStringList, events);
    QFETCH(QString, field);
    QFETCH(QString, awaiting);

    // Skipping empty parts turns "" into an empty list, and "uninit,phoneOff" into two flags.
    // Flags that are absent set the fakes to the ordinary state: account there and validated,
    // phone ready, no update due.
    const QStringList f = flags.split(QLatin1Char(','), Qt::SkipEmptyParts);
    m_host->updateRequired = f.contains(QLatin1String("update"));
    m_phone->initialized = !f.contains(QLatin1String("uninit"));
    m_host->phoneEnabled = !f.contains(QLatin1String("phoneOff"));
    m_host->accountLoaded = !f.contains(QLatin1String("noAccount"));
    m_host->accountValidated = !f.contains(QLatin1String("guest"));
    m_phone->callActive = f.contains(QLatin1String("inMeeting"));
    // Set before Dial, because the letter has to be in force when the dial decides about voice.
    if (f.contains(QLatin1String("v-")))
        Options::setText(QStringLiteral("v-"), Options::Source::CommandLine);
    for (const QString &flag : f)
        if (flag.startsWith(QLatin1String("planned:")))
            m_host->firstPlanned = flag.mid(8);

    m_dial->Dial(number, voice, data, true);
    // Compared straight after the call without running the event loop: what these rows expect of
    // Dial has to happen before it returns. Joined into one text, the whole list is compared and
    // shown at once.
    QCOMPARE(lines(m_events.list), lines(events));
    QCOMPARE(m_dial->numberText(), field);
    QCOMPARE(m_dial->numberAwaitingAccount(), awaiting);
}

// A start option in a dial string: typed, from the command line, from a second start or page,
// and from a link the desktop passed on. "testsvr" forces the data server (stored); "upgrade"
// only marks the start.
void TestDialController::startOptionsByOrigin_data()
{
    // The origin picks the slot in startOptionsByOrigin. The same text "corvaview:c=testsvr" is
    // accepted in one row and refused in two others, so the outcome hangs on where it came from,
    // not on how it is written.
    QTest::addColumn<QString>("origin");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("dataServerForced");
    QTest::addColumn<bool>("upgrade");
    QTest::addColumn<bool>("refusalLogged");

    QTest::newRow("typed c:") << "typed" << "C:testsvr" << true << false << false;
    QTest::newRow("typed c=") << "typed" << "c=testsvr" << true << false << false;
    QTest::newRow("command line") << "commandLine" << "corvaview:c=testsvr" << true << false << false;
    QTest::newRow("second start") << "browser" << "corvaview:c=testsvr" << false << false << true;
    QTest::newRow("link handler") << "link" << "corvaview:c=testsvr" << false << false << true;
    // Outside origin alone does not refuse an option: "upgrade" stores nothing, so it is let
    // through and leaves no refusal in the log. "open" behaves the same, also in capitals.
    QTest::newRow("upgrade from outside") << "browser" << "corvaview:c=upgrade" << false << true << false;
    QTest::newRow("open from outside") << "browser" << "corvaview:c=OPEN" << false << false << false;
}

void TestDialController::startOptionsByOrigin()
{
    QFETCH(QString, origin);
    QFETCH(QString, text);
    QFETCH(bool, dataServerForced);
    QFETCH(bool, upgrade);
    QFETCH(bool, refusalLogged);

    if (origin == QLatin1String("typed")) {
        m_dial->setNumberText(text);
        m_dial->SlotDialNumberInGui();
    } else if (origin == QLatin1String("browser")) {
        m_dial->SlotBrowserDial(text);
    } else {
        // The link option, passed without its first character, marks this start as coming from a
        // link. After that the very slot that accepts the option in the "command line" row has to
        // refuse it, so the mark must be set before the slot is called.
        if (origin == QLatin1String("link"))
            QVERIFY(KrState::handleOption(KrWin::linkOption().mid(1)));
        m_dial->SlotCommandLineDial(text);
    }
    // The slots for outside strings only park the text and work on it from a timer. The results
    // below mean nothing until the pending string has been taken up.
    QTRY_VERIFY(m_dial->pendingDialString().isEmpty());
    QCOMPARE(!Kr::settingString(kDataIp).isEmpty(), dataServerForced);
    QCOMPARE(KrState::isUpgrade(), upgrade);
    QCOMPARE(!g_log.filter(QStringLiteral("Start option from outside refused")).isEmpty(), refusalLogged);
    // A start option is consumed, not dialled: no call goes out and the field is left empty, also
    // in the typed rows where the text stood in it before.
    QVERIFY(m_events.with(QStringLiteral("callNow")).isEmpty());
    QCOMPARE(m_dial->numberText(), QString());
}

// Automatic accept (letter s) asked for by an outside dial string is held until confirmed, and
// then asked again when the call starts; a no drops the letter.
void TestDialController::automaticAcceptFromOutside_data()
{
    QTest::addColumn<QString>("lettersBefore"); // already in force (typed or confirmed)
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<QStringList>("questions"); // the start of each question, in order
    QTest::addColumn<bool>("called");
    QTest::addColumn<bool>("autoAcceptAfter");

    // Two different questions: "allow" asks whether an outside string may bring the letter at all,
    // "slave" asks when a call is about to start with the letter in force. A row from the link
    // that is allowed therefore meets both, in that order.
    const int yes = QMessageBox::Yes, no = QMessageBox::No;
    const QString allow = QStringLiteral("A link or another program asks");
    const QString slave = QStringLiteral("Enter Slave Mode?");
    QTest::newRow("in force, yes") << "s" << "corvaview:4711" << QList<int> {yes} << QStringList {slave} << true << true;
    QTest::newRow("in force, no drops the letter")
        << "s" << "corvaview:4711" << QList<int> {no} << QStringList {slave} << false << false;
    QTest::newRow("from the link, allowed and confirmed")
        << "" << "corvaview:4711|s" << QList<int> {yes, yes} << QStringList {allow, slave} << true << true;
    // A no to the first question costs only the letter, not the call: 4711 is still dialled and
    // the second question never comes. A no to the second question, as in the row "in force, no
    // drops the letter", stops the call as well.
    QTest::newRow("from the link, refused") << "" << "corvaview:4711|s" << QList<int> {no} << QStringList {allow} << true
                                            << false;
}

void TestDialController::automaticAcceptFromOutside()
{
    checkAutomaticAccept([this](const QString &argument) { m_dial->SlotBrowserDial(argument); });
}

// The service's page dials through the page bridge, which hands the text to the browser dial: the
// same questions come before anything is granted.
void TestDialController::automaticAcceptFromAPage()
{
    // Only browserDial does something here, passing the text on to the controller. The other
    // members are there because the interface demands them, and they answer with false or nothing.
    struct Host : IKrPageBridgeHost
    {
        DialController *dial;
        bool isConnectedCall() override { return false; }
        bool leaveMeetingAsking() override { return false; }
        void browserDial(const QString &text) override { dial->SlotBrowserDial(text); }
        void enterRoom(const QString &) override {}
        bool askYesNo(const QString &, const QString &) override { return false; }
        bool plannedSession(const QString &, CPlannedSession *) override { return false; }
        void removeMeeting(const CPlannedSession &) override {}
        void revalidateAccount() override {}
        void showCallInfo() override {}
        void showAudioTuningWizard() override {}
        void openUrl(const QUrl &) override {}
        void genericCmd(const QString &) override {}
    } host;
    // Has to be set before the page runs its script, since the pointer has no value until then.
    host.dial = m_dial;
    // The page is given a base URL below this address, and the address is stored as the service's
    // own, so that the page is one of the service's pages.
    const QString service = QStringLiteral("https://127.0.0.1:4443");
    Kr::setSettingString(QStringLiteral("custom_webserver_url"), service);
    QWebPage page;
    WebViewBridgeObject bridge;
    WebViewBridgeObject::setHost(&host);
    // Connected before setHtml, because loading a document clears the script's window object and
    // the bridge has to be attached again each time that happens. The lambda refers to locals;
    // with the bridge as context it is disconnected when the bridge goes, which is before the
    // page.
    connect(page.mainFrame(), &QWebFrame::javaScriptWindowObjectCleared, &bridge,
            [&] { bridge.attachTo(page.mainFrame()); });
    page.mainFrame()->setHtml(QStringLiteral("<p>room</p>"), QUrl(service + QStringLiteral("/room")));
    checkAutomaticAccept([&](const QString &argument) {
        // The argument is turned into a script literal first, so that characters such as the bar
        // in "corvaview:4711|s" reach the bridge unchanged.
        page.mainFrame()->evaluateJavaScript(
            QStringLiteral("window.webviewbridgeobject.dialAccessCode(%1)").arg(KrPageScript::literal(argument)));
    });
    // The bridge keeps the host in static state while the host is a local, so it is withdrawn
    // before returning. A failed comparison inside checkAutomaticAccept leaves only that helper,
    // so these two lines run then too.
    WebViewBridgeObject::setHost(nullptr);
    Kr::removeSetting(QStringLiteral("custom_webserver_url"));
}

void TestDialController::checkAutomaticAccept(const std::function<void(const QString &)> &dial)
{
    QFETCH(QString, lettersBefore);
    QFETCH(QString, argument);
    QFETCH(QList<int>, answers);
    QFETCH(QStringList, questions);
    QFETCH(bool, called);
    QFETCH(bool, autoAcceptAfter);

    // Given as from the command line, so that the letters are in force at once and do not raise
    // the question meant for outside strings.
    Options::setText(lettersBefore, Options::Source::CommandLine);
    for (int a : answers)
        m_answers->answers << a;
    dial(argument);
    // The first busy event shows that the parked string has reached the dial. The short wait after
    // it lets the rest of that step arrive before the list is read.
    QTRY_VERIFY(!m_events.with(QStringLiteral("busy")).isEmpty());
    QTest::qWait(10);
    const QStringList asked = m_events.with(QStringLiteral("ask:"));
    QCOMPARE(asked.size(), questions.size());
    // Only the beginning of a question is compared. The sizes were checked just before, so the
    // index stays within both lists.
    for (int i = 0; i < questions.size(); ++i)
        QVERIFY2(asked.at(i).startsWith(QStringLiteral("ask:") + questions.at(i)), qPrintable(asked.at(i)));
    QCOMPARE(m_events.with(QStringLiteral("callNow")), called ? QStringList {QStringLiteral("callNow(4711,1)")} : QStringList());
    QCOMPARE(Options::autoAccept(), autoAcceptAfter);
    if (!called) // the dial button is usable again
        QCOMPARE(m_events.with(QStringLiteral("busy")).last(), QStringLiteral("busy(0)"));
    // The log entry needs both a call and the letter: a call after a refused letter writes none,
    // and neither does a call that was stopped by a no.
    QCOMPARE(!g_log.filter(QStringLiteral("Entering Slave Mode")).isEmpty(), called && autoAcceptAfter);
}

void TestDialController::workbookArgument_data()
{
    QTest::addColumn<QString>("argument"); // %1 is a temporary folder with a.krd (a file) and d.krd (a folder)
    QTest::addColumn<bool>("opened");

    QTest::newRow("local file") << "%1/a.krd" << true;
    QTest::newRow("file URL") << "file://%1/a.krd" << true;
    QTest::newRow("missing file") << "%1/missing.krd" << false;
    QTest::newRow("folder") << "%1/d.krd" << false;
    QTest::newRow("web address") << "http://127.0.0.1:9/a.krd" << false;
    QTest::newRow("file URL of another host") << "file://elsewhere%1/a.krd" << false;
    QTest::newRow("relative path") << "a.krd" << false;
    QTest::newRow("network path") << "//elsewhere/share/a.krd" << false;
}

void TestDialController::workbookArgument()
{
    QFETCH(QString, argument);
    QFETCH(bool, opened);
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("a.krd")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("workbook");
    file.close();
    // A folder whose name ends like a workbook's: the ending is not enough, it has to be a file.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("d.krd")));
    // The expected path is the canonical one, because the temporary folder may be reached through
    // a symbolic link and the controller reports the resolved path.
    const QString canonical = QFileInfo(file.fileName()).canonicalFilePath();

    // Rows without a place marker are passed as they are, since QString::arg warns when there is
    // nothing to replace.
    m_dial->SlotBrowserDial(argument.contains(QLatin1String("%1")) ? argument.arg(dir.path()) : argument);
    // A fixed wait, because most rows expect nothing to happen and so offer no event to wait for.
    QTest::qWait(20);
    // Opened locally or not at all; never dialled, never sent to a meeting.
    QCOMPARE(m_events.list, opened ? QStringList {QStringLiteral("workbook(%1)").arg(canonical)} : QStringList());
    // Opening a workbook is not a dial, so it must not use up the initial-dial window.
    QVERIFY(m_dial->isInitialDialPending());
}

void TestDialController::dialStringsRestoreAndSchedule_data()
{
    QTest::addColumn<QString>("argument");
    QTest::addColumn<bool>("validated");
    QTest::addColumn<bool>("inCall");
    QTest::addColumn<QStringList>("atOnce"); // right after the 0 ms dial-now step
    QTest::addColumn<QStringList>("later"); // after the 500 ms wait

    // The full trace of a dial by a validated user. Rows put it under "atOnce" or "later" to say
    // when the same dial is due.
    const QStringList dialled {"busy(1)", "remember(4711,4711)", "callNow(4711,1)"};
    QTest::newRow("bring forward") << "brox" << true << false << QStringList {"restoreSignal"} << QStringList();
    QTest::newRow("empty") << "" << true << false << QStringList() << QStringList();
    QTest::newRow("not a dial string") << "http://x/4711" << true << false << QStringList() << QStringList();
    // The string has a letter but no number: the dock is hidden, yet there is neither a restore
    // nor a dial.
    QTest::newRow("empty number dials nothing")
        << "corvaview:|m" << true << false << QStringList {"sessionDockHidden(1)"} << QStringList();
    // The two "restore" entries come from the two restore timers, set to 0 and 20 ms in init.
    QTest::newRow("open restores twice")
        << "corvaview:open" << true << false << QStringList {"restoreSignal", "sessionDockHidden(1)", "restore", "restore"}
        << QStringList();
    QTest::newRow("upgrade does nothing here")
        << "corvaview:upgrade" << true << false << QStringList {"restoreSignal", "sessionDockHidden(1)"} << QStringList();
    QTest::newRow("validated: at once") << "corvaview:4711" << true << false
                                        << QStringList {"restoreSignal", "sessionDockHidden(1)"} + dialled << QStringList();
    // A guest's start shows the code it joins on the login window's join page.
    QTest::newRow("not validated: later")
        << "corvaview:4711" << false << false << QStringList {"restoreSignal", "sessionDockHidden(1)"}
        << QStringList {"busy(1)", "remember(4711,4711)", "keepCode:4711", "callNow(4711,1)"};
    QTest::newRow("in a call: later") << "corvaview:4711" << true << true
                                      << QStringList {"restoreSignal", "sessionDockHidden(1)"} << dialled;
}

void TestDialController::startAccessCodeShownBeforeTheWindow_data()
{
    QTest::addColumn<QString>("argument");
    QTest::addColumn<bool>("validated");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("a guest's code") << "corvaview:135790" << false << QStringList {"keepCode:135790"};
    QTest::newRow("with option letters") << "corvaview://135790:v-" << false << QStringList {"keepCode:135790"};
    QTest::newRow("a profile") << "corvaview:user-demo" << false << QStringList();
    QTest::newRow("a word") << "corvaview:host" << false << QStringList();
    QTest::newRow("too short") << "corvaview:471" << false << QStringList();
    QTest::newRow("no dial string") << "brox" << false << QStringList();
    QTest::newRow("signed in") << "corvaview:135790" << true << QStringList();
}

void TestDialController::startAccessCodeShownBeforeTheWindow()
{
    QFETCH(QString, argument);
    QFETCH(bool, validated);
    QFETCH(QStringList, expected);

    m_host->accountValidated = validated;
    m_dial->showStartAccessCode(argument);
    QCOMPARE(m_events.list, expected);
}

void TestDialController::dialStringsRestoreAndSchedule()
{
    QFETCH(QString, argument);
    QFETCH(bool, validated);
    QFETCH(bool, inCall);
    QFETCH(QStringList, atOnce);
    QFETCH(QStringList, later);

    // Set before the slot is called, as the account and the running call decide between the
    // immediate and the delayed dial.
    m_host->accountValidated = validated;
    m_session->setInCall(inCall);
    m_dial->SlotCommandLineDial(argument);
    // What comes at once is there well before the later dial (500 ms), also on a loaded machine.
    QTRY_COMPARE(lines(m_events.list), lines(atOnce));
    // Emptied so that the second comparison sees only what came afterwards. For rows that expect
    // nothing at once, the first comparison passes immediately, and a stray event is then caught
    // by the second.
    m_events.list.clear();
    QTest::qWait(550);
    QTRY_COMPARE(lines(m_events.list), lines(later));
}

void TestDialController::accountArrivalDialsTheWaitingNumber()
{
    m_host->accountLoaded = false;
    m_dial->Dial(QStringLiteral("host"), true, true, true);
    QCOMPARE(m_dial->numberAwaitingAccount(), QStringLiteral("host"));
    QVERIFY(m_events.with(QStringLiteral("callNow")).isEmpty());
    // Both facts have to be in place before the slot runs: it dials the parked word again, and
    // that dial resolves "host" to 8080 only if the account and the planned meeting are there.
    m_host->accountLoaded = true;
    m_host->firstPlanned = QStringLiteral("8080");
    m_dial->SlotAccountInfoLoaded();
    QCOMPARE(m_events.with(QStringLiteral("callNow")), QStringList {QStringLiteral("callNow(8080,1)")});
    QCOMPARE(m_dial->numberAwaitingAccount(), QString());
}

// A "host" dial made while the planned meetings were still empty waits; the list's next update
// dials the user's own meeting, once.
void TestDialController::plannedSessionsUpdateRetriesTheWaitingHostDial()
{
    m_host->accountLoaded = true;
    m_host->firstPlanned.clear();
    m_dial->Dial(QStringLiteral("host"), true, true, true);
    QCOMPARE(m_dial->numberAwaitingAccount(), QStringLiteral("host"));
    m_dial->SlotUpdatePlannedSessions(0);
    // Still no meeting: it waits on.
    QCOMPARE(m_dial->numberAwaitingAccount(), QStringLiteral("host"));
    QVERIFY(m_events.with(QStringLiteral("callNow")).isEmpty());
    m_host->firstPlanned = QStringLiteral("8080");
    m_dial->SlotUpdatePlannedSessions(1);
    QCOMPARE(m_events.with(QStringLiteral("callNow")), QStringList {QStringLiteral("callNow(8080,1)")});
    QCOMPARE(m_dial->numberAwaitingAccount(), QString());
    // The parked word was cleared by the dial before, so a further update finds nothing to retry
    // and the count stays at one.
    m_dial->SlotUpdatePlannedSessions(2);
    QCOMPARE(m_events.with(QStringLiteral("callNow")).size(), 1);
}

void TestDialController::guestPromptMakesNextGuiDialVoiceless()
{
    // The blanks around the number are trimmed, the name becomes the account alias, and the dial
    // goes through the pending string. That is why the call has to be waited for.
    m_dial->SlotGuestPromptAccepted(QStringLiteral(" 4711 "), QStringLiteral("Guest Gus"), QStringLiteral("g@example.org"));
    QTRY_COMPARE(m_events.with(QStringLiteral("callNow")), QStringList {QStringLiteral("callNow(4711,0)")});
    QVERIFY(m_dial->dialledFromPending());
    QCOMPARE(KrState::accountAlias(), QStringLiteral("Guest Gus"));
    // Only the next one: after a dial, voice is back.
    m_dial->setNumberText(QStringLiteral("4712"));
    m_dial->SlotDialNumberInGui();
    QCOMPARE(m_events.with(QStringLiteral("callNow")).last(), QStringLiteral("callNow(4712,1)"));
}

void TestDialController::initialDialWindowOpensOnce()
{
    // The result tells whether a timer was already running: false here, as this call arms it, and
    // true for the repeat further down.
    QVERIFY(!m_dial->ScheduleInitialDial());
    m_dial->SlotCommandLineDial(QStringLiteral("corvaview:4711"));
    QTRY_VERIFY(!m_events.with(QStringLiteral("callNow")).isEmpty());
    // The list is hidden for a dial that came from a pending string, so the call has to be seen
    // first.
    m_dial->HideSessionListForInitialDial();
    QCOMPARE(m_events.with(QStringLiteral("scene:")),
             QStringList {QStringLiteral("scene:{\"action\":\"hideList\",\"ac\":\"\",\"name\":\"\"}")});
    QVERIFY(m_dial->ScheduleInitialDial()); // already armed: no second timer
    QTRY_VERIFY(!m_dial->isInitialDialPending());
    // Longer than the 100 ms of the initial dial. Had the repeated call armed a second timer, it
    // would have fired by now and left a second unhideList.
    QTest::qWait(150);
    QCOMPARE(m_events.with(QStringLiteral("scene:")),
             (QStringList {QStringLiteral("scene:{\"action\":\"hideList\",\"ac\":\"\",\"name\":\"\"}"),
                           QStringLiteral("scene:{\"action\":\"unhideList\",\"ac\":\"\",\"name\":\"\"}")}));
    // Without a dial from a pending string the window only closes.
    m_dial->SlotBrowserDial(QStringLiteral("corvaview:ATW"));
    m_host->sceneNotifications = false;
    m_dial->HideSessionListForInitialDial();
    QVERIFY(!m_dial->isInitialDialPending());
}

void TestDialController::leaving_data()
{
    QTest::addColumn<bool>("host");
    QTest::addColumn<bool>("endForEveryone");
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<bool>("confirmed");

    // Two outcomes beside staying: "closeSession" ends the meeting for everyone, "newRoom" only
    // takes the user out. Both are followed by the phone and then the data call being hung up.
    const int yes = QMessageBox::Yes, no = QMessageBox::No;
    const QString end = QStringLiteral("ask:End meeting and disconnect everyone from room?");
    const QString exitQ = QStringLiteral("ask:Exit current meeting?");
    // Ending for everyone was requested, but the user is not the host, so that question is skipped
    // and only the exit is asked.
    QTest::newRow("participant asked only to exit")
        << false << true << QList<int> {yes} << QStringList {exitQ, "newRoom", "phone.hangUp(-1)", "hangUpData"} << true;
    QTest::newRow("host ends for everyone")
        << true << true << QList<int> {yes} << QStringList {end, "closeSession", "phone.hangUp(-1)", "hangUpData"} << true;
    // A no to ending is not yet a no to leaving: the milder question follows. Only a second no, as
    // in the row "host stays", leaves the call untouched.
    QTest::newRow("host says no, then exits")
        << true << true << QList<int> {no, yes} << QStringList {end, exitQ, "newRoom", "phone.hangUp(-1)", "hangUpData"}
        << true;
    QTest::newRow("host stays") << true << true << QList<int> {no, no} << QStringList {end, exitQ} << false;
    QTest::newRow("host only leaving") << true << false << QList<int> {yes}
                                       << QStringList {exitQ, "newRoom", "phone.hangUp(-1)", "hangUpData"} << true;
}

void TestDialController::leaving()
{
    QFETCH(bool, host);
    QFETCH(bool, endForEveryone);
    QFETCH(QList<int>, answers);
    QFETCH(QStringList, events);
    QFETCH(bool, confirmed);

    m_session->setLocalHost(host);
    for (int a : answers)
        m_answers->answers << a;
    m_dial->SlotActionDisconnectAll(endForEveryone);
    QCOMPARE(lines(m_events.list), lines(events));
    QCOMPARE(m_dial->takeLeaveConfirmed(), confirmed);
    // The first reading also clears the mark, so one confirmation cannot count for two joins.
    QVERIFY(!m_dial->takeLeaveConfirmed());
}

// The scene's leave button and the window's Leave Meeting action: who may end the meeting is the
// controller's decision, and ending it takes the same road to the service as the End Session action.
void TestDialController::leavePromptForEnd_data()
{
    QTest::addColumn<QString>("pin");
    QTest::addColumn<QString>("role");
    QTest::addColumn<bool>("modLim");
    QTest::addColumn<QString>("click");
    QTest::addColumn<QStringList>("events");

    // The playback rows carry a pin of eight digits, the other rows one of nine, and it is this
    // that changes the question for the same host.
    const QString playback = QStringLiteral("ask:Would you like to end the playback?");
    const QString end = QStringLiteral("ask:Would you like to end the meeting as well (this will disconnect everyone)?");
    const QStringList leave {"phone.hangUp(-1)", "hangUpData"};
    const QStringList endAll {end, "closeSession", "phone.hangUp(-1)", "hangUpData"};
    QTest::newRow("playback, yes") << "12345678" << "host" << false << "Yes" << (QStringList {playback} + leave);
    QTest::newRow("playback, no") << "12345678" << "host" << false << "No" << QStringList {playback};
    QTest::newRow("participant leaves unasked") << "123456789" << "" << false << "" << leave;
    // A limited moderator may not end the meeting and is not asked, but leaving still saves the
    // slide first. The row "moderator ends" has no saveSlide, since it takes the closeSession
    // road.
    QTest::newRow("limited moderator leaves unasked") << "123456789" << "moderator" << true << "" << (QStringList {"saveSlide"} + leave);
    QTest::newRow("host ends") << "123456789" << "host" << false << "Leave and End Meeting" << endAll;
    QTest::newRow("moderator ends") << "123456789" << "moderator" << false << "Leave and End Meeting" << endAll;
    QTest::newRow("host leaves") << "123456789" << "host" << false << "Leave" << (QStringList {end} + leave);
    QTest::newRow("host stays") << "123456789" << "host" << false << "Don't Leave" << QStringList {end};
    QTest::newRow("box closed") << "123456789" << "host" << false << "" << QStringList {end};
}

void TestDialController::leavePromptForEnd()
{
    QFETCH(QString, pin);
    QFETCH(QString, role);
    QFETCH(bool, modLim);
    QFETCH(QString, click);
    QFETCH(QStringList, events);

    CActiveSession session;
    session.pin = pin;
    session.accessCode = QStringLiteral("1234567"); // a live meeting's: a moderator leaving saves the slide
    session.modLim = modLim;
    m_session->setActiveSession(session);
    m_session->setLocalHost(role == QLatin1String("host"));
    m_session->setLocalModerator(role == QLatin1String("moderator"));
    // These boxes have buttons with their own texts, so the answer is queued as a label and not as
    // a standard button. An empty label stands for a closed box, and in the rows that ask nothing
    // it is simply left over.
    m_answers->clicks << click;
    m_dial->SlotLeavePromptForEnd();
    QCOMPARE(lines(m_events.list), lines(events));
    // Leaving by the prompt answers no join's question.
    QVERIFY(!m_dial->takeLeaveConfirmed());
}

void TestDialController::hangUpEndsDataCallWithoutPhone()
{
    // A second controller with no phone. Its signals are not wired to the recorder, hence the spy,
    // and the empty list then shows that neither the host nor the first controller's phone was
    // touched.
    DialController noPhone(*m_host, *m_host, *m_host, *m_session, *m_may, m_client, nullptr);
    QSignalSpy hangUps(&noPhone, &DialController::SignalCVHangUp);
    noPhone.HangUp(-1, true);
    QCOMPARE(hangUps.size(), 1);
    QVERIFY(m_events.list.isEmpty());

    // A moderator leaving a live meeting saves the shared slide; a recording is stopped on a yes.
    CActiveSession session;
    session.accessCode = QStringLiteral("4711");
    m_session->setActiveSession(session);
    m_session->setLocalModerator(true);
    m_session->setInCall(true);
    m_host->recordingToStop = true;
    // The order matters here: the slide is saved and the recording stopped while the meeting still
    // stands, and only then are the phone and the data call ended.
    m_dial->SlotActionDisconnect();
    QCOMPARE(m_events.list, (QStringList {QStringLiteral("saveSlide"), QStringLiteral("ask:Do you want to stop the recording?"),
                                          QStringLiteral("stopRecording"), QStringLiteral("phone.hangUp(-1)"),
                                          QStringLiteral("hangUpData")}));
}

void TestDialController::joinAnotherMeeting_data()
{
    QTest::addColumn<bool>("inCall");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("events");

    const QString question = QStringLiteral("ask:You need to disconnect your current meeting before dialing. Disconnect now?");
    const QStringList dialled {"busy(1)", "remember(4711,4711)", "callNow(4711,1)"};
    QTest::newRow("no meeting") << false << int(QMessageBox::Yes) << "4711" << QStringList {"joinDialog"} + dialled;
    // The running call is hung up before the dialog opens, not after a code was entered. The
    // blanks around the code are trimmed, so " 4711 " is dialled as 4711.
    QTest::newRow("meeting left first")
        << true << int(QMessageBox::Yes) << " 4711 "
        << QStringList {question, "phone.hangUp(-1)", "hangUpData", "joinDialog"} + dialled;
    QTest::newRow("meeting kept") << true << int(QMessageBox::No) << "4711" << QStringList {question};
    // An empty code is what a cancelled dialog returns; it ends the action without a dial and
    // without busy.
    QTest::newRow("dialog cancelled") << false << int(QMessageBox::Yes) << "" << QStringList {"joinDialog"};
}

void TestDialController::joinAnotherMeeting()
{
    QFETCH(bool, inCall);
    QFETCH(int, answer);
    QFETCH(QString, code);
    QFETCH(QStringList, events);
    m_session->setInCall(inCall);
    m_answers->answers << answer;
    m_host->joinAccessCode = code;
    m_dial->SlotActionJoinSession();
    QCOMPARE(lines(m_events.list), lines(events));
}

void TestDialController::droppedVoiceGivesHelpLinkWithoutRedial()
{
    // The value holds a blank and an ampersand to force both kinds of escaping. It is first
    // percent-encoded to a%20b%26c for the URL, and the ampersands that separate the URL's
    // parameters then become &amp; because the link stands in HTML.
    Kr::setScrambledSetting(QStringLiteral("pref_loginGuid"), QStringLiteral("a b&c"));
    m_dial->SlotReDial();
    QCOMPARE(m_events.list.size(), 2);
    QCOMPARE(m_events.list.at(0), QStringLiteral("report(voicedropped)"));
    // The compared text stops after "version=", so the test does not have to change with the
    // program's version.
    QVERIFY2(m_events.list.at(1).contains(QStringLiteral("<a href='https://meet.example.org/kb?id=E2010907&amp;locationid=a%20b%26c&amp;version=")),
             qPrintable(m_events.list.at(1)));
    QVERIFY(m_events.with(QStringLiteral("callNow")).isEmpty());
}

void TestDialController::plannedMeetingDialsWithItsVoiceFlag()
{
    CPlannedSession planned;
    planned.p = QStringLiteral("8080");
    planned.v = false;
    // Selecting only fills the number field and leaves the neighbours alone; it takes the join to
    // dial.
    m_dial->SlotSelectPlannedSession(planned);
    QCOMPARE(m_dial->numberText(), QStringLiteral("8080"));
    QVERIFY(m_events.list.isEmpty());
    m_dial->SlotJoinPlannedSession(planned);
    // A number of blanks only must not dial, so the list compared at the end still holds the
    // single call to 8080.
    planned.p = QStringLiteral("  ");
    m_dial->SlotJoinPlannedSession(planned);
    QCOMPARE(m_events.with(QStringLiteral("callNow")), QStringList {QStringLiteral("callNow(8080,0)")});
}

// The start argument comes back with its letters; they were settled at start-up (a refused s is
// gone) and are neither asked again nor put back.
void TestDialController::startArgumentLettersAreSettledOnce()
{
    QVERIFY(KrState::handleOption(KrWin::linkOption().mid(1)));
    // Plays the start-up: the argument arrives from outside, its s is held for a question and v-
    // is taken. The no queued below then drops the s.
    KrState::parseDialString(QStringLiteral("corvaview:4711|sv-"), true, Options::Source::Outside);
    m_answers->answers << QMessageBox::No;
    QVERIFY(!Options::confirmHeld(nullptr));
    // The question just asked is in the list. It is removed so that the check for "ask:" below
    // sees only questions raised by the dial itself.
    m_events.list.clear();
    // The same letters as at start-up in another order and after a colon. The s is not revived,
    // while v- still holds, which is why the call goes out as callNow(4711,0).
    m_dial->SlotCommandLineDial(QStringLiteral("corvaview:4711:v-s"));
    QTRY_VERIFY(!m_events.with(QStringLiteral("callNow")).isEmpty());
    QVERIFY(m_events.with(QStringLiteral("ask:")).isEmpty());
    QVERIFY(!Options::autoAccept());
    QCOMPARE(m_events.with(QStringLiteral("callNow")), QStringList {QStringLiteral("callNow(4711,0)")});
}

void TestDialController::phonePanelOnlyWhenVoiceIsPossible_data()
{
    QTest::addColumn<bool>("phoneEnabled");
    QTest::addColumn<bool>("voice");
    QTest::addColumn<bool>("data");
    QTest::addColumn<bool>("shown");

    QTest::newRow("no call") << true << false << false << true;
    QTest::newRow("voice up") << true << true << true << true;
    // A call is running without voice, so a panel for the phone would be of no use. With no call
    // at all it may be shown, because voice is still possible then.
    QTest::newRow("data only") << true << false << true << false;
    QTest::newRow("telephony off") << false << false << false << false;
}

void TestDialController::phonePanelOnlyWhenVoiceIsPossible()
{
    QFETCH(bool, phoneEnabled);
    QFETCH(bool, voice);
    QFETCH(bool, data);
    QFETCH(bool, shown);
    m_session->setVoiceConnected(voice);
    m_session->setDataConnected(data);
    m_session->setInCall(voice || data);
    m_host->phoneEnabled = phoneEnabled;
    m_dial->ShowPhonePanel(true);
    // A refused request leaves no entry at all, not a phonePanel(0): the panel is left as it is,
    // and an empty list joins to an empty text.
    QCOMPARE(lines(m_events.list), shown ? QStringLiteral("phonePanel(1)") : QString());
}

// Supplies main with the application object that the widget and the web page in these tests need.
// The moc file is included below because the class with Q_OBJECT is declared in this source and
// not in a header.
QTEST_MAIN(TestDialController)
#include "tst_dialcontroller.moc"
