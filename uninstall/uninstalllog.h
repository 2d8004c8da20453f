#pragma once
// UninstallLog: the uninstaller's log "log-uninstall.txt". Every line goes to the file (appended,
// when one is open) and to the standard error stream. Lines are "%-5s %25s : %s" with the level
// ("NOTE" for problems, empty otherwise), the section and the text, or six blanks and the text
// when there is no section.

#include <QtCore/QFile>
#include <QtCore/QString>

class UninstallLog
{
public:
    UninstallLog() = default;
    ~UninstallLog();
    UninstallLog(const UninstallLog &) = delete;
    UninstallLog &operator=(const UninstallLog &) = delete;

    // Opens folder + "log-uninstall.txt" for appending; when that fails, a new private folder
    // below the temporary folder. False when no file could be opened (lines then go to stderr only).
    bool openLogFile(const QString &folder);
    // An empty line, then the file is closed.
    void close();
    bool isOpen() const { return m_file.isOpen(); }
    QString fileName() const { return m_file.fileName(); }

    void logMessage(const QString &section, const QString &text);
    // A line without a section.
    void logLine(const QString &text);
    void logNote(const QString &section, const QString &text);

    static QString logFileName() { return QStringLiteral("log-uninstall.txt"); }

private:
    void writeLogLine(const QString &line);
    bool openAt(const QString &path);

    QFile m_file;
};
