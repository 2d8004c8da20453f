#pragma once
// DiagnosticsController: the window's diagnostic side: the system-information text at the head
// of every log, log uploads asked for by the whiteboard, crash-report sending, the packet-capture
// state, the update check, the help hints, the language menu and the reaction to a new skin; the
// web pages, tools and dialogs of the Help menu, the feedback panel and the docks' help panels.
//
// The text never carries a password, key or one-time password: proxies are shown by their
// address, and the account by its type and user name only.
//
// Threads: GUI thread only.

#include "mainwindow/controllers/idiagnosticshelphost.h"
#include "mainwindow/controllers/idiagnosticshost.h"
#include "mainwindow/controllers/idiagnosticstoolshost.h"
#include "widgets/krhelppanel.h"

#include <QtCore/QObject>

#include <functional>

class MeetingSession;

class DiagnosticsController : public QObject
{
    Q_OBJECT
public:
    // Runs fire once after ms milliseconds (QTimer by default; tests fire by hand).
    using Scheduler = std::function<void(int ms, std::function<void()> fire)>;
    static constexpr int SendLogsDelayMs = 1000;
    static constexpr int HintShownMs = 10000;
    static constexpr int HintShownTimes = 3;

    // session: whether a call is up (the participant list's hint waits for one).
    DiagnosticsController(IDiagnosticsHost &host, IDiagnosticsToolsHost &tools, IDiagnosticsHelpHost &help,
                          const MeetingSession &session, QObject *parent = nullptr);

    void setScheduler(Scheduler scheduler) { m_schedule = std::move(scheduler); }

    // The text built from a picture of the system; every line ends with lineEnd.
    static QString systemInformationText(const SystemInformation &info, const QString &lineEnd);
    QString SystemInformationText(const QString &lineEnd) const;
    // The short text of the trouble-shooting page: version, public address and user name.
    static QString supportInfoText(const SystemInformation &info);
    QString SupportInfoText() const { return supportInfoText(m_host.systemInformation()); }

    // The value after "key:" on a line of its own (not the first line), trimmed; empty when absent.
    static QString TextLineValue(const QString &text, const QString &key);
    // That value is exactly "true".
    static bool TextLineIsTrue(const QString &text, const QString &key);
    // 'ABCD' when the four bytes (lowest first) are printable, else "0x" and each byte in hex.
    static QString FourCharCodeText(quint32 code);

    bool isCapturingPackets() const { return m_capturingPackets; }

    // The "What's New" page: the service's base address, "/whatsnew" and the product, version and
    // system as encoded query values.
    QString whatsNewUrl() const;
    // The live-support page: "/tech-support" on one brand's service, "/support" elsewhere.
    QString liveSupportUrl() const;

public slots:
    // The upload follows a second later with the arguments of the latest call.
    void SendLogs(const QString &folder, const QString &comment);
    void SlotSendLogs();
    void SendCrashReports(bool once);
    void SlotCrashSendComplete(const QStringList &files);
    // The web service stays on https during a capture: the capture still sees every connection.
    void SlotCapturingPackets(bool capturing);
    void SlotActionCheckForUpdate();
    void SlotShowHelp_SessionButton();
    void SlotShowHelp_ParticipantList();
    void SlotHideHelp();
    void SlotHelpPanel(EHelpPanel panel);
    // The About dialog runs the client's only capture: the troubleshooting page asks it here.
    void StartPacketCapture();
    void StopPacketCapture();
    void UploadPacketCapture();
    // The page that tells how to get the capture driver; false without the About dialog or when no
    // browser opened it.
    bool OpenCaptureHelpPage();
    // The Help menu's pages and tool. A page no browser could be started for is named in a box;
    // without the system's tool the client's own system-information text is shown instead.
    void SlotActionWhatsNew() { openPage(whatsNewUrl()); }
    void SlotActionLiveSupport() { openPage(liveSupportUrl()); }
    void SlotActionSystemInfo();
    void SlotActionCallInfo() { m_host.showCallInfoDialog(); }
    void HideCallInfo() { m_host.hideCallInfoDialog(); }
    void SlotActionShortcut() { m_host.runShortcutDialog(); }
    // The flag is not used; an empty address changes nothing.
    void initFeedbackSurveyUrl(const QString &title, const QString &url, bool flag);
    void SlotShowFeedbackSurveyUrl();
    // A connected meeting with a feedback page: the page loads under the title "Feedback" and the
    // panel takes the page's height.
    void SlotMeetingFeedback(const QString &url, int height);
    void SlotNewSkin();
    void SlotActionLangEnglish() { changeLanguage(QStringLiteral("en")); }
    void SlotActionLangPortuguese() { changeLanguage(QStringLiteral("pt")); }
    void SlotActionLangPolish() { changeLanguage(QStringLiteral("pl")); }
    void SlotActionLangNew() { changeLanguage(QStringLiteral("new")); }
    void SlotActionLangChinese() { changeLanguage(QStringLiteral("cn")); }
    void SlotActionLangKorean() { changeLanguage(QStringLiteral("ko")); }
    // The language menu's further entries, by language code.
    void SlotActionLanguage(const QString &code) { changeLanguage(code); }

signals:
    // The capture's progress as its owner reports it, for the troubleshooting page.
    void SignalCapturingPackets(bool capturing);
    void SignalPacketCaptureStartFailed();
    void SignalUploadStarted(bool started);
    void SignalUploadComplete();

private:
    void changeLanguage(const QString &code);
    void openPage(const QString &url);
    void schedule(int ms, std::function<void()> fire);

    IDiagnosticsHost &m_host;
    IDiagnosticsToolsHost &m_tools;
    IDiagnosticsHelpHost &m_help;
    const MeetingSession &m_session;
    Scheduler m_schedule;
    bool m_capturingPackets = false;
    bool m_crashReportsSent = false;
    QString m_pendingLogFolder;
    QString m_pendingLogComment;
};
