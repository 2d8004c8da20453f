#pragma once
// HiddenUndoItemsListModel: the history list of a slide whose first commands are its starting
// state: with history mode n, row 0 ("Begin Edit") stands for undo index n and row r for undo
// index n + r. Selecting a row moves the stack there; the stack's index selects the row. Rows
// and selection catch up with the stack once control is back in the event loop, changing only
// the rows that pushes touched, so a push costs the same however long the history is. The model
// follows the stack only while its view is shown (a push on a slide whose list nobody sees costs
// nothing here), and rebuilds itself when the view appears.

#include <QtCore/QAbstractListModel>
#include <QtCore/QItemSelectionModel>
#include <QtCore/QPointer>
#include <QtCore/QStringList>
#include <QtCore/QTimer>

class QAbstractItemView;

namespace KR {

class UndoStack;

class HiddenUndoItemsListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    explicit HiddenUndoItemsListModel(QObject *parent = nullptr);
    ~HiddenUndoItemsListModel() override;

    // Lists the stack (null: none) and rebuilds the rows.
    void setUndoStack(UndoStack *stack);
    // Shows this model and its selection in the view (null: none).
    void setView(QAbstractItemView *view);
    // Whether the rows follow the stack's changes: while the view is shown.
    bool isFollowing() const { return !m_connections.isEmpty(); }
    QItemSelectionModel *selectionModel() const { return m_selection; }
    // Brings rows and selection up to date with the stack now.
    void flush();

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

public slots:
    void slotSelectionHasChanged(const QItemSelection &selected, const QItemSelection &deselected);
    void undoIndexChanged(int index);
    void slotRowInserted(int stackPos);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Starts or stops following the stack as the view shows or hides; a start rebuilds.
    void updateFollowing();
    int historyMode() const;
    void rebuild();
    void selectRow(int row);
    void schedule();

    UndoStack *m_stack = nullptr;
    QItemSelectionModel *m_selection;
    int m_lastSelectedRow = 0;
    QStringList m_rows;
    QPointer<QAbstractItemView> m_view;
    // The same view, for its show and hide events: these come while it is destroyed as well, when
    // it is a plain widget and no longer an item view.
    QPointer<QWidget> m_viewWidget;
    QList<QMetaObject::Connection> m_connections;
    QTimer m_flushTimer;
    // Lowest stack position that a push since the last flush wrote; -1 for none.
    int m_firstPushedPosition = -1;
    bool m_selectionStale = false;
};

} // namespace KR
