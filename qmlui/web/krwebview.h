#pragma once
// KrWebView: the scene's web page (element "KrWebView"). Two instances exist: the room page
// ("webView"), which follows the room the scene selects, re-submits a load that does not finish,
// keeps the service's pages in a disk cache and shows the last one from it when the service cannot
// be reached (offline mode); and the feedback page ("feedbackWebView"), detached from all of that,
// which loads plain addresses. The browser is a real QWebView hosted over the scene under the
// item's object name.
//
// Trust: only pages of the service's web server or the learning platform over https get the page
// bridge and the account's credentials (krwebtrust.h, krwebcredentials.h). Values placed in
// script texts are JSON literals. Local content may read neither files nor remote addresses.
//
// GUI thread only.

#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtCore/QTimer>
#include <QtCore/QUrl>

#include <functional>
#include <memory>

#include "qmlui/scene/krproxyitem.h"
#include "qmlui/web/krwebcredentials.h"

class KrNetworkManager;
class QAuthenticator;
class QLabel;
class QNetworkDiskCache;
class QNetworkReply;
class QProgressBar;
class QSslError;
class QWebView;
class WebViewBridgeObject;

namespace KR {

class KrWebView : public KrProxyItem
{
    Q_OBJECT
    Q_PROPERTY(QString currentAccessCode READ currentAccessCode WRITE setCurrentAccessCode)
public:
    static constexpr int FirstResubmitMs = 10000;
    static constexpr int LaterResubmitMs = 60000;

    // Made by a QML engine: it joins the engine's scene when the engine begins it.
    explicit KrWebView(QQuickItem *parent = nullptr);
    // Made in code, in the given scene.
    explicit KrWebView(KrScene *scene, QQuickItem *parent = nullptr);
    ~KrWebView() override;

    QString widgetName() const override;

    QString currentAccessCode() const { return m_currentAccessCode; }
    void setCurrentAccessCode(const QString &code) { m_currentAccessCode = code; }

    // Views made while deferred (the main scene's, until the login window has painted) make their
    // browser when it is first needed or when createBrowser() is called; the others at once.
    static void setBrowsersDeferred(bool deferred);
    void createBrowser();
    bool hasBrowser() const;

    void setUrl(const QString &url);
    void setBasicUrl(const QString &url);
    void detachFromPortal();
    void rebuildPage(bool newNetwork);

    bool isOffline() const;
    bool isLoading() const { return m_loading; }
    bool isFreshPage() const { return m_freshPage; }
    QString pendingUrl() const { return m_pendingUrl; }
    int resubmitInterval() const { return m_resubmitInterval; }
    QTimer *resubmitTimer() { return &m_resubmitTimer; }
    // The browser as the engine's view; null when the web engine cannot be loaded.
    QWebView *webView() const;
    KrNetworkManager *networkManager() const;
    WebViewBridgeObject *bridge() const { return m_bridge.get(); }
    static QString cacheFolder();

    // The service's portal address (the account's "sesurl"): set by the program from its
    // web-service client, by tests from theirs; empty while none is set.
    using PortalSource = std::function<QString()>;
    static void setPortalSource(PortalSource source);
    static QString portalUrl();
    // Asks the service again for its list of servers, which names the portal (false: not sent);
    // set by the program.
    using PortalRequest = std::function<bool()>;
    static void setPortalRequest(PortalRequest request);
    // A page that waits for its address asks this many times more, the first after this long,
    // each later one after twice as long.
    static constexpr int PortalRetries = 4;
    static constexpr int FirstPortalRetryMs = 2000;

public slots:
    void initializeUrl(const QString &accessCode, bool afterValidate);
    void submitLoginForm(const QString &user, const QString &password);
    void blankUrl();
    void callJS(const QString &script);
    void SlotTimerWeb();
    void SlotEnterRoom(const QString &accessCode);
    void SlotOfflineMode();
    void SlotOnlineMode();
    void setWbUrl();
    void SlotLoadFinished(bool ok);
    void SlotAuthenticationRequired(QNetworkReply *reply, QAuthenticator *authenticator);
    void SlotJavaScriptWindowObjectCleared();
    void SlotClearUrl();
    // The service's list of servers answered (the scene's SignalPortalKnown): a page that waited
    // for its address loads; one that still has none asks again a few times.
    void SlotPortalKnown();
    void handleSslErrors(QNetworkReply *reply, const QList<QSslError> &errors);
    void SlotClearWebCache();
    // A reply of the page's network manager ended.
    void SlotFinished(QNetworkReply *reply);
    void SlotUrlChanged(const QUrl &url);
    void SlotPageNetworkError203();
    void SlotPageLoadProgress(int percent);
    void SlotHideProgressBar();

protected:
    void componentComplete() override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void sceneJoined(KrScene *scene) override;

private:
    struct BrowserEvents;

    // The browser, made if need be; null when the web engine cannot be loaded.
    QWidget *browser();
    // What the item shows: the browser, or the notice in its place when there is none.
    QWidget *shownWidget() const;
    void showUnavailable();
    void rememberOfflineUrl(const QString &url);
    void tellPageOnlineState();
    void schedulePortalRequest(bool answered);

    int m_resubmitInterval = FirstResubmitMs;
    QString m_pendingUrl;
    QTimer m_resubmitTimer;
    bool m_loading = false;
    bool m_reloadPending = false;
    bool m_firstReload = true;
    // Before the browser, which reports to them until it goes.
    std::unique_ptr<BrowserEvents> m_events;
    std::unique_ptr<QWidget> m_view;
    // Shown in the page's place when the web engine cannot be loaded.
    std::unique_ptr<QLabel> m_unavailable;
    KrWebCredentials m_credentials;
    std::unique_ptr<WebViewBridgeObject> m_bridge;
    QString m_currentAccessCode;
    QString m_authUser;
    QString m_authPassword;
    bool m_freshPage = false;
    // A fresh page was asked for before the service named its address.
    bool m_portalAwaited = false;
    int m_portalRetries = 0;
    bool m_portalRequestPending = false;
    QPointer<QNetworkDiskCache> m_cache;
    QPointer<KrNetworkManager> m_network;
    QPointer<QProgressBar> m_progress;
    bool m_detached = false;
    bool m_completed = false;
    QList<QMetaObject::Connection> m_portalConnections;
};

} // namespace KR
