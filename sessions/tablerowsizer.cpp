#include "sessions/tablerowsizer.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QTimer>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QTableView>

#include <algorithm>

namespace {

// How long one part of the measuring holds the window thread.
constexpr qint64 kPartNs = 4 * 1000 * 1000;

} // namespace

TableRowSizer::TableRowSizer(QTableView *view) : QObject(view), m_view(view), m_timer(new QTimer(this))
{
    m_timer->setSingleShot(true);
    m_timer->setInterval(0);
    connect(m_timer, &QTimer::timeout, this, &TableRowSizer::sizeSome);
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
    m_pending.clear();
    m_timer->stop();
    const QAbstractItemModel *model = m_view->model();
    if (!model || model->rowCount() == 0)
        return;
    if (m_font != m_view->font() || m_plain.isEmpty()) {
        m_font = m_view->font();
        m_rawFont = QRawFont::fromFont(m_font);
        m_plain.fill(0, 0x10000);
    }
    const int rows = model->rowCount();
    QHeaderView *header = m_view->verticalHeader();
    bool measured = false;
    for (int row = 0; row < rows; ++row) {
        if (!isPlainRow(row)) {
            m_pending << QPersistentModelIndex(model->index(row, 0));
        } else if (!measured) {
            measured = true;
            m_view->resizeRowToContents(row);
            const int height = header->sectionSize(row);
            if (header->defaultSectionSize() != height)
                header->setDefaultSectionSize(height);
            // A default the header does not take (below its least) is no row's height: every
            // row is measured.
            if (header->defaultSectionSize() != height) {
                m_pending.clear();
                for (int r = 0; r < rows; ++r)
                    m_pending << QPersistentModelIndex(model->index(r, 0));
                break;
            }
        }
    }
    std::reverse(m_pending.begin(), m_pending.end());
    if (!m_pending.isEmpty())
        m_timer->start();
}

void TableRowSizer::sizeSome()
{
    QElapsedTimer part;
    part.start();
    // A header showing what it resizes finds each row's place anew, a walk over every row: the
    // rows are placed once, after the part.
    QHeaderView *header = m_view->verticalHeader();
    const bool updates = header->updatesEnabled();
    header->setUpdatesEnabled(false);
    while (!m_pending.isEmpty() && (part.nsecsElapsed() < kPartNs)) {
        const QPersistentModelIndex index = m_pending.takeLast();
        if (index.isValid())
            m_view->resizeRowToContents(index.row());
    }
    header->setUpdatesEnabled(updates);
    if (!m_pending.isEmpty())
        m_timer->start();
}
