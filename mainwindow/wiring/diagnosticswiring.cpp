#include "mainwindow/wiring/wiring.h"

#include "app/core/logwindow.h"
#include "app/core/skin.h"
#include "mainwindow/dialogs/dialogabout.h"
#include "mainwindow/dialogs/dialogsupport.h"
#include "mainwindow/mainwindowparts.h"
#include "mainwindow/meeting/diagnosticscontroller.h"
#include "mainwindow/tq4.h"
#include "service/xps.h"

#include <QtWidgets/QAction>

// The log window, support, update and language actions; the skin's change; the About and support
// dialogs with the web service and each other.
void HubWiring::diagnostics(MainWindowParts &parts)
{
    tq4 *window = &parts.window();
    tq4Class &ui = window->form();
    DiagnosticsController *d = &parts.diagnostics();
    DialogAbout *about = parts.aboutDialog();
    DialogSupport *support = parts.supportDialog();

    check(parts, QObject::connect(ui.actionShowLogWindow, &QAction::triggered, d, [] {
              if (LogWindow *log = LogWindow::existing()) {
                  log->raise();
                  log->showNormal();
              }
          }), "actionShowLogWindow");
    check(parts, QObject::connect(ui.actionCheckForUpdate, &QAction::triggered, d,
                                  &DiagnosticsController::SlotActionCheckForUpdate), "actionCheckForUpdate");
    const std::pair<QAction *, void (DiagnosticsController::*)()> languages[] = {
        {ui.actionLangEnglish, &DiagnosticsController::SlotActionLangEnglish},
        {ui.actionLangPortuguese, &DiagnosticsController::SlotActionLangPortuguese},
        {ui.actionLangPolish, &DiagnosticsController::SlotActionLangPolish},
        {ui.actionLangNew, &DiagnosticsController::SlotActionLangNew},
        {ui.actionLangChinese, &DiagnosticsController::SlotActionLangChinese},
        {ui.actionLangKorean, &DiagnosticsController::SlotActionLangKorean},
    };
    for (const auto &language : languages)
        check(parts, QObject::connect(language.first, &QAction::triggered, d, language.second), "language action");
    if (Skin *skin = Skin::existing())
        check(parts, QObject::connect(skin, &Skin::SignalNewSkin, d, &DiagnosticsController::SlotNewSkin),
              "Skin::SignalNewSkin");

    if (support) {
        check(parts, QObject::connect(ui.actionSupport, &QAction::triggered, support, [support] {
                  support->showDialog();
                  support->showNormal();
                  support->activateWindow();
                  support->raise();
              }), "actionSupport");
        check(parts, QObject::connect(support, &DialogSupport::SignalOpenPacketCapture, window,
                                      [support, about, window] {
                                          if (!about)
                                              return;
                                          support->hide();
                                          about->setWindowFlags(about->windowFlags() | Qt::BypassGraphicsProxyWidget);
                                          DialogAbout::showAsWindowOf(about, window);
                                      }, Qt::QueuedConnection), "DialogSupport::SignalOpenPacketCapture");
    }
    if (about) {
        check(parts, QObject::connect(about, &DialogAbout::SignalCapturingPackets, d,
                                      &DiagnosticsController::SlotCapturingPackets), "DialogAbout::SignalCapturingPackets");
        check(parts, QObject::connect(about, &DialogAbout::SignalCrashSendComplete, d,
                                      &DiagnosticsController::SlotCrashSendComplete, Qt::QueuedConnection),
              "DialogAbout::SignalCrashSendComplete");
    }
    if (Xps *xps = Xps::instance()) {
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
