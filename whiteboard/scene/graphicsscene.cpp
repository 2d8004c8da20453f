#include "graphicsscene.h"

#include "graphicsview.h"
#include "ikr_workbook.h"
#include "sharedwhiteboard.h"
#include "undostack.h"
#include "wbimagestore.h"

#include "whiteboard/commands/setbackgroundimagecommand.h"
#include "whiteboard/commands/setbackgroundimagestylecommand.h"
#include "whiteboard/commands/setbackgroundrectcommand.h"
#include "whiteboard/items/lineshape.h"
#include "whiteboard/items/polygonshape.h"
#include "whiteboard/items/textshape.h"
#include "whiteboard/network/wbsave2array.h"

#include "app/core/kr.h"
#include "app/core/krbidi.h"
#include "app/core/krdialogseam.h"

#include <QtCore/QBuffer>
#include <QtCore/QCoreApplication>
#include <QtCore/QSet>
#include <QtCore/QTimer>
#include <QtGui/QPainter>
#include <QtWidgets/QGraphicsItem>
#include <QtWidgets/QGraphicsSceneWheelEvent>
#include <QtWidgets/QStyleOptionGraphicsItem>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace KR {

namespace {
const char *const kStyleNames[] = {"Stretched", "Tiled", "Centered", "Scaled", "Not Scaled"};

QGraphicsItem *graphicsOf(Item *item)
{
    return dynamic_cast<QGraphicsItem *>(item);
}

// Slide coordinates beyond this are no slide; rects come from the participants.
constexpr double kMaxSlideCoordinate = 1 << 24;

bool isUsableSlideRect(const QRectF &r)
{
    const double values[] = {r.left(), r.top(), r.right(), r.bottom()};
    for (double v : values) {
        if (!qIsFinite(v) || qAbs(v) > kMaxSlideCoordinate)
            return false;
    }
    return r.width() >= 0 && r.height() >= 0;
}

// Whole pixels of a slide size, truncated; sizes that are no slide size count as empty.
QSize pixelSize(const QSizeF &size)
{
    const auto whole = [](double v) { return qIsFinite(v) && v > 0 ? int(qMin(v, kMaxSlideCoordinate)) : 0; };
    return QSize(whole(size.width()), whole(size.height()));
}
} // namespace

IWbUndoHistory *GraphicsScene::undoHistory() const
{
    return m_owner;
}

IWbCallRoles *GraphicsScene::callRoles() const
{
    return m_owner;
}

IWbOutgoing *GraphicsScene::outgoing() const
{
    return m_owner;
}

GraphicsScene::GraphicsScene(SharedWhiteBoard *owner, IKR_Workbook *workbook, int sceneId, const QRectF &sceneRect)
    : QGraphicsScene(sceneRect)
    , m_owner(owner)
    , m_workbook(workbook)
    , m_pauseQueue(new WbSave2Array(owner))
    , m_sceneId(sceneId)
    , m_undoStack(new UndoStack(owner ? owner->undoGroup() : nullptr))
    , m_currentPen(Qt::black, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin)
    , m_currentBrush(Qt::NoBrush)
    , m_pointerImage(QStringLiteral(":/wb/Resources/pointer-up-left.png"))
{
    connect(this, &QGraphicsScene::sceneRectChanged, this, &GraphicsScene::sceneRectChanged);
    // With nobody listening to changed(), a scene shown in a view hands repaints straight to the
    // view, and after a whole-slide repaint it drops item changes until the view has painted
    // (never, while the window is hidden): the kept thumbnail would not learn of them. Listening
    // makes every change pass through the scene's queued calls, which event() counts; the
    // listener itself has nothing to do.
    connect(this, &QGraphicsScene::changed, this, [] {});
    connect(this, &QGraphicsScene::selectionChanged, this, [this] {
        QGraphicsItem *kept = std::exchange(m_keepingItem, nullptr);
        if (kept && m_selectionKept && kept->isSelected()) {
            m_keptSelection << kept;
            if (Item *item = itemFromGraphicsItem(kept))
                m_keptShapes << item;
        } else {
            dropKeptSelection();
        }
        if (m_selectionBatches > 0)
            m_selectionChangedInBatch = true;
        else
            emit selectionSettled();
    });
    m_undoStack->setScene(this);
}

GraphicsScene::SelectionBatch::SelectionBatch(GraphicsScene *scene)
    : m_scene(scene)
{
    m_scene->beginSelectionBatch();
}

GraphicsScene::SelectionBatch::~SelectionBatch()
{
    m_scene->endSelectionBatch();
}

void GraphicsScene::endSelectionBatch()
{
    if (--m_selectionBatches == 0 && m_selectionChangedInBatch) {
        m_selectionChangedInBatch = false;
        emit selectionSettled();
    }
}

GraphicsScene::~GraphicsScene()
{
    delete m_pauseQueue;
    m_pauseQueue = nullptr;
    // The commands may delete their items, which tell the index; then the items left in the
    // scene are deleted by the base, after the index is gone, so they must not tell it.
    delete m_undoStack;
    m_undoStack = nullptr;
    // Each indexed item is in the index once, under the key it keeps.
    for (Item *item : qAsConst(m_idIndex))
        item->setWatcher(nullptr);
    m_idIndex.clear();
    // The base deletes the items left, which may change the selection: not for this part, gone by then.
    disconnect(this, &QGraphicsScene::selectionChanged, this, nullptr);
}

int GraphicsScene::workbookId() const
{
    return m_workbook ? m_workbook->id() : -1;
}

GraphicsView *GraphicsScene::firstView() const
{
    const QList<QGraphicsView *> all = views();
    return all.isEmpty() ? nullptr : qobject_cast<GraphicsView *>(all.first());
}

QSize GraphicsScene::defaultCanvasSize() const
{
    return m_owner ? m_owner->defaultCanvasSize() : QSize();
}

void GraphicsScene::setDefaultCanvasSize(const QSize &size)
{
    if (m_owner)
        m_owner->setDefaultCanvasSize(size);
}

// --- The id index ---

void GraphicsScene::forgetItem(Item *item)
{
    eraseFromIndex(item);
    for (int i = m_joined.size() - 1; i >= 0; --i)
        if (m_joined.at(i).shape == item)
            m_joined.remove(i);
}

void GraphicsScene::noteJoins(bool on)
{
    m_joinNoters = qMax(0, m_joinNoters + (on ? 1 : -1));
    if (m_joinNoters == 0) {
        m_joined.clear();
        m_joinedOverflow = false;
    }
}

bool GraphicsScene::takeJoined(QVector<Joined> *joined)
{
    joined->clear();
    joined->swap(m_joined);
    return !std::exchange(m_joinedOverflow, false);
}

void GraphicsScene::eraseFromIndex(Item *item) const
{
    if (item->watcher() != this)
        return;
    // remove() rather than erase(): QHash::erase finds the entry after the erased one to answer,
    // walking the empty buckets up to it, and a slide emptied shape by shape (an undo jump to the
    // start) leaves more of them to walk each time.
    const auto it = m_idIndex.constFind(item->watchKey());
    if (it != m_idIndex.constEnd() && it.value() == item)
        m_idIndex.remove(item->watchKey());
}

void GraphicsScene::indexItem(Item *item) const
{
    // An item is indexed by one slide at a time: the slide it came from forgets it.
    if (item->watcher() && item->watcher() != this)
        item->watcher()->forgetItem(item);
    // Under an id it had before: only an item this slide watches can be in its index (a new
    // shape, thousands of them for a slide received whole, never is).
    if (item->watcher() == this)
        eraseFromIndex(item);
    Item *&slot = m_idIndex[item->id()];
    if (slot && slot != item)
        slot->setWatcher(nullptr);
    slot = item;
    item->setWatcher(const_cast<GraphicsScene *>(this), item->id());
}

void GraphicsScene::unindexItem(Item *item) const
{
    if (item->watcher() != this)
        return;
    eraseFromIndex(item);
    item->setWatcher(nullptr);
}

Item *GraphicsScene::findAndIndex(int itemId) const
{
    // Items can join the scene without addShape (tools, the base class); walking the stacking
    // order once finds them and indexes every item met, topmost first for a repeated id.
    Item *found = nullptr;
    const QList<QGraphicsItem *> all = items();
    for (QGraphicsItem *g : all) {
        Item *item = itemFromGraphicsItem(g);
        if (!item)
            continue;
        if (!m_idIndex.contains(item->id()) || graphicsOf(m_idIndex.value(item->id()))->scene() != this)
            indexItem(item);
        if (!found && item->id() == itemId)
            found = item;
    }
    return found;
}

Item *GraphicsScene::itemById(int itemId) const
{
    auto it = m_idIndex.constFind(itemId);
    if (it != m_idIndex.constEnd()) {
        Item *item = it.value();
        QGraphicsItem *g = graphicsOf(item);
        if (item->id() == itemId && g && g->scene() == this)
            return item;
        unindexItem(item);
    }
    return findAndIndex(itemId);
}

int GraphicsScene::indexOfItem(int itemId) const
{
    const QList<QGraphicsItem *> all = items();
    for (int i = 0; i < all.size(); ++i) {
        Item *item = itemFromGraphicsItem(all.at(i));
        if (item && item->id() == itemId)
            return i;
    }
    return -1;
}

Item *GraphicsScene::itemFromGraphicsItem(QGraphicsItem *graphicsItem) const
{
    return graphicsItem ? dynamic_cast<Item *>(graphicsItem) : nullptr;
}

// --- Undoable changes ---

void GraphicsScene::addShape(Item *item)
{
    if (!item)
        return;
    item->addToDocument(this);
    QGraphicsItem *g = graphicsOf(item);
    if (g && g->scene() == this) {
        indexItem(item);
        if (m_joinNoters > 0 && !g->parentItem()) {
            // A stroke or two a turn; a slide filled in parts is no shape drawn over a picture.
            constexpr int MostNoted = 16;
            if (m_joined.size() < MostNoted)
                m_joined.append({g, item, reachOf(g)});
            else
                m_joinedOverflow = true;
        }
    }
}

void GraphicsScene::removeShape(Item *item)
{
    if (!item)
        return;
    unindexItem(item);
    item->removeFromScene(this);
    hideItemHandles();
    update();
}

void GraphicsScene::setShapeRect(Item *item, const QRectF &rect)
{
    if (item)
        item->setRect(rect);
}

void GraphicsScene::setShapeText(Item *item, const QString &html)
{
    if (TextShape *text = dynamic_cast<TextShape *>(item))
        text->setHtmlAndRender(html);
}

void GraphicsScene::setShapePen(Item *item, const QPen &pen)
{
    if (!item)
        return;
    item->setPen(pen);
    setItemHandles();
}

void GraphicsScene::setShapeBrush(Item *item, const QBrush &brush)
{
    if (item)
        item->setBrush(brush);
}

void GraphicsScene::setShapeOpacity(Item *item, qreal opacity)
{
    if (item)
        item->setOpacity(opacity);
}

void GraphicsScene::setShapePolygon(Item *item, const QPolygonF &polygon)
{
    auto *shape = dynamic_cast<PolygonShape *>(item);
    if (!shape)
        return;
    shape->setPolygon(polygon);
    setItemHandles();
}

void GraphicsScene::setShapeLine(Item *item, const QLineF &line)
{
    if (auto *shape = dynamic_cast<LineShape *>(item))
        shape->setLine(line);
    setItemHandles();
}

void GraphicsScene::setShapeRotateAngle(Item *item, qreal angle, QPointF pos)
{
    if (item) {
        item->setRotation(angle);
        item->setPos(pos);
    }
    setItemHandles();
    update();
}

void GraphicsScene::setShapeZOrder(Item *item, qreal z)
{
    if (!item)
        return;
    item->setZValue(z);
    keepNextZAbove(z);
}

void GraphicsScene::moveShape(Item *item, QPointF pos)
{
    if (!item)
        return;
    item->setPos(pos);
    setItemHandles();
}

void GraphicsScene::setShapeStyle(Item *item, int style)
{
    if (item)
        item->setStyle(Item::EItemStyle(style));
}

void GraphicsScene::setShapeClosed(Item *item, bool closed)
{
    auto *shape = dynamic_cast<PolygonShape *>(item);
    if (!shape)
        return;
    shape->setClosed(closed);
    if (QGraphicsItem *g = graphicsOf(item))
        g->update();
}

void GraphicsScene::mirrorShapeHorizontal(Item *item)
{
    if (item)
        item->mirrorHorizontal();
}

void GraphicsScene::mirrorShapeVertical(Item *item)
{
    if (item)
        item->mirrorVertical();
}

void GraphicsScene::restoreItemHandles() {}
void GraphicsScene::setItemHandles() {}
void GraphicsScene::deleteItemHandles() {}
void GraphicsScene::createItemHandles() {}
void GraphicsScene::hideItemHandles() {}

void GraphicsScene::selectAll()
{
    selectAllOf(selectableItems());
}

QList<QGraphicsItem *> GraphicsScene::selectableItems() const
{
    // Qt's stacking sort compares the items through their private data, scattered over the heap:
    // at 160,000 shapes the sort alone held the window for over a tenth of a second. Top-level
    // items stack by whether they stack behind a parent, then by z, then by the order they joined
    // the scene, which only Qt knows; a slide's shapes each get a z of their own. So the items are
    // taken unsorted and sorted by a key kept side by side in memory; where two share a key (or a
    // z is no number, or an item has a parent) the order is Qt's. Items that cannot be selected
    // (handles, previews) are left out: selecting them does nothing.
    const auto qtOrder = [this] {
        QList<QGraphicsItem *> list;
        for (QGraphicsItem *g : items(Qt::DescendingOrder))
            if (g->flags() & QGraphicsItem::ItemIsSelectable)
                list.append(g);
        return list;
    };
    struct Key
    {
        bool behind;
        qreal z;
        QGraphicsItem *item;
    };
    std::vector<Key> keys;
    const QList<QGraphicsItem *> unsorted = items(Qt::SortOrder(-1));
    keys.reserve(size_t(unsorted.size()));
    for (QGraphicsItem *g : unsorted) {
        if (g->parentItem())
            return qtOrder();
        if (!(g->flags() & QGraphicsItem::ItemIsSelectable))
            continue;
        const qreal z = g->zValue();
        if (qIsNaN(z))
            return qtOrder();
        keys.push_back({bool(g->flags() & QGraphicsItem::ItemStacksBehindParent), z, g});
    }
    const auto above = [](const Key &a, const Key &b) { return a.behind != b.behind ? b.behind : a.z > b.z; };
    std::sort(keys.begin(), keys.end(), above);
    QList<QGraphicsItem *> list;
    list.reserve(int(keys.size()));
    for (size_t i = 0; i < keys.size(); ++i) {
        if (i > 0 && !above(keys[i - 1], keys[i]))
            return qtOrder();
        list.append(keys[i].item);
    }
    return list;
}

QList<QGraphicsItem *> GraphicsScene::currentSelection() const
{
    return m_selectionKept ? m_keptSelection : selectedItems();
}

QList<Item *> GraphicsScene::selectedShapes() const
{
    if (m_selectionKept)
        return m_keptShapes;
    QList<Item *> items;
    for (QGraphicsItem *g : selectedItems()) {
        if (Item *item = itemFromGraphicsItem(g))
            items << item;
    }
    return items;
}

void GraphicsScene::dropKeptSelection()
{
    m_selectionKept = false;
    m_keptSelection.clear();
    m_keptShapes.clear();
}

void GraphicsScene::selectKept(QGraphicsItem *g)
{
    if (g->isSelected())
        return;
    m_keepingItem = g;
    g->setSelected(true);
    // An item that cannot be selected changes nothing and is not announced.
    m_keepingItem = nullptr;
}

void GraphicsScene::selectAllOf(const QList<QGraphicsItem *> &all)
{
    if (!m_selectionKept) {
        m_keptSelection = selectedItems();
        m_keptShapes.clear();
        for (QGraphicsItem *g : qAsConst(m_keptSelection)) {
            if (Item *item = itemFromGraphicsItem(g))
                m_keptShapes << item;
        }
        m_selectionKept = true;
    }
    // As when they were selected one by one, announced each: an empty selection that takes one
    // shape shows that shape's properties, and the tools take its pen and brush; the rest, a
    // batch, shows them all once.
    int i = 0;
    if (currentSelection().isEmpty()) {
        for (; i < all.size() && currentSelection().isEmpty(); ++i)
            selectKept(all.at(i));
    }
    // Thousands of shapes are selected in parts between turns of the event loop, the slide's
    // stack running them (UndoStack::runInParts): whatever changes the slide's history, and the
    // user's next key or click, finish the selection first.
    constexpr int AtOnce = 4096;
    if (all.size() - i <= AtOnce || !m_undoStack) {
        const SelectionBatch batch(this);
        for (; i < all.size(); ++i)
            selectKept(all.at(i));
        return;
    }
    beginSelectionBatch();
    m_undoStack->runInParts(
        all.size() - i, [this, all, i](int k) { selectKept(all.at(i + k)); }, [this] { endSelectionBatch(); });
}

// --- Background ---

QString GraphicsScene::backgroundStyleName(int style)
{
    return style >= Stretched && style <= NotScaled ? QString::fromLatin1(kStyleNames[style]) : QString();
}

int GraphicsScene::backgroundStyleFromName(const QString &name)
{
    for (int style = Stretched; style <= NotScaled; ++style) {
        if (name == QLatin1String(kStyleNames[style]))
            return style;
    }
    return Scaled;
}

QPixmap GraphicsScene::decodeBackground() const
{
    WbImageStore *store = m_workbook ? m_workbook->imageStore() : nullptr;
    return store ? QPixmap::fromImage(store->picture(m_backgroundImageId)) : QPixmap();
}

QPixmap GraphicsScene::preparedBackground(const QPixmap &picture, const QSize &slideSize,
                                          Qt::TransformationMode scaledMode) const
{
    // The slide rect comes from the participants too: a slide absurdly large must not make every
    // client scale a picture to gigabytes.
    const QSize target = slideSize.boundedTo(QSize(MaxBackgroundSide, MaxBackgroundSide));
    if (picture.isNull() || target.isEmpty())
        return picture;
    switch (m_backgroundStyle) {
    case Scaled:
        return picture.scaled(target, Qt::KeepAspectRatio, scaledMode);
    case Stretched:
        return picture.scaled(target, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    default:
        return picture;
    }
}

void GraphicsScene::loadBackgroundImage(int imageId)
{
    ++m_contentStamp;
    m_backgroundImageId = imageId;
    const QPixmap picture = decodeBackground();
    if (!picture.isNull()) {
        m_backgroundPixmap = preparedBackground(picture, pixelSize(sceneRect().size()), Qt::SmoothTransformation);
    } else if (m_backgroundImageUrl.isEmpty()) {
        m_backgroundPixmap = QPixmap();
    }
    // With a cloud address the old picture stays until the new one arrives.
    update();
    if (m_owner)
        m_owner->RequestQmlViewUpdate();
}

void GraphicsScene::setBackgroundImageStyle(int style)
{
    ++m_contentStamp;
    m_backgroundStyle = style;
    loadBackgroundImage(m_backgroundImageId);
    update();
}

void GraphicsScene::setBackgroundRect(QRectF rect)
{
    ++m_contentStamp;
    if (!isUsableSlideRect(rect))
        return;
    loadBackgroundImage(m_backgroundImageId);
    setSceneRect(rect);
}

void GraphicsScene::sceneRectChanged(const QRectF &rect)
{
    if (m_backgroundImageId >= 0) {
        if (m_workbook) {
            const QPixmap picture = decodeBackground();
            m_backgroundPixmap = preparedBackground(picture, pixelSize(rect.size()), Qt::FastTransformation);
        }
        update();
    }
    if (GraphicsView *view = firstView())
        view->setSceneRect(rect);
}

void GraphicsScene::setBackgroundImage(const QPixmap &picture, const QString &path)
{
    const QSize slide = pixelSize(sceneRect().size());
    if (picture.width() > slide.width() || picture.height() > slide.height()) {
        QMessageBox box(QMessageBox::Question, tr("Slide not large enough"),
                        tr("The pasted contents are larger than the slide.\n Do you want to enlarge the slide to "
                           "fit the contents\n or scale the contents to fit the slide?"),
                        QMessageBox::NoButton);
        QPushButton *enlarge = box.addButton(tr("Enlarge Slide"), QMessageBox::AcceptRole);
        QPushButton *scale = box.addButton(tr("Scale Contents"), QMessageBox::RejectRole);
        box.setDefaultButton(enlarge);
        box.setEscapeButton(static_cast<QAbstractButton *>(nullptr));
        Kr::dialogSeam()->exec(&box);
        if (box.clickedButton() == enlarge)
            pushCommand(std::make_unique<SetBackgroundRectCommand>(this, sceneRect(),
                                                                   QRectF(QPointF(0, 0), picture.size()), true, -1));
        else if (box.clickedButton() == scale)
            pushCommand(std::make_unique<SetBackgroundImageStyleCommand>(this, Scaled, true, -1));
    }
    int imageId = -1;
    if (m_owner) {
        imageId = path.isEmpty() ? m_owner->addPicture(workbookId(), m_sceneId, picture)
                                 : m_owner->addPictureFromFile(workbookId(), m_sceneId, path);
    }
    pushCommand(std::make_unique<SetBackgroundImageCommand>(this, imageId, true, -1, true));
    if (m_owner)
        m_owner->updateActions();
}

// --- View state ---

void GraphicsScene::setSnapToGrid(bool on)
{
    m_snapToGrid = on;
    update();
}

void GraphicsScene::setGridVisible(bool on)
{
    ++m_contentStamp;
    m_gridVisible = on;
    update();
}

void GraphicsScene::setToolBrush(const QBrush &brush, int style)
{
    m_currentBrush = brush;
    m_currentBrushStyle = style;
}

void GraphicsScene::setCurrentTool(int tool, int style)
{
    m_currentTool = tool;
    m_currentToolStyle = style;
}

int GraphicsScene::snapToGrid(int value, int grid)
{
    if (grid <= 0)
        return value;
    const int r = value % grid;
    if (r >= grid / 2)
        value += 5;
    return grid * (value / grid);
}

void GraphicsScene::setZoom(qreal factor)
{
    GraphicsView *view = firstView();
    const bool scaled = factor != 1 && factor >= MinZoom && factor <= MaxZoom;
    if (view) {
        view->resetTransform();
        if (scaled)
            view->scale(factor, factor);
    }
    m_zoom = scaled ? factor : 1.0;
    if (view) {
        view->setSceneRect(sceneRect());
        view->centerOn(0, 0);
    }
}

void GraphicsScene::slotCurrentToolChanged(Item::EItem tool, Item::EItemStyle)
{
    if (GraphicsView *view = firstView()) {
        if (tool == Item::SelectTool) {
            view->setDragMode(QGraphicsView::RubberBandDrag);
        } else {
            view->setDragMode(QGraphicsView::NoDrag);
            clearSelection();
        }
    }
    if (m_owner)
        m_owner->RequestQmlViewUpdate();
}

// --- Painting and rendering ---

void GraphicsScene::drawBackground(QPainter *painter, const QRectF &)
{
    if (m_backgroundPixmap.isNull())
        return;
    const QRectF slide = sceneRect();
    const QSizeF size = m_backgroundPixmap.size();
    switch (m_backgroundStyle) {
    case Stretched:
        painter->save();
        painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
        painter->drawPixmap(slide, m_backgroundPixmap, QRectF(QPointF(0, 0), size));
        painter->restore();
        break;
    case Tiled:
        painter->drawTiledPixmap(slide, m_backgroundPixmap);
        break;
    case Centered:
    case Scaled: {
        const QPointF c = slide.center();
        painter->drawPixmap(qRound(c.x() - size.width() / 2), qRound(c.y() - size.height() / 2), m_backgroundPixmap);
        break;
    }
    case NotScaled:
        painter->drawPixmap(int(slide.left()), int(slide.top()), m_backgroundPixmap);
        break;
    default:
        break;
    }
}

void GraphicsScene::drawForeground(QPainter *painter, const QRectF &exposed)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    const QRectF slide = sceneRect();
    if (m_gridVisible) {
        painter->setOpacity(0.65);
        painter->setPen(QPen(m_snapToGrid ? Qt::green : Qt::gray, 0, Qt::DotLine));
        const QSize slideSize = pixelSize(sceneRect().size());
        const int w = slideSize.width();
        const int h = slideSize.height();
        for (int x = 0; x <= w - 6; x += 10)
            painter->drawLine(x, 0, x, h - 7);
        for (int y = 0; y <= h - 6; y += 10)
            painter->drawLine(0, y, w - 6, y);
    }
    painter->setOpacity(1);
    // The grey beyond the slide's right and bottom edges, as far as the exposed part reaches (with
    // the half pen width the outline used to add). Only a fill: an outline's far edges would draw
    // a line along every partly repainted area's border.
    if (exposed.right() > slide.right())
        painter->fillRect(QRectF(slide.topRight() - QPointF(0.5, 0.5), exposed.bottomRight() + QPointF(0.5, 0.5)),
                          Qt::lightGray);
    if (exposed.bottom() > slide.bottom())
        painter->fillRect(QRectF(slide.bottomLeft() - QPointF(0.5, 0.5), exposed.bottomRight() + QPointF(0.5, 0.5)),
                          Qt::lightGray);

    const QPointF tr = slide.topRight();
    const QPointF br = slide.bottomRight();
    const QPointF bl = slide.bottomLeft();
    painter->setPen(QPen(QColor(50, 50, 50), 1.5));
    painter->drawLine(tr, br);
    painter->drawLine(bl, br);
    painter->setPen(QPen(QColor(100, 100, 100), 1));
    painter->drawLine(tr + QPointF(1.5, 3.5), br + QPointF(1.5, 1.5));
    painter->drawLine(bl + QPointF(3.5, 1.5), br + QPointF(1.5, 1.5));
    painter->setPen(QPen(QColor(150, 150, 150), 1));
    painter->drawLine(tr + QPointF(2.5, 3.5), br + QPointF(2.5, 2.5));
    painter->drawLine(bl + QPointF(3.5, 2.5), br + QPointF(2.5, 2.5));

    if (m_pointersDrawn)
        drawPointers(painter, exposed);
    painter->restore();
}

QGraphicsScene *GraphicsScene::liveLayer()
{
    if (!m_liveLayer) {
        m_liveLayer = new QGraphicsScene(this);
        // The layer has no view of its own: what changes in it is repainted in the slide's views
        // as the pointers are.
        connect(m_liveLayer, &QGraphicsScene::changed, this, [this](const QList<QRectF> &rects) {
            for (QGraphicsView *view : views()) {
                if (auto *slideView = qobject_cast<GraphicsView *>(view)) {
                    for (const QRectF &rect : rects)
                        slideView->updatePointerArea(rect);
                }
            }
        });
    }
    return m_liveLayer;
}

bool GraphicsScene::isInLiveLayer(const QGraphicsItem *item) const
{
    return m_liveLayer && item->scene() == m_liveLayer;
}

void GraphicsScene::drawPointers(QPainter *painter, const QRectF &exposed)
{
    if (m_liveLayer && !exposed.isEmpty()) {
        bool shown = false;
        for (QGraphicsItem *item : m_liveLayer->items(Qt::SortOrder(-1)))
            shown = shown || item->isVisible();
        if (shown) {
            // Drawn as the view draws the slide's items.
            painter->save();
            if (GraphicsView *view = firstView())
                painter->setRenderHints(view->renderHints());
            m_liveLayer->render(painter, exposed, exposed, Qt::IgnoreAspectRatio);
            painter->restore();
        }
    }
    const bool showPointers = m_owner && (m_owner->isPresenter() || (m_workbook && m_workbook->isSharedWorkbook()));
    if (showPointers) {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->setOpacity(1);
        painter->setPen(QPen(QColor(150, 150, 150), 1));
        const QMap<QString, ItemInfo> pointers = m_owner->pointers();
        const bool names = m_owner->showPointerNames();
        for (const ItemInfo &p : pointers) {
            const QPointF at = p.position();
            if (at == QPointF(0, 0))
                continue;
            // A pointer's picture and name lie right of and below its position: those wholly
            // outside the exposed part are not drawn (a pointer's repaint exposes only its own area).
            if (at.x() > exposed.right() + 2 || at.y() > exposed.bottom() + 2 || at.y() + 46 < exposed.top())
                continue;
            const QString name = names ? KrBidi::isolated(p.name()) : QString();
            if (at.x() + 26 < exposed.left() &&
                (!names || at.x() + painter->fontMetrics().horizontalAdvance(name) + 2 < exposed.left()))
                continue;
            painter->drawImage(QRectF(at, at + QPointF(24, 24)), m_pointerImage);
            if (names)
                painter->drawText(at + QPointF(0, 30), name);
        }
        painter->restore();
    }
}

void GraphicsScene::wheelEvent(QGraphicsSceneWheelEvent *event)
{
    if (event->modifiers() != Qt::ControlModifier || !m_owner) {
        QGraphicsScene::wheelEvent(event);
        return;
    }
    for (int i = 0; i < 3; ++i)
        m_owner->removeLastZoomItem();
    QString text = m_owner->zoomText();
    text.remove(QLatin1Char('%'));
    bool ok = false;
    int current = text.toInt(&ok, 10);
    if (!ok)
        current = 0;
    const int count = m_owner->zoomCount();
    int index = 3;
    if (event->delta() > 0) {
        for (int i = 0; i < count; ++i) {
            index = i;
            if (m_owner->zoomItemData(i).toInt() > current)
                break;
        }
    } else if (event->delta() < 0) {
        for (int i = count - 1; i >= 0; --i) {
            index = i;
            if (m_owner->zoomItemData(i).toInt() < current)
                break;
        }
    }
    m_owner->setZoomIndex(index);
    if (GraphicsView *view = firstView())
        view->centerOn(event->scenePos());
    m_owner->addZoomItem(tr("Width"), QVariant());
    m_owner->addZoomItem(tr("Height"), QVariant());
    m_owner->addZoomItem(tr("Window"), QVariant());
    event->accept();
}

QRect GraphicsScene::contentsRect() const
{
    int right = 24;
    int bottom = 16;
    const QList<QGraphicsItem *> all = items();
    for (QGraphicsItem *g : all) {
        const QRect r = g->boundingRect().toRect();
        right = qMax(right, r.right() + int(g->pos().x()));
        bottom = qMax(bottom, r.bottom() + int(g->pos().y()));
    }
    return QRect(0, 0, right, bottom);
}

QSize GraphicsScene::renderSize() const
{
    return pixelSize(sceneRect().size());
}

void GraphicsScene::renderTo(QPainter *painter)
{
    const QSize size = renderSize();
    if (size.isEmpty())
        return;
    const QRectF target(QPointF(0, 0), QSizeF(size));
    painter->save();
    painter->fillRect(target, Qt::white);
    painter->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    const bool selection = std::exchange(m_selectionDrawn, false);
    render(painter, target, sceneRect(), Qt::KeepAspectRatio);
    m_selectionDrawn = selection;
    painter->restore();
}

QPixmap GraphicsScene::renderToPixmap()
{
    QPixmap pixmap(renderSize());
    if (pixmap.isNull())
        return pixmap;
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    const bool selection = std::exchange(m_selectionDrawn, false);
    render(&painter, QRectF(pixmap.rect()), sceneRect(), Qt::KeepAspectRatio);
    m_selectionDrawn = selection;
    return pixmap;
}

bool GraphicsScene::showsLocalSelection(const QGraphicsScene *scene)
{
    const auto *slide = qobject_cast<const GraphicsScene *>(scene);
    return !slide || slide->m_selectionDrawn;
}

bool GraphicsScene::event(QEvent *event)
{
    // An item's or the scene's repaint is queued to the scene as a call: whatever reaches the
    // screen passes here first.
    if (event->type() == QEvent::MetaCall)
        ++m_contentStamp;
    return QGraphicsScene::event(event);
}

void GraphicsScene::indexAddedItems()
{
    // Asked about an area, the index first takes in the items waiting for it; an area away from
    // the slide finds nothing and costs nothing more.
    if (itemIndexMethod() != BspTreeIndex)
        return;
    const QRectF away(sceneRect().bottomRight() + QPointF(1e6, 1e6), QSizeF(1, 1));
    items(away, Qt::IntersectsItemBoundingRect, Qt::AscendingOrder);
}

void GraphicsScene::indexFilledPart()
{
    const int commands = m_undoStack->count();
    m_grewInFilledPart = commands != m_commandsAtFilledPart;
    m_commandsAtFilledPart = commands;
    if (commands <= LargeSlideCommands)
        return;
    useModerateIndex();
    // Qt activates a slide as its view is first shown in an active window, sending each shape an
    // event after sorting them all; a large slide stays active once it was (GraphicsView).
    if (!isActive()) {
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(this, &activate);
    }
    indexAddedItems();
}

void GraphicsScene::beginFilledPart()
{
    // Qt then notes no single change until the repaint: the shapes the part adds mark nothing
    // dirty, and no look over all the slide's shapes follows.
    if (std::exchange(m_grewInFilledPart, false) && m_undoStack->count() > LargeSlideCommands)
        update();
}

void GraphicsScene::settlePendingChanges()
{
    // One queued call can queue the next (an item's repaint, then the scene's): take them until
    // none is left, a few rounds at most.
    for (int round = 0; round < 4; ++round) {
        const auto before = m_contentStamp;
        QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
        if (m_contentStamp == before)
            break;
    }
}

bool GraphicsScene::isThumbnailCurrent()
{
    settlePendingChanges();
    return m_thumbnailStamp == m_contentStamp && m_thumbnailRect == sceneRect();
}

// A top-level item and what it stacks by (see drawnTopLevelKeys).
struct GraphicsScene::StackKey
{
    bool behind;
    qreal z;
    QGraphicsItem *item;
    // Item::joinOrder, taken for items that share their z with others.
    quint64 joined = 0;
};

// What the thumbnail drawn in parts holds between its parts. The painter is declared after the
// canvas it paints on, so that it ends first.
struct GraphicsScene::ThumbnailDraw
{
    ~ThumbnailDraw() { endPainter(); }
    // A drawing under way holds beginWhole's state.
    void endPainter()
    {
        if (painter)
            painter->restore();
        painter.reset();
    }

    QImage canvas;
    QSize thumbnail;
    QRectF rect;
    std::unique_ptr<QPainter> painter;
    // The canvas is drawn area by area: those still to draw, in order; the one under way (empty
    // between two), the part of the slide whose items it draws (null for all of them) and its
    // top-level items that draw, in stacking order, drawn up to next.
    QVector<QRect> areas;
    QRect area;
    QRectF slideArea;
    QVector<QGraphicsItem *> items;
    int next = 0;
    // m_contentStamp after the last part: anything else at the next part is a change of the slide.
    quint64 stamp = 0;
    int restarts = 0;
    // The slide changed meanwhile and the drawing went on without starting again: the bytes are
    // not current.
    bool changed = false;
};

namespace {

// Items drawn between two looks at the clock.
constexpr int ThumbnailStep = 64;
// A slide that keeps changing while its thumbnail is drawn in parts is drawn on as it is then.
constexpr int ThumbnailRestarts = 2;
// The items of one area of the thumbnail's canvas are found and put in order within one part: an
// area is halved while the slide's commands, spread evenly over it, or the items found there are
// more than this (four times this), down to a few pixels a side.
constexpr int ThumbnailAreaItems = 2048;
constexpr int MinThumbnailArea = 4;

// Confines painter, which draws on a thumbnail's canvas in the slide's terms, to area's pixels.
void clipToArea(QPainter *painter, const QRect &area)
{
    const QTransform slide = painter->worldTransform();
    painter->resetTransform();
    painter->setClipRect(area, Qt::IntersectClip);
    painter->setWorldTransform(slide);
}

} // namespace

QByteArray GraphicsScene::sendableThumbnail()
{
    if (!m_thumbnailDraw && !isThumbnailCurrent()) {
        // Drawn in parts on a timer (a timer event, not a queued call: the slide's queued calls
        // are what settlePendingChanges runs and counts as changes), the first part included.
        m_thumbnailDraw = std::make_unique<ThumbnailDraw>();
        if (!m_thumbnailTimer) {
            m_thumbnailTimer = new QTimer(this);
            m_thumbnailTimer->setSingleShot(true);
            m_thumbnailTimer->setInterval(0);
            connect(m_thumbnailTimer, &QTimer::timeout, this, &GraphicsScene::drawThumbnailPart);
        }
        m_thumbnailTimer->start();
    }
    return m_thumbnail;
}

void GraphicsScene::adoptThumbnail(GraphicsScene *source)
{
    if (!source || source == this)
        return;
    const bool current = source->isThumbnailCurrent();
    settlePendingChanges();
    m_thumbnail = source->m_thumbnail;
    m_thumbnailStamp = current && sceneRect() == source->sceneRect() ? m_contentStamp : 0;
    m_thumbnailRect = sceneRect();
    if (m_thumbnailStamp)
        stopThumbnailDraw();
}

namespace {

// Sorts keys by below, an order in which the sort may put keys that compare equal in any order.
// The area index answers a slide's items in the order they took their places in it: for a slide
// drawn shape by shape, its shapes' stacking order after the few items made with the slide (the
// selection's handles), and after its history jumped back and forth the reverse of it. Such keys
// are a few runs, each ascending or descending, and merged in a pass or two: at 160,000 shapes a
// full sort took a good part of a slide's first showing. Keys of many runs are sorted.
template <typename Key, typename Below>
void sortByRuns(std::vector<Key> &keys, Below below)
{
    constexpr size_t MostRuns = 16;
    std::vector<size_t> bounds{0};
    const size_t n = keys.size();
    for (size_t i = 0; i < n;) {
        size_t j = i + 1;
        if (j < n && below(keys[j], keys[i])) {
            while (j < n && !below(keys[j - 1], keys[j]))
                ++j;
            std::reverse(keys.begin() + i, keys.begin() + j);
        } else {
            while (j < n && !below(keys[j], keys[j - 1]))
                ++j;
        }
        bounds.push_back(j);
        if (bounds.size() > MostRuns + 1) {
            std::sort(keys.begin(), keys.end(), below);
            return;
        }
        i = j;
    }
    while (bounds.size() > 2) {
        std::vector<size_t> merged{0};
        size_t k = 0;
        for (; k + 2 < bounds.size(); k += 2) {
            std::inplace_merge(keys.begin() + bounds[k], keys.begin() + bounds[k + 1], keys.begin() + bounds[k + 2],
                               below);
            merged.push_back(bounds[k + 2]);
        }
        if (k + 1 < bounds.size())
            merged.push_back(bounds.back());
        bounds.swap(merged);
    }
}

} // namespace

QRectF GraphicsScene::reachOf(const QGraphicsItem *item)
{
    QRectF reach = item->sceneBoundingRect();
    if (!item->childItems().isEmpty())
        reach |= item->mapRectToScene(item->childrenBoundingRect());
    return reach;
}

// Whether Qt draws anything of a top-level item: it is shown and not wholly transparent, or it
// holds a child that shows through its transparency.
bool GraphicsScene::drawsAnything(const QGraphicsItem *item)
{
    if (!item->isVisible())
        return false;
    if (item->opacity() >= 0.001)
        return true;
    for (const QGraphicsItem *child : item->childItems())
        if (child->isVisible() && child->opacity() >= 0.001
            && (child->flags() & QGraphicsItem::ItemIgnoresParentOpacity))
            return true;
    return false;
}

quint64 GraphicsScene::joinOrderOf(const QGraphicsItem *item)
{
    const auto *shape = dynamic_cast<const Item *>(item);
    return shape ? shape->joinOrder() : 0;
}

QVector<QGraphicsItem *> GraphicsScene::drawnTopLevelItems(bool *needsQtSort) const
{
    std::vector<StackKey> keys = drawnTopLevelKeys();
    return stackOrder(keys, [this, needsQtSort] {
        if (needsQtSort) {
            *needsQtSort = true;
            return QVector<QGraphicsItem *>();
        }
        QVector<QGraphicsItem *> list;
        for (QGraphicsItem *item : items(Qt::AscendingOrder))
            if (!item->parentItem() && drawsAnything(item))
                list.append(item);
        return list;
    });
}

QList<QGraphicsItem *> GraphicsScene::topLevelItemsFound(const QRectF &area) const
{
    // An item found stands for its top-level item, drawn whole with all it holds. Qt finds only
    // items that it draws (shown, not wholly transparent), each by its own bounding rect: a
    // top-level item whose items all lie outside the area draws nothing in it, however far its
    // children spread around it.
    const QList<QGraphicsItem *> found = items(area, Qt::IntersectsItemBoundingRect, Qt::SortOrder(-1));
    QList<QGraphicsItem *> tops;
    tops.reserve(found.size());
    for (QGraphicsItem *item : found)
        tops.append(item->topLevelItem());
    std::sort(tops.begin(), tops.end());
    tops.erase(std::unique(tops.begin(), tops.end()), tops.end());
    return tops;
}

QVector<QGraphicsItem *> GraphicsScene::drawnTopLevelItems(const QRectF &area) const
{
    std::vector<StackKey> keys = stackKeys(topLevelItemsFound(area));
    return stackOrder(keys, [this, area] {
        // Qt's order holds the items of a top-level item together, where that item stacks.
        QVector<QGraphicsItem *> list;
        QSet<QGraphicsItem *> seen;
        for (QGraphicsItem *item : items(area, Qt::IntersectsItemBoundingRect, Qt::AscendingOrder)) {
            QGraphicsItem *top = item->topLevelItem();
            if (!seen.contains(top)) {
                seen.insert(top);
                if (drawsAnything(top))
                    list.append(top);
            }
        }
        return list;
    });
}

QVector<QGraphicsItem *> GraphicsScene::drawnTopLevelItemsReaching(const QRectF &area, bool *needsQtSort) const
{
    std::vector<StackKey> keys = stackKeys(topLevelItemsFound(area));
    return stackOrder(keys, [needsQtSort] {
        *needsQtSort = true;
        return QVector<QGraphicsItem *>();
    });
}

int GraphicsScene::countReaching(const QRectF &area, int most) const
{
    int count = 0;
    for (QGraphicsItem *top : topLevelItemsFound(area)) {
        if (count >= most)
            break;
        if (drawsAnything(top))
            ++count;
    }
    return count;
}

std::vector<GraphicsScene::StackKey> GraphicsScene::drawnTopLevelKeys() const
{
    // drawItems draws each item's top-level item with all it holds, once per call: handed the
    // top-level items alone, a drawing split over several calls draws nothing twice. Items that
    // draw nothing are left out: Qt removes or deletes them without a repaint, which a drawing in
    // parts would not notice.
    //
    // Qt's stacking sort of a slide's items compares them through their private data, scattered
    // over the heap: at 160,000 shapes that alone held the window for a fifth of a second. Top-level
    // items stack by their z value (those stacked behind a parent first), and a slide's shapes each
    // get a z value of their own: the items are taken unsorted (Qt's own "no order", which the
    // index answers without sorting) and sorted by that key (stackOrder), kept side by side in
    // memory; items that share a z stack by the order they joined the slide (Item::joinOrder).
    // A z that is no number leaves the keys empty, for Qt's sort.
    return stackKeys(items(Qt::SortOrder(-1)));
}

std::vector<GraphicsScene::StackKey> GraphicsScene::stackKeys(const QList<QGraphicsItem *> &list)
{
    std::vector<StackKey> keys;
    keys.reserve(size_t(list.size()));
    for (QGraphicsItem *item : list) {
        if (item->parentItem() || !drawsAnything(item))
            continue;
        const qreal z = item->zValue();
        if (qIsNaN(z)) {
            keys.clear();
            keys.push_back({false, z, nullptr});
            return keys;
        }
        keys.push_back({bool(item->flags() & QGraphicsItem::ItemStacksBehindParent), z, item});
    }
    return keys;
}

QVector<QGraphicsItem *> GraphicsScene::stackOrder(std::vector<StackKey> &keys,
                                                   const std::function<QVector<QGraphicsItem *>()> &qtOrder)
{
    // Items of one z stack by the order they became the scene's top-level items, which Qt keeps
    // to itself; the slide's shapes note it (Item::joinOrder), and stack by it. Where an item of
    // such a group does not tell, a few of them apart from each other (the selection's handles)
    // look the same in any order; overlapping items of one z that do not all tell, or many of them,
    // or a z that is no number, are sorted by Qt. Within a group the order is by join order (0
    // first), then by address: a drawing in parts goes on from an item's place (SlidePicture).
    if (keys.size() == 1 && !keys.front().item)
        return qtOrder();
    const auto below = [](const StackKey &a, const StackKey &b) {
        return a.behind != b.behind ? a.behind : a.z < b.z;
    };
    sortByRuns(keys, below);
    constexpr int MostOfOneZ = 32;
    QVector<QGraphicsItem *> list;
    list.reserve(int(keys.size()));
    for (size_t start = 0; start < keys.size();) {
        size_t end = start + 1;
        while (end < keys.size() && !below(keys[end - 1], keys[end]))
            ++end;
        if (end - start > 1) {
            // An item of a z of its own (a slide's shapes each have one) is not looked at further.
            bool allTell = true;
            for (size_t i = start; i < end; ++i) {
                keys[i].joined = joinOrderOf(keys[i].item);
                allTell = allTell && keys[i].joined != 0;
            }
            std::sort(keys.begin() + qint64(start), keys.begin() + qint64(end),
                      [](const StackKey &a, const StackKey &b) {
                          return a.joined != b.joined ? a.joined < b.joined : a.item < b.item;
                      });
            if (!allTell) {
                if (end - start > MostOfOneZ)
                    return qtOrder();
                for (size_t i = start + 1; i < end; ++i) {
                    // A pixel's margin: shapes that only touch blend their edges by their order too.
                    const QRectF area = keys[i].item->sceneBoundingRect().adjusted(-1, -1, 1, 1);
                    for (size_t j = start; j < i; ++j)
                        if (area.intersects(keys[j].item->sceneBoundingRect()))
                            return qtOrder();
                }
            }
        }
        for (size_t i = start; i < end; ++i)
            list.append(keys[i].item);
        start = end;
    }
    return list;
}

bool GraphicsScene::beginWhole(QPainter *painter, const QRectF &target)
{
    const QRectF source = sceneRect();
    if (source.isEmpty() || target.isEmpty())
        return false;
    painter->save();
    painter->setClipRect(target, Qt::IntersectClip);
    QTransform transform;
    transform.translate(target.left(), target.top())
        .scale(target.width() / source.width(), target.height() / source.height())
        .translate(-source.left(), -source.top());
    painter->setWorldTransform(transform, true);
    drawBackground(painter, source);
    return true;
}

void GraphicsScene::drawWholeItems(QPainter *painter, QGraphicsItem **items, int count)
{
    // drawItems sets up each item's options itself; it takes an array of them all the same.
    std::vector<QStyleOptionGraphicsItem> options(size_t(qMax(count, 0)));
    drawItems(painter, count, items, options.data(), nullptr);
}

void GraphicsScene::endWhole(QPainter *painter)
{
    drawForeground(painter, sceneRect());
    painter->restore();
}

void GraphicsScene::renderWhole(QPainter *painter, const QRectF &target)
{
    // What render() draws of the whole slide, stretched over target. render() finds its items in
    // the scene's area index: on a slide of tens of thousands of overlapping shapes that walk
    // alone grows with the square of their number. Taken in stacking order from the scene's own
    // list, every item is drawn once, the same way.
    if (!beginWhole(painter, target))
        return;
    QVector<QGraphicsItem *> list = drawnTopLevelItems();
    const bool selection = std::exchange(m_selectionDrawn, false);
    drawWholeItems(painter, list.data(), list.size());
    m_selectionDrawn = selection;
    endWhole(painter);
}

void GraphicsScene::thumbnailSizes(QSize *canvas, QSize *thumbnail) const
{
    const QSize full = renderSize();
    if (full.isEmpty()) {
        *canvas = *thumbnail = QSize();
        return;
    }
    *thumbnail = full.scaled(64, 64, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
    // Drawn at four times the thumbnail's size and scaled down smoothly: as sharp as from the
    // slide's full size, without filling and drawing a megapixel picture per slide.
    *canvas = full.width() > 4 * thumbnail->width() || full.height() > 4 * thumbnail->height()
                  ? (*thumbnail * 4).expandedTo(*thumbnail)
                  : full;
}

QByteArray GraphicsScene::thumbnailBytes(const QImage &canvas, const QSize &thumbnail)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    canvas.scaled(thumbnail, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).save(&buffer, "png");
    return bytes;
}

bool GraphicsScene::startThumbnailDraw(ThumbnailDraw &draw)
{
    draw.endPainter();
    QSize canvas;
    thumbnailSizes(&canvas, &draw.thumbnail);
    if (canvas.isEmpty() || sceneRect().isEmpty())
        return false;
    draw.canvas = QImage(canvas, QImage::Format_RGB32);
    draw.canvas.fill(Qt::white);
    draw.rect = sceneRect();
    draw.painter = std::make_unique<QPainter>(&draw.canvas);
    draw.painter->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // Pointers come and go without changing the slide: they are left out.
    const bool pointers = m_pointersDrawn;
    m_pointersDrawn = false;
    beginWhole(draw.painter.get(), QRectF(draw.canvas.rect()));
    m_pointersDrawn = pointers;
    draw.areas = {draw.canvas.rect()};
    draw.area = QRect();
    draw.items.clear();
    draw.next = 0;
    settlePendingChanges();
    draw.stamp = m_contentStamp;
    return true;
}

void GraphicsScene::stopThumbnailDraw()
{
    if (m_thumbnailTimer)
        m_thumbnailTimer->stop();
    m_thumbnailDraw.reset();
}

void GraphicsScene::takeThumbnailArea(ThumbnailDraw &draw)
{
    const QRect area = draw.areas.takeFirst();
    const QRect canvas = draw.canvas.rect();
    const auto split = [&draw, &area] {
        // Halved along each side longer than the smallest area, the parts drawn next.
        const int w = area.width() > MinThumbnailArea ? area.width() / 2 : area.width();
        const int h = area.height() > MinThumbnailArea ? area.height() / 2 : area.height();
        const QRect parts[] = {QRect(area.left(), area.top(), w, h),
                               QRect(area.left() + w, area.top(), area.width() - w, h),
                               QRect(area.left(), area.top() + h, w, area.height() - h),
                               QRect(area.left() + w, area.top() + h, area.width() - w, area.height() - h)};
        for (int i = 3; i >= 0; --i)
            if (!parts[i].isEmpty())
                draw.areas.prepend(parts[i]);
    };
    const bool splits = area.width() > MinThumbnailArea || area.height() > MinThumbnailArea;
    if (area == canvas && splits && m_undoStack->count() > ThumbnailAreaItems) {
        // A large slide is drawn whole too, its items from the scene's own list, where they stack
        // by their own z values (a slide's shapes each have one): looked up in the area index
        // instead, a slide whose shapes crowd into one spot answers each look-up with all of them,
        // however small the area; one look-up alone held the window for a fifth of a second at
        // 160,000. Qt's sort of all its items takes longer still: such a slide is drawn area by
        // area.
        bool needsQtSort = false;
        QVector<QGraphicsItem *> all = drawnTopLevelItems(&needsQtSort);
        if (needsQtSort) {
            split();
            return;
        }
        draw.slideArea = QRectF();
        draw.items = std::move(all);
        draw.area = area;
        draw.next = 0;
        return;
    }
    const double share = double(area.width()) * area.height() / (double(canvas.width()) * canvas.height());
    if (splits && m_undoStack->count() * share > ThumbnailAreaItems) {
        split();
        return;
    }
    draw.slideArea = QRectF();
    if (area == canvas) {
        // A small slide: its items taken from the scene's own list, not looked up by area.
        draw.items = drawnTopLevelItems();
    } else {
        // Two pixels around the area: an antialiased edge reaches a little beyond its shape.
        const qreal sx = draw.rect.width() / canvas.width();
        const qreal sy = draw.rect.height() / canvas.height();
        const QRectF slideArea(draw.rect.left() + (area.left() - 2) * sx, draw.rect.top() + (area.top() - 2) * sy,
                               (area.width() + 4) * sx, (area.height() + 4) * sy);
        if (splits && items(slideArea, Qt::IntersectsItemBoundingRect, Qt::SortOrder(-1)).size() >
                          4 * ThumbnailAreaItems) {
            split();
            return;
        }
        draw.items = drawnTopLevelItems(slideArea);
        draw.slideArea = slideArea;
    }
    draw.area = area;
    draw.next = 0;
}

void GraphicsScene::drawThumbnailPart()
{
    ThumbnailDraw *draw = m_thumbnailDraw.get();
    if (!draw)
        return;
    QElapsedTimer clock;
    clock.start();
    // Between two parts anything may have happened, items deleted too. No part walks all of a
    // large slide's items: the canvas is drawn area by area, each area's items found through the
    // scene's area index. Only the area under way keeps its items between parts, and only those
    // that draw something (see drawnTopLevelKeys): such an item cannot leave the slide, nor stop
    // drawing, without queuing a repaint, which changes m_contentStamp. A change starts the
    // drawing again, a few times; then the area under way goes on with its items as they are
    // then, and the bytes are not taken for current.
    settlePendingChanges();
    QPainter *painter = draw->painter.get();
    if (!painter || m_contentStamp != draw->stamp || sceneRect() != draw->rect) {
        if (!painter || draw->restarts < ThumbnailRestarts) {
            draw->restarts += painter ? 1 : 0;
            if (!startThumbnailDraw(*draw)) {
                // Nothing to draw: done at once.
                stopThumbnailDraw();
                getThumbnailArray();
                return;
            }
            painter = draw->painter.get();
        } else {
            draw->changed = true;
            if (!draw->area.isEmpty()) {
                draw->items = draw->slideArea.isNull() ? drawnTopLevelItems() : drawnTopLevelItems(draw->slideArea);
                draw->next = qMin(draw->next, int(draw->items.size()));
            }
        }
    }
    const bool pointers = m_pointersDrawn;
    m_pointersDrawn = false;
    do {
        if (draw->area.isEmpty()) {
            if (draw->areas.isEmpty())
                break;
            takeThumbnailArea(*draw);
            continue;
        }
        const int count = qMin(ThumbnailStep, int(draw->items.size()) - draw->next);
        painter->save();
        clipToArea(painter, draw->area);
        const bool selection = std::exchange(m_selectionDrawn, false);
        drawWholeItems(painter, draw->items.data() + draw->next, count);
        m_selectionDrawn = selection;
        painter->restore();
        draw->next += count;
        if (draw->next >= draw->items.size()) {
            draw->area = QRect();
            draw->items.clear();
        }
    } while (clock.nsecsElapsed() < m_thumbnailPartNs);
    const bool finished = draw->area.isEmpty() && draw->areas.isEmpty();
    QByteArray bytes;
    if (finished) {
        endWhole(painter);
        draw->painter.reset();
        bytes = thumbnailBytes(draw->canvas, draw->thumbnail);
    }
    m_pointersDrawn = pointers;
    // Drawing may itself have queued repaints; they are not changes of the slide.
    settlePendingChanges();
    if (!finished) {
        draw->stamp = m_contentStamp;
        m_thumbnailTimer->start();
        return;
    }
    ++m_thumbnailDrawings;
    m_thumbnail = bytes;
    m_thumbnailStamp = draw->changed ? 0 : m_contentStamp;
    m_thumbnailRect = draw->rect;
    m_thumbnailDraw.reset();
}

QByteArray GraphicsScene::getThumbnailArray()
{
    if (isThumbnailCurrent() || (m_hasKeptThumbnail && !m_thumbnail.isEmpty() && m_owner && m_owner->isSerializing()))
        return m_thumbnail;
    // Wanted now: a drawing in parts under way gives way to a whole one.
    stopThumbnailDraw();
    QByteArray bytes;
    QSize canvas, thumbnail;
    thumbnailSizes(&canvas, &thumbnail);
    if (!canvas.isEmpty()) {
        QImage image(canvas, QImage::Format_RGB32);
        image.fill(Qt::white);
        // Pointers come and go without changing the slide: they are left out.
        const bool pointers = m_pointersDrawn;
        m_pointersDrawn = false;
        {
            QPainter painter(&image);
            painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
            renderWhole(&painter, QRectF(image.rect()));
        }
        m_pointersDrawn = pointers;
        bytes = thumbnailBytes(image, thumbnail);
        ++m_thumbnailDrawings;
    }
    // Drawing may itself have queued repaints; the bytes stand for the slide as it is after them.
    settlePendingChanges();
    m_thumbnail = bytes;
    m_thumbnailStamp = m_contentStamp;
    m_thumbnailRect = sceneRect();
    return bytes;
}

} // namespace KR

#include "moc_graphicsscene.cpp"
