/*
 * Keeps the workbooks in a map by id and shows them as tabs, and the two need not agree: a viewer
 * workbook whose tab is hidden stays in the map and stays alive. Lookups by id therefore go
 * through the map, lookups by index through the tabs. A close request runs through removeWorkbook,
 * which asks about unsaved changes, and then deleteWorkbook, which takes away tab, map entry and
 * object together. A change of tab goes through workbookTabChanged to the window, which sets its
 * tools for the new slide.
 */
#include "workbookbar.h"

#include "whiteboardwindow.h"

#include "whiteboard/colorpicker/wbdialogseam.h"
#include "whiteboard/document/document.h"
#include "whiteboard/scene/graphicsscene.h"
#include "whiteboard/workbook/workbook.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QStandardPaths>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QTabBar>

namespace KR {

WorkbookBar::WorkbookBar(WhiteBoardWindow *owner)
    : QTabWidget(nullptr)
    , m_owner(owner)
{
    setUsesScrollButtons(true);
    // The user can drag tabs, so an index holds only for the moment; whatever must last refers to
    // a workbook by id.
    setMovable(true);
    setTabsClosable(true);
    connect(this, &QTabWidget::tabCloseRequested, this, qOverload<int>(&WorkbookBar::removeWorkbook));
    connect(this, &QTabWidget::currentChanged, this, &WorkbookBar::workbookTabChanged);
    setDocumentMode(false);
    tabBar()->setDrawBase(true);
    tabBar()->setAutoFillBackground(true);
    setAutoFillBackground(true);
}

// Deletes the workbooks while the bar and its map are still whole, those without a tab included.
WorkbookBar::~WorkbookBar()
{
    deleteAllWorkbooks();
}

// Adds a workbook and makes it current; an id of -1 asks for the next free one. The plain name
// "workbook" gets a number from the id, so id 0 shows as workbook1. Returns the id, not the tab
// index.
int WorkbookBar::addWorkbook(const QString &name, int workbookId, bool enable, bool notifyWindow)
{
    if (workbookId == -1)
        workbookId = nextWorkbookId();
    if (Workbook *existing = workbook(workbookId)) {
        // An id that is taken keeps its workbook; asking twice must not leak or replace it.
        setCurrentWidget(existing);
        return workbookId;
    }
    const QString text = name == QLatin1String("workbook") ? QStringLiteral("workbook%1").arg(workbookId + 1) : name;
    auto *book = new Workbook(this, m_owner, workbookId, text, !enable);
    // Entered before the tab is added, because the change of tab can already lead to lookups by
    // id.
    m_workbooks[workbookId] = book;
    // The new workbook has no tab yet, so this hides only those of earlier viewer workbooks.
    if (!enable)
        hideViewerTabs();
    setCurrentIndex(addTab(book, text));
    if (notifyWindow && m_owner)
        m_owner->updateWorkbookActions(true);
    return workbookId;
}

// Takes over a finished workbook: from here on the bar deletes it. Unlike addWorkbook it returns
// the tab index and leaves the choice of the current tab alone.
int WorkbookBar::insertWorkbook(Workbook *book)
{
    // A taken id keeps its workbook, as in addWorkbook: the other one would lose its entry.
    if (!book || workbook(book->id()))
        return -1;
    m_workbooks[book->id()] = book;
    return addTab(book, book->name());
}

// Forced, so a shared workbook closes as well; the question about unsaved changes is still asked.
// Without a current tab the result is 0.
int WorkbookBar::closeCurrentWorkbook()
{
    return removeWorkbook(currentIndex(), true);
}

void WorkbookBar::hideViewerTabs()
{
    // Runs from the end, since each removal shifts the tabs behind it. removeTab does not delete
    // the page, so the workbook lives on in the map.
    for (int i = count() - 1; i >= 0; --i) {
        Workbook *book = workbookAt(i);
        if (book && book->isSharedWorkbook())
            removeTab(i);
    }
}

// Closes the workbook at a tab after asking about unsaved changes, and returns whether it is gone.
// Cancel leaves everything as it was, and a save that fails keeps the workbook open. A shared
// workbook closes only when forced.
bool WorkbookBar::removeWorkbook(int index, bool forceClose)
{
    Workbook *book = workbookAt(index);
    if (!book)
        return false;
    if (book->isSharedWorkbook() && !forceClose)
        return false;
    bool closed = true;
    if (book->isModified()) {
        QWidget *parent = m_owner && m_owner->qmlView() ? m_owner->qmlView()->parentWidget() : nullptr;
        QMessageBox box(QMessageBox::Warning, tr("Close workbook"),
                        tr("You will lose all unsaved changes if the workbook is closed.\n"
                           "Do you want to save the workbook?"),
                        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
        box.setDefaultButton(QMessageBox::Save);
        const int answer = WbDialogSeam::instance()->exec(&box);
        if (answer == QMessageBox::Save)
            // The workbook is named by id: the tab asked about may no longer be current.
            closed = m_owner && m_owner->saveDocument(book->id());
        else if (answer == QMessageBox::Discard)
            moveAutosaveAside(book);
        else
            return false;
    }
    if (closed) {
        // Sent while the workbook still exists, as the next step deletes it.
        book->sendRemoveWorkbook();
        deleteWorkbook(book);
    }
    if (m_owner)
        m_owner->updateWorkbookActions(count() > 0);
    return closed;
}

void WorkbookBar::moveAutosaveAside(const Workbook *book)
{
    // A round still being written would put the file back after it was moved aside.
    if (auto *window = dynamic_cast<WhiteBoardWindow *>(book->owner()))
        window->finishAutosave();
    const QString autosave = WhiteBoardWindow::autosavePath(book);
    if (QFile::exists(autosave)) {
        // QFile::rename does not overwrite, so an older backup has to go first.
        QFile::remove(autosave + QStringLiteral(".bak"));
        QFile::rename(autosave, autosave + QStringLiteral(".bak"));
    }
}

// Every removal of a workbook ends here. The tab goes first, then the map entry, whose id is read
// from the workbook, and the object last. While m_deleting is up the window ignores changes of
// tab, so a presenter's new current slide is sent from here.
void WorkbookBar::deleteWorkbook(Workbook *book)
{
    if (!book)
        return;
    m_deleting = true;
    const int index = indexOf(book);
    if (index >= 0)
        removeTab(index);
    m_workbooks.erase(book->id());
    delete book;
    if (count() > 0 && m_owner && m_owner->isPresenter())
        m_owner->sendSlide(currentWorkbook(), currentDocument());
    m_deleting = false;
}

void WorkbookBar::deleteWorkbook(int workbookId)
{
    deleteWorkbook(workbook(workbookId));
}

// Takes the first entry until none is left, as deleteWorkbook erases from the map and would break
// an iterator held across the call.
void WorkbookBar::deleteAllWorkbooks()
{
    while (!m_workbooks.empty())
        deleteWorkbook(m_workbooks.begin()->second);
}

void WorkbookBar::deleteViewerWorkbooks()
{
    // Walks over a copy of the ids for the same reason: the map shrinks during the loop.
    for (int id : workbookIds()) {
        Workbook *book = workbook(id);
        if (book && book->isSharedWorkbook())
            deleteWorkbook(book);
    }
}

Workbook *WorkbookBar::workbook(int workbookId) const
{
    auto it = m_workbooks.find(workbookId);
    return it == m_workbooks.end() ? nullptr : it->second;
}

QList<int> WorkbookBar::workbookIds() const
{
    QList<int> ids;
    for (const auto &entry : m_workbooks)
        ids << entry.first;
    return ids;
}

// An index out of range, such as -1 with no tab, gives a null widget and so a null workbook;
// callers rely on this instead of checking the index.
Workbook *WorkbookBar::workbookAt(int index) const
{
    return qobject_cast<Workbook *>(widget(index));
}

Workbook *WorkbookBar::currentWorkbook() const
{
    return workbookAt(currentIndex());
}

Document *WorkbookBar::currentDocument() const
{
    Workbook *book = currentWorkbook();
    return book ? book->currentDocument() : nullptr;
}

GraphicsScene *WorkbookBar::currentScene() const
{
    Workbook *book = currentWorkbook();
    return book ? book->currentScene() : nullptr;
}

Document *WorkbookBar::document(int workbookId, int slideId) const
{
    Workbook *book = workbook(workbookId);
    return book ? book->documentById(slideId) : nullptr;
}

GraphicsScene *WorkbookBar::scene(int workbookId, int slideId) const
{
    Workbook *book = workbook(workbookId);
    return book ? book->sceneById(slideId) : nullptr;
}

int WorkbookBar::currentSlideId() const
{
    Document *slide = currentDocument();
    return slide ? slide->sceneId() : -1;
}

// Here -1 means that there is no workbook, while 0 is a workbook without slides.
int WorkbookBar::currentSlideCount() const
{
    Workbook *book = currentWorkbook();
    return book ? book->count() : -1;
}

QString WorkbookBar::currentTabText() const
{
    return currentIndex() >= 0 ? tabText(currentIndex()) : QString();
}

QString WorkbookBar::slideTabText(int workbookId, int index) const
{
    Workbook *book = workbook(workbookId);
    return book ? book->slideTabText(index) : QString();
}

bool WorkbookBar::isModifiedAt(int index) const
{
    Workbook *book = workbookAt(index);
    return book && book->isModified();
}

bool WorkbookBar::hasChanges(int workbookId) const
{
    Workbook *book = workbook(workbookId);
    return book && book->hasChanges();
}

// Looks at the tabs only, so a viewer workbook with a hidden tab does not count.
bool WorkbookBar::hasModifiedWorkbook() const
{
    for (int i = 0; i < count(); ++i) {
        if (isModifiedAt(i))
            return true;
    }
    return false;
}

// Looks through the map, so a viewer workbook counts even while its tab is hidden.
bool WorkbookBar::hasViewerWorkbook() const
{
    for (const auto &entry : m_workbooks) {
        if (entry.second->isSharedWorkbook())
            return true;
    }
    return false;
}

// Returns the id of the workbook stored at this path, or -1. Both sides are brought to forward
// slashes, so docs\plan in a workbook matches docs/plan. A workbook without a file name is passed
// over and cannot match an empty path.
int WorkbookBar::workbookIdForFile(const QString &path) const
{
    const QString wanted = QDir::fromNativeSeparators(path);
    for (const auto &entry : m_workbooks) {
        // Workbooks read on another system may carry backslashes.
        const QString file = QString(entry.second->fileName()).replace(QLatin1Char('\\'), QLatin1Char('/'));
        if (!file.isEmpty() && file == wanted)
            return entry.first;
    }
    return -1;
}

// Uses the first shared workbook in the map, even when a local workbook is the current one. Null
// when it has no current slide.
Document *WorkbookBar::viewerCurrentDocument() const
{
    for (const auto &entry : m_workbooks) {
        if (entry.second->isSharedWorkbook())
            return entry.second->currentScene() ? entry.second->currentDocument() : nullptr;
    }
    return nullptr;
}

Workbook *WorkbookBar::workbookOfScene(QGraphicsScene *scene) const
{
    for (const auto &entry : m_workbooks) {
        if (entry.second->containsScene(scene))
            return entry.second;
    }
    return nullptr;
}

GraphicsScene *WorkbookBar::addSlide(int workbookId, int slideId, int slideType)
{
    Workbook *book = workbook(workbookId);
    return book ? book->addSlide(slideId, slideType) : nullptr;
}

void WorkbookBar::removeSlide(int workbookId, int slideId)
{
    if (Workbook *book = workbook(workbookId))
        book->removeSlide(slideId);
}

void WorkbookBar::setSlideName(int workbookId, int slideId, const QString &name, bool markModified)
{
    Workbook *book = workbook(workbookId);
    if (book && !name.isEmpty())
        book->setSlideName(slideId, name, markModified);
}

// A workbook without a tab cannot be made current; the selection then stays.
void WorkbookBar::setCurrentWorkbook(int workbookId)
{
    Workbook *book = workbook(workbookId);
    const int index = book ? indexOf(book) : -1;
    if (index >= 0)
        setCurrentIndex(index);
}

void WorkbookBar::setWorkbookTabText(int index, const QString &text)
{
    // Set after every step on a workbook's slides (its "*"): a tab bar lays itself out again for
    // each new text, the same one included.
    if (workbookAt(index) && tabText(index) != text)
        setTabText(index, text);
}

void WorkbookBar::markCurrentModified()
{
    if (Workbook *book = currentWorkbook())
        book->setModified(true);
}

void WorkbookBar::selectSlide(int index)
{
    if (Workbook *book = currentWorkbook())
        book->setCurrentSlideIndex(index);
}

// When several slides carry the name the first one wins; when none does, the selection stays.
void WorkbookBar::selectSlideByName(const QString &name)
{
    Workbook *book = currentWorkbook();
    if (!book)
        return;
    for (int i = 0; i < book->count(); ++i) {
        if (book->slideTabText(i) == name) {
            book->setCurrentSlideIndex(i);
            return;
        }
    }
}

// Clears the marks for workbook, slides and images together, so that none of them still counts as
// sent.
void WorkbookBar::clearSentMarks()
{
    for (const auto &entry : m_workbooks) {
        entry.second->setInfoSent(false);
        entry.second->setSlidesSent(false);
        entry.second->imageStore()->resetSent();
    }
}

// Brings a workbook to the front and then has it show the slide. A shared workbook is first made
// the only viewer tab, at the end of the bar; a local one keeps its place.
void WorkbookBar::showSlide(int workbookId, int slideId)
{
    Workbook *book = workbook(workbookId);
    if (!book)
        return;
    if (book->isSharedWorkbook()) {
        if (isOnlyViewerTabLast(book)) {
            // Taken out and put back it would end where it is, after the window had shown
            // another workbook in between (a slide received whole is shown three times over).
            // What putting it back did still happens: its name, and the shown workbook's refresh.
            const int at = indexOf(book);
            if (tabText(at) != book->name())
                setTabText(at, book->name());
            // setCurrentWidget emits no change for a tab that is already current, so the refresh
            // is called by hand.
            if (currentIndex() == at)
                workbookTabChanged(at);
        } else {
            hideViewerTabs();
            addTab(book, book->name());
        }
    }
    setCurrentWidget(book);
    book->showSharedSlide(workbookId, slideId);
}

// True when the tab is the last one and no other shared workbook stands before it. Two local tabs
// followed by this one give true; another viewer tab in front, or no tab at all, gives false.
bool WorkbookBar::isOnlyViewerTabLast(Workbook *book) const
{
    const int at = indexOf(book);
    if (at < 0 || at != count() - 1)
        return false;
    for (int i = 0; i < at; ++i) {
        Workbook *other = workbookAt(i);
        if (other && other->isSharedWorkbook())
            return false;
    }
    return true;
}

// Stops at the first shared workbook that has a current document, as only one viewer tab is shown
// at a time.
void WorkbookBar::showCurrentViewerSlide()
{
    for (const auto &entry : m_workbooks) {
        Document *slide = entry.second->isSharedWorkbook() ? entry.second->currentDocument() : nullptr;
        if (slide) {
            showSlide(entry.first, slide->sceneId());
            return;
        }
    }
}

// Builds all tabs anew from the map. They end up in the map's order, not the one the user dragged
// them into, and hidden viewer workbooks get their tabs back. The workbooks survive, since
// removing a tab does not delete them.
void WorkbookBar::reloadTabs()
{
    while (count() > 0)
        removeTab(count() - 1);
    for (const auto &entry : m_workbooks) {
        entry.second->rebuildTabs();
        addTab(entry.second, entry.second->name());
    }
}

void WorkbookBar::removeEmptySlidesAction()
{
    if (Workbook *book = currentWorkbook())
        book->removeEmptySlides();
}

// Passes a change of tab on to the window, but not while a file is being loaded into that
// workbook. When the last tab goes the index is -1 and the workbook null, so the window hears
// nothing; the same holds for a workbook without a current document or view.
void WorkbookBar::workbookTabChanged(int index)
{
    Workbook *book = workbookAt(index);
    if (!m_owner || m_owner->isLoadingFile(book))
        return;
    Document *slide = book ? book->currentDocument() : nullptr;
    if (slide && book->currentDocumentView())
        m_owner->tabChanged(book, slide);
}

} // namespace KR
