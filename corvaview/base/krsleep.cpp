#include "corvaview/base/krsleep.h"
#include <QtCore/QElapsedTimer>
#include <QtCore/QEventLoop>
#include <QtCore/QTimer>

namespace KR {

void KRSleep(unsigned milliseconds)
{
    if (milliseconds == 0)
        return;
    // A monotonic 64-bit clock: no wrap to allow for, and the loop never returns early.
    QElapsedTimer elapsed;
    elapsed.start();
    while (quint64(elapsed.elapsed()) < milliseconds) {
        const qint64 remaining = qint64(milliseconds) - elapsed.elapsed();
        QEventLoop loop;
        QTimer timer;
        timer.setTimerType(Qt::PreciseTimer);
        timer.setSingleShot(true);
        QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
        timer.start(int(qMin<qint64>(remaining, 0x7fffffff)));
        loop.exec();
    }
}

} // namespace KR
