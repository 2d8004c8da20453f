// The picture item: its rect and picture, the PNG size and log line once on a slide, mirroring,
// clones, its save map, and pictures decoded from what participants send only within bounds.

#include "../scene/slidefixture.h"
#include "shapefixture.h"

#include "whiteboard/scene/wbimagestore.h"

#include <QtCore/QBuffer>
#include <QtCore/QtEndian>
#include <QtGui/QImageReader>
#include <QtTest/QtTest>

using namespace KR;

namespace {
QPixmap filled(int w, int h, Qt::GlobalColor colour)
{
    QPixmap picture(w, h);
    picture.fill(colour);
    return picture;
}

class LoggingBoard : public TestWhiteBoard
{
public:
    void SlotEmitDebugLogMessage(const QString &text, bool debug) override { lines << QVariantList{text, debug}; }
    QList<QVariantList> lines;
};

QByteArray png(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}
quint32 crc32(const QByteArray &bytes)
{
    quint32 crc = 0xFFFFFFFF;
    for (char c : bytes) {
        crc ^= quint8(c);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
    }
    return ~crc;
}

// The PNG with the size in its header replaced (and the header's checksum made right again).
QByteArray announcing(QByteArray png, quint32 width, quint32 height)
{
    const int ihdr = png.indexOf("IHDR");
    qToBigEndian<quint32>(width, png.data() + ihdr + 4);
    qToBigEndian<quint32>(height, png.data() + ihdr + 8);
    qToBigEndian<quint32>(crc32(png.mid(ihdr, 17)), png.data() + ihdr + 17);
    return png;
}

QSize announcedSize(QByteArray bytes)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return QImageReader(&buffer).size();
}
} // namespace

class TestImage : public QObject
{
    Q_OBJECT
private slots:
    void rectComesFromTheFirstPicture();
    void onASlideThePictureIsMeasuredAndLogged();
    void mirroringFlipsThePictureAndTurnsTheRotation();
    void cloneCarriesAllButTheExpiry();
    void saveThroughTheStreamLoadsAnEqualItem();
    void hasNoPenOrBrush();
    void picturesAreDecodedOnlyWithinBounds();
};

void TestImage::rectComesFromTheFirstPicture()
{
    Image image(-1, filled(640, 480, Qt::red), 9, nullptr);
    QCOMPARE(image.rect(), QRectF(0, 0, 640, 480));
    QCOMPARE(image.selectionRect(), image.rect());
    QCOMPARE(image.boundingRect(), image.rect());
    QCOMPARE(image.save().value("r").toRectF(), QRectF(0, 0, 640, 480));
    QCOMPARE(image.save().value("ck").toInt(), 9);

    // A new picture is drawn stretched into the rect the item has; the picture rect stays the first.
    image.setRect(QRectF(0, 0, 400, 300));
    image.setPixmap(filled(100, 50, Qt::blue));
    QCOMPARE(image.rect(), QRectF(0, 0, 400, 300));
    QCOMPARE(image.pictureRect(), QRectF(0, 0, 640, 480));
    const QImage drawn = painted(&image, QSize(420, 320));
    QCOMPARE(drawn.pixel(399, 299), qRgb(0, 0, 255));
    QCOMPARE(drawn.pixel(410, 310), qRgb(255, 255, 255));

    // Off a slide: the picture changes, the size stays unmeasured.
    QCOMPARE(image.imageSize(), 0);

    Image waiting(-1, QPixmap(), 9, nullptr);
    QVERIFY(waiting.rect().isNull());
    QVERIFY(waiting.pictureRect().isNull());
    waiting.setPixmap(filled(30, 20, Qt::red));
    QCOMPARE(waiting.pictureRect(), QRectF(0, 0, 30, 20));
    QVERIFY(waiting.rect().isNull());
}

void TestImage::onASlideThePictureIsMeasuredAndLogged()
{
    LoggingBoard board;
    TestSlide *slide = board.addSlide(4);
    auto *image = new Image(-1, QPixmap(), 12, slide);
    image->addToDocument(slide);
    QCOMPARE(image->id(), 0);
    const QPixmap picture = filled(64, 48, Qt::green);
    image->setPixmap(picture);
    QCOMPARE(image->imageSize(), png(picture.toImage()).size());
    QCOMPARE(board.lines.size(), 1);
    QCOMPARE(board.lines.first(),
             QVariantList(
                 {"WB Image updated with image data - imageId:12, image size:64x48, workbookId:3, slideId:4", true}));

    // The size is that of the last picture set on the slide, whenever it is asked: a picture
    // set after the item left the slide, or a size loaded from a map, does not take its place
    // unmeasured.
    const QPixmap onSlide = filled(40, 30, Qt::red);
    image->setPixmap(onSlide);
    image->removeFromScene(slide);
    image->setPixmap(filled(200, 100, Qt::blue));
    QCOMPARE(image->imageSize(), png(onSlide.toImage()).size());
    image->addToDocument(slide);
    image->setPixmap(picture);
    QVariantMap map = image->save();
    QCOMPARE(map.value("isize").toInt(), png(picture.toImage()).size());
    image->setPixmap(onSlide);
    map.insert("isize", 77);
    image->load(map);
    QCOMPARE(image->imageSize(), 77);
}

void TestImage::mirroringFlipsThePictureAndTurnsTheRotation()
{
    QImage picture(20, 10, QImage::Format_RGB32);
    picture.fill(Qt::white);
    picture.setPixel(0, 0, qRgb(255, 0, 0));
    Image image(-1, QPixmap::fromImage(picture), 1, nullptr);
    image.setRotation(30);
    image.mirrorHorizontal();
    QCOMPARE(image.rotation(), 330.0);
    QCOMPARE(image.pixmap().toImage().pixel(19, 0), qRgb(255, 0, 0));
    image.mirrorVertical();
    QCOMPARE(image.pixmap().toImage().pixel(19, 9), qRgb(255, 0, 0));
    QCOMPARE(image.rect(), QRectF(0, 0, 20, 10));
}

void TestImage::cloneCarriesAllButTheExpiry()
{
    LoggingBoard board;
    TestSlide *slide = board.addSlide(1);
    auto *image = new Image(7, filled(10, 10, Qt::red), 3, nullptr);
    image->addToDocument(slide);
    image->setPixmap(filled(10, 10, Qt::blue));
    image->setImageUrl("https://storage.example/p.png");
    image->setImageExpiry("2030-01-01");
    image->setPos(QPointF(5, 6));
    image->setRect(QRectF(0, 0, 30, 40));
    QScopedPointer<Image> copy(static_cast<Image *>(image->clone()));
    QCOMPARE(copy->id(), 7);
    QCOMPARE(copy->imageId(), 3);
    QCOMPARE(copy->imageUrl(), image->imageUrl());
    QCOMPARE(copy->imageSize(), image->imageSize());
    QVERIFY(copy->imageSize() > 0);
    QVERIFY(copy->imageExpiry().isNull());
    QCOMPARE(copy->rect(), QRectF(0, 0, 30, 40));
    QCOMPARE(copy->oldPos().toPointF(), QPointF(5, 6));
    QVERIFY(!copy->scene());
}

void TestImage::saveThroughTheStreamLoadsAnEqualItem()
{
    Image image(-1, filled(120, 40, Qt::red), 5, nullptr);
    image.setPos(QPointF(10, 20));
    image.setRotation(45);
    image.setOpacity(0.5);
    image.setZValue(3);
    image.setImageUrl("https://storage.example/x");
    image.setImageExpiry("soon");
    const QVariantMap sent = throughStream(image.save());
    Image received(-1, QPixmap(), -1, nullptr);
    received.load(sent);
    QCOMPARE(throughStream(received.save()), sent);
    QCOMPARE(received.imageId(), 5);
    QVERIFY(received.pixmap().isNull());
    QCOMPARE(received.sceneBoundingRect(), image.sceneBoundingRect());
    // A participant's rect far out of reach is brought within it before it is painted.
    QVariantMap far = sent;
    far.insert("r", QRectF(-1e300, 0, 1e300, 1e300));
    received.load(throughStream(far));
    QVERIFY(qAbs(received.rect().left()) <= DocumentItem::MaxCoordinate);
    QVERIFY(received.rect().bottom() <= DocumentItem::MaxCoordinate);
    received.setRect(QRectF(0, 0, 1e300, std::numeric_limits<double>::quiet_NaN()));
    QCOMPARE(received.rect(), QRectF(0, 0, DocumentItem::MaxCoordinate, 0));
    received.setPixmap(filled(4, 4, Qt::red));
    painted(&received);
}

void TestImage::hasNoPenOrBrush()
{
    Image image(-1, filled(10, 10, Qt::red), 1, nullptr);
    image.setPen(QPen(Qt::red, 5));
    image.setBrush(QBrush(Qt::red));
    QCOMPARE(image.pen().style(), Qt::NoPen);
    QCOMPARE(image.brush().style(), Qt::NoBrush);
}

void TestImage::picturesAreDecodedOnlyWithinBounds()
{
    QImage small(8, 4, QImage::Format_RGB32);
    small.fill(Qt::red);
    QCOMPARE(WbImageStore::decodePicture(png(small)).size(), QSize(8, 4));
    QVERIFY(WbImageStore::decodePicture(QByteArray("not a picture")).isNull());

    // A PNG whose header announces 100000 x 100000 pixels: refused before anything is decoded.
    const QByteArray huge = announcing(png(small), 100000, 100000);
    QCOMPARE(announcedSize(huge), QSize(100000, 100000));
    QVERIFY(WbImageStore::decodePicture(huge).isNull());
    // One row of pixels more than the limit is refused too.
    const QByteArray wide = announcing(png(small), 8192, 8193);
    QVERIFY(announcedSize(wide).isValid());
    QVERIFY(WbImageStore::decodePicture(wide).isNull());
}

QTEST_MAIN(TestImage)
#include "tst_image.moc"
