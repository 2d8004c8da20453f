#pragma once
// PressMenuTableView: the mouse, key and menu handling the planned-meetings table and the
// recordings tables share. A press announces the row under it; holding the button past the
// double-click interval, or releasing a right click, asks for that row's menu; a double click
// joins the row; Return joins it and Alt+Return asks for its menu; a row made current by keyboard
// is announced. What a row is, and which signals carry it, is the subclass's part. Every context
// menu runs through one replaceable runner, so tests can answer it.

#include <QtCore/QList>
#include <QtCore/QPoint>
#include <QtCore/QTimer>
#include <QtWidgets/QTableView>

#include <functional>
#include <utility>

class QAction;
class QMenu;

class PressMenuTableView : public QTableView
{
    Q_OBJECT
public:
    // Runs a context menu at a global position and returns the chosen action; tests replace it
    // (null restores QMenu::exec).
    using MenuRunner = std::function<QAction *(QMenu *, const QPoint &)>;
    static void setMenuRunner(MenuRunner runner);

    // A menu's entries with what each does; run() shows the menu and does the chosen enabled one.
    class MenuChoices
    {
    public:
        explicit MenuChoices(QMenu &menu) : m_menu(menu) {}
        // icon: a picture under ":/Images/Resources/", or empty for none.
        QAction *add(const QString &icon, const QString &label, std::function<void()> action);
        void run(const QPoint &globalPos);
        bool isEmpty() const { return m_choices.isEmpty(); }

    private:
        QMenu &m_menu;
        QList<std::pair<QAction *, std::function<void()>>> m_choices;
    };

    // The press the next menu is built for (the menu follows the last press, whatever row it names).
    void setLastPress(const QPoint &viewPos, const QPoint &globalPos, Qt::MouseButton button);
    bool isSortingEnabled() const { return m_sortingEnabled; }
    int sortColumn() const { return m_sortColumn; }
    Qt::SortOrder sortOrder() const { return m_sortOrder; }
    // The same column again turns the order round; another column becomes the sort column.
    void sortBy(int column);
    // Sorting on sorts at once by the sort column and order.
    void enableSorting(bool on);

public slots:
    // The button was held past the double-click interval, or a right click was released.
    void SlotTimeOut();
    void SlotActivated(const QModelIndex &index);
    void SlotSortIndicatorChanged(int column, Qt::SortOrder order);

protected:
    // heldButtons: a press counts every button held with it (a right button held during a left
    // press still opens the menu on release), otherwise only the button pressed. queuedTimer: the
    // press timer's time-out is handled from the event loop.
    PressMenuTableView(QWidget *parent, bool heldButtons, bool queuedTimer, int sortColumn, Qt::SortOrder order);
    ~PressMenuTableView() override;

    // A row pressed, or under a held press: the subclass announces its record when it has one.
    virtual void announceRow(int row) = 0;
    // The menu is asked for (row -1: no row under the press).
    virtual void requestMenu(int row) = 0;
    // Return without Alt on a row.
    virtual void activateRow(int row) = 0;
    // A double click on a row.
    virtual void joinRow(int row) = 0;
    // A row made current by keyboard (not by the mouse, nor by the focus arriving).
    virtual void keyboardCurrent(int row) = 0;

    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;

    // The first row whose hidden key (column 0) is exactly key; -1 when none (or no model).
    int rowOfKey(const QString &key) const;

    void stopPressTimer() { m_pressTimer.stop(); }
    QPoint pressPos() const { return m_pressPos; }
    QPoint globalPressPos() const { return m_globalPressPos; }

    bool m_sortingEnabled = false;
    int m_sortColumn = 0;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;

private:
    QTimer m_pressTimer;
    int m_doubleClickInterval = 400;
    QPoint m_globalPressPos;
    QPoint m_pressPos;
    Qt::MouseButtons m_pressButtons = Qt::LeftButton;
    const bool m_heldButtons;
    bool m_altEnter = false;
    bool m_mousePressed = false;
    bool m_focusing = false;
};
