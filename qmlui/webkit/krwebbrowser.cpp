// The web engine's side of KrWebEngine (qmlui/web/krwebengine.h): the browsers are QWebViews, their
// frames QWebFrames; nothing else of the program sees the engine's types.

#include <QtCore/QPointer>
#include <QtNetwork/QNetworkAccessManager>
#include <QtWebKit/QWebElement>
#include <QtWebKit/QWebSecurityOrigin>
#include <QtWebKit/QWebSettings>
#include <QtWebKitWidgets/QWebFrame>
#include <QtWebKitWidgets/QWebView>

#include "qmlui/web/krwebengine.h"
#include "qmlui/webkit/krwebpage.h"

using namespace KrWebEngine;

namespace {

// Local content may read neither the user's files nor other sites, whatever page the view shows.
void restrictLocalContent(QWebSettings *settings)
{
    settings->setAttribute(QWebSettings::LocalContentCanAccessRemoteUrls, false);
    settings->setAttribute(QWebSettings::LocalContentCanAccessFileUrls, false);
}

class Browser : public QWebView
{
public:
    Browser(QWidget *parent, Events events) : QWebView(parent), m_events(std::move(events))
    {
        m_connections << connect(this, &QWebView::loadFinished, this, [this](bool ok) {
            if (m_events.loadFinished)
                m_events.loadFinished(ok);
        }) << connect(this, &QWebView::urlChanged, this, [this](const QUrl &url) {
            if (m_events.urlChanged)
                m_events.urlChanged(url);
        }) << connect(this, &QWebView::loadProgress, this, [this](int percent) {
            if (m_events.loadProgress)
                m_events.loadProgress(percent);
        });
        restrictLocalContent(settings());
        followPage();
    }
    ~Browser() override
    {
        // A page being deleted still reports its load as finished: nobody hears it now.
        for (const QMetaObject::Connection &connection : qAsConst(m_connections))
            disconnect(connection);
        m_events = Events();
    }

    void setPageOf(PageKind kind)
    {
        if (kind == PageKind::Scene) {
            auto *page = new KrWebPage(this);
            QWebSettings *settings = page->settings();
            settings->setAttribute(QWebSettings::DnsPrefetchEnabled, true);
            settings->setAttribute(QWebSettings::JavascriptEnabled, true);
            settings->setAttribute(QWebSettings::OfflineWebApplicationCacheEnabled, true);
            settings->setAttribute(QWebSettings::OfflineStorageDatabaseEnabled, true);
            settings->setAttribute(QWebSettings::LocalStorageEnabled, true);
            restrictLocalContent(settings);
            setPage(page); // the view deletes the page it replaces
            m_connections << connect(page, &KrWebPage::SignalNetworkError203, this, [this] {
                if (m_events.networkError)
                    m_events.networkError();
            });
        }
        followPage();
    }

private:
    // The window object of the page's main frame; the page (and its frame) may be new.
    void followPage()
    {
        QWebFrame *frame = page()->mainFrame();
        if (frame == m_followed)
            return;
        m_followed = frame;
        m_connections << connect(frame, &QWebFrame::javaScriptWindowObjectCleared, this, [this] {
            if (m_events.windowObjectCleared)
                m_events.windowObjectCleared();
        });
    }

    Events m_events;
    QList<QMetaObject::Connection> m_connections;
    QPointer<QWebFrame> m_followed;
};

Browser *browserOf(QWidget *widget) { return static_cast<Browser *>(widget); }
QWebFrame *frameOf(QObject *frame) { return static_cast<QWebFrame *>(frame); }

const Calls kCalls = {
    kVersion,
    [](QWidget *parent, Events events) -> QWidget * { return new Browser(parent, std::move(events)); },
    [](QWidget *browser) -> QWebView * { return browserOf(browser); },
    [](QWidget *browser, PageKind kind) { browserOf(browser)->setPageOf(kind); },
    [](QWidget *browser, QNetworkAccessManager *network) { browserOf(browser)->page()->setNetworkAccessManager(network); },
    [](const QString &path) { QWebSettings::enablePersistentStorage(path); },
    [](QWidget *browser, const QUrl &url) { browserOf(browser)->load(url); },
    [](QWidget *browser, const QString &html) { browserOf(browser)->setHtml(html, QUrl()); },
    [](QWidget *browser) { browserOf(browser)->reload(); },
    [](QWidget *browser) { return browserOf(browser)->url(); },
    [](QWidget *browser) -> QObject * { return browserOf(browser)->page()->mainFrame(); },
    [](QObject *frame, const QString &script) { frameOf(frame)->evaluateJavaScript(script); },
    [](QObject *frame, const QString &script) { frameOf(frame)->documentElement().evaluateJavaScript(script); },
    [](QObject *frame) { return frameOf(frame)->url(); },
    [](QObject *frame) {
        const QWebSecurityOrigin origin = frameOf(frame)->securityOrigin();
        QUrl url;
        url.setScheme(origin.scheme());
        url.setHost(origin.host());
        if (origin.port() > 0)
            url.setPort(origin.port());
        return url;
    },
    [](QObject *frame, const QString &name, QObject *object) { frameOf(frame)->addToJavaScriptWindowObject(name, object); },
    [](QObject *frame, const QString &user, const QString &password) {
        const QWebElement document = frameOf(frame)->documentElement();
        QWebElement submit = document.findFirst(QStringLiteral("input[type=submit]"));
        QWebElement userField = document.findFirst(QStringLiteral("input[id=username]"));
        QWebElement passwordField = document.findFirst(QStringLiteral("input[id=password]"));
        userField.setAttribute(QStringLiteral("value"), user);
        passwordField.setAttribute(QStringLiteral("value"), password);
        submit.evaluateJavaScript(QStringLiteral("this.click()"));
    },
};

} // namespace

extern "C" Q_DECL_EXPORT const Calls *krWebEngineCalls(int version) { return version == kVersion ? &kCalls : nullptr; }
