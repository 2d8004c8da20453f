#include "preferences/setup.h"

#include "app/core/kr.h"
#include "app/core/krwin.h"
#include "app/core/pref.h"
#include "app/core/random.h"
#include "app/core/skin.h"
#include "service/proxylogindialog.h"
#include "service/xps.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QUuid>

namespace {

const char kShortcutName[] = "TQ5";
const char kLegacyShortcutName[] = "TQ4";
const char kProtocol[] = "corvaview";
const char kProtocolDescription[] = "CorvaView Dialer";

// Host names of the service; each can be changed through its setting. The file and test servers
// have the defaults the web-service client reads them with.
const char kFileServerHost[] = "files.dunmere.com";
const char kTestServerHost[] = "ds.dunmere.com";
const char kVoiceServerHost[] = "voice.dunmere.com";
const char kCalleridLookup[] = "http://lookup.dunmere.com/?number=%1";
const char kCrashEmail[] = "crash@dunmere.com";

QString g_programPath;

QString key(const char *k) { return QString::fromLatin1(k); }

int setIfDifferent(const char *k, const QVariant &value, const QVariant &def)
{
    if (Kr::settingValue(key(k), def, false) == value)
        return 1;
    return int(Kr::setSetting(key(k), value));
}

} // namespace

Setup::Setup(QObject *parent) : QObject(parent) { registerPreferences(); }

Setup::~Setup() { delete m_proxyLogin; }

void Setup::SlotPromptForCredentials()
{
    // Connections that run into the same 407 while the user is typing do not open a second prompt.
    if (!m_promptLock.tryLock())
        return;
    if (!m_proxyLogin)
        m_proxyLogin = new ProxyLoginDialog(qobject_cast<QWidget *>(parent()));
    const bool saved = m_proxyLogin->ask(QString(), QString()) == 1;
    const QString user = m_proxyLogin->userName();
    const QString password = m_proxyLogin->password();
    m_promptLock.unlock();
    if (saved)
        emit SignalPromptHasNewCredentials(user, password);
}

void Setup::registerPreferences()
{
    // First start: mark the proxy mode as never chosen.
    if (Kr::settingInt(key("pref_proxyConfig"), 999) == 999)
        Kr::setSetting(key("pref_proxyConfig"), QStringLiteral("-1"));

    const auto add = [](const char *k, const QVariant &def) { Pref::add(key(k), def); };
    const auto addScrambled = [](const char *k, const QVariant &def) { Pref::addScrambled(key(k), def); };

    addScrambled("pref_acctEMail", QString());
    add("pref_voipTcp", true);
    add("pref_voipServerAddress_Tq5", key(kVoiceServerHost));
    addScrambled("pref_voipCallerid", QString());
    add("custom_debug", false);
    add("custom_debug_console", false);
    add("custom_debug_to_log", false);
    add("pref_crashReport2", 1);
    add("pref_crashEmail", key(kCrashEmail));
    add("pref_crashFile", 1);
    add("tq5_pref_dockPostition", 5);
    add("custom_colorTolerance", 0);
    add("pref_useHighQuality", true);
    add("pref_useGoodQuality", true);
    add("pref_useMediumQuality", true);
    add("pref_useLowQuality", true);
    add("pref_miscUpdateLevel2", 1);
    add("pref_miscLogLevel", 99);
    add("pref_watchdog", 0);
    add("pref_calleridLookupUrl", key(kCalleridLookup));
    add("pref_quickAccessUrl", QString());
    add("pref_startMinimized", false);
    add("pref_closeOption", 1);
    add("pref_closeAsk", true);
    add("pref_autoShare_tq5", false);
    add("pref_encryption", false);
    add("pref_autoShareRecordings_tq5", Skin::installSkin() == QLatin1String("hvk"));
    add("pref_privChatMix", true);
    add("pref_saveLogs", false);
    addScrambled("pref_acctUsername", QString());
    addScrambled("pref_acctPassword", QString());
    add("custom_webserver_url", QString(QStringLiteral("https://") + Skin::serviceWebHost()));
    addScrambled("pref_acctFirstname", QString());
    addScrambled("pref_acctLastname", QString());
    addScrambled("pref_acctAlias", QStringLiteral("Guest"));
    addScrambled("pref_acctCompany", QString());
    addScrambled("pref_acctTitle", QString());
    addScrambled("pref_acctPhone", QString());
    addScrambled("pref_locationDescription", QString());
    add("pref_voipRegister", true);
    add("pref_proxyConfig", 0);
    add("pref_proxyHttpAddress", QString());
    add("pref_proxyHttpPort", 0);
    add("pref_proxyHttpsAddress", QString());
    add("pref_proxyHttpsPort", 0);
    add("pref_voipPort", 0);
    add("pref_networkSpeedIndex", 0);
    add("pref_location", QString());
    addScrambled("pref_locationId", 0);
    add("pref_locationDesc", QString());
    add("pref_locationForce", false);

    // Shortcuts are offered by default to hosts and to brands that ask for them.
    const bool linkDefault = Skin::instance()->current().flag(3) || Skin::isHostInstall();
    add("pref_link_autoStart", false);
    add("pref_link_autoDesktop2", linkDefault);
    add("pref_link_autoPrograms", linkDefault);

    // Every installation identifies itself to the service with a GUID and a key made on first start.
    if (Kr::scrambledSettingString(key("pref_loginGuid"), QString()).isEmpty())
        Kr::setScrambledSetting(key("pref_loginGuid"), QUuid::createUuid().toString());
    if (Kr::settingInt(key("pref_loginKey"), 0) == 0)
        Kr::setSetting(key("pref_loginKey"), quint64(Random::next()));
    // Until the web-service client has both, every request fails.
    Xps::instance()->setLoginKey(loginKey());
    Xps::instance()->setLocationKey(loginGuid());
}

int Setup::loginKey() { return Kr::settingInt(key("pref_loginKey"), -1); }

QString Setup::loginGuid() { return Kr::scrambledSettingString(key("pref_loginGuid"), QString()); }

QUrl Setup::getWebServerUrl()
{
    // One rule for the preferences and the web-service client, which reads it at construction.
    return Xps::configuredWebServerUrl();
}

void Setup::setCustomWebServerUrl(const QString &url)
{
    const QString text = url.trimmed();
    Kr::setSettingString(key("custom_webserver_url"), text);
    Kr::setSettingString(key("custom_webserver_dns"), text.isEmpty() ? QString() : Kr::normalizeUrl(text).host());
    if (Pref *p = Pref::find(key("custom_webserver_url")))
        p->reloadWidget();
    Xps::instance()->setWebServerUrl(getWebServerUrl());
}

bool Setup::isPhoneEnabled() { return Kr::settingBool(key("pref_enablePhone"), true, false); }

bool Setup::encryption() { return Pref::getBool(key("pref_encryption")); }

QString Setup::fileServerDns() { return Kr::settingString(key("custom_fileserver_dns"), key(kFileServerHost)); }
QString Setup::fileServerIp() { return Kr::settingString(key("custom_fileserver_ip")); }
int Setup::fileServerPort() { return Kr::settingInt(key("custom_fileserver_port"), 80); }
QString Setup::testServerDns() { return Kr::settingString(key("custom_testserver_dns"), key(kTestServerHost)); }
QString Setup::testServerIp() { return Kr::settingString(key("custom_testserver_ip")); }
int Setup::testServerPort() { return Kr::settingInt(key("custom_testserver_port"), 443); }

int Setup::setFileServerDns(const QString &dns) { return setIfDifferent("custom_fileserver_dns", dns, key(kFileServerHost)); }
int Setup::setFileServerIp(const QString &ip) { return setIfDifferent("custom_fileserver_ip", ip, QString()); }
int Setup::setFileServerPort(int port) { return setIfDifferent("custom_fileserver_port", port, 80); }
int Setup::setTestServerDns(const QString &dns) { return setIfDifferent("custom_testserver_dns", dns, key(kTestServerHost)); }
int Setup::setTestServerIp(const QString &ip) { return setIfDifferent("custom_testserver_ip", ip, QString()); }
int Setup::setTestServerPort(int port) { return setIfDifferent("custom_testserver_port", port, 443); }

QString Setup::programPath()
{
    return g_programPath.isEmpty() ? QCoreApplication::applicationFilePath() : g_programPath;
}

void Setup::setProgramPath(const QString &path) { g_programPath = path; }

void Setup::applyShortcutLinks()
{
    const QString program = programPath();
    const QString name = key(kShortcutName);
    KrWin::setStartupLink(name, program, Pref::getBool(key("pref_link_autoStart"), false));
    KrWin::setDesktopLink(name, program, Pref::getBool(key("pref_link_autoDesktop2"), false), false);
    KrWin::setProgramsLink(name, program, Pref::getBool(key("pref_link_autoPrograms"), false));
    KrWin::registerProtocol(key(kProtocol), key(kProtocolDescription), program);
}

void Setup::removeLegacyShortcuts()
{
    const QString program = programPath();
    const QString name = key(kLegacyShortcutName);
    KrWin::setStartupLink(name, program, false);
    KrWin::setDesktopLink(name, program, false, false);
    KrWin::setDesktopLink(name, program, false, true);
    KrWin::setProgramsLink(name, program, false);
    KrWin::unregisterProtocol(key(kProtocol));
}
