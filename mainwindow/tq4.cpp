#include "mainwindow/tq4.h"
#include "mainwindow/clientversion.h"
#include "mainwindow/meeting/dialcontroller.h"
#include "app/core/kr.h"
#include "app/startup/krstate.h"
#include "app/startup/krstateengine.h"
#include "app/core/krwin.h"
#include "app/startup/tqapp.h"
#include "app/core/krlog.h"
#include "app/core/logwindow.h"
#include "app/startup/options.h"
#include "telephony/tqphone.h"

#include <QtCore/QSysInfo>
#include <QtGui/QCloseEvent>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>

#include <new>

namespace {
tq4 *g_window = nullptr;

bool startMinimized()
{
    return Options::startMinimized() || Kr::settingBool(QStringLiteral("pref_startMinimized"), false);
}
} // namespace

tq4::tq4(tqApp *app)
    : m_app(app)
{
    KrStateEngine::instance()->startThread();
    LogWindow::setInfoProvider(&tq4::SystemInformationText);
    LogWindow::instance(this);
    LogWindow::installQtMessageHandler();
    LogWindow::setQtMessagesLogged(true);
    updateTitle();
}

tq4::~tq4()
{
    if (m_app)
        m_app->clearMainWindow();
    LogWindow::setQtMessagesLogged(false);
    if (g_window == this)
        g_window = nullptr;
}

tq4 *tq4::FactoryCreate(tqApp *app)
{
    if (!g_window)
        g_window = new (std::nothrow) tq4(app);
    return g_window;
}

tq4 *tq4::existing() { return g_window; }

void tq4::Initialize(const QString &message, const QStringList &arguments, bool restarted)
{
    Q_UNUSED(arguments);
    QCoreApplication::setOrganizationName(QStringLiteral("Quillmark"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("quillmark.com"));
    QCoreApplication::setApplicationName(QStringLiteral("TQ5"));
    m_initialMessage = message;
    m_restarted = restarted;
    // The application's messages reach the window through the hub's wiring (wiring/).
    if (m_app)
        m_app->setMainWindow(this);
    // Links and workbooks open in this client; Uninstall learns from the record what to remove.
    KrWin::registerProtocol(QStringLiteral("corvaview"), QStringLiteral("CorvaView Dialer"), KrState::exePath());
    KrWin::registerUninstall(QStringLiteral("corvaview"), KrState::exeDir(), KrState::exeName(),
                             QStringLiteral("Uninstall"), QStringLiteral("%1 Web Conferencing").arg(QStringLiteral("TQ5")));
    LogWindow::refreshInfoLater();
    KrStateEngine::instance()->replayState();
    KrLog::log(QStringLiteral("tq4: Initialize '%1' restarted %2")
                       .arg(KrLog::dialStringForLog(message), restarted ? QStringLiteral("true") : QStringLiteral("false")),
                   0);
    if (startMinimized())
        showMinimized();
    else
        show();
    // Letters of a link that started this client wait for the user's yes (Options::Source).
    Options::confirmHeld(this);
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

void tq4::SlotBrowserDial(const QString &text)
{
    updateTitle();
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
    if (KrStateEngine::instance()->isCallActive() && !Kr::confirmYesNo(question, this, true, true))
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

void tq4::SlotActionExit()
{
    hide();
    QTimer::singleShot(1000, [] { KrState::ExitApplication(QStringLiteral("exit")); });
}

void tq4::updateTitle()
{
    const QString profile = KrState::profileName();
    setWindowTitle(profile.isEmpty() ? QStringLiteral("TQ %1").arg(ClientVersion()) : profile);
}

// --- dialling ---

void tq4::setDialController(DialController *dial) { m_dial = dial; }

DialController *tq4::dialController() const { return m_dial; }

#include "moc_tq4.cpp"
