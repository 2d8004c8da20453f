/*
 * Lets a test drive chat commands without a client or a window and then compare the text lines
 * left in events, which stand in call order. Questions about state are mostly answered from public
 * fields and leave no line, while requests returning a KrResult go through note() and so report
 * success. The PIN entry is the one exchange with steps: runPinEntry() logs itself, runs the
 * test's hook, then returns either a result left by closePinEntry() or the next queued answer.
 */
#pragma once
// A recorder standing in for the sharing client and the window around the chat-command
// controller: every operation asked of it is written into one event list; the state the
// commands read (roles of calls, the PIN box, the local PIN) is set by the test.

#include <QtCore/QPair>
#include <QtCore/QQueue>
#include <QtCore/QStringList>

#include <functional>

#include "app/core/kr.h"
#include "mainwindow/controllers/ichatcommandhost.h"
#include "mainwindow/controllers/ichatreactionhost.h"
#include "mainwindow/controllers/ichatsupporthost.h"

// One object implements all four interfaces, so calls made through different ones still show their
// order relative to each other in the same list.
class RecordingChatHost : public IChatCommandHost,
                          public IChatSupportHost,
                          public IChatReactionHost,
                          public ILocalCommandHost
{
public:
    QStringList events;
    // The defaults describe a working session: sharing and telephony are there and control is
    // granted when asked, but the local user is no moderator and no PIN wait is open.
    bool sharing = true;
    bool localModerator = false;
    bool telephony = true;
    bool detail = true;
    bool pinWaitOpen = false;
    bool allowControl = true;
    QString recorderCall, playbackCall, lastLeft, presenterCall, controllerCall;
    QString supportPartner, pendingRequester, localPin;
    // PIN entries answered in turn: result and entered text; Ok with "1234" when empty.
    QQueue<QPair<int, QString>> pinEntries;
    // Runs inside runPinEntry(), after its event and before an answer is chosen. A test that calls
    // closePinEntry() here plays an entry closed while it is still up.
    std::function<void()> duringPinEntry;

    void add(const QString &e) { events << e; }
    // Records the request, which succeeds.
    KrResult<void> note(const QString &e)
    {
        add(e);
        return {};
    }

    // IChatCommandHost
    bool hasSharingClient() override { return sharing; }
    KrResult<void> sendChatLine(const QString &call, const QString &text) override
    {
        // Both texts go in with a single arg() call, so a chat text that itself contains %2 is not
        // filled in a second time.
        return note(QStringLiteral("chat(%1,%2)").arg(call, text));
    }
    KrResult<void> sendClientCommand(const QString &call, const QString &name, const QString &value) override
    {
        return note(QStringLiteral("command(%1,%2,%3)").arg(call, name, value));
    }
    KrResult<void> sendStatus(const QString &call, const QString &status) override
    {
        return note(QStringLiteral("status(%1,%2)").arg(call, status));
    }
    KrResult<void> sendVersion(const QString &call) override { return note(QStringLiteral("version(%1)").arg(call)); }
    // A bool reaches arg() as an int, so the event reads moderator(1) or moderator(0); the other
    // flags in the list look the same.
    KrResult<void> setLocalModeratorStatus(bool on) override { return note(QStringLiteral("moderator(%1)").arg(on)); }
    KrResult<void> setPlaybackDuration(qint64 s) override { return note(QStringLiteral("duration(%1)").arg(s)); }
    KrResult<void> grantControl(const QString &call, bool grant) override
    {
        return note(QStringLiteral("grantControl(%1,%2)").arg(call).arg(grant));
    }
    QString controllerCallGuid() override { return controllerCall; }
    QString presenterCallGuid() override { return presenterCall; }
    bool isLocalModerator() override { return localModerator; }
    QString recorderCallGuid() override { return recorderCall; }
    QString playbackCallGuid() override { return playbackCall; }
    QString lastLeftClientGuid() override { return lastLeft; }
    bool participantDetail() override { return detail; }
    void endAnnounced(const QString &command) override { add(QStringLiteral("endAnnounced(%1)").arg(command)); }

    // IChatSupportHost
    bool isSupportPartner(const QString &call) override { return !call.isEmpty() && call.compare(supportPartner, Qt::CaseInsensitive) == 0; }
    QString pendingSupportRequester() override { return pendingRequester; }
    void acceptSupportOffer(const QString &call) override { add(QStringLiteral("acceptSupport(%1)").arg(call)); }
    void withdrawSupport(const QString &call) override { add(QStringLiteral("withdrawSupport(%1)").arg(call)); }
    bool isPinWaitOpen() override { return pinWaitOpen; }
    KrResult<void> checkSupportPin(const QString &, const QString &value) override
    {
        // Skips the first four characters of the value and compares the unscrambled rest with the
        // local PIN. While no local PIN is set nothing matches, not even a value that unscrambles
        // to nothing.
        const bool accepted = !localPin.isEmpty() && Kr::unscramble(value.mid(4)) == localPin;
        // The wait ends whether the PIN matched or not, so a second try needs the test to open it
        // again.
        pinWaitOpen = false;
        // The call reports success even for a wrong PIN; the outcome shows only in the event,
        // pinWait(1) or pinWait(0).
        return note(QStringLiteral("pinWait(%1)").arg(accepted));
    }
    int runPinEntry(QString *pin) override
    {
        add(QStringLiteral("pinEntry"));
        if (duringPinEntry)
            duringPinEntry();
        // A close takes precedence over the queue and is used up once. If the hook calls
        // closePinEntry(0), this returns 0, leaves *pin untouched and keeps the queued answers for
        // the next entry.
        if (m_closedWith >= 0) {
            const int r = m_closedWith;
            m_closedWith = -1;
            return r;
        }
        const auto answer = pinEntries.isEmpty() ? qMakePair(1, QStringLiteral("1234")) : pinEntries.dequeue();
        *pin = answer.second;
        return answer.first;
    }
    // Only leaves the result for runPinEntry() to pick up. Called with no entry running, it
    // therefore ends the next one, and a negative result would count as no close at all.
    void closePinEntry(int result) override
    {
        add(QStringLiteral("closePinEntry(%1)").arg(result));
        m_closedWith = result;
    }
    bool allowRemoteControl(const QString &name) override
    {
        add(QStringLiteral("askControl(%1)").arg(name));
        return allowControl;
    }
    void controlRejected() override { add(QStringLiteral("controlRejected")); }

    // IChatReactionHost
    KrResult<void> applyLocalMute(bool mute) override { return note(QStringLiteral("mute(%1)").arg(mute)); }
    void showInfo(const QString &text) override { add(QStringLiteral("info:") + text); }
    void setEmoticonsEnabled(bool on) override { add(QStringLiteral("emoticons(%1)").arg(on)); }
    void showLocalLine(const QString &text) override { add(QStringLiteral("local:") + text); }
    bool hasTelephony() override { return telephony; }
    // Only the delay is noted; no timer starts, so a test that wants the redial has to trigger it
    // itself.
    void scheduleRedial(int ms) override { add(QStringLiteral("redial(%1)").arg(ms)); }

    // ILocalCommandHost
    void restoreWindow() override { add(QStringLiteral("restore")); }
    KrResult<void> setAudioInLatency(int v) override { return note(QStringLiteral("inLatency(%1)").arg(v)); }
    KrResult<void> setAudioOutLatency(int v) override { return note(QStringLiteral("outLatency(%1)").arg(v)); }
    KrResult<void> setGipTolerance(int v) override { return note(QStringLiteral("gipTolerance(%1)").arg(v)); }
    KrResult<void> setUseGip(bool on) override { return note(QStringLiteral("useGip(%1)").arg(on)); }
    KrResult<void> setUseJp2k(bool on) override { return note(QStringLiteral("useJp2k(%1)").arg(on)); }
    KrResult<void> setUseDriver(bool on) override { return note(QStringLiteral("useDriver(%1)").arg(on)); }
    void uploadLogsLater() override { add(QStringLiteral("uploadLogs")); }
    void uploadScreenshotLater() override { add(QStringLiteral("uploadScreenshot")); }
    void handleStartOption(const QString &option) override { add(QStringLiteral("option(%1)").arg(option)); }
    // The comma operator records the event first and then yields true, so the report counts as
    // made.
    bool generateCrashReport() override { return add(QStringLiteral("crashReport")), true; }

private:
    // -1 means that no close is pending, which is why results have to be 0 or more.
    int m_closedWith = -1;
};
