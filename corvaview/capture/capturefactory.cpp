#include "corvaview/capture/capturefactory.h"
#include "corvaview/capture/captureconfig.h"
#include "corvaview/capture/capturemirror.h"
#include "corvaview/capture/driverpresence.h"
#include <QtCore/QAtomicInt>
#include <QtCore/QMutex>

namespace KR {

const char *CaptureFactory::DriverHardwareId = "krmdd";

namespace {

QMutex g_factoryLock;
CaptureFactory::Factory g_factory;
QAtomicInt g_lookups;

// Looks for the mirror driver's display device. The driver does not exist on this platform, so
// the lookup always fails and nothing is recorded; no driver back end is ever made, so no one
// listens for the driver notices either.
long lookUpDriver()
{
    g_lookups.fetchAndAddRelaxed(1);
    DriverPresence::IsDevicePresent(0, QString::fromLatin1(CaptureFactory::DriverHardwareId));
    return KR_E_FAIL;
}

} // namespace

int CaptureFactory::DriverLookups() { return g_lookups.loadRelaxed(); }

void CaptureFactory::SetBackEndFactory(const Factory &factory)
{
    QMutexLocker locker(&g_factoryLock);
    g_factory = factory;
}

long CaptureFactory::CreateCapture(CaptureConfig *config, ICaptureEvent *sink, ICapture **out, bool *usingDriver,
                                   int *columns, int *rows)
{
    if (!out)
        return KR_E_POINTER;
    *out = nullptr;
    if (usingDriver)
        *usingDriver = false;
    // The driver form is only ever reached as far as its lookup, which fails here.
    if (config && config->GetUseDriver())
        lookUpDriver();
    Factory factory;
    {
        QMutexLocker locker(&g_factoryLock);
        factory = g_factory;
    }
    if (factory)
        return factory(config, sink, out, columns, rows);
    return CaptureMirror::Create(config, sink, out, columns, rows);
}

} // namespace KR
