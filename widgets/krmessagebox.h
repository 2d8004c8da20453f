#pragma once
// KrMessageBox: a message box of the client's own look: a text with OK and, on request, a "Don't
// show this message again" check box that the caller reads after the box closed and keeps in a
// setting of its own. Instead of OK it can show one centred button with an icon, for a box that
// stays open while a mode lasts (the button closes it as a rejection).

#include <QtWidgets/QDialog>

#include <memory>

namespace Ui {
class KrMessageBox;
}

class KrMessageBox : public QDialog
{
    Q_OBJECT
public:
    // A width and height both above 0 fix the box to that size; otherwise it keeps the form's
    // size and can be resized.
    KrMessageBox(const QString &title, const QString &text, bool showDontShowAgain, int width, int height,
                 QWidget *parent = nullptr);
    ~KrMessageBox() override;

    bool isDontShowChecked() const;
    void setText(const QString &text);
    QString text() const;
    void showCenterButton(const QString &text, int width);

private:
    std::unique_ptr<Ui::KrMessageBox> m_ui;
};
