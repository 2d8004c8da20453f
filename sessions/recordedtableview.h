#pragma once
// RecordedTableView: a table of recordings (hidden key, name with a loudspeaker icon, description,
// number, duration, creation date). Recordings are kept in a map by key; rows are found by the
// hidden column. Turns presses, clicks and keys into selection, playback, rename and delete
// signals for its owner, and mirrors every added, updated and removed recording for the scene's
// recordings list.

#include <QtCore/QMap>
#include <QtCore/QPoint>
#include <QtCore/QTimer>
#include <QtWidgets/QTableView>

#include <functional>

#include "service/crecordedsession.h"

class IRecordedSessionList;
class ISessionsHost;
class QAction;
class QMenu;
class QStandardItemModel;

class RecordedTableView : public QTableView
{
    Q_OBJECT
public:
    enum Column { ColumnKey, ColumnName, ColumnDescription, ColumnNumber, ColumnDuration, ColumnCreated, ColumnCount };

    explicit RecordedTableView(QWidget *parent = nullptr);
    ~RecordedTableView() override;

    // The name in double quotes (the description when there is one) and the key in parentheses.
    static QString displayText(const CRecordedSession &recording);

    void setOwner(IRecordedSessionList *owner) { m_owner = owner; }
    IRecordedSessionList *owner() const { return m_owner; }
    // Answers the phone preference and the account for menus and playback (may be null).
    void setHost(ISessionsHost *host) { m_host = host; }
    void setupColumns(QStandardItemModel *model, bool headerVisible);
    void setHeaderVisible(bool visible, bool force = false);
    bool isHeaderVisible() const { return m_headerVisible; }
    void enableSorting(bool on);
    bool isSortingEnabled() const { return m_sortingEnabled; }
    void sortBy(int column);
    int sortColumn() const { return m_sortColumn; }
    Qt::SortOrder sortOrder() const { return m_sortOrder; }

    long setRecordings(const CRecordedSessionVector &list);
    long addRecording(const CRecordedSession &recording);
    long updateRecording(const CRecordedSession &recording);
    long removeRecording(const CRecordedSession &recording) { return removeRecordingByKey(recording.h); }
    long removeRecordingByKey(const QString &key);
    long clearRecordings();
    long findRecording(const QString &key, CRecordedSession &out) const;
    long recordingAt(int row, CRecordedSession &out) const;
    int recordingCount() const { return m_recordings.size(); }

    // Runs a context menu at a global position and returns the chosen action; tests replace it
    // (null restores QMenu::exec).
    using MenuRunner = std::function<QAction *(QMenu *, const QPoint &)>;
    static void setMenuRunner(MenuRunner runner);

signals:
    void SignalShowMenu(int row);
    void SignalJoinSession(int row);
    void SignalSelectSession(const CRecordedSession &recording);
    void SignalJoinSession(const CRecordedSession &recording);
    void SignalEditSession(const CRecordedSession &recording);
    void SignalRemoveSession(const CRecordedSession &recording);
    void SignalSessionAdded(const CRecordedSession *recording);
    void SignalSessionRemoved(const QString &key);
    void SignalSessionUpdated(const CRecordedSession *recording);
    void SignalListLoaded();
    void SignalClearSessions();

public slots:
    void SlotTimeOut();
    void SlotShowMenu(int row);
    void SlotActivated(const QModelIndex &index);
    void SlotSortIndicatorChanged(int column, Qt::SortOrder order);

protected:
    void focusInEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void fillNameCell(int row, const CRecordedSession &recording);
    int rowOf(const QString &key) const;
    bool isPhoneEnabled() const;

    IRecordedSessionList *m_owner = nullptr;
    ISessionsHost *m_host = nullptr;
    QStandardItemModel *m_model = nullptr;
    QTimer m_pressTimer;
    int m_doubleClickInterval = 400;
    QPoint m_globalPressPos;
    QPoint m_pressPos;
    Qt::MouseButton m_pressButton = Qt::LeftButton;
    bool m_sortingEnabled = false;
    int m_sortColumn = ColumnCreated;
    Qt::SortOrder m_sortOrder = Qt::DescendingOrder;
    bool m_headerVisible = false;
    bool m_altEnter = false;
    bool m_mousePressed = false;
    bool m_focusing = false;
    bool m_resizeOnFill = true;
    QMap<QString, CRecordedSession> m_recordings;
    QString m_mouseTip;
    QString m_keyboardTip;
};
