// The telephony controller with a fake engine: speed choice, number format, registration gating,
// call direction and the relay of requests to the engine.

#include <QtTest/QtTest>

#include <QtCore/QScopeGuard>
#include <QtWidgets/QMessageBox>

#include "app/core/kr.h"
#include "app/core/krdialogseam.h"
#include "app/core/pref.h"
#include "platform/krhresult.h"
#include "service/xps.h"
#include "telephony/sipengine.h"
#include "telephony/tqphone.h"
#include "fakevoip.h"

namespace {
// Records the texts of the boxes the client shows.
class RecordingSeam : public KrDialogSeam
{
public:
    // Texts are kept in the order the boxes come up, from the blocking and the non-blocking path
    // alike, so the list's size is the number of boxes shown.
    QStringList shown;
    int exec(QMessageBox *box) override
    {
        // Answers Ok at once without running the box; a real modal loop would wait for a click and
        // hang the test.
        shown << box->text();
        return QMessageBox::Ok;
    }
    void show(QMessageBox *box) override { shown << box->text(); }
};
} // namespace

// Each test gets a new controller from init() and inspects the fake engine's call log. Direct
// calls can be checked at once; queued ones arrive only when the event loop runs, hence the QTRY_
// macros.
class TestTqphone : public QObject
{
    Q_OBJECT
private:
    tqphone *m_phone = nullptr;
    // Set as a side effect of the engine factory, so it follows the engine made last. The test
    // never deletes it.
    FakeEngine *m_engine = nullptr;

private slots:
    // Runs once, before the first init(), because resetVoipServer() there already needs the
    // factory.
    void initTestCase()
    {
        Kr::initSettings();
        tqphone::setEngineFactory([this] { return m_engine = new FakeEngine; });
    }

    void init()
    {
        // Written again before every test, since some tests empty or replace the address. It must
        // precede the reset, which is expected to return 0.
        Kr::setSetting(QStringLiteral("pref_voipServerAddress_Tq5"), QStringLiteral("voice.example.test"));
        m_phone = tqphone::instance();
        QVERIFY(m_phone);
        QCOMPARE(m_phone->resetVoipServer(true), 0);
        // Delivers what the reset may have queued, so that it does not show up in the middle of a
        // test.
        QCoreApplication::processEvents();
    }

    void cleanup()
    {
        delete m_phone;
        // With no instance left, the next init() cannot pick up call or mute state from this test.
        QVERIFY(!tqphone::existing());
    }

    // This program neither links the SIP engine's library nor has it beside it: the controller
    // finds no engine, runs without voice and tells the user once, however often it tries again.
    void withoutTheEngineLibraryVoiceIsOffAndTheUserIsToldOnce()
    {
        RecordingSeam seam;
        KrDialogSeam *previous = Kr::dialogSeam();
        Kr::setDialogSeam(&seam);
        tqphone::setEngineFactory(nullptr);
        m_engine = nullptr;
        // QCOMPARE and QVERIFY return from the function on failure, so the restoring is done by a
        // guard. It is declared after the seam and thus runs before the seam is destroyed, leaving
        // no dangling pointer installed.
        const auto restore = qScopeGuard([this, previous] {
            Kr::setDialogSeam(previous);
            tqphone::setEngineFactory([this] { return m_engine = new FakeEngine; });
        });
        QCOMPARE(m_phone->resetVoipServer(true), int(KR_E_FAIL));
        QCOMPARE(m_phone->resetVoipServer(false), int(KR_E_FAIL));
        QVERIFY(!m_phone->engine());
        QVERIFY(!m_phone->isInitialized());
        QCOMPARE(m_phone->setSpeakerMute(true), int(KR_E_FAIL));
        QVERIFY(m_phone->micDevices().isEmpty());
        m_phone->setMicMute(false);
        m_phone->dial(QStringLiteral("Alice"), QStringLiteral("5550100"), QString(), 1, false);
        m_phone->hangUp(0);
        // A box or call that was queued gets its turn before the boxes are counted.
        QCoreApplication::processEvents();
        QCOMPARE(seam.shown.size(), 1);
        QVERIFY2(seam.shown.first().startsWith(QLatin1String("E3010608: ")), qPrintable(seam.shown.first()));
        QVERIFY2(seam.shown.first().contains(SipEngine::libraryPath()), qPrintable(seam.shown.first()));
    }

    // Everything but digits is dropped first, then the length decides. "+1-555-123-4567" becomes
    // 15551234567; eleven digits starting with 1 lose the 1, and the remaining ten are grouped as
    // (555) 123-4567. Any other length comes back as bare digits, so a leading plus is lost, and
    // text without digits gives an empty string.
    void formatsCallerNumbers_data()
    {
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("out");
        QTest::newRow("eleven digits with 1, separators") << "+1-555-123-4567" << "(555) 123-4567";
        QTest::newRow("ten bare digits") << "5551234567" << "(555) 123-4567";
        QTest::newRow("five digits") << "12345" << "12345";
        QTest::newRow("twelve digits") << "+44 20 7946 0958" << "442079460958";
        QTest::newRow("eleven not starting with 1") << "25551234567" << "25551234567";
        QTest::newRow("no digits") << "anonymous" << "";
    }
    void formatsCallerNumbers()
    {
        QFETCH(QString, in);
        QFETCH(QString, out);
        QCOMPARE(tqphone::formatPhoneNumber(in), out);
    }

    // Two valid speeds give the smaller one. A value out of range is ignored in favour of the
    // other: 5 with 1 gives 1, and 1 with -1 gives 1. If neither is valid the result is -1.
    void dialsWithTheLowerSpeed_data()
    {
        QTest::addColumn<int>("requested");
        QTest::addColumn<int>("preferred");
        QTest::addColumn<int>("result");
        QTest::newRow("preferred lower") << 2 << 0 << 0;
        QTest::newRow("out of range takes preferred") << 5 << 1 << 1;
        QTest::newRow("no preference") << 1 << -1 << 1;
        QTest::newRow("nothing at all") << -3 << -1 << -1;
        QTest::newRow("requested lower") << 0 << 2 << 0;
    }
    void dialsWithTheLowerSpeed()
    {
        QFETCH(int, requested);
        QFETCH(int, preferred);
        QFETCH(int, result);
        QCOMPARE(tqphone::dialSpeed(requested, preferred), result);
    }

    void dialReachesTheEngineWithTheChosenSpeedAndMute()
    {
        m_phone->setPreferredSpeed(0);
        m_phone->dial(QStringLiteral("Alice"), QStringLiteral("5550100"), QStringLiteral("host"), 2, false);
        // The mute is direct; the dial is queued.
        QVERIFY(m_engine->calls.contains(QStringLiteral("mute 0")));
        // Has to be checked before the event loop runs; the same entry appearing in the next line
        // is what shows that the dial was queued.
        QVERIFY(!m_engine->calls.contains(QStringLiteral("dial 5550100 host 0 0")));
        QTRY_VERIFY(m_engine->calls.contains(QStringLiteral("dial 5550100 host 0 0")));
        QVERIFY(m_engine->calls.contains(QStringLiteral("speed 0 1")));
        // Entries are compared whole, so the run of spaces matters. No account data was given in
        // this test; the address is the one set in init().
        QVERIFY(m_engine->calls.contains(QStringLiteral("account 1   voice.example.test")));
    }

    void dialWithoutVoiceServerSendsNothing()
    {
        Kr::setSetting(QStringLiteral("pref_voipServerAddress_Tq5"), QString());
        m_phone->resetVoipServer(true);
        m_phone->dial(QStringLiteral("Alice"), QStringLiteral("5550100"), QString(), 1, false);
        // An absence cannot be polled for, so a fixed wait gives a wrongly queued dial time to
        // reach the log.
        QTest::qWait(20);
        for (const QString &c : qAsConst(m_engine->calls))
            QVERIFY(!c.startsWith(QLatin1String("dial")));
    }

    void micMuteIsSentOnlyWhenItChanges()
    {
        // Starts from a known unmuted state, so the first true is a change and the second is not:
        // exactly one "mute 1".
        m_phone->setMicMute(false);
        m_phone->setMicMute(true);
        m_phone->setMicMute(true);
        QCOMPARE(m_engine->calls.count(QStringLiteral("mute 1")), 1);
        QVERIFY(m_phone->isMicMuted());
    }

    // The first row allows everything; each later row changes a single condition, which alone must
    // block registration.
    void registrationIsGated_data()
    {
        QTest::addColumn<bool>("outgoingOnly");
        QTest::addColumn<bool>("voipEnabled");
        QTest::addColumn<bool>("phoneEnabled");
        QTest::addColumn<QString>("server");
        QTest::addColumn<bool>("effective");
        const QString server = QStringLiteral("voice.example.test");
        QTest::newRow("all allow") << false << true << true << server << true;
        QTest::newRow("outgoing only") << true << true << true << server << false;
        QTest::newRow("account without voice") << false << false << true << server << false;
        QTest::newRow("phone switched off") << false << true << false << server << false;
        QTest::newRow("no voice server") << false << true << true << QString() << false;
    }
    void registrationIsGated()
    {
        QFETCH(bool, outgoingOnly);
        QFETCH(bool, voipEnabled);
        QFETCH(bool, phoneEnabled);
        QFETCH(QString, server);
        QFETCH(bool, effective);
        Kr::setSetting(QStringLiteral("pref_enablePhone"), phoneEnabled);
        Kr::setSetting(QStringLiteral("pref_voipServerAddress_Tq5"), server);
        CAccountInfo account;
        account.voipEnabled = voipEnabled;
        account.voipUser = QStringLiteral("u1");
        m_phone->SlotXpsAccountInfo(account);
        m_phone->setOutgoingOnly(outgoingOnly);
        // A return of 0 means the request was sent, 1 that nothing changed and nothing was sent.
        const int first = m_phone->setRegistered(true, false);
        if (effective) {
            QCOMPARE(first, 0);
            QCOMPARE(m_engine->registrationCalls, 1);
            QVERIFY(m_engine->registration);
        } else {
            // The last request was already "no": nothing is sent.
            QCOMPARE(first, 1);
            QCOMPARE(m_engine->registrationCalls, 0);
        }
        QCOMPARE(m_phone->setRegistered(true, false), 1);
        QCOMPARE(m_phone->setRegistered(true, true), 0); // forced: sent again
        // The forced request carries the gated value, not the requested one: in the blocked rows
        // the engine is sent false although true was asked for.
        QCOMPARE(m_engine->registration, effective);
        // init() rewrites the server address but not this setting, so it is removed here for the
        // tests that follow.
        Kr::removeSetting(QStringLiteral("pref_enablePhone"));
    }

    // The engine refuses transfers: the caller gets the refusal instead of a transfer logged as done.
    void transferRefusalReachesTheCaller()
    {
        QSignalSpy asked(m_phone, &tqphone::SignalVoipTransfer);
        // The result is read without the event loop running, so the request cannot be queued as a
        // dial is; a queued one could not return the engine's answer.
        QVERIFY(m_phone->transferCall(0, QStringLiteral("301")) < 0);
        QCOMPARE(asked.size(), 1);
    }

    void incomingCallKeepsItsDirectionToTheEnd()
    {
        QSignalSpy disconnected(m_phone, &tqphone::SignalVoipDisconnected);
        QVERIFY(!m_phone->acceptCall(3, QString())); // idle: nothing to accept
        m_phone->SlotVoipInRinging(3, true, QString(), QStringLiteral("sip:+1 (555) 123-4567"), QString(), QString());
        QVERIFY(m_phone->isIncomingCall());
        QCOMPARE(m_phone->callerNumber(), QStringLiteral("(555) 123-4567"));
        QVERIFY(m_phone->acceptCall(3, QString()));
        QTRY_VERIFY(m_engine->calls.contains(QStringLiteral("accept 3 -1")));
        m_phone->SlotVoipConnected(3, false, false);
        QVERIFY(m_phone->isCallConnected());
        m_phone->SlotVoipDisconnected(3, true);
        QCOMPARE(disconnected.size(), 1);
        // The slot was given true, yet the signal must carry false, so the argument is not simply
        // passed through.
        QCOMPARE(disconnected.first().at(1).toBool(), false);
        QVERIFY(!m_phone->isIncomingCall());
    }

    void rejectSendsRejectThenHangUp()
    {
        m_phone->SlotVoipInRinging(4, true, QString(), QStringLiteral("12345"), QString(), QString());
        m_phone->rejectCall(4);
        // Takes two entries starting at "reject 4", so the hang-up must follow directly. Until
        // both have arrived the comparison fails and is tried again.
        QTRY_COMPARE(m_engine->calls.mid(m_engine->calls.indexOf(QStringLiteral("reject 4"))).mid(0, 2),
                     (QStringList{QStringLiteral("reject 4"), QStringLiteral("hangUp 4")}));
        QVERIFY(m_phone->callerNumber().isEmpty());
    }

    void engineReportsAreRelayed()
    {
        QSignalSpy gain(m_phone, &tqphone::SignalVoipMicGainChanged);
        emit m_engine->SignalVoipMicGainChanged(33);
        QVERIFY(gain.isEmpty()); // queued
        QTRY_COMPARE(gain.size(), 1);
        QCOMPARE(gain.first().at(0).toInt(), 33);
        // The reported 33 is only relayed; it does not become the value read back. Setting the
        // current 42 therefore returns 1 as no change, while 50 returns 0 and is sent.
        QCOMPARE(m_phone->getMicGain(), 42);
        QCOMPARE(m_phone->setMicGain(42), 1);
        QCOMPARE(m_phone->setMicGain(50), 0);
        QTRY_VERIFY(m_engine->calls.contains(QStringLiteral("micGain 50")));
    }

    void redialCycleLengthensTheDelayUntilACallHolds()
    {
        m_phone->redial();
        QCOMPARE(m_phone->redialDelay(), 60000);
        m_phone->checkReDial(); // no call: hang up, redial again
        // Checked without running the event loop, so this hang-up must reach the engine directly.
        QVERIFY(m_engine->calls.contains(QStringLiteral("hangUpAll")));
        QCOMPARE(m_phone->redialDelay(), 60000);
        // With a call active the next check brings the delay from 60000 down to 30000.
        m_engine->active = true;
        m_phone->checkReDial();
        QCOMPARE(m_phone->redialDelay(), 30000);
    }
};

// Supplies the application object that queued calls depend on. The moc include below is needed
// because the Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(TestTqphone)
#include "tst_tqphone.moc"
