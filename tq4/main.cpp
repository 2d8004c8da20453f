// The client program tq4: wires the process-wide objects into the start-up sequence.

#include "app/startup/krstartup.h"
#include "app/startup/krstate.h"
#include "app/startup/krstateengine.h"
#include "app/core/krwin.h"
#include "app/core/logwindow.h"
#include "app/core/pref.h"
#include "app/core/skin.h"
#include "app/startup/tqapp.h"
#include "mainwindow/clientversion.h"
#include "mainwindow/tq4.h"
#include "panels/krprogressbar.h"
#include "panels/krstyle.h"
#include "preferences/setup.h"
#include "service/krconnection.h"
#include "service/krproxylist.h"
#include "service/xps.h"
#include "telephony/tqphone.h"

#include <QtWidgets/QApplication>

#include <memory>

namespace {

std::unique_ptr<tqApp> g_app;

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
    // Crash reporting (dump, crash and the reporter installed at start) joins with its own library.
}

void installLogProgressWindow()
{
    LogWindow::setProgressWindowFactory([]() -> QObject * { return new KrProgressBar(nullptr); });
}

} // namespace

int main(int argc, char *argv[])
{
    installStateHooks();
    installLogProgressWindow();

    KrStartupServices s;
    s.createSkin = [] { Skin::instance(); };
    s.createStateEngine = [] { KrStateEngine::instance(); };
    s.createXps = [] {
        Xps::instance();
        KrConnection::setClientVersion(ClientVersion());
    };
    s.reloadAccount = [] { Xps::instance()->reloadAccount(); };
    s.createApplication = [](int &c, char **v) { g_app.reset(new tqApp(c, v)); };
    s.createProxyList = [] { KrProxyList::instance(); };
    s.sendMessage = [](const QString &message, int timeoutMs) { return g_app->sendMessage(message, timeoutMs); };
    s.becomeListeningInstance = [] { g_app->isSecondInstance(); };
    s.clientVersion = &ClientVersion;
    s.setThreadName = [](const char *name) { KrWin::setThreadName(name); };
    s.createPhone = [] { return tqphone::instance() != nullptr; };
    s.createMainWindow = [] {
        // Every preference has its default before the main window reads any.
        Setup::registerPreferences();
        tq4 *window = tq4::FactoryCreate(g_app.get());
        if (!window)
            return false;
        // The preferences live as long as the window; they ask for proxy credentials on a 407.
        auto *setup = new Setup(window);
        QObject::connect(KrProxyList::instance(), &KrProxyList::SignalPromptForCredentials, setup,
                         &Setup::SlotPromptForCredentials);
        QObject::connect(setup, &Setup::SignalPromptHasNewCredentials, KrProxyList::instance(),
                         &KrProxyList::SlotPromptHasNewCredentials);
        return true;
    };
    s.installStyle = [] { QApplication::setStyle(new KrStyle); };
    s.initializeMainWindow = [](const QString &message, const QStringList &arguments, bool restarted) {
        tq4::existing()->Initialize(message, arguments, restarted);
    };
    s.exec = [] { return QApplication::exec(); };

    s.deleteMainWindow = [] {
        delete tq4::existing();
        // The preference registrations belong to the preferences dialog, which leaves with the window.
        Pref::clearAll();
    };
    s.deletePhone = [] { delete tqphone::existing(); };
    s.deleteProxyList = [] { delete KrProxyList::instance(); };
    s.destroyApplication = [] { g_app.reset(); };
    s.deleteXps = [] { delete Xps::instance(); };
    s.stopAndDeleteStateEngine = [] { KrStateEngine::destroyInstance(); };
    s.deleteSkin = [] { Skin::deleteInstance(); };
    return KrStartup::run(argc, argv, s);
}
