/*
 * Shows the tray icon, its menu and its balloons, and passes what the user picks to the main
 * window through ISystemTrayHost. The constructor builds the menu once; attach() then connects the
 * window's signals and ends in attachTo(), which loads the current state. From then on the slotTq4
 * slots adjust which entries are visible or enabled and which icon is shown, while the slotAction
 * slots forward clicks. Before a window is attached, clicks do nothing, since each forwarding slot
 * tests m_mainWindow.
 */
#include "app/desktop/krsystemtray.h"
#include "app/core/kr.h"
#include "app/core/krdialogseam.h"
#include "app/core/krlog.h"
#include "app/desktop/isystemtrayhost.h"

#include <QtCore/QEvent>
#include <QtGui/QCursor>
#include <QtWidgets/QAction>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMessageBox>

namespace {
const char kLogo[] = ":/Images/Resources/quillmark-new-logo.png";
const char kPresentingDesktop[] = ":/Images/Resources/tq4agentred.png";
const char kPresentingApplications[] = ":/Images/Resources/tq4agentredapp.png";

QIcon trayImage(const char *path)
{
    // A missing path raises no error here; the icon merely reports no sizes, which is what the
    // next test relies on.
    QIcon icon(QString::fromLatin1(path));
    // Without the resource (a library test) the icon would be empty and the tray would show nothing.
    if (icon.availableSizes().isEmpty()) {
        QPixmap fallback(22, 22);
        fallback.fill(Qt::darkBlue);
        icon = QIcon(fallback);
    }
    return icon;
}
} // namespace

KrSystemTray::KrSystemTray(QWidget *mainWindow)
    : QWidget(mainWindow)
{
    m_trayIcon = new QSystemTrayIcon(this);
    m_menu = new QMenu(this);
    m_trayIcon->setToolTip(QStringLiteral("TQ5"));
    m_trayIcon->setIcon(trayImage(kLogo));
    m_trayIcon->setContextMenu(m_menu);
    m_trayIcon->show();
    connect(m_trayIcon, &QSystemTrayIcon::messageClicked, this, &KrSystemTray::messageClicked);
    connect(m_trayIcon, &QSystemTrayIcon::activated, this, &KrSystemTray::iconActivated);

    // QT_TR_NOOP marks the text for translation but leaves it in the source language. addEntry()
    // translates it and keeps the source text for changeEvent().
    m_hide = addEntry(QT_TR_NOOP("&Hide"), &KrSystemTray::slotActionHide);
    m_show = addEntry(QT_TR_NOOP("S&how"), &KrSystemTray::slotActionShow);
    m_join = addEntry(QT_TR_NOOP("&Join"), &KrSystemTray::slotActionJoin);
    m_disconnectSelf = addEntry(QT_TR_NOOP("Disconnect Myself"), &KrSystemTray::slotActionDisconnectSelf);
    m_disconnectAll = addEntry(QT_TR_NOOP("Disconnect All"), &KrSystemTray::slotActionDisconnectAll);
    m_annotate = addEntry(QT_TR_NOOP("&Annotate"), &KrSystemTray::slotActionAnnotate);
    m_presentationStart = addEntry(QT_TR_NOOP("&Start Presentation"), &KrSystemTray::slotActionPresentationStart);
    m_presentationPause = addEntry(QT_TR_NOOP("&Pause Presentation"), &KrSystemTray::slotActionPresentationPause);
    m_presentationResume = addEntry(QT_TR_NOOP("&Resume Presentation"), &KrSystemTray::slotActionPresentationResume);
    m_exit = addEntry(QT_TR_NOOP("E&xit"), &KrSystemTray::slotActionExit);
    m_hostMenu = new QMenu(tr("&Host..."), this);
    // The submenu is filled each time it opens, so it needs no signal when the planned meetings
    // change.
    connect(m_hostMenu, &QMenu::aboutToShow, this, &KrSystemTray::slotActionHostMenu);

    m_menu->addAction(m_hide);
    m_menu->addAction(m_show);
    m_menu->addAction(m_join);
    m_menu->addMenu(m_hostMenu);
    m_menu->addAction(m_disconnectSelf);
    m_menu->addAction(m_disconnectAll);
    m_menu->addAction(m_annotate);
    m_menu->addAction(m_presentationStart);
    m_menu->addAction(m_presentationPause);
    m_menu->addAction(m_presentationResume);
    m_menu->addSeparator();
    m_menu->addAction(m_exit);
}

KrSystemTray::~KrSystemTray() = default;

void KrSystemTray::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    // The menu is built once: a language chosen at run time sets its texts again.
    for (const auto &entry : qAsConst(m_entrySources))
        entry.first->setText(tr(entry.second));
    // The submenu is not made by addEntry() and so is not in m_entrySources; its title has to be
    // set separately.
    m_hostMenu->setTitle(tr("&Host..."));
}

// Only the pointer to the text is stored, not a copy, so the text must outlive the tray, as a
// string literal does.
QAction *KrSystemTray::addEntry(const char *text, void (KrSystemTray::*slot)())
{
    auto *action = new QAction(tr(text), this);
    m_entrySources.append({action, text});
    connect(action, &QAction::triggered, this, slot);
    return action;
}

int KrSystemTray::attachTo(QObject *mainObject, ISystemTrayHost *mainWindow)
{
    // Both pointers refer to the same window: the QObject one can be cast to a QWidget, the
    // interface one carries the calls. They are set first because the slots called below read
    // m_mainWindow.
    m_mainObject = mainObject;
    m_mainWindow = mainWindow;
    // The window's signals report only later changes, so the present state is fetched once here.
    // slotTq4ConnectedCall() also brings the presentation entries and the icon up to date.
    slotTq4IsMinimized(m_mainWindow->isMinimizedToTray());
    slotTq4ConnectedCall(m_mainWindow->IsConnectedCall());
    return 0;
}

void KrSystemTray::detach()
{
    disconnect(m_trayIcon, &QSystemTrayIcon::messageClicked, this, &KrSystemTray::messageClicked);
    disconnect(m_trayIcon, &QSystemTrayIcon::activated, this, &KrSystemTray::iconActivated);
    // The tray icon does not own the menu; this only takes it off the icon, and the menu stays a
    // child of this widget.
    m_trayIcon->setContextMenu(nullptr);
    m_trayIcon->hide();
}

int KrSystemTray::showMessage(QSystemTrayIcon::MessageIcon icon, int seconds, const QString &title, const QString &text)
{
    // Filling all three places in one arg() call keeps a "%1" inside a title or text from being
    // replaced in turn. The last part is empty when no window is attached or its code has no text.
    KrLog::log(QStringLiteral("%1: %2. %3").arg(title, text, lastServerErrorText()), 0);
    if (QSystemTrayIcon::isSystemTrayAvailable() && QSystemTrayIcon::supportsMessages()) {
        // Qt expects milliseconds, so 15 seconds become 15000.
        m_trayIcon->showMessage(title, text, icon, seconds * 1000);
    } else {
        // Without a tray the notice is a box of its own. It must not be modal: the caller (the
        // call state reacting to a connected channel) goes on only after this returns.
        auto *box = new QMessageBox(QMessageBox::Information, title, text, QMessageBox::Ok, this);
        // The box frees itself when it is closed, so no pointer to it is kept here.
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setModal(false);
        Kr::dialogSeam()->notify(box);
    }
    return 0;
}

int KrSystemTray::showInfo(const QString &title, const QString &text)
{
    // Clears what an earlier update notice may have left, so that a click on this balloon does not
    // open the update.
    m_updateBalloon = false;
    return showMessage(QSystemTrayIcon::Information, 15, title, text);
}

int KrSystemTray::showUpdateInfo(const QString &title, const QString &text)
{
    // Remembered for messageClicked(), because Qt's signal does not say which balloon was clicked.
    // An update notice also asks for 30 seconds instead of 15.
    m_updateBalloon = true;
    return showMessage(QSystemTrayIcon::Information, 30, title, text);
}

int KrSystemTray::showError(const QString &title, const QString &text)
{
    m_updateBalloon = false;
    return showMessage(QSystemTrayIcon::Critical, 15, title, text);
}

QString KrSystemTray::lastServerErrorText() const
{
    return m_mainWindow ? serverErrorText(m_mainWindow->lastServerErrorCode()) : QString();
}

// The texts are translated at each call and so follow the current language. A code not listed
// gives an empty string, unlike 99, which has a text of its own.
QString KrSystemTray::serverErrorText(int code)
{
    switch (code) {
    case -1: return tr("Connection timed out.");
    case 0: return tr("No errors.");
    case 99: return tr("Unknown error.");
    case 100: return tr("Invalid access code.");
    case 101: return tr("Not logged in.");
    case 102: return tr("Logged in from another location.");
    case 103: return tr("Logged in from the same location.");
    case 403: return tr("Invalid account.");
    case 410: return tr("Server not available.");
    case 411: return tr("Invalid OTP.");
    case 412: return tr("Requires an active account.");
    case 413: return tr("Too many concurrent sessions.");
    case 414: return tr("Invalid session.");
    case 415: return tr("File not found or you are not the owner of file.");
    case 416: return tr("Invalid parameter value.");
    case 417: return tr("Access not allowed outside scheduled times.");
    case 418: return tr("Not Allowed. Please confirm your login and access rights and try again.");
    case 419: return tr("Access Denied. Please confirm your login and access rights and try again.");
    case 420: return tr("Invalid recording cannot be played back.");
    case 421: return tr("Invalid Credentials.  Please enter your username and password again.");
    default: return QString();
    }
}

void KrSystemTray::iconActivated(QSystemTrayIcon::ActivationReason reason)
{
    if (!m_mainWindow)
        return;
    // A double click toggles the window: it is restored if it sits in the tray and hidden
    // otherwise.
    if (reason == QSystemTrayIcon::DoubleClick) {
        if (m_mainWindow->isMinimizedToTray())
            m_mainWindow->SlotRestoreWindow();
        else
            m_mainWindow->CloseOrHide(false);
    } else if (reason == QSystemTrayIcon::Trigger) {
        // A single click brings the window forward and then opens the same menu that Qt shows for
        // the icon's context click. The cast gives null if the attached object is not a widget,
        // and then only the menu opens.
        if (auto *window = qobject_cast<QWidget *>(m_mainObject)) {
            window->raise();
            window->activateWindow();
        }
        m_menu->activateWindow();
        // exec() runs its own event loop and returns when the menu closes, so the window's signals
        // can still change entries while it is open.
        m_menu->exec(QCursor::pos());
        m_menu->activateWindow();
    }
}

void KrSystemTray::messageClicked()
{
    if (m_updateBalloon && m_mainWindow)
        m_mainWindow->showNewUpdate();
}

void KrSystemTray::slotTq4IsMinimized(bool minimized)
{
    // Exactly one of the two entries is visible at any time.
    m_show->setVisible(minimized);
    m_hide->setVisible(!minimized);
}

// Joining and hosting are offered only outside a call, and disconnecting only inside one.
// Disconnect All also needs the local user to be moderator: connected without that role enables
// Disconnect Myself alone.
void KrSystemTray::slotTq4ConnectedCall(bool connected)
{
    const bool moderator = m_mainWindow && m_mainWindow->isLocalModerator();
    m_disconnectSelf->setEnabled(connected);
    m_disconnectAll->setEnabled(connected && moderator);
    m_join->setEnabled(!connected);
    m_hostMenu->setEnabled(!connected);
    // The presentation entries depend on the moderator and presenter roles, so they are worked out
    // again from the window's present state.
    if (m_mainWindow)
        slotTq4MyStatusPresenter(m_mainWindow->isLocalPresenter(), m_mainWindow->isPresenting(), false);
}

void KrSystemTray::slotTq4AccountValidation(bool first, bool second)
{
    Q_UNUSED(first);
    // The submenu's enabled state is also set by slotTq4ConnectedCall(); the later call wins.
    m_hostMenu->setEnabled(second);
}

void KrSystemTray::slotTq4MyStatusPresenter(bool presenter, bool presenting, bool third)
{
    // The moderator role is not among the arguments and is asked from the window. A moderator who
    // is not presenter sees Start; a presenter sees Pause while presenting and Resume otherwise;
    // anyone else sees none of the three.
    const bool moderator = m_mainWindow && m_mainWindow->isLocalModerator();
    m_presentationStart->setVisible(moderator && !presenter);
    m_presentationPause->setVisible(presenter && presenting);
    m_presentationResume->setVisible(presenter && !presenting);
    // The icon follows only the presenting flag, whatever the role; the third flag picks between
    // the two presenting images.
    if (presenting)
        m_trayIcon->setIcon(trayImage(third ? kPresentingDesktop : kPresentingApplications));
    else
        m_trayIcon->setIcon(trayImage(kLogo));
}

// This overload is the reason attach() must name the three-argument slot with QOverload when
// connecting.
void KrSystemTray::slotTq4MyStatusPresenter(bool presenter, bool presenting)
{
    slotTq4MyStatusPresenter(presenter, presenting, false);
}

void KrSystemTray::slotActionHostMenu()
{
    // The menu owns the entries that addAction(text) made, so clearing it deletes those of the
    // previous opening.
    m_hostMenu->clear();
    if (!m_mainWindow)
        return;
    int number = 1;
    const QList<QPair<QString, QString>> sessions = m_mainWindow->plannedSessions();
    for (const auto &session : sessions) {
        // A meeting without a name is left out and uses up no number, so the numbering has no
        // gaps.
        if (session.first.isEmpty())
            continue;
        // Only single digits can serve as a shortcut key: the first meeting reads "&1 Name" and
        // answers to 1, the tenth reads "10 Name" and has none.
        const QString text = number < 10 ? QStringLiteral("&%1 %2").arg(number).arg(session.first)
                                         : QStringLiteral("%1 %2").arg(number).arg(session.first);
        QAction *entry = m_hostMenu->addAction(text);
        // The meeting's number travels with the entry, and slotActionHostSession() reads it back
        // to dial.
        entry->setData(session.second);
        connect(entry, &QAction::triggered, this, &KrSystemTray::slotActionHostSession);
        ++number;
    }
}

void KrSystemTray::slotActionHostSession()
{
    // One slot serves all the meetings, and sender() tells which entry was picked. It works only
    // when called through a signal; a sender that is not a QAction gives null and nothing is
    // dialled.
    auto *entry = qobject_cast<QAction *>(sender());
    if (entry && m_mainWindow)
        m_mainWindow->Dial(entry->data().toString(), true, true, true);
}

void KrSystemTray::slotActionShow()
{
    if (m_mainWindow)
        m_mainWindow->SlotRestoreWindow();
}

void KrSystemTray::slotActionHide()
{
    // The same call that a double click on the icon makes while the window is not in the tray.
    if (m_mainWindow)
        m_mainWindow->CloseOrHide(false);
}

void KrSystemTray::slotActionExit()
{
    if (m_mainWindow)
        m_mainWindow->SlotActionExit();
}

void KrSystemTray::slotActionJoin()
{
    if (m_mainWindow)
        m_mainWindow->SlotActionJoinSession();
}

void KrSystemTray::slotActionDisconnectSelf()
{
    if (m_mainWindow)
        m_mainWindow->SlotActionDisconnect();
}

void KrSystemTray::slotActionDisconnectAll()
{
    if (m_mainWindow)
        m_mainWindow->SlotActionDisconnectAll(true);
}

void KrSystemTray::slotActionAnnotate()
{
    // The entry is not checkable, so it has no state of its own to pass on and the argument is
    // fixed.
    if (m_mainWindow)
        m_mainWindow->SlotActionAnnotate(false);
}

void KrSystemTray::slotActionPresentationStart()
{
    if (m_mainWindow)
        m_mainWindow->SlotActionStartPresentation();
}

void KrSystemTray::slotActionPresentationPause()
{
    if (m_mainWindow)
        m_mainWindow->SlotActionPausePresentation();
}

void KrSystemTray::slotActionPresentationResume()
{
    // Resume uses the same host call as Pause; the two entries differ in their text and in when
    // slotTq4MyStatusPresenter() shows them.
    if (m_mainWindow)
        m_mainWindow->SlotActionPausePresentation();
}

#include "moc_krsystemtray.cpp"
