// Document: pictures and texts dropped or handed in from outside the drawing tools, downloads of
// cloud pictures, the link bar over link texts, tool changes and the workbook's modified mark.

#include "document.h"
#include "shapetable.h"
#include "picturenetwork.h"

#include "whiteboard/minitoolbars/urlminitoolbar.h"
#include "whiteboard/shapes/image.h"
#include "whiteboard/shapes/itemhandle.h"
#include "whiteboard/shapes/polygon.h"
#include "whiteboard/shapes/safetextdocument.h"
#include "whiteboard/shapes/text.h"
#include "whiteboard/commands/addshapecommand.h"
#include "whiteboard/scene/ikr_workbook.h"
#include "whiteboard/commands/setbackgroundrectcommand.h"
#include "whiteboard/scene/sharedwhiteboard.h"
#include "whiteboard/scene/undostack.h"
#include "whiteboard/scene/wbimagestore.h"
#include "whiteboard/textedit/textedit.h"

#include "app/core/kr.h"
#include "app/core/krdialogseam.h"

#include <QtCore/QFileInfo>
#include <QtCore/QMimeData>
#include <QtGui/QCursor>
#include <QtGui/QImage>
#include <QtNetwork/QAuthenticator>
#include <QtNetwork/QNetworkReply>
#include <QtNetwork/QSslError>
#include <QtWidgets/QGraphicsSceneDragDropEvent>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>

namespace KR {

namespace {
// Brings pictures and texts from outside onto the slide and handles a few changes that come from
// the window around it. A drop is sorted by its data and ends in addImageShape or addDroppedText,
// which push commands so that it can be undone. A download runs from fetchImage through
// requestPicture and SlotNAMFinished to pictureArrived, and its item id, address, expiry and
// redirect count travel as properties on the reply. The id -1 stands for the slide's background
// throughout. The rest serves the link bar, tool changes, the return of the handles and the
// workbook's modified mark.
const char *const ShapeIdProperty = "shapeId";
// The address first asked for. It stays the same through redirects, while the reply's own address
// changes.
const char *const UrlProperty = "url";
const char *const ExpireProperty = "expire";
const char *const HopsProperty = "hops";

// The local file a dropped address names: a file address's own path, else the address's path
// (a page's link to a picture that was saved under the same path is taken from the disk).
QString localPathOf(const QUrl &url)
{
    QString path = url.isLocalFile() ? url.toLocalFile() : url.path();
    // "/tmp/a.png/" becomes "/tmp/a.png"; the size check leaves a lone "/" standing.
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}
} // namespace

// Without a window the text is dropped silently.
void Document::debugLog(const QString &text) const
{
    if (SharedWhiteBoard *window = sharedWhiteBoard())
        window->SlotEmitDebugLogMessage(text, true);
}

// --- Drops ---

void Document::dropEvent(QGraphicsSceneDragDropEvent *event)
{
    clearSelection();
    // A shared workbook takes no drops. The selection is cleared by then all the same.
    if (workbook() && workbook()->isSharedWorkbook()) {
        event->setAccepted(false);
        return;
    }
    const QMimeData *data = event->mimeData();
    const QPointF drop = event->scenePos();
    // Data often comes in several forms at once, and the first match wins: files, then an image,
    // then HTML, then plain text. Without data nothing is added, but the drop is still accepted.
    if (!data) {
    } else if (data->hasUrls()) {
        bool partlyFailed = false;
        for (const QUrl &url : data->urls()) {
            const QString path = localPathOf(url);
            // Addresses that name no file on the disk are passed over without a message. Only a
            // file that exists but does not load as a picture counts as failed.
            if (path.isEmpty() || !QFileInfo(path).isFile())
                continue;
            const QPixmap picture(path);
            if (picture.isNull()) {
                partlyFailed = true;
                continue;
            }
            // Centres the picture on the mouse. The centre of a whole-number rect is rounded down:
            // a 200 by 100 picture has it at (99, 49), so a drop at (300, 200) puts the corner at
            // (201, 151).
            addImageShape(picture, true, path, drop - QPointF(picture.rect().center()));
        }
        // Asked after the loop, so several bad files give one message and the good ones are
        // already on the slide.
        if (partlyFailed) {
            SharedWhiteBoard *window = sharedWhiteBoard();
            QMessageBox box(QMessageBox::Warning, tr("Error dropping"),
                            QStringLiteral("E1010400: ")
                                + tr("Not all of the dropped items couldn't be processed into images.\n"
                                     "Please only drop image files."),
                            QMessageBox::Ok, window ? window->ownerWidget() : nullptr);
            Kr::dialogSeam()->exec(&box);
        }
    } else if (data->hasImage()) {
        const QPixmap picture = QPixmap::fromImage(qvariant_cast<QImage>(data->imageData()));
        // The empty path tells addImageShape to store the pixmap itself, as there is no file to
        // store.
        if (!picture.isNull())
            addImageShape(picture, true, QString(), drop - QPointF(picture.rect().center()));
    } else if (data->hasHtml()) {
        addDroppedText(data->html(), true, drop);
    } else if (data->hasText()) {
        addDroppedText(data->text(), false, drop);
    }
    event->acceptProposedAction();
    event->accept();
}

void Document::addDroppedText(const QString &text, bool html, const QPointF &dropPoint)
{
    Text *item = createTextItem(text, 1.0);
    item->setPos(dropPoint - item->rect().center());
    // The dropped HTML is outside data: measured without reading what it names.
    SafeTextDocument measure;
    if (html)
        measure.setHtml(text);
    else
        measure.setPlainText(text);
    // The width the text would like without being forced to wrap. On a slide 800 wide, a text of
    // 1200 is set to wrap at 800, while one of 500 keeps the width it was created with.
    const qreal natural = measure.idealWidth();
    if (sceneRect().width() < natural)
        item->setTextWidth(sceneRect().width());
    pushCommand(std::make_unique<AddShapeCommand>(this, item, true, -1));
}

// Adds a picture as an undoable image item, first asking what to do if it is larger than the slide
// in either direction. An empty filePath means there is no file behind the picture, and a null
// position leaves the item where it was created.
void Document::addImageShape(const QPixmap &picture, bool select, const QString &filePath, const QPointF &position)
{
    QRectF target;
    const QSize slide = sceneRect().size().toSize();
    if (picture.width() > slide.width() || picture.height() > slide.height()) {
        SharedWhiteBoard *window = sharedWhiteBoard();
        QMessageBox box(QMessageBox::Question, tr("Slide not large enough"),
                        tr("The pasted contents are larger than the slide.\nDo you want to resize the slide to fit "
                           "the contents\nor scale the contents to fit the slide?"),
                        QMessageBox::NoButton, window ? window->ownerWidget() : nullptr);
        QPushButton *resize = box.addButton(tr("Resize Slide"), QMessageBox::AcceptRole);
        QPushButton *scale = box.addButton(tr("Scale Contents"), QMessageBox::RejectRole);
        box.setDefaultButton(resize);
        box.setEscapeButton(static_cast<QAbstractButton *>(nullptr));
        Kr::dialogSeam()->exec(&box);
        // If neither button was the one clicked, the slide stays as it is and the picture goes in
        // at its own size.
        if (box.clickedButton() == resize) {
            // A command of its own, pushed before the one that adds the picture, so the two can be
            // undone in reverse order.
            pushCommand(std::make_unique<SetBackgroundRectCommand>(
                this, sceneRect(), QRectF(0, 0, picture.width(), picture.height()), true, -1));
        } else if (box.clickedButton() == scale) {
            QSize fitted = picture.size();
            // Fits the picture inside the slide with its proportions kept: 2000 by 1000 on a slide
            // of 1000 by 800 becomes 1000 by 500.
            fitted.scale(slide, Qt::KeepAspectRatio);
            target = QRectF(QPointF(0, 0), QSizeF(fitted));
        }
    }
    Image *image = newImageShape(picture, -1);
    // Still null unless scaling was chosen, so the picture's own size is used.
    if (target.isNull())
        target = QRectF(0, 0, picture.width(), picture.height());
    // Stays -1 when there is no window to store the picture.
    int imageId = -1;
    if (SharedWhiteBoard *window = sharedWhiteBoard()) {
        imageId = filePath.isEmpty() ? window->addPicture(workbookId(), sceneId(), picture)
                                     : window->addPictureFromFile(workbookId(), sceneId(), filePath);
    }
    // A point of exactly (0, 0) counts as null too.
    if (!position.isNull())
        image->setPos(position);
    image->setImageId(imageId);
    image->setRect(target);
    image->setOpacity(1.0);
    pushCommand(std::make_unique<AddShapeCommand>(this, image, true, -1));
    if (select) {
        // Leaves the new picture as the only selected item.
        clearSelection();
        image->setSelected(true);
    }
}

// --- Downloads ---

PictureNetwork *Document::pictureNetwork()
{
    // Made at the first download, so the signals are connected once and a single set of slots
    // serves all requests. The slide is its parent and deletes it.
    if (!m_pictureNetwork) {
        m_pictureNetwork = new PictureNetwork(PictureNetwork::defaultCacheFolder(), this);
        connect(m_pictureNetwork, &QNetworkAccessManager::finished, this, &Document::SlotNAMFinished);
        connect(m_pictureNetwork, &QNetworkAccessManager::sslErrors, this, &Document::handleSslErrors);
        connect(m_pictureNetwork, &QNetworkAccessManager::authenticationRequired, this,
                &Document::authenticationRequired);
    }
    return m_pictureNetwork;
}

// Finds an image by its id through the commands that added it, not through the items on the slide.
// It walks the whole stack without regard to the current undo position, so an image whose adding
// was undone is found too. Gives null without a stack or a match.
Image *Document::imageOfAddCommand(int itemId, bool withPicture) const
{
    UndoStack *stack = getUndoStack();
    for (int i = 0; stack && i < stack->count(); ++i) {
        // Unknown commands may report any id: only real add commands count.
        const auto *add = dynamic_cast<const AddShapeCommand *>(stack->command(i));
        if (!add)
            continue;
        auto *image = Image::of(add->item());
        // With withPicture set, an image still waiting for its picture does not count. fetchImage
        // uses that to see whether a download is needed, while pictureArrived accepts such an
        // image.
        if (image && image->id() == itemId && (!withPicture || !image->pixmap().isNull()))
            return image;
    }
    return nullptr;
}

void Document::fetchImage(int itemId, const QString &url, const QString &expiry)
{
    SharedWhiteBoard *window = sharedWhiteBoard();
    // A picture whose address has an expiry is not fetched while the workbook is being uploaded.
    if (!expiry.isEmpty() && window && window->isUploadingWorkbook())
        return;
    bool hasPicture;
    // For the background, address and expiry are noted even when a picture is present and no
    // download follows.
    if (itemId == -1) {
        hasPicture = hasBackgroundPixmap();
        setBackgroundImageUrl(url);
        setBackgroundImageExpiry(expiry);
    } else {
        // An id not found on the stack counts as having no picture, so the download starts anyway;
        // pictureArrived looks for the image again.
        hasPicture = imageOfAddCommand(itemId, true) != nullptr;
    }
    if (hasPicture)
        return;
    const QUrl address(url);
    if (address.isEmpty() || !address.isValid())
        return;
    requestPicture(address, itemId, url, expiry, 0);
}

// url is the address to ask now, address the one first asked for. They differ once a redirect has
// been followed.
void Document::requestPicture(const QUrl &url, int itemId, const QString &address, const QString &expiry, int hops)
{
    // Addresses come from the participants: nothing but the web is asked.
    QNetworkReply *reply = pictureNetwork()->getPicture(url);
    if (!reply) {
        debugLog(QStringLiteral("WB download image refused, not a web address: %1").arg(url.toString()));
        return;
    }
    // Has to be done before control returns to the event loop: when the reply finishes, these
    // properties are all that tells which item it was for.
    reply->setProperty(ShapeIdProperty, itemId);
    reply->setProperty(UrlProperty, address);
    reply->setProperty(ExpireProperty, expiry);
    reply->setProperty(HopsProperty, hops);
}

void Document::SlotNAMFinished(QNetworkReply *reply)
{
    // Scheduled first so that each return below frees the reply. It stays usable until control is
    // back in the event loop.
    reply->deleteLater();
    const int itemId = reply->property(ShapeIdProperty).toInt();
    if (reply->error() != QNetworkReply::NoError) {
        debugLog(QStringLiteral("WB downloaded image failed from: %1, errorString: %2 shapeId: %3")
                     .arg(reply->url().toString(), reply->errorString())
                     .arg(itemId));
        return;
    }
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Redirects are followed here, one request at a time, so that each target is checked before it
    // is asked.
    if (PictureNetwork::isRedirectStatus(status)) {
        const QUrl target = PictureNetwork::redirectTarget(reply);
        // The first redirect makes this 1. The test below is for more than MaxRedirects, so a
        // chain of exactly that length is still followed.
        const int hops = reply->property(HopsProperty).toInt() + 1;
        if (target.isEmpty())
            return;
        if (!PictureNetwork::mayRedirect(reply->url(), target)) {
            debugLog(QStringLiteral("WB download image redirect refused for: %1  to: %2")
                         .arg(reply->property(UrlProperty).toString(), target.toString()));
            return;
        }
        if (hops > PictureNetwork::MaxRedirects) {
            debugLog(QStringLiteral("WB download image gave up after %1 redirects for: %2")
                         .arg(PictureNetwork::MaxRedirects)
                         .arg(reply->property(UrlProperty).toString()));
            return;
        }
        debugLog(QStringLiteral("WB download image redirected for: %1  to: %2")
                     .arg(reply->property(UrlProperty).toString(), target.toString()));
        // Asks the new target but passes on the original address and expiry, which are what the
        // item will keep.
        requestPicture(target, itemId, reply->property(UrlProperty).toString(),
                       reply->property(ExpireProperty).toString(), hops);
        return;
    }
    debugLog(QStringLiteral("WB downloaded image successfully from: %1").arg(reply->url().toString()));
    const QByteArray body = reply->readAll();
    // Decoded only when the picture tells a sane size first.
    const QPixmap picture = QPixmap::fromImage(WbImageStore::decodePicture(body));
    if (picture.isNull()) {
        debugLog(QStringLiteral("WB error: downloaded image could not be loaded from byte array, size: %1")
                     .arg(body.size()));
        // Only a body of 1 to 149 bytes is written to the log as text; for others the size has to
        // do.
        if (body.size() > 0 && body.size() < 150)
            debugLog(QStringLiteral("WB error: downloaded image contents as string: %1")
                         .arg(QString::fromUtf8(body)));
        return;
    }
    pictureArrived(reply, picture);
}

// Stores the picture with the window and gives it to the background or to the image it was fetched
// for.
void Document::pictureArrived(QNetworkReply *reply, const QPixmap &picture)
{
    SharedWhiteBoard *window = sharedWhiteBoard();
    const int itemId = reply->property(ShapeIdProperty).toInt();
    const QString address = reply->property(UrlProperty).toString();
    const QString expiry = reply->property(ExpireProperty).toString();
    const int imageId = window ? window->addPicture(workbookId(), sceneId(), picture) : -1;
    if (itemId == -1) {
        setBackgroundPixmap(picture);
        setBackgroundImageId(imageId);
        setBackgroundImageUrl(address);
        setBackgroundImageExpiry(expiry);
        update();
        return;
    }
    // Looked up now and not at the time of the request, as the stack may have changed while the
    // download ran. If the image is gone, the stored picture is not set on anything.
    Image *image = imageOfAddCommand(itemId, false);
    if (!image)
        return;
    image->setPixmap(picture);
    image->setImageId(imageId);
    // The address first asked for, not the one a redirect led to.
    image->setImageUrl(address);
    image->setImageExpiry(expiry);
}

// Without a call to ignoreSslErrors Qt fails the request, and SlotNAMFinished then logs it like
// any other failure.
void Document::handleSslErrors(QNetworkReply *reply, const QList<QSslError> &errors)
{
    // Never ignored: a picture from a server that does not prove its name is not taken.
    for (const QSslError &error : errors)
        debugLog(QStringLiteral("WB download image SSL error from: %1: %2")
                     .arg(reply->url().toString(), error.errorString()));
}

// The reply's own address is compared with the storage hosts, so after a redirect it is the new
// host that has to be among them.
void Document::authenticationRequired(QNetworkReply *reply, QAuthenticator *authenticator)
{
    debugLog(QStringLiteral("Document Image Upload, Authentication Required: %1").arg(reply->errorString()));
    SharedWhiteBoard *window = sharedWhiteBoard();
    // Left unanswered, the request fails: the credentials go to the storage only.
    if (!window || !PictureNetwork::mayAuthenticate(reply->url(), window->storageHosts()))
        return;
    authenticator->setUser(window->authUser());
    authenticator->setPassword(window->authPassword());
}

void Document::addPendingUpload(int itemId)
{
    // Each id is kept once, in the order in which it was first added.
    if (!m_pendingUploads.contains(itemId))
        m_pendingUploads << itemId;
}

// --- Link bar ---

void Document::showUrlMiniToolbar(Item *textItem)
{
    SharedWhiteBoard *window = sharedWhiteBoard();
    auto *bar = qobject_cast<UrlMiniToolbar *>(window ? window->urlMiniToolbar() : nullptr);
    auto *text = dynamic_cast<Text *>(textItem);
    if (!bar || !text)
        return;
    // The bar remembers the text; SlotUrlMiniToolbarButtonPressed reads it back when a button is
    // pressed.
    bar->setTextItem(text);
    bar->setLaunchForEveryoneEnabled(window->isPresenter());
    // 35 pixels above the text's top left corner as seen under the cursor.
    bar->move(QCursor::pos() - text->pressPos() - QPoint(0, 35));
    bar->show();
    bar->raise();
}

void Document::SlotUrlMiniToolbarButtonPressed(int button)
{
    SharedWhiteBoard *window = sharedWhiteBoard();
    auto *bar = qobject_cast<UrlMiniToolbar *>(window ? window->urlMiniToolbar() : nullptr);
    if (!bar)
        return;
    // One bar serves every slide: only the slide the text stands on answers.
    auto *text = dynamic_cast<Text *>(bar->textItem());
    if (text && text->scene() != this)
        return;
    // Without a text there is nothing to open or edit, and the bar is just hidden.
    if (text) {
        if (button == UrlMiniToolbar::LaunchForEveryone) {
            window->openUrl(text->urlLink(), true);
        } else if (button == UrlMiniToolbar::LaunchForMe) {
            window->openUrl(text->urlLink(), false);
        } else if (button == UrlMiniToolbar::Edit) {
            text->setSelected(true);
            text->editUrlLink();
        }
    }
    bar->hide();
}

// Hides the text editor without keeping what was typed. textEditClosed does that and returns early
// once the editor is hidden, so it has to be called first, as eventFilter does.
void Document::hideFloatingWidgets()
{
    if (m_textEditor)
        m_textEditor->hide();
    SharedWhiteBoard *window = sharedWhiteBoard();
    if (QWidget *bar = window ? window->urlMiniToolbar() : nullptr)
        bar->hide();
}

// --- Tools, handles, selection, modified mark ---

void Document::slotCurrentToolChanged(Item::EItem tool, Item::EItemStyle style)
{
    SharedWhiteBoard *window = sharedWhiteBoard();
    if (!window)
        return;
    // Another tool ends the text edit as a click elsewhere on the slide does; its windows close
    // with it instead of staying open behind the window that holds the tool bar.
    textEditClosed(1);
    if (window->isPointerOn()) {
        window->sendPointerClickMode(true);
        window->clearPointers(true);
        window->stopPointing();
    }
    // Read before setTool replaces them: the window is told both the old and the new tool and
    // style below.
    const int previousTool = m_tool;
    const int previousStyle = currentBrushStyle();
    const ShapeRow *row = shapeRow(tool);
    // An entry with actOnce runs its action at once and setTool is not called, so the current tool
    // stays in place.
    if (row && row->actOnce)
        row->actOnce(window);
    else
        setTool(tool, style);
    clearSelection();
    window->setPropertiesFromItemType(tool, previousTool, style, previousStyle);
    window->setPropertiesFromItemStyle(style);
    window->RequestQmlViewUpdate();
}

// Puts the rotation handle and the resize handles back on this slide, hidden, wherever they were
// before. Vertex handles are not among them, as those are made per item.
void Document::restoreItemHandles()
{
    hideItemHandles();
    for (ItemHandle *h : QList<ItemHandle *>{m_rotationHandle} + m_resizeHandles) {
        // Qt warns when an item is added to a scene it is already in.
        if (h->scene() == this)
            continue;
        if (h->scene())
            h->scene()->removeItem(h);
        addItem(h);
    }
}

void Document::selectAll()
{
    // While a polygon is being drawn, its preview is on the slide and the selection is left alone.
    if (isOnSlide(m_polygonPreview))
        return;
    selectAllOf(selectableItems());
}

void Document::undoStackIndexChanged(int index)
{
    SharedWhiteBoard *window = sharedWhiteBoard();
    // No mark while the workbook is loading, with no saved index (-1), or at the saved index
    // itself. With 5 saved, a step to 6 marks the workbook as modified; going back to 5 changes
    // nothing here, so the mark is not taken off.
    if ((window && window->isLoadingFile(workbook())) || savedUndoIndex() == -1 || index == savedUndoIndex())
        return;
    if (IKR_Workbook *book = workbook())
        book->setModified(true);
}

} // namespace KR
