#pragma once
// DialogInfo: "Call Information": the meeting title, the access code and PIN with a button that
// copies the code, and the meeting's teleconference numbers. Its texts follow the state store's
// reports; the window tells it when a call comes up or ends (SlotConnectedCall, from the meeting's
// one announcement): a call that ends empties the numbers.

#include <QtWidgets/QDialog>

#include <memory>

#include "service/cactivesession.h"

class IDialogInfoHost;
class KrStateEngine;
namespace Ui {
class DialogInfoClass;
}

class DialogInfo : public QDialog
{
    Q_OBJECT
public:
    DialogInfo(IDialogInfoHost *host, QWidget *parent = nullptr);
    ~DialogInfo() override;

    void showDialog();
    void retranslate();
    // The numbers area as rich text, from the current meeting's record; sets the step text.
    QString dialInText();
    // The numbers area for a meeting's record and the account's backup number, and the text of
    // the first step beside it.
    static QString numbersTable(const CActiveSession &session, const QString &backup, QString *step);

public slots:
    void on_btnCopyAccessCode_clicked();
    void SlotSessionAccessCode(const QString &code);
    void SlotSessionTitle(const QString &title);
    void SlotSessionDialInNumbers(const QString &number, const QString &number2);
    void SlotConnectedData(bool connected, bool outgoing, bool encrypted);
    void SlotConnectedVoip(bool connected, bool outgoing, bool encrypted);
    void SlotConnectedCall(bool connected);

private:
    IDialogInfoHost *m_host;
    std::unique_ptr<Ui::DialogInfoClass> m_ui;
    KrStateEngine *m_state;
};
