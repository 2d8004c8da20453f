/*
 * Writes the uninstaller's log line by line to the standard error stream and, while a file is
 * open, to that file too. logMessage, logNote and logLine format a line and pass it to
 * writeLogLine, where both outputs meet. openLogFile tries the folder it is given and then a fresh
 * one under the temporary folder; lines logged before it succeeds reach the error stream alone.
 */
#include "uninstall/uninstalllog.h"

#include <QtCore/QDateTime>
#include <QtCore/QDir>

#include <cstdio>

#include <sys/stat.h>

UninstallLog::~UninstallLog()
{
    close();
}

void UninstallLog::close()
{
    if (!m_file.isOpen())
        return;
    m_file.write("\r\n");
    m_file.close();
}

bool UninstallLog::openAt(const QString &path)
{
    m_file.setFileName(path);
    return m_file.open(QIODevice::WriteOnly | QIODevice::Append);
}

bool UninstallLog::openLogFile(const QString &folder)
{
    close();
    QString path = QDir(folder).filePath(logFileName());
    // Nothing is open at this point, because close() has just run, so this line and the notes
    // below reach stderr only.
    logMessage(QStringLiteral("Creating Log File"), path);
    if (openAt(path))
        return true;
    logNote(QStringLiteral("Could Not Open For Writing"), path);
    // A folder of our own below the temporary folder, named after the clock like a tick count.
    const QString fallback = QDir::tempPath() + QLatin1Char('/')
        + QStringLiteral("%1").arg(quint32(QDateTime::currentMSecsSinceEpoch()), 8, 16, QLatin1Char('0')).toUpper();
    path = QDir(fallback).filePath(logFileName());
    // Made here and now (never one that exists already), readable by the user alone.
    if (::mkdir(QFile::encodeName(fallback).constData(), 0700) == 0 && openAt(path))
        return true;
    logNote(QStringLiteral("Could Not Open For Writing"), path);
    return false;
}

void UninstallLog::writeLogLine(const QString &line)
{
    const QByteArray bytes = line.toLocal8Bit();
    std::fprintf(stderr, "%s\n", bytes.constData());
    if (m_file.isOpen()) {
        m_file.write(bytes + "\r\n");
        // Flushed after every line, so what was logged so far has left Qt's buffer should the
        // uninstaller stop abruptly.
        m_file.flush();
    }
}

void UninstallLog::logMessage(const QString &section, const QString &text)
{
    writeLogLine(QStringLiteral("%1 %2 : %3").arg(QString(), -5).arg(section, 25).arg(text));
}

void UninstallLog::logLine(const QString &text)
{
    writeLogLine(QStringLiteral("%1 %2").arg(QString(), -5).arg(text));
}

void UninstallLog::logNote(const QString &section, const QString &text)
{
    writeLogLine(QStringLiteral("%1 %2 : %3").arg(QStringLiteral("NOTE"), -5).arg(section, 25).arg(text));
}
