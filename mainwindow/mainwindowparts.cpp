/*
 * Builds, connects and takes down the parts around the one main window: meeting state, sharing
 * client, preferences, login, scene and the controllers with their hosts. Construction follows the
 * dependencies, because many parts take references to earlier ones. The window then calls back
 * through its start hooks for the staged wiring and the scene, and the start ends by attaching the
 * meeting to the sharing client. Parts know each other by reference or plain pointer, so the
 * teardown first withdraws a link from whoever stays and then deletes its target.
 */
#include "mainwindow/mainwindowparts.h"

#include "app/core/logwindow.h"
#include "app/core/pref.h"
#include "app/core/skin.h"
#include "app/desktop/krsystemtray.h"
#include "mainwindow/dialogs/localsendingview.h"
#include "mainwindow/hosts/scenepagelink.h"
#include "qmlui/data/krrecordedvideolist.h"
#include "sessions/sessionlistdockwidget.h"
#include "mainwindow/hosts/troubleshootinghost.h"
#include "app/startup/tqapp.h"
#include "mainwindow/hosts/hosts.h"
#include "mainwindow/dialogs/dialogabout.h"
#include "mainwindow/dialogs/dialogsupport.h"
#include "mainwindow/dialogs/xpssupportservice.h"
#include "mainwindow/hosts/diagnosticswindowhost.h"
#include "mainwindow/controllers/accountcontroller.h"
#include "mainwindow/controllers/diagnosticscontroller.h"
#include "mainwindow/controllers/callstatecontroller.h"
#include "mainwindow/controllers/chatcommandcontroller.h"
#include "mainwindow/controllers/datacallcontroller.h"
#include "mainwindow/controllers/localcommandinterpreter.h"
#include "mainwindow/controllers/meetingclock.h"
#include "mainwindow/controllers/useridlesource.h"
#include "mainwindow/controllers/dialcontroller.h"
#include "meeting/meetingcapabilities.h"
#include "meeting/meetingconversations.h"
#include "meeting/meetingroster.h"
#include "meeting/meetingsession.h"
#include "mainwindow/controllers/moderationcontroller.h"
#include "mainwindow/controllers/rightscontroller.h"
#include "mainwindow/controllers/phonecontroller.h"
#include "mainwindow/controllers/whiteboardrelay.h"
#include "mainwindow/hosts/whiteboardrelayclient.h"
#include "mainwindow/hosts/scenewhiteboardlink.h"
#include "mainwindow/hosts/annotationrelay.h"
#include "whiteboard/document/wbimageupload.h"
#include "qmlui/scene/krwidgethost.h"
#include "whiteboard/window/whiteboardwindow.h"
#include "mainwindow/clientversion.h"
#include "mainwindow/scene/mainscene.h"
#include "qmlui/data/kraccountinfo.h"
#include "mainwindow/scene/mainscenehost.h"
#include "mainwindow/tq4actionbuttons.h"
#include "mainwindow/tq4class.h"
#include "mainwindow/tq4.h"
#include "mainwindow/wiring/wiring.h"
#include "mainwindow/hosts/sessionswindowhost.h"
#include "sessions/sessiontableview.h"
#include "panels/chat/chatdockwidget.h"
#include "panels/chat/krtextbrowser.h"
#include "panels/chat/krtextedit.h"
#include "panels/login/login.h"
#include "app/startup/krevent.h"
#include "app/startup/krstateengine.h"
#include "app/startup/tqapp.h"
#include "qmlui/data/krsessionoptions.h"
#include "qmlui/web/troubleshootingapi.h"
#include "qmlui/data/krtranslator.h"
#include "panels/participants/participantlistview.h"
#include "preferences/setup.h"
#include "qmlui/web/krwebcredentials.h"
#include "qmlui/web/krwebview.h"
#include "preferences/updater/krupdater.h"
#include "panels/participants/participantlistdockwidget.h"
#include "service/xps.h"
#include "sharingclient/corvapresenter.h"
#include "sharingclient/corvaviewcall.h"
#include "telephony/ui/dialogvoiptuner.h"
#include "telephony/ui/tqphonetunerphone.h"
#include "widgets/krslider.h"
#include "sharingclient/corvaviewclient.h"
#include "telephony/tqphone.h"
#include "telephony/ui/phonedockwidget.h"

#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>

#include <type_traits>

namespace {
// What "What Am I Sending" asks of the window, the meeting and the sharing client.
LocalSendingView::Hooks localSendingHooks(QPointer<tq4> window, QPointer<KR::Login> login, MeetingSession &session)
{
    // The session is captured by reference, so the view that holds these hooks must go before the
    // session does; the destructor resets m_localView long before m_session. The window and the
    // login window are guarded pointers, tested at each call.
    LocalSendingView::Hooks hooks;
    hooks.holdsPresentation = [&session] { return session.isLocalPresenter(); };
    hooks.isPresenting = [window] { return window && window->isPresenting(); };
    // The client is looked up at each call instead of being captured, so the hook answers false
    // whenever there is no client at that moment.
    hooks.requestSnapshot = [] {
        CorvaViewClient *client = CorvaViewClient::existing();
        return client && client->RequestLocalSnapshot();
    };
    hooks.hideFromShare = [](QWidget *w) {
        // winId() gives the native handle the client needs, and Qt creates the native window for
        // it if the widget has none yet.
        if (CorvaViewClient *client = CorvaViewClient::existing())
            client->HideWindow(w->winId(), true);
    };
    hooks.errorParent = [window, login]() -> QWidget * {
        // A visible login window gets the error on top of itself. Otherwise the main window is the
        // parent, or null once that window has gone.
        if (login && login->isVisible())
            return login;
        return window;
    };
    hooks.availableDesktop = [] {
        const QScreen *screen = QGuiApplication::primaryScreen();
        // With no primary screen the answer is 1024 by 768, so the caller still gets a real size
        // to fit into.
        return screen ? screen->availableSize() : QSize(1024, 768);
    };
    return hooks;
}
} // namespace

KrResult<std::unique_ptr<MainWindowParts>> MainWindowParts::build(const MainWindowNeighbours &neighbours)
{
    // The check comes before anything is made, so a refused second build leaves the first window
    // and its parts untouched.
    if (tq4::existing())
        return KrError(KrError::Failed, QStringLiteral("a main window exists already"));
    // From here the unique pointer owns whatever buildParts() gets done. If that fails, the
    // destructor runs on a half-built object, which is why it has to cope with members that are
    // still null.
    std::unique_ptr<MainWindowParts> parts(new MainWindowParts(neighbours));
    const KrResult<void> built = parts->buildParts();
    // The two results carry different types, so the error is made anew from the code and the text
    // of the inner one.
    if (!built)
        return KrError(KrError::Code(built.code()), built.errorText());
    return parts;
}

MainWindowParts::MainWindowParts(const MainWindowNeighbours &neighbours) : m_neighbours(neighbours) {}

KrResult<void> MainWindowParts::buildParts()
{
    // The meeting state comes first because it depends on nothing else here, while the
    // capabilities are built on the session, its roles and the roster. The window and most
    // controllers are given these objects, so they have to exist before them.
    m_session = std::make_unique<MeetingSession>();
    m_roster = std::make_unique<MeetingRoster>();
    m_conversations = std::make_unique<MeetingConversations>();
    m_capabilities = std::make_unique<MeetingCapabilities>(*m_session, m_session->roles(), m_roster.get());
    HubWiring::localRoles(*m_session, *m_roster);
    tq4::trace(QStringLiteral("meeting state"));
    m_window = tq4::FactoryCreate(m_neighbours.application);
    // This is the one failure buildParts() reports. The code below uses the window without testing
    // it again, so the return must stay ahead of every other use.
    if (!m_window)
        return KrError(KrError::Failed, QStringLiteral("the main window could not be created"));
    m_window->setMeetingSession(m_session.get());
    // The set of neighbours for the hosts is filled in steps: the sharing client, the preferences
    // dialog and the updater join it below as each is made. All of them are in place before
    // RightsWindowHost, the first host to receive the set, is constructed.
    m_hostNeighbours.service = m_neighbours.service;
    m_hostNeighbours.store = m_neighbours.store;
    m_hostNeighbours.phone = m_neighbours.phone;
    m_hostNeighbours.skin = m_neighbours.skin;
    m_hostNeighbours.application = m_neighbours.application;
    m_hostNeighbours.crashReport = m_neighbours.crashReport;
    // The window made the log window.
    m_hostNeighbours.log = LogWindow::existing();
    m_tray = new KrSystemTray(m_window);
    m_window->setTray(m_tray);
    tq4::trace(QStringLiteral("tray"));
    // Without a sharing client m_client stays null, and the preferences link, the scene's sharing
    // link and the call-life wiring further down are left out as well. The window host is made
    // before the client, which takes it on creation, and gets its scene later, when there is one.
    if (m_neighbours.withSharingClient) {
        CorvaPresenter::instance();
        m_clientHost = std::make_unique<CorvaViewClientWindowHost>(m_neighbours.phone);
        m_client = CorvaViewClient::instance(m_window, m_clientHost.get());
        m_hostNeighbours.sharing = m_client;
        tq4::trace(QStringLiteral("sharing client"));
    }
    // The preferences dialog registers every preference with its default; it asks for proxy
    // credentials on a 407.
    m_setup = new Setup(m_window);
    m_hostNeighbours.setup = m_setup;
    m_setup->setMainWindow(m_window);
    // A room page still waiting for its address has the service's list of servers asked for again.
    KR::KrWebView::setPortalRequest([setup = QPointer<Setup>(m_setup)] {
        // The function is handed to a static setter and can be called after the dialog has been
        // deleted, so it holds a guarded pointer and then answers false.
        return setup && KR_SUCCEEDED(setup->requestServerListForRoomPage());
    });
    // The pages' portal address and the account that answers their sign-in are the web-service
    // client's.
    KR::KrWebView::setPortalSource([service = QPointer<Xps>(m_neighbours.service)] {
        // Once the service has gone, the pages get an empty address; the account source below
        // gives a default-constructed account in the same case.
        return service ? service->sessionUrl() : QString();
    });
    KrWebCredentials::setAccountSource([service = QPointer<Xps>(m_neighbours.service)] {
        return service ? service->account() : CAccountInfo();
    });
    // Through it the dialog creates the voice engine at start-up and sets its devices and account.
    m_setupPhone = std::make_unique<SetupPhoneLink>(m_neighbours.phone);
    // The phone link, and the sharing link where there is a client, are set before
    // initializeDialog() and loadAccountProfiles(), so the dialog has both when it starts its
    // work.
    m_setup->setPhone(m_setupPhone.get());
    if (m_client) {
        m_setupSharing = std::make_unique<SetupSharingLink>(*m_client, *m_session);
        m_setup->setSharing(m_setupSharing.get());
    }
    m_setup->initializeDialog();
    m_setup->loadAccountProfiles();
    tq4::trace(QStringLiteral("preferences"));
    // The login window is built on its host, so the host is made first and is reset only after the
    // window has been deleted. The host starts almost empty: the audio tuner, the account
    // controller, the support dialog and the scene's facades are handed to it as each comes into
    // being.
    m_loginHost = std::make_unique<LoginWindowHost>(*m_window, *m_setup);
    m_login = new KR::Login(*m_loginHost);
    m_updaterHost = std::make_unique<MainWindowUpdaterHost>(*m_window);
    // The updater is made here and started once the window is initialised.
    m_updater = KrUpdater::instance();
    m_hostNeighbours.updater = m_updater;
    // The client given here may be null, namely when the window is built without sharing.
    if (m_neighbours.serviceHost)
        m_neighbours.serviceHost->attach(m_updater, m_client);
    m_troubleShooting = std::make_unique<TroubleShootingHost>(m_window.data(), m_updater, m_neighbours.service);
    // The page interface takes its host through a static call, so the destructor has to clear that
    // pointer before it resets m_troubleShooting.
    KR::TroubleShootingApi::setHost(m_troubleShooting.get());
    // The client host was made before the scene and learns of it only now. The tearDownScene hook
    // takes the pointer back before the scene is destroyed.
    m_scene = std::make_unique<MainScene>(m_window.data());
    if (m_clientHost)
        m_clientHost->setScene(m_scene.get());
    // One call host fills three parameters of each of the two call controllers below. It must
    // outlive both, so the destructor resets the data calls, then the dial controller, then this
    // host. The sharing client reaches both controllers later, in attachMeeting().
    m_callHost = std::make_unique<MeetingCallWindowHost>(m_window, m_setup, m_neighbours.service);
    m_phone = std::make_unique<TqPhoneMeetingPhone>(m_neighbours.phone, m_setup);
    m_dial = std::make_unique<DialController>(*m_callHost, *m_callHost, *m_callHost, *m_session, *m_capabilities,
                                              nullptr, m_phone.get());
    m_dataCalls = std::make_unique<DataCallController>(*m_callHost, *m_callHost, *m_callHost, *m_session, *m_roster,
                                                       *m_dial, nullptr, m_phone.get());
    if (m_neighbours.serviceHost)
        m_neighbours.serviceHost->setFeedbackReceiver(
            [calls = QPointer<DataCallController>(m_dataCalls.get())](const QString &feedback, const QString &survey) {
                // The destructor resets the data calls before it clears this receiver. Through the
                // guarded pointer, links that arrive in between are dropped.
                if (calls) {
                    calls->setFeedbackUrl(feedback);
                    calls->setSurveyUrl(survey);
                }
            });
    // The relay is built on its client object, so the two are made in this order and reset in the
    // opposite one.
    m_wbRelayClient = std::make_unique<WhiteboardRelayClient>(*m_capabilities);
    m_wbRelay = std::make_unique<WhiteboardRelay>(*m_wbRelayClient, *m_session);
    // The scene is passed as a function, not as a pointer, because the tearDownScene hook can
    // destroy it while other parts live on; the function then gives null.
    m_pageBridge = std::make_unique<PageBridgeHost>(*m_window, *m_dial, [this] { return m_scene.get(); }, *m_callHost,
                                                    m_setup.data(), m_neighbours.service);
    m_pageLink = std::make_unique<ScenePageLink>(*m_window, [this] { return m_scene.get(); }, *m_dataCalls);
    // The link is registered through a static call and not owned there, so it has to be cleared
    // before m_pageLink is reset.
    KR::KrSessionOptions::setFeedbackLink(m_pageLink.get());
    m_rightsHost = std::make_unique<RightsWindowHost>(*m_window, m_hostNeighbours);
    // The same host object fills the first five parameters of both controllers below, so it is
    // reset after the two of them.
    RightsWindowHost &rightsHost = *m_rightsHost;
    m_rights = std::make_unique<RightsController>(rightsHost, rightsHost, rightsHost, rightsHost, rightsHost, *m_session,
                                                  *m_capabilities, m_roster.get());
    m_moderation = std::make_unique<ModerationController>(rightsHost, rightsHost, rightsHost, rightsHost, rightsHost,
                                                          *m_session, *m_capabilities, m_roster.get());
    // The two controllers and their host need one another, and not all of that fits into
    // constructors. The missing links are therefore set here, before the dock host and the scene
    // are given the controllers.
    m_rights->setModeration(m_moderation.get());
    m_rightsHost->setRights(m_rights.get());
    m_dockHost = std::make_unique<ParticipantDockHost>(*m_window, *m_session, *m_roster, *m_moderation, *m_rights,
                                                       m_neighbours.service);
    m_window->setRightsController(m_rights.get());
    m_scene->sceneHost().setMeetingRights(m_rights.get(), m_moderation.get());
    m_voicePhone = std::make_unique<TqPhoneVoice>(m_neighbours.phone);
    m_inComingHost = std::make_unique<InComingCallHost>(m_neighbours.service, m_neighbours.phone);
    m_voiceHost = std::make_unique<PhoneWindowHost>(m_window.data(), *m_callHost, m_setup.data(), m_client);
    m_voiceForm = std::make_unique<PhoneFormHost>();
    // The controller is built on the window host, the voice phone and the form host made just
    // above. The destructor goes the other way round: first the controller, then the objects it
    // refers to.
    m_voice = std::make_unique<PhoneController>(*m_voiceHost, *m_voiceHost, *m_voicePhone, *m_voiceForm,
                                                session());
    m_voice->setInComingCallHost(m_inComingHost.get());
    // The audio tuning wizard, hidden until asked for; the scene borrows its sliders.
    m_tunerPhone = std::make_unique<TqphoneTunerPhone>();
    m_tunerHost = std::make_unique<VoipTunerWindowHost>(
        *m_window, *m_dial, *m_voice, m_setup.data(),
        [this]() -> KrWindowManager * { return m_scene ? m_scene->windowManager() : nullptr; });
    // The dialog refers to m_tunerHost and m_tunerPhone. The destructor's body does not reset
    // these two, so they live on until after the main window has been deleted.
    m_tuner = new DialogVoipTuner(*m_tunerHost, *m_tunerPhone, m_window.data());
    // This takes the question-mark button out of the title bar, which Qt may otherwise show on
    // dialogs under Windows.
    m_tuner->setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    m_loginHost->setAudioTuner([tuner = m_tuner] {
        if (tuner)
            tuner->showWizard();
    });
    // The chat host and its controllers refer to each other. The host is made first without them,
    // the interpreter and the controller are built on it, and setController() closes the circle.
    m_chatHost = std::make_unique<ChatCommandWindowHost>(m_window.data(), *m_session, *m_callHost, *m_dataCalls,
                                                      m_setup, m_hostNeighbours);
    m_localCommands = std::make_unique<LocalCommandInterpreter>(*m_chatHost);
    m_chatCommands = std::make_unique<ChatCommandController>(*m_chatHost, *m_chatHost, *m_chatHost, *m_localCommands,
                                                             m_roster.get());
    m_chatCommands->setSession(m_session.get());
    m_chatHost->setController(m_chatCommands.get(), m_localCommands.get());
    m_sessions = std::make_unique<SessionsWindowHost>(*m_window, *m_session, *m_dial, m_setup.data(),
                                                      m_neighbours.service);
    m_window->setSessions(m_sessions.get());
    m_window->setRecorder(m_sessions.get());
    m_callHost->setJoinDialog([this] { return m_sessions ? m_sessions->askJoinAccessCode() : QString(); });
    // The answers can be installed here although the call state controller is made only further
    // down: they look the parts up when asked and test them for null.
    answerCallHost();
    // A workbook file given at start or by a later start opens in the whiteboard window (which
    // switches to the whiteboard first; it is made for it if it was not yet); the scene then shows
    // the board.
    m_callHost->setWorkbookOpener([this](const QString &path) {
        if (KR::WhiteBoardWindow *board = whiteboardWindow())
            board->openDocumentFile(path);
    });
    m_chatHost->setRecorderDuration([this](qint64 seconds) {
        if (m_sessions && m_sessions->recorder())
            m_sessions->recorder()->setPlaybackDuration(seconds);
    });
    QObject::connect(m_chatHost.get(), &ChatCommandWindowHost::SignalRestoreWindow, m_window.data(), &tq4::SlotRestoreWindow);
    m_chatHost->setRights(m_rights.get(), m_moderation.get());
    m_callHost->setLoginWindow(m_login.data());
    // The status line, the idle check, the redial and the offline guard read the system's clock.
    MeetingClock &clock = MeetingClock::system();
    m_idleSource = std::make_unique<DesktopIdleSource>(clock);
    m_callStateHost = std::make_unique<CallStateWindowHost>(*m_window, *m_dial, *m_dataCalls, m_neighbours.store,
                                                            m_hostNeighbours);
    m_callStateHost->setTray(m_tray);
    m_callStateHost->setScene(m_scene.get());
    m_callStateHost->setRights(m_rights.get(), m_rightsHost.get());
    m_callState = std::make_unique<CallStateController>(*m_callStateHost, *m_callStateHost, *m_callStateHost,
                                                        session(), clock, *m_idleSource);
    // A skin can switch text chat on or off by its flag; without a skin the controller keeps its
    // own starting value.
    if (const Skin *skin = m_neighbours.skin)
        m_callState->setTextChatAllowedBySkin(skin->current().flag(CallStateController::TextChatSkinFlag));
    // The account host takes the call state controller by reference, so call state is made before
    // it and reset after it. The same holds for the dial controller.
    m_accountHost = std::make_unique<AccountWindowHost>(
        *m_window, *m_setup, *m_dial, *m_callState,
        AccountWindowHost::Neighbours{m_neighbours.service, m_neighbours.phone, m_client,
                                      m_neighbours.skin});
    m_accountHost->setLogin(m_login.data());
    m_accountHost->setScene(m_scene.get());
    m_account = std::make_unique<AccountController>(*m_accountHost, *m_accountHost, *m_accountHost, session(), clock,
                                                    m_window.data());
    m_window->setAccountController(m_account.get());
    m_loginHost->setAccount(m_account.get());
    // Both functions capture a plain pointer to the account controller. That holds only because
    // the destructor clears them on the scene before it resets m_account.
    m_scene->setAccountValidated([account = m_account.get()] { return account->isValidated(); });
    m_scene->sceneHost().setLogout([account = m_account.get()] { account->SlotActionLogout(); });
    m_window->setDialController(m_dial.get());
    m_window->setPhoneController(m_voice.get());
    m_scene->sceneHost().setDialController(m_dial.get());
    m_scene->sceneHost().setPhoneController(m_voice.get());
    if (m_client) {
        m_sceneSharing = std::make_unique<SceneSharingLink>(*m_client, *m_session);
        // Every consumer of the data call's start and end exists from here on.
        HubWiring::CallLifeWiring life;
        // The data calls, the chat commands, the call state and the sessions' recorder have all
        // been made above. A part added to this set has to be constructed before this block too,
        // or a null pointer is wired in.
        life.session = m_session.get();
        life.client = m_client;
        life.sceneLink = m_sceneSharing.get();
        life.recorder = m_sessions->recorder();
        life.calls = m_dataCalls.get();
        life.commands = m_chatCommands.get();
        life.callState = m_callState.get();
        HubWiring::callLife(life);
    }
    m_sceneAccount = std::make_unique<SceneAccountSetupLink>(*m_setup);
    // The values are matched by position, so a new neighbour must be put at the same place here
    // and in the declaration. The sharing link fills two places, and both are null without a
    // sharing client.
    m_scene->sceneHost().setNeighbours({m_window.data(), m_session.get(), m_roster.get(), m_capabilities.get(),
                                        m_login.data(),
                                        m_sceneSharing.get(), m_sceneSharing.get(), m_sceneAccount.get(),
                                        m_setup.data(), m_tuner.data(), m_neighbours.service, m_neighbours.phone,
                                        m_neighbours.skin});
    HubWiring::meetingWindow(*this);
    m_supportService = std::make_unique<XpsSupportService>();
    // Both dialogs are built on the support service, so the destructor deletes the two of them
    // before it resets the service.
    m_about = new DialogAbout(*m_supportService, m_window);
    m_support = std::make_unique<DialogSupport>(*m_supportService);
    m_loginHost->setSupportDialog(m_support.get());
    // Diagnostics come late because their host reads the dial, call state and account controllers.
    // The parts made earlier that want the diagnostics, such as the call state host and the
    // account host, are told about them afterwards.
    m_diagnosticsHost = std::make_unique<DiagnosticsWindowHost>(*m_window, *m_session, m_setup, m_hostNeighbours);
    m_diagnosticsHost->setControllers(m_dial.get(), m_callState.get(), m_account.get());
    m_diagnosticsHost->setAboutDialog(m_about);
    m_diagnostics = std::make_unique<DiagnosticsController>(*m_diagnosticsHost, *m_diagnosticsHost, *m_diagnosticsHost,
                                                            session());
    m_window->setDiagnostics(m_diagnostics.get());
    m_diagnosticsHost->setScene([this] { return m_scene.get(); });
    m_diagnosticsHost->setDataCalls(m_dataCalls.get());
    m_troubleShooting->setCaptureOwner(m_diagnostics.get());
    m_callStateHost->setDiagnostics(m_diagnostics.get());
    m_accountHost->setDiagnostics(m_diagnostics.get());

    // From here on the window decides when things happen, by calling these hooks. They capture
    // this object and look up its members at the moment of the call. Most of them test what they
    // find, because the window outlives many parts: the destructor deletes the login window and
    // resets the account controller, for example, well before it deletes the window.
    Tq4StartHooks &hooks = m_window->startHooks();
    hooks.wire = [this](Tq4WiringStage stage) { wire(stage); };
    hooks.setUpScene = [this](tq4 &window) { return setUpScene(window); };
    hooks.loginWindow = [this]() -> QWidget * { return m_login.data(); };
    hooks.setAutoLoginAvailable = [this](bool available) {
        if (m_login)
            m_login->setAutoLoginAvailable(available);
    };
    hooks.showAutoLoginPage = [this] {
        if (m_login)
            m_login->showAutoLoginPage(true);
    };
    hooks.finishScene = [this] {
        if (m_scene)
            m_scene->finishLoading();
        // The whiteboard window is not part of the login window: it follows its first paint,
        // unless a first use made it earlier.
        whiteboardWindow();
    };
    hooks.tearDownScene = [this] {
        // Both hosts must forget the scene before it is destroyed. Either may be missing:
        // m_clientHost when there is no sharing client, m_sharingHost until attachMeeting() has
        // made it.
        if (m_clientHost)
            m_clientHost->setScene(nullptr);
        if (m_sharingHost)
            m_sharingHost->setScene(nullptr);
        m_scene.reset();
    };
    hooks.windowManager = [this]() -> KrWindowManager * { return m_scene ? m_scene->windowManager() : nullptr; };
    hooks.accountValidated = [this] { return m_account && m_account->isValidated(); };
    hooks.whiteboardWindow = [this]() -> KR::WhiteBoardWindow * { return whiteboardWindow(); };
    // This only reports a whiteboard window that already exists, whereas the hook above makes one
    // on demand. A caller that must not create the window has to ask here.
    hooks.madeWhiteboardWindow = [this]() -> KR::WhiteBoardWindow * { return m_whiteboard.get(); };
    hooks.annotationToolMade = [this](Annotation::AnnotationToolbar *tool) {
        if (tool)
            setUpAnnotation(*tool);
    };
    hooks.openWorkbook = [this](const QString &path) {
        if (m_dial)
            m_dial->openWorkbook(path);
    };
    hooks.whiteboardAvailable = [this] {
        // A missing scene or a missing account facade counts as no whiteboard, so the hook can be
        // asked before the scene is loaded.
        const KR::KrAccountInfo *account = m_scene ? m_scene->accountInfo() : nullptr;
        return account && account->canWb();
    };
    hooks.isTestPlayback = [] {
        // The test playback is recognised by the access code of the client's call alone. Without a
        // client the answer is false.
        const CorvaViewClient *sharing = CorvaViewClient::existing();
        return sharing && sharing->call()->accessCode() == QLatin1String(KR::Login::TestRecordingAccessCode);
    };
    hooks.disconnectStateEvents = [this] {
        // The state store start-up handed the window (null once it is gone).
        KrStateEngine *store = m_hostNeighbours.store;
        if (KrEvent *event = store ? store->event() : nullptr) {
            // Null for the signal and for the method works as a wildcard in Qt: every connection
            // from the store's event object to the named receiver is cut. Other receivers of the
            // same object keep theirs.
            QObject::disconnect(event, nullptr, m_window.data(), nullptr);
            QObject::disconnect(event, nullptr, m_session.get(), nullptr);
            QObject::disconnect(event, nullptr, m_callState.get(), nullptr);
        }
    };
    hooks.retranslateOthers = [this] {
        // The windows are told by direct calls, each only if it exists. The scene side is told
        // last, by emitting the translator's own signal to whoever is connected to it.
        if (m_login)
            m_login->retranslate();
        if (m_about)
            m_about->retranslate();
        if (m_support)
            m_support->retranslate();
        if (m_sessions)
            m_sessions->retranslate();
        if (KR::KrTranslator *translator = m_scene ? m_scene->translator() : nullptr)
            emit translator->retranslate();
    };
    // These two rows take the whole object and run after every part above has been made. Rows that
    // need the scene wait for setUpScene(), and rows that need the sharing client wait for
    // attachMeeting().
    HubWiring::proxyList(*this);
    HubWiring::stateStore(*this);
    return {};
}

// Lends the window's widgets to the scene, wires and loads it, and connects the login window to
// its facades. The order is fixed: widgets, login window and whiteboard link are set before
// load(), and the facades are read from the scene after it. The result is that of load(), but the
// wiring that follows it is done in either case.
bool MainWindowParts::setUpScene(tq4 &window)
{
    tq4Class &form = window.form();
    const Tq4ActionButtons &buttons = window.actionButtons();
    // The window's first button pass makes the action buttons after the scene is set up, so they
    // are registered after every pass (queued: a pass makes most of them after its announcement);
    // a button registered before stays where it is.
    const Tq4ActionButtons *made = &buttons;
    const auto registerButtons = [this, made] {
        // The queued call can arrive after the tearDownScene hook has destroyed the scene.
        if (!m_scene)
            return;
        const std::pair<KrSceneWidget, Tq4ActionButtons::Button> hosted[] = {
            {KrSceneWidget::AddSessionButton, Tq4ActionButtons::AddSession},
            {KrSceneWidget::JoinSessionButton, Tq4ActionButtons::JoinSession},
            {KrSceneWidget::DisconnectButton, Tq4ActionButtons::Disconnect},
            {KrSceneWidget::DisconnectAllButton, Tq4ActionButtons::DisconnectAll},
            {KrSceneWidget::ShareStartButton, Tq4ActionButtons::StartPresentation},
            {KrSceneWidget::ShareResumeButton, Tq4ActionButtons::ResumePresentation},
            {KrSceneWidget::SharePauseButton, Tq4ActionButtons::PausePresentation},
            {KrSceneWidget::LockButton, Tq4ActionButtons::Lock},
            {KrSceneWidget::InviteButton, Tq4ActionButtons::Invite},
            {KrSceneWidget::AudioTuningButton, Tq4ActionButtons::AudioTuning},
        };
        // A button that has not been made yet comes back as null and is left for a later pass, so
        // running the function again fills the gaps.
        for (const auto &entry : hosted)
            if (QWidget *button = made->button(entry.second))
                m_scene->registerWidget(entry.first, button);
    };
    // This direct call takes the buttons that exist already, and the connection below takes care
    // of those made later. The window is both sender and context object, so the connection and the
    // captured pointer to its buttons end with it.
    registerButtons();
    QObject::connect(&window, &tq4::SignalAddedAudioTuningButton, &window, registerButtons, Qt::QueuedConnection);
    // A null widget is allowed in this table and is skipped by the loop below. Without the tuner
    // dialog, for example, the two slider rows are passed over and the rest are still registered.
    const std::pair<KrSceneWidget, QWidget *> shown[] = {
        {KrSceneWidget::HandRaiseCheckBox, form.chkAutoAccept},
        {KrSceneWidget::ParticipantList, form.listParticipants},
        {KrSceneWidget::HandRaiseList, form.listHandRaise},
        {KrSceneWidget::ChatToComboBox, form.cmbChatTo},
        {KrSceneWidget::ChatToLabel, form.lblChat},
        {KrSceneWidget::ChatTextBrowser, form.browserChat},
        {KrSceneWidget::ChatInput, form.editChatInput},
        {KrSceneWidget::ChatScrollButton, form.btnScroll},
        {KrSceneWidget::ChatSendButton, form.btnSendChat},
        {KrSceneWidget::Phone, form.dockPhone},
        {KrSceneWidget::RecordingsList, form.listVideos},
        {KrSceneWidget::MyRecordingsList, form.listRecordings},
        {KrSceneWidget::SliderMic, m_tuner ? m_tuner->micSlider() : nullptr},
        {KrSceneWidget::SliderSpeaker, m_tuner ? m_tuner->speakerSlider() : nullptr},
    };
    for (const auto &entry : shown) {
        if (entry.second)
            m_scene->registerWidget(entry.first, entry.second);
    }
    // The table view and its link go to the scene together, so it never has the table without the
    // object that answers for it.
    if (m_sessions && m_sessions->tableView()) {
        m_scene->registerWidget(KrSceneWidget::SessionTable, m_sessions->tableView());
        m_scene->sceneHost().setSessionTable(m_sessions->tableLink());
    }
    if (m_sessions)
        m_scene->sceneHost().setRecordDialog(m_sessions->recorder());
    if (m_login) {
        MainScene::prepareLoginWindow(m_login, ClientVersion());
        m_scene->setLogin(m_login);
    }
    // These connections are made before load(), so what the scene signals while it is loading
    // already finds these receivers.
    HubWiring::scene(*this);
    HubWiring::account(*this);
    // The scene's facades connect to the whiteboard link when they are made: it comes before the
    // scene loads, the window it stands for after the login window's first paint (or at first use).
    m_wbLink = std::make_unique<SceneWhiteboardLink>([this] { return whiteboardWindow(); });
    m_scene->sceneHost().setWhiteboardWindow(m_wbLink.get());
    // What the login window does not need of the scene follows its first paint.
    m_scene->setPartsDeferred(true);
    // Only what the login window needs is loaded now. The finishScene hook completes the deferred
    // parts through finishLoading().
    const bool loaded = m_scene->load();
    // The login window signs in through the scene's account facade and joins through its session
    // facade.
    if (m_login) {
        m_loginHost->setFacades(m_scene->accountInfo(), m_scene->sessionOptions());
        m_login->setAccount(m_loginHost.get());
    }
    // The scene's notifications are fetched after load(), like the facades above, so this row
    // cannot be moved up to the other wiring.
    HubWiring::whiteboardScene(*this, m_wbRelay.get(), m_wbLink.get(), m_scene->notifications());
    if (m_sessions)
        HubWiring::sessionsScene(*this);
    return loaded;
}

void MainWindowParts::setUpAnnotation(Annotation::AnnotationToolbar &tool)
{
    // Only the first tool gets a relay. A later call returns here, as does one without a window,
    // and so the rows at the end of this method are connected once.
    if (m_annotationRelay || !m_window)
        return;
    AnnotationRelay::Hooks hooks;
    hooks.windowManager = [this]() -> KrWindowManager * { return m_scene ? m_scene->windowManager() : nullptr; };
    hooks.window = m_window.data();
    hooks.accountValidated = [this] { return m_account && m_account->isValidated(); };
    hooks.restoreWindow = [this] {
        if (m_window)
            emit m_window->SignalRestoreWindow();
    };
    hooks.showLogin = [this] {
        // showNormal() also brings back a minimised window; raise() puts it above the others and
        // activateWindow() asks for the keyboard focus.
        if (!m_login)
            return;
        m_login->showNormal();
        m_login->raise();
        m_login->activateWindow();
    };
    m_annotationRelay = std::make_unique<AnnotationRelay>(&tool, std::move(hooks));
    // A tool made after the sharing client was attached joins its share-settings rows here.
    if (CorvaViewClient *client = m_meetingWired ? CorvaViewClient::existing() : nullptr)
        QObject::connect(client, &CorvaViewClient::SignalSharingSettingsClosed, m_annotationRelay.get(),
                         &AnnotationRelay::SlotSharingSettingsClosed);
    HubWiring::annotationTool(*this, &tool);
}

// Connects the rows of one stage of the window's start; the window chooses the moment through the
// wire hook. Qt runs the direct slots of a signal in the order they were connected, so the order
// of the rows within a stage can matter when two of them listen to the same signal.
void MainWindowParts::wire(Tq4WiringStage stage)
{
    switch (stage) {
    case Tq4WiringStage::WebService:
        HubWiring::webService(*this);
        break;
    case Tq4WiringStage::Docks:
        // The docks show the hub's roster, from before the scene's lists follow it.
        if (ParticipantListDockWidget *participants = m_window ? m_window->form().dockParticipants : nullptr)
            participants->setRoster(m_roster.get());
        HubWiring::docks(*this);
        break;
    case Tq4WiringStage::Actions:
        HubWiring::formActions(*this);
        HubWiring::sessions(*this);
        HubWiring::telephony(*this);
        HubWiring::application(*this);
        HubWiring::windowStates(*this);
        HubWiring::audioTuner(*this);
        HubWiring::phonePanel(*this);
        HubWiring::meetingParts(*this);
        HubWiring::stateStoreWindow(*this);
        HubWiring::callState(*this);
        HubWiring::accountWindow(*this);
        HubWiring::whiteboardAccount(*this, m_wbRelay.get());
        HubWiring::windowSelf(*this);
        HubWiring::diagnostics(*this);
        break;
    case Tq4WiringStage::Neighbours:
        HubWiring::preferences(*this);
        HubWiring::neighbours(*this);
        break;
    case Tq4WiringStage::Presence:
        HubWiring::presence(*this);
        break;
    case Tq4WiringStage::Late:
        HubWiring::lateForm(*this);
        HubWiring::callStateLate(*this);
        break;
    }
    tq4::trace(QStringLiteral("wired %1").arg(int(stage)));
}

// The accessors that return a reference follow the guarded pointer without a test, so they may be
// used only after a successful build() and while the window, the dialog or the login window is
// alive. Those that return a pointer can give null.
tq4 &MainWindowParts::window() const { return *m_window; }

Setup &MainWindowParts::setup() const { return *m_setup; }

KrSystemTray *MainWindowParts::tray() const { return m_tray; }
DialogAbout *MainWindowParts::aboutDialog() const { return m_about.data(); }
DialogVoipTuner *MainWindowParts::audioTuner() const { return m_tuner; }
KR::Login &MainWindowParts::login() const { return *m_login; }

// Takes the built parts through the start. The scene has to be set up by the time the window's
// Initialize() returns, because its session options, notifications and window manager are read
// straight afterwards. The client is attached before the chat dock and the rights rows, and the
// start argument is dialled only when all of that is in place.
void MainWindowParts::initialize(const QString &message, const QStringList &arguments, bool restarted)
{
    m_dial->showStartAccessCode(message);
    m_window->Initialize(message, arguments, restarted);
    // The sharing client and the participant dock exist once the window is initialised; the
    // argument the client was started with is dialled then (its option letters were settled at
    // start-up, before the window).
    attachMeeting(CorvaViewClient::existing(), m_window->form().dockParticipants);
    HubWiring::meetingScene(*m_callHost, m_scene->sessionOptions(), m_scene->notifications());
    m_chatHost->setScene(m_scene->sessionOptions(), m_scene->windowManager());
    tq4Class &form = m_window->form();
    // The dock gets a chat host that attachMeeting() has already given its client and roster,
    // provided there is a sharing client.
    if (form.dockChat)
        form.dockChat->initialize(m_chatHost.get(), m_roster.get(), form.cmbChatTo, form.browserChat,
                                  form.editChatInput, form.lblChat, form.btnSendChat, form.btnScroll);
    HubWiring::rightsScene(*m_rightsHost, *m_moderation, m_scene->sessionOptions());
    HubWiring::rightsWindow(*this, m_rights.get(), m_moderation.get(), m_rightsHost.get(), form.actionLock,
                            form.actionAuto_Support_Mode, form.actionRemoteControl, form.btnMute, form.actionHandRaise,
                            form.actionChange_Moderators);
    m_localView = std::make_unique<LocalSendingView>(localSendingHooks(m_window, m_login, *m_session));
    HubWiring::localSendingView(*this, *m_localView, form.actionShowSending);
    // Automatic remote support re-enters its mode and joins its meeting 10 s after the start, and
    // only with a valid PIN.
    if (m_rights->loadAutoRemote()) {
        QPointer<tq4> window = m_window;
        RightsController *rights = m_rights.get();
        // The rights controller is the timer's context object, so Qt drops the shot if the
        // controller is deleted within the 10000 ms. That is why a plain pointer is enough for it,
        // while the window needs a guarded one.
        QTimer::singleShot(10000, rights, [window, rights] {
            // The code is read when the timer fires, not when it is set, and nothing is dialled
            // unless EnableAutoRemote() accepts it.
            const QString code = rights->autoRemoteAccessCode();
            if (window && rights->EnableAutoRemote(code))
                window->Dial(code, true, true, true);
        });
    }
    m_dial->SlotCommandLineDial(message);
    // The host is set before initialize(), so the updater has it from its first step; the timer
    // for the checks is created after that.
    KrUpdater::setHost(m_updaterHost.get());
    if (m_updater) {
        m_updater->initialize();
        m_updater->createCheckTimer();
    }
    m_callHost->setUpdater(m_updater);
    tq4::trace(QStringLiteral("updater"));
}

// What the meeting's controllers ask the window about, answered from the parts that know.
void MainWindowParts::answerCallHost()
{
    // Each answer is a function that reads the parts at the moment it is asked, so none of them
    // goes stale when a part is made later or has gone. The destructor replaces the whole set with
    // an empty one before those parts are reset.
    MeetingCallWindowHost::Answers answers;
    // "host" stands for the user's own meeting: the first of the planned-session list.
    answers.firstPlanned = [this] {
        auto *planned = m_window ? qobject_cast<SessionListDockWidget *>(m_window->form().dockSessions) : nullptr;
        // An empty number means there is no list of planned sessions to take one from.
        return planned && planned->tableView() ? planned->tableView()->hostNumber() : QString();
    };
    answers.minimizedToTray = [this] { return m_window && m_window->isMinimizedToTray(); };
    answers.tuningTestCall = [this] { return m_tuner && m_tuner->isVisible(); };
    // A recording the scene started and did not stop, or the running recording is the user's own.
    answers.recordingToStop = [this] {
        const KR::KrRecordedVideoList *videos = m_scene ? m_scene->recordedVideos() : nullptr;
        // The first case needs all three conditions: started, not stopped, and no stop under way.
        // A recording whose stop has been requested is therefore not reported by this test a
        // second time.
        if (videos && videos->recordingStarted() && !videos->recordingStopped() && !videos->stopAlreadyRequested())
            return true;
        if (!m_callState || !m_callState->isRecordingInProgress() || !m_client)
            return false;
        const QString recorder = m_client->call()->session().lvRecordUserId;
        const QString account = Setup::currentAccount().id;
        // Both ids have to be known, or two empty ids would compare as equal and a stranger's
        // recording would count as the user's own. Case is ignored: a recorder "ab12" matches the
        // account "AB12", while "ab12" and "ab13" do not match.
        return !recorder.isEmpty() && !account.isEmpty() && recorder.compare(account, Qt::CaseInsensitive) == 0;
    };
    answers.reportEvent = [this](const QVariantMap &details) {
        if (m_window)
            m_window->ReportClientEvent(details);
    };
    m_callHost->setAnswers(std::move(answers));
}

// Gives the parts the sharing client and connects them to it, once. Without a client it returns
// with m_meetingWired still false, so a later call can do the work; after a full pass a further
// call does nothing, which keeps the connections below from being doubled.
void MainWindowParts::attachMeeting(CorvaViewClient *client, ParticipantListDockWidget *participants)
{
    if (m_meetingWired || !client)
        return;
    m_voiceHost->setRoster(m_roster.get());
    m_dial->setClient(client);
    m_sessions->attachRecorder(client);
    m_dataCalls->setClient(client);
    m_rightsHost->setClient(client);
    // The host gets its client, roster, scene, roles and session first, and only then does
    // client->setHost() make it reachable. The client therefore never meets a half-filled host.
    m_sharingHost = std::make_unique<SharingClientWindowHost>(m_neighbours.phone);
    m_sharingHost->setClient(client);
    m_sharingHost->setRoster(m_roster.get());
    // A presentation that starts switches the scene to the mini tool bar, as with the first host.
    m_sharingHost->setScene(m_scene.get());
    m_sharingHost->setRoles(&m_session->roles());
    m_sharingHost->setSession(m_session.get());
    client->setHost(m_sharingHost.get());
    m_rightsHost->setChatDock(m_window->form().dockChat);
    m_dockHost->setClient(client);
    m_dockHost->setDock(participants);
    // The roster, the participant dock and its list view all keep a pointer to the dock host from
    // here on. The host already has its client and its dock at this point.
    m_roster->setHost(m_dockHost.get());
    if (participants) {
        participants->setMainWindow(m_dockHost.get());
        if (ParticipantListView *view = participants->view())
            view->setMenuHost(m_dockHost.get());
    }
    HubWiring::meeting(m_dial.get(), m_dataCalls.get(), client, m_roster.get());
    // Text a voice call received may carry a meeting's details for the sharing client.
    QObject::connect(m_voice.get(), &PhoneController::SignalCVCheckForSessionInformation, client->call(),
                     &CorvaViewCall::SlotCheckForSessionInformation, Qt::QueuedConnection);
    HubWiring::rights(m_rights.get(), m_moderation.get(), client, m_dataCalls.get(), m_session.get());
    HubWiring::sceneRequests(client, m_rights.get(), m_moderation.get());
    HubWiring::sceneViewer(*m_scene, client);
    // A tool made later joins these rows when it is made (setUpAnnotation).
    if (m_annotationRelay)
        QObject::connect(client, &CorvaViewClient::SignalSharingSettingsClosed, m_annotationRelay.get(),
                         &AnnotationRelay::SlotSharingSettingsClosed);
    // The relay's client object gets the sharing client before the relay's own rows are connected,
    // so data that comes through them can already be sent on.
    m_wbRelayClient->setClient(client);
    HubWiring::whiteboardRelay(m_wbRelay.get(), client);
    // A signal is joined to a signal here: the relay repeats the call state to its own listeners
    // without a slot in between.
    QObject::connect(m_dataCalls.get(), &DataCallController::SignalWhiteboardCallState, m_wbRelay.get(),
                     &WhiteboardRelay::SignalWhiteboardCallState);
    QObject::connect(m_dataCalls.get(), &DataCallController::SignalParticipantLeave, m_wbRelay.get(),
                     &WhiteboardRelay::SlotParticipantLeft);
    m_chatHost->setClient(client);
    m_chatHost->setParts(m_roster.get(), m_window ? m_window->form().dockChat : nullptr);
    m_chatCommands->setRoster(m_roster.get());
    m_chatCommands->setRoles(&m_session->roles());
    // The dock and the notifications in this set may be null, when the window has no chat dock or
    // there is no scene.
    HubWiring::ChatWiring chat;
    chat.commands = m_chatCommands.get();
    chat.host = m_chatHost.get();
    chat.client = client;
    chat.calls = m_dataCalls.get();
    chat.callHost = m_callHost.get();
    chat.dial = m_dial.get();
    chat.roster = m_roster.get();
    chat.conversations = m_conversations.get();
    chat.dock = m_window ? m_window->form().dockChat : nullptr;
    chat.notifications = m_scene ? m_scene->notifications() : nullptr;
    HubWiring::chat(chat);
    // Set last, because setUpAnnotation() reads it. A tool made before this pass is connected to
    // the settings signal above, one made after it in setUpAnnotation(), so each way leads to
    // exactly one connection.
    m_meetingWired = true;
}

namespace {
// Parts that are not QObjects are sorted out at compile time, so the caller can name any part
// without knowing its base class. The test needs the complete type: a class that is only
// forward-declared here does not compile.
template <typename T> void addSource(QList<QObject *> &sources, T *part)
{
    if constexpr (std::is_base_of_v<QObject, T>) {
        if (part)
            sources << part;
    }
}
} // namespace

// Collects the parts that can send signals, as borrowed pointers. Parts that do not exist at the
// moment are left out, so the list depends on when it is asked for and must not be kept beyond the
// life of the parts. A new part is found only if it is added here by hand.
QList<QObject *> MainWindowParts::signalSources() const
{
    QList<QObject *> sources;
    addSource(sources, m_window.data());
    addSource(sources, m_about.data());
    if (m_scene) {
        addSource(sources, m_scene.get());
        addSource(sources, &m_scene->sceneHost());
    }
    // The lambda accepts an owning pointer of any type and passes the bare pointer on, so
    // ownership stays with the member.
    const auto addOwned = [&sources](const auto &owned) {
        if (owned)
            addSource(sources, owned.get());
    };
    addOwned(m_roster);
    addOwned(m_conversations);
    addOwned(m_session);
    addOwned(m_capabilities);
    addOwned(m_loginHost);
    addOwned(m_updaterHost);
    addOwned(m_troubleShooting);
    addOwned(m_pageLink);
    addOwned(m_sceneSharing);
    addOwned(m_sceneAccount);
    addOwned(m_callHost);
    addOwned(m_phone);
    addOwned(m_dial);
    addOwned(m_dataCalls);
    addOwned(m_wbRelayClient);
    addOwned(m_wbRelay);
    addOwned(m_wbLink);
    addOwned(m_annotationRelay);
    addOwned(m_pageBridge);
    addOwned(m_rightsHost);
    addOwned(m_rights);
    addOwned(m_moderation);
    addOwned(m_dockHost);
    addOwned(m_sharingHost);
    addOwned(m_idleSource);
    addOwned(m_callStateHost);
    addOwned(m_callState);
    addOwned(m_accountHost);
    addOwned(m_account);
    addOwned(m_clientHost);
    addOwned(m_voicePhone);
    addOwned(m_inComingHost);
    addOwned(m_voiceHost);
    addOwned(m_voice);
    addOwned(m_tunerPhone);
    addOwned(m_tunerHost);
    addOwned(m_chatHost);
    addOwned(m_localCommands);
    addOwned(m_chatCommands);
    addOwned(m_supportService);
    addOwned(m_support);
    addOwned(m_diagnosticsHost);
    addOwned(m_diagnostics);
    addOwned(m_sessions);
    addOwned(m_localView);
    return sources;
}

// Takes the parts down in stages: controllers with their hosts, then the login window, the
// preferences and the sharing client, then the scene and the main window, and the meeting state at
// the end. Within a stage, whoever stays alive gives up its pointer first, then the controller
// goes, then the host it was built on. Many tests for null are needed because build() may have
// failed half-way.
MainWindowParts::~MainWindowParts()
{
    // The meeting's controllers talk to the window and the preferences dialog: they go first.
    if (m_window)
        m_window->startHooks().annotationToolMade = nullptr; // a tool made from here on stays alone
    // The relay's hooks read the window, the scene, the login window and the account controller,
    // so it goes while all of these are still there.
    m_annotationRelay.reset();
    KR::KrSessionOptions::setFeedbackLink(nullptr);
    m_pageLink.reset();
    // The window, the scene and the login host outlive the account controller. Each has to forget
    // it before m_account is reset further down.
    if (m_window)
        m_window->setAccountController(nullptr);
    if (m_scene) {
        m_scene->setAccountValidated(nullptr);
        m_scene->sceneHost().setLogout(nullptr);
    }
    if (m_loginHost)
        m_loginHost->setAccount(nullptr);
    if (m_window)
        m_window->setDiagnostics(nullptr);
    m_diagnostics.reset();
    m_diagnosticsHost.reset();
    if (m_loginHost)
        m_loginHost->setSupportDialog(nullptr);
    m_support.reset();
    // The guarded pointer is null if the dialog has been deleted already, and deleting null does
    // nothing.
    delete m_about.data();
    m_supportService.reset();
    m_account.reset();
    m_accountHost.reset();
    m_callState.reset();
    m_callStateHost.reset();
    m_idleSource.reset();
    m_wbRelay.reset();
    m_wbRelayClient.reset();
    // The call host stays until the call controllers have gone, so its functions, which capture
    // this object and reach into the sessions and the scene, are withdrawn here, before the first
    // of those parts is reset.
    if (m_callHost) {
        m_callHost->setJoinDialog(nullptr);
        m_callHost->setAnswers({});
        m_callHost->setWorkbookOpener(nullptr);
    }
    if (m_window)
        m_window->setRecorder(nullptr);
    m_sessions.reset();
    m_localView.reset();
    m_chatCommands.reset();
    m_localCommands.reset();
    m_chatHost.reset();
    // The dock belongs to the window's form and stays for now. It and its list view must let go of
    // the dock host, as must the roster below, before that host is reset.
    if (ParticipantListDockWidget *participants = m_window ? m_window->form().dockParticipants : nullptr) {
        participants->setMainWindow(nullptr);
        if (ParticipantListView *view = participants->view())
            view->setMenuHost(nullptr);
    }
    if (m_roster)
        m_roster->setHost(nullptr);
    m_dockHost.reset();
    // The client is deleted only further down, so it has to drop this host first. It is looked up
    // again because it may have gone by now.
    if (m_sharingHost) {
        if (CorvaViewClient *client = CorvaViewClient::existing())
            client->setHost(nullptr);
        m_sharingHost.reset();
    }
    if (m_window)
        m_window->setRightsController(nullptr);
    m_moderation.reset();
    m_rights.reset();
    m_rightsHost.reset();
    // The data calls and the page bridge were built on the dial controller, so they go ahead of
    // it.
    m_dataCalls.reset();
    m_pageBridge.reset();
    if (m_window) {
        m_window->setPhoneController(nullptr);
        // The dock's keys went to the phone side: from here they go to the dock's parent.
        if (auto *dock = qobject_cast<PhoneDockWidget *>(m_window->form().dockPhone))
            dock->setHost(nullptr);
    }
    m_voice.reset();
    m_voiceForm.reset();
    m_voiceHost.reset();
    m_inComingHost.reset();
    m_voicePhone.reset();
    m_dial.reset();
    m_phone.reset();
    m_callHost.reset();
    if (m_window)
        m_window->tearDownOwnObjects();
    // The service side must drop the updater and the client before either is deleted in the steps
    // below.
    if (m_neighbours.serviceHost) {
        m_neighbours.serviceHost->attach(nullptr, nullptr);
        m_neighbours.serviceHost->setFeedbackReceiver(nullptr);
    }
    // The host is made immediately before the updater, so its presence shows that the build got
    // that far. The updater is deleted while its host is still set and can use it up to the end.
    if (m_updaterHost) {
        KrUpdater::deleteInstance();
        KrUpdater::setHost(nullptr);
    }
    tq4::trace(QStringLiteral("~updater"));
    delete m_login.data();
    tq4::trace(QStringLiteral("~login window"));
    m_sceneSharing.reset();
    // The dialog goes before the sharing link and the phone link it was given, so neither pointer
    // dangles while it is being destroyed.
    delete m_setup.data();
    m_setupSharing.reset();
    m_setupPhone.reset();
    tq4::trace(QStringLiteral("~preferences"));
    if (m_neighbours.withSharingClient) {
        delete CorvaViewClient::existing();
        delete CorvaPresenter::instance();
    }
    // The client was created with this host, so the host may go only after the client has been
    // deleted.
    m_clientHost.reset();
    tq4::trace(QStringLiteral("~sharing client"));
    delete LogWindow::existing();
    tq4::trace(QStringLiteral("~log window"));
    delete tqphone::existing();
    tq4::trace(QStringLiteral("~telephony"));
    // The tray is the window's child: forgotten here, it goes with the window.
    if (m_tray)
        m_tray->detach();
    // The preference registrations belong to the preferences dialog, which has left.
    if (m_updaterHost)
        Pref::clearAll();
    tq4::trace(QStringLiteral("~preference registry"));
    // The scene borrows widgets from the window's form, so it has to be torn down while the window
    // still exists.
    if (m_window)
        m_window->tearDownScene();
    tearDownWhiteboard();
    delete m_window.data();
    // The static pointer is cleared first, so a page's request cannot reach a host that is being
    // destroyed.
    KR::TroubleShootingApi::setHost(nullptr);
    m_troubleShooting.reset();
    m_updaterHost.reset();
    m_loginHost.reset();
    // The capabilities refer to the session and go before it. The roster and the conversations are
    // not reset here; they go with the remaining members after this body.
    m_capabilities.reset();
    m_session.reset();
    tq4::trace(QStringLiteral("~meeting state"));
}
