#pragma once
// KrWin: the client's dealings with the operating system that are not user interface: OS name,
// thread names, the administrator test, idle time, desktop integration (URL scheme handler,
// ".krd" document type, shortcuts, install record), starting programs and environment values.
// On Linux the desktop integration follows the freedesktop standards under the user's
// XDG folders.

#include <QtCore/QObject>
#include <QtCore/QStringList>
#include <QtGui/qwindowdefs.h>

class KrWin : public QObject
{
    Q_OBJECT
public:
    static KrWin *instance();

    // --- OS and process probes ---
    static QString osName();
    // Makes every thread allocate from the one process heap, and keeps freed blocks of up to
    // tens of megabytes in it for reuse. Called first thing in main, before any thread starts.
    // Tunes the C library's allocator only: programs linked with the client's allocator
    // (kr_client_allocator in cmake/KrBuild.cmake) and sanitizer builds are not affected.
    static void useOneHeap();
    // Names the calling thread (visible to debuggers and in /proc); at most 15 bytes are kept.
    static long setThreadName(const char *name);
    static int checkUserAdmin();
    static int isUserAdmin(bool &admin);
    static int idleSeconds();
    static QString memoryText();

    // --- Desktop integration ---
    // The handler's command line puts linkOption() before the link, so the program can tell a link
    // from an argument the user typed.
    static int registerProtocol(const QString &protocol, const QString &description, const QString &programPath);
    static QString linkOption();
    static int unregisterProtocol(const QString &protocol);
    static int registerUninstall(const QString &entryKey, const QString &installFolder, const QString &iconFile,
                                 const QString &uninstallFile, const QString &displayName);
    // The install record of an entry, read by Uninstall.
    static QString installRecordPath(const QString &entryKey);
    static QString protocolDesktopFile(const QString &protocol);
    static QString krdMimeFile();

    // --- Programs ---
    static long launchProgram(WId parent, const QString &folder, const QString &fileName, const QStringList &args,
                              bool elevate, bool wait);
    static long startProgram(WId parent, const QString &folder, const QString &fileName, const QStringList &args,
                             bool elevate);
    static void shellOpenInThread(const QString &target, int option);
    // False when the system-information tool is not installed or did not start.
    static bool openSystemInformation();
    static void openRecordingDevices();
    static void openSoundControlPanel(int page);

    // --- Folders, environment and shortcuts ---
    static QString environmentValue(const QString &name);
    static QString systemFolder();
    // The folder for "Desktop", "Programs", "Start Menu" or "Startup", followed by the suffix.
    static QString shellFolder(const QString &folderName, const QString &suffix, bool allUsers);
    static long linkInFolder(const QString &target, const QString &folderName, const QString &linkName, bool add,
                             bool allUsers);
    static long updateLink(const QString &target, const QString &folderName, const QString &linkName, bool add,
                           bool allUsers);
    static long setDesktopLink(const QString &linkName, const QString &target, bool add, bool allUsers);
    static long setProgramsLink(const QString &linkName, const QString &target, bool add);
    static long setStartupLink(const QString &linkName, const QString &target, bool add);

private:
    KrWin();
};
