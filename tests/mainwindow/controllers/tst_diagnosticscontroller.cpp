// The diagnostics controller against a recording host: the system-information text for fixed
// pictures of the system, checked against texts written out by hand; the deferred log upload;
// the help hint's limit; the update check's modifier keys; the language slots; the skin; the Help
// menu's pages, tools and dialogs, the help panels, the feedback panel and the packet capture.

#include <QtTest/QtTest>

#include "mainwindow/hosts/troubleshootinghost.h"
#include "mainwindow/controllers/diagnosticscontroller.h"
#include "meeting/meetingsession.h"
#include "mainwindow/controllers/idiagnosticshost.h"
#include "qmlui/data/krsharinglink.h"

namespace {
// The controller takes three host interfaces, and one object plays them all here, so commands from
// different interfaces land in a single list and their order relative to each other can be
// checked. Questions such as hasUpdater() answer from public fields that a test sets beforehand;
// commands such as showLogWindow() append a short text to calls. Those texts are compared letter
// for letter by the tests, so changing one here means changing the expected lists too.
struct RecordingHost : IDiagnosticsHost, IDiagnosticsToolsHost, IDiagnosticsHelpHost
{
    // Grows in the order the controller calls. Tests compare the whole list or clear it between
    // steps, so an additional command from the controller makes an exact comparison fail.
    QStringList calls;
    // Handed out by value, so a test must fill it in before it asks the controller for a text.
    SystemInformation info;
    // The defaults describe an ordinary desktop client: log window and updater exist, no modifier
    // key is down. A test sets only what differs from that.
    bool logWindow = true, updater = true, shift = false, ctrl = false;
    bool notGuest = true, phone = true, floating = false, about = true;
    QString skin;
    // Stands in for stored settings. A counter not written yet reads as 0, because QMap::value()
    // returns a default-constructed value for a missing key and does not insert it.
    QMap<QString, int> counters;

    SystemInformation systemInformation() override { return info; }
    // Dropped and not recorded, so that log messages cannot disturb the exact comparisons of
    // calls.
    void log(const QString &, int) override {}
    bool hasLogWindow() override { return logWindow; }
    void showLogWindow() override { calls << QStringLiteral("show log"); }
    // The three-argument form of arg() replaces the places in one pass, so a percent sign inside a
    // folder or comment would not be taken for another place marker.
    void uploadLogs(const QString &folder, const QString &file, const QString &comment) override
    {
        calls << QStringLiteral("upload %1 %2 %3").arg(folder, file, comment);
    }
    void uploadCrashLogs(const QStringList &files) override { calls << QStringLiteral("crash logs ") + files.join(','); }
    bool hasUpdater() override { return updater; }
    bool shiftDown() override { return shift; }
    bool ctrlDown() override { return ctrl; }
    void forceUpdate() override { calls << QStringLiteral("force update"); }
    void checkAsVersion() override { calls << QStringLiteral("check as version"); }
    // A bool is formatted as a number, so a prompting check is recorded as "check 1" and a silent
    // one as "check 0". The same holds for the texts with a visible or shown flag below.
    void checkForUpdate(bool prompt) override { calls << QStringLiteral("check %1").arg(prompt); }
    void loadTranslation(const QString &code) override { calls << QStringLiteral("load ") + code; }
    void retranslateAll() override { calls << QStringLiteral("retranslate"); }
    bool isNotGuestAccount() override { return notGuest; }
    int counter(const QString &key) override { return counters.value(key); }
    // Changes the map without recording a call, so counting alone leaves calls empty; the hint
    // test depends on that.
    void setCounter(const QString &key, int value) override { counters[key] = value; }
    void showParticipantListHint() override { calls << QStringLiteral("hint"); }
    void hideHint() override { calls << QStringLiteral("hide hint"); }
    bool isPhoneEnabled() override { return phone; }
    void updateSpeakerPhoneAction() override { calls << QStringLiteral("speakerphone action"); }
    void setPhoneActionVisible(bool v) override { calls << QStringLiteral("phone action %1").arg(v); }
    bool isPhonePanelFloating() override { return floating; }
    void putAwayPhonePanel() override { calls << QStringLiteral("put away phone"); }
    QString accountSkin() override { return skin; }
    void setAccountSetupTabShown(bool v) override { calls << QStringLiteral("account tab %1").arg(v); }
    void setHandRaiseActionVisible(bool v) override { calls << QStringLiteral("hand action %1").arg(v); }
    void updateCallControls() override { calls << QStringLiteral("call controls"); }
    bool hasAboutDialog() override { return about; }
    void startCrashSend() override { calls << QStringLiteral("crash send"); }
    bool captureAvailable = true;
    bool isPacketCaptureAvailable() override { return captureAvailable; }
    void captureDetect() override { calls << QStringLiteral("capture detect"); }
    void captureStart() override { calls << QStringLiteral("capture start"); }
    void captureStartFailed() override { calls << QStringLiteral("capture start failed"); }
    void captureStop() override { calls << QStringLiteral("capture stop"); }
    void captureSend() override { calls << QStringLiteral("capture send"); }
    // The result is fixed at true, which lets the capture test see that the answer travels back
    // through the controller to the page.
    bool openCaptureHelpPage() override
    {
        calls << QStringLiteral("capture help");
        return true;
    }
    QString base = QStringLiteral("https://www.quill.test");
    QString version = QStringLiteral("5.1.2.3");
    QString os = QStringLiteral("Linux");
    QString webServerBaseUrl() override { return base; }
    QString clientVersion() override { return version; }
    QString osName() override { return os; }
    // Whether the browser and the system's tool can be started. Both functions record the attempt
    // before they return the answer, so a failed start shows up in calls ahead of the notice that
    // follows it.
    bool browser = true, tool = true;
    bool openUrl(const QString &url) override
    {
        calls << QStringLiteral("open ") + url;
        return browser;
    }
    bool openSystemInformationTool() override
    {
        calls << QStringLiteral("system information tool");
        return tool;
    }
    // Kept apart from calls because the details can be the whole system-information text, which a
    // test compares on its own.
    QString noticeDetails;
    void showNotice(const QString &title, const QString &text, const QString &details) override
    {
        calls << QStringLiteral("notice %1: %2").arg(title, text);
        noticeDetails = details;
    }
    void showCallInfoDialog() override { calls << QStringLiteral("call info"); }
    void hideCallInfoDialog() override { calls << QStringLiteral("hide call info"); }
    void runShortcutDialog() override { calls << QStringLiteral("shortcut dialog"); }
    // Null until a test sets it, which is the case of a meeting without a feedback page.
    QString feedbackUrl;
    void loadFeedbackPanel(const QString &title, const QString &url) override
    {
        calls << QStringLiteral("feedback %1 %2").arg(title, url);
    }
    void hideUndockedFeedbackPanel() override { calls << QStringLiteral("hide undocked feedback"); }
    QString meetingFeedbackUrl() override { return feedbackUrl; }
    void showFeedbackPanel() override { calls << QStringLiteral("show feedback"); }
    void setFeedbackHeight(int height) override { calls << QStringLiteral("feedback height %1").arg(height); }
    void promptForAccountInfo() override { calls << QStringLiteral("account prompt"); }
    void addPlannedSession() override { calls << QStringLiteral("add session"); }
    void openAccountPage() override { calls << QStringLiteral("account page"); }
};

// A meeting with every line present.
SystemInformation fullPicture()
{
    // Fields not assigned below keep the defaults of SystemInformation. FullText counts on that:
    // two of its driver lines read false, and it has no offline line.
    SystemInformation i;
    i.inCall = true;
    i.accessCode = QStringLiteral("1234567");
    i.meetingGuid = QStringLiteral("{m-guid}");
    i.dataServer = QStringLiteral("10.0.0.5");
    i.dataPort = 443;
    i.voiceServer = QStringLiteral("sip.example.test");
    i.dns = QStringLiteral("dns1");
    i.nat = QStringLiteral("nat1");
    i.ip2 = QStringLiteral("10.0.0.6");
    // This and the call identifier below are long enough to be printed. The second picture
    // replaces them with "abc" and an empty string, and both lines disappear.
    i.clientGuid = QStringLiteral("{client-guid}");
    i.callGuid = QStringLiteral("{call-guid}");
    // Can be absent, not merely empty: the second picture calls reset() on it, and the Data Proxy
    // line goes away.
    i.dataProxy = QStringLiteral("HTTP proxy.test:3128");
    i.locationId = QStringLiteral("LOC-1");
    i.accountTypeText = QStringLiteral("Quill Host [Premium]");
    // Account and installation agree in brand and mode, so the Account Info line carries no note
    // about the installation. Changing just one of the four values makes the note appear.
    i.accountBrand = i.installBrand = QStringLiteral("Quill");
    i.accountMode = i.installMode = QStringLiteral("Host");
    i.version = QStringLiteral("5.1.2.3");
    i.os = QStringLiteral("Debian 12");
    i.memory = QStringLiteral("Load: 40% (600 MB free of 1000 MB)");
    i.dpi = 96;
    i.premium = true;
    i.username = QStringLiteral("ann");
    i.logLevel = 3;
    i.path = QStringLiteral("/opt/tq4/tq4");
    i.options = QStringLiteral("a1");
    // Description and name share one line, the name in brackets: "East (east1)".
    i.serverDescription = QStringLiteral("East");
    i.serverName = QStringLiteral("east1");
    i.fileServer = QStringLiteral("https://files.test");
    i.webServer = QStringLiteral("https://web.test");
    i.testServer = QStringLiteral("https://test.test");
    i.voipServer = QStringLiteral("voip.test");
    i.speedIndex = 2;
    i.uploadKbps = 512;
    i.publicIp = QStringLiteral("203.0.113.7");
    // Two entries, to show the separator: addresses are joined by a bare comma, while the
    // microphones further down are joined by a semicolon and a blank.
    i.privateIps = QStringList{QStringLiteral("192.168.1.2"), QStringLiteral("10.1.1.1")};
    i.sslAvailable = true;
    // Mode 2 is printed as "Specify Web Proxies". The second picture uses 3, which comes out as
    // "Unknown".
    i.proxyMode = 2;
    i.httpsProxy = QStringLiteral("HTTPS p.test:443");
    // Decides whether the Audio section is printed at all; the device names below do not bring it
    // back when this is false.
    i.audioReady = true;
    i.input = QStringLiteral("Mic A");
    i.output = QStringLiteral("Spk A");
    i.inputSP = QStringLiteral("SP In");
    i.outputSP = QStringLiteral("SP Out");
    i.ring = QStringLiteral("Ring A");
    i.mics = QStringList{QStringLiteral("Mic A"), QStringLiteral("Mic B")};
    i.speakers = QStringList{QStringLiteral("Spk A")};
    i.outLatency = 60;
    i.canPresent = true;
    i.driverPermitted = true;
    return i;
}

// The raw string begins right after the bracket, so the text opens with an empty line, and it ends
// with three line breaks after the closing rule. These breaks and the padding that lines the
// values up are part of the comparison, so an editor that strips or adds blank lines here breaks
// the test.
const char *const FullText = R"(
- Current Call ----------------------------------------------------------------
Access Code:      1234567
Meeting GUID:     {m-guid}
Data Server:      10.0.0.5:443
Voice Server:     sip.example.test
DNS:              dns1
NAT:              nat1
IP2:              10.0.0.6
Client GUID:      {client-guid}
Call GUID:        {call-guid}
Data Proxy:       HTTP proxy.test:3128

- General ---------------------------------------------------------------------
Location Id:      LOC-1
Account Info:     Quill Host [Premium]
Version:          5.1.2.3
OS:               Debian 12
Memory:           Load: 40% (600 MB free of 1000 MB)
DPI:              96
Premium:          true
Username:         ann
Type:             Account: Quill Host, Installed: Quill Host
Log Level:        3
Path:             /opt/tq4/tq4
Options:          a1

- Network ---------------------------------------------------------------------
Pref Server:      East (east1)
File Server:      https://files.test
Web  Server:      https://web.test
Test Server:      https://test.test
VoIP Server:      voip.test
Speed Index:      2
Upload Speed:     512 kbps
Public IP:        203.0.113.7
Private IPs:      192.168.1.2,10.1.1.1
SSL Available:    true
User Proxy:       Specify Web Proxies
Https Proxy:      HTTPS p.test:443

- Audio -----------------------------------------------------------------------
Input:            Mic A
Output:           Spk A
InputSP:          SP In
OutputSP:         SP Out
Ring:             Ring A
Mics:             Mic A; Mic B
Speakers:         Spk A
Out Latency:      60

- Presentation ----------------------------------------------------------------
Can Present:      true
Driver Available: false
Driver Permitted: true
Driver Installed: false

-------------------------------------------------------------------------------


)";

// Short identifiers, no data proxy, an account of another mode than the installation, an
// unknown proxy mode, offline, and before the deferred start (no Audio section).
const char *const ShortText = R"(
- Current Call ----------------------------------------------------------------
Access Code:      1234567
Meeting GUID:     {m-guid}
Data Server:      10.0.0.5:443
Voice Server:     sip.example.test
DNS:              dns1
NAT:              nat1
IP2:              10.0.0.6

- General ---------------------------------------------------------------------
Location Id:      LOC-1
Account Info:     Quill Host [Premium]  *[Installed: Quill Guest]
Version:          5.1.2.3
OS:               Debian 12
Memory:           Load: 40% (600 MB free of 1000 MB)
DPI:              96
Premium:          true
Username:         ann
Type:             Account: Quill Host, Installed: Quill Guest
Log Level:        3
Path:             /opt/tq4/tq4
Options:          a1
Currently in Offline mode!

- Network ---------------------------------------------------------------------
Pref Server:      East (east1)
File Server:      https://files.test
Web  Server:      https://web.test
Test Server:      https://test.test
VoIP Server:      voip.test
Speed Index:      2
Upload Speed:     512 kbps
Public IP:        203.0.113.7
Private IPs:      192.168.1.2,10.1.1.1
SSL Available:    true
User Proxy:       Unknown
Https Proxy:      HTTPS p.test:443

- Presentation ----------------------------------------------------------------
Can Present:      true
Driver Available: false
Driver Permitted: true
Driver Installed: false

-------------------------------------------------------------------------------


)";

// Turns the line breaks of the hand-written texts into the pair that the test asks the controller
// for. The input must hold plain "\n" only: an existing "\r\n" would become "\r\r\n".
QString crlf(const char *text) { return QString::fromLatin1(text).replace(QLatin1String("\n"), QLatin1String("\r\n")); }
} // namespace

// Fixture for the controller. Qt Test finds the private slots by name, pairs a slot with its
// "_data" partner and runs it once per row, with init() before each run. Tests set up host and
// session, call the controller, then read host.calls; delayed work waits in scheduled until a test
// fires it by hand.
class TestDiagnosticsController : public QObject
{
    Q_OBJECT

    RecordingHost host;
    // Lives for the whole run and is not rebuilt between tests, so init() has to put its call
    // state back.
    MeetingSession session;
    // Works on host and session themselves, since tests change both after it is built and expect
    // it to notice. Being declared after them, it is destroyed before them.
    std::unique_ptr<DiagnosticsController> controller;
    // Delay in milliseconds and the work to do, in the order the controller asked for it. No timer
    // runs, so nothing here happens unless a test calls the second member.
    QVector<QPair<int, std::function<void()>>> scheduled;

private slots:
    void init()
    {
        // Assigns fresh values into the same object instead of making a new one. The controller of
        // the previous test still exists at this point, and the host it was given stays at its
        // address.
        host = RecordingHost();
        scheduled.clear();
        // The hint test leaves the session out of a call; without this line the tests after it
        // would start from that state.
        session.setInCall(true);
        // The same host is passed once for each interface. A new controller per run also keeps
        // what one instance remembers, such as arguments for a delayed upload, out of the next
        // test.
        controller = std::make_unique<DiagnosticsController>(host, host, host, session);
        // Replaces real waiting by recording. Tests can check the requested delay, 1000 or 10000
        // ms, without spending that time, and choose the moment at which the work runs.
        controller->setScheduler([this](int ms, std::function<void()> fire) { scheduled.append({ms, std::move(fire)}); });
    }

    // The column holds only a number; the test itself turns it into changes to fullPicture().
    // Number 0 means no change.
    void systemInformationText_data()
    {
        QTest::addColumn<int>("picture");
        QTest::addColumn<QString>("expected");
        QTest::newRow("every line") << 0 << crlf(FullText);
        QTest::newRow("short ids, mode mismatch, proxy mode 3, offline, before the deferred start")
            << 1 << crlf(ShortText);
    }
    void systemInformationText()
    {
        QFETCH(int, picture);
        QFETCH(QString, expected);
        // Both rows start from the full picture, so a difference between the two expected texts
        // comes from the changes just below.
        host.info = fullPicture();
        if (picture == 1) {
            // Not empty, but too short to count as an identifier, so the Client GUID line is left
            // out just as the empty Call GUID is.
            host.info.clientGuid = QStringLiteral("abc");
            host.info.callGuid.clear();
            host.info.dataProxy.reset();
            // The brand still matches and only the mode differs. That is enough for the note
            // "*[Installed: Quill Guest]" behind the account, and the Type line then shows the two
            // different names.
            host.info.installMode = QStringLiteral("Guest");
            host.info.proxyMode = 3;
            // Adds the line "Currently in Offline mode!" at the end of the General section,
            // without a label.
            host.info.offline = true;
            // The device names are still filled in, so this shows that the flag, not missing data,
            // removes the Audio section.
            host.info.audioReady = false;
        }
        // The caller chooses the line break. Here it is the pair that crlf() put into the expected
        // text; other tests pass a plain "\n".
        QCOMPARE(controller->SystemInformationText(QStringLiteral("\r\n")), expected);
    }

    void supportInfoText()
    {
        host.info = fullPicture();
        // A short extract of the same picture: three lines with a single blank after the colon,
        // and the last line ends with a break too.
        QCOMPARE(controller->SupportInfoText(), QStringLiteral("Version: 5.1.2.3\nPublic IP: 203.0.113.7\nUsername: ann\n"));
    }

    // Without a call the text opens with an empty line and the General header.
    void noCallStartsWithGeneral()
    {
        host.info = fullPicture();
        // The access code and the other call values stay set, so the section must vanish because
        // of this flag alone.
        host.info.inCall = false;
        const QString text = controller->SystemInformationText(QStringLiteral("\n"));
        QVERIFY(text.startsWith(QStringLiteral("\n- General ----")));
        QVERIFY(!text.contains(QStringLiteral("Access Code")));
        // Another brand entirely is a mismatch as well.
        host.info.installBrand = QStringLiteral("Other");
        // Here the brand differs and the mode agrees, the reverse of the second picture. The
        // trailing break in the expected text makes sure nothing follows the closing bracket.
        QVERIFY(controller->SystemInformationText(QStringLiteral("\n"))
                    .contains(QStringLiteral("Account Info:     Quill Host [Premium]  *[Installed: Other Host]\n")));
    }

    void sendLogsTwiceUploadsTwiceWithTheLaterArguments()
    {
        // Both requests are made before either delayed upload has run. The pending work uses the
        // arguments stored last, so the first folder and comment are never uploaded, while the
        // number of uploads stays two.
        controller->SendLogs(QStringLiteral("FileDownloadError"), QStringLiteral("File failed for download"));
        controller->SendLogs(QStringLiteral("DownloadImageTest"), QStringLiteral("second"));
        QCOMPARE(scheduled.size(), 2);
        QCOMPARE(scheduled[0].first, 1000);
        // Fires the work in the order it was scheduled. The work must not schedule more while this
        // loop runs, because appending to the list could move the entries being walked.
        for (auto &s : scheduled)
            s.second();
        const QString upload = QStringLiteral("upload DownloadImageTest logs.txt second");
        // The log window is shown at once on each request, hence both entries stand before the
        // uploads. The file name logs.txt comes from the controller, not from the arguments.
        QCOMPARE(host.calls, QStringList({QStringLiteral("show log"), QStringLiteral("show log"), upload, upload}));
    }

    void participantListHintShowsThreeTimesOnly()
    {
        // Five requests against a limit of three: the hint appears for the first three, but the
        // counter keeps going up to 5.
        for (int i = 0; i < 5; ++i)
            controller->SlotShowHelp_ParticipantList();
        QCOMPARE(host.calls.count(QStringLiteral("hint")), 3);
        QCOMPARE(host.counters.value(QStringLiteral("count_hostData")), 5);
        // One delayed hide per hint shown; the two requests over the limit schedule nothing.
        QCOMPARE(scheduled.size(), 3);
        QCOMPARE(scheduled[0].first, 10000);
        // Firing one entry by hand is enough to show that the delayed work hides the hint.
        scheduled[0].second();
        QCOMPARE(host.calls.last(), QStringLiteral("hide hint"));
        // A guest, or no call: nothing shown, nothing counted.
        host.calls.clear();
        // The two conditions are tried one at a time: first a guest inside a call, then a full
        // account outside a call. Either one alone must stop the hint.
        host.notGuest = false;
        controller->SlotShowHelp_ParticipantList();
        host.notGuest = true;
        session.setInCall(false);
        controller->SlotShowHelp_ParticipantList();
        QVERIFY(host.calls.isEmpty());
        // Still 5 from before, so refused requests do not use up the limit.
        QCOMPARE(host.counters.value(QStringLiteral("count_hostData")), 5);
        // The session is out of a call at this point and the counter still reaches 2, so the
        // session button's count does not depend on a call.
        controller->SlotShowHelp_SessionButton();
        controller->SlotShowHelp_SessionButton();
        QCOMPARE(host.counters.value(QStringLiteral("count_sessionButton")), 2);
    }

    void updateCheckFollowsTheModifiers_data()
    {
        QTest::addColumn<bool>("shift");
        QTest::addColumn<bool>("ctrl");
        QTest::addColumn<bool>("updater");
        QTest::addColumn<QStringList>("expected");
        // With no key held the check is an ordinary one that may prompt, recorded as "check 1".
        QTest::newRow("none") << false << false << true << QStringList{QStringLiteral("check 1")};
        QTest::newRow("shift") << true << false << true << QStringList{QStringLiteral("force update")};
        QTest::newRow("ctrl") << false << true << true << QStringList{QStringLiteral("check as version")};
        QTest::newRow("both: shift wins") << true << true << true << QStringList{QStringLiteral("force update")};
        // Shift is held on purpose: without an updater even a forced update must not reach the
        // host.
        QTest::newRow("no updater") << true << false << false << QStringList();
    }
    void updateCheckFollowsTheModifiers()
    {
        QFETCH(bool, shift);
        QFETCH(bool, ctrl);
        QFETCH(bool, updater);
        QFETCH(QStringList, expected);
        host.shift = shift;
        host.ctrl = ctrl;
        host.updater = updater;
        // The keys are asked for when the action runs, so setting them on the host just before is
        // enough.
        controller->SlotActionCheckForUpdate();
        QCOMPARE(host.calls, expected);
    }

    // Slots are named as text because the test calls them through Qt's meta-object system. A
    // renamed slot therefore still compiles here and fails only when the test runs.
    void languageSlotsLoadThenRetranslate_data()
    {
        QTest::addColumn<QString>("slot");
        QTest::addColumn<QString>("code");
        QTest::newRow("English") << "SlotActionLangEnglish" << "en";
        QTest::newRow("Portuguese") << "SlotActionLangPortuguese" << "pt";
        QTest::newRow("Polish") << "SlotActionLangPolish" << "pl";
        QTest::newRow("New") << "SlotActionLangNew" << "new";
        // The codes are the controller's own names for its translations and are passed on
        // unchanged, "cn" and "new" included.
        QTest::newRow("Chinese") << "SlotActionLangChinese" << "cn";
        QTest::newRow("Korean") << "SlotActionLangKorean" << "ko";
    }
    void languageSlotsLoadThenRetranslate()
    {
        QFETCH(QString, slot);
        QFETCH(QString, code);
        // invokeMethod() returns false when no slot of that name exists, which QVERIFY turns into
        // a failure. Controller and test share a thread, so the slot has finished before the next
        // line reads calls.
        QVERIFY(QMetaObject::invokeMethod(controller.get(), slot.toLatin1().constData()));
        // The order matters: texts can only be refreshed in the new language once its translation
        // is loaded.
        QCOMPARE(host.calls, QStringList({QStringLiteral("load ") + code, QStringLiteral("retranslate")}));
    }

    void crashReportsOncePerRun()
    {
        // With true the sending starts once per controller and the repeat is ignored. With false
        // it starts on both calls, even after the earlier one, which makes 1 + 2 = 3.
        controller->SendCrashReports(true);
        controller->SendCrashReports(true);
        QCOMPARE(host.calls.count(QStringLiteral("crash send")), 1);
        controller->SendCrashReports(false);
        controller->SendCrashReports(false);
        QCOMPARE(host.calls.count(QStringLiteral("crash send")), 3);
        host.calls.clear();
        // An empty list of files uploads nothing, so only the second report leaves an entry in
        // calls.
        controller->SlotCrashSendComplete({});
        controller->SlotCrashSendComplete({QStringLiteral("/d/TQ5_a.zip")});
        QCOMPARE(host.calls, QStringList{QStringLiteral("crash logs /d/TQ5_a.zip")});
    }

    // The phone panel is put away only for a guest whose panel is docked. The account tab depends
    // on the skin alone: it is hidden for "hvk" and shown in the other rows.
    void newSkin_data()
    {
        QTest::addColumn<bool>("notGuest");
        QTest::addColumn<bool>("floating");
        QTest::addColumn<QString>("skin");
        QTest::addColumn<bool>("putAway");
        QTest::addColumn<bool>("accountTab");
        QTest::newRow("host") << true << false << "quill" << false << true;
        QTest::newRow("guest, docked phone") << false << false << "quill" << true << true;
        QTest::newRow("guest, floating phone") << false << true << "quill" << false << true;
        QTest::newRow("hvk hides the account tab") << true << false << "hvk" << false << false;
    }
    void newSkin()
    {
        QFETCH(bool, notGuest);
        QFETCH(bool, floating);
        QFETCH(QString, skin);
        QFETCH(bool, putAway);
        QFETCH(bool, accountTab);
        host.notGuest = notGuest;
        host.floating = floating;
        host.skin = skin;
        // Switched off in all rows, so that the expected text "phone action 0" is the same
        // throughout.
        host.phone = false;
        controller->SlotNewSkin();
        // Checked by presence, not as a full list, so the order of the steps in between is left
        // open. Only the refresh of the call controls has a fixed place, at the end.
        QCOMPARE(host.calls.contains(QStringLiteral("put away phone")), putAway);
        QVERIFY(host.calls.contains(QStringLiteral("account tab %1").arg(accountTab)));
        QVERIFY(host.calls.contains(QStringLiteral("phone action 0")));
        QCOMPARE(host.calls.last(), QStringLiteral("call controls"));
    }

    void webPages_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("os");
        QTest::addColumn<QString>("whatsNew");
        QTest::addColumn<QString>("liveSupport");
        // The "what's new" address carries version and system as query values, while the support
        // address is the base plus a path.
        QTest::newRow("plain") << "https://www.quill.test" << "5.1.2.3" << "Linux"
                               << "https://www.quill.test/whatsnew?app=tq5&version=5.1.2.3&os=Linux"
                               << "https://www.quill.test/support";
        // Values are query values: a blank, an ampersand or a slash cannot change the address.
        QTest::newRow("values encoded") << "https://www.quill.test" << "5.1 beta&x=1" << "Debian/12"
                                        << "https://www.quill.test/whatsnew?app=tq5&version=5.1%20beta%26x%3D1&os=Debian%2F12"
                                        << "https://www.quill.test/support";
        // The base is recognised whatever its letter case and leads to "/tech-support" instead of
        // "/support". The address that is opened keeps the spelling of the base.
        QTest::newRow("ashgrove, any case") << "https://meet.AshGrove.test" << "5" << "Linux"
                                            << "https://meet.AshGrove.test/whatsnew?app=tq5&version=5&os=Linux"
                                            << "https://meet.AshGrove.test/tech-support";
    }
    void webPages()
    {
        QFETCH(QString, base);
        QFETCH(QString, version);
        QFETCH(QString, os);
        QFETCH(QString, whatsNew);
        QFETCH(QString, liveSupport);
        host.base = base;
        host.version = version;
        host.os = os;
        controller->SlotActionWhatsNew();
        controller->SlotActionLiveSupport();
        // The browser starts in these rows, so the two addresses are the complete list and no
        // notice follows.
        QCOMPARE(host.calls, QStringList({QStringLiteral("open ") + whatsNew, QStringLiteral("open ") + liveSupport}));
    }

    // Without a browser the page's address is named in a box; without the system's tool the
    // client's own system-information text is shown.
    void helpMenuSaysWhatCouldNotStart()
    {
        // The attempt is still made and recorded; the notice comes second and repeats the address
        // so that the user can open it by hand.
        host.browser = false;
        controller->SlotActionLiveSupport();
        QCOMPARE(host.calls, (QStringList{QStringLiteral("open https://www.quill.test/support"),
                                          QStringLiteral("notice Web Browser: No web browser could be started to open "
                                                         "https://www.quill.test/support")}));
        host.calls.clear();
        host.tool = false;
        // The one field set here gives the check at the end something to find in the text.
        host.info.version = QStringLiteral("5.1.2.3");
        controller->SlotActionSystemInfo();
        QCOMPARE(host.calls.size(), 2);
        QVERIFY(host.calls.at(1).startsWith(QStringLiteral("notice System Information: ")));
        // The notice must carry exactly what SystemInformationText() returns for plain line
        // breaks. The check after it makes sure that text really shows the host's data.
        QCOMPARE(host.noticeDetails, controller->SystemInformationText(QStringLiteral("\n")));
        QVERIFY(host.noticeDetails.contains(QStringLiteral("5.1.2.3")));
    }

    void helpMenuAndHelpPanels_data()
    {
        QTest::addColumn<QString>("slot");
        QTest::addColumn<int>("panel"); // -1: the slot takes no argument
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("system information") << "SlotActionSystemInfo" << -1
                                            << QStringList{QStringLiteral("system information tool")};
        QTest::newRow("call information") << "SlotActionCallInfo" << -1 << QStringList{QStringLiteral("call info")};
        QTest::newRow("call ended") << "HideCallInfo" << -1 << QStringList{QStringLiteral("hide call info")};
        QTest::newRow("shortcut") << "SlotActionShortcut" << -1 << QStringList{QStringLiteral("shortcut dialog")};
        // Panels are stored as int, like the -1 for "no argument", and cast back before the call.
        // The scheme needs panel values that are not negative.
        QTest::newRow("panel: account setup") << "SlotHelpPanel" << int(HelpPanelAccountSetup)
                                              << QStringList{QStringLiteral("account prompt")};
        QTest::newRow("panel: create session") << "SlotHelpPanel" << int(HelpPanelCreateSession)
                                               << QStringList{QStringLiteral("add session")};
        QTest::newRow("panel: upgrade") << "SlotHelpPanel" << int(HelpPanelUpgrade)
                                        << QStringList{QStringLiteral("account page")};
        QTest::newRow("panel: none") << "SlotHelpPanel" << int(HelpPanelNone) << QStringList();
        // 7 has no entry of its own among the panels tested here and must do nothing, just like
        // HelpPanelNone.
        QTest::newRow("panel: unknown") << "SlotHelpPanel" << 7 << QStringList();
    }
    void helpMenuAndHelpPanels()
    {
        QFETCH(QString, slot);
        QFETCH(int, panel);
        QFETCH(QStringList, expected);
        if (panel < 0)
            QVERIFY(QMetaObject::invokeMethod(controller.get(), slot.toLatin1().constData()));
        else
            controller->SlotHelpPanel(EHelpPanel(panel));
        QCOMPARE(host.calls, expected);
    }

    void feedbackPanel()
    {
        // An empty address loads nothing, even though a title is given.
        controller->initFeedbackSurveyUrl(QStringLiteral("Survey"), QString(), true);
        QVERIFY(host.calls.isEmpty());
        controller->initFeedbackSurveyUrl(QStringLiteral("Survey"), QStringLiteral("https://f.test/s?h=90"), false);
        QCOMPARE(host.calls, QStringList{QStringLiteral("feedback Survey https://f.test/s?h=90")});
        // Without a meeting's feedback address only the undocked panel goes away.
        host.calls.clear();
        // The undocked panel is hidden before the address is looked at, so this one entry appears
        // even when there is nothing to show.
        controller->SlotShowFeedbackSurveyUrl();
        QCOMPARE(host.calls, QStringList{QStringLiteral("hide undocked feedback")});
        host.calls.clear();
        host.feedbackUrl = QStringLiteral("https://f.test/m");
        // With an address the panel is loaded before it is shown, under the fixed title
        // "Feedback".
        controller->SlotShowFeedbackSurveyUrl();
        QCOMPARE(host.calls, QStringList({QStringLiteral("hide undocked feedback"),
                                          QStringLiteral("feedback Feedback https://f.test/m"),
                                          QStringLiteral("show feedback")}));

        // A meeting that connects with a feedback page loads it under "Feedback" with its height.
        host.calls.clear();
        // Without an address the height is ignored as well, so calls stays empty despite the 90.
        controller->SlotMeetingFeedback(QString(), 90);
        QVERIFY(host.calls.isEmpty());
        controller->SlotMeetingFeedback(QStringLiteral("https://f.test/m?h=90"), 90);
        QCOMPARE(host.calls, QStringList({QStringLiteral("feedback Feedback https://f.test/m?h=90"),
                                          QStringLiteral("feedback height 90")}));
    }

    // The expected lists cover start, stop and upload made one after the other, in that order.
    void packetCapture_data()
    {
        QTest::addColumn<bool>("about");
        QTest::addColumn<bool>("available");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("available") << true << true
                                   << QStringList{QStringLiteral("capture detect"), QStringLiteral("capture start"),
                                                  QStringLiteral("capture stop"), QStringLiteral("capture send")};
        // Only the start changes: it reports a failure and skips both detection and capture. Stop
        // and send are still passed on.
        QTest::newRow("no capture library")
            << true << false
            << QStringList{QStringLiteral("capture start failed"), QStringLiteral("capture stop"),
                           QStringLiteral("capture send")};
        // The capture belongs to the About dialog, so without the dialog none of the three
        // requests reaches the host, although the library is available.
        QTest::newRow("no About dialog") << false << true << QStringList();
    }
    void packetCapture()
    {
        QFETCH(bool, about);
        QFETCH(bool, available);
        QFETCH(QStringList, expected);
        host.about = about;
        host.captureAvailable = available;
        controller->StartPacketCapture();
        controller->StopPacketCapture();
        controller->UploadPacketCapture();
        QCOMPARE(host.calls, expected);
    }

    // The troubleshooting page has no capture of its own: its requests reach the About dialog's
    // through the controller, and the dialog's reports come back to the page.
    void troubleShootingCaptureReachesTheOneOwner()
    {
        // Built without its three collaborators, as only the packet-capture part of the page is
        // used here.
        TroubleShootingHost page(nullptr, nullptr, nullptr);
        // A spy records from the moment it is created, so all four must exist before the first
        // request is made.
        QSignalSpy capturing(&page, &KR::ITroubleShootingHost::SignalCapturingPackets);
        QSignalSpy failed(&page, &KR::ITroubleShootingHost::SignalPacketCaptureStartFailed);
        QSignalSpy uploadStarted(&page, &KR::ITroubleShootingHost::SignalUploadStarted);
        QSignalSpy uploaded(&page, &KR::ITroubleShootingHost::SignalUploadComplete);
        // Before the dialogs exist a request fails at once instead of waiting for its time-out.
        page.startPacketCapture();
        page.uploadPacketCapture();
        QVERIFY(!page.openCaptureDriverPage());
        QCOMPARE(failed.count(), 1);
        QCOMPARE(uploadStarted.count(), 1);
        // Besides reading the argument, takeFirst() empties this spy. The later count of 1 is thus
        // the second report alone, whereas the spy for failed starts is not emptied and ends at 1
        // + 1 = 2.
        QCOMPARE(uploadStarted.takeFirst().at(0).toBool(), false);

        // From here on the page passes its requests to the controller, and the controller's
        // signals come back out as the page's own.
        page.setCaptureOwner(controller.get());
        page.startPacketCapture();
        page.stopPacketCapture();
        page.uploadPacketCapture();
        // The driver's page is the About dialog's capture help page.
        QVERIFY(page.openCaptureDriverPage());
        // A single start request yields both "capture detect" and "capture start", the same pair
        // as in the packetCapture test.
        QCOMPARE(host.calls, QStringList({QStringLiteral("capture detect"), QStringLiteral("capture start"),
                                          QStringLiteral("capture stop"), QStringLiteral("capture send"),
                                          QStringLiteral("capture help")}));
        // One call does two things: the controller remembers the state for isCapturingPackets(),
        // and the page announces it through its own signal.
        controller->SlotCapturingPackets(true);
        QVERIFY(controller->isCapturingPackets());
        // Emitted by hand in place of the About dialog's reports, so what is tested is just the
        // way from the controller to the page.
        emit controller->SignalPacketCaptureStartFailed();
        emit controller->SignalUploadStarted(true);
        emit controller->SignalUploadComplete();
        QCOMPARE(capturing.count(), 1);
        QCOMPARE(capturing.at(0).at(0).toBool(), true);
        QCOMPARE(failed.count(), 2);
        QCOMPARE(uploadStarted.count(), 1);
        QCOMPARE(uploaded.count(), 1);
    }

    // A key is found only after a line break, which is why "first" yields an empty string although
    // the text starts with it. An absent key gives the same empty result.
    void textLineValue_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");
        QTest::newRow("second line, blanks trimmed") << "size" << "12 px";
        QTest::newRow("last line without a break") << "last" << "x";
        QTest::newRow("first line is not found") << "first" << "";
        QTest::newRow("absent") << "none" << "";
        QTest::newRow("true, blanks trimmed") << "mute" << "true";
        QTest::newRow("not quite true") << "mod" << "True";
    }
    void textLineValue()
    {
        QFETCH(QString, key);
        QFETCH(QString, expected);
        // The size line has blanks before, inside and after its value; "12 px" shows that only the
        // outer ones go. The last line has no break after it and must still be read to its end.
        const QString text = QStringLiteral("first: true\nsize:   12 px  \nmute: true \nmod:True\nlast:x");
        QCOMPARE(DiagnosticsController::TextLineValue(text, key), expected);
        // True only when the value is exactly "true".
        QCOMPARE(DiagnosticsController::TextLineIsTrue(text, key), expected == QLatin1String("true"));
    }

    void fourCharCodeText_data()
    {
        QTest::addColumn<quint32>("code");
        QTest::addColumn<QString>("expected");
        QTest::newRow("HAND") << KR::krFourCc("HAND") << "'HAND'";
        QTest::newRow("KRWB") << KR::krFourCc("KRWB") << "'KRWB'";
        // A code with unprintable bytes is written in hexadecimal, lowest byte first and padded
        // with a blank to two places: 01, 02, 0A, FF become " 1", " 2", " a", "ff" behind "0x".
        // Printable codes appear as their four letters in quotes.
        QTest::newRow("unprintable bytes") << quint32(0xFF0A0201) << "0x 1 2 aff";
    }
    void fourCharCodeText()
    {
        QFETCH(quint32, code);
        QFETCH(QString, expected);
        QCOMPARE(DiagnosticsController::FourCharCodeText(code), expected);
    }
};

// Supplies main() with an application object and runs the test slots. The .moc include after it is
// needed because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestDiagnosticsController)
#include "tst_diagnosticscontroller.moc"
