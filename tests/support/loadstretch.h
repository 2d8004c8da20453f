#pragma once
// How much longer than on an idle machine a step of a test may take now: the load per core (other
// builds and test runs beside this one), between 1 and 4. Waits that end as soon as the awaited
// thing happens are stretched by it; a wait that ends on success costs nothing more, and a loaded
// machine does not fail it.

#include <QtCore/QFile>
#include <QtCore/QThread>
#include <QtCore/QtGlobal>
#include <QtTest/qtestcase.h>

inline double krLoadStretch()
{
    QFile loadavg(QStringLiteral("/proc/loadavg"));
    double load = 0;
    if (loadavg.open(QIODevice::ReadOnly))
        load = loadavg.readLine().split(' ').value(0).toDouble();
    return qBound(1.0, load / qMax(1, QThread::idealThreadCount()), 4.0);
}

// QtTest's QTRY_* waits take the same stretch: the tests' precompiled header includes this file.
#undef QTRY_IMPL
#define QTRY_IMPL(expr, timeout)                                                                        \
    const int qt_test_timeoutValue = int((timeout) * krLoadStretch());                                 \
    const int qt_test_step = qt_test_timeoutValue < 350 ? qt_test_timeoutValue / 7 + 1 : 50;          \
    { QTRY_LOOP_IMPL((expr), qt_test_timeoutValue, qt_test_step); }                                     \
    QTRY_TIMEOUT_DEBUG_IMPL((expr), qt_test_timeoutValue, qt_test_step)
