/*
 * Lets tests drive the scene and its data without a real window, meeting or server. A FakeHost
 * installs itself in the KrScene singleton and hands out the fake links it owns. Those links write
 * into the host's single CallLog, so one list shows the order of calls across all of them. Answers
 * come from public fields that a test sets beforehand; most commands only leave a line and do not
 * change those fields. Build the host before the code under test and let it outlive that code,
 * since the scene and the fakes work with raw pointers.
 */
#pragma once
// The world around the scene and its data, faked: the main window (installed as the scene's host
// for the fake's life), the sharing client, the web service, the recorder dialog, the preferences
// dialog, the planned-meeting table, the viewer and the whiteboard window. Every call is recorded
// as a line of text; the dialog seam answers each question with the button text queued in `answers`.

#include <QtCore/QStringList>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QWidget>

#include "app/core/kr.h"
#include "app/core/krdialogseam.h"
#include "meeting/cparticipant.h"
#include "meeting/meetingsession.h"
#include "platform/krhresult.h"
#include "qmlui/data/kraccountsetuplink.h"
#include "qmlui/data/krrecorderlink.h"
#include "qmlui/data/krrecorderterminallink.h"
#include "qmlui/data/krscene.h"
#include "qmlui/data/krservicelink.h"
#include "qmlui/data/krsessiontablelink.h"
#include "qmlui/data/krsharinglink.h"
#include "qmlui/data/krviewerlink.h"
#include "qmlui/data/krwhiteboardlink.h"

using namespace KR;

// Adding appends, and take() moves the list out and leaves an empty one behind, so each line is
// delivered once. Calling take() and ignoring the result is the way to drop setup noise before the
// step being tested.
struct CallLog
{
    QStringList calls;
    void add(const QString &line) { calls << line; }
    // The calls since the last take.
    QStringList take() { return std::exchange(calls, {}); }
};

// Stands in for the user at message boxes. It registers itself on construction, so a box that goes
// through the seam is answered from the queue and does not wait for a click.
class AnswerSeam : public KrDialogSeam
{
public:
    explicit AnswerSeam(CallLog *log) : m_log(log) { Kr::setDialogSeam(this); }
    ~AnswerSeam() override
    {
        // Unregisters only while it is still the current seam. If a second instance was created
        // before this one is destroyed, the newer registration stays in place.
        if (Kr::dialogSeam() == this)
            Kr::setDialogSeam(nullptr);
    }
    // Used up from the front, one entry for each box, so the texts must be queued in the order in
    // which the questions will appear.
    QStringList answers; // button texts, "Yes"/"No" for standard buttons; empty: close the box
    int exec(QMessageBox *box) override
    {
        // The question is logged before an answer is looked for, so it shows up even when the box
        // is merely closed.
        m_log->add(QStringLiteral("ask:") + box->text());
        // The entry is taken whether or not a button matches it; a misspelt text is used up and
        // does not carry over to the next box.
        const QString answer = answers.isEmpty() ? QString() : answers.takeFirst();
        for (QAbstractButton *b : box->buttons()) {
            // Button texts can contain an ampersand marking the shortcut key, so it is removed
            // before comparing: "&Yes" matches the queued "Yes". The text is a copy, and the
            // button keeps its label.
            if (!answer.isEmpty() && b->text().remove(QLatin1Char('&')) == answer) {
                // A real click lets the box and handlers connected to the button react as they
                // would to a user. For a button that is not a standard one, standardButton() gives
                // NoButton, so the return value alone does not tell which custom button was
                // pressed.
                b->click();
                return box->standardButton(b);
            }
        }
        // Reached when the queue was empty or no button carried the queued text; nothing has been
        // clicked then.
        return QMessageBox::NoButton;
    }
    void show(QMessageBox *) override {}

private:
    CallLog *m_log;
};

// Plays two roles with one object: FakeHost returns it both as the sharing client and as the
// recorder terminal.
class FakeSharing : public KrSharingLink, public KrRecorderTerminalLink
{
public:
    explicit FakeSharing(CallLog *log) : m_log(log) {}
    CActiveSession session;
    // The state that the getters below report. Granting, requesting or sending a command does not
    // update it, so a test that needs the result of a grant has to set the field itself, for
    // example presenter after grantPresentation().
    bool inCall = false, locked = false, view = true;
    bool presenting = false, displayUnknown = true, recorder = true;
    QString localCall = QStringLiteral("{LOCAL}"), localClient = QStringLiteral("{LOCAL-CLIENT}");
    QString presenter, controller, accessCode;

    bool isInCall() const override { return inCall; }
    CActiveSession activeSession() const override { return session; }
    QString sessionAccessCode() const override { return accessCode; }
    bool isSessionLocked() const override { return locked; }
    QString localCallGuid() const override { return localCall; }
    QString localClientGuid() const override { return localClient; }
    QString grantedPresenterCallGuid() const override { return presenter; }
    QString controllerCallGuid() const override { return controller; }
    bool hasView() const override { return view; }
    // Logged first and judged afterwards, so a refused grant is still visible in the log. Setting
    // view to false is how a test gets the failure code; the other commands of this class always
    // succeed.
    long grantPresentation(const QString &g, bool grant) override
    {
        m_log->add(QStringLiteral("grantPresentation:%1:%2").arg(g).arg(grant));
        return view ? KR_S_OK : KR_E_FAIL;
    }
    long grantControl(const QString &g, bool grant) override
    {
        m_log->add(QStringLiteral("grantControl:%1:%2").arg(g).arg(grant));
        return KR_S_OK;
    }
    bool queryIsPresenting() override { return presenting; }
    bool remoteDisplayUnknown() const override { return displayUnknown; }
    void justShowShareDialog(bool show) override { m_log->add(QStringLiteral("shareDialog:%1").arg(show)); }
    long sendClientCommand(const QString &g, const QString &name, const QString &value) override
    {
        m_log->add(QStringLiteral("command:%1:%2:%3").arg(g, name, value));
        return KR_S_OK;
    }
    long addModerator(const QString &c) override
    {
        m_log->add(QStringLiteral("addModerator:") + c);
        return KR_S_OK;
    }
    long removeModerator(const QString &c) override
    {
        m_log->add(QStringLiteral("removeModerator:") + c);
        return KR_S_OK;
    }
    long grantMedia(const QString &g, quint32 media, bool grant) override
    {
        // The medium is written in hexadecimal without prefix or padding, and the flag as 1 or 0:
        // granting medium 0x1f to guest G gives "grantMedia:G:1f:1". Expected lines must format
        // the code in the same way.
        m_log->add(QStringLiteral("grantMedia:%1:%2:%3").arg(g).arg(media, 0, 16).arg(grant));
        return KR_S_OK;
    }
    long requestMedia(quint32 media, bool request) override
    {
        // Carries no participant id, unlike grantMedia, because the request itself takes only the
        // medium and the flag.
        m_log->add(QStringLiteral("requestMedia:%1:%2").arg(media, 0, 16).arg(request));
        return KR_S_OK;
    }
    bool hasRecorder() const override { return recorder; }
    void recorderPause(bool p) override { m_log->add(QStringLiteral("recorderPause:%1").arg(p)); }
    void recorderPlay(bool p) override { m_log->add(QStringLiteral("recorderPlay:%1").arg(p)); }
    void recorderJumpTo(int at) override { m_log->add(QStringLiteral("recorderJumpTo:%1").arg(at)); }

private:
    CallLog *m_log;
};

// The web service without a network: requests are logged and report success at once. Nothing
// arrives later, so a test that needs a reply has to bring it about itself.
class FakeService : public KrServiceLink
{
public:
    explicit FakeService(CallLog *log) : m_log(log) {}
    CAccountInfo accountRecord;
    QString created;

    CAccountInfo account() const override { return accountRecord; }
    long lock() override { return note(QStringLiteral("xps:lock")); }
    long unlock() override { return note(QStringLiteral("xps:unlock")); }
    long getMeetings() override { return note(QStringLiteral("xps:getMeetings")); }
    QString createdMeetingName() const override { return created; }
    // Remembered without a log line; a test checks it through created or createdMeetingName().
    void setCreatedMeetingName(const QString &name) override { created = name; }
    // Only the field h of the record goes into the line, so two records with equal h cannot be
    // told apart in the log.
    long deleteRecording(const CRecordedSession &r) override { return note(QStringLiteral("xps:delete:") + r.h); }
    long undeleteRecording(const CRecordedSession &r) override { return note(QStringLiteral("xps:undelete:") + r.h); }
    long shareRecording(const QString &ac, const QString &key, bool share) override
    {
        return note(QStringLiteral("xps:share:%1:%2:%3").arg(ac, key).arg(share));
    }
    // Succeeds silently, so a request for recordings cannot be seen in the log.
    long getRecordings(const QString &) override { return KR_S_OK; }
    QString webHost() const override { return QStringLiteral("web.example"); }

private:
    // Gives every logged request the same success code, which lets each override be a single
    // return statement.
    long note(const QString &line)
    {
        m_log->add(line);
        return KR_S_OK;
    }
    CallLog *m_log;
};

// Records what is asked of the recorder dialog without acting on it. Starting or pausing leaves
// paused and confirmed as they are, so tests set these flags to describe the state they want.
class FakeRecorder : public KrRecorderLink
{
public:
    explicit FakeRecorder(CallLog *log) : m_log(log) {}
    bool paused = false, confirmed = false;
    QString selectedKey;

    bool playbackPaused() const override { return paused; }
    bool recordStartConfirmed() const override { return confirmed; }
    // Not logged by itself; the key appears in the next playStart() line. Setting "k1" and then
    // starting gives "rec:playStart:k1", which also shows that the key was set before playback
    // began.
    void setSelectedKey(const QString &key) override { selectedKey = key; }
    void recordStart(bool start) override { m_log->add(QStringLiteral("rec:recordStart:%1").arg(start)); }
    void stopRecording() override { m_log->add(QStringLiteral("rec:stopRecording")); }
    void playStart() override { m_log->add(QStringLiteral("rec:playStart:") + selectedKey); }
    void playStop() override { m_log->add(QStringLiteral("rec:playStop")); }
    void stopPlayback() override { m_log->add(QStringLiteral("rec:stopPlayback")); }
    void pausePlayback() override { m_log->add(QStringLiteral("rec:pausePlayback")); }
    void playbackStartGo() override { m_log->add(QStringLiteral("rec:startGo")); }
    void setViewerWasRecorded(bool a, bool b) override { m_log->add(QStringLiteral("rec:wasRecorded:%1:%2").arg(a).arg(b)); }
    void setViewerConnected(bool a, bool b) override { m_log->add(QStringLiteral("rec:connected:%1:%2").arg(a).arg(b)); }
    void playGotoBegin() override { m_log->add(QStringLiteral("rec:gotoBegin")); }
    void playStepBack() override { m_log->add(QStringLiteral("rec:stepBack")); }
    void playStepForward() override { m_log->add(QStringLiteral("rec:stepForward")); }
    void manageMyLibrary() override { m_log->add(QStringLiteral("rec:manage")); }
    void editSession(CRecordedSession &r) override { m_log->add(QStringLiteral("rec:edit:") + r.h); }
    void refresh(bool reload) override { m_log->add(QStringLiteral("rec:refresh:%1").arg(reload)); }
    // Finds a recording for whatever key it is given and fills in only h, leaving the other fields
    // of out untouched. The case of an unknown key cannot be produced with it.
    bool copyRecording(const QString &key, CRecordedSession &out) const override
    {
        out.h = key;
        return true;
    }

private:
    CallLog *m_log;
};

// The account setup dialog reduced to a list of user names and a hold flag. Selecting or ensuring
// a profile is logged but changes neither current nor profiles.
class FakeSetup : public KrAccountSetupLink
{
public:
    explicit FakeSetup(CallLog *log) : m_log(log) {}
    QStringList profiles; // user names
    int current = 0;
    bool hold = false;

    void setHoldValidation(bool on) override
    {
        hold = on;
        m_log->add(QStringLiteral("setup:hold:%1").arg(on));
    }
    bool hasProfileForUser(const QString &u) const override { return profiles.contains(u); }
    // Returns -1 for a user without a profile, the same case in which hasProfileForUser() is
    // false.
    int profileIndexOfUser(const QString &u) const override { return profiles.indexOf(u); }
    void selectAccountProfile(int i) override { m_log->add(QStringLiteral("setup:select:%1").arg(i)); }
    int currentProfileIndex() const override { return current; }
    void ensureAccountProfile(const QString &u) override { m_log->add(QStringLiteral("setup:ensure:") + u); }
    void setCustomWebServerUrl(const QString &url) override { m_log->add(QStringLiteral("setup:server:") + url); }
    // Writes the hold flag as it stands at the moment of the call, so the line
    // "setup:validate:hold=1" proves that the hold was switched on before validation started.
    void validateAccount() override { m_log->add(QStringLiteral("setup:validate:hold=%1").arg(hold)); }
    void clearAccount() override { m_log->add(QStringLiteral("setup:clear")); }
    void updateAccountControls() override { m_log->add(QStringLiteral("setup:updateControls")); }

private:
    CallLog *m_log;
};

class FakeWhiteboard : public KrWhiteboardLink
{
public:
    explicit FakeWhiteboard(CallLog *log) : m_log(log) {}
    // Set by tests only. pausePresentation() below logs the call but does not flip this flag, so
    // repeated calls meet the same state.
    bool paused = false;
    QString presenter;
    bool isPresentationPaused() const override { return paused; }
    QString whiteboardPresenterCallGuid() const override { return presenter; }
    void rebuildCustomHistory() override { m_log->add(QStringLiteral("wb:rebuildCustomHistory")); }
    // The current slide's names; none while slideName is empty.
    QString slideName, workbookName;
    void pausePresentation() override { m_log->add(QStringLiteral("wb:pausePresentation")); }
    void setGuestCopyMarker(bool on) override { m_log->add(QStringLiteral("wb:guestCopyMarker:%1").arg(on)); }
    // Writes the map as key=value pairs joined by semicolons. QVariantMap iterates in ascending
    // key order, so the text does not depend on the order of insertion: b=2 inserted before a=1
    // still gives "wb:generic:a=1;b=2".
    void sendGenericCommand(const QVariantMap &map) override
    {
        QStringList pairs;
        for (auto it = map.begin(); it != map.end(); ++it)
            pairs << it.key() + QLatin1Char('=') + it.value().toString();
        m_log->add(QStringLiteral("wb:generic:") + pairs.join(QLatin1Char(';')));
    }
    // Writes both outputs in either case, so both pointers must be valid; with no current slide
    // the function returns false and the slide name is empty.
    bool currentSlide(QString *slide, QString *workbook) const override
    {
        *slide = slideName;
        *workbook = workbookName;
        return !slideName.isEmpty();
    }

private:
    CallLog *m_log;
};

// Answers all of the scene's seams, as the main window's host does.
class FakeHost : public IKrSceneHost,
                 public IKrSceneCallHost,
                 public IKrSceneAudioHost,
                 public IKrSceneAccountHost,
                 public IKrSceneSharingHost
{
public:
    // Declared ahead of the fakes because they are given its address. Members are destroyed in
    // reverse order, so the log also outlives all of them.
    CallLog log;
    FakeSharing sharing{&log};
    FakeService xps{&log};
    FakeRecorder recorder{&log};
    FakeSetup setupDialog{&log};
    FakeWhiteboard wb{&log};
    KrSessionTableLink table;
    KrViewerLink viewerLink;
    AnswerSeam seam{&log};
    QWidget widget; // the main window
    bool presenterShown = false, tunerVisible = false;
    bool wbAllowed = false, shift = false, ctrl = false, initialDial = false, micMuted = false;
    bool showMain = true, preferencesVisible = false, speakerPhoneOffered = false;
    bool skinWhiteboard = false; // the brand's whiteboard switches
    QString lastDialed;
    // The meeting as the local user is in it: tests set its call state (setInCall) and the local
    // presenter.
    MeetingSession meetingSession;
    // What its roles allow.
    MeetingCapabilities capabilitiesOfMeeting{meetingSession, meetingSession.roles()};
    // Parts the tests set (null until then).
    MeetingRoster *meetingRoster = nullptr;
    // Receives the participant last passed to highlightParticipant(), which stores the pointer and
    // logs nothing. The host does not own it.
    CParticipant *highlighted = nullptr;
    KrAudioControl *audioControl = nullptr;
    KrParticipantList *participantModel = nullptr;
    KrSessionList *rooms = nullptr;
    KrRecordedVideoList *recordings = nullptr;
    KrNotifications *hub = nullptr;
    KrTranslator *translatorObject = nullptr;
    KrAccountInfo *account = nullptr;
    QObject *sceneRoot = nullptr;
    // Switching one of these off makes whiteboard() or viewer() return null, which lets a test run
    // the code for a window that does not exist.
    bool hasWhiteboard = true, hasViewer = true;

    // The scene is a singleton shared by all tests in the process, so the newest host takes over
    // from an earlier one.
    FakeHost() { KrScene::instance()->setHost(this); }
    ~FakeHost() override
    {
        // Removes only its own registration. When a replacement host has been built before this
        // one goes, the scene keeps the replacement and is not left without a host.
        if (KrScene::instance()->host() == this)
            KrScene::instance()->setHost(nullptr);
    }
    static KrScene *scene() { return KrScene::instance(); }

    QWidget *window() override { return &widget; }
    MeetingRoster *roster() override { return meetingRoster; }
    MeetingSession *session() override { return &meetingSession; }
    MeetingCapabilities *capabilities() override { return &capabilitiesOfMeeting; }
    // The meeting's limited moderation ("modLim"), as the session reports it.
    void setModerationLimited(bool limited)
    {
        // Changes a copy of the session and sets it back as a whole, so the other values of the
        // session survive and the change goes through the regular setter.
        CActiveSession s = meetingSession.activeSession();
        s.modLim = limited;
        meetingSession.setActiveSession(s);
    }
    KrSharingLink *sharingClient() override { return &sharing; }
    KrServiceLink *service() override { return &xps; }
    KrRecorderLink *recordDialog() override { return &recorder; }
    KrRecorderTerminalLink *recorderTerminal() override { return &sharing; }
    KrAccountSetupLink *setup() override { return &setupDialog; }
    bool skinAllowsWhiteboard() override { return skinWhiteboard; }
    KrSessionTableLink *sessionTable() override { return &table; }
    KrWhiteboardLink *whiteboard() override { return hasWhiteboard ? &wb : nullptr; }
    KrViewerLink *viewer() override { return hasViewer ? &viewerLink : nullptr; }
    KrAudioControl *audio() override { return audioControl; }
    KrParticipantList *participants() override { return participantModel; }
    KrSessionList *roomList() override { return rooms; }
    KrRecordedVideoList *recordedVideos() override { return recordings; }
    KrNotifications *notifications() override { return hub; }
    KrTranslator *translator() override { return translatorObject; }
    KrAccountInfo *accountInfo() override { return account; }
    QObject *mainScene() override { return sceneRoot; }

    void dial(const QString &code, bool v, bool d, bool r) override
    {
        // The three flags are written without separators: code 123 with true, false, true gives
        // "dial:123:101".
        log.add(QStringLiteral("dial:%1:%2%3%4").arg(code).arg(v).arg(d).arg(r));
    }
    void hangUp(int call, bool ask) override { log.add(QStringLiteral("hangUp:%1:%2").arg(call).arg(ask)); }
    void setPendingDial(const QString &code) override { log.add(QStringLiteral("pending:") + code); }
    void dialNow() override { log.add(QStringLiteral("dialNow")); }
    void enableAutoRemote(const QString &code) override { log.add(QStringLiteral("autoRemote:") + code); }
    void refreshWebView() override { log.add(QStringLiteral("refreshWebView")); }
    QString lastDialedNumber() override { return lastDialed; }
    bool scheduleInitialDial() override { return initialDial; }
    void actionDisconnect() override { log.add(QStringLiteral("disconnect")); }
    void actionDisconnectAll(bool end) override { log.add(QStringLiteral("disconnectAll:%1").arg(end)); }
    void leavePromptForEnd() override { log.add(QStringLiteral("leavePromptForEnd")); }
    void actionStartPresentation() override { log.add(QStringLiteral("startPresentation")); }
    void actionPausePresentation() override { log.add(QStringLiteral("pausePresentation")); }
    void actionStopPresentation() override { log.add(QStringLiteral("stopPresentation")); }
    void actionLogout() override { log.add(QStringLiteral("logout")); }
    bool hasPresenter() override { return presenterShown; }
    bool isGuestParticipantListAllowed() override { return true; }
    bool isMicMuted() override { return micMuted; }
    void setLocalParticipantMuted(bool mute) override { log.add(QStringLiteral("localMute:%1").arg(mute)); }
    // Reads the recorder's confirmed flag, so setting that one field changes both this answer and
    // recordStartConfirmed(), and the two cannot disagree.
    bool isRecordingSession() override { return recorder.confirmed; }
    bool whiteboardAllowed() override { return wbAllowed; }
    // Takes effect at once, as whiteboardAllowed() returns the same field, and leaves no line in
    // the log. The brand's switch, skinWhiteboard, is separate and stays as it was.
    void setWhiteboardAllowed(bool on) override { wbAllowed = on; }
    bool shiftDown() override { return shift; }
    bool ctrlDown() override { return ctrl; }
    bool shouldShowMainWindow() override { return showMain; }
    void showLoginWindow() override { log.add(QStringLiteral("showLogin")); }
    void hideLoginWindow() override { log.add(QStringLiteral("hideLogin")); }
    void hideLoginAfterLoginIfRequested() override { log.add(QStringLiteral("hideLoginIfRequested")); }
    void enableLoginInputs() override { log.add(QStringLiteral("enableLoginInputs")); }
    void closeLogin() override { log.add(QStringLiteral("closeLogin")); }
    void showJoinMeeting() override { log.add(QStringLiteral("showJoinMeeting")); }
    // The enum is logged as its number, so expected lines have to convert the value to int in the
    // same way.
    void showMeetingsWindow(KrMeetingsWindow which) override { log.add(QStringLiteral("meetingsWindow:%1").arg(int(which))); }
    bool canEditMeeting = false;
    bool canEditChosenMeeting() override { return canEditMeeting; }
    // Does nothing and is not logged, like showAllWindows() below, so a test cannot tell from the
    // log whether either was called.
    void closeSplashScreen() override {}
    bool isAudioTunerVisible() override { return tunerVisible; }
    // Only logs the wish. What isAudioTunerVisible() answers is decided by tunerVisible, which the
    // test sets; the preferences dialog and its visibility flag are kept apart in the same way.
    void setAudioTunerOpen(bool open) override { log.add(QStringLiteral("tunerOpen:%1").arg(open)); }
    void restoreFromMinimized() override { log.add(QStringLiteral("restore")); }
    void setToolTipsDisabled(bool disabled) override { log.add(QStringLiteral("toolTipsDisabled:%1").arg(disabled)); }
    void showAllWindows() override {}
    void switchToNormalWindowMode() override { log.add(QStringLiteral("normalWindowMode")); }
    void highlightParticipant(CParticipant *participant) override { highlighted = participant; }
    void showPreferencesDialog() override { log.add(QStringLiteral("preferences")); }
    bool isPreferencesDialogVisible() override { return preferencesVisible; }
    void showSupportDialog() override { log.add(QStringLiteral("support")); }
    void showFileManager() override { log.add(QStringLiteral("files")); }
    void showCallInfoDialog() override { log.add(QStringLiteral("callInfo")); }
    void playRecording() override { log.add(QStringLiteral("playRecording")); }
    void showAudioTuningWizard() override { log.add(QStringLiteral("showTuner")); }
    void hideAudioTuningWizard() override { log.add(QStringLiteral("hideTuner")); }
    void showAnnotationToolBar(bool show, bool force) override
    {
        log.add(QStringLiteral("annotation:%1:%2").arg(show).arg(force));
    }
    void toggleSpeakerPhone() override { log.add(QStringLiteral("toggleSpeakerPhone")); }
    bool isSpeakerPhoneConfiguredAndVoipEnabled() override { return speakerPhoneOffered; }
};

// A participant record as the dock would announce it.
inline CParticipant *makeParticipant(int n, const QString &name, const QString &state = QString())
{
    // Created without an owner and returned as a raw pointer, so the caller has to pass it on to
    // something that deletes it or delete it itself.
    auto *p = new CParticipant(false, name);
    // The number is padded with zeros to twelve decimal digits: 7 gives an id ending in
    // 000000000007. The client id differs in its fourth group, 0002 in place of 0000, so mixing up
    // the two ids of one participant shows in a comparison.
    p->setCallGuid(QStringLiteral("{00000000-0000-0000-0000-%1}").arg(n, 12, 10, QLatin1Char('0')));
    p->setClientGuid(QStringLiteral("{00000000-0000-0000-0002-%1}").arg(n, 12, 10, QLatin1Char('0')));
    // Character i sets attribute i: "101" switches 0 and 2 on and 1 off, and a character other
    // than 1 counts as off. Attributes beyond a short text keep what the constructor gave them,
    // and surplus characters are ignored.
    for (int i = 0; i < state.size() && i < ParticipantAttributeCount; ++i)
        p->setAttribute(i, state.at(i) == QLatin1Char('1'));
    return p;
}
