#pragma once
// Item: what every whiteboard item offers the slide, the tools, the undo commands, the receiver
// and the history writer, whatever its class. A plain interface: each item class derives from it
// and from one Qt graphics item, and may be a QObject through its graphics base (text, movie)
// without inheriting QObject twice.

#include <QtCore/QList>
#include <QtCore/QPointF>
#include <QtCore/QRectF>
#include <QtCore/QString>
#include <QtCore/QVariant>
#include <QtGui/QBrush>
#include <QtGui/QPen>
#include <QtGui/QPolygonF>

class QGraphicsScene;

namespace KR {

class Item;

// Keeps track of items (a slide's index of items by id); told to forget an item when it is
// destroyed or another watcher takes it over.
class ItemWatcher
{
public:
    virtual void forgetItem(Item *item) = 0;

protected:
    ~ItemWatcher() = default;
};

class Item
{
public:
    // Item kinds and drawing tools; where a tool makes an item of its own class the value is that
    // class's type id. 2 is not used; 11 names no item, the tools take it for the highlighter's
    // rectangle. What the program knows of each value is its row in the shape table
    // (whiteboard/document/shapetable.h).
    enum EItem : int {
        RectangleItem = 0,
        EllipseItem = 1,
        ImageItem = 3,
        TextItem = 4,
        LineItem = 5,
        ArrowLineItem = 6,
        BrushItem = 7,
        PolygonItem = 8,
        FreehandPolygonItem = 9,
        HighLighterItem = 10,
        EventCircleItem = 12,
        ActivityRectItem = 13,
        GatewayDiamondItem = 14,
        ConnectorShapeItem = 15,
        ArtefactItem = 16,
        SelectTool = 17,
        ScreenCaptureTool = 18,
        MovieItem = 19,
        ImageUrlTool = 20,
    };

    // Item styles and tool variants (the tool bars' action ids). Any int is a value: maps from
    // the participants carry whatever number they like, and a picture's style is -1.
    enum EItemStyle : int {
        FilledStyle = 0,
        SolidStyle = 1,
        OutlineStyle = 2,
        HeptagonStyle = 3,
        HexagonStyle = 4,
        OctagonStyle = 5,
        PentagonStyle = 6,
        SquareStyle = 7,
        TriangleStyle = 8,
        LineStyle = 9,
        DashedLineStyle = 10,
        ArrowStyle = 11,
        HighlighterBrushStyle = 12,
        HighlighterRectangleStyle = 13,
        StartEventStyle = 14,
        IntermediateEventStyle = 15,
        EndEventStyle = 16,
        TaskActivityStyle = 17,
        SubProcessActivityStyle = 18,
        SequenceFlowStyle = 19,
        MessageFlowStyle = 20,
        AssociationFlowStyle = 21,
        ConnectorAnnotationStyle = 22,
        DataObjectStyle = 23,
        GroupStyle = 24,
        ArtifactAnnotationStyle = 25,
        TextStyle = 26,
        UrlStyle = 27,
    };

    // Type id of the abstract bases (shape base, diagram base).
    static constexpr int AbstractTypeId = -1;
    // An item that has no id on its slide yet.
    static constexpr int NoId = -1;

    Item() = default;
    virtual ~Item();
    Item(const Item &) = delete;
    Item &operator=(const Item &) = delete;

    // A new item of the same class with the same id, in no scene.
    virtual Item *clone() const = 0;
    virtual int type() const = 0;
    virtual QString typeName() const = 0;
    virtual double zValue() const = 0;
    virtual QPointF pos() const = 0;
    // Records the position with setOldPos, then moves the item there.
    virtual void setPos(const QPointF &pos) = 0;
    // Adds the item to a slide, which gives it the slide's next id while it has none.
    virtual void addToDocument(QGraphicsScene *scene) = 0;
    // Nothing for a null scene.
    virtual void removeFromScene(QGraphicsScene *scene) = 0;
    virtual QPen pen() const = 0;
    virtual void setPen(const QPen &pen) = 0;
    virtual QBrush brush() const = 0;
    virtual void setBrush(const QBrush &brush) = 0;
    virtual double opacity() const = 0;
    virtual void setOpacity(double opacity) = 0;
    // The geometry rect that resizing works on.
    virtual QRectF rect() const = 0;
    virtual void setRect(const QRectF &rect) = 0;
    // The eight resize handle squares; empty for items that handles cannot resize.
    virtual QList<QRectF> handleRects() const = 0;
    virtual void mirrorHorizontal() = 0;
    virtual void mirrorVertical() = 0;
    // The item's message map; the id is not in it (the message carrying the map has it).
    virtual QVariantMap save() const = 0;
    // Applies a message map. Whole numbers come back from the codec as 64-bit integers: read
    // values with the QVariant conversions, never by comparing their types.
    virtual void load(const QVariantMap &map) = 0;
    virtual void setZValue(double z) = 0;
    virtual void setRotation(double degrees) = 0;
    virtual double rotation() const = 0;
    // The rect around which the selection frame and the handles are placed.
    virtual QRectF selectionRect() const = 0;
    // The position last set through setPos.
    virtual QVariant oldPos() const = 0;
    virtual void setOldPos(const QVariant &pos) = 0;
    virtual void setStyle(EItemStyle style) = 0;
    virtual EItemStyle style() const = 0;
    virtual QPolygonF outlinePolygon() const = 0;
    // Diagram connectors; other items have none.
    virtual void removeConnector(Item *connector);
    virtual void removeConnectors();
    virtual void addConnector(Item *connector);
    // A 7.5 square centred above the selection rect, its top edge 20 units above the rect's top.
    virtual QRectF rotationHandleRect() const;
    // Squares at the item's own points (line ends, polygon vertices); empty when it has none.
    virtual QList<QRectF> vertexHandleRects() const = 0;

    // Unique within one slide; NoId until the slide gives one.
    int id() const { return m_id; }
    void setId(int id) { m_id = id; }

    // Kept by the slide history writer: the item's creation was left out of a written history,
    // so the later commands on it are left out too.
    bool isOmittedFromHistory() const { return m_omittedFromHistory; }
    void setOmittedFromHistory(bool omitted) { m_omittedFromHistory = omitted; }

    // Qt stacks a scene's top-level items of one z value by the order they became its top-level
    // items (added to it, or taken out of a parent), and keeps that order to itself. The item's
    // class notes each such moment (noteStacking, from its itemChange on a change of scene or
    // parent), so that a slide puts such items in order without Qt's sort of them all: later ones
    // answer more. 0 while the item is no top-level item of a scene, or its class does not note it.
    quint64 joinOrder() const { return m_joinOrder; }
    void noteStacking(bool topLevelInScene);

    // At most one watcher; null for none. The watcher keeps its key for the item here (a slide:
    // the id it files the item under, which differs from its id once that changed).
    ItemWatcher *watcher() const { return m_watcher; }
    int watchKey() const { return m_watchKey; }
    void setWatcher(ItemWatcher *watcher, int key = NoId)
    {
        m_watcher = watcher;
        m_watchKey = key;
    }

private:
    int m_id = NoId;
    bool m_omittedFromHistory = false;
    quint64 m_joinOrder = 0;
    int m_watchKey = NoId;
    ItemWatcher *m_watcher = nullptr;
};

} // namespace KR
