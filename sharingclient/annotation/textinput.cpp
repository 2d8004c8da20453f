/*
 * Runs the popup in which a text is written or changed, and owns the placed texts. Either
 * showTextEditor() makes one frame m_current, and SlotDoneTextEdit() or SlotCancelTextEdit() ends
 * the edit. A frame numbered -1 is new and held by m_current alone; its first Done moves it into
 * m_frames and gives it the number under which the signals report it. Frames are placed in canvas
 * coordinates and the popup in desktop coordinates, with m_screenOffset as the difference.
 */
#include "sharingclient/annotation/textinput.h"

#include "sharingclient/annotation/annotationtoolbar.h"
#include "sharingclient/annotation/textdisplayframe.h"
#include "sharingclient/annotation/textedittool.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QTextBlockFormat>
#include <QtGui/QTextCharFormat>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

namespace Annotation {

TextInput::TextInput(CAnnotationEngine *engine, AnnotationToolbar *toolbar, QWidget *canvas)
    : QDialog(canvas), m_engine(engine), m_toolbar(toolbar), m_canvas(canvas)
{
    setModal(true);
    setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint);
    setAutoFillBackground(false);

    m_fontTool = new TextEditTool(engine, toolbar, this);
    m_textArea = new QTextEdit(this);
    // Needs m_textArea, and swaps the document QTextEdit made for one that freshTextDocument() can
    // recognise by its parent.
    freshTextDocument(nullptr);
    prepareTextFocus();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(5);

    m_buttonRow = new QWidget(this);
    m_buttonRow->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    auto *row = new QHBoxLayout(m_buttonRow);
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch(500);
    m_cancel = new QToolButton(m_buttonRow);
    m_cancel->setIcon(QIcon(QStringLiteral(":/Images/Resources/cancel.png")));
    m_cancel->setAutoRaise(true);
    m_cancel->setMinimumHeight(20);
    m_cancel->setToolTip(tr("Cancel Edit"));
    row->addWidget(m_cancel);
    m_fontTool->setMinimumWidth(0);
    m_fontTool->setMaximumHeight(24);
    row->addWidget(m_fontTool);
    m_done = new QToolButton(m_buttonRow);
    m_done->setIcon(QIcon(QStringLiteral(":/Images/Resources/check.png")));
    m_done->setAutoRaise(true);
    m_done->setMinimumHeight(20);
    m_done->setToolTip(tr("Edit Done"));
    row->addWidget(m_done);
    share(m_buttonRow);

    layout->addWidget(m_buttonRow);
    layout->addWidget(m_textArea);

    connect(m_cancel, &QToolButton::clicked, this, &TextInput::SlotCancelTextEdit);
    connect(m_done, &QToolButton::clicked, this, &TextInput::SlotDoneTextEdit);
    connect(m_fontTool, &TextEditTool::signalNewFont, this, &TextInput::SlotFontChanged);

    setMouseTracking(true);
    // The dialog filters its own events, so the filter sees keys and mouse input that reach the
    // dialog, not those the text area handles.
    installEventFilter(this);
    share(this);
    hide();
}

TextInput::~TextInput()
{
    // A new frame is not in m_frames and has to go separately; any other current frame is in the
    // list and would be deleted twice.
    if (m_current && m_current->number() == -1)
        delete m_current;
    qDeleteAll(m_frames);
}

void TextInput::share(QWidget *window)
{
    if (m_engine && window)
        m_engine->shareWindow(window->effectiveWinId(), true);
}

void TextInput::freshTextDocument(const QTextDocument *source)
{
    // The text area deletes only the document it made itself; ours go here.
    QTextDocument *old = m_textArea->document();
    const bool ours = old && old->parent() == m_textArea;
    // The new document is made and installed before the old one is deleted, so the text area never
    // refers to a deleted document.
    QTextDocument *document = source ? source->clone(m_textArea) : new QTextDocument(m_textArea);
    m_textArea->setDocument(document);
    if (ours)
        delete old;
}

void TextInput::prepareTextFocus()
{
    m_textArea->setFocusPolicy(Qt::StrongFocus);
    m_textArea->ensureCursorVisible();
    m_textArea->setFocus(Qt::ActiveWindowFocusReason);
}

void TextInput::resetEditor()
{
    prepareTextFocus();
    // Font, alignment and colour below are applied to the document in place, so the replacement
    // comes first.
    freshTextDocument(nullptr);
    m_textArea->clear();
    m_textArea->setFont(m_fontTool->currentFont());
    // The default font travels with the document: TextDisplayFrame paints its clone with it.
    m_textArea->document()->setDefaultFont(m_fontTool->currentFont());
    m_textArea->setAlignment(m_fontTool->alignment());
    if (m_toolbar)
        m_textArea->setTextColor(m_toolbar->color());
}

void TextInput::showTextEditor(const QPoint &position)
{
    // A new text that was never placed is dropped; a placed one stays in the list.
    if (m_current && m_current->number() == -1)
        delete m_current;
    // This frame gets no parent until setDocument(), so nothing but m_current keeps track of it.
    m_current = new TextDisplayFrame(m_engine, m_toolbar, position, this);
    m_current->setNumber(-1);
    if (m_toolbar)
        m_current->setColor(m_toolbar->color());
    resetEditor();

    int x = position.x();
    int y = position.y() - 27;
    // Tested in canvas coordinates, before the offset is added. Position (200, 150) opens at (200,
    // 123); position (40, 10) would give y = -17, so both coordinates become 0.
    if (x < 0 || y < 0)
        x = y = 0;
    const int pointSize = m_toolbar ? m_toolbar->font().pointSize() : 18;
    QRect geometry(x, y, m_buttonRow->minimumSizeHint().width() + 300, pointSize + 300);
    setGeometry(geometry.translated(m_screenOffset));
    show();
    share(m_current);
}

void TextInput::showTextEditor(TextDisplayFrame *text)
{
    if (!text)
        return;
    resetEditor();
    share(m_textArea);
    // The comparison with text keeps the frame about to be edited from being deleted.
    if (m_current && m_current != text && m_current->number() == -1)
        delete m_current;
    m_current = text;
    // Cancel renders this copy again to bring the former text back.
    m_savedCopy.reset(text->document() ? text->document()->clone() : nullptr);
    if (text->document()) {
        freshTextDocument(text->document());
        m_textArea->setFont(text->document()->defaultFont());
    }
    m_textArea->setTextColor(text->color());
    // A text at (100, 80) with an offset of (10, 20) opens the popup at (110, 73).
    setGeometry(QRect(QPoint(text->x(), text->y() - 27) + m_screenOffset, text->size()));
    show();
}

void TextInput::SlotDoneTextEdit()
{
    hide();
    if (!m_current || m_textArea->document()->isEmpty())
        return;
    // Has to come before activate(): it deactivates the frame, and activate() returns at once on
    // an active one without moving it to the new position.
    m_current->setDocument(m_textArea->document());
    if (m_moved) {
        m_moved = false;
        // Puts the text where the text area stood, not the popup's corner. With the text area at
        // (0, 29) in a popup at (300, 200) and an offset of (100, 50), the frame goes to (200,
        // 179).
        const QPoint desktop = m_textArea->pos() + pos();
        m_current->setPosition(desktop - m_screenOffset);
    }
    m_current->activate();
    m_current->show();
    // Only a new text is listed, numbered and announced; a reopened one keeps its number. The
    // signal carries a clone because the text area replaces its document at the next opening.
    if (m_current->number() == -1) {
        m_frames.append(m_current);
        m_current->setNumber(m_nextNumber++);
        emit signalTextReady(QSharedPointer<QTextDocument>(m_textArea->document()->clone()),
                             m_current->geometry(), m_current->number());
    }
    m_current = nullptr;
}

void TextInput::SlotCancelTextEdit()
{
    hide();
    if (m_textArea->document()->isEmpty() || !m_current)
        return;
    if (m_current->number() == -1) {
        delete m_current;
        m_current = nullptr;
        return;
    }
    if (m_savedCopy)
        m_current->setDocument(m_savedCopy.get());
    // The frame was hidden when the editor was opened from it, and setDocument() deactivated it,
    // so both are undone here.
    m_current->activate();
    m_current->show();
    m_current = nullptr;
}

void TextInput::SlotFontChanged(const QFont &font)
{
    const QColor color = m_toolbar ? m_toolbar->color() : QColor(Qt::black);
    m_textArea->setFont(font);
    m_textArea->setTextColor(color);
    // Sets the font a placed text is later painted with; the merge below covers the selection, or
    // what is typed next at the caret.
    m_textArea->document()->setDefaultFont(font);
    if (m_toolbar)
        m_toolbar->setFont(font);
    QTextCharFormat format;
    format.setFont(font);
    format.setForeground(QBrush(color, Qt::SolidPattern));
    m_textArea->mergeCurrentCharFormat(format);
    // The click on a font control took the focus; typing can go on at once.
    m_textArea->setFocus();
}

void TextInput::SlotTextJustify()
{
    m_textArea->setAlignment(Qt::AlignJustify);
    QTextCursor cursor(m_textArea->document());
    cursor.movePosition(QTextCursor::Start);
    QTextBlockFormat format;
    format.setAlignment(Qt::AlignJustify);
    cursor.mergeBlockFormat(format);
    m_textArea->setTextCursor(cursor);
}

void TextInput::SlotTextLeft()
{
    // Affects the paragraph at the caret, or those the selection touches, not the whole text.
    m_textArea->setAlignment(Qt::AlignLeft);
}

void TextInput::SlotTextCenter()
{
    m_textArea->setAlignment(Qt::AlignCenter);
    QTextBlockFormat format;
    format.setAlignment(Qt::AlignCenter);
    m_textArea->textCursor().mergeBlockFormat(format);
}

void TextInput::SlotTextRight()
{
    m_textArea->setAlignment(Qt::AlignRight);
}

bool TextInput::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != this)
        return QDialog::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape)
            SlotCancelTextEdit();
        // Consumes every key press, so QDialog's own handling of Escape, which would close the
        // dialog without settling m_current, never runs.
        return true;
    case QEvent::MouseButtonPress: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton)
            m_dragOffset = mouse->globalPos() - frameGeometry().topLeft();
        return true;
    }
    case QEvent::MouseMove: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->buttons() & Qt::LeftButton) {
            move(mouse->globalPos() - m_dragOffset);
            // Tells SlotDoneTextEdit() to take the text's position from the popup; otherwise the
            // frame keeps its own.
            m_moved = true;
        }
        return true;
    }
    default:
        return QDialog::eventFilter(watched, event);
    }
}

// Reaches placed texts only; a new one is activated by its first Done.
void TextInput::activateFrames()
{
    for (TextDisplayFrame *frame : qAsConst(m_frames))
        frame->activate();
}

void TextInput::deactivateFrames()
{
    for (TextDisplayFrame *frame : qAsConst(m_frames))
        frame->deactivate();
}

void TextInput::deleteFrame(int number)
{
    // By number, not by list position: positions move when earlier texts go.
    for (int i = 0; i < m_frames.size(); ++i) {
        TextDisplayFrame *frame = m_frames.at(i);
        if (frame->number() != number)
            continue;
        m_frames.removeAt(i);
        // The frame is about to be destroyed, so m_current must not go on pointing to it.
        if (m_current == frame)
            m_current = nullptr;
        frame->hide();
        // The text may be asking for its own removal from its menu.
        frame->deleteLater();
        emit signalTextDelete(number);
        return;
    }
}

void TextInput::deleteAllFrames()
{
    // Done while the list is still filled, since contains() finds the frame there. A new, unlisted
    // text stays current.
    if (m_current && m_frames.contains(m_current))
        m_current = nullptr;
    // Deletes at once and emits no signalTextDelete, unlike deleteFrame(), so it must not be
    // called from within a frame's own event or menu handling.
    qDeleteAll(m_frames);
    m_frames.clear();
}

} // namespace Annotation

#include "moc_textinput.cpp"
