// Slides as pictures: the current slide as an image file, a workbook as a PDF with one page per
// slide of that slide's size, and printing. None of them changes the workbook.

#include "whiteboardwindow.h"

#include "app/core/krfilewriter.h"
#include "whiteboard/colorpicker/wbdialogseam.h"
#include "whiteboard/document/document.h"
#include "whiteboard/scene/graphicsscene.h"
#include "whiteboard/workbook/workbook.h"

#include <QtCore/QBuffer>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QStandardPaths>
#include <QtCore/QTimer>
#include <QtGui/QImageWriter>
#include <QtGui/QPainter>
#include <QtPrintSupport/QPrintDialog>
#include <QtPrintSupport/QPrinter>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QMessageBox>

namespace KR {

namespace {

int warn(QWidget *parent, const QString &title, const QString &text,
         QMessageBox::StandardButtons buttons = QMessageBox::Ok)
{
    QMessageBox box(QMessageBox::Warning, title, text, buttons, parent);
    return WbDialogSeam::instance()->exec(&box);
}

// The page of one slide: exactly the picture's size at the printer's resolution.
void setPageFor(QPrinter *printer, const QSize &size)
{
    const double toPoints = 72.0 / printer->resolution();
    const QPageSize page(QSizeF(size.width() * toPoints, size.height() * toPoints), QPageSize::Point, QString(),
                         QPageSize::ExactMatch);
    printer->setPageOrientation(QPageLayout::Portrait);
    printer->setPageSize(page);
    printer->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
}

// A slide about to be drawn as the participants see it: no selection, and none of the grips that
// stay on the slide after its selection is cleared (the rotation knob, the resize squares, a
// line's or polygon's points) until the user next selects.
void clearSelectionOf(GraphicsScene *scene)
{
    scene->clearSelection();
    scene->hideItemHandles();
    scene->deleteItemHandles();
}

} // namespace

QPrinter *WhiteBoardWindow::printer()
{
    // There is no printer here: prints go to a PDF file, which keeps the user's choices between prints.
    if (!m_printer) {
        m_printer = std::make_unique<QPrinter>(QPrinter::ScreenResolution);
        m_printer->setOutputFormat(QPrinter::PdfFormat);
        m_printer->setOutputFileName(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) +
                                     QStringLiteral("/tq5/print.pdf"));
        m_printer->setFullPage(true);
    }
    return m_printer.get();
}

void WhiteBoardWindow::saveCurrentSlideAsImage()
{
    QFileDialog dialog(m_owner, tr("Save as Image"), m_imageDir, QStringLiteral("*.png;;*.jpg;;*.jpeg;;*.bmp"));
    dialog.setWindowFlags(dialog.windowFlags() | Qt::WindowStaysOnTopHint);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    if (WbDialogSeam::instance()->exec(&dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    saveCurrentSlideImage(dialog.selectedFiles().first(), dialog.selectedNameFilter());
}

bool WhiteBoardWindow::saveCurrentSlideImage(const QString &chosen, const QString &nameFilter)
{
    Document *slide = currentDocument();
    if (!slide || chosen.isEmpty())
        return false;
    clearSelectionOf(slide);
    QString path = chosen;
    m_imageDir = QFileInfo(path).absolutePath();
    // The format comes from the file name's own ending (a dotted folder name does not count), else
    // from the filter, whose ending the name then takes.
    QString format = QFileInfo(path).suffix();
    if (format.isEmpty()) {
        format = nameFilter.mid(nameFilter.lastIndexOf(QLatin1Char('.')) + 1);
        if (format.isEmpty() || format.contains(QLatin1Char('*')))
            format = QStringLiteral("png");
        path += QLatin1Char('.') + format;
        if (QFileInfo::exists(path) &&
            warn(m_owner, tr("Confirm Save"), path + tr(" already exists.\nDo you want to replace it?"),
                 QMessageBox::Save | QMessageBox::Cancel) != QMessageBox::Save) {
            QTimer::singleShot(2, this, &WhiteBoardWindow::saveCurrentSlideAsImage);
            return false;
        }
    }
    const QByteArray asciiFormat = format.toLower().toLatin1();
    const QPixmap picture = slide->renderToPixmap();
    bool ok = QImageWriter::supportedImageFormats().contains(asciiFormat);
    if (ok) {
        // Encoded in memory first: an image library that meets a write error midway (a full disk)
        // leaves its buffers behind, and the file is written whole or not at all anyway.
        QByteArray encoded;
        QBuffer buffer(&encoded);
        ok = buffer.open(QIODevice::WriteOnly) && picture.save(&buffer, asciiFormat.constData());
        KrFileWriter file(path, KrFileWriter::CallerTells);
        ok = ok && file.device() && file.device()->write(encoded) == encoded.size() && file.commit();
    }
    if (!ok)
        warn(m_owner, tr("Error Saving Image"),
             QStringLiteral("E3010007: ") + tr("There was an error saving the slide as in the selected format."));
    slide->update();
    return ok;
}

bool WhiteBoardWindow::exportPdf(Workbook *book, const QString &path)
{
    if (!book)
        return false;
    // Tab order, as the user sees the slides (a slide's stored position may lag behind a tab move).
    QList<GraphicsScene *> slides;
    for (int i = 0; i < book->count(); ++i) {
        if (GraphicsScene *scene = book->sceneAt(i))
            slides << scene;
    }
    // Nothing to show still makes a valid one-page file rather than none; so does a slide of no size.
    const QSize blank = defaultCanvasSize().isValid() ? defaultCanvasSize() : QSize(640, 480);
    const auto pageSizeOf = [&blank](GraphicsScene *scene) {
        const QSize size = scene ? scene->renderSize() : QSize();
        return size.isEmpty() ? blank : size;
    };
    if (slides.isEmpty())
        slides << nullptr;
    // Written beside the target and put in place only when complete.
    const QString partial = path + QStringLiteral(".part");
    bool ok = true;
    {
        QPrinter pdf(QPrinter::ScreenResolution);
        pdf.setOutputFormat(QPrinter::PdfFormat);
        pdf.setOutputFileName(partial);
        pdf.setFullPage(true);
        setPageFor(&pdf, pageSizeOf(slides.first()));
        QPainter painter;
        if (!painter.begin(&pdf)) {
            qWarning("failed to open file, is it writable?");
            warn(m_owner, tr("Error Saving as PDF"),
                 QFileInfo(path).fileName() +
                     tr(" cannot be opened for writing.\nPlease ensure that the file is not already open."));
            QFile::remove(partial);
            return false;
        }
        // Each slide is drawn straight onto its page: shapes as shapes, pictures as pictures, rather
        // than a full-size picture of the slide compressed into the file.
        for (int i = 0; i < slides.size(); ++i) {
            if (GraphicsScene *scene = slides.at(i)) {
                clearSelectionOf(scene);
                scene->renderTo(&painter);
            }
            if (i + 1 < slides.size()) {
                setPageFor(&pdf, pageSizeOf(slides.at(i + 1)));
                if (!pdf.newPage()) {
                    qWarning("failed in flushing page to disk, disk full?");
                    ok = false;
                }
            }
        }
        ok = painter.end() && ok;
    }
    // The printer does not tell of a write that found no room: a file that is not whole lacks the
    // end-of-file mark its last write puts there.
    if (ok)
        ok = KrFileWriter::putInPlace(partial, path, KrFileWriter::CallerTells, KrFileWriter::pdfEndMark()).ok();
    if (!ok) {
        QFile::remove(partial);
        warn(m_owner, tr("Error Saving as PDF"),
             QFileInfo(path).fileName() + tr(" cannot be saved.\nPlease ensure that there is enough avaible disk space."));
    }
    return ok;
}

QList<QPixmap> WhiteBoardWindow::printPixmaps(Workbook *book, int from, int to, bool currentOnly)
{
    QList<QPixmap> pages;
    if (!book)
        return pages;
    auto render = [&pages](GraphicsScene *scene) {
        if (scene) {
            clearSelectionOf(scene);
            pages << scene->renderToPixmap();
        }
    };
    if (currentOnly) {
        render(book->currentScene());
        return pages;
    }
    // Tab order throughout: what the user sees is what is printed.
    const int first = from > 0 ? from - 1 : 0;
    const int last = to > 0 ? qMin(to, book->count()) - 1 : book->count() - 1;
    for (int i = first; i <= last; ++i)
        render(book->sceneAt(i));
    return pages;
}

void WhiteBoardWindow::paintPages(QPrinter *printer, const QList<QPixmap> &pages)
{
    if (pages.isEmpty())
        return;
    const bool pdf = printer->outputFormat() == QPrinter::PdfFormat;
    if (pdf)
        setPageFor(printer, pages.first().size());
    QPainter painter;
    if (!painter.begin(printer))
        return;
    for (int i = 0; i < pages.size(); ++i) {
        const QPixmap &page = pages.at(i);
        const QRect viewport = painter.viewport();
        QSize size = page.size();
        size.scale(viewport.size(), Qt::KeepAspectRatio);
        painter.setViewport(viewport.x(), viewport.y(), size.width(), size.height());
        painter.setWindow(page.rect());
        painter.drawPixmap(0, 0, page);
        if (i + 1 < pages.size()) {
            if (pdf)
                setPageFor(printer, pages.at(i + 1).size());
            printer->newPage();
            painter.setViewport(QRect(QPoint(0, 0), printer->pageLayout().paintRectPixels(printer->resolution()).size()));
        }
    }
    painter.end();
}

void WhiteBoardWindow::slotPrintCurrentSlide()
{
    Workbook *book = m_workbookBar ? m_workbookBar->currentWorkbook() : nullptr;
    if (!book)
        return;
    if (book->isSharedWorkbook()) {
        warn(m_owner, tr("Can't Print Workbook"),
             QStringLiteral("E3010106: ") + tr("You do not have permission to print this workbook."));
        return;
    }
    QPrinter *target = printer();
    QPrintDialog dialog(target, m_owner);
    dialog.setWindowFlags(dialog.windowFlags() | Qt::WindowStaysOnTopHint);
    dialog.setMinMax(1, book->count());
    // No selection range: a slide is printed whole or not at all.
    dialog.setOptions(QAbstractPrintDialog::PrintPageRange | QAbstractPrintDialog::PrintCurrentPage);
    if (WbDialogSeam::instance()->exec(&dialog) != QDialog::Accepted)
        return;
    QList<QPixmap> pages;
    switch (target->printRange()) {
    case QPrinter::PageRange:
        pages = printPixmaps(book, target->fromPage(), target->toPage(), false);
        break;
    case QPrinter::CurrentPage:
        pages = printPixmaps(book, 0, 0, true);
        break;
    default:
        pages = printPixmaps(book, 0, 0, false);
        break;
    }
    paintPages(target, pages);
}

} // namespace KR
