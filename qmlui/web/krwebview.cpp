#include "qmlui/web/krwebview.h"

#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QEvent>
#include <QtCore/QStandardPaths>
#include <QtNetwork/QAuthenticator>
#include <QtNetwork/QNetworkDiskCache>
#include <QtNetwork/QNetworkReply>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QProgressBar>

#include "app/core/kr.h"
#include "app/core/krdialogseam.h"
#include "app/core/krlog.h"
#include "qmlui/data/krscene.h"
#include "qmlui/data/krservicelink.h"
#include "qmlui/data/krsessionoptions.h"
#include "qmlui/scene/krwidgetregistry.h"
#include "qmlui/web/krnetworkmanager.h"
#include "qmlui/web/krpagescript.h"
#include "qmlui/web/krwebengine.h"
#include "qmlui/web/krwebtrust.h"
#include "qmlui/web/webviewbridgeobject.h"
#include "service/caccountinfo.h"
#include "service/xps.h"

using namespace KR;

namespace {

const QString OfflineUrlKey = QStringLiteral("pref_offline_web_url");
const QString None = QStringLiteral("none");

KrWebView::PortalSource &portalSource()
{
    static KrWebView::PortalSource s;
    return s;
}

KrWebView::PortalRequest &portalRequest()
{
    static KrWebView::PortalRequest r;
    return r;
}

// Whether views made from now on wait for their browser (see setBrowsersDeferred).
bool &browsersDeferred()
{
    static bool deferred = false;
    return deferred;
}

// What the pages keep (the icon database, their local storage and databases, the application
// cache) is the user's alone, as the client's other files are: folders 0700, files 0600. The web
// engine makes its files with the process's umask, so the folders and the icon database are made
// before it starts, and whatever an earlier run left (a page's storage made later) is tightened.
void makeStoragePrivate(const QString &appData, const QString &storage)
{
    Kr::makePrivateDir(appData);
    Kr::makePrivateDir(storage);
    for (const char *folder : {"Databases", "LocalStorage"})
        Kr::makePrivateDir(storage + QLatin1Char('/') + QLatin1String(folder));
    // Links are left alone: nothing outside the folder is changed through one.
    QDirIterator it(storage, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        if (info.isSymLink())
            continue;
        if (info.isDir())
            Kr::makePrivateDir(info.filePath());
        else if (info.isFile())
            Kr::makePrivateFile(info.filePath());
    }
    Kr::makePrivateFile(storage + QStringLiteral("/WebpageIcons.db"));
}

// The engine; loaded by the time a view has a browser.
IKrWebEngine &web() { return *KrWebEngine::engine(); }

bool isAudioTunerOpen(const KrScene *scene)
{
    IKrSceneAudioHost *host = scene ? scene->audioHost() : nullptr;
    return host && host->isAudioTunerVisible();
}

} // namespace

// A view detached from the portal follows none of the portal's pages.
struct KrWebView::BrowserEvents final : IKrWebBrowserEvents
{
    explicit BrowserEvents(KrWebView *view) : m_view(view) {}
    void loadFinished(bool ok) override
    {
        if (!m_view->m_detached)
            m_view->SlotLoadFinished(ok);
    }
    void urlChanged(const QUrl &url) override
    {
        if (!m_view->m_detached)
            m_view->SlotUrlChanged(url);
    }
    void loadProgress(int percent) override
    {
        if (!m_view->m_detached)
            m_view->SlotPageLoadProgress(percent);
    }
    void windowObjectCleared() override { m_view->SlotJavaScriptWindowObjectCleared(); }
    void networkError() override { m_view->SlotPageNetworkError203(); }

    KrWebView *const m_view;
};

KrWebView::KrWebView(QQuickItem *parent) : KrProxyItem(parent)
{
    m_bridge.reset(new WebViewBridgeObject);
    m_resubmitTimer.setSingleShot(true);
    connect(&m_resubmitTimer, &QTimer::timeout, this, &KrWebView::SlotTimerWeb);
    m_bridge->setTimer(&m_resubmitTimer);

    if (!browsersDeferred())
        createBrowser();
}

KrWebView::KrWebView(KrScene *scene, QQuickItem *parent) : KrWebView(parent)
{
    joinScene(scene);
}

void KrWebView::sceneJoined(KrScene *scene)
{
    if (!m_detached)
        m_portalConnections << connect(scene, &KrScene::SignalValidateSuccess, this, &KrWebView::SlotClearUrl)
                            << connect(scene, &KrScene::SignalValidateFail, this, &KrWebView::SlotClearUrl)
                            << connect(scene, &KrScene::SignalPortalKnown, this, &KrWebView::SlotPortalKnown);
}

void KrWebView::setBrowsersDeferred(bool deferred) { browsersDeferred() = deferred; }

bool KrWebView::hasBrowser() const { return m_view != nullptr; }

void KrWebView::createBrowser()
{
    if (m_view)
        return;
    // The first browser of the process loads and starts the web engine, the costliest part of the
    // scene. Without the engine (its module missing or refused: the loader logged why) the item
    // shows a notice in the page's place.
    IKrWebEngine *engine = KrWebEngine::engine();
    if (!engine) {
        showUnavailable();
        return;
    }
    m_events = std::make_unique<BrowserEvents>(this);
    m_view.reset(engine->createBrowser(nullptr, m_events.get()));
    m_view->setWindowFlag(Qt::BypassGraphicsProxyWidget);
    m_view->setContextMenuPolicy(Qt::NoContextMenu);
    m_view->setAutoFillBackground(true);

    static bool storageSet = false;
    if (!storageSet) {
        const QString appData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        const QString storage = appData + QStringLiteral("/storage");
        makeStoragePrivate(appData, storage);
        engine->setStoragePath(storage);
        storageSet = true;
    }

    rebuildPage(false);

    m_progress = new QProgressBar(m_view.get());
    m_progress->setFixedWidth(150);
    m_progress->setTextVisible(false);
    m_progress->hide();
    m_view->installEventFilter(this);
    // Shown over the item from here on, as if it had been there when the item was completed.
    if (KrWidgetRegistry *registry = KrWidgetRegistry::of(scene()); registry && m_completed)
        registry->registerWidget(widgetName(), m_view.get());
}

void KrWebView::showUnavailable()
{
    if (m_unavailable)
        return;
    m_unavailable = std::make_unique<QLabel>(KrWebEngine::unavailableText());
    m_unavailable->setWindowFlag(Qt::BypassGraphicsProxyWidget);
    m_unavailable->setAlignment(Qt::AlignCenter);
    m_unavailable->setWordWrap(true);
    m_unavailable->setMargin(24);
    m_unavailable->setAutoFillBackground(true);
    if (KrWidgetRegistry *registry = KrWidgetRegistry::of(scene()); registry && m_completed)
        registry->registerWidget(widgetName(), m_unavailable.get());
}

QWidget *KrWebView::shownWidget() const { return m_view ? m_view.get() : m_unavailable.get(); }

QWidget *KrWebView::browser()
{
    createBrowser();
    return m_view.get();
}

KrWebView::~KrWebView()
{
    KrWidgetRegistry *registry = KrWidgetRegistry::of(scene());
    if (registry && shownWidget() && !widgetName().isEmpty() && registry->widget(widgetName()) == shownWidget())
        registry->registerWidget(widgetName(), nullptr);
    // The pages go before the managers and the bridge they use; a browser being deleted reports
    // nothing more to this half-destroyed view.
    if (m_network)
        m_network->disconnect(this);
    m_view.reset();
    delete m_network;
}

QString KrWebView::widgetName() const
{
    const QString name = objectName();
    return name.isEmpty() ? QStringLiteral("KrWebView@%1").arg(quintptr(this), 0, 16) : name;
}

void KrWebView::componentComplete()
{
    m_completed = true;
    if (KrWidgetRegistry *registry = KrWidgetRegistry::of(scene()); registry && shownWidget())
        registry->registerWidget(widgetName(), shownWidget());
    KrProxyItem::componentComplete();
    if (!m_detached) {
        if (KrSessionOptions *options = scene() ? scene()->sessionOptions() : nullptr)
            m_portalConnections << connect(options, &KrSessionOptions::SignalCallJS, this, &KrWebView::callJS);
    }
}

bool KrWebView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_view.get() && event->type() == QEvent::Resize && m_progress)
        m_progress->setGeometry(0, 0, m_view->width(), 8);
    return KrProxyItem::eventFilter(watched, event);
}

QWebView *KrWebView::webView() const
{
    QWidget *view = const_cast<KrWebView *>(this)->browser();
    return view ? web().view(view) : nullptr;
}

KrNetworkManager *KrWebView::networkManager() const { return m_network; }

QString KrWebView::cacheFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QStringLiteral("/tq5/cache");
}

void KrWebView::setPortalSource(PortalSource source) { portalSource() = std::move(source); }

void KrWebView::setPortalRequest(PortalRequest request) { portalRequest() = std::move(request); }

QString KrWebView::portalUrl()
{
    return portalSource() ? portalSource()() : QString();
}

bool KrWebView::isOffline() const { return m_network && m_network->isOffline(); }

void KrWebView::rebuildPage(bool newNetwork)
{
    if (!m_view) {
        // Making the browser builds its first page and manager.
        createBrowser();
        if (!newNetwork || !m_view)
            return;
    }
    m_freshPage = true;
    // Each new page gets the scene's settings. The page it replaces goes first, before the manager
    // it was loading through.
    web().setPage(m_view.get(), KrWebEngine::PageKind::Scene);
    if (!m_network || newNetwork) {
        delete m_network;
        delete m_cache;
        m_cache = new QNetworkDiskCache(m_view.get());
        m_cache->setCacheDirectory(cacheFolder());
        m_network = new KrNetworkManager;
        connect(m_network, &QNetworkAccessManager::finished, this, &KrWebView::SlotFinished);
        connect(m_network, &QNetworkAccessManager::authenticationRequired, this, &KrWebView::SlotAuthenticationRequired);
        connect(m_network, &QNetworkAccessManager::sslErrors, this, &KrWebView::handleSslErrors);
        m_network->setCacheMode(QNetworkRequest::PreferCache);
        m_network->setCache(m_cache); // the manager takes the cache over
        m_credentials.reset();
    }
    web().setNetwork(m_view.get(), m_network);
}

void KrWebView::rememberOfflineUrl(const QString &url)
{
    if (url.isEmpty() || url == QLatin1String("about:blank") || url.contains(QLatin1String("tq5Auth")))
        return;
    Kr::setSettingString(OfflineUrlKey, QUrl(url).toString(QUrl::RemoveUserInfo));
}

void KrWebView::setUrl(const QString &url)
{
    if (!url.isEmpty())
        m_pendingUrl = url;
    if (url.isEmpty() || (m_currentAccessCode.isEmpty() && !isOffline()))
        return;
    m_loading = true;
    QString copy = url;
    if (copy.contains(QLatin1String("%1")))
        copy.replace(QLatin1String("%1"), m_currentAccessCode);
    if (copy.contains(QLatin1String("undefined")))
        return;
    Xps::log(QStringLiteral("WebView setURL"));
    QWidget *view = browser();
    if (!view)
        return;
    if (m_progress)
        m_progress->show();
    web().load(view, QUrl(copy));
    m_resubmitTimer.start(m_resubmitInterval);
    rememberOfflineUrl(copy);
}

void KrWebView::setBasicUrl(const QString &url)
{
    Xps::log(QStringLiteral("WebView setting basic URL: ") + url);
    if (QWidget *view = browser())
        web().load(view, QUrl(url));
    detachFromPortal();
}

void KrWebView::detachFromPortal()
{
    for (const QMetaObject::Connection &c : qAsConst(m_portalConnections))
        disconnect(c);
    m_portalConnections.clear();
    m_detached = true;
}

void KrWebView::initializeUrl(const QString &accessCode, bool afterValidate)
{
    if (isAudioTunerOpen(scene()))
        return;
    const QString portal = portalUrl();
    createBrowser();
    if (afterValidate && !m_freshPage)
        rebuildPage(false);
    const CAccountInfo account = KrWebCredentials::account();
    const bool validated = account.validated;
    if (!validated)
        Xps::log(QStringLiteral("WebView initializeURL, NOT VALIDATED"));

    const bool goOn = (!accessCode.isEmpty() && accessCode != m_currentAccessCode) || accessCode == None
        || ((!m_view || web().url(m_view.get()).isEmpty()) && !m_reloadPending) || !validated;
    if (!goOn) {
        m_freshPage = false;
        return;
    }
    // An access code that is no room number loads nothing (not room 0, not a wrapped number).
    const QString code = accessCode == None || accessCode.isEmpty() ? accessCode : KrPageScript::accessCode(accessCode);
    if (code.isEmpty() && !accessCode.isEmpty()) {
        Xps::log(QStringLiteral("WebView initializeUrl: not a room number, nothing loaded"));
        return;
    }
    Xps::log(QStringLiteral("WebView initializeUrl ac=%1 current_ac=%2 sessionURL=%3")
                 .arg(accessCode, m_currentAccessCode, portal));
    if (m_loading)
        m_reloadPending = true;

    if (code != None) {
        const QString previous = m_currentAccessCode;
        if (!code.isEmpty())
            m_currentAccessCode = code;
        if (previous == None)
            setUrl(portal);
    } else if (validated) {
        m_currentAccessCode = None;
        setUrl(portal);
    }

    if (validated) {
        if (account.username != m_authUser || account.password != m_authPassword) {
            m_authUser = account.username;
            m_authPassword = account.password;
            rebuildPage(true); // a new manager asks for the new credentials
        }
        if (m_freshPage && account.sesurl.isEmpty() && portal.isEmpty()) {
            // The service's list of servers, which names the page, has not answered yet (it may
            // come after the sign-in on a busy machine): the page stays to be loaded and loads
            // when the list comes.
            m_portalAwaited = true;
            Xps::log(QStringLiteral("WebView initializeUrl: the session URL is not known yet, the page loads once it is"));
            // The list may have come already without it, or may never come: it is asked for
            // again unless it comes meanwhile.
            schedulePortalRequest(false);
            return;
        }
        if (m_freshPage)
            setUrl(account.sesurl.isEmpty() ? portal : account.sesurl);
        else
            callJS(KrPageScript::showRoom(code));
    } else {
        m_authUser.clear();
        m_authPassword.clear();
        if (!m_freshPage && code != None) {
            callJS(KrPageScript::showRoom(code));
        } else if (code != None) {
            setUrl(portal);
        } else {
            m_freshPage = true;
            if (m_view)
                web().load(m_view.get(), QUrl(QStringLiteral("about:blank")));
            return;
        }
    }
    m_freshPage = false;
}

void KrWebView::submitLoginForm(const QString &user, const QString &password)
{
    QWidget *view = browser();
    if (!view)
        return;
    QObject *frame = web().mainFrame(view);
    // The account's password goes only into the service's own page.
    if (!KrWebTrust::isServicePage(web().frameUrl(frame))) {
        KrLog::log(QStringLiteral("WebView: login form not filled on a page outside the service"), 2);
        return;
    }
    web().submitLoginForm(frame, user, password);
}

void KrWebView::blankUrl()
{
    if (!isAudioTunerOpen(scene()))
        rebuildPage(false);
}

void KrWebView::callJS(const QString &script)
{
    // Without a browser there is no page whose script could answer.
    if (!m_view)
        return;
    web().evaluateInDocument(web().mainFrame(m_view.get()), script);
}

void KrWebView::SlotTimerWeb()
{
    Xps::log(QStringLiteral("WebView URL Timeout, resubmitting."));
    m_resubmitInterval = LaterResubmitMs;
    setUrl(m_pendingUrl);
}

void KrWebView::SlotEnterRoom(const QString &accessCode)
{
    if (!m_detached)
        callJS(KrPageScript::showRoom(accessCode));
}

void KrWebView::tellPageOnlineState()
{
    // The session options tell the learning platform's page (when they have the call).
    if (KrSessionOptions *options = scene() ? scene()->sessionOptions() : nullptr)
        QMetaObject::invokeMethod(options, "checkIfOnline", Q_ARG(QString, QStringLiteral("-123")));
}

void KrWebView::SlotOfflineMode()
{
    createBrowser();
    if (isOffline() || !m_network)
        return;
    m_network->setCacheMode(QNetworkRequest::AlwaysCache);
    setUrl(Kr::settingString(OfflineUrlKey));
    tellPageOnlineState();
}

void KrWebView::SlotOnlineMode()
{
    if (m_network)
        m_network->setCacheMode(QNetworkRequest::PreferCache);
    tellPageOnlineState();
}

void KrWebView::setWbUrl()
{
    IKrSceneAccountHost *host = scene() ? scene()->accountHost() : nullptr;
    KrServiceLink *service = host ? host->service() : nullptr;
    const QString webHost = service ? service->webHost() : QString();
    if (webHost.isEmpty())
        return;
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(webHost);
    url.setPath(QStringLiteral("/wb/"));
    url.setFragment(QStringLiteral("/"));
    if (QWidget *view = browser())
        web().load(view, url);
}

void KrWebView::SlotLoadFinished(bool ok)
{
    if (ok) {
        m_loading = false;
        m_resubmitInterval = FirstResubmitMs;
        m_resubmitTimer.stop();
        m_credentials.reset();
        Xps::log(QStringLiteral("WebView loadFinished"));
        if (m_reloadPending) {
            m_reloadPending = false;
            Xps::log(QStringLiteral("WebView reloading: %1").arg(m_currentAccessCode));
            if (m_firstReload)
                callJS(KrPageScript::showRoom(m_currentAccessCode));
            else
                setUrl(m_pendingUrl);
            m_firstReload = false;
        }
    } else {
        callJS(QStringLiteral("console.log('Error loading page')"));
    }
    QTimer::singleShot(1500, this, &KrWebView::SlotHideProgressBar);
}

void KrWebView::SlotAuthenticationRequired(QNetworkReply *reply, QAuthenticator *authenticator)
{
    if (m_credentials.answer(reply, authenticator) != KrWebCredentials::Answer::TooMany)
        return;
    // The service keeps refusing the account: say so instead of asking forever.
    const QPointer<QNetworkReply> guarded(reply);
    QTimer::singleShot(0, this, [this, guarded] {
        if (guarded)
            guarded->abort();
        if (m_view)
            web().setHtml(m_view.get(), tr("Web authentication failed. Cannot edit sessions."));
    });
}

void KrWebView::SlotJavaScriptWindowObjectCleared()
{
    if (m_view && m_bridge)
        m_bridge->attachTo(web().mainFrame(m_view.get()));
}

void KrWebView::schedulePortalRequest(bool answered)
{
    // The list did not come (a request lost on a busy machine) or names no page: it is asked for
    // again a few times, further and further apart, while the page still waits; one request at
    // a time.
    if (m_portalRequestPending || m_portalRetries >= PortalRetries || !portalRequest())
        return;
    m_portalRequestPending = true;
    const int delay = FirstPortalRetryMs << m_portalRetries++;
    Xps::log(QStringLiteral("WebView: %1; the service's list of servers is asked for again in %2 ms")
                 .arg(answered ? QStringLiteral("the service named no session URL")
                               : QStringLiteral("no session URL known"))
                 .arg(delay));
    QTimer::singleShot(delay, this, [this] {
        // Pending until the list answers; a request that could not be sent is not waited for.
        m_portalRequestPending = m_portalAwaited && portalRequest() && portalRequest()();
    });
}

void KrWebView::SlotPortalKnown()
{
    m_portalRequestPending = false;
    if (!m_portalAwaited || !m_freshPage || m_detached)
        return;
    const QString sesurl = KrWebCredentials::account().sesurl;
    const QString url = sesurl.isEmpty() ? portalUrl() : sesurl;
    if (url.isEmpty()) {
        schedulePortalRequest(true);
        return;
    }
    m_portalAwaited = false;
    m_portalRetries = 0;
    Xps::log(QStringLiteral("WebView: the session URL came, the page loads"));
    setUrl(url);
    m_freshPage = false;
}

void KrWebView::SlotClearUrl()
{
    Xps::log(QStringLiteral("WebView ClearURL."));
    m_portalAwaited = false;
    m_pendingUrl.clear();
    m_currentAccessCode.clear();
    // The sign-in's answer is the first need of the room page: its browser is made now if the
    // start left it for later.
    if (!isOffline())
        createBrowser();
    if (!isOffline() && m_view) {
        // The blank page has no room script to tell a room to, and the load it replaced will not
        // finish: the next room loads the whole page again, whatever order the sign-in's answers
        // (its room list, its validation) come in.
        m_resubmitTimer.stop();
        m_loading = false;
        m_reloadPending = false;
        web().setHtml(m_view.get(), QString());
        m_freshPage = true;
    }
}

void KrWebView::handleSslErrors(QNetworkReply *reply, const QList<QSslError> &errors)
{
    // Never ignored: the page does not load. The manager logs the errors themselves.
    Q_UNUSED(errors)
    if (reply)
        Xps::log(QStringLiteral("WebView TLS errors, page refused: %1").arg(reply->url().host()));
}

void KrWebView::SlotClearWebCache()
{
    if (m_cache)
        m_cache->clear();
    const QString base = m_cache ? m_cache->cacheDirectory() : cacheFolder() + QLatin1Char('/');
    struct Row
    {
        const char *word, *first, *second, *warning;
    };
    static const Row rows[] = {
        {"http", "Clearing network disk cache did not remove all http entries, force delete.",
         "Clearing network disk cache did not remove all http entries, force deletion did not either.",
         QT_TR_NOOP("Network Cache HTTP Directory (%1) was not cleared.")},
        {"https", "Clearing network disk cache did not remove all https entries, force delete.",
         "Clearing network disk cache did not remove all https entries, force deletion did not either.",
         QT_TR_NOOP("Network Cache HTTPS Directory (%1) was not cleared.")},
    };
    for (const Row &row : rows) {
        QDir dir(base + QLatin1String(row.word));
        if (!dir.exists() || dir.entryList(QDir::Files | QDir::Hidden).isEmpty())
            continue;
        KrLog::log(QLatin1String(row.first), 3);
        for (const QString &name : dir.entryList({QStringLiteral("*.*")}, QDir::Files | QDir::Hidden))
            dir.remove(name);
        if (!dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty()) {
            KrLog::log(QLatin1String(row.second), 3);
            QMessageBox box(QMessageBox::Warning, tr("Clear Network Cache"), tr(row.warning).arg(dir.path()),
                            QMessageBox::Ok);
            Kr::dialogSeam()->exec(&box);
        }
    }
    KrLog::log(QStringLiteral("Cleared network disk cache."), 3);
    KrLog::log(QStringLiteral("Reloading web page..."), 3);
    if (m_view)
        web().reload(m_view.get());
}

void KrWebView::SlotFinished(QNetworkReply *reply)
{
    // The page's loader owns its replies and releases them once it has read them: a reply released
    // here as well could go while the loader still reads it.
    Q_UNUSED(reply)
}

void KrWebView::SlotUrlChanged(const QUrl &url) { rememberOfflineUrl(url.toString()); }

void KrWebView::SlotPageNetworkError203() { SlotOfflineMode(); }

void KrWebView::SlotPageLoadProgress(int percent)
{
    if (m_progress)
        m_progress->setValue(percent);
}

void KrWebView::SlotHideProgressBar()
{
    if (m_progress)
        m_progress->hide();
}
