#include "mainwindow/wiring/wiring.h"

#include "mainwindow/mainwindowparts.h"
#include "mainwindow/meeting/callstatecontroller.h"
#include "mainwindow/meeting/moderationcontroller.h"
#include "mainwindow/tq4.h"
#include "mainwindow/scene/mainscene.h"
#include "sharingclient/annotation/annotationtoolbar.h"
#include "panels/chat/chatdockwidget.h"
#include "panels/participants/cparticipant.h"
#include "panels/participants/participantlistdockwidget.h"
#include "qmlui/data/krsessionoptions.h"
#include "qmlui/scene/krwindowmanager.h"
#include "qmlui/web/krwebview.h"
#include "sharingclient/corvaviewclient.h"

#include <QtWidgets/QAction>
#include <QtWidgets/QMenu>

// The form's actions whose slots the window has today, in the order they are connected. The others
// join with the parts that build their slots:
//   the account's actions (accountwiring.cpp); actionAuto_Support_Mode, actionShowSending (rightswiring.cpp),
//   actionLoadPresenterModule, actionStartPresentation, actionViewPresentation,
//   actionPausePresentation, actionLock, actionRemoteControl (presenting and rights);
//   actionFiles (sessionswiring.cpp), actionDeveloper_Function (diagnostics; the log window,
//   support, update, language and Help-menu actions are in diagnosticswiring.cpp);
//   actionSpeakerPhone, actionEnableVoip, actionAudioWizard, actionPhone (telephony);
//   actionDisconnectAll, actionPlay_Recording (dialling); actionInvite (sessionswiring.cpp);
//   actionHandRaise (moderation); actionUse_Web_Whiteboard
//   (whiteboard relay).
// actionRunAsAdmin stays hidden and unconnected: the client does not restart elevated.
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
}

// The moderators menu fills itself as it opens (rightswiring.cpp); here its action shows only to the
// host of a connected call. Not connected yet: the view's SignalResized to the window manager (the
// scene's host has no such signal); the window manager's undockedTextChatPanelClosed to the chat
// combo box's proxy (not reachable from the hub); the annotation tool's capture and visibility
// rows (whiteboard relay). The sharing client's viewer reaches the scene in sceneViewer.
void HubWiring::lateForm(MainWindowParts &parts)
{
    tq4 *window = &parts.window();
    tq4Class &ui = window->form();
    // The scene's objects exist when it loaded (a test's stand-in scene has none).
    if (KR::KrSessionOptions *options = parts.scene().sessionOptions())
        check(parts, QObject::connect(ui.actionLeave_Meeting, &QAction::triggered, options,
                                      &KR::KrSessionOptions::leaveSessionPromptForEnd), "actionLeave_Meeting");
    // The annotation tool hides the window and the window manager's panels before it captures.
    if (Annotation::AnnotationToolbar *annotation = window->annotationTool())
        check(parts, QObject::connect(annotation, &Annotation::AnnotationToolbar::SignalHideTq4Now, window,
                                      [&scene = parts.scene(), window] {
                                          if (KrWindowManager *manager = scene.windowManager())
                                              manager->hideAll();
                                          else
                                              window->hide();
                                      }),
              "AnnotationToolbar::SignalHideTq4Now");
    // Both web views empty the shared disk cache and reload when the user asks.
    for (KrProxyItem *item : {parts.scene().webView(), parts.scene().feedbackWebView()})
        if (auto *view = qobject_cast<KR::KrWebView *>(item))
            check(parts, QObject::connect(window, &tq4::SignalQmlClearWebCache, view, &KR::KrWebView::SlotClearWebCache),
                  "SignalQmlClearWebCache");
    CorvaViewClient *sharing = parts.neighbours().withSharingClient ? CorvaViewClient::existing() : nullptr;
    if (KrWindowManager *manager = sharing ? parts.scene().windowManager() : nullptr)
        check(parts, QObject::connect(sharing->presentation(), &CorvaViewPresentation::SignalHideAllTq4Windows, manager,
                                      &KrWindowManager::hideAll), "CorvaViewPresentation::SignalHideAllTq4Windows");
    check(parts, QObject::connect(ui.dockChat, &ChatDockWidget::SignalEnableChatWidgetShortcut, window,
                                  &tq4::SlotSetChatShortcutsEnabled), "dockChat::SignalEnableChatWidgetShortcut");
    check(parts, QObject::connect(ui.menuAudio, &QMenu::aboutToShow, window, &tq4::SlotAudioMenuOpening),
          "menuAudio::aboutToShow");
    // "Manage Moderators" is the host's, and only while the call is connected: decided when the
    // local participant enters, and again when the call connects or ends (either may come first).
    QAction *moderators = ui.actionChange_Moderators;
    CallStateController *calls = &parts.callState();
    if (moderators && ui.dockParticipants) {
        check(parts, QObject::connect(ui.dockParticipants, &ParticipantListDockWidget::SignalLocalParticipantEnter, moderators,
                                      [moderators, calls](CParticipant *local) {
                                          moderators->setVisible(calls->isCallConnected() && local
                                                                 && local->attribute(EParticipantAttribute::Host));
                                      }),
              "dockParticipants::SignalLocalParticipantEnter");
        ModerationController *moderation = &parts.moderation();
        check(parts, QObject::connect(calls, &CallStateController::SignalConnectedCall, moderators,
                                      [moderators, moderation](bool connected) {
                                          const CParticipant *local = moderation->localParticipantStatus();
                                          moderators->setVisible(connected && local
                                                                 && local->attribute(EParticipantAttribute::Host));
                                      }),
              "CallStateController::SignalConnectedCall moderators");
    }
}
