#pragma once
// SafeTextDocument: a text document that loads no resources of its own. Text HTML comes from the
// participants, files and the clipboard; an image or style sheet it names must never be read from
// a local file or fetched from elsewhere. Only resources added to the document are found; every
// other picture is answered with a placeholder, since a missing one makes the text layout open
// the picture's name as a file itself.

#include <QtGui/QTextDocument>

namespace KR {

class SafeTextDocument : public QTextDocument
{
    Q_OBJECT
public:
    using QTextDocument::QTextDocument;

    // What a resource that was not added answers: a placeholder picture for images, nothing
    // for anything else.
    static QVariant unknownResource(int type);

protected:
    QVariant loadResource(int type, const QUrl &name) override;
};

} // namespace KR
