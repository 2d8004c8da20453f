// Opens arbitrary bytes as a workbook file through the window's open path: the file check, the
// message stream, the receiver that builds the workbook, its slides and shapes, and the slide
// info applied afterwards.

#include "../../whiteboard/workbook/workbookfixture.h"

#include "whiteboard/workbook/workbookfile.h"

#include <QtCore/QBuffer>
#include <QtWidgets/QApplication>
#include <cstdint>

using namespace KR;

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Kept for the whole run and never destroyed: its platform objects are not leaks.
    static QApplication *app = new QApplication(*argc, *argv);
    Q_UNUSED(app);
    // Every dialog is answered at once.
    static AnswerSeam *seam = new AnswerSeam;
    Q_UNUSED(seam);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    QBuffer file(&bytes);
    file.open(QIODevice::ReadOnly);
    WorkbookWindow window;
    QString error;
    if (Workbook *book = WorkbookFile::open(&window, &file, QStringLiteral("fuzz.krd"), &error))
        book->updateImagesFromCacheSlot();
    return 0;
}
