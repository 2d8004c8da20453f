#pragma once
// DialogShortcut: "Create User Shortcut", where the user types a name for a shortcut. The name
// kept is the typed text with only its letters and digits; nothing in the client creates a
// shortcut from it, and the main window does not look at the result.

#include <QtWidgets/QDialog>

#include <memory>

namespace Ui {
class DialogShortcutClass;
}

class DialogShortcut : public QDialog
{
    Q_OBJECT
public:
    explicit DialogShortcut(QWidget *parent = nullptr);
    ~DialogShortcut() override;

    // The name built by "Create Shortcut"; empty until then.
    QString shortcutName() const { return m_shortcutName; }
    static QString lettersAndDigits(const QString &text);

public slots:
    void SlotTextEdited();
    void on_btnCreate_clicked();
    void on_btnCancel_clicked();

private:
    std::unique_ptr<Ui::DialogShortcutClass> m_ui;
    QString m_shortcutName;
};
