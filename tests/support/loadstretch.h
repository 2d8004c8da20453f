#pragma once
// How much longer than on an idle machine a step of a test may take now: the load per core (other
// builds and test runs beside this one), between 1 and 4. Waits that end as soon as the awaited
// thing happens are stretched by it; a wait that ends on success costs nothing more, and a loaded
// machine does not fail it.

#include <QtCore/QFile>
#include <QtCore/QThread>
#include <QtCore/QtGlobal>

inline double krLoadStretch()
{
    QFile loadavg(QStringLiteral("/proc/loadavg"));
    double load = 0;
    if (loadavg.open(QIODevice::ReadOnly))
        load = loadavg.readLine().split(' ').value(0).toDouble();
    return qBound(1.0, load / qMax(1, QThread::idealThreadCount()), 4.0);
}
