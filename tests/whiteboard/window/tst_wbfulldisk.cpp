// Workbook files on a disk that fills up: a save (with its ".bak"), an autosave, a slide picture
// and a PDF, small (under Qt's 16 KB write buffer) and large, on a disk full before the write and
// one that fills half-way through it. Every time the files there stay byte for byte, nothing is
// left beside them, the user is told and nothing says "saved". Used to be: a small workbook's save
// left the ".krd" and its ".bak" empty and logged "File saved successfully".

#include "windowfixture.h"

#include "app/core/krstoragenotices.h"
#include "tests/support/privatemounts.h"
#include "whiteboard/commands/addshapecommand.h"
#include "whiteboard/document/document.h"
#include "whiteboard/scene/wbimagestore.h"
#include "whiteboard/shapes/ellipse.h"
#include "whiteboard/shapes/image.h"
#include "whiteboard/window/workbookbar.h"
#include "whiteboard/workbook/workbook.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QRandomGenerator>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMessageBox>

using namespace KR;

namespace {

// Shapes sit 10 apart and are 8 wide, so those of one call never overlap: x is 0, 10, 20 and so
// on. Every call starts again at x 0, so a later call puts a new shape over an earlier one.
void draw(Document *slide, int n)
{
    for (int i = 0; i < n; ++i) {
        Ellipse *shape = slide->newEllipse(QRectF(10 * i, 0, 8, 8), QBrush(Qt::red), QPen(Qt::black), 1.0);
        pushCommand(std::make_unique<AddShapeCommand>(slide, shape, false, -1));
    }
}

// A picture that no format can make small.
void addNoise(Workbook *book, int side)
{
    // RGB32 takes four bytes a pixel, so a row is exactly side quint32 values. At side 700 the
    // colour bytes come to 700 * 700 * 3, about 1.47 MB, which stays large when compressed. The
    // fixed seed repeats the same noise on every run.
    QImage noise(side, side, QImage::Format_RGB32);
    QRandomGenerator random(7);
    for (int y = 0; y < side; ++y)
        random.fillRange(reinterpret_cast<quint32 *>(noise.scanLine(y)), side);
    Document *doc = book->currentDocument();
    const QPixmap pixmap = QPixmap::fromImage(noise);
    // The store comes first, because the shape is built with the id it returns.
    const int id = book->imageStore()->addPixmap(nullptr, doc->sceneId(), pixmap);
    pushCommand(std::make_unique<AddShapeCommand>(doc, doc->newImageShape(pixmap, id), false, -1));
}

// A file that cannot be opened reads as empty.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Maps each file name to its bytes, so comparing two snapshots catches a changed, missing or extra
// file. Hidden files count too, while "filler" is left out so that it cannot make two snapshots
// differ.
QMap<QString, QByteArray> filesIn(const QString &folder)
{
    QMap<QString, QByteArray> files;
    for (const QString &name : QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot)) {
        if (name != QLatin1String("filler"))
            files.insert(name, readAll(folder + QLatin1Char('/') + name));
    }
    return files;
}

} // namespace

class TestWbFullDisk : public QObject
{
    Q_OBJECT

    PrivateMounts m_mounts;

private slots:
    // Runs after each row, also when a check has ended it early, so no disk is carried into the
    // next row.
    void cleanup() { m_mounts.unmountAll(); }

    void fullDiskKeepsTheFiles_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("large");
        QTest::addColumn<bool>("midway");
        // Four kinds by three cases give twelve rows. A small midway row could equal "full
        // before": half of 6000 bytes rounds down to no 4096-byte block.
        for (const char *kind : {"save", "autosave", "picture", "pdf"}) {
            QTest::addRow("%s, small, full before", kind) << kind << false << false;
            QTest::addRow("%s, large, full before", kind) << kind << true << false;
            QTest::addRow("%s, large, full midway", kind) << kind << true << true;
        }
    }
    void fullDiskKeepsTheFiles()
    {
        QFETCH(QString, kind);
        QFETCH(bool, large);
        QFETCH(bool, midway);
        if (!PrivateMounts::available())
            QSKIP("no private mount namespace here");
        // Notices are reached through static calls, and the checks below count on none being left
        // from an earlier row.
        KrStorageNotices::resetForTest();
        QueueSeam seam;
        auto window = setUpWindow();
        QSignalSpy log(window.get(), &WhiteBoardWindow::SignalLogMessage);
        Workbook *book = window->workbookBar()->currentWorkbook();
        draw(book->currentDocument(), 1);
        if (large)
            addNoise(book, 700);
        book->setModified(true);

        // Autosave picks its own path, so the small disk is mounted over that folder. This has to
        // happen before the first write, or the old files would lie elsewhere.
        const QString folder = kind == QLatin1String("autosave")
                                 ? QFileInfo(WhiteBoardWindow::autosavePath(book)).absolutePath()
                                 : QDir::homePath() + QStringLiteral("/disk");
        QVERIFY(m_mounts.mountTmpfs(folder, "size=8m"));
        const QString target = folder + (kind == QLatin1String("picture") ? QStringLiteral("/slide.png")
                                         : kind == QLatin1String("pdf")   ? QStringLiteral("/slides.pdf")
                                                                          : QStringLiteral("/report.krd"));
        seam.filePath = target;
        const auto write = [&]() -> bool {
            if (kind == QLatin1String("save"))
                return window->saveCurrentDocument(false);
            if (kind == QLatin1String("pdf")) {
                seam.answers << QMessageBox::Save; // replace it
                return window->saveCurrentDocument(true);
            }
            if (kind == QLatin1String("picture"))
                return window->saveCurrentSlideImage(target, QStringLiteral("*.png"));
            // The true below only says that both calls were made; an autosave is judged by its
            // files and notices.
            window->autosaveWorkbooks();
            window->finishAutosave();
            return true;
        };
        // The old files: a save made twice has its ".bak" too.
        QVERIFY(write());
        // The first save has no older file to keep, so a second one is needed to get the ".bak"
        // into the snapshot.
        if (kind == QLatin1String("save")) {
            draw(book->currentDocument(), 1);
            QVERIFY(write());
            QVERIFY(QFile::exists(folder + QStringLiteral("/report.bak")));
        }
        const QMap<QString, QByteArray> before = filesIn(folder);
        QVERIFY(!before.isEmpty());
        qint64 written = 0;
        // The largest old file stands for the size of the next write.
        for (const QByteArray &bytes : before)
            written = qMax(written, qint64(bytes.size()));
        // Proves the row tests the size it names, on the right side of the 16384-byte buffer.
        QCOMPARE(written > 16 * 1024, large);

        // One more shape makes the new content differ from the old files, so a write that got
        // through would show in the comparison.
        draw(book->currentDocument(), 1);
        book->setModified(true);
        // The successful writes above may have logged or shown something; only the failing one
        // counts from here.
        log.clear();
        seam.titles.clear();
        // Half the size, cut to whole 4096-byte blocks: 1500000 gives 750000, then 183 blocks, or
        // 749568 bytes.
        PrivateMounts::leaveRoom(folder, midway ? written / 2 / 4096 * 4096 : 0);
        const bool ok = write();
        if (kind != QLatin1String("autosave"))
            QVERIFY(!ok);
        const QMap<QString, QByteArray> after = filesIn(folder);
        QVERIFY2(after == before, qPrintable(after.keys().join(QLatin1Char(' '))));

        // Told once, and never told "saved".
        const QString notices = KrStorageNotices::toldTexts().join(QLatin1Char('\n'));
        // Autosave reports through a storage notice naming the folder and opens no box; the other
        // kinds do the reverse.
        if (kind == QLatin1String("autosave")) {
            QVERIFY2(notices.contains(folder), qPrintable(notices));
            QVERIFY(seam.titles.isEmpty());
        } else {
            const QString title = kind == QLatin1String("save")      ? QStringLiteral("File error")
                                : kind == QLatin1String("picture") ? QStringLiteral("Error Saving Image")
                                                                   : QStringLiteral("Error Saving as PDF");
            QCOMPARE(seam.titles.filter(title).size(), 1);
            QVERIFY2(notices.isEmpty(), qPrintable(notices));
        }
        for (const QList<QVariant> &line : qAsConst(log))
            QVERIFY2(!line.first().toString().contains(QStringLiteral("saved successfully")),
                     qPrintable(line.first().toString()));
        // The edit is still unsaved, so a failed write must not clear the flag.
        QVERIFY(book->isModified());
    }
};

// Written out because QTEST_MAIN creates the application itself and leaves no place for a call
// before it.
int main(int argc, char *argv[])
{
    // Before Qt starts a thread: a namespace is entered by a process of one thread only.
    PrivateMounts::enter();
    QApplication app(argc, argv);
    TestWbFullDisk test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_wbfulldisk.moc"
