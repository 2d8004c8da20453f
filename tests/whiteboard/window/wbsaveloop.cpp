// A whiteboard window that writes one large workbook again and again until it is killed:
//
//     wb_saveloop save PATH      Save to PATH (a ".bak" of the previous file each time)
//     wb_saveloop autosave PATH  Save to PATH once, then autosave the workbook
//
// The workbook has two slides: the first with a large picture and 3,000 shapes, the second of
// 640 x 480 with five. Before each write it prints "writing <n>", after it "saved <n> <file>" on
// standard output. Each round adds a shape to the first slide, so that every write differs from
// the one before.

#include "whiteboard/colorpicker/wbdialogseam.h"
#include "whiteboard/commands/addshapecommand.h"
#include "whiteboard/document/document.h"
#include "whiteboard/shapes/ellipse.h"
#include "whiteboard/window/whiteboardwindow.h"
#include "whiteboard/window/workbookbar.h"
#include "whiteboard/workbook/workbook.h"

#include <QtCore/QFileInfo>
#include <QtCore/QRandomGenerator>
#include <QtCore/QStandardPaths>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QMessageBox>
#include <cstdio>

using namespace KR;

namespace {

// The first Save asks for the file: it gets PATH; any question is answered "Save".
class PathSeam : public WbDialogSeam
{
public:
    explicit PathSeam(const QString &path) : m_path(path) { setInstance(this); }
    ~PathSeam() override { setInstance(nullptr); }
    int exec(QDialog *dialog) override
    {
        if (auto *files = qobject_cast<QFileDialog *>(dialog)) {
            files->selectFile(m_path);
            return QDialog::Accepted;
        }
        return QMessageBox::Save;
    }

private:
    QString m_path;
};

void addEllipse(Document *slide, int i)
{
    Ellipse *shape = slide->newEllipse(QRectF((i * 7) % 1200, (i * 13) % 900, 20, 12), QBrush(QColor::fromRgb(i * 2654435761u)),
                                       QPen(Qt::black, 2), 1.0);
    pushCommand(std::make_unique<AddShapeCommand>(slide, shape, false, -1));
}

// A picture that does not compress well, so that each write takes a while.
QPixmap noise(int side)
{
    QImage image(side, side, QImage::Format_RGB32);
    QRandomGenerator random(7);
    for (int y = 0; y < side; ++y) {
        auto *line = reinterpret_cast<quint32 *>(image.scanLine(y));
        for (int x = 0; x < side; ++x)
            line[x] = random.generate() | 0xff000000u;
    }
    return QPixmap::fromImage(image);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    const QStringList args = app.arguments();
    const bool autosave = args.value(1) == QLatin1String("autosave");
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: wb_saveloop save|autosave PATH\n");
        return 2;
    }
    PathSeam seam(args.value(2));
    WhiteBoardWindow window(nullptr, false, QStringLiteral("9.9.9"));
    window.setupWindow();
    Workbook *book = window.workbookBar()->currentWorkbook();
    Document *slide = window.currentDocument();
    if (!book || !slide)
        return 3;
    slide->setBackgroundImage(noise(600), QString());
    for (int i = 0; i < 3000; ++i)
        addEllipse(slide, i);
    auto *second = qobject_cast<Document *>(book->addSlide(-1));
    if (!second)
        return 3;
    second->setSceneRect(0, 0, 640, 480);
    for (int i = 0; i < 5; ++i)
        addEllipse(second, i);
    book->setCurrentIndex(0);

    if (autosave && !window.saveCurrentDocument(false))
        return 4;
    for (int n = 1;; ++n) {
        addEllipse(slide, 3000 + n);
        std::printf("writing %d\n", n);
        std::fflush(stdout);
        QString written;
        if (autosave) {
            book->setModified(true);
            window.autosaveWorkbooks();
            // The round writes on the autosave thread: "saved" only once the file is in place.
            window.finishAutosave();
            written = WhiteBoardWindow::autosavePath(book);
        } else {
            if (!window.saveCurrentDocument(false))
                return 4;
            written = book->fileName();
        }
        std::printf("saved %d %s\n", n, QFile::encodeName(written).constData());
        std::fflush(stdout);
        app.processEvents();
    }
}
