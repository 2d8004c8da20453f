#pragma once
// KrWebEngine: the web engine under the embedded pages (QtWebKit and some thirty shared libraries
// under it) is a module of its own (qmlui/webkit) that the program does not link: the dynamic
// loader took a third of the start to the login window loading it, and the login window shows no
// page. It is loaded the first time a page is made (the main scene makes its browsers once the
// login window has painted; the welcome screen when it is first shown).
//
// The module is looked for beside the program only (the folder of the running executable), never
// in the current folder or one the environment names. A program that links it (tests, benchmarks)
// uses it as linked.
//
// The pages are reached through the calls below: a browser is a QWidget (a QWebView), its main
// frame a QObject (a QWebFrame); what they report comes through the callbacks given when the
// browser is made. GUI thread only.

#include <QtCore/QString>
#include <QtCore/QUrl>

#include <functional>

class QNetworkAccessManager;
class QObject;
class QWebFrame;
class QWebView;
class QWidget;

namespace KrWebEngine {

// What a browser reports. Each callback is optional; none is called once the browser is being
// deleted.
struct Events
{
    std::function<void(bool ok)> loadFinished;
    std::function<void(const QUrl &url)> urlChanged;
    std::function<void(int percent)> loadProgress;
    // The page's script window object was made afresh: a bridge is added to it now or never.
    std::function<void()> windowObjectCleared;
    // A network-domain error of any code ended a load.
    std::function<void()> networkError;
};

enum class PageKind {
    // The scene's pages: errors reported and logged, scripts never interrupted, local storage,
    // databases and the application cache on.
    Scene,
    // The view's own page, as the welcome screen shows it.
    Plain,
};

// The module's calls. Version 1.
struct Calls
{
    int version;
    // A new browser, a child of parent (or a window of its own). Local content may read neither
    // files nor remote addresses, in every page it gets.
    QWidget *(*createBrowser)(QWidget *parent, Events events);
    // The browser as the engine's view (for tests and benchmarks that drive the page directly).
    QWebView *(*view)(QWidget *browser);
    // Gives the browser a new page of the kind; the page it replaces goes, with what it was loading.
    void (*setPage)(QWidget *browser, PageKind kind);
    // The browser's page loads through network from now on (its ownership stays where it was).
    void (*setNetwork)(QWidget *browser, QNetworkAccessManager *network);
    // Where the pages keep their storage; once, before the first page.
    void (*setStoragePath)(const QString &path);
    void (*load)(QWidget *browser, const QUrl &url);
    void (*setHtml)(QWidget *browser, const QString &html);
    void (*reload)(QWidget *browser);
    QUrl (*url)(QWidget *browser);
    // The main frame of the browser's page (a QWebFrame).
    QObject *(*mainFrame)(QWidget *browser);
    // Runs a script in the frame (its window the script's global object).
    void (*evaluate)(QObject *frame, const QString &script);
    // Runs a script on the frame's document element.
    void (*evaluateInDocument)(QObject *frame, const QString &script);
    QUrl (*frameUrl)(QObject *frame);
    // The origin (scheme, host and port) of the frame's document.
    QUrl (*frameOrigin)(QObject *frame);
    // Makes object reachable from the frame's scripts as a window property of that name.
    void (*addToWindow)(QObject *frame, const QString &name, QObject *object);
    // Fills the frame's login form (fields "username" and "password") and submits it.
    void (*submitLoginForm)(QObject *frame, const QString &user, const QString &password);
};

constexpr int kVersion = 1;
constexpr char kEntryPoint[] = "krWebEngineCalls";
constexpr char kLibraryFile[] = "libqmlui_webkit.so";
using EntryFunction = const Calls *(*)(int version);

// The module's calls, loaded on the first call and kept loaded; null when the module cannot be
// loaded or was built for another version: *error then says why (the same on every later call),
// and the first failure is logged.
const Calls *calls(QString *error = nullptr);

} // namespace KrWebEngine
