// Workbook files: what a save writes, failures that must be reported, a save killed half way,
// broken files refused before anything is applied, and the independent Python codec reading
// what the client wrote and writing what the client reads.

#include "../network/wbrecorder.h"
#include "workbookfixture.h"

#include "whiteboard/document/document.h"
#include "whiteboard/shapes/ellipse.h"
#include "whiteboard/commands/addshapecommand.h"
#include "whiteboard/commands/setshapeopacitycommand.h"
#include "whiteboard/workbook/workbookfile.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtTest/QtTest>

#include <csignal>
#include <sys/resource.h>

using namespace KR;

namespace {

// Slides of shapes, each shape added and made see-through, and one picture on the first slide.
Workbook *fillWorkbook(WorkbookWindow &window, int id, int slides, int shapes)
{
    Workbook *book = window.newWorkbook(id);
    // The new workbook already has slide 0, so slides = 2 adds one and gives ids 0 and 1.
    for (int s = 1; s < slides; ++s)
        book->addSlide(-1);
    for (GraphicsView *view : book->slideViews()) {
        auto *doc = qobject_cast<Document *>(view->graphicsScene());
        doc->setSceneRect(0, 0, 640, 480);
        // Each shape leaves two commands in the history, an add and an opacity change, so 3 slides
        // of 40 shapes make 240 commands.
        for (int i = 0; i < shapes; ++i) {
            Ellipse *e = doc->newEllipse(QRectF(i, i, 30, 20), QBrush(Qt::yellow), QPen(Qt::blue), 1.0);
            pushCommand(std::make_unique<AddShapeCommand>(doc, e, false, -1));
            pushCommand(std::make_unique<SetShapeOpacityCommand>(doc, e, 1.0, 0.5, false, -1));
        }
    }
    QImage picture(16, 16, QImage::Format_ARGB32);
    picture.fill(Qt::green);
    WbImageStore *store = book->imageStore();
    // The background is set on the scene directly and not by a command, so it shows up in a saved
    // file as picture data without adding to the undo history.
    book->sceneById(0)->setBackgroundImageId(store->addPixmap(nullptr, 0, QPixmap::fromImage(picture)));
    // A picture no slide uses any more stays out of the file.
    store->setImageLink(nullptr, store->addPixmap(nullptr, 0, QPixmap::fromImage(picture.scaled(4, 4))), 0, false);
    return book;
}

QList<QVariantList> readBack(const QString &path, QString *error = nullptr)
{
    // The recorder stands in for a window: the reader's callbacks become a list of calls, each
    // with its name first, and no workbook is built. A refused file gives an empty list.
    WbRecorder recorder;
    WorkbookFile::read(nullptr, path, &recorder, error);
    return recorder.calls;
}

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    // A file that cannot be opened reads as no bytes, so a comparison with expected contents
    // fails.
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The file is flushed and closed when f goes out of scope, before the caller hands the path to
    // a reader.
    QCOMPARE(f.write(bytes), qint64(bytes.size()));
}

// One message: the 8-byte length and the payload.
QByteArray framed(const QByteArray &payload)
{
    QByteArray out(8, '\0');
    // The length is a big-endian signed 64-bit number and does not count its own 8 bytes: a 7-byte
    // payload gets 00 00 00 00 00 00 00 07 and takes 15 bytes in the file.
    qToBigEndian<qint64>(payload.size(), out.data());
    return out + payload;
}

} // namespace

// Tests the file layer from both ends: saves are made from a real Workbook, while reads go into a
// recorder, so a test can compare the exact sequence of messages. Files made byte by byte cover
// input that no save would write, and the peer codec run as a separate process checks that both
// sides agree on the format.
class TestWorkbookFile : public QObject
{
    Q_OBJECT

private:
    // One folder serves all tests of the run, so each test uses file names of its own.
    QTemporaryDir m_dir;
    QString path(const QString &name) const { return m_dir.filePath(name); }

    // Runs the Python codec with args and waits up to a minute. A start that fails, a timeout, a
    // crash or a non-zero exit code gives false with the codec's error output as a warning; out is
    // filled only on success.
    bool peer(const QStringList &args, QByteArray *out = nullptr)
    {
        QProcess p;
        p.start(QStringLiteral("python3"), QStringList{QStringLiteral(KR_WBCODEC_PY)} + args);
        if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
            qWarning("wbcodec.py: %s", p.readAllStandardError().constData());
            return false;
        }
        if (out)
            *out = p.readAllStandardOutput();
        return true;
    }

private slots:
    void saveWritesTheSectionsInOrder()
    {
        AnswerSeam seam;
        WorkbookWindow window;
        // The workbook has id 5, so the zeros checked below show that the id is replaced on saving
        // and not just copied.
        Workbook *book = fillWorkbook(window, 5, 2, 1);
        book->setCurrentSlideIndex(1);
        const QString file = path("layout.krd");
        QString error;
        QVERIFY2(WorkbookFile::save(&window, book, file, false, QStringLiteral("client 1"), &error), qPrintable(error));
        QVERIFY(!book->isModified());
        QVERIFY(fileBytes(file).startsWith("KRWBV1:"));

        const QList<QVariantList> calls = readBack(file);
        QStringList names;
        for (const QVariantList &c : calls) {
            names << c.first().toString();
            // A "generic" call carries no workbook id, so it is left out of this check.
            if (c.first() != "generic")
                QCOMPARE(c.at(1).toInt(), 0); // every workbook id is 0 in a file
        }
        // With two slides of one shape: one info for the workbook and one for each slide, a
        // generic message, then for each slide its two commands and undo index, a second generic
        // message, the current slide and the one picture in use.
        QCOMPARE(names, (QStringList{"info", "info", "info", "generic", "command", "command", "undoIndex", "command",
                                     "command", "undoIndex", "generic", "currentSlide", "imageData"}));
        // Slide id 0xFFFF marks the info as that of the workbook itself rather than of a slide.
        QCOMPARE(calls.at(0).at(2).toInt(), 0xFFFF);
        QCOMPARE(calls.at(11), (QVariantList{"currentSlide", 0, 1, false}));
        // Only the picture a slide still uses is written.
        QCOMPARE(calls.at(12).at(3).toString(), QStringLiteral("png"));
    }

    void failedSavesAreReportedAndKeepTheOldFile()
    {
        AnswerSeam seam;
        WorkbookWindow window;
        Workbook *book = fillWorkbook(window, 0, 3, 40);
        QString error;
        // The folder does not exist, so the save cannot even begin; the message has to name the
        // path for the user.
        QVERIFY(!WorkbookFile::save(&window, book, path("missing/dir/a.krd"), false, QString(), &error));
        QVERIFY2(error.contains("missing/dir/a.krd"), qPrintable(error));

        const QString file = path("full.krd");
        // These bytes are no readable workbook and need not be: the test only asks that they
        // survive unchanged.
        const QByteArray old = "KRWBV1:the previous file";
        writeBytes(file, old);
        book->markModified();
        // A disk that fills up half way: writes beyond the limit fail (EFBIG).
        std::signal(SIGXFSZ, SIG_IGN);
        // The signal raised by an oversized write would end the process by default. Ignored, it
        // lets the write return an error that the save can report.
        rlimit saved{};
        getrlimit(RLIMIT_FSIZE, &saved);
        // Only the soft limit is lowered. An ordinary process cannot raise its hard limit again,
        // so that one stays as it was.
        rlimit small = saved;
        small.rlim_cur = 3000;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        // The result is kept in a variable and the limit restored before any check, because a
        // failing QVERIFY returns at once and would leave later tests with a 3000-byte limit.
        const bool ok = WorkbookFile::save(&window, book, file, false, QString(), &error);
        setrlimit(RLIMIT_FSIZE, &saved);
        QVERIFY(!ok);
        QVERIFY(!error.isEmpty());
        QCOMPARE(fileBytes(file), old);
        // The changes are still unsaved, so the flag must stay set, and the book must not take on
        // the name of a file it did not write.
        QVERIFY(book->isModified());
        QVERIFY(book->fileName().isEmpty());
        // The pattern also matches names that begin with the target's, so a partial file left
        // beside it under such a name would show up.
        QCOMPARE(QDir(m_dir.path()).entryList({"full.krd*"}, QDir::Files), QStringList{"full.krd"});
    }

    void aSaveKilledHalfWayLeavesAWholeFile()
    {
        AnswerSeam seam;
        WorkbookWindow window;
        const QString file = path("killed.krd");
        QString error;
        // A small whole file comes first, so that there is something to lose from the first save
        // of the child.
        QVERIFY(WorkbookFile::save(&window, fillWorkbook(window, 0, 1, 1), file, false, QString(), &error));
        const QByteArray old = fileBytes(file);

        // The child saves a large workbook over the file again and again until it is killed.
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The child is this same program; main() sees the variable and runs the save loop instead
        // of the tests.
        env.insert(QStringLiteral("KR_SAVE_LOOP"), file);
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), QStringList());
        QVERIFY(child.waitForStarted());
        // The child prints a line before each save, so the first output means its workbook is
        // built and saving is about to start.
        QVERIFY(child.waitForReadyRead(60000));
        // Kill it while it holds a file open in the folder: half way through writing one.
        const QString fds = QStringLiteral("/proc/%1/fd").arg(child.processId());
        bool writing = false;
        QElapsedTimer waited;
        waited.start();
        // Entries under /proc/<pid>/fd are links to the open files. A target inside the test
        // folder means that a save has its file open at this moment.
        while (!writing && waited.elapsed() < 30000) {
            for (const QFileInfo &fd : QDir(fds).entryInfoList(QDir::Files | QDir::System))
                writing = writing || fd.symLinkTarget().startsWith(m_dir.path());
        }
        ::kill(pid_t(child.processId()), SIGKILL);
        // Without this, a child killed between two saves would let the test pass without trying
        // the case it is for.
        QVERIFY(writing);
        QVERIFY(child.waitForFinished(10000));
        // Death by SIGKILL is reported as CrashExit. A normal exit would mean that the loop had
        // stopped by itself after a failed save.
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);

        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY2(WorkbookFile::check(&f, &error), qPrintable(error));
        const QList<QVariantList> calls = readBack(file);
        QVERIFY(!calls.isEmpty());
        // Either the small file is still there byte for byte, or a complete large one has replaced
        // it. The large one holds 40 * 60 * 2 = 4800 commands, far more than 100 calls; the small
        // one makes fewer than ten.
        QVERIFY(fileBytes(file) == old || calls.size() > 100);
    }

    void brokenFilesAreRefusedWithAClearError_data()
    {
        // Payloads are written out by hand: a kind byte, here 06 for info, then two bytes of
        // workbook id and two of slide id, where ffff means the workbook.
        const QByteArray info = framed(QByteArray::fromHex("06 0000 ffff 0000"));
        const QByteArray generic = framed(QByteArray::fromHex("07 0000"));
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        // An empty reason means that the error must come without a detail in brackets.
        QTest::newRow("empty") << QByteArray() << QString();
        QTest::newRow("shorter than the magic") << QByteArray("KRWB") << QString();
        QTest::newRow("wrong magic") << QByteArray("KRWBV2:") + info << QString();
        QTest::newRow("magic only") << QByteArray("KRWBV1:") << QStringLiteral("no workbook");
        // The walk gets past a good record and then finds 5 of the 8 length bytes.
        QTest::newRow("truncated header") << QByteArray("KRWBV1:") + info + QByteArray(5, '\0')
                                          << QStringLiteral("header");
        // The header still announces 3 bytes but only 2 follow.
        QTest::newRow("truncated payload") << QByteArray("KRWBV1:") + info + generic.left(generic.size() - 1)
                                           << QStringLiteral("left");
        // Past a long message the walk seeks instead of reading through.
        QTest::newRow("truncated header after a long message")
            << QByteArray("KRWBV1:") + info + framed(QByteArray(100000, '\x07')) + generic + QByteArray(5, '\0')
            << QStringLiteral("header");
        QTest::newRow("first record not workbook info")
            << QByteArray("KRWBV1:") + generic + info << QStringLiteral("workbook info");
        // This is a well-formed info record, but for slide 1 instead of ffff, so it cannot open a
        // workbook file.
        QTest::newRow("first record slide info")
            << QByteArray("KRWBV1:") + framed(QByteArray::fromHex("06 0000 0001 0000")) << QStringLiteral("workbook info");
        // The largest signed 64-bit length, followed by a single byte.
        QTest::newRow("huge header length")
            << QByteArray("KRWBV1:") + info + QByteArray::fromHex("7fffffffffffffff 07") << QStringLiteral("claims");
        // Read as a signed number these bytes are -256. A negative length is refused with the same
        // reason as zero.
        QTest::newRow("negative header length")
            << QByteArray("KRWBV1:") + info + QByteArray::fromHex("ffffffffffffff00 07") << QStringLiteral("empty");
        QTest::newRow("zero header length")
            << QByteArray("KRWBV1:") + info + QByteArray(8, '\0') << QStringLiteral("empty");
        QByteArray slides;
        // The bound is inclusive, so ids 0 to MaxSlides make one slide more than a workbook may
        // hold.
        for (int id = 0; id <= Workbook::MaxSlides; ++id) {
            QByteArray payload = QByteArray::fromHex("06 0000 0000 0000");
            // The slide id starts at byte 3, after the kind and the workbook id; it is big-endian,
            // so id 258 is stored as 01 02.
            qToBigEndian<quint16>(quint16(id), payload.data() + 3);
            slides += framed(payload);
        }
        QTest::newRow("more slides than a workbook holds") << QByteArray("KRWBV1:") + info + slides
                                                           << QStringLiteral("more than 1000 slides");
    }
    void brokenFilesAreRefusedWithAClearError()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        const QString file = path("broken.krd");
        writeBytes(file, bytes);
        QString error;
        const QList<QVariantList> calls = readBack(file, &error);
        // Several of these files begin with a valid info record. No call may arrive even for that
        // one, since a file is accepted or refused as a whole.
        QVERIFY(calls.isEmpty());
        QVERIFY2(error.startsWith("E1010006: The target file isn't in the correct format"), qPrintable(error));
        QVERIFY2(error.contains(reason), qPrintable(error));
        // The reason stands in brackets that close.
        QVERIFY2(reason.isEmpty() ? !error.contains(QLatin1Char('(')) : error.endsWith(QLatin1Char(')')), qPrintable(error));
        QVERIFY(!WorkbookFile::read(nullptr, path("absent.krd"), nullptr, &error));
    }

    void pythonCodecReadsWhatTheClientWrites()
    {
        AnswerSeam seam;
        WorkbookWindow window;
        const QString file = path("client.krd");
        QString error;
        // This save is compressed, so the peer is tried on the shortened history too.
        QVERIFY(WorkbookFile::save(&window, fillWorkbook(window, 0, 2, 2), file, true, QStringLiteral("c"), &error));
        QByteArray out;
        QVERIFY(peer({"decode", "--krd", file}, &out));
        const QJsonArray messages = QJsonDocument::fromJson(out).array();
        // The client's own reader gives the number of messages the peer must find, so neither side
        // may skip one.
        QCOMPARE(messages.size(), readBack(file).size());
        QCOMPARE(messages.first().toArray().first().toString(), QStringLiteral("info"));
        // The first add of the first history, read by the peer: ids, position and typed values.
        const QJsonArray add = messages.at(4).toArray();
        QCOMPARE(add.at(0).toString(), QStringLiteral("command"));
        // After the name come workbook id, slide id, item id and position in the history;
        // positions count from 1.
        QCOMPARE(add.at(4).toInt(), 1);
        bool sawCommandId = false;
        for (const QJsonValue pair : add.at(5).toArray()) {
            // Values arrive as [name, {type: value}] pairs, with integers written as strings,
            // hence the comparison with "1".
            if (pair.toArray().at(0) == QStringLiteral("commandId")) {
                QCOMPARE(pair.toArray().at(1).toObject().value("int").toString(), QStringLiteral("1"));
                sawCommandId = true;
            }
        }
        // Without the flag, a command that had no commandId at all would pass the loop unnoticed.
        QVERIFY(sawCommandId);
        QCOMPARE(messages.last().toArray().first().toString(), QStringLiteral("imageData"));
    }

    void clientReadsWhatThePythonCodecWrites()
    {
        // One array for each message, with its name first. 65535 is 0xFFFF, the slide id that
        // marks the workbook's info; the slide itself has id 1. Each value names its type, so the
        // codec knows how to write it.
        const QByteArray json = R"([
            ["info", 0, 65535, [["slideIndex", {"int": "1"}], ["fileName", {"string": "p.krd"}]]],
            ["info", 0, 1, [["name", {"string": "From Python"}], ["position", {"int": "0"}],
                            ["slideRect", {"rect": [0, 0, 800, 600]}]]],
            ["generic", []],
            ["command", 0, 1, 4, 1, [["commandId", {"int": "1"}], ["type", {"int": "1"}],
                                     ["p", {"point": [10.5, 20]}], ["o", {"double": 0.25}]]],
            ["undoIndex", 0, 1, 1, false],
            ["generic", []],
            ["currentSlide", 0, 1, false]
        ])";
        const QString in = path("peer.json");
        writeBytes(in, json);
        const QString file = path("peer.krd");
        QVERIFY(peer({"encode", "--krd", in, file}));
        QString error;
        const QList<QVariantList> calls = readBack(file, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // Seven messages went in, so seven calls must come out, none dropped or split.
        QCOMPARE(calls.size(), 7);
        QCOMPARE(calls.at(1).mid(0, 3), (QVariantList{"info", 0, 1}));
        QCOMPARE(calls.at(1).at(3).toMap().value("slideRect").toRectF(), QRectF(0, 0, 800, 600));
        QCOMPARE(calls.at(3).mid(0, 5), (QVariantList{"command", 0, 1, 4, 1}));
        // Point and double have to come back as their own types with exact values; 10.5 and 0.25
        // have exact binary forms, so no rounding is involved.
        QCOMPARE(calls.at(3).at(5).toMap().value("p").toPointF(), QPointF(10.5, 20));
        QCOMPARE(calls.at(3).at(5).toMap().value("o").toDouble(), 0.25);
    }
};

// Run with KR_SAVE_LOOP set, the program saves a large workbook to that path until killed.
int main(int argc, char **argv)
{
    // Both ways through main() create widgets and pixmaps, which need the application object
    // first.
    QApplication app(argc, argv);
    const QString loopPath = qEnvironmentVariable("KR_SAVE_LOOP");
    if (!loopPath.isEmpty()) {
        AnswerSeam seam;
        WorkbookWindow window;
        // 4800 commands make each save long enough for the parent to catch the file while it is
        // open.
        Workbook *book = fillWorkbook(window, 0, 40, 60);
        QTextStream out(stdout);
        for (;;) {
            // Qt::endl flushes, so the parent waiting for output sees the line before the save
            // begins.
            out << "saving" << Qt::endl;
            QString error;
            if (!WorkbookFile::save(&window, book, loopPath, false, QString(), &error))
                return 1;
        }
    }
    // The test object is created only on this path, so the saving child makes no temporary folder
    // of its own.
    TestWorkbookFile test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_workbookfile.moc"
