#pragma once
// GraphicsScene: the scene of one slide, whatever its kind. It holds the slide's place in its
// workbook, the item-id counter and an index of items by id, the slide's undo stack and pause
// queue, zoom and fit mode, the background picture and its style, the grid, the pen and brush
// for new shapes, and paints background, grid, margin and pointers. Each undoable change has one
// virtual operation here, which the undo commands call and the slide kinds may refine.

#include "whiteboard/items/item.h"

#include <QtCore/QHash>
#include <QtCore/QVector>
#include <QtGui/QBrush>
#include <QtGui/QImage>
#include <QtGui/QPen>
#include <QtGui/QPixmap>
#include <QtWidgets/QGraphicsScene>

#include <functional>
#include <memory>
#include <vector>

class QTimer;

namespace KR {

class GraphicsView;
class IKR_Workbook;
class IWbCallRoles;
class IWbOutgoing;
class IWbUndoHistory;
class SharedWhiteBoard;
class UndoStack;
class WbNetworkImpl;
class WbSave2Array;

class GraphicsScene : public QGraphicsScene, private ItemWatcher
{
    Q_OBJECT
public:
    enum EBackgroundStyle { Stretched = 0, Tiled = 1, Centered = 2, Scaled = 3, NotScaled = 4 };

    // Zoom factors outside these limits (and 1) reset the view to no scaling.
    static constexpr double MinZoom = 0.15;
    static constexpr double MaxZoom = 400;
    // A background picture is never scaled beyond this many pixels a side.
    static constexpr int MaxBackgroundSide = 8192;

    GraphicsScene(SharedWhiteBoard *owner, IKR_Workbook *workbook, int sceneId, const QRectF &sceneRect);
    ~GraphicsScene() override;

    // 0 for a normal slide, 1 for a diagram slide.
    virtual int slideKind() const = 0;
    virtual void addShape(Item *item);
    virtual void removeShape(Item *item);
    virtual void setShapeRect(Item *item, const QRectF &rect);
    // Text items only; a text item's class applies the HTML.
    virtual void setShapeText(Item *item, const QString &html);
    virtual void setShapePen(Item *item, const QPen &pen);
    virtual void setShapeBrush(Item *item, const QBrush &brush);
    virtual void setShapeOpacity(Item *item, qreal opacity);
    // Polygons only.
    virtual void setShapePolygon(Item *item, const QPolygonF &polygon);
    // Lines and arrow lines.
    virtual void setShapeLine(Item *item, const QLineF &line);
    virtual void setShapeRotateAngle(Item *item, qreal angle, QPointF pos);
    virtual void setShapeZOrder(Item *item, qreal z);
    virtual void moveShape(Item *item, QPointF pos);
    virtual void setShapeStyle(Item *item, int style);
    virtual void loadBackgroundImage(int imageId);
    virtual void setBackgroundImageStyle(int style);
    // Polygons only.
    virtual void setShapeClosed(Item *item, bool closed);
    virtual void mirrorShapeHorizontal(Item *item);
    virtual void mirrorShapeVertical(Item *item);
    virtual void setBackgroundRect(QRectF rect);
    virtual void restoreItemHandles();
    virtual void setItemHandles();
    virtual void deleteItemHandles();
    virtual void createItemHandles();
    virtual void hideItemHandles();
    virtual void selectAll();
    // Changes of the selection made while a batch is open are announced once, when the last batch
    // closes, by selectionSettled (selectionChanged otherwise comes for each item, and whatever
    // follows the selection looks at all of it each time: thousands of shapes selected or deleted
    // one by one took the square of their number). Batches nest.
    class SelectionBatch
    {
    public:
        explicit SelectionBatch(GraphicsScene *scene);
        ~SelectionBatch();
        SelectionBatch(const SelectionBatch &) = delete;
        SelectionBatch &operator=(const SelectionBatch &) = delete;

    private:
        GraphicsScene *m_scene;
    };
    bool isSelectionBatched() const { return m_selectionBatches > 0; }
    // A batch over several turns of the event loop.
    void beginSelectionBatch() { ++m_selectionBatches; }
    void endSelectionBatch();
    // The Item a graphics item belongs to; null for null and for graphics items of no Item
    // (handles, tool previews).
    virtual Item *itemFromGraphicsItem(QGraphicsItem *graphicsItem) const;
    // The selection, as selectedItems() gives it, and its Items. Listing the toolkit's selection
    // walks all of it (160k shapes: longer than a turn of the event loop should take), so the list
    // Select All built while it selected is kept and given until anything else changes the selection;
    // that list is in the order Select All went, the toolkit's otherwise.
    QList<QGraphicsItem *> currentSelection() const;
    QList<Item *> selectedShapes() const;

    SharedWhiteBoard *sharedWhiteBoard() const { return m_owner; }
    // The parts of the window that the slide's undo stack and commands use; null without a window.
    IWbUndoHistory *undoHistory() const;
    IWbCallRoles *callRoles() const;
    IWbOutgoing *outgoing() const;
    IKR_Workbook *workbook() const { return m_workbook; }
    // -1 without a workbook.
    int workbookId() const;
    int sceneId() const { return m_sceneId; }
    int slideId() const { return m_sceneId; }
    WbSave2Array *pauseQueue() const { return m_pauseQueue; }
    UndoStack *getUndoStack() const { return m_undoStack; }
    GraphicsView *firstView() const;

    int newItemId() { return ++m_lastItemId; }
    void setLastItemId(int id) { m_lastItemId = id; }
    int lastItemId() const { return m_lastItemId; }

    qreal zoom() const { return m_zoom; }
    void setZoom(qreal factor);
    QString fitMode() const { return m_fitMode; }
    void setFitMode(const QString &mode) { m_fitMode = mode; }
    bool isSnapToGrid() const { return m_snapToGrid; }
    void setSnapToGrid(bool on);
    bool isGridVisible() const { return m_gridVisible; }
    void setGridVisible(bool on);
    // value rounded to the grid (halves away from the lower line, towards 0 below 0).
    static int snapToGrid(int value, int grid);

    QPen currentPen() const { return m_currentPen; }
    void setCurrentPen(const QPen &pen) { m_currentPen = pen; }
    QBrush currentBrush() const { return m_currentBrush; }
    int currentBrushStyle() const { return m_currentBrushStyle; }
    void setToolBrush(const QBrush &brush, int style);
    double nextZValue() const { return m_nextZValue; }
    void setNextZValue(double z) { m_nextZValue = z; }
    // How far above the one before a new shape is stacked.
    static constexpr double ZStep = 0.1;
    // A shape that reaches the next z (read from a file, copied, received, brought to the front)
    // lifts it: a shape drawn next goes above them all, never under one nor level with it. A z that
    // is no finite number moves nothing.
    void keepNextZAbove(double z)
    {
        if (qIsFinite(z) && z + ZStep > m_nextZValue)
            m_nextZValue = z + ZStep;
    }
    // The drawing tool and its style chosen for the slide; -1 until one is chosen.
    int currentTool() const { return m_currentTool; }
    int currentToolStyle() const { return m_currentToolStyle; }
    void setCurrentTool(int tool, int style);

    QPixmap backgroundPixmap() const { return m_backgroundPixmap; }
    void setBackgroundPixmap(const QPixmap &pixmap)
    {
        m_backgroundPixmap = pixmap;
        ++m_contentStamp;
    }
    bool hasBackgroundPixmap() const { return !m_backgroundPixmap.isNull(); }
    // How many picture items are on the slide, kept by the pictures as they join and leave it:
    // a slide of thousands of shapes and no picture is not walked to look for one.
    int pictureCount() const { return m_pictureCount; }
    void countPicture(int change) { m_pictureCount = qMax(0, m_pictureCount + change); }
    int backgroundImageId() const { return m_backgroundImageId; }
    void setBackgroundImageId(int id) { m_backgroundImageId = id; }
    int backgroundStyle() const { return m_backgroundStyle; }
    QString backgroundImageUrl() const { return m_backgroundImageUrl; }
    void setBackgroundImageUrl(const QString &url) { m_backgroundImageUrl = url; }
    QString backgroundImageExpiry() const { return m_backgroundImageExpiry; }
    void setBackgroundImageExpiry(const QString &expiry) { m_backgroundImageExpiry = expiry; }
    // Makes a picture the background as an undoable change, asking first whether a picture
    // larger than the slide enlarges the slide or is scaled. An empty path stores the picture
    // itself, else the file's bytes.
    void setBackgroundImage(const QPixmap &picture, const QString &path);
    void clearBackgroundImage() { loadBackgroundImage(-1); }
    static QString backgroundStyleName(int style);
    static int backgroundStyleFromName(const QString &name);

    bool isSent() const { return m_sent; }
    void setSent(bool sent) { m_sent = sent; }
    int savedUndoIndex() const { return m_savedUndoIndex; }
    void setSavedUndoIndex(int index) { m_savedUndoIndex = index; }
    QVariantMap slideInfo() const { return m_slideInfo; }
    void setSlideInfo(const QVariantMap &info) { m_slideInfo = info; }
    QImage pointerImage() const { return m_pointerImage; }
    void setPointerImage(const QImage &image) { m_pointerImage = image; }
    // The participants' pointers, the last thing the foreground draws. A view that keeps the slide
    // drawn without them (setPointersDrawn(false)) draws them over it itself.
    // The live layer (see liveLayer) first, then the pointers over it.
    void drawPointers(QPainter *painter, const QRectF &exposed);
    void setPointersDrawn(bool drawn) { m_pointersDrawn = drawn; }
    // Whether scene draws the local user's selection (the selected shapes' frames and grips): not
    // while it is drawn as the participants see the slide (its thumbnail, a saved or printed slide).
    static bool showsLocalSelection(const QGraphicsScene *scene);
    // Items shown over the slide while a gesture lasts (the drawing tools' previews), in slide
    // coordinates, drawn with the pointers. They are no items of the slide: a preview that changed
    // at each move of the mouse, as one of the slide's items, had Qt look at every shape of the
    // slide for changes once a turn, and each time it joined the slide sort them all.
    QGraphicsScene *liveLayer();
    bool isInLiveLayer(const QGraphicsItem *item) const;

    QSize defaultCanvasSize() const;
    void setDefaultCanvasSize(const QSize &size);

    // Position in items() of the item with that id; -1 when none.
    int indexOfItem(int itemId) const;
    Item *itemById(int itemId) const;
    // From the origin to the farthest item corner, never smaller than 24 by 16.
    QRect contentsRect() const;
    QPixmap renderToPixmap();
    // The slide's size in pixels, as renderToPixmap draws it (empty for a slide of no size).
    QSize renderSize() const;
    // Draws the slide onto a white area of renderSize() at the painter's origin, as renderToPixmap
    // does, but in the painter's own terms: on a PDF or print device shapes stay shapes and
    // pictures stay pictures.
    void renderTo(QPainter *painter);
    // The whole slide stretched over target, as render() draws it, without going through the
    // scene's area index (whose walk grows with the square of many overlapping shapes).
    void renderWhole(QPainter *painter, const QRectF &target);
    // The slide as PNG bytes, no larger than 64 by 64, without the participants' pointers. The
    // bytes are kept until the slide changes (its items, background, grid or size).
    QByteArray getThumbnailArray();
    // Whether getThumbnailArray would answer from the kept bytes, without drawing the slide.
    bool isThumbnailCurrent();
    // Runs the scene's queued work (the items' pending repaints, the changes it reports) now, so
    // that every change made so far has counted in m_contentStamp and reached its listeners.
    void settlePendingChanges();
    // The kept thumbnail bytes at once, for a message that must not wait for the slide to be
    // drawn (the participants rebuild the slide from its history; the picture only describes it):
    // the slide as last drawn, empty when it never was. When they are behind the slide, it is drawn
    // again once the event loop is free, so that the next message carries the new picture.
    QByteArray sendableThumbnail();
    // A copy of source takes its kept thumbnail, current for the copy when it was for source.
    void adoptThumbnail(GraphicsScene *source);
    // Puts the items added since the area index was last brought up to date into it now. The
    // index otherwise takes them all at once, from a timer of its own a few seconds after they
    // came: for a slide filled in parts (a large copy) one long stop of the window.
    void indexAddedItems();
    // Left to Qt, the area index is built again, whole, each time its number of items passes a
    // power of two, and made as deep as that number's logarithm: tens of thousands of shapes then
    // each land in hundreds of its cells, and one such build holds the window up for seconds. A
    // slide of more than LargeSlideCommands commands gets a fixed, moderate depth (2^10 cells);
    // the index is built again at its next use.
    static constexpr int LargeSlideCommands = 2048;
    void useModerateIndex() { setBspTreeDepth(10); }
    // For a slide filled a part at a time (a file read, a slide a presenter sent whole): once it is
    // large, it gets the moderate index and is activated (see WorkbookLoad), and the shapes of
    // the part go into its index now, so that no one use of the index takes in all of them.
    void indexFilledPart();
    // Before the next part of such a filling: a large slide the last part added to has Qt repaint
    // it whole after the part, rather than look at every one of its shapes for what the part
    // changed (at 150,000 shapes that look took longer than the part).
    void beginFilledPart();
    // The longest one part of a thumbnail drawn in parts (sendableThumbnail's) keeps the event
    // loop waiting, beyond the first few items; whether such a drawing is under way.
    void setThumbnailPartNs(qint64 ns) { m_thumbnailPartNs = ns; }
    // Item::joinOrder of a top-level item; 0 for one that does not tell.
    static quint64 joinOrderOf(const QGraphicsItem *item);
    // The area a top-level item reaches with all it holds, and whether Qt draws anything of it.
    static QRectF reachOf(const QGraphicsItem *item);
    static bool drawsAnything(const QGraphicsItem *item);
    bool isDrawingThumbnail() const { return m_thumbnailDraw != nullptr; }
    // How many thumbnails of the slide were drawn, in parts or at once.
    int thumbnailDrawings() const { return m_thumbnailDrawings; }

    // The slide's undo history as command messages (every command, undone ones too), then its
    // undo index. Every command is written with its old and new values, so that undo works after
    // a reload. compressed leaves out what the history no longer needs: removed shapes with all
    // their commands, and moves, rect and pen changes (the shape's own map carries them); the
    // commands written are numbered from 1 without gaps. The answer is that of the last command
    // sent (true when none).
    bool writeHistory(WbNetworkImpl *sink, quint16 workbookId, bool compressed);
    // Writes the history now, as a file is written (the owner serializing), and keeps the bytes: the
    // next writeHistory for a file with the same workbook id and form sends them instead, as long
    // as the slide has not changed (an autosave prepares its slides so, in parts: keepHistoryPart).
    void keepHistory(quint16 workbookId, bool compressed);
    // keepHistory a few commands at a time: writes on for about budgetNs and answers whether the
    // bytes are kept now. A slide that changes between the parts is written again from its start,
    // a few times; then the rest is written at once.
    bool keepHistoryPart(quint16 workbookId, bool compressed, qint64 budgetNs);
    bool hasKeptHistory(quint16 workbookId, bool compressed);
    // Drops the kept history, any history kept in parts so far and the kept thumbnail.
    void dropKeptHistory();
    // For a file written while the slide may still change (an autosave): the thumbnail last drawn
    // stands for the slide until dropKeptHistory (or keepThumbnail(false)), rather than one drawn
    // whole on the spot. It is a preview; the history is what the file must have current.
    void keepThumbnail(bool keep = true) { m_hasKeptThumbnail = keep; }
    bool hasKeptThumbnail() const { return m_hasKeptThumbnail; }
    // Where a history written in parts stands: the plan begun at the first part (made up to
    // plannedTo), the next command, the position last written and the answer so far.
    struct HistoryCursor
    {
        QVector<bool> written;
        bool planned = false;
        int plannedTo = 0;
        int next = 0;
        int position = 0;
        bool result = true;
        // Set for a slide written as it was at one moment (beginSentHistory): the commands then
        // on the stack, its undo index and background address, whatever is pushed on top since.
        bool frozen = false;
        int frozenCount = 0;
        int frozenIndex = 0;
        QString frozenUrl;
        QString frozenExpiry;
        quint64 rewriteMark = 0;
    };
    // writeHistory's messages (never the kept bytes), at most `commands` more of the commands per
    // call, so that a large slide can be written between other work; true once the last command
    // and the undo index are written. The slide must not change between the parts: false, with
    // nothing written, once the stack no longer matches the plan.
    bool writeHistoryPart(WbNetworkImpl *sink, quint16 workbookId, bool compressed, HistoryCursor &cursor,
                          int commands);
    // writeHistory's bytes for a slide held for the participants (sent whole), written a part at a
    // time: beginSentHistory takes the slide as it is now, sentHistoryPart writes on for about
    // budgetNs, and sendSentHistory hands the bytes to a sink once they are whole. New shapes
    // pushed on top meanwhile are left out (they go to the participants as messages of their own,
    // after the slide); any other change (an undo or redo, a command on a shape already there, a
    // push below the top, a clear) ends the draft (Rewritten: begin again). The bytes are kept for
    // the next send while the slide stays as it was.
    enum class SentHistory { More, Whole, Rewritten };
    void beginSentHistory(quint16 workbookId);
    SentHistory sentHistoryPart(qint64 budgetNs);
    void sendSentHistory(WbNetworkImpl *sink);
    void dropSentHistoryDraft();
    // An undo index of the stack (or a history mode) counted in the commands writeHistory writes.
    int writtenUndoIndex(int index, bool compressed);
    // Applies the stored slide info map: tab position, slide rect, name, undo index, history mode.
    void applySlideInfo(int workbookId);
    // The slide takes the size its stored info names (part of applySlideInfo). A slide read from a
    // file takes it before its shapes come: a new size later puts every shape back into the area
    // index's queue.
    void applySlideRect();

signals:
    // selectionChanged outside a selection batch; once at the end of a batch in which it came.
    void selectionSettled();

public slots:
    void sceneRectChanged(const QRectF &rect);
    virtual void slotCurrentToolChanged(KR::Item::EItem tool, KR::Item::EItemStyle style);

protected:
    // A view's picture draws the slide's items as the thumbnail does, in parts.
    friend class SlidePicture;
    // Selects the items, in their order, as selectAll does.
    void selectAllOf(const QList<QGraphicsItem *> &all);
    // The items that can be selected, topmost first, in the toolkit's stacking order (what Select
    // All selects, in the order it selects them).
    QList<QGraphicsItem *> selectableItems() const;
    // Selects one item of selectAllOf, keeping the kept selection up to date.
    void selectKept(QGraphicsItem *g);
    void dropKeptSelection();
    bool event(QEvent *event) override;
    void drawBackground(QPainter *painter, const QRectF &exposed) override;
    void drawForeground(QPainter *painter, const QRectF &exposed) override;
    void wheelEvent(QGraphicsSceneWheelEvent *event) override;

private:
    // For each command of the stack: whether writeHistory writes it.
    QVector<bool> historyPlan(bool compressed);
    // historyPlan's answer for the command at i, the commands before it planned already (the
    // plan marks items for their later commands).
    bool plannedWritten(int i, bool compressed);
    // What the kept history stands for: the slide's state when it was written.
    struct KeptHistoryKey
    {
        quint64 stamp = 0;
        int index = -1;
        int count = -1;
        quint16 workbookId = 0;
        bool compressed = false;
        QString backgroundUrl;
        QString backgroundExpiry;
        bool operator==(const KeptHistoryKey &o) const
        {
            return stamp == o.stamp && index == o.index && count == o.count && workbookId == o.workbookId &&
                   compressed == o.compressed && backgroundUrl == o.backgroundUrl && backgroundExpiry == o.backgroundExpiry;
        }
    };
    KeptHistoryKey keptHistoryKey(quint16 workbookId, bool compressed);
    // writeHistory's messages, one by one, into sink.
    bool writeHistoryMessages(WbNetworkImpl *sink, quint16 workbookId, bool compressed);
    QPixmap preparedBackground(const QPixmap &picture, const QSize &slideSize, Qt::TransformationMode scaledMode) const;
    QPixmap decodeBackground() const;
    // renderWhole in three steps, so that a drawing can be spread over several turns of the event
    // loop: the background (false when there is nothing to draw), items (drawnTopLevelItems, in
    // parts), the foreground.
    bool beginWhole(QPainter *painter, const QRectF &target);
    void drawWholeItems(QPainter *painter, QGraphicsItem **items, int count);
    void endWhole(QPainter *painter);
    // needsQtSort, when given, is set instead where the items' z values do not tell their order
    // (and nothing is answered): Qt's sort of a large slide's items takes long.
    QVector<QGraphicsItem *> drawnTopLevelItems(bool *needsQtSort = nullptr) const;
    // The top-level items that draw and hold an item that reaches into area, in stacking order.
    QVector<QGraphicsItem *> drawnTopLevelItems(const QRectF &area) const;
    // The same, where the items' z values tell their order; needsQtSort as above. Both ask the
    // area index, whose cost grows with what lies in the area rather than with the slide: a paint
    // of a stroke's area on a slide of 160,000 shapes looks at the few shapes there.
    QVector<QGraphicsItem *> drawnTopLevelItemsReaching(const QRectF &area, bool *needsQtSort) const;
    // How many top-level items that draw hold an item that reaches into area; counted up to most.
    int countReaching(const QRectF &area, int most) const;
    // Shapes that joined the slide at the top level since a view's picture last looked, while one
    // asks for them (noteJoins), each with the area it reached as it joined (the item with all it
    // holds). A picture draws such a shape over what it holds, where nothing else changed.
    struct Joined
    {
        QGraphicsItem *item;
        Item *shape;
        QRectF reach;
    };
    void noteJoins(bool on);
    // The shapes noted since the last call; false where more joined than are noted one by one.
    bool takeJoined(QVector<Joined> *joined);
    // drawnTopLevelItems in two steps: the items that draw with what they stack by, then in order
    // (by qtOrder, Qt's own sort of the same items, where their keys do not tell).
    struct StackKey;
    std::vector<StackKey> drawnTopLevelKeys() const;
    static std::vector<StackKey> stackKeys(const QList<QGraphicsItem *> &list);
    // The top-level items of the items the area index finds in area, each once, in no order.
    QList<QGraphicsItem *> topLevelItemsFound(const QRectF &area) const;
    static QVector<QGraphicsItem *> stackOrder(std::vector<StackKey> &keys,
                                               const std::function<QVector<QGraphicsItem *>()> &qtOrder);
    // The canvas a thumbnail is drawn on and the thumbnail's size; empty for a slide of no size.
    void thumbnailSizes(QSize *canvas, QSize *thumbnail) const;
    static QByteArray thumbnailBytes(const QImage &canvas, const QSize &thumbnail);
    struct ThumbnailDraw;
    // (Re)starts draw on the slide as it is: false when the slide has nothing to draw.
    bool startThumbnailDraw(ThumbnailDraw &draw);
    void stopThumbnailDraw();
    // Takes the next area of the canvas to draw: finds its items, or splits it when it holds too many.
    void takeThumbnailArea(ThumbnailDraw &draw);
    void drawThumbnailPart();
    void forgetItem(Item *item) override;
    void indexItem(Item *item) const;
    void unindexItem(Item *item) const;
    void eraseFromIndex(Item *item) const;
    Item *findAndIndex(int itemId) const;

    SharedWhiteBoard *m_owner;
    IKR_Workbook *m_workbook;
    WbSave2Array *m_pauseQueue;
    int m_lastItemId = -1;
    int m_sceneId;
    int m_backgroundImageId = -1;
    UndoStack *m_undoStack;
    bool m_snapToGrid = false;
    bool m_gridVisible = false;
    qreal m_zoom = 1.0;
    QString m_fitMode;
    QPixmap m_backgroundPixmap;
    int m_pictureCount = 0;
    int m_selectionBatches = 0;
    bool m_selectionChangedInBatch = false;
    // The selection kept by Select All (see currentSelection); valid while m_selectionKept.
    QList<QGraphicsItem *> m_keptSelection;
    QList<Item *> m_keptShapes;
    bool m_selectionKept = false;
    // The item Select All is selecting: the selection change it makes is kept, any other drops the list.
    QGraphicsItem *m_keepingItem = nullptr;
    bool m_sent = false;
    int m_savedUndoIndex = 0;
    QVariantMap m_slideInfo;
    QPen m_currentPen;
    QBrush m_currentBrush;
    int m_currentBrushStyle = Item::OutlineStyle;
    QString m_backgroundImageUrl;
    QString m_backgroundImageExpiry;
    QImage m_pointerImage;
    bool m_pointersDrawn = true;
    bool m_selectionDrawn = true;
    QGraphicsScene *m_liveLayer = nullptr;
    int m_joinNoters = 0;
    QVector<Joined> m_joined;
    bool m_joinedOverflow = false;
    // Counts the slide's changes: every repaint the scene queues for its items or itself (the
    // way any visible change reaches it), and the background and grid settings.
    quint64 m_contentStamp = 1;
    // The commands at the last indexFilledPart, and whether the part before it added any.
    int m_commandsAtFilledPart = 0;
    bool m_grewInFilledPart = false;
    // The thumbnail's bytes, of the slide as it was at m_thumbnailStamp and m_thumbnailRect.
    QByteArray m_thumbnail;
    quint64 m_thumbnailStamp = 0;
    QRectF m_thumbnailRect;
    // The thumbnail sendableThumbnail draws in parts, while one is under way, and its timer.
    std::unique_ptr<ThumbnailDraw> m_thumbnailDraw;
    QTimer *m_thumbnailTimer = nullptr;
    qint64 m_thumbnailPartNs = 8 * 1000 * 1000;
    int m_thumbnailDrawings = 0;
    // The bytes keepHistory wrote, what writeHistory answered then, and the state they stand for.
    QList<QByteArray> m_keptHistory;
    bool m_keptHistoryResult = true;
    bool m_hasKeptHistory = false;
    KeptHistoryKey m_keptHistoryKey;
    // A history keepHistoryPart is writing, while it is under way.
    struct HistoryDraft;
    std::shared_ptr<HistoryDraft> m_historyDraft;
    bool m_hasKeptThumbnail = false;
    // The bytes the slide's history was last sent to the participants as, in a held block, and
    // the state they stand for: a slide sent whole again unchanged (to each participant who joins
    // late) goes out as those bytes.
    QList<QByteArray> m_sentHistory;
    struct SentHistoryDraft;
    std::shared_ptr<SentHistoryDraft> m_sentHistoryDraft;
    bool m_sentHistoryResult = true;
    bool m_hasSentHistory = false;
    KeptHistoryKey m_sentHistoryKey;
    double m_nextZValue = 0.0;
    int m_currentTool = -1;
    int m_currentToolStyle = -1;
    int m_backgroundStyle = NotScaled;
    // Items by id, so commands find their item without walking the stacking order. Checked on
    // every use: an entry whose item left the slide or changed its id is dropped. Each item
    // keeps the id it is filed under as its watch key, which differs from its id once that
    // changed.
    mutable QHash<int, Item *> m_idIndex;
};

} // namespace KR
