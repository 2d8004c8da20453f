// The client program tq4: wires the process-wide objects into the start-up sequence.

#include "app/krstartup.h"
#include "app/krstate.h"
#include "mainwindow/clientversion.h"
#include "mainwindow/tq4.h"
#include "panels/krstyle.h"
#include "telephony/tqphone.h"

#include <QtCore/QThread>
#include <QtWidgets/QApplication>

#include <memory>

namespace {

// TODO(h3-desktop merge): the application object tqApp with its single-instance channel.
std::unique_ptr<QApplication> g_app;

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
    // TODO(h1-prefs merge): Skin::instance / delete. TODO(h3-desktop merge): KrStateEngine::instance,
    // and quit, wait and delete at shutdown. TODO(h6-xps merge): Xps::instance, reloadAccount, delete.
    // TODO(h5-http merge): KrProxyList::instance / delete.
    s.createApplication = [](int &c, char **v) { g_app.reset(new QApplication(c, v)); };
    s.destroyApplication = [] { g_app.reset(); };
    s.sendMessage = [](const QString &, int) { return false; };
    s.clientVersion = &ClientVersion;
    // TODO(h1-prefs merge): KrWin::setThreadName.
    s.setThreadName = [](const char *name) { QThread::currentThread()->setObjectName(QString::fromLatin1(name)); };
    s.createPhone = [] { return tqphone::instance() != nullptr; };
    s.deletePhone = [] { delete tqphone::existing(); };
    s.createMainWindow = [] { return tq4::FactoryCreate(g_app.get()) != nullptr; };
    s.deleteMainWindow = [] { delete tq4::existing(); };
    s.installStyle = [] { QApplication::setStyle(new KrStyle); };
    s.initializeMainWindow = [](const QString &message, const QStringList &arguments, bool restarted) {
        tq4::existing()->Initialize(message, arguments, restarted);
    };
    s.exec = [] { return QApplication::exec(); };
    return KrStartup::run(argc, argv, s);
}
