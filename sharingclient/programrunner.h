#pragma once
// ProgramRunner: how the client runs an outside program: a program and its argument list, never
// a shell line, waited for, with its exit status checked. Tests put in their own.

#include <QtCore/QString>
#include <QtCore/QStringList>

class ProgramRunner
{
public:
    virtual ~ProgramRunner() = default;
    // Whether the presenter driver's installer can run on this system at all.
    virtual bool canInstallDriver();
    // Runs folder + program with the arguments and waits for its end: its exit code, or -1 when
    // it could not be started or did not end normally.
    virtual int run(const QString &folder, const QString &program, const QStringList &arguments);
};
