/*
 * Connects scene items to the whiteboard window's widgets. Tool-bar setters remember orientation
 * and fixed sizes, so values written early are applied by widgetEmbedded() once the bar arrives.
 * The history item follows two scene signals: one is passed on as show or hide, the other switches
 * which widget it claims.
 */
#include "qmlui/scene/krwhiteboardproxies.h"

#include <QtWidgets/QToolBar>

#include "qmlui/data/krscene.h"
#include "qmlui/data/krwhiteboardlink.h"
#include "qmlui/scene/krtoolbarorientation.h"

KrWbToolBarItem::KrWbToolBarItem(KrSceneWidget widget, const QString &orientation, QQuickItem *parent)
    : KrProxyItem(parent), m_name(KrSceneNames::widget(widget)), m_orientation(orientation)
{
}

QToolBar *KrWbToolBarItem::toolBar() const
{
    return qobject_cast<QToolBar *>(widget());
}

void KrWbToolBarItem::setOrientation(const QString &orientation)
{
    // Refused text keeps the previous orientation; accepted text is stored even without a bar.
    KrToolBarOrientation::apply(toolBar(), orientation, &m_orientation);
}

qreal KrWbToolBarItem::barHeight() const
{
    return toolBar() ? toolBar()->height() : 0;
}

void KrWbToolBarItem::setBarHeight(qreal height)
{
    // The fraction is dropped: 40.7 fixes both bar and item at 40.
    m_fixedHeight = int(height);
    if (QToolBar *bar = toolBar())
        bar->setFixedHeight(m_fixedHeight);
    setHeight(m_fixedHeight);
}

qreal KrWbToolBarItem::barWidth() const
{
    return toolBar() ? toolBar()->width() : 0;
}

void KrWbToolBarItem::setBarWidth(qreal width)
{
    m_fixedWidth = int(width);
    if (QToolBar *bar = toolBar())
        bar->setFixedWidth(m_fixedWidth);
    setWidth(m_fixedWidth);
}

void KrWbToolBarItem::widgetEmbedded(QWidget *widget)
{
    auto *bar = qobject_cast<QToolBar *>(widget);
    KrToolBarOrientation::apply(bar, m_orientation, &m_orientation);
    // Sizes written before the tool bar arrived.
    if (bar && m_fixedHeight >= 0)
        bar->setFixedHeight(m_fixedHeight);
    // The field starts at -1, so a width never written leaves the bar's own sizing alone; 0 is
    // applied.
    if (bar && m_fixedWidth >= 0)
        bar->setFixedWidth(m_fixedWidth);
}

WbHistoryWidget::WbHistoryWidget(QQuickItem *parent) : KrProxyItem(parent)
{
}

void WbHistoryWidget::sceneJoined(KR::KrScene *scene)
{
    connect(scene, &KR::KrScene::SignalHistoryIsVisibleChanged, this, &WbHistoryWidget::SlotIsHistoryVisibleChanged);
    connect(scene, &KR::KrScene::SignalUseCustomHistoryView, this, &WbHistoryWidget::SlotUseCustomHistoryView);
}

QString WbHistoryWidget::widgetName() const
{
    return KrSceneNames::widget(m_useCustom ? KrSceneWidget::WbCustomHistory : KrSceneWidget::WbHistory);
}

void WbHistoryWidget::closeHistory()
{
    // Only a request: hideHistory() is emitted when the visibility signal arrives with false.
    if (KR::KrScene *scene = this->scene())
        emit scene->SignalHideHistoryRequested();
}

void WbHistoryWidget::SlotIsHistoryVisibleChanged(bool b)
{
    if (b)
        emit showHistory();
    else
        emit hideHistory();
}

void WbHistoryWidget::SlotUseCustomHistoryView(bool bUseCustom)
{
    // Set before claiming, because widgetName() picks its name from this flag.
    m_useCustom = bUseCustom;
    claimWidget();
    // The custom list is built from the undo stack when it is shown.
    KR::IKrSceneSharingHost *host = scene() ? scene()->sharingHost() : nullptr;
    // Needs a host, a whiteboard link and an embedded widget; switching back to the normal panel
    // rebuilds nothing.
    if (KR::KrWhiteboardLink *wb = host ? host->whiteboard() : nullptr; wb && bUseCustom && widget())
        wb->rebuildCustomHistory();
}

#include "moc_krwhiteboardproxies.cpp"
