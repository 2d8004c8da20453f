#pragma once
// ResizeHandle: one of the eight 8 x 8 grips on the edges of the screen-capture viewfinder. It
// reports the cursor's global position and where inside the grip the drag started; the
// viewfinder works out its new rectangle.

#include <QtCore/QPoint>
#include <QtWidgets/QWidget>

namespace KR {

class ResizeHandle : public QWidget
{
    Q_OBJECT
public:
    // Grip positions, clockwise from the top-left corner.
    enum Index { TopLeft = 0, Top = 1, TopRight = 2, Left = 3, BottomRight = 4, Bottom = 5, BottomLeft = 6, Right = 7 };
    static constexpr int Size = 8;

    ResizeHandle(int index, QWidget *parent);
    int index() const { return m_index; }
    QPoint pressOffset() const { return m_pressOffset; }

signals:
    // The cursor's global position and the press offset inside the grip.
    void handleMoved(QPoint globalPos, QPoint pressOffset);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    int m_index;
    bool m_dragging = false;
    QPoint m_pressOffset;
};

} // namespace KR
