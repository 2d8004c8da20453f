#include "preferences/setupform.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialog>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSlider>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

namespace {

template<class W>
W *make(QWidget *parent, const char *name)
{
    auto *w = new W(parent);
    w->setObjectName(QLatin1String(name));
    return w;
}

QSlider *makeSlider(QWidget *parent, const char *name, int min, int max, int step)
{
    auto *s = make<QSlider>(parent, name);
    s->setOrientation(Qt::Horizontal);
    s->setRange(min, max);
    s->setSingleStep(step);
    return s;
}

void setItems(QComboBox *combo, const QStringList &items)
{
    combo->clear();
    combo->addItems(items);
}

} // namespace

void SetupForm::setupUi(QDialog *dialog)
{
    dialog->setObjectName(QStringLiteral("SetupClass"));
    dialog->resize(566, 524);
    dialog->setMinimumSize(500, 500);
    dialog->setMaximumSize(566, 600);
    dialog->setWindowIcon(QIcon(QStringLiteral(":/Images/Resources/quillmark-new-logo.png")));
    auto *top = new QVBoxLayout(dialog);
    setupTabWidget = make<QTabWidget>(dialog, "setupTabWidget");
    top->addWidget(setupTabWidget);
    buttonBox = make<QDialogButtonBox>(dialog, "buttonBox");
    buttonBox->setOrientation(Qt::Horizontal);
    buttonBox->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Apply);
    top->addWidget(buttonBox);

    // --- General ---
    tabGeneral = make<QWidget>(setupTabWidget, "tabGeneral");
    auto *general = new QVBoxLayout(tabGeneral);
    auto *options = new QGridLayout;
    options->setObjectName(QStringLiteral("groupOptions"));
    lblCheckForUpdates = make<QLabel>(tabGeneral, "lblCheckForUpdates");
    cmbUpdateLevel = make<QComboBox>(tabGeneral, "cmbUpdateLevel");
    lblLogDetails = make<QLabel>(tabGeneral, "lblLogDetails");
    cmbLogLevel = make<QComboBox>(tabGeneral, "cmbLogLevel");
    lblErrorReporting = make<QLabel>(tabGeneral, "lblErrorReporting");
    cmbWatchdog = make<QComboBox>(tabGeneral, "cmbWatchdog");
    lblCalleridUrl = make<QLabel>(tabGeneral, "lblCalleridUrl");
    editCalleridUrl = make<QLineEdit>(tabGeneral, "editCalleridUrl");
    lblQuickAccess = make<QLabel>(tabGeneral, "lblQuickAccess");
    editQuickAccess = make<QLineEdit>(tabGeneral, "editQuickAccess");
    const QList<QPair<QWidget *, QWidget *>> rows{{lblCheckForUpdates, cmbUpdateLevel},
                                                  {lblLogDetails, cmbLogLevel},
                                                  {lblErrorReporting, cmbWatchdog},
                                                  {lblCalleridUrl, editCalleridUrl},
                                                  {lblQuickAccess, editQuickAccess}};
    for (int i = 0; i < rows.size(); ++i) {
        options->addWidget(rows.at(i).first, i, 0);
        options->addWidget(rows.at(i).second, i, 1);
    }
    general->addLayout(options);

    groupStartup = make<QGroupBox>(tabGeneral, "groupStartup");
    auto *startup = new QHBoxLayout(groupStartup);
    chkLinkStart = make<QCheckBox>(groupStartup, "chkLinkStart");
    chkStartMinimized = make<QCheckBox>(groupStartup, "chkStartMinimized");
    startup->addWidget(chkLinkStart);
    startup->addWidget(chkStartMinimized);
    general->addWidget(groupStartup);

    groupShutdown = make<QGroupBox>(tabGeneral, "groupShutdown");
    auto *shutdown = new QHBoxLayout(groupShutdown);
    radioCloseExit = make<QRadioButton>(groupShutdown, "radioCloseExit");
    radioCloseHide = make<QRadioButton>(groupShutdown, "radioCloseHide");
    chkExitAsk = make<QCheckBox>(groupShutdown, "chkExitAsk");
    shutdown->addWidget(radioCloseExit);
    shutdown->addWidget(radioCloseHide);
    shutdown->addWidget(chkExitAsk);
    general->addWidget(groupShutdown);

    groupShortcuts = make<QGroupBox>(tabGeneral, "groupShortcuts");
    auto *shortcuts = new QHBoxLayout(groupShortcuts);
    chkLinkDesktop = make<QCheckBox>(groupShortcuts, "chkLinkDesktop");
    chkLinkPrograms = make<QCheckBox>(groupShortcuts, "chkLinkPrograms");
    shortcuts->addWidget(chkLinkDesktop);
    shortcuts->addWidget(chkLinkPrograms);
    general->addWidget(groupShortcuts);

    groupMisc = make<QGroupBox>(tabGeneral, "groupMisc");
    auto *misc = new QGridLayout(groupMisc);
    chkAutoShare = make<QCheckBox>(groupMisc, "chkAutoShare");
    lblScreenCaptureDelay = make<QLabel>(groupMisc, "lblScreenCaptureDelay");
    sliderCaptureDelay = makeSlider(groupMisc, "sliderCaptureDelay", 200, 5000, 100);
    sliderCaptureDelay->setTracking(true);
    sliderCaptureDelay->setTickInterval(800);
    sliderCaptureDelay->setTickPosition(QSlider::NoTicks);
    lblDelay = make<QLabel>(groupMisc, "lblDelay");
    chkAutoShareRecording = make<QCheckBox>(groupMisc, "chkAutoShareRecording");
    chkEncrypt = make<QCheckBox>(groupMisc, "chkEncrypt");
    chkPrivateChatWithPublicChat = make<QCheckBox>(groupMisc, "chkPrivateChatWithPublicChat");
    chkSaveLogs = make<QCheckBox>(groupMisc, "chkSaveLogs");
    misc->addWidget(chkAutoShare, 0, 0, 1, 3);
    misc->addWidget(lblScreenCaptureDelay, 1, 0);
    misc->addWidget(sliderCaptureDelay, 1, 1);
    misc->addWidget(lblDelay, 1, 2);
    misc->addWidget(chkAutoShareRecording, 2, 0, 1, 3);
    misc->addWidget(chkEncrypt, 3, 0, 1, 3);
    misc->addWidget(chkPrivateChatWithPublicChat, 4, 0, 1, 3);
    misc->addWidget(chkSaveLogs, 5, 0, 1, 3);
    general->addWidget(groupMisc);
    setupTabWidget->addTab(tabGeneral, QString());

    // --- Account Setup ---
    tabAccount = make<QWidget>(setupTabWidget, "tabAccount");
    auto *account = new QVBoxLayout(tabAccount);
    widgetProfiles = make<QWidget>(tabAccount, "widgetProfiles");
    auto *profiles = new QHBoxLayout(widgetProfiles);
    label = make<QLabel>(widgetProfiles, "label");
    selectProfile = make<QComboBox>(widgetProfiles, "selectProfile");
    selectProfile->setEditable(true);
    btnProfileDuplicate = make<QPushButton>(widgetProfiles, "btnProfileDuplicate");
    btnProfileAdd = make<QPushButton>(widgetProfiles, "btnProfileAdd");
    btnProfileRemove = make<QPushButton>(widgetProfiles, "btnProfileRemove");
    btnProfileRevert = make<QPushButton>(widgetProfiles, "btnProfileRevert");
    for (QWidget *w : {static_cast<QWidget *>(label), static_cast<QWidget *>(selectProfile),
                       static_cast<QWidget *>(btnProfileDuplicate), static_cast<QWidget *>(btnProfileAdd),
                       static_cast<QWidget *>(btnProfileRemove), static_cast<QWidget *>(btnProfileRevert)})
        profiles->addWidget(w);
    account->addWidget(widgetProfiles);
    widgetProfileCheckbox = make<QWidget>(tabAccount, "widgetProfileCheckbox");
    auto *profileCheck = new QHBoxLayout(widgetProfileCheckbox);
    cbEnableProfiles = make<QCheckBox>(widgetProfileCheckbox, "cbEnableProfiles");
    profileCheck->addWidget(cbEnableProfiles);
    account->addWidget(widgetProfileCheckbox);

    groupboxLoginDetails = make<QGroupBox>(tabAccount, "groupboxLoginDetails");
    auto *login = new QGridLayout(groupboxLoginDetails);
    lblUserName = make<QLabel>(groupboxLoginDetails, "lblUserName");
    editUserName = make<QLineEdit>(groupboxLoginDetails, "editUserName");
    lblPassword = make<QLabel>(groupboxLoginDetails, "lblPassword");
    editPassword = make<QLineEdit>(groupboxLoginDetails, "editPassword");
    editPassword->setEchoMode(QLineEdit::Password);
    lblAccountType = make<QLabel>(groupboxLoginDetails, "lblAccountType");
    txtAccountType = make<QLabel>(groupboxLoginDetails, "txtAccountType");
    lblAuthenticationServer = make<QLabel>(groupboxLoginDetails, "lblAuthenticationServer");
    editAuthenticationServer = make<QLineEdit>(groupboxLoginDetails, "editAuthenticationServer");
    editAuthenticationServer->setEnabled(false);
    login->addWidget(lblUserName, 0, 0);
    login->addWidget(editUserName, 0, 1, 1, 3);
    login->addWidget(lblPassword, 1, 0);
    login->addWidget(editPassword, 1, 1, 1, 3);
    login->addWidget(lblAccountType, 2, 0);
    login->addWidget(txtAccountType, 2, 1, 1, 3);
    login->addWidget(lblAuthenticationServer, 3, 0);
    login->addWidget(editAuthenticationServer, 3, 1, 1, 3);
    btnAdvancedAccount = make<QPushButton>(groupboxLoginDetails, "btnAdvancedAccount");
    btnValidateAccount = make<QPushButton>(groupboxLoginDetails, "btnValidateAccount");
    btnClearAccount = make<QPushButton>(groupboxLoginDetails, "btnClearAccount");
    login->addWidget(btnAdvancedAccount, 4, 1);
    login->addWidget(btnValidateAccount, 4, 2);
    login->addWidget(btnClearAccount, 4, 3);
    account->addWidget(groupboxLoginDetails);

    groupboxAccountInfo = make<QGroupBox>(tabAccount, "groupboxAccountInfo");
    auto *info = new QGridLayout(groupboxAccountInfo);
    const auto pair = [&](QLabel *&l, const char *ln, QLineEdit *&e, const char *en, int row) {
        l = make<QLabel>(groupboxAccountInfo, ln);
        e = make<QLineEdit>(groupboxAccountInfo, en);
        info->addWidget(l, row, 0);
        info->addWidget(e, row, 1);
    };
    pair(lblFirstname, "lblFirstname", editFirstname, "editFirstname", 0);
    pair(lblLastName, "lblLastName", editLastname, "editLastname", 1);
    pair(lblAlias, "lblAlias", editAlias, "editAlias", 2);
    pair(lblCompany, "lblCompany", editCompany, "editCompany", 3);
    pair(lblTitle, "lblTitle", editTitle, "editTitle", 4);
    pair(lblPhone, "lblPhone", editPhone, "editPhone", 5);
    pair(lblLocation, "lblLocation", editLocation, "editLocation", 6);
    btnManageOnline = make<QPushButton>(groupboxAccountInfo, "btnManageOnline");
    chkInComingCalls = make<QCheckBox>(groupboxAccountInfo, "chkInComingCalls");
    info->addWidget(btnManageOnline, 7, 0);
    info->addWidget(chkInComingCalls, 7, 1);
    account->addWidget(groupboxAccountInfo);
    setupTabWidget->addTab(tabAccount, QString());

    // --- Audio Setup ---
    tabAudio = make<QWidget>(setupTabWidget, "tabAudio");
    auto *audio = new QVBoxLayout(tabAudio);
    boxAudioDevices = make<QGroupBox>(tabAudio, "boxAudioDevices");
    auto *devices = new QGridLayout(boxAudioDevices);
    btnSpeakerPhone = make<QToolButton>(boxAudioDevices, "btnSpeakerPhone");
    btnSpeakerPhone->setCheckable(true);
    btnSpeakerPhone->setIcon(QIcon(QStringLiteral(":/Images/Resources/headset.png")));
    devices->addWidget(btnSpeakerPhone, 0, 0, 4, 1);
    const auto device = [&](QLabel *&l, const char *ln, QComboBox *&c, const char *cn, int row) {
        l = make<QLabel>(boxAudioDevices, ln);
        c = make<QComboBox>(boxAudioDevices, cn);
        devices->addWidget(l, row, 1);
        devices->addWidget(c, row, 2);
    };
    device(lblInput, "lblInput", cmbMic, "cmbMic", 0);
    device(lblOutput, "lblOutput", cmbSpeaker, "cmbSpeaker", 1);
    device(lblInputSP, "lblInputSP", cmbMicSP, "cmbMicSP", 2);
    device(lblOutputSP, "lblOutputSP", cmbSpeakerSP, "cmbSpeakerSP", 3);
    audio->addWidget(boxAudioDevices);

    boxRing = make<QGroupBox>(tabAudio, "boxRing");
    auto *ring = new QGridLayout(boxRing);
    lblRingOnInComingCall = make<QLabel>(boxRing, "lblRingOnInComingCall");
    cmbRinger = make<QComboBox>(boxRing, "cmbRinger");
    lblRingSpeaker = make<QLabel>(boxRing, "lblRingSpeaker");
    chkRingSpeaker = make<QCheckBox>(boxRing, "chkRingSpeaker");
    chkRingSpeaker->setChecked(true);
    ring->addWidget(lblRingOnInComingCall, 0, 0);
    ring->addWidget(cmbRinger, 0, 1);
    ring->addWidget(lblRingSpeaker, 1, 0);
    ring->addWidget(chkRingSpeaker, 1, 1);
    audio->addWidget(boxRing);

    groupAdvancedAudio = make<QGroupBox>(tabAudio, "groupAdvancedAudio");
    advancedAudioLayout = new QGridLayout(groupAdvancedAudio);
    chkSIPTCP = make<QCheckBox>(groupAdvancedAudio, "chkSIPTCP");
    lblDestPort = make<QLabel>(groupAdvancedAudio, "lblDestPort");
    cmbSIPDestPort = make<QComboBox>(groupAdvancedAudio, "cmbSIPDestPort");
    advancedAudioLayout->addWidget(chkSIPTCP, 0, 0, 1, 2);
    advancedAudioLayout->addWidget(lblDestPort, 1, 0);
    advancedAudioLayout->addWidget(cmbSIPDestPort, 1, 1);
    audio->addWidget(groupAdvancedAudio);

    groupBuffers = make<QGroupBox>(tabAudio, "groupBuffers");
    auto *buffers = new QGridLayout(groupBuffers);
    lblInlatency = make<QLabel>(groupBuffers, "lblInlatency");
    sliderInlatency = makeSlider(groupBuffers, "sliderInlatency", 100, 2000, 50);
    lblOutlatency = make<QLabel>(groupBuffers, "lblOutlatency");
    sliderOutlatency = makeSlider(groupBuffers, "sliderOutlatency", 100, 2000, 50);
    for (QSlider *s : {sliderInlatency, sliderOutlatency}) {
        s->setPageStep(100);
        s->setValue(200);
    }
    buffers->addWidget(lblInlatency, 0, 0);
    buffers->addWidget(sliderInlatency, 0, 1);
    buffers->addWidget(lblOutlatency, 1, 0);
    buffers->addWidget(sliderOutlatency, 1, 1);
    audio->addWidget(groupBuffers);

    layoutAudioButtons = new QHBoxLayout;
    layoutAudioButtons->setObjectName(QStringLiteral("layoutAudioButtons"));
    btnAudioControlPanel = make<QPushButton>(tabAudio, "btnAudioControlPanel");
    btnSystemInfo = make<QPushButton>(tabAudio, "btnSystemInfo");
    layoutAudioButtons->addWidget(btnAudioControlPanel);
    layoutAudioButtons->addWidget(btnSystemInfo);
    audio->addLayout(layoutAudioButtons);
    setupTabWidget->addTab(tabAudio, QString());

    // --- Network Setup ---
    tabNetwork = make<QWidget>(setupTabWidget, "tabNetwork");
    auto *network = new QVBoxLayout(tabNetwork);
    groupProxy = make<QGroupBox>(tabNetwork, "groupProxy");
    auto *proxy = new QGridLayout(groupProxy);
    lblConnectionType = make<QLabel>(groupProxy, "lblConnectionType");
    cmbProxyType = make<QComboBox>(groupProxy, "cmbProxyType");
    btnTestNetwork = make<QPushButton>(groupProxy, "btnTestNetwork");
    proxy->addWidget(lblConnectionType, 0, 0);
    proxy->addWidget(cmbProxyType, 0, 1);
    proxy->addWidget(btnTestNetwork, 0, 3);
    lblProxyHttpAddress = make<QLabel>(groupProxy, "lblProxyHttpAddress");
    editProxyHttpAddress = make<QLineEdit>(groupProxy, "editProxyHttpAddress");
    lblHttpColon = make<QLabel>(groupProxy, "lblHttpColon");
    editProxyHttpPort = make<QLineEdit>(groupProxy, "editProxyHttpPort");
    lblProxyHttpsAddress = make<QLabel>(groupProxy, "lblProxyHttpsAddress");
    editProxyHttpsAddress = make<QLineEdit>(groupProxy, "editProxyHttpsAddress");
    lblHttpsColon = make<QLabel>(groupProxy, "lblHttpsColon");
    editProxyHttpsPort = make<QLineEdit>(groupProxy, "editProxyHttpsPort");
    proxy->addWidget(lblProxyHttpAddress, 1, 0);
    proxy->addWidget(editProxyHttpAddress, 1, 1);
    proxy->addWidget(lblHttpColon, 1, 2);
    proxy->addWidget(editProxyHttpPort, 1, 3);
    proxy->addWidget(lblProxyHttpsAddress, 2, 0);
    proxy->addWidget(editProxyHttpsAddress, 2, 1);
    proxy->addWidget(lblHttpsColon, 2, 2);
    proxy->addWidget(editProxyHttpsPort, 2, 3);
    network->addWidget(groupProxy);

    groupSourcePort = make<QGroupBox>(tabNetwork, "groupSourcePort");
    auto *source = new QHBoxLayout(groupSourcePort);
    radioUdpPortSpecific = make<QRadioButton>(groupSourcePort, "radioUdpPortSpecific");
    editUdpPort = make<QLineEdit>(groupSourcePort, "editUdpPort");
    editUdpPort->setEnabled(false);
    radioUdpPortRandom = make<QRadioButton>(groupSourcePort, "radioUdpPortRandom");
    radioUdpPortRandom->setChecked(true);
    source->addWidget(radioUdpPortSpecific);
    source->addWidget(editUdpPort);
    source->addWidget(radioUdpPortRandom);
    network->addWidget(groupSourcePort);

    groupInternet = make<QGroupBox>(tabNetwork, "groupInternet");
    auto *internet = new QGridLayout(groupInternet);
    lblNetSpeed = make<QLabel>(groupInternet, "lblNetSpeed");
    cmbNetSpeed = make<QComboBox>(groupInternet, "cmbNetSpeed");
    lblDataServer = make<QLabel>(groupInternet, "lblDataServer");
    cmbDataServer = make<QComboBox>(groupInternet, "cmbDataServer");
    chkDataServerForce = make<QCheckBox>(groupInternet, "chkDataServerForce");
    internet->addWidget(lblNetSpeed, 0, 0);
    internet->addWidget(cmbNetSpeed, 0, 1);
    internet->addWidget(lblDataServer, 1, 0);
    internet->addWidget(cmbDataServer, 1, 1);
    internet->addWidget(chkDataServerForce, 2, 0, 1, 2);
    network->addWidget(groupInternet);
    setupTabWidget->addTab(tabNetwork, QString());

    retranslateUi(dialog);
    setupTabWidget->setCurrentIndex(0);
}

void SetupForm::retranslateUi(QDialog *dialog)
{
    dialog->setWindowTitle(tr("Preferences"));
    setupTabWidget->setTabText(setupTabWidget->indexOf(tabGeneral), tr("General"));
    if (setupTabWidget->indexOf(tabAccount) >= 0)
        setupTabWidget->setTabText(setupTabWidget->indexOf(tabAccount), tr("Account Setup"));
    setupTabWidget->setTabText(setupTabWidget->indexOf(tabAudio), tr("Audio Setup"));
    setupTabWidget->setTabText(setupTabWidget->indexOf(tabNetwork), tr("Network Setup"));

    lblCheckForUpdates->setText(tr("Check for Updates"));
    lblLogDetails->setText(tr("Log Details"));
    lblErrorReporting->setText(tr("Error Reporting"));
    lblCalleridUrl->setText(tr("CallerID Lookup URL"));
    lblQuickAccess->setText(tr("Quick Access URL (ALT PAUSE)"));
    groupStartup->setTitle(tr("    Startup Options    "));
    chkLinkStart->setText(tr("Start Application Automatically"));
    chkStartMinimized->setText(tr("Start Minimized"));
    groupShutdown->setTitle(tr("    Shutdown Options    "));
    radioCloseExit->setText(tr("Exit button Closes TQ5 and its Tray Icon"));
    radioCloseHide->setText(tr("Exit button Hides TQ5"));
    chkExitAsk->setText(tr("Always Ask "));
    groupShortcuts->setTitle(tr("    Add Shortcuts ...    "));
    chkLinkDesktop->setText(tr("My Desktop"));
    chkLinkPrograms->setText(tr("My Programs Menu"));
    groupMisc->setTitle(tr("    Miscellaneous    "));
    chkAutoShare->setText(tr("Auto-Share When Hosting"));
    lblScreenCaptureDelay->setText(tr("Screen Capture Delay"));
    lblDelay->setText(tr("(200ms)"));
    chkAutoShareRecording->setText(tr("Auto-Share Recordings"));
    chkEncrypt->setText(tr("Require Encryption"));
    chkPrivateChatWithPublicChat->setText(tr("Show Private Chat With Public Chat"));
    chkSaveLogs->setText(tr("Save Logs to File"));

    label->setText(tr("Profile Name"));
    btnProfileDuplicate->setText(tr("Duplicate"));
    btnProfileAdd->setText(tr("New"));
    btnProfileRemove->setText(tr("Remove"));
    btnProfileRevert->setText(tr("Revert Profile"));
    cbEnableProfiles->setText(tr("Manage Multiple Login Profiles (Requires Uninstall to Disable)"));
    groupboxLoginDetails->setTitle(tr("    Login Details    "));
    lblUserName->setText(tr("User Name"));
    editUserName->setToolTip(tr("Your User Name might be your Email Address."));
    lblPassword->setText(tr("Password"));
    lblAccountType->setText(tr("Account Type (read only)"));
    if (txtAccountType->text().isEmpty())
        txtAccountType->setText(tr("No Account"));
    lblAuthenticationServer->setText(tr("Authentication Server"));
    btnAdvancedAccount->setText(tr("Advanced Settings"));
    btnValidateAccount->setText(tr("Login"));
    btnClearAccount->setText(tr("Clear Account"));
    lblFirstname->setText(tr("First Name"));
    lblLastName->setText(tr("Last Name"));
    lblAlias->setText(tr("My Display Name"));
    lblCompany->setText(tr("Company"));
    lblTitle->setText(tr("Title"));
    lblPhone->setText(tr("Phone"));
    lblLocation->setText(tr("Name of This Location or PC"));
    btnManageOnline->setText(tr("Manage Online..."));
    chkInComingCalls->setText(tr("Receive InComing Calls at This Location or PC"));

    lblInput->setText(tr("Recording / Microphone"));
    lblOutput->setText(tr("Playback / Headphones"));
    lblInputSP->setText(tr("Recording / Microphone"));
    lblOutputSP->setText(tr("Playback / Speakers"));
    lblRingOnInComingCall->setText(tr("Ring On InComing Call"));
    lblRingSpeaker->setText(tr("Ring PC Speaker Too"));
    chkRingSpeaker->setText(tr("(On InComing Cal)"));
    groupAdvancedAudio->setTitle(tr("    Advanced Features    "));
    chkSIPTCP->setText(tr("SIP TCP Signalling"));
    lblDestPort->setText(tr("SIP Destination Port"));
    groupBuffers->setTitle(tr("    Buffer Size Real-Time Sliders    "));
    lblInlatency->setText(tr("Input"));
    lblOutlatency->setText(tr("Output"));
    btnAudioControlPanel->setText(tr("Audio Control Panel"));
    btnSystemInfo->setText(tr("System Info"));

    groupProxy->setTitle(tr("    Network Proxy Settings    "));
    lblConnectionType->setText(tr("Connection Type"));
    btnTestNetwork->setText(tr("Test"));
    lblProxyHttpAddress->setText(tr("HTTP Proxy"));
    lblHttpColon->setText(tr(":"));
    lblProxyHttpsAddress->setText(tr("HTTPS Proxy"));
    lblHttpsColon->setText(tr(":"));
    groupSourcePort->setTitle(tr("    Voice UDP Port Number (Requires Application Restart)    "));
    radioUdpPortSpecific->setText(tr("Specific"));
    radioUdpPortRandom->setText(tr("Random (Recommended)"));
    groupInternet->setTitle(tr("    Internet Information    "));
    lblNetSpeed->setText(tr("Internet Speed"));
    lblDataServer->setText(tr("Nearest Location"));
    chkDataServerForce->setText(tr("Fail call if specified server is unavailable."));

    setItems(cmbUpdateLevel, {tr("Do Not Automatically Check for New Releases"),
                              tr("Automatically Check for New Stable Releases"),
                              tr("Automatically Check for New Development Releases")});
    setItems(cmbLogLevel, {tr("Minimum"), tr("More"), tr("Most"), tr("All")});
    setItems(cmbWatchdog, {tr("Disable Crash Dump Collection and Watchdog"),
                           tr("Enable Crash Dump Collection and Watchdog")});
    setItems(cmbSIPDestPort, {tr("5060"), tr("5090")});
    setItems(cmbProxyType, {tr("No Proxies"), tr("Auto Discover Proxies"), tr("Specify Web Proxies")});
    // The data servers of the service follow "Automatic" once the service has listed them.
    if (cmbDataServer->count() == 0)
        cmbDataServer->addItem(tr("Automatic"));
    else
        cmbDataServer->setItemText(0, tr("Automatic"));
    setItems(cmbNetSpeed, {tr("Automatic"), tr("56K Dialup Modem"), tr("Low Speed DSL/Cable Modem"),
                           tr("High Speed DSL/Cable Modem")});
}
