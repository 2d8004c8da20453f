/*
 * Answers each question about remote input afresh from the configuration, the desktop geometry or
 * DesktopInput, caching nothing; the configuration is not owned and must outlive this object.
 */
#include "corvaview/captureinputscope.h"
#include "corvaview/capture/captureconfig.h"
#include "corvaview/capture/desktopgeometry.h"
#include "corvaview/engine/desktopinput.h"

namespace KR {

bool CaptureInputScope::SharesDesktop()
{
    return m_config->GetShareDesktop();
}

bool CaptureInputScope::IsProcessShared(qint64 process)
{
    // The range is checked before narrowing, or 0x100000004 would pass as process 4.
    return process >= 0 && process <= 0xFFFFFFFFLL && m_config->IsProcessShared(quint32(process)) == KR_S_OK;
}

bool CaptureInputScope::AllowsClipboard()
{
    return m_config->GetClipboard();
}

QPoint CaptureInputScope::SharedOrigin()
{
    return QPoint(DesktopGeometry::GetDesktopLeft(), DesktopGeometry::GetDesktopTop());
}

qint64 CaptureInputScope::ProcessAt(int x, int y)
{
    return DesktopInput::ProcessAt(x, y);
}

qint64 CaptureInputScope::ForegroundProcess()
{
    return DesktopInput::FocusProcess();
}

} // namespace KR
