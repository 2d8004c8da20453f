#pragma once
// The preferences dialog's form: four tab pages and the button box. Every widget carries the
// object name the dialog's slots and the preference bindings refer to.

#include <QtCore/QCoreApplication>

class QCheckBox;
class QComboBox;
class QDialog;
class QDialogButtonBox;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QTabWidget;
class QToolButton;
class QWidget;

class SetupForm
{
    Q_DECLARE_TR_FUNCTIONS(SetupClass)
public:
    void setupUi(QDialog *dialog);
    void retranslateUi(QDialog *dialog);

    QTabWidget *setupTabWidget = nullptr;
    QDialogButtonBox *buttonBox = nullptr;

    // General
    QWidget *tabGeneral = nullptr;
    QLabel *lblCheckForUpdates = nullptr;
    QComboBox *cmbUpdateLevel = nullptr;
    QLabel *lblLogDetails = nullptr;
    QComboBox *cmbLogLevel = nullptr;
    QLabel *lblErrorReporting = nullptr;
    QComboBox *cmbWatchdog = nullptr;
    QLabel *lblCalleridUrl = nullptr;
    QLineEdit *editCalleridUrl = nullptr;
    QLabel *lblQuickAccess = nullptr;
    QLineEdit *editQuickAccess = nullptr;
    QGroupBox *groupStartup = nullptr;
    QCheckBox *chkLinkStart = nullptr;
    QCheckBox *chkStartMinimized = nullptr;
    QGroupBox *groupShutdown = nullptr;
    QRadioButton *radioCloseExit = nullptr;
    QRadioButton *radioCloseHide = nullptr;
    QCheckBox *chkExitAsk = nullptr;
    QGroupBox *groupShortcuts = nullptr;
    QCheckBox *chkLinkDesktop = nullptr;
    QCheckBox *chkLinkPrograms = nullptr;
    QGroupBox *groupMisc = nullptr;
    QCheckBox *chkAutoShare = nullptr;
    QLabel *lblScreenCaptureDelay = nullptr;
    QSlider *sliderCaptureDelay = nullptr;
    QLabel *lblDelay = nullptr;
    QCheckBox *chkAutoShareRecording = nullptr;
    QCheckBox *chkEncrypt = nullptr;
    QCheckBox *chkPrivateChatWithPublicChat = nullptr;
    QCheckBox *chkSaveLogs = nullptr;

    // Account Setup
    QWidget *tabAccount = nullptr;
    QWidget *widgetProfiles = nullptr;
    QLabel *label = nullptr;
    QComboBox *selectProfile = nullptr;
    QPushButton *btnProfileDuplicate = nullptr;
    QPushButton *btnProfileAdd = nullptr;
    QPushButton *btnProfileRemove = nullptr;
    QPushButton *btnProfileRevert = nullptr;
    QWidget *widgetProfileCheckbox = nullptr;
    QCheckBox *cbEnableProfiles = nullptr;
    QGroupBox *groupboxLoginDetails = nullptr;
    QLabel *lblUserName = nullptr;
    QLineEdit *editUserName = nullptr;
    QLabel *lblPassword = nullptr;
    QLineEdit *editPassword = nullptr;
    QLabel *lblAccountType = nullptr;
    QLabel *txtAccountType = nullptr;
    QLabel *lblAuthenticationServer = nullptr;
    QLineEdit *editAuthenticationServer = nullptr;
    QPushButton *btnAdvancedAccount = nullptr;
    QPushButton *btnValidateAccount = nullptr;
    QPushButton *btnClearAccount = nullptr;
    QGroupBox *groupboxAccountInfo = nullptr;
    QLabel *lblFirstname = nullptr;
    QLineEdit *editFirstname = nullptr;
    QLabel *lblLastName = nullptr;
    QLineEdit *editLastname = nullptr;
    QLabel *lblAlias = nullptr;
    QLineEdit *editAlias = nullptr;
    QLabel *lblCompany = nullptr;
    QLineEdit *editCompany = nullptr;
    QLabel *lblTitle = nullptr;
    QLineEdit *editTitle = nullptr;
    QLabel *lblPhone = nullptr;
    QLineEdit *editPhone = nullptr;
    QLabel *lblLocation = nullptr;
    QLineEdit *editLocation = nullptr;
    QPushButton *btnManageOnline = nullptr;
    QCheckBox *chkInComingCalls = nullptr;

    // Audio Setup
    QWidget *tabAudio = nullptr;
    QGroupBox *boxAudioDevices = nullptr;
    QToolButton *btnSpeakerPhone = nullptr;
    QLabel *lblInput = nullptr;
    QComboBox *cmbMic = nullptr;
    QLabel *lblOutput = nullptr;
    QComboBox *cmbSpeaker = nullptr;
    QLabel *lblInputSP = nullptr;
    QComboBox *cmbMicSP = nullptr;
    QLabel *lblOutputSP = nullptr;
    QComboBox *cmbSpeakerSP = nullptr;
    QGroupBox *boxRing = nullptr;
    QLabel *lblRingOnInComingCall = nullptr;
    QComboBox *cmbRinger = nullptr;
    QLabel *lblRingSpeaker = nullptr;
    QCheckBox *chkRingSpeaker = nullptr;
    QGroupBox *groupAdvancedAudio = nullptr;
    QGridLayout *advancedAudioLayout = nullptr;
    QCheckBox *chkSIPTCP = nullptr;
    QLabel *lblDestPort = nullptr;
    QComboBox *cmbSIPDestPort = nullptr;
    QGroupBox *groupBuffers = nullptr;
    QLabel *lblInlatency = nullptr;
    QSlider *sliderInlatency = nullptr;
    QLabel *lblOutlatency = nullptr;
    QSlider *sliderOutlatency = nullptr;
    QHBoxLayout *layoutAudioButtons = nullptr;
    QPushButton *btnAudioControlPanel = nullptr;
    QPushButton *btnSystemInfo = nullptr;

    // Network Setup
    QWidget *tabNetwork = nullptr;
    QGroupBox *groupProxy = nullptr;
    QLabel *lblConnectionType = nullptr;
    QComboBox *cmbProxyType = nullptr;
    QPushButton *btnTestNetwork = nullptr;
    QLabel *lblProxyHttpAddress = nullptr;
    QLineEdit *editProxyHttpAddress = nullptr;
    QLabel *lblHttpColon = nullptr;
    QLineEdit *editProxyHttpPort = nullptr;
    QLabel *lblProxyHttpsAddress = nullptr;
    QLineEdit *editProxyHttpsAddress = nullptr;
    QLabel *lblHttpsColon = nullptr;
    QLineEdit *editProxyHttpsPort = nullptr;
    QGroupBox *groupSourcePort = nullptr;
    QRadioButton *radioUdpPortSpecific = nullptr;
    QLineEdit *editUdpPort = nullptr;
    QRadioButton *radioUdpPortRandom = nullptr;
    QGroupBox *groupInternet = nullptr;
    QLabel *lblNetSpeed = nullptr;
    QComboBox *cmbNetSpeed = nullptr;
    QLabel *lblDataServer = nullptr;
    QComboBox *cmbDataServer = nullptr;
    QCheckBox *chkDataServerForce = nullptr;
};
