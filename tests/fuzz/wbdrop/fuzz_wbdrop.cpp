// Builds a drag's data from arbitrary bytes and drops it on a slide of a workbook the way a view
// hands a drop to its scene (enter, move, drop), then pastes the same data into the slide's text
// editor through the clipboard. The data carries HTML, text, picture bytes, files the target
// writes from the input and addresses; every question is answered at once, in turn.
//
// Input: records of [kind:1][length:2, big-endian][bytes], the length cut to what is there.
//   0 HTML, 1 plain text, 2 a file's content (dropped by its file address),
//   3 a file's content (dropped by a web address with the file's path), 4 an address as text,
//   5 picture bytes as the data's image, 6 the drop point (two 16-bit signed numbers),
//   7 a format of its own: the first byte is the length of its name, the rest its data.

#include "../wbfuzzseams.h"
#include "../../whiteboard/workbook/workbookfixture.h"

#include "app/core/kr.h"
#include "app/core/krdialogseam.h"
#include "whiteboard/document/document.h"
#include "whiteboard/scene/undostack.h"
#include "whiteboard/textedit/textedit.h"
#include "whiteboard/textedit/texteditcontent.h"

#include <QtCore/QFile>
#include <QtCore/QMimeData>
#include <QtCore/QTemporaryDir>
#include <QtCore/QUrl>
#include <QtGui/QClipboard>
#include <QtGui/QImage>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGraphicsSceneDragDropEvent>
#include <QtWidgets/QMessageBox>
#include <cstdint>

using namespace KR;

namespace {

QTemporaryDir *files = nullptr;
constexpr int MaxFiles = 4;

// Addresses that would make a run read devices or the kernel's files instead of the input.
bool outsideTheRun(const QUrl &url)
{
    const QString path = url.isLocalFile() ? url.toLocalFile() : url.path();
    for (const char *prefix : {"/dev", "/proc", "/sys", "/run"}) {
        if (path.startsWith(QLatin1String(prefix)))
            return true;
    }
    return false;
}

bool send(Document *slide, QEvent::Type type, QMimeData *data, const QPointF &at)
{
    QGraphicsSceneDragDropEvent e(type);
    e.setMimeData(data);
    e.setScenePos(at);
    e.setPossibleActions(Qt::CopyAction | Qt::MoveAction | Qt::LinkAction);
    e.setProposedAction(Qt::CopyAction);
    e.setAccepted(false);
    QApplication::sendEvent(slide, &e);
    return e.isAccepted();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Kept for the whole run and never destroyed: its platform objects are not leaks.
    static QApplication *app = new QApplication(*argc, *argv);
    Q_UNUSED(app);
    static AnswerInTurn seam;
    Kr::setDialogSeam(&seam);
    static AnswerSeam wbSeam;
    Q_UNUSED(wbSeam);
    files = new QTemporaryDir;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    auto *mime = new QMimeData;
    QList<QUrl> urls;
    QPointF at(100, 80);
    int fileCount = 0;
    size_t pos = 0;
    while (pos < size) {
        const uint8_t kind = data[pos++];
        if (size - pos < 2)
            break;
        size_t length = (size_t(data[pos]) << 8) | data[pos + 1];
        pos += 2;
        length = std::min(length, size - pos);
        const QByteArray bytes(reinterpret_cast<const char *>(data + pos), int(length));
        pos += length;
        switch (kind % 8) {
        case 0:
            mime->setHtml(QString::fromUtf8(bytes));
            break;
        case 1:
            mime->setText(QString::fromUtf8(bytes));
            break;
        case 2:
        case 3: {
            if (fileCount >= MaxFiles)
                break;
            const QString path = files->filePath(QStringLiteral("dropped%1").arg(fileCount++));
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
                break;
            file.write(bytes);
            file.close();
            urls << (kind % 8 == 2 ? QUrl::fromLocalFile(path) : QUrl(QStringLiteral("http://pictures.invalid") + path));
            break;
        }
        case 4: {
            const QUrl url(QString::fromUtf8(bytes));
            if (!outsideTheRun(url))
                urls << url;
            break;
        }
        case 5:
            mime->setImageData(QImage::fromData(bytes));
            break;
        case 6:
            if (bytes.size() >= 4)
                at = QPointF(qint16((uchar(bytes[0]) << 8) | uchar(bytes[1])), qint16((uchar(bytes[2]) << 8) | uchar(bytes[3])));
            break;
        case 7: {
            const int nameLength = bytes.isEmpty() ? 0 : std::min(int(uchar(bytes[0])), bytes.size() - 1);
            const QString format = QString::fromLatin1(bytes.mid(1, nameLength));
            if (!format.isEmpty())
                mime->setData(format, bytes.mid(1 + nameLength));
            break;
        }
        }
    }
    if (!urls.isEmpty())
        mime->setUrls(urls);

    {
        WorkbookWindow window;
        Workbook *book = window.newWorkbook();
        auto *slide = qobject_cast<Document *>(book->currentScene());
        if (slide) {
            send(slide, QEvent::GraphicsSceneDragEnter, mime, at);
            send(slide, QEvent::GraphicsSceneDragMove, mime, at);
            send(slide, QEvent::GraphicsSceneDrop, mime, at);
            slide->renderToPixmap();
            // The same data pasted into the slide's text editor, the way Ctrl+V reaches it.
            QApplication::clipboard()->setMimeData(mime);
            mime = nullptr; // the clipboard's now
            if (TextEdit *editor = slide->textEditor()) {
                editor->content()->paste();
                editor->html();
            }
            QApplication::clipboard()->clear();
            slide->getUndoStack()->setIndex(0);
        }
    }
    delete mime;
    // Files of this input go with it.
    for (int i = 0; i < MaxFiles; ++i)
        QFile::remove(files->filePath(QStringLiteral("dropped%1").arg(i)));
    return 0;
}
