#include "widgets/dialoghidewindow.h"

#include "app/core/kr.h"
#include "app/core/krdialogseam.h"
#include "app/core/pref.h"
#include "ui_dialoghidewindow.h"

namespace {
const QString kCloseOption = QStringLiteral("pref_closeOption");
const QString kCloseAsk = QStringLiteral("pref_closeAsk");

// The preferences dialog registers both keys with their defaults, but it is created on first
// request: before that the stored value, or the default, is read here. (Registering them here
// would take the registration, and its editor binding, from the preferences dialog.)
QVariant preference(const QString &key, const QVariant &def)
{
    return Pref::find(key) ? Pref::get(key) : Kr::settingValue(key, def);
}
} // namespace

DialogHideWindow::DialogHideWindow(QWidget *parent)
    : QDialog(parent)
    , m_ui(new Ui::DialogHideWindowClass)
{
    m_ui->setupUi(this);
}

DialogHideWindow::~DialogHideWindow() = default;

int DialogHideWindow::ask(int *choice, bool *askAgain)
{
    m_choice = preference(kCloseOption, 1).toInt();
    m_ask = preference(kCloseAsk, true).toBool();
    m_result = 0;
    m_answered = false;
    if (m_ask) {
        m_result = -1;
        Kr::dialogSeam()->execDialog(this);
        m_answered = m_result == 0;
    }
    if (choice)
        *choice = m_choice;
    if (askAgain)
        *askAgain = m_ask;
    return m_result;
}

void DialogHideWindow::showEvent(QShowEvent *event)
{
    const int choice = preference(kCloseOption, 1).toInt();
    const bool askAgain = preference(kCloseAsk, true).toBool();
    QPushButton *chosen = choice == 1 ? m_ui->btnExit : m_ui->btnHide;
    QPushButton *other = choice == 1 ? m_ui->btnHide : m_ui->btnExit;
    other->setAutoDefault(false);
    other->setDefault(false);
    chosen->setAutoDefault(true);
    chosen->setDefault(true);
    chosen->setFocus();
    m_ui->chkAlwaysAsk->setChecked(askAgain);
    // Wide enough for the buttons' words and tall enough for the two explanations as they wrap,
    // in the language and font in use (the form's fixed minimum keeps the layout from asking).
    const int wide = qMax(width(), layout()->totalMinimumSize().width());
    resize(wide, qMax(height(), layout()->totalHeightForWidth(wide)));
    QDialog::showEvent(event);
}

void DialogHideWindow::answer(int choice)
{
    m_choice = choice;
    m_ask = m_ui->chkAlwaysAsk->isChecked();
    Pref::set(kCloseAsk, m_ask, true, -1, false);
    Pref::set(kCloseOption, m_choice, true, -1, false);
    m_result = 0;
    accept();
}

void DialogHideWindow::on_btnHide_clicked()
{
    answer(0);
}

void DialogHideWindow::on_btnExit_clicked()
{
    answer(1);
}

#include "moc_dialoghidewindow.cpp"
