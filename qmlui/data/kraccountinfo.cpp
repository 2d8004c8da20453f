/*
 * Carries account data between the scene, the preferences dialog and the web service. The user's
 * entries wait in the m_entered fields, apart from m_account, until validateAccount hands them to
 * the account page. Outcomes arrive as KrScene signals, whose slots update the state kept here and
 * emit this object's own signals for the scene. Most methods need the scene that start sets, while
 * the host's parts are looked up on each call because they may be null.
 */
#include "qmlui/data/kraccountinfo.h"

#include "app/core/kr.h"
#include "app/core/pref.h"
#include "app/core/skin.h"
#include "qmlui/data/kraccountsetuplink.h"
#include "qmlui/data/krscene.h"
#include "qmlui/data/krservicelink.h"

namespace KR {

// m_scene stays null here until classBegin finds the engine's scene.
KrAccountInfo::KrAccountInfo(QObject *parent) : QObject(parent)
{
}

KrAccountInfo::KrAccountInfo(KrScene *scene, QObject *parent) : QObject(parent)
{
    start(scene);
}

void KrAccountInfo::classBegin()
{
    // An object that already has its scene must not start twice, or each signal would be connected
    // twice and its slot run twice.
    if (!m_scene)
        start(KrScene::of(this));
}

void KrAccountInfo::start(KrScene *scene)
{
    m_scene = scene;
    // The signals are connected only if a host is already installed at this point; nothing here
    // connects them later.
    if (!m_scene->host())
        return;
    connect(m_scene, &KrScene::SignalAccountInfoBeforeValidation, this,
            &KrAccountInfo::SlotInfoLoadedBeforeValidation);
    connect(m_scene, &KrScene::SignalValidateFail, this, &KrAccountInfo::SlotValidateFailed);
    connect(m_scene, &KrScene::SignalValidateSuccess, this, &KrAccountInfo::SlotValidateSuccess);
    connect(m_scene, &KrScene::SignalAccountInfoClearFailSwitch, this,
            &KrAccountInfo::SlotProfileSwitchValidateFail);
}

CAccountInfo KrAccountInfo::serviceAccount() const
{
    KrServiceLink *x = m_scene->accountHost() ? m_scene->accountHost()->service() : nullptr;
    // Without a host or service the caller gets a default record, so its fields can be read
    // without a check.
    return x ? x->account() : CAccountInfo();
}

bool KrAccountInfo::skinAllowsWhiteboard() const
{
    return m_scene && m_scene->accountHost() && m_scene->accountHost()->skinAllowsWhiteboard();
}

void KrAccountInfo::setDisplayName(const QString &name)
{
    // An empty name is ignored and the stored alias stays.
    if (name.isEmpty())
        return;
    Pref::set(QStringLiteral("pref_acctAlias"), name, true, 0);
    m_account.fixedAlias = name;
}

bool KrAccountInfo::canWb() const
{
    // Any one of the three sources is enough, so withdrawing the sharing host's permission does
    // not always turn the whiteboard off.
    return skinAllowsWhiteboard() || serviceAccount().wb
        || (m_scene->sharingHost() && m_scene->sharingHost()->whiteboardAllowed());
}

void KrAccountInfo::setCanWb(bool allowed)
{
    if (!m_scene->sharingHost())
        return;
    // Compares the combined answer, not the argument: if the skin grants the whiteboard, passing
    // false leaves canWb() true and no signal is sent.
    const bool before = canWb();
    m_scene->sharingHost()->setWhiteboardAllowed(allowed);
    // The scene's bindings follow the property only when it says it changed.
    if (canWb() != before)
        emit canWbChanged();
}

void KrAccountInfo::setCanWhiteboard(bool allowed)
{
    if (allowed == m_wbRight)
        return;
    // Kept only to drop repeated values; canWb() works out its answer from its own sources.
    m_wbRight = allowed;
    emit canWbChanged();
}

void KrAccountInfo::applyAuthServer()
{
    if (KrAccountSetupLink *setup = m_scene->accountHost() ? m_scene->accountHost()->setup() : nullptr)
        setup->setCustomWebServerUrl(m_enteredServer);
}

void KrAccountInfo::validateAccount()
{
    KrAccountSetupLink *setup = m_scene->accountHost() ? m_scene->accountHost()->setup() : nullptr;
    if (!setup)
        return;
    // The hold spans all the writes below, so the account is not validated with a mix of old and
    // new entries. It has to be released before validateAccount.
    setup->setHoldValidation(true);
    if (setup->hasProfileForUser(m_enteredUserName))
        setup->selectAccountProfile(setup->profileIndexOfUser(m_enteredUserName));
    else
        Pref::set(QStringLiteral("pref_acctUsername"), m_enteredUserName, true, -1);
    // Server and password are written after the profile is chosen, so the entered values come
    // last.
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
    if (KrAccountSetupLink *setup = m_scene->accountHost() ? m_scene->accountHost()->setup() : nullptr)
        setup->clearAccount();
    // Sent even when there is no account page to clear.
    emit clearInfo();
}

void KrAccountInfo::logout()
{
    if (m_scene->accountHost())
        m_scene->accountHost()->actionLogout();
}

void KrAccountInfo::showJoinMeeting()
{
    if (m_scene->accountHost())
        m_scene->accountHost()->showJoinMeeting();
}

bool KrAccountInfo::isTQAccount() { return Skin::accountSkin() == QLatin1String("tq"); }
bool KrAccountInfo::isHVKAccount() { return Skin::accountSkin() == QLatin1String("hvk"); }
QString KrAccountInfo::installedUserType() { return Skin::installModeName(); }

void KrAccountInfo::SlotInfoLoadedBeforeValidation()
{
    // Refreshes the copy before the signal, so handlers read the loaded account; m_validated is
    // left as it was.
    m_account = serviceAccount();
    emit infoUpdatedBeforeValidate();
}

void KrAccountInfo::SlotValidateSuccess()
{
    // The account host is installed together with the main host, so one check covers both.
    if (m_scene->host()) {
        m_scene->accountHost()->closeLogin();
        m_scene->host()->showAllWindows();
    }
    // The flag and the copy are set before the signal, because handlers may read them at once.
    m_validated = true;
    m_account = serviceAccount();
    emit validateSuccess();
    setCanWhiteboard(skinAllowsWhiteboard() || m_account.ge);
}

void KrAccountInfo::SlotValidateFailed()
{
    // Only the flag and the whiteboard right are withdrawn; m_account keeps its last contents.
    m_validated = false;
    emit validateFail();
    setCanWhiteboard(false);
    if (KrAccountSetupLink *setup = m_scene->accountHost() ? m_scene->accountHost()->setup() : nullptr)
        setup->updateAccountControls();
}

void KrAccountInfo::SlotProfileSwitchValidateFail()
{
    const QVariantList profiles = Kr::settingValue(QStringLiteral("_accountProfiles")).toList();
    KrAccountSetupLink *setup = m_scene->accountHost() ? m_scene->accountHost()->setup() : nullptr;
    const int index = setup ? setup->currentProfileIndex() : -1;
    QString user, password, server;
    // Without a valid index, such as -1 or 2 with two profiles, the name and password stay empty
    // and so clear the copy.
    if (index >= 0 && index < profiles.size()) {
        const QVariantMap map = profiles.at(index).toMap();
        user = map.value(QStringLiteral("username")).toString();
        password = map.value(QStringLiteral("password")).toString();
        server = map.value(QStringLiteral("server")).toString();
    }
    m_account.username = user;
    m_account.password = password;
    // Unlike the name and password, a missing server leaves the previous one in place.
    if (!server.isEmpty())
        m_account.server = server;
    emit infoUpdatedBeforeValidate();
}

} // namespace KR

#include "moc_kraccountinfo.cpp"
