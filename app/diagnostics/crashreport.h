#pragma once
// CrashReport: the client's binding of the crash reporter, a library loaded by name at run time.
// Start-up installs it (when pref_crashReport2 is on) with the report folder and subject; reports
// can then be asked for on demand, and a fault leaves one in the report folder.

#include "corvaview/base/cdllmodule.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

class CrashReport : public KR::CDLLModule
{
public:
    // The library to load; by default the crash reporter beside the program.
    explicit CrashReport(const QString &libraryName = defaultLibraryName());
    ~CrashReport() override;

    // The process-wide reporter, created on first use and destroyed at process exit.
    static CrashReport *instance();
    static QString defaultLibraryName();

    // Unloads a library loaded before, loads the named one and looks up its entry points.
    bool Load(const QString &libraryName) override;

    // Loads and installs the reporter once; later calls answer true at once. On failure shows
    // "E3010010: Could not load CrashRpt.dll" and answers false.
    bool install(const QString &reportFolder, const QString &product, const QString &reporter);
    bool isInstalled() const { return m_handle != nullptr; }
    // A report of the running process now; false when no reporter is installed.
    bool generateErrorReport();
    // A file whose content goes into every later report; false without an installed reporter.
    bool addFile(const QString &path, const QString &description);
    // Tries the installed reporter with a real fault (the process ends with a report). Without an
    // installed reporter nothing happens and the answer is false.
    bool crashTest();

    // The reports a reporter left in a folder ("TQ5*.zip", without regard to case), oldest first.
    static QStringList pendingReports(const QString &folder);

private:
    QString m_libraryName;
    void *m_handle = nullptr;
    void *m_install = nullptr;
    void *m_uninstall = nullptr;
    void *m_addFile = nullptr;
    void *m_report = nullptr;
};
