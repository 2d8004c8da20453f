#pragma once
// BpmnScene: the scene of a diagram slide. Mouse gestures with the diagram tool bar's tools drag
// out events, activities, gateways and artifacts, draw connectors from one item to another, and
// with the select tool move the selection and resize the one selected item with eight handles.
// Every creation, move and resize is an undo command of the slide, sent to the participants.

#include "whiteboard/scene/graphicsscene.h"

#include <QtCore/QPointer>
#include <array>

class QGraphicsLineItem;
class QGraphicsSceneMouseEvent;

namespace KR {

class BpmnItem;
class BpmnToolBar;
class BpmnView;
class ItemHandle;

class BpmnScene : public GraphicsScene
{
    Q_OBJECT
public:
    // Units of the grid that snapping rounds to.
    static constexpr int Grid = 10;
    // A shape drawn smaller than this in either direction gets the default size.
    static constexpr double MinDrawnSide = 3;
    // A dragged edge may come this close to the opposite edge, but not cross it.
    static constexpr double MinResizeGap = 2;

    BpmnScene(SharedWhiteBoard *owner, IKR_Workbook *workbook, int slideId, const QRectF &sceneRect,
              BpmnToolBar *toolBar);
    ~BpmnScene() override;

    int slideKind() const override { return 1; }
    void restoreItemHandles() override;
    void hideItemHandles() override;

    BpmnToolBar *toolBar() const { return m_toolBar; }
    // The slide's view when it has exactly one, else null.
    BpmnView *view() const;
    BpmnItem *itemInCreation() const { return m_itemInCreation; }
    QGraphicsLineItem *rubberBandLine() const { return m_rubberBandLine; }
    // The eight resize handles in the order of Item::handleRects.
    const std::array<ItemHandle *, 8> &handles() const { return m_handles; }

    // Starts a shape (an empty rect, added and sent at once) or, with the connector tool, the
    // line a connector is drawn with.
    void createItem(int tool, int style, const QPointF &scenePoint);
    // Joins the items under the two points with a connector of the current style; nothing over
    // empty space, or when both points find the same item.
    void createConnector(const QPointF &start, const QPointF &end);

public slots:
    void slotCurrentToolChanged(KR::Item::EItem tool, KR::Item::EItemStyle style) override;
    void handleClicked(QGraphicsSceneMouseEvent *event);
    void handleReleased(QGraphicsSceneMouseEvent *event);
    void handleMoved(QGraphicsSceneMouseEvent *event);
    void setItemHandles() override;
    void slotSelectionChanged();

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;

private:
    // The one selected item and its graphics item; null unless exactly one item is selected.
    Item *singleSelection(QGraphicsItem **graphics = nullptr) const;
    // The handle that sent the signal, when it is one and exactly one item is selected.
    ItemHandle *actingHandle(Item **item, QGraphicsItem **graphics) const;
    double snapped(double value) const;
    QPointF snapped(const QPointF &point) const { return QPointF(snapped(point.x()), snapped(point.y())); }

    QPointer<BpmnToolBar> m_toolBar;
    BpmnItem *m_itemInCreation = nullptr;
    QGraphicsLineItem *m_rubberBandLine = nullptr;
    QSizeF m_defaultItemSize{75, 75};
    QRectF m_handleStartRect;
    QPointF m_handleGrabOffset;
    std::array<ItemHandle *, 8> m_handles{};
};

} // namespace KR
