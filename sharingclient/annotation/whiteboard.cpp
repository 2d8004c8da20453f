/*
 * Keeps one composed picture, m_drawing, made of a background and the recorded shapes, and copies
 * it to the window in paintEvent. Background changes and deletions do not redraw at once: they set
 * m_backgroundDirty or EditDeleted, and the next paint calls redrawShapes. The shape list comes
 * from the shape maker and is shared with the shape editor. Tool choices end in setTool, which
 * switches between the shape maker's mouse handling and the text frames. A capture takes two
 * steps: showCanvas(true) hides the canvas and sends the request, then SlotCaptureConfirm or
 * SlotCaptureTimeout brings it back.
 */
#include "sharingclient/annotation/whiteboard.h"

#include "app/core/kr.h"
#include "app/desktop/windowflags.h"
#include "sharingclient/annotation/annotationenvironment.h"
#include "sharingclient/annotation/annotationtoolbar.h"
#include "sharingclient/annotation/shapeeditor.h"
#include "sharingclient/annotation/shapeitem.h"
#include "sharingclient/annotation/shapemaker.h"
#include "sharingclient/annotation/textinput.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>

namespace Annotation {

// The helpers are built before the final clearDrawing, because that call uses the shape editor
// without a null check as soon as a shape maker exists.
WhiteBoard::WhiteBoard(CAnnotationEngine *engine, AnnotationToolbar *toolbar, bool primary)
    : QWidget(nullptr), m_engine(engine), m_toolbar(toolbar), m_primary(primary)
{
    m_captureTimer.setSingleShot(true);
    m_captureTimer.setInterval(CaptureWaitMs);
    connect(&m_captureTimer, &QTimer::timeout, this, &WhiteBoard::SlotCaptureTimeout);
    m_clearClock = Environment::instance()->elapsedMs();

    if (m_toolbar) {
        // The address of the member itself is handed out. resizeEvent assigns a larger image to
        // the same member, so the address stays valid for the life of the canvas.
        m_toolbar->setDrawingImage(&m_drawing);
        m_toolbar->initPen(m_pen);
    }
    m_shapeEditor = new ShapeEditor(engine, toolbar, this);
    m_shapeMaker = new ShapeMaker(engine, toolbar, this);
    m_shapes = m_shapeMaker->shapes();
    m_textInput = new TextInput(engine, toolbar, this);
    connect(m_textInput, &TextInput::signalTextReady, m_shapeMaker, &ShapeMaker::SlotSetText);
    // Queued, so the shape maker handles a deletion after the code that called deleteFrame has
    // returned. SlotDeleteShape is in the middle of changing the shared shape list at that moment.
    connect(m_textInput, &TextInput::signalTextDelete, m_shapeMaker, &ShapeMaker::SlotDeleteText,
            Qt::QueuedConnection);
    clearDrawing();
}

WhiteBoard::~WhiteBoard()
{
    // Runs while the helpers still exist, since clearing commits an open text edit and empties the
    // text frames and the shape list through them. setBusy(false) then gives back a wait cursor
    // that a pending capture left on.
    resetCanvas(true);
    setBusy(false);
    delete m_shapeMaker;
    m_shapeMaker = nullptr;
    delete m_shapeEditor;
    m_shapeEditor = nullptr;
    delete m_textInput;
    m_textInput = nullptr;
}

void WhiteBoard::setBusy(bool busy)
{
    // The equality test gives one setWaitCursor call per real change, so repeated calls from the
    // confirm, time-out and destructor paths do not release the cursor twice. Secondary canvases
    // leave the cursor alone.
    if (!m_primary || busy == m_busy)
        return;
    m_busy = busy;
    Kr::setWaitCursor(busy);
}

void WhiteBoard::commitTextEdit()
{
    if (m_textInput && m_textInput->isVisible())
        m_textInput->SlotDoneTextEdit();
}

// With waitForCapture the canvas goes out of sight and stays there until an answer or the time-out
// calls this again with false. On a secondary canvas that branch just hides the window and commits
// the text, as no request is sent.
void WhiteBoard::showCanvas(bool waitForCapture)
{
    if (waitForCapture) {
        if (isVisible())
            hide();
        commitTextEdit();
        if (m_primary) {
            setBusy(true);
            // The timer starts before the request goes out, so an answer given directly inside the
            // emit finds it running and stops it.
            m_captureTimer.start();
            emit SignalCaptureRequest();
        }
        return;
    }
    Environment::instance()->showFullScreen(this);
    activateWindow();
    // The window manager takes the canvas on afresh: the tool bar is put above it again once it
    // has (the first paint comes after the window manager mapped the canvas).
    m_ownToolbar = m_primary;
    if (m_engine)
        m_engine->shareWindow(effectiveWinId(), true);
    if (m_primary)
        emit SignalWhiteBoardVisible(true);
}

void WhiteBoard::SlotCaptureConfirm(const QPixmap &image)
{
    m_captureTimer.stop();
    setBusy(false);
    // The picture is stored on every canvas, but just the primary one shows itself here.
    // m_background points at the member, so a later capture replaces the pixels without touching
    // the pointer.
    m_screenImage = image;
    m_backgroundKind = BackgroundScreen;
    m_background = &m_screenImage;
    m_backgroundDirty = true;
    if (m_primary)
        showCanvas(false);
}

void WhiteBoard::SlotCaptureTimeout()
{
    m_captureTimer.stop();
    setBusy(false);
    SlotBackgroundPlain();
}

// Works as a switch. From another background it changes to white and shows the canvas; pressed
// again while white is visible it hides the canvas and keeps the shapes; pressed once more it
// shows them again.
void WhiteBoard::SlotBackgroundPlain()
{
    if (m_backgroundKind != BackgroundPlain) {
        m_background = &m_whiteImage;
        m_backgroundKind = BackgroundPlain;
        m_backgroundDirty = true;
        showCanvas(false);
    } else if (isVisible()) {
        resetCanvas(false);
    } else {
        showCanvas(false);
    }
}

// A visible canvas is just hidden. Otherwise the shapes are cleared before a new capture is
// requested, so the new picture starts without the old drawing.
void WhiteBoard::SlotBackgroundImage()
{
    if (isVisible()) {
        resetCanvas(false);
        return;
    }
    m_backgroundKind = BackgroundScreen;
    m_background = &m_screenImage;
    m_backgroundDirty = true;
    clearDrawing();
    showCanvas(true);
}

// Hides the canvas and places any text still being edited. With clear false the shapes and
// background survive for the next showing; with true both are dropped.
void WhiteBoard::resetCanvas(bool clear)
{
    hide();
    commitTextEdit();
    if (clear) {
        clearDrawing();
        m_backgroundKind = BackgroundNone;
        m_background = nullptr;
    }
    if (m_primary)
        emit SignalWhiteBoardVisible(false);
}

// The open text is committed first, which closes the editor and turns the text into a frame and a
// shape. deleteAllFrames and clearShapes then remove it with the rest; in the other order it would
// come back after the clearing.
void WhiteBoard::clearDrawing()
{
    if (m_textInput) {
        commitTextEdit();
        m_textInput->deleteAllFrames();
    }
    m_drawing.fill(Qt::white);
    m_backgroundDirty = true;
    if (m_shapeMaker) {
        m_shapeMaker->clearShapes();
        m_shapeEditor->setShapes(m_shapes);
        // Gives the shape maker the canvas's pen again, so the colour and width chosen by the user
        // outlast the clearing.
        m_shapeMaker->setPen(m_pen);
    }
    setTool(KindFreeHand);
    update();
}

// The clock moves on at each press, including those that do not clear. Presses at 5000, 6000, 7400
// and 9000 ms are 1000, 1400 and 1600 ms apart, so the second and third bring the canvas back and
// the fourth clears.
void WhiteBoard::SlotClearAll()
{
    const qint64 now = Environment::instance()->elapsedMs();
    if (now - m_clearClock <= ClearAllGuardMs)
        showCanvas(false);
    else
        clearDrawing();
    m_clearClock = now;
}

void WhiteBoard::SlotDeleteShape()
{
    if (!m_shapes || m_shapes->isEmpty())
        return;
    if (m_shapeMaker->isListening())
        m_shapeMaker->stopListening();
    int index = -1;
    // While selecting, the selected shape goes; while drawing, the newest one, which is last in
    // the list. With nothing selected indexOf yields -1 and nothing is deleted.
    if (m_editState == EditSelecting)
        index = m_shapes->indexOf(m_shapeEditor->selectedShape());
    else if (m_editState == EditDrawing)
        index = m_shapes->size() - 1;
    else
        return;
    if (index < 0)
        return;
    // The shape leaves the list before it is freed, so the list holds no dangling pointer. A text
    // also has a frame on the canvas, found by the number kept in key.
    ShapeItem *shape = m_shapes->takeAt(index);
    if (shape->kind == KindText)
        m_textInput->deleteFrame(shape->key);
    delete shape;
    m_shapeMaker->dropCurrentShape();
    // The next paint sees this state, redraws without the shape and then selects the free-hand
    // tool. That starts the shape maker listening again after the stop above.
    m_editState = EditDeleted;
    update();
}

void WhiteBoard::SetEditMode()
{
    m_shapeMaker->stopListening();
    m_editState = EditSelecting;
    updateCursor();
}

// Sets EditDrawing, so choosing a tool also leaves selection or deletion mode. The text tool and
// the shape maker must not both react to a click: one is switched off whenever the other is
// switched on.
void WhiteBoard::setTool(int code)
{
    m_previousTool = m_tool;
    m_editState = EditDrawing;
    m_tool = code;
    updateCursor();
    if (code == KindText) {
        if (m_shapeMaker)
            m_shapeMaker->stopListening();
        if (m_textInput)
            m_textInput->activateFrames();
    } else if (m_shapeMaker) {
        if (m_textInput)
            m_textInput->deactivateFrames();
        m_shapeMaker->setShapeKind(code);
        m_shapeMaker->startListening();
    }
}

void WhiteBoard::updateCursor()
{
    if (m_editState == EditSelecting) {
        setCursor(Qt::ArrowCursor);
        return;
    }
    // After a deletion the cursor stays as it is until the paint that follows calls setTool.
    if (m_editState != EditDrawing)
        return;
    QString image;
    switch (m_tool) {
    case KindEllipse:
    case KindLine:
    case KindRectangle:
    case KindArrow:
        image = QStringLiteral("pen_blue.png");
        break;
    case KindText:
        image = QStringLiteral("textcursor.png");
        break;
    case KindHighlighter:
        image = QStringLiteral("HighlighterPen.png");
        break;
    default:
        image = QStringLiteral("brush1.png");
        break;
    }
    setCursor(QCursor(QPixmap(QStringLiteral(":/Images/Resources/") + image), 0, 0));
}

void WhiteBoard::DrawText()
{
    setTool(KindText);
}

void WhiteBoard::DrawFreeHand()
{
    setTool(KindFreeHand);
}

void WhiteBoard::drawStraightLine()
{
    setTool(KindLine);
}

void WhiteBoard::DrawArrow()
{
    setTool(KindArrow);
}

void WhiteBoard::drawEllipse()
{
    setTool(KindEllipse);
}

void WhiteBoard::SlotDrawRectangle()
{
    setTool(KindRectangle);
}

void WhiteBoard::drawOctagon()
{
    setTool(KindOctagon);
}

void WhiteBoard::drawHighLight()
{
    setTool(KindHighlighter);
}

void WhiteBoard::drawNothing()
{
}

void WhiteBoard::SlotLoadScreen()
{
}

void WhiteBoard::SlotSaveScreen()
{
}

void WhiteBoard::mousePressEvent(QMouseEvent *event)
{
    // A click while the editor is open does not move it. The offset is passed on at each opening,
    // since SetScreenOffset may have changed it in between.
    if (m_tool == KindText && m_textInput && !m_textInput->isVisible()) {
        m_textInput->setScreenOffset(m_screenOffset);
        m_textInput->showTextEditor(event->pos());
    }
}

void WhiteBoard::paintEvent(QPaintEvent *)
{
    // Done once per showing. The flag is cleared first so that later paints do not restack the
    // tool bar.
    if (m_ownToolbar) {
        m_ownToolbar = false;
        if (m_toolbar && m_toolbar->isVisible())
            KrWindowFlags::keepAbove(m_toolbar, this);
    }
    if (m_backgroundDirty) {
        m_backgroundDirty = false;
        redrawShapes();
    } else if (m_editState == EditDeleted) {
        redrawShapes();
    }
    QPainter painter(this);
    painter.drawImage(0, 0, m_drawing);
    if (m_editState == EditSelecting)
        m_shapeEditor->paintSelection(&painter);
    else if (m_editState == EditDeleted)
        setTool(KindFreeHand);
}

// Rebuilds m_drawing from the bottom up: background first, then the shapes in list order, so later
// shapes cover earlier ones. Texts have no case here because they are shown by their own frames.
void WhiteBoard::redrawShapes()
{
    if (m_drawing.isNull())
        return;
    if (m_backgroundKind == BackgroundPlain) {
        m_drawing.fill(Qt::white);
        // m_background points at m_whiteImage, so assigning a new pixmap here keeps the pointer
        // good. The size follows m_drawing, so white covers the whole image.
        if (m_whiteImage.size() != m_drawing.size())
            m_whiteImage = QPixmap(m_drawing.size());
        m_whiteImage.fill(Qt::white);
    }
    QPainter painter(&m_drawing);
    if (m_background)
        painter.drawPixmap(0, 0, *m_background);
    else
        painter.fillRect(m_drawing.rect(), Qt::white);
    if (!m_shapes)
        return;
    for (const ShapeItem *shape : qAsConst(*m_shapes)) {
        painter.save();
        painter.setPen(shape->pen);
        painter.setBrush(Qt::NoBrush);
        switch (shape->kind) {
        case KindFreeHand:
        case KindHighlighter:
            // A click without a drag leaves a path with a single move element, which drawPath
            // would not show. The stored point is drawn instead.
            if (shape->path.elementCount() == 1 && !shape->points.isEmpty())
                painter.drawPoint(shape->points.first());
            else
                painter.drawPath(shape->path);
            break;
        case KindEllipse:
        case KindRectangle:
            painter.setRenderHint(QPainter::Antialiasing, true);
            painter.drawPath(shape->path);
            break;
        case KindLine:
        case KindArrow:
            // A line needs both ends. The break leaves the switch and not the loop, so restore
            // still runs.
            if (shape->points.size() < 2)
                break;
            painter.setRenderHint(QPainter::Antialiasing, true);
            painter.drawLine(shape->points.at(0), shape->points.at(1));
            if (shape->kind == KindArrow)
                m_shapeMaker->drawArrowHead(&painter, shape);
            break;
        default:
            break;
        }
        painter.restore();
    }
}

void WhiteBoard::resizeEvent(QResizeEvent *event)
{
    // The image grows but does not shrink, with 128 spare pixels to save copies on small changes.
    // A 1920x1080 window with an empty image gets 2048x1208; at 2000x1100 that still suffices and
    // nothing is copied.
    if (m_drawing.width() < width() || m_drawing.height() < height()) {
        QImage larger(qMax(m_drawing.width(), width() + 128), qMax(m_drawing.height(), height() + 128),
                      QImage::Format_RGB32);
        larger.fill(Qt::white);
        QPainter painter(&larger);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.drawImage(0, 0, m_drawing);
        // The painter must be finished before its image is assigned to m_drawing.
        painter.end();
        m_drawing = larger;
        update();
    }
    QWidget::resizeEvent(event);
}

QPixmap WhiteBoard::penPreview(int width) const
{
    // One pixel higher than the pen is wide: width 9 gives 30x10 with the line at y = 4.
    QPixmap preview(30, width + 1);
    preview.fill(Qt::transparent);
    QPainter painter(&preview);
    painter.setPen(QPen(m_pen.color(), width));
    painter.setBrush(Qt::NoBrush);
    painter.drawLine(0, width / 2, 30, width / 2);
    return preview;
}

int WhiteBoard::ShowPenWidthDialog()
{
    int width = 0;
    if (!Environment::instance()->getInteger(this, tr("Set Pen Size"), tr("Select pen size between 1 and 50:"),
                                             m_pen.width(), 1, 50, 1, &width) ||
        width == 0)
        return 0;
    SlotSetPenWidth(width);
    return width;
}

// The width is held by the canvas, the tool bar and the shape maker, and is updated in all three
// here. Zero means a cancelled dialog and changes nothing.
void WhiteBoard::SlotSetPenWidth(int width)
{
    if (width == 0)
        return;
    m_pen.setWidth(width);
    if (m_toolbar)
        m_toolbar->setPenWidth(width);
    m_shapeMaker->setPenWidth(width);
}

void WhiteBoard::SetPenColor(const QColor &color)
{
    m_pen.setColor(color);
    if (m_toolbar)
        m_toolbar->setColor(color);
    m_shapeMaker->setPenColor(color);
}

QColor WhiteBoard::GetPenColor() const
{
    return m_pen.color();
}

void WhiteBoard::SlotShowPenColorDialog()
{
    const QColor color = Environment::instance()->getColor(m_pen.color(), this);
    if (color.isValid())
        SetPenColor(color);
}

void WhiteBoard::SetScreenOffset(const QPoint &offset)
{
    m_screenOffset = offset;
}

void WhiteBoard::loadScreenImage(const QString &file, const QPoint &offset)
{
    if (file.isEmpty())
        return;
    QString path = file;
    if (!QFileInfo(file).isAbsolute()) {
        const QString folder = m_toolbar ? m_toolbar->workingDirectory() : QDir::currentPath();
        path = folder + QDir::separator() + file;
    }
    QImage loaded;
    // An unreadable picture returns before anything is changed, so the current drawing and
    // background stay.
    if (!loaded.load(path))
        return;
    // Cuts out this canvas's part of the picture. With offset (1920, 0) and a 1920x1080 canvas it
    // takes columns 1920 to 3839. Parts outside the picture come out as empty pixels.
    m_screenImage = QPixmap::fromImage(loaded.copy(QRect(offset, size())));
    clearDrawing();
    m_backgroundKind = BackgroundFile;
    m_background = &m_screenImage;
    m_backgroundDirty = true;
    showCanvas(false);
}

} // namespace Annotation

#include "moc_whiteboard.cpp"
