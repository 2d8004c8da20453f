#include "mainwindow/wiring/wiring.h"

#include "mainwindow/mainwindowparts.h"
#include "mainwindow/controllers/moderationcontroller.h"
#include "mainwindow/tq4.h"
#include "mainwindow/scene/mainscene.h"
#include "sharingclient/annotation/annotationtoolbar.h"
#include "panels/chat/chatdockwidget.h"
#include "meeting/cparticipant.h"
#include "meeting/meetingroster.h"
#include "meeting/meetingsession.h"
#include "qmlui/data/krsessionoptions.h"
#include "preferences/setup.h"
#include "qmlui/scene/krchatproxies.h"
#include "qmlui/scene/krwidgethost.h"
#include "qmlui/scene/krwindowmanager.h"
#include "qmlui/web/krwebview.h"
#include "sharingclient/corvaviewclient.h"

#include <QtWidgets/QAction>
#include <QtWidgets/QMenu>

// The form's actions whose slots are the window's own, in the order they are connected. The others
// are connected with the parts that own their slots:
//   the account's actions (accountwiring.cpp); actionAuto_Support_Mode, actionShowSending,
//   actionLock, actionRemoteControl, actionHandRaise (rightswiring.cpp); actionFiles and
//   actionInvite (sessionswiring.cpp); the log window, support, update, language and Help-menu
//   actions (diagnosticswiring.cpp); actionSpeakerPhone, actionEnableVoip, actionAudioWizard,
//   actionPhone (telephonywiring.cpp). The presentation and disconnect-all actions are in no
//   menu: the window's action buttons (tq4actionbuttons.cpp) call their slots.
// actionRunAsAdmin stays hidden and unconnected: the client does not restart elevated;
// actionLoadPresenterModule stays hidden: there is no presenter module to install here.
void HubWiring::formActions(MainWindowParts &parts)
{
    tq4 *window = &parts.window();
    tq4Class &ui = window->form();
    check(parts, QObject::connect(ui.actionSIP_TCP, &QAction::triggered, window, &tq4::SlotActionSIP_TCP), "actionSIP_TCP");
    check(parts, QObject::connect(ui.actionExit, &QAction::triggered, window, &tq4::SlotActionExit), "actionExit");
    check(parts, QObject::connect(ui.actionPList, &QAction::triggered, window, &tq4::SlotActionPList), "actionPList");
    check(parts, QObject::connect(ui.actionHandList, &QAction::triggered, window, &tq4::SlotActionHandList),
          "actionHandList");
    check(parts, QObject::connect(ui.actionTextChat, &QAction::triggered, window, &tq4::SlotActionTextChat),
          "actionTextChat");
    // The clear-web-cache action re-emits the window's signal for the scene's web views.
    check(parts, QObject::connect(ui.actionClear_Web_Cache, &QAction::triggered, window, &tq4::SignalQmlClearWebCache),
          "actionClear_Web_Cache");
    check(parts, QObject::connect(ui.actionReload_Web_Whiteboard, &QAction::triggered, window,
                                  &tq4::SlotReloadWebWhiteboard), "actionReload_Web_Whiteboard");
    check(parts, QObject::connect(ui.actionSplashScreen, &QAction::triggered, window, &tq4::SlotActionSplashScreen),
          "actionSplashScreen");
    check(parts, QObject::connect(ui.actionUse_Web_Whiteboard, &QAction::toggled, window, &tq4::SlotUseWebWhiteboard),
          "actionUse_Web_Whiteboard");
    // The developer action is connected whether or not it shows.
    check(parts, QObject::connect(ui.actionDeveloper_Function, &QAction::triggered, window,
                                  &tq4::SlotActionAuto_Developer), "actionDeveloper_Function");
    check(parts, QObject::connect(ui.actionPlay_Recording, &QAction::triggered, window, &tq4::SlotActionPlay_Recording),
          "actionPlay_Recording");
}

// The moderators menu fills itself as it opens (rightswiring.cpp); here its action shows only to the
// host of a connected call. The annotation tool's rows join it when it is made (annotationTool);
// its capture and visibility run through AnnotationRelay; the sharing client's viewer reaches the
// scene in sceneViewer.
void HubWiring::lateForm(MainWindowParts &parts)
{
    tq4 *window = &parts.window();
    tq4Class &ui = window->form();
    // The scene's objects exist when it loaded (a test's stand-in scene has none).
    if (KR::KrSessionOptions *options = parts.scene().sessionOptions())
        check(parts, QObject::connect(ui.actionLeave_Meeting, &QAction::triggered, options,
                                      &KR::KrSessionOptions::leaveSessionPromptForEnd), "actionLeave_Meeting");
    // Both web views empty the shared disk cache and reload when the user asks.
    for (KrProxyItem *item : {parts.scene().webView(), parts.scene().feedbackWebView()})
        if (auto *view = qobject_cast<KR::KrWebView *>(item))
            check(parts, QObject::connect(window, &tq4::SignalQmlClearWebCache, view, &KR::KrWebView::SlotClearWebCache),
                  "SignalQmlClearWebCache");
    if (KrWindowManager *manager = parts.scene().windowManager()) {
        // The scene follows the view's size through the window manager.
        if (KrWidgetHost *view = parts.scene().view())
            check(parts, QObject::connect(view, &KrWidgetHost::SignalResized, manager, &KrWindowManager::SlotEmitResizeEvent),
                  "view::SignalResized");
        // The recipient box comes back from the closed text-chat window into the scene's item.
        const QObject *root = parts.scene().rootObject();
        for (KrChatComboBox *box : root ? root->findChildren<KrChatComboBox *>() : QList<KrChatComboBox *>())
            check(parts, QObject::connect(manager, &KrWindowManager::undockedTextChatPanelClosed, box,
                                          &KrChatComboBox::SlotTextChatUndocked), "undockedTextChatPanelClosed");
        // The preferences dialog's speakerphone, saved changes and showing or hiding.
        Setup *setup = &parts.setup();
        check(parts, QObject::connect(setup, &Setup::SignalSpeakerPhoneToggled, manager,
                                      &KrWindowManager::SlotSpeakerPhoneToggled), "Setup::SignalSpeakerPhoneToggled");
        check(parts, QObject::connect(setup, &Setup::SignalSetupChanged, manager, &KrWindowManager::SlotSetupChanged),
              "Setup::SignalSetupChanged (window manager)");
        check(parts, QObject::connect(setup, &Setup::SignalVisibilityChanged, manager,
                                      &KrWindowManager::SlotPreferencesDialogVisibilityChanged),
              "Setup::SignalVisibilityChanged");
    }
    CorvaViewClient *sharing = parts.neighbours().withSharingClient ? CorvaViewClient::existing() : nullptr;
    if (KrWindowManager *manager = sharing ? parts.scene().windowManager() : nullptr)
        check(parts, QObject::connect(sharing->presentation(), &CorvaViewPresentation::SignalHideAllTq4Windows, manager,
                                      &KrWindowManager::hideAll), "CorvaViewPresentation::SignalHideAllTq4Windows");
    check(parts, QObject::connect(ui.dockChat, &ChatDockWidget::SignalEnableChatWidgetShortcut, window,
                                  &tq4::SlotSetChatShortcutsEnabled), "dockChat::SignalEnableChatWidgetShortcut");
    check(parts, QObject::connect(ui.menuAudio, &QMenu::aboutToShow, window, &tq4::SlotAudioMenuOpening),
          "menuAudio::aboutToShow");
    // "Manage Moderators" is the host's, and only while the call is connected: decided when the
    // local participant enters, and again when the session's call connects or ends (either may
    // come first). The session announces the change before the call-state controller's docks'
    // reset empties the roster, so the decision sees the local participant the sharing client
    // already named; the window's relay and the scene's objects hear the change before this.
    QAction *moderators = ui.actionChange_Moderators;
    MeetingSession *session = &parts.session();
    if (moderators) {
        check(parts, QObject::connect(&parts.roster(), &MeetingRoster::localParticipantEntered, moderators,
                                      [moderators, session](CParticipant *local) {
                                          moderators->setVisible(session->isInCall() && local
                                                                 && local->attribute(EParticipantAttribute::Host));
                                      }),
              "roster::localParticipantEntered");
        ModerationController *moderation = &parts.moderation();
        check(parts, QObject::connect(session, &MeetingSession::inCallChanged, moderators,
                                      [moderators, moderation](bool connected) {
                                          const CParticipant *local = moderation->localParticipantStatus();
                                          moderators->setVisible(connected && local
                                                                 && local->attribute(EParticipantAttribute::Host));
                                      }),
              "MeetingSession::inCallChanged moderators");
    }
}

// The annotation tool, made after the login window's first paint: it hides the window and the
// window manager's panels before it captures, and while it shows, the undocked panels stay above
// it and the window keeps out of the way.
void HubWiring::annotationTool(MainWindowParts &parts, Annotation::AnnotationToolbar *annotation)
{
    if (!annotation)
        return;
    check(parts, QObject::connect(annotation, &Annotation::AnnotationToolbar::SignalHideTq4Now, &parts.window(),
                                  [&parts] { hideClient(parts); }),
          "AnnotationToolbar::SignalHideTq4Now");
    if (KrWindowManager *manager = parts.scene().windowManager())
        check(parts, QObject::connect(annotation, &Annotation::AnnotationToolbar::SignalVisiblityChanged, manager,
                                      [manager, annotation] { manager->setAnnotationToolBarVisible(annotation->isVisible()); }),
              "AnnotationToolbar::SignalVisiblityChanged");
}

void HubWiring::hideClient(MainWindowParts &parts)
{
    if (KrWindowManager *manager = parts.scene().windowManager())
        manager->hideAll();
    else
        parts.window().hide();
}
