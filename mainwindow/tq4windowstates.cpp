// The window's states: hiding to and restoring from the tray, hiding around other parts' modal
// dialogs, the close button and the exit sequence, the stored geometry, staying on screen, the
// dock-position actions, the event filter and the system-wide hot keys (see tq4.h).
#include "mainwindow/tq4.h"

#include "app/core/kr.h"
#include "app/core/krlog.h"
#include "app/core/krwin.h"
#include "app/core/pref.h"
#include "app/desktop/krsystemtray.h"
#include "app/startup/krstate.h"
#include "app/startup/tqapp.h"
#include "mainwindow/controllers/dialcontroller.h"
#include "mainwindow/controllers/phonecontroller.h"
#include "meeting/meetingsession.h"
#include "preferences/updater/krupdater.h"
#include "telephony/ui/incomingdialog.h"
#include "widgets/krdockwidget.h"
#include "qmlui/data/krscene.h"
#include "qmlui/scene/krwindowmanager.h"
#include "sharingclient/corvaviewcall.h"
#include "sharingclient/corvaviewclient.h"
#include "sharingclient/corvaviewpresentation.h"
#include "telephony/tqphone.h"
#include "widgets/dialoghidewindow.h"
#include "widgets/krlineedit.h"

#include <QtCore/QSettings>
#include <QtCore/QUrl>
#include <QtGui/QClipboard>
#include <QtGui/QCloseEvent>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QToolTip>

namespace {

const char *const kGeometryKey = "mem_geometry";
const char *const kStartMaximizedKey = "pref_startMaximized";

// The hot keys as HotKeyMgr numbers them (registration id minus its first id).
enum HotKey { Pause = 0, AltScrollLock = 1, ShiftEscape = 2, Unassigned = 3, ShiftPause = 4, AltPause = 5 };

} // namespace

bool tq4::s_alternateClose = false;

KrWindowManager *tq4::windowManager() const { return m_hooks.windowManager ? m_hooks.windowManager() : nullptr; }

bool tq4::accountValidated() const { return m_hooks.accountValidated && m_hooks.accountValidated(); }

void tq4::SetMinimizedToTray(bool minimized)
{
    if (m_minimizedToTray == minimized)
        return;
    m_minimizedToTray = minimized;
    emit SignalIsMinimized(minimized);
}

void tq4::HideToTray()
{
    m_hiddenToTray = true;
    // The scene's window manager hides the tool bar, the undocked panels and then this window;
    // before the scene exists (or when it failed to load) the window hides itself.
    if (KrWindowManager *manager = windowManager())
        manager->hideAll();
    else
        QMainWindow::hide();
    SetMinimizedToTray(true);
}

void tq4::traySequence()
{
    MinimizeToTray();
    SetMinimizedToTray(true);
    if (KrWindowManager *manager = windowManager()) {
        manager->hideAll();
        SetMinimizedToTray(true);
    }
}

int tq4::RestoreFromTray(bool force)
{
    if (!m_minimizedToTray && !force)
        return 1;
    SetMinimizedToTray(false);
    m_hiddenToTray = false;
    // A top-level window of its own again, so that the window manager lets it come forward.
    if (parentWidget())
        setParent(nullptr, windowFlags());
    if (KrWindowManager *manager = windowManager())
        manager->showAll();
    else
        show();
    return 0;
}

void tq4::SetTrayState(bool minimize)
{
    if (minimize) {
        HideToTray();
        return;
    }
    if (m_hiddenForModalDialog)
        return;
    RestoreFromTray(true);
    activateWindow();
}

void tq4::HideWindow(bool force)
{
    if (force || isVisible())
        MinimizeToTray();
}

int tq4::RestoreWindow(bool force)
{
    const bool hidden = isHidden();
    if (!hidden && !force)
        return -1;
    if (hidden && !m_docked)
        RestoreGeometry();
    SetTrayState(false);
    if (!hidden && !m_docked)
        return RestoreGeometry();
    return 0;
}

void tq4::showPhoneDock(bool focusNumber)
{
    if (!m_ui.dockPhone)
        return;
    m_ui.dockPhone->setTemporarilyHidden(false);
    m_ui.dockPhone->setFocus(Qt::ShortcutFocusReason);
    if (focusNumber && m_ui.editNumber) {
        m_ui.editNumber->setReadOnly(false);
        m_ui.editNumber->setFocus(Qt::ShortcutFocusReason);
        m_ui.editNumber->selectAll();
    }
}

void tq4::SlotRestoreWindow()
{
    if (m_hiddenForModalDialog)
        return;
    const bool validated = accountValidated();
    if (validated) {
        if (KrWindowManager *manager = windowManager())
            manager->showAll();
    } else if (QWidget *login = m_hooks.loginWindow ? m_hooks.loginWindow() : nullptr) {
        login->showNormal();
        login->raise();
        login->activateWindow();
    }
    if (validated) {
        if (!isMaximized())
            RestoreWindow(true);
        m_restoredOnce = true;
    }
}

int tq4::HideForModalDialog(bool hide)
{
    if (hide == m_hiddenForModalDialog)
        return 1;
    m_hiddenForModalDialog = hide;
    if (hide) {
        HideToTray();
        return 0;
    }
    if (!accountValidated())
        return 1;
    const int result = RestoreFromTray(true);
    KrWindowManager *manager = windowManager();
    if (manager && manager->isMiniToolbarMode()) {
        QMainWindow::hide();
        manager->showAll();
    } else {
        if (isMinimized())
            showNormal();
        else
            show();
        activateWindow();
    }
    if (m_ui.dockSessions)
        m_ui.dockSessions->setTemporarilyHidden(false);
    return result;
}

void tq4::showEvent(QShowEvent *event)
{
    // The scene's windows follow through RestoreFromTray; asking the window manager from inside
    // this event would change the window's flags (and hide it) while it is being shown.
    QMainWindow::showEvent(event);
    SetMinimizedToTray(false);
}

// --- closing and exit ---

void tq4::closeEvent(QCloseEvent *event)
{
    // The window never closes through its close button: it asks, hides or exits.
    event->ignore();
    const bool playback = m_hooks.isTestPlayback && m_hooks.isTestPlayback();
    if (playback) {
        if (m_testPlaybackClosePending) {
            m_testPlaybackClosePending = false;
            return;
        }
        m_testPlaybackClosePending = true;
        if (Kr::confirmYesNo(tr("Disconnect from the Test My Setup playback?"), errorParent())) {
            SlotActionDisconnect();
            if (!m_quitting)
                traySequence();
        }
        return;
    }
    if (!s_alternateClose && !m_testPlaybackClosePending) {
        CloseOrHide(true);
    } else {
        m_testPlaybackClosePending = false;
        if (Pref::getInt(QStringLiteral("pref_closeOption"), false) == 0 && !m_quitting)
            traySequence();
    }
    s_alternateClose = !s_alternateClose;
}

void tq4::CloseOrHide(bool ask)
{
    if (m_quitting)
        return;
    if (!ask) {
        traySequence();
        return;
    }
    if (m_exitOnClose) {
        SlotActionExit();
        return;
    }
    DialogHideWindow dialog(errorParent());
    int choice = 1;
    if (dialog.ask(&choice, nullptr) < 0)
        return;
    if (choice == 0)
        traySequence();
    else if (choice == 1)
        exitApplication(!dialog.wasAnswered());
}

void tq4::SlotActionExit()
{
    exitApplication(true);
}

void tq4::exitApplication(bool askDisconnect)
{
    if (m_quitting)
        return;
    if (m_hooks.closeAllWorkbooks && !m_hooks.closeAllWorkbooks())
        return;
    // "Exit Application", chosen in the close question just now, said that the calls end: asking
    // again whether to disconnect would be a second question for the same answer.
    if (!PromptDisconnectAndClose(askDisconnect))
        return;
    emit SignalPresenceRunning(false);
    if (tqphone *phone = tqphone::existing())
        phone->hangUp(-1);
    if (CorvaViewClient *sharing = CorvaViewClient::existing()) {
        sharing->presentation()->SlotHangUp();
        sharing->destroyView();
    }
    if (m_tray)
        m_tray->detach();
    if (m_docked) {
        QMainWindow::hide();
        if (m_app)
            m_app->undockAppBar();
    } else {
        HideWindow(false);
    }
    if (m_hooks.disconnectStateEvents)
        m_hooks.disconnectStateEvents();
    QTimer::singleShot(1000, this, &tq4::SlotQuitApplication);
}

void tq4::SlotQuitApplication()
{
    m_quitting = true;
    // The tray belongs to the window's parts, which delete it at teardown; the icon is down now.
    if (m_tray)
        m_tray->detach();
    m_tray = nullptr;
    KrState::ExitApplication(QStringLiteral("tq4::SlotQuitApplication"));
}

void tq4::showNewUpdate() { KrUpdater::instance()->showNewUpdate(); }

// --- geometry ---

int tq4::SaveGeometry()
{
    if (!isVisible() || !Kr::isSettingsOpen())
        return -1;
    writeGeometry();
    return 0;
}

void tq4::writeGeometry()
{
    m_geometryTimer.stop();
    if (!Kr::isSettingsOpen())
        return;
    const bool maximized = isMaximized();
    Kr::setSetting(QLatin1String(kStartMaximizedKey), maximized);
    if (!maximized && m_restoredOnce)
        Kr::setSetting(QLatin1String(kGeometryKey), saveGeometry());
}

void tq4::scheduleGeometryWrite()
{
    if (!isVisible() || !Kr::isSettingsOpen())
        return;
    // Restarted by every move: the write follows once the window settles.
    m_geometryTimer.start();
}

int tq4::RestoreGeometry()
{
    QRect desktop, available;
    DesktopRects(desktop, available, true);
    if (Kr::isSettingsOpen()) {
        if (Kr::settingValue(QLatin1String(kStartMaximizedKey), false).toBool())
            return 0;
        const QByteArray stored = Kr::settingValue(QLatin1String(kGeometryKey)).toByteArray();
        if (!stored.isEmpty()) {
            restoreGeometry(stored);
            if (!frameGeometry().intersects(available))
                move(available.topLeft());
            return 0;
        }
    }
    // Nothing stored: fit the window into the available area.
    const int extra = frameGeometry().height() - height();
    const int h = available.height() - extra;
    if (h < minimumHeight())
        setMinimumHeight(h);
    if (h < height())
        resize(width(), h);
    move(available.topLeft());
    return -1;
}

int tq4::DesktopRects(QRect &desktop, QRect &available, bool allScreens)
{
    desktop = QRect(0, 0, 0, 0);
    available = QRect(0, 0, 0, 0);
    QScreen *primary = QGuiApplication::primaryScreen();
    if (!primary)
        return -1;
    desktop = primary->geometry();
    available = primary->availableGeometry();
    if (allScreens) {
        for (QScreen *screen : QGuiApplication::screens()) {
            if (screen == primary)
                continue;
            desktop |= screen->geometry();
            available |= screen->availableGeometry();
        }
    }
    return 0;
}

void tq4::SlotScreenResized(int)
{
    // A docked window lies in the strip it reserved, which the work area leaves out; the
    // application bar keeps it there, and moving it into the work area would leave the strip.
    if (m_docked)
        return;
    QRect desktop, available;
    DesktopRects(desktop, available, false);
    QPoint p = pos();
    const QRect frame = frameGeometry();
    if (available.bottom() < p.y())
        p.setY(available.bottom() < frame.height() ? 0 : available.bottom() - frame.height());
    else if (p.y() < available.top())
        p.setY(available.top());
    if (available.right() < p.x())
        p.setX(available.right() < frame.width() ? 0 : available.right() - frame.width());
    else if (p.x() < available.left())
        p.setX(available.left());
    if (p != pos())
        move(p);
}

namespace {
// Swallows every tool-tip event it sees.
class ToolTipGate : public QObject
{
protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::ToolTip)
            return false;
        QToolTip::hideText();
        return true;
    }
};
} // namespace

void tq4::SetToolTipsEnabled(bool on)
{
    m_toolTipsEnabled = on;
    // The whiteboard's tool bars live in the scene and its own window, not under this one: only
    // the application sees all of their events.
    if (on) {
        m_toolTipGate.reset();
    } else if (!m_toolTipGate) {
        m_toolTipGate = std::make_unique<ToolTipGate>();
        qApp->installEventFilter(m_toolTipGate.get());
    }
}

// --- events ---

bool tq4::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::ToolTip) {
        if (!m_toolTipsEnabled) {
            QToolTip::hideText();
            return true;
        }
        return false;
    }
    if (watched != this)
        return false;
    switch (type) {
    case QEvent::Hide:
        // What a pending write would have stored: the last geometry the window had.
        if (m_geometryTimer.isActive())
            writeGeometry();
        SetMinimizedToTray(true);
        break;
    case QEvent::Move:
        scheduleGeometryWrite();
        break;
    case QEvent::WindowActivate:
        if (KrWindowManager *manager = windowManager())
            manager->raiseDockWidgets();
        if (m_hiddenForModalDialog) {
            event->ignore();
            return true;
        }
        break;
    case QEvent::WindowDeactivate:
        // The scene's floating tip goes, and the mini tool bar stays in view.
        emit KR::KrScene::instance()->SignalWindowDeactivated();
        break;
    case QEvent::WindowStateChange:
        if (windowState() == Qt::WindowMinimized)
            SaveGeometry();
        // An undocked panel is the window's child: it would go with it.
        if (windowState() & Qt::WindowMinimized) {
            if (KrWindowManager *manager = windowManager())
                manager->detachUndockedPanels();
        }
        break;
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Shift)
            m_shiftDown = type == QEvent::KeyPress;
        else if (key == Qt::Key_Control)
            m_ctrlDown = type == QEvent::KeyPress;
        break;
    }
    default:
        break;
    }
    return false;
}

// --- hot keys ---

void tq4::SlotHotKey(int id)
{
    switch (id) {
    case Pause:
        hotKeyPause();
        break;
    case AltScrollLock:
        KrWin::openRecordingDevices();
        break;
    case ShiftEscape:
        // Takes control of the shared screen back from another participant.
        if (CorvaViewClient *sharing = CorvaViewClient::existing()) {
            CorvaViewPresentation *presentation = sharing->presentation();
            if (presentation->controlGrantedToSomeone() && !presentation->controlGrantedToMe())
                presentation->GrantControl(sharing->call()->localCallGuid(), true);
        }
        break;
    case ShiftPause:
        hotKeyAnswerOrLeave();
        break;
    case AltPause:
        hotKeyTransferOrQuickAccess();
        break;
    default:
        break;
    }
}

void tq4::hotKeyPause()
{
    if (isActiveWindow() && !m_minimizedToTray) {
        HideWindow(true);
        return;
    }
    SlotRestoreWindow();
    if (m_dial)
        m_dial->ShowPhonePanel(false);
    if (!(m_meeting && m_meeting->isCallBusy()) && m_ui.editNumber) {
        m_ui.editNumber->setReadOnly(false);
        const QString clip = QGuiApplication::clipboard()->text().trimmed();
        CorvaViewClient *sharing = CorvaViewClient::existing();
        QString number, display;
        if (sharing && !clip.isEmpty()) {
            sharing->call()->HandleDialString(clip, number, display, false);
            if (!number.isEmpty())
                m_ui.editNumber->setText(display);
        }
    }
    if (m_dial)
        m_dial->ShowPhonePanel(true);
}

void tq4::hotKeyAnswerOrLeave()
{
    SlotRestoreWindow();
    if (m_dial)
        m_dial->ShowPhonePanel(true);
    tqphone *phone = tqphone::existing();
    const bool incoming = phone && phone->isIncomingCall();
    // A call under way is a connected one: the engine counts a call that still rings as active
    // too, and the ringing call is the one this key answers.
    const bool voiceCall = phone && phone->isCallConnected();
    if (!incoming || voiceCall)
        SlotActionDisconnect();
    else if (m_phoneController)
        m_phoneController->SlotActionAcceptCall(m_phoneController->incomingCallDialog()->callId());
}

void tq4::hotKeyTransferOrQuickAccess()
{
    tqphone *phone = tqphone::existing();
    if (phone && phone->isCallActive(-1)) {
        if (m_dial)
            m_dial->ShowPhonePanel(false);
        if (m_phoneController)
            m_phoneController->TransferCall(0);
        return;
    }
    const QString number = m_phoneController ? m_phoneController->lastIncomingNumber() : QString();
    const QUrl url = quickAccessUrl(Pref::getString(QStringLiteral("pref_quickAccessUrl")), number);
    if (!url.isEmpty())
        Kr::shellOpen(url.toString(QUrl::FullyEncoded));
}

QUrl tq4::quickAccessUrl(const QString &pattern, const QString &number)
{
    if (number.isEmpty() || !pattern.contains(QLatin1String("%1")))
        return {};
    // The caller's number comes from the far end: it goes into the address encoded, and only a
    // web address is opened.
    QString link = pattern;
    link.replace(QLatin1String("%1"), QString::fromLatin1(QUrl::toPercentEncoding(number)));
    const QUrl url(link, QUrl::StrictMode);
    const QString scheme = url.scheme();
    if (!url.isValid() || url.host().isEmpty() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        KrLog::log(QStringLiteral("tq4: the quick-access address is not a web address; not opened"), 0);
        return {};
    }
    return url;
}
