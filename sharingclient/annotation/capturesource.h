#pragma once
// Annotation::CaptureSource: where the still images of the screens come from. The desktop source
// grabs every screen through the sharing library; tests inject images of their own.

#include "sharingclient/annotation/cannotationengine.h"

namespace Annotation {

class CaptureSource
{
public:
    virtual ~CaptureSource();
    // One image per screen number; a screen that could not be grabbed is left out.
    virtual AnnotateScreenCaptureHash captureScreens() = 0;
};

class DesktopCaptureSource : public CaptureSource
{
public:
    AnnotateScreenCaptureHash captureScreens() override;
};

} // namespace Annotation
