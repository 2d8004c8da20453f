// The window's copy of the text the presenter is typing, on the viewer's slide.

#include "whiteboardwindow.h"

#include "whiteboard/document/document.h"
#include "whiteboard/shapes/text.h"

#include <QtGui/QTextDocumentFragment>

namespace KR {

void WhiteBoardWindow::showLiveText(int workbookId, int slideId, int itemId, const QPointF &position,
                                    const QString &name, bool visible, const QString &pointerIdStr, bool fromPresenter,
                                    const QRectF &rect, const QString &html, double tabSpacing)
{
    Q_UNUSED(name)
    Q_UNUSED(pointerIdStr)
    Q_UNUSED(fromPresenter)
    Document *slide = document(workbookId, slideId);
    if (!slide)
        return;
    // One live copy at a time: one left on another slide (the presenter moved on) goes first.
    if (m_liveText && m_liveText->scene() && m_liveText->scene() != slide)
        dropLiveText(itemId);
    if (m_liveText) {
        m_liveText->setHtmlAndRender(html);
    } else {
        // No id: the copy must never answer for one of the presenter's items, nor take an id
        // the presenter's own commands will bring.
        m_liveText = new Text(-1, QTextDocumentFragment::fromHtml(html).toPlainText(), nullptr);
        m_liveText->setWhiteBoard(this);
    }
    m_liveText->setTabSpacing(tabSpacing);
    QGraphicsItem *edited = itemId >= 0 ? dynamic_cast<QGraphicsItem *>(slide->itemById(itemId)) : nullptr;
    if (visible) {
        m_liveText->setPos(position);
        m_liveText->setTextWidth(rect.width());
        m_liveText->setZValue(99);
        if (m_liveText->scene() != slide)
            slide->addItem(m_liveText);
        m_liveText->update();
        if (edited)
            edited->hide();
        slide->update();
    } else {
        dropLiveText(itemId);
        Q_UNUSED(edited)
    }
}

void WhiteBoardWindow::dropLiveText(int itemId)
{
    Text *live = m_liveText;
    m_liveText = nullptr;
    if (!live)
        return;
    auto *slide = qobject_cast<GraphicsScene *>(live->scene());
    if (slide) {
        slide->removeItem(live);
        if (itemId >= 0) {
            if (auto *edited = dynamic_cast<QGraphicsItem *>(slide->itemById(itemId)))
                edited->show();
        }
        slide->update();
    }
    delete live;
}

QString WhiteBoardWindow::liveTextPlain() const
{
    return m_liveText && m_liveText->scene() ? m_liveText->toPlainText() : QString();
}

} // namespace KR
