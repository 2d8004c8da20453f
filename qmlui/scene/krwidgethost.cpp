#include "qmlui/scene/krwidgethost.h"

#include <QtCore/QHash>
#include <QtQml/QQmlContext>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>
#include <QtWidgets/QApplication>

#include <algorithm>

#include "qmlui/scene/kroverlay.h"
#include "qmlui/scene/krproxyitem.h"

namespace {

QHash<QQuickWindow *, KrWidgetHost *> &hostsByWindow()
{
    static QHash<QQuickWindow *, KrWidgetHost *> hosts;
    return hosts;
}

// The scene's items in paint order: children after their parent, siblings by z, then declaration.
void collectInPaintOrder(QQuickItem *item, QList<QQuickItem *> *out)
{
    out->append(item);
    QList<QQuickItem *> children = item->childItems();
    std::stable_sort(children.begin(), children.end(),
                     [](const QQuickItem *a, const QQuickItem *b) { return a->z() < b->z(); });
    for (QQuickItem *child : qAsConst(children))
        collectInPaintOrder(child, out);
}

qreal effectiveOpacity(const QQuickItem *item)
{
    qreal opacity = 1;
    for (; item; item = item->parentItem())
        opacity *= item->opacity();
    return opacity;
}

} // namespace

KrWidgetHost::KrWidgetHost(QWidget *parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    m_view = new QQuickWidget(this);
    m_view->setResizeMode(QQuickWidget::SizeRootObjectToView);
    m_view->setGeometry(rect());
    hostsByWindow().insert(m_view->quickWindow(), this);
    // Once per frame, after animations advanced and before the frame is drawn: widgets and items
    // never disagree in a shown frame (following change signals lags behind moving ancestors).
    connect(m_view->quickWindow(), &QQuickWindow::afterAnimating, this, &KrWidgetHost::synchronize);
    connect(m_view, &QQuickWidget::statusChanged, this, &KrWidgetHost::statusChanged);
    connect(qApp, &QApplication::focusChanged, this, &KrWidgetHost::onFocusChanged);
}

KrWidgetHost::~KrWidgetHost()
{
    // QWidget's destructor moves the focus away from a focused surface: the application's signal
    // must not reach this half-destroyed object then.
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
    // The views go first, while the surface is whole: their items give their widgets back.
    m_dying = true;
    if (m_overlay) {
        hostsByWindow().remove(m_overlay->quickWindow());
        delete m_overlay;
        m_overlay = nullptr;
    }
    hostsByWindow().remove(m_view->quickWindow());
    delete m_view;
    m_view = nullptr;
    // The hosted widgets belong to their owners: never delete them with the surface.
    for (const QPointer<QWidget> &w : qAsConst(m_adopted)) {
        if (w && w->parentWidget() == this) {
            w->hide();
            w->setParent(nullptr);
        }
    }
}

KrWidgetHost *KrWidgetHost::forWindow(QQuickWindow *window)
{
    return window ? hostsByWindow().value(window) : nullptr;
}

QQmlEngine *KrWidgetHost::engine() const { return m_view->engine(); }
QQmlContext *KrWidgetHost::rootContext() const { return m_view->rootContext(); }
QQuickItem *KrWidgetHost::rootObject() const { return m_view->rootObject(); }
void KrWidgetHost::setSource(const QUrl &url) { m_view->setSource(url); }
QUrl KrWidgetHost::source() const { return m_view->source(); }
QQuickWidget::Status KrWidgetHost::status() const { return m_view->status(); }
QList<QQmlError> KrWidgetHost::errors() const { return m_view->errors(); }

void KrWidgetHost::setResizeMode(QQuickWidget::ResizeMode mode)
{
    m_view->setResizeMode(mode);
    if (mode == QQuickWidget::SizeViewToRootObject && rootObject())
        resize(m_view->size());
}

void KrWidgetHost::addItem(KrProxyItem *item)
{
    if (!m_items.contains(item))
        m_items.append(item);
}

void KrWidgetHost::removeItem(KrProxyItem *item)
{
    m_items.removeAll(item);
}

void KrWidgetHost::addOverlay(KrOverlay *overlay)
{
    if (m_dying || m_overlays.contains(overlay))
        return;
    m_overlays.append(overlay);
    QQuickItem *carrier = new QQuickItem(overlayRoot());
    overlay->moveContentTo(carrier);
}

void KrWidgetHost::removeOverlay(KrOverlay *overlay)
{
    m_overlays.removeAll(overlay);
}

QQuickItem *KrWidgetHost::overlayRoot()
{
    if (!m_overlay) {
        m_overlay = new QQuickWidget(m_view->engine(), this);
        m_overlay->setClearColor(Qt::transparent);
        m_overlay->setAttribute(Qt::WA_TranslucentBackground);
        m_overlay->setGeometry(rect());
        m_overlay->hide();
        hostsByWindow().insert(m_overlay->quickWindow(), this);
    }
    return m_overlay->quickWindow()->contentItem();
}

KrProxyItem *KrWidgetHost::itemForWidget(QWidget *widget) const
{
    for (QWidget *w = widget; w && w != this; w = w->parentWidget()) {
        if (w->parentWidget() == this) {
            for (KrProxyItem *item : m_items) {
                if (item->widget() == w)
                    return item;
            }
            return nullptr;
        }
    }
    return nullptr;
}

void KrWidgetHost::adoptWidget(QWidget *widget)
{
    if (m_dying || !widget || widget->parentWidget() == this)
        return;
    widget->hide();
    widget->setParent(this);
    m_stackOrder.clear();
    m_adopted.removeAll(nullptr);
    if (!m_adopted.contains(widget))
        m_adopted.append(widget);
}

void KrWidgetHost::synchronize()
{
    if (m_dying || !m_view)
        return;
    QList<QQuickItem *> order;
    collectInPaintOrder(m_view->quickWindow()->contentItem(), &order);

    QList<QWidget *> stack;
    QList<KrOverlay *> overlays;
    for (QQuickItem *it : qAsConst(order)) {
        if (auto *overlay = qobject_cast<KrOverlay *>(it)) {
            if (m_overlays.contains(overlay))
                overlays.append(overlay);
            continue;
        }
        auto *item = qobject_cast<KrProxyItem *>(it);
        if (!item || !m_items.contains(item))
            continue;
        QWidget *w = item->widget();
        if (!w || w->parentWidget() != this)
            continue;
        const QRectF sceneRect = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        const QRect rect = sceneRect.toRect().translated(m_view->pos());
        QRectF clip = sceneRect;
        for (QQuickItem *a = item->parentItem(); a; a = a->parentItem()) {
            if (a->clip())
                clip &= a->mapRectToScene(QRectF(0, 0, a->width(), a->height()));
        }
        const QRect shown = clip.toAlignedRect().translated(m_view->pos()) & rect;
        const bool show = !item->isFrozen() && item->isEffectivelyShown() && !shown.isEmpty();
        if (w->geometry() != rect)
            w->setGeometry(rect);
        if (show && shown != rect)
            w->setMask(QRegion(shown.translated(-rect.topLeft())));
        else if (!w->mask().isEmpty())
            w->clearMask();
        if (w->isHidden() == show)
            w->setVisible(show);
        stack.append(w);
    }
    if (stack != m_stackOrder) {
        for (QWidget *w : qAsConst(stack))
            w->raise();
        m_stackOrder = stack;
        if (m_overlay)
            m_overlay->raise();
    }

    if (!m_overlay)
        return;
    QRegion mask;
    int z = 0;
    for (KrOverlay *overlay : qAsConst(overlays)) {
        QQuickItem *carrier = overlay->carrier();
        if (!carrier)
            continue;
        const QRectF r = overlay->mapRectToScene(QRectF(0, 0, overlay->width(), overlay->height()));
        carrier->setPosition(r.topLeft());
        carrier->setSize(r.size());
        const bool shown = overlay->isEffectivelyShown();
        carrier->setVisible(shown);
        carrier->setOpacity(effectiveOpacity(overlay));
        carrier->setZ(z++);
        if (shown) {
            const QRectF content = carrier->childrenRect().translated(r.topLeft()) | r;
            mask |= content.toAlignedRect() & rect();
        }
    }
    if (m_overlay->geometry() != rect())
        m_overlay->setGeometry(rect());
    const QRegion before = m_overlay->isHidden() ? QRegion() : m_overlay->mask();
    if (m_overlay->mask() != mask)
        m_overlay->setMask(mask);
    const bool showOverlay = !mask.isEmpty();
    if (m_overlay->isHidden() == showOverlay) {
        m_overlay->setVisible(showOverlay);
        if (showOverlay)
            m_overlay->raise();
    }
    // Where overlay content went away (a room list that faded out), what lies beneath is painted
    // again: the last frame of the content, nearly transparent, would otherwise stay on the screen.
    // The hosted widgets' own children (a list's viewport) are painted again too: a piece of a
    // balloon over the participant list stayed there otherwise.
    const QRegion uncovered = before - mask;
    if (!uncovered.isEmpty()) {
        update(uncovered);
        const QList<QWidget *> widgets = findChildren<QWidget *>();
        for (QWidget *w : widgets) {
            if (w == m_overlay || m_overlay->isAncestorOf(w) || !w->isVisible())
                continue;
            w->update(uncovered.translated(-w->mapTo(this, QPoint(0, 0))) & w->rect());
        }
    }
}

void KrWidgetHost::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_view && m_view->geometry() != rect())
        m_view->setGeometry(rect());
    if (m_overlay)
        m_overlay->setGeometry(rect());
    emit SignalResized();
}

void KrWidgetHost::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    synchronize();
}

bool KrWidgetHost::focusNextPrevChild(bool next)
{
    // Tab out of a hosted widget continues along the scene's focus chain from its item.
    KrProxyItem *item = m_dying ? nullptr : itemForWidget(QApplication::focusWidget());
    if (item) {
        QQuickItem *target = item->nextItemInFocusChain(next);
        if (target && target != item) {
            const Qt::FocusReason reason = next ? Qt::TabFocusReason : Qt::BacktabFocusReason;
            m_view->setFocus(reason);
            target->forceActiveFocus(reason);
            return true;
        }
    }
    return QWidget::focusNextPrevChild(next);
}

void KrWidgetHost::onFocusChanged(QWidget *, QWidget *now)
{
    // A widget that takes real focus clears its item's scene focus, or focus would bounce back to
    // it when the scene regains focus.
    if (m_dying)
        return;
    if (KrProxyItem *item = itemForWidget(now)) {
        if (item->hasFocus())
            item->setFocus(false);
    }
}

#include "moc_krwidgethost.cpp"
