#include "mainwindow/tq4.h"
#include "mainwindow/meeting/dialcontroller.h"

#include "app/core/kr.h"
#include "app/core/krlog.h"
#include "app/core/krwin.h"
#include "app/core/logwindow.h"
#include "app/core/pref.h"
#include "app/core/skin.h"
#include "app/desktop/krsystemtray.h"
#include "app/startup/krevent.h"
#include "app/startup/krstate.h"
#include "app/startup/krstateengine.h"
#include "app/startup/options.h"
#include "app/startup/tqapp.h"
#include "mainwindow/clientversion.h"
#include "mainwindow/tq4actionbuttons.h"
#include "mainwindow/tq4audiomenu.h"
#include "mainwindow/tq4panels.h"
#include "panels/chat/chatdockwidget.h"
#include "panels/participants/handraisedockwidget.h"
#include "panels/participants/participantlistdockwidget.h"
#include "preferences/setup.h"
#include "preferences/updater/krupdater.h"
#include "service/xps.h"
#include "sharingclient/annotation/annotationtoolbar.h"
#include "sharingclient/corvaviewclient.h"
#include "telephony/tqphone.h"
#include "widgets/krslider.h"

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
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QStatusBar>

#include <new>

namespace {
tq4 *g_window = nullptr;
std::function<void(const QString &)> g_trace;
QtMessageHandler g_previousHandler = nullptr;
QAtomicInt g_debugToLog(0);

// Qt's own warnings and worse reach the log at level 99, framed, while "custom_debug_to_log" was on
// at start; debug messages never do. The handler never ends the process.
void qtMessageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtDebugMsg && type != QtInfoMsg && g_debugToLog.loadAcquire()) {
        const QTime now = QTime::currentTime();
        const int number = type == QtWarningMsg ? 1 : type == QtCriticalMsg ? 2 : 3;
        const QString rule(78, QLatin1Char('#'));
        const QString text = QStringLiteral("### Qt %1: %2 %3 ###")
                                 .arg(number)
                                 .arg(now.second() * 1000 + now.msec(), 8)
                                 .arg(message);
        KrLog::log(QStringLiteral("\n%1\n%2\n%1").arg(rule, text), 99);
    }
    if (g_previousHandler && type != QtFatalMsg)
        g_previousHandler(type, context, message);
}

bool startMinimized()
{
    return Options::startMinimized() || Pref::getBool(QStringLiteral("pref_startMinimized"));
}
} // namespace

void tq4::setTrace(std::function<void(const QString &)> trace) { g_trace = std::move(trace); }

void tq4::trace(const QString &step)
{
    if (g_trace)
        g_trace(step);
}

tq4::tq4(tqApp *app)
    : QMainWindow(nullptr, Qt::WindowFlags(0x7800))
    , m_app(app)
{
    trace(QStringLiteral("window"));
    LogWindow::setInfoProvider(&tq4::SystemInformationText);
    LogWindow::instance(this);
    trace(QStringLiteral("log window"));
    QtMessageHandler previous = qInstallMessageHandler(qtMessageHandler);
    if (previous != qtMessageHandler)
        g_previousHandler = previous;
    trace(QStringLiteral("message handler"));
    KrStateEngine::instance()->startThread();
    trace(QStringLiteral("state store thread"));
    RetranslateTexts();
}

tq4::~tq4()
{
    tearDownOwnObjects();
    tearDownScene();
    qInstallMessageHandler(g_previousHandler);
    g_previousHandler = nullptr;
    g_debugToLog.storeRelease(0);
    if (g_window == this)
        g_window = nullptr;
    trace(QStringLiteral("~window"));
}

tq4 *tq4::FactoryCreate(tqApp *app)
{
    if (!g_window)
        g_window = new (std::nothrow) tq4(app);
    return g_window;
}

tq4 *tq4::existing() { return g_window; }

QStringList tq4::embeddedFontPaths()
{
    return {QStringLiteral(":/fonts/Resources/times.ttf"),   QStringLiteral(":/fonts/Resources/timesi.ttf"),
            QStringLiteral(":/fonts/Resources/timesbd.ttf"), QStringLiteral(":/fonts/Resources/timesbi.ttf"),
            QStringLiteral(":/fonts/Resources/arial.ttf"),   QStringLiteral(":/fonts/Resources/ariali.ttf"),
            QStringLiteral(":/fonts/Resources/arialbd.ttf"), QStringLiteral(":/fonts/Resources/arialbi.ttf"),
            QStringLiteral(":/fonts/Resources/cour.ttf"),    QStringLiteral(":/fonts/Resources/couri.ttf"),
            QStringLiteral(":/fonts/Resources/courbd.ttf"),  QStringLiteral(":/fonts/Resources/courbi.ttf")};
}

int tq4::LoadEmbeddedFonts(const QStringList &paths, QWidget *errorParent)
{
    int failed = 0;
    for (const QString &path : paths) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly) && QFontDatabase::addApplicationFontFromData(file.readAll()) != -1)
            continue;
        // One box for the whole set: the start goes on with the fonts that loaded.
        if (failed++ == 0)
            Kr::errorDialog(QStringLiteral("E1010001") + tq4::tr("Error loading font ") + path,
                            errorParent);
    }
    return failed;
}

QWidget *tq4::errorParent()
{
    QWidget *login = m_hooks.loginWindow ? m_hooks.loginWindow() : nullptr;
    return login && login->isVisible() ? login : this;
}

int tq4::Initialize(const QString &message, const QStringList &arguments, bool restarted)
{
    Q_UNUSED(arguments);
    Q_UNUSED(restarted);
    m_dialText = message;
    trace(QStringLiteral("dial text"));
    QFont font = this->font();
    font.setPointSize(8);
    setFont(font);
    LoadEmbeddedFonts(embeddedFontPaths(), errorParent());
    trace(QStringLiteral("fonts"));

    m_ui.setupUi(this);
    m_buttons = std::make_unique<Tq4ActionButtons>(*this, m_texts, m_ui.dockSessions->minimumWidth());
    m_panels = std::make_unique<Tq4Panels>(m_ui);
    m_audioMenu = new Tq4AudioMenu(m_ui.menuAudio, [](int page) { KrWin::openSoundControlPanel(page); });
    trace(QStringLiteral("form"));
    if (m_app)
        m_app->setMainWindow(this);
    trace(QStringLiteral("application"));

    QCoreApplication::setOrganizationName(QStringLiteral("Quillmark"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("quillmark.com"));
    QCoreApplication::setApplicationName(QStringLiteral("TQ5"));
    QPixmapCache::setCacheLimit(0);
    SlotTuneGUI();
    clearSessionTexts();
    RetranslateTexts();

    g_debugToLog.storeRelease(Pref::getBool(QStringLiteral("custom_debug_to_log")) ? 1 : 0);
    const bool autoRemote = Pref::getBool(QStringLiteral("pref_autoRemote"), false);
    m_autoRemoteAC = Pref::getString(QStringLiteral("pref_autoRemoteAC"));
    m_autoRemotePin = Pref::getString(QStringLiteral("pref_autoRemotePin"));
    if (m_autoRemotePin.size() < 4)
        m_autoRemotePin.clear();
    m_ui.actionAuto_Support_Mode->setChecked(autoRemote);
    const QScreen *screen = QGuiApplication::primaryScreen();
    m_dpiY = screen ? qRound(screen->logicalDotsPerInchY()) : 0;
    trace(QStringLiteral("settings"));

    if (m_hooks.wire)
        m_hooks.wire(Tq4WiringStage::WebService);
    for (QAction *a : {m_ui.actionLangEnglish, m_ui.actionLangPolish, m_ui.actionLangPortuguese, m_ui.actionLangNew,
                       m_ui.actionLangChinese, m_ui.actionLangKorean})
        a->setCheckable(true);
    UpdateLanguageMenu();
    // Nothing here restarts elevated; the program is started as root or not at all.
    m_ui.actionRunAsAdmin->setVisible(false);

    emit SignalQmlViewUpdate();
    SlotActionShowSessions();
    emit SignalQmlViewUpdate();
    emit SignalQmlViewUpdate();
    m_statusLabel = new QLabel(this);
    m_statusLabel->setFrameShape(QFrame::NoFrame);
    m_statusLabel->setLineWidth(0);
    m_ui.statusBar->addPermanentWidget(m_statusLabel);
    m_ui.statusBar->show();
    if (m_hooks.wire)
        m_hooks.wire(Tq4WiringStage::Docks);
    m_ui.dockChat->hide();
    m_ui.actionTextChat->setVisible(false);
    m_ui.dockParticipants->setView(m_ui.listParticipants);
    m_ui.dockParticipants->setHandRaiseDock(m_ui.dockHandRaise);
    m_ui.dockHandRaise->setView(m_ui.listHandRaise, m_ui.chkAutoAccept);
    m_ui.dockHandRaise->setParticipantList(m_ui.dockParticipants);
    trace(QStringLiteral("docks"));

    if (m_hooks.wire)
        m_hooks.wire(Tq4WiringStage::Actions);
    if (KrStateEngine *store = KrStateEngine::existing())
        if (KrEvent *event = store->event())
            QTimer::singleShot(10, event, &KrEvent::SlotInitialize);
    if (m_tray)
        m_tray->attach(this);
    trace(QStringLiteral("tray attached"));
    if (m_hooks.wire)
        m_hooks.wire(Tq4WiringStage::Neighbours);
    LogWindow::refreshInfoLater();
    KrStateEngine::instance()->replayState();

    CorvaViewClient *sharing = CorvaViewClient::existing();
    if (sharing && sharing->IsMirrorDriverInstalled()) {
        m_ui.actionLoadPresenterModule->setText(tr("Presenter &Module Loaded"));
        m_ui.actionLoadPresenterModule->setEnabled(false);
    } else {
        m_ui.actionLoadPresenterModule->setText(tr("Presenter &Module Unavailable"));
        m_ui.actionLoadPresenterModule->setEnabled(false);
    }
    // Links and workbooks open in this client; Uninstall learns from the record what to remove.
    KrWin::registerProtocol(QStringLiteral("corvaview"), QStringLiteral("CorvaView Dialer"), KrState::exePath());
    KrWin::registerUninstall(QStringLiteral("corvaview"), KrState::exeDir(), KrState::exeName(),
                             QStringLiteral("Uninstall"), QStringLiteral("%1 Web Conferencing").arg(QStringLiteral("TQ5")));
    trace(QStringLiteral("registrations"));

    // The stored position is read, but every start floats.
    Pref::getInt(QStringLiteral("tq5_pref_dockPostition"));
    m_dockPosition = 5;
    const QString configPrefix = QStringLiteral("corvaview:config");
    const bool dialRequested = m_dialText.size() > configPrefix.size() && m_dialText.startsWith(configPrefix)
        && m_dialText.at(configPrefix.size()).isDigit();
    if (dialRequested) {
        KrLog::log(QStringLiteral("Startup string contains corvaview:, invoke initialDial"), 99);
        m_initialDialRequested = true;
    }
    if (Setup *setup = Setup::instance())
        setup->scheduleNetworkInit(true, 10);
    m_ui.sliderMic->setEnabled(false);
    m_ui.sliderSpeaker->setEnabled(false);
    m_ui.menuBar->setParent(this);
    setMenuBar(m_ui.menuBar);
    m_ui.menuBar->show();
    m_menuBarActions = m_ui.menuBar->actions();

    CreateWhiteboardAndAnnotation();
    trace(QStringLiteral("annotation"));
    setContentsMargins(0, 20, 0, 0);
    detachFormWidgets();
    trace(QStringLiteral("detached"));
    if (m_hooks.setUpScene)
        m_hooks.setUpScene(*this);
    trace(QStringLiteral("scene"));
    emit SignalQmlViewFinishedLoaded();
    m_ui.actionLeave_Meeting->setVisible(false);
    m_ui.actionChange_Moderators->setVisible(false);
    m_ui.actionChange_Moderators->setMenu(new QMenu(m_ui.menuOptions));
    if (m_hooks.wire)
        m_hooks.wire(Tq4WiringStage::Late);
    m_ui.actionSplashScreen->setText(tr("Welcome Screen"));
    setWindowFlags(Qt::WindowFlags(0xa005001));
    emit SignalAccountInfoBeforeValidation();

    QTimer::singleShot(10, this, &tq4::InitializeLater);
    RetranslateAll();
    m_ui.actionGo_Online->setVisible(false);
    trace(QStringLiteral("retranslated"));
    updateAutoLoginPage(dialRequested);
    if (QWidget *login = m_hooks.loginWindow ? m_hooks.loginWindow() : nullptr) {
        login->show();
        login->raise();
        login->activateWindow();
    }
    trace(QStringLiteral("login window"));
    if (autoRemote && m_autoRemoteAC.size() > 4)
        trace(QStringLiteral("automatic remote support armed"));
    m_ui.actionValidateAccount->setVisible(false);
    m_ui.actionSupport->setVisible(Skin::currentSkin() != QLatin1String("pella"));
    m_ui.actionDeveloper_Function->setText(QStringLiteral("Test URL Download Function"));
    m_ui.actionDeveloper_Function->setVisible(Pref::getBool(QStringLiteral("Developer"), false));
    m_ui.actionPlay_Recording->setVisible(true);

    KrLog::log(QStringLiteral("tq4: Initialize '%1' restarted %2")
                   .arg(KrLog::dialStringForLog(message), restarted ? QStringLiteral("true") : QStringLiteral("false")),
               0);
    // The first show: floating, or to the tray for a minimised start.
    QTimer::singleShot(0, this, [this] { setDockPosition(m_dockPosition); });
    // Letters of a link that started this client wait for the user's yes (Options::Source).
    Options::confirmHeld(this);
    trace(QStringLiteral("initialized"));
    return 0;
}

void tq4::CreateWhiteboardAndAnnotation()
{
    // The whiteboard window joins later; its scale factor follows the screen's resolution.
    registerAnnotateScreenCaptureHash();
    m_annotation = new (std::nothrow) Annotation::AnnotationToolbar(this, this);
}

void tq4::setTray(KrSystemTray *tray) { m_tray = tray; }

Annotation::AnnotationToolbar *tq4::annotationTool() const { return m_annotation; }

void tq4::detachFormWidgets()
{
    // From here the form's widgets live as hidden top-level widgets until the scene's proxies take
    // them; the window keeps them and deletes them at teardown, wherever they are then.
    for (QWidget *w : {static_cast<QWidget *>(m_ui.dockPhone), static_cast<QWidget *>(m_ui.dockRecordings),
                       static_cast<QWidget *>(m_ui.dockVideos), static_cast<QWidget *>(m_ui.dockSessions),
                       static_cast<QWidget *>(m_ui.dockParticipants), static_cast<QWidget *>(m_ui.dockHandRaise),
                       static_cast<QWidget *>(m_ui.dockChat), m_ui.centralWidget}) {
        w->setParent(nullptr);
        w->hide();
        m_detached << w;
    }
    for (QWidget *w : m_ui.centralWidget->findChildren<QWidget *>())
        if (qobject_cast<QWidget *>(w) && !m_detached.contains(w))
            m_detached << w;
    for (QWidget *dock : m_ui.docks())
        for (QWidget *w : dock->findChildren<QWidget *>())
            m_detached << w;
    takeCentralWidget();
}

QList<QWidget *> tq4::detachedWidgets() const
{
    QList<QWidget *> out;
    for (const QPointer<QWidget> &w : m_detached)
        if (w)
            out << w;
    return out;
}

void tq4::InitializeLater()
{
    if (Setup *setup = Setup::instance())
        setup->initializeVoice();
    if (tqphone *phone = tqphone::existing()) {
        m_micGain = phone->getMicGain();
        m_speakerGain = phone->getSpeakerGain();
        m_ui.sliderMic->setValue(m_micGain);
        m_ui.sliderSpeaker->setValue(m_speakerGain);
    }
    m_initializedLater = true;
    trace(QStringLiteral("initialized later"));
    if (m_dialText.isEmpty())
        return;
    if (m_dialText.contains(QLatin1String(".krd"))) {
        KrLog::log(QStringLiteral("Opening File: %1").arg(m_dialText), 0);
        return;
    }
    if (m_dialText.contains(QLatin1String("corvaview:ATW"))) {
        if (QWidget *login = m_hooks.loginWindow ? m_hooks.loginWindow() : nullptr)
            login->hide();
        return;
    }
}

void tq4::tearDownOwnObjects()
{
    if (m_ownObjectsGone)
        return;
    m_ownObjectsGone = true;
    if (Kr::isSettingsOpen()) {
        QSettings *store = Kr::settingsStore();
        store->setValue(QStringLiteral("pref_mic_gain"), m_micGain);
        store->setValue(QStringLiteral("pref_speaker_gain"), m_speakerGain);
        store->setValue(QStringLiteral("tq5_has_run_only_once"), false);
        store->setValue(QStringLiteral("pref_startMaximized"), isMaximized());
    }
    trace(QStringLiteral("~settings"));
    if (m_app)
        m_app->clearMainWindow();
    trace(QStringLiteral("~application"));
    delete m_annotation.data();
    m_buttons.reset();
    delete m_statusLabel.data();
    trace(QStringLiteral("~own objects"));
}

void tq4::tearDownScene()
{
    if (m_sceneGone)
        return;
    m_sceneGone = true;
    // The scene's views go first and give their hosted widgets back; then the widgets themselves.
    if (m_hooks.tearDownScene)
        m_hooks.tearDownScene();
    trace(QStringLiteral("~scene"));
    for (int i = m_detached.size() - 1; i >= 0; --i)
        delete m_detached.at(i).data();
    m_detached.clear();
    trace(QStringLiteral("~form widgets"));
}

QString tq4::SystemInformationText(const QString &lineEnd)
{
    QStringList lines;
    lines << ClientVersionDescription();
    lines << QStringLiteral("Program: %1").arg(KrState::exePath());
    if (!KrState::profileName().isEmpty())
        lines << QStringLiteral("Profile: %1").arg(KrState::profileName());
    lines << QStringLiteral("Kernel: %1 %2").arg(QSysInfo::kernelType(), QSysInfo::kernelVersion());
    if (tqphone *phone = tqphone::existing())
        lines << QStringLiteral("Microphone: %1").arg(phone->currentMicDevice())
              << QStringLiteral("Speaker: %1").arg(phone->currentSpeakerDevice());
    return lines.join(lineEnd) + lineEnd;
}

bool tq4::PromptDisconnectAndClose()
{
    CorvaViewClient *sharing = CorvaViewClient::existing();
    if (sharing)
        sharing->presentation()->SlotStopPresentation();
    const bool dataConnected = KrStateEngine::instance()->isConnected(KrStateEngine::Data);
    if (dataConnected || (sharing && sharing->call()->isInCall()))
        return ConfirmAndDisconnect(tr("Disconnect from Call and Close Application?"), true);
    return true;
}

QByteArray tq4::ClientEventJson(const QVariantMap &details)
{
    QVariantMap map;
    map.insert(QStringLiteral("version"), ClientVersion());
    map.insert(QStringLiteral("os"), Kr::osVersionText());
    map.insert(QStringLiteral("locationid"),
               QString::fromLatin1(QUrl::toPercentEncoding(Kr::scrambledSettingString(QStringLiteral("pref_loginGuid")))));
    map.insert(QStringLiteral("eventdetails"), details);
    // QJsonObject keeps its keys sorted; the text is compact.
    return QJsonDocument(QJsonObject::fromVariantMap(map)).toJson(QJsonDocument::Compact);
}

void tq4::ReportClientEvent(const QVariantMap &details)
{
    if (Xps *xps = Xps::instance())
        xps->sendEvent(QString::fromUtf8(ClientEventJson(details)));
}

int tq4::setDockPosition(int position)
{
    const bool minimized = startMinimized();
    const bool wasDocked = m_dockPosition >= 0 && m_dockPosition <= 3;
    const bool docked = position >= 0 && position <= 3;
    const bool changed = position != m_dockPosition;
    int result = 1;
    if (changed) {
        Pref::set(QStringLiteral("tq5_pref_dockPostition"), position);
        m_dockPosition = position;
        m_docked = docked;
    }
    if (m_shownOnce) {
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
        m_shownOnce = true;
        if (minimized) {
            setWindowFlag(Qt::WindowStaysOnTopHint, false);
            hide();
            m_minimizedToTray = true;
            emit SignalIsMinimized(true);
            result = 0;
        } else {
            if (docked && m_app) {
                QRect rect = geometry();
                result = int(m_app->dockAppBar(this, position, rect));
            }
            show();
            emit SignalRestoreWindow();
        }
        if (m_promptAccountPending) {
            m_promptAccountPending = false;
            if (Setup *setup = Setup::instance())
                QTimer::singleShot(10, setup, &Setup::SlotPromptForAccountInfo);
        }
    }
    m_ui.actionDockFloatOnTop->setChecked(position == 4);
    m_ui.actionDockFloat->setChecked(position == 5);
    return result;
}

void tq4::updateAutoLoginPage(bool dialRequested)
{
    if (!m_hooks.loginWindow || !m_hooks.loginWindow())
        return;
    const bool hvk = Skin::currentSkin() == QLatin1String("hvk");
    const QString user = Pref::getString(QStringLiteral("pref_acctUsername"));
    Kr::setSetting(QStringLiteral("fresh_install"), false);
    if (m_hooks.setAutoLoginAvailable)
        m_hooks.setAutoLoginAvailable(hvk);
    m_autoLoginPage = hvk && user.isEmpty() && !dialRequested;
    if (m_autoLoginPage && m_hooks.showAutoLoginPage)
        m_hooks.showAutoLoginPage();
}

void tq4::clearSessionTexts()
{
    m_sessionTexts = QVector<QString>(8).toList();
    m_initialDialRequested = false;
}

void tq4::logParticipantDetail(const QString &text)
{
    if (m_participantDetail)
        KrLog::log(text, 0);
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
    if (m_dial) {
        m_dial->SlotBrowserDial(text);
        return;
    }
    // A second start's text, or a page's: its option letters come from outside this process.
    const bool bringForward = text.isEmpty() || text == QLatin1String(KrState::BringForwardMessage)
        || (text.startsWith(QLatin1String("corvaview:"), Qt::CaseInsensitive)
            && !KrState::parseDialString(text, false, Options::Source::Outside).isEmpty() && !startMinimized());
    if (bringForward) {
        showNormal();
        raise();
        activateWindow();
    }
    Options::confirmHeld(this);
}

void tq4::closeEvent(QCloseEvent *event)
{
    event->ignore();
    SlotActionExit();
}

bool tq4::ConfirmAndDisconnect(const QString &question, bool unregister)
{
    if (m_dial)
        return m_dial->ConfirmAndDisconnect(question, unregister);
    if (KrStateEngine::instance()->isCallActive() && !Kr::confirmYesNo(question, errorParent(), true, true))
        return false;
    Kr::syncSettings();
    return true;
}

bool tq4::isInCall() const { return KrStateEngine::instance()->isConnected(-1); }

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
    if (!m_ui.actionLogout)
        return;
    m_ui.actionLogout->setVisible(validated);
    m_ui.actionGo_Online->setVisible(!validated);
}

void tq4::setLoginInputsEnabled(bool on)
{
    if (QWidget *login = m_hooks.loginWindow ? m_hooks.loginWindow() : nullptr)
        login->setEnabled(on);
}

bool tq4::isSpeakerPhoneChecked() { return m_ui.actionSpeakerPhone && m_ui.actionSpeakerPhone->isChecked(); }

QString tq4::systemInformationText() { return SystemInformationText(QStringLiteral("\n")); }

bool tq4::isUpdateRequired() { return KrUpdater::instance()->isUpdateRequired(); }

void tq4::checkForUpdate() { KrUpdater::instance()->checkForUpdate(false); }

bool tq4::IsConnectedCall() const { return KrStateEngine::instance()->isConnected(-1); }

bool tq4::isLocalModerator() const
{
    CorvaViewClient *sharing = CorvaViewClient::existing();
    return sharing && sharing->presentation()->isLocalModerator();
}

bool tq4::isLocalPresenter() const
{
    CorvaViewClient *sharing = CorvaViewClient::existing();
    return sharing && sharing->presentation()->isLocalPresenter();
}

bool tq4::isPresenting() const { return false; }

int tq4::lastServerErrorCode() const { return 0; }

void tq4::CloseOrHide(bool closing)
{
    if (closing)
        SlotActionExit();
    else
        hide();
}

// The dial controller answers the dialling and leaving ones; the presenting and annotation
// controllers answer the rest once they join the hub.
void tq4::Dial(const QString &number, bool voice, bool data, bool remember) { if (m_dial) m_dial->Dial(number, voice, data, remember); }
void tq4::SlotActionJoinSession() { if (m_dial) m_dial->SlotActionJoinSession(); }
void tq4::SlotActionDisconnect() { if (m_dial) m_dial->SlotActionDisconnect(); }
void tq4::SlotActionDisconnectAll(bool all) { if (m_dial) m_dial->SlotActionDisconnectAll(all); }
void tq4::SlotActionAnnotate(bool) {}
void tq4::SlotActionStartPresentation() {}
void tq4::SlotActionPausePresentation() {}

void tq4::showNewUpdate() { checkForUpdate(); }

void tq4::SlotRestoreWindow()
{
    m_minimizedToTray = false;
    showNormal();
    raise();
    activateWindow();
    emit SignalIsMinimized(false);
}

void tq4::SlotActionExit()
{
    hide();
    QTimer::singleShot(1000, [] { KrState::ExitApplication(QStringLiteral("exit")); });
}

// --- form: texts, buttons, menus, docks (icons are files of ":/Images/Resources/") ---

void tq4::RetranslateTexts()
{
    const QString profile = KrState::profileName();
    setWindowTitle(profile.isEmpty() ? QStringLiteral("TQ %1").arg(ClientVersion()) : profile);
    m_texts.retranslate();
}

void tq4::UpdateLanguageMenu()
{
    if (!m_ui.menuSelect_Language)
        return;
    const QString code = tqApp::language();
    const char *flag = code == QLatin1String("pt") ? "flag_portugal.png"
        : code == QLatin1String("pl")              ? "flag_poland.png"
        : code == QLatin1String("en")              ? "flag_usa.png"
                                                   : "blank.png";
    m_ui.menuSelect_Language->setIcon(QIcon(tq4Class::imagePath(flag)));
    m_ui.actionLangPortuguese->setChecked(code == QLatin1String("pt"));
    m_ui.actionLangPolish->setChecked(code == QLatin1String("pl"));
    m_ui.actionLangEnglish->setChecked(code == QLatin1String("en"));
    m_ui.actionLangNew->setChecked(code == QLatin1String("new"));
    m_ui.actionLangChinese->setChecked(code == QLatin1String("cn"));
    m_ui.actionLangKorean->setChecked(code == QLatin1String("ko"));
}

void tq4::RetranslateAll()
{
    m_ui.retranslateUi(this);
    RetranslateTexts();
    UpdateLanguageMenu();
    SlotUpdateActionsWidget(true);
    if (Setup *setup = Setup::instance())
        setup->retranslate();
}

void tq4::SlotUpdateActionsWidget(bool rebuild)
{
    if (!m_buttons)
        return;
    if (rebuild || !m_buttons->isBuilt())
        m_buttons->build(rebuild, [this] { emit SignalAddedAudioTuningButton(); });
    SlotTuneGUI();
    const bool presenter = isLocalPresenter();
    m_ui.actionShowSending->setVisible(presenter);
    m_ui.actionShowSending->setEnabled(isPresenting());
}

void tq4::SlotTuneGUI()
{
    for (QAction *a : {m_ui.actionDockFloatOnTop, m_ui.actionDockFloat}) {
        a->setCheckable(true);
        a->setVisible(true);
    }
    m_ui.actionDockRight->setVisible(false);
    m_ui.actionDockLeft->setVisible(false);
    m_ui.btnMute->setFixedHeight(18);
    m_ui.btnAccept->setFixedHeight(18);
    m_ui.sliderSpeaker->setFixedHeight(14);
    m_ui.sliderMic->setFixedHeight(14);
}

void tq4::SlotDisconnectMenu(QPushButton *button, const QPoint &at)
{
    QMenu menu(tr("Disconnect Menu"), this);
    if (button) {
        button->setFocusProxy(&menu);
        button->setDown(false);
    }
    menu.addAction(QIcon(tq4Class::imagePath("stop.png")), m_texts.textDisconnectAll, this,
                   [this] { SlotActionDisconnectAll(true); }, QKeySequence(QStringLiteral("Alt+E")));
    menu.addAction(QIcon(tq4Class::imagePath("error.png")), m_texts.textDisconnectMyself, this,
                   &tq4::SlotActionDisconnect, QKeySequence(QStringLiteral("Alt+D")));
    menu.exec(at);
    if (button)
        button->setFocusProxy(nullptr);
}

void tq4::SlotAudioMenuOpening() { m_audioMenu->opening(isLocalModerator()); }

void tq4::SlotShowMicVolumeControl() { KrWin::openSoundControlPanel(1); }
void tq4::SlotShowSpeakerVolumeControl() { KrWin::openSoundControlPanel(0); }

void tq4::SlotActionSessions(bool) { m_panels->cycleLibraryDocks(); }
void tq4::SlotActionShowSessions() { m_panels->showLibraryDock(m_ui.dockSessions, m_initialDialRequested); }
void tq4::SlotActionShowVideos() { m_panels->showLibraryDock(m_ui.dockVideos, false); }
void tq4::SlotActionShowRecordings() { m_panels->showLibraryDock(m_ui.dockRecordings, false); }
void tq4::SlotSessionDockFloat(bool floating)
{
    m_panels->sessionDockFloat(floating, KrStateEngine::instance()->isConnected(KrStateEngine::Data));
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

void tq4::setDialController(DialController *dial) { m_dial = dial; }

DialController *tq4::dialController() const { return m_dial; }

#include "moc_tq4.cpp"
