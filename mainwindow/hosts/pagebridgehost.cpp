/*
 * Carries out what web pages ask for through WebViewBridgeObject by handing each request to the
 * window, the dial controller, the scene, the web service or the preferences dialog. The
 * constructor registers the object as the bridge's host and the destructor withdraws it. The scene
 * is fetched through a function at the time of use, because it can go before this object does.
 * When the scene, the service or the dialog is gone, a request is dropped or answered with false.
 */
#include "mainwindow/hosts/pagebridgehost.h"

#include <QtWidgets/QAction>
#include <QtWidgets/QMessageBox>

#include "app/core/kr.h"
#include "app/core/krdialogseam.h"
#include "mainwindow/hosts/meetingcallwindowhost.h"
#include "mainwindow/controllers/dialcontroller.h"
#include "mainwindow/scene/mainscene.h"
#include "mainwindow/tq4.h"
#include "preferences/setup.h"
#include "qmlui/data/krnotifications.h"
#include "qmlui/data/krsessionlist.h"
#include "qmlui/web/krwebview.h"
#include "qmlui/web/webviewbridgeobject.h"
#include "service/cplannedsession.h"
#include "service/xps.h"

namespace {

// The cast also gives null when the scene's web view is of another type, so one null check covers
// both cases.
KR::KrWebView *roomPage(MainScene *scene) { return scene ? qobject_cast<KR::KrWebView *>(scene->webView()) : nullptr; }

} // namespace

PageBridgeHost::PageBridgeHost(tq4 &window, DialController &dial, std::function<MainScene *()> scene,
                               MeetingCallWindowHost &callHost, Setup *setup, Xps *service)
    : m_window(window), m_dial(dial), m_scene(std::move(scene)), m_callHost(callHost), m_setup(setup),
      m_service(service)
{
    WebViewBridgeObject::setHost(this);
}

PageBridgeHost::~PageBridgeHost()
{
    // A host registered after this one stays in place.
    if (WebViewBridgeObject::host() == this)
        WebViewBridgeObject::setHost(nullptr);
}

bool PageBridgeHost::isConnectedCall() { return m_window.IsConnectedCall(); }

// The answer comes back through the dial controller's flag, so the order matters: drop a stale
// answer, ask, then take the new one.
bool PageBridgeHost::leaveMeetingAsking()
{
    m_dial.takeLeaveConfirmed(); // an earlier answer does not count
    m_dial.SlotActionDisconnectAll(false);
    return m_dial.takeLeaveConfirmed();
}

void PageBridgeHost::browserDial(const QString &text)
{
    // Pages name a room by its bare access code; the window's dial takes only dial strings, so
    // the code becomes one. It then runs as a link's would: option letters in it are held for the
    // user's yes, and a page's text can no longer be taken for a workbook path.
    const QLatin1String scheme("corvaview:");
    // For example, "1234" becomes "corvaview:1234", while "CorvaView:1234" passes unchanged
    // because case is ignored. Empty text stays empty instead of becoming a bare scheme.
    m_window.SlotBrowserDial(text.isEmpty() || text.startsWith(scheme, Qt::CaseInsensitive) ? text : scheme + text);
}

void PageBridgeHost::enterRoom(const QString &accessCode)
{
    if (KR::KrWebView *view = roomPage(m_scene()))
        view->SlotEnterRoom(accessCode);
    MainScene *scene = m_scene();
    if (KR::KrSessionList *rooms = scene ? scene->roomList() : nullptr)
        rooms->setCurrentRoomAccessCode(accessCode);
}

bool PageBridgeHost::askYesNo(const QString &title, const QString &text)
{
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, &m_window);
    // Plain text shows any markup in the message literally instead of rendering it.
    box.setTextFormat(Qt::PlainText);
    return Kr::dialogSeam()->exec(&box) == QMessageBox::Yes;
}

bool PageBridgeHost::plannedSession(const QString &accessCode, CPlannedSession *out)
{
    MainScene *scene = m_scene();
    KR::KrSessionList *rooms = scene ? scene->roomList() : nullptr;
    // Without a scene or a room list the result is false and out is left untouched.
    return rooms && rooms->plannedSession(accessCode, out);
}

void PageBridgeHost::removeMeeting(const CPlannedSession &session)
{
    if (m_service)
        m_service->removeMeeting(session, nullptr);
}

void PageBridgeHost::revalidateAccount()
{
    if (m_setup)
        m_setup->SlotValidateAccount();
}

void PageBridgeHost::showCallInfo()
{
    // The action is found by its object name, so renaming it in the form would silently turn this
    // into a no-op.
    if (QAction *action = m_window.findChild<QAction *>(QStringLiteral("actionCallInfo")))
        action->trigger();
}

void PageBridgeHost::showAudioTuningWizard() { m_callHost.showAudioTuningWizard(); }

void PageBridgeHost::openUrl(const QUrl &url) { Kr::shellOpen(url.toString(QUrl::FullyEncoded)); }

void PageBridgeHost::genericCmd(const QString &cmd)
{
    MainScene *scene = m_scene();
    if (KR::KrNotifications *hub = scene ? scene->notifications() : nullptr)
        hub->emitGenericCmd(cmd);
}

