#include "corvaview/capture/capturefactory.h"
#include "corvaview/capture/capturemirror.h"
#include "corvaview/capture/captureconfig.h"

#include "corvaview/capture/driverpresence.h"
#include "corvaview/capture/icaptureevent.h"
#include <QtCore/QAtomicInt>
#include <QtCore/QMutex>

namespace KR {

const char *CaptureFactory::DriverDescription = "Quillmark, Inc. Display driver.";
const char *CaptureFactory::DriverHardwareId = "krmdd";

namespace {

QMutex g_factoryLock;
CaptureFactory::Factory g_factory;
QAtomicInt g_lookups;

// Process-wide driver state; only the capture thread touches it.
struct DriverState {
    bool found = false;
    ICaptureEvent *listener = nullptr;
    bool disabledSent = false;
    bool notFoundSent = false;
};
DriverState g_driver;

// Looks for the mirror driver's display device. None is ever recorded here, so the lookup
// fails; the hardware test decides which notice the listener (if any) gets.
long lookUpDriver(bool force)
{
    g_lookups.fetchAndAddRelaxed(1);
    if (g_driver.found && !force)
        return KR_S_FALSE;
    g_driver.found = false;
    const QString description = QString::fromLatin1(CaptureFactory::DriverDescription);
    const bool installed = DriverPresence::IsDevicePresent(0, QString::fromLatin1(CaptureFactory::DriverHardwareId));
    if (g_driver.listener) {
        if (installed && !g_driver.disabledSent) {
            g_driver.disabledSent = true;
            g_driver.listener->DriverDisabled(description);
        } else if (!installed && !g_driver.notFoundSent) {
            g_driver.notFoundSent = true;
            g_driver.listener->DriverNotFound(description);
        }
    }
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
        lookUpDriver(false);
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
