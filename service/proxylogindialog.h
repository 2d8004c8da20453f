#pragma once
// ProxyLoginDialog: the small modal window "Web Proxy Login" in which the user types the user name
// and password that a web proxy demanded. It only collects the two texts; the preferences object
// owns the flow.

#include <QtWidgets/QDialog>

#include <functional>
#include <memory>

namespace Ui {
class ProxyLoginDialogClass;
}

class ProxyLoginDialog : public QDialog
{
    Q_OBJECT
public:
    explicit ProxyLoginDialog(QWidget *parent = nullptr);
    ~ProxyLoginDialog() override;

    // Fills the fields, shows the dialog on top and runs it modally; 1 after "Save", 0 otherwise.
    int ask(const QString &user, const QString &password);
    QString userName() const;
    QString password() const;

    // Replaces the modal run (tests): called with the shown dialog, returns the dialog result.
    using RunSeam = std::function<int(ProxyLoginDialog *)>;
    static void setRunSeam(RunSeam seam);

public slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();

private:
    std::unique_ptr<Ui::ProxyLoginDialogClass> m_ui;
};
