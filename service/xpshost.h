#pragma once
// XpsHost: what the web-service client needs from subsystems that are built after it
// (preferences, sharing client, telephony, main window, updater, dialogs, browser).
// Those subsystems install an implementation with Xps::setHost; the defaults answer from
// the settings store, the skins and Kr's dialogs, so the client works on its own and in tests.

#include <QtCore/QString>

class QWidget;

class XpsHost
{
public:
    virtual ~XpsHost() = default;

    // Skins and versions.
    virtual QString currentSkin();
    virtual QString accountSkin();
    virtual QString brandName(const QString &skin);
    virtual QString clientVersion();
    virtual QString language();

    // Preferences.
    virtual bool isPhoneEnabled();
    virtual bool encryption();
    virtual bool autoRemote();
    virtual int updateLevel();
    virtual void setCustomWebServerUrl(const QString &url);
    virtual void setTestServer(const QString &dns, const QString &ip, quint16 port);
    virtual void setFileServer(const QString &dns, const QString &ip, quint16 port);
    virtual void setServerVersions(const QString &minimum, const QString &recommended);

    // Sharing client and telephony.
    virtual QString accessCode();
    virtual QString sessionGuid();
    virtual QString currentMicDevice();
    virtual QString currentSpeakerDevice();

    // Main window.
    virtual void runInitialDialIfScheduled();
    virtual void setFeedbackUrls(const QString &feedback, const QString &survey);
    virtual void setSuppressErrorMessages(bool on);

    // Dialogs and the browser (Kr's dialogs and shell open by default).
    virtual void errorDialog(const QString &text);
    virtual void errorDialogOnce(const QString &text);
    // Account credentials are about to travel over plain http (an error dialog by default).
    virtual void warnUnencrypted(const QString &text);
    virtual void importantNotice(const QString &text);
    virtual void openUrl(const QString &url);
};
