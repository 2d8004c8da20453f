/*
 * Renders a formatted text once into a pixmap and shows it as a widget on the canvas; painting
 * just redraws that picture. The widget becomes its own event filter in activate(), so dragging,
 * the menu and the double-click work only until deactivate(). setDocument() leaves the frame
 * inactive, and a changed position reaches the widget in activate(), so a caller sets the
 * document, then the position, then activates and shows. Editing and deletion are handed to
 * TextInput.
 */
#include "sharingclient/annotation/textdisplayframe.h"

#include "sharingclient/annotation/cannotationengine.h"
#include "sharingclient/annotation/textinput.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QTextDocument>
#include <QtWidgets/QAction>
#include <QtWidgets/QMenu>
#include <QtWidgets/QTextEdit>

namespace Annotation {

TextDisplayFrame::TextDisplayFrame(CAnnotationEngine *engine, AnnotationToolbar *toolbar, const QPoint &position,
                                   TextInput *editor)
    : QWidget(nullptr), m_engine(engine), m_editor(editor), m_position(position)
{
    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("TextEditPopUp"));
    m_menu->setTitle(tr("Text Edit"));
    if (m_engine)
        m_engine->shareWindow(m_menu->effectiveWinId(), true);
    QAction *edit = m_menu->addAction(tr("Edit"));
    edit->setObjectName(QStringLiteral("actionEdit"));
    QFont bold = edit->font();
    bold.setBold(true);
    edit->setFont(bold);
    connect(edit, &QAction::triggered, this, &TextDisplayFrame::SlotGetEditor);
    QAction *remove = m_menu->addAction(tr("Delete"));
    remove->setObjectName(QStringLiteral("actionDelete"));
    connect(remove, &QAction::triggered, this, &TextDisplayFrame::SlotDeleteFrame);
    if (m_engine)
        m_engine->shareWindow(effectiveWinId(), true);
}

TextDisplayFrame::~TextDisplayFrame() = default;

void TextDisplayFrame::setDocument(const QTextDocument *source)
{
    if (!source)
        return;
    m_document.reset(source->clone());
    // Centred and right-aligned lines are laid out against the full document width, so their
    // picture keeps it. Other text is cut to its ideal width plus 5: an ideal width of 80.6 and a
    // height of 23.4 give 85 by 23.
    const Qt::Alignment alignment = m_editor ? m_editor->textArea()->alignment() : Qt::AlignLeft;
    QSize size;
    if (alignment & (Qt::AlignHCenter | Qt::AlignRight))
        size = m_document->size().toSize();
    else
        size = QSize(int(m_document->idealWidth()) + 5, qRound(m_document->size().height()));
    deactivate();
    // Reparenting hides the widget, so the caller has to show it afterwards.
    if (m_editor && parentWidget() != m_editor->canvas())
        setParent(m_editor->canvas());
    setAutoFillBackground(false);
    // A null pixmap can't be painted on, so the picture measures at least one pixel each way.
    m_picture = QPixmap(size.expandedTo(QSize(1, 1)));
    m_picture.fill(Qt::transparent);
    {
        QPainter painter(&m_picture);
        painter.setFont(m_document->defaultFont());
        m_document->drawContents(&painter);
    }
    setGeometry(QRect(m_position, m_picture.size()));
    m_angle = 0;
}

void TextDisplayFrame::activate()
{
    if (m_active)
        return;
    setCursor(Qt::OpenHandCursor);
    setMouseTracking(true);
    installEventFilter(this);
    // Picks up a position that was set after setDocument() placed the widget.
    move(m_position);
    m_active = true;
    if (m_engine)
        m_engine->shareWindow(effectiveWinId(), true);
}

void TextDisplayFrame::deactivate()
{
    if (!m_active)
        return;
    unsetCursor();
    removeEventFilter(this);
    m_active = false;
}

bool TextDisplayFrame::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != this)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton) {
            setCursor(Qt::ClosedHandCursor);
            // Mixes screen and canvas coordinates, but the difference cancels in the move: pressed
            // at (500, 400) with the frame at (100, 80), the offset is (400, 320), and a pointer
            // at (510, 405) puts the frame at (110, 85).
            m_dragOffset = mouse->globalPos() - frameGeometry().topLeft();
        } else if (mouse->button() == Qt::RightButton) {
            m_menu->move(mouse->globalPos());
            m_menu->show();
        }
        return true;
    }
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
            setCursor(Qt::OpenHandCursor);
            // Keeps the dragged place; otherwise the next setDocument() or activate() would put
            // the text back.
            m_position = geometry().topLeft();
        }
        return true;
    case QEvent::MouseButtonDblClick:
        SlotGetEditor();
        return true;
    case QEvent::MouseMove: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->buttons() & Qt::LeftButton)
            move(mouse->globalPos() - m_dragOffset);
        return true;
    }
    default:
        return QWidget::eventFilter(watched, event);
    }
}

void TextDisplayFrame::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.rotate(m_angle);
    painter.drawPixmap(0, 0, m_picture);
}

void TextDisplayFrame::SlotGetEditor()
{
    hide();
    if (m_editor)
        m_editor->showTextEditor(this);
}

void TextDisplayFrame::SlotDeleteFrame()
{
    close();
    if (m_editor)
        m_editor->deleteFrame(m_number);
}

void TextDisplayFrame::SlotAddTextAngle()
{
    m_angle += 45;
    update();
}

} // namespace Annotation

#include "moc_textdisplayframe.cpp"
