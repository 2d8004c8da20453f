#include "sharingclient/annotation/capturesource.h"

#include "app/core/krlog.h"
#include "corvaview/corvaview.h"
#include "sharingclient/annotation/annotationenvironment.h"

#include <QtGui/QImage>

namespace Annotation {

namespace {

inline QPixmap toPixmap(const QImage &image)
{
    return QPixmap::fromImage(image);
}

inline QPixmap toPixmap(const QPixmap &pixmap)
{
    return pixmap;
}

// Grabs one screen through the export, whichever picture type (QImage or QPixmap) it fills.
template <typename Picture>
long grabScreen(long (*capture)(int, Picture &), int screen, QPixmap *out)
{
    Picture picture;
    const long result = capture(screen, picture);
    *out = toPixmap(picture);
    return result;
}

} // namespace

CaptureSource::~CaptureSource() = default;

AnnotateScreenCaptureHash DesktopCaptureSource::captureScreens()
{
    AnnotateScreenCaptureHash captures;
    const int count = Environment::instance()->screenGeometries().size();
    for (int screen = 0; screen < count; ++screen) {
        QPixmap pixmap;
        const long result = grabScreen(&CorvaViewCaptureDesktop, screen, &pixmap);
        if (result < 0 || pixmap.isNull()) {
            KrLog::log(QStringLiteral("Annotation: screen %1 could not be captured").arg(screen), 1);
            continue;
        }
        captures.insert(screen, pixmap);
    }
    return captures;
}

} // namespace Annotation
