#pragma once
// KrTextEdit: the chat's input field. Return or Enter sends (a signal on release instead of a line
// break); Shift with Return or Enter inserts a line break. A new placeholder is told to the
// field's event filters as a change of its dynamic property "placeholder" (what hosts the field
// makes room for the text).

#include <QtWidgets/QTextEdit>

class KrTextEdit : public QTextEdit
{
    Q_OBJECT
public:
    explicit KrTextEdit(QWidget *parent = nullptr);
    void setPlaceholder(const QString &text);

signals:
    void SignalDoubleClick();
    void SignalEnterPressed();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
};
