/*
 * Supplies the default answers behind the host interface. Skin questions go to the Skin functions,
 * preferences and server overrides to Kr's settings store, and error dialogs and links to Kr. The
 * telephony, sharing and main-window members do nothing or return an empty string, so a caller has
 * to accept an empty result as an ordinary answer.
 */
#include "service/xpshost.h"

#include "app/core/kr.h"
#include "app/core/skin.h"
#include "app/core/krlog.h"

QString XpsHost::currentSkin() { return Skin::currentSkin(); }
QString XpsHost::accountSkin() { return Skin::accountSkin(); }

QString XpsHost::brandName(const QString &skin)
{
    // With no Skin instance the skin id comes back unchanged, so the call also works before one
    // exists.
    return Skin::existing() ? Skin::existing()->brandName(skin) : skin;
}

QString XpsHost::clientVersion()
{
    // The client version from Kr is only the fallback handed to the settings lookup.
    return Kr::settingString(QStringLiteral("version"), Kr::clientVersion());
}

QString XpsHost::language() { return QStringLiteral("en"); }

bool XpsHost::isPhoneEnabled() { return Kr::settingBool(QStringLiteral("pref_enablePhone"), true); }
bool XpsHost::encryption() { return Kr::settingBool(QStringLiteral("pref_encryption"), false); }
bool XpsHost::autoRemote() { return Kr::settingBool(QStringLiteral("pref_autoRemote"), false); }
int XpsHost::updateLevel() { return Kr::settingInt(QStringLiteral("pref_miscUpdateLevel2"), 0); }

void XpsHost::setCustomWebServerUrl(const QString &url)
{
    Kr::setSetting(QStringLiteral("custom_webserver_url"), url);
}

void XpsHost::setTestServer(const QString &dns, const QString &ip, quint16 port)
{
    Kr::setSetting(QStringLiteral("custom_testserver_dns"), dns);
    Kr::setSetting(QStringLiteral("custom_testserver_ip"), ip);
    // An int holds the full quint16 range, so port 65535 is stored as 65535.
    Kr::setSetting(QStringLiteral("custom_testserver_port"), int(port));
}

void XpsHost::setFileServer(const QString &dns, const QString &ip, quint16 port)
{
    Kr::setSetting(QStringLiteral("custom_fileserver_dns"), dns);
    Kr::setSetting(QStringLiteral("custom_fileserver_ip"), ip);
    Kr::setSetting(QStringLiteral("custom_fileserver_port"), int(port));
}

void XpsHost::setServerVersions(const QString &, const QString &) {}
QString XpsHost::accessCode() { return QString(); }
QString XpsHost::sessionGuid() { return QString(); }
QString XpsHost::currentMicDevice() { return QString(); }
QString XpsHost::currentSpeakerDevice() { return QString(); }
void XpsHost::runInitialDialIfScheduled() {}
void XpsHost::setFeedbackUrls(const QString &, const QString &) {}
void XpsHost::setSuppressErrorMessages(bool) {}

void XpsHost::errorDialog(const QString &text) { Kr::errorDialog(text); }
void XpsHost::errorDialogOnce(const QString &text) { Kr::errorDialogOnce(text); }
void XpsHost::warnUnencrypted(const QString &text) { Kr::errorDialog(text); }
void XpsHost::importantNotice(const QString &text)
{
    // Only a log entry is written and no box opens, so with this default handleSessionGuid carries
    // on without waiting for the user.
    KrLog::log(QStringLiteral("Gui: Info Dialog: %1").arg(text), 3);
}
void XpsHost::openUrl(const QString &url) { Kr::shellOpen(url); }
