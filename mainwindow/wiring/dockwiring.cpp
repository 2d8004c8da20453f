#include "mainwindow/wiring/wiring.h"

#include "mainwindow/mainwindowparts.h"
#include "mainwindow/meeting/datacallcontroller.h"
#include "mainwindow/tq4.h"
#include "panels/chat/chatdockwidget.h"
#include "panels/chat/krtextedit.h"
#include "panels/participants/participantlistdockwidget.h"
#include "panels/widgets/krdockwidget.h"

// The docks' help panels are in diagnosticswiring.cpp. Not connected yet (their slots or senders
// come with later parts): the sessions, videos and recordings docks' SignalUpdateSessions -> SlotUpdatePlannedSessions
// and their table views' select, join, edit and remove signals (the form's library docks are
// plain docks until the sessions part gives them their own classes); the participant dock's
// SignalLocalParticipantEnter shows "Manage Moderators" (formwiring.cpp); its
// SignalParticipantAddedToList and SignalParticipantRemovedFromList -> the whiteboard window; the
// window's SignalParticipantLeave -> SlotParticipantLeave, then -> dockParticipants
// SlotParticipantLeave (a leave reaches the dock from the data-call controller meanwhile). The
// timers' rows are listed in windowwiring.cpp.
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
    check(parts, QObject::connect(participants, &ParticipantListDockWidget::SignalParticipantLeave, chat,
                                  &ChatDockWidget::SlotParticipantLeave), "dockParticipants::SignalParticipantLeave");
    check(parts, QObject::connect(participants, &ParticipantListDockWidget::SignalParticipantUpdate, chat,
                                  &ChatDockWidget::SlotParticipantUpdate), "dockParticipants::SignalParticipantUpdate");
    check(parts, QObject::connect(participants, &ParticipantListDockWidget::SignalParticipantEnter, chat,
                                  &ChatDockWidget::SlotParticipantEnter, Qt::DirectConnection),
          "dockParticipants::SignalParticipantEnter");
    check(parts, QObject::connect(participants, &ParticipantListDockWidget::SignalInit, chat, &ChatDockWidget::SlotInit),
          "dockParticipants::SignalInit");
    check(parts, QObject::connect(participants, QOverload<bool>::of(&ParticipantListDockWidget::SignalUpdateActionsWidget),
                                  window, &tq4::SlotUpdateActionsWidget), "dockParticipants::SignalUpdateActionsWidget");
    check(parts, QObject::connect(ui.editChatInput, &KrTextEdit::SignalEnterPressed, chat, &ChatDockWidget::SlotEnterPressed),
          "editChatInput::SignalEnterPressed");
    check(parts, QObject::connect(&parts.dataCalls(), &DataCallController::SignalChatRules, chat,
                                  [chat](bool privateRight, bool publicRight) { chat->setChatRules(privateRight, publicRight); }),
          "dataCalls::SignalChatRules");
}
