#include "app/startup/tqapp.h"

#include "app/desktop/hotkeymgr.h"
#include "app/desktop/krdesktopevents.h"
#include "app/core/krdialogseam.h"
#include "app/core/kr.h"
#include "app/core/krwin.h"
#include "app/instance/qtlocalpeer.h"
#include "app/startup/itqapphost.h"
#include "platform/krhresult.h"
#include "app/startup/krstate.h"
#include "app/startup/krstateengine.h"
#include "app/core/krlog.h"

#include <QtCore/QDir>
#include <QtCore/QLibraryInfo>
#include <QtCore/QLocale>
#include <QtCore/QMetaType>
#include <QtGui/QSessionManager>
#include <QtWidgets/QMessageBox>

namespace {
const char kAppId[] = "CorvaView Client";
const char kTitle[] = "corvaviewMainApplicationWindowTitle";
QString s_language = QStringLiteral("en");

// The value types signals name by "krhandle" (4 bytes) and "kruid" (16 bytes, two 8-byte halves),
// and the stand-in for enumerations this library cannot see.
struct KrHandleValue
{
    quint32 value = 0;
};
struct KrUidValue
{
    quint64 first = 0;
    quint64 second = 0;
};
enum KrEnumValue : qint32 {};

// A running instance we may not reach runs with higher rights: start an elevated copy that takes
// over this start's role.
bool relaunchElevated()
{
    KrWin::startProgram(0, KrState::exeDir(true), KrState::exeName(), {QStringLiteral("-runAsAdmin")}, true);
    return true;
}
} // namespace

tqApp::tqApp(int &argc, char **argv) : QtSingleApplication(QLatin1String(kAppId), argc, argv), CAppBar()
{
    QtLocalPeer::setElevatedRelaunch(relaunchElevated);
    m_deviceChangeTimer.setSingleShot(true);
    m_deviceChangeTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_deviceChangeTimer, &QTimer::timeout, this, &tqApp::MediaDeviceChangedFire);
    registerMetaTypes();
    loadTranslation(QString());
    installEventFilter(this);
    connect(this, &QGuiApplication::commitDataRequest, this, &tqApp::commitData, Qt::DirectConnection);
    m_desktopEvents = new KrDesktopEvents(this);
    connect(m_desktopEvents, &KrDesktopEvents::terminateRequested, this, &tqApp::terminate);
    connect(m_desktopEvents, &KrDesktopEvents::soundDeviceChanged, this, &tqApp::MediaDeviceChanged);
    connect(m_desktopEvents, &KrDesktopEvents::prepareForSleep, this, [this](bool sleeping) {
        // The system sleeps whatever the answer; the question only lets the user leave the call first.
        if (sleeping && isInCall())
            KrLog::log(QStringLiteral("App: suspend answered %1").arg(querySuspend()), 3);
    });

    // Outside programs find the running client by this title.
    m_titleWindow = std::make_unique<QWidget>();
    m_titleWindow->setAttribute(Qt::WA_DontShowOnScreen);
    m_titleWindow->setWindowTitle(QLatin1String(kTitle));
    m_titleWindow->winId();
}

tqApp::~tqApp()
{
    delete m_hotKeys;
    m_hotKeys = nullptr;
    m_titleWindow.reset();
    removeTranslator(&m_translator);
    removeTranslator(&m_qtTranslator);
}

void tqApp::registerMetaTypes()
{
    // Signals carry these names across threads; each is an alias of the Qt type of its width.
    qRegisterMetaType<qint8>("krint8");
    qRegisterMetaType<quint8>("kruint8");
    qRegisterMetaType<qint16>("krint16");
    qRegisterMetaType<quint16>("kruint16");
    qRegisterMetaType<qint32>("krint32");
    qRegisterMetaType<quint32>("kruint32");
    qRegisterMetaType<qint64>("krint64");
    qRegisterMetaType<quint64>("kruint64");
    qRegisterMetaType<QRect>("QRect");
    qRegisterMetaType<KrHandleValue>("krhandle");
    qRegisterMetaType<KrUidValue>("kruid");
    // Enumerations of later libraries, named here so that queued signals carry them before those
    // libraries register them; a 4-byte enumeration matches what they register later.
    qRegisterMetaType<KrEnumValue>("ETerminalType");
    qRegisterMetaType<KrEnumValue>("ETq4Result");
    // Qt Multimedia may have named it already: its own type stays.
    if (QMetaType::type("QAudio::State") == QMetaType::UnknownType)
        qRegisterMetaType<KrEnumValue>("QAudio::State");
}

long tqApp::setMainWindow(QWidget *mainWindow)
{
    long rc = KR_S_OK;
    if (!mainWindow) {
        rc = KR_E_FAIL;
    } else {
        m_mainWindow = mainWindow;
        mainWindow->installEventFilter(this);
        if (KrState::isFirstInstance() && !m_hotKeys) {
            m_hotKeys = new HotKeyMgr;
            connect(m_hotKeys, &HotKeyMgr::SignalHotKey, this, &tqApp::SlotHotKey, Qt::QueuedConnection);
        }
    }
    emit SignalTq4Initialized();
    return rc;
}

int tqApp::clearMainWindow()
{
    if (!m_mainWindow)
        return 1;
    // The main window leaves from its destructor: a strip it reserved goes with it.
    if (widget() == m_mainWindow)
        undock();
    m_mainWindow->removeEventFilter(this);
    m_mainWindow = nullptr;
    return 0;
}

QWidget *tqApp::mainWindow() const
{
    return m_mainWindow.data();
}

ITqAppHost *tqApp::mainWindowOps() const
{
    return dynamic_cast<ITqAppHost *>(m_mainWindow.data());
}

long tqApp::dockAppBar(QWidget *widget, int edge, QRect &rect)
{
    const int rc = setWidget(widget);
    if (rc < 0)
        return rc;
    return setDockEdge(edge, rect);
}

long tqApp::undockAppBar()
{
    return undock();
}

QString tqApp::language()
{
    return s_language;
}

QString tqApp::appDirWithSlash()
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/');
}

QString tqApp::qtLanguageName(const QString &code)
{
    // The client's codes for the two Chinese scripts, and the Portuguese Qt ships.
    if (code == QLatin1String("cn"))
        return QStringLiteral("zh_CN");
    if (code == QLatin1String("zh"))
        return QStringLiteral("zh_TW");
    if (code == QLatin1String("pt"))
        return QStringLiteral("pt_BR");
    return code;
}

QString tqApp::languageOfLocale(const QString &localeName)
{
    // A Chinese system locale names its region, while the files are named by script: left to
    // itself, the lookup of "lang_zh_CN" would fall back to "lang_zh", the traditional script.
    if (!localeName.startsWith(QLatin1String("zh")))
        return localeName;
    return QLocale(localeName).script() == QLocale::TraditionalChineseScript ? QStringLiteral("zh") : QStringLiteral("cn");
}

bool tqApp::loadTranslation(const QString &requested)
{
    QString code = requested;
    if (code.isEmpty())
        code = Kr::settingString(QStringLiteral("pref_translation"), languageOfLocale(QLocale::system().name()));
    else
        Kr::setSetting(QStringLiteral("pref_translation"), code);
    if (code == s_language)
        return true;

    removeTranslator(&m_translator);
    removeTranslator(&m_qtTranslator);
    s_language = code;
    QString name = QStringLiteral(":/lang_%1%2").arg(code, QStringLiteral(".qm"));
    if (code == QLatin1String("new"))
        name = appDirWithSlash() + QLatin1String("lang_new.qm");
    bool loaded = m_translator.load(name);
    if (!loaded)
        loaded = m_translator.load(appDirWithSlash() + QLatin1String("lang_") + code);

    QDir dir(applicationDirPath());
    if (dir.exists()) {
        const QStringList files = dir.entryList({QStringLiteral("*.qm")}, QDir::Files);
        if (!loaded && !files.isEmpty()) {
            const QString title = QStringLiteral("E1010003: ")
                + QCoreApplication::translate("tq4", "Error Loading Locale") + code;
            const QString text = QCoreApplication::translate(
                "tq4", "Could not load the language file.\nPlease make sure the lang_*.qm is in the correct folder.");
            KrLog::log(QStringLiteral("Gui: Error Dialog: %1 %2").arg(title, text), 0);
            QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, m_mainWindow.data());
            Kr::dialogSeam()->exec(&box);
        }
    } else {
        dir.mkpath(QStringLiteral("."));
    }
    // Qt's own texts (the standard buttons, the file dialog) in the same language, beneath the
    // client's own so that a text both have reads as the client words it.
    if (m_qtTranslator.load(QStringLiteral("qtbase_") + qtLanguageName(code),
                            QLibraryInfo::location(QLibraryInfo::TranslationsPath)))
        installTranslator(&m_qtTranslator);
    installTranslator(&m_translator);
    // Times, dates and numbers as the chosen language writes them; the system's own region where
    // the system speaks that language already (English in Britain keeps its 24-hour clock), and
    // the system's own for a translator's file of no named language ("new").
    QLocale spoken(qtLanguageName(code));
    const QLocale system = QLocale::system();
    if (code == QLatin1String("new") || spoken.language() == QLocale::C
        || (spoken.language() == system.language() && spoken.script() == system.script()))
        spoken = system;
    QLocale::setDefault(spoken);
    return loaded;
}

bool tqApp::querySessionEnd()
{
    ITqAppHost *ops = mainWindowOps();
    if (!ops)
        return true;
    return ops->ConfirmAndDisconnect(QCoreApplication::translate("tqApp", "Disconnect from Call and Close Application?"),
                                  true);
}

void tqApp::commitData(QSessionManager &manager)
{
    if (!manager.allowsInteraction())
        return;
    const bool yes = querySessionEnd();
    manager.release();
    if (!yes)
        manager.cancel();
}

bool tqApp::isInCall() const
{
    if (ITqAppHost *ops = mainWindowOps())
        return ops->isInCall();
    KrStateEngine *engine = KrStateEngine::existing();
    return engine && engine->event() && engine->isConnected(-1);
}

void tqApp::sessionEnded(const QString &reason)
{
    if (isInCall())
        return;
    exitApplication(reason);
}

long tqApp::querySuspend()
{
    ITqAppHost *ops = mainWindowOps();
    const bool yes = !ops || ops->ConfirmAndDisconnect(
        QCoreApplication::translate("tqApp", "Disconnect from Call and Suspend?"), false);
    return yes ? 1 : BroadcastQueryDeny;
}

void tqApp::exitApplication(const QString &reason)
{
    KrState::ExitApplication(reason);
}

void tqApp::terminate()
{
    // Whoever sent the signal waits for the end: a call is left as it is, not asked about.
    ITqAppHost *ops = mainWindowOps();
    if (ops && ops->isInCall()) {
        KrLog::log(QStringLiteral("App: SIGTERM during a call: leaving it"), 0);
        ops->endCallForExit();
    }
    exitApplication(QStringLiteral("SIGTERM"));
}

void tqApp::handleMessage(const QString &message)
{
    // The uninstaller asks a running client to leave with this text.
    if (message == QLatin1String("c:exit")) {
        if (ITqAppHost *ops = mainWindowOps())
            ops->SlotActionExit();
        else
            exitApplication(QStringLiteral("c:exit"));
        return;
    }
    KrLog::log(QStringLiteral("App: message from a later start: '%1'").arg(KrLog::dialStringForLog(message)), 3);
    QtSingleApplication::handleMessage(message);
}

bool tqApp::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == this && event->type() == QEvent::Close) {
        emit SignalTq4Exit();
        event->ignore();
        return true;
    }
    if (watched == m_mainWindow && m_mainWindow) {
        if (event->type() == QEvent::WindowActivate) {
            long result = 1;
            onActivate(1, &result);
        } else if (event->type() == QEvent::WinIdChange) {
            refresh(); // a re-created native window takes the bar's registration along
        }
    }
    return QtSingleApplication::eventFilter(watched, event);
}

int tqApp::dockPositionChanged(const QRect &rect)
{
    emit SignalDockPosition(rect);
    return 0;
}

void tqApp::SlotHotKey(int index)
{
    emit SignalHotKey(index);
}

void tqApp::MediaDeviceChanged()
{
    m_deviceChangeTimer.stop();
    m_deviceChangeTimer.start(DeviceChangeDelayMs);
}

void tqApp::MediaDeviceChangedFire()
{
    emit SignalMediaDeviceChanged();
}

#include "moc_tqapp.cpp"
