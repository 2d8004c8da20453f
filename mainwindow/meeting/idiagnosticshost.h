#pragma once
// IDiagnosticsHost: what the diagnostics controller needs from the window and its neighbours:
// the values of the system-information text, the log window, the updater, the translation
// loader, the skin-dependent actions and the About dialog. The hub's adaptor
// (hosts/diagnosticswindowhost.h) answers it; tests answer it with a recorder.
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

    // --- Log window ---
    virtual bool hasLogWindow() = 0;
    virtual void showLogWindow() = 0;
    virtual void uploadLogs(const QString &folder, const QString &fileName, const QString &comment) = 0;
    virtual void uploadCrashLogs(const QStringList &files) = 0;

    // --- Updater; the modifier keys as the window's event filter saw them ---
    virtual bool hasUpdater() = 0;
    virtual bool shiftDown() = 0;
    virtual bool ctrlDown() = 0;
    virtual void forceUpdate() = 0; // clears the Shift state
    virtual void checkAsVersion() = 0;
    virtual void checkForUpdate(bool prompt) = 0;

    // --- Languages: loads the translation, then every window and the scene are translated again ---
    virtual void loadTranslation(const QString &code) = 0;
    virtual void retranslateAll() = 0;

    // --- Help hints ---
    virtual bool isNotGuestAccount() = 0;
    // The data call is connected (with the data feature) or a voice call is active.
    virtual bool isCallConnected() = 0;
    virtual int counter(const QString &key) = 0;
    virtual void setCounter(const QString &key, int value) = 0;
    virtual void showParticipantListHint() = 0;
    virtual void hideHint() = 0;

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

    // --- About dialog: crash reports ---
    virtual bool hasAboutDialog() = 0;
    virtual void startCrashSend() = 0;

    // --- About dialog: the one packet capture of the client, whoever asks for it ---
    // The capture library can be loaded.
    virtual bool isPacketCaptureAvailable() = 0;
    virtual void captureDetect() = 0;
    virtual void captureStart() = 0;
    // The About dialog reports the start as failed (its SignalPacketCaptureStartFailed).
    virtual void captureStartFailed() = 0;
    virtual void captureStop() = 0;
    virtual void captureSend() = 0;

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

    // --- Feedback panel ---
    // The feedback view takes the title and loads the address; the session facade keeps the title.
    virtual void loadFeedbackPanel(const QString &title, const QString &url) = 0;
    virtual void hideUndockedFeedbackPanel() = 0;
    // The feedback address of the current meeting; empty when it has none.
    virtual QString meetingFeedbackUrl() = 0;
    virtual void showFeedbackPanel() = 0;
    // The session facade keeps the feedback panel's height (and tells the scene).
    virtual void setFeedbackHeight(int height) { Q_UNUSED(height) }

    // --- Help panels of the sessions, videos and recordings docks ---
    virtual void promptForAccountInfo() = 0;
    virtual void addPlannedSession() = 0;
    virtual void openAccountPage() = 0;
};
