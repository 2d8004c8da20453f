/*
 * Connects the diagnostic and help features in one pass, handing each connection to check, so a
 * failed one is counted and logged while the rest are still made. Most signals end in the
 * diagnostics controller, either in a slot or in a signal it passes on. The dialogs, docks, skin,
 * session table and web service may each be null, which drops only the connections that need them.
 * The form's own actions are used without such a test, so the form must be built first. A second
 * call would double the connections, as none is made unique.
 */
#include "mainwindow/wiring/wiring.h"

#include "app/core/logwindow.h"
#include "app/core/skin.h"
#include "mainwindow/dialogs/dialogabout.h"
#include "mainwindow/dialogs/dialogsupport.h"
#include "mainwindow/mainwindowparts.h"
#include "mainwindow/controllers/diagnosticscontroller.h"
#include "mainwindow/hosts/meetingcallwindowhost.h"
#include "mainwindow/hosts/sessionswindowhost.h"
#include "mainwindow/tq4.h"
#include "widgets/krdockwidget.h"
#include "service/xps.h"
#include "sessions/sessiontableview.h"

#include <QtWidgets/QAction>

// The log window, support, update, language and Help-menu actions; the skin's change; the docks'
// help panels; the About and support dialogs with the web service and each other; the About
// dialog's capture reports, which the troubleshooting page follows through the controller.
void HubWiring::diagnostics(MainWindowParts &parts)
{
    tq4 *window = &parts.window();
    tq4Class &ui = window->form();
    DiagnosticsController *d = &parts.diagnostics();
    DialogAbout *about = parts.aboutDialog();
    DialogSupport *support = parts.supportDialog();

    // Only an existing log window is brought forward; with none, the action does nothing. The
    // controller is the context object, so the connection ends with it.
    check(parts, QObject::connect(ui.actionShowLogWindow, &QAction::triggered, d, [] {
              if (LogWindow *log = LogWindow::existing()) {
                  log->raise();
                  log->showNormal();
              }
          }), "actionShowLogWindow");
    check(parts, QObject::connect(ui.actionCheckForUpdate, &QAction::triggered, d,
                                  &DiagnosticsController::SlotActionCheckForUpdate), "actionCheckForUpdate");
    // The slots take no argument, so the checked state that triggered carries is dropped. Spelling
    // out the pair type lets one loop connect every row.
    const std::pair<QAction *, void (DiagnosticsController::*)()> languages[] = {
        {ui.actionLangEnglish, &DiagnosticsController::SlotActionLangEnglish},
        {ui.actionLangPortuguese, &DiagnosticsController::SlotActionLangPortuguese},
        {ui.actionLangPolish, &DiagnosticsController::SlotActionLangPolish},
        {ui.actionLangNew, &DiagnosticsController::SlotActionLangNew},
        {ui.actionLangChinese, &DiagnosticsController::SlotActionLangChinese},
        {ui.actionLangKorean, &DiagnosticsController::SlotActionLangKorean},
    };
    // The rows share one name, so a logged failure does not tell which language it was.
    for (const auto &language : languages)
        check(parts, QObject::connect(language.first, &QAction::triggered, d, language.second), "language action");
    // These actions share one slot and differ by their data, which is read at the click, not here,
    // so data set later still counts. An action without data passes an empty string.
    for (QAction *language : qAsConst(ui.moreLanguageActions))
        check(parts, QObject::connect(language, &QAction::triggered, d,
                                      [d, language] { d->SlotActionLanguage(language->data().toString()); }),
              "language action");
    const std::pair<QAction *, void (DiagnosticsController::*)()> helpActions[] = {
        {ui.actionWhatsNew, &DiagnosticsController::SlotActionWhatsNew},
        {ui.actionLive_Support, &DiagnosticsController::SlotActionLiveSupport},
        {ui.actionSystemInfo, &DiagnosticsController::SlotActionSystemInfo},
        {ui.actionCallInfo, &DiagnosticsController::SlotActionCallInfo},
        {ui.actionShortcut, &DiagnosticsController::SlotActionShortcut},
    };
    for (const auto &action : helpActions)
        check(parts, QObject::connect(action.first, &QAction::triggered, d, action.second), "help action");
    // A missing dock is skipped and the others are still connected.
    for (KrDockWidget *dock : {ui.dockSessions, ui.dockVideos, ui.dockRecordings}) {
        if (dock)
            check(parts, QObject::connect(dock, &KrDockWidget::SignalHelpPanel, d, &DiagnosticsController::SlotHelpPanel),
                  "KrDockWidget::SignalHelpPanel");
    }
    // Pending crash reports go out once per run, after the session list has been loaded; queued, so
    // that the question about them never runs inside the list's refresh.
    if (SessionTableView *sessions = parts.sessions().tableView())
        check(parts, QObject::connect(sessions, &SessionTableView::SignalListLoadingFinished, d,
                                      [d] { d->SendCrashReports(true); }, Qt::QueuedConnection),
              "SessionTableView::SignalListLoadingFinished");
    // A meeting that connects with a feedback page loads it into the scene's feedback panel.
    check(parts, QObject::connect(&parts.callHost(), &MeetingCallWindowHost::SignalShowFeedback, d,
                                  &DiagnosticsController::SlotMeetingFeedback), "MeetingCallWindowHost::SignalShowFeedback");
    if (Skin *skin = Skin::existing())
        check(parts, QObject::connect(skin, &Skin::SignalNewSkin, d, &DiagnosticsController::SlotNewSkin),
              "Skin::SignalNewSkin");
    // The skin was applied before the window existed (its announcement reached nobody): the window
    // takes it as it connects.
    d->SlotNewSkin();

    if (support) {
        // Showing alone would not help a dialog that is already open but minimised or covered:
        // showNormal restores it, then activateWindow and raise bring it to the front.
        check(parts, QObject::connect(ui.actionSupport, &QAction::triggered, support, [support] {
                  support->showDialog();
                  support->showNormal();
                  support->activateWindow();
                  support->raise();
              }), "actionSupport");
        // Queued, so the support dialog is hidden from the event loop, after the code that emitted
        // the signal has returned.
        check(parts, QObject::connect(support, &DialogSupport::SignalOpenPacketCapture, window,
                                      [support, about, window] {
                                          // Tested before anything is hidden: without an About
                                          // dialog the support dialog stays open.
                                          if (!about)
                                              return;
                                          support->hide();
                                          // The flag is added to those already set and keeps the
                                          // dialog a window of its own, not embedded in a graphics
                                          // scene. Changing flags hides a visible widget, so this
                                          // comes before the call that shows it.
                                          about->setWindowFlags(about->windowFlags() | Qt::BypassGraphicsProxyWidget);
                                          DialogAbout::showAsWindowOf(about, window);
                                      }, Qt::QueuedConnection), "DialogSupport::SignalOpenPacketCapture");
    }
    if (about) {
        check(parts, QObject::connect(about, &DialogAbout::SignalCapturingPackets, d,
                                      &DiagnosticsController::SlotCapturingPackets), "DialogAbout::SignalCapturingPackets");
        // Queued, unlike the capture reports around it: the controller's slot runs once the
        // dialog's emitting code has returned.
        check(parts, QObject::connect(about, &DialogAbout::SignalCrashSendComplete, d,
                                      &DiagnosticsController::SlotCrashSendComplete, Qt::QueuedConnection),
              "DialogAbout::SignalCrashSendComplete");
        // From here on signal is joined to signal: the controller emits its own with the same
        // arguments, so listeners need to know the controller, not the dialog.
        check(parts, QObject::connect(about, &DialogAbout::SignalPacketCaptureStartFailed, d,
                                      &DiagnosticsController::SignalPacketCaptureStartFailed),
              "DialogAbout::SignalPacketCaptureStartFailed");
        check(parts, QObject::connect(about, &DialogAbout::SignalUploadStarted, d,
                                      &DiagnosticsController::SignalUploadStarted), "DialogAbout::SignalUploadStarted");
        check(parts, QObject::connect(about, &DialogAbout::SignalUploadComplete, d,
                                      &DiagnosticsController::SignalUploadComplete), "DialogAbout::SignalUploadComplete");
    }
    if (Xps *xps = Xps::instance()) {
        // Each dialog has its own queued connection to the account information, so either works
        // without the other, and the bracketed names tell the two apart in the log.
        if (about)
            check(parts, QObject::connect(xps, &Xps::SignalXpsAccountInfo, about, &DialogAbout::SlotXpsAccountInfo,
                                          Qt::QueuedConnection), "Xps::SignalXpsAccountInfo (about)");
        if (support) {
            check(parts, QObject::connect(xps, &Xps::SignalXpsAccountInfo, support, &DialogSupport::SlotXpsAccountInfo,
                                          Qt::QueuedConnection), "Xps::SignalXpsAccountInfo (support)");
            check(parts, QObject::connect(xps, &Xps::SignalXpsSupportRequest, support,
                                          &DialogSupport::SlotXpsSupportRequest, Qt::QueuedConnection),
                  "Xps::SignalXpsSupportRequest");
        }
    }
}
