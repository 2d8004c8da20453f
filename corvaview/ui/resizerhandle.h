/*
 * Declares a small widget that tells its owner where it is being dragged and leaves the resizing
 * to it. The owner picks the edge or corner through position() and uses the grab point to keep the
 * edge at the same distance from the mouse.
 */
#pragma once
// ResizeRHandle: one of the eight handles around the region editor's selected rectangle.

#include <QtGui/QPixmap>
#include <QtWidgets/QWidget>

namespace KR {

class ResizeRHandle : public QWidget
{
    Q_OBJECT
public:
    // The numbers index the cursor table and the region widget's handle array.
    enum Position { TopLeft = 0, Top = 1, TopRight = 2, Left = 3, BottomRight = 4, Bottom = 5, BottomLeft = 6, Right = 7 };
    ResizeRHandle(Position position, QWidget *parent);

    Position position() const { return m_position; }
    void setPicture(const QString &path);

signals:
    void handleMoved(const QPoint &globalPos, const QPoint &grab);
    void mouseHovered();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    Position m_position;
    bool m_pressed = false;
    QPoint m_pressPos;
    QPixmap m_pixmap;
};

} // namespace KR
