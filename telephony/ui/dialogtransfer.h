#pragma once
// DialogTransfer ("Transfer Call"): asks for the number the current voice call goes to. It starts
// from the last confirmed number, completes from the recent transfer numbers (Down lists them all,
// the first typed character narrows the list) and remembers both. It neither dials nor transfers:
// the main window reads transferNumber() after an accepted run.
//
// Stored: "pref_cvLastTransferNumber" (the last confirmed number) and
// "dialogTransferRecentDialList" (newest first, no length limit; "clear" empties it).
//
// Threads: GUI thread only; runDialog() runs a nested event loop.

#include <QtWidgets/QDialog>

class KrLineEdit;
class QCompleter;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

class DialogTransfer : public QDialog
{
    Q_OBJECT
public:
    explicit DialogTransfer(QWidget *parent = nullptr);
    ~DialogTransfer() override;

    // Runs the dialog modally; true when the user accepted.
    bool runDialog();
    // The number field without surrounding white space.
    QString transferNumber() const;
    static QStringList recentNumbers();
    // 0 added, 1 cleared ("clear") or already listed (letter case aside), negative without a store.
    static int addRecentNumber(const QString &number);
    void retranslateUi();

    KrLineEdit *numberEdit() const { return m_edit; }
    QPushButton *okButton() const { return m_btnOk; }
    QPushButton *cancelButton() const { return m_btnCancel; }
    // The completer while runDialog() runs, else null.
    QCompleter *completer() const;

    // What the nested event loop runs; tests replace it to drive the dialog without blocking.
    using Exec = int (*)(DialogTransfer &dialog);
    static void setExecForTest(Exec exec);

public slots:
    void on_btnCancel_clicked();
    void on_btnOk_clicked();
    void SlotDownArrow();
    void SlotFilterAutoCompletion();

private:
    void setupUi();
    void openCompleter(int mode);

    QVBoxLayout *m_vboxLayout = nullptr;
    QHBoxLayout *m_hboxLayout = nullptr;
    QLabel *m_lbl = nullptr;
    KrLineEdit *m_edit = nullptr;
    QHBoxLayout *m_hboxLayout1 = nullptr;
    QPushButton *m_btnOk = nullptr;
    QPushButton *m_btnCancel = nullptr;
};
