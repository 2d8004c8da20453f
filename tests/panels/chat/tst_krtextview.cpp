/*
 * Drives the chat text view and the chat input as a user would, then checks the files, clipboard,
 * settings, opened addresses and signals that result. Qt Test runs the private slots in turn,
 * calling a data-driven test once for each row of its _data function. File dialogs are answered by
 * a runner installed on KrTextBrowser as static state, which picks filter, folder and name and
 * returns the dialog's result code. The temporary directory and the settings outlive a single
 * test, so saving tests use subfolders of their own. The program enters its mount namespace before
 * the application object exists, because the full-disk test mounts a small file system.
 */
#include <QtCore/QTemporaryDir>
#include <QtGui/QClipboard>
#include <QtGui/QDesktopServices>
#include <QtTest/QtTest>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QMenu>

#include "app/core/kr.h"
#include "app/core/krstoragenotices.h"
#include "panels/chat/krtextbrowser.h"
#include "panels/chat/krtextedit.h"
#include "tests/support/privatemounts.h"

// Receives the addresses the desktop would open.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    // QDesktopServices finds this by the name "open" through the meta-object, so it has to stay a
    // slot taking one QUrl.
    void open(const QUrl &url) { urls << url; }
};

// The chat view (links, copy, context menu, saving) and the chat input (Enter sends).
class TestKrTextView : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // The save tests depend on this exact text: as plain text it is "first line\nsecond line",
    // with the bold markup gone.
    static void fill(KrTextBrowser &view)
    {
        view.setHtml(QStringLiteral("<p>first <b>line</b></p><p>second line</p>"));
    }

    static void selectFirstWord(KrTextBrowser &view)
    {
        QTextCursor c(view.document());
        // A new cursor starts at position 0, so keeping the anchor there and moving to the end of
        // the word selects "first" without the space after it.
        c.movePosition(QTextCursor::EndOfWord, QTextCursor::KeepAnchor);
        view.setTextCursor(c);
    }

private slots:
    void initTestCase()
    {
        Kr::initSettings();
        QVERIFY(m_dir.isValid());
    }

    // Runs after each test and each data row. The runner is static and its lambdas capture locals
    // of the test by reference, so it must not outlive the test that set it.
    void cleanup() { KrTextBrowser::setDialogRunner({}); }

    // The filter column is an index into the dialog's name filters: 0 gives text, 1 HTML and 2
    // PDF. The kind column selects which content check save() applies.
    void save_data()
    {
        QTest::addColumn<int>("filter");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("selection");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("kind");
        QTest::newRow("html filter adds htm") << 1 << "chat" << false << "chat.htm" << "html";
        QTest::newRow("text") << 0 << "chat" << false << "chat.txt" << "text";
        QTest::newRow("a name with a dot keeps it") << 2 << "chat.txt" << false << "chat.txt" << "pdf";
        QTest::newRow("selection as text") << 0 << "sel" << true << "sel.txt" << "selection";
        QTest::newRow("selection as pdf saves the whole document") << 2 << "all" << true << "all.pdf" << "pdf";
    }

    void save()
    {
        QFETCH(int, filter);
        QFETCH(QString, name);
        QFETCH(bool, selection);
        QFETCH(QString, written);
        QFETCH(QString, kind);
        // Each row gets its own folder named after its tag, such as "html_filter_adds_htm", so the
        // listing below can demand exactly one file.
        const QString dir = m_dir.path() + QStringLiteral("/") + QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_');
        QDir().mkpath(dir);
        KrTextBrowser view;
        fill(view);
        selectFirstWord(view);
        KrTextBrowser::setDialogRunner([&](QDialog *d) {
            auto *dialog = qobject_cast<QFileDialog *>(d);
            // Rejecting any other dialog leaves the folder empty, so the file list comparison
            // fails instead of the test waiting for input.
            if (!dialog)
                return int(QDialog::Rejected);
            dialog->selectNameFilter(dialog->nameFilters().at(filter));
            dialog->setDirectory(dir);
            dialog->selectFile(dir + QLatin1Char('/') + name);
            return int(QDialog::Accepted);
        });
        view.save(selection);
        // Proves the final name as well as the count: "chat" with filter 1 must become "chat.htm",
        // while "chat.txt" with the PDF filter gets no second extension.
        QCOMPARE(QDir(dir).entryList(QDir::Files), QStringList({written}));
        QFile file(dir + QLatin1Char('/') + written);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        if (kind == QLatin1String("pdf"))
            QVERIFY(bytes.startsWith("%PDF"));
        else if (kind == QLatin1String("html"))
            QVERIFY(bytes.contains("<html") && bytes.contains("second line"));
        else if (kind == QLatin1String("text"))
            QCOMPARE(bytes, QByteArray("first line\nsecond line"));
        else
            QCOMPARE(bytes.trimmed(), QByteArray("first"));
        // The folder is remembered without the file name.
        QCOMPARE(Kr::settingString(QStringLiteral("pref_lastPathSave")), dir);
    }

    // On a full disk the file saved before stays as it was, nothing is left beside it, and the
    // user is told. Used to be: the file was emptied and nothing was said.
    void saveOnAFullDiskKeepsTheOldFile_data()
    {
        QTest::addColumn<int>("filter");
        QTest::addColumn<QString>("written");
        QTest::newRow("text") << 0 << "chat.txt";
        QTest::newRow("pdf") << 2 << "chat.pdf";
    }
    void saveOnAFullDiskKeepsTheOldFile()
    {
        QFETCH(int, filter);
        QFETCH(QString, written);
        if (!PrivateMounts::available())
            QSKIP("no private mount namespace here");
        PrivateMounts mounts;
        const QString disk = m_dir.filePath(QStringLiteral("disk"));
        QVERIFY(mounts.mountTmpfs(disk, "size=256k"));
        const QString path = disk + QLatin1Char('/') + written;
        QFile old(path);
        // The old file has to be written and closed while there is still room; the disk is filled
        // afterwards.
        QVERIFY(old.open(QIODevice::WriteOnly) && old.write("the chat saved before") > 0);
        old.close();
        PrivateMounts::leaveRoom(disk, 0);
        // Clears earlier notices so that the count of one below belongs to this save.
        KrStorageNotices::resetForTest();
        KrTextBrowser view;
        fill(view);
        KrTextBrowser::setDialogRunner([&](QDialog *d) {
            auto *dialog = qobject_cast<QFileDialog *>(d);
            if (!dialog)
                return int(QDialog::Rejected);
            dialog->selectNameFilter(dialog->nameFilters().at(filter));
            dialog->setDirectory(disk);
            dialog->selectFile(path);
            return int(QDialog::Accepted);
        });
        view.save(false);
        // Opening by path again reads whatever file now has that name, so a replaced file would be
        // noticed as well as an overwritten one.
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("the chat saved before"));
        // The filler takes up the remaining space and is expected here; a leftover temporary file
        // would make the list longer. QDir sorts by name, which puts "chat" before "filler".
        QCOMPARE(QDir(disk).entryList(QDir::Files), QStringList({written, QStringLiteral("filler")}));
        const QStringList told = KrStorageNotices::toldTexts();
        QCOMPARE(told.size(), 1);
        QVERIFY2(told.first().contains(path), qPrintable(told.first()));
    }

    void cancelledSaveWritesNothing()
    {
        KrTextBrowser view;
        fill(view);
        // Earlier saves leave their own folder in this setting, so a known value is stored before
        // checking that a cancelled dialog does not change it.
        Kr::setSettingString(QStringLiteral("pref_lastPathSave"), m_dir.path());
        KrTextBrowser::setDialogRunner([](QDialog *) { return int(QDialog::Rejected); });
        view.save(false);
        QCOMPARE(Kr::settingString(QStringLiteral("pref_lastPathSave")), m_dir.path());
    }

    void copyAndContextMenu()
    {
        KrTextBrowser view;
        // The caller owns the returned menu, hence the unique_ptr. With an empty document even
        // Select All must be disabled.
        std::unique_ptr<QMenu> empty(view.createContextMenu());
        QCOMPARE(empty->title(), QStringLiteral("Text Options"));
        for (QAction *a : empty->actions())
            QVERIFY(a->isSeparator() || !a->isEnabled());

        fill(view);
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        view.SlotCopy(); // nothing selected: the clipboard stays
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));

        selectFirstWord(view);
        std::unique_ptr<QMenu> menu(view.createContextMenu());
        QStringList enabled;
        // Flattens the menu to one string per action, with "-" for a separator and a trailing "!"
        // for a disabled entry; the expected list has no "!", so every entry must be enabled.
        for (QAction *a : menu->actions())
            enabled << (a->isSeparator() ? QStringLiteral("-") : a->text() + (a->isEnabled() ? "" : "!"));
        QCOMPARE(enabled, QStringList({"&Copy", "Print...", "Save to File...", "Save Selection to File...", "-", "-",
                                       "Select &All"}));
        view.SlotCopy();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("first"));
        QVERIFY(QGuiApplication::clipboard()->mimeData()->hasHtml());
        // A successful copy also drops the selection.
        QVERIFY(!view.textCursor().hasSelection());
    }

    void linksOpenOutside()
    {
        UrlCatcher catcher;
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
        KrTextBrowser view;
        view.setHtml(QStringLiteral("<p><a href=\"https://example.org/a%20b\">example link</a></p>"));
        view.resize(300, 200);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QTextCursor c(view.document());
        // Position 3 lies inside the word "example", so the click lands on the link. cursorRect
        // gives viewport coordinates, which is why the click is sent to the viewport.
        c.setPosition(3);
        const QPoint at = view.cursorRect(c).center();
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, at);
        // The handler is removed before the comparisons because a failing QCOMPARE returns at
        // once, and the catcher is a local object.
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QCOMPARE(catcher.urls, QList<QUrl>({QUrl(QStringLiteral("https://example.org/a%20b"))}));
        // The text is still there, so the click did not make the view load the address itself.
        QVERIFY(view.toPlainText().contains(QStringLiteral("example link")));
    }

    void enterSendsShiftEnterBreaks()
    {
        KrTextEdit input;
        QSignalSpy enter(&input, &KrTextEdit::SignalEnterPressed);
        input.setPlainText(QStringLiteral("hello"));
        input.moveCursor(QTextCursor::End);
        // Press and release are sent separately to show that the signal comes with the release,
        // while the press must not insert a line break.
        QTest::keyPress(&input, Qt::Key_Return);
        QCOMPARE(enter.size(), 0);
        QTest::keyRelease(&input, Qt::Key_Return);
        QCOMPARE(enter.size(), 1);
        QTest::keyClick(&input, Qt::Key_Enter);
        QCOMPARE(enter.size(), 2);
        QCOMPARE(input.toPlainText(), QStringLiteral("hello"));
        // The cursor was moved to the end earlier, so the break is appended after "hello" and the
        // signal count stays at 2.
        QTest::keyClick(&input, Qt::Key_Return, Qt::ShiftModifier);
        QCOMPARE(enter.size(), 2);
        QCOMPARE(input.toPlainText(), QStringLiteral("hello\n"));
    }
};

// Written out instead of using QTEST_MAIN, which would create the application before the namespace
// could be entered.
int main(int argc, char *argv[])
{
    // Before Qt starts a thread: a namespace is entered by a process of one thread only.
    PrivateMounts::enter();
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestKrTextView test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_krtextview.moc"
