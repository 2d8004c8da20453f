#pragma once
// titlebar: the viewer frame's own title bar: the logo as a menu button, minimize,
// maximize/restore and close buttons; it moves the frame when dragged and keeps it in bounds.
// The viewer inserts its own controls into its layout and adds entries to its menu.

#include <QtCore/QRect>
#include <QtCore/QSize>
#include <QtGui/QIcon>
#include <QtGui/QPixmap>
#include <QtWidgets/QWidget>
#include <functional>

class QHBoxLayout;
class QMenu;
class QAction;
class QSpacerItem;
class QToolButton;

namespace KR {

class customframe;

class titlebar : public QWidget
{
    Q_OBJECT
public:
    titlebar(customframe *frame, int buttonWidth, int buttonHeight);
    ~titlebar() override;

    void setTitle(const QString &title);
    void setTitleToolTip(const QString &text);
    void setActive(bool active);
    void setButtonSpacer(bool on);
    void setBounds(const QRect &bounds) { m_bounds = bounds; }
    // The layout and the place for the owner's controls: right after the menu button.
    QHBoxLayout *ownerLayout(int *index) const;

    bool isActive() const { return m_active; }
    bool isMaximized() const { return m_maximized; }
    bool hasButtonSpacer() const { return m_spacerOn; }
    QString title() const { return m_title; }
    QToolButton *menuButton() const { return m_menuButton; }
    // The texts of the last menu built by SlotBtnMenu, separators as empty texts.
    QStringList lastMenuTexts() const { return m_lastMenuTexts; }
    // Replaces running the menu (tests): given the menu, returns the chosen entry or null.
    void setMenuRunner(std::function<QAction *(QMenu *)> runner) { m_menuRunner = std::move(runner); }

signals:
    void SignalAddMenuAction(QMenu *menu);
    void SignalExecuteMenuAction(const QAction *action);

public slots:
    void SlotBtnMenu();
    void SlotBtnMinimize();
    void SlotBtnRestore();
    void SlotParentResized(const QSize &oldSize, const QSize &newSize);

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void leaveEvent(QEvent *e) override;

private:
    customframe *m_frame;
    QSize m_savedSize;
    QSize m_buttonSize;
    QRect m_bounds;
    QHBoxLayout *m_layout = nullptr;
    bool m_spacerOn = false;
    QSpacerItem *m_spacer = nullptr;
    QToolButton *m_menuButton = nullptr;
    QToolButton *m_minimizeButton = nullptr;
    QToolButton *m_restoreButton = nullptr;
    QToolButton *m_closeButton = nullptr;
    QIcon m_logo;
    QPixmap m_minimizePixmap, m_maximizePixmap, m_normalPixmap, m_closePixmap;
    bool m_active = false;
    bool m_doubleClickMaximizes = true;
    bool m_maximized = false;
    bool m_dragging = false;
    QPoint m_pressPos;
    QString m_title;
    QString m_toolTip;
    QStringList m_lastMenuTexts;
    std::function<QAction *(QMenu *)> m_menuRunner;
};

} // namespace KR
