#pragma once
// GraphicsView: the view of one slide and the widget of its tab. It carries the tab name and
// position, keeps its scene rect equal to the slide rect, pans with the hand while the space
// bar is held, and keeps clicks and keys from the slide while it is not editable.

#include <QtCore/QElapsedTimer>
#include <QtGui/QPixmap>
#include <QtWidgets/QGraphicsView>

namespace KR {

class GraphicsScene;
class IKR_Workbook;
class SharedWhiteBoard;
class SlidePicture;

class GraphicsView : public QGraphicsView
{
    Q_OBJECT
public:
    GraphicsView(SharedWhiteBoard *owner, IKR_Workbook *workbook, QGraphicsScene *scene, const QString &name);
    ~GraphicsView() override;

    // Null without a scene or for a scene that is no slide.
    GraphicsScene *graphicsScene() const;
    SharedWhiteBoard *sharedWhiteBoard() const { return m_owner; }
    IKR_Workbook *workbook() const { return m_workbook; }

    QString name() const { return m_name; }
    void setName(const QString &name) { m_name = name; }
    bool isEditable() const { return m_editable; }
    void setEditable(bool on) { m_editable = on; }
    bool isSpacePanning() const { return m_spacePanning; }
    void setSpacePanning(bool on) { m_spacePanning = on; }
    int position() const { return m_position; }
    void setPosition(int position) { m_position = position; }
    // Double clicks reach a read-only slide once a link text stands on it.
    bool linkDoubleClicks() const { return m_linkDoubleClicks; }
    void setLinkDoubleClicks(bool on) { m_linkDoubleClicks = on; }
    // Repaints what a pointer covers (scene coordinates). Pointers move by the dozen at once, far
    // apart: their areas are painted one by one, not merged into one rect over the whole view.
    void updatePointerArea(const QRectF &area);
    // A slide of more commands than this is painted from a picture of the view, its large areas
    // made in parts over several turns of the event loop (SlidePicture).
    void setPaintInPartsAbove(int commands) { m_paintInPartsAbove = commands; }
    // The picture, while the view paints from one; null otherwise.
    SlidePicture *picture() const { return m_picture; }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    bool viewportEvent(QEvent *event) override;

private:
    friend class SlidePicture;
    bool clicksReachSlide() const;
    bool paintsInParts() const;
    // Qt's own paint of the event's area.
    void paintAsQt(QPaintEvent *event) { QGraphicsView::paintEvent(event); }
    void slideChanged();
    void paintPointerAreas(const QRegion &region);

    SharedWhiteBoard *m_owner;
    IKR_Workbook *m_workbook;
    QString m_name;
    bool m_editable = true;
    bool m_spacePanning = false;
    int m_position = -1;
    bool m_linkDoubleClicks = false;
    // The viewport areas made dirty by pointers alone since the last paint.
    QRegion m_pointerDirt;
    // The slide as the viewport shows it without the pointers, for pointers' repaints while the
    // slide stands still; dropped when the slide changes or the view moves, zooms or resizes.
    QPixmap m_underPointers;
    QTransform m_underTransform;
    QElapsedTimer m_sinceSlideChanged;
    int m_paintInPartsAbove;
    SlidePicture *m_picture = nullptr;
};

} // namespace KR
