#pragma once
// KrPushButton: a fixed-size tool button of the main window. With a menu it paints a drop-down
// arrow at its lower right: a press there asks for the menu at once, and holding the button down
// for a second asks for it below the button. A release tells whether Shift or another mouse
// button than the left one was used.

#include <QtCore/QPoint>
#include <QtWidgets/QPushButton>

class QTimer;

class KrPushButton : public QPushButton
{
    Q_OBJECT
public:
    static constexpr int HoldMs = 1000;

    KrPushButton(QWidget *parent, int width, int height, const QIcon &icon, bool hasMenu, bool emitsTriggered,
                 const QString &text = QString());

    bool hasMenu() const { return m_hasMenu; }
    void setHasMenu(bool hasMenu);
    bool isArrowHovered() const { return m_arrowHovered; }
    // Whether a point of the button (its own coordinates) lies on the arrow.
    bool isOnArrow(const QPoint &pos) const;

signals:
    void SignalTriggered(bool alternate);
    void SignalMenuSelected(QPushButton *button, const QPoint &globalPos);

public slots:
    void SlotClickTimeout();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    int m_arrowSize = 10;
    int m_arrowX;
    int m_arrowY;
    bool m_hasMenu;
    bool m_emitsTriggered;
    bool m_arrowHovered = false;
    QTimer *m_holdTimer;
    QPoint m_menuPos;
};
