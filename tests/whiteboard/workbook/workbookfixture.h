#pragma once
// A whiteboard window that holds real workbooks by id, the way the window's workbook bar does,
// and a dialog seam that answers every dialog at once from a queue.

#include "whiteboard/colorpicker/wbdialogseam.h"
#include "whiteboard/scene/graphicsscene.h"
#include "whiteboard/scene/graphicsview.h"
#include "whiteboard/scene/sharedwhiteboard.h"
#include "whiteboard/workbook/workbook.h"

#include <QtWidgets/QDialog>
#include <QtWidgets/QInputDialog>
#include <map>
#include <memory>

class WorkbookWindow : public KR::SharedWhiteBoard
{
public:
    WorkbookWindow() { setDefaultCanvasSize(QSize(640, 480)); }
    ~WorkbookWindow() override { books.clear(); }

    // A workbook with its first slide; -1 takes the next free id.
    KR::Workbook *newWorkbook(int id = -1, bool viewer = false, bool withSlide = true)
    {
        if (id < 0)
            id = books.empty() ? 0 : books.rbegin()->first + 1;
        auto book = std::make_unique<KR::Workbook>(nullptr, this, id, QStringLiteral("workbook%1").arg(id + 1), viewer);
        KR::Workbook *raw = book.get();
        books[id] = std::move(book);
        if (withSlide)
            raw->addSlide(-1, KR::Workbook::NormalSlide);
        current = raw;
        return raw;
    }
    KR::Workbook *book(int id) const
    {
        auto it = books.find(id);
        return it == books.end() ? nullptr : it->second.get();
    }

    KR::IKR_Workbook *workbook(int id) const override { return book(id); }
    KR::GraphicsScene *scene(int workbookId, int slideId) const override
    {
        KR::Workbook *b = book(workbookId);
        return b ? b->sceneById(slideId) : nullptr;
    }
    KR::GraphicsScene *currentScene() const override { return current ? current->currentScene() : nullptr; }
    void setSlideName(int workbookId, int slideId, const QString &name, bool markModified) override
    {
        if (KR::Workbook *b = book(workbookId))
            b->setSlideName(slideId, name, markModified);
    }
    void sendRemoveSlide(int workbookId, int slideId) override { removals << qMakePair(workbookId, slideId); }
    void duplicateSlide(int workbookId, int slideId, int, int, const QString &, int) override
    {
        duplicates << qMakePair(workbookId, slideId);
    }
    QString currentWorkbookName() const override { return currentName; }

    // What the receiver asks when a file or a presenter brings a workbook. The file's own slides
    // follow, so the new workbook starts without one.
    int newWorkbook(bool, int, const QString &, bool, bool, bool) override
    {
        return newWorkbook(-1, false, false)->id();
    }
    void showViewerWorkbook(bool visible, int workbookId) override
    {
        if (visible && !book(workbookId))
            newWorkbook(workbookId, true, false);
    }
    KR::GraphicsScene *addSlide(bool, int workbookId, int slideId, int kind) override
    {
        KR::Workbook *b = book(workbookId);
        if (!b || b->sceneById(slideId))
            return nullptr;
        KR::GraphicsScene *slide = b->addSlide(slideId, kind);
        if (slide)
            slide->setSceneRect(QRectF(QPointF(0, 0), defaultCanvasSize()));
        return slide;
    }

    std::map<int, std::unique_ptr<KR::Workbook>> books;
    KR::Workbook *current = nullptr;
    QList<QPair<int, int>> removals;
    QList<QPair<int, int>> duplicates;
    QString currentName;
};

// Answers dialogs in turn: a message box gets the button, an input dialog the text as well.
class AnswerSeam : public KR::WbDialogSeam
{
public:
    AnswerSeam() { KR::WbDialogSeam::setInstance(this); }
    ~AnswerSeam() override { KR::WbDialogSeam::setInstance(nullptr); }
    int exec(QDialog *dialog) override
    {
        titles << dialog->windowTitle();
        if (auto *input = qobject_cast<QInputDialog *>(dialog))
            input->setTextValue(text);
        return answers.isEmpty() ? QDialog::Rejected : answers.takeFirst();
    }

    QList<int> answers;
    QString text;
    QStringList titles;
};
