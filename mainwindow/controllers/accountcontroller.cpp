/*
 * Turns each account record into menu, presence, telephony and status-line changes, made through
 * three host interfaces, and keeps the record for later queries. The offline question is one
 * reused message box whose text doubles as its state: empty means it is not up, so whatever ends
 * the question must clear the text. Its answer comes back through the box's finished signal. The
 * other-location question is a local box that waits for its answer in place, while further login
 * events may still arrive. Logout empties the record and leads back to the login window.
 */
#include "mainwindow/controllers/accountcontroller.h"

#include "app/core/kr.h"
#include "app/core/krdialogseam.h"
#include "app/core/krlog.h"
#include "app/core/pref.h"
#include "mainwindow/clientversion.h"
#include "mainwindow/controllers/iaccountcallhost.h"
#include "mainwindow/controllers/iaccounthost.h"
#include "mainwindow/controllers/iaccountsigninhost.h"
#include "mainwindow/controllers/meetingclock.h"
#include "meeting/meetingsession.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QIcon>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QMessageBox>

namespace {

// The session-button hint is scheduled once per process, whichever window asks.
bool g_helpHintShown = false;

QString locationDescription() { return Pref::getString(QStringLiteral("pref_locationDescription")); }
} // namespace

AccountController::AccountController(IAccountHost &host, IAccountSignInHost &signIn, IAccountCallHost &calls,
                                     const MeetingSession &session, MeetingClock &clock, QWidget *window,
                                     QObject *parent)
    : QObject(parent), m_host(host), m_signIn(signIn), m_calls(calls), m_session(session), m_clock(clock),
      m_offlineBox(new QMessageBox(window))
{
    connect(m_offlineBox, &QMessageBox::finished, this, &AccountController::SlotOfflineMessageBoxResult);
}

AccountController::~AccountController()
{
    // A box with a parent is deleted by that parent, and the QPointer is null if that has already
    // happened. Only a box without a parent is left to delete here.
    if (m_offlineBox && !m_offlineBox->parent())
        delete m_offlineBox.data();
}

bool AccountController::isOfflineGuardRunning() const
{
    // A negative value means no guard was ever started. The end is exclusive: a guard started at
    // 5000 ms holds up to 24999 and is over at 25000.
    return m_offlineGuardUntil >= 0 && m_clock.nowMs() < m_offlineGuardUntil;
}

void AccountController::SlotXpsAccountInfo(const CAccountInfo &info)
{
    m_account = info;
    const bool staff = info.ge;
    if (info.validated) {
        m_host.setWebWhiteboardActionsVisible(m_host.skinAllowsWebWhiteboard() && staff);
        m_host.setEnterLoginCredentialsVisible(staff);
        if (!g_helpHintShown) {
            g_helpHintShown = true;
            m_clock.after(10, this, [this] { m_host.showSessionButtonHelp(); });
        }
        // The credentials are handed over before the signal goes out, so a receiver that acts on
        // it at once finds them set.
        m_signIn.setPresenceLogin(info.username, info.password);
        emit SignalPresenceLogin(locationDescription());
        emit SignalValidateSuccess();
        m_host.setClearWebCacheEnabled(true);
        m_host.showSplashScreenIfWanted();
        if (m_offlineMode)
            KrLog::log(QStringLiteral("TQ5 is now Online."), 3);
        m_offlineMode = false;
        if (!info.msg.isEmpty())
            m_host.showImportantNotice(info.msg);
    } else {
        m_host.setEnterLoginCredentialsVisible(true);
        m_signIn.clearPresenceLogin();
        emit SignalValidateFail();
    }
    m_host.newSkin();

    // The text is rebuilt from each record, so a record without a caller id or with telephony off
    // also removes the number shown before.
    m_myNumberText.clear();
    if (!m_calls.isOutgoingOnly() && info.voipEnabled) {
        m_calls.setVoipRegistered(true, true);
        if (!info.voipCallerid.isEmpty())
            m_myNumberText = QCoreApplication::translate("tq4", "My Number: %1").arg(info.voipCallerid);
    }
    // During a call the status base text belongs to the call, so the number is kept out of it.
    if (!m_session.isInCall())
        m_calls.setStatusBaseText(m_myNumberText);
    m_calls.updateVoipAction();

    if (staff) {
        // A staff installation at a test location may name its own data server after the colon.
        const QString location = locationDescription();
        // Only the first colon splits the setting: "broxtest:lab1" stores "lab1", while plain
        // "broxtest" leaves the stored data server as it was.
        const bool testLocation = location.startsWith(QLatin1String("broxtest"));
        const int colon = location.indexOf(QLatin1Char(':'));
        if (testLocation && colon >= 0)
            Kr::setSetting(QStringLiteral("custom_dataIp"), location.mid(colon + 1));
        // Account records can come repeatedly; the flag keeps the test-call item from being added
        // again with each one.
        if (testLocation && !m_localTestCallItem) {
            m_localTestCallItem = true;
            m_host.addLocalTestCallItem(QStringLiteral("TQ LOCAL TEST CALL"));
        }
        m_host.addFilesItemToHelpMenu();
    }
    m_host.setSupportVisible(m_host.currentSkin() != QLatin1String("pella"));
    m_calls.setAllowRecord(info.validated);
    emit SignalAccountValidation(info.validated, info.isHost);
    m_calls.updateCallControls();
    // Set for a refused account too: it says that a record has arrived, not that the account is
    // valid.
    m_accountInfoLoaded = true;
    m_host.refreshLogInfo();
}

void AccountController::SlotXpsPresenceEventLogin(const QString &clientId, const QString &location)
{
    const QString message = QStringLiteral("%1\n'%2'\n%3")
                                .arg(QCoreApplication::translate("tq4", "You are already logged in at:"), location, QCoreApplication::translate("tq4", "Log in from this location instead?"));
    // A second event while the question is open only brings it up to date.
    if (m_otherLocationBox) {
        m_otherLocationBox->setText(message);
        return;
    }
    QMessageBox box(QMessageBox::Question, QStringLiteral("TQ5"), message, QMessageBox::Yes | QMessageBox::No,
                    m_host.dialogParent());
    box.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    m_otherLocationBox = &box;
    const int answer = Kr::dialogSeam()->exec(&box);
    // Cleared before the answer is acted on, so that a login event set off by the signals below
    // opens a new question instead of changing the text of an answered one.
    m_otherLocationBox = nullptr;
    if (answer == QMessageBox::Yes) {
        KrLog::log(QStringLiteral("VoIP: Logging Me Out From %1 %2").arg(location, clientId), 0);
        QString here = locationDescription();
        const QString ip = m_signIn.publicIp();
        // The location reported combines what is known: with the setting "Office" and a public IP
        // it is the IP, a colon and "Office"; with only one of the two, that one alone.
        if (here.isEmpty())
            here = ip;
        else if (!ip.isEmpty())
            here = QStringLiteral("%1: %2").arg(ip, here);
        emit SignalPresenceLogin(here);
        m_calls.setVoipRegistered(true, true);
    } else {
        // Closing the box counts as No as well: this location then gives up its presence login and
        // its telephony registration.
        emit SignalPresenceClearLogin();
        m_calls.setVoipRegistered(false, false);
    }
}

void AccountController::OpenInOfflineMode()
{
    ShowOfflinePrompt(QCoreApplication::translate("tq4", "tq5 could not connect to the server.\n\nYou may be offline or blocked by a firewall or "
                         "content filter."),
                      false);
    // Sent even when the prompt above was held back by the guard or by a question already up.
    m_host.sendSceneCommand(QStringLiteral("{\"action\":\"showOffline\"}"));
}

void AccountController::ShowOfflinePrompt(const QString &text, bool force)
{
    // A question with a text is up already.
    if (!m_offlineBox || (!m_offlineBox->text().isEmpty() && !force))
        return;
    // A forced question neither checks the guard nor starts it, so it does not delay the next
    // unforced one.
    if (!force) {
        if (isOfflineGuardRunning())
            return;
        // The guard runs from the moment of asking, not from the answer: even a question answered
        // at once holds back unforced ones for the rest of the 20 seconds.
        m_offlineGuardUntil = m_clock.nowMs() + OfflineGuardMs;
    }
    KrLog::log(QStringLiteral("Gui: Offline Prompt: %1").arg(text), 0);
    QMessageBox *box = m_offlineBox;
    // Over the window in front (the login window while it shows): stacked beneath it, as a window
    // manager may keep the login window above the program's other windows, the modal box blocks
    // that window with its own buttons out of sight.
    QWidget *over = m_host.dialogParent();
    // setParent hides a visible widget, so a box on screen keeps its parent. The window flags are
    // passed along because setParent without them would turn the box into an embedded child
    // widget.
    if (over && over != box->parentWidget() && !box->isVisible())
        box->setParent(over, box->windowFlags());
    box->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    if (QWidget *window = box->parentWidget())
        box->setWindowIcon(window->windowIcon());
    box->setText(text);
    box->setInformativeText(QCoreApplication::translate("tq4", "Do you want to attempt to connect to the server again or enter offline mode?"));
    // The buttons must exist before they are renamed, as button() returns null for one not in the
    // set. Ok carries "Stay Offline" because its code equals StayOfflineButton; Escape acts as
    // Cancel and so means "Go Online".
    box->setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
    box->button(QMessageBox::Ok)->setText(QCoreApplication::translate("tq4", "Stay Offline"));
    box->button(QMessageBox::Cancel)->setText(QCoreApplication::translate("tq4", "Go Online"));
    box->setDefaultButton(QMessageBox::Ok);
    box->setIcon(QMessageBox::Information);
    box->setModal(true);
    Kr::dialogSeam()->notify(box);
}

void AccountController::hideOfflinePrompt()
{
    if (!m_offlineBox || m_offlineBox->text().isEmpty())
        return;
    m_offlineBox->hide();
    // Hiding a dialog does not emit finished, so SlotOfflineMessageBoxResult will not clear the
    // text; left in place, it would block later unforced prompts.
    m_offlineBox->setText(QString());
}

void AccountController::SlotOfflineMessageBoxResult(int button)
{
    if (button == StayOfflineButton) {
        emit SignalOfflineMode();
        m_host.enterOfflineMode();
        m_host.setWindowTitle(QStringLiteral("TQ %1").arg(ClientVersion()) + QCoreApplication::translate("tq4", " (Offline Mode)"));
        m_host.setClearWebCacheEnabled(false);
        m_offlineMode = true;
        KrLog::log(QStringLiteral("TQ5 is now open in Offline mode."), 3);
    }
    // Whatever the answer, the next prompt may show; Go Online leaves the attempt to the login window.
    if (m_offlineBox)
        m_offlineBox->setText(QString());
}

void AccountController::SlotActionLogout()
{
    m_signIn.showLoginButton();
    Kr::syncSettings();
    // The meeting is left before the account it runs under is forgotten.
    m_calls.leaveMeeting();
    m_signIn.clearStoredAccount();
    // Emptied before the signal, so that receivers asking for account() or isValidated() already
    // see nobody signed in.
    m_account = CAccountInfo();
    emit SignalAccountCleared();
    // The login window is shown last, after this call, or it would be hidden with the others.
    m_signIn.hideAllWindows();
    m_signIn.updateAutoLoginPage();
    m_signIn.showLoginWindow();
}

void AccountController::SlotAccountProfiles(const QList<QString> &names, int current, bool modified)
{
    QList<AccountProfileItem> items;
    // Unsaved changes replace the profile list by "Revert". Otherwise the names "Home" and
    // "Office" with current 1 give two entries with choices 0 and 1, the second marked as current.
    // The manage entry closes the menu in both cases.
    if (modified) {
        items << AccountProfileItem{QCoreApplication::translate("tq4", "Revert"), RevertAccountProfile, true, false};
    } else {
        // The index serves as the entry's choice and comes back through SlotAccountProfileTrigger
        // to selectAccountProfile, so the entries must keep the order of the names.
        for (int i = 0; i < names.size(); ++i)
            items << AccountProfileItem{names.at(i), i, false, i == current};
    }
    const QString manage = QCoreApplication::translate("tq4", "Manage Account Profiles");
    items << AccountProfileItem{manage, ManageAccountProfiles, true, false};
    m_host.setProfileMenu(items);
}

void AccountController::SlotAccountProfileTrigger(int choice)
{
    if (choice == ManageAccountProfiles)
        emit SignalPromptForAccountInfo();
    else
        m_signIn.selectAccountProfile(choice); // a profile's index, or RevertAccountProfile
}

#include "moc_accountcontroller.cpp"
