/*
 * Keeps a rich text in two forms, the live document and a picture of it, and draws the picture
 * whenever there is one. setHtmlAndRender() and renderTextImage() make the picture and load()
 * takes it from the saved map, while setHtml() and the pen and brush setters change the document
 * alone. Formats are applied to the whole text by passing its HTML through a scratch edit. Mouse
 * events lead to the link dialog, the slide's text editor or the link bar, and a timer moves the
 * dashes of the selection frame.
 */
#include "text.h"

#include "itemkeys.h"
#include "safetextdocument.h"
#include "safetextedit.h"

#include "whiteboard/colorpicker/wbdialogseam.h"
#include "whiteboard/items/textediting.h"
#include "whiteboard/minitoolbars/dialogurltext.h"
#include "whiteboard/scene/graphicsscene.h"
#include "whiteboard/scene/graphicsview.h"
#include "whiteboard/commands/setshapetextcommand.h"
#include "whiteboard/scene/sharedwhiteboard.h"

#include <QtCore/QBuffer>
#include <QtCore/QRegularExpression>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryFile>
#include <QtCore/QUrl>
#include <QtGui/QAbstractTextDocumentLayout>
#include <QtGui/QCursor>
#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>
#include <QtGui/QTextBlock>
#include <QtGui/QTextCharFormat>
#include <QtGui/QTextCursor>
#include <QtGui/QTextLayout>
#include <QtGui/QTextOption>
#include <QtWidgets/QGraphicsScene>
#include <QtWidgets/QGraphicsSceneMouseEvent>
#include <QtWidgets/QStyleOptionGraphicsItem>
#include <QtWidgets/QToolTip>
#include <QtWidgets/QWidget>

namespace KR {

const char *const Text::StyleSheetName = "css_text_win.css";

namespace {
QString g_textStyleSheet;

// Texts come from the participants: a rendering never grows beyond this many pixels a side.
constexpr int kMaxPictureSide = 16384;
// Text widths from the participants are kept within this.
constexpr double kMaxTextWidth = 1 << 24;

QSettings whiteboardSettings()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Quillmark"),
                     QStringLiteral("CorvaView"));
}

QTextCharFormat linkFormat(const QFont &font)
{
    QFont underlined = font;
    underlined.setUnderline(true);
    QTextCharFormat format;
    format.setFont(underlined);
    format.setForeground(QBrush(Qt::blue, Qt::SolidPattern));
    return format;
}

// The HTML with the format merged into all of it, through a scratch edit.
QString formattedHtml(const QString &html, const QTextCharFormat &format)
{
    SafeTextEdit edit(html);
    edit.selectAll();
    QTextCursor cursor = edit.textCursor();
    // Merging changes just the properties set in the format, so a new pen colour leaves fonts and
    // backgrounds as they were.
    cursor.mergeCharFormat(format);
    edit.mergeCurrentCharFormat(format);
    return edit.toHtml();
}

double boundedWidth(const QVariant &value)
{
    // A width of -1 means the text is not wrapped. NaN and infinity become -1, and so does -50;
    // 300 stays as it is, and 1e9 is cut to 16777216.
    const double w = value.toReal();
    if (!qIsFinite(w))
        return -1;
    return qBound(-1.0, w, kMaxTextWidth);
}
} // namespace

Text::Text(int itemId, const QString &html, GraphicsScene *document)
{
    setAcceptHoverEvents(true);
    setDocument(new SafeTextDocument(this));
    // The sheet has to be registered before the HTML is set, because a linked sheet is looked up
    // while the HTML is parsed. Without it the document would answer the link with an empty value.
    QGraphicsTextItem::document()->addResource(QTextDocument::StyleSheetResource,
                                               QUrl(QString::fromLatin1(StyleSheetName)), g_textStyleSheet);
    if (!html.isEmpty())
        QGraphicsTextItem::setHtml(withStyleSheet(html));
    setFlags(ItemIsMovable | ItemIsSelectable | ItemSendsGeometryChanges);
    setTextWidth(QGraphicsTextItem::document()->textWidth());
    if (itemId == NoId && document)
        setId(document->newItemId());
    else
        setId(itemId);
}

Text::~Text() = default;

QString Text::textStyleSheet()
{
    return g_textStyleSheet;
}

void Text::setTextStyleSheet(const QString &css)
{
    g_textStyleSheet = css;
}

QString Text::withStyleSheet(const QString &html)
{
    QString out = html;
    const QString head = QStringLiteral("<head>");
    // HTML that already has a link, or has no head to put one in, only gets the sheet's name
    // exchanged. The 6 below is the length of "<head>".
    if (!out.contains(QLatin1String("<link")) && out.contains(head)) {
        out.insert(out.indexOf(head) + 6, QStringLiteral("<link rel='stylesheet' type='text/css' href='")
                                              + QLatin1String(StyleSheetName) + QStringLiteral("'>"));
    } else {
        out.replace(QLatin1String("css_text_mac.css"), QLatin1String(StyleSheetName));
    }
    const int body = out.indexOf(QLatin1String("<body"));
    if (body >= 0) {
        // Cuts from just after "<body" up to the closing bracket, so "<body style='x'>" becomes
        // "<body>". A bare "<body>" gives a length of 0, and a tag that is never closed a negative
        // one; both are left alone.
        const int start = body + 5;
        const int end = out.indexOf(QLatin1Char('>'), start - 1);
        if (end - start > 0)
            out.remove(start, end - start);
    }
    return out;
}

QString Text::placeholderHtml()
{
    return withStyleSheet(QStringLiteral("Enter Text"));
}

void Text::setHtml(const QString &html)
{
    QGraphicsTextItem::setHtml(html);
}

GraphicsScene *Text::slide() const
{
    return qobject_cast<GraphicsScene *>(scene());
}

// --- Rendering ---

void Text::renderTextImage()
{
    // Cleared first, because paint() prefers an existing picture and would draw the old rendering
    // into the new one.
    m_textPicture = QPixmap();
    const bool selected = isSelected();
    m_textImage.clear();
    QBuffer buffer(&m_textImage);
    buffer.open(QIODevice::WriteOnly);

    QGraphicsScene *home = scene();
    QGraphicsScene scratch;
    // Deselected for the rendering, so that paint() does not draw the selection frame into the
    // picture.
    if (selected)
        setSelected(false);
    // Adding the text to the scratch scene takes it out of its home scene, so it is drawn alone,
    // without neighbours or background.
    scratch.addItem(this);
    scratch.update();

    // An empty or oversized text leaves both the picture and the PNG bytes empty, and paint() then
    // falls back to the live document.
    const QSize size = boundingRect().size().toSize();
    QPixmap picture;
    if (!size.isEmpty() && size.width() <= kMaxPictureSide && size.height() <= kMaxPictureSide) {
        picture = QPixmap(size);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
        // The text is rendered upright, since paint() draws the picture inside an item that is
        // already turned; otherwise the turn would show twice. The base's setRotation() is called
        // because the one of this class would also move the turning centre.
        const double turned = rotation();
        QGraphicsItem::setRotation(0);
        // The item's own area: a scene's rect only grows, and would still hold the turned text.
        scratch.render(&painter, QRectF(picture.rect()), mapToScene(boundingRect()).boundingRect(),
                       Qt::KeepAspectRatio);
        QGraphicsItem::setRotation(turned);
    }

    // The text must leave the scratch scene before this method ends, as a scene deletes the items
    // it still holds when it is destroyed.
    scratch.removeItem(this);
    if (selected)
        setSelected(true);
    if (home)
        home->addItem(this);
    if (!picture.isNull()) {
        picture.save(&buffer, "png", -1);
        m_textPicture = picture;
    }
    update();
}

int Text::lineCount() const
{
    // Blocks get their lines only when the document is laid out, so the size is asked for before
    // they are counted.
    QTextDocument *text = QGraphicsTextItem::document();
    (void)text->documentLayout()->documentSize(); // lays it out
    int lines = 0;
    for (QTextBlock block = text->begin(); block.isValid(); block = block.next())
        lines += block.layout() ? block.layout()->lineCount() : 0;
    return lines;
}

void Text::setHtmlAndRender(const QString &html)
{
    // Without a whiteboard, or at a factor of 1 or less, the HTML is rendered with its own sizes.
    // Above 1 the picture is made from a copy with the font sizes divided by the factor.
    const float factor = m_whiteBoard ? m_whiteBoard->scaleFactor() : 0.0f;
    if (!(factor > 1.0f)) {
        QGraphicsTextItem::setHtml(html);
        renderTextImage();
        return;
    }
    QString reduced = html;
    static const QRegularExpression sizes(QStringLiteral("font[-]size[:](.*?)pt"),
                                          QRegularExpression::CaseInsensitiveOption
                                              | QRegularExpression::DotMatchesEverythingOption);
    // The search runs over the unchanged HTML while the replacing is done in the copy. At a factor
    // of 1.5, "font-size:12pt" becomes "font-size:8.00pt" everywhere at once, so a second 12pt run
    // finds nothing left to replace.
    int pos = 0;
    for (QRegularExpressionMatch match = sizes.match(html); match.hasMatch(); match = sizes.match(html, pos)) {
        pos = match.capturedStart();
        const QString captured = match.captured(1);
        const float v = captured.toFloat() / factor;
        reduced.replace(QStringLiteral("font-size:%1pt").arg(captured),
                        QStringLiteral("font-size:%1pt").arg(QString::number(v, 'f', 2)));
        // Ten is the length of "font-size:", which takes the next search past the start of this
        // match.
        pos += 10;
    }
    QGraphicsTextItem::setHtml(reduced);
    renderTextImage();
    // The full sizes go back into the document, so toHtml() and save() do not see the reduced
    // ones; only the picture keeps them.
    QGraphicsTextItem::setHtml(html);
}

void Text::setTextImage(const QByteArray &png)
{
    QTemporaryFile file;
    bool loaded = false;
    // The PNG is read through a temporary file first and straight from memory if that fails. If
    // neither works, the null picture makes paint() draw the live document.
    if (file.open()) {
        file.write(png);
        file.close();
        loaded = m_textPicture.load(file.fileName(), "PNG");
    }
    if (!loaded && !m_textPicture.loadFromData(png, "PNG"))
        m_textPicture = QPixmap();
    update();
}

// --- Whole-text formatting ---

QTextCharFormat Text::wholeTextFormat() const
{
    // Selecting everything leaves the cursor at the end, so for a text of mixed formats pen() and
    // brush() report the format found there.
    SafeTextEdit edit(toHtml());
    edit.selectAll();
    return edit.currentCharFormat();
}

void Text::formatWholeText(const QTextCharFormat &format)
{
    // An existing picture is not renewed here. For the change to show, renderTextImage() has to
    // run afterwards, since paint() draws the picture first.
    setHtml(formattedHtml(toHtml(), format));
}

QPen Text::pen() const
{
    return QPen(wholeTextFormat().foreground().color());
}

void Text::setPen(const QPen &pen)
{
    QTextCharFormat format;
    format.setForeground(QBrush(pen.color(), Qt::SolidPattern));
    formatWholeText(format);
}

QBrush Text::brush() const
{
    return QBrush(wholeTextFormat().background().color(), Qt::SolidPattern);
}

void Text::setBrush(const QBrush &brush)
{
    QTextCharFormat format;
    format.setBackground(QBrush(brush.color(), Qt::SolidPattern));
    formatWholeText(format);
}

// --- Links ---

void Text::setIsUrlLink(bool isLink, GraphicsScene *scene)
{
    // Switching the flag off leaves the text's look alone; switching it on gives the whole text
    // the blue, underlined link look.
    m_isUrlLink = isLink;
    if (!isLink)
        return;
    QFont font(QStringLiteral("Courier New"), 14);
    // The whiteboard's default font is reached through the scene's first view. If the scene, view
    // or window is absent, Courier New 14 stays in use.
    if (scene) {
        GraphicsView *view = scene->firstView();
        if (SharedWhiteBoard *window = view ? view->sharedWhiteBoard() : nullptr)
            font = window->defaultTextFont();
    }
    formatWholeText(linkFormat(font));
    setToolTip(QString());
}

void Text::editUrlLink()
{
    DialogUrlText dialog;
    dialog.setValues(toPlainText(), m_urlLink);
    const int result = WbDialogSeam::instance()->exec(&dialog);
    // A dialog that was not accepted, or that changed neither text nor address, ends here, so no
    // command without effect is pushed.
    if (result != 1 || (dialog.text() == toPlainText() && dialog.url() == m_urlLink))
        return;
    const QString newHtml = formattedHtml(dialog.text(), linkFormat(QFont(QStringLiteral("Courier New"), 14)));
    m_urlLink = dialog.url();
    if (GraphicsScene *s = slide())
        pushCommand(std::make_unique<SetShapeTextCommand>(s, this, toHtml(), newHtml, true, -1));
}

void Text::showUrlMiniToolbar()
{
    if (!m_isUrlLink)
        return;
    // The scene may be null or may not offer text editing; in both cases the cast gives null and
    // no bar is shown.
    if (auto *host = dynamic_cast<TextEditing *>(scene()))
        host->showUrlMiniToolbar(this);
}

// --- Tab stops ---

void Text::setTabSpacing(qreal distance)
{
    // The member keeps whole pixels while the document gets the exact distance: 20.5 is applied as
    // it is, but save() writes 20.
    m_tabSpacing = int(distance);
    QTextOption option = QGraphicsTextItem::document()->defaultTextOption();
    option.setTabStopDistance(distance);
    QGraphicsTextItem::document()->setDefaultTextOption(option);
}

void Text::applyDefaultTabSpacing(QFont font)
{
    QSettings settings = whiteboardSettings();
    const int n = settings.value(QStringLiteral("wb_DefaultTabSpacing"), 8).toInt();
    QFont stored;
    const QString storedText = settings.value(QStringLiteral("wb_DefaultTextFont"), QString()).toString();
    if (!storedText.isEmpty() && stored.fromString(storedText)) // nothing stored is no error to report
        font = stored;
    else
        font = QFont(QStringLiteral("Courier New"), 10);
    // The tab stop is as wide as n spaces in the chosen font: a space 8 pixels wide and the
    // default of 8 give 64 pixels.
    m_tabSpacing = QFontMetrics(font).horizontalAdvance(QLatin1Char(' ')) * n;
    QTextOption option = QGraphicsTextItem::document()->defaultTextOption();
    option.setTabStopDistance(m_tabSpacing);
    QGraphicsTextItem::document()->setDefaultTextOption(option);
}

// --- Item ---

Item *Text::clone() const
{
    // The copy takes this text's id and, being made without a slide, draws no new one. It also
    // takes over the picture and its PNG bytes, so it need not be rendered again.
    auto *copy = new Text(id(), toHtml(), nullptr);
    copy->setPos(pos());
    copy->setRotation(rotation());
    copy->setOpacity(opacity());
    copy->setTextWidth(textWidth());
    copy->setDefaultTextColor(defaultTextColor());
    copy->setZValue(zValue());
    copy->m_textPicture = m_textPicture;
    copy->m_textImage = m_textImage;
    return copy;
}

void Text::setPos(const QPointF &pos)
{
    // The old position follows each move made through this method. Dragging by Qt and load() use
    // QGraphicsItem::setPos(), which is not virtual, and so leave the old position as it was.
    setOldPos(QVariant(pos));
    QGraphicsItem::setPos(pos);
}

void Text::addToDocument(QGraphicsScene *scene)
{
    if (!scene)
        return;
    scene->addItem(this);
    auto *slide = qobject_cast<GraphicsScene *>(scene);
    // A text made without a slide gets its id here, once there is a slide to number it.
    if (id() == NoId && slide)
        setId(slide->newItemId());
    if (!slide || !m_isUrlLink)
        return;
    SharedWhiteBoard *window = slide->sharedWhiteBoard();
    const QString substitutions = window ? window->urlSubstitutions() : QString();
    if (GraphicsView *view = slide->firstView())
        view->setLinkDoubleClicks(true);
    QString link = m_urlLink;
    // Each line holds a pattern and its replacement, separated by a tab. The lines are applied in
    // turn, so a later one sees the result of the earlier ones. Lines without a tab are skipped,
    // which also covers an empty list.
    const QStringList lines = substitutions.split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        const QStringList fields = line.split(QLatin1Char('\t'));
        if (fields.size() < 2)
            continue;
        // The brackets make the whole match available as \1: the pattern "intra" with the
        // replacement "www-\1" turns "intra/a" into "www-intra/a". An invalid pattern is passed
        // over.
        const QRegularExpression pattern(QLatin1Char('(') + fields.at(0).trimmed() + QLatin1Char(')'));
        if (pattern.isValid())
            link.replace(pattern, fields.at(1).trimmed());
    }
    m_urlLink = link;
    m_urlMiniToolbar = window ? window->urlMiniToolbar() : nullptr;
}

void Text::removeFromScene(QGraphicsScene *scene)
{
    // The scene gives up ownership with this call, so the caller has to keep or delete the text.
    if (scene)
        scene->removeItem(this);
}

void Text::setRect(const QRectF &rect)
{
    // Only a width a text can take is converted to whole pixels; anything else leaves it as it is.
    const double width = rect.width();
    if (!qIsFinite(width) || qAbs(width) > kMaxTextWidth)
        return;
    prepareGeometryChange();
    setTextWidth(int(width));
}

QList<QRectF> Text::handleRects() const
{
    // The only handle sits on the middle of the right edge, as setRect() takes nothing but a
    // width. For a text of 100 by 20 at the origin it is the square of side 7.5 at (96.25, 6.25).
    const QRectF r = boundingRect();
    const double side = 7.5;
    return {QRectF(r.right() - side / 2, r.center().y() - side / 2, side, side)};
}

void Text::mirrorHorizontal()
{
    const QPointF c = boundingRect().center();
    // Maps x to 2 * c.x() - x, which keeps the centre in place: with the centre at 50, 0 goes to
    // 100 and 50 stays. It is combined with the present transform, so a second flip undoes the
    // first.
    setTransform(QTransform(-1, 0, 0, 1, 0, 0) * QTransform::fromTranslate(2 * c.x(), 0), true);
    setRotation(360 - rotation());
}

void Text::mirrorVertical()
{
    const QPointF c = boundingRect().center();
    setTransform(QTransform(1, 0, 0, -1, 0, 0) * QTransform::fromTranslate(0, 2 * c.y()), true);
    setRotation(360 - rotation());
}

void Text::setRotation(double degrees)
{
    // The turning centre is taken from the size the text has now. Later changes of text or width
    // do not move it until this method is called again.
    setTransformOriginPoint(rect().center());
    QGraphicsItem::setRotation(degrees);
}

QPolygonF Text::outlinePolygon() const
{
    QPainterPath path;
    path.addRect(boundingRect());
    return path.toFillPolygon();
}

QVariantMap Text::save() const
{
    QVariantMap map;
    map.insert(ItemKey::type(), TypeId);
    map.insert(ItemKey::opacity(), opacity());
    map.insert(ItemKey::pos(), pos());
    map.insert(ItemKey::rotation(), rotation());
    map.insert(QStringLiteral("tw"), textWidth());
    map.insert(ItemKey::zValue(), zValue());
    map.insert(ItemKey::rect(), boundingRect());
    map.insert(QStringLiteral("newTextImage"), m_textImage);
    map.insert(QStringLiteral("isUrlLink"), m_isUrlLink);
    map.insert(QStringLiteral("urlLink"), m_urlLink);
    map.insert(QStringLiteral("h"), toHtml());
    map.insert(QStringLiteral("tabspacing"), m_tabSpacing);
    const GraphicsScene *s = slide();
    const GraphicsView *view = s ? s->firstView() : nullptr;
    const SharedWhiteBoard *window = view ? view->sharedWhiteBoard() : nullptr;
    // The measured height and width are left out only while the whiteboard is serializing; a text
    // without a slide or window has them written too. load() reads neither of them, nor the rect.
    if (!s || !window || !window->isSerializing()) {
        map.insert(QStringLiteral("tdh"), boundingRect().height());
        map.insert(QStringLiteral("tdw"), boundingRect().width());
    }
    return map;
}

void Text::load(const QVariantMap &map)
{
    setTextWidth(boundedWidth(map.value(QStringLiteral("tw"))));
    // Numbers that are not finite become 0 before they reach the item.
    const auto real = [](const QVariant &v) {
        const double d = v.toReal();
        return qIsFinite(d) ? d : 0.0;
    };
    QGraphicsItem::setZValue(real(map.value(ItemKey::zValue())));
    QGraphicsItem::setOpacity(real(map.value(ItemKey::opacity())));
    setRotation(real(map.value(ItemKey::rotation())));
    const QPointF p = map.value(ItemKey::pos()).toPointF();
    // A position with a coordinate that is not finite is ignored and the item stays where it is;
    // others are kept within 16777216 either way.
    if (qIsFinite(p.x()) && qIsFinite(p.y()))
        QGraphicsItem::setPos(QPointF(qBound(-kMaxTextWidth, p.x(), kMaxTextWidth),
                                      qBound(-kMaxTextWidth, p.y(), kMaxTextWidth)));
    setIsUrlLink(map.value(QStringLiteral("isUrlLink"), false).toBool(), nullptr);
    setUrlLink(map.value(QStringLiteral("urlLink")).toString());
    setTabSpacing(map.value(QStringLiteral("tabspacing"), 8).toInt());
    // The bytes are kept as received, so save() can pass on the same rendering. If they cannot be
    // read as a PNG, paint() draws the document instead.
    m_textImage = map.value(QStringLiteral("newTextImage")).toByteArray();
    // Most texts carry no rendering: no image reader is set up for nothing.
    if (m_textImage.isEmpty() || !m_textPicture.loadFromData(m_textImage, "PNG"))
        m_textPicture = QPixmap();
    // Set after setIsUrlLink(), which restyles whatever the document holds at that moment; in the
    // other order a link would lose its saved fonts and colours to the standard link look.
    QGraphicsTextItem::setHtml(withStyleSheet(map.value(QStringLiteral("h")).toString()));
}

// --- Painting and mouse ---

void Text::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    // The base draws a frame of its own around an item marked as selected, so it is given a copy
    // of the option without that state.
    QStyleOptionGraphicsItem unselected(*option);
    unselected.state &= ~QStyle::State_Selected;
    painter->setRenderHint(QPainter::TextAntialiasing, true);
    if (m_textPicture.isNull())
        QGraphicsTextItem::paint(painter, &unselected, widget);
    else
        painter->drawPixmap(0, 0, m_textPicture);
    if (isSelected() && GraphicsScene::showsLocalSelection(scene())) {
        // The frame is drawn at full opacity, so it can be seen even around a faint text.
        painter->setOpacity(1);
        QPen frame(QBrush(Qt::black, Qt::SolidPattern), 1, Qt::CustomDashLine, Qt::FlatCap, Qt::MiterJoin);
        frame.setDashOffset(m_dashOffset);
        frame.setDashPattern(m_dashPattern);
        painter->setPen(frame);
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(selectionRect());
    }
}

void Text::hoverMoveEvent(QGraphicsSceneHoverEvent *)
{
    if (!isSelected() || !scene())
        return;
    QString tip = QObject::tr("Double click to edit");
    if (m_isUrlLink)
        tip += QObject::tr("\nCtrl click to open URL link for everyone");
    QToolTip::showText(QCursor::pos(), tip);
}

void Text::hoverLeaveEvent(QGraphicsSceneHoverEvent *)
{
    if (QToolTip::isVisible())
        QToolTip::hideText();
}

void Text::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    // The press is kept twice: in item coordinates to place the link bar while the text is
    // dragged, and in scene coordinates to tell a click from a drag on release.
    m_pressPos = event->pos().toPoint();
    m_pressScenePos = event->scenePos().toPoint();
    if (m_isUrlLink)
        showUrlMiniToolbar();
    QGraphicsTextItem::mousePressEvent(event);
}

void Text::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    // Compared in scene coordinates, because a dragged text moves along with the mouse and its
    // item coordinates would hardly change. A link released where it was pressed counts as
    // clicked.
    const QPoint p = event->scenePos().toPoint();
    if (m_isUrlLink && p == m_pressScenePos) {
        if (event->modifiers() & Qt::ControlModifier) {
            if (auto *host = dynamic_cast<TextEditing *>(scene()))
                host->urlMiniToolbarButtonPressed(0);
        } else {
            showUrlMiniToolbar();
        }
    } else {
        QGraphicsTextItem::mouseReleaseEvent(event);
    }
    m_pressPos = QPoint(0, 0);
}

void Text::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *)
{
    GraphicsScene *s = slide();
    GraphicsView *view = s ? s->firstView() : nullptr;
    // In an editable view a link opens its dialog and other text the slide's editor. In a view
    // that is not editable only a link reacts, by opening its address; without a view nothing
    // happens.
    if (view && view->isEditable()) {
        setSelected(true);
        if (m_isUrlLink) {
            editUrlLink();
        } else if (auto *host = dynamic_cast<TextEditing *>(s)) {
            host->setEditedTextId(id());
            host->openTextEditor(this, false);
        }
    } else if (m_isUrlLink && view && view->sharedWhiteBoard()) {
        view->sharedWhiteBoard()->openUrl(m_urlLink, false);
    }
}

QVariant Text::itemChange(GraphicsItemChange change, const QVariant &value)
{
    if (change == ItemSelectedHasChanged && scene()) {
        if (value.toBool()) {
            // The id is -1 while no timer runs, which keeps a second one from being started beside
            // it.
            if (m_selectionTimerId == -1)
                m_selectionTimerId = startTimer(250);
        } else if (m_selectionTimerId != -1) {
            killTimer(m_selectionTimerId);
            m_selectionTimerId = -1;
        }
    } else if (change == ItemPositionChange) {
        if (isSelected() && scene() && QToolTip::isVisible())
            QToolTip::hideText();
        if (m_urlMiniToolbar && m_urlMiniToolbar->isVisible())
            m_urlMiniToolbar->move(QCursor::pos() - m_pressPos - QPoint(0, 35));
    } else if (change == ItemSceneHasChanged || change == ItemParentHasChanged) {
        // The value passed is true only for a text that is on a scene and has no parent. Either
        // change can alter that, so both are reported.
        noteStacking(scene() && !parentItem());
    }
    return QGraphicsItem::itemChange(change, value);
}

void Text::timerEvent(QTimerEvent *event)
{
    QGraphicsScene *s = scene();
    const int selectedCount = s ? s->selectedItems().size() : 0;
    // With more than 8 items selected the timer is stopped, so large selections are not repainted
    // four times a second.
    if (selectedCount > 8 && isSelected() && m_selectionTimerId != -1) {
        killTimer(event->timerId());
        m_selectionTimerId = -1;
    } else if (selectedCount < 9 && isSelected() && m_selectionTimerId == -1) {
        m_selectionTimerId = startTimer(250);
    }
    // Dashes and gaps are both 4 long, so switching the offset between 0 and 4 makes them change
    // places on each tick.
    if (m_dashPhase == 0) {
        m_dashPhase = 1;
        m_dashOffset = 0;
    } else {
        m_dashPhase = 0;
        m_dashOffset = 4;
    }
    update(selectionRect());
}

} // namespace KR
