/*
 * Supplies the answers used when no client overrides them, and registers the capture hash so
 * queued signals can carry it.
 */
#include "sharingclient/annotation/cannotationengine.h"

CAnnotationEngine::~CAnnotationEngine() = default;

bool CAnnotationEngine::shareWindow(WId, bool)
{
    return false;
}

bool CAnnotationEngine::hideWindow(WId, bool)
{
    return false;
}

QSettings *CAnnotationEngine::settings()
{
    return nullptr;
}

void registerAnnotateScreenCaptureHash()
{
    qRegisterMetaType<AnnotateScreenCaptureHash>("AnnotateScreenCaptureHash");
}
