// The main window's meeting and recording actions; SessionsWindowHost does the work.

#include "mainwindow/hosts/sessionswindowhost.h"
#include "mainwindow/tq4.h"

#include "app/core/kr.h"
#include "platform/krresult.h"

void tq4::setSessions(SessionsWindowHost *sessions) { m_sessions = sessions; }

void tq4::SlotActionHostSession()
{
    if (m_sessions)
        m_sessions->actionHostSession();
}

void tq4::SlotActionInvite()
{
    if (m_sessions)
        m_sessions->actionInvite();
}

void tq4::SlotActionAddSession()
{
    if (m_sessions)
        m_sessions->actionAddSession();
}

long tq4::SlotEditPlannedSession(CPlannedSession &session, QWidget *parent)
{
    return m_sessions ? m_sessions->editPlannedSession(session, parent) : KR_E_FAIL;
}

void tq4::SlotGuestPrompt()
{
    if (m_sessions)
        m_sessions->runGuestPrompt();
}

void tq4::showInviteWizard(const QString &accessCode, const QString &text)
{
    if (m_sessions)
        m_sessions->showInviteWizard(accessCode, text);
}

void tq4::SlotActionRecordings(bool)
{
    if (m_sessions)
        m_sessions->actionRecordings();
}

void tq4::SlotXpsRecorderCommandTimeOut()
{
    if (!IsConnectedCall())
        return;
    Kr::errorDialog(QStringLiteral("E2010502: ")
                        + tr("Could not start/stop the recording.\r\nInformation Code: The operation timed out."),
                    errorParent());
}
