#pragma once
// IDiagnosticsHost: what the diagnostics controller needs from the window itself: the values of
// the system-information text, the translation loader, the skin-dependent actions, the web pages
// and outside tools, the call-information and shortcut dialogs. Its tools (log window, updater,
// About dialog) are IDiagnosticsToolsHost, the help hints and panels IDiagnosticsHelpHost. The
// hub's adaptor (hosts/diagnosticswindowhost.h) answers all three; tests answer them with a
// recorder.
//
// Threads: GUI thread only.

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <optional>

// Every value the system-information text shows, read in one go so the text is built from a
// single consistent picture (and tests can hand in a fixed one).
struct SystemInformation
{
    // --- the current call; shown only while one runs ---
    bool inCall = false;
    QString accessCode;
    QString meetingGuid;
    QString dataServer;
    int dataPort = 0;
    QString voiceServer;
    QString dns;
    QString nat;
    QString ip2;
    QString clientGuid;
    QString callGuid;
    std::optional<QString> dataProxy; // without credentials
    // --- general ---
    QString locationId;
    QString accountTypeText;
    QString accountBrand, accountMode;
    QString installBrand, installMode;
    QString version;
    QString os;
    QString memory;
    int dpi = 0;
    bool premium = false;
    QString username;
    int logLevel = 0;
    QString path;
    QString options;
    bool offline = false;
    // --- network ---
    QString serverDescription, serverName;
    QString fileServer, webServer, testServer;
    QString voipServer;
    int speedIndex = 0;
    qint64 uploadKbps = 0;
    QString publicIp;
    QStringList privateIps;
    bool sslAvailable = false;
    int proxyMode = 0;
    std::optional<QString> httpsProxy; // without credentials
    std::optional<QString> httpProxy;
    // --- audio; shown once the window's deferred start has run ---
    bool audioReady = false;
    QString input, output, inputSP, outputSP, ring;
    QStringList mics, speakers;
    int outLatency = 0;
    // --- presentation ---
    bool canPresent = false, driverAvailable = false, driverPermitted = false, driverInstalled = false;
};

class IDiagnosticsHost
{
public:
    virtual ~IDiagnosticsHost() = default;

    virtual SystemInformation systemInformation() = 0;
    virtual void log(const QString &text, int level) = 0;

    // --- Languages: loads the translation, then every window and the scene are translated again ---
    virtual void loadTranslation(const QString &code) = 0;
    virtual void retranslateAll() = 0;

    // --- Skin ---
    virtual bool isPhoneEnabled() = 0;
    virtual void updateSpeakerPhoneAction() = 0;
    virtual void setPhoneActionVisible(bool visible) = 0;
    virtual bool isPhonePanelFloating() = 0;
    virtual void putAwayPhonePanel() = 0;
    virtual QString accountSkin() = 0;
    virtual void setAccountSetupTabShown(bool shown) = 0;
    virtual void setHandRaiseActionVisible(bool visible) = 0;
    virtual void updateCallControls() = 0;

    // --- Web pages and outside tools ---
    // The web service's base address, without a trailing slash.
    virtual QString webServerBaseUrl() = 0;
    virtual QString clientVersion() = 0;
    virtual QString osName() = 0;
    // Each answers false when nothing could be started (no browser, no tool installed).
    virtual bool openUrl(const QString &url) = 0;
    virtual bool openSystemInformationTool() = 0;
    // An information box over the window, run to its end: the text, then, when not empty, the
    // details as preformatted lines.
    virtual void showNotice(const QString &title, const QString &text, const QString &details) = 0;

    // --- Dialogs: the call information (made once, kept) and the shortcut dialog (run modally) ---
    virtual void showCallInfoDialog() = 0;
    // Hides it when it exists (the call ended).
    virtual void hideCallInfoDialog() = 0;
    virtual void runShortcutDialog() = 0;
};
