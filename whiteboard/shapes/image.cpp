/*
 * Keeps a picture with its rect, store id and cloud address, and draws it scaled, or a grey
 * pattern while there is no picture. Entering and leaving slides adjusts their picture counts.
 * Replacing the picture on a slide marks its PNG size as pending; the size is then worked out by
 * the first imageSize call, which clone and save also make, or handed in through setEncodedSize.
 * Loading restores everything but the picture, which has to be set separately.
 */
#include "image.h"

#include "itemkeys.h"

#include "whiteboard/scene/graphicsscene.h"
#include "whiteboard/scene/sharedwhiteboard.h"

#include <QtCore/QBuffer>
#include <QtGui/QPainter>

namespace KR {

// The size stays 0 and is not marked pending here: a picture given at construction is not measured
// until setPixmap replaces it on a slide, or its size comes with load.
Image::Image(int id, const QPixmap &picture, int imageId, GraphicsScene *document)
    : DocumentItem(id, EItemStyle(-1), document)
    , m_picture(picture)
    , m_imageId(imageId)
{
    setRect(picture.isNull() ? QRectF() : QRectF(picture.rect()));
    if (!picture.isNull())
        m_pictureRect = QRectF(picture.rect());
}

Image::~Image()
{
    // Qt takes the item off its slide after this object is gone, without a word to it.
    if (auto *slide = qobject_cast<GraphicsScene *>(scene()))
        slide->countPicture(-1);
}

// Qt sends the first change while scene() is still the old slide and the second once the item has
// moved, with the new slide as the value. Moving from slide A to slide B thus takes one from A and
// adds one to B; a null slide on either side is skipped by the cast.
QVariant Image::itemChange(GraphicsItemChange change, const QVariant &value)
{
    if (change == ItemSceneChange) {
        if (auto *slide = qobject_cast<GraphicsScene *>(scene()))
            slide->countPicture(-1);
    } else if (change == ItemSceneHasChanged) {
        if (auto *slide = qobject_cast<GraphicsScene *>(value.value<QGraphicsScene *>()))
            slide->countPicture(1);
    }
    return DocumentItem::itemChange(change, value);
}

void Image::setPixmap(const QPixmap &picture)
{
    // Off a slide the size stays that of the picture replaced.
    if (!scene())
        imageSize();
    prepareGeometryChange();
    // Set once, by the first picture that is not null; later replacements leave it alone.
    if (m_pictureRect.isNull() && !picture.isNull())
        m_pictureRect = QRectF(picture.rect());
    m_picture = picture;
    if (!scene())
        return;
    auto *slide = qobject_cast<GraphicsScene *>(scene());
    if (SharedWhiteBoard *owner = slide ? slide->sharedWhiteBoard() : nullptr) {
        owner->SlotEmitDebugLogMessage(
            QStringLiteral("WB Image updated with image data - imageId:%1, image size:%2x%3, workbookId:%4, slideId:%5")
                .arg(m_imageId)
                .arg(picture.width())
                .arg(picture.height())
                .arg(slide->workbookId())
                .arg(slide->sceneId()),
            true);
    }
    // Encoding a large picture takes long, and only uploads and saves ask for the size.
    m_imageSizePending = true;
}

// Const but not cheap: with a size pending it encodes the whole picture on the calling thread,
// then keeps the result in the mutable fields for later calls.
int Image::imageSize() const
{
    if (m_imageSizePending) {
        m_imageSize = encodedSize(m_picture.toImage());
        m_imageSizePending = false;
    }
    return m_imageSize;
}

// Converts the pixmap to a QImage, which unlike a pixmap may be used on another thread, so call
// this on the GUI thread and pass the result on.
QImage Image::pictureAwaitingSize() const
{
    return m_imageSizePending ? m_picture.toImage() : QImage();
}

int Image::encodedSize(const QImage &picture)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG", -1);
    return png.size();
}

// The key must be taken together with the picture measured. If setPixmap has since put in another
// picture, the keys differ, the late result is dropped and the size stays pending.
void Image::setEncodedSize(qint64 pictureKey, int size)
{
    if (!m_imageSizePending || pictureKey != m_picture.cacheKey())
        return;
    m_imageSize = size;
    m_imageSizePending = false;
}

Item *Image::clone() const
{
    auto *copy = new Image(id(), m_picture, m_imageId, nullptr);
    copy->setPos(pos());
    copy->setRotation(rotation());
    copy->setOpacity(opacity());
    copy->setRect(m_rect);
    copy->setZValue(zValue());
    copy->setImageUrl(m_imageUrl);
    // The copy's constructor leaves its size at 0, so it is handed over here, measured first if
    // still pending.
    copy->m_imageSize = imageSize();
    return copy;
}

void Image::setRect(const QRectF &rect)
{
    prepareGeometryChange();
    // Rects come from the participants too; painting makes whole pixels of them.
    m_rect = boundedRect(rect);
}

void Image::mirror(bool horizontal, bool vertical)
{
    setPixmap(QPixmap::fromImage(m_picture.toImage().mirrored(horizontal, vertical)));
    // Mirroring a tilted picture also reverses its tilt: at 30 degrees the pixels are flipped
    // along the item's own axes and the item turns to 330, the same as -30. This holds for both
    // directions.
    setRotation(360 - rotation());
}

void Image::mirrorHorizontal()
{
    mirror(true, false);
}

void Image::mirrorVertical()
{
    mirror(false, true);
}

QVariantMap Image::save() const
{
    return {
        {ItemKey::type(), TypeId},
        {ItemKey::opacity(), opacity()},
        {ItemKey::rect(), m_rect},
        {ItemKey::pos(), pos()},
        {ItemKey::imageId(), m_imageId},
        {ItemKey::rotation(), rotation()},
        {ItemKey::zValue(), zValue()},
        {ItemKey::imageUrl(), m_imageUrl},
        {ItemKey::imageExpiry(), m_imageExpiry},
        {ItemKey::imageSize(), imageSize()},
    };
}

void Image::load(const QVariantMap &map)
{
    setOpacity(realFrom(map.value(ItemKey::opacity())));
    QGraphicsItem::setPos(pointFrom(map.value(ItemKey::pos())));
    setImageId(map.value(ItemKey::imageId()).toInt());
    setRotation(realFrom(map.value(ItemKey::rotation())));
    setRect(map.value(ItemKey::rect()).toRectF());
    // The rotation was set about the centre of the rect the item had before (none for a picture
    // just received); it turns about the centre of the loaded rect, as where it was drawn.
    centreTransformOrigin();
    setZValue(realFrom(map.value(ItemKey::zValue())));
    setImageUrl(map.value(ItemKey::imageUrl()).toString());
    setImageExpiry(map.value(ItemKey::imageExpiry()).toString());
    // The stored size is taken as it is and any pending measurement dropped, so loading never
    // encodes; a map without the key gives 0.
    m_imageSize = map.value(ItemKey::imageSize()).toInt();
    m_imageSizePending = false;
}

QPolygonF Image::outlinePolygon() const
{
    QPainterPath path;
    path.addRect(m_rect);
    return path.toFillPolygon();
}

void Image::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    if (m_picture.isNull()) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(QBrush(Qt::lightGray, Qt::Dense6Pattern));
        painter->drawRect(boundingRect());
    } else {
        painter->drawPixmap(m_rect.toRect().adjusted(0, 0, 1, 1), m_picture);
    }
    paintSelectionFrame(painter);
}

} // namespace KR

#include "moc_image.cpp"
