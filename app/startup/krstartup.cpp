#include "app/startup/krstartup.h"
#include "app/core/kr.h"
#include "app/startup/krstate.h"
#include "app/startup/options.h"
#include "app/core/krstoragenotices.h"

#include <QtCore/QFileInfo>
#include <QtCore/QPointer>
#include <QtCore/QSettings>
#include <QtCore/QStandardPaths>
#include <QtCore/QTimer>

#include <QtGui/QGuiApplication>
#include <QtGui/QWindow>
#include <QtWidgets/QWidget>

namespace {

template <typename F, typename... A>
void call(const F &f, A &&...args)
{
    if (f)
        f(std::forward<A>(args)...);
}

// Where shutdown begins: everything before this point was created.
enum class Stage { MainWindow, Phone, ProxyList, Application, Xps };

int shutdown(const KrStartupServices &s, Stage from, int exitCode)
{
    switch (from) {
    case Stage::MainWindow:
        call(s.deleteMainWindow);
        // Notices left open when the program ends have no window that would take them along.
        Kr::deleteOpenDialogs();
        [[fallthrough]];
    case Stage::Phone:
        call(s.deletePhone);
        [[fallthrough]];
    case Stage::ProxyList:
        call(s.deleteProxyList);
        [[fallthrough]];
    case Stage::Application:
        call(s.destroyApplication);
        [[fallthrough]];
    case Stage::Xps:
        call(s.deleteXps);
    }
    call(s.stopAndDeleteStateEngine);
    call(s.deleteSkin);
    Kr::setSettingsWritesCoalesced(false);
    Kr::closeSettings();
    return exitCode;
}

// Shows the notices that waited for the application above the window the user meets first, once
// that window is on the screen: a box shown on its own without taking the keyboard is placed
// beneath the window that has it, and one shown over a window not yet placed is placed where the
// window was before the window manager moved it. A window that does not come on the screen in
// time (or none) has them shown as they are.
class PendingNoticesOver : public QObject
{
public:
    static void show(QWidget *window)
    {
        QWindow *handle = window ? window->windowHandle() : nullptr;
        if (!handle || handle->isExposed()) {
            KrStorageNotices::showPending(window);
            return;
        }
        new PendingNoticesOver(window, handle);
    }

private:
    PendingNoticesOver(QWidget *window, QWindow *handle)
        : QObject(QCoreApplication::instance()), m_window(window)
    {
        handle->installEventFilter(this);
        QTimer::singleShot(kLimitMs, this, [this] { showNow(); });
    }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && static_cast<QWindow *>(watched)->isExposed())
            QTimer::singleShot(0, this, [this] { showNow(); });
        return false;
    }
    void showNow()
    {
        if (m_shown)
            return;
        m_shown = true;
        KrStorageNotices::showPending(m_window);
        deleteLater();
    }

    static constexpr int kLimitMs = 3000;
    QPointer<QWidget> m_window;
    bool m_shown = false;
};

// The folders the client keeps its things in, each told once when it cannot be written: the
// client then runs on with what it can write (settings in memory, no log, no autosave there).
void checkUserFolders()
{
    QStringList folders{QFileInfo(Kr::settingsStore() ? Kr::settingsStore()->fileName() : QString()).absolutePath(),
                        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QStringLiteral("/tq5"),
                        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)};
    folders.removeDuplicates();
    for (const QString &folder : qAsConst(folders)) {
        QString reason;
        if (!folder.isEmpty() && !KrStorageNotices::canWriteIn(folder, &reason))
            KrStorageNotices::report(KrStorageNotices::FolderNotWritable, folder, reason);
    }
}

} // namespace

int KrStartup::run(int argc, char **argv, const KrStartupServices &s)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]).trimmed();
        if (!arg.isEmpty())
            arguments << arg;
    }

    Kr::initSettings();
    checkUserFolders();
    call(s.createSkin);
    call(s.createStateEngine);
    call(s.createXps);

    if (!KrState::preStart(arguments))
        return shutdown(s, Stage::Xps, -1);

    call(s.reloadAccount);

    // Qt 5 has a single raster graphics system; there is nothing to select.
    call(s.createApplication, argc, argv);
    // The start sets and writes back many settings at once: each change rewrote the whole file
    // and flushed it to disk. From here on the changes made together are written once.
    Kr::setSettingsWritesCoalesced(true);
    call(s.createProxyList);

    QString message = KrState::dialString();
    if (!message.isEmpty() && !Options::text().isEmpty())
        message += QLatin1Char(':') + Options::text();

    bool restarted = false;
    if (KrState::isRunAsAdmin() || KrState::isRunAsUser()) {
        restarted = true;
        KrState::setFirstInstance(true);
    } else {
        const bool delivered = s.sendMessage
            ? s.sendMessage(message.isEmpty() ? QString::fromLatin1(KrState::BringForwardMessage) : message, 5000)
            : false;
        KrState::setFirstInstance(!delivered);
    }

    if (!KrState::isFirstInstance()) {
        if (message.startsWith(QLatin1String("testcorvaview:\t"), Qt::CaseInsensitive)) {
            // A test start: go on as an extra instance and dial without the "test" marker.
            message.remove(0, 4);
        } else if (Kr::settingBool(QStringLiteral("custom_singleInstanceRunning"), true)) {
            Kr::setSettingsWritesCoalesced(false);
            call(s.destroyApplication);
            return 0;
        }
    }

    if (Kr::settingBool(QStringLiteral("pref_crashReport2"), true))
        call(s.installCrashReport,
             QStringLiteral("TQ4 version %1").arg(s.clientVersion ? s.clientVersion() : QString()));
    call(s.setThreadName, "KR TQ4 Main Thread");
    call(s.becomeListeningInstance);

    if (!s.createPhone || !s.createPhone())
        return shutdown(s, Stage::Phone, -1);
    if (!s.createMainWindow || !s.createMainWindow())
        return shutdown(s, Stage::Phone, -1);

    call(s.installStyle);
    call(s.initializeMainWindow, message, arguments, restarted);
    // What could not be kept on disk so far is told now that boxes can show, above the window the
    // user meets first.
    PendingNoticesOver::show(s.firstWindow ? s.firstWindow() : nullptr);

    QGuiApplication::setQuitOnLastWindowClosed(false);
    // An exit asked for while a start-up box ran its own loop (SIGTERM, for one) closed only that
    // box; the main loop would start afresh and never hear of it.
    if (!KrState::isApplicationRunning())
        return shutdown(s, Stage::MainWindow, 0);
    const int exitCode = s.exec ? s.exec() : 0;
    return shutdown(s, Stage::MainWindow, exitCode);
}
