/*
 * Splits a send key over its two events: the press is swallowed, so no line break enters the text,
 * and the release emits the signal.
 */
#include "panels/chat/krtextedit.h"

#include <QtGui/QKeyEvent>

namespace {
bool isSendKey(const QKeyEvent *event)
{
    return (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !(event->modifiers() & Qt::ShiftModifier);
}
} // namespace

KrTextEdit::KrTextEdit(QWidget *parent)
    : QTextEdit(parent)
{
    setAcceptRichText(false);
}

void KrTextEdit::setPlaceholder(const QString &text)
{
    // The same text again sets no property, so event filters are not told of a change that did not
    // happen.
    if (text == placeholderText())
        return;
    setPlaceholderText(text);
    setProperty("placeholder", text);
}

void KrTextEdit::keyPressEvent(QKeyEvent *event)
{
    if (isSendKey(event)) {
        event->accept();
        return;
    }
    QTextEdit::keyPressEvent(event);
}

void KrTextEdit::keyReleaseEvent(QKeyEvent *event)
{
    if (isSendKey(event)) {
        event->accept();
        emit SignalEnterPressed();
        return;
    }
    QTextEdit::keyReleaseEvent(event);
}

void KrTextEdit::mouseDoubleClickEvent(QMouseEvent *event)
{
    emit SignalDoubleClick();
    QTextEdit::mouseDoubleClickEvent(event);
}

#include "moc_krtextedit.cpp"
