#pragma once
// Document: the scene of a normal slide, the one the user draws on. Mouse gestures become new
// items, shown by a preview while the gesture lasts; every finished gesture pushes one undo
// command that is sent to the participants. It carries the selection handles (move, resize,
// rotate, reshape), the keys of the slide, and the slide's text editor.

#include "whiteboard/items/textediting.h"
#include "whiteboard/scene/graphicsscene.h"
#include "whiteboard/textedit/textedit.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QPainterPath>
#include <QtGui/QPolygon>
#include <functional>

class QAuthenticator;
class QKeyEvent;
class QNetworkReply;
class QSslError;

namespace KR {

class ArrowLine;
class Brush;
class Ellipse;
class HighLighter;
class Image;
class ItemHandle;
class Line;
class PictureNetwork;
class Polygon;
class Text;

class Document : public GraphicsScene, public TextEditing
{
    Q_OBJECT
public:
    // Units of the grid that positions snap to.
    static constexpr int Grid = 10;

    Document(SharedWhiteBoard *window, IKR_Workbook *workbook, int slideId);
    ~Document() override;

    int slideKind() const override { return 0; }

    void setTool(int tool, int style);
    int tool() const { return m_tool; }
    int style() const { return m_style; }
    void setSelectionMode(bool on);
    // The slide's view when it has exactly one, else null.
    GraphicsView *view() const;
    void setPolygonSides(int sides) { m_polygonSides = sides; }
    int polygonSides() const { return m_polygonSides; }
    void setPointPolygon(const QPolygon &points);
    QPolygon pointPolygon() const { return m_points; }
    void finishPointPolygon();
    void setTextAlignment(Qt::Alignment alignment) { m_textAlignment = alignment; }
    Qt::Alignment textAlignment() const { return m_textAlignment; }
    int penWidth() const { return m_penWidth; }
    double opacity() const { return m_opacity; }
    void setOpacity(double opacity) { m_opacity = opacity; }
    bool altPressed() const { return m_altPressed; }
    void setAltPressed(bool on) { m_altPressed = on; }
    bool isTextEditorOpen() const { return m_textEditorOpen; }
    // Made when first asked for: one slide is edited at a time, and a workbook has many.
    TextEdit *textEditor();
    int pointerMode() const { return m_pointerMode; }
    void setPointerMode(int mode) { m_pointerMode = mode; }
    // Stores the pointer mode (0 follows the mouse, 1 click to point, 2 hidden and not sent) and
    // repaints the slide when it changed. The second argument is not used.
    void setPointerActive(int mode, int unused);
    // Sends the local pointer, paced; the pointer itself is drawn by the slide.
    virtual void updatePointer(const QPointF &pos);
    QPointF pointerPos() const { return m_pointerPos; }
    void setPointerPos(const QPoint &pos) { m_pointerPos = pos; }
    // Whether a pointer or a live text waits for its timer.
    bool isPointerPending() const { return m_pointerTimer.isActive(); }
    bool isLiveTextPending() const { return m_textTimer.isActive(); }
    // The clock (milliseconds, monotonic) that paces pointers and live text; tests give their
    // own. Null restores the real one.
    static void setClock(std::function<qint64()> clock);
    // Forgets when the last pointer and live text went out (for every slide of the process).
    static void resetSendTimes();
    // A burst of pointer moves goes out at most once per PointerInterval, and live text once per
    // LiveTextInterval; the last of each is always sent when its timer runs out.
    static constexpr int PointerInterval = 100;
    static constexpr int LiveTextInterval = 300;
    QRectF textFrame() const { return m_textFrame; }
    QString viewerSlideName() const { return m_viewerSlideName; }
    void setViewerSlideName(const QString &name) { m_viewerSlideName = name; }
    QString viewerWorkbookName() const { return m_viewerWorkbookName; }
    void setViewerWorkbookName(const QString &name) { m_viewerWorkbookName = name; }
    int liveTextItemId() const { return m_liveTextItemId; }

    // Shape factories: a new item with the slide's next id and z value; nothing is added.
    Ellipse *newEllipse(const QRectF &rect, const QBrush &brush, const QPen &pen, double opacity);
    Line *newLine(const QLineF &line, const QPen &pen, double opacity);
    ArrowLine *newArrowLine(const QLineF &line, const QPen &pen, double opacity);
    HighLighter *newHighLighter(const QPainterPath &path, const QPen &pen, double opacity);
    Polygon *newPolygon(const QPolygonF &polygon, const QBrush &brush, const QPen &pen, double opacity);
    Brush *newBrush(const QPainterPath &path, const QBrush &brush, const QPen &pen, double opacity);
    Text *createTextItem(const QString &html, double opacity);
    Image *newImage(const QPixmap &pixmap, double opacity, int imageId);
    Image *newImageShape(const QPixmap &pixmap, int imageId);

    // --- Pictures and texts from outside the drawing tools ---
    // A picture shape joins the slide as a sent undo step; a picture larger than the slide asks
    // whether the slide grows to it or the picture shrinks to the slide. An empty path stores the
    // picture itself in the image store, else the file's bytes. A null position leaves the
    // picture at the slide's origin.
    void addImageShape(const QPixmap &picture, bool select, const QString &filePath = QString(),
                       const QPointF &position = QPointF());
    // Downloads the picture of the picture shape with that item id (-1: the slide's background)
    // from its cloud address, unless it is already there. Only web addresses are requested.
    void fetchImage(int itemId, const QString &url, const QString &expiry);
    // Hides the text editor and the link bar.
    void hideFloatingWidgets();
    // Pictures of this slide waiting for a storage slot (item ids, -1 the background).
    QList<int> pendingUploads() const { return m_pendingUploads; }
    void setPendingUploads(const QList<int> &ids) { m_pendingUploads = ids; }
    void addPendingUpload(int itemId);
    // The network of this slide's downloads; made on first use.
    PictureNetwork *pictureNetwork();

    void restoreItemHandles() override;
    // Nothing while a gesture's preview is on the slide.
    void selectAll() override;
    void addShape(Item *item) override;
    void setShapePen(Item *item, const QPen &pen) override;
    void setShapeOpacity(Item *item, qreal opacity) override;
    void setItemHandles() override;
    // setItemHandles for the selection as the caller just listed it: on a selection of many
    // thousand shapes, listing it again takes a tenth of a second each time.
    void setItemHandlesFor(const QList<QGraphicsItem *> &selected);
    // Whether any selection handle shows (or the rotation handle's line).
    bool itemHandlesShown() const;
    void hideItemHandles() override;
    void createItemHandles() override;
    void deleteItemHandles() override;
    // Previews and handles are no items of the slide.
    Item *itemFromGraphicsItem(QGraphicsItem *graphicsItem) const override;

    // TextEditing
    void openTextEditor(Item *text, bool isNew) override;
    void setEditedTextId(int itemId) override { m_liveTextItemId = itemId; }
    void showUrlMiniToolbar(Item *text) override;
    void urlMiniToolbarButtonPressed(int button) override { SlotUrlMiniToolbarButtonPressed(button); }
    void scheduleLiveText() override;
    QPoint slideToScreen(const QPoint &slidePoint) const override;

    // The PC keyboard scan code of a key event (1 is Escape, 2 to 11 the digit row), read from
    // the XKB key code that Qt reports on Linux; -1 when the event carries none.
    static int pcScanCode(const QKeyEvent *event);

    ItemHandle *rotationHandle() const { return m_rotationHandle; }
    // The resize handle with that id, the rotation handle, else null.
    ItemHandle *handle(int handleId) const;
    QList<ItemHandle *> vertexHandles() const { return m_vertexHandles; }

public slots:
    // Returns true when it closed the editor with a result.
    bool textEditClosed(int result);
    void pointerTimerTimeout();
    void textTimerTimeout();
    void handleClicked(QGraphicsSceneMouseEvent *event);
    void handleMoved(QGraphicsSceneMouseEvent *event);
    void handleReleased(QGraphicsSceneMouseEvent *event);
    void SlotUrlMiniToolbarButtonPressed(int button);
    void slotCurrentToolChanged(KR::Item::EItem tool, KR::Item::EItemStyle style) override;
    void SlotNAMFinished(QNetworkReply *reply);
    void handleSslErrors(QNetworkReply *reply, const QList<QSslError> &errors);
    void authenticationRequired(QNetworkReply *reply, QAuthenticator *authenticator);
    void undoStackIndexChanged(int index);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void drawForeground(QPainter *painter, const QRectF &exposed) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void dragEnterEvent(QGraphicsSceneDragDropEvent *event) override;
    void dragMoveEvent(QGraphicsSceneDragDropEvent *event) override;
    void dropEvent(QGraphicsSceneDragDropEvent *event) override;

private:
    void beginShape(int tool, const QPoint &p);
    void finishShape();
    void finishTextFrame();
    // The link dialog; false when cancelled.
    bool runUrlDialog(QString *text, QString *url);
    void addStrokePoint(const QPoint &p, Item *item);
    void pointPolygonMove(QGraphicsSceneMouseEvent *event);
    void textToolPress(QGraphicsSceneMouseEvent *event);
    void storeOldPositions();
    void pushMoves();
    void putOnSlide(QGraphicsItem *preview);
    void takeOffSlide(QGraphicsItem *preview);
    bool isPreview(const QGraphicsItem *item) const;
    bool isOnSlide(const QGraphicsItem *item) const;
    Item *singleSelectedItem() const;
    // The vertex handles of item, the single selected one (none for null).
    void createItemHandlesFor(Item *item);
    ItemHandle *handleOfSender() const;
    QPoint snapped(const QPointF &p) const;
    void arrowKey(QKeyEvent *event);
    void widthKey(QKeyEvent *event);
    void colourKey(QKeyEvent *event);
    void returnKey(QKeyEvent *event);
    void escapeKey();
    void addDroppedText(const QString &text, bool html, const QPointF &dropPoint);
    void requestPicture(const QUrl &url, int itemId, const QString &address, const QString &expiry, int hops);
    void pictureArrived(QNetworkReply *reply, const QPixmap &picture);
    Image *imageOfAddCommand(int itemId, bool withPicture) const;
    void debugLog(const QString &text) const;

    QPolygon m_points;
    QPoint m_pressPoint;
    bool m_leftDrawing = false;
    bool m_rightHighlighting = false;
    bool m_handleDragging = false;
    bool m_doubleClicked = false;
    bool m_gestureCancelled = false;
    bool m_keysMoved = false;
    bool m_keysResized = false;
    bool m_altPressed = false;
    bool m_pressOutside = false;
    bool m_textEditorOpen = false;
    int m_tool = Item::SelectTool;
    int m_style = -1;
    int m_penWidth = 2;
    double m_opacity = 1.0;
    Polygon *m_polygonPreview;
    Brush *m_brushPreview;
    QPainterPath m_strokePath;
    bool m_strokeStart = true;
    Ellipse *m_ellipsePreview;
    ArrowLine *m_arrowPreview;
    HighLighter *m_highlighterPreview;
    QRectF m_rectBeforeDrag;
    double m_angleBeforeDrag = 0;
    ItemHandle *m_rotationHandle;
    QList<ItemHandle *> m_resizeHandles;
    QList<ItemHandle *> m_vertexHandles;
    QLineF m_lineBeforeDrag;
    QPolygonF m_polygonBeforeDrag;
    QPointF m_positionAfterRotation;
    // A child of the window's owner widget, which may go first; null until textEditor() makes it.
    QPointer<TextEdit> m_textEditor;
    bool m_textEditorMade = false;
    // The view the open editor writes on: the edit ends when it leaves the screen.
    QPointer<QWidget> m_editedView;
    int m_polygonSides = 3;
    QPointF m_grabOffset;
    QRectF m_textFrame;
    Qt::Alignment m_textAlignment;
    int m_pointerMode = 2;
    QPointF m_localPointerPos;
    QTimer m_textTimer;
    QTimer m_pointerTimer;
    QPointF m_pointerPos;
    QString m_viewerSlideName;
    QString m_viewerWorkbookName;
    int m_liveTextItemId = -1;
    QList<int> m_pendingUploads;
    PictureNetwork *m_pictureNetwork = nullptr;
};

} // namespace KR
