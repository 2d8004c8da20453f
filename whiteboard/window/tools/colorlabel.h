#pragma once
// ColorLabel: an 18 x 18 cell of the colour picker. In swatch mode it paints its colour framed in
// white and black and can be dragged out as colour data; in button mode it shows a picture and/or
// a short text (the "Default Colors", "Swap Colors", "More Colors" and "Transparent" cells). The
// cell keeps its colour in its "color" property; nothing reads it back from a style.

#include <QtWidgets/QLabel>

namespace KR {

class ColorLabel : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor)
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor)
public:
    ColorLabel(QWidget *parent, const QString &toolTip);

    void setColorSwatch(bool on) { m_swatch = on; }
    bool isColorSwatch() const { return m_swatch; }
    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    // The colour of the digit hint or text.
    QColor textColor() const { return m_textColor; }
    void setTextColor(const QColor &color);
    void setPicture(const QPixmap &picture);
    QPixmap picture() const { return m_picture; }

signals:
    // A button was released inside the cell.
    void clicked(Qt::MouseButton button);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_swatch = true;
    QPoint m_dragStart;
    QPixmap m_picture;
    QColor m_color = Qt::black;
    QColor m_textColor = Qt::black;
};

} // namespace KR
