/*
 * Shows the viewer widget of a shared screen as a proxy item and steers its scaling, zoom and
 * cursor. The viewer is driven through properties and a slot given by name, so its class need not
 * be known here. widgetEmbedded hooks up each new viewer, and the hooks stay until another viewer
 * replaces it or the item is destroyed. Changes of scale, zoom or size end in canvasResizeSoon,
 * which calls the viewer's resize slot a moment later. Cursor choices depend on three states:
 * scaled, remote control and left button held.
 */
#include "qmlui/scene/krsharedscreen.h"

#include <QtCore/QTimer>
#include <QtGui/QCursor>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QWidget>

#include "app/core/kr.h"
#include "app/core/krlog.h"
#include "meeting/meetingsession.h"
#include "qmlui/data/krrecordingoptions.h"
#include "qmlui/data/krscene.h"
#include "qmlui/data/krsessionoptions.h"
#include "qmlui/scene/krscenenames.h"

namespace {

const char scaleKey[] = "pref_scale";
// The viewer's properties and slot, by name.
const char scaledProperty[] = "scaled";
const char zoomProperty[] = "zoomPercent";
const char regionProperty[] = "regionOfInterest";
const char remoteControlProperty[] = "remoteControlEnabled";
const char canvasResizeSlot[] = "SlotCanvasResize";

constexpr int canvasResizeDelayMs = 1;
constexpr int toolTipDelayMs = 250;
constexpr int maximiseDelayMs = 750;
constexpr double tooLargeRatio = 0.8;

} // namespace

KrSharedScreen::KrSharedScreen(QQuickItem *parent) : KrProxyItem(parent)
{
    setAcceptHoverEvents(true);
}

void KrSharedScreen::sceneJoined(KR::KrScene *scene)
{
    connect(scene, &KR::KrScene::SignalQmlViewFinishedLoaded, this, &KrSharedScreen::initialize);
    connect(scene, &KR::KrScene::SignalPresentationGranted, this, &KrSharedScreen::SlotPresentationGrantedChanged);
    if (MeetingSession *session = scene->session())
        connect(session, &MeetingSession::inCallChanged, this, &KrSharedScreen::SlotConnectedCall);
}

KR::IKrSceneCallHost *KrSharedScreen::callHost() const { return scene() ? scene()->callHost() : nullptr; }

KrSharedScreen::~KrSharedScreen()
{
    // The viewer belongs to the sharing library: only our hooks leave with us.
    releaseViewer();
}

// Takes off the event filter, the signal connections and the listener entry. If the viewer has
// already been destroyed, m_connected is null and nothing is left to undo.
void KrSharedScreen::releaseViewer()
{
    if (!m_connected)
        return;
    m_connected->removeEventFilter(this);
    m_connected->disconnect(this);
    if (auto *controls = qobject_cast<IViewerControls *>(m_connected.data()))
        controls->RemoveViewerListener(this);
}

QString KrSharedScreen::widgetName() const
{
    return KrSceneNames::widget(KrSceneWidget::SharedScreen);
}

QWidget *KrSharedScreen::viewer() const
{
    return widget();
}

bool KrSharedScreen::hasPresenter() const
{
    KR::IKrSceneCallHost *host = callHost();
    return host && host->hasPresenter();
}

bool KrSharedScreen::isRemoteShareTooLarge(const QSize &viewer, const QRect &region)
{
    if (region.width() <= 0 || region.height() <= 0 || viewer.isEmpty())
        return false;
    // One axis is enough. A viewer 800 wide for a region 1000 wide gives 0.8 and counts as too
    // large; 900 for 1000 gives 0.9 and doesn't, unless the height does.
    return tooLargeRatio >= double(viewer.width()) / region.width()
        || tooLargeRatio >= double(viewer.height()) / region.height();
}

void KrSharedScreen::refreshTabs()
{
    if (KR::IKrSceneCallHost *host = callHost())
        host->refreshWebView();
}

bool KrSharedScreen::isScaled()
{
    // Without a viewer the answer is false; a viewer lacking the property reads as false too.
    QWidget *v = viewer();
    return v && v->property(scaledProperty).toBool();
}

int KrSharedScreen::getZoom()
{
    QWidget *v = viewer();
    return v ? v->property(zoomProperty).toInt() : int(DefaultZoom);
}

QRect KrSharedScreen::regionOfInterest()
{
    QWidget *v = viewer();
    return v ? v->property(regionProperty).toRect() : QRect();
}

int KrSharedScreen::widthROI()
{
    return regionOfInterest().width();
}

int KrSharedScreen::heightROI()
{
    return regionOfInterest().height();
}

// The widget name is fixed, so claimWidget does something here only if no registry was found when
// the item was completed.
void KrSharedScreen::initialize()
{
    if (viewer())
        return;
    // The registry hands a registered viewer to its newest holder; a late registration arrives
    // through widgetEmbedded by itself.
    claimWidget();
}

void KrSharedScreen::widgetEmbedded(QWidget *widget)
{
    widget->setAttribute(Qt::WA_NoSystemBackground);
    // m_connected outlives a release, so a viewer that comes back keeps its hooks and its scaling;
    // only a different one is set up anew.
    if (m_connected != widget) {
        releaseViewer();
        m_connected = widget;
        if (auto *controls = qobject_cast<IViewerControls *>(widget))
            controls->AddViewerListener(this);
        widget->installEventFilter(this);
        // releaseViewer doesn't undo this connection, so UniqueConnection keeps a second viewer
        // from causing two updates per signal.
        if (KR::KrSessionOptions *session = scene() ? scene()->sessionOptions() : nullptr)
            connect(session, &KR::KrSessionOptions::presenterChanged, this, &KrSharedScreen::SlotUpdateViewer,
                    Qt::UniqueConnection);
        // This can already reach the new viewer, because embedWidget stores the widget before it
        // calls widgetEmbedded.
        disableScaling();
        if (!Kr::settingValue(QLatin1String(scaleKey), false).toBool())
            setViewerCursor(Qt::OpenHandCursor);
    }
    widget->setVisible(true);
}

void KrSharedScreen::widgetReleased(QWidget *widget)
{
    Q_UNUSED(widget)
}

void KrSharedScreen::SlotPresentationGrantedChanged(bool granted)
{
    initialize();
    m_sharing = granted;
    emit sharingChanged();
}

void KrSharedScreen::SlotConnectedCall(bool connected)
{
    // Only the end of a call matters here; sharing is switched on by
    // SlotPresentationGrantedChanged.
    if (connected)
        return;
    initialize();
    m_sharing = false;
    emit sharingChanged();
}

void KrSharedScreen::setScaling(bool scaled)
{
    // The setting and the scene's signal go out even without a viewer; the rest needs one. Either
    // direction puts the zoom back to DefaultZoom.
    Kr::setSetting(QLatin1String(scaleKey), scaled);
    if (KR::KrScene *s = scene())
        emit s->SignalSharedScreenScaled(scaled);
    QWidget *v = viewer();
    if (!v)
        return;
    v->setProperty(scaledProperty, scaled);
    v->setProperty(zoomProperty, int(DefaultZoom));
    v->resize(qRound(width()), qRound(height()));
    v->update();
    update();
    canvasResizeSoon();
}

void KrSharedScreen::enableScaling()
{
    setScaling(true);
}

void KrSharedScreen::disableScaling()
{
    setScaling(false);
}

void KrSharedScreen::canvasResizeSoon()
{
    QPointer<QWidget> v = viewer();
    // The item is the timer's context, so the call is dropped if the item goes first, and the
    // QPointer covers a viewer that goes first.
    QTimer::singleShot(canvasResizeDelayMs, this, [v] {
        if (v)
            QMetaObject::invokeMethod(v, canvasResizeSlot);
    });
}

void KrSharedScreen::changeZoom(int delta)
{
    QWidget *v = viewer();
    if (!v)
        return;
    // The zoom goes on from what the scaled view showed; leaving the scaled view does not reset it.
    const int zoom = v->property(zoomProperty).toInt();
    // Leaves the scaled view by hand, since disableScaling would set the zoom back to DefaultZoom.
    if (v->property(scaledProperty).toBool()) {
        Kr::setSetting(QLatin1String(scaleKey), false);
        if (KR::KrScene *s = scene())
            emit s->SignalSharedScreenScaled(false);
        v->setProperty(scaledProperty, false);
    }
    // The limit is tested before the step: a zoom exactly at ZoomInLimit still grows by one
    // ZoomStep, and the next call leaves it unchanged.
    const bool inBounds = delta > 0 ? zoom <= ZoomInLimit : zoom >= ZoomOutLimit;
    v->setProperty(zoomProperty, inBounds ? zoom + delta : zoom);
    if (inBounds)
        canvasResizeSoon();
}

void KrSharedScreen::zoomIn()
{
    KrLog::log(QStringLiteral("In KrSharedScreen::zoomIn()"), 99);
    changeZoom(ZoomStep);
}

void KrSharedScreen::zoomOut()
{
    KrLog::log(QStringLiteral("In KrSharedScreen::zoomOut()"), 99);
    changeZoom(-ZoomStep);
}

void KrSharedScreen::geometryChanged(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    KrProxyItem::geometryChanged(newGeometry, oldGeometry);
    QWidget *v = viewer();
    // A mere move needs no new canvas; only a change of size goes on.
    if (!v || newGeometry.size() == oldGeometry.size())
        return;
    const int w = qRound(newGeometry.width());
    const int h = qRound(newGeometry.height());
    v->resize(w, h);
    if (w > 0 && h > 0 && scene())
        emit scene()->SignalSharedScreenViewerSize(w, h);
    canvasResizeSoon();
    update();
}

void KrSharedScreen::enableScalingIfRemoteShareTooLarge()
{
    QWidget *v = viewer();
    if (!v)
        return;
    // A viewer of 800 x 600 for a region of 1920 x 1080 gives about 0.42 and is scaled, unless
    // remote control is on. An empty region counts as not too large and takes the other branch.
    if (isRemoteShareTooLarge(v->size(), regionOfInterest()) && !v->property(remoteControlProperty).toBool()) {
        enableScaling();
        KR::KrRecordingOptions *recording = scene() ? scene()->recordingOptions() : nullptr;
        if (recording && recording->isPlayingRecording())
            QTimer::singleShot(maximiseDelayMs, this, &KrSharedScreen::SlotMaximiseOnScaling);
        else
            QTimer::singleShot(toolTipDelayMs, this, &KrSharedScreen::showHideToolbarsToolTip);
    } else {
        disableScaling();
    }
    v->show();
    SlotUpdateViewer();
}

void KrSharedScreen::SlotMaximiseOnScaling()
{
    QWidget *window = scene() ? scene()->mainWidget() : nullptr;
    // Checks again because the viewer, the scaling or the window may have changed during the
    // delay. The maximized test also ends the cycle, since the call below can start this timer
    // once more.
    if (!viewer() || !isScaled() || !window || window->windowState() == Qt::WindowMaximized)
        return;
    window->showMaximized();
    enableScalingIfRemoteShareTooLarge();
}

void KrSharedScreen::SlotUpdateViewer()
{
    update();
    if (QWidget *v = viewer())
        v->update();
}

void KrSharedScreen::setViewerCursor(const QCursor &cursor)
{
    // The viewer lies over the item and takes the mouse: the cursor is the viewer's.
    setCursor(cursor);
    if (QWidget *v = viewer())
        v->setCursor(cursor);
}

void KrSharedScreen::SlotSetCursor(const QCursor &cursor)
{
    // A special shape is shown as it is. The plain arrow stands for no special shape, so outside
    // scaling and remote control it becomes the open hand, or the closed one while the left button
    // is held.
    if (cursor.shape() != Qt::ArrowCursor) {
        setViewerCursor(cursor);
        return;
    }
    if (isScaled())
        return;
    if (m_controlling)
        setViewerCursor(Qt::ArrowCursor);
    else
        setViewerCursor(m_buttonHeld ? Qt::ClosedHandCursor : Qt::OpenHandCursor);
}

void KrSharedScreen::SlotRemoteControlEnabledChanged()
{
    QWidget *v = viewer();
    if (!v)
        return;
    m_controlling = v->property(remoteControlProperty).toBool();
    // Remote control starts unscaled with the arrow. When it ends, scaling and cursor stay as they
    // are and only controlChanged is sent.
    if (m_controlling) {
        setViewerCursor(Qt::ArrowCursor);
        disableScaling();
        emit scaleChanged();
    }
    emit controlChanged();
}

bool KrSharedScreen::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == viewer()) {
        if (event->type() == QEvent::MouseButtonPress
            && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
            if (!isScaled() && !m_controlling)
                setViewerCursor(Qt::ClosedHandCursor);
            // Recorded even while scaled or controlling, so that SlotSetCursor can pick the right
            // hand later.
            m_buttonHeld = true;
        } else if (event->type() == QEvent::MouseButtonRelease
                   && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
            setViewerCursor(isScaled() || m_controlling ? Qt::ArrowCursor : Qt::OpenHandCursor);
            m_buttonHeld = false;
        }
    }
    // The filter only watches: presses and releases go on to the base class and are not consumed
    // here.
    return KrProxyItem::eventFilter(watched, event);
}

#include "moc_krsharedscreen.cpp"
