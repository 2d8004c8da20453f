/*
 * Reduces a typed name to letters and digits when the create button is clicked, and keeps it for
 * the caller to read once the dialog has closed.
 */
#include "widgets/dialogshortcut.h"

#include "ui_dialogshortcut.h"

DialogShortcut::DialogShortcut(QWidget *parent)
    : QDialog(parent)
    , m_ui(new Ui::DialogShortcutClass)
{
    m_ui->setupUi(this);
    connect(m_ui->editName, &QLineEdit::textEdited, this, &DialogShortcut::SlotTextEdited);
    m_ui->btnCreate->setEnabled(true);
}

DialogShortcut::~DialogShortcut() = default;

// Keeps the order: "My PC-2" becomes "MyPC2". Text without a letter or digit gives an empty
// string.
QString DialogShortcut::lettersAndDigits(const QString &text)
{
    QString out;
    for (const QChar c : text) {
        if (c.isLetterOrNumber())
            out += c;
    }
    return out;
}

void DialogShortcut::SlotTextEdited()
{
    m_ui->btnCreate->setEnabled(!m_ui->editName->text().isEmpty());
}

void DialogShortcut::on_btnCreate_clicked()
{
    m_shortcutName = lettersAndDigits(m_ui->editName->text());
    accept();
}

void DialogShortcut::on_btnCancel_clicked()
{
    accept();
    close();
}

#include "moc_dialogshortcut.cpp"
