#pragma once
// ImageCapture: a capture back end fed from an image instead of a screen, for runs without a
// display. Every frame marks every tile changed, as the screen-grabbing back end does.

#include "corvaview/capture/capturebase.h"
#include "corvaview/capture/capturefactory.h"
#include "corvaview/capture/captureiids.h"
#include "corvaview/capture/desktopgeometry.h"
#include <cstring>
#include "corvaview/capture/pixelconverter.h"
#include <QtCore/QAtomicInt>
#include <QtCore/QMutex>

class ImageCapture : public KR::CaptureBase
{
public:
    using KR::CaptureBase::CaptureBase;

    // What the "screen" shows; may be changed from any thread.
    static void SetScreen(const QImage &image)
    {
        QMutexLocker locker(&s_lock);
        s_screen = image.convertToFormat(QImage::Format_RGB32);
    }
    static QImage Screen()
    {
        QMutexLocker locker(&s_lock);
        return s_screen;
    }
    static QAtomicInt frames;
    static QAtomicInt failInit;

    // Installs the back end (or, with failInit set, a factory whose back ends refuse Init).
    static void Install()
    {
        KR::CaptureFactory::SetBackEndFactory(
            [](KR::CaptureConfig *config, KR::ICaptureEvent *sink, KR::ICapture **out, int *columns, int *rows) {
                auto *capture = new ImageCapture(config, sink, columns, rows);
                return capture->QueryInterface(KR::IID_ICapture, reinterpret_cast<void **>(out));
            });
    }

    long Init(quint32 columns, quint32 rows, quint32 width, quint32 height) override
    {
        if (failInit.loadRelaxed())
            return KR_E_FAIL;
        const QImage screen = Screen();
        return KR::CaptureBase::Init(columns, rows, width ? width : quint32(screen.width()),
                                     height ? height : quint32(screen.height()));
    }
    long CaptureFrame(KR::DisplayContext **display, QRect *rect) override
    {
        frames.fetchAndAddRelaxed(1);
        // The shared area of the picture, as a grab of the screen takes it.
        const QImage screen = Screen();
        const QRect area(KR::DesktopGeometry::GetDesktopLeft(), KR::DesktopGeometry::GetDesktopTop(),
                         int(m_display.Width), int(m_display.Height));
        if (area.isEmpty() || !screen.rect().contains(area))
            return KR_E_FAIL;
        long hr = m_display.AllocateBuffer();
        if (KR_FAILED(hr))
            return hr;
        const uchar *pixels = screen.constScanLine(area.top()) + area.left() * 4;
        hr = KR::PixelConverter::ConvertPixels(m_display.Width, m_display.Height, pixels, 32,
                                               quint32(screen.bytesPerLine()), m_display.Buffer,
                                               int(m_display.BitsPerPixel),
                                               KR::PixelConverter::RowBytes(m_display.Width, int(m_display.BitsPerPixel)));
        if (KR_FAILED(hr))
            return hr;
        std::memset(m_display.TileMap, 0xFF, sizeof m_display.TileMap);
        *display = &m_display;
        *rect = QRect(0, 0, int(m_display.Width), int(m_display.Height));
        return KR_S_OK;
    }
    long CreateShareTargets(KR::ShareTargets **) override { return KR_E_NOTIMPL; }
    long CreateMonitors(KR::Monitors **) override { return KR_E_NOTIMPL; }

private:
    static QMutex s_lock;
    static QImage s_screen;
};

inline QAtomicInt ImageCapture::frames;
inline QAtomicInt ImageCapture::failInit;
inline QMutex ImageCapture::s_lock;
inline QImage ImageCapture::s_screen;

// A picture that the lossless codecs keep exactly: blocks of a few colours with a diagonal.
inline QImage TestPattern(int width, int height, int seed = 0)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const int block = ((x / 24) + (y / 20) + seed) % 5;
            static const QRgb colours[5] = {0xFF000000, 0xFFF80000, 0xFF00F800, 0xFF0000F8, 0xFFF8F8F8};
            line[x] = (x == y) ? 0xFFF8F800 : colours[block];
        }
    }
    return image;
}
