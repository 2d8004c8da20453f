#pragma once
// Text: a block of rich text on a slide, typed, pasted or a web link. The text is edited in the
// slide's text editor, never in place. Each time its HTML is set with setHtmlAndRender it renders
// itself into a PNG picture, which it then draws and which travels with it, so every participant
// sees the author's rendering. A link text carries its address, shows the link bar when clicked
// and opens its address for everyone on Ctrl+click.

#include "whiteboard/items/item.h"
#include "whiteboard/items/textshape.h"

#include <QtCore/QPointer>
#include <QtCore/QVector>
#include <QtGui/QPixmap>
#include <QtGui/QTextCharFormat>
#include <QtWidgets/QGraphicsTextItem>

namespace KR {

class GraphicsScene;
class SharedWhiteBoard;

class Text : public Item, public QGraphicsTextItem, public TextShape
{
public:
    static constexpr int TypeId = 4;
    // The style sheet's resource name in every text document.
    static const char *const StyleSheetName;

    // With id -1 and a slide the text takes the slide's next id.
    Text(int itemId, const QString &html, GraphicsScene *document);
    ~Text() override;

    // The process-wide text style sheet, read once by the whiteboard window; registered in every
    // text document made afterwards.
    static QString textStyleSheet();
    static void setTextStyleSheet(const QString &css);
    // Links the style sheet from HTML (after "<head>", when there is no link yet), names the
    // Windows sheet instead of the Mac one, and strips the body tag's attributes.
    static QString withStyleSheet(const QString &html);
    // The first content of a new text.
    static QString placeholderHtml();

    // The base's HTML only; no style-sheet link, no rendering.
    void setHtml(const QString &html);
    void renderTextImage();
    bool hasTextImage() const { return !m_textImage.isEmpty(); }
    void setIsUrlLink(bool isLink, GraphicsScene *scene = nullptr);
    void setUrlLink(const QString &url) { m_urlLink = url; }
    void editUrlLink();
    void showUrlMiniToolbar();
    void setTabSpacing(qreal distance);
    // The tab stop from the settings' tab spacing and default font (or the given font).
    void applyDefaultTabSpacing(QFont font);
    int tabSpacing() const { return m_tabSpacing; }
    void setWhiteBoard(SharedWhiteBoard *whiteBoard) { m_whiteBoard = whiteBoard; }
    SharedWhiteBoard *whiteBoard() const { return m_whiteBoard; }
    QPoint pressPos() const { return m_pressPos; }
    bool hasTextPicture() const { return !m_textPicture.isNull(); }
    // The lines the text takes laid out at its width (for the log: how a text was committed).
    int lineCount() const;
    QPixmap textPicture() const { return m_textPicture; }

    // TextShape
    void setHtmlAndRender(const QString &html) override;
    QString toHtml() const override { return QGraphicsTextItem::toHtml(); }
    void setTextImage(const QByteArray &png) override;
    QByteArray textImage() const override { return m_textImage; }
    bool isUrlLink() const override { return m_isUrlLink; }
    QString urlLink() const override { return m_urlLink; }
    QString htmlForMessage(const QString &html) const override { return html; }

    // Item
    Item *clone() const override;
    int type() const override { return TypeId; }
    QString typeName() const override { return QStringLiteral("Text"); }
    double zValue() const override { return QGraphicsItem::zValue(); }
    QPointF pos() const override { return QGraphicsItem::pos(); }
    void setPos(const QPointF &pos) override;
    void addToDocument(QGraphicsScene *scene) override;
    void removeFromScene(QGraphicsScene *scene) override;
    QPen pen() const override;
    void setPen(const QPen &pen) override;
    QBrush brush() const override;
    void setBrush(const QBrush &brush) override;
    double opacity() const override { return QGraphicsItem::opacity(); }
    void setOpacity(double opacity) override { QGraphicsItem::setOpacity(opacity); }
    QRectF rect() const override { return boundingRect(); }
    // Only the width counts: it becomes the text width, truncated.
    void setRect(const QRectF &rect) override;
    QList<QRectF> handleRects() const override;
    void mirrorHorizontal() override;
    void mirrorVertical() override;
    QVariantMap save() const override;
    void load(const QVariantMap &map) override;
    void setZValue(double z) override { QGraphicsItem::setZValue(z); }
    void setRotation(double degrees) override;
    double rotation() const override { return QGraphicsItem::rotation(); }
    QRectF selectionRect() const override { return boundingRect(); }
    QVariant oldPos() const override { return m_oldPos; }
    void setOldPos(const QVariant &pos) override { m_oldPos = pos; }
    void setStyle(EItemStyle) override {}
    EItemStyle style() const override { return EItemStyle(-1); }
    QPolygonF outlinePolygon() const override;
    QList<QRectF> vertexHandleRects() const override { return {}; }

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

protected:
    void hoverMoveEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;
    void timerEvent(QTimerEvent *event) override;

private:
    GraphicsScene *slide() const;
    // Merges a format into the whole text and sets the result as HTML (no rendering).
    void formatWholeText(const QTextCharFormat &format);
    QTextCharFormat wholeTextFormat() const;

    SharedWhiteBoard *m_whiteBoard = nullptr;
    QVariant m_oldPos;
    int m_selectionTimerId = -1;
    QVector<qreal> m_dashPattern{4, 4};
    int m_dashPhase = 0;
    int m_dashOffset = 0;
    QPixmap m_textPicture;
    QByteArray m_textImage;
    bool m_isUrlLink = false;
    QString m_urlLink;
    QPoint m_pressScenePos;
    QPoint m_pressPos;
    QPointer<QWidget> m_urlMiniToolbar;
    int m_tabSpacing = -1;
};

} // namespace KR
