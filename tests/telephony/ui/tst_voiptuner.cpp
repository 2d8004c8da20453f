// The audio tuning wizard against a stand-in telephony controller and a recording main window,
// offscreen; message boxes answered by a seam.
#include <QtTest/QtTest>

#include "app/core/kr.h"
#include "app/core/krdialogseam.h"
#include "telephony/ui/dialogvoiptuner.h"
#include "telephony/ui/ivoiptunerhost.h"
#include "widgets/krslider.h"

#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>

namespace {

// Holds the device lists and gains that the wizard reads, and logs only the requests that change
// or play something. Reading leaves no trace, so an empty log means that nothing was touched.
class StandInPhone : public IVoipTunerPhone
{
public:
    QStringList speakers{QStringLiteral("Built-in")};
    QStringList mics{QStringLiteral("Headset")};
    int speakerIndex = 0;
    int micIndex = 0;
    // Differs from the speaker gain so that swapped sliders would show in gainsDoNotEcho.
    int micGain = 40;
    int speakerGain = 60;
    QStringList calls; // what the wizard asked for, in order

    int getMicGain() override { return micGain; }
    int getSpeakerGain() override { return speakerGain; }
    bool canSetMicGain() override { return true; }
    bool canSetSpeakerGain() override { return true; }
    // Only logs: the stored gain stays and no change is announced back. A test that needs the
    // announcement calls the wizard's slot itself.
    void setMicGain(int gain) override { calls << QStringLiteral("micGain %1").arg(gain); }
    void setSpeakerGain(int gain) override { calls << QStringLiteral("speakerGain %1").arg(gain); }
    int currentMicDeviceIndex() override { return micIndex; }
    int currentSpeakerDeviceIndex() override { return speakerIndex; }
    // value() gives an empty string for an index outside the list, so index -1 with no devices is
    // allowed.
    QString currentMicDeviceName() override { return mics.value(micIndex); }
    QString currentSpeakerDeviceName() override { return speakers.value(speakerIndex); }
    QStringList micDevices() override { return mics; }
    QStringList speakerDevices() override { return speakers; }
    int micDeviceCount() override { return mics.size(); }
    int speakerDeviceCount() override { return speakers.size(); }
    // Takes effect at once, so asking for the current name afterwards gives the new device. A
    // report that must name the old one has to read it before this call.
    void selectMicByIndex(int position) override
    {
        calls << QStringLiteral("mic %1").arg(position);
        micIndex = position;
    }
    void selectSpeakerByIndex(int position) override
    {
        calls << QStringLiteral("speaker %1").arg(position);
        speakerIndex = position;
    }
    // Gives the same handle, 7, for every sound, which is why the tests look for "stop 7". The
    // file and the second argument are left out of the log.
    int playSoundFile(const QString &, int, bool onSpeaker, int volume) override
    {
        calls << QStringLiteral("play %1 %2").arg(onSpeaker).arg(volume);
        return 7;
    }
    void stopSound(int handle) override
    {
        // Handle 0 means no sound; stopping it is not logged, so the expected lists need no entry
        // for it.
        if (handle)
            calls << QStringLiteral("stop %1").arg(handle);
    }
};

// Logs the wizard's requests to the main window in order. Reports are kept in a list of their own,
// so exact comparisons of calls are not disturbed by them.
class RecordingHost : public IVoipTunerHost
{
public:
    // Set by the test and not reset by disconnectMeeting(), which only logs.
    bool inMeeting = false;
    QStringList calls;
    QList<QVariantMap> reports;

    void dialVoice(const QString &number) override { calls << QStringLiteral("dial ") + number; }
    void hangUpAll() override { calls << QStringLiteral("hangUp"); }
    void reportClientEvent(const QVariantMap &details) override { reports << details; }
    bool isConnectedCall() override { return inMeeting; }
    void disconnectMeeting() override { calls << QStringLiteral("leave meeting"); }
    void hideForModalDialog(bool hide) override { calls << QStringLiteral("hideForModal %1").arg(hide); }
    void showAllWindows() override { calls << QStringLiteral("showAll"); }
    void pressDialPadKey(char key) override { calls << QStringLiteral("key ") + QLatin1Char(key); }
    void testNetwork() override { calls << QStringLiteral("network test"); }
    void openUrl(const QUrl &url) override { calls << QStringLiteral("open ") + url.toString(); }
    void openSoundControlPanel(int page) override { calls << QStringLiteral("sound panel %1").arg(page); }
};

// Takes the place of message boxes: it keeps their text and returns the preset answer at once, so
// no test waits for a click.
class AnsweringSeam : public KrDialogSeam
{
public:
    int answer = QMessageBox::No;
    QStringList texts;
    int exec(QMessageBox *box) override
    {
        texts << box->text();
        return answer;
    }
    void show(QMessageBox *box) override { texts << box->text(); }
    // 0 is QDialog::Rejected: a dialog run through the seam counts as cancelled.
    int execDialog(QDialog *) override { return 0; }
};

} // namespace

// Gives each test, and each data row, a new phone, host and wizard, and calls the wizard's slots
// directly to play the user and the telephony events. The message box seam is shared by all of
// them and reset in between.
class TestVoipTuner : public QObject
{
    Q_OBJECT

    AnsweringSeam m_seam;
    StandInPhone *m_phone = nullptr;
    RecordingHost *m_host = nullptr;
    DialogVoipTuner *m_wizard = nullptr;

    // Runs the wizard to the start of test 3 with the echo call connected.
    void reachTest3()
    {
        // The order is fixed: Start begins test 1, the first Yes begins test 2 and dials, and only
        // then can a connection be reported for that call.
        m_wizard->on_btnStart_clicked();
        m_wizard->on_btnYes_clicked();
        m_wizard->SlotVoipConnected(0, true, false);
        // The connection test asks its question a second after the call went out.
        QTRY_COMPARE(m_wizard->questionLabel()->text(), QStringLiteral("Do you still hear audio?"));
        // Waiting for the question first matters: this Yes must answer test 2's question to lead
        // on to test 3.
        m_wizard->on_btnYes_clicked();
        QCOMPARE(m_wizard->testState(), 3);
    }

private slots:
    void initTestCase()
    {
        Kr::initSettings();
        Kr::setDialogSeam(&m_seam);
    }
    void cleanupTestCase()
    {
        // The seam is registered globally but is a member of this object, so it is unregistered
        // before the object goes away.
        Kr::setDialogSeam(nullptr);
        Kr::closeSettings();
    }
    void init()
    {
        // Assigned rather than replaced: the address registered in initTestCase stays valid while
        // answer and texts return to their defaults.
        m_seam = AnsweringSeam();
        m_phone = new StandInPhone;
        m_host = new RecordingHost;
        m_wizard = new DialogVoipTuner(*m_host, *m_phone);
        // Drops whatever building the wizard logged, so a test sees only what it causes.
        m_host->calls.clear();
        m_phone->calls.clear();
    }
    void cleanup()
    {
        // The wizard is given references to the host and the phone, so it has to be deleted before
        // them.
        delete m_wizard;
        delete m_host;
        delete m_phone;
    }

    // Each name is percent-encoded as UTF-8 and the results are joined by plain commas. A comma
    // inside a name becomes %2C and can't be taken for a separator; é becomes the two bytes
    // %C3%A9, while '_', '.', '~' and '-' stay.
    void startReportsEncodedDeviceLists_data()
    {
        QTest::addColumn<QStringList>("speakers");
        QTest::addColumn<QStringList>("mics");
        QTest::addColumn<QString>("speakersSent");
        QTest::addColumn<QString>("micsSent");
        QTest::newRow("comma and accent") << QStringList{QStringLiteral("USB, left"), QStringLiteral("Haut-parleur é")}
                                          << QStringList{QStringLiteral("a_b.c~d")}
                                          << QStringLiteral("USB%2C%20left,Haut-parleur%20%C3%A9")
                                          << QStringLiteral("a_b.c~d");
        // An empty list is sent as an empty string.
        QTest::newRow("no microphones") << QStringList{QStringLiteral("Built-in")} << QStringList() << "Built-in" << "";
        QTest::newRow("nothing at all") << QStringList() << QStringList() << "" << "";
    }

    void startReportsEncodedDeviceLists()
    {
        QFETCH(QStringList, speakers);
        QFETCH(QStringList, mics);
        // The lists are replaced before Start, which is the moment they are reported.
        m_phone->speakers = speakers;
        m_phone->mics = mics;
        m_wizard->on_btnStart_clicked();
        QCOMPARE(m_host->reports.size(), 1);
        const QVariantMap report = m_host->reports.first();
        QCOMPARE(report.value(QStringLiteral("reason")).toString(), QStringLiteral("atw"));
        QCOMPARE(report.value(QStringLiteral("message")).toString(), QStringLiteral("Starting ATW voice tests"));
        // The opening report belongs to no single test, so it must not carry a test entry.
        QVERIFY(!report.contains(QStringLiteral("test")));
        QTEST(report.value(QStringLiteral("speakers")).toString(), "speakersSent");
        QTEST(report.value(QStringLiteral("mics")).toString(), "micsSent");
        // Test 1 runs: the prompt plays at once on the speaker, Yes is offered.
        QCOMPARE(m_wizard->testState(), 1);
        QVERIFY(m_phone->calls.contains(QStringLiteral("play 1 100")));
        QVERIFY(m_wizard->yesButton()->isEnabled());
        QVERIFY(m_wizard->questionGroup()->isEnabled());
        QVERIFY(!m_wizard->startButton()->isEnabled());
        QCOMPARE(m_wizard->questionLabel()->text(), QStringLiteral("Do you hear audio from the correct device?"));
    }

    // No selects the next device and wraps at the end: with 3 speakers, index 2 leads to 0 and
    // index 0 to 1. Without devices nothing is selected; the report carries the error message in
    // place of a name, and a box shows it with its code in front.
    void noMovesToTheNextDevice_data()
    {
        QTest::addColumn<int>("test");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("current");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("reported");
        QTest::addColumn<QString>("error");
        QTest::newRow("last speaker wraps") << 1 << 3 << 2 << "speaker 0" << "dev2" << "";
        QTest::newRow("first speaker") << 1 << 3 << 0 << "speaker 1" << "dev0" << "";
        QTest::newRow("no speaker") << 1 << 0 << -1 << "" << "No speaker devices found!"
                                    << "E3010600: No speaker devices found!";
        QTest::newRow("last microphone wraps") << 3 << 2 << 1 << "mic 0" << "dev1" << "";
        QTest::newRow("no microphone") << 3 << 0 << -1 << "" << "No microphone devices found!"
                                       << "E3010601: No microphone devices found!";
    }

    void noMovesToTheNextDevice()
    {
        QFETCH(int, test);
        QFETCH(int, count);
        QFETCH(int, current);
        QFETCH(QString, selected);
        QFETCH(QString, reported);
        QFETCH(QString, error);
        QStringList devices;
        for (int i = 0; i < count; ++i)
            devices << QStringLiteral("dev%1").arg(i);
        (test == 1 ? m_phone->speakers : m_phone->mics) = devices;
        (test == 1 ? m_phone->speakerIndex : m_phone->micIndex) = current;
        // Test 1 tries the speakers and begins with Start; test 3 tries the microphones and needs
        // the whole way through the echo call.
        if (test == 1)
            m_wizard->on_btnStart_clicked();
        else
            reachTest3();
        // Getting to the test has already logged calls and reports; only those caused by No are of
        // interest.
        m_phone->calls.clear();
        m_host->reports.clear();
        m_wizard->on_btnNo_clicked();
        // Keeps only device selections. The blank in the pattern shuts out the gain entries, and
        // the stopping and replaying of prompts is ignored.
        QCOMPARE(m_phone->calls.filter(QRegularExpression(QStringLiteral("^(speaker|mic) "))),
                 selected.isEmpty() ? QStringList() : QStringList{selected});
        QCOMPARE(m_host->reports.size(), 1);
        const QVariantMap report = m_host->reports.first();
        QCOMPARE(report.value(QStringLiteral("message")).toString(), QStringLiteral("No clicked on Test %1").arg(test));
        // The name before the switch.
        QCOMPARE(report.value(test == 1 ? QStringLiteral("speaker") : QStringLiteral("mic")).toString(), reported);
        QCOMPARE(m_seam.texts, error.isEmpty() ? QStringList() : QStringList{error});
        // No repeats the current test with another device instead of moving on.
        QCOMPARE(m_wizard->testState(), test);
    }

    // The same No click has two outcomes in test 2: before the call is connected it retries the
    // connection, afterwards it leads to the help page.
    void connectionTestNoDependsOnTheCall()
    {
        m_wizard->on_btnStart_clicked();
        m_wizard->on_btnYes_clicked();
        QCOMPARE(m_wizard->testState(), 2);
        QVERIFY(m_host->calls.contains(QStringLiteral("dial svraudtst")));
        // isEnabledTo() looks at the button's own state below the group. Plain isEnabled() would
        // also be false when just the group is disabled, and would prove nothing about the button.
        QVERIFY(!m_wizard->yesButton()->isEnabledTo(m_wizard->questionGroup()));
        // Not connected: the network is looked at and the number dialled again; no page opens.
        m_host->calls.clear();
        m_host->reports.clear();
        m_wizard->on_btnNo_clicked();
        // Compared in full because the order counts: the old call has to be hung up before the
        // number is dialled again.
        QCOMPARE(m_host->calls, (QStringList{QStringLiteral("network test"), QStringLiteral("hangUp"),
                                             QStringLiteral("dial svraudtst")}));
        QVERIFY(!m_host->reports.first().contains(QStringLiteral("action")));
        // Connected: Yes is offered; No opens the help page and says so in its report.
        m_wizard->SlotVoipConnected(0, true, false);
        QVERIFY(m_wizard->yesButton()->isEnabledTo(m_wizard->questionGroup()));
        m_host->calls.clear();
        m_host->reports.clear();
        m_wizard->on_btnNo_clicked();
        // Three requests again, but the first one now opens a page.
        QCOMPARE(m_host->calls.size(), 3);
        QVERIFY(m_host->calls.first().startsWith(QStringLiteral("open ")));
        QVERIFY(m_host->calls.first().contains(QStringLiteral("/kb?id=194791&_uname=")));
        // mid(5) cuts off the "open " that the host puts in front, leaving the address that the
        // report must repeat.
        QCOMPARE(m_host->reports.first().value(QStringLiteral("action")).toString(),
                 QStringLiteral("Opening URL: ") + m_host->calls.first().mid(5));
    }

    void threeYesesPass()
    {
        reachTest3();
        // Test 3 does not dial at once, so the check polls for up to four seconds.
        QTRY_VERIFY_WITH_TIMEOUT(m_host->calls.contains(QStringLiteral("dial svrmictst")), 4000);
        QTRY_COMPARE(m_wizard->micResult()->text(), QStringLiteral("Testing..."));
        // Reports the microphone call as connected before the last Yes, as test 2 needed for its
        // own call.
        m_wizard->SlotVoipConnected(1, true, false);
        m_wizard->on_btnYes_clicked();
        QCOMPARE(m_wizard->speakerResult()->text(), QStringLiteral("PASSED"));
        QCOMPARE(m_wizard->serverResult()->text(), QStringLiteral("PASSED"));
        QCOMPARE(m_wizard->micResult()->text(), QStringLiteral("PASSED"));
        // The last report names the microphone that was in use when the test passed.
        QCOMPARE(m_host->reports.last().value(QStringLiteral("mic")).toString(), QStringLiteral("Headset"));
        QVERIFY(m_seam.texts.last().startsWith(QStringLiteral("Congratulations!")));
        QVERIFY(m_wizard->startButton()->isEnabled());
        QVERIFY(!m_wizard->cancelButton()->isEnabled());
        // The state stays at 3 after the wizard has finished; the end shows in the buttons, with
        // Start enabled again and Cancel disabled.
        QCOMPARE(m_wizard->testState(), 3);
    }

    // Gains travel both ways, so a value announced by the phone must move the slider without being
    // sent back, or the two would keep answering each other.
    void gainsDoNotEcho()
    {
        m_wizard->Initialize();
        QCOMPARE(m_wizard->micSlider()->value(), 40);
        QCOMPARE(m_wizard->speakerSlider()->value(), 60);
        m_wizard->SlotVoipMicGainChanged(70);
        m_wizard->SlotVoipSpeakerGainChanged(20);
        QCOMPARE(m_wizard->micSlider()->value(), 70);
        QCOMPARE(m_wizard->speakerSlider()->value(), 20);
        // Moving a slider to what the controller announced sends nothing; a new value goes out once.
        m_wizard->micSlider()->setValue(70);
        // 70 was just announced, so setting it again sends nothing; 75 is new and goes out. The
        // announcement of 75 that follows adds no second entry.
        m_wizard->micSlider()->setValue(75);
        m_wizard->speakerSlider()->setValue(25);
        m_wizard->SlotVoipMicGainChanged(75);
        // The full log, so it also shows that reading the first gains, 40 and 60, sent nothing.
        QCOMPARE(m_phone->calls, (QStringList{QStringLiteral("micGain 75"), QStringLiteral("speakerGain 25")}));
    }

    // The last entry of the output menu opens the system's sound settings and must not be handled
    // as one more device index.
    void volumeControlIsNoDevice()
    {
        m_phone->speakers = QStringList{QStringLiteral("A"), QStringLiteral("B")};
        m_phone->speakerIndex = 1;
        m_wizard->on_btnStart_clicked();
        // The menu is filled just before it opens; the slot is called directly, so no popup has to
        // be shown.
        m_wizard->SlotAboutToShowOutputMenu();
        const QList<QAction *> entries = m_wizard->outputMenu()->actions();
        QCOMPARE(entries.size(), 4); // two devices, a separator, "Volume Control"
        // Bold marks the device in use, here index 1.
        QVERIFY(entries.at(1)->font().bold());
        QVERIFY(!entries.at(0)->font().bold());
        QCOMPARE(entries.last()->text(), QStringLiteral("Volume Control"));
        m_phone->calls.clear();
        entries.last()->trigger();
        QCOMPARE(m_host->calls.filter(QStringLiteral("sound panel")), QStringList{QStringLiteral("sound panel 0")});
        // The speaker and the prompt stay as they were.
        QVERIFY(m_phone->calls.isEmpty());
        QCOMPARE(m_phone->speakerIndex, 1);
        // A real device stops the prompt, switches and plays again shortly.
        entries.at(0)->trigger();
        // The prompt has to stop before the speaker changes. Playing again comes later, so the log
        // holds exactly two entries at this point.
        QCOMPARE(m_phone->calls, (QStringList{QStringLiteral("stop 7"), QStringLiteral("speaker 0")}));
        QTRY_COMPARE(m_phone->calls.size(), 3);
        QCOMPARE(m_phone->calls.last(), QStringLiteral("play 1 100"));
    }

    void closingAndEscape_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("close button") << false;
        QTest::newRow("Escape") << true;
    }

    // Both ways of leaving end the call, stop the prompt and send SignalClosed once. They differ
    // in one step: the close button also brings the other windows back.
    void closingAndEscape()
    {
        QFETCH(bool, escape);
        QSignalSpy opened(m_wizard, &DialogVoipTuner::SignalOpened);
        QSignalSpy closed(m_wizard, &DialogVoipTuner::SignalClosed);
        QSignalSpy finished(m_wizard, &QDialog::finished);
        m_wizard->showWizard();
        QCOMPARE(opened.count(), 1);
        QVERIFY(m_wizard->isVisible());
        // Not in a meeting: nothing asked.
        QVERIFY(m_seam.texts.isEmpty());
        m_wizard->on_btnStart_clicked();
        // Opening and starting the wizard have logged requests of their own; the list below must
        // hold only what closing does.
        m_host->calls.clear();
        if (escape)
            QTest::keyClick(m_wizard, Qt::Key_Escape);
        else
            m_wizard->close();
        QVERIFY(!m_wizard->isVisible());
        QCOMPARE(closed.count(), 1);
        // QDialog emits finished from done(), so a count of zero shows that neither way out runs
        // through it; SignalClosed is the one to connect to.
        QCOMPARE(finished.count(), 0);
        QStringList expected{QStringLiteral("hangUp"), QStringLiteral("hideForModal 0")};
        // Escape leaves the other windows as they are, so this last request is expected for the
        // close button only.
        if (!escape)
            expected << QStringLiteral("showAll");
        QCOMPARE(m_host->calls, expected);
        QVERIFY(m_phone->calls.contains(QStringLiteral("stop 7")));
        QVERIFY(!m_wizard->questionGroup()->isEnabled());
        // Closing disables the questions but leaves the state at the test that was running.
        QCOMPARE(m_wizard->testState(), 1);
    }

    void openingDuringAMeetingAsks_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("opens");
        QTest::newRow("no") << int(QMessageBox::No) << false;
        QTest::newRow("yes") << int(QMessageBox::Yes) << true;
    }

    // With a meeting going on, the wizard asks one question before it shows itself. On No the host
    // gets no request at all.
    void openingDuringAMeetingAsks()
    {
        QFETCH(int, answer);
        QFETCH(bool, opens);
        m_host->inMeeting = true;
        // Must be set before showWizard(), because the seam answers while that call is still
        // running.
        m_seam.answer = answer;
        m_wizard->showWizard();
        QCOMPARE(m_seam.texts.size(), 1);
        QCOMPARE(m_wizard->isVisible(), opens);
        // On Yes the meeting is left first, and only then are the other windows hidden for the
        // dialog.
        QCOMPARE(m_host->calls, opens ? (QStringList{QStringLiteral("leave meeting"), QStringLiteral("hideForModal 1")})
                                      : QStringList());
    }
};

// Supplies main() with the application object that widgets need before the first dialog is built.
QTEST_MAIN(TestVoipTuner)
#include "tst_voiptuner.moc"
