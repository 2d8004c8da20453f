#pragma once
// UndoView: the window's standard history view, a QUndoView that reports the rows it moves to.

#include <QtWidgets/QUndoView>

namespace KR {

class UndoView : public QUndoView
{
    Q_OBJECT
public:
    explicit UndoView(QWidget *parent = nullptr);
    ~UndoView() override;

signals:
    void currentUndoItemChanged(int currentRow, int previousRow);
    void selectionHasChanged(int row);

protected slots:
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void selectionChanged(const QItemSelection &selected, const QItemSelection &deselected) override;

private:
    int m_currentRow = -1;
};

} // namespace KR
