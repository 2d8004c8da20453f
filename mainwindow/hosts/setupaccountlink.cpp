#include "mainwindow/hosts/setupaccountlink.h"

#include "preferences/setup.h"

SetupAccountLink::SetupAccountLink(Setup *setup) : m_setup(setup) {}

// While held, choosing a profile starts no validation of its own (the dialog's QML-validation flag).
void SetupAccountLink::setHoldValidation(bool hold)
{
    if (m_setup)
        m_setup->setQmlValidation(hold);
}

bool SetupAccountLink::hasProfileForUser(const QString &userName) const
{
    return m_setup && m_setup->hasProfileForUserName(userName);
}

int SetupAccountLink::profileIndexOfUser(const QString &userName) const
{
    return m_setup ? m_setup->findProfileByUserName(userName) : -1;
}

void SetupAccountLink::selectAccountProfile(int index)
{
    if (m_setup)
        m_setup->selectAccountProfile(index);
}

int SetupAccountLink::currentProfileIndex() const { return m_setup ? m_setup->currentProfileIndex() : -1; }

// With several profiles on, the entered user's profile becomes the current one (no profile, or
// profiles off: nothing to choose).
void SetupAccountLink::ensureAccountProfile(const QString &userName)
{
    if (!m_setup)
        return;
    const int index = m_setup->findProfileByUserName(userName);
    if (index >= 0 && index != m_setup->currentProfileIndex())
        m_setup->selectAccountProfile(index);
}

void SetupAccountLink::setCustomWebServerUrl(const QString &url)
{
    if (m_setup)
        m_setup->setCustomWebServerUrl(url);
}

void SetupAccountLink::validateAccount()
{
    if (m_setup)
        m_setup->SlotValidateAccount();
}

void SetupAccountLink::clearAccount()
{
    if (m_setup)
        m_setup->SlotClearAccount();
}

// The dialog refreshes its account controls from each validation answer itself.
void SetupAccountLink::updateAccountControls() {}
