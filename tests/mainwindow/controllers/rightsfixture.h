/*
 * Supplies the surroundings a controller test needs in place of a running meeting. A test sets the
 * recording host's public fields, fills its answer queues, drives the code under test and then
 * compares the event list, whose order shows which request came first across the five interfaces.
 * Delayed work handed to the clock runs only inside its advance call. The participants fixture
 * joins a real roster, session and capabilities object, with only the roster's own host replaced
 * by fixed answers.
 */
#pragma once
// The rights and moderation controllers' neighbours for tests: a host that writes every request
// it is given into one list (the stand-in for the sharing client, web service, phone and window:
// it answers all five of their seams), a clock that tests advance by hand, and a roster with a few
// participants.

#include <QtCore/QQueue>
#include <QtCore/QStringList>

#include <functional>
#include <utility>
#include <vector>

#include "mainwindow/controllers/irightshost.h"
#include "mainwindow/controllers/irightsphonehost.h"
#include "mainwindow/controllers/irightsservicehost.h"
#include "mainwindow/controllers/irightssharinghost.h"
#include "mainwindow/controllers/irightssharingstatehost.h"
#include "meeting/meetingcapabilities.h"
#include "meeting/imeetingrosterhost.h"
#include "meeting/meetingroster.h"
#include "meeting/meetingsession.h"

class RecordingRightsHost : public IRightsHost,
                            public IRightsSharingStateHost,
                            public IRightsSharingHost,
                            public IRightsServiceHost,
                            public IRightsPhoneHost
{
public:
    QStringList events;
    // These fields answer the queries below and change only when a test sets them, except
    // micMuted. A recorded request has no effect on them: after grantPresentation(call, true)
    // presentationGranted() still gives the old value of granted until the test changes it.
    bool client = true, holdsRight = false, granted = false, presenting = false, visible = true, locked = false;
    bool p2p = false, voiceOnly = false;
    bool phone = true, voiceActive = true, micMuted = true, autoAcceptRequestsOption = false, autoShare = false;
    QString code = QStringLiteral("1234567");
    // Taken from the front, one per question, so queue the answers in the order the questions will
    // come.
    QQueue<std::pair<bool, QString>> texts; // answers of askText: ok and text
    QQueue<std::pair<QString, QString>> codeAndPin; // answers of the access-code dialog; empty: cancel

    // Events keep the order of the calls and repeats are not merged, so a request made twice shows
    // up twice.
    void add(const QString &e) { events << e; }
    static QString b(bool v) { return v ? QStringLiteral("1") : QStringLiteral("0"); }

    bool hasSharingClient() override { return client; }
    bool holdsPresentationRight() override { return holdsRight; }
    bool presentationGranted() override { return granted; }
    bool isPresenting() override { return presenting; }
    bool isPresentationVisible() override { return visible; }
    bool isMeetingLocked() override { return locked; }
    bool isPeerToPeer() override { return p2p; }
    bool isVoiceOnlyCall() override { return voiceOnly; }
    QString accessCode() override { return code; }

    // Events are written as name(arguments) with booleans as 1 or 0, so granting to call X reads
    // "grantPresentation(X,1)". Tests compare these strings exactly, so changing the format breaks
    // their expectations.
    void grantPresentation(const QString &call, bool g) override { add("grantPresentation(" + call + "," + b(g) + ")"); }
    void requestPresentation() override { add("requestPresentation"); }
    void stopAndWithdrawPresentation() override { add("stopAndWithdraw"); }
    KrResult<void> showShareDialog(bool a) override
    {
        // The empty result means success, here and in muteAll and setMicMute, so a controller's
        // handling of a failure is not reached through this host.
        add("shareDialog(" + b(a) + ")");
        return {};
    }
    void startPresentation(bool a) override { add("startPresentation(" + b(a) + ")"); }
    void pausePresentation() override { add("pausePresentation"); }
    void showPresentation(bool s) override { add("showPresentation(" + b(s) + ")"); }
    void grantControl(const QString &call, bool g) override { add("grantControl(" + call + "," + b(g) + ")"); }
    void requestControl(bool r) override { add("requestControl(" + b(r) + ")"); }
    void startControl() override { add("startControl"); }
    // The media value is written in lower-case hexadecimal without a prefix: 26 with true gives
    // "requestMedia(1a,1)". grantMedia writes it the same way.
    void requestMedia(kruint32 c, bool r) override { add(QStringLiteral("requestMedia(%1,%2)").arg(c, 0, 16).arg(b(r))); }
    void grantMedia(const QString &call, kruint32 c, bool g) override
    {
        add(QStringLiteral("grantMedia(%1,%2,%3)").arg(call).arg(c, 0, 16).arg(b(g)));
    }
    void setShareClipboard(bool on) override { add("shareClipboard(" + b(on) + ")"); }
    void setAutoRemote(bool on) override { add("autoRemote(" + b(on) + ")"); }
    void setHideMe(bool on) override { add("hideMe(" + b(on) + ")"); }
    void restartCapture() override { add("restartCapture"); }
    void sendClientCommand(const QString &call, const QString &name, const QString &value) override
    {
        add("command(" + call + "," + name + "," + value + ")");
    }
    void addModerator(const QString &g) override { add("addModerator(" + g + ")"); }
    void removeModerator(const QString &g) override { add("removeModerator(" + g + ")"); }
    void lockMeeting(bool l) override { add("lockMeeting(" + b(l) + ")"); }
    void bridgeMute(const QString &c, const QString &ch, bool m) override { add("bridgeMute(" + c + "," + ch + "," + b(m) + ")"); }
    KrResult<void> muteAll(const QString &c, bool m, bool mods) override
    {
        add("muteAll(" + c + "," + b(m) + "," + b(mods) + ")");
        return {};
    }
    bool hasPhone() override { return phone; }
    bool isVoiceCallActive() override { return voiceActive; }
    bool isMicMuted() override { return micMuted; }
    KrResult<void> setMicMute(bool m) override
    {
        // The one request that also changes the state, so that a later isMicMuted() agrees with
        // what the controller has just set.
        micMuted = m;
        add("mic(" + b(m) + ")");
        return {};
    }
    void hangUpVoice() override { add("hangUpVoice"); }
    QWidget *dialogParent() override { return nullptr; }
    bool askText(const QString &title, const QString &, QString *text) override
    {
        // Recorded before the queue is looked at, so a question that ends as cancelled still
        // leaves its event. Only the title is kept; the prompt is dropped.
        add("askText(" + title + ")");
        // With no answer queued the question counts as cancelled and *text keeps what the caller
        // put there.
        if (texts.isEmpty())
            return false;
        const auto answer = texts.dequeue();
        *text = answer.second;
        // The text has been stored even when the queued flag is false, so a caller has to go by
        // the return value and not by a changed text.
        return answer.first;
    }
    bool askAccessCodeAndPin(QString *c, QString *p) override
    {
        add("askCodeAndPin");
        if (codeAndPin.isEmpty())
            return false;
        // Assigns both halves of the queued pair through the caller's pointers, which must not be
        // null here.
        std::tie(*c, *p) = codeAndPin.dequeue();
        return true;
    }
    void warn(const QString &, const QString &text) override { add("warn:" + text); }
    void showPinWaitBox(const QString &text) override { add("pinBox:" + text); }
    void closePinWaitBox() override { add("pinBoxClosed"); }
    // Shares its beginning with "noticeClosed" and with showNotice's "notice(...)", so
    // only({"notice"}) returns all three kinds.
    void showAutoRemoteNotice() override { add("notice"); }
    void closeAutoRemoteNotice() override { add("noticeClosed"); }
    void setAutoSupportActionChecked(bool c) override { add("autoAction(" + b(c) + ")"); }
    // Keeps only the part of the icon path after the last slash: "a/b/lock.png" is recorded as
    // "lock.png", so moving the icons does not disturb the tests.
    void showLockButton(const QString &icon, const QString &text) override { add("lockButton(" + icon.section('/', -1) + "," + text + ")"); }
    void setViewPresentationText(const QString &text) override { add("viewText(" + text + ")"); }
    void dialMeeting(const QString &c) override { add("dial(" + c + ")"); }
    // Leaves no event, like updateActionsWidget, so neither call can appear in a comparison of the
    // whole list.
    void alert() override {}
    void showNotice(const QString &call, const QString &text) override { add("notice(" + call + "," + text + ")"); }
    void updateChatPresenter(const QString &call, bool g) override { add("chatPresenter(" + call + "," + b(g) + ")"); }
    void updateActionsWidget() override {}
    void setSceneRaiseHand(bool r) override { add("sceneRaiseHand(" + b(r) + ")"); }
    void emitSessionLockedChanged() override { add("lockedChanged"); }
    bool autoAcceptRequests() override { return autoAcceptRequestsOption; }
    bool autoSharePreferred() override { return autoShare; }

    // The events that start with one of the prefixes, in order.
    QStringList only(const QStringList &prefixes) const
    {
        QStringList out;
        for (const QString &e : events)
            for (const QString &p : prefixes)
                if (e.startsWith(p)) {
                    out << e;
                    // Stops at the first matching prefix; otherwise an event matching two of them,
                    // such as "mic(1)" with "mic" and "mic(", would be listed twice.
                    break;
                }
        return out;
    }
};

// A clock that moves only when the test says so.
struct FakeClock
{
    struct Pending
    {
        qint64 at;
        std::function<void()> fire;
    };
    qint64 now = 0;
    std::vector<Pending> pending;
    // Stores the absolute due time and runs nothing itself, so even a delay of 0 waits for the
    // next advance.
    void schedule(int ms, std::function<void()> fire) { pending.push_back({now + ms, std::move(fire)}); }
    void advance(qint64 ms)
    {
        // The time jumps to its end before anything fires, so callbacks see the final time. Take a
        // 100 ms timer set at 0 that sets itself again: advance(250) fires it once with now at
        // 250, and the next is due at 350, not 200.
        now += ms;
        for (;;) {
            auto due = pending.end();
            for (auto it = pending.begin(); it != pending.end(); ++it)
                if (it->at <= now && (due == pending.end() || it->at < due->at))
                    due = it;
            if (due == pending.end())
                return;
            // The callback is moved out and its entry erased before it runs, because it may call
            // schedule, which can reallocate the vector and invalidate the iterator. The search
            // then starts over, so work it adds that is already due fires in this same advance; a
            // callback that keeps scheduling itself with 0 ms would never let it return.
            auto fire = std::move(due->fire);
            pending.erase(due);
            fire();
        }
    }
};

// Pads the number with zeros to 12 decimal digits: 7 gives a last group of 000000000007.
inline QString callGuid(int n) { return QStringLiteral("{00000000-0000-0000-0000-%1}").arg(n, 12, 10, QLatin1Char('0')); }
// Client 7 gets the number 107. Keep participant numbers below 100, or one participant's call id
// equals another's client id: callGuid(107) is clientGuid(7).
inline QString clientGuid(int n) { return callGuid(100 + n); }
// The first group differs from that of callGuid, so no numbered participant can collide with the
// local one.
inline const QString kLocalCall = QStringLiteral("{11111111-0000-0000-0000-000000000001}");

// The meeting's roster with the local participant ("Me") and others entered by number.
struct ParticipantsFixture
{
    // What the roster asks of the meeting: the local participant may present, its microphone is muted.
    class RosterHost : public IMeetingRosterHost
    {
    public:
        bool isLocalModerator() const override { return false; }
        bool isLocalHost() const override { return false; }
        bool canPresent() const override { return true; }
        CActiveSession activeSession() const override { return {}; }
        bool isMicMuted() const override { return true; }
        // This and the calls after it do nothing, so the roster's requests to its host leave no
        // trace a test could check.
        void sendLocalStatus() override {}
        void setPhoneMuted(bool) override {}
        void setWhiteboardLocalUser(const QString &, const QString &) override {}
        void removeRemotePointer(const QString &) override {}
        void directoryLookup(const QString &, const QString &) override {}
    };
    // Declared before the roster, which is given its address: members are destroyed in reverse
    // order, so the host outlives the roster.
    RosterHost rosterHost;
    MeetingRoster roster;
    MeetingSession session;
    // Built from the session and the roster, so it has to stay declared after both.
    MeetingCapabilities may {session, session.roles(), &roster};
    ParticipantsFixture()
    {
        // Set before the calls below, so the host is in place for anything the roster asks while
        // it is cleared and filled.
        roster.setHost(&rosterHost);
        roster.clear(true);
        roster.clearHands();
        roster.localParticipantEnter(kLocalCall, QStringLiteral("{11111111-0000-0000-0000-000000000002}"), QStringLiteral("Me"));
        // The same id as the roster's local entry, so session and roster agree on who is local.
        // The fixture then starts in a call with its data channel connected; a test of another
        // state must change the session itself.
        session.setLocalCallGuid(kLocalCall);
        session.setInCall(true);
        session.setDataConnected(true);
    }
    CParticipant *enter(int n, const QString &name)
    {
        roster.participantEnter(callGuid(n), clientGuid(n), 1, name);
        // Looks the new entry up by its call id, so the caller gets the roster's own record, or
        // null if the roster does not hold it.
        return find(callGuid(n));
    }
    CParticipant *find(const QString &call)
    {
        // Starts as null so that a lookup that writes nothing returns null and not an undefined
        // pointer.
        CParticipant *p = nullptr;
        roster.findParticipantByCallGuid(call, &p);
        return p;
    }
    CParticipant *local() { return roster.localParticipant(); }
};
