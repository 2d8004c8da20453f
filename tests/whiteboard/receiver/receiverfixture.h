/*
 * Stands in for the window and the question boxes that receiver code talks to. Requests are
 * written as text lines to one list in the order they come, and those that create slides or
 * workbooks also change a map of books, so later lookups see the result. Tests prepare slides with
 * makeSlide, run the receiver, then compare the lines or inspect the documents.
 */
#pragma once
// A whiteboard window with real slides in any number of workbooks that records what the receiver
// asks of it, and a receiver test dialog seam that answers question boxes with a chosen button.

#include "../scene/slidefixture.h"

#include "whiteboard/document/document.h"
#include "whiteboard/receiver/wbpastecallback.h"
#include "whiteboard/receiver/whiteboardnetworkcallback.h"
#include "whiteboard/scene/undostack.h"

#include "app/core/kr.h"
#include "app/core/krdialogseam.h"

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QMessageBox>
#include <map>

// Presses the button with that text in every question box; records the box texts.
struct ButtonSeam : KrDialogSeam
{
    // Compared with the button's whole text, including a mnemonic ampersand if it has one. Without
    // a match nothing is clicked.
    QString press;
    // Holds window titles, not message bodies, from both exec and show, in the order the boxes
    // came.
    QStringList texts;
    int exec(QMessageBox *box) override
    {
        texts << box->windowTitle();
        for (QAbstractButton *b : box->buttons()) {
            if (b->text() == press)
                b->click();
        }
        // The result is 0 whichever button was pressed, so the choice reaches the caller only
        // through the effects of the click.
        return 0;
    }
    void show(QMessageBox *box) override { texts << box->windowTitle(); }
};

class ReceiverWhiteBoard : public KR::SharedWhiteBoard
{
public:
    // Member order matters: slides are destroyed before workbook, and the documents were given a
    // raw pointer to that workbook.
    struct Book {
        std::unique_ptr<TestWorkbook> workbook;
        std::map<int, std::unique_ptr<KR::Document>> slides;
    };

    // Destroys the documents, which were constructed with this window, while the other members
    // still exist. Left to member destruction, books would go last because it is declared first.
    ~ReceiverWhiteBoard() override { books.clear(); }

    // A workbook (shared: a viewer workbook) and a slide of 400 x 300 in it.
    KR::Document *makeSlide(int workbookId, int slideId, bool shared = false)
    {
        Book &b = books[workbookId];
        // Only the call that creates the workbook applies shared; for a workbook that already
        // exists the argument has no effect.
        if (!b.workbook) {
            b.workbook = std::make_unique<TestWorkbook>(workbookId);
            b.workbook->shared = shared;
        }
        auto doc = std::make_unique<KR::Document>(this, b.workbook.get(), slideId);
        doc->setSceneRect(0, 0, 400, 300);
        KR::Document *out = doc.get();
        // A second call with the same ids replaces the earlier document and destroys it, so
        // pointers to it from before become invalid.
        b.slides[slideId] = std::move(doc);
        return out;
    }
    KR::Document *doc(int workbookId, int slideId) const
    {
        return qobject_cast<KR::Document *>(scene(workbookId, slideId));
    }

    KR::IKR_Workbook *workbook(int id) const override
    {
        auto it = books.find(id);
        return it == books.end() ? nullptr : it->second.workbook.get();
    }
    KR::GraphicsScene *scene(int workbookId, int slideId) const override
    {
        auto it = books.find(workbookId);
        if (it == books.end())
            return nullptr;
        auto s = it->second.slides.find(slideId);
        return s == it->second.slides.end() ? nullptr : s->second.get();
    }
    // Null until setCurrentDocument has named a slide that exists in books; the starting pair
    // -100, -100 normally matches none.
    KR::GraphicsScene *currentScene() const override { return scene(current.first, current.second); }
    KR::WbNetworkImpl *activeNetwork() const override { return network; }
    void SlotEmitDebugLogMessage(const QString &text, bool debug) override
    {
        if (debug)
            debugLog << text;
        else
            log << text;
    }

    // Stores the ids without checking that such a slide exists.
    void setCurrentDocument(int workbookId, int slideId) override
    {
        current = {workbookId, slideId};
        calls << QStringLiteral("current %1 %2").arg(workbookId).arg(slideId);
    }
    // Hiding is only recorded and the workbook stays in books. Showing creates a shared workbook
    // if the id is new and otherwise keeps the present one. Flags are written as 1 or 0: (true, 7)
    // gives "showViewer 1 7".
    void showViewerWorkbook(bool visible, int workbookId) override
    {
        calls << QStringLiteral("showViewer %1 %2").arg(visible).arg(workbookId);
        if (visible && !books.count(workbookId)) {
            Book &b = books[workbookId];
            b.workbook = std::make_unique<TestWorkbook>(workbookId);
            b.workbook->shared = true;
        }
    }
    KR::GraphicsScene *addSlide(bool, int workbookId, int slideId, int kind) override
    {
        calls << QStringLiteral("addSlide %1 %2 %3").arg(workbookId).arg(slideId).arg(kind);
        // Refuses an unknown workbook or a slide id already taken, so an existing document is
        // never replaced by this route. The refused request has been recorded by then.
        if (!books.count(workbookId) || scene(workbookId, slideId))
            return nullptr;
        return makeSlide(workbookId, slideId);
    }
    int newWorkbook(bool, int, const QString &name, bool, bool, bool) override
    {
        // Ids count up from 50 without a look at books, so a test's own workbooks should keep to
        // other ids. The first call returns 50, the next 51.
        const int id = nextWorkbookId++;
        books[id].workbook = std::make_unique<TestWorkbook>(id);
        calls << QStringLiteral("newWorkbook %1 %2").arg(name).arg(id);
        return id;
    }
    void removeViewerWorkbook(int id) override
    {
        calls << QStringLiteral("removeViewerWorkbook %1").arg(id);
        // Destroys the workbook with its slides; the two removals below only record the request
        // and leave books as it is.
        books.erase(id);
    }
    void removeViewerWorkbooks() override { calls << QStringLiteral("removeViewerWorkbooks"); }
    void removeViewerSlide(int workbookId, int slideId) override
    {
        calls << QStringLiteral("removeViewerSlide %1 %2").arg(workbookId).arg(slideId);
    }
    void setGuestPointersAllowed(bool on) override { calls << QStringLiteral("guestPointers %1").arg(on); }
    void setHistoryVisibility(bool on) override { calls << QStringLiteral("history %1").arg(on); }
    void emitPresenterChanged(bool on) override { calls << QStringLiteral("presenterChanged %1").arg(on); }
    void SignalWhiteboardPresentationStarted(bool on) override { calls << QStringLiteral("started %1").arg(on); }
    void SignalWhiteBoardForceGrantPresentation() override { calls << QStringLiteral("grant"); }
    void setViewerSlideName(const QString &n) override { calls << QStringLiteral("slideName ") + n; }
    void setViewerWorkbookName(const QString &n) override { calls << QStringLiteral("workbookName ") + n; }
    void duplicateSharedSlide(const QString &s, const QString &w) override
    {
        // The two-argument form of arg fills both places in one pass, so a "%2" inside s is kept
        // as text.
        calls << QStringLiteral("duplicate %1 %2").arg(s, w);
    }
    void duplicateSharedSlideAt(int wb, int slide, const QString &s, const QString &w) override
    {
        calls << QStringLiteral("duplicateAt %1 %2 %3 %4").arg(wb).arg(slide).arg(s, w);
    }
    void clearPointers(bool all) override { calls << QStringLiteral("clearPointers %1").arg(all); }
    void stopPointing() override { calls << QStringLiteral("stopPointing"); }
    void callStateChanged(quint32 state) override { calls << QStringLiteral("callState %1").arg(state); }
    // Keeps only the number of entries in the map, not their content.
    void helloAnswerReceived(const QVariantMap &m) override { calls << QStringLiteral("hello %1").arg(m.size()); }
    void showLiveText(int wb, int slide, int textId, const QPointF &p, const QString &, bool open, const QString &,
                      bool, const QRectF &r, const QString &html, double tab) override
    {
        // Records the size of r but not its position. Workbook 3, slide 1, text 7 at (10, 20),
        // open, 40 by 30, html "a" and tab 4 give "liveText 3 1 7 10,20 1 40x30 a 4".
        calls << QStringLiteral("liveText %1 %2 %3 %4,%5 %6 %7x%8 %9 %10")
                     .arg(wb)
                     .arg(slide)
                     .arg(textId)
                     .arg(p.x())
                     .arg(p.y())
                     .arg(open)
                     .arg(r.width())
                     .arg(r.height())
                     .arg(html)
                     .arg(tab);
    }
    bool confirmOpenUrl(const QString &url) override
    {
        calls << QStringLiteral("confirm ") + url;
        // Set agreeToOpen to false to play a user who declines.
        return agreeToOpen;
    }
    void openUrl(const QString &url, bool forEveryone) override
    {
        calls << QStringLiteral("open %1 %2").arg(url).arg(forEveryone);
    }

    // Owns all workbooks and slides. Inserting into a std::map leaves references to its elements
    // valid, so a Book reference survives the adding of other books.
    std::map<int, Book> books;
    std::pair<int, int> current{-100, -100};
    // Not owned. It stays null until a test sets it, and activeNetwork returns it as it is.
    KR::WbNetworkImpl *network = nullptr;
    QStringList calls;
    QStringList log;
    QStringList debugLog;
    bool agreeToOpen = true;
    int nextWorkbookId = 50;
};

inline int viewerId(int workbookId)
{
    // Flips a single high bit, so the function is its own inverse: 3 becomes 0x10000003, and
    // applying it again gives 3.
    return workbookId ^ 0x10000000;
}
