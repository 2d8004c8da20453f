#include "mainwindow/hosts/meetingcallwindowhost.h"

#include "app/core/kr.h"
#include "app/core/logwindow.h"
#include "app/core/pref.h"
#include "app/startup/options.h"
#include "preferences/setup.h"
#include "preferences/updater/krupdater.h"
#include "service/xps.h"

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>

MeetingCallWindowHost::MeetingCallWindowHost(QWidget *window, Setup *setup, QObject *parent)
    : QObject(parent), m_window(window), m_setup(setup)
{
}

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
    return m_updaterStarted && KrUpdater::instance()->isUpdateRequired();
}

bool MeetingCallWindowHost::isAccountValidated() { return Setup::currentAccount().validated; }

// Through its registration: the alias is stored scrambled, and the list shows the name itself.
QString MeetingCallWindowHost::accountAlias() { return Pref::getString(QStringLiteral("pref_acctAlias")); }

bool MeetingCallWindowHost::isPhoneEnabled() { return Setup::isPhoneEnabled(); }

bool MeetingCallWindowHost::startsMinimized()
{
    return Options::startMinimized() || Kr::settingBool(QStringLiteral("pref_startMinimized"), false);
}

void MeetingCallWindowHost::validateStoredAccount(const QString &autoconfig)
{
    if (m_setup)
        m_setup->validateStoredAccount(autoconfig);
}

QString MeetingCallWindowHost::webServerUrl() { return Setup::getWebServerUrlString(); }

void MeetingCallWindowHost::closeSession() { Xps::instance()->closeSession(this); }

void MeetingCallWindowHost::requestVoiceParticipants(const QString &accessCode)
{
    if (!accessCode.isEmpty())
        Xps::instance()->getVoiceParticipants(accessCode, m_window);
}

void MeetingCallWindowHost::copyJoinLink(const QString &url)
{
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->setText(url);
}

#include "moc_meetingcallwindowhost.cpp"
