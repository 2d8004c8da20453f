#define CORVAVIEW_LIBRARY
#include "corvaview/corvaview.h"
#include "platform/krresult.h"
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QPixmap>
#include <QtGui/QScreen>
#include <exception>

extern "C" const char *CorvaViewVersion()
{
    return "4.0.0";
}

extern "C" long CorvaViewCaptureDesktop(int screen, QImage &image)
{
    try {
        QImage grabbed;
        const QList<QScreen *> screens =
            qobject_cast<QGuiApplication *>(QCoreApplication::instance()) ? QGuiApplication::screens() : QList<QScreen *>();
        if (screen >= 0 && screen < screens.size())
            grabbed = screens.at(screen)->grabWindow(0).toImage();
        image = grabbed;
        return KR_S_OK;
    } catch (...) {
        return KR_E_FAIL;
    }
}
