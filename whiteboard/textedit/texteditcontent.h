#pragma once
// TextEditContent: the text field of the text editor. It links the text style sheet, takes no
// rich text, leaves pasting to the editor (which inserts plain text only), and accepts the editor
// on Shift+Return or keypad Enter; any other key ends the highlighter mode.

#include "whiteboard/shapes/safetextedit.h"

namespace KR {

class TextEditContent : public SafeTextEdit
{
    Q_OBJECT
public:
    explicit TextEditContent(QWidget *parent = nullptr);

    void setHtml(const QString &html);

signals:
    void accepted();
    void highlighting(bool on);
    void SignalInsertFromMimeData(const QMimeData *source);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;
};

} // namespace KR
