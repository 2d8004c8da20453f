#pragma once
// DialogBeGuest: "Join a Meeting" asking for the access code alone; completes from the recent
// codes the guest prompt keeps.

#include <QtWidgets/QDialog>

class KrLineEdit;
class QLabel;
class QPushButton;

class DialogBeGuest : public QDialog
{
    Q_OBJECT
public:
    explicit DialogBeGuest(QWidget *parent = nullptr, Qt::WindowFlags flags = {});

    bool askAccessCode();
    QString accessCode() const;
    void setNumber(const QString &text);
    void retranslate();

    KrLineEdit *editAccessCode = nullptr;
    QPushButton *btnOk = nullptr;
    QPushButton *btnCancel = nullptr;

public slots:
    void on_btnCancel_clicked();
    void on_btnOk_clicked();
    void SlotDownArrow();
    void SlotFilterAutoCompletion();
    void SlotTextEdited();

private:
    QLabel *m_lbl = nullptr;
};
