#pragma once
// KrTextBrowser: the read-only rich-text view of the chat. Links open with the system's handler;
// its context menu copies, selects, prints and saves (as text, HTML or PDF).

#include <QtWidgets/QTextBrowser>

#include <functional>

class QAction;
class QDialog;
class QMenu;

class KrTextBrowser : public QTextBrowser
{
    Q_OBJECT
public:
    explicit KrTextBrowser(QWidget *parent = nullptr);
    ~KrTextBrowser() override;

    void setCopyShortcutEnabled(bool on);
    // The whole document or the current selection, as HTML or as plain text.
    QString text(bool html, bool selectionOnly) const;
    void save(bool selectionOnly);
    // The context menu as it would open now; the caller owns it.
    QMenu *createContextMenu();

    // Runs the modal dialogs of the view (file chooser, print and font dialogs) and answers their
    // result. Tests replace it; an empty function restores the real one.
    using DialogRunner = std::function<int(QDialog *)>;
    static void setDialogRunner(DialogRunner runner);

signals:
    void SignalDoubleClicked();
    void SignalMousePress();
    void SignalMouseRelease();

public slots:
    void SlotCopyAvailable(bool available);
    void SlotCopy();
    void SlotSelectAll();
    void SlotPrint();
    void SlotSaveAll();
    void SlotSaveSelection();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    static int runDialog(QDialog *dialog);
    void retranslateMenu();

    bool m_copyAvailable = false;
    QAction *m_copy = nullptr;
    QAction *m_selectAll = nullptr;
    QAction *m_print = nullptr;
    QAction *m_save = nullptr;
    QAction *m_saveSelection = nullptr;
    QAction *m_font = nullptr; // never created: the menu has no font entry
};
