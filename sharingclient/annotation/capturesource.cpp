/*
 * Grabs the screens one after another through the sharing library and collects the images by
 * screen index.
 */
#include "sharingclient/annotation/capturesource.h"

#include "app/core/krlog.h"
#include "corvaview/corvaview.h"
#include "sharingclient/annotation/annotationenvironment.h"

namespace Annotation {

CaptureSource::~CaptureSource() = default;

AnnotateScreenCaptureHash DesktopCaptureSource::captureScreens()
{
    AnnotateScreenCaptureHash captures;
    const int count = Environment::instance()->screenGeometries().size();
    for (int screen = 0; screen < count; ++screen) {
        QPixmap pixmap;
        const long result = CorvaViewCaptureDesktop(screen, pixmap);
        // A failed screen is only logged and skipped: if screen 1 of three fails, the hash holds
        // keys 0 and 2.
        if (result < 0 || pixmap.isNull()) {
            KrLog::log(QStringLiteral("Annotation: screen %1 could not be captured").arg(screen), 1);
            continue;
        }
        captures.insert(screen, pixmap);
    }
    return captures;
}

} // namespace Annotation
