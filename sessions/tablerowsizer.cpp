#include "sessions/tablerowsizer.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QTimer>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QTableView>

namespace {

// How long one part of the measuring holds the window thread.
constexpr qint64 kPartNs = 4 * 1000 * 1000;

} // namespace

TableRowSizer::TableRowSizer(QTableView *view) : QObject(view), m_view(view), m_timer(new QTimer(this))
{
    m_timer->setSingleShot(true);
    m_timer->setInterval(0);
    connect(m_timer, &QTimer::timeout, this, &TableRowSizer::sizeSome);
    // Sorted while the rows are gone through, the rows gone through are not the first ones any
    // more. New rows are sized when sizeRows() is called for them.
    connect(view->model(), &QAbstractItemModel::layoutChanged, this, [this] {
        if (m_sizing)
            restart();
    });
    connect(view->model(), &QAbstractItemModel::modelReset, this, [this] {
        m_timer->stop();
        m_sizing = false;
    });
}

bool TableRowSizer::isPlainCharacter(QChar c) const
{
    // Line breaks make a row higher; marks, format characters and other scripts may be drawn in
    // another font than the view's, of other heights.
    if (c.unicode() < 0x20 || (c.unicode() >= 0x7f && c.unicode() < 0xa0) || c.isSurrogate())
        return false;
    switch (c.category()) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Other_PrivateUse:
    case QChar::Other_NotAssigned: return false;
    default: break;
    }
    return (c.script() == QChar::Script_Common || c.script() == QChar::Script_Latin)
        && m_rawFont.supportsCharacter(c);
}

bool TableRowSizer::isPlainText(const QString &text)
{
    for (const QChar c : text) {
        quint8 &known = m_plain[c.unicode()];
        if (known == 0)
            known = isPlainCharacter(c) ? 1 : 2;
        if (known != 1)
            return false;
    }
    return true;
}

bool TableRowSizer::isPlainRow(int row)
{
    const QAbstractItemModel *model = m_view->model();
    for (int column = 0; column < model->columnCount(); ++column) {
        if (m_view->isColumnHidden(column))
            continue;
        if (!isPlainText(model->index(row, column).data(Qt::DisplayRole).toString()))
            return false;
    }
    return true;
}

void TableRowSizer::sizeRows()
{
    m_timer->stop();
    m_sizing = false;
    const QAbstractItemModel *model = m_view->model();
    if (!model || model->rowCount() == 0)
        return;
    if (m_font != m_view->font() || m_plain.isEmpty()) {
        m_font = m_view->font();
        m_rawFont = QRawFont::fromFont(m_font);
        m_plain.fill(0, 0x10000);
    }
    // A reset keeps the rows' heights where as many rows stay: those of the rows shown before.
    // Every row is made as high as a plain one again, before the rows that are not are measured.
    QHeaderView *header = m_view->verticalHeader();
    header->setDefaultSectionSize(header->defaultSectionSize());
    m_sizing = true;
    m_heightKnown = false;
    m_measureAll = false;
    restart();
    sizeSome();
}

void TableRowSizer::restart()
{
    const int rows = m_view->model()->rowCount();
    m_top = qBound(0, m_view->rowAt(0), rows - 1);
    const int bottom = m_view->rowAt(m_view->viewport()->height() - 1);
    m_bottom = bottom < m_top ? qMin(rows - 1, m_top + 100) : bottom;
    m_next = 0;
}

int TableRowSizer::rowAt(int k) const
{
    const int inView = m_bottom - m_top + 1;
    if (k < inView)
        return m_top + k;
    k -= inView;
    return k < m_top ? k : k + inView;
}

void TableRowSizer::sizeSome()
{
    const QAbstractItemModel *model = m_view->model();
    const int rows = model ? model->rowCount() : 0;
    QElapsedTimer part;
    part.start();
    // A header showing what it resizes finds each row's place anew, a walk over every row: the
    // rows are placed once, after the part.
    QHeaderView *header = m_view->verticalHeader();
    const bool updates = header->updatesEnabled();
    header->setUpdatesEnabled(false);
    while (m_next < rows && part.nsecsElapsed() < kPartNs) {
        const int row = rowAt(m_next++);
        if (m_measureAll || !isPlainRow(row)) {
            m_view->resizeRowToContents(row);
        } else if (!m_heightKnown) {
            m_heightKnown = true;
            m_view->resizeRowToContents(row);
            const int height = header->sectionSize(row);
            if (header->defaultSectionSize() != height) {
                // Every row takes the new default, those measured before too: they are measured
                // again. A default the header does not take (below its least) is no row's
                // height: every row is measured.
                header->setDefaultSectionSize(height);
                m_measureAll = header->defaultSectionSize() != height;
                restart();
            }
        }
    }
    header->setUpdatesEnabled(updates);
    m_sizing = m_next < rows;
    if (m_sizing)
        m_timer->start();
}
