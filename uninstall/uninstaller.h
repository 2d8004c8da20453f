#pragma once
// Uninstaller: removes the client from this computer. It stops a running client and tray agent
// (first politely through the client's single-instance channel, then, with the user's consent,
// by signal), removes the desktop integration the client registered and the install record,
// optionally resets the preferences (keeping the two location identifiers), lets the client
// clean up after itself ("tq4 -uninstall") and deletes the files that the install record lists
// in the installation folder. Every step is written to "log-uninstall.txt".
//
// The install record is the one the client keeps (KrWin::installRecordPath("corvaview")); the
// installer adds to it the key "InstalledFiles": the files and folders it put into the
// installation folder, relative to that folder. Nothing else in the folder is touched.

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include "uninstall/uninstalllog.h"
#include "uninstall/uninstallprompts.h"

class QSettings;

class Uninstaller
{
public:
    // Exit codes of the program.
    enum ExitCode { Done = 0, Cancelled = -1, ClientNotFound = -2, WouldNotQuit = -3 };

    // folder: the installation folder (see installFolder()).
    Uninstaller(const QString &folder, UninstallPrompts *prompts);

    // The folder of the running program, or the folder named by the environment variable
    // "CORVAVIEW_INSTALL_DIR" when it is set.
    static QString installFolder();

    // The whole run; returns the exit code. arguments: the program's command line, for the log.
    int run(const QStringList &arguments);

    // How long a polite exit request is given (5000 ms) and how long a terminated process is
    // given before it is killed (3000 ms); tests shorten them.
    void setWaits(int politeMs, int terminateMs);

    QString clientPath() const;
    QString trayPath() const;
    // Processes of this user whose program is exactly this file (/proc/<pid>/exe).
    static QList<qint64> findProcessesByPath(const QString &path);

    // Reads the install record (KrWin::installRecordPath("corvaview")): the files to remove.
    void readInstallRecord();
    bool findRunningComponents();
    bool stopRunningComponents();
    int cleanRegistry(bool removePreferences);
    int cleanInstallFolder();

    UninstallLog &log() { return m_log; }

private:
    struct Component {
        QString name; // as logged ("TQ4", "Tray")
        QString title; // the window title of the design, used as its name in the log
        QString path;
        bool running = false;
    };

    bool findProcess(Component &c);
    bool sendExit(const Component &c);
    void forceExit(const Component &c);
    // Waits up to ms for every running component to end; true when none runs any more.
    bool waitForExit(int ms);
    void removeDesktopIntegration();
    void resetPreferences();
    void removeStoredSecrets(QSettings &store);
    bool removeListedEntry(const QString &entry, int &deleted, int &failed);

    QString m_folder;
    UninstallPrompts *m_prompts;
    UninstallLog m_log;
    Component m_client;
    Component m_tray;
    int m_politeMs = 5000;
    int m_terminateMs = 3000;
    QString m_recordPath;
    QStringList m_installedFiles;
    QStringList m_integrationFiles;
};
