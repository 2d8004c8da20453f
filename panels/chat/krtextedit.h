#pragma once
// KrTextEdit: the chat's input field. Return or Enter sends (a signal on release instead of a line
// break); Shift with Return or Enter inserts a line break.

#include <QtWidgets/QTextEdit>

class KrTextEdit : public QTextEdit
{
    Q_OBJECT
public:
    explicit KrTextEdit(QWidget *parent = nullptr);

signals:
    void SignalDoubleClick();
    void SignalEnterPressed();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
};
