#pragma once
// Movie: a video player standing on a slide. Its source is a local video file (or an address the
// player reads directly) or a link to the video service, which its downloader resolves and
// fetches into a temporary file that plays while it grows. Play, pause, stop and every jump of
// the position are mirrored to the other participants as generic command maps.

#include "moviemedia.h"

#include "whiteboard/items/item.h"

#include <QtCore/QPointer>
#include <QtCore/QVector>
#include <QtWidgets/QGraphicsProxyWidget>
#include <functional>
#include <memory>

class QAction;
class QFile;
class QLCDNumber;
class QProgressBar;
class QToolBar;

namespace KR {

class GraphicsScene;
class GraphicsView;
class MovieBridgeObject;
class WbYoutubeDownloader;

class Movie : public QGraphicsProxyWidget, public Item
{
public:
    static constexpr int TypeId = MovieItem;
    // The text in a source that marks a link to the video service (compared without case).
    static constexpr const char *ServiceDomain = "youtube.com";

    // With id -1 and a slide the movie takes the slide's next id. The source is only stored.
    Movie(int id, GraphicsScene *document, const QString &source);
    ~Movie() override;

    // The user's own source: a service link goes to the downloader, anything else to the player.
    void setSource(const QString &source);
    QString source() const { return m_source; }
    void play();
    void pause();
    void stop();
    MovieMedia *mediaObject() const { return m_media.get(); }
    void setToolBarVisible(bool visible);
    bool isToolBarVisible() const;
    WbYoutubeDownloader *downloader() const { return m_downloader.get(); }
    // What the time display shows ("mm:ss").
    QString timeText() const { return m_timeText; }
    bool isPlayEnabled() const;
    bool isPauseEnabled() const;
    bool isStopEnabled() const;

    // A peer's playback command ("play,<ms>", "pause,<ms>", "stop,<ms>", "seek,<ms>") applied to
    // the item it names; false when the item is no movie or the text is none of these.
    static bool applyVideoCommand(Item *item, const QString &command);

    // The player each new movie gets; tests give their own. Null restores Phonon.
    static void setMediaFactory(std::function<MovieMedia *()> factory);

    // Called through the bridge.
    void tick(qint64 t);
    void stateChanged(Phonon::State newState, Phonon::State oldState);
    void downloadAborted();
    void videoReady() {}
    void progress(qreal percent);
    void setCurrentSource(QFile *file);

    // Item
    Item *clone() const override;
    int type() const override { return TypeId; }
    QString typeName() const override { return QStringLiteral("Movie"); }
    double zValue() const override { return QGraphicsItem::zValue(); }
    void setZValue(double z) override { QGraphicsItem::setZValue(z); }
    QPointF pos() const override { return QGraphicsItem::pos(); }
    void setPos(const QPointF &pos) override { QGraphicsItem::setPos(pos); }
    void addToDocument(QGraphicsScene *scene) override;
    void removeFromScene(QGraphicsScene *scene) override;
    QPen pen() const override { return QPen(); }
    void setPen(const QPen &) override {}
    QBrush brush() const override { return QBrush(); }
    void setBrush(const QBrush &) override {}
    double opacity() const override { return QGraphicsItem::opacity(); }
    void setOpacity(double opacity) override { QGraphicsItem::setOpacity(opacity); }
    QRectF rect() const override { return boundingRect(); }
    void setRect(const QRectF &rect) override;
    QList<QRectF> handleRects() const override { return {}; }
    void mirrorHorizontal() override {}
    void mirrorVertical() override {}
    QVariantMap save() const override;
    // A source from a map (a peer or a file) plays only when it is a web address.
    void load(const QVariantMap &map) override;
    void setRotation(double degrees) override;
    double rotation() const override { return QGraphicsItem::rotation(); }
    QRectF selectionRect() const override { return boundingRect(); }
    QVariant oldPos() const override { return m_oldPos; }
    void setOldPos(const QVariant &pos) override { m_oldPos = pos; }
    void setStyle(EItemStyle) override {}
    EItemStyle style() const override { return EItemStyle(-1); }
    QPolygonF outlinePolygon() const override;
    QList<QRectF> vertexHandleRects() const override { return {}; }

    bool eventFilter(QObject *, QEvent *) override { return false; }
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

protected:
    void timerEvent(QTimerEvent *event) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;

private:
    void setSourceFromMap(const QString &source);
    void sendCommand(const QString &verb, qint64 ms);
    GraphicsView *slideView() const;
    void forgetDownloadedFile();
    void showTime(const QString &text);

    std::unique_ptr<MovieMedia> m_media;
    QString m_source;
    // Whether the source may name a local file: the user's own, not a peer's.
    bool m_localSourceAllowed = false;
    QLCDNumber *m_timeDisplay = nullptr;
    QString m_timeText;
    QAction *m_play = nullptr;
    QAction *m_pause = nullptr;
    QAction *m_stop = nullptr;
    QToolBar *m_toolBar = nullptr;
    QWidget *m_videoWidget = nullptr;
    QPointer<GraphicsView> m_slideView;
    QVariant m_oldPos;
    int m_selectionTimerId = -1;
    QVector<qreal> m_dashPattern{4, 4};
    int m_dashPhase = 0;
    int m_dashOffset = 0;
    int m_lastTick = 0;
    std::unique_ptr<WbYoutubeDownloader> m_downloader;
    QProgressBar *m_progressBar = nullptr;
    bool m_destroying = false;
    std::unique_ptr<MovieBridgeObject> m_bridge;
    // The downloader's reading file; null again once the downloader deletes it.
    QPointer<QFile> m_downloadedFile;
    QWidget *m_container = nullptr;
    bool m_dragging = false;
    QPointF m_pressOffset;
};

} // namespace KR
