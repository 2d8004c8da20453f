#include "whiteboardwindow.h"
#include "app/core/krfilewriter.h"

#include "slidecopy.h"
#include "whiteboardwindowform.h"
#include "workbookbar.h"
#include "tools/wbcolorpickerlink.h"
#include "tools/wbtoolstate.h"
#include "dialogs/sharingmenu.h"

#include "app/core/krlog.h"
#include "whiteboard/bpmn/bpmnscene.h"
#include "whiteboard/bpmn/bpmnslide.h"
#include "whiteboard/bpmn/bpmntoolbar.h"
#include "whiteboard/document/document.h"
#include "whiteboard/minitoolbars/urlminitoolbar.h"
#include "whiteboard/network/wbnetworking.h"
#include "whiteboard/network/wbpeer2peer.h"
#include "whiteboard/receiver/whiteboardnetworkcallback.h"
#include "whiteboard/scene/graphicsview.h"
#include "whiteboard/scene/undostack.h"
#include "whiteboard/shapes/text.h"
#include "whiteboard/tools/toolbarbutton.h"
#include "whiteboard/workbook/workbook.h"
#include "whiteboard/workbook/workbookload.h"

#include <QtCore/QFile>
#include <QtCore/QMetaMethod>
#include <QtCore/QDir>
#include <QtCore/QRandomGenerator>
#include <QtCore/QSettings>
#include <QtCore/QStandardPaths>
#include <QtCore/QTimer>
#include <QtGui/QCloseEvent>
#include <QtGui/QCursor>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtPrintSupport/QPrinter>
#include <QtWidgets/QAction>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLayout>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QShortcut>
#include <QtWidgets/QToolBar>
#include <limits>
#include <map>

namespace KR {

namespace {

const char kToolBarStyle[] = "QToolBar { spacing: 0px; background-color: qlineargradient(x1: 0, y1: 0, x2: 1, y2: 1, "
                             "stop: 0 #dadbde, stop: 1 #f6f7fa);}";

QString toolButtonRule(const char *selector)
{
    return QLatin1String(selector)
           + QStringLiteral(" { background-color: qlineargradient(x1: 0, y1: 0, x2: 1, y2: 1, stop: 0 #dadbde, "
                            "stop: 1 #f6f7fa); border-radius: 4px; border: 1px inset darkgray; padding: 1px;}");
}

} // namespace

WhiteBoardWindow::WhiteBoardWindow(QWidget *owner, bool acceptClose, const QString &clientVersion)
    : QMainWindow(nullptr)
    , m_owner(owner)
    , m_clientVersion(clientVersion)
    , m_acceptClose(acceptClose)
    , m_ui(std::make_unique<WhiteBoardWindowForm>())
    , m_localUserName(tr("Not initialized"))
{
    // Diagram slides are made by the library that draws them; the table is process-wide.
    static const bool diagramKindRegistered = (BpmnSlide::registerSlideKind(), true);
    Q_UNUSED(diagramKindRegistered)

    setLoadingFile(true);
    setDefaultCanvasSize(QSize(640, 480));
    m_startSharingButton = new ToolBarButton(QIcon(QStringLiteral(":/wb/Resources/play_disabled.png")),
                                             tr("&Start Sharing Whiteboard"), -1, this);
    m_startSharingButton->setCheckable(false);
    m_urlBar = new UrlMiniToolbar(this);
    setUrlMiniToolbar(m_urlBar);
    m_localCallback = std::make_unique<WhiteboardNetworkCallback>(this, true, -1, -1);
    m_autosaveTimer = new QTimer(this);
    // The text items' style sheet, read once here; a resource that cannot be read leaves it empty
    // and the texts render with Qt's defaults.
    QFile textStyleSheet(QStringLiteral(":/css/css_text_win.css"));
    if (textStyleSheet.open(QIODevice::ReadOnly))
        Text::setTextStyleSheet(QString::fromLatin1(textStyleSheet.readAll()));
}

WhiteBoardWindow::~WhiteBoardWindow()
{
    m_autosaveTimer->stop();
    // A round still drawing its thumbnails takes its bytes now: a round once begun leaves its file
    // whole, and the autosave thread's writer waits for it as the window goes.
    if (m_autosavePreparing) {
        m_autosavePreparing = 0;
        writeAutosaveRound();
    }
    m_closing = true;
    // Copies still being made are given up: they reach into the window and its slides.
    const QList<QPointer<SlideCopy>> copies = m_slideCopies;
    m_slideCopies.clear();
    for (const QPointer<SlideCopy> &copy : copies)
        delete copy.data();
    // So are workbook files being read: their decoding stops before the workbooks go. A finished
    // one waiting for its deferred deletion goes too: it reaches back into the window as it goes,
    // and the window's children are deleted only after the window's own parts are gone.
    m_workbookLoads.clear();
    const QList<WorkbookLoad *> loads = findChildren<WorkbookLoad *>(QString(), Qt::FindDirectChildrenOnly);
    for (WorkbookLoad *load : loads)
        delete load;
    // The viewfinder and a movie waiting for its address go before the slides they were made for.
    m_capture.reset();
    // Workbooks hold slides whose undo stacks and senders reach back into the window: they go
    // while the window is still whole.
    if (m_workbookBar)
        m_workbookBar->deleteAllWorkbooks();
    delete m_sharingMenu.data();
    m_networking.reset();
    m_peerToPeer.reset();
    m_localCallback.reset();
    // The pieces the client's scene showed: wherever they are now (in the window, parked without
    // parent, or still in a scene that outlives the window), each is deleted here once. One the
    // scene deleted already is null.
    for (const QPointer<QWidget> &piece : qAsConst(m_handedOver))
        delete piece.data();
    m_handedOver.clear();
    delete m_workbookBar.data();
    m_toolState.reset();
}

// --- Form and set-up -------------------------------------------------------------------------------

void WhiteBoardWindow::ensureForm()
{
    if (m_formBuilt)
        return;
    m_ui->setupUi(this);
    m_formBuilt = true;
    createEditParts();
    // Every piece the client's scene may show is the window's to delete, wherever it ends up.
    for (QWidget *piece : std::initializer_list<QWidget *>{m_ui->menuBar, m_ui->MainToolBar, m_ui->editToolbar,
                                                            m_ui->viewToolBar, m_ui->sessionToolBar,
                                                            m_ui->shapeToolbar})
        m_handedOver << piece;
}

void WhiteBoardWindow::setupWindow()
{
    ensureForm();
    if (!m_workbookBar) {
        m_workbookBar = new WorkbookBar(this);
        m_ui->subCentralHorLayout->insertWidget(0, m_workbookBar);
        setFocusProxy(m_workbookBar);
    }
    QString sheet = styleSheet();
    for (const char *selector : {"QToolButton", "QToolButton:default", "QToolButton:pressed", "QToolButton:open"})
        sheet += toolButtonRule(selector);
    sheet += QStringLiteral("QToolButton::menu-indicator { position: absolute; top: 22px; left: 22px; }"
                            "QToolButton:checked {background-color: qlineargradient(x1: 0, y1: 0, x2: 1, y2: 1, "
                            "stop: 0 #dadbde, stop: 1 #f6f7fa);  border-radius: 4px; border: 1px inset darkgray; "
                            "padding: 2px; margin-right: 1px; margin-bottom: 1px}"
                            "QToolButton:flat { border: none;}");
    setStyleSheet(sheet);

    m_peerToPeer = std::make_unique<WbPeer2Peer>(this);

    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    for (const char *folder : {"/tq5", "/tq5/Autosave", "/tq5/Backgrounds"}) {
        QDir dir;
        if (!dir.exists(documents + QLatin1String(folder)))
            dir.mkpath(documents + QLatin1String(folder));
    }
    const QList<QAction *> libraryEntries = m_ui->menuFrom_Library_2->actions();
    if (!libraryEntries.isEmpty())
        m_ui->menuFrom_Library_2->removeAction(libraryEntries.first());

    setWindowTitle(tr("Whiteboard"));
    createActions();
    connectFileActions();
    setUpImages();
    createViewParts();

    m_ui->actionMirrorShapeHorizontally->setEnabled(false);
    m_ui->actionMirrorShapeVertically->setEnabled(false);
    m_ui->actionShow_History_Panel->setChecked(false);
    m_ui->undoStackGroupBox->hide();
    placeWindow();
    setUpPointers();
    setUpCapture();
    m_ui->bookmarkGroupBox->hide();
    m_ui->bookmarkButtonFrame->hide();
    m_ui->frameRight->hide();
    for (QAction *hidden : {m_ui->actionShow_Bookmarks, m_ui->actionSwapColors, m_ui->actionDefaultColors,
                            m_ui->actionReload_Slide, m_ui->actionResume_Session, m_ui->actionResize,
                            m_ui->actionListen, m_ui->actionConnect_to_server})
        hidden->setVisible(false);

    updateActions();
    setLoadingFile(false);

    m_startSharingButton->setToolTip(QStringLiteral("Start Sharing Whiteboard"));
    m_startSharingButton->setEnabled(false);
    m_startSharingButton->setIconSize(QSize(32, 32));
    m_startSharingButton->setFixedSize(34, 34);
    m_startSharingButton->setPopupMode(QToolButton::MenuButtonPopup);
    m_ui->sessionToolBar->insertWidget(m_ui->actionStop_Presenting, m_startSharingButton);

    m_defaultWindowState = saveState(0);

    // The Connect menu is a test menu: it fakes roles on a live call, so only debug builds offer
    // it at all; release builds keep it hidden with no key to show it.
    for (QAction *action : m_ui->menuConnect->actions())
        action->setVisible(false);
    m_ui->menuBar->removeAction(m_ui->menuConnect->menuAction());
    if (connectMenuAvailable()) {
        m_connectMenuShortcut = new QShortcut(QKeySequence(tr("Ctrl+W")), this, nullptr, nullptr, Qt::WindowShortcut);
        m_connectMenuMetaShortcut = new QShortcut(QKeySequence(tr("Meta+W")), this, nullptr, nullptr,
                                                  Qt::WindowShortcut);
        connect(m_connectMenuShortcut, &QShortcut::activated, this, &WhiteBoardWindow::showHideConnectMenu);
        connect(m_connectMenuMetaShortcut, &QShortcut::activated, this, &WhiteBoardWindow::showHideConnectMenu);
    }

    m_ui->actionPointerButton->setEnabled(false);
    m_ui->menuPresenting->addAction(m_ui->actionAdd_Movie_Shape);
    m_ui->actionAdd_Movie_Shape->setVisible(false);
    m_ui->actionDuplicate_Shared_Slide_for_Guests->setEnabled(false);
    m_ui->actionDuplicate_Shared_Slide_for_Guests->setVisible(false);

    m_sharingMenu = new SharingMenu(m_owner);
    connect(m_sharingMenu, &SharingMenu::SignalAccepted, this, &WhiteBoardWindow::SlotShareMenuAccepted);

    readSettings();
    newDocument();
    checkShortcutAmbiguity();
}

bool WhiteBoardWindow::connectMenuAvailable()
{
#ifdef QT_NO_DEBUG
    return false;
#else
    return true;
#endif
}

void WhiteBoardWindow::createActions()
{
    WhiteBoardWindowForm *ui = m_ui.get();
    connect(ui->actionNew, &QAction::triggered, this, &WhiteBoardWindow::newDocument);
    connect(ui->actionClose, &QAction::triggered, this, &WhiteBoardWindow::closeCurrentDocument);
    connect(ui->actionNewWorkbook, &QAction::triggered, this, qOverload<>(&WhiteBoardWindow::newWorkbook));
    connect(ui->actionDuplicateSlide, &QAction::triggered, this, &WhiteBoardWindow::duplicateCurrentSlide);
    connect(ui->actionNew_Bpmn_Slide, &QAction::triggered, this, &WhiteBoardWindow::addBpmnSlide);
    connect(ui->actionStop_Presenting, &QAction::triggered, this, &WhiteBoardWindow::stopPresentation);
    connect(ui->actionDuplicate_Shared_Slide_for_Guests, &QAction::triggered, this,
            &WhiteBoardWindow::slotDuplicateSharedSlideForGuests);
    connect(ui->actionUpload_Workbook_to_Cloud, &QAction::triggered, this, &WhiteBoardWindow::SlotUploadWorkbook);
    connect(ui->actionPause_Presentation_debug, &QAction::triggered, this, &WhiteBoardWindow::pausePresentation);
    connect(m_startSharingButton, &QToolButton::clicked, this, &WhiteBoardWindow::pausePresentation);
    connect(ui->actionMake_Me_Presenter, &QAction::triggered, this, &WhiteBoardWindow::makeMePresenter);
    connect(ui->actionTake_Presentation_2, &QAction::triggered, this, &WhiteBoardWindow::takePresentation);
    connect(ui->actionMake_Me_Moderator, &QAction::triggered, this, &WhiteBoardWindow::makeMeModerator);
    connect(ui->actionLose_connection, &QAction::triggered, this, &WhiteBoardWindow::loseConnection);
    connect(ui->actionPromoteToPresenter, &QAction::triggered, this, &WhiteBoardWindow::promoteToPresenter);
    ui->actionDelete_Empty_Slides->setVisible(false);
    createShortcuts();
    for (QToolBar *bar : {ui->MainToolBar, ui->viewToolBar, ui->sessionToolBar, ui->shapeToolbar, ui->editToolbar}) {
        bar->setIconSize(QSize(24, 24));
        bar->setStyleSheet(QLatin1String(kToolBarStyle));
    }
}

void WhiteBoardWindow::createShortcuts()
{
    WhiteBoardWindowForm *ui = m_ui.get();
    ui->actionRemoveShape->setShortcuts({QKeySequence(QKeySequence::Delete), QKeySequence(tr("Backspace"))});
    ui->actionCopy->setShortcuts(QKeySequence::Copy);
    ui->actionCut->setShortcuts(QKeySequence::Cut);
    ui->actionPaste->setShortcuts(QKeySequence::Paste);
    ui->actionPasteIntoNew->setShortcut(QKeySequence(tr("Ctrl+Shift+v")));
    ui->actionNew->setShortcuts(QKeySequence::New);
    ui->actionOpen->setShortcuts(QKeySequence::Open);
    ui->actionClose->setShortcuts(QKeySequence::Close);
    ui->actionSave->setShortcuts(QKeySequence::Save);
    ui->actionSaveAs->setShortcuts(QKeySequence::SaveAs);
    QList<QKeySequence> zoomIn = QKeySequence::keyBindings(QKeySequence::ZoomIn);
    zoomIn << QKeySequence(tr("Ctrl+="));
    ui->actionZoomIn->setShortcuts(zoomIn);
    ui->actionZoomOut->setShortcuts(QKeySequence::ZoomOut);
    ui->actionUndo->setShortcuts(QKeySequence::Undo);
    // Redo is Ctrl+Shift+Z on every desktop; the platform's own binding follows when it differs.
    QList<QKeySequence> redo{QKeySequence(tr("Ctrl+Shift+Z"))};
    for (const QKeySequence &key : QKeySequence::keyBindings(QKeySequence::Redo)) {
        if (!redo.contains(key))
            redo << key;
    }
    ui->actionRedo->setShortcuts(redo);
    ui->actionSelectAll->setShortcuts(QKeySequence::SelectAll);
    ui->actionNewWorkbook->setShortcut(QKeySequence(tr("Ctrl+Shift+n")));
    ui->actionSwapColors->setShortcut(QKeySequence(Qt::Key_X));
    ui->actionDefaultColors->setShortcut(QKeySequence(Qt::Key_D));
    m_startSharingButton->setShortcut(QKeySequence(tr("Alt+p")));
    ui->actionPrint_Slide->setShortcuts(QKeySequence::Print);
    auto *outline = new QShortcut(QKeySequence(tr("o")), this, nullptr, nullptr, Qt::WindowShortcut);
    auto *filled = new QShortcut(QKeySequence(tr("f")), this, nullptr, nullptr, Qt::WindowShortcut);
    auto *solid = new QShortcut(QKeySequence(tr("s")), this, nullptr, nullptr, Qt::WindowShortcut);
    connect(outline, &QShortcut::activated, this, &WhiteBoardWindow::outlineShortcutPressed);
    connect(filled, &QShortcut::activated, this, &WhiteBoardWindow::filledShortcutPressed);
    connect(solid, &QShortcut::activated, this, &WhiteBoardWindow::solidShortcutPressed);
}

void WhiteBoardWindow::checkShortcutAmbiguity()
{
    // Standard bindings differ between desktops (Close includes Ctrl+W on some, Print is Ctrl+P
    // like Pause Session): a key two owners answer would do nothing at all. The window's own
    // shortcuts come first, then the actions in form order; a later owner of a taken key loses
    // that key, and the clash is logged once.
    std::map<QString, QString> taken;
    for (QShortcut *shortcut : findChildren<QShortcut *>(QString(), Qt::FindDirectChildrenOnly)) {
        const QString key = shortcut->key().toString(QKeySequence::PortableText);
        if (!key.isEmpty())
            taken.emplace(key, QStringLiteral("shortcut"));
    }
    for (QAction *action : m_ui->actions()) {
        QList<QKeySequence> kept;
        const QList<QKeySequence> keys = action->shortcuts();
        for (const QKeySequence &key : keys) {
            const QString text = key.toString(QKeySequence::PortableText);
            auto [it, inserted] = taken.emplace(text, action->objectName());
            if (inserted) {
                kept << key;
                continue;
            }
            SlotEmitDebugLogMessage(QStringLiteral("shortcut %1 of %2 is taken by %3; dropped")
                                        .arg(text, action->objectName(), it->second),
                                    true);
        }
        if (kept.size() != keys.size())
            action->setShortcuts(kept);
    }
}

void WhiteBoardWindow::placeWindow()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    if (area.width() > 850 && area.height() > 700)
        setGeometry(40, 40, 850, 700);
    else
        setGeometry(0, 0, area.width() - 40, area.height() - 120);
    setMinimumSize(400, 400);
}

void WhiteBoardWindow::readSettings()
{
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Quillmark"),
                       QStringLiteral("CorvaView"));
    const QSize canvas = settings.value(QStringLiteral("wb_DefaultCanvasSize")).toSize();
    restoreState(settings.value(QStringLiteral("wb_WindowState")).toByteArray(), 0);
    const QPoint position = settings.value(QStringLiteral("wb_WindowPos")).toPoint();
    move(position.isNull() ? QPoint(22, 22) : position);
    const QSize size = settings.value(QStringLiteral("wb_WindowSize")).toSize();
    if (size.width() > 100 && size.height() > 100)
        resize(size);
    if (canvas.width() > 0 || canvas.height() > 0)
        setDefaultCanvasSize(canvas);
    else {
        settings.setValue(QStringLiteral("wb_DefaultCanvasSize"), defaultCanvasSize());
        KrFileWriter::syncSettings(settings);
    }
}

void WhiteBoardWindow::writeSettings()
{
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Quillmark"),
                       QStringLiteral("CorvaView"));
    settings.setValue(QStringLiteral("wb_DefaultCanvasSize"), defaultCanvasSize());
    KrFileWriter::syncSettings(settings);
}

bool WhiteBoardWindow::cloudImageStorageEnabled() const
{
    return m_formBuilt && m_ui->actionUse_Cloud_Image_Storage->isChecked();
}

// --- Pieces for the client's scene ------------------------------------------------------------------

QMenuBar *WhiteBoardWindow::formMenuBar() const
{
    return m_formBuilt ? m_ui->menuBar : nullptr;
}

QToolBar *WhiteBoardWindow::mainToolBar() const
{
    return m_formBuilt ? m_ui->MainToolBar : nullptr;
}

QToolBar *WhiteBoardWindow::editToolBar() const
{
    return m_formBuilt ? m_ui->editToolbar : nullptr;
}

QToolBar *WhiteBoardWindow::viewToolBar() const
{
    return m_formBuilt ? m_ui->viewToolBar : nullptr;
}

QToolBar *WhiteBoardWindow::sessionToolBar() const
{
    return m_formBuilt ? m_ui->sessionToolBar : nullptr;
}

QToolBar *WhiteBoardWindow::shapeToolBar() const
{
    return m_formBuilt ? m_ui->shapeToolbar : nullptr;
}

QToolBar *WhiteBoardWindow::bpmnToolBar() const
{
    return m_bpmnToolBar;
}

QWidget *WhiteBoardWindow::handOver(QWidget *piece)
{
    if (!piece)
        return nullptr;
    for (const QPointer<QWidget> &held : qAsConst(m_handedOver)) {
        if (held == piece)
            return piece;
    }
    m_handedOver << piece;
    return piece;
}

QVector<QPair<QString, QWidget *>> WhiteBoardWindow::scenePieces()
{
    if (!m_formBuilt || !m_workbookBar)
        return {};
    QVector<QPair<QString, QWidget *>> pieces{
        {QStringLiteral("wbMenuBar"), m_ui->menuBar},           {QStringLiteral("wbWorkbookBar"), m_workbookBar},
        {QStringLiteral("wbMainToolBar"), m_ui->MainToolBar},   {QStringLiteral("wbEditToolBar"), m_ui->editToolbar},
        {QStringLiteral("wbViewToolBar"), m_ui->viewToolBar},   {QStringLiteral("wbShapeToolBar"), m_ui->shapeToolbar},
        {QStringLiteral("wbSessionToolBar"), m_ui->sessionToolBar},
    };
    const QVector<QPair<QString, QWidget *>> all = pieces + editScenePieces();
    for (const auto &piece : all)
        handOver(piece.second);
    return all;
}

// --- Local user -------------------------------------------------------------------------------------

void WhiteBoardWindow::setLocalUserName(const QString &name, const QString &idString)
{
    m_localUserName = name.isEmpty() ? QStringLiteral("Guest") : name;
    setLocalDisplayName(m_localUserName);
    SharedWhiteBoard::setLocalUser(localUserId(), idString);
}

void WhiteBoardWindow::setLocalUser(const QString &name, int id)
{
    m_localUserName = name.isEmpty() ? QStringLiteral("Guest") : name;
    setLocalDisplayName(m_localUserName);
    // A pointer identity that was never set (or is no positive number) is replaced by a random
    // one, so that two participants signed in with the same account still point apart.
    bool isNumber = false;
    const int previous = localUserIdString().toInt(&isNumber);
    if (!isNumber || previous < 1)
        id = QRandomGenerator::global()->bounded(1, std::numeric_limits<int>::max());
    SharedWhiteBoard::setLocalUser(id, QString::number(id));
}

// --- Look-ups -----------------------------------------------------------------------------------------

IKR_Workbook *WhiteBoardWindow::workbook(int workbookId) const
{
    return workbookById(workbookId);
}

Workbook *WhiteBoardWindow::workbookById(int workbookId) const
{
    return m_workbookBar ? m_workbookBar->workbook(workbookId) : nullptr;
}

GraphicsScene *WhiteBoardWindow::scene(int workbookId, int slideId) const
{
    return m_workbookBar ? m_workbookBar->scene(workbookId, slideId) : nullptr;
}

GraphicsScene *WhiteBoardWindow::currentScene() const
{
    return m_workbookBar ? m_workbookBar->currentScene() : nullptr;
}

Document *WhiteBoardWindow::currentDocument() const
{
    return m_workbookBar ? m_workbookBar->currentDocument() : nullptr;
}

Document *WhiteBoardWindow::document(int workbookId, int slideId) const
{
    return m_workbookBar ? m_workbookBar->document(workbookId, slideId) : nullptr;
}

QWidget *WhiteBoardWindow::client() const
{
    return qobject_cast<QWidget *>(m_client.data());
}

QString WhiteBoardWindow::currentWorkbookName() const
{
    return m_workbookBar ? m_workbookBar->currentTabText() : QString();
}

void WhiteBoardWindow::RequestQmlViewUpdate()
{
    if (m_formBuilt) {
        if (GraphicsScene *scene = currentScene()) {
            scene->update();
            if (GraphicsView *view = scene->firstView())
                view->viewport()->update();
        }
    }
    requestViewRepaint();
}

void WhiteBoardWindow::requestViewRepaint()
{
    // The Properties tool bar may just have shown or hidden groups of controls: lay it out again
    // before the scene renders it.
    if (QWidget *properties = m_toolState ? m_toolState->propertiesToolBar() : nullptr) {
        if (QLayout *layout = properties->layout()) {
            layout->invalidate();
            layout->update();
        }
        properties->updateGeometry();
    }
    // The slide's view repaints what changed of its own accord: a repaint of all of it would
    // paint again, at every step, the areas a large slide's picture does not hold.
    emit SignalRequestQmlViewUpdate();
}

void WhiteBoardWindow::updateActions()
{
    if (!m_formBuilt || m_closing)
        return;
    const bool hasSlide = currentScene() != nullptr;
    for (QAction *action : {m_ui->actionDuplicateSlide, m_ui->actionNew_Snapshot_from_Slide,
                            m_ui->actionSave_Slide_as_Image})
        action->setEnabled(hasSlide);
    if (hasSlide && m_toolState)
        m_toolState->updateShapeActions();
    if (hasSlide)
        updateZoomActions();
    if (Document *slide = currentDocument()) {
        m_ui->actionBackgroundClear->setEnabled(slide->backgroundImageId() >= 0);
        checkBackgroundStyle(slide->backgroundStyle());
    }
}

bool WhiteBoardWindow::wantsDebugLog() const
{
    static const QMetaMethod debugSignal = QMetaMethod::fromSignal(&WhiteBoardWindow::SignalDebugLogMessage);
    return KrLog::wants(99) || isSignalConnected(debugSignal);
}

void WhiteBoardWindow::SlotEmitDebugLogMessage(const QString &text, bool debug)
{
    KrLog::log(text, debug ? 99 : 0);
    if (debug)
        emit SignalDebugLogMessage(text);
    else
        emit SignalLogMessage(text);
}

// --- Events -------------------------------------------------------------------------------------------

bool WhiteBoardWindow::eventFilter(QObject *watched, QEvent *event)
{
    // The start-sharing button's own menu never opens: its arrow opens the sharing options.
    if (m_startSharingButton && watched == m_startSharingButton->menu() && event->type() == QEvent::Show) {
        QMenu *menu = m_startSharingButton->menu();
        QTimer::singleShot(0, menu, &QMenu::hide);
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void WhiteBoardWindow::closeEvent(QCloseEvent *event)
{
    m_closing = true;
    if (closeAllWorkbooks()) {
        if (m_acceptClose) {
            event->accept();
        } else {
            event->ignore();
            hide();
        }
    } else {
        event->ignore();
    }
    m_closing = false;
    // Hidden rather than closed, the window keeps one workbook to show next time.
    if (!m_acceptClose && m_workbookBar && m_workbookBar->count() == 0)
        updateWorkbookActions(false);
}

bool WhiteBoardWindow::closeAllWorkbooks()
{
    if (!m_workbookBar)
        return true;
    const bool wasClosing = m_closing;
    m_closing = true;
    bool closed = true;
    for (int id : m_workbookBar->workbookIds()) {
        Workbook *book = m_workbookBar->workbook(id);
        if (!book || book->isSharedWorkbook())
            continue;
        m_workbookBar->setCurrentWorkbook(id);
        if (!m_workbookBar->removeWorkbook(m_workbookBar->indexOf(book), true)) {
            closed = false;
            break;
        }
    }
    m_closing = wasClosing;
    return closed;
}

void WhiteBoardWindow::showEvent(QShowEvent *event)
{
    if (y() < 22)
        move(x(), 37);
    QMainWindow::showEvent(event);
}

void WhiteBoardWindow::hideEvent(QHideEvent *event)
{
    // An open text editor is a window of its own: it goes with the window, its text not applied.
    if (Document *slide = currentDocument())
        slide->textEditClosed(0);
    QMainWindow::hideEvent(event);
}

void WhiteBoardWindow::endTextEditing()
{
    if (m_workbookBar) {
        for (int i = 0; i < m_workbookBar->count(); ++i)
            if (Workbook *book = m_workbookBar->workbookAt(i))
                book->closeTextEditors();
    }
    // A viewer's mirror of the presenter's slide is not on the bar.
    if (Document *slide = currentDocument()) {
        slide->textEditClosed(1);
        slide->hideFloatingWidgets();
    }
}

void WhiteBoardWindow::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        UndoStack::languageChanged(); // undo texts made from now on are in the new language
    if (event->type() == QEvent::LanguageChange && m_formBuilt) {
        m_ui->retranslateUi(this);
        // The form's own title is a placeholder; the window keeps its name in every language.
        setWindowTitle(tr("Whiteboard"));
    }
}

void WhiteBoardWindow::showHideConnectMenu()
{
    if (!m_formBuilt || !connectMenuAvailable())
        return;
    m_connectMenuShown = !m_connectMenuShown;
    for (QAction *action : m_ui->menuConnect->actions())
        action->setVisible(m_connectMenuShown);
    if (m_connectMenuShown)
        m_ui->menuBar->addAction(m_ui->menuConnect->menuAction());
    else
        m_ui->menuBar->removeAction(m_ui->menuConnect->menuAction());
}

// --- Sharing options menu -----------------------------------------------------------------------------

void WhiteBoardWindow::SlotAddParticipantToSharingList(const QString &callGuid, const QString &displayName,
                                                       bool isLocal)
{
    if (m_sharingMenu && !isLocal)
        m_sharingMenu->addParticipant(callGuid, displayName);
    const QUuid call(callGuid);
    if (isLocal || call.isNull() || !isInCall() || !isPresenter())
        return;
    // Who comes in while this participant presents missed the grant and the board that went out
    // when the presentation began: the right is said again (for everybody else nothing changes),
    // and the newcomer, told who presents, asks for the pointer settings and gets the board.
    // Like the board, the right said again is shared by those who come in while it waits to go,
    // and goes at most every LateBoardSpacingMs: a burst of joins, or a participant who leaves
    // and comes back in a loop, would otherwise send it once per join to the whole meeting.
    m_boardOwed.insert(call);
    if (isLateGrantDue()) {
        SlotEmitDebugLogMessage(
            QStringLiteral("WB: presenting while %1 came in: the right that waits to be said again is for them too").arg(callGuid));
        return;
    }
    if (!m_lateGrantTimer) {
        m_lateGrantTimer = new QTimer(this);
        m_lateGrantTimer->setSingleShot(true);
        connect(m_lateGrantTimer, &QTimer::timeout, this, &WhiteBoardWindow::sendLateGrant);
    }
    const int wait = spacedWait(m_lastLateGrant);
    SlotEmitDebugLogMessage(QStringLiteral("WB: presenting while %1 came in: the right is said again in %2 ms")
                                .arg(callGuid)
                                .arg(wait));
    m_lateGrantTimer->start(wait);
}

int WhiteBoardWindow::spacedWait(const QElapsedTimer &last)
{
    const qint64 since = last.isValid() ? last.elapsed() : qint64(LateBoardSpacingMs);
    return int(qBound<qint64>(0, LateBoardSpacingMs - since, LateBoardSpacingMs));
}

bool WhiteBoardWindow::isLateGrantDue() const
{
    return m_lateGrantTimer && m_lateGrantTimer->isActive();
}

void WhiteBoardWindow::sendLateGrant()
{
    if (!isInCall() || !isPresenter())
        return;
    m_lastLateGrant.start();
    emit SignalWhiteBoardForceGrantPresentation();
}

void WhiteBoardWindow::SlotClearParticipants()
{
    dropLateBoard();
    if (m_sharingMenu)
        m_sharingMenu->clearParticipants();
}

void WhiteBoardWindow::SlotRemoveParticipant(const QString &callGuid)
{
    m_boardOwed.remove(QUuid(callGuid));
    if (m_sharingMenu)
        m_sharingMenu->removeParticipant(callGuid);
}

void WhiteBoardWindow::sendBoardToLateViewer(const QString &callGuid)
{
    if (!isPresenter() || !m_boardOwed.remove(QUuid(callGuid)))
        return;
    // The board goes to everybody in the meeting: those who ask while one waits to go share it,
    // and one goes at most every LateBoardSpacingMs, so that participants who come in a burst,
    // or leave and come back in a loop, do not multiply the board's traffic for everybody.
    if (isLateBoardDue()) {
        SlotEmitDebugLogMessage(QStringLiteral("WB: %1 came in later: the board that waits to go out goes to them too")
                                    .arg(callGuid));
        return;
    }
    if (!m_lateBoardTimer) {
        m_lateBoardTimer = new QTimer(this);
        m_lateBoardTimer->setSingleShot(true);
        connect(m_lateBoardTimer, &QTimer::timeout, this, &WhiteBoardWindow::sendLateBoard);
    }
    const int wait = spacedWait(m_lastLateBoard);
    SlotEmitDebugLogMessage(QStringLiteral("WB: the board goes out again in %1 ms for %2, who came in later")
                                .arg(wait)
                                .arg(callGuid));
    m_lateBoardTimer->start(wait);
}

bool WhiteBoardWindow::isLateBoardDue() const
{
    return m_lateBoardTimer && m_lateBoardTimer->isActive();
}

void WhiteBoardWindow::sendLateBoard()
{
    if (!isPresenter())
        return;
    m_lastLateBoard.start();
    // As when the presentation began: the slide goes whole (who has it already keeps it as it
    // is), and every other slide the first time it is shown again.
    if (m_workbookBar)
        m_workbookBar->clearSentMarks();
    resendCurrentSlide(true);
}

void WhiteBoardWindow::dropLateBoard()
{
    m_boardOwed.clear();
    if (m_lateBoardTimer)
        m_lateBoardTimer->stop();
    if (m_lateGrantTimer)
        m_lateGrantTimer->stop();
}

void WhiteBoardWindow::SlotStartPresentationMenuAboutToShow()
{
    if (m_sharingMenu && m_startSharingButton && m_startSharingButton->menu()) {
        m_sharingMenu->move(QCursor::pos() + QPoint(6, 2));
        m_sharingMenu->show();
    }
}

} // namespace KR
