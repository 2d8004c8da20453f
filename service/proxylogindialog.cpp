/*
 * Fills, shows and runs the proxy login window, with a replaceable function in place of the
 * blocking exec().
 */
#include "service/proxylogindialog.h"

#include "ui_proxylogindialog.h"

namespace {
ProxyLoginDialog::RunSeam &runSeam()
{
    static ProxyLoginDialog::RunSeam seam;
    return seam;
}
} // namespace

ProxyLoginDialog::ProxyLoginDialog(QWidget *parent) : QDialog(parent), m_ui(new Ui::ProxyLoginDialogClass)
{
    m_ui->setupUi(this);
    setModal(true);
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    hide();
}

// Defined here because unique_ptr needs the complete Ui type to delete it, and the header only
// forward-declares that type.
ProxyLoginDialog::~ProxyLoginDialog() = default;

void ProxyLoginDialog::setRunSeam(RunSeam seam)
{
    // An empty function brings back the normal run, as ask() tests it before calling.
    runSeam() = std::move(seam);
}

int ProxyLoginDialog::ask(const QString &user, const QString &password)
{
    m_ui->editUserName->setText(user);
    m_ui->editPassword->setText(password);
    // A top-level window of its own, kept above the others while it blocks the application.
    setParent(nullptr, windowFlags() | Qt::Dialog | Qt::WindowStaysOnTopHint);
    setWindowModality(Qt::ApplicationModal);
    show();
    activateWindow();
    setFocus();
    if (runSeam()) {
        const int result = runSeam()(this);
        // exec() hides the dialog when it ends; this path has to do it itself.
        hide();
        return result;
    }
    return exec();
}

QString ProxyLoginDialog::userName() const
{
    return m_ui->editUserName->text();
}

QString ProxyLoginDialog::password() const
{
    return m_ui->editPassword->text();
}

void ProxyLoginDialog::on_btnOK_clicked()
{
    accept();
}

void ProxyLoginDialog::on_btnCancel_clicked()
{
    reject();
}

#include "moc_proxylogindialog.cpp"
