/*
 * Ties one QML item to one widget: the item claims its widget name from the registry of its scene,
 * and embedWidget and releaseWidget tell it when the widget comes and goes. The scene is joined in
 * classBegin, while host and widget wait for componentComplete. Widget and host may arrive in
 * either order, because embedWidget and attachToHost each adopt the widget when the other half is
 * already there.
 */
#include "qmlui/scene/krproxyitem.h"

#include <QtGui/QPainter>
#include <QtQuick/QQuickWindow>
#include <QtWidgets/QWidget>

#include "qmlui/data/krscene.h"
#include "qmlui/scene/krwidgethost.h"
#include "qmlui/scene/krwidgetregistry.h"

KrProxyItem::KrProxyItem(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    // Focus given from QML while the scene's view has no keyboard focus (a widget has it) never
    // becomes active focus in the scene: hand it on from here.
    connect(this, &QQuickItem::focusChanged, this, [this](bool focus) {
        // While the view does have keyboard focus, focusInEvent does the handing on instead.
        if (focus && m_widget && m_widget->isVisible() && m_host && !m_host->view()->hasFocus())
            m_widget->setFocus(Qt::OtherFocusReason);
    });
}

KrProxyItem::~KrProxyItem()
{
    if (KrWidgetRegistry *registry = m_claimedName.isEmpty() ? nullptr : KrWidgetRegistry::of(m_scene))
        registry->unclaim(m_claimedName, this);
    if (m_host)
        m_host->removeItem(this);
}

QString KrProxyItem::widgetName() const
{
    return objectName();
}

bool KrProxyItem::isPrimary() const
{
    KrWidgetRegistry *registry = KrWidgetRegistry::of(m_scene);
    return registry && !m_claimedName.isEmpty() && registry->firstHolder(m_claimedName) == this;
}

void KrProxyItem::setFrozen(bool frozen)
{
    if (frozen == m_frozen)
        return;
    m_frozen = frozen;
    // The picture is taken before the host synchronizes, because the widget is hidden while
    // frozen. Without a widget the image stays null and paint() draws nothing; unfreezing drops
    // it.
    m_snapshot = frozen && m_widget ? m_widget->grab().toImage() : QImage();
    update();
    if (m_host)
        m_host->synchronize();
    emit frozenChanged();
}

bool KrProxyItem::isEffectivelyShown() const
{
    if (!window() || !isVisible())
        return false;
    for (const QQuickItem *item = this; item; item = item->parentItem()) {
        if (item->opacity() <= 0)
            return false;
    }
    return true;
}

void KrProxyItem::embedWidget(QWidget *widget)
{
    m_widget = widget;
    if (!widget)
        return;
    if (m_host)
        m_host->adoptWidget(widget);
    setActiveFocusOnTab(widget->focusPolicy() & Qt::TabFocus);
    widgetEmbedded(widget);
    update();
}

void KrProxyItem::releaseWidget(QWidget *widget)
{
    // Ignores a release for a widget that this item has already exchanged for another.
    if (!widget || widget != m_widget)
        return;
    widgetReleased(widget);
    // Hides the widget only while it is still a child of this host; one that has been reparented
    // elsewhere is left as it is.
    if (m_host && widget->parentWidget() == m_host)
        widget->hide();
    m_widget = nullptr;
    update();
}

void KrProxyItem::paint(QPainter *painter)
{
    if (m_frozen && !m_snapshot.isNull())
        painter->drawImage(QRectF(0, 0, width(), height()), m_snapshot);
}

KR::KrScene *KrProxyItem::scene() const
{
    return m_scene;
}

void KrProxyItem::joinScene(KR::KrScene *scene)
{
    // The first scene wins: a later call or a null scene changes nothing, so sceneJoined makes its
    // connections once.
    if (m_scene || !scene)
        return;
    m_scene = scene;
    sceneJoined(scene);
}

void KrProxyItem::classBegin()
{
    QQuickPaintedItem::classBegin();
    joinScene(KR::KrScene::of(this));
}

void KrProxyItem::componentComplete()
{
    QQuickPaintedItem::componentComplete();
    m_complete = true;
    // The host comes first, so that a widget arriving through the claim is adopted at once. The
    // object name set in QML is known by now.
    attachToHost(KrWidgetHost::forWindow(window()));
    claimWidget();
}

void KrProxyItem::claimWidget()
{
    KrWidgetRegistry *registry = KrWidgetRegistry::of(m_scene);
    const QString name = widgetName();
    if (!registry || name == m_claimedName)
        return;
    // Changing from "a" to "b" gives up "a" and then claims "b"; changing to an empty name only
    // gives up "a". Without a registry m_claimedName stays as it was, so a later call can still
    // claim.
    if (!m_claimedName.isEmpty())
        registry->unclaim(m_claimedName, this);
    m_claimedName = name;
    if (!name.isEmpty())
        registry->claim(name, this);
}

void KrProxyItem::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickPaintedItem::itemChange(change, value);
    if (change == ItemSceneChange && m_complete)
        attachToHost(KrWidgetHost::forWindow(value.window));
}

void KrProxyItem::attachToHost(KrWidgetHost *host)
{
    if (host == m_host)
        return;
    if (m_host) {
        m_host->removeItem(this);
        if (m_widget && m_widget->parentWidget() == m_host)
            m_widget->hide();
    }
    // A null host only detaches: the item has left its old host and waits for the next window.
    m_host = host;
    if (host) {
        host->addItem(this);
        if (m_widget)
            host->adoptWidget(m_widget);
    }
}

void KrProxyItem::focusInEvent(QFocusEvent *event)
{
    QQuickPaintedItem::focusInEvent(event);
    // Only Tab and programmatic focus go on to the widget; focus that returns with the window
    // (activation) stays in the scene.
    switch (event->reason()) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::OtherFocusReason:
    case Qt::ShortcutFocusReason:
        if (m_widget && m_widget->isVisible())
            m_widget->setFocus(event->reason());
        break;
    default:
        break;
    }
}

#include "moc_krproxyitem.cpp"
