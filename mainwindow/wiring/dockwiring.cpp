#include "mainwindow/wiring/wiring.h"

#include <QtCore/QPointer>
#include <QtWidgets/QAction>

#include "mainwindow/mainwindowparts.h"
#include "mainwindow/controllers/datacallcontroller.h"
#include "mainwindow/controllers/dialcontroller.h"
#include "mainwindow/controllers/moderationcontroller.h"
#include "mainwindow/tq4.h"
#include "mainwindow/tq4panels.h"
#include "meeting/meetingroster.h"
#include "panels/chat/chatdockwidget.h"
#include "panels/chat/krtextedit.h"
#include "panels/participants/handraisedockwidget.h"
#include "panels/participants/participantlistdockwidget.h"
#include "widgets/krdockwidget.h"
#include "sessions/sessionlistdockwidget.h"

// The docks' help panels are in diagnosticswiring.cpp; the session and recording tables' select,
// join, edit and remove signals in SessionsWindowHost; the participant dock's sharing-list signals
// to the whiteboard window in ParticipantDockHost; a participant's leave reaches the dock from the
// data-call controller (meetingwiring.cpp); "Manage Moderators" follows the local participant
// (formwiring.cpp). The timers' rows are listed in windowwiring.cpp.
void HubWiring::docks(MainWindowParts &parts)
{
    tq4 *window = &parts.window();
    tq4Class &ui = window->form();
    ParticipantListDockWidget *participants = ui.dockParticipants;
    ChatDockWidget *chat = ui.dockChat;
    check(parts, QObject::connect(ui.dockSessions, &QDockWidget::topLevelChanged, window, &tq4::SlotSessionDockFloat,
                                  Qt::QueuedConnection), "dockSessions::topLevelChanged");
    check(parts, QObject::connect(ui.dockVideos, &QDockWidget::topLevelChanged, window, &tq4::SlotVideoDockFloat,
                                  Qt::QueuedConnection), "dockVideos::topLevelChanged");
    check(parts, QObject::connect(ui.dockRecordings, &QDockWidget::topLevelChanged, window, &tq4::SlotRecordingDockFloat,
                                  Qt::QueuedConnection), "dockRecordings::topLevelChanged");
    // A changed list of planned meetings retries a "host" dial that waited for the user's own meeting.
    if (auto *sessions = qobject_cast<SessionListDockWidget *>(ui.dockSessions)) {
        DialController *dial = &parts.dial();
        check(parts, QObject::connect(sessions, &SessionListDockWidget::SignalUpdateSessions, dial,
                                      [dial, sessions] { dial->SlotUpdatePlannedSessions(sessions->sessionCount()); },
                                      Qt::QueuedConnection),
              "dockSessions::SignalUpdateSessions");
    }
    // The chat's list of recipients follows the meeting's roster.
    MeetingRoster *roster = &parts.roster();
    check(parts, QObject::connect(roster, &MeetingRoster::participantLeaving, chat, &ChatDockWidget::SlotParticipantLeave),
          "roster::participantLeaving");
    check(parts, QObject::connect(roster, &MeetingRoster::participantUpdated, chat, &ChatDockWidget::SlotParticipantUpdate),
          "roster::participantUpdated");
    check(parts, QObject::connect(roster, &MeetingRoster::participantEntered, chat, &ChatDockWidget::SlotParticipantEnter,
                                  Qt::DirectConnection),
          "roster::participantEntered");
    check(parts, QObject::connect(roster, &MeetingRoster::initialized, chat, [chat, participants] { chat->SlotInit(participants); }),
          "roster::initialized");
    check(parts, QObject::connect(roster, &MeetingRoster::conversationRestored, chat, &ChatDockWidget::SlotConversationRestored),
          "roster::conversationRestored");
    check(parts, QObject::connect(participants, QOverload<bool>::of(&ParticipantListDockWidget::SignalUpdateActionsWidget),
                                  window, &tq4::SlotUpdateActionsWidget), "dockParticipants::SignalUpdateActionsWidget");
    check(parts, QObject::connect(ui.editChatInput, &KrTextEdit::SignalEnterPressed, chat, &ChatDockWidget::SlotEnterPressed),
          "editChatInput::SignalEnterPressed");
    check(parts, QObject::connect(&parts.dataCalls(), &DataCallController::SignalChatRules, chat,
                                  [chat](bool privateRight, bool publicRight) { chat->setChatRules(privateRight, publicRight); }),
          "dataCalls::SignalChatRules");
    // A moderator in a conference with voice gets the hand-raise list: the data call's presenter
    // state and the call's rights decide, the moderation controller keeps the one flag, and the
    // hand-raise list's menu action and its toggle follow. The list and its auto-accept box live
    // in the scene, which shows them; the form's dock around them is only ever put away here (shown,
    // it would be an empty window of its own).
    ModerationController *moderation = &parts.moderation();
    check(parts, QObject::connect(&parts.dataCalls(), &DataCallController::SignalShowHandRaiseList, moderation,
                                  &ModerationController::SlotShowHandRaiseList),
          "dataCalls::SignalShowHandRaiseList");
    check(parts, QObject::connect(&parts.dial(), &DialController::SignalCallControls, moderation,
                                  [moderation](const CallControls &controls) {
                                      moderation->SlotShowHandRaiseList(controls.handRaises);
                                  }),
          "dial::SignalCallControls (hand-raise list)");
    QPointer<HandRaiseDockWidget> hands = ui.dockHandRaise;
    QAction *handList = ui.actionHandList;
    check(parts, QObject::connect(moderation, &ModerationController::SignalShowHandRaiseList, window,
                                  [window, hands, handList](bool show) {
                                      window->panels().setHandRaiseListRight(show);
                                      handList->setVisible(show);
                                      handList->setEnabled(show);
                                      if (hands && !show)
                                          hands->hide();
                                  }),
          "ModerationController::SignalShowHandRaiseList");
}
