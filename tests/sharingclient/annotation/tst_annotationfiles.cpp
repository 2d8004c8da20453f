// Saving annotated screens as one picture and loading pictures back across the canvases.

#include "annotationfakes.h"

#include "sharingclient/annotation/annotationtoolbar.h"
#include "sharingclient/annotation/capturesource.h"
#include "sharingclient/annotation/screencapturer.h"
#include "sharingclient/annotation/shapemaker.h"
#include "sharingclient/annotation/shapeitem.h"
#include "sharingclient/annotation/whiteboard.h"

#include "tests/support/privatemounts.h"

#include <QtTest/QtTest>

using namespace Annotation;

namespace {

// Shows what a screen grab would: a canvas that is shown, else the plain screen underneath.
class CanvasCaptureSource : public CaptureSource
{
public:
    // Keeps its own copy of the rectangles. Only their number and sizes are used, and the index in
    // the list is the screen number under which a picture is returned.
    explicit CanvasCaptureSource(const QList<QRect> &screens) : m_screens(screens) {}
    AnnotateScreenCaptureHash captureScreens() override
    {
        ++captures;
        AnnotateScreenCaptureHash images;
        for (int screen = 0; screen < m_screens.size(); ++screen) {
            // The toolbar is built after this source, so the pointer is null for a while. Until it
            // is set, each screen counts as plain.
            WhiteBoard *canvas = toolbar ? toolbar->canvas(screen) : nullptr;
            if (canvas && canvas->isVisible()) {
                images.insert(screen, canvas->grab());
            } else {
                QPixmap plain(m_screens.at(screen).size());
                // A new pixmap has undefined content, so it must be filled. Screen 0 gets another
                // colour than the rest, which lets a test tell from one pixel which screen a part
                // of the picture came from.
                plain.fill(screen == 0 ? QColor(0, 0, 128) : QColor(0, 128, 0));
                images.insert(screen, plain);
            }
        }
        return images;
    }

    // Not owned. Null until startAnnotating() sets it, since the source is handed to the capturer
    // before the toolbar exists.
    AnnotationToolbar *toolbar = nullptr;
    int captures = 0;

private:
    QList<QRect> m_screens;
};

// A file that can't be opened gives the same empty array as an empty file, so a caller that
// compares contents has to check first that the array it starts from is not empty.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Each test runs against a fake environment whose answers (file chosen, text typed, menu entry,
// clock) are set before the slot that asks for them. Some tests call startAnnotating() and send a
// save through the real capturer and back over a queued connection, so they wait with QTRY macros.
// The others build a local toolbar without a capturer and read the outcome straight after the
// call. Pictures and folders live in a temporary directory that is new for each run.
class TestAnnotationFiles : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<FakeEnvironment> m_env;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<FakeEngine> m_engine;
    std::unique_ptr<AnnotationToolbar> m_toolbar;
    std::unique_ptr<ScreenCapturer> m_capturer;
    // Owned by m_capturer once startAnnotating() has moved it there, so it is valid only as long
    // as the capturer lives.
    CanvasCaptureSource *m_source = nullptr;

    // The tool wired to a capturer as the main window wires it, annotating both screens.
    void startAnnotating()
    {
        auto source = std::make_unique<CanvasCaptureSource>(m_env->screens);
        // Taken before the move below, which leaves the local pointer empty.
        m_source = source.get();
        m_capturer = std::make_unique<ScreenCapturer>(nullptr, std::move(source));
        m_toolbar = std::make_unique<AnnotationToolbar>(m_engine.get());
        m_source->toolbar = m_toolbar.get();
        connect(m_toolbar.get(), &AnnotationToolbar::SignalCaptureRequest, m_capturer.get(),
                &ScreenCapturer::SlotCaptureRequest);
        // Queued, so the pictures reach the toolbar from the event loop and never inside the
        // emitting call. That is why a save can still be seen as pending right after the slot
        // returns, and why its result has to be waited for.
        connect(m_capturer.get(), &ScreenCapturer::SignalCaptureConfirm, m_toolbar.get(),
                &AnnotationToolbar::SlotCaptureConfirm, Qt::QueuedConnection);
        QVERIFY(m_toolbar->setWorkingDirectory(m_dir->path()));
        m_toolbar->ShowToolbar(true, false);
        QTRY_VERIFY(m_toolbar->canvas(1)->isVisible());
        QVERIFY(m_toolbar->isVisible());
        QCOMPARE(m_toolbar->canvas(0)->geometry(), QRect(0, 0, 1920, 1080));
        // The second screen starts where the first ends, at x 1920. Pixels of canvas 1 are
        // therefore found in a saved picture at their own x plus 1920.
        QCOMPARE(m_toolbar->canvas(1)->geometry(), QRect(1920, 0, 1280, 1024));
    }

    QPixmap solid(const QSize &size, const QColor &color)
    {
        QPixmap pixmap(size);
        pixmap.fill(color);
        return pixmap;
    }

private slots:
    // QtTest calls this before each test function and again before each data row, so rows share no
    // state. The directory has to exist before the engine, whose settings path lies in it.
    void init()
    {
        m_env = std::make_unique<FakeEnvironment>();
        m_dir = std::make_unique<QTemporaryDir>();
        m_engine = std::make_unique<FakeEngine>(m_dir->filePath(QStringLiteral("CorvaView.ini")));
    }

    // Users go before what they use: the toolbar holds a raw pointer to the engine, and the
    // engine's file lies in the directory. QtTest runs this after a failed test too, so resetting
    // a pointer that was never filled must stay harmless, as it is for unique_ptr.
    void cleanup()
    {
        m_toolbar.reset();
        m_capturer.reset();
        m_engine.reset();
        m_dir.reset();
        m_env.reset();
    }

    void annotatedScreensAreSavedAndLoadBackSplitAcrossTheCanvases()
    {
        startAnnotating();
        WhiteBoard *first = m_toolbar->canvas(0);
        WhiteBoard *second = m_toolbar->canvas(1);
        // The dark blue comes from the capture source, which shows that the canvas took the plain
        // screen 0 as its background.
        QCOMPARE(first->drawing().pixelColor(100, 100), QColor(0, 0, 128));
        first->SetPenColor(QColor(255, 0, 0));
        second->SetPenColor(QColor(255, 0, 0));
        first->SlotSetPenWidth(4);
        second->SlotSetPenWidth(4);
        second->SlotDrawRectangle();
        // The left edge runs along x 100, so with a pen 4 wide the probe at x 101 falls on the
        // stroke, while x 200 lies inside the frame, which stays unfilled.
        drag(second, QPoint(100, 100), QPoint(300, 200));
        first->drawStraightLine();
        drag(first, QPoint(10, 500), QPoint(1900, 500));

        m_toolbar->SlotSaveFile();
        // The name is the prefix, then day-month-year and the time of the fake clock: 05-03-12
        // stands for 5 March 2012.
        const QString file = m_dir->filePath(QStringLiteral("Annotation_05-03-12_14.07.09.png"));
        QCOMPARE(m_toolbar->saveFileName(), file);
        // The slot has returned before the picture exists. The event loop has to run for the
        // capture to come back and the file to be written.
        QTRY_VERIFY(QFileInfo::exists(file));
        QTRY_VERIFY(m_toolbar->isVisible());
        QVERIFY(!m_toolbar->isSavePending());
        QVERIFY(m_env->errors.isEmpty());

        QImage saved(file);
        // Widths add up, 1920 + 1280 = 3200, and the height is that of the taller screen, 1080.
        QCOMPARE(saved.size(), QSize(3200, 1080));
        QCOMPARE(saved.pixelColor(100, 100), QColor(0, 0, 128));
        QCOMPARE(saved.pixelColor(1000, 500), QColor(255, 0, 0));
        QCOMPARE(saved.pixelColor(1920 + 10, 10), QColor(0, 128, 0));
        QCOMPARE(saved.pixelColor(1920 + 101, 150), QColor(255, 0, 0));
        QCOMPARE(saved.pixelColor(1920 + 200, 150), QColor(0, 128, 0));

        // Loaded back from the load menu: each screen gets its own part.
        first->SlotBackgroundPlain();
        // With both canvases on a plain background, the file background checked below can only
        // come from the load.
        second->SlotBackgroundPlain();
        // Has to be set before the slot runs, as the fake menu gives its answer during the call.
        m_env->menuChoice = QFileInfo(file).fileName();
        m_toolbar->SlotLoadFileListMenu(QPoint(0, 0));
        QCOMPARE(m_toolbar->loadedFile(), QFileInfo(file).fileName());
        QCOMPARE(first->backgroundKind(), int(WhiteBoard::BackgroundFile));
        QCOMPARE(second->backgroundKind(), int(WhiteBoard::BackgroundFile));
        // The strokes are now pixels of the background picture, no longer shapes that could be
        // deleted one by one.
        QVERIFY(first->shapes()->isEmpty());
        // The part is cut out and not scaled: column 1920 + 101 of the file is column 101 here,
        // and of its 1080 rows the lowest 56 don't fit the 1024 of this screen.
        QCOMPARE(second->screenImage().size(), QSize(1280, 1024));
        QCOMPARE(second->screenImage().toImage().pixelColor(101, 150), QColor(255, 0, 0));
        QCOMPARE(second->screenImage().toImage().pixelColor(10, 10), QColor(0, 128, 0));
        QCOMPARE(first->screenImage().toImage().pixelColor(1000, 500), QColor(255, 0, 0));
        QTRY_VERIFY(second->isVisible());
    }

    void saveFailureIsReported()
    {
        startAnnotating();
        // Neither folder in this path exists, so the file can't be created there.
        m_env->fileAnswer = QStringList{m_dir->filePath(QStringLiteral("missing/folder/shot.png"))};
        m_toolbar->SlotSaveFileDialog();
        // Checked before the event loop runs again: the save is still waiting for its pictures,
        // and the error can only follow once they arrive.
        QVERIFY(m_toolbar->isSavePending());
        QTRY_COMPARE(m_env->errors.size(), 1);
        QVERIFY(m_env->errors.first().contains(QStringLiteral("missing/folder/shot.png")));
        QVERIFY(!m_toolbar->isSavePending());
        QTRY_VERIFY(m_toolbar->isVisible());
    }

    // On a disk that fills up the picture saved before stays byte for byte, nothing is left
    // beside it, and the user is told where and why.
    void saveOnAFullDiskKeepsTheOldPicture_data()
    {
        QTest::addColumn<bool>("midway"); // room for half the picture, not none
        QTest::newRow("full before") << false;
        QTest::newRow("full midway") << true;
    }
    void saveOnAFullDiskKeepsTheOldPicture()
    {
        QFETCH(bool, midway);
        // Mounting needs the namespace that main() tries to enter. Where the system refuses it,
        // the test is skipped and does not fail.
        if (!PrivateMounts::available())
            QSKIP("no private mount namespace here");
        PrivateMounts mounts;
        const QString disk = m_dir->filePath(QStringLiteral("disk"));
        QVERIFY(mounts.mountTmpfs(disk, "size=4m"));
        const QString file = disk + QStringLiteral("/shot.png");
        startAnnotating();
        // The answer stays set, so the second dialog below names the same file and the save has an
        // old picture to replace.
        m_env->fileAnswer = QStringList{file};
        m_toolbar->SlotSaveFileDialog();
        QTRY_VERIFY(!m_toolbar->isSavePending());
        const QByteArray before = readAll(file);
        // An unreadable file also gives an empty array, and two empty arrays would make the later
        // comparison pass without proving anything.
        QVERIFY(!before.isEmpty());
        QVERIFY(m_env->errors.isEmpty());

        WhiteBoard *first = m_toolbar->canvas(0);
        // The new stroke makes the second picture differ from the first. Without it, a file that
        // had been overwritten could look untouched.
        first->SetPenColor(QColor(255, 0, 0));
        first->drawStraightLine();
        drag(first, QPoint(10, 500), QPoint(1900, 500));
        // Half the old size, rounded down to whole blocks of 4096 bytes: a picture of 30000 bytes
        // gives 15000, then 3 blocks, so 12288. One below 8192 bytes would give 0, the same as the
        // other row.
        PrivateMounts::leaveRoom(disk, midway ? before.size() / 2 / 4096 * 4096 : 0);
        m_toolbar->SlotSaveFileDialog();
        QTRY_COMPARE(m_env->errors.size(), 1);
        QVERIFY2(m_env->errors.first().contains(file), qPrintable(m_env->errors.first()));
        QVERIFY(!m_toolbar->isSavePending());
        QCOMPARE(readAll(file), before);
        // Hidden files are listed too, so a partly written temporary file would show up. The
        // filler is what takes up the room on the disk.
        QCOMPARE(QDir(disk).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList({QStringLiteral("filler"), QStringLiteral("shot.png")}));
        // The mount is a local object and ends with this function, before cleanup() runs, so the
        // toolbar is destroyed while the disk is still there.
        m_toolbar.reset();
    }

    void savedImageOfUnevenScreensIsAsWideAsAllAndAsHighAsTheTallest()
    {
        AnnotationToolbar toolbar(m_engine.get());
        QVERIFY(toolbar.setWorkingDirectory(m_dir->path()));
        m_env->fileAnswer = QStringList{m_dir->filePath(QStringLiteral("two.png"))};
        toolbar.SlotSaveFileDialog();
        // The pictures are handed over directly, without a capturer, so the file can be read at
        // once. Screen 1 is named first to show that the place in the picture follows the screen
        // number.
        toolbar.SlotCaptureConfirm({{1, solid(QSize(1280, 1024), Qt::green)}, {0, solid(QSize(1920, 1080), Qt::blue)}});
        QImage saved(m_dir->filePath(QStringLiteral("two.png")));
        QCOMPARE(saved.size(), QSize(3200, 1080));
        // Columns 1919 and 1920 are the last of the first screen and the first of the second, so a
        // seam that is off by one pixel fails here.
        QCOMPARE(saved.pixelColor(1919, 0), QColor(Qt::blue));
        QCOMPARE(saved.pixelColor(1920, 0), QColor(Qt::green));
    }

    void defaultNameFollowsPrefixFolderAndClock()
    {
        AnnotationToolbar toolbar(m_engine.get());
        // No working directory has been set yet, so only the end of the path is compared.
        QVERIFY(toolbar.defaultSaveFileName().endsWith(QStringLiteral("/Annotation_05-03-12_14.07.09.png")));
        QVERIFY(toolbar.setWorkingDirectory(m_dir->filePath(QStringLiteral("Notes"))));
        m_env->textAnswer = QStringLiteral("Meeting");
        m_env->textAccepted = true;
        toolbar.SlotFileNamePrefixDialog();
        QCOMPARE(toolbar.defaultSaveFileName(), m_dir->filePath(QStringLiteral("Notes/Meeting_05-03-12_14.07.09.png")));
        // An empty or cancelled prefix changes nothing.
        m_env->textAnswer = QString();
        toolbar.SlotFileNamePrefixDialog();
        // Here there is a text but the dialog is declined, while the step before was accepted
        // without a text. Each of the two conditions is thus tried alone.
        m_env->textAnswer = QStringLiteral("Other");
        m_env->textAccepted = false;
        toolbar.SlotFileNamePrefixDialog();
        QCOMPARE(toolbar.fileNamePrefix(), QStringLiteral("Meeting"));
        // Afternoon hours are written 00 to 23.
        m_env->nowValue = QDateTime(QDate(2012, 3, 5), QTime(23, 59, 59));
        QVERIFY(toolbar.defaultSaveFileName().endsWith(QStringLiteral("Meeting_05-03-12_23.59.59.png")));
    }

    void loadMenuListsImagesOfTheWorkingDirectory()
    {
        AnnotationToolbar toolbar(m_engine.get());
        QVERIFY(toolbar.setWorkingDirectory(m_dir->path()));
        // The names are out of order on purpose, as the menu is expected to be sorted. It leaves
        // out the text file and also b.PNG, because the ending is matched by case.
        for (const char *name : {"b.PNG", "notes.txt", "a.png", "c.jpeg"}) {
            QFile file(m_dir->filePath(QLatin1String(name)));
            // Opening for writing creates a file of zero bytes. That is enough for the listing,
            // and it makes a.png the unreadable picture used below.
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        toolbar.SlotLoadFileListMenu(QPoint(0, 0));
        QCOMPARE(m_env->menuTexts, QStringList({"a.png", "c.jpeg"}));
        // An unreadable picture leaves the canvases as they were.
        m_env->menuChoice = QStringLiteral("a.png");
        toolbar.SlotLoadFileListMenu(QPoint(0, 0));
        QCOMPARE(toolbar.primaryCanvas()->backgroundKind(), int(WhiteBoard::BackgroundNone));
        QVERIFY(!toolbar.primaryCanvas()->isVisible());
    }

    void relativeWorkingDirectoryIsCreatedWithoutMovingTheCurrentFolder()
    {
        // The current folder belongs to the whole process, so it is put back at the end. Otherwise
        // later tests would start in a directory that cleanup() removes.
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(m_dir->path()));
        AnnotationToolbar toolbar(m_engine.get());
        QVERIFY(toolbar.setWorkingDirectory(QStringLiteral("shots")));
        QCOMPARE(toolbar.workingDirectory(), QDir(m_dir->filePath(QStringLiteral("shots"))).absolutePath());
        QVERIFY(QFileInfo(toolbar.workingDirectory()).isDir());
        QCOMPARE(QDir::currentPath(), QDir(m_dir->path()).absolutePath());
        // A folder that cannot be made keeps the old one.
        QFile blocker(m_dir->filePath(QStringLiteral("file")));
        // A plain file stands where a folder would be needed, so nothing can be created below it.
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        QVERIFY(!toolbar.setWorkingDirectory(m_dir->filePath(QStringLiteral("file/below"))));
        QCOMPARE(toolbar.workingDirectory(), QDir(m_dir->filePath(QStringLiteral("shots"))).absolutePath());
        QDir::setCurrent(before);
    }

    void loadDialogMovesTheLoadFolder()
    {
        AnnotationToolbar toolbar(m_engine.get());
        QDir(m_dir->path()).mkpath(QStringLiteral("pictures"));
        const QString file = m_dir->filePath(QStringLiteral("pictures/one.png"));
        QVERIFY(solid(QSize(3200, 1080), Qt::red).save(file));
        m_env->openAnswer = file;
        toolbar.SlotLoadFileDialog();
        QCOMPARE(toolbar.loadPath(), QDir(m_dir->filePath(QStringLiteral("pictures"))).absolutePath());
        // A load through the dialog keeps the full path, whereas one from the menu keeps the bare
        // file name.
        QCOMPARE(toolbar.loadedFile(), file);
        QCOMPARE(toolbar.primaryCanvas()->backgroundKind(), int(WhiteBoard::BackgroundFile));
        QVERIFY(toolbar.primaryCanvas()->isVisible());
    }
};

// Written out by hand because QTEST_MAIN would create the application first, leaving no place for
// the call that has to come before it.
int main(int argc, char *argv[])
{
    // Before Qt starts a thread: a namespace is entered by a process of one thread only.
    PrivateMounts::enter();
    QApplication app(argc, argv);
    // A fixed resolution keeps font sizes in pixels the same whatever display the tests run on.
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestAnnotationFiles test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_annotationfiles.moc"
