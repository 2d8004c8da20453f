// Workbook files through the window (save, .bak, failures, autosave naming, newer autosave,
// compressed copy) and slide export (pictures, PDF pages, printing).

#include "windowfixture.h"
#include "../network/wbrecorder.h"

#include "whiteboard/commands/addshapecommand.h"
#include "whiteboard/document/document.h"
#include "whiteboard/scene/graphicsview.h"
#include "whiteboard/scene/undostack.h"
#include "whiteboard/network/wbsave2array.h"
#include "whiteboard/network/wbsave2file.h"
#include "whiteboard/scene/wbimagestore.h"
#include "whiteboard/shapes/ellipse.h"
#include "whiteboard/shapes/image.h"
#include "whiteboard/shapes/itemhandle.h"
#include "whiteboard/shapes/line.h"
#include "whiteboard/shapes/text.h"
#include "whiteboard/window/workbookbar.h"
#include "whiteboard/workbook/workbook.h"
#include "whiteboard/workbook/workbookfile.h"

#include <QtCore/QBuffer>
#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImageReader>
#include <QtPrintSupport/QPrintDialog>
#include <QtPrintSupport/QPrinter>
#include <QtTest/QtTest>
#include <QtWidgets/QAction>
#include <QtWidgets/QMessageBox>

#include <functional>
#include <optional>

using namespace KR;

namespace {

void draw(Document *slide, int n)
{
    for (int i = 0; i < n; ++i) {
        Ellipse *shape = slide->newEllipse(QRectF(10 * i, 0, 8, 8), QBrush(Qt::red), QPen(Qt::black), 1.0);
        pushCommand(std::make_unique<AddShapeCommand>(slide, shape, false, -1));
    }
}

// Turns the event loop one pass at a time until done answers true (a read in parts runs one part
// a pass); false after 20 seconds.
template <typename Done>
bool turnUntil(Done done)
{
    QElapsedTimer waited;
    waited.start();
    while (!done()) {
        if (waited.elapsed() > 20000)
            return false;
        QCoreApplication::processEvents();
    }
    return true;
}

// The commands a sender was given for a workbook.
QList<QVariantList> sentCommands(RecordingSender *sender, int workbookId)
{
    WbRecorder recorder;
    WbSave2Array reader(nullptr, sender->data());
    reader.setReadCallback(&recorder);
    reader.read();
    QList<QVariantList> commands;
    for (const QVariantList &call : recorder.calls) {
        if (call.first().toString() == QLatin1String("command") && call.at(1).toInt() == workbookId)
            commands << call;
    }
    return commands;
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool isWorkbookFile(const QString &path)
{
    QFile file(path);
    QString error;
    return file.open(QIODevice::ReadOnly) && WorkbookFile::check(&file, &error);
}

// "Page n size: w x h pts" of every page, in points.
QList<QSizeF> pdfPages(const QString &path)
{
    QProcess pdfinfo;
    pdfinfo.start(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                              QStringLiteral("99"), path});
    pdfinfo.waitForFinished();
    QList<QSizeF> pages;
    const QByteArray out = pdfinfo.readAllStandardOutput();
    const QRegularExpression line(QStringLiteral("Page\\s+\\d+ size:\\s+([\\d.]+) x ([\\d.]+) pts"));
    auto it = line.globalMatch(QString::fromUtf8(out));
    while (it.hasNext()) {
        const auto m = it.next();
        pages << QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble());
    }
    return pages;
}

QSizeF points(const QSize &pixels)
{
    const double res = QPrinter(QPrinter::ScreenResolution).resolution();
    return QSizeF(pixels.width() * 72.0 / res, pixels.height() * 72.0 / res);
}

// The width and height of every picture in the file, from "pdfimages -list".
QList<QSize> pdfPictures(const QString &path)
{
    QProcess pdfimages;
    pdfimages.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path});
    pdfimages.waitForFinished();
    QList<QSize> pictures;
    // page num type width height ...; the first two lines are the heading.
    const QList<QByteArray> lines = pdfimages.readAllStandardOutput().split('\n');
    for (int i = 2; i < lines.size(); ++i) {
        const QList<QByteArray> fields = lines.at(i).simplified().split(' ');
        if (fields.size() > 4)
            pictures << QSize(fields.at(3).toInt(), fields.at(4).toInt());
    }
    return pictures;
}

bool sameSize(const QSizeF &a, const QSizeF &b)
{
    return qAbs(a.width() - b.width()) < 1.0 && qAbs(a.height() - b.height()) < 1.0;
}

// Three slides of three sizes whose tab order (300x200, 500x400, 200x600) differs from their id order.
Workbook *threeSizedSlides(TestWindow *window)
{
    Workbook *book = window->workbookBar()->currentWorkbook();
    book->addSlide(-1);
    book->addSlide(-1);
    const QList<QSize> byId = {QSize(200, 600), QSize(300, 200), QSize(500, 400)};
    const QList<GraphicsView *> views = book->slideViews();
    for (int i = 0; i < 3; ++i)
        views.at(i)->graphicsScene()->setSceneRect(QRectF(QPointF(0, 0), byId.at(i)));
    book->moveSlideView(views.at(0), 2);
    return book;
}

// Accepts a print dialog with a page range, after recording what it offered.
class PrintSeam : public QueueSeam
{
public:
    int exec(QDialog *dialog) override
    {
        if (auto *print = qobject_cast<QPrintDialog *>(dialog)) {
            offeredSelection = print->isOptionEnabled(QAbstractPrintDialog::PrintSelection);
            maxPage = print->maxPage();
            print->printer()->setPrintRange(range);
            print->printer()->setFromTo(from, to);
            return QDialog::Accepted;
        }
        return QueueSeam::exec(dialog);
    }
    QPrinter::PrintRange range = QPrinter::AllPages;
    int from = 0, to = 0;
    bool offeredSelection = true;
    int maxPage = 0;
};

} // namespace

class TestWbFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void peerNamesNeverLeaveTheAutosaveFolder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("safe");
        QTest::newRow("plain") << QStringLiteral("report") << QStringLiteral("report");
        QTest::newRow("climbing") << QStringLiteral("../../etc/passwd") << QStringLiteral("etcpasswd");
        QTest::newRow("windows path") << QStringLiteral("C:\\x\\..\\y") << QStringLiteral("Cx.y");
        QTest::newRow("control chars") << QStringLiteral("a\nb\tc\x01") << QStringLiteral("abc");
        QTest::newRow("leading dots") << QStringLiteral(".hidden") << QStringLiteral("hidden");
        QTest::newRow("nothing left") << QStringLiteral("/..") << QStringLiteral("workbook");
    }
    void peerNamesNeverLeaveTheAutosaveFolder()
    {
        QFETCH(QString, name);
        QFETCH(QString, safe);
        QCOMPARE(WhiteBoardWindow::safeFileBaseName(name), safe);
        QueueSeam seam;
        auto window = setUpWindow();
        Workbook *book = window->workbookBar()->currentWorkbook();
        book->setName(name);
        const QFileInfo autosave(WhiteBoardWindow::autosavePath(book));
        QCOMPARE(autosave.absolutePath(),
                 QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + "/tq5/Autosave").absolutePath());
        QVERIFY(autosave.fileName().startsWith(safe + "-"));
    }

    // Used to be: equal base names (and "workbook1" of every session) shared one autosave file.
    void autosaveKeepsOneFilePerWorkbook()
    {
        QTemporaryDir dir;
        QueueSeam seam;
        auto window = setUpWindow();
        auto other = setUpWindow();
        Workbook *a = window->workbookBar()->currentWorkbook();
        Workbook *unsavedElsewhere = other->workbookBar()->currentWorkbook();
        QCOMPARE(a->name(), unsavedElsewhere->name());
        QVERIFY(WhiteBoardWindow::autosavePath(a) != WhiteBoardWindow::autosavePath(unsavedElsewhere));

        window->newWorkbook();
        Workbook *b = window->workbookBar()->currentWorkbook();
        QDir(dir.path()).mkdir("one");
        QDir(dir.path()).mkdir("two");
        a->setFileName(dir.filePath("one/plan.krd"));
        b->setFileName(dir.filePath("two/plan.krd"));
        QVERIFY(WhiteBoardWindow::autosavePath(a) != WhiteBoardWindow::autosavePath(b));

        for (Workbook *book : {a, b}) {
            draw(book->currentDocument(), 2);
            book->setModified(true);
        }
        window->autosaveWorkbooks();
        window->finishAutosave();
        for (Workbook *book : {a, b}) {
            QVERIFY(isWorkbookFile(WhiteBoardWindow::autosavePath(book)));
            // An autosave is not a save: still modified, still its own file.
            QVERIFY(book->isModified());
            QVERIFY(!book->hasChanges());
            QVERIFY(book->fileName().endsWith("plan.krd"));
            QFile::remove(WhiteBoardWindow::autosavePath(book));
        }
    }

    // An autosave draws a slide's thumbnail only when the slide changed since it was last drawn: a
    // large slide left alone goes to the file with its kept picture, not drawn again, and the file
    // shows the slide as it is when the bytes are taken, even when it changed after its picture
    // was drawn earlier in the same round.
    void autosaveDrawsAChangedSlideOnly()
    {
        QueueSeam seam;
        auto window = setUpWindow();
        window->resize(900, 700);
        window->show();
        Workbook *book = window->workbookBar()->currentWorkbook();
        // Two large slides: the first one's picture is kept while the second one is drawn.
        book->addSlide(-1);
        for (GraphicsView *view : book->slideViews()) {
            auto *doc = qobject_cast<Document *>(view->graphicsScene());
            doc->setSceneRect(0, 0, 800, 600);
            for (int i = 0; i < GraphicsScene::LargeSlideCommands + 1000; ++i) {
                Ellipse *shape = doc->newEllipse(QRectF(i * 37 % 780, i * 53 % 580, 14, 10), QBrush(Qt::red),
                                                 QPen(Qt::darkGreen), 1.0);
                pushCommand(std::make_unique<AddShapeCommand>(doc, shape, false, -1));
            }
        }
        auto *slide = qobject_cast<Document *>(book->sceneAt(0));
        book->setModified(true);
        const QString path = WhiteBoardWindow::autosavePath(book);
        // Whether the slide's kept picture was current as the bytes were taken (else it would be
        // drawn whole on the spot).
        bool currentWhenTaken = false;
        connect(window.get(), &WhiteBoardWindow::SignalDebugLogMessage, window.get(), [&](const QString &line) {
            if (line.startsWith("WB: Autosaving: "))
                currentWhenTaken = slide->isThumbnailCurrent();
        });
        // Turns the event loop through a round, and before it ends, what `meanwhile` does once the
        // slide is drawn and the next one is being drawn; how many times the slide was drawn.
        const auto round = [&](const std::function<void()> &meanwhile = {}) {
            const int drawings = slide->thumbnailDrawings();
            bool changed = !meanwhile;
            window->autosaveWorkbooks();
            QElapsedTimer clock;
            clock.start();
            while (window->isAutosaving() && clock.elapsed() < 60000) {
                QCoreApplication::processEvents();
                if (!changed && slide->thumbnailDrawings() > drawings && book->sceneAt(1)->isDrawingThumbnail()) {
                    meanwhile();
                    changed = true;
                }
            }
            return !window->isAutosaving() && changed ? std::optional<int>(slide->thumbnailDrawings() - drawings)
                                                      : std::nullopt;
        };
        const auto written = [&] {
            QString error;
            Workbook *copy = WorkbookFile::open(window.get(), path, &error);
            const QImage thumbnail =
                copy ? QImage::fromData(copy->sceneAt(0)->slideInfo().value("thumbnail").toByteArray(), "png")
                     : QImage();
            if (copy)
                window->workbookBar()->deleteWorkbook(copy);
            window->workbookBar()->setCurrentWorkbook(book->id());
            return thumbnail.convertToFormat(QImage::Format_RGB32);
        };
        // The slide drawn whole at full size, made as small: a thumbnail's antialiasing differs a little.
        const auto showsTheSlide = [&](const QImage &thumbnail) {
            const QImage reduced = slide->renderToPixmap().toImage().convertToFormat(QImage::Format_RGB32).scaled(
                thumbnail.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            if (thumbnail.isNull() || thumbnail.size() != QSize(64, 48))
                return false;
            qint64 sum = 0;
            for (int y = 0; y < thumbnail.height(); ++y)
                for (int x = 0; x < thumbnail.width(); ++x)
                    sum += qAbs(qGray(thumbnail.pixel(x, y)) - qGray(reduced.pixel(x, y)));
            return sum < 8 * thumbnail.width() * thumbnail.height();
        };
        const auto darkLeft = [](const QImage &thumbnail) { return qGray(thumbnail.pixel(8, 24)) < 40; };

        QCOMPARE(round(), std::optional<int>(1));
        const QByteArray kept = slide->sendableThumbnail();
        const QImage first = written();
        QVERIFY(showsTheSlide(first));
        QVERIFY(!darkLeft(first));
        // Left alone: not drawn again, in parts or at once (the very bytes kept stay).
        QCOMPARE(round(), std::optional<int>(0));
        QVERIFY(slide->sendableThumbnail().constData() == kept.constData());
        QCOMPARE(written(), first);

        // Changed: drawn again, the file shows the change.
        const auto cover = [](Document *doc, const QRectF &rect, const QColor &colour) {
            Ellipse *block = doc->newEllipse(rect, QBrush(colour), QPen(colour), 1.0);
            block->setStyle(Item::FilledStyle);
            pushCommand(std::make_unique<AddShapeCommand>(doc, block, false, -1));
        };
        const QRectF left(-100, -100, 500, 800);
        cover(slide, left, Qt::black);
        QCOMPARE(round(), std::optional<int>(1));
        const QImage second = written();
        QVERIFY(darkLeft(second));
        QVERIFY(showsTheSlide(second));

        // Changed again after its picture was drawn for the round, while the next slide is drawn,
        // before the bytes are taken.
        cover(slide, left.translated(500, 0), Qt::black);
        cover(qobject_cast<Document *>(book->sceneAt(1)), left, Qt::black);
        QCOMPARE(round([&] { cover(slide, left, Qt::white); }), std::optional<int>(2));
        QVERIFY(currentWhenTaken);
        const QImage third = written();
        QVERIFY(!darkLeft(third));
        QVERIFY(qGray(third.pixel(56, 24)) < 40);
        QVERIFY(showsTheSlide(third));
        QFile::remove(path);
    }

    // The autosave takes the bytes at once and writes them on its own thread: the file equals what
    // a save to the same place writes, a second round while one is writing passes, and a workbook
    // changed or closed meanwhile changes nothing of the file being written.
    void autosaveWritesInTheBackground()
    {
        QueueSeam seam;
        auto window = setUpWindow();
        QSignalSpy log(window.get(), &WhiteBoardWindow::SignalDebugLogMessage);
        WorkbookBar *bar = window->workbookBar();
        Workbook *book = bar->currentWorkbook();
        // Three slides: the first is changed during a round below, the second is left alone (its
        // prepared history serves the round), the third is shown and gets the pictures.
        book->addSlide(-1);
        book->addSlide(-1);
        for (GraphicsView *view : book->slideViews())
            draw(qobject_cast<Document *>(view->graphicsScene()), 40);
        // Two pictures of different PNG sizes, not measured yet: the round measures them first.
        QList<Image *> images;
        for (int i = 0; i < 2; ++i) {
            QImage picture(40 + 60 * i, 30, QImage::Format_RGB32);
            picture.fill(QColor(10, 200, 30));
            picture.setPixel(i, 3, qRgb(1, 2, 3));
            Document *doc = book->currentDocument();
            const QPixmap pixmap = QPixmap::fromImage(picture);
            Image *image = doc->newImageShape(pixmap, book->imageStore()->addPixmap(nullptr, doc->sceneId(), pixmap));
            pushCommand(std::make_unique<AddShapeCommand>(doc, image, false, -1));
            QVERIFY(image->isImageSizePending());
            images << image;
        }
        book->setModified(true);
        const QString path = WhiteBoardWindow::autosavePath(book);

        QByteArray written, saved;
        // The file names the second it was written: tried again should the second turn.
        for (int attempt = 0; attempt < 3 && (written.isEmpty() || written != saved); ++attempt) {
            window->autosaveWorkbooks();
            QVERIFY(window->isAutosaving());
            window->autosaveWorkbooks(); // rounds never overlap: this one passes
            QVERIFY(log.last().first().toString().contains("skipped"));
            window->finishAutosave();
            QVERIFY(!window->isAutosaving());
            QVERIFY(book->isModified());
            written = readAll(path);
            QString error;
            const QString name = book->fileName();
            QVERIFY2(WorkbookFile::save(window.get(), book, path, false, QStringLiteral("9.9.9"), &error),
                     qPrintable(error));
            book->setFileName(name);
            book->setModified(true);
            saved = readAll(path);
        }
        QVERIFY(!written.isEmpty());
        QCOMPARE(written, saved);
        // The pictures, last in the file, framed as any sender frames them.
        {
            QBuffer direct;
            direct.open(QIODevice::WriteOnly);
            WbSave2File sink(window.get(), &direct);
            book->imageStore()->saveImages(window.get(), &sink);
            QVERIFY(direct.size() > 200);
            QVERIFY(written.endsWith(direct.data()));
        }
        for (Image *image : qAsConst(images)) {
            QVERIFY(!image->isImageSizePending());
            QCOMPARE(image->imageSize(), Image::encodedSize(image->pixmap().toImage()));
        }
        QVERIFY(images.at(0)->imageSize() != images.at(1)->imageSize());

        // Changed while the round prepares its slides (one per event-loop turn), on a slide already
        // prepared, by a command and by hand: the file has the change, as a save now would.
        {
            Document *first = qobject_cast<Document *>(book->sceneAt(0));
            const int logged = log.size();
            window->autosaveWorkbooks();
            QVERIFY(window->isAutosaving());
            QCoreApplication::processEvents();
            draw(first, 1);
            images.at(0)->setPos(images.at(0)->pos() + QPointF(7, 3));
            window->finishAutosave();
            bool prepared = false;
            for (int i = logged; i < log.size(); ++i)
                prepared = prepared || log.at(i).first().toString() == "workbook saving: history prepared earlier";
            QVERIFY(prepared);
            written = readAll(path);
            QString error;
            const QString name = book->fileName();
            QVERIFY(WorkbookFile::save(window.get(), book, path, false, QStringLiteral("9.9.9"), &error));
            book->setFileName(name);
            book->setModified(true);
            // The same second of "dateCreated", or tried again.
            for (int attempt = 0; attempt < 3 && readAll(path) != written; ++attempt) {
                window->autosaveWorkbooks();
                window->finishAutosave();
                written = readAll(path);
                QVERIFY(WorkbookFile::save(window.get(), book, path, false, QStringLiteral("9.9.9"), &error));
                book->setFileName(name);
                book->setModified(true);
            }
            QCOMPARE(written, readAll(path));
            Workbook *copy = WorkbookFile::open(window.get(), path, &error);
            QVERIFY2(copy, qPrintable(error));
            QCOMPARE(copy->sceneAt(0)->getUndoStack()->count(), first->getUndoStack()->count());
            bar->deleteWorkbook(copy);
            bar->setCurrentWorkbook(book->id());
        }

        // Changed while the round writes (its bytes taken): the file holds the workbook as it was
        // when the bytes were taken.
        const int shapes = book->currentDocument()->getUndoStack()->count();
        const int logged = log.size();
        window->autosaveWorkbooks();
        QTRY_VERIFY([&] {
            for (int i = logged; i < log.size(); ++i)
                if (log.at(i).first().toString().startsWith("WB: Autosaving: "))
                    return true;
            return false;
        }());
        draw(book->currentDocument(), 1);
        window->finishAutosave();
        QString error;
        Workbook *copy = WorkbookFile::open(window.get(), path, &error);
        QVERIFY2(copy, qPrintable(error));
        QCOMPARE(copy->currentScene()->getUndoStack()->count(), shapes);
        bar->deleteWorkbook(copy);
        bar->setCurrentWorkbook(book->id());

        // Closed while its round writes: the file is whole; a discard waits for the round, so the
        // file moved aside does not come back.
        window->autosaveWorkbooks();
        QVERIFY(window->isAutosaving());
        seam.answers << QMessageBox::Discard;
        QVERIFY(bar->removeWorkbook(bar->indexOf(book), false));
        QVERIFY(!window->isAutosaving());
        QVERIFY(!QFile::exists(path));
        QVERIFY(isWorkbookFile(path + ".bak"));
        QFile::remove(path + ".bak");

        // The window goes while a round writes: the round ends first, the file is whole.
        window->newWorkbook();
        Workbook *other = bar->currentWorkbook();
        draw(other->currentDocument(), 30);
        other->setModified(true);
        const QString otherPath = WhiteBoardWindow::autosavePath(other);
        window->autosaveWorkbooks();
        QVERIFY(window->isAutosaving());
        window.reset();
        QVERIFY(isWorkbookFile(otherPath));
        QFile::remove(otherPath);
    }

    // A write failing on the autosave thread is reported as a failed autosave always was.
    void failedBackgroundWriteIsReported()
    {
        QueueSeam seam;
        auto window = setUpWindow();
        QSignalSpy log(window.get(), &WhiteBoardWindow::SignalDebugLogMessage);
        Workbook *book = window->workbookBar()->currentWorkbook();
        draw(book->currentDocument(), 2);
        book->setModified(true);
        const QString path = WhiteBoardWindow::autosavePath(book);
        // A folder in the file's place: nothing can be written there.
        QVERIFY(QDir().mkpath(path));
        window->autosaveWorkbooks();
        window->finishAutosave();
        bool reported = false;
        for (const QList<QVariant> &line : qAsConst(log))
            reported = reported || line.first().toString().startsWith("WB: Could not autosave to file with name: " + path);
        QVERIFY(reported);
        QVERIFY(book->isModified());
        QVERIFY(QFileInfo(path).isDir());
        QDir().rmdir(path);
    }

    void saveAskFollowAndBackup()
    {
        QTemporaryDir dir;
        QueueSeam seam;
        auto window = setUpWindow();
        QSignalSpy log(window.get(), &WhiteBoardWindow::SignalLogMessage);
        Workbook *book = window->workbookBar()->currentWorkbook();
        draw(book->currentDocument(), 1);
        book->setModified(true);

        // A new workbook asks; the typed name gets ".krd" (case-sensitive, so "KRD" keeps its own).
        seam.filePath = dir.filePath("REPORT.KRD");
        QVERIFY(window->saveCurrentDocument(false));
        QVERIFY(QFile::exists(dir.filePath("REPORT.KRD.krd")));
        seam.filePath = dir.filePath("report");
        QVERIFY(window->saveCurrentDocument(true));
        const QString report = dir.filePath("report.krd");
        QCOMPARE(book->fileName(), report);
        QVERIFY(!book->isModified());
        QVERIFY(log.last().first().toString().startsWith("WB: File saved successfully: "));

        // Saving again needs no dialog and keeps the previous file as report.bak.
        const QByteArray first = readAll(report);
        draw(book->currentDocument(), 1);
        seam.filePath.clear();
        const int dialogs = seam.titles.size();
        QVERIFY(window->saveCurrentDocument(false));
        QCOMPARE(seam.titles.size(), dialogs);
        QCOMPARE(readAll(dir.filePath("report.bak")), first);
        QVERIFY(readAll(report) != first);

        // Used to be: Save As then Cancel saved to the old file. Now nothing is written.
        const QByteArray second = readAll(report);
        draw(book->currentDocument(), 1);
        book->setModified(true);
        QVERIFY(!window->saveCurrentDocument(true));
        QCOMPARE(readAll(report), second);
        QVERIFY(book->isModified());
    }

    // A save on request makes the thumbnails and histories in parts and writes on the autosave
    // thread: the file holds the bytes a whole save writes, the workbook ends saved.
    void saveInPartsWritesTheWholeSavesBytes()
    {
        QTemporaryDir dir;
        QueueSeam seam;
        const QString path = dir.filePath("large.krd");
        const auto drawn = [] {
            auto window = setUpWindow();
            Document *slide = window->workbookBar()->currentWorkbook()->currentDocument();
            for (int i = 0; i < 6000; ++i) {
                const QPointF at(i % 700, (i * 7) % 500);
                pushCommand(std::make_unique<AddShapeCommand>(
                    slide, slide->newLine(QLineF(at, at + QPointF(30, 12)), QPen(Qt::red), 1.0), false, -1));
            }
            // Drawn in many parts.
            slide->setThumbnailPartNs(100 * 1000);
            return window;
        };
        // The file names the second it was written in, which a loaded machine can let differ
        // between the two saves: that field is left out of the comparison.
        const auto withoutTime = [](const QByteArray &bytes) {
            // As text, and as a stored string: each character two bytes, the first zero.
            const QString stamp = QStringLiteral("\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d");
            const QString utf16 = QStringLiteral("(?:\\x00\\d){4}\\x00-(?:\\x00\\d){2}\\x00-(?:\\x00\\d){2}\\x00 "
                                                 "(?:\\x00\\d){2}\\x00:(?:\\x00\\d){2}\\x00:(?:\\x00\\d){2}");
            QString text = QString::fromLatin1(bytes);
            for (const QString &pattern : {utf16, stamp}) {
                QRegularExpressionMatchIterator it = QRegularExpression(pattern).globalMatch(text);
                while (it.hasNext()) {
                    const QRegularExpressionMatch match = it.next();
                    for (int i = int(match.capturedStart()); i < match.capturedEnd(); ++i)
                        if (text.at(i).isDigit())
                            text[i] = QLatin1Char('0');
                }
            }
            return text.toLatin1();
        };
        QByteArray whole, inParts;
        {
            auto reference = drawn();
            auto window = drawn();
            QString error;
            QVERIFY2(WorkbookFile::save(reference.get(), reference->workbookBar()->currentWorkbook(), path, false,
                                        reference->clientVersion(), &error),
                     qPrintable(error));
            whole = readAll(path);
            Workbook *book = window->workbookBar()->currentWorkbook();
            book->setModified(true);
            seam.filePath = path;
            QVERIFY(window->saveCurrentDocument(false));
            QVERIFY(!window->isSavingFile());
            QVERIFY(!book->isModified());
            QCOMPARE(book->fileName(), path);
            QCOMPARE(readAll(dir.filePath("large.bak")), whole);
            inParts = readAll(path);
        }
        QVERIFY(whole.size() > 100000);
        QCOMPARE(whole.size(), inParts.size());
        QVERIFY(withoutTime(whole) == withoutTime(inParts));
        QVERIFY(withoutTime(whole) != whole);
    }

    // Used to be: a failed write still logged "saved successfully".
    void failedSaveIsReportedAndKeepsTheBackup()
    {
        QTemporaryDir dir;
        QueueSeam seam;
        auto window = setUpWindow();
        QSignalSpy log(window.get(), &WhiteBoardWindow::SignalLogMessage);
        Workbook *book = window->workbookBar()->currentWorkbook();
        draw(book->currentDocument(), 1);
        book->setModified(true);
        // The target is a folder: nothing can be written there.
        QVERIFY(QDir(dir.path()).mkdir("stuck.krd"));
        seam.filePath = dir.filePath("stuck.krd");
        QVERIFY(!window->saveCurrentDocument(false));
        // The new file failed first: no backup was made or asked about.
        QVERIFY(!seam.titles.contains("Backup error"));
        QVERIFY(!QFile::exists(dir.filePath("stuck.bak")));
        QVERIFY(seam.titles.contains("File error"));
        QVERIFY(log.last().first().toString().startsWith("WB: Failed to save file: "));
        QVERIFY(book->isModified());
        QVERIFY(QFileInfo(dir.filePath("stuck.krd")).isDir());
    }

    void openingFiles()
    {
        QTemporaryDir dir;
        QueueSeam seam;
        auto window = setUpWindow();
        WorkbookBar *bar = window->workbookBar();
        Workbook *book = bar->currentWorkbook();
        draw(book->currentDocument(), 2);
        book->setModified(true);
        seam.filePath = dir.filePath("my report.krd");
        QVERIFY(window->saveCurrentDocument(false));
        const QString saved = book->fileName();
        const QString autosave = WhiteBoardWindow::autosavePath(book);
        // A newer autosave of the same file.
        draw(book->currentDocument(), 1);
        book->setModified(true);
        QTest::qWait(1100);
        window->autosaveWorkbooks();
        window->finishAutosave();
        QVERIFY(QFileInfo(autosave).lastModified() > QFileInfo(saved).lastModified());
        bar->deleteWorkbook(book);
        const int tabs = bar->count();

        // Yes opens the autosave as an unsaved "(autosave)" workbook; the address form decodes.
        seam.answers << QMessageBox::Yes;
        window->openDocumentFile("file://localhost" + QString::fromLatin1(QUrl::toPercentEncoding(saved, "/")));
        QCOMPARE(bar->count(), tabs + 1);
        Workbook *opened = bar->currentWorkbook();
        QCOMPARE(opened->name(), QStringLiteral("my report (autosave)"));
        QVERIFY(opened->fileName().isEmpty());
        QVERIFY(opened->isModified());
        QCOMPARE(opened->currentScene()->getUndoStack()->count(), 3);

        // A file of another kind is refused and makes no tab.
        const QString bogus = dir.filePath("bogus.krd");
        {
            QFile file(bogus);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("NOTAWB1:rest");
        }
        seam.titles.clear();
        window->openDocumentFile(bogus);
        QCOMPARE(bar->count(), tabs + 1);
        QCOMPARE(seam.titles, QStringList{"Error"});
        QFile::remove(autosave);
    }

    // A large file is read in parts: the event loop turns meanwhile (a timer fires), the workbook
    // in front stays in front and keeps its undo, what the presenter draws there goes out at once,
    // the workbook being read is marked loading, its tab takes no input and nothing of it goes out;
    // it ends with the slides and histories of a file opened at once, and goes out whole.
    void largeFileOpensInParts()
    {
        QTemporaryDir dir;
        QueueSeam seam;
        auto window = setUpWindow();
        WorkbookBar *bar = window->workbookBar();
        Workbook *source = bar->currentWorkbook();
        draw(source->currentDocument(), 3000);
        auto *second = qobject_cast<Document *>(window->addSlide(false, source->id(), -1, Workbook::NormalSlide));
        QVERIFY(second);
        draw(second, 40);
        source->sceneAt(0)->getUndoStack()->setIndex(2990);
        const QString file = dir.filePath("large.krd");
        QString error;
        QVERIFY2(WorkbookFile::save(window.get(), source, file, false, QStringLiteral("test"), &error),
                 qPrintable(error));
        source->setFileName(QString()); // else the file would only bring its workbook to the front
        auto reference = setUpWindow();
        Workbook *whole = WorkbookFile::open(reference.get(), file, &error);
        QVERIFY2(whole, qPrintable(error));

        Workbook *front = bar->currentWorkbook();
        QUndoStack *frontStack = window->undoGroup()->activeStack();
        window->sender = std::make_unique<RecordingSender>();
        window->setPresenter(true);
        int sentWhileBuilding = -1;
        window->setWorkbookLoadPace(0, 200 * 1000);
        const int tabs = bar->count();
        int ticks = 0;
        int ticksWhileBuilding = 0;
        Workbook *loading = nullptr;
        QTimer ticker;
        QObject::connect(&ticker, &QTimer::timeout, [&] {
            ++ticks;
            if (bar->count() > tabs)
                loading = bar->workbookAt(bar->count() - 1);
            if (loading && window->isLoadingFile(loading)) {
                ++ticksWhileBuilding;
                QVERIFY(window->isLoadingFile());
                QVERIFY(!window->isLoadingFile(front));
                QVERIFY(!bar->isTabEnabled(bar->count() - 1));
                QCOMPARE(bar->currentWorkbook(), front);
                QCOMPARE(window->undoGroup()->activeStack(), frontStack);
                if (sentWhileBuilding < 0) {
                    Document *drawn = front->currentDocument();
                    pushCommand(std::make_unique<AddShapeCommand>(
                        drawn, drawn->newEllipse(QRectF(5, 5, 8, 8), QBrush(Qt::blue), QPen(Qt::black), 1.0), true,
                        -1));
                }
                sentWhileBuilding = sentCommands(window->sender.get(), front->id()).size();
            }
        });
        ticker.start(0);
        window->openDocumentFile(file);
        QVERIFY(window->isLoadingFile());
        QTRY_VERIFY_WITH_TIMEOUT(!window->isLoadingFile(), 60000);
        ticker.stop();
        QVERIFY(ticks > 0);
        QVERIFY2(ticksWhileBuilding > 1, qPrintable(QString::number(ticksWhileBuilding)));
        // Only the drawing went out while the file was read; the workbook read, once whole.
        QCOMPARE(sentWhileBuilding, 1);
        QVERIFY(seam.titles.isEmpty());

        QCOMPARE(bar->count(), tabs + 1);
        Workbook *opened = bar->currentWorkbook();
        QCOMPARE(opened, loading);
        QVERIFY(bar->isTabEnabled(bar->indexOf(opened)));
        QVERIFY(!opened->isModified());
        QCOMPARE(opened->name(), QStringLiteral("large.krd"));
        QCOMPARE(opened->count(), whole->count());
        for (int i = 0; i < whole->count(); ++i) {
            UndoStack *expected = whole->sceneAt(i)->getUndoStack();
            UndoStack *got = opened->sceneAt(i)->getUndoStack();
            QCOMPARE(got->count(), expected->count());
            QCOMPARE(got->index(), expected->index());
            QCOMPARE(opened->sceneAt(i)->items().size(), whole->sceneAt(i)->items().size());
        }
        QCOMPARE(window->undoGroup()->activeStack(), opened->currentScene()->getUndoStack()->qUndoStack());
        QCOMPARE(sentCommands(window->sender.get(), front->id()).size(), 1);
        int commands = 0;
        for (int i = 0; i < opened->count(); ++i)
            commands += opened->sceneAt(i)->getUndoStack()->count();
        // A large slide goes out in parts between turns of the event loop, as it does to a viewer
        // who joins.
        QTRY_COMPARE_WITH_TIMEOUT(sentCommands(window->sender.get(), opened->id()).size(), commands, 60000);
        window->setPresenter(false);
    }

    // The workbook being read, closed before it is whole; a second file opened meanwhile; the
    // window closed in the middle of a read: nothing is left pointing at what went.
    void closingDuringAnOpen()
    {
        QTemporaryDir dir;
        QueueSeam seam;
        auto window = setUpWindow();
        WorkbookBar *bar = window->workbookBar();
        Workbook *source = bar->currentWorkbook();
        draw(source->currentDocument(), 6000);
        const QString file = dir.filePath("large.krd");
        const QString other = dir.filePath("other.krd");
        QString error;
        QVERIFY2(WorkbookFile::save(window.get(), source, file, false, QStringLiteral("test"), &error),
                 qPrintable(error));
        source->setFileName(QString()); // else the file would only bring its workbook to the front
        QVERIFY(QFile::copy(file, other));
        window->setWorkbookLoadPace(0, 200 * 1000);
        const int tabs = bar->count();

        window->openDocumentFile(file);
        QVERIFY(turnUntil([&] { return bar->count() > tabs; }));
        Workbook *loading = bar->workbookAt(bar->count() - 1);
        QVERIFY(window->isLoadingFile(loading));
        // Opened again while it is read: the read goes on, once.
        window->openDocumentFile(file);
        window->openDocumentFile(other);
        QVERIFY(turnUntil([&] { return bar->count() > tabs + 1; }));
        QVERIFY(window->isLoadingFile(loading));
        bar->deleteWorkbook(loading);
        QTRY_VERIFY_WITH_TIMEOUT(!window->isLoadingFile(), 60000);
        QVERIFY(seam.titles.isEmpty());
        QCOMPARE(bar->count(), tabs + 1);
        QCOMPARE(bar->currentWorkbook()->name(), QStringLiteral("other.krd"));
        QCOMPARE(bar->currentWorkbook()->currentScene()->getUndoStack()->count(), 6000);

        window->openDocumentFile(file);
        QVERIFY(turnUntil([&] { return bar->count() > tabs + 1; }));
        QVERIFY(window->isLoadingFile());
        window.reset();
    }

    // Used to be: the compressed copy was reopened even when its write failed.
    void compressedCopyReopensOnlyWhenWritten()
    {
        QTemporaryDir dir;
        QueueSeam seam;
        auto window = setUpWindow();
        WorkbookBar *bar = window->workbookBar();
        Workbook *book = bar->currentWorkbook();
        draw(book->currentDocument(), 2);
        book->setModified(true);
        seam.filePath = dir.filePath("own.krd");
        QVERIFY(window->saveCurrentDocument(false));
        const int tabs = bar->count();
        const int bookId = book->id();

        QVERIFY(QDir(dir.path()).mkdir("blocked.krd"));
        seam.filePath = dir.filePath("blocked.krd");
        seam.answers << QMessageBox::Yes;
        window->SlotSaveCurrentWorkbookAsCompressed();
        QCOMPARE(bar->count(), tabs);
        QCOMPARE(bar->currentWorkbook(), book);
        QVERIFY(seam.titles.contains("File error"));

        // Onto its own file: the workbook is replaced by the reopened compressed file.
        seam.filePath = dir.filePath("own.krd");
        seam.answers << QMessageBox::Yes;
        window->SlotSaveCurrentWorkbookAsCompressed();
        QCOMPARE(bar->count(), tabs);
        QVERIFY(bar->currentWorkbook()->id() != bookId);
        QCOMPARE(bar->currentWorkbook()->fileName(), dir.filePath("own.krd"));
    }

    void slideAsImage_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("written"); // empty: nothing may be written
        QTest::addColumn<QByteArray>("format");
        QTest::newRow("filter gives the ending") << "slide" << "*.jpg" << "slide.jpg" << QByteArray("jpeg");
        QTest::newRow("typed ending wins") << "slide.bmp" << "*.png" << "slide.bmp" << QByteArray("bmp");
        QTest::newRow("dotted folder") << "v1.2/slide" << "*.png" << "v1.2/slide.png" << QByteArray("png");
        QTest::newRow("foreign ending") << "slide.xyz" << "*.png" << QString() << QByteArray();
    }
    void slideAsImage()
    {
        QFETCH(QString, typed);
        QFETCH(QString, filter);
        QFETCH(QString, written);
        QFETCH(QByteArray, format);
        QTemporaryDir dir;
        QDir(dir.path()).mkdir("v1.2");
        QueueSeam seam;
        auto window = setUpWindow();
        draw(window->currentDocument(), 1);
        QCOMPARE(window->saveCurrentSlideImage(dir.filePath(typed), filter), !written.isEmpty());
        if (written.isEmpty()) {
            QCOMPARE(seam.titles, QStringList{"Error Saving Image"});
            QVERIFY(!QFile::exists(dir.filePath(typed)));
        } else {
            QCOMPARE(QImageReader(dir.filePath(written)).format(), format);
        }
    }

    // A selected shape leaves its grips on the slide; the saved and printed pictures are the slide
    // as the participants see it, to the pixel.
    void slideAsImageLeavesTheGripsOut_data()
    {
        QTest::addColumn<bool>("text");
        QTest::newRow("text: rotation knob and resize square") << true;
        QTest::newRow("line: its two points") << false;
    }
    void slideAsImageLeavesTheGripsOut()
    {
        QFETCH(bool, text);
        QTemporaryDir dir;
        QueueSeam seam;
        auto window = setUpWindow();
        Document *slide = window->currentDocument();
        slide->setSceneRect(0, 0, 320, 240);
        Item *shape = nullptr;
        if (text)
            shape = slide->createTextItem(QStringLiteral("<p>Quarterly figures</p>"), 1.0);
        else
            shape = slide->newLine(QLineF(40, 60, 260, 180), QPen(Qt::blue, 3), 1.0);
        pushCommand(std::make_unique<AddShapeCommand>(slide, shape, false, -1));
        auto *g = dynamic_cast<QGraphicsItem *>(shape);
        QVERIFY(g);
        if (text)
            g->setPos(60, 80);
        g->setSelected(true);
        slide->setItemHandles();
        QVERIFY(slide->itemHandlesShown());

        // The slide without its selection and with every grip taken off the picture.
        slide->clearSelection();
        QList<QGraphicsItem *> grips;
        for (QGraphicsItem *item : slide->items()) {
            if (item->type() == ItemHandle::Type && item->isVisible()) {
                item->setVisible(false);
                grips << item;
            }
        }
        const QImage seen = slide->renderToPixmap().toImage().convertToFormat(QImage::Format_RGB32);
        for (QGraphicsItem *item : grips)
            item->setVisible(true);
        g->setSelected(true);
        slide->setItemHandles();

        // File > Save Slide As Image, as the user picks it.
        seam.filePath = dir.filePath("slide.png");
        QAction *save = window->findChild<QAction *>(QStringLiteral("actionSave_Slide_as_Image"));
        QVERIFY(save && save->isEnabled());
        save->trigger();
        QCOMPARE(seam.titles, QStringList{"Save as Image"});
        QCOMPARE(QImage(dir.filePath("slide.png")).convertToFormat(QImage::Format_RGB32), seen);
        QVERIFY(!slide->itemHandlesShown());

        g->setSelected(true);
        slide->setItemHandles();
        const QList<QPixmap> printed = WhiteBoardWindow::printPixmaps(window->workbookBar()->currentWorkbook(), 0, 0, true);
        QCOMPARE(printed.size(), 1);
        QCOMPARE(printed.first().toImage().convertToFormat(QImage::Format_RGB32), seen);
    }

    void pdfHasOnePagePerSlideOfItsSizeInTabOrder()
    {
        QTemporaryDir dir;
        QueueSeam seam;
        auto window = setUpWindow();
        Workbook *book = threeSizedSlides(window.get());
        // Shapes on every slide and one 40 x 30 picture on the second.
        for (int i = 0; i < 3; ++i)
            draw(qobject_cast<Document *>(book->sceneAt(i)), 5);
        auto *second = qobject_cast<Document *>(book->sceneAt(1));
        QPixmap picture(40, 30);
        picture.fill(Qt::darkCyan);
        const int id = book->imageStore()->addPixmap(nullptr, second->sceneId(), picture);
        pushCommand(std::make_unique<AddShapeCommand>(second, second->newImageShape(picture, id), false, -1));
        seam.filePath = dir.filePath("slides.pdf");
        QVERIFY(window->saveCurrentDocument(true));
        const QList<QSizeF> pages = pdfPages(seam.filePath);
        QCOMPARE(pages.size(), 3);
        const QList<QSize> tabOrder = {QSize(300, 200), QSize(500, 400), QSize(200, 600)};
        for (int i = 0; i < 3; ++i)
            QVERIFY2(sameSize(pages.at(i), points(tabOrder.at(i))), qPrintable(QString::number(i)));
        QVERIFY(!QFile::exists(seam.filePath + ".part"));
        // The slides are drawn into the file, not pasted in as pictures of the whole page: the one
        // picture in it is the slide's own, at its own size.
        QCOMPARE(pdfPictures(seam.filePath), QList<QSize>{QSize(40, 30)});

        // Replacing it asks first; Cancel leaves it.
        const QByteArray before = readAll(seam.filePath);
        seam.answers << QMessageBox::Cancel;
        QVERIFY(!window->saveCurrentDocument(true));
        QVERIFY(seam.titles.contains("Confirm Save"));
        QCOMPARE(readAll(seam.filePath), before);
    }

    void printing_data()
    {
        QTest::addColumn<int>("range");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QList<QSize>>("pages");
        QTest::newRow("all, tab order") << int(QPrinter::AllPages) << 0 << 0
                                        << QList<QSize>{{300, 200}, {500, 400}, {200, 600}};
        QTest::newRow("range 2 to 3") << int(QPrinter::PageRange) << 2 << 3 << QList<QSize>{{500, 400}, {200, 600}};
        QTest::newRow("current") << int(QPrinter::CurrentPage) << 0 << 0 << QList<QSize>{{300, 200}};
    }
    void printing()
    {
        QFETCH(int, range);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QList<QSize>, pages);
        QTemporaryDir dir;
        PrintSeam seam;
        seam.range = QPrinter::PrintRange(range);
        seam.from = from;
        seam.to = to;
        auto window = setUpWindow();
        Workbook *book = threeSizedSlides(window.get());
        book->setCurrentSlideIndex(0);
        window->printer()->setOutputFileName(dir.filePath("print.pdf"));
        window->slotPrintCurrentSlide();
        QVERIFY(!seam.offeredSelection);
        QCOMPARE(seam.maxPage, 3);
        const QList<QSizeF> printed = pdfPages(dir.filePath("print.pdf"));
        QCOMPARE(printed.size(), pages.size());
        for (int i = 0; i < pages.size(); ++i)
            QVERIFY2(sameSize(printed.at(i), points(pages.at(i))), qPrintable(QString::number(i)));
    }

    void viewerWorkbookIsNotPrinted()
    {
        QTemporaryDir dir;
        PrintSeam seam;
        auto window = setUpWindow();
        window->newWorkbook(false, 40, QStringLiteral("remote"), false, true, true);
        QVERIFY(window->workbookBar()->currentWorkbook()->isSharedWorkbook());
        window->printer()->setOutputFileName(dir.filePath("print.pdf"));
        window->slotPrintCurrentSlide();
        QCOMPARE(seam.titles, QStringList{"Can't Print Workbook"});
        QVERIFY(seam.maxPage == 0);
        QVERIFY(!QFile::exists(dir.filePath("print.pdf")));
    }
};


QTEST_MAIN(TestWbFiles)
#include "tst_wbfiles.moc"
