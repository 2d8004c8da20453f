// The preferences dialog's link to the telephony controller: a default start brings the voice
// engine up through it (so a join with voice is not refused), and the values the dialog sets reach
// the engine.

#include <QtTest/QtTest>

#include "../partsneighbours.h"
#include "../../telephony/fakevoip.h"
#include "app/core/kr.h"
#include "app/core/krdialogseam.h"
#include "app/startup/krstateengine.h"
#include "mainwindow/hosts/setupphonelink.h"
#include "mainwindow/mainwindowparts.h"
#include "mainwindow/controllers/dialcontroller.h"
#include "preferences/setup.h"
#include "service/caccountinfo.h"
#include "telephony/tqphone.h"
#include "../silentseam.h"

#include <QtWidgets/QMessageBox>

namespace {

// Records what reaches the engine that the plain fake keeps to itself.
class RecordingEngine : public FakeEngine
{
public:
    // Recorded and answered with 0, without passing the port on to the plain fake.
    int SlotVoipSetSourcePort(int port) override
    {
        calls << QStringLiteral("port %1").arg(port);
        return 0;
    }
    int setSpeakerLatency(int ms) override
    {
        calls << QStringLiteral("latency %1").arg(ms);
        return 0;
    }
    // Goes on to the fake as well, so that its own registration handling still runs.
    int setRegistration(bool on) override
    {
        calls << QStringLiteral("register %1").arg(on);
        return FakeEngine::setRegistration(on);
    }
};

voip::DeviceEntry device(const QString &name, int kind)
{
    voip::DeviceEntry e;
    e.name = name;
    e.kind = kind;
    return e;
}
} // namespace

// The settings, the dialog seam, the engine factory and the telephony controller are shared by the
// whole process. A test that makes a controller must therefore see it deleted before the next one
// starts; the last test checks this first.
class TestSetupPhoneLink : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        Kr::initSettings();
        // The seam is set by address, so it is a member that lives until cleanupTestCase takes it
        // out again.
        Kr::setDialogSeam(&m_seam);
    }

    void cleanupTestCase()
    {
        tqphone::setEngineFactory(nullptr);
        Kr::setDialogSeam(nullptr);
        KrStateEngine::destroyInstance();
        Kr::closeSettings();
    }

    // The whole start of the window with the real SIP engine (loopback, no sound server): the
    // preferences' voice step creates the engine, and a join with voice goes ahead.
    void defaultStartBringsTheVoiceEngineUp()
    {
        // No factory means the real engine. This and the settings below must be in place before
        // the window parts start the voice engine.
        tqphone::setEngineFactory(nullptr);
        qputenv("PULSE_SERVER", QByteArrayLiteral("unix:/nonexistent/kr-no-sound-server"));
        Kr::setSetting(QStringLiteral("custom_voipLocalAddress"), QStringLiteral("127.0.0.1"));
        Kr::removeSetting(QStringLiteral("pref_enablePhone")); // telephony on, the default
        QVERIFY(tqphone::instance()); // start-up makes the controller before the window
        KrResult<std::unique_ptr<MainWindowParts>> built = MainWindowParts::build(partsNeighbours());
        QVERIFY2(built.ok(), qPrintable(built.errorText()));
        std::unique_ptr<MainWindowParts> parts = std::move(built).value();
        parts->initialize(QString(), {}, false);
        QVERIFY(Setup::isPhoneEnabled());
        // The engine comes up while the event loop runs, so this waits up to 20 seconds for it to
        // exist and be initialized.
        QTRY_VERIFY_WITH_TIMEOUT(tqphone::existing()->engine() && tqphone::existing()->isInitialized(), 20000);

        // Drops questions from the start, so the loop below judges those asked since.
        m_seam.asked.clear();
        // Connected before Dial, which may emit during the call.
        QSignalSpy busy(&parts->dial(), &DialController::SignalDialBusy);
        parts->dial().Dial(QStringLiteral("4711"), true, true, true);
        for (const QString &text : qAsConst(m_seam.asked))
            QVERIFY2(!text.contains(QLatin1String("E9010602")), qPrintable(text));
        QVERIFY(!busy.isEmpty());
        QCOMPARE(busy.first().at(0).toBool(), true);
        // Destroyed by hand, not at the end of the scope, so that the next line can see what the
        // teardown did.
        parts.reset();
        QVERIFY(!tqphone::existing()); // the window's teardown takes the controller along
    }

    // Steps, each "<call> <values>" on the link; "chosen", "held" and "lists" record what the
    // engine chose, the names the controller holds and the device lists the link reports.
    void valuesReachTheEngine_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("source port") << QStringList{"port 5062"} << QStringList{"port 5062"};
        QTest::newRow("random source port") << QStringList{"port 0"} << QStringList{"port 0"};
        QTest::newRow("speaker latency") << QStringList{"latency 250"} << QStringList{"latency 250"};
        // The second step repeats 0 and leaves no trace, while the first 0 is sent, so the link
        // does not take 0 as already set.
        QTest::newRow("net speed, an unchanged one sends nothing")
            << QStringList{"speed 0", "speed 0", "speed 2"} << QStringList{"speed 0 1", "speed 2 1"};
        // The repeated unforced request sends nothing. The speed step at the end shows that the
        // engine still hears the link.
        QTest::newRow("registered once incoming calls are allowed")
            << QStringList{"noRegister 0", "registered 1 0", "registered 1 0", "speed 1"}
            << QStringList{"register 1", "speed 1 0"};
        // The three steps together give a single call, and it switches registration off.
        QTest::newRow("no register keeps it unregistered, forced or not")
            << QStringList{"noRegister 1", "registered 1 1", "registered 1 0"} << QStringList{"register 0"};
        // The wide gap in the expected text comes from account fields left empty.
        QTest::newRow("reset applies the account and voice server")
            << QStringList{"reset 0"} << QStringList{"account 1   voice.example.test"};
        // Headset belongs to both lists, while USB Mic and Speakers each appear in one.
        QTest::newRow("device lists after a rescan")
            << QStringList{"rescan 1", "lists"}
            << QStringList{"lists Headset,USB Mic / Headset,Speakers"};
        QTest::newRow("devices applied by name")
            << QStringList{"rescan 1", "apply USB Mic|Speakers|Speakers", "chosen"}
            << QStringList{"chosen USB Mic|Speakers|Speakers applied"};
        // The apply step zeroes the counter, so "applied" here comes from the second apply:
        // unknown names still lead to an apply, with the earlier devices kept.
        QTest::newRow("unknown device names keep the choice")
            << QStringList{"rescan 1", "apply USB Mic|Speakers|Speakers", "apply Gone|Gone|Gone", "chosen"}
            << QStringList{"chosen USB Mic|Speakers|Speakers applied"};
        // The first "held" gives three empty names. Later "|Speaker 2|" splits into an empty name,
        // Speaker 2 and another empty name, so just the speaker changes.
        QTest::newRow("held names: an empty one keeps the held one")
            << QStringList{"held", "names Mic 1|Speaker 1|Ringer 1", "names |Speaker 2|", "held"}
            << QStringList{"held ||", "held Mic 1|Speaker 2|Ringer 1"};
    }

    // Builds a fresh controller with a recording engine for the row, plays the steps through the
    // link and compares everything seen, in order, with the expected list.
    void valuesReachTheEngine()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, expected);
        RecordingEngine *engine = nullptr;
        // The factory writes to a local variable, so it may run only while this row is running.
        // The test keeps the pointer for looking and never deletes the engine.
        tqphone::setEngineFactory([&engine] {
            engine = new RecordingEngine;
            engine->setScanResult({device(QStringLiteral("Headset"), 7), device(QStringLiteral("Speakers"), 6),
                                   device(QStringLiteral("USB Mic"), 1)});
            return engine;
        });
        Kr::setSetting(QStringLiteral("pref_voipServerAddress_Tq5"), QStringLiteral("voice.example.test"));
        Kr::removeSetting(QStringLiteral("pref_enablePhone"));
        tqphone *phone = tqphone::instance();
        QVERIFY(phone);
        // The engine must exist from here on, since the loop uses the pointer without checking it.
        QCOMPARE(phone->resetVoipServer(false), 0);
        CAccountInfo account;
        account.voipEnabled = true;
        phone->SlotXpsAccountInfo(account);
        // Delivers what the account queued before any step is played.
        QCoreApplication::processEvents();

        SetupPhoneLink link(phone);
        QStringList seen;
        for (const QString &step : qAsConst(steps)) {
            // Clears away calls left from the setup, so that what is collected belongs to this
            // step.
            QCoreApplication::processEvents();
            engine->calls.clear();
            // Split at the first blank alone, because device names contain blanks: "apply USB
            // Mic|Speakers|Speakers" gives the call "apply" and keeps "USB Mic" whole. A step
            // without a blank, such as "lists", is all call.
            const int blank = step.indexOf(QLatin1Char(' '));
            const QString call = step.left(blank < 0 ? step.size() : blank);
            const QString value = blank < 0 ? QString() : step.mid(blank + 1);
            const QStringList values = value.split(QLatin1Char(' '));
            const QStringList names = value.split(QLatin1Char('|'));
            // A missing or non-numeric value counts as 0, so "speed 2" gives 2 and false, and
            // steps with names can pass through here unharmed.
            const int first = values.value(0).toInt();
            const bool second = values.value(1).toInt() != 0;
            if (call == QLatin1String("port")) {
                link.setSourcePort(first);
            } else if (call == QLatin1String("latency")) {
                link.setSpeakerLatency(first);
            } else if (call == QLatin1String("speed")) {
                link.setNetSpeed(first);
            } else if (call == QLatin1String("noRegister")) {
                link.setNoRegister(first != 0);
            } else if (call == QLatin1String("registered")) {
                link.setRegistered(first != 0, second);
            } else if (call == QLatin1String("reset")) {
                link.resetVoipServer(first);
            } else if (call == QLatin1String("rescan")) {
                link.rescanDevices(first != 0);
            } else if (call == QLatin1String("apply")) {
                // Counts from this step on, which is what "chosen" later reports.
                engine->applies = 0;
                link.applyDevices(names.value(0), names.value(1), names.value(2));
            } else if (call == QLatin1String("names")) {
                link.setDeviceNames(names.value(0), names.value(1), names.value(2));
            } else if (call == QLatin1String("lists")) {
                seen << QStringLiteral("lists %1 / %2")
                            .arg(link.micDevices().join(QLatin1Char(',')), link.speakerDevices().join(QLatin1Char(',')));
            } else if (call == QLatin1String("chosen")) {
                seen << QStringLiteral("chosen %1|%2|%3%4")
                            .arg(engine->currentMicName(), engine->currentSpeakerName(), engine->currentRingerName(),
                                 engine->applies > 0 ? QStringLiteral(" applied") : QString());
            } else if (call == QLatin1String("held")) {
                // Filled beforehand, so that a name the link fails to overwrite would show up as
                // "stale".
                QString mic = QStringLiteral("stale");
                QString speaker = mic;
                QString ringer = mic;
                link.currentDevices(mic, speaker, ringer);
                seen << QStringLiteral("held %1|%2|%3").arg(mic, speaker, ringer);
            } else {
                QFAIL(qPrintable(step));
            }
            QCoreApplication::processEvents(); // requests reach the engine queued
            // Mute calls are left out because the rows do not list them.
            for (const QString &c : qAsConst(engine->calls))
                if (!c.startsWith(QLatin1String("mute")))
                    seen << c;
        }
        QCOMPARE(seen, expected);
        // Lets the next row start with a new controller. The link is still in scope and is
        // destroyed after it.
        delete phone;
    }

    // Without a telephony controller (a window made without one, or after the window's teardown
    // deleted it while the link was still there) the dialog's requests do nothing and its
    // questions answer empty.
    void withoutControllerNothingHappens_data()
    {
        QTest::addColumn<bool>("deletedFirst");
        QTest::newRow("never had one") << false;
        QTest::newRow("deleted before the link") << true;
    }

    void withoutControllerNothingHappens()
    {
        QFETCH(bool, deletedFirst);
        QVERIFY(!tqphone::existing());
        // In the second row the link receives a live controller and then loses it; in the first it
        // gets null, and deleting null does nothing.
        tqphone *phone = deletedFirst ? tqphone::instance() : nullptr;
        SetupPhoneLink link(phone);
        delete phone;
        link.resetVoipServer(0);
        link.rescanDevices(true);
        link.setSourcePort(5062);
        link.setNetSpeed(1);
        link.setRegistered(true, true);
        link.applyDevices(QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"));
        // None of the requests may create a controller on demand.
        QVERIFY(!tqphone::existing());
        QVERIFY(link.micDevices().isEmpty() && link.speakerDevices().isEmpty());
        QVERIFY(!link.isCallActive(-1));
        // The names must be emptied, not merely left as they were.
        QString mic = QStringLiteral("stale");
        QString speaker = mic;
        QString ringer = mic;
        link.currentDevices(mic, speaker, ringer);
        QVERIFY(mic.isEmpty() && speaker.isEmpty() && ringer.isEmpty());
    }

private:
    SilentSeam m_seam;
};

QTEST_MAIN(TestSetupPhoneLink)
#include "tst_setupphonelink.moc"
