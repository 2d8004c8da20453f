// Feeds arbitrary message streams to the meeting's receiver the way a presenter's packets reach
// it: workbook and slide infos make viewer workbooks and slides, commands build items and undo
// commands on them, and undo indexes, pictures, links, pointers, live text and generic maps act
// on what is there. Nothing asks the user: question boxes are answered at once.

#include "../wbfuzzseams.h"
#include "../wbnomedia.h"
#include "whiteboard/document/document.h"
#include "whiteboard/media/movie.h"
#include "whiteboard/media/moviemedia.h"
#include "whiteboard/network/wbsave2array.h"
#include "whiteboard/receiver/whiteboardnetworkcallback.h"
#include "whiteboard/scene/ikr_workbook.h"
#include "whiteboard/scene/sharedwhiteboard.h"
#include "whiteboard/scene/undostack.h"
#include "whiteboard/scene/wbimagestore.h"

#include "app/core/kr.h"
#include "app/core/krdialogseam.h"

#include <QtNetwork/QNetworkProxy>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QWidget>
#include <cstdint>
#include <map>
#include <memory>

using namespace KR;

namespace {

class Book : public IKR_Workbook
{
public:
    explicit Book(int id)
        : m_id(id)
        , m_store(this, id)
    {
    }
    int id() const override { return m_id; }
    WbImageStore *imageStore() override { return &m_store; }
    bool isSharedWorkbook() const override { return true; }
    QMultiMap<int, int> imageUsage() const override { return {}; }

private:
    int m_id;
    WbImageStore m_store;
};

// A window of viewer workbooks; a few workbooks and slides at most, as a real window would
// have for one presenter.
class Window : public SharedWhiteBoard
{
public:
    struct Entry {
        std::unique_ptr<Book> book;
        std::map<int, std::unique_ptr<Document>> slides;
    };
    ~Window() override { books.clear(); }

    IKR_Workbook *workbook(int id) const override
    {
        auto it = books.find(id);
        return it == books.end() ? nullptr : it->second.book.get();
    }
    GraphicsScene *scene(int workbookId, int slideId) const override
    {
        auto it = books.find(workbookId);
        if (it == books.end())
            return nullptr;
        auto s = it->second.slides.find(slideId);
        return s == it->second.slides.end() ? nullptr : s->second.get();
    }
    void SlotEmitDebugLogMessage(const QString &, bool) override {}
    void showViewerWorkbook(bool visible, int id) override
    {
        if (!visible) {
            books.erase(id);
        } else if (!books.count(id) && books.size() < 4) {
            books[id].book = std::make_unique<Book>(id);
        }
    }
    void removeViewerWorkbook(int id) override { books.erase(id); }
    void removeViewerSlide(int workbookId, int slideId) override
    {
        auto it = books.find(workbookId);
        if (it != books.end())
            it->second.slides.erase(slideId);
    }
    GraphicsScene *addSlide(bool, int workbookId, int slideId, int) override
    {
        auto it = books.find(workbookId);
        if (it == books.end() || it->second.slides.count(slideId) || it->second.slides.size() >= 4)
            return nullptr;
        auto doc = std::make_unique<Document>(this, it->second.book.get(), slideId);
        doc->setSceneRect(0, 0, 320, 240);
        Document *out = doc.get();
        it->second.slides[slideId] = std::move(doc);
        return out;
    }
    bool confirmOpenUrl(const QString &) override { return true; }

    std::map<int, Entry> books;
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Kept for the whole run and never destroyed: its platform objects are not leaks.
    static QApplication *app = new QApplication(*argc, *argv);
    Q_UNUSED(app);
    static AnswerInTurn seam;
    Kr::setDialogSeam(&seam);
    Movie::setMediaFactory([] { return new NoMedia; });
    // A video link in an input makes its movie ask the video service: nothing leaves this machine.
    QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), 9));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    Window window;
    WhiteboardNetworkCallback receiver(&window, true, -1, -1);
    // Presenter workbook 0, slide 0 exists from the start, so that short inputs reach commands.
    window.showViewerWorkbook(true, 0x10000000);
    window.addSlide(false, 0x10000000, 0, 0);
    WbSave2Array array(nullptr, bytes);
    array.setReadCallback(&receiver);
    array.read();
    // Walk every slide's history both ways: undo and redo must survive what was built.
    for (auto &book : window.books) {
        for (auto &slide : book.second.slides) {
            UndoStack *stack = slide.second->getUndoStack();
            const int index = stack->index();
            stack->setIndex(0);
            stack->setIndex(index);
        }
    }
    return 0;
}
