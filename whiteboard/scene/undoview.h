#pragma once
// UndoView: the window's standard history view, a QUndoView that reports the rows it moves to.
// On an undo group it shows the group's active stack, and follows it only while it is shown: a
// hidden list does not rebuild itself on every push.

#include <QtCore/QPointer>
#include <QtWidgets/QUndoView>

namespace KR {

class UndoGroup;

class UndoView : public QUndoView
{
    Q_OBJECT
public:
    explicit UndoView(QWidget *parent = nullptr);
    ~UndoView() override;

    // Shows the active stack of group (null: none) whenever the view is visible.
    void setUndoGroup(UndoGroup *group);
    UndoGroup *undoGroup() const { return m_group; }

signals:
    void currentUndoItemChanged(int currentRow, int previousRow);
    void selectionHasChanged(int row);

protected slots:
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void selectionChanged(const QItemSelection &selected, const QItemSelection &deselected) override;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void bindActiveStack();

    int m_currentRow = -1;
    QPointer<UndoGroup> m_group;
};

} // namespace KR
