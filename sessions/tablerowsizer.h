#pragma once
// TableRowSizer: gives a table's rows the heights QTableView::resizeRowsToContents gives them,
// without measuring every cell of every row at once (a second at 20,000 rows). A row whose shown
// texts the view's own font draws on one line (Latin and common characters it holds, no line
// breaks) is as high as any other such row: one is measured and its height becomes the rows'
// default. Every other row is measured on its own, in parts of a few milliseconds with the window
// live. For tables whose cells show texts only, in the view's font (no pictures, check boxes or
// fonts of their own).

#include <QtCore/QObject>
#include <QtCore/QPersistentModelIndex>
#include <QtCore/QVector>
#include <QtGui/QFont>
#include <QtGui/QRawFont>

class QTableView;
class QTimer;

class TableRowSizer : public QObject
{
    Q_OBJECT
public:
    explicit TableRowSizer(QTableView *view);

    // Sizes every row of the view's model: call once the rows are in (after a reset).
    void sizeRows();
    // Rows are still waiting to be measured.
    bool isSizing() const { return !m_pending.isEmpty(); }

private:
    bool isPlainRow(int row);
    bool isPlainText(const QString &text);
    bool isPlainCharacter(QChar c) const;
    void sizeSome();

    QTableView *m_view;
    QTimer *m_timer;
    // Rows still to be measured, the next at the back.
    QVector<QPersistentModelIndex> m_pending;
    // What each UTF-16 unit was found to be in m_font: 0 not yet asked, 1 plain, 2 not.
    QVector<quint8> m_plain;
    QFont m_font;
    QRawFont m_rawFont;
};
