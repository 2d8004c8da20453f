// The view of the current slide: the scale box with its presets and fit entries, the zoom and fit
// actions, the grid, the canvas-size and reset dialogs, the cursor of each drawing tool, and the
// two peer-to-peer menu actions.

#include "whiteboard/colorpicker/wbdialogseam.h"
#include "whiteboard/document/document.h"
#include "whiteboard/document/shapetable.h"
#include "whiteboard/network/wbpeer2peer.h"
#include "whiteboard/receiver/whiteboardnetworkcallback.h"
#include "whiteboard/scene/graphicsview.h"
#include "whiteboard/tools/wbcombobox.h"
#include "whiteboard/window/dialogs/resetdialog.h"
#include "whiteboard/window/dialogs/resizecanvasdialog.h"
#include "whiteboard/window/whiteboardwindow.h"
#include "whiteboard/window/whiteboardwindowform.h"

#include <QtGui/QCursor>
#include <QtGui/QIntValidator>
#include <QtGui/QPixmap>
#include <QtWidgets/QAction>
#include <QtWidgets/QScrollBar>

namespace KR {

namespace {

// Each of the three texts does two jobs: it is the label of an entry in the scale box and the fit
// mode stored in a slide. showSlideZoom finds the entry by the stored mode, so a changed text must
// match in both places.
const QString kWidth = QStringLiteral("Width");
const QString kHeight = QStringLiteral("Height");
const QString kWindow = QStringLiteral("Window");

bool isFitEntry(const QString &text)
{
    return text == kWidth || text == kHeight || text == kWindow;
}

// "120%" and "120" read as 120; anything that is no number as 0.
int percentFromText(QString text)
{
    // The parameter is a copy, because remove() edits the string in place.
    return text.remove(QLatin1Char('%')).toInt();
}

// The cursor image of a tool and style from the shape table; null path for the plain arrow. The
// line tool draws an arrow in the arrow style, and nothing in a style that is no line's.
ShapeRow::Cursor cursorFor(int tool, int style)
{
    if (tool == Item::LineItem && style == Item::ArrowStyle)
        tool = Item::ArrowLineItem;
    else if (tool == Item::LineItem && style != Item::LineStyle && style != Item::DashedLineStyle)
        return {nullptr, false, QPoint()};
    const ShapeRow *row = shapeRow(tool);
    // A tool without a row in the table gets the null path too, which setToolCursor turns into the
    // plain arrow.
    return row ? row->cursor : ShapeRow::Cursor{nullptr, false, QPoint()};
}

} // namespace

// Builds the scale box once and connects the view actions. The early return on an existing box
// matters: a second pass would add another box and connect every action twice, so that one click
// on zoom in would go two steps.
void WhiteBoardWindow::createViewParts()
{
    if (m_scaleBox)
        return;
    WhiteBoardWindowForm *ui = m_ui.get();
    m_scaleBox = new WbComboBox;
    m_scaleBox->setObjectName(QStringLiteral("scaleComboBox"));
    m_scaleBox->setEditable(true);
    m_scaleBox->setMaxCount(50);
    // A typed percentage must not become an entry of its own: zoom() relies on presets that rise
    // from first to last, with the fit entries behind them.
    m_scaleBox->setInsertPolicy(QComboBox::NoInsert);
    m_scaleBox->setValidator(new QIntValidator(15, 400, m_scaleBox));
    // Each preset carries its number as item data. The fit entries below carry none, and that is
    // how the searches tell the two kinds apart.
    for (int percent : {25, 50, 75, 100, 150, 200, 300})
        m_scaleBox->addItem(QString::number(percent) + QLatin1Char('%'), percent);
    for (const QString &fit : {kWidth, kHeight, kWindow})
        m_scaleBox->addItem(fit);
    // Index 3 is the 100% preset. It is chosen before the signals are connected, so building the
    // box does not touch the zoom of a slide.
    m_scaleBox->setCurrentIndex(3);
    // The tool bar owns the box once it is placed; the window keeps only a guarded pointer.
    ui->viewToolBar->insertWidget(ui->actionZoomIn, m_scaleBox);
    setZoomBox(m_scaleBox);
    connect(m_scaleBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &WhiteBoardWindow::scaleComboBoxIndexChanged);
    connect(m_scaleBox, &QComboBox::editTextChanged, this, &WhiteBoardWindow::scaleComboBoxTextChanged);

    // The three actions share one slot, which tells them apart by sender(); the fit actions below
    // do the same.
    for (QAction *action : {ui->actionZoomIn, ui->actionZoomOut, ui->actionScaleOneToOne})
        connect(action, &QAction::triggered, this, &WhiteBoardWindow::zoom);
    for (QAction *action : {ui->actionFitToWindow, ui->actionFitToWidth, ui->actionFitToHeight})
        connect(action, &QAction::triggered, this, &WhiteBoardWindow::fitToWindow);
    connect(ui->actionShow_Grid, &QAction::triggered, this, &WhiteBoardWindow::showGrid);
    connect(ui->actionSet_Canvas_Size, &QAction::triggered, this, &WhiteBoardWindow::setCanvasSize);
    connect(ui->actionReset, &QAction::triggered, this, &WhiteBoardWindow::resetSettings);
    connect(ui->actionListen, &QAction::triggered, this, &WhiteBoardWindow::listenForClients);
    connect(ui->actionConnect_to_server, &QAction::triggered, this, &WhiteBoardWindow::connectToLocalHost);
}

// The factor that brings the slide's right edge into the viewport, less a margin of 21 pixels, or
// 11 when the vertical scroll bar is shown. A slide 1000 wide in a viewport 821 wide gives (821 -
// 21) / 1000 = 0.8 without the bar.
qreal WhiteBoardWindow::fitWidthFactor(const QRectF &slide, const QRectF &viewport, bool verticalBarShown)
{
    // A slide without width would divide by zero; it keeps its natural size instead.
    if (slide.right() <= 0)
        return 1.0;
    return (viewport.right() - (verticalBarShown ? 11 : 21)) / slide.right();
}

// The same for the bottom edge, with margins of 20 and 10 pixels: a slide 500 high in a viewport
// 420 high gives 400 / 500 = 0.8 without a horizontal bar.
qreal WhiteBoardWindow::fitHeightFactor(const QRectF &slide, const QRectF &viewport, bool horizontalBarShown)
{
    if (slide.bottom() <= 0)
        return 1.0;
    return (viewport.bottom() - (horizontalBarShown ? 10 : 20)) / slide.bottom();
}

// Fills all three factors or, without a slide or a view, none of them, so callers must check the
// result. The window factor is the smaller of the two, since only that one lets both sides fit:
// 0.8 for the width and 0.6 for the height give 0.6.
bool WhiteBoardWindow::fitFactors(qreal *width, qreal *height, qreal *window) const
{
    GraphicsScene *slide = currentScene();
    GraphicsView *view = slide ? slide->firstView() : nullptr;
    if (!view)
        return false;
    const QRectF slideRect = slide->sceneRect();
    const QRectF viewport(view->viewport()->rect());
    *width = fitWidthFactor(slideRect, viewport, view->verticalScrollBar()->isVisible());
    *height = fitHeightFactor(slideRect, viewport, view->horizontalScrollBar()->isVisible());
    *window = *width < *height ? *width : *height;
    return true;
}

// Zooms by moving the selection in the scale box, not by setting the slide's zoom: the change of
// index runs scaleComboBoxIndexChanged, which applies it. The fit entries are taken out for the
// search and put back at the end. Without data they read as 0, so the search for a smaller step,
// which starts from the end, would stop at one of them at once.
void WhiteBoardWindow::zoom()
{
    GraphicsScene *slide = currentScene();
    if (!slide || !m_scaleBox)
        return;
    GraphicsView *view = slide->firstView();
    for (int i = 0; i < 3; ++i)
        removeLastZoomItem();
    // Read after the removal, so it is the number in the text the box shows at this point.
    const int value = percentFromText(m_scaleBox->currentText());
    const QObject *from = sender();
    WhiteBoardWindowForm *ui = m_ui.get();
    int i = 3;
    if (from == ui->actionZoomIn) {
        // The first preset above the value is the next step: a typed 120 goes to 150. From 300 up
        // nothing is larger, i ends at count() and the zoom stays.
        for (i = 0; i < m_scaleBox->count(); ++i) {
            if (m_scaleBox->itemData(i).toInt() > value)
                break;
        }
        if (i < m_scaleBox->count())
            m_scaleBox->setCurrentIndex(i);
    } else if (from == ui->actionZoomOut) {
        // Below the smallest preset (a typed 15 %) there is no smaller step: the zoom stays.
        for (i = m_scaleBox->count() - 1; i >= 0; --i) {
            if (m_scaleBox->itemData(i).toInt() < value)
                break;
        }
        if (i >= 0 && m_scaleBox->currentIndex() >= 0)
            m_scaleBox->setCurrentIndex(i);
    } else if (from == ui->actionScaleOneToOne) {
        const int index = m_scaleBox->findText(QStringLiteral("100%"), Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (index >= 0)
            m_scaleBox->setCurrentIndex(index);
    }
    if (view) {
        // The slide starts at 0, 0, so centring there scrolls the view to its top left corner.
        view->setSceneRect(slide->sceneRect());
        view->centerOn(0, 0);
    }
    for (const QString &fit : {kWidth, kHeight, kWindow})
        addZoomItem(fit, QVariant());
    updateActions();
}

// Works the other way round from scaleComboBoxIndexChanged: the slide's stored state picks the
// entry. A fit mode is looked up by its text, a plain zoom by its percentage, so 1.5 becomes 150
// and selects index 4. A zoom that matches no preset, such as 1.2, leaves the box as it is.
void WhiteBoardWindow::showSlideZoom(const GraphicsScene *slide)
{
    if (!m_scaleBox)
        return;
    const QString mode = slide->fitMode();
    int index = -1;
    if (isFitEntry(mode)) {
        index = m_scaleBox->findText(mode, Qt::MatchExactly | Qt::MatchCaseSensitive);
    } else {
        const qreal percent = slide->zoom() * 100.0;
        for (int i = 0; i < m_scaleBox->count() && index < 0; ++i) {
            const QVariant data = m_scaleBox->itemData(i);
            // isValid() passes over the fit entries, and the fuzzy comparison allows for rounding
            // in the multiplication by 100.
            if (data.isValid() && qFuzzyCompare(data.toReal(), percent))
                index = i;
        }
    }
    if (index < 0)
        return;
    // The slide keeps its zoom and scroll position: the entry only shows them.
    const QSignalBlocker blocker(m_scaleBox);
    m_scaleBox->setCurrentIndex(index);
}

// Sets the two zoom actions by position in the box: at the last entry there is no step up, at the
// first none down, and at 100% both are open. At other entries both actions keep their state.
void WhiteBoardWindow::updateZoomActions()
{
    if (!m_scaleBox || m_scaleBox->count() == 0)
        return;
    const int index = m_scaleBox->currentIndex();
    QAction *in = m_ui->actionZoomIn;
    QAction *out = m_ui->actionZoomOut;
    if (index == m_scaleBox->count() - 1) {
        out->setEnabled(true);
        in->setEnabled(false);
    } else if (index == 0) {
        out->setEnabled(false);
        in->setEnabled(true);
    } else if (index > 0 && m_scaleBox->itemData(index).toReal() == 100.0) {
        out->setEnabled(true);
        in->setEnabled(true);
    }
}

// Applies an entry to the current slide, both when the selection changes and when resizeEvent
// calls it for a new window size. A fit entry is worked out from the viewport and remembered as
// the slide's fit mode; a preset clears that mode and scrolls back to the top left.
void WhiteBoardWindow::scaleComboBoxIndexChanged(int index)
{
    GraphicsScene *slide = currentScene();
    if (!slide || !m_scaleBox || index < 0 || index >= m_scaleBox->count())
        return;
    const QString text = m_scaleBox->itemText(index);
    qreal sx = 1, sy = 1, window = 1;
    if (isFitEntry(text)) {
        if (!fitFactors(&sx, &sy, &window))
            return;
        slide->setZoom(text == kWindow ? window : text == kWidth ? sx : sy);
        slide->setFitMode(text);
        return;
    }
    slide->setZoom(m_scaleBox->itemData(index).toReal() / 100.0);
    slide->setFitMode(QString());
    if (GraphicsView *view = slide->firstView()) {
        view->setSceneRect(slide->sceneRect());
        view->centerOn(0, 0);
    }
}

// Runs for typed text and for a chosen entry alike. Fit texts are left to
// scaleComboBoxIndexChanged, as they would read as 0 here. While m_switchingSlide is up, a change
// of text belongs to the switch and must not alter the slide's zoom.
void WhiteBoardWindow::scaleComboBoxTextChanged(const QString &text)
{
    GraphicsScene *slide = currentScene();
    if (!slide || m_switchingSlide || isFitEntry(text))
        return;
    const int value = percentFromText(text);
    m_ui->actionZoomIn->setEnabled(true);
    m_ui->actionZoomOut->setEnabled(true);
    slide->setZoom(value / 100.0);
}

// Sets the slide's zoom directly and then lets the box follow, the reverse of zoom(). A call that
// comes from none of the three actions changes nothing.
void WhiteBoardWindow::fitToWindow()
{
    Document *slide = currentDocument();
    if (!slide || !slide->view() || !m_scaleBox)
        return;
    qreal sx = 1, sy = 1, window = 1;
    if (!fitFactors(&sx, &sy, &window))
        return;
    const QObject *from = sender();
    QString mode;
    if (from == m_ui->actionFitToWindow) {
        slide->setZoom(window);
        mode = kWindow;
    } else if (from == m_ui->actionFitToWidth) {
        slide->setZoom(sx);
        mode = kWidth;
    } else if (from == m_ui->actionFitToHeight) {
        slide->setZoom(sy);
        mode = kHeight;
    } else {
        return;
    }
    slide->setFitMode(mode);
    const int index = m_scaleBox->findText(mode, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0) {
        // The fit is applied already; the entry only shows it.
        const QSignalBlocker blocker(m_scaleBox);
        m_scaleBox->setCurrentIndex(index);
    }
}

// A fit depends on the viewport, so it is worked out again for each new size; a percentage does
// not and stays.
void WhiteBoardWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    if (m_scaleBox && !m_closing && isFitEntry(m_scaleBox->currentText()))
        scaleComboBoxIndexChanged(m_scaleBox->currentIndex());
}

void WhiteBoardWindow::showGrid(bool on)
{
    GraphicsScene *slide = currentScene();
    if (!slide)
        return;
    slide->setGridVisible(on);
    slide->update(slide->sceneRect());
}

void WhiteBoardWindow::setCanvasSize()
{
    GraphicsScene *slide = currentScene();
    if (!slide)
        return;
    ResizeCanvasDialog dialog(slide, slide->sceneRect().size().toSize());
    dialog.setWindowFlags(dialog.windowFlags() | Qt::WindowStaysOnTopHint);
    // The dialog lives on the stack, so exec() must be done with it before it returns.
    WbDialogSeam::instance()->exec(&dialog);
    update();
}

void WhiteBoardWindow::resetSettings()
{
    if (!currentDocument())
        return;
    ResetDialog dialog(m_owner, this);
    dialog.setWindowFlags(dialog.windowFlags() | Qt::WindowStaysOnTopHint);
    WbDialogSeam::instance()->exec(&dialog);
}

// The peer gets a raw pointer while the window's smart pointer keeps the callback, so the callback
// must live as long as the peer uses it. The same holds for connectToLocalHost.
void WhiteBoardWindow::listenForClients()
{
    if (m_peerToPeer)
        m_peerToPeer->setCallback(m_localCallback.get());
}

void WhiteBoardWindow::connectToLocalHost()
{
    if (m_peerToPeer)
        m_peerToPeer->setReadCallback(m_localCallback.get());
}

void WhiteBoardWindow::setToolCursor(int tool, int style)
{
    if (m_closing || !m_workbookBar)
        return;
    const ShapeRow::Cursor image = cursorFor(tool, style);
    QPixmap picture;
    if (image.path)
        picture.load(QLatin1String(image.path));
    // Covers both a tool without an image and an image that failed to load. The owner's cursor is
    // reset only on this path.
    if (picture.isNull()) {
        m_workbookBar->setCursor(Qt::ArrowCursor);
        if (m_owner)
            m_owner->setCursor(Qt::ArrowCursor);
        return;
    }
    // Fitted into 24 by 24 with its proportions kept, so 48 by 32 becomes 24 by 16. The hot spot
    // is not scaled along: the table must give it in pixels of the final picture.
    if (image.scaled)
        picture = picture.scaled(24, 24, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    m_workbookBar->setCursor(QCursor(picture, image.hotSpot.x(), image.hotSpot.y()));
}

} // namespace KR
