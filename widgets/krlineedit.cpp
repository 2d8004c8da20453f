/*
 * Turns keypad navigation keys into dial characters, inserts them at the cursor and leaves other
 * keys to QLineEdit. A key press signals Down before the edit and a one-character text after it.
 * typeCharacter changes the text without passing through keyPressEvent, so it emits neither
 * signal.
 */
#include "widgets/krlineedit.h"

#include <QtGui/QKeyEvent>

KrLineEdit::KrLineEdit(QWidget *parent)
    : QLineEdit(parent)
{
}

QChar KrLineEdit::keypadCharacter(int key)
{
    // With Num Lock off the keypad sends its navigation keys.
    switch (key) {
    case Qt::Key_Insert: return QLatin1Char('0');
    case Qt::Key_End: return QLatin1Char('1');
    case Qt::Key_Down: return QLatin1Char('2');
    case Qt::Key_PageDown: return QLatin1Char('3');
    case Qt::Key_Left: return QLatin1Char('4');
    case Qt::Key_Clear: return QLatin1Char('5');
    case Qt::Key_Right: return QLatin1Char('6');
    case Qt::Key_Home: return QLatin1Char('7');
    case Qt::Key_Up: return QLatin1Char('8');
    case Qt::Key_PageUp: return QLatin1Char('9');
    case Qt::Key_Asterisk: return QLatin1Char('*');
    case Qt::Key_Slash: return QLatin1Char('#');
    default: return QChar();
    }
}

void KrLineEdit::keyPressEvent(QKeyEvent *event)
{
    // Compares the whole modifier set: Down and Shift+Down signal, while keypad Down alone only
    // types 2.
    if (event->key() == Qt::Key_Down && event->modifiers() != Qt::KeypadModifier)
        emit SignalDownArrow();
    const QChar typed = event->modifiers().testFlag(Qt::KeypadModifier) ? keypadCharacter(event->key()) : QChar();
    if (!typed.isNull()) {
        insert(QString(typed));
        event->accept();
    } else {
        QLineEdit::keyPressEvent(event);
    }
    // Tested after the key was handled, so it also fires when a deletion leaves one character.
    if (text().size() == 1)
        emit SignalFilterAutoCompletion();
}

void KrLineEdit::mouseDoubleClickEvent(QMouseEvent *event)
{
    // No word selection: the double click belongs to whoever listens.
    event->accept();
    emit SignalDoubleClick();
}

void KrLineEdit::typeCharacter(QChar ch, bool append)
{
    if (!append) {
        insert(QString(ch));
        return;
    }
    const QString current = text();
    if (ch == QChar(8)) {
        if (!current.isEmpty())
            setText(current.left(current.size() - 1));
    } else {
        // setText leaves the cursor at the end and clears the selection and the undo history,
        // unlike insert above.
        setText(current + ch);
    }
}

#include "moc_krlineedit.cpp"
