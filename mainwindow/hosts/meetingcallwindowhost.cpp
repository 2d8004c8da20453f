/*
 * Gives the meeting-call code its access to the main window, the login window, the preferences,
 * the updater and the web service. These objects are held by pointers that may be null, so
 * requests to an absent one are dropped and questions about it answer false. Restoring the window
 * and keeping an access code also emit signals, which go out whether or not the widget concerned
 * exists.
 */
#include "mainwindow/hosts/meetingcallwindowhost.h"

#include "app/core/kr.h"
#include "app/core/krdialogseam.h"
#include "app/core/logwindow.h"
#include "app/core/pref.h"
#include "app/startup/options.h"
#include "panels/login/login.h"
#include "preferences/setup.h"
#include "preferences/updater/krupdater.h"
#include "service/xps.h"

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QMessageBox>

MeetingCallWindowHost::MeetingCallWindowHost(QWidget *window, Setup *setup, Xps *service, QObject *parent)
    : QObject(parent), m_window(window), m_setup(setup), m_service(service)
{
}

void MeetingCallWindowHost::setUpdater(KrUpdater *updater) { m_updater = updater; }

// A visible login window takes the dialogs, so that they do not open behind it; otherwise the main
// window does, and the result is null if that is gone.
QWidget *MeetingCallWindowHost::dialogParent() { return isLoginWindowVisible() ? m_login.data() : m_window.data(); }

bool MeetingCallWindowHost::isLoginWindowVisible() { return m_login && m_login->isVisible(); }

void MeetingCallWindowHost::raiseLoginWindow()
{
    if (!m_login)
        return;
    m_login->raise();
    m_login->activateWindow();
}

void MeetingCallWindowHost::restoreWindow()
{
    if (m_window) {
        // showNormal is kept to a minimised or hidden window, because it would also take a visible
        // maximised window out of that state.
        if (m_window->isMinimized() || !m_window->isVisible())
            m_window->showNormal();
        m_window->raise();
        m_window->activateWindow();
    }
    emit SignalRestoreWindow();
}

void MeetingCallWindowHost::refreshLogInfo() { LogWindow::refreshInfoLater(); }

bool MeetingCallWindowHost::isUpdateRequired()
{
    return m_updater && m_updater->isUpdateRequired();
}

bool MeetingCallWindowHost::isAccountValidated() { return Setup::currentAccount().validated; }

// Through its registration: the alias is stored scrambled, and the list shows the name itself.
QString MeetingCallWindowHost::accountAlias() { return Pref::getString(QStringLiteral("pref_acctAlias")); }

bool MeetingCallWindowHost::isPhoneEnabled() { return Setup::isPhoneEnabled(); }

bool MeetingCallWindowHost::startsMinimized()
{
    // The start option wins; the stored preference is read only when the option is not set, and
    // counts as false when absent.
    return Options::startMinimized() || Kr::settingBool(QStringLiteral("pref_startMinimized"), false);
}

void MeetingCallWindowHost::validateStoredAccount(const QString &autoconfig)
{
    if (m_setup)
        m_setup->validateStoredAccount(autoconfig);
}

QString MeetingCallWindowHost::webServerUrl() { return Setup::getWebServerUrlString(); }

void MeetingCallWindowHost::closeSession()
{
    if (m_service)
        m_service->closeSession(this);
}

void MeetingCallWindowHost::requestVoiceParticipants(const QString &accessCode)
{
    // An empty access code names no meeting, so no request is sent for it.
    if (m_service && !accessCode.isEmpty())
        m_service->getVoiceParticipants(accessCode, m_window);
}

void MeetingCallWindowHost::copyJoinLink(const QString &url)
{
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->setText(url);
}

// One box while it lasts, owned by the window; it goes by itself when the server answers again
// (the user may close it before).
void MeetingCallWindowHost::showServerSilent(bool silent)
{
    // The object name is the only record of an open box: no member holds it, and each call looks
    // it up among the window's children. A first call with true creates the box, a second finds it
    // and returns, and a call with false closes it.
    const QString name = QStringLiteral("notAnsweringBox");
    QMessageBox *open = m_window ? m_window->findChild<QMessageBox *>(name) : nullptr;
    if (!silent) {
        if (open)
            open->close();
        return;
    }
    if (open || !m_window)
        return;
    auto *box = new QMessageBox(QMessageBox::Warning, tr("Meeting Not Answering"),
                                tr("The meeting is not answering. What you send now reaches the others once it "
                                   "answers again."),
                                QMessageBox::Close, m_window);
    // Must be the same name the lookup uses, or repeated calls would stack up boxes.
    box->setObjectName(name);
    // Closing deletes the box, whether the user or the code closes it, so a later silence gets a
    // new one.
    box->setAttribute(Qt::WA_DeleteOnClose);
    // Non-modal, so the user can go on working in the meeting while it is shown.
    box->setModal(false);
    Kr::dialogSeam()->notify(box);
}

void MeetingCallWindowHost::keepJoinAccessCode(const QString &accessCode)
{
    // The cast gives null both for a missing login window and for a widget of another class; the
    // code then travels by the signal alone.
    if (auto *login = qobject_cast<KR::Login *>(m_login.data()))
        login->setAccessCode(accessCode);
    emit SignalJoinAccessCodeKept(accessCode);
}

#include "moc_meetingcallwindowhost.cpp"
