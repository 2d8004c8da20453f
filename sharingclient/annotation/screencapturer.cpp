/*
 * Turns each capture request into one delayed grab, whose result goes out as a signal.
 */
#include "sharingclient/annotation/screencapturer.h"

#include "sharingclient/annotation/capturesource.h"

#include <QtCore/QTimer>

namespace Annotation {

ScreenCapturer::ScreenCapturer(QObject *parent, std::unique_ptr<CaptureSource> source)
    : QObject(parent), m_source(std::move(source))
{
    if (!m_source)
        m_source = std::make_unique<DesktopCaptureSource>();
    registerAnnotateScreenCaptureHash();
}

ScreenCapturer::~ScreenCapturer() = default;

void ScreenCapturer::setCaptureDelay(int ms)
{
    m_delayMs = qMax(0, ms);
}

void ScreenCapturer::SlotCaptureRequest()
{
    // Even a delay of 0 goes through the event loop, so the confirmation never arrives inside the
    // request call. With this object as context, a pending shot dies with it.
    QTimer::singleShot(m_delayMs, this, &ScreenCapturer::capture);
}

void ScreenCapturer::capture()
{
    emit SignalCaptureConfirm(m_source->captureScreens());
}

} // namespace Annotation

#include "moc_screencapturer.cpp"
