#pragma once
// DialogHideWindow: asked when the main window closes: exit the application or let it run on
// hidden, and whether to ask again. The answer and the ask flag are the preferences
// "pref_closeOption" (1 exit, 0 hide) and "pref_closeAsk"; with "Always ask" unticked the stored
// choice applies silently from then on.

#include <QtWidgets/QDialog>

#include <memory>

namespace Ui {
class DialogHideWindowClass;
}

class DialogHideWindow : public QDialog
{
    Q_OBJECT
public:
    explicit DialogHideWindow(QWidget *parent = nullptr);
    ~DialogHideWindow() override;

    // Returns 0 when the choice stands (asked and answered, or not asked), -1 when the dialog was
    // closed without an answer (the choice is then to be ignored).
    int ask(int *choice, bool *askAgain);
    // Whether the last ask showed the dialog and the user answered it with a button.
    bool wasAnswered() const { return m_answered; }

public slots:
    void on_btnHide_clicked();
    void on_btnExit_clicked();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void answer(int choice);

    std::unique_ptr<Ui::DialogHideWindowClass> m_ui;
    int m_choice = 1;
    bool m_ask = true;
    int m_result = 0;
    bool m_answered = false;
};
