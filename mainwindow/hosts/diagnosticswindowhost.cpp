/*
 * Collects a snapshot of the meeting, account, servers, proxies, audio devices and sharing driver
 * for diagnostics, and carries out support actions such as log uploads, packet capture, update
 * checks and the feedback page. Most methods are thin forwards to a neighbour, a controller or a
 * dock that may be absent: they test the pointer first and otherwise do nothing or return a
 * fallback. The controllers and the about dialog arrive through setters after construction, so the
 * methods that need them have no effect before that. The call information dialog is the one window
 * created here and kept between uses.
 */
#include "mainwindow/hosts/diagnosticswindowhost.h"

#include "app/core/kr.h"
#include "app/core/krdialogseam.h"
#include "app/core/krlog.h"
#include "app/core/krwin.h"
#include "app/core/logwindow.h"
#include "app/core/pref.h"
#include "app/core/skin.h"
#include "app/startup/krstate.h"
#include "app/startup/options.h"
#include "app/startup/tqapp.h"
#include "mainwindow/clientversion.h"
#include "mainwindow/dialogs/dialogabout.h"
#include "mainwindow/controllers/accountcontroller.h"
#include "mainwindow/controllers/callstatecontroller.h"
#include "mainwindow/controllers/datacallcontroller.h"
#include "mainwindow/controllers/dialcontroller.h"
#include "meeting/meetingsession.h"
#include "mainwindow/scene/mainscene.h"
#include "mainwindow/tq4.h"
#include "panels/participants/participantlistdockwidget.h"
#include "widgets/krdockwidget.h"
#include "widgets/krtextnotice.h"
#include "preferences/setup.h"
#include "preferences/updater/krupdater.h"
#include "qmlui/data/krsessionoptions.h"
#include "qmlui/scene/krwindowmanager.h"
#include "qmlui/web/krwebview.h"
#include "service/krproxyinfo.h"
#include "service/krproxylist.h"
#include "service/xps.h"
#include "sessions/sessionlistdockwidget.h"
#include "sharingclient/corvaviewcall.h"
#include "sharingclient/corvaviewclient.h"
#include "telephony/tqphone.h"
#include "widgets/dialoginfo.h"
#include "widgets/dialogshortcut.h"

#include <QtGui/QGuiApplication>
#include <QtWidgets/QAction>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QWhatsThis>

#include <memory>

namespace {
// Proxies are named by their address and kind only: the text goes into logs and support uploads.
std::optional<QString> proxyText(bool https)
{
    // A failed lookup and a lookup without a proxy both give nullopt, which keeps "no proxy" apart
    // from a proxy whose text happens to be empty.
    KrProxyInfo *info = nullptr;
    if (KrProxyList::proxyFor(https, &info) != 0 || !info)
        return std::nullopt;
    return info->logKey();
}

QString brandOf(const Skin *skin, const QString &key)
{
    // Without a skin the key itself is returned, so the report can still tell which brand was
    // meant.
    return skin ? skin->brandName(key) : key;
}
} // namespace

DiagnosticsWindowHost::DiagnosticsWindowHost(tq4 &window, MeetingSession &session, Setup *setup,
                                             const HostNeighbours &neighbours)
    : m_window(window)
    , m_session(session)
    , m_setup(setup)
    , m_neighbours(neighbours)
{
}

// The call information asks this host for the meeting: it goes first.
DiagnosticsWindowHost::~DiagnosticsWindowHost() { delete m_callInfo.data(); }

// Null is accepted for each of the three, because they are tested where they are used. In
// systemInformation a missing account controller reads as not offline, and a missing call state
// controller reads as SSL available.
void DiagnosticsWindowHost::setControllers(DialController *dial, CallStateController *callState,
                                           AccountController *account)
{
    m_dial = dial;
    m_callState = callState;
    m_account = account;
}

void DiagnosticsWindowHost::setAboutDialog(DialogAbout *about) { m_about = about; }

// Fills the snapshot section by section. A section whose source is missing, or whose condition
// does not hold, keeps the values SystemInformation starts with, so a reader must look at flags
// such as inCall and audioReady before drawing conclusions from an empty field.
SystemInformation DiagnosticsWindowHost::systemInformation()
{
    SystemInformation info;
    CorvaViewClient *sharing = m_neighbours.sharing;
    tqphone *phone = m_neighbours.phone;
    Xps *xps = m_neighbours.service;
    info.inCall = m_session.isInCall();
    if (info.inCall) {
        const CActiveSession session = m_session.activeSession();
        info.accessCode = session.accessCode;
        info.meetingGuid = session.guid;
        info.dataServer = session.ip;
        info.dataPort = session.port;
        info.voiceServer = session.voipip;
        info.dns = session.ipdns;
        info.nat = session.natip;
        info.ip2 = session.ip2;
        info.clientGuid = session.clientGuid;
        info.callGuid = sharing ? sharing->call()->localCallGuid() : m_session.localCallGuid();
        // A result of zero or above counts as success, and the pointer is tested as well. The
        // temporary unique_ptr releases the record at the end of the statement, after logKey has
        // been taken from it.
        KrProxyInfo *proxy = nullptr;
        // The sharing client hands over a copy of its proxy record; it is ours to release.
        if (sharing && sharing->GetProxy(&proxy) >= 0 && proxy)
            info.dataProxy = std::unique_ptr<KrProxyInfo>(proxy)->logKey();
    }
    const CAccountInfo account = Setup::currentAccount();
    info.locationId = Kr::scrambledSettingString(QStringLiteral("pref_loginGuid"));
    info.accountTypeText = account.accountTypeText();
    // The brand and mode of the account are reported apart from those of the installation, since
    // the two can differ.
    info.accountBrand = brandOf(m_neighbours.skin, Skin::accountSkin());
    info.accountMode = Skin::accountModeName();
    info.installBrand = brandOf(m_neighbours.skin, Skin::installSkin());
    info.installMode = Skin::installModeName();
    info.version = ClientVersion();
    info.os = Kr::osVersionText();
    info.memory = KrWin::memoryText();
    info.dpi = m_window.screenDpiY();
    info.premium = account.premium;
    info.username = Pref::getString(QStringLiteral("pref_acctUsername"), true);
    info.logLevel = LogWindow::logLevel();
    info.path = KrState::exePath();
    info.options = Options::text();
    info.offline = m_account && m_account->isOfflineMode();
    if (xps) {
        const CServer server = xps->getDataServer();
        info.serverDescription = server.description;
        info.serverName = server.name;
        info.publicIp = xps->publicIp();
    }
    info.fileServer = Setup::fileServerUrl().toString();
    info.webServer = Setup::getWebServerUrl().toString();
    info.testServer = Setup::testServerUrl().toString();
    info.voipServer = Pref::getString(QStringLiteral("pref_voipServerAddress_Tq5"), false);
    if (m_setup) {
        info.speedIndex = int(m_setup->networkSpeed());
        info.uploadKbps = m_setup->uploadSpeedKbps();
    }
    info.privateIps = Kr::localIpv4Addresses();
    info.sslAvailable = m_callState ? m_callState->isSslAvailable() : true;
    // Starts at 0 so that the reported mode has a defined value even if proxyMode writes nothing.
    int mode = 0;
    KrProxyList::proxyMode(&mode);
    info.proxyMode = mode;
    // Looked up once for each kind, since HTTPS and HTTP traffic may go through different proxies.
    info.httpsProxy = proxyText(true);
    info.httpProxy = proxyText(false);
    // Device settings and lists are read only once the window has finished its later
    // initialisation. With audioReady false, empty device fields mean "not read yet" rather than
    // "no device".
    info.audioReady = m_window.isInitializedLater();
    if (info.audioReady) {
        info.input = Pref::getString(QStringLiteral("pref_voiceInputdevice"), false);
        info.output = Pref::getString(QStringLiteral("pref_voiceOutputdevice"), false);
        info.inputSP = Pref::getString(QStringLiteral("pref_voiceInputdeviceSP"), false);
        info.outputSP = Pref::getString(QStringLiteral("pref_voiceOutputdeviceSP"), false);
        info.ring = Pref::getString(QStringLiteral("pref_voiceRingdevice"), false);
        if (phone) {
            info.mics = phone->micDevices();
            info.speakers = phone->speakerDevices();
        }
        info.outLatency = Pref::getInt(QStringLiteral("pref_audioOutlatency"), true);
    }
    // Asked whether or not a meeting is running, unlike the sharing client's proxy above, which is
    // read only in a call.
    if (sharing) {
        info.canPresent = sharing->CanPresent();
        info.driverAvailable = sharing->IsOsSupported();
        info.driverPermitted = sharing->CanInstallDriver();
        info.driverInstalled = sharing->IsMirrorDriverInstalled();
    }
    return info;
}

void DiagnosticsWindowHost::log(const QString &text, int level) { KrLog::log(text, level); }

bool DiagnosticsWindowHost::hasLogWindow() { return m_neighbours.log != nullptr; }

// showNormal is needed besides raise: raise only changes the stacking order and would leave a
// minimised or hidden window out of sight.
void DiagnosticsWindowHost::showLogWindow()
{
    if (LogWindow *window = m_neighbours.log) {
        window->raise();
        window->showNormal();
    }
}

// Without a log window the request is dropped and the caller is not told; hasLogWindow answers
// that beforehand. The same holds for uploadCrashLogs.
void DiagnosticsWindowHost::uploadLogs(const QString &folder, const QString &fileName, const QString &comment)
{
    if (LogWindow *window = m_neighbours.log)
        window->uploadLogs(folder, fileName, comment, nullptr);
}

void DiagnosticsWindowHost::uploadCrashLogs(const QStringList &files)
{
    if (LogWindow *window = m_neighbours.log)
        window->uploadCrashLogs(files);
}

// The three update methods below return nothing and do nothing without an updater, so this is the
// way to learn whether they can have an effect.
bool DiagnosticsWindowHost::hasUpdater() { return m_neighbours.updater != nullptr; }

// The modifiers as the keyboard holds them now, not as the last key event said.
bool DiagnosticsWindowHost::shiftDown()
{
    return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier);
}

bool DiagnosticsWindowHost::ctrlDown()
{
    return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ControlModifier);
}

void DiagnosticsWindowHost::forceUpdate()
{
    if (m_neighbours.updater)
        m_neighbours.updater->forceUpdate();
}
void DiagnosticsWindowHost::checkAsVersion()
{
    if (m_neighbours.updater)
        m_neighbours.updater->checkAsVersion();
}
void DiagnosticsWindowHost::checkForUpdate(bool prompt)
{
    if (m_neighbours.updater)
        m_neighbours.updater->checkForUpdate(prompt);
}

void DiagnosticsWindowHost::loadTranslation(const QString &code)
{
    if (tqApp *app = m_neighbours.application)
        app->loadTranslation(code);
}

// The window, the preferences and login windows and the scene (its translator's retranslate).
void DiagnosticsWindowHost::retranslateAll() { m_window.RetranslateAll(); }

bool DiagnosticsWindowHost::isNotGuestAccount() { return Setup::currentAccount().isHost; }

// A counter that was never stored reads as 0, so a first use needs no setup.
int DiagnosticsWindowHost::counter(const QString &key) { return Kr::settingInt(key, 0); }
void DiagnosticsWindowHost::setCounter(const QString &key, int value) { Kr::setSetting(key, value); }

void DiagnosticsWindowHost::showParticipantListHint()
{
    // The text shown is the panel's own What's This text, so the hint changes together with the
    // panel's help.
    QWidget *panel = m_window.form().dockParticipants;
    if (!panel)
        return;
    // The panel may live in the scene rather than under the window: its own global position.
    QWhatsThis::showText(panel->mapToGlobal(QPoint(0, 0)), panel->whatsThis(), panel);
}

// Qt shows one What's This text at a time for the whole application, so this also closes one that
// was opened elsewhere.
void DiagnosticsWindowHost::hideHint() { QWhatsThis::hideText(); }

bool DiagnosticsWindowHost::isPhoneEnabled() { return Setup::isPhoneEnabled(); }

void DiagnosticsWindowHost::updateSpeakerPhoneAction() { m_window.updateSpeakerPhoneAction(); }

void DiagnosticsWindowHost::setPhoneActionVisible(bool visible)
{
    if (QAction *action = m_window.form().actionPhone)
        action->setVisible(visible);
}

bool DiagnosticsWindowHost::isPhonePanelFloating()
{
    KrDockWidget *dock = m_window.form().dockPhone;
    // A missing phone dock answers false, the same as a docked one.
    return dock && dock->isFloating();
}

void DiagnosticsWindowHost::putAwayPhonePanel()
{
    if (KrDockWidget *dock = m_window.form().dockPhone)
        dock->setTemporarilyHidden(true);
}

QString DiagnosticsWindowHost::accountSkin() { return Skin::accountSkin(); }

void DiagnosticsWindowHost::setAccountSetupTabShown(bool shown)
{
    if (m_setup)
        m_setup->setAccountTabVisible(shown);
}

void DiagnosticsWindowHost::setHandRaiseActionVisible(bool visible)
{
    if (QAction *action = m_window.form().actionHandRaise)
        action->setVisible(visible);
}

void DiagnosticsWindowHost::updateCallControls()
{
    if (m_dial)
        m_dial->UpdateCallControls();
}

// Crash sending and the capture steps below run in the about dialog and do nothing until
// setAboutDialog has supplied one.
bool DiagnosticsWindowHost::hasAboutDialog() { return m_about != nullptr; }

void DiagnosticsWindowHost::startCrashSend()
{
    if (m_about)
        m_about->startCrashSend();
}

// A static check that answers even without an about dialog, so true does not mean that
// captureStart will do anything: that also takes the dialog.
bool DiagnosticsWindowHost::isPacketCaptureAvailable() { return DialogAbout::isCaptureDriverInstalled(); }

void DiagnosticsWindowHost::captureDetect()
{
    if (m_about)
        m_about->SlotCaptureDetect();
}

void DiagnosticsWindowHost::captureStart()
{
    if (m_about)
        m_about->SlotCaptureStart();
}

void DiagnosticsWindowHost::captureStartFailed()
{
    // Qt signals can be emitted from outside the class, so whatever is connected to the dialog
    // hears of the failure as if the dialog had reported it itself.
    if (m_about)
        emit m_about->SignalPacketCaptureStartFailed();
}

void DiagnosticsWindowHost::captureStop()
{
    if (m_about)
        m_about->SlotCaptureStop();
}

void DiagnosticsWindowHost::captureSend()
{
    if (m_about)
        m_about->SlotCaptureSend();
}

// False covers both a missing dialog and a page that the dialog did not open.
bool DiagnosticsWindowHost::openCaptureHelpPage() { return m_about && m_about->openCaptureHelpPage(); }

QString DiagnosticsWindowHost::webServerBaseUrl()
{
    QString base;
    if (Xps *xps = m_neighbours.service)
        xps->getWebServerBaseUrl(base);
    // Strips all trailing slashes, so a path that starts with a slash can be appended without
    // doubling it. For example, a base ending in "web//" loses one slash in each of two passes and
    // ends in "web". An empty base, as when there is no service, ends the loop at once.
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base;
}

QString DiagnosticsWindowHost::clientVersion() { return ClientVersion(); }

QString DiagnosticsWindowHost::osName() { return Kr::windowsVersionName(); }

// Like the shell's result: above 32 when a handler started.
bool DiagnosticsWindowHost::openUrl(const QString &url) { return Kr::shellOpen(url) > 32; }

bool DiagnosticsWindowHost::openSystemInformationTool() { return KrWin::openSystemInformation(); }

void DiagnosticsWindowHost::showNotice(const QString &title, const QString &text, const QString &details)
{
    // Without details a plain box with an OK button is enough; otherwise the notice that takes a
    // third text is used. Either dialog lives on the stack and is gone when this method returns,
    // so nothing may keep a pointer to it.
    if (details.isEmpty()) {
        QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok, &m_window);
        Kr::dialogSeam()->exec(&box);
        return;
    }
    KrTextNotice notice(title, text, details, &m_window);
    Kr::dialogSeam()->execDialog(&notice);
}

void DiagnosticsWindowHost::showCallInfoDialog()
{
    // Created at the first request and reused afterwards, which keeps the connection to
    // inCallChanged single. Connecting at each showing would run the slot several times for one
    // change.
    if (!m_callInfo) {
        m_callInfo = new DialogInfo(this, &m_window);
        // Its dial-in numbers show while a call is up, as the meeting announces it.
        QObject::connect(&m_session, &MeetingSession::inCallChanged, m_callInfo.data(), &DialogInfo::SlotConnectedCall);
    }
    DialogInfo *dialog = m_callInfo;
    // An application-modal dialog stays above the scene, outside any proxy.
    if (dialog->windowModality() == Qt::ApplicationModal)
        dialog->setWindowFlags(dialog->windowFlags() | Qt::WindowStaysOnTopHint | Qt::BypassGraphicsProxyWidget);
    // Has to follow the flag change, because setWindowFlags hides a widget that is already
    // visible. Only then is the window activated and given the focus.
    dialog->show();
    dialog->activateWindow();
    dialog->setFocus(Qt::OtherFocusReason);
}

void DiagnosticsWindowHost::hideCallInfoDialog()
{
    // Only hidden, not deleted: the same dialog stays connected to the session and is shown again
    // by the next showCallInfoDialog.
    if (m_callInfo)
        m_callInfo->hide();
}

void DiagnosticsWindowHost::runShortcutDialog()
{
    DialogShortcut dialog(&m_window);
    Kr::dialogSeam()->execDialog(&dialog);
}

void DiagnosticsWindowHost::loadFeedbackPanel(const QString &title, const QString &url)
{
    // m_scene is a function asked at each use, not a stored scene, so the feedback methods work
    // with whichever scene it returns at that moment. An unset function counts as no scene.
    MainScene *scene = m_scene ? m_scene() : nullptr;
    if (!scene)
        return;
    // The cast gives null for a missing view and for one of another class. The page is then not
    // loaded, but the session options below still receive the title.
    if (auto *view = qobject_cast<KR::KrWebView *>(scene->feedbackWebView())) {
        // The page's widget carries the title into the window it gets when undocked.
        if (QWidget *page = view->widget())
            page->setWindowTitle(title);
        view->setBasicUrl(url);
    }
    if (KR::KrSessionOptions *options = scene->sessionOptions())
        options->changeFeedbackTitle(title);
}

void DiagnosticsWindowHost::hideUndockedFeedbackPanel()
{
    MainScene *scene = m_scene ? m_scene() : nullptr;
    if (KrWindowManager *manager = scene ? scene->windowManager() : nullptr)
        manager->hideUndockedFeedbackPanel();
}

// An empty string stands for a missing data call controller, so a caller should check for it
// before loading the page.
QString DiagnosticsWindowHost::meetingFeedbackUrl() { return m_dataCalls ? m_dataCalls->feedbackUrl() : QString(); }

void DiagnosticsWindowHost::showFeedbackPanel()
{
    MainScene *scene = m_scene ? m_scene() : nullptr;
    if (KR::KrSessionOptions *options = scene ? scene->sessionOptions() : nullptr)
        options->emitShowFeedback();
}

void DiagnosticsWindowHost::setFeedbackHeight(int height)
{
    MainScene *scene = m_scene ? m_scene() : nullptr;
    if (KR::KrSessionOptions *options = scene ? scene->sessionOptions() : nullptr)
        options->changeFeedbackHeight(height);
}

// Goes out as the window's own signal, so what follows depends on what is connected to it.
void DiagnosticsWindowHost::promptForAccountInfo() { emit m_window.SignalPromptForAccountInfo(); }

void DiagnosticsWindowHost::addPlannedSession()
{
    // qobject_cast of a null pointer is null, so this one test covers both a missing dock and a
    // dock of another class.
    if (auto *dock = qobject_cast<SessionListDockWidget *>(m_window.form().dockSessions))
        dock->addSession(&m_window);
}

void DiagnosticsWindowHost::openAccountPage()
{
    if (Xps *xps = m_neighbours.service)
        xps->openAccountPage();
}

// Returned whether or not a call is up, unlike in systemInformation, which reads the session only
// during a call.
CActiveSession DiagnosticsWindowHost::currentSession() const { return m_session.activeSession(); }

// Read from the current account at each call rather than stored, so a change of account shows at
// the next request.
QString DiagnosticsWindowHost::emergencyBackupNumber() const { return Setup::currentAccount().backup; }

void DiagnosticsWindowHost::addVoiceToCall()
{
    if (m_dial)
        m_dial->SlotAddVoiceToCall();
}
