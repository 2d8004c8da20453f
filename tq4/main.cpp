// The client program tq4: wires the process-wide objects into the start-up sequence.

#include "app/startup/krstartup.h"
#include "app/startup/krstate.h"
#include "app/startup/krstateengine.h"
#include "app/core/kr.h"
#include "app/core/krlog.h"
#include "app/core/krwin.h"
#include "app/diagnostics/crashreport.h"
#include "app/diagnostics/crashreportarchive.h"
#include "app/core/logwindow.h"
#include "app/core/skin.h"
#include "app/startup/tqapp.h"
#include "app/core/krresult.h"
#include "mainwindow/clientversion.h"
#include "mainwindow/hosts/hosts.h"
#include "mainwindow/mainwindowparts.h"
#include "mainwindow/tq4.h"
#include "panels/login/login.h"
#include "preferences/setup.h"
#include "qmlui/scene/krelementmodule.h"
#include "service/krconnection.h"
#include "service/krproxylist.h"
#include "service/xps.h"
#include "telephony/tqphone.h"
#include "widgets/krprogressbar.h"
#include "widgets/krstyle.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>

#include <limits>
#include <memory>

namespace {

// Qt's network-configuration manager, which every QNetworkAccessManager starts, lists the
// machine's network interfaces every 10 s in a thread of its own and tells each manager what it
// found: a wake-up of the whole program every few seconds while it idles. Nothing here reads the
// online state it keeps, and requests go out whatever it says (a program started offline still
// reaches its server once the network is up), so the listing is left to the one Qt makes at the
// start; a poll interval in the environment stays the user's.
void stopNetworkStatusPoll()
{
    if (!qEnvironmentVariableIsSet("QT_BEARER_POLL_TIMEOUT"))
        qputenv("QT_BEARER_POLL_TIMEOUT", QByteArray::number(std::numeric_limits<int>::max()));
}

std::unique_ptr<tqApp> g_app;

bool installCrashReport(const QString &product)
{
    return CrashReport::instance()->install(Kr::userDataDir(), product, QString());
}

// The options dump and crash run in the pre-start step, before start-up installs the reporter;
// they install it first, as start-up would, so that they have a reporter to ask.
bool crashReporterForOption()
{
    return Kr::settingBool(QStringLiteral("pref_crashReport2"), true)
        && installCrashReport(QStringLiteral("TQ4 version %1").arg(ClientVersion()));
}

// A crash report carries the log (already free of secrets) when one is written; reports a crash
// left behind are named in the log.
void attachLogToCrashReports()
{
    CrashReport *reporter = CrashReport::instance();
    if (!reporter->isInstalled())
        return;
    const QString log = LogWindow::instance()->logFileName();
    if (!log.isEmpty())
        reporter->addFile(log, QStringLiteral("Log"));
    const QStringList pending = CrashReport::pendingReports(Kr::userDataDir());
    // The faulting process wrote its backtrace with the linker's names; they are made readable now.
    for (const QString &report : pending)
        CrashReportArchive::demangleReport(report);
    if (!pending.isEmpty())
        KrLog::log(QStringLiteral("CrashReport: %1 report(s) found: %2")
                       .arg(pending.size())
                       .arg(pending.join(QStringLiteral(", "))),
                   0);
}

void installStateHooks()
{
    KrStateHooks &hooks = KrState::hooks();
    hooks.clientVersionDescription = &ClientVersionDescription;
    // These options run before the application object exists, so the program path comes from
    // the pre-start step (Setup::programPath would ask the application object).
    hooks.applyShortcutLinks = [] {
        Setup::setProgramPath(KrState::exePath());
        Setup::applyShortcutLinks();
    };
    hooks.removeLegacyShortcuts = [] {
        Setup::setProgramPath(KrState::exePath());
        Setup::removeLegacyShortcuts();
    };
    hooks.displayName = [](const QString &name) { return Xps::instance()->getDisplayName(name); };
    hooks.accountEmail = [](const QString &text) { return Xps::instance()->setAccountEmail(text); };
    hooks.generateErrorReport = [] {
        crashReporterForOption();
        return CrashReport::instance()->generateErrorReport();
    };
    hooks.crashTest = [] {
        if (crashReporterForOption())
            CrashReport::instance()->crashTest();
    };
}

ClientXpsHost g_xpsHost;
// Everything of the main window's life, from createMainWindow to deleteMainWindow.
std::unique_ptr<MainWindowParts> g_parts;

void installLogProgressWindow()
{
    LogWindow::setProgressWindowFactory([](LogWindow *log) -> QObject * {
        auto *bar = new KrProgressBar(nullptr);
        QObject::connect(bar, &KrProgressBar::SignalFileComplete, log, &LogWindow::SlotFileComplete,
                         Qt::QueuedConnection);
        return bar;
    });
}

} // namespace

int main(int argc, char *argv[])
{
    KrWin::useOneHeap();
    // Before anything makes a network access manager.
    stopNetworkStatusPoll();
    installStateHooks();
    installLogProgressWindow();

    KrStartupServices s;
    s.createSkin = [] { Skin::instance(); };
    s.createStateEngine = [] { KrStateEngine::instance(); };
    s.createXps = [] {
        Xps::instance();
        Xps::setHost(&g_xpsHost);
        KrConnection::setClientVersion(ClientVersion());
    };
    s.reloadAccount = [] { Xps::instance()->reloadAccount(); };
    s.createApplication = [](int &c, char **v) {
        KrElementModule::chooseRendering(c, v);
        g_app.reset(new tqApp(c, v));
    };
    s.createProxyList = [] { KrProxyList::instance(); };
    s.sendMessage = [](const QString &message, int timeoutMs) { return g_app->sendMessage(message, timeoutMs); };
    s.becomeListeningInstance = [] { g_app->isSecondInstance(); };
    s.clientVersion = &ClientVersion;
    s.installCrashReport = [](const QString &product) { installCrashReport(product); };
    s.setThreadName = [](const char *name) { KrWin::setThreadName(name); };
    s.createPhone = [] { return tqphone::instance() != nullptr; };
    s.createMainWindow = [] {
        // The link handler and shortcuts the preferences write name the program as it was started
        // (a link keeps its own path), not the file the link resolves to.
        Setup::setProgramPath(KrState::exePath());
        MainWindowNeighbours neighbours;
        neighbours.application = g_app.get();
        neighbours.proxyList = KrProxyList::instance();
        neighbours.service = Xps::instance();
        neighbours.store = KrStateEngine::existing();
        neighbours.phone = tqphone::existing();
        neighbours.skin = Skin::existing();
        neighbours.crashReport = CrashReport::instance();
        neighbours.serviceHost = &g_xpsHost;
        KrResult<std::unique_ptr<MainWindowParts>> parts = MainWindowParts::build(neighbours);
        if (!parts) {
            KrLog::log(QStringLiteral("tq4: no main window: %1").arg(parts.errorText()), 0);
            return false;
        }
        g_parts = std::move(parts).value();
        return true;
    };
    s.installStyle = [] { QApplication::setStyle(new KrStyle); };
    s.initializeMainWindow = [](const QString &message, const QStringList &arguments, bool restarted) {
        g_parts->initialize(message, arguments, restarted);
        // After the log window has opened its file (queued by the initialisation).
        QTimer::singleShot(0, &attachLogToCrashReports);
    };
    s.firstWindow = []() -> QWidget * {
        if (!g_parts)
            return nullptr;
        for (QWidget *window : {static_cast<QWidget *>(&g_parts->login()), static_cast<QWidget *>(&g_parts->window())})
            if (window->isVisible())
                return window;
        return nullptr;
    };
    s.exec = [] { return QApplication::exec(); };

    s.deleteMainWindow = [] { g_parts.reset(); };
    s.deletePhone = [] { delete tqphone::existing(); };
    s.deleteProxyList = [] { delete KrProxyList::instance(); };
    s.destroyApplication = [] { g_app.reset(); };
    s.deleteXps = [] {
        delete Xps::instance();
        Xps::setHost(nullptr);
    };
    s.stopAndDeleteStateEngine = [] { KrStateEngine::destroyInstance(); };
    s.deleteSkin = [] { Skin::deleteInstance(); };
    return KrStartup::run(argc, argv, s);
}
