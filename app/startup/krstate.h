#pragma once
// KrState: the process-wide start-up state (where the program lies, what it was asked to dial,
// whether it is the first instance and still running) and the pre-start step that settles it.

#include "app/startup/krstatehooks.h"
#include "app/startup/options.h"

#include <QtCore/QObject>
#include <QtCore/QStringList>

class KrState : public QObject
{
    Q_OBJECT
public:
    // What a later start sends the running instance when it has nothing to dial: the running
    // window only comes forward.
    static constexpr char BringForwardMessage[] = "brox";
    // The word that ends the installation folder in the program's folder: installDir() is the
    // program's folder cut before it (the program itself may lie in a sub-folder below).
    static constexpr char InstallFolderMarker[] = "brox";

    static KrStateHooks &hooks();

    static QString exePath(bool forwardSlashes = true);
    static QString exeDir(bool forwardSlashes = true);
    static QString exeName();
    static QString installDir(bool forwardSlashes = true);
    static QString dialString();
    static QString profileName();

    static bool isApplicationRunning();
    static bool isFirstInstance();
    static bool setFirstInstance(bool first);
    static bool isRunAsAdmin();
    static bool isRunAsUser();
    static bool isUpgrade();
    // The dial argument came through the desktop's link handler (a page's link, not typed).
    static bool isFromLink();
    static bool isInstallDriver();

    static QString accountAlias();
    static void setAccountAlias(const QString &alias);
    static void setAccountEmail(const QString &email);

    static void ExitApplication(const QString &reason);
    static void showMessageWithoutApp(const QString &text);

    // Pre-start: program path, working folder, "mod.ini", start options and the dial argument.
    // False means start-up stops.
    static bool preStart(const QStringList &arguments);
    static bool handleOption(const QString &option);
    // The option letters' source decides which of them take effect at once (see Options::Source).
    static QString parseDialString(const QString &text, bool withScheme,
                                   Options::Source source = Options::Source::Outside);

    // Profile names become part of a settings name and of paths.
    static bool isSafeProfileName(const QString &name);
    // The service's test data-server host stored by the options testsvr and testserver.
    static QString testDataServerHost();

    // Forgets everything the pre-start step and later calls set (tests run several starts in one process).
    static void resetForTest();

private:
    static void importModIni(const QString &fileName);
};
