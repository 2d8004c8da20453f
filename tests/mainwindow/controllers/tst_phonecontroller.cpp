/*
 * Drives the phone controller through its slots and public methods and compares the outcome with
 * three recording fakes: the voice engine, the window with its setup role, and the phone form.
 * Test functions build a new Fixture, which joins a controller to those fakes and leads slider
 * moves back into it, then check the recorded strings, the form's fields and the emitted signals.
 * Settings and the dialog seam outlive a Fixture, so init() returns the ones used here to known
 * values before each test function and data row. A setting that the controller reads while
 * attaching must be stored before the Fixture is built.
 */
#include <QtTest/QtTest>

#include <QtCore/QSettings>

#include "app/core/kr.h"
#include "app/core/pref.h"
#include "mainwindow/controllers/phonecontroller.h"
#include "meeting/meetingsession.h"
#include "platform/krhresult.h"
#include "../silentseam.h"
#include "telephony/ui/incomingdialog.h"

namespace {
// Commands are logged as text in call order, while queries such as exists() leave no trace. Tests
// compare the whole list, so an extra, missing or reordered command fails them, but a new query
// does not.
class FakeVoice : public IPhoneVoice
{
public:
    bool present = true;
    bool active = false;
    bool accepts = true;
    // Negative values make transferCall() fail. It starts as a failure, so a test that needs a
    // successful transfer has to set 0 first.
    int transferResult = KR_E_FAIL;
    QStringList calls;
    bool exists() override { return present; }
    bool isCallActive() override { return active; }
    bool isMicMuted() override { return false; }
    bool acceptCall(int call, const QString &url) override
    {
        // Logged before the answer is returned, so a refused call still appears in the list;
        // accepting() relies on this to tell "asked and refused" from "never asked".
        calls << QStringLiteral("accept %1 %2").arg(call).arg(url);
        return accepts;
    }
    void rejectBusy(int call) override { calls << QStringLiteral("busy %1").arg(call); }
    void hangUp(int call) override { calls << QStringLiteral("hangup %1").arg(call); }
    void sendTone(int call, int tone, bool playLocally) override
    {
        // A bool passed to arg() is written as a number, so playLocally shows up as 0 or 1: key
        // '5' during a call gives "tone -1 9 0".
        calls << QStringLiteral("tone %1 %2 %3").arg(call).arg(tone).arg(playLocally);
    }
    void setMicGain(int gain) override { calls << QStringLiteral("mic %1").arg(gain); }
    void setSpeakerGain(int gain) override { calls << QStringLiteral("speaker %1").arg(gain); }
    bool canSetMicGain() override { return true; }
    bool canSetSpeakerGain() override { return false; }
    KrResult<void> setRegistered(bool registered, bool force) override
    {
        calls << QStringLiteral("register %1 %2").arg(registered).arg(force);
        return {};
    }
    void resetVoipServer() override { calls << QStringLiteral("reset"); }
    KrResult<void> transferCall(int call, const QString &destination) override
    {
        calls << QStringLiteral("transfer %1 %2").arg(call).arg(destination);
        // The attempt is already in the log here, so a refused transfer can be checked both by its
        // entry and by the error returned.
        if (transferResult < 0)
            return KrError(KrError::Failed, QString::number(transferResult));
        return {};
    }
};

// One object plays both host roles and is passed twice to the controller. Calls made through
// either interface therefore land in one list, and their relative order can be checked.
class FakeWindowHost : public IPhoneWindowHost, public IPhoneSetupHost
{
public:
    QWidget widget;
    PhoneAccount acct;
    // Null until a test sets it, which the controller takes as the user cancelling the question.
    QString transferAnswer;
    QStringList calls;
    QStringList statusTexts;
    QWidget *window() override { return &widget; }
    QWidget *dialogParent() override { return &widget; }
    void showAndActivate() override { calls << QStringLiteral("front"); }
    QString meetingJoinUrl(const QString &accessCode) override { return QStringLiteral("https://w/join?p=") + accessCode; }
    void enableLoginInputs() override { calls << QStringLiteral("login inputs"); }
    void refreshLogInfo() override {}
    void reportClientEvent(const QVariantMap &details) override
    {
        // Keeps just the reason of the event; other details the controller may send are not
        // compared.
        calls << QStringLiteral("event ") + details.value(QStringLiteral("reason")).toString();
    }
    void setCallStatusText(const QString &text) override { statusTexts << text; }
    void setLocalMuted(bool muted) override { calls << QStringLiteral("muted %1").arg(muted); }
    PhoneAccount account() override { return acct; }
    bool isPhoneEnabled() override { return phoneEnabled; }
    bool phoneEnabled = true;
    bool isSpeakerPhoneConfigured() override { return speakerPhoneConfigured; }
    bool speakerPhoneConfigured = false;
    KrResult<bool> setPhoneEnabled(bool) override { return true; }
    KrResult<void> validateAccountAtStartup() override { return {}; }
    void applyAudioDevices() override { calls << QStringLiteral("devices"); }
    void scheduleNetworkInit() override { calls << QStringLiteral("network init"); }
    void showAudioTuningWizard() override {}
    QString askTransferNumber() override { return transferAnswer; }
    QString dialNumberOf(const QString &text) override { return text; }
};

// The phone controls as the controller leaves them; a slider moved here reports as the form's does.
class FakeForm : public IPhoneFormHost
{
public:
    bool acceptEnabled = false; // as the form starts it
    bool dialReady = false;
    // False stands for a form that has no number field: the field then counts as read-only, and
    // setRecentNumbers() leaves the form unchanged.
    bool hasNumber = true;
    bool readOnly = false;
    QString number;
    QStringList recent;
    // Turned on by the first setRecentNumbers() and not turned off again. hasNumberField() stays
    // false until then, so a form that was not given its list reports no usable field.
    bool completes = false;
    int mic = 0;
    int speaker = 0;
    // Empty until the Fixture's constructor fills them, hence the check in move() before calling.
    std::function<void(int)> micMoved, speakerMoved;
    bool speakerPhoneChecked = false;
    bool speakerPhoneVisible = true;
    void setAcceptEnabled(bool enabled) override { acceptEnabled = enabled; }
    void setDialReady() override
    {
        dialReady = true;
        readOnly = false;
    }
    bool hasNumberField() override { return hasNumber && completes; }
    bool isNumberReadOnly() override { return !hasNumber || readOnly; }
    QString numberText() override { return number; }
    void setNumberText(const QString &text) override { number = text; }
    void setRecentNumbers(const QStringList &numbers) override
    {
        // The list is taken once. A second call would leave recent as it is, so later changes have
        // to come through addRecentNumber() and clearRecentNumbers().
        if (hasNumber && !completes) {
            recent = numbers;
            completes = true;
        }
    }
    // Appends, so this list runs from oldest to newest, the reverse of the order kept in the
    // settings.
    void addRecentNumber(const QString &added) override { recent << added; }
    void clearRecentNumbers() override { recent.clear(); }
    // As a slider: a change of value is reported.
    static void move(int &value, int to, const std::function<void(int)> &moved)
    {
        // Setting the value already shown reports nothing, which is what lets an engine
        // confirmation pass quietly: a slider the user moved to 55 and the engine then reports at
        // 55 causes no second callback.
        if (value == to)
            return;
        // Stored before the callback runs, so a callback that sets the same value again returns at
        // the check above instead of recursing.
        value = to;
        if (moved)
            moved(to);
    }
    void showMicGain(int value) override { move(mic, value, micMoved); }
    void showSpeakerGain(int value) override { move(speaker, value, speakerMoved); }
    // The user moves a slider.
    void moveMic(int value) { move(mic, value, micMoved); }
    void moveSpeaker(int value) { move(speaker, value, speakerMoved); }
    void setGainControlsVisible(bool, bool) override {}
    void showMicMuted(bool) override {}
    bool isSpeakerPhoneChecked() override { return speakerPhoneChecked; }
    void setSpeakerPhoneChecked(bool checked) override { speakerPhoneChecked = checked; }
    void showSpeakerPhone(bool) override {}
    void setSpeakerPhoneVisible(bool visible) override { speakerPhoneVisible = visible; }
    void setAudioWizardVisible(bool) override {}
    void showVoipAction(bool, bool) override {}
    void setVoipActionVisible(bool) override {}
    bool isPhoneDockVisible() override { return false; }
    void setPhoneDockTemporarilyHidden(bool) override {}
};

// The controller over recorders.
struct Fixture
{
    // Members are constructed in declaration order and destroyed in reverse. The controller is
    // built from the four above it, so it has to stay last: they exist before it and outlast it.
    FakeVoice voice;
    FakeWindowHost host;
    FakeForm form;
    MeetingSession session;
    PhoneController phone{host, host, voice, form, session};
    Fixture()
    {
        // Attached before the slider callbacks are set, so a gain shown during attaching cannot be
        // recorded as a user's move.
        phone.attachForm();
        // Captures this, so a Fixture must stay where it was built; a copied or moved one would
        // still call into the old object.
        form.micMoved = [this](int value) { phone.SlotVoipSetMicGain(value); };
        form.speakerMoved = [this](int value) { phone.SlotVoipSetSpeakerGain(value); };
    }
};

const QString kLastIncoming = QStringLiteral("pref_cvLastInComingNumber");
} // namespace

class TestPhoneController : public QObject
{
    Q_OBJECT
    SilentSeam m_seam;

private slots:
    void initTestCase()
    {
        // Has to come first: init() and the tests write settings, and a failure here stops the
        // whole class from running.
        QVERIFY(Kr::initSettings() >= 0);
        // Messages meant for the user end up in m_seam.asked, where tests count and read them.
        Kr::setDialogSeam(&m_seam);
    }
    // The seam is a member of this test object, so the global pointer to it is withdrawn before
    // the object goes away.
    void cleanupTestCase() { Kr::setDialogSeam(nullptr); }
    void init()
    {
        // QtTest calls init() before each data row as well as each plain test, so no row sees the
        // messages or remembered numbers of the one before.
        m_seam.asked.clear();
        Kr::removeSetting(kLastIncoming);
        Kr::removeSetting(QStringLiteral("dockTqphoneRecentDialList"));
        Pref::set(QStringLiteral("pref_autoAnswer"), false);
        Kr::setScrambledSetting(QStringLiteral("pref_voipCallerid"), QStringLiteral("555"));
    }

    void incomingCall_data()
    {
        QTest::addColumn<bool>("dataMeeting");
        QTest::addColumn<bool>("autoAnswer");
        QTest::addColumn<bool>("ringing");
        // The recorded calls joined with '|', so an empty string means that the engine was given
        // no command at all.
        QTest::addColumn<QString>("voiceCalls");
        QTest::addColumn<bool>("dialogShown");
        QTest::addColumn<bool>("acceptEnabled");
        QTest::addColumn<bool>("remembered");
        // During a data meeting: busy, and nothing here changes.
        QTest::newRow("busy in a data meeting") << true << false << true << "busy 4" << false << false << false;
        QTest::newRow("busy beats automatic answering") << true << true << true << "busy 4" << false << false << false;
        QTest::newRow("offered") << false << false << true << "" << true << true << true;
        // Answering automatically keeps the dialog hidden but still enables the Accept control,
        // since the call is now current in the form.
        QTest::newRow("answered automatically")
            << false << true << true << "accept 4 https://w/join?p=555" << false << true << true;
        // Without ringing nothing is accepted or shown, yet the number is remembered and the
        // dialog receives the call id, checked separately below.
        QTest::newRow("automatic, not ringing: only the call id") << false << true << false << "" << false << false << true;
    }

    void incomingCall()
    {
        QFETCH(bool, dataMeeting);
        QFETCH(bool, autoAnswer);
        QFETCH(bool, ringing);
        QFETCH(QString, voiceCalls);
        QFETCH(bool, dialogShown);
        QFETCH(bool, acceptEnabled);
        QFETCH(bool, remembered);
        Pref::set(QStringLiteral("pref_autoAnswer"), autoAnswer);
        Fixture f;
        // Set before the call arrives, because the controller chooses between busy, offering and
        // answering inside the slot itself.
        f.session.setDataConnected(dataMeeting);
        QSignalSpy callNow(&f.phone, &PhoneController::SignalCallNow);
        f.phone.SlotVoipInRinging(4, ringing, QStringLiteral("sip:201"), QStringLiteral("201"), {}, {});
        QCOMPARE(f.voice.calls.join(QLatin1Char('|')), voiceCalls);
        QCOMPARE(f.phone.incomingCallDialog()->isVisible(), dialogShown);
        QCOMPARE(f.form.acceptEnabled, acceptEnabled);
        // A null QString compares equal to an empty one, so the false case holds whether the
        // setting is missing or empty.
        QCOMPARE(Kr::settingString(kLastIncoming), remembered ? QStringLiteral("201") : QString());
        QCOMPARE(f.phone.incomingCallSeen(), remembered);
        // The id matters most when no dialog is visible: on_btnAccept_pressed() takes the call to
        // answer from the dialog. Meeting rows are left out because a busy call changes nothing
        // there.
        if (!dataMeeting && autoAnswer)
            QCOMPARE(f.phone.incomingCallDialog()->callId(), 4);
        // An answered call starts the data call to the meeting of the caller id.
        QCOMPARE(callNow.size(), voiceCalls.startsWith(QLatin1String("accept")) ? 1 : 0);
        // Guards the access to the first signal, which would be out of range in the rows that
        // expect none.
        if (!callNow.isEmpty())
            QCOMPARE(callNow.at(0).at(0).toString(), QStringLiteral("555"));
    }

    void incomingTitleAndSeen()
    {
        Fixture f;
        // The number is empty but a name is present: the call counts as seen, while neither the
        // description nor the stored number changes.
        f.phone.SlotVoipInRinging(1, true, QStringLiteral("Ann"), QString(), QStringLiteral("Bob"), QStringLiteral("7"));
        QCOMPARE(f.phone.lastIncomingDesc(), QString()); // no caller id: nothing stored
        QVERIFY(f.phone.incomingCallSeen());
        QVERIFY(Kr::settingString(kLastIncoming).isEmpty());
        f.phone.SlotVoipInRinging(2, true, QStringLiteral("Ann"), QStringLiteral("201"), QStringLiteral("Bob"),
                                  QStringLiteral("7"));
        // The arguments after the ringing flag are caller name, caller number, called name and
        // called number, and they fill the text in that order: Ann, 201, Bob, 7.
        QCOMPARE(f.phone.lastIncomingDesc(), QStringLiteral("InComing Call from 'Ann' [caller-id 201] to 'Bob' [7]"));
        QCOMPARE(f.phone.lastIncomingNumber(), QStringLiteral("201"));
    }

    void accepting()
    {
        Fixture f;
        QSignalSpy callNow(&f.phone, &PhoneController::SignalCallNow);
        // Without a caller id the window only comes to the front.
        Kr::setScrambledSetting(QStringLiteral("pref_voipCallerid"), QString());
        f.phone.SlotActionAcceptCall(3);
        // The exact list shows that the window came forward once and that no other recorded host
        // call was made.
        QCOMPARE(f.host.calls, QStringList{QStringLiteral("front")});
        QVERIFY(f.voice.calls.isEmpty());
        // Refused by the controller: no data call.
        Kr::setScrambledSetting(QStringLiteral("pref_voipCallerid"), QStringLiteral("555"));
        f.voice.accepts = false;
        f.phone.SlotActionAcceptCall(3);
        // One entry proves that the engine was asked; the empty signal spy below proves that its
        // refusal ended the matter.
        QCOMPARE(f.voice.calls, QStringList{QStringLiteral("accept 3 https://w/join?p=555")});
        QVERIFY(callNow.isEmpty());
        // The Accept button answers the dialog's call.
        f.voice.accepts = true;
        // The id is put straight into the dialog, without a ringing call, so a 9 in the log can
        // have come from nowhere else.
        f.phone.incomingCallDialog()->setCallId(9);
        f.phone.on_btnAccept_pressed();
        QCOMPARE(f.voice.calls.last(), QStringLiteral("accept 9 https://w/join?p=555"));
        // The spy has been counting since the start of the test, so 1 also confirms that the two
        // earlier attempts sent nothing.
        QCOMPARE(callNow.size(), 1);
    }

    void callEnds()
    {
        Fixture f;
        QSignalSpy hangUp(&f.phone, &PhoneController::SignalCVHangUp);
        f.phone.SlotVoipInRinging(4, true, QStringLiteral("sip:201"), QStringLiteral("201"), {}, {});
        QVERIFY(f.form.acceptEnabled);
        // The far end is gone, yet the controller still hangs up call 4 at the engine, besides
        // hiding the dialog, disabling Accept and signalling the hang-up.
        f.phone.SlotVoipDisconnected(4, false);
        QVERIFY(!f.phone.incomingCallDialog()->isVisible());
        QVERIFY(!f.form.acceptEnabled);
        QCOMPARE(f.voice.calls, QStringList{QStringLiteral("hangup 4")});
        QCOMPARE(hangUp.size(), 1);

        QSignalSpy disconnect(&f.phone, &PhoneController::SignalDisconnect);
        // Call 5 never rang here, so the hang-up must use the id passed to the slot and not the
        // one left in the dialog.
        f.phone.SlotVoipErrorConnecting(5, QStringLiteral("408 Request Timeout"));
        QCOMPARE(disconnect.size(), 1);
        QCOMPARE(f.voice.calls.last(), QStringLiteral("hangup 5"));
        QVERIFY(f.host.calls.contains(QStringLiteral("login inputs")));
        QCOMPARE(m_seam.asked, QStringList{QStringLiteral("408 Request Timeout")});
    }

    void dialPad_data()
    {
        QTest::addColumn<char>("key");
        QTest::addColumn<int>("tone");
        // The order of the keys is the expected mapping: a key's tone is its index plus 4. '1' at
        // index 0 gives 4, 'A' at 3 gives 7, '0' at 13 gives 17 and 'D' at 15 gives 19.
        const char keys[] = "123A456B789C*0#D";
        // Stops at 16 so that the string's terminating NUL is not taken as a key; it has a row of
        // its own that expects -1.
        for (int i = 0; i < 16; ++i)
            QTest::addRow("%c", keys[i]) << keys[i] << 4 + i;
        // -1 marks a key without a tone. Letters are not folded to upper case, so 'a' is refused
        // although 'A' is valid.
        QTest::newRow("lower-case a") << 'a' << -1;
        QTest::newRow("E") << 'E' << -1;
        QTest::newRow("blank") << ' ' << -1;
        QTest::newRow("nul") << '\0' << -1;
    }

    void dialPad()
    {
        QFETCH(char, key);
        QFETCH(int, tone);
        QCOMPARE(PhoneController::toneId(key), tone);
        Fixture f;
        // Starts non-empty so that appending can be told from replacing: key '5' must give "125".
        f.form.number = QStringLiteral("12");
        // Outside a call the key goes into the number field.
        const KrResult<bool> typed = f.phone.PressDialPadKey(key, true);
        if (tone < 0) {
            QCOMPARE(typed.code(), int(KrError::InvalidArgument));
            QCOMPARE(f.form.number, QStringLiteral("12"));
            // Ends the rows with an invalid key here, since they have no tone to look for in the
            // call part.
            return;
        }
        // The fallback is the opposite of the expected value, so an error result fails the
        // comparison too. False means that the key was typed and not sent as a tone.
        QCOMPARE(typed.valueOr(true), false);
        QCOMPARE(f.form.number, QStringLiteral("12") + QLatin1Char(key));
        // A read-only field stays as it is.
        f.form.readOnly = true;
        QCOMPARE(f.phone.PressDialPadKey(key, true).valueOr(true), false);
        QCOMPARE(f.form.number, QStringLiteral("12") + QLatin1Char(key));
        // During a call the tone goes to the current call, and the field is not touched.
        f.form.readOnly = false;
        // From here the controller finds a call in progress, and the same key takes the other
        // path: the result becomes true and the number keeps its earlier text.
        f.voice.active = true;
        QCOMPARE(f.phone.PressDialPadKey(key, false).valueOr(false), true);
        QCOMPARE(f.voice.calls, QStringList{QStringLiteral("tone -1 %1 0").arg(tone)});
        QCOMPARE(f.form.number, QStringLiteral("12") + QLatin1Char(key));
    }

    // The engine's reported gain moves the slider, and that move is not sent back.
    void gainsDoNotEcho()
    {
        Fixture f;
        // The fake slider calls back into SlotVoipSetMicGain(40) while this slot is still running,
        // and that nested call must not reach the engine.
        f.phone.SlotVoipMicGainChanged(40);
        QCOMPARE(f.form.mic, 40);
        f.phone.SlotVoipSpeakerGainChanged(30);
        QCOMPARE(f.form.speaker, 30);
        QVERIFY(f.voice.calls.isEmpty());
        f.form.moveMic(55);
        QCOMPARE(f.voice.calls, QStringList{QStringLiteral("mic 55")});
        // The engine confirming the user's value does not move the slider again.
        f.phone.SlotVoipMicGainChanged(55);
        // Confirming 55 moved nothing, so any suppression must not linger and swallow this real
        // move to 40. The repeated request for 40 on the next line adds no entry, so the list ends
        // with a single "mic 40".
        f.form.moveMic(40);
        f.phone.SlotVoipSetMicGain(40);
        QCOMPARE(f.voice.calls, (QStringList{QStringLiteral("mic 55"), QStringLiteral("mic 40")}));
        // Without the controller nothing is sent, and the slider still moves.
        f.voice.present = false;
        f.form.moveSpeaker(70);
        QCOMPARE(f.voice.calls.size(), 2);
        // With no voice engine, registering returns an error and not a silent success.
        QVERIFY(!f.phone.SetVoipRegistered(true, false).ok());
    }

    void voiceMail_data()
    {
        QTest::addColumn<bool>("staff");
        QTest::addColumn<bool>("inCall");
        QTest::addColumn<int>("oldCount");
        QTest::addColumn<int>("newCount");
        // The count expected afterwards; -1 marks a row whose message must be ignored.
        QTest::addColumn<int>("stored");
        QTest::addColumn<QStringList>("status");
        QTest::newRow("one new") << true << false << 0 << 1 << 1 << QStringList{QStringLiteral("1 new voicemail")};
        QTest::newRow("three new") << true << false << 0 << 3 << 3 << QStringList{QStringLiteral("3 new voicemails")};
        QTest::newRow("last word follows the old count")
            << true << false << 1 << 2 << 2 << QStringList{QStringLiteral("2 new and 1 old voicemail")};
        QTest::newRow("several old") << true << false << 4 << 1 << 1 << QStringList{QStringLiteral("1 new and 4 old voicemails")};
        // A list holding one empty string means that the status text was set to empty. The empty
        // list in the next rows means that it was not touched.
        QTest::newRow("none new: cleared") << true << false << 5 << 0 << 0 << QStringList{QString()};
        QTest::newRow("during a call: stored only") << true << true << 0 << 0 << 0 << QStringList();
        QTest::newRow("not staff: ignored") << false << false << 0 << 2 << -1 << QStringList();
    }

    void voiceMail()
    {
        QFETCH(bool, staff);
        QFETCH(bool, inCall);
        QFETCH(int, oldCount);
        QFETCH(int, newCount);
        QFETCH(int, stored);
        QFETCH(QStringList, status);
        Fixture f;
        f.host.acct = PhoneAccount{true, true, staff, false};
        f.session.setInCall(inCall);
        // Puts 7 in place first, so a row expecting 0 proves that the count was overwritten. For
        // an account that is not staff this call is ignored as well, which is why that row expects
        // 0 and not 7.
        f.phone.SlotVoipMail(0, 7); // something to overwrite
        f.host.statusTexts.clear();
        f.phone.SlotVoipMail(oldCount, newCount);
        QCOMPARE(f.phone.newVoicemailCount(), stored < 0 ? (staff ? 7 : 0) : stored);
        QCOMPARE(f.host.statusTexts, status);
    }

    void recentNumbers()
    {
        QSettings *store = Kr::settingsStore();
        const QString key = QStringLiteral("dockTqphoneRecentDialList");
        // Reads the store anew on each call, so every comparison sees what the controller last
        // wrote.
        const auto stored = [store, &key] { return store->value(key).toStringList(); };
        // The field completes from the stored numbers from the start.
        store->setValue(key, QStringList{QStringLiteral("100")});
        // Built after the store is filled, because attachForm() in the constructor is what passes
        // the saved numbers to the field.
        Fixture f;
        QCOMPARE(f.form.recent, QStringList{QStringLiteral("100")});
        QVERIFY(f.phone.AddRecentDialNumber(QStringLiteral("201")).ok());
        QVERIFY(f.phone.AddRecentDialNumber(QStringLiteral("Room.B")).ok());
        QVERIFY(f.phone.AddRecentDialNumber(QStringLiteral("room.b")).ok()); // another letter case: not again
        // The store puts the newest number first, and the form's list adds it at the end. "room.b"
        // changes neither the order nor the spelling kept from the first entry.
        QCOMPARE(stored(), (QStringList{QStringLiteral("Room.B"), QStringLiteral("201"), QStringLiteral("100")}));
        QCOMPARE(f.form.recent, (QStringList{QStringLiteral("100"), QStringLiteral("201"), QStringLiteral("Room.B")}));
        // The word "clear" is a command here: it empties the store and the field's list and is not
        // saved as a number.
        QVERIFY(f.phone.AddRecentDialNumber(QStringLiteral("clear")).ok());
        QVERIFY(stored().isEmpty());
        QVERIFY(f.form.recent.isEmpty());

        // Without a number field: refused, and nothing stored.
        FakeVoice voice;
        FakeWindowHost host;
        FakeForm none;
        // Must be set before attachForm(), otherwise the form would take the list and report a
        // usable number field.
        none.hasNumber = false;
        PhoneController bare(host, host, voice, none, f.session);
        bare.attachForm();
        QVERIFY(!bare.AddRecentDialNumber(QStringLiteral("201")).ok());
        QVERIFY(stored().isEmpty());
    }

    void internetAvailability()
    {
        Fixture f;
        // The controller starts out assuming that the internet is available, so this first report
        // is no change.
        f.phone.SlotInternetAvailable(true); // unchanged: nothing, not even the tool tip
        QVERIFY(!f.form.dialReady);
        QVERIFY(f.host.statusTexts.isEmpty());
        // Set by hand so that losing the connection can be seen to unlock the field through
        // setDialReady().
        f.form.readOnly = true;
        f.phone.SlotInternetAvailable(false);
        QCOMPARE(f.host.statusTexts, QStringList{QStringLiteral("Network cable unplugged")});
        QVERIFY(!f.form.readOnly);
        QVERIFY(f.form.dialReady);
        f.phone.SlotInternetAvailable(true);
        QCOMPARE(f.host.statusTexts.last(), QString());
        // Compared after both changes: over the loss and the return together, the network is set
        // up once and one event is reported, in this order.
        QCOMPARE(f.host.calls, (QStringList{QStringLiteral("network init"), QStringLiteral("event internetavailable")}));
    }

    void speakerPhone()
    {
        Fixture f;
        f.phone.SetSpeakerPhoneEnabled(true);
        QVERIFY(f.phone.isSpeakerPhoneChecked());
        f.phone.SlotActionSpeakerPhoneOff();
        QVERIFY(!f.phone.isSpeakerPhoneChecked());
        f.phone.SlotActionSpeakerPhoneOff(); // already off: devices not applied again
        QCOMPARE(f.host.calls, (QStringList{QStringLiteral("devices"), QStringLiteral("devices")}));
        f.phone.SlotReInitializeVoIP();
        // The server is reset before registration is requested, and the request is neither to
        // register nor forced: both flags are 0.
        QCOMPARE(f.voice.calls, (QStringList{QStringLiteral("reset"), QStringLiteral("register 0 0")}));

        // Offered only with telephony on and a speakerphone configured.
        for (const auto &[enabled, configured] : {std::pair{true, true}, {true, false}, {false, true}}) {
            f.host.phoneEnabled = enabled;
            f.host.speakerPhoneConfigured = configured;
            // The host's flags are read when this runs, so they are set first. The form starts as
            // visible, so it is the two false cases that show the controller changing it.
            f.phone.UpdateSpeakerPhoneAction();
            QCOMPARE(f.form.speakerPhoneVisible, enabled && configured);
        }
    }

    // The engine refuses a transfer: the user is told, and it is not reported as done.
    void transferRefused()
    {
        Fixture f;
        // A null answer fails the transfer before the engine is asked and without a message; the
        // single message counted below belongs to the refused attempt.
        f.host.transferAnswer = QString(); // cancelled
        QVERIFY(!f.phone.TransferCall(0).ok());
        QVERIFY(f.voice.calls.isEmpty());
        f.host.transferAnswer = QStringLiteral("301");
        QVERIFY(!f.phone.TransferCall(0).ok());
        QCOMPARE(f.voice.calls, QStringList{QStringLiteral("transfer 0 301")});
        QCOMPARE(m_seam.asked.size(), 1);
        QVERIFY(m_seam.asked.at(0).contains(QLatin1String("301")));
        f.voice.transferResult = 0;
        QVERIFY(f.phone.TransferCall(0).ok());
        // Still one message: the successful transfer adds none to the earlier refusal.
        QCOMPARE(m_seam.asked.size(), 1);
    }
};

// Builds an application object for the widgets and runs the slots. The .moc include below supplies
// the meta-object code of a Q_OBJECT class defined in a .cpp, without which linking fails.
QTEST_MAIN(TestPhoneController)
#include "tst_phonecontroller.moc"
