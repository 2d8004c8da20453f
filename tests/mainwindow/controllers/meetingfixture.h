/*
 * Lets a test run meeting controllers without real windows or calls and read back what they did.
 * The test makes one MeetingEvents and hands it by reference to the dialog answers, the phone and
 * the host, so it must be created before them and outlive them. Fields and queues filled
 * beforehand decide what the controllers are told; what they order becomes a line of text. A few
 * calls, such as playing the join sound, leave no line, so their absence from the list proves
 * nothing.
 */
#pragma once
// The meeting controllers' neighbours for tests: a host and a phone that write what they are
// asked into one event list, and message boxes answered from a queue (each box's kind and text
// go into the list too), so a test compares one ordered list.

#include <QtCore/QQueue>
#include <QtCore/QStringList>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QMessageBox>

#include "app/core/krdialogseam.h"
#include "mainwindow/controllers/imeetingcallhost.h"
#include "mainwindow/controllers/imeetingcallpartshost.h"
#include "mainwindow/controllers/imeetingcallservicehost.h"
#include "mainwindow/controllers/imeetingphone.h"

// Lists compared as one line each, so that a failure shows both.
inline QString lines(const QStringList &list) { return list.join(QLatin1String(" | ")); }

struct MeetingEvents
{
    QStringList list;
    void add(const QString &event) { list << event; }
    // The events that start with prefix.
    QStringList with(const QString &prefix) const
    {
        // Keeps the list's order and leaves the list itself unchanged. The prefix is
        // case-sensitive and plain text: "phone." finds phone.dial(…) and phone.hangUp(…), while
        // "phone" would also find the host's phonePanel(1).
        QStringList out;
        for (const QString &e : list)
            if (e.startsWith(prefix))
                out << e;
        return out;
    }
};

// Answers message boxes without showing them, once installed through Kr::setDialogSeam(). Two
// queues serve two sorts of box: answers for those with standard buttons, clicks for those with
// only their own.
class QueuedAnswers : public KrDialogSeam
{
public:
    explicit QueuedAnswers(MeetingEvents &events) : m_events(events) {}
    QQueue<int> answers; // QMessageBox::Yes or No; Yes when empty
    // For a box of its own buttons: the text of the button to click; an empty text closes the box.
    QQueue<QString> clicks;
    int exec(QMessageBox *box) override
    {
        // Everything that is neither critical nor information counts as "ask", warnings included.
        const char *kind = box->icon() == QMessageBox::Critical ? "error" : box->icon() == QMessageBox::Information ? "info" : "ask";
        // Logged before the box is answered, so whatever a button click sets off comes later in
        // the list. A critical box saying "No line" becomes error:No line.
        m_events.add(QStringLiteral("%1:%2").arg(QLatin1String(kind), box->text()));
        // Needs at least one button of the box's own and no standard one. A box mixing both sorts,
        // or with no buttons yet, is answered from answers instead.
        if (box->standardButtons() == QMessageBox::NoButton && !box->buttons().isEmpty()) {
            // One entry is used up per box even if no button carries that text, so a text that
            // does not match exactly closes the box just as an empty one does.
            const QString text = clicks.isEmpty() ? QString() : clicks.dequeue();
            for (QAbstractButton *button : box->buttons())
                if (!text.isEmpty() && button->text() == text) {
                    // The click runs the handlers connected to the button. The caller learns the
                    // choice from that, as the return value is NoButton either way.
                    button->click();
                    return QMessageBox::NoButton;
                }
            return QMessageBox::NoButton;
        }
        // Plain notices take an entry too: an information box with an OK button shown before a
        // question uses up the first answer, so the test must queue one for it.
        return answers.isEmpty() ? int(QMessageBox::Yes) : answers.dequeue();
    }
    // A box shown without waiting takes nothing from either queue.
    void show(QMessageBox *box) override { m_events.add(QStringLiteral("show:") + box->text()); }

private:
    MeetingEvents &m_events;
};

// The state is what the test sets and does not follow the orders: after dial() callActive is still
// false until the test changes it.
class RecordingPhone : public IMeetingPhone
{
public:
    explicit RecordingPhone(MeetingEvents &events) : m_events(events) {}
    bool initialized = true;
    bool callActive = false;
    bool incoming = false;
    bool micMuted = false;
    bool isInitialized() override { return initialized; }
    bool isCallActive() override { return callActive; }
    bool isIncomingCall() override { return incoming; }
    bool isMicMuted() override { return micMuted; }
    void dial(const QString &number) override { m_events.add(QStringLiteral("phone.dial(%1)").arg(number)); }
    void hangUp(int call) override { m_events.add(QStringLiteral("phone.hangUp(%1)").arg(call)); }
    void playJoinSound() override {}

private:
    MeetingEvents &m_events;
};

// Its state does not follow the orders either: restoreWindow() leaves minimizedToTray as it was,
// and stopRecording() leaves recordingToStop set, so a test must change these itself between
// steps.
class RecordingHost : public IMeetingCallHost, public IMeetingCallServiceHost, public IMeetingCallPartsHost
{
public:
    explicit RecordingHost(MeetingEvents &events) : m_events(events) {}
    // Unless changed, the account is loaded and valid, the phone is enabled and no update is
    // required, so a test sets only what differs from that.
    bool loginVisible = false;
    bool minimizedToTray = false;
    bool updateRequired = false;
    bool accountLoaded = true;
    bool accountValidated = true;
    bool phoneEnabled = true;
    bool startMinimized = false;
    QString firstPlanned;
    bool sceneNotifications = true;
    bool tuningTestCall = false;
    bool recordingToStop = false;

    // Null leaves dialogs without a parent window, so no widget has to be created for the test.
    QWidget *dialogParent() override { return nullptr; }
    bool isLoginWindowVisible() override { return loginVisible; }
    void raiseLoginWindow() override { add("raiseLogin"); }
    void restoreWindow() override { add("restore"); }
    bool isMinimizedToTray() override { return minimizedToTray; }
    void showPhonePanel(bool focus) override { add(QStringLiteral("phonePanel(%1)").arg(focus)); }
    void setSessionDockTemporarilyHidden(bool hidden) override { add(QStringLiteral("sessionDockHidden(%1)").arg(hidden)); }
    void setEncryptionShown(bool encrypted) override { add(QStringLiteral("encryption(%1)").arg(encrypted)); }
    void setHandAutoAcceptEnabled(bool enabled) override { add(QStringLiteral("autoAccept(%1)").arg(enabled)); }
    void refreshLogInfo() override {}
    bool isUpdateRequired() override { return updateRequired; }
    bool isAccountInfoLoaded() override { return accountLoaded; }
    bool isAccountValidated() override { return accountValidated; }
    QString accountAlias() override { return QStringLiteral("Annie"); }
    bool isPhoneEnabled() override { return phoneEnabled; }
    bool startsMinimized() override { return startMinimized; }
    void setVoipRegistered(bool) override {}
    void validateStoredAccount(const QString &code) override { add(QStringLiteral("validate(%1)").arg(code)); }
    void rememberLastOutgoing(const QString &number, const QString &display) override
    {
        add(QStringLiteral("remember(%1,%2)").arg(number, display));
    }
    QString firstPlannedSessionNumber() override { return firstPlanned; }
    QString joinAccessCode; // what the join dialog gives
    QString askJoinAccessCode() override
    {
        // The dialog is logged even when the test left joinAccessCode unset, in which case the
        // controller gets an empty code back.
        add("joinDialog");
        return joinAccessCode;
    }
    void reportClientEvent(const QVariantMap &details) override
    {
        // Only the reason entry reaches the list; the other details are dropped, and a report
        // without a reason reads report().
        add(QStringLiteral("report(%1)").arg(details.value(QStringLiteral("reason")).toString()));
    }
    QString webServerUrl() override { return QStringLiteral("https://meet.example.org"); }
    void openWorkbook(const QString &path) override { add(QStringLiteral("workbook(%1)").arg(path)); }
    void showAudioTuningWizard() override { add("tuningWizard"); }
    void cancelGuestPrompt() override {}
    bool isTuningWizardTestCallUp() override { return tuningTestCall; }
    void setSessionConnecting(bool connecting) override { add(QStringLiteral("connecting(%1)").arg(connecting)); }
    void emitSessionConnectedChanged() override { add("connectedChanged"); }
    void setNewRoom() override { add("newRoom"); }
    bool hasSceneNotifications() override { return sceneNotifications; }
    // The JSON is kept as raw text, so a comparison depends on key order and spacing as well.
    void sendSceneCommand(const QString &json) override { add(QStringLiteral("scene:") + json); }
    bool isRecordingToStop() override { return recordingToStop; }
    void stopRecording() override { add("stopRecording"); }
    void saveSharedSlide() override { add("saveSlide"); }
    void closeSession() override { add("closeSession"); }
    void setPhoneMuted(bool muted) override { add(QStringLiteral("muted(%1)").arg(muted)); }
    void requestVoiceParticipants(const QString &code) override { add(QStringLiteral("voiceParticipants(%1)").arg(code)); }
    void broadcastLocalStatus(const QString &call) override { add(QStringLiteral("status(%1)").arg(call)); }
    void offerOfflineMode(const QString &message) override { add(QStringLiteral("offline:") + message); }
    void keepJoinAccessCode(const QString &accessCode) override { add(QStringLiteral("keepCode:") + accessCode); }
    void showServerSilent(bool silent) override { add(QStringLiteral("serverSilent(%1)").arg(silent)); }
    void showFeedback(const QString &url, int height) override { add(QStringLiteral("feedback(%1,%2)").arg(url).arg(height)); }
    void showSurvey(const QString &url, int w, int h) override { add(QStringLiteral("survey(%1,%2,%3)").arg(url).arg(w).arg(h)); }
    void copyJoinLink(const QString &url) override { add(QStringLiteral("clipboard:") + url); }
    void setLocalPresenting(bool presenting, bool desktop) override
    {
        // Flags print as 1 and 0: presenting(1,0) is presenting with the desktop flag off.
        add(QStringLiteral("presenting(%1,%2)").arg(presenting).arg(desktop));
    }
    void startAutoRecording() override { add("autoRecord"); }
    void keepViewerScale() override {}

private:
    void add(const QString &event) { m_events.add(event); }
    // String literals pick this overload, as they need no conversion to QString; it reads them as
    // Latin-1.
    void add(const char *event) { m_events.add(QLatin1String(event)); }
    MeetingEvents &m_events;
};
