/*
 * Runs the annotation tool's small button window and one WhiteBoard canvas per screen, kept in
 * m_canvases by screen number. Most drawing buttons are wired straight to the canvases; colour,
 * pen width, saving and loading pass through slots here. Taking a picture has two halves:
 * SlotCaptureRequest() hides the toolbar and emits SignalCaptureRequest, and SlotCaptureConfirm()
 * later receives the pictures by screen number, writes a pending save, shows the toolbar again and
 * gives the pictures to the canvases. Font, colour, width and window place are kept in the
 * engine's settings when there is an engine.
 */
#include "sharingclient/annotation/annotationtoolbar.h"

#include "app/core/kr.h"
#include "app/core/krfilewriter.h"
#include "app/core/krlog.h"
#include "app/desktop/windowflags.h"
#include "sharingclient/annotation/annotationenvironment.h"
#include "sharingclient/annotation/menutoolbutton.h"
#include "sharingclient/annotation/whiteboard.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QSettings>
#include <QtCore/QTimer>
#include <QtGui/QCloseEvent>
#include <QtGui/QImageWriter>
#include <QtGui/QPainter>
#include <QtWidgets/QAction>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QMenu>
#include <QtWidgets/QToolButton>

#include <algorithm>

namespace Annotation {

namespace {

const char KeyFont[] = "mem_font_annotate";
const char KeyColor[] = "mem_color_annotate";
const char KeyWidth[] = "mem_width_annotate";
const char KeyGeometry[] = "mem_geometry_annotate";
const char WindowIcon[] = ":Images/Resources/quillmark-new-logo2.png";
const int ToolbarWidth = 58;
// Top of the pen-width box. The seven button rows add 24 + 25 + 24 + 24 + 25 + 25 + 24 = 171 to
// m_rowPosition's starting value, so a change of row heights must be matched here.
const int PenWidthRow = 173;
const int PenWidthRowHeight = 25;

} // namespace

AnnotationToolbar::AnnotationToolbar(CAnnotationEngine *engine, QWidget *parent)
    : QWidget(parent), m_engine(engine), m_prefix(tr("Annotation")),
      m_font(QStringLiteral("times new roman,utopia"), 18), m_loadPath(Kr::userDataPath()),
      m_workingDirectory(Kr::userDataPath())
{
    registerAnnotateScreenCaptureHash();
    // Read before anything is built, since penWidthIndex() picks the first shown width from
    // m_penWidth.
    readSettings();

    Environment *env = Environment::instance();
    m_primaryScreen = env->primaryScreen();
    // The primary canvas comes before the buttons and later draws the pen-width previews; its
    // buttons are connected further down, once they exist.
    WhiteBoard *primary = createCanvas(m_primaryScreen, true);

    m_centralWidget = new QWidget(this);
    m_centralWidget->setObjectName(QStringLiteral("centralWidget"));

    // Queued, so these slots run from the event loop after the canvas has finished the code that
    // emitted the signal.
    connect(primary, &WhiteBoard::SignalWhiteBoardVisible, this, &AnnotationToolbar::SlotWhiteBoardVisible,
            Qt::QueuedConnection);
    connect(primary, &WhiteBoard::SignalCaptureRequest, this, &AnnotationToolbar::SlotCaptureRequest,
            Qt::QueuedConnection);

    m_toggleScreenBoard = addButton(QStringLiteral("ToggleScreenBoardButton"), 2, m_rowPosition, 24,
                                    QStringLiteral("monitor_brush.png"), tr("Draw On Screen"));
    m_toggleWhiteBoard = addButton(QStringLiteral("ToggleWhiteBoardButton"), 29, m_rowPosition, 24,
                                   QStringLiteral("document_plain_new.png"), tr("Draw On White Board"));
    // Goes through the toolbar rather than straight to the canvases, because SlotBackgroundImage()
    // may first have to emit SignalHideTq4Now.
    connect(m_toggleScreenBoard, &QToolButton::clicked, this, &AnnotationToolbar::SlotBackgroundImage);
    m_rowPosition += 24;

    m_saveButton = addMenuButton(QStringLiteral("SaveBGButton"), 2, m_rowPosition, 25, QStringLiteral("camera2.png"),
                                 tr("Save Annotation"));
    m_loadButton = addMenuButton(QStringLiteral("LoadBGButton"), 29, m_rowPosition, 25,
                                 QStringLiteral("folder_blue.png"), tr("Load Annotation"));
    connect(m_saveButton, &MenuToolButton::signalMenuButtonPressed, this, &AnnotationToolbar::SlotSaveFile);
    connect(m_saveButton, &MenuToolButton::signalMenuDropdownPressed, this, &AnnotationToolbar::SlotSaveFileMenu);
    connect(m_loadButton, &MenuToolButton::signalMenuButtonPressed, this, &AnnotationToolbar::SlotLoadFileDialog);
    connect(m_loadButton, &MenuToolButton::signalMenuDropdownPressed, this,
            &AnnotationToolbar::SlotLoadFileListMenu);
    m_rowPosition += 25;

    m_clearAll = addButton(QStringLiteral("ClearAllButton"), 2, m_rowPosition, 24, QStringLiteral("garbage.png"),
                           tr("Clear All"));
    m_delete = addButton(QStringLiteral("DeleteButton"), 29, m_rowPosition, 24, QStringLiteral("undo.png"),
                         tr("Delete"));
    m_rowPosition += 24;

    m_penColor = addButton(QStringLiteral("NewPenColorButton"), 2, m_rowPosition, 24,
                           QStringLiteral("colorwheel.png"), tr("Set Pen Color"));
    m_text = addButton(QStringLiteral("TextButton"), 29, m_rowPosition, 24, QStringLiteral("texttype.png"),
                       tr("Add Text"));
    // Slots run in the order they were connected: first the colour is chosen, then the pen-width
    // box is built again with new previews.
    connect(m_penColor, &QToolButton::clicked, this, &AnnotationToolbar::SlotShowPenColorDialog);
    connect(m_penColor, &QToolButton::clicked, this, &AnnotationToolbar::SlotDrawComboBox);
    m_rowPosition += 24;

    m_scribble = addButton(QStringLiteral("ScribbleButton"), 2, m_rowPosition, 25,
                           QStringLiteral("graph_edge_curved.png"), tr("Draw Freehand"));
    m_line = addButton(QStringLiteral("LineButton"), 29, m_rowPosition, 25, QStringLiteral("graph_edge.png"),
                       tr("Draw Straight Lines"));
    m_rowPosition += 25;

    m_arrow = addButton(QStringLiteral("ArrowButton"), 2, m_rowPosition, 25,
                        QStringLiteral("graph_edge_directed.png"), tr("Draw Pointing Arrow"));
    m_highlighter = addButton(QStringLiteral("HighlighterButton"), 29, m_rowPosition, 25,
                              QStringLiteral("Highlighter.png"), tr("Highlight"));
    m_rowPosition += 25;

    m_ellipse = addButton(QStringLiteral("EllipseButton"), 2, m_rowPosition, 24, QStringLiteral("shape_ellipse.png"),
                          tr("Draw Ellipse/Circle"));
    m_rectangle = addButton(QStringLiteral("RectangleButton"), 29, m_rowPosition, 24,
                            QStringLiteral("shape_rectangle.png"), tr("Draw Rectangle/Square"));
    m_rowPosition += 24;
    connectCanvasButtons(primary);

    m_penWidths = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 15, 20, 25, 30};
    buildPenWidthComboBox();

    // Only now, as createCanvas() connects secondary canvases to buttons that must exist.
    const QList<QRect> screens = env->screenGeometries();
    for (int screen = 0; screen < screens.size(); ++screen) {
        if (screen != m_primaryScreen)
            createCanvas(screen, false);
    }

    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint);
    setObjectName(QStringLiteral("AnnotationToolBar"));
    setWindowIcon(QIcon(QString::fromLatin1(WindowIcon)));
    setWindowTitle(QStringLiteral(" "));
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    const QSize size(ToolbarWidth, m_rowPosition + PenWidthRowHeight);
    setMinimumSize(size);
    setMaximumSize(size);
    resize(minimumSizeHint().expandedTo(size));
    m_centralWidget->setGeometry(QRect(QPoint(0, 0), size));
}

// The settings are saved while the members are intact. m_canvases is emptied before the canvases
// are deleted, so a lookup during their destruction finds no half-deleted canvas.
AnnotationToolbar::~AnnotationToolbar()
{
    writeSettings();
    const QList<WhiteBoard *> canvases = m_canvases.values();
    m_canvases.clear();
    qDeleteAll(canvases);
}

// Places a button at fixed coordinates; no layout is used. The callers use x 2 and 29 for the two
// columns, so at 28 pixels wide the right one ends at 57, inside the toolbar's 58.
QToolButton *AnnotationToolbar::addButton(const QString &name, int x, int y, int h, const QString &icon,
                                          const QString &toolTip)
{
    auto *button = new QToolButton(m_centralWidget);
    button->setObjectName(name);
    button->setGeometry(x, y, 28, h);
    button->setIcon(QIcon(QStringLiteral(":/Images/Resources/") + icon));
    button->setIconSize(QSize(32, 32));
    button->setAutoRaise(true);
    button->setToolTip(toolTip);
    return button;
}

MenuToolButton *AnnotationToolbar::addMenuButton(const QString &name, int x, int y, int h, const QString &icon,
                                                 const QString &toolTip)
{
    auto *button = new MenuToolButton(m_centralWidget, QStringLiteral(":/Images/Resources/") + icon);
    button->setObjectName(name);
    button->setGeometry(x, y, 28, h);
    button->setIconSize(QSize(25, 20));
    button->setAutoRaise(true);
    button->setToolTip(toolTip);
    button->setMenuArrowEnabled(true);
    return button;
}

// Makes the tool buttons act on this canvas too, so a click reaches the canvases of all screens.
// Call it once per canvas: a second call would double the connections, and each click would act
// twice. Qt drops the connections when a canvas is deleted.
void AnnotationToolbar::connectCanvasButtons(WhiteBoard *canvas)
{
    connect(m_toggleWhiteBoard, &QToolButton::clicked, canvas, &WhiteBoard::SlotBackgroundPlain);
    connect(m_clearAll, &QToolButton::clicked, canvas, &WhiteBoard::SlotClearAll);
    connect(m_delete, &QToolButton::clicked, canvas, &WhiteBoard::SlotDeleteShape);
    connect(m_text, &QToolButton::clicked, canvas, &WhiteBoard::DrawText);
    connect(m_scribble, &QToolButton::clicked, canvas, &WhiteBoard::DrawFreeHand);
    connect(m_line, &QToolButton::clicked, canvas, &WhiteBoard::drawStraightLine);
    connect(m_arrow, &QToolButton::clicked, canvas, &WhiteBoard::DrawArrow);
    connect(m_highlighter, &QToolButton::clicked, canvas, &WhiteBoard::drawHighLight);
    connect(m_ellipse, &QToolButton::clicked, canvas, &WhiteBoard::drawEllipse);
    connect(m_rectangle, &QToolButton::clicked, canvas, &WhiteBoard::SlotDrawRectangle);
}

// Builds the canvas for one screen and puts it in m_canvases, replacing an earlier one. A
// secondary canvas gets its screen's top left as offset and is connected to the buttons here; for
// the primary the constructor does the connecting.
WhiteBoard *AnnotationToolbar::createCanvas(int screen, bool primary)
{
    auto *canvas = new WhiteBoard(m_engine, this, primary);
    canvas->setWindowIcon(QIcon(QString::fromLatin1(WindowIcon)));
    if (!primary) {
        const QList<QRect> screens = Environment::instance()->screenGeometries();
        if (screen >= 0 && screen < screens.size())
            canvas->SetScreenOffset(screens.at(screen).topLeft());
        connectCanvasButtons(canvas);
    }
    // value() gives null for a new screen number, and deleting null does nothing. insert() must
    // follow at once, as the old pointer is now dangling.
    delete m_canvases.value(screen);
    m_canvases.insert(screen, canvas);
    return canvas;
}

// Null before the constructor has made the canvas and once the destructor has cleared m_canvases;
// in between, ShowToolbar() and the slots rely on it being there.
WhiteBoard *AnnotationToolbar::primaryCanvas() const
{
    return m_canvases.value(m_primaryScreen);
}

void AnnotationToolbar::initPen(QPen &pen) const
{
    pen.setColor(m_color);
    pen.setWidth(m_penWidth);
    pen.setStyle(Qt::SolidLine);
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(Qt::MiterJoin);
}

// Row of the current width in the combo box. Width 10 gives 9; a width outside the list, such as
// 12, gives 14, the row of the "..." entry.
int AnnotationToolbar::penWidthIndex() const
{
    const int index = m_penWidths.indexOf(m_penWidth);
    return index < 0 ? m_penWidths.size() : index;
}

void AnnotationToolbar::buildPenWidthComboBox()
{
    delete m_penWidthBox;
    m_penWidthBox = new QComboBox(m_centralWidget);
    m_penWidthBox->setGeometry(0, PenWidthRow, ToolbarWidth, PenWidthRowHeight);
    WhiteBoard *primary = primaryCanvas();
    for (int i = 0; i < m_penWidths.size(); ++i) {
        const int width = m_penWidths.at(i);
        m_penWidthBox->setIconSize(QSize(30, i + width));
        m_penWidthBox->addItem(primary ? QIcon(primary->penPreview(width)) : QIcon(), QString());
    }
    // Its index equals m_penWidths.size(), by which SlotIndexToPenWidth() and penWidthIndex() know
    // it.
    m_penWidthBox->addItem(QStringLiteral("..."));
    // activated comes only from the user, so the setCurrentIndex() below cannot open the width
    // dialog.
    connect(m_penWidthBox, QOverload<int>::of(&QComboBox::activated), this, &AnnotationToolbar::SlotIndexToPenWidth);
    m_penWidthBox->setCurrentIndex(penWidthIndex());
    m_penWidthBox->show();
    share(m_penWidthBox, true);
}

// Tells the engine to start or stop sharing a window, by its native id; without an engine nothing
// happens. For short-lived menus and dialogs the callers switch it on before running and off again
// before the object goes.
void AnnotationToolbar::share(QWidget *window, bool on)
{
    if (m_engine && window)
        m_engine->shareWindow(window->effectiveWinId(), on);
}

// Takes over each stored value that can be read; a missing or malformed one leaves the member as
// it was.
void AnnotationToolbar::readSettings()
{
    QSettings *settings = m_engine ? m_engine->settings() : nullptr;
    if (!settings)
        return;
    const QString fontText = settings->value(QLatin1String(KeyFont)).toString();
    if (!fontText.isEmpty()) {
        QFont font;
        if (font.fromString(fontText))
            m_font = font;
        else
            settings->setValue(QLatin1String(KeyFont), QString());
    }
    bool ok = false;
    const QString colorText = settings->value(QLatin1String(KeyColor)).toString();
    // The colour is stored as a decimal number of its 32 ARGB bits. Opaque red is 4294901760, more
    // than an int holds, hence the 64-bit conversion.
    const qlonglong rgba = colorText.toLongLong(&ok, 10);
    if (!colorText.isEmpty() && ok)
        m_color = QColor::fromRgba(QRgb(rgba));
    const QString widthText = settings->value(QLatin1String(KeyWidth)).toString();
    const int width = widthText.toInt(&ok, 10);
    if (!widthText.isEmpty() && ok && width > 0)
        m_penWidth = width;
}

// The window place is not written here because hideToolbar() stores it while the window is
// visible.
void AnnotationToolbar::writeSettings()
{
    QSettings *settings = m_engine ? m_engine->settings() : nullptr;
    if (!settings)
        return;
    settings->setValue(QLatin1String(KeyFont), m_font.toString());
    settings->setValue(QLatin1String(KeyColor), qint64(m_color.rgba()));
    settings->setValue(QLatin1String(KeyWidth), m_penWidth);
}

// With force the work is done even when the toolbar already has the wanted state. Showing brings
// up the primary canvas and shares both windows; the toolbar itself is shown by restoreToolbar(),
// once SlotCaptureConfirm() runs. Hiding goes through resetAnnotation().
void AnnotationToolbar::ShowToolbar(bool show, bool force)
{
    if (force)
        emit SignalHideTq4Now();
    else if (show == isVisible())
        return;
    if (!show) {
        resetAnnotation(true);
        return;
    }
    WhiteBoard *primary = primaryCanvas();
    primary->showCanvas(true);
    if (m_engine) {
        m_engine->shareWindow(primary->effectiveWinId(), true);
        m_engine->shareWindow(effectiveWinId(), true);
    }
}

void AnnotationToolbar::SlotToggleToolbar()
{
    ShowToolbar(isHidden(), false);
}

// Hiding comes first and stores the window place; then the primary canvas is reset, with clear
// handed on, and listeners learn that annotation is over.
void AnnotationToolbar::resetAnnotation(bool clear)
{
    hideToolbar(true);
    primaryCanvas()->resetCanvas(clear);
    emit SignalAnnotationVisible(false);
}

// The window is still visible while it handles this event, so hideToolbar() can store its place.
void AnnotationToolbar::closeEvent(QCloseEvent *event)
{
    event->accept();
    resetAnnotation(true);
}

void AnnotationToolbar::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    emit SignalVisiblityChanged();
}

void AnnotationToolbar::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    emit SignalVisiblityChanged();
}

// Force only passes the early return. The place is stored just when the window is visible, so
// hiding a hidden toolbar keeps the stored one.
void AnnotationToolbar::hideToolbar(bool force)
{
    if (!force && !isVisible())
        return;
    if (isVisible()) {
        if (QSettings *settings = m_engine ? m_engine->settings() : nullptr)
            settings->setValue(QLatin1String(KeyGeometry), saveGeometry());
    }
    hide();
}

void AnnotationToolbar::restoreToolbar(bool force)
{
    if (!force && isVisible())
        return;
    // The flags first: setting them again re-creates the window, which must not undo the place.
    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint);
    if (QSettings *settings = m_engine ? m_engine->settings() : nullptr) {
        const QByteArray geometry = settings->value(QLatin1String(KeyGeometry)).toByteArray();
        if (!geometry.isEmpty())
            restoreGeometry(geometry);
    }
    // Over the full-screen canvas, which takes the focus as it comes up.
    KrWindowFlags::keepAbove(this, primaryCanvas());
    // Checked once shown, when the frame around the window is known: a place on a screen that
    // is gone comes back to the top left.
    showNormal();
    const QPoint corner = frameGeometry().topLeft();
    if (corner.x() < 0 || corner.y() < 0)
        move(0, 0);
    raise();
    activateWindow();
}

// The toolbar is hidden before the request goes out, to keep it out of the picture;
// SlotCaptureConfirm() brings it back.
void AnnotationToolbar::SlotCaptureRequest()
{
    hideToolbar(true);
    const int screenCount = Environment::instance()->screenGeometries().size();
    if (m_canvases.size() != screenCount) {
        // Screens came or went: every other screen gets a fresh canvas, and canvases of screens
        // that are gone are dropped so that loading splits a picture over the screens there are.
        const QList<int> numbers = m_canvases.keys();
        // With the primary on 0 and screens going from three to two, canvas 2 is deleted here and
        // canvas 1 is replaced below. The loop runs over a copied key list, so take() can change
        // m_canvases meanwhile.
        for (int number : numbers) {
            if (number != m_primaryScreen && number >= screenCount)
                delete m_canvases.take(number);
        }
        for (int screen = 0; screen < screenCount; ++screen) {
            if (screen != m_primaryScreen)
                createCanvas(screen, false);
        }
    }
    emit SignalCaptureRequest();
}

void AnnotationToolbar::SlotCaptureConfirm(AnnotateScreenCaptureHash captures)
{
    if (m_savePending) {
        // Cleared before writing, so one request leads to one attempt; a failed save is reported
        // but not repeated with the next capture.
        m_savePending = false;
        writePendingSave(captures);
    }
    restoreToolbar(true);
    QList<int> numbers = captures.keys();
    std::sort(numbers.begin(), numbers.end());
    for (int screen : qAsConst(numbers)) {
        WhiteBoard *canvas = m_canvases.value(screen);
        if (!canvas)
            continue;
        canvas->SlotCaptureConfirm(captures.value(screen));
        // Secondary canvases are switched to the picture here; the primary only receives it.
        if (!canvas->isPrimary())
            canvas->SlotBackgroundImage();
    }
    emit SignalAnnotationVisible(true);
}

// Follows the primary canvas: the drawing controls work only while it is visible, and the canvases
// of the other screens appear and vanish with it. The board, save and load buttons are left
// enabled.
void AnnotationToolbar::SlotWhiteBoardVisible(bool visible)
{
    emit SignalAnnotationVisible(visible);
    for (QWidget *control : std::initializer_list<QWidget *>{m_clearAll, m_delete, m_penColor, m_text, m_scribble,
                                                             m_line, m_arrow, m_highlighter, m_ellipse, m_rectangle,
                                                             m_penWidthBox})
        control->setEnabled(visible);
    Environment *env = Environment::instance();
    const QList<QRect> screens = env->screenGeometries();
    for (int screen = 0; screen < screens.size(); ++screen) {
        WhiteBoard *canvas = m_canvases.value(screen);
        if (!canvas || canvas->isPrimary())
            continue;
        if (visible) {
            // Ten pixels inside the screen, so that full-screen showing picks this one: for a
            // screen at (1920, 0) the canvas first goes to (1930, 10).
            canvas->move(screens.at(screen).topLeft() + QPoint(10, 10));
            env->showFullScreen(canvas);
        } else {
            canvas->hide();
        }
    }
}

// SignalHideTq4Now goes out only while the primary canvas is hidden, and before any canvas is
// changed.
void AnnotationToolbar::SlotBackgroundImage()
{
    if (!primaryCanvas()->isVisible())
        emit SignalHideTq4Now();
    const QList<WhiteBoard *> canvases = m_canvases.values();
    for (WhiteBoard *canvas : canvases)
        canvas->SlotBackgroundImage();
}

void AnnotationToolbar::SlotDrawComboBox()
{
    buildPenWidthComboBox();
}

// Index 10 gives width 15; index 14, just past the fourteen widths, asks the user. A width of 0
// changes nothing.
void AnnotationToolbar::SlotIndexToPenWidth(int index)
{
    if (index < 0 || index > m_penWidths.size())
        return;
    int width = 0;
    if (index < m_penWidths.size())
        width = m_penWidths.at(index);
    else
        width = primaryCanvas()->ShowPenWidthDialog();
    if (width == 0)
        return;
    const QList<WhiteBoard *> canvases = m_canvases.values();
    for (WhiteBoard *canvas : canvases)
        canvas->SlotSetPenWidth(width);
}

// The dialog starts with the primary canvas's colour, and the choice goes to the canvases of all
// screens. A cancelled dialog returns an invalid colour, and the old one stays.
void AnnotationToolbar::SlotShowPenColorDialog()
{
    const QColor color = Environment::instance()->getColor(primaryCanvas()->GetPenColor(), this);
    if (!color.isValid())
        return;
    const QList<WhiteBoard *> canvases = m_canvases.values();
    for (WhiteBoard *canvas : canvases)
        canvas->SetPenColor(color);
}

// --- Saving and loading ---

QString AnnotationToolbar::defaultSaveFileName() const
{
    // The time goes down to seconds, so two saves within the same second get the same name. Points
    // instead of colons keep the name valid on Windows.
    return QStringLiteral("%1/%2%3.png")
        .arg(m_workingDirectory, m_prefix,
             Environment::instance()->now().toString(QStringLiteral("_dd-MM-yy_hh.mm.ss")));
}

// Only prepares the save: the name is fixed now, and SlotCaptureConfirm() has the file written
// when the capture arrives.
void AnnotationToolbar::SlotSaveFile()
{
    m_saveFileName = defaultSaveFileName();
    m_savePending = true;
    QTimer::singleShot(SaveDelayMs, this, &AnnotationToolbar::SlotCaptureRequest);
}

void AnnotationToolbar::SlotSaveFileDialog()
{
    const QString initial = defaultSaveFileName();
    QFileDialog dialog(this, tr("Save Annotation To File"), initial, QStringLiteral("*.png"));
    dialog.setViewMode(QFileDialog::List);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.selectFile(initial);
    share(&dialog, true);
    const QStringList files = Environment::instance()->runFileDialog(&dialog);
    share(&dialog, false);
    if (files.isEmpty() || files.first().isEmpty())
        return;
    m_saveFileName = files.first();
    m_savePending = true;
    // The delay gives the closed dialog time to disappear from the screen before the capture.
    QTimer::singleShot(SaveDelayMs, this, &AnnotationToolbar::SlotCaptureRequest);
}

// Joins the pictures side by side in screen order and writes them as one PNG file; returns false
// after logging and reporting a failure. Screens of 1920x1080 and 1280x1024 give 3200x1080, with
// the second picture at x 1920 and 56 black rows below it.
bool AnnotationToolbar::writePendingSave(const AnnotateScreenCaptureHash &captures)
{
    QList<int> numbers = captures.keys();
    std::sort(numbers.begin(), numbers.end());
    int width = 0;
    int height = 0;
    for (int screen : qAsConst(numbers)) {
        width += captures.value(screen).width();
        height = qMax(height, captures.value(screen).height());
    }
    // A relative name is taken in the working directory, never in whatever the current folder is.
    const QString path = QDir(m_workingDirectory).absoluteFilePath(m_saveFileName);
    QString error;
    if (width <= 0 || height <= 0) {
        error = tr("No screen image was captured.");
    } else {
        QImage combined(width, height, QImage::Format_RGB32);
        combined.fill(Qt::black);
        QPainter painter(&combined);
        int x = 0;
        for (int screen : qAsConst(numbers)) {
            const QPixmap capture = captures.value(screen);
            painter.drawPixmap(x, 0, capture);
            x += capture.width();
        }
        // The painter must let go of the image before it is encoded.
        painter.end();
        KrFileWriter file(path, KrFileWriter::CallerTells);
        if (!file.device()) {
            error = file.errorString();
        } else {
            QImageWriter writer(file.device(), "PNG");
            if (!writer.write(combined)) {
                error = writer.errorString();
                file.cancel();
            } else if (!file.commit()) {
                error = file.errorString();
            }
        }
    }
    // An empty error text is the sign of success, so each failing branch must set one.
    if (error.isEmpty()) {
        KrLog::log(QStringLiteral("Annotation: saved %1").arg(path), 1);
        return true;
    }
    KrLog::log(QStringLiteral("Annotation: could not save %1: %2").arg(path, error), 1);
    Environment::instance()->reportError(this, tr("Save Annotation"),
                                         tr("The annotation could not be saved to %1: %2").arg(path, error));
    return false;
}

// The menu lives on the stack, which works because runMenu() returns only after it has closed and
// the chosen action has been triggered.
void AnnotationToolbar::SlotSaveFileMenu(QPoint pos)
{
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("saveBgButtonMenu"));
    menu.setTitle(tr("saveBgButtonMenu"));
    QAction *saveAs = menu.addAction(tr("Save As"));
    saveAs->setObjectName(QStringLiteral("actionSaveAs"));
    QFont bold = saveAs->font();
    bold.setBold(true);
    saveAs->setFont(bold);
    connect(saveAs, &QAction::triggered, this, &AnnotationToolbar::SlotSaveFileDialog);
    QAction *folder = menu.addAction(tr("Set Working Directory"));
    folder->setObjectName(QStringLiteral("actionSaveWorkFolder"));
    connect(folder, &QAction::triggered, this, &AnnotationToolbar::SlotDirectoryDialog);
    QAction *prefix = menu.addAction(tr("Set Filename Prefix"));
    prefix->setObjectName(QStringLiteral("actionFileNamePrefix"));
    connect(prefix, &QAction::triggered, this, &AnnotationToolbar::SlotFileNamePrefixDialog);
    share(&menu, true);
    Environment::instance()->runMenu(&menu, pos);
    share(&menu, false);
}

void AnnotationToolbar::SlotDirectoryDialog()
{
    QFileDialog dialog(this, tr("Choose Working Directory"), m_workingDirectory);
    dialog.setViewMode(QFileDialog::List);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly, true);
    share(&dialog, true);
    const QStringList folders = Environment::instance()->runFileDialog(&dialog);
    share(&dialog, false);
    if (!folders.isEmpty() && !folders.first().isEmpty())
        setWorkingDirectory(folders.first());
}

// Turns a path into an absolute one and makes sure the folder exists, creating missing parents
// too. A relative path is taken from the process's current folder. *absolute is written only on
// success, so callers can keep their old value.
bool AnnotationToolbar::resolveFolder(const QString &path, QString *absolute)
{
    QString folder = path;
    if (QFileInfo(folder).isRelative())
        folder = QDir::currentPath() + QDir::separator() + path;
    QDir dir(folder);
    if (!dir.exists() && !QDir().mkpath(folder))
        return false;
    if (!dir.exists())
        return false;
    *absolute = dir.absolutePath();
    return true;
}

bool AnnotationToolbar::setWorkingDirectory(const QString &path)
{
    // The folder is remembered as a full path; the process's current folder is left alone.
    QString folder;
    if (!resolveFolder(path, &folder)) {
        KrLog::log(QStringLiteral("Annotation: the working directory %1 cannot be created").arg(path), 1);
        return false;
    }
    m_workingDirectory = folder;
    return true;
}

// As in setWorkingDirectory(), a failure keeps the old folder, but here without a log entry.
bool AnnotationToolbar::setLoadPath(const QString &path)
{
    QString folder;
    if (!resolveFolder(path, &folder))
        return false;
    m_loadPath = folder;
    return true;
}

// A cancelled dialog or an empty text keeps the old prefix.
void AnnotationToolbar::SlotFileNamePrefixDialog()
{
    QString prefix;
    if (Environment::instance()->getText(this, tr("Enter File Prefix"), tr("Text:"), m_prefix, &prefix) &&
        !prefix.isEmpty())
        m_prefix = prefix;
}

void AnnotationToolbar::SlotLoadFileDialog()
{
    const QString file = Environment::instance()->getOpenFileName(
        this, tr("Load Annotation From File"), m_loadPath, QStringLiteral("Images: *.png *.gif *.jpg *.jpeg *.bmp"));
    if (file.isEmpty())
        return;
    // The file's folder becomes the dialog's starting place next time; the file is loaded even if
    // that fails.
    const QString folder = QFileInfo(file).absolutePath();
    if (folder != m_loadPath)
        setLoadPath(folder);
    m_loadedFile = file;
    loadAcrossCanvases();
}

void AnnotationToolbar::SlotSetNewLoadPath(const QString &path)
{
    if (!path.isEmpty())
        setLoadPath(QFileInfo(path).absoluteFilePath());
}

// Offers the image files of the working directory, sorted by name, and loads the chosen one. The
// suffix comparison is case-sensitive.
void AnnotationToolbar::SlotLoadFileListMenu(QPoint pos)
{
    const QDir dir(m_workingDirectory);
    if (!dir.exists())
        return;
    QMenu menu(this);
    menu.setTitle(tr("Working Directory"));
    static const QStringList suffixes{QStringLiteral(".png"), QStringLiteral(".gif"), QStringLiteral(".jpg"),
                                      QStringLiteral(".jpeg"), QStringLiteral(".bmp")};
    const QStringList entries = dir.entryList(QDir::Files, QDir::Name);
    for (const QString &name : entries) {
        const bool image = std::any_of(suffixes.begin(), suffixes.end(),
                                       [&name](const QString &suffix) { return name.endsWith(suffix); });
        if (image)
            menu.addAction(name);
    }
    const QMetaObject::Connection connection =
        connect(&menu, &QMenu::triggered, this, &AnnotationToolbar::SlotLoadFileSelected);
    share(&menu, true);
    Environment::instance()->runMenu(&menu, pos);
    share(&menu, false);
    disconnect(connection);
}

// Stores the bare file name, while SlotLoadFileDialog() stores the path the dialog returned;
// loadAcrossCanvases() passes on either form.
void AnnotationToolbar::SlotLoadFileSelected(QAction *action)
{
    if (!action)
        return;
    m_loadedFile = action->text().trimmed();
    loadAcrossCanvases();
}

// Spreads one picture over the canvases, in the order values() returns them. Each gets the summed
// widths of those before it as horizontal offset: after a first canvas 1920 wide the next one gets
// x 1920.
void AnnotationToolbar::loadAcrossCanvases()
{
    QPoint offset(0, 0);
    const QList<WhiteBoard *> canvases = m_canvases.values();
    for (WhiteBoard *canvas : canvases) {
        canvas->loadScreenImage(m_loadedFile, offset);
        offset.rx() += canvas->width();
    }
}

} // namespace Annotation

#include "moc_annotationtoolbar.cpp"
