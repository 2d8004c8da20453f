/*
 * Carries calls from page scripts to the main window's host, after checking that the calling page
 * passes KrWebTrust. attachTo puts the object into a frame and remembers that frame; admit, or
 * pageTrusted in genericCmd, then guards each slot against the frame's present state. Slots that
 * ask the user or may change the page check again afterwards, because both can end in a different
 * page or a destroyed bridge. Errors go back to the page as a command object through answerError.
 */
#include "qmlui/web/webviewbridgeobject.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtCore/QJsonObject>
#include <QtCore/QTimer>
#include <QtCore/QUrl>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>

#include "app/core/krlog.h"
#include "qmlui/web/ikrpagebridgehost.h"
#include "qmlui/web/krpagescript.h"
#include "qmlui/web/krwebengine.h"
#include "qmlui/web/krwebtrust.h"
#include "service/cplannedsession.h"
#include "service/xps.h"

namespace {

// Returns a reference so that setHost can assign through it. The pointer is shared by all bridges,
// not owned, and not cleared when the host dies, so whoever destroys the host must set it to null.
IKrPageBridgeHost *&installedHost()
{
    static IKrPageBridgeHost *host = nullptr;
    return host;
}

// Longest text a page may put on the clipboard or hand over as a command.
constexpr int MaxPageText = 1 << 20;

} // namespace

WebViewBridgeObject::WebViewBridgeObject(QObject *parent) : QObject(parent) {}

WebViewBridgeObject::~WebViewBridgeObject() = default;

void WebViewBridgeObject::setHost(IKrPageBridgeHost *host) { installedHost() = host; }

IKrPageBridgeHost *WebViewBridgeObject::host() { return installedHost(); }

bool WebViewBridgeObject::attachTo(QObject *frame)
{
    // Stored before the check, so that even after a refusal pageTrusted() judges this frame and
    // not an earlier one.
    m_frame = frame;
    IKrWebEngine *web = KrWebEngine::engine();
    if (!frame || !web || !KrWebTrust::isTrustedPage(web->frameUrl(frame)))
        return false;
    // QtWebKit clears a frame's window object on navigation, so the object has to be added again
    // for each new document.
    web->addToWindow(frame, QStringLiteral("webviewbridgeobject"), this);
    return true;
}

bool WebViewBridgeObject::pageTrusted() const
{
    // A frame is attached only once the engine is loaded.
    IKrWebEngine *web = m_frame ? KrWebEngine::engine() : nullptr;
    if (!web)
        return false;
    // The document's own origin and the frame's address must both be trusted: during a navigation
    // the address changes before the old document's scripts stop.
    return KrWebTrust::isTrustedPage(web->frameOrigin(m_frame)) && KrWebTrust::isTrustedPage(web->frameUrl(m_frame));
}

// Only a page that fails the check is logged; a missing host returns false silently. After true,
// host() is non-null until something runs an event loop or replaces it.
bool WebViewBridgeObject::admit(const char *call) const
{
    if (!pageTrusted()) {
        Xps::log(QStringLiteral("WebViewBridgeObject: %1 refused from an untrusted page").arg(QLatin1String(call)));
        return false;
    }
    return host() != nullptr;
}

void WebViewBridgeObject::answerError(const QString &call, const QString &error)
{
    IKrWebEngine *web = m_frame ? KrWebEngine::engine() : nullptr;
    if (!web)
        return;
    web->evaluate(m_frame, KrPageScript::onCmd(
        QJsonObject{{QStringLiteral("action"), call}, {QStringLiteral("error"), error}}));
}

bool WebViewBridgeObject::event(QEvent *event)
{
    // Reporting the event as handled keeps QObject from deleting the object. The owner therefore
    // has to end it with delete or through its parent; deleteLater() has no effect here.
    if (event->type() == QEvent::DeferredDelete)
        return true;
    return QObject::event(event);
}

void WebViewBridgeObject::doRefresh()
{
    // The signal needs no host, yet admit still requires one, so without a main window a refresh
    // is dropped.
    if (admit("doRefresh"))
        emit SignalRefresh();
}

void WebViewBridgeObject::doRevalidate()
{
    if (admit("doRevalidate"))
        host()->revalidateAccount();
}

void WebViewBridgeObject::dialAccessCode(const QString &accessCode)
{
    if (!admit("dialAccessCode"))
        return;
    Xps::log(QStringLiteral("In dialAccessCode: %1").arg(accessCode));
    if (host()->isConnectedCall()) {
        Xps::log(QStringLiteral("In dialAccessCode, already in a call: %1").arg(accessCode));
        // The question runs an event loop: the page may be gone when it returns.
        const QPointer<WebViewBridgeObject> self(this);
        // The order matters: self is tested before pageTrusted(), which reads members of an object
        // that may be gone.
        if (!host()->leaveMeetingAsking() || !self || !pageTrusted())
            return;
    }
    Xps::log(QStringLiteral("In dialAccessCode, dailing: %1").arg(accessCode));
    host()->browserDial(accessCode);
}

void WebViewBridgeObject::enterRoom(const QString &accessCode, const QString &name)
{
    if (!admit("enterRoom"))
        return;
    Xps::log(QStringLiteral("In enterRoom: %1").arg(accessCode));
    // The name arrives percent-encoded, so "My%20Room" becomes "My Room" before it goes into the
    // command. The access code is passed on as it came.
    const QString decoded = QUrl::fromPercentEncoding(name.toUtf8());
    host()->enterRoom(accessCode);
    if (!pageTrusted()) // entering may have changed the page
        return;
    const QJsonObject cmd{{QStringLiteral("action"), QStringLiteral("hideList")},
                          {QStringLiteral("ac"), accessCode},
                          {QStringLiteral("name"), decoded}};
    // Goes through genericCmd so that this command meets the same size and JSON checks as one sent
    // by the page.
    genericCmd(KrPageScript::literal(cmd));
}

void WebViewBridgeObject::openUrl(const QString &url)
{
    if (!admit("openUrl"))
        return;
    // Strict mode makes a malformed address invalid instead of repairing it. A relative address
    // has no scheme, and a mailto: address has neither an accepted scheme nor a host, so both are
    // refused.
    const QUrl target(url, QUrl::StrictMode);
    const QString scheme = target.scheme().toLower();
    if (!target.isValid() || target.host().isEmpty()
        || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        Xps::log(QStringLiteral("WebViewBridgeObject: openUrl refused for a non-web address"));
        answerError(QStringLiteral("openUrl"), QStringLiteral("only http and https addresses open"));
        return;
    }
    host()->openUrl(target);
}

void WebViewBridgeObject::copyToClipboard(const QString &text)
{
    // A text of exactly 1,048,576 UTF-16 units still passes; a longer one is dropped without an
    // answer to the page.
    if (!admit("copyToClipboard") || text.size() > MaxPageText)
        return;
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->setText(text, QClipboard::Clipboard);
}

void WebViewBridgeObject::confirmDeleteRoom(const QString &accessCode)
{
    if (!admit("confirmDeleteRoom"))
        return;
    const QPointer<WebViewBridgeObject> self(this);
    const bool yes = host()->askYesNo(accessCode, tr("Do you want to delete this room?"));
    // The question may outlast the page, this object or the host, so all three are checked again,
    // self before anything that uses members.
    if (!yes || !self || !pageTrusted() || !host())
        return;
    CPlannedSession session;
    // The room is looked up only after the yes; if no planned session is found for the code,
    // nothing is removed.
    if (host()->plannedSession(accessCode, &session))
        host()->removeMeeting(session);
}

void WebViewBridgeObject::showCallInfo()
{
    if (admit("showCallInfo"))
        host()->showCallInfo();
}

void WebViewBridgeObject::showAudioTuningWizard()
{
    if (admit("showAudioTuningWizard"))
        host()->showAudioTuningWizard();
}

void WebViewBridgeObject::genericCmd(const QString &cmd)
{
    // Uses pageTrusted() instead of admit, so that doneLoading stops the timer even while no host
    // is installed.
    if (!pageTrusted())
        return;
    // Looked for before the JSON check, so the marker counts anywhere in the text, in any letter
    // case, even if the command is then refused.
    if (cmd.contains(QLatin1String("doneLoading"), Qt::CaseInsensitive)) {
        Xps::log(QStringLiteral("WebViewBridgeObject doneLoading received."));
        if (m_timer)
            m_timer->stop();
    }
    // Only JSON goes on to the scene: a script literal is answered as an error, never evaluated.
    if (cmd.size() > MaxPageText || !KrPageScript::isJsonObject(cmd)) {
        answerError(QStringLiteral("genericCmd"), QStringLiteral("the command is not a JSON object"));
        return;
    }
    if (host())
        host()->genericCmd(cmd);
}
