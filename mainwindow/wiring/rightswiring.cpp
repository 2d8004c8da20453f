/*
 * Connects presenting, control, media, lock and moderator rights between the sharing client, the
 * meeting, the service, the window's controls and the scene. Rights events from the sharing client
 * and the service end in the rights controller, while the local moderator state runs from the
 * client's presentation part to the session and from there to the roster. Absent optional parts
 * are skipped one by one, so the rest still works. None of these connections is unique, so each
 * function is meant to run once per set of objects: a second pass would make the slots run twice
 * per signal.
 */
#include "mainwindow/wiring/wiring.h"

#include "app/startup/krevent.h"
#include "app/startup/krstateengine.h"
#include "mainwindow/dialogs/localsendingview.h"
#include "mainwindow/hosts/rightswindowhost.h"
#include "mainwindow/mainwindowparts.h"
#include "mainwindow/controllers/dialcontroller.h"
#include "mainwindow/controllers/datacallcontroller.h"
#include "meeting/meetingroster.h"
#include "meeting/meetingsession.h"
#include "mainwindow/controllers/moderationcontroller.h"
#include "mainwindow/controllers/rightscontroller.h"
#include "qmlui/data/krsessionoptions.h"
#include "service/xps.h"
#include "sharingclient/corvaviewclient.h"

#include <QtWidgets/QAction>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>

void HubWiring::rights(RightsController *rights, ModerationController *moderation, CorvaViewClient *client,
                       DataCallController *calls, MeetingSession *session)
{
    // Both controllers are required: without moderation even the connections that use only the
    // rights controller are left out.
    if (!rights || !moderation)
        return;
    if (client) {
        // Taken directly: the sharing client hands its events over once (CorvaViewEventBridge),
        // including the grants it raises inside the controller's own calls into it.
        CorvaViewPresentation *presentation = client->presentation();
        // Requests come from the client itself and grants from its presentation part, for
        // presentation, control and media alike; the lock state comes from its call part.
        QObject::connect(client, &CorvaViewClient::SignalPresentationRequested, rights,
                         &RightsController::SlotCVPresentationRequested);
        QObject::connect(presentation, &CorvaViewPresentation::SignalPresentationGranted, rights,
                         &RightsController::SlotCVPresentationGranted);
        QObject::connect(client, &CorvaViewClient::SignalControlRequested, rights,
                         &RightsController::SlotCVControlRequested);
        QObject::connect(presentation, &CorvaViewPresentation::SignalControlGranted, rights,
                         &RightsController::SlotCVControlGranted);
        QObject::connect(client, &CorvaViewClient::SignalMediaRequested, rights, &RightsController::SlotCVMediaRequested);
        QObject::connect(presentation, &CorvaViewPresentation::SignalMediaGranted, rights,
                         &RightsController::SlotCVMediaGranted);
        QObject::connect(client->call(), &CorvaViewCall::SignalLockStatus, rights, &RightsController::SlotCVLockStatus);
        // The hang-up is the one signal here that runs from the controller back to the client.
        // Being direct, the slot has finished by the time the controller's emit returns.
        QObject::connect(rights, &RightsController::SignalCVHangUp, presentation, &CorvaViewPresentation::SlotHangUp,
                         Qt::DirectConnection);
        // The library stopped the local presentation (its own stop, a failed capture): the grant
        // is given back, so the meeting and the scene stop showing this client as presenting.
        QObject::connect(client, &CorvaViewClient::SignalStopPresentation, presentation,
                         &CorvaViewPresentation::onStopPresentation);
    }
    if (calls) {
        // The supporter's side: the data-call controller tells the supported participant once it presents.
        QObject::connect(rights, &RightsController::SignalSupportTarget, calls, &DataCallController::setSupportTarget);
        // The controller gets functions, not values: the call GUIDs are read from the data-call
        // controller whenever these run, so a terminal that joins later is seen. Unlike a
        // connection, they are not dropped when that controller is destroyed, so it has to outlive
        // their use.
        rights->setTerminalCalls([calls] { return calls->playbackCallGuid(); },
                                 [calls] { return calls->recorderCallGuid(); });
    }
    if (session && client) {
        // A "moderator" command or the service's answer changes the local right at once.
        CorvaViewPresentation *presentation = client->presentation();
        // The signal serves only as a notice; the value is read from the presentation when the
        // lambda runs. With the session as context object, the connection ends when either side is
        // destroyed.
        QObject::connect(presentation, &CorvaViewPresentation::SignalLocalIsModeratorChanged, session,
                         [session, presentation] { session->setLocalModerator(presentation->isLocalModerator()); });
    }
    if (session)
        QObject::connect(session, &MeetingSession::inCallChanged, rights, [rights](bool inCall) {
            // Only the change to false matters: entering a call passes through here without any
            // effect on the rights.
            if (!inCall)
                rights->SlotCallEnded();
        });
    if (Xps *xps = Xps::instance()) {
        QObject::connect(xps, &Xps::SignalXpsLock, rights, &RightsController::SlotXpsLock);
        QObject::connect(xps, &Xps::SignalXpsUnLock, rights, &RightsController::SlotXpsUnLock);
    }
}

// Second half of the moderator chain: rights() sets the flag on the session, and the session's
// change signal brings it to the roster's entry for the local participant.
void HubWiring::localRoles(MeetingSession &session, MeetingRoster &roster)
{
    // The local participant is looked up at each change, as the roster may have none at that
    // moment. The change is then dropped here and not kept for a participant added later.
    QObject::connect(&session, &MeetingSession::localModeratorChanged, &roster, [&roster](bool moderator) {
        if (CParticipant *local = roster.localParticipant())
            roster.setParticipantAttribute(local, Moderator, moderator);
    });
}

// Connects the window's own controls to the two controllers. Each control may be null and is then
// skipped, but a missing controller stops the whole wiring.
void HubWiring::rightsWindow(MainWindowParts &parts, RightsController *rights, ModerationController *moderation,
                             RightsWindowHost *host, QAction *lock, QAction *autoSupport, QAction *remoteControl,
                             QPushButton *mute, QAction *handRaise, QAction *moderators)
{
    if (!rights || !moderation)
        return;
    // QAction::triggered comes from a user's activation or trigger(), not from setChecked(), so
    // code that only updates a check mark does not run these slots.
    if (lock)
        check(parts, QObject::connect(lock, &QAction::triggered, rights, &RightsController::SlotActionLock), "actionLock");
    if (autoSupport)
        check(parts, QObject::connect(autoSupport, &QAction::triggered, rights, &RightsController::SlotActionAuto_Support_Mode),
              "actionAuto_Support_Mode");
    if (remoteControl)
        check(parts, QObject::connect(remoteControl, &QAction::triggered, rights, &RightsController::SlotActionRemoteControl),
              "actionRemoteControl");
    // The button acts on pressed, so already when it goes down and not on release. It shares its
    // slot with the hand-raise action below.
    if (mute)
        check(parts, QObject::connect(mute, &QPushButton::pressed, moderation, &ModerationController::SlotActionMute),
              "btnMute pressed");
    if (handRaise)
        check(parts, QObject::connect(handRaise, &QAction::triggered, moderation, &ModerationController::SlotActionMute),
              "actionHandRaise");
    if (moderators) {
        // A menu that the action already has is kept. One must exist before the connection below,
        // since its aboutToShow is what starts the filling.
        if (!moderators->menu())
            moderators->setMenu(new QMenu);
        QMenu *menu = moderators->menu();
        // The menu is filled just before each opening, so its entries follow the moderators of
        // that moment and nothing has to update it while it is closed.
        check(parts, QObject::connect(menu, &QMenu::aboutToShow, moderation, [moderation, menu] {
                  moderation->fillModeratorsMenu(menu);
              }),
              "actionChange_Moderators menu");
    }
    Q_UNUSED(host);
}

// Three sources drive the local sending view: the user's action, the bitmaps from the state
// engine's events, and the dial controller's call-controls signal, which leads to the slot that
// destroys the dialog.
void HubWiring::localSendingView(MainWindowParts &parts, LocalSendingView &view, QAction *showSending)
{
    if (showSending)
        check(parts, QObject::connect(showSending, &QAction::triggered, &view, &LocalSendingView::SlotAutoViewLocalBitmap),
              "actionShowSending");
    // The state engine itself must exist by now; only its event object may be missing. Queued
    // delivery lets the emitter go on at once and runs the slot later from the event loop of the
    // view's thread.
    if (KrEvent *events = KrStateEngine::instance()->event())
        check(parts, QObject::connect(events, &KrEvent::SignalLocalBitmap, &view, &LocalSendingView::SlotLocalBitmap,
                                      Qt::QueuedConnection),
              "KrEvent::SignalLocalBitmap");
    check(parts, QObject::connect(&parts.dial(), &DialController::SignalCallControls, &view,
                                  &LocalSendingView::SlotDestroyLocalBitmapDialog),
          "DialController::SignalCallControls local view");
}

// Passes moderation and window state on to the scene's session options; without options there is
// nothing to inform.
void HubWiring::rightsScene(RightsWindowHost &host, ModerationController &moderation, KR::KrSessionOptions *options)
{
    if (!options)
        return;
    // The scene's side column shows the raised hands while the window gives the user that list.
    options->setHandRaiseListShown(moderation.isHandRaiseListShown());
    // The signal reports later changes only, which is why the present value was copied just
    // before; otherwise the scene would keep its own default until the first change.
    QObject::connect(&moderation, &ModerationController::SignalShowHandRaiseList, options,
                     &KR::KrSessionOptions::setHandRaiseListShown);
    // The host's two notices are handed to the options' emit functions. No starting value is
    // passed for them here, unlike for the hand list.
    QObject::connect(&host, &RightsWindowHost::SignalSessionLockedChanged, options,
                     &KR::KrSessionOptions::emitSessionLockedChanged);
    QObject::connect(&host, &RightsWindowHost::SignalSceneRaiseHand, options, &KR::KrSessionOptions::emitRaiseHandChanged);
}
