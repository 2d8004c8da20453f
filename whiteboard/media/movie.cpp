/*
 * Embeds a player's picture and a control bar in one graphics item and keeps buttons, time display
 * and other participants in step with the player. A source enters through setSource or, from a
 * map, through load. A direct one goes to the player at once, while a service link comes back
 * later as a file in setCurrentSource, which play opens. Buttons reach play, pause and stop
 * through the bridge, and applyVideoCommand calls the same methods for a peer. The player answers
 * through stateChanged and tick. Callbacks can still arrive during destruction, so m_destroying
 * guards the ones that use the player.
 */
#include "movie.h"

#include "moviebridgeobject.h"
#include "phononmoviemedia.h"
#include "wbyoutubedownloader.h"

#include "app/core/kr.h"
#include "app/core/krdialogseam.h"
#include "app/core/krlog.h"
#include "whiteboard/scene/graphicsscene.h"
#include "whiteboard/scene/graphicsview.h"
#include "whiteboard/scene/ikr_workbook.h"
#include "whiteboard/scene/sharedwhiteboard.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QTime>
#include <QtCore/QUrl>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtWidgets/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGraphicsSceneMouseEvent>
#include <QtWidgets/QLCDNumber>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QStyle>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QToolTip>
#include <QtWidgets/QVBoxLayout>
#include <cmath>

namespace KR {

namespace {

// While this is empty, a new movie makes itself a PhononMovieMedia. Only the constructor reads it,
// so a change does not touch movies that already exist.
std::function<MovieMedia *()> g_mediaFactory;


bool isWebAddress(const QString &text)
{
    const QUrl url(text);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() &&
           (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

bool isServiceLink(const QString &text)
{
    return text.contains(QLatin1String(Movie::ServiceDomain), Qt::CaseInsensitive);
}

void warn(const QString &text, QWidget *parent)
{
    QMessageBox box(QMessageBox::Warning, QCoreApplication::translate("Movie", "Error"), text, QMessageBox::Ok, parent);
    Kr::dialogSeam()->exec(&box);
}

} // namespace

void Movie::setMediaFactory(std::function<MovieMedia *()> factory) { g_mediaFactory = std::move(factory); }

// The order matters: the widgets must exist before showTime and stateChanged use them, and the
// bridge comes last because it connects the finished player, actions and downloader.
Movie::Movie(int id, GraphicsScene *document, const QString &source)
    : m_source(source)
{
    // Only a slide shown in exactly one view gives the movie its view. Otherwise m_slideView stays
    // null and sendCommand sends nothing.
    if (document && document->views().size() == 1)
        m_slideView = qobject_cast<GraphicsView *>(document->views().first());
    setFlags(ItemIsMovable | ItemIsSelectable | ItemSendsGeometryChanges);
    setId(id == NoId && document ? document->newItemId() : id);
    m_downloader = std::make_unique<WbYoutubeDownloader>();
    setZValue(0);

    m_media.reset(g_mediaFactory ? g_mediaFactory() : new PhononMovieMedia);
    m_videoWidget = m_media->takeVideoWidget();
    // The layout and the drag test in mouseMoveEvent need a widget, so a player without a picture
    // gets an empty one.
    if (!m_videoWidget)
        m_videoWidget = new QWidget;

    QStyle *style = QApplication::style();
    // The actions are children of the picture widget, which belongs to the container, which
    // belongs to the proxy. They go with it and are not deleted by hand.
    m_play = new QAction(style->standardIcon(QStyle::SP_MediaPlay), QCoreApplication::translate("Movie", "Play"), m_videoWidget);
    m_pause = new QAction(style->standardIcon(QStyle::SP_MediaPause), QCoreApplication::translate("Movie", "Pause"), m_videoWidget);
    m_stop = new QAction(style->standardIcon(QStyle::SP_MediaStop), QCoreApplication::translate("Movie", "Stop"), m_videoWidget);
    for (QAction *a : {m_play, m_pause, m_stop})
        a->setEnabled(false);
    m_toolBar = new QToolBar;
    m_toolBar->setIconSize(QSize(24, 24));
    m_toolBar->addSeparator();
    m_progressBar = new QProgressBar;
    m_progressBar->setFixedHeight(20);
    m_progressBar->setFixedWidth(75);
    m_progressBar->setRange(0, 100);
    m_progressBar->setAlignment(Qt::AlignCenter);
    m_progressBar->setStyleSheet(QStringLiteral(
        "QProgressBar:horizontal { border: 1px solid gray; border-radius: 3px; background: white; padding: 1px; } "
        "QProgressBar::chunk:horizontal { background: qlineargradient(x1: 0, y1: 0.5, x2: 1, y2: 0.5, stop: 0 "
        "green, stop: 1 white); }"));
    m_toolBar->addWidget(m_progressBar);
    m_toolBar->addAction(m_play);
    m_toolBar->addAction(m_pause);
    m_toolBar->addAction(m_stop);
    m_timeDisplay = new QLCDNumber;
    QPalette palette = m_timeDisplay->palette();
    palette.setBrush(QPalette::Light, QBrush(Qt::darkGray));
    m_timeDisplay->setPalette(palette);
    m_toolBar->addWidget(m_media->createSeekSlider(m_toolBar));
    m_toolBar->addWidget(m_timeDisplay);

    m_container = new QWidget;
    auto *layout = new QVBoxLayout(m_container);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_videoWidget);
    layout->addWidget(m_toolBar);
    m_videoWidget->setWindowFlags(m_videoWidget->windowFlags() | Qt::BypassGraphicsProxyWidget);
    m_toolBar->setWindowFlags(m_toolBar->windowFlags() | Qt::BypassGraphicsProxyWidget);
    m_container->setMinimumSize(520, 340);
    m_container->setMaximumSize(520, 340);
    setWidget(m_container);
    m_container->show();
    // After the widget, which places the proxy at its own geometry.
    setPos(QPointF(10, 10));
    showTime(QStringLiteral("00:00"));
    // The bridge is not connected yet, so the state the player starts in is applied directly to
    // set the buttons.
    stateChanged(m_media->state(), m_media->state());

    m_bridge = std::make_unique<MovieBridgeObject>(m_media.get(), m_play, m_pause, m_stop, m_downloader.get(), this);
}

Movie::~Movie()
{
    // Set before anything is torn down, because deleting the player or the downloaded file can
    // call back into tick or forgetDownloadedFile, which would then use a player that is gone.
    m_destroying = true;
    // The player before its picture, which goes with the container.
    m_media.reset();
    m_downloader.reset(); // removes the temporary file
    m_bridge.reset();
}

GraphicsView *Movie::slideView() const { return m_slideView.data(); }

void Movie::showTime(const QString &text)
{
    m_timeText = text;
    m_timeDisplay->display(text);
}

bool Movie::isPlayEnabled() const { return m_play->isEnabled(); }
bool Movie::isPauseEnabled() const { return m_pause->isEnabled(); }
bool Movie::isStopEnabled() const { return m_stop->isEnabled(); }
bool Movie::isToolBarVisible() const { return !m_toolBar->isHidden(); }
void Movie::setToolBarVisible(bool visible) { m_toolBar->setVisible(visible); }

void Movie::setSource(const QString &source)
{
    m_source = source;
    // Remembered so that clone can send the source down the same path.
    m_localSourceAllowed = true;
    if (isServiceLink(source))
        m_downloader->requestVideoInfo(source);
    else
        m_media->setSource(source);
}

void Movie::setSourceFromMap(const QString &source)
{
    // The source is stored even when it is refused below, so save and clone still carry it. The
    // clone takes this path too and refuses it again.
    m_source = source;
    m_localSourceAllowed = false;
    // A source that others chose plays only from the web, never from a file of this machine.
    if (!isWebAddress(source)) {
        if (!source.isEmpty())
            KrLog::log(QStringLiteral("Movie: not playing a source that is no web address"), 1);
        return;
    }
    if (isServiceLink(source))
        m_downloader->requestVideoInfo(source);
    else
        m_media->setSource(source);
}

// The position travels in ms behind the verb, as in "play,1500", next to the item, workbook and
// scene ids that tell the receiver which movie is meant. Nothing is sent unless the view has a
// workbook, a shared whiteboard and a scene.
void Movie::sendCommand(const QString &verb, qint64 ms)
{
    GraphicsView *view = slideView();
    if (!view || !view->workbook() || !view->sharedWhiteBoard() || !view->graphicsScene())
        return;
    view->sharedWhiteBoard()->sendGenericCommand(QVariantMap{
        {QStringLiteral("itemId"), QString::number(id())},
        {QStringLiteral("workbookId"), QString::number(view->workbook()->id())},
        {QStringLiteral("sceneId"), QString::number(view->graphicsScene()->sceneId())},
        {QStringLiteral("videoCommand"), QString(verb + QLatin1Char(',') + QString::number(ms))},
    });
}

void Movie::play()
{
    // setCurrentSource only keeps the file, and play opens it here. A player that already reads a
    // file is left alone, because setting the source again would lose the position of a paused
    // movie.
    if (m_downloadedFile && m_media->sourceFileName().isEmpty())
        m_media->setSource(m_downloadedFile->fileName());
    m_media->play();
    sendCommand(QStringLiteral("play"), m_media->currentTime());
}

void Movie::pause()
{
    m_media->pause();
    sendCommand(QStringLiteral("pause"), m_media->currentTime());
}

void Movie::stop()
{
    m_media->stop();
    sendCommand(QStringLiteral("stop"), m_media->currentTime());
}

// The verb may stand anywhere in the text and is cut out together with its comma, so "pause,1500"
// pauses and leaves "1500". The position is applied last, after the player has been told to play,
// pause or stop.
bool Movie::applyVideoCommand(Item *item, const QString &command)
{
    if (!item || item->type() != TypeId)
        return false;
    auto *movie = dynamic_cast<Movie *>(item);
    if (!movie)
        return false;
    QString rest = command;
    if (command.contains(QLatin1String("play"))) {
        movie->play();
        rest.remove(QStringLiteral("play,"));
    } else if (command.contains(QLatin1String("pause"))) {
        movie->pause();
        rest.remove(QStringLiteral("pause,"));
    } else if (command.contains(QLatin1String("stop"))) {
        movie->stop();
        rest.remove(QStringLiteral("stop,"));
    } else if (command.contains(QLatin1String("seek"))) {
        rest.remove(QStringLiteral("seek,"));
    } else {
        return false;
    }
    // Text that is no number reads as 0 and a negative number is raised to 0, so a bare "play" and
    // "seek,-20" both go to the start.
    movie->m_media->seek(qMax<qint64>(0, rest.toLongLong()));
    return true;
}

void Movie::tick(qint64 t)
{
    // The player's ticks come straight through while its state changes are queued: a tick sent just
    // before a stop could otherwise land after the stopped state and show a time again.
    if (m_destroying || m_media->state() == Phonon::StoppedState)
        return;
    // 125000 ms gives 2 minutes and 5 seconds, shown as "02:05". The minutes are taken modulo 60
    // because QTime is invalid, and prints nothing, for a minute above 59.
    const qint64 shown = qMax<qint64>(0, t);
    const QString text = QTime(0, int((shown / 60000) % 60), int((shown / 1000) % 60)).toString(QStringLiteral("mm:ss"));
    showTime(text);
    // Ordinary ticks lie about a second apart, so a larger step in either direction counts as a
    // jump. After a tick at 5000, one at 6000 sends nothing and one at 9000 sends "seek,9000".
    if (std::llabs(t - qint64(m_lastTick)) > 1000)
        sendCommand(QStringLiteral("seek"), t);
    m_lastTick = int(t);
}

// Called directly by the constructor and later through the bridge's queued connection. States
// without a case of their own, such as loading or buffering, leave the buttons as they are.
void Movie::stateChanged(Phonon::State newState, Phonon::State)
{
    if (m_destroying)
        return;
    switch (newState) {
    case Phonon::StoppedState:
        m_play->setEnabled(true);
        m_pause->setEnabled(false);
        m_stop->setEnabled(false);
        // Goes together with the check in tick, which drops late ticks so that this zero stays on
        // the display.
        showTime(QStringLiteral("00:00"));
        break;
    case Phonon::PlayingState:
        m_play->setEnabled(false);
        m_pause->setEnabled(true);
        m_stop->setEnabled(true);
        break;
    case Phonon::PausedState:
        m_play->setEnabled(true);
        m_pause->setEnabled(false);
        m_stop->setEnabled(true);
        break;
    case Phonon::ErrorState: {
        GraphicsView *view = slideView();
        warn(m_media->errorString(), view ? view->window() : nullptr);
        break;
    }
    default:
        break;
    }
}

void Movie::downloadAborted()
{
    warn(QCoreApplication::translate("Movie", "Download aborted - couldn't retrieve information from server"), nullptr);
}

void Movie::progress(qreal percent) { m_progressBar->setValue(qRound(percent)); }

void Movie::setCurrentSource(QFile *file)
{
    // The offer is queued: a restart of the download may have deleted that file meanwhile, and
    // then it is not the downloader's file any more.
    if (!file || !m_downloader || file != m_downloader->readingFile())
        return;
    // Only kept here; the player opens it in play. The QPointer turns null by itself when the
    // downloader deletes the file.
    m_downloadedFile = file;
    // The downloader deletes this object before it removes the temporary file from the disk, so
    // the player has let go of the file by then. With the bridge as context, the connection ends
    // when the bridge does.
    QObject::connect(file, &QObject::destroyed, m_bridge.get(), [this] { forgetDownloadedFile(); });
    m_play->setEnabled(true);
}

void Movie::forgetDownloadedFile()
{
    if (m_destroying)
        return;
    // Never play from a deleted file: the player lets go of it until the next file is offered.
    if (!m_media->sourceFileName().isEmpty())
        m_media->clearSource();
    m_play->setEnabled(false);
    m_pause->setEnabled(false);
    m_stop->setEnabled(false);
}

// The copy keeps the id and gets no document, so it draws no new id and has no view to send
// commands through. Its source is set last, by the method that matches where the original's came
// from.
Item *Movie::clone() const
{
    auto *copy = new Movie(id(), nullptr, QString());
    copy->setPos(pos());
    copy->setRotation(rotation());
    copy->setOpacity(opacity());
    copy->setZValue(zValue());
    if (m_localSourceAllowed)
        copy->setSource(m_source);
    else
        copy->setSourceFromMap(m_source);
    return copy;
}

void Movie::addToDocument(QGraphicsScene *scene)
{
    if (!scene)
        return;
    scene->addItem(this);
    // Replaces any position set earlier, so a caller who wants another place must set it after
    // this call.
    setPos(QPointF(0, 0));
    m_container->show();
}

void Movie::removeFromScene(QGraphicsScene *scene)
{
    // A movie a participant deleted has left its slide already, while its add command still
    // owns it and may take it off again.
    if (!scene || QGraphicsItem::scene() != scene)
        return;
    scene->removeItem(this);
    // Pauses the player itself rather than calling pause(), so taking the movie off a slide sends
    // no command to the others.
    m_media->pause();
}

// The size is rounded to whole pixels, so 300.6 by 200.2 becomes 301 by 200. A top left of (0, 0)
// means "resize only": rect() reports that corner, so its result can be passed back without moving
// the movie.
void Movie::setRect(const QRectF &rect)
{
    prepareGeometryChange();
    // Replaces the fixed 520 by 340 limits from the constructor, which would otherwise hold the
    // container at that size.
    m_container->setFixedSize(rect.size().toSize());
    // The proxy takes the widget's new size limits only on its next layout pass; now is wanted.
    setMinimumSize(m_container->size());
    setMaximumSize(m_container->size());
    resize(m_container->size());
    if (rect.topLeft() != QPointF(0, 0))
        setPos(rect.topLeft());
}

QVariantMap Movie::save() const
{
    return {
        {QStringLiteral("type"), TypeId},
        {QStringLiteral("o"), opacity()},
        {QStringLiteral("p"), pos()},
        {QStringLiteral("ro"), rotation()},
        {QStringLiteral("z"), zValue()},
        {QStringLiteral("url"), m_source},
    };
}

void Movie::load(const QVariantMap &map)
{
    // A missing key leaves the present value alone, and so does NaN or infinity, which would spoil
    // the item's geometry.
    auto finite = [&](const char *key, double *out) {
        const QVariant v = map.value(QLatin1String(key));
        if (!v.isValid())
            return false;
        *out = v.toDouble();
        return std::isfinite(*out);
    };
    double v = 0;
    if (finite("o", &v))
        QGraphicsItem::setOpacity(v);
    if (map.contains(QStringLiteral("p"))) {
        const QPointF p = map.value(QStringLiteral("p")).toPointF();
        if (std::isfinite(p.x()) && std::isfinite(p.y()))
            QGraphicsItem::setPos(p);
    }
    if (finite("ro", &v))
        setRotation(v);
    if (finite("z", &v))
        QGraphicsItem::setZValue(v);
    if (map.contains(QStringLiteral("url")))
        setSourceFromMap(map.value(QStringLiteral("url")).toString());
}

void Movie::setRotation(double degrees)
{
    // Items turn around their top left corner by default. The origin is moved first, to the centre
    // of the present size, so the movie turns in place.
    setTransformOriginPoint(QGraphicsWidget::rect().center());
    QGraphicsItem::setRotation(degrees);
}

QPolygonF Movie::outlinePolygon() const { return QPolygonF(boundingRect()); }

QPainterPath Movie::shape() const
{
    QPainterPath path;
    path.addRect(boundingRect());
    return path;
}

void Movie::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    // The container is drawn into an image of its own pixel size, which is then scaled to the
    // item's rectangle. A new QImage holds undefined pixels, hence the transparent fill.
    QImage image(m_container->size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    m_container->render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    painter->drawImage(boundingRect(), image);
    if (isSelected()) {
        // The selection frame stays fully visible even on a movie with low opacity.
        painter->setOpacity(1);
        QPen pen(Qt::black, 1, Qt::CustomDashLine, Qt::FlatCap, Qt::MiterJoin);
        pen.setDashPattern(m_dashPattern);
        pen.setDashOffset(m_dashOffset);
        painter->setPen(pen);
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(selectionRect());
    }
}

void Movie::timerEvent(QTimerEvent *)
{
    const int selected = scene() ? scene()->selectedItems().size() : 0;
    // With nine or more items selected the timer is stopped, and the dashes of this movie stand
    // still.
    if (selected > 8 && isSelected() && m_selectionTimerId != -1) {
        killTimer(m_selectionTimerId);
        m_selectionTimerId = -1;
    } else if (selected < 9 && isSelected() && m_selectionTimerId == -1) {
        m_selectionTimerId = startTimer(250);
    }
    // The pattern is 4 on and 4 off, so switching the offset between 0 and 4 swaps dashes and
    // gaps, and the frame seems to move.
    if (m_dashPhase == 0) {
        m_dashPhase = 1;
        m_dashOffset = 0;
    } else {
        m_dashPhase = 0;
        m_dashOffset = 4;
    }
    update();
}

QVariant Movie::itemChange(GraphicsItemChange change, const QVariant &value)
{
    // This change is reported after the flag has been set, so isSelected() already gives the new
    // state. The old timer is killed first so that two never run together; -1 means there is none.
    if (change == ItemSelectedHasChanged && scene()) {
        if (m_selectionTimerId != -1) {
            killTimer(m_selectionTimerId);
            m_selectionTimerId = -1;
        }
        if (isSelected())
            m_selectionTimerId = startTimer(250);
        m_toolBar->setVisible(isSelected());
    } else if (change == ItemPositionChange && isSelected() && scene() && QToolTip::isVisible()) {
        QToolTip::hideText();
    }
    return QGraphicsProxyWidget::itemChange(change, value);
}

void Movie::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    // For a movie at (10, 10) pressed at scene point (110, 60) this is (100, 50). When the mouse
    // moves to (150, 80), mouseMoveEvent puts the movie at (50, 30), with the same spot under the
    // cursor.
    m_pressOffset = event->scenePos() - scenePos();
    setOldPos(pos());
    // Must come before the test below: selecting shows the control bar through itemChange, so even
    // the first press is checked against a visible bar. A press on the picture is then kept from
    // the embedded widgets.
    setSelected(true);
    m_dragging = event->button() == Qt::LeftButton;
    if (m_toolBar->isHidden() || m_toolBar->geometry().contains(event->pos().toPoint()))
        QGraphicsProxyWidget::mousePressEvent(event);
}

void Movie::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    // A drag that started on the picture moves the movie; one on the control bar works the bar.
    if (m_dragging && m_videoWidget->geometry().contains(m_pressOffset.toPoint()))
        QGraphicsItem::setPos(event->scenePos() - m_pressOffset);
    else
        QGraphicsProxyWidget::mouseMoveEvent(event);
}

void Movie::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    m_pressOffset = QPointF(0, 0);
    QGraphicsProxyWidget::mouseReleaseEvent(event);
}

} // namespace KR
