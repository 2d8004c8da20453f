/*
 * Fills a form with a title, a text and an optional check box, and on request swaps its button box
 * for one centred button. The check box's visibility, set in the constructor, doubles as the
 * record of whether the choice was offered.
 */
#include "widgets/krmessagebox.h"

#include "ui_krmessagebox.h"

KrMessageBox::KrMessageBox(const QString &title, const QString &text, bool showDontShowAgain, int width, int height,
                           QWidget *parent)
    : QDialog(parent)
    , m_ui(new Ui::KrMessageBox)
{
    m_ui->setupUi(this);
    m_ui->lblIcon->hide();
    m_ui->btnCenter->hide();
    connect(m_ui->btnCenter, &QPushButton::clicked, this, &QDialog::reject);
    setWindowTitle(title);
    m_ui->lblContent->setText(text);
    m_ui->chkDontShowThisAgain->setVisible(showDontShowAgain);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    if (width > 0 && height > 0)
        setFixedSize(width, height);
}

KrMessageBox::~KrMessageBox() = default;

// isHidden reports an explicit hide, so the answer still holds after the dialog closed, when
// isVisible would be false.
bool KrMessageBox::isDontShowChecked() const
{
    // A box that did not offer the choice never reports it made.
    return !m_ui->chkDontShowThisAgain->isHidden() && m_ui->chkDontShowThisAgain->isChecked();
}

void KrMessageBox::setText(const QString &text)
{
    m_ui->lblContent->setText(text);
}

QString KrMessageBox::text() const
{
    return m_ui->lblContent->text();
}

void KrMessageBox::showCenterButton(const QString &text, int width)
{
    m_ui->lblIcon->show();
    m_ui->buttonBox->hide();
    QPushButton *button = m_ui->btnCenter;
    button->resize(width, button->height());
    button->setText(text);
    button->show();
    // Integer centring: a box 401 wide and a button 100 wide give 401 - 200 - 50 = 151.
    button->move(this->width() - this->width() / 2 - width / 2, button->y());
}

#include "moc_krmessagebox.cpp"
