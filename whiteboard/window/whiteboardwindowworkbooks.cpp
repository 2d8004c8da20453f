// The window's workbooks and slides: new workbooks and slides, slide duplication, tab names,
// viewer workbooks and the workbook actions.

#include "whiteboardwindow.h"

#include "slidecopy.h"
#include "whiteboardwindowform.h"
#include "workbookbar.h"

#include "whiteboard/bpmn/bpmnscene.h"
#include "whiteboard/bpmn/bpmntoolbar.h"
#include "whiteboard/colorpicker/wbdialogseam.h"
#include "whiteboard/document/document.h"
#include "whiteboard/scene/graphicsview.h"
#include "whiteboard/scene/undostack.h"
#include "whiteboard/workbook/workbook.h"
#include "whiteboard/workbook/workbookfile.h"

#include <QtCore/QStandardPaths>
#include <QtCore/QTimer>
#include <QtWidgets/QAction>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QToolBar>

namespace KR {

namespace {

// Raises a flag for the life of a scope, and lowers it on every way out.
class FlagUp
{
public:
    // Remembers the earlier value instead of assuming false, so guards can nest: when an inner one
    // ends inside a raised scope, the flag stays up until the outer one ends.
    explicit FlagUp(bool &flag) : m_flag(flag), m_was(flag) { m_flag = true; }
    ~FlagUp() { m_flag = m_was; }
    // A copy would restore the flag a second time, at the wrong moment.
    FlagUp(const FlagUp &) = delete;
    FlagUp &operator=(const FlagUp &) = delete;

private:
    // A reference, so the flag must outlive the guard.
    bool &m_flag;
    bool m_was;
};

} // namespace

// Adds the workbook through the bar and, for a local one, its first slide. Returns the workbook's
// id, or -1 without a bar.
int WhiteBoardWindow::newWorkbook(bool propagate, int workbookId, const QString &name, bool enable, bool addScene,
                                  bool notifyWorkbookBar)
{
    Q_UNUSED(propagate)
    if (!m_workbookBar)
        return -1;
    const int id = m_workbookBar->addWorkbook(name, workbookId, enable, notifyWorkbookBar);
    // Ids from ViewerIdBit up belong to viewer workbooks, which get no slide here. The bar hands
    // back an id that is already taken, so the check for slide 0 keeps an existing workbook from
    // gaining another one.
    if (id >= 0 && id < Workbook::ViewerIdBit && addScene && !scene(id, 0))
        addSlide(false, id, -1, Workbook::NormalSlide);
    return id;
}

// With no tab left this opens a workbook, which brings its own first slide; otherwise the current
// workbook gets one more slide, announced to the others.
void WhiteBoardWindow::newDocument()
{
    if (!m_workbookBar)
        return;
    if (m_workbookBar->count() == 0) {
        newWorkbook();
        return;
    }
    if (Workbook *book = m_workbookBar->currentWorkbook())
        addSlide(true, book->id(), -1, Workbook::NormalSlide);
}

// The bar updates the actions itself after a close; the call here also covers the ways out on
// which it returns early, such as a cancelled question.
void WhiteBoardWindow::closeCurrentDocument()
{
    if (!m_workbookBar)
        return;
    m_workbookBar->closeCurrentWorkbook();
    updateWorkbookActions(m_workbookBar->count() > 0);
}

void WhiteBoardWindow::addBpmnSlide()
{
    if (Workbook *book = m_workbookBar ? m_workbookBar->currentWorkbook() : nullptr)
        addSlide(true, book->id(), -1, Workbook::DiagramSlide);
}

// Creates a slide and prepares it fully before anyone hears of it: undo stack, name, size,
// selection mode and diagram tools first, then the tab text and the announcement. Returns null
// without a bar, for an id already in use, or when the bar makes no slide.
GraphicsScene *WhiteBoardWindow::addSlide(bool propagate, int workbookId, int slideId, int kind)
{
    if (!m_workbookBar)
        return nullptr;
    // Up until the method returns, so text changes in the scale box do not set a zoom on a slide
    // while the new one is coming in.
    FlagUp switching(m_switchingSlide);
    if (slideId >= 0 && scene(workbookId, slideId))
        return nullptr;
    GraphicsScene *slide = m_workbookBar->addSlide(workbookId, slideId, kind);
    if (!slide)
        return nullptr;
    slide->getUndoStack()->setActive();
    GraphicsView *view = slide->firstView();
    // Named before the tab text is set further down, because that text is taken from the view's
    // name.
    if (view && workbookId >= Workbook::ViewerIdBit) {
        view->setName(tr("Shared Slide"));
        SlotEmitDebugLogMessage(QStringLiteral("WB: Shared Slide %1 opened for the presenter's slide").arg(slide->slideId()),
                                true);
    }
    slide->setSceneRect(QRectF(QPointF(0, 0), QSizeF(defaultCanvasSize())));
    if (auto *normal = qobject_cast<Document *>(slide))
        normal->setSelectionMode(true);
    if (auto *diagram = qobject_cast<BpmnScene *>(slide)) {
        if (BpmnToolBar *bar = diagram->toolBar()) {
            // The diagram tools show in the window while their slide is current; the slide's
            // view deletes them with the slide.
            addToolBar(Qt::LeftToolBarArea, bar);
            bar->show();
            m_bpmnToolBar = bar;
        }
    }
    if (view)
        m_workbookBar->setSlideName(workbookId, slide->sceneId(), view->name(), false);
    // A slide made while m_duplicating is up is not announced from here, even when propagate asks
    // for it.
    if (propagate && !m_duplicating)
        announceSlide(workbookId, slide);
    updateActions();
    return slide;
}

// Counts up from 2 to the first name no tab carries: with Plan and Plan(2) present, the copy of
// Plan becomes Plan(3). Without a workbook there is nothing to clash with and the result ends in
// (2).
QString WhiteBoardWindow::duplicateName(Workbook *source, const QString &base) const
{
    QStringList tabs;
    for (int i = 0; source && i < source->count(); ++i)
        tabs << source->slideTabText(i);
    int n = 2;
    QString name = base + QStringLiteral("(%1)").arg(n);
    while (tabs.contains(name))
        name = base + QStringLiteral("(%1)").arg(++n);
    return name;
}

// Copies a slide into newWorkbookId, or into its own workbook when that is -1. A shared workbook
// may be the source but not the target. run() returns true once the copy is complete; until then
// the rest is queued in the event loop.
void WhiteBoardWindow::duplicateSlide(int workbookId, int slideId, int newWorkbookId, int undoIndex,
                                      const QString &newName, int currentUndoIndex)
{
    const int target = newWorkbookId == -1 ? workbookId : newWorkbookId;
    Document *source = document(workbookId, slideId);
    Workbook *targetBook = workbookById(target);
    if (!source || !workbookById(workbookId) || !targetBook || targetBook->isSharedWorkbook())
        return;
    // A slide of up to some thousand commands is copied at once; a larger one goes on in parts
    // between the window's other work.
    auto *copy = new SlideCopy(*this, source, workbookId, target, undoIndex, newName, currentUndoIndex);
    if (copy->run(m_slideCopyFirstUnits, m_slideCopyPartNs)) {
        // Nothing else points to the copy yet, so it can be deleted on the spot.
        delete copy;
        return;
    }
    m_slideCopies.append(copy);
    // The copy is the timer's context object: if it is deleted first, the pending call is dropped
    // and never touches a dead pointer.
    QTimer::singleShot(0, copy, [this, copy] { continueSlideCopy(copy); });
}

// Does one part and queues itself again until run() reports the end. Each part goes back to the
// event loop, so input and painting get their turn in between.
void WhiteBoardWindow::continueSlideCopy(SlideCopy *copy)
{
    if (!copy->run(1, m_slideCopyPartNs)) {
        QTimer::singleShot(0, copy, [this, copy] { continueSlideCopy(copy); });
        return;
    }
    m_slideCopies.removeAll(copy);
    // This runs in a call whose context is the copy itself, so the deletion waits for the event
    // loop.
    copy->deleteLater();
}

// True for the slide a running copy is still building. The list holds guarded pointers, so a copy
// deleted meanwhile reads as null and is passed over.
bool WhiteBoardWindow::isBeingCopied(const GraphicsScene *slide) const
{
    for (const QPointer<SlideCopy> &copy : m_slideCopies)
        if (slide && copy && copy->building() == slide)
            return true;
    return false;
}

void WhiteBoardWindow::duplicateCurrentSlide()
{
    Document *slide = currentDocument();
    Workbook *book = m_workbookBar ? m_workbookBar->currentWorkbook() : nullptr;
    if (slide && book)
        duplicateSlide(book->id(), slide->sceneId(), -1, -1, QString(), -1);
}

// Removes the star before adding it again, so repeated calls do not pile them up: Plan* stays
// Plan* while the workbook is modified and becomes Plan once it is not.
void WhiteBoardWindow::setWorkbookName()
{
    if (!m_workbookBar || !m_workbookBar->isVisible())
        return;
    const int index = m_workbookBar->currentIndex();
    QString text = m_workbookBar->tabText(index);
    text.remove(QLatin1Char('*'));
    if (m_workbookBar->isModifiedAt(index))
        text += QLatin1Char('*');
    m_workbookBar->setWorkbookTabText(index, text);
}

void WhiteBoardWindow::setWorkbookName(int workbookId)
{
    Workbook *book = workbookById(workbookId);
    // A viewer workbook whose tab is hidden has no index, and so no text to set.
    const int index = book ? m_workbookBar->indexOf(book) : -1;
    if (index < 0)
        return;
    QString text = m_workbookBar->tabText(index);
    text.remove(QLatin1Char('*'));
    if (book->isModified())
        text += QLatin1Char('*');
    m_workbookBar->setWorkbookTabText(index, text);
}

void WhiteBoardWindow::setWorkbookName(IKR_Workbook *workbook)
{
    if (workbook)
        setWorkbookName(workbook->id());
}

void WhiteBoardWindow::setSlideName(int workbookId, int slideId, const QString &name, bool markModified)
{
    if (m_workbookBar)
        m_workbookBar->setSlideName(workbookId, slideId, name, markModified);
}

// Switches the actions, tool bars and menus that need a workbook, and replaces the last local one
// when it is gone. That replacement is added with the notification off, or the bar would call back
// into this method. Does nothing while the window closes, so no new workbook appears then.
void WhiteBoardWindow::updateWorkbookActions(bool hasWorkbooks)
{
    if (m_closing || !m_formBuilt)
        return;
    WhiteBoardWindowForm *ui = m_ui.get();
    for (QAction *action : {ui->actionClose, ui->actionSet_Canvas_Size, ui->actionSave, ui->actionSaveAs,
                            ui->actionPrint_Slide})
        action->setEnabled(hasWorkbooks);
    for (QWidget *piece : std::initializer_list<QWidget *>{ui->viewToolBar, ui->editToolbar, ui->shapeToolbar,
                                                            ui->menuDocument, ui->menuObjects})
        piece->setEnabled(hasWorkbooks);
    ui->menuView->setEnabled(true);
    ui->menu_Settings->setEnabled(true);
    // The window always keeps a local workbook: the last one closed (a hidden viewer workbook
    // does not count) is replaced at once.
    if (!hasWorkbooks || (m_workbookBar && m_workbookBar->count() == 1 && m_workbookBar->hasViewerWorkbook()))
        newWorkbook(true, -1, QStringLiteral("workbook"), true, true, false);
}

// Makes the workbook current first, because saveCurrentDocument works on the current one; it stays
// current afterwards. removeWorkbook relies on the result: after false it keeps the workbook open.
bool WhiteBoardWindow::saveDocument(int workbookId)
{
    Workbook *book = workbookById(workbookId);
    if (!book || book->isSharedWorkbook() || !m_workbookBar)
        return false;
    m_workbookBar->setCurrentWorkbook(workbookId);
    return saveCurrentDocument(false);
}

// Brings the window in line with the slide now shown: tools, undo stack and zoom entry. Changes
// during a deletion are ignored, since the bar is then between two states and a presenter's
// deleteWorkbook sends the remaining slide itself.
void WhiteBoardWindow::tabChanged(IKR_Workbook *workbook, GraphicsScene *document)
{
    if (!document || (m_workbookBar && m_workbookBar->isDeletingWorkbook()))
        return;
    sendOnTabChange(workbook ? workbookById(workbook->id()) : nullptr, document);
    // Null for a slide that is no Document. editSlideChanged is still called with it, while the
    // pointing is reapplied only for a real one.
    Document *slide = qobject_cast<Document *>(document);
    {
        // The inner block ends the guard early, so the flag is back at its earlier value before
        // the pointing, the actions and the signal.
        FlagUp switching(m_switchingSlide);
        // The diagram tools belong to a diagram slide; a normal slide has its own.
        if (m_bpmnToolBar)
            m_bpmnToolBar->hide();
        editSlideChanged(slide);
        document->getUndoStack()->setActive();
        showSlideZoom(document);
    }
    if (slide && isPresenter())
        reapplyPointing(slide);
    updateActions();
    emit SignalCurrentWorkbookChanged();
    Q_UNUSED(workbook)
}

void WhiteBoardWindow::setCurrentDocument(int workbookId, int slideId)
{
    if (!m_workbookBar)
        return;
    m_workbookBar->showSlide(workbookId, slideId);
    emit SignalCurrentHostSlideChanged();
}

// --- Viewer workbooks ---------------------------------------------------------------------------------

void WhiteBoardWindow::showViewerWorkbook(bool visible, int workbookId)
{
    // Hiding removes all viewer workbooks, whatever id was passed.
    if (!visible) {
        removeViewerWorkbooks();
        return;
    }
    // The presenter has no mirror of its own workbooks.
    if (!m_workbookBar || workbookId < Workbook::ViewerIdBit || isPresenter())
        return;
    // Opened without a slide and with enable off, which makes the bar hide the tabs of other
    // viewer workbooks. An id that is already open is left alone.
    if (!workbookById(workbookId))
        newWorkbook(false, workbookId, QStringLiteral("Shared Whiteboard"), false, false, true);
}

// Only a shared workbook goes: if the id belongs to a local one, nothing happens and the user's
// work stays.
void WhiteBoardWindow::removeViewerWorkbook(int workbookId)
{
    Workbook *book = workbookById(workbookId);
    if (book && book->isSharedWorkbook()) {
        m_workbookBar->deleteWorkbook(book);
        updateWorkbookActions(m_workbookBar->count() > 0);
    }
}

void WhiteBoardWindow::removeViewerWorkbooks()
{
    if (!m_workbookBar)
        return;
    m_workbookBar->deleteViewerWorkbooks();
    updateWorkbookActions(m_workbookBar->count() > 0);
    emit SignalPresenterChanged(false);
}

void WhiteBoardWindow::emitPresenterChanged(bool on)
{
    emit SignalPresenterChanged(on);
}

void WhiteBoardWindow::removeViewerSlide(int workbookId, int slideId)
{
    Workbook *book = workbookById(workbookId);
    if (book && book->isSharedWorkbook())
        book->removeSlide(slideId);
}

// An empty name is ignored, so the slide keeps the one it has.
void WhiteBoardWindow::setViewerSlideName(const QString &name)
{
    Document *slide = m_workbookBar ? m_workbookBar->viewerCurrentDocument() : nullptr;
    if (slide && slide->firstView() && !name.isEmpty())
        slide->firstView()->setName(name);
}

void WhiteBoardWindow::setViewerWorkbookName(const QString &name)
{
    // The presenter's workbook name travels with the shared slide (for copies and saves); the
    // viewer's tab keeps its own name, so it is never mistaken for a local workbook of that name.
    Document *slide = m_workbookBar ? m_workbookBar->viewerCurrentDocument() : nullptr;
    if (slide && !name.isEmpty())
        slide->setViewerWorkbookName(name);
}

} // namespace KR
