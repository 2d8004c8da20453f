/*
 * Gives the edit a SafeTextDocument before any HTML is set, and answers lookups made through the
 * edit itself in the same way.
 */
#include "safetextedit.h"

#include "safetextdocument.h"

namespace KR {

SafeTextEdit::SafeTextEdit(QWidget *parent)
    : QTextEdit(parent)
{
    setDocument(new SafeTextDocument(this));
}

SafeTextEdit::SafeTextEdit(const QString &html, QWidget *parent)
    : SafeTextEdit(parent)
{
    setHtml(html);
}

QVariant SafeTextEdit::loadResource(int type, const QUrl &)
{
    return SafeTextDocument::unknownResource(type);
}

} // namespace KR

#include "moc_safetextedit.cpp"
