// The slide scene: ids and the id index, background styles and pictures, zoom limits and the
// zoom box, grid snapping, contents rect, thumbnails and what is painted.

#include "slidefixture.h"

#include "whiteboard/scene/graphicsview.h"
#include "whiteboard/scene/undostack.h"

#include "app/core/kr.h"
#include "app/core/krdialogseam.h"

#include <QtCore/QBuffer>
#include <cmath>
#include <limits>
#include <QtGui/QPainter>
#include <QtTest/QtTest>
#include <QtWidgets/QGraphicsEllipseItem>
#include <QtWidgets/QGraphicsView>
#include <functional>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGraphicsSceneWheelEvent>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>

using namespace KR;

namespace {
// Clicks the button with the given text, or closes the box when there is none.
struct ClickingSeam : KrDialogSeam
{
    QString answer;
    int asked = 0;
    int exec(QMessageBox *box) override
    {
        ++asked;
        for (QAbstractButton *b : box->buttons()) {
            if (b->text() == answer)
                b->click();
        }
        return 0;
    }
    void show(QMessageBox *) override {}
};

QByteArray pngOf(const QSize &size, const QColor &colour)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "png");
    return bytes;
}

QImage paintBackground(GraphicsScene &slide, const QSize &size)
{
    QImage out(size, QImage::Format_ARGB32);
    out.fill(Qt::white);
    QPainter painter(&out);
    slide.render(&painter, QRectF(QPointF(0, 0), size), QRectF(QPointF(0, 0), size));
    return out;
}

void wheel(GraphicsScene &slide, int delta, Qt::KeyboardModifiers modifiers)
{
    QGraphicsSceneWheelEvent event(QEvent::GraphicsSceneWheel);
    event.setDelta(delta);
    event.setModifiers(modifiers);
    event.setScenePos(QPointF(10, 10));
    event.ignore();
    QCoreApplication::sendEvent(&slide, &event);
}
} // namespace

class TestGraphicsScene : public QObject
{
    Q_OBJECT
private slots:
    void itemIdsCountFromZeroAndKeepGivenOnes();
    void itemByIdFollowsRemovalsDeletionsAndIdChanges();
    void itemsAddedOutsideAddShapeAreFound();
    void backgroundStyleNamesRoundTrip();
    void backgroundPicturePaintsByStyle_data();
    void backgroundPicturePaintsByStyle();
    void undecodablePictureKeepsTheOldOneOnlyWithACloudAddress();
    void hugeSlideKeepsTheBackgroundBounded();
    void slideRectMustBeASlide_data();
    void slideRectMustBeASlide();
    void zoomStaysWithinLimits_data();
    void zoomStaysWithinLimits();
    void ctrlWheelStepsTheZoomBox_data();
    void ctrlWheelStepsTheZoomBox();
    void wheelWithoutCtrlAloneGoesToTheBase();
    void snapToGridRoundsHalfUpAndTowardsZero_data();
    void snapToGridRoundsHalfUpAndTowardsZero();
    void contentsRectCoversEveryItem();
    void wholeSlideDrawnAsRenderDrawsIt();
    void wholeSlideStacksShapesWhateverOrderTheyCameIn_data();
    void wholeSlideStacksShapesWhateverOrderTheyCameIn();
    void thumbnailFitsIn64KeepingTheAspect();
    void thumbnailIsKeptUntilTheSlideChanges();
    void thumbnailFollowsEveryChangeOfAShownSlide();
    void sendableThumbnailNeverWaitsForADrawing();
    void thumbnailDrawnInPartsEqualsOneDrawing_data();
    void thumbnailDrawnInPartsEqualsOneDrawing();
    void thumbnailInPartsFollowsChangesBetweenParts_data();
    void thumbnailInPartsFollowsChangesBetweenParts();
    void largePictureAsksBeforeBecomingTheBackground_data();
    void largePictureAsksBeforeBecomingTheBackground();
    void pointersAreDrawnForThePresenterOnly();
    void gridLinesStopShortOfTheEdges();
    void slidesOfTwoWindowsUndoApart();
};

void TestGraphicsScene::itemIdsCountFromZeroAndKeepGivenOnes()
{
    TestWhiteBoard wb;
    TestSlide *slide = wb.addSlide(0);
    QCOMPARE(slide->newItemId(), 0);
    QCOMPARE(slide->newItemId(), 1);

    auto *given = new TestItem(5);
    slide->addShape(given);
    QCOMPARE(given->id(), 5);
    auto *fresh = new TestItem;
    slide->addShape(fresh);
    QCOMPARE(fresh->id(), 2);
    slide->setLastItemId(10);
    QCOMPARE(slide->newItemId(), 11);
}

void TestGraphicsScene::itemByIdFollowsRemovalsDeletionsAndIdChanges()
{
    TestWhiteBoard wb;
    TestSlide *slide = wb.addSlide(0);
    auto *a = new TestItem(1);
    auto *b = new TestItem(2);
    slide->addShape(a);
    slide->addShape(b);
    QCOMPARE(slide->itemById(1), a);
    QCOMPARE(slide->itemById(2), b);
    QCOMPARE(slide->itemById(3), nullptr);

    slide->removeShape(a);
    QCOMPARE(slide->itemById(1), nullptr);
    slide->addShape(a);
    QCOMPARE(slide->itemById(1), a);

    a->setId(7);
    QCOMPARE(slide->itemById(1), nullptr);
    QCOMPARE(slide->itemById(7), a);

    delete b; // leaves the scene and the index
    QCOMPARE(slide->itemById(2), nullptr);
    QCOMPARE(slide->indexOfItem(7), 0);
    QCOMPARE(slide->indexOfItem(2), -1);

    // An item removed, then deleted outside the scene, leaves nothing dangling.
    slide->removeShape(a);
    delete a;
    QCOMPARE(slide->itemById(7), nullptr);

    // An item that moves to another slide and dies there leaves nothing dangling here.
    TestSlide *other = wb.addSlide(1);
    auto *mover = new TestItem(9);
    slide->addShape(mover);
    QCOMPARE(slide->itemById(9), mover);
    other->addShape(mover);
    QCOMPARE(other->itemById(9), mover);
    delete mover;
    QCOMPARE(slide->itemById(9), nullptr);
    QCOMPARE(other->itemById(9), nullptr);
}

void TestGraphicsScene::itemsAddedOutsideAddShapeAreFound()
{
    TestWhiteBoard wb;
    TestSlide *slide = wb.addSlide(0);
    auto *direct = new TestItem(4);
    slide->addItem(direct);
    slide->addRect(0, 0, 5, 5); // not an item: a handle or a preview
    QCOMPARE(slide->itemById(4), direct);
    QCOMPARE(slide->itemFromGraphicsItem(nullptr), nullptr);
    int nonItems = 0;
    for (QGraphicsItem *g : slide->items())
        nonItems += slide->itemFromGraphicsItem(g) ? 0 : 1;
    QCOMPARE(nonItems, 1);
    // The scene goes first here; the item must not tell a scene that is gone.
    wb.slides.clear();
}

void TestGraphicsScene::backgroundStyleNamesRoundTrip()
{
    const QStringList names{"Stretched", "Tiled", "Centered", "Scaled", "Not Scaled"};
    for (int i = 0; i < names.size(); ++i) {
        QCOMPARE(GraphicsScene::backgroundStyleName(i), names.at(i));
        QCOMPARE(GraphicsScene::backgroundStyleFromName(names.at(i)), i);
    }
    QCOMPARE(GraphicsScene::backgroundStyleName(5), QString());
    QCOMPARE(GraphicsScene::backgroundStyleName(-1), QString());
    QCOMPARE(GraphicsScene::backgroundStyleFromName(QStringLiteral("Fancy")), 3);
}

void TestGraphicsScene::backgroundPicturePaintsByStyle_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QPoint>("red");   // a pixel the picture covers
    QTest::addColumn<QPoint>("white"); // a pixel it leaves
    QTest::addColumn<QSize>("pixmapSize");
    // A 20 x 10 picture on a 100 x 50 slide.
    QTest::newRow("stretched") << 0 << QPoint(90, 45) << QPoint(-1, -1) << QSize(100, 50);
    QTest::newRow("tiled") << 1 << QPoint(95, 45) << QPoint(-1, -1) << QSize(20, 10);
    QTest::newRow("centered") << 2 << QPoint(50, 25) << QPoint(5, 5) << QSize(20, 10);
    QTest::newRow("scaled") << 3 << QPoint(50, 25) << QPoint(-1, -1) << QSize(100, 50);
    QTest::newRow("not scaled") << 4 << QPoint(5, 5) << QPoint(50, 25) << QSize(20, 10);
    QTest::newRow("unknown style") << 7 << QPoint(-1, -1) << QPoint(5, 5) << QSize(20, 10);
}

void TestGraphicsScene::backgroundPicturePaintsByStyle()
{
    QFETCH(int, style);
    QFETCH(QPoint, red);
    QFETCH(QPoint, white);
    QFETCH(QSize, pixmapSize);
    TestWhiteBoard wb;
    TestSlide *slide = wb.addSlide(0, QRectF(0, 0, 100, 50));
    wb.book.imageStore()->storeImageData(9, pngOf(QSize(20, 10), Qt::red), QStringLiteral("png"));
    slide->setBackgroundImageStyle(style);
    slide->loadBackgroundImage(9);
    QCOMPARE(slide->backgroundImageId(), 9);
    QCOMPARE(slide->backgroundPixmap().size(), pixmapSize);
    const QImage painted = paintBackground(*slide, QSize(100, 50));
    if (red.x() >= 0)
        QCOMPARE(painted.pixelColor(red), QColor(Qt::red));
    if (white.x() >= 0)
        QCOMPARE(painted.pixelColor(white), QColor(Qt::white));
    QVERIFY(wb.viewUpdates > 0);

    slide->clearBackgroundImage();
    QCOMPARE(slide->backgroundImageId(), -1);
    QVERIFY(!slide->hasBackgroundPixmap());
}

void TestGraphicsScene::undecodablePictureKeepsTheOldOneOnlyWithACloudAddress()
{
    TestWhiteBoard wb;
    TestSlide *slide = wb.addSlide(0);
    wb.book.imageStore()->storeImageData(1, pngOf(QSize(4, 4), Qt::blue), QStringLiteral("png"));
    wb.book.imageStore()->storeImageData(2, QByteArray("not a picture"), QStringLiteral("png"));
    slide->loadBackgroundImage(1);
    QVERIFY(slide->hasBackgroundPixmap());
    slide->setBackgroundImageUrl(QStringLiteral("https://storage.example/2.png"));
    slide->loadBackgroundImage(2);
    QVERIFY(slide->hasBackgroundPixmap()); // waiting for the cloud copy
    slide->setBackgroundImageUrl(QString());
    slide->loadBackgroundImage(2);
    QVERIFY(!slide->hasBackgroundPixmap());
    QCOMPARE(slide->backgroundImageId(), 2);
}

void TestGraphicsScene::hugeSlideKeepsTheBackgroundBounded()
{
    // Slide rects come from the participants; a stretched picture stays within bounds.
    TestWhiteBoard wb;
    TestSlide *slide = wb.addSlide(0, QRectF(0, 0, 1000000, 50));
    wb.book.imageStore()->storeImageData(1, pngOf(QSize(2, 2), Qt::red), QStringLiteral("png"));
    slide->setBackgroundImageStyle(GraphicsScene::Stretched);
    slide->loadBackgroundImage(1);
    QCOMPARE(slide->backgroundPixmap().size(), QSize(GraphicsScene::MaxBackgroundSide, 50));
}

void TestGraphicsScene::slideRectMustBeASlide_data()
{
    const double inf = std::numeric_limits<double>::infinity();
    QTest::addColumn<QRectF>("rect");
    QTest::addColumn<bool>("taken");
    QTest::newRow("ordinary") << QRectF(0, 0, 640, 480) << true;
    QTest::newRow("empty") << QRectF(0, 0, 0, 0) << true;
    QTest::newRow("infinite") << QRectF(0, 0, inf, 480) << false;
    QTest::newRow("not a number") << QRectF(0, std::nan(""), 640, 480) << false;
    QTest::newRow("astronomic") << QRectF(0, 0, 4e233, 480) << false;
    QTest::newRow("negative size") << QRectF(0, 0, -5, 480) << false;
}

void TestGraphicsScene::slideRectMustBeASlide()
{
    QFETCH(QRectF, rect);
    QFETCH(bool, taken);
    TestWhiteBoard wb;
    TestSlide *slide = wb.addSlide(0, QRectF(0, 0, 400, 300));
    wb.book.imageStore()->storeImageData(1, pngOf(QSize(2, 2), Qt::red), QStringLiteral("png"));
    slide->setBackgroundImageStyle(GraphicsScene::Scaled);
    slide->loadBackgroundImage(1);
    slide->setBackgroundRect(rect);
    QCOMPARE(slide->sceneRect(), taken ? rect : QRectF(0, 0, 400, 300));
}

void TestGraphicsScene::zoomStaysWithinLimits_data()
{
    QTest::addColumn<double>("factor");
    QTest::addColumn<double>("zoom");
    QTest::newRow("one") << 1.0 << 1.0;
    QTest::newRow("below the least") << 0.1 << 1.0;
    QTest::newRow("the least") << 0.15 << 0.15;
    QTest::newRow("double") << 2.0 << 2.0;
    QTest::newRow("the most") << 400.0 << 400.0;
    QTest::newRow("above the most") << 400.5 << 1.0;
}

void TestGraphicsScene::zoomStaysWithinLimits()
{
    QFETCH(double, factor);
    QFETCH(double, zoom);
    TestWhiteBoard wb;
    TestSlide *slide = wb.addSlide(0);
    GraphicsView view(&wb, &wb.book, slide, QStringLiteral("slide"));
    slide->setZoom(3); // something to reset
    slide->setZoom(factor);
    QCOMPARE(slide->zoom(), zoom);
    QCOMPARE(view.transform(), QTransform::fromScale(zoom, zoom));
    QCOMPARE(view.sceneRect(), slide->sceneRect());
}

void TestGraphicsScene::ctrlWheelStepsTheZoomBox_data()
{
    QTest::addColumn<QString>("current");
    QTest::addColumn<int>("delta");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("forward") << "100%" << 120 << "150%";
    QTest::newRow("backward") << "100%" << -120 << "50%";
    QTest::newRow("forward at the most") << "200%" << 120 << "200%";
    QTest::newRow("backward at the least") << "25%" << -120 << "25%";
}

void TestGraphicsScene::ctrlWheelStepsTheZoomBox()
{
    QFETCH(QString, current);
    QFETCH(int, delta);
    QFETCH(QString, chosen);
    TestWhiteBoard wb;
    TestSlide *slide = wb.addSlide(0);
    GraphicsView view(&wb, &wb.book, slide, QStringLiteral("slide"));
    QComboBox box;
    for (int p : {25, 50, 100, 150, 200})
        box.addItem(QStringLiteral("%1%").arg(p), p);
    for (const char *fit : {"Width", "Height", "Window"})
        box.addItem(QString::fromLatin1(fit));
    box.setCurrentIndex(box.findText(current));
    wb.setZoomBox(&box);
    QObject::connect(&box, QOverload<int>::of(&QComboBox::currentIndexChanged), slide,
                     [&](int i) { slide->setZoom(box.itemData(i).toInt() / 100.0); });

    wheel(*slide, delta, Qt::ControlModifier);
    QCOMPARE(box.currentText(), chosen);
    QCOMPARE(box.count(), 8);
    QCOMPARE(box.itemText(5), QStringLiteral("Width"));
    QCOMPARE(box.itemText(6), QStringLiteral("Height"));
    QCOMPARE(box.itemText(7), QStringLiteral("Window"));
    QVERIFY(!box.itemData(7).isValid());
    if (chosen != current)
        QCOMPARE(slide->zoom(), chosen.chopped(1).toInt() / 100.0);
}

void TestGraphicsScene::wheelWithoutCtrlAloneGoesToTheBase()
{
    TestWhiteBoard wb;
    TestSlide *slide = wb.addSlide(0);
    QComboBox box;
    box.addItem(QStringLiteral("100%"), 100);
    box.addItem(QStringLiteral("200%"), 200);
    wb.setZoomBox(&box);
    for (Qt::KeyboardModifiers m : {Qt::KeyboardModifiers(Qt::NoModifier),
                                    Qt::KeyboardModifiers(Qt::ControlModifier | Qt::ShiftModifier)}) {
        wheel(*slide, 120, m);
        QCOMPARE(box.currentIndex(), 0);
        QCOMPARE(box.count(), 2);
    }
}

void TestGraphicsScene::snapToGridRoundsHalfUpAndTowardsZero_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("snapped");
    QTest::newRow("below half") << 14 << 10;
    QTest::newRow("half") << 15 << 20;
    QTest::newRow("on the line") << 30 << 30;
    QTest::newRow("negative") << -7 << 0;
    QTest::newRow("negative far") << -17 << -10;
}

void TestGraphicsScene::snapToGridRoundsHalfUpAndTowardsZero()
{
    QFETCH(int, value);
    QFETCH(int, snapped);
    QCOMPARE(GraphicsScene::snapToGrid(value, 10), snapped);
}

void TestGraphicsScene::contentsRectCoversEveryItem()
{
    TestWhiteBoard wb;
    TestSlide *slide = wb.addSlide(0);
    QCOMPARE(slide->contentsRect(), QRect(0, 0, 24, 16));
    auto *item = new TestItem(1, QRectF(0, 0, 100, 40));
    slide->addShape(item);
    item->setPos(QPointF(50, 10));
    const QRect r = item->boundingRect().toRect();
    QCOMPARE(slide->contentsRect(), QRect(0, 0, r.right() + 50, r.bottom() + 10));
}

void TestGraphicsScene::wholeSlideDrawnAsRenderDrawsIt()
{
    TestWhiteBoard wb;
    TestSlide *slide = wb.addSlide(0, QRectF(0, 0, 300, 200));
    // Overlapping shapes out of insertion order, a child, a hidden shape, one across the edge and
    // one off the slide.
    QGraphicsRectItem *top = slide->addRect(20, 20, 120, 80, QPen(Qt::blue, 3), QBrush(Qt::red));
    top->setZValue(5);
    slide->addRect(60, 40, 120, 80, QPen(Qt::NoPen), QBrush(Qt::green));
    auto *child = new QGraphicsEllipseItem(0, 0, 30, 30, top);
    child->setBrush(Qt::yellow);
    child->setPos(90, 60);
    slide->addRect(0, 0, 300, 200, QPen(Qt::NoPen), QBrush(Qt::black))->setVisible(false);
    slide->addEllipse(250, 150, 100, 100, QPen(Qt::black), QBrush(Qt::cyan));
    slide->addRect(400, 300, 50, 50, QPen(Qt::NoPen), QBrush(Qt::magenta));

    const auto drawn = [slide](bool whole) {
        QImage image(150, 120, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        if (whole)
            slide->renderWhole(&painter, QRectF(image.rect()));
        else
            slide->render(&painter, QRectF(image.rect()), slide->sceneRect(), Qt::IgnoreAspectRatio);
        return image;
    };
    const QImage before = drawn(false);
    QCOMPARE(drawn(true), before);
    top->setZValue(-1);
    const QImage lowered = drawn(false);
    QCOMPARE(drawn(true), lowered);
    QVERIFY(lowered != before);
    // Each shape a z value of its own, as the slide gives them, stacked against their insertion
    // order; then one stacked behind its (absent) parent, which Qt draws first.
    const QList<QGraphicsItem *> stacked = slide->items(Qt::AscendingOrder);
    qreal z = 0;
    for (QGraphicsItem *item : stacked)
        if (!item->parentItem())
            item->setZValue(z -= 1);
    const QImage reversed = drawn(false);
    QCOMPARE(drawn(true), reversed);
    QVERIFY(reversed != lowered);
    stacked.first()->setFlag(QGraphicsItem::ItemStacksBehindParent);
    QCOMPARE(drawn(true), drawn(false));
    // Overlapping shapes of one z: the one added later on top, the other one restacked above it.
    stacked.first()->setFlag(QGraphicsItem::ItemStacksBehindParent, false);
    QGraphicsRectItem *under = slide->addRect(40, 30, 100, 60, QPen(Qt::NoPen), QBrush(Qt::darkBlue));
    QGraphicsRectItem *over = slide->addRect(70, 50, 100, 60, QPen(Qt::NoPen), QBrush(Qt::darkRed));
    under->setZValue(3);
    over->setZValue(3);
    const QImage tied = drawn(false);
    QCOMPARE(drawn(true), tied);
    over->stackBefore(under);
    QCOMPARE(drawn(true), drawn(false));
    QVERIFY(drawn(true) != tied);
}

void TestGraphicsScene::wholeSlideStacksShapesWhateverOrderTheyCameIn_data()
{
    // The slide's index answers its items in the order they came: a whole drawing stacks them by
    // z however that order runs. Squares at places 0 to 59 stack by their place, but those named
    // in "topped", which share the top z, and come in "order".
    QTest::addColumn<QVector<int>>("order");
    QTest::addColumn<QVector<int>>("topped");
    const auto range = [](int from, int to) {
        QVector<int> places;
        for (int p = from; from <= to ? p <= to : p >= to; p += from <= to ? 1 : -1)
            places.append(p);
        return places;
    };
    QTest::newRow("ascending") << range(0, 59) << QVector<int>();
    QTest::newRow("descending") << range(59, 0) << QVector<int>();
    QTest::newRow("a few topmost first") << range(57, 59) + range(0, 56) << QVector<int>();
    QTest::newRow("a few topmost first, then descending") << range(57, 59) + range(56, 0) << QVector<int>();
    QTest::newRow("tied on top first, then ascending")
        << QVector<int>{0, 20, 40} + range(1, 19) + range(21, 39) + range(41, 59) << QVector<int>{0, 20, 40};
    QTest::newRow("tied on top first, then descending")
        << QVector<int>{40, 0, 20} + range(59, 41) + range(39, 21) + range(19, 1) << QVector<int>{0, 20, 40};
    QVector<int> updown;
    for (int block = 0; block < 6; ++block)
        updown += block % 2 ? range(block * 10 + 9, block * 10) : range(block * 10, block * 10 + 9);
    QTest::newRow("runs up and down") << updown << QVector<int>();
    QVector<int> scattered;
    for (int i = 0; i < 60; ++i)
        scattered.append((i * 37) % 60);
    QTest::newRow("more runs than are merged") << scattered << QVector<int>();
}

void TestGraphicsScene::wholeSlideStacksShapesWhateverOrderTheyCameIn()
{
    QFETCH(QVector<int>, order);
    QFETCH(QVector<int>, topped);
    QCOMPARE(order.size(), 60);
    TestWhiteBoard wb;
    TestSlide *slide = wb.addSlide(0, QRectF(0, 0, 200, 200));
    // Overlapping squares, each a step right and down of the one below, each of a colour of its
    // own: any two stacked the other way round change the picture. The topped squares lie apart,
    // and stack alike in any order.
    for (int place : order) {
        QGraphicsRectItem *square = slide->addRect(2 * place, 2 * place, 30, 30, QPen(Qt::NoPen),
                                                   QBrush(QColor::fromHsv((place * 47) % 360, 255, 255)));
        square->setZValue(topped.contains(place) ? 100 : place);
    }
    QImage whole(200, 200, QImage::Format_RGB32);
    QImage qt(200, 200, QImage::Format_RGB32);
    whole.fill(Qt::white);
    qt.fill(Qt::white);
    {
        QPainter painter(&whole);
        slide->renderWhole(&painter, QRectF(whole.rect()));
    }
    {
        QPainter painter(&qt);
        slide->render(&painter, QRectF(qt.rect()), slide->sceneRect(), Qt::IgnoreAspectRatio);
    }
    QCOMPARE(whole, qt);
}

void TestGraphicsScene::thumbnailFitsIn64KeepingTheAspect()
{
    TestWhiteBoard wb;
    TestSlide *slide = wb.addSlide(0, QRectF(0, 0, 1000, 500));
    QCOMPARE(slide->renderToPixmap().size(), QSize(1000, 500));
    QImage thumb;
    QVERIFY(thumb.loadFromData(slide->getThumbnailArray(), "png"));
    QCOMPARE(thumb.size(), QSize(64, 32));

    // The thumbnail shows what the full-size picture shows: a dark left half stays the left half.
    slide->addRect(0, 0, 500, 500, QPen(Qt::NoPen), QBrush(Qt::black));
    QVERIFY(thumb.loadFromData(slide->getThumbnailArray(), "png"));
    const QImage reduced = slide->renderToPixmap().toImage().scaled(64, 32, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    for (const QPoint &p : {QPoint(2, 16), QPoint(28, 4), QPoint(35, 28), QPoint(61, 16)}) {
        QVERIFY2(qAbs(qGray(thumb.pixel(p)) - qGray(reduced.pixel(p))) < 24, qPrintable(QString::number(p.x())));
        QCOMPARE(qGray(thumb.pixel(p)) < 128, p.x() < 32);
    }
}

// The thumbnail's bytes are kept while the slide is unchanged, and any change shows at once,
// before the event loop ran: an item moved by hand, a new item, the grid, the background style,
// the slide's size.
void TestGraphicsScene::thumbnailIsKeptUntilTheSlideChanges()
{
    TestWhiteBoard wb;
    TestSlide *slide = wb.addSlide(0, QRectF(0, 0, 400, 300));
    QGraphicsRectItem *block = slide->addRect(0, 0, 200, 300, QPen(Qt::NoPen), QBrush(Qt::black));
    const auto darkLeft = [&](const QByteArray &png) {
        QImage thumb;
        return thumb.loadFromData(png, "png") && qGray(thumb.pixel(10, 24)) < 128 && qGray(thumb.pixel(54, 24)) > 128;
    };
    QByteArray before = slide->getThumbnailArray();
    QVERIFY(darkLeft(before));
    QVERIFY(slide->isThumbnailCurrent());
    QCOMPARE(slide->getThumbnailArray(), before);

    const QList<std::function<void()>> changes = {
        [&] { block->setPos(200, 0); },
        [&] { slide->addRect(300, 0, 10, 10, QPen(Qt::red)); },
        [&] { slide->setGridVisible(true); },
        [&] {
            QPixmap red(400, 300);
            red.fill(Qt::red);
            slide->setBackgroundPixmap(red);
        },
        [&] { slide->setSceneRect(0, 0, 400, 200); },
    };
    for (int i = 0; i < changes.size(); ++i) {
        changes.at(i)();
        QVERIFY2(!slide->isThumbnailCurrent(), qPrintable(QString::number(i)));
        const QByteArray after = slide->getThumbnailArray();
        QVERIFY2(after != before, qPrintable(QString::number(i)));
        if (i == 0)
            QVERIFY(!darkLeft(after)); // the block went right
        QVERIFY(slide->isThumbnailCurrent());
        before = after;
    }
}

void TestGraphicsScene::thumbnailFollowsEveryChangeOfAShownSlide()
{
    // Shown in a view, where Qt updates the view itself: after each kind of change, made without
    // the event loop turning in between, the kept thumbnail must give way to the slide as it is
    // now, and equal one drawn afresh.
    TestWhiteBoard wb;
    TestSlide *slide = wb.addSlide(0, QRectF(0, 0, 100, 100));
    QGraphicsView view(slide);
    view.show();
    const auto fresh = [slide] {
        slide->update(); // a whole repaint of the slide makes the next thumbnail a new drawing
        return slide->getThumbnailArray();
    };
    QByteArray last = slide->getThumbnailArray();
    auto *shape = new TestItem(1, QRectF(10, 10, 40, 40));
    shape->setBrush(Qt::black);
    QGraphicsRectItem loose(QRectF(60, 60, 30, 30));
    loose.setBrush(Qt::blue);
    const std::vector<std::pair<const char *, std::function<void()>>> changes{
        {"shape added", [&] { slide->addShape(shape); }},
        {"brush", [&] { shape->setBrush(Qt::red); }},
        {"whole slide updated, then a brush", [&] {
             slide->update();
             shape->setBrush(Qt::green);
         }},
        {"moved", [&] { shape->setPos(QPointF(20, 5)); }},
        {"opacity", [&] { shape->setOpacity(0.3); }},
        {"background picture", [&] {
             QPixmap picture(100, 100);
             picture.fill(Qt::yellow);
             slide->setBackgroundPixmap(picture);
         }},
        {"grid", [&] { slide->setGridVisible(true); }},
        {"plain item added", [&] { slide->addItem(&loose); }},
        {"plain item removed", [&] { slide->removeItem(&loose); }},
        {"slide rect", [&] { slide->setSceneRect(QRectF(0, 0, 100, 50)); }},
        {"shape removed", [&] { slide->removeShape(shape); }},
        {"shape back", [&] { slide->addShape(shape); }},
        {"shape deleted", [&] { delete shape; }},
    };
    for (const auto &change : changes) {
        change.second();
        const QByteArray now = slide->getThumbnailArray();
        QVERIFY2(now != last, change.first);
        QVERIFY2(now == fresh(), change.first);
        last = now;
    }
}

// What goes to the participants takes the kept picture at once, even when the slide changed since
// (a slide never drawn sends none); the slide is drawn again once the event loop turns, so the next
// message is current. A copy starts with its source's picture, current when the source's was.
void TestGraphicsScene::sendableThumbnailNeverWaitsForADrawing()
{
    TestWhiteBoard wb;
    TestSlide *slide = wb.addSlide(0, QRectF(0, 0, 400, 300));
    slide->addRect(0, 0, 200, 300, QPen(Qt::NoPen), QBrush(Qt::black));
    QVERIFY(slide->sendableThumbnail().isEmpty());
    QVERIFY(!slide->isThumbnailCurrent());
    QTRY_VERIFY(slide->isThumbnailCurrent());
    const QByteArray drawn = slide->sendableThumbnail();
    QVERIFY(!drawn.isEmpty());
    QCOMPARE(drawn, slide->getThumbnailArray());

    slide->addRect(200, 0, 200, 300, QPen(Qt::NoPen), QBrush(Qt::black));
    QCOMPARE(slide->sendableThumbnail(), drawn); // the old picture, not a drawing now
    QVERIFY(!slide->isThumbnailCurrent());
    QTRY_VERIFY(slide->isThumbnailCurrent());
    const QByteArray allDark = slide->sendableThumbnail();
    QVERIFY(allDark != drawn);

    TestSlide *copy = wb.addSlide(1, QRectF(0, 0, 400, 300));
    copy->addRect(0, 0, 400, 300, QPen(Qt::NoPen), QBrush(Qt::black));
    copy->adoptThumbnail(slide);
    QVERIFY(copy->isThumbnailCurrent());
    QCOMPARE(copy->sendableThumbnail(), allDark);
    // A source that changed since its picture hands on the old one, due to be drawn again.
    slide->addRect(0, 0, 10, 10, QPen(Qt::red));
    TestSlide *late = wb.addSlide(2, QRectF(0, 0, 400, 300));
    late->adoptThumbnail(slide);
    QVERIFY(!late->isThumbnailCurrent());
    QCOMPARE(late->sendableThumbnail(), allDark);
    QTRY_VERIFY(late->isThumbnailCurrent());
}

namespace {

// A slide of many overlapping translucent shapes, some holding children (drawn with their parent,
// so a drawing in parts must not draw a parent twice, even where its children span two parts),
// one hidden, one wholly transparent.
void fillManyShapes(TestSlide *slide, int count)
{
    for (int i = 0; i < count; ++i) {
        QGraphicsRectItem *shape = slide->addRect(i % 37 * 9, i % 23 * 11, 60, 40, QPen(Qt::darkBlue, 2),
                                                  QBrush(QColor::fromHsv(i * 7 % 360, 200, 220, 90)));
        for (int child = 0; child < (i == 100 ? 150 : i % 50 == 0 ? 1 : 0); ++child)
            new QGraphicsEllipseItem(shape->rect().adjusted(5 + child % 20, 5, -5, -5), shape); // on top of it
        if (i == 7)
            shape->hide();
        if (i == 8)
            shape->setOpacity(0);
    }
}

QImage pngImage(const QByteArray &png)
{
    QImage image;
    image.loadFromData(png, "png");
    return image.convertToFormat(QImage::Format_RGB32);
}

// A slide of so many commands that its thumbnail is drawn area by area (64 areas for 600 shapes
// spread over the slide, each found through the area index), rather than from all its items.
void addCommands(TestSlide *slide, int commands)
{
    for (int i = 0; i < commands; ++i)
        pushCommand(std::make_unique<LoggingCommand>(slide, QStringLiteral("c"), nullptr));
}

void thumbnailSlideSizes()
{
    QTest::addColumn<int>("commands");
    QTest::newRow("all items at once") << 0;
    QTest::newRow("area by area") << 33000;
}

// The event loop turned until the thumbnail drawn in parts is done; the number of turns.
int finishThumbnail(TestSlide *slide)
{
    int turns = 0;
    while (slide->isDrawingThumbnail() && turns < 100000) {
        QCoreApplication::processEvents();
        ++turns;
    }
    return turns;
}

} // namespace

void TestGraphicsScene::thumbnailDrawnInPartsEqualsOneDrawing_data()
{
    thumbnailSlideSizes();
}

// Drawn in parts between other work, with a part as short as can be, the thumbnail equals, pixel
// for pixel, the one drawn at once: also where translucent shapes, and a shape's children, cross
// the edges of the areas a large slide is drawn in.
void TestGraphicsScene::thumbnailDrawnInPartsEqualsOneDrawing()
{
    QFETCH(int, commands);
    TestWhiteBoard wb;
    TestSlide *slide = wb.addSlide(0, QRectF(0, 0, 400, 300));
    fillManyShapes(slide, 600);
    addCommands(slide, commands);
    slide->setThumbnailPartNs(0);
    QVERIFY(slide->sendableThumbnail().isEmpty());
    QVERIFY(slide->isDrawingThumbnail());
    QVERIFY(finishThumbnail(slide) >= (commands ? 64 : 5));
    QVERIFY(slide->isThumbnailCurrent());
    const QByteArray inParts = slide->sendableThumbnail();
    QVERIFY(!inParts.isEmpty());
    slide->update(); // drawn afresh, at once
    const QByteArray atOnce = slide->getThumbnailArray();
    QVERIFY(!slide->isDrawingThumbnail());
    QCOMPARE(pngImage(inParts), pngImage(atOnce));
}

// Whatever happens to the slide between two parts (items deleted, hidden then deleted, added,
// moved, the slide resized, a drawing wanted at once), the drawing ends with the slide as it is
// and its bytes equal a drawing made then; a slide that keeps changing still ends, with bytes
// not taken for current, and the next ask draws them again.
void TestGraphicsScene::thumbnailInPartsFollowsChangesBetweenParts_data()
{
    thumbnailSlideSizes();
}

void TestGraphicsScene::thumbnailInPartsFollowsChangesBetweenParts()
{
    QFETCH(int, commands);
    const std::vector<std::pair<const char *, std::function<void(TestSlide *)>>> changes{
        {"shapes deleted", [](TestSlide *s) {
             QList<QGraphicsItem *> lowest;
             for (QGraphicsItem *item : s->items(Qt::AscendingOrder))
                 if (!item->parentItem() && lowest.size() < 40)
                     lowest << item;
             qDeleteAll(lowest);
         }},
        {"hidden, then deleted", [](TestSlide *s) {
             QGraphicsItem *top = s->items(Qt::DescendingOrder).first();
             top->hide();
             QCoreApplication::processEvents();
             delete top;
         }},
        {"shape added", [](TestSlide *s) { s->addRect(0, 0, 400, 300, QPen(Qt::NoPen), QBrush(Qt::black)); }},
        {"shape moved", [](TestSlide *s) { s->items(Qt::AscendingOrder).first()->setPos(100, 100); }},
        {"slide resized", [](TestSlide *s) { s->setSceneRect(0, 0, 300, 300); }},
        {"wanted at once", [](TestSlide *s) { s->getThumbnailArray(); }},
    };
    for (const auto &change : changes) {
        TestWhiteBoard wb;
        TestSlide *slide = wb.addSlide(0, QRectF(0, 0, 400, 300));
        fillManyShapes(slide, 600);
        addCommands(slide, commands);
        slide->setThumbnailPartNs(0);
        slide->sendableThumbnail();
        // Area by area, some areas are drawn before the change.
        for (int turn = 0; turn < (commands ? 100 : 2); ++turn)
            QCoreApplication::processEvents();
        QVERIFY2(slide->isDrawingThumbnail() || QByteArray(change.first) == "wanted at once", change.first);
        change.second(slide);
        finishThumbnail(slide);
        QVERIFY2(slide->isThumbnailCurrent(), change.first);
        const QByteArray drawn = slide->sendableThumbnail();
        slide->update();
        QVERIFY2(pngImage(drawn) == pngImage(slide->getThumbnailArray()), change.first);
    }

    TestWhiteBoard wb;
    TestSlide *slide = wb.addSlide(0, QRectF(0, 0, 400, 300));
    fillManyShapes(slide, 600);
    addCommands(slide, commands);
    slide->setThumbnailPartNs(0);
    slide->sendableThumbnail();
    int turns = 0;
    for (; slide->isDrawingThumbnail() && turns < 1000; ++turns) {
        slide->addRect(turns % 300, 0, 5, 5, QPen(Qt::red));
        QCoreApplication::processEvents();
    }
    QVERIFY(!slide->isDrawingThumbnail());
    QVERIFY(!slide->isThumbnailCurrent());
    QVERIFY(!slide->sendableThumbnail().isEmpty());
    QVERIFY(slide->isDrawingThumbnail());
    finishThumbnail(slide);
    QVERIFY(slide->isThumbnailCurrent());
}

void TestGraphicsScene::largePictureAsksBeforeBecomingTheBackground_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<QStringList>("commands");
    QTest::addColumn<QRectF>("slideRect");
    QTest::addColumn<int>("style");
    QTest::newRow("as large as the slide") << QSize(400, 300) << "" << false
                                           << QStringList{"Set slide's background"} << QRectF(0, 0, 400, 300) << 4;
    QTest::newRow("wider, enlarge") << QSize(401, 300) << "Enlarge Slide" << true
                                    << QStringList{"Set document's rect", "Set slide's background"}
                                    << QRectF(0, 0, 401, 300) << 4;
    QTest::newRow("taller, scale") << QSize(400, 301) << "Scale Contents" << true
                                   << QStringList{"Set slide's backgroundStyle", "Set slide's background"}
                                   << QRectF(0, 0, 400, 300) << 3;
    QTest::newRow("taller, closed") << QSize(400, 301) << "" << true << QStringList{"Set slide's background"}
                                    << QRectF(0, 0, 400, 300) << 4;
}

void TestGraphicsScene::largePictureAsksBeforeBecomingTheBackground()
{
    QFETCH(QSize, picture);
    QFETCH(QString, answer);
    QFETCH(bool, asked);
    QFETCH(QStringList, commands);
    QFETCH(QRectF, slideRect);
    QFETCH(int, style);
    ClickingSeam seam;
    seam.answer = answer;
    Kr::setDialogSeam(&seam);
    TestWhiteBoard wb;
    TestSlide *slide = wb.addSlide(0, QRectF(0, 0, 400, 300));
    QPixmap pixmap(picture);
    pixmap.fill(Qt::green);
    slide->setBackgroundImage(pixmap, QString());
    Kr::setDialogSeam(nullptr);

    QCOMPARE(seam.asked, asked ? 1 : 0);
    QStringList texts;
    for (int i = 0; i < slide->getUndoStack()->count(); ++i)
        texts << slide->getUndoStack()->command(i)->text();
    QCOMPARE(texts, commands);
    QCOMPARE(slide->sceneRect(), slideRect);
    QCOMPARE(slide->backgroundStyle(), style);
    QVERIFY(slide->backgroundImageId() >= 0);
    QVERIFY(wb.book.imageStore()->isLinked(slide->backgroundImageId(), 0));
    QVERIFY(slide->hasBackgroundPixmap());
}

void TestGraphicsScene::pointersAreDrawnForThePresenterOnly()
{
    TestWhiteBoard wb;
    TestSlide *slide = wb.addSlide(0, QRectF(0, 0, 100, 100));
    wb.setPointer(QStringLiteral("a"), ItemInfo(1, QStringLiteral("a"), QPointF(40, 40), QStringLiteral("Ann"), 3, 0));
    wb.setPointer(QStringLiteral("b"), ItemInfo(2, QStringLiteral("b"), QPointF(0, 0), QStringLiteral("Bob"), 3, 0));
    // A pointer picture that cannot be missed.
    QImage pointer(24, 24, QImage::Format_ARGB32);
    pointer.fill(Qt::magenta);
    slide->setPointerImage(pointer);
    const auto drawn = [&](QPoint at) {
        QImage out(100, 100, QImage::Format_ARGB32);
        out.fill(Qt::white);
        QPainter p(&out);
        slide->render(&p, QRectF(0, 0, 100, 100), QRectF(0, 0, 100, 100));
        return out.pixelColor(at) != QColor(Qt::white);
    };
    QVERIFY(!drawn(QPoint(50, 50)));
    wb.setPresenter(true);
    QVERIFY(drawn(QPoint(50, 50)));
    QVERIFY(!drawn(QPoint(10, 10))); // the (0, 0) entry is not shown
}

void TestGraphicsScene::gridLinesStopShortOfTheEdges()
{
    TestWhiteBoard wb;
    TestSlide *slide = wb.addSlide(0, QRectF(0, 0, 100, 100));
    slide->setGridVisible(true);
    QImage out(120, 120, QImage::Format_ARGB32);
    out.fill(Qt::white);
    {
        QPainter p(&out);
        slide->render(&p, QRectF(0, 0, 100, 100), QRectF(0, 0, 100, 100));
    }
    // Dotted lines: look for any mark in a column or row.
    const auto columnMarked = [&](int x) {
        for (int y = 0; y < 90; ++y) {
            if (out.pixelColor(x, y) != QColor(Qt::white))
                return true;
        }
        return false;
    };
    const auto rowMarked = [&](int y) {
        for (int x = 0; x < 90; ++x) {
            if (out.pixelColor(x, y) != QColor(Qt::white))
                return true;
        }
        return false;
    };
    QVERIFY(columnMarked(0));
    QVERIFY(columnMarked(90));
    QVERIFY(!columnMarked(95));
    QVERIFY(rowMarked(90));
    QVERIFY(!columnMarked(5));
}

void TestGraphicsScene::slidesOfTwoWindowsUndoApart()
{
    TestWhiteBoard first;
    TestWhiteBoard second;
    TestSlide *a = first.addSlide(0);
    TestSlide *b = second.addSlide(0);
    a->getUndoStack()->setActive();
    b->getUndoStack()->setActive();
    QCOMPARE(first.undoGroup()->activeStack(), a->getUndoStack()->qUndoStack());
    QCOMPARE(second.undoGroup()->activeStack(), b->getUndoStack()->qUndoStack());
    QCOMPARE(first.undoGroup()->stacks().size(), 1);
}

QTEST_MAIN(TestGraphicsScene)
#include "tst_graphicsscene.moc"
