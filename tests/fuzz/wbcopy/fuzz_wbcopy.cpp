// Puts arbitrary bytes on the clipboard as copied shapes and pastes them onto a slide of a whiteboard
// window: the check that decides whether the data is a run of copied shapes, then the receiver that
// makes the shapes. Every few inputs the slide is cleared with Remove All, which frees its shapes.

#include "../../whiteboard/workbook/workbookfixture.h"

#include "whiteboard/document/document.h"
#include "whiteboard/window/tools/wbcopydata.h"
#include "whiteboard/window/whiteboardwindow.h"

#include <QtCore/QMimeData>
#include <QtGui/QClipboard>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMessageBox>
#include <cstdint>

using namespace KR;

namespace {
WhiteBoardWindow *window = nullptr;
AnswerSeam *seam = nullptr;
} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Kept for the whole run and never destroyed: its platform objects are not leaks.
    static QApplication *app = new QApplication(*argc, *argv);
    Q_UNUSED(app);
    seam = new AnswerSeam;
    window = new WhiteBoardWindow(nullptr, false, QStringLiteral("9.9.9"));
    window->setupWindow();
    window->setPasteEnabled(true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static unsigned runs = 0;
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    WbCopyData::isWellFormed(bytes);
    auto *mime = new QMimeData;
    mime->setData(WbCopyData::mimeType(), bytes);
    QGuiApplication::clipboard()->setMimeData(mime);
    window->paste();
    if (++runs % 16 == 0) {
        seam->answers << QMessageBox::Yes;
        window->removeAll();
    }
    seam->answers.clear();
    seam->titles.clear();
    return 0;
}
