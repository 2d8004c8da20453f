// The client program tq4: wires the process-wide objects into the start-up sequence.

#include "app/krstartup.h"
#include "app/krstate.h"
#include "app/krstateengine.h"
#include "app/tqapp.h"
#include "mainwindow/clientversion.h"
#include "mainwindow/tq4.h"
#include "panels/krstyle.h"
#include "telephony/tqphone.h"

#include <QtCore/QThread>
#include <QtWidgets/QApplication>

#include <memory>

namespace {

std::unique_ptr<tqApp> g_app;

void installStateHooks()
{
    KrStateHooks &hooks = KrState::hooks();
    hooks.clientVersionDescription = &ClientVersionDescription;
    // TODO(h1-prefs merge): Skin::setSkin and the brand's web host; Setup::applyShortcutLinks and
    // Setup::removeLegacyShortcuts. TODO(h6-xps merge): Xps::getDisplayName and Xps::setAccountEmail.
}

} // namespace

int main(int argc, char *argv[])
{
    installStateHooks();

    KrStartupServices s;
    // TODO(h1-prefs merge): Skin::instance / delete. TODO(h6-xps merge): Xps::instance, reloadAccount, delete.
    // TODO(h5-http merge): KrProxyList::instance / delete.
    s.createStateEngine = [] { KrStateEngine::instance(); };
    s.stopAndDeleteStateEngine = [] { KrStateEngine::destroyInstance(); };
    s.createApplication = [](int &c, char **v) { g_app.reset(new tqApp(c, v)); };
    s.destroyApplication = [] { g_app.reset(); };
    s.sendMessage = [](const QString &message, int timeoutMs) { return g_app->sendMessage(message, timeoutMs); };
    s.becomeListeningInstance = [] { g_app->isSecondInstance(); };
    s.clientVersion = &ClientVersion;
    // TODO(h1-prefs merge): KrWin::setThreadName.
    s.setThreadName = [](const char *name) { QThread::currentThread()->setObjectName(QString::fromLatin1(name)); };
    s.createPhone = [] { return tqphone::instance() != nullptr; };
    s.deletePhone = [] { delete tqphone::existing(); };
    // TODO(h2-spine): the main window's constructor starts the store's thread, registers itself with
    // tqApp::setMainWindow and connects messageReceived; done here until it does.
    s.createMainWindow = [] {
        KrStateEngine::instance()->startThread();
        tq4 *window = tq4::FactoryCreate(g_app.get());
        if (window) {
            g_app->setMainWindow(window);
            QObject::connect(g_app.get(), &QtSingleApplication::messageReceived, window, &tq4::SlotBrowserDial);
        }
        return window != nullptr;
    };
    s.deleteMainWindow = [] {
        if (g_app)
            g_app->clearMainWindow();
        delete tq4::existing();
    };
    s.installStyle = [] { QApplication::setStyle(new KrStyle); };
    s.initializeMainWindow = [](const QString &message, const QStringList &arguments, bool restarted) {
        tq4::existing()->Initialize(message, arguments, restarted);
    };
    s.exec = [] { return QApplication::exec(); };
    return KrStartup::run(argc, argv, s);
}
