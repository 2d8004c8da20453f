/*
 * Answers the scene's questions about the main window and carries out its requests, by passing
 * each one to whichever part of the window can deal with it. Most methods follow one pattern: if
 * the part handed in through a setter is still there, it decides alone, even when its answer is
 * no; otherwise the matching seam in m_others is asked, and with neither the result is null,
 * false, empty or no action. Most parts are held in QPointer, so a destroyed part counts as absent
 * and the fallback takes over by itself. The list models, the translator and the login widget come
 * straight from MainScene.
 */
#include "mainwindow/scene/mainscenehost.h"
#include "mainwindow/controllers/phonecontroller.h"

#include "qmlui/data/krsessiontablelink.h"

#include "mainwindow/controllers/moderationcontroller.h"
#include "mainwindow/controllers/rightscontroller.h"

#include <QtGui/QGuiApplication>
#include <QtWidgets/QWidget>

#include "mainwindow/controllers/dialcontroller.h"
#include "meeting/meetingcapabilities.h"
#include "meeting/meetingroster.h"
#include "meeting/meetingsession.h"
#include "mainwindow/tq4.h"
#include "mainwindow/tq4class.h"
#include "panels/login/login.h"
#include "mainwindow/hosts/sceneviewerlink.h"
#include "mainwindow/scene/mainscene.h"
#include "panels/participants/participantlistdockwidget.h"
#include "qmlui/data/krscene.h"
#include "qmlui/data/krxpslink.h"
#include "qmlui/scene/krphoneaudiocontrol.h"
#include "qmlui/scene/krwindowmanager.h"
#include "qmlui/web/krwebview.h"
#include "preferences/setup.h"
#include "app/core/skin.h"
#include "service/xps.h"
#include "sharingclient/annotation/annotationtoolbar.h"
#include "telephony/tqphone.h"
#include "telephony/ui/dialogvoiptuner.h"

// m_installed records whether this object became the scene's host, so that the destructor undoes
// only what was done here.
MainSceneHost::MainSceneHost(MainScene &scene, QWidget *window) : m_scene(scene), m_window(window)
{
    // One main window: a host installed already (a test's) stays.
    if (!KR::KrScene::instance()->host()) {
        KR::KrScene::instance()->setHost(this);
        m_installed = true;
    }
}

MainSceneHost::~MainSceneHost()
{
    // Both checks matter: a host that never installed itself must not clear another's entry, and
    // one that was replaced later must leave its successor in place. Without the reset, KrScene
    // would keep a pointer to a destroyed host.
    if (m_installed && KR::KrScene::instance()->host() == this)
        KR::KrScene::instance()->setHost(nullptr);
}

// Null once the widget has been destroyed, because m_window is a QPointer.
QWidget *MainSceneHost::window()
{
    return m_window;
}

// Replaces the whole set: a member left at its default null clears the part given before, and the
// questions it answered go to m_others again. To change one neighbour, pass the others again too.
void MainSceneHost::setNeighbours(const MainSceneNeighbours &neighbours)
{
    m_tq4 = neighbours.window;
    m_session = neighbours.session;
    m_roster = neighbours.roster;
    m_capabilities = neighbours.capabilities;
    m_login = neighbours.login;
    m_sharing = neighbours.sharing;
    m_recorderTerminal = neighbours.recorderTerminal;
    m_setup = neighbours.setup;
    m_preferences = neighbours.preferences;
    m_tuner = neighbours.audioTuner;
    m_xps = neighbours.service;
    // The audio control was built on the previous telephony object, so it is dropped when the
    // phone changes. The comparison has to come before the assignment below, which would make both
    // sides equal. Passing the same phone again keeps the control, and the pointers already handed
    // out by audio() stay good.
    if (m_telephony != neighbours.phone)
        m_audio.reset();
    m_telephony = neighbours.phone;
    m_skin = neighbours.skin;
}

// There is no fallback here: without its own capabilities object the answer is null, so callers
// must check.
MeetingCapabilities *MainSceneHost::capabilities() { return m_capabilities; }

MeetingSession *MainSceneHost::session()
{
    if (m_session)
        return m_session;
    return m_others.window ? m_others.window->session() : nullptr;
}

MeetingRoster *MainSceneHost::roster()
{
    if (m_roster)
        return m_roster;
    return m_others.window ? m_others.window->roster() : nullptr;
}

KR::KrSharingLink *MainSceneHost::sharingClient()
{
    if (m_sharing)
        return m_sharing;
    return m_others.sharing ? m_others.sharing->sharingClient() : nullptr;
}

// m_recorderTerminal is a plain pointer to the same adaptor as m_sharing and cannot notice its
// destruction. Testing m_sharing first stands in for that: once the adaptor is gone the QPointer
// reads null and the plain pointer is not handed out.
KR::KrRecorderTerminalLink *MainSceneHost::recorderTerminal()
{
    if (m_sharing && m_recorderTerminal)
        return m_recorderTerminal;
    return m_others.sharing ? m_others.sharing->recorderTerminal() : nullptr;
}

// The order is reversed here: a link from the account seam wins, and the own one is only the
// fallback. The own link is made at the first request that needs it and finds a client, then kept
// for later calls, so it is built with the client and skin held at that moment.
KR::KrServiceLink *MainSceneHost::service()
{
    if (KR::KrServiceLink *link = m_others.account ? m_others.account->service() : nullptr)
        return link;
    // The client's one web-service client.
    if (!m_service && m_xps)
        m_service = std::make_unique<KR::KrXpsLink>(*m_xps, m_skin.data());
    return m_service.get();
}

KR::KrRecorderLink *MainSceneHost::recordDialog()
{
    if (m_recorder)
        return m_recorder;
    return m_others.sharing ? m_others.sharing->recordDialog() : nullptr;
}

// m_setup is a plain pointer, so it does not turn null when its object goes. Whoever hands it in
// must keep the object alive for as long as the scene may ask.
KR::KrAccountSetupLink *MainSceneHost::setup()
{
    if (m_setup)
        return m_setup;
    return m_others.account ? m_others.account->setup() : nullptr;
}

// Either switch is enough: with 10 off and 11 on the answer is true. When a skin is present and
// both are off the answer is false, without asking the account seam.
bool MainSceneHost::skinAllowsWhiteboard()
{
    // The brand's switches 10 and 11 offer the web whiteboard.
    if (m_skin)
        return m_skin->current().flag(10) || m_skin->current().flag(11);
    return m_others.account && m_others.account->skinAllowsWhiteboard();
}

KR::KrSessionTableLink *MainSceneHost::sessionTable()
{
    if (m_sessionTable)
        return m_sessionTable;
    return m_others.sharing ? m_others.sharing->sessionTable() : nullptr;
}

KR::KrWhiteboardLink *MainSceneHost::whiteboard()
{
    if (m_whiteboard)
        return m_whiteboard;
    return m_others.sharing ? m_others.sharing->whiteboard() : nullptr;
}

// The link object is made once and reused for later viewers, so it also exists after a call with
// null. When setViewer reports no change, the method stops before the signal, and setting the same
// state twice does not announce the scene again. Removing a viewer returns true but emits nothing.
bool MainSceneHost::setSharedScreenViewer(QObject *viewer)
{
    if (!m_viewer)
        m_viewer = std::make_unique<SceneViewerLink>();
    if (!m_viewer->setViewer(viewer))
        return false;
    if (viewer)
        emit KR::KrScene::instance()->SignalQmlViewFinishedLoaded();
    return true;
}

// Having m_viewer is not enough, since the link stays after its viewer is taken away. In that
// state the question goes on to the sharing seam.
KR::KrViewerLink *MainSceneHost::viewer()
{
    // The link exists for the scene only while there is a viewer to report.
    if (m_viewer && m_viewer->viewer())
        return m_viewer.get();
    return m_others.sharing ? m_others.sharing->viewer() : nullptr;
}

// As with service(), the other seam is asked first and the own control is the fallback, made on
// first use and then shared by later calls.
KrAudioControl *MainSceneHost::audio()
{
    if (KrAudioControl *control = m_others.audio ? m_others.audio->audio() : nullptr)
        return control;
    // The sliders work on the telephony controller the window was handed, while it lives: the
    // window's teardown deletes it before the scene goes.
    if (!m_telephony) {
        // The control was built for a telephony object that is now gone, so it must not outlive it
        // here. Callers should ask again rather than keep the pointer.
        m_audio.reset();
        return nullptr;
    }
    if (!m_audio)
        m_audio = std::make_unique<KrPhoneAudioControl>(m_telephony.data());
    return m_audio.get();
}

KR::KrParticipantList *MainSceneHost::participants()
{
    return m_scene.participants();
}

KR::KrSessionList *MainSceneHost::roomList()
{
    return m_scene.roomList();
}

KR::KrRecordedVideoList *MainSceneHost::recordedVideos()
{
    return m_scene.recordedVideos();
}

KR::KrNotifications *MainSceneHost::notifications()
{
    return m_scene.notifications();
}

KR::KrTranslator *MainSceneHost::translator()
{
    return m_scene.translator();
}

KR::KrAccountInfo *MainSceneHost::accountInfo()
{
    return m_scene.accountInfo();
}

QObject *MainSceneHost::mainScene()
{
    return m_scene.rootObject();
}

void MainSceneHost::setDialController(DialController *dial) { m_dial = dial; }
void MainSceneHost::setPhoneController(PhoneController *phone) { m_phone = phone; }

// The two are stored separately: presenting and automatic remote mode depend on the rights
// controller, muting on the moderation controller. If one is missing, only its own requests fall
// back.
void MainSceneHost::setMeetingRights(RightsController *rights, ModerationController *moderation)
{
    m_rights = rights;
    m_moderation = moderation;
}

// With neither a dial controller nor a call seam the request is dropped silently; the caller gets
// no sign of it. The other call commands below behave the same way.
void MainSceneHost::dial(const QString &code, bool voice, bool data, bool remember)
{
    if (m_dial)
        m_dial->Dial(code, voice, data, remember);
    else if (m_others.call)
        m_others.call->dial(code, voice, data, remember);
}

void MainSceneHost::hangUp(int call, bool askStopRecording)
{
    if (m_dial)
        m_dial->HangUp(call, askStopRecording);
    else if (m_others.call)
        m_others.call->hangUp(call, askStopRecording);
}

void MainSceneHost::setPendingDial(const QString &code)
{
    // The scene's facades also act for its web pages: start options in the code count as outside.
    if (m_dial)
        m_dial->setPendingDialString(code, DialController::Origin::Outside);
    else if (m_others.call)
        m_others.call->setPendingDial(code);
}

void MainSceneHost::dialNow()
{
    if (m_dial)
        m_dial->SlotDialNow();
    else if (m_others.call)
        m_others.call->dialNow();
}

void MainSceneHost::enableAutoRemote(const QString &code)
{
    // The mode goes on only once the user has set a PIN; declined, the join goes on without it.
    if (m_rights)
        m_rights->EnableAutoRemoteAskingPin(code);
    else if (m_others.call)
        m_others.call->enableAutoRemote(code);
}

void MainSceneHost::refreshWebView()
{
    // The room page loads the service's portal address again.
    if (auto *view = qobject_cast<KR::KrWebView *>(m_scene.webView())) {
        // The cast gives null both when there is no web view and when the object is of another
        // type, and either case falls through to the call seam. The return keeps one request from
        // also refreshing the other part.
        view->setUrl(KR::KrWebView::portalUrl());
        return;
    }
    if (m_others.call)
        m_others.call->refreshWebView();
}

QString MainSceneHost::lastDialedNumber()
{
    if (m_dial)
        return m_dial->recentRoomNumber();
    return m_others.call ? m_others.call->lastDialedNumber() : QString();
}

bool MainSceneHost::scheduleInitialDial()
{
    if (m_dial)
        return m_dial->ScheduleInitialDial();
    return m_others.call && m_others.call->scheduleInitialDial();
}

void MainSceneHost::actionDisconnect()
{
    if (m_dial)
        m_dial->SlotActionDisconnect();
    else if (m_others.call)
        m_others.call->actionDisconnect();
}

void MainSceneHost::actionDisconnectAll(bool end)
{
    if (m_dial)
        m_dial->SlotActionDisconnectAll(end);
    else if (m_others.call)
        m_others.call->actionDisconnectAll(end);
}

void MainSceneHost::leavePromptForEnd()
{
    if (m_dial)
        m_dial->SlotLeavePromptForEnd();
    else if (m_others.call)
        m_others.call->leavePromptForEnd();
}

void MainSceneHost::actionStartPresentation()
{
    if (m_rights)
        m_rights->SlotActionStartPresentation();
    else if (m_others.call)
        m_others.call->actionStartPresentation();
}

void MainSceneHost::actionPausePresentation()
{
    if (m_rights)
        m_rights->SlotActionPausePresentation();
    else if (m_others.call)
        m_others.call->actionPausePresentation();
}

void MainSceneHost::actionStopPresentation()
{
    if (m_rights)
        m_rights->SlotActionStopPresentation();
    else if (m_others.call)
        m_others.call->actionStopPresentation();
}

// An empty std::function throws when called, so it is tested first; passing an empty one to
// setLogout brings back the fallback.
void MainSceneHost::actionLogout()
{
    if (m_logout)
        m_logout();
    else if (m_others.account)
        m_others.account->actionLogout();
}

bool MainSceneHost::hasPresenter()
{
    if (m_rights)
        return m_rights->hasPresenter();
    return m_others.call && m_others.call->hasPresenter();
}

// No part held here knows the answer, so only the call seam can allow the list; without it the
// answer is no.
bool MainSceneHost::isGuestParticipantListAllowed()
{
    return m_others.call && m_others.call->isGuestParticipantListAllowed();
}

bool MainSceneHost::isMicMuted()
{
    // Telephony keeps the microphone's state.
    if (m_telephony)
        return m_telephony->isMicMuted();
    return m_others.audio && m_others.audio->isMicMuted();
}

// The participant's present status is passed along with the wanted state, so the controller can
// compare the two. Nothing is changed here directly, so after the call the microphone may still be
// muted.
void MainSceneHost::setLocalParticipantMuted(bool muted)
{
    // The user's own request: the moderation rules decide whether it unmutes or asks to speak.
    if (m_moderation)
        m_moderation->ApplyLocalParticipantCommand(m_moderation->localParticipantStatus(), muted, false);
    else if (m_others.audio)
        m_others.audio->setLocalParticipantMuted(muted);
}

// It goes through recordDialog() rather than m_recorder, so a recorder supplied by the sharing
// seam counts as well. Once a recorder is found, its answer is final and the seam's own
// isRecordingSession() is not asked.
bool MainSceneHost::isRecordingSession()
{
    // The record toggle follows the recorder's confirmed start (not the meeting being a
    // playback): otherwise a second press would ask for a new recording instead of stopping.
    if (KR::KrRecorderLink *recorder = recordDialog())
        return recorder->recordStartConfirmed();
    return m_others.sharing && m_others.sharing->isRecordingSession();
}

// Here the two sources are joined instead of one replacing the other: if the own switch is off and
// the seam says yes, the result is yes.
bool MainSceneHost::whiteboardAllowed()
{
    return m_whiteboardAllowed || (m_others.sharing && m_others.sharing->whiteboardAllowed());
}

void MainSceneHost::setWhiteboardAllowed(bool allowed)
{
    // The window's own switch (the scene sets it for a recording's playback), beside the skin's
    // flags and the account's right.
    m_whiteboardAllowed = allowed;
    // The value is written to both places because whiteboardAllowed() accepts a yes from either.
    // Clearing only the own switch could leave the seam still answering yes.
    if (m_others.sharing)
        m_others.sharing->setWhiteboardAllowed(allowed);
}

// queryKeyboardModifiers() asks for the state of the keys at this moment, while
// keyboardModifiers() would give the state as of the last event received. Other modifiers held at
// the same time do not matter, as only the one flag is tested.
bool MainSceneHost::shiftDown()
{
    return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier);
}

// On macOS Qt by default reports the Command key as ControlModifier, so there this answers for
// Command.
bool MainSceneHost::ctrlDown()
{
    return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ControlModifier);
}

// A signed-in account (the window's record) or a call in progress shows the main window; the
// room page's offline mode is the other adaptor's.
bool MainSceneHost::shouldShowMainWindow()
{
    // m_session is used directly, not session(): a session known only to the window seam counts
    // through that seam's own answer in the last term.
    return m_scene.isAccountValidated() || (m_session && m_session->isInCall())
        || (m_others.window && m_others.window->shouldShowMainWindow());
}

void MainSceneHost::showLoginWindow()
{
    if (QWidget *login = m_scene.login()) {
        // raise() only changes the stacking order and does not make a hidden window appear, so
        // show() is needed as well.
        login->show();
        login->raise();
    }
}

void MainSceneHost::hideLoginWindow()
{
    if (QWidget *login = m_scene.login())
        login->hide();
}

void MainSceneHost::hideLoginAfterLoginIfRequested()
{
    if (m_login)
        m_login->hideAfterLoginIfRequested();
    else if (m_others.account)
        m_others.account->hideLoginAfterLoginIfRequested();
}

void MainSceneHost::enableLoginInputs()
{
    if (m_login)
        m_login->enableInputs();
    else if (m_others.account)
        m_others.account->enableLoginInputs();
}

void MainSceneHost::closeLogin()
{
    // Closing it reports SignalClosed: the window stays only for a validated account.
    if (m_login)
        m_login->close();
    else if (m_others.account)
        m_others.account->closeLogin();
}

void MainSceneHost::showJoinMeeting()
{
    if (m_login) {
        m_login->showJoinMeetingPage();
        m_login->raise();
    } else if (m_others.account)
        m_others.account->showJoinMeeting();
}

void MainSceneHost::showMeetingsWindow(KR::KrMeetingsWindow which)
{
    if (m_tq4)
        m_tq4->showMeetingsWindow(which);
    else if (m_others.sharing)
        m_others.sharing->showMeetingsWindow(which);
}

bool MainSceneHost::canEditChosenMeeting()
{
    // The conditional binds more loosely than &&, so this reads as: with a window, its answer
    // alone; without one, the sharing seam must exist and agree. The result of chosenMeeting() is
    // used only as yes or no.
    return m_tq4 ? m_tq4->chosenMeeting(nullptr) : m_others.sharing && m_others.sharing->canEditChosenMeeting();
}

void MainSceneHost::closeSplashScreen()
{
    if (m_others.account)
        m_others.account->closeSplashScreen();
}

bool MainSceneHost::isAudioTunerVisible()
{
    // Grouped like canEditChosenMeeting(): a closed tuner reported by the phone controller is
    // final, and the audio seam is asked only when there is no controller.
    return m_phone ? m_phone->isAudioTunerOpen() : m_others.audio && m_others.audio->isAudioTunerVisible();
}

void MainSceneHost::setAudioTunerOpen(bool open)
{
    if (m_phone)
        m_phone->SetAudioTunerOpen(open);
    else if (m_others.audio)
        m_others.audio->setAudioTunerOpen(open);
}

// The braces matter: without them the else would belong to the inner test, and a window that is
// not minimized to the tray would pass the request to the window seam. As written, such a window
// is left as it is.
void MainSceneHost::restoreFromMinimized()
{
    if (m_tq4) {
        if (m_tq4->isMinimizedToTray())
            m_tq4->SlotRestoreWindow();
    } else if (m_others.window)
        m_others.window->restoreFromMinimized();
}

void MainSceneHost::setToolTipsDisabled(bool disabled)
{
    // The sense is turned round for the window, whose method takes enabled: disabled = true
    // becomes SetToolTipsEnabled(false). The seam takes the value unchanged.
    if (m_tq4)
        m_tq4->SetToolTipsEnabled(!disabled);
    else if (m_others.window)
        m_others.window->setToolTipsDisabled(disabled);
}

// Showing goes through the window manager when there is one, and otherwise only the main widget is
// shown. The window seam is not involved.
void MainSceneHost::showAllWindows()
{
    if (KrWindowManager *manager = m_scene.windowManager())
        manager->showAll();
    else if (m_window)
        m_window->show();
}

void MainSceneHost::switchToNormalWindowMode()
{
    if (KrWindowManager *manager = m_scene.windowManager())
        manager->switchToNormalWindowMode();
}

void MainSceneHost::highlightParticipant(CParticipant *participant)
{
    // The dock is part of the condition, so a window without a participant dock also falls through
    // to the window seam, not only a missing window.
    if (m_tq4 && m_tq4->form().dockParticipants)
        m_tq4->form().dockParticipants->setHighlightedParticipant(participant);
    else if (m_others.window)
        m_others.window->highlightParticipant(participant);
}

// The scene's buttons open what the window's own menus open: the same actions, so that a dialog
// comes up the one way whichever button asked.
namespace {
// Taking a pointer to a member lets callers name the action without touching the window's form,
// which is read only after the null check. For example, &tq4Class::actionFiles picks the
// actionFiles of that window's form. A missing window or an action that is null does nothing.
void triggerFormAction(tq4 *window, QAction *tq4Class::*action)
{
    if (QAction *a = window ? window->form().*action : nullptr)
        a->trigger();
}
} // namespace

void MainSceneHost::showPreferencesDialog()
{
    // The choice depends on the window alone. If it is there but the action is null, nothing opens
    // and the account seam is not asked; the support, file and call info methods work alike.
    if (m_tq4)
        triggerFormAction(m_tq4, &tq4Class::actionPreferences);
    else if (m_others.account)
        m_others.account->showPreferencesDialog();
}

bool MainSceneHost::isPreferencesDialogVisible()
{
    if (m_preferences)
        return m_preferences->isVisible();
    return m_others.account && m_others.account->isPreferencesDialogVisible();
}

void MainSceneHost::showSupportDialog()
{
    if (m_tq4)
        triggerFormAction(m_tq4, &tq4Class::actionSupport);
    else if (m_others.account)
        m_others.account->showSupportDialog();
}

void MainSceneHost::showFileManager()
{
    if (m_tq4)
        triggerFormAction(m_tq4, &tq4Class::actionFiles);
    else if (m_others.sharing)
        m_others.sharing->showFileManager();
}

void MainSceneHost::showCallInfoDialog()
{
    if (m_tq4)
        triggerFormAction(m_tq4, &tq4Class::actionCallInfo);
    else if (m_others.sharing)
        m_others.sharing->showCallInfoDialog();
}

void MainSceneHost::playRecording()
{
    if (m_tq4)
        m_tq4->SlotActionPlay_Recording();
    else if (m_others.sharing)
        m_others.sharing->playRecording();
}

void MainSceneHost::showAudioTuningWizard()
{
    if (m_tuner)
        m_tuner->showWizard();
    else if (m_others.audio)
        m_others.audio->showAudioTuningWizard();
}

void MainSceneHost::hideAudioTuningWizard()
{
    // Closing it ends its tests and announces the close, which asks here again: once is enough.
    if (m_tuner) {
        // QDialog::done() hides the dialog before it emits finished, so a call that comes back
        // here during the close finds it invisible and stops. Without the test the close would be
        // started again from inside itself.
        if (m_tuner->isVisible())
            m_tuner->done(QDialog::Rejected);
    } else if (m_others.audio) {
        m_others.audio->hideAudioTuningWizard();
    }
}

// The second branch tests for the missing window again because annotation is also null when the
// window exists but has no toolbar. In that case nothing is shown, and the sharing seam is asked
// only when there is no window.
void MainSceneHost::showAnnotationToolBar(bool show, bool force)
{
    if (Annotation::AnnotationToolbar *annotation = m_tq4 ? m_tq4->annotationTool() : nullptr)
        annotation->ShowToolbar(show, force);
    else if (!m_tq4 && m_others.sharing)
        m_others.sharing->showAnnotationToolBar(show, force);
}

void MainSceneHost::toggleSpeakerPhone()
{
    if (m_preferences)
        m_preferences->toggledSpeakerPhoneButton();
    else if (m_others.audio)
        m_others.audio->toggleSpeakerPhone();
}

bool MainSceneHost::isSpeakerPhoneConfiguredAndVoipEnabled()
{
    // Both conditions must hold: a configured speakerphone with the phone switched off gives
    // false. The preferences dialog's answer is final, so the audio seam is asked only without
    // one.
    if (m_preferences)
        return Setup::isPhoneEnabled() && m_preferences->isSpeakerPhoneConfigured();
    return m_others.audio && m_others.audio->isSpeakerPhoneConfiguredAndVoipEnabled();
}
