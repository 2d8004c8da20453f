#pragma once
// customframe: the frameless top-level window that holds the viewer. The user resizes it by its
// border and moves it by its title bar; both stay inside the bounds once these are set.

#include <QtCore/QRect>
#include <QtWidgets/QFrame>

namespace KR {

class titlebar;

class customframe : public QFrame
{
    Q_OBJECT
public:
    customframe(int buttonWidth, int buttonHeight);

    void setBounds(const QRect &bounds);
    QRect bounds() const { return m_bounds; }
    titlebar *titleBar() const { return m_titleBar; }
    QWidget *clientWidget() const { return m_client; }
    void setTitle(const QString &title);
    void setTitleToolTip(const QString &text);

signals:
    void SignalResized(const QSize &oldSize, const QSize &newSize);

protected:
    bool event(QEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void leaveEvent(QEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    void hover(const QPoint &p);
    void resizeTo(const QPoint &p);

    QRect m_bounds;
    titlebar *m_titleBar = nullptr;
    QWidget *m_client = nullptr;
    QPoint m_pressPos;
    bool m_resizing = false;
    bool m_top = false, m_left = false, m_right = false, m_bottom = false;
    int m_border = 5;
};

} // namespace KR
