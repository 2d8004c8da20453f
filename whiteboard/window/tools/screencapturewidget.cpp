/*
 * Runs a screen capture from placing the frame to delivering the picture. Mouse events on the
 * frame move it, while a grip's signal goes through resizeHandleMoved, which changes the geometry
 * and then places grips and buttons again. The accepting and saving actions share one path:
 * hideThenGrab hides the dialog and starts a timer, whose finishing slot calls grabRegion and
 * emits its own signal. The picture is stored in m_captured before that signal, so a receiver can
 * read it at once. Cancelling skips the timer and clears the picture.
 */
#include "whiteboard/window/tools/screencapturewidget.h"

#include "app/core/krlog.h"
#include "whiteboard/window/tools/resizehandle.h"

#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QScreen>
#include <QtWidgets/QPushButton>

namespace KR {

namespace {

// One grabber shared by all viewfinders, created empty on first use; while it is empty, grabRegion
// falls back to grabDesktop.
ScreenCaptureWidget::Grabber &grabber()
{
    static ScreenCaptureWidget::Grabber g;
    return g;
}

// Offsets of the buttons from the widget's right edge, in creation order.
constexpr int AcceptOffset = 35;
// An offset reaches the button's left side. Buttons are 22 pixels wide, so the step from 35 to 60
// leaves a gap of 3.
constexpr int CancelOffset = 60;
constexpr int RestoreOffset = 85;
constexpr int SaveInNewWorkbookOffset = 112;
constexpr int SaveAsBackgroundOffset = 137;

} // namespace

ScreenCaptureWidget::ScreenCaptureWidget(QWidget *parent, const QPoint &position)
    : QDialog(parent)
{
    // The size must be set before the buttons and grips are made, because both are placed from
    // rect().
    setGeometry(position.x(), position.y(), InitialSize, InitialSize);
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(Qt::FramelessWindowHint);
    setMouseTracking(true);
    setCursor(Qt::OpenHandCursor);
    createButtons();
    // Made after the buttons, the grips stack above them where a narrow viewfinder makes the two
    // overlap.
    createHandles();
}

// Grips and buttons are children: Qt deletes them with the widget.
ScreenCaptureWidget::~ScreenCaptureWidget() = default;

// The grabber is looked up at the moment of grabbing, so a change also affects a capture still
// waiting for its timer.
void ScreenCaptureWidget::setGrabber(Grabber g)
{
    grabber() = std::move(g);
}

QPixmap ScreenCaptureWidget::grabDesktop(const QRect &globalRect)
{
    // Without a display there is nothing to read: say so rather than hand back an empty picture
    // that would pass for a capture of a black screen.
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal")) {
        KrLog::log(QStringLiteral("WB: screen capture is not available on the %1 platform").arg(platform), 1);
        return QPixmap();
    }
    // The screen under the centre wins when the region spans several; the top-left corner and then
    // the primary screen are tried only if the centre lies on none.
    QScreen *screen = QGuiApplication::screenAt(globalRect.center());
    if (!screen)
        screen = QGuiApplication::screenAt(globalRect.topLeft());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    // An empty rectangle must stop here, since grabWindow takes a negative width or height to mean
    // everything up to the screen's edge.
    if (!screen || globalRect.isEmpty())
        return QPixmap();
    // Window 0 is the whole screen; the rectangle is given relative to that screen.
    const QPoint origin = screen->geometry().topLeft();
    // For a screen starting at (1920, 0), a region at (2000, 100) is asked for at (80, 100).
    return screen->grabWindow(0, globalRect.x() - origin.x(), globalRect.y() - origin.y(), globalRect.width(),
                              globalRect.height());
}

// Indexes outside 0 to 7 give null instead of reading past the array.
ResizeHandle *ScreenCaptureWidget::handle(int index) const
{
    return index >= 0 && index < int(m_handles.size()) ? m_handles[size_t(index)] : nullptr;
}

// --- Building -------------------------------------------------------------------------------------------

void ScreenCaptureWidget::createButtons()
{
    auto make = [this](const char *icon, const QString &tip) {
        auto *button = new QPushButton(this);
        button->setFlat(true);
        button->setCursor(Qt::ArrowCursor);
        button->setGeometry(0, 0, 22, 22);
        button->setIconSize(QSize(20, 20));
        button->setIcon(QIcon(QLatin1String(icon)));
        button->setToolTip(tip);
        // Return belongs to the accept button's own shortcut, not to a default button.
        button->setAutoDefault(false);
        return button;
    };
    m_acceptButton = make(":/wb/Resources/filesave.png", tr("Accept (Return)"));
    m_acceptButton->setShortcut(QKeySequence(Qt::Key_Return));
    connect(m_acceptButton, &QPushButton::clicked, this, &ScreenCaptureWidget::accept);
    m_cancelButton = make(":/wb/Resources/exit-wb.png", tr("Cancel (Escape)"));
    m_cancelButton->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(m_cancelButton, &QPushButton::clicked, this, &ScreenCaptureWidget::reject);
    m_restoreButton = make(":/Images/Resources/window_view.png", QStringLiteral("Restore Windows"));
    connect(m_restoreButton, &QPushButton::clicked, this, &ScreenCaptureWidget::SlotRestoreWindows);
    m_saveInNewWorkbookButton =
        make(":/Images/Resources/disk_blue_window.png", tr("Save in new workbook (Shift + Return)"));
    m_saveInNewWorkbookButton->setShortcut(QKeySequence(QStringLiteral("shift+return")));
    connect(m_saveInNewWorkbookButton, &QPushButton::clicked, this, &ScreenCaptureWidget::SlotSaveInNewWorkbook);
    m_saveAsBackgroundButton =
        make(":/wb/Resources/set-background-image.png", QStringLiteral("Save as Background in New Slide"));
    connect(m_saveAsBackgroundButton, &QPushButton::clicked, this, &ScreenCaptureWidget::SlotSaveAsBackground);
    // Comes last because placeButtons uses all five button pointers without checking them.
    placeButtons();
}

// In a viewfinder 450 wide the right edge is x = 449, so the accept button covers 414 to 435 and
// stays clear of the corner grip, which starts at 442.
void ScreenCaptureWidget::placeButtons()
{
    const QPoint topRight = rect().topRight();
    m_acceptButton->move(topRight - QPoint(AcceptOffset, 0));
    m_cancelButton->move(topRight - QPoint(CancelOffset, 0));
    m_restoreButton->move(topRight - QPoint(RestoreOffset, 0));
    m_saveInNewWorkbookButton->move(topRight - QPoint(SaveInNewWorkbookOffset, 0));
    m_saveAsBackgroundButton->move(topRight - QPoint(SaveAsBackgroundOffset, 0));
}

void ScreenCaptureWidget::createHandles()
{
    for (int index = 0; index < int(m_handles.size()); ++index) {
        // The loop index becomes the grip's identity: it selects the cursor, the slot in m_handles
        // and the edge that resizeHandleMoved changes.
        auto *grip = new ResizeHandle(index, this);
        connect(grip, &ResizeHandle::handleMoved, this, &ScreenCaptureWidget::resizeHandleMoved);
        m_handles[size_t(index)] = grip;
    }
    placeHandles();
}

void ScreenCaptureWidget::placeHandles()
{
    // QRect's right() and bottom() are the last pixels inside, hence the w - 1 and h - 1 below:
    // with a width of 450, right() is 449 and the right-hand grips start at 442, ending exactly on
    // the edge.
    const QRect r = rect();
    const int w = ResizeHandle::Size;
    const int h = ResizeHandle::Size;
    m_handles[ResizeHandle::TopLeft]->move(0, 0);
    m_handles[ResizeHandle::TopRight]->move(r.topRight() - QPoint(w - 1, 0));
    m_handles[ResizeHandle::BottomLeft]->move(r.bottomLeft() - QPoint(0, h - 1));
    m_handles[ResizeHandle::BottomRight]->move(r.bottomRight() - QPoint(w - 1, h - 1));
    m_handles[ResizeHandle::Top]->move(r.center().x() - w / 2, 0);
    m_handles[ResizeHandle::Bottom]->move(r.center().x() - w / 2, height() - h);
    m_handles[ResizeHandle::Right]->move(r.right() - w + 1, height() / 2 - h / 2);
    m_handles[ResizeHandle::Left]->move(0, height() / 2 - h / 2);
}

// Children hidden explicitly do not reappear with their parent, so each hiding here needs the
// matching call in showEvent.
void ScreenCaptureWidget::setControlsVisible(bool visible)
{
    for (ResizeHandle *grip : m_handles)
        grip->setVisible(visible);
    for (QPushButton *button : {m_acceptButton, m_cancelButton, m_saveInNewWorkbookButton})
        button->setVisible(visible);
}

// --- Painting -------------------------------------------------------------------------------------------

QString ScreenCaptureWidget::sizeText() const
{
    return QStringLiteral("%1x%2").arg(width()).arg(height());
}

QRect ScreenCaptureWidget::sizeLabelRect() const
{
    // Subtracting -2 moves the label down: at a width of 450 it starts at (250, 2) and ends at x =
    // 309, just left of the button at 312.
    return QRect(rect().topRight() - QPoint(199, -2), QSize(60, 18));
}

void ScreenCaptureWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The tint goes first so that the label lies on top of it; at a quarter opacity the desktop
    // stays visible through the frame.
    painter.setBrush(QBrush(Qt::blue, Qt::SolidPattern));
    painter.setOpacity(0.25);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));

    const QRect label = sizeLabelRect();
    painter.setBrush(QBrush(Qt::white, Qt::SolidPattern));
    painter.setOpacity(0.75);
    painter.drawRect(label);
    painter.setPen(Qt::black);
    painter.drawText(label.adjusted(0, 0, -1, -1), Qt::AlignHCenter | Qt::AlignVCenter, sizeText());
}

void ScreenCaptureWidget::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    // The size label has to be redrawn. Grips and buttons are not placed here, so code that
    // changes the size must also call placeHandles and placeButtons, as resizeHandleMoved does.
    update();
}

// --- Moving and resizing --------------------------------------------------------------------------------

void ScreenCaptureWidget::mousePressEvent(QMouseEvent *event)
{
    // Pressing another button during a drag clears the flag and so ends the drag.
    m_dragging = event->button() == Qt::LeftButton;
    if (m_dragging) {
        m_pressPoint = event->pos();
        setCursor(Qt::ClosedHandCursor);
    }
}

void ScreenCaptureWidget::mouseMoveEvent(QMouseEvent *event)
{
    // rect() starts at (0, 0), so the translation is the new top-left corner and the size is kept:
    // a press at (100, 50) with the cursor now at (500, 300) puts the corner at (400, 250).
    if (m_dragging)
        setGeometry(rect().translated(event->globalPos() - m_pressPoint));
}

void ScreenCaptureWidget::mouseReleaseEvent(QMouseEvent *)
{
    m_pressPoint = QPoint();
    m_dragging = false;
    setCursor(Qt::OpenHandCursor);
    update();
}

void ScreenCaptureWidget::mouseDoubleClickEvent(QMouseEvent *)
{
    accept();
}

void ScreenCaptureWidget::resizeHandleMoved(QPoint g, QPoint o)
{
    // The grip is known only through sender(), so this slot works when invoked by a grip's signal;
    // a direct call finds no grip and changes nothing.
    auto *grip = qobject_cast<ResizeHandle *>(sender());
    if (!grip)
        return;
    // The grip's centre follows the cursor on the sides away from the pressed spot.
    auto centred = [](int v) { return v - 4 >= 0 ? v - 4 : v + 4; };
    // Within a grip, offsets 4 to 7 become 0 to 3, and 0 to 3 become 4 to 7.
    const QPoint oc(centred(o.x()), centred(o.y()));
    const int size = ResizeHandle::Size;
    QRect r = geometry();
    switch (grip->index()) {
    case ResizeHandle::BottomRight:
        r.setBottomRight(g + QPoint(size - o.x(), size - o.y()));
        break;
    case ResizeHandle::TopLeft:
        // The top-left grip sits at the widget's origin, so subtracting the press offset keeps the
        // pressed spot under the cursor.
        r.setTopLeft(g - o);
        break;
    case ResizeHandle::TopRight:
        r.setTopRight(g + QPoint(oc.x(), -o.y()));
        break;
    case ResizeHandle::BottomLeft:
        r.setBottomLeft(g + QPoint(-o.x(), oc.y()));
        break;
    case ResizeHandle::Top:
        r.setTop(g.y() - o.y());
        break;
    case ResizeHandle::Bottom:
        r.setBottom(g.y() + oc.y());
        break;
    case ResizeHandle::Left:
        r.setLeft(g.x() - o.x());
        break;
    case ResizeHandle::Right:
        r.setRight(g.x() + oc.x());
        break;
    default:
        return;
    }
    // Also catches an edge dragged past its opposite, which makes the width negative. setWidth and
    // setHeight keep the left and top edges and move the right and bottom ones, whichever grip is
    // dragged.
    if (r.width() < MinimumSize)
        r.setWidth(MinimumSize);
    if (r.height() < MinimumSize)
        r.setHeight(MinimumSize);
    // The geometry must change before the two placing calls, which read the new rect().
    setGeometry(r);
    placeHandles();
    placeButtons();
    update();
}

// --- Showing and hiding ---------------------------------------------------------------------------------

void ScreenCaptureWidget::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous events come from the window system, for example on restoring a minimised window;
    // controls and position are then left alone.
    if (event->spontaneous())
        return;
    setControlsVisible(true);
    // Only the top-left corner counts: with a single screen at (0, 0), a viewfinder at (-10, 50)
    // is moved to (25, 25) although most of it would be visible.
    const QPoint topLeft = geometry().topLeft();
    bool onScreen = false;
    for (QScreen *screen : QGuiApplication::screens())
        onScreen = onScreen || screen->geometry().contains(topLeft);
    if (!onScreen)
        move(FallbackPosition, FallbackPosition);
}

void ScreenCaptureWidget::hideEvent(QHideEvent *event)
{
    QDialog::hideEvent(event);
    if (!event->spontaneous())
        setControlsVisible(false);
}

// --- Finishing ------------------------------------------------------------------------------------------

void ScreenCaptureWidget::hideThenGrab(void (ScreenCaptureWidget::*finish)())
{
    // The grab reads whatever the screen shows, so hiding must come before the timer starts; the
    // delay gives the desktop time to repaint.
    hide();
    setControlsVisible(false);
    // With this as the context object, the timer's call is dropped if the dialog is destroyed
    // during the delay.
    QTimer::singleShot(CaptureDelay, this, finish);
}

// Returns before there is a picture; closing() follows from closeNow once the timer has fired.
void ScreenCaptureWidget::accept()
{
    // QDialog::accept would only hide the widget and set a result nobody reads.
    hideThenGrab(&ScreenCaptureWidget::closeNow);
}

// QDialog also calls this when a visible dialog is closed by the window system. The picture must
// be cleared before the signal, because closing() also ends an accepted capture and only a null
// picture tells a cancel apart.
void ScreenCaptureWidget::reject()
{
    hide();
    m_captured = QPixmap();
    emit closing();
}

// Expects the viewfinder to be off the screen already; otherwise its own tint would be part of the
// picture.
void ScreenCaptureWidget::closeNow()
{
    grabRegion();
    emit closing();
}

// Same path as accept, but it ends in SignalSaveAsBackground; closing() is not emitted.
void ScreenCaptureWidget::SlotSaveAsBackground()
{
    hideThenGrab(&ScreenCaptureWidget::SlotCloseSaveAsBackground);
}

void ScreenCaptureWidget::SlotCloseSaveAsBackground()
{
    grabRegion();
    emit SignalSaveAsBackground();
}

void ScreenCaptureWidget::SlotSaveInNewWorkbook()
{
    hideThenGrab(&ScreenCaptureWidget::SlotCloseSaveInNewWorkbook);
}

// Emits its signal even when the grab failed, so receivers must check for a null picture.
void ScreenCaptureWidget::SlotCloseSaveInNewWorkbook()
{
    grabRegion();
    emit SignalSaveInNewWorkbook();
}

// Only passes the request on: the viewfinder stays open and nothing is grabbed.
void ScreenCaptureWidget::SlotRestoreWindows()
{
    emit SignalRestoreWindows();
}

void ScreenCaptureWidget::grabRegion()
{
    // A failed grab gives a null picture: the window then adds nothing, as after a cancel,
    // rather than placing a picture of an earlier capture.
    const QRect region = geometry();
    // The region is read after the delay, from the hidden dialog, which keeps its geometry.
    m_captured = grabber() ? grabber()(region) : grabDesktop(region);
    if (m_captured.isNull())
        KrLog::log(QStringLiteral("WB: the screen region could not be captured"), 1);
}

} // namespace KR
