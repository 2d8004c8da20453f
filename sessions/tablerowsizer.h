#pragma once
// TableRowSizer: gives a table's rows the heights QTableView::resizeRowsToContents gives them,
// without measuring every cell of every row at once (a second at 20,000 rows). A row whose shown
// texts the view's own font draws on one line (Latin and common characters it holds, no line
// breaks) is as high as any other such row: one is measured and its height becomes the rows'
// default. Every other row is measured on its own. The rows are gone through in parts of a few
// milliseconds with the window live, those in view first. For tables whose cells show texts only,
// in the view's font (no pictures, check boxes or fonts of their own), in rows the user does not
// move.

#include <QtCore/QObject>
#include <QtCore/QVector>
#include <QtGui/QFont>
#include <QtGui/QRawFont>

class QTableView;
class QTimer;

class TableRowSizer : public QObject
{
    Q_OBJECT
public:
    // view: its model set already, and kept.
    explicit TableRowSizer(QTableView *view);

    // Sizes every row of the view's model: call once the rows are in (after a reset). The rows in
    // view are sized before it returns.
    void sizeRows();
    // Rows are still waiting to be gone through.
    bool isSizing() const { return m_sizing; }

private:
    bool isPlainRow(int row);
    bool isPlainText(const QString &text);
    bool isPlainCharacter(QChar c) const;
    // The row gone through k-th: the rows in view, then the others from the top.
    int rowAt(int k) const;
    // From the rows in view again (the rows were sorted, or the default height changed).
    void restart();
    void sizeSome();

    QTableView *m_view;
    QTimer *m_timer;
    bool m_sizing = false;
    int m_next = 0; // the next row to go through, as rowAt counts
    int m_top = 0, m_bottom = -1; // the rows in view when the pass started
    bool m_heightKnown = false; // a plain row was measured in this pass
    bool m_measureAll = false; // no default height fits: every row is measured
    // What each UTF-16 unit was found to be in m_font: 0 not yet asked, 1 plain, 2 not.
    QVector<quint8> m_plain;
    QFont m_font;
    QRawFont m_rawFont;
};
