/*
 * Passes the scene's account requests to the preferences dialog, held by a QPointer because it may
 * be destroyed before this link. After that, actions do nothing and queries answer false or -1.
 */
#include "mainwindow/hosts/sceneaccountsetuplink.h"

#include "preferences/setup.h"

SceneAccountSetupLink::SceneAccountSetupLink(Setup &setup) : m_setup(&setup) {}

void SceneAccountSetupLink::setHoldValidation(bool hold)
{
    // The hold has to be set before selectAccountProfile if choosing a profile is not to start a
    // validation.
    if (m_setup)
        m_setup->setQmlValidation(hold);
}

bool SceneAccountSetupLink::hasProfileForUser(const QString &userName) const
{
    return m_setup && m_setup->hasProfileForUserName(userName);
}

int SceneAccountSetupLink::profileIndexOfUser(const QString &userName) const
{
    // Gives -1 when the dialog is gone, so check before using the result as an index.
    return m_setup ? m_setup->findProfileByUserName(userName) : -1;
}

void SceneAccountSetupLink::selectAccountProfile(int index)
{
    if (m_setup)
        m_setup->selectAccountProfile(index);
}

int SceneAccountSetupLink::currentProfileIndex() const { return m_setup ? m_setup->currentProfileIndex() : -1; }

void SceneAccountSetupLink::ensureAccountProfile(const QString &userName)
{
    // Works by saving the current profile under this name, without first checking
    // hasProfileForUser.
    if (m_setup)
        m_setup->saveCurrentProfile(userName);
}

void SceneAccountSetupLink::setCustomWebServerUrl(const QString &url)
{
    if (m_setup)
        m_setup->setCustomWebServerUrl(url);
}

void SceneAccountSetupLink::validateAccount()
{
    // Starts nothing while the validation is held.
    if (m_setup)
        m_setup->SlotValidateAccount();
}

void SceneAccountSetupLink::clearAccount()
{
    if (m_setup)
        m_setup->SlotClearAccount();
}
