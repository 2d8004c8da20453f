#include "documentitem.h"

#include "itemkeys.h"

#include "whiteboard/items/recentvalues.h"

#include "whiteboard/scene/graphicsscene.h"

#include <QtCore/QBasicTimer>
#include <QtCore/QCoreApplication>
#include <QtCore/QHash>
#include <QtCore/QPointer>
#include <QtCore/QTimerEvent>
#include <QtGui/QPainter>
#include <QtGui/QPainterPathStroker>
#include <QtWidgets/QGraphicsScene>

namespace KR {

namespace {
// Two corners coincide when both coordinates differ by at most this.
constexpr double kCornerTolerance = 1e-12;

bool coincide(const QPointF &a, const QPointF &b)
{
    return qAbs(a.x() - b.x()) <= kCornerTolerance && qAbs(a.y() - b.y()) <= kCornerTolerance;
}

// The corners tried for the fixed point of a fit, in order of preference.
using Corner = QPointF (QRectF::*)() const;
const Corner kCorners[] = {&QRectF::bottomRight, &QRectF::topRight, &QRectF::bottomLeft, &QRectF::topLeft};

double bounded(double v)
{
    return qIsFinite(v) ? qBound(-DocumentItem::MaxCoordinate, v, DocumentItem::MaxCoordinate) : 0.0;
}

bool isNormalSlide(GraphicsScene *scene)
{
    return scene && scene->slideKind() == 0;
}

// A pen's width or a brush's style with its colour. Equal only when alike in every field:
// QColor's own comparison lets HSL colours differ a little.
struct PenKey
{
    int number = 0;
    QColor color;
    bool operator==(const PenKey &other) const
    {
        return number == other.number && color.spec() != QColor::Hsl && color == other.color;
    }
};
} // namespace

namespace detail {
// Marches the frames of the selected shapes: one timer for all of them, living with the
// application on the GUI thread (the only thread that selects). A shape is listed from its
// selection on a slide until it is deselected, taken off the slide, stops animating or is
// destroyed. Beyond MaxAnimatedSelection selected shapes on a slide the frames stand still: a
// shape selected where that many already march stops them and the slide counts as crowded, where
// no shape is listed until one is deselected there (Select All on 160,000 shapes lists a few, not
// all of them); each tick stops the frames of a slide found with more selected.
class SelectionTicker : public QObject
{
public:
    static void start(DocumentItem *item)
    {
        SelectionTicker *ticker = instance();
        QGraphicsScene *scene = item->scene();
        if (!ticker || !scene || ticker->isCrowded(scene))
            return;
        if (ticker->m_onScene.value(scene) >= DocumentItem::MaxAnimatedSelection) {
            ticker->crowd(scene);
            return;
        }
        ++ticker->m_onScene[scene];
        item->m_selectionAnimated = true;
        ticker->m_listed.insert(item, ticker->m_items.size());
        ticker->m_items.append({item, scene});
        if (!ticker->m_timer.isActive())
            ticker->m_timer.start(DocumentItem::SelectionTickMs, ticker);
    }

    static void stop(DocumentItem *item)
    {
        item->m_selectionAnimated = false;
        SelectionTicker *ticker = existing();
        if (!ticker)
            return;
        ticker->unlist(item);
        if (ticker->m_listed.isEmpty())
            ticker->m_timer.stop();
    }

    // A shape of the slide was deselected: it may have few selected again.
    static void deselectedOn(QGraphicsScene *scene)
    {
        if (SelectionTicker *ticker = existing())
            ticker->m_crowded.remove(scene);
    }

protected:
    void timerEvent(QTimerEvent *event) override
    {
        if (event->timerId() != m_timer.timerId()) {
            QObject::timerEvent(event);
            return;
        }
        // The selection of each slide with shapes listed is counted once per tick: a slide keeps
        // what Select All selected, which the toolkit would count by walking all of it.
        const QList<QGraphicsScene *> scenes = m_onScene.keys();
        for (QGraphicsScene *scene : scenes) {
            const auto *slide = qobject_cast<const GraphicsScene *>(scene);
            const int selected = slide ? slide->currentSelection().size() : scene->selectedItems().size();
            if (selected > DocumentItem::MaxAnimatedSelection)
                crowd(scene);
        }
        // A step may stop a shape (and so change the list): each shape of this tick is stepped
        // once, while it is still listed.
        const QVector<Listed> ticking = m_items;
        for (const Listed &listed : ticking) {
            if (listed.item && m_listed.contains(listed.item))
                listed.item->advanceSelectionFrame();
        }
    }

private:
    using QObject::QObject;

    static QPointer<SelectionTicker> &pointer()
    {
        static QPointer<SelectionTicker> ticker;
        return ticker;
    }
    // The ticker goes with the application object; none is made without one.
    static SelectionTicker *instance()
    {
        QPointer<SelectionTicker> &ticker = pointer();
        if (!ticker && QCoreApplication::instance())
            ticker = new SelectionTicker(QCoreApplication::instance());
        return ticker;
    }
    static SelectionTicker *existing() { return pointer(); }

    // Takes an item off the list. Its place is left empty, and the list closed up once half of it
    // is empty.
    void unlist(DocumentItem *item)
    {
        const auto listed = m_listed.find(item);
        if (listed == m_listed.end())
            return;
        Listed &place = m_items[listed.value()];
        const auto counted = m_onScene.find(place.scene);
        if (counted != m_onScene.end() && --counted.value() <= 0)
            m_onScene.erase(counted);
        place = Listed();
        m_listed.erase(listed);
        if (++m_empty <= m_items.size() / 2)
            return;
        QVector<Listed> kept;
        kept.reserve(m_listed.size());
        for (const Listed &i : qAsConst(m_items)) {
            if (i.item) {
                m_listed[i.item] = kept.size();
                kept.append(i);
            }
        }
        m_items = kept;
        m_empty = 0;
    }

    bool isCrowded(QGraphicsScene *scene)
    {
        const auto crowded = m_crowded.find(scene);
        if (crowded == m_crowded.end())
            return false;
        // A slide gone, and maybe another made where it was.
        if (crowded.value() != scene) {
            m_crowded.erase(crowded);
            return false;
        }
        return true;
    }

    // Stops the frames listed on the slide, and lists none there until a shape is deselected.
    void crowd(QGraphicsScene *scene)
    {
        m_crowded.insert(scene, scene);
        const QVector<Listed> listed = m_items;
        for (const Listed &i : listed) {
            if (i.item && i.scene == scene && m_listed.contains(i.item))
                stop(i.item);
        }
    }

    struct Listed
    {
        DocumentItem *item = nullptr;
        // The slide it was listed on.
        QGraphicsScene *scene = nullptr;
    };
    QBasicTimer m_timer;
    // The items in the order they started (empty places where one stopped), and each one's place.
    QVector<Listed> m_items;
    QHash<DocumentItem *, int> m_listed;
    // How many items are listed on each slide.
    QHash<QGraphicsScene *, int> m_onScene;
    // The slides with more selected shapes than march.
    QHash<QGraphicsScene *, QPointer<QGraphicsScene>> m_crowded;
    int m_empty = 0;
};
} // namespace detail

// A workbook may hold tens of thousands of shapes: the values every new shape starts with are
// made once and shared, not allocated again for each.
const QVector<qreal> &DocumentItem::selectionDashPattern()
{
    static const QVector<qreal> pattern{4, 4};
    return pattern;
}

DocumentItem::DocumentItem(int id, EItemStyle style, GraphicsScene *document)
    : m_style(style)
{
    static const QPen startPen(QBrush(Qt::black), 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    static const QBrush startBrush(Qt::white, Qt::SolidPattern);
    static const QVariant origin(QPointF(0, 0));
    setFlags(ItemIsMovable | ItemIsSelectable | ItemSendsGeometryChanges);
    QAbstractGraphicsShapeItem::setPen(startPen);
    QAbstractGraphicsShapeItem::setBrush(startBrush);
    setOldPos(origin);
    QGraphicsItem::setPos(QPointF(0, 0));
    setId(id == NoId && document ? document->newItemId() : id);
}

DocumentItem::~DocumentItem()
{
    if (m_selectionAnimated)
        detail::SelectionTicker::stop(this);
}

void DocumentItem::setPos(const QPointF &pos)
{
    setOldPos(QVariant(pos));
    QGraphicsItem::setPos(pos);
}

void DocumentItem::addToDocument(QGraphicsScene *scene)
{
    auto *document = qobject_cast<GraphicsScene *>(scene);
    if (!isNormalSlide(document))
        return;
    document->addItem(this);
    if (id() == NoId)
        setId(document->newItemId());
    prepareGeometryChange();
}

void DocumentItem::removeFromScene(QGraphicsScene *scene)
{
    if (scene && QGraphicsItem::scene() == scene)
        scene->removeItem(this);
}

QList<QRectF> DocumentItem::handleRects() const
{
    const QRectF s = selectionRect();
    const QPointF c = s.center();
    const double h = HandleSide;
    const double half = h / 2;
    return {
        QRectF(s.left() - h, s.top() - h, h, h), QRectF(c.x() - half, s.top() - h, h, h),
        QRectF(s.right(), s.top() - h, h, h),    QRectF(s.right(), c.y() - half, h, h),
        QRectF(s.right(), s.bottom(), h, h),     QRectF(c.x() - half, s.bottom(), h, h),
        QRectF(s.left() - h, s.bottom(), h, h),  QRectF(s.left() - h, c.y() - half, h, h),
    };
}

void DocumentItem::mirrorHorizontal()
{
    setRotation(360 - rotation());
}

void DocumentItem::mirrorVertical()
{
    setRotation(360 - rotation());
}

void DocumentItem::setRotation(double degrees)
{
    // Most shapes are never turned: an unturned shape needs no transform record, which Qt makes
    // on the first origin or angle set, with a geometry change each.
    if (degrees == 0 && rotation() == 0)
        return;
    setTransformOriginPoint(rect().center());
    QGraphicsItem::setRotation(degrees);
}

void DocumentItem::setStyle(EItemStyle style)
{
    m_style = style;
    update();
}

QVariant DocumentItem::itemChange(GraphicsItemChange change, const QVariant &value)
{
    if (change == ItemSelectedHasChanged) {
        if (value.toBool()) {
            if (!m_selectionAnimated && scene())
                detail::SelectionTicker::start(this);
        } else {
            if (m_selectionAnimated)
                detail::SelectionTicker::stop(this);
            detail::SelectionTicker::deselectedOn(scene());
        }
    } else if (change == ItemSceneHasChanged) {
        // Taken off the slide (deleted, undone) a shape keeps its selected state, which the
        // toolkit no longer announces: its frame stops there, and marches again if the shape
        // comes back selected.
        if (m_selectionAnimated)
            detail::SelectionTicker::stop(this);
        if (scene() && isSelected())
            detail::SelectionTicker::start(this);
    }
    if (change == ItemSceneHasChanged || change == ItemParentHasChanged)
        noteStacking(scene() && !parentItem());
    return QAbstractGraphicsShapeItem::itemChange(change, value);
}

void DocumentItem::advanceSelectionFrame()
{
    if (m_dashPhase == 0) {
        m_dashPhase = 1;
        m_dashOffset = 0;
    } else {
        m_dashPhase = 0;
        m_dashOffset = 4;
    }
    update(selectionRect());
}

QBrush DocumentItem::fillBrush() const
{
    switch (style()) {
    case FilledStyle:
        return brush();
    case SolidStyle:
        return QBrush(pen().color(), Qt::SolidPattern);
    default:
        return QBrush(Qt::NoBrush);
    }
}

void DocumentItem::paintSelectionFrame(QPainter *painter) const
{
    if (!isSelected() || !GraphicsScene::showsLocalSelection(scene()))
        return;
    painter->setOpacity(1);
    QPen frame(QBrush(Qt::black), 1.0, Qt::CustomDashLine, Qt::FlatCap, Qt::MiterJoin);
    frame.setDashPattern(selectionDashPattern());
    frame.setDashOffset(m_dashOffset);
    painter->setPen(frame);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(selectionRect());
}

QPen DocumentItem::roundPen() const
{
    const QPen p = pen();
    return QPen(QBrush(p.color()), p.width(), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

QPainterPath DocumentItem::shapeFromPath(const QPainterPath &path, const QPen &pen)
{
    if (path == QPainterPath())
        return path;
    QPainterPathStroker stroker;
    // In real numbers: a width near the int limit must not overflow.
    stroker.setWidth(pen.widthF() > 0 ? double(pen.width()) + 5 : 0.00000001);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    stroker.setDashPattern(Qt::SolidLine);
    stroker.setMiterLimit(pen.miterLimit());
    QPainterPath outline = stroker.createStroke(path);
    outline.addPath(path);
    return outline;
}

Item *DocumentItem::copyAttributesInto(DocumentItem *copy) const
{
    copy->QAbstractGraphicsShapeItem::setBrush(brush());
    copy->QAbstractGraphicsShapeItem::setPen(pen());
    copy->setPos(pos());
    copy->setRotation(rotation());
    copy->setOpacity(opacity());
    copy->setZValue(zValue());
    copy->setStyle(style());
    return copy;
}

QPolygonF DocumentItem::fittedPoints(const QPolygonF &points, const QRectF &present, const QRectF &target)
{
    const double sx = target.width() / present.width();
    const double sy = target.height() / present.height();
    // A present rect without width or height gives no factor: nothing to scale by.
    if ((sx == 1 && sy == 1) || !(sx > 0.1) || !(sy > 0.1) || !qIsFinite(sx) || !qIsFinite(sy))
        return points;
    Corner fixed = nullptr;
    for (Corner corner : kCorners) {
        if (coincide((target.*corner)(), (present.*corner)())) {
            fixed = corner;
            break;
        }
    }
    const QPointF a1 = fixed ? (points.boundingRect().*fixed)() : QPointF(0, 0);
    QPolygonF scaled = QTransform::fromScale(sx, sy).map(points);
    const QPointF a2 = fixed ? (scaled.boundingRect().*fixed)() : QPointF(0, 0);
    scaled.translate(a1 - a2);
    return scaled;
}

QPolygonF DocumentItem::mirroredPoints(const QPolygonF &points, Qt::Orientation orientation)
{
    const QPointF c = points.boundingRect().center();
    const QTransform flip =
        orientation == Qt::Horizontal ? QTransform(-1, 0, 0, 1, 0, 0) : QTransform(1, 0, 0, -1, 0, 0);
    QPolygonF result = flip.map(points.translated(-c));
    result.translate(c);
    return result;
}

QRectF DocumentItem::handleSquareAt(const QPointF &centre)
{
    return QRectF(centre.x() - HandleSide / 2, centre.y() - HandleSide / 2, HandleSide, HandleSide);
}

double DocumentItem::realFrom(const QVariant &value)
{
    const double v = value.toReal();
    return qIsFinite(v) ? v : 0.0;
}

QPointF DocumentItem::pointFrom(const QVariant &value)
{
    const QPointF p = value.toPointF();
    return QPointF(bounded(p.x()), bounded(p.y()));
}

QRectF DocumentItem::boundedRect(const QRectF &r)
{
    if (r.isNull())
        return r;
    return QRectF(QPointF(bounded(r.left()), bounded(r.top())), QPointF(bounded(r.right()), bounded(r.bottom())));
}

QLineF DocumentItem::lineFrom(const QVariant &value)
{
    const QLineF l = value.toLineF();
    return QLineF(QPointF(bounded(l.x1()), bounded(l.y1())), QPointF(bounded(l.x2()), bounded(l.y2())));
}

QPolygonF DocumentItem::pointsFrom(const QVariant &value)
{
    const QVariantList list = value.toList();
    QPolygonF points;
    points.reserve(list.size());
    for (const QVariant &p : list)
        points << pointFrom(p);
    return points;
}

QVariantList DocumentItem::pointList(const QPolygonF &points)
{
    QVariantList list;
    list.reserve(points.size());
    for (const QPointF &p : points)
        list << p;
    return list;
}

QPen DocumentItem::penFrom(const QVariantMap &map)
{
    const int width = map.value(ItemKey::penWidth()).toInt();
    const QColor color = map.value(ItemKey::penColor()).value<QColor>();
    thread_local RecentValues<PenKey, QPen> pens;
    return pens.value(PenKey{width, color}, [&] {
        QPen pen;
        pen.setWidth(width);
        pen.setColor(color);
        return pen;
    });
}

QBrush DocumentItem::brushFrom(const QVariantMap &map)
{
    const QColor color = map.value(ItemKey::brushColor()).value<QColor>();
    int style = map.value(ItemKey::brushStyle()).toInt();
    // Styles beyond Qt's own would make painting read past its tables.
    if (style < Qt::NoBrush || style > Qt::ConicalGradientPattern)
        style = Qt::NoBrush;
    thread_local RecentValues<PenKey, QBrush> brushes;
    return brushes.value(PenKey{style, color}, [&] {
        QBrush brush;
        brush.setColor(color);
        brush.setStyle(Qt::BrushStyle(style));
        return brush;
    });
}

} // namespace KR
