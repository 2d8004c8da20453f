#pragma once
// SafeTextEdit: a text edit whose HTML loads no file or remote resource (see SafeTextDocument);
// the whiteboard formats texts in one, and the text editor's field is one.

#include <QtWidgets/QTextEdit>

namespace KR {

class SafeTextEdit : public QTextEdit
{
    Q_OBJECT
public:
    explicit SafeTextEdit(QWidget *parent = nullptr);
    // Made from HTML, as the formatting steps make their scratch edits.
    explicit SafeTextEdit(const QString &html, QWidget *parent = nullptr);

    QVariant loadResource(int type, const QUrl &name) override;
};

} // namespace KR
