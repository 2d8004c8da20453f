// The window's two-stage start: Initialize (in the fixed order of its steps, each reported to the
// trace seam) and InitializeLater, with the steps that stand on their own.
#include "mainwindow/tq4.h"
#include "mainwindow/tq4meetingsmenu.h"
#include "whiteboard/window/whiteboardwindow.h"
#include "qmlui/data/krscene.h"
#include "qmlui/web/krsplashscreen.h"

#include "app/core/kr.h"
#include "app/core/krlog.h"
#include "app/core/krmodule.h"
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
#include "mainwindow/controllers/dialcontroller.h"
#include "mainwindow/controllers/phonecontroller.h"
#include "mainwindow/tq4actionbuttons.h"
#include "mainwindow/tq4audiomenu.h"
#include "mainwindow/tq4panels.h"
#include "panels/chat/chatdockwidget.h"
#include "panels/participants/handraisedockwidget.h"
#include "panels/participants/participantlistdockwidget.h"
#include "panels/participants/participantlistview.h"
#include "preferences/setup.h"
#include "service/krconnection.h"
#include "service/netmonitor.h"
#include "service/xps.h"
#include "sharingclient/annotation/annotationtoolbar.h"
#include "sharingclient/corvaviewclient.h"
#include "sharingclient/programrunner.h"
#include "telephony/presence.h"
#include "telephony/sipengine.h"
#include "telephony/tqphone.h"
#include "widgets/krslider.h"

#include <QtCore/QFile>
#include <QtCore/QResource>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QFontDatabase>
#include <QtGui/QPixmapCache>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLayout>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QStatusBar>

#include <functional>
#include <new>

QStringList tq4::embeddedFontPaths()
{
    return {QStringLiteral(":/fonts/Resources/times.ttf"),   QStringLiteral(":/fonts/Resources/timesi.ttf"),
            QStringLiteral(":/fonts/Resources/timesbd.ttf"), QStringLiteral(":/fonts/Resources/timesbi.ttf"),
            QStringLiteral(":/fonts/Resources/arial.ttf"),   QStringLiteral(":/fonts/Resources/ariali.ttf"),
            QStringLiteral(":/fonts/Resources/arialbd.ttf"), QStringLiteral(":/fonts/Resources/arialbi.ttf"),
            QStringLiteral(":/fonts/Resources/cour.ttf"),    QStringLiteral(":/fonts/Resources/couri.ttf"),
            QStringLiteral(":/fonts/Resources/courbd.ttf"),  QStringLiteral(":/fonts/Resources/courbi.ttf")};
}

namespace {
// A font compiled into the program is handed over where it lies: a copy would read (and fault in)
// every page of it at start-up, where the font database reads only its tables. Other paths, and a
// compressed resource, are read whole; empty when unreadable.
QByteArray embeddedFontData(const QString &path)
{
    const QResource resource(path);
    if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression && resource.data())
        return QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()), int(resource.size()));
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

int tq4::LoadEmbeddedFonts(const QStringList &paths, QWidget *errorParent)
{
    int failed = 0;
    for (const QString &path : paths) {
        const QByteArray data = embeddedFontData(path);
        if (!data.isEmpty() && QFontDatabase::addApplicationFontFromData(data) != -1)
            continue;
        // One box for the whole set: the start goes on with the fonts that loaded.
        if (failed++ == 0)
            Kr::errorDialog(QStringLiteral("E1010001") + tq4::tr("Error loading font ") + path,
                            errorParent);
    }
    return failed;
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
    m_meetingsMenu = new Tq4MeetingsMenu(*this);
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

    setQtMessagesToLog(Pref::getBool(QStringLiteral("custom_debug_to_log")));
    bool autoRemote = Pref::getBool(QStringLiteral("pref_autoRemote"), false);
    m_autoRemoteAC = Pref::getString(QStringLiteral("pref_autoRemoteAC"));
    m_autoRemotePin = Pref::getString(QStringLiteral("pref_autoRemotePin"));
    // The mode fails closed: without a PIN of 4 or more characters it is off.
    if (m_autoRemotePin.size() < 4) {
        m_autoRemotePin.clear();
        if (autoRemote)
            Kr::setSetting(QStringLiteral("pref_autoRemote"), false);
        autoRemote = false;
    }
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
    startTimers();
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
    // The status line's refresh; the call-state part joins it with the status bar's part and from
    // then on arms it only for the moments the line changes.
    m_showTimeTimer = new QTimer(this);
    m_showTimeTimer->setSingleShot(true);
    m_showTimeTimer->start(300);
    installEventFilter(this);
    KrStateEngine::instance()->replayState();
    setUpPresenterModuleAction();
    startNetMonitor();
    trace(QStringLiteral("network monitor"));

    // The stored position is read, but every start floats.
    Pref::getInt(QStringLiteral("tq5_pref_dockPostition"));
    m_dockPosition = 5;
    if (m_dial)
        m_dial->UpdateCallControls();
    m_startAlias = Pref::getString(QStringLiteral("pref_acctAlias"));
    m_startUsername = Pref::getString(QStringLiteral("pref_acctUsername"));
    const QString configPrefix = QStringLiteral("corvaview:config");
    const bool dialRequested = m_dialText.size() > configPrefix.size() && m_dialText.startsWith(configPrefix)
        && m_dialText.at(configPrefix.size()).isDigit();
    if (dialRequested) {
        KrLog::log(QStringLiteral("Startup string contains corvaview:, invoke initialDial"), 99);
        m_initialDialRequested = true;
    }
    m_ui.sliderMic->setEnabled(false);
    m_ui.sliderSpeaker->setEnabled(false);
    createPresence();
    if (m_hooks.wire)
        m_hooks.wire(Tq4WiringStage::Presence);
    trace(QStringLiteral("presence"));
    m_ui.menuBar->setParent(this);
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
    PlaceMenuBar(false);
    m_ui.listParticipants->setToolTip(QString());
    setWindowFlags(Qt::WindowFlags(0xa005001));
    emit SignalAccountInfoBeforeValidation();
    // The welcome screen can be asked for from here on; it is made then.
    m_splashWanted = true;
    RetranslateAll();
    m_ui.actionGo_Online->setVisible(false);
    trace(QStringLiteral("retranslated"));
    updateAutoLoginPage(dialRequested);
    QWidget *login = m_hooks.loginWindow ? m_hooks.loginWindow() : nullptr;
    if (login) {
        login->show();
        login->raise();
        login->activateWindow();
    }
    trace(QStringLiteral("login window"));
    scheduleFirstShow(login);
    // The rights part dials the code 10 s later (MainWindowParts::initialize).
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
    // Letters of a link that started this client wait for the user's yes (Options::Source).
    Options::confirmHeld(this);
    trace(QStringLiteral("initialized"));
    return 0;
}

void tq4::CreateWhiteboardAndAnnotation()
{
    // The whiteboard window and the annotation tool (annotationTool) join after the login
    // window's first paint; the capture type is known from here.
    registerAnnotateScreenCaptureHash();
}

void tq4::detachFormWidgets()
{
    // From here the form's widgets live as hidden top-level widgets until the scene's proxies take
    // them; the window keeps them and deletes them at teardown, wherever they are then.
    for (QWidget *w : {static_cast<QWidget *>(m_ui.dockPhone), static_cast<QWidget *>(m_ui.dockRecordings),
                       static_cast<QWidget *>(m_ui.dockVideos), static_cast<QWidget *>(m_ui.dockSessions),
                       static_cast<QWidget *>(m_ui.dockParticipants), static_cast<QWidget *>(m_ui.dockHandRaise),
                       static_cast<QWidget *>(m_ui.dockChat), m_ui.centralWidget,
                       static_cast<QWidget *>(m_ui.statusBar)}) {
        w->setParent(nullptr);
        w->hide();
        m_detached << w;
    }
    for (QWidget *w : m_ui.centralWidget->findChildren<QWidget *>())
        if (qobject_cast<QWidget *>(w) && !m_detached.contains(w))
            m_detached << w;
    for (KrDockWidget *dock : m_ui.docks()) {
        // The scene shows what the docks hold; a dock never opens as a window of its own.
        dock->setSceneHosted(true);
        for (QWidget *w : dock->findChildren<QWidget *>())
            m_detached << w;
    }
    takeCentralWidget();
}

namespace {
// Waits for a window's first paint, then lets the event loop finish it before the step runs; a
// window that never paints (never shown, closed at once) holds the step back no longer than the
// limit.
class AfterFirstPaint : public QObject
{
public:
    AfterFirstPaint(QWidget *window, QObject *owner, std::function<void()> step, int limitMs)
        : QObject(owner), m_window(window), m_step(std::move(step))
    {
        m_timer.setSingleShot(true);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            if (m_window)
                m_window->removeEventFilter(this);
            const std::function<void()> step = std::move(m_step);
            deleteLater();
            if (step)
                step();
        });
        m_timer.start(limitMs);
        if (m_window)
            m_window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window && event->type() == QEvent::Paint) {
            m_window->removeEventFilter(this);
            m_timer.start(0);
        }
        return false;
    }

private:
    QPointer<QWidget> m_window;
    std::function<void()> m_step;
    QTimer m_timer;
};
} // namespace

void tq4::scheduleFirstShow(QWidget *firstWindow)
{
    // The window's first show (floating, or to the tray for a minimised start), the network's
    // initialisation (its settings applied, the connectivity test, the validation it leads to),
    // then the deferred part of the start. A link or workbook named at start keeps the short
    // waits: its handling (a login window hidden again, a workbook opened) is not to follow a
    // window the user has seen.
    constexpr int kDeferralMs = 10;
    constexpr int kFirstPaintLimitMs = 3000;
    Setup *setup = Setup::instance();
    if (!firstWindow || !firstWindow->isVisible() || !m_dialText.isEmpty()) {
        QTimer::singleShot(0, this, [this] { setDockPosition(m_dockPosition); });
        if (setup)
            setup->scheduleNetworkInit(true, kDeferralMs);
        QTimer::singleShot(kDeferralMs, this, &tq4::InitializeLater);
        return;
    }
    // Otherwise they wait for the login window's first paint: what the user sees first comes
    // first. The window reaches the display only when the event loop next waits: whatever runs
    // before that keeps it off the screen.
    new AfterFirstPaint(firstWindow, this,
                        [this, setup = QPointer<Setup>(setup)] {
                            setDockPosition(m_dockPosition);
                            if (setup)
                                setup->scheduleNetworkInit(true, 0);
                            QTimer::singleShot(0, this, &tq4::InitializeLater);
                        },
                        kFirstPaintLimitMs);
}

void tq4::InitializeLater()
{
    if (m_hooks.finishScene)
        m_hooks.finishScene();
    annotationTool();
    // Links and workbooks open in this client; Uninstall learns from the record what to remove.
    // The desktop's caches are rebuilt in processes of their own: that waits for the first window.
    KrWin::registerProtocol(QStringLiteral("corvaview"), QStringLiteral("CorvaView Dialer"), KrState::exePath());
    KrWin::registerUninstall(QStringLiteral("corvaview"), KrState::exeDir(), KrState::exeName(),
                             QStringLiteral("Uninstall"), QStringLiteral("%1 Web Conferencing").arg(QStringLiteral("TQ5")));
    trace(QStringLiteral("registrations"));
    // The voice engine's library takes the dynamic loader a tenth of a second to more than half a
    // second: while the phone is on it is mapped on a thread of its own, and the voice is set up
    // once it is in. Off, nothing of it is loaded now.
    const bool voiceOn = Setup::isPhoneStoredOn();
    KrModule &voiceLibrary = SipEngine::module();
    if (voiceOn)
        voiceLibrary.preload();
    if (voiceOn && !voiceLibrary.isSettled())
        connect(&voiceLibrary, &KrModule::ready, this, &tq4::initializeVoice, Qt::UniqueConnection);
    else
        initializeVoice();
    m_initializedLater = true;
    trace(QStringLiteral("initialized later"));
    if (m_dialText.isEmpty())
        return;
    if (m_dialText.contains(QLatin1String(".krd"))) {
        KrLog::log(QStringLiteral("Opening File: %1").arg(m_dialText), 0);
        if (m_hooks.openWorkbook)
            m_hooks.openWorkbook(m_dialText);
        return;
    }
    if (m_dialText.contains(QLatin1String("corvaview:ATW"))) {
        if (QWidget *login = m_hooks.loginWindow ? m_hooks.loginWindow() : nullptr)
            login->hide();
        return;
    }
}

void tq4::initializeVoice()
{
    if (Setup *setup = Setup::instance())
        setup->initializeVoice();
    if (tqphone *phone = tqphone::existing()) {
        m_micGain = phone->getMicGain();
        m_speakerGain = phone->getSpeakerGain();
        m_ui.sliderMic->setValue(m_micGain);
        m_ui.sliderSpeaker->setValue(m_speakerGain);
    }
}

void tq4::startTimers()
{
    // Idle detection looks every 2 s; what it does with the answer belongs to the call-state part.
    m_idleLimit = Kr::settingInt(QStringLiteral("pref_userIdleTime"), 900, true);
    m_idleReference = QTime::currentTime();
    m_userIdleTimer.start(2000);
    trace(QStringLiteral("idle timer"));
    m_statusLabel = new QLabel(this);
    m_statusLabel->setFrameShape(QFrame::NoFrame);
    m_statusLabel->setLineWidth(0);
    m_ui.statusBar->addPermanentWidget(m_statusLabel);
    m_ui.statusBar->show();
}

void tq4::setUpPresenterModuleAction()
{
    // There is one build per architecture here: no process runs as 32 bits under a 64-bit system,
    // so the "(64bit)" case does not arise.
    QAction *action = m_ui.actionLoadPresenterModule;
    CorvaViewClient *sharing = CorvaViewClient::existing();
    if (sharing && sharing->IsMirrorDriverInstalled()) {
        action->setText(tr("Presenter &Module Loaded"));
        action->setEnabled(false);
    } else if (sharing && sharing->IsOsSupported() && ProgramRunner().canInstallDriver()) {
        // Offered only where a module can be installed at all; elsewhere the action would do nothing.
        action->setText(tr("Load Presenter &Module"));
        action->setEnabled(true);
    } else {
        action->setText(tr("Presenter &Module Unavailable"));
        action->setEnabled(false);
    }
}

void tq4::startNetMonitor()
{
    // Its reports (queued, from its own thread) reach the phone side, which greys the dial controls
    // while the network is gone; connected before the thread starts so that no report is missed.
    if (!m_netMonitor) {
        m_netMonitor = new (std::nothrow) NetMonitor(m_phoneController.data());
        if (!m_netMonitor)
            return;
        m_netMonitor->AddRef();
    }
    if (!m_netMonitor->isRunning())
        m_netMonitor->startMonitor();
}

Presence *tq4::presence() const { return m_presence; }

void tq4::createPresence()
{
    m_presence = new (std::nothrow) Presence(this);
    if (!m_presence)
        return;
    const Xps *xps = Xps::instance();
    const CAccountInfo account = xps ? xps->account() : CAccountInfo();
    Presence::setLogin(Setup::getWebServerUrlString(), account.email, account.password,
                       xps ? xps->locationKey() : QString(), KrConnection::userAgent());
}

void tq4::PlaceMenuBar(bool withWhiteboardMenus)
{
    // The window's own menus come back; the whiteboard window's join them before Help (which
    // stays last) or leave the bar.
    QMenuBar *bar = m_ui.menuBar;
    const QList<QAction *> present = bar->actions();
    for (QAction *action : qAsConst(m_menuBarActions))
        if (!present.contains(action))
            bar->addAction(action);
    // A whiteboard window not made yet has no menus on the bar to take away.
    const auto &boardHook = withWhiteboardMenus ? m_hooks.whiteboardWindow : m_hooks.madeWhiteboardWindow;
    KR::WhiteBoardWindow *board = boardHook ? boardHook() : nullptr;
    const QMenuBar *boardBar = board ? board->formMenuBar() : nullptr;
    const QList<QAction *> boardMenus = boardBar ? boardBar->actions() : QList<QAction *>();
    if (withWhiteboardMenus) {
        for (QAction *action : boardMenus)
            if (!bar->actions().contains(action))
                bar->addAction(action);
        QAction *help = m_ui.menuHelp->menuAction();
        bar->removeAction(help);
        bar->addAction(help);
    } else {
        for (QAction *action : boardMenus)
            bar->removeAction(action);
    }
    // A plain child over the window's top margin rather than a row of the window's layout.
    if (layout() && layout()->menuBar() == bar)
        layout()->setMenuBar(nullptr);
    bar->setParent(this);
    bar->setFixedHeight(22);
    bar->setGeometry(0, 0, width(), 22);
    bar->show();
    bar->raise();
    m_menuBarPlaced = true;
}

KrSplashScreen *tq4::splashScreen()
{
    // Made on first use: its web page starts the web engine, which the login window does not need.
    // None is made once the window's teardown has begun.
    if (!m_splash && m_splashWanted && !m_ownObjectsGone)
        m_splash = new KrSplashScreen(this);
    return m_splash;
}

void tq4::SlotActionSplashScreen()
{
    KrSplashScreen *splash = splashScreen();
    if (!splash)
        return;
    splash->showNormal();
    splash->raise();
}

bool tq4::closeSplashScreen() { return m_splash && m_splash->close(); }

void tq4::SlotGotVHUrl(const QString &url, int width, int height)
{
    KrSplashScreen *splash = splashScreen();
    if (!splash)
        return;
    if (!url.isEmpty())
        splash->setUrl(url);
    // The sizes come from the service: only a real size is applied, and never one whose margins
    // would overflow.
    constexpr int largest = QWIDGETSIZE_MAX / 2;
    if (width > 0 && height > 0 && width <= largest && height <= largest)
        splash->setContentSize(width, height);
}

void tq4::SlotActionAuto_Developer()
{
    if (KR::IKrSceneCallHost *host = KR::KrScene::instance()->callHost())
        host->refreshWebView();
}
