#pragma once
// DialogGuestPrompt: "Join a Meeting" for a guest: access code, the name shown to the others, an
// optional e-mail address and the desktop shortcut option. Both join dialogs keep the recently
// used codes in "dockTqphoneRecentDialList" (most recent first) and the last accepted code in
// "pref_cvLastnumber"; the access-code field completes from the recent codes.

#include <QtWidgets/QDialog>

class KrLineEdit;
class QCheckBox;
class QCompleter;
class QLabel;
class QLineEdit;
class QPushButton;

class DialogGuestPrompt : public QDialog
{
    Q_OBJECT
public:
    explicit DialogGuestPrompt(QWidget *parent = nullptr, Qt::WindowFlags flags = {});

    bool prompt(const QString &number);
    QString accessCode() const;
    QString displayName() const;
    QString email() const;
    bool addShortcuts() const;
    void setNumber(const QString &text);
    void retranslate();
    // Called whenever the dialog ends (the main window shows itself again).
    void setOnDone(std::function<void()> onDone) { m_onDone = std::move(onDone); }

    // The recent codes (empty without a settings store) and the shared OK bookkeeping: "clear"
    // empties the list (1), a code already there in any letter case leaves it (1), a new code
    // goes to the front (0); without a store E_FAIL and nothing changes.
    static QStringList recentDialList();
    static long addRecentNumber(const QString &text);
    // Builds the recent-codes completer on a field (popup, filtered by prefix).
    static QCompleter *attachCompleter(QLineEdit *field);
    static void openCompleter(QLineEdit *field, bool filtered);

    KrLineEdit *editAccessCode = nullptr;
    QLineEdit *editName = nullptr;
    QLineEdit *editEMail = nullptr;
    QCheckBox *chkKeep = nullptr;
    QPushButton *btnOk = nullptr;
    QPushButton *btnCancel = nullptr;

public slots:
    void on_btnCancel_clicked();
    void on_btnOk_clicked();
    void SlotDownArrow();
    void SlotFilterAutoCompletion();
    void SlotTextEdited();
    void SlotReturnPressed();
    void done(int result) override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QLabel *m_lbl = nullptr;
    QLabel *m_lblAccessCode = nullptr;
    QLabel *m_lblName = nullptr;
    QLabel *m_lblEmail = nullptr;
    QLabel *m_lblFrequentGuest = nullptr;
    std::function<void()> m_onDone;
};
