/*
 * Holds the slides of one whiteboard workbook as tabs and carries them to and from a file or the
 * other participants. A slide is a view that owns its scene; m_slides finds it by slide id, while
 * the tab row holds the views now shown, so a slide can exist without a tab. User actions and tab
 * signals end in setModified, which has the owner renew the workbook's name, and removals and
 * copies also go through the owner. Saving and sending walk the slides in id order into a
 * WbNetworkImpl sink. Pictures that arrive late are filled in by a queued walk over the slides'
 * undo stacks.
 */
#include "workbook.h"

#include "whiteboard/colorpicker/wbdialogseam.h"
#include "whiteboard/document/document.h"
#include "whiteboard/network/wbnetworkimpl.h"
#include "whiteboard/shapes/image.h"
#include "whiteboard/commands/addshapecommand.h"
#include "whiteboard/commands/commandid.h"
#include "whiteboard/scene/documentview.h"
#include "whiteboard/scene/graphicsscene.h"
#include "whiteboard/commands/setbackgroundrectcommand.h"
#include "whiteboard/scene/sharedwhiteboard.h"
#include "whiteboard/scene/undostack.h"

#include <QtCore/QDateTime>
#include <QtCore/QFileInfo>
#include <QtCore/QMap>
#include <QtGui/QCursor>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QInputDialog>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QTabBar>

#include <utility>

namespace KR {

namespace {

// A function-local static is built on first use, so a maker can be registered even from another
// source's static initialiser, whatever order those run in.
QHash<int, Workbook::SlideMaker> &slideMakers()
{
    static QHash<int, Workbook::SlideMaker> makers;
    return makers;
}

// Turns the workbook's updates off for as long as it lives: each change of the current tab
// otherwise turns them off and on again over every slide's widgets.
class UpdatesHeld
{
public:
    explicit UpdatesHeld(QWidget *widget)
        : m_widget(widget)
        , m_were(widget->updatesEnabled())
    {
        if (m_were)
            m_widget->setUpdatesEnabled(false);
    }
    ~UpdatesHeld()
    {
        // Only a hold that found updates on turns them on again, so a hold inside another one, or
        // on a widget whose updates were already off, leaves them off.
        if (m_were)
            m_widget->setUpdatesEnabled(true);
    }
    UpdatesHeld(const UpdatesHeld &) = delete;
    UpdatesHeld &operator=(const UpdatesHeld &) = delete;

private:
    QWidget *m_widget;
    bool m_were;
};

// The warnings and the rename input both run through the seam, so whatever instance() answers
// decides the result that the callers compare with a button or with QDialog::Accepted.
int runDialog(QDialog *dialog)
{
    return WbDialogSeam::instance()->exec(dialog);
}

int warning(QWidget *parent, const QString &title, const QString &text, QMessageBox::StandardButtons buttons)
{
    QMessageBox box(QMessageBox::Warning, title, text, buttons, parent);
    return runDialog(&box);
}

} // namespace

QString Workbook::diagramNotKeptText(const QString &slideName)
{
    return tr("The BPMN slide \"%1\" holds a diagram, which workbook files and slide copies cannot keep. "
              "Remove the slide, or its diagram, and try again.")
        .arg(slideName);
}

// A second maker for the same kind replaces the first. One registered for NormalSlide would have
// no effect, since addSlide handles that kind before it looks into the table.
void Workbook::setSlideMaker(int kind, SlideMaker maker)
{
    slideMakers().insert(kind, std::move(maker));
}

// The three actions are children of the menu, so m_contextMenu has to stay declared before them in
// the class: members are initialised in declaration order, whatever order this list has.
Workbook::Workbook(QWidget *parent, SharedWhiteBoard *owner, int id, const QString &name, bool viewer)
    : QTabWidget(parent)
    , m_owner(owner)
    , m_id(id)
    , m_name(name)
    , m_contextMenu(new QMenu(this))
    , m_deleteAction(new QAction(tr("Delete Slide"), m_contextMenu))
    , m_renameAction(new QAction(tr("Rename Slide"), m_contextMenu))
    , m_duplicateAction(new QAction(tr("Duplicate Slide"), m_contextMenu))
    , m_viewer(viewer)
    , m_imageStore(this, id)
{
    setDocumentMode(true);
    setMovable(true);
    setTabsClosable(false);
    setTabShape(QTabWidget::Triangular);
    setTabPosition(QTabWidget::South);
    setUsesScrollButtons(true);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QTabWidget::currentChanged, this, &Workbook::currentSlideChanged);
    // A viewer workbook's menu stays empty, and slidesTabBarContextMenuRequested does not pop up
    // an empty menu. That is what keeps delete, rename and duplicate away from viewers, though the
    // actions exist and are connected.
    if (!m_viewer) {
        m_contextMenu->addAction(m_renameAction);
        m_contextMenu->addAction(m_duplicateAction);
        m_contextMenu->addSeparator();
        m_contextMenu->addAction(m_deleteAction);
    }
    connect(this, &QWidget::customContextMenuRequested, this, &Workbook::slidesTabBarContextMenuRequested);
    connect(tabBar(), &QTabBar::tabMoved, this, &Workbook::tabPositionChanged);
    connect(m_deleteAction, &QAction::triggered, this, &Workbook::removeSlideAction);
    connect(m_renameAction, &QAction::triggered, this, &Workbook::renameSlideAction);
    connect(m_duplicateAction, &QAction::triggered, this, &Workbook::duplicateSlideAction);
    connect(this, &Workbook::updateImagesFromCacheSignal, this, &Workbook::updateImagesFromCacheSlot,
            Qt::QueuedConnection);
    tabBar()->setDrawBase(true);
    tabBar()->setAutoFillBackground(true);
    setAutoFillBackground(true);
}

Workbook::~Workbook()
{
    // The views go first, each with its slide (the view's child), while the image store and the
    // window's undo group their commands may still reach are alive.
    const auto views = m_slides.values();
    // Deleting a page makes QTabWidget drop its tab and can emit currentChanged, so slots may
    // still run during the loop. With the table emptied first, a lookup by id can't answer a view
    // that is being deleted.
    m_slides.clear();
    for (GraphicsView *view : views)
        delete view;
    m_imageStore.clear();
    // Takes the three actions along, as they are its children.
    delete m_contextMenu;
}

// Maps image id to slide id, one entry per use: image 7 as the background of slide 2 and in two of
// its shapes gives three entries 7 -> 2. Shapes are found through the add commands in the undo
// stack, not through the scene's items.
QMultiMap<int, int> Workbook::imageUsage() const
{
    QMultiMap<int, int> usage;
    for (auto it = m_slides.constBegin(); it != m_slides.constEnd(); ++it) {
        GraphicsScene *scene = it.value()->graphicsScene();
        if (!scene)
            continue;
        if (scene->backgroundImageId() >= 0)
            usage.insert(scene->backgroundImageId(), scene->sceneId());
        UndoStack *stack = scene->getUndoStack();
        // Runs to count() and not to index(), so shapes whose adding was undone are counted too: a
        // redo would need their pictures again.
        for (int i = 0; i < stack->count(); ++i) {
            if (stack->command(i)->id() != AddShapeCommandId)
                continue;
            auto *add = dynamic_cast<const AddShapeCommand *>(stack->command(i));
            if (auto *image = add ? Image::of(add->item()) : nullptr)
                usage.insert(image->imageId(), scene->sceneId());
        }
    }
    return usage;
}

// Answers null when the workbook is full, the kind has no maker, or the maker gives no view with a
// scene. In these cases m_highestSlideId stays as it was, so the refused id is still free for the
// next slide.
GraphicsScene *Workbook::addSlide(int slideId, int kind)
{
    if (m_slides.size() >= MaxSlides) {
        if (m_owner)
            m_owner->SlotEmitDebugLogMessage(
                QStringLiteral("workbook %1 holds %2 slides: slide %3 refused").arg(m_id).arg(MaxSlides).arg(slideId),
                false);
        return nullptr;
    }
    // Every slide came through here, so the highest id ever given is the highest id held or above.
    const int id = slideId == -1 ? m_highestSlideId + 1 : slideId;
    GraphicsView *view = nullptr;
    if (kind == NormalSlide) {
        auto *document = new Document(m_owner, this, id);
        view = new DocumentView(m_owner, this, document, QStringLiteral("slide"));
        // With the view as parent, deleting the view is enough to delete the slide; the failure
        // branch below and removeSlideView rely on it.
        document->setParent(view);
    } else if (slideMakers().contains(kind)) {
        view = slideMakers().value(kind)(m_owner, this, id);
    }
    GraphicsScene *scene = view ? view->graphicsScene() : nullptr;
    if (!scene) {
        delete view;
        return nullptr;
    }
    if (id > m_highestSlideId)
        m_highestSlideId = id;
    // Comes before the tab is added, because addTab on an empty row and setCurrentIndex both emit
    // currentChanged, and the owner is then told of the new slide.
    scene->getUndoStack()->setActive();
    // Ids count from 0 and names from 1: id 4 of a normal slide reads "slide5". The view's name is
    // only the prefix at this point, so setName with the full text has to come later.
    const QString text = view->name() + QString::number(id + 1);
    const int index = addTab(view, text);
    view->setPosition(index);
    // Making a tab current walks every slide's widgets (the stack turns their updates off and on):
    // a file's slides are not made current one by one, the file names the slide it shows.
    if (!m_owner || !m_owner->isLoadingFile(this))
        setCurrentIndex(index);
    view->setName(text);
    // The view enters the table only after its tab was made current. A slot that runs on
    // currentChanged has to use the view or document it is handed, as a lookup by this id still
    // answers null.
    m_slides.insert(id, view);
    if (m_viewer)
        view->setEditable(false);
    // The first slide belongs to making the workbook and leaves it unmodified; from the second tab
    // on, adding a slide counts as a change.
    if (count() > 1)
        setModified(true);
    return scene;
}

// Does nothing for an unknown id. Unlike removeSlideAction it neither asks, nor tells the
// participants, nor marks the workbook modified; that is left to the caller.
void Workbook::removeSlide(int slideId)
{
    GraphicsView *view = m_slides.value(slideId);
    if (view && view->graphicsScene() && view->graphicsScene()->sceneId() == slideId)
        removeSlideView(view);
}

void Workbook::removeSlideView(QWidget *view)
{
    // The index is -1 for a slide whose tab was taken out of the row, as showSharedSlide does.
    // removeTab only takes the page out and does not delete it, hence the delete at the end.
    const int index = indexOf(view);
    if (index >= 0)
        removeTab(index);
    // The entry goes before the view is deleted, so that nothing that runs during the destruction
    // finds a dangling pointer by id. m_highestSlideId is not lowered: with slides 0 to 5,
    // removing 5 still makes the next automatic id 6.
    for (auto it = m_slides.begin(); it != m_slides.end(); ++it) {
        if (it.value() == view) {
            m_slides.erase(it);
            break;
        }
    }
    delete view;
}

void Workbook::removeEmptySlides()
{
    // slideViews() answers a copy, which lets removeSlideView take entries out of m_slides inside
    // the loop. A slide counts as empty by its undo stack alone.
    const auto views = slideViews();
    for (GraphicsView *view : views) {
        GraphicsScene *scene = view->graphicsScene();
        if (scene && scene->getUndoStack()->isEmpty())
            removeSlideView(view);
    }
    setModified(true);
}

void Workbook::moveSlideView(QWidget *view, int to)
{
    const int from = indexOf(view);
    // Goes through the tab bar because its tabMoved signal makes QTabWidget move the page along
    // and calls tabPositionChanged, which marks the workbook modified.
    if (from >= 0)
        tabBar()->moveTab(from, to);
}

// Takes a tab index, not a slide id; the two differ once tabs are moved or slides removed. An
// index outside the row gives null, since widget() answers null and the cast keeps it.
GraphicsView *Workbook::viewAt(int index) const
{
    return qobject_cast<GraphicsView *>(widget(index));
}

// Accepts null, so the lookups built on it can pass on a missing tab or an unknown id unchecked.
GraphicsScene *Workbook::sceneOf(QWidget *view) const
{
    auto *slideView = qobject_cast<GraphicsView *>(view);
    return slideView ? slideView->graphicsScene() : nullptr;
}

GraphicsScene *Workbook::currentScene() const
{
    return sceneOf(currentWidget());
}

// Null also when there is a current slide but its scene is no Document, so callers can't take null
// to mean an empty workbook.
Document *Workbook::currentDocument() const
{
    return qobject_cast<Document *>(currentScene());
}

DocumentView *Workbook::currentDocumentView() const
{
    return qobject_cast<DocumentView *>(currentWidget());
}

GraphicsScene *Workbook::sceneById(int slideId) const
{
    return sceneOf(m_slides.value(slideId));
}

Document *Workbook::documentById(int slideId) const
{
    return qobject_cast<Document *>(sceneById(slideId));
}

GraphicsScene *Workbook::sceneAt(int index) const
{
    return sceneOf(widget(index));
}

// Compares addresses and does not use the argument otherwise.
bool Workbook::containsScene(QObject *scene) const
{
    for (GraphicsView *view : m_slides) {
        if (view->graphicsScene() == scene)
            return true;
    }
    return false;
}

// Sorting through a QMap gives ascending slide ids, whatever order m_slides yields. The list
// includes slides without a tab, and as a copy it stays usable while slides are added or removed.
QList<GraphicsView *> Workbook::slideViews() const
{
    QMap<int, GraphicsView *> byId;
    for (auto it = m_slides.constBegin(); it != m_slides.constEnd(); ++it)
        byId.insert(it.key(), it.value());
    return byId.values();
}

QString Workbook::slideTabText(int index) const
{
    return tabText(index);
}

// The highest id held now, or -1 without slides. It can fall below m_highestSlideId: after slide 2
// of 0, 1 and 2 is removed this answers 1, while addSlide(-1) gives 3.
int Workbook::maxSlideId() const
{
    int highest = -1;
    for (auto it = m_slides.constBegin(); it != m_slides.constEnd(); ++it)
        highest = qMax(highest, it.key());
    return highest;
}

void Workbook::setCurrentSlideIndex(int index)
{
    setCurrentIndex(index);
    if (QWidget *view = currentWidget())
        view->update();
}

// Sets the tab's text and does not touch view->name(). Nothing happens for an unknown id or a
// slide that is no Document, the modified mark included.
void Workbook::setSlideName(int slideId, const QString &name, bool markModified)
{
    Document *document = documentById(slideId);
    if (!document)
        return;
    const int index = indexOf(m_slides.value(slideId));
    if (index >= 0)
        setTabText(index, name);
    if (markModified)
        setModified(true);
}

void Workbook::setModified(bool modified)
{
    // While the workbook is filled from its file, adding slides is no change by the user, so calls
    // are dropped then, those with false as well.
    if (m_owner && m_owner->isLoadingFile(this))
        return;
    m_modified = modified;
    if (m_owner)
        m_owner->setWorkbookName(this);
}

// Looks at the slides' saved undo indexes and not at m_modified, so the two can differ. One slide
// with an index above 0 is enough, and resetSavedUndoIndexes brings the answer back to false.
bool Workbook::hasChanges() const
{
    for (GraphicsView *view : m_slides) {
        if (view->graphicsScene() && view->graphicsScene()->savedUndoIndex() > 0)
            return true;
    }
    return false;
}

void Workbook::resetSavedUndoIndexes()
{
    for (GraphicsView *view : m_slides) {
        if (view->graphicsScene())
            view->graphicsScene()->setSavedUndoIndex(0);
    }
}

void Workbook::setSlidesSent(bool sent)
{
    for (GraphicsView *view : m_slides) {
        if (view->graphicsScene())
            view->graphicsScene()->setSent(sent);
    }
}

void Workbook::sendRemoveWorkbook()
{
    // A workbook closed while it was read from its file never went out.
    if (m_owner && !m_loadingFile)
        m_owner->sendRemoveSlide(m_id, -1);
}

void Workbook::sendSlideImages(int slideId)
{
    m_imageStore.sendSlideImages(m_owner, slideId);
}

void Workbook::showSharedSlide(int workbookId, int slideId)
{
    GraphicsView *view = m_slides.value(slideId);
    GraphicsScene *scene = sceneOf(view);
    if (!scene)
        return;
    scene->getUndoStack()->setActive();
    // Ids below ViewerIdBit belong to local workbooks, which keep their full row of tabs and only
    // switch to the slide.
    if (workbookId < ViewerIdBit) {
        setCurrentWidget(view);
        return;
    }
    // A remote presenter's workbook shows the shared slide as its only tab.
    for (int i = count() - 1; i >= 0; --i) {
        if (widget(i) != view)
            removeTab(i);
    }
    if (indexOf(view) < 0)
        addTab(view, tr("Shared Slide"));
}

// Restores a tab for each slide in id order, including those showSharedSlide took out; an order
// the user gave by moving tabs is lost. The slide with the lowest id ends up current, as Qt
// selects the first tab added to an empty row.
void Workbook::rebuildTabs()
{
    const UpdatesHeld held(this);
    while (count() > 0)
        removeTab(count() - 1);
    for (GraphicsView *view : slideViews())
        addTab(view, view->name());
}

void Workbook::clearSelections()
{
    for (int i = 0; i < count(); ++i) {
        GraphicsView *view = viewAt(i);
        GraphicsScene *scene = view ? view->graphicsScene() : nullptr;
        if (!scene)
            continue;
        scene->clearSelection();
        scene->hideItemHandles();
        view->repaint();
    }
}

QList<QPixmap> Workbook::slidePixmaps() const
{
    // A multimap, so that two views with the same position both keep their place in the result.
    QMultiMap<int, GraphicsView *> byPosition;
    for (GraphicsView *view : slideViews())
        byPosition.insert(view->position(), view);
    QList<QPixmap> pixmaps;
    for (GraphicsView *view : byPosition) {
        if (GraphicsScene *scene = view->graphicsScene())
            pixmaps << scene->renderToPixmap();
    }
    return pixmaps;
}

QPixmap Workbook::imagePixmap(int imageId) const
{
    return imagePixmap(imageId, nullptr);
}

QPixmap Workbook::imagePixmap(int imageId, QHash<int, QImage> *decodedAhead) const
{
    const bool found = m_imageStore.contains(imageId);
    if (m_owner) {
        m_owner->SlotEmitDebugLogMessage(
            QStringLiteral("WB Image looking for imageId in cache - imageId:%1, workbookId:%2, found:%3")
                .arg(imageId)
                .arg(m_id)
                .arg(found ? QStringLiteral("true") : QStringLiteral("false")),
            false);
    }
    // The null pixmap tells updateImages to leave the shape or background as it is, still lacking,
    // so a later walk can fill it once the picture has come.
    if (!found)
        return QPixmap();
    // Taken, not copied: a picture used again is decoded again.
    if (decodedAhead && decodedAhead->contains(imageId))
        return QPixmap::fromImage(decodedAhead->take(imageId));
    // Decoded with the store's size check: the bytes may have come from a participant or a file.
    return QPixmap::fromImage(m_imageStore.picture(imageId));
}

void Workbook::resizeAllSlides(const QRectF &oldRect, const QRectF &newRect)
{
    bool hides = false;
    for (GraphicsView *view : slideViews()) {
        GraphicsScene *scene = view->graphicsScene();
        if (!scene)
            continue;
        // Compares sizes only: contents of 900 x 500 against a new 800 x 600 ask, because 800 <
        // 900 even though the height fits. One such slide is enough for a single question about
        // the whole workbook.
        const QRect contents = scene->contentsRect();
        if (newRect.width() < contents.width() || newRect.height() < contents.height())
            hides = true;
    }
    if (hides) {
        const int answer =
            warning(m_owner ? m_owner->ownerWidget() : nullptr, tr("Confirm resizing"),
                    tr("Some parts of the shapes on the slides will be hidden if the slides are resized.\n"
                       "Do you want to resize anyway?"),
                    QMessageBox::Yes | QMessageBox::No);
        // The question comes before the first command is pushed, so a refusal has only the current
        // slide's rectangle to put back.
        if (answer == QMessageBox::No) {
            if (GraphicsScene *scene = currentScene())
                scene->setBackgroundRect(oldRect);
            return;
        }
    }
    for (GraphicsView *view : slideViews()) {
        GraphicsScene *scene = view->graphicsScene();
        if (!scene)
            continue;
        // Each slide gets its own command holding both rectangles. The background is loaded after
        // it, not before, so that it is loaded with the new rectangle in place.
        pushCommand(std::make_unique<SetBackgroundRectCommand>(scene, oldRect, newRect, true, -1));
        scene->loadBackgroundImage(scene->backgroundImageId());
    }
}

void Workbook::applySlideInfos(const QString &name)
{
    QMultiMap<int, GraphicsView *> byPosition;
    for (GraphicsView *view : slideViews()) {
        if (GraphicsScene *scene = view->graphicsScene())
            scene->applySlideInfo(m_id);
        m_fileName = name;
        // Read after applySlideInfo has run on the scene, so a position set there decides the
        // order of the tabs; the names are likewise read later, when the tabs are added.
        byPosition.insert(view->position(), view);
    }
    {
        // The inner block ends the hold as soon as the row is rebuilt. Emptying the row does not
        // delete the views, which byPosition then puts back.
        const UpdatesHeld held(this);
        while (count() > 0)
            removeTab(count() - 1);
        for (GraphicsView *view : byPosition)
            addTab(view, view->name());
    }
    m_name = name;
}

void Workbook::closeTextEditors()
{
    for (GraphicsView *view : slideViews()) {
        // Slides whose scene is no Document are passed over.
        if (auto *slide = qobject_cast<Document *>(view->graphicsScene())) {
            slide->textEditClosed(1);
            slide->hideFloatingWidgets();
        }
    }
}

void Workbook::parkPointers()
{
    for (GraphicsView *view : slideViews()) {
        if (auto *slide = qobject_cast<Document *>(view->graphicsScene()))
            slide->setPointerPos(QPoint(-50, -50));
    }
}

// Used both for files and, through sendWorkbookInfo, for the participants, so a key added here
// reaches both. Despite its name "slideIndex" carries the current slide's id, or -1 without one.
QVariantMap Workbook::workbookInfoMap(const QString &fileName, const QString &clientInfo) const
{
    QVariantMap map{
        {QStringLiteral("fileName"), fileName},
        {QStringLiteral("dateCreated"), QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"))},
        {QStringLiteral("slideIndex"), currentScene() ? currentScene()->sceneId() : -1},
        {QStringLiteral("canSave"), true},
        {QStringLiteral("canPrint"), true},
        {QStringLiteral("canEdit"), true},
        {QStringLiteral("clientInfo"), clientInfo},
    };
    // USERNAME is the Windows variable and USER the Unix one; with neither set the map has no
    // "owner" key at all.
    QString user = qEnvironmentVariable("USERNAME");
    if (user.isEmpty())
        user = qEnvironmentVariable("USER");
    if (!user.isEmpty())
        map.insert(QStringLiteral("owner"), user);
    return map;
}

// The scene must not be null. For a slide without a tab the index is -1, which gives an empty name
// and position -1; saveAdditionalInfo skips such slides before it gets here.
QVariantMap Workbook::slideInfoMap(GraphicsScene *scene, bool compressed, bool sending)
{
    GraphicsView *view = m_slides.value(scene->sceneId());
    const int index = indexOf(view);
    UndoStack *stack = scene->getUndoStack();
    const int mode = stack->historyMode();
    QVariantMap info{
        {QStringLiteral("name"), tabText(index)},
        {QStringLiteral("thumbnail"), sending ? scene->sendableThumbnail() : scene->getThumbnailArray()},
        {QStringLiteral("undoIndex"), scene->writtenUndoIndex(stack->index(), compressed)},
        {QStringLiteral("undoIndexLimit"), mode >= 0 ? scene->writtenUndoIndex(mode, compressed) : mode},
        {QStringLiteral("position"), index},
        {QStringLiteral("slideRect"), scene->sceneRect()},
    };
    // The kind, as the slide's announcement carries it, so that a diagram slide comes back as
    // one; normal slides leave it out as they always did.
    if (scene->slideKind() != NormalSlide)
        info.insert(QStringLiteral("type"), scene->slideKind());
    return info;
}

// Sends the workbook's info first and then one info per slide that has a tab, in id order. With
// full false the same sequence goes out with empty maps and m_fileName is kept. The id written is
// the parameter, which need not be m_id.
void Workbook::saveAdditionalInfo(WbNetworkImpl *sink, quint16 workbookId, const QString &fileName,
                                  const QString &clientInfo, bool full, bool compressed)
{
    if (!sink)
        return;
    const auto debug = [this](const QString &text) {
        if (m_owner)
            m_owner->SlotEmitDebugLogMessage(text, true);
    };
    QVariantMap info;
    if (full) {
        m_fileName = fileName;
        info = workbookInfoMap(fileName, clientInfo);
    }
    debug(QStringLiteral("workbook: DocumentInfo workbookId:%1, workbookInfoMap count: %2").arg(workbookId).arg(info.size()));
    // 0xFFFF in the slide's place marks the info as the workbook's own, so no slide may use that
    // id.
    sink->sendInfo(workbookId, 0xFFFF, info);
    debug(QStringLiteral("workbook: slides info"));
    for (GraphicsView *view : slideViews()) {
        GraphicsScene *scene = view->graphicsScene();
        const int index = indexOf(view);
        if (!scene || index < 0)
            continue;
        debug(QStringLiteral("workbook: indexOf(view): %1").arg(index));
        const QVariantMap map = full ? slideInfoMap(scene, compressed) : QVariantMap();
        debug(QStringLiteral("workbook: DocumentInfo sceneid:%1, workbookInfoMap count: %2").arg(scene->sceneId()).arg(map.size()));
        sink->sendInfo(workbookId, quint16(scene->sceneId()), map);
    }
}

void Workbook::sendWorkbookInfo(WbNetworkImpl *sink, const QString &fileName, const QString &clientInfo, bool full)
{
    // The participants learn the file's name, never where it lies on this computer.
    const QString baseName = QFileInfo(fileName).fileName();
    // For "/home/user/plan.wb" the map carries "plan.wb".
    if (sink)
        sink->sendInfo(quint16(m_id), 0xFFFF, full ? workbookInfoMap(baseName, clientInfo) : QVariantMap());
}

void Workbook::sendSlideInfo(WbNetworkImpl *sink, GraphicsScene *scene, bool full)
{
    if (!sink || !scene)
        return;
    QString workbookName = m_owner ? m_owner->currentWorkbookName() : QString();
    // The window's name for a modified workbook can end in a star, which is no part of the name:
    // "plan*" goes out as "plan".
    if (workbookName.endsWith(QLatin1Char('*')))
        workbookName.chop(1);
    // Without full the map starts empty and only the two names below are sent.
    QVariantMap map = full ? slideInfoMap(scene, false, true) : QVariantMap();
    map.insert(QStringLiteral("workbookName"), workbookName);
    map.insert(QStringLiteral("slideName"), tabText(currentIndex()));
    sink->sendInfo(quint16(m_id), quint16(scene->sceneId()), map);
}

// modified is the state the workbook is left in. False also records each written slide's command
// count as its saved index; true leaves those indexes alone. A slide that fails is reported and
// the rest are still tried; the answer is false if one failed, and true for a workbook without
// slides.
bool Workbook::saveSlides(WbNetworkImpl *sink, bool modified, quint16 workbookId, bool compressed)
{
    bool allWritten = true;
    // The workbook's state (and with it the window's name for it) is set once, after the slides:
    // setting it per slide renamed the window thirty times in a large workbook.
    bool anyWritten = false;
    for (GraphicsView *view : slideViews()) {
        GraphicsScene *scene = view->graphicsScene();
        if (!scene)
            continue;
        if (scene->writeHistory(sink, workbookId, compressed)) {
            anyWritten = true;
            if (!modified)
                scene->setSavedUndoIndex(scene->getUndoStack()->count());
            continue;
        }
        allWritten = false;
        warning(nullptr, tr("Error saving file"), QStringLiteral("E3010005: ") + tr("Failed to save the slide"),
                QMessageBox::Ok);
    }
    if (anyWritten)
        setModified(modified);
    return allWritten;
}

void Workbook::currentSlideChanged(int index)
{
    // When the last tab goes, Qt emits index -1; widget() is then null and the owner is not told.
    // The same holds for a page that is no DocumentView.
    auto *view = qobject_cast<DocumentView *>(widget(index));
    if (view && m_owner)
        m_owner->tabChanged(this, view->document());
}

void Workbook::tabPositionChanged(int from, int to)
{
    if (from != to)
        setModified(true);
}

// Reached from the context menu signal and from mousePressEvent, both with a position in the
// workbook's coordinates, which has to be mapped to the tab bar's before tabAt can find the tab.
void Workbook::slidesTabBarContextMenuRequested(const QPoint &pos)
{
    const int index = tabBar()->tabAt(tabBar()->mapFrom(this, pos));
    if (index < 0)
        return;
    // popup() returns at once and the chosen action runs later, so the tab is remembered here for
    // the three slide actions.
    m_contextTabIndex = index;
    if (!m_contextMenu->actions().isEmpty())
        m_contextMenu->popup(QCursor::pos());
    setCurrentIndex(index);
}

void Workbook::removeSlideAction()
{
    GraphicsView *view = viewAt(m_contextTabIndex);
    GraphicsScene *scene = view ? view->graphicsScene() : nullptr;
    if (m_contextTabIndex < 0 || !scene)
        return;
    const int answer = warning(nullptr, tr("Cannot undo"),
                               tr("Deleting the slide cannot be undone.\nDo you want to continue?"),
                               QMessageBox::Ok | QMessageBox::Cancel);
    if (answer != QMessageBox::Ok)
        return;
    // The participants are told first because removeSlideView deletes the scene whose id is sent.
    if (m_owner)
        m_owner->sendRemoveSlide(m_id, scene->sceneId());
    removeSlideView(view);
    setModified(true);
}

void Workbook::renameSlideAction()
{
    GraphicsView *view = viewAt(m_contextTabIndex);
    if (m_contextTabIndex < 0 || !view)
        return;
    QInputDialog input;
    input.setWindowTitle(tr("New Slide Name"));
    input.setLabelText(tr("New Name:"));
    input.setTextEchoMode(QLineEdit::Normal);
    input.setTextValue(view->name());
    if (runDialog(&input) != QDialog::Accepted || input.textValue().isEmpty())
        return;
    // The name is kept in both places: the tab shows it now, and rebuildTabs and applySlideInfos
    // make later tabs from view->name(). Cancel or an empty text changes neither.
    view->setName(input.textValue());
    setTabText(m_contextTabIndex, input.textValue());
    setModified(true);
}

void Workbook::duplicateSlideAction()
{
    GraphicsScene *scene = sceneAt(m_contextTabIndex);
    if (m_contextTabIndex < 0 || !scene)
        return;
    // A copy is a normal slide rebuilt from the history, which cannot rebuild a diagram.
    if (scene->slideKind() == DiagramSlide && !scene->getUndoStack()->isEmpty()) {
        warning(m_owner ? m_owner->ownerWidget() : nullptr, tr("Duplicate Slide"),
                diagramNotKeptText(tabText(m_contextTabIndex)), QMessageBox::Ok);
        return;
    }
    if (m_owner)
        m_owner->duplicateSlide(m_id, scene->sceneId(), -1, -1, QString(), -1);
    setModified(true);
}

void Workbook::updateImagesFromCache()
{
    // A file's or a presenter's pictures come one message each, with a link message for each
    // slide that shows one: each would walk every history again. A workbook being filled from a
    // file takes its pictures once it is whole.
    if (m_loadingFile || std::exchange(m_imagesUpdateQueued, true))
        return;
    emit updateImagesFromCacheSignal();
}

void Workbook::updateImagesFromCacheSlot()
{
    // A direct updateImages call may have run between the signal and this slot and cleared the
    // flag; the walk is then done already and is not repeated.
    if (m_imagesUpdateQueued)
        updateImages(nullptr);
}

void Workbook::updateImages(WbPicturesAhead *ahead)
{
    // Cleared before the walk, so a picture that arrives from here on can queue a new one.
    m_imagesUpdateQueued = false;
    // What lacks its picture, slide by slide (a null image stands for the slide's background),
    // found in one walk; the pictures it wants are then decoded together.
    QVector<QPair<GraphicsScene *, Image *>> lacking;
    QList<int> wanted;
    for (GraphicsView *view : slideViews()) {
        GraphicsScene *scene = view->graphicsScene();
        if (!scene)
            continue;
        // A negative background id means the slide has no background image, so there is nothing to
        // wait for.
        if (!scene->hasBackgroundPixmap() && scene->backgroundImageId() >= 0) {
            lacking << qMakePair(scene, static_cast<Image *>(nullptr));
            wanted << scene->backgroundImageId();
        }
        UndoStack *stack = scene->getUndoStack();
        // Covers undone add commands too, so a shape brought back by a redo already has its
        // picture.
        for (int i = 0; i < stack->count(); ++i) {
            if (stack->command(i)->id() != AddShapeCommandId)
                continue;
            auto *add = dynamic_cast<const AddShapeCommand *>(stack->command(i));
            auto *image = add ? Image::of(add->item()) : nullptr;
            if (image && image->pixmap().isNull()) {
                lacking << qMakePair(scene, image);
                wanted << image->imageId();
            }
        }
    }
    // wanted can name an id more than once, when several shapes or slides show one picture.
    // imagePixmap takes the decoded image out at its first use and gets it from the store for the
    // others.
    QHash<int, QImage> decoded = m_imageStore.pictures(wanted, ahead);
    for (const auto &entry : qAsConst(lacking)) {
        GraphicsScene *scene = entry.first;
        if (Image *image = entry.second) {
            const QPixmap picture = imagePixmap(image->imageId(), &decoded);
            if (!picture.isNull())
                image->setPixmap(picture);
        } else {
            const int backgroundId = scene->backgroundImageId();
            const QPixmap picture = imagePixmap(backgroundId, &decoded);
            if (!picture.isNull()) {
                scene->setBackgroundPixmap(picture);
                scene->loadBackgroundImage(backgroundId);
            }
        }
    }
    if (m_owner)
        m_owner->RequestQmlViewUpdate();
}

void Workbook::mousePressEvent(QMouseEvent *event)
{
    setFocus();
    // A right press opens the menu here and is not passed to QTabWidget; the menu code itself
    // makes the tab current.
    if (event->button() == Qt::RightButton) {
        slidesTabBarContextMenuRequested(event->pos());
        return;
    }
    QTabWidget::mousePressEvent(event);
}

} // namespace KR

#include "moc_workbook.cpp"
