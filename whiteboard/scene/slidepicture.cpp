#include "slidepicture.h"

#include "graphicsscene.h"
#include "graphicsview.h"
#include "undostack.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QTimer>
#include <QtGui/QPainter>
#include <QtGui/QPaintEngine>
#include <QtGui/QPaintEvent>
#include <QtWidgets/QGraphicsItem>

#include <algorithm>
#include <functional>
#include <utility>

namespace KR {

namespace {

// Tiles are made for about this long a turn of the event loop (at least one a turn); for less
// while someone draws (a mouse event on the view, or a shape joining the slide on its own, within
// the last InputQuietMs), so that a stroke drawn or received while the picture is made is shown
// move by move rather than a turn late each time.
constexpr qint64 TurnNs = 12 * 1000 * 1000;
constexpr qint64 InputTurnNs = 3 * 1000 * 1000;
constexpr qint64 InputQuietMs = 300;
// See setPartNs.
constexpr qint64 PartNs = 6 * 1000 * 1000;
constexpr int FirstTile = 128;
constexpr int MinTile = 16;
// What one shape is reckoned to cost until tiles have told.
constexpr qint64 FirstShapeNs = 8000;
// More changed areas than this at once leave the picture as the one area around them all.
constexpr int MostChangedRects = 64;
// How often the picture looks again whether the slide's history jump is over.
constexpr int JumpWaitMs = 20;
// Items of a pass looked at between two looks at the clock, and drawn in one call at most.
constexpr int PassStep = 32;
// What a part of a pass draws at least (while someone draws, no more than the turn).
constexpr qint64 MinPassDrawNs = 4 * 1000 * 1000;
// How long a pass looks for a slide that changed to stand still, how often.
constexpr qint64 MostQuietWaitMs = 250;
constexpr int QuietWaitMs = 20;
// A pass over less than this share of the view (1 / it) takes the items of its area alone.
constexpr qint64 SmallPassShare = 4;

// Where an item stacks among the slide's top-level items, as GraphicsScene orders them when its
// items' z values tell their order (GraphicsScene::stackOrder): kept by value, so that it
// outlives the item.
struct StackPlace
{
    bool behind;
    qreal z;
    quint64 joined;
    const void *item;
    bool operator<(const StackPlace &other) const
    {
        if (behind != other.behind)
            return behind;
        if (z != other.z)
            return z < other.z;
        return joined != other.joined ? joined < other.joined : std::less<const void *>()(item, other.item);
    }
};

// Confines the painters of image to region while it lasts, as a paint event confines the view's:
// a clip of the painter's own blends translucent edges differently, a level or two.
class ClippedTo
{
public:
    ClippedTo(QImage *image, const QRegion &region)
        : m_engine(image->paintEngine())
    {
        m_engine->setSystemClip(region);
    }
    ~ClippedTo() { m_engine->setSystemClip(QRegion()); }
    ClippedTo(const ClippedTo &) = delete;
    ClippedTo &operator=(const ClippedTo &) = delete;

private:
    QPaintEngine *m_engine;
};

StackPlace placeOf(const QGraphicsItem *item)
{
    return {bool(item->flags() & QGraphicsItem::ItemStacksBehindParent), item->zValue(),
            GraphicsScene::joinOrderOf(item), item};
}

} // namespace

// A pass over the slide's items (see the top): the area it makes (viewport pixels), the items in
// stacking order and the next to look at. Items are kept between parts only while the slide is
// unchanged (its content stamp, as GraphicsScene's thumbnail keeps them: an item that draws cannot
// leave the slide without a repaint that changes the stamp); after a change they are taken again
// and the pass goes on above the last item drawn. The areas the slide changed meanwhile are made
// again after the pass.
struct SlidePicture::Pass
{
    QRegion region;
    QRect bounds;
    // The slide's area the items are taken from; null for all of the slide.
    QRectF area;
    QVector<QGraphicsItem *> items;
    int next = 0;
    quint64 stamp = 0;
    QRegion changed;
    // The slide changed since the items were taken, since then: they are taken again before
    // anything more is drawn.
    bool stale = false;
    QElapsedTimer staleSince;
    // The last item drawn stacks here.
    bool drewAny = false;
    StackPlace last{false, 0, 0, nullptr};
};

SlidePicture::SlidePicture(GraphicsView *view)
    : QObject(view)
    , m_view(view)
    , m_timer(new QTimer(this))
    , m_partNs(PartNs)
    , m_shapeNs(FirstShapeNs)
{
    // A timer event, not a queued call: the slide's queued calls are its changes.
    m_timer->setSingleShot(true);
    m_timer->setInterval(0);
    connect(m_timer, &QTimer::timeout, this, &SlidePicture::makeTiles);
    view->viewport()->installEventFilter(this);
    if (QGraphicsScene *scene = view->scene())
        connect(scene, &QGraphicsScene::changed, this, &SlidePicture::sceneChanged);
    m_noting = view->graphicsScene();
    if (m_noting)
        m_noting->noteJoins(true);
}

SlidePicture::~SlidePicture()
{
    if (m_noting)
        m_noting->noteJoins(false);
}

void SlidePicture::drop()
{
    m_timer->stop();
    m_pass.reset();
    m_image = QImage();
    m_done = QRegion();
    m_tiles.clear();
    m_queued = QRegion();
}

void SlidePicture::follow()
{
    QWidget *port = m_view->viewport();
    const qreal ratio = port->devicePixelRatioF();
    const QSize size = port->size() * ratio;
    if (!m_image.isNull() && m_image.size() == size && m_image.devicePixelRatio() == ratio &&
        m_transform == m_view->viewportTransform() && m_sceneRect == m_view->sceneRect())
        return;
    drop();
    m_transform = m_view->viewportTransform();
    m_sceneRect = m_view->sceneRect();
    m_image = QImage(size, QImage::Format_ARGB32_Premultiplied);
    m_image.setDevicePixelRatio(ratio);
    // Until its tiles come, the picture is the slide without its shapes: the viewport's colour,
    // the slide's background, grid and margins.
    QPainter painter(&m_image);
    painter.fillRect(port->rect(), port->palette().brush(port->backgroundRole()));
    painter.setRenderHints(m_view->renderHints());
    painter.setWorldTransform(m_transform);
    const QRectF exposed = m_view->mapToScene(port->rect()).boundingRect();
    m_view->drawBackground(&painter, exposed);
    GraphicsScene *slide = m_view->graphicsScene();
    if (slide)
        slide->setPointersDrawn(false);
    m_view->drawForeground(&painter, exposed);
    if (slide)
        slide->setPointersDrawn(true);
}

qint64 SlidePicture::estimatedNs(const QRect &rect) const
{
    GraphicsScene *slide = m_view->graphicsScene();
    const QRectF whole = m_view->sceneRect();
    if (!slide || whole.isEmpty())
        return 0;
    const qint64 all = slide->getUndoStack()->count() * m_shapeNs;
    if (all <= m_partNs)
        return all;
    // An area that would cost more than a part even where the shapes are spread evenly is not
    // looked into further.
    const QRectF shared = m_view->mapToScene(rect).boundingRect() & whole;
    if (shared.width() * shared.height() / (whole.width() * whole.height()) * all > m_partNs)
        return all;
    // Shapes gather anywhere (a pile of them in one corner): an area's share of the slide tells
    // nothing of what lies in it. The shapes that reach into it do, counted until they are too
    // many to paint at once.
    const QRectF covered = m_view->mapToScene(rect.adjusted(-3, -3, 3, 3)).boundingRect();
    const int most = int(m_partNs / qMax<qint64>(1, m_shapeNs)) + 1;
    return slide->countReaching(covered, most) * m_shapeNs;
}

void SlidePicture::paint(const QRegion &region)
{
    follow();
    const QRegion missing = region - m_done;
    QRect now;
    if (!missing.isEmpty()) {
        // What is painted at once is made in the picture too, turns later: painted at once at each
        // paint that reaches it (each move of a preview over it), it would be counted each time.
        if (estimatedNs(missing.boundingRect()) <= m_partNs)
            now = missing.boundingRect();
        queue(missing);
    }
    // Qt's paint draws every shape that reaches into the area whole, clipped only to the paint
    // event's region: what it draws beyond the area is painted over from the picture after it.
    if (!now.isEmpty()) {
        QPaintEvent part(now);
        m_view->paintAsQt(&part);
    }
    // Where a tile is still to come, the picture shows the slide as last made there.
    const QRegion shown = region - now;
    if (!shown.isEmpty()) {
        QPainter painter(m_view->viewport());
        painter.setClipRegion(shown);
        painter.drawImage(QPoint(0, 0), m_image);
        if (GraphicsScene *slide = m_view->graphicsScene()) {
            painter.setRenderHints(m_view->renderHints());
            painter.setWorldTransform(m_transform);
            slide->drawPointers(&painter, m_view->mapToScene(shown.boundingRect()).boundingRect());
        }
    }
}

bool SlidePicture::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::Wheel:
        m_lastInput.start();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

qint64 SlidePicture::turnLength() const
{
    return m_lastInput.isValid() && m_lastInput.elapsed() < InputQuietMs ? InputTurnNs : TurnNs;
}

void SlidePicture::queue(const QRegion &missing)
{
    // Tiles are whole cells of a fixed grid, so that an area asked for again is not queued twice.
    // A pass makes only what is missing of them: a cell reaching into a pile of shapes beside a
    // stroke would draw the pile for the stroke.
    const QRect port = m_view->viewport()->rect();
    const QRect bounds = missing.boundingRect() & port;
    for (int y = bounds.top() / FirstTile * FirstTile; y <= bounds.bottom(); y += FirstTile) {
        for (int x = bounds.left() / FirstTile * FirstTile; x <= bounds.right(); x += FirstTile) {
            const QRect cell = QRect(x, y, FirstTile, FirstTile) & port;
            const QRegion wanted = missing & cell;
            if (wanted.isEmpty() || (wanted - m_queued).isEmpty())
                continue;
            m_tiles.append(cell);
            m_queued += wanted;
        }
    }
    if (!m_tiles.isEmpty() && !m_timer->isActive())
        m_timer->start();
}

void SlidePicture::makeTiles()
{
    GraphicsScene *slide = m_view->graphicsScene();
    if (!slide || !m_view->isVisible()) {
        drop();
        return;
    }
    // The view moved or resized since: its next paint starts the picture again.
    const QTransform transform = m_view->viewportTransform();
    if (transform != m_transform || m_view->sceneRect() != m_sceneRect ||
        m_image.size() != m_view->viewport()->size() * m_view->viewport()->devicePixelRatioF()) {
        drop();
        m_view->viewport()->update();
        return;
    }
    // While the slide's history jumps in parts (thousands of shapes leaving or coming back), the
    // picture stays as it was: tiles made between the parts would be made again after each, all
    // over the slide each time. They are made once the jump is over.
    if (slide->getUndoStack() && slide->getUndoStack()->isJumping()) {
        m_timer->start(JumpWaitMs);
        return;
    }
    m_timer->setInterval(0);
    if (!m_pass && m_tiles.isEmpty())
        return;
    const qint64 turnNs = turnLength();
    QElapsedTimer clock;
    clock.start();
    // Changes made before this turn reach the picture first; what painting queues is no change.
    // Taking them in (Qt's own work on the slide's repaints, which a part of received shapes
    // just queued) is a part of its own when it took long: the picture's work waits a turn.
    slide->settlePendingChanges();
    if (clock.nsecsElapsed() > turnNs / 2 && !std::exchange(m_settledAlone, true)) {
        m_timer->start();
        return;
    }
    m_settledAlone = false;
    if (m_pass || beginPass(slide)) {
        const int waitMs = makePassPart(slide, clock, turnNs);
        if (m_pass || !m_tiles.isEmpty())
            m_timer->start(waitMs);
        return;
    }
    do {
        const QRect tile = m_tiles.takeFirst();
        m_queued -= tile;
        if ((QRegion(tile) - m_done).isEmpty())
            continue;
        const QRectF area = m_view->mapToScene(tile).boundingRect();
        const int shapes = slide->items(area, Qt::IntersectsItemBoundingRect, Qt::SortOrder(-1)).size();
        if (shapes * m_shapeNs > m_partNs && (tile.width() > MinTile || tile.height() > MinTile)) {
            // Halved along each side longer than the smallest tile, made next.
            const int w = tile.width() > MinTile ? tile.width() / 2 : tile.width();
            const int h = tile.height() > MinTile ? tile.height() / 2 : tile.height();
            const QVector<QRect> parts{QRect(tile.left(), tile.top(), w, h),
                                       QRect(tile.left() + w, tile.top(), tile.width() - w, h),
                                       QRect(tile.left(), tile.top() + h, w, tile.height() - h),
                                       QRect(tile.left() + w, tile.top() + h, tile.width() - w, tile.height() - h)};
            for (int i = parts.size() - 1; i >= 0; --i) {
                if (parts[i].isEmpty())
                    continue;
                m_tiles.prepend(parts[i]);
                m_queued += parts[i];
            }
            continue;
        }
        QElapsedTimer tileClock;
        tileClock.start();
        m_paintingTile = true;
        m_view->viewport()->render(&m_image, tile.topLeft(), QRegion(tile), QWidget::DrawWindowBackground);
        m_paintingTile = false;
        m_ignoreChanges = true;
        slide->settlePendingChanges();
        m_ignoreChanges = false;
        if (shapes >= 64)
            m_shapeNs = qMax<qint64>(100, (m_shapeNs + tileClock.nsecsElapsed() / shapes) / 2);
        m_done += tile;
        m_view->viewport()->update(tile);
    } while (!m_tiles.isEmpty() && clock.nsecsElapsed() < turnNs);
    if (!m_tiles.isEmpty())
        m_timer->start();
}

void SlidePicture::sceneChanged(const QList<QRectF> &rects)
{
    if (m_ignoreChanges || (m_done.isEmpty() && !m_pass)) {
        QVector<GraphicsScene::Joined> dropped;
        if (m_noting)
            m_noting->takeJoined(&dropped);
        return;
    }
    QVector<GraphicsScene::Joined> joined;
    const bool joinedOnly = m_noting && m_noting->takeJoined(&joined) && !joined.isEmpty()
                            && onlyJoinedChanged(m_noting, rects, joined);
    // Shapes joining one by one (strokes drawn here or received): someone draws on the slide.
    if (joinedOnly)
        m_lastInput.start();
    if (joinedOnly && !m_pass && drawJoinedOver(m_noting, joined))
        return;
    // As the view marks what it repaints: whole pixels with two more for antialiased edges.
    const auto onView = [this](const QRectF &rect) {
        return m_view->mapFromScene(rect).boundingRect().adjusted(-2, -2, 2, 2);
    };
    QRegion changed;
    if (rects.size() > MostChangedRects) {
        QRectF all;
        for (const QRectF &rect : rects)
            all |= rect;
        changed = onView(all);
    } else {
        for (const QRectF &rect : rects)
            changed += onView(rect);
    }
    m_done -= changed;
    if (m_pass)
        m_pass->changed += changed & m_pass->region;
}

bool SlidePicture::onlyJoinedChanged(GraphicsScene *slide, const QList<QRectF> &rects,
                                     const QVector<GraphicsScene::Joined> &joined) const
{
    for (const GraphicsScene::Joined &j : joined) {
        // Still where it joined, as it joined: anything else changed its old place too.
        if (j.item->scene() != slide || j.item->parentItem() || GraphicsScene::reachOf(j.item) != j.reach)
            return false;
    }
    // Its own repaint is all that changed (Qt reports an item's bounding rect, a pixel larger at most).
    for (const QRectF &rect : rects) {
        if (rect.isEmpty())
            continue;
        const bool joinedOnly = std::any_of(joined.cbegin(), joined.cend(), [&rect](const GraphicsScene::Joined &j) {
            return j.reach.adjusted(-1, -1, 1, 1).contains(rect);
        });
        if (!joinedOnly)
            return false;
    }
    return true;
}

bool SlidePicture::drawJoinedOver(GraphicsScene *slide, const QVector<GraphicsScene::Joined> &joined)
{
    if (m_pass || m_image.isNull())
        return false;
    // The foreground draws over the shapes: the grid everywhere, the margins at the slide's edges.
    if (slide->isGridVisible() || m_transform != m_view->viewportTransform() || m_sceneRect != m_view->sceneRect())
        return false;
    const QRectF inner = slide->sceneRect().adjusted(3, 3, -3, -3);
    QVector<QGraphicsItem *> drawn;
    QRegion region;
    for (const GraphicsScene::Joined &j : joined) {
        QGraphicsItem *item = j.item;
        if (!GraphicsScene::drawsAnything(item))
            continue;
        if (!inner.contains(j.reach))
            return false;
        drawn.append(item);
        region += m_transform.mapRect(j.reach).toAlignedRect().adjusted(-2, -2, 2, 2);
    }
    if (drawn.isEmpty())
        return true;
    std::sort(drawn.begin(), drawn.end(),
              [](const QGraphicsItem *a, const QGraphicsItem *b) { return placeOf(a) < placeOf(b); });
    // Above everything it covers: the area index knows what reaches there.
    for (QGraphicsItem *item : qAsConst(drawn)) {
        const StackPlace place = placeOf(item);
        const QRectF reach = GraphicsScene::reachOf(item).adjusted(-1, -1, 1, 1);
        for (QGraphicsItem *found : slide->items(reach, Qt::IntersectsItemBoundingRect, Qt::SortOrder(-1))) {
            QGraphicsItem *top = found->topLevelItem();
            if (top == item || drawn.contains(top) || !GraphicsScene::drawsAnything(top))
                continue;
            if (place < placeOf(top))
                return false;
        }
    }
    region &= m_done;
    if (region.isEmpty())
        return true;
    {
        const ClippedTo clipped(&m_image, region);
        QPainter painter(&m_image);
        painter.setRenderHints(m_view->renderHints());
        painter.setWorldTransform(m_transform);
        slide->drawWholeItems(&painter, drawn.data(), drawn.size());
    }
    return true;
}

bool SlidePicture::beginPass(GraphicsScene *slide)
{
    if (m_queued.isEmpty())
        return false;
    // An area of the view far smaller than all of it (a stroke drawn, a shape received) takes the
    // items reaching into it alone: sorting all the slide's items took longer than drawing them.
    const QRect bounds = m_queued.boundingRect();
    const QRect view = m_view->viewport()->rect();
    QRectF area;
    if (qint64(bounds.width()) * bounds.height() * SmallPassShare < qint64(view.width()) * view.height())
        area = m_view->mapToScene(bounds.adjusted(-3, -3, 3, 3)).boundingRect();
    bool needsQtSort = false;
    QVector<QGraphicsItem *> items =
        area.isNull() ? slide->drawnTopLevelItems(&needsQtSort) : slide->drawnTopLevelItemsReaching(area, &needsQtSort);
    if (needsQtSort)
        return false;
    // What is queued, whole: tiles queued from now on wait for the next pass.
    m_pass = std::make_unique<Pass>();
    m_pass->region = m_queued;
    m_pass->bounds = bounds;
    m_pass->area = area;
    m_pass->items = std::move(items);
    m_pass->stamp = slide->m_contentStamp;
    m_tiles.clear();
    // The area as the slide without its shapes first: it may hold what the slide was before.
    QWidget *port = m_view->viewport();
    const ClippedTo clipped(&m_image, m_pass->region);
    QPainter painter(&m_image);
    painter.fillRect(m_pass->bounds, port->palette().brush(port->backgroundRole()));
    painter.setRenderHints(m_view->renderHints());
    painter.setWorldTransform(m_transform);
    m_view->drawBackground(&painter, m_view->mapToScene(m_pass->bounds).boundingRect());
    return true;
}

void SlidePicture::renewPassItems(GraphicsScene *slide)
{
    Pass &pass = *m_pass;
    bool needsQtSort = false;
    QVector<QGraphicsItem *> items = pass.area.isNull() ? slide->drawnTopLevelItems(&needsQtSort)
                                                        : slide->drawnTopLevelItemsReaching(pass.area, &needsQtSort);
    if (needsQtSort) {
        // The slide's order is Qt's alone now: the area is made again in tiles.
        const QRegion region = pass.region;
        m_pass.reset();
        queue(region);
        return;
    }
    pass.items = std::move(items);
    pass.next = 0;
    if (pass.drewAny) {
        // Above the last item drawn.
        pass.next = int(std::upper_bound(pass.items.cbegin(), pass.items.cend(), pass.last,
                                         [](const StackPlace &place, const QGraphicsItem *item) {
                                             return place < placeOf(item);
                                         })
                        - pass.items.cbegin());
    }
}

int SlidePicture::makePassPart(GraphicsScene *slide, const QElapsedTimer &clock, qint64 turnNs)
{
    Pass &pass = *m_pass;
    // Taking the items again costs as much as sorting them all: a slide that changes at every turn
    // (filled in parts, drawn on, received) is waited for until it has stood still a moment, or
    // for a while at most, and its items taken once.
    if (slide->m_contentStamp != pass.stamp) {
        pass.stamp = slide->m_contentStamp;
        if (!pass.stale) {
            pass.stale = true;
            pass.staleSince.start();
        }
        if (pass.staleSince.elapsed() < MostQuietWaitMs)
            return QuietWaitMs;
    }
    if (pass.stale) {
        renewPassItems(slide);
        if (!m_pass)
            return 0;
        pass.stale = false;
    }
    // Each part draws a little at least, however long taking the items took: a slide that changes
    // at every turn is made all the same.
    const qint64 until = qMax(turnNs, clock.nsecsElapsed() + qMin(turnNs, MinPassDrawNs));
    const ClippedTo clipped(&m_image, pass.region);
    QPainter painter(&m_image);
    painter.setRenderHints(m_view->renderHints());
    painter.setWorldTransform(m_transform);
    const bool pointers = slide->m_pointersDrawn;
    slide->m_pointersDrawn = false;
    QVector<QGraphicsItem *> batch;
    batch.reserve(PassStep);
    qint64 drawNs = 0;
    int drawn = 0;
    while (pass.next < pass.items.size() && clock.nsecsElapsed() < until) {
        batch.clear();
        const int end = qMin(pass.next + PassStep, int(pass.items.size()));
        for (; pass.next < end; ++pass.next) {
            QGraphicsItem *item = pass.items.at(pass.next);
            pass.drewAny = true;
            pass.last = placeOf(item);
            // An item is drawn with all it holds, and Qt paints two pixels around for antialiased
            // edges.
            QRectF reach = item->sceneBoundingRect();
            if (!item->childItems().isEmpty())
                reach |= item->mapRectToScene(item->childrenBoundingRect());
            const QRect onView = m_transform.mapRect(reach).toAlignedRect().adjusted(-2, -2, 2, 2);
            if (pass.bounds.intersects(onView) && pass.region.intersects(onView))
                batch.append(item);
        }
        if (batch.isEmpty())
            continue;
        QElapsedTimer drawClock;
        drawClock.start();
        slide->drawWholeItems(&painter, batch.data(), batch.size());
        drawNs += drawClock.nsecsElapsed();
        drawn += batch.size();
    }
    const bool whole = pass.next >= pass.items.size();
    if (whole)
        m_view->drawForeground(&painter, m_view->mapToScene(pass.bounds).boundingRect());
    slide->m_pointersDrawn = pointers;
    painter.end();
    if (drawn >= 64)
        m_shapeNs = qMax<qint64>(100, (m_shapeNs + drawNs / drawn) / 2);
    // Drawing may itself have queued repaints; they are not changes of the slide.
    m_ignoreChanges = true;
    slide->settlePendingChanges();
    m_ignoreChanges = false;
    pass.stamp = slide->m_contentStamp;
    m_view->viewport()->update(pass.bounds);
    if (whole)
        endPass();
    return 0;
}

void SlidePicture::endPass()
{
    const std::unique_ptr<Pass> pass = std::move(m_pass);
    // What the slide changed meanwhile is made again, queued at once: the picture is not whole
    // before it is.
    m_done += pass->region - pass->changed;
    m_queued -= pass->region;
    if (!pass->changed.isEmpty())
        queue(pass->changed);
}

} // namespace KR

#include "moc_slidepicture.cpp"
