/*
 * Stands in for the main window and for the dialog runner in tests of the session dialogs. Queries
 * are answered from public fields that a test sets beforehand, and actions are written as text
 * lines into calls, where a test can compare them in order. RecordingDialogs does the same for
 * message boxes, so a box passed to it does not block the test. meeting() builds planned sessions
 * for such tests.
 */
#pragma once
// A main window for the meeting dialogs: records what they ask of it and answers from fields.

#include <QtCore/QStringList>
#include <QtWidgets/QDialog>
#include <QtWidgets/QMessageBox>

#include <functional>

#include "app/core/kr.h"
#include "app/core/krdialogseam.h"
#include "service/cplannedsession.h"
#include "sessions/isessionshost.h"

class FakeSessionsHost : public ISessionsHost
{
public:
    // Both pointers are null until a test sets them, and nothing here deletes them.
    Xps *xpsClient = nullptr;
    SessionListDockWidget *dock = nullptr;
    CAccountInfo account;
    bool accountSet = true;
    bool phone = true;
    bool hostInstall = true;
    bool invite = true;
    bool joinWithoutAccount = true;
    bool inCall = false;
    CActiveSession active;
    QString sharingCode;
    QStringList calls;

    Xps *xps() override { return xpsClient; }
    SessionListDockWidget *sessionList() override { return dock; }
    CAccountInfo currentAccount() override { return account; }
    CAccountInfo serviceAccount() override { return account; }
    bool isAccountSet() override { return accountSet; }
    bool isPhoneEnabled() override { return phone; }
    bool isHostInstall() override { return hostInstall; }
    bool skinAllowsInvite() override { return invite; }
    bool skinAllowsJoinWithoutAccount() override { return joinWithoutAccount; }
    bool isInCall() override { return inCall; }
    CActiveSession activeSession() override { return active; }
    QString currentAccessCode() override { return sharingCode; }
    QString webServerAddress() override { return QStringLiteral("https://web.example"); }
    QString publicWebAddress() override { return QStringLiteral("https://www.example"); }
    QWidget *mainWindow() override { return nullptr; }
    void dial(const QString &code, bool voice, bool data, bool remember) override
    {
        // A bool is written as 1 or 0: code 123 with voice and remember set gives "dial 123 1 0
        // 1".
        calls << QStringLiteral("dial %1 %2 %3 %4").arg(code).arg(voice).arg(data).arg(remember);
    }
    void showInviteWizard(const QString &code, const QString &text) override
    {
        calls << QStringLiteral("invite %1 %2").arg(code, text);
    }
    void actionHostSession() override { calls << QStringLiteral("host"); }
    void actionInvite() override { calls << QStringLiteral("inviteAction"); }
    void actionJoinSession() override { calls << QStringLiteral("join"); }
    void actionAddSession() override { calls << QStringLiteral("add"); }
    void firstSessionListLoaded(bool ok) override { calls << QStringLiteral("loaded %1").arg(ok); }
    void hideForModalDialog(bool hide) override { calls << QStringLiteral("hide %1").arg(hide); }
};

// Message boxes are answered at once and remembered; the client's own dialogs are answered by a
// function (default: rejected).
class RecordingDialogs : public KrDialogSeam
{
public:
    QStringList texts;
    int yesNoAnswer = QMessageBox::Yes;
    std::function<int(QDialog *)> answer;

    int exec(QMessageBox *box) override
    {
        texts << box->text();
        // The answer follows the buttons: a box that offers Yes gets yesNoAnswer, any other gets
        // Ok.
        return (box->standardButtons() & QMessageBox::Yes) ? yesNoAnswer : int(QMessageBox::Ok);
    }
    void show(QMessageBox *box) override { texts << box->text(); }
    int execDialog(QDialog *dialog) override
    {
        // Calling an empty std::function would throw, so without one the dialog counts as
        // rejected.
        const int result = answer ? answer(dialog) : int(QDialog::Rejected);
        return result;
    }
};

inline CPlannedSession meeting(const QString &name, const QString &code, int flags = 0)
{
    CPlannedSession s(name, true, true);
    s.p = code;
    s.vtn = flags;
    // The code is stored as text and as a number; text that is not a number gives 0, so such
    // meetings share the same i.
    s.i = code.toULongLong();
    return s;
}
