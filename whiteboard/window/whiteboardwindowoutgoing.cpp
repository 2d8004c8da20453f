// The window's outgoing messages: what the slides and workbooks send to the participants.

#include "whiteboardwindow.h"

#include "whiteboard/document/document.h"
#include "whiteboard/workbook/workbook.h"
#include "whiteboard/network/wbsave2array.h"
#include "whiteboard/scene/wbimagestore.h"

namespace KR {

void WhiteBoardWindow::announceSlide(int workbookId, GraphicsScene *slide)
{
    Q_UNUSED(workbookId)
    Q_UNUSED(slide)
}

void WhiteBoardWindow::sendSlide(Workbook *workbook, Document *slide)
{
    if (!workbook || !isPresenter())
        return;
    const bool paused = isPresentationPaused();
    const int workbookId = workbook->id();
    if (!slide)
        slide = workbook->currentDocument();
    if (!slide)
        return;
    WbNetworkImpl *net = activeNetwork();
    if (!net || !net->isConnected())
        return;
    WbNetworkImpl *sink = paused ? static_cast<WbNetworkImpl *>(slide->pauseQueue()) : net;
    const quint16 wb = quint16(workbookId);
    const quint16 sid = quint16(slide->sceneId());
    // One held block: the participants get the slide whole, as one packet.
    sink->sendHold(wb, sid, true);
    if (!workbook->isInfoSent()) {
        workbook->sendWorkbookInfo(sink, workbook->fileName(), m_clientVersion, true);
        workbook->setInfoSent(true);
    }
    if (!slide->isSent()) {
        workbook->sendSlideInfo(sink, slide, true);
        slide->writeHistory(sink, wb, false);
        slide->setSent(true);
    }
    if (!paused)
        sink->sendCurrentSlide(wb, sid, false);
    sink->sendHold(wb, sid, false);
    // Pictures follow the block: offered again for a marked workbook.
    workbook->imageStore()->sendSlideImages(this, slide->sceneId());
}

void WhiteBoardWindow::resendCurrentSlide(bool mark)
{
    WbNetworkImpl *net = activeNetwork();
    Workbook *book = m_workbookBar ? m_workbookBar->currentWorkbook() : nullptr;
    Document *slide = book ? book->currentDocument() : nullptr;
    if (!net || !net->isConnected() || !slide)
        return;
    book->setResendMark(mark);
    sendSlide(book, slide);
    book->setResendMark(false);
}

void WhiteBoardWindow::sendPresentationState(int workbookId, int slideId, const QVariantMap &map)
{
    GraphicsScene *slide = document(workbookId, slideId);
    if (isPresentationPaused() && isPresenter()) {
        // A notice for the whole presentation has no slide to wait in: dropped while paused.
        if (slide) {
            slide->pauseQueue()->sendInfo(quint16(workbookId), quint16(slideId), map);
            slide->setSent(true);
        }
        return;
    }
    WbNetworkImpl *net = activeNetwork();
    if (!net || !net->isConnected() || !isPresenter())
        return;
    net->sendInfo(quint16(workbookId), quint16(slideId), map);
    if (slide)
        slide->setSent(true);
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
