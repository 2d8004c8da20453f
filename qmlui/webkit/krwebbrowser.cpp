// The web engine's side of IKrWebEngine (qmlui/web/krwebengine.h): the browsers are QWebViews, their
// frames QWebFrames; nothing else of the program sees the engine's types.

#include <QtCore/QPointer>

#include <type_traits>
#include <QtNetwork/QNetworkAccessManager>
#include <QtWebKit/QWebElement>
#include <QtWebKit/QWebSecurityOrigin>
#include <QtWebKit/QWebSettings>
#include <QtWebKitWidgets/QWebFrame>
#include <QtWebKitWidgets/QWebView>

#include "app/core/krmodulenote.h"
#include "qmlui/web/krwebengine.h"
#include "qmlui/webkit/krwebpage.h"

using namespace KrWebEngine;

namespace {

// Local content may read neither the user's files nor other sites, whatever page the view shows.
void restrictLocalContent(QWebSettings *settings)
{
    // These settings belong to one page, so each new page needs them again before it is shown.
    settings->setAttribute(QWebSettings::LocalContentCanAccessRemoteUrls, false);
    settings->setAttribute(QWebSettings::LocalContentCanAccessFileUrls, false);
}

// A web view that forwards its own, its page's and its main frame's signals to one events object.
// The page can be replaced during the view's life, so the connections to page and frame are made
// anew for each one.
class Browser : public QWebView
{
public:
    Browser(QWidget *parent, IKrWebBrowserEvents *events) : QWebView(parent), m_events(events)
    {
        // Every connection is kept in the list so that the destructor can cut it.
        m_connections << connect(this, &QWebView::loadFinished, this, [this](bool ok) {
            if (m_events)
                m_events->loadFinished(ok);
        }) << connect(this, &QWebView::urlChanged, this, [this](const QUrl &url) {
            if (m_events)
                m_events->urlChanged(url);
        }) << connect(this, &QWebView::loadProgress, this, [this](int percent) {
            if (m_events)
                m_events->loadProgress(percent);
        });
        restrictLocalContent(settings());
        followPage();
    }
    // The QWebView part is destroyed after this body and after the members below, so a signal sent
    // from there would reach lambdas that read members already gone.
    ~Browser() override
    {
        // A page being deleted still reports its load as finished: nobody hears it now.
        for (const QMetaObject::Connection &connection : qAsConst(m_connections))
            disconnect(connection);
        m_events = nullptr;
    }

    // Only the Scene kind gets a new page; for any other kind the current page stays and
    // followPage() finds nothing to do.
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
            // Called once the settings are in place, so the page never runs in this view without
            // them. Handles to connections of the replaced page stay in the list; disconnecting
            // them later just returns false.
            setPage(page); // the view deletes the page it replaces
            m_connections << connect(page, &KrWebPage::SignalNetworkError203, this, [this] {
                if (m_events)
                    m_events->networkError();
            });
        }
        followPage();
    }

private:
    // The window object of the page's main frame; the page (and its frame) may be new.
    void followPage()
    {
        QWebFrame *frame = page()->mainFrame();
        // Connecting the same frame twice would report each cleared window object twice.
        if (frame == m_followed)
            return;
        m_followed = frame;
        m_connections << connect(frame, &QWebFrame::javaScriptWindowObjectCleared, this, [this] {
            if (m_events)
                m_events->windowObjectCleared();
        });
    }

    IKrWebBrowserEvents *m_events;
    QList<QMetaObject::Connection> m_connections;
    // Null at first, so the constructor's call connects. It also turns null when the frame is
    // deleted, so a new frame at the same address is not mistaken for the old one.
    QPointer<QWebFrame> m_followed;
};

// Unchecked casts: the widget must come from createBrowser and the frame from mainFrame.
Browser *browserOf(QWidget *widget) { return static_cast<Browser *>(widget); }
QWebFrame *frameOf(QObject *frame) { return static_cast<QWebFrame *>(frame); }

class Engine final : public IKrWebEngine
{
public:
    // A given parent owns the browser; without one the caller has to delete it.
    QWidget *createBrowser(QWidget *parent, IKrWebBrowserEvents *events) override { return new Browser(parent, events); }
    QWebView *view(QWidget *browser) override { return browserOf(browser); }
    void setPage(QWidget *browser, PageKind kind) override { browserOf(browser)->setPageOf(kind); }
    void setNetwork(QWidget *browser, QNetworkAccessManager *network) override
    {
        // Set on the current page only, so call it after setPage, whose new page starts with a
        // manager of its own.
        browserOf(browser)->page()->setNetworkAccessManager(network);
    }
    // Static in QWebSettings, so the path applies to the whole process and not to one browser.
    void setStoragePath(const QString &path) override { QWebSettings::enablePersistentStorage(path); }
    void load(QWidget *browser, const QUrl &url) override { browserOf(browser)->load(url); }
    void setHtml(QWidget *browser, const QString &html) override { browserOf(browser)->setHtml(html, QUrl()); }
    void reload(QWidget *browser) override { browserOf(browser)->reload(); }
    QUrl url(QWidget *browser) override { return browserOf(browser)->url(); }
    QObject *mainFrame(QWidget *browser) override { return browserOf(browser)->page()->mainFrame(); }
    void evaluate(QObject *frame, const QString &script) override { frameOf(frame)->evaluateJavaScript(script); }
    void evaluateInDocument(QObject *frame, const QString &script) override
    {
        // Runs with the document's root element as "this", whereas evaluate() runs in the frame's
        // window.
        frameOf(frame)->documentElement().evaluateJavaScript(script);
    }
    QUrl frameUrl(QObject *frame) override { return frameOf(frame)->url(); }
    // Builds an address from scheme, host and port alone, without a path. Port 8443 is kept; port
    // 0 is left out, so QUrl::port() then gives -1, as for an address that names none.
    QUrl frameOrigin(QObject *frame) override
    {
        const QWebSecurityOrigin origin = frameOf(frame)->securityOrigin();
        QUrl url;
        url.setScheme(origin.scheme());
        url.setHost(origin.host());
        if (origin.port() > 0)
            url.setPort(origin.port());
        return url;
    }
    void addToWindow(QObject *frame, const QString &name, QObject *object) override
    {
        frameOf(frame)->addToJavaScriptWindowObject(name, object);
    }
    void submitLoginForm(QObject *frame, const QString &user, const QString &password) override
    {
        // A field that is not found gives a null element, on which these calls do nothing. User
        // and password are set as attributes and never become part of a script. Both are filled in
        // before the click, which also runs the page's own click handlers, unlike a direct submit.
        const QWebElement document = frameOf(frame)->documentElement();
        QWebElement submit = document.findFirst(QStringLiteral("input[type=submit]"));
        QWebElement userField = document.findFirst(QStringLiteral("input[id=username]"));
        QWebElement passwordField = document.findFirst(QStringLiteral("input[id=password]"));
        userField.setAttribute(QStringLiteral("value"), user);
        passwordField.setAttribute(QStringLiteral("value"), password);
        submit.evaluateJavaScript(QStringLiteral("this.click()"));
    }
};

} // namespace

KR_MODULE_BUILD_NOTE(KR_BUILD_ID);

// extern "C" keeps the name unmangled so that it can be looked up in the loaded module. The
// version must match exactly, because calls through a differently laid out interface would hit the
// wrong virtual functions. The engine belongs to the module; the caller must not delete it.
extern "C" Q_DECL_EXPORT IKrWebEngine *krWebEngine(int version)
{
    static Engine engine;
    return version == IKrWebEngine::kVersion ? &engine : nullptr;
}

// A C name carries no signature, so a changed parameter list would still be found by name and then
// be called wrongly; this stops the build instead.
static_assert(std::is_same<decltype(&krWebEngine), EntryFunction>::value, "the entry point's type is the one the client calls");
