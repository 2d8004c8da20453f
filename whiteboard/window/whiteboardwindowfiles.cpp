// Workbook files of the whiteboard window: save and save as (with a ".bak" of the previous file),
// open (offering a newer autosave), the autosave every 180 seconds, and the compressed copy. Every
// write goes through WorkbookFile, which puts a file in place only when all of it was written; the
// autosave takes the bytes on the GUI thread and writes them on its own thread.

#include "wbautosavewriter.h"
#include "whiteboardwindow.h"
#include "whiteboardwindowform.h"
#include "workbookbar.h"

#include "app/core/kr.h"
#include "app/core/krfilewriter.h"
#include "whiteboard/colorpicker/wbdialogseam.h"
#include "whiteboard/scene/graphicsscene.h"
#include "whiteboard/scene/graphicsview.h"
#include "whiteboard/scene/undostack.h"
#include "whiteboard/shapes/image.h"
#include "whiteboard/workbook/workbook.h"
#include "whiteboard/workbook/workbookfile.h"
#include "whiteboard/workbook/workbookload.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QEventLoop>
#include <QtCore/QPointer>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QRandomGenerator>
#include <QtCore/QRegularExpression>
#include <QtCore/QStandardPaths>
#include <QtCore/QThread>
#include <QtCore/QTimer>
#include <QtCore/QUrl>
#include <QtCore/QUuid>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QMessageBox>

namespace KR {

namespace {

constexpr int AutosaveIntervalSeconds = 180;
// A support setting: how often modified workbooks are autosaved, in seconds (180 when unset or
// outside 1 to 86400).
const char AutosaveIntervalKey[] = "custom_wbAutosaveSeconds";
const char AutosaveKeyProperty[] = "krAutosaveKey";
const QLatin1String KrdSuffix(".krd");
const QLatin1String AutosaveSuffix(".autosave");
const QLatin1String PdfFilter("PDF files (*.pdf)");

QString documentsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QStringLiteral("/tq5");
}

QString autosaveFolder()
{
    return QDir(documentsFolder() + QStringLiteral("/Autosave")).path();
}

// Twelve hex digits naming one saved file among those of the same base name.
QString pathKey(const QString &path)
{
    const QByteArray absolute = QFileInfo(path).absoluteFilePath().toUtf8();
    return QString::fromLatin1(QCryptographicHash::hash(absolute, QCryptographicHash::Sha1).toHex().left(12));
}

QString autosavePathFor(const QString &base, const QString &key)
{
    return autosaveFolder() + QLatin1Char('/') + WhiteBoardWindow::safeFileBaseName(base) + QLatin1Char('-') + key +
           QStringLiteral(".krd.autosave");
}

// The file name's own ending only: a folder such as "old.autosave" stays as it is.
QString withoutSuffix(QString path, const QString &suffix)
{
    if (path.endsWith(suffix))
        path.chop(suffix.size());
    return path;
}

// Copies a file so that the target is at every moment either its old self or the whole copy: the
// previous ".bak" stays until the new one is complete and on disk, also when the process dies
// half-way.
bool copyWhole(const QString &from, const QString &to)
{
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    KrFileWriter out(to, KrFileWriter::CallerTells);
    // The copy is as private as the file it keeps.
    out.setPermissions(in.permissions());
    QByteArray chunk;
    while (!(chunk = in.read(1 << 20)).isEmpty()) {
        if (!out.write(chunk))
            return false;
    }
    return in.error() == QFileDevice::NoError && out.commit();
}

// Runs a warning or question box through the dialog seam; answers the button.
int ask(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text,
        QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton = QMessageBox::NoButton)
{
    QMessageBox box(icon, title, text, buttons, parent);
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    return WbDialogSeam::instance()->exec(&box);
}

// What a save changes on a workbook (file name, modified flag, saved undo positions), to be put
// back after an autosave or a compressed copy.
class WorkbookSaveState
{
public:
    explicit WorkbookSaveState(Workbook *book)
        : m_book(book)
        , m_fileName(book->fileName())
        , m_name(book->name())
        , m_modified(book->isModified())
    {
        for (GraphicsView *view : book->slideViews()) {
            if (GraphicsScene *scene = view->graphicsScene())
                m_saved << qMakePair(scene, scene->savedUndoIndex());
        }
    }
    void restore(bool modified) const
    {
        for (const auto &saved : m_saved)
            saved.first->setSavedUndoIndex(saved.second);
        m_book->setFileName(m_fileName);
        m_book->setName(m_name);
        m_book->setModified(modified);
        if (modified)
            m_book->markModified();
    }
    bool wasModified() const { return m_modified; }
    QString fileName() const { return m_fileName; }

private:
    Workbook *m_book;
    QString m_fileName;
    QString m_name;
    bool m_modified;
    QList<QPair<GraphicsScene *, int>> m_saved;
};

// What an opened workbook holds, for the log: each slide's size and number of steps.
QString openedWorkbookSummary(Workbook *book)
{
    QStringList slides;
    for (GraphicsView *view : book->slideViews()) {
        GraphicsScene *scene = view->graphicsScene();
        if (!scene)
            continue;
        const QSize size = scene->renderSize();
        slides << QStringLiteral("%1x%2 with %3 steps")
                      .arg(size.width())
                      .arg(size.height())
                      .arg(scene->getUndoStack() ? scene->getUndoStack()->count() : 0);
    }
    return QStringLiteral("%1 slides: ").arg(slides.size()) + slides.join(QStringLiteral(", "));
}

// The workbooks an autosave round writes: every modified local one.
QList<Workbook *> autosaveCandidates(WorkbookBar *bar)
{
    QList<Workbook *> books;
    for (int id : bar->workbookIds()) {
        Workbook *book = bar->workbook(id);
        if (book && !book->isSharedWorkbook() && book->isModified())
            books << book;
    }
    return books;
}

} // namespace

QString WhiteBoardWindow::safeFileBaseName(const QString &name)
{
    QString safe;
    safe.reserve(name.size());
    for (const QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c.category() == QChar::Other_Control)
            continue;
        safe += c;
    }
    while (safe.contains(QLatin1String("..")))
        safe.replace(QLatin1String(".."), QLatin1String("."));
    int lead = 0;
    while (lead < safe.size() && (safe.at(lead) == QLatin1Char('.') || safe.at(lead).isSpace()))
        ++lead;
    safe = safe.mid(lead).left(100).trimmed();
    return safe.isEmpty() ? QStringLiteral("workbook") : safe;
}

QString WhiteBoardWindow::autosavePath(const Workbook *book)
{
    if (!book)
        return QString();
    if (!book->fileName().isEmpty())
        return autosavePathFor(QFileInfo(book->fileName()).completeBaseName(), pathKey(book->fileName()));
    // Never saved: a random key of its own, so that "workbook1" of another session or another
    // window never shares the file.
    QString key = book->property(AutosaveKeyProperty).toString();
    if (key.isEmpty()) {
        key = QUuid::createUuid().toString(QUuid::Id128).left(12);
        const_cast<Workbook *>(book)->setProperty(AutosaveKeyProperty, key);
    }
    return autosavePathFor(book->name(), key);
}

void WhiteBoardWindow::connectFileActions()
{
    WhiteBoardWindowForm *ui = m_ui.get();
    m_openDir = documentsFolder();
    m_imageDir = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    connect(ui->actionSave, &QAction::triggered, this, [this] { saveCurrentDocument(false); });
    connect(ui->actionSaveAs, &QAction::triggered, this, &WhiteBoardWindow::saveAsDocument);
    connect(ui->actionOpen, &QAction::triggered, this, &WhiteBoardWindow::openDocument);
    connect(ui->actionSave_As_Compressed_Workbook, &QAction::triggered, this,
            &WhiteBoardWindow::SlotSaveCurrentWorkbookAsCompressed);
    connect(ui->actionSave_Slide_as_Image, &QAction::triggered, this, &WhiteBoardWindow::saveCurrentSlideAsImage);
    connect(ui->actionPrint_Slide, &QAction::triggered, this, &WhiteBoardWindow::slotPrintCurrentSlide);
    connect(m_autosaveTimer, &QTimer::timeout, this, &WhiteBoardWindow::SlotAutoSaveTimeout, Qt::UniqueConnection);
    if (!m_autosaveWriter)
        m_autosaveWriter = new WbAutosaveWriter(this);
    int seconds = Kr::settingInt(QLatin1String(AutosaveIntervalKey), AutosaveIntervalSeconds);
    if (seconds <= 0 || seconds > 24 * 3600)
        seconds = AutosaveIntervalSeconds;
    m_autosaveTimer->start(seconds * 1000);
}

bool WhiteBoardWindow::saveCurrentDocument(bool saveAs)
{
    SlotEmitDebugLogMessage(QStringLiteral("--saveDocument: enter saveAs: ") +
                            (saveAs ? QStringLiteral("true") : QStringLiteral("false")));
    // A save under way lets the meeting's traffic run while it writes: a second one waits its turn.
    if (m_savingFile)
        return false;
    Workbook *book = m_workbookBar ? m_workbookBar->currentWorkbook() : nullptr;
    if (!book || book->isSharedWorkbook())
        return false;
    // A workbook whose slides were never saved with an undo step asks for its place again.
    QString fileName = book->hasChanges() ? book->fileName() : QString();
    bool temporary = false;
    if (fileName.contains(QLatin1String("Temporary Internet"))) {
        ask(m_owner, QMessageBox::Warning, tr("Temporary File"),
            tr("Warning: This file is saved in a Temporary Directory. Please save to a different location."),
            QMessageBox::Ok);
        temporary = true;
        m_openDir = documentsFolder();
    }
    bool pdf = false;
    if (fileName.isEmpty() || temporary || saveAs) {
        QString proposed = m_workbookBar->currentTabText();
        proposed.remove(QLatin1Char('*'));
        proposed = withoutSuffix(proposed, AutosaveSuffix);
        QFileDialog dialog(m_owner, tr("Save Document"), m_openDir + QLatin1Char('/') + proposed,
                           tr("Quillmark files (*.krd);;PDF files (*.pdf)"));
        dialog.setWindowFlags(dialog.windowFlags() | Qt::WindowStaysOnTopHint);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        // Cancel saves nothing, also for a workbook that has a file already.
        if (WbDialogSeam::instance()->exec(&dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty() ||
            dialog.selectedFiles().first().isEmpty()) {
            SlotEmitDebugLogMessage(QStringLiteral("WB: Failed to save file: "), false);
            return false;
        }
        fileName = dialog.selectedFiles().first();
        m_openDir = QFileInfo(fileName).absolutePath();
        const QString suffix = QFileInfo(fileName).suffix();
        pdf = suffix.compare(QLatin1String("pdf"), Qt::CaseInsensitive) == 0 ||
              (suffix.isEmpty() && dialog.selectedNameFilter() == PdfFilter);
    }
    fileName = withoutSuffix(fileName, AutosaveSuffix);
    if (!pdf && !fileName.endsWith(KrdSuffix))
        fileName += KrdSuffix;
    if (pdf && !fileName.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        fileName += QStringLiteral(".pdf");
    // A workbook file's writing marks itself; a PDF's drawing of the slides is marked here.
    if (pdf)
        setSerializing(true);
    const bool ok = saveTo(book, fileName, pdf);
    if (pdf)
        setSerializing(false);
    SlotEmitDebugLogMessage(
        (ok ? QStringLiteral("WB: File saved successfully: ") : QStringLiteral("WB: Failed to save file: ")) + fileName,
        false);
    updateActions();
    return ok;
}

bool WhiteBoardWindow::saveTo(Workbook *book, const QString &path, bool pdf)
{
    const QFileInfo info(path);
    if (info.exists() && pdf) {
        const int answer = ask(m_owner, QMessageBox::Warning, tr("Confirm Save"),
                               info.fileName() + tr(" already exists.\nDo you want to replace it?"),
                               QMessageBox::Save | QMessageBox::Cancel);
        if (answer != QMessageBox::Save)
            return false;
    }
    if (pdf)
        return exportPdf(book, path);
    // An autosave landing after this save would look newer than the saved file.
    finishAutosave();

    // The old file is copied to its ".bak" only once the new one is on disk: a save that fails
    // leaves both as they were.
    bool cancelled = false;
    // It runs where the file is written, the autosave thread: what it tells goes to the window's.
    const auto keepBackup = [this, &info, &path, &cancelled] {
        const auto log = [this](const QString &text) {
            if (QThread::currentThread() == thread())
                SlotEmitDebugLogMessage(text);
            else
                QMetaObject::invokeMethod(this, [this, text] { SlotEmitDebugLogMessage(text); }, Qt::QueuedConnection);
        };
        if (!info.exists())
            return true;
        QString bak = withoutSuffix(path, KrdSuffix) + QStringLiteral(".bak");
        log(QStringLiteral("--saveDocument: QFile::remove(bak), bak: ") + bak);
        if (copyWhole(path, bak))
            return true;
        bak += QLatin1Char('_') + QString::number(QRandomGenerator::global()->bounded(1000000));
        log(QStringLiteral("--saveDocument: First backup copy failed, trying bak: ") + bak);
        if (copyWhole(path, bak))
            return true;
        log(QStringLiteral("--saveDocument: Backup copy failed, bak: ") + bak);
        int answer = QMessageBox::Cancel;
        const auto askNow = [this, &answer] {
            answer = ask(m_owner, QMessageBox::Warning, tr("Backup error"),
                         QStringLiteral("E1010004: ") +
                             tr("Couldn't backup the file before saving.\nContinue saving without a backup?"),
                         QMessageBox::Save | QMessageBox::Cancel);
        };
        if (QThread::currentThread() == thread())
            askNow();
        else
            QMetaObject::invokeMethod(this, askNow, Qt::BlockingQueuedConnection);
        cancelled = answer != QMessageBox::Save;
        return !cancelled;
    };
    QString error;
    // The slides' thumbnails and histories are made in parts, then the file is written on the
    // autosave thread: for a large workbook seconds of work, with the window painting and the
    // meeting's traffic going on meanwhile (the user's input waits until the save is done).
    const QPointer<Workbook> saving(book);
    m_savingFile = true;
    // As the file is written: a selection drawn away later would count as a change of the slides.
    book->clearSelections();
    prepareSlidesForFile(book);
    const bool saved = saving && WorkbookFile::save(this, book, path, false, m_clientVersion, &error, keepBackup,
                                                    [this](const QString &to, const QList<QByteArray> &blocks,
                                                           QString *failure,
                                                           const WorkbookFile::BeforeReplace &beforeReplace) {
                                                        return writeOffThread(to, blocks, failure, beforeReplace);
                                                    });
    // What was made for the file serves it only.
    if (saving) {
        for (GraphicsView *view : saving->slideViews()) {
            if (GraphicsScene *scene = view->graphicsScene())
                scene->dropKeptHistory();
        }
    }
    m_savingFile = false;
    if (!saving)
        return false;
    if (!saved) {
        if (!cancelled)
            ask(m_owner, QMessageBox::Warning, tr("File error"),
                QStringLiteral("E3010005: ") + tr("Failed to save to %1").arg(path) + QStringLiteral("\n") + error,
                QMessageBox::Ok);
        return false;
    }
    book->setFileName(path);
    book->setModified(false);
    const int index = m_workbookBar->indexOf(book);
    if (index >= 0)
        m_workbookBar->setWorkbookTabText(index, info.completeBaseName());
    setWorkbookName(book->id());
    return true;
}

void WhiteBoardWindow::autosaveWorkbooks()
{
    // The presenter's board is autosaved too: its work is the newest of all. A presented workbook
    // is a local one; the viewers' mirrors of it are left out as shared workbooks.
    if (!m_workbookBar || !m_autosaveWriter || isLoadingFile() || m_savingFile)
        return;
    // Rounds never overlap: while the last one is still at work, this one passes.
    if (isAutosaving()) {
        SlotEmitDebugLogMessage(QStringLiteral("WB: Autosave still writing, this round skipped"));
        return;
    }
    // A picture's PNG size, kept in its item's map, is measured once after a change and takes
    // long for a large picture: the pictures still to measure are measured on the autosave
    // thread first, then the round goes on here.
    QList<QPointer<Image>> items;
    QList<qint64> keys;
    auto pictures = std::make_shared<QList<QImage>>();
    auto sizes = std::make_shared<QList<int>>();
    for (Workbook *book : autosaveCandidates(m_workbookBar)) {
        for (GraphicsView *view : book->slideViews()) {
            // Listing a slide's items sorts them all by stacking order: long on a large slide,
            // and for nothing on one without pictures.
            if (!view->graphicsScene() || view->graphicsScene()->pictureCount() == 0)
                continue;
            for (QGraphicsItem *item : view->graphicsScene()->items()) {
                auto *image = dynamic_cast<Image *>(item);
                if (!image || !image->isImageSizePending())
                    continue;
                items << image;
                keys << image->pictureKey();
                *pictures << image->pictureAwaitingSize();
            }
        }
    }
    const quint64 round = ++m_autosaveRounds;
    m_autosavePreparing = round;
    m_autosaveDrawn.clear();
    m_autosaveRechecks = 0;
    if (pictures->isEmpty()) {
        prepareAutosaveRound(round, 0);
        return;
    }
    m_autosaveWriter->start(
        [pictures, sizes] {
            for (const QImage &picture : qAsConst(*pictures))
                *sizes << Image::encodedSize(picture);
        },
        [this, items, keys, sizes, round] {
            for (int i = 0; i < items.size() && i < sizes->size(); ++i) {
                if (items.at(i))
                    items.at(i)->setEncodedSize(keys.at(i), sizes->at(i));
            }
            prepareAutosaveRound(round, 0);
        });
}

void WhiteBoardWindow::prepareAutosaveRound(quint64 round, int next)
{
    // A finished (or completed early) round, or a later one, leaves this step with nothing to do.
    if (m_autosavePreparing != round)
        return;
    // Drawing a large slide for its thumbnail and writing out its history take long: each turn
    // does a part of one slide's, a few milliseconds' worth. Taking the bytes then finds them
    // kept (a slide whose history changed after the last pass is written again then, so the file
    // is never behind the slides; changed slides get passes of their own first, below).
    constexpr qint64 partNs = 8 * 1000 * 1000;
    QElapsedTimer turn;
    turn.start();
    if (m_workbookBar && !isLoadingFile()) {
        int position = 0;
        for (Workbook *book : autosaveCandidates(m_workbookBar)) {
            for (GraphicsView *view : book->slideViews()) {
                GraphicsScene *scene = view->graphicsScene();
                if (position++ < next || !scene)
                    continue;
                const auto again = [this, round](int at) {
                    QTimer::singleShot(0, this, [this, round, at] { prepareAutosaveRound(round, at); });
                };
                if (!scene->hasKeptThumbnail() && !scene->isThumbnailCurrent()) {
                    // Drawn in parts by the slide itself; this slide is looked at again until done.
                    if (!scene->isDrawingThumbnail() && m_autosaveDrawn == scene) {
                        scene->keepThumbnail();
                    } else {
                        if (!scene->isDrawingThumbnail())
                            scene->sendableThumbnail();
                        m_autosaveDrawn = scene;
                        again(position - 1);
                        return;
                    }
                }
                if (!scene->keepHistoryPart(0, false, partNs)) {
                    again(position - 1);
                    return;
                }
                if (m_autosaveDrawn == scene)
                    m_autosaveDrawn.clear();
                if (turn.nsecsElapsed() > partNs) {
                    again(position);
                    return;
                }
            }
        }
        // A slide changed since its thumbnail was drawn, earlier in the round, is drawn again (in
        // parts) before the bytes are taken, and its history kept again: the file shows the slide
        // as it is, and taking the bytes draws and writes nothing whole. A slide that keeps
        // changing goes, after a few such passes, with the thumbnail last drawn.
        constexpr int Rechecks = 3;
        bool changed = false;
        for (Workbook *book : autosaveCandidates(m_workbookBar)) {
            for (GraphicsView *view : book->slideViews()) {
                GraphicsScene *scene = view->graphicsScene();
                if (!scene || scene->isThumbnailCurrent())
                    continue;
                scene->keepThumbnail(m_autosaveRechecks >= Rechecks);
                changed = true;
            }
        }
        if (changed && m_autosaveRechecks++ < Rechecks) {
            m_autosaveDrawn.clear();
            QTimer::singleShot(0, this, [this, round] { prepareAutosaveRound(round, 0); });
            return;
        }
    }
    m_autosavePreparing = 0;
    writeAutosaveRound();
}

void WhiteBoardWindow::writeAutosaveRound()
{
    // What the round prepared serves this round only.
    const auto dropPrepared = [this] {
        for (Workbook *book : autosaveCandidates(m_workbookBar)) {
            for (GraphicsView *view : book->slideViews()) {
                if (GraphicsScene *scene = view->graphicsScene())
                    scene->dropKeptHistory();
            }
        }
    };
    // Loading may have begun while the pictures were measured.
    if (!m_workbookBar)
        return;
    if (isLoadingFile()) {
        dropPrepared();
        return;
    }
    struct File
    {
        QString path;
        QList<QByteArray> blocks;
        bool ok = false;
        QString error;
    };
    auto files = std::make_shared<QList<File>>();
    for (Workbook *book : autosaveCandidates(m_workbookBar)) {
        SlotEmitDebugLogMessage(QStringLiteral("WB: Autosaving: ") + book->fileName());
        File file;
        file.path = autosavePath(book);
        const WorkbookSaveState state(book);
        QString error;
        if (WorkbookFile::snapshot(this, book, file.path, false, m_clientVersion, &file.blocks, &error))
            *files << file;
        else
            SlotEmitDebugLogMessage(QStringLiteral("WB: Could not autosave to file with name: ") + file.path +
                                    QStringLiteral(" ") + error);
        // An autosave is no save: the workbook stays modified, under its own file name.
        state.restore(true);
        setWorkbookName(book->id());
    }
    dropPrepared();
    if (files->isEmpty())
        return;
    // The bytes are taken; the autosave thread writes them, each file put in place only whole.
    m_autosaveWriter->start(
        [files] {
            for (File &file : *files) {
                file.ok = WorkbookFile::write(file.path, file.blocks, &file.error, true);
                file.blocks.clear();
            }
        },
        [this, files] {
            // Reported as a failed autosave always was: in the log; the workbook stays modified.
            // The writer told the user, once per file.
            for (const File &file : qAsConst(*files)) {
                if (!file.ok)
                    SlotEmitDebugLogMessage(QStringLiteral("WB: Could not autosave to file with name: ") +
                                            file.path + QStringLiteral(" ") + file.error);
            }
        });
}

void WhiteBoardWindow::prepareSlidesForFile(Workbook *book)
{
    QList<QPointer<GraphicsScene>> scenes;
    for (GraphicsView *view : book->slideViews()) {
        if (view->graphicsScene())
            scenes << view->graphicsScene();
    }
    // Each turn does a few milliseconds' worth: a part of a slide's thumbnail (drawn by the slide
    // itself, between turns) or of its history. A slide changed since its thumbnail was drawn is
    // drawn again, a few times; one that keeps changing is then drawn whole as the bytes are taken,
    // as its history is written whole when it keeps changing (keepHistoryPart).
    constexpr qint64 partNs = 8 * 1000 * 1000;
    constexpr int Draws = 4;
    int next = 0;
    int draws = 0;
    QEventLoop loop;
    std::function<void()> step = [&] {
        QElapsedTimer turn;
        turn.start();
        while (next < scenes.size()) {
            GraphicsScene *scene = scenes.at(next);
            if (!scene) {
                ++next;
                draws = 0;
                continue;
            }
            if (!scene->isDrawingThumbnail() && !scene->isThumbnailCurrent() && draws < Draws) {
                scene->sendableThumbnail();
                ++draws;
            }
            if (scene->isDrawingThumbnail()) {
                QTimer::singleShot(2, &loop, step);
                return;
            }
            if (!scene->keepHistoryPart(0, false, partNs)) {
                QTimer::singleShot(0, &loop, step);
                return;
            }
            ++next;
            draws = 0;
            if (turn.nsecsElapsed() > partNs) {
                QTimer::singleShot(0, &loop, step);
                return;
            }
        }
        loop.quit();
    };
    QTimer::singleShot(0, &loop, step);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

bool WhiteBoardWindow::writeOffThread(const QString &path, const QList<QByteArray> &blocks, QString *error,
                                      const WorkbookFile::BeforeReplace &beforeReplace)
{
    struct Written
    {
        bool ok = false;
        bool done = false;
        QString error;
    };
    auto written = std::make_shared<Written>();
    QEventLoop loop;
    const QPointer<QEventLoop> waiting(&loop);
    const bool started = m_autosaveWriter && m_autosaveWriter->start(
        [written, path, blocks, beforeReplace] {
            written->ok = WorkbookFile::write(path, blocks, &written->error, false, beforeReplace);
        },
        [written, waiting] {
            written->done = true;
            if (waiting)
                waiting->quit();
        });
    if (!started)
        return WorkbookFile::write(path, blocks, error, false, beforeReplace);
    if (!written->done)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (error)
        *error = written->error;
    return written->ok;
}

bool WhiteBoardWindow::isAutosaving() const
{
    return m_autosavePreparing != 0 || (m_autosaveWriter && m_autosaveWriter->isBusy());
}

void WhiteBoardWindow::finishAutosave()
{
    // A round that measured pictures goes on to draw thumbnails and write its files: finished
    // when nothing runs and nothing is left to draw (what is left is drawn as the bytes are taken).
    for (;;) {
        if (m_autosaveWriter && m_autosaveWriter->isBusy()) {
            m_autosaveWriter->finish();
        } else if (m_autosavePreparing) {
            m_autosavePreparing = 0;
            writeAutosaveRound();
        } else {
            break;
        }
    }
}

void WhiteBoardWindow::openDocument()
{
    QFileDialog dialog(m_owner, tr("Open Document"), m_openDir,
                       tr("Quillmark files (*.krd);; Quillmark backup files (*.bak)"));
    dialog.setWindowFlags(dialog.windowFlags() | Qt::WindowStaysOnTopHint);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (WbDialogSeam::instance()->exec(&dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString chosen = dialog.selectedFiles().first();
    if (!chosen.contains(AutosaveSuffix))
        m_openDir = QFileInfo(chosen).absolutePath();
    openDocumentFile(chosen);
}

void WhiteBoardWindow::openDocumentFile(const QString &path)
{
    QString candidate = path;
    if (candidate.startsWith(QLatin1String("file://localhost")))
        candidate = candidate.mid(16);
    if (candidate.contains(QLatin1Char('%')))
        candidate = QUrl::fromPercentEncoding(candidate.toUtf8());
    emit SignalWb(true);
    if (candidate.isEmpty() || !m_workbookBar)
        return;
    const int openId = m_workbookBar->workbookIdForFile(candidate);
    if (openId >= 0) {
        m_workbookBar->setCurrentWorkbook(openId);
        return;
    }
    const bool fromAutosave = candidate.endsWith(AutosaveSuffix);
    if (!fromAutosave) {
        const QString autosave = autosavePathFor(QFileInfo(candidate).completeBaseName(), pathKey(candidate));
        const QFileInfo autosaveInfo(autosave);
        if (autosaveInfo.exists() && autosaveInfo.lastModified() > QFileInfo(candidate).lastModified()) {
            const int answer =
                ask(m_owner, QMessageBox::Question, tr("Autosave found."),
                    tr("TQ5 detected a newer version of this workbook that was autosaved to: %1\n\n"
                       "Would you like to open the autosaved filed instead?")
                        .arg(autosave),
                    QMessageBox::Yes | QMessageBox::No);
            if (answer == QMessageBox::Yes) {
                openDocumentFile(autosave);
                return;
            }
        }
    }
    if (!QFileInfo(candidate).isReadable()) {
        SlotEmitDebugLogMessage(QStringLiteral("WB: Cannot read file: ") + candidate);
        RequestQmlViewUpdate();
        return;
    }
    for (const QPointer<WorkbookLoad> &load : qAsConst(m_workbookLoads)) {
        if (load && load->name() == candidate)
            return; // it is being opened
    }
    auto *load = new WorkbookLoad(this, candidate);
    load->setParent(this);
    m_workbookLoads.append(load);
    // Filled in parts, the new workbook waits in a tab that takes no input, and the workbook in
    // front stays there (the window never left it: the load's part holds the tab change back).
    const QPointer<Workbook> shown = m_workbookBar->currentWorkbook();
    connect(load, &WorkbookLoad::workbookMade, this, [this, shown](Workbook *book) {
        m_workbookBar->setTabEnabled(m_workbookBar->indexOf(book), false);
        if (shown)
            m_workbookBar->setCurrentWidget(shown);
    });
    // Brought to the front in a turn of its own after the last part (a timer's, not a posted
    // call's, so that input and timers run in between).
    connect(load, &WorkbookLoad::finished, this, [this, load, fromAutosave] {
        QTimer::singleShot(1, load, [this, load, fromAutosave] { workbookLoaded(load, fromAutosave); });
    });
    // A small file opens in the call; a large one between the window's other work.
    if (QFileInfo(candidate).size() > m_workbookLoadWholeBytes) {
        load->start(m_workbookLoadPartNs);
        return;
    }
    load->run(0, true);
    workbookLoaded(load, fromAutosave);
}

void WhiteBoardWindow::workbookLoaded(WorkbookLoad *load, bool fromAutosave)
{
    m_workbookLoads.removeAll(load);
    load->deleteLater();
    const QString candidate = load->name();
    const QPointer<Workbook> book = load->workbook();
    if (!book) {
        // Nothing to tell of a workbook closed before it was whole.
        if (!load->error().isEmpty())
            ask(m_owner, QMessageBox::Warning, tr("Error"), load->error(), QMessageBox::Close);
        RequestQmlViewUpdate();
        return;
    }
    {
        // The workbook comes to the front as the file left it; nothing of it goes out yet.
        const bool wasLoading = isLoadingFile(nullptr);
        setLoadingFile(true);
        m_workbookBar->setTabEnabled(m_workbookBar->indexOf(book), true);
        m_workbookBar->setCurrentWidget(book);
        tabChanged(book, book->currentScene());
        setLoadingFile(wasLoading);
    }
    WorkbookLoad::tellRefusedPictures(this, candidate, load->refusedPictures());
    if (!book)
        return;
    if (fromAutosave) {
        // "report-<key>.krd.autosave" opens as the unsaved workbook "report (autosave)".
        QString base = QFileInfo(withoutSuffix(withoutSuffix(candidate, AutosaveSuffix), KrdSuffix)).fileName();
        base.remove(QRegularExpression(QStringLiteral("-[0-9a-f]{12}$")));
        const QString name = base + QStringLiteral(" (autosave)");
        const int index = m_workbookBar->indexOf(book);
        if (index >= 0)
            m_workbookBar->setWorkbookTabText(index, name);
        book->setName(name);
        book->setFileName(QString());
        book->markModified();
        book->resetSavedUndoIndexes();
        setWorkbookName(book->id());
    }
    SlotEmitDebugLogMessage(QStringLiteral("WB: Workbook opened: ") + candidate + QStringLiteral(" (") +
                                openedWorkbookSummary(book) + QLatin1Char(')'),
                            false);
    if (isPresenter())
        sendSlide(book, book->currentDocument());
    RequestQmlViewUpdate();
}

void WhiteBoardWindow::SlotSaveCurrentWorkbookAsCompressed()
{
    if (ask(m_owner, QMessageBox::Question, tr("Information may be lost"),
            tr("Compressing the workbook will remove some historical items to reduce the file size. "
               "Do you wish to continue?"),
            QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    Workbook *book = m_workbookBar ? m_workbookBar->currentWorkbook() : nullptr;
    if (!book || book->isSharedWorkbook())
        return;
    if (book->isModified()) {
        if (ask(m_owner, QMessageBox::Question, tr("Save changes"),
                tr("The workbook needs to be saved before it can be compressed.\n\n"
                   "Do you wish to save it now and continue?"),
                QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
            return;
        if (!saveCurrentDocument(false))
            return;
    }
    QString proposed = m_workbookBar->currentTabText();
    proposed.remove(QLatin1Char('*'));
    QFileDialog dialog(m_owner, tr("Compress And Save Document"), m_openDir + QLatin1Char('/') + proposed,
                       tr("Quillmark files (*.krd)"));
    dialog.setWindowFlags(dialog.windowFlags() | Qt::WindowStaysOnTopHint);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    if (WbDialogSeam::instance()->exec(&dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    QString path = dialog.selectedFiles().first();
    if (!path.endsWith(KrdSuffix))
        path += KrdSuffix;
    const WorkbookSaveState state(book);
    const int index = m_workbookBar->indexOf(book);
    const QString tabText = index >= 0 ? m_workbookBar->tabText(index) : QString();
    QString error;
    const bool ok = WorkbookFile::save(this, book, path, true, m_clientVersion, &error);
    state.restore(state.wasModified());
    if (index >= 0)
        m_workbookBar->setWorkbookTabText(index, tabText);
    setWorkbookName(book->id());
    if (!ok) {
        // The workbook stays open as it was; nothing is reopened.
        ask(m_owner, QMessageBox::Warning, tr("File error"),
            QStringLiteral("E3010005: ") + tr("Failed to save to %1").arg(path) + QStringLiteral("\n") + error,
            QMessageBox::Ok);
        return;
    }
    if (QFileInfo(path).absoluteFilePath() == QFileInfo(state.fileName()).absoluteFilePath())
        m_workbookBar->deleteWorkbook(book);
    openDocumentFile(path);
}

} // namespace KR
