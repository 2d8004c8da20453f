#include "mainwindow/controllers/diagnosticscontroller.h"

#include "app/core/kr.h"
#include "meeting/meetingsession.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtCore/QUrl>

namespace {
constexpr int RuleWidth = 79;
constexpr int LabelWidth = 18;

// Builds the text section by section: each section opens with an empty line, then its header.
class InfoText
{
public:
    explicit InfoText(const QString &lineEnd) : m_end(lineEnd) {}
    void section(const QString &title)
    {
        const QString head = QStringLiteral("- ") + title + QLatin1Char(' ');
        m_text += m_end + head + QString(qMax(0, RuleWidth - head.size()), QLatin1Char('-')) + m_end;
    }
    void line(const char *label, const QString &value)
    {
        m_text += QString::fromLatin1(label).leftJustified(LabelWidth) + value + m_end;
    }
    void plain(const QString &text) { m_text += text + m_end; }
    QString close()
    {
        return m_text + m_end + QString(RuleWidth, QLatin1Char('-')) + m_end + m_end + m_end;
    }

private:
    QString m_end;
    QString m_text;
};

QString proxyModeText(int mode)
{
    switch (mode) {
    case 0:
        return QStringLiteral("No Proxies");
    case 1:
        return QStringLiteral("Auto Discover Proxies");
    case 2:
        return QStringLiteral("Specify Web Proxies");
    default:
        return QStringLiteral("Unknown");
    }
}
} // namespace

DiagnosticsController::DiagnosticsController(IDiagnosticsHost &host, IDiagnosticsToolsHost &tools,
                                             IDiagnosticsHelpHost &help, const MeetingSession &session,
                                             QObject *parent)
    : QObject(parent), m_host(host), m_tools(tools), m_help(help), m_session(session)
{
}

void DiagnosticsController::schedule(int ms, std::function<void()> fire)
{
    if (m_schedule) {
        m_schedule(ms, std::move(fire));
        return;
    }
    QTimer::singleShot(ms, this, std::move(fire));
}

QString DiagnosticsController::systemInformationText(const SystemInformation &info, const QString &lineEnd)
{
    InfoText t(lineEnd);
    if (info.inCall) {
        t.section(QStringLiteral("Current Call"));
        t.line("Access Code:", info.accessCode);
        t.line("Meeting GUID:", info.meetingGuid);
        t.line("Data Server:", info.dataServer + QLatin1Char(':') + QString::number(info.dataPort));
        t.line("Voice Server:", info.voiceServer);
        t.line("DNS:", info.dns);
        t.line("NAT:", info.nat);
        t.line("IP2:", info.ip2);
        if (info.clientGuid.size() > 3)
            t.line("Client GUID:", info.clientGuid);
        if (info.callGuid.size() > 3)
            t.line("Call GUID:", info.callGuid);
        if (info.dataProxy)
            t.line("Data Proxy:", *info.dataProxy);
    }
    const QString account = info.accountBrand + QLatin1Char(' ') + info.accountMode;
    const QString installed = info.installBrand + QLatin1Char(' ') + info.installMode;
    const bool mismatch = info.accountBrand != info.installBrand || info.accountMode != info.installMode;
    t.section(QStringLiteral("General"));
    t.line("Location Id:", info.locationId);
    t.line("Account Info:",
           info.accountTypeText + (mismatch ? QStringLiteral("  *[Installed: %1]").arg(installed) : QString()));
    t.line("Version:", info.version);
    t.line("OS:", info.os);
    t.line("Memory:", info.memory);
    t.line("DPI:", QString::number(info.dpi));
    t.line("Premium:", Kr::boolText(info.premium));
    t.line("Username:", info.username);
    t.line("Type:", QStringLiteral("Account: %1, Installed: %2").arg(account, installed));
    t.line("Log Level:", QString::number(info.logLevel));
    t.line("Path:", info.path);
    t.line("Options:", info.options);
    if (info.offline)
        t.plain(QStringLiteral("Currently in Offline mode!"));

    t.section(QStringLiteral("Network"));
    t.line("Pref Server:", info.serverDescription + QStringLiteral(" (") + info.serverName + QLatin1Char(')'));
    t.line("File Server:", info.fileServer);
    t.line("Web  Server:", info.webServer);
    t.line("Test Server:", info.testServer);
    t.line("VoIP Server:", info.voipServer);
    t.line("Speed Index:", QString::number(info.speedIndex));
    t.line("Upload Speed:", QString::number(info.uploadKbps) + QStringLiteral(" kbps"));
    t.line("Public IP:", info.publicIp);
    t.line("Private IPs:", info.privateIps.join(QLatin1Char(',')));
    t.line("SSL Available:", Kr::boolText(info.sslAvailable));
    t.line("User Proxy:", proxyModeText(info.proxyMode));
    if (info.httpsProxy)
        t.line("Https Proxy:", *info.httpsProxy);
    if (info.httpProxy)
        t.line("Http Proxy:", *info.httpProxy);

    if (info.audioReady) {
        t.section(QStringLiteral("Audio"));
        t.line("Input:", info.input);
        t.line("Output:", info.output);
        t.line("InputSP:", info.inputSP);
        t.line("OutputSP:", info.outputSP);
        t.line("Ring:", info.ring);
        t.line("Mics:", info.mics.join(QStringLiteral("; ")));
        t.line("Speakers:", info.speakers.join(QStringLiteral("; ")));
        t.line("Out Latency:", QString::number(info.outLatency));
    }

    t.section(QStringLiteral("Presentation"));
    t.line("Can Present:", Kr::boolText(info.canPresent));
    t.line("Driver Available:", Kr::boolText(info.driverAvailable));
    t.line("Driver Permitted:", Kr::boolText(info.driverPermitted));
    t.line("Driver Installed:", Kr::boolText(info.driverInstalled));
    return t.close();
}

QString DiagnosticsController::SystemInformationText(const QString &lineEnd) const
{
    return systemInformationText(m_host.systemInformation(), lineEnd);
}

QString DiagnosticsController::supportInfoText(const SystemInformation &info)
{
    return QStringLiteral("Version: %1\n").arg(info.version) + QStringLiteral("Public IP: %1\n").arg(info.publicIp)
        + QStringLiteral("Username: %1\n").arg(info.username);
}

QString DiagnosticsController::TextLineValue(const QString &text, const QString &key)
{
    const QString needle = QLatin1Char('\n') + key + QLatin1Char(':');
    const int at = text.indexOf(needle);
    if (at < 0)
        return QString();
    const int from = at + needle.size();
    const int end = text.indexOf(QLatin1Char('\n'), from);
    return text.mid(from, end < 0 ? -1 : end - from).trimmed();
}

bool DiagnosticsController::TextLineIsTrue(const QString &text, const QString &key)
{
    return TextLineValue(text, key) == QLatin1String("true");
}

QString DiagnosticsController::FourCharCodeText(quint32 code)
{
    uchar bytes[4];
    bool printable = true;
    for (int i = 0; i < 4; ++i) {
        bytes[i] = uchar((code >> (8 * i)) & 0xff);
        printable = printable && QChar(QLatin1Char(char(bytes[i]))).isPrint();
    }
    QString out;
    if (printable) {
        out = QLatin1Char('\'');
        for (uchar b : bytes)
            out += QLatin1Char(char(b));
        return out + QLatin1Char('\'');
    }
    out = QStringLiteral("0x");
    for (uchar b : bytes)
        out += QString::number(b, 16).rightJustified(2, QLatin1Char(' '));
    return out;
}

void DiagnosticsController::SendLogs(const QString &folder, const QString &comment)
{
    if (m_tools.hasLogWindow())
        m_tools.showLogWindow();
    m_host.log(QStringLiteral("Automatically uploading Log File (%2 --FROM -- %1)").arg(folder, comment), 99);
    m_pendingLogFolder = folder;
    m_pendingLogComment = comment;
    QPointer<DiagnosticsController> self(this);
    schedule(SendLogsDelayMs, [self] {
        if (self)
            self->SlotSendLogs();
    });
}

void DiagnosticsController::SlotSendLogs()
{
    if (m_tools.hasLogWindow())
        m_tools.uploadLogs(m_pendingLogFolder, QStringLiteral("logs.txt"), m_pendingLogComment);
}

void DiagnosticsController::SendCrashReports(bool once)
{
    if (once && m_crashReportsSent)
        return;
    if (!m_tools.hasAboutDialog())
        return;
    m_crashReportsSent = true;
    m_tools.startCrashSend();
}

void DiagnosticsController::SlotCrashSendComplete(const QStringList &files)
{
    if (m_tools.hasLogWindow() && !files.isEmpty())
        m_tools.uploadCrashLogs(files);
}

void DiagnosticsController::SlotCapturingPackets(bool capturing)
{
    m_capturingPackets = capturing;
    m_host.log(capturing ? QStringLiteral("Packet capture started") : QStringLiteral("Packet capture stopped"), 3);
    emit SignalCapturingPackets(capturing);
}

void DiagnosticsController::StartPacketCapture()
{
    if (!m_tools.hasAboutDialog())
        return;
    if (!m_tools.isPacketCaptureAvailable()) {
        m_tools.captureStartFailed();
        return;
    }
    m_tools.captureDetect();
    m_tools.captureStart();
}

void DiagnosticsController::StopPacketCapture()
{
    if (m_tools.hasAboutDialog())
        m_tools.captureStop();
}

void DiagnosticsController::UploadPacketCapture()
{
    if (m_tools.hasAboutDialog())
        m_tools.captureSend();
}

bool DiagnosticsController::OpenCaptureHelpPage() { return m_tools.hasAboutDialog() && m_tools.openCaptureHelpPage(); }

QString DiagnosticsController::whatsNewUrl() const
{
    const auto encoded = [](const QString &value) { return QString::fromLatin1(QUrl::toPercentEncoding(value)); };
    return m_help.webServerBaseUrl() + QStringLiteral("/whatsnew") + QStringLiteral("?app=")
        + encoded(QStringLiteral("TQ5").toLower()) + QStringLiteral("&version=") + encoded(m_help.clientVersion())
        + QStringLiteral("&os=") + encoded(m_help.osName());
}

QString DiagnosticsController::liveSupportUrl() const
{
    const QString base = m_help.webServerBaseUrl();
    return base
        + (base.contains(QLatin1String("ashgrove"), Qt::CaseInsensitive) ? QStringLiteral("/tech-support")
                                                                          : QStringLiteral("/support"));
}

void DiagnosticsController::openPage(const QString &url)
{
    if (m_help.openUrl(url))
        return;
    m_host.log(QStringLiteral("No web browser could be started for %1").arg(url), 0);
    m_host.showNotice(tr("Web Browser"), tr("No web browser could be started to open %1").arg(url), QString());
}

void DiagnosticsController::SlotActionSystemInfo()
{
    if (m_tools.openSystemInformationTool())
        return;
    m_host.showNotice(tr("System Information"),
                      tr("No system information tool is installed. This is what the client knows of the computer:"),
                      SystemInformationText(QStringLiteral("\n")));
}

void DiagnosticsController::initFeedbackSurveyUrl(const QString &title, const QString &url, bool)
{
    if (!url.isEmpty())
        m_help.loadFeedbackPanel(title, url);
}

void DiagnosticsController::SlotMeetingFeedback(const QString &url, int height)
{
    if (url.isEmpty())
        return;
    initFeedbackSurveyUrl(tr("Feedback"), url, false);
    m_help.setFeedbackHeight(height);
}

void DiagnosticsController::SlotShowFeedbackSurveyUrl()
{
    m_help.hideUndockedFeedbackPanel();
    const QString url = m_help.meetingFeedbackUrl();
    if (url.isEmpty())
        return;
    m_help.loadFeedbackPanel(tr("Feedback"), url);
    m_help.showFeedbackPanel();
}

void DiagnosticsController::SlotHelpPanel(EHelpPanel panel)
{
    switch (panel) {
    case HelpPanelAccountSetup:
        m_help.promptForAccountInfo();
        break;
    case HelpPanelCreateSession:
        m_help.addPlannedSession();
        break;
    case HelpPanelUpgrade:
        m_help.openAccountPage();
        break;
    default:
        break;
    }
}

void DiagnosticsController::SlotActionCheckForUpdate()
{
    if (!m_tools.hasUpdater())
        return;
    if (m_tools.shiftDown())
        m_tools.forceUpdate();
    else if (m_tools.ctrlDown())
        m_tools.checkAsVersion();
    else
        m_tools.checkForUpdate(true);
}

void DiagnosticsController::SlotShowHelp_SessionButton()
{
    const QString key = QStringLiteral("count_sessionButton");
    m_help.setCounter(key, m_help.counter(key) + 1);
}

void DiagnosticsController::SlotShowHelp_ParticipantList()
{
    if (!m_help.isNotGuestAccount() || !m_session.isInCall())
        return;
    const QString key = QStringLiteral("count_hostData");
    const int count = m_help.counter(key) + 1;
    m_help.setCounter(key, count);
    if (count > HintShownTimes)
        return;
    m_help.showParticipantListHint();
    QPointer<DiagnosticsController> self(this);
    schedule(HintShownMs, [self] {
        if (self)
            self->SlotHideHelp();
    });
}

void DiagnosticsController::SlotHideHelp() { m_help.hideHint(); }

void DiagnosticsController::SlotNewSkin()
{
    const bool phone = m_host.isPhoneEnabled();
    m_host.updateSpeakerPhoneAction();
    m_host.setPhoneActionVisible(phone);
    if (!m_help.isNotGuestAccount() && !m_host.isPhonePanelFloating())
        m_host.putAwayPhonePanel();
    m_host.setAccountSetupTabShown(m_host.accountSkin() != QLatin1String("hvk"));
    m_host.setHandRaiseActionVisible(true);
    m_host.updateCallControls();
}

void DiagnosticsController::changeLanguage(const QString &code)
{
    m_host.loadTranslation(code);
    m_host.retranslateAll();
}
