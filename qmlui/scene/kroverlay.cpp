/*
 * Puts QML content above the hosted widgets by registering with the KrWidgetHost of its window, at
 * completion or when it later enters a window that has one. Once m_host is set, scene changes no
 * longer attach it. The carrier given to moveContentTo is deleted with the overlay.
 */
#include "qmlui/scene/kroverlay.h"

#include <QtQuick/QQuickWindow>

#include "qmlui/scene/krwidgethost.h"

KrOverlay::KrOverlay(QQuickItem *parent) : QQuickItem(parent)
{
}

KrOverlay::~KrOverlay()
{
    if (m_host)
        m_host->removeOverlay(this);
    // The QPointer reads null if the carrier is already gone, and deleting null does nothing.
    delete m_carrier.data();
}

bool KrOverlay::isEffectivelyShown() const
{
    if (!window() || !isVisible())
        return false;
    for (const QQuickItem *item = this; item; item = item->parentItem()) {
        if (item->opacity() <= 0)
            return false;
    }
    return true;
}

void KrOverlay::moveContentTo(QQuickItem *carrier)
{
    m_carrier = carrier;
    // Loops over its own list, since each setParentItem takes a child out of childItems().
    const QList<QQuickItem *> content = childItems();
    for (QQuickItem *child : content)
        child->setParentItem(carrier);
}

void KrOverlay::componentComplete()
{
    QQuickItem::componentComplete();
    m_complete = true;
    attach();
}

void KrOverlay::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemSceneChange && m_complete && !m_host)
        attach();
}

void KrOverlay::attach()
{
    KrWidgetHost *host = KrWidgetHost::forWindow(window());
    if (!host)
        return;
    // Overlay content nested in other overlay content is already above the widgets.
    if (host->overlayView() && window() == host->overlayView()->quickWindow())
        return;
    m_host = host;
    host->addOverlay(this);
}

#include "moc_kroverlay.cpp"
