#include "qmlui/data/kraccountinfo.h"

#include "app/core/kr.h"
#include "app/core/pref.h"
#include "app/core/skin.h"
#include "qmlui/data/kraccountsetuplink.h"
#include "qmlui/data/krscene.h"
#include "qmlui/data/krservicelink.h"

namespace KR {

KrAccountInfo::KrAccountInfo(QObject *parent) : QObject(parent)
{
    if (!sceneHost())
        return;
    connect(KrScene::instance(), &KrScene::SignalAccountInfoBeforeValidation, this,
            &KrAccountInfo::SlotInfoLoadedBeforeValidation);
    connect(KrScene::instance(), &KrScene::SignalValidateFail, this, &KrAccountInfo::SlotValidateFailed);
    connect(KrScene::instance(), &KrScene::SignalValidateSuccess, this, &KrAccountInfo::SlotValidateSuccess);
    connect(KrScene::instance(), &KrScene::SignalAccountInfoClearFailSwitch, this,
            &KrAccountInfo::SlotProfileSwitchValidateFail);
}

CAccountInfo KrAccountInfo::serviceAccount() const
{
    KrServiceLink *x = sceneAccountHost() ? sceneAccountHost()->service() : nullptr;
    return x ? x->account() : CAccountInfo();
}

bool KrAccountInfo::skinAllowsWhiteboard()
{
    const Skin *skin = Skin::existing();
    return skin && (skin->current().flag(10) || skin->current().flag(11));
}

void KrAccountInfo::setDisplayName(const QString &name)
{
    if (name.isEmpty())
        return;
    Pref::set(QStringLiteral("pref_acctAlias"), name, true, 0);
    m_account.fixedAlias = name;
}

bool KrAccountInfo::canWb() const
{
    return skinAllowsWhiteboard() || serviceAccount().wb
        || (sceneSharingHost() && sceneSharingHost()->whiteboardAllowed());
}

void KrAccountInfo::setCanWb(bool allowed)
{
    if (!sceneSharingHost())
        return;
    const bool before = canWb();
    sceneSharingHost()->setWhiteboardAllowed(allowed);
    // The scene's bindings follow the property only when it says it changed.
    if (canWb() != before)
        emit canWbChanged();
}

void KrAccountInfo::setCanWhiteboard(bool allowed)
{
    if (allowed == m_wbRight)
        return;
    m_wbRight = allowed;
    emit canWbChanged();
}

void KrAccountInfo::applyAuthServer()
{
    if (KrAccountSetupLink *setup = sceneAccountHost() ? sceneAccountHost()->setup() : nullptr)
        setup->setCustomWebServerUrl(m_enteredServer);
}

void KrAccountInfo::validateAccount()
{
    KrAccountSetupLink *setup = sceneAccountHost() ? sceneAccountHost()->setup() : nullptr;
    if (!setup)
        return;
    setup->setHoldValidation(true);
    if (setup->hasProfileForUser(m_enteredUserName))
        setup->selectAccountProfile(setup->profileIndexOfUser(m_enteredUserName));
    else
        Pref::set(QStringLiteral("pref_acctUsername"), m_enteredUserName, true, -1);
    setup->setCustomWebServerUrl(m_enteredServer);
    setup->ensureAccountProfile(m_enteredUserName);
    // Stored the way its registration says; unregistered, it goes to the secret store (scrambled
    // only where none runs), never in plain text.
    Pref::set(QStringLiteral("pref_acctPassword"), m_enteredPassword, true, -1, true);
    setup->setHoldValidation(false);
    setup->validateAccount();
}

void KrAccountInfo::clearAccount()
{
    if (KrAccountSetupLink *setup = sceneAccountHost() ? sceneAccountHost()->setup() : nullptr)
        setup->clearAccount();
    emit clearInfo();
}

void KrAccountInfo::logout()
{
    if (sceneAccountHost())
        sceneAccountHost()->actionLogout();
}

void KrAccountInfo::showJoinMeeting()
{
    if (sceneAccountHost())
        sceneAccountHost()->showJoinMeeting();
}

bool KrAccountInfo::isTQAccount() { return Skin::accountSkin() == QLatin1String("tq"); }
bool KrAccountInfo::isHVKAccount() { return Skin::accountSkin() == QLatin1String("hvk"); }
QString KrAccountInfo::installedUserType() { return Skin::installModeName(); }

void KrAccountInfo::SlotInfoLoadedBeforeValidation()
{
    m_account = serviceAccount();
    emit infoUpdatedBeforeValidate();
}

void KrAccountInfo::SlotValidateSuccess()
{
    if (sceneHost()) {
        sceneAccountHost()->closeLogin();
        sceneHost()->showAllWindows();
    }
    m_validated = true;
    m_account = serviceAccount();
    emit validateSuccess();
    setCanWhiteboard(skinAllowsWhiteboard() || m_account.ge);
}

void KrAccountInfo::SlotValidateFailed()
{
    m_validated = false;
    emit validateFail();
    setCanWhiteboard(false);
    if (KrAccountSetupLink *setup = sceneAccountHost() ? sceneAccountHost()->setup() : nullptr)
        setup->updateAccountControls();
}

void KrAccountInfo::SlotProfileSwitchValidateFail()
{
    const QVariantList profiles = Kr::settingValue(QStringLiteral("_accountProfiles")).toList();
    KrAccountSetupLink *setup = sceneAccountHost() ? sceneAccountHost()->setup() : nullptr;
    const int index = setup ? setup->currentProfileIndex() : -1;
    QString user, password, server;
    if (index >= 0 && index < profiles.size()) {
        const QVariantMap map = profiles.at(index).toMap();
        user = map.value(QStringLiteral("username")).toString();
        password = map.value(QStringLiteral("password")).toString();
        server = map.value(QStringLiteral("server")).toString();
    }
    m_account.username = user;
    m_account.password = password;
    if (!server.isEmpty())
        m_account.server = server;
    emit infoUpdatedBeforeValidate();
}

} // namespace KR

#include "moc_kraccountinfo.cpp"
