#pragma once
// KrDeclarativeView: the window of a QML document with hosted widgets (the undocked panels and the
// mini tool bar; the main scene inside the main window). It reports its moves, resizes and
// closing, can be dragged by its scene when its owner allows it, keeps its top-left corner on the
// desktop, and can dock above or below another panel window so that a column of panels hangs
// together. After a drag it snaps to a panel whose edge it was dropped on.

#include <QtCore/QList>
#include <QtCore/QPoint>
#include <QtCore/QPointer>
#include <QtCore/QTimer>

#include "qmlui/scene/krwidgethost.h"

class QMoveEvent;

class KrDeclarativeView : public KrWidgetHost
{
    Q_OBJECT
public:
    explicit KrDeclarativeView(QWidget *parent = nullptr);

    void setDragEnabled(bool enabled) { m_dragEnabled = enabled; }
    bool isDragEnabled() const { return m_dragEnabled; }
    void showWithDrag(bool enabled);
    // Docks this view to target: above it (below false) or under it, moving it there when move is
    // true and taking the target's width when matchWidth is true.
    void attachTo(KrDeclarativeView *target, bool move, bool matchWidth, bool below);
    void addSnapCandidates(const QList<KrDeclarativeView *> &views);
    void moveGuarded(const QPoint &point);

    KrDeclarativeView *dockTarget() const { return m_dockTarget; }
    KrDeclarativeView *attachedView() const { return m_attachedView; }
    bool isDockedAbove() const { return m_dockedAbove; }
    bool isDockedBelow() const { return m_dockedBelow; }

    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void SignalResized();
    void SignalClosed();
    void SignalMoved(QMoveEvent *event);

private slots:
    void delayedMove();
    void SlotDockWidgetMoved(QMoveEvent *e);

protected:
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    bool m_moving = false;
    QPointer<KrDeclarativeView> m_dockTarget;
    QPointer<KrDeclarativeView> m_attachedView;
    bool m_dockedAbove = false;
    bool m_dockedBelow = false;
    QTimer m_delayedMoveTimer;
    QList<QPointer<KrDeclarativeView>> m_snapCandidates;
    bool m_dragEnabled = false;
    bool m_dragged = false;
    QPoint m_pressPosition;
};
