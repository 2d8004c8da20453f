#define CORVAVIEW_LIBRARY
#include "corvaview/corvaview.h"
#include "platform/krresult.h"
#include <QtGui/QGuiApplication>
#include <QtGui/QPixmap>
#include <QtGui/QScreen>
#include <exception>

long CorvaViewCreate(QWidget *parent, ICorvaView *&view, ICorvaViewEvents *events)
{
    Q_UNUSED(parent);
    Q_UNUSED(view);
    Q_UNUSED(events);
    return KR_E_NOTIMPL;
}

long CorvaViewDestroy(ICorvaView *&view)
{
    if (!view)
        return KR_E_FAIL;
    view->Release();
    view = nullptr;
    return KR_S_OK;
}

long CorvaViewCaptureDesktop(int screen, QPixmap &out)
{
    try {
        QPixmap grabbed;
        const QList<QScreen *> screens =
            qobject_cast<QGuiApplication *>(QCoreApplication::instance()) ? QGuiApplication::screens() : QList<QScreen *>();
        if (screen >= 0 && screen < screens.size())
            grabbed = screens.at(screen)->grabWindow(0);
        out = grabbed;
        return KR_S_OK;
    } catch (...) {
        return KR_E_FAIL;
    }
}
