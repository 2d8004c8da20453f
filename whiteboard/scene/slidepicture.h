#pragma once
// SlidePicture: the viewport of a slide's view kept as a picture, for a slide of so many shapes
// that one paint of the whole view holds the window up for a second. A large area the view has to
// paint is taken from the picture; what the picture lacks there is made in parts over several turns
// of the event loop, and shown as it comes. A small area the picture lacks, where few shapes reach,
// is painted at once, as before, and made in the picture later. An area the slide changes leaves
// the picture until it is made again, but for a shape that joins the slide above everything it
// covers while nothing else changes (a stroke drawn or received): that shape is drawn over the
// picture. The whole picture starts again (as the slide without its shapes) when the view moves,
// zooms or resizes. The participants' pointers and the slide's live layer are never in it: they
// are drawn over it.
//
// What is missing is made in one pass over the slide's items in stacking order (where their z
// values tell it), drawing those that reach into it a few at a time, timed: wherever the shapes
// crowd. Parts are shorter while someone draws on the slide. A slide whose order only Qt's sort tells is made in tiles instead, each by the view's own
// paint of that tile, a tile halved while its shapes are reckoned to take longer than a part.
//
// Thread contract: GUI thread only.

#include "graphicsscene.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QRectF>
#include <QtCore/QVector>
#include <QtGui/QImage>
#include <QtGui/QRegion>
#include <QtGui/QTransform>

#include <memory>

class QTimer;

namespace KR {

class GraphicsView;

class SlidePicture : public QObject
{
    Q_OBJECT
public:
    explicit SlidePicture(GraphicsView *view);
    ~SlidePicture() override;

    // Paints region of the view's viewport (inside its paint event) from the picture, and what the
    // picture lacks of it either at once (a small area) or later, in tiles.
    void paint(const QRegion &region);
    // Notes the user's input on the view (see turnLength).
    bool eventFilter(QObject *watched, QEvent *event) override;
    // Whether the view's paint event under way is the picture's own paint of a tile.
    bool isPaintingTile() const { return m_paintingTile; }
    // Whether parts are waiting to be made.
    bool isMaking() const { return !m_tiles.isEmpty() || m_pass; }
    // The viewport areas the picture holds as the slide is now.
    QRegion done() const { return m_done; }
    // The picture, its tiles and its memory go (the view is hidden).
    void drop();
    // A tile reckoned to take longer than this is split in four (down to a few pixels a side);
    // an area the picture lacks that is reckoned to take no longer is painted at once.
    void setPartNs(qint64 ns) { m_partNs = ns; }

private:
    struct Pass;
    // Begins a pass over what is queued: false where the slide's order needs Qt's sort.
    bool beginPass(GraphicsScene *slide);
    // Answers how long to wait before the next part (milliseconds).
    int makePassPart(GraphicsScene *slide, const QElapsedTimer &clock, qint64 turnNs);
    // The items of the pass afresh after the slide changed, going on above the last drawn.
    void renewPassItems(GraphicsScene *slide);
    void endPass();
    // Starts the picture afresh when the view's transform, size or pixel ratio changed.
    void follow();
    void queue(const QRegion &missing);
    void makeTiles();
    // What painting the shapes over a viewport area is reckoned to cost: all the slide's shapes
    // on a small slide or for a large area, else those that reach into the area.
    qint64 estimatedNs(const QRect &area) const;
    void sceneChanged(const QList<QRectF> &rects);
    // Whether the slide's changed areas are those of shapes that just joined it, as they joined.
    bool onlyJoinedChanged(GraphicsScene *slide, const QList<QRectF> &rects,
                           const QVector<GraphicsScene::Joined> &joined) const;
    // Draws shapes that just joined the slide over the picture, where they are all that changed
    // (onlyJoinedChanged), each lies above everything it covers and the picture holds what lies
    // under it: a stroke on a slide of thousands of shapes then costs the stroke alone. False
    // where it cannot.
    bool drawJoinedOver(GraphicsScene *slide, const QVector<GraphicsScene::Joined> &joined);
    // How long a turn makes parts: shorter while someone draws on the slide.
    qint64 turnLength() const;

    GraphicsView *m_view;
    // The slide that notes its joining shapes for the picture.
    QPointer<GraphicsScene> m_noting;
    QImage m_image;
    QTransform m_transform;
    QRectF m_sceneRect;
    QRegion m_done;
    // Tiles waiting to be made, in the order they are made, and the area they and the pass under
    // way cover.
    QVector<QRect> m_tiles;
    QRegion m_queued;
    std::unique_ptr<Pass> m_pass;
    QTimer *m_timer;
    bool m_paintingTile = false;
    // Changes the picture's own painting queued: none of them is a change of the slide.
    bool m_ignoreChanges = false;
    // The last turn only took in the slide's changes (they took long): this one makes parts.
    bool m_settledAlone = false;
    qint64 m_partNs;
    // Since the user's last input on the view, or a shape last joined the slide on its own.
    QElapsedTimer m_lastInput;
    // What one shape costs to paint, as the tiles made so far tell (nanoseconds).
    qint64 m_shapeNs;
};

} // namespace KR
