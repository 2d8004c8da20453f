/*
 * Receives a shared screen tile by tile, keeps it in two 32-bit images and paints it inside a
 * customframe window that the viewer creates for itself. Tiles are drawn into m_canvas and their
 * rectangles collect in m_dirty; the last tile of an update copies that area, moved by the pan
 * offset, into m_imgReady, which paintEvent draws from the region's origin at the current scale.
 * Announced displays, regions and window resizes meet in SlotCanvasResize, which computes the
 * scale again, limits the pan offset and composes the view anew. m_imageLock is held while the
 * images are drawn or read, and m_panLock goes with the pan offset. The viewer's own slots are
 * connected in the constructor, so they have run before a listener hears the same signal.
 */
#include "corvaview/ui/krviewer.h"
#include "corvaview/ui/cursorprobe.h"
#include "corvaview/ui/customframe.h"
#include "corvaview/ui/desktopinjector.h"
#include "corvaview/ui/titlebar.h"
#include "platform/krhresult.h"
#include <QtCore/QThread>
#include <QtGui/QClipboard>
#include <QtGui/QPainter>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>
#include <cstdlib>
#include <cstring>

namespace KR {

namespace {

// A large image on zeroed memory: pages the viewer never draws to are never committed.
QImage zeroedImage(int width, int height)
{
    // Four bytes a pixel, as Format_RGB32 needs: a width of 1920 gives lines of 7680 bytes.
    const qsizetype bytesPerLine = qsizetype(width) * 4;
    void *data = std::calloc(size_t(bytesPerLine) * size_t(height), 1);
    // A failed allocation gives a null image, which is why users of the canvases test isNull()
    // first.
    if (!data)
        return QImage();
    // QImage does not own memory it is handed, so the cleanup function frees the block when the
    // last copy of the image goes.
    return QImage(static_cast<uchar *>(data), width, height, int(bytesPerLine), QImage::Format_RGB32,
                  [](void *p) { std::free(p); }, data);
}

// Copies source's rectangle from into target with its top-left corner at to, both clipped.
void copyPixels(QImage &target, const QPoint &to, const QImage &source, const QRect &from)
{
    // What the source clips off at the left or top also moves the target: from (-10,0) sized 50x20
    // to (100,100) becomes 40 pixels wide and lands at (110,100).
    QRect src = from & source.rect();
    QRect dst = QRect(to + (src.topLeft() - from.topLeft()), src.size()) & target.rect();
    // The source gives up what the target clipped. With to at (-5,0) and a 20x20 piece, dst is 15
    // wide from x 0, so src has to start 5 pixels further right.
    src = QRect(src.topLeft() + (dst.topLeft() - (to + (src.topLeft() - from.topLeft()))), dst.size());
    if (dst.isEmpty() || src.isEmpty())
        return;
    // Lines are copied as raw bytes, so both images must have four bytes a pixel; EventRemoteTile
    // converts other tile formats beforehand.
    const int bytes = dst.width() * 4;
    for (int y = 0; y < dst.height(); ++y)
        std::memcpy(target.scanLine(dst.top() + y) + dst.left() * 4, source.constScanLine(src.top() + y) + src.left() * 4,
                    size_t(bytes));
}

void fillPixels(QImage &image, const QRect &area, quint32 colour)
{
    // Without an overlap the intersection is a null rectangle with top 0 and bottom -1, so the
    // loop does not run.
    const QRect r = area & image.rect();
    for (int y = r.top(); y <= r.bottom(); ++y) {
        auto *line = reinterpret_cast<quint32 *>(image.scanLine(y));
        std::fill(line + r.left(), line + r.left() + r.width(), colour);
    }
}

} // namespace

KrViewer::KrViewer(InputMgr *input, IViewerOwner *owner, int)
    : QWidget(nullptr), m_input(input), m_owner(owner), m_keys(KeyMap::Filled(KeyMap::Windows)),
      m_injector(new DesktopInjector), m_cursorProbe(new CursorProbe)
{
    // The frame is the top-level window; adding the viewer to the layout of its client widget
    // below makes the viewer a descendant of it, which the destructor has to undo.
    m_frame = new customframe(m_stripSize.width(), m_stripSize.height());
    m_imgReady = zeroedImage(CanvasWidth, CanvasHeight);
    m_canvas = zeroedImage(CanvasWidth, CanvasHeight);
    connect(&m_gotTileTimer, &QTimer::timeout, this, &KrViewer::SlotGotTileTimerTimeout);
    // The clipboard exists only under a GUI application.
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        m_clipboard = QGuiApplication::clipboard();
    m_keys.FindShift(&m_shiftRecord);
    m_keys.FindControl(&m_controlRecord);
    m_keys.FindAlt(&m_altRecord);
    m_keys.FindMeta(&m_windowsRecord);
    ClearCursors();
    LoadCursors();

    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        m_primaryScreen = screen->geometry();
        m_availableArea = screen->availableGeometry();
    }
    m_frame->setBounds(m_availableArea);

    titlebar *bar = m_frame->titleBar();
    // ownerLayout sets the position at which the title bar takes foreign widgets; each insertion
    // below advances it, so the order of these lines is the order on screen.
    int index = 0;
    QHBoxLayout *layout = bar->ownerLayout(&index);
    // Direct, so that the slot has added its entries to the menu by the time the emit returns.
    connect(bar, &titlebar::SignalAddMenuAction, this, &KrViewer::SlotAddMenuAction, Qt::DirectConnection);
    connect(bar, &titlebar::SignalExecuteMenuAction, this, &KrViewer::SlotExecuteMenuAction, Qt::DirectConnection);
    m_frame->setWindowIcon(QIcon(QStringLiteral(":/Images/Resources/quillmark-new-logo.png")));
    m_frame->move(m_availableArea.topLeft());

    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::ArrowCursor);
    // The viewer filters its own events, so eventFilter sees each one before the widget's normal
    // handlers do.
    installEventFilter(this);
    ClearStatistics(true);

    m_scaleButton = new QPushButton(bar);
    m_lockButton = new QPushButton(bar);
    for (QPushButton *b : {m_scaleButton, m_lockButton}) {
        b->setFont(font());
        b->hide();
    }
    // Queued, so that the view changes, and with it this button's text and the frame's size, only
    // after the click has been fully handled.
    connect(m_scaleButton, &QPushButton::clicked, this, &KrViewer::SlotBtnScale, Qt::QueuedConnection);
    connect(m_lockButton, &QPushButton::clicked, this, &KrViewer::SlotBtnPanEnabled, Qt::QueuedConnection);
    layout->insertSpacing(index++, 2);
    layout->insertWidget(index++, m_scaleButton);
    layout->insertSpacing(index++, 2);
    layout->insertWidget(index++, m_lockButton);
    layout->insertSpacing(index++, 2);
    BuildPlaybackControls(bar, layout, index);

    m_clientLayout = new QVBoxLayout(m_frame->clientWidget());
    m_clientLayout->setSpacing(0);
    m_clientLayout->setContentsMargins(0, 0, 0, 0);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_clientLayout->addWidget(this);

    // Forced, because the members already hold these values: without it SetScaled would return at
    // once, leaving the buttons without text and the pan timer uncreated.
    SetWasRecorded(m_wasRecorded, true);
    SetScaled(m_scaled, true);
    SetPanEnabled(m_panEnabled, true);
    setMouseTracking(true);

    connect(m_frame, &customframe::SignalResized, this, &KrViewer::SlotParentResized, Qt::DirectConnection);
    // Direct connections made here run in the order of connecting, so the viewer's state is up to
    // date before receivers connected later are called.
    connect(this, &KrViewer::SignalLocalResize, this, &KrViewer::SlotLocalResize, Qt::DirectConnection);
    connect(this, &KrViewer::SignalRemoteResize, this, &KrViewer::SlotRemoteResize, Qt::DirectConnection);
    connect(this, &KrViewer::SignalCanvasResize, this, &KrViewer::SlotCanvasResize, Qt::DirectConnection);
    // A screen that changes or is added leads to a new layout. The viewer is the context object,
    // so these connections end with it.
    const auto watch = [this](QScreen *screen) {
        connect(screen, &QScreen::geometryChanged, this, [this] { SlotDesktopResize(0); }, Qt::QueuedConnection);
    };
    const auto screens = QGuiApplication::screens();
    for (QScreen *screen : screens)
        watch(screen);
    connect(qApp, &QGuiApplication::screenAdded, this, [this, watch](QScreen *screen) {
        watch(screen);
        SlotDesktopResize(0);
    }, Qt::QueuedConnection);
    // Runs SlotRemoteResize once for the initial layout.
    emit SignalRemoteResize();
}

// Calls report for each listener, working on a copy of the list because a listener may add or
// remove listeners while it is being told. One removed meanwhile is skipped by the second look at
// m_listeners; one added meanwhile is first told at the next report.
template <typename Report>
void KrViewer::TellListeners(Report report)
{
    const QList<IViewerListener *> listeners = m_listeners;
    for (IViewerListener *listener : listeners) {
        if (m_listeners.contains(listener))
            report(listener);
    }
}

void KrViewer::AddViewerListener(IViewerListener *listener)
{
    // Null is ignored, and so is a listener already in the list, which would otherwise hear each
    // report twice.
    if (!listener || m_listeners.contains(listener))
        return;
    m_listeners << listener;
    if (m_listenersJoined)
        return;
    // The signals are joined to the list once, with the first listener; later listeners only enter
    // the list, since connecting again would double each report.
    m_listenersJoined = true;
    using L = IViewerListener;
    connect(this, &KrViewer::SignalRemoteResize, this, [this] { TellListeners([](L *l) { l->ViewerRemoteResize(); }); });
    connect(this, &KrViewer::SignalRepaintQml, this, [this] { TellListeners([](L *l) { l->ViewerRepaintQml(); }); });
    connect(this, &KrViewer::SignalSetCursor, this,
            [this](const QCursor &cursor) { TellListeners([&](L *l) { l->ViewerSetCursor(cursor); }); });
    connect(this, &KrViewer::SignalRemoteControlEnabledChanged, this,
            [this] { TellListeners([](L *l) { l->ViewerRemoteControlEnabledChanged(); }); });
    connect(this, &KrViewer::SignalGotTile, this, [this] { TellListeners([](L *l) { l->ViewerGotTile(); }); });
    connect(this, &KrViewer::SignalShowSliderToolTip, this, [this](const QPoint &point, const QString &text) {
        TellListeners([&](L *l) { l->ViewerShowSliderToolTip(point, text); });
    });
    connect(this, &KrViewer::SignalPlayPositionChanged, this,
            [this](const QString &text) { TellListeners([&](L *l) { l->ViewerPlayPositionChanged(text); }); });
    connect(this, &KrViewer::SignalPlayDurationChanged, this,
            [this](const QString &text) { TellListeners([&](L *l) { l->ViewerPlayDurationChanged(text); }); });
    connect(this, &KrViewer::SignalPlaybackResume, this,
            [this] { TellListeners([](L *l) { l->ViewerPlaybackResume(); }); });
}

KrViewer::~KrViewer()
{
    // Ends a live connection, which also deletes the play timer; when already disconnected this
    // returns without doing anything.
    SetConnected(false, false);
    SetCursorPollInterval(0);
    SetPresenting(false);
    StopPanTimer();
    ClearCursors();
    removeEventFilter(this);
    if (m_clientLayout)
        m_clientLayout->removeWidget(this);
    // The viewer must leave the frame before the frame is deleted: a QWidget deletes its children,
    // and the viewer would be destroyed a second time.
    setParent(nullptr);
    delete m_frame;
}

void KrViewer::SetInjector(std::unique_ptr<DesktopInjector> injector)
{
    m_injector = std::move(injector);
}

void KrViewer::SetCursorProbe(std::unique_ptr<CursorProbe> probe)
{
    m_cursorProbe = std::move(probe);
}

void KrViewer::Log(const QString &text)
{
    if (m_sink)
        m_sink->EventLog(text);
}

long KrViewer::SetEventSink(IViewerEventSink *sink)
{
    // The viewer keeps the bare pointer and does not delete it. Null is allowed: Log and
    // eventFilter test for it.
    m_sink = sink;
    return KR_S_OK;
}

long KrViewer::SetTitle(const QString &title)
{
    m_title = title;
    m_frame->setTitle(title);
    return KR_S_OK;
}

long KrViewer::SetToolTip(const QString &text)
{
    m_toolTip = text;
    m_frame->setTitleToolTip(text);
    return KR_S_OK;
}

long KrViewer::SetCursorVisible(bool visible)
{
    if (visible == m_cursorVisible)
        return KR_S_FALSE;
    Log(QStringLiteral("In KrViewer SetCursorVisible=%1").arg(int(visible)));
    m_cursorVisible = visible;
    return KR_S_OK;
}

// Resets the playback position, the known display, the region and the pan offset at either change
// of state. With force the reset also happens when the state stays the same, but the pictures are
// then left as they are.
long KrViewer::SetConnected(bool connected, bool force)
{
    Log(QStringLiteral("In KrViewer SetConnected=%1").arg(int(connected)));
    if (connected == m_connected && !force)
        return KR_S_FALSE;
    qint64 duration = 0;
    {
        QMutexLocker playback(&m_playbackLock);
        // The recording's length comes with the call's other settings, before the call connects
        // (as whether it is a recording does): it lasts until the call ends. Dropped at the
        // connection, it left the counter at "<1min" for a recording of any length.
        if (!connected)
            m_duration = 0;
        // Copied under the lock, for the signal that is emitted after the lock is released.
        duration = m_duration;
        m_position = 0;
    }
    m_connected = connected;
    {
        QMutexLocker images(&m_imageLock);
        // The previous display is forgotten, so that the next EventRemoteDisplay is accepted even
        // if it has the same size; until then Content() gives 600x400.
        m_displayKnown = false;
        m_roiSet = false;
        m_canvasSize = QSize(600, 400);
        m_canvasRect.setSize(m_canvasSize);
    }
    {
        QMutexLocker pan(&m_panLock);
        m_panOffset = QPoint(0, 0);
    }
    // Receivers connected directly may call back into the playback operations: no lock held.
    emit SignalPlayPositionChanged(FormatDuration(0));
    emit SignalPlayDurationChanged(FormatDuration(int(duration)));
    if (!connected)
        SetWasRecorded(false, true);
    if (!force) {
        QMutexLocker images(&m_imageLock);
        // Only the area ever drawn to is blanked; filling the whole canvases would commit all
        // their memory.
        fillPixels(m_imgReady, m_usedArea, 0);
        fillPixels(m_canvas, m_usedArea, 0);
    }
    // Needs the new m_connected and m_displayKnown, so it follows both; the display is unknown at
    // this point, which stops the timer.
    UpdatePanTimer();
    if (connected) {
        if (!m_playTimer) {
            m_playTimer = new QTimer(this);
            m_playTimer->setInterval(1000);
            connect(m_playTimer, &QTimer::timeout, this, &KrViewer::SlotPlayTimer);
        }
        // The timer is merely created above; whether it ticks depends on the call being a
        // recording.
        UpdatePlayTimer();
    } else if (m_playTimer) {
        m_playTimer->disconnect(this);
        m_playTimer->stop();
        delete m_playTimer;
        m_playTimer = nullptr;
    }
    // Comes last, so that receivers find the connection state, sizes and timers already settled.
    emit SignalRemoteResize();
    return KR_S_OK;
}

QSize KrViewer::Content() const
{
    // Takes no lock itself; SlotCanvasResize calls it with m_imageLock held.
    return m_roiSet ? m_roi.size() : m_canvasSize;
}

void KrViewer::ClearStatistics(bool previous)
{
    std::memset(m_encoded, 0, sizeof m_encoded);
    std::memset(m_decoded, 0, sizeof m_decoded);
    m_encodedSum = m_decodedSum = 0;
    // With the previously shown sums cleared too, UpdateStatistics does not take the next figures
    // for unchanged ones.
    if (previous)
        m_prevEncodedSum = m_prevDecodedSum = 0;
}

long KrViewer::EventRemoteDisplay(const QSize &size, int, int, int, int tileWidth, int tileHeight, int lastColumnWidth,
                                  int lastRowHeight)
{
    {
        QMutexLocker images(&m_imageLock);
        // A display announced again at the current size changes nothing, and the picture stays.
        if (m_displayKnown && size == m_canvasSize)
            return KR_E_UNEXPECTED;
        m_canvasSize = size;
        m_canvasRect = QRect(QPoint(0, 0), size);
        // Until a region is announced the whole display stands in for it, with m_roiSet still
        // false.
        m_roi = m_canvasRect;
        m_displayKnown = true;
        m_roiSet = false;
        m_tileSize = QSize(tileWidth, tileHeight);
        m_lastTileSize = QSize(lastColumnWidth, lastRowHeight);
        ClearStatistics(false);
    }
    // The display is known now, so the pan timer may tick.
    UpdatePanTimer();
    emit SignalRemoteResize();
    SlotCanvasResize();
    return KR_S_OK;
}

long KrViewer::EventRemoteROI(const QRect &roi)
{
    Log(QStringLiteral("In KrViewer EventRemoteROI=[%1, %2] to [%3, %4]")
            .arg(roi.left())
            .arg(roi.top())
            .arg(roi.right())
            .arg(roi.bottom()));
    long result = KR_S_FALSE;
    // m_roiSet is tested as well because EventRemoteDisplay sets m_roi to the whole display: a
    // first region of exactly that size must still count as new.
    if (roi != m_roi || !m_roiSet) {
        {
            QMutexLocker images(&m_imageLock);
            m_roi = roi;
            m_roiSet = true;
            m_canvasRect = roi;
            // From here on the canvas size is the region's size, and the pan limits and the scale
            // follow from it.
            m_canvasSize = roi.size();
        }
        emit SignalRemoteResize();
        result = KR_S_OK;
    }
    // The view buttons are offered only for regions wider than 600 pixels; at exactly 600 they
    // stay hidden.
    const bool offerViews = m_displayKnown && m_roiSet && m_roi.width() > 600;
    m_scaleButton->setVisible(offerViews);
    m_lockButton->setVisible(offerViews);
    // Without its button the scaled view is not kept: the viewer falls back to the normal one.
    if (!offerViews && m_scaled) {
        m_scaled = false;
        ApplyScaled();
    }
    return result;
}

long KrViewer::EventRemoteEnd()
{
    {
        QMutexLocker images(&m_imageLock);
        // Only the state is dropped; the images keep their pixels and m_canvasSize its value.
        m_roiSet = false;
        m_displayKnown = false;
        ClearStatistics(true);
    }
    UpdatePanTimer();
    SlotCanvasResize();
    return KR_S_FALSE;
}

long KrViewer::EventRemoteTile(int number, const QRect &rect, bool last, const QImage &tile, int encodedBytes)
{
    long result = KR_S_OK;
    {
        QMutexLocker images(&m_imageLock);
        m_bytesPerPixel = tile.depth() / 8;
        // Numbers outside the tile grid count for nothing in the statistics.
        if (number >= 0 && number < 1024) {
            const quint32 bytes = quint32(tile.sizeInBytes());
            // The tile's former share is replaced, not added to: with a sum of 10000, a tile that
            // had 3000 bytes and now has 1000 brings the sum to 8000.
            m_encodedSum = m_encodedSum - m_encoded[number] + quint32(encodedBytes);
            m_encoded[number] = quint32(encodedBytes);
            m_decodedSum = m_decodedSum - m_decoded[number] + bytes;
            m_decoded[number] = bytes;
        }
        // The constructor's allocation may have failed; a second attempt asks only for the current
        // canvas size, at least 1x1.
        if (m_imgReady.isNull()) {
            m_imgReady = zeroedImage(qMax(1, m_canvasSize.width()), qMax(1, m_canvasSize.height()));
            m_canvas = zeroedImage(qMax(1, m_canvasSize.width()), qMax(1, m_canvasSize.height()));
            Log(QStringLiteral("In KrViewer EventRemoteTile, m_imgReady.isNull()"));
            SlotCanvasResize();
        }
        if (m_canvas.isNull())
            return KR_E_UNEXPECTED;
        // Both formats hold a pixel in 32 bits and can be copied as they are.
        const QImage pixels = tile.format() == QImage::Format_RGB32 || tile.format() == QImage::Format_ARGB32
                                ? tile
                                : tile.convertToFormat(QImage::Format_RGB32);
        // The size comes from the decoded image; of rect only the top-left corner counts.
        const QRect placed(rect.topLeft(), pixels.size());
        copyPixels(m_canvas, placed.topLeft(), pixels, pixels.rect());
        m_usedArea |= placed & m_canvas.rect();
        // Called with m_imageLock held, although UpdateReadyImage and WidgetRectOf take it again:
        // the lock has to be recursive.
        result = UpdateReadyImage(placed, last);
    }
    // A running timer is not restarted, so a burst of tiles gives one SignalGotTile, and a steady
    // stream cannot put it off for ever.
    if (!m_gotTileTimer.isActive())
        m_gotTileTimer.start(GotTileMs);
    return result;
}

long KrViewer::UpdateReadyImage(const QRect &rect, bool last)
{
    // The union is the bounding rectangle: 64x64 tiles at (0,0) and (128,0) make one area of
    // 192x64. It grows until the last tile of the update arrives, and only then is anything shown.
    m_dirty |= rect;
    if (!last)
        return KR_S_FALSE;
    ApplyPendingVisibility();
    QPoint offset;
    // The scaled view shows the canvas unpanned, so its offset stays zero.
    if (!m_scaled) {
        QMutexLocker pan(&m_panLock);
        offset = m_panOffset;
    }
    QRect shown;
    {
        QMutexLocker images(&m_imageLock);
        // Only what changed is copied, at the pan offset.
        if (!m_imgReady.isNull()) {
            // With an offset of (-200,0) a canvas pixel at (500,300) lands at (300,300) in the
            // display image.
            copyPixels(m_imgReady, m_dirty.topLeft() + offset, m_canvas, m_dirty);
            m_usedArea |= m_dirty.translated(offset) & m_imgReady.rect();
        }
        shown = m_dirty.translated(offset);
        // Emptied only after shown has been derived from it, ready for the next update.
        m_dirty = QRect();
    }
    RequestRepaint(WidgetRectOf(shown));
    emit SignalRepaintQml();
    UpdateStatistics();
    return KR_S_OK;
}

// Gives the network bytes per pixel as a percentage, at most 100. With 2500 encoded and 40000
// decoded bytes at 4 bytes a pixel there are 10000 pixels, the surplus is 75 and the result 25.
// Without usable figures it returns false and leaves percent untouched.
bool KrViewer::Saturation(quint32 encodedSum, quint32 decodedSum, int bytesPerPixel, int *percent)
{
    if (!encodedSum || !decodedSum || bytesPerPixel <= 0)
        return false;
    const quint32 pixels = decodedSum / quint32(bytesPerPixel);
    if (!pixels)
        return false;
    // Multiplied in 64 bits, because times 100 a difference above some 42 million pixels no longer
    // fits 32.
    const quint32 surplus = encodedSum < pixels ? quint32(quint64(pixels - encodedSum) * 100 / pixels) : 0;
    *percent = int(100 - surplus);
    return true;
}

void KrViewer::UpdateStatistics()
{
    // The statistics label and bar are optional; this viewer shows neither.
    if (!m_statisticsLabel || !m_statisticsBar)
        return;
    int saturation = 0;
    if (!Saturation(m_encodedSum, m_decodedSum, m_bytesPerPixel, &saturation)) {
        m_statisticsLabel->hide();
        m_statisticsBar->hide();
        return;
    }
    // Unchanged sums need no new text or bar.
    if (m_encodedSum == m_prevEncodedSum && m_decodedSum == m_prevDecodedSum)
        return;
    m_prevEncodedSum = m_encodedSum;
    m_prevDecodedSum = m_decodedSum;
    const quint32 pixels = m_decodedSum / quint32(m_bytesPerPixel);
    m_statisticsBar->setValue(saturation);
    m_statisticsBar->show();
    m_statisticsLabel->setText(tr("%1% saturation ").arg(saturation, 3));
    m_statisticsLabel->setToolTip(QStringLiteral("%1 remote pixels, %2 network bytes, %3% saturation")
                                      .arg(pixels, 8)
                                      .arg(m_encodedSum, 8)
                                      .arg(saturation, 3));
    m_statisticsLabel->show();
}

QRect KrViewer::WidgetRectOf(const QRect &imageRect)
{
    QMutexLocker images(&m_imageLock);
    // The region's top-left corner is the widget's origin.
    const QRect r = imageRect.translated(-m_roi.topLeft());
    double f = m_zoomPercent / 100.0;
    if (m_scaled) {
        if (m_roi.isEmpty())
            return rect();
        // The same factor as in paintEvent; if the two differed, the wrong part of the widget
        // would be repainted.
        f = qMin(double(width()) / m_roi.width(), double(height()) / m_roi.height());
    }
    if (f == 1.0)
        return r;
    // The conversion to int cuts fractions off, so the rectangle gets a margin: (10,10) sized
    // 100x50 at factor 0.5 becomes (4,4) sized 53x28.
    return QRect(int(r.left() * f) - 1, int(r.top() * f) - 1, int(r.width() * f) + 3, int(r.height() * f) + 3);
}

void KrViewer::RequestRepaint(const QRect &rect)
{
    const QRect r = rect & this->rect();
    if (r.isEmpty())
        return;
    // While recording is on, the clipped rectangles pile up until TakeRepaintRequests empties the
    // list.
    if (m_recordRepaints)
        m_repaintRequests << r;
    update(r);
}

QList<QRect> KrViewer::TakeRepaintRequests()
{
    QList<QRect> out;
    out.swap(m_repaintRequests);
    return out;
}

void KrViewer::paintEvent(QPaintEvent *)
{
    // Held for the whole paint, so that no tile changes the images halfway through.
    QMutexLocker images(&m_imageLock);
    QPainter painter(this);
    // The region of interest starts at its own origin in the display image, whatever the scale.
    const QPoint source = m_roi.topLeft();
    if (m_scaled) {
        if (!m_roi.isEmpty()) {
            const double f = qMin(double(width()) / m_roi.width(), double(height()) / m_roi.height());
            // Kept in whole percent, while the painting uses the exact factor: 0.756 is stored as
            // 75. ApplyScaled sets it back to 100 for the normal view.
            m_zoomPercent = int(f * 100);
            painter.scale(f, f);
        }
    } else if (m_zoomPercent != 100) {
        painter.scale(m_zoomPercent / 100.0, m_zoomPercent / 100.0);
    }
    if (!m_imgReady.isNull())
        painter.drawImage(QPointF(0, 0), m_imgReady,
                          QRectF(source, QSizeF(m_imgReady.width() - source.x(), m_imgReady.height() - source.y())));
    // SlotCanvasResize parks the rectangle at NoCursor when the scale changes, and the cursor is
    // then left out.
    if (m_remoteCursorRect.x() != NoCursor && m_remoteCursorIndex >= 0 && m_remoteCursorIndex < CursorCount
        && !m_cursorImages[m_remoteCursorIndex].isNull()) {
        painter.setClipRect(m_remoteCursorRect);
        painter.drawImage(m_remoteCursorRect, m_cursorImages[m_remoteCursorIndex]);
    }
}

void KrViewer::ClearRemoteViewImage()
{
    QMutexLocker images(&m_imageLock);
    // Everything that can be shown: what was ever drawn and the view from the region's origin.
    const QRect area = m_usedArea | QRect(QPoint(0, 0), QSize(m_roi.right() + 1 + qMax(width(), m_canvasSize.width()),
                                                              m_roi.bottom() + 1 + qMax(height(), m_canvasSize.height())));
    if (!m_imgReady.isNull())
        fillPixels(m_imgReady, area, 0xffffffff);
    if (!m_canvas.isNull())
        fillPixels(m_canvas, area, 0xff000000);
    // The filled pixels are no longer zero, so they count as used and the blanking in SetConnected
    // reaches them.
    m_usedArea = area & m_canvas.rect();
}

void KrViewer::SlotGotTileTimerTimeout()
{
    emit SignalGotTile();
    // Stopped until the next tile starts it again.
    m_gotTileTimer.stop();
}

QPoint KrViewer::PanOffset()
{
    QMutexLocker pan(&m_panLock);
    return m_panOffset;
}

QSize KrViewer::CanvasSize()
{
    QMutexLocker images(&m_imageLock);
    return m_canvasSize;
}

QRect KrViewer::RegionOfInterest()
{
    QMutexLocker images(&m_imageLock);
    return m_roi;
}

QImage KrViewer::DisplayImage()
{
    QMutexLocker images(&m_imageLock);
    // QImage shares its pixels until someone writes: a caller that keeps the copy has a stable
    // picture, and the viewer's next drawing first duplicates the whole image.
    return m_imgReady;
}

QImage KrViewer::CanvasImage()
{
    QMutexLocker images(&m_imageLock);
    return m_canvas;
}

ViewScale KrViewer::CurrentViewScale()
{
    QMutexLocker images(&m_imageLock);
    return m_viewScale;
}

QRect KrViewer::RemoteCursorRect()
{
    QMutexLocker images(&m_imageLock);
    return m_remoteCursorRect;
}

// View modes ------------------------------------------------------------------------------------

long KrViewer::SetScaled(bool scaled, bool force)
{
    if (scaled == m_scaled && !force)
        return KR_S_FALSE;
    m_scaled = scaled;
    ApplyScaled();
    return KR_S_OK;
}

void KrViewer::SlotBtnScale()
{
    m_scaled = !m_scaled;
    ApplyScaled();
}

void KrViewer::ApplyScaled()
{
    if (m_scaled) {
        m_scaleButton->setText(tr("Scaled"));
        m_scaleButton->setIcon(QIcon(QStringLiteral(":/Images/Resources/window_view.png")));
        m_lockButton->setEnabled(false);
        m_lockButton->setText(tr("View Locked"));
        // The scaled view fits the whole region, so there is nothing to pan.
        StopPanTimer();
    } else {
        m_scaleButton->setText(tr("Normal"));
        m_scaleButton->setIcon(QIcon(QStringLiteral(":/Images/Resources/fit_to_size.png")));
        m_lockButton->setEnabled(true);
        // Scaling left m_panEnabled alone; it is applied again now that the button is usable.
        SetPanEnabled(m_panEnabled, true);
        StartPanTimer();
        // paintEvent has left the scaled view's percentage here; it must be 100 before the normal
        // view is laid out and painted.
        m_zoomPercent = 100;
    }
    SlotLocalResize(false);
    setMouseTracking(true);
}

void KrViewer::StartPanTimer()
{
    if (m_panTimer)
        return;
    // Has no parent, so StopPanTimer deletes it. UpdatePanTimer decides whether it starts ticking
    // at once.
    m_panTimer = new QTimer;
    m_panTimer->setInterval(PanIntervalMs);
    connect(m_panTimer, &QTimer::timeout, this, &KrViewer::SlotPanTimeOut, Qt::QueuedConnection);
    UpdatePanTimer();
}

void KrViewer::UpdatePlayTimer()
{
    // The playback position counts only while a recording plays: a live meeting shows none, and
    // each tick laid out and drew the client's scene again.
    if (!m_playTimer)
        return;
    if (m_connected && m_wasRecorded) {
        // start() on a running timer would begin its second anew and delay the tick.
        if (!m_playTimer->isActive())
            m_playTimer->start();
    } else {
        m_playTimer->stop();
    }
}

void KrViewer::UpdatePanTimer()
{
    // Nothing pans without a shared screen: the timer ticks only while one is shown (connected,
    // and the presenter's display announced until its end), so that a client in a meeting where
    // nobody shares does not wake twenty times a second for it.
    if (!m_panTimer)
        return;
    if (m_connected && m_displayKnown) {
        if (!m_panTimer->isActive())
            m_panTimer->start();
    } else {
        m_panTimer->stop();
    }
}

void KrViewer::StopPanTimer()
{
    if (!m_panTimer)
        return;
    m_panTimer->disconnect(this);
    m_panTimer->stop();
    delete m_panTimer;
    m_panTimer = nullptr;
}

// Copies an area of the canvas into the display image at the pan offset. It takes no lock:
// SlotCanvasResize holds both while calling.
void KrViewer::ComposeDisplay(const QRect &area)
{
    if (m_imgReady.isNull() || m_canvas.isNull())
        return;
    // Nothing was ever drawn: both images are blank, and copying blank over blank would only fault
    // in megabytes of the canvases (the view is resized long before anyone shares a screen).
    if (m_usedArea.isEmpty())
        return;
    // The scaled view shows the canvas unpanned.
    const QPoint offset = m_scaled ? QPoint() : m_panOffset;
    copyPixels(m_imgReady, area.topLeft() + offset, m_canvas, area);
    m_usedArea |= area.translated(offset) & m_imgReady.rect();
}

void KrViewer::SlotCanvasResize()
{
    // A view without an area has no scale to compute.
    if (width() > 0 && height() > 0) {
        QMutexLocker pan(&m_panLock);
        QMutexLocker images(&m_imageLock);
        ViewScale scale;
        scale.Compute(Content(), size(), m_tileSize, m_lastTileSize, m_scaled);
        if (scale.IsValid() && scale != m_viewScale) {
            m_viewScale = scale;
            // The rectangle was placed for the old scale; at NoCursor the cursor stays undrawn
            // until it is placed again.
            m_remoteCursorRect.moveTo(NoCursor, NoCursor);
        } else if (!m_scaled) {
            // The normal view takes even an invalid scale, while the scaled one keeps its last
            // valid scale.
            m_viewScale = scale;
        }
        if (!m_imgReady.isNull() && !m_canvas.isNull()) {
            // Keeps the canvas edges from being pulled into the view. For a view 800 wide on a
            // canvas of 1000, an offset of -300 becomes -200; a view of 1200 gives 200 here, which
            // the next step limits to 0.
            int x = qMax(m_panOffset.x(), width() - m_canvasSize.width());
            int y = qMax(m_panOffset.y(), height() - m_canvasSize.height());
            m_panOffset = QPoint(qMin(x, 0), qMin(y, 0));
            // What the view can show of the canvas, from the region's origin on.
            ComposeDisplay(QRect(m_roi.topLeft() - (m_scaled ? QPoint() : m_panOffset),
                                 QSize(qMax(width(), m_canvasSize.width()), qMax(height(), m_canvasSize.height()))));
        }
    }
    RequestRepaint(rect());
    emit SignalRepaintQml();
}

void KrViewer::SlotParentResized(const QSize &oldSize, const QSize &newSize)
{
    // SlotLocalResize is resizing the frame itself; answering that would send it round again.
    if (m_resizingFrame)
        return;
    emit SignalLocalResize(newSize.width() > oldSize.width() || newSize.height() > oldSize.height());
}

void KrViewer::SlotDesktopResize(int)
{
    emit SignalLocalResize(false);
}

// Fits the frame to the picture's proportions in the scaled view. When the window grew in either
// direction, the frame's other side grows to match; otherwise the frame gives up the strip the
// picture leaves free.
void KrViewer::SlotLocalResize(bool grow)
{
    // Comes first, because the sizes below rely on an up-to-date m_viewScale.
    SlotCanvasResize();
    if (!m_scaled)
        return;
    int cw = m_canvasSize.width(), ch = m_canvasSize.height();
    {
        QMutexLocker images(&m_imageLock);
        if (m_viewScale.IsValid()) {
            cw = int(cw * m_viewScale.Factor());
            ch = int(ch * m_viewScale.Factor());
        }
    }
    int fw = m_frame->width(), fh = m_frame->height();
    const int vw = width(), vh = height();
    if (!grow) {
        if (cw < vw) {
            // A scaled picture 500 wide in a view of 600 makes the frame 100 narrower; its borders
            // keep their size.
            fw = fw + cw - vw;
        } else if (ch < vh) {
            fh = fh + ch - vh;
        } else {
            SlotCanvasResize();
            return;
        }
    } else {
        // An empty canvas would mean a division by zero below.
        if (m_canvasSize.isEmpty()) {
            SlotCanvasResize();
            return;
        }
        if (cw < vw) {
            // A 1000x500 canvas whose picture is narrower than its 800x300 view needs 500 * 800 /
            // 1000 = 400 lines, so the frame becomes 100 taller.
            fh = fh - vh + int(qint64(m_canvasSize.height()) * vw / m_canvasSize.width());
        } else if (ch < vh) {
            fw = fw - vw + int(qint64(m_canvasSize.width()) * vh / m_canvasSize.height());
        } else {
            SlotCanvasResize();
            return;
        }
    }
    // Tells SlotParentResized to ignore the resize that the next call causes.
    m_resizingFrame = true;
    m_frame->resize(fw, fh);
    m_resizingFrame = false;
    SlotCanvasResize();
}

void KrViewer::SlotRemoteResize()
{
    // The signal also comes without a new region, as from SetConnected; clearing each time would
    // wipe a picture that is still valid.
    if (m_roiSet && m_roi != m_lastClearedRoi) {
        ClearRemoteViewImage();
        m_lastClearedRoi = m_roi;
    }
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        m_primaryScreen = screen->geometry();
        m_availableArea = screen->availableGeometry();
    }
    ApplyPendingVisibility();
    SlotCanvasResize();
}

// Visibility -------------------------------------------------------------------------------------

long KrViewer::SetViewerVisible(bool visible)
{
    m_visibilityRequested = visible;
    // Only noted here: a request that cannot be met yet stays pending and is tried again at the
    // next complete update and at each remote resize.
    m_visibilityPending = true;
    return ApplyPendingVisibility();
}

long KrViewer::ApplyPendingVisibility()
{
    if (!m_visibilityPending)
        return KR_S_FALSE;
    if (!m_visibilityRequested) {
        m_visibilityPending = false;
        hide();
        setUpdatesEnabled(true);
        return KR_S_OK;
    }
    if (m_shown && !m_minimized) {
        m_visibilityPending = false;
        return KR_S_OK;
    }
    // With neither a display, a region nor a canvas size there is nothing to show, so the request
    // waits.
    if (!m_displayKnown && !m_roiSet && m_canvasSize.isEmpty())
        return KR_S_FALSE;
    m_visibilityPending = false;
    setUpdatesEnabled(true);
    return KR_S_OK;
}

bool KrViewer::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != this)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Close:
        if (m_sink) {
            Log(QStringLiteral("In KrViewer eventFilter=Close"));
            // Cleared before the hide that follows a close, so that this hide is not reported as
            // minimizing.
            m_shown = false;
            m_minimized = false;
            m_sink->EventPresentationVisible(false, false);
        }
        // False lets the widget handle the event as usual; the filter only watches.
        return false;
    case QEvent::Show:
        if (m_sink) {
            m_shown = true;
            m_minimized = false;
            Log(QStringLiteral("In KrViewer eventFilter=Show"));
            m_sink->EventPresentationVisible(true, false);
        }
        return false;
    case QEvent::Hide:
        // Hiding a viewer that was shown is reported as visible but minimized.
        if (m_sink && m_shown) {
            Log(QStringLiteral("In KrViewer eventFilter=Hide"));
            m_minimized = true;
            m_sink->EventPresentationVisible(true, true);
        }
        return false;
    case QEvent::Resize:
        emit SignalCanvasResize();
        return false;
    default:
        break;
    }
    // Local handling comes first even under remote control, where its result is dropped and
    // RemoteControlEvent decides.
    const bool local = LocalEvent(event);
    if (m_remoteControl)
        return RemoteControlEvent(event);
    return local;
}

// Menu -------------------------------------------------------------------------------------------

void KrViewer::SlotAddMenuAction(QMenu *menu)
{
    if (!menu)
        return;
    // Null when there is no title, so no action of an earlier menu is kept.
    m_titleAction = m_title.isEmpty() ? nullptr : menu->addAction(QStringLiteral("Meeting: '%1'").arg(m_title));
    m_toolTipAction = m_toolTip.isEmpty() ? nullptr : menu->addAction(QStringLiteral("'%1'").arg(m_toolTip));
    // Named after the view it switches to, not the current one.
    m_viewAction = menu->addAction(m_scaled ? tr("Show Normal") : tr("Show Scaled"));
    menu->addSeparator();
}

void KrViewer::SlotExecuteMenuAction(const QAction *action)
{
    // Of the added entries only the view action does something; the title and tooltip ones just
    // show text.
    if (action && action == m_viewAction)
        SlotBtnScale();
}

} // namespace KR

#include "moc_krviewer.cpp"
