#pragma once
// Image: a picture standing on a slide, drawn scaled into its rect. The picture's bytes live once
// per workbook in the image store under an image id; the item keeps the id (and the picture's
// cloud address once uploaded), never the bytes, in its message map. Unlike the other shapes a
// picture is also a QObject, so that work that finishes later (an autosave measuring its size on
// another thread) can hold it through a guarded pointer.

#include "documentitem.h"

#include <QtCore/QObject>
#include <QtGui/QPixmap>

namespace KR {

class Image : public QObject, public DocumentItem
{
    Q_OBJECT
public:
    static constexpr int TypeId = 3;

    Image(int id, const QPixmap &picture, int imageId, GraphicsScene *document);
    ~Image() override;

    // The item as a picture shape, else null. Asks the item's type before the cast: walks over a
    // large slide's shapes make one such question for each, and the cast alone is slow.
    static Image *of(Item *item)
    {
        return item && item->type() == TypeId ? dynamic_cast<Image *>(item) : nullptr;
    }

    // Replaces the picture; the rect stays. On a slide it logs the change and measures the
    // picture's PNG size.
    void setPixmap(const QPixmap &picture);
    QPixmap pixmap() const { return m_picture; }
    // The rect of the first picture the item had.
    QRectF pictureRect() const { return m_pictureRect; }
    int imageId() const { return m_imageId; }
    void setImageId(int imageId) { m_imageId = imageId; }
    QString imageUrl() const { return m_imageUrl; }
    void setImageUrl(const QString &url) { m_imageUrl = url; }
    QString imageExpiry() const { return m_imageExpiry; }
    void setImageExpiry(const QString &expiry) { m_imageExpiry = expiry; }
    // The size of the picture as PNG, measured when first asked after a change on a slide.
    int imageSize() const;
    // Measuring a large picture takes long: whoever wants it done ahead, off the GUI thread, takes
    // the picture (null when the size is known), measures it with encodedSize on any thread and
    // hands the size back, kept only while the item still shows the picture of that key.
    bool isImageSizePending() const { return m_imageSizePending; }
    qint64 pictureKey() const { return m_picture.cacheKey(); }
    QImage pictureAwaitingSize() const;
    static int encodedSize(const QImage &picture);
    void setEncodedSize(qint64 pictureKey, int size);

    Item *clone() const override;
    QString typeName() const override { return QStringLiteral("Image"); }
    QPen pen() const override { return QPen(Qt::NoPen); }
    void setPen(const QPen &) override {}
    QBrush brush() const override { return QBrush(Qt::NoBrush); }
    void setBrush(const QBrush &) override {}
    QRectF rect() const override { return m_rect; }
    // The picture is drawn scaled into the rect; far edges are brought within MaxCoordinate.
    void setRect(const QRectF &rect) override;
    // The picture mirrored, the rotation turned to 360 minus itself.
    void mirrorHorizontal() override;
    void mirrorVertical() override;
    QVariantMap save() const override;
    // Never sets the picture: whoever loads an item fetches it from the image store by its id.
    void load(const QVariantMap &map) override;
    QRectF selectionRect() const override { return m_rect; }
    QPolygonF outlinePolygon() const override;

    QRectF boundingRect() const override { return m_rect; }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

protected:
    int itemType() const override { return TypeId; }
    int graphicsItemType() const override { return UserType + TypeId; }
    // Keeps the slides' counts of pictures on them (GraphicsScene::pictureCount).
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;

private:
    void mirror(bool horizontal, bool vertical);

    QRectF m_rect;
    QRectF m_pictureRect;
    QPixmap m_picture;
    int m_imageId;
    QString m_imageUrl{QLatin1String("")};
    QString m_imageExpiry;
    mutable int m_imageSize = 0;
    mutable bool m_imageSizePending = false;
};

} // namespace KR
