#pragma once
// KrLineEdit: a line edit for dial strings. Keypad keys type their digits even with Num Lock off
// and the keypad "/" types "#"; it signals a double click, the Down key and the first character.

#include <QtWidgets/QLineEdit>

class KrLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit KrLineEdit(QWidget *parent = nullptr);

    // The dial pad's keys: with append, backspace (8) removes the last character and any other
    // character goes at the end; without it the character is inserted at the cursor.
    void typeCharacter(QChar ch, bool append);

    // The character a keypad key types, or a null character when the key is handled as usual.
    static QChar keypadCharacter(int key);

signals:
    void SignalDoubleClick();
    void SignalDownArrow();
    void SignalFilterAutoCompletion();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
};
