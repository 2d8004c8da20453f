#pragma once
// Annotation::ScreenCapturer: answers the tool's capture request the way the main window does:
// after the capture delay (the main window hides its own windows meanwhile) every screen is
// captured and the images are handed back with SignalCaptureConfirm.

#include "sharingclient/annotation/capturesource.h"

#include <QtCore/QObject>

#include <memory>

namespace Annotation {

class ScreenCapturer : public QObject
{
    Q_OBJECT
public:
    // Without a source the desktop is captured through the sharing library.
    explicit ScreenCapturer(QObject *parent = nullptr, std::unique_ptr<CaptureSource> source = nullptr);
    ~ScreenCapturer() override;

    void setCaptureDelay(int ms);

signals:
    void SignalCaptureConfirm(AnnotateScreenCaptureHash captures);

public slots:
    void SlotCaptureRequest();

private:
    void capture();

    std::unique_ptr<CaptureSource> m_source;
    int m_delayMs = 0;
};

} // namespace Annotation
