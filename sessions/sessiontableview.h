#pragma once
// SessionTableView: the planned meetings of the account, one row per meeting (hidden access code,
// name with a loudspeaker icon, number). Lookups go through a map by access code, which keeps one
// record per code; rows are found by the hidden column. Announces selection, hosting and joining
// by signals the main window handles, and opens each meeting's context menu.

#include <QtCore/QMap>
#include <QtCore/QPoint>
#include <QtCore/QTimer>
#include <QtWidgets/QTableView>

#include <functional>

#include "service/cplannedsession.h"

class ISessionsHost;
class QMenu;
class QAction;
class QStandardItemModel;
class SessionListDockWidget;

class SessionTableView : public QTableView
{
    Q_OBJECT
    // The access code of the meeting last made current (the scene's session list reads it).
    Q_PROPERTY(QString accessCode READ accessCode)
public:
    explicit SessionTableView(QWidget *parent = nullptr);

    void setOwner(SessionListDockWidget *dock) { m_owner = dock; }
    void setHost(ISessionsHost *host) { m_host = host; }
    // Takes the item model (3 columns) with the header shown or hidden.
    void setUp(QStandardItemModel *model, bool headerShown);

    long clear();
    long setSessions(const CPlannedSessionVector &list);
    long addSession(const CPlannedSession &session);
    long updateSession(const CPlannedSession &session);
    long removeSession(const CPlannedSession &session) { return removeSessionByAccessCode(session.p); }
    long removeSessionByAccessCode(const QString &code);
    long sessionByAccessCode(const QString &code, CPlannedSession *out) const;
    long sessionAt(int row, CPlannedSession *out) const;
    QList<CPlannedSession> sessions() const { return m_sessions.values(); }
    int sessionCount() const { return m_sessions.size(); }
    void setHeaderShown(bool shown, bool force = false);
    bool isHeaderShown() const { return m_headerShown; }
    void enableSorting(bool on);
    QString hostNumber() const;
    QString accessCode() const { return m_accessCode; }

    // Runs a context menu at a global position and returns the chosen action; tests replace it
    // (null restores QMenu::exec).
    using MenuRunner = std::function<QAction *(QMenu *, const QPoint &)>;
    static void setMenuRunner(MenuRunner runner);

    // The press the next menu is built for (the menu follows the last press, whatever row it names).
    void setLastPress(const QPoint &viewPos, const QPoint &globalPos, Qt::MouseButton button);

signals:
    void SignalShowMenu(int row);
    void SignalJoinSession(int row);
    void SignalSelectSession(const CPlannedSession &session);
    void SignalJoinSession(const CPlannedSession &session);
    void SignalEditSession(const CPlannedSession &session);
    void SignalRemoveSession(const CPlannedSession &session);
    void SignalSessionAdded(const QString &name, const QString &accessCode, int seatCount, bool isRecording,
                            int moderatorCount, bool isOpen, bool useVoip);
    void SignalSessionRemoved(const QString &accessCode);
    void SignalSessionUpdated(const QString &name, const QString &accessCode, int seatCount, bool isRecording,
                              int moderatorCount, bool isOpen, bool useVoip);
    void SignalListLoadingFinished();

public slots:
    void SlotTimeOut();
    void SlotShowMenu(int row);
    void SlotActivated(const QModelIndex &index);
    void SlotSortIndicatorChanged(int column, Qt::SortOrder order);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;

private:
    void fillNameCell(int row, const CPlannedSession &session);
    QList<int> rowsOf(const QString &code) const;
    void announce(int row);
    void menuForRow(int row);
    void menuForEmptyArea();
    void sortFromMenu(int column);
    int ownerMinimumWidth() const;

    SessionListDockWidget *m_owner = nullptr;
    ISessionsHost *m_host = nullptr;
    QStandardItemModel *m_model = nullptr;
    QTimer m_timer;
    int m_doubleClickInterval = 400;
    QPoint m_pressGlobal;
    QPoint m_pressPos;
    Qt::MouseButtons m_pressButton = Qt::LeftButton;
    bool m_sortingEnabled = false;
    int m_sortColumn = 1;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    bool m_headerShown = false;
    bool m_altEnter = false;
    bool m_mouseDown = false;
    bool m_focusArriving = false;
    bool m_firstFill = true;
    QMap<QString, CPlannedSession> m_sessions;
    QString m_mouseTip;
    QString m_keyTip;
    QString m_accessCode;
};
