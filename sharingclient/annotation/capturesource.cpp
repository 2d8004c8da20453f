#include "sharingclient/annotation/capturesource.h"

#include "app/core/krlog.h"
#include "corvaview/corvaview.h"
#include "sharingclient/annotation/annotationenvironment.h"

#include <QtGui/QImage>

namespace Annotation {

CaptureSource::~CaptureSource() = default;

AnnotateScreenCaptureHash DesktopCaptureSource::captureScreens()
{
    AnnotateScreenCaptureHash captures;
    const int count = Environment::instance()->screenGeometries().size();
    for (int screen = 0; screen < count; ++screen) {
        QImage image;
        const long result = CorvaViewCaptureDesktop(screen, image);
        if (result < 0 || image.isNull()) {
            KrLog::log(QStringLiteral("Annotation: screen %1 could not be captured").arg(screen), 1);
            continue;
        }
        captures.insert(screen, QPixmap::fromImage(image));
    }
    return captures;
}

} // namespace Annotation
