#pragma once
// SafeTextDocument: a text document that loads no resources of its own. Text HTML comes from the
// participants and the clipboard; an image or style sheet it names must never be read from a
// local file or fetched from elsewhere. Only resources added to the document are found.

#include <QtGui/QTextDocument>

namespace KR {

class SafeTextDocument : public QTextDocument
{
    Q_OBJECT
public:
    using QTextDocument::QTextDocument;

protected:
    QVariant loadResource(int type, const QUrl &name) override;
};

} // namespace KR
