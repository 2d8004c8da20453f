#include "mainwindow/scene/mainscene.h"

#include <QtCore/QDataStream>
#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtQml/QQmlContext>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickItem>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QMessageBox>

#include <cstdio>

#include "app/core/kr.h"
#include "app/core/krdialogseam.h"
#include "app/desktop/windowflags.h"
#include "mainwindow/scene/mainscenehost.h"
#include "qmlui/web/krpageapis.h"
#include "qmlui/data/kraccountinfo.h"
#include "qmlui/data/krhandraiselist.h"
#include "qmlui/data/krmoderatorlist.h"
#include "qmlui/data/krnotifications.h"
#include "qmlui/data/krparticipantlist.h"
#include "qmlui/data/krqmlsettings.h"
#include "qmlui/data/krrecordedvideolist.h"
#include "qmlui/data/krrecordingoptions.h"
#include "qmlui/data/krsessionlist.h"
#include "qmlui/data/krsessionoptions.h"
#include "qmlui/data/krtranslator.h"
#include "qmlui/data/krvipparticipantlist.h"
#include "qmlui/scene/krelementmodule.h"
#include "qmlui/scene/krproxyitem.h"
#include "qmlui/scene/krwidgethost.h"
#include "qmlui/scene/krwidgetregistry.h"
#include "qmlui/scene/krwindowmanager.h"
#include "app/core/krmodule.h"
#include "qmlui/web/krwebengine.h"
#include "qmlui/web/krwebview.h"

namespace {

// The main document's components live in this folder's modules (Kr/Main).
const char *const qmlRoot = "qrc:/qml/qml";

// The window may become no smaller than the scene's frame; the upper limits only keep a window
// manager from asking for absurd sizes.
constexpr int minimumWidth = 800;
constexpr int minimumHeight = 600;
constexpr int maximumWidth = 1666666;
constexpr int maximumHeight = 166666;

constexpr int nudgeDelayMs = 100;

// The frame rectangle a stored QWidget::saveGeometry() holds, read before Qt adjusts it to the
// screens of today. Only the fixed header is read; anything shorter or of another kind is refused.
bool storedFrame(const QByteArray &geometry, QRect *frame)
{
    constexpr quint32 magic = 0x1D9D0CB;
    QDataStream in(geometry);
    in.setVersion(QDataStream::Qt_4_0);
    quint32 storedMagic = 0;
    quint16 major = 0;
    quint16 minor = 0;
    in >> storedMagic >> major >> minor;
    if (in.status() != QDataStream::Ok || storedMagic != magic || major < 1 || major > 3)
        return false;
    QRect rect;
    in >> rect;
    if (in.status() != QDataStream::Ok || !rect.isValid())
        return false;
    *frame = rect;
    return true;
}

// The widgets that return to the main scene when the undocked text-chat panel closes; the label
// is optional.
constexpr KrSceneWidget requiredChatWidgets[] = {
    KrSceneWidget::ChatScrollButton, KrSceneWidget::ChatSendButton, KrSceneWidget::ChatToComboBox,
    KrSceneWidget::ChatTextBrowser, KrSceneWidget::ChatInput,
};

// The main scene's item for id: the first holder of the widget when the main scene declares one
// (the scene loads before any undocked panel exists).
KrProxyItem *dockedItem(const KrWidgetHost *view, KrSceneWidget id)
{
    auto *item = dynamic_cast<KrProxyItem *>(KrWidgetRegistry::of(KR::KrScene::instance())->firstHolder(KrSceneNames::widget(id)));
    return item && view && item->host() == view ? item : nullptr;
}

} // namespace

MainScene::MainScene(QMainWindow *window, QObject *parent)
    : QObject(parent), m_window(window), m_resolution(screenResolution())
{
    // The program's scene: the one the host installs itself in (MainSceneHost).
    KR::KrScene *scene = KR::KrScene::instance();
    m_sessions = new KR::KrSessionList(scene, this);
    m_participants = new KR::KrParticipantList(scene, this);
    m_handRaise = new KR::KrHandRaiseList(scene, this);
    m_vipParticipants = new KR::KrVipParticipantList(scene, this);
    m_recordedVideos = new KR::KrRecordedVideoList(scene, this);
    m_moderators = new KR::KrModeratorList(scene, this);
    m_translator = new KR::KrTranslator(this);
    // Before the scene exists: its facades take the host when they are created.
    m_host = std::make_unique<MainSceneHost>(*this, window);

    m_nudge = new QTimer(this);
    m_nudge->setSingleShot(true);
    m_nudge->setInterval(nudgeDelayMs);
    connect(m_nudge, &QTimer::timeout, this, &MainScene::nudgeLayout);

    if (m_window) {
        m_window->setMinimumSize(minimumWidth, minimumHeight);
        m_window->setMaximumSize(maximumWidth, maximumHeight);
    }
}

MainScene::~MainScene()
{
    m_nudge->stop();
    // The views first (the host deletes them before its children): the host items give their
    // widgets back to the registry, which parks them without a parent.
    delete m_view.data();
    // Then the widgets the scene showed; nobody else owns them once the form gave them up.
    KrWidgetRegistry *registry = KrWidgetRegistry::of(KR::KrScene::instance());
    for (const Owned &owned : qAsConst(m_widgets)) {
        const QString name = KrSceneNames::widget(owned.id);
        if (registry->widget(name) == owned.widget)
            registry->registerWidget(name, nullptr);
        delete owned.widget.data();
    }
    m_widgets.clear();
    // The models go with this object; the scene's data stops asking the window now.
    m_host.reset();
}

QUrl MainScene::defaultSource()
{
    return QUrl(QStringLiteral("%1/main.qml").arg(QLatin1String(qmlRoot)));
}

void MainScene::registerElementTypes()
{
    if (KrElementModule::isRegistered())
        return;
    using namespace KrElementModule;
    // Every session facade the scene makes owns the page-facing file bridge and troubleshooting API.
    KR::KrPageApis::install();
    provide(QStringLiteral("KrSessionOptions"), registerAs<KR::KrSessionOptions>);
    provide(QStringLiteral("KrAccountInfo"), registerAs<KR::KrAccountInfo>);
    provide(QStringLiteral("KrSessionList"), registerAs<KR::KrSessionList>);
    provide(QStringLiteral("KrSettings"), registerAs<KR::KrQmlSettings>);
    provide(QStringLiteral("KrNotifications"), registerAs<KR::KrNotifications>);
    provide(QStringLiteral("KrRecordingOptions"), registerAs<KR::KrRecordingOptions>);
    provide(QStringLiteral("KrWebView"), registerAs<KR::KrWebView>);
    registerTypes();
}

qreal MainScene::dpiScaleFactor(qreal dotsPerInch)
{
    if (dotsPerInch <= 96)
        return 1.0;
    if (dotsPerInch <= 120)
        return 1.25;
    if (dotsPerInch <= 144)
        return 1.5;
    return 2.0;
}

qreal MainScene::screenResolution()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInchY() : 0;
}

QRect MainScene::availableDesktop()
{
    QRect area;
    for (const QScreen *screen : QGuiApplication::screens())
        area |= screen->availableGeometry();
    return area;
}

bool MainScene::restoreLoginGeometry(QWidget *login, const QByteArray &stored, const QRect &available)
{
    QRect frame;
    if (!login || stored.isEmpty() || !storedFrame(stored, &frame) || !login->restoreGeometry(stored))
        return false;
    // Judged on the stored frame: restoring already pulls a window partly back onto a screen, but
    // one left on a monitor that is gone belongs at the top-left of the desktop.
    if (!frame.intersects(available))
        login->move(available.topLeft());
    return true;
}

const char *const MainScene::loginGeometryKey = "mem_geometry_login";

void MainScene::prepareLoginWindow(QWidget *login, const QString &version)
{
    if (!login)
        return;
    login->setWindowModality(Qt::WindowModal);
    login->setWindowTitle(QStringLiteral("TQ %1").arg(version));
    restoreLoginGeometry(login, Kr::settingValue(QLatin1String(loginGeometryKey)).toByteArray(), availableDesktop());
    login->setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint | Qt::WindowStaysOnTopHint
                          | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
}

void MainScene::saveLoginGeometry(QWidget *login)
{
    if (login && Kr::isSettingsOpen())
        Kr::setSetting(QLatin1String(loginGeometryKey), login->saveGeometry());
}

QWidget *MainScene::dialogParent() const
{
    if (m_login && m_login->isVisible())
        return m_login;
    return m_window;
}

void MainScene::registerWidget(KrSceneWidget id, QWidget *widget)
{
    const QString name = KrSceneNames::widget(id);
    if (name.isEmpty())
        return;
    QWidget *previous = registeredWidget(id);
    if (previous == widget)
        return;
    KrWidgetRegistry::of(KR::KrScene::instance())->registerWidget(name, widget);
    for (int i = 0; i < m_widgets.size(); ++i) {
        if (m_widgets.at(i).id == id) {
            delete m_widgets.at(i).widget.data();
            m_widgets.removeAt(i);
            break;
        }
    }
    if (widget)
        m_widgets.append({id, widget});
}

QWidget *MainScene::registeredWidget(KrSceneWidget id) const
{
    for (const Owned &owned : m_widgets) {
        if (owned.id == id)
            return owned.widget;
    }
    return nullptr;
}

KR::KrAccountInfo *MainScene::accountInfo() const { return m_accountInfo; }
KrWindowManager *MainScene::windowManager() const { return m_windowManager; }
KR::KrNotifications *MainScene::notifications() const { return m_notifications; }
KR::KrSessionOptions *MainScene::sessionOptions() const { return m_sessionOptions; }
KR::KrRecordingOptions *MainScene::recordingOptions() const { return m_recordingOptions; }
KrProxyItem *MainScene::webView() const { return m_webView; }
KrProxyItem *MainScene::feedbackWebView() const { return m_feedbackWebView; }

KrWidgetHost *MainScene::view() const { return m_view; }

QObject *MainScene::rootObject() const
{
    return m_view ? m_view->rootObject() : nullptr;
}

bool MainScene::load(const QUrl &source)
{
    if (!source.isValid() || m_view)
        return false;
    registerElementTypes();

    m_view = new KrWidgetHost;
    KR::KrScene::attach(m_view->engine(), KR::KrScene::instance());
    m_view->setResizeMode(QQuickWidget::SizeRootObjectToView);
    m_view->engine()->addImportPath(QLatin1String(qmlRoot));

    // Each model connects itself to the window and its docks.
    m_sessions->init();
    m_participants->init();
    m_handRaise->init();
    m_vipParticipants->init();
    m_recordedVideos->init();
    m_moderators->init();

    QQmlContext *context = m_view->rootContext();
    using O = KrSceneObject;
    context->setContextProperty(KrSceneNames::object(O::SessionListModel), m_sessions);
    context->setContextProperty(KrSceneNames::object(O::ParticipantListModel), m_participants);
    context->setContextProperty(KrSceneNames::object(O::HandRaiseListModel), m_handRaise);
    context->setContextProperty(KrSceneNames::object(O::VipParticipantListModel), m_vipParticipants);
    context->setContextProperty(KrSceneNames::object(O::MyRecordedVideoListModel), m_recordedVideos);
    context->setContextProperty(KrSceneNames::object(O::ModeratorListModel), m_moderators);
    context->setContextProperty(KrSceneNames::object(O::Translator), m_translator);
    context->setContextProperty(KrSceneNames::object(O::Login), m_login.data());
    context->setContextProperty(KrSceneNames::object(O::RecordDialog), m_host->recordDialog());

    connect(m_view.data(), &KrWidgetHost::statusChanged, this, &MainScene::onStatusChanged);
    KR::KrWebView::setBrowsersDeferred(m_partsDeferred);
    m_view->setSource(source);
    KR::KrWebView::setBrowsersDeferred(false);
    if (m_view->status() == QQuickWidget::Error) {
        // Written for whoever started the client, not to the log; the window carries on.
        for (const QQmlError &error : m_view->errors())
            std::fprintf(stderr, "%s\n", qPrintable(error.toString()));
        std::fflush(stderr);
    }

    findSceneObjects();
    if (m_partsDeferred && m_windowManager)
        m_windowManager->setMiniToolBarDeferred(true);
    if (m_accountInfo)
        context->setContextProperty(KrSceneNames::object(O::AccountInfo), m_accountInfo.data());

    if (m_window) {
        m_window->setCentralWidget(m_view.data());
        m_window->setFocusProxy(m_view.data());
        m_view->show();
        m_view->setFocus();
    }
    return m_view->status() == QQuickWidget::Ready;
}

void MainScene::findSceneObjects()
{
    QObject *root = rootObject();
    using O = KrSceneObject;
    m_sessionOptions = qobject_cast<KR::KrSessionOptions *>(KrSceneNames::findInScene(root, O::SessionOptions));
    m_accountInfo = qobject_cast<KR::KrAccountInfo *>(KrSceneNames::findInScene(root, O::AccountInfo));
    m_recordingOptions = qobject_cast<KR::KrRecordingOptions *>(KrSceneNames::findInScene(root, O::RecordingOptions));
    m_windowManager = qobject_cast<KrWindowManager *>(KrSceneNames::findInScene(root, O::WindowManager));
    m_notifications = qobject_cast<KR::KrNotifications *>(KrSceneNames::findInScene(root, O::Notifications));
    m_webView = root ? root->findChild<KrProxyItem *>(KrSceneNames::widget(KrSceneWidget::WebView)) : nullptr;
    m_feedbackWebView = root ? root->findChild<KrProxyItem *>(KrSceneNames::widget(KrSceneWidget::FeedbackWebView))
                             : nullptr;
    // The feedback page shows plain addresses, not the room page's portal.
    if (auto *feedback = qobject_cast<KR::KrWebView *>(m_feedbackWebView.data()))
        feedback->detachFromPortal();
}

void MainScene::finishLoading()
{
    if (m_windowManager)
        m_windowManager->createMiniToolBar();
    // The web views make their browsers when first needed (an address to show): the first starts
    // the web engine, a tenth of a second of this thread, which the first seconds after the login
    // window do not spend on pages nobody has asked for. The engine's module (QtWebKit and the
    // libraries under it, as long again for the dynamic loader) is mapped ahead of that on a
    // thread of its own, begun after the tool bar: the dynamic loader takes one library at a time,
    // and a plug-in this thread loads meanwhile waits for the module. A module that cannot be used
    // is told in the pages' places at once, not when a page is first asked for.
    KrModule &web = KrWebEngine::module();
    connect(&web, &KrModule::ready, this, [this](bool loaded) {
        if (loaded)
            return;
        for (KrProxyItem *item : {m_webView.data(), m_feedbackWebView.data()})
            if (auto *view = qobject_cast<KR::KrWebView *>(item))
                view->createBrowser();
    });
    web.preload();
}

void MainScene::onStatusChanged(QQuickWidget::Status status)
{
    if (status != QQuickWidget::Error)
        return;
    QMessageBox box(QMessageBox::Warning, QString(),
                    QStringLiteral("E9010002: ")
                        //: An error occured while loading the QML file.
                        + tr("Error loading QML"),
                    QMessageBox::Ok, dialogParent());
    box.setDefaultButton(QMessageBox::NoButton);
    Kr::dialogSeam()->exec(&box);
    emit loadFailed();
}

bool MainScene::returnToScene(KrSceneWidget id)
{
    KrWidgetRegistry *registry = KrWidgetRegistry::of(KR::KrScene::instance());
    const QString name = KrSceneNames::widget(id);
    KrProxyItem *docked = dockedItem(m_view, id);
    if (!docked)
        return false;
    if (registry->currentHolder(name) != docked)
        registry->claim(name, docked);
    return true;
}

void MainScene::embedChatWidgets(bool panelAlreadyClosed)
{
    if (!panelAlreadyClosed && m_windowManager)
        m_windowManager->hideUndockedChatPanel();
    for (KrSceneWidget id : requiredChatWidgets) {
        if (!dockedItem(m_view, id))
            return;
    }
    returnToScene(KrSceneWidget::ChatToLabel);
    for (KrSceneWidget id : requiredChatWidgets)
        returnToScene(id);
    m_nudge->start();
}

void MainScene::embedParticipantList()
{
    if (m_windowManager)
        m_windowManager->hideUndockedParticipantPanel();
    returnToScene(KrSceneWidget::ParticipantList);
}

void MainScene::embedHandRaiseList()
{
    if (m_windowManager)
        m_windowManager->hideUndockedHandRaisePanel();
    if (!dockedItem(m_view, KrSceneWidget::HandRaiseList) || !dockedItem(m_view, KrSceneWidget::HandRaiseCheckBox))
        return;
    returnToScene(KrSceneWidget::HandRaiseList);
    returnToScene(KrSceneWidget::HandRaiseCheckBox);
}

bool MainScene::isLayoutNudgePending() const
{
    return m_nudge->isActive();
}

bool MainScene::isAccountValidated() const
{
    return m_accountValidated ? m_accountValidated() : (m_accountInfo && m_accountInfo->isValidated());
}

void MainScene::loginWindowClosed()
{
    saveLoginGeometry(m_login);
    emit onlineModeRequested();
    if (m_window && !isAccountValidated())
        m_window->close();
}

bool MainScene::setStayOnTop(bool on)
{
    if (!m_window)
        return true;
    const Qt::WindowFlags flags = m_window->windowFlags();
    const Qt::WindowFlags wanted = on ? flags | Qt::WindowStaysOnTopHint : flags & ~Qt::WindowStaysOnTopHint;
    const bool unchanged = wanted == flags;
    if (!unchanged) {
        KrWindowFlags::change(m_window, wanted ^ Qt::WindowMaximizeButtonHint);
        if (m_windowManager) {
            m_windowManager->setPanelsStayOnTop(on);
            m_windowManager->showAll();
        }
    }
    m_window->setFocus(Qt::ShortcutFocusReason);
    return unchanged;
}

void MainScene::updateView()
{
    if (m_view)
        m_view->view()->update();
}

void MainScene::nudgeLayout()
{
    // One pixel taller and back: the scene and the widgets over it lay themselves out again.
    QWidget *target = m_window ? static_cast<QWidget *>(m_window.data()) : static_cast<QWidget *>(m_view.data());
    if (!target)
        return;
    const QSize size = target->size();
    target->resize(size.width(), size.height() + 1);
    target->resize(size);
    if (m_view)
        m_view->synchronize();
}

#include "moc_mainscene.cpp"
