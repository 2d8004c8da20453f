#include "mainwindow/hosts/callstatewindowhost.h"
#include "mainwindow/hosts/sessionswindowhost.h"
#include "mainwindow/mainwindowparts.h"
#include "mainwindow/controllers/callstatecontroller.h"
#include "mainwindow/controllers/datacallcontroller.h"
#include "mainwindow/controllers/rightscontroller.h"
#include "mainwindow/scene/mainscene.h"
#include "qmlui/data/krsessionoptions.h"
#include "mainwindow/tq4.h"
#include "mainwindow/tq4actionbuttons.h"
#include "mainwindow/tq4class.h"
#include "mainwindow/wiring/wiring.h"

#include "service/xps.h"
#include "widgets/krpushbutton.h"

#include <QtWidgets/QAction>
#include <QtWidgets/QPushButton>

void HubWiring::sessionsScene(MainWindowParts &parts)
{
    DialogRecord *recorder = parts.sessions().recorder();
    KR::KrSessionOptions *options = parts.scene().sessionOptions();
    if (!recorder || !options)
        return;
    // Every embedded page hears of a recording stopped here, the room pages and the session list
    // made later too: each page follows the session facade's scripts from its completion until it
    // leaves the portal.
    check(parts,
          QObject::connect(recorder, &DialogRecord::SignalCallJS, options, &KR::KrSessionOptions::SlotCallJS,
                           Qt::UniqueConnection),
          "DialogRecord::SignalCallJS");
}

void HubWiring::sessions(MainWindowParts &parts)
{
    SessionsWindowHost *host = &parts.sessions();
    host->attachDocks();
    if (DialogRecord *recorder = host->recorder()) {
        // A recorder or playback terminal entering or leaving the data call, its presentation
        // right and the end of the call all reach the window's one recording state (queued),
        // which confirms the start or end to the recorder.
        CallStateController *calls = &parts.callState();
        parts.callStateHost().setRecorder(recorder);
        const auto recordStarted = [calls](bool started) { calls->SlotRecordStarted(started); };
        const auto playbackStarted = [calls](bool started) { calls->SlotPlaybackStarted(started); };
        check(parts, QObject::connect(calls, &CallStateController::SignalRecordStarted, calls, recordStarted, Qt::QueuedConnection),
              "CallState::SignalRecordStarted");
        check(parts, QObject::connect(calls, &CallStateController::SignalPlaybackStarted, calls, playbackStarted,
                                      Qt::QueuedConnection),
              "CallState::SignalPlaybackStarted");
        check(parts, QObject::connect(&parts.dataCalls(), &DataCallController::SignalRecordStarted, calls, recordStarted,
                                      Qt::QueuedConnection),
              "DataCall::SignalRecordStarted");
        check(parts, QObject::connect(&parts.dataCalls(), &DataCallController::SignalPlaybackStarted, calls, playbackStarted,
                                      Qt::QueuedConnection),
              "DataCall::SignalPlaybackStarted");
        check(parts, QObject::connect(&parts.rights(), &RightsController::SignalRecordStarted, calls, recordStarted,
                                      Qt::QueuedConnection),
              "Rights::SignalRecordStarted");
        check(parts, QObject::connect(&parts.rights(), &RightsController::SignalPlaybackStarted, calls, playbackStarted,
                                      Qt::QueuedConnection),
              "Rights::SignalPlaybackStarted");
    }
    // The Files action opens the one file manager (host accounts only).
    if (QAction *files = parts.window().form().actionFiles)
        check(parts, QObject::connect(files, &QAction::triggered, host, [host] { host->showFileManager(); }),
              "actionFiles::triggered");
    tq4 *window = &parts.window();
    check(parts, QObject::connect(window->form().actionInvite, &QAction::triggered, window, &tq4::SlotActionInvite),
          "actionInvite");
    if (Xps *xps = host->xps())
        check(parts, QObject::connect(xps, &Xps::SignalXPSRecorderCommandTimeOut, window,
                                      &tq4::SlotXpsRecorderCommandTimeOut, Qt::QueuedConnection),
              "Xps::SignalXPSRecorderCommandTimeOut");
    // The meeting buttons (add, invite, host) reach the window's slots from their creation on
    // (Tq4ActionButtons): the first button pass comes after this wiring.
}
