#pragma once
// Id rules of the whiteboard stream. Workbook and slide ids travel as unsigned 16-bit numbers
// and are read as signed ones (65535 is -1, 65534 is -2). A workbook mirrored from a remote
// presenter is kept under the presenter's id XOR 0x10000000.

#include <QtCore/QtGlobal>

namespace KR {
namespace WbIds {

constexpr int ViewerWorkbookBit = 0x10000000;

constexpr int toSigned(quint16 wireId)
{
    return qint16(wireId);
}

constexpr int viewerWorkbookId(quint16 wireWorkbookId)
{
    return toSigned(wireWorkbookId) ^ ViewerWorkbookBit;
}

constexpr bool isViewerWorkbookId(int workbookId)
{
    return workbookId >= ViewerWorkbookBit;
}

} // namespace WbIds
} // namespace KR
