#include "mainwindow/hosts/sessionswindowhost.h"
#include "mainwindow/mainwindowparts.h"
#include "mainwindow/meeting/callstatecontroller.h"
#include "mainwindow/scene/mainscene.h"
#include "qmlui/web/krwebview.h"
#include "mainwindow/tq4.h"
#include "mainwindow/tq4actionbuttons.h"
#include "mainwindow/tq4class.h"
#include "mainwindow/wiring/wiring.h"

#include "service/xps.h"
#include "widgets/krpushbutton.h"

#include <QtWidgets/QAction>
#include <QtWidgets/QPushButton>

void HubWiring::sessions(MainWindowParts &parts)
{
    SessionsWindowHost *host = &parts.sessions();
    host->attachDocks();
    if (DialogRecord *recorder = host->recorder()) {
        CallStateController *calls = &parts.callState();
        check(parts, QObject::connect(calls, &CallStateController::SignalRecordStarted, recorder,
                                      [recorder](bool started) { recorder->SlotRecordStartConfirmed(started, false); }),
              "CallState::SignalRecordStarted");
        check(parts, QObject::connect(calls, &CallStateController::SignalPlaybackStarted, recorder,
                                      [recorder](bool started) { recorder->SlotPlayStartConfirmed(started, false); }),
              "CallState::SignalPlaybackStarted");
        // Every embedded page hears of a recording stopped here.
        for (KrProxyItem *item : {parts.scene().webView(), parts.scene().feedbackWebView()})
            if (auto *view = qobject_cast<KR::KrWebView *>(item))
                check(parts, QObject::connect(recorder, &DialogRecord::SignalCallJS, view, &KR::KrWebView::callJS),
                      "DialogRecord::SignalCallJS");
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
    const Tq4ActionButtons &buttons = parts.window().actionButtons();
    const struct
    {
        Tq4ActionButtons::Button button;
        void (SessionsWindowHost::*action)();
        const char *name;
    } rows[] = {
        {Tq4ActionButtons::HostSession, &SessionsWindowHost::actionHostSession, "HostSession::clicked"},
        {Tq4ActionButtons::Invite, &SessionsWindowHost::actionInvite, "Invite::clicked"},
        {Tq4ActionButtons::AddSession, &SessionsWindowHost::actionAddSession, "AddSession::clicked"},
    };
    for (const auto &row : rows) {
        QPushButton *button = buttons.button(row.button);
        if (!button)
            continue;
        const auto action = row.action;
        check(parts, QObject::connect(button, &QPushButton::clicked, host, [host, action] { (host->*action)(); }),
              row.name);
    }
}
