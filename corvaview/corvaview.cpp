/*
 * Creates and destroys the library object through plain functions and grabs screens.
 * CorvaViewCreate reports only the viewer widget to events; for later events the client must call
 * SetEventSink on the view.
 */
#define CORVAVIEW_LIBRARY
#include "corvaview/corvaview.h"
#include "corvaview/corvaviewlib.h"
#include "platform/krhresult.h"
#include <QtGui/QGuiApplication>
#include <QtGui/QPixmap>
#include <QtGui/QScreen>
#include <exception>
#include <new>

long CorvaViewCreate(QWidget *parent, ICorvaView *&view, ICorvaViewEvents *events)
{
    auto *lib = new (std::nothrow) KR::CorvaViewLib(parent, QStringLiteral("KR CV"));
    if (!lib)
        return KR_E_OUTOFMEMORY;
    // This reference keeps the object alive during set-up; the client's own comes from
    // QueryInterface, and this one is released on both ways out.
    lib->AddRef();
    long hr = lib->CreatePresentation();
    if (KR_FAILED(hr)) {
        lib->Release();
        return hr;
    }
    hr = lib->QueryInterface(IID_ICorvaView, reinterpret_cast<void **>(&view));
    if (events)
        events->EventViewerInit(lib->Viewer());
    lib->Release();
    return hr;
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
        // Without a QGuiApplication the list stays empty, so no screen is touched and the result
        // is a null pixmap.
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
