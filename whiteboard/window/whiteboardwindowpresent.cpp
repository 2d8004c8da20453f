// The window's presentation control: starting, pausing and stopping the sharing of the
// whiteboard, and acting on the sharing options menu.

#include "whiteboardwindow.h"

namespace KR {

void WhiteBoardWindow::pausePresentation()
{
}

void WhiteBoardWindow::stopPresentation()
{
}

void WhiteBoardWindow::SlotShareMenuAccepted()
{
}

} // namespace KR
