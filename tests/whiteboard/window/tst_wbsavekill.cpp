// A real process killed with SIGKILL while it saves or autosaves a large workbook: the file it
// wrote before, and the ".bak", stay whole, and the independent codec (wbcodec.py) reads them.
// After an autosave was cut short, as a user who restarts would: the newer autosave is offered
// and opens, the saved file opens whole, and it exports to a PDF of one page per slide of its size.

#include "windowfixture.h"

#include "whiteboard/document/document.h"
#include "whiteboard/scene/graphicsscene.h"
#include "whiteboard/scene/undostack.h"
#include "whiteboard/window/workbookbar.h"
#include "whiteboard/workbook/workbook.h"
#include "whiteboard/workbook/workbookfile.h"

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QProcess>
#include <QtCore/QRandomGenerator>
#include <QtCore/QStandardPaths>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtPrintSupport/QPrinter>
#include <QtTest/QtTest>
#include <QtWidgets/QMessageBox>

using namespace KR;

namespace {

bool isWholeWorkbook(const QString &path)
{
    QFile file(path);
    QString error;
    return file.open(QIODevice::ReadOnly) && WorkbookFile::check(&file, &error);
}

// The messages of a saved workbook as the independent codec reads them; empty when it refuses.
QJsonArray decodeWithCodec(const QString &path)
{
    QProcess codec;
    codec.start(QStringLiteral("python3"), {QStringLiteral(KR_WBCODEC_PY), QStringLiteral("decode"),
                                            QStringLiteral("--krd"), path});
    if (!codec.waitForFinished(60000) || codec.exitCode() != 0) {
        qWarning("wbcodec.py: %s", codec.readAllStandardError().constData());
        return QJsonArray();
    }
    return QJsonDocument::fromJson(codec.readAllStandardOutput()).array();
}

int countOf(const QJsonArray &messages, const QString &kind)
{
    int n = 0;
    for (const QJsonValue &m : messages)
        n += m.toArray().at(0).toString() == kind;
    return n;
}

// Every page's size in pixels at the screen resolution the export uses, from pdfinfo.
QList<QSize> pdfPagePixels(const QString &path)
{
    QProcess pdfinfo;
    pdfinfo.start(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                              QStringLiteral("99"), path});
    pdfinfo.waitForFinished();
    const double toPixels = QPrinter(QPrinter::ScreenResolution).resolution() / 72.0;
    QList<QSize> pages;
    const QRegularExpression line(QStringLiteral("Page\\s+\\d+ size:\\s+([\\d.]+) x ([\\d.]+) pts"));
    auto it = line.globalMatch(QString::fromUtf8(pdfinfo.readAllStandardOutput()));
    while (it.hasNext()) {
        const auto m = it.next();
        pages << QSize(qRound(m.captured(1).toDouble() * toPixels), qRound(m.captured(2).toDouble() * toPixels));
    }
    return pages;
}

// The loop's next line ("writing <n>" or "saved <n> <file>") as words; empty when it ended.
QList<QByteArray> nextLine(QProcess &loop, QByteArray *pending)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 120000) {
        const int end = pending->indexOf('\n');
        if (end >= 0) {
            const QList<QByteArray> words = pending->left(end).split(' ');
            pending->remove(0, end + 1);
            return words;
        }
        if (!loop.waitForReadyRead(1000) && loop.state() != QProcess::Running)
            return {};
        pending->append(loop.readAllStandardOutput());
    }
    return {};
}

} // namespace

class TestWbSaveKill : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void killedWriterLeavesWholeFiles_data()
    {
        QTest::addColumn<bool>("autosave");
        QTest::newRow("save with backup") << false;
        QTest::newRow("autosave") << true;
    }
    void killedWriterLeavesWholeFiles()
    {
        QFETCH(bool, autosave);
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("big.krd"));
        const QString bak = dir.filePath(QStringLiteral("big.bak"));
        int midWrite = 0;
        int lastRoundMs = 0;
        QString written;
        constexpr int Rounds = 8;
        for (int round = 0; round < Rounds; ++round) {
            QProcess loop;
            loop.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            loop.start(QStringLiteral(KR_SAVE_LOOP), {autosave ? QStringLiteral("autosave") : QStringLiteral("save"), target});
            QVERIFY(loop.waitForStarted());
            QByteArray pending;
            // Two writes done (the second made the ".bak"), timing the second.
            QElapsedTimer writing;
            qint64 writeMs = 0;
            for (;;) {
                const QList<QByteArray> line = nextLine(loop, &pending);
                QVERIFY(!line.isEmpty());
                if (line.size() == 3 && line.at(0) == "saved")
                    written = QFile::decodeName(line.at(2));
                if (line == QList<QByteArray>{"writing", "2"})
                    writing.start();
                if (line.size() == 3 && line.at(0) == "saved" && line.at(1) == "2") {
                    writeMs = writing.elapsed();
                    break;
                }
            }
            QVERIFY(!written.isEmpty());
            // Killed at a random moment of the third write (its first half: the pipe and the
            // scheduler add their own delay).
            QCOMPARE(nextLine(loop, &pending), (QList<QByteArray>{"writing", "3"}));
            const int delay = QRandomGenerator::global()->bounded(int(qMax<qint64>(writeMs / 2, 1)));
            if (delay > 0)
                QTest::qSleep(delay);
            loop.kill();
            QVERIFY(loop.waitForFinished(10000));
            QCOMPARE(loop.exitStatus(), QProcess::CrashExit);
            lastRoundMs = int(writeMs);
            pending.append(loop.readAllStandardOutput());
            midWrite += !pending.contains("saved 3");

            QVERIFY2(isWholeWorkbook(written), qPrintable(QStringLiteral("round %1: %2").arg(round).arg(written)));
            if (!autosave)
                QVERIFY2(isWholeWorkbook(bak), qPrintable(QStringLiteral("round %1: %2").arg(round).arg(bak)));
        }
        qInfo("%d of %d kills landed during a write (a write took %d ms)", midWrite, Rounds, lastRoundMs);
        QVERIFY(midWrite >= 1);

        // What the window wrote, read by the codec written from the field tables alone.
        const QJsonArray messages = decodeWithCodec(written);
        QVERIFY(countOf(messages, QStringLiteral("command")) > 3000);
        QCOMPARE(countOf(messages, QStringLiteral("imageData")), 1);
        if (!autosave) {
            QVERIFY(countOf(decodeWithCodec(bak), QStringLiteral("command")) > 3000);
            return;
        }

        // As after a restart: the newer autosave is offered and opens with the shapes drawn after
        // the save; asked again and declined, the saved file opens whole.
        QueueSeam seam;
        seam.answers << QMessageBox::Yes << QMessageBox::No;
        auto window = setUpWindow();
        window->openDocumentFile(target);
        QCOMPARE(seam.titles, QStringList{QStringLiteral("Autosave found.")});
        QTRY_VERIFY(window->workbookBar()->currentWorkbook()
                    && window->workbookBar()->currentWorkbook()->name().endsWith(QStringLiteral("(autosave)")));
        QTRY_VERIFY(window->currentDocument() && window->currentDocument()->items().size() > 3001);
        const int autosaved = window->currentDocument()->items().size();

        window->openDocumentFile(target);
        QCOMPARE(seam.titles.size(), 2);
        QTRY_VERIFY(window->workbookBar()->currentWorkbook()
                    && window->workbookBar()->currentWorkbook()->fileName() == target);
        Workbook *saved = window->workbookBar()->currentWorkbook();
        QTRY_VERIFY(window->currentDocument() && window->currentDocument()->items().size() > 3000);
        QVERIFY(window->currentDocument()->items().size() < autosaved);
        QCOMPARE(saved->count(), 2);
        QCOMPARE(saved->sceneAt(1)->renderSize(), QSize(640, 480));
        QCOMPARE(saved->sceneAt(1)->getUndoStack()->count(), 5);

        const QString pdf = dir.filePath(QStringLiteral("big.pdf"));
        QVERIFY(window->exportPdf(saved, pdf));
        QCOMPARE(pdfPagePixels(pdf), (QList<QSize>{saved->sceneAt(0)->renderSize(), QSize(640, 480)}));
    }
};

QTEST_MAIN(TestWbSaveKill)
#include "tst_wbsavekill.moc"
