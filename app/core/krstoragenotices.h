#pragma once
// KrStorageNotices: tells the user that the client could not keep something on disk: a folder it
// cannot write, a full disk, a log folder that is a file, settings that had to be reset. Each
// notice is told once per run (per kind and place) in a box that does not stop the client, and
// goes to the log and to standard error. What is reported before the application can show a box
// (the settings are read first of all) waits for showPending(); later reports show at once. Any
// thread may report; the box is shown on the application's thread.

#include <QtCore/QCoreApplication>
#include <QtCore/QString>
#include <QtCore/QStringList>

class QWidget;

class KrStorageNotices
{
    Q_DECLARE_TR_FUNCTIONS(KrStorageNotices)

public:
    enum Kind {
        FolderNotWritable, // place: the folder; detail: the system's reason
        DiskFull,          // place: the file that could not be written
        LogFolderIsFile,   // place: the log folder's path
        LogNotWritable,    // place: the log folder; detail: the system's reason
        SettingsReset,     // place: the settings file; detail: where the old file was put aside
        SettingsUnreadable, // place: the settings file (it could not be put aside)
        FileNotSaved,       // place: the file that was kept as it was; detail: the reason
        SettingsRepaired    // place: the settings file; detail: where the damaged file was copied
    };
    enum SettingsProblem { SettingsTooLarge, SettingsNotASettingsFile, SettingsCannotBeRead, SettingsDamaged };

    // Reports a notice; one already told for this kind and place is not told again.
    static void report(Kind kind, const QString &place, const QString &detail = QString());
    // The settings' problem, told with the reset notice (kept until the notice is shown).
    static void setSettingsProblem(SettingsProblem problem);
    // Shows what waited for the application, each box above over (kept with it) when given; from
    // then on notices show as they come.
    static void showPending(QWidget *over = nullptr);
    // The notice's text in the current language.
    static QString text(Kind kind, const QString &place, const QString &detail);

    // A file write failed: a full disk (little or no room left where path lies) is reported as
    // such; otherwise nothing is told here. True when it was the full disk.
    static bool reportIfDiskFull(const QString &path);
    // Whether the file system holding path has (next to) no room left.
    static bool isDiskFull(const QString &path);
    // Whether a file can be created in folder (creating the folder when missing); the reason in
    // reason when it cannot.
    static bool canWriteIn(const QString &folder, QString *reason = nullptr);

    // The texts reported so far this run, shown or still waiting (tests), and a fresh start (tests).
    static QStringList toldTexts();
    static void resetForTest();
};
