#pragma once
// KrWebEngine: the web engine under the embedded pages (QtWebKit and some thirty shared libraries
// under it) is a module of its own (qmlui/webkit) that the program does not link: the dynamic
// loader took a third of the start to the login window loading it, and the login window shows no
// page. It is loaded through the client's module loader (app/core/krmodule.h), from beside the
// program only, checked before it is mapped; a program that links it (tests, benchmarks) uses it
// as linked.
//
// The module hands out one IKrWebEngine; a browser is a QWidget (a QWebView), its main frame a
// QObject (a QWebFrame); what a browser reports comes through the IKrWebBrowserEvents given when it
// is made. GUI thread only.

#include <QtCore/QString>
#include <QtCore/QUrl>

class KrModule;
class QNetworkAccessManager;
class QObject;
class QWebView;
class QWidget;

namespace KrWebEngine {

enum class PageKind {
    // The scene's pages: errors reported and logged, scripts never interrupted, local storage,
    // databases and the application cache on.
    Scene,
    // The view's own page, as the welcome screen shows it.
    Plain,
};

} // namespace KrWebEngine

// What a browser reports; each has nothing to do unless overridden. None is called once the
// browser is being deleted.
class IKrWebBrowserEvents
{
public:
    virtual void loadFinished(bool ok) { Q_UNUSED(ok) }
    virtual void urlChanged(const QUrl &url) { Q_UNUSED(url) }
    virtual void loadProgress(int percent) { Q_UNUSED(percent) }
    // The page's script window object was made afresh: a bridge is added to it now or never.
    virtual void windowObjectCleared() {}
    // A network-domain error of any code ended a load.
    virtual void networkError() {}

protected:
    ~IKrWebBrowserEvents() = default;
};

// The engine's calls. Raise kVersion whenever a call is added, removed or changed.
class IKrWebEngine
{
public:
    static constexpr int kVersion = 2;

    // A new browser, a child of parent (or a window of its own), reporting to events, which must
    // outlive it. Local content may read neither files nor remote addresses, in every page it gets.
    virtual QWidget *createBrowser(QWidget *parent, IKrWebBrowserEvents *events) = 0;
    // The browser as the engine's view (for tests and benchmarks that drive the page directly).
    virtual QWebView *view(QWidget *browser) = 0;
    // Gives the browser a new page of the kind; the page it replaces goes, with what it was loading.
    virtual void setPage(QWidget *browser, KrWebEngine::PageKind kind) = 0;
    // The browser's page loads through network from now on (its ownership stays where it was).
    virtual void setNetwork(QWidget *browser, QNetworkAccessManager *network) = 0;
    // Where the pages keep their storage; once, before the first page.
    virtual void setStoragePath(const QString &path) = 0;
    virtual void load(QWidget *browser, const QUrl &url) = 0;
    virtual void setHtml(QWidget *browser, const QString &html) = 0;
    virtual void reload(QWidget *browser) = 0;
    virtual QUrl url(QWidget *browser) = 0;
    // The main frame of the browser's page (a QWebFrame).
    virtual QObject *mainFrame(QWidget *browser) = 0;
    // Runs a script in the frame (its window the script's global object).
    virtual void evaluate(QObject *frame, const QString &script) = 0;
    // Runs a script on the frame's document element.
    virtual void evaluateInDocument(QObject *frame, const QString &script) = 0;
    virtual QUrl frameUrl(QObject *frame) = 0;
    // The origin (scheme, host and port) of the frame's document.
    virtual QUrl frameOrigin(QObject *frame) = 0;
    // Makes object reachable from the frame's scripts as a window property of that name.
    virtual void addToWindow(QObject *frame, const QString &name, QObject *object) = 0;
    // Fills the frame's login form (fields "username" and "password") and submits it.
    virtual void submitLoginForm(QObject *frame, const QString &user, const QString &password) = 0;

protected:
    ~IKrWebEngine() = default;
};

namespace KrWebEngine {

constexpr char kEntryPoint[] = "krWebEngine";
constexpr char kLibraryFile[] = "libqmlui_webkit.so";
// The module's one entry point: its engine for a caller built against the given
// IKrWebEngine::kVersion; null for another version.
using EntryFunction = IKrWebEngine *(*)(int version);

// The module, loaded by the first call that needs it and kept loaded.
KrModule &module();

// The engine: the module is loaded on the first call (or taken from a load begun by
// module().preload()); null when the module is missing, refused or of another version: *error then
// says why (the same on every later call), and the first failure is logged.
IKrWebEngine *engine(QString *error = nullptr);

// What the user is shown in a page's place when the engine cannot be had (translated).
QString unavailableText();

} // namespace KrWebEngine
