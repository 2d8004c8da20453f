/*
 * Runs testcerts.py with the simulators' Python interpreter and waits up to a minute; only a
 * normal exit with code 0 counts as success.
 */
#include "testcertificates.h"

#include "simulatorprocess.h"

#include <QtCore/QProcess>

bool TestCertificates::make(const QString &folder)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedChannels);
    p.start(SimulatorProcess::python(), {SimulatorProcess::path(QStringLiteral("testcerts.py")), folder});
    return p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}
