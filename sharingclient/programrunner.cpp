#include "sharingclient/programrunner.h"

#include <QtCore/QDir>
#include <QtCore/QProcess>

#include "app/core/krlog.h"

// The installer puts a Windows display driver in place: nothing of it can run here.
bool ProgramRunner::canInstallDriver() { return false; }

int ProgramRunner::run(const QString &folder, const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setProgram(QDir(folder).filePath(program));
    process.setArguments(arguments);
    process.setWorkingDirectory(folder);
    process.start();
    if (!process.waitForStarted()) {
        KrLog::log(QStringLiteral("Win: Application execution prevented (error:%1)").arg(int(process.error())), 0);
        return -1;
    }
    process.waitForFinished(-1);
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}
