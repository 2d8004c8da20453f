// The window's outgoing messages: what the slides and workbooks send to the participants.

#include "whiteboardwindow.h"

#include "workbookbar.h"

#include "whiteboard/document/document.h"
#include "whiteboard/workbook/workbook.h"
#include "whiteboard/network/wbnetworking.h"
#include "whiteboard/network/wbsave2array.h"
#include "whiteboard/scene/graphicsview.h"
#include "whiteboard/scene/undostack.h"
#include "whiteboard/scene/wbimagestore.h"
#include "whiteboard/shapes/image.h"

#include <QtCore/QDateTime>
#include <QtCore/QTimer>

#include <limits>

namespace KR {

namespace {

constexpr int BackgroundImageCommand = 8;
constexpr int BackgroundStyleCommand = 9;
constexpr int ImageLinkCommand = 20;
const char kExpiryFormat[] = "yyyy-MM-dd HH:mm:ss";
// A slide sent in parts that changes (otherwise than by new shapes) more often than this while
// it goes is written whole.
constexpr int SlideSendRestarts = 3;

bool expired(const QString &expiry)
{
    const QDateTime at = QDateTime::fromString(expiry, QLatin1String(kExpiryFormat));
    return at.isValid() && at < QDateTime::currentDateTime();
}

// The slide's name as its tab and the participants know it.
QString slideNameOf(Document *slide)
{
    return slide->firstView() ? slide->firstView()->name() : slide->viewerSlideName();
}

QVariantMap uploadContext(Document *slide, int itemId)
{
    return {{QStringLiteral("workbookId"), slide->workbookId()},
            {QStringLiteral("slideId"), slide->sceneId()},
            {QStringLiteral("itemId"), itemId}};
}

} // namespace

QString WhiteBoardWindow::imageGuidFromUrl(const QString &url)
{
    static const QString marker = QStringLiteral("/asset/");
    const int at = url.lastIndexOf(marker);
    if (at < 1 || url.size() - (at + marker.size()) < 36)
        return QString();
    return url.mid(at + marker.size(), 36);
}

void WhiteBoardWindow::requestSlideUploads(Document *slide)
{
    const QString name = slideNameOf(slide);
    const auto items = slide->pictureCount() > 0 ? slide->items() : QList<QGraphicsItem *>();
    for (QGraphicsItem *g : items) {
        auto *image = dynamic_cast<Image *>(g);
        if (!image)
            continue;
        const int id = static_cast<Item *>(image)->id();
        const bool needed = image->imageUrl().isEmpty() || image->imageExpiry().isEmpty() || m_forceImageUpload
                            || expired(image->imageExpiry());
        if (!needed)
            continue;
        slide->addPendingUpload(id);
        emit SignalUploadImageToS3(name + QString::number(id), QStringLiteral("image/png"), image->imageSize(),
                                   uploadContext(slide, id), imageGuidFromUrl(image->imageUrl()));
    }
    if (slide->hasBackgroundPixmap()
        && (slide->backgroundImageUrl().isEmpty() || expired(slide->backgroundImageExpiry()))) {
        slide->addPendingUpload(-1);
        emit SignalUploadImageToS3(name + QStringLiteral("-1"), QStringLiteral("image/png"), 0, uploadContext(slide, -1),
                                   imageGuidFromUrl(slide->backgroundImageUrl()));
    }
    // The background's address follows the slide, as its own command.
    if (!slide->backgroundImageUrl().isEmpty())
        sendCommand(slide->workbookId(), slide->sceneId(), -1, m_lastUndoIndexSent - 1,
                    {{QStringLiteral("commandId"), ImageLinkCommand},
                     {QStringLiteral("iurl"), slide->backgroundImageUrl()},
                     {QStringLiteral("iex"), slide->backgroundImageExpiry()}},
                    false);
}

void WhiteBoardWindow::sendUndoIndex(int workbookId, int slideId, int index, bool flag)
{
    if (isPresentationPaused() && isPresenter()) {
        if (Document *slide = document(workbookId, slideId)) {
            slide->pauseQueue()->sendUndoIndex(quint16(workbookId), quint16(slideId), index, flag);
            m_lastUndoIndexSent = index;
        }
        return;
    }
    WbNetworkImpl *net = activeNetwork();
    if (!net || !net->isConnected() || !isPresenter())
        return;
    net->sendUndoIndex(quint16(workbookId), quint16(slideId), index, flag);
    m_lastUndoIndexSent = index;
}

void WhiteBoardWindow::undoItemChanged(int index)
{
    Document *slide = currentDocument();
    if (!slide || m_switchingSlide || isLoadingFile(slide->workbook()) || (m_workbookBar && m_workbookBar->isDeletingWorkbook()))
        return;
    // A push sends its own index with its command; an undo or redo sends the new one here.
    UndoStack *stack = slide->getUndoStack();
    if (stack && !stack->isPushing() && (index != stack->count() || m_lastUndoIndexSent != index)) {
        sendUndoIndex(slide->workbookId(), slide->sceneId(), index, false);
        m_lastUndoIndexSent = index;
    }
    // The commands that moved the history repainted what they changed: on a slide of many shapes,
    // a repaint of all of it at every step would make its picture again, each time all of it.
    requestViewRepaint();
}

void WhiteBoardWindow::announceSlide(int workbookId, GraphicsScene *slide)
{
    Workbook *book = workbookById(workbookId);
    if (!slide || !book || !isPresenter())
        return;
    const int slideId = slide->sceneId();
    GraphicsView *view = slide->firstView();
    QVariantMap info{{QStringLiteral("name"), view ? view->name() : QString()},
                     {QStringLiteral("workbookName"), book->name()},
                     {QStringLiteral("undoIndex"), slide->getUndoStack()->index()},
                     {QStringLiteral("thumbnail"), slide->sendableThumbnail()},
                     {QStringLiteral("slideRect"), slide->sceneRect()},
                     {QStringLiteral("type"), slide->slideKind()}};
    sendPresentationState(workbookId, slideId, info);
    slide->setSent(true);
    sendCurrentSlide(workbookId, slideId, false);
}

void WhiteBoardWindow::sendOnTabChange(Workbook *book, GraphicsScene *slide)
{
    // A copy still being filled goes out once it is complete.
    if (!book || !slide || isBeingCopied(slide))
        return;
    const bool deleting = m_workbookBar && m_workbookBar->isDeletingWorkbook();
    if (isPresenter()
        && ((!book->isInfoSent() && !isLoadingFile(book)) || (!slide->isSent() && !m_switchingSlide && !deleting)))
        sendSlide(book, qobject_cast<Document *>(slide));
    if (!isLoadingFile(book) && !m_switchingSlide && !deleting)
        sendCurrentSlide(book->id(), slide->sceneId(), false);
    // What this slide held while sharing was paused goes out in one piece.
    if (!isPresentationPaused() && isPresenter() && !slide->pauseQueue()->isEmpty()) {
        if (WbNetworkImpl *net = activeNetwork())
            net->sendParkable(slide->pauseQueue()->takeData());
    }
}

void WhiteBoardWindow::sendSlide(Workbook *workbook, Document *slide)
{
    if (!workbook || !isPresenter())
        return;
    const bool paused = isPresentationPaused();
    const int workbookId = workbook->id();
    if (!slide)
        slide = workbook->currentDocument();
    if (!slide || isBeingCopied(slide))
        return;
    WbNetworkImpl *net = activeNetwork();
    if (!net || !net->isConnected())
        return;
    // A large slide's history takes seconds to write: the slide goes out in parts.
    if (!paused && !slide->isSent()
        && (isSendingSlide() || slide->getUndoStack()->count() > GraphicsScene::LargeSlideCommands)) {
        beginSlideSend(workbook, slide, workbook->resendMark());
        return;
    }
    WbNetworkImpl *sink = paused ? static_cast<WbNetworkImpl *>(slide->pauseQueue()) : net;
    const quint16 wb = quint16(workbookId);
    const quint16 sid = quint16(slide->sceneId());
    // One held block: the participants get the slide whole, as one packet (as several in a row
    // when it is larger than the meeting's packets).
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
    // Pictures without a current cloud copy are stored first; the requests follow the slide.
    requestSlideUploads(slide);
}

// A slide sent in parts. The beginning goes as sendSlide's does: the hold opens, the workbook's
// info goes when not yet sent, and the slide's info waits in the hold; the slide counts as sent
// from then on. The network then parks everything the window sends of the slides (see
// WbNetworkImpl::setParking) while the slide's history is written a part at a time, as the slide
// was when the send began; once it is whole it goes into the hold, which goes out as the packets
// sendSlide sends (byte for byte; one unless the slide is larger than a packet), then the pictures
// and upload requests, then what was parked.
// Sends asked for meanwhile wait their turn, in order (a slide that has become small goes as
// sendSlide sends it, as its turn comes).
void WhiteBoardWindow::beginSlideSend(Workbook *workbook, Document *slide, bool mark)
{
    if (isSendingSlide()) {
        for (const SlideSend &waiting : qAsConst(m_slideSendsWaiting))
            if (waiting.slide == slide && waiting.book == workbook)
                return;
        m_slideSendsWaiting.append(SlideSend{workbook, slide, nullptr, mark});
        return;
    }
    WbNetworkImpl *net = activeNetwork();
    const quint16 wb = quint16(workbook->id());
    const quint16 sid = quint16(slide->sceneId());
    net->sendHold(wb, sid, true);
    if (!workbook->isInfoSent()) {
        workbook->sendWorkbookInfo(net, workbook->fileName(), m_clientVersion, true);
        workbook->setInfoSent(true);
    }
    workbook->sendSlideInfo(net, slide, true);
    slide->setSent(true);
    slide->beginSentHistory(wb);
    net->setParking(true);
    m_slideSend = std::make_unique<SlideSend>(SlideSend{workbook, slide, net, mark});
    if (!m_slideSendTimer) {
        // A timer event, not a queued call: each part waits for a turn in which input and
        // painting run too.
        m_slideSendTimer = new QTimer(this);
        m_slideSendTimer->setSingleShot(true);
        m_slideSendTimer->setInterval(0);
        connect(m_slideSendTimer, &QTimer::timeout, this, &WhiteBoardWindow::sendSlidePart);
    }
    m_slideSendTimer->start();
}

void WhiteBoardWindow::sendSlidePart()
{
    if (!m_slideSend)
        return;
    SlideSend &send = *m_slideSend;
    // The meeting left or the presentation given up: nothing of the slide goes. Once written whole,
    // the slide goes out whether it is still there or not (it would have gone at once otherwise;
    // its removal was parked and follows it).
    if ((!send.packet && (!send.slide || !send.book)) || send.net != activeNetwork() || !send.net->isConnected()
        || !isPresenter()) {
        endSlideSend(false);
        return;
    }
    if (send.packet) {
        if (send.packet->joinPart(m_slideSendPartNs))
            releaseSlideSend();
        else
            m_slideSendTimer->start();
        return;
    }
    switch (send.slide->sentHistoryPart(m_slideSendPartNs)) {
    case GraphicsScene::SentHistory::More:
        m_slideSendTimer->start();
        return;
    case GraphicsScene::SentHistory::Rewritten: {
        // The slide changed otherwise than by new shapes on top: it is written again as it is now,
        // which the participants learn of first, so that those who have it hold what the whole
        // slide brings. A slide that keeps changing so is written whole the fourth time.
        const QByteArray parked = send.net->takeParked();
        if (!parked.isEmpty())
            send.net->sink(parked);
        send.net->setParking(true);
        send.released = true;
        send.slide->beginSentHistory(quint16(send.book->id()));
        if (++send.restarts > SlideSendRestarts) {
            send.slide->sentHistoryPart(std::numeric_limits<qint64>::max());
            endSlideSend(true);
            return;
        }
        m_slideSendTimer->start();
        return;
    }
    case GraphicsScene::SentHistory::Whole:
        endSlideSend(true);
        return;
    }
}

void WhiteBoardWindow::endSlideSend(bool whole)
{
    SlideSend &send = *m_slideSend;
    const quint16 wb = quint16(send.book ? send.book->id() : 0);
    const quint16 sid = quint16(send.slide ? send.slide->sceneId() : 0);
    if (!whole || send.packet) {
        const std::unique_ptr<SlideSend> ended = std::move(m_slideSend);
        if (ended->slide)
            ended->slide->dropSentHistoryDraft();
        if (!ended->packet)
            ended->net->dropHold(wb, sid);
        QByteArray parked = ended->net->takeParked();
        if (ended->packet && ended->net->isConnected())
            parked.prepend(ended->parkedBefore);
        if (!parked.isEmpty())
            ended->net->sink(parked);
        sendWaitingSlides();
        return;
    }
    // What was parked so far follows the slide's packet, which is closed now as sendSlide closes
    // it: the history, the current slide, the hold's end.
    send.parkedBefore = send.net->takeParked();
    send.slide->sendSentHistory(send.net);
    // Made the participants' current slide, as sendSlide does; unless what was parked went
    // ahead (the slide was rewritten) and the presenter shows another slide by now.
    if (!send.released || currentDocument() == send.slide)
        send.net->sendCurrentSlide(wb, sid, false);
    send.packet =
        std::make_shared<WbNetworkImpl::HeldBlock>(send.net->endHoldUnjoined(wb, sid), send.net->packetBytes());
    // The slide's pictures and upload requests come right after its packet; what the window sends
    // meanwhile, after what was parked before.
    send.net->setParking(true);
    send.book->setResendMark(send.mark);
    send.book->imageStore()->sendSlideImages(this, sid);
    send.book->setResendMark(false);
    requestSlideUploads(send.slide);
    send.afterPacket = send.net->takeParked();
    send.net->setParking(true);
    // A packet joined within a part goes at once; tens of megabytes are joined a part a turn.
    if (send.packet->joinPart(m_slideSendPartNs))
        releaseSlideSend();
    else
        m_slideSendTimer->start();
}

void WhiteBoardWindow::releaseSlideSend()
{
    const std::unique_ptr<SlideSend> send = std::move(m_slideSend);
    // Until the last of it is handed on, a slide send asked for waits (a send begun inside the
    // transport's wait would find the parking on, its hold's opening parked and taken below, and
    // its history going out after a hold it never closed).
    m_releasingSlideSend = true;
    // A slide larger than the transport carries at once goes in several packets, one after the
    // other: nothing is sent between them.
    for (const QByteArray &packet : send->packet->packets()) {
        if (!packet.isEmpty())
            send->net->sink(packet);
    }
    const QByteArray meanwhile = send->net->takeParked();
    const QByteArray *const following[] = {&send->afterPacket, &send->parkedBefore, &meanwhile};
    for (const QByteArray *bytes : following)
        if (!bytes->isEmpty())
            send->net->sink(*bytes);
    m_releasingSlideSend = false;
    sendWaitingSlides();
}

void WhiteBoardWindow::sendWaitingSlides()
{
    // The next waiting, as sendSlide would have sent it.
    while (!isSendingSlide() && !m_slideSendsWaiting.isEmpty()) {
        const SlideSend next = m_slideSendsWaiting.takeFirst();
        if (!next.book || !next.slide)
            continue;
        next.book->setResendMark(next.mark);
        sendSlide(next.book, next.slide);
        next.book->setResendMark(false);
    }
}

bool WhiteBoardWindow::isApplyingPackets() const
{
    return m_networking && m_networking->isApplying();
}

void WhiteBoardWindow::setPacketPartNs(qint64 ns)
{
    if (m_networking)
        m_networking->setPartNs(ns);
}

void WhiteBoardWindow::setPacketBytes(qint64 bytes)
{
    if (m_networking)
        m_networking->setPacketBytes(bytes);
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
    Document *slide = document(workbookId, slideId);
    const bool presenter = isPresenter();
    if (slide && presenter) {
        // A new picture goes to the cloud store; the command itself goes now and the participants
        // fetch the picture once it is stored. Background commands carry no picture of their own.
        // A slide-level command (no item) counts only when it names a picture address at all.
        const int commandId = map.value(QStringLiteral("commandId")).toInt();
        const bool picture = map.value(QStringLiteral("type")).toInt() == Item::ImageItem
                             || (itemId == -1 && map.contains(QStringLiteral("iurl")));
        if (commandId != BackgroundImageCommand && commandId != BackgroundStyleCommand && picture
            && map.value(QStringLiteral("iurl")).toString().isEmpty()) {
            slide->addPendingUpload(itemId);
            emit SignalUploadImageToS3(slideNameOf(slide) + QString::number(map.value(QStringLiteral("ck")).toInt()),
                                       QStringLiteral("image/png"), map.value(QStringLiteral("isize")).toInt(),
                                       uploadContext(slide, itemId), QString());
        }
    }
    SharedWhiteBoard::sendCommand(workbookId, slideId, itemId, stackPos, map, truncated);
    // A command lands at its position on the participants' stacks: that is their index now.
    if (slide && presenter && (isPresentationPaused() || (activeNetwork() && activeNetwork()->isConnected())))
        m_lastUndoIndexSent = stackPos;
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
