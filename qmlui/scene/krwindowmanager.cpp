/*
 * Runs the top-level windows around one KR::KrScene: the main window's geometry, three undockable
 * panels, the feedback window, the mini tool bar and the tool tips. start() stores the scene and
 * builds the windows that the other methods use, so it has to come first. Undocking loads a
 * document into a panel's window and docking clears it; the feedback window claims its widget from
 * KrWidgetRegistry directly. showAll() turns the shared state (m_miniMode,
 * m_annotationToolBarVisible and each panel's undocked flag) into what is on screen, so entering
 * or leaving mini mode sets m_miniMode first and then calls it.
 */
#include "qmlui/scene/krwindowmanager.h"
#include "app/core/kr.h"

#include <QtGui/QCursor>
#include <QtQml/QQmlContext>
#include <QtQuick/QQuickItem>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QMenu>
#include <QtWidgets/QStatusBar>
#include <QtWidgets/QToolTip>
#include <QtWidgets/QVBoxLayout>

#include <cstdio>

#include "qmlui/data/kraccountinfo.h"
#include "qmlui/data/krrecordingoptions.h"
#include "qmlui/data/krscene.h"
#include "qmlui/data/krsessionoptions.h"
#include "qmlui/data/krtranslator.h"
#include "qmlui/scene/krdeclarativeview.h"
#include "qmlui/scene/krscenenames.h"
#include "qmlui/scene/krwidgetholder.h"
#include "qmlui/scene/krwidgetregistry.h"

namespace {

// This table and the two below are indexed by the Panel value, in the order text chat,
// participants, raised hands. A new or moved enumerator needs its row at the same place in all
// three, or a panel would load another one's document.
const char *const panelDocuments[] = {
    "qrc:/qml/qml/TextChatPanel.qml",
    "qrc:/qml/qml/ParticipantPanel.qml",
    "qrc:/qml/qml/HandRaisePanel.qml",
};

// The secondary view of each panel, for its context objects.
constexpr KrSceneView panelViews[3] = {KrSceneView::TextChatPanel, KrSceneView::ParticipantPanel,
                                       KrSceneView::HandRaisePanel};

// The windows a panel avoids when it is placed: the other two panels.
constexpr KrWindowManager::Panel neighbours[3][2] = {
    {KrWindowManager::ParticipantPanel, KrWindowManager::HandRaisePanel},
    {KrWindowManager::HandRaisePanel, KrWindowManager::TextChatPanel},
    {KrWindowManager::ParticipantPanel, KrWindowManager::TextChatPanel},
};

QString feedbackName()
{
    return KrSceneNames::widget(KrSceneWidget::FeedbackWebView);
}

// Called right after setSource(). It prints only when the status is Error, so a document that
// loaded, or an empty view, leaves no output.
void printErrors(const KrWidgetHost *view)
{
    if (view->status() != QQuickWidget::Error)
        return;
    const QList<QQmlError> errors = view->errors();
    for (const QQmlError &error : errors)
        std::fprintf(stderr, "%s\n", qPrintable(error.toString()));
}

// Looks the bar up as a child instead of calling QMainWindow::statusBar(), which would create a
// bar in a window that has none. A main widget that is no QMainWindow, or null, counts as having a
// bar of height 0.
int statusBarHeight(QWidget *main)
{
    auto *window = qobject_cast<QMainWindow *>(main);
    QStatusBar *bar = window ? window->findChild<QStatusBar *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    return bar ? bar->height() : 0;
}

// Re-parents a top-level panel keeping its flags and position. A panel owned by the main window
// is its tool window and stays above it. Taken out of it, the panel becomes a window of its own:
// a tool window is always transient (for its owner or, without one, for the whole program), and
// the window manager minimizes transients together with the window they belong to, whenever it
// gets to them.
void reparentKeeping(QWidget *window, QWidget *parent)
{
    // The window type is a field of several bits, not a single flag, so it is masked out as a
    // whole before Tool or Window is put in; the hints, such as stay-on-top, survive.
    const Qt::WindowFlags flags = (window->windowFlags() & ~Qt::WindowType_Mask) | (parent ? Qt::Tool : Qt::Window);
    const QPoint at = window->pos();
    // Changing the parent hides the window and may move it. The saved position is put back here,
    // but showing the window again is left to the caller.
    window->setParent(parent, flags);
    window->move(at);
}

} // namespace

// The feedback window holds the main scene's feedback page while it is undocked.
class KrWindowManager::FeedbackHolder : public KrWidgetHolder
{
public:
    // Does not own the layout or the widget: the layout belongs to the feedback window, and the
    // widget is only lent by the registry while this holder is the newest one.
    explicit FeedbackHolder(QVBoxLayout *layout) : m_layout(layout) {}
    void embedWidget(QWidget *widget) override
    {
        m_content = widget;
        widget->setParent(nullptr);
        // The layout makes the widget a child of the feedback window, so that window must not be
        // deleted while the widget is still in it.
        m_layout->addWidget(widget);
        widget->show();
    }
    void releaseWidget(QWidget *widget) override
    {
        // The widget stays a child of the feedback window here. KrWidgetRegistry finishes the move
        // right after this call, by embedding it in the holder before or by making it parentless.
        if (m_layout)
            m_layout->removeWidget(widget);
        widget->hide();
        m_content = nullptr;
    }
    QPointer<QWidget> m_content;
    bool m_claimed = false;

private:
    QPointer<QVBoxLayout> m_layout; // goes with the feedback window
};

KrWindowManager::KrWindowManager(QObject *parent) : QObject(parent)
{
}

KrWindowManager::KrWindowManager(KR::KrScene *scene, QObject *parent) : QObject(parent)
{
    start(scene);
}

// QML calls this before it sets any property of the object. A manager built with a scene has
// already been started, and a second start() would build the menus and windows twice.
void KrWindowManager::classBegin()
{
    if (!m_scene)
        start(KR::KrScene::of(this));
}

void KrWindowManager::start(KR::KrScene *scene)
{
    // Has to be stored first: mainWidget(), the menus and the panel windows created below all
    // reach the scene through m_scene.
    m_scene = scene;
    scene->setWindowManager(this);
    connect(scene, &KR::KrScene::SignalWindowDeactivated, this, &KrWindowManager::SlotTq4Deactivated);
    connect(scene, &KR::KrScene::SignalQmlViewFinishedLoaded, this, &KrWindowManager::SlotQmlFinishedLoaded);
    // The closed tuner has two slots, run in the order they are connected: the dialog is hidden
    // first, then showAll() brings back the windows it held back while the tuner was visible.
    connect(scene, &KR::KrScene::SignalAudioTunerClosed, this, &KrWindowManager::hideAudioTuningWizardDialog);
    connect(scene, &KR::KrScene::SignalAudioTunerClosed, this, &KrWindowManager::showAll);
    m_speakerPhoneOffered = isSpeakerPhoneConfiguredAndVoipEnabled();

    m_slideChangeTimer.setSingleShot(true);
    m_workbookChangeTimer.setSingleShot(true);
    connect(&m_slideChangeTimer, &QTimer::timeout, this, &KrWindowManager::currentHostWhiteBoardSlideChanged);
    connect(&m_workbookChangeTimer, &QTimer::timeout, this, &KrWindowManager::currentWbWorkbookChanged);
    buildMenus();

    // The three windows exist from the start but stay empty and hidden; their documents are loaded
    // only by undockPanel().
    for (Panel p : {TextChatPanel, ParticipantPanel, HandRaisePanel})
        m_panels[p].window = createPanelWindow(p);

    m_feedback = new QWidget(mainWidget(), Qt::Tool);
    m_feedback->setGeometry(0, 22, 220, 100);
    // The filter reports moves and resizes of this window and turns its closing into docking,
    // since it is a plain QWidget without the signals of KrDeclarativeView.
    m_feedback->installEventFilter(this);
    m_feedbackLayout = new QVBoxLayout(m_feedback);
    m_feedbackLayout->setContentsMargins(0, 0, 0, 0);
    m_feedback->hide();
    m_feedbackHolder = std::make_unique<FeedbackHolder>(m_feedbackLayout);

    // Comes last because placePanel() and sizePanel() skip a panel whose window has not been
    // created yet.
    restoreUndockPanelsDefaults();
}

KrWindowManager::~KrWindowManager()
{
    delete m_roomActionsMenu;
    delete m_roomsMenu;
    for (QMenu *menu : {m_presentationMenu.data(), m_whiteboardMenu.data(), m_microphonesMenu.data(), m_speakersMenu.data()})
        delete menu;
    for (PanelState &panel : m_panels) {
        delete panel.window.data();
        panel.window = nullptr;
    }
    if (m_miniToolBar) {
        // Its destruction sends it events that must not reach the filter of a half-destroyed view.
        m_miniToolBar->removeEventFilter(this);
        delete m_miniToolBar.data();
    }
    // The feedback widget has to leave before its window is deleted: as a child it would be
    // destroyed along with it. The unclaim sends it back to the main scene's holder, or makes it
    // parentless.
    if (m_feedbackHolder && m_feedbackHolder->m_claimed && m_scene)
        KrWidgetRegistry::of(m_scene)->unclaim(feedbackName(), m_feedbackHolder.get());
    delete m_feedback.data();
    if (m_scene)
        m_scene->setWindowManager(nullptr);
}

// Needs a started manager, since m_scene is read without a check. The result may be null, and the
// geometry methods then report 0 or do nothing.
QWidget *KrWindowManager::mainWidget() const
{
    return m_scene->mainWidget();
}

// The first cases are objects that the manager, the scene or its host can hand out directly. The
// remaining ids are looked up in the main scene, so their result depends on what that scene has
// loaded at the time of the call.
QObject *KrWindowManager::contextObject(KrSceneObject id)
{
    KR::KrScene *scene = m_scene;
    KR::IKrSceneHost *host = scene->host();
    switch (id) {
    case KrSceneObject::WindowManager: return this;
    case KrSceneObject::SessionOptions: return scene->sessionOptions();
    case KrSceneObject::RecordingOptions: return scene->recordingOptions();
    case KrSceneObject::AccountInfo: return host ? host->accountInfo() : nullptr;
    case KrSceneObject::Translator: return host ? host->translator() : nullptr;
    default: return KrSceneNames::findInScene(host ? host->mainScene() : nullptr, id);
    }
}

// Has to run before setSource(), so that the document's bindings find these names when they are
// first evaluated. Calling it at each undocking also refreshes objects that have changed since the
// last one.
void KrWindowManager::setContextObjects(KrDeclarativeView *view, KrSceneView which)
{
    int count = 0;
    const KrSceneNames::ObjectRow *rows = KrSceneNames::objectRows(&count);
    for (int i = 0; i < count; ++i) {
        if (!rows[i].views.testFlag(which))
            continue;
        QObject *object = contextObject(rows[i].id);
        // A missing object is normally set as a null property, so the name exists in QML. Rows
        // marked onlyWhenFound leave the name undefined instead.
        if (object || !rows[i].onlyWhenFound)
            view->rootContext()->setContextProperty(QString::fromLatin1(rows[i].name), object);
    }
}

KrDeclarativeView *KrWindowManager::createPanelWindow(Panel panel)
{
    auto *view = new KrDeclarativeView(mainWidget());
    KR::KrScene::attach(view->engine(), m_scene);
    // A widget with a parent would be drawn inside it; the Tool flag makes it a window of its own
    // that the main window still owns.
    view->setWindowFlags(Qt::Tool);
    view->setResizeMode(QQuickWidget::SizeRootObjectToView);
    view->hide();
    switch (panel) {
    case TextChatPanel:
        // Closing the window by its frame ends in dockPanel(), the same path as docking from QML,
        // so the widgets go back either way.
        connect(view, &KrDeclarativeView::SignalClosed, this, &KrWindowManager::hideUndockedChatPanel);
        connect(view, &KrDeclarativeView::SignalMoved, this, &KrWindowManager::textChatPanelMoved);
        connect(view, &KrDeclarativeView::SignalResized, this, &KrWindowManager::textChatPanelResized);
        break;
    case ParticipantPanel:
        connect(view, &KrDeclarativeView::SignalClosed, this, &KrWindowManager::hideUndockedParticipantPanel);
        connect(view, &KrDeclarativeView::SignalMoved, this, &KrWindowManager::participantPanelMoved);
        connect(view, &KrDeclarativeView::SignalResized, this, &KrWindowManager::participantPanelResized);
        break;
    case HandRaisePanel:
        connect(view, &KrDeclarativeView::SignalClosed, this, &KrWindowManager::hideUndockedHandRaisePanel);
        connect(view, &KrDeclarativeView::SignalMoved, this, &KrWindowManager::handRaisePanelMoved);
        connect(view, &KrDeclarativeView::SignalResized, this, &KrWindowManager::handRaisePanelResized);
        break;
    }
    return view;
}

KrDeclarativeView *KrWindowManager::panelWindow(Panel panel) const
{
    return m_panels[panel].window;
}

// --- Main window geometry ---

qreal KrWindowManager::height() const
{
    QWidget *main = mainWidget();
    return main ? main->height() - statusBarHeight(main) - 20 : 0;
}

// The inverse of height(): the status bar and 20 pixels are added back. With a bar of 22, a window
// 800 high reports 758, and setHeight(758) resizes it to 758 + 22 + 20 = 800.
void KrWindowManager::setHeight(qreal h)
{
    if (QWidget *main = mainWidget())
        main->resize(main->width(), int(h) + statusBarHeight(main) + 20);
    emit heightChanged();
}

qreal KrWindowManager::width() const
{
    QWidget *main = mainWidget();
    return main ? main->width() : 0;
}

void KrWindowManager::setWidth(qreal w)
{
    if (QWidget *main = mainWidget())
        main->resize(int(w), main->height());
    emit widthChanged();
}

qreal KrWindowManager::minimumWidth() const
{
    QWidget *main = mainWidget();
    return main ? main->minimumWidth() : 0;
}

void KrWindowManager::setMinimumWidth(qreal w)
{
    if (QWidget *main = mainWidget()) {
        main->setMinimumWidth(int(w));
        // Raised along with the minimum, so that a maximum left by an earlier fixed size does not
        // keep the window from growing.
        main->setMaximumWidth(1666666);
    }
}

qreal KrWindowManager::minimumHeight() const
{
    QWidget *main = mainWidget();
    return main ? main->minimumHeight() : 0;
}

void KrWindowManager::setMinimumHeight(qreal h)
{
    if (QWidget *main = mainWidget()) {
        main->setMinimumHeight(int(h));
        main->setMaximumHeight(1666666);
    }
}

qreal KrWindowManager::x() const
{
    QWidget *main = mainWidget();
    return main ? main->x() : 0;
}

void KrWindowManager::setX(qreal x)
{
    if (QWidget *main = mainWidget())
        main->move(int(x), main->y());
}

qreal KrWindowManager::y() const
{
    QWidget *main = mainWidget();
    return main ? main->y() : 0;
}

void KrWindowManager::setY(qreal y)
{
    if (QWidget *main = mainWidget())
        main->move(main->x(), int(y));
}

// --- Panels ---

void KrWindowManager::undockPanel(Panel panel)
{
    // The order matters: the context objects go in before the document loads, and the window is
    // shown only once the document has filled it.
    PanelState &state = m_panels[panel];
    KrDeclarativeView *view = state.window;
    setContextObjects(view, panelViews[panel]);
    // The panel's document declares the host items that take the widgets out of the main scene.
    view->setSource(QUrl(QString::fromLatin1(panelDocuments[panel])));
    printErrors(view);
    view->showWithDrag(true);
    state.undocked = true;
    // While annotating, a panel that is undocked late must get the stay-on-top flag too, or it
    // would open beneath the annotated screen.
    if (m_annotationToolBarVisible)
        keepPanelsOnTop();
    // A window left of or above the origin is pulled back so that its frame can be reached: (-40,
    // 100) becomes (0, 100).
    if (view->x() < 0)
        view->move(0, view->y());
    if (view->y() < 0)
        view->move(view->x(), 0);
}

void KrWindowManager::dockPanel(Panel panel)
{
    PanelState &state = m_panels[panel];
    KrDeclarativeView *view = state.window;
    if (!view)
        return;
    // The flag is read and cleared before anything else happens, so a panel that is already docked
    // is still hidden and emptied but does not announce its closing again.
    const bool wasUndocked = state.undocked;
    state.undocked = false;
    view->hide();
    // Clearing the scene destroys its host items: each widget goes back to the main scene's item.
    if (!view->source().isEmpty())
        view->setSource(QUrl());
    if (!wasUndocked)
        return;
    switch (panel) {
    case TextChatPanel: emit undockedTextChatPanelClosed(); break;
    case ParticipantPanel: emit undockedParticipantsPanelClosed(); break;
    case HandRaisePanel: emit undockedHandRaisePanelClosed(); break;
    }
}

void KrWindowManager::undockTextChatPanel() { undockPanel(TextChatPanel); }
void KrWindowManager::undockParticipantPanel() { undockPanel(ParticipantPanel); }
void KrWindowManager::undockHandRaisePanel() { undockPanel(HandRaisePanel); }
void KrWindowManager::hideUndockedChatPanel() { dockPanel(TextChatPanel); }
void KrWindowManager::hideUndockedParticipantPanel() { dockPanel(ParticipantPanel); }
void KrWindowManager::hideUndockedHandRaisePanel() { dockPanel(HandRaisePanel); }
bool KrWindowManager::isChatPanelUndocked() { return m_panels[TextChatPanel].window && m_panels[TextChatPanel].undocked; }
bool KrWindowManager::isParticipantPanelUndocked() { return m_panels[ParticipantPanel].window && m_panels[ParticipantPanel].undocked; }
bool KrWindowManager::isHandRaisePanelUndocked() { return m_panels[HandRaisePanel].window && m_panels[HandRaisePanel].undocked; }

// The claim makes the main scene's holder release the page and embeds it in the feedback window.
// Without a registered widget nothing is claimed, so no empty window opens.
void KrWindowManager::undockFeedbackPanel()
{
    KrWidgetRegistry *registry = KrWidgetRegistry::of(m_scene);
    if (!registry->widget(feedbackName()))
        return;
    // m_claimed records that the registry holds a pointer to the holder. The destructor,
    // hideUndockedFeedbackPanel() and the Close branch of the event filter rely on it.
    m_feedbackHolder->m_claimed = true;
    registry->claim(feedbackName(), m_feedbackHolder.get());
    if (QObject *options = m_scene->sessionOptions())
        m_feedback->setWindowTitle(options->property("feedbackTitle").toString());
    m_feedback->show();
}

void KrWindowManager::hideUndockedFeedbackPanel()
{
    const bool claimed = m_feedbackHolder->m_claimed;
    // Cleared before close(): the Close event that close() sends passes through eventFilter(),
    // which would otherwise take it for the user's closing and call this method again.
    m_feedbackHolder->m_claimed = false;
    if (claimed)
        KrWidgetRegistry::of(m_scene)->unclaim(feedbackName(), m_feedbackHolder.get());
    m_feedback->close();
}

// Goes by what is on screen, not by m_claimed, unlike the three panels, which keep an undocked
// flag while they are hidden.
bool KrWindowManager::isFeedbackPanelUndocked() { return m_feedback->isVisible(); }

// Generates the four geometry getters of a panel; textChatPanel, for example, gives
// textChatPanelX(), Y(), W() and H(). Without a window the position is 0 and the size 240, the
// default that restoreUndockPanelsDefaults() also uses.
#define KR_PANEL_GETTERS(Name, panel)                                                                    \
    int KrWindowManager::Name##X() { return m_panels[panel].window ? m_panels[panel].window->x() : 0; }      \
    int KrWindowManager::Name##Y() { return m_panels[panel].window ? m_panels[panel].window->y() : 0; }      \
    int KrWindowManager::Name##W() { return m_panels[panel].window ? m_panels[panel].window->width() : 240; } \
    int KrWindowManager::Name##H() { return m_panels[panel].window ? m_panels[panel].window->height() : 240; }
KR_PANEL_GETTERS(handRaisePanel, HandRaisePanel)
KR_PANEL_GETTERS(textChatPanel, TextChatPanel)
KR_PANEL_GETTERS(participantPanel, ParticipantPanel)
#undef KR_PANEL_GETTERS

int KrWindowManager::miniToolBarX() { return m_miniToolBar ? m_miniToolBar->x() : 0; }
int KrWindowManager::miniToolBarY() { return m_miniToolBar ? m_miniToolBar->y() : 0; }

void KrWindowManager::placePanel(Panel panel, int x, int y)
{
    KrDeclarativeView *view = m_panels[panel].window;
    if (!view)
        return;
    QPoint target(x, y);
    // Only the pair (-1, -1) means that no position is known. A single -1 is taken as a real
    // coordinate.
    if (x == -1 && y == -1)
        target = QPoint(200, 200);
    // Never exactly on top of another panel: shift by (25, 25) while within 10 pixels of one.
    QList<KrDeclarativeView *> others;
    for (Panel n : neighbours[panel]) {
        if (m_panels[n].window)
            others.append(m_panels[n].window);
    }
    // Both distances have to be below 10: a panel at (205, 192) is near the target (200, 200), one
    // at (200, 210) is not.
    auto near = [&target](const KrDeclarativeView *other) {
        const QPoint d = other->pos() - target;
        return d.x() > -10 && d.x() < 10 && d.y() > -10 && d.y() < 10;
    };
    // Each round shifts at most once, and a shift may land on the other neighbour, hence one round
    // per neighbour. With panels at (200, 200) and (225, 225), a target of (200, 200) goes to
    // (225, 225) and then to (250, 250).
    const int rounds = others.size() == 2 ? 2 : 1;
    for (int round = 0; round < rounds && !others.isEmpty(); ++round) {
        for (const KrDeclarativeView *other : qAsConst(others)) {
            if (near(other)) {
                target += QPoint(25, 25);
                break;
            }
        }
    }
    view->move(target);
}

void KrWindowManager::setHandRaisePanelPos(int x, int y) { placePanel(HandRaisePanel, x, y); }
void KrWindowManager::setParticipantPanelPos(int x, int y) { placePanel(ParticipantPanel, x, y); }
void KrWindowManager::setTextChatPanelPos(int x, int y) { placePanel(TextChatPanel, x, y); }
void KrWindowManager::setFeedbackPanelPos(int x, int y) { m_feedback->move(x, y); }

void KrWindowManager::setMiniToolBarPos(int x, int y)
{
    if (!m_miniToolBar)
        return;
    // A position at or before the origin in both directions counts as unset: the bar goes one bar
    // height below the top edge. (0, 0) with a bar 40 high gives (0, 40), while (0, 5) is used as
    // it is.
    if (x < 1 && y < 1)
        m_miniToolBar->move(0, m_miniToolBar->height());
    else
        m_miniToolBar->move(x, y);
}

// A size that is zero or negative in either direction is ignored as a whole, so the window keeps
// the size it has.
void KrWindowManager::sizePanel(Panel panel, int w, int h)
{
    if (m_panels[panel].window && w > 0 && h > 0)
        m_panels[panel].window->resize(w, h);
}

void KrWindowManager::setHandRaisePanelSize(int w, int h) { sizePanel(HandRaisePanel, w, h); }
void KrWindowManager::setParticipantPanelSize(int w, int h) { sizePanel(ParticipantPanel, w, h); }
void KrWindowManager::setTextChatPanelSize(int w, int h) { sizePanel(TextChatPanel, w, h); }

void KrWindowManager::setFeedbackPanelSize(int w, int h)
{
    if (w > 0 && h > 0)
        m_feedback->resize(w, h);
}

void KrWindowManager::setMiniToolBarSize(int w, int h)
{
    // Fixed rather than resized, so the user cannot drag the bar to another size; a later call can
    // still change it.
    if (m_miniToolBar && w > 0 && h > 0)
        m_miniToolBar->setFixedSize(w, h);
}

// Unlike placePanel(), this keeps a position exactly, even on top of another panel, and only pulls
// negative coordinates to 0: (-30, 50) becomes (0, 50).
void KrWindowManager::restorePanel(Panel panel, int x, int y, int w, int h)
{
    if (KrDeclarativeView *view = m_panels[panel].window) {
        view->move(qMax(0, x), qMax(0, y));
        if (w > 0 && h > 0)
            view->resize(w, h);
    }
}

void KrWindowManager::restoreParticipantView(int x, int y, int w, int h) { restorePanel(ParticipantPanel, x, y, w, h); }
void KrWindowManager::restoreTextChatView(int x, int y, int w, int h) { restorePanel(TextChatPanel, x, y, w, h); }
void KrWindowManager::restoreHandRaiseView(int x, int y, int w, int h) { restorePanel(HandRaisePanel, x, y, w, h); }

void KrWindowManager::restoreFeedbackView(int x, int y, int w, int h)
{
    if (!m_feedback)
        return;
    m_feedback->move(qMax(0, x), qMax(0, y));
    if (w > 0 && h > 0)
        m_feedback->resize(w, h);
}

// Asks for a column at the left edge, each panel 240 high, at y 0, 240 and 480. The positions go
// through placePanel(), which may still shift a panel off a neighbour.
void KrWindowManager::restoreUndockPanelsDefaults()
{
    setHandRaisePanelPos(0, 0);
    setHandRaisePanelSize(240, 240);
    setTextChatPanelPos(0, 240);
    setTextChatPanelSize(240, 240);
    setParticipantPanelPos(0, 480);
    setParticipantPanelSize(240, 240);
}

// --- Window modes ---

void KrWindowManager::SlotQmlFinishedLoaded()
{
    // With a deferred bar the load is only noted here. createPendingMiniToolBar() builds the bar
    // when mini mode first needs it, which spares the start of the program a second scene.
    if (m_miniToolBarDeferred && !m_miniToolBar) {
        m_miniToolBarPending = true;
        return;
    }
    createMiniToolBar();
}

void KrWindowManager::createPendingMiniToolBar()
{
    if (m_miniToolBarPending)
        createMiniToolBar();
}

void KrWindowManager::createMiniToolBar()
{
    // Both flags are cleared even when the bar exists, so a later call of
    // createPendingMiniToolBar() finds nothing to do.
    m_miniToolBarPending = false;
    m_miniToolBarDeferred = false;
    if (m_miniToolBar)
        return;
    // The bar has no parent, so it can stay on screen while the main window is hidden. The
    // destructor therefore deletes it explicitly.
    m_miniToolBar = new KrDeclarativeView;
    KR::KrScene::attach(m_miniToolBar->engine(), m_scene);
    QWidget *main = mainWidget();
    if (main)
        m_miniToolBar->setWindowIcon(main->windowIcon());
    m_miniToolBar->setWindowFlags(Qt::Window | Qt::WindowMinimizeButtonHint | Qt::WindowStaysOnTopHint
                                  | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
    m_miniToolBar->setResizeMode(QQuickWidget::SizeRootObjectToView);
    m_miniToolBar->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_miniToolBar->installEventFilter(this);
    m_miniToolBar->move(-1, -1);
    connect(m_miniToolBar, &KrDeclarativeView::SignalClosed, this, &KrWindowManager::SlotMiniToolBarClosed);
    connect(m_miniToolBar, &KrDeclarativeView::SignalMoved, this, &KrWindowManager::miniToolBarMoved);
    // Fixes the bar at each size it takes. Setting the size it already has causes no further
    // resize, so the handler does not call itself in a loop.
    connect(m_miniToolBar, &KrDeclarativeView::SignalResized, this,
            [this] { m_miniToolBar->setFixedSize(m_miniToolBar->size()); });
    setContextObjects(m_miniToolBar, KrSceneView::MiniToolBar);
    m_miniToolBar->setSource(QUrl(QStringLiteral("qrc:/qml/qml/MiniToolBar.qml")));
    printErrors(m_miniToolBar);
    // The bar is as large as its document says: a window without a size of its own would open
    // at the toolkit's default size, a large empty window over the presenter's desktop.
    const QSize declared = m_miniToolBar->view()->initialSize();
    setMiniToolBarSize(declared.width(), declared.height());
    m_miniToolBar->hide();

    // Done here because this is the first moment at which the bar and the three panels all exist
    // as windows to snap to.
    const QList<KrDeclarativeView *> all = {m_panels[ParticipantPanel].window, m_panels[TextChatPanel].window,
                                            m_panels[HandRaisePanel].window, m_miniToolBar};
    for (const PanelState &panel : m_panels)
        panel.window->addSnapCandidates(all);
}

void KrWindowManager::switchToMiniToolbarMode()
{
    // The bar must exist before showAll() runs, since that hides the main window and shows the bar
    // in its place.
    createPendingMiniToolBar();
    m_miniMode = true;
    showAll();
    emit windowModeChanged();
}

void KrWindowManager::switchToNormalWindowMode()
{
    // Only closes the bar. The change of mode follows from its SignalClosed in
    // SlotMiniToolBarClosed(), so closing the bar by hand and switching by program take the same
    // path.
    if (m_miniToolBar && m_miniToolBar->isVisible())
        m_miniToolBar->close();
}

void KrWindowManager::SlotMiniToolBarClosed()
{
    // Reset before showAll(), which would otherwise hide the main window again and reopen the bar
    // that was just closed.
    m_miniMode = false;
    showAll();
    // Runs after showAll(), which has just shown the undocked panels again, so they are visible
    // here and are docked into the main window.
    for (Panel p : {TextChatPanel, HandRaisePanel, ParticipantPanel}) {
        if (m_panels[p].window && m_panels[p].window->isVisible())
            dockPanel(p);
    }
    emit windowModeChanged();
    emit miniToolBarClosed();
}

void KrWindowManager::SlotTq4Deactivated()
{
    if (m_miniMode && m_miniToolBar)
        m_miniToolBar->showWithDrag(false);
}

// Builds a chain: chat hangs on the bar, participants on chat, hands on participants. Each link is
// placed from the one before it, so the calls have to keep this order, and a changed height calls
// for the whole chain again.
void KrWindowManager::chainOnMiniToolBar(bool below)
{
    KrDeclarativeView *chat = m_panels[TextChatPanel].window;
    KrDeclarativeView *participants = m_panels[ParticipantPanel].window;
    KrDeclarativeView *hands = m_panels[HandRaisePanel].window;
    chat->attachTo(m_miniToolBar, true, true, below);
    participants->attachTo(chat, true, true, below);
    hands->attachTo(participants, true, true, below);
}

void KrWindowManager::dockPanelsOnMiniToolBar()
{
    if (!m_miniToolBar)
        return;
    // Only the top edge is tested, since a chain that grows upwards runs off the screen there
    // first.
    auto allOnScreen = [this] {
        for (const PanelState &panel : m_panels) {
            if (panel.window->y() < 0)
                return false;
        }
        return true;
    };
    chainOnMiniToolBar(false);
    // Too high for the space above: shrink the panels one by one, then hang them below instead.
    for (Panel p : {TextChatPanel, ParticipantPanel, HandRaisePanel}) {
        // Tested before each shrink, so no more panels shrink than needed. If three panels of 240
        // stack without gaps above a bar at y 560, the top lies at -160, then at -70 with chat at
        // 150, then at 20 with participants at 150, and hands keeps its height.
        if (allOnScreen())
            return;
        m_panels[p].window->resize(m_panels[p].window->width(), 150);
        chainOnMiniToolBar(false);
    }
    // Reached when all three panels are down to 150 and the chain is still too high. They keep the
    // smaller height when they hang below the bar.
    if (!allOnScreen())
        chainOnMiniToolBar(true);
}

void KrWindowManager::showAll()
{
    if (m_miniMode)
        createPendingMiniToolBar();
    KR::IKrSceneHost *main = m_scene->host();
    KR::IKrSceneAccountHost *account = m_scene->accountHost();
    // While the audio tuner is visible, no window is shown or hidden. Its SignalAudioTunerClosed
    // calls showAll() again, so nothing asked for in the meantime is lost.
    if (KR::IKrSceneAudioHost *audio = m_scene->audioHost(); audio && audio->isAudioTunerVisible())
        return;
    QWidget *window = main ? main->window() : nullptr;
    // Changing the flags hides a visible window, so this has to come before the branches below
    // that show it.
    if (window && !(window->windowFlags() & Qt::WindowMaximizeButtonHint))
        window->setWindowFlags(window->windowFlags() | Qt::WindowMaximizeButtonHint);
    // Annotating hides the main window in the same way as mini mode, even when no bar exists to
    // take its place.
    if (m_miniMode || m_annotationToolBarVisible) {
        if (window)
            window->hide();
        if (account)
            account->hideLoginAfterLoginIfRequested();
        if (m_miniToolBar) {
            m_miniToolBar->showNormal();
            m_miniToolBar->activateWindow();
        }
    } else {
        if (main && main->shouldShowMainWindow()) {
            if (window) {
                // showNormal() would take a maximized window back to its smaller size, so the
                // maximized state is asked for again.
                if (window->isMaximized())
                    window->showMaximized();
                else
                    window->showNormal();
                window->raise();
            }
            if (account)
                account->hideLoginWindow();
        } else {
            hideAll();
            if (account)
                account->showLoginWindow();
        }
        if (m_miniToolBar)
            m_miniToolBar->hide();
    }
    for (Panel p : {ParticipantPanel, HandRaisePanel, TextChatPanel}) {
        PanelState &panel = m_panels[p];
        if (panel.window && panel.undocked) {
            // A panel that detachUndockedPanels() made a window of its own returns to the main
            // window here and becomes its tool window again. Being hidden by the change does no
            // harm, as it is shown right after.
            if (panel.window->parentWidget() != window)
                reparentKeeping(panel.window, window);
            panel.window->showWithDrag(true);
        }
    }
}

// Leaves the undocked flags alone, so the next showAll() knows which panels to bring back.
void KrWindowManager::hideAll()
{
    if (m_miniToolBar)
        m_miniToolBar->hide();
    for (Panel p : {TextChatPanel, ParticipantPanel, HandRaisePanel}) {
        if (m_panels[p].window)
            m_panels[p].window->hide();
    }
    if (QWidget *main = mainWidget())
        main->hide();
}

void KrWindowManager::detachUndockedPanels()
{
    // The two passes differ in one point: the first one re-parents and shows every undocked panel,
    // the second one touches only those that are hidden or minimized by then. The undocked flag is
    // read anew each time, so a panel docked in between stays hidden.
    const auto showUndocked = [this](bool reparent) {
        for (Panel p : {ParticipantPanel, HandRaisePanel, TextChatPanel}) {
            PanelState &panel = m_panels[p];
            if (!panel.window || !panel.undocked)
                continue;
            if (reparent)
                reparentKeeping(panel.window, nullptr);
            else if (panel.window->isVisible() && !panel.window->isMinimized())
                continue;
            // The window manager may have minimized the panel with its owner already: shown again
            // as minimized, it would stay off the screen.
            panel.window->setWindowState(panel.window->windowState() & ~Qt::WindowMinimized);
            panel.window->showWithDrag(true);
            panel.window->raise();
        }
    };
    // The first pass takes the panels out of the main window at once. The timer below has this
    // object as its context, so the second pass is dropped if the manager is destroyed within the
    // 500 ms.
    showUndocked(true);
    // The window manager minimizes the owner's windows in its own time: a panel it took along
    // after it was shown here is shown again once that is done.
    QTimer::singleShot(500, this, [showUndocked] { showUndocked(false); });
}

void KrWindowManager::raiseDockWidgets()
{
    for (Panel p : {ParticipantPanel, TextChatPanel, HandRaisePanel}) {
        if (m_panels[p].window)
            m_panels[p].window->raise();
    }
}

void KrWindowManager::repaintView()
{
    if (QWidget *main = mainWidget())
        main->update();
}

void KrWindowManager::setAnnotationToolBarVisible(bool visible)
{
    emit annotationToolBarIsVisibleChanged();
    const bool changed = visible != m_annotationToolBarVisible;
    m_annotationToolBarVisible = visible;
    // A second report of the same state would save the on-top flags as the panels' own.
    if (!changed)
        return;
    if (visible) {
        // Saved before keepPanelsOnTop(), which sets m_miniMode to true. Annotating from the main
        // window saves false and gets false back at the end; from the mini tool bar, true stays
        // true.
        m_miniModeBeforeAnnotation = m_miniMode;
        keepPanelsOnTop();
    } else {
        // Annotating from the main window does not leave the client in mini tool bar mode.
        m_miniMode = m_miniModeBeforeAnnotation;
        restorePanelFlags();
    }
}

void KrWindowManager::keepPanelsOnTop()
{
    for (PanelState &panel : m_panels) {
        if (!panel.window)
            continue;
        panel.savedFlags = unsigned(panel.window->windowFlags());
        // setWindowFlags() hides the window, so its visibility is read first and a panel that was
        // on screen is shown again. The two methods below do the same for the same reason.
        const bool shown = panel.window->isVisible();
        panel.window->setWindowFlags(panel.window->windowFlags() | Qt::WindowStaysOnTopHint);
        if (shown)
            panel.window->show();
    }
    m_miniMode = true;
}

void KrWindowManager::restorePanelFlags()
{
    for (PanelState &panel : m_panels) {
        // Zero saved flags mean that keepPanelsOnTop() has never run for this panel, and applying
        // them would strip its window type.
        if (!panel.window || !panel.savedFlags)
            continue;
        const bool shown = panel.window->isVisible();
        panel.window->setWindowFlags(Qt::WindowFlags(int(panel.savedFlags)));
        if (shown)
            panel.window->show();
    }
    KR::IKrSceneHost *main = m_scene->host();
    // The main window is brought back only once annotating is over; setAnnotationToolBarVisible()
    // has updated the flag before it calls this.
    if (!m_annotationToolBarVisible && main)
        main->restoreFromMinimized();
}

// Changes the one hint in place and leaves savedFlags and m_miniMode untouched, unlike
// keepPanelsOnTop().
void KrWindowManager::setPanelsStayOnTop(bool onTop)
{
    for (PanelState &panel : m_panels) {
        if (!panel.window)
            continue;
        const bool shown = panel.window->isVisible();
        panel.window->setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
        if (shown)
            panel.window->show();
    }
}

void KrWindowManager::setUseWebWb(bool use)
{
    m_useWebWb = use;
    emit setWebWbVisible();
}

// --- Tool tips ---

bool KrWindowManager::canShowToolTip() const
{
    QWidget *main = mainWidget();
    if (main && main->isVisible() && main->isActiveWindow())
        return true;
    return m_miniToolBar && m_miniToolBar->isVisible() && m_miniToolBar->isActiveWindow();
}

void KrWindowManager::showToolTipAt(const QPoint &global, const QString &text)
{
    // Tips appear only while the main window or the mini tool bar is active, so none pops up over
    // another program's window.
    if (!canShowToolTip())
        return;
    QToolTip::showText(global, Kr::plainText(text));
    // The hosted widgets (the participant list) are not all painted again when the tip's window
    // goes: without a repaint a piece of the tip stays over them.
    for (QWidget *top : QApplication::topLevelWidgets()) {
        // Qt offers no access to its tip label, so it is searched among the top-level windows by
        // type. One that is already watched is left out, so the filter is installed once per
        // label.
        if (top->windowType() == Qt::ToolTip && top->isVisible() && top != m_toolTipLabel) {
            m_toolTipLabel = top;
            top->installEventFilter(this);
        }
    }
}

// Takes a rectangle in global coordinates and schedules a repaint of whatever part of each visible
// widget lies under it. Other tips are skipped.
void KrWindowManager::repaintBeneath(const QRect &global)
{
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (!top->isVisible() || top->windowType() == Qt::ToolTip)
            continue;
        // The search goes through all levels of children, and the window itself is added because
        // findChildren() does not return it.
        QList<QWidget *> widgets = top->findChildren<QWidget *>();
        widgets.prepend(top);
        for (QWidget *w : qAsConst(widgets)) {
            if (!w->isVisible())
                continue;
            // Moves the rectangle into the widget's own coordinates and cuts it to its area. A tip
            // at (110, 60) of 80 x 20 over a widget at (100, 50) of 50 x 100 gives (10, 10) with
            // 40 x 20.
            const QRect under = QRect(w->mapFromGlobal(global.topLeft()), global.size()) & w->rect();
            if (!under.isEmpty())
                w->update(under);
        }
    }
}

void KrWindowManager::showToolTip(const QString &text)
{
    showToolTipAt(QCursor::pos(), text);
}

void KrWindowManager::showToolTip(int x, int y, const QString &text)
{
    showToolTip(x, y, text, false);
}

void KrWindowManager::showToolTip(int x, int y, const QString &text, bool global)
{
    QPoint at(x, y);
    // Positions from QML are relative to the window, and left() and top() turn them into global
    // ones. With the main window's content at (100, 100) these are 98 and 84, so (10, 10) becomes
    // (108, 94).
    if (!global)
        at += QPoint(left(), top());
    showToolTipAt(at, text);
}

void KrWindowManager::showToolTip(int x, int y, const QString &text, QObject *item)
{
    auto *quickItem = qobject_cast<QQuickItem *>(item);
    if (!quickItem)
        return;
    // The point is relative to the item, so the item's place in the scene is added, then 15 pixels
    // to keep the tip below it, then the window's offset. An object that is no QQuickItem, or
    // null, shows nothing.
    const QPoint scene = quickItem->mapToScene(QPointF(0, 0)).toPoint();
    showToolTipAt(QPoint(x, y) + scene + QPoint(0, 15) + QPoint(left(), top()), text);
}

bool KrWindowManager::isToolTipShown() const
{
    return QToolTip::isVisible();
}

void KrWindowManager::hideToolTip()
{
    QToolTip::hideText();
}

void KrWindowManager::enableToolTips(bool enable)
{
    if (KR::IKrSceneHost *main = m_scene->host())
        main->setToolTipsDisabled(!enable);
}

// The global y that window coordinates are counted from: the mini tool bar's in mini mode,
// otherwise the main window's. Only y of the mapped point is used, so its x has no effect; left()
// does the reverse.
int KrWindowManager::top()
{
    if (m_miniMode && m_miniToolBar)
        return m_miniToolBar->mapToGlobal(QPoint(15, -32)).y();
    QWidget *main = mainWidget();
    return main ? main->mapToGlobal(QPoint(-2, -16)).y() : -16;
}

int KrWindowManager::left()
{
    if (m_miniMode && m_miniToolBar)
        return m_miniToolBar->mapToGlobal(QPoint(-2, -16)).x();
    QWidget *main = mainWidget();
    return main ? main->mapToGlobal(QPoint(-2, -16)).x() : -2;
}

// --- Change coalescing ---

void KrWindowManager::SlotCurrentHostWhiteBoardSlideChanged()
{
    // A running timer is not started again, so changes within 50 ms end in one signal, and a
    // steady stream of them cannot put it off forever. The workbook slot below works alike.
    if (!m_slideChangeTimer.isActive())
        m_slideChangeTimer.start(50);
}

void KrWindowManager::SlotCurrentWorkbookChanged()
{
    if (!m_workbookChangeTimer.isActive())
        m_workbookChangeTimer.start(50);
}

// Watches three kinds of window: the tip label, the mini tool bar and the feedback window. The
// events are only observed and go on to their window.
bool KrWindowManager::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_toolTipLabel && event->type() == QEvent::Hide) {
        // The label is a top-level window, so its geometry is already in the global coordinates
        // that repaintBeneath() expects.
        repaintBeneath(m_toolTipLabel->geometry());
    } else if (m_miniToolBar && watched == m_miniToolBar) {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::WindowActivate:
        case QEvent::WindowStateChange:
            // The bar has just come to the front or changed its state, so the panels are raised
            // after it to keep them from being covered.
            raiseDockWidgets();
            break;
        default:
            break;
        }
    } else if (watched == m_feedback) {
        switch (event->type()) {
        case QEvent::Close:
            // True only when the user closes the window: hideUndockedFeedbackPanel() clears the
            // flag before it calls close(). The page is docked first, and only then is the scene
            // told to show it.
            if (m_feedbackHolder->m_claimed) {
                hideUndockedFeedbackPanel();
                if (KR::KrSessionOptions *options = m_scene->sessionOptions())
                    options->emitShowFeedback();
            }
            break;
        case QEvent::Move:
            // Moves and resizes of the hidden window, such as those made while a saved geometry is
            // restored, are not reported as the user's.
            if (m_feedback->isVisible())
                emit feedbackPanelMoved();
            break;
        case QEvent::Resize:
            if (m_feedback->isVisible())
                emit feedbackPanelResized();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

#include "moc_krwindowmanager.cpp"
