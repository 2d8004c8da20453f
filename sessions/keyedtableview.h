#pragma once
// KeyedTableView: what the planned-meetings table and the recordings table share on top of the
// press and menu handling: an item model whose hidden first column holds each row's key, a header
// shown or hidden, rows appended whole, and a fill that replaces every row at once with sorting and
// painting held off, fitting the columns to their contents until a fill happens on screen.

#include <QtCore/QList>
#include <QtCore/QStringList>

#include <initializer_list>

#include "sessions/pressmenutableview.h"

class QStandardItem;
class QStandardItemModel;

class KeyedTableView : public PressMenuTableView
{
    Q_OBJECT
protected:
    using PressMenuTableView::PressMenuTableView;

    // Takes the item model with one column per label (the first is the hidden key).
    void setUpColumns(QStandardItemModel *model, const QStringList &labels, bool headerShown);
    // A hidden header leaves the name column (1) at collapsedNameWidth.
    void showHeader(bool shown, bool force);
    virtual int collapsedNameWidth() const = 0;
    // Empties the item model; false without one.
    bool clearModelRows();
    // The row whose key cell is at row; empty when none.
    QString keyAt(int row) const;
    // Appends a row of cells (there is a model); its number, -1 when the model refused it.
    int appendCells(const QList<QStandardItem *> &cells);
    // Around adding every row of a new list; endFill fits the given columns while fitting lasts.
    void beginFill();
    void endFill(std::initializer_list<int> fitColumns);

    // The loudspeaker icon of a row with or without a voice part.
    static QIcon voiceIcon(bool voice);

    QStandardItemModel *m_model = nullptr;
    bool m_headerShown = false;
    QString m_mouseTip;
    QString m_keyTip;

private:
    int m_columnCount = 0;
    int m_added = 0; // rows added so far, for their order (see clearModelRows)
    bool m_fitOnFill = true;
    bool m_fillSorting = false;
};
