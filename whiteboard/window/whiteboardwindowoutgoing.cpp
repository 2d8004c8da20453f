// The window's outgoing messages: what the slides and workbooks send to the participants.

#include "whiteboardwindow.h"

#include "whiteboard/document/document.h"
#include "whiteboard/workbook/workbook.h"

namespace KR {

void WhiteBoardWindow::announceSlide(int workbookId, GraphicsScene *slide)
{
    Q_UNUSED(workbookId)
    Q_UNUSED(slide)
}

void WhiteBoardWindow::sendSlide(Workbook *workbook, Document *slide)
{
    Q_UNUSED(workbook)
    Q_UNUSED(slide)
}

void WhiteBoardWindow::sendCommand(int workbookId, int slideId, int itemId, int stackPos, const QVariantMap &map,
                                   bool truncated)
{
    if (m_duplicating)
        return;
    SharedWhiteBoard::sendCommand(workbookId, slideId, itemId, stackPos, map, truncated);
}

bool WhiteBoardWindow::sendImageData(quint16 workbookId, quint16 imageId, const QString &name, const QByteArray &bytes)
{
    if (m_duplicating)
        return false;
    return SharedWhiteBoard::sendImageData(workbookId, imageId, name, bytes);
}

bool WhiteBoardWindow::sendImageLink(quint16 workbookId, quint16 slideId, quint16 imageId, bool linked)
{
    if (m_duplicating)
        return false;
    return SharedWhiteBoard::sendImageLink(workbookId, slideId, imageId, linked);
}

void WhiteBoardWindow::sendCurrentSlide(int workbookId, int slideId, bool flag)
{
    if (m_duplicating)
        return;
    SharedWhiteBoard::sendCurrentSlide(workbookId, slideId, flag);
}

} // namespace KR
