/*
 * Shows rich text read-only and passes it on to the clipboard, a printer or a file. The
 * constructor makes one action per task and ties it to its slot; the view owns these actions, and
 * a context menu only borrows them. Copying and saving fetch their content through text(), while
 * the print and file dialogs run through runDialog, where a replaced runner can answer for the
 * user. Whether something is selected is kept in m_copyAvailable, fed by the base class's
 * copyAvailable signal and read when a menu is built.
 */
#include "panels/chat/krtextbrowser.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QMimeData>
#include <QtGui/QClipboard>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QGuiApplication>
#include <QtGui/QTextDocumentFragment>
#include <QtPrintSupport/QPrintDialog>
#include <QtPrintSupport/QPrinter>
#include <QtWidgets/QAction>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QFontDialog>
#include <QtWidgets/QMenu>
#include <QtWidgets/QScrollBar>

#include "app/core/kr.h"
#include "app/core/krfilewriter.h"

namespace {
// A static inside the function is built at first use, so there is no start-up order to mind. The
// one runner serves all views: replacing it changes the dialogs of views that already exist.
KrTextBrowser::DialogRunner &dialogRunner()
{
    static KrTextBrowser::DialogRunner runner;
    return runner;
}
} // namespace

KrTextBrowser::KrTextBrowser(QWidget *parent)
    : QTextBrowser(parent)
{
    setWordWrapMode(QTextOption::WordWrap);
    setReadOnly(true);
    setCursorWidth(1);
    setUndoRedoEnabled(false); // a read-only view keeps no edit history
    // Links never navigate the view: they open outside.
    setOpenLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this,
            [](const QUrl &url) { Kr::shellOpen(QString::fromUtf8(url.toEncoded())); });
    auto make = [this](QAction *&action, const char *icon, void (KrTextBrowser::*slot)()) {
        action = new QAction(QIcon(QStringLiteral(":/Images/Resources/") + QLatin1String(icon)), QString(), this);
        // Belonging to the view, not just to a menu, lets an action's shortcut work while no menu
        // is open.
        addAction(action);
        connect(action, &QAction::triggered, this, slot);
    };
    make(m_copy, "copy.png", &KrTextBrowser::SlotCopy);
    make(m_selectAll, "selection.png", &KrTextBrowser::SlotSelectAll);
    make(m_print, "printer3.png", &KrTextBrowser::SlotPrint);
    make(m_save, "disk_blue.png", &KrTextBrowser::SlotSaveAll);
    make(m_saveSelection, "disk_blue_window.png", &KrTextBrowser::SlotSaveSelection);
    // The actions were made without text, and retranslateMenu uses them without a null test, so it
    // has to follow the last make().
    retranslateMenu();
    setHtml(QStringLiteral("<qt type=detail>"));
    moveCursor(QTextCursor::End);
    connect(this, &QTextBrowser::copyAvailable, this, &KrTextBrowser::SlotCopyAvailable);
    // Dragging the scroll bar sends the same press and release signals as the mouse in the text,
    // so a listener can treat both as the user holding the view.
    connect(verticalScrollBar(), &QScrollBar::sliderPressed, this, &KrTextBrowser::SignalMousePress);
    connect(verticalScrollBar(), &QScrollBar::sliderReleased, this, &KrTextBrowser::SignalMouseRelease);
}

// Deleting an action takes it off the view's list of children, so the base destructor does not
// delete it a second time. The null test is needed for m_font.
KrTextBrowser::~KrTextBrowser()
{
    for (QAction *a : {m_copy, m_selectAll, m_print, m_save, m_saveSelection, m_font}) {
        if (a) {
            a->disconnect();
            removeAction(a);
            delete a;
        }
    }
}

// The context menu's texts, at the start and again for a language chosen at run time.
void KrTextBrowser::retranslateMenu()
{
    m_copy->setText(tr("&Copy"));
    m_selectAll->setText(tr("Select &All"));
    m_print->setText(tr("Print..."));
    m_save->setText(tr("Save to File..."));
    m_saveSelection->setText(tr("Save Selection to File..."));
}

void KrTextBrowser::changeEvent(QEvent *event)
{
    QTextBrowser::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateMenu();
}

void KrTextBrowser::setDialogRunner(DialogRunner runner) { dialogRunner() = std::move(runner); }

int KrTextBrowser::runDialog(QDialog *dialog) { return dialogRunner() ? dialogRunner()(dialog) : dialog->exec(); }

// Off sets an empty key sequence, which frees the key; the menu entry goes on working.
void KrTextBrowser::setCopyShortcutEnabled(bool on)
{
    m_copy->setShortcut(on ? QKeySequence(QKeySequence::Copy) : QKeySequence());
}

void KrTextBrowser::SlotCopyAvailable(bool available) { m_copyAvailable = available; }

void KrTextBrowser::SlotSelectAll() { selectAll(); }

QString KrTextBrowser::text(bool html, bool selectionOnly) const
{
    if (selectionOnly) {
        const QTextDocumentFragment fragment = textCursor().selection();
        return html ? fragment.toHtml() : fragment.toPlainText();
    }
    return html ? toHtml() : toPlainText();
}

// Offers the selection as HTML and as plain text, so the receiving program can take either. An
// empty selection leaves the clipboard as it was.
void KrTextBrowser::SlotCopy()
{
    const QString plain = text(false, true);
    if (!plain.isEmpty()) {
        const QString html = text(true, true);
        // The clipboard takes ownership of the data it is given, so the second clipboard, where
        // the platform has a mouse selection, needs an object of its own.
        auto mime = [&] {
            auto *data = new QMimeData;
            data->setHtml(html);
            data->setText(plain);
            return data;
        };
        QClipboard *clipboard = QGuiApplication::clipboard();
        clipboard->setMimeData(mime(), QClipboard::Clipboard);
        if (clipboard->supportsSelection())
            clipboard->setMimeData(mime(), QClipboard::Selection);
    }
    // textCursor() returns a copy: clearing its selection shows in the view only after
    // setTextCursor.
    QTextCursor cursor = textCursor();
    cursor.clearSelection();
    setTextCursor(cursor);
}

void KrTextBrowser::SlotPrint()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setFullPage(true);
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(tr("Print Chat"));
    if (runDialog(&dialog) == QDialog::Accepted)
        document()->print(&printer);
}

void KrTextBrowser::SlotSaveAll() { save(false); }

void KrTextBrowser::SlotSaveSelection() { save(true); }

// Asks for a target, then writes in the format of the chosen filter; the ending the user types
// does not change the format.
void KrTextBrowser::save(bool selectionOnly)
{
    QFileDialog dialog(nullptr, QString(), QString(), QString());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters({tr("Text Only (*.txt)"), tr("HTML version (*.htm *.html)"), tr("PDF version (*.pdf)")});
    dialog.setDirectory(Kr::settingString(QStringLiteral("pref_lastPathSave"), Kr::userDataDir()));
    if (runDialog(&dialog) != QDialog::Accepted)
        return;
    const QString filter = dialog.selectedNameFilter();
    // The extension is cut out of the filter's text: "HTML version (*.htm *.html)" gives the three
    // letters after the first "*.", so "htm". A translation of the filters must therefore keep the
    // patterns in brackets.
    const int star = filter.indexOf(QLatin1String("*."));
    const QString extension = star < 0 ? QStringLiteral("txt") : filter.mid(star + 2, 3).trimmed();
    Kr::setSettingString(QStringLiteral("pref_lastPathSave"), dialog.directory().absolutePath());
    QString fileName = dialog.selectedFiles().value(0);
    if (fileName.isEmpty())
        return;
    // Only the file's own name decides whether it has an extension, not the folders above it.
    if (!QFileInfo(fileName).fileName().contains(QLatin1Char('.')))
        fileName += QLatin1Char('.') + extension;
    if (extension == QLatin1String("pdf")) {
        // Printed beside the target, which it replaces only when whole.
        const QString partial = fileName + QStringLiteral(".part");
        {
            // The inner block ends the printer's life before putInPlace moves the partial file, so
            // the printer no longer holds it.
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(partial);
            document()->print(&printer);
        }
        KrFileWriter::putInPlace(partial, fileName, KrFileWriter::TellUser, KrFileWriter::pdfEndMark());
        return;
    }
    // A file that cannot be written whole stays as it was; the user is told why.
    KrFileWriter::writeWhole(fileName, text(extension != QLatin1String("txt"), selectionOnly).toUtf8());
}

// The actions are shared between menus, so their enabled state is set afresh at each build.
// Deleting the menu leaves them alive.
QMenu *KrTextBrowser::createContextMenu()
{
    auto *menu = new QMenu(tr("Text Options"), this);
    menu->setWindowFlags(menu->windowFlags() | Qt::WindowStaysOnTopHint);
    const bool hasText = !toPlainText().isEmpty();
    m_copy->setEnabled(m_copyAvailable);
    m_saveSelection->setEnabled(m_copyAvailable);
    m_print->setEnabled(hasText);
    m_save->setEnabled(hasText);
    m_selectAll->setEnabled(hasText);
    menu->addAction(m_copy);
    menu->addAction(m_print);
    menu->addAction(m_save);
    menu->addAction(m_saveSelection);
    menu->addSeparator();
    if (m_font)
        menu->addAction(m_font);
    // Without a font entry two separators meet here; QMenu shows neighbouring separators as one.
    menu->addSeparator();
    menu->addAction(m_selectAll);
    return menu;
}

void KrTextBrowser::contextMenuEvent(QContextMenuEvent *event)
{
    std::unique_ptr<QMenu> menu(createContextMenu());
    menu->exec(event->globalPos());
}

void KrTextBrowser::mousePressEvent(QMouseEvent *event)
{
    // Dropping the focus first makes setFocus a real change, so focus events follow even when the
    // view already had it.
    clearFocus();
    setFocus();
    emit SignalMousePress();
    QTextBrowser::mousePressEvent(event);
}

void KrTextBrowser::mouseReleaseEvent(QMouseEvent *event)
{
    // Sent before the base class handles the release, which is where a clicked link is reported.
    emit SignalMouseRelease();
    QTextBrowser::mouseReleaseEvent(event);
}

void KrTextBrowser::mouseDoubleClickEvent(QMouseEvent *event)
{
    QTextBrowser::mouseDoubleClickEvent(event);
    // Sent after the base class has selected the word under the mouse, so a listener finds the
    // selection in place.
    emit SignalDoubleClicked();
}

#include "moc_krtextbrowser.cpp"
