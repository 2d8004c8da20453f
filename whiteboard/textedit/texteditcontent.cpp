/*
 * Turns accepting keys and pasted data into signals for the owner to act on; other keys reach
 * QTextEdit first.
 */
#include "texteditcontent.h"

#include "whiteboard/shapes/text.h"

#include <QtCore/QUrl>
#include <QtGui/QKeyEvent>

namespace KR {

TextEditContent::TextEditContent(QWidget *parent)
    : SafeTextEdit(parent)
{
    // Registered before the first setHtml, so that the style sheet is there when the document
    // parses HTML that links it.
    document()->addResource(QTextDocument::StyleSheetResource, QUrl(QString::fromLatin1(Text::StyleSheetName)),
                            Text::textStyleSheet());
    setAcceptRichText(false);
    document()->setHtml(Text::withStyleSheet(QString()));
}

void TextEditContent::setHtml(const QString &html)
{
    document()->setHtml(html);
}

void TextEditContent::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // The modifiers must match exactly, so Ctrl+Shift+Return is handled as an ordinary key.
    if (enter && (event->modifiers() == Qt::ShiftModifier || event->modifiers() == Qt::KeypadModifier)) {
        emit accepted();
        return;
    }
    QTextEdit::keyPressEvent(event);
    emit highlighting(false);
}

void TextEditContent::insertFromMimeData(const QMimeData *source)
{
    emit SignalInsertFromMimeData(source);
}

} // namespace KR

#include "moc_texteditcontent.cpp"
