/*
 * Creates the single main window, routes Qt's messages into the log, docks and shows the window,
 * and passes requests from the tray, preferences, menus and web service to the objects that do the
 * work. The controllers are handed in through setters after construction, so a forwarding method
 * checks its pointer first and without one does nothing or gives a default answer; dial texts and
 * the disconnect question have a fallback here. Sharing client, phone and web service are looked
 * up again for each request. The menu and dock slots need the form, panels and pop-up menus to be
 * in place already.
 */
#include "mainwindow/tq4.h"
#include "mainwindow/tq4meetingsmenu.h"
#include "mainwindow/controllers/diagnosticscontroller.h"
#include "mainwindow/controllers/accountcontroller.h"
#include "mainwindow/controllers/dialcontroller.h"
#include "mainwindow/controllers/rightscontroller.h"
#include "mainwindow/controllers/phonecontroller.h"

#include "app/core/kr.h"
#include "app/core/krlog.h"
#include "app/core/krwin.h"
#include "app/core/logwindow.h"
#include "app/core/pref.h"
#include "app/core/skin.h"
#include "app/desktop/krsystemtray.h"
#include "app/desktop/windowflags.h"
#include "app/startup/krevent.h"
#include "app/startup/krstate.h"
#include "app/startup/krstateengine.h"
#include "app/startup/options.h"
#include "qmlui/data/krscene.h"
#include "qmlui/data/krsessionoptions.h"
#include "app/startup/tqapp.h"
#include "mainwindow/clientversion.h"
#include "mainwindow/tq4actionbuttons.h"
#include "mainwindow/tq4audiomenu.h"
#include "mainwindow/tq4panels.h"
#include "meeting/meetingsession.h"
#include "panels/chat/chatdockwidget.h"
#include "panels/participants/handraisedockwidget.h"
#include "panels/participants/participantlistdockwidget.h"
#include "preferences/setup.h"
#include "preferences/updater/krupdater.h"
#include "service/xps.h"
#include "sessions/sessionlistdockwidget.h"
#include "sessions/sessiontableview.h"
#include "sharingclient/annotation/annotationtoolbar.h"
#include "sharingclient/corvaviewclient.h"
#include "telephony/tqphone.h"
#include "widgets/krslider.h"

#include <algorithm>

#include <QtCore/QFile>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QSysInfo>
#include <QtCore/QTime>
#include <QtCore/QTimer>
#include <QtCore/QUrl>
#include <QtGui/QCloseEvent>
#include <QtGui/QFontDatabase>
#include <QtGui/QPixmapCache>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QStatusBar>

#include <new>

namespace {
// Set only after the constructor has returned and cleared at the end of the destructor. existing()
// therefore answers null while the window is being constructed, but still answers the window
// during its teardown.
tq4 *g_window = nullptr;
std::function<void(const QString &)> g_trace;
// The handler that was installed before ours. Messages are chained to it, and the destructor puts
// it back.
QtMessageHandler g_previousHandler = nullptr;
// Atomic because Qt calls the message handler on whichever thread logs, while the switch is set
// elsewhere.
QAtomicInt g_debugToLog(0);

// Qt's own warnings and worse reach the log at level 99, framed, while "custom_debug_to_log" was on
// at start; debug messages never do. The handler never ends the process.
void qtMessageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // The types are compared by name because their numeric order is not one of severity: QtInfoMsg
    // has a higher value than QtFatalMsg.
    if (type != QtDebugMsg && type != QtInfoMsg && g_debugToLog.loadAcquire()) {
        const QTime now = QTime::currentTime();
        const int number = type == QtWarningMsg ? 1 : type == QtCriticalMsg ? 2 : 3;
        const QString rule(78, QLatin1Char('#'));
        // The number in the middle is the milliseconds within the current minute, padded to 8
        // places: at 12:34:56.789 it is 56 * 1000 + 789 = 56789. The message is filled in last, so
        // a "%1" inside it stays as it is instead of being taken for a placeholder.
        const QString text = QStringLiteral("### Qt %1: %2 %3 ###")
                                 .arg(number)
                                 .arg(now.second() * 1000 + now.msec(), 8)
                                 .arg(message);
        // Three lines: a line of the log never holds a line break.
        KrLog::log(rule, 99);
        KrLog::log(text, 99);
        KrLog::log(rule, 99);
    }
    // Debug and info messages, which the log skips, are still passed on here. A fatal one is not:
    // it has been logged above if the switch is on, and the earlier handler never sees it.
    if (g_previousHandler && type != QtFatalMsg)
        g_previousHandler(type, context, message);
}

bool startMinimized()
{
    // Either source is enough: the start option or the stored preference. It is read afresh on
    // each call, so a changed preference counts from the next call on.
    return Options::startMinimized() || Pref::getBool(QStringLiteral("pref_startMinimized"));
}
} // namespace

void tq4::setTrace(std::function<void(const QString &)> trace) { g_trace = std::move(trace); }

void tq4::trace(const QString &step)
{
    // Calling an empty std::function throws, so the check is what makes a null trace mean "report
    // nothing".
    if (g_trace)
        g_trace(step);
}

tq4::tq4(tqApp *app)
    : QMainWindow(nullptr, Qt::WindowFlags(0x7800))
    , m_app(app)
{
    trace(QStringLiteral("window"));
    // The provider is a static function and is set before the log window is made, so it can be
    // asked for its text at once. It needs no finished window: until the diagnostics are set it
    // answers with the version line alone.
    LogWindow::setInfoProvider(&tq4::SystemInformationText);
    LogWindow::instance(this);
    trace(QStringLiteral("log window"));
    QtMessageHandler previous = qInstallMessageHandler(qtMessageHandler);
    // If our handler was already installed, it is what comes back here. Storing it would make the
    // handler call itself without end.
    if (previous != qtMessageHandler)
        g_previousHandler = previous;
    trace(QStringLiteral("message handler"));
    KrStateEngine::instance()->startThread();
    trace(QStringLiteral("state store thread"));
    m_popupMenus = std::make_unique<Tq4PopupMenus>(*this, m_texts);
    RetranslateTexts();
    m_geometryTimer.setSingleShot(true);
    m_geometryTimer.setInterval(GeometryWriteDelayMs);
    connect(&m_geometryTimer, &QTimer::timeout, this, &tq4::writeGeometry);
}

tq4::~tq4()
{
    // Both halves may have run earlier, in which case these calls have nothing left to do. The
    // message handler stays installed until after them, so that Qt's warnings during teardown can
    // still be logged.
    tearDownOwnObjects();
    tearDownScene();
    // A null previous handler makes Qt go back to its default one.
    qInstallMessageHandler(g_previousHandler);
    g_previousHandler = nullptr;
    g_debugToLog.storeRelease(0);
    if (g_window == this)
        g_window = nullptr;
    trace(QStringLiteral("~window"));
}

tq4 *tq4::FactoryCreate(tqApp *app)
{
    // With nothrow a failed allocation gives null, and g_window stays null, so a later call tries
    // again. Once the window has been destroyed, the next call makes a new one.
    if (!g_window)
        g_window = new (std::nothrow) tq4(app);
    return g_window;
}

tq4 *tq4::existing() { return g_window; }

void tq4::setQtMessagesToLog(bool on) { g_debugToLog.storeRelease(on ? 1 : 0); }

QWidget *tq4::errorParent()
{
    QWidget *login = m_hooks.loginWindow ? m_hooks.loginWindow() : nullptr;
    return login && login->isVisible() ? login : this;
}

void tq4::setTray(KrSystemTray *tray) { m_tray = tray; }

Annotation::AnnotationToolbar *tq4::madeAnnotationTool() const { return m_annotation; }

Annotation::AnnotationToolbar *tq4::annotationTool()
{
    // After the window's own objects are gone a late call must not make a new tool, as nothing
    // would tear it down in order; it gets what the pointer holds, normally null.
    if (m_annotation || m_ownObjectsGone)
        return m_annotation;
    m_annotation = new (std::nothrow) Annotation::AnnotationToolbar(this, this);
    // The member is set before the hook runs, so a hook that asks for annotationTool() gets this
    // tool and does not make a second one.
    if (m_annotation && m_hooks.annotationToolMade)
        m_hooks.annotationToolMade(m_annotation);
    return m_annotation;
}

QList<QWidget *> tq4::detachedWidgets() const
{
    QList<QWidget *> out;
    // A QPointer turns null when its widget is deleted elsewhere; such entries are left out, so
    // the answer can be shorter than m_detached.
    for (const QPointer<QWidget> &w : m_detached)
        if (w)
            out << w;
    return out;
}

QString tq4::SystemInformationText(const QString &lineEnd)
{
    if (g_window && g_window->m_diagnostics)
        return g_window->m_diagnostics->SystemInformationText(lineEnd);
    // Before the window's parts exist: the version alone.
    return ClientVersionDescription() + lineEnd;
}

bool tq4::PromptDisconnectAndClose(bool ask)
{
    CorvaViewClient *sharing = CorvaViewClient::existing();
    // The presentation is told to stop before any question is put, whatever the user then answers.
    if (sharing)
        sharing->presentation()->SlotStopPresentation();
    const bool dataConnected = m_meeting && m_meeting->isDataConnected();
    // An empty question means "do not ask", so with ask false the disconnect goes ahead without a
    // box. When neither the data connection nor the sharing call is up, the method answers true
    // without asking or disconnecting.
    if (dataConnected || (sharing && sharing->call()->isInCall()))
        return ConfirmAndDisconnect(ask ? tr("Disconnect from Call and Close Application?") : QString(), true);
    return true;
}

QByteArray tq4::ClientEventJson(const QVariantMap &details)
{
    QVariantMap map;
    map.insert(QStringLiteral("version"), ClientVersion());
    map.insert(QStringLiteral("os"), Kr::osVersionText());
    // Percent-encoding leaves only ASCII characters, so fromLatin1 loses nothing.
    map.insert(QStringLiteral("locationid"),
               QString::fromLatin1(QUrl::toPercentEncoding(Kr::scrambledSettingString(QStringLiteral("pref_loginGuid")))));
    map.insert(QStringLiteral("eventdetails"), details);
    // QJsonObject keeps its keys sorted; the text is compact.
    return QJsonDocument(QJsonObject::fromVariantMap(map)).toJson(QJsonDocument::Compact);
}

void tq4::ReportClientEvent(const QVariantMap &details)
{
    // Without a web-service client the event is dropped; it is not kept for later.
    if (Xps *xps = Xps::instance())
        xps->sendEvent(QString::fromUtf8(ClientEventJson(details)));
}

// Positions 0 to 3 dock the window as an app bar (0 left, 2 right), 4 floats on top and 5 floats.
// The first call also gives the window its first show, or hides it for a minimized start. The
// result is 1 when no docking was needed, 0 for a minimized start, and otherwise what the app-bar
// call answered.
int tq4::setDockPosition(int position)
{
    const bool minimized = startMinimized();
    // Taken before m_dockPosition is overwritten below. Going from 2 to 5 needs the old value to
    // know that the app bar must be released; going from 4 to 5 releases nothing.
    const bool wasDocked = m_dockPosition >= 0 && m_dockPosition <= 3;
    const bool docked = position >= 0 && position <= 3;
    const bool changed = position != m_dockPosition;
    int result = 1;
    if (changed) {
        // The spelling of this key is part of the stored settings: changing it would leave values
        // already saved under the old key unread.
        Pref::set(QStringLiteral("tq5_pref_dockPostition"), position);
        m_dockPosition = position;
        m_docked = docked;
    }
    if (m_shownOnce) {
        // Repeating the current position, as SlotDockWindow does, leaves the app bar alone and
        // only emits the restore signal.
        if (changed && m_app) {
            if (docked) {
                QRect rect = geometry();
                result = int(m_app->dockAppBar(this, position, rect));
            } else if (wasDocked) {
                m_wasDocked = true;
                result = int(m_app->undockAppBar());
            }
        }
        emit SignalRestoreWindow();
    } else {
        // Set before show() and the signals, so that a call coming back from them takes the branch
        // above and does not run the first show twice. A minimized start counts as the first show
        // too.
        m_shownOnce = true;
        if (minimized) {
            setWindowFlag(Qt::WindowStaysOnTopHint, false);
            hide();
            m_minimizedToTray = true;
            emit SignalIsMinimized(true);
            result = 0;
        } else {
            // Here docking does not depend on a change: a window first shown at a docked position
            // has to be docked even if that position was already the current one.
            if (docked && m_app) {
                QRect rect = geometry();
                result = int(m_app->dockAppBar(this, position, rect));
            }
            show();
            emit SignalRestoreWindow();
        }
        // Cleared before the prompt is scheduled, so it is asked for once at most. The short timer
        // lets this method return first, and with the Setup object as its context the call is
        // dropped if that object is deleted meanwhile.
        if (m_promptAccountPending) {
            m_promptAccountPending = false;
            if (Setup *setup = Setup::instance())
                QTimer::singleShot(10, setup, &Setup::SlotPromptForAccountInfo);
        }
    }
    // Floating on top keeps the window above the others.
    const bool onTop = m_dockPosition == 4;
    KrWindowFlags::change(this, Qt::WindowStaysOnTopHint, onTop);
    m_ui.actionDockFloatOnTop->setChecked(position == 4);
    m_ui.actionDockFloat->setChecked(position == 5);
    return result;
}

void tq4::updateAutoLoginPage(bool dialRequested)
{
    // Without a login window nothing below happens, so "fresh_install" is not written either.
    if (!m_hooks.loginWindow || !m_hooks.loginWindow())
        return;
    const bool hvk = Skin::currentSkin() == QLatin1String("hvk");
    const QString user = Pref::getString(QStringLiteral("pref_acctUsername"));
    Kr::setSetting(QStringLiteral("fresh_install"), false);
    if (m_hooks.setAutoLoginAvailable)
        m_hooks.setAutoLoginAvailable(hvk);
    // All three conditions must hold. With the "hvk" skin, no stored user name and no dial request
    // the page is shown and closing exits at once. A stored user name makes both flags false,
    // which also overrides an earlier setExitOnClose(true).
    m_autoLoginPage = hvk && user.isEmpty() && !dialRequested;
    m_exitOnClose = m_autoLoginPage;
    if (m_autoLoginPage && m_hooks.showAutoLoginPage)
        m_hooks.showAutoLoginPage();
}

void tq4::clearSessionTexts()
{
    // Eight empty strings and not an empty list, so that indexes 0 to 7 stay valid after clearing.
    m_sessionTexts = QVector<QString>(8).toList();
    m_initialDialRequested = false;
}

bool tq4::shareWindow(WId window, bool share)
{
    CorvaViewClient *sharing = CorvaViewClient::existing();
    return sharing && sharing->ShareWindow(window, share);
}

bool tq4::hideWindow(WId window, bool hide)
{
    CorvaViewClient *sharing = CorvaViewClient::existing();
    return sharing && sharing->HideWindow(window, hide);
}

QSettings *tq4::settings() { return Kr::settingsStore(); }

void tq4::SlotBrowserDial(const QString &text)
{
    RetranslateTexts();
    // With a dial controller the text is entirely its business; the rest of this method is the
    // answer for when none is set.
    if (m_dial) {
        m_dial->SlotBrowserDial(text);
        return;
    }
    // A second start's text, or a page's: its option letters come from outside this process.
    const bool bringForward = text.isEmpty() || text == QLatin1String(KrState::BringForwardMessage)
        || (text.startsWith(QLatin1String("corvaview:"), Qt::CaseInsensitive)
            && !KrState::parseDialString(text, false, Options::Source::Outside).isEmpty() && !startMinimized());
    // An empty text or the bring-forward message raises the window even after a minimized start. A
    // "corvaview:" text does so only when it parses to something and no minimized start was asked
    // for.
    if (bringForward) {
        showNormal();
        raise();
        activateWindow();
    }
    Options::confirmHeld(this);
}

void tq4::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    // The menu bar is no row of the layout: it follows the window's width itself.
    if (m_menuBarPlaced)
        m_ui.menuBar->setGeometry(0, 0, width(), 22);
    scheduleGeometryWrite();
}

bool tq4::ConfirmAndDisconnect(const QString &question, bool unregister)
{
    if (m_dial)
        return m_dial->ConfirmAndDisconnect(question, unregister);
    // Without a dial controller this only asks; nothing is hung up or unregistered here. An empty
    // question or an idle meeting counts as yes, and only a yes writes the settings.
    if (m_meeting && m_meeting->isCallBusy() && !question.isEmpty()
        && !Kr::confirmYesNo(question, errorParent(), true, true))
        return false;
    Kr::syncSettings();
    return true;
}

bool tq4::isInCall() const { return m_meeting && m_meeting->isInCall(); }

void tq4::endCallForExit()
{
    // Hung up now rather than when the engine goes at shutdown; the settings are written as a
    // confirmed disconnect writes them.
    if (tqphone *phone = tqphone::existing())
        phone->hangUp(-1);
    Kr::syncSettings();
}

void tq4::setValidateActionEnabled(bool on)
{
    if (m_ui.actionValidateAccount)
        m_ui.actionValidateAccount->setEnabled(on);
}

void tq4::showAccountState(bool validated)
{
    // Without the form's actions the method stops here, so the scene's Join button is not updated
    // either.
    if (!m_ui.actionLogout)
        return;
    m_ui.actionLogout->setVisible(validated);
    m_ui.actionGo_Online->setVisible(!validated);
    if (validated && m_account)
        m_account->hideOfflinePrompt();
    // The scene's Join and rooms follow: nothing to join while offline.
    if (KR::KrSessionOptions *options = KR::KrScene::instance()->sessionOptions())
        options->emitEnableJoinButton(validated);
}

void tq4::showOfflinePrompt(const QString &text)
{
    if (m_account)
        m_account->ShowOfflinePrompt(text, true);
}

void tq4::emitAccountInfoClearFailSwitch()
{
    if (m_account)
        m_account->EmitAccountInfoClearFailSwitch();
}

void tq4::SlotNewLoginLocation(const QString &location)
{
    if (m_account)
        m_account->SlotXpsPresenceEventLogin(QString(), location);
}

void tq4::SlotQueueInfo(const QString &queues)
{
    if (Xps *xps = Xps::instance())
        xps->announceVoiceQueues(queues);
}

void tq4::setLoginInputsEnabled(bool on)
{
    // Disabling the login window disables all the input fields inside it as well.
    if (QWidget *login = m_hooks.loginWindow ? m_hooks.loginWindow() : nullptr)
        login->setEnabled(on);
}

bool tq4::isSpeakerPhoneChecked() { return m_ui.actionSpeakerPhone && m_ui.actionSpeakerPhone->isChecked(); }

void tq4::setSpeakerPhoneEnabled(bool on)
{
    if (m_phoneController)
        m_phoneController->SetSpeakerPhoneEnabled(on);
}

void tq4::updateSpeakerPhoneAction()
{
    if (m_phoneController)
        m_phoneController->UpdateSpeakerPhoneAction();
}

void tq4::reInitializeVoIP()
{
    if (m_phoneController)
        m_phoneController->SlotReInitializeVoIP();
}

QString tq4::systemInformationText() { return SystemInformationText(QStringLiteral("\n")); }

bool tq4::isUpdateRequired() { return KrUpdater::instance()->isUpdateRequired(); }

void tq4::checkForUpdate() { KrUpdater::instance()->checkForUpdate(false); }

bool tq4::IsConnectedCall() const { return isInCall(); }

// The meeting's state holds the sharing client's flag (MeetingCapabilities answers from it too).
bool tq4::isLocalModerator() const { return m_meeting && m_meeting->isLocalModerator(); }

bool tq4::isLocalPresenter() const
{
    CorvaViewClient *sharing = CorvaViewClient::existing();
    return sharing && sharing->presentation()->isLocalPresenter();
}

bool tq4::isPresenting() const { return m_rights && m_rights->isPresenting(); }

int tq4::lastServerErrorCode() const
{
    // What the web service answered last (or that it did not answer), for the tray's log lines.
    const Xps *xps = Xps::instance();
    return xps ? xps->lastErrorCode() : int(Xps::RspNoAnswer);
}

QList<QPair<QString, QString>> tq4::plannedSessions() const
{
    QList<QPair<QString, QString>> out;
    // The cast gives null for a missing dock as well as for one of another type; in both cases,
    // and before the table exists, the list is empty.
    const auto *dock = qobject_cast<SessionListDockWidget *>(m_ui.dockSessions);
    if (!dock || !dock->tableView())
        return out;
    for (const CPlannedSession &s : dock->tableView()->displayedSessions())
        out.append({s.n, s.p});
    return out;
}

// The dial controller answers the dialling and leaving ones; the presenting and annotation
// controllers answer the rest once they join the hub.
void tq4::Dial(const QString &number, bool voice, bool data, bool remember) { if (m_dial) m_dial->Dial(number, voice, data, remember); }
void tq4::SlotActionJoinSession() { if (m_dial) m_dial->SlotActionJoinSession(); }
void tq4::SlotActionDisconnect() { if (m_dial) m_dial->SlotActionDisconnect(); }
void tq4::SlotActionDisconnectAll(bool all) { if (m_dial) m_dial->SlotActionDisconnectAll(all); }
void tq4::SlotActionStartPresentation()
{
    if (m_rights)
        m_rights->SlotActionStartPresentation();
}

void tq4::SlotActionPausePresentation()
{
    if (m_rights)
        m_rights->SlotActionPausePresentation();
}

// The window does not own its controllers. It holds them in QPointers, which turn null when a
// controller is deleted, and the forwarding methods then behave as if none had been set.
void tq4::setRightsController(RightsController *rights) { m_rights = rights; }
void tq4::setDiagnostics(DiagnosticsController *diagnostics) { m_diagnostics = diagnostics; }

// --- form: texts, buttons, menus, docks (icons are files of ":/Images/Resources/") ---

void tq4::RetranslateTexts()
{
    const QString profile = KrState::profileName();
    // A profile name replaces the whole title, version included.
    setWindowTitle(profile.isEmpty() ? QStringLiteral("TQ %1").arg(ClientVersion()) : profile);
    m_texts.retranslate();
}

void tq4::UpdateLanguageMenu()
{
    if (!m_ui.menuSelect_Language)
        return;
    QList<std::pair<QAction *, QString>> languages = {
        {m_ui.actionLangPortuguese, QStringLiteral("pt")}, {m_ui.actionLangPolish, QStringLiteral("pl")},
        {m_ui.actionLangEnglish, QStringLiteral("en")},    {m_ui.actionLangNew, QStringLiteral("new")},
        {m_ui.actionLangChinese, QStringLiteral("cn")},    {m_ui.actionLangKorean, QStringLiteral("ko")}};
    // The further languages carry their code in the action's data, so adding one needs no change
    // to the list above.
    for (QAction *language : qAsConst(m_ui.moreLanguageActions))
        languages.append({language, language->data().toString()});
    // A first start takes the system's locale name ("de_DE", "en_US", "zh_TW"), whose language is
    // the one the translator loads: the menu marks that language.
    QString code = tqApp::language();
    const auto listed = [&languages](const QString &c) {
        return std::any_of(languages.cbegin(), languages.cend(), [&c](const auto &l) { return l.second == c; });
    };
    // A code the menu lists, such as "cn", is used as it is. Any other is mapped as a locale name
    // and cut at the first underscore, so a mapped "pt_BR" would mark "pt".
    if (!listed(code))
        code = tqApp::languageOfLocale(code).section(QLatin1Char('_'), 0, 0);
    for (const auto &language : qAsConst(languages))
        language.first->setChecked(code == language.second);
    // The menu shows the flag of the language in use (a blank for one the menu does not list).
    QIcon flag(tq4Class::imagePath("blank.png"));
    // When the checked entry is actionLangNew, or none is checked, the blank picture stays.
    for (QAction *language : m_ui.menuSelect_Language->actions())
        if (language->isChecked() && language != m_ui.actionLangNew)
            flag = language->icon();
    m_ui.menuSelect_Language->setIcon(flag);
}

void tq4::RetranslateAll()
{
    // This sets the form's own texts again, so it runs first; the title and the texts that depend
    // on state are set after it and are not overwritten.
    m_ui.retranslateUi(this);
    if (m_meetingsMenu)
        m_meetingsMenu->retranslate();
    // The form's text of the presenter-module action is one of three; the state's is kept.
    setUpPresenterModuleAction();
    RetranslateTexts();
    UpdateLanguageMenu();
    // True rebuilds buttons that already exist; with false they would keep the texts of the old
    // language.
    SlotUpdateActionsWidget(true);
    if (Setup *setup = Setup::instance())
        setup->retranslate();
    if (m_hooks.retranslateOthers)
        m_hooks.retranslateOthers();
}

void tq4::SlotUpdateActionsWidget(bool rebuild)
{
    // Calls can arrive before the buttons object is made; they have no effect then.
    if (!m_buttons)
        return;
    Tq4ActionButtons::CallState state;
    CorvaViewClient *sharing = CorvaViewClient::existing();
    state.localPresenter = isLocalPresenter();
    if (sharing) {
        state.presentationGranted = sharing->presentation()->presentationGranted();
        sharing->GetPresentationVisible(&state.presentationVisible, &state.presentationMinimized);
    }
    state.dataConnected = m_meeting && m_meeting->isDataConnected();
    // The first call builds the buttons even when no rebuild is asked for. Building comes before
    // applyCallState below, which needs the buttons in place.
    if (rebuild || !m_buttons->isBuilt())
        m_buttons->build(rebuild, [this] { emit SignalAddedAudioTuningButton(); });
    SlotTuneGUI();
    // A local presenter sees the action at all times but can use it only while presenting; for
    // others it is hidden.
    m_ui.actionShowSending->setVisible(state.localPresenter);
    m_ui.actionShowSending->setEnabled(isPresenting());
    m_panels->putAwayPhone(isInCall(), Setup::isPhoneEnabled());
    m_buttons->applyCallState(state);
    // The mute button's mark and the hand-raise button's state, the rights flags and the status
    // broadcast follow with the moderation and voice parts.
}

void tq4::SlotTuneGUI()
{
    for (QAction *a : {m_ui.actionDockFloatOnTop, m_ui.actionDockFloat}) {
        a->setCheckable(true);
        a->setVisible(true);
    }
    // Only the menu entries are hidden: setDockPosition still accepts the docked positions.
    m_ui.actionDockRight->setVisible(false);
    m_ui.actionDockLeft->setVisible(false);
    m_ui.btnMute->setFixedHeight(18);
    m_ui.btnAccept->setFixedHeight(18);
    m_ui.sliderSpeaker->setFixedHeight(14);
    m_ui.sliderMic->setFixedHeight(14);
}

void tq4::SlotDisconnectMenu(QPushButton *button, const QPoint &at)
{
    // The entries call the window's slots and not the dial controller itself, so the controller is
    // checked when an entry is chosen, not when the menu opens.
    m_popupMenus->disconnect(button, at, [this] { SlotActionDisconnectAll(true); }, [this] { SlotActionDisconnect(); });
}

// Muting oneself and everybody belongs to the voice and moderation parts; until they join the hub
// their entries are offered disabled.
void tq4::SlotMuteMenu(QPushButton *button, const QPoint &at)
{
    // existing() does not start a phone just to open a menu; without one the microphone is shown
    // as not muted.
    tqphone *phone = tqphone::existing();
    m_popupMenus->mute(button, at, phone && phone->isMicMuted(), {});
}

void tq4::SlotPresentationMenu(QPushButton *button, const QPoint &at)
{
    m_popupMenus->presentation(button, at, isPresenting(), [this] { SlotActionPausePresentation(); });
}

void tq4::SlotRecordMenu(QToolButton *button, const QPoint &at)
{
    const Xps *xps = Xps::instance();
    // Without a web-service client the user is treated as not being the host.
    m_popupMenus->record(button, at, m_recorder, xps && xps->account().isHost);
}

void tq4::SlotAudioMenuOpening() { m_audioMenu->opening(isLocalModerator()); }

void tq4::SlotActionShowSessions() { m_panels->showLibraryDock(m_ui.dockSessions, m_initialDialRequested); }
void tq4::SlotSessionDockFloat(bool floating)
{
    m_panels->sessionDockFloat(floating, m_meeting && m_meeting->isDataConnected());
}
void tq4::SlotVideoDockFloat(bool floating) { m_panels->videoDockFloat(floating, m_initialDialRequested); }
void tq4::SlotRecordingDockFloat(bool floating) { m_panels->recordingDockFloat(floating); }
void tq4::setPanelRights(bool participantList, bool handRaiseList, bool textChat)
{
    m_panels->setRights(participantList, handRaiseList, textChat);
}
void tq4::SlotActionPList() { m_panels->toggle(m_ui.dockParticipants); }
void tq4::SlotActionHandList() { m_panels->toggle(m_ui.dockHandRaise); }
void tq4::SlotActionTextChat() { m_panels->toggle(m_ui.dockChat); }

void tq4::SlotSetChatShortcutsEnabled(bool on) { m_ui.dockChat->setCopyShortcutEnabled(on); }

// --- dialling ---

void tq4::setMeetingSession(MeetingSession *session) { m_meeting = session; }

void tq4::setDialController(DialController *dial) { m_dial = dial; }

void tq4::setAccountController(AccountController *account) { m_account = account; }
void tq4::setPhoneController(PhoneController *phone) { m_phoneController = phone; }

// The success flag is not looked at; an empty list simply adds nothing. The slot removes no legs
// that are missing from the list.
void tq4::SlotXpsVoiceParticipants(bool, const CVoiceParticipantList &participants)
{
    MeetingRoster *roster = m_ui.dockParticipants ? m_ui.dockParticipants->roster() : nullptr;
    if (!roster)
        return;
    for (const CVoiceParticipant &leg : participants) {
        // The roster hands back the participant through this pointer; the result is not needed
        // here.
        CParticipant *added = nullptr;
        roster->addVoiceParticipant(false, leg, &added);
    }
}

PhoneController *tq4::phoneController() const { return m_phoneController; }

#include "moc_tq4.cpp"
